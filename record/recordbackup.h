// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace sorvex {

class RecordConnection;

// Writes a consistent copy of the whole database to `target` and then puts
// it in place by one rename, so that `target` is either as it was or the
// whole new copy. Returns a Japanese message when it failed, else nothing.
QString backUpRecord(RecordConnection &connection, const QString &target);

} // namespace sorvex
