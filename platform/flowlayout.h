// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLayout>
#include <QList>

namespace sorvex {

// Its items side by side on one line while the width holds them at their
// preferred widths, else on as many lines as it takes, in order: a row of
// group boxes stands side by side in a wide window and one above the other
// in a narrow one. Each line's spare width is shared in proportion to its
// items' preferred widths, and each item takes its line's height as far as
// it may grow. Its minimum width is its widest item's, so that a window
// holding it can be as narrow as that.
class FlowLayout : public QLayout
{
public:
    explicit FlowLayout(QWidget *parent = nullptr);
    ~FlowLayout() override;

    void addItem(QLayoutItem *item) override;
    // Takes the layout as one item, and becomes its parent.
    void addLayout(QLayout *layout);
    int count() const override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;

    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect &rect) override;

private:
    // The height the items take in `rect`'s width; placed there when
    // `place`.
    int arrange(const QRect &rect, bool place) const;
    int itemSpacing() const;
    int widestMinimum() const;

    QList<QLayoutItem *> m_items;
    // The width it was last laid out at, -1 before: its minimum height is
    // the height it takes there, so that the window holding it grows when
    // it breaks into more lines.
    int m_width = -1;
};

} // namespace sorvex
