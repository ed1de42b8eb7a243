// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "help/fkaisetu.h"
#include "help/fsousa.h"
#include "help/helpwindows.h"
#include "help/manualfile.h"
#include "help/readme.h"
#include "platform/messagebox.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>

#include <memory>

using namespace sorvex;

namespace {

// One record per message the replaced handler receives: the parent it was given, the full prompt,
// and whether a visible top-level widget named "readme" existed at that moment. This lets a test
// tell whether the message came before the viewer appeared.
struct ShownMessage
{
    QWidget *parent;
    QString prompt;
    bool viewerVisible;
};

// Which of the three windows a table row is about.
enum class Window { Guide, Terms, Viewer };

// Adds the comparison as 0 or 1 for each top-level widget whose objectName equals name; with
// visibleOnly set, hidden widgets add nothing. A deleted widget leaves topLevelWidgets, so a count
// of 0 after unload shows that nothing of that name survives.
int topLevelsNamed(const QString &name, bool visibleOnly = false)
{
    int count = 0;
    for (const QWidget *widget : QApplication::topLevelWidgets())
        count += widget->objectName() == name && (!visibleOnly || widget->isVisible());
    return count;
}

} // namespace

// Registering Window with the meta-type system lets QTest::addColumn<Window> and QFETCH carry it
// in the data tables.
Q_DECLARE_METATYPE(Window)

class TestHelpWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void oneInstance_data();
    void oneInstance();
    void enterOnOpeningHides_data();
    void enterOnOpeningHides();
    void closeButtonUnloads_data();
    void closeButtonUnloads();
    void minimisedWindowRestoredByItsButton_data();
    void minimisedWindowRestoredByItsButton();
    void guideKeepsTypedTextWhenHidden();
    void guideTabOrder();
    void guideToolTips();
    void viewerShowsManualAndKeepsEdits();
    void viewerShowsOneLongLineInPieces();
    void viewerReadsAgainOnlyAfterUnload();
    void missingManualReportedOncePerLoad();
    void unreadableManualReported();

private:
    QWidget *show(Window window);
    QWidget *loaded(Window window) const;
    void writeManual(const QByteArray &bytes);
    static void unload(QWidget *window);

    // Init makes this new, empty folder the working directory, so the manual, opened by its bare
    // name, is written and read there.
    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_previousFolder;
    std::unique_ptr<QWidget> m_mainWindow;
    std::unique_ptr<HelpWindows> m_help;
    QList<ShownMessage> m_messages;
    MessageHandler m_previousHandler;
};

// The lambda captures nothing, so it converts to the plain function pointer that
// qInstallMessageHandler needs, and it reaches the earlier handler through the static. Only that
// exact warning text is dropped; every other message goes on to the earlier handler.
void TestHelpWindows::initTestCase()
{
    // The offscreen platform cannot stack windows and says so at every raise.
    static const QtMessageHandler previous
            = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &message) {
                  if (message != QLatin1String("This plugin does not support raise()"))
                      previous(type, context, message);
              });
}

// Runs before every test function and data row. The folder must be current before writeManual,
// because the manual is written under its bare name, and the main window must exist before
// HelpWindows is built with it. Each test thus starts with a manual holding "manual\r\n" and no
// window loaded.
void TestHelpWindows::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    m_previousFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_folder->path()));
    writeManual("manual\r\n");
    m_mainWindow = std::make_unique<QWidget>();
    m_mainWindow->setObjectName(QStringLiteral("riru"));
    m_mainWindow->show();
    m_help = std::make_unique<HelpWindows>(m_mainWindow.get());
    m_messages.clear();
    // The recording handler keeps message boxes from blocking. viewerVisible is sampled as the
    // message is raised, so it shows the viewer's state at that moment.
    m_previousHandler = setMessageHandler([this](QWidget *parent, const QString &prompt) {
        m_messages.append({parent, prompt, topLevelsNamed(QStringLiteral("readme"), true) > 0});
    });
}

// Undoes init in reverse order. The earlier handler comes back, the help windows go before the
// main window they were given, and the working directory is restored before the temporary folder
// is deleted.
void TestHelpWindows::cleanup()
{
    setMessageHandler(std::move(m_previousHandler));
    m_help.reset();
    m_mainWindow.reset();
    QDir::setCurrent(m_previousFolder);
    m_folder.reset();
}

// Returns what loaded reports after the show call, so tests compare against the pointer
// HelpWindows keeps.
QWidget *TestHelpWindows::show(Window window)
{
    switch (window) {
    case Window::Guide:
        m_help->showOperationGuide();
        break;
    case Window::Terms:
        m_help->showTermsWindow();
        break;
    case Window::Viewer:
        m_help->showManualViewer();
        break;
    }
    return loaded(window);
}

