// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lookalikes.h"

#include "machine/patternindex.h"
#include "machine/stoppattern.h"

#include <map>

namespace sorvex {

namespace {

// Every symbol shown, three bits each: at most 3 reels × 5 rows × 3 bits.
quint64 lookOf(const StopPattern &pattern, LookAlikes::Rows rows)
{
    const bool outer = rows == LookAlikes::Rows::WithOuterRows;
    const int first = static_cast<int>(outer ? Row::AboveFrame : Row::Top);
    const int last = static_cast<int>(outer ? Row::BelowFrame : Row::Bottom);
    quint64 look = 0;
    // Symbols are shifted in three bits at a time, reel by reel and row by row. Two patterns
    // therefore share a value exactly when every symbol considered matches; 15 symbols use 45 of
    // the 64 bits.
    for (Reel reel : allReels) {
        for (int row = first; row <= last; ++row)
            look = look << 3 | static_cast<quint64>(pattern.symbol(reel, static_cast<Row>(row)));
    }
    return look;
}

} // namespace

LookAlikes::LookAlikes(Rows rows)
    : m_groupOf(patternCount)
{
    std::map<quint64, int> groupOfLook;
    for (int index = 0; index < patternCount; ++index) {
        // try_emplace leaves an existing entry alone, so a look seen before keeps its group and a
        // new look gets the next group number. Groups thus come out ordered by their first pattern
        // index, each listing its indices in ascending order.
        const auto [place, added] = groupOfLook.try_emplace(lookOf(patternAt(index), rows), int(m_groups.size()));
        if (added)
            m_groups.emplace_back();
        m_groups[std::size_t(place->second)].push_back(index);
        m_groupOf[std::size_t(index)] = place->second;
    }
    // Only these two levels get a table. A group decides a level when every member gives the same
    // answer as its first member.
    for (ReviewLevel level : {ReviewLevel::ReachMe, ReviewLevel::Family}) {
        std::vector<bool> &decides = m_decides[std::size_t(level)];
        decides.reserve(m_groups.size());
        for (const Group &group : m_groups) {
            const int answer = answerOf(patternAt(group.front()), level);
            bool same = true;
            for (int index : group)
                same = same && answerOf(patternAt(index), level) == answer;
            decides.push_back(same);
        }
    }
}

const LookAlikes &LookAlikes::window()
{
    // A function-local static is built on the first call and reused on every later one.
    static const LookAlikes lookAlikes(Rows::Window);
    return lookAlikes;
}

QList<StopPattern> LookAlikes::patternsOf(const Group &group)
{
    QList<StopPattern> patterns;
    patterns.reserve(qsizetype(group.size()));
    for (int index : group)
        patterns.append(patternAt(index));
    return patterns;
}

int LookAlikes::groupIndexOf(const StopPattern &pattern) const
{
    // The pattern's index picks its group through the table the constructor filled.
    return m_groupOf[std::size_t(patternIndex(pattern))];
}

QList<StopPattern> LookAlikes::alikes(const StopPattern &pattern) const
{
    return patternsOf(m_groups[std::size_t(groupIndexOf(pattern))]);
}

bool LookAlikes::decides(const StopPattern &pattern, ReviewLevel level) const
{
    // Both lookups read tables filled in the constructor, so no answers are compared here.
    return m_decides[std::size_t(level)][std::size_t(groupIndexOf(pattern))];
}

QList<QList<StopPattern>> LookAlikes::groups() const
{
    QList<QList<StopPattern>> all;
    for (const Group &group : m_groups)
        all.append(patternsOf(group));
    return all;
}

QList<QList<StopPattern>> LookAlikes::ambiguousGroups(ReviewLevel level) const
{
    QList<QList<StopPattern>> ambiguous;
    const std::vector<bool> &decides = m_decides[std::size_t(level)];
    for (std::size_t group = 0; group < m_groups.size(); ++group) {
        // A false entry means the group's members answer differently at this level.
        if (!decides[group])
            ambiguous.append(patternsOf(m_groups[group]));
    }
    return ambiguous;
}

} // namespace sorvex
