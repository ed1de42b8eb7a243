// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "judge/messagecode.h"
#include "record/recordrows.h"

#include <QAbstractTableModel>

#include <map>

namespace sorvex {

// The quiz results per message code, one row a code that has been asked:
// the code, how often asked, how often answered right, the share right.
class QuizTallyModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { Code, Asked, Right, Rate, ColumnCount };

    explicit QuizTallyModel(QObject *parent = nullptr);

    void setTallies(const std::map<MessageCode, AnswerTally> &tallies);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::vector<std::pair<MessageCode, AnswerTally>> m_rows;
};

} // namespace sorvex
