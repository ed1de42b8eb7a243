// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "machine/strips.h"
#include "machine/symbol.h"

#include <QList>

namespace sorvex {

// Which reels a practice spin times: one of them (the program stops the
// other two right after it), or all three, left, middle, right.
enum class PracticeReels : quint8 {
    Left,
    Middle,
    Right,
    AllInOrder,
};

// What the player aims at: a symbol of the strips in one row of the reel
// window, on the reels chosen.
struct PracticeTarget
{
    Symbol symbol = Symbol::RedSeven;
    PracticeReels reels = PracticeReels::Left;
    // Top, Middle or Bottom.
    Row row = Row::Middle;

    // The reels 1..3 whose stops are timed, in the order they are pressed.
    QList<int> timedReels() const;
    bool operator==(const PracticeTarget &) const = default;
};

} // namespace sorvex
