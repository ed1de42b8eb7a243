// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace sorvex {

// Where today's plan stands.
struct TodayCounts
{
    // Cards to review today: due, or answered wrong today and coming back.
    int due = 0;
    // New cards still to be introduced today.
    int fresh = 0;
    // Answers given today, every return of a wrong card included.
    int done = 0;
};

} // namespace sorvex
