// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "namedcombobox.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>

namespace sorvex {

namespace {

// Its children are what Qt's own interface for a combo box has: the list
// that drops down, and the text box of an editable one.
class NamedComboBoxAccessible : public QAccessibleWidget
{
public:
    // The interface is registered with the ComboBox role over the very widget it was made for.
    explicit NamedComboBoxAccessible(QComboBox *box)
        : QAccessibleWidget(box, QAccessible::ComboBox)
    {}

    QString text(QAccessible::Text which) const override
    {
        // Only the value is the current choice; the name comes from the base class (accessible
        // name, else buddy label text), so it differs from the choice.
        if (which == QAccessible::Value)
            return box()->currentText();
        return QAccessibleWidget::text(which);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        // Expanded follows whether the drop-down list is on screen at the moment of the query.
        state.expanded = box()->view()->isVisible();
        state.editable = box()->isEditable();
        return state;
    }

    // The list is always child 0 and the line edit, present only when the box is editable, is
    // child 1; child() and indexOfChild() keep this same numbering.
    int childCount() const override { return box()->isEditable() ? 2 : 1; }

    QAccessibleInterface *child(int index) const override
    {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(box()->view());
        if (index == 1 && box()->isEditable())
            return QAccessible::queryAccessibleInterface(box()->lineEdit());
        return nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (child && child->object() == box()->view())
            return 0;
        if (child && box()->isEditable() && child->object() == box()->lineEdit())
            return 1;
        return -1;
    }

    // No hit test by point: a position never resolves to a child.
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    // Focus is reported inside only while the dropped list itself has focus.
    QAccessibleInterface *focusChild() const override { return box()->view()->hasFocus() ? child(0) : nullptr; }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }

    // Both actions toggle the popup, opening it when hidden and closing it when shown; any other
    // action name does nothing.
    void doAction(const QString &action) override
    {
        if (action != showMenuAction() && action != pressAction())
            return;
        if (box()->view()->isVisible())
            box()->hidePopup();
        else
            box()->showPopup();
    }

    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    // The cast holds because the constructor only ever receives a QComboBox.
    QComboBox *box() const { return static_cast<QComboBox *>(widget()); }
};

// Any object that is not a QComboBox gets nullptr, which leaves it to Qt's other factories.
QAccessibleInterface *namedComboBoxFactory(const QString &, QObject *object)
{
    if (auto *box = qobject_cast<QComboBox *>(object))
        return new NamedComboBoxAccessible(box);
    return nullptr;
}

} // namespace

void nameComboBoxesForScreenReaders(QWidget *window)
{
    // The static's initializer runs once per process, so the factory is installed once however
    // many windows call this.
    static const bool installed = [] {
        QAccessible::installFactory(namedComboBoxFactory);
        return true;
    }();
    Q_UNUSED(installed);
    // Qt makes an interface as soon as a box announces its first choice.
    for (QComboBox *box : window->findChildren<QComboBox *>()) {
        // An interface Qt's own factory made earlier stays cached; deleting it makes the next
        // query go through this factory, while one that is already ours is kept.
        if (QAccessibleInterface *existing = QAccessible::queryAccessibleInterface(box);
            existing && !dynamic_cast<NamedComboBoxAccessible *>(existing)) {
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(existing));
        }
    }
}

} // namespace sorvex
