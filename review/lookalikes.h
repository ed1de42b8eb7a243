// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "reviewlevel.h"

#include <QList>

#include <array>
#include <vector>

namespace sorvex {

struct StopPattern;

// Stop patterns a player cannot tell apart by what the reels show. Many
// stops of one reel show the same three symbols (left 2 and 7, middle 5
// and 18, ...), so whole patterns look alike although the tables judge
// them differently; a question about such a pattern cannot be answered
// from the reels alone. Patterns are grouped by every symbol in the rows
// taken into account, from the strips.
class LookAlikes
{
public:
    enum class Rows : std::uint8_t {
        Window,        // the 3 × 3 symbols in the reel window
        WithOuterRows, // and the row just above and below it
    };

    explicit LookAlikes(Rows rows = Rows::Window);
    // The window's groups, made once and shared.
    static const LookAlikes &window();

    // Every pattern that looks like pattern, itself included, in the
    // order t1, t2, t3.
    QList<StopPattern> alikes(const StopPattern &pattern) const;
    // True when every pattern that looks like this one has its answer at
    // level, so that what the reels show decides the question.
    bool decides(const StopPattern &pattern, ReviewLevel level) const;
    // The groups of patterns that look alike, each in the order t1, t2, t3,
    // ordered by their first pattern; singletons included.
    QList<QList<StopPattern>> groups() const;
    // Only the groups whose answers at level differ: the traps worth
    // studying side by side.
    QList<QList<StopPattern>> ambiguousGroups(ReviewLevel level) const;

private:
    using Group = std::vector<int>; // pattern indices

    static QList<StopPattern> patternsOf(const Group &group);
    int groupIndexOf(const StopPattern &pattern) const;

    std::vector<Group> m_groups;
    std::vector<int> m_groupOf;                                // by pattern index
    std::array<std::vector<bool>, reviewLevelCount> m_decides; // by group
};

} // namespace sorvex
