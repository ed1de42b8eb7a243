// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fixedintervalpolicy.h"

namespace sorvex {

FixedIntervalPolicy::FixedIntervalPolicy(int interval, int newPerDay)
    : m_interval(interval)
    , m_newPerDay(newPerDay)
{}

std::optional<int> FixedIntervalPolicy::nextDue(int day)
{
    // Every due card is asked on its day, so nothing is ever overdue.
    QList<int> &due = m_dueOn[day];
    if (due.isEmpty())
        return std::nullopt;
    return due.takeFirst();
}

std::optional<int> FixedIntervalPolicy::nextNew(int day)
{
    if (m_taughtOn[day] >= m_newPerDay)
        return std::nullopt;
    ++m_taughtOn[day];
    return m_nextCard++;
}

void FixedIntervalPolicy::answered(int card, int day, bool)
{
    m_dueOn[day + m_interval].append(card);
}

} // namespace sorvex
