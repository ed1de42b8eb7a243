// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The study window and the quiz on a real window system: a private Xvfb
// server of 1600 x 1000 px with no window manager, so that a window stands
// exactly where the program puts it and its frame is its geometry.
#include "mainwindowfixture.h"
#include "privatexserver.h"

#include "app/studytools.h"
#include "platform/core/toolwindowplacement.h"
#include "platform/toolwindowmanners.h"
#include "quiz/quizwindow.h"
#include "study/studywindow.h"

#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QSplitter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using namespace sorvex;
using testing::MainWindowFixture;

namespace {

// Everything of the main window left of this x (in the window) must stay
// in view: the reels, their frame and the bet marks.
constexpr int reelsEnd = 448;

// Picks which tool window a data row opens; Q_DECLARE_METATYPE below lets it serve as a QTest
// column type.
enum class Tool { Study, Quiz };

// A main window at a chosen place plus the StudyTools made on it. Two sessions in consecutive
// scopes stand for a run of the program and the next start, since the tool windows' state is kept
// in the settings file between them.
struct Session
{
    MainWindowFixture main;
    StudyTools *tools = nullptr;

    // The main window is moved to mainAt and shown before any tool window opens, so each tool
    // window is placed against that final position.
    explicit Session(QPoint mainAt)
    {
        main.riru().move(mainAt);
        main.riru().show();
        tools = new StudyTools(&main.riru(), QString());
    }

    QWidget *open(Tool tool)
    {
        // The two branches return different pointer types (StudyWindow* and QuizWindow*), so one
        // is cast to QWidget* to give the conditional operator a common type.
        QWidget *window = tool == Tool::Study ? static_cast<QWidget *>(tools->showWindow()) : tools->showQuiz();
        // A window that is not exposed within qWaitForWindowExposed's timeout comes back as null,
        // which callers check with QVERIFY.
        return QTest::qWaitForWindowExposed(window) ? window : nullptr;
    }

    QRect reels()
    {
        const QRect frame = main.riru().frameGeometry();
        // Runs from the frame's top-left to the global x of main-window pixel reelsEnd - 1, over
        // the frame's full height. With the main window at (0, 200) and 671 x 425 px, this gives
        // (0,200)-(447,624), which is 448 px wide.
        return QRect(frame.topLeft(), QPoint(main.riru().mapToGlobal(QPoint(reelsEnd - 1, 0)).x(), frame.bottom()));
    }
};

// initTestCase pins this area to (0, 0, 1600, 1000), so the screen edges used in the data rows
// hold.
QRect available()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

} // namespace

Q_DECLARE_METATYPE(Tool)

class TestToolWindows : public QObject
{
    Q_OBJECT

public:
    // onX11 tells whether the private X server started; main passes it in.
    explicit TestToolWindows(bool onX11)
        : m_onX11(onX11)
    {}

private slots:
    void initTestCase();
    void init();

    void opensBesideTheMainWindow_data();
    void opensBesideTheMainWindow();
    void comesBackAsItWasLeftAfterARestart();
    void forgetsAPlaceThatNoLongerSuits_data();
    void forgetsAPlaceThatNoLongerSuits();
    void escapeClosesIt_data();
    void escapeClosesIt();
    void anyWindowKeepsItsSplittersAndTabs();

private:
    bool m_onX11;
};

void TestToolWindows::initTestCase()
{
    // The whole test case is skipped because nothing here works without the server.
    if (!m_onX11)
        QSKIP("Xvfb is not installed (Debian package xvfb): no window system to place windows on");
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    // The positions in the data rows are computed for exactly this screen, so any other size makes
    // the test stop here.
    QCOMPARE(available(), QRect(0, 0, 1600, 1000));
}

void TestToolWindows::init()
{
    // Runs before each test function, so no saved place or tab carries over from an earlier
    // function. The restart test relies on the file being written again within a single function.
    QFile::remove(ToolWindowManners::settingsPath());
}

