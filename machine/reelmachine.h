// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "judgementevent.h"
#include "reelmodel.h"
#include "stoppattern.h"

#include "judge/judgementobjects.h"

#include <QList>
#include <QObject>
#include <QString>

#include <array>
#include <functional>
#include <initializer_list>

namespace sorvex {

// The controls of the main window whose state the machine decides. Each is
// named after the control it stands for.
enum class MachineControl : quint8 {
    Start,     // cmstart
    Stop1,     // r1stop
    Stop2,     // r2stop
    Stop3,     // r3stop
    Up1,       // r1ue
    Down1,     // r1sita
    Up2,       // r2ue
    Down2,     // r2sita
    Up3,       // r3ue
    Down3,     // r3sita
    AutoStart, // autostart
    AutoStop,  // autostop
    End,       // cmend
};
inline constexpr int machineControlCount = 13;

// The two boxes from which a run takes its intervals.
enum class IntervalBox : quint8 {
    ReelSpeed, // Text1
    Sequencer, // Text3
};

// The reel machine of the main window: three reels, their four timers, the
// stop flags, the auto-mode sequencer and the judgement of what the reels
// show. It owns all of the window's machine state for the whole run and
// decides every change of it; a view forwards clicks and ticks to the
// operations below and applies the signals, in the order they come.
//
// The timers are modelled, not run: the machine says which of them is
// enabled at what interval, and the view's timers call tick() and
// sequencerTick(). Reels are numbered 1 (left) to 3 (right); timers 1 to 3
// drive the reels and timer 4 is the sequencer.
class ReelMachine : public QObject
{
    Q_OBJECT

public:
    static constexpr int reelCount = 3;
    static constexpr int sequencerTimer = 4;
    static constexpr int timerCount = 4;

    // The sequencer's six-step cycle: the value autostep takes at a tick.
    enum AutoStep : qint16 {
        StopLeft = 1,
        StopMiddle = 2,
        StopRightAndJudge = 3,
        JudgeAgain = 4,
        ClearAndRespin = 5,
        Rest = 6,
    };

    explicit ReelMachine(QObject *parent = nullptr);
    ~ReelMachine() override;

    // cmstart: reads the speed box. Text that gives no interval changes
    // nothing but the box, which gets its last valid text back, and returns
    // false after intervalRejected().
    bool start(const QString &speedText);
    // r1stop .. r3stop.
    void stop(int reel);
    // A spin of the stop-timing practice, at rest only. As start(), but the
    // reels tick every slowFactor (1..3) times the box's interval, the stop
    // buttons stay disabled, since a practice stop must come with the
    // moment it was pressed (stopAsOfPress), and the third stop is judged
    // as JudgementCause::Practice.
    bool startPractice(const QString &speedText, int slowFactor);
    // Stops the reel where it stood when its stop was pressed: the ticks
    // that ran between the press and now are taken back by the ▲ rule once
    // its timer is off, in one move, then the stop goes on as stop() does.
    void stopAsOfPress(int reel, int ticksSincePress);
    // A tick of Timer1 .. Timer3: the reel advances one cell.
    void tick(int reel);
    // r1ue .. r3ue and r1sita .. r3sita.
    void stepUp(int reel);
    void stepDown(int reel);
    // autostart: both boxes are read before anything changes, so bad text in
    // either leaves the machine at rest (false, after intervalRejected()).
    bool autoStart(const QString &speedText, const QString &sequencerText);
    // autostop.
    void autoStop();
    // A tick of Timer4.
    void sequencerTick();

    // At rest no timer is enabled: no reel spins and no auto mode runs.
    bool isAtRest() const;
    // Why the reels cannot be moved to a pattern now, in a sentence for the
    // user; empty at rest.
    QString moveRefusal() const;
    // Brings the reels to the pattern by the ▲ and ▼ rules, each reel the
    // shorter way round, then judges and shows it as a step does, for the
    // cause given (a move of the study window, a quiz question, ...). Each
    // reel is moved in one go, so a view sees it move once. Only at rest;
    // otherwise, or for an index outside 1..21, nothing changes and the
    // result is false.
    bool moveTo(const StopPattern &target, JudgementCause cause = JudgementCause::Jump);

