// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <QSize>

namespace sorvex {

// The main window as a tool window sees it: its frame on the screen, and
// the part of it that must never be covered, its left part up to x =
// keepInViewRight (the reels and everything left of them), in screen
// coordinates.
struct MainWindowArea
{
    QRect frame;
    int keepInViewRight = 0;

    QRect keptInView() const { return QRect(frame.topLeft(), QPoint(keepInViewRight, frame.bottom())); }
};

// The frame rectangle for a tool window of the frame size `wanted` that
// may shrink to `minimum`, inside `available` (the screen's area free of
// panels). It goes beside the main window where the room there takes it
// whole (right, else left), else below or above it; where none does, it
// shrinks into the largest of those rooms; where even that is too small,
// it covers what lies right of the part kept in view. Only on a screen too
// small for the kept part and the window's minimum side by side does it
// cover as little of the kept part as it can. It stands level with the
// main window where the room allows.
QRect placeToolWindow(const MainWindowArea &main, const QRect &available, const QSize &wanted, const QSize &minimum);

// Whether a tool window may stay where its frame is: wholly inside the
// available area, and clear of what must stay in view.
bool isFreePlace(const QRect &frame, const MainWindowArea &main, const QRect &available);

} // namespace sorvex
