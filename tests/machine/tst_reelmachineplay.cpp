// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "judgementoracle.h"
#include "reelmachinefields.h"
#include "shownjudgement.h"

#include "judge/messagecatalogue.h"
#include "machine/reelmachine.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace sorvex;
using sorvex::testing::judgementOf;
using sorvex::testing::topRowIndex;
using enum MachineControl;

// Manual play on the reel machine alone: start, reel ticks, stops in any
// order, the step buttons, the two forms of the result display and the
// speed box.
class TestReelMachinePlay : public QObject
{
    Q_OBJECT

private slots:
    // Every test function and data row gets a fresh machine and a ShownJudgement bound to it, so
    // no state carries over.
    void init();
    void cleanup();

    void newMachineIsAtRestAsDesigned();
    void stopsInAnyOrderFollowTheStateTable_data();
    void stopsInAnyOrderFollowTheStateTable();
    void startClearsTheDisplayAndKeepsTheJudgement();
    void speedBox_data();
    void speedBox();
    void badSpeedLeavesTheMachineAtRest_data();
    void badSpeedLeavesTheMachineAtRest();
    void stepsFromStartUp_data();
    void stepsFromStartUp();
    void twentyOneStepsComeBackToTheSameJudgement_data();
    void twentyOneStepsComeBackToTheSameJudgement();
    void settingFormTurnsTheLampOffAndOn();
    void judgementObjectsAreCreatedOnFirstUseAndKept();
    void focusFollowsStartAndStops();

private:
    QList<MachineControl> enabledOf(std::initializer_list<MachineControl> controls) const;
    void checkShowsJudgementOfPositions() const;

    std::unique_ptr<ReelMachine> m_machine;
    std::unique_ptr<testing::ShownJudgement> m_shown;
};

void TestReelMachinePlay::init()
{
    m_machine = std::make_unique<ReelMachine>();
    m_shown = std::make_unique<testing::ShownJudgement>(*m_machine);
}

// The ShownJudgement is dropped before the machine it was built on, so it never outlives that
// machine.
void TestReelMachinePlay::cleanup()
{
    m_shown.reset();
    m_machine.reset();
}

// Keeps the order of the argument, not the machine's own order. Expected lists must therefore name
// controls in the order they were asked about.
QList<MachineControl> TestReelMachinePlay::enabledOf(std::initializer_list<MachineControl> controls) const
{
    QList<MachineControl> enabled;
    for (MachineControl control : controls) {
        if (inspect(*m_machine).isEnabled(control))
            enabled.append(control);
    }
    return enabled;
}

// Recomputes the judgement with the oracle from the three reels' position counters, each turned
// into a top-row index. The machine's two judgement fields must agree with it, and the label must
// show the yakumei.
void TestReelMachinePlay::checkShowsJudgementOfPositions() const
{
    const auto [yakumei, tamaya] = judgementOf(topRowIndex(inspect(*m_machine).reel(1).position()),
                                               topRowIndex(inspect(*m_machine).reel(2).position()),
                                               topRowIndex(inspect(*m_machine).reel(3).position()));
    QCOMPARE(inspect(*m_machine).yakumei(), yakumei);
    QCOMPARE(inspect(*m_machine).tamaya(), tamaya);
    QCOMPARE(m_shown->text(), yakumei);
}

void TestReelMachinePlay::newMachineIsAtRestAsDesigned()
{
    QVERIFY(m_machine->isAtRest());
    // Stop1 to Stop3 and AutoStop are left out of the expected list, so only they are disabled at
    // rest.
    QCOMPARE(enabledOf({Start, Stop1, Stop2, Stop3, Up1, Down1, Up2, Down2, Up3, Down3, AutoStart, AutoStop, End}),
             (QList<MachineControl> {Start, Up1, Down1, Up2, Down2, Up3, Down3, AutoStart, End}));
    for (int timer = 1; timer <= 4; ++timer) {
        QVERIFY(!m_machine->isTimerEnabled(timer));
        // Timer 4 differs from the three reel timers, 1200 against 200, and no timer runs at rest.
        QCOMPARE(inspect(*m_machine).timerInterval(timer), timer == 4 ? 1200 : 200);
    }
    for (int reel = 1; reel <= 3; ++reel)
        QCOMPARE(m_machine->pictureTop(reel), -20280.0);
    // The reported pattern reads index 1 while r1jyoudan is still 0. The jyoudan fields are filled
    // only once something judges, as stepsFromStartUp shows.
    QCOMPARE(m_machine->shownPattern().t1, 1);
    QCOMPARE(m_machine->boxText(IntervalBox::ReelSpeed), QStringLiteral("100"));
    QCOMPARE(m_machine->boxText(IntervalBox::Sequencer), QStringLiteral("1075"));
    QVERIFY(!m_machine->isLampLit());
    QCOMPARE(inspect(*m_machine).timgoukei(), qint16(0));
    QCOMPARE(inspect(*m_machine).r1jyoudan(), qint16(0));
}

