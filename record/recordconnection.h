// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <optional>

class QSqlQuery;

namespace sorvex {

// One Qt SQL connection to SQLite under a name no other connection in the
// process uses, with what the record needs on top: a write transaction that
// takes the lock at its start, the SQLite result code of the last failure,
// and the connection removed when it goes.
class RecordConnection
{
public:
    enum class Access {
        // Reads the main file alone, as if nothing else could change it:
        // no lock is taken, and neither the -wal nor the -shm file is
        // opened, so nothing beside the file is created or rewritten.
        Inspect,
        ReadWrite,
    };

    // Milliseconds a write waits for another instance's transaction.
    static constexpr int busyTimeoutMs = 5000;

    RecordConnection();
    ~RecordConnection();
    RecordConnection(const RecordConnection &) = delete;
    RecordConnection &operator=(const RecordConnection &) = delete;

    // Opens the file (ReadWrite creates it); false with lastResultCode().
    bool open(const QString &path, Access access);
    // A database that lives and dies with this connection.
    bool openInMemory();
    // Every query on the connection must be gone by now.
    void close();

    bool isOpen() const { return m_database.isOpen(); }
    QSqlDatabase database() const { return m_database; }

    // Runs one statement; false on failure, with lastResultCode().
    bool exec(const QString &sql);
    // The first column of the first row; nothing on failure.
    std::optional<QVariant> value(const QString &sql);
    // Records the failure of a query of this connection; returns ok.
    bool check(const QSqlQuery &query, bool ok);

    // BEGIN IMMEDIATE: a write transaction that waits for the write lock at
    // once rather than failing later, when another instance has written
    // since it started reading.
    bool beginWrite();
    bool commit();
    void rollback();

    // 0 when nothing failed since clearLastResult().
    int lastResultCode() const { return m_lastResultCode; }
    void clearLastResult() { m_lastResultCode = 0; }

private:
    bool openDatabase(const QString &name, const QString &options);

    QString m_connectionName;
    QSqlDatabase m_database;
    int m_lastResultCode = 0;
};

// Begins a write on construction and rolls it back on destruction unless it
// was committed.
class WriteTransaction
{
public:
    explicit WriteTransaction(RecordConnection &connection);
    ~WriteTransaction();
    WriteTransaction(const WriteTransaction &) = delete;
    WriteTransaction &operator=(const WriteTransaction &) = delete;

    bool isActive() const { return m_active; }
    bool commit();

private:
    RecordConnection &m_connection;
    bool m_active;
};

} // namespace sorvex
