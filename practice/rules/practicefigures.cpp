// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "practicefigures.h"

#include "practicepress.h"

#include "review/studyday.h"

#include <cmath>

namespace sorvex {

void StopFigures::add(const PracticePress &press)
{
    ++presses;
    // A miss resets the streak, so it counts only the exact stops since the latest miss.
    if (press.isExact()) {
        ++exact;
        ++streak;
    } else {
        streak = 0;
    }
    // Absolute values, so early and late errors add up instead of cancelling in the means.
    absSymbols += std::abs(press.errorSymbols);
    absMs += std::abs(press.errorMs);
}

double StopFigures::exactShare() const
{
    // With no presses this gives 0 rather than dividing by zero; the two means below do the same.
    return presses ? double(exact) / presses : 0;
}

double StopFigures::meanAbsSymbols() const
{
    return presses ? absSymbols / presses : 0;
}

double StopFigures::meanAbsMs() const
{
    return presses ? absMs / presses : 0;
}

void PracticeFigures::add(const PracticePress &press)
{
    const PracticeSpeed speed {press.interval, press.slowFactor};
    // operator[] creates empty figures the first time a speed is seen.
    SpeedFigures &figures = m_speeds[speed];
    // Slot 0 takes every press. A reel outside 1..3 is counted only there.
    figures.reels[0].add(press);
    if (press.reel >= 1 && press.reel <= 3)
        figures.reels[std::size_t(press.reel)].add(press);
    figures.recent.push_back({press.errorMs, press.isExact()});
    // Only the latest recentCount errors are kept, and the oldest one goes first.
    if (figures.recent.size() > std::size_t(recentCount))
        figures.recent.pop_front();
    // Keyed by study day and then speed, so the map's order is the order days() promises.
    m_days[{studyDayOf(press.time), speed}].add(press);
    // When the store is replayed oldest first, this ends at the speed of the last press kept.
    m_latestSpeed = speed;
}

StopFigures PracticeFigures::figures(const PracticeSpeed &speed, int reel) const
{
    const auto found = m_speeds.find(speed);
    // An unknown speed or a reel outside 0..3 yields all-zero figures.
    if (found == m_speeds.end() || reel < 0 || reel > 3)
        return {};
    return found->second.reels[std::size_t(reel)];
}

QList<RecentError> PracticeFigures::recentErrors(const PracticeSpeed &speed) const
{
    const auto found = m_speeds.find(speed);
    if (found == m_speeds.end())
        return {};
    return QList<RecentError>(found->second.recent.begin(), found->second.recent.end());
}

QList<DayFigures> PracticeFigures::days() const
{
    QList<DayFigures> days;
    days.reserve(qsizetype(m_days.size()));
    for (const auto &[key, figures] : m_days)
        days.append({key.first, key.second, figures});
    return days;
}

} // namespace sorvex
