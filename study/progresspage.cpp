// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progresspage.h"

#include "charttablemodel.h"
#include "progresschartview.h"

#include "platform/flowlayout.h"
#include "platform/messagebox.h"
#include "record/studyrecord.h"
#include "review/studyday.h"

#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImageWriter>
#include <QLabel>
#include <QSaveFile>
#include <QSplitter>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>

namespace sorvex {

namespace {

// For the suggested file name, which stays ASCII.
constexpr std::array<const char *, progressChartCount> fileKeys
        = {"answers", "accuracy", "families", "seen", "cards", "due"};

// Builds a centred, word-wrapped label with a wide margin, used both for the guidance page and for
// a chart's empty note; plain text keeps any text it is given from being read as rich text.
QLabel *noteLabel(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1StringView(name));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    label->setTextFormat(Qt::PlainText);
    label->setMargin(24);
    return label;
}

} // namespace

// Members are built in the order the header declares them, not the order written here; m_guidance
// needs m_pages and m_chartNote needs m_chartArea, and both work only because the header declares
// each parent first.
ProgressPage::ProgressPage(StudyRecord &record, QWidget *parent)
    : QWidget(parent)
    , m_record(record)
    , m_clock(systemClock())
    , m_chartChooser(new QComboBox(this))
    , m_rangeChooser(new QComboBox(this))
    , m_save(new QToolButton(this))
    , m_pages(new QStackedWidget(this))
    , m_guidance(noteLabel(m_pages, "progressGuidance"))
    , m_chartArea(new QStackedWidget(this))
    , m_chartNote(noteLabel(m_chartArea, "progressChartNote"))
    , m_tableModel(new ChartTableModel(this))
    , m_table(new QTableView(this))
{
    setObjectName(QStringLiteral("progressPage"));
    m_pages->setObjectName(QStringLiteral("progressPages"));
    m_pages->setAccessibleName(tr("成績"));
    m_chartArea->setObjectName(QStringLiteral("progressChartArea"));
    m_chartArea->setAccessibleName(tr("グラフ"));
    m_chartChooser->setObjectName(QStringLiteral("progressChart"));
    m_chartChooser->setAccessibleName(tr("表示するグラフ"));
    // Items go in enum order, so combo index i is ProgressChart(i); chart(), setChart() and the
    // fileKeys lookup all rely on this.
    for (int chart = 0; chart < progressChartCount; ++chart)
        m_chartChooser->addItem(ProgressChartContents::name(ProgressChart(chart)));
    m_rangeChooser->setObjectName(QStringLiteral("progressRange"));
    m_rangeChooser->setAccessibleName(tr("期間"));
    m_rangeChooser->setAccessibleDescription(tr("日ごとのグラフに出す日数。1 日は朝 4 時から翌朝 4 時まで。"));
    // Each item carries its day count as item data, which rangeDays() reads back and
    // setRangeDays() looks up, e.g. 90 is found at index 1.
    for (const int days : rangeChoices)
        m_rangeChooser->addItem(tr("直近 %1 日").arg(days), days);
    m_save->setObjectName(QStringLiteral("saveChartImage"));
    m_save->setText(tr("画像として保存…"));
    m_save->setAccessibleName(tr("画像として保存"));
    m_save->setAccessibleDescription(tr("表示しているグラフを PNG ファイルに保存します。"));
    m_save->setToolButtonStyle(Qt::ToolButtonTextOnly);

    auto *chartLabel = new QLabel(tr("グラフ(&G):"), this);
    chartLabel->setBuddy(m_chartChooser);
    auto *rangeLabel = new QLabel(tr("期間(&D):"), this);
    rangeLabel->setBuddy(m_rangeChooser);
    // On one line where the study window is wide, else on two or three:
    // the window stands beside the main window, and is often narrow.
    auto *choices = new FlowLayout;
    // Each label stays in one box with its chooser, so the flow layout wraps whole pairs and never
    // parts a label from its control.
    auto *chartChoice = new QHBoxLayout;
    chartChoice->addWidget(chartLabel);
    chartChoice->addWidget(m_chartChooser, 1);
    choices->addLayout(chartChoice);
    auto *rangeChoice = new QHBoxLayout;
    rangeChoice->addWidget(rangeLabel);
    rangeChoice->addWidget(m_rangeChooser, 1);
    choices->addLayout(rangeChoice);
    choices->addWidget(m_save);

    m_guidance->setText(tr("まだ記録がありません。\n\n"
                           "はじめに、メイン画面で F3 を押してリーチ目クイズを開き、問題に答えてみましょう。"
                           "答えるたびに、日ごとの解答数と正答率、系統ごとの正答率がここに出ます。\n"
                           "リールを回したり▲▼で動かしたりして見た出目の数も、ここで追えます。"));

    m_table->setObjectName(QStringLiteral("progressTable"));
    m_table->setModel(m_tableModel);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setTabKeyNavigation(false);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_table->setAccessibleDescription(tr("グラフと同じ数字の表"));
    // The note is added first, at index 0; the chart view is added only when the first chart is
    // drawn.
    m_chartArea->addWidget(m_chartNote);

    // The chart above its table: the study window stands beside the main
    // window and is often narrow, and a chart of a year needs the width.
    auto *splitter = new QSplitter(Qt::Vertical, m_pages);
    splitter->setObjectName(QStringLiteral("progressSplitter"));
    splitter->setAccessibleName(tr("グラフと表"));
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(m_chartArea);
    splitter->addWidget(m_table);
    // Extra height goes two parts to the chart for one to the table; the initial sizes keep the
    // same 2:1 split.
    splitter->setStretchFactor(0, 2);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({400, 200});
    m_chartArea->setMinimumHeight(160);
    // Guidance must be index 0 and the splitter index 1: refresh() switches by these numbers and
    // showsGuidance() tests for 0.
    m_pages->addWidget(m_guidance);
    m_pages->addWidget(splitter);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addWidget(m_pages, 1);
    setTabOrder(m_chartChooser, m_rangeChooser);
    setTabOrder(m_rangeChooser, m_save);
    setTabOrder(m_save, m_table);

    // Single-shot, so a burst of record changes leads to one read once the delay has passed.
    m_refreshTimer.setSingleShot(true);
    m_refreshTimer.setInterval(refreshDelayMs);
    connect(&m_refreshTimer, &QTimer::timeout, this, &ProgressPage::refresh);
    // Changing the chart only redraws from the snapshot already read, but the day range changes
    // what figures() returns, so it forces a fresh read; while hidden it only marks the page stale
    // for showEvent to pick up.
    connect(m_chartChooser, &QComboBox::currentIndexChanged, this, &ProgressPage::showChosenChart);
    connect(m_rangeChooser, &QComboBox::currentIndexChanged, this, [this] {
        m_stale = true;
        if (isVisible())
            refresh();
    });
    connect(m_save, &QToolButton::clicked, this, &ProgressPage::saveImage);
    // Each kind of record change only marks the page stale; nothing is read here.
    connect(&record, &StudyRecord::historyRowAdded, this, &ProgressPage::recordChanged);
    connect(&record, &StudyRecord::quizAnswerAdded, this, &ProgressPage::recordChanged);
    connect(&record, &StudyRecord::cleared, this, &ProgressPage::recordChanged);
    connect(&record, &StudyRecord::changedElsewhere, this, &ProgressPage::recordChanged);
}

