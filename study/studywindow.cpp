// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "studywindow.h"

#include "machine/patternindex.h"
#include "patternbrowser.h"
#include "patternfilter.h"
#include "patternmap.h"
#include "patternmapview.h"
#include "patterntablemodel.h"
#include "progresspage.h"
#include "record/csvwriter.h"
#include "record/historypagemodel.h"
#include "record/studyprogress.h"
#include "record/studyrecord.h"
#include "review/lookalikes.h"
#include "review/oftenwrong.h"
#include "reviewduelabel.h"
#include "seencountsmodel.h"

#include "coordinator/reelcoordinator.h"
#include "platform/formfont.h"
#include "platform/messagebox.h"

#include <QAction>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace sorvex {

namespace {

// Returns four functions in StudyDialogs' order: the CSV save name, the erase confirmation, the
// record backup name and the PNG save name.
StudyDialogs standardDialogs()
{
    return {
            [](QWidget *parent, const QString &caption, const QString &suggested) {
                return QFileDialog::getSaveFileName(parent, caption, suggested,
                                                    StudyWindow::tr("CSV ファイル (*.csv)"));
            },
            [](QWidget *parent, const QString &question) {
                QMessageBox box(QMessageBox::Question, StudyWindow::tr("記録を消去"), question, QMessageBox::NoButton,
                                parent);
                QPushButton *yes = box.addButton(StudyWindow::tr("はい(&Y)"), QMessageBox::YesRole);
                // "No" is the default, so Enter alone never erases; closing the box any other way
                // also leaves clickedButton() unequal to yes, which answers false.
                box.setDefaultButton(box.addButton(StudyWindow::tr("いいえ(&N)"), QMessageBox::NoRole));
                box.exec();
                return box.clickedButton() == yes;
            },
            [](QWidget *parent, const QString &caption, const QString &suggested) {
                return QFileDialog::getSaveFileName(parent, caption, suggested,
                                                    StudyWindow::tr("Sorvex の記録 (*.sqlite)"));
            },
            [](QWidget *parent, const QString &caption, const QString &suggested) {
                return QFileDialog::getSaveFileName(parent, caption, suggested, StudyWindow::tr("PNG 画像 (*.png)"));
            },
    };
}

// Text-only, with an accessible name equal to its text.
QToolButton *toolButton(QWidget *parent, const char *name, const QString &text)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1StringView(name));
    button->setText(text);
    button->setAccessibleName(text);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return button;
}

} // namespace

