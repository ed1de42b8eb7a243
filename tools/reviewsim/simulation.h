// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>

namespace sorvex {

class Learner;
class SchedulingPolicy;

struct SimulationResult
{
    int reviews = 0;
    int right = 0;
    QList<int> reviewsByDay;
    // Asked and right at each card's 1st, 2nd, … review.
    QList<int> askedByNumber;
    QList<int> rightByNumber;
    // The mean chance of recall over every card taught, the day after the
    // last simulated day.
    double meanRecallAfter = 0.0;
    int taught = 0;

    double shareRight() const { return reviews ? double(right) / reviews : 0.0; }
    int peakReviewsPerDay() const;
};

// Runs the learner through days days of 復習 under policy. Each day every
// due card is asked once (a card answered wrong is not asked again that
// day), then the day's new cards are taught and each asked once, right
// with probability 0.9; that first answer is not counted as a review.
SimulationResult simulate(SchedulingPolicy &policy, Learner &learner, int days, unsigned long long seed);

} // namespace sorvex
