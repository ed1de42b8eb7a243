// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "practicewindow.h"

#include "errorhistogramchart.h"
#include "practicefiguresmodel.h"
#include "practicekeys.h"
#include "practicetrendmodel.h"

#include "coordinator/reelcoordinator.h"
#include "machine/intervalrules.h"
#include "machine/symboldisplayname.h"
#include "platform/flowlayout.h"
#include "platform/formfont.h"
#include "platform/spokenlabel.h"
#include "practice/rules/practicesession.h"
#include "practice/rules/practicetexts.h"
#include "practice/rules/presstime.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace sorvex {

namespace {

// The real machine's reels turn at 80 rpm: 21 symbols in 0.75 s, a symbol
// every 35.7 ms, which the speed box gives as 35.
const QString realMachineSpeed = QStringLiteral("35");

// A stop button's caption and its tooltip naming the keys, both untranslated here.
struct StopCaption
{
    const char *caption;
    const char *keys;
};

// QT_TRANSLATE_NOOP only marks these texts under the window's context; tr() in buildPlay
// translates them, looking them up in that same context.
constexpr StopCaption stopCaptions[] = {
        {QT_TRANSLATE_NOOP("sorvex::PracticeWindow", "左 停止（←・Z）"),
         QT_TRANSLATE_NOOP("sorvex::PracticeWindow", "キー: ← または Z")},
        {QT_TRANSLATE_NOOP("sorvex::PracticeWindow", "中 停止（↓・X）"),
         QT_TRANSLATE_NOOP("sorvex::PracticeWindow", "キー: ↓ または X")},
        {QT_TRANSLATE_NOOP("sorvex::PracticeWindow", "右 停止（→・C）"),
         QT_TRANSLATE_NOOP("sorvex::PracticeWindow", "キー: → または C")},
};

// The box has no parent until a layout places it in the window.
QComboBox *comboBox(const QString &name, const QString &accessibleName)
{
    auto *box = new QComboBox;
    box->setObjectName(name);
    box->setAccessibleName(accessibleName);
    return box;
}

// Both tables are read-only, select nothing and stretch their columns over the view's width.
QTableView *tableView(const QString &name, QAbstractItemModel *model)
{
    auto *view = new QTableView;
    view->setObjectName(name);
    view->setModel(model);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionMode(QAbstractItemView::NoSelection);
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    return view;
}

void showQuietly(QLabel *label, const QString &text)
{
    label->setText(text);
    // The spoken text follows the shown text, with false, where showResult passes true for the one
    // label it wants read out.
    setSpokenText(label, text, false);
}

} // namespace

