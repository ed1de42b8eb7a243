// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "recordfixture.h"

#include "record/studyrecord.h"
#include "review/studyday.h"

#include "judge/subtables.h"
#include "machine/patternindex.h"

#include <QDir>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <cstdlib>
#include <ctime>
#include <numeric>

using namespace sorvex;

namespace {

// Every row of `sql`, each as its columns' texts, with the column names
// first.
QList<QStringList> table(const QString &path, const QString &sql)
{
    // The list stays empty when the query fails to run, because the lambda returns before the
    // header row is added. The result is also empty if `withDatabase` never calls the lambda.
    QList<QStringList> rows;
    withDatabase(path, [&](const QString &name) {
        QSqlQuery query(QSqlDatabase::database(name));
        if (!query.exec(sql))
            return;
        // Column names come from the query's record, so a comparison also checks the columns'
        // order and names, not only the values.
        QStringList names;
        for (int i = 0; i < query.record().count(); ++i)
            names.append(query.record().fieldName(i));
        rows.append(names);
        while (query.next()) {
            QStringList row;
            for (int i = 0; i < names.size(); ++i)
                row.append(query.value(i).isNull() ? QStringLiteral("NULL") : query.value(i).toString());
            rows.append(row);
        }
    });
    return rows;
}

} // namespace

// Each test opens its record in a fresh temporary folder, so every test starts from a file that
// does not yet exist.
class TestStudyRecord : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void judgementsEnterTheHistoryAndTheCounts();
    void concealedJudgementWaitsForItsReveal();
    void repeatedRestIsNotRecorded();
    void answersKeepTalliesPerCodeAndPerStudyDay();
    void studyDayStartsAtFour_data();
    void studyDayStartsAtFour();
    void viewsShowThePlayerTheRecord();
    void recordOutlivesTheProgram();
    void clearForgetsEverything();
    void secondInstanceSeesTheOthersRowsOnRefresh();
    void backupIsACompleteCopyInPlace();
    void backupThatFailsSaysWhyInJapanese();
    void recordLivesInTheApplicationDataFolder();

private:
    // The same file name in each test's own folder, so tests that reopen the record find the file
    // an earlier instance wrote.
    QString path() const { return m_dir->filePath(QStringLiteral("record.sqlite")); }

    // Replaced in `init`, which destroys the previous test's folder together with its files.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestStudyRecord::initTestCase()
{
    // Study days by a clock without summer time.
    qputenv("TZ", "Asia/Tokyo");
    // `tzset` makes the C runtime read the changed TZ variable; without it, local-time conversions
    // could still use the zone from program start.
    tzset();
}

