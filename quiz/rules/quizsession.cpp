#include "quizsession.h"

#include "judge/subtables.h"
#include "review/lookalikes.h"

namespace sorvex {

namespace {

// A wrong answer is asked again this many questions later: not at once,
// and within the next five.
constexpr int reviewDelay = 2;

bool samePattern(const StopPattern &a, const StopPattern &b)
{
    return a.t1 == b.t1 && a.t2 == b.t2 && a.t3 == b.t3;
}

} // namespace

CodeFamily familyOf(MessageCode code)
{
    switch (codeLetter(code)) {
    case 'W':
        return CodeFamily::W;
    case 'P':
        return CodeFamily::P;
    case 'U':
        return CodeFamily::U;
    default:
        return CodeFamily::N;
    }
}

QuizSession::QuizSession(quint32 seed, QuizLevel level, int leftIndex, bool withLookAlikes)
    : m_random(seed)
    , m_level(level)
    , m_leftIndex(leftIndex >= 1 && leftIndex <= stopCount ? leftIndex : 0)
    , m_withLookAlikes(withLookAlikes)
{
    const LookAlikes &lookAlikes = LookAlikes::window();
    for (int t1 = 1; t1 <= stopCount; ++t1) {
        if (m_leftIndex && t1 != m_leftIndex)
            continue;
        for (int t2 = 1; t2 <= stopCount; ++t2) {
            for (int t3 = 1; t3 <= stopCount; ++t3) {
                const StopPattern pattern {t1, t2, t3};
                if (withLookAlikes || lookAlikes.decides(pattern, level))
                    (isWin(cellCode(t1, t2, t3)) ? m_lit : m_unlit).push_back(pattern);
            }
        }
    }
}

bool QuizSession::currentShowsStops() const
{
    return m_current && !LookAlikes::window().decides(*m_current, m_level);
}

StopPattern QuizSession::drawFresh()
{
    for (;;) {
        // Half lit, half not; a left stop without one kind gives the other.
        const bool lit = m_unlit.empty() || (!m_lit.empty() && m_random.bounded(2) == 0);
        const std::vector<StopPattern> &pool = lit ? m_lit : m_unlit;
        const StopPattern drawn = pool[m_random.bounded(quint32(pool.size()))];
        if (!m_previous || !samePattern(drawn, *m_previous))
            return drawn;
    }
}

StopPattern QuizSession::nextQuestion()
{
    ++m_questionCount;
    // A pattern due again waits one more question rather than come twice
    // in a row.
    const bool reviewDue = !m_reviews.empty() && m_reviews.front().dueAt <= m_questionCount
            && !(m_previous && samePattern(m_reviews.front().pattern, *m_previous));
    m_currentIsReview = reviewDue;
    if (reviewDue) {
        m_current = m_reviews.front().pattern;
        m_reviews.pop_front();
    } else {
        m_current = drawFresh();
    }
    m_previous = m_current;
    return *m_current;
}

void QuizSession::dropQuestion()
{
    if (m_current && m_currentIsReview)
        askAgainLater(*m_current);
    m_current.reset();
}

void QuizSession::askAgainLater(const StopPattern &pattern)
{
    // Every entry is due at most reviewDelay questions from now, so the
    // queue stays in the order it is asked.
    m_reviews.push_back({pattern, m_questionCount + reviewDelay});
}

std::optional<bool> QuizSession::answerReachMe(bool reachMe, MessageCode judged)
{
    if (m_level != QuizLevel::ReachMe || !m_current)
        return std::nullopt;
    return answer(reachMe == isWin(judged));
}

std::optional<bool> QuizSession::answerFamily(CodeFamily family, MessageCode judged)
{
    if (m_level != QuizLevel::Family || !m_current)
        return std::nullopt;
    return answer(family == familyOf(judged));
}

std::optional<bool> QuizSession::answer(bool right)
{
    const StopPattern pattern = *m_current;
    m_current.reset();
    ++m_score.asked;
    if (right) {
        ++m_score.right;
        ++m_streak;
        return true;
    }
    m_streak = 0;
    m_wrongAnswers.removeIf([&](const StopPattern &wrong) { return samePattern(wrong, pattern); });
    m_wrongAnswers.prepend(pattern);
    askAgainLater(pattern);
    return false;
}

} // namespace sorvex
