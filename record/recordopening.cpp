// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "recordopening.h"

#include "faultreason.h"
#include "recordconnection.h"
#include "recordschema.h"
#include "setaside.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QStringList>
#include <QThread>
#include <QtEndian>

#include <array>
#include <cerrno>
#include <filesystem>
#include <optional>

#include <fcntl.h>
#include <unistd.h>

namespace sorvex {

namespace {

using namespace Qt::StringLiterals;

constexpr std::array companions = {"-wal"_L1, "-shm"_L1};

// How long to wait before asking again when SQLite answered "busy" at once.
constexpr int busyRetryDelayMs = 10;
constexpr int busyTimeoutMs = RecordConnection::busyTimeoutMs;

// The context its texts are translated in.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(sorvex::RecordOpening)
};

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

QString notSaved()
{
    return Texts::tr("この回の記録は保存されません。");
}

QString leftAsItIs()
{
    return Texts::tr("ファイルはそのまま残します。");
}

// errno of an access check by the effective user (the one that will write),
// 0 when allowed.
int accessError(const QString &path, int mode)
{
    return faccessat(AT_FDCWD, QFile::encodeName(path).constData(), mode, AT_EACCESS) == 0 ? 0 : errno;
}

// What the first 100 bytes of the file, SQLite's header, say before SQLite
// is let near it: a newer record is never opened, so it stays untouched.
struct Header
{
    enum Kind { Empty, NotADatabase, Database };
    Kind kind = Empty;
    quint32 userVersion = 0;
    quint32 applicationId = 0;
    int errorNumber = 0;
};

Header readHeader(const QString &path)
{
    Header header;
    QFile file(path);
    errno = 0;
    if (!file.open(QIODevice::ReadOnly)) {
        header.errorNumber = errno ? errno : EACCES;
        return header;
    }
    const QByteArray bytes = file.read(100);
    if (bytes.isEmpty() && file.size() == 0)
        return header;
    static const QByteArray magic("SQLite format 3\0", 16);
    if (bytes.size() < 100 || !bytes.startsWith(magic)) {
        header.kind = Header::NotADatabase;
        return header;
    }
    header.kind = Header::Database;
    header.userVersion = qFromBigEndian<quint32>(bytes.constData() + 60);
    header.applicationId = qFromBigEndian<quint32>(bytes.constData() + 68);
    return header;
}

enum class Schema { Fresh, Usable, Newer, Unknown, Unreadable };

Schema judgeSchema(quint32 version, quint32 applicationId, bool empty)
{
    if (applicationId != recordschema::applicationId && (applicationId != 0 || version != 0 || !empty))
        return Schema::Unknown;
    if (version > quint32(recordschema::currentVersion()))
        return Schema::Newer;
    return version == 0 ? Schema::Fresh : Schema::Usable;
}

// What the database itself says, read through SQLite, which also sees what
// its -wal file holds.
struct SchemaLook
{
    Schema schema = Schema::Unreadable;
    int version = 0;
};

SchemaLook lookAtSchema(RecordConnection &connection)
{
    SchemaLook look;
    const std::optional<QVariant> version = connection.value(u"PRAGMA user_version"_s);
    const std::optional<QVariant> applicationId = connection.value(u"PRAGMA application_id"_s);
    QSqlQuery query(connection.database());
    if (!version || !applicationId
        || !connection.check(query, query.exec(u"SELECT name FROM sqlite_schema WHERE type IN ('table', 'view')"_s)))
        return look;
    QStringList names;
    while (query.next())
        names.append(query.value(0).toString());
    look.version = version->toInt();
    look.schema = judgeSchema(quint32(look.version), quint32(applicationId->toInt()), names.isEmpty());
    if (look.schema == Schema::Usable) {
        for (QLatin1StringView required : recordschema::requiredObjects()) {
            if (!names.contains(required))
                look.schema = Schema::Unknown;
        }
    }
    return look;
}

bool isDamage(int resultCode)
{
    const int primary = sqlite::primary(resultCode);
    return primary == sqlite::notADatabase || primary == sqlite::corrupt;
}

// Runs the migrations the record lacks, in one write transaction each. The
// version is read again inside the transaction: another instance starting at
// the same moment may have just done it.
bool migrate(RecordConnection &connection, SchemaLook *look)
{
    const auto migrations = recordschema::migrations();
    for (;;) {
        WriteTransaction transaction(connection);
        if (!transaction.isActive())
            return false;
        *look = lookAtSchema(connection);
        if (look->schema != Schema::Fresh && look->schema != Schema::Usable)
            return false;
        if (look->version >= int(migrations.size()))
            return true;
        for (QLatin1StringView statement : migrations[look->version]) {
            if (!connection.exec(statement))
                return false;
        }
        if (!connection.exec(u"PRAGMA user_version = %1"_s.arg(look->version + 1)) || !transaction.commit())
            return false;
    }
}

class Opener
{
public:
    Opener(RecordConnection &connection, const QString &path)
        : m_connection(connection)
        , m_path(path)
    {}

