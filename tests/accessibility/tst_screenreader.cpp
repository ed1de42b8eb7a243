// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mainwindowfixture.h"

#include "app/studytools.h"
#include "practice/practicewindow.h"
#include "quiz/quizwindow.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <memory>

using namespace sorvex;

namespace {

struct Heard
{
    QObject *object;
    QAccessible::Event type;
};

QList<Heard> heard;

qsizetype timesHeard(QObject *object, QAccessible::Event type)
{
    return std::count_if(heard.begin(), heard.end(),
                         [&](const Heard &event) { return event.object == object && event.type == type; });
}

void recordUpdate(QAccessibleEvent *event)
{
    heard.append({event->object(), event->type()});
}

} // namespace

// What a screen reader hears of the main window and the quiz.
class TestScreenReader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { QAccessible::installUpdateHandler(nullptr); }
    void init();
    void cleanup();

    void everyControlHasAName();
    void aRestingReelDescribesItsThreeSymbols_data();
    void aRestingReelDescribesItsThreeSymbols();
    void aSpinningReelIsDescribedWhenItStops();
    void theStopNumberTellsLookAlikesApart();
    void everyJudgementIsAnnounced();
    void aConcealedJudgementIsNotSpoken();
    void theQuizAnnouncesQuestionsAndAnswers();
    void eachPracticeResultIsAnnouncedOnce();

private:
    QString accessibleText(QObject *object, QAccessible::Text which) const;

    std::unique_ptr<testing::MainWindowFixture> m_window;
};

void TestScreenReader::initTestCase()
{
    // The quiz keeps its settings in a folder of the tests' own.
    QStandardPaths::setTestModeEnabled(true);
    // Qt tells a screen reader of changes only while one listens; this
    // stands in for one, through the window system's bridge.
    QPlatformAccessibility *bridge = QGuiApplicationPrivate::platformIntegration()->accessibility();
    if (bridge)
        bridge->setActive(true);
    QAccessible::installUpdateHandler(recordUpdate);
}

void TestScreenReader::init()
{
    m_window = std::make_unique<testing::MainWindowFixture>();
    heard.clear();
}

void TestScreenReader::cleanup()
{
    m_window.reset();
}

QString TestScreenReader::accessibleText(QObject *object, QAccessible::Text which) const
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(object);
    return face ? face->text(which) : QString();
}

void TestScreenReader::everyControlHasAName()
{
    Riru &riru = m_window->riru();
    QList<QWidget *> widgets = riru.findChildren<QWidget *>();
    widgets.prepend(&riru);
    for (QWidget *widget : widgets)
        QVERIFY2(!accessibleText(widget, QAccessible::Name).isEmpty(), qPrintable(widget->objectName()));
    // Buttons that share a caption are told apart.
    QVERIFY(accessibleText(m_window->control("r1stop"), QAccessible::Name)
            != accessibleText(m_window->control("r2stop"), QAccessible::Name));
}

void TestScreenReader::aRestingReelDescribesItsThreeSymbols_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("description");
    // The stop number (the top-row index), then the top, middle and bottom
    // row; a new window stands at top-row index 1.
    QTest::newRow("left at start-up") << ""
                                      << "Image1"
                                      << "左リール 1番: 赤７、チェリー、魚雷";
    QTest::newRow("left, one down") << "r1sita"
                                    << "Image1"
                                    << "左リール 21番: リプレイ、赤７、チェリー";
    QTest::newRow("middle, one up") << "r2ue"
                                    << "Image2"
                                    << "中リール 2番: チェリー、リプレイ、プラム";
    QTest::newRow("right, one down") << "r3sita"
                                     << "Image3"
                                     << "右リール 21番: チェリー、赤７、プラム";
}

