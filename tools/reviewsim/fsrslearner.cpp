// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fsrslearner.h"

namespace sorvex {

void FsrsLearner::teach(int card, int day)
{
    m_cards[card] = {{}, false, day};
}

double FsrsLearner::recall(int card, int day) const
{
    // at() throws for a card that was never taught, so teach must come before recall or answered.
    const Memory &memory = m_cards.at(card);
    // Before its first answer a card counts as just seen, so its recall is certain.
    if (!memory.answered)
        return 1.0;
    return Fsrs::retrievability(day - memory.lastDay, memory.state.stability);
}

void FsrsLearner::answered(int card, int day, bool right)
{
    Memory &memory = m_cards.at(card);
    const Rating rating = right ? Rating::Good : Rating::Again;
    // The first answer builds the state from the rating alone. Later answers carry the state
    // forward over the days since the last answer.
    memory.state = memory.answered ? m_fsrs.next(memory.state, day - memory.lastDay, rating) : m_fsrs.first(rating);
    memory.answered = true;
    memory.lastDay = day;
}

} // namespace sorvex
