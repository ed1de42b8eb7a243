// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "learner.h"

#include "review/fsrs.h"

#include <unordered_map>

namespace sorvex {

// The control: a learner whose memory is FSRS-5 itself, with the default
// weights. Scheduled by FSRS at 0.9, it must answer right about 90 % of
// the time; if not, the simulation's loop is wrong, not the learner.
class FsrsLearner : public Learner
{
public:
    void teach(int card, int day) override;
    double recall(int card, int day) const override;
    void answered(int card, int day, bool right) override;

private:
    struct Memory
    {
        MemoryState state;
        bool answered = false;
        int lastDay = 0;
    };

    Fsrs m_fsrs;
    std::unordered_map<int, Memory> m_cards;
};

} // namespace sorvex
