// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "recordfixture.h"

#include "record/recordschema.h"
#include "record/studyrecord.h"

#include "judge/subtables.h"
#include "machine/patternindex.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <atomic>
#include <stdexcept>

namespace sorvex {

namespace {

// Executes one unprepared statement on the connection of `query`. Any failure becomes a
// std::runtime_error carrying the driver's message, so a broken fixture stops the calling test
// with the SQL error instead of leaving half-filled tables unnoticed.
void run(QSqlQuery &query, const QString &sql)
{
    if (!query.exec(sql))
        throw std::runtime_error(query.lastError().text().toStdString());
}

// A temporary table of every pattern's code, for statements that make
// many rows at once.
void createPatternCodes(QSqlQuery &query)
{
    // TEMP makes the table belong to this connection alone, so neither the record's own
    // connections nor other runs see it. It is dropped again before the transaction commits.
    run(query, QStringLiteral("CREATE TEMP TABLE pattern_code (pattern INTEGER PRIMARY KEY, code TEXT)"));
    // One prepared insert is rebound for each pattern. The key is the pattern's index, the same
    // number the walk and the summary queries compute from t1, t2 and t3. The value is the code
    // name that cellCode gives those stops.
    query.prepare(QStringLiteral("INSERT INTO pattern_code VALUES (?, ?)"));
    for (int index = 0; index < patternCount; ++index) {
        const StopPattern pattern = patternAt(index);
        query.bindValue(0, index);
        query.bindValue(1, QString::fromLatin1(codeName(cellCode(pattern.t1, pattern.t2, pattern.t3))));
        if (!query.exec())
            throw std::runtime_error(query.lastError().text().toStdString());
    }
}

// The fixture's rows, i = 0 .. :count - 1, each with its pattern from the
// walk of fixturePattern(), a minute apart from :start.
constexpr auto walk
        = "WITH RECURSIVE n(i) AS (SELECT 0 WHERE :count > 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < :count), "
          "p(i, pattern) AS (SELECT i, i * 4001 % 9261 FROM n) ";
// Row i's time is :start plus 60·i seconds, written back with milliseconds and a trailing Z. For i
// = 1 from fixtureTime() that is 2024-05-06T07:09:09.123Z.
constexpr auto walkTime = "strftime('%Y-%m-%dT%H:%M:%fZ', :start, '+' || (i * 60) || ' seconds')";

// Runs a statement over the walk.
void runWalk(QSqlQuery &query, const QString &sql, qint64 count, const QDateTime &firstTime,
             const QVariantMap &values = {})
{
    // The walk's CTE is prepended, so `sql` must be a statement that may follow a WITH clause,
    // here an INSERT ... SELECT, reading i and pattern from p. The start branch's WHERE :count > 0
    // yields no rows at all for a count of zero or less.
    query.prepare(QLatin1StringView(walk) + sql);
    query.bindValue(QStringLiteral(":count"), count);
    // Qt writes UTC with a final Z. chopped(1) drops it, and walkTime's strftime adds its own Z to
    // every row.
    query.bindValue(QStringLiteral(":start"), firstTime.toUTC().toString(Qt::ISODateWithMs).chopped(1));
    // Extra named values, such as fillHistory's :first, are bound after the walk's own two.
    for (auto value = values.cbegin(); value != values.cend(); ++value)
        query.bindValue(value.key(), value.value());
    if (!query.exec())
        throw std::runtime_error(query.lastError().text().toStdString());
}

} // namespace

JudgementEvent judgementOf(const StopPattern &pattern, JudgementCause cause, const QDateTime &time,
                           const QList<int> &stopOrder)
{
    // The code is derived from the stops through cellCode, so a test gives only the pattern and
    // the event's code always matches it.
    JudgementEvent event;
    event.time = time;
    event.pattern = pattern;
    event.code = cellCode(pattern.t1, pattern.t2, pattern.t3);
    event.cause = cause;
    event.stopOrder = stopOrder;
    return event;
}

QDateTime fixtureTime(int seconds)
{
    // With TZ set to Asia/Tokyo, as the history test does, this shows locally as 16:08:09.
    return QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9, 123), Qt::UTC).addSecs(seconds);
}

StopPattern fixturePattern(qint64 i)
{
    // 4001 and 9261 share no factor, so the walk meets every pattern.
    return patternAt(int(i * 4001 % patternCount));
}

void withDatabase(const QString &path, const std::function<void(const QString &)> &work)
{
    // The counter gives every call its own connection name, so calls from several threads, or
    // calls nested inside another's `work`, do not share or remove each other's connection.
    static std::atomic<int> next = 0;
    const QString name = QStringLiteral("record-fixture-%1").arg(next++);
    {
        // The QSqlDatabase handle lives only in this inner scope, so it is destroyed before
        // removeDatabase below. The handles and queries that `work` makes must likewise be gone
        // when it returns.
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        database.setDatabaseName(path);
        // Waits up to 5000 ms for a lock held by another connection, such as a StudyRecord open on
        // the same file, before a statement fails as busy.
        database.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        if (!database.open())
            throw std::runtime_error(database.lastError().text().toStdString());
        work(name);
        database.close();
    }
    QSqlDatabase::removeDatabase(name);
}

