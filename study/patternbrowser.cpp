// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "patternbrowser.h"

#include "codegloss.h"
#include "machine/patternindex.h"
#include "patternfilter.h"
#include "patternmap.h"
#include "patterntablemodel.h"
#include "reviewduelabel.h"
#include "symbolpictures.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace sorvex {

namespace {

// Sets the object name and the name a screen reader says, then returns the same pointer with its
// own type, so the call can sit inside a member initialiser.
template<typename Widget>
Widget *named(Widget *widget, const char *name, const QString &accessibleName)
{
    widget->setObjectName(QLatin1StringView(name));
    widget->setAccessibleName(accessibleName);
    return widget;
}

} // namespace

QTableView *newStudyTable(QWidget *parent, const char *name, const QString &accessibleName, QAbstractItemModel *model,
                          int rowHeight)
{
    auto *view = named(new QTableView(parent), name, accessibleName);
    view->setModel(model);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setAlternatingRowColors(true);
    view->setWordWrap(false);
    view->verticalHeader()->hide();
    // A fixed size spares the view from measuring each row.
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // A rowHeight of zero or less gives one line of text plus 8 pixels: with a font 16 pixels
    // high, rows are 24.
    view->verticalHeader()->setDefaultSectionSize(rowHeight > 0 ? rowHeight : view->fontMetrics().height() + 8);
    view->horizontalHeader()->setHighlightSections(false);
    return view;
}

void fitColumn(QTableView *view, int column, const QString &widest)
{
    // The header too: in English it is often wider than what it heads.
    const QString header = view->model()->headerData(column, Qt::Horizontal).toString();
    // The wider of the content and its header, plus 20. For example, "00" at 14 pixels under a
    // header of 30 gives a column of 50.
    const int width = std::max(view->fontMetrics().horizontalAdvance(widest),
                               view->horizontalHeader()->fontMetrics().horizontalAdvance(header));
    view->setColumnWidth(column, width + 20);
}

QString widestJudgementText()
{
    return QStringLiteral("リーチ目だけど，　止まらない？？　チェリー付７のハサミ目");
}

PatternBrowser::PatternBrowser(const StudyProgress &progress, const SymbolPictures *pictures, QWidget *parent)
    : QWidget(parent)
    , m_model(new PatternTableModel(progress, pictures, this))
    , m_filter(new PatternFilter(m_model, this))
    , m_countLabel(named(new QLabel(this), "matchCount", tr("該当件数")))
    , m_jumpButton(named(new QToolButton(this), "patternJump", tr("この出目へ移動")))
    , m_exportButton(named(new QToolButton(this), "patternExport", tr("CSV に書き出す")))
    , m_reviewDue(new ReviewDueLabel(this))
{
    // Pictures count only when given and not empty.
    const bool withPictures = pictures && !pictures->isEmpty();
    const QSize cell = SymbolPictures::cellSize;
    // A glossed text takes two lines, which a row of pictures has room for.
    const bool glossed = !codeGloss(MessageCode::W1).isEmpty();
    // Pictures need three symbol cells of height plus 8: cells 20 high give 68. Without pictures,
    // glossed rows take two lines plus 8, and 0 leaves newStudyTable's one line.
    const int rowHeight = withPictures ? 3 * cell.height() + 8 : glossed ? 2 * fontMetrics().height() + 8 : 0;
    m_view = newStudyTable(this, "patternView", tr("出目の一覧"), m_filter, rowHeight);
    m_view->setIconSize(QSize(3 * cell.width() + 2, 3 * cell.height() + 2));
    m_view->setSortingEnabled(true);
    // Column -1 keeps the model's own order until a header is clicked.
    m_view->sortByColumn(-1, Qt::AscendingOrder);
    m_view->setColumnHidden(PatternTableModel::Window, !withPictures);
    for (int column : {PatternTableModel::LeftIndex, PatternTableModel::MiddleIndex, PatternTableModel::RightIndex})
        fitColumn(m_view, column, QStringLiteral("00"));
    m_view->setColumnWidth(PatternTableModel::Window, 3 * cell.width() + 20);
    fitColumn(m_view, PatternTableModel::Code, QStringLiteral("W13"));
    fitColumn(m_view, PatternTableModel::Text, widestJudgementText());
    fitColumn(m_view, PatternTableModel::WinMark, QStringLiteral("WIN"));
    // With an empty widest text, the Seen column is as wide as its header.
    fitColumn(m_view, PatternTableModel::Seen, QString());
    // The text takes what room the window gives beyond its widest line.
    m_view->horizontalHeader()->setSectionResizeMode(PatternTableModel::Text, QHeaderView::Stretch);

    m_countLabel->setTextFormat(Qt::PlainText);
    auto *footer = new QHBoxLayout;
    footer->addWidget(m_countLabel, 1);
    footer->addWidget(m_jumpButton);
    footer->addWidget(m_exportButton);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(buildFilterRow());
    layout->addWidget(m_view, 1);
    layout->addLayout(footer);
    layout->addWidget(m_reviewDue);

    // Rows also come and go one at a time, as the unseen filter drops a
    // pattern the main window shows.
    const auto rowsChanged = [this] {
        // While a setter re-filters, rows arrive in several ranges, and a count then is partial.
        // Those changes wait for refiltered instead.
        if (!m_filter->isRefiltering())
            updateCount();
    };
    connect(m_filter, &QAbstractItemModel::rowsInserted, this, rowsChanged);
    connect(m_filter, &QAbstractItemModel::rowsRemoved, this, rowsChanged);
    connect(m_filter, &PatternFilter::refiltered, this, &PatternBrowser::updateCount);
    connect(m_filter, &QAbstractItemModel::modelReset, this, &PatternBrowser::updateCount);
    connect(m_filter, &QAbstractItemModel::layoutChanged, this, &PatternBrowser::updateCount);
    // The label is empty until this first count.
    updateCount();
}

