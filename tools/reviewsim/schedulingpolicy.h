// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

namespace sorvex {

// Decides when the simulated learner sees each card again.
class SchedulingPolicy
{
public:
    virtual ~SchedulingPolicy() = default;

    // A card due on day that has not been asked yet that day.
    virtual std::optional<int> nextDue(int day) = 0;
    // The next card to teach on day, while the day's limit allows.
    virtual std::optional<int> nextNew(int day) = 0;
    // An answer on day; the first one of a card just after it was taught.
    virtual void answered(int card, int day, bool right) = 0;
};

} // namespace sorvex
