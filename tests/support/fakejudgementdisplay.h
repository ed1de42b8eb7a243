// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "coordinator/judgementdisplay.h"
#include "machine/reelmachine.h"

#include <QObject>
#include <QString>

namespace sorvex::testing {

// A judgement display without a window: what the main window's label and
// lamp would show, following the machine as the main window does, whether
// the coordinator has concealed them, and the speed box.
class FakeJudgementDisplay : public JudgementDisplay
{
public:
    explicit FakeJudgementDisplay(ReelMachine &machine)
        : m_speedText(machine.boxText(IntervalBox::ReelSpeed))
    {
        QObject::connect(&machine, &ReelMachine::boxTextChanged, &machine,
                         [this](IntervalBox box, const QString &text) {
                             if (box == IntervalBox::ReelSpeed)
                                 m_speedText = text;
                         });
        QObject::connect(&machine, &ReelMachine::judged, &machine, [this](const JudgementEvent &event) {
            m_text = event.text;
            m_lampLit = event.lampLit;
        });
        QObject::connect(&machine, &ReelMachine::judgementCleared, &machine, [this] {
            m_text.clear();
            m_lampLit = false;
        });
    }

    void setJudgementConcealed(bool concealed) override { m_concealed = concealed; }
    QString reelSpeedText() const override { return m_speedText; }
    void setReelSpeedText(const QString &text) override { m_speedText = text; }

    bool isConcealed() const { return m_concealed; }
    QString shownText() const { return m_concealed ? QString() : m_text; }
    bool isLampShown() const { return m_lampLit && !m_concealed; }

private:
    QString m_text;
    bool m_lampLit = false;
    bool m_concealed = false;
    QString m_speedText;
};

} // namespace sorvex::testing
