// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fsrs.h"

#include <algorithm>
#include <cmath>

namespace sorvex {

namespace {

double clampDifficulty(double difficulty)
{
    return std::clamp(difficulty, 1.0, 10.0);
}

double clampStability(double stability)
{
    // The upper bound reuses maximumInterval, so stability never goes above 36500 days.
    return std::clamp(stability, Fsrs::minimumStability, double(Fsrs::maximumInterval));
}

} // namespace

Fsrs::Fsrs(double desiredRetention, const FsrsWeights &weights)
    : m_weights(weights)
    , m_retention(std::clamp(desiredRetention, minimumRetention, maximumRetention))
{}

double Fsrs::retrievability(double elapsedDays, double stability)
{
    // When elapsedDays equals stability this is (100/81)^−0.5 = 0.9.
    return std::pow(1.0 + factor * elapsedDays / stability, decay);
}

double Fsrs::exactInterval(double stability) const
{
    // At retention 0.9 the bracket is 0.9^−2 − 1 = 19/81, so the interval equals S. At 0.8 the
    // bracket is 0.5625, so S = 10 gives about 23.98 days.
    return stability / factor * (std::pow(m_retention, 1.0 / decay) - 1.0);
}

int Fsrs::interval(double stability) const
{
    // I(0.9, S) is S in exact arithmetic but falls a hair short in
    // floating point (2.4999999999999996 for S = 2.5), so a half that
    // is a billionth of a day short still rounds up.
    const double rounded = std::floor(exactInterval(stability) + 0.5 + 1e-9);
    // A stability of 0.01 would round to 0 days, so it is raised to one day.
    return static_cast<int>(std::clamp(rounded, 1.0, double(maximumInterval)));
}

MemoryState Fsrs::first(Rating rating) const
{
    // initialDifficulty already clamps the difficulty, so only stability needs clamping here.
    return {clampStability(initialStability(rating)), initialDifficulty(rating)};
}

MemoryState Fsrs::next(const MemoryState &memory, int elapsedDays, Rating rating) const
{
    const double d = memory.difficulty;
    const double s = memory.stability;
    double stability = 0.0;
    // Zero or negative elapsed days both take the same-day formula, which ignores retrievability.
    if (elapsedDays <= 0) {
        stability = shortTermStability(s, rating);
    } else {
        const double r = retrievability(elapsedDays, s);
        stability = rating == Rating::Again ? forgetStability(d, s, r) : recallStability(d, s, r, rating);
    }
    return {clampStability(stability), nextDifficulty(d, rating)};
}

double Fsrs::initialStability(Rating rating) const
{
    return w(grade(rating) - 1);
}

double Fsrs::initialDifficulty(Rating rating) const
{
    // With the default weights, Good gives about 5.28 and Easy about 3.23.
    return clampDifficulty(w(4) - std::exp(w(5) * (grade(rating) - 1)) + 1.0);
}

double Fsrs::nextDifficulty(double difficulty, Rating rating) const
{
    const double delta = -w(6) * (grade(rating) - 3);
    const double damped = difficulty + delta * (10.0 - difficulty) / 9.0;
    // Good makes delta zero, so only the pull toward D0(Easy) moves the difficulty. From D = 5,
    // Again damps to about 6.62, then reverts to about 6.61.
    const double reverted = w(7) * initialDifficulty(Rating::Easy) + (1.0 - w(7)) * damped;
    return clampDifficulty(reverted);
}

double Fsrs::recallStability(double difficulty, double stability, double retrievability, Rating rating) const
{
    const double hardPenalty = rating == Rating::Hard ? w(15) : 1.0;
    const double easyBonus = rating == Rating::Easy ? w(16) : 1.0;
    const double increase = std::exp(w(8)) * (11.0 - difficulty) * std::pow(stability, -w(9))
            * (std::exp(w(10) * (1.0 - retrievability)) - 1.0) * hardPenalty * easyBonus;
    return stability * (increase + 1.0);
}

double Fsrs::forgetStability(double difficulty, double stability, double retrievability) const
{
    const double lapsed = w(11) * std::pow(difficulty, -w(12)) * (std::pow(stability + 1.0, w(13)) - 1.0)
            * std::exp(w(14) * (1.0 - retrievability));
    // With the default weights the cap is S / 1.408.
    return std::min(lapsed, stability / std::exp(w(17) * w(18)));
}

double Fsrs::shortTermStability(double stability, Rating rating) const
{
    // With the default weights, Good multiplies S by about 1.41 and Again by about 0.50.
    return stability * std::exp(w(17) * (grade(rating) - 3 + w(18)));
}

} // namespace sorvex
