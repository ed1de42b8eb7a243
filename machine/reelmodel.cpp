// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reelmodel.h"

#include "platform/core/integerconversion.h"

namespace sorvex {

// Sets both fields together, so offset() always matches the position last stored; for example,
// position 1 gives 1 * 975 - 20280 = -19305.
qint16 ReelModel::store(qint16 position)
{
    m_position = position;
    m_offset = offsetFor(position);
    return m_offset;
}

qint16 ReelModel::advance()
{
    qint16 next = static_cast<qint16>(m_position + 1);
    // This is reached only when stepDown() left the counter at 21, and that tick goes on to stop
    // 1.
    if (next >= 22)
        next = 1;
    const qint16 offset = store(next);
    // Stop 21 is kept as 0 so that the next tick's "+ 1" reaches stop 1.
    if (m_position == 21)
        m_position = 0;
    return offset;
}

qint16 ReelModel::stepDown()
{
    // Both 21 and 0 step to 1; 20 steps to 21, which stays 21 here rather than becoming 0.
    const qint16 from = m_position == 21 ? 0 : m_position;
    return store(static_cast<qint16>(from + 1));
}

qint16 ReelModel::stepUp()
{
    // Both 0 and 21 step to 20; 1 steps to 0, whose offset is -20280.
    const qint16 from = m_position == 0 ? 21 : m_position;
    return store(static_cast<qint16>(from - 1));
}

int ReelModel::readBack(double pictureTop)
{
    // For example, a top of 195 gives (195 + 20280) / 975 = 21, which is index 1; a top of -20280
    // gives 0, which counts as 21 and is also index 1.
    return topRowIndex(floatToInt16((pictureTop - topAtPositionZero) / cellTwips));
}

} // namespace sorvex
