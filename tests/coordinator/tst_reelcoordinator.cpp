// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fakejudgementdisplay.h"

#include "coordinator/reelcoordinator.h"
#include "judge/subtables.h"
#include "machine/patternindex.h"
#include "machine/reelmachine.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace sorvex;

namespace {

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

private:
    std::unique_ptr<ReelMachine> m_machine;
    std::unique_ptr<testing::FakeJudgementDisplay> m_display;
    std::unique_ptr<ReelCoordinator> m_coordinator;
    // What the coordinator recorded, newest first, as the history shows it.
    QList<JudgementEvent> m_recorded;
};

void TestReelCoordinator::init()
{
    m_machine = std::make_unique<ReelMachine>();
    m_display = std::make_unique<testing::FakeJudgementDisplay>(*m_machine);
    m_coordinator = std::make_unique<ReelCoordinator>(*m_machine, *m_display);
    m_recorded.clear();
    connect(m_coordinator.get(), &ReelCoordinator::judgementRecorded, this,
            [this](const JudgementEvent &event) { m_recorded.prepend(event); });
}

void TestReelCoordinator::cleanup()
{
    m_coordinator.reset();
    m_display.reset();
    m_machine.reset();
}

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
    m_coordinator->askQuestion(question);
    QVERIFY(m_machine->autoStart(QStringLiteral("100"), QStringLiteral("1075")));
    QCOMPARE(withdrawn.size(), 2);
    QVERIFY(!m_coordinator->hasOpenQuestion());
}

void TestReelCoordinator::aJumpWithdrawsTheQuestion()
{
    QSignalSpy withdrawn(m_coordinator.get(), &ReelCoordinator::questionWithdrawn);
    m_coordinator->askQuestion(question);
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
    const std::map<QString, JudgementCause> causes = {{QStringLiteral("spin"), JudgementCause::Spin},
                                                      {QStringLiteral("step"), JudgementCause::Step},
                                                      {QStringLiteral("auto"), JudgementCause::AutoMode}};
    QCOMPARE(m_recorded.front().cause, causes.at(cause));
}

void TestReelCoordinator::refusalChangesAreReported()
{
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

QTEST_GUILESS_MAIN(TestReelCoordinator)
#include "tst_reelcoordinator.moc"
