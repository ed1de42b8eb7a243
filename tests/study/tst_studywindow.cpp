// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mainwindowfixture.h"
#include "reelmachinefields.h"

#include "app/studytools.h"
#include "machine/patternindex.h"
#include "record/historypagemodel.h"
#include "record/studyprogress.h"
#include "record/studyrecord.h"
#include "study/patternbrowser.h"
#include "study/patternfilter.h"
#include "study/patterntablemodel.h"
#include "study/studywindow.h"

#include "judge/subtables.h"
#include "platform/formbutton.h"
#include "platform/picturebox.h"
#include "platform/toolwindowmanners.h"
#include "quiz/quizwindow.h"
#include "review/cardkey.h"
#include "review/cardstate.h"
#include "review/lookalikes.h"
#include "review/reviewlogentry.h"
#include "review/reviewstore.h"
#include "study/patternmap.h"
#include "study/progresspage.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace sorvex;
using testing::MainWindowFixture;

namespace {

// What the main window shows and holds after a move, however it came.
struct Shown
{
    // Filled by shown() in reel order, so index 0 holds reel 1's picture top and index 2 holds
    // reel 3's.
    QList<double> tops;
    // Taken from the machine, not the widgets, so a jump must leave the machine's reels where the
    // same presses would leave them, not only the pictures.
    QList<int> positions;
    QString label;
    // Whether image 4 would be visible once `riru` is shown, so this works even while the main
    // window itself is hidden.
    bool lamp;
    QString yakumei;
    QString tamaya;

    // The defaulted comparison checks all six members, so QCOMPARE on two Shown values fails if
    // any one differs, including those the failure message below leaves out.
    bool operator==(const Shown &) const = default;
};

// Mixes widget state (picture tops, label, lamp) with machine state (reel positions, yakumei,
// tamaya), so two windows compared after different routes must agree on both.
Shown shown(Riru &riru)
{
    // The aggregate initialiser follows the member order: tops and positions start empty and are
    // filled in the loop, and the other four are read once here.
    Shown result {{},
                  {},
                  riru.findChild<QLabel *>(QStringLiteral("lbyakumei"))->text(),
                  riru.image(4)->isVisibleTo(&riru),
                  inspect(riru.machine()).yakumei(),
                  inspect(riru.machine()).tamaya()};
    // Reels are numbered 1 to 3 here, so list index reel - 1 holds reel `reel`.
    for (int reel = 1; reel <= 3; ++reel) {
        result.tops.append(riru.image(reel)->top());
        result.positions.append(inspect(riru.machine()).reel(reel).position());
    }
    return result;
}

// QTest finds this overload to print Shown values when a QCOMPARE fails. qstrdup allocates the
// copy with new[], which QTest frees. Only tops, label and lamp are printed, although positions,
// yakumei and tamaya are compared too.
char *toString(const Shown &s)
{
    return qstrdup(qPrintable(QStringLiteral("tops %1 %2 %3 label %4 lamp %5")
                                      .arg(s.tops.value(0))
                                      .arg(s.tops.value(1))
                                      .arg(s.tops.value(2))
                                      .arg(s.label)
                                      .arg(s.lamp)));
}

// The button is looked up by object name among all of `riru`'s descendants. A missing or disabled
// one fails the check with the name as its message, and then returns from this helper without
// clicking.
void click(Riru &riru, const char *name)
{
    auto *button = riru.findChild<QAbstractButton *>(QLatin1StringView(name));
    QVERIFY2(button && button->isEnabled(), name);
    button->click();
}

// Presses ▲ or ▼ on each reel of `riru`, whichever reaches the stop sooner.
void pressTowards(Riru &riru, const StopPattern &target)
{
    // targets[reel - 1] is the wanted top row of reel `reel`.
    const int targets[] = {target.t1, target.t2, target.t3};
    for (int reel = 1; reel <= 3; ++reel) {
        // Forward distance from the current top row to the target, kept in 0..20 by adding 21
        // after the first %, because C++ % keeps the sign of a negative left side. Example: target
        // 1, top 20 gives (-19 % 21 + 21) % 21 = 2, so ups 2 and downs 19.
        const int ups = ((targets[reel - 1] - inspect(riru.machine()).reel(reel).topRowIndex()) % 21 + 21) % 21;
        // The backward distance. The outer % 21 turns 21 into 0 when the reel is already on its
        // target, so neither direction then gets a press.
        const int downs = (21 - ups) % 21;
        // With 21 rows, ups + downs is 21 whenever they are nonzero, so they can never tie. When
        // both are 0, "sita" is chosen but the loop below presses nothing. Example: reel 2 with
        // ups 3 gives "r2ue".
        const QByteArray name = QStringLiteral("r%1%2").arg(reel).arg(ups < downs ? "ue" : "sita").toLatin1();
        // Each press moves the reel one row, so min(ups, downs) presses reach the target the
        // shorter way round.
        for (int i = 0; i < std::min(ups, downs); ++i)
            click(riru, name.constData());
    }
}

// Selects the browser row of a pattern through the left-index filter.
QModelIndex selectPattern(StudyWindow &window, const StopPattern &pattern)
{
    PatternBrowser *browser = window.browser();
    // Restricts the proxy to rows with this left index. The row arithmetic below relies on the
    // remaining 441 rows being ordered by t2, then t3.
    browser->filter()->setLeftIndex(pattern.t1);
    // Zero-based row of (t2, t3) among the 21 × 21 filtered rows. Example: {5, 6, 7} gives (6 - 1)
    // × 21 + (7 - 1) = 111.
    const int row = (pattern.t2 - 1) * 21 + (pattern.t3 - 1);
    const QModelIndex index = browser->filter()->index(row, PatternTableModel::Code);
    // The current index of the view is the row the browser's jump acts on.
    browser->view()->setCurrentIndex(index);
    return index;
}

// Display text of every row in one column, top to bottom. The history model lists its newest
// judgement first, so the expected lists below run from newest to oldest.
QStringList column(const QAbstractItemModel &model, int column)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts.append(model.index(row, column).data().toString());
    return texts;
}

