// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "practicetarget.h"

namespace sorvex {

QList<int> PracticeTarget::timedReels() const
{
    if (reels == PracticeReels::AllInOrder)
        return {1, 2, 3};
    return {int(reels) + 1};
}

} // namespace sorvex
