// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reelmachine.h"

#include "intervalrules.h"

#include "judge/messagecatalogue.h"
#include "judge/subtables.h"

#include <algorithm>
#include <optional>

namespace sorvex {

namespace {

using enum MachineControl;

// Indexed by reel - 1, so entry i is the control of reel i + 1.
constexpr MachineControl stopControl[] = {Stop1, Stop2, Stop3};
constexpr MachineControl upControl[] = {Up1, Up2, Up3};
constexpr MachineControl downControl[] = {Down1, Down2, Down3};

// The intervals the timers are created with; every run sets its own before
// it enables them.
constexpr int designReelTimerInterval = 200;
constexpr int designSequencerInterval = 1200;

// Maps the box to its slot in m_boxTexts and m_lastValidBoxTexts: ReelSpeed is 0 and Sequencer is
// 1.
int boxIndex(IntervalBox box)
{
    return static_cast<int>(box);
}

} // namespace

// Every timer starts disabled, at its design interval. The last valid texts start equal to the
// design texts, so a failed first read gives the box back "100" or "1075".
ReelMachine::ReelMachine(QObject *parent)
    : QObject(parent)
    , m_timers {{{designReelTimerInterval},
                 {designReelTimerInterval},
                 {designReelTimerInterval},
                 {designSequencerInterval}}} // The boxes' design texts.
    , m_boxTexts {QStringLiteral("100"), QStringLiteral("1075")}
    , m_lastValidBoxTexts(m_boxTexts)
{
    m_pictureTops.fill(ReelModel::offsetFor(0));
    // Every control starts enabled except the three stops and AutoStop, which only act while reels
    // or the sequencer run.
    m_enabled.fill(true);
    for (MachineControl control : {Stop1, Stop2, Stop3, AutoStop})
        m_enabled[static_cast<int>(control)] = false;
}

ReelMachine::~ReelMachine() = default;

// Reels count from 1; at() throws std::out_of_range for a reel outside 1..3.
double ReelMachine::pictureTop(int reel) const
{
    return m_pictureTops.at(reel - 1);
}

// Reads each index back from the picture offsets, not from the reel models, so it agrees with what
// yaku() judges.
StopPattern ReelMachine::shownPattern() const
{
    return {ReelModel::readBack(m_pictureTops[0]), ReelModel::readBack(m_pictureTops[1]),
            ReelModel::readBack(m_pictureTops[2])};
}

bool ReelMachine::isTimerEnabled(int timer) const
{
    return m_timers.at(timer - 1).enabled;
}

QString ReelMachine::boxText(IntervalBox box) const
{
    return m_boxTexts[boxIndex(box)];
}

// Emits one signal per control even when its state does not change.
void ReelMachine::setEnabled(std::initializer_list<MachineControl> controls, bool enabled)
{
    for (MachineControl control : controls) {
        m_enabled[static_cast<int>(control)] = enabled;
        emit controlEnabledChanged(control, enabled);
    }
}

// Timers count from 1, and timer 4 is the sequencer.
void ReelMachine::setTimerInterval(int timer, int milliseconds)
{
    m_timers[timer - 1].interval = milliseconds;
    emit timerIntervalChanged(timer, milliseconds);
}

void ReelMachine::setTimerEnabled(int timer, bool enabled)
{
    m_timers[timer - 1].enabled = enabled;
    emit timerEnabledChanged(timer, enabled);
}

void ReelMachine::setBoxText(IntervalBox box, const QString &text)
{
    m_boxTexts[boxIndex(box)] = text;
    emit boxTextChanged(box, text);
}

// Restores the text of the last successful read, then tells the view; nothing else in the machine
// changes.
void ReelMachine::rejectBox(IntervalBox box)
{
    setBoxText(box, m_lastValidBoxTexts[boxIndex(box)]);
    emit intervalRejected(box);
}

// The timers run at slowFactor times the interval, while m_timint and the box keep the unscaled
// value. For example, 100 ms with factor 3 gives ticks of 300 ms, yet reelInterval() reports 100.
void ReelMachine::acceptReelSpeed(qint16 milliseconds, const QString &boxText, int slowFactor)
{
    setBoxText(IntervalBox::ReelSpeed, boxText);
    m_lastValidBoxTexts[boxIndex(IntervalBox::ReelSpeed)] = boxText;
    m_timint = milliseconds;
    for (int timer = 1; timer <= reelCount; ++timer)
        setTimerInterval(timer, m_timint * slowFactor);
}

bool ReelMachine::start(const QString &speedText)
{
    return beginSpin(speedText, JudgementCause::Spin, 1);
}

bool ReelMachine::startPractice(const QString &speedText, int slowFactor)
{
    // Out-of-range factors are clamped: 5 becomes 3 and 0 becomes 1.
    return beginSpin(speedText, JudgementCause::Practice, std::clamp(slowFactor, 1, 3));
}

// The speed is read first, so bad text leaves the stop flags, the stop order and the lamp
// untouched. After that the flags and order are reset, the lamp is put out, the other controls are
// disabled and the reel timers start. A practice spin returns before the stop buttons are enabled.
bool ReelMachine::beginSpin(const QString &speedText, JudgementCause cause, int slowFactor)
{
    const std::optional<IntervalReading> speed = readReelInterval(speedText);
    if (!speed) {
        rejectBox(IntervalBox::ReelSpeed);
        return false;
    }
    m_stopped.fill(0);
    m_stopOrder.clear();
    m_spinCause = cause;
    acceptReelSpeed(speed->milliseconds, speed->boxText, slowFactor);
    clearResult();
    setEnabled({End, AutoStart, Start, Up1, Down1, Up2, Down2, Up3, Down3}, false);
    for (int timer = 1; timer <= reelCount; ++timer)
        setTimerEnabled(timer, true);
    if (cause == JudgementCause::Practice)
        return true;
    setEnabled({Stop1, Stop2, Stop3}, true);
    emit focusRequested(Stop1);
    return true;
}

void ReelMachine::stop(int reel)
{
    stopReel(reel, 0);
}

void ReelMachine::stopAsOfPress(int reel, int ticksSincePress)
{
    stopReel(reel, ticksSincePress);
}

// m_stopped entries are only ever 0 or 1, so m_timgoukei counts the stopped reels. A reel joins
// the stop order only on its first stop.
void ReelMachine::stopReel(int reel, int ticksTakenBack)
{
    const int i = reel - 1;
    if (m_stopped.at(i) == 0)
        m_stopOrder.append(reel);
    m_stopped[i] = 1;
    m_timgoukei = static_cast<qint16>(m_stopped[0] + m_stopped[1] + m_stopped[2]);
    setTimerEnabled(reel, false);
    // A whole turn taken back is no move at all.
    if (const int back = ticksTakenBack % stopCount; back > 0) {
        // Each stepUp moves the model one cell and returns its new offset; only the last offset is
        // shown. With 21 stops, 23 ticks since the press take back 2.
        qint16 offset = 0;
        for (int tick = 0; tick < back; ++tick)
            offset = m_reels.at(i).stepUp();
        moveReel(i, offset);
    }
    // Only the stop that completes all three reels judges, with the cause that beginSpin stored.
    // The switching form keeps a lamp that an earlier judgement lit.
    if (m_timgoukei == 3) {
        showResultSwitching(m_spinCause);
        setEnabled({Start, End, AutoStart, Up2, Down2, Up3, Down3, Up1, Down1}, true);
    }
    // Disabled last, so that the focus it loses passes to a control that is
    // already enabled again.
    setEnabled({stopControl[i]}, false);
}

void ReelMachine::tick(int reel)
{
    const int i = reel - 1;
    moveReel(i, m_reels.at(i).advance());
}

// A step judges at once in the setting form, so the lamp follows the new pattern and goes out when
// that pattern does not win.
void ReelMachine::stepUp(int reel)
{
    const int i = reel - 1;
    moveReel(i, m_reels.at(i).stepUp());
    showResultSetting(JudgementCause::Step);
}

void ReelMachine::stepDown(int reel)
{
    const int i = reel - 1;
    moveReel(i, m_reels.at(i).stepDown());
    showResultSetting(JudgementCause::Step);
}

// Setting m_movedSinceJudgement lets emitJudgement tell a fresh rest from a second judgement of
// the same one.
void ReelMachine::moveReel(int index, qint16 offset)
{
    m_pictureTops[index] = offset;
    m_movedSinceJudgement = true;
    emit reelMoved(index + 1, offset);
}

bool ReelMachine::autoStart(const QString &speedText, const QString &sequencerText)
{
    const std::optional<IntervalReading> speed = readReelInterval(speedText);
    if (!speed) {
        rejectBox(IntervalBox::ReelSpeed);
        return false;
    }
    const std::optional<IntervalReading> sequencer = readSequencerInterval(sequencerText);
    if (!sequencer) {
        rejectBox(IntervalBox::Sequencer);
        return false;
    }

    setEnabled({Start, Stop1, Stop2, Stop3, End, Up1, Down1, Up2, Down2, Up3, Down3}, false);
    // The reel timers run at the plain interval here, with no slow factor. The sequencer text
    // becomes the last valid text only once its reading has succeeded.
    acceptReelSpeed(speed->milliseconds, speed->boxText);
    setBoxText(IntervalBox::Sequencer, sequencer->boxText);
    m_lastValidBoxTexts[boxIndex(IntervalBox::Sequencer)] = sequencer->boxText;
    setTimerInterval(sequencerTimer, sequencer->milliseconds);
    // Enables all four timers; the sequencer then disables the reel timers one by one.
    for (int timer = 1; timer <= timerCount; ++timer)
        setTimerEnabled(timer, true);
    setEnabled({AutoStop}, true);
    setEnabled({AutoStart}, false);
    emit focusRequested(AutoStop);
    return true;
}

// m_autostep counts 1..6 and then wraps. Steps 1 and 2 disable the timer of the same number; 3
// stops the right reel and judges; 4 judges the same rest again; 5 clears the result and respins;
// 6 resets the count to 0. autoStop keeps the count, so a resumed cycle may reach step 3 while
// reels 1 and 2 still spin.
void ReelMachine::sequencerTick()
{
    m_autostep = static_cast<qint16>(m_autostep + 1);
    switch (m_autostep) {
    case StopLeft:
    case StopMiddle:
        setTimerEnabled(m_autostep, false);
        break;
    case StopRightAndJudge:
    // No reel has moved since step 3, so emitJudgement marks this judgement as not new.
    case JudgeAgain:
        setTimerEnabled(3, false);
        showResultSwitching(JudgementCause::AutoMode);
        break;
    case ClearAndRespin:
        clearResult();
        for (int timer = 1; timer <= reelCount; ++timer)
            setTimerEnabled(timer, true);
        break;
    default:
        m_autostep = 0;
        break;
    }
}

// m_autostep is left as it is, so the next autoStart continues the cycle from the following step.
void ReelMachine::autoStop()
{
    for (int timer = 1; timer <= timerCount; ++timer)
        setTimerEnabled(timer, false);
    setEnabled({AutoStart}, true);
    setEnabled({AutoStop}, false);
    setEnabled({End, Up3, Down3, Start, Up1, Down1, Up2, Down2}, true);
    emit focusRequested(AutoStart);
}

// Counts all four timers, unlike reelsAtRest, which ignores the sequencer.
bool ReelMachine::isAtRest() const
{
    for (const TimerState &timer : m_timers) {
        if (timer.enabled)
            return false;
    }
    return true;
}

// The sequencer test comes first, so during auto mode the message names Auto_stop even while reels
// spin.
QString ReelMachine::moveRefusal() const
{
    if (m_timers[sequencerTimer - 1].enabled)
        return tr("オートモードの間は移動できません。Auto_stop で止めてください。");
    if (!isAtRest())
        return tr("リールの回転中は移動できません。すべてのリールを止めてください。");
    return QString();
}

bool ReelMachine::moveTo(const StopPattern &target, JudgementCause cause)
{
    const int targets[] = {target.t1, target.t2, target.t3};
    for (int index : targets) {
        if (index < 1 || index > stopCount)
            return false;
    }
    if (!isAtRest())
        return false;
    for (int i = 0; i < reelCount; ++i) {
        // ▲ raises the top-row index by one and ▼ lowers it, both wrapping
        // round the 21 stops; 21 is odd, so one way is always shorter.
        const int ups = wrapTopRowIndex(targets[i] - m_reels[i].topRowIndex() + 1) - 1;
        // downs is the other way round the stops, and it is 0 when ups is 0, so a reel already at
        // its target is skipped.
        const int downs = (stopCount - ups) % stopCount;
        const int steps = std::min(ups, downs);
        if (steps == 0)
            continue;
        // Only the offset of the last step is shown, so each reel moves once on screen.
        qint16 offset = 0;
        for (int step = 0; step < steps; ++step)
            offset = ups < downs ? m_reels[i].stepUp() : m_reels[i].stepDown();
        moveReel(i, offset);
    }
    // Judged once, after all three reels have moved, in the setting form.
    showResultSetting(cause);
    return true;
}

// The index read back for reel 1 picks the sub-table object, which is given the middle and right
// indices and yields m_yakumei and m_tamaya. When no object exists for that index, the previous
// text and tamaya stay.
void ReelMachine::yaku()
{
    // What is judged is what the pictures show, not the position counters.
    m_r1jyoudan = static_cast<qint16>(ReelModel::readBack(m_pictureTops[0]));
    m_r2jyoudan = static_cast<qint16>(ReelModel::readBack(m_pictureTops[1]));
    m_r3jyoudan = static_cast<qint16>(ReelModel::readBack(m_pictureTops[2]));
    JudgementObject *subTable = m_subTables.object(m_r1jyoudan);
    if (!subTable)
        return;
    subTable->r2jyoudan = m_r2jyoudan;
    subTable->r3jyoudan = m_r3jyoudan;
    subTable->yaku();
    m_yakumei = subTable->yakumei;
    m_tamaya = subTable->tamaya;
}

// Uses the indices that yaku() stored, so it must run after yaku() for the current pattern.
MessageCode ReelMachine::judgedCode() const
{
    return cellCode(m_r1jyoudan, m_r2jyoudan, m_r3jyoudan);
}

// In the switching form a winning pattern lights the lamp and a losing one leaves it as it was;
// only clearResult puts it out.
void ReelMachine::showResultSwitching(JudgementCause cause)
{
    yaku();
    if (isWin(judgedCode()))
        m_lampLit = true;
    emitJudgement(cause);
}

// In the setting form the lamp always matches the pattern just judged.
void ReelMachine::showResultSetting(JudgementCause cause)
{
    yaku();
    m_lampLit = isWin(judgedCode());
    emitJudgement(cause);
}

// Only timers 1..3 count, so a judgement in auto mode with all reels stopped is still a rest, even
// though the sequencer runs.
bool ReelMachine::reelsAtRest() const
{
    for (int timer = 1; timer <= reelCount; ++timer) {
        if (m_timers[timer - 1].enabled)
            return false;
    }
    return true;
}

void ReelMachine::emitJudgement(JudgementCause cause)
{
    JudgementEvent event;
    event.time = m_clock();
    event.pattern = {m_r1jyoudan, m_r2jyoudan, m_r3jyoudan};
    event.code = judgedCode();
    event.text = m_yakumei;
    event.lampLit = m_lampLit;
    event.cause = cause;
    // Only spins and practice stops carry a stop order; for other causes the list stays empty.
    if (cause == JudgementCause::Spin || cause == JudgementCause::Practice)
        event.stopOrder = m_stopOrder;
    // A judgement is new only when all reels rest and, in auto mode, only when a reel has moved
    // since the last judgement. So JudgeAgain after StopRightAndJudge gives false. The flag is
    // then cleared for the next judgement.
    event.isNewRest = reelsAtRest() && (cause != JudgementCause::AutoMode || m_movedSinceJudgement);
    m_movedSinceJudgement = false;
    emit judged(event);
}

void ReelMachine::clearResult()
{
    m_lampLit = false;
    emit judgementCleared();
}

} // namespace sorvex
