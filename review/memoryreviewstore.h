// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cardstate.h"
#include "reviewlogentry.h"
#include "reviewstore.h"

#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

namespace sorvex {

// The review record held in memory, indexed as a database would index it:
// by due day, by the cards last answered wrong, and by time. Times are kept
// in UTC: comparing local times costs a time zone look-up each.
class MemoryReviewStore : public ReviewStore
{
public:
    std::optional<CardState> card(int cardId) const override;
    int cardCount(CardRange range) const override;
    QList<CardState> dueBy(CardRange range, const QDate &day, int limit) const override;
    int dueCountBy(CardRange range, const QDate &day) const override;
    QList<int> dueCounts(CardRange range, const QDate &first, int days) const override;
    std::optional<CardState> firstWrongSince(CardRange range, const QDateTime &since) const override;
    int wrongCountSince(CardRange range, const QDateTime &since) const override;
    int answerCount(CardRange range, const QDateTime &from, const QDateTime &to, bool firstOnly) const override;
    int answersAfter(qint64 reviewId) const override;
    QList<ReviewLogEntry> history(int cardId) const override;
    std::array<int, 4> phaseCounts(CardRange range) const override;
    QList<int> strugglingCards(int minLapses) const override;
    qint64 record(const ReviewLogEntry &entry, const CardState &state) override;

    // Room for that many answers, so that filling a large record does not
    // copy it again and again.
    void reserve(std::size_t answers) { m_answers.reserve(answers); }

private:
    using DueKey = std::pair<qint64, int>;   // Julian day, card id
    using WrongKey = std::pair<qint64, int>; // last answer in ms since the epoch, card id

    std::vector<ReviewLogEntry>::const_iterator firstAnswerAt(const QDateTime &time) const;
    std::set<WrongKey>::const_iterator firstWrongAt(const QDateTime &time) const;

    std::unordered_map<int, CardState> m_cards;
    // The ids of m_cards, in order.
    std::vector<int> m_cardIds;
    std::set<DueKey> m_byDue;
    // The cards whose last answer was wrong.
    std::set<WrongKey> m_wrong;
    // By time; answers given at one moment in the order stored.
    std::vector<ReviewLogEntry> m_answers;
    qint64 m_lastId = 0;
};

} // namespace sorvex
