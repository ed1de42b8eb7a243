// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fakejudgementdisplay.h"

#include "coordinator/reelcoordinator.h"
#include "judge/subtables.h"
#include "machine/patternindex.h"
#include "machine/reelmachine.h"
#include "machine/strips.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace sorvex;

namespace {

// Turns a pattern into a list so that QCOMPARE can compare patterns and print them.
QList<int> asList(const StopPattern &pattern)
{
    return {pattern.t1, pattern.t2, pattern.t3};
}

const StopPattern question {13, 16, 16}; // W1, a reach-me pattern

} // namespace

// Who moves the reels, who may see a judgement and what becomes history:
// the coordinator between the machine, a display, the record and the quiz.
class TestReelCoordinator : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void aConcealedQuestionIsNotHistoryUntilAnswered();
    void theQuestionGoesTheMomentTheReelsStart();
    void aJumpWithdrawsTheQuestion();
    void aStepWithdrawsTheQuestionBeforeItIsJudged();
    void aWithdrawnQuestionIsHistoryOnce();
    void movesAreRefusedWhileTheReelsRun();
    void eachRestIsRecordedOnce_data();
    void eachRestIsRecordedOnce();
    void refusalChangesAreReported();
    void aPracticeSpinRunsAtTheSpeedBoxOnlyFromRest();
    void aPracticeStopTakesBackTheTicksSinceThePress_data();
    void aPracticeStopTakesBackTheTicksSinceThePress();
    void aPracticeSpinIsHistoryAsPractice();
    void onlyAPracticeSpinIsStoppedAsOfAPress();

private:
    // The display and the coordinator are built on references to the machine, and the coordinator
    // also refers to the display, so the machine must outlive both of them.
    std::unique_ptr<ReelMachine> m_machine;
    std::unique_ptr<testing::FakeJudgementDisplay> m_display;
    std::unique_ptr<ReelCoordinator> m_coordinator;
    // What the coordinator recorded, newest first, as the history shows it.
    QList<JudgementEvent> m_recorded;
};

// Each test gets a fresh machine, display and coordinator, in dependency order. Each recorded
// event is prepended, which keeps m_recorded newest first.
void TestReelCoordinator::init()
{
    m_machine = std::make_unique<ReelMachine>();
    m_display = std::make_unique<testing::FakeJudgementDisplay>(*m_machine);
    m_coordinator = std::make_unique<ReelCoordinator>(*m_machine, *m_display);
    m_recorded.clear();
    connect(m_coordinator.get(), &ReelCoordinator::judgementRecorded, this,
            [this](const JudgementEvent &event) { m_recorded.prepend(event); });
}

// Destroys the objects in reverse order of construction, so nothing is left referring to a
// destroyed machine or display.
void TestReelCoordinator::cleanup()
{
    m_coordinator.reset();
    m_display.reset();
    m_machine.reset();
}

// Asking puts the question's pattern on the reels and conceals the display. questionJudged fires
// once, but nothing reaches the record until the question is answered.
void TestReelCoordinator::aConcealedQuestionIsNotHistoryUntilAnswered()
{
    QSignalSpy judged(m_coordinator.get(), &ReelCoordinator::questionJudged);
    QVERIFY(m_coordinator->askQuestion(question));
    QCOMPARE(asList(m_machine->shownPattern()), asList(question));
    QVERIFY(m_display->isConcealed());
    QCOMPARE(m_display->shownText(), QString());
    QCOMPARE(judged.size(), 1);
    // Neither the history nor the seen counts give the answer away.
    QVERIFY(m_recorded.isEmpty());
    QVERIFY(m_coordinator->canAnswer());

    // Answering gives the judgement of that cell (13, 16, 16) with its lamp lit, unconceals the
    // display and records one Quiz event with the question's pattern.
    const std::optional<JudgementEvent> answered = m_coordinator->answerQuestion();
    QVERIFY(answered);
    QCOMPARE(answered->code, cellCode(13, 16, 16));
    QVERIFY(answered->lampLit);
    QVERIFY(!m_display->isConcealed());
    QVERIFY(m_display->isLampShown());
    QCOMPARE(m_recorded.size(), 1);
    QCOMPARE(m_recorded.front().cause, JudgementCause::Quiz);
    QCOMPARE(asList(m_recorded.front().pattern), asList(question));
    // Answered once only.
    QVERIFY(!m_coordinator->answerQuestion());
    QCOMPARE(m_recorded.size(), 1);
}

