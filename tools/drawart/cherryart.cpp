// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "symboldrawings.h"

#include "artcolours.h"
#include "pixelmask.h"
#include "symbolart.h"

#include <QImage>
#include <QPolygonF>

namespace sorvex {

namespace {
// Every mask here is cell-sized, so any part of a shape past the cell edge is dropped.
constexpr int w = cellWidth;
constexpr int h = cellHeight;

void drawStem(QImage &cell, const QPolygonF &stem)
{
    // Brown fill inside a one-pixel black rim.
    PixelMask::fromPolygon(stem, w, h).stamp(cell, artcolour::branchBrown, artcolour::black, 1);
}

// (x, y) is the top-left of the 5 x 5 box the glint's eleven pixels lie in.
void drawHighlight(QImage &cell, int x, int y)
{
    // A curved glint at the upper left of each fruit, two pixels thick.
    for (QPoint p : {QPoint(2, 0), QPoint(3, 0), QPoint(4, 0), QPoint(1, 1), QPoint(2, 1), QPoint(3, 1), QPoint(0, 2),
                     QPoint(1, 2), QPoint(0, 3), QPoint(1, 3), QPoint(0, 4)})
        cell.setPixel(p + QPoint(x, y), artcolour::opaque(artcolour::lightGrey));
}
} // namespace

void drawCherry(QImage &cell)
{
    // Stems first, so the fruit covers their ends.
    drawStem(cell, QPolygonF({{38, 12}, {43, 12}, {25, 31}, {20, 31}}));
    // The left stem slants down-left to x 20 to 25 at y 31 and this one down-right to x 53 to 58
    // at y 29, each ending inside its fruit's ellipse.
    drawStem(cell, QPolygonF({{44, 12}, {49, 12}, {58, 29}, {53, 29}}));

    const PixelMask leaf = PixelMask::fromPolygon(
            QPolygonF({{55, 19}, {60, 12}, {68, 8.5}, {79, 8}, {88, 9}, {83, 15}, {75, 19}, {64, 21}}), w, h);
    // Stamped before the branch, so wherever the two overlap the branch's pixels win.
    leaf.stamp(cell, artcolour::leafGreen, artcolour::black, 1);
    // The midrib.
    for (int x = 60; x <= 82; ++x)
        cell.setPixel(x, 15 - (x - 60) / 4, artcolour::opaque(artcolour::black));

    // The branch arches over both stems.
    const PixelMask branch = PixelMask::fromPolygon(QPolygonF({{28, 14},
                                                               {33, 10},
                                                               {42, 8},
                                                               {51, 8.5},
                                                               {59, 12},
                                                               {57, 16},
                                                               {50, 13},
                                                               {42, 12.5},
                                                               {35, 14},
                                                               {30, 17}}),
                                                    w, h);
    // Stamped after the stems, so it covers their tops at y 12.
    branch.stamp(cell, artcolour::branchBrown, artcolour::black, 1);

    // The fruits get a two-pixel rim, twice that of stems, leaf and branch; this box is 33 x 31
    // pixels.
    PixelMask::ellipse(QRect(QPoint(6, 27), QPoint(38, 57)), w, h)
            .stamp(cell, artcolour::sevenRed, artcolour::black, 2);
    // Same size as the left fruit, two pixels higher, starting one column clear of it at x 40.
    PixelMask::ellipse(QRect(QPoint(40, 25), QPoint(72, 55)), w, h)
            .stamp(cell, artcolour::sevenRed, artcolour::black, 2);
    // Both glints sit 6 pixels right of and 5 below their fruit's box corner, and go last so they
    // lie on the red fill.
    drawHighlight(cell, 12, 32);
    drawHighlight(cell, 46, 30);
}

} // namespace sorvex
