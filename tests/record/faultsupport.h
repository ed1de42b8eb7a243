// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

namespace sorvex {

// While it lives, file access is checked as an ordinary user (nobody) even
// when the tests run as root, as CI does: root may write anything, so a
// read-only file would not be read-only to it.
class OrdinaryUser
{
public:
    OrdinaryUser();
    ~OrdinaryUser();
    OrdinaryUser(const OrdinaryUser &) = delete;
    OrdinaryUser &operator=(const OrdinaryUser &) = delete;

    // False when the tests run as root and could not become nobody.
    bool isOrdinary() const { return m_ordinary; }
    // Whether the user may pass through `folder` and every folder above it
    // (a temporary folder under root's home may be out of its reach).
    static bool reaches(const QString &folder);

private:
    bool m_switched = false;
    bool m_ordinary = false;
};

// A small tmpfs mounted over a folder of its own, to fill up: a real full
// disk, which a file-size limit is not. Needs the right to mount (root).
class SmallDisk
{
public:
    explicit SmallDisk(const QString &folder, int kibibytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    // Why it could not be mounted; empty when it is.
    const QString &failure() const { return m_failure; }
    // Fills what is left with one file; false if it did not reach the end.
    bool fill();
    // Frees what fill() took.
    void free();

private:
    QString m_folder;
    QString m_failure;
    bool m_mounted = false;
};

// The words in Latin letters of a message, leaving out the paths under
// `folder` and the names that are the same in any language.
QStringList latinWords(const QString &message, const QString &folder);

} // namespace sorvex
