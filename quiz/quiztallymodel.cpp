// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quiztallymodel.h"

namespace sorvex {

QuizTallyModel::QuizTallyModel(QObject *parent)
    : QAbstractTableModel(parent)
{}

void QuizTallyModel::setTallies(const std::map<MessageCode, AnswerTally> &tallies)
{
    // Every row is replaced, so views are told to reset rather than given row changes.
    beginResetModel();
    // The map's order gives the rows in ascending code order.
    m_rows.assign(tallies.begin(), tallies.end());
    endResetModel();
}

int QuizTallyModel::rowCount(const QModelIndex &parent) const
{
    // The table is flat: an item has no child rows.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int QuizTallyModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant QuizTallyModel::data(const QModelIndex &index, int role) const
{
    // Indexes past the rows held yield nothing.
    if (!index.isValid() || index.row() >= int(m_rows.size()))
        return {};
    const auto &[code, tally] = m_rows[std::size_t(index.row())];
    if (role == Qt::TextAlignmentRole)
        return index.column() == Code ? QVariant() : QVariant(int(Qt::AlignRight | Qt::AlignVCenter));
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case Code:
        return QString::fromLatin1(codeName(code));
    case Asked:
        return tally.asked;
    case Right:
        return tally.right;
    case Rate:
        // Integer division truncates, so 2 right of 3 shows 66%. A code never asked shows nothing
        // rather than dividing by zero.
        return tally.asked ? QStringLiteral("%1%").arg(100 * tally.right / tally.asked) : QString();
    }
    return {};
}

QVariant QuizTallyModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and every other role are left to the base class.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Code:
        return tr("コード");
    case Asked:
        return tr("出題");
    case Right:
        return tr("正解");
    case Rate:
        return tr("正解率");
    }
    return {};
}

} // namespace sorvex
