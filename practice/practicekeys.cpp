// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "practicekeys.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>

namespace sorvex {

namespace {

// Row i holds the two keys for the stop of reel i + 1: its arrow and its letter.
constexpr Qt::Key stopKeys[3][2] = {
        {Qt::Key_Left, Qt::Key_Z},
        {Qt::Key_Down, Qt::Key_X},
        {Qt::Key_Right, Qt::Key_C},
};

bool isArrow(int key)
{
    return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right;
}

// A list or table, or a part of one, that moves through its items with
// the arrows.
bool takesArrows(QObject *watched)
{
    // Walks from the watched object up through its parents; the check runs on the first window
    // reached and the walk ends there, so a list in an enclosing window does not count.
    for (QObject *object = watched; object; object = object->parent()) {
        if (qobject_cast<QComboBox *>(object) || qobject_cast<QAbstractItemView *>(object))
            return true;
        if (object->isWidgetType() && static_cast<QWidget *>(object)->isWindow())
            break;
    }
    return false;
}

} // namespace

PracticeKeys::PracticeKeys(QWidget *window, QAbstractButton *start, const std::array<QAbstractButton *, 3> &stops)
    : QObject(window)
    , m_start(start)
    , m_stops(stops)
{
    // Key events reach the focused child first, so each child gets the filter as well as the
    // window; a widget created later is not watched. The filter is parented to the window and goes
    // with it.
    window->installEventFilter(this);
    for (QWidget *child : window->findChildren<QWidget *>())
        child->installEventFilter(this);
}

int PracticeKeys::stopOf(QObject *button) const
{
    const auto found = std::find(m_stops.begin(), m_stops.end(), button);
    // Gives the reel 1..3 of a stop button, or 0 for any other object.
    return found == m_stops.end() ? 0 : int(found - m_stops.begin()) + 1;
}

bool PracticeKeys::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        return keyPressed(watched, *static_cast<QKeyEvent *>(event));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto &mouse = *static_cast<QMouseEvent *>(event);
        const int reel = stopOf(watched);
        // A press on another widget, with another button or on a disabled stop passes on.
        // Consuming a stop's press keeps the button from going down, so its clicked signal does
        // not send the same stop a second time, untimed.
        if (reel == 0 || mouse.button() != Qt::LeftButton || !m_stops[reel - 1]->isEnabled())
            return false;
        emit stopPressed(reel, mouse.timestamp());
        return true;
    }
    default:
        return false;
    }
}

bool PracticeKeys::keyPressed(QObject *watched, const QKeyEvent &key)
{
    // A held key's repeats are ignored, so it stops only once; any modifier but the keypad's
    // leaves the key to the rest of the window.
    if (key.isAutoRepeat() || key.modifiers() & ~Qt::KeypadModifier)
        return false;
    // The space bar presses the focused stop button at once.
    if (const int reel = stopOf(watched); reel != 0 && key.key() == Qt::Key_Space) {
        // Space on a disabled stop is passed on to the button.
        if (!m_stops[reel - 1]->isEnabled())
            return false;
        emit stopPressed(reel, key.timestamp());
        return true;
    }
    const bool anyStop = std::any_of(m_stops.begin(), m_stops.end(), [](auto *stop) { return stop->isEnabled(); });
    // In a list, a table or a combo box, ↑ always stays with it, and the other arrows stay with it
    // only while no stop is enabled. For example, with the middle stop enabled, ↓ in a combo box
    // stops reel 2.
    if (isArrow(key.key()) && takesArrows(watched) && (key.key() == Qt::Key_Up || !anyStop))
        return false;
    for (int i = 0; i < 3; ++i) {
        // The first row holding the key decides; if that stop is disabled the key passes on, and
        // no other reel is tried.
        if (std::find(std::begin(stopKeys[i]), std::end(stopKeys[i]), key.key()) != std::end(stopKeys[i])) {
            if (!m_stops[i]->isEnabled())
                return false;
            emit stopPressed(i + 1, key.timestamp());
            return true;
        }
    }
    // click() runs the start through the button's clicked signal, only while the button is
    // enabled; the key's time stamp plays no part.
    if ((key.key() == Qt::Key_Up || key.key() == Qt::Key_S) && m_start->isEnabled()) {
        m_start->click();
        return true;
    }
    return false;
}

} // namespace sorvex
