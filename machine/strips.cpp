// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "strips.h"

namespace sorvex {

namespace {
using enum Symbol;

// A Strip holds exactly 21 symbols, so more fails to compile; fewer would leave the last stops as
// RedSeven, the zero value.
constexpr Strip leftStrip = {
        RedSeven, Cherry,  Torpedo, Plum,        Replay,  BlueSeven, Cherry, Torpedo, Plum, Replay, Torpedo,
        RedSeven, Torpedo, Plum,    Submersible, Torpedo, Plum,      Replay, Torpedo, Plum, Replay,
};

constexpr Strip middleStrip = {
        RedSeven, Cherry, Replay, Plum, BlueSeven, Replay, Plum,      Submersible, Submersible, Replay,  Cherry,
        Plum,     Cherry, Replay, Plum, Torpedo,   Cherry, BlueSeven, Replay,      Plum,        Torpedo,
};

constexpr Strip rightStrip = {
        RedSeven,    Plum,        Replay,   Cherry, Torpedo, Plum,   Replay,  BlueSeven, Cherry, Plum,   Replay,
        Submersible, Submersible, RedSeven, Plum,   Replay,  Cherry, Torpedo, Plum,      Replay, Cherry,
};
} // namespace

const Strip &strip(Reel reel)
{
    // Any value other than Left or Middle reads the right strip.
    switch (reel) {
    case Reel::Left:
        return leftStrip;
    case Reel::Middle:
        return middleStrip;
    case Reel::Right:
        break;
    }
    return rightStrip;
}

Symbol symbolAt(Reel reel, int topRowIndex, Row row)
{
    // For example, the left reel at index 21 in the bottom row gives 23, which wraps to 2, so
    // element 1 is Cherry; at index 1 the row above the frame gives 0, which wraps to 21, so
    // element 20 is Replay.
    return strip(reel)[wrapTopRowIndex(topRowIndex + static_cast<int>(row)) - 1];
}

} // namespace sorvex
