// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "machine/strips.h"

#include <QString>

namespace sorvex {

struct PracticePress;
struct PracticeSpeed;
struct PracticeTarget;

// What the practice says, in the player's words.

// 「左」「中」「右」 for reels 1..3.
QString reelName(int reel);
// 「上段」「中段」「下段」.
QString rowName(Row row);
// 「赤７を左リールの中段に」.
QString targetText(const PracticeTarget &target);
// 「35 ms・等倍」, 「35 ms・スロー ×2」.
QString speedText(const PracticeSpeed &speed);
// 「ビタ」, 「1コマ早い」, 「2コマ遅い」.
QString stopErrorText(int symbols);
// Milliseconds with their sign: 「+3.5 ms」, 「−38.0 ms」.
QString millisecondsText(double ms);
// 「左リール: 1コマ早い（−38.0 ms）」.
QString resultText(const PracticePress &press);
// What else the result rests on: the speed, where the moment of the press
// came from, and any ticks taken back.
QString resultDetails(const PracticePress &press);

} // namespace sorvex
