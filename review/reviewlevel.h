// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace sorvex {

enum class MessageCode : std::uint8_t;
struct StopPattern;

// What a 復習 question asks, as the quiz's levels do: whether the pattern
// confirms a bonus, or which of the four families its code belongs to.
enum class ReviewLevel : std::uint8_t {
    ReachMe,
    Family,
};

inline constexpr int reviewLevelCount = 2;

// The right answer at a level: for ReachMe 1 (yes, a reach-me pattern) or
// 0; for Family 0, 1, 2 or 3 for W, P, U and N, the order of the quiz's
// keys 1-4.
int answerOf(MessageCode code, ReviewLevel level);
int answerOf(const StopPattern &pattern, ReviewLevel level);

} // namespace sorvex
