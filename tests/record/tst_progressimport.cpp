// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "faultsupport.h"
#include "recordfixture.h"

#include "record/studyrecord.h"

#include "judge/subtables.h"
#include "machine/patternindex.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace sorvex;

namespace {

QJsonObject entry(int seconds, QJsonArray pattern, const char *cause, QJsonArray stopOrder = {})
{
    QJsonObject json {
            {"time", fixtureTime(seconds).toString(Qt::ISODateWithMs)}, {"pattern", pattern}, {"cause", cause}};
    if (!stopOrder.isEmpty())
        json.insert("stopOrder", stopOrder);
    return json;
}

// A progress file as the earlier versions wrote it: 1-1-1 shown five times,
// twice of them in the history, 1-2-12 once, 21-21-21 four times, long
// enough ago to have left the history.
QJsonObject earlierProgress()
{
    // One count per pattern index, patternCount in all. Every index not set below stays 0.
    QJsonArray shown;
    for (int index = 0; index < patternCount; ++index)
        shown.append(0);
    shown[patternIndex({1, 1, 1})] = 5;
    shown[patternIndex({1, 2, 12})] = 1;
    shown[patternIndex({21, 21, 21})] = 4;
    // The history is listed newest first (20, 10, 0 seconds). The quiz maps each code to [asked,
    // right], so W9 is two asked, one right.
    return {
            {"format", "sorvex-study-progress"},
            {"version", 1},
            {"timesShown", shown},
            {"history",
             QJsonArray {entry(20, {1, 1, 1}, "auto"), entry(10, {1, 2, 12}, "step"),
                         entry(0, {1, 1, 1}, "spin", {3, 1, 2})}},
            {"quiz", QJsonObject {{"W9", QJsonArray {2, 1}}, {"N1", QJsonArray {1, 1}}}},
    };
}

QByteArray bytesOf(const QJsonObject &json)
{
    // Compact JSON, so the bytes checked after a move are exactly the bytes written.
    return QJsonDocument(json).toJson(QJsonDocument::Compact);
}

QString onlyFile(const QString &folder, const QString &pattern)
{
    const QStringList names = QDir(folder).entryList({pattern}, QDir::Files);
    // Gives an empty path when no file or several files match, so a test fails in both cases.
    return names.size() == 1 ? QDir(folder).filePath(names.front()) : QString();
}

} // namespace

class TestProgressImport : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void earlierProgressIsTakenInOnce();
    void unusableProgressIsSetAside_data();
    void unusableProgressIsSetAside();
    void unreadableProgressIsLeftForTheNextStart();
    void recordInMemoryReadsItButLeavesTheFile();

private:
    QString recordPath() const { return m_dir->filePath(QStringLiteral("record.sqlite")); }
    QString progressPath() const { return m_dir->filePath(QStringLiteral("progress.json")); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestProgressImport::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // Each test gets its own folder, so files moved aside by one test never match another test's
    // patterns.
    QVERIFY(m_dir->isValid());
}

