#pragma once

#include "review/reviewsettings.h"

#include <QWidget>

class QDoubleSpinBox;
class QLabel;
class QSpinBox;

namespace sorvex {

class ReviewPlan;

// What the quiz window shows of 復習: today's counts, the next seven days,
// and the player's two settings for it.
class ReviewPanel : public QWidget
{
    Q_OBJECT

public:
    explicit ReviewPanel(QWidget *parent = nullptr);

    ReviewSettings settings() const;
    void setSettings(const ReviewSettings &settings);
    // Today's counts and the forecast as the plan has them now.
    void showPlan(const ReviewPlan &plan);

signals:
    // The player changed a setting.
    void settingsChanged(const sorvex::ReviewSettings &settings);

private:
    QLabel *m_counts;
    QLabel *m_forecast;
    QSpinBox *m_newCards;
    QDoubleSpinBox *m_retention;
};

} // namespace sorvex