QWidget *PatternBrowser::buildFilterRow()
{
    auto *row = new QWidget(this);
    row->setAccessibleName(tr("絞り込み"));
    auto *lines = new QVBoxLayout(row);
    lines->setContentsMargins(0, 0, 0, 0);
    auto *layout = new QHBoxLayout;
    // Three lines, so that the window fits a small screen at a large scale;
    // the look-alikes on the last, with room for what they do.
    auto *lookAlikeLine = new QHBoxLayout;
    // The first line is added before the look-alike line. The text line is later inserted between
    // them, giving three lines.
    lines->addLayout(layout);
    lines->addLayout(lookAlikeLine);
    // The buddy makes a caption's & key move focus to its field and gives a screen reader the
    // field's caption.
    const auto addLabelled = [&](const QString &caption, QWidget *field, QHBoxLayout *line) {
        auto *label = new QLabel(caption, row);
        label->setBuddy(field);
        line->addWidget(label);
        line->addWidget(field);
    };

    m_leftIndexBox = named(new QComboBox(row), "leftIndexFilter", tr("左リールの番号"));
    // Item data 0 stands for every left index, as setLeftIndex expects; the other items carry
    // 1..stopCount.
    m_leftIndexBox->addItem(tr("すべて"), 0);
    for (int t = 1; t <= stopCount; ++t)
        m_leftIndexBox->addItem(QString::number(t), t);
    addLabelled(tr("左(&L)"), m_leftIndexBox, layout);

    m_familyBox = named(new QComboBox(row), "familyFilter", tr("判定の種類"));
    m_familyBox->addItem(tr("すべて"), 0);
    // The letter is stored as an int and turned back into a char when the selection changes.
    for (char letter : {'W', 'P', 'U', 'N'})
        m_familyBox->addItem(PatternMap::familyCaption(letter), int(letter));
    addLabelled(tr("種類(&F)"), m_familyBox, layout);

    m_codeBox = named(new QComboBox(row), "codeFilter", tr("判定のコード"));
    // -1 stands for no code, since 0 is the first code.
    m_codeBox->addItem(tr("すべて"), -1);
    for (int code = 0; code < messageCodeCount; ++code)
        m_codeBox->addItem(QString::fromLatin1(codeName(MessageCode(code))), code);
    addLabelled(tr("コード(&C)"), m_codeBox, layout);
    layout->addStretch();
    layout = new QHBoxLayout;
    // Inserted at 1, so this line sits between the first line and the look-alike line.
    lines->insertLayout(1, layout);

    m_textBox = named(new QLineEdit(row), "textFilter", tr("判定の文字"));
    m_textBox->setPlaceholderText(tr("判定の文字で絞り込み"));
    m_textBox->setClearButtonEnabled(true);
    // Qt's clear button has no name of its own.
    for (QToolButton *clear : m_textBox->findChildren<QToolButton *>())
        clear->setAccessibleName(tr("判定の文字を消去"));
    addLabelled(tr("文字(&T)"), m_textBox, layout);

    m_lampOnlyBox = named(new QCheckBox(tr("ランプ点灯のみ(&W)"), row), "lampOnlyFilter", tr("ランプ点灯のみ"));
    m_unseenOnlyBox = named(new QCheckBox(tr("未確認のみ(&U)"), row), "unseenOnlyFilter", tr("未確認のみ"));
    layout->addWidget(m_lampOnlyBox);
    layout->addWidget(m_unseenOnlyBox);

    m_lookAlikeBox = named(new QComboBox(row), "lookAlikeFilter", tr("見た目が同じ出目"));
    m_lookAlikeBox->addItem(tr("すべて"), -1);
    m_lookAlikeBox->addItem(tr("リーチ目かどうかが違う"), int(ReviewLevel::ReachMe));
    m_lookAlikeBox->addItem(tr("判定の種類が違う"), int(ReviewLevel::Family));
    addLabelled(tr("見た目が同じ出目(&A)"), m_lookAlikeBox, lookAlikeLine);
    auto *lookAlikeHint
            = new QLabel(tr("リールに見える 3 × 3 の図柄が同じで答えの違う出目を、組ごとに並べます。"), row);
    // The hint is repeated as the box's description, for a reader that skips the label beside it.
    m_lookAlikeBox->setAccessibleDescription(lookAlikeHint->text());
    // Wrapped, so that the window still fits a small screen at a large scale.
    lookAlikeHint->setWordWrap(true);
    lookAlikeLine->addWidget(lookAlikeHint, 1);
    layout->addStretch();

    // Each handler reads the chosen item's data rather than its position.
    connect(m_leftIndexBox, &QComboBox::currentIndexChanged, this,
            [this] { m_filter->setLeftIndex(m_leftIndexBox->currentData().toInt()); });
    connect(m_familyBox, &QComboBox::currentIndexChanged, this,
            [this] { m_filter->setFamily(char(m_familyBox->currentData().toInt())); });
    connect(m_codeBox, &QComboBox::currentIndexChanged, this, [this] {
        const int code = m_codeBox->currentData().toInt();
        // A negative value means no code filter.
        m_filter->setCode(code < 0 ? std::nullopt : std::optional(MessageCode(code)));
    });
    connect(m_textBox, &QLineEdit::textChanged, m_filter, &PatternFilter::setText);
    connect(m_lookAlikeBox, &QComboBox::currentIndexChanged, this, [this] {
        const int level = m_lookAlikeBox->currentData().toInt();
        // After the look-alike filter is set, and if no column sorts the rows, they are sorted by
        // left stop. This happens only when a level is chosen.
        m_filter->setLookAlikes(level < 0 ? std::nullopt : std::optional(ReviewLevel(level)));
        // A group's patterns side by side, left stops in order, unless a
        // column already sorts them.
        if (level >= 0 && m_filter->sortColumn() < 0)
            m_view->sortByColumn(PatternTableModel::LeftIndex, Qt::AscendingOrder);
    });
    connect(m_lampOnlyBox, &QCheckBox::toggled, m_filter, &PatternFilter::setLampOnly);
    connect(m_unseenOnlyBox, &QCheckBox::toggled, m_filter, &PatternFilter::setUnseenOnly);
    return row;
}

