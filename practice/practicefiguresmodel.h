// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "practice/rules/practicefigures.h"

#include <QAbstractTableModel>

#include <array>

namespace sorvex {

// The running figures at one speed: a row per reel and one for all
// reels together.
class PracticeFiguresModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    void setFigures(const PracticeFigures &figures, const PracticeSpeed &speed);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    // Left, middle, right, all.
    std::array<StopFigures, 4> m_rows {};
};

// The figures' columns as the tables of the practice show them, shared
// with the trend per day.
enum class FigureColumn { Presses, Exact, Streak, Share, MeanSymbols, MeanMs };
QString figureTitle(FigureColumn column);
QVariant figureValue(const StopFigures &figures, FigureColumn column);
QString shareText(const StopFigures &figures);
QString meanSymbolsText(const StopFigures &figures);
QString meanMsText(const StopFigures &figures);

} // namespace sorvex