ProgressPage::~ProgressPage() = default;

void ProgressPage::setReviewStore(const ReviewStore *store)
{
    m_reviews = store;
    // Sent through recordChanged(), so the review figures are read after the delay when visible,
    // or on the next show.
    recordChanged();
}

void ProgressPage::setClock(Clock clock)
{
    m_clock = std::move(clock);
    // A new clock can move today's study day, so the figures are read again in the same way as
    // after a record change.
    recordChanged();
}

void ProgressPage::recordChanged()
{
    m_stale = true;
    // A running timer is not restarted, so changes at 0, 400 and 900 ms give one refresh at 1000
    // ms rather than waiting for a quiet second.
    if (isVisible() && !m_refreshTimer.isActive())
        m_refreshTimer.start();
}

void ProgressPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A page left open past 04:00 has a new day to show.
    if (m_stale || m_day != studyDayOf(m_clock()))
        refresh();
}

void ProgressPage::refresh()
{
    // Stops a pending timed read, so a direct call is not followed by a second, redundant one.
    m_refreshTimer.stop();
    m_stale = false;
    const ProgressFigures figures(m_record, m_clock);
    // Kept so that showEvent can notice when the study day has moved on since this read.
    m_day = figures.today();
    const bool empty = figures.isEmpty();
    m_pages->setCurrentIndex(empty ? 0 : 1);
    m_chartChooser->setEnabled(!empty);
    m_rangeChooser->setEnabled(!empty);
    // With an empty record the snapshot keeps its old contents and no chart is drawn; the choosers
    // and the save button are disabled while guidance shows.
    if (empty) {
        m_save->setEnabled(false);
    } else {
        m_snapshot.days = figures.days(rangeDays());
        m_snapshot.families = figures.families();
        // Cleared first, so that with no store the snapshot holds no review figures from an
        // earlier read.
        m_snapshot.reviews.reset();
        if (m_reviews)
            m_snapshot.reviews = figures.reviews(*m_reviews);
        showChosenChart();
    }
    // Emitted on both the empty and the drawn path.
    emit refreshed();
}