// Looks the window up without showing it; it is nullptr before the first show and after an unload.
QWidget *TestHelpWindows::loaded(Window window) const
{
    switch (window) {
    case Window::Guide:
        return m_help->operationGuide();
    case Window::Terms:
        return m_help->termsWindow();
    case Window::Viewer:
        return m_help->manualViewer();
    }
    return nullptr;
}

// Truncate makes a later, shorter write such as "second\r\n" replace the whole file. A failing
// check here returns from this helper only, but the failure is still recorded.
void TestHelpWindows::writeManual(const QByteArray &bytes)
{
    QFile file(ManualFile::fileName());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The title bar's close button: the window closes and is deleted once the
// event loop comes round.
void TestHelpWindows::unload(QWidget *window)
{
    QVERIFY(window->close());
    // Close only queues the deletion. Sending the posted DeferredDelete events deletes the window
    // at once, so callers can check straight away, through a QPointer or loaded, that it is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Rows shared by the tests that run once per window; name is the objectName each window must
// carry.
static void addWindowRows()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<QString>("name");
    QTest::newRow("operation guide") << Window::Guide << QStringLiteral("Fsousa");
    QTest::newRow("terms window") << Window::Terms << QStringLiteral("Fkaisetu");
    QTest::newRow("manual viewer") << Window::Viewer << QStringLiteral("readme");
}

void TestHelpWindows::oneInstance_data()
{
    addWindowRows();
}

// A second show must return the very same widget. Counting top levels by name proves that no
// hidden duplicate was built along the way.
void TestHelpWindows::oneInstance()
{
    QFETCH(Window, window);
    QFETCH(QString, name);
    QCOMPARE(loaded(window), nullptr);
    QWidget *first = show(window);
    QVERIFY(first);
    QCOMPARE(first->objectName(), name);
    QCOMPARE(show(window), first);
    QVERIFY(first->isVisible());
    QCOMPARE(topLevelsNamed(name), 1);
    // Shown without an owner, so the main window stays usable beside it.
    QCOMPARE(first->parentWidget(), nullptr);
}

void TestHelpWindows::enterOnOpeningHides_data()
{
    addWindowRows();
}

// Each window opens with focus on Command1. Return hides the window without unloading it, since
// loaded still gives the same widget; after a second show, Space on the focused button hides it as
// well.
void TestHelpWindows::enterOnOpeningHides()
{
    QFETCH(Window, window);
    QWidget *form = show(window);
    QWidget *focus = form->focusWidget();
    QVERIFY(focus);
    QCOMPARE(focus->objectName(), QStringLiteral("Command1"));

    QTest::keyClick(focus, Qt::Key_Return);
    QVERIFY(!form->isVisible());
    QCOMPARE(loaded(window), form);

    QCOMPARE(show(window), form);
    QVERIFY(form->isVisible());
    QTest::keyClick(form->focusWidget(), Qt::Key_Space);
    QVERIFY(!form->isVisible());
}

void TestHelpWindows::closeButtonUnloads_data()
{
    addWindowRows();
}

// The QPointer turns null once the widget is deleted, which proves that closing destroys the
// window; loaded returning nullptr proves that HelpWindows noticed. The next show must build a
// fresh, visible window with focus back on Command1.
void TestHelpWindows::closeButtonUnloads()
{
    QFETCH(Window, window);
    QFETCH(QString, name);
    QPointer<QWidget> first = show(window);
    unload(first);
    QVERIFY(first.isNull());
    QCOMPARE(loaded(window), nullptr);
    QCOMPARE(topLevelsNamed(name), 0);

    QWidget *second = show(window);
    QVERIFY(second);
    QVERIFY(second->isVisible());
    QCOMPARE(second->focusWidget()->objectName(), QStringLiteral("Command1"));
}

void TestHelpWindows::guideKeepsTypedTextWhenHidden()
{
    QWidget *guide = show(Window::Guide);
    auto *speed = guide->findChild<QLineEdit *>(QStringLiteral("speedMock"));
    auto *interval = guide->findChild<QLineEdit *>(QStringLiteral("autoIntervalMock"));
    QVERIFY(speed && interval);
    QCOMPARE(speed->text(), QStringLiteral("100"));
    QCOMPARE(interval->text(), QStringLiteral("1200"));

    // selectAll makes "35" replace "100". The interval field has nothing selected and its cursor
    // sits at the end, so "0" is appended and "1200" becomes "12000", the value checked after the
    // guide comes back.
    speed->selectAll();
    QTest::keyClicks(speed, QStringLiteral("35"));
    QTest::keyClicks(interval, QStringLiteral("0"));
    // The mock buttons have no action: pressing every one changes nothing.
    for (QPushButton *mock : guide->findChildren<QPushButton *>()) {
        if (mock->objectName() != QLatin1String("Command1"))
            mock->click();
    }
    QVERIFY(guide->isVisible());

    static_cast<Fsousa *>(guide)->Command1()->click();
    QVERIFY(!guide->isVisible());
    QCOMPARE(show(Window::Guide), guide);
    QCOMPARE(speed->text(), QStringLiteral("35"));
    QCOMPARE(interval->text(), QStringLiteral("12000"));

    // Unloading deletes the fields too, so the next show builds new ones with their defaults; the
    // old speed and interval pointers must not be used after this.
    unload(guide);
    guide = show(Window::Guide);
    QCOMPARE(guide->findChild<QLineEdit *>(QStringLiteral("speedMock"))->text(), QStringLiteral("100"));
    QCOMPARE(guide->findChild<QLineEdit *>(QStringLiteral("autoIntervalMock"))->text(), QStringLiteral("1200"));
}

// Follows nextInFocusChain from the focused widget and skips any widget whose policy lacks
// TabFocus, which is where the Tab key stops. The list holds 17 names and ends with Command1, so
// the walk also proves that the chain wraps round after rightDownMock.
void TestHelpWindows::guideTabOrder()
{
    QWidget *guide = show(Window::Guide);
    const QStringList expected {
            QStringLiteral("Command1"),         QStringLiteral("autoStartMock"),  QStringLiteral("startMock"),
            QStringLiteral("leftStopMock"),     QStringLiteral("autoStopMock"),   QStringLiteral("endMock"),
            QStringLiteral("middleStopMock"),   QStringLiteral("rightStopMock"),  QStringLiteral("speedMock"),
            QStringLiteral("autoIntervalMock"), QStringLiteral("leftUpMock"),     QStringLiteral("leftDownMock"),
            QStringLiteral("middleUpMock"),     QStringLiteral("middleDownMock"), QStringLiteral("rightUpMock"),
            QStringLiteral("rightDownMock"),    QStringLiteral("Command1")};
    QStringList order;
    QWidget *widget = guide->focusWidget();
    for (qsizetype i = 0; i < expected.size(); ++i) {
        order.append(widget->objectName());
        do
            widget = widget->nextInFocusChain();
        while (!(widget->focusPolicy() & Qt::TabFocus));
    }
    QCOMPARE(order, expected);
}

void TestHelpWindows::guideToolTips()
{
    QWidget *guide = show(Window::Guide);
    QCOMPARE(guide->findChild<QPushButton *>(QStringLiteral("startMock"))->toolTip(),
             QStringLiteral("左リールを１コマ上に移動します。"));
    for (const char *stop : {"leftStopMock", "middleStopMock", "rightStopMock"}) {
        QCOMPARE(guide->findChild<QPushButton *>(QLatin1String(stop))->toolTip(),
                 QStringLiteral("左リールを１コマ下に移動します。"));
    }
}

void TestHelpWindows::minimisedWindowRestoredByItsButton_data()
{
    addWindowRows();
}

// qWaitForWindowActive waits until the window system has activated the window. Once the form is
// minimised and the main window is active, a second show must restore and activate the same form
// and return keyboard focus to its Command1 button.
void TestHelpWindows::minimisedWindowRestoredByItsButton()
{
    QFETCH(Window, window);
    QWidget *form = show(window);
    QVERIFY(QTest::qWaitForWindowActive(form));
    form->showMinimized();
    m_mainWindow->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_mainWindow.get()));
    QVERIFY(form->isMinimized());

    QCOMPARE(show(window), form);
    QVERIFY(!form->isMinimized());
    QVERIFY(form->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(form));
    QCOMPARE(QApplication::focusWidget(), form->focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Command1"));
}

