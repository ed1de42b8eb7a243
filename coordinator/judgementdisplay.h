// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace sorvex {

// The one thing a study window, the quiz or the practice may ask of the
// main window's display: to hide its judgement and lamp until the player
// has answered. The coordinator holds it; tests give it a fake.
class JudgementDisplay
{
public:
    virtual ~JudgementDisplay() = default;

    // While concealed the display shows neither the judgement nor the lamp
    // and announces neither; revealing shows the latest judgement again.
    virtual void setJudgementConcealed(bool concealed) = 0;
};

} // namespace sorvex
