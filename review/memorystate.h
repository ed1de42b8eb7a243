// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace sorvex {

// What FSRS knows of one card's memory. Stability is the number of days
// after which the chance to recall it has fallen to 90 %; difficulty runs
// from 1 (easy) to 10 (hard) and sets how fast stability grows.
struct MemoryState
{
    double stability = 0.0;
    double difficulty = 0.0;
};

} // namespace sorvex
