// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "historypagemodel.h"

#include "studyrecord.h"

#include "judge/messagecatalogue.h"
#include "machine/patternindex.h"

#include <QStringList>

#include <algorithm>

namespace sorvex {

// The history count and clear count are taken together at construction, so catchUp() can later
// tell new rows from a clear.
HistoryPageModel::HistoryPageModel(const StudyRecord &record, QObject *parent)
    : QAbstractTableModel(parent)
    , m_record(record)
    , m_count(record.historyCount())
    , m_clears(record.clearCount())
{
    // Each signal keeps the model in step: this instance's own new rows, a clear, and changes made
    // by other instances.
    connect(&record, &StudyRecord::historyRowAdded, this, &HistoryPageModel::rowAdded);
    connect(&record, &StudyRecord::cleared, this, &HistoryPageModel::reload);
    connect(&record, &StudyRecord::changedElsewhere, this, &HistoryPageModel::catchUp);
}

int HistoryPageModel::rowCount(const QModelIndex &parent) const
{
    // Qt rows are ints, so a longer history is capped at the int maximum; rows past it cannot be
    // reached.
    return parent.isValid() ? 0 : int(std::min<qint64>(m_count, std::numeric_limits<int>::max()));
}

int HistoryPageModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

// A least-recently-used cache of pages kept in m_pages; it changes under a const method, which is
// why m_pages is mutable.
const HistoryPageModel::Page &HistoryPageModel::page(qint64 number) const
{
    const auto held
            = std::find_if(m_pages.begin(), m_pages.end(), [number](const Page &p) { return p.number == number; });
    // rotate moves the found page to the front and keeps the others in order, so the back stays
    // the least recently used.
    if (held != m_pages.begin() && held != m_pages.end())
        std::rotate(m_pages.begin(), held, held + 1);
    if (held == m_pages.end()) {
        // The least recently used page goes before a new one comes in, so no more than cachedPages
        // (8) are held.
        if (int(m_pages.size()) == cachedPages)
            m_pages.pop_back();
        // Page n covers sequences n*128+1 to (n+1)*128; page 2 reads 257..384, and it holds fewer
        // rows when the history ends inside it.
        m_pages.push_front({number, m_record.historyRows(number * pageSize + 1, (number + 1) * pageSize)});
    }
    return m_pages.front();
}

const HistoryRow *HistoryPageModel::historyRow(int row) const
{
    if (row < 0 || row >= m_count)
        return nullptr;
    // Newest first: row 0 is the highest sequence number.
    const qint64 sequence = m_count - row;
    // With 1000 rows, row 0 is sequence 1000, on page 999/128 = 7 at offset 999%128 = 103.
    const Page &held = page((sequence - 1) / pageSize);
    const qint64 offset = (sequence - 1) % pageSize;
    // A short page, or a row not at its own sequence, gives null rather than some other row.
    if (offset >= qint64(held.rows.size()) || held.rows[size_t(offset)].sequence != sequence)
        return nullptr;
    return &held.rows[size_t(offset)];
}

QString HistoryPageModel::causeText(const HistoryRow &row)
{
    switch (row.cause) {
    case JudgementCause::Spin: {
        // Stop order holds reels 1..3, used here as indexes 0..2.
        static const QString reelNames[] = {tr("左"), tr("中"), tr("右")};
        QStringList order;
        for (int reel : row.stopOrder)
            order.append(reelNames[reel - 1]);
        // A spin with no stop order shows only the plain text; otherwise the reels are joined by
        // arrows in stop order.
        return order.isEmpty() ? tr("回転") : tr("回転（%1）").arg(order.join(u'→'));
    }
    case JudgementCause::Step:
        return tr("ステップ");
    case JudgementCause::AutoMode:
        return tr("オートモード");
    case JudgementCause::Jump:
        return tr("移動");
    case JudgementCause::Quiz:
        return tr("クイズ");
    case JudgementCause::Practice:
        return tr("目押し練習");
    }
    // A cause this switch does not list shows as empty.
    return {};
}

QVariant HistoryPageModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const HistoryRow *row = historyRow(index.row());
    if (!row)
        return {};
    const StopPattern &pattern = row->pattern;
    switch (role) {
    // Answered for every column, so a view can find the pattern from any cell.
    case PatternIndexRole:
        return patternIndex(pattern);
    case FullTextRole:
    // Only the text column gives the full text, line breaks kept, for its tooltip; the display
    // role shows it on one line.
    case Qt::ToolTipRole:
        if (index.column() == Text)
            return judgementText(row->code);
        break;
    case Qt::DisplayRole:
        switch (index.column()) {
        case Time:
            return row->time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        case Pattern:
            return QStringLiteral("%1-%2-%3").arg(pattern.t1).arg(pattern.t2).arg(pattern.t3);
        case Code:
            return QString::fromLatin1(codeName(row->code));
        case Text:
            return oneLineText(judgementText(row->code));
        case Cause:
            return causeText(*row);
        }
        break;
    case Qt::TextAlignmentRole:
        // The code and pattern columns are centred; every other column is left-aligned.
        if (index.column() == Code || index.column() == Pattern)
            return QVariant::fromValue(Qt::AlignCenter);
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    }
    return {};
}

QVariant HistoryPageModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and every role other than display are left to the base class.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Time:
        return tr("時刻");
    case Pattern:
        return tr("出目（左-中-右）");
    case Code:
        return tr("コード");
    case Text:
        return tr("判定");
    case Cause:
        return tr("経緯");
    }
    return {};
}

void HistoryPageModel::rowAdded(const HistoryRow &row)
{
    // Only the next sequence can be added in place: with 10 rows held, a row with sequence 13
    // means 11 and 12 came from elsewhere.
    if (row.sequence != m_count + 1) {
        // Rows of another instance came first.
        catchUp();
        return;
    }
    // Newest first, so a new row always goes in at the top.
    beginInsertRows({}, 0, 0);
    ++m_count;
    // The newest page, if held, is the one not yet full: it takes the row.
    const qint64 number = (row.sequence - 1) / pageSize;
    for (Page &held : m_pages) {
        if (held.number == number)
            held.rows.push_back(row);
    }
    endInsertRows();
}

void HistoryPageModel::catchUp()
{
    const qint64 count = m_record.historyCount();
    const qint64 clears = m_record.clearCount();
    // A clear, or fewer rows than held, cannot be handled by insertion, so the model is reset.
    if (clears != m_clears || count < m_count) {
        reload();
        return;
    }
    if (count == m_count)
        return;
    // Only new rows on top: the rows a view shows keep their places below.
    beginInsertRows({}, 0, int(count - m_count - 1));
    // The page holding the old newest row, and any later one, may have been read short, so it is
    // dropped: with 300 rows this is page 2 (257..384).
    const qint64 newestPage = (m_count - 1) / pageSize;
    m_pages.erase(std::remove_if(m_pages.begin(), m_pages.end(), [&](const Page &p) { return p.number >= newestPage; }),
                  m_pages.end());
    m_count = count;
    endInsertRows();
}

void HistoryPageModel::reload()
{
    // Pages are emptied inside the reset, so a view never reads a row from before the clear.
    beginResetModel();
    m_pages.clear();
    m_count = m_record.historyCount();
    m_clears = m_record.clearCount();
    endResetModel();
}

} // namespace sorvex
