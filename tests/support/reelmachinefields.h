// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "machine/reelmachine.h"

namespace sorvex {

// What only tests read of a reel machine: the counters and fields behind
// the display, by the names the main window gives them.
class ReelMachineFields
{
public:
    explicit ReelMachineFields(const ReelMachine &machine)
        : m_machine(machine)
    {}

    const ReelModel &reel(int reel) const { return m_machine.m_reels.at(reel - 1); }
    bool isEnabled(MachineControl control) const { return m_machine.m_enabled[static_cast<int>(control)]; }
    int timerInterval(int timer) const { return m_machine.m_timers.at(timer - 1).interval; }
    qint16 timint() const { return m_machine.m_timint; }
    qint16 timgoukei() const { return m_machine.m_timgoukei; }
    qint16 stopped(int reel) const { return m_machine.m_stopped.at(reel - 1); }
    qint16 autostep() const { return m_machine.m_autostep; }
    const QList<int> &stopOrder() const { return m_machine.m_stopOrder; }
    qint16 r1jyoudan() const { return m_machine.m_r1jyoudan; }
    qint16 r2jyoudan() const { return m_machine.m_r2jyoudan; }
    qint16 r3jyoudan() const { return m_machine.m_r3jyoudan; }
    const QString &yakumei() const { return m_machine.m_yakumei; }
    const QString &tamaya() const { return m_machine.m_tamaya; }
    const JudgementObjects &subTables() const { return m_machine.m_subTables; }

private:
    const ReelMachine &m_machine;
};

inline ReelMachineFields inspect(const ReelMachine &machine)
{
    return ReelMachineFields(machine);
}

} // namespace sorvex
