// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "recordfixture.h"

#include "record/progressfigures.h"
#include "record/studyrecord.h"

#include "judge/subtables.h"
#include "machine/patternindex.h"
#include "review/cardkey.h"
#include "review/cardstate.h"
#include "review/reviewlogentry.h"
#include "review/reviewstore.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace sorvex;

namespace {

QDateTime local(int year, int month, int day, int hour, int minute = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute));
}

// The first pattern, in index order, whose code is of `family`.
StopPattern firstOfFamily(char family, int skip = 0)
{
    for (int index = 0; index < patternCount; ++index) {
        // Walks the patterns in index order. skip is counted down only on a match, so skip 1
        // passes over the first match and returns the second. When there are too few matches, the
        // loop ends and a default-built pattern is returned.
        if (codeLetter(patternCode(index)) == family && skip-- == 0)
            return patternAt(index);
    }
    return {};
}

// Builds a right or wrong reach-me answer at `time`. The default pattern 1-1-1 serves the day
// tests, where the pattern plays no part.
QuizAnswer answerAt(const QDateTime &time, bool correct, const StopPattern &pattern = {1, 1, 1})
{
    return {time,    pattern, QStringLiteral("reach-me"), correct ? QStringLiteral("yes") : QStringLiteral("no"),
            correct, 2.0};
}

// A card stored as if answered once, standing where `state` says.
void storeCard(ReviewStore &store, int cardId, CardPhase phase, const QDate &due, int lapses = 0)
{
    CardState state;
    state.cardId = cardId;
    state.phase = phase;
    state.memory = {3.0, 5.0};
    state.due = due;
    // The last answer is put three days before due, at noon UTC, so a card due 10 June was last
    // answered 7 June 12:00 UTC.
    state.lastAnswer = QDateTime(due.addDays(-3), QTime(12, 0), Qt::UTC);
    // One answer plus one per lapse, so lapses 2 gives answers 3.
    state.answers = lapses + 1;
    state.lapses = lapses;
    ReviewLogEntry entry;
    entry.time = state.lastAnswer;
    entry.cardId = cardId;
    // Review cards are logged as Good and every other phase as Again, so the log matches the phase
    // the card ends in.
    entry.rating = phase == CardPhase::Review ? Rating::Good : Rating::Again;
    entry.after = {phase, state.memory, due};
    // A QVERIFY here returns only from the helper: the test is marked failed but the caller goes
    // on.
    QVERIFY(store.record(entry, state) > 0);
}

// Collects each day's answers, oldest first, into a list that QCOMPARE can print when it differs.
QList<int> answersOf(const std::vector<DayFigures> &days)
{
    QList<int> answers;
    for (const DayFigures &day : days)
        answers.append(day.answers);
    return answers;
}

// Like answersOf but for patternsSeen, which is a running total of first sightings, not a count
// for the day.
QList<int> seenOf(const std::vector<DayFigures> &days)
{
    QList<int> seen;
    for (const DayFigures &day : days)
        seen.append(day.patternsSeen);
    return seen;
}

} // namespace

// The figures of the progress charts, from a record with known rows; study
// days are counted in Central European time (set by CTest).
class TestProgressFigures : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void anEmptyRecordHasEveryDayAndNothingElse();
    void aDayRunsFrom0400AcrossTheNewYear();
    void theRangeEndsToday_data();
    void theRangeEndsToday();
    void familiesSumTheirCodes();
    void reviewCardsByPhaseAndDueDay();
    void theBenchmarksFixtureKeepsTheSummariesAsTheRecordDoes();

private:
    // The clock lambda captures `now` by value, so today and the end of every range come from the
    // given time and never from the wall clock.
    ProgressFigures figuresAt(const QDateTime &now) const
    {
        return ProgressFigures(*m_record, [now] { return now; });
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<StudyRecord> m_record;
};

void TestProgressFigures::init()
{
    // A fresh folder and record for each test, so no test sees rows from another.
    m_dir = std::make_unique<QTemporaryDir>();
    m_record = std::make_unique<StudyRecord>(m_dir->filePath(QStringLiteral("record.sqlite")));
    QVERIFY(m_record->isSaving());
}

