// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "interfacelanguage.h"

#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

namespace sorvex {

InterfaceLanguage interfaceLanguageFor(const QLocale &locale)
{
    const QStringList languages = locale.uiLanguages();
    // An empty list counts as the C locale, so it falls through to Japanese.
    const QString first = languages.isEmpty() ? QStringLiteral("C") : languages.constFirst();
    // Only the first, most preferred language counts. For example, {"en-US", "ja-JP"} gives
    // English, while {"ja-JP"} or {"C"} gives Japanese.
    return first.startsWith(QLatin1String("ja")) || first == QLatin1String("C") || first == QLatin1String("POSIX")
            ? InterfaceLanguage::Japanese
            : InterfaceLanguage::English;
}

InterfaceLanguage systemInterfaceLanguage()
{
    return interfaceLanguageFor(QLocale::system());
}

QString interfaceLanguageCode(InterfaceLanguage language)
{
    // Any value other than English gives "ja".
    return language == InterfaceLanguage::English ? QStringLiteral("en") : QStringLiteral("ja");
}

InterfaceLanguage installInterfaceLanguage()
{
    const InterfaceLanguage language = systemInterfaceLanguage();
    if (language == InterfaceLanguage::English) {
        // Kept for the whole run: the application holds only a pointer.
        static QTranslator translator;
        // The isEmpty check keeps a second call from loading and installing the translator again.
        // A failed load installs nothing, so the texts stay Japanese.
        if (translator.isEmpty() && translator.load(QStringLiteral(":/i18n/sorvex_en.qm")))
            QCoreApplication::installTranslator(&translator);
    }
    return language;
}

} // namespace sorvex
