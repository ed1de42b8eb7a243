// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "simulation.h"

#include "learner.h"
#include "schedulingpolicy.h"

#include <QHash>

#include <algorithm>
#include <random>

namespace sorvex {

int SimulationResult::peakReviewsPerDay() const
{
    // With zero days simulated the list is empty and the peak is 0, so no end iterator is
    // dereferenced.
    return reviewsByDay.isEmpty() ? 0 : *std::max_element(reviewsByDay.begin(), reviewsByDay.end());
}

SimulationResult simulate(SchedulingPolicy &policy, Learner &learner, int days, unsigned long long seed)
{
    std::mt19937_64 coins(seed);
    std::uniform_real_distribution<double> coin(0.0, 1.0);
    SimulationResult result;
    QList<int> taught;
    QHash<int, int> reviewsOf;
    for (int day = 0; day < days; ++day) {
        int today = 0;
        // The loop ends only when the policy returns no card for the day; the learner and the
        // policy both hear each answer before the next card is asked.
        while (const std::optional<int> card = policy.nextDue(day)) {
            // A draw below the learner's recall chance counts as right, so a recall of 0.75 gives
            // a right answer for about three draws in four.
            const bool right = coin(coins) < learner.recall(*card, day);
            learner.answered(*card, day, right);
            policy.answered(*card, day, right);
            // The post-increment gives a 0-based review number: a card's third review uses index
            // 2, and both lists grow to size 3 if they are shorter.
            const int number = reviewsOf[*card]++;
            if (number >= result.askedByNumber.size()) {
                result.askedByNumber.resize(number + 1);
                result.rightByNumber.resize(number + 1);
            }
            ++result.askedByNumber[number];
            result.rightByNumber[number] += right;
            result.right += right;
            ++today;
        }
        result.reviews += today;
        result.reviewsByDay.append(today);
        while (const std::optional<int> card = policy.nextNew(day)) {
            learner.teach(*card, day);
            const bool right = coin(coins) < 0.9;
            learner.answered(*card, day, right);
            policy.answered(*card, day, right);
            taught.append(*card);
        }
    }
    double recall = 0.0;
    for (int card : taught)
        recall += learner.recall(card, days);
    result.taught = int(taught.size());
    result.meanRecallAfter = taught.isEmpty() ? 0.0 : recall / double(taught.size());
    return result;
}

} // namespace sorvex
