// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "practice/rules/practicestore.h"

#include <QSqlQuery>

#include <functional>

namespace sorvex {

class RecordConnection;

// The practice's presses in the learner's record (the view
// practice_presses), each press one short transaction of the record's.
// Must go before its connection closes.
class PracticeRecord : public PracticeStore
{
public:
    // Runs the steps in one write transaction, reporting a failure as the
    // record does; false when they failed.
    using Write = std::function<bool(const std::function<bool()> &steps)>;

    PracticeRecord(RecordConnection &connection, Write write);

    bool add(const PracticePress &press) override;
    QList<PracticePress> presses() const override;

private:
    RecordConnection &m_connection;
    Write m_write;
    QSqlQuery m_insert;
};

} // namespace sorvex
