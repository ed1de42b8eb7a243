// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

#include <array>

class QAbstractButton;
class QKeyEvent;
class QWidget;

namespace sorvex {

// The practice window's keyboard and mouse as a player: ↑ or S presses
// start, ← ↓ → or Z X C the left, middle and right stop, each only while
// its button is enabled, as in the main window; a stop button pressed with
// the mouse or the space bar stops at once, on the press, not the release.
// Unlike a shortcut, each stop hands on the moment the key or button went
// down, the event's time stamp, by which the practice is judged. In a list
// or a table ↑ stays its own (S starts from there), and so do ← and →
// while no stop is to be pressed.
class PracticeKeys : public QObject
{
    Q_OBJECT

public:
    // Watches the window and every widget in it as built now.
    PracticeKeys(QWidget *window, QAbstractButton *start, const std::array<QAbstractButton *, 3> &stops);

signals:
    // A stop of reel 1..3 pressed at the event's time stamp (0 for none).
    void stopPressed(int reel, quint64 timestamp);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool keyPressed(QObject *watched, const QKeyEvent &key);
    int stopOf(QObject *button) const;

    QAbstractButton *m_start;
    std::array<QAbstractButton *, 3> m_stops;
};

} // namespace sorvex
