// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "machine/patternindex.h"
#include "study/familypalette.h"
#include "study/patternmap.h"
#include "study/patternmapgeometry.h"

#include "judge/subtables.h"

#include <QSignalSpy>
#include <QTest>

#include <cmath>

using namespace sorvex;

// Registered so that these types can be columns of the QTest data tables below.
Q_DECLARE_METATYPE(StopPattern)
Q_DECLARE_METATYPE(PatternMap::Move)

namespace {

// WCAG's relative luminance and contrast ratio.
double luminance(std::uint32_t rgb)
{
    // Turns an 8-bit sRGB channel into linear light: values at or under 0.03928 scale linearly and
    // the rest follow the 2.4 power curve.
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    // The colour is packed as 0xRRGGBB, so red is bits 16 to 23; the weights are the shares of
    // red, green and blue in luminance.
    return 0.2126 * channel(int(rgb >> 16 & 0xFF)) + 0.7152 * channel(int(rgb >> 8 & 0xFF))
            + 0.0722 * channel(int(rgb & 0xFF));
}

// CIE L*, 0 to 100.
double lightness(std::uint32_t rgb)
{
    const double y = luminance(rgb);
    // Below the threshold 216/24389, L* is linear in luminance and above it a cube root: Y = 1
    // gives 116 - 16 = 100, and Y = 0 gives 0.
    return y > 216.0 / 24389 ? 116 * std::cbrt(y) - 16 : y * 24389.0 / 27;
}

double contrast(std::uint32_t a, std::uint32_t b)
{
    const double first = luminance(a);
    const double second = luminance(b);
    // The lighter colour goes over the darker one, each plus 0.05, so the ratio runs from 1 for
    // equal colours to (1 + 0.05) / (0 + 0.05) = 21 for white on black.
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

QString text(const StopPattern &pattern)
{
    // For example, {4, 3, 6} gives "4-3-6", so a failed comparison names the pattern.
    return QStringLiteral("%1-%2-%3").arg(pattern.t1).arg(pattern.t2).arg(pattern.t3);
}

// The cell under a point as "t1-t2-t3", or empty.
QString cellAt(const PatternMapGeometry &geometry, QPoint point)
{
    // An empty optional from patternAt means the point lies in no cell.
    const auto pattern = geometry.patternAt(point);
    return pattern ? text(*pattern) : QString();
}

} // namespace

// What the pattern map shows and how its cursor moves, without a display.
class TestPatternMap : public QObject
{
    Q_OBJECT

private slots:
    void everyCellLiesWhereItsPatternSays_data();
    void everyCellLiesWhereItsPatternSays();
    void gridsFollowTheLeftStopInRowsOfSeven();
    void pointsBetweenGridsAreNoCell();
    void theMapFillsTheRoomItIsGiven();
    void eachFamilyHasItsOwnColourWithAReadableMark();
    void cellsTakeTheFamilyOfTheirCode();
    void theCursorMoves_data();
    void theCursorMoves();
    void cellsAreNamedByPatternCodeAndText_data();
    void cellsAreNamedByPatternCodeAndText();
    void marksChangeOnlyWhenTheyDiffer();
};

void TestPatternMap::everyCellLiesWhereItsPatternSays_data()
{
    QTest::addColumn<QSize>("area");
    QTest::addColumn<int>("pitch");
    // The smallest cells have no gaps between them.
    QTest::newRow("smallest") << QSize(200, 200) << 3;
    QTest::newRow("study window") << QSize(940, 560) << 6;
    QTest::newRow("large") << QSize(1800, 1100) << 11;
}

void TestPatternMap::everyCellLiesWhereItsPatternSays()
{
    QFETCH(QSize, area);
    QFETCH(int, pitch);
    const PatternMapGeometry geometry(area, 18, 40);
    QCOMPARE(geometry.pitch(), pitch);
    QRegion covered;
    // Visits every pattern index once, through patternAt, which maps an index to its three stops.
    for (int index = 0; index < patternCount; ++index) {
        const StopPattern pattern = patternAt(index);
        const QRect cell = geometry.cellRect(pattern);
        QCOMPARE(cell.width(), geometry.cellSide());
        QCOMPARE(cell.height(), geometry.cellSide());
        // Every pixel of the cell, and the gap to its lower right, is it.
        for (QPoint corner : {cell.topLeft(), cell.bottomRight(), cell.topLeft() + QPoint(pitch - 1, pitch - 1)})
            QCOMPARE(cellAt(geometry, corner), text(pattern));
        // Each cell is checked against the union of all earlier cells before being added to it, so
        // no two cells overlap.
        QVERIFY2(!covered.intersects(cell), qPrintable(text(pattern)));
        covered += cell;
    }
    // The last cell stays clear of the legend, and the title of grid 8, the first grid of the
    // second row, stays clear of grid 1 above it.
    QVERIFY(!geometry.cellRect({21, 21, 21}).intersects(geometry.legendRect()));
    QVERIFY(!geometry.titleRect(8).intersects(geometry.gridRect(1)));
}

void TestPatternMap::gridsFollowTheLeftStopInRowsOfSeven()
{
    const PatternMapGeometry geometry(QSize(940, 560), 18, 40);
    // Rows are the middle stop, columns the right stop.
    QVERIFY(geometry.cellRect({1, 1, 2}).left() > geometry.cellRect({1, 1, 1}).left());
    QCOMPARE(geometry.cellRect({1, 2, 1}).left(), geometry.cellRect({1, 1, 1}).left());
    QVERIFY(geometry.cellRect({1, 2, 1}).top() > geometry.cellRect({1, 1, 1}).top());
    // The left stops 1, 8 and 15 start rows of grids; for example, grid 9 shares its top with grid
    // 8 and lies to its right, and it has the same left edge as grid 2 above it.
    for (int t1 = 1; t1 <= 21; ++t1) {
        const QRect grid = geometry.gridRect(t1);
        if (t1 % 7 != 1)
            QCOMPARE(grid.top(), geometry.gridRect(t1 - 1).top());
        if (t1 % 7 != 1)
            QVERIFY(grid.left() > geometry.gridRect(t1 - 1).right());
        if (t1 > 7) {
            QCOMPARE(grid.left(), geometry.gridRect(t1 - 7).left());
            // The title of a grid in a later row starts below the bottom of the grid above it.
            QVERIFY(geometry.titleRect(t1).top() > geometry.gridRect(t1 - 7).bottom());
        }
    }
}

void TestPatternMap::pointsBetweenGridsAreNoCell()
{
    const PatternMapGeometry geometry(QSize(940, 560), 18, 40);
    const QRect first = geometry.gridRect(1);
    // A point in the gap beside the first grid, on a title, before the first grid, on the legend
    // or past the last grid names no cell.
    QCOMPARE(cellAt(geometry, first.topRight() + QPoint(2, 0)), QString());
    QCOMPARE(cellAt(geometry, geometry.titleRect(2).center()), QString());
    QCOMPARE(cellAt(geometry, first.topLeft() - QPoint(1, 1)), QString());
    QCOMPARE(cellAt(geometry, geometry.legendRect().center()), QString());
    QCOMPARE(cellAt(geometry, geometry.gridRect(21).bottomRight() + QPoint(1, 1)), QString());
}

void TestPatternMap::theMapFillsTheRoomItIsGiven()
{
    for (int pitch : {3, 4, 6, 9}) {
        // sizeFor gives the least size with that pitch: one pixel narrower drops the pitch by one
        // but never below 3, so pitch 4 becomes 3 and pitch 3 stays 3.
        const QSize size = PatternMapGeometry::sizeFor(pitch, 18, 40);
        QCOMPARE(PatternMapGeometry(size, 18, 40).pitch(), pitch);
        QCOMPARE(PatternMapGeometry(size - QSize(1, 0), 18, 40).pitch(), std::max(3, pitch - 1));
        const PatternMapGeometry geometry(size, 18, 40);
        // At that least size, the legend still fits inside.
        QVERIFY(QRect(QPoint(), size).contains(geometry.legendRect()));
    }
}

void TestPatternMap::eachFamilyHasItsOwnColourWithAReadableMark()
{
    const char families[] = {'W', 'P', 'U', 'N'};
    for (char a : families) {
        const QByteArray family(1, a);
        // Each family's colour must differ from the colours of the other three families.
        const std::uint32_t colour = familyColour(a);
        for (char b : families) {
            if (a != b)
                QVERIFY(colour != familyColour(b));
        }
        // A hollow cell is told from a seen one by more than a just
        // noticeable step of lightness, and the often-wrong mark stands out
        // on both (3:1, as for any part of a picture one must see).
        QVERIFY2(lightness(hollowColour) - lightness(colour) >= 10, family);
        // The mark must stand out 3:1 on both a family colour and a hollow cell.
        QVERIFY2(contrast(colour, markColour) >= 3.0, family);
        QVERIFY2(contrast(hollowColour, markColour) >= 3.0, family);
    }
}

void TestPatternMap::cellsTakeTheFamilyOfTheirCode()
{
    PatternMap map;
    // Spot checks against the codes noted beside them; the loop then requires each index's code to
    // equal cellCode of its stops.
    QCOMPARE(map.family(patternIndex({1, 1, 1})), 'W');  // W9
    QCOMPARE(map.family(patternIndex({2, 13, 1})), 'P'); // P3
    QCOMPARE(map.family(patternIndex({1, 2, 12})), 'U'); // U2
    QCOMPARE(map.family(patternIndex({2, 2, 8})), 'N');  // N1
    for (int index = 0; index < patternCount; ++index) {
        const StopPattern pattern = patternAt(index);
        QCOMPARE(map.code(index), cellCode(pattern.t1, pattern.t2, pattern.t3));
    }
}

void TestPatternMap::theCursorMoves_data()
{
    using Move = PatternMap::Move;
    QTest::addColumn<StopPattern>("from");
    QTest::addColumn<Move>("move");
    QTest::addColumn<StopPattern>("to");
    // From the middle of grid 4, each arrow moves one stop within the grid.
    QTest::newRow("left") << StopPattern {4, 3, 6} << Move::Left << StopPattern {4, 3, 5};
    QTest::newRow("right") << StopPattern {4, 3, 6} << Move::Right << StopPattern {4, 3, 7};
    QTest::newRow("up") << StopPattern {4, 3, 6} << Move::Up << StopPattern {4, 2, 6};
    QTest::newRow("down") << StopPattern {4, 3, 6} << Move::Down << StopPattern {4, 4, 6};
    // Across the edge of a grid into the next left stop's, on the same row.
    QTest::newRow("right into the next grid") << StopPattern {4, 3, 21} << Move::Right << StopPattern {5, 3, 1};
    // Left from the first column goes to the last column of the previous grid, keeping the middle
    // stop.
    QTest::newRow("left into the previous grid") << StopPattern {5, 3, 1} << Move::Left << StopPattern {4, 3, 21};
    // Rows of grids end at left stops 7 and 14, so Right from 7 wraps to 8 and Left from 15 wraps
    // back to 14.
    QTest::newRow("right from the end of a row of grids")
            << StopPattern {7, 9, 21} << Move::Right << StopPattern {8, 9, 1};
    QTest::newRow("left from the start of a row of grids")
            << StopPattern {15, 9, 1} << Move::Left << StopPattern {14, 9, 21};
    // Up and down into the grid above or below, in the same column.
    QTest::newRow("down into the grid below") << StopPattern {3, 21, 4} << Move::Down << StopPattern {10, 1, 4};
    // Up and Down jump seven grids: from the bottom row of grid 3 to the top row of grid 10, and
    // from the top row of 17 to the bottom row of 10.
    QTest::newRow("up into the grid above") << StopPattern {17, 1, 8} << Move::Up << StopPattern {10, 21, 8};
    // The edges of the whole map hold.
    QTest::newRow("left at the first cell") << StopPattern {1, 1, 1} << Move::Left << StopPattern {1, 1, 1};
    // The first and last cells hold against Left and Right.
    QTest::newRow("right at the last cell") << StopPattern {21, 21, 21} << Move::Right << StopPattern {21, 21, 21};
    // Grids 1 to 7 have none above them and grids 15 to 21 none below, so Up and Down there stay
    // put.
    QTest::newRow("up from the top grids") << StopPattern {6, 1, 5} << Move::Up << StopPattern {6, 1, 5};
    QTest::newRow("down from the bottom grids") << StopPattern {16, 21, 5} << Move::Down << StopPattern {16, 21, 5};
    // RowStart and RowEnd keep the left and middle stops; PreviousGrid and NextGrid keep the
    // middle and right stops and stop at grids 1 and 21.
    QTest::newRow("row start") << StopPattern {9, 10, 11} << Move::RowStart << StopPattern {9, 10, 1};
    QTest::newRow("row end") << StopPattern {9, 10, 11} << Move::RowEnd << StopPattern {9, 10, 21};
    QTest::newRow("previous grid") << StopPattern {9, 10, 11} << Move::PreviousGrid << StopPattern {8, 10, 11};
    QTest::newRow("next grid") << StopPattern {9, 10, 11} << Move::NextGrid << StopPattern {10, 10, 11};
    QTest::newRow("no grid before the first")
            << StopPattern {1, 10, 11} << Move::PreviousGrid << StopPattern {1, 10, 11};
    QTest::newRow("no grid after the last") << StopPattern {21, 10, 11} << Move::NextGrid << StopPattern {21, 10, 11};
    QTest::newRow("first") << StopPattern {9, 10, 11} << Move::First << StopPattern {1, 1, 1};
    QTest::newRow("last") << StopPattern {9, 10, 11} << Move::Last << StopPattern {21, 21, 21};
}

void TestPatternMap::theCursorMoves()
{
    QFETCH(StopPattern, from);
    QFETCH(PatternMap::Move, move);
    QFETCH(StopPattern, to);
    // moved is checked as a pure function of pattern and move first, then the map's own cursor is
    // driven the same way.
    QCOMPARE(text(PatternMap::moved(from, move)), text(to));

    PatternMap map;
    map.setCursor(patternIndex(from));
    QSignalSpy moves(&map, &PatternMap::cursorMoved);
    // move returns true only when the cursor changes, and cursorMoved fires exactly once then and
    // never otherwise.
    QCOMPARE(map.move(move), patternIndex(from) != patternIndex(to));
    QCOMPARE(map.cursor(), patternIndex(to));
    QCOMPARE(moves.size(), patternIndex(from) != patternIndex(to) ? 1 : 0);
}

void TestPatternMap::cellsAreNamedByPatternCodeAndText_data()
{
    QTest::addColumn<StopPattern>("pattern");
    QTest::addColumn<QString>("name");
    QTest::newRow("W9, two lines") << StopPattern {1, 1, 1}
                                   << QStringLiteral("左 1 中 1 右 1: W9 ＢＩＧです。　適戦艦撃沈！");
    QTest::newRow("U2, three lines") << StopPattern {
            1, 2, 12} << QStringLiteral("左 1 中 2 右 12: U2 リーチ目だけど，　止まらない？？　右リールの１確目。");
    QTest::newRow("P3, one line") << StopPattern {2, 13, 1} << QStringLiteral("左 2 中 13 右 1: P3 チェリー ４枚");
    // The text of the last pattern is not fixed here, so only the prefix with its stops is
    // checked.
    QTest::newRow("last") << StopPattern {21, 21, 21} << QString();
}

void TestPatternMap::cellsAreNamedByPatternCodeAndText()
{
    QFETCH(StopPattern, pattern);
    QFETCH(QString, name);
    PatternMap map;
    const int index = patternIndex(pattern);
    if (name.isEmpty())
        QVERIFY(map.cellName(index).startsWith(QStringLiteral("左 21 中 21 右 21: ")));
    else
        QCOMPARE(map.cellName(index), name);
    // A name is one line however many lines the cell's text has, while the states below are joined
    // by newlines.
    QVERIFY(!map.cellName(index).contains(u'\n'));

    // A fresh cell is only unseen; after the three marks, the states are listed in the order seen,
    // often wrong, reel pattern.
    QCOMPARE(map.cellStates(index), QStringLiteral("未確認"));
    map.setPatternSeen(index);
    map.setOftenWrong({index});
    map.setReelPattern(pattern);
    QCOMPARE(map.cellStates(index), QStringLiteral("確認済み\nよく間違える出目\nいまのリールの出目"));
}

void TestPatternMap::marksChangeOnlyWhenTheyDiffer()
{
    PatternMap map;
    QSignalSpy changes(&map, &PatternMap::cellChanged);
    map.setPatternSeen(40);
    map.setPatternSeen(40);
    // Marking the same cell seen twice emits cellChanged only once, carrying the index.
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes.takeFirst().at(0).toInt(), 40);
    QVERIFY(map.isSeen(40));

