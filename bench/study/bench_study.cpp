// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Timings of the study window: opening it (also over a record of a million
// judgements), scrolling its history to the oldest row, filtering the 9261
// patterns, jumping the main window's reels, the work of one judgement, and
// its 成績 tab over a million answers, with the longest pause it makes in
// the reels' ticks. Run it on the
// display the program will use (e.g. under xvfb-run); without a display it
// falls back to the offscreen platform.
#include "picturefolder.h"
#include "recordfixture.h"

#include "app/studytools.h"
#include "machine/patternindex.h"
#include "record/studyrecord.h"
#include "study/patternbrowser.h"
#include "study/patternfilter.h"
#include "study/progresspage.h"
#include "study/studywindow.h"

#include "machine/intervalrules.h"

#include "platform/formfont.h"
#include "reels/riru.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>

using namespace sorvex;

namespace {

Riru *g_riru = nullptr;

void waitExposed(QWidget *window)
{
    if (!QTest::qWaitForWindowExposed(window))
        std::abort();
}

// A player's long study: every pattern seen.
void fill(StudyRecord &record)
{
    for (int index = 0; index < patternCount; ++index)
        record.addJudgement(judgementOf(patternAt(index), JudgementCause::Jump));
}

const QString &millionRecordPath()
{
    static const QString path = cachedFixture(QStringLiteral("million"), 1000000);
    return path;
}

// A million judgements and a million answers a minute apart, ending on
// 2026-03-31, with 3000 cards of 復習.
constexpr qint64 millionAnswers = 1000000;

const QString &millionAnswersPath()
{
    static const QString path = cachedFixture(QStringLiteral("million-answers"), 1000000, millionAnswers);
    return path;
}

// The study window open on its first tab over the million answers, its
// charts looking at the day of the last answer.
struct ChartsWindow
{
    explicit ChartsWindow(int rangeDays)
        : tools(std::make_unique<StudyTools>(g_riru, millionAnswersPath()))
        , window(tools->showWindow())
        , page(window->progressPage())
    {
        // On the first tab, whichever the window was left at.
        window->tabs()->setCurrentIndex(0);
        page->setClock([] { return lastAnswerTime(millionAnswers); });
        page->setRangeDays(rangeDays);
        waitExposed(window);
        QCoreApplication::processEvents();
    }

    // The 成績 tab chosen, its chart read, drawn and painted.
    void openCharts()
    {
        window->tabs()->setCurrentWidget(page);
        page->repaint();
    }

