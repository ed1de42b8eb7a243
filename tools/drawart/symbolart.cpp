// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "symbolart.h"

#include "artcolours.h"
#include "sevenart.h"
#include "symboldrawings.h"

#include <QImage>
#include <QRectF>

namespace sorvex {

namespace {
// Pixel columns 10 to 88 and rows 9 to 55.
const QRectF reelSevenBox(10, 9, 79, 47);
} // namespace

QImage symbolCell(Symbol symbol)
{
    QImage cell(cellWidth, cellHeight, QImage::Format_RGB32);
    // Every cell starts white, and the symbol's drawing paints over it. A symbol the switch does
    // not name leaves the cell plain white.
    cell.fill(artcolour::opaque(artcolour::white));
    switch (symbol) {
    case Symbol::RedSeven:
        // Both sevens share one drawing at reel size with a two-pixel rim and the slit shown; only
        // their colour differs.
        drawSeven(cell, reelSevenBox, artcolour::sevenRed, 2, true);
        break;
    case Symbol::BlueSeven:
        drawSeven(cell, reelSevenBox, artcolour::sevenBlue, 2, true);
        break;
    case Symbol::Cherry:
        drawCherry(cell);
        break;
    case Symbol::Plum:
        drawPlum(cell);
        break;
    case Symbol::Replay:
        drawReplay(cell);
        break;
    case Symbol::Torpedo:
        drawTorpedo(cell);
        break;
    case Symbol::Submersible:
        drawSubmersible(cell);
        break;
    }
    return cell;
}

} // namespace sorvex
