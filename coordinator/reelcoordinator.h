// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "machine/judgementevent.h"
#include "machine/stoppattern.h"

#include <QObject>
#include <QString>

#include <array>
#include <deque>
#include <functional>
#include <optional>

namespace sorvex {

class JudgementDisplay;
class ReelMachine;

// Why an open quiz question was taken back unanswered.
enum class QuestionWithdrawal : quint8 {
    ReelsStarted, // a spin or the auto mode started: the reels no longer show it
    ReelsMoved,   // a step, or any other judgement of the reels
    Jumped,       // a window moved the reels to another pattern
    Closed,       // the quiz was closed or started again
};

// The practice's clock: milliseconds on the monotonic clock that
// QElapsedTimer reads, the clock X11 stamps its input events with.
using PracticeClock = std::function<qint64()>;

// A spin of the stop-timing practice as it started.
struct PracticeSpin
{
    // The top-row indices the reels started from, and when.
    StopPattern start;
    qint64 startTime = 0;
    // The speed box's interval in milliseconds, and how many times slower
    // than that the reels tick.
    int interval = 0;
    int slowFactor = 1;

    int tickInterval() const { return interval * slowFactor; }
};

// The one owner of every move of the main window's reels made on behalf
// of a window, of the quiz's concealment and of the open question. The
// windows ask it and follow its signals; none of them moves the machine,
// conceals the display or reads another window.
//
// Every judgement of the machine passes through here on its way to the
// history, the seen counts and the record (judgementRecorded): a new rest
// once, a rest judged again never, and a quiz question's judgement only
// once the player has answered it or it was withdrawn. Anything that moves
// the reels while a question is open withdraws it at once, before the move
// is judged.
class ReelCoordinator : public QObject
{
    Q_OBJECT

public:
    ReelCoordinator(ReelMachine &machine, JudgementDisplay &display, QObject *parent = nullptr);
    ~ReelCoordinator() override;

    bool isAtRest() const;
    // The latest judgement the player has seen; a question's is seen once
    // answered or withdrawn.
    const std::optional<JudgementEvent> &lastRecorded() const { return m_lastRecorded; }
    // Why the reels cannot be moved now, in a sentence for the player;
    // empty at rest.
    QString moveRefusal() const;

    // A move asked for by a window: withdraws an open question, then moves
    // the reels and judges the pattern. Refused (false) unless at rest.
    bool moveTo(const StopPattern &pattern);

    // Sets a quiz question: conceals the display and moves the reels to the
    // pattern. Refused (false, nothing changed) unless at rest and the
    // pattern is one of the 9261.
    bool askQuestion(const StopPattern &pattern);
    bool hasOpenQuestion() const { return m_question.has_value(); }
    // An answer is taken only while the open question's judgement stands
    // on the reels at rest.
    bool canAnswer() const;
    // Closes the open question as answered: the display shows its
    // judgement and the judgement is recorded. Nothing when no answer can
    // be taken.
    std::optional<JudgementEvent> answerQuestion();
    void withdrawQuestion(QuestionWithdrawal why);

    // The practice's time now; QElapsedTimer's clock unless a test sets
    // another.
    qint64 practiceTime() const { return m_practiceClock(); }
    void setPracticeClock(PracticeClock clock) { m_practiceClock = std::move(clock); }
    // The main window's speed box, which the practice's spins run at.
    QString reelSpeedText() const;
    void setReelSpeedText(const QString &text);
    // A spin of the stop-timing practice at the speed box's interval,
    // slowFactor (1..3) times slower. The practice stops every reel itself
    // (stopPractice); the main window's stop buttons stay disabled. Refused
    // (nothing) unless at rest, or when the box gives no interval, which
    // the main window then says. Withdraws an open question as any spin
    // does.
    std::optional<PracticeSpin> startPractice(int slowFactor);
    bool isPracticeReelSpinning(int reel) const;
    // Stops the reel of the practice spin as it stood at pressTime (on the
    // practice's clock): the ticks that ran since are taken back. Returns
    // how many; nothing, and no stop, unless the reel spins in a practice
    // spin.
    std::optional<int> stopPractice(int reel, qint64 pressTime);

signals:
    // A judgement the player has seen, once: for the history, the seen
    // counts and the record.
    void judgementRecorded(const sorvex::JudgementEvent &event);
    // The open question's pattern was judged behind the concealed display.
    void questionJudged(const sorvex::JudgementEvent &event);
    void questionWithdrawn(sorvex::QuestionWithdrawal why);
    // Whether a window may move the reels now, and why not, changed: the
    // reels came to rest, started, or the auto mode started or stopped.
    void moveRefusalChanged(const QString &refusal);
    // A reel of the practice spin moved one cell on, at `time` on the
    // practice's clock.
    void practiceTicked(int reel, qint64 time);

private:
    struct Question
    {
        StopPattern pattern;
        std::optional<JudgementEvent> judgement;
    };

    void machineJudged(const JudgementEvent &event);
    void timerChanged(bool enabled);
    void reelMoved(int reel);
    void closeQuestion();
    void record(const JudgementEvent &event);

    ReelMachine &m_machine;
    JudgementDisplay &m_display;
    std::optional<Question> m_question;
    // The coordinator's own move to a question's pattern is under way.
    bool m_settingQuestion = false;
    QString m_moveRefusal;
    std::optional<JudgementEvent> m_lastRecorded;
    PracticeClock m_practiceClock;
    bool m_practiceSpinning = false;
    // The latest ticks of each reel in the practice spin, oldest first.
    std::array<std::deque<qint64>, 3> m_practiceTicks;
};

} // namespace sorvex

Q_DECLARE_METATYPE(sorvex::QuestionWithdrawal)
