// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "patternmapaccessible.h"

#include "machine/patternindex.h"
#include "patternmap.h"
#include "patternmapcellaccessible.h"
#include "patternmapview.h"

namespace sorvex {

// The view's interface has the List role; its children are the cells, made on demand by child().
PatternMapAccessible::PatternMapAccessible(PatternMapView *view)
    : QAccessibleWidget(view, QAccessible::List)
{}

PatternMapAccessible::~PatternMapAccessible()
{
    // Each cell interface was registered with QAccessible in child(), so it is released through
    // its id rather than deleted directly.
    for (const auto &[index, id] : m_cells)
        QAccessible::deleteAccessibleInterface(id);
}

PatternMapView *PatternMapAccessible::view() const
{
    return static_cast<PatternMapView *>(widget());
}

int PatternMapAccessible::childCount() const
{
    return patternCount;
}

QAccessibleInterface *PatternMapAccessible::child(int index) const
{
    if (index < 0 || index >= patternCount)
        return nullptr;
    // A cell asked for again gets the interface already registered, so each pattern has at most
    // one.
    if (const auto found = m_cells.find(index); found != m_cells.end())
        return QAccessible::accessibleInterface(found->second);
    auto *cell = new PatternMapCellAccessible(view(), index);
    m_cells.emplace(index, QAccessible::registerAccessibleInterface(cell));
    return cell;
}

int PatternMapAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    // A cell's child index is its pattern index, the same number child() takes.
    if (const auto *cell = dynamic_cast<const PatternMapCellAccessible *>(child))
        return cell->patternIndex();
    return -1;
}

QAccessibleInterface *PatternMapAccessible::childAt(int x, int y) const
{
    // Screen readers pass global coordinates; a point in a gap, a title or the legend finds no
    // cell.
    const auto pattern = view()->mapGeometry().patternAt(view()->mapFromGlobal(QPoint(x, y)));
    return pattern ? child(patternIndex(*pattern)) : nullptr;
}

QAccessibleInterface *PatternMapAccessible::focusChild() const
{
    // Only while the view has focus is the cursor's cell the focused child, as in the cell's own
    // state.
    return view()->hasFocus() ? child(view()->map().cursor()) : nullptr;
}

QAccessibleInterface *patternMapAccessible(const QString &className, QObject *object)
{
    // Only a widget of the view's class gets this interface; for any other object the factory
    // returns null so that Qt tries others.
    if (className == QLatin1StringView(PatternMapView::staticMetaObject.className()) && object->isWidgetType())
        return new PatternMapAccessible(static_cast<PatternMapView *>(object));
    return nullptr;
}

} // namespace sorvex
