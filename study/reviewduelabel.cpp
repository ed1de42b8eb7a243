#include "reviewduelabel.h"

#include "review/reviewplan.h"
#include "review/reviewpreferences.h"

#include <QEvent>

namespace sorvex {

ReviewDueLabel::ReviewDueLabel(QWidget *parent)
    : QLabel(parent)
{
    setObjectName(QStringLiteral("reviewDue"));
    setTextFormat(Qt::PlainText);
    setToolTip(tr("リーチ目クイズ（F3）の出題を「復習」にすると出ます。"));
    hide();
}

void ReviewDueLabel::setStore(ReviewStore *store, Clock clock)
{
    m_store = store;
    m_clock = std::move(clock);
    setVisible(m_store != nullptr);
    refresh();
}

void ReviewDueLabel::refresh()
{
    if (!m_store)
        return;
    const ReviewPreferences preferences = ReviewPreferences::load();
    const ReviewPlan plan(*m_store, preferences.level, preferences.withLookAlikes, preferences.settings, m_clock, 0);
    const TodayCounts counts = plan.todayCounts();
    const QString text = tr("今日の復習：%1 枚　新しいカード：%2 枚").arg(counts.due).arg(counts.fresh);
    // Qt tells a screen reader of every new text, changed or not.
    if (text != this->text())
        setText(text);
}

bool ReviewDueLabel::event(QEvent *event)
{
    // Back from the quiz, perhaps with cards answered. Qt passes the
    // window's activation on to each of its visible widgets.
    if (event->type() == QEvent::WindowActivate)
        refresh();
    return QLabel::event(event);
}

void ReviewDueLabel::showEvent(QShowEvent *event)
{
    refresh();
    QLabel::showEvent(event);
}

} // namespace sorvex
