// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "privatexserver.h"

#include <QStandardPaths>

namespace sorvex::testing {

PrivateXServer::PrivateXServer(const QString &screen)
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    // Without Xvfb the constructor returns with m_running false and the environment untouched, so
    // a test can check isRunning and skip.
    if (xvfb.isEmpty())
        return;
    // -displayfd 1: the server picks a free display and writes its number.
    m_server.start(xvfb,
                   {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                    QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"), screen});
    // Waits up to 10 seconds for the display number on standard output.
    if (!m_server.waitForStarted() || !m_server.waitForReadyRead(10000))
        return;
    const QByteArray display = m_server.readLine().trimmed();
    if (display.isEmpty())
        return;
    // Set only after a number arrived, so the QApplication made afterwards connects here; a reply
    // of 7 gives DISPLAY ":7".
    qputenv("DISPLAY", ":" + display);
    qputenv("QT_QPA_PLATFORM", "xcb");
    m_running = true;
}

PrivateXServer::~PrivateXServer()
{
    // Sends SIGTERM and waits, so the server does not outlive the test process.
    m_server.terminate();
    m_server.waitForFinished();
}

} // namespace sorvex::testing
