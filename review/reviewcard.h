// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cardkey.h"

#include <QList>

namespace sorvex {

// One card of a deck: what it asks and every pattern that may show it.
struct ReviewCard
{
    CardKey key;
    // The look's patterns; just the one for a card asked with its stops.
    QList<StopPattern> patterns;
    // The right answer (answerOf) shared by all of them.
    int answer = 0;
};

} // namespace sorvex
