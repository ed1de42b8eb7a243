// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mainwindowfixture.h"
#include "reelmachinefields.h"

#include "platform/formbutton.h"
#include "platform/formtimer.h"
#include "platform/picturebox.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace sorvex;

namespace {

// What the machine is doing when a control is used.
enum class Phase { AtRest, Spinning, AutoMode };

// Each reel's position and stop flag, and the sequencer's step: enough to
// tell which reel and which handler a click or tick reached.
struct Footprint
{
    QList<int> positions;
    QList<int> stopped;
    int autostep;
    bool sequencerEnabled;

    // The defaulted comparison lets QCOMPARE check a whole footprint at once, and toString below
    // prints it when the check fails.
    bool operator==(const Footprint &) const = default;
};

Footprint footprint(const ReelMachine &machine)
{
    // The sequencer fields are filled first. The loop then adds one entry per reel, numbered from
    // 1, so index 0 of each list is reel 1.
    Footprint print {{}, {}, inspect(machine).autostep(), machine.isTimerEnabled(ReelMachine::sequencerTimer)};
    for (int reel = 1; reel <= ReelMachine::reelCount; ++reel) {
        print.positions.append(inspect(machine).reel(reel).position());
        print.stopped.append(inspect(machine).stopped(reel));
    }
    return print;
}

char *toString(const Footprint &print)
{
    // QTest deletes the returned string with delete[], so it is copied with qstrdup. value()
    // yields 0 for a missing index, so a short list still prints.
    return qstrdup(qPrintable(QStringLiteral("positions %1 %2 %3, stopped %4 %5 %6, autostep %7, sequencer %8")
                                      .arg(print.positions.value(0))
                                      .arg(print.positions.value(1))
                                      .arg(print.positions.value(2))
                                      .arg(print.stopped.value(0))
                                      .arg(print.stopped.value(1))
                                      .arg(print.stopped.value(2))
                                      .arg(print.autostep)
                                      .arg(print.sequencerEnabled ? "on" : "off")));
}

} // namespace

// Needed so that Phase and Footprint can be used as QTest data columns.
Q_DECLARE_METATYPE(Phase)
Q_DECLARE_METATYPE(Footprint)

// The main window's buttons and timers reach the right operation of the
// machine for the right reel, and the window shows what the machine says.
class TestRiruWiring : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyButtonAndTimerReachesItsHandler_data();
    void everyButtonAndTimerReachesItsHandler();
    void helpAndEndButtonsAreForwarded();
    void closeBoxAsksToEnd();
    void aConcealedJudgementShowsWhenRevealed();
    void badIntervalIsReportedInTheUsersTerms_data();
    void badIntervalIsReportedInTheUsersTerms();

private:
    void enter(Phase phase);
    void checkViewShowsTheMachine() const;

    std::unique_ptr<testing::MainWindowFixture> m_window;
};

void TestRiruWiring::init()
{
    m_window = std::make_unique<testing::MainWindowFixture>();
    m_window->riru().show();
    // The window is only exposed, not activated. Focus checks below use riru.focusWidget(), which
    // names the focused child even in an inactive window.
    QVERIFY(QTest::qWaitForWindowExposed(&m_window->riru()));
}

void TestRiruWiring::cleanup()
{
    m_window.reset();
}

// Unlike the keyboard test, the phase is set by calling the machine directly, so the buttons under
// test are not clicked along the way. Each call must return true for the phase to count as
// entered.
void TestRiruWiring::enter(Phase phase)
{
    ReelMachine &machine = m_window->riru().machine();
    if (phase == Phase::Spinning)
        QVERIFY(machine.start(QStringLiteral("100")));
    else if (phase == Phase::AutoMode)
        QVERIFY(machine.autoStart(QStringLiteral("100"), QStringLiteral("1075")));
}

void TestRiruWiring::checkViewShowsTheMachine() const
{
    Riru &riru = m_window->riru();
    const ReelMachine &machine = riru.machine();
    // Index i is cast to MachineControl(i), so this order must follow the enumerators from 0. The
    // array has 13 entries, which machineControlCount must not exceed.
    const char *controls[] = {"cmstart", "r1stop", "r2stop", "r3stop",    "r1ue",     "r1sita", "r2ue",
                              "r2sita",  "r3ue",   "r3sita", "autostart", "autostop", "cmend"};
    for (int i = 0; i < machineControlCount; ++i) {
        const QWidget *button = m_window->control(controls[i]);
        QVERIFY2(button->isEnabled() == inspect(machine).isEnabled(MachineControl(i)), controls[i]);
    }
    // Each timer on the window must match the machine in both its enabled state and its interval.
    for (int n = 1; n <= ReelMachine::timerCount; ++n) {
        QCOMPARE(riru.timer(n)->isEnabled(), machine.isTimerEnabled(n));
        QCOMPARE(riru.timer(n)->interval(), inspect(machine).timerInterval(n));
    }
    for (int reel = 1; reel <= ReelMachine::reelCount; ++reel)
        QCOMPARE(riru.image(reel)->top(), machine.pictureTop(reel));
    // Image 4 is compared relative to the window, so the check works whatever the window's own
    // visibility. It must show exactly when the machine's lamp is lit.
    QCOMPARE(riru.image(4)->isVisibleTo(&riru), machine.isLampLit());
    QCOMPARE(m_window->control<QLineEdit>("Text1")->text(), machine.boxText(IntervalBox::ReelSpeed));
    QCOMPARE(m_window->control<QLineEdit>("Text3")->text(), machine.boxText(IntervalBox::Sequencer));
}

