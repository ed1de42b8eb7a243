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

// Auto mode on the reel machine alone: the sequencer box, the six-step cycle driven tick by tick, and
// auto stop and restart at any point of the cycle.
class TestReelMachineAuto : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void sequencerBox_data();
    void sequencerBox();
    void badSequencerTextLeavesTheMachineAtRest_data();
    void badSequencerTextLeavesTheMachineAtRest();
    void autoStartAndStopSwitchTheControls();
    void oneFullCycle();
    void cyclePositionSurvivesAutoStop();
    void autoStopKeepsTheDisplay_data();
    void autoStopKeepsTheDisplay();
    void lampFromManualPlayStaysUntilTheClearingStep();

private:
    QString judgementLabel() const { return m_shown->text(); }
    bool lampLit() const { return m_machine->isLampLit(); }
    bool enabled(MachineControl control) const { return inspect(*m_machine).isEnabled(control); }
    QList<bool> reelTimersEnabled() const;
    void tickAllReels(int times);
    void tickSequencer(int times);
    bool autoStart(const QString &sequencerText = QStringLiteral("1075"));

    // Recreated by init for each test, so no timer or cycle state crosses tests.
    std::unique_ptr<ReelMachine> m_machine;
    // Records the label text from the machine's judged and judgementCleared signals, starting from
    // the design caption.
    std::unique_ptr<testing::ShownJudgement> m_shown;
};

// Timers 1 to 3 are the reels; timer 4 is the sequencer.
QList<bool> TestReelMachineAuto::reelTimersEnabled() const
{
    return {m_machine->isTimerEnabled(1), m_machine->isTimerEnabled(2), m_machine->isTimerEnabled(3)};
}

void TestReelMachineAuto::tickAllReels(int times)
{
    // What the platform would deliver: only enabled timers tick.
    for (int i = 0; i < times; ++i) {
        for (int reel = 1; reel <= 3; ++reel) {
            if (m_machine->isTimerEnabled(reel))
                m_machine->tick(reel);
        }
    }
}

// Advances the cycle directly whether or not timer 4 is enabled, so a test can step it even at 0
// ms.
void TestReelMachineAuto::tickSequencer(int times)
{
    for (int i = 0; i < times; ++i)
        m_machine->sequencerTick();
}

void TestReelMachineAuto::init()
{
    m_machine = std::make_unique<ReelMachine>();
    m_shown = std::make_unique<testing::ShownJudgement>(*m_machine);
}

void TestReelMachineAuto::cleanup()
{
    // The view goes first: its lambdas capture it, and their connections end only when the machine
    // they use as context is destroyed.
    m_shown.reset();
    m_machine.reset();
}

// The speed box is always 100, so the reel timers run at 100 ms; only the sequencer text varies.
bool TestReelMachineAuto::autoStart(const QString &sequencerText)
{
    return m_machine->autoStart(QStringLiteral("100"), sequencerText);
}

void TestReelMachineAuto::sequencerBox_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("interval");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("ticks");
    QTest::newRow("design text") << QStringLiteral("1075") << 1075 << QStringLiteral("1075") << true;
    // Exactly "0" becomes 950 and an empty box 900, and the box then shows the substituted value.
    QTest::newRow("exactly 0") << QStringLiteral("0") << 950 << QStringLiteral("950") << true;
    QTest::newRow("empty") << QString() << 900 << QStringLiteral("900") << true;
    // Tested on the text as typed: these are not "0", so they run at 0 ms,
    // which means the sequencer never ticks.
    QTest::newRow("00") << QStringLiteral("00") << 0 << QStringLiteral("00") << false;
    QTest::newRow("0.4") << QStringLiteral("0.4") << 0 << QStringLiteral("0.4") << false;
    QTest::newRow("blank and 0") << QStringLiteral(" 0") << 0 << QStringLiteral(" 0") << false;
    // A fraction is cut to 500 ms, but the box keeps the text as typed.
    QTest::newRow("fraction") << QStringLiteral("500.5") << 500 << QStringLiteral("500.5") << true;
}

