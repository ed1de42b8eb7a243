/*
 * Tests the review (復習) mode of the quiz window against a reel machine, a fake judgement display,
 * a coordinator and a review store in memory, with a clock that returns m_now. Each test presses
 * Return to get the next question and answers with keys, where key() works out the right or a
 * wrong answer from answerOf at the plan's level. The tests then check the stored answers and
 * history, the count and forecast labels, the concealment of the display and the signals sent.
 * Preferences go through QSettings in test mode, and the time zone is fixed so the day that ends
 * at four in the morning falls at set clock times.
 */
#include "fakejudgementdisplay.h"

#include "coordinator/reelcoordinator.h"
#include "judge/messagecatalogue.h"
#include "judge/subtables.h"
#include "quiz/quizwindow.h"
#include "record/studyprogress.h"
#include "record/studyrecord.h"
#include "review/lookalikes.h"
#include "review/memoryreviewstore.h"
#include "review/reviewplan.h"
#include "review/reviewpreferences.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace sorvex;

// 復習 in the quiz window, over the coordinator of a reel machine with a
// display that stands for the main window's, a store in memory and a clock
// the test sets.
class TestQuizReview : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void theStartSaysWhatIsDueAndEachAnswerIsStoredAtOnce();
    void aWithdrawnQuestionStoresNothingAndComesBack();
    void closedAndReopenedItGoesOnWhereItStopped();
    void aRestartedProgramGoesOnFromTheRecord();
    void theSettingsAreKeptAndTakeEffect();
    void aDayEndsAtFourInTheMorning();
    void lookAlikesAreAskedWithTheirStops_data();
    void lookAlikesAreAskedWithTheirStops();

private:
    // Over the store in memory, or the one given.
    void openQuiz(ReviewStore *store = nullptr);
    void startReview();
    // The open question's card, -1 for none; and the answer key that is
    // right or wrong.
    int openCard() const
    {
        const std::optional<ReviewQuestion> &question = m_quiz->reviewPlan()->currentQuestion();
        return question ? question->cardId : -1;
    }
    Qt::Key key(bool right) const;
    void press(Qt::Key key) { QTest::keyClick(m_quiz.get(), key); }
    QString text(const char *label) const { return m_quiz->findChild<QLabel *>(QLatin1String(label))->text(); }
    int answersStored() const;

    QDateTime m_now;
    std::unique_ptr<ReelMachine> m_machine;
    std::unique_ptr<testing::FakeJudgementDisplay> m_display;
    std::unique_ptr<ReelCoordinator> m_coordinator;
    std::unique_ptr<StudyRecord> m_record;
    std::unique_ptr<StudyProgress> m_progress;
    std::unique_ptr<MemoryReviewStore> m_store;
    std::unique_ptr<QuizWindow> m_quiz;
};

void TestQuizReview::initTestCase()
{
    // The settings go to a folder of the tests' own.
    QStandardPaths::setTestModeEnabled(true);
    // TZ fixes the time zone, so the local times the tests build, such as 3:50 and 4:00, mean the
    // same on any machine.
    qputenv("TZ", "Asia/Tokyo");
}

void TestQuizReview::init()
{
    // Settings are cleared and the clock set to 20:00 on 2 June 2025 before each test, so
    // preferences a previous test saved, such as 2 new cards a day or look-alikes on, do not carry
    // over.
    QSettings().clear();
    m_now = QDateTime(QDate(2025, 6, 2), QTime(20, 0));
    m_machine = std::make_unique<ReelMachine>();
    m_display = std::make_unique<testing::FakeJudgementDisplay>(*m_machine);
    m_coordinator = std::make_unique<ReelCoordinator>(*m_machine, *m_display);
    m_record = std::make_unique<StudyRecord>(QString());
    m_progress = std::make_unique<StudyProgress>(*m_record);
    m_store = std::make_unique<MemoryReviewStore>();
    openQuiz();
}