void TestScreenReader::aRestingReelDescribesItsThreeSymbols()
{
    QFETCH(QString, button);
    QFETCH(QString, picture);
    QFETCH(QString, description);
    if (!button.isEmpty() && !QAccessible::isActive())
        QSKIP("this window system has no bridge to screen readers");
    QObject *reel = m_window->riru().findChild<QWidget *>(picture);
    if (!button.isEmpty()) {
        m_window->riru().findChild<QAbstractButton *>(button)->click();
        QVERIFY(std::any_of(heard.begin(), heard.end(), [reel](const Heard &event) {
            return event.object == reel && event.type == QAccessible::DescriptionChanged;
        }));
    }
    QCOMPARE(accessibleText(reel, QAccessible::Description), description);
}

void TestScreenReader::aSpinningReelIsDescribedWhenItStops()
{
    ReelMachine &machine = m_window->riru().machine();
    QObject *left = m_window->control("Image1");
    machine.start(QStringLiteral("100"));
    heard.clear();
    machine.tick(1);
    machine.tick(1);
    QVERIFY(heard.isEmpty());
    m_window->control<QAbstractButton>("r1stop")->click();
    // Two ticks from stop 21 (index 1): index 20.
    QCOMPARE(accessibleText(left, QAccessible::Description), QStringLiteral("左リール 20番: プラム、リプレイ、赤７"));
}

void TestScreenReader::theStopNumberTellsLookAlikesApart()
{
    // Left stops 2 and 7 show the same three symbols; the number tells
    // them apart.
    ReelMachine &machine = m_window->riru().machine();
    QObject *left = m_window->control("Image1");
    QVERIFY(machine.moveTo({11, 4, 3}));
    QCOMPARE(accessibleText(left, QAccessible::Description), QStringLiteral("左リール 11番: 魚雷、赤７、魚雷"));
    QVERIFY(machine.moveTo({2, 4, 3}));
    const QString two = accessibleText(left, QAccessible::Description);
    QVERIFY(machine.moveTo({7, 4, 3}));
    const QString seven = accessibleText(left, QAccessible::Description);
    QVERIFY2(two.startsWith(QStringLiteral("左リール 2番: ")), qPrintable(two));
    QVERIFY2(seven.startsWith(QStringLiteral("左リール 7番: ")), qPrintable(seven));
    QCOMPARE(two.section(QStringLiteral(": "), 1), seven.section(QStringLiteral(": "), 1));
}

void TestScreenReader::everyJudgementIsAnnounced()
{
    if (!QAccessible::isActive())
        QSKIP("this window system has no bridge to screen readers");
    QObject *label = m_window->control("lbyakumei");
    // ▲ then ▼ on the left reel comes back to (1, 1, 1), a win: heard once.
    m_window->control<QAbstractButton>("r1ue")->click();
    heard.clear();
    m_window->control<QAbstractButton>("r1sita")->click();
    QCOMPARE(timesHeard(label, QAccessible::NameChanged), 1);
    QCOMPARE(accessibleText(label, QAccessible::Name), QStringLiteral("ＢＩＧです。　適戦艦撃沈！　ＢＩＧ確定"));

    // A miss: the text alone.
    m_window->control<QAbstractButton>("r3sita")->click();
    const QString miss = accessibleText(label, QAccessible::Name);
    QVERIFY(!miss.contains(QStringLiteral("ＢＩＧ確定")));
    QCOMPARE(miss,
             m_window->control<QLabel>("lbyakumei")->text().replace(QStringLiteral("\r\n"), QStringLiteral("　")));

    m_window->control<QAbstractButton>("cmstart")->click();
    QCOMPARE(accessibleText(label, QAccessible::Name), QStringLiteral("判定なし"));
    // The third stop of a spin: once.
    m_window->control<QAbstractButton>("r1stop")->click();
    m_window->control<QAbstractButton>("r2stop")->click();
    heard.clear();
    m_window->control<QAbstractButton>("r3stop")->click();
    QCOMPARE(timesHeard(label, QAccessible::NameChanged), 1);
}

