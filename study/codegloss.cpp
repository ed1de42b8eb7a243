// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "codegloss.h"

#include <QCoreApplication>

namespace sorvex {

namespace {

// Must be the same context string the QT_TRANSLATE_NOOP entries use. Under any other context,
// translate() would find nothing, and every gloss would come back empty.
constexpr const char *glossContext = "sorvex::CodeGloss";

// By message code. The source texts are the codes themselves: a gloss is
// written in the translation, from the judgement text the code stands for.
constexpr const char *glossSources[messageCodeCount] = {
        QT_TRANSLATE_NOOP("sorvex::CodeGloss", "W1"),  QT_TRANSLATE_NOOP("sorvex::CodeGloss", "W2"),
        QT_TRANSLATE_NOOP("sorvex::CodeGloss", "W3"),  QT_TRANSLATE_NOOP("sorvex::CodeGloss", "W4"),
        QT_TRANSLATE_NOOP("sorvex::CodeGloss", "W5"),  QT_TRANSLATE_NOOP("sorvex::CodeGloss", "W6"),
        QT_TRANSLATE_NOOP("sorvex::CodeGloss", "W7"),  QT_TRANSLATE_NOOP("sorvex::CodeGloss", "W8"),
        QT_TRANSLATE_NOOP("sorvex::CodeGloss", "W9"),  QT_TRANSLATE_NOOP("sorvex::CodeGloss", "W10"),
        QT_TRANSLATE_NOOP("sorvex::CodeGloss", "W11"), QT_TRANSLATE_NOOP("sorvex::CodeGloss", "W12"),
        QT_TRANSLATE_NOOP("sorvex::CodeGloss", "W13"), QT_TRANSLATE_NOOP("sorvex::CodeGloss", "P1"),
        QT_TRANSLATE_NOOP("sorvex::CodeGloss", "P2"),  QT_TRANSLATE_NOOP("sorvex::CodeGloss", "P3"),
        QT_TRANSLATE_NOOP("sorvex::CodeGloss", "P4"),  QT_TRANSLATE_NOOP("sorvex::CodeGloss", "P5"),
        QT_TRANSLATE_NOOP("sorvex::CodeGloss", "P6"),  QT_TRANSLATE_NOOP("sorvex::CodeGloss", "U1"),
        QT_TRANSLATE_NOOP("sorvex::CodeGloss", "U2"),  QT_TRANSLATE_NOOP("sorvex::CodeGloss", "U3"),
        QT_TRANSLATE_NOOP("sorvex::CodeGloss", "U4"),  QT_TRANSLATE_NOOP("sorvex::CodeGloss", "U5"),
        QT_TRANSLATE_NOOP("sorvex::CodeGloss", "U6"),  QT_TRANSLATE_NOOP("sorvex::CodeGloss", "U7"),
        QT_TRANSLATE_NOOP("sorvex::CodeGloss", "U8"),  QT_TRANSLATE_NOOP("sorvex::CodeGloss", "U9"),
        QT_TRANSLATE_NOOP("sorvex::CodeGloss", "U10"), QT_TRANSLATE_NOOP("sorvex::CodeGloss", "U11"),
        QT_TRANSLATE_NOOP("sorvex::CodeGloss", "U12"), QT_TRANSLATE_NOOP("sorvex::CodeGloss", "U13"),
        QT_TRANSLATE_NOOP("sorvex::CodeGloss", "U14"), QT_TRANSLATE_NOOP("sorvex::CodeGloss", "N1"),
        QT_TRANSLATE_NOOP("sorvex::CodeGloss", "N2"),  QT_TRANSLATE_NOOP("sorvex::CodeGloss", "N3"),
        QT_TRANSLATE_NOOP("sorvex::CodeGloss", "N4"),  QT_TRANSLATE_NOOP("sorvex::CodeGloss", "N5"),
        QT_TRANSLATE_NOOP("sorvex::CodeGloss", "N6"),  QT_TRANSLATE_NOOP("sorvex::CodeGloss", "N7"),
        QT_TRANSLATE_NOOP("sorvex::CodeGloss", "N8"),  QT_TRANSLATE_NOOP("sorvex::CodeGloss", "N9"),
};

} // namespace

QString codeGloss(MessageCode code)
{
    // The code's value indexes glossSources, which holds messageCodeCount entries. The array's
    // entries must stay in MessageCode's order, because the entry at a code's value is taken as
    // that code's source.
    const char *source = glossSources[static_cast<int>(code)];
    // With no translation for it, translate() returns the source text itself. For example, with no
    // translator installed, W1 comes back as "W1", equals its source, and so gives an empty gloss.
    // A translation whose gloss happens to equal the code would be dropped the same way.
    const QString gloss = QCoreApplication::translate(glossContext, source);
    // Untranslated, the code would only repeat the code column.
    return gloss == QLatin1String(source) ? QString() : gloss;
}

} // namespace sorvex
