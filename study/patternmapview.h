// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "patternmapgeometry.h"

#include <QWidget>

#include <array>
#include <vector>

class QAction;

namespace sorvex {

class PatternMap;

// 出目マップ: all 9261 patterns at once, 21 grids of 21 x 21 cells coloured
// by family, with a legend. It paints what its PatternMap says and hands
// clicks and keys back to it: a click or a key that moves the cursor
// selects a pattern, Enter or a double-click asks to move the reels there.
class PatternMapView : public QWidget
{
    Q_OBJECT

public:
    // `map` must outlive the view.
    explicit PatternMapView(PatternMap &map, QWidget *parent = nullptr);
    ~PatternMapView() override;

    PatternMap &map() const { return m_map; }
    const PatternMapGeometry &mapGeometry() const { return m_geometry; }
    // Enter, and what a double-click triggers while it is enabled; the
    // window enables it and explains a refusal in its tool tip, as it does
    // for its other moves.
    QAction *moveAction() const { return m_moveAction; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // Where the legend's captions stand, in the view.
    QList<QRect> legendCaptionRects() const;

signals:
    // The player put the cursor on a pattern, by click or key.
    void patternSelected(int patternIndex);
    // The player asked to move the reels to a pattern.
    void moveRequested(int patternIndex);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    struct LegendEntry
    {
        enum class Sample { None, Family, Seen, Unseen, OftenWrong, OnReels, Cursor };
        Sample sample;
        char family;
        QString text;
        bool startsGroup;
    };
    // An entry, its sample's box and its caption's room, in the legend.
    struct LegendPlace
    {
        LegendEntry entry;
        QRect sample;
        QRect text;
    };

    void installKeys();
    void relayout();
    int titleHeight() const;
    // The legend's height in a view `viewWidth` wide with cells of `pitch`.
    int legendHeight(int viewWidth, int pitch) const;
    std::vector<LegendEntry> legendEntries() const;
    std::vector<LegendPlace> placeLegend(int width, int *height = nullptr) const;
    void select(int patternIndex);
    void updateCell(int patternIndex);
    void cursorMoved(int from, int to);
    void announceCursor();
    void paintGrid(QPainter &painter, int t1, const QRect &exposed) const;
    void paintCell(QPainter &painter, const QRect &cell, char family, bool seen, bool oftenWrong) const;
    void paintOutlines(QPainter &painter) const;
    void paintLegend(QPainter &painter) const;

    PatternMap &m_map;
    PatternMapGeometry m_geometry;
    QAction *m_moveAction;
    int m_leastHeight = 0;
    bool m_laidOut = false;
};

} // namespace sorvex