void TestProgressImport::earlierProgressIsTakenInOnce()
{
    const QByteArray bytes = bytesOf(earlierProgress());
    QVERIFY(writeFileBytes(progressPath(), bytes));
    {
        StudyRecord record(recordPath());
        QVERIFY(record.isSaving());
        QCOMPARE(record.problem(), QString());
        // The imported file is renamed to progress.imported-*.json, not deleted, and its bytes
        // must be unchanged.
        const QString kept = onlyFile(m_dir->path(), QStringLiteral("progress.imported-*.json"));
        QVERIFY(!kept.isEmpty());
        QCOMPARE(fileBytes(kept), bytes);
        QVERIFY(!QFile::exists(progressPath()));
        QCOMPARE(record.note(),
                 QStringLiteral(
                         "これまでの研究の記録 %1 を新しい記録に移しました。元のファイルは %2 として残してあります。")
                         .arg(QDir::toNativeSeparators(progressPath()), QDir::toNativeSeparators(kept)));

        // The history oldest first, as the record counts it.
        QCOMPARE(record.historyCount(), 3);
        // Rows 1 to 3 come back oldest first although the file listed them newest first. "auto"
        // becomes AutoMode, and the spin entry keeps stop order 3, 1, 2.
        const std::vector<HistoryRow> rows = record.historyRows(1, 3);
        const QList<std::tuple<int, int, int, JudgementCause, QList<int>>> expected = {
                {0, 1, 1, JudgementCause::Spin, {3, 1, 2}},
                {10, 2, 12, JudgementCause::Step, {}},
                {20, 1, 1, JudgementCause::AutoMode, {}},
        };
        for (int i = 0; i < 3; ++i) {
            const auto &[seconds, t2, t3, cause, stopOrder] = expected[i];
            const HistoryRow &row = rows[size_t(i)];
            QCOMPARE(row.time, fixtureTime(seconds));
            QCOMPARE(row.pattern.t1, 1);
            QCOMPARE(row.pattern.t2, t2);
            QCOMPARE(row.pattern.t3, t3);
            // The stored code must equal the cellCode of the pattern, so the import derives it for
            // each row.
            QCOMPARE(row.code, cellCode(1, t2, t3));
            QCOMPARE(row.cause, cause);
            QCOMPARE(row.stopOrder, stopOrder);
        }

        // The counts as the file had them, not as the history alone gives.
        std::vector<int> times(patternCount, 0);
        times[size_t(patternIndex({1, 1, 1}))] = 5;
        times[size_t(patternIndex({1, 2, 12}))] = 1;
        times[size_t(patternIndex({21, 21, 21}))] = 4;
        // 1-1-1 reads 5 although the history holds it only twice: the file's counts win over a
        // count taken from the history.
        QVERIFY(record.timesShown() == times);
        const std::map<MessageCode, AnswerTally> tallies = {{MessageCode::W9, {2, 1}}, {MessageCode::N1, {1, 1}}};
        QVERIFY(record.quizTallies() == tallies);
        // All three entries lie within 20 seconds of each other, so they land on one study day.
        QCOMPARE(record.studyDays().front().judgements, 3);
    }

    // An earlier version run again writes its file anew: not taken in twice.
    QVERIFY(writeFileBytes(progressPath(), bytes));
    StudyRecord record(recordPath());
    QCOMPARE(record.note(), QString());
    QCOMPARE(record.historyCount(), 3);
    QCOMPARE(record.timesShown()[size_t(patternIndex({1, 1, 1}))], 5);
    QVERIFY(QFile::exists(progressPath()));
}

void TestProgressImport::unusableProgressIsSetAside_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    // Each bad row starts from the valid progress and breaks just one thing, so the expected
    // reason is the only one the file can give.
    const auto changed = [](const char *key, const QJsonValue &value) {
        QJsonObject json = earlierProgress();
        json.insert(key, value);
        return bytesOf(json);
    };
    // Appends one bad entry after the three valid ones; that single entry is enough to reject the
    // whole history.
    const auto withEntry = [&](const QJsonObject &bad) {
        QJsonArray history = earlierProgress().value("history").toArray();
        history.append(bad);
        return changed("history", history);
    };
    QJsonArray negative = earlierProgress().value("timesShown").toArray();
    // One count below zero among otherwise valid counts.
    negative[7] = -1;
    // Cut-off text that cannot parse as JSON.
    QTest::newRow("not JSON") << QByteArray("{\"format\": \"sorvex-study") << "ファイルが壊れています。";
    QTest::newRow("history not a list") << changed("history", "nope") << "履歴が読めません。";
    QTest::newRow("another format") << changed("format", "something-else") << "研究の記録ではありません。";
    QTest::newRow("newer version") << changed("version", 2) << "この版の Sorvex が知らない形式（版 2）です。";
    QTest::newRow("counts missing") << changed("timesShown", QJsonArray {1, 2, 3})
                                    << "出目ごとの表示回数が 9261 個そろっていません。";
    QTest::newRow("negative count") << changed("timesShown", negative) << "出目の表示回数に正しくない値があります。";
    QTest::newRow("pattern off the reels")
            << withEntry(entry(30, {0, 1, 1}, "step")) << "履歴に読めない項目があります。";
    QTest::newRow("unknown cause") << withEntry(entry(30, {1, 1, 1}, "dream")) << "履歴に読めない項目があります。";
    // A stop order must name each reel once; 1, 1, 2 repeats reel 1.
    QTest::newRow("reel stopped twice") << withEntry(entry(30, {1, 1, 1}, "spin", {1, 1, 2}))
                                        << "履歴に読めない項目があります。";
    // The right count may not exceed the asked count.
    QTest::newRow("more right than asked")
            << changed("quiz", QJsonObject {{"W9", QJsonArray {1, 2}}}) << "クイズの成績に読めない項目があります。";
    QTest::newRow("no such code") << changed("quiz", QJsonObject {{"W14", QJsonArray {1, 1}}})
                                  << "クイズの成績に読めない項目があります。";
}