void TestReelMachinePlay::stopsInAnyOrderFollowTheStateTable_data()
{
    QTest::addColumn<QList<int>>("order");
    QTest::addColumn<QList<int>>("ticks");
    // Ticks are given per reel in order 1, 2, 3. Counts of 21 or more check the wrap: 22 ticks
    // show the same stop as 1 tick, and 40 the same as 19.
    QTest::newRow("left, middle, right") << QList<int> {1, 2, 3} << QList<int> {3, 7, 12};
    QTest::newRow("right, left, middle") << QList<int> {3, 1, 2} << QList<int> {21, 22, 40};
    QTest::newRow("middle, right, left") << QList<int> {2, 3, 1} << QList<int> {0, 1, 20};
    QTest::newRow("right, middle, left") << QList<int> {3, 2, 1} << QList<int> {5, 5, 5};
}

void TestReelMachinePlay::stopsInAnyOrderFollowTheStateTable()
{
    QFETCH(QList<int>, order);
    QFETCH(QList<int>, ticks);
    const std::initializer_list<MachineControl> resting = {Start, End, AutoStart, Up1, Down1, Up2, Down2, Up3, Down3};
    const MachineControl stopButtons[] = {Stop1, Stop2, Stop3};

    // The order of an earlier spin is forgotten when the next one starts.
    QVERIFY(m_machine->start(QStringLiteral("100")));
    m_machine->stop(2);
    QVERIFY(m_machine->start(QStringLiteral("100")));
    QCOMPARE(inspect(*m_machine).stopOrder(), QList<int> {});
    QCOMPARE(inspect(*m_machine).timint(), qint16(100));
    QCOMPARE(m_shown->text(), QString());
    for (int reel = 1; reel <= 3; ++reel) {
        // Start gives each reel timer the interval from the speed box, 100 here.
        QCOMPARE(inspect(*m_machine).timerInterval(reel), 100);
        for (int i = 0; i < ticks[reel - 1]; ++i)
            m_machine->tick(reel);
        // A spin from start-up runs 1, 2, ..., 21 (kept as 0), 1, ...
        QCOMPARE(topRowIndex(inspect(*m_machine).reel(reel).position()), topRowIndex(ticks[reel - 1] % 21));
    }

    QList<int> stillSpinning {1, 2, 3};
    for (int k = 0; k < 3; ++k) {
        // While any reel spins, every resting control and AutoStop are off. Only still-spinning
        // reels keep their timer and stop button.
        QCOMPARE(enabledOf(resting), QList<MachineControl> {});
        QVERIFY(!inspect(*m_machine).isEnabled(AutoStop));
        QVERIFY(!m_machine->isAtRest());
        for (int reel = 1; reel <= 3; ++reel) {
            const bool spinning = stillSpinning.contains(reel);
            QCOMPARE(m_machine->isTimerEnabled(reel), spinning);
            QCOMPARE(inspect(*m_machine).isEnabled(stopButtons[reel - 1]), spinning);
        }
        QCOMPARE(m_shown->text(), QString());

        // Each stop adds one to timgoukei, marks its reel stopped and appends to the stop order.
        // After k + 1 stops the order equals the row's first k + 1 entries.
        m_machine->stop(order[k]);
        stillSpinning.removeOne(order[k]);
        QCOMPARE(inspect(*m_machine).timgoukei(), qint16(k + 1));
        QCOMPARE(inspect(*m_machine).stopped(order[k]), qint16(1));
        QCOMPARE(inspect(*m_machine).stopOrder(), order.first(k + 1));
    }

    // After the third stop every resting control is back on, in the listed order, because
    // enabledOf keeps its argument's order.
    QCOMPARE(enabledOf(resting), QList<MachineControl>(resting));
    QCOMPARE(enabledOf({Stop1, Stop2, Stop3, AutoStop}), QList<MachineControl> {});
    QVERIFY(m_machine->isAtRest());
    checkShowsJudgementOfPositions();
    // The lamp is lit exactly when tamaya holds the win mark.
    QCOMPARE(m_machine->isLampLit(), inspect(*m_machine).tamaya() == winMarkText);
}

