// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "machine/judgementevent.h"

#include <QSqlQuery>

#include <optional>

class QDate;
class QDateTime;
class QString;

namespace sorvex {

class RecordConnection;
struct QuizAnswer;

// The record's writes, each one statement prepared once, for the caller to
// group into one write transaction per event: the logs and the summaries
// that are kept in step with them. Every time given must be valid. Must go
// before its connection closes.
class RecordWriter
{
public:
    explicit RecordWriter(RecordConnection &connection);

    // The history's next sequence number.
    std::optional<qint64> nextSequence();
    // Returns the new row's id. A judgement without a sequence number is
    // concealed: it enters the history through reveal().
    std::optional<qint64> insertJudgement(const JudgementEvent &event, std::optional<qint64> sequence);
    bool reveal(qint64 id, qint64 sequence);
    bool insertAnswer(const QuizAnswer &answer);

    // A judgement entering the history, in the summaries.
    bool countShown(const StopPattern &pattern, const QDateTime &time);
    // An answer, in the log and the summaries; its time must be valid.
    bool countAnswer(const QuizAnswer &answer);

    // A pattern shown `times` more times; `firstShown` is kept only by the
    // first showing, and may be null (a count without a time).
    bool addShown(int patternIndex, int times, const QDateTime &firstShown);
    bool addToDay(const QDate &day, int judgements, int answers, int right);
    bool addTally(MessageCode code, int asked, int right);
    bool setInfo(const QString &name, const QVariant &value);

    // Empties the logs and the summaries and counts the clear.
    bool clearAll();

private:
    bool run(QSqlQuery &query, const char *sql, const QVariantList &values);

    RecordConnection &m_connection;
    QSqlQuery m_nextSequence;
    QSqlQuery m_insertJudgement;
    QSqlQuery m_reveal;
    QSqlQuery m_insertAnswer;
    QSqlQuery m_addShown;
    QSqlQuery m_addToDay;
    QSqlQuery m_addTally;
    QSqlQuery m_setInfo;
};

// ISO 8601 in UTC with milliseconds, the record's form of a time.
QString recordTimeText(const QDateTime &time);

} // namespace sorvex
