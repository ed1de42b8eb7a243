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
// language of Japanese and for the C or POSIX locale; English for every
// other language. LANGUAGE chooses even over the C locale, so that
// LANGUAGE=en starts the English interface wherever it is set.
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
