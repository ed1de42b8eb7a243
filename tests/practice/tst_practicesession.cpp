// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fakejudgementdisplay.h"

#include "coordinator/reelcoordinator.h"
#include "machine/reelmachine.h"
#include "practice/rules/memorypracticestore.h"
#include "practice/rules/practicesession.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace sorvex;

namespace {

// A fixed wall time, so that press times can be compared exactly.
const QDateTime wallNow(QDate(2024, 5, 6), QTime(20, 0), Qt::UTC);

} // namespace

// The practice over the coordinator of a plain reel machine, on a clock the
// test moves: which presses it takes, where the reels stop, what it keeps.
class TestPracticeSession : public QObject
{
    Q_OBJECT

private slots:
    // Each test gets a fresh machine, coordinator, store and session.
    void init();
    void cleanup();

    void oneReelTimedTheOthersStoppedRightAfter();
    void allThreeInOrder();
    void slowModeIsKeptWithTheFigure();
    void figuresBeginWithWhatTheStoreHolds();
    void closingStopsTheReelsUntimed();
    void onlyFromRest();

private:
    void tickAt(qint64 time, std::initializer_list<int> reels = {1, 2, 3});
    void startWith(const PracticeTarget &target, int slowFactor = 1);

    // The practice clock in ms, read by the coordinator through the lambda set in init.
    qint64 m_now = 0;
    std::unique_ptr<ReelMachine> m_machine;
    std::unique_ptr<testing::FakeJudgementDisplay> m_display;
    std::unique_ptr<ReelCoordinator> m_coordinator;
    std::unique_ptr<MemoryPracticeStore> m_store;
    std::unique_ptr<PracticeSession> m_session;
};

// Built in dependency order: the display needs the machine, the coordinator both, and the session
// the coordinator and the store; the reel speed text "35" gives presses a 35 ms interval.
void TestPracticeSession::init()
{
    m_now = 1000;
    m_machine = std::make_unique<ReelMachine>();
    m_display = std::make_unique<testing::FakeJudgementDisplay>(*m_machine);
    m_coordinator = std::make_unique<ReelCoordinator>(*m_machine, *m_display);
    m_coordinator->setPracticeClock([this] { return m_now; });
    m_coordinator->setReelSpeedText(QStringLiteral("35"));
    m_store = std::make_unique<MemoryPracticeStore>();
    m_session = std::make_unique<PracticeSession>(*m_coordinator, *m_store);
    m_session->setWallClock([] { return wallNow; });
}

// Torn down in the reverse order so that nothing outlives an object it refers to.
void TestPracticeSession::cleanup()
{
    m_session.reset();
    m_store.reset();
    m_coordinator.reset();
    m_display.reset();
    m_machine.reset();
}

// The clock is moved before the ticks, so each tick is taken at that time.
void TestPracticeSession::tickAt(qint64 time, std::initializer_list<int> reels)
{
    m_now = time;
    for (int reel : reels)
        m_machine->tick(reel);
}

void TestPracticeSession::startWith(const PracticeTarget &target, int slowFactor)
{
    m_session->setTarget(target);
    m_session->setSlowFactor(slowFactor);
    QVERIFY(m_session->start());
}

// The press happened at 1050 but is handled at 1075, after the tick at 1070, so one tick is taken
// back.
void TestPracticeSession::oneReelTimedTheOthersStoppedRightAfter()
{
    QSignalSpy recorded(m_coordinator.get(), &ReelCoordinator::judgementRecorded);
    // From (1, 1, 1) the left reel's red seven comes to the middle row at
    // index 21, one tick on.
    startWith({Symbol::RedSeven, PracticeReels::Left, Row::Middle});
    QCOMPARE(m_session->nextReel(), 1);
    tickAt(1035);
    tickAt(1070);
    m_now = 1075;
    // Pressed before the tick at 1070, handled after it.
    const std::optional<PracticePress> press = m_session->press(1, {1050, PressTimeSource::Event});

    QVERIFY(press);
    QCOMPARE(press->errorSymbols, 0);
    QCOMPARE(press->errorMs, -2.5);
    QCOMPARE(press->ticksTakenBack, 1);
    QCOMPARE(press->stoppedIndex, 21);
    QCOMPARE(press->timeSource, PressTimeSource::Event);
    // The press's wall time is wallNow less the 1075 - 1050 = 25 ms since the press.
    QCOMPARE(press->time, wallNow.addMSecs(-25));
    QCOMPARE(press->interval, 35);
    QCOMPARE(m_machine->shownPattern().t1, 21);
    // The other two stopped where they were, and the stop was judged.
    QVERIFY(m_machine->isAtRest());
    // The middle reel kept the second tick's index 20, while the left reel went back to 21.
    QCOMPARE(m_machine->shownPattern().t2, 20);
    QCOMPARE(recorded.size(), 1);
    QCOMPARE(recorded.first().first().value<JudgementEvent>().cause, JudgementCause::Practice);
    QCOMPARE(m_store->presses().size(), 1);
    QCOMPARE(m_store->presses().first().ticksTakenBack, 1);
    QCOMPARE(m_session->nextReel(), 0);
    QVERIFY(m_session->canStart());
    QCOMPARE(m_session->figures().figures({35, 1}, 1).streak, 1);
}