QVariant queryValue(const QString &path, const QString &sql)
{
    // Stays a null QVariant when the statement returns no row.
    QVariant value;
    withDatabase(path, [&](const QString &name) {
        QSqlQuery query(QSqlDatabase::database(name));
        run(query, sql);
        if (query.next())
            value = query.value(0);
    });
    return value;
}

void fillHistory(const QString &path, qint64 count, const QDateTime &firstTime)
{
    {
        // Opening and then destroying a StudyRecord creates the record's tables if the file lacks
        // them. It also closes its connection before the fixture's own connection takes the write
        // lock.
        const StudyRecord created(path);
    }
    withDatabase(path, [&](const QString &name) {
        QSqlDatabase database = QSqlDatabase::database(name);
        QSqlQuery query(database);
        // BEGIN IMMEDIATE takes SQLite's write lock at once, so every insert and summary rebuild
        // below commits together at the COMMIT.
        run(query, QStringLiteral("BEGIN IMMEDIATE"));
        createPatternCodes(query);
        run(query, QStringLiteral("SELECT coalesce(max(history_seq), 0) FROM judgement_log"));
        // New rows continue the history: history_seq runs from first + 1 to first + count, so an
        // empty log gives 1 .. count and row i carries fixturePattern(i), which the history test
        // relies on. The walk's number n splits into t1 = n / 441 + 1, t2 = n / 21 % 21 + 1 and t3
        // = n % 21 + 1, so row 1's 4001 becomes 10-2-12. Causes cycle spin, step, auto by i % 3.
        // Only spin rows get the stop order '123'; the others' CASE has no ELSE and leaves it
        // NULL.
        const qint64 first = query.next() ? query.value(0).toLongLong() : 0;
        // One statement makes every row: SQLite counts, and no row crosses
        // from Qt.
        runWalk(query,
                QStringLiteral("INSERT INTO judgement_log (time, t1, t2, t3, code, cause, stop_order, quiz, concealed, "
                               "history_seq) SELECT %1, pattern / 441 + 1, pattern / 21 % 21 + 1, pattern % 21 + 1, "
                               "(SELECT code FROM pattern_code WHERE pattern_code.pattern = p.pattern), "
                               "CASE i % 3 WHEN 0 THEN 'spin' WHEN 1 THEN 'step' ELSE 'auto' END, "
                               "CASE i % 3 WHEN 0 THEN '123' END, 0, 0, :first + i + 1 FROM p")
                        .arg(QLatin1StringView(walkTime)),
                count, firstTime, {{QStringLiteral(":first"), first}});
        run(query, QStringLiteral("DELETE FROM pattern_summary"));
        // The summary is rebuilt whole from the log rather than added to, since the walk's rows
        // join any already there. The key inverts the insert's split: 10-2-12 gives 9·441 + 1·21 +
        // 11 = 4001, the number the walk gives row 1.
        run(query,
            QStringLiteral("INSERT INTO pattern_summary (pattern, times_shown, first_shown) "
                           "SELECT (t1 - 1) * 441 + (t2 - 1) * 21 + t3 - 1, count(*), min(time) "
                           "FROM judgement_log WHERE history_seq IS NOT NULL GROUP BY 1"));
        // Each day counts judgements by the local date four hours earlier, so 03:59 local falls on
        // the previous day, and fixtureTime() at 16:08 in Tokyo counts on 2024-05-06. Emptying the
        // table here also drops answer counts, so fillAnswers must run after fillHistory, as
        // cachedFixture does.
        run(query, QStringLiteral("DELETE FROM day_summary"));
        run(query,
            QStringLiteral("INSERT INTO day_summary (day, judgements) "
                           "SELECT date(time, 'localtime', '-4 hours'), count(*) "
                           "FROM judgement_log WHERE history_seq IS NOT NULL GROUP BY 1"));
        run(query, QStringLiteral("DROP TABLE pattern_code"));
        run(query, QStringLiteral("COMMIT"));
    });
}

QDateTime lastAnswerTime(qint64 count)
{
    // Matches the walk's spacing: answer i is 60·i seconds after fixtureTime(). A count of 1 gives
    // fixtureTime() itself, and a count of 3 gives two minutes later.
    return fixtureTime().addSecs(60 * (count - 1));
}