void TestStudyRecord::init()
{
    // A new folder for every test; a temporary directory that cannot be created fails the test
    // before it runs.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestStudyRecord::judgementsEnterTheHistoryAndTheCounts()
{
    StudyRecord record(path());
    // A freshly created file is writable and reports no problem.
    QVERIFY(record.isSaving());
    QVERIFY(record.problem().isEmpty());
    // The spy is attached before any add, so the spy's entry at i belongs to the i-th event.
    QSignalSpy added(&record, &StudyRecord::historyRowAdded);

    // Pattern {1,1,1} appears twice and the others once, so the counts below are 2, 1 and 1, with
    // 3 distinct patterns among 4 judgements.
    const QList<JudgementEvent> events = {
            judgementOf({1, 1, 1}, JudgementCause::Spin, fixtureTime(0), {3, 1, 2}),
            judgementOf({1, 2, 12}, JudgementCause::Step, fixtureTime(1)),
            judgementOf({1, 1, 1}, JudgementCause::AutoMode, fixtureTime(2)),
            judgementOf({21, 21, 21}, JudgementCause::Jump, fixtureTime(3)),
    };
    QList<qint64> ids;
    for (const JudgementEvent &event : events) {
        const std::optional<qint64> id = record.addJudgement(event);
        QVERIFY(id);
        // Each stored judgement gets an id no other judgement in this record has.
        QVERIFY(!ids.contains(*id));
        ids.append(*id);
    }

    QCOMPARE(record.historyCount(), 4);
    // Sequences start at 1 and follow the order of adding.
    const std::vector<HistoryRow> rows = record.historyRows(1, 4);
    QCOMPARE(rows.size(), size_t(4));
    for (int i = 0; i < 4; ++i) {
        const HistoryRow &row = rows[size_t(i)];
        const JudgementEvent &event = events[i];
        QCOMPARE(row.sequence, i + 1);
        QCOMPARE(row.time, event.time);
        QCOMPARE(row.pattern.t1, event.pattern.t1);
        QCOMPARE(row.pattern.t2, event.pattern.t2);
        QCOMPARE(row.pattern.t3, event.pattern.t3);
        QCOMPARE(row.code, event.code);
        QCOMPARE(row.cause, event.cause);
        QCOMPARE(row.stopOrder, event.stopOrder);
        // A judgement that was not held back is not marked as a quiz row, even though it went into
        // the history.
        QVERIFY(!row.quiz);
        // The signal's first argument carries the whole `HistoryRow`, including its sequence.
        QCOMPARE(added.at(i).at(0).value<HistoryRow>().sequence, i + 1);
    }

    const std::vector<int> times = record.timesShown();
    // There is one slot per pattern, indexed by `patternIndex`.
    QCOMPARE(times.size(), size_t(patternCount));
    QCOMPARE(times[size_t(patternIndex({1, 1, 1}))], 2);
    QCOMPARE(times[size_t(patternIndex({1, 2, 12}))], 1);
    QCOMPARE(times[size_t(patternIndex({21, 21, 21}))], 1);
    // The slots add up to the number of judgements, here 4.
    QCOMPARE(std::accumulate(times.begin(), times.end(), 0), 4);
    QCOMPARE(record.patternsSeen(), 3);

    const auto counts = record.codeCounts();
    const MessageCode code111 = cellCode(1, 1, 1);
    // The other two patterns count toward this code only if `cellCode` maps them to it, so the
    // test holds for any code table. For example, if all three patterns share one code, the
    // expected value is 2+1+1=4.
    QCOMPARE(counts[size_t(code111)].shown,
             2 + (cellCode(1, 2, 12) == code111 ? 1 : 0) + (cellCode(21, 21, 21) == code111 ? 1 : 0));
    int shown = 0;
    int seen = 0;
    for (const CodeCount &count : counts) {
        shown += count.shown;
        seen += count.seen;
    }
    // `shown` adds up to every judgement (4), while `seen` adds up to the distinct patterns (3).
    QCOMPARE(shown, 4);
    QCOMPARE(seen, 3);
}

void TestStudyRecord::concealedJudgementWaitsForItsReveal()
{
    StudyRecord record(path());
    QSignalSpy added(&record, &StudyRecord::historyRowAdded);
    const JudgementEvent question = judgementOf({13, 16, 16}, JudgementCause::Quiz, fixtureTime(0));
    // Passing true as the second argument holds the judgement back: it gets an id now but stays
    // out of every view until it is revealed.
    const std::optional<qint64> id = record.addJudgement(question, true);
    QVERIFY(id);

    // Not history, not seen, not counted by day, and not in the player's view.
    QCOMPARE(record.historyCount(), 0);
    QCOMPARE(record.patternsSeen(), 0);
    QVERIFY(record.studyDays().empty());
    QCOMPARE(added.count(), 0);
    // The check goes to the file itself, so a concealed row is proven absent from the `history`
    // view on disk, not only from the object's counts.
    QCOMPARE(queryValue(path(), QStringLiteral("SELECT count(*) FROM history")).toInt(), 0);

    // A step while it waits takes the first place in the history.
    QVERIFY(record.addJudgement(judgementOf({1, 1, 1}, JudgementCause::Step, fixtureTime(5))));
    // The revealed row takes sequence 2, even though its time (fixtureTime 0) is earlier than the
    // step's (fixtureTime 5). History order is therefore the order of entry, not the order of
    // time.
    QVERIFY(record.reveal(*id));
    QCOMPARE(record.historyCount(), 2);
    const HistoryRow revealed = record.historyRows(2, 2).front();
    QCOMPARE(revealed.time, question.time);
    QCOMPARE(revealed.cause, JudgementCause::Quiz);
    QVERIFY(revealed.quiz);
    QCOMPARE(added.count(), 2);
    QCOMPARE(added.at(1).at(0).value<HistoryRow>().sequence, 2);
    // The pattern is counted once it is revealed.
    QCOMPARE(record.timesShown()[size_t(patternIndex({13, 16, 16}))], 1);

    // A second reveal of the same id and a reveal of an unknown id both return false, add no row
    // and emit no signal.
    QVERIFY(!record.reveal(*id));
    QVERIFY(!record.reveal(*id + 100));
    QCOMPARE(record.historyCount(), 2);
    QCOMPARE(added.count(), 2);
    // Refused reveals are not faults of the file.
    QVERIFY(record.isSaving());
}

void TestStudyRecord::repeatedRestIsNotRecorded()
{
    StudyRecord record(path());
    JudgementEvent again = judgementOf({1, 1, 1}, JudgementCause::AutoMode);
    again.isNewRest = false;
    // When `isNewRest` is false, nothing is stored, the returned optional is empty and nothing is
    // counted.
    QVERIFY(!record.addJudgement(again));
    QCOMPARE(record.historyCount(), 0);
    QCOMPARE(record.patternsSeen(), 0);
}

void TestStudyRecord::answersKeepTalliesPerCodeAndPerStudyDay()
{
    StudyRecord record(path());
    QSignalSpy answered(&record, &StudyRecord::quizAnswerAdded);
    // Builds fixed Tokyo times in May 2024 for the study-day boundary cases below.
    const auto jst = [](int day, int hour, int minute) {
        return QDateTime(QDate(2024, 5, day), QTime(hour, minute), QTimeZone("Asia/Tokyo"));
    };
    // 03:59 on the 6th still belongs to the 5th.
    const StopPattern win = {1, 1, 1};
    const StopPattern other = {2, 2, 2};
    // This guard keeps the two patterns' tallies apart; if the codes matched, all three answers
    // would merge into one tally.
    QVERIFY(cellCode(1, 1, 1) != cellCode(2, 2, 2));
    // There are two answers for `win` (one right, one wrong) and one right answer for `other`,
    // which gives tallies {2,1} and {1,1}.
    QVERIFY(record.addQuizAnswer({jst(6, 3, 59), win, QStringLiteral("reach-me"), QStringLiteral("yes"), true, 2.5}));
    QVERIFY(record.addQuizAnswer({jst(6, 4, 0), win, QStringLiteral("reach-me"), QStringLiteral("no"), false, 1.0}));
    QVERIFY(record.addQuizAnswer({jst(6, 23, 0), other, QStringLiteral("family"), QStringLiteral("P"), true, 4.25}));
    // A quiz judgement that is not held back counts at once. At 03:58 on the 6th, it falls on
    // study day the 5th.
    QVERIFY(record.addJudgement(judgementOf(win, JudgementCause::Quiz, jst(6, 3, 58))));
    QCOMPARE(answered.count(), 3);

    const std::map<MessageCode, AnswerTally> tallies = record.quizTallies();
    QCOMPARE(tallies.size(), size_t(2));
    QCOMPARE(tallies.at(cellCode(1, 1, 1)), (AnswerTally {2, 1}));
    QCOMPARE(tallies.at(cellCode(2, 2, 2)), (AnswerTally {1, 1}));

    const std::vector<StudyDayTally> days = record.studyDays();
    QCOMPARE(days.size(), size_t(2));
    // The days come in date order. The only reading that fits both rows is judgements, answers and
    // right answers: the 5th holds the 03:58 judgement and the right 03:59 answer (1,1,1), and the
    // 6th holds the wrong 04:00 and right 23:00 answers (0,2,1).
    QCOMPARE(days[0], (StudyDayTally {QDate(2024, 5, 5), 1, 1, 1}));
    QCOMPARE(days[1], (StudyDayTally {QDate(2024, 5, 6), 0, 2, 1}));
}

void TestStudyRecord::studyDayStartsAtFour_data()
{
    QTest::addColumn<QDateTime>("time");
    QTest::addColumn<QDate>("day");
    const QTimeZone tokyo("Asia/Tokyo");
    // Each row pairs a Tokyo time with the study day it belongs to. The day changes at 04:00 local
    // time.
    QTest::newRow("04:00") << QDateTime(QDate(2024, 5, 6), QTime(4, 0), tokyo) << QDate(2024, 5, 6);
    QTest::newRow("03:59:59.999") << QDateTime(QDate(2024, 5, 6), QTime(3, 59, 59, 999), tokyo) << QDate(2024, 5, 5);
    QTest::newRow("midnight") << QDateTime(QDate(2024, 5, 6), QTime(0, 0), tokyo) << QDate(2024, 5, 5);
    // Two in the morning on New Year's Day still belongs to the last day of the old year.
    QTest::newRow("new year's night") << QDateTime(QDate(2025, 1, 1), QTime(2, 0), tokyo) << QDate(2024, 12, 31);
    // Local time, not UTC: 20:00 UTC is 05:00 the next day in Tokyo.
    QTest::newRow("given in UTC") << QDateTime(QDate(2024, 5, 5), QTime(20, 0), Qt::UTC) << QDate(2024, 5, 6);
}

void TestStudyRecord::studyDayStartsAtFour()
{
    QFETCH(QDateTime, time);
    QFETCH(QDate, day);
    // `studyDayOf` is checked directly, without a record.
    QCOMPARE(studyDayOf(time), day);
}

void TestStudyRecord::viewsShowThePlayerTheRecord()
{
    {
        // The record lives in its own block, so it is closed before the file is read through a
        // separate connection.
        StudyRecord record(path());
        QVERIFY(record.addJudgement(judgementOf({1, 2, 12}, JudgementCause::Spin, fixtureTime(0), {3, 1, 2})));
        QVERIFY(record.addJudgement(judgementOf({4, 5, 6}, JudgementCause::Practice, fixtureTime(1))));
        const std::optional<qint64> question
                = record.addJudgement(judgementOf({7, 8, 9}, JudgementCause::Quiz, fixtureTime(2)), true);
        QVERIFY(question);
        QVERIFY(record.addQuizAnswer(
                {fixtureTime(3), {7, 8, 9}, QStringLiteral("family"), QStringLiteral("W"), false, 3.5}));
        QVERIFY(record.reveal(*question));
    }
    // `codeName` returns Latin-1 bytes, which are turned into the text the view should show.
    const QString code129 = QString::fromLatin1(codeName(cellCode(1, 2, 12)));
    const QString code456 = QString::fromLatin1(codeName(cellCode(4, 5, 6)));
    const QString code789 = QString::fromLatin1(codeName(cellCode(7, 8, 9)));
    // In the expected view, times are in UTC with milliseconds and one second apart. The stop
    // order {3,1,2} is stored as "312" and as NULL when none is given. `quiz` is 1 only for the
    // held-back judgement that was later revealed.
    const QList<QStringList> history = {
            {"time", "t1", "t2", "t3", "code", "cause", "stop_order", "quiz"},
            {"2024-05-06T07:08:09.123Z", "1", "2", "12", code129, "spin", "312", "0"},
            {"2024-05-06T07:08:10.123Z", "4", "5", "6", code456, "practice", "NULL", "0"},
            {"2024-05-06T07:08:11.123Z", "7", "8", "9", code789, "quiz", "NULL", "1"},
    };
    QCOMPARE(table(path(), QStringLiteral("SELECT * FROM history")), history);
    // The answer at fixtureTime(3) appears as 07:08:12.123Z. The false `correct` is stored as 0,
    // and the seconds keep their fraction.
    const QList<QStringList> answers = {
            {"time", "t1", "t2", "t3", "level", "answer", "correct", "seconds"},
            {"2024-05-06T07:08:12.123Z", "7", "8", "9", "family", "W", "0", "3.5"},
    };
    QCOMPARE(table(path(), QStringLiteral("SELECT * FROM quiz_answers")), answers);
}

void TestStudyRecord::recordOutlivesTheProgram()
{
    {
        // The first instance is destroyed at the end of the block, so the second one below can
        // only see what reached the file.
        StudyRecord record(path());
        QVERIFY(record.addJudgement(judgementOf({1, 1, 1}, JudgementCause::Step, fixtureTime(0))));
        QVERIFY(record.addQuizAnswer(
                {fixtureTime(1), {1, 1, 1}, QStringLiteral("reach-me"), QStringLiteral("yes"), true, 1}));
    }
    StudyRecord record(path());
    QVERIFY(record.isSaving());
    QCOMPARE(record.historyCount(), 1);
    QCOMPARE(record.historyRows(1, 1).front().time, fixtureTime(0));
    QCOMPARE(record.patternsSeen(), 1);
    QCOMPARE(record.quizTallies().at(cellCode(1, 1, 1)), (AnswerTally {1, 1}));
    // WAL journal mode is a property of the file and is still set after reopening.
    QCOMPARE(queryValue(path(), QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
}

void TestStudyRecord::clearForgetsEverything()
{
    StudyRecord record(path());
    QVERIFY(record.addJudgement(judgementOf({1, 1, 1})));
    // A held-back judgement is included, so the clear must also drop rows that are still waiting.
    QVERIFY(record.addJudgement(judgementOf({2, 1, 1}, JudgementCause::Quiz), true));
    QVERIFY(record.addQuizAnswer(
            {fixtureTime(0), {1, 1, 1}, QStringLiteral("reach-me"), QStringLiteral("yes"), true, 1}));
    // The clear count is read before clearing, because the test only relies on the count growing
    // by one and not on its starting value.
    const qint64 clears = record.clearCount();
    QSignalSpy cleared(&record, &StudyRecord::cleared);
    QVERIFY(record.clear());
    QCOMPARE(cleared.count(), 1);
    QCOMPARE(record.historyCount(), 0);
    QCOMPARE(record.patternsSeen(), 0);
    QVERIFY(record.quizTallies().empty());
    QVERIFY(record.studyDays().empty());
    QCOMPARE(record.clearCount(), clears + 1);
    // The underlying `judgement_log` table is emptied, not just the `history` view.
    QCOMPARE(queryValue(path(), QStringLiteral("SELECT count(*) FROM judgement_log")).toInt(), 0);
    QCOMPARE(queryValue(path(), QStringLiteral("SELECT count(*) FROM quiz_answers")).toInt(), 0);
    // The history starts again at 1.
    QVERIFY(record.addJudgement(judgementOf({3, 3, 3})));
    // A new judgement after clearing is found again at sequence 1.
    QCOMPARE(record.historyRows(1, 1).size(), size_t(1));
}

void TestStudyRecord::secondInstanceSeesTheOthersRowsOnRefresh()
{
    StudyRecord first(path());
    // Two instances share one file, like two copies of the program.
    StudyRecord second(path());
    QVERIFY(first.isSaving() && second.isSaving());
    QSignalSpy elsewhere(&second, &StudyRecord::changedElsewhere);
    // `refresh` returns true only when another instance has written since the last check. Nothing
    // has been written yet, so this first call returns false.
    QVERIFY(!second.refresh());

    QVERIFY(first.addJudgement(judgementOf({1, 1, 1})));
    // After the first instance writes, one refresh reports it and emits `changedElsewhere` once;
    // the next refresh has nothing new.
    QVERIFY(second.refresh());
    QCOMPARE(elsewhere.count(), 1);
    QVERIFY(!second.refresh());
    // Its own writes are no news to it.
    QVERIFY(second.addJudgement(judgementOf({2, 2, 2})));
    QVERIFY(!second.refresh());
    QCOMPARE(elsewhere.count(), 1);

    // One history without gaps, whoever wrote.
    QCOMPARE(first.historyCount(), 2);
    // Rows from both writers appear in the order they were written.
    const std::vector<HistoryRow> rows = first.historyRows(1, 2);
    QCOMPARE(rows[0].pattern.t1, 1);
    QCOMPARE(rows[1].pattern.t1, 2);
}

void TestStudyRecord::backupIsACompleteCopyInPlace()
{
    StudyRecord record(path());
    // Twenty distinct judgements give the copy enough rows to compare.
    for (int i = 0; i < 20; ++i)
        QVERIFY(record.addJudgement(judgementOf(fixturePattern(i), JudgementCause::Step, fixtureTime(i))));
    const QString target = m_dir->filePath(QStringLiteral("backup.sqlite"));
    // An earlier backup, replaced as a whole.
    QVERIFY(writeFileBytes(target, "an older copy"));
    // An empty message means the backup succeeded.
    QCOMPARE(record.backUpTo(target), QString());

    // The copy must be a sound database file, not the old bytes with new data laid over them.
    QCOMPARE(queryValue(target, QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    QCOMPARE(table(target, QStringLiteral("SELECT * FROM history")),
             table(path(), QStringLiteral("SELECT * FROM history")));
    // The pattern summary in the copy adds up to the 20 judgements.
    QCOMPARE(queryValue(target, QStringLiteral("SELECT sum(times_shown) FROM pattern_summary")).toInt(), 20);
    // Nothing left beside it but the record and the copy.
    const QStringList left = QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden);
    for (const QString &name : left)
        QVERIFY2(name.startsWith(QLatin1StringView("record.sqlite")) || name == QLatin1StringView("backup.sqlite"),
                 qPrintable(name));
}

void TestStudyRecord::backupThatFailsSaysWhyInJapanese()
{
    StudyRecord record(path());
    // The target folder does not exist, so the backup cannot be created.
    const QString target = m_dir->filePath(QStringLiteral("no such folder/backup.sqlite"));
    const QString message = record.backUpTo(target);
    // The message names the path with the platform's separators and gives the reason in Japanese.
    QCOMPARE(message,
             QStringLiteral("記録を %1 に書き出せませんでした（ファイルかフォルダが見つかりません）。")
                     .arg(QDir::toNativeSeparators(target)));
}

void TestStudyRecord::recordLivesInTheApplicationDataFolder()
{
    // The old value is restored before the comparison, so a failing QCOMPARE cannot leave the
    // environment changed for later tests.
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir->path()));
    const QString path = StudyRecord::defaultPath();
    qputenv("XDG_DATA_HOME", saved);
    // The default file is `record.sqlite` in a folder named after the application, under the data
    // folder taken from XDG_DATA_HOME.
    QCOMPARE(path,
             QDir(m_dir->path()).filePath(QCoreApplication::applicationName() + QStringLiteral("/record.sqlite")));
}

// No widgets are needed, so the test runs under a core application.
QTEST_GUILESS_MAIN(TestStudyRecord)
#include "tst_studyrecord.moc"
