// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace sorvex {

struct MainWindowArea;

// What a tool window of the main window does besides its own work. The
// first time it is shown it opens beside the main window (see
// placeToolWindow), never over the part of the main window left of
// rightColumnLeft (x in the main window), and on the main window's screen;
// its size, the current page of each of its tab widgets and the state of
// each of its splitters come back from the last run, and its place too
// while that place is still on a screen and clear of the kept part. When
// it grows past the edge of its screen, it moves back onto it. Escape
// closes it. A screen reader hears its combo boxes by their names (see
// nameComboBoxesForScreenReaders). Its state is kept, under the window's
// objectName, each time it is hidden or closed. The object is the
// window's child.
class ToolWindowManners : public QObject
{
    Q_OBJECT

public:
    ToolWindowManners(QWidget *window, QWidget *mainWindow, int rightColumnLeft);

    // The file the windows' state is kept in.
    static QString settingsPath();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void restore();
    void placeBesideMainWindow();
    void save() const;
    void keepOnScreen();
    MainWindowArea mainArea() const;

    QWidget *m_window;
    QPointer<QWidget> m_main;
    int m_rightColumnLeft;
    bool m_restored = false;
};

} // namespace sorvex
