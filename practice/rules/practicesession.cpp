// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "practicesession.h"

#include "practicestore.h"
#include "stoperror.h"

#include "coordinator/reelcoordinator.h"

#include <algorithm>

namespace sorvex {

PracticeSession::PracticeSession(ReelCoordinator &coordinator, PracticeStore &store, QObject *parent)
    : QObject(parent)
    , m_coordinator(coordinator)
    , m_store(store)
{
    // Replaying the stored presses, oldest first, rebuilds the figures. latestSpeed() then gives
    // the speed of the last press kept, which speed() reports until a spin starts.
    for (const PracticePress &press : store.presses())
        m_figures.add(press);
    m_speed = m_figures.latestSpeed();
    // Ticks for reels outside 1..3 are dropped. Each other tick is appended to that reel's
    // timeline, which stopError() reads at the press.
    connect(&coordinator, &ReelCoordinator::practiceTicked, this, [this](int reel, qint64 time) {
        if (reel >= 1 && reel <= 3)
            m_timelines[std::size_t(reel - 1)].addTick(time);
    });
    // Forwarded as stateChanged(), so listeners re-check canStart() and nextReel().
    connect(&coordinator, &ReelCoordinator::moveRefusalChanged, this, &PracticeSession::stateChanged);
}

PracticeSession::~PracticeSession() = default;

void PracticeSession::setSlowFactor(int slowFactor)
{
    // Out-of-range factors are clamped, so 0 becomes 1 and 5 becomes 3.
    m_slowFactor = std::clamp(slowFactor, 1, 3);
}

bool PracticeSession::canStart() const
{
    return m_pending.isEmpty() && m_coordinator.isAtRest();
}

bool PracticeSession::start()
{
    if (!canStart())
        return false;
    const std::optional<PracticeSpin> spin = m_coordinator.startPractice(m_slowFactor);
    // The coordinator may refuse the spin; then nothing here changes.
    if (!spin)
        return false;
    const int starts[] = {spin->start.t1, spin->start.t2, spin->start.t3};
    // Each timeline restarts from this spin's start index, start time and tick interval, which
    // discards the previous spin's ticks.
    for (std::size_t i = 0; i < m_timelines.size(); ++i)
        m_timelines[i] = ReelTimeline(starts[i], spin->startTime, spin->tickInterval());
    // The target is copied, so setTarget() during a spin leaves the judging of this spin
    // unchanged.
    m_spinTarget = m_target;
    m_speed = PracticeSpeed {spin->interval, spin->slowFactor};
    m_pending = m_target.timedReels();
    emit stateChanged();
    return true;
}

std::optional<PracticePress> PracticeSession::press(int reel, const PressTime &time)
{
    // Only the reel at the front of m_pending is taken. While nothing is pending, nextReel() is 0
    // and every press is refused.
    if (reel != nextReel())
        return std::nullopt;
    // Read before stopping, because it serves both as the moment the untimed reels stop and as the
    // base for the press's wall-clock time.
    const qint64 handled = m_coordinator.practiceTime();
    const std::optional<int> takenBack = m_coordinator.stopPractice(reel, time.time);
    // The reel leaves the queue whether or not the coordinator could stop it.
    m_pending.removeFirst();
    if (!takenBack) {
        // The spin ended without the practice.
        m_pending.clear();
        emit stateChanged();
        return std::nullopt;
    }
    // With one reel timed, the other two are stopped at the handling moment.
    if (m_spinTarget.reels != PracticeReels::AllInOrder)
        stopUntimed(handled);

    const ReelTimeline &timeline = m_timelines[std::size_t(reel - 1)];
    const StopError error
            = stopError(timeline, time.time, allReels[std::size_t(reel - 1)], m_spinTarget.symbol, m_spinTarget.row);
    PracticePress press;
    // The press is dated back from now by how long before its handling it happened. A press at
    // 1000 handled at 1030 is dated 30 ms before the wall clock.
    press.time = m_wallClock().addMSecs(time.time - handled);
    press.target = m_spinTarget;
    press.reel = reel;
    press.interval = m_speed->interval;
    press.slowFactor = m_speed->slowFactor;
    press.errorSymbols = error.symbols;
    press.errorMs = error.milliseconds;
    press.timeSource = time.source;
    press.ticksTakenBack = *takenBack;
    press.stoppedIndex = error.stoppedIndex;
    // Kept and counted in the same way the constructor's replay counts it.
    m_store.add(press);
    m_figures.add(press);
    emit pressJudged(press);
    emit stateChanged();
    return press;
}

void PracticeSession::abandon()
{
    // With nothing pending there is no spin left to stop.
    if (m_pending.isEmpty())
        return;
    m_pending.clear();
    stopUntimed(m_coordinator.practiceTime());
    emit stateChanged();
}

void PracticeSession::stopUntimed(qint64 time)
{
    // All three reels are asked to stop at the same moment.
    for (int reel = 1; reel <= 3; ++reel)
        m_coordinator.stopPractice(reel, time);
}

} // namespace sorvex
