// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <set>

namespace sorvex {

class LookAlikes;
class ReviewStore;

// A card the player keeps getting wrong: its last answer was wrong, or it
// was forgotten at least this often after it had been learnt. One slip on
// a card long known is not worth a mark; a second one is.
inline constexpr int oftenWrongLapses = 2;

// The pattern indices of every often wrong card of 復習, at either level:
// a card of one look marks every pattern of the look, as they are what the
// player cannot tell from the reels; a card asked with its stop numbers
// marks its pattern.
std::set<int> oftenWrongPatterns(const ReviewStore &store, const LookAlikes &lookAlikes);

} // namespace sorvex