void TestProgressFigures::anEmptyRecordHasEveryDayAndNothingElse()
{
    const ProgressFigures figures = figuresAt(local(2026, 3, 10, 12));
    QVERIFY(figures.isEmpty());
    const std::vector<DayFigures> days = figures.days(30);
    QCOMPARE(days.size(), 30u);
    // Thirty days ending on 10 March: ten days back is 28 February and nineteen more is 9
    // February.
    QCOMPARE(days.front().day, QDate(2026, 2, 9));
    QCOMPARE(days.back().day, QDate(2026, 3, 10));
    for (const DayFigures &day : days) {
        // Every day is present with all three counts zero, so the chart axis has no gaps even with
        // an empty record.
        QCOMPARE(day, (DayFigures {day.day, 0, 0, 0}));
        // With no answers, accuracy is empty rather than 0, so nothing is divided by zero.
        QVERIFY(!day.accuracy());
    }
    for (const FamilyFigures &family : figures.families())
        QVERIFY(!family.accuracy());
    const ReviewFigures reviews = figures.reviews(m_record->reviewStore());
    QVERIFY(!reviews.hasCards());
    QCOMPARE(reviews.due[0], QList<int>(ProgressFigures::dueDays, 0));

    // A judgement alone is something to show.
    m_record->addJudgement(judgementOf({1, 1, 1}, JudgementCause::Step, local(2026, 3, 10, 9)));
    // figures was built before this judgement, so this passes only because isEmpty reads the
    // record when it is called.
    QVERIFY(!figures.isEmpty());
}

void TestProgressFigures::aDayRunsFrom0400AcrossTheNewYear()
{
    // 02:00 on New Year's morning still belongs to New Year's Eve.
    QVERIFY(m_record->addQuizAnswer(answerAt(local(2025, 12, 31, 23), true)));
    QVERIFY(m_record->addQuizAnswer(answerAt(local(2026, 1, 1, 2), false)));
    QVERIFY(m_record->addQuizAnswer(answerAt(local(2026, 1, 1, 2, 30), true)));
    QVERIFY(m_record->addQuizAnswer(answerAt(local(2026, 1, 1, 4), false)));
    // Patterns first seen at 03:59 and at 04:00, and one of them again
    // the next day.
    m_record->addJudgement(judgementOf({1, 1, 1}, JudgementCause::Step, local(2026, 1, 1, 3, 59)));
    m_record->addJudgement(judgementOf({1, 1, 2}, JudgementCause::Step, local(2026, 1, 1, 4, 0)));
    m_record->addJudgement(judgementOf({1, 1, 1}, JudgementCause::Step, local(2026, 1, 2, 20)));

    // Noon on 2 January is today, so the four days run from 30 December to 2 January.
    const std::vector<DayFigures> days = figuresAt(local(2026, 1, 2, 12)).days(4);
    QCOMPARE(days.size(), 4u);
    QCOMPARE(days[0], (DayFigures {QDate(2025, 12, 30), 0, 0, 0}));
    // The 23:00, 02:00 and 02:30 answers all fall before 04:00 on 1 January, so they count for 31
    // December: three asked, two right. The 03:59 judgement makes one pattern seen.
    QCOMPARE(days[1], (DayFigures {QDate(2025, 12, 31), 3, 2, 1}));
    // Only the wrong 04:00 answer counts for 1 January. 1-1-2, first seen at 04:00, raises the
    // running total to 2.
    QCOMPARE(days[2], (DayFigures {QDate(2026, 1, 1), 1, 0, 2}));
    // Seeing 1-1-1 again on 2 January adds nothing, since only first sightings count.
    QCOMPARE(days[3], (DayFigures {QDate(2026, 1, 2), 0, 0, 2}));
    // Accuracy is right over asked: 2 of 3 here, 0 of 1 on the next day, and empty on a day with
    // no answers.
    QCOMPARE(days[1].accuracy().value_or(-1), 2.0 / 3);
    QCOMPARE(days[2].accuracy().value_or(-1), 0.0);
    QVERIFY(!days[3].accuracy());
}

