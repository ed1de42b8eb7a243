#pragma once

namespace sorvex {

// What the player sets for 復習.
struct ReviewSettings
{
    // The chance of recall at which a card falls due: 0.80 … 0.97. Higher
    // means shorter intervals and more reviews.
    double desiredRetention = 0.9;
    // New cards introduced on one study day, at most.
    int newCardsPerDay = 20;

    bool operator==(const ReviewSettings &) const = default;
};

} // namespace sorvex
