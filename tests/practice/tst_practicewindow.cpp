// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fakejudgementdisplay.h"

#include "coordinator/reelcoordinator.h"
#include "machine/reelmachine.h"
#include "practice/practicewindow.h"
#include "practice/rules/memorypracticestore.h"
#include "practice/rules/practicesession.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include <memory>

using namespace sorvex;

// The practice window over a plain reel machine, driven by keys and the
// mouse whose events carry their time stamps, on a clock the test moves.
class TestPracticeWindow : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test: the clock is set, a fresh machine, display, coordinator and store are
    // built, and the window is shown, made active and given focus on its start button.
    void init();
    void cleanup();

    void aStopKeyIsTimedFromItsEvent();
    void keysWorkOnlyWhileTheirButtonIsEnabled();
    void aStampOnAnotherClockGivesWayToTheHandlingTime_data();
    void aStampOnAnotherClockGivesWayToTheHandlingTime();
    void aMouseStopsOnThePressNotTheRelease();
    void theRealSpeedAndSlowModeAreShownWithTheFigures();
    void inAListTheArrowsAreItsOwn();
    void closingInASpinStopsTheReelsUntimed();

private:
    void key(Qt::Key key, quint64 timestamp = 0);
    void tickAt(qint64 time, std::initializer_list<int> reels = {1, 2, 3});
    QString text(const char *label) const;
    QString figuresTitle() const { return m_window->findChild<QGroupBox *>(QStringLiteral("figuresBox"))->title(); }
    QVariant figure(int row, int column) const;

    qint64 m_now = 0;
    std::unique_ptr<ReelMachine> m_machine;
    std::unique_ptr<testing::FakeJudgementDisplay> m_display;
    std::unique_ptr<ReelCoordinator> m_coordinator;
    std::unique_ptr<MemoryPracticeStore> m_store;
    std::unique_ptr<PracticeWindow> m_window;
};

void TestPracticeWindow::init()
{
    // The clock starts at 1 000 000 ms, so tests can place stamps well before it, such as 999 000
    // (1 045 ms before a press handled at 1 000 045), and 0, which is read as no stamp.
    m_now = 1'000'000;
    m_machine = std::make_unique<ReelMachine>();
    m_display = std::make_unique<testing::FakeJudgementDisplay>(*m_machine);
    m_coordinator = std::make_unique<ReelCoordinator>(*m_machine, *m_display);
    // The coordinator reads practice time from m_now, so time passes only where a test or tickAt
    // sets it; tickAt moves it before each tick, so the tick is seen at that time.
    m_coordinator->setPracticeClock([this] { return m_now; });
    m_store = std::make_unique<MemoryPracticeStore>();
    m_window = std::make_unique<PracticeWindow>(*m_coordinator, *m_store);
    m_window->show();
    // key() sends to QApplication::focusWidget(), which only points into a window once that window
    // is active, so the test waits for activation before it focuses the start button.
    QApplication::setActiveWindow(m_window.get());
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    m_window->startButton()->setFocus();
}

void TestPracticeWindow::cleanup()
{
    // Destroyed in reverse order of construction: the window is built on the coordinator and
    // store, and the coordinator on the machine and display, so each goes before what it was built
    // on.
    m_window.reset();
    m_store.reset();
    m_coordinator.reset();
    m_display.reset();
    m_machine.reset();
}

// Sends a key press stamped with timestamp, then its release 40 ms later, to the focused widget,
// or to the window if none has focus; the default stamp of 0 means an unstamped event, which the
// window times by when it handles it.
void TestPracticeWindow::key(Qt::Key key, quint64 timestamp)
{
    QWidget *receiver = QApplication::focusWidget() ? QApplication::focusWidget() : m_window.get();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    press.setTimestamp(timestamp);
    QApplication::sendEvent(receiver, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    release.setTimestamp(timestamp + 40);
    // The receiver is looked up again for the release, since handling the press can disable the
    // focused button and so move the focus.
    QApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : m_window.get(), &release);
}

// Moves the clock to time, then ticks each listed reel whose timer still runs, as its timer would
// at that moment; reels already stopped are skipped so they stay where they stopped.
void TestPracticeWindow::tickAt(qint64 time, std::initializer_list<int> reels)
{
    m_now = time;
    for (int reel : reels) {
        if (m_machine->isTimerEnabled(reel))
            m_machine->tick(reel);
    }
}

// Finds the label in the window by its object name and returns its text.
QString TestPracticeWindow::text(const char *label) const
{
    return m_window->findChild<QLabel *>(QString::fromLatin1(label))->text();
}

// Reads one cell of the figures table through its model, with data()'s default display role.
QVariant TestPracticeWindow::figure(int row, int column) const
{
    const QAbstractItemModel *model = m_window->findChild<QTableView *>(QStringLiteral("figures"))->model();
    return model->data(model->index(row, column));
}

