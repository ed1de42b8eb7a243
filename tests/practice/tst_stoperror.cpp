// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "practice/rules/practicetexts.h"
#include "practice/rules/reeltimeline.h"
#include "practice/rules/stoperror.h"

#include <QTest>

using namespace sorvex;

Q_DECLARE_METATYPE(sorvex::Reel)
Q_DECLARE_METATYPE(sorvex::Symbol)
Q_DECLARE_METATYPE(sorvex::Row)

// The error of a stop, from where the strip stood over time and the time of
// the press, in symbols and in milliseconds from the middle of the window
// in which the press would have been exact.
class TestStopError : public QObject
{
    Q_OBJECT

private slots:
    void errorOfAPress_data();
    void errorOfAPress();
    void errorTexts_data();
    void errorTexts();
    void timelineBeyondTheTicksSeen();
};

namespace {

// Ticks every `interval` ms from the start at 0, `count` of them.
QList<qint64> regularTicks(int interval, int count)
{
    QList<qint64> ticks;
    for (int k = 1; k <= count; ++k)
        ticks.append(qint64(k) * interval);
    return ticks;
}

} // namespace

void TestStopError::errorOfAPress_data()
{
    QTest::addColumn<int>("startIndex");
    QTest::addColumn<int>("interval");
    QTest::addColumn<QList<qint64>>("ticks");
    QTest::addColumn<Reel>("reel");
    QTest::addColumn<Symbol>("symbol");
    QTest::addColumn<Row>("row");
    QTest::addColumn<qint64>("press");
    QTest::addColumn<int>("symbols");
    QTest::addColumn<double>("ms");
    QTest::addColumn<int>("stoppedIndex");

    using enum Reel;
    using enum Symbol;
    const QList<qint64> every36 = regularTicks(36, 40);
    // The middle reel's red seven (index 1) in the top row; from index 3
    // the reel stands at 1 from 72 to 108 ms.
    QTest::newRow("exact, in the middle of the window")
            << 3 << 36 << every36 << Middle << RedSeven << Row::Top << qint64(90) << 0 << 0.0 << 1;
    QTest::newRow("on the tick that begins the window: exact")
            << 3 << 36 << every36 << Middle << RedSeven << Row::Top << qint64(72) << 0 << -18.0 << 1;
    QTest::newRow("a millisecond before it: early")
            << 3 << 36 << every36 << Middle << RedSeven << Row::Top << qint64(71) << -1 << -19.0 << 2;
    QTest::newRow("on the tick that ends the window: late")
            << 3 << 36 << every36 << Middle << RedSeven << Row::Top << qint64(108) << 1 << 18.0 << 21;
    QTest::newRow("two early: the window is still to come")
            << 3 << 36 << every36 << Middle << RedSeven << Row::Top << qint64(30) << -2 << -60.0 << 3;
    // The strip's last symbol, the torpedo at 21, follows its first.
    QTest::newRow("wrap-around: from the first symbol to the last")
            << 1 << 36 << every36 << Middle << Torpedo << Row::Top << qint64(50) << 0 << -4.0 << 21;
    // The red seven in the bottom row needs index 20: two ticks from 1.
    QTest::newRow("wrap-around: a row below the strip's first symbol")
            << 1 << 36 << every36 << Middle << RedSeven << Row::Bottom << qint64(10) << -2 << -80.0 << 1;
    // The left reel's red sevens are at 1 and 12: in the middle row at 21
    // and 11. At 14 the one at 11 is three ticks away, the other seven late.
    QTest::newRow("doubled symbol: the nearer one counts")
            << 16 << 36 << every36 << Left << RedSeven << Row::Middle << qint64(100) << -3 << -98.0 << 14;
    // At 17 the seven at 12 is five ticks away and the one at 1 passed five
    // ticks ago, before the spin: that window is nearer in time.
    QTest::newRow("doubled symbol: as near both ways, the nearer window")
            << 17 << 36 << every36 << Left << RedSeven << Row::Top << qint64(10) << 5 << 172.0 << 17;
    // The right reel's two submersibles stand next to each other.
    QTest::newRow("doubled symbol side by side")
            << 14 << 36 << every36 << Right << Submersible << Row::Top << qint64(40) << 0 << -14.0 << 13;
    QTest::newRow("slow mode, three times 35 ms: exact")
            << 2 << 105 << regularTicks(105, 10) << Middle << RedSeven << Row::Top << qint64(150) << 0 << -7.5 << 1;
    QTest::newRow("slow mode, three times 35 ms: early by a tick's width")
            << 2 << 105 << regularTicks(105, 10) << Middle << RedSeven << Row::Top << qint64(104) << -1 << -53.5 << 2;
    // A timer's ticks come late now and then: the window is where the ticks
    // really fell, the one after the press included.
    QTest::newRow("uneven ticks: the real window") << 3 << 36 << QList<qint64> {36, 75, 108, 144} << Middle << RedSeven
                                                   << Row::Top << qint64(80) << 0 << -11.5 << 1;
    QTest::newRow("no tick after the press yet: the interval goes on")
            << 3 << 36 << QList<qint64> {36, 75} << Middle << RedSeven << Row::Top << qint64(80) << 0 << -13.0 << 1;
}

