// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "learner.h"

#include <random>
#include <unordered_map>

namespace sorvex {

// The learner the scheduler is judged against, whose memory is not FSRS's
// own. Each card draws z from N(0, 1) when it is taught: its recall falls
// to 0.9 after h = 2.0·e^(−0.5z) days, and its gain is g = 10·e^(−0.3z).
// Recall t days after the last answer is p = 0.9^(t/h). A right answer
// sets h ← h·(1 + g·(1 − p)^0.8), a wrong one h ← max(0.3·h, the card's
// first h). (The answer right after teaching, at t = 0, changes nothing.)
class HalfLifeLearner : public Learner
{
public:
    explicit HalfLifeLearner(unsigned long long seed);

    void teach(int card, int day) override;
    double recall(int card, int day) const override;
    void answered(int card, int day, bool right) override;

private:
    struct Memory
    {
        double h;
        double firstH;
        double gain;
        int lastDay;
    };

    std::mt19937_64 m_random;
    std::normal_distribution<double> m_z;
    std::unordered_map<int, Memory> m_cards;
};

} // namespace sorvex
