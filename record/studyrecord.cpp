// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "studyrecord.h"

#include "causenames.h"
#include "faultreason.h"
#include "practicerecord.h"
#include "progressimport.h"
#include "recordbackup.h"
#include "recordconnection.h"
#include "recordopening.h"
#include "recordwriter.h"
#include "sqlreviewstore.h"

#include "judge/subtables.h"
#include "machine/patternindex.h"
#include "review/memoryreviewstore.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>
#include <QStandardPaths>

namespace sorvex {

namespace {

using namespace Qt::StringLiterals;

// A missing time is replaced with the current UTC time, since the writer requires every time to be
// valid.
QDateTime validTime(const QDateTime &time)
{
    return time.isValid() ? time : QDateTime::currentDateTimeUtc();
}

// The message code of the cell the pattern's three values select.
MessageCode codeAt(int index)
{
    const StopPattern pattern = patternAt(index);
    return cellCode(pattern.t1, pattern.t2, pattern.t3);
}

} // namespace

QString StudyRecord::defaultPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(u"record.sqlite"_s);
}

StudyRecord::StudyRecord(const QString &path, QObject *parent)
    : QObject(parent)
    , m_path(path)
    , m_connection(std::make_unique<RecordConnection>())
{
    const RecordOpening opening = openRecord(*m_connection, path);
    m_practice = std::make_unique<PracticeRecord>(*m_connection,
                                                  [this](const std::function<bool()> &steps) { return write(steps); });
    // m_saving starts equal to m_onDisk. A failed write clears it, and the next committed write
    // restores it.
    m_onDisk = m_saving = opening.onDisk;
    m_problem = opening.problem;
    // Without a connection, review data lives only in memory. m_writer stays null, so write()
    // refuses every step.
    if (!m_connection->isOpen()) {
        m_reviewStore = std::make_unique<MemoryReviewStore>();
        m_problem = tr("記録に使う Qt の SQLite ドライバー（Debian のパッケージ libqt6sql6-sqlite）が使えません。"
                       "この回の記録は残りません。");
        return;
    }
    m_writer = std::make_unique<RecordWriter>(*m_connection);
    m_reviewStore = std::make_unique<SqlReviewStore>(*this);
    // An empty path skips the import and leaves m_dataVersion at its starting value.
    if (path.isEmpty())
        return;
    const ProgressImport import = importProgressFile(*m_connection, *m_writer,
                                                     QFileInfo(path).dir().filePath(u"progress.json"_s), m_onDisk);
    m_note = import.note;
    if (!import.problem.isEmpty())
        m_problem = m_problem.isEmpty() ? import.problem : m_problem + u'\n' + import.problem;
    // This is the baseline for refresh(). SQLite changes data_version when another connection
    // commits to the file.
    m_dataVersion = value(u"PRAGMA data_version"_s).value_or(0).toLongLong();
}

// The writer, store and practice record each hold queries on the connection. Resetting them first
// keeps those queries from outliving it.
StudyRecord::~StudyRecord()
{
    // Their queries must go before the connection does.
    m_practice.reset();
    m_reviewStore.reset();
    m_writer.reset();
    m_connection.reset();
}

bool StudyRecord::write(const std::function<bool()> &steps)
{
    if (!m_writer)
        return false;
    // Clearing the last result first means lastResultCode below reflects only this write.
    m_connection->clearLastResult();
    WriteTransaction transaction(*m_connection);
    if (transaction.isActive() && steps() && transaction.commit()) {
        m_saving = m_onDisk;
        return true;
    }
    // Steps may refuse without a fault (a reveal of a judgement that is not
    // concealed): then nothing is wrong with the file.
    if (m_connection->lastResultCode() != 0)
        writeFailed();
    return false;
}

// Only the first failure raises problemFound. Later ones only keep m_saving false.
void StudyRecord::writeFailed()
{
    m_saving = false;
    if (m_writeFailureReported)
        return;
    m_writeFailureReported = true;
    emit problemFound(
            tr("記録 %1 に書き込めませんでした（%2）。書き込めるようになるまで、記録は保存されません。")
                    .arg(QDir::toNativeSeparators(m_path), sqliteErrorReason(m_connection->lastResultCode())));
}

