// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFileDevice>
#include <QString>

class QSqlError;

namespace sorvex {

// Why something failed, in Japanese, to go inside a Japanese sentence in
// place of the English that the C library, Qt and SQLite would give.

// From an errno value.
QString systemErrorReason(int errorNumber);
// For when Qt reports only the kind of a file error.
QString fileErrorReason(QFileDevice::FileError error);
// From an SQLite result code, primary or extended.
QString sqliteErrorReason(int resultCode);

// The SQLite result code behind a Qt SQL error; 0 when there is none.
int sqliteResultCode(const QSqlError &error);

// SQLite's primary result codes that the record tells apart.
namespace sqlite {
inline constexpr int error = 1;
inline constexpr int perm = 3;
inline constexpr int busy = 5;
inline constexpr int locked = 6;
inline constexpr int noMemory = 7;
inline constexpr int readOnly = 8;
inline constexpr int ioError = 10;
inline constexpr int corrupt = 11;
inline constexpr int full = 13;
inline constexpr int cantOpen = 14;
inline constexpr int protocol = 15;
inline constexpr int tooBig = 18;
inline constexpr int constraint = 19;
inline constexpr int noLargeFiles = 22;
inline constexpr int notADatabase = 26;

constexpr int primary(int resultCode)
{
    return resultCode & 0xff;
}
} // namespace sqlite

} // namespace sorvex
