/*
 * Presents the study history kept by StudyProgress as a read-only table of time, stop pattern,
 * code, judgement text and cause. The model keeps only a reference to the progress and reads
 * history() on every call, so it holds no copy to fall out of step. StudyProgress's paired
 * about-to and done signals become Qt's begin and end calls, so that views are told of each added,
 * dropped or reset row. PatternTableModel's pattern-index and full-text roles are answered too, so
 * code that reads those roles works on this table as well.
 */
#include "historymodel.h"

#include "machine/patternindex.h"
#include "patterntablemodel.h"
#include "record/studyprogress.h"

#include "judge/messagecatalogue.h"

#include <QStringList>

namespace sorvex {

// For a spin, the reels are named in the order they stopped. For example, stopOrder {1, 3, 2}
// gives 回転（左→右→中）, and an empty order gives 回転 alone. Reel numbers must lie in 1..3, as they index
// reelNames from 1.
QString causeText(const HistoryEntry &entry)
{
    switch (entry.cause) {
    case JudgementCause::Spin: {
        static const QString reelNames[] = {QStringLiteral("左"), QStringLiteral("中"), QStringLiteral("右")};
        QStringList order;
        for (int reel : entry.stopOrder)
            order.append(reelNames[reel - 1]);
        return order.isEmpty() ? QStringLiteral("回転") : QStringLiteral("回転（%1）").arg(order.join(u'→'));
    }
    case JudgementCause::Step:
        return QStringLiteral("ステップ");
    case JudgementCause::AutoMode:
        return QStringLiteral("オートモード");
    case JudgementCause::Jump:
        return QStringLiteral("移動");
    case JudgementCause::Quiz:
        return QStringLiteral("クイズ");
    case JudgementCause::Practice:
        return QStringLiteral("目押し練習");
    }
    // Reached only for a cause value outside the cases above, which gets an empty text.
    return {};
}

// Indices joined by hyphens, left to right: (3, 14, 7) gives "3-14-7".
QString patternText(int t1, int t2, int t3)
{
    return QStringLiteral("%1-%2-%3").arg(t1).arg(t2).arg(t3);
}

HistoryModel::HistoryModel(const StudyProgress &progress, QObject *parent)
    : QAbstractTableModel(parent)
    , m_progress(progress)
{
    // Each about-to signal has to arrive before StudyProgress changes its history, and its partner
    // after, so that the begin and end calls bracket the change as Qt's model rules require. An
    // added entry always goes in at row 0, so the newest entry is the first row.
    connect(&progress, &StudyProgress::historyRowAboutToBeDropped, this,
            [this](int row) { beginRemoveRows({}, row, row); });
    connect(&progress, &StudyProgress::historyRowDropped, this, &HistoryModel::endRemoveRows);
    connect(&progress, &StudyProgress::historyEntryAboutToBeAdded, this, [this] { beginInsertRows({}, 0, 0); });
    connect(&progress, &StudyProgress::historyEntryAdded, this, &HistoryModel::endInsertRows);
    connect(&progress, &StudyProgress::aboutToReset, this, &HistoryModel::beginResetModel);
    connect(&progress, &StudyProgress::wasReset, this, &HistoryModel::endResetModel);
}

int HistoryModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_progress.history().size());
}

int HistoryModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant HistoryModel::data(const QModelIndex &index, int role) const
{
    // Also rejects an index left over from before a row was dropped.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const HistoryEntry &entry = m_progress.history()[index.row()];
    const StopPattern &pattern = entry.pattern;
    // The code is worked out from the pattern's index for every role, since most columns and roles
    // need it.
    const MessageCode code = patternCode(patternIndex(pattern));
    switch (role) {
    case PatternTableModel::PatternIndexRole:
        return patternIndex(pattern);
    case PatternTableModel::FullTextRole:
        if (index.column() == Text)
            return judgementText(code);
        break;
    case Qt::DisplayRole:
        switch (index.column()) {
        case Time:
            // Stored times are converted to local time before they are shown.
            return entry.time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        case Pattern:
            return patternText(pattern.t1, pattern.t2, pattern.t3);
        case Code:
            return QString::fromLatin1(codeName(code));
        case Text:
            // The list shows the text on one line; the full text stays in the tooltip and in
            // FullTextRole.
            return oneLineText(judgementText(code));
        case Cause:
            return causeText(entry);
        }
        break;
    case Qt::ToolTipRole:
        if (index.column() == Text)
            return judgementText(code);
        break;
    case Qt::TextAlignmentRole:
        if (index.column() == Code || index.column() == Pattern)
            return QVariant::fromValue(Qt::AlignCenter);
        // Every column other than Code and Pattern is left aligned.
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    }
    return {};
}

QVariant HistoryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and other roles get Qt's defaults.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Time:
        return tr("時刻");
    case Pattern:
        return tr("出目（左-中-右）");
    case Code:
        return tr("コード");
    case Text:
        return tr("判定");
    case Cause:
        return tr("経緯");
    }
    return {};
}

} // namespace sorvex
