// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "recordbackup.h"

#include "faultreason.h"
#include "recordconnection.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace sorvex {

namespace {

// The context its texts are translated in.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(sorvex::RecordBackup)
};

// 0, or the errno of the fsync that failed.
int syncPath(const QString &path, int flags)
{
    const int descriptor = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC);
    if (descriptor < 0)
        return errno;
    const int result = ::fsync(descriptor) == 0 ? 0 : errno;
    ::close(descriptor);
    return result;
}

} // namespace

QString backUpRecord(RecordConnection &connection, const QString &target)
{
    const QFileInfo info(target);
    const auto failed = [&](const QString &reason) {
        return Texts::tr("記録を %1 に書き出せませんでした（%2）。").arg(QDir::toNativeSeparators(target), reason);
    };
    // VACUUM INTO writes the file itself and takes only a name that is free
    // or an empty file: a temporary file in the target's folder, so that the
    // last step is a rename within one file system.
    QTemporaryFile temporary(info.dir().filePath(QStringLiteral(".%1.XXXXXX").arg(info.fileName())));
    errno = 0;
    if (!temporary.open())
        return failed(errno ? systemErrorReason(errno) : fileErrorReason(temporary.error()));
    temporary.close();
    QSqlQuery vacuum(connection.database());
    vacuum.prepare(QStringLiteral("VACUUM INTO ?"));
    vacuum.addBindValue(temporary.fileName());
    if (!connection.check(vacuum, vacuum.exec()))
        return failed(sqliteErrorReason(connection.lastResultCode()));
    if (const int error = syncPath(temporary.fileName(), O_RDONLY))
        return failed(systemErrorReason(error));
    if (std::rename(QFile::encodeName(temporary.fileName()).constData(), QFile::encodeName(target).constData()) != 0)
        return failed(systemErrorReason(errno));
    // The rename itself survives a power cut once the folder is synced; the
    // copy is complete either way.
    syncPath(info.absolutePath(), O_RDONLY | O_DIRECTORY);
    return {};
}

} // namespace sorvex