void TestToolWindows::opensBesideTheMainWindow_data()
{
    QTest::addColumn<Tool>("tool");
    QTest::addColumn<QPoint>("mainAt");
    QTest::addColumn<QString>("side");
    // The main window is 671 x 425 px.
    for (const auto &[name, tool] : {std::pair("study", Tool::Study), std::pair("quiz", Tool::Quiz)}) {
        QTest::addRow("%s, main window at the left edge", name) << tool << QPoint(0, 200) << QStringLiteral("right");
        QTest::addRow("%s, main window at the right edge", name)
                << tool << QPoint(1600 - 671, 200) << QStringLiteral("left");
        QTest::addRow("%s, main window centred at the top", name) << tool << QPoint(464, 0) << QStringLiteral("below");
        QTest::addRow("%s, main window centred at the bottom", name)
                << tool << QPoint(464, 1000 - 425) << QStringLiteral("above");
    }
}

void TestToolWindows::opensBesideTheMainWindow()
{
    QFETCH(Tool, tool);
    QFETCH(QPoint, mainAt);
    QFETCH(QString, side);
    Session session(mainAt);
    QWidget *window = session.open(tool);
    QVERIFY(window);
    const QRect frame = window->frameGeometry();
    const QRect main = session.main.riru().frameGeometry();
    // If the frame leaves the screen, its top-left corner is printed.
    QVERIFY2(available().contains(frame), qPrintable(QStringLiteral("%1 %2").arg(frame.x()).arg(frame.y())));
    QVERIFY(!frame.intersects(session.reels()));
    // QRect::right() is left + width - 1, so windows that touch differ by one. With the main
    // window at x 0, main.right() is 670 and the tool window's left edge must be 671.
    if (side == QLatin1String("right"))
        QCOMPARE(frame.left(), main.right() + 1);
    else if (side == QLatin1String("left"))
        QCOMPARE(frame.right(), main.left() - 1);
    else if (side == QLatin1String("below"))
        QCOMPARE(frame.top(), main.bottom() + 1);
    else
        QCOMPARE(frame.bottom(), main.top() - 1);
}

void TestToolWindows::comesBackAsItWasLeftAfterARestart()
{
    QRect left;
    {
        Session session(QPoint(0, 100));
        StudyWindow *window = session.tools->showWindow();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // This rect spans x 700..1579 and y 520..969, which is wholly on the screen. It starts
        // right of the main window, whose right edge is 670, so it stays a place that suits.
        left = QRect(700, 520, 880, 450);
        window->setGeometry(left);
        // The current tab is part of the kept state, alongside the geometry.
        window->tabs()->setCurrentIndex(2);
        window->close();
    }
    // The file must exist after the first session ends, since the next session can only restore
    // what was saved.
    QVERIFY(QFile::exists(ToolWindowManners::settingsPath()));

    Session session(QPoint(0, 100));
    StudyWindow *window = session.tools->showWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->geometry(), left);
    QCOMPARE(window->tabs()->currentIndex(), 2);
}

void TestToolWindows::forgetsAPlaceThatNoLongerSuits_data()
{
    QTest::addColumn<QPoint>("mainNowAt");
    QTest::addColumn<QRect>("left");
    // With the main window at x 900..1570, the saved rect 700..1579 covers its reels. In the
    // second row 1000 + 880 = 1880 > 1600 reaches past the screen. In both rows the place has to
    // change.
    QTest::newRow("the main window moved under it") << QPoint(900, 100) << QRect(700, 100, 880, 700);
    QTest::newRow("partly off the screen") << QPoint(0, 100) << QRect(1000, 100, 880, 700);
}

