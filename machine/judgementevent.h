// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "stoppattern.h"

#include "judge/messagecode.h"

#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QString>

namespace sorvex {

// What brought a judgement to the display.
enum class JudgementCause : quint8 {
    Spin,     // the third stop of a manual spin
    Step,     // a ▲ or ▼ button
    AutoMode, // the sequencer's judging steps
    Jump,     // a move asked for by the study window
    Quiz,     // a move that sets a quiz question
    Practice, // a stop of the stop-timing practice
};

// One judgement of the reels at rest, as the machine made it: everything a
// listener needs, so that none of them reads a widget back, asks the
// machine again or works the code out from the tables a second time.
struct JudgementEvent
{
    // When the machine judged, in UTC.
    QDateTime time;
    StopPattern pattern;
    MessageCode code = MessageCode::W1;
    // One to three lines joined by CR LF, as the label shows it.
    QString text;
    // The lamp after this judgement: the setting form switches it on or
    // off, the switching form only on, so a lamp lit earlier may stay lit.
    bool lampLit = false;
    JudgementCause cause = JudgementCause::Step;
    // For a spin: the reels 1..3 in the order they were stopped.
    QList<int> stopOrder;
    // False when this judges a rest already judged (the auto mode judges
    // each cycle twice) or while a reel still spins (a resumed auto cycle):
    // shown, but neither counted, recorded nor announced.
    bool isNewRest = true;
};

} // namespace sorvex

Q_DECLARE_METATYPE(sorvex::JudgementEvent)
