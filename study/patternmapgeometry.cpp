// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "patternmapgeometry.h"

#include "patternmap.h"

#include "machine/strips.h"

#include <algorithm>

namespace sorvex {

namespace {

// The whole map is 7 grids of 21 cells across and 3 down, 147 by 63 cells, with 6 gaps between
// grids across and 2 down.
constexpr int cellsAcross = PatternMap::gridsAcross * stopCount;
constexpr int cellsDown = PatternMap::gridsDown * stopCount;
constexpr int gapsAcross = PatternMap::gridsAcross - 1;
constexpr int gapsDown = PatternMap::gridsDown - 1;

// Centres the grids across the area, but never nearer the left edge than the margin.
int originX(int areaWidth, int pitch)
{
    return std::max(PatternMapGeometry::margin, (areaWidth - PatternMapGeometry::blockWidth(pitch)) / 2);
}

// Three rows of grids, each with its title above, and the two gaps between the rows.
int blockHeight(int pitch, int titleHeight)
{
    return cellsDown * pitch + gapsDown * PatternMapGeometry::gridGap + PatternMap::gridsDown * titleHeight;
}

} // namespace

PatternMapGeometry::PatternMapGeometry(QSize area, int titleHeight, int legendHeight)
    : m_titleHeight(titleHeight)
    , m_legendHeight(legendHeight)
{
    // The largest whole pitch that fits the width, and below the height once margins, gaps,
    // titles, half a gap above the legend and the legend are taken off; 1000 pixels wide gives
    // (1000 - 8 - 30) / 147 = 6.
    const int across = (area.width() - 2 * margin - gapsAcross * gridGap) / cellsAcross;
    const int down = (area.height() - 2 * margin - gapsDown * gridGap - PatternMap::gridsDown * titleHeight
                      - gridGap / 2 - legendHeight)
            / cellsDown;
    // Never under the smallest pitch, even when the grids then need more room than the area has.
    m_pitch = std::max(smallestPitch, std::min(across, down));
    m_origin = {originX(area.width(), m_pitch), margin};
    m_legendWidth = legendWidth(area.width(), m_pitch);
}

int PatternMapGeometry::blockWidth(int pitch)
{
    return cellsAcross * pitch + gapsAcross * gridGap;
}

int PatternMapGeometry::legendWidth(int areaWidth, int pitch)
{
    // At least as wide as the grids, so a narrow area never makes the legend narrower than them.
    return std::max(blockWidth(pitch), areaWidth - originX(areaWidth, pitch) - margin);
}

QSize PatternMapGeometry::sizeFor(int pitch, int titleHeight, int legendHeight)
{
    // The inverse of the constructor: at pitch 6 the width is 147 * 6 + 30 + 8 = 920, which the
    // constructor divides back to (920 - 38) / 147 = 6.
    return {blockWidth(pitch) + 2 * margin, blockHeight(pitch, titleHeight) + gridGap / 2 + legendHeight + 2 * margin};
}

QRect PatternMapGeometry::gridRect(int t1) const
{
    // Left stops run in reading order: left stop 9 is column 1 of row 1.
    const int column = (t1 - 1) % PatternMap::gridsAcross;
    const int row = (t1 - 1) / PatternMap::gridsAcross;
    const int side = stopCount * m_pitch;
    // Each row of grids is a title, a grid and a gap tall, and the grid starts under its title.
    return {m_origin.x() + column * (side + gridGap),
            m_origin.y() + row * (m_titleHeight + side + gridGap) + m_titleHeight, side, side};
}

QRect PatternMapGeometry::titleRect(int t1) const
{
    const QRect grid = gridRect(t1);
    return {grid.left(), grid.top() - m_titleHeight, grid.width(), m_titleHeight};
}

QRect PatternMapGeometry::cellRect(const StopPattern &pattern) const
{
    const QRect grid = gridRect(pattern.t1);
    // Columns follow the right stop and rows the middle stop, one pitch apart.
    return {grid.left() + (pattern.t3 - 1) * m_pitch, grid.top() + (pattern.t2 - 1) * m_pitch, cellSide(), cellSide()};
}

QRect PatternMapGeometry::legendRect() const
{
    return {m_origin.x(), m_origin.y() + blockHeight(m_pitch, m_titleHeight) + gridGap / 2, m_legendWidth,
            m_legendHeight};
}

std::optional<StopPattern> PatternMapGeometry::patternAt(QPoint point) const
{
    const int side = stopCount * m_pitch;
    const QPoint offset = point - m_origin;
    if (offset.x() < 0 || offset.y() < 0)
        return std::nullopt;
    // The grid slot under the point; at pitch 6 a slot is 126 + 5 = 131 pixels wide, so an offset
    // of 130 picks column 0 and is then found to lie in the gap.
    const int column = offset.x() / (side + gridGap);
    const int row = offset.y() / (m_titleHeight + side + gridGap);
    if (column >= PatternMap::gridsAcross || row >= PatternMap::gridsDown)
        return std::nullopt;
    const int t1 = row * PatternMap::gridsAcross + column + 1;
    const QRect grid = gridRect(t1);
    // Rejects the gap after a grid and the title above it, which the slot takes in.
    if (!grid.contains(point))
        return std::nullopt;
    // Dividing by the whole pitch puts the pixel between two cells into the cell before it.
    return StopPattern {t1, (point.y() - grid.top()) / m_pitch + 1, (point.x() - grid.left()) / m_pitch + 1};
}

} // namespace sorvex
