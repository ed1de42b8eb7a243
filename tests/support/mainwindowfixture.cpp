// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mainwindowfixture.h"

#include <QApplication>
#include <QTest>

namespace sorvex::testing {

MainWindowFixture::MainWindowFixture()
    : m_riru(std::make_unique<Riru>())
{
    // Members are built in declaration order, so the recorder and the picture folder exist before
    // the window and loadPictures reads from the temporary folder.
    m_riru->loadPictures();
}

MainWindowFixture::~MainWindowFixture() = default;

bool MainWindowFixture::showActive()
{
    m_riru->show();
    QApplication::setActiveWindow(m_riru.get());
    // False if the window does not become active within QTest's default timeout.
    return QTest::qWaitForWindowActive(m_riru.get());
}

} // namespace sorvex::testing
