// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "machine/judgementevent.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

#include <functional>

namespace sorvex {

// A judgement of a new rest as the machine reports it, its code from the
// tables.
JudgementEvent judgementOf(const StopPattern &pattern, JudgementCause cause = JudgementCause::Step,
                           const QDateTime &time = QDateTime::currentDateTimeUtc(), const QList<int> &stopOrder = {});

// 2024-05-06 07:08:09.123 UTC, and `seconds` later.
QDateTime fixtureTime(int seconds = 0);

// The pattern of the i-th judgement of a fixture: walks all 9261 patterns.
StopPattern fixturePattern(qint64 i);

// Creates the record at `path` and fills its history with `count`
// judgements a minute apart from `firstTime`, the summaries to match, in one
// transaction: fast enough for a million rows.
void fillHistory(const QString &path, qint64 count, const QDateTime &firstTime);

// Adds `count` quiz answers a minute apart from `firstTime` to the record
// at `path`, one in five wrong, the summaries to match, and `cards` cards
// of 復習 (their patterns' looks at the yes/no level), falling due around
// the day of the last answer.
void fillAnswers(const QString &path, qint64 count, const QDateTime &firstTime, int cards);
// When the latest of `count` answers from fixtureTime() was given.
QDateTime lastAnswerTime(qint64 count);

// A record of `rows` judgements, and `answers` answers as fillAnswers
// makes them, built once into the temporary folder under `name` and kept
// there for later runs (benchmarks): its path. Built under a name of its
// own and renamed into place, so that two runs at once never see half a
// fixture.
QString cachedFixture(const QString &name, qint64 rows, qint64 answers = 0);

// Runs `work` on a connection of its own to the database at `path`, outside
// the record's own code, as the player's sqlite3 would.
void withDatabase(const QString &path, const std::function<void(const QString &connectionName)> &work);
// The first column of the first row of `sql` on the database at `path`.
QVariant queryValue(const QString &path, const QString &sql);

QByteArray fileBytes(const QString &path);
bool writeFileBytes(const QString &path, const QByteArray &bytes);

} // namespace sorvex
