// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "practicespeed.h"

#include <QDate>
#include <QList>

#include <array>
#include <deque>
#include <map>
#include <optional>

namespace sorvex {

struct PracticePress;

// The running figures of a set of presses.
struct StopFigures
{
    int presses = 0;
    int exact = 0;
    // Exact stops in a row, up to the latest press.
    int streak = 0;
    double absSymbols = 0;
    double absMs = 0;

    void add(const PracticePress &press);
    // 0 while there is no press.
    double exactShare() const;
    double meanAbsSymbols() const;
    double meanAbsMs() const;
};

// One of the latest presses, for the histogram.
struct RecentError
{
    double ms = 0;
    bool exact = false;
};

// A study day's figures at one speed.
struct DayFigures
{
    QDate day;
    PracticeSpeed speed;
    StopFigures figures;
};

// The running figures of every press, per speed: per reel and over all
// reels, the latest errors and each study day's figures.
class PracticeFigures
{
public:
    static constexpr int recentCount = 100;

    void add(const PracticePress &press);

    // reel 1..3, or 0 for all reels together.
    StopFigures figures(const PracticeSpeed &speed, int reel) const;
    // The latest recentCount errors at the speed, oldest first.
    QList<RecentError> recentErrors(const PracticeSpeed &speed) const;
    // Oldest day first; on one day, by interval, then by slow factor.
    QList<DayFigures> days() const;
    // The speed of the latest press.
    std::optional<PracticeSpeed> latestSpeed() const { return m_latestSpeed; }

private:
    struct SpeedFigures
    {
        std::array<StopFigures, 4> reels;
        std::deque<RecentError> recent;
    };

    std::map<PracticeSpeed, SpeedFigures> m_speeds;
    std::map<std::pair<QDate, PracticeSpeed>, StopFigures> m_days;
    std::optional<PracticeSpeed> m_latestSpeed;
};

} // namespace sorvex