void TestStopError::errorOfAPress()
{
    QFETCH(int, startIndex);
    QFETCH(int, interval);
    QFETCH(QList<qint64>, ticks);
    QFETCH(Reel, reel);
    QFETCH(Symbol, symbol);
    QFETCH(Row, row);
    QFETCH(qint64, press);
    QFETCH(int, symbols);
    QFETCH(double, ms);
    QFETCH(int, stoppedIndex);

    ReelTimeline timeline(startIndex, 0, interval);
    for (qint64 tick : ticks)
        timeline.addTick(tick);
    const StopError error = stopError(timeline, press, reel, symbol, row);
    QCOMPARE(error.symbols, symbols);
    QCOMPARE(error.milliseconds, ms);
    QCOMPARE(error.stoppedIndex, stoppedIndex);
    QCOMPARE(timeline.indexAt(press), stoppedIndex);
}

void TestStopError::errorTexts_data()
{
    QTest::addColumn<int>("symbols");
    QTest::addColumn<QString>("text");
    QTest::newRow("exact") << 0 << QStringLiteral("ビタ");
    QTest::newRow("one early") << -1 << QStringLiteral("1コマ早い");
    QTest::newRow("two late") << 2 << QStringLiteral("2コマ遅い");
}

void TestStopError::errorTexts()
{
    QFETCH(int, symbols);
    QFETCH(QString, text);
    QCOMPARE(stopErrorText(symbols), text);
}

void TestStopError::timelineBeyondTheTicksSeen()
{
    ReelTimeline timeline(5, 1000, 35);
    QCOMPARE(timeline.tickTime(0), qint64(1000));
    QCOMPARE(timeline.tickTime(2), qint64(1070));
    QCOMPARE(timeline.tickTime(-1), qint64(965));
    // More ticks than are kept: the oldest go, and the count goes on.
    const int ticks = ReelTimeline::keptTicks + 10;
    for (int k = 1; k <= ticks; ++k)
        timeline.addTick(1000 + 35 * k + (k % 2));
    QCOMPARE(timeline.ticksBy(1000 + 35 * ticks + 1), ticks);
    QCOMPARE(timeline.indexAt(1000 + 35 * ticks + 1), wrapTopRowIndex(5 - ticks));
    QCOMPARE(timeline.tickTime(ticks), qint64(1000 + 35 * ticks + (ticks % 2)));
    QCOMPARE(timeline.tickTime(ticks + 2), qint64(1000 + 35 * (ticks + 2) + (ticks % 2)));
    QCOMPARE(timeline.tickTime(5), timeline.tickTime(11) - 6 * 35);
    QCOMPARE(timeline.ticksBy(999), 0);
}

QTEST_GUILESS_MAIN(TestStopError)
#include "tst_stoperror.moc"
