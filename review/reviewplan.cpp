/*
 * Builds a scheduler and a session over one deck, and keeps this sitting's score across rebuilds.
 * makePlan replaces both whenever settings change. Settings given while a question is open wait in
 * m_pendingSettings until answer or nextQuestion drops that question and rebuilds. The seed rises
 * with each new plan, so a rebuilt session draws other patterns.
 */
#include "reviewplan.h"

#include "lookalikes.h"
#include "reviewscheduler.h"
#include "reviewsession.h"

namespace sorvex {

ReviewPlan::ReviewPlan(ReviewStore &store, ReviewLevel level, bool withLookAlikes, const ReviewSettings &settings,
                       Clock clock, quint32 seed)
    : m_store(store)
    , m_deck(level, withLookAlikes, LookAlikes::window())
    , m_settings(settings)
    , m_clock(std::move(clock))
    , m_seed(seed)
{
    makePlan();
}

ReviewPlan::~ReviewPlan() = default;

void ReviewPlan::makePlan()
{
    // The old session refers to the old scheduler, so it goes before that scheduler is replaced.
    m_session.reset();
    m_scheduler
            = std::make_unique<ReviewScheduler>(m_store, m_deck.range(), m_deck.newCardOrder(), m_clock, m_settings);
    m_session = std::make_unique<ReviewSession>(*m_scheduler, m_deck, m_seed);
    // A new sitting shows other patterns of the same looks.
    ++m_seed;
}

void ReviewPlan::setSettings(const ReviewSettings &settings)
{
    if (m_session->currentQuestion()) {
        m_pendingSettings = settings;
        return;
    }
    m_settings = settings;
    makePlan();
}

std::optional<ReviewQuestion> ReviewPlan::nextQuestion()
{
    if (m_pendingSettings)
        dropQuestion();
    return m_session->nextQuestion();
}

const std::optional<ReviewQuestion> &ReviewPlan::currentQuestion() const
{
    return m_session->currentQuestion();
}

std::optional<bool> ReviewPlan::answer(int given)
{
    // Copied before answering, since the session clears its open question and the pattern is still
    // needed for the wrong list.
    const std::optional<ReviewQuestion> question = m_session->currentQuestion();
    const std::optional<bool> right = m_session->answer(given);
    if (!right)
        return right;
    ++m_asked;
    if (*right) {
        ++m_right;
    } else {
        const StopPattern &pattern = question->pattern;
        // Removing an equal pattern before prepending keeps each wrong pattern once, latest first.
        m_wrongAnswers.removeIf([&](const StopPattern &wrong) {
            return wrong.t1 == pattern.t1 && wrong.t2 == pattern.t2 && wrong.t3 == pattern.t3;
        });
        m_wrongAnswers.prepend(pattern);
    }
    if (m_pendingSettings)
        dropQuestion();
    return right;
}

void ReviewPlan::dropQuestion()
{
    m_session->dropQuestion();
    if (m_pendingSettings) {
        // std::exchange empties m_pendingSettings as it takes its value, so the rebuild happens
        // once.
        m_settings = *std::exchange(m_pendingSettings, std::nullopt);
        makePlan();
    }
}

QDate ReviewPlan::today() const
{
    return m_scheduler->today();
}

TodayCounts ReviewPlan::todayCounts() const
{
    return m_scheduler->todayCounts();
}

QList<int> ReviewPlan::forecast() const
{
    return m_scheduler->forecast();
}

} // namespace sorvex
