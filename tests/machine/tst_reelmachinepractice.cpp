// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reelmachinefields.h"

#include "machine/reelmachine.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace sorvex;
using enum MachineControl;

// The reel machine's two operations for the stop-timing practice: a spin
// whose stops the practice makes, and a stop as of the moment it was
// pressed.
class TestReelMachinePractice : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void aPracticeSpinRunsSlowerWithoutTheStopButtons_data();
    void aPracticeSpinRunsSlowerWithoutTheStopButtons();
    void aStopAsOfThePressTakesBackLaterTicks_data();
    void aStopAsOfThePressTakesBackLaterTicks();
    void thePracticeSpinIsJudgedAsPractice();
    void aSpinAfterThePracticeIsJudgedAsASpinAgain();

private:
    std::unique_ptr<ReelMachine> m_machine;
};

void TestReelMachinePractice::init()
{
    // Each test gets a fresh machine, which cleanup drops.
    m_machine = std::make_unique<ReelMachine>();
}

void TestReelMachinePractice::cleanup()
{
    m_machine.reset();
}

void TestReelMachinePractice::aPracticeSpinRunsSlowerWithoutTheStopButtons_data()
{
    // slowFactor scales only the timers. reelInterval and the box keep the typed interval, while
    // each reel timer runs at interval × factor. An empty box falls back to 100, and factor 7 with
    // 50 expects 150, as a factor of 3 would give.
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("slowFactor");
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("tickInterval");
    QTest::newRow("35 ms") << QStringLiteral("35") << 1 << 35 << 35;
    QTest::newRow("35 ms, twice as slow") << QStringLiteral("35") << 2 << 35 << 70;
    QTest::newRow("100 ms, three times as slow") << QStringLiteral("100") << 3 << 100 << 300;
    QTest::newRow("empty box") << QString() << 1 << 100 << 100;
    QTest::newRow("factor out of range") << QStringLiteral("50") << 7 << 50 << 150;
}

void TestReelMachinePractice::aPracticeSpinRunsSlowerWithoutTheStopButtons()
{
    QFETCH(QString, box);
    QFETCH(int, slowFactor);
    QFETCH(int, interval);
    QFETCH(int, tickInterval);
    QSignalSpy focus(m_machine.get(), &ReelMachine::focusRequested);

    // Unlike start, no control is enabled and no focus is requested, since the stops here come
    // from stopAsOfPress.
    QVERIFY(m_machine->startPractice(box, slowFactor));
    QCOMPARE(m_machine->reelInterval(), interval);
    QCOMPARE(m_machine->boxText(IntervalBox::ReelSpeed), QString::number(interval));
    for (int reel = 1; reel <= 3; ++reel) {
        QVERIFY(m_machine->isTimerEnabled(reel));
        QCOMPARE(inspect(*m_machine).timerInterval(reel), tickInterval);
    }
    for (MachineControl control : {Start, Stop1, Stop2, Stop3, Up1, Down3, AutoStart, End})
        QVERIFY(!inspect(*m_machine).isEnabled(control));
    QCOMPARE(focus.size(), 0);
}

void TestReelMachinePractice::aStopAsOfThePressTakesBackLaterTicks_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("takenBack");
    QTest::addColumn<int>("topRowIndex");
    // From start-up a reel shows index 1; each tick lowers it by one.
    QTest::newRow("nothing taken back") << 5 << 0 << 17;
    QTest::newRow("one tick") << 5 << 1 << 18;
    QTest::newRow("back across stop 21") << 22 << 2 << 2;
    QTest::newRow("back from stop 21") << 21 << 1 << 2;
    QTest::newRow("back to where it stood as stop 21") << 22 << 1 << 1;
    QTest::newRow("a whole turn") << 30 << 21 << 13;
}

