// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace sorvex {

// A simulated player's memory of each card, by the day. Cards are numbered
// as the plan numbers them; days count from the first simulated day.
class Learner
{
public:
    virtual ~Learner() = default;

    // The card is shown with its answer for the first time.
    virtual void teach(int card, int day) = 0;
    // The chance to answer the card right on day.
    virtual double recall(int card, int day) const = 0;
    // The card was asked on day (just after teach for its first answer).
    virtual void answered(int card, int day, bool right) = 0;
};

} // namespace sorvex
