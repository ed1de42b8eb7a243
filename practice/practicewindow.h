// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLayout;
class QPushButton;
class QTableView;

namespace sorvex {

class ErrorHistogramChart;
class PracticeFiguresModel;
class PracticeSession;
class PracticeStore;
class PracticeTrendModel;
class ReelCoordinator;
struct PracticePress;

// 目押し練習: the player picks a symbol, a reel (or all three in turn) and a
// row, starts the main window's reels and stops them with the main
// window's keys. Each stop is timed from the moment it was pressed and
// answered in symbols and milliseconds, with the running figures, a
// histogram of the latest errors and the trend per day, each at the speed
// it was made at.
class PracticeWindow : public QWidget
{
    Q_OBJECT

public:
    PracticeWindow(ReelCoordinator &coordinator, PracticeStore &store, QWidget *parent = nullptr);
    ~PracticeWindow() override;

    PracticeSession &session() const { return *m_session; }
    QPushButton *startButton() const { return m_start; }
    QPushButton *stopButton(int reel) const { return m_stops.at(std::size_t(reel - 1)); }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildDesign();
    QWidget *buildTarget();
    QWidget *buildSpeed();
    QLayout *buildPlay();
    QWidget *buildFigures();
    void start();
    void pressStop(int reel, quint64 timestamp);
    void showResult(const PracticePress &press);
    void applyTarget();
    void showFigures();
    void showBoxSpeed();
    void updateControls();

    ReelCoordinator &m_coordinator;
    PracticeSession *m_session;

    QComboBox *m_symbol = nullptr;
    QComboBox *m_reels = nullptr;
    QComboBox *m_row = nullptr;
    QLabel *m_target = nullptr;
    QLabel *m_boxSpeed = nullptr;
    QPushButton *m_realSpeed = nullptr;
    QComboBox *m_slow = nullptr;
    QPushButton *m_start = nullptr;
    std::array<QPushButton *, 3> m_stops {};
    QLabel *m_result = nullptr;
    QLabel *m_details = nullptr;
    QGroupBox *m_figuresBox = nullptr;
    QLabel *m_summary = nullptr;
    PracticeFiguresModel *m_figuresModel = nullptr;
    QTableView *m_figures = nullptr;
    ErrorHistogramChart *m_histogram = nullptr;
    PracticeTrendModel *m_trendModel = nullptr;
    QTableView *m_trend = nullptr;
    bool m_spinning = false;
};

} // namespace sorvex
