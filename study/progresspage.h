// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "progresschartcontents.h"

#include "review/clock.h"

#include <QDate>
#include <QTimer>
#include <QWidget>

#include <functional>

class QComboBox;
class QLabel;
class QStackedWidget;
class QTableView;
class QToolButton;

namespace sorvex {

class ChartTableModel;
class ProgressChartView;
class ReviewStore;
class StudyRecord;

// 成績: the player's progress as charts, one at a time, each beside the
// same figures as a table, over the last 30, 90 or 365 study days. An
// empty record shows what to do first instead of empty axes. Nothing is
// read or drawn until the page is first shown; while it is hidden, changes
// to the record only mark it out of date.
class ProgressPage : public QWidget
{
    Q_OBJECT

public:
    // Changes within this long are taken in together: the auto mode
    // judges every second or so, and each reading redraws the chart.
    static constexpr int refreshDelayMs = 1000;
    static constexpr int rangeChoices[] = {30, 90, 365};

    // The path to save a picture to, or empty when the player cancels.
    using ImageNameDialog = std::function<QString(QWidget *parent, const QString &caption, const QString &suggested)>;

    explicit ProgressPage(StudyRecord &record, QWidget *parent = nullptr);
    ~ProgressPage() override;

    // Without a store, 復習's charts say there is nothing yet.
    void setReviewStore(const ReviewStore *store);
    void setClock(Clock clock);
    void setImageNameDialog(ImageNameDialog dialog) { m_imageName = std::move(dialog); }

    // The record changed: read again shortly if shown, else when next shown.
    void recordChanged();
    // Reads the figures and draws the chosen chart now.
    void refresh();

    ProgressChart chart() const;
    void setChart(ProgressChart chart);
    int rangeDays() const;
    void setRangeDays(int days);
    // Drawn since the page was last out of date.
    bool isCurrent() const { return !m_stale; }
    bool showsGuidance() const;

    QComboBox *chartChooser() const { return m_chartChooser; }
    QComboBox *rangeChooser() const { return m_rangeChooser; }
    QTableView *table() const { return m_table; }
    // Nothing until the page has first shown a chart.
    ProgressChartView *chartView() const { return m_chartView; }
    QToolButton *saveButton() const { return m_save; }

    // 「画像として保存…」: the chart shown, as a PNG file where the player says.
    void saveImage();

signals:
    // The figures were read again.
    void refreshed();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showChosenChart();

    StudyRecord &m_record;
    const ReviewStore *m_reviews = nullptr;
    Clock m_clock;
    ImageNameDialog m_imageName;
    ProgressSnapshot m_snapshot;
    bool m_stale = true;
    // The study day of the figures shown.
    QDate m_day;
    QTimer m_refreshTimer;
    QComboBox *m_chartChooser;
    QComboBox *m_rangeChooser;
    QToolButton *m_save;
    QStackedWidget *m_pages;
    QLabel *m_guidance;
    QStackedWidget *m_chartArea;
    ProgressChartView *m_chartView = nullptr;
    QLabel *m_chartNote;
    ChartTableModel *m_tableModel;
    QTableView *m_table;
};

} // namespace sorvex
