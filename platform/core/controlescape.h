// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace sorvex {

// Text from outside, such as a command-line argument, made safe to quote in
// a message for a terminal: its control characters (C0, DEL and C1), which
// could clear the screen, move the cursor or retitle the window, are shown
// as escapes: \t, \n and \r by name, the others as \xNN. A backslash is
// doubled, so the escape of a control character cannot be confused with the
// same letters typed.
QString escapeControlCharacters(QStringView text);

} // namespace sorvex
