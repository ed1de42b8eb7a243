// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

#include <deque>

namespace sorvex {

// Where one reel's strip stood during a practice spin: the top-row index
// it started from, when, and the time of each tick since, every tick
// lowering the index by one (1 wraps to 21). Times are milliseconds on the
// practice's clock.
//
// Only the latest ticks are kept; before them, and after the last one, the
// ticks are taken to have come at the reel's interval.
class ReelTimeline
{
public:
    static constexpr int keptTicks = 2048;

    ReelTimeline() = default;
    ReelTimeline(int startIndex, qint64 startTime, int tickInterval);

    void addTick(qint64 time);

    int startIndex() const { return m_startIndex; }
    int tickInterval() const { return m_tickInterval; }
    // Ticks up to and including `time`: a tick at that very moment had
    // moved the reel.
    int ticksBy(qint64 time) const;
    int indexAt(qint64 time) const;
    // When the reel came to stand where `tick` ticks put it: the start for
    // 0, and before it, as if the reel had been spinning.
    qint64 tickTime(int tick) const;

private:
    int m_startIndex = 1;
    qint64 m_startTime = 0;
    int m_tickInterval = 1;
    std::deque<qint64> m_ticks;
    // Ticks no longer kept, all before m_ticks.
    int m_dropped = 0;
};

} // namespace sorvex
