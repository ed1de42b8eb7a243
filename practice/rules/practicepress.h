// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "practicetarget.h"
#include "presstime.h"

#include <QDateTime>

namespace sorvex {

// One timed stop of the practice, as the record keeps it.
struct PracticePress
{
    // When the stop was pressed, in UTC.
    QDateTime time;
    PracticeTarget target;
    // The reel stopped, 1..3.
    int reel = 1;
    // The speed box's interval in milliseconds, and how many times slower
    // (1..3) the reels ran.
    int interval = 0;
    int slowFactor = 1;
    int errorSymbols = 0;
    double errorMs = 0;
    PressTimeSource timeSource = PressTimeSource::Handling;
    // Ticks that ran between the press and its handling and were taken
    // back.
    int ticksTakenBack = 0;
    // The top-row index the reel stopped at.
    int stoppedIndex = 1;

    int tickInterval() const { return interval * slowFactor; }
    bool isExact() const { return errorSymbols == 0; }
};

} // namespace sorvex
