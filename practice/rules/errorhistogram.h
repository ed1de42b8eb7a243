// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>

#include <limits>

namespace sorvex {

struct RecentError;

// A bin of the histogram of errors in milliseconds: [fromMs, toMs).
struct ErrorBin
{
    double fromMs = -std::numeric_limits<double>::infinity();
    double toMs = std::numeric_limits<double>::infinity();
    int exact = 0;
    int missed = 0;
};

// Errors counted in bins a quarter of a tick wide, from one and a half
// ticks early to one and a half late, with everything beyond in an open
// bin at each end: the four bins in the middle span the window of an exact
// stop, so where in it the presses land shows at a glance.
QList<ErrorBin> errorHistogram(const QList<RecentError> &errors, int tickInterval);

} // namespace sorvex
