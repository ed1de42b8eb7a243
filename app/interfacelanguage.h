// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QLocale;
class QString;

namespace sorvex {

// The language of everything beyond the machine's own windows and texts,
// which stay Japanese in either.
enum class InterfaceLanguage { Japanese, English };

// Japanese, the language the texts are written in, for a first interface
// language of Japanese and for the C or POSIX locale (as gettext leaves a
// program untranslated there, whatever LANGUAGE says); English for every
// other language.
InterfaceLanguage interfaceLanguageFor(const QLocale &locale);

// The system's choice: LANGUAGE, then LC_ALL, LC_MESSAGES and LANG.
InterfaceLanguage systemInterfaceLanguage();

// "ja" or "en".
QString interfaceLanguageCode(InterfaceLanguage language);

// Installs the English translation into the application when the system
// asks for English. Call it before the first window is built: a text is
// translated when it is set.
InterfaceLanguage installInterfaceLanguage();

} // namespace sorvex
