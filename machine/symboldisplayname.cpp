// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "symboldisplayname.h"

#include <QCoreApplication>

namespace sorvex {

namespace {

// lupdate reads the names here; the check below keeps them symbolName()'s.
constexpr std::array<const char *, allSymbols.size()> displayNames = {
        QT_TRANSLATE_NOOP("sorvex::Symbol", "赤７"),     QT_TRANSLATE_NOOP("sorvex::Symbol", "青７"),
        QT_TRANSLATE_NOOP("sorvex::Symbol", "チェリー"), QT_TRANSLATE_NOOP("sorvex::Symbol", "プラム"),
        QT_TRANSLATE_NOOP("sorvex::Symbol", "リプレイ"), QT_TRANSLATE_NOOP("sorvex::Symbol", "魚雷"),
        QT_TRANSLATE_NOOP("sorvex::Symbol", "潜水艦"),
};

// Both lists are indexed by the enumerator's value, so an edit to one list without the same edit
// to the other stops the build at the static_assert below.
constexpr bool sameAsSymbolNames()
{
    for (Symbol symbol : allSymbols) {
        if (std::string_view(displayNames[static_cast<std::size_t>(symbol)]) != symbolName(symbol))
            return false;
    }
    return true;
}
static_assert(sameAsSymbolNames());

} // namespace

QString symbolDisplayName(Symbol symbol)
{
    // Qt looks up the Japanese source text in the "sorvex::Symbol" context of the installed
    // translators; when no translator has it, the source text itself comes back.
    return QCoreApplication::translate("sorvex::Symbol", displayNames[static_cast<std::size_t>(symbol)]);
}

} // namespace sorvex
