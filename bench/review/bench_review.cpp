// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Timings of 復習's plan over a long record: 5 000 cards answered 1 000 000
// times in all (a year of answers, one every 30 seconds), most of them due
// around today, some last answered wrong. Picking the next card must stay
// under a millisecond; an answer is rated and stored in memory here (the
// record's own commit is timed with the record).
#include "review/lookalikes.h"
#include "review/memoryreviewstore.h"
#include "review/reviewdeck.h"
#include "review/reviewscheduler.h"

#include <benchmark/benchmark.h>

#include <QRandomGenerator>

using namespace sorvex;

namespace {

constexpr int cardCount = 5000;
constexpr int answerCount = 1000000;
const QDateTime today(QDate(2026, 6, 1), QTime(12, 0), Qt::UTC);

struct LongRecord
{
    LongRecord()
        : deck(ReviewLevel::ReachMe, true, LookAlikes::window())
        , order(deck.newCardOrder())
    {
        QRandomGenerator random(5);
        store.reserve(answerCount + 100000);
        QDateTime time = today.addSecs(-qint64(answerCount) * 30);
        for (int i = 0; i < answerCount; ++i) {
            time = time.addSecs(30);
            CardState state;
            state.cardId = order[i % cardCount];
            state.phase = random.bounded(10) == 0 ? CardPhase::Relearning : CardPhase::Review;
            state.memory = {1.0 + random.bounded(100.0), 1.0 + random.bounded(9.0)};
            // Over the last stretch the due days settle around today:
            // a month overdue to two months ahead.
            state.due = today.date().addDays(random.bounded(-30, 60));
            state.lastAnswer = time;
            state.answers = i / cardCount + 1;
            ReviewLogEntry entry;
            entry.time = time;
            entry.cardId = state.cardId;
            entry.rating = state.phase == CardPhase::Review ? Rating::Good : Rating::Again;
            entry.elapsedDays = 3;
            entry.after = {state.phase, state.memory, state.due};
            store.record(entry, state);
        }
    }

    ReviewDeck deck;
    QList<int> order;
    MemoryReviewStore store;
};

LongRecord &longRecord()
{
    static LongRecord record;
    return record;
}

ReviewScheduler planOver(LongRecord &record, const QDateTime &now)
{
    return ReviewScheduler(record.store, record.deck.range(), record.order, [now] { return now; });
}

void BM_NextCard(benchmark::State &state)
{
    LongRecord &record = longRecord();
    const ReviewScheduler plan = planOver(record, today);
    for (auto _ : state)
        benchmark::DoNotOptimize(plan.next());
    state.counters["due"] = double(plan.todayCounts().due);
}
BENCHMARK(BM_NextCard)->Unit(benchmark::kMicrosecond);

// An answer rated and stored, and the card after it picked, as a session
// does between one question and the next. When a day's plan is done the
// clock moves on to the next day with cards to ask, untimed.
void BM_AnswerAndNextCard(benchmark::State &state)
{
    LongRecord &record = longRecord();
    QDateTime now = today.addSecs(60);
    ReviewScheduler plan(record.store, record.deck.range(), record.order, [&now] { return now; });
    std::optional<ReviewScheduler::NextCard> next = plan.next();
    for (auto _ : state) {
        if (!next) {
            state.PauseTiming();
            while (!next) {
                now = now.addDays(1);
                next = plan.next();
            }
            state.ResumeTiming();
        }
        now = now.addMSecs(100);
        benchmark::DoNotOptimize(plan.answer(next->cardId, Rating::Good, 3.0));
        next = plan.next();
    }
}
BENCHMARK(BM_AnswerAndNextCard)->Unit(benchmark::kMicrosecond);

// What the quiz window shows after every answer.
void BM_CountsAndForecast(benchmark::State &state)
{
    LongRecord &record = longRecord();
    const ReviewScheduler plan = planOver(record, today);
    for (auto _ : state) {
        benchmark::DoNotOptimize(plan.todayCounts());
        benchmark::DoNotOptimize(plan.forecast());
    }
}
BENCHMARK(BM_CountsAndForecast)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
