// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "practicetexts.h"

#include "practicepress.h"
#include "practicespeed.h"
#include "practicetarget.h"

#include "machine/symboldisplayname.h"

#include <QCoreApplication>

#include <cmath>

namespace sorvex {

namespace {

// The context its texts are translated in.
struct Texts
{
    // This gives the functions here a tr() with the context sorvex::Practice.
    Q_DECLARE_TR_FUNCTIONS(sorvex::Practice)
};

} // namespace

QString reelName(int reel)
{
    switch (reel) {
    case 1:
        return Texts::tr("左");
    case 2:
        return Texts::tr("中");
    // Any reel other than 1 or 2 is named right.
    default:
        return Texts::tr("右");
    }
}

QString rowName(Row row)
{
    switch (row) {
    case Row::Top:
        return Texts::tr("上段");
    case Row::Bottom:
        return Texts::tr("下段");
    // Any row other than top or bottom is named middle.
    default:
        return Texts::tr("中段");
    }
}

QString targetText(const PracticeTarget &target)
{
    const QString symbol = symbolDisplayName(target.symbol);
    if (target.reels == PracticeReels::AllInOrder)
        return Texts::tr("%1を左・中・右の順に、各リールの%2に").arg(symbol, rowName(target.row));
    // Left, Middle and Right plus one give the reel numbers 1..3.
    return Texts::tr("%1を%2リールの%3に").arg(symbol, reelName(int(target.reels) + 1), rowName(target.row));
}

QString speedText(const PracticeSpeed &speed)
{
    // A factor of 1 or below is shown as normal speed.
    if (speed.slowFactor <= 1)
        return Texts::tr("%1 ms・等倍").arg(speed.interval);
    return Texts::tr("%1 ms・スロー ×%2").arg(speed.interval).arg(speed.slowFactor);
}

QString stopErrorText(int symbols)
{
    if (symbols == 0)
        return Texts::tr("ビタ");
    // The count passed to %n has no sign, and the wording carries the direction, so plural forms
    // apply to the size alone.
    if (symbols < 0)
        return Texts::tr("%nコマ早い", nullptr, -symbols);
    return Texts::tr("%nコマ遅い", nullptr, symbols);
}

QString millisecondsText(double ms)
{
    // Rounded to one decimal before the sign is chosen, so −0.04 becomes zero and gets no sign,
    // and −37.96 shows as −38.0.
    const double rounded = std::round(ms * 10) / 10;
    const QString sign = rounded > 0 ? QStringLiteral("+") : rounded < 0 ? QStringLiteral("−") : QString();
    // The sign comes from its own string, and abs() keeps QString::number() from adding a second
    // one.
    return Texts::tr("%1%2 ms").arg(sign, QString::number(std::abs(rounded), 'f', 1));
}

QString resultText(const PracticePress &press)
{
    return Texts::tr("%1リール: %2（%3）")
            .arg(reelName(press.reel), stopErrorText(press.errorSymbols), millisecondsText(press.errorMs));
}

QString resultDetails(const PracticePress &press)
{
    QString details = speedText({press.interval, press.slowFactor});
    // Any source other than Event is reported as the handling time.
    details += press.timeSource == PressTimeSource::Event
            ? Texts::tr("　押した時刻: 入力の時刻")
            : Texts::tr("　押した時刻: 処理した時刻（入力の時刻が使えませんでした）");
    // The note is added only when ticks were taken back.
    if (press.ticksTakenBack > 0)
        details += Texts::tr("\n押してから %n コマ進んでいたので、押した位置に戻しました。", nullptr,
                             press.ticksTakenBack);
    return details;
}

} // namespace sorvex