void TestQuizReview::cleanup()
{
    // Destroyed in reverse order of construction, the quiz first, so each object goes before those
    // it was built on.
    m_quiz.reset();
    m_store.reset();
    m_progress.reset();
    m_record.reset();
    m_coordinator.reset();
    m_display.reset();
    m_machine.reset();
}

void TestQuizReview::openQuiz(ReviewStore *store)
{
    m_quiz = std::make_unique<QuizWindow>(*m_coordinator, *m_progress);
    // The quiz's clock returns m_now, so answer times, the current day and due dates all follow
    // what the test sets; the window is then shown and waited on until it is active.
    m_quiz->setReviewStore(store ? store : m_store.get(), [this] { return m_now; });
    m_quiz->show();
    QApplication::setActiveWindow(m_quiz.get());
    QVERIFY(QTest::qWaitForWindowActive(m_quiz.get()));
}

void TestQuizReview::startReview()
{
    // Index 1 of the mode list is 復習; choosing it puts the quiz into review at once.
    m_quiz->findChild<QComboBox *>(QStringLiteral("mode"))->setCurrentIndex(1);
    QVERIFY(m_quiz->isReviewing());
}

// Picks the answer key for the open question. At ReachMe it is Y when the right answer is 1 and N
// otherwise, swapped for a wrong answer. At other levels it is the digit 1 to 4 for answers 0 to
// 3, and a wrong answer takes the next one round, so answer 3 answered wrong gives 0 and Key_1.
Qt::Key TestQuizReview::key(bool right) const
{
    // Needs an open question, since currentQuestion() is dereferenced here.
    const ReviewPlan &plan = *m_quiz->reviewPlan();
    const int answer = answerOf(plan.currentQuestion()->pattern, plan.level());
    if (plan.level() == ReviewLevel::ReachMe)
        return (answer == 1) == right ? Qt::Key_Y : Qt::Key_N;
    const int given = right ? answer : (answer + 1) % 4;
    return Qt::Key(Qt::Key_1 + given);
}

int TestQuizReview::answersStored() const
{
    // Counts stored answers over card ids 0 to 2^20 and a span of a year either side of now.
    const CardRange all {0, 1 << 20};
    return m_store->answerCount(all, m_now.addYears(-1), m_now.addYears(1), false);
}

