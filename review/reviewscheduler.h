#pragma once

#include "cardrange.h"
#include "clock.h"
#include "fsrs.h"
#include "reviewlogentry.h"
#include "reviewsettings.h"
#include "todaycounts.h"

#include <QList>

#include <optional>

namespace sorvex {

class ReviewStore;

// The day's plan over a store: which card to ask next, and what an answer
// does to it. The plan keeps nothing of its own that the store does not
// hold, so a session may stop after any answer and a new plan over the
// same store goes on exactly where it stopped.
//
// Order: first a card answered wrong earlier today, once three other
// answers have been given since (its answer then moves its stability by
// FSRS's same-day formula); then the due cards, oldest due first; then new
// cards, up to the day's limit; last the cards answered wrong today that
// are not yet back in turn, rather than ending the day early. A card
// answered wrong also gets the due day FSRS gives it, so if the day ends
// before it came back it is simply due then.
class ReviewScheduler
{
public:
    enum class Kind : quint8 {
        Again, // answered wrong earlier today
        Due,
        New,
    };

    struct NextCard
    {
        int cardId = 0;
        Kind kind = Kind::Due;
    };

    // Answers given before a card answered wrong comes back.
    static constexpr int answersBeforeAgain = 3;
    static constexpr int forecastDays = 7;

    // The plan takes the cards in range; new ones in newCardOrder's order.
    ReviewScheduler(ReviewStore &store, CardRange range, QList<int> newCardOrder, Clock clock,
                    const ReviewSettings &settings = {});

    const Fsrs &fsrs() const { return m_fsrs; }
    QDateTime now() const { return m_clock(); }
    QDate today() const;

    std::optional<NextCard> next() const;
    // The due card that has waited longest.
    std::optional<int> nextDue() const;
    // The next card not yet introduced, while today's limit allows one.
    std::optional<int> nextNew() const;

    // Rates an answer to cardId given now, and stores it with the card's
    // new state at once. Returns the stored answer; its id is 0 when the
    // store could not keep it, and the card then stands as it stood.
    ReviewLogEntry answer(int cardId, Rating rating, double seconds,
                          const std::optional<AskedOnReels> &asked = std::nullopt);

    TodayCounts todayCounts() const;
    // Cards falling due on each of the next forecastDays days, tomorrow
    // first.
    QList<int> forecast() const;

private:
    CardState stateAfter(const CardState &before, Rating rating, const QDate &day, ReviewLogEntry &entry) const;

    ReviewStore &m_store;
    CardRange m_range;
    QList<int> m_newCardOrder;
    Clock m_clock;
    ReviewSettings m_settings;
    Fsrs m_fsrs;
    // Every card before it in m_newCardOrder has been answered: cards are
    // never forgotten by the store while a plan is open.
    mutable qsizetype m_newCursor = 0;
};

} // namespace sorvex
