// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "machine/patternindex.h"
#include "record/studyprogress.h"
#include "record/studyrecord.h"
#include "study/familypalette.h"
#include "study/patternbrowser.h"
#include "study/patternfilter.h"
#include "study/patternmap.h"
#include "study/patternmapview.h"
#include "study/patterntablemodel.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHelpEvent>
#include <QImage>
#include <QSet>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QToolTip>

#include <memory>

using namespace sorvex;

// Registered so that patterns can be a column of the QTest data tables.
Q_DECLARE_METATYPE(StopPattern)

namespace {

QColor rgb(std::uint32_t value)
{
    // QColor::fromRgb ignores the alpha byte, so a 0xRRGGBB palette value becomes an opaque colour
    // that compares equal to pixels of an RGB32 image.
    return QColor::fromRgb(QRgb(value));
}

} // namespace

// The map as a player sees and works it: colours and marks where the
// patterns lie, the keys, the mouse, the tool tip and the cells a screen
// reader is given.
class TestPatternMapView : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void cellsShowTheirFamilyAndMarks_data();
    void cellsShowTheirFamilyAndMarks();
    void keysMoveTheCursorAndSelect_data();
    void keysMoveTheCursorAndSelect();
    void aClickSelectsAndADoubleClickAsksToMove();
    void enterAsksToMoveOnlyWhileAllowed();
    void hoverShowsCodeAndText();
    void theLegendFlowsToFitTheWidth_data();
    void theLegendFlowsToFitTheWidth();
    void everyCellIsAnAccessibleChild();
    void theListShowsThePatternTheMapSelects();

private:
    QImage render(qreal ratio) const;
    QPoint centre(const StopPattern &pattern) const;

    std::unique_ptr<PatternMap> m_map;
    std::unique_ptr<PatternMapView> m_view;
};

void TestPatternMapView::init()
{
    // A fresh map and a view bound to it; the view is shown, made active and focused so that key
    // events reach it.
    m_map = std::make_unique<PatternMap>();
    m_view = std::make_unique<PatternMapView>(*m_map);
    m_view->resize(940, 560);
    m_view->show();
    m_view->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_view.get()));
    m_view->setFocus();
}

void TestPatternMapView::cleanup()
{
    // The view goes first, because it refers to the map.
    m_view.reset();
    m_map.reset();
}

QImage TestPatternMapView::render(qreal ratio) const
{
    // Sized in device pixels; with the ratio set, render paints at that scale, so at 200% each
    // logical pixel covers two by two image pixels.
    QImage image(m_view->size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    m_view->render(&image);
    return image;
}

QPoint TestPatternMapView::centre(const StopPattern &pattern) const
{
    // The centre of a cell in view coordinates, where the mouse and help events are aimed.
    return m_view->mapGeometry().cellRect(pattern).center();
}

void TestPatternMapView::cellsShowTheirFamilyAndMarks_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("100%") << 1.0;
    QTest::newRow("200%") << 2.0;
}