void TestProgressFigures::theRangeEndsToday_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QList<int>>("seen");

    // Answers on 1, 3 and 5 March (each at 12:00), patterns first seen on 1
    // and 5 March, and one before either, from an earlier version without
    // its time.
    QTest::newRow("afternoon") << local(2026, 3, 5, 15) << QDate(2026, 3, 5) << QList<int> {0, 1, 0, 1}
                               << QList<int> {2, 2, 2, 3};
    // Before 04:00 it is still yesterday, whose answers the range ends on.
    QTest::newRow("small hours") << local(2026, 3, 6, 3, 59) << QDate(2026, 3, 5) << QList<int> {0, 1, 0, 1}
                                 << QList<int> {2, 2, 2, 3};
    // At exactly 04:00 the day turns, so the four days move to 3–6 March. Answers fall on 3 and 5
    // March, and the seen total reaches 3 on 5 March.
    QTest::newRow("next morning") << local(2026, 3, 6, 4) << QDate(2026, 3, 6) << QList<int> {1, 0, 1, 0}
                                  << QList<int> {2, 2, 3, 3};
}

void TestProgressFigures::theRangeEndsToday()
{
    QFETCH(QDateTime, now);
    QFETCH(QDate, today);
    QFETCH(QList<int>, answers);
    QFETCH(QList<int>, seen);

    for (int day : {1, 3, 5})
        QVERIFY(m_record->addQuizAnswer(answerAt(local(2026, 3, day, 12), true)));
    m_record->addJudgement(judgementOf({2, 2, 2}, JudgementCause::Step, local(2026, 3, 1, 12)));
    m_record->addJudgement(judgementOf({3, 3, 3}, JudgementCause::Step, local(2026, 3, 5, 12)));
    // The inserted summary row has no first_shown, so it counts as seen before any day in the
    // range. With 2-2-2 from 1 March, that is why every seen list starts at 2.
    withDatabase(m_record->path(), [](const QString &name) {
        QSqlQuery query(QSqlDatabase::database(name));
        QVERIFY(query.exec(QStringLiteral(
                "INSERT INTO pattern_summary (pattern, times_shown, first_shown) VALUES (100, 3, NULL)")));
    });

    const ProgressFigures figures = figuresAt(now);
    // today is the study day of `now`, so 03:59 on 6 March still gives 5 March.
    QCOMPARE(figures.today(), today);
    const std::vector<DayFigures> days = figures.days(4);
    QCOMPARE(days.back().day, today);
    QCOMPARE(answersOf(days), answers);
    QCOMPARE(seenOf(days), seen);
}

void TestProgressFigures::familiesSumTheirCodes()
{
    // Two W codes, right, right and wrong; one U, wrong; no P or N.
    const StopPattern w1 = firstOfFamily('W');
    StopPattern w2 = firstOfFamily('W', 1);
    // Moves on to later W patterns while the cell code still equals w1's, so the answers below
    // land under two different W codes.
    for (int skip = 1; cellCode(w2.t1, w2.t2, w2.t3) == cellCode(w1.t1, w1.t2, w1.t3); ++skip)
        w2 = firstOfFamily('W', skip);
    const QDateTime time = local(2026, 5, 1, 12);
    QVERIFY(m_record->addQuizAnswer(answerAt(time, true, w1)));
    QVERIFY(m_record->addQuizAnswer(answerAt(time, true, w2)));
    QVERIFY(m_record->addQuizAnswer(answerAt(time, false, w2)));
    QVERIFY(m_record->addQuizAnswer(answerAt(time, false, firstOfFamily('U'))));

    // Families come in the fixed order W, P, U, N, each tallying asked and right over all its
    // codes. For W that is 1+2 asked and 1+1 right.
    const std::array<FamilyFigures, 4> families = figuresAt(time).families();
    QCOMPARE(families[0], (FamilyFigures {'W', {3, 2}}));
    QCOMPARE(families[1], (FamilyFigures {'P', {0, 0}}));
    QCOMPARE(families[2], (FamilyFigures {'U', {1, 0}}));
    QCOMPARE(families[3], (FamilyFigures {'N', {0, 0}}));
    QCOMPARE(families[0].accuracy().value_or(-1), 2.0 / 3);
    // P has no answers, so its accuracy is empty.
    QVERIFY(!families[1].accuracy());
}

