// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "judgementdisplayadapter.h"

#include "reels/riru.h"

namespace sorvex {

void JudgementDisplayAdapter::setJudgementConcealed(bool concealed)
{
    if (m_riru)
        m_riru->setJudgementConcealed(concealed);
}

} // namespace sorvex
