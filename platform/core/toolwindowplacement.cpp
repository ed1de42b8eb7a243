// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolwindowplacement.h"

#include <algorithm>
#include <array>
#include <optional>

namespace sorvex {

namespace {

enum class Side { Right, Left, Below, Above, OverRightColumn };

// The part of the available area on one side of the main window; empty
// where the main window reaches the screen's edge.
QRect roomOn(Side side, const MainWindowArea &main, const QRect &available)
{
    int left = available.left();
    int top = available.top();
    int right = available.right();
    int bottom = available.bottom();
    switch (side) {
    case Side::Right:
        left = std::max(left, main.frame.right() + 1);
        break;
    case Side::Left:
        right = std::min(right, main.frame.left() - 1);
        break;
    case Side::Below:
        top = std::max(top, main.frame.bottom() + 1);
        break;
    case Side::Above:
        bottom = std::min(bottom, main.frame.top() - 1);
        break;
    case Side::OverRightColumn:
        left = std::max(left, main.keepInViewRight + 1);
        break;
    }
    if (right < left || bottom < top)
        return {};
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// Against the main window on that side, level with it, moved no further
// than needed to lie inside `bounds` (which the size fits).
QRect placeOn(Side side, const MainWindowArea &main, const QSize &size, const QRect &bounds)
{
    QPoint at(main.frame.left(), main.frame.top());
    switch (side) {
    case Side::Right:
        at.setX(main.frame.right() + 1);
        break;
    case Side::Left:
        at.setX(main.frame.left() - size.width());
        break;
    case Side::Below:
        at.setY(main.frame.bottom() + 1);
        break;
    case Side::Above:
        at.setY(main.frame.top() - size.height());
        break;
    case Side::OverRightColumn:
        at.setX(main.keepInViewRight + 1);
        break;
    }
    at.setX(std::clamp(at.x(), bounds.left(), bounds.right() - size.width() + 1));
    at.setY(std::clamp(at.y(), bounds.top(), bounds.bottom() - size.height() + 1));
    return QRect(at, size);
}

bool holds(const QSize &outer, const QSize &inner)
{
    return outer.width() >= inner.width() && outer.height() >= inner.height();
}

qint64 area(const QSize &size)
{
    return qint64(std::max(0, size.width())) * std::max(0, size.height());
}

constexpr std::array besideSides {Side::Right, Side::Left, Side::Below, Side::Above};

} // namespace

QRect placeToolWindow(const MainWindowArea &main, const QRect &available, const QSize &wanted, const QSize &minimum)
{
    const QSize size = wanted.boundedTo(available.size());
    const QSize least = minimum.boundedTo(size);

    for (Side side : besideSides) {
        const QRect room = roomOn(side, main, available);
        if (holds(room.size(), size))
            return placeOn(side, main, size, room);
    }

    const auto shrunkInto = [&](Side side) { return size.boundedTo(roomOn(side, main, available).size()); };
    std::optional<Side> roomiest;
    for (Side side : besideSides) {
        const QSize fit = shrunkInto(side);
        if (holds(fit, least) && (!roomiest || area(fit) > area(shrunkInto(*roomiest))))
            roomiest = side;
    }
    if (!roomiest && holds(shrunkInto(Side::OverRightColumn), least))
        roomiest = Side::OverRightColumn;
    if (roomiest)
        return placeOn(*roomiest, main, shrunkInto(*roomiest), roomOn(*roomiest, main, available));

    // No room anywhere for the window's minimum: it stays on the screen at
    // that size, over as little of the kept part as it can.
    const QRect kept = main.keptInView();
    QRect best;
    qint64 bestCover = -1;
    for (Side side : {Side::OverRightColumn, Side::Right, Side::Left, Side::Below, Side::Above}) {
        const QRect place = placeOn(side, main, least, available);
        const qint64 cover = area(place.intersected(kept).size());
        if (bestCover < 0 || cover < bestCover) {
            best = place;
            bestCover = cover;
        }
    }
    return best;
}

bool isFreePlace(const QRect &frame, const MainWindowArea &main, const QRect &available)
{
    return available.contains(frame) && !frame.intersects(main.keptInView());
}

} // namespace sorvex
