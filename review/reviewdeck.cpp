// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reviewdeck.h"

#include "lookalikes.h"

#include <QRandomGenerator>

#include <algorithm>

namespace sorvex {

namespace {
// Changing it reorders every player's new cards.
constexpr quint32 newCardSeed = 20250104;
} // namespace

ReviewDeck::ReviewDeck(ReviewLevel level, bool withLookAlikes, const LookAlikes &lookAlikes)
    : m_level(level)
    , m_withLookAlikes(withLookAlikes)
{
    // Each look-alike group gives one of three results. If its first pattern decides the answer at
    // this level, the group becomes one card keyed by that pattern and holding every pattern of
    // the group. Otherwise, with look-alikes on, each pattern becomes a card asked with its stops.
    // Without look-alikes, the group gives no card.
    for (const QList<StopPattern> &group : lookAlikes.groups()) {
        const StopPattern &first = group.front();
        if (lookAlikes.decides(first, level)) {
            m_cards.append({{level, first, false}, group, answerOf(first, level)});
        } else if (withLookAlikes) {
            for (const StopPattern &pattern : group)
                m_cards.append({{level, pattern, true}, {pattern}, answerOf(pattern, level)});
        }
    }
    // Maps each card's id to its place in m_cards, so card() needs no scan.
    m_indexOf.reserve(m_cards.size());
    for (qsizetype index = 0; index < m_cards.size(); ++index)
        m_indexOf.insert(m_cards[index].key.id(), index);
}

const ReviewCard *ReviewDeck::card(int cardId) const
{
    const auto found = m_indexOf.constFind(cardId);
    return found == m_indexOf.cend() ? nullptr : &m_cards[*found];
}

QList<int> ReviewDeck::newCardOrder() const
{
    QList<int> order;
    order.reserve(m_cards.size());
    for (const ReviewCard &card : m_cards)
        order.append(card.key.id());
    // A generator seeded afresh on each call makes the order depend only on the deck's cards.
    QRandomGenerator random(newCardSeed);
    std::shuffle(order.begin(), order.end(), random);
    return order;
}

StopPattern ReviewDeck::patternFor(const ReviewCard &card, QRandomGenerator &random)
{
    return card.patterns[random.bounded(int(card.patterns.size()))];
}

} // namespace sorvex