void TestReelMachinePractice::aStopAsOfThePressTakesBackLaterTicks()
{
    QFETCH(int, ticks);
    QFETCH(int, takenBack);
    QFETCH(int, topRowIndex);
    QVERIFY(m_machine->startPractice(QStringLiteral("35"), 1));
    for (int i = 0; i < ticks; ++i)
        m_machine->tick(2);
    QSignalSpy moved(m_machine.get(), &ReelMachine::reelMoved);
    QSignalSpy timers(m_machine.get(), &ReelMachine::timerEnabledChanged);

    m_machine->stopAsOfPress(2, takenBack);
    QCOMPARE(m_machine->shownPattern().t2, topRowIndex);
    QVERIFY(!m_machine->isTimerEnabled(2));
    // The timer goes off before the reel is put back, and the reel moves once.
    QCOMPARE(timers.size(), 1);
    // Taking back a multiple of 21 leaves the same stop showing, so no reelMoved is expected then.
    QCOMPARE(moved.size(), takenBack % 21 == 0 ? 0 : 1);
    QCOMPARE(inspect(*m_machine).stopped(2), qint16(1));
    // The reel goes on from where it was put back.
    m_machine->startPractice(QStringLiteral("35"), 1);
    m_machine->tick(2);
    QCOMPARE(m_machine->shownPattern().t2, topRowIndex == 1 ? 21 : topRowIndex - 1);
}

void TestReelMachinePractice::thePracticeSpinIsJudgedAsPractice()
{
    QSignalSpy judged(m_machine.get(), &ReelMachine::judged);
    QVERIFY(m_machine->startPractice(QStringLiteral("35"), 1));
    for (int reel = 1; reel <= 3; ++reel) {
        // Reel r gets r + 2 ticks: 3, 4 and 5. After 0, 2 and 1 are taken back, the kept 3, 2 and
        // 4 give 19, 20 and 18.
        for (int i = 0; i < reel + 2; ++i)
            m_machine->tick(reel);
    }
    m_machine->stopAsOfPress(3, 1);
    m_machine->stopAsOfPress(1, 0);
    // Nothing is judged until the third stop.
    QCOMPARE(judged.size(), 0);
    m_machine->stopAsOfPress(2, 2);

    QCOMPARE(judged.size(), 1);
    const auto event = judged.first().first().value<JudgementEvent>();
    // Practice stops are judged with a cause of their own. The stop order follows the calls: 3, 1,
    // 2.
    QCOMPARE(event.cause, JudgementCause::Practice);
    QCOMPARE(event.stopOrder, (QList<int> {3, 1, 2}));
    QCOMPARE(event.pattern.t1, 19);
    QCOMPARE(event.pattern.t2, 20);
    QCOMPARE(event.pattern.t3, 18);
    QVERIFY(event.isNewRest);
    QVERIFY(m_machine->isAtRest());
    // After the practice the machine rests with its resting controls back on.
    for (MachineControl control : {Start, Up1, Down3, AutoStart, End})
        QVERIFY(inspect(*m_machine).isEnabled(control));
}

void TestReelMachinePractice::aSpinAfterThePracticeIsJudgedAsASpinAgain()
{
    QSignalSpy judged(m_machine.get(), &ReelMachine::judged);
    m_machine->startPractice(QStringLiteral("35"), 1);
    for (int reel = 1; reel <= 3; ++reel)
        m_machine->stopAsOfPress(reel, 0);
    // A normal start after practice uses the unscaled interval and enables the stop buttons again.
    // Of the two judgements, the first is the practice's and the second is a Spin.
    QVERIFY(m_machine->start(QStringLiteral("35")));
    QCOMPARE(inspect(*m_machine).timerInterval(1), 35);
    QVERIFY(inspect(*m_machine).isEnabled(Stop1));
    for (int reel = 1; reel <= 3; ++reel)
        m_machine->stop(reel);
    QCOMPARE(judged.size(), 2);
    QCOMPARE(judged.last().first().value<JudgementEvent>().cause, JudgementCause::Spin);
}

QTEST_GUILESS_MAIN(TestReelMachinePractice)
#include "tst_reelmachinepractice.moc"
