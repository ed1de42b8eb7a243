// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cardrange.h"
#include "reviewcard.h"

#include <QHash>

class QRandomGenerator;

namespace sorvex {

class LookAlikes;

// Every card 復習 can ask at one level. By default one card per look whose
// symbols decide the answer, so that every question can be answered from
// the reels; with look-alikes, each pattern of a look that does not decide
// it becomes a card of its own, asked with its stop numbers.
class ReviewDeck
{
public:
    ReviewDeck(ReviewLevel level, bool withLookAlikes, const LookAlikes &lookAlikes);

    ReviewLevel level() const { return m_level; }
    bool withLookAlikes() const { return m_withLookAlikes; }
    CardRange range() const { return CardKey::range(m_level, m_withLookAlikes); }
    const QList<ReviewCard> &cards() const { return m_cards; }
    // Nothing for an id that is not in this deck.
    const ReviewCard *card(int cardId) const;

    // The order in which new cards are introduced: the deck shuffled by a
    // fixed seed, so that one day's new cards mix left stops and answers
    // and every run introduces them in the same order.
    QList<int> newCardOrder() const;
    // One of the card's patterns, picked at random, for the reels to show.
    static StopPattern patternFor(const ReviewCard &card, QRandomGenerator &random);

private:
    ReviewLevel m_level;
    bool m_withLookAlikes;
    QList<ReviewCard> m_cards;
    QHash<int, qsizetype> m_indexOf;
};

} // namespace sorvex
