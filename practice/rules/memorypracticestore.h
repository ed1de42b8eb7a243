// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "practicepress.h"
#include "practicestore.h"

namespace sorvex {

// The presses of this run only.
class MemoryPracticeStore : public PracticeStore
{
public:
    bool add(const PracticePress &press) override
    {
        m_presses.append(press);
        return true;
    }
    QList<PracticePress> presses() const override { return m_presses; }

private:
    QList<PracticePress> m_presses;
};

} // namespace sorvex
