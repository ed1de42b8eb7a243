// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QLabel;

namespace sorvex {

// A label whose name for screen readers changes only when the program says
// so, and is announced only when it says so. Qt announces a plain label's
// every new text, and every call of setAccessibleName even when nothing
// changed, so a label that is set up, emptied and concealed around one
// judgement would be read three times; these labels are read once.
// `spoken` must not be empty.
void makeSpokenLabel(QLabel *label, const QString &spoken);
// What a screen reader reads of the label from now on; with `announce`,
// it reads it now.
void setSpokenText(QLabel *label, const QString &spoken, bool announce);

} // namespace sorvex
