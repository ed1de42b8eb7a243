/*
 * Tests QuizWindow on top of a ReelCoordinator that joins a ReelMachine to a fake judgement
 * display. Its answered signal is connected to a StudyRecord, and StudyProgress reads its tallies
 * from that record. init builds fresh objects for every test in dependency order, and cleanup
 * destroys them in reverse, so the window never outlives the objects it holds references to. Keys
 * drive the window: Return asks the next question, Y and N answer reach-me, and 1 to 4 answer the
 * family level. The checks cover three things: a question moves the reels and conceals the
 * judgement, an answer reveals it and reaches the record, and any move of the reels withdraws the
 * open question.
 */
#include "fakejudgementdisplay.h"

#include "coordinator/reelcoordinator.h"
#include "judge/messagecatalogue.h"
#include "judge/subtables.h"
#include "machine/patternindex.h"
#include "quiz/quizwindow.h"
#include "record/studyprogress.h"
#include "record/studyrecord.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTableView>
#include <QTest>

#include <memory>

using namespace sorvex;

// The quiz window over the coordinator of a reel machine, with a display
// that stands for the main window's: questions shown on the reels with the
// judgement concealed, answers by button and key.
class TestQuizWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void aQuestionMovesTheReelsAndConcealsTheJudgement();
    void answersByKey_data();
    void answersByKey();
    void familyAnswersByNumberKeys();
    void noQuestionWhileTheReelsRun();
    void movingTheReelsDropsTheQuestion();
    void noAnswerOnceTheReelsStart();
    void talliesComeFromTheRecord();

private:
    MessageCode questionCode() const;
    // Keys go to the quiz window itself, which must be the active window; init waits until it is.
    void press(Qt::Key key) { QTest::keyClick(m_quiz.get(), key); }
    QString feedback() const { return m_quiz->findChild<QLabel *>(QStringLiteral("feedback"))->text(); }

    // Declared in construction order. cleanup resets them explicitly in reverse before the next
    // init builds a new set.
    std::unique_ptr<ReelMachine> m_machine;
    std::unique_ptr<testing::FakeJudgementDisplay> m_display;
    std::unique_ptr<ReelCoordinator> m_coordinator;
    std::unique_ptr<StudyRecord> m_record;
    std::unique_ptr<StudyProgress> m_progress;
    std::unique_ptr<QuizWindow> m_quiz;
};

void TestQuizWindow::initTestCase()
{
    // The window keeps its settings between runs: in a folder of the
    // tests' own, emptied before each test.
    QStandardPaths::setTestModeEnabled(true);
}

void TestQuizWindow::init()
{
    // Clears settings left by the previous test, in the test-mode location switched on by
    // initTestCase.
    QSettings().clear();
    m_machine = std::make_unique<ReelMachine>();
    m_display = std::make_unique<testing::FakeJudgementDisplay>(*m_machine);
    m_coordinator = std::make_unique<ReelCoordinator>(*m_machine, *m_display);
    m_record = std::make_unique<StudyRecord>(QString());
    m_progress = std::make_unique<StudyProgress>(*m_record);
    m_quiz = std::make_unique<QuizWindow>(*m_coordinator, *m_progress);
    // This connection is what carries quiz answers into the record, and so into the progress
    // tallies that answersByKey checks.
    connect(m_quiz.get(), &QuizWindow::answered, m_record.get(), &StudyRecord::addQuizAnswer);
    m_quiz->show();
    QApplication::setActiveWindow(m_quiz.get());
    // Key clicks need an active window, so the test fails here if activation never happens.
    QVERIFY(QTest::qWaitForWindowActive(m_quiz.get()));
}

void TestQuizWindow::cleanup()
{
    // Reverse of init: the window goes first, before the progress and coordinator it refers to,
    // and the machine goes last.
    m_quiz.reset();
    m_progress.reset();
    m_record.reset();
    m_coordinator.reset();
    m_display.reset();
    m_machine.reset();
}

