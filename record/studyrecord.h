// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "recordrows.h"

#include "judge/messagecode.h"

#include <QObject>
#include <QString>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace sorvex {

class PracticeRecord;
class PracticeStore;
class RecordConnection;
class RecordWriter;
class ReviewStore;
class SqlReviewStore;
struct JudgementEvent;

// The learner's record: every judgement shown and every quiz answer, kept in
// an SQLite database (record.sqlite) with the summaries the views read kept
// in step. Each event is one short transaction, committed before the call
// returns, so a kill or a power cut after it loses nothing, and another
// instance may write into the same record at the same time.
//
// Whatever goes wrong with the file, the program goes on: the record then
// lives in memory for this run (isSaving() is false) and problem() says why,
// once, in Japanese.
class StudyRecord : public QObject
{
    Q_OBJECT

public:
    // record.sqlite in the application's data folder.
    static QString defaultPath();

    // Opens, or creates, the record at `path`. An earlier version's
    // progress.json in the same folder is taken in on the first start. An
    // empty path keeps the record in memory, for this run only.
    explicit StudyRecord(const QString &path = defaultPath(), QObject *parent = nullptr);
    ~StudyRecord() override;

    const QString &path() const { return m_path; }
    // On disk, and the latest write went through.
    bool isSaving() const { return m_saving; }
    // What went wrong while opening, for the player; empty when nothing did.
    const QString &problem() const { return m_problem; }
    // A one-time note for the player: an earlier progress file taken in.
    const QString &note() const { return m_note; }

    // Each write is its own transaction; false (or nothing) when it failed,
    // reported once through problemFound().

    // Records a judgement of a new rest and returns its id; a concealed one
    // (a quiz question) stays out of the history and the counts until
    // reveal(). Judgements of a rest already judged are not recorded.
    std::optional<qint64> addJudgement(const JudgementEvent &event, bool concealed = false);
    // The concealed judgement `id` enters the history, with its own time.
    bool reveal(qint64 id);
    bool addQuizAnswer(const QuizAnswer &answer);
    // Forgets every judgement and answer.
    bool clear();
    // The stop-timing practice's presses, kept here as well.
    PracticeStore &practiceStore();

    // 復習's cards and answers, kept in this record; a 復習 answer asked on
    // the reels is also a quiz answer (quizAnswerAdded). Lives as long as
    // the record.
    ReviewStore &reviewStore() { return *m_reviewStore; }

    // Whether another instance has written since the last look: then
    // changedElsewhere() is emitted. For the caller to poll (a timer, a
    // window becoming active).
    bool refresh();

    // Writes a consistent copy of the whole record to `target`, replacing it
    // atomically. Returns a Japanese message when it failed, else nothing.
    QString backUpTo(const QString &target);

    // Times each of the 9261 patterns was shown, by pattern index.
    std::vector<int> timesShown() const;
    std::array<CodeCount, messageCodeCount> codeCounts() const;
    int patternsSeen() const;
    std::map<MessageCode, AnswerTally> quizTallies() const;
    // Oldest first.
    std::vector<StudyDayTally> studyDays() const;
    // The study days from first to last that hold anything, oldest first.
    std::vector<StudyDayTally> studyDays(const QDate &first, const QDate &last) const;
    // For each of `times` (ascending), how many patterns had been seen
    // before it; patterns whose count came without a time count as seen
    // before any.
    std::vector<int> patternsSeenBefore(const std::vector<QDateTime> &times) const;

    // The history: rows with sequence 1 .. historyCount().
    qint64 historyCount() const;
    // Rows firstSequence .. lastSequence, oldest first.
    std::vector<HistoryRow> historyRows(qint64 firstSequence, qint64 lastSequence) const;
    // Grows by one at every clear, so that a view can tell a history cleared
    // and written again elsewhere from one that only grew.
    qint64 clearCount() const;

signals:
    // After each committed change, for the views.
    void historyRowAdded(const sorvex::HistoryRow &row);
    void quizAnswerAdded(const sorvex::QuizAnswer &answer);
    void cleared();
    // Another instance wrote into the record (noticed by refresh()).
    void changedElsewhere();
    // The first write that failed in this run, in Japanese.
    void problemFound(const QString &message);

private:
    friend class SqlReviewStore;

    bool write(const std::function<bool()> &steps);
    void writeFailed();
    std::optional<QVariant> value(const QString &sql) const;

    QString m_path;
    std::unique_ptr<RecordConnection> m_connection;
    std::unique_ptr<RecordWriter> m_writer;
    std::unique_ptr<ReviewStore> m_reviewStore;
    std::unique_ptr<PracticeRecord> m_practice;
    bool m_onDisk = false;
    bool m_saving = false;
    bool m_writeFailureReported = false;
    qint64 m_dataVersion = 0;
    QString m_problem;
    QString m_note;
};

} // namespace sorvex
