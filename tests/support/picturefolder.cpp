// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picturefolder.h"

#include "machine/artworkfiles.h"

#include <QDir>
#include <QImage>

namespace sorvex::testing {

// Reel strip names come first, in reelPictureFiles order, then the lamp's; omit is compared
// against these.
QStringList PictureFolder::pictureNames()
{
    QStringList names;
    for (const char *name : reelPictureFiles)
        names.append(QString::fromLatin1(name));
    names.append(QString::fromLatin1(lampPictureFile));
    return names;
}

PictureFolder::PictureFolder(const QString &omit)
    : m_previous(QDir::currentPath())
{
    for (const QString &name : pictureNames()) {
        // Leaving out one picture lets a test check how loading copes without it.
        if (name == omit)
            continue;
        const bool lamp = name == QLatin1String(lampPictureFile);
        QImage picture(lamp ? QSize(100, 65) : QSize(100, 1660), QImage::Format_RGB888);
        picture.fill(lamp ? lampColour : stripColour);
        picture.save(m_dir.filePath(name), "BMP");
    }
    // Switched only after every file is written; the old folder, captured in the initializer, is
    // what the destructor restores.
    QDir::setCurrent(m_dir.path());
}

PictureFolder::~PictureFolder()
{
    // The body runs before m_dir is destroyed, so the temporary folder is no longer current when
    // QTemporaryDir removes it.
    QDir::setCurrent(m_previous);
}

} // namespace sorvex::testing
