// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mainwindowfixture.h"
#include "reelmachinefields.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <memory>

using namespace sorvex;

namespace {

// The state the window is put in before the key is pressed; each row names one of these three.
enum class Phase { AtRest, Spinning, AutoMode };

} // namespace

Q_DECLARE_METATYPE(Phase)

// Playing the main window from the keyboard: the keys that press start and
// the three stops, only while their buttons are enabled.
class TestRiruKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void keyPressesItsButtonOnlyWhenEnabled_data();
    void keyPressesItsButtonOnlyWhenEnabled();
    void theBoxesKeepTheirKeys();
    void toolTipsNameTheKeys();

private:
    // init builds a new fixture and cleanup destroys it, so no data row sees reels, timers or
    // focus left over by the row before.
    std::unique_ptr<testing::MainWindowFixture> m_window;
};

void TestRiruKeyboard::init()
{
    m_window = std::make_unique<testing::MainWindowFixture>();
    // The window must become the active window so that QApplication::focusWidget() has a widget to
    // send keys to.
    QVERIFY(m_window->showActive());
}

void TestRiruKeyboard::cleanup()
{
    m_window.reset();
}

void TestRiruKeyboard::keyPressesItsButtonOnlyWhenEnabled_data()
{
    QTest::addColumn<Phase>("phase");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("spinsAfter");
    QTest::addColumn<QList<int>>("stoppedAfter");
    // Stop flags for reels 1, 2 and 3 in that order; this is the expected value for rows where no
    // reel should be stopped.
    const QList<int> none {0, 0, 0};
    QTest::newRow("↑ at rest starts") << Phase::AtRest << int(Qt::Key_Up) << true << none;
    QTest::newRow("S at rest starts") << Phase::AtRest << int(Qt::Key_S) << true << none;
    QTest::newRow("← stops the left reel") << Phase::Spinning << int(Qt::Key_Left) << true << QList<int> {1, 0, 0};
    QTest::newRow("Z stops the left reel") << Phase::Spinning << int(Qt::Key_Z) << true << QList<int> {1, 0, 0};
    QTest::newRow("↓ stops the middle reel") << Phase::Spinning << int(Qt::Key_Down) << true << QList<int> {0, 1, 0};
    QTest::newRow("X stops the middle reel") << Phase::Spinning << int(Qt::Key_X) << true << QList<int> {0, 1, 0};
    QTest::newRow("→ stops the right reel") << Phase::Spinning << int(Qt::Key_Right) << true << QList<int> {0, 0, 1};
    QTest::newRow("C stops the right reel") << Phase::Spinning << int(Qt::Key_C) << true << QList<int> {0, 0, 1};
    QTest::newRow("← at rest: stop disabled") << Phase::AtRest << int(Qt::Key_Left) << false << none;
    // spinsAfter stays true in the disabled rows because the reels were already spinning before
    // the key. Only the unchanged stop flags show that the key did nothing.
    QTest::newRow("↑ while spinning: start disabled") << Phase::Spinning << int(Qt::Key_Up) << true << none;
    QTest::newRow("S in auto mode: start disabled") << Phase::AutoMode << int(Qt::Key_S) << true << none;
    QTest::newRow("Z in auto mode: stop disabled") << Phase::AutoMode << int(Qt::Key_Z) << true << none;
}

void TestRiruKeyboard::keyPressesItsButtonOnlyWhenEnabled()
{
    QFETCH(Phase, phase);
    QFETCH(int, key);
    QFETCH(bool, spinsAfter);
    QFETCH(QList<int>, stoppedAfter);
    // The phase is reached by clicking the window's own buttons, so those buttons must be enabled
    // at rest.
    ReelMachine &machine = m_window->riru().machine();
    if (phase == Phase::Spinning)
        m_window->control<QAbstractButton>("cmstart")->click();
    else if (phase == Phase::AutoMode)
        m_window->control<QAbstractButton>("autostart")->click();
    // Read before the key so that the last check can show the key did not advance the sequencer.
    const qint16 autostep = inspect(machine).autostep();

    // The key goes to whatever holds focus rather than to a named button, so the window's own key
    // handling has to route it. The column stores an int, which is cast back to Qt::Key here.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    // Either timer counts as spinning, so stopping one outer reel still leaves this true. For
    // example, → may turn timer 3 off while timer 1 keeps running.
    QCOMPARE(machine.isTimerEnabled(1) || machine.isTimerEnabled(3), spinsAfter);
    QCOMPARE((QList<int> {inspect(machine).stopped(1), inspect(machine).stopped(2), inspect(machine).stopped(3)}),
             stoppedAfter);
    // The sequencer timer must be on exactly in auto mode; no key may start it or stop it.
    QCOMPARE(machine.isTimerEnabled(ReelMachine::sequencerTimer), phase == Phase::AutoMode);
    QCOMPARE(inspect(machine).autostep(), autostep);
}

void TestRiruKeyboard::theBoxesKeepTheirKeys()
{
    auto *box = m_window->control<QLineEdit>("Text1");
    box->setFocus();
    box->setCursorPosition(3);
    QTest::keyClick(box, Qt::Key_Left);
    QTest::keyClick(box, Qt::Key_Left);
    QCOMPARE(box->cursorPosition(), 1);
    QTest::keyClick(box, Qt::Key_Right);
    QCOMPARE(box->cursorPosition(), 2);
    QTest::keyClick(box, Qt::Key_Up);
    QTest::keyClick(box, Qt::Key_Down);
    QTest::keyClick(box, Qt::Key_S);
    // The box starts as "100". Two lefts from position 3 reach 1, and one right reaches 2. Up and
    // down leave the cursor there, and s is inserted at 2, giving "10s0".
    QCOMPARE(box->text(), QStringLiteral("10s0"));
    // Keys typed into the box must not start the machine or take focus away from the box.
    QVERIFY(m_window->riru().machine().isAtRest());
    QCOMPARE(QApplication::focusWidget(), box);
}

void TestRiruKeyboard::toolTipsNameTheKeys()
{
    // Each control is paired with both key names that its tooltip must contain.
    const QList<std::pair<const char *, QStringList>> keys
            = {{"cmstart", {"↑", "S"}}, {"r1stop", {"←", "Z"}}, {"r2stop", {"↓", "X"}}, {"r3stop", {"→", "C"}}};
    for (const auto &[button, names] : keys) {
        const QString tip = m_window->control(button)->toolTip();
        for (const QString &name : names)
            QVERIFY2(tip.contains(name), button);
    }
}

QTEST_MAIN(TestRiruKeyboard)
#include "tst_rirukeyboard.moc"
