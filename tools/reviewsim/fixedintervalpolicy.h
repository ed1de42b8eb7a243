// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "schedulingpolicy.h"

#include <QList>

#include <map>

namespace sorvex {

// Every card due again a fixed number of days after each answer, right
// or wrong: the yardstick FSRS is measured against.
class FixedIntervalPolicy : public SchedulingPolicy
{
public:
    FixedIntervalPolicy(int interval, int newPerDay);

    std::optional<int> nextDue(int day) override;
    std::optional<int> nextNew(int day) override;
    void answered(int card, int day, bool right) override;

private:
    int m_interval;
    int m_newPerDay;
    int m_nextCard = 0;
    std::map<int, int> m_taughtOn; // day → cards taught
    std::map<int, QList<int>> m_dueOn;
};

} // namespace sorvex