void PatternBrowser::updateCount()
{
    // With look-alikes, the groups come first, then the rows, then the total. For example, 3
    // groups over 8 rows read 3 組 8 件 and then the total.
    const QString count = m_filter->lookAlikes()
            ? tr("%1 組 %2 件（全 %3 件）").arg(m_filter->groupCount()).arg(m_filter->rowCount()).arg(patternCount)
            : tr("%1 件（全 %2 件）").arg(m_filter->rowCount()).arg(patternCount);
    // Returning early keeps the accessible name from being set again, so a reader hears only real
    // changes.
    if (count == m_countLabel->text())
        return;
    m_countLabel->setText(count);
    // The label's name is what a reader says of it; setting it tells a
    // listening reader of the change, once per change of the count.
    m_countLabel->setAccessibleName(tr("該当件数 %1").arg(count));
}

void PatternBrowser::clearFilters()
{
    // Item 0 of each box is the no-filter item. Each change runs its handler, and a filter setter
    // whose value is unchanged does not re-filter.
    for (QComboBox *box : {m_leftIndexBox, m_familyBox, m_codeBox, m_lookAlikeBox})
        box->setCurrentIndex(0);
    m_textBox->clear();
    m_lampOnlyBox->setChecked(false);
    m_unseenOnlyBox->setChecked(false);
}

void PatternBrowser::setReviewStore(ReviewStore *store, Clock clock)
{
    m_reviewDue->setStore(store, std::move(clock));
}

void PatternBrowser::showPattern(int patternIndex)
{
    // Keeps the current column, or 0 when there is no current index, whose column is -1.
    const int column = std::max(0, m_view->currentIndex().column());
    // An invalid result means the filters hide the pattern.
    QModelIndex row = m_filter->mapFromSource(m_model->index(patternIndex, column));
    if (!row.isValid()) {
        // With every filter off, every row is accepted, so the second mapping finds the pattern.
        clearFilters();
        row = m_filter->mapFromSource(m_model->index(patternIndex, column));
    }
    m_view->setCurrentIndex(row);
    m_view->scrollTo(row);
}

} // namespace sorvex