void TestReelCoordinator::theQuestionGoesTheMomentTheReelsStart()
{
    QSignalSpy withdrawn(m_coordinator.get(), &ReelCoordinator::questionWithdrawn);
    m_coordinator->askQuestion(question);
    // Starting the reels withdraws the question at once, with the reason ReelsStarted, before any
    // tick or stop.
    QVERIFY(m_machine->start(QStringLiteral("100")));
    // Before any reel stops: no answer can be taken about a spinning reel.
    QCOMPARE(withdrawn.size(), 1);
    QCOMPARE(withdrawn.first().at(0).value<QuestionWithdrawal>(), QuestionWithdrawal::ReelsStarted);
    QVERIFY(!m_coordinator->hasOpenQuestion());
    QVERIFY(!m_coordinator->canAnswer());
    QVERIFY(!m_coordinator->answerQuestion());
    QVERIFY(!m_display->isConcealed());

    // The same for the auto mode.
    for (int reel = 1; reel <= 3; ++reel)
        m_machine->stop(reel);
    // All three reels were stopped, so the machine is at rest and may be asked again; starting the
    // auto mode withdraws this second question too.
    m_coordinator->askQuestion(question);
    QVERIFY(m_machine->autoStart(QStringLiteral("100"), QStringLiteral("1075")));
    QCOMPARE(withdrawn.size(), 2);
    QVERIFY(!m_coordinator->hasOpenQuestion());
}

void TestReelCoordinator::aJumpWithdrawsTheQuestion()
{
    QSignalSpy withdrawn(m_coordinator.get(), &ReelCoordinator::questionWithdrawn);
    m_coordinator->askQuestion(question);
    // A jump both moves the reels to the given pattern and withdraws the question, with the reason
    // Jumped, and the jump is recorded with the cause Jump.
    QVERIFY(m_coordinator->moveTo({1, 5, 17}));
    QCOMPARE(asList(m_machine->shownPattern()), (QList<int> {1, 5, 17}));
    QCOMPARE(withdrawn.size(), 1);
    QCOMPARE(withdrawn.first().at(0).value<QuestionWithdrawal>(), QuestionWithdrawal::Jumped);
    QVERIFY(!m_coordinator->hasOpenQuestion());
    QVERIFY(!m_display->isConcealed());
    QCOMPARE(m_recorded.front().cause, JudgementCause::Jump);
}

void TestReelCoordinator::aStepWithdrawsTheQuestionBeforeItIsJudged()
{
    QSignalSpy withdrawn(m_coordinator.get(), &ReelCoordinator::questionWithdrawn);
    bool concealedWhenStepJudged = true;
    // Captures whether the display was still concealed at the moment the machine judged the step.
    // False here means the withdrawal came before the judgement.
    connect(m_machine.get(), &ReelMachine::judged, this, [&](const JudgementEvent &event) {
        if (event.cause == JudgementCause::Step)
            concealedWhenStepJudged = m_display->isConcealed();
    });
    m_coordinator->askQuestion(question);
    m_machine->stepDown(2);
    QCOMPARE(withdrawn.size(), 1);
    QCOMPARE(withdrawn.first().at(0).value<QuestionWithdrawal>(), QuestionWithdrawal::ReelsMoved);
    // Shown (and so announced) as any step is.
    QVERIFY(!concealedWhenStepJudged);
}

void TestReelCoordinator::aWithdrawnQuestionIsHistoryOnce()
{
    m_coordinator->askQuestion(question);
    // The step withdraws the question, which records its pattern as Quiz, and then the step's own
    // judgement is recorded. Closing the question afterwards adds no second Quiz record.
    m_machine->stepDown(2);
    // The question's pattern was on the reels, then the step's.
    QCOMPARE(m_recorded.size(), 2);
    QCOMPARE(m_recorded[1].cause, JudgementCause::Quiz);
    QCOMPARE(asList(m_recorded[1].pattern), asList(question));
    QCOMPARE(m_recorded[0].cause, JudgementCause::Step);
    m_coordinator->withdrawQuestion(QuestionWithdrawal::Closed);
    QCOMPARE(m_recorded.size(), 2);
}

void TestReelCoordinator::movesAreRefusedWhileTheReelsRun()
{
    // While the reels run, moveRefusal holds a reason, and moveTo and askQuestion both fail,
    // whatever the pattern.
    m_machine->start(QStringLiteral("100"));
    QVERIFY(!m_coordinator->moveRefusal().isEmpty());
    QVERIFY(!m_coordinator->moveTo({1, 5, 17}));
    QVERIFY(!m_coordinator->askQuestion(question));
    QVERIFY(!m_display->isConcealed());
    QVERIFY(!m_coordinator->askQuestion({0, 1, 1}));
}

void TestReelCoordinator::eachRestIsRecordedOnce_data()
{
    QTest::addColumn<QString>("play");
    QTest::addColumn<int>("recorded");
    QTest::addColumn<QString>("cause");
    QTest::newRow("a spin") << "spin" << 1 << "spin";
    QTest::newRow("a step") << "step" << 1 << "step";
    // The auto mode judges each cycle twice: one rest.
    QTest::newRow("an auto cycle") << "auto" << 1 << "auto";
    // Stopped after its first judgement and started again, the cycle's
    // second judgement comes while two reels spin: not a rest.
    QTest::newRow("a resumed auto cycle") << "resumed auto" << 1 << "auto";
}

