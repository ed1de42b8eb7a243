// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "charttablemodel.h"

#include "chartcontent.h"

namespace sorvex {

// Only the table half of the content is kept; the series, shape and summary are not. The reset
// around the copy makes attached views drop every row and column at once, since both counts can
// change.
void ChartTableModel::setContent(const ChartContent &content)
{
    beginResetModel();
    m_headers = content.tableHeaders;
    m_rows = content.tableRows;
    endResetModel();
}

int ChartTableModel::rowCount(const QModelIndex &parent) const
{
    // The table is flat: only the invisible root has rows, so a valid parent has none.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int ChartTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_headers.size());
}

QVariant ChartTableModel::data(const QModelIndex &index, int role) const
{
    // A column past a row's end is not rejected here, as value() yields an empty string and a
    // short row shows blank cells.
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    // A screen reader is given the same text as the screen.
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return m_rows[index.row()].value(index.column());
    // Figures line up on the right, the first column's names on the left.
    if (role == Qt::TextAlignmentRole && index.column() > 0)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant ChartTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return m_headers.value(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

} // namespace sorvex
