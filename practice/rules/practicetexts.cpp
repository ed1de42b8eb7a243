// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "practicetexts.h"

#include "practicepress.h"
#include "practicespeed.h"
#include "practicetarget.h"

#include <QCoreApplication>

#include <cmath>

namespace sorvex {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("sorvex::Practice", text);
}

} // namespace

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

QString speedText(const PracticeSpeed &speed)
{
    if (speed.slowFactor <= 1)
        return tr("%1 ms・等倍").arg(speed.interval);
    return tr("%1 ms・スロー ×%2").arg(speed.interval).arg(speed.slowFactor);
}

QString stopErrorText(int symbols)
{
    if (symbols == 0)
        return tr("ビタ");
    if (symbols < 0)
        return tr("%1コマ早い").arg(-symbols);
    return tr("%1コマ遅い").arg(symbols);
}

QString millisecondsText(double ms)
{
    const double rounded = std::round(ms * 10) / 10;
    const QString sign = rounded > 0 ? QStringLiteral("+") : rounded < 0 ? QStringLiteral("−") : QString();
    return tr("%1%2 ms").arg(sign, QString::number(std::abs(rounded), 'f', 1));
}

QString resultText(const PracticePress &press)
{
    return tr("%1リール: %2（%3）")
            .arg(reelName(press.reel), stopErrorText(press.errorSymbols), millisecondsText(press.errorMs));
}

QString resultDetails(const PracticePress &press)
{
    QString details = speedText({press.interval, press.slowFactor});
    details += press.timeSource == PressTimeSource::Event
            ? tr("　押した時刻: 入力の時刻")
            : tr("　押した時刻: 処理した時刻（入力の時刻が使えませんでした）");
    if (press.ticksTakenBack > 0)
        details += tr("\n押してから %1 コマ進んでいたので、押した位置に戻しました。").arg(press.ticksTakenBack);
    return details;
}

} // namespace sorvex
