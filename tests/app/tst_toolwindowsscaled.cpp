// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The study window and the quiz on a 1280 x 1024 px screen at 200 %
// (QT_SCALE_FACTOR=2): a private Xvfb server with no window manager, whose
// screen is 640 x 512 px to the program. The main window alone is wider.
#include "mainwindowfixture.h"
#include "privatexserver.h"

#include "app/studytools.h"
#include "quiz/quizwindow.h"
#include "study/studywindow.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

using namespace sorvex;
using testing::MainWindowFixture;

// Its single test is skipped when no private server runs.
class TestToolWindowsScaled : public QObject
{
    Q_OBJECT

public:
    explicit TestToolWindowsScaled(bool onX11)
        : m_onX11(onX11)
    {}

private slots:
    void initTestCase();
    void eachWindowFitsTheScreen_data();
    void eachWindowFitsTheScreen();

private:
    bool m_onX11;
};

void TestToolWindowsScaled::initTestCase()
{
    if (!m_onX11)
        QSKIP("Xvfb is not installed (Debian package xvfb): no screen to scale");
    // At QT_SCALE_FACTOR 2 the 1280 x 1024 px server screen measures 1280 / 2 by 1024 / 2, which
    // is 640 x 512.
    QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 640, 512));
    // The ratio of 2 confirms that the scale factor given in main took effect.
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
}

void TestToolWindowsScaled::eachWindowFitsTheScreen_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("study window") << QStringLiteral("study");
    QTest::newRow("quiz, is it a reach-me pattern") << QStringLiteral("quiz");
    // This row picks index 1 of the combo named "level" and clicks "restart", so the quiz is
    // checked with that level laid out.
    QTest::newRow("quiz, which family") << QStringLiteral("family quiz");
}

void TestToolWindowsScaled::eachWindowFitsTheScreen()
{
    QFETCH(QString, window);
    // The main window is shown where it opens by default, and StudyTools places the tool window
    // relative to it.
    MainWindowFixture main;
    main.riru().show();
    auto *tools = new StudyTools(&main.riru(), QString());
    QWidget *shown = nullptr;
    if (window == QLatin1String("study")) {
        shown = tools->showWindow();
    } else {
        QuizWindow *quiz = tools->showQuiz();
        if (window == QLatin1String("family quiz")) {
            quiz->findChild<QComboBox *>(QStringLiteral("level"))->setCurrentIndex(1);
            quiz->findChild<QPushButton *>(QStringLiteral("restart"))->click();
        }
        shown = quiz;
    }
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    // The screen the window actually stands on, so the check holds wherever it was put.
    const QRect screen = shown->screen()->availableGeometry();
    QVERIFY2(screen.contains(shown->frameGeometry()),
             qPrintable(QStringLiteral("%1 x %2").arg(shown->width()).arg(shown->height())));
    // Whole, not cut down below what its controls need.
    const QSize needed = shown->minimumSizeHint();
    // Fitting the screen is not enough on its own: the window must not have been shrunk below its
    // minimumSizeHint to get there.
    QVERIFY2(shown->width() >= needed.width() && shown->height() >= needed.height(),
             qPrintable(QStringLiteral("%1 x %2").arg(needed.width()).arg(needed.height())));
}

int main(int argc, char *argv[])
{
    const testing::PrivateXServer server(QStringLiteral("1280x1024x24"));
    // Qt reads QT_SCALE_FACTOR when QApplication starts, so it is set first. The server stays 1280
    // x 1024 in device pixels.
    qputenv("QT_SCALE_FACTOR", "2");
    const QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    QApplication application(argc, argv);
    TestToolWindowsScaled test(server.isRunning());
    return QTest::qExec(&test, argc, argv);
}

#include "tst_toolwindowsscaled.moc"
