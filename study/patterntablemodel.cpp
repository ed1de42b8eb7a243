// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "patterntablemodel.h"

#include "codegloss.h"
#include "machine/patternindex.h"
#include "machine/symboldisplayname.h"
#include "record/studyprogress.h"
#include "symbolpictures.h"

#include "judge/messagecatalogue.h"

#include <QPixmap>

namespace sorvex {

namespace {

// What the picture of a reel window shows, in words: each reel's three
// symbols from top to bottom, as the main window describes a resting reel.
QString windowDescription(const JudgedPattern &judged)
{
    // Each reel's symbols are read in the order the window holds them and joined with 「、」. The
    // first three joined reels fill the left, middle and right slots of the sentence.
    QStringList reels;
    for (const auto &reel : judged.window) {
        QStringList symbols;
        for (Symbol symbol : reel)
            symbols.append(symbolDisplayName(symbol));
        reels.append(symbols.join(u'、'));
    }
    return PatternTableModel::tr("左: %1　中: %2　右: %3").arg(reels[0], reels[1], reels[2]);
}

} // namespace

// Every pattern is judged once, here, so data() only reads cached judgements. Row i holds
// patternAt(i), which keeps row and pattern index equal.
PatternTableModel::PatternTableModel(const StudyProgress &progress, const SymbolPictures *pictures, QObject *parent)
    : QAbstractTableModel(parent)
    , m_progress(progress)
    , m_pictures(pictures)
{
    m_patterns.reserve(patternCount);
    for (int index = 0; index < patternCount; ++index)
        m_patterns.push_back(judgePattern(patternAt(index)));
    // One listed text per message code, so data() indexes this vector by the judgement's code
    // instead of rebuilding the text for every cell.
    for (int code = 0; code < messageCodeCount; ++code)
        m_listedTexts.push_back(listedText(MessageCode(code)));

    // Only the seen column depends on progress. The signal's index is used directly as the row,
    // which holds because rows are in pattern index order.
    const auto seenColumnChanged = [this](int row) { emit dataChanged(index(row, Seen), index(row, Seen)); };
    connect(&progress, &StudyProgress::patternShown, this, seenColumnChanged);
    // A reset can clear any pattern, so the whole seen column is reported changed in one range.
    connect(&progress, &StudyProgress::wasReset, this,
            [this] { emit dataChanged(index(0, Seen), index(patternCount - 1, Seen)); });
}

PatternTableModel::~PatternTableModel() = default;

QString PatternTableModel::listedText(MessageCode code)
{
    const QString text = oneLineText(judgementText(code));
    const QString gloss = codeGloss(code);
    // Without a gloss the text stays on one line; with one, the gloss goes on a second line.
    return gloss.isEmpty() ? text : text + u'\n' + gloss;
}

int PatternTableModel::rowCount(const QModelIndex &parent) const
{
    // A flat table: only the invisible root has rows, and any valid parent has none.
    return parent.isValid() ? 0 : patternCount;
}

int PatternTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant PatternTableModel::data(const QModelIndex &index, int role) const
{
    // Out-of-range rows get an empty value rather than reading past m_patterns.
    if (!index.isValid() || index.row() >= patternCount)
        return {};
    const int row = index.row();
    const JudgedPattern &judged = m_patterns[row];
    // Read once here because the display, sort and tool-tip roles all use it.
    const int times = m_progress.timesShown(row);

    switch (role) {
    case PatternIndexRole:
        return row;
    case FullTextRole:
        // Unlike the display role, this gives the judgement text without flattening it to one
        // line.
        if (index.column() == Text)
            return judged.text();
        break;
    case Qt::DisplayRole:
        switch (index.column()) {
        case LeftIndex:
            return judged.pattern.t1;
        case MiddleIndex:
            return judged.pattern.t2;
        case RightIndex:
            return judged.pattern.t3;
        case Code:
            return QString::fromLatin1(codeName(judged.code));
        case Text:
            // The window column has no case here; it shows only the picture from the decoration
            // role.
            return m_listedTexts[static_cast<std::size_t>(judged.code)];
        case WinMark:
            return judged.winMark();
        case Seen:
            return times > 0 ? tr("済") : QString();
        }
        break;
    // The index and window columns sort by row, which is pattern index order. The code, text and
    // WIN columns sort by the code's numeric value, so they follow the enum order rather than
    // string order.
    case SortRole:
        switch (index.column()) {
        case LeftIndex:
        case MiddleIndex:
        case RightIndex:
        case Window:
            return row;
        case Code:
        case Text:
        case WinMark:
            return static_cast<int>(judged.code);
        case Seen:
            return times;
        }
        break;
    case Qt::DecorationRole:
        // With no pictures, the window cell has no decoration.
        if (index.column() == Window && m_pictures)
            return m_pictures->windowPicture(judged.pattern);
        break;
    case Qt::AccessibleTextRole:
        // The same words serve screen readers here and the tool tip below.
        if (index.column() == Window)
            return windowDescription(judged);
        break;
    case Qt::ToolTipRole:
        if (index.column() == Window)
            return windowDescription(judged);
        if (index.column() == Text) {
            const QString gloss = codeGloss(judged.code);
            // The tool tip gives the full text and, after a blank line, the gloss when there is
            // one.
            return gloss.isEmpty() ? judged.text() : judged.text() + QStringLiteral("\n\n") + gloss;
        }
        if (index.column() == Seen)
            return times > 0 ? tr("%n 回表示", nullptr, times) : tr("まだ表示していません");
        break;
    case Qt::TextAlignmentRole:
        if (index.column() == Text)
            return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
        // Every column except the text is centred, including the numeric index columns.
        return QVariant::fromValue(Qt::AlignCenter);
    }
    return {};
}

QVariant PatternTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers keep the base class's default row numbers.
    if (orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole) {
        switch (section) {
        case LeftIndex:
            return tr("左");
        case MiddleIndex:
            return tr("中");
        case RightIndex:
            return tr("右");
        case Window:
            return tr("出目");
        case Code:
            return tr("コード");
        case Text:
            return tr("判定");
        case WinMark:
            return tr("WIN");
        case Seen:
            return tr("確認");
        }
    }
    // The code and text columns have no header tool tip and fall through to an empty value.
    if (role == Qt::ToolTipRole) {
        switch (section) {
        case LeftIndex:
        case MiddleIndex:
        case RightIndex:
            return tr("リールの上段の番号（1～21）");
        case Window:
            return tr("リールの窓に見える 3×3 の図柄");
        case WinMark:
            return tr("ボーナス確定でランプが点く出目");
        case Seen:
            return tr("メイン画面で表示したことのある出目");
        }
    }
    return {};
}

} // namespace sorvex
