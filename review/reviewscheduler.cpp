/*
 * Picks the next card and applies answers over a ReviewStore, asking the store each time; only the
 * cursor into the new-card order is kept here. next tries a wrong card due back, then the oldest
 * due card, then a new card within the day's limit, then any wrong card left. answer derives the
 * new state with Fsrs and has the store record entry and state together.
 */
#include "reviewscheduler.h"

#include "reviewstore.h"
#include "studyday.h"

#include <algorithm>

namespace sorvex {

namespace {

CardSnapshot snapshotOf(const CardState &state)
{
    return {state.phase, state.memory, state.due};
}

// Any rating but Again moves the card to Review. Again keeps a new or learning card in Learning
// and sends any other card to Relearning.
CardPhase phaseAfter(CardPhase before, Rating rating)
{
    if (rating != Rating::Again)
        return CardPhase::Review;
    return before == CardPhase::New || before == CardPhase::Learning ? CardPhase::Learning : CardPhase::Relearning;
}

} // namespace

ReviewScheduler::ReviewScheduler(ReviewStore &store, CardRange range, QList<int> newCardOrder, Clock clock,
                                 const ReviewSettings &settings)
    : m_store(store)
    , m_range(range)
    , m_newCardOrder(std::move(newCardOrder))
    , m_clock(std::move(clock))
    , m_settings(settings)
    , m_fsrs(settings.desiredRetention)
{}

QDate ReviewScheduler::today() const
{
    return studyDayOf(now());
}

std::optional<ReviewScheduler::NextCard> ReviewScheduler::next() const
{
    // Only the first wrong card since the study day began is considered. It comes back ahead of
    // due cards once three answers, to any card, follow its last one.
    const std::optional<CardState> wrong = m_store.firstWrongSince(m_range, studyDayStart(today()));
    if (wrong && m_store.answersAfter(wrong->lastReviewId) >= answersBeforeAgain)
        return NextCard {wrong->cardId, Kind::Again};
    if (const std::optional<int> due = nextDue())
        return NextCard {*due, Kind::Due};
    if (const std::optional<int> fresh = nextNew())
        return NextCard {*fresh, Kind::New};
    if (wrong)
        return NextCard {wrong->cardId, Kind::Again};
    return std::nullopt;
}

std::optional<int> ReviewScheduler::nextDue() const
{
    const QList<CardState> due = m_store.dueBy(m_range, today(), 1);
    if (due.isEmpty())
        return std::nullopt;
    return due.front().cardId;
}

std::optional<int> ReviewScheduler::nextNew() const
{
    const QDate day = today();
    // Counts today's first answers in range, that is, the cards introduced today. With 20 a day
    // and 20 already introduced, no new card is given.
    const int introduced = m_store.answerCount(m_range, studyDayStart(day), studyDayStart(day.addDays(1)), true);
    if (introduced >= m_settings.newCardsPerDay)
        return std::nullopt;
    // Skips cards already answered, advancing the cursor kept between calls, so each call resumes
    // where the last one stopped.
    while (m_newCursor < m_newCardOrder.size() && m_store.card(m_newCardOrder[m_newCursor]))
        ++m_newCursor;
    if (m_newCursor == m_newCardOrder.size())
        return std::nullopt;
    return m_newCardOrder[m_newCursor];
}

CardState ReviewScheduler::stateAfter(const CardState &before, Rating rating, const QDate &day,
                                      ReviewLogEntry &entry) const
{
    CardState after = before;
    if (before.phase == CardPhase::New) {
        after.memory = m_fsrs.first(rating);
    } else {
        // A clock set back counts as the same day.
        entry.elapsedDays = std::max(0, int(studyDayOf(before.lastAnswer).daysTo(day)));
        entry.retrievability = Fsrs::retrievability(entry.elapsedDays, before.memory.stability);
        after.memory = m_fsrs.next(before.memory, entry.elapsedDays, rating);
    }
    after.phase = phaseAfter(before.phase, rating);
    // The due day counts from the answer's study day: an interval of 3 days given on Monday makes
    // the card due on Thursday.
    after.due = day.addDays(m_fsrs.interval(after.memory.stability));
    after.lastAnswer = entry.time;
    ++after.answers;
    // A lapse counts only a wrong answer to a card in Review; misses while learning or relearning
    // leave the count unchanged.
    if (rating == Rating::Again && before.phase == CardPhase::Review)
        ++after.lapses;
    return after;
}

ReviewLogEntry ReviewScheduler::answer(int cardId, Rating rating, double seconds,
                                       const std::optional<AskedOnReels> &asked)
{
    ReviewLogEntry entry;
    entry.time = now().toUTC();
    entry.cardId = cardId;
    entry.rating = rating;
    entry.seconds = seconds;
    entry.asked = asked;
    CardState before;
    before.cardId = cardId;
    if (const std::optional<CardState> stored = m_store.card(cardId))
        before = *stored;
    const CardState after = stateAfter(before, rating, studyDayOf(entry.time), entry);
    entry.before = snapshotOf(before);
    entry.after = snapshotOf(after);
    entry.id = m_store.record(entry, after);
    return entry;
}

TodayCounts ReviewScheduler::todayCounts() const
{
    const QDate day = today();
    const QDateTime from = studyDayStart(day);
    const QDateTime to = studyDayStart(day.addDays(1));
    TodayCounts counts;
    counts.due = m_store.dueCountBy(m_range, day) + m_store.wrongCountSince(m_range, from);
    const int introduced = m_store.answerCount(m_range, from, to, true);
    // Unseen is the deck's cards never answered. The fresh count is today's remaining allowance
    // capped by them: 20 a day, 5 introduced and 8 unseen gives 8.
    const int unseen = int(m_newCardOrder.size()) - m_store.cardCount(m_range);
    counts.fresh = std::clamp(m_settings.newCardsPerDay - introduced, 0, std::max(0, unseen));
    counts.done = m_store.answerCount(m_range, from, to, false);
    return counts;
}

QList<int> ReviewScheduler::forecast() const
{
    return m_store.dueCounts(m_range, today().addDays(1), forecastDays);
}

} // namespace sorvex