void TestQuizReview::theStartSaysWhatIsDueAndEachAnswerIsStoredAtOnce()
{
    QSignalSpy answered(m_quiz.get(), &QuizWindow::answered);
    QSignalSpy reviewAnswered(m_quiz.get(), &QuizWindow::reviewAnswered);
    startReview();
    // Before any answer nothing is due, and the 20 new cards of the default daily limit are on
    // offer.
    QCOMPARE(text("question"), QStringLiteral("今日の復習は 0 枚、新しいカードは 20 枚です。「次の問題」で始めます。"));
    QCOMPARE(text("reviewCounts"), QStringLiteral("今日：復習 0 枚　新しいカード 20 枚　済み 0 回"));

    // Asked on the reels with the judgement concealed, as every quiz
    // question is.
    press(Qt::Key_Return);
    const ReviewQuestion first = *m_quiz->reviewPlan()->currentQuestion();
    // The question's stops are the ones now shown on the reels.
    const StopPattern shown = m_machine->shownPattern();
    QCOMPARE((QList<int> {shown.t1, shown.t2, shown.t3}),
             (QList<int> {first.pattern.t1, first.pattern.t2, first.pattern.t3}));
    QVERIFY(m_display->isConcealed());
    QVERIFY(text("question").contains(QStringLiteral("（初めて）")));
    QCOMPARE(answersStored(), 0);

    // Answered right after 2.5 seconds: stored at once, rated Good.
    m_now = m_now.addMSecs(2500);
    press(key(true));
    QVERIFY(!m_display->isConcealed());
    const QList<ReviewLogEntry> history = m_store->history(first.cardId);
    QCOMPARE(history.size(), 1);
    QCOMPARE(history.front().rating, Rating::Good);
    // seconds is the clock's advance from asking to answering, the 2 500 ms set above.
    QCOMPARE(history.front().seconds, 2.5);
    QCOMPARE(history.front().asked->pattern.t3, first.pattern.t3);
    QCOMPARE(text("reviewCounts"), QStringLiteral("今日：復習 0 枚　新しいカード 19 枚　済み 1 回"));
    // The card is due again in three days; the forecast says so.
    const QString due = QLocale(QLocale::Japanese, QLocale::Japan)
                                .toString(history.front().after.due, QStringLiteral("M/d(ddd)"));
    QVERIFY2(text("reviewForecast").contains(due + QStringLiteral(" 1 枚")), qPrintable(text("reviewForecast")));
    // Seven counts of 枚, one for each day the forecast covers.
    QCOMPARE(text("reviewForecast").count(QStringLiteral("枚")), 7);

    // Wrong: rated Again, and asked again after three other answers.
    press(Qt::Key_Return);
    const int missed = openCard();
    press(key(false));
    QCOMPARE(m_store->history(missed).front().rating, Rating::Again);
    QVERIFY(text("feedback").startsWith(QStringLiteral("不正解")));
    for (int other = 0; other < 3; ++other) {
        press(Qt::Key_Return);
        QVERIFY(openCard() != missed);
        press(key(true));
    }
    press(Qt::Key_Return);
    QCOMPARE(openCard(), missed);
    QVERIFY(text("question").contains(QStringLiteral("（もう一度）")));
    press(key(true));
    // Six answers in all: the first, the missed card, three others and the missed card again; only
    // the first try at the missed card was wrong, hence 5 of 6.
    QCOMPARE(answersStored(), 6);
    QCOMPARE(text("score"), QStringLiteral("この回：正解 5 / 6"));

    // The record already holds them: nothing for the quiz's own tallies.
    QCOMPARE(answered.size(), 0);
    QCOMPARE(reviewAnswered.size(), 6);
}

// Stepping the machine by stepDown(2) with a question open withdraws the question: the plan has
// none open, the display is uncovered, the answer buttons are disabled and Y stores nothing, and
// the next Return asks the same card.
void TestQuizReview::aWithdrawnQuestionStoresNothingAndComesBack()
{
    startReview();
    press(Qt::Key_Return);
    const int card = openCard();
    m_machine->stepDown(2);
    QVERIFY(!m_quiz->reviewPlan()->currentQuestion());
    QVERIFY(!m_display->isConcealed());
    QVERIFY(!m_quiz->answerButton(1)->isEnabled());
    press(Qt::Key_Y);
    QCOMPARE(answersStored(), 0);
    press(Qt::Key_Return);
    QCOMPARE(openCard(), card);

    // Closing the window takes it back too.
    m_quiz->hide();
    QVERIFY(!m_display->isConcealed());
    QCOMPARE(answersStored(), 0);
}

void TestQuizReview::closedAndReopenedItGoesOnWhereItStopped()
{
    startReview();
    // Five answers, right on even turns, so three are right and two wrong.
    for (int i = 0; i < 5; ++i) {
        press(Qt::Key_Return);
        press(key(i % 2 == 0));
    }
    press(Qt::Key_Return);
    const int open = openCard();
    // The quiz is closed with a question on the reels, and the program
    // ends and starts again: the quiz opens in 復習, and the question left
    // open comes first.
    m_quiz->close();
    m_quiz.reset();
    // Destroying the window leaves the display uncovered.
    QVERIFY(!m_display->isConcealed());
    openQuiz();
    QVERIFY(m_quiz->isReviewing());
    QCOMPARE(answersStored(), 5);
    // 済み 5 is the answers given, 15 is 20 less the five new cards asked, and the 2 due for review
    // match the two answered wrong.
    QCOMPARE(text("reviewCounts"), QStringLiteral("今日：復習 2 枚　新しいカード 15 枚　済み 5 回"));
    press(Qt::Key_Return);
    QCOMPARE(openCard(), open);
}

