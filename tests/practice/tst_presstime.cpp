// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "practice/rules/presstime.h"

#include <QTest>

using namespace sorvex;

// The moment of a press: the input event's stamp where it is on the
// practice's clock (X11's server time, CLOCK_MONOTONIC in ms modulo 2^32),
// else the time the press was handled.
class TestPressTime : public QObject
{
    Q_OBJECT

private slots:
    void pressTimeFromTheEventStamp_data();
    void pressTimeFromTheEventStamp();
};

void TestPressTime::pressTimeFromTheEventStamp_data()
{
    QTest::addColumn<qint64>("handling");
    QTest::addColumn<quint64>("stamp");
    QTest::addColumn<qint64>("time");
    QTest::addColumn<bool>("fromEvent");

    const qint64 hundredDays = 100LL * 24 * 3600 * 1000; // past 2^32 ms
    const quint64 cut = 0xffff'ffffu;
    QTest::newRow("in step, 12 ms before") << qint64(500'000) << quint64(499'988) << qint64(499'988) << true;
    QTest::newRow("handled at once") << qint64(500'000) << quint64(500'000) << qint64(500'000) << true;
    QTest::newRow("server time cut to 32 bits")
            << hundredDays << (quint64(hundredDays - 20) & cut) << hundredDays - 20 << true;
    QTest::newRow("across the 32-bit wrap")
            << (qint64(1) << 32) + 5 << quint64(0xffff'fffd) << (qint64(1) << 32) - 3 << true;
    QTest::newRow("a second old") << qint64(500'000) << quint64(499'000) << qint64(499'000) << true;
    QTest::newRow("older than a second") << qint64(500'000) << quint64(498'999) << qint64(500'000) << false;
    QTest::newRow("from the future") << qint64(500'000) << quint64(500'005) << qint64(500'000) << false;
    QTest::newRow("no stamp") << qint64(500'000) << quint64(0) << qint64(500'000) << false;
    // Where the platform counts from its own start, not the system's.
    QTest::newRow("another clock") << hundredDays << quint64(5'000) << hundredDays << false;
}

void TestPressTime::pressTimeFromTheEventStamp()
{
    QFETCH(qint64, handling);
    QFETCH(quint64, stamp);
    QFETCH(qint64, time);
    QFETCH(bool, fromEvent);
    const PressTime press = pressTimeOf(stamp, handling);
    QCOMPARE(press.time, time);
    QCOMPARE(press.source, fromEvent ? PressTimeSource::Event : PressTimeSource::Handling);
}

QTEST_GUILESS_MAIN(TestPressTime)
#include "tst_presstime.moc"
