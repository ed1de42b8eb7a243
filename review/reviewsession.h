// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "reviewquestion.h"

#include <QDateTime>
#include <QRandomGenerator>

#include <optional>

namespace sorvex {

class ReviewDeck;

// A sitting of 復習: asks the plan's cards one at a time and stores each
// answer the moment it is given. It holds nothing but the open question,
// so stopping it, at any point, loses no answer: the next session asks
// the unanswered question's card again.
class ReviewSession
{
public:
    // seed picks which pattern of a look the reels show.
    ReviewSession(ReviewScheduler &scheduler, const ReviewDeck &deck, quint32 seed);

    // The next question, which stays open until answered or dropped;
    // nothing when today's plan is done. Opening one drops an open one.
    std::optional<ReviewQuestion> nextQuestion();
    const std::optional<ReviewQuestion> &currentQuestion() const { return m_current; }
    // The player's answer to the open question, as answerOf gives it:
    // right (rated Good) or wrong (rated Again). Nothing, and nothing
    // stored, without an open question.
    std::optional<bool> answer(int given);
    // Closes the question unanswered; its card stays in the plan.
    void dropQuestion() { m_current.reset(); }

private:
    ReviewScheduler &m_scheduler;
    const ReviewDeck &m_deck;
    QRandomGenerator m_random;
    std::optional<ReviewQuestion> m_current;
    QDateTime m_shownAt;
};

} // namespace sorvex
