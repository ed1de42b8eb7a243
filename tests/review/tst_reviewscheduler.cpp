// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "manualclock.h"

#include "review/memoryreviewstore.h"
#include "review/reviewscheduler.h"
#include "review/studyday.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <map>
#include <numeric>

using namespace sorvex;

namespace {

using Kind = ReviewScheduler::Kind;

QList<int> firstCards(int count)
{
    QList<int> ids(count);
    std::iota(ids.begin(), ids.end(), 0);
    return ids;
}

// A plan over a fresh store, on cards 0, 1, 2, … introduced in that order.
struct Plan
{
    explicit Plan(int cards, const ReviewSettings &settings = {})
        : scheduler(store, {0, 1000}, firstCards(cards), time.clock(), settings)
    {
        time.set(2025, 1, 10, 9);
    }

    // Asks the next card, which must be of kind, and answers it.
    ReviewLogEntry answerNext(int cardId, Kind kind, Rating rating)
    {
        const std::optional<ReviewScheduler::NextCard> next = scheduler.next();
        if (!next || next->cardId != cardId || next->kind != kind) {
            const QByteArray got = next
                    ? QByteArray::number(next->cardId) + " of kind " + QByteArray::number(int(next->kind))
                    : QByteArray("nothing");
            QTest::qFail(QByteArray("expected card " + QByteArray::number(cardId) + " of kind "
                                    + QByteArray::number(int(kind)) + ", got " + got)
                                 .constData(),
                         __FILE__, __LINE__);
            return {};
        }
        return scheduler.answer(cardId, rating, 1.0);
    }

    ManualClock time;
    MemoryReviewStore store;
    ReviewScheduler scheduler;
};

QList<int> asList(const TodayCounts &counts)
{
    return {counts.due, counts.fresh, counts.done};
}

} // namespace

// The day's plan: which card comes next, what an answer does to it, and
// how days are counted.
class TestReviewScheduler : public QObject
{
    Q_OBJECT

private slots:
    void aWrongCardComesBackAfterThreeOthersWithItsSameDayStability();
    void aWrongCardLeftAloneIsDueOnItsDay();
    void dueCardsOldestFirstThenNewUpToTheLimit();
    void countsAndForecast();
    void desiredRetentionAndDailyLimitAreSettings();
    void dayByDayAcrossFourInTheMorning();
};

void TestReviewScheduler::aWrongCardComesBackAfterThreeOthersWithItsSameDayStability()
{
    Plan plan(10);
    QCOMPARE(plan.answerNext(0, Kind::New, Rating::Again).after.phase, CardPhase::Learning);
    plan.answerNext(1, Kind::New, Rating::Good);
    plan.answerNext(2, Kind::New, Rating::Good);
    plan.answerNext(3, Kind::New, Rating::Good);
    const ReviewLogEntry again = plan.answerNext(0, Kind::Again, Rating::Good);
    QCOMPARE(again.elapsedDays, 0);
    QCOMPARE(again.before.memory.stability, 0.40255);
    QCOMPARE(again.after.memory.stability, plan.scheduler.fsrs().shortTermStability(0.40255, Rating::Good));
    QCOMPARE(again.after.phase, CardPhase::Review);
    QCOMPARE(again.after.due, QDate(2025, 1, 11));
    QCOMPARE(plan.store.history(0).size(), 2);

    // With nothing else left it comes back at once, as often as needed.
    Plan alone(1);
    alone.answerNext(0, Kind::New, Rating::Again);
    alone.answerNext(0, Kind::Again, Rating::Again);
    QCOMPARE(alone.answerNext(0, Kind::Again, Rating::Good).after.phase, CardPhase::Review);
    QVERIFY(!alone.scheduler.next());
}

void TestReviewScheduler::aWrongCardLeftAloneIsDueOnItsDay()
{
    Plan plan(1);
    plan.time.set(2025, 1, 10, 22);
    plan.answerNext(0, Kind::New, Rating::Again);
    // The session ends; the next morning the card is simply due.
    plan.time.set(2025, 1, 11, 5);
    const ReviewLogEntry next = plan.answerNext(0, Kind::Due, Rating::Good);
    QCOMPARE(next.elapsedDays, 1);
    QVERIFY(std::abs(*next.retrievability - 0.7948771481) < 1e-9);
    QVERIFY(std::abs(next.after.memory.stability - 2.2650094351) < 1e-9);
}

void TestReviewScheduler::dueCardsOldestFirstThenNewUpToTheLimit()
{
    Plan plan(10, {0.9, 4});
    plan.answerNext(0, Kind::New, Rating::Easy); // due in 16 days
    plan.answerNext(1, Kind::New, Rating::Good); // 3
    plan.answerNext(2, Kind::New, Rating::Hard); // 1
    plan.answerNext(3, Kind::New, Rating::Good); // 3
    QVERIFY(!plan.scheduler.next());

    plan.time.set(2025, 2, 1, 9);
    plan.answerNext(2, Kind::Due, Rating::Good);
    plan.answerNext(1, Kind::Due, Rating::Good);
    plan.answerNext(3, Kind::Due, Rating::Good);
    plan.answerNext(0, Kind::Due, Rating::Good);
    for (int id = 4; id < 8; ++id)
        plan.answerNext(id, Kind::New, Rating::Good);
    QVERIFY(!plan.scheduler.next());
    QCOMPARE(plan.store.cardCount({0, 1000}), 8);
}