void TestScreenReader::aConcealedJudgementIsNotSpoken()
{
    if (!QAccessible::isActive())
        QSKIP("this window system has no bridge to screen readers");
    QObject *label = m_window->control("lbyakumei");
    m_window->riru().setJudgementConcealed(true);
    heard.clear();
    m_window->control<QAbstractButton>("r1ue")->click();
    m_window->control<QAbstractButton>("r1sita")->click();
    QCOMPARE(timesHeard(label, QAccessible::NameChanged), 0);
    const QString concealed = accessibleText(label, QAccessible::Name);
    QVERIFY(!concealed.contains(QStringLiteral("ＢＩＧ")));
    // Revealed, the label reads as usual; the quiz's verdict is what is
    // announced, so the label does not speak a second time.
    m_window->riru().setJudgementConcealed(false);
    QCOMPARE(timesHeard(label, QAccessible::NameChanged), 0);
    QCOMPARE(accessibleText(label, QAccessible::Name), QStringLiteral("ＢＩＧです。　適戦艦撃沈！　ＢＩＧ確定"));
}

void TestScreenReader::theQuizAnnouncesQuestionsAndAnswers()
{
    if (!QAccessible::isActive())
        QSKIP("this window system has no bridge to screen readers");
    // Owned by the main window, as in the program.
    QuizWindow &quiz = *(new StudyTools(&m_window->riru(), QString()))->showQuiz();
    QObject *question = quiz.findChild<QLabel *>(QStringLiteral("question"));
    QObject *feedback = quiz.findChild<QLabel *>(QStringLiteral("feedback"));
    QObject *label = m_window->control("lbyakumei");
    heard.clear();
    quiz.nextButton()->click();
    // The question, once; the reels each say once where they stand now,
    // and the concealed judgement nothing.
    QCOMPARE(timesHeard(question, QAccessible::NameChanged), 1);
    QCOMPARE(timesHeard(feedback, QAccessible::NameChanged), 0);
    QCOMPARE(timesHeard(label, QAccessible::NameChanged), 0);
    for (const char *reel : {"Image1", "Image2", "Image3"})
        QVERIFY(timesHeard(m_window->control(reel), QAccessible::DescriptionChanged) <= 1);
    QVERIFY(accessibleText(question, QAccessible::Name).contains(QStringLiteral("ですか")));
    heard.clear();
    quiz.answerButton(1)->click();
    // The verdict, once, with the judgement in it.
    QCOMPARE(timesHeard(feedback, QAccessible::NameChanged), 1);
    QCOMPARE(timesHeard(label, QAccessible::NameChanged), 0);
    QVERIFY(accessibleText(feedback, QAccessible::Name).contains(QStringLiteral("正解")));
}

void TestScreenReader::eachPracticeResultIsAnnouncedOnce()
{
    if (!QAccessible::isActive())
        QSKIP("this window system has no bridge to screen readers");
    PracticeWindow &practice = *(new StudyTools(&m_window->riru(), QString()))->showPractice();
    QObject *result = practice.findChild<QLabel *>(QStringLiteral("result"));
    QObject *details = practice.findChild<QLabel *>(QStringLiteral("resultDetails"));
    QObject *summary = practice.findChild<QLabel *>(QStringLiteral("summary"));
    QVERIFY(!accessibleText(practice.findChild<QLabel *>(QStringLiteral("target")), QAccessible::Name).isEmpty());
    heard.clear();
    for (int press = 1; press <= 2; ++press) {
        practice.startButton()->click();
        // Starting says nothing of its own.
        QCOMPARE(timesHeard(result, QAccessible::NameChanged), 0);
        heard.clear();
        practice.stopButton(1)->click();
        // The result once, the details in it; the figures change quietly.
        QCOMPARE(timesHeard(result, QAccessible::NameChanged), 1);
        QCOMPARE(timesHeard(details, QAccessible::NameChanged), 0);
        QCOMPARE(timesHeard(summary, QAccessible::NameChanged), 0);
        QVERIFY(accessibleText(result, QAccessible::Name).startsWith(QStringLiteral("左リール: ")));
        // A click without an event is timed when it is handled, and says so.
        QVERIFY(accessibleText(result, QAccessible::Name).contains(QStringLiteral("処理した時刻")));
        QVERIFY(accessibleText(summary, QAccessible::Name).contains(QStringLiteral("%1 回").arg(press)));
        heard.clear();
    }
}

QTEST_MAIN(TestScreenReader)
#include "tst_screenreader.moc"
