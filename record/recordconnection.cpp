// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "recordconnection.h"

#include "faultreason.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>

#include <atomic>

namespace sorvex {

namespace {

const QString driverName = QStringLiteral("QSQLITE");

QString uniqueConnectionName()
{
    // The atomic counter keeps names unique even when connections are made on several threads:
    // sorvex-record-0, sorvex-record-1 and so on.
    static std::atomic<int> next = 0;
    return QStringLiteral("sorvex-record-%1").arg(next++);
}

} // namespace

RecordConnection::RecordConnection()
    : m_connectionName(uniqueConnectionName())
{}

RecordConnection::~RecordConnection()
{
    close();
}

bool RecordConnection::open(const QString &path, Access access)
{
    if (access == Access::Inspect) {
        // The path becomes a file URL so immutable=1 can ride as a query parameter, which SQLite
        // reads only with QSQLITE_OPEN_URI.
        QUrl uri = QUrl::fromLocalFile(path);
        uri.setQuery(QStringLiteral("immutable=1"));
        return openDatabase(uri.toString(QUrl::FullyEncoded), QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_OPEN_READONLY"));
    }
    // ReadWrite gets the busy timeout, so a locked database is waited for up to busyTimeoutMs
    // before failing busy.
    return openDatabase(path, QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs));
}

bool RecordConnection::openInMemory()
{
    return openDatabase(QStringLiteral(":memory:"), QString());
}

bool RecordConnection::openDatabase(const QString &name, const QString &options)
{
    // Closing first removes any earlier database under this name, so addDatabase never finds it
    // still taken.
    close();
    m_database = QSqlDatabase::addDatabase(driverName, m_connectionName);
    m_database.setDatabaseName(name);
    m_database.setConnectOptions(options);
    if (m_database.open())
        return true;
    // A failure with no SQLite code is still recorded, as cantOpen, so lastResultCode is non-zero
    // after any failed open.
    m_lastResultCode = sqliteResultCode(m_database.lastError());
    if (m_lastResultCode == 0)
        m_lastResultCode = sqlite::cantOpen;
    close();
    return false;
}

void RecordConnection::close()
{
    if (!m_database.isValid())
        return;
    m_database.close();
    // The handle is released before removeDatabase, or Qt would find the connection still in use.
    m_database = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connectionName);
}

bool RecordConnection::exec(const QString &sql)
{
    QSqlQuery query(m_database);
    return check(query, query.exec(sql));
}

std::optional<QVariant> RecordConnection::value(const QString &sql)
{
    QSqlQuery query(m_database);
    query.setForwardOnly(true);
    if (!check(query, query.exec(sql)))
        return std::nullopt;
    // A query with no rows gives an invalid QVariant rather than nothing, so an empty result stays
    // distinct from a failed one.
    return query.next() ? query.value(0) : QVariant();
}

bool RecordConnection::check(const QSqlQuery &query, bool ok)
{
    if (!ok) {
        m_lastResultCode = sqliteResultCode(query.lastError());
        // Qt's own failures (no driver, a query on a closed connection)
        // carry no SQLite code.
        if (m_lastResultCode == 0)
            m_lastResultCode = sqlite::error;
    }
    return ok;
}

bool RecordConnection::beginWrite()
{
    return exec(QStringLiteral("BEGIN IMMEDIATE"));
}

bool RecordConnection::commit()
{
    return exec(QStringLiteral("COMMIT"));
}

void RecordConnection::rollback()
{
    // Keeps the code of the failure that led here.
    const int code = m_lastResultCode;
    // ROLLBACK runs on a plain query, not through check, so its own outcome is not recorded.
    QSqlQuery(m_database).exec(QStringLiteral("ROLLBACK"));
    m_lastResultCode = code;
}

WriteTransaction::WriteTransaction(RecordConnection &connection)
    : m_connection(connection)
    , m_active(connection.beginWrite())
{}

WriteTransaction::~WriteTransaction()
{
    // A transaction whose commit failed stays active, so it is rolled back here.
    if (m_active)
        m_connection.rollback();
}

bool WriteTransaction::commit()
{
    if (!m_active)
        return false;
    if (!m_connection.commit()) {
        // A COMMIT that fails on a full disk leaves the transaction open.
        return false;
    }
    m_active = false;
    return true;
}

} // namespace sorvex
