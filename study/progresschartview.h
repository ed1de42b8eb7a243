// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QChartView>

namespace sorvex {

struct ChartContent;

// Draws one progress chart; each content given replaces the chart whole.
// Its accessible name is the chart's title and its description says in
// words what the chart shows.
class ProgressChartView : public QChartView
{
    Q_OBJECT

public:
    explicit ProgressChartView(QWidget *parent = nullptr);
    ~ProgressChartView() override;

    void showContent(const ChartContent &content);

private:
    void addDayLines(QChart &chart, const ChartContent &content);
    void addBars(QChart &chart, const ChartContent &content);
};

} // namespace sorvex