// A 復習 card last answered wrong.
void storeWrongCard(ReviewStore &store, const CardKey &key)
{
    // A card in the Learning phase, due today, whose last answer is now.
    CardState state;
    state.cardId = key.id();
    state.phase = CardPhase::Learning;
    state.due = QDate::currentDate();
    state.lastAnswer = QDateTime::currentDateTimeUtc();
    ReviewLogEntry entry;
    entry.time = state.lastAnswer;
    entry.cardId = state.cardId;
    // Rating::Again is the wrong-answer rating, and entry.after repeats the state, so the log and
    // the stored card agree.
    entry.rating = Rating::Again;
    entry.after = {state.phase, {}, state.due};
    // A result above zero is taken as a stored entry. On failure, the check fails the test and
    // returns from this helper only.
    QVERIFY(store.record(entry, state) > 0);
}

} // namespace

// Lets StopPattern travel through QTest data columns and QFETCH in the data-driven jump test.
Q_DECLARE_METATYPE(StopPattern)

class TestStudyWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void opensFromF2AndTheContextMenuOnce();
    void jumpOnlyAtRest();
    // QtTest calls this first and then runs jumpShowsWhatTheSamePressesShow once for each row it
    // adds.
    void jumpShowsWhatTheSamePressesShow_data();
    void jumpShowsWhatTheSamePressesShow();
    void historyAndSeenCountsFollowEveryJudgement();
    void enterOnAHistoryRowJumpsBack();
    void exportWritesTheMatchingRowsOrSaysWhyNot();
    void resetAsksFirst();
    void progressComesBackNextTime();
    void quizOpensFromF3AndItsResultsAreKept();
    void damagedProgressIsReportedOnceAtStart();
    void backUpWritesACopyOfTheRecord();
    void theMapMarksThePatternsOftenAnsweredWrong();
    void theChartsFollowTheRecord();

private:
    // Shows the tool's study window and replaces its dialogs with ones that answer at once, so no
    // test waits for a user.
    StudyWindow *openWindow();

    // A fresh temporary folder for each test holds the record and any exported files. Destroying
    // it removes them.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MainWindowFixture> m_fixture;
    // Never deleted by this class. Each new fixture gets a new StudyTools over the same record
    // path.
    StudyTools *m_tools = nullptr;
    QString m_recordPath;
};

