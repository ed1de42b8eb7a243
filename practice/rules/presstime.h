// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

namespace sorvex {

// Where the moment of a press came from.
enum class PressTimeSource : quint8 {
    // The input event's own time stamp: when the key or button went down.
    Event,
    // When the program handled the press: the event carried no time on the
    // practice's clock.
    Handling,
};

struct PressTime
{
    // Milliseconds on the practice's clock.
    qint64 time = 0;
    PressTimeSource source = PressTimeSource::Handling;
};

// An event stamped more than this long before it is handled is taken to
// carry another clock's time.
inline constexpr qint64 maxEventAgeMs = 1000;

// The moment of a press from its input event's time stamp, where that is
// on the practice's clock: X11 stamps events with the server's time, on
// Linux CLOCK_MONOTONIC in milliseconds cut to 32 bits, the clock
// QElapsedTimer reads. A stamp of 0 (an event the program made), one in
// the future or one older than maxEventAgeMs is not that clock's; then the
// handling time stands in for it.
PressTime pressTimeOf(quint64 eventTimestamp, qint64 handlingTime);

} // namespace sorvex
