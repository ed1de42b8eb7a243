// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reeltimeline.h"

#include "machine/strips.h"

#include <algorithm>

namespace sorvex {

ReelTimeline::ReelTimeline(int startIndex, qint64 startTime, int tickInterval)
    : m_startIndex(startIndex)
    , m_startTime(startTime)
    , m_tickInterval(std::max(tickInterval, 1))
{}

void ReelTimeline::addTick(qint64 time)
{
    m_ticks.push_back(time);
    // At most keptTicks are held, and m_dropped keeps tick numbers counting from the start.
    if (m_ticks.size() > std::size_t(keptTicks)) {
        m_ticks.pop_front();
        ++m_dropped;
    }
}

int ReelTimeline::ticksBy(qint64 time) const
{
    // Before the start, no tick has moved the reel.
    if (time < m_startTime)
        return 0;
    // upper_bound counts the kept ticks at or before the time, so a tick at that exact moment
    // counts; the ticks must be in ascending order.
    return m_dropped + int(std::upper_bound(m_ticks.begin(), m_ticks.end(), time) - m_ticks.begin());
}

int ReelTimeline::indexAt(qint64 time) const
{
    return wrapTopRowIndex(m_startIndex - ticksBy(time));
}

qint64 ReelTimeline::tickTime(int tick) const
{
    // Ticks at or before the start are extrapolated back at the interval: tick −2 at 40 ms is 80
    // ms before the start.
    if (tick <= 0)
        return m_startTime + qint64(tick) * m_tickInterval;
    const int total = m_dropped + int(m_ticks.size());
    if (m_ticks.empty())
        return m_startTime + qint64(tick) * m_tickInterval;
    // Past the last tick recorded, extrapolate forward from it.
    if (tick > total)
        return m_ticks.back() + qint64(tick - total) * m_tickInterval;
    // Among the dropped ticks, extrapolate back from the oldest tick kept.
    if (tick <= m_dropped)
        return m_ticks.front() - qint64(m_dropped + 1 - tick) * m_tickInterval;
    // Tick n, counted from 1, sits at position n − m_dropped − 1 of the kept ticks.
    return m_ticks[std::size_t(tick - m_dropped - 1)];
}

} // namespace sorvex