void TestReelMachinePlay::startClearsTheDisplayAndKeepsTheJudgement()
{
    // (1, 1, 1), the pattern of a new machine, is a win.
    m_machine->start(QStringLiteral("100"));
    // 21 ticks make one full turn, so each reel stops at index 1 again.
    for (int reel = 1; reel <= 3; ++reel) {
        for (int i = 0; i < 21; ++i)
            m_machine->tick(reel);
        m_machine->stop(reel);
    }
    QCOMPARE(inspect(*m_machine).tamaya(), QStringLiteral("WIN"));
    QVERIFY(m_machine->isLampLit());
    const QString judged = inspect(*m_machine).yakumei();

    // A new start turns the lamp off and blanks the label but keeps yakumei. timgoukei still reads
    // 3, while reel 1's stopped flag is back to 0.
    m_machine->start(QStringLiteral("100"));
    QVERIFY(!m_machine->isLampLit());
    QCOMPARE(m_shown->text(), QString());
    QCOMPARE(inspect(*m_machine).yakumei(), judged);
    QCOMPARE(inspect(*m_machine).timgoukei(), qint16(3));
    QCOMPARE(inspect(*m_machine).stopped(1), qint16(0));
}

void TestReelMachinePlay::speedBox_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("timint");
    QTest::addColumn<QString>("shown");
    // Empty text, zero, and text that converts to zero fall back to 100, and the box is rewritten
    // to "100". Other accepted text stays in the box as typed.
    QTest::newRow("design text") << QStringLiteral("100") << 100 << QStringLiteral("100");
    QTest::newRow("empty") << QString() << 100 << QStringLiteral("100");
    QTest::newRow("zero") << QStringLiteral("0") << 100 << QStringLiteral("100");
    QTest::newRow("converts to zero") << QStringLiteral("0.4") << 100 << QStringLiteral("100");
    QTest::newRow("35") << QStringLiteral("35") << 35 << QStringLiteral("35");
    // 34.5 rounds half to even to 34, yet the box keeps 34.5. 32767 is the largest accepted value,
    // the top of the qint16 range.
    QTest::newRow("fraction rounds half to even") << QStringLiteral("34.5") << 34 << QStringLiteral("34.5");
    QTest::newRow("largest") << QStringLiteral("32767") << 32767 << QStringLiteral("32767");
}

void TestReelMachinePlay::speedBox()
{
    QFETCH(QString, typed);
    QFETCH(int, timint);
    QFETCH(QString, shown);
    QSignalSpy rejected(m_machine.get(), &ReelMachine::intervalRejected);
    // No row here is rejected, so start succeeds and every reel timer runs at the converted
    // interval.
    QVERIFY(m_machine->start(typed));
    QCOMPARE(int(inspect(*m_machine).timint()), timint);
    QCOMPARE(m_machine->boxText(IntervalBox::ReelSpeed), shown);
    for (int reel = 1; reel <= 3; ++reel) {
        QCOMPARE(inspect(*m_machine).timerInterval(reel), timint);
        QVERIFY(m_machine->isTimerEnabled(reel));
    }
    QVERIFY(rejected.isEmpty());
}

void TestReelMachinePlay::badSpeedLeavesTheMachineAtRest_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("letters") << QStringLiteral("fast");
    QTest::newRow("negative") << QStringLiteral("-35");
    // 40000 exceeds qint16. 32767.5 rounds half to even to 32768, one past the top.
    QTest::newRow("beyond 16 bits") << QStringLiteral("40000");
    QTest::newRow("rounds past 32767") << QStringLiteral("32767.5");
}