void TestQuizReview::aRestartedProgramGoesOnFromTheRecord()
{
    // The answers go to a record saved in an SQLite file in a temporary folder; a second record
    // opened on the same path, after the quiz and the first record are destroyed, carries on from
    // them.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("record.sqlite"));
    auto record = std::make_unique<StudyRecord>(path);
    QVERIFY(record->isSaving());
    // The spy keeps the signals it has caught even after this first record is destroyed.
    QSignalSpy quizAnswers(record.get(), &StudyRecord::quizAnswerAdded);
    m_quiz->setReviewStore(&record->reviewStore(), [this] { return m_now; });
    startReview();
    for (bool right : {true, false, true}) {
        press(Qt::Key_Return);
        press(key(right));
    }
    press(Qt::Key_Return);
    const int open = openCard();
    m_quiz->close();
    m_quiz.reset();
    // The record is destroyed after the quiz, whose review store it provides.
    record.reset();

    record = std::make_unique<StudyRecord>(path);
    openQuiz(&record->reviewStore());
    // One wrong answer gives 1 due for review, three new cards asked leave 17 of 20, and 3 answers
    // are counted as done.
    QCOMPARE(text("reviewCounts"), QStringLiteral("今日：復習 1 枚　新しいカード 17 枚　済み 3 回"));
    press(Qt::Key_Return);
    QCOMPARE(openCard(), open);
    // Every answer is in the record's quiz answers too.
    QCOMPARE(quizAnswers.size(), 3);
    int asked = 0;
    // Sums asked over every tally of the reopened record, which must come to the three answers.
    for (const auto &[code, tally] : record->quizTallies())
        asked += tally.asked;
    QCOMPARE(asked, 3);
}

void TestQuizReview::theSettingsAreKeptAndTakeEffect()
{
    // The defaults are 20 new cards a day and a retention of 0.9 within 0.80 to 0.97; values
    // changed while a question is open leave that question as it was, are saved, and show in a new
    // window.
    startReview();
    auto *newCards = m_quiz->findChild<QSpinBox *>(QStringLiteral("newCardsPerDay"));
    auto *retention = m_quiz->findChild<QDoubleSpinBox *>(QStringLiteral("desiredRetention"));
    QCOMPARE(newCards->value(), 20);
    QCOMPARE(retention->value(), 0.9);
    QCOMPARE(retention->minimum(), 0.80);
    QCOMPARE(retention->maximum(), 0.97);

    // Changed with a question open: it is asked and stored as it was.
    press(Qt::Key_Return);
    // At 2 new cards a day, the open card counts toward the limit: after it and one more, nothing
    // is left for the day, as the next Return shows.
    newCards->setValue(2);
    retention->setValue(0.85);
    QVERIFY(m_quiz->reviewPlan()->currentQuestion());
    press(key(true));
    QCOMPARE(answersStored(), 1);
    QCOMPARE(m_quiz->reviewPlan()->settings().newCardsPerDay, 2);

    press(Qt::Key_Return);
    press(key(true));
    press(Qt::Key_Return);
    QVERIFY(!m_quiz->reviewPlan()->currentQuestion());
    QCOMPARE(text("question"), QStringLiteral("今日の復習はすべて終わりました。明日の復習は 0 枚です。"));
    // A first Good (3.17 days) comes back after three days at 0.9, the
    // retention the first was answered under, and after five at 0.85.
    QCOMPARE(m_quiz->reviewPlan()->forecast(), (QList<int> {0, 0, 1, 0, 1, 0, 0}));

    // ReviewPreferences::load reads back what the window saved in the settings.
    const ReviewPreferences kept = ReviewPreferences::load();
    QCOMPARE(kept.settings.newCardsPerDay, 2);
    QCOMPARE(kept.settings.desiredRetention, 0.85);
    // The old window is destroyed before openQuiz builds the new one.
    m_quiz.reset();
    openQuiz();
    QCOMPARE(m_quiz->findChild<QSpinBox *>(QStringLiteral("newCardsPerDay"))->value(), 2);
    QCOMPARE(m_quiz->findChild<QDoubleSpinBox *>(QStringLiteral("desiredRetention"))->value(), 0.85);
}