void TestProgressImport::unusableProgressIsSetAside()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    QVERIFY(writeFileBytes(progressPath(), bytes));
    StudyRecord record(recordPath());
    // The unusable file is renamed to progress.set-aside-*.json, and its bytes must be unchanged.
    const QString aside = onlyFile(m_dir->path(), QStringLiteral("progress.set-aside-*.json"));
    QVERIFY(!aside.isEmpty());
    QCOMPARE(fileBytes(aside), bytes);
    QCOMPARE(record.problem(),
             QStringLiteral("これまでの研究の記録 %1 を読めませんでした。%2\nファイルは %3 として残します。")
                     .arg(QDir::toNativeSeparators(progressPath()), reason, QDir::toNativeSeparators(aside)));
    // Given the folder path, latinWords must find nothing in the problem text.
    QCOMPARE(latinWords(record.problem(), m_dir->path()), QStringList());
    QCOMPARE(record.note(), QString());
    // Nothing of it taken in, and the record itself is fine.
    QVERIFY(record.isSaving());
    // Nothing from the file is taken in, not even its valid parts.
    QCOMPARE(record.historyCount(), 0);
    QCOMPARE(record.patternsSeen(), 0);
    QVERIFY(record.quizTallies().empty());
}

void TestProgressImport::unreadableProgressIsLeftForTheNextStart()
{
    const QByteArray bytes = bytesOf(earlierProgress());
    QVERIFY(writeFileBytes(progressPath(), bytes));
    // 0x7777 sets every read, write and execute flag of QFileDevice on the folder. The progress
    // file gets no flags at all.
    QVERIFY(QFile::setPermissions(m_dir->path(), QFileDevice::Permissions(0x7777)));
    QVERIFY(QFile::setPermissions(progressPath(), QFileDevice::Permissions()));
    {
        // The ordinary user holds only inside this block, so the record opened after it runs with
        // the usual rights.
        const OrdinaryUser user;
        if (!user.isOrdinary())
            QSKIP("running as root and could not act as an ordinary user");
        if (!OrdinaryUser::reaches(m_dir->path()))
            QSKIP("the temporary folder is out of an ordinary user's reach");
        // A file that cannot be opened is reported, and the record still saves. The file is
        // neither imported nor moved.
        StudyRecord record(recordPath());
        QCOMPARE(record.problem(),
                 QStringLiteral("これまでの研究の記録 %1 を開けませんでした（アクセスの権限がありません）。")
                         .arg(QDir::toNativeSeparators(progressPath())));
        QVERIFY(record.isSaving());
        QCOMPARE(record.historyCount(), 0);
    }
    // With read access back, the next start imports the three entries, even though the record file
    // already exists from the first open.
    QVERIFY(QFile::setPermissions(progressPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    StudyRecord record(recordPath());
    QCOMPARE(record.historyCount(), 3);
    QVERIFY(!record.note().isEmpty());
}

void TestProgressImport::recordInMemoryReadsItButLeavesTheFile()
{
    {
        // Creates the record file and closes it before its user_version is changed.
        const StudyRecord created(recordPath());
    }
    withDatabase(recordPath(), [](const QString &name) {
        QSqlQuery(QSqlDatabase::database(name)).exec(QStringLiteral("PRAGMA user_version = 9"));
    });
    const QByteArray bytes = bytesOf(earlierProgress());
    QVERIFY(writeFileBytes(progressPath(), bytes));
    StudyRecord record(recordPath());
    QVERIFY(!record.isSaving());
    // The record cannot save, so the progress is read for this run only and the file stays under
    // its own name with its bytes unchanged.
    QVERIFY(record.problem().contains(QStringLiteral("新しい Sorvex")));
    QCOMPARE(record.note(),
             QStringLiteral("これまでの研究の記録 %1 "
                            "を読み込みました。この回の記録は保存されないため、ファイルはそのまま残します。")
                     .arg(QDir::toNativeSeparators(progressPath())));
    QCOMPARE(record.historyCount(), 3);
    QCOMPARE(fileBytes(progressPath()), bytes);
}

QTEST_GUILESS_MAIN(TestProgressImport)
#include "tst_progressimport.moc"
