// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "seencountsmodel.h"

#include "patterntablemodel.h"
#include "record/studyprogress.h"

#include "judge/messagecatalogue.h"

namespace sorvex {

namespace {

// The same text serves the display, the tool tip and widestCellsSeen(), so the sizing sample
// always matches what is shown: code name, then its catalogue cell count, then the number seen.
QString cellsSeenText(MessageCode code, int seen)
{
    return SeenCountsModel::tr("%1: %2 中 %3 を確認")
            .arg(QString::fromLatin1(codeName(code)))
            .arg(catalogueCellCount(code))
            .arg(seen);
}

} // namespace

SeenCountsModel::SeenCountsModel(const StudyProgress &progress, QObject *parent)
    : QAbstractTableModel(parent)
    , m_progress(progress)
{
    // A shown pattern changes only its code's row, and only the counts from TimesShown through
    // CellsSeen; the code and text columns stay fixed.
    connect(&progress, &StudyProgress::patternShown, this, [this](int patternIndex) {
        const int row = static_cast<int>(patternCode(patternIndex));
        emit dataChanged(index(row, TimesShown), index(row, CellsSeen));
    });
    // A reset of the progress is passed on as a model reset, so views drop every row's cached
    // data.
    connect(&progress, &StudyProgress::aboutToReset, this, &SeenCountsModel::beginResetModel);
    connect(&progress, &StudyProgress::wasReset, this, &SeenCountsModel::endResetModel);
}

int SeenCountsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : messageCodeCount;
}

int SeenCountsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant SeenCountsModel::data(const QModelIndex &index, int role) const
{
    // Row r is MessageCode r, for rows 0 to messageCodeCount - 1.
    if (!index.isValid() || index.row() >= messageCodeCount)
        return {};
    const MessageCode code = static_cast<MessageCode>(index.row());
    const QString name = QString::fromLatin1(codeName(code));
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case Code:
            return name;
        case Text:
            return oneLineText(judgementText(code));
        case TimesShown:
            return m_progress.timesShown(code);
        case CellsSeen:
            return cellsSeenText(code, m_progress.cellsSeen(code));
        }
    }
    // For a narrow window, where the columns are cut short.
    if (role == Qt::ToolTipRole && index.column() == Text)
        return judgementText(code);
    if (role == Qt::ToolTipRole && index.column() == CellsSeen)
        return cellsSeenText(code, m_progress.cellsSeen(code));
    // Counts align right, codes centre and text aligns left, for any column.
    if (role == Qt::TextAlignmentRole) {
        if (index.column() == TimesShown)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        if (index.column() == Code)
            return QVariant::fromValue(Qt::AlignCenter);
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    }
    return {};
}

// Uses each code's full cell count as the seen number, the largest it can show once all cells are
// seen, and keeps the text with the most characters, not the most pixels.
QString SeenCountsModel::widestCellsSeen()
{
    QString widest;
    for (int row = 0; row < messageCodeCount; ++row) {
        const auto code = static_cast<MessageCode>(row);
        const QString text = cellsSeenText(code, catalogueCellCount(code));
        if (text.size() > widest.size())
            widest = text;
    }
    return widest;
}

QVariant SeenCountsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and roles other than display are left to the base class.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Code:
        return tr("コード");
    case Text:
        return tr("判定");
    case TimesShown:
        return tr("表示回数");
    case CellsSeen:
        return tr("確認した出目");
    }
    return {};
}

} // namespace sorvex