// Only a new rest with a valid pattern is stored. A concealed judgement gets no sequence and no
// summary count until reveal() gives it both.
std::optional<qint64> StudyRecord::addJudgement(const JudgementEvent &event, bool concealed)
{
    if (!event.isNewRest || !isValidPattern(event.pattern))
        return std::nullopt;
    JudgementEvent stored = event;
    stored.time = validTime(event.time);
    std::optional<qint64> sequence;
    std::optional<qint64> id;
    const bool ok = write([&] {
        // The sequence is taken inside the transaction, so the number used and the row inserted
        // commit together.
        if (!concealed && !(sequence = m_writer->nextSequence()))
            return false;
        id = m_writer->insertJudgement(stored, sequence);
        return id && (concealed || m_writer->countShown(stored.pattern, stored.time));
    });
    if (!ok)
        return std::nullopt;
    // No signal is sent for a concealed judgement, because it is not yet part of the history.
    if (sequence) {
        emit historyRowAdded({*sequence, stored.time, stored.pattern, stored.code, stored.cause, stored.stopOrder,
                              stored.cause == JudgementCause::Quiz});
    }
    return id;
}

// Gives the concealed row the next sequence number, then reads it back by that number to count its
// pattern and time and to build the signal's row.
bool StudyRecord::reveal(qint64 id)
{
    std::vector<HistoryRow> rows;
    const bool ok = write([&] {
        const std::optional<qint64> sequence = m_writer->nextSequence();
        if (!sequence || !m_writer->reveal(id, *sequence))
            return false;
        rows = historyRows(*sequence, *sequence);
        // Exactly one row must hold the new sequence. Otherwise the whole reveal rolls back.
        return rows.size() == 1 && m_writer->countShown(rows.front().pattern, rows.front().time);
    });
    if (ok)
        emit historyRowAdded(rows.front());
    return ok;
}

bool StudyRecord::addQuizAnswer(const QuizAnswer &answer)
{
    if (!isValidPattern(answer.pattern))
        return false;
    QuizAnswer stored = answer;
    stored.time = validTime(answer.time);
    // The writer records the answer in the log and the summaries in one step.
    if (!write([&] { return m_writer->countAnswer(stored); }))
        return false;
    emit quizAnswerAdded(stored);
    return true;
}

bool StudyRecord::clear()
{
    if (!write([&] { return m_writer->clearAll(); }))
        return false;
    emit cleared();
    return true;
}

PracticeStore &StudyRecord::practiceStore()
{
    return *m_practice;
}

// Returns true only when another connection has committed since the last check, which makes
// listeners reload.
bool StudyRecord::refresh()
{
    const std::optional<QVariant> version = value(u"PRAGMA data_version"_s);
    if (!version || version->toLongLong() == m_dataVersion)
        return false;
    m_dataVersion = version->toLongLong();
    emit changedElsewhere();
    return true;
}

QString StudyRecord::backUpTo(const QString &target)
{
    if (!m_connection->isOpen())
        return tr("記録がないため、書き出せませんでした。");
    return backUpRecord(*m_connection, target);
}

std::optional<QVariant> StudyRecord::value(const QString &sql) const
{
    if (!m_connection->isOpen())
        return std::nullopt;
    return m_connection->value(sql);
}

// Patterns without a row count 0. Rows whose index is out of range are ignored.
std::vector<int> StudyRecord::timesShown() const
{
    std::vector<int> times(patternCount, 0);
    QSqlQuery query(m_connection->database());
    query.setForwardOnly(true);
    if (!query.exec(u"SELECT pattern, times_shown FROM pattern_summary"_s))
        return times;
    while (query.next()) {
        const int index = query.value(0).toInt();
        if (index >= 0 && index < patternCount)
            times[index] = query.value(1).toInt();
    }
    return times;
}

// Derived from the per-pattern counts. A code's shown is the sum of its patterns' counts, and seen
// is how many of those patterns were shown at least once.
std::array<CodeCount, messageCodeCount> StudyRecord::codeCounts() const
{
    std::array<CodeCount, messageCodeCount> counts {};
    const std::vector<int> times = timesShown();
    for (int index = 0; index < patternCount; ++index) {
        if (times[index] == 0)
            continue;
        CodeCount &count = counts[static_cast<int>(codeAt(index))];
        count.shown += times[index];
        ++count.seen;
    }
    return counts;
}

int StudyRecord::patternsSeen() const
{
    return value(u"SELECT count(*) FROM pattern_summary WHERE times_shown > 0"_s).value_or(0).toInt();
}

std::map<MessageCode, AnswerTally> StudyRecord::quizTallies() const
{
    std::map<MessageCode, AnswerTally> tallies;
    QSqlQuery query(m_connection->database());
    query.setForwardOnly(true);
    if (!query.exec(u"SELECT code, asked, answered_right FROM code_tally"_s))
        return tallies;
    while (query.next()) {
        // Rows whose code text does not parse are dropped.
        if (const std::optional<MessageCode> code = parseMessageCode(query.value(0).toString().toStdString()))
            tallies[*code] = {query.value(1).toInt(), query.value(2).toInt()};
    }
    return tallies;
}

