// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "patternmapcellaccessible.h"

#include "machine/patternindex.h"
#include "patternmap.h"
#include "patternmapview.h"

#include <QAccessible>
#include <QWindow>

namespace sorvex {

PatternMapCellAccessible::PatternMapCellAccessible(PatternMapView *view, int patternIndex)
    : m_view(view)
    , m_patternIndex(patternIndex)
{}

// The cell can outlive the view; the QPointer then reads null and the cell reports itself invalid,
// while every other method returns empty values.
bool PatternMapCellAccessible::isValid() const
{
    return !m_view.isNull();
}

QObject *PatternMapCellAccessible::object() const
{
    // A cell has no QObject of its own; it is known only by its pattern index.
    return nullptr;
}

QWindow *PatternMapCellAccessible::window() const
{
    // The cell belongs to the window of the view's top-level widget.
    return m_view ? m_view->window()->windowHandle() : nullptr;
}

QAccessibleInterface *PatternMapCellAccessible::childAt(int, int) const
{
    return nullptr;
}

QAccessibleInterface *PatternMapCellAccessible::parent() const
{
    // Goes through the factory the view installed, so the parent is the view's
    // PatternMapAccessible.
    return QAccessible::queryAccessibleInterface(m_view.data());
}

QAccessibleInterface *PatternMapCellAccessible::child(int) const
{
    return nullptr;
}

int PatternMapCellAccessible::childCount() const
{
    return 0;
}

int PatternMapCellAccessible::indexOfChild(const QAccessibleInterface *) const
{
    return -1;
}

QString PatternMapCellAccessible::text(QAccessible::Text which) const
{
    if (!m_view)
        return {};
    // The name is what cellName gives and the description the lines of cellStates; any other text
    // is empty.
    switch (which) {
    case QAccessible::Name:
        return m_view->map().cellName(m_patternIndex);
    case QAccessible::Description:
        return m_view->map().cellStates(m_patternIndex);
    default:
        return {};
    }
}

// A cell's texts come from the map, so setting them is ignored.
void PatternMapCellAccessible::setText(QAccessible::Text, const QString &) {}

QRect PatternMapCellAccessible::rect() const
{
    if (!m_view)
        return {};
    // The cell's rectangle in view coordinates, moved to global ones as accessibility expects; its
    // size is the cell side, without the gap after it.
    const QRect cell = m_view->mapGeometry().cellRect(patternAt(m_patternIndex));
    return {m_view->mapToGlobal(cell.topLeft()), cell.size()};
}

QAccessible::Role PatternMapCellAccessible::role() const
{
    return QAccessible::ListItem;
}

QAccessible::State PatternMapCellAccessible::state() const
{
    QAccessible::State state;
    if (!m_view)
        return state;
    // The cursor's cell is the selected one, and is focused only while the view itself has focus.
    const bool current = m_view->map().cursor() == m_patternIndex;
    state.focusable = true;
    state.selectable = true;
    state.selected = current;
    state.focused = current && m_view->hasFocus();
    state.invisible = !m_view->isVisible();
    return state;
}

} // namespace sorvex
