// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cardrange.h"

#include <QList>

#include <array>
#include <optional>

class QDate;
class QDateTime;

namespace sorvex {

struct CardState;
struct ReviewLogEntry;

// Where the cards' states and every answer are kept. A plan asks it only
// these questions, each of which an indexed query answers, so that the
// choice of the next card stays quick however long the record grows.
class ReviewStore
{
public:
    virtual ~ReviewStore() = default;

    // Nothing for a card never answered.
    virtual std::optional<CardState> card(int cardId) const = 0;
    // How many cards in range have been answered at least once.
    virtual int cardCount(CardRange range) const = 0;
    // Cards in range due on or before day: oldest due first, then by id.
    virtual QList<CardState> dueBy(CardRange range, const QDate &day, int limit) const = 0;
    virtual int dueCountBy(CardRange range, const QDate &day) const = 0;
    // Cards in range due on each of days days from first.
    virtual QList<int> dueCounts(CardRange range, const QDate &first, int days) const = 0;
    // Of the cards in range whose last answer, given at or after since, was
    // wrong: the one answered first, and how many there are.
    virtual std::optional<CardState> firstWrongSince(CardRange range, const QDateTime &since) const = 0;
    virtual int wrongCountSince(CardRange range, const QDateTime &since) const = 0;
    // Answers to cards in range given in [from, to); firstOnly counts only
    // cards' first answers.
    virtual int answerCount(CardRange range, const QDateTime &from, const QDateTime &to, bool firstOnly) const = 0;
    // Answers stored after the one with this id, whatever their card.
    virtual int answersAfter(qint64 reviewId) const = 0;
    // The card's answers, oldest first.
    virtual QList<ReviewLogEntry> history(int cardId) const = 0;
    // How many cards in range stand in each phase, by CardPhase; New is
    // always 0, as a card never answered is not stored.
    virtual std::array<int, 4> phaseCounts(CardRange range) const = 0;
    // The ids of every card, of any range, whose last answer was wrong or
    // that was answered wrong at least minLapses times after it had been
    // right; in id order.
    virtual QList<int> strugglingCards(int minLapses) const = 0;

    // Keeps the answer and sets its card to state, all or nothing; gives
    // the answer its id, which becomes the card's lastReviewId, or 0 when
    // nothing could be kept.
    virtual qint64 record(const ReviewLogEntry &entry, const CardState &state) = 0;
};

} // namespace sorvex
