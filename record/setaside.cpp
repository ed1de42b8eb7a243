// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "setaside.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <vector>

namespace sorvex {

namespace {

// A name is free only when neither it nor any of its companion names exists. This lets the main
// file and every companion move under one stem without overwriting anything.
bool isFree(const QString &candidate, std::span<const QLatin1StringView> companions)
{
    if (QFileInfo::exists(candidate))
        return false;
    for (QLatin1StringView suffix : companions) {
        if (QFileInfo::exists(candidate + suffix))
            return false;
    }
    return true;
}

// errorNumber is written only on failure, so result.errorNumber ends up holding the errno of the
// rename that failed.
bool renameFile(const QString &from, const QString &to, int *errorNumber)
{
    // std::rename gives the errno that QFile::rename keeps to itself.
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    *errorNumber = errno;
    return false;
}

} // namespace

QString asidePath(const QString &path, QLatin1StringView tag, std::span<const QLatin1StringView> companions)
{
    const QFileInfo info(path);
    const QString stem
            = info.dir().filePath(info.completeBaseName() + u'.' + tag + u'-'
                                  + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")));
    const QString suffix = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
    QString candidate = stem + suffix;
    // Numbering starts at 2. When record.<tag>-20240102-030405.sqlite or one of its companion
    // names is taken, the next tries are ...030405-2.sqlite, then -3, and so on until isFree
    // holds.
    for (int n = 2; !isFree(candidate, companions); ++n)
        candidate = stem + QStringLiteral("-%1").arg(n) + suffix;
    return candidate;
}

SetAside moveAside(const QString &path, QLatin1StringView tag, std::span<const QLatin1StringView> companions)
{
    const QString aside = asidePath(path, tag, companions);
    SetAside result;
    if (!renameFile(path, aside, &result.errorNumber))
        return result;
    std::vector<QLatin1StringView> moved;
    for (QLatin1StringView suffix : companions) {
        if (!QFileInfo::exists(path + suffix))
            continue;
        if (!renameFile(path + suffix, aside + suffix, &result.errorNumber)) {
            // Undo renames go to a scratch errno, so the errno reported is still that of the
            // rename that first failed.
            int ignored = 0;
            for (QLatin1StringView back : moved)
                renameFile(aside + back, path + back, &ignored);
            renameFile(aside, path, &ignored);
            return result;
        }
        moved.push_back(suffix);
    }
    // path is set only after every rename has succeeded, so the bool test of the result fails on
    // each early return.
    result.path = aside;
    return result;
}

} // namespace sorvex
