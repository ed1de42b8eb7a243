// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "coordinator/judgementdisplay.h"
#include "machine/reelmachine.h"

#include <QObject>
#include <QString>

namespace sorvex::testing {

// A judgement display without a window: what the main window's label and
// lamp would show, following the machine as the main window does, and
// whether the coordinator has concealed them.
class FakeJudgementDisplay : public JudgementDisplay
{
public:
    explicit FakeJudgementDisplay(ReelMachine &machine)
    {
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

    bool isConcealed() const { return m_concealed; }
    QString shownText() const { return m_concealed ? QString() : m_text; }
    bool isLampShown() const { return m_lampLit && !m_concealed; }

private:
    QString m_text;
    bool m_lampLit = false;
    bool m_concealed = false;
};

} // namespace sorvex::testing
