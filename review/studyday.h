// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDate>

class QDateTime;

namespace sorvex {

// A study day runs from 04:00 local time to 04:00 the next morning, so a
// session past midnight still counts for the day it began. The day is
// named by the date it began on.
inline constexpr int studyDayStartHour = 4;

QDate studyDayOf(const QDateTime &time);
// 04:00 local time on day (where a clock change skips that hour, Qt moves
// the time past the gap).
QDateTime studyDayStart(QDate day);

} // namespace sorvex
