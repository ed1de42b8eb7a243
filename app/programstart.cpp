// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programstart.h"

#include "form4.h"

#include "help/helpwindows.h"
#include "platform/core/runtimeerror.h"
#include "platform/untrappederror.h"
#include "reels/riru.h"
#include "studytools.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include <memory>
#include <utility>

namespace sorvex {

namespace {

void centreOnScreen(QWidget *window)
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        window->move(screen->availableGeometry().center() - window->rect().center());
}

} // namespace

ProgramStart::ProgramStart(QObject *parent)
    : QObject(parent)
    , m_form4([] { return new Form4; })
    , m_riru([this] { return createRiru(); })
{}

ProgramStart::~ProgramStart()
{
    m_helpWindows.reset();
    m_riru.unload();
    m_form4.unload();
}

Form4 *ProgramStart::form4() const
{
    return m_form4.form();
}

Riru *ProgramStart::riru() const
{
    return m_riru.form();
}

void ProgramStart::start()
{
    Form4 *form = m_form4.show();
    centreOnScreen(form);
    connect(form, &Form4::okClicked, this, &ProgramStart::disclaimerAccepted);
    connect(form, &Form4::dismissed, qApp, &QCoreApplication::quit);
}

Riru *ProgramStart::createRiru()
{
    auto window = std::make_unique<Riru>();
    window->loadPictures();
    centreOnScreen(window.get());
    connect(window.get(), &Riru::endRequested, qApp, &QCoreApplication::quit);
    connectHelpButtons(window.get());
    installStudyTools(window.get());
    emit riruLoaded(window.get());
    return window.release();
}

void ProgramStart::connectHelpButtons(Riru *window)
{
    m_helpWindows = std::make_unique<HelpWindows>(window);
    HelpWindows *help = m_helpWindows.get();
    connect(window, &Riru::cmsousaClicked, this, [help] { help->showOperationGuide(); });
    connect(window, &Riru::cmkaisetuClicked, this, [help] { help->showTermsWindow(); });
    connect(window, &Riru::command9Clicked, this, [help] { help->showManualViewer(); });
}

void ProgramStart::disclaimerAccepted()
{
    // The disclaimer goes for good; it is deleted once its click has returned.
    if (Form4 *form = m_form4.form()) {
        form->disconnect();
        form->hide();
        form->deleteLater();
    }
    try {
        Riru *window = m_riru.show();
        // Looking the icon up in the icon theme takes longer than building
        // the whole main window: it comes once the window has been painted,
        // and every window without an icon of its own takes it then.
        if (m_makeProgramIcon)
            window->installEventFilter(this);
    } catch (const RuntimeError &error) {
        endWithUntrappedError(nullptr, error);
    }
}

bool ProgramStart::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint && watched == m_riru.form() && m_makeProgramIcon) {
        watched->removeEventFilter(this);
        QTimer::singleShot(0, this, [this] {
            if (m_makeProgramIcon)
                QGuiApplication::setWindowIcon(std::exchange(m_makeProgramIcon, nullptr)());
        });
    }
    return QObject::eventFilter(watched, event);
}

} // namespace sorvex