    RecordOpening open();

private:
    RecordOpening inMemory(const QString &why);
    RecordOpening setAside(const QString &reason);
    RecordOpening openForWriting();
    QString newerMessage(int version) const;
    QString unknownMessage() const;

    RecordConnection &m_connection;
    QString m_path;
    // Said before whatever comes after a damaged file was set aside.
    QString m_earlier;
};

RecordOpening Opener::open()
{
    // A record for this run only, asked for as such: nothing to report.
    if (m_path.isEmpty()) {
        SchemaLook look;
        if (!m_connection.openInMemory() || !migrate(m_connection, &look))
            m_connection.close();
        return {};
    }
    const QString folder = QFileInfo(m_path).absolutePath();
    std::error_code error;
    std::filesystem::create_directories(QFile::encodeName(folder).toStdString(), error);
    if (error)
        return inMemory(Texts::tr("記録を置くフォルダ %1 を作れませんでした（%2）。")
                                .arg(native(folder), systemErrorReason(error.value())));
    if (const int denied = accessError(folder, W_OK | X_OK))
        return inMemory(Texts::tr("記録を置くフォルダ %1 に書き込めません（%2）。")
                                .arg(native(folder), systemErrorReason(denied)));
    if (!QFileInfo::exists(m_path))
        return openForWriting();
    if (const int denied = accessError(m_path, R_OK))
        return inMemory(Texts::tr("記録 %1 を読めません（%2）。").arg(native(m_path), systemErrorReason(denied)));
    if (const int denied = accessError(m_path, W_OK))
        return inMemory(Texts::tr("記録 %1 に書き込めません（%2）。").arg(native(m_path), systemErrorReason(denied))
                        + leftAsItIs());

    const Header header = readHeader(m_path);
    if (header.errorNumber)
        return inMemory(
                Texts::tr("記録 %1 を読めません（%2）。").arg(native(m_path), systemErrorReason(header.errorNumber)));
    if (header.kind == Header::NotADatabase)
        return setAside(sqliteErrorReason(sqlite::notADatabase));
    if (header.kind == Header::Database) {
        // The main file alone may be behind what its -wal file holds (a new
        // record whose schema is not yet folded in): only what it says for
        // certain counts here.
        if (header.applicationId != 0 && header.applicationId != recordschema::applicationId)
            return inMemory(unknownMessage());
        if (header.applicationId != 0 && header.userVersion > quint32(recordschema::currentVersion()))
            return inMemory(newerMessage(int(header.userVersion)));
        // A look before any write: a file that turns out damaged, newer or
        // foreign is then moved or left exactly as it was, its companions
        // too. What a -wal file adds is checked again once open for writing.
        if (!m_connection.open(m_path, RecordConnection::Access::Inspect))
            return inMemory(Texts::tr("記録 %1 を開けませんでした（%2）。")
                                    .arg(native(m_path), sqliteErrorReason(m_connection.lastResultCode())));
        const SchemaLook look = lookAtSchema(m_connection);
        const int resultCode = m_connection.lastResultCode();
        m_connection.close();
        switch (look.schema) {
        case Schema::Unreadable:
            if (isDamage(resultCode))
                return setAside(sqliteErrorReason(resultCode));
            return inMemory(
                    Texts::tr("記録 %1 を読めませんでした（%2）。").arg(native(m_path), sqliteErrorReason(resultCode)));
        case Schema::Newer:
            return inMemory(newerMessage(look.version));
        case Schema::Unknown:
            return inMemory(unknownMessage());
        case Schema::Fresh:
        case Schema::Usable:
            break;
        }
    }
    return openForWriting();
}

RecordOpening Opener::openForWriting()
{
    // Two copies starting at once on a new record: while the first turns the
    // file to WAL and writes its schema, SQLite may answer the second "busy"
    // at once instead of waiting. The second tries again, as long as SQLite
    // itself would have waited.
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        SchemaLook look;
        bool ok = m_connection.open(m_path, RecordConnection::Access::ReadWrite);
        if (ok) {
            const std::optional<QVariant> mode = m_connection.value(u"PRAGMA journal_mode = WAL"_s);
            // In WAL mode a commit is durable only once the log is synced.
            ok = mode && mode->toString() == "wal"_L1 && m_connection.exec(u"PRAGMA synchronous = FULL"_s)
                    && m_connection.exec(u"PRAGMA foreign_keys = ON"_s) && migrate(m_connection, &look);
        }
        if (ok)
            return {true, m_earlier};
        const int resultCode = m_connection.lastResultCode();
        m_connection.close();
        const int primary = sqlite::primary(resultCode);
        if ((primary == sqlite::busy || primary == sqlite::locked) && waited.elapsed() < busyTimeoutMs) {
            QThread::msleep(busyRetryDelayMs);
            continue;
        }
        switch (look.schema) {
        case Schema::Newer:
            return inMemory(newerMessage(look.version));
        case Schema::Unknown:
            return inMemory(unknownMessage());
        default:
            break;
        }
        if (isDamage(resultCode) && m_earlier.isEmpty())
            return setAside(sqliteErrorReason(resultCode));
        return inMemory(
                Texts::tr("記録 %1 を開けませんでした（%2）。").arg(native(m_path), sqliteErrorReason(resultCode)));
    }
}