StudyWindow::StudyWindow(ReelCoordinator &coordinator, StudyProgress &progress, const SymbolPictures *pictures,
                         QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_coordinator(coordinator)
    , m_progress(progress)
    , m_dialogs(standardDialogs())
    , m_tabs(new QTabWidget(this))
    , m_historyModel(new HistoryPageModel(progress.record(), this))
    , m_seenModel(new SeenCountsModel(progress, this))
{
    setObjectName(QStringLiteral("studyWindow"));
    setWindowTitle(tr("リーチ目の研究"));
    setFont(formFont(10.5, false));
    m_tabs->setObjectName(QStringLiteral("studyTabs"));

    // The browser must exist before buildMapPage(), which connects the map's selection to it.
    m_browser = new PatternBrowser(progress, pictures, m_tabs);
    m_tabs->setAccessibleName(tr("リーチ目の研究"));
    m_tabs->addTab(m_browser, tr("出目の一覧(&1)"));
    m_tabs->addTab(buildHistoryPage(), tr("履歴(&2)"));
    m_tabs->addTab(buildSeenPage(), tr("確認状況(&3)"));
    m_tabs->addTab(buildMapPage(), tr("出目マップ(&4)"));
    m_progressPage = new ProgressPage(progress.record(), m_tabs);
    // m_dialogs is read when saving, not now, so replacing the dialogs later still takes effect;
    // with no image dialog the empty path makes saveImage() return.
    m_progressPage->setImageNameDialog([this](QWidget *parent, const QString &caption, const QString &suggested) {
        return m_dialogs.saveImageName ? m_dialogs.saveImageName(parent, caption, suggested) : QString();
    });
    m_tabs->addTab(m_progressPage, tr("成績(&5)"));
    // A screen reader names each page as its tab does.
    for (int page = 0; page < m_tabs->count(); ++page)
        m_tabs->widget(page)->setAccessibleName(
                m_tabs->tabText(page).remove(QRegularExpression(QStringLiteral("\\(&.\\)"))));

    // Registered in m_jumps before updateJumps() runs below.
    m_browserJump = installJump(m_browser->view(), m_browser->jumpButton());
    m_browser->exportButton()->setText(tr("CSV に書き出す…"));
    connect(m_browser->exportButton(), &QToolButton::clicked, this, &StudyWindow::exportPatterns);

    // The main window's keys, which no control of it shows.
    auto *keys = new QLabel(tr("メイン画面のキー：　start ↑ / S　　stop ← ↓ → / Z X C　　"
                               "フォーカスのあるボタン Enter / Space　　研究 F2　　クイズ F3　　目押し練習 F4"),
                            this);
    keys->setObjectName(QStringLiteral("keys"));
    keys->setWordWrap(true);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(keys);

    connect(&m_coordinator, &ReelCoordinator::moveRefusalChanged, this, &StudyWindow::updateJumps);
    // updateJumps() also reaches m_mapView, which buildMapPage() has already set.
    updateJumps();
    // Another copy of the program may have answered 復習 cards.
    connect(&progress.record(), &StudyRecord::changedElsewhere, this, &StudyWindow::showOftenWrongOnMap);
    resize(960, 640);
}

StudyWindow::~StudyWindow() = default;

QWidget *StudyWindow::buildHistoryPage()
{
    auto *page = new QWidget(m_tabs);
    m_historyView = newStudyTable(page, "historyView", tr("履歴"), m_historyModel);
    // Each fitted column is sized to a sample of its widest expected text.
    fitColumn(m_historyView, HistoryPageModel::Time, QStringLiteral("0000-00-00 00:00:00"));
    fitColumn(m_historyView, HistoryPageModel::Pattern, QStringLiteral("21-21-21"));
    fitColumn(m_historyView, HistoryPageModel::Code, QStringLiteral("W13"));
    fitColumn(m_historyView, HistoryPageModel::Text, widestJudgementText());
    m_historyView->horizontalHeader()->setStretchLastSection(true);

    auto *jumpButton = toolButton(page, "historyJump", tr("この出目へ移動"));
    auto *exportButton = toolButton(page, "historyExport", tr("CSV に書き出す…"));
    connect(exportButton, &QToolButton::clicked, this, &StudyWindow::exportHistory);
    // The Enter shortcut, the double click and the button all run one action, which updateJumps()
    // enables.
    m_historyJump = installJump(m_historyView, jumpButton);

    auto *note = new QLabel(tr("メイン画面に表示したすべての判定（新しい順）"), page);
    // Wrapped, so that the buttons beside it keep the window narrow enough
    // for the room beside the main window.
    note->setWordWrap(true);
    auto *footer = new QHBoxLayout;
    footer->addWidget(note, 1);
    footer->addWidget(jumpButton);
    footer->addWidget(exportButton);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(m_historyView, 1);
    layout->addLayout(footer);
    return page;
}

QWidget *StudyWindow::buildSeenPage()
{
    auto *page = new QWidget(m_tabs);
    m_seenView = newStudyTable(page, "seenCountsView", tr("確認状況"), m_seenModel);
    fitColumn(m_seenView, SeenCountsModel::Code, QStringLiteral("W13"));
    fitColumn(m_seenView, SeenCountsModel::TimesShown, QStringLiteral("0000000"));
    // The seen column is sized from the longest text any code can produce, so it never needs to
    // widen later.
    fitColumn(m_seenView, SeenCountsModel::CellsSeen, SeenCountsModel::widestCellsSeen());
    // The counts stay whole; the judgement gives way, elided, with its
    // whole text in the tool tip.
    m_seenView->horizontalHeader()->setSectionResizeMode(SeenCountsModel::Text, QHeaderView::Stretch);

    m_seenTotal = new QLabel(page);
    m_seenTotal->setObjectName(QStringLiteral("seenTotal"));
    m_seenTotal->setWordWrap(true);
    auto *reset = new QPushButton(tr("記録を消去…"), page);
    reset->setObjectName(QStringLiteral("resetProgress"));
    reset->setAccessibleName(tr("記録を消去"));
    reset->setAccessibleDescription(tr("履歴と確認状況をすべて消去します。先に確認します。"));
    connect(reset, &QPushButton::clicked, this, &StudyWindow::resetProgress);
    auto *backUp = new QPushButton(tr("記録を書き出す…"), page);
    backUp->setObjectName(QStringLiteral("backUpRecord"));
    backUp->setAccessibleName(tr("記録を書き出す"));
    backUp->setAccessibleDescription(tr("記録のすべてを、選んだファイルに写します。"));
    connect(backUp, &QPushButton::clicked, this, &StudyWindow::backUpRecord);
    // Both a change and a reset recount the total shown in the footer.
    connect(&m_progress, &StudyProgress::changed, this, &StudyWindow::updateSeenTotal);
    connect(&m_progress, &StudyProgress::wasReset, this, &StudyWindow::updateSeenTotal);
    updateSeenTotal();

    auto *footer = new QHBoxLayout;
    footer->addWidget(m_seenTotal, 1);
    footer->addWidget(backUp);
    footer->addWidget(reset);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(m_seenView, 1);
    layout->addLayout(footer);
    return page;
}

QWidget *StudyWindow::buildMapPage()
{
    auto *page = new QWidget(m_tabs);
    // The map model belongs to the window; the seen marks and the last reel pattern are set before
    // the view is built on it.
    m_patternMap = new PatternMap(this);
    showSeenOnMap();
    if (const std::optional<JudgementEvent> &last = m_coordinator.lastRecorded())
        m_patternMap->setReelPattern(last->pattern);
    m_mapView = new PatternMapView(*m_patternMap, page);
    auto *jumpButton = toolButton(page, "patternMapJumpButton", tr("この出目へ移動"));
    jumpButton->setDefaultAction(m_mapView->moveAction());
    jumpButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // The view's index is turned into a pattern with patternAt() before the coordinator moves the
    // reels there.
    connect(m_mapView, &PatternMapView::moveRequested, this,
            [this](int index) { m_coordinator.moveTo(patternAt(index)); });
    // The list follows the map, so that its tab shows the same pattern.
    connect(m_mapView, &PatternMapView::patternSelected, m_browser, &PatternBrowser::showPattern);
    connect(&m_progress, &StudyProgress::patternShown, m_patternMap,
            [this](int index) { m_patternMap->setPatternSeen(index); });
    connect(&m_progress, &StudyProgress::wasReset, this, &StudyWindow::showSeenOnMap);
    // Only judgements the player has seen: a quiz question's outline would
    // give its answer away.
    connect(&m_coordinator, &ReelCoordinator::judgementRecorded, m_patternMap,
            [this](const JudgementEvent &event) { m_patternMap->setReelPattern(event.pattern); });
    // A non-empty refusal clears the reel pattern from the map; an empty one leaves it until the
    // next recorded judgement.
    connect(&m_coordinator, &ReelCoordinator::moveRefusalChanged, m_patternMap, [this](const QString &refusal) {
        if (!refusal.isEmpty())
            m_patternMap->setReelPattern(std::nullopt);
    });

    auto *footer = new QHBoxLayout;
    footer->addStretch(1);
    footer->addWidget(jumpButton);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_mapView, 1);
    layout->addLayout(footer);
    return page;
}

