// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reelcoordinator.h"

#include "judgementdisplay.h"

#include "machine/patternindex.h"
#include "machine/reelmachine.h"

namespace sorvex {

ReelCoordinator::ReelCoordinator(ReelMachine &machine, JudgementDisplay &display, QObject *parent)
    : QObject(parent)
    , m_machine(machine)
    , m_display(display)
    , m_moveRefusal(machine.moveRefusal())
{
    connect(&machine, &ReelMachine::judged, this, &ReelCoordinator::machineJudged);
    connect(&machine, &ReelMachine::timerEnabledChanged, this, [this](int, bool enabled) { timerChanged(enabled); });
    connect(&machine, &ReelMachine::reelMoved, this, &ReelCoordinator::reelMoved);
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
    const QString refusal = m_machine.moveRefusal();
    if (refusal != m_moveRefusal) {
        m_moveRefusal = refusal;
        emit moveRefusalChanged(refusal);
    }
}

void ReelCoordinator::reelMoved()
{
    // A step moves the reels before it is judged: the question goes first,
    // so that the step's own judgement is shown and announced as usual.
    if (!m_settingQuestion)
        withdrawQuestion(QuestionWithdrawal::ReelsMoved);
}

} // namespace sorvex
