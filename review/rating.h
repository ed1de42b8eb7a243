// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace sorvex {

// The four grades of an answer, numbered as FSRS numbers them (G = 1..4):
// its formulas use the number itself, e.g. the difficulty moves by G − 3.
// A quiz answer is judged right or wrong by the tables, so 復習 rates a
// wrong answer Again and a right one Good; Hard and Easy are there for the
// scheduler's arithmetic only and are not offered to the player.
enum class Rating : std::uint8_t {
    Again = 1,
    Hard = 2,
    Good = 3,
    Easy = 4,
};

constexpr int grade(Rating rating)
{
    return static_cast<int>(rating);
}

} // namespace sorvex
