// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

// From a stop key's press to the reel stopped, inside the program: the key
// event goes to the practice window as the window system would send it, and
// the clock stops when the machine turns the reel's timer off. The whole
// handling (the other two reels stopped, the judgement, the result, the
// figures, the histogram) is measured beside it, with the presses kept in
// memory and in an SQLite record on disk.
#include "fakejudgementdisplay.h"

#include "coordinator/reelcoordinator.h"
#include "machine/reelmachine.h"
#include "practice/practicewindow.h"
#include "practice/rules/memorypracticestore.h"
#include "record/studyrecord.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

using namespace sorvex;

namespace {

// A machine, its coordinator and the practice window over a store.
class Practice
{
public:
    explicit Practice(PracticeStore &store)
        : m_display(m_machine)
        , m_coordinator(m_machine, m_display)
        , m_window(m_coordinator, store)
    {
        m_coordinator.setReelSpeedText(QStringLiteral("35"));
        m_window.show();
        QApplication::setActiveWindow(&m_window);
        if (!QTest::qWaitForWindowActive(&m_window))
            std::abort();
        QObject::connect(&m_machine, &ReelMachine::timerEnabledChanged, &m_machine, [this](int timer, bool enabled) {
            if (timer == 1 && !enabled)
                m_stoppedAt = m_clock.nsecsElapsed();
        });
    }

    void start()
    {
        m_window.startButton()->click();
        for (int tick = 0; tick < 7; ++tick)
            m_machine.tick(1);
    }

    // Presses ← now; returns the nanoseconds to the reel stopped and to the
    // press handled.
    std::pair<qint64, qint64> pressLeft()
    {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
        press.setTimestamp(quint64(m_coordinator.practiceTime()));
        m_clock.start();
        QApplication::sendEvent(QApplication::focusWidget(), &press);
        return {m_stoppedAt, m_clock.nsecsElapsed()};
    }

private:
    ReelMachine m_machine;
    testing::FakeJudgementDisplay m_display;
    ReelCoordinator m_coordinator;
    PracticeWindow m_window;
    QElapsedTimer m_clock;
    qint64 m_stoppedAt = 0;
};

void run(benchmark::State &state, PracticeStore &store, bool toStopped)
{
    Practice practice(store);
    qint64 worst = 0;
    for (auto _ : state) {
        practice.start();
        const auto [stopped, handled] = practice.pressLeft();
        const qint64 measured = toStopped ? stopped : handled;
        worst = std::max(worst, measured);
        state.SetIterationTime(measured / 1e9);
    }
    state.counters["worst_us"] = worst / 1e3;
}

void BM_PressToReelStopped(benchmark::State &state)
{
    MemoryPracticeStore store;
    run(state, store, true);
}

void BM_PressHandledInMemory(benchmark::State &state)
{
    MemoryPracticeStore store;
    run(state, store, false);
}

void BM_PressHandledWithRecordOnDisk(benchmark::State &state)
{
    QTemporaryDir folder;
    StudyRecord record(folder.filePath(QStringLiteral("record.sqlite")));
    run(state, record.practiceStore(), false);
}

} // namespace

// Each press repaints the window: a fixed count, not one found from the
// time, which a few microseconds would make endless.
BENCHMARK(BM_PressToReelStopped)->UseManualTime()->Iterations(500)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PressHandledInMemory)->UseManualTime()->Iterations(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PressHandledWithRecordOnDisk)->UseManualTime()->Iterations(200)->Unit(benchmark::kMicrosecond);

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
