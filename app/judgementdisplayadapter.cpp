// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "judgementdisplayadapter.h"

#include "reels/riru.h"

#include <QLineEdit>

namespace sorvex {

namespace {

QLineEdit *speedBox(Riru *riru)
{
    // The box is looked up by object name on each call. After detach, or with no child named
    // Text1, the result is nullptr.
    return riru ? riru->findChild<QLineEdit *>(QStringLiteral("Text1")) : nullptr;
}

} // namespace

void JudgementDisplayAdapter::setJudgementConcealed(bool concealed)
{
    // After detach, the request is dropped.
    if (m_riru)
        m_riru->setJudgementConcealed(concealed);
}

QString JudgementDisplayAdapter::reelSpeedText() const
{
    const QLineEdit *box = speedBox(m_riru);
    // Without a box, the text reads as empty.
    return box ? box->text() : QString();
}

void JudgementDisplayAdapter::setReelSpeedText(const QString &text)
{
    if (QLineEdit *box = speedBox(m_riru))
        box->setText(text);
}

} // namespace sorvex