void TestRiruWiring::everyButtonAndTimerReachesItsHandler_data()
{
    QTest::addColumn<Phase>("phase");
    QTest::addColumn<QString>("control");
    QTest::addColumn<Footprint>("after");
    QTest::addColumn<QString>("focus");
    // Reels stand at position 0 until something moves them; ▲ takes stop 21
    // (position 0) to 20 and ▼ to 1.
    const QList<int> none {0, 0, 0};
    // Rows that name a focus expect it to move, for example start to r1stop and r1stop to r2stop.
    // An empty focus skips the check.
    QTest::newRow("cmstart") << Phase::AtRest << "cmstart" << Footprint {none, none, 0, false} << "r1stop";
    QTest::newRow("r1stop") << Phase::Spinning << "r1stop" << Footprint {none, {1, 0, 0}, 0, false} << "r2stop";
    QTest::newRow("r2stop") << Phase::Spinning << "r2stop" << Footprint {none, {0, 1, 0}, 0, false} << "";
    QTest::newRow("r3stop") << Phase::Spinning << "r3stop" << Footprint {none, {0, 0, 1}, 0, false} << "";
    QTest::newRow("r1ue") << Phase::AtRest << "r1ue" << Footprint {{20, 0, 0}, none, 0, false} << "";
    QTest::newRow("r1sita") << Phase::AtRest << "r1sita" << Footprint {{1, 0, 0}, none, 0, false} << "";
    QTest::newRow("r2ue") << Phase::AtRest << "r2ue" << Footprint {{0, 20, 0}, none, 0, false} << "";
    QTest::newRow("r2sita") << Phase::AtRest << "r2sita" << Footprint {{0, 1, 0}, none, 0, false} << "";
    QTest::newRow("r3ue") << Phase::AtRest << "r3ue" << Footprint {{0, 0, 20}, none, 0, false} << "";
    QTest::newRow("r3sita") << Phase::AtRest << "r3sita" << Footprint {{0, 0, 1}, none, 0, false} << "";
    QTest::newRow("autostart") << Phase::AtRest << "autostart" << Footprint {none, none, 0, true} << "autostop";
    QTest::newRow("autostop") << Phase::AutoMode << "autostop" << Footprint {none, none, 0, false} << "autostart";
    // One tick while spinning moves only that timer's reel, from 0 to 1.
    QTest::newRow("Timer1") << Phase::Spinning << "Timer1" << Footprint {{1, 0, 0}, none, 0, false} << "";
    QTest::newRow("Timer2") << Phase::Spinning << "Timer2" << Footprint {{0, 1, 0}, none, 0, false} << "";
    QTest::newRow("Timer3") << Phase::Spinning << "Timer3" << Footprint {{0, 0, 1}, none, 0, false} << "";
    // One sequencer tick in auto mode advances the step from 0 to 1 and leaves the sequencer
    // running.
    QTest::newRow("Timer4") << Phase::AutoMode << "Timer4" << Footprint {none, none, 1, true} << "";
}

