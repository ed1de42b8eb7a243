// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "recordwriter.h"

#include "causenames.h"
#include "recordconnection.h"
#include "recordrows.h"

#include "review/studyday.h"

#include "judge/subtables.h"
#include "machine/patternindex.h"

#include <QDate>
#include <QDateTime>

namespace sorvex {

namespace {

// Turns an empty string into a null QString variant, so that the bound column is stored as SQL
// NULL rather than as an empty text.
QVariant nullable(const QString &text)
{
    return text.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(text);
}

QString codeText(MessageCode code)
{
    return QString::fromLatin1(codeName(code));
}

} // namespace

// Converts to UTC first, so that every stored time has the form "2024-05-06T07:08:09.123Z"
// whatever the local zone.
QString recordTimeText(const QDateTime &time)
{
    return time.toUTC().toString(Qt::ISODateWithMs);
}

// Each member query is tied to the record's database here and stays unprepared until its first use
// in run.
RecordWriter::RecordWriter(RecordConnection &connection)
    : m_connection(connection)
    , m_nextSequence(connection.database())
    , m_insertJudgement(connection.database())
    , m_reveal(connection.database())
    , m_insertAnswer(connection.database())
    , m_addShown(connection.database())
    , m_addToDay(connection.database())
    , m_addTally(connection.database())
    , m_setInfo(connection.database())
{}

// A query is prepared only when it has no statement yet, so each member query keeps the SQL of its
// first call and later calls only rebind and execute it. Values are bound by position, in the
// order of the ? marks.
bool RecordWriter::run(QSqlQuery &query, const char *sql, const QVariantList &values)
{
    if (query.lastQuery().isEmpty() && !m_connection.check(query, query.prepare(QString::fromLatin1(sql))))
        return false;
    for (int i = 0; i < values.size(); ++i)
        query.bindValue(i, values[i]);
    return m_connection.check(query, query.exec());
}

// An empty log gives max NULL, coalesced to 0, so the first history entry gets 1; with entries up
// to 7, the next is 8. finish() ends the read so the prepared statement can run again.
std::optional<qint64> RecordWriter::nextSequence()
{
    if (!run(m_nextSequence, "SELECT coalesce(max(history_seq), 0) + 1 FROM judgement_log", {})
        || !m_nextSequence.next())
        return std::nullopt;
    const qint64 next = m_nextSequence.value(0).toLongLong();
    m_nextSequence.finish();
    return next;
}

// Without a sequence the row goes in concealed with history_seq NULL, which is the pair the
// table's CHECK demands; with one it enters the history at once. Returns the new row's id, needed
// later to reveal it.
std::optional<qint64> RecordWriter::insertJudgement(const JudgementEvent &event, std::optional<qint64> sequence)
{
    const bool ok = run(m_insertJudgement,
                        "INSERT INTO judgement_log (time, t1, t2, t3, code, cause, stop_order, quiz, concealed, "
                        "history_seq) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                        {recordTimeText(event.time), event.pattern.t1, event.pattern.t2, event.pattern.t3,
                         codeText(event.code), QString(causeName(event.cause)),
                         nullable(stopOrderText(event.stopOrder)), int(event.cause == JudgementCause::Quiz),
                         int(!sequence), sequence ? QVariant(*sequence) : QVariant(QMetaType::fromType<qint64>())});
    if (!ok)
        return std::nullopt;
    return m_insertJudgement.lastInsertId().toLongLong();
}

// Matches only a row still concealed, so an unknown id or a second reveal changes no row and
// returns false.
bool RecordWriter::reveal(qint64 id, qint64 sequence)
{
    return run(m_reveal, "UPDATE judgement_log SET concealed = 0, history_seq = ? WHERE id = ? AND concealed = 1",
               {sequence, id})
            && m_reveal.numRowsAffected() == 1;
}

bool RecordWriter::insertAnswer(const QuizAnswer &answer)
{
    return run(m_insertAnswer,
               "INSERT INTO quiz_answer_log (time, t1, t2, t3, level, answer, correct, seconds) "
               "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
               {recordTimeText(answer.time), answer.pattern.t1, answer.pattern.t2, answer.pattern.t3, answer.level,
                answer.answer, int(answer.correct), answer.seconds});
}

// Because of &&, a failure stops the remaining steps, and what was already written is not undone
// here.
bool RecordWriter::countShown(const StopPattern &pattern, const QDateTime &time)
{
    return addShown(patternIndex(pattern), 1, time) && addToDay(studyDayOf(time), 1, 0, 0);
}

// The answer's row, its message code's tally and its study day's answer counts are written in that
// order; a correct answer adds 1 to each right count.
bool RecordWriter::countAnswer(const QuizAnswer &answer)
{
    const int right = int(answer.correct);
    return insertAnswer(answer) && addTally(cellCode(answer.pattern.t1, answer.pattern.t2, answer.pattern.t3), 1, right)
            && addToDay(studyDayOf(answer.time), 0, 1, right);
}

// An upsert: a pattern shown 3 times and shown once more reaches 4. An existing first_shown is
// kept; an invalid time writes NULL, which a later valid time may fill.
bool RecordWriter::addShown(int patternIndex, int times, const QDateTime &firstShown)
{
    return run(m_addShown,
               "INSERT INTO pattern_summary (pattern, times_shown, first_shown) VALUES (?, ?, ?) "
               "ON CONFLICT (pattern) DO UPDATE SET times_shown = times_shown + excluded.times_shown, "
               "first_shown = coalesce(first_shown, excluded.first_shown)",
               {patternIndex, times, firstShown.isValid() ? QVariant(recordTimeText(firstShown)) : nullable({})});
}

// The day is keyed as YYYY-MM-DD; the three counts are added to any already stored for that day.
bool RecordWriter::addToDay(const QDate &day, int judgements, int answers, int right)
{
    return run(m_addToDay,
               "INSERT INTO day_summary (day, judgements, answers, answered_right) VALUES (?, ?, ?, ?) "
               "ON CONFLICT (day) DO UPDATE SET judgements = judgements + excluded.judgements, "
               "answers = answers + excluded.answers, answered_right = answered_right + excluded.answered_right",
               {day.toString(Qt::ISODate), judgements, answers, right});
}

bool RecordWriter::addTally(MessageCode code, int asked, int right)
{
    return run(m_addTally,
               "INSERT INTO code_tally (code, asked, answered_right) VALUES (?, ?, ?) "
               "ON CONFLICT (code) DO UPDATE SET asked = asked + excluded.asked, "
               "answered_right = answered_right + excluded.answered_right",
               {codeText(code), asked, right});
}

// Replaces the whole row of that name, or adds it.
bool RecordWriter::setInfo(const QString &name, const QVariant &value)
{
    return run(m_setInfo, "INSERT OR REPLACE INTO record_info (name, value) VALUES (?, ?)", {name, value});
}

// Only these five tables are emptied; record_info keeps its rows, and the review and practice
// tables are left as they are.
bool RecordWriter::clearAll()
{
    for (const char *table : {"judgement_log", "quiz_answer_log", "pattern_summary", "code_tally", "day_summary"}) {
        if (!m_connection.exec(QStringLiteral("DELETE FROM %1").arg(QLatin1StringView(table))))
            return false;
    }
    // Counting clears lets a history that was cleared and refilled be told apart from one that
    // only grew.
    return m_connection.exec(QStringLiteral("UPDATE record_info SET value = value + 1 WHERE name = 'clears'"));
}

} // namespace sorvex
