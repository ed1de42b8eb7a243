// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fkaisetu.h"

#include "platform/formbutton.h"
#include "platform/formcontrols.h"
#include "platform/formfont.h"
#include "platform/twips.h"

#include <QLabel>
#include <QPushButton>

namespace sorvex {

namespace {

// Each sample box starts at x 120 and is 2055 wide, so only its top and height vary by row; the
// explanation beside it shares that top but has its own width and height.
struct SampleRow
{
    int top;
    const char16_t *sample;
    int sampleHeight;
    const char16_t *explanation;
    int explanationWidth;
    int explanationHeight;
};

// Rows start 600 apart (1560, 2160, 2760, 3360) for 375-high boxes; the fourth row is 495 high, so
// the fifth starts at 4080, 720 below it.
constexpr SampleRow sampleRows[] = {
        {1560, u"リーチ目 ＢＩＧです。", 375, u"ＢＩＧのリーチ目です。", 3495, 375},
        {2160, u"止まりません。", 375, u"重複子役のため止まりません。", 3495, 375},
        {2760, u"はずれ", 375, u"はずれ（止まらない外れ目もあり）、または、     子役の取りこぼしも含みます。", 4335,
         375},
        {3360, u"リーチ目だけど、      止まらない？", 495,
         u"２リール確定や子役はずれのリーチ目等で、   第３リールが止まらない事を示します。", 4095, 495},
        {4080, u"子役の取りこぼし      ｏｒ ボーナス", 495,
         u"子役の取りこぼし ｏｒ ボーナス の時に止まる目です。（外れの時に出る目は、除きました。）", 4095, 495},
};

// Only the WindowText role is changed, so the label keeps every other colour it had.
void setTextColour(QLabel *label, const QColor &colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

// A sample looks like the main window's judgement display: a boxed label on
// the tool-tip background.
void makeSampleBox(QLabel *label)
{
    label->setFrameShape(QFrame::Box);
    label->setFrameShadow(QFrame::Plain);
    label->setLineWidth(1);
    // Without autoFillBackground a QLabel paints no background of its own, so the ToolTipBase role
    // would not show.
    label->setBackgroundRole(QPalette::ToolTipBase);
    label->setForegroundRole(QPalette::ToolTipText);
    label->setAutoFillBackground(true);
}

} // namespace

Fkaisetu::Fkaisetu(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Fkaisetu"));
    // The window has a fixed size of 6810 by 6615, taken from twipsRect's size, with its origin
    // ignored.
    setFixedToolFrame(this, QStringLiteral("解説用語の説明"), twipsRect(0, 0, 6810, 6615).size());

    // Every text label shares this bold 9.75 font; only the OK button gets a larger one.
    const QFont font = formFont(9.75, true);

    QLabel *rules = addLabel(this,
                             QStringLiteral("リーチ目は、３枚がけ、順押しが基準です。                             "
                                            "挟み打ちの場合も、リーチ目になりますが、子役はずれの物は、   "
                                            "順押しでリーチ目になる物以外、すべて無効です。                    "
                                            "たとえば、中リールの「チェリー、プラム、チェリー」は、順押しでも、 "
                                            "リーチ目になる出目だけがリーチ目になります。                        "
                                            "さらに、１，２枚がけ 及び、中押し、逆押しは、除きます"),
                             twipsRect(240, 120, 5895, 1275), font);
    setTextColour(rules, QColor(0, 0, 255));

    // A sample ends at x 2175 (120 + 2055) and its explanation starts at 2280, leaving a gap of
    // 105 between them.
    for (const SampleRow &row : sampleRows) {
        makeSampleBox(
                addLabel(this, QString::fromUtf16(row.sample), twipsRect(120, row.top, 2055, row.sampleHeight), font));
        addLabel(this, QString::fromUtf16(row.explanation),
                 twipsRect(2280, row.top, row.explanationWidth, row.explanationHeight), font);
    }

    addLabel(this, QStringLiteral("お断り"), twipsRect(120, 4680, 855, 255), font);
    addLabel(this,
             QStringLiteral(
                     "リール制御を解析したわけでは、無いので、止まらない目で止まるかもしれません。ご了承ください。"),
             twipsRect(120, 5040, 4695, 495), font);
    addLabel(this,
             QStringLiteral("「リーチ目だけど止まらない」の基準は、参考にした リーチ目表に無いものに付けました。 "
                            "またこの場合、ボーナス成立後の子役を取りこぼした時は、 止まる可能性があります。"),
             twipsRect(120, 5520, 4695, 855), font);

    // OK hides the window rather than destroying it, so the same widget and its labels can be
    // shown again.
    m_Command1 = addButton(this, QStringLiteral("ＯＫ"), twipsRect(5040, 5940, 1575, 495), formFont(14.25, true));
    m_Command1->setObjectName(QStringLiteral("Command1"));
    connect(m_Command1, &QPushButton::clicked, this, &QWidget::hide);
    // Focus is put on OK as the last step, so the window opens with OK as its focused button.
    m_Command1->setFocus();
}

} // namespace sorvex