void TestRiruWiring::everyButtonAndTimerReachesItsHandler()
{
    QFETCH(Phase, phase);
    QFETCH(QString, control);
    QFETCH(Footprint, after);
    QFETCH(QString, focus);
    enter(phase);
    Riru &riru = m_window->riru();
    // The name is tried as a timer first and then as a button. A tick is emitted directly instead
    // of waiting out the interval, but only after the timer is confirmed to be enabled.
    if (auto *timer = riru.findChild<FormTimer *>(control)) {
        QVERIFY(timer->isEnabled());
        emit timer->tick();
    } else {
        auto *button = riru.findChild<FormButton *>(control);
        QVERIFY(button && button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // A click or tick that reaches the wrong reel or the wrong handler changes some other field,
    // so the whole footprint is compared.
    QCOMPARE(footprint(riru.machine()), after);
    if (!focus.isEmpty())
        QCOMPARE(riru.focusWidget()->objectName(), focus);
    // Whatever the action, the view must end up in agreement with the machine.
    checkViewShowsTheMachine();
}

void TestRiruWiring::helpAndEndButtonsAreForwarded()
{
    Riru &riru = m_window->riru();
    QSignalSpy sousa(&riru, &Riru::cmsousaClicked);
    QSignalSpy kaisetu(&riru, &Riru::cmkaisetuClicked);
    QSignalSpy readme(&riru, &Riru::command9Clicked);
    QSignalSpy end(&riru, &Riru::endRequested);
    enter(Phase::Spinning);
    // Never disabled, also during a spin.
    QTest::mouseClick(m_window->control("Cmsousa"), Qt::LeftButton);
    QTest::mouseClick(m_window->control("Cmkaisetu"), Qt::LeftButton);
    QTest::mouseClick(m_window->control("Command9"), Qt::LeftButton);
    QTest::mouseClick(m_window->control("Command9"), Qt::LeftButton);
    // Command9 is clicked twice, so its count is 2. The help buttons must never raise
    // endRequested.
    QCOMPARE((QList<qsizetype> {sousa.size(), kaisetu.size(), readme.size(), end.size()}),
             (QList<qsizetype> {1, 1, 2, 0}));
    // None of these clicks may stop a reel, even though the reels are spinning.
    QCOMPARE(footprint(riru.machine()).stopped, (QList<int> {0, 0, 0}));

    riru.machine().autoStart(QString(), QString());
    riru.machine().autoStop();
    // A single click on cmend must raise endRequested exactly once and leave the other counts as
    // they were.
    QTest::mouseClick(m_window->control("cmend"), Qt::LeftButton);
    QCOMPARE(end.size(), 1);
    QCOMPARE((QList<qsizetype> {sousa.size(), kaisetu.size(), readme.size()}), (QList<qsizetype> {1, 1, 2}));
}

void TestRiruWiring::closeBoxAsksToEnd()
{
    QSignalSpy end(&m_window->riru(), &Riru::endRequested);
    // Closing the window asks to end through the same signal as cmend, once per close.
    m_window->riru().close();
    QCOMPARE(end.size(), 1);
}

void TestRiruWiring::aConcealedJudgementShowsWhenRevealed()
{
    Riru &riru = m_window->riru();
    const QLabel *label = m_window->control<QLabel>("lbyakumei");
    riru.setJudgementConcealed(true);
    QCOMPARE(label->text(), QString());
    // ▲ then ▼ on the left reel: (1, 1, 1), a win, judged but not shown.
    QTest::mouseClick(m_window->control("r1ue"), Qt::LeftButton);
    QTest::mouseClick(m_window->control("r1sita"), Qt::LeftButton);
    // The lamp is lit, which proves the win was judged even though nothing is shown.
    QVERIFY(riru.machine().isLampLit());
    QCOMPARE(label->text(), QString());
    // Here the view differs from isLampLit on purpose, which is why the view check waits until
    // after the reveal.
    QVERIFY(!riru.image(4)->isVisibleTo(&riru));

    riru.setJudgementConcealed(false);
    // Revealing must show both the win's name and the lamp picture without a new judgement.
    QCOMPARE(label->text(), inspect(riru.machine()).yakumei());
    QVERIFY(riru.image(4)->isVisibleTo(&riru));
    checkViewShowsTheMachine();
}

void TestRiruWiring::badIntervalIsReportedInTheUsersTerms_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("button");
    // Text1 is tried with both buttons that read it. Text3 is tried only with autostart.
    QTest::newRow("speed, start") << "Text1"
                                  << "Label1"
                                  << "cmstart";
    QTest::newRow("speed, auto start") << "Text1"
                                       << "Label1"
                                       << "autostart";
    QTest::newRow("sequencer, auto start") << "Text3"
                                           << "Label4"
                                           << "autostart";
}

void TestRiruWiring::badIntervalIsReportedInTheUsersTerms()
{
    QFETCH(QString, box);
    QFETCH(QString, caption);
    QFETCH(QString, button);
    auto *edit = m_window->riru().findChild<QLineEdit *>(box);
    const QString before = edit->text();
    // Not a number, so either button must reject the interval.
    edit->setText(QStringLiteral("fast"));
    QTest::mouseClick(m_window->riru().findChild<QWidget *>(button), Qt::LeftButton);

    // The fixture records prompts instead of showing them, and exactly one must appear per bad
    // click.
    QCOMPARE(m_window->messages().prompts().size(), 1);
    const QString prompt = m_window->messages().prompts().first();
    QVERIFY2(prompt.contains(m_window->riru().findChild<QLabel *>(caption)->text()), qPrintable(prompt));
    // The message must state the accepted range. 32767 is the largest qint16 value.
    QVERIFY2(prompt.contains(QStringLiteral("0 から 32767")), qPrintable(prompt));
    // The user knows the box by its caption, not by an internal name, and
    // fractions are taken, so the message does not ask for whole numbers.
    QVERIFY2(!prompt.contains(box) && !prompt.contains(QStringLiteral("整数")), qPrintable(prompt));
    // A rejected value must leave the box text as it was, keep the machine at rest and keep the
    // view in agreement with the machine.
    QCOMPARE(edit->text(), before);
    QVERIFY(m_window->riru().machine().isAtRest());
    checkViewShowsTheMachine();
}

QTEST_MAIN(TestRiruWiring)
#include "tst_riruwiring.moc"
