// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "errorhistogramchart.h"

#include "practice/rules/errorhistogram.h"
#include "practice/rules/practicefigures.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QFontMetrics>
#include <QStackedBarSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace sorvex {

namespace {

// The middle of a bin, or the edge of an open one, in whole milliseconds
// while the bins are wide enough to stay apart that way.
QString binLabel(const ErrorBin &bin, int decimals)
{
    if (std::isinf(bin.fromMs))
        return ErrorHistogramChart::tr("〜%1").arg(bin.toMs, 0, 'f', decimals);
    if (std::isinf(bin.toMs))
        return ErrorHistogramChart::tr("%1〜").arg(bin.fromMs, 0, 'f', decimals);
    return QString::number((bin.fromMs + bin.toMs) / 2, 'f', decimals);
}

} // namespace

ErrorHistogramChart::ErrorHistogramChart(QWidget *parent)
    // A chart from the start: one given later leaves the view's own to leak.
    : QChartView(new QChart, parent)
    , m_exact(new QBarSet(tr("ビタ")))
    , m_missed(new QBarSet(tr("ずれ")))
    , m_bins(new QBarCategoryAxis)
    , m_counts(new QValueAxis)
{
    QChart *chart = this->chart();
    chart->setTitle(tr("直近 %1 回の誤差（ms、目押しの窓の中央から）").arg(PracticeFigures::recentCount));
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->setAlignment(Qt::AlignBottom);
    auto *series = new QStackedBarSeries;
    m_exact->setColor(QColor(0x2e, 0x9d, 0x4f));
    m_missed->setColor(QColor(0x9a, 0x9a, 0x9a));
    series->append(m_exact);
    series->append(m_missed);
    series->setBarWidth(0.9);
    chart->addSeries(series);
    chart->addAxis(m_bins, Qt::AlignBottom);
    chart->addAxis(m_counts, Qt::AlignLeft);
    series->attachAxis(m_bins);
    series->attachAxis(m_counts);
    m_counts->setLabelFormat(QStringLiteral("%d"));
    // Qt Charts cuts an upright label short by the room it measured while the
    // labels were level, which leaves only "…" under every bin; the angle is
    // chosen so that whole labels never overlap.
    m_bins->setTruncateLabels(false);
    connect(chart, &QChart::plotAreaChanged, this, &ErrorHistogramChart::turnLabelsToFit);
    setRenderHint(QPainter::Antialiasing);
    setAccessibleName(chart->title());
    showErrors({}, 1);
}

void ErrorHistogramChart::turnLabelsToFit(const QRectF &plotArea)
{
    // Level where each bin has room for its label, else upright, so that a
    // narrow window shows every bin's label whole instead of cut short. The
    // width of the plot stays as it was, so that this settles at once.
    const QStringList labels = m_bins->categories();
    if (labels.isEmpty())
        return;
    const QFontMetrics metrics(m_bins->labelsFont());
    int widest = 0;
    for (const QString &label : labels)
        widest = std::max(widest, metrics.horizontalAdvance(label));
    const bool level = widest + 2 * metrics.averageCharWidth() <= plotArea.width() / labels.size();
    m_bins->setLabelsAngle(level ? 0 : -90);
}

void ErrorHistogramChart::showErrors(const QList<RecentError> &errors, int tickInterval)
{
    const QList<ErrorBin> bins = errorHistogram(errors, tickInterval);
    QStringList labels;
    QList<qreal> exact;
    QList<qreal> missed;
    int highest = 0;
    const int decimals = bins[1].toMs - bins[1].fromMs < 2 ? 1 : 0;
    for (const ErrorBin &bin : bins) {
        labels.append(binLabel(bin, decimals));
        exact.append(bin.exact);
        missed.append(bin.missed);
        highest = std::max(highest, bin.exact + bin.missed);
    }
    m_exact->remove(0, m_exact->count());
    m_missed->remove(0, m_missed->count());
    m_exact->append(exact);
    m_missed->append(missed);
    m_bins->setCategories(labels);
    turnLabelsToFit(chart()->plotArea());
    m_counts->setRange(0, std::max(highest, 4));
    m_counts->applyNiceNumbers();

    int early = 0;
    int late = 0;
    int onTarget = 0;
    for (const RecentError &error : errors)
        ++(error.exact ? onTarget : error.ms < 0 ? early : late);
    setAccessibleDescription(errors.isEmpty() ? tr("まだ記録がありません。")
                                              : tr("%1 回のうち、ビタ %2 回、早い %3 回、遅い %4 回。")
                                                        .arg(errors.size())
                                                        .arg(onTarget)
                                                        .arg(early)
                                                        .arg(late));
}

} // namespace sorvex
