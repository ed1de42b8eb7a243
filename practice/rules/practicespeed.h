// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <tuple>

namespace sorvex {

// The speed a figure was made at: the speed box's interval in
// milliseconds, and how many times slower the reels ran. Figures of two
// speeds are never mixed.
struct PracticeSpeed
{
    int interval = 0;
    int slowFactor = 1;

    int tickInterval() const { return interval * slowFactor; }
    bool operator==(const PracticeSpeed &) const = default;
    bool operator<(const PracticeSpeed &other) const
    {
        return std::tie(interval, slowFactor) < std::tie(other.interval, other.slowFactor);
    }
};

} // namespace sorvex