void ProgressPage::showChosenChart()
{
    // Another chart chosen before a change was taken in.
    if (m_stale && isVisible()) {
        refresh();
        return;
    }
    // When stale but hidden, drawing waits for showEvent to refresh; with guidance showing, the
    // snapshot is not current enough to draw from.
    if (m_stale || showsGuidance())
        return;
    const ChartContent content = ProgressChartContents::content(chart(), m_snapshot);
    // The table gets the content even when it has an empty note, so its rows and accessible name
    // match the chosen chart either way.
    m_tableModel->setContent(content);
    m_table->setAccessibleName(tr("%1（表）").arg(content.title));
    // Saving is offered only when a chart, not a note, will be showing.
    m_save->setEnabled(content.emptyNote.isEmpty());
    if (!content.emptyNote.isEmpty()) {
        m_chartNote->setText(content.emptyNote);
        m_chartArea->setCurrentWidget(m_chartNote);
        return;
    }
    // Created on the first chart drawn, which is why chartView() returns null until then.
    if (!m_chartView) {
        m_chartView = new ProgressChartView(m_chartArea);
        m_chartArea->addWidget(m_chartView);
    }
    m_chartView->showContent(content);
    m_chartArea->setCurrentWidget(m_chartView);
}

ProgressChart ProgressPage::chart() const
{
    // currentIndex() is -1 when no item is selected; this is clamped to the first chart.
    return ProgressChart(std::max(0, m_chartChooser->currentIndex()));
}

void ProgressPage::setChart(ProgressChart chart)
{
    // If the index actually changes, currentIndexChanged redraws through showChosenChart().
    m_chartChooser->setCurrentIndex(int(chart));
}

int ProgressPage::rangeDays() const
{
    return m_rangeChooser->currentData().toInt();
}

void ProgressPage::setRangeDays(int days)
{
    // findData() gives -1 for a count not among rangeChoices, which leaves no item selected;
    // rangeDays() then reads invalid data as 0.
    m_rangeChooser->setCurrentIndex(m_rangeChooser->findData(days));
}

bool ProgressPage::showsGuidance() const
{
    return m_pages->currentIndex() == 0;
}

void ProgressPage::saveImage()
{
    // Nothing to save unless the chart view is the widget showing and a dialog has been set.
    if (!m_chartView || m_chartArea->currentWidget() != m_chartView || !m_imageName)
        return;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // The suggestion lies in the pictures folder; for the accuracy chart it is "sorvex-accuracy-"
    // followed by today's date as yyyyMMdd and ".png".
    const QString suggested = QDir(folder).filePath(QStringLiteral("sorvex-%1-%2.png")
                                                            .arg(QLatin1StringView(fileKeys[std::size_t(chart())]),
                                                                 QDate::currentDate().toString(u"yyyyMMdd")));
    const QString path = m_imageName(this, tr("画像として保存"), suggested);
    if (path.isEmpty())
        return;
    // Grabs the view as it is drawn now, at its current on-screen size.
    const QImage image = m_chartView->grab().toImage();
    // QSaveFile writes aside and replaces the target only on commit(), so a failed write leaves
    // any earlier file at that path as it was.
    QSaveFile file(path);
    QString reason;
    if (!file.open(QIODevice::WriteOnly)) {
        reason = file.errorString();
    } else {
        QImageWriter writer(&file, "png");
        if (!writer.write(image))
            reason = writer.errorString();
        else if (!file.commit())
            reason = file.errorString();
    }
    // The first failure's reason is reported in a single message; success is silent.
    if (!reason.isEmpty())
        showMessage(this, tr("画像 %1 を保存できませんでした（%2）。").arg(QDir::toNativeSeparators(path), reason));
}

} // namespace sorvex
