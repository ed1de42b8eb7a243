// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "symbol.h"

#include <QString>

namespace sorvex {

// A symbol's name in the interface's language: symbolName() in Japanese,
// "Red 7" in English. The main window names its symbols as the machine
// does, always in Japanese.
QString symbolDisplayName(Symbol symbol);

} // namespace sorvex