void TestReviewScheduler::countsAndForecast()
{
    Plan plan(30, {0.9, 5});
    QCOMPARE(asList(plan.scheduler.todayCounts()), (QList<int> {0, 5, 0}));
    plan.answerNext(0, Kind::New, Rating::Hard); // due tomorrow
    plan.answerNext(1, Kind::New, Rating::Good); // in 3 days
    plan.answerNext(2, Kind::New, Rating::Easy); // in 16 days
    plan.answerNext(3, Kind::New, Rating::Again);
    // The wrong one is still to do today, and tomorrow as well.
    QCOMPARE(asList(plan.scheduler.todayCounts()), (QList<int> {1, 1, 4}));
    QCOMPARE(plan.scheduler.forecast(), (QList<int> {2, 0, 1, 0, 0, 0, 0}));

    // Late at night, still the same day; 04:00 starts the next.
    plan.time.set(2025, 1, 11, 3, 59);
    QCOMPARE(asList(plan.scheduler.todayCounts()), (QList<int> {1, 1, 4}));
    plan.time.set(2025, 1, 11, 4);
    QCOMPARE(asList(plan.scheduler.todayCounts()), (QList<int> {2, 5, 0}));
    QCOMPARE(plan.scheduler.forecast(), (QList<int> {0, 1, 0, 0, 0, 0, 0}));

    // Fewer new cards left than the limit.
    Plan small(3, {0.9, 5});
    small.answerNext(0, Kind::New, Rating::Good);
    QCOMPARE(small.scheduler.todayCounts().fresh, 2);
}

void TestReviewScheduler::desiredRetentionAndDailyLimitAreSettings()
{
    // At r = 0.8 the first Good's 3.173 days of stability give
    // 3.173·81/19·(0.8^−2 − 1) = 7.6089 → 8 days.
    Plan plan(10, {0.8, 2});
    QCOMPARE(plan.answerNext(0, Kind::New, Rating::Good).after.due, QDate(2025, 1, 18));
    plan.answerNext(1, Kind::New, Rating::Good);
    QVERIFY(!plan.scheduler.next());
    QCOMPARE(plan.scheduler.todayCounts().fresh, 0);
}

void TestReviewScheduler::dayByDayAcrossFourInTheMorning()
{
    // Forty days, each in two sittings: three questions at 20:00 and the
    // rest at 03:30 the next morning, which still counts for the same day.
    const int limit = 5;
    // The cards run out on day 30.
    const int cards = 150;
    Plan plan(cards, {0.9, limit});
    QRandomGenerator random(4);
    QList<int> forecast;
    std::map<int, qint64> answered; // card → the study day of its last answer, as a Julian day
    int introduced = 0;
    for (QDate day(2025, 1, 10); day < QDate(2025, 2, 19); day = day.addDays(1)) {
        plan.time.now = QDateTime(day, QTime(20, 0));
        QCOMPARE(plan.scheduler.today(), day);

        // What is due, worked out from every card's state.
        QList<std::pair<QDate, int>> due;
        for (int id = 0; id < cards; ++id) {
            if (const std::optional<CardState> card = plan.store.card(id); card && card->due <= day)
                due.append({card->due, id});
        }
        std::sort(due.begin(), due.end());
        const int fresh = std::min(limit, cards - introduced);
        QCOMPARE(asList(plan.scheduler.todayCounts()), (QList<int> {int(due.size()), fresh, 0}));
        if (!forecast.isEmpty())
            QCOMPARE(forecast.front(), int(due.size()));

        QList<std::pair<QDate, int>> dueAsked;
        int newAsked = 0;
        int answers = 0;
        while (const std::optional<ReviewScheduler::NextCard> next = plan.scheduler.next()) {
            if (answers == 3)
                plan.time.now = QDateTime(day.addDays(1), QTime(3, 30));
            const std::optional<CardState> before = plan.store.card(next->cardId);
            if (next->kind == Kind::Due)
                dueAsked.append({before->due, next->cardId});
            newAsked += next->kind == Kind::New;
            QCOMPARE(next->kind == Kind::New, !before.has_value());

            const Rating rating = random.bounded(5) == 0 ? Rating::Again : Rating::Good;
            const ReviewLogEntry entry = plan.scheduler.answer(next->cardId, rating, 2.0);
            ++answers;
            QCOMPARE(studyDayOf(entry.time), day);
            const int elapsed = before ? int(day.toJulianDay() - answered[next->cardId]) : 0;
            QCOMPARE(entry.elapsedDays, elapsed);
            QCOMPARE(next->kind == Kind::Again, before && elapsed == 0);
            QVERIFY(entry.after.due > day);
            answered[next->cardId] = day.toJulianDay();
        }
        QCOMPARE(dueAsked, due);
        QCOMPARE(newAsked, fresh);
        introduced += newAsked;
        QCOMPARE(asList(plan.scheduler.todayCounts()), (QList<int> {0, 0, answers}));

        // Nothing more until 04:00, then the next day's plan.
        plan.time.now = QDateTime(day.addDays(1), QTime(3, 59, 59));
        QVERIFY(!plan.scheduler.next());
        QCOMPARE(plan.scheduler.todayCounts().done, answers);
        forecast = plan.scheduler.forecast();
        plan.time.now = QDateTime(day.addDays(1), QTime(4, 0));
        QCOMPARE(plan.scheduler.todayCounts().done, 0);
    }
    QCOMPARE(introduced, cards);
}

QTEST_APPLESS_MAIN(TestReviewScheduler)
#include "tst_reviewscheduler.moc"
