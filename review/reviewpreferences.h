#pragma once

#include "reviewlevel.h"
#include "reviewsettings.h"

namespace sorvex {

// How 復習 was last set up, kept between runs in the program's settings:
// the quiz window sets it, and the study window counts the cards due by
// it. Values out of range are brought into range when read.
struct ReviewPreferences
{
    // The quiz was last in 復習 rather than drawing at random.
    bool reviewMode = false;
    ReviewLevel level = ReviewLevel::ReachMe;
    // 「見分けにくい出目も出す」
    bool withLookAlikes = false;
    ReviewSettings settings;

    static constexpr int maximumNewCardsPerDay = 500;

    static ReviewPreferences load();
    void save() const;

    bool operator==(const ReviewPreferences &) const = default;
};

} // namespace sorvex
