#include "practicetarget.h"

#include <QCoreApplication>

namespace sorvex {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("sorvex::Practice", text);
}

} // namespace

QList<int> PracticeTarget::timedReels() const
{
    if (reels == PracticeReels::AllInOrder)
        return {1, 2, 3};
    return {int(reels) + 1};
}

QString reelName(int reel)
{
    switch (reel) {
    case 1:
        return tr("左");
    case 2:
        return tr("中");
    default:
        return tr("右");
    }
}

QString rowName(Row row)
{
    switch (row) {
    case Row::Top:
        return tr("上段");
    case Row::Bottom:
        return tr("下段");
    default:
        return tr("中段");
    }
}

QString targetText(const PracticeTarget &target)
{
    const QString symbol = QString::fromUtf8(symbolName(target.symbol));
    if (target.reels == PracticeReels::AllInOrder)
        return tr("%1を左・中・右の順に、各リールの%2に").arg(symbol, rowName(target.row));
    return tr("%1を%2リールの%3に").arg(symbol, reelName(int(target.reels) + 1), rowName(target.row));
}

} // namespace sorvex