// At 3:50 on 3 June the day is still 2 June, since a day ends at four; the 3 new cards reach the
// limit, and from 4:00 the new day offers cards of its own, with 2 left after one is answered.
void TestQuizReview::aDayEndsAtFourInTheMorning()
{
    m_quiz->findChild<QSpinBox *>(QStringLiteral("newCardsPerDay"))->setValue(3);
    startReview();
    // Three new cards late at night: the day's limit.
    m_now = QDateTime(QDate(2025, 6, 3), QTime(3, 50));
    for (int i = 0; i < 3; ++i) {
        press(Qt::Key_Return);
        press(key(true));
    }
    press(Qt::Key_Return);
    QVERIFY(!m_quiz->reviewPlan()->currentQuestion());
    QCOMPARE(m_quiz->reviewPlan()->today(), QDate(2025, 6, 2));
    // Past four a new day begins, with new cards of its own.
    m_now = QDateTime(QDate(2025, 6, 3), QTime(4, 0));
    press(Qt::Key_Return);
    QVERIFY(m_quiz->reviewPlan()->currentQuestion());
    QCOMPARE(m_quiz->reviewPlan()->currentQuestion()->kind, ReviewScheduler::Kind::New);
    press(key(true));
    QCOMPARE(text("reviewCounts"), QStringLiteral("今日：復習 0 枚　新しいカード 2 枚　済み 1 回"));
}

void TestQuizReview::lookAlikesAreAskedWithTheirStops_data()
{
    QTest::addColumn<bool>("review");
    QTest::newRow("at random") << false;
    QTest::newRow("復習") << true;
}

void TestQuizReview::lookAlikesAreAskedWithTheirStops()
{
    QFETCH(bool, review);
    // 500 new cards a day keeps new cards from running out over the 200 questions, in either mode.
    m_quiz->findChild<QSpinBox *>(QStringLiteral("newCardsPerDay"))->setValue(500);
    m_quiz->findChild<QCheckBox *>(QStringLiteral("withLookAlikes"))->setChecked(true);
    m_quiz->findChild<QComboBox *>(QStringLiteral("mode"))->setCurrentIndex(review ? 1 : 0);
    m_quiz->findChild<QPushButton *>(QStringLiteral("restart"))->click();
    int withStops = 0;
    for (int i = 0; i < 200; ++i) {
        press(Qt::Key_Return);
        const StopPattern shown = m_machine->shownPattern();
        const bool decides = LookAlikes::window().decides(shown, ReviewLevel::ReachMe);
        const QString stops = QStringLiteral("出目 %1-%2-%3 は、").arg(shown.t1).arg(shown.t2).arg(shown.t3);
        // With look-alikes on, a question states its stops exactly when the look-alikes' window
        // does not decide the shown pattern at ReachMe.
        QCOMPARE(text("question").contains(stops), !decides);
        withStops += !decides;
        // Answered from answerOf at ReachMe, with Y for 1 and N otherwise, which is the rule key()
        // uses at that level, without reading the review plan.
        press(answerOf(shown, ReviewLevel::ReachMe) == 1 ? Qt::Key_Y : Qt::Key_N);
    }
    // More than five of the 200 questions must show their stops, and the look-alikes choice must
    // be saved in the preferences.
    QVERIFY2(withStops > 5, qPrintable(QString::number(withStops)));
    QVERIFY(ReviewPreferences::load().withLookAlikes);
}

QTEST_MAIN(TestQuizReview)
#include "tst_quizreview.moc"