void TestPatternMapView::cellsShowTheirFamilyAndMarks()
{
    QFETCH(qreal, ratio);
    const StopPattern seen {1, 1, 1};   // W9
    const StopPattern wrong {2, 2, 8};  // N1
    const StopPattern reels {1, 2, 12}; // U2
    m_map->setPatternSeen(patternIndex(seen));
    m_map->setOftenWrong({patternIndex(wrong)});
    m_map->setReelPattern(reels);
    // The cursor goes on the last cell, away from the other marked cells.
    m_map->setCursor(patternIndex({21, 21, 21}));
    const QImage image = render(ratio);
    // Kept beside the test, to be looked at.
    image.save(QStringLiteral("patternmap-%1.png").arg(int(ratio * 100)));

    const PatternMapGeometry &geometry = m_view->mapGeometry();
    // Logical points are scaled to image pixels: at 200%, the point (10, 5) reads the pixel (20,
    // 10).
    const auto pixel = [&](QPointF point) { return image.pixelColor((point * ratio).toPoint()); };
    // True when a lies in the same grid within one row and one column of b, the block around b
    // where a ring may paint.
    const auto besideRing = [](const StopPattern &a, const StopPattern &b) {
        return a.t1 == b.t1 && std::abs(a.t2 - b.t2) <= 1 && std::abs(a.t3 - b.t3) <= 1;
    };
    for (int index = 0; index < patternCount; ++index) {
        const StopPattern pattern = patternAt(index);
        const QRect cell = geometry.cellRect(pattern);
        const std::uint32_t colour = familyColour(m_map->family(index));
        // A ring around a neighbour may reach over a cell.
        if (besideRing(pattern, reels) || besideRing(pattern, {21, 21, 21}))
            continue;
        // The frame's lower right corner carries no mark, whatever the cell's.
        QCOMPARE(pixel(cell.bottomRight()), rgb(colour));
        // A cell not yet seen is hollow.
        if (index != patternIndex(wrong))
            QCOMPARE(pixel(QRectF(cell).center()), rgb(index == patternIndex(seen) ? colour : hollowColour));
    }
    // The often-wrong cell's upper left half is dog-eared.
    const QRect dogEared = geometry.cellRect(wrong);
    // The dog-ear fills the upper left triangle: both left corners show the mark, and the lower
    // right shows the family colour.
    QCOMPARE(pixel(dogEared.topLeft()), rgb(markColour));
    QCOMPARE(pixel(dogEared.bottomLeft()), rgb(markColour));
    QCOMPARE(pixel(dogEared.bottomRight()), rgb(familyColour('N')));
    // The ringed cell's own corner keeps its family colour, because the ring lies outside the
    // cell.
    QCOMPARE(pixel(geometry.cellRect(reels).topLeft()), rgb(familyColour('U')));
    // The reels' pattern is ringed white inside black.
    const QRect ringed = geometry.cellRect(reels);
    // One pixel outside is white, and two pixels outside and three past the lower right are black.
    QCOMPARE(pixel(ringed.topLeft() - QPointF(1, 1)), QColor(Qt::white));
    QCOMPARE(pixel(ringed.topLeft() - QPointF(2, 2)), QColor(Qt::black));
    QCOMPARE(pixel(ringed.bottomRight() + QPointF(3, 3)), QColor(Qt::black));
    // The cursor's ring is dashed black on white.
    const QRect cursor = geometry.cellRect({21, 21, 21});
    QSet<QRgb> ring;
    // Along the row just above the cursor's cell, from one pixel left to one pixel right of it,
    // the ring must show exactly black and white and no other colour.
    for (int x = cursor.left() - 1; x <= cursor.right() + 1; ++x)
        ring.insert(pixel(QPointF(x, cursor.top() - 1)).rgb());
    QCOMPARE(ring, QSet<QRgb>({qRgb(0, 0, 0), qRgb(255, 255, 255)}));
}

void TestPatternMapView::keysMoveTheCursorAndSelect_data()
{
    QTest::addColumn<StopPattern>("from");
    QTest::addColumn<QKeyCombination>("key");
    QTest::addColumn<StopPattern>("to");
    QTest::newRow("right") << StopPattern {4, 3, 6} << QKeyCombination(Qt::Key_Right) << StopPattern {4, 3, 7};
    QTest::newRow("left over the edge") << StopPattern {5, 3, 1} << QKeyCombination(Qt::Key_Left)
                                        << StopPattern {4, 3, 21};
    QTest::newRow("down over the edge") << StopPattern {3, 21, 4} << QKeyCombination(Qt::Key_Down)
                                        << StopPattern {10, 1, 4};
    QTest::newRow("up") << StopPattern {4, 3, 6} << QKeyCombination(Qt::Key_Up) << StopPattern {4, 2, 6};
    QTest::newRow("home") << StopPattern {4, 3, 6} << QKeyCombination(Qt::Key_Home) << StopPattern {4, 3, 1};
    QTest::newRow("end") << StopPattern {4, 3, 6} << QKeyCombination(Qt::Key_End) << StopPattern {4, 3, 21};
    // Page Up and Page Down change the grid and keep the row and column; Ctrl with Home or End
    // goes to the first or last cell.
    QTest::newRow("page up") << StopPattern {4, 3, 6} << QKeyCombination(Qt::Key_PageUp) << StopPattern {3, 3, 6};
    QTest::newRow("page down") << StopPattern {4, 3, 6} << QKeyCombination(Qt::Key_PageDown) << StopPattern {5, 3, 6};
    QTest::newRow("ctrl+home") << StopPattern {4, 3, 6} << (Qt::ControlModifier | Qt::Key_Home)
                               << StopPattern {1, 1, 1};
    QTest::newRow("ctrl+end") << StopPattern {4, 3, 6} << (Qt::ControlModifier | Qt::Key_End)
                              << StopPattern {21, 21, 21};
    QTest::newRow("left at the first cell")
            << StopPattern {1, 1, 1} << QKeyCombination(Qt::Key_Left) << StopPattern {1, 1, 1};
}

