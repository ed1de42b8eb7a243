// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "flowlayout.h"

#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace sorvex {

FlowLayout::FlowLayout(QWidget *parent)
    : QLayout(parent)
{}

// The layout owns its items: each one added is deleted with it, and an item handed out by takeAt()
// becomes the caller's to delete.
FlowLayout::~FlowLayout()
{
    qDeleteAll(m_items);
}

void FlowLayout::addItem(QLayoutItem *item)
{
    m_items.append(item);
    invalidate();
}

// The child layout's parent must be set before it joins the items, so that it is laid out and
// deleted through this layout.
void FlowLayout::addLayout(QLayout *layout)
{
    addChildLayout(layout);
    addItem(layout);
}

int FlowLayout::count() const
{
    return int(m_items.size());
}

QLayoutItem *FlowLayout::itemAt(int index) const
{
    // An index out of range gives a null pointer rather than failing.
    return m_items.value(index);
}

QLayoutItem *FlowLayout::takeAt(int index)
{
    // An index out of range takes nothing and leaves the layout as it was.
    if (index < 0 || index >= m_items.size())
        return nullptr;
    QLayoutItem *item = m_items.takeAt(index);
    invalidate();
    return item;
}

Qt::Orientations FlowLayout::expandingDirections() const
{
    Qt::Orientations directions;
    for (const QLayoutItem *item : m_items)
        directions |= item->expandingDirections();
    return directions;
}

bool FlowLayout::hasHeightForWidth() const
{
    return true;
}

int FlowLayout::heightForWidth(int width) const
{
    return arrange(QRect(0, 0, width, 0), false);
}

int FlowLayout::itemSpacing() const
{
    // A negative spacing means none was set; the parent widget's style then gives the horizontal
    // spacing, and with no parent widget the items touch.
    const int set = spacing();
    if (set >= 0)
        return set;
    const QWidget *widget = parentWidget();
    return widget ? widget->style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, widget) : 0;
}

int FlowLayout::widestMinimum() const
{
    int widest = 0;
    for (const QLayoutItem *item : m_items) {
        // Hidden items take no room, so they neither widen the minimum nor open a line or a gap in
        // sizeHint() and arrange().
        if (!item->isEmpty())
            widest = std::max(widest, item->minimumSize().width());
    }
    return widest;
}

QSize FlowLayout::minimumSize() const
{
    const QMargins margins = contentsMargins();
    const int width = widestMinimum() + margins.left() + margins.right();
    // Until it is laid out, as on one line: a window that opens wide is not
    // made taller first, and one that opens narrow grows once laid out.
    return {width, heightForWidth(m_width < 0 ? sizeHint().width() : std::max(width, m_width))};
}

QSize FlowLayout::sizeHint() const
{
    // The preferred size is the one-line layout: preferred widths and the gaps between them side
    // by side, as tall as the tallest item.
    const int spacing = itemSpacing();
    int width = 0;
    int height = 0;
    int shown = 0;
    for (const QLayoutItem *item : m_items) {
        if (item->isEmpty())
            continue;
        const QSize hint = item->sizeHint();
        width += hint.width() + (shown++ > 0 ? spacing : 0);
        height = std::max(height, hint.height());
    }
    const QMargins margins = contentsMargins();
    return QSize(width, height).grownBy(margins);
}

void FlowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    // The height at the last width is measured before m_width moves on; before the first layout it
    // is measured at width 0.
    const int before = heightForWidth(std::max(m_width, 0));
    // Only a new width that changes the line count changes the minimum height, so only that case
    // asks the parent to lay out again.
    const bool changed = m_width != rect.width() && heightForWidth(rect.width()) != before;
    m_width = rect.width();
    arrange(rect, true);
    // Its minimum height follows the lines it now takes.
    if (changed)
        update();
}

int FlowLayout::arrange(const QRect &rect, bool place) const
{
    const QRect inside = rect.marginsRemoved(contentsMargins());
    const int spacing = itemSpacing();
    std::vector<QLayoutItem *> shown;
    for (QLayoutItem *item : m_items) {
        if (!item->isEmpty())
            shown.push_back(item);
    }

    int top = inside.top();
    auto first = shown.begin();
    while (first != shown.end()) {
        // As many as fit at their preferred widths, and at least one.
        auto last = first;
        int hints = 0;
        // do/while puts the first item on the line even when it alone is wider than the line.
        do {
            hints += (*last)->sizeHint().width() + (last == first ? 0 : spacing);
            ++last;
        } while (last != shown.end() && hints + spacing + (*last)->sizeHint().width() <= inside.width());

        // spare is negative only for a line of one item wider than the line; that item gets the
        // line's width, but never less than its own minimum.
        const int spare = inside.width() - hints;
        const int gaps = spacing * int(last - first - 1);
        std::vector<int> widths;
        int given = 0;
        for (auto item = first; item != last; ++item) {
            const int hint = (*item)->sizeHint().width();
            // Spare width is shared by preferred width. Example: width 300, spacing 10, hints 100
            // and 80 give hints 190, spare 110, gaps 10; widths 161 and 128, and the leftover
            // pixel makes the second 129. The product goes through qint64 to avoid overflow, and
            // max(1, …) avoids dividing by zero when all hints are zero.
            int width = spare >= 0 ? hint + int(qint64(spare) * hint / std::max(1, hints - gaps))
                                   : std::max((*item)->minimumSize().width(), inside.width());
            widths.push_back(width);
            given += width;
        }
        // What rounding left over goes to the last of the line.
        if (spare >= 0)
            widths.back() += inside.width() - gaps - given;

        int height = 0;
        for (auto item = first; item != last; ++item) {
            const int width = widths[std::size_t(item - first)];
            height = std::max(height,
                              (*item)->hasHeightForWidth() ? (*item)->heightForWidth(width)
                                                           : (*item)->sizeHint().height());
        }
        if (place) {
            int x = inside.left();
            for (auto item = first; item != last; ++item) {
                const int width = widths[std::size_t(item - first)];
                (*item)->setGeometry(QRect(x, top, width, std::min(height, (*item)->maximumSize().height())));
                x += width + spacing;
            }
        }
        top += height + spacing;
        first = last;
    }
    const QMargins margins = contentsMargins();
    // The last line has no spacing below it, and no shown item leaves only the margins.
    const int used = shown.empty() ? 0 : top - spacing - inside.top();
    return used + margins.top() + margins.bottom();
}

} // namespace sorvex
