// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProcess>
#include <QString>

namespace sorvex::testing {

// A private Xvfb server, with no window manager, for a test that needs a
// real window system: made in main() before the QApplication, it points
// DISPLAY at itself and the test at Qt's X11 platform. Its one screen is
// "WIDTHxHEIGHTxDEPTH".
class PrivateXServer
{
public:
    explicit PrivateXServer(const QString &screen = QStringLiteral("1024x768x24"));
    ~PrivateXServer();
    PrivateXServer(const PrivateXServer &) = delete;
    PrivateXServer &operator=(const PrivateXServer &) = delete;

    // False where Xvfb is not installed or did not start.
    bool isRunning() const { return m_running; }

private:
    QProcess m_server;
    bool m_running = false;
};

} // namespace sorvex::testing
