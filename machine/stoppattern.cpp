// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stoppattern.h"

namespace sorvex {

std::string_view lineWinName(LineWin win)
{
    // Every enumerator has its case, so the final return is reached only by a value outside them.
    switch (win) {
    case LineWin::None:
        return "none";
    case LineWin::Sevens:
        return "sevens";
    case LineWin::Plums:
        return "plums";
    case LineWin::SubmersiblePlum:
        return "submersible-plum";
    case LineWin::Replays:
        return "replays";
    case LineWin::Torpedoes:
        return "torpedoes";
    }
    return "none";
}

int StopPattern::topRowIndex(Reel reel) const
{
    // t1, t2 and t3 are the left, middle and right reels; any value other than Left or Middle
    // reads t3.
    switch (reel) {
    case Reel::Left:
        return t1;
    case Reel::Middle:
        return t2;
    case Reel::Right:
        break;
    }
    return t3;
}

Symbol StopPattern::symbol(Reel reel, Row row) const
{
    // symbolAt wraps the top-row index plus the row's offset, so rows above and below the frame
    // also get a symbol.
    return symbolAt(reel, topRowIndex(reel), row);
}

std::array<Symbol, 3> StopPattern::line(const PayLine &payLine) const
{
    // The pay line's rows hold one row per reel, in left, middle and right order.
    return {symbol(Reel::Left, payLine.rows[0]), symbol(Reel::Middle, payLine.rows[1]),
            symbol(Reel::Right, payLine.rows[2])};
}

std::array<Symbol, 3> StopPattern::across(Row row) const
{
    return {symbol(Reel::Left, row), symbol(Reel::Middle, row), symbol(Reel::Right, row)};
}

LineWin lineWin(const std::array<Symbol, 3> &symbols)
{
    // Sevens need all three the same colour, so red, blue, red pays nothing; submersible stands in
    // only on the left reel, and only for plums and replays.
    const auto [left, middle, right] = symbols;
    if (isSeven(left) && left == middle && middle == right)
        return LineWin::Sevens;
    // For example, submersible, plum, plum gives SubmersiblePlum; plum, plum, plum gives Plums.
    if (middle == Symbol::Plum && right == Symbol::Plum) {
        if (left == Symbol::Plum)
            return LineWin::Plums;
        if (left == Symbol::Submersible)
            return LineWin::SubmersiblePlum;
    }
    if (middle == Symbol::Replay && right == Symbol::Replay && (left == Symbol::Replay || left == Symbol::Submersible))
        return LineWin::Replays;
    if (left == Symbol::Torpedo && middle == Symbol::Torpedo && right == Symbol::Torpedo)
        return LineWin::Torpedoes;
    return LineWin::None;
}

std::vector<PayLineWin> lineWins(const StopPattern &pattern)
{
    std::vector<PayLineWin> wins;
    // Each pay line is judged on its own and yields at most one win, and lines that pay nothing
    // are left out.
    for (const PayLine &payLine : payLines) {
        if (const LineWin win = lineWin(pattern.line(payLine)); win != LineWin::None)
            wins.push_back({&payLine, win});
    }
    return wins;
}

bool leftCherryWins(const StopPattern &pattern)
{
    // Only the left reel's top and bottom rows count, whatever the pay lines are; its middle row
    // does not.
    return pattern.symbol(Reel::Left, Row::Top) == Symbol::Cherry
            || pattern.symbol(Reel::Left, Row::Bottom) == Symbol::Cherry;
}

} // namespace sorvex
