// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reviewpanel.h"

#include "review/fsrs.h"
#include "review/reviewplan.h"
#include "review/reviewpreferences.h"

#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QSpinBox>
#include <QVBoxLayout>

namespace sorvex {

// Each child is parented to the panel. The defaults are set before the connects, so filling them
// in emits nothing.
ReviewPanel::ReviewPanel(QWidget *parent)
    : QWidget(parent)
    , m_counts(new QLabel(this))
    , m_forecast(new QLabel(this))
    , m_newCards(new QSpinBox(this))
    , m_retention(new QDoubleSpinBox(this))
{
    setObjectName(QStringLiteral("reviewPanel"));
    m_counts->setObjectName(QStringLiteral("reviewCounts"));
    m_forecast->setObjectName(QStringLiteral("reviewForecast"));
    m_forecast->setWordWrap(true);

    m_newCards->setObjectName(QStringLiteral("newCardsPerDay"));
    // The new-card count runs from 0 up to the preferences' maximum; the retention range comes
    // from the Fsrs limits, in steps of 0.01.
    m_newCards->setRange(0, ReviewPreferences::maximumNewCardsPerDay);
    m_newCards->setSuffix(tr(" 枚"));
    m_newCards->setAccessibleName(tr("1 日に出す新しいカードの数"));
    m_retention->setObjectName(QStringLiteral("desiredRetention"));
    m_retention->setRange(Fsrs::minimumRetention, Fsrs::maximumRetention);
    m_retention->setDecimals(2);
    m_retention->setSingleStep(0.01);
    m_retention->setAccessibleName(tr("目標の正答率"));
    m_retention->setToolTip(tr("復習の日に覚えている確率の目標です。高いほど間隔が短くなり、復習が増えます。"));

    auto *settingsRow = new QHBoxLayout;
    // Captures settingsRow by reference; it is used only while the constructor runs.
    const auto addSetting = [&](const QString &caption, QWidget *control) {
        auto *label = new QLabel(caption, this);
        label->setBuddy(control);
        settingsRow->addWidget(label);
        settingsRow->addWidget(control);
    };
    addSetting(tr("新しいカード／日(&D)"), m_newCards);
    addSetting(tr("目標の正答率(&R)"), m_retention);
    settingsRow->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_counts);
    layout->addWidget(m_forecast);
    layout->addLayout(settingsRow);

    setSettings({});
    // A change to either box sends both settings together.
    connect(m_newCards, &QSpinBox::valueChanged, this, [this] { emit settingsChanged(settings()); });
    connect(m_retention, &QDoubleSpinBox::valueChanged, this, [this] { emit settingsChanged(settings()); });
}

ReviewSettings ReviewPanel::settings() const
{
    return {m_retention->value(), m_newCards->value()};
}

void ReviewPanel::setSettings(const ReviewSettings &settings)
{
    // Values set by code emit no valueChanged and so do not reach settingsChanged; the blockers
    // lift when the function ends.
    const QSignalBlocker newCards(m_newCards);
    const QSignalBlocker retention(m_retention);
    m_newCards->setValue(settings.newCardsPerDay);
    m_retention->setValue(settings.desiredRetention);
}

void ReviewPanel::showPlan(const ReviewPlan &plan)
{
    const TodayCounts counts = plan.todayCounts();
    m_counts->setText(
            tr("今日：復習 %1 枚　新しいカード %2 枚　済み %3 回").arg(counts.due).arg(counts.fresh).arg(counts.done));
    //: The locale whose names of the weekdays the forecast uses.
    const QLocale dayNames(tr("ja_JP"));
    //: How the forecast writes a day, as a QDate format.
    const QString dayFormat = tr("M/d(ddd)");
    const QList<int> forecast = plan.forecast();
    QStringList days;
    // Entry 0 is dated today + 1 and entry n is today + n + 1, so the days shown follow the
    // forecast's length.
    for (int day = 0; day < forecast.size(); ++day)
        days.append(tr("%1 %2 枚").arg(dayNames.toString(plan.today().addDays(day + 1), dayFormat)).arg(forecast[day]));
    m_forecast->setText(tr("これから %1 日の復習：%2").arg(forecast.size()).arg(days.join(QStringLiteral("　"))));
}

} // namespace sorvex
