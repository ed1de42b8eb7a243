// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "reviewscheduler.h"

#include "machine/stoppattern.h"

namespace sorvex {

// One 復習 question as the quiz window shows it.
struct ReviewQuestion
{
    int cardId = 0;
    // What the reels show: one pattern of the card's look.
    StopPattern pattern;
    // The look alone does not decide the answer: the question shows the
    // three stop numbers.
    bool showsStops = false;
    ReviewScheduler::Kind kind = ReviewScheduler::Kind::Due;
};

} // namespace sorvex
