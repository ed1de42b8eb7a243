// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "recordrows.h"

#include "review/clock.h"
#include "review/reviewlevel.h"

#include <QDate>
#include <QList>

#include <array>
#include <optional>
#include <vector>

namespace sorvex {

class ReviewStore;
class StudyRecord;

// One study day of the charts.
struct DayFigures
{
    QDate day;
    int answers = 0;
    int right = 0;
    // Patterns seen by the end of the day, of all 9261.
    int patternsSeen = 0;

    // Only for a day with answers.
    std::optional<double> accuracy() const;
    bool operator==(const DayFigures &) const = default;
};

// The quiz's answers about the patterns of one family, ever.
struct FamilyFigures
{
    char letter = 'W';
    AnswerTally tally;

    std::optional<double> accuracy() const;
    bool operator==(const FamilyFigures &) const = default;
};

// Where 復習's cards stand, per level: how many in each answered phase
// (learning, review, relearning), and how many fall due on each of the
// next days, today's count with the cards overdue.
struct ReviewFigures
{
    static constexpr int phases = 3;
    std::array<std::array<int, phases>, reviewLevelCount> byPhase {};
    QDate firstDueDay;
    std::array<QList<int>, reviewLevelCount> due;

    bool hasCards() const;
};

// The figures of the progress charts, read from the record's summaries
// only, never from its logs, so that each read stays quick however many
// answers the record holds. A day is 復習's study day, from 04:00 local
// time; "today" comes from the clock.
class ProgressFigures
{
public:
    static constexpr int dueDays = 30;

    ProgressFigures(const StudyRecord &record, Clock clock = systemClock());

    QDate today() const;
    // The `count` study days up to today, oldest first, every day there
    // whether or not it holds anything.
    std::vector<DayFigures> days(int count) const;
    // W, P, U and N, in that order.
    std::array<FamilyFigures, 4> families() const;
    ReviewFigures reviews(const ReviewStore &store) const;
    // Nothing seen and nothing answered yet.
    bool isEmpty() const;

private:
    const StudyRecord &m_record;
    Clock m_clock;
};

} // namespace sorvex
