// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QChartView>

class QBarCategoryAxis;
class QBarSet;
class QValueAxis;

namespace sorvex {

struct RecentError;

// The histogram of the latest errors in milliseconds, the presses on
// target and the misses stacked in each bin. Its description says in
// words what the bars show, for a screen reader.
class ErrorHistogramChart : public QChartView
{
    Q_OBJECT

public:
    explicit ErrorHistogramChart(QWidget *parent = nullptr);

    void showErrors(const QList<RecentError> &errors, int tickInterval);

private:
    void turnLabelsToFit(const QRectF &plotArea);

    QBarSet *m_exact;
    QBarSet *m_missed;
    QBarCategoryAxis *m_bins;
    QValueAxis *m_counts;
};

} // namespace sorvex
