// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "judgedpattern.h"

#include "judge/messagecatalogue.h"
#include "judge/subtables.h"

#include <stdexcept>

namespace sorvex {

const QString &JudgedPattern::text() const
{
    return judgementText(code);
}

const QString &JudgedPattern::winMark() const
{
    return sorvex::winMark(code);
}

bool JudgedPattern::isWin() const
{
    return sorvex::isWin(code);
}

JudgedPattern judgePattern(const StopPattern &pattern)
{
    // Checked before the table is read, because SubTable::cell indexes its arrays with t2 - 1 and
    // t3 - 1 without any check.
    for (int index : {pattern.t1, pattern.t2, pattern.t3}) {
        if (index < 1 || index > stopCount)
            throw std::out_of_range("top-row index outside 1..21");
    }
    JudgedPattern judged;
    judged.pattern = pattern;
    // One lookup gives the code; text(), winMark() and isWin() all work it out from this field
    // alone.
    judged.code = cellCode(pattern.t1, pattern.t2, pattern.t3);
    for (Reel reel : allReels) {
        // Fills window[reel][row] reel by reel, each reel from the top row down.
        for (Row row : {Row::Top, Row::Middle, Row::Bottom})
            judged.window[static_cast<std::size_t>(reel)][static_cast<std::size_t>(row)] = pattern.symbol(reel, row);
    }
    judged.payingLines = lineWins(pattern);
    return judged;
}

} // namespace sorvex
