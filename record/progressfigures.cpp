// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progressfigures.h"

#include "studyrecord.h"

#include "review/cardkey.h"
#include "review/cardstate.h"
#include "review/reviewstore.h"
#include "review/studyday.h"

#include <algorithm>

namespace sorvex {

namespace {

// No answers gives no share rather than a division by zero; 3 right of 4 gives 0.75.
std::optional<double> share(int right, int answers)
{
    if (answers <= 0)
        return std::nullopt;
    return double(right) / answers;
}

} // namespace

std::optional<double> DayFigures::accuracy() const
{
    return share(right, answers);
}

std::optional<double> FamilyFigures::accuracy() const
{
    return share(tally.right, tally.asked);
}

// True when any phase count of any level is above zero.
bool ReviewFigures::hasCards() const
{
    for (const auto &level : byPhase) {
        for (const int count : level) {
            if (count > 0)
                return true;
        }
    }
    return false;
}

ProgressFigures::ProgressFigures(const StudyRecord &record, Clock clock)
    : m_record(record)
    , m_clock(std::move(clock))
{}

QDate ProgressFigures::today() const
{
    // Today is the study day of the injected clock's time, so a test can pin it.
    return studyDayOf(m_clock());
}

std::vector<DayFigures> ProgressFigures::days(int count) const
{
    const QDate last = today();
    // A count below 1 counts as 1; a count of 7 gives today and the six days before it.
    const QDate first = last.addDays(1 - std::max(count, 1));
    std::vector<DayFigures> days;
    std::vector<QDateTime> ends;
    for (QDate day = first; day <= last; day = day.addDays(1)) {
        days.push_back({day, 0, 0, 0});
        // Each day ends where the next study day starts, and each end is used below to count
        // patterns seen before it.
        ends.push_back(studyDayStart(day.addDays(1)));
    }
    for (const StudyDayTally &tally : m_record.studyDays(first, last)) {
        // Each tally's day must lie between first and last, since its distance from first is used
        // as an index.
        DayFigures &day = days[std::size_t(first.daysTo(tally.day))];
        day.answers = tally.answers;
        day.right = tally.right;
    }
    // One count per end, so seen[i] is the number of patterns seen before day i ended.
    const std::vector<int> seen = m_record.patternsSeenBefore(ends);
    for (std::size_t i = 0; i < days.size(); ++i)
        days[i].patternsSeen = seen[i];
    return days;
}

std::array<FamilyFigures, 4> ProgressFigures::families() const
{
    // Codes whose letter is none of these four are left out of every family.
    std::array<FamilyFigures, 4> families = {{{'W', {}}, {'P', {}}, {'U', {}}, {'N', {}}}};
    for (const auto &[code, tally] : m_record.quizTallies()) {
        for (FamilyFigures &family : families) {
            if (family.letter == codeLetter(code)) {
                family.tally.asked += tally.asked;
                family.tally.right += tally.right;
            }
        }
    }
    return families;
}

ReviewFigures ProgressFigures::reviews(const ReviewStore &store) const
{
    ReviewFigures figures;
    const QDate first = today();
    figures.firstDueDay = first;
    for (const ReviewLevel level : {ReviewLevel::ReachMe, ReviewLevel::Family}) {
        // Each level's enum value is its slot in byPhase and due.
        const std::size_t slot = std::size_t(level);
        // Every card of the level, asked with its stop numbers or not.
        const CardRange range = CardKey::range(level, true);
        const std::array<int, 4> phases = store.phaseCounts(range);
        // Three of the four phase counts are kept, in the order learning, review, relearning.
        figures.byPhase[slot] = {phases[std::size_t(CardPhase::Learning)], phases[std::size_t(CardPhase::Review)],
                                 phases[std::size_t(CardPhase::Relearning)]};
        // Index 0 comes from dueCountBy() for today, and index k counts the cards due on today +
        // k, up to dueDays - 1.
        QList<int> due = store.dueCounts(range, first.addDays(1), dueDays - 1);
        due.prepend(store.dueCountBy(range, first));
        figures.due[slot] = due;
    }
    return figures;
}

bool ProgressFigures::isEmpty() const
{
    // Empty only when no pattern was ever seen and no quiz was answered.
    return m_record.patternsSeen() == 0 && m_record.quizTallies().empty();
}

} // namespace sorvex
