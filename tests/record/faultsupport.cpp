// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "faultsupport.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace sorvex {

namespace {

// The user id that the switch below takes for both the effective user and the effective group.
constexpr uid_t nobody = 65534;

QString fillerPath(const QString &folder)
{
    return QDir(folder).filePath(QStringLiteral("filler"));
}

} // namespace

OrdinaryUser::OrdinaryUser()
{
    // Not root: checks already run as an ordinary user, so nothing is switched and the destructor
    // restores nothing.
    if (geteuid() != 0) {
        m_ordinary = true;
        return;
    }
    // The saved user stays root, so the test can come back.
    m_switched = m_ordinary = setegid(nobody) == 0 && seteuid(nobody) == 0;
}

bool OrdinaryUser::reaches(const QString &folder)
{
    // AT_EACCESS checks with the effective ids, so after the switch it answers for nobody. X_OK on
    // a folder is the right to pass through it.
    return faccessat(AT_FDCWD, QFile::encodeName(folder).constData(), X_OK, AT_EACCESS) == 0;
}

OrdinaryUser::~OrdinaryUser()
{
    // The user is restored before the group because setegid(0) is refused while the effective user
    // is still nobody.
    if (m_switched && (seteuid(0) != 0 || setegid(0) != 0))
        qFatal("could not return to root");
}

SmallDisk::SmallDisk(const QString &folder, int kibibytes)
    : m_folder(folder)
{
    // For example, 64 kibibytes gives the mount option string size=64k.
    const QByteArray options = QByteArrayLiteral("size=") + QByteArray::number(kibibytes) + 'k';
    if (mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, options.constData()) != 0) {
        m_failure = QStringLiteral("cannot mount a small tmpfs (%1): a full disk needs the right to mount, as root has")
                            .arg(QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    m_mounted = true;
}

SmallDisk::~SmallDisk()
{
    // MNT_DETACH detaches the mount lazily, so a file still held open on it does not block the
    // unmount.
    if (m_mounted)
        umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
}

bool SmallDisk::fill()
{
    const int descriptor = ::open(QFile::encodeName(fillerPath(m_folder)).constData(),
                                  O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (descriptor < 0)
        return false;
    const std::vector<char> block(4096, 'x');
    bool full = false;
    // Keeps writing 4096-byte blocks. A short write near the end does not stop the loop; it ends
    // only when write returns -1, and only ENOSPC counts as full.
    for (;;) {
        const ssize_t written = ::write(descriptor, block.data(), block.size());
        if (written < ssize_t(block.size())) {
            // Down to the last bytes: a partial block, then nothing at all.
            if (written < 0) {
                full = errno == ENOSPC;
                break;
            }
        }
    }
    ::close(descriptor);
    return full;
}

void SmallDisk::free()
{
    QFile::remove(fillerPath(m_folder));
}

QStringList latinWords(const QString &message, const QString &folder)
{
    QString rest = message;
    // Removes the folder path together with whatever follows it up to a space, a full-width space
    // or bracket, a Japanese full stop or comma, or a newline, so path parts are not counted as
    // words.
    rest.remove(QRegularExpression(QRegularExpression::escape(QDir::toNativeSeparators(folder))
                                   + QStringLiteral("[^ 　（）。、\n]*")));
    // Names that stay the same in any language are removed before matching, so they never show up
    // as Latin words.
    for (const char *name : {"Sorvex", "SQLite", "Qt", "Debian", "libqt6sql6-sqlite"})
        rest.remove(QLatin1StringView(name));
    QStringList words;
    const QRegularExpression latin(QStringLiteral("[A-Za-z]+"));
    for (auto it = latin.globalMatch(rest); it.hasNext();)
        words.append(it.next().captured());
    return words;
}

} // namespace sorvex
