// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pixelscale.h"

#include <QImage>

namespace sorvex {

// Each target pixel is copied from the source pixel found by integer division, so with factor 3
// target columns 0 to 2 all copy source column 0.
QImage pixelScaled(const QImage &image, int factor)
{
    QImage scaled(image.size() * factor, image.format());
    // Indexed pixels are copied as indices, so the target needs the same colour table for them to
    // mean the same colours.
    if (image.format() == QImage::Format_Indexed8)
        scaled.setColorTable(image.colorTable());
    for (int y = 0; y < scaled.height(); ++y) {
        for (int x = 0; x < scaled.width(); ++x) {
            if (image.format() == QImage::Format_Indexed8)
                scaled.setPixel(x, y, static_cast<uint>(image.pixelIndex(x / factor, y / factor)));
            else
                scaled.setPixel(x, y, image.pixel(x / factor, y / factor));
        }
    }
    return scaled;
}

} // namespace sorvex
