// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLatin1StringView>
#include <QString>

#include <span>

namespace sorvex {

// A file the program cannot use, or no longer needs, is never deleted: it is
// renamed beside itself, with the date and time in its name.
struct SetAside
{
    // Where the file went; empty when it could not be moved.
    QString path;
    // errno of the rename that failed.
    int errorNumber = 0;

    explicit operator bool() const { return !path.isEmpty(); }
};

// record.sqlite -> record.<tag>-20240102-030405.sqlite, numbered (-2, -3 ...)
// when that name, or that name with one of `companions` appended, is taken.
QString asidePath(const QString &path, QLatin1StringView tag, std::span<const QLatin1StringView> companions = {});

// Renames `path`, and each companion file (path + suffix) that exists, to
// the aside name. All or nothing: when one rename fails, those done are
// undone, since a companion left behind (an SQLite -wal file) would be taken
// for the companion of whatever comes next under the old name.
SetAside moveAside(const QString &path, QLatin1StringView tag, std::span<const QLatin1StringView> companions = {});

} // namespace sorvex