void TestReelMachinePlay::badSpeedLeavesTheMachineAtRest()
{
    QFETCH(QString, typed);
    // A good spin first, so that the box has a last valid value of its own.
    m_machine->start(QStringLiteral("35"));
    for (int reel = 1; reel <= 3; ++reel)
        m_machine->stop(reel);
    const QString judged = m_shown->text();

    // Manual start and auto start must both check the speed box. The sequencer text "1075" is the
    // one a new machine shows, so only the speed box is at fault.
    for (const bool automatic : {false, true}) {
        QSignalSpy rejected(m_machine.get(), &ReelMachine::intervalRejected);
        QVERIFY(!(automatic ? m_machine->autoStart(typed, QStringLiteral("1075")) : m_machine->start(typed)));
        // Exactly one rejection is reported, naming the speed box. The box reverts to the last
        // accepted value, 35, and timint stays 35.
        QCOMPARE(rejected.size(), 1);
        QCOMPARE(rejected.first().first().value<IntervalBox>(), IntervalBox::ReelSpeed);
        QCOMPARE(m_machine->boxText(IntervalBox::ReelSpeed), QStringLiteral("35"));
        QCOMPARE(inspect(*m_machine).timint(), qint16(35));
        QVERIFY(m_machine->isAtRest());
        // A sample of resting controls stays on while Stop1 and AutoStop stay off, so the refused
        // start leaves the machine as it was.
        QCOMPARE(enabledOf({Start, End, AutoStart, Up1, Down3, Stop1, AutoStop}),
                 (QList<MachineControl> {Start, End, AutoStart, Up1, Down3}));
        QCOMPARE(m_shown->text(), judged);
    }
}

void TestReelMachinePlay::stepsFromStartUp_data()
{
    QTest::addColumn<int>("reel");
    QTest::addColumn<bool>("up");
    QTest::addColumn<QList<int>>("pattern");
    // Stepping up raises a reel's top-row index by one and stepping down lowers it, with 1
    // wrapping down to 21.
    QTest::newRow("left down") << 1 << false << QList<int> {21, 1, 1};
    QTest::newRow("left up") << 1 << true << QList<int> {2, 1, 1};
    QTest::newRow("middle down") << 2 << false << QList<int> {1, 21, 1};
    QTest::newRow("right up") << 3 << true << QList<int> {1, 1, 2};
}

void TestReelMachinePlay::stepsFromStartUp()
{
    QFETCH(int, reel);
    QFETCH(bool, up);
    QFETCH(QList<int>, pattern);
    QSignalSpy judged(m_machine.get(), &ReelMachine::judged);
    up ? m_machine->stepUp(reel) : m_machine->stepDown(reel);
    // A step of one reel fills all three jyoudan fields, so the untouched reels read 1 instead of
    // a new machine's 0.
    QCOMPARE((QList<int> {inspect(*m_machine).r1jyoudan(), inspect(*m_machine).r2jyoudan(),
                          inspect(*m_machine).r3jyoudan()}),
             pattern);
    const auto [yakumei, tamaya] = judgementOf(pattern[0], pattern[1], pattern[2]);
    QCOMPARE(m_shown->text(), yakumei);
    QCOMPARE(m_machine->isLampLit(), tamaya == winMarkText);
    // A step judges exactly once, at once, with cause Step, and reports a new resting pattern.
    QCOMPARE(judged.size(), 1);
    const auto event = judged.first().at(0).value<JudgementEvent>();
    QCOMPARE(event.cause, JudgementCause::Step);
    QCOMPARE(event.text, yakumei);
    QCOMPARE(event.lampLit, tamaya == winMarkText);
    QVERIFY(event.isNewRest);
    // A step changes no button and no timer.
    QVERIFY(inspect(*m_machine).isEnabled(Start) && !inspect(*m_machine).isEnabled(Stop1) && m_machine->isAtRest());
}

void TestReelMachinePlay::twentyOneStepsComeBackToTheSameJudgement_data()
{
    QTest::addColumn<bool>("up");
    QTest::newRow("up") << true;
    QTest::newRow("down") << false;
}