// Ticks at +35 and +70 bound the window in which the press stamped +50 was exact; its middle is
// +52.5, so the error is 50 − 52.5 = −2.5 ms, and the tick at +70, which came after the stamp, is
// taken back so the reel rests on index 21.
void TestPracticeWindow::aStopKeyIsTimedFromItsEvent()
{
    // The target as the window opens: 赤７ on the left reel's middle row,
    // which from (1, 1, 1) comes one tick on, at index 21.
    QCOMPARE(text("target"), QStringLiteral("目標: 赤７を左リールの中段に"));
    // Up, sent to the focused start button, starts the spin; only the left reel's stop button is
    // enabled, and the start button is disabled until the reels rest.
    key(Qt::Key_Up);
    QVERIFY(m_machine->isTimerEnabled(1));
    QVERIFY(m_window->stopButton(1)->isEnabled());
    QVERIFY(!m_window->stopButton(2)->isEnabled());
    QVERIFY(!m_window->startButton()->isEnabled());
    const qint64 started = m_now;
    tickAt(started + 35);
    tickAt(started + 70);
    m_now = started + 75;

    // Pressed before the second tick, handled after it.
    key(Qt::Key_Left, quint64(started + 50));
    QCOMPARE(text("result"), QStringLiteral("左リール: ビタ（−2.5 ms）"));
    QVERIFY2(text("resultDetails").contains(QStringLiteral("入力の時刻")), qPrintable(text("resultDetails")));
    QVERIFY(text("resultDetails").contains(QStringLiteral("1 コマ進んでいた")));
    QCOMPARE(m_machine->shownPattern().t1, 21);
    QVERIFY(m_machine->isAtRest());
    QCOMPARE(m_store->presses().size(), 1);
    QCOMPARE(m_store->presses().first().ticksTakenBack, 1);
    QVERIFY(m_window->startButton()->isEnabled());
    QVERIFY(!m_window->stopButton(1)->isEnabled());
    QCOMPARE(figure(0, 0).toInt(), 1);
    QCOMPARE(figure(0, 2).toInt(), 1);
    QCOMPARE(figure(3, 3).toString(), QStringLiteral("100%"));
}

void TestPracticeWindow::keysWorkOnlyWhileTheirButtonIsEnabled()
{
    // Before any spin, Left and Z reach the focused start button and store nothing.
    key(Qt::Key_Left, quint64(m_now));
    key(Qt::Key_Z, quint64(m_now));
    QVERIFY(m_store->presses().isEmpty());

    m_window->findChild<QComboBox *>(QStringLiteral("targetReel"))->setCurrentIndex(3);
    m_window->startButton()->setFocus();
    key(Qt::Key_S);
    QVERIFY(!m_machine->isAtRest());
    tickAt(m_now + 35);
    // In turn: the right and middle stops wait for the left.
    key(Qt::Key_Right, quint64(m_now));
    key(Qt::Key_X, quint64(m_now));
    QVERIFY(m_machine->isTimerEnabled(2));
    QVERIFY(m_machine->isTimerEnabled(3));
    QVERIFY(m_store->presses().isEmpty());
    // Z, Down and C then stop reels 1, 2 and 3 in that order, each 5 ms after the last.
    const std::pair<Qt::Key, int> stops[] = {{Qt::Key_Z, 1}, {Qt::Key_Down, 2}, {Qt::Key_C, 3}};
    for (const auto &[stopKey, reel] : stops) {
        m_now += 5;
        key(stopKey, quint64(m_now));
        QVERIFY(!m_machine->isTimerEnabled(reel));
        // Because the reels are stopped in order, the count of presses equals the reel number: 1,
        // then 2, then 3.
        QCOMPARE(m_store->presses().size(), reel);
        QCOMPARE(m_store->presses().last().reel, reel);
    }
    QVERIFY(m_machine->isAtRest());
    // The result label shows the last stop made, the right reel's.
    QVERIFY(text("result").startsWith(QStringLiteral("右リール: ")));
}