void TestHelpWindows::viewerShowsManualAndKeepsEdits()
{
    QByteArray lines;
    for (int i = 1; i <= 200; ++i)
        lines += "\x82\xa0 line " + QByteArray::number(i) + "\r\n";
    writeManual(lines);
    auto *viewer = static_cast<Readme *>(show(Window::Viewer));
    QPlainTextEdit *text = viewer->Text1();
    QCOMPARE(text->document()->blockCount(), 201);
    QCOMPARE(text->document()->findBlockByNumber(0).text(), QStringLiteral("あ line 1"));
    QCOMPARE(text->document()->findBlockByNumber(199).text(), QStringLiteral("あ line 200"));
    QCOMPARE(text->lineWrapMode(), QPlainTextEdit::NoWrap);

    // The edit and the scroll position of 120 must survive a hide and a show, because the same
    // viewer comes back without reading the file again.
    text->moveCursor(QTextCursor::Start);
    text->insertPlainText(QStringLiteral("edited "));
    text->verticalScrollBar()->setValue(120);
    viewer->Command1()->click();
    QVERIFY(!viewer->isVisible());

    QCOMPARE(show(Window::Viewer), viewer);
    QCOMPARE(text->document()->findBlockByNumber(0).text(), QStringLiteral("edited あ line 1"));
    QCOMPARE(text->verticalScrollBar()->value(), 120);
    // The edit lives only in the widget: the file keeps exactly the bytes written, and a manual
    // that loads raises no message.
    QFile file(ManualFile::fileName());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), lines);
    QVERIFY(m_messages.isEmpty());
}

