// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cardrange.h"
#include "reviewlevel.h"

#include "machine/stoppattern.h"

#include <optional>

namespace sorvex {

// Names a 復習 card by a number that stays the same between runs and
// between the two settings of 「見分けにくい出目も出す」: a card is either
// one look (named by its first pattern in the order t1, t2, t3), or, for a
// look whose patterns answer differently, one of those patterns asked with
// its stop numbers.
//
//   id = level × 20000 + (asked with stops ? 10000 : 0) + pattern index
//
// where the pattern index is ((t1 − 1)·21 + t2 − 1)·21 + t3 − 1.
struct CardKey
{
    ReviewLevel level = ReviewLevel::ReachMe;
    StopPattern pattern;
    bool askedWithStops = false;

    int id() const;
    static std::optional<CardKey> fromId(int id);
    // The ids of a level's cards: the looks only, or with the patterns
    // asked by their stop numbers.
    static CardRange range(ReviewLevel level, bool withStops);
};

} // namespace sorvex
