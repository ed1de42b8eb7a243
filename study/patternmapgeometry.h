// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "machine/stoppattern.h"

#include <QRect>

#include <optional>

namespace sorvex {

// Where the pattern map puts its grids, cells, titles and legend in a
// widget of a given size, in whole logical pixels so that the cells stay
// crisp at any scaling. Cells are square; a cell's pitch is one pixel more
// than the cell when there is room for a gap between them.
class PatternMapGeometry
{
public:
    static constexpr int margin = 4;
    static constexpr int gridGap = 5;
    static constexpr int smallestPitch = 3;

    PatternMapGeometry() = default;
    // `titleHeight` above each grid, `legendHeight` under all of them.
    PatternMapGeometry(QSize area, int titleHeight, int legendHeight);

    // The size that gives cells of `pitch`.
    static QSize sizeFor(int pitch, int titleHeight, int legendHeight);
    // The width of the grids side by side at `pitch`.
    static int blockWidth(int pitch);
    // The legend's width in an area `areaWidth` wide at `pitch`: from the
    // grids' left edge to the area's right margin, so that it takes fewer
    // lines where the area is wider than the grids.
    static int legendWidth(int areaWidth, int pitch);

    int pitch() const { return m_pitch; }
    int cellSide() const { return m_pitch >= 4 ? m_pitch - 1 : m_pitch; }
    QRect cellRect(const StopPattern &pattern) const;
    // The 21 x 21 cells of one left stop.
    QRect gridRect(int t1) const;
    QRect titleRect(int t1) const;
    QRect legendRect() const;
    // The cell under a point; the gaps between cells count as the cell to
    // their upper left, the gaps between grids as none.
    std::optional<StopPattern> patternAt(QPoint point) const;

private:
    int m_pitch = smallestPitch;
    int m_titleHeight = 0;
    int m_legendHeight = 0;
    int m_legendWidth = 0;
    QPoint m_origin;
};

} // namespace sorvex