    // The reel pattern moves: the cell it leaves and the one it comes to.
    map.setReelPattern(StopPattern {1, 1, 2});
    // From {1, 1, 2} to {1, 1, 3}, the cell left (index 1) and then the cell reached (index 2)
    // each emit; with the first set, that makes 3, and setting the same pattern again adds none.
    map.setReelPattern(StopPattern {1, 1, 3});
    map.setReelPattern(StopPattern {1, 1, 3});
    QCOMPARE(changes.size(), 3);
    QCOMPARE(changes.at(1).at(0).toInt(), 1);
    QCOMPARE(changes.at(2).at(0).toInt(), 2);
    changes.clear();
    // Clearing the reel pattern emits once, for the cell it leaves.
    map.setReelPattern(std::nullopt);
    QCOMPARE(map.reelPattern(), std::nullopt);
    QCOMPARE(changes.size(), 1);

    changes.clear();
    std::vector<bool> seen(patternCount, false);
    seen[7] = true;
    map.setSeen(seen);
    QVERIFY(map.isSeen(7) && !map.isSeen(40));
    // Giving the same seen vector or often-wrong set again adds no changes, so only the first
    // calls count toward the 2.
    map.setSeen(seen);
    map.setOftenWrong({7, 9});
    map.setOftenWrong({7, 9});
    QCOMPARE(changes.size(), 2);
    QVERIFY(map.isOftenWrong(9) && !map.isOftenWrong(8));

    // A cursor that goes nowhere, or off the map, says nothing.
    QSignalSpy moves(&map, &PatternMap::cursorMoved);
    // setCursor returns false and emits nothing for the current cell or for any index outside 0 to
    // patternCount - 1.
    QVERIFY(!map.setCursor(map.cursor()));
    QVERIFY(!map.setCursor(patternCount));
    QVERIFY(!map.setCursor(-1));
    QCOMPARE(moves.size(), 0);
}

QTEST_MAIN(TestPatternMap)
#include "tst_patternmap.moc"