void TestReelMachineAuto::sequencerBox()
{
    QFETCH(QString, typed);
    QFETCH(int, interval);
    QFETCH(QString, shown);
    QFETCH(bool, ticks);
    // A valid sequencer text is never reported as rejected.
    QSignalSpy rejected(m_machine.get(), &ReelMachine::intervalRejected);
    QVERIFY(autoStart(typed));
    QCOMPARE(inspect(*m_machine).timerInterval(4), interval);
    QCOMPARE(m_machine->boxText(IntervalBox::Sequencer), shown);
    // Timer 4 is enabled even at 0 ms; the next check tells whether it can tick.
    QVERIFY(m_machine->isTimerEnabled(4));
    // A timer at 0 ms stays silent.
    QCOMPARE(inspect(*m_machine).timerInterval(4) > 0, ticks);
    // Auto start sets all three reels spinning.
    QCOMPARE(reelTimersEnabled(), (QList<bool> {true, true, true}));
    QVERIFY(rejected.isEmpty());
}

void TestReelMachineAuto::badSequencerTextLeavesTheMachineAtRest_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("letters") << QStringLiteral("1s");
    QTest::newRow("negative") << QStringLiteral("-1");
    QTest::newRow("beyond 16 bits") << QStringLiteral("99999");
}

void TestReelMachineAuto::badSequencerTextLeavesTheMachineAtRest()
{
    QFETCH(QString, typed);
    // Auto start with "0" and an auto stop leave the sequencer box at 950, so the checks below can
    // tell whether the bad text was kept.
    autoStart(QStringLiteral("0"));
    m_machine->autoStop();
    QCOMPARE(m_machine->boxText(IntervalBox::Sequencer), QStringLiteral("950"));

    // The speed box is fine ("" gives 100), but nothing of it is applied
    // either.
    QSignalSpy rejected(m_machine.get(), &ReelMachine::intervalRejected);
    QSignalSpy boxTexts(m_machine.get(), &ReelMachine::boxTextChanged);
    // A bad sequencer text makes autoStart return false without starting anything.
    QVERIFY(!m_machine->autoStart(QString(), typed));
    // Exactly one rejection, naming the sequencer box.
    QCOMPARE(rejected.size(), 1);
    QCOMPARE(rejected.first().first().value<IntervalBox>(), IntervalBox::Sequencer);
    // The sequencer box is announced changed once and reads 950 again, while the speed box is not
    // announced at all.
    QCOMPARE(boxTexts.size(), 1);
    QCOMPARE(boxTexts.first().at(0).value<IntervalBox>(), IntervalBox::Sequencer);
    QCOMPARE(m_machine->boxText(IntervalBox::Sequencer), QStringLiteral("950"));
    // The machine stays at rest with the controls as before an auto start.
    QVERIFY(m_machine->isAtRest());
    QVERIFY(enabled(AutoStart) && enabled(Start) && !enabled(AutoStop));
}

void TestReelMachineAuto::autoStartAndStopSwitchTheControls()
{
    // Controls enabled at rest and disabled throughout auto play.
    const MachineControl resting[] = {Start, End, Up1, Down1, Up2, Down2, Up3, Down3};
    QSignalSpy focus(m_machine.get(), &ReelMachine::focusRequested);

    autoStart();
    for (MachineControl control : resting)
        QVERIFY(!enabled(control));
    QVERIFY(!enabled(AutoStart) && enabled(AutoStop));
    // Stop buttons stay disabled both in auto play and after auto stop.
    QVERIFY(!enabled(Stop1) && !enabled(Stop2) && !enabled(Stop3));
    // Focus follows the enabled auto button: AutoStop after starting, AutoStart after stopping.
    QCOMPARE(focus.last().first().value<MachineControl>(), AutoStop);
    // The speed text 100 sets timer 1 to 100 ms and the default sequencer text sets timer 4 to
    // 1075 ms.
    QCOMPARE(inspect(*m_machine).timerInterval(1), 100);
    QCOMPARE(inspect(*m_machine).timerInterval(4), 1075);
    QVERIFY(!m_machine->isAtRest());

    m_machine->autoStop();
    for (MachineControl control : resting)
        QVERIFY(enabled(control));
    QVERIFY(enabled(AutoStart) && !enabled(AutoStop));
    QVERIFY(!enabled(Stop1) && !enabled(Stop2) && !enabled(Stop3));
    QVERIFY(m_machine->isAtRest());
    QCOMPARE(focus.last().first().value<MachineControl>(), AutoStart);
}

