// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The study window, the quiz and the practice on a 1280 x 1024 px screen,
// the main window centred on it as the program opens it, no place kept
// from an earlier run, in Japanese and in English: a private Xvfb server
// with no window manager, so that a window stands exactly where the
// program puts it and its frame is its geometry. The room beside the main
// window is then only its right-hand column and what lies right of it.
#include "picturefolder.h"
#include "privatexserver.h"

#include "app/form4.h"
#include "app/programstart.h"
#include "app/studytools.h"
#include "platform/core/toolwindowplacement.h"
#include "platform/formbutton.h"
#include "platform/formfont.h"
#include "platform/toolwindowmanners.h"
#include "practice/practicewindow.h"
#include "quiz/quizwindow.h"
#include "reels/riru.h"
#include "review/reviewpreferences.h"
#include "study/patternmapview.h"
#include "study/seencountsmodel.h"
#include "study/studywindow.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <memory>

using namespace sorvex;

namespace {

enum class Tool { Study, Quiz, FamilyQuiz, Review, Practice };

QRect available()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// Lets the window system and the layouts settle after a change that may
// resize a window.
void settle()
{
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QTest::qWait(50);
}

} // namespace

Q_DECLARE_METATYPE(Tool)

class TestToolWindowsFit : public QObject
{
    Q_OBJECT

public:
    explicit TestToolWindowsFit(bool onX11)
        : m_onX11(onX11)
    {}

private slots:
    void initTestCase();
    void cleanup();
    void staysClearOfTheReels_data();
    void staysClearOfTheReels();

private:
    void startProgram(bool english);
    QWidget *open(Tool tool);
    MainWindowArea mainArea() const;
    void checkClearOfTheReels(const QWidget *window, const QString &what) const;

    bool m_onX11;
    QTranslator m_english;
    std::unique_ptr<testing::PictureFolder> m_folder;
    std::unique_ptr<ProgramStart> m_program;
    StudyTools *m_tools = nullptr;
};

void TestToolWindowsFit::initTestCase()
{
    if (!m_onX11)
        QSKIP("Xvfb is not installed (Debian package xvfb): no window system to place windows on");
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QCOMPARE(available(), QRect(0, 0, 1280, 1024));
    QStandardPaths::setTestModeEnabled(true);
    installFormFontSubstitutes();
    QApplication::setQuitOnLastWindowClosed(false);
    QVERIFY(m_english.load(QStringLiteral(":/i18n/sorvex_en.qm")));
}

void TestToolWindowsFit::startProgram(bool english)
{
    QFile::remove(ToolWindowManners::settingsPath());
    // The quiz as it first opens, not as the case before left it.
    ReviewPreferences().save();
    // Texts are translated as they are set, so before the windows are made.
    if (english)
        QCoreApplication::installTranslator(&m_english);
    m_folder = std::make_unique<testing::PictureFolder>();
    m_program = std::make_unique<ProgramStart>();
    m_program->start();
    m_program->form4()->okButton()->click();
    Riru *riru = m_program->riru();
    QVERIFY(riru);
    QVERIFY(QTest::qWaitForWindowExposed(riru));
    m_tools = riru->findChild<StudyTools *>();
    QVERIFY(m_tools);
}

void TestToolWindowsFit::cleanup()
{
    m_tools = nullptr;
    m_program.reset();
    m_folder.reset();
    QCoreApplication::removeTranslator(&m_english);
}

MainWindowArea TestToolWindowsFit::mainArea() const
{
    const Riru *riru = m_program->riru();
    return {riru->frameGeometry(), riru->mapToGlobal(QPoint(StudyTools::mainRightColumnLeft - 1, 0)).x()};
}

QWidget *TestToolWindowsFit::open(Tool tool)
{
    if (tool == Tool::Study)
        return m_tools->showWindow();
    if (tool == Tool::Practice)
        return m_tools->showPractice();
    QuizWindow *quiz = m_tools->showQuiz();
    if (tool == Tool::FamilyQuiz || tool == Tool::Review) {
        quiz->findChild<QComboBox *>(QStringLiteral("level"))->setCurrentIndex(1);
        quiz->findChild<QPushButton *>(QStringLiteral("restart"))->click();
    }
    if (tool == Tool::Review)
        quiz->findChild<QComboBox *>(QStringLiteral("mode"))->setCurrentIndex(1);
    return quiz;
}

