// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "practicefiguresmodel.h"

#include "practice/rules/practicetexts.h"

namespace sorvex {

namespace {

// Six columns, Presses (0) through MeanMs (5); the count holds only while MeanMs stays the enum's
// last member.
constexpr int figureColumnCount = int(FigureColumn::MeanMs) + 1;

} // namespace

QString figureTitle(FigureColumn column)
{
    // MeanMs leaves the switch and takes the return below it, so every path returns a title, and a
    // value outside the enum gets the millisecond title too.
    switch (column) {
    case FigureColumn::Presses:
        return PracticeFiguresModel::tr("回数");
    case FigureColumn::Exact:
        return PracticeFiguresModel::tr("ビタ");
    case FigureColumn::Streak:
        return PracticeFiguresModel::tr("連続ビタ");
    case FigureColumn::Share:
        return PracticeFiguresModel::tr("ビタ率");
    case FigureColumn::MeanSymbols:
        // On two lines, so that the column stays narrow.
        return PracticeFiguresModel::tr("平均誤差\n（コマ）");
    case FigureColumn::MeanMs:
        break;
    }
    return PracticeFiguresModel::tr("平均誤差\n（ms）");
}

QVariant figureValue(const StopFigures &figures, FigureColumn column)
{
    // As in figureTitle, MeanMs and any value outside the enum fall through to the millisecond
    // text after the switch.
    switch (column) {
    case FigureColumn::Presses:
        // The counts go out as numbers and the last three columns as ready-made text, so a view
        // shows each as it is given.
        return figures.presses;
    case FigureColumn::Exact:
        return figures.exact;
    case FigureColumn::Streak:
        return figures.streak;
    case FigureColumn::Share:
        return shareText(figures);
    case FigureColumn::MeanSymbols:
        return meanSymbolsText(figures);
    case FigureColumn::MeanMs:
        break;
    }
    return meanMsText(figures);
}

QString shareText(const StopFigures &figures)
{
    // With no presses a dash is shown instead of a share; otherwise the share is rounded to a
    // whole percent, e.g. 0.375 gives qRound(37.5) = 38 and "38%".
    return figures.presses ? QStringLiteral("%1%").arg(qRound(figures.exactShare() * 100)) : QStringLiteral("–");
}

QString meanSymbolsText(const StopFigures &figures)
{
    // Two decimals, e.g. 1.236 symbols shows as "1.24"; a dash while nothing was pressed.
    return figures.presses ? QString::number(figures.meanAbsSymbols(), 'f', 2) : QStringLiteral("–");
}

QString meanMsText(const StopFigures &figures)
{
    // One decimal, e.g. 12.34 ms shows as "12.3"; a dash while nothing was pressed.
    return figures.presses ? QString::number(figures.meanAbsMs(), 'f', 1) : QStringLiteral("–");
}

void PracticeFiguresModel::setFigures(const PracticeFigures &figures, const PracticeSpeed &speed)
{
    // Rows 0 to 2 take reels 1 to 3, and row 3 asks figures() for reel 0, the total, matching the
    // vertical headers below.
    for (int reel = 1; reel <= 3; ++reel)
        m_rows[std::size_t(reel - 1)] = figures.figures(speed, reel);
    m_rows[3] = figures.figures(speed, 0);
    // The table always has four rows and six columns, so one dataChanged over every cell is enough
    // and no reset is needed.
    emit dataChanged(index(0, 0), index(rowCount() - 1, figureColumnCount - 1));
}

int PracticeFiguresModel::rowCount(const QModelIndex &parent) const
{
    // A flat table: any valid parent has no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int PracticeFiguresModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : figureColumnCount;
}

QVariant PracticeFiguresModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    // Every cell is right-aligned, whatever its column; roles other than alignment and display get
    // an empty value.
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    // The row indexes m_rows (0 to 3) and the column is cast straight to FigureColumn, so both
    // rely on the view passing indexes within rowCount and columnCount.
    return figureValue(m_rows[std::size_t(index.row())], FigureColumn(index.column()));
}

QVariant PracticeFiguresModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section < 3 ? tr("%1リール").arg(reelName(section + 1)) : tr("全体");
    return figureTitle(FigureColumn(section));
}

} // namespace sorvex
