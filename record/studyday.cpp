// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "studyday.h"

#include <QDateTime>

namespace sorvex {

QDate studyDay(const QDateTime &time)
{
    // By the wall clock, not by elapsed seconds: on the night the clocks
    // change the day still ends at 04:00 on the clock.
    const QDateTime local = time.toLocalTime();
    return local.time() < QTime(4, 0) ? local.date().addDays(-1) : local.date();
}

} // namespace sorvex
