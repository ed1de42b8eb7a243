// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "practicefigures.h"
#include "practicepress.h"
#include "practicetarget.h"
#include "reeltimeline.h"

#include <QDateTime>
#include <QList>
#include <QObject>

#include <array>
#include <functional>
#include <optional>

namespace sorvex {

class PracticeStore;
class ReelCoordinator;

// The stop-timing practice on the main window's reels: spins through the
// coordinator, the timing of each press against where the reel stood at
// that moment, the stops the program makes itself, and the running
// figures of every press kept in the store.
class PracticeSession : public QObject
{
    Q_OBJECT

public:
    // Takes in the presses the store already holds.
    PracticeSession(ReelCoordinator &coordinator, PracticeStore &store, QObject *parent = nullptr);
    ~PracticeSession() override;

    // Where a press's time in the record comes from; the system clock
    // unless a test sets another.
    void setWallClock(std::function<QDateTime()> clock) { m_wallClock = std::move(clock); }

    // Both take effect from the next spin.
    const PracticeTarget &target() const { return m_target; }
    void setTarget(const PracticeTarget &target) { m_target = target; }
    int slowFactor() const { return m_slowFactor; }
    void setSlowFactor(int slowFactor);

    // A practice spin may start: the reels are at rest.
    bool canStart() const;
    bool start();
    // The reel whose stop is timed next, 0 while none is.
    int nextReel() const { return m_pending.isEmpty() ? 0 : m_pending.first(); }
    // A press of the reel's stop. Taken only for nextReel(): the reel stops
    // as it stood at the press, with one reel timed the other two are
    // stopped right after it, and the press is judged, kept and counted.
    std::optional<PracticePress> press(int reel, const PressTime &time);
    // Stops whatever still spins, untimed: the practice is closing.
    void abandon();

    const PracticeFigures &figures() const { return m_figures; }
    // The speed of the latest spin, or else of the latest press kept.
    std::optional<PracticeSpeed> speed() const { return m_speed; }

signals:
    // canStart() or nextReel() may have changed.
    void stateChanged();
    void pressJudged(const sorvex::PracticePress &press);

private:
    void stopUntimed(qint64 time);

    ReelCoordinator &m_coordinator;
    PracticeStore &m_store;
    std::function<QDateTime()> m_wallClock = &QDateTime::currentDateTimeUtc;
    PracticeTarget m_target;
    int m_slowFactor = 1;
    // The spin under way: its target, its speed, the reels still to be
    // timed, and where each reel stood over time.
    PracticeTarget m_spinTarget;
    std::optional<PracticeSpeed> m_speed;
    QList<int> m_pending;
    std::array<ReelTimeline, 3> m_timelines;
    PracticeFigures m_figures;
};

} // namespace sorvex
