// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "machine/strips.h"
#include "machine/symbol.h"

#include <QtGlobal>

namespace sorvex {

class ReelTimeline;

// How far a stop missed its target. Negative is early: the symbol had not
// come down to the row yet; positive is late: it had passed.
struct StopError
{
    // Whole symbols, 0 for a stop on target (ビタ).
    int symbols = 0;
    // From the middle of the one-tick window in which the press would
    // have put the symbol on target.
    double milliseconds = 0;
    // The top-row index the reel stopped at.
    int stoppedIndex = 1;
};

// The error of a press at pressTime on a reel that ran as the timeline
// says, aiming at symbol in row. Of the symbol's places on the strip the
// nearest counts; of two as near, the one whose window is nearer in time,
// and the early one when that is the same too.
StopError stopError(const ReelTimeline &timeline, qint64 pressTime, Reel reel, Symbol symbol, Row row);

} // namespace sorvex
