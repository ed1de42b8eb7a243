#pragma once

#include "clock.h"
#include "reviewdeck.h"
#include "reviewquestion.h"
#include "reviewsettings.h"
#include "todaycounts.h"

#include <QList>

#include <memory>
#include <optional>

namespace sorvex {

class ReviewScheduler;
class ReviewSession;
class ReviewStore;

// 復習 as the quiz window runs it: the cards of one level, with or without
// the look-alikes, today's plan over the store, and one sitting that asks
// them and keeps its own score. New settings take effect at once, or, with
// a question open, once it is answered or dropped: the question stays as
// it was asked.
class ReviewPlan
{
public:
    // seed picks which pattern of a look the reels show.
    ReviewPlan(ReviewStore &store, ReviewLevel level, bool withLookAlikes, const ReviewSettings &settings, Clock clock,
               quint32 seed);
    ~ReviewPlan();

    ReviewLevel level() const { return m_deck.level(); }
    bool withLookAlikes() const { return m_deck.withLookAlikes(); }
    const ReviewSettings &settings() const { return m_settings; }
    void setSettings(const ReviewSettings &settings);

    // As ReviewSession gives them.
    std::optional<ReviewQuestion> nextQuestion();
    const std::optional<ReviewQuestion> &currentQuestion() const;
    std::optional<bool> answer(int given);
    void dropQuestion();

    QDate today() const;
    TodayCounts todayCounts() const;
    // Tomorrow first.
    QList<int> forecast() const;

    // This sitting's answers, and the patterns answered wrong, the latest
    // first, each once.
    int asked() const { return m_asked; }
    int right() const { return m_right; }
    const QList<StopPattern> &wrongAnswers() const { return m_wrongAnswers; }

private:
    void makePlan();

    ReviewStore &m_store;
    ReviewDeck m_deck;
    ReviewSettings m_settings;
    Clock m_clock;
    quint32 m_seed;
    // Set while a question is open, for after it.
    std::optional<ReviewSettings> m_pendingSettings;
    std::unique_ptr<ReviewScheduler> m_scheduler;
    std::unique_ptr<ReviewSession> m_session;
    int m_asked = 0;
    int m_right = 0;
    QList<StopPattern> m_wrongAnswers;
};

} // namespace sorvex