// Every part that shows review figures gets the same store, and the map's often-wrong marks are
// recomputed at once.
void StudyWindow::setReviewStore(ReviewStore *store)
{
    m_reviewStore = store;
    m_browser->setReviewStore(store);
    m_progressPage->setReviewStore(store);
    showOftenWrongOnMap();
}

// The due label reads again now, and the progress page on its own schedule.
void StudyWindow::reviewsChanged()
{
    m_browser->reviewDueLabel()->refresh();
    m_progressPage->recordChanged();
    showOftenWrongOnMap();
}

void StudyWindow::showOftenWrongOnMap()
{
    // With no store the often-wrong set is empty, which clears any earlier marks.
    m_patternMap->setOftenWrong(m_reviewStore ? oftenWrongPatterns(*m_reviewStore, LookAlikes::window())
                                              : std::set<int>());
}

void StudyWindow::showSeenOnMap()
{
    // One flag per pattern index from 0 to patternCount - 1, replaced whole on the map.
    std::vector<bool> seen(patternCount);
    for (int index = 0; index < patternCount; ++index)
        seen[index] = m_progress.isSeen(index);
    m_patternMap->setSeen(std::move(seen));
}

QAction *StudyWindow::installJump(QTableView *view, QToolButton *button)
{
    // Owned by the view; WidgetShortcut makes Return and Enter act only while that table has
    // focus.
    auto *action = new QAction(tr("この出目へ移動"), view);
    action->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    action->setShortcutContext(Qt::WidgetShortcut);
    view->addAction(action);
    button->setDefaultAction(action);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    connect(action, &QAction::triggered, this, [this, view] { jumpFrom(view); });
    // A double click goes through the action, so it does nothing while the jump is disabled.
    connect(view, &QAbstractItemView::doubleClicked, action, [action] {
        if (action->isEnabled())
            action->trigger();
    });
    // The jump is enabled again each time the table's current row changes.
    connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this, &StudyWindow::updateJumps);
    m_jumps.push_back({view, action});
    return action;
}

