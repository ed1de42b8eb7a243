// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reviewlevel.h"

#include "judge/messagecode.h"
#include "judge/subtables.h"
#include "machine/stoppattern.h"

#include <string_view>

namespace sorvex {

int answerOf(MessageCode code, ReviewLevel level)
{
    // At ReachMe the answer is whether the code is a win: 1 for a win, else 0.
    if (level == ReviewLevel::ReachMe)
        return isWin(code) ? 1 : 0;
    // At Family the answer is the letter's place in "WPUN", so a code with letter U gives 2.
    return static_cast<int>(std::string_view("WPUN").find(codeLetter(code)));
}

int answerOf(const StopPattern &pattern, ReviewLevel level)
{
    return answerOf(cellCode(pattern.t1, pattern.t2, pattern.t3), level);
}

} // namespace sorvex
