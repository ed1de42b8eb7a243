// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "stoppattern.h"
#include "strips.h"

#include "judge/messagecode.h"

namespace sorvex {

// Every stop pattern has one place in the study views and the record:
// t1 major, then t2, then t3, all counted from 1.
inline constexpr int patternCount = stopCount * stopCount * stopCount;

constexpr int patternIndex(const StopPattern &pattern)
{
    return ((pattern.t1 - 1) * stopCount + (pattern.t2 - 1)) * stopCount + (pattern.t3 - 1);
}

constexpr StopPattern patternAt(int index)
{
    return {index / (stopCount * stopCount) + 1, index / stopCount % stopCount + 1, index % stopCount + 1};
}

constexpr bool isValidPattern(const StopPattern &pattern)
{
    for (int t : {pattern.t1, pattern.t2, pattern.t3}) {
        if (t < 1 || t > stopCount)
            return false;
    }
    return true;
}

// The message code of every pattern, by pattern index, from a table made
// once: what the study views sort and filter on.
MessageCode patternCode(int patternIndex);

} // namespace sorvex