std::vector<StudyDayTally> StudyRecord::studyDays() const
{
    // Uses the widest dates QDate takes here, so every stored day falls inside.
    return studyDays(QDate(1, 1, 1), QDate(9999, 12, 31));
}

std::vector<StudyDayTally> StudyRecord::studyDays(const QDate &first, const QDate &last) const
{
    std::vector<StudyDayTally> days;
    QSqlQuery query(m_connection->database());
    query.setForwardOnly(true);
    // ISO dates compare correctly as text, so BETWEEN works on them and includes both ends.
    query.prepare(u"SELECT day, judgements, answers, answered_right FROM day_summary "
                  "WHERE day BETWEEN ? AND ? ORDER BY day"_s);
    query.addBindValue(first.toString(Qt::ISODate));
    query.addBindValue(last.toString(Qt::ISODate));
    if (!query.exec())
        return days;
    while (query.next()) {
        days.push_back({QDate::fromString(query.value(0).toString(), Qt::ISODate), query.value(1).toInt(),
                        query.value(2).toInt(), query.value(3).toInt()});
    }
    return days;
}

// A merge of the patterns' first-shown times with `times`, which it takes in ascending order. Each
// slot counts the patterns first shown strictly before that time. With first showings at 10:00 and
// 11:00 and times 10:30 and 12:00, the result is 1 and 2.
std::vector<int> StudyRecord::patternsSeenBefore(const std::vector<QDateTime> &times) const
{
    std::vector<int> counts(times.size(), 0);
    QSqlQuery query(m_connection->database());
    query.setForwardOnly(true);
    // The record's times compare as text; those without one sort first.
    if (!query.exec(u"SELECT first_shown FROM pattern_summary WHERE times_shown > 0 ORDER BY first_shown"_s))
        return counts;
    std::vector<QString> ends;
    ends.reserve(times.size());
    for (const QDateTime &time : times)
        ends.push_back(recordTimeText(time));
    std::size_t next = 0;
    int seen = 0;
    while (query.next()) {
        const QVariant firstShown = query.value(0);
        if (!firstShown.isNull()) {
            const QString time = firstShown.toString();
            while (next < ends.size() && ends[next] <= time)
                counts[next++] = seen;
        }
        ++seen;
    }
    while (next < ends.size())
        counts[next++] = seen;
    return counts;
}

qint64 StudyRecord::historyCount() const
{
    // The highest sequence number in the history, or 0 when the history is empty.
    return value(u"SELECT coalesce(max(history_seq), 0) FROM judgement_log"_s).value_or(0).toLongLong();
}

qint64 StudyRecord::clearCount() const
{
    // 0 when the record has no clears row.
    return value(u"SELECT value FROM record_info WHERE name = 'clears'"_s).value_or(0).toLongLong();
}

std::vector<HistoryRow> StudyRecord::historyRows(qint64 firstSequence, qint64 lastSequence) const
{
    std::vector<HistoryRow> rows;
    QSqlQuery query(m_connection->database());
    query.setForwardOnly(true);
    query.prepare(u"SELECT history_seq, time, t1, t2, t3, code, cause, stop_order, quiz FROM judgement_log "
                  "WHERE history_seq BETWEEN ? AND ? ORDER BY history_seq"_s);
    query.addBindValue(firstSequence);
    query.addBindValue(lastSequence);
    if (!query.exec())
        return rows;
    // The max with 0 keeps the reserve from going negative when lastSequence is below
    // firstSequence.
    rows.reserve(size_t(std::max<qint64>(0, lastSequence - firstSequence + 1)));
    while (query.next()) {
        HistoryRow row;
        row.sequence = query.value(0).toLongLong();
        row.time = QDateTime::fromString(query.value(1).toString(), Qt::ISODateWithMs);
        row.pattern = {query.value(2).toInt(), query.value(3).toInt(), query.value(4).toInt()};
        // Text that does not parse leaves the row's default code. The cause and stop order below
        // behave the same way.
        row.code = parseMessageCode(query.value(5).toString().toStdString()).value_or(row.code);
        row.cause = parseCauseName(query.value(6).toString()).value_or(row.cause);
        row.stopOrder = parseStopOrder(query.value(7).toString()).value_or(QList<int>());
        row.quiz = query.value(8).toBool();
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace sorvex
