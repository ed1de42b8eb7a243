#include "spokenlabel.h"

#include "accessibleannouncement.h"

#include <QAccessibleWidget>
#include <QLabel>

namespace sorvex {

namespace {

constexpr char spokenProperty[] = "sorvexSpokenText";

class SpokenLabelAccessible : public QAccessibleWidget
{
public:
    explicit SpokenLabelAccessible(QWidget *label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {}

    QString text(QAccessible::Text which) const override
    {
        if (which == QAccessible::Name)
            return widget()->property(spokenProperty).toString();
        return QAccessibleWidget::text(which);
    }
};

QAccessibleInterface *spokenLabelFactory(const QString &, QObject *object)
{
    auto *label = qobject_cast<QLabel *>(object);
    if (label && label->property(spokenProperty).isValid())
        return new SpokenLabelAccessible(label);
    return nullptr;
}

} // namespace

void makeSpokenLabel(QLabel *label, const QString &spoken)
{
    static const bool installed = [] {
        QAccessible::installFactory(spokenLabelFactory);
        return true;
    }();
    Q_UNUSED(installed);
    label->setProperty(spokenProperty, spoken);
    // A label with a name of its own changes its text silently.
    label->setAccessibleName(spoken);
    // A reader may have asked for the label before: its answer from then
    // on comes from here. Without a reader nobody has asked.
    if (!QAccessible::isActive())
        return;
    if (QAccessibleInterface *existing = QAccessible::queryAccessibleInterface(label);
        existing && !dynamic_cast<SpokenLabelAccessible *>(existing)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(existing));
    }
}

void setSpokenText(QLabel *label, const QString &spoken, bool announce)
{
    label->setProperty(spokenProperty, spoken);
    if (announce)
        announceAccessibleChange(label, QAccessible::NameChanged);
}

} // namespace sorvex
