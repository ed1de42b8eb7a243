// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "chartcontent.h"

#include "record/progressfigures.h"

#include <QCoreApplication>

#include <optional>

namespace sorvex {

// The progress charts, in the order the page offers them.
enum class ProgressChart {
    Answers,
    Accuracy,
    Families,
    Seen,
    CardStates,
    Due,
};
inline constexpr int progressChartCount = 6;

// Everything the charts show, read at one moment.
struct ProgressSnapshot
{
    std::vector<DayFigures> days;
    std::array<FamilyFigures, 4> families;
    // Nothing while the record keeps no 復習.
    std::optional<ReviewFigures> reviews;
};

// Turns the record's figures into what each chart draws and its table
// says, with every text the player sees.
class ProgressChartContents
{
    Q_DECLARE_TR_FUNCTIONS(sorvex::ProgressChartContents)

public:
    static QString name(ProgressChart chart);
    static ChartContent content(ProgressChart chart, const ProgressSnapshot &snapshot);

private:
    static ChartContent answers(const std::vector<DayFigures> &days);
    static ChartContent accuracy(const std::vector<DayFigures> &days);
    static ChartContent families(const std::array<FamilyFigures, 4> &families);
    static ChartContent seen(const std::vector<DayFigures> &days);
    static ChartContent cardStates(const ReviewFigures &reviews);
    static ChartContent due(const ReviewFigures &reviews);
    static ChartContent noReviews(ProgressChart chart);
};

} // namespace sorvex
