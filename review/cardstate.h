// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "memorystate.h"

#include <QDate>
#include <QDateTime>

namespace sorvex {

enum class CardPhase : quint8 {
    New,        // never answered
    Learning,   // answered wrong every time so far
    Review,     // last answered right
    Relearning, // answered wrong after it had been right
};

// Where one card stands. A card nobody has answered has no stored state;
// it is New with nothing else set.
struct CardState
{
    int cardId = 0;
    CardPhase phase = CardPhase::New;
    MemoryState memory;
    // The study day it should be asked again.
    QDate due;
    // In UTC; invalid while New.
    QDateTime lastAnswer;
    // The record's id of the last answer, so that a plan can count the
    // answers given since.
    qint64 lastReviewId = 0;
    int answers = 0;
    // Wrong answers after it had been right.
    int lapses = 0;
};

} // namespace sorvex
