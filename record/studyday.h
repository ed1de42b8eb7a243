// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDate>

class QDateTime;

namespace sorvex {

// The study day a moment belongs to: the local date, with a day starting at
// 04:00, so that a late-night session counts for the day it began.
QDate studyDay(const QDateTime &time);

} // namespace sorvex
