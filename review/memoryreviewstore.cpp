// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "memoryreviewstore.h"

#include <algorithm>
#include <limits>

namespace sorvex {

namespace {

bool isWrong(CardPhase phase)
{
    // Both phases mean the last answer was wrong; these are the cards kept in m_wrong.
    return phase == CardPhase::Learning || phase == CardPhase::Relearning;
}

} // namespace

std::optional<CardState> MemoryReviewStore::card(int cardId) const
{
    const auto found = m_cards.find(cardId);
    if (found == m_cards.end())
        return std::nullopt;
    return found->second;
}

int MemoryReviewStore::cardCount(CardRange range) const
{
    const auto first = std::lower_bound(m_cardIds.begin(), m_cardIds.end(), range.first);
    // Two binary searches over the sorted ids count the half-open range without visiting any card.
    return int(std::lower_bound(first, m_cardIds.end(), range.end) - first);
}

QList<CardState> MemoryReviewStore::dueBy(CardRange range, const QDate &day, int limit) const
{
    QList<CardState> due;
    // m_byDue is ordered by day and then by card id. Cards therefore come out earliest due first,
    // and the walk stops at the first card due after day.
    for (auto key = m_byDue.begin(); key != m_byDue.end() && key->first <= day.toJulianDay(); ++key) {
        // The limit is checked before each append, so a limit of zero gives an empty list.
        if (due.size() >= limit)
            break;
        if (range.contains(key->second))
            due.append(m_cards.at(key->second));
    }
    return due;
}

int MemoryReviewStore::dueCountBy(CardRange range, const QDate &day) const
{
    int count = 0;
    for (auto key = m_byDue.begin(); key != m_byDue.end() && key->first <= day.toJulianDay(); ++key)
        count += range.contains(key->second);
    return count;
}

QList<int> MemoryReviewStore::dueCounts(CardRange range, const QDate &first, int days) const
{
    QList<int> counts(days, 0);
    const qint64 firstDay = first.toJulianDay();
    // Pairing the first day with the smallest int starts at the first card due that day, skipping
    // cards due earlier. A card due on first + 3 adds to counts[3].
    for (auto key = m_byDue.lower_bound({firstDay, std::numeric_limits<int>::min()});
         key != m_byDue.end() && key->first < firstDay + days; ++key) {
        if (range.contains(key->second))
            ++counts[key->first - firstDay];
    }
    return counts;
}

std::set<MemoryReviewStore::WrongKey>::const_iterator MemoryReviewStore::firstWrongAt(const QDateTime &time) const
{
    // The smallest int makes every card answered at exactly this millisecond count as at or after
    // it.
    return m_wrong.lower_bound({time.toMSecsSinceEpoch(), std::numeric_limits<int>::min()});
}

std::optional<CardState> MemoryReviewStore::firstWrongSince(CardRange range, const QDateTime &since) const
{
    std::optional<CardState> first;
    for (auto key = firstWrongAt(since); key != m_wrong.end(); ++key) {
        const CardState &state = m_cards.at(key->second);
        // A clock set back can make time order differ from the order stored. The smallest review
        // id is therefore looked for across every key from since onward.
        if (range.contains(key->second) && (!first || state.lastReviewId < first->lastReviewId))
            first = state;
    }
    return first;
}

int MemoryReviewStore::wrongCountSince(CardRange range, const QDateTime &since) const
{
    int count = 0;
    for (auto key = firstWrongAt(since); key != m_wrong.end(); ++key)
        count += range.contains(key->second);
    return count;
}

std::vector<ReviewLogEntry>::const_iterator MemoryReviewStore::firstAnswerAt(const QDateTime &time) const
{
    return std::lower_bound(m_answers.begin(), m_answers.end(), time,
                            [](const ReviewLogEntry &entry, const QDateTime &at) { return entry.time < at; });
}

int MemoryReviewStore::answerCount(CardRange range, const QDateTime &from, const QDateTime &to, bool firstOnly) const
{
    // The range runs from from, included, to to, excluded.
    const QDateTime end = to.toUTC();
    int count = 0;
    for (auto entry = firstAnswerAt(from.toUTC()); entry != m_answers.end() && entry->time < end; ++entry)
        count += range.contains(entry->cardId) && (!firstOnly || entry->before.phase == CardPhase::New);
    return count;
}

int MemoryReviewStore::answersAfter(qint64 reviewId) const
{
    // Ids are handed out one by one from m_lastId, so the difference counts the answers recorded
    // after reviewId.
    return int(m_lastId - reviewId);
}

QList<ReviewLogEntry> MemoryReviewStore::history(int cardId) const
{
    QList<ReviewLogEntry> answers;
    for (const ReviewLogEntry &entry : m_answers) {
        if (entry.cardId == cardId)
            answers.append(entry);
    }
    return answers;
}

std::array<int, 4> MemoryReviewStore::phaseCounts(CardRange range) const
{
    std::array<int, 4> counts {};
    for (auto id = std::lower_bound(m_cardIds.begin(), m_cardIds.end(), range.first);
         id != m_cardIds.end() && *id < range.end; ++id)
        ++counts[std::size_t(m_cards.at(*id).phase)];
    return counts;
}

QList<int> MemoryReviewStore::strugglingCards(int minLapses) const
{
    QList<int> ids;
    // Every card is checked, in id order, whatever its range.
    for (const int id : m_cardIds) {
        const CardState &state = m_cards.at(id);
        if (isWrong(state.phase) || state.lapses >= minLapses)
            ids.append(id);
    }
    return ids;
}

qint64 MemoryReviewStore::record(const ReviewLogEntry &entry, const CardState &state)
{
    const qint64 id = ++m_lastId;
    if (const auto old = m_cards.find(state.cardId); old != m_cards.end()) {
        // The old keys are erased before the state is overwritten, because they are found by the
        // old due day and answer time.
        m_byDue.erase({old->second.due.toJulianDay(), state.cardId});
        m_wrong.erase({old->second.lastAnswer.toMSecsSinceEpoch(), state.cardId});
    } else {
        // upper_bound keeps m_cardIds sorted for the binary searches above.
        m_cardIds.insert(std::upper_bound(m_cardIds.begin(), m_cardIds.end(), state.cardId), state.cardId);
    }
    CardState &stored = m_cards[state.cardId] = state;
    stored.lastReviewId = id;
    stored.lastAnswer = state.lastAnswer.toUTC();
    // The index keys are built from the stored copy, which carries the new review id and a UTC
    // time.
    m_byDue.insert({stored.due.toJulianDay(), stored.cardId});
    if (isWrong(stored.phase))
        m_wrong.insert({stored.lastAnswer.toMSecsSinceEpoch(), stored.cardId});

    // An answer is almost always the latest; a clock set back puts it in
    // its place by time.
    const QDateTime time = entry.time.toUTC();
    const auto place
            = std::upper_bound(m_answers.begin(), m_answers.end(), time,
                               [](const QDateTime &at, const ReviewLogEntry &other) { return at < other.time; });
    const auto kept = m_answers.insert(place, entry);
    kept->id = id;
    kept->time = time;
    return id;
}

} // namespace sorvex
