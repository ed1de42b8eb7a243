// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>

class QWidget;

namespace sorvex {

// Tells a listening screen reader that a widget's name, description or
// text has changed, so that it reads the new one: for what an accessible
// interface of ours reports, which Qt cannot know has changed. (Qt itself
// announces every setAccessibleName and setAccessibleDescription, and a
// plain label's every new text.)
void announceAccessibleChange(QWidget *widget, QAccessible::Event change);

} // namespace sorvex
