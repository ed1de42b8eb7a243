// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presstime.h"

namespace sorvex {

PressTime pressTimeOf(quint64 eventTimestamp, qint64 handlingTime)
{
    constexpr quint64 serverTimeMask = 0xffff'ffffu;
    // Modulo 2^32 on both sides, so that the server's wrap-around after
    // 49.7 days is no jump.
    const qint64 age = qint64((quint64(handlingTime) - eventTimestamp) & serverTimeMask);
    if (eventTimestamp == 0 || age > maxEventAgeMs)
        return {handlingTime, PressTimeSource::Handling};
    return {handlingTime - age, PressTimeSource::Event};
}

} // namespace sorvex
