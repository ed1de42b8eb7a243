// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "studyday.h"

#include <QDateTime>

namespace sorvex {

QDate studyDayOf(const QDateTime &time)
{
    // By the wall clock rather than by subtracting four hours, so that a
    // night with a clock change still ends at 04:00.
    const QDateTime local = time.toLocalTime();
    const QDate date = local.date();
    return local.time().hour() < studyDayStartHour ? date.addDays(-1) : date;
}

QDateTime studyDayStart(QDate day)
{
    return QDateTime(day, QTime(studyDayStartHour, 0));
}

} // namespace sorvex
