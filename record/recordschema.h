// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLatin1StringView>

#include <span>

namespace sorvex::recordschema {

// "Sorv": marks a database as a Sorvex record (PRAGMA application_id).
inline constexpr int applicationId = 0x536f7276;

// The statements of one numbered migration, run in one transaction that
// also sets PRAGMA user_version to its number.
using Migration = std::span<const QLatin1StringView>;

// Migration n brings a record from user_version n - 1 to n; the record's
// current version is their count.
std::span<const Migration> migrations();
int currentVersion();

// The tables and views that every version of the record has; a database
// that lacks one is not a record this program can use.
std::span<const QLatin1StringView> requiredObjects();

} // namespace sorvex::recordschema
