// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/core/terminationsignals.h"

#include <QSignalSpy>
#include <QTest>

#include <csignal>

using namespace sorvex;

namespace {

// Qt Test has handlers of its own for these signals.
void (*handler(int number))(int)
{
    struct sigaction current
    {};
    sigaction(number, nullptr, &current);
    return current.sa_handler;
}

} // namespace

class TestTerminationSignals : public QObject
{
    Q_OBJECT

private slots:
    void signalArrivesThroughTheEventLoop_data();
    void signalArrivesThroughTheEventLoop();
    void oneWatcherAtATime();
};

void TestTerminationSignals::signalArrivesThroughTheEventLoop_data()
{
    QTest::addColumn<int>("number");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGHUP") << SIGHUP;
}

void TestTerminationSignals::signalArrivesThroughTheEventLoop()
{
    QFETCH(int, number);
    const auto before = handler(number);
    {
        TerminationSignals watcher;
        QVERIFY(watcher.isWatching());
        QSignalSpy requested(&watcher, &TerminationSignals::terminationRequested);
        // Without the watcher this would end the test program.
        raise(number);
        // Not in the handler itself: only once the event loop runs.
        QCOMPARE(requested.count(), 0);
        QVERIFY(requested.wait(5000));
        QCOMPARE(requested.count(), 1);
        QCOMPARE(requested.at(0).at(0).toInt(), number);
    }
    QVERIFY(handler(number) == before);
}

void TestTerminationSignals::oneWatcherAtATime()
{
    TerminationSignals first;
    TerminationSignals second;
    QVERIFY(first.isWatching());
    QVERIFY(!second.isWatching());
    QSignalSpy requested(&first, &TerminationSignals::terminationRequested);
    raise(SIGTERM);
    QVERIFY(requested.wait(5000));
}

QTEST_GUILESS_MAIN(TestTerminationSignals)
#include "tst_terminationsignals.moc"