void TestStudyWindow::initTestCase()
{
    // QStandardPaths then points at test locations, so the settings file removed in init() is not
    // the user's own.
    QStandardPaths::setTestModeEnabled(true);
}

void TestStudyWindow::init()
{
    // Each test opens the window as it first opens, on its first page.
    QFile::remove(ToolWindowManners::settingsPath());
    // Replacing the folder each test means each test's record starts empty.
    m_dir = std::make_unique<QTemporaryDir>();
    m_recordPath = m_dir->filePath(QStringLiteral("record.sqlite"));
    m_fixture = std::make_unique<MainWindowFixture>();
    // Ties the study tools to the fixture's main window, so judgements made there reach the record
    // at m_recordPath.
    m_tools = new StudyTools(&m_fixture->riru(), m_recordPath);
}

void TestStudyWindow::cleanup()
{
    // The fixture and everything on it go before the folder holding the record file is removed.
    m_fixture.reset();
    m_dir.reset();
}

StudyWindow *TestStudyWindow::openWindow()
{
    StudyWindow *window = m_tools->showWindow();
    // Four dialog slots, each answering at once with an empty string or false. Tests that need an
    // answer set their own slot later.
    window->setDialogs({[](QWidget *, const QString &, const QString &) { return QString(); },
                        [](QWidget *, const QString &) { return false; },
                        [](QWidget *, const QString &, const QString &) { return QString(); },
                        [](QWidget *, const QString &, const QString &) { return QString(); }});
    return window;
}

void TestStudyWindow::opensFromF2AndTheContextMenuOnce()
{
    Riru &riru = m_fixture->riru();
    // The main window must be active for the F2 key click to reach it.
    QVERIFY(m_fixture->showActive());
    // No study window exists until it is asked for.
    QVERIFY(!m_tools->window());
    QTest::keyClick(&riru, Qt::Key_F2);
    StudyWindow *window = m_tools->window();
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("リーチ目の研究"));
    // The main window's keys are listed.
    const QString keys = window->findChild<QLabel *>(QStringLiteral("keys"))->text();
    for (const char *key : {"↑", "S", "←", "↓", "→", "Z X C", "F2", "F3"})
        QVERIFY2(keys.contains(QString::fromUtf8(key)), key);
    // An equal cacheKey means both windows show the same icon data.
    QCOMPARE(window->windowIcon().cacheKey(), riru.windowIcon().cacheKey());
    // Not modal, and the main window stays enabled, so the reels can be played while studying.
    QVERIFY(!window->isModal());
    QVERIFY(riru.isEnabled());

    // The same action serves the background's and the label's menus.
    auto *label = riru.findChild<QLabel *>(QStringLiteral("lbyakumei"));
    // Both the main window's background and its label must offer the same QAction through their
    // context menus.
    for (QWidget *widget : {static_cast<QWidget *>(&riru), static_cast<QWidget *>(label)}) {
        QCOMPARE(widget->contextMenuPolicy(), Qt::ActionsContextMenu);
        QVERIFY(widget->actions().contains(m_tools->openAction()));
    }
    // Hidden, not closed: triggering the action again must show this same window rather than make
    // a second one.
    window->hide();
    m_tools->openAction()->trigger();
    QCOMPARE(m_tools->window(), window);
    QVERIFY(window->isVisible());
    // Counts study windows among all top-level widgets. Exactly one must exist.
    const QWidgetList windows = QApplication::topLevelWidgets();
    QCOMPARE(std::count_if(windows.begin(), windows.end(),
                           [](QWidget *w) { return qobject_cast<StudyWindow *>(w) != nullptr; }),
             1);
}