PracticeWindow::PracticeWindow(ReelCoordinator &coordinator, PracticeStore &store, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_coordinator(coordinator)
    , m_session(new PracticeSession(coordinator, store, this))
{
    setObjectName(QStringLiteral("practice"));
    setWindowTitle(tr("目押し練習"));
    setFont(formFont(10.5, false));
    // The design must exist before PracticeKeys, which takes m_start and m_stops and filters only
    // the widgets that exist at that moment.
    buildDesign();

    auto *keys = new PracticeKeys(this, m_start, {m_stops[0], m_stops[1], m_stops[2]});
    connect(keys, &PracticeKeys::stopPressed, this, &PracticeWindow::pressStop);
    connect(m_session, &PracticeSession::stateChanged, this, &PracticeWindow::updateControls);
    connect(m_session, &PracticeSession::pressJudged, this, &PracticeWindow::showResult);
    // applyTarget passes the combo boxes' defaults, the first symbol, reel 1 and the middle row,
    // to the session before the figures are first shown.
    applyTarget();
    showBoxSpeed();
    showFigures();
    updateControls();
    // Wide enough for the target and the speed side by side, as their texts
    // now need, where the screen has room.
    resize(QSize(860, 740).expandedTo(sizeHint()));
}

// The session stops nothing here: the window goes with the main window,
// and one closed by the player stopped its reels when it was hidden.
PracticeWindow::~PracticeWindow() = default;

void PracticeWindow::buildDesign()
{
    // Side by side where the window is wide, else one above the other, so
    // that the window fits beside the main window on a small screen.
    auto *settings = new FlowLayout;
    settings->addWidget(buildTarget());
    settings->addWidget(buildSpeed());

    m_result = new QLabel(tr("スタートしてから、目標の図柄を狙って止めてください。"));
    m_result->setObjectName(QStringLiteral("result"));
    m_result->setFont(formFont(15.75, true));
    m_result->setWordWrap(true);
    makeSpokenLabel(m_result, m_result->text());
    m_details = new QLabel(tr("止めるたびに、ずれをコマとミリ秒で示します。"));
    m_details->setObjectName(QStringLiteral("resultDetails"));
    // Room for two lines, so that details of that length do not push the rest of the window down.
    m_details->setMinimumHeight(m_details->fontMetrics().lineSpacing() * 2);
    m_details->setWordWrap(true);
    makeSpokenLabel(m_details, m_details->text());

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(settings);
    layout->addLayout(buildPlay());
    layout->addWidget(m_result);
    layout->addWidget(m_details);
    // The figures take every bit of height the rest leaves.
    layout->addWidget(buildFigures(), 1);
}

QWidget *PracticeWindow::buildTarget()
{
    auto *box = new QGroupBox(tr("目標"));
    m_symbol = comboBox(QStringLiteral("targetSymbol"), tr("狙う図柄"));
    // Each item holds its symbol as an int, read back and cast in applyTarget.
    for (Symbol symbol : allSymbols)
        m_symbol->addItem(symbolDisplayName(symbol), int(symbol));
    m_reels = comboBox(QStringLiteral("targetReel"), tr("狙うリール"));
    for (int reel = 1; reel <= 3; ++reel)
        m_reels->addItem(reelName(reel), reel - 1);
    m_reels->addItem(tr("全部（左→中→右）"), int(PracticeReels::AllInOrder));
    m_row = comboBox(QStringLiteral("targetRow"), tr("狙う段"));
    for (Row row : {Row::Top, Row::Middle, Row::Bottom})
        m_row->addItem(rowName(row), int(row));
    // Index 1 of Top, Middle, Bottom: the middle row is the default.
    m_row->setCurrentIndex(1);
    const std::pair<QString, QComboBox *> choices[]
            = {{tr("図柄(&Y)"), m_symbol}, {tr("リール(&R)"), m_reels}, {tr("段(&D)"), m_row}};
    // On one line where the box is wide enough, else on two.
    auto *choiceLines = new FlowLayout;
    for (const auto &[caption, combo] : choices) {
        auto *label = new QLabel(caption);
        // The buddy lets the &Y, &R and &D mnemonics move the focus to the combo box.
        label->setBuddy(combo);
        auto *choice = new QHBoxLayout;
        choice->addWidget(label);
        choice->addWidget(combo, 1);
        choiceLines->addLayout(choice);
        // Connected only after the items are added, so the index changes made while filling the
        // boxes never call applyTarget before m_target exists.
        connect(combo, &QComboBox::currentIndexChanged, this, &PracticeWindow::applyTarget);
    }
    m_target = new QLabel;
    m_target->setObjectName(QStringLiteral("target"));
    makeSpokenLabel(m_target, tr("目標"));
    auto *layout = new QVBoxLayout(box);
    layout->addLayout(choiceLines);
    layout->addWidget(m_target);
    return box;
}

QWidget *PracticeWindow::buildSpeed()
{
    auto *box = new QGroupBox(tr("速さ"));
    auto *grid = new QGridLayout(box);
    m_boxSpeed = new QLabel;
    m_boxSpeed->setObjectName(QStringLiteral("boxSpeed"));
    makeSpokenLabel(m_boxSpeed, tr("メイン画面の速さ"));
    m_realSpeed = new QPushButton(tr("実機の速さ（35 ms）"));
    m_realSpeed->setObjectName(QStringLiteral("realSpeed"));
    m_realSpeed->setToolTip(tr("メイン画面の速さの欄を 35 にします。実機のリールは 1 コマ約 35.7 ms で回ります。"));
    connect(m_realSpeed, &QPushButton::clicked, this, [this] {
        // Writes into the main window's speed box, then rereads it so that the label shows what
        // was accepted.
        m_coordinator.setReelSpeedText(realMachineSpeed);
        showBoxSpeed();
    });
    m_slow = comboBox(QStringLiteral("slowMode"), tr("スロー"));
    m_slow->addItem(tr("等倍（実機どおり）"), 1);
    m_slow->addItem(tr("スロー ×2"), 2);
    m_slow->addItem(tr("スロー ×3"), 3);
    connect(m_slow, &QComboBox::currentIndexChanged, this,
            [this] { m_session->setSlowFactor(m_slow->currentData().toInt()); });
    auto *slowLabel = new QLabel(tr("スロー(&L)"));
    slowLabel->setBuddy(m_slow);
    // Row 0 holds the speed text across columns 0 and 1 with the button in column 2; row 1 holds
    // the label, with the box across columns 1 and 2.
    grid->addWidget(m_boxSpeed, 0, 0, 1, 2);
    grid->addWidget(m_realSpeed, 0, 2);
    grid->addWidget(slowLabel, 1, 0);
    grid->addWidget(m_slow, 1, 1, 1, 2);
    return box;
}

QLayout *PracticeWindow::buildPlay()
{
    auto *row = new QHBoxLayout;
    m_start = new QPushButton(tr("スタート（↑・S）"));
    m_start->setObjectName(QStringLiteral("start"));
    m_start->setToolTip(tr("キー: ↑ または S"));
    connect(m_start, &QPushButton::clicked, this, &PracticeWindow::start);
    row->addWidget(m_start);
    for (int i = 0; i < 3; ++i) {
        // tr() translates the caption marked in stopCaptions.
        m_stops[std::size_t(i)] = new QPushButton(tr(stopCaptions[i].caption));
        QPushButton *stop = m_stops[std::size_t(i)];
        stop->setObjectName(QStringLiteral("stop%1").arg(i + 1));
        stop->setToolTip(tr(stopCaptions[i].keys));
        // Pressed with the mouse or a key the stop comes with its moment
        // (PracticeKeys); a click without an event, from a screen reader,
        // is timed when it is handled.
        connect(stop, &QPushButton::clicked, this, [this, i] { pressStop(i + 1, 0); });
        row->addWidget(stop);
    }
    return row;
}

QWidget *PracticeWindow::buildFigures()
{
    m_figuresBox = new QGroupBox(tr("成績"));
    m_figuresBox->setObjectName(QStringLiteral("figuresBox"));
    auto *layout = new QVBoxLayout(m_figuresBox);
    m_figuresModel = new PracticeFiguresModel(this);
    m_figures = tableView(QStringLiteral("figures"), m_figuresModel);
    // Sized to its rows with no scroll bars and a fixed height, so the table shows all four rows
    // and leaves the spare height to the tabs.
    m_figures->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    m_figures->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_figures->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_figures->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_summary = new QLabel;
    m_summary->setObjectName(QStringLiteral("summary"));
    m_summary->setWordWrap(true);
    makeSpokenLabel(m_summary, tr("成績のまとめ"));
    m_histogram = new ErrorHistogramChart;
    m_histogram->setObjectName(QStringLiteral("histogram"));
    m_histogram->setMinimumHeight(260);
    m_trendModel = new PracticeTrendModel(this);
    m_trend = tableView(QStringLiteral("trend"), m_trendModel);
    // The trend has no row headers; the day is its first column.
    m_trend->verticalHeader()->hide();
    m_trend->setAccessibleName(tr("日ごとの成績（新しい日から）"));
    // One at a time, each the window's whole width.
    auto *views = new QTabWidget;
    views->setObjectName(QStringLiteral("figureViews"));
    views->addTab(m_histogram, tr("誤差の分布(&H)"));
    views->addTab(m_trend, tr("日ごとの成績(&T)"));
    layout->addWidget(m_figures);
    layout->addWidget(m_summary);
    layout->addWidget(views, 1);
    return m_figuresBox;
}

void PracticeWindow::applyTarget()
{
    // The target is rebuilt whole from the item data of all three boxes, whichever one changed.
    m_session->setTarget({Symbol(m_symbol->currentData().toInt()), PracticeReels(m_reels->currentData().toInt()),
                          Row(m_row->currentData().toInt())});
    showQuietly(m_target, tr("目標: %1").arg(targetText(m_session->target())));
}

void PracticeWindow::showBoxSpeed()
{
    const QString text = m_coordinator.reelSpeedText();
    const std::optional<IntervalReading> reading = readReelInterval(text);
    // An unusable entry in the main window's box is shown as typed, inside the message.
    showQuietly(m_boxSpeed,
                reading ? tr("メイン画面の速さ: %1 ms").arg(reading->milliseconds)
                        : tr("メイン画面の速さの欄「%1」は使えません").arg(text));
}

void PracticeWindow::start()
{
    // If the session refuses to start, the window is left as it was.
    if (!m_session->start())
        return;
    showBoxSpeed();
    showQuietly(m_result, tr("回転中: %1").arg(targetText(m_session->target())));
    // After a successful start the speed is dereferenced without a check, as the session is
    // expected to hold one then.
    showQuietly(m_details, speedText(*m_session->speed()));
    showFigures();
}

void PracticeWindow::pressStop(int reel, quint64 timestamp)
{
    // The key or mouse time stamp goes to pressTimeOf with the coordinator's practice time, and
    // pressTimeOf gives the moment handed to the session.
    m_session->press(reel, pressTimeOf(timestamp, m_coordinator.practiceTime()));
}

void PracticeWindow::showResult(const PracticePress &press)
{
    const QString result = resultText(press);
    const QString details = resultDetails(press);
    // The texts are set directly, not with showQuietly, since the spoken texts are set on their
    // own below.
    m_result->setText(result);
    m_details->setText(details);
    // Read once, the details with it; neither label says it again.
    setSpokenText(m_details, details, false);
    //: The result and its details, read out as one.
    setSpokenText(m_result, tr("%1。%2").arg(result, QString(details).replace(u'\n', u' ')), true);
    showFigures();
}

void PracticeWindow::showFigures()
{
    // The session's speed once it has one; before that, the speed in the main window's box, or
    // standardReelInterval if the box cannot be read, at the session's slow factor.
    const PracticeSpeed speed
            = m_session->speed().value_or(PracticeSpeed {readReelInterval(m_coordinator.reelSpeedText())
                                                                 .value_or(IntervalReading {standardReelInterval, {}})
                                                                 .milliseconds,
                                                         m_session->slowFactor()});
    const PracticeFigures &figures = m_session->figures();
    const QString title = tr("成績（%1）").arg(speedText(speed));
    // Named again only when the speed changes: a new name is read out.
    if (m_figuresBox->title() != title) {
        m_figuresBox->setTitle(title);
        m_figures->setAccessibleName(title);
    }
    m_figuresModel->setFigures(figures, speed);
    // The histogram and the early and late counts come from the same latest errors at this speed.
    const QList<RecentError> recent = figures.recentErrors(speed);
    m_histogram->showErrors(recent, speed.tickInterval());
    m_trendModel->setDays(figures.days());

    const StopFigures all = figures.figures(speed, 0);
    int early = 0;
    int late = 0;
    // Exact presses count as neither; a negative error is early, and any other is late. For
    // example, errors of −20, 15 and an exact 0 give one early and one late.
    for (const RecentError &error : recent) {
        if (!error.exact)
            ++(error.ms < 0 ? early : late);
    }
    showQuietly(m_summary,
                all.presses == 0 ? tr("この速さではまだ止めていません。")
                                 : tr("全体: ビタ %1 / %2 回（%3）、連続 %4、平均 %5 コマ・%6 ms。"
                                      "直近 %7 回のずれ: 早い %8 回、遅い %9 回。")
                                           .arg(all.exact)
                                           .arg(all.presses)
                                           .arg(shareText(all))
                                           .arg(all.streak)
                                           .arg(meanSymbolsText(all), meanMsText(all))
                                           .arg(recent.size())
                                           .arg(early)
                                           .arg(late));
}

void PracticeWindow::updateControls()
{
    // The reel 1..3 whose stop is due next, or 0 when none is.
    const int next = m_session->nextReel();
    const bool canStart = m_session->canStart();
    m_start->setEnabled(canStart);
    // When nothing is spinning and the start is refused, the tooltip gives the coordinator's
    // reason instead of the keys.
    m_start->setToolTip(canStart || next != 0 ? tr("キー: ↑ または S") : m_coordinator.moveRefusal());
    for (int reel = 1; reel <= 3; ++reel)
        m_stops[std::size_t(reel - 1)]->setEnabled(reel == next);
    for (QWidget *setting : std::initializer_list<QWidget *> {m_symbol, m_reels, m_row, m_realSpeed, m_slow})
        setting->setEnabled(next == 0);
    // The focus follows the play, as in the main window: the stop to press
    // next, then start again.
    if (next != 0)
        m_stops[std::size_t(next - 1)]->setFocus();
    else if (m_spinning || !focusWidget())
        m_start->setFocus();
    // Kept for the next call, to tell a spin that has just ended from one that never began.
    m_spinning = next != 0;
}

void PracticeWindow::showEvent(QShowEvent *event)
{
    // The main window's speed box may have changed while this window was hidden.
    showBoxSpeed();
    QWidget::showEvent(event);
}

void PracticeWindow::changeEvent(QEvent *event)
{
    // The player may have typed a new speed into the main window.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        showBoxSpeed();
    QWidget::changeEvent(event);
}

void PracticeWindow::hideEvent(QHideEvent *event)
{
    // Hiding abandons whatever the session is in the middle of, so a window closed during a spin
    // leaves nothing running.
    m_session->abandon();
    QWidget::hideEvent(event);
}

} // namespace sorvex