MessageCode TestQuizWindow::questionCode() const
{
    // Dereferences the open question, so this may only be called after Return has asked one.
    const StopPattern pattern = *m_quiz->session().currentQuestion();
    return cellCode(pattern.t1, pattern.t2, pattern.t3);
}

void TestQuizWindow::aQuestionMovesTheReelsAndConcealsTheJudgement()
{
    press(Qt::Key_Return);
    const std::optional<StopPattern> question = m_quiz->session().currentQuestion();
    QVERIFY(question);
    const StopPattern shown = m_machine->shownPattern();
    // The extra parentheses keep the commas of the braced lists out of the QCOMPARE macro
    // arguments.
    QCOMPARE((QList<int> {shown.t1, shown.t2, shown.t3}), (QList<int> {question->t1, question->t2, question->t3}));
    QVERIFY(m_display->isConcealed());
    QVERIFY(!m_quiz->nextButton()->isEnabled());
}

void TestQuizWindow::answersByKey_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("saysReachMe");
    QTest::newRow("Y") << int(Qt::Key_Y) << true;
    QTest::newRow("N") << int(Qt::Key_N) << false;
}

void TestQuizWindow::answersByKey()
{
    QFETCH(int, key);
    QFETCH(bool, saysReachMe);
    QSignalSpy answered(m_quiz.get(), &QuizWindow::answered);
    // Six rounds of Return followed by the key; the spy must grow by exactly one per round.
    for (int question = 1; question <= 6; ++question) {
        press(Qt::Key_Return);
        const MessageCode code = questionCode();
        press(Qt::Key(key));
        QCOMPARE(answered.size(), question);
        const auto answer = answered.last().at(0).value<QuizAnswer>();
        // Mapping the recorded pattern back through patternIndex and patternCode must give the
        // code that cellCode gave for the open question.
        QCOMPARE(patternCode(patternIndex(answer.pattern)), code);
        QCOMPARE(answer.level, QStringLiteral("reach-me"));
        QCOMPARE(answer.answer, saysReachMe ? QStringLiteral("yes") : QStringLiteral("no"));
        // Y is right exactly when the code is a win, and N exactly when it is not.
        QCOMPARE(answer.correct, saysReachMe == isWin(code));
        QVERIFY(answer.seconds >= 0);
        // The answer reveals the judgement as the machine shows it.
        QCOMPARE(m_display->shownText(), judgementText(code));
        QCOMPARE(m_display->isLampShown(), isWin(code));
        QVERIFY(!m_quiz->session().currentQuestion());
    }
    QCOMPARE(m_quiz->session().score().asked, 6);
    const StopPattern last = answered.last().at(0).value<QuizAnswer>().pattern;
    // The feedback label must name the code of the last answer.
    QVERIFY2(feedback().contains(QLatin1String(codeName(patternCode(patternIndex(last))))), qPrintable(feedback()));
    // Each answer is in the record, counted for its code.
    QCOMPARE(m_progress->quizTallies().at(patternCode(patternIndex(last))).asked >= 1, true);
}

void TestQuizWindow::familyAnswersByNumberKeys()
{
    // Index 1 of the level box is taken as the family level. Restart is clicked so that the
    // session is made anew at that level.
    m_quiz->findChild<QComboBox *>(QStringLiteral("level"))->setCurrentIndex(1);
    m_quiz->findChild<QPushButton *>(QStringLiteral("restart"))->click();
    QSignalSpy answered(m_quiz.get(), &QuizWindow::answered);
    // Keys 1 to 4 answer families 0 to 3 and are recorded as the letters W, P, U and N.
    const Qt::Key keys[] = {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4};
    for (int family = 0; family < 4; ++family) {
        press(Qt::Key_Return);
        const MessageCode code = questionCode();
        press(keys[family]);
        const auto answer = answered.last().at(0).value<QuizAnswer>();
        QCOMPARE(answer.correct, familyOf(code) == CodeFamily(family));
        QCOMPARE(answer.answer, QString(QLatin1Char("WPUN"[family])));
    }
    // The reach-me answers do not apply to this level.
    press(Qt::Key_Return);
    press(Qt::Key_Y);
    // Y does nothing at family level, so the count stays at four.
    QCOMPARE(answered.size(), 4);
}