void TestStudyWindow::jumpOnlyAtRest()
{
    StudyWindow *window = openWindow();
    QAction *jump = window->browserJumpAction();
    Riru &riru = m_fixture->riru();
    // Nothing selected yet.
    QVERIFY(!jump->isEnabled());
    // Row 111 of left index 5. A selection alone is enough to enable the jump while the machine is
    // at rest.
    selectPattern(*window, {5, 6, 7});
    QVERIFY(jump->isEnabled());

    // While the reels spin, both jump actions are disabled, and the tooltip carries the machine's
    // own reason for refusing a move.
    click(riru, "cmstart");
    QVERIFY(!jump->isEnabled());
    QVERIFY(!window->historyJumpAction()->isEnabled());
    QCOMPARE(jump->toolTip(), riru.machine().moveRefusal());
    QVERIFY(jump->toolTip().contains(QStringLiteral("回転中")));
    // Snapshot taken before trying both the action and the Return key, so the comparison proves
    // neither moved anything.
    const Shown spinning = shown(riru);
    jump->trigger();
    QTest::keyClick(window->browser()->view(), Qt::Key_Return);
    QCOMPARE(shown(riru), spinning);

    // Stopping two of three reels is not rest yet. Only the third stop re-enables the jump.
    click(riru, "r1stop");
    click(riru, "r2stop");
    QVERIFY(!jump->isEnabled());
    click(riru, "r3stop");
    QVERIFY(jump->isEnabled());

    // Auto mode refuses moves the same way, with its own reason in the tooltip.
    click(riru, "autostart");
    QVERIFY(!jump->isEnabled());
    QVERIFY(jump->toolTip().contains(QStringLiteral("オートモード")));
    click(riru, "autostop");
    QVERIFY(jump->isEnabled());
    // The selection survives the spin and auto mode, so the jump still lands on {5, 6, 7}.
    jump->trigger();
    QCOMPARE(riru.machine().shownPattern().t3, 7);
}

void TestStudyWindow::jumpShowsWhatTheSamePressesShow_data()
{
    // Each row gives where both machines start and where the jump goes. "the same pattern" jumps
    // to the pattern already shown.
    QTest::addColumn<StopPattern>("before");
    QTest::addColumn<StopPattern>("target");
    QTest::newRow("from start-up to a miss") << StopPattern {1, 1, 1} << StopPattern {12, 10, 3};
    QTest::newRow("a win, round the end") << StopPattern {20, 2, 19} << StopPattern {1, 4, 3};
    QTest::newRow("the same pattern") << StopPattern {1, 4, 3} << StopPattern {1, 4, 3};
    QTest::newRow("win to miss turns the lamp off") << StopPattern {1, 1, 1} << StopPattern {2, 13, 1};
}

void TestStudyWindow::jumpShowsWhatTheSamePressesShow()
{
    QFETCH(StopPattern, before);
    QFETCH(StopPattern, target);
    Riru &riru = m_fixture->riru();
    // A second main window driven only by presses, as a reference. Its pictures must be loaded
    // because shown() reads its images.
    Riru pressed;
    pressed.loadPictures();
    pressTowards(riru, before);
    pressTowards(pressed, before);
    // Both must agree before the jump, or a later mismatch could come from the setup.
    QCOMPARE(shown(riru), shown(pressed));

    StudyWindow *window = openWindow();
    // The study window must be active for the Return key to reach its table.
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    selectPattern(*window, target);
    window->browser()->view()->setFocus();
    QTest::keyClick(window->browser()->view(), Qt::Key_Return);
    // The reference reaches the same target by presses alone.
    pressTowards(pressed, target);

    QCOMPARE(shown(riru), shown(pressed));
    QCOMPARE(riru.machine().shownPattern().t1, target.t1);
    QCOMPARE(riru.machine().shownPattern().t2, target.t2);
    QCOMPARE(riru.machine().shownPattern().t3, target.t3);
    // Using the history count as both bounds reads just the newest judgement, which must record
    // the jump as its cause.
    const qint64 newest = m_tools->record().historyCount();
    QCOMPARE(m_tools->record().historyRows(newest, newest).front().cause, JudgementCause::Jump);

    // A double-click does the same.
    selectPattern(*window, before);
    QTableView *view = window->browser()->view();
    // Scrolled into view first, so the cell's rectangle lies inside the viewport and the clicks
    // land on it.
    view->scrollTo(view->currentIndex());
    const QRect cell = view->visualRect(view->currentIndex());
    // A double-click comes after the press of its first click.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, cell.center());
    // After the double-click jumps back, the reference returns to `before` by presses.
    pressTowards(pressed, before);
    QCOMPARE(shown(riru), shown(pressed));
}

