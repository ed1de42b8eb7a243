// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "review/clock.h"

#include <QDateTime>

// A clock the test sets by hand, so that months pass in milliseconds.
struct ManualClock
{
    QDateTime now;

    sorvex::Clock clock()
    {
        return [this] { return now; };
    }
    // Local time, as a player reads it.
    void set(int year, int month, int day, int hour, int minute = 0)
    {
        now = QDateTime(QDate(year, month, day), QTime(hour, minute));
    }
};