void TestQuizWindow::noQuestionWhileTheReelsRun()
{
    ReelMachine &machine = *m_machine;
    // While the reels run the machine refuses moves. The Next button is disabled and shows the
    // machine's refusal text as its tooltip.
    machine.start(QStringLiteral("100"));
    QVERIFY(!m_quiz->nextButton()->isEnabled());
    QCOMPARE(m_quiz->nextButton()->toolTip(), machine.moveRefusal());
    press(Qt::Key_Return);
    QVERIFY(!m_quiz->session().currentQuestion());
    // Once all three reels are stopped the run is over and Next is enabled again.
    for (int reel = 1; reel <= 3; ++reel)
        machine.stop(reel);
    QVERIFY(m_quiz->nextButton()->isEnabled());
}

void TestQuizWindow::movingTheReelsDropsTheQuestion()
{
    press(Qt::Key_Return);
    QVERIFY(m_quiz->session().currentQuestion());
    // Stepping a reel withdraws the question unanswered. The concealment lifts, the display shows
    // the judgement for where the reels now stand, and nothing is counted.
    m_machine->stepDown(2);
    QVERIFY(!m_quiz->session().currentQuestion());
    QVERIFY(!m_display->isConcealed());
    const StopPattern shown = m_machine->shownPattern();
    QCOMPARE(m_display->shownText(), judgementText(cellCode(shown.t1, shown.t2, shown.t3)));
    QCOMPARE(m_quiz->session().score().asked, 0);

    // A jump asked for elsewhere (the study window) withdraws it too.
    press(Qt::Key_Return);
    // moveTo on the coordinator must succeed here for the withdrawal to be tested, and the answer
    // buttons go disabled with it.
    QVERIFY(m_coordinator->moveTo({1, 5, 17}));
    QVERIFY(!m_quiz->session().currentQuestion());
    QVERIFY(!m_display->isConcealed());
    QVERIFY(!m_quiz->answerButton(1)->isEnabled());

    press(Qt::Key_Return);
    // Hiding the window withdraws the open question as well.
    m_quiz->hide();
    QVERIFY(!m_quiz->session().currentQuestion());
    QVERIFY(!m_display->isConcealed());
}

void TestQuizWindow::noAnswerOnceTheReelsStart()
{
    QSignalSpy answered(m_quiz.get(), &QuizWindow::answered);
    press(Qt::Key_Return);
    QVERIFY(m_quiz->answerButton(1)->isEnabled());
    // The question goes the moment the reels start, not when they stop.
    QVERIFY(m_machine->start(QStringLiteral("100")));
    QVERIFY(!m_quiz->session().currentQuestion());
    QVERIFY(!m_quiz->answerButton(1)->isEnabled());
    // The feedback label reports the withdrawal. A late Y then finds no question, so nothing
    // reaches the spy, the score or the record.
    QVERIFY(feedback().contains(QStringLiteral("取り消しました")));
    press(Qt::Key_Y);
    QCOMPARE(answered.size(), 0);
    QCOMPARE(m_quiz->session().score().asked, 0);
    QVERIFY(m_progress->quizTallies().empty());
}

void TestQuizWindow::talliesComeFromTheRecord()
{
    const QAbstractItemModel *tallies = m_quiz->findChild<QTableView *>(QStringLiteral("tallies"))->model();
    QCOMPARE(tallies->rowCount(), 0);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // Two answers for different codes, added straight to the record without the window, must make
    // the table show two rows.
    m_record->addQuizAnswer({now, {1, 1, 1}, QStringLiteral("reach-me"), QStringLiteral("yes"), true, 1.5});
    m_record->addQuizAnswer({now, {1, 14, 3}, QStringLiteral("reach-me"), QStringLiteral("yes"), false, 2.0});
    QCOMPARE(tallies->rowCount(), 2);
}

QTEST_MAIN(TestQuizWindow)
#include "tst_quizwindow.moc"
