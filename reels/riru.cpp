// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "riru.h"

#include "keyboardplay.h"

#include "machine/artworkfiles.h"
#include "platform/formbutton.h"
#include "platform/formtimer.h"
#include "platform/messagebox.h"
#include "platform/picturebox.h"
#include "platform/picturefile.h"
#include "platform/untrappederror.h"

#include <QCloseEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>

namespace sorvex {

Riru::Riru(QWidget *parent)
    : QWidget(parent)
{
    // The design has to come first: the handlers and machine connections reach the widgets through
    // the member pointers it fills, and the accessibility and keyboard steps find controls by
    // object name, with installKeyboardPlay asserting that its four buttons exist.
    buildDesign();
    connectHandlers();
    connectMachine();
    describeForAssistiveTechnology();
    installKeyboardPlay(this);
}

Riru::~Riru() = default;

void Riru::connectHandlers()
{
    // An error that escapes a handler ends the program, as the runtime does.
    const auto handle = [this](auto *sender, auto signal, auto handler) {
        // The handler is captured by value, and the sender and signal types are deduced, so one
        // helper wires both QPushButton::clicked and FormTimer::tick.
        connect(sender, signal, this, [this, handler] { runHandler(this, handler); });
    };
    const auto clicked = &QPushButton::clicked;
    handle(m_cmstart, clicked, [this] { m_machine.start(m_Text1->text()); });
    for (int i = 0; i < reelCount; ++i) {
        // The machine numbers reels from 1 and the arrays from 0: i = 0 is reel 1, the left reel,
        // with m_stop[0] and Timer1.
        const int reel = i + 1;
        handle(m_stop[i], clicked, [this, reel] { m_machine.stop(reel); });
        handle(m_ue[i], clicked, [this, reel] { m_machine.stepUp(reel); });
        handle(m_sita[i], clicked, [this, reel] { m_machine.stepDown(reel); });
        handle(m_reelTimers[i], &FormTimer::tick, [this, reel] { m_machine.tick(reel); });
    }
    handle(m_autostart, clicked, [this] { m_machine.autoStart(m_Text1->text(), m_Text3->text()); });
    handle(m_autostop, clicked, [this] { m_machine.autoStop(); });
    // Timer4 drives the automatic sequence rather than a reel.
    handle(m_Timer4, &FormTimer::tick, [this] { m_machine.sequencerTick(); });
    // These four are only passed on as this window's signals, without going through runHandler,
    // and the window does nothing else with them.
    connect(m_cmend, clicked, this, &Riru::endRequested);
    connect(m_Cmsousa, clicked, this, &Riru::cmsousaClicked);
    connect(m_Cmkaisetu, clicked, this, &Riru::cmkaisetuClicked);
    connect(m_Command9, clicked, this, &Riru::command9Clicked);
}

void Riru::connectMachine()
{
    connect(&m_machine, &ReelMachine::reelMoved, this,
            [this](int reel, double top) { m_reelImages[reel - 1]->setTop(top); });
    connect(&m_machine, &ReelMachine::judged, this, [this](const JudgementEvent &event) {
        // Stored even while the judgement is concealed, so that revealing it later can show the
        // last judgement without the machine sending it again.
        m_judgementText = event.text;
        m_lampLit = event.lampLit;
        m_spokenJudgement = spokenJudgement(event);
        showJudgement();
        // A rest judged again says nothing new; a concealed one waits for
        // the answer, which the quiz announces with its verdict.
        if (event.isNewRest && !m_judgementConcealed)
            announceJudgement();
    });
    connect(&m_machine, &ReelMachine::judgementCleared, this, [this] {
        m_judgementText.clear();
        m_lampLit = false;
        m_spokenJudgement.clear();
        showJudgement();
        // The clearing is announced whatever the concealment; while concealed, the name the reader
        // hears is the concealment notice that nameJudgementLabel sets.
        announceJudgement();
    });
    connect(&m_machine, &ReelMachine::controlEnabledChanged, this,
            [this](MachineControl control, bool enabled) { button(control)->setEnabled(enabled); });
    connect(&m_machine, &ReelMachine::focusRequested, this,
            [this](MachineControl control) { button(control)->setFocus(); });
    connect(&m_machine, &ReelMachine::timerIntervalChanged, this,
            [this](int number, int milliseconds) { timer(number)->setInterval(milliseconds); });
    connect(&m_machine, &ReelMachine::timerEnabledChanged, this,
            [this](int number, bool enabled) { timer(number)->setEnabled(enabled); });
    connect(&m_machine, &ReelMachine::boxTextChanged, this,
            [this](IntervalBox which, const QString &text) { box(which)->setText(text); });
    connect(&m_machine, &ReelMachine::intervalRejected, this, &Riru::reportRejectedInterval);
}

void Riru::setJudgementConcealed(bool concealed)
{
    // Repeating the current state changes nothing, so it returns without redrawing.
    if (m_judgementConcealed == concealed)
        return;
    m_judgementConcealed = concealed;
    // Revealing only redraws and renames the label; announceJudgement is not called, so nothing is
    // spoken again.
    showJudgement();
}

void Riru::showJudgement()
{
    m_lbyakumei->setText(m_judgementConcealed ? QString() : m_judgementText);
    m_Image4->setVisible(m_lampLit && !m_judgementConcealed);
    nameJudgementLabel();
}

void Riru::loadPictures()
{
    for (int i = 0; i < reelCount; ++i)
        m_reelImages[i]->setPicture(loadPicture(QString::fromLatin1(reelPictureFiles[i])));
    m_Image4->setPicture(loadPicture(QString::fromLatin1(lampPictureFile)));
}

FormTimer *Riru::timer(int number) const
{
    // Any other number indexes the reel timers from 1; at() throws std::out_of_range for a number
    // outside 1 .. reelCount.
    return number == ReelMachine::sequencerTimer ? m_Timer4 : m_reelTimers.at(number - 1);
}

PictureBox *Riru::image(int number) const
{
    // Image4 is the lamp; 1 .. 3 are the reels, and at() throws for any other number.
    return number == 4 ? m_Image4 : m_reelImages.at(number - 1);
}

FormButton *Riru::button(MachineControl control) const
{
    // In the order of MachineControl.
    const std::array<FormButton *, machineControlCount> buttons = {
            m_cmstart, m_stop[0], m_stop[1], m_stop[2],   m_ue[0],    m_sita[0], m_ue[1],
            m_sita[1], m_ue[2],   m_sita[2], m_autostart, m_autostop, m_cmend,
    };
    // The array is machineControlCount long, and thirteen buttons are listed; the step buttons
    // alternate up and down for each reel.
    return buttons[static_cast<std::size_t>(control)];
}

QLineEdit *Riru::box(IntervalBox box) const
{
    // Every value other than ReelSpeed gives Text3.
    return box == IntervalBox::ReelSpeed ? m_Text1 : m_Text3;
}

void Riru::reportRejectedInterval(IntervalBox which)
{
    // The box is named by its label's caption, so ReelSpeed gives a message quoting 「リール１コマのスピード」.
    const QLabel *caption = which == IntervalBox::ReelSpeed ? m_Label1 : m_Label4;
    // Two lines, so that the box never breaks the sentence inside a word.
    showMessage(
            this,
            QStringLiteral("「%1」には、\n0 から 32767 までの数（ミリ秒）を入力してください。").arg(caption->text()));
}

void Riru::closeEvent(QCloseEvent *event)
{
    // Closing the frame ends the program as the end button does; otherwise
    // a hidden help window would keep it running with nothing on screen.
    event->accept();
    // The signal is sent after the event is accepted, so whoever ends the program receives it
    // while the window is still closing.
    emit endRequested();
}

} // namespace sorvex