// Plays one scenario per data row and checks the record count and the newest event's cause. The
// spin case stops the reels in the order 3, 1, 2, and the record keeps that order. The resumed
// case stops and restarts the auto mode after three sequencer ticks, then ticks reel 2 before the
// fourth sequencer tick.
void TestReelCoordinator::eachRestIsRecordedOnce()
{
    QFETCH(QString, play);
    QFETCH(int, recorded);
    QFETCH(QString, cause);
    ReelMachine &machine = *m_machine;
    if (play == QLatin1String("spin")) {
        machine.start(QStringLiteral("100"));
        machine.tick(1);
        machine.stop(3);
        machine.stop(1);
        machine.stop(2);
        QCOMPARE(m_recorded.front().stopOrder, (QList<int> {3, 1, 2}));
    } else if (play == QLatin1String("step")) {
        machine.stepUp(3);
    } else {
        machine.autoStart(QStringLiteral("100"), QStringLiteral("1075"));
        machine.tick(1);
        for (int step = 0; step < 3; ++step)
            machine.sequencerTick();
        if (play == QLatin1String("resumed auto")) {
            machine.autoStop();
            machine.autoStart(QStringLiteral("100"), QStringLiteral("1075"));
            machine.tick(2);
        }
        machine.sequencerTick();
    }
    QCOMPARE(int(m_recorded.size()), recorded);
    // Maps the data column's cause name to its enum value; at() throws on a name missing from the
    // map.
    const std::map<QString, JudgementCause> causes = {{QStringLiteral("spin"), JudgementCause::Spin},
                                                      {QStringLiteral("step"), JudgementCause::Step},
                                                      {QStringLiteral("auto"), JudgementCause::AutoMode}};
    QCOMPARE(m_recorded.front().cause, causes.at(cause));
}

void TestReelCoordinator::refusalChangesAreReported()
{
    // moveRefusalChanged fires on each change of the refusal. Starting gives the running message,
    // stopping all three reels clears it to empty, and the auto mode gives its own message.
    QSignalSpy refusal(m_coordinator.get(), &ReelCoordinator::moveRefusalChanged);
    m_machine->start(QStringLiteral("100"));
    QCOMPARE(refusal.size(), 1);
    QVERIFY(refusal.last().at(0).toString().contains(QStringLiteral("回転中")));
    for (int reel = 1; reel <= 3; ++reel)
        m_machine->stop(reel);
    QCOMPARE(refusal.size(), 2);
    QCOMPARE(refusal.last().at(0).toString(), QString());
    // The auto mode says why in its own words, once it runs.
    m_machine->autoStart(QStringLiteral("100"), QStringLiteral("1075"));
    QVERIFY(refusal.last().at(0).toString().contains(QStringLiteral("オートモード")));
    QCOMPARE(m_coordinator->moveRefusal(), refusal.last().at(0).toString());
}

void TestReelCoordinator::aPracticeSpinRunsAtTheSpeedBoxOnlyFromRest()
{
    // The practice clock is injected, so startTime is exactly the value of now.
    qint64 now = 5000;
    m_coordinator->setPracticeClock([&now] { return now; });
    QSignalSpy withdrawn(m_coordinator.get(), &ReelCoordinator::questionWithdrawn);
    m_coordinator->askQuestion(question);
    m_coordinator->setReelSpeedText(QStringLiteral("35"));
    QCOMPARE(m_display->reelSpeedText(), QStringLiteral("35"));

    // The interval 35 comes from the speed box and the slow factor from the argument, so
    // tickInterval is 35 × 2 = 70. The spin starts from the question's pattern, and the question
    // is withdrawn as ReelsStarted. A second start is refused while a reel spins.
    const std::optional<PracticeSpin> spin = m_coordinator->startPractice(2);
    QVERIFY(spin);
    QCOMPARE(spin->interval, 35);
    QCOMPARE(spin->slowFactor, 2);
    QCOMPARE(spin->tickInterval(), 70);
    QCOMPARE(spin->startTime, 5000);
    QCOMPARE(asList(spin->start), asList(question));
    QCOMPARE(withdrawn.size(), 1);
    QCOMPARE(withdrawn.first().at(0).value<QuestionWithdrawal>(), QuestionWithdrawal::ReelsStarted);
    QVERIFY(m_coordinator->isPracticeReelSpinning(1));
    QVERIFY(!m_coordinator->startPractice(1));

    // A box that gives no interval starts nothing.
    for (int reel = 1; reel <= 3; ++reel)
        m_coordinator->stopPractice(reel, now);
    m_coordinator->setReelSpeedText(QStringLiteral("fast"));
    QVERIFY(!m_coordinator->startPractice(1));
    QVERIFY(m_coordinator->isAtRest());
}

