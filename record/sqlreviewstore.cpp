// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sqlreviewstore.h"

#include "quizanswernames.h"
#include "recordconnection.h"
#include "recordwriter.h"
#include "studyrecord.h"

#include "review/cardkey.h"
#include "review/cardstate.h"
#include "review/reviewlogentry.h"

#include <QDate>
#include <QDateTime>

#include <array>

namespace sorvex {

namespace {

using namespace Qt::StringLiterals;

// By CardPhase.
constexpr std::array phaseNames = {"new"_L1, "learning"_L1, "review"_L1, "relearning"_L1};

// Indexes phaseNames by the enum's value, so the array's order must match CardPhase.
QString phaseName(CardPhase phase)
{
    return phaseNames[std::size_t(phase)];
}

// Any text that is not one of the four names, including NULL, reads as New.
CardPhase phaseOf(const QVariant &value)
{
    const QString name = value.toString();
    for (std::size_t phase = 0; phase < phaseNames.size(); ++phase) {
        if (name == phaseNames[phase])
            return CardPhase(phase);
    }
    return CardPhase::New;
}

QString dayText(const QDate &day)
{
    return day.toString(Qt::ISODate);
}

// A NULL or malformed column gives an invalid QDate.
QDate dayOf(const QVariant &value)
{
    return QDate::fromString(value.toString(), Qt::ISODate);
}

QDateTime timeOf(const QVariant &value)
{
    return QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
}

// A null QVariant with a type, which binds as SQL NULL.
QVariant null()
{
    return QVariant(QMetaType::fromType<double>());
}

// A card's state before its first answer has nothing but its phase.
QVariantList snapshotValues(const CardSnapshot &snapshot)
{
    // A New card binds NULL for stability, difficulty and due rather than its default memory
    // values.
    if (snapshot.phase == CardPhase::New)
        return {phaseName(snapshot.phase), null(), null(), null()};
    return {phaseName(snapshot.phase), snapshot.memory.stability, snapshot.memory.difficulty, dayText(snapshot.due)};
}

// Reads four columns starting at `first`: phase, stability, difficulty and due. history() uses
// this with 6 for the before state and 10 for the after state.
CardSnapshot snapshotAt(const QSqlQuery &query, int first)
{
    return {phaseOf(query.value(first)),
            {query.value(first + 1).toDouble(), query.value(first + 2).toDouble()},
            dayOf(query.value(first + 3))};
}

// Columns in the order stateAt reads them.
#define CARD_COLUMNS "card, phase, stability, difficulty, due, last_answer, last_review, answers, lapses"

// Column positions follow CARD_COLUMNS, so a change to either must be made in both.
CardState stateAt(const QSqlQuery &query)
{
    CardState state;
    state.cardId = query.value(0).toInt();
    state.phase = phaseOf(query.value(1));
    state.memory = {query.value(2).toDouble(), query.value(3).toDouble()};
    state.due = dayOf(query.value(4));
    state.lastAnswer = timeOf(query.value(5));
    state.lastReviewId = query.value(6).toLongLong();
    state.answers = query.value(7).toInt();
    state.lapses = query.value(8).toInt();
    return state;
}

// The answer as quiz_answers shows it, for an answer asked on the reels.
std::optional<QuizAnswer> quizAnswerOf(const ReviewLogEntry &entry)
{
    // Returns nothing unless the entry was asked and its card id decodes to a key. Any rating
    // other than Again counts as a right answer.
    const std::optional<CardKey> key = CardKey::fromId(entry.cardId);
    if (!entry.asked || !key)
        return std::nullopt;
    return QuizAnswer {entry.time,
                       entry.asked->pattern,
                       quizLevelName(key->level),
                       quizAnswerName(key->level, entry.asked->given),
                       entry.rating != Rating::Again,
                       entry.seconds};
}

} // namespace

SqlReviewStore::SqlReviewStore(StudyRecord &record)
    : m_record(record)
    , m_card(record.m_connection->database())
    , m_cardCount(record.m_connection->database())
    , m_dueBy(record.m_connection->database())
    , m_dueCountBy(record.m_connection->database())
    , m_dueCounts(record.m_connection->database())
    , m_firstWrongSince(record.m_connection->database())
    , m_wrongCountSince(record.m_connection->database())
    , m_answerCount(record.m_connection->database())
    , m_firstAnswerCount(record.m_connection->database())
    , m_answersAfter(record.m_connection->database())
    , m_history(record.m_connection->database())
    , m_phaseCounts(record.m_connection->database())
    , m_strugglingCards(record.m_connection->database())
    , m_insertReview(record.m_connection->database())
    , m_storeCard(record.m_connection->database())
{
    // Only the read queries are forward-only. The two writes keep the default because they return
    // no rows to step through.
    for (QSqlQuery *query :
         {&m_card, &m_cardCount, &m_dueBy, &m_dueCountBy, &m_dueCounts, &m_firstWrongSince, &m_wrongCountSince,
          &m_answerCount, &m_firstAnswerCount, &m_answersAfter, &m_history, &m_phaseCounts, &m_strugglingCards})
        query->setForwardOnly(true);
}

// A query is prepared only while its lastQuery is empty, so each statement is compiled once and
// reused. Values are bound by position, so their order must match the placeholders.
bool SqlReviewStore::run(QSqlQuery &query, const char *sql, const QVariantList &values) const
{
    RecordConnection &connection = *m_record.m_connection;
    if (query.lastQuery().isEmpty() && !connection.check(query, query.prepare(QString::fromLatin1(sql))))
        return false;
    for (int i = 0; i < values.size(); ++i)
        query.bindValue(i, values[i]);
    return connection.check(query, query.exec());
}

QList<CardState> SqlReviewStore::cards(QSqlQuery &query, const char *sql, const QVariantList &values) const
{
    QList<CardState> states;
    if (!run(query, sql, values))
        return states;
    while (query.next())
        states.append(stateAt(query));
    query.finish();
    return states;
}

// Gives 0 both when the statement fails and when it returns no row. The query is finished either
// way, so its read does not stay open.
int SqlReviewStore::count(QSqlQuery &query, const char *sql, const QVariantList &values) const
{
    const int counted = run(query, sql, values) && query.next() ? query.value(0).toInt() : 0;
    query.finish();
    return counted;
}

// Every card of a plan's range may be in the record, so a range of card
// numbers narrows nothing: the queries below name the index that does (by
// day, by time, the cards answered wrong), where SQLite would otherwise
// walk the range.

std::optional<CardState> SqlReviewStore::card(int cardId) const
{
    // The card id is the key, so at most one row comes back.
    const QList<CardState> found = cards(m_card, "SELECT " CARD_COLUMNS " FROM review_card WHERE card = ?", {cardId});
    if (found.isEmpty())
        return std::nullopt;
    return found.front();
}

int SqlReviewStore::cardCount(CardRange range) const
{
    // The range is half-open. For first 100 and end 200, cards 100 to 199 are counted.
    return count(m_cardCount, "SELECT count(*) FROM review_card WHERE card >= ? AND card < ?",
                 {range.first, range.end});
}

QList<CardState> SqlReviewStore::dueBy(CardRange range, const QDate &day, int limit) const
{
    // Sorted by due day and then by id, so the most overdue cards come first. LIMIT keeps only
    // `limit` of them.
    return cards(m_dueBy,
                 "SELECT " CARD_COLUMNS " FROM review_card INDEXED BY review_card_due "
                 "WHERE due <= ? AND card >= ? AND card < ? "
                 "ORDER BY due, card LIMIT ?",
                 {dayText(day), range.first, range.end, limit});
}

int SqlReviewStore::dueCountBy(CardRange range, const QDate &day) const
{
    return count(m_dueCountBy,
                 "SELECT count(*) FROM review_card INDEXED BY review_card_due "
                 "WHERE due <= ? AND card >= ? AND card < ?",
                 {dayText(day), range.first, range.end});
}

// One slot per day, starting at `first`. Days with no row stay 0.
QList<int> SqlReviewStore::dueCounts(CardRange range, const QDate &first, int days) const
{
    QList<int> counts(days, 0);
    if (!run(m_dueCounts,
             "SELECT due, count(*) FROM review_card INDEXED BY review_card_due "
             "WHERE due >= ? AND due < ? AND card >= ? AND card < ? "
             "GROUP BY due",
             {dayText(first), dayText(first.addDays(days)), range.first, range.end}))
        return counts;
    while (m_dueCounts.next()) {
        // Maps each due day to its slot. With first 2024-01-10 and days 3, a row for 2024-01-11
        // fills counts[1]. The range check drops any day that does not parse to a slot.
        const qint64 day = first.daysTo(dayOf(m_dueCounts.value(0)));
        if (day >= 0 && day < days)
            counts[day] = m_dueCounts.value(1).toInt();
    }
    m_dueCounts.finish();
    return counts;
}

// Looks only at cards still in learning or relearning that were answered at or after `since`. The
// lowest last_review id is the card whose latest answer is the oldest, and it comes first.
std::optional<CardState> SqlReviewStore::firstWrongSince(CardRange range, const QDateTime &since) const
{
    const QList<CardState> found = cards(m_firstWrongSince,
                                         "SELECT " CARD_COLUMNS " FROM review_card INDEXED BY review_card_wrong "
                                         "WHERE phase IN ('learning', 'relearning') AND last_answer >= ? "
                                         "AND card >= ? AND card < ? ORDER BY last_review LIMIT 1",
                                         {recordTimeText(since), range.first, range.end});
    if (found.isEmpty())
        return std::nullopt;
    return found.front();
}

int SqlReviewStore::wrongCountSince(CardRange range, const QDateTime &since) const
{
    return count(m_wrongCountSince,
                 "SELECT count(*) FROM review_card INDEXED BY review_card_wrong "
                 "WHERE phase IN ('learning', 'relearning') AND last_answer >= ? AND card >= ? AND card < ?",
                 {recordTimeText(since), range.first, range.end});
}

// The time range is half-open and compared as record time text. With firstOnly, only answers given
// while the card was still new are counted, which is one per card at most.
int SqlReviewStore::answerCount(CardRange range, const QDateTime &from, const QDateTime &to, bool firstOnly) const
{
    const QVariantList values = {recordTimeText(from), recordTimeText(to), range.first, range.end};
    if (firstOnly)
        return count(m_firstAnswerCount,
                     "SELECT count(*) FROM review_log INDEXED BY review_log_time "
                     "WHERE time >= ? AND time < ? AND card >= ? AND card < ? AND phase_before = 'new'",
                     values);
    return count(m_answerCount,
                 "SELECT count(*) FROM review_log INDEXED BY review_log_time "
                 "WHERE time >= ? AND time < ? AND card >= ? AND card < ?",
                 values);
}

// Log ids grow with each insert, so this counts the answers recorded after `reviewId` across all
// cards.
int SqlReviewStore::answersAfter(qint64 reviewId) const
{
    return count(m_answersAfter, "SELECT count(*) FROM review_log WHERE id > ?", {reviewId});
}

QList<ReviewLogEntry> SqlReviewStore::history(int cardId) const
{
    QList<ReviewLogEntry> answers;
    // Rows come in id order, which is the order the answers were recorded. Columns 6–9 and 10–13
    // are the before and after snapshots, and column 14 is seconds.
    if (!run(m_history,
             "SELECT id, time, card, rating, elapsed_days, retrievability, "
             "phase_before, stability_before, difficulty_before, due_before, "
             "phase_after, stability_after, difficulty_after, due_after, seconds "
             "FROM review_log WHERE card = ? ORDER BY id",
             {cardId}))
        return answers;
    while (m_history.next()) {
        ReviewLogEntry entry;
        entry.id = m_history.value(0).toLongLong();
        entry.time = timeOf(m_history.value(1));
        entry.cardId = m_history.value(2).toInt();
        entry.rating = Rating(m_history.value(3).toInt());
        entry.elapsedDays = m_history.value(4).toInt();
        // A NULL retrievability leaves the optional empty rather than 0.
        if (!m_history.value(5).isNull())
            entry.retrievability = m_history.value(5).toDouble();
        entry.before = snapshotAt(m_history, 6);
        entry.after = snapshotAt(m_history, 10);
        entry.seconds = m_history.value(14).toDouble();
        answers.append(entry);
    }
    m_history.finish();
    return answers;
}

// Both walk the cards themselves, not the log: a player's years hold a few
// thousand cards at most.
std::array<int, 4> SqlReviewStore::phaseCounts(CardRange range) const
{
    // Each row's phase name picks its slot through phaseOf. Phases with no cards stay 0.
    std::array<int, 4> counts {};
    if (!run(m_phaseCounts, "SELECT phase, count(*) FROM review_card WHERE card >= ? AND card < ? GROUP BY phase",
             {range.first, range.end}))
        return counts;
    while (m_phaseCounts.next())
        counts[std::size_t(phaseOf(m_phaseCounts.value(0)))] = m_phaseCounts.value(1).toInt();
    m_phaseCounts.finish();
    return counts;
}

// Covers the whole record rather than a range. A card qualifies while it is being relearned, or
// once it has lapsed at least minLapses times.
QList<int> SqlReviewStore::strugglingCards(int minLapses) const
{
    QList<int> ids;
    if (!run(m_strugglingCards,
             "SELECT card FROM review_card WHERE phase IN ('learning', 'relearning') OR lapses >= ? ORDER BY card",
             {minLapses}))
        return ids;
    while (m_strugglingCards.next())
        ids.append(m_strugglingCards.value(0).toInt());
    m_strugglingCards.finish();
    return ids;
}

qint64 SqlReviewStore::record(const ReviewLogEntry &entry, const CardState &state)
{
    const std::optional<QuizAnswer> answer = quizAnswerOf(entry);
    qint64 id = 0;
    // The log row, the card row and the quiz answer commit together or not at all, inside the
    // record's one write transaction.
    const bool kept = m_record.write([&] {
        const QVariantList review
                = QVariantList {recordTimeText(entry.time), entry.cardId, grade(entry.rating), entry.elapsedDays,
                                entry.retrievability ? QVariant(*entry.retrievability) : null()}
                + snapshotValues(entry.before) + snapshotValues(entry.after) + QVariantList {entry.seconds};
        if (!run(m_insertReview,
                 "INSERT INTO review_log (time, card, rating, elapsed_days, retrievability, "
                 "phase_before, stability_before, difficulty_before, due_before, "
                 "phase_after, stability_after, difficulty_after, due_after, seconds) "
                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                 review))
            return false;
        // The new log id is read before the card row is written, because the card stores it as
        // last_review.
        id = m_insertReview.lastInsertId().toLongLong();
        // INSERT OR REPLACE overwrites the card's previous row. The answer is counted only when
        // the entry was asked.
        return run(m_storeCard,
                   "INSERT OR REPLACE INTO review_card (" CARD_COLUMNS ") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                   {state.cardId, phaseName(state.phase), state.memory.stability, state.memory.difficulty,
                    dayText(state.due), recordTimeText(state.lastAnswer), id, state.answers, state.lapses})
                && (!answer || m_record.m_writer->countAnswer(*answer));
    });
    // 0 means nothing was kept. Any fault has already been reported by the record's write().
    if (!kept)
        return 0;
    // The signal is sent only after the commit, so listeners never see an answer that was rolled
    // back.
    if (answer)
        emit m_record.quizAnswerAdded(*answer);
    return id;
}

} // namespace sorvex