void fillAnswers(const QString &path, qint64 count, const QDateTime &firstTime, int cards)
{
    // The local calendar date of the last answer, with no four-hour shift, anchors the cards' due
    // dates.
    const QDate lastDay = firstTime.addSecs(60 * (count - 1)).toLocalTime().date();
    withDatabase(path, [&](const QString &name) {
        QSqlQuery query(QSqlDatabase::database(name));
        run(query, QStringLiteral("BEGIN IMMEDIATE"));
        createPatternCodes(query);
        // Answers alternate yes and no by i % 2. `correct` is false exactly where i % 5 is 0, so i
        // = 0, 5, 10 … are the wrong ones.
        runWalk(query,
                QStringLiteral("INSERT INTO quiz_answer_log (time, t1, t2, t3, level, answer, correct, seconds) "
                               "SELECT %1, pattern / 441 + 1, pattern / 21 % 21 + 1, pattern % 21 + 1, 'reach-me', "
                               "CASE i % 2 WHEN 0 THEN 'yes' ELSE 'no' END, i % 5 != 0, 2.5 FROM p")
                        .arg(QLatin1StringView(walkTime)),
                count, firstTime);
        // Each answer is mapped to its code through pattern_code and tallied per code. WHERE true
        // keeps SQLite from reading ON CONFLICT as part of the join's ON clause. The sums cover
        // every row in quiz_answer_log and are added to whatever the tallies already held.
        run(query,
            QStringLiteral(
                    "INSERT INTO code_tally (code, asked, answered_right) "
                    "SELECT code, count(*), sum(correct) FROM quiz_answer_log "
                    "JOIN pattern_code ON pattern_code.pattern = (t1 - 1) * 441 + (t2 - 1) * 21 + t3 - 1 "
                    "WHERE true GROUP BY code ON CONFLICT (code) DO UPDATE SET "
                    "asked = asked + excluded.asked, answered_right = answered_right + excluded.answered_right"));
        // Answer counts are upserted into the day rows fillHistory made, using the same
        // local-minus-four-hours day, so a day's judgements and answers share one row.
        run(query,
            QStringLiteral("INSERT INTO day_summary (day, answers, answered_right) "
                           "SELECT date(time, 'localtime', '-4 hours'), count(*), sum(correct) "
                           "FROM quiz_answer_log WHERE true GROUP BY 1 ON CONFLICT (day) DO UPDATE SET "
                           "answers = answers + excluded.answers, "
                           "answered_right = answered_right + excluded.answered_right"));
        // The cards fall due from a week before the last day to a month
        // after it; one in six being relearnt, one in six learnt anew.
        query.prepare(QStringLiteral(
                "WITH RECURSIVE n(i) AS (SELECT 0 WHERE :cards > 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < :cards) "
                "INSERT INTO review_card (card, phase, stability, difficulty, due, last_answer, last_review, "
                "answers, lapses) "
                "SELECT i * 3, CASE i % 6 WHEN 0 THEN 'relearning' WHEN 1 THEN 'learning' ELSE 'review' END, "
                "5.0, 5.0, date(:last, printf('%+d days', i % 38 - 7)), :lastTime, 0, 3, i % 4 FROM n"));
        // i % 38 - 7 spreads due dates from 7 days before lastDay to 30 days after it: i = 0 is
        // due a week before, i = 37 thirty days after, and i = 38 starts over. Card ids go 0, 3, 6
        // …, and lapses cycle 0 to 3.
        query.bindValue(QStringLiteral(":cards"), cards);
        query.bindValue(QStringLiteral(":last"), lastDay.toString(Qt::ISODate));
        query.bindValue(QStringLiteral(":lastTime"), firstTime.toUTC().toString(Qt::ISODateWithMs));
        if (!query.exec())
            throw std::runtime_error(query.lastError().text().toStdString());
        run(query, QStringLiteral("DROP TABLE pattern_code"));
        run(query, QStringLiteral("COMMIT"));
    });
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    // An unreadable or missing file gives an empty array, the same as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFileBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // True only when the file opened and every byte was written; a short write counts as failure.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Grows whenever the fixture's rows change, so that a benchmark never reads
// a cached record made by an earlier fixture.
constexpr int fixtureRevision = 2;

QString cachedFixture(const QString &name, qint64 rows, qint64 answers)
{
    // The schema version and fixtureRevision are part of the file name, so a change to either
    // leads to a new file instead of reusing an old one. Rows and answers are not part of the
    // name, so callers give each size its own `name`.
    const QString path = QDir(QDir::tempPath())
                                 .filePath(QStringLiteral("sorvex-bench-record-v%1-f%2-%3.sqlite")
                                                   .arg(recordschema::currentVersion())
                                                   .arg(fixtureRevision)
                                                   .arg(name));
    // An existing file is taken as complete, since only a finished build is renamed to this path.
    if (QFile::exists(path))
        return path;
    // The process id keeps two concurrent runs from building into the same file.
    const QString building = path + QStringLiteral(".building-%1").arg(QCoreApplication::applicationPid());
    fillHistory(building, rows, fixtureTime());
    if (answers > 0)
        fillAnswers(building, answers, fixtureTime(), 3000);
    // QFile::rename does not overwrite, so if another run finished first the rename fails and the
    // remove below discards this copy. After a successful rename, the remove finds nothing.
    QFile::rename(building, path);
    QFile::remove(building);
    return path;
}

} // namespace sorvex
