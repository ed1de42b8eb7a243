// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reelcoordinator.h"

#include "judgementdisplay.h"

#include "machine/patternindex.h"
#include "machine/reelmachine.h"

#include <QElapsedTimer>

#include <algorithm>

namespace sorvex {

namespace {

// How long the ticks of a practice spin are kept. A press is taken as the
// event's own time only while it is younger than a second, so older ticks
// are never taken back.
constexpr qint64 practiceTicksKeptMs = 10'000;

qint64 monotonicMilliseconds()
{
    QElapsedTimer timer;
    timer.start();
    return timer.msecsSinceReference();
}

} // namespace

ReelCoordinator::ReelCoordinator(ReelMachine &machine, JudgementDisplay &display, QObject *parent)
    : QObject(parent)
    , m_machine(machine)
    , m_display(display)
    , m_moveRefusal(machine.moveRefusal())
    , m_practiceClock(&monotonicMilliseconds)
{
    connect(&machine, &ReelMachine::judged, this, &ReelCoordinator::machineJudged);
    connect(&machine, &ReelMachine::timerEnabledChanged, this, [this](int, bool enabled) { timerChanged(enabled); });
    connect(&machine, &ReelMachine::reelMoved, this, [this](int reel) { reelMoved(reel); });
}

ReelCoordinator::~ReelCoordinator() = default;

bool ReelCoordinator::isAtRest() const
{
    return m_machine.isAtRest();
}

QString ReelCoordinator::moveRefusal() const
{
    return m_moveRefusal;
}

bool ReelCoordinator::moveTo(const StopPattern &pattern)
{
    if (!isValidPattern(pattern) || !m_machine.isAtRest())
        return false;
    withdrawQuestion(QuestionWithdrawal::Jumped);
    return m_machine.moveTo(pattern, JudgementCause::Jump);
}

bool ReelCoordinator::askQuestion(const StopPattern &pattern)
{
    if (!isValidPattern(pattern) || !m_machine.isAtRest())
        return false;
    withdrawQuestion(QuestionWithdrawal::ReelsMoved);
    m_question = Question {pattern, std::nullopt};
    m_display.setJudgementConcealed(true);
    m_settingQuestion = true;
    m_machine.moveTo(pattern, JudgementCause::Quiz);
    m_settingQuestion = false;
    return true;
}

bool ReelCoordinator::canAnswer() const
{
    return m_question && m_question->judgement && m_machine.isAtRest();
}

std::optional<JudgementEvent> ReelCoordinator::answerQuestion()
{
    if (!canAnswer())
        return std::nullopt;
    const JudgementEvent judgement = *m_question->judgement;
    closeQuestion();
    record(judgement);
    return judgement;
}

void ReelCoordinator::withdrawQuestion(QuestionWithdrawal why)
{
    if (!m_question)
        return;
    const std::optional<JudgementEvent> judgement = m_question->judgement;
    closeQuestion();
    // The player saw the pattern, if not its judgement: it is history now.
    if (judgement)
        record(*judgement);
    emit questionWithdrawn(why);
}

void ReelCoordinator::record(const JudgementEvent &event)
{
    m_lastRecorded = event;
    emit judgementRecorded(event);
}

void ReelCoordinator::closeQuestion()
{
    m_question.reset();
    m_display.setJudgementConcealed(false);
}

QString ReelCoordinator::reelSpeedText() const
{
    return m_display.reelSpeedText();
}

void ReelCoordinator::setReelSpeedText(const QString &text)
{
    m_display.setReelSpeedText(text);
}

std::optional<PracticeSpin> ReelCoordinator::startPractice(int slowFactor)
{
    if (!m_machine.isAtRest())
        return std::nullopt;
    PracticeSpin spin;
    spin.start = m_machine.shownPattern();
    spin.slowFactor = std::clamp(slowFactor, 1, 3);
    for (auto &ticks : m_practiceTicks)
        ticks.clear();
    spin.startTime = practiceTime();
    if (!m_machine.startPractice(m_display.reelSpeedText(), spin.slowFactor))
        return std::nullopt;
    m_practiceSpinning = true;
    spin.interval = m_machine.reelInterval();
    return spin;
}

bool ReelCoordinator::isPracticeReelSpinning(int reel) const
{
    return m_practiceSpinning && reel >= 1 && reel <= ReelMachine::reelCount && m_machine.isTimerEnabled(reel);
}

std::optional<int> ReelCoordinator::stopPractice(int reel, qint64 pressTime)
{
    if (!isPracticeReelSpinning(reel))
        return std::nullopt;
    const std::deque<qint64> &ticks = m_practiceTicks[reel - 1];
    // A tick at the very moment of the press had already moved the reel.
    const auto since = std::upper_bound(ticks.begin(), ticks.end(), pressTime);
    const int takenBack = int(std::distance(since, ticks.end()));
    m_machine.stopAsOfPress(reel, takenBack);
    return takenBack;
}

void ReelCoordinator::machineJudged(const JudgementEvent &event)
{
    if (m_settingQuestion && m_question && !m_question->judgement) {
        m_question->judgement = event;
        emit questionJudged(event);
        return;
    }
    withdrawQuestion(QuestionWithdrawal::ReelsMoved);
    if (event.isNewRest)
        record(event);
}

void ReelCoordinator::timerChanged(bool enabled)
{
    // The moment the reels start, the question is gone: an answer given
    // while they spin would be about a pattern no longer shown.
    if (enabled)
        withdrawQuestion(QuestionWithdrawal::ReelsStarted);
    else if (m_machine.isAtRest())
        m_practiceSpinning = false;
    const QString refusal = m_machine.moveRefusal();
    if (refusal != m_moveRefusal) {
        m_moveRefusal = refusal;
        emit moveRefusalChanged(refusal);
    }
}

void ReelCoordinator::reelMoved(int reel)
{
    // Only a tick moves a reel whose timer runs; a stop taken back moves it
    // once its timer is off.
    if (isPracticeReelSpinning(reel)) {
        const qint64 time = practiceTime();
        std::deque<qint64> &ticks = m_practiceTicks[reel - 1];
        ticks.push_back(time);
        while (ticks.front() < time - practiceTicksKeptMs)
            ticks.pop_front();
        emit practiceTicked(reel, time);
    }
    // A step moves the reels before it is judged: the question goes first,
    // so that the step's own judgement is shown and announced as usual.
    if (!m_settingQuestion)
        withdrawQuestion(QuestionWithdrawal::ReelsMoved);
}

} // namespace sorvex