void TestStudyWindow::historyAndSeenCountsFollowEveryJudgement()
{
    Riru &riru = m_fixture->riru();
    StudyWindow *window = openWindow();
    // Newest judgement first.
    const QAbstractItemModel &history = *window->historyView()->model();

    click(riru, "cmstart");
    riru.machine().tick(1);
    // Stopping in the order reel 3, 1, 2 is recorded in the cause text of the spin row.
    click(riru, "r3stop");
    click(riru, "r1stop");
    click(riru, "r2stop");
    const StopPattern spun = riru.machine().shownPattern();
    // One press on reel 2 steps it one row, from 21-1-1 to 21-2-1.
    click(riru, "r2ue");
    const StopPattern stepped = riru.machine().shownPattern();
    click(riru, "autostart");
    riru.machine().sequencerTick();
    riru.machine().sequencerTick();
    riru.machine().tick(3);
    riru.machine().tick(3);
    riru.machine().sequencerTick();
    click(riru, "autostop");
    const StopPattern automatic = riru.machine().shownPattern();
    // The jump to 1-1-1 is the fourth and newest judgement.
    selectPattern(*window, {1, 1, 1});
    window->browserJumpAction()->trigger();

    const auto text = [](const StopPattern &p) { return QStringLiteral("%1-%2-%3").arg(p.t1).arg(p.t2).arg(p.t3); };
    // One row per judgement, newest first: jump, auto mode, step, spin.
    QCOMPARE(column(history, HistoryPageModel::Cause),
             QStringList({"移動", "オートモード", "ステップ", "回転（右→左→中）"}));
    QCOMPARE(column(history, HistoryPageModel::Pattern),
             QStringList({"1-1-1", text(automatic), text(stepped), text(spun)}));
    // These fixed patterns pin the results of the ticks and presses above.
    QCOMPARE(text(spun), QStringLiteral("21-1-1"));
    QCOMPARE(text(stepped), QStringLiteral("21-2-1"));
    QCOMPARE(text(automatic), QStringLiteral("21-2-20"));
    // Row 0 is the jump to 1-1-1, so these are 1-1-1's code and text.
    QCOMPARE(history.index(0, HistoryPageModel::Code).data().toString(), QStringLiteral("W9"));
    QCOMPARE(history.index(0, HistoryPageModel::Text).data().toString(), QStringLiteral("ＢＩＧです。　適戦艦撃沈！"));
    // The time column must parse in this exact format.
    QVERIFY(QDateTime::fromString(history.index(0, HistoryPageModel::Time).data().toString(),
                                  QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                    .isValid());

    const StudyProgress &progress = m_tools->progress();
    // Four judgements on four different patterns give four patterns seen.
    QCOMPARE(progress.patternsSeen(), 4);
    int shownTimes = 0;
    // Summed over every message code, the times shown equal the four judgements.
    for (int code = 0; code < messageCodeCount; ++code)
        shownTimes += progress.timesShown(MessageCode(code));
    QCOMPARE(shownTimes, 4);
    int w9 = 0;
    // A bool adds as 0 or 1, so w9 counts how many of the four patterns carry code W9. Row 495
    // shows 1-1-1 is one of them.
    for (const StopPattern &p : {spun, stepped, automatic, StopPattern {1, 1, 1}})
        w9 += cellCode(p.t1, p.t2, p.t3) == MessageCode::W9;
    QCOMPARE(progress.timesShown(MessageCode::W9), w9);
    const QAbstractItemModel &seen = *window->seenCountsView()->model();
    // The seen-counts row is the code's enum value, and column 3 holds its text with the count.
    QCOMPARE(seen.index(int(MessageCode::W9), 3).data().toString(), QStringLiteral("W9: 18 中 %1 を確認").arg(w9));
    // The browser's unfiltered model puts each pattern at row patternIndex, so 1-1-1 is marked
    // seen.
    const QModelIndex seenMark = window->browser()->model()->index(patternIndex({1, 1, 1}), PatternTableModel::Seen);
    QCOMPARE(seenMark.data().toString(), QStringLiteral("済"));
    QVERIFY(window->findChild<QLabel *>(QStringLiteral("seenTotal"))
                    ->text()
                    .contains(QString::number(progress.patternsSeen())));
}

void TestStudyWindow::enterOnAHistoryRowJumpsBack()
{
    Riru &riru = m_fixture->riru();
    StudyWindow *window = openWindow();
    // Three judgements: 2-1-1, then reel 3 back to 2-1-21 and 2-1-20. Newest first, row 2 holds
    // 2-1-1.
    click(riru, "r1ue");
    click(riru, "r3sita");
    click(riru, "r3sita");
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    // Tab 1 holds the history table.
    window->tabs()->setCurrentIndex(1);
    QTableView *view = window->historyView();
    view->setFocus();
    // The oldest: 2-1-1 after the first press.
    view->setCurrentIndex(view->model()->index(2, 0));
    // Enter jumps back to the row's pattern and adds a new judgement at the top, caused by a move.
    QTest::keyClick(view, Qt::Key_Enter);
    QCOMPARE(patternIndex(riru.machine().shownPattern()), patternIndex({2, 1, 1}));
    QCOMPARE(column(*view->model(), HistoryPageModel::Pattern).first(), QStringLiteral("2-1-1"));
    QCOMPARE(column(*view->model(), HistoryPageModel::Cause).first(), QStringLiteral("移動"));
}

void TestStudyWindow::exportWritesTheMatchingRowsOrSaysWhyNot()
{
    StudyWindow *window = openWindow();
    QString target = m_dir->filePath(QStringLiteral("patterns.csv"));
    // Only the export slot is set. It answers with `target`, captured by reference, whenever a
    // .csv name is suggested, so reassigning `target` below redirects the next export.
    window->setDialogs({[&](QWidget *, const QString &, const QString &suggested) {
                            // Offered in the documents folder, never the working folder.
                            return suggested.endsWith(QStringLiteral(".csv")) ? target : QString();
                        },
                        {},
                        {},
                        {}});
    // Left index 1 and family 'U' narrow the rows. matching counts them before the export.
    window->browser()->filter()->setLeftIndex(1);
    window->browser()->filter()->setFamily('U');
    const int matching = window->browser()->filter()->rowCount();
    window->exportPatterns();
    QFile file(target);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The file starts with the three-byte UTF-8 byte order mark, which is dropped before decoding.
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    const QString text = QString::fromUtf8(bytes.mid(3));
    // A header line ending in CRLF.
    QVERIFY(text.startsWith(QStringLiteral("左,中,右,コード,判定,WIN,確認\r\n")));
    // One record per row; the three-line U texts break inside their quotes.
    QCOMPARE(text.count(QStringLiteral("\r\n")), matching + 1);
    // Line breaks inside quoted texts are bare LF, so only record ends count as CRLF. The last two
    // fields of this row are empty.
    QVERIFY(text.contains(QStringLiteral("1,2,12,U2,\"リーチ目だけど，\n止まらない？？\n右リールの１確目。\",,\r\n")));
    // A successful export shows no message.
    QVERIFY(m_fixture->messages().prompts().isEmpty());

    // A folder that does not exist: the history export cannot write there.
    target = m_dir->filePath(QStringLiteral("missing/history.csv"));
    // It writes nothing and shows one message naming the path in native separators.
    window->exportHistory();
    QVERIFY(!QFile::exists(target));
    QCOMPARE(m_fixture->messages().prompts().size(), 1);
    QVERIFY(m_fixture->messages().prompts().first().contains(QDir::toNativeSeparators(target)));
}

void TestStudyWindow::resetAsksFirst()
{
    StudyWindow *window = openWindow();
    // One judgement, so one pattern seen before the reset.
    click(m_fixture->riru(), "r1ue");
    QStringList questions;
    bool answer = false;
    // Only the question slot is set. It records each question and returns `answer`.
    window->setDialogs({{},
                        [&](QWidget *, const QString &question) {
                            questions.append(question);
                            return answer;
                        },
                        {},
                        {}});
    // Answered no: asked once, and nothing is cleared.
    window->findChild<QPushButton *>(QStringLiteral("resetProgress"))->click();
    QCOMPARE(questions.size(), 1);
    QCOMPARE(m_tools->progress().patternsSeen(), 1);
    answer = true;
    // Answered yes: patterns seen and history both go to empty.
    window->findChild<QPushButton *>(QStringLiteral("resetProgress"))->click();
    QCOMPARE(m_tools->progress().patternsSeen(), 0);
    QCOMPARE(window->historyView()->model()->rowCount(), 0);
}

void TestStudyWindow::progressComesBackNextTime()
{
    // No study window is opened. Judgements still reach the record through StudyTools.
    click(m_fixture->riru(), "r1ue");
    click(m_fixture->riru(), "r2sita");
    // Each judgement is on disk as it happens, not only when the window goes.
    QVERIFY(QFile::exists(m_recordPath));
    // Tearing down the fixture and building new tools over the same path shows what was saved.
    m_fixture.reset();

    m_fixture = std::make_unique<MainWindowFixture>();
    m_tools = new StudyTools(&m_fixture->riru(), m_recordPath);
    StudyWindow *window = openWindow();
    // Newest first: r2sita wrapped reel 2 from 1 to 21.
    QCOMPARE(column(*window->historyView()->model(), HistoryPageModel::Pattern), QStringList({"2-21-1", "2-1-1"}));
    QCOMPARE(m_tools->progress().patternsSeen(), 2);
    // Reading back a good record shows no message.
    QCOMPARE(m_fixture->messages().prompts(), QStringList());
}

void TestStudyWindow::quizOpensFromF3AndItsResultsAreKept()
{
    Riru &riru = m_fixture->riru();
    QVERIFY(m_fixture->showActive());
    QTest::keyClick(&riru, Qt::Key_F3);
    QuizWindow *quiz = m_tools->quiz();
    QVERIFY(quiz && quiz->isVisible());
    QCOMPARE(quiz->windowTitle(), QStringLiteral("リーチ目クイズ"));
    auto *label = riru.findChild<QLabel *>(QStringLiteral("lbyakumei"));
    for (QWidget *widget : {static_cast<QWidget *>(&riru), static_cast<QWidget *>(label)})
        QVERIFY(widget->actions().contains(m_tools->quizAction()));

    // Starts a question. The session then holds a current question, which is dereferenced at once.
    quiz->nextButton()->click();
    const StopPattern question = *quiz->session().currentQuestion();
    const MessageCode code = cellCode(question.t1, question.t2, question.t3);
    // Per the check after reopening, answer 1 counts as right exactly when the question's code is
    // a win.
    quiz->answerButton(1)->click();
    QCOMPARE(m_tools->progress().quizTallies().at(code).asked, 1);

    // Reopened to prove the tally is in the record, not only in memory.
    m_fixture.reset();
    m_fixture = std::make_unique<MainWindowFixture>();
    m_tools = new StudyTools(&m_fixture->riru(), m_recordPath);
    QCOMPARE(m_tools->progress().quizTallies().at(code).right, isWin(code) ? 1 : 0);
    // One code has been asked, so the tallies table has one row.
    QCOMPARE(m_tools->showQuiz()->findChild<QTableView *>(QStringLiteral("tallies"))->model()->rowCount(), 1);
}

void TestStudyWindow::damagedProgressIsReportedOnceAtStart()
{
    // An earlier version's progress file, damaged, beside the record.
    m_fixture.reset();
    // Written beside the record, in the test's own folder.
    const QString progressPath = m_dir->filePath(QStringLiteral("progress.json"));
    {
        QFile file(progressPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("{ not json");
    }
    m_fixture = std::make_unique<MainWindowFixture>();
    m_tools = new StudyTools(&m_fixture->riru(), m_recordPath);
    // The record opens once the main window has been painted.
    QVERIFY(m_fixture->showActive());
    // The check repeats while the event loop runs, because the message comes only after the record
    // opens.
    QTRY_VERIFY(!m_fixture->messages().prompts().isEmpty());
    const QStringList prompts = m_fixture->messages().prompts();
    // Exactly one message, naming the damaged file.
    QCOMPARE(prompts.size(), 1);
    QVERIFY2(prompts.first().contains(QDir::toNativeSeparators(progressPath)), qPrintable(prompts.first()));
    QCOMPARE(m_tools->progress().patternsSeen(), 0);
    // The damaged file is gone, and nothing from it was counted.
    QVERIFY(!QFile::exists(progressPath));
    // The program goes on, and keeps its record in the usual place.
    click(m_fixture->riru(), "r1ue");
    // A judgement after the report is still saved, with no further message.
    QCOMPARE(m_tools->record().historyCount(), 1);
    QVERIFY(m_tools->record().isSaving());
    QCOMPARE(m_fixture->messages().prompts().size(), 1);
}

void TestStudyWindow::backUpWritesACopyOfTheRecord()
{
    StudyWindow *window = openWindow();
    click(m_fixture->riru(), "r1ue");
    click(m_fixture->riru(), "r2ue");
    const QString target = m_dir->filePath(QStringLiteral("copy.sqlite"));
    // Only the third slot, the backup path, is set. It answers only a suggested .sqlite name.
    window->setDialogs({{},
                        {},
                        [&](QWidget *, const QString &, const QString &suggested) {
                            return suggested.endsWith(QStringLiteral(".sqlite")) ? target : QString();
                        },
                        {}});
    window->findChild<QPushButton *>(QStringLiteral("backUpRecord"))->click();
    QCOMPARE(m_fixture->messages().prompts(), QStringList());
    // Opening the copy as a record shows both judgements and no problem.
    const StudyRecord copy(target);
    QCOMPARE(copy.historyCount(), 2);
    QCOMPARE(copy.problem(), QString());
}

void TestStudyWindow::theMapMarksThePatternsOftenAnsweredWrong()
{
    ReviewStore &store = m_tools->record().reviewStore();
    const StopPattern first {1, 1, 5};
    // Stores a wrong card for the first look-alike of {1, 1, 5}. The map marks every look-alike of
    // it.
    storeWrongCard(store, {ReviewLevel::ReachMe, LookAlikes::window().alikes(first).first(), false});
    StudyWindow *window = openWindow();
    // The look's patterns all: the reels show them alike.
    for (const StopPattern &pattern : LookAlikes::window().alikes(first))
        QVERIFY(window->patternMap()->isOftenWrong(patternIndex(pattern)));
    // An unrelated pattern stays unmarked until its own card is stored.
    const StopPattern second {9, 9, 9};
    QVERIFY(!window->patternMap()->isOftenWrong(patternIndex(second)));

    // After a 復習 answer in the quiz.
    QuizWindow *quiz = m_tools->showQuiz();
    storeWrongCard(store, {ReviewLevel::Family, second, true});
    // The map reads the record again when the quiz reports a review answer.
    emit quiz->reviewAnswered();
    QVERIFY(window->patternMap()->isOftenWrong(patternIndex(second)));
}

void TestStudyWindow::theChartsFollowTheRecord()
{
    StudyWindow *window = openWindow();
    ProgressPage *page = window->progressPage();
    // Tab 4, with the &5 mnemonic.
    QCOMPARE(window->tabs()->tabText(4), QStringLiteral("成績(&5)"));
    QCOMPARE(page->accessibleName(), QStringLiteral("成績"));
    // Nothing is read or drawn before the tab is first shown.
    QVERIFY(!page->isCurrent());
    window->tabs()->setCurrentWidget(page);
    QVERIFY(page->isCurrent());
    QVERIFY(page->showsGuidance());

    // Counts refreshes from here on.
    QSignalSpy refreshed(page, &ProgressPage::refreshed);
    click(m_fixture->riru(), "r1ue");
    // The refresh is delayed, so the check waits up to five delays for exactly one refresh after
    // one judgement.
    QTRY_COMPARE_WITH_TIMEOUT(refreshed.size(), 1, 5 * ProgressPage::refreshDelayMs);
    QVERIFY(!page->showsGuidance());
    // In the seen chart, the last row's column 1 shows the one pattern seen.
    page->setChart(ProgressChart::Seen);
    QCOMPARE(page->table()->model()->index(page->table()->model()->rowCount() - 1, 1).data().toString(),
             QStringLiteral("1"));
}

// QTEST_MAIN builds main(). The moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TestStudyWindow)
#include "tst_studywindow.moc"
