// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/core/toolwindowplacement.h"

#include <QTest>

using namespace sorvex;

// Where a tool window goes beside the main window, and when a place it
// had may be kept.
class TestToolWindowPlacement : public QObject
{
    Q_OBJECT

private slots:
    void place_data();
    void place();
    void freePlace_data();
    void freePlace();
};

namespace {

// A main window's frame whose kept part ends 452 px right of its left edge
// (a 4 px border and the 448 px of its reels).
MainWindowArea mainAt(int left, int top, int width = 680, int height = 460)
{
    // The kept part's last pixel is inclusive: for left 400 it is x 851, 451 pixels on, covering
    // 452 pixels.
    return {QRect(left, top, width, height), left + 451};
}

} // namespace

// Expected frames traced: at 400 the main window ends at 1079, so 1080 + 500 = 1580 fits on the
// right; at 900 only 20 px are left on the right and it goes to 900 - 500 = 400; at 1000 wide
// neither side has 500 px and it goes below at 100 + 460 = 560.
void TestToolWindowPlacement::place_data()
{
    QTest::addColumn<MainWindowArea>("main");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QSize>("wanted");
    QTest::addColumn<QRect>("placed");
    const QRect wide(0, 0, 1600, 1000);
    const QSize window(500, 400);
    QTest::newRow("right where it fits") << mainAt(400, 300) << wide << window << QRect(1080, 300, 500, 400);
    QTest::newRow("left where the right is too narrow")
            << mainAt(900, 300) << wide << window << QRect(400, 300, 500, 400);
    QTest::newRow("below where neither side is wide enough")
            << mainAt(300, 100, 1000) << wide << window << QRect(300, 560, 500, 400);
    QTest::newRow("above where below is too low")
            << mainAt(300, 500, 1000) << wide << window << QRect(300, 100, 500, 400);
    // Level with a top of 800 would reach 1200, so it is moved up to 1000 - 400 = 600.
    QTest::newRow("level with the main window, kept on the screen")
            << mainAt(400, 800) << wide << window << QRect(1080, 600, 500, 400);
    QTest::newRow("panels leave less than the screen")
            << mainAt(400, 300) << QRect(60, 30, 1540, 940) << window << QRect(1080, 300, 500, 400);
    QTest::newRow("a second screen's coordinates")
            << mainAt(1700, 100) << QRect(1600, 0, 1280, 1024) << window << QRect(2380, 100, 500, 400);
    // On a 1280 px screen the right side leaves 1280 - 980 = 300 px, so the width shrinks to that.
    QTest::newRow("shrunk into the roomiest side")
            << mainAt(300, 200) << QRect(0, 0, 1280, 800) << window << QRect(980, 200, 300, 400);
    QTest::newRow("taller than the screen, shrunk to it")
            << mainAt(400, 300) << wide << QSize(500, 1500) << QRect(1080, 0, 500, 1000);
    // Neither side (168 and 176 px) has room for 300 px, nor above or below for 200 px, so it
    // covers the right-hand column from 176 + 451 + 1 = 628 to the screen's edge, 396 px wide.
    QTest::newRow("no side has room: over the right-hand column")
            << mainAt(176, 150) << QRect(0, 0, 1024, 768) << window << QRect(628, 150, 396, 400);
    // The main window's kept part ends at 436, leaving 203 px, under the minimum; the 300 x 200
    // minimum is set against the right edge at 640 - 300 = 340.
    QTest::newRow("too small even for that: its minimum, at the screen's far edge")
            << mainAt(-15, 40) << QRect(0, 0, 640, 512) << window << QRect(340, 40, 300, 200);
}

// Beyond the exact frame, each row must give a frame inside the available area and no smaller than
// the minimum.
void TestToolWindowPlacement::place()
{
    QFETCH(MainWindowArea, main);
    QFETCH(QRect, available);
    QFETCH(QSize, wanted);
    QFETCH(QRect, placed);
    const QSize minimum(300, 200);
    const QRect frame = placeToolWindow(main, available, wanted, minimum);
    QCOMPARE(frame, placed);
    QVERIFY(available.contains(frame));
    QVERIFY(frame.width() >= minimum.width() && frame.height() >= minimum.height());
}

// Each row gives a tool window's frame and whether it may keep that place beside the main window
// at (400, 300) on a 1600 x 1000 screen.
void TestToolWindowPlacement::freePlace_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<bool>("free");
    // The main window at (400, 300) 680 x 460; its kept part ends at x 851.
    QTest::newRow("beside it") << QRect(1080, 300, 500, 400) << true;
    QTest::newRow("over its right-hand column only") << QRect(852, 300, 500, 400) << true;
    // x 851 is the kept part's last pixel, so overlapping it by one pixel is already refused.
    QTest::newRow("one pixel over the reels") << QRect(851, 300, 500, 400) << false;
    QTest::newRow("over the whole window") << QRect(300, 200, 900, 700) << false;
    // 1101 + 500 reaches 1601, one pixel past the screen's 1600.
    QTest::newRow("one pixel off the screen") << QRect(1101, 300, 500, 400) << false;
    QTest::newRow("above the screen") << QRect(1080, -10, 500, 400) << false;
}

void TestToolWindowPlacement::freePlace()
{
    QFETCH(QRect, frame);
    QFETCH(bool, free);
    QCOMPARE(isFreePlace(frame, mainAt(400, 300), QRect(0, 0, 1600, 1000)), free);
}

QTEST_APPLESS_MAIN(TestToolWindowPlacement)
#include "tst_toolwindowplacement.moc"
