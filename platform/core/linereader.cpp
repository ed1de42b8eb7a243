// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "linereader.h"

#include <QStringView>

namespace sorvex {

QStringList splitRuntimeLines(QStringView text)
{
    QStringList lines;
    qsizetype lineStart = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        // Only CR ends a line; an LF on its own is copied into the line.
        if (text[i] != u'\r')
            continue;
        lines.append(text.mid(lineStart, i - lineStart).toString());
        // The LF of a CR LF pair is skipped with its CR, so the pair makes one break, while
        // "a\r\r" gives "a" and "".
        if (i + 1 < size && text[i + 1] == u'\n')
            ++i;
        lineStart = i + 1;
    }
    // For example, "a\r\nb" gives "a" then "b", and empty text gives no lines.
    if (lineStart < size)
        lines.append(text.mid(lineStart).toString());
    return lines;
}

} // namespace sorvex
