// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picturefile.h"

#include "datafolders.h"
#include "platform/core/runtimeerror.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QtEndian>

#include <cstdlib>

namespace sorvex {

namespace {

// No bounds check: each caller makes sure the buffer holds offset plus sizeof(T) bytes before
// reading.
template<typename T>
T littleEndianAt(QByteArrayView bytes, qsizetype offset)
{
    return qFromLittleEndian<T>(bytes.data() + offset);
}

// Reads the whole file or throws RuntimeError; in each message %1 is the bare file name and %2 the
// folder in native separators.
QByteArray readPictureFile(const QString &path, const QString &fileName)
{
    const QFileInfo info(path);
    const QString folder = QDir::toNativeSeparators(info.absolutePath());
    const auto fail
            = [&](ErrorNumber number, const QString &text) { throw RuntimeError(number, text.arg(fileName, folder)); };
    // Lookup already found an entry of this name, and exists() follows links, so false here can
    // only mean a link to nothing.
    if (!info.exists())
        fail(ErrorNumber::FileNotFound,
             QStringLiteral("フォルダー \"%2\" の \"%1\" はリンクですが、リンク先のファイルがありません。"));
    if (info.isDir())
        fail(ErrorNumber::PathFileAccess,
             QStringLiteral("フォルダー \"%2\" の \"%1\" は画像ファイルではなく、フォルダーです。"));
    if (!info.isFile())
        fail(ErrorNumber::PathFileAccess,
             QStringLiteral("フォルダー \"%2\" の \"%1\" は通常のファイルではありません。"));
    QFile file(path);
    // An entry reported unreadable, or an open failing with a permissions error, gets the
    // permission message; any other open failure gets the generic one.
    if (!info.isReadable() || !file.open(QIODevice::ReadOnly)) {
        if (!info.isReadable() || file.error() == QFileDevice::PermissionsError)
            fail(ErrorNumber::PathFileAccess,
                 QStringLiteral("フォルダー \"%2\" のファイル \"%1\" を読み取る権限がありません。"));
        fail(ErrorNumber::PathFileAccess, QStringLiteral("フォルダー \"%2\" のファイル \"%1\" を開けません。"));
    }
    const QByteArray bytes = file.readAll();
    // readAll() returns whatever it got, so only the device error tells a failed read from a short
    // file.
    if (file.error() != QFileDevice::NoError)
        fail(ErrorNumber::PathFileAccess,
             QStringLiteral("フォルダー \"%2\" のファイル \"%1\" の読み取り中にエラーが起きました。"));
    return bytes;
}

} // namespace

bool bmpPixelDataComplete(QByteArrayView bytes)
{
    constexpr qsizetype fileHeaderSize = 14;
    // Too short to hold the file header and the info header's size field, or not starting with
    // "BM": the reader alone decides.
    if (bytes.size() < fileHeaderSize + 4 || !bytes.startsWith("BM"))
        return true;
    // Offset 10 holds where pixel data starts; offset 14, right after the 14-byte file header,
    // holds the info header's size.
    const auto pixelOffset = littleEndianAt<quint32>(bytes, 10);
    const auto infoSize = littleEndianAt<quint32>(bytes, 14);
    qint64 width = 0;
    qint64 height = 0;
    quint16 bitsPerPixel = 0;
    quint32 compression = 0;
    // A 12-byte core header has unsigned 16-bit width and height at 18 and 20, then planes, then
    // the bit count at 24.
    if (infoSize == 12 && bytes.size() >= fileHeaderSize + 12) {
        width = littleEndianAt<quint16>(bytes, 18);
        height = littleEndianAt<quint16>(bytes, 20);
        bitsPerPixel = littleEndianAt<quint16>(bytes, 24);
    } else if (infoSize >= 40 && bytes.size() >= fileHeaderSize + 40) {
        // A header of 40 bytes or more has signed 32-bit sizes; a negative height marks top-down
        // rows, and widening to 64 bits before abs keeps the most negative value from overflowing.
        width = littleEndianAt<qint32>(bytes, 18);
        height = std::abs(qint64(littleEndianAt<qint32>(bytes, 22)));
        bitsPerPixel = littleEndianAt<quint16>(bytes, 28);
        compression = littleEndianAt<quint32>(bytes, 30);
    } else {
        return true; // a header this short is the reader's to reject
    }
    // Only plain rows (BI_RGB, BI_BITFIELDS) have a size known in advance;
    // run-length data is checked by the reader itself.
    if ((compression != 0 && compression != 3) || width <= 0 || bitsPerPixel == 0)
        return true;
    // Rows are padded to 4 bytes: width 10 at 24 bits is 240 bits, and (240 + 31) / 32 * 4 gives
    // 32 bytes.
    const qint64 rowBytes = (width * bitsPerPixel + 31) / 32 * 4;
    // The file must reach past the last row: with offset 54, 32-byte rows and height 5 it needs at
    // least 214 bytes.
    return bytes.size() >= qint64(pixelOffset) + rowBytes * height;
}

QImage loadPicture(const QString &fileName)
{
    // A name in no data folder fails before anything is opened, with a report of every folder
    // searched.
    const DataFileLookup lookup = findDataFile(fileName);
    if (!lookup.found())
        throw RuntimeError(ErrorNumber::FileNotFound, lookup.notFoundReport(fileName));

    // The file is held in memory, so the reader and the BMP check see the same bytes.
    QByteArray bytes = readPictureFile(lookup.path, fileName);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    // No format is given to the reader, so it picks one from the content rather than the name.
    QImageReader reader(&buffer);
    QImage picture = reader.read();
    // An undecodable file and a BMP cut short give the same InvalidPicture error.
    if (picture.isNull() || !bmpPixelDataComplete(bytes)) {
        const QString folder = QDir::toNativeSeparators(QFileInfo(lookup.path).absolutePath());
        throw RuntimeError(ErrorNumber::InvalidPicture,
                           QStringLiteral("フォルダー \"%2\" のファイル \"%1\" を画像として読み込めません。")
                                   .arg(fileName, folder));
    }
    return picture;
}

} // namespace sorvex
