// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "machine/judgementevent.h"

#include <QList>
#include <QString>

#include <optional>

namespace sorvex {

// How the record and the progress file of earlier versions name a cause:
// "spin", "step", "auto", "jump", "quiz", "practice".
QLatin1StringView causeName(JudgementCause cause);
std::optional<JudgementCause> parseCauseName(QStringView name);

// A spin's stop order as the record keeps it: {3, 1, 2} is "312".
QString stopOrderText(const QList<int> &stopOrder);
// Nothing unless every reel 1..3 appears at most once.
std::optional<QList<int>> parseStopOrder(QStringView text);

} // namespace sorvex
