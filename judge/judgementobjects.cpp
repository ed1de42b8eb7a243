// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "judgementobjects.h"

namespace sorvex {

JudgementObject *JudgementObjects::object(int leftIndex)
{
    if (leftIndex < 1 || leftIndex > 21)
        return nullptr;
    // Index n lives in slot n - 1; the reference lets a lazily made object be stored in place and
    // kept until this container is destroyed.
    std::unique_ptr<JudgementObject> &slot = m_objects[leftIndex - 1];
    if (!slot)
        slot = std::make_unique<JudgementObject>(leftIndex);
    return slot.get();
}

const JudgementObject *JudgementObjects::existing(int leftIndex) const
{
    if (leftIndex < 1 || leftIndex > 21)
        return nullptr;
    return m_objects[leftIndex - 1].get();
}

} // namespace sorvex