    std::unique_ptr<StudyTools> tools;
    StudyWindow *window;
    ProgressPage *page;
};

// The 成績 tab opened for the first time: the figures read from the
// record's summaries, the chart built and painted.
void BM_ChartsTabOpened(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto charts = std::make_unique<ChartsWindow>(int(state.range(0)));
        state.ResumeTiming();
        charts->openCharts();
        state.PauseTiming();
        if (!charts->page->isCurrent() || !charts->page->chartView())
            std::abort();
        charts.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

// Each chart in turn, read again and drawn, as after the record changed.
void BM_ChartsRefreshed(benchmark::State &state)
{
    ChartsWindow charts(int(state.range(0)));
    charts.openCharts();
    int next = 0;
    for (auto _ : state) {
        charts.page->setChart(ProgressChart(next++ % progressChartCount));
        charts.page->refresh();
        charts.page->repaint();
    }
}

// A timer at the reels' standard interval runs while the 成績 tab opens
// (with 0.3 s before and after): the longest time between two of its
// ticks, which the reels would feel as a stutter.
void BM_ReelTicksWhileChartsOpen(benchmark::State &state)
{
    double longest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ChartsWindow charts(int(state.range(0)));
        QTimer ticks;
        ticks.setTimerType(Qt::PreciseTimer);
        ticks.setInterval(standardReelInterval);
        QElapsedTimer sinceTick;
        qint64 gap = 0;
        QObject::connect(&ticks, &QTimer::timeout, [&] { gap = std::max(gap, sinceTick.restart()); });
        state.ResumeTiming();
        sinceTick.start();
        ticks.start();
        QTest::qWait(300);
        charts.openCharts();
        QTest::qWait(300);
        ticks.stop();
        longest = std::max(longest, double(gap));
    }
    state.counters["longestGapMs"] = longest;
    state.counters["intervalMs"] = standardReelInterval;
}

// F2 to the window on screen, its pattern list laid out and painted. The
// launcher lives as long as the main window, so it is made untimed.
void BM_StudyWindowOpened(benchmark::State &state, bool millionRows)
{
    const QString path = millionRows ? millionRecordPath() : QString();
    for (auto _ : state) {
        state.PauseTiming();
        auto launcher = std::make_unique<StudyTools>(g_riru, path);
        state.ResumeTiming();
        StudyWindow *window = launcher->showWindow();
        waitExposed(window);
        QCoreApplication::processEvents();
        state.PauseTiming();
        launcher.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

// The history of a million judgements, its scroll bar dragged from the top
// to the bottom and back, each time painted with its rows: the oldest row
// shows without a pause, and only a few pages are held.
void BM_HistoryScrolledToTheEnd(benchmark::State &state)
{
    StudyTools tools(g_riru, millionRecordPath());
    StudyWindow *window = tools.showWindow();
    window->tabs()->setCurrentIndex(1);
    waitExposed(window);
    QScrollBar *bar = window->historyView()->verticalScrollBar();
    bool atEnd = false;
    for (auto _ : state) {
        atEnd = !atEnd;
        bar->setValue(atEnd ? bar->maximum() : bar->minimum());
        window->historyView()->viewport()->repaint();
    }
    state.counters["rows"] = double(window->historyView()->model()->rowCount());
}

// One filter change of the browser, with the list and its count redrawn.
void BM_FilterChanged(benchmark::State &state)
{
    StudyTools launcher(g_riru, QString());
    fill(launcher.record());
    StudyWindow *window = launcher.showWindow();
    waitExposed(window);
    PatternFilter *filter = window->browser()->filter();
    const std::function<void()> changes[] = {
            [filter] { filter->setLeftIndex(7); },
            [filter] { filter->setLeftIndex(0); },
            [filter] { filter->setFamily('U'); },
            [filter] { filter->setFamily(0); },
            [filter] { filter->setText(QStringLiteral("チェリー")); },
            [filter] { filter->setText(QString()); },
            [filter] { filter->setUnseenOnly(true); },
            [filter] { filter->setUnseenOnly(false); },
            [filter] { filter->setLampOnly(true); },
            [filter] { filter->setLampOnly(false); },
    };
    // Sorted by code, as a player would to see the families together.
    window->browser()->view()->sortByColumn(4, Qt::AscendingOrder);
    std::size_t next = 0;
    for (auto _ : state) {
        changes[next++ % std::size(changes)]();
        window->browser()->view()->viewport()->repaint();
    }
}

// A jump from the browser to the main window showing the judgement.
void BM_JumpShown(benchmark::State &state)
{
    StudyTools launcher(g_riru, QString());
    StudyWindow *window = launcher.showWindow();
    waitExposed(window);
    auto *label = g_riru->findChild<QLabel *>(QStringLiteral("lbyakumei"));
    QTableView *view = window->browser()->view();
    // Far apart: every reel moves ten stops.
    const int rows[] = {patternIndex({1, 1, 1}), patternIndex({11, 11, 11})};
    int next = 0;
    for (auto _ : state) {
        view->setCurrentIndex(view->model()->index(rows[next++ % 2], 0));
        window->browserJumpAction()->trigger();
        label->repaint();
        g_riru->repaint();
    }
}

// Everything done in memory for one judgement, with the study window open
// on its history and the quiz open: the label and lamp, what a screen
// reader hears, the coordinator, the history, the seen counts and the
// quiz. A ▲ press judges one new rest; nothing is painted.
void BM_JudgementListeners(benchmark::State &state)
{
    StudyTools tools(g_riru, QString());
    StudyWindow *window = tools.showWindow();
    window->tabs()->setCurrentIndex(1);
    tools.showQuiz();
    waitExposed(window);
    ReelMachine &machine = g_riru->machine();
    for (auto _ : state)
        machine.stepUp(3);
    state.counters["history"] = double(tools.record().historyCount());
}

} // namespace

BENCHMARK_CAPTURE(BM_StudyWindowOpened, empty, false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_StudyWindowOpened, millionRows, true)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_HistoryScrolledToTheEnd)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FilterChanged)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_JumpShown)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_JudgementListeners)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChartsTabOpened)->Arg(30)->Arg(365)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ChartsRefreshed)->Arg(30)->Arg(365)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReelTicksWhileChartsOpen)->Arg(365)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    installFormFontSubstitutes();
    testing::PictureFolder pictures;
    Riru riru;
    riru.loadPictures();
    riru.show();
    waitExposed(&riru);
    g_riru = &riru;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
