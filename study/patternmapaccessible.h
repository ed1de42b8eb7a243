// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>

#include <unordered_map>

namespace sorvex {

class PatternMapView;

// The map as a screen reader sees it: a list of 9261 cells, one per
// pattern in pattern index order, each named by its pattern and judgement.
// A cell's interface is made when a reader first asks for it.
class PatternMapAccessible : public QAccessibleWidget
{
public:
    explicit PatternMapAccessible(PatternMapView *view);
    ~PatternMapAccessible() override;

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;

private:
    PatternMapView *view() const;

    mutable std::unordered_map<int, QAccessible::Id> m_cells;
};

// For QAccessible::installFactory.
QAccessibleInterface *patternMapAccessible(const QString &className, QObject *object);

} // namespace sorvex
