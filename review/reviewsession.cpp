/*
 * Turns the scheduler's next card into a question showing one of the deck's patterns for it. It
 * times the question from shown to answered, then passes the result to the scheduler rated Good or
 * Again.
 */
#include "reviewsession.h"

#include "reviewdeck.h"

namespace sorvex {

ReviewSession::ReviewSession(ReviewScheduler &scheduler, const ReviewDeck &deck, quint32 seed)
    : m_scheduler(scheduler)
    , m_deck(deck)
    , m_random(seed)
{}

std::optional<ReviewQuestion> ReviewSession::nextQuestion()
{
    m_current.reset();
    const std::optional<ReviewScheduler::NextCard> next = m_scheduler.next();
    if (!next)
        return std::nullopt;
    const ReviewCard *card = m_deck.card(next->cardId);
    // A card id the scheduler gives but the deck lacks ends the sitting as if the plan were done.
    if (!card)
        return std::nullopt;
    m_current = ReviewQuestion {next->cardId, ReviewDeck::patternFor(*card, m_random), card->key.askedWithStops,
                                next->kind};
    m_shownAt = m_scheduler.now();
    return m_current;
}

std::optional<bool> ReviewSession::answer(int given)
{
    if (!m_current)
        return std::nullopt;
    const ReviewCard *card = m_deck.card(m_current->cardId);
    const bool right = given == card->answer;
    // Seconds come from the scheduler's clock: for example, 2500 ms gives 2.5.
    const double seconds = double(m_shownAt.msecsTo(m_scheduler.now())) / 1000.0;
    m_scheduler.answer(m_current->cardId, right ? Rating::Good : Rating::Again, seconds,
                       AskedOnReels {m_current->pattern, given});
    m_current.reset();
    return right;
}

} // namespace sorvex