void TestToolWindows::forgetsAPlaceThatNoLongerSuits()
{
    QFETCH(QPoint, mainNowAt);
    QFETCH(QRect, left);
    {
        Session session(QPoint(0, 100));
        StudyWindow *window = session.tools->showWindow();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->setGeometry(left);
        window->close();
    }
    Session session(mainNowAt);
    StudyWindow *window = session.tools->showWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(available().contains(window->frameGeometry()));
    QVERIFY(!window->frameGeometry().intersects(session.reels()));
    // The size survives even when the place is dropped. It is reduced only where it exceeds the
    // screen, and 880 x 700 fits, so it stays unchanged.
    QCOMPARE(window->size(), left.size().boundedTo(available().size()));
}

void TestToolWindows::escapeClosesIt_data()
{
    QTest::addColumn<Tool>("tool");
    QTest::newRow("study") << Tool::Study;
    QTest::newRow("quiz") << Tool::Quiz;
}

void TestToolWindows::escapeClosesIt()
{
    QFETCH(Tool, tool);
    Session session(QPoint(0, 100));
    // QPointer clears itself when the widget is destroyed, which is what the last check waits for.
    QPointer<QWidget> window = session.open(tool);
    QVERIFY(window);
    QApplication::setActiveWindow(window);
    // The key is sent only after the window is confirmed active, so that it receives the key.
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, Qt::Key_Escape);
    QVERIFY(!window->isVisible());
    // Hiding happens at once. QTRY_VERIFY keeps processing events until the window's deletion
    // clears the pointer, within its timeout.
    QTRY_VERIFY(!window);
}

// What a window of its own needs to have it all: a name, and names for
// its splitters and tab widgets.
void TestToolWindows::anyWindowKeepsItsSplittersAndTabs()
{
    // A plain QWidget takes the main window's place and size from the placement rows (0, 100, 671
    // x 425), so the manners work with any widget.
    QWidget main;
    main.setGeometry(0, 100, 671, 425);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    // Both builds give the same object names. The second window can only match the state saved by
    // the first if the names are the same.
    const auto makeWindow = [&main] {
        auto window = std::make_unique<QWidget>(nullptr, Qt::Window);
        window->setObjectName(QStringLiteral("practice"));
        auto *splitter = new QSplitter(window.get());
        splitter->setObjectName(QStringLiteral("parts"));
        splitter->addWidget(new QWidget);
        auto *tabs = new QTabWidget;
        tabs->setObjectName(QStringLiteral("pages"));
        tabs->addTab(new QWidget, QStringLiteral("1"));
        tabs->addTab(new QWidget, QStringLiteral("2"));
        splitter->addWidget(tabs);
        (new QVBoxLayout(window.get()))->addWidget(splitter);
        window->resize(600, 400);
        new ToolWindowManners(window.get(), &main, reelsEnd);
        return window;
    };

    // Records the sizes the splitter actually applied, not the {100, 400} it was asked for,
    // because the comparison must use what was saved.
    QList<int> sizes;
    {
        const std::unique_ptr<QWidget> window = makeWindow();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // This is the main window's reels region: 448 px from x 0, over its full 425 px height.
        QVERIFY(!window->frameGeometry().intersects(QRect(0, 100, reelsEnd, 425)));
        auto *splitter = window->findChild<QSplitter *>();
        splitter->setSizes({100, 400});
        sizes = splitter->sizes();
        window->findChild<QTabWidget *>()->setCurrentIndex(1);
        window->close();
    }
    const std::unique_ptr<QWidget> window = makeWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QCOMPARE(window->findChild<QSplitter *>()->sizes(), sizes);
    QCOMPARE(window->findChild<QTabWidget *>()->currentIndex(), 1);
}

int main(int argc, char *argv[])
{
    // Made before QApplication, which connects to its display when constructed. The server is 1600
    // x 1000 at depth 24.
    const testing::PrivateXServer server(QStringLiteral("1600x1000x24"));
    // The windows' state is kept in a folder of this run's own.
    const QTemporaryDir config;
    // Set before QApplication so the settings path lands in the temporary folder. That folder is
    // removed when main returns.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    QApplication application(argc, argv);
    TestToolWindows test(server.isRunning());
    return QTest::qExec(&test, argc, argv);
}

#include "tst_toolwindows.moc"
