// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "machine/judgementevent.h"
#include "machine/stoppattern.h"

#include "judge/messagecode.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QString>

namespace sorvex {

// One judgement of the history, as the record gives it back.
struct HistoryRow
{
    // 1 for the oldest judgement of the history, counting up without gaps.
    qint64 sequence = 0;
    QDateTime time;
    StopPattern pattern;
    MessageCode code = MessageCode::W1;
    JudgementCause cause = JudgementCause::Step;
    // For a spin: the reels 1..3 in the order they were stopped.
    QList<int> stopOrder;
    // A quiz question, revealed once it was answered or withdrawn.
    bool quiz = false;
};

// One answer to a quiz question.
struct QuizAnswer
{
    QDateTime time;
    StopPattern pattern;
    // What was asked: "reach-me" (answers "yes" or "no") or "family"
    // (answers "W", "P", "U" or "N"), as the quiz_answers view shows it.
    QString level;
    QString answer;
    bool correct = false;
    // From the question shown to the answer.
    double seconds = 0;
};

// Questions asked and answered right.
struct AnswerTally
{
    int asked = 0;
    int right = 0;

    bool operator==(const AnswerTally &) const = default;
};

// Per message code: judgements shown, and distinct patterns seen.
struct CodeCount
{
    int shown = 0;
    int seen = 0;

    bool operator==(const CodeCount &) const = default;
};

// What one study day holds.
struct StudyDayTally
{
    QDate day;
    int judgements = 0;
    int answers = 0;
    int right = 0;

    bool operator==(const StudyDayTally &) const = default;
};

} // namespace sorvex

Q_DECLARE_METATYPE(sorvex::HistoryRow)
Q_DECLARE_METATYPE(sorvex::QuizAnswer)
