// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cardkey.h"

#include "machine/patternindex.h"

namespace sorvex {

namespace {
constexpr int stopsOffset = 10000;
constexpr int levelStride = 2 * stopsOffset;
// Pattern indices stay below 10000, so an index never spills into the stops half. For example,
// level 1 asked with stops at index 5 gives 20000 + 10000 + 5 = 30005.
static_assert(patternCount <= stopsOffset);
} // namespace

int CardKey::id() const
{
    return static_cast<int>(level) * levelStride + (askedWithStops ? stopsOffset : 0) + patternIndex(pattern);
}

std::optional<CardKey> CardKey::fromId(int id)
{
    const int level = id / levelStride;
    const int rest = id % levelStride;
    const int index = rest % stopsOffset;
    // Division truncates toward zero, so a negative id is turned away by the sign test rather than
    // by its level.
    if (id < 0 || level >= reviewLevelCount || index >= patternCount)
        return std::nullopt;
    return CardKey {static_cast<ReviewLevel>(level), patternAt(index), rest >= stopsOffset};
}

CardRange CardKey::range(ReviewLevel level, bool withStops)
{
    const int first = static_cast<int>(level) * levelStride;
    // Without stops the range is only the lower half, [first, first + 10000).
    return {first, first + (withStops ? levelStride : stopsOffset)};
}

} // namespace sorvex
