// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formline.h"

#include "twips.h"

#include <QPainter>

namespace sorvex {

// Parenting, naming and geometry are all settled here, so the line sits in place from construction
// with no further setup.
FormLine::FormLine(const QString &name, int x1, int y1, int x2, int y2, QPalette::ColorRole colour, QWidget *parent)
    : QWidget(parent)
    , m_colour(colour)
{
    setObjectName(name);
    // Each endpoint is converted on its own by truncating division, so 30 and 44 twips both land
    // on pixel 2.
    const QLine line = twipsLine(x1, y1, x2, y2);
    // A rectangle built from two corners includes both, so a horizontal line gets height 1;
    // normalized() accepts the endpoints in either order.
    setGeometry(QRect(line.p1(), line.p2()).normalized());
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void FormLine::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The whole widget is the line, so filling its rectangle draws it in the colour the palette
    // gives for the stored role.
    painter.fillRect(rect(), palette().color(m_colour));
}

} // namespace sorvex
