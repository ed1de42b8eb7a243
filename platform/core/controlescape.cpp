// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controlescape.h"

namespace sorvex {

QString escapeControlCharacters(QStringView text)
{
    QString escaped;
    // The result is at least as long as the input, since every character yields one or more.
    escaped.reserve(text.size());
    for (const QChar character : text) {
        switch (character.unicode()) {
        case u'\\':
            escaped += QLatin1String("\\\\");
            break;
        case u'\t':
            escaped += QLatin1String("\\t");
            break;
        case u'\n':
            escaped += QLatin1String("\\n");
            break;
        case u'\r':
            escaped += QLatin1String("\\r");
            break;
        default:
            // Other_Control covers exactly U+0000 to U+001F and U+007F to U+009F, so two
            // lower-case hex digits always suffice; ESC, for example, becomes \x1b.
            if (character.category() == QChar::Other_Control)
                escaped += QStringLiteral("\\x%1").arg(character.unicode(), 2, 16, QLatin1Char('0'));
            else
                escaped += character;
        }
    }
    return escaped;
}

} // namespace sorvex