// The largest file the viewer accepts, as one line: shown whole, cut into
// lines of 1024 characters.
void TestHelpWindows::viewerShowsOneLongLineInPieces()
{
    QByteArray line;
    // Grows the line in 6-byte groups until it holds at least maximumBytes - 8 bytes; truncate
    // then caps it at maximumBytes.
    while (line.size() < ManualFile::maximumBytes - 8)
        line += "\x82\xa0"
                "abc ";
    line.truncate(ManualFile::maximumBytes);
    writeManual(line);
    // The expected text comes from ManualFile::read itself, so this checks only how the viewer
    // splits the text, not the decoding.
    const QString expected = ManualFile::read(ManualFile::fileName()).text();

    auto *viewer = static_cast<Readme *>(show(Window::Viewer));
    QVERIFY(m_messages.isEmpty());
    QTextDocument *document = viewer->Text1()->document();
    QString shown;
    // Each block holds at most 1024 characters. Joined without separators, the blocks must equal
    // the text with every CR and LF removed, so splitting neither loses nor adds characters.
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        QVERIFY(block.text().size() <= 1024);
        shown += block.text();
    }
    QCOMPARE(shown, QString(expected).remove(u'\r').remove(u'\n'));
    QVERIFY(document->blockCount() >= expected.size() / 1024);
    QVERIFY(viewer->isVisible());
}

// The manual is read once per load. Rewriting it while the viewer is only hidden changes nothing,
// and only the viewer built after the unload shows "second"; the file's CR LF appears as one
// newline.
void TestHelpWindows::viewerReadsAgainOnlyAfterUnload()
{
    auto *viewer = static_cast<Readme *>(show(Window::Viewer));
    QCOMPARE(viewer->Text1()->toPlainText(), QStringLiteral("manual\n"));
    writeManual("second\r\n");
    viewer->Command1()->click();
    QCOMPARE(static_cast<Readme *>(show(Window::Viewer))->Text1()->toPlainText(), QStringLiteral("manual\n"));

    unload(viewer);
    QCOMPARE(static_cast<Readme *>(show(Window::Viewer))->Text1()->toPlainText(), QStringLiteral("second\n"));
}

// Exactly one message is raised, with the main window as parent and before the viewer was visible,
// and its prompt names the working folder. Hiding and then showing twice reuses the loaded viewer
// and raises nothing more; after the unload, the next load reports again, which makes two.
void TestHelpWindows::missingManualReportedOncePerLoad()
{
    QVERIFY(QFile::remove(ManualFile::fileName()));
    auto *viewer = static_cast<Readme *>(show(Window::Viewer));
    QCOMPARE(m_messages.size(), 1);
    // The first line as the runtime words it, then the folders looked in.
    QCOMPARE(m_messages.first().prompt.section(QLatin1Char('\n'), 0, 0), QStringLiteral("sorvex.txtがありません。"));
    QVERIFY(m_messages.first().prompt.contains(QDir::toNativeSeparators(QDir::currentPath())));
    QCOMPARE(m_messages.first().parent, m_mainWindow.get());
    QVERIFY(!m_messages.first().viewerVisible);
    // After the message the viewer still opens, empty, in front of the main window.
    QVERIFY(viewer->isVisible());
    QVERIFY(m_mainWindow->isVisible());
    QVERIFY(viewer->Text1()->toPlainText().isEmpty());
    QCOMPARE(viewer->focusWidget(), viewer->Command1());

    viewer->Command1()->click();
    show(Window::Viewer);
    show(Window::Viewer);
    QCOMPARE(m_messages.size(), 1);

    unload(viewer);
    show(Window::Viewer);
    QCOMPARE(m_messages.size(), 2);
}

// A folder under the manual's name makes it unreadable rather than missing. The prompt is the
// fixed first line followed by the reason, and the viewer still opens, empty.
void TestHelpWindows::unreadableManualReported()
{
    QVERIFY(QFile::remove(ManualFile::fileName()));
    QVERIFY(QDir().mkdir(ManualFile::fileName()));
    auto *viewer = static_cast<Readme *>(show(Window::Viewer));
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages.first().prompt,
             QStringLiteral("sorvex.txtを読み込めませんでした。\n同じ名前のフォルダがあります。"));
    QVERIFY(viewer->isVisible());
    QVERIFY(viewer->Text1()->toPlainText().isEmpty());
}

QTEST_MAIN(TestHelpWindows)
#include "tst_helpwindows.moc"