void TestPracticeSession::allThreeInOrder()
{
    QSignalSpy judged(m_session.get(), &PracticeSession::pressJudged);
    startWith({Symbol::RedSeven, PracticeReels::AllInOrder, Row::Top});
    tickAt(1035);
    // Out of order: refused, and nothing stops.
    QVERIFY(!m_session->press(2, {1040, PressTimeSource::Event}));
    QVERIFY(m_machine->isTimerEnabled(2));

    // At 21 the red seven in the top row is one tick late on every reel.
    for (int reel = 1; reel <= 3; ++reel) {
        m_now = 1040 + reel;
        const std::optional<PracticePress> press = m_session->press(reel, {m_now, PressTimeSource::Handling});
        QVERIFY(press);
        QCOMPARE(press->errorSymbols, 1);
        QCOMPARE(press->reel, reel);
        // The machine comes to rest only with the third press.
        QCOMPARE(m_machine->isAtRest(), reel == 3);
    }
    QCOMPARE(judged.size(), 3);
    QCOMPARE(m_session->figures().figures({35, 1}, 0).presses, 3);
    QCOMPARE(m_store->presses().last().timeSource, PressTimeSource::Handling);
    QCOMPARE(m_store->presses().last().target.reels, PracticeReels::AllInOrder);
}

// At slow factor 3 a tick lasts 35 × 3 = 105 ms, and the factor is stored with the press so its
// figures stay apart from the real speed.
void TestPracticeSession::slowModeIsKeptWithTheFigure()
{
    startWith({Symbol::RedSeven, PracticeReels::Middle, Row::Top}, 3);
    QCOMPARE(m_session->speed(), std::optional<PracticeSpeed>(PracticeSpeed {35, 3}));
    // Index 1 from 1000 to the first tick, 105 ms on: exact a tick's width.
    m_now = 1100;
    const std::optional<PracticePress> press = m_session->press(2, {1100, PressTimeSource::Event});
    QCOMPARE(press->errorSymbols, 0);
    QCOMPARE(press->errorMs, 47.5);
    QCOMPARE(press->slowFactor, 3);
    QCOMPARE(m_session->figures().figures({35, 3}, 2).presses, 1);
    QCOMPARE(m_session->figures().figures({35, 1}, 2).presses, 0);
}

// A new session is built over a store that already holds two presses; its figures include them and
// its speed is that of the later one, {35, 2}.
void TestPracticeSession::figuresBeginWithWhatTheStoreHolds()
{
    PracticePress earlier;
    earlier.time = wallNow.addDays(-1);
    earlier.reel = 3;
    earlier.interval = 100;
    m_store->add(earlier);
    earlier.interval = 35;
    earlier.slowFactor = 2;
    m_store->add(earlier);
    const PracticeSession session(*m_coordinator, *m_store);
    QCOMPARE(session.figures().figures({100, 1}, 3).exact, 1);
    QCOMPARE(session.speed(), std::optional<PracticeSpeed>(PracticeSpeed {35, 2}));
}

// Abandoning after the first press stops the other reels without a practice press: only one press
// is stored, only one judgement recorded, and later presses are refused.
void TestPracticeSession::closingStopsTheReelsUntimed()
{
    QSignalSpy recorded(m_coordinator.get(), &ReelCoordinator::judgementRecorded);
    startWith({Symbol::Cherry, PracticeReels::AllInOrder, Row::Bottom});
    tickAt(1035);
    m_session->press(1, {1036, PressTimeSource::Event});
    m_session->abandon();
    QVERIFY(m_machine->isAtRest());
    QCOMPARE(recorded.size(), 1);
    QCOMPARE(m_store->presses().size(), 1);
    QCOMPARE(m_session->nextReel(), 0);
    QVERIFY(!m_session->press(2, {1040, PressTimeSource::Event}));
}

// While the machine is started outside the practice the session cannot start; once all three reels
// are stopped it can, and a started session cannot be started again.
void TestPracticeSession::onlyFromRest()
{
    QSignalSpy changed(m_session.get(), &PracticeSession::stateChanged);
    m_machine->start(QStringLiteral("100"));
    QVERIFY(!m_session->canStart());
    QVERIFY(!m_session->start());
    QVERIFY(changed.size() >= 1);
    for (int reel = 1; reel <= 3; ++reel)
        m_machine->stop(reel);
    QVERIFY(m_session->canStart());
    QVERIFY(m_session->start());
    QVERIFY(!m_session->canStart());
}

QTEST_GUILESS_MAIN(TestPracticeSession)
#include "tst_practicesession.moc"