void TestProgressFigures::reviewCardsByPhaseAndDueDay()
{
    const QDate today(2026, 6, 10);
    ReviewStore &store = m_record->reviewStore();
    // Reach-me cards: one overdue and one due today (both today's), one on
    // the last day shown, one just beyond it; a family card asked with its
    // stop numbers due tomorrow.
    storeCard(store, 10, CardPhase::Review, today.addDays(-2));
    storeCard(store, 11, CardPhase::Learning, today);
    storeCard(store, 12, CardPhase::Review, today.addDays(ProgressFigures::dueDays - 1));
    storeCard(store, 13, CardPhase::Relearning, today.addDays(ProgressFigures::dueDays), 1);
    // Takes the last id in the family range. Cards are sorted into row 1 of byPhase and due by
    // their id range, while ids 10–13 go to row 0.
    storeCard(store, CardKey::range(ReviewLevel::Family, true).end - 1, CardPhase::Relearning, today.addDays(1), 2);

    // 20:00 is past 04:00, so today is 10 June.
    const ReviewFigures figures = figuresAt(QDateTime(today, QTime(20, 0))).reviews(store);
    QVERIFY(figures.hasCards());
    // The card two days overdue does not move firstDueDay before today.
    QCOMPARE(figures.firstDueDay, today);
    // Row 0 counts Learning, Review and Relearning: card 11, then cards 10 and 12, then card 13.
    // Card 13 counts here although it falls past the last day shown.
    QCOMPARE(figures.byPhase[0], (std::array {1, 2, 1}));
    QCOMPARE(figures.byPhase[1], (std::array {0, 0, 1}));
    QList<int> reachMe(ProgressFigures::dueDays, 0);
    // Slot 0 holds card 11 and also card 10, two days overdue, so overdue cards are folded into
    // today.
    reachMe[0] = 2;
    // Card 12 fills the last slot. Card 13, one day later, is in no slot.
    reachMe[ProgressFigures::dueDays - 1] = 1;
    QCOMPARE(figures.due[0], reachMe);
    QList<int> families(ProgressFigures::dueDays, 0);
    // Tomorrow is slot 1.
    families[1] = 1;
    QCOMPARE(figures.due[1], families);
}

void TestProgressFigures::theBenchmarksFixtureKeepsTheSummariesAsTheRecordDoes()
{
    // A day and a bit of answers, a minute apart, made at once in SQL...
    constexpr int count = 1500;
    const QString made = m_dir->filePath(QStringLiteral("made.sqlite"));
    {
        // Opening and closing a record leaves the file with the record's tables for fillAnswers to
        // write into.
        const StudyRecord created(made);
    }
    // The 30 passed here is the total that byPhase[0] must add up to below.
    fillAnswers(made, count, fixtureTime(), 30);
    // ... and one by one through the record.
    for (int i = 0; i < count; ++i)
        QVERIFY(m_record->addQuizAnswer(answerAt(fixtureTime(60 * i), i % 5 != 0, fixturePattern(i))));
    StudyRecord fixture(made);
    // Study days and quiz tallies are kept as answers arrive, so equal values mean the SQL fill
    // keeps them as addQuizAnswer does.
    QCOMPARE(fixture.studyDays(), m_record->studyDays());
    QCOMPARE(fixture.quizTallies(), m_record->quizTallies());
    const ReviewFigures reviews
            = ProgressFigures(fixture, [] { return lastAnswerTime(count); }).reviews(fixture.reviewStore());
    QCOMPARE(reviews.byPhase[0][0] + reviews.byPhase[0][1] + reviews.byPhase[0][2], 30);
    QVERIFY(reviews.due[0][0] > 0);
}

QTEST_GUILESS_MAIN(TestProgressFigures)
#include "tst_progressfigures.moc"
