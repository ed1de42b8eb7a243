// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "symbolpictures.h"

#include "machine/patternindex.h"

#include <QGuiApplication>
#include <QPainter>

namespace sorvex {

namespace {

constexpr int stripCellPixels = 65;
constexpr int stripHeightPixels = 1660;
// Columns 1..95 are what the reel window shows; the rest lies under the bars.
constexpr QRect visibleColumns(1, 0, 95, stripCellPixels);
constexpr int gap = 1;
// About 90 pictures at twice the pixels per pixel, 360 at one.
constexpr int cacheKilobytes = 8 * 1024;

} // namespace

SymbolPictures::SymbolPictures(const std::array<QPixmap, 3> &strips)
    : SymbolPictures(strips, qGuiApp->devicePixelRatio())
{}

SymbolPictures::SymbolPictures(const std::array<QPixmap, 3> &strips, qreal devicePixelRatio)
    : m_devicePixelRatio(devicePixelRatio)
    , m_windows(cacheKilobytes)
{
    for (const QPixmap &strip : strips) {
        if (strip.height() != stripHeightPixels || strip.width() < visibleColumns.right() + 1)
            return;
    }
    // Scaled once from the strips' own pixels to the screen's, so that
    // nothing scales a small picture up later.
    const QSize devicePixels = (QSizeF(cellSize) * devicePixelRatio).toSize();
    for (std::size_t reel = 0; reel < strips.size(); ++reel) {
        for (int t = 1; t <= stopCount; ++t) {
            const QPixmap cell = strips[reel].copy(visibleColumns.translated(0, t * stripCellPixels));
            QPixmap scaled = cell.scaled(devicePixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            scaled.setDevicePixelRatio(devicePixelRatio);
            m_cells[reel].push_back(scaled);
        }
    }
}

QPixmap SymbolPictures::windowPicture(const StopPattern &pattern) const
{
    if (isEmpty() || !isValidPattern(pattern))
        return {};
    const int key = patternIndex(pattern);
    if (const QPixmap *cached = m_windows.object(key))
        return *cached;

    const QSizeF size(3 * cellSize.width() + 2 * gap, 3 * cellSize.height() + 2 * gap);
    auto *picture = new QPixmap((size * m_devicePixelRatio).toSize());
    picture->setDevicePixelRatio(m_devicePixelRatio);
    picture->fill(Qt::black);
    QPainter painter(picture);
    const int tops[] = {pattern.t1, pattern.t2, pattern.t3};
    for (int reel = 0; reel < 3; ++reel) {
        for (int row = 0; row < 3; ++row) {
            const int t = wrapTopRowIndex(tops[reel] + row);
            painter.drawPixmap(reel * (cellSize.width() + gap), row * (cellSize.height() + gap), m_cells[reel][t - 1]);
        }
    }
    painter.end();
    const QPixmap result = *picture;
    m_windows.insert(key, picture, int(qint64(picture->width()) * picture->height() * picture->depth() / 8 / 1024));
    return result;
}

} // namespace sorvex
