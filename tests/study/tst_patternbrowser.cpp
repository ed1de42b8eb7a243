/*
 * Checks the pattern browser of the study window, built on an empty in-memory study record. One
 * test checks the look-alike filter box and the match count it drives. The other checks the line
 * of review cards due today as the store, the quiz answers and the saved 復習 settings change.
 * Settings are cleared before each test, so a level or card count saved by one test cannot leak
 * into the next.
 */
#include "machine/patternindex.h"
#include "record/studyprogress.h"
#include "record/studyrecord.h"
#include "review/lookalikes.h"
#include "review/memoryreviewstore.h"
#include "review/reviewplan.h"
#include "review/reviewpreferences.h"
#include "study/patternbrowser.h"
#include "study/patternfilter.h"
#include "study/patterntablemodel.h"
#include "study/reviewduelabel.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QSettings>
#include <QStandardPaths>
#include <QTableView>
#include <QTest>

#include <memory>

using namespace sorvex;

// The pattern list's look-alike filter and its line of the cards 復習 has
// for today.
class TestPatternBrowser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void lookAlikesAreListedGroupByGroup();
    void theCardsDueTodayFollowTheStoreAndTheQuizSettings();

private:
    // Assumes the browser always has a QLabel child named matchCount, so that object name must
    // stay in step with the browser.
    QString countText() const { return m_browser->findChild<QLabel *>(QStringLiteral("matchCount"))->text(); }

    // The fixed time that the review clock returns, so which cards are due today does not depend
    // on when the test runs.
    QDateTime m_now;
    std::unique_ptr<StudyRecord> m_record;
    std::unique_ptr<StudyProgress> m_progress;
    std::unique_ptr<PatternBrowser> m_browser;
};

void TestPatternBrowser::initTestCase()
{
    // 復習's settings, which the count reads, in a folder of the tests' own.
    QStandardPaths::setTestModeEnabled(true);
}

void TestPatternBrowser::init()
{
    // Runs after test mode is on, so it clears the test folder's settings and not the player's.
    QSettings().clear();
    m_now = QDateTime(QDate(2025, 6, 2), QTime(20, 0));
    m_record = std::make_unique<StudyRecord>(QString());
    m_progress = std::make_unique<StudyProgress>(*m_record);
    m_browser = std::make_unique<PatternBrowser>(*m_progress, nullptr);
}

void TestPatternBrowser::cleanup()
{
    // Reset in the reverse order of building: the browser refers to the progress, and the progress
    // to the record.
    m_browser.reset();
    m_progress.reset();
    m_record.reset();
}

void TestPatternBrowser::lookAlikesAreListedGroupByGroup()
{
    auto *box = m_browser->findChild<QComboBox *>(QStringLiteral("lookAlikeFilter"));
    QVERIFY(box);
    // Checked word for word, because this is what a screen reader announces for the box.
    QCOMPARE(box->accessibleName(), QStringLiteral("見た目が同じ出目"));
    // Index 1 picks the first look-alike level; the check on lookAlikes further down shows that
    // this is ReachMe.
    box->setCurrentIndex(1);
    // Groups, then the patterns they hold, then the total; any change to the look-alike data
    // changes these numbers.
    QCOMPARE(countText(), QStringLiteral("161 組 887 件（全 9261 件）"));
    // Sorted so that a group's patterns stand together: by left stop
    // within each group.
    QCOMPARE(m_browser->view()->horizontalHeader()->sortIndicatorSection(), int(PatternTableModel::LeftIndex));
    const QAbstractItemModel *rows = m_browser->view()->model();
    // The rows of the first ambiguous ReachMe group must come first, in the group's own order.
    const QList<StopPattern> firstGroup = LookAlikes::window().ambiguousGroups(ReviewLevel::ReachMe).front();
    for (int row = 0; row < firstGroup.size(); ++row)
        QCOMPARE(rows->index(row, 0).data(PatternTableModel::PatternIndexRole).toInt(), patternIndex(firstGroup[row]));

    // A column the player sorts by keeps the groups together.
    m_browser->view()->sortByColumn(PatternTableModel::Code, Qt::DescendingOrder);
    // Re-sorting must neither drop nor add rows, and it leaves the filter's level as it was.
    QCOMPARE(rows->rowCount(), 887);
    QCOMPARE(m_browser->filter()->lookAlikes(), std::optional(ReviewLevel::ReachMe));

    box->setCurrentIndex(2);
    // The count for this level is not fixed here, only that the label's pattern count equals the
    // filter's row count.
    QVERIFY(countText().endsWith(QStringLiteral("組 %1 件（全 9261 件）").arg(m_browser->filter()->rowCount())));
    m_browser->clearFilters();
    // With the filters cleared, the group count leaves the label.
    QCOMPARE(countText(), QStringLiteral("9261 件（全 9261 件）"));
}

void TestPatternBrowser::theCardsDueTodayFollowTheStoreAndTheQuizSettings()
{
    ReviewDueLabel *due = m_browser->reviewDueLabel();
    // Shown and exposed first, so that isVisible reflects the label itself and not a hidden
    // window.
    m_browser->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_browser.get()));
    QVERIFY(!due->isVisible());

    MemoryReviewStore store;
    // Captures this, so the clock returns whatever m_now holds when it is called.
    const Clock clock = [this] { return m_now; };
    m_browser->setReviewStore(&store, clock);
    QVERIFY(due->isVisible());
    // The store is empty, so nothing is due; the 20 new cards come from the cleared, default
    // settings.
    QCOMPARE(due->text(), QStringLiteral("今日の復習：0 枚　新しいカード：20 枚"));

    // Two new cards answered in the quiz, one wrong: it comes back today.
    ReviewPlan plan(store, ReviewLevel::ReachMe, false, {}, clock, 1);
    for (bool right : {true, false}) {
        const ReviewQuestion question = *plan.nextQuestion();
        const int answer = answerOf(question.pattern, ReviewLevel::ReachMe);
        // 1 - answer gives the wrong answer only when answers are 0 or 1.
        plan.answer(right ? answer : 1 - answer);
    }
    // Coming back to the study window reads the store again.
    QWidget elsewhere;
    elsewhere.show();
    // Activating another window and then the browser makes the browser read the store again;
    // waiting on each step makes sure the activation really happened.
    QApplication::setActiveWindow(&elsewhere);
    QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
    QApplication::setActiveWindow(m_browser.get());
    QVERIFY(QTest::qWaitForWindowActive(m_browser.get()));
    // The wrong card is due again today, and two of the 20 new cards are used, leaving 18.
    QCOMPARE(due->text(), QStringLiteral("今日の復習：1 枚　新しいカード：18 枚"));

    // The quiz set 復習 to another level: its own cards.
    ReviewPreferences preferences = ReviewPreferences::load();
    preferences.level = ReviewLevel::Family;
    preferences.settings.newCardsPerDay = 5;
    // Saved to the test settings; the label only reads them on refresh, which is called by hand
    // below.
    preferences.save();
    due->refresh();
    // The store holds no Family cards, so nothing is due and the new-card count is the limit of 5.
    QCOMPARE(due->text(), QStringLiteral("今日の復習：0 枚　新しいカード：5 枚"));

    m_browser->setReviewStore(nullptr);
    QVERIFY(!due->isVisible());
}

QTEST_MAIN(TestPatternBrowser)
#include "tst_patternbrowser.moc"
