// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "errorhistogram.h"

#include "practicefigures.h"

#include <algorithm>
#include <cmath>

namespace sorvex {

namespace {

// Four bins to a tick, so each bin is a quarter of the tick interval wide.
constexpr int binsPerTick = 4;
// Twelve inner bins span three ticks, centred on zero error: one and a half ticks each side.
constexpr int innerBins = 3 * binsPerTick;

} // namespace

QList<ErrorBin> errorHistogram(const QList<RecentError> &errors, int tickInterval)
{
    // An interval below 1 is taken as 1, so the width is never zero. With 40 ms the width is 10
    // and lowest is −60, so the inner bins run from [−60, −50) to [50, 60).
    const double width = double(std::max(tickInterval, 1)) / binsPerTick;
    const double lowest = -width * innerBins / 2;
    QList<ErrorBin> bins(innerBins + 2);
    for (int i = 0; i < innerBins; ++i) {
        bins[i + 1].fromMs = lowest + i * width;
        bins[i + 1].toMs = lowest + (i + 1) * width;
    }
    bins.first().toMs = lowest;
    bins.last().fromMs = -lowest;
    for (const RecentError &error : errors) {
        // Shifted by one past the open low bin, then clamped. With the numbers above, −75 ms gives
        // −2 and lands in bin 0, and 60 ms gives 12 and lands in the open high bin 13.
        const int inner = int(std::floor((error.ms - lowest) / width));
        ErrorBin &bin = bins[std::clamp(inner + 1, 0, innerBins + 1)];
        ++(error.exact ? bin.exact : bin.missed);
    }
    return bins;
}

} // namespace sorvex
