// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace sorvex {

// The card ids one plan draws from, [first, end). A record keeps the cards
// of every level and option together; each plan works on its own range.
struct CardRange
{
    int first = 0;
    int end = 0;

    constexpr bool contains(int cardId) const { return cardId >= first && cardId < end; }
};

} // namespace sorvex
