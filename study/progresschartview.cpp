// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progresschartview.h"

#include "chartcontent.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QStackedBarSeries>
#include <QValueAxis>

#include <memory>

namespace sorvex {

namespace {

QValueAxis *valueAxis(const ChartContent &content)
{
    // The range runs from zero to the content's ceiling. applyNiceNumbers may widen the top to a
    // round figure, and the printf-style format, such as %d%%, shapes each label.
    auto *axis = new QValueAxis;
    axis->setRange(0, content.valueCeiling);
    axis->applyNiceNumbers();
    axis->setLabelFormat(content.valueFormat);
    return axis;
}

// Noon, so that a point sits in the middle of its day.
qreal dayPoint(const QDate &day)
{
    // The axis works in milliseconds since the epoch, so each point is placed at that day's noon
    // in local time.
    return qreal(QDateTime(day, QTime(12, 0)).toMSecsSinceEpoch());
}

} // namespace

ProgressChartView::ProgressChartView(QWidget *parent)
    // A chart from the start: one given later leaves the view's own to leak.
    : QChartView(new QChart, parent)
{
    setObjectName(QStringLiteral("progressChartView"));
    setRenderHint(QPainter::Antialiasing);
    // The chart takes no keyboard focus.
    setFocusPolicy(Qt::NoFocus);
}

ProgressChartView::~ProgressChartView() = default;

void ProgressChartView::showContent(const ChartContent &content)
{
    // A new chart is built for every content. Its axes and series are created fresh and owned by
    // that chart.
    auto chart = std::make_unique<QChart>();
    chart->setTitle(content.title);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->setAlignment(Qt::AlignBottom);
    if (content.shape == ChartContent::Shape::DayLines)
        addDayLines(*chart, content);
    else
        addBars(*chart, content);
    // The view lets go of its chart without deleting it.
    const std::unique_ptr<QChart> old(this->chart());
    // The old chart is deleted only when this function returns, after the view already shows the
    // new one.
    setChart(chart.release());
    // Screen readers get the title as the name and the summary sentence as the description.
    setAccessibleName(content.title);
    setAccessibleDescription(content.summary);
}

void ProgressChartView::addDayLines(QChart &chart, const ChartContent &content)
{
    auto *days = new QDateTimeAxis;
    days->setFormat(QStringLiteral("M/d"));
    // With no days, the axis keeps its own default range.
    if (!content.days.isEmpty())
        days->setRange(QDateTime(content.days.first(), QTime(0, 0)), QDateTime(content.days.last(), QTime(23, 59)));
    // The tick count is clamped to 2–8. One day still gets 2 ticks; 30 days get 8.
    days->setTickCount(std::min<int>(8, std::max<int>(2, int(content.days.size()))));
    QValueAxis *values = valueAxis(content);
    chart.addAxis(days, Qt::AlignBottom);
    chart.addAxis(values, Qt::AlignLeft);
    for (const ChartSeries &data : content.series) {
        auto *series = new QLineSeries;
        series->setName(data.name);
        series->setColor(QColor(data.colour));
        bool gaps = false;
        // The loop stops at whichever is shorter, values or days, so a mismatched series cannot
        // read past the day list.
        for (qsizetype i = 0; i < data.values.size() && i < content.days.size(); ++i) {
            // A missing value adds no point, and the line runs straight from the previous day to
            // the next.
            if (data.values[i])
                series->append(dayPoint(content.days[i]), *data.values[i]);
            else
                gaps = true;
        }
        // A line over the gaps alone would hide which days hold a figure.
        series->setPointsVisible(gaps || content.days.size() <= 31);
        // The series must be in the chart before it can attach to the chart's axes.
        chart.addSeries(series);
        series->attachAxis(days);
        series->attachAxis(values);
    }
}

void ProgressChartView::addBars(QChart &chart, const ChartContent &content)
{
    // StackedBars piles each series onto the same category; any other shape places the bars side
    // by side.
    QAbstractBarSeries *series = nullptr;
    if (content.shape == ChartContent::Shape::StackedBars)
        series = new QStackedBarSeries;
    else
        series = new QBarSeries;
    for (const ChartSeries &data : content.series) {
        auto *set = new QBarSet(data.name);
        set->setColor(QColor(data.colour));
        set->setBorderColor(QColor(data.colour).darker(130));
        for (const std::optional<double> &value : data.values)
            set->append(value.value_or(0));
        series->append(set);
    }
    // Bars fill 80 % of their category's width.
    series->setBarWidth(0.8);
    auto *categories = new QBarCategoryAxis;
    categories->setCategories(content.categories);
    QValueAxis *values = valueAxis(content);
    // The series and axes are added to the chart before the series attaches to those axes.
    chart.addSeries(series);
    chart.addAxis(categories, Qt::AlignBottom);
    chart.addAxis(values, Qt::AlignLeft);
    series->attachAxis(categories);
    series->attachAxis(values);
}

} // namespace sorvex