void TestReelCoordinator::aPracticeStopTakesBackTheTicksSinceThePress_data()
{
    QTest::addColumn<QList<qint64>>("ticks");
    QTest::addColumn<qint64>("press");
    QTest::addColumn<int>("takenBack");
    // Ticks 35 ms apart after a start at 1000. The ticks taken back are those strictly later than
    // the press: a press at 1090 takes back 1105 and 1140, which is 2; a press at 1070 keeps the
    // tick at 1070, which is also 2; a press at 1069 takes back 3.
    const QList<qint64> ticks {1035, 1070, 1105, 1140};
    QTest::newRow("after the last tick") << ticks << qint64(1150) << 0;
    QTest::newRow("between ticks") << ticks << qint64(1090) << 2;
    QTest::newRow("on a tick: it had moved") << ticks << qint64(1070) << 2;
    QTest::newRow("a moment before a tick") << ticks << qint64(1069) << 3;
    QTest::newRow("before the first tick") << ticks << qint64(1010) << 4;
}

void TestReelCoordinator::aPracticeStopTakesBackTheTicksSinceThePress()
{
    QFETCH(QList<qint64>, ticks);
    QFETCH(qint64, press);
    QFETCH(int, takenBack);
    qint64 now = 1000;
    m_coordinator->setPracticeClock([&now] { return now; });
    QSignalSpy ticked(m_coordinator.get(), &ReelCoordinator::practiceTicked);
    const std::optional<PracticeSpin> spin = m_coordinator->startPractice(1);
    QVERIFY(spin);
    // Both reels 2 and 3 tick at each time, and each tick emits practiceTicked with its time as
    // the second argument. That gives 2 × 4 signals, the last carrying 1140.
    for (qint64 time : ticks) {
        now = time;
        m_machine->tick(2);
        // The other reels' ticks are theirs alone.
        m_machine->tick(3);
    }
    QCOMPARE(ticked.size(), 2 * ticks.size());
    QCOMPARE(ticked.last().at(1).toLongLong(), ticks.last());
    // The clock now reads after the last tick, while the press time passed to stopPractice is
    // earlier; only the press decides what is taken back.
    now = ticks.last() + 5;

    // stopPractice returns the count taken back. Reel 2 ends at its start index minus the four
    // ticks plus that count, wrapped; for a press at 1090 that is start - 4 + 2.
    QCOMPARE(m_coordinator->stopPractice(2, press), std::optional<int>(takenBack));
    QVERIFY(!m_coordinator->isPracticeReelSpinning(2));
    QCOMPARE(m_machine->shownPattern().t2, wrapTopRowIndex(spin->start.t2 - int(ticks.size()) + takenBack));
    // Taking back is not a tick, and a stopped reel is not stopped again.
    QCOMPARE(ticked.size(), 2 * ticks.size());
    QCOMPARE(m_coordinator->stopPractice(2, press), std::nullopt);
}

void TestReelCoordinator::aPracticeSpinIsHistoryAsPractice()
{
    // Reel 1 ticks once, then the reels stop in the order 1, 3, 2 at the current practice time, so
    // nothing is taken back. The spin is recorded once, as Practice, and one tick leaves reel 1 at
    // 21.
    m_coordinator->startPractice(1);
    m_machine->tick(1);
    for (int reel : {1, 3, 2})
        m_coordinator->stopPractice(reel, m_coordinator->practiceTime());
    QVERIFY(m_coordinator->isAtRest());
    QCOMPARE(m_recorded.size(), 1);
    QCOMPARE(m_recorded.front().cause, JudgementCause::Practice);
    QCOMPARE(m_recorded.front().stopOrder, (QList<int> {1, 3, 2}));
    QCOMPARE(m_recorded.front().pattern.t1, 21);
    QVERIFY(!m_coordinator->isPracticeReelSpinning(1));
}

void TestReelCoordinator::onlyAPracticeSpinIsStoppedAsOfAPress()
{
    QSignalSpy ticked(m_coordinator.get(), &ReelCoordinator::practiceTicked);
    // Started on the machine directly rather than through startPractice, the reels' ticks emit no
    // practiceTicked. stopPractice refuses and leaves reel 1's timer running, and startPractice is
    // refused because the reels run.
    m_machine->start(QStringLiteral("35"));
    m_machine->tick(1);
    QCOMPARE(ticked.size(), 0);
    QCOMPARE(m_coordinator->stopPractice(1, m_coordinator->practiceTime()), std::nullopt);
    QVERIFY(m_machine->isTimerEnabled(1));
    QVERIFY(!m_coordinator->startPractice(1));
}

QTEST_GUILESS_MAIN(TestReelCoordinator)
#include "tst_reelcoordinator.moc"