void TestPatternMapView::keysMoveTheCursorAndSelect()
{
    QFETCH(StopPattern, from);
    QFETCH(QKeyCombination, key);
    QFETCH(StopPattern, to);
    m_map->setCursor(patternIndex(from));
    QSignalSpy selected(m_view.get(), &PatternMapView::patternSelected);
    // The combination is split back into key and modifiers for keyClick.
    QTest::keyClick(m_view.get(), key.key(), key.keyboardModifiers());
    QCOMPARE(m_map->cursor(), patternIndex(to));
    // A key that leaves the cursor where it is selects nothing new.
    if (patternIndex(from) == patternIndex(to)) {
        QCOMPARE(selected.size(), 0);
    } else {
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected[0][0].toInt(), patternIndex(to));
    }
}

void TestPatternMapView::aClickSelectsAndADoubleClickAsksToMove()
{
    QSignalSpy selected(m_view.get(), &PatternMapView::patternSelected);
    QSignalSpy moves(m_view.get(), &PatternMapView::moveRequested);
    const StopPattern pattern {9, 10, 11};
    // A single click moves the cursor and selects the pattern once, but never asks to move.
    QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, centre(pattern));
    QCOMPARE(m_map->cursor(), patternIndex(pattern));
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected[0][0].toInt(), patternIndex(pattern));
    QCOMPARE(moves.size(), 0);

    // Between two grids there is nothing to select.
    QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, m_view->mapGeometry().titleRect(2).center());
    // A click on a title between grids selects nothing more.
    QCOMPARE(selected.size(), 1);

    // A double click asks to move to the pattern under it.
    QTest::mouseDClick(m_view.get(), Qt::LeftButton, {}, centre({2, 3, 4}));
    QCOMPARE(moves.size(), 1);
    QCOMPARE(moves[0][0].toInt(), patternIndex({2, 3, 4}));

    // With the move action disabled, a double click still moves the cursor but requests no move.
    m_view->moveAction()->setEnabled(false);
    QTest::mouseDClick(m_view.get(), Qt::LeftButton, {}, centre({2, 3, 5}));
    QCOMPARE(moves.size(), 1);
    QCOMPARE(m_map->cursor(), patternIndex({2, 3, 5}));
}

void TestPatternMapView::enterAsksToMoveOnlyWhileAllowed()
{
    QSignalSpy moves(m_view.get(), &PatternMapView::moveRequested);
    m_map->setCursor(patternIndex({13, 16, 16}));
    // Return and keypad Enter each request a move, for the pattern under the cursor.
    QTest::keyClick(m_view.get(), Qt::Key_Return);
    QTest::keyClick(m_view.get(), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(moves.size(), 2);
    QCOMPARE(moves[1][0].toInt(), patternIndex({13, 16, 16}));

    m_view->moveAction()->setEnabled(false);
    QTest::keyClick(m_view.get(), Qt::Key_Return);
    QCOMPARE(moves.size(), 2);
}

void TestPatternMapView::hoverShowsCodeAndText()
{
    const StopPattern pattern {4, 3, 6};
    const int index = patternIndex(pattern);
    // A tool-tip help event at a cell's centre, carrying its global position, such as the platform
    // sends on hover.
    QHelpEvent help(QEvent::ToolTip, centre(pattern), m_view->mapToGlobal(centre(pattern)));
    QApplication::sendEvent(m_view.get(), &help);
    // The tip is the cell's name, a newline, and its states.
    QCOMPARE(QToolTip::text(), m_map->cellName(index) + u'\n' + m_map->cellStates(index));
    QVERIFY(QToolTip::text().startsWith(QStringLiteral("左 4 中 3 右 6: ")));

    // Elsewhere the tip tells the keys.
    QToolTip::hideText();
    const QPoint legend = m_view->mapGeometry().legendRect().center();
    QHelpEvent elsewhere(QEvent::ToolTip, legend, m_view->mapToGlobal(legend));
    QApplication::sendEvent(m_view.get(), &elsewhere);
    // On the legend there is no cell, so the tip lists the keys instead.
    QVERIFY(QToolTip::text().contains(QStringLiteral("PgUp")));
}

void TestPatternMapView::theLegendFlowsToFitTheWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("flows");
    // Wide, each of its three groups on one line; at the least width on
    // more.
    QTest::newRow("wide") << 940 << false;
    // A width of 0 is raised to the width of the minimum size hint.
    QTest::newRow("least") << 0 << true;
}