// With the press handled at 1 000 045, the stamp 1 000 065 lies 20 ms ahead, 999 000 lies 1 045 ms
// back, 5 000 is far outside, and 0 carries no time; each row must fall back to the handling time.
void TestPracticeWindow::aStampOnAnotherClockGivesWayToTheHandlingTime_data()
{
    QTest::addColumn<quint64>("stamp");
    // The press is handled at 1 000 045 on the practice's clock. The
    // offscreen platform stamps events with its own elapsed time.
    QTest::newRow("another clock's time") << quint64(5'000);
    QTest::newRow("no stamp") << quint64(0);
    QTest::newRow("in the future") << quint64(1'000'065);
    QTest::newRow("older than a second") << quint64(999'000);
}

void TestPracticeWindow::aStampOnAnotherClockGivesWayToTheHandlingTime()
{
    QFETCH(quint64, stamp);
    key(Qt::Key_Up);
    tickAt(1'000'035);
    m_now = 1'000'045;
    // Whatever the stamp, the press is timed at its handling; the source is recorded as Handling
    // and the details say so.
    key(Qt::Key_Left, stamp);
    QCOMPARE(m_store->presses().size(), 1);
    QCOMPARE(m_store->presses().first().timeSource, PressTimeSource::Handling);
    // Judged at the handling time: 10 ms into the 100 ms of the box's
    // speed after the first tick, 40 ms before the middle.
    QCOMPARE(m_store->presses().first().errorMs, -40.0);
    QVERIFY2(text("resultDetails").contains(QStringLiteral("処理した時刻")), qPrintable(text("resultDetails")));
}

// The stop is a raw press stamped +40 and handled at +80: the tick at +70 came after the stamp and
// is taken back, the time comes from the event, and the release that follows stores nothing more.
void TestPracticeWindow::aMouseStopsOnThePressNotTheRelease()
{
    m_window->findChild<QComboBox *>(QStringLiteral("targetReel"))->setCurrentIndex(1);
    QTest::mouseClick(m_window->startButton(), Qt::LeftButton);
    QVERIFY(!m_machine->isAtRest());
    const qint64 started = m_now;
    tickAt(started + 35);
    tickAt(started + 70);
    m_now = started + 80;
    QPushButton *stop = m_window->stopButton(2);
    // The press lands on the button's centre in its own coordinates, mapped to global ones for the
    // event's screen position.
    const QPointF centre = QRectF(stop->rect()).center();
    QMouseEvent press(QEvent::MouseButtonPress, centre, stop->mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    press.setTimestamp(quint64(started + 40));
    QApplication::sendEvent(stop, &press);
    QVERIFY(m_machine->isAtRest());
    QCOMPARE(m_store->presses().size(), 1);
    QCOMPARE(m_store->presses().first().reel, 2);
    QCOMPARE(m_store->presses().first().ticksTakenBack, 1);
    QCOMPARE(m_store->presses().first().timeSource, PressTimeSource::Event);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, stop->mapToGlobal(centre), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(stop, &release);
    QCOMPARE(m_store->presses().size(), 1);
}

// The realSpeed button sets the display's reel speed to 35 and the speed label follows at once,
// while the figures title changes only when a spin starts, taking that spin's speed and slow
// factor.
void TestPracticeWindow::theRealSpeedAndSlowModeAreShownWithTheFigures()
{
    QCOMPARE(text("boxSpeed"), QStringLiteral("メイン画面の速さ: 100 ms"));
    QTest::mouseClick(m_window->findChild<QPushButton *>(QStringLiteral("realSpeed")), Qt::LeftButton);
    QCOMPARE(m_display->reelSpeedText(), QStringLiteral("35"));
    QCOMPARE(text("boxSpeed"), QStringLiteral("メイン画面の速さ: 35 ms"));
    m_window->findChild<QComboBox *>(QStringLiteral("slowMode"))->setCurrentIndex(1);
    QCOMPARE(figuresTitle(), QStringLiteral("成績（100 ms・等倍）"));
    // Clicking realSpeed can leave the focus on that button, so focus is put back on start, where
    // Up starts the spin.
    m_window->startButton()->setFocus();
    key(Qt::Key_Up);
    QCOMPARE(figuresTitle(), QStringLiteral("成績（35 ms・スロー ×2）"));
    m_now += 20;
    key(Qt::Key_Left, quint64(m_now));
    // The details begin with the speed and slow factor the spin ran under.
    QVERIFY(text("resultDetails").startsWith(QStringLiteral("35 ms・スロー ×2")));
    QCOMPARE(m_store->presses().first().slowFactor, 2);
    QCOMPARE(m_store->presses().first().interval, 35);
    // One early: a tick of 70 ms from the start, its middle 35 ms after it.
    QCOMPARE(m_store->presses().first().errorMs, 20.0 - 70 - 35);
}

// With the symbol list focused, Up moves the list's selection from 3 to 2 instead of starting a
// spin; the spin that S then starts takes the chosen symbol as its target.
void TestPracticeWindow::inAListTheArrowsAreItsOwn()
{
    auto *symbol = m_window->findChild<QComboBox *>(QStringLiteral("targetSymbol"));
    symbol->setCurrentIndex(3);
    symbol->setFocus();
    key(Qt::Key_Up);
    QCOMPARE(symbol->currentIndex(), 2);
    QVERIFY(m_machine->isAtRest());
    key(Qt::Key_S);
    QVERIFY(!m_machine->isAtRest());
    QCOMPARE(m_window->session().target().symbol, Symbol::Cherry);
    // While the reels run the list is closed to the keys, which stop them.
    QVERIFY(!symbol->isEnabled());
    key(Qt::Key_Left, quint64(m_now));
    QVERIFY(m_machine->isAtRest());
}

// Hiding the window during a spin brings the reels to rest without a timed press: no press is
// stored, and the coordinator records one judgement, with cause Practice.
void TestPracticeWindow::closingInASpinStopsTheReelsUntimed()
{
    QSignalSpy recorded(m_coordinator.get(), &ReelCoordinator::judgementRecorded);
    key(Qt::Key_Up);
    m_window->hide();
    QVERIFY(m_machine->isAtRest());
    QVERIFY(m_store->presses().isEmpty());
    QCOMPARE(recorded.size(), 1);
    QCOMPARE(recorded.first().first().value<JudgementEvent>().cause, JudgementCause::Practice);
}

QTEST_MAIN(TestPracticeWindow)
#include "tst_practicewindow.moc"
