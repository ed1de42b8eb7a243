// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "schedulingpolicy.h"

#include "review/memoryreviewstore.h"
#include "review/reviewdeck.h"
#include "review/reviewscheduler.h"

#include <QDateTime>

namespace sorvex {

// 復習's own plan, as the program runs it: the scheduler over a store in
// memory, its clock set to noon of each simulated day.
class FsrsPolicy : public SchedulingPolicy
{
public:
    FsrsPolicy(const ReviewDeck &deck, int newPerDay);

    std::optional<int> nextDue(int day) override;
    std::optional<int> nextNew(int day) override;
    void answered(int card, int day, bool right) override;

private:
    void setDay(int day);

    QDateTime m_now;
    MemoryReviewStore m_store;
    ReviewScheduler m_scheduler;
};

} // namespace sorvex
