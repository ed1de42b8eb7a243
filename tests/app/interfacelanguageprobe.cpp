// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints the interface language the program would choose in this
// environment: Qt reads the locale settings once per process, so each case
// of tst_interfacelanguage runs one of these.
#include "app/interfacelanguage.h"

#include <QString>

#include <cstdio>

int main()
{
    std::puts(qPrintable(sorvex::interfaceLanguageCode(sorvex::systemInterfaceLanguage())));
    return 0;
}
