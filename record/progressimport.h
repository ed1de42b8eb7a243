// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "recordrows.h"

#include "machine/judgementevent.h"

#include <QByteArray>
#include <QString>

#include <map>
#include <variant>
#include <vector>

namespace sorvex {

class RecordConnection;
class RecordWriter;

// What the progress file of earlier versions held (progress.json, format
// "sorvex-study-progress", version 1): its latest 200 judgements, how often
// each pattern was shown, and the quiz's results per code.
struct EarlierProgress
{
    struct Judgement
    {
        QDateTime time;
        StopPattern pattern;
        JudgementCause cause = JudgementCause::Spin;
        QList<int> stopOrder;
    };
    // Oldest first.
    std::vector<Judgement> history;
    // By pattern index.
    std::vector<int> timesShown;
    std::map<MessageCode, AnswerTally> quizTallies;
};

// Reads a progress file; when any part of it cannot be used, a Japanese
// sentence that says which.
std::variant<EarlierProgress, QString> readEarlierProgress(const QByteArray &json);

struct ProgressImport
{
    // For the player, once.
    QString note;
    QString problem;
};

// Takes the progress file at `path`, if there is one, into the record in one
// transaction, unless the record has taken one in before. When the record is
// saved (`onDisk`), the file is then renamed aside and kept; a file that
// cannot be used is set aside as before, and one that cannot be read is left
// where it is.
ProgressImport importProgressFile(RecordConnection &connection, RecordWriter &writer, const QString &path, bool onDisk);

} // namespace sorvex
