// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "practicerecord.h"

#include "recordconnection.h"
#include "recordwriter.h"

#include "practice/rules/practicepress.h"

#include <array>
#include <optional>
#include <utility>

namespace sorvex {

namespace {

using namespace Qt::StringLiterals;

// These names are the words the log stores in its columns; each is unique within its own table,
// and "middle" in two tables is told apart by column.
constexpr std::array<std::pair<PracticeReels, QLatin1StringView>, 4> reelsNames = {{
        {PracticeReels::Left, "left"_L1},
        {PracticeReels::Middle, "middle"_L1},
        {PracticeReels::Right, "right"_L1},
        {PracticeReels::AllInOrder, "all"_L1},
}};

constexpr std::array<std::pair<Row, QLatin1StringView>, 3> rowNames = {{
        {Row::Top, "top"_L1},
        {Row::Middle, "middle"_L1},
        {Row::Bottom, "bottom"_L1},
}};

constexpr std::array<std::pair<PressTimeSource, QLatin1StringView>, 2> sourceNames = {{
        {PressTimeSource::Event, "event"_L1},
        {PressTimeSource::Handling, "handling"_L1},
}};

// A value missing from the table gives an empty name, which is stored as it is.
template<typename Value, std::size_t count>
QString nameOf(const std::array<std::pair<Value, QLatin1StringView>, count> &names, Value value)
{
    for (const auto &[known, name] : names) {
        if (known == value)
            return name;
    }
    return {};
}

// Exact, case-sensitive match; a stored word not in the table gives nothing, and presses() then
// skips that row.
template<typename Value, std::size_t count>
std::optional<Value> valueOf(const std::array<std::pair<Value, QLatin1StringView>, count> &names, const QString &name)
{
    for (const auto &[value, known] : names) {
        if (name == known)
            return value;
    }
    return std::nullopt;
}

// Symbols are stored by their ids, and this scans allSymbols for the matching one.
std::optional<Symbol> symbolOf(const QString &id)
{
    for (Symbol symbol : allSymbols) {
        if (id == QLatin1StringView(symbolId(symbol)))
            return symbol;
    }
    return std::nullopt;
}

} // namespace

// m_insert is bound to the record's database but prepared only on the first add(), and then reused
// for every later press.
PracticeRecord::PracticeRecord(RecordConnection &connection, Write write)
    : m_connection(connection)
    , m_write(std::move(write))
    , m_insert(connection.database())
{}

bool PracticeRecord::add(const PracticePress &press)
{
    // A press without a valid time is given the current UTC time.
    const QDateTime time = press.time.isValid() ? press.time : QDateTime::currentDateTimeUtc();
    // Every step runs inside m_write's transaction, and a false returned from the steps is
    // reported as the record reports failures.
    return m_write([&] {
        // An empty lastQuery means the statement was never prepared on this query object.
        if (m_insert.lastQuery().isEmpty()
            && !m_connection.check(
                    m_insert,
                    m_insert.prepare(u"INSERT INTO practice_press_log (time, target_symbol, target_reels, target_row, "
                                     "reel, interval, slow_factor, error_symbols, error_ms, press_time, taken_back, "
                                     "stopped_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s)))
            return false;
        // The order must follow the twelve placeholders one for one: binding is by position, so a
        // column added to the statement needs its value at the same place here.
        const QVariantList values = {recordTimeText(time),
                                     QString::fromLatin1(symbolId(press.target.symbol)),
                                     nameOf(reelsNames, press.target.reels),
                                     nameOf(rowNames, press.target.row),
                                     press.reel,
                                     press.interval,
                                     press.slowFactor,
                                     press.errorSymbols,
                                     press.errorMs,
                                     nameOf(sourceNames, press.timeSource),
                                     press.ticksTakenBack,
                                     press.stoppedIndex};
        for (int i = 0; i < values.size(); ++i)
            m_insert.bindValue(i, values[i]);
        return m_connection.check(m_insert, m_insert.exec());
    });
}

QList<PracticePress> PracticeRecord::presses() const
{
    QList<PracticePress> presses;
    // With the connection closed, or a SELECT that fails, the result is an empty list, the same as
    // for a log with no presses.
    if (!m_connection.isOpen())
        return presses;
    QSqlQuery query(m_connection.database());
    // The rows are read only once, front to back, so a forward-only query is enough.
    query.setForwardOnly(true);
    if (!query.exec(u"SELECT time, target_symbol, target_reels, target_row, reel, interval, slow_factor, "
                    "error_symbols, error_ms, press_time, taken_back, stopped_at FROM practice_press_log "
                    "ORDER BY id"_s))
        return presses;
    while (query.next()) {
        PracticePress press;
        // A stored time that does not parse leaves the press with an invalid time, and the row is
        // still kept.
        press.time = QDateTime::fromString(query.value(0).toString(), Qt::ISODateWithMs);
        const std::optional<Symbol> symbol = symbolOf(query.value(1).toString());
        const std::optional<PracticeReels> reels = valueOf(reelsNames, query.value(2).toString());
        const std::optional<Row> row = valueOf(rowNames, query.value(3).toString());
        // Column 9 is press_time, which holds the name of the time source.
        const std::optional<PressTimeSource> source = valueOf(sourceNames, query.value(9).toString());
        // Written by a later version in words this one does not know.
        if (!symbol || !reels || !row || !source)
            continue;
        press.target = {*symbol, *reels, *row};
        // A NULL or non-numeric value gives 0.
        press.reel = query.value(4).toInt();
        press.interval = query.value(5).toInt();
        press.slowFactor = query.value(6).toInt();
        press.errorSymbols = query.value(7).toInt();
        press.errorMs = query.value(8).toDouble();
        press.timeSource = *source;
        press.ticksTakenBack = query.value(10).toInt();
        press.stoppedIndex = query.value(11).toInt();
        presses.append(press);
    }
    return presses;
}

} // namespace sorvex