    // Where the reel's strip picture stands, in twips: what gets judged.
    double pictureTop(int reel) const;
    // The pattern the reels show now.
    StopPattern shownPattern() const;

    bool isTimerEnabled(int timer) const;
    // The box's text as the machine last read or wrote it.
    QString boxText(IntervalBox box) const;
    bool isLampLit() const { return m_lampLit; }
    // The interval the speed box gave when last read, in milliseconds.
    int reelInterval() const { return m_timint; }

    // Where a judgement's time comes from; the system clock unless a test
    // sets another.
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }

signals:
    void reelMoved(int reel, double pictureTop);
    // Every judgement, once the machine's own state (lamp included) has
    // been set: the display, the record and every other listener read
    // this one value.
    void judged(const sorvex::JudgementEvent &event);
    // The judgement label is to be emptied and the lamp put out.
    void judgementCleared();
    void controlEnabledChanged(sorvex::MachineControl control, bool enabled);
    void focusRequested(sorvex::MachineControl control);
    void timerIntervalChanged(int timer, int milliseconds);
    void timerEnabledChanged(int timer, bool enabled);
    void boxTextChanged(sorvex::IntervalBox box, const QString &text);
    // Text in the box gives no interval; the box has been given back its
    // last valid text.
    void intervalRejected(sorvex::IntervalBox box);

private:
    // Reads what only tests need: the counters and fields behind the
    // display (tests/support).
    friend class ReelMachineFields;

    struct TimerState
    {
        int interval;
        bool enabled = false;
    };

    bool beginSpin(const QString &speedText, JudgementCause cause, int slowFactor);
    void stopReel(int reel, int ticksTakenBack);
    void yaku();
    MessageCode judgedCode() const;
    void showResultSwitching(JudgementCause cause);
    void showResultSetting(JudgementCause cause);
    void emitJudgement(JudgementCause cause);
    bool reelsAtRest() const;
    void clearResult();
    void moveReel(int index, qint16 offset);
    void setEnabled(std::initializer_list<MachineControl> controls, bool enabled);
    void setTimerInterval(int timer, int milliseconds);
    void setTimerEnabled(int timer, bool enabled);
    void setBoxText(IntervalBox box, const QString &text);
    void rejectBox(IntervalBox box);
    void acceptReelSpeed(qint16 milliseconds, const QString &boxText, int slowFactor = 1);

    // The window's fields, zero or empty when it is created.
    qint16 m_r2jyoudan = 0;
    qint16 m_r3jyoudan = 0;
    QString m_tamaya;
    QString m_yakumei;
    qint16 m_timgoukei = 0;
    qint16 m_timint = 0;
    std::array<ReelModel, reelCount> m_reels;
    std::array<qint16, reelCount> m_stopped {};
    JudgementObjects m_subTables;
    qint16 m_autostep = 0;
    qint16 m_r1jyoudan = 0;

    // What the controls of the window show and do.
    std::array<double, reelCount> m_pictureTops;
    std::array<bool, machineControlCount> m_enabled;
    std::array<TimerState, timerCount> m_timers;
    std::array<QString, 2> m_boxTexts;
    // What each box held when it was last read successfully.
    std::array<QString, 2> m_lastValidBoxTexts;
    bool m_lampLit = false;
    // The reels (1..3) in the order they were stopped in the latest manual
    // spin, as far as it has got.
    QList<int> m_stopOrder;
    // What the third stop of the latest spin is judged as: a spin of the
    // player's or of the practice.
    JudgementCause m_spinCause = JudgementCause::Spin;
    // A reel has moved since the last judgement: the auto mode's second
    // judgement of a cycle finds nothing new.
    bool m_movedSinceJudgement = true;
    std::function<QDateTime()> m_clock = &QDateTime::currentDateTimeUtc;
};

} // namespace sorvex
