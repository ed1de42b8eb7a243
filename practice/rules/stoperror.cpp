// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stoperror.h"

#include "reeltimeline.h"

#include <cmath>
#include <optional>
#include <tuple>

namespace sorvex {

namespace {

double errorMilliseconds(const ReelTimeline &timeline, qint64 pressTime, int windowTick)
{
    // The window of windowTick ticks runs from tickTime(windowTick) to tickTime(windowTick + 1).
    // With ticks at 100 and 140 the middle is 120, so a press at 130 is +10 ms.
    const double middle = (double(timeline.tickTime(windowTick)) + double(timeline.tickTime(windowTick + 1))) / 2;
    return double(pressTime) - middle;
}

} // namespace

StopError stopError(const ReelTimeline &timeline, qint64 pressTime, Reel reel, Symbol symbol, Row row)
{
    const int ticks = timeline.ticksBy(pressTime);
    const int stopped = wrapTopRowIndex(timeline.startIndex() - ticks);
    std::optional<StopError> nearest;
    const auto nearness = [](const StopError &error) {
        // Compared first by fewer symbols, then by fewer ms, then by the signed count, so an early
        // candidate wins an exact tie.
        return std::tuple(std::abs(error.symbols), std::abs(error.milliseconds), error.symbols);
    };
    const auto consider = [&](int symbols) {
        // An error of s symbols means the target needed ticks − s ticks, and that tick's window
        // gives the ms.
        const StopError candidate {symbols, errorMilliseconds(timeline, pressTime, ticks - symbols), stopped};
        if (!nearest || nearness(candidate) < nearness(*nearest))
            nearest = candidate;
    };
    const Strip &symbols = strip(reel);
    for (int place = 1; place <= stopCount; ++place) {
        if (symbols[place - 1] != symbol)
            continue;
        // The index at which the symbol stands in the row.
        const int onTarget = wrapTopRowIndex(place - int(row));
        // Each tick lowers the index by one: that many more were needed.
        const int ticksShort = (stopped - onTarget + stopCount) % stopCount;
        // Already in the row: an exact stop, with no early or late alternative.
        if (ticksShort == 0) {
            consider(0);
            continue;
        }
        // Both ways round: stopped at 5 with the target at 3 is 2 short, so the press was 2 early
        // or stopCount − 2 late.
        consider(-ticksShort);
        consider(stopCount - ticksShort);
    }
    // If the symbol is nowhere on the strip, the result is 0 symbols and 0 ms.
    return nearest.value_or(StopError {0, 0, stopped});
}

} // namespace sorvex
