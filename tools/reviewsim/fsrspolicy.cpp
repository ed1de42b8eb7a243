// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fsrspolicy.h"

namespace sorvex {

namespace {
// Simulated day n maps to this date plus n days.
const QDate firstDay(2025, 1, 6);
} // namespace

// The scheduler reads the time through the lambda, so every method below sets m_now before calling
// it. m_store is declared before m_scheduler, so the store exists when the scheduler is built.
FsrsPolicy::FsrsPolicy(const ReviewDeck &deck, int newPerDay)
    : m_scheduler(m_store, deck.range(), deck.newCardOrder(), [this] { return m_now; }, {0.9, newPerDay})
{}

void FsrsPolicy::setDay(int day)
{
    m_now = QDateTime(firstDay.addDays(day), QTime(12, 0));
}

std::optional<int> FsrsPolicy::nextDue(int day)
{
    setDay(day);
    return m_scheduler.nextDue();
}

std::optional<int> FsrsPolicy::nextNew(int day)
{
    setDay(day);
    return m_scheduler.nextNew();
}

void FsrsPolicy::answered(int card, int day, bool right)
{
    setDay(day);
    m_scheduler.answer(card, right ? Rating::Good : Rating::Again, 0.0);
}

} // namespace sorvex
