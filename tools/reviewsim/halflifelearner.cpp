// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "halflifelearner.h"

#include <algorithm>
#include <cmath>

namespace sorvex {

HalfLifeLearner::HalfLifeLearner(unsigned long long seed)
    : m_random(seed)
{}

void HalfLifeLearner::teach(int card, int day)
{
    // A higher z gives a shorter first half-life and a smaller gain. For example, z = 1 gives h ≈
    // 1.21 days and gain ≈ 7.41.
    const double z = m_z(m_random);
    const double h = 2.0 * std::exp(-0.5 * z);
    m_cards[card] = {h, h, 10.0 * std::exp(-0.3 * z), day};
}

double HalfLifeLearner::recall(int card, int day) const
{
    const Memory &memory = m_cards.at(card);
    return std::pow(0.9, (day - memory.lastDay) / memory.h);
}

void HalfLifeLearner::answered(int card, int day, bool right)
{
    // Recall is read before lastDay moves, so the growth depends on how far recall had fallen. At
    // t = 0, p = 1, so a right answer leaves h unchanged.
    const double p = recall(card, day);
    Memory &memory = m_cards.at(card);
    if (right)
        memory.h *= 1.0 + memory.gain * std::pow(1.0 - p, 0.8);
    else
        memory.h = std::max(0.3 * memory.h, memory.firstH);
    memory.lastDay = day;
}

} // namespace sorvex
