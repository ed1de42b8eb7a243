// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "practicetrendmodel.h"

#include "practicefiguresmodel.h"

#include "practice/rules/practicetexts.h"

#include <algorithm>
#include <iterator>

namespace sorvex {

namespace {

// After the day and the speed.
constexpr FigureColumn figureColumns[]
        = {FigureColumn::Presses, FigureColumn::Share, FigureColumn::MeanSymbols, FigureColumn::MeanMs};
// Day and speed, then the four figure columns: six in all.
constexpr int trendColumnCount = 2 + int(std::size(figureColumns));

} // namespace

void PracticeTrendModel::setDays(const QList<DayFigures> &days)
{
    // A reset, since the number of rows changes with the list.
    beginResetModel();
    m_days = days;
    // The list is reversed, so its last entry becomes the first row.
    std::reverse(m_days.begin(), m_days.end());
    endResetModel();
}

int PracticeTrendModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_days.size());
}

int PracticeTrendModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : trendColumnCount;
}

QVariant PracticeTrendModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole)
        return {};
    // The row indexes m_days directly, so it must lie within rowCount.
    const DayFigures &day = m_days[index.row()];
    if (index.column() == 0)
        return day.day.toString(Qt::ISODate);
    if (index.column() == 1)
        return speedText(day.speed);
    // From column 2 the figures follow figureColumns, e.g. column 3 shows figureColumns[1], the
    // share.
    return figureValue(day.figures, figureColumns[index.column() - 2]);
}

QVariant PracticeTrendModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Rows get no header text; the view hides that header anyway.
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return {};
    if (section == 0)
        return tr("日");
    if (section == 1)
        return tr("速さ");
    // Narrower than the figures' own titles: the table shares its row.
    switch (figureColumns[section - 2]) {
    case FigureColumn::MeanSymbols:
        return tr("平均（コマ）");
    case FigureColumn::MeanMs:
        return tr("平均（ms）");
    default:
        return figureTitle(figureColumns[section - 2]);
    }
}

} // namespace sorvex
