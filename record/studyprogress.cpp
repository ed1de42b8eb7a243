/*
 * Keeps in-memory copies of the record's pattern, code and quiz summaries for the study views. The
 * constructor loads them through reload. historyRowAdded and quizAnswerAdded then update them one
 * event at a time, while cleared and changedElsewhere trigger a full reload. reset only asks the
 * record to clear, and the counts change when its cleared signal comes back.
 */
#include "studyprogress.h"

#include "studyrecord.h"

namespace sorvex {

StudyProgress::StudyProgress(StudyRecord &record, QObject *parent)
    : QObject(parent)
    , m_record(record)
{
    reload();
    connect(&record, &StudyRecord::historyRowAdded, this, &StudyProgress::judgementAdded);
    connect(&record, &StudyRecord::quizAnswerAdded, this, &StudyProgress::answerAdded);
    connect(&record, &StudyRecord::cleared, this, &StudyProgress::reload);
    connect(&record, &StudyRecord::changedElsewhere, this, &StudyProgress::reload);
}

void StudyProgress::reset()
{
    m_record.clear();
}

void StudyProgress::reload()
{
    emit aboutToReset();
    m_timesShown = m_record.timesShown();
    m_timesShown.resize(patternCount);
    m_codes = m_record.codeCounts();
    m_patternsSeen = m_record.patternsSeen();
    m_quizTallies = m_record.quizTallies();
    emit wasReset();
    emit quizTalliesChanged();
}

void StudyProgress::judgementAdded(const HistoryRow &row)
{
    const int index = patternIndex(row.pattern);
    CodeCount &code = m_codes[codeSlot(row.code)];
    // The post-increment tests the old count, so only a pattern's first showing raises its code's
    // seen count and patternsSeen.
    if (m_timesShown[index]++ == 0) {
        ++code.seen;
        ++m_patternsSeen;
    }
    ++code.shown;
    emit patternShown(index);
    emit changed();
}

void StudyProgress::answerAdded(const QuizAnswer &answer)
{
    // Tallies go by the code of the answered pattern.
    AnswerTally &tally = m_quizTallies[patternCode(patternIndex(answer.pattern))];
    ++tally.asked;
    tally.right += answer.correct;
    emit quizTalliesChanged();
    emit changed();
}

} // namespace sorvex
