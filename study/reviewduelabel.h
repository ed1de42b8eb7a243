#pragma once

#include "review/clock.h"

#include <QLabel>

namespace sorvex {

class ReviewStore;

// A line that says how many cards 復習 has for today, as the quiz last
// set it up. It reads the store when it is given one, when its window is
// shown or becomes active, and when told to; without a store it is hidden.
class ReviewDueLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ReviewDueLabel(QWidget *parent = nullptr);

    void setStore(ReviewStore *store, Clock clock = systemClock());
    void refresh();

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    ReviewStore *m_store = nullptr;
    Clock m_clock;
};

} // namespace sorvex
