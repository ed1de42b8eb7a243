#pragma once

#include "machine/stoppattern.h"

#include "judge/messagecode.h"
#include "review/reviewlevel.h"

#include <QList>
#include <QRandomGenerator>

#include <deque>
#include <optional>
#include <vector>

namespace sorvex {

// What a question asks, as 復習 asks it: ReachMe, is it a reach-me pattern
// (bonus confirmed)? yes or no; Family, which family: W, P, U or N.
using QuizLevel = ReviewLevel;

// The four families a harder question offers, in the order of keys 1-4.
enum class CodeFamily : quint8 { W, P, U, N };
CodeFamily familyOf(MessageCode code);

// Asked and answered right in one run.
struct QuizScore
{
    int asked = 0;
    int right = 0;
};

// One run of the reach-me quiz. Questions are drawn with a seed of the
// player's choosing, so that a run can be practised again exactly: half of
// them from the patterns that light the lamp, never the same pattern twice
// in a row, optionally only with one left stop. By default only patterns
// whose visible 3 × 3 symbols decide the answer at the level are drawn;
// with look-alikes, the others too, and those are asked with their stop
// numbers. A pattern answered wrong
// comes back two questions later, so within the next five; so does one
// asked again and dropped unanswered. The results per code over every run
// are the record's, not the session's.
class QuizSession
{
public:
    // leftIndex 0 draws from all 21 left stops.
    QuizSession(quint32 seed, QuizLevel level, int leftIndex = 0, bool withLookAlikes = false);

    QuizLevel level() const { return m_level; }
    int leftIndex() const { return m_leftIndex; }
    bool withLookAlikes() const { return m_withLookAlikes; }
    // The current question's look does not decide its answer: the
    // question shows its stop numbers.
    bool currentShowsStops() const;

    // Draws the next question; it stays the current one until answered.
    StopPattern nextQuestion();
    std::optional<StopPattern> currentQuestion() const { return m_current; }
    // The number of questions drawn so far.
    int questionCount() const { return m_questionCount; }

    // The answers, for the current question, against the code the machine
    // judged it; false when it is wrong. An answer without a current
    // question, or of the other level, is refused with std::nullopt.
    std::optional<bool> answerReachMe(bool reachMe, MessageCode judged);
    std::optional<bool> answerFamily(CodeFamily family, MessageCode judged);
    // Drops the current question unanswered; it counts for nothing, but a
    // pattern that was being asked again comes back as before.
    void dropQuestion();

    const QuizScore &score() const { return m_score; }
    int streak() const { return m_streak; }
    // Every pattern answered wrong in this run, the latest first, each once.
    const QList<StopPattern> &wrongAnswers() const { return m_wrongAnswers; }

private:
    struct Review
    {
        StopPattern pattern;
        int dueAt; // question number
    };

    StopPattern drawFresh();
    std::optional<bool> answer(bool right);
    void askAgainLater(const StopPattern &pattern);

    QRandomGenerator m_random;
    QuizLevel m_level;
    int m_leftIndex;
    bool m_withLookAlikes;
    std::vector<StopPattern> m_lit;
    std::vector<StopPattern> m_unlit;
    std::deque<Review> m_reviews;
    std::optional<StopPattern> m_current;
    bool m_currentIsReview = false;
    std::optional<StopPattern> m_previous;
    int m_questionCount = 0;
    QuizScore m_score;
    int m_streak = 0;
    QList<StopPattern> m_wrongAnswers;
};

} // namespace sorvex
