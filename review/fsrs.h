// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "memorystate.h"
#include "rating.h"

#include <array>

namespace sorvex {

using FsrsWeights = std::array<double, 19>;

// FSRS-5's published default weights w0 … w18.
inline constexpr FsrsWeights fsrs5DefaultWeights = {
        0.40255, 1.18385, 3.173, 15.69105, 7.1949, 0.5345, 1.4604, 0.0046,  1.54575, 0.1192,
        1.01925, 1.9395,  0.11,  0.29605,  2.2698, 0.2315, 2.9898, 0.51655, 0.6621,
};

// The FSRS-5 memory model (the revision whose difficulty moves with linear
// damping), written from its published formulas. G is the rating 1..4, t
// the days since the card was last answered, S stability, D difficulty, R
// retrievability, r the desired retention:
//
//   forgetting curve    R(t, S) = (1 + F·t/S)^C        C = −0.5, F = 19/81
//                       (F is chosen so that R(S, S) = 0.9)
//   interval            I(r, S) = S/F · (r^(1/C) − 1)   (= S for r = 0.9)
//   first answer        S0(G) = w[G−1]
//                       D0(G) = w4 − e^(w5·(G−1)) + 1, clamped to [1, 10]
//   difficulty          ΔD = −w6·(G − 3)
//                       D′ = D + ΔD·(10 − D)/9          linear damping
//                       D″ = w7·D0(4) + (1 − w7)·D′     mean reversion
//                       clamped to [1, 10]
//   recall (G ≥ 2)      S′r = S·(e^w8·(11 − D)·S^(−w9)·(e^(w10·(1 − R)) − 1)
//                                ·(w15 if Hard)·(w16 if Easy) + 1)
//   forgetting (Again)  S′f = w11·D^(−w12)·((S + 1)^w13 − 1)·e^(w14·(1 − R)),
//                       at most S / e^(w17·w18)
//   same day (t = 0)    S′ = S·e^(w17·(G − 3 + w18))
//
// The cap on S′f keeps a lapse from making a card stronger. FSRS-5 without
// same-day answers caps at S; we answer again on the same day, and a
// same-day Good multiplies S by e^(w17·w18), so the cap is that much lower
// (the form FSRS-5's scheduler uses with same-day steps): a lapse and the
// right answer after it can at most give back the stability lost.
//
// Both stability formulas and the same-day one take the difficulty before
// the answer; the difficulty then moves for every answer after the first,
// on the same day or not. Stability is kept within [0.01, 36500] days so
// that repeated same-day misses cannot drive it to zero. No fuzz: the
// same history always gives the same interval.
class Fsrs
{
public:
    static constexpr double decay = -0.5;
    static constexpr double factor = 19.0 / 81.0;
    static constexpr int maximumInterval = 36500;
    static constexpr double minimumStability = 0.01;
    static constexpr double minimumRetention = 0.80;
    static constexpr double maximumRetention = 0.97;

    // The desired retention is clamped to [minimumRetention, maximumRetention].
    explicit Fsrs(double desiredRetention = 0.9, const FsrsWeights &weights = fsrs5DefaultWeights);

    double desiredRetention() const { return m_retention; }

    static double retrievability(double elapsedDays, double stability);
    // I(r, S) before rounding.
    double exactInterval(double stability) const;
    // Whole days, rounded half up, within 1 … maximumInterval.
    int interval(double stability) const;

    // The memory after a card's very first answer.
    MemoryState first(Rating rating) const;
    // The memory after a later answer given elapsedDays study days after
    // the one before; 0 means the same day.
    MemoryState next(const MemoryState &memory, int elapsedDays, Rating rating) const;

    double initialStability(Rating rating) const;
    double initialDifficulty(Rating rating) const;
    double nextDifficulty(double difficulty, Rating rating) const;
    double recallStability(double difficulty, double stability, double retrievability, Rating rating) const;
    double forgetStability(double difficulty, double stability, double retrievability) const;
    double shortTermStability(double stability, Rating rating) const;

private:
    double w(int index) const { return m_weights[static_cast<std::size_t>(index)]; }

    FsrsWeights m_weights;
    double m_retention;
};

} // namespace sorvex
