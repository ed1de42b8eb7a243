// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDate>
#include <QList>
#include <QRgb>
#include <QString>
#include <QStringList>

#include <optional>

namespace sorvex {

// One line or set of bars of a chart: a value per category, or none.
struct ChartSeries
{
    QString name;
    QRgb colour = 0;
    QList<std::optional<double>> values;
};

// What one progress chart shows, worked out without a display: the series
// to draw and the same figures as a table, for a screen reader and for
// whoever prefers numbers.
struct ChartContent
{
    enum class Shape {
        // One point per day, on a time axis.
        DayLines,
        Bars,
        StackedBars,
    };

    Shape shape = Shape::Bars;
    QString title;
    // The value axis's labels, printf style in ASCII ("%d%%"): Qt Charts
    // reads it as Latin-1.
    QString valueFormat = QStringLiteral("%d");
    // The bars' axis labels, short; for DayLines the days instead.
    QStringList categories;
    QList<QDate> days;
    // A value axis that starts at 0 and reaches at least this far.
    double valueCeiling = 1;
    QList<ChartSeries> series;

    QStringList tableHeaders;
    QList<QStringList> tableRows;
    // Said to a screen reader of the chart, in a sentence or two.
    QString summary;
    // Nothing to draw: say this instead of empty axes.
    QString emptyNote;
};

} // namespace sorvex
