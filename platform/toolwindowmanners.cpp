// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolwindowmanners.h"

#include "namedcombobox.h"

#include "platform/core/toolwindowplacement.h"

#include <algorithm>

#include <QDir>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QSplitter>
#include <QStandardPaths>
#include <QTabWidget>
#include <QWidget>

namespace sorvex {

namespace {

// All keys sit inside a group named after the window's objectName; tab and splitter keys take the
// widget's own objectName.
const QString geometryKey = QStringLiteral("geometry");
const QString tabKey = QStringLiteral("tabs/%1");
const QString splitterKey = QStringLiteral("splitters/%1");

// The window system's frame around a window, as far as the main window
// shows it: a window not yet shown has no frame to measure.
QMargins frameMargins(const QWidget *window)
{
    // Before the window system has framed the window, both rectangles are equal and every margin
    // is 0.
    const QRect frame = window->frameGeometry();
    const QRect inside = window->geometry();
    return {inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
            frame.bottom() - inside.bottom()};
}

} // namespace

// As the window's child this object is deleted with it; the Escape shortcut is also owned by the
// window and closes it.
ToolWindowManners::ToolWindowManners(QWidget *window, QWidget *mainWindow, int rightColumnLeft)
    : QObject(window)
    , m_window(window)
    , m_main(mainWindow)
    , m_rightColumnLeft(rightColumnLeft)
{
    nameComboBoxesForScreenReaders(window);
    window->installEventFilter(this);
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    connect(escape, &QShortcut::activated, window, &QWidget::close);
}

// One file in the per-user config folder serves every tool window, each window in its own group.
QString ToolWindowManners::settingsPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
            .filePath(QStringLiteral("windows.conf"));
}

bool ToolWindowManners::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window) {
        // Show comes before the window system maps the window, so that it
        // appears where it belongs at once.
        if (event->type() == QEvent::Show && !m_restored) {
            // Restoring only on the first Show lets later shows keep whatever place the window had
            // when hidden.
            restore();
            m_restored = true;
        } else if (event->type() == QEvent::Hide && m_restored) {
            // Saving only after a restore keeps an unrestored default from overwriting the stored
            // state.
            save();
        } else if (event->type() == QEvent::Resize && m_restored && m_window->isVisible()) {
            // Resizes made inside restore() happen before m_restored is set, so they are not
            // clamped here.
            keepOnScreen();
        }
    }
    return QObject::eventFilter(watched, event);
}

void ToolWindowManners::restore()
{
    QSettings settings(settingsPath(), QSettings::IniFormat);
    settings.beginGroup(m_window->objectName());
    for (QTabWidget *tabs : m_window->findChildren<QTabWidget *>()) {
        const QVariant page = settings.value(tabKey.arg(tabs->objectName()));
        // Unnamed tab widgets are skipped because their keys could not be told apart; the saved
        // page is clamped, so page 5 of a widget now holding 3 pages becomes 2.
        if (!tabs->objectName().isEmpty() && page.isValid() && tabs->count() > 0)
            tabs->setCurrentIndex(std::clamp(page.toInt(), 0, tabs->count() - 1));
    }
    for (QSplitter *splitter : m_window->findChildren<QSplitter *>()) {
        if (!splitter->objectName().isEmpty())
            splitter->restoreState(settings.value(splitterKey.arg(splitter->objectName())).toByteArray());
    }
    const QByteArray geometry = settings.value(geometryKey).toByteArray();
    // Without stored geometry, with geometry Qt rejects, or with the main window gone, the default
    // placement is used instead.
    if (geometry.isEmpty() || !m_window->restoreGeometry(geometry) || !m_main) {
        placeBesideMainWindow();
        return;
    }
    // Maximised, it would cover the reels.
    m_window->setWindowState(m_window->windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
    // This window has no frame yet, so the main window's frame margins stand in to estimate its
    // outer size.
    const QRect frame(m_window->pos(), m_window->size().grownBy(frameMargins(m_main)));
    const QList<QScreen *> screens = QGuiApplication::screens();
    // The restored place stays when, on at least one screen, it is a free place clear of the main
    // window's kept part.
    const bool free = std::any_of(screens.begin(), screens.end(), [&](const QScreen *screen) {
        return isFreePlace(frame, mainArea(), screen->availableGeometry());
    });
    if (!free)
        placeBesideMainWindow();
}

void ToolWindowManners::placeBesideMainWindow()
{
    // With the main window deleted there is nothing to place beside, so the window keeps its
    // current geometry.
    if (!m_main)
        return;
    const QScreen *screen = m_main->screen();
    const QMargins margins = frameMargins(m_main);
    // The floor is the larger of the size hint and the explicit minimum in each dimension, grown
    // by the frame like the wanted size.
    const QSize minimum = m_window->minimumSizeHint().expandedTo(m_window->minimumSize());
    const QRect frame = placeToolWindow(mainArea(), screen->availableGeometry(), m_window->size().grownBy(margins),
                                        minimum.grownBy(margins));
    // placeToolWindow works in frame sizes, so the margins come off again for resize(); move()
    // takes the frame's top-left.
    m_window->resize(frame.size().shrunkBy(margins));
    m_window->move(frame.topLeft());
}

void ToolWindowManners::keepOnScreen()
{
    // A window that grows with its contents (the quiz shows more buttons
    // at its harder level) may reach past the screen's edge.
    const QRect area = m_window->screen()->availableGeometry();
    const QRect frame = m_window->frameGeometry();
    // Each axis is clamped: with an area 0 to 1919 and a 600-wide frame at 1500, min(1500, 1320)
    // gives 1320; a frame wider than the area is pinned to its left edge.
    const QPoint inside(std::max(area.left(), std::min(frame.left(), area.right() - frame.width() + 1)),
                        std::max(area.top(), std::min(frame.top(), area.bottom() - frame.height() + 1)));
    if (inside != frame.topLeft())
        m_window->move(inside);
}

MainWindowArea ToolWindowManners::mainArea() const
{
    // The boundary is the global x of the last column before rightColumnLeft: at 400 in a main
    // window whose inside starts at global 100, that is 499; callers check m_main first.
    return {m_main->frameGeometry(), m_main->mapToGlobal(QPoint(m_rightColumnLeft - 1, 0)).x()};
}

void ToolWindowManners::save() const
{
    QSettings settings(settingsPath(), QSettings::IniFormat);
    settings.beginGroup(m_window->objectName());
    // Geometry is written on every hide, so the place of the last hide wins.
    settings.setValue(geometryKey, m_window->saveGeometry());
    for (const QTabWidget *tabs : m_window->findChildren<QTabWidget *>()) {
        // The same objectName rule as restore() applies, so each saved key has a widget that can
        // read it back.
        if (!tabs->objectName().isEmpty())
            settings.setValue(tabKey.arg(tabs->objectName()), tabs->currentIndex());
    }
    for (const QSplitter *splitter : m_window->findChildren<QSplitter *>()) {
        if (!splitter->objectName().isEmpty())
            settings.setValue(splitterKey.arg(splitter->objectName()), splitter->saveState());
    }
}

} // namespace sorvex