void TestReelMachinePlay::twentyOneStepsComeBackToTheSameJudgement()
{
    QFETCH(bool, up);
    // Reels 2 and 3 are moved first, giving (1, 21, 2), so the judgement depends on more than reel
    // 1.
    m_machine->stepDown(2);
    m_machine->stepUp(3);
    const QString before = m_shown->text();
    const double top = m_machine->pictureTop(1);
    QSet<int> seen;
    // 21 steps of reel 1 must visit 21 distinct indices, each judged from the positions. They must
    // end with the same label as before.
    for (int i = 0; i < 21; ++i) {
        up ? m_machine->stepUp(1) : m_machine->stepDown(1);
        seen.insert(inspect(*m_machine).r1jyoudan());
        checkShowsJudgementOfPositions();
    }
    QCOMPARE(seen.size(), 21);
    QCOMPARE(m_shown->text(), before);
    // Twenty-one steps down from position 0 end at position 21. Its picture top, 195, is 20475 =
    // 21 × 975 above the -20280 of position 0.
    QCOMPARE(topRowIndex(inspect(*m_machine).reel(1).position()), 1);
    // Position 0 and 21 stand one full turn apart and show the same stop.
    QVERIFY(m_machine->pictureTop(1) == top || std::abs(m_machine->pictureTop(1) - top) == 21 * 975);
}

void TestReelMachinePlay::settingFormTurnsTheLampOffAndOn()
{
    // Up then down on reel 1 returns to (1, 1, 1), but through judgement, so steps alone set WIN
    // and light the lamp.
    m_machine->stepUp(1);
    m_machine->stepDown(1);
    QCOMPARE(inspect(*m_machine).tamaya(), QStringLiteral("WIN"));
    QVERIFY(m_machine->isLampLit());
    // Walk the right reel until a pattern without the win mark comes up.
    int steps = 0;
    // The cap of 21 ends the loop even if every index of the right reel were a win; the check
    // after it would then fail.
    while (inspect(*m_machine).tamaya() == winMarkText && steps < 21) {
        m_machine->stepDown(3);
        ++steps;
    }
    QVERIFY(inspect(*m_machine).tamaya().isEmpty());
    QVERIFY(!m_machine->isLampLit());
    // One step back up lights the lamp exactly when that pattern has the win mark.
    m_machine->stepUp(3);
    QCOMPARE(m_machine->isLampLit(), inspect(*m_machine).tamaya() == winMarkText);
    // Further ups bring the total to steps, which undoes the downs and restores (1, 1, 1), so the
    // lamp is lit again.
    for (int i = 1; i < steps; ++i)
        m_machine->stepUp(3);
    QVERIFY(m_machine->isLampLit());
}

void TestReelMachinePlay::judgementObjectsAreCreatedOnFirstUseAndKept()
{
    // A new machine holds no sub-table object under 21. The first step of reel 1 down to index 21
    // creates one, and none appears under 1.
    QVERIFY(!inspect(*m_machine).subTables().existing(21));
    m_machine->stepDown(1);
    const JudgementObject *first = inspect(*m_machine).subTables().existing(21);
    QVERIFY(first);
    QVERIFY(!inspect(*m_machine).subTables().existing(1));
    // Leaving index 21 and coming back must return the very same object. It records the middle
    // reel's index, 1.
    m_machine->stepUp(1);
    m_machine->stepDown(1);
    QCOMPARE(inspect(*m_machine).subTables().existing(21), first);
    QCOMPARE(first->r2jyoudan, qint16(1));
}

void TestReelMachinePlay::focusFollowsStartAndStops()
{
    QSignalSpy focus(m_machine.get(), &ReelMachine::focusRequested);
    QSignalSpy enabled(m_machine.get(), &ReelMachine::controlEnabledChanged);
    m_machine->start(QStringLiteral("100"));
    QCOMPARE(focus.size(), 1);
    QCOMPARE(focus.first().first().value<MachineControl>(), Stop1);
    // The stop button goes last, so that the focus it loses can pass on to
    // a control that the same stop has enabled.
    m_machine->stop(1);
    m_machine->stop(2);
    // Clearing here keeps only the changes made by the last stop.
    enabled.clear();
    m_machine->stop(3);
    QCOMPARE(enabled.last().first().value<MachineControl>(), Stop3);
    QCOMPARE(enabled.last().at(1).toBool(), false);
    // Ten matches the nine resting controls from the state-table test plus Stop3. The single focus
    // request is still start's, so stops request none.
    QCOMPARE(enabled.size(), 10);
    QCOMPARE(focus.size(), 1);
}

QTEST_GUILESS_MAIN(TestReelMachinePlay)
#include "tst_reelmachineplay.moc"
