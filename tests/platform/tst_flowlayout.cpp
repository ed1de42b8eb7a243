// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/flowlayout.h"

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <array>
#include <memory>

using namespace sorvex;

namespace {

// A box that asks for a set width and may shrink to a set least width.
class Box : public QWidget
{
public:
    Box(int preferred, int least, int height)
        : m_hint(preferred, height)
        , m_least(least, height)
    {}

    QSize sizeHint() const override { return m_hint; }
    QSize minimumSizeHint() const override { return m_least; }

private:
    QSize m_hint;
    QSize m_least;
};

constexpr int spacing = 10;

// Three boxes of 200, 100 and 150 px (at least 120, 80 and 100), 30, 40
// and 20 px high, 10 px apart, no margins.
struct Row
{
    QWidget holder;
    FlowLayout *layout = new FlowLayout(&holder);
    std::array<Box *, 3> boxes {new Box(200, 120, 30), new Box(100, 80, 40), new Box(150, 100, 20)};

    Row()
    {
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(spacing);
        for (Box *box : boxes)
            layout->addWidget(box);
    }

    QList<QRect> placedIn(int width)
    {
        layout->setGeometry(QRect(0, 0, width, layout->heightForWidth(width)));
        QList<QRect> places;
        for (const Box *box : boxes)
            places.append(box->isVisibleTo(&holder) ? box->geometry() : QRect());
        return places;
    }
};

} // namespace

class TestFlowLayout : public QObject
{
    Q_OBJECT

private slots:
    void placesItemsInLines_data();
    void placesItemsInLines();
    void skipsHiddenItems();
    void reportsItsSizes();
    void aWindowGrowsWhenItBreaksIntoMoreLines();
};

void TestFlowLayout::placesItemsInLines_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QList<QRect>>("places");
    QTest::addColumn<int>("height");
    // 470 px hold all three at their preferred widths: one line, exactly.
    QTest::newRow("exactly one line") << 470 << QList<QRect> {{0, 0, 200, 40}, {210, 0, 100, 40}, {320, 0, 150, 40}}
                                      << 40;
    // 94 px to spare, shared as 200 : 100 : 150.
    QTest::newRow("one line, spare width shared")
            << 564 << QList<QRect> {{0, 0, 241, 40}, {251, 0, 120, 40}, {381, 0, 183, 40}} << 40;
    QTest::newRow("two lines") << 400 << QList<QRect> {{0, 0, 260, 40}, {270, 0, 130, 40}, {0, 50, 400, 20}} << 70;
    QTest::newRow("one a line") << 250 << QList<QRect> {{0, 0, 250, 30}, {0, 40, 250, 40}, {0, 90, 250, 20}} << 110;
    // Narrower than the first box's preferred width: it takes the width,
    // and no less than its least.
    QTest::newRow("narrower than a box") << 130 << QList<QRect> {{0, 0, 130, 30}, {0, 40, 130, 40}, {0, 90, 130, 20}}
                                         << 110;
    QTest::newRow("narrower than a box's least")
            << 90 << QList<QRect> {{0, 0, 120, 30}, {0, 40, 90, 40}, {0, 90, 100, 20}} << 110;
}

void TestFlowLayout::placesItemsInLines()
{
    QFETCH(int, width);
    QFETCH(QList<QRect>, places);
    QFETCH(int, height);
    Row row;
    QCOMPARE(row.layout->heightForWidth(width), height);
    QCOMPARE(row.placedIn(width), places);
}

void TestFlowLayout::skipsHiddenItems()
{
    Row row;
    row.holder.show();
    row.boxes[1]->hide();
    // 360 px: the first and the third, side by side, as if the second
    // were not there.
    QCOMPARE(row.layout->heightForWidth(360), 30);
    const QList<QRect> places = row.placedIn(360);
    QCOMPARE(places[0], QRect(0, 0, 200, 30));
    QCOMPARE(places[2], QRect(210, 0, 150, 30));
}

void TestFlowLayout::reportsItsSizes()
{
    Row row;
    row.layout->setContentsMargins(5, 6, 7, 8);
    QCOMPARE(row.layout->sizeHint(), QSize(5 + 470 + 7, 6 + 40 + 8));
    // As narrow as its widest least; as high as it is on one line until it
    // is laid out, then as high as it is at the width it was given.
    QCOMPARE(row.layout->minimumSize(), QSize(5 + 120 + 7, 6 + 40 + 8));
    row.layout->setGeometry(QRect(0, 0, 5 + 250 + 7, 200));
    QCOMPARE(row.layout->minimumSize(), QSize(5 + 120 + 7, 6 + 110 + 8));
    QCOMPARE(row.boxes[0]->geometry(), QRect(5, 6, 250, 30));
}

void TestFlowLayout::aWindowGrowsWhenItBreaksIntoMoreLines()
{
    auto window = std::make_unique<QWidget>();
    auto *layout = new QVBoxLayout(window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    auto *flow = new FlowLayout;
    flow->setSpacing(spacing);
    flow->addWidget(new Box(200, 120, 30));
    flow->addWidget(new Box(200, 120, 30));
    layout->addLayout(flow);
    window->resize(410, 30);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QCOMPARE(window->minimumSize(), QSize(120, 30));

    window->resize(300, 30);
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCOMPARE(window->minimumSize(), QSize(120, 70));
    QCOMPARE(window->height(), 70);
}

QTEST_MAIN(TestFlowLayout)

#include "tst_flowlayout.moc"
