// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "judge/messagecode.h"

#include <QString>

namespace sorvex {

// What a judgement means, in a few words of the interface's language, for a
// player who does not read the machine's Japanese texts: "Reach-me: BIG
// confirmed" beside 「リーチ目　ＢＩＧです。」. The glosses exist only in a
// translation; in Japanese, the texts speak for themselves and this is
// empty.
QString codeGloss(MessageCode code);

} // namespace sorvex
