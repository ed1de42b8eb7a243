// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "patternindex.h"

#include "judge/subtables.h"

#include <vector>

namespace sorvex {

MessageCode patternCode(int patternIndex)
{
    // Built on the first call, for every index 0 .. patternCount - 1 in patternIndex order; later
    // calls only index into it.
    static const std::vector<MessageCode> codes = [] {
        std::vector<MessageCode> all(patternCount);
        for (int index = 0; index < patternCount; ++index) {
            const StopPattern pattern = patternAt(index);
            all[index] = cellCode(pattern.t1, pattern.t2, pattern.t3);
        }
        return all;
    }();
    // The caller must pass an index within 0 .. patternCount - 1.
    return codes[patternIndex];
}

} // namespace sorvex
