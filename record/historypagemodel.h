// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "recordrows.h"

#include <QAbstractTableModel>

#include <deque>
#include <vector>

namespace sorvex {

class StudyRecord;

// The whole history of the record, newest first, without holding it: rows
// are read a page at a time, by sequence number, as a view asks for them,
// and only the few pages last used are kept, so dragging the scroll bar to
// the far end of a million rows neither waits nor grows. Follows this
// instance's judgements at once and other instances' at the record's
// refresh().
class HistoryPageModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { Time, Pattern, Code, Text, Cause, ColumnCount };
    // The same numbers as the pattern list's roles, so that one view code
    // serves both.
    enum Role {
        // The row's pattern index.
        PatternIndexRole = Qt::UserRole + 1,
        // In the text column: the judgement text with its line breaks.
        FullTextRole,
    };

    static constexpr int pageSize = 128;
    static constexpr int cachedPages = 8;

    explicit HistoryPageModel(const StudyRecord &record, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The judgement on a row; null past the end.
    const HistoryRow *historyRow(int row) const;
    // How many pages are held now.
    int heldPages() const { return int(m_pages.size()); }

    // How a judgement came, for the player: 「回転（左→中→右）」, 「ステップ」 …
    static QString causeText(const HistoryRow &row);

private:
    struct Page
    {
        qint64 number;
        std::vector<HistoryRow> rows;
    };

    void rowAdded(const HistoryRow &row);
    // Takes in what other instances wrote: new rows on top, or everything
    // anew after a clear.
    void catchUp();
    void reload();
    const Page &page(qint64 number) const;

    const StudyRecord &m_record;
    qint64 m_count = 0;
    qint64 m_clears = 0;
    // The most recently used first.
    mutable std::deque<Page> m_pages;
};

} // namespace sorvex
