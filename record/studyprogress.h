#pragma once

#include "recordrows.h"

#include "judge/messagecode.h"
#include "machine/patternindex.h"

#include <QObject>

#include <array>
#include <map>
#include <vector>

namespace sorvex {

class StudyRecord;
struct JudgementEvent;

// What the study views show of the record, kept at hand: how often each of
// the 9261 patterns was shown, per code how often shown and how many of its
// patterns seen, and the quiz's results per code. Read from the record's
// summaries once, then kept in step with every judgement and answer this
// instance writes, and read again when another instance wrote or the record
// was cleared. The views follow it through its signals.
class StudyProgress : public QObject
{
    Q_OBJECT

public:
    explicit StudyProgress(StudyRecord &record, QObject *parent = nullptr);

    StudyRecord &record() const { return m_record; }

    int timesShown(int patternIndex) const { return m_timesShown[patternIndex]; }
    bool isSeen(int patternIndex) const { return m_timesShown[patternIndex] > 0; }
    // Per message code: judgements shown, and distinct cells seen.
    int timesShown(MessageCode code) const { return m_codes[codeSlot(code)].shown; }
    int cellsSeen(MessageCode code) const { return m_codes[codeSlot(code)].seen; }
    int patternsSeen() const { return m_patternsSeen; }
    const std::map<MessageCode, AnswerTally> &quizTallies() const { return m_quizTallies; }

    // Forgets every judgement and answer, in the record too.
    void reset();

signals:
    void patternShown(int patternIndex);
    void aboutToReset();
    // Everything may have changed: the record was cleared, or another
    // instance wrote into it.
    void wasReset();
    void quizTalliesChanged();
    // A judgement or an answer was counted.
    void changed();

private:
    static int codeSlot(MessageCode code) { return static_cast<int>(code); }
    void reload();
    void judgementAdded(const HistoryRow &row);
    void answerAdded(const QuizAnswer &answer);

    StudyRecord &m_record;
    std::vector<int> m_timesShown;
    std::array<CodeCount, messageCodeCount> m_codes {};
    int m_patternsSeen = 0;
    std::map<MessageCode, AnswerTally> m_quizTallies;
};

} // namespace sorvex