void TestToolWindowsFit::checkClearOfTheReels(const QWidget *window, const QString &what) const
{
    const QRect frame = window->frameGeometry();
    const QString where = QStringLiteral("%1: %2,%3 %4 x %5")
                                  .arg(what)
                                  .arg(frame.x())
                                  .arg(frame.y())
                                  .arg(frame.width())
                                  .arg(frame.height());
    QVERIFY2(!frame.intersects(mainArea().keptInView()), qPrintable(where));
    QVERIFY2(available().contains(frame), qPrintable(where));
}

void TestToolWindowsFit::staysClearOfTheReels_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<Tool>("tool");
    const std::pair<const char *, Tool> tools[] = {{"study", Tool::Study},
                                                   {"quiz", Tool::Quiz},
                                                   {"quiz, which family", Tool::FamilyQuiz},
                                                   {"quiz, review", Tool::Review},
                                                   {"practice", Tool::Practice}};
    for (bool english : {false, true}) {
        for (const auto &[name, tool] : tools)
            QTest::addRow("%s, %s", english ? "English" : "Japanese", name) << english << tool;
    }
}

void TestToolWindowsFit::staysClearOfTheReels()
{
    QFETCH(bool, english);
    QFETCH(Tool, tool);
    startProgram(english);
    if (QTest::currentTestFailed())
        return;
    const MainWindowArea main = mainArea();
    // As the program opens it: centred on the screen.
    QCOMPARE(main.frame.center(), available().center());
    // The column right of the reels, to the screen's edge: no other room
    // beside the main window is as wide as a tool window needs.
    const QRect room(QPoint(main.keepInViewRight + 1, available().top()), available().bottomRight());

    QWidget *window = open(tool);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    settle();
    const QSize least = window->minimumSizeHint();
    QVERIFY2(least.width() <= room.width(), qPrintable(QStringLiteral("%1 > %2").arg(least.width()).arg(room.width())));
    QVERIFY2(least.height() <= room.height(),
             qPrintable(QStringLiteral("%1 > %2").arg(least.height()).arg(room.height())));
    checkClearOfTheReels(window, QStringLiteral("opened"));

    // Every page laid out at that width, and the window still clear, as
    // it grows where a page needs more height.
    for (QTabWidget *tabs : window->findChildren<QTabWidget *>()) {
        for (int page = 0; page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            settle();
            checkClearOfTheReels(window, tabs->tabText(page));
        }
    }
    if (tool != Tool::Study)
        return;

    // Nothing cut off on the pages the width squeezes most.
    auto *study = static_cast<StudyWindow *>(window);
    const PatternMapView *map = study->mapView();
    for (const QRect &caption : map->legendCaptionRects())
        QVERIFY2(map->rect().contains(caption), qPrintable(QStringLiteral("legend at %1").arg(caption.right())));
    const QTableView *seen = study->seenCountsView();
    study->tabs()->setCurrentWidget(seen->parentWidget());
    settle();
    for (int column : {SeenCountsModel::Code, SeenCountsModel::TimesShown, SeenCountsModel::CellsSeen}) {
        const QHeaderView *header = seen->horizontalHeader();
        QVERIFY(header->sectionViewportPosition(column) >= 0);
        QVERIFY(header->sectionViewportPosition(column) + header->sectionSize(column) <= seen->viewport()->width());
    }
}

int main(int argc, char *argv[])
{
    const testing::PrivateXServer server(QStringLiteral("1280x1024x24"));
    // The windows' state is kept in a folder of this run's own.
    const QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    QApplication application(argc, argv);
    TestToolWindowsFit test(server.isRunning());
    return QTest::qExec(&test, argc, argv);
}

#include "tst_toolwindowsfit.moc"