RecordOpening Opener::setAside(const QString &reason)
{
    const SetAside aside = moveAside(m_path, "set-aside"_L1, companions);
    if (!aside)
        return inMemory(
                Texts::tr("記録 %1 "
                          "を読めませんでした（%2）。ファイルを別の名前に移せなかった（%3）ため、そのまま残します。")
                        .arg(native(m_path), reason, systemErrorReason(aside.errorNumber)));
    m_earlier = Texts::tr("記録 %1 を読めませんでした（%2）。ファイルは %3 として残し、新しい記録を始めます。")
                        .arg(native(m_path), reason, native(aside.path));
    return openForWriting();
}

RecordOpening Opener::inMemory(const QString &why)
{
    RecordOpening opening;
    opening.problem = m_earlier.isEmpty() ? why + notSaved() : m_earlier + u'\n' + why + notSaved();
    SchemaLook look;
    if (!m_connection.openInMemory() || !migrate(m_connection, &look))
        m_connection.close();
    return opening;
}

QString Opener::newerMessage(int version) const
{
    return Texts::tr("記録 %1 は、この版より新しい Sorvex のものです（形式 %2、この版は %3 まで）。")
                   .arg(native(m_path))
                   .arg(version)
                   .arg(recordschema::currentVersion())
            + leftAsItIs();
}

QString Opener::unknownMessage() const
{
    return Texts::tr("%1 は Sorvex の記録とは作りの違うデータベースです。").arg(native(m_path)) + leftAsItIs();
}

} // namespace

RecordOpening openRecord(RecordConnection &connection, const QString &path)
{
    return Opener(connection, path).open();
}

} // namespace sorvex
