// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "intervalrules.h"

#include "platform/core/integerconversion.h"
#include "platform/core/runtimeerror.h"

namespace sorvex {

namespace {

// Gives a value only for text that converts to a number of 0 or more. A negative result and a
// RuntimeError from the conversion both end in std::nullopt, so callers only need to test for an
// empty optional.
std::optional<qint16> wholeNumber(const QString &text)
{
    try {
        const qint16 value = textToInt16(text);
        if (value < 0)
            return std::nullopt;
        return value;
    } catch (const RuntimeError &) {
        return std::nullopt;
    }
}

} // namespace

std::optional<IntervalReading> readReelInterval(const QString &text)
{
    // Built before any test, so the empty case and the zero case write back the same value and the
    // same text, "100".
    const IntervalReading standard {standardReelInterval, QString::number(standardReelInterval)};
    if (text.isEmpty())
        return standard;
    const std::optional<qint16> value = wholeNumber(text);
    if (!value)
        return std::nullopt;
    // This test comes after conversion, so any text that converts to 0, not only "0", gets the
    // standard interval written back.
    if (*value == 0)
        return standard;
    return IntervalReading {*value, text};
}

std::optional<IntervalReading> readSequencerInterval(const QString &text)
{
    // Both tests look at the raw text before any conversion. Only exactly "0" gives 950; text such
    // as "00" converts to 0 and is used as typed below.
    if (text == QLatin1String("0"))
        return IntervalReading {sequencerIntervalForZero, QString::number(sequencerIntervalForZero)};
    if (text.isEmpty())
        return IntervalReading {sequencerIntervalForEmpty, QString::number(sequencerIntervalForEmpty)};
    const std::optional<qint16> value = wholeNumber(text);
    if (!value)
        return std::nullopt;
    return IntervalReading {*value, text};
}

} // namespace sorvex
