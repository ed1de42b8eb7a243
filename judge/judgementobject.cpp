// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "judgementobject.h"

#include "messagecatalogue.h"
#include "subtables.h"

namespace sorvex {

namespace {
// Valid top-row indices run 1..21; the same range bounds the left index, r2jyoudan and r3jyoudan.
bool isTopRowIndex(int index)
{
    return index >= 1 && index <= 21;
}
} // namespace

JudgementObject::JudgementObject(int leftIndex)
    : m_leftIndex(leftIndex)
{
    Q_ASSERT(isTopRowIndex(leftIndex));
}

QString JudgementObject::className() const
{
    return QStringLiteral("Class%1").arg(m_leftIndex);
}

QString JudgementObject::operationName() const
{
    return QStringLiteral("yaku%1").arg(m_leftIndex);
}

void JudgementObject::yaku()
{
    // A row index outside 1..21, such as the default 0 of a freshly built object, clears both
    // results instead of reading the sub-table.
    if (!isTopRowIndex(r2jyoudan) || !isTopRowIndex(r3jyoudan)) {
        yakumei.clear();
        tamaya.clear();
        return;
    }
    const MessageCode code = subTable(m_leftIndex).cell(r2jyoudan, r3jyoudan);
    yakumei = judgementText(code);
    // Both results come from the same code, so tamaya is "WIN" exactly when yakumei is a W text.
    tamaya = winMark(code);
}

bool JudgementObject::invoke(QStringView operation)
{
    if (operation != operationName())
        return false;
    yaku();
    return true;
}

} // namespace sorvex
