#include "privatexserver.h"

#include <QStandardPaths>

namespace sorvex::testing {

PrivateXServer::PrivateXServer(const QStringList &screens)
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty())
        return;
    // -displayfd 1: the server picks a free display and writes its number.
    QStringList arguments {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                           QStringLiteral("tcp")};
    if (screens.size() > 1)
        arguments.append(QStringLiteral("+xinerama"));
    for (qsizetype screen = 0; screen < screens.size(); ++screen)
        arguments << QStringLiteral("-screen") << QString::number(screen) << screens[screen];
    m_server.start(xvfb, arguments);
    if (!m_server.waitForStarted() || !m_server.waitForReadyRead(10000))
        return;
    const QByteArray display = m_server.readLine().trimmed();
    if (display.isEmpty())
        return;
    qputenv("DISPLAY", ":" + display);
    qputenv("QT_QPA_PLATFORM", "xcb");
    m_running = true;
}

PrivateXServer::~PrivateXServer()
{
    m_server.terminate();
    m_server.waitForFinished();
}

} // namespace sorvex::testing
