// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QString;

namespace sorvex {

// What a study window, the quiz or the practice may ask of the main
// window's display: to hide its judgement and lamp until the player has
// answered, and the speed box the practice's spins run at. The
// coordinator holds it; tests give it a fake.
class JudgementDisplay
{
public:
    virtual ~JudgementDisplay() = default;

    // While concealed the display shows neither the judgement nor the lamp
    // and announces neither; revealing shows the latest judgement again.
    virtual void setJudgementConcealed(bool concealed) = 0;

    // The reel speed box (Text1) as the player left it, read when a
    // practice spin starts as the start button reads it; and a new text put
    // there as if the player had typed it.
    virtual QString reelSpeedText() const = 0;
    virtual void setReelSpeedText(const QString &text) = 0;
};

} // namespace sorvex
