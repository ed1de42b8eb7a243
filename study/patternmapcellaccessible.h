// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleInterface>
#include <QPointer>

namespace sorvex {

class PatternMapView;

// One cell of the map for a screen reader: its name says the pattern, the
// code and the judgement on one line; its description whether it was
// seen, is often answered wrong or is where the reels rest.
class PatternMapCellAccessible : public QAccessibleInterface
{
public:
    PatternMapCellAccessible(PatternMapView *view, int patternIndex);

    int patternIndex() const { return m_patternIndex; }

    bool isValid() const override;
    QObject *object() const override;
    QWindow *window() const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QString text(QAccessible::Text which) const override;
    void setText(QAccessible::Text which, const QString &text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

private:
    QPointer<PatternMapView> m_view;
    int m_patternIndex;
};

} // namespace sorvex
