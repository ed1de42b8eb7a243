// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "causenames.h"

#include <array>
#include <utility>

namespace sorvex {

namespace {

// Reels are numbered from 1, so a stop order may hold only 1, 2 and 3.
constexpr int reelCount = 3;

// Causes and names are all distinct, so parseCauseName undoes causeName exactly for the six
// causes.
constexpr std::array<std::pair<JudgementCause, QLatin1StringView>, 6> names = {{
        {JudgementCause::Spin, QLatin1StringView("spin")},
        {JudgementCause::Step, QLatin1StringView("step")},
        {JudgementCause::AutoMode, QLatin1StringView("auto")},
        {JudgementCause::Jump, QLatin1StringView("jump")},
        {JudgementCause::Quiz, QLatin1StringView("quiz")},
        {JudgementCause::Practice, QLatin1StringView("practice")},
}};

} // namespace

QLatin1StringView causeName(JudgementCause cause)
{
    for (const auto &[value, name] : names) {
        if (value == cause)
            return name;
    }
    // A cause outside the table gets an empty name.
    return {};
}

std::optional<JudgementCause> parseCauseName(QStringView name)
{
    for (const auto &[value, known] : names) {
        if (name == known)
            return value;
    }
    // Matching is exact and case-sensitive: "Spin" or " spin" gives nothing.
    return std::nullopt;
}

QString stopOrderText(const QList<int> &stopOrder)
{
    QString text;
    // One digit character per reel, so {3, 1, 2} gives "312"; an empty order gives an empty
    // string.
    for (int reel : stopOrder)
        text.append(QChar(u'0' + reel));
    return text;
}

std::optional<QList<int>> parseStopOrder(QStringView text)
{
    QList<int> order;
    for (QChar digit : text) {
        const int reel = digit.digitValue();
        // digitValue() is -1 for a non-digit, so a letter fails the range test like "4" does; "33"
        // fails as a repeat. Empty text passes and gives an empty order.
        if (reel < 1 || reel > reelCount || order.contains(reel))
            return std::nullopt;
        order.append(reel);
    }
    return order;
}

} // namespace sorvex