void TestPatternMapView::theLegendFlowsToFitTheWidth()
{
    QFETCH(int, width);
    QFETCH(bool, flows);
    const int least = m_view->minimumSizeHint().width();
    m_view->resize(std::max(width, least), 560);
    // Retried while events are processed, because the resize may only take effect later.
    QTRY_COMPARE(m_view->width(), std::max(width, least));
    // Laid out at that width, it asks for the height its legend now takes.
    QVERIFY(m_view->minimumSizeHint().height() <= m_view->height());

    const QRect legend = m_view->mapGeometry().legendRect();
    QVERIFY(m_view->rect().contains(legend));
    const QList<QRect> captions = m_view->legendCaptionRects();
    QSet<int> tops;
    // Each caption must lie inside the legend and overlap no earlier caption; their distinct tops
    // are collected to count lines.
    for (qsizetype i = 0; i < captions.size(); ++i) {
        QVERIFY2(legend.contains(captions[i]), qPrintable(QStringLiteral("caption %1").arg(i)));
        for (qsizetype j = 0; j < i; ++j)
            QVERIFY(!captions[i].intersects(captions[j]));
        tops.insert(captions[i].top());
    }
    // The note wraps within its one caption.
    const int lines = int(tops.size()) + (captions.last().height() > captions.first().height() ? 1 : 0);
    QCOMPARE(lines > 3, flows);
}

void TestPatternMapView::everyCellIsAnAccessibleChild()
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(m_view.get());
    QVERIFY(face);
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("出目マップ"));
    // One accessible child per pattern, with the child's index equal to the pattern index.
    QCOMPARE(face->childCount(), patternCount);
    for (int index : {0, 1, 441, patternIndex({4, 3, 6}), patternCount - 1}) {
        QAccessibleInterface *cell = face->child(index);
        QVERIFY(cell);
        QCOMPARE(cell->text(QAccessible::Name), m_map->cellName(index));
        QCOMPARE(cell->parent(), face);
        QCOMPARE(face->indexOfChild(cell), index);
        // Asked again, the same cell.
        QCOMPARE(face->child(index), cell);
        // The cell's rect and childAt both use screen coordinates, so the centre of the cell is
        // mapped to global first.
        const QPoint onScreen = m_view->mapToGlobal(centre(patternAt(index)));
        QCOMPARE(face->childAt(onScreen.x(), onScreen.y()), cell);
        QCOMPARE(cell->rect().center(), onScreen);
    }
    // There is no child past the last index.
    QCOMPARE(face->child(patternCount), nullptr);

    // The focus child follows the map's cursor: it is focused and selected, and other cells are
    // not selected.
    m_map->setCursor(patternIndex({4, 3, 6}));
    QAccessibleInterface *focused = face->focusChild();
    QVERIFY(focused);
    QCOMPARE(focused->text(QAccessible::Name), QStringLiteral("左 4 中 3 右 6: W12 ＢＩＧです。　反撃だ！"));
    QVERIFY(focused->state().focused);
    QVERIFY(focused->state().selected);
    QVERIFY(!face->child(0)->state().selected);
    // The description carries the cell's states.
    QCOMPARE(focused->text(QAccessible::Description), QStringLiteral("未確認"));
}

void TestPatternMapView::theListShowsThePatternTheMapSelects()
{
    // A browser on its own empty record, apart from the fixture's map and view.
    StudyRecord record {QString()};
    StudyProgress progress(record);
    PatternBrowser browser(progress, nullptr);
    PatternFilter *filter = browser.filter();
    const auto currentPattern
            = [&] { return browser.view()->currentIndex().data(PatternTableModel::PatternIndexRole).toInt(); };
    // Index 5 of the left-stop box sets the filter's left index to 5.
    browser.findChild<QComboBox *>(QStringLiteral("leftIndexFilter"))->setCurrentIndex(5);
    QCOMPARE(filter->leftIndex(), 5);

    // A pattern the filters show: they stay.
    browser.showPattern(patternIndex({5, 2, 3}));
    // The pattern passes the filter, so it becomes the current row and the filter is kept.
    QCOMPARE(currentPattern(), patternIndex({5, 2, 3}));
    QCOMPARE(filter->leftIndex(), 5);

    // One they hide: they are cleared, the boxes with them.
    browser.findChild<QCheckBox *>(QStringLiteral("lampOnlyFilter"))->setChecked(true);
    // Under the left-stop filter 5, the pattern {9, 10, 11} is hidden, so showPattern clears every
    // filter and box, and every pattern is a row again.
    browser.showPattern(patternIndex({9, 10, 11}));
    QCOMPARE(currentPattern(), patternIndex({9, 10, 11}));
    QCOMPARE(filter->rowCount(), patternCount);
    QCOMPARE(browser.findChild<QComboBox *>(QStringLiteral("leftIndexFilter"))->currentIndex(), 0);
    QVERIFY(!browser.findChild<QCheckBox *>(QStringLiteral("lampOnlyFilter"))->isChecked());
}

QTEST_MAIN(TestPatternMapView)
#include "tst_patternmapview.moc"
