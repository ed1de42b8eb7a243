#pragma once

#include "cardstate.h"
#include "rating.h"

#include "machine/stoppattern.h"

#include <QDateTime>

#include <optional>

namespace sorvex {

// What a card was and became through one answer.
struct CardSnapshot
{
    CardPhase phase = CardPhase::New;
    MemoryState memory;
    QDate due;
};

// A question as the reels asked it, and the player's answer.
struct AskedOnReels
{
    // The pattern the reels showed: one of the card's look.
    StopPattern pattern;
    // Numbered as answerOf numbers the right answer.
    int given = 0;
};

// One answer as the record keeps it.
struct ReviewLogEntry
{
    // Given by the store, rising with every answer stored.
    qint64 id = 0;
    // In UTC.
    QDateTime time;
    int cardId = 0;
    Rating rating = Rating::Good;
    // Study days since the card's answer before; 0 on the same day and for
    // a card's first answer.
    int elapsedDays = 0;
    // The chance of recall FSRS gave the card when it was asked; none for
    // its first answer.
    std::optional<double> retrievability;
    CardSnapshot before;
    CardSnapshot after;
    // From the question shown to the answer given.
    double seconds = 0.0;
    // Nothing for an answer given without the reels (the simulated
    // learner's).
    std::optional<AskedOnReels> asked;
};

} // namespace sorvex