void StudyWindow::jumpFrom(QTableView *view)
{
    // A row without a pattern index gives an invalid variant, and then nothing moves.
    const QVariant index = view->currentIndex().data(PatternTableModel::PatternIndexRole);
    if (index.isValid())
        m_coordinator.moveTo(patternAt(index.toInt()));
}

void StudyWindow::updateJumps()
{
    // A non-empty refusal disables every jump and becomes its tool tip; a table jump is also
    // disabled while its table has no current row.
    const QString refusal = m_coordinator.moveRefusal();
    for (const Jump &jump : m_jumps) {
        const bool hasRow = jump.view->currentIndex().isValid();
        jump.action->setEnabled(refusal.isEmpty() && hasRow);
        if (!refusal.isEmpty())
            jump.action->setToolTip(refusal);
        else if (!hasRow)
            jump.action->setToolTip(tr("移動する出目を一覧から選んでください。"));
        else
            jump.action->setToolTip(tr("選んだ出目までリールを▲▼で動かして判定します（Enter またはダブルクリック）。"));
    }
    QAction *mapJump = m_mapView->moveAction();
    mapJump->setEnabled(refusal.isEmpty());
    mapJump->setToolTip(refusal.isEmpty() ? tr(
                                "マップで選んだ出目までリールを▲▼で動かして判定します（Enter またはダブルクリック）。")
                                          : refusal);
}

void StudyWindow::updateSeenTotal()
{
    m_seenTotal->setText(tr("全 %1 中 %2 の出目を確認").arg(patternCount).arg(m_progress.patternsSeen()));
}

void StudyWindow::resetProgress()
{
    // Erases only if the confirmation dialog answers true.
    if (m_dialogs.confirm(this, tr("履歴と確認状況をすべて消去します。よろしいですか？")))
        m_progress.reset();
}

void StudyWindow::backUpRecord()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The suggestion lies in the documents folder, as "sorvex-record-" followed by today's date as
    // yyyyMMdd and ".sqlite".
    const QString suggested = QDir(folder).filePath(
            QStringLiteral("sorvex-record-%1.sqlite").arg(QDate::currentDate().toString(QStringLiteral("yyyyMMdd"))));
    const QString path = m_dialogs.saveRecordName(this, tr("記録を書き出す"), suggested);
    if (path.isEmpty())
        return;
    // backUpTo() returns an error text, empty on success, which is shown as it stands.
    const QString error = m_progress.record().backUpTo(path);
    if (!error.isEmpty())
        showMessage(this, error);
}

void StudyWindow::exportPatterns()
{
    QList<int> columns;
    // Every column except Window goes into the file.
    for (int column = 0; column < PatternTableModel::ColumnCount; ++column) {
        if (column != PatternTableModel::Window)
            columns.append(column);
    }
    // Rows come from m_browser->filter(), so the file holds the rows that model gives, in its
    // order.
    exportRows(modelRows(*m_browser->filter(), PatternTableModel::FullTextRole, columns),
               QStringLiteral("sorvex-patterns.csv"));
}

void StudyWindow::exportHistory()
{
    QList<int> columns;
    for (int column = 0; column < HistoryPageModel::ColumnCount; ++column)
        columns.append(column);
    // All history columns are exported, each cell read through PatternTableModel's full-text role.
    exportRows(modelRows(*m_historyModel, PatternTableModel::FullTextRole, columns),
               QStringLiteral("sorvex-history.csv"));
}

void StudyWindow::exportRows(const QList<QStringList> &rows, const QString &suggestedName)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // An empty path means the player cancelled, and nothing is written.
    const QString path = m_dialogs.saveFileName(this, tr("CSV に書き出す"), QDir(folder).filePath(suggestedName));
    if (path.isEmpty())
        return;
    QString error;
    if (!writeCsvFile(path, rows, &error))
        showMessage(this, error);
}

} // namespace sorvex
