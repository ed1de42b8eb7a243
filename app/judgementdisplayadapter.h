// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "coordinator/judgementdisplay.h"

namespace sorvex {

class Riru;

// The main window's judgement label, lamp and speed box as the coordinator
// sees them.
class JudgementDisplayAdapter : public JudgementDisplay
{
public:
    explicit JudgementDisplayAdapter(Riru &riru)
        : m_riru(&riru)
    {}

    void setJudgementConcealed(bool concealed) override;
    QString reelSpeedText() const override;
    void setReelSpeedText(const QString &text) override;
    // From now on nothing reaches the main window: it is being destroyed,
    // and a quiz closed with it must not give back a judgement to it.
    void detach() { m_riru = nullptr; }

private:
    Riru *m_riru;
};

} // namespace sorvex