void TestReelMachineAuto::oneFullCycle()
{
    autoStart();
    const QString design = judgementLabel();
    struct Expected
    {
        QList<bool> spinning;
        bool judged;
    };
    // After step 1 the left reel has stopped, after 2 the middle, after 3 the right with the
    // pattern judged; step 4 keeps the result, and steps 5 and 6 spin all reels with the display
    // cleared.
    const Expected steps[] = {
            {{false, true, true}, false},  {{false, false, true}, false}, {{false, false, false}, true},
            {{false, false, false}, true}, {{true, true, true}, false},   {{true, true, true}, false},
    };
    // Two cycles, so the wrap from step 6 back to step 1 is covered.
    for (int cycle = 0; cycle < 2; ++cycle) {
        for (int step = 1; step <= 6; ++step) {
            // A different number of reel ticks before each step, 4 to 9, varies the stopping
            // positions.
            tickAllReels(3 + step);
            tickSequencer(1);
            const Expected &expected = steps[step - 1];
            // The counter reads the step just done, with step 6 wrapping to 0.
            QCOMPARE(inspect(*m_machine).autostep(), qint16(step % 6));
            QCOMPARE(reelTimersEnabled(), expected.spinning);
            if (expected.judged) {
                // The judged pattern is each reel's top-row index: position 0 counts as 21, so it
                // gives index 1, and position 5 gives 17.
                const auto [yakumei, tamaya] = judgementOf(topRowIndex(inspect(*m_machine).reel(1).position()),
                                                           topRowIndex(inspect(*m_machine).reel(2).position()),
                                                           topRowIndex(inspect(*m_machine).reel(3).position()));
                QCOMPARE(judgementLabel(), yakumei);
                QCOMPARE(inspect(*m_machine).tamaya(), tamaya);
            } else if (step >= 5) {
                // From step 5 on the label is empty and the lamp off.
                QCOMPARE(judgementLabel(), QString());
                QVERIFY(!lampLit());
            } else if (cycle == 0) {
                // Auto start leaves the display alone until the clearing step.
                QCOMPARE(judgementLabel(), design);
            }
        }
    }
    // The sequencer timer is still enabled after twelve steps.
    QVERIFY(m_machine->isTimerEnabled(4));
}

void TestReelMachineAuto::cyclePositionSurvivesAutoStop()
{
    autoStart();
    // After two steps the left and middle reels have stopped; auto stop keeps autostep at 2.
    tickAllReels(4);
    tickSequencer(2);
    m_machine->autoStop();
    QCOMPARE(inspect(*m_machine).autostep(), qint16(2));

    // The restart sets all three reels spinning and goes on at step 3: the
    // right reel stops and the pattern is judged while the others spin.
    autoStart();
    // The restart spins all three reels, including the two that had stopped.
    QCOMPARE(reelTimersEnabled(), (QList<bool> {true, true, true}));
    tickAllReels(5);
    tickSequencer(1);
    QCOMPARE(inspect(*m_machine).autostep(), qint16(3));
    QCOMPARE(reelTimersEnabled(), (QList<bool> {true, true, false}));
    const QList<int> firstJudged {inspect(*m_machine).r1jyoudan(), inspect(*m_machine).r2jyoudan(),
                                  inspect(*m_machine).r3jyoudan()};
    // The judged left index is the left reel's current top row, read while it spins.
    QCOMPARE(firstJudged[0], topRowIndex(inspect(*m_machine).reel(1).position()));

    // Step 4 judges again: the left reel has moved two ticks, so its index changes, while the
    // stopped right reel keeps its own.
    tickAllReels(2);
    tickSequencer(1);
    QCOMPARE(inspect(*m_machine).autostep(), qint16(4));
    const QList<int> secondJudged {inspect(*m_machine).r1jyoudan(), inspect(*m_machine).r2jyoudan(),
                                   inspect(*m_machine).r3jyoudan()};
    QVERIFY(secondJudged[0] != firstJudged[0]);
    QCOMPARE(secondJudged[2], firstJudged[2]);
    const auto [yakumei, tamaya] = judgementOf(secondJudged[0], secondJudged[1], secondJudged[2]);
    QCOMPARE(judgementLabel(), yakumei);

    // Steps 5, 6 and 1 bring the cycle round to 1, where only the left reel stops.
    tickSequencer(3);
    QCOMPARE(inspect(*m_machine).autostep(), qint16(1));
    QCOMPARE(reelTimersEnabled(), (QList<bool> {false, true, true}));
}

void TestReelMachineAuto::autoStopKeepsTheDisplay_data()
{
    QTest::addColumn<int>("steps");
    QTest::addColumn<bool>("showsResult");
    QTest::newRow("after step 3") << 3 << true;
    QTest::newRow("after step 4") << 4 << true;
    QTest::newRow("after step 5") << 5 << false;
    QTest::newRow("after step 6") << 6 << false;
}

void TestReelMachineAuto::autoStopKeepsTheDisplay()
{
    QFETCH(int, steps);
    QFETCH(bool, showsResult);
    autoStart();
    // Two reel ticks and one step per pass; steps 3 and 4 hold a result, and steps 5 and 6 have
    // cleared it.
    for (int i = 0; i < steps; ++i) {
        tickAllReels(2);
        tickSequencer(1);
    }
    // Positions before the stop, to show that auto stop halts the reels.
    const QList<qint16> positions {inspect(*m_machine).reel(1).position(), inspect(*m_machine).reel(2).position(),
                                   inspect(*m_machine).reel(3).position()};
    m_machine->autoStop();
    // The label keeps the machine's yakumei after steps 3 and 4 and stays empty after 5 and 6; the
    // lamp is lit only for a shown win.
    QCOMPARE(judgementLabel(), showsResult ? inspect(*m_machine).yakumei() : QString());
    QCOMPARE(lampLit(), showsResult && inspect(*m_machine).tamaya() == winMarkText);
    // Since only enabled timers tick, unchanged positions show that auto stop disabled all three
    // reel timers.
    tickAllReels(3);
    QCOMPARE((QList<qint16> {inspect(*m_machine).reel(1).position(), inspect(*m_machine).reel(2).position(),
                             inspect(*m_machine).reel(3).position()}),
             positions);
    // Back at rest: Start enabled, stop buttons still disabled.
    QVERIFY(!enabled(Stop1) && enabled(Start));
}

void TestReelMachineAuto::lampFromManualPlayStaysUntilTheClearingStep()
{
    // Steps that leave the new window's winning pattern (1, 1, 1) lit.
    m_machine->stepDown(1);
    m_machine->stepUp(1);
    // Manual play has lit the lamp before auto play begins.
    QVERIFY(lampLit());

    autoStart();
    // Auto start does not put out a lamp lit by manual play.
    QVERIFY(lampLit());
    // Spin the reels to a pattern without the win mark before the right
    // reel stops at step 3; the switching form leaves the lamp alone.
    tickSequencer(1);
    tickAllReels(1);
    tickSequencer(1);
    int ticks = 0;
    // Ticks the right reel until the pattern is no longer a win, at most 21 ticks.
    while (judgementOf(topRowIndex(inspect(*m_machine).reel(1).position()),
                       topRowIndex(inspect(*m_machine).reel(2).position()),
                       topRowIndex(inspect(*m_machine).reel(3).position()))
                           .second
                   == winMarkText
           && ticks < 21) {
        tickAllReels(1);
        ++ticks;
    }
    // Step 3 judges a pattern with no win mark: the label shows its text, yet the lamp stays lit.
    tickSequencer(1);
    QVERIFY(inspect(*m_machine).tamaya().isEmpty());
    QCOMPARE(judgementLabel(), inspect(*m_machine).yakumei());
    QVERIFY(lampLit());
    // Step 4 still leaves the lamp lit; step 5, the clearing step, puts it out.
    tickSequencer(1);
    QVERIFY(lampLit());
    tickSequencer(1);
    QVERIFY(!lampLit());
}

QTEST_GUILESS_MAIN(TestReelMachineAuto)
#include "tst_reelmachineauto.moc"
