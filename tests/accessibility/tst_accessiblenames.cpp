// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mainwindowfixture.h"

#include "app/form4.h"
#include "app/interfacelanguage.h"
#include "app/studytools.h"
#include "help/fkaisetu.h"
#include "help/fsousa.h"
#include "help/readme.h"
#include "platform/namedcombobox.h"
#include "practice/practicewindow.h"
#include "quiz/quizwindow.h"
#include "study/studywindow.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMultiHash>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>

#include <memory>

using namespace sorvex;

namespace {

// The parts that Qt builds inside its own controls (a text area's scroll
// bars, a table's header, a spin box's line edit) are read through their
// control.
bool isPartOfAControl(const QWidget *widget, const QWidget *window)
{
    if (widget->objectName().startsWith(QLatin1String("qt_")))
        return true;
    for (const QWidget *parent = widget->parentWidget(); parent && parent != window; parent = parent->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea *>(parent) || qobject_cast<const QAbstractSpinBox *>(parent)
            || qobject_cast<const QComboBox *>(parent))
            return true;
    }
    return false;
}

// What a screen reader would say of a name that tells the user nothing:
// none at all, only a symbol (▲, ▼, …), or the control's own value, which
// the reader says anyway.
QString faultOfName(const QString &name, const QString &value)
{
    if (name.isEmpty())
        return QStringLiteral("no name");
    if (std::none_of(name.begin(), name.end(), [](QChar c) { return c.isLetterOrNumber(); }))
        return QStringLiteral("only a symbol");
    if (name == value)
        return QStringLiteral("its value");
    return {};
}

// What a control holds that a reader says besides its name.
QString currentValue(const QWidget *widget)
{
    if (const auto *box = qobject_cast<const QComboBox *>(widget))
        return box->currentText();
    if (const auto *box = qobject_cast<const QLineEdit *>(widget))
        return box->text();
    if (const auto *box = qobject_cast<const QAbstractSpinBox *>(widget))
        return box->text();
    return {};
}

// The controls a user works, which two of one window must not share a
// name: a reader could not tell them apart.
bool isOperated(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
        return true;
    default:
        return false;
    }
}

// What is wrong with the names of the controls the window shows now.
QStringList faultsOfNames(QWidget *shown)
{
    QList<QWidget *> widgets = shown->findChildren<QWidget *>();
    widgets.prepend(shown);
    QStringList faults;
    QMultiHash<QString, QString> operated;
    for (QWidget *widget : widgets) {
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
        if (!face || !widget->isVisibleTo(shown) || isPartOfAControl(widget, shown))
            continue;
        const QString name = face->text(QAccessible::Name).trimmed();
        const QString control
                = QStringLiteral("%1 (%2, 「%3」)")
                          .arg(widget->objectName(), QLatin1String(widget->metaObject()->className()), name);
        if (const QString fault = faultOfName(name, currentValue(widget).trimmed()); !fault.isEmpty())
            faults.append(control + QStringLiteral(": ") + fault);
        else if (isOperated(face->role()))
            operated.insert(name, control);
    }
    for (const QString &name : operated.uniqueKeys()) {
        if (operated.count(name) > 1)
            faults.append(QStringList(operated.values(name)).join(QStringLiteral(" and "))
                          + QStringLiteral(": one name"));
    }
    return faults;
}

} // namespace

// Every control of every window has a name a screen reader can say, and
// one that tells it from the window's other controls.
class TestAccessibleNames : public QObject
{
    Q_OBJECT

private slots:
    // The quiz keeps its settings in a folder of the tests' own.
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // In the language the environment chooses, as the program would be.
        const InterfaceLanguage language = installInterfaceLanguage();
        if (const QByteArray expected = qgetenv("SORVEX_EXPECTED_LANGUAGE"); !expected.isEmpty())
            QCOMPARE(interfaceLanguageCode(language), QString::fromLatin1(expected));
    }
    void everyControlOfEveryWindowHasAName_data();
    void everyControlOfEveryWindowHasAName();
    void theNamesCheckCatchesWhatTellsNothing_data();
    void theNamesCheckCatchesWhatTellsNothing();
    void aComboBoxIsHeardByItsNameThenItsChoice();
};

void TestAccessibleNames::everyControlOfEveryWindowHasAName_data()
{
    QTest::addColumn<QString>("window");
    for (const char *window : {"riru", "Form4", "Fsousa", "Fkaisetu", "readme", "quiz", "study", "practice"})
        QTest::newRow(window) << QString::fromLatin1(window);
}

void TestAccessibleNames::everyControlOfEveryWindowHasAName()
{
    QFETCH(QString, window);
    testing::MainWindowFixture main;
    std::unique_ptr<QWidget> other;
    QWidget *shown = &main.riru();
    if (window == QLatin1String("Form4"))
        other = std::make_unique<Form4>();
    else if (window == QLatin1String("Fsousa"))
        other = std::make_unique<Fsousa>();
    else if (window == QLatin1String("Fkaisetu"))
        other = std::make_unique<Fkaisetu>();
    else if (window == QLatin1String("readme"))
        other = std::make_unique<Readme>(&main.riru());
    if (other)
        shown = other.get();
    if (window == QLatin1String("study"))
        shown = (new StudyTools(&main.riru(), QString()))->showWindow();
    else if (window == QLatin1String("quiz"))
        shown = (new StudyTools(&main.riru(), QString()))->showQuiz();
    else if (window == QLatin1String("practice"))
        shown = (new StudyTools(&main.riru(), QString()))->showPractice();
    shown->show();
    // A text box's clear button shows only while there is text to clear.
    for (QLineEdit *box : shown->findChildren<QLineEdit *>())
        box->setText(QStringLiteral("1"));

    // Every page of every tab widget, each as the user sees it.
    QStringList faults = faultsOfNames(shown);
    for (QTabWidget *tabs : shown->findChildren<QTabWidget *>()) {
        for (int page = 1; page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            faults += faultsOfNames(shown);
        }
    }
    faults.removeDuplicates();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
}

void TestAccessibleNames::theNamesCheckCatchesWhatTellsNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("tellsNothing");
    QTest::newRow("none") << QString() << QString() << true;
    QTest::newRow("an arrow") << QStringLiteral("▲") << QString() << true;
    QTest::newRow("an ellipsis") << QStringLiteral("…") << QString() << true;
    QTest::newRow("a combo box's choice") << QStringLiteral("すべて") << QStringLiteral("すべて") << true;
    QTest::newRow("a name and its value") << QStringLiteral("判定の種類") << QStringLiteral("すべて") << false;
    QTest::newRow("a name with an arrow") << QStringLiteral("左リールの▲") << QString() << false;
    QTest::newRow("a number") << QStringLiteral("1") << QString() << false;
}

void TestAccessibleNames::theNamesCheckCatchesWhatTellsNothing()
{
    QFETCH(QString, name);
    QFETCH(QString, value);
    QFETCH(bool, tellsNothing);
    QCOMPARE(!faultOfName(name, value).isEmpty(), tellsNothing);
}

void TestAccessibleNames::aComboBoxIsHeardByItsNameThenItsChoice()
{
    QWidget window;
    auto *labelled = new QComboBox(&window);
    labelled->addItems({QStringLiteral("すべて"), QStringLiteral("W")});
    auto *label = new QLabel(QStringLiteral("種類(&F)"), &window);
    label->setBuddy(labelled);
    auto *named = new QComboBox(&window);
    named->addItem(QStringLiteral("すべて"));
    named->setAccessibleName(QStringLiteral("判定のコード"));
    // Asked for before the window's combo boxes are named, as a reader may.
    QVERIFY(QAccessible::queryAccessibleInterface(named));
    nameComboBoxesForScreenReaders(&window);

    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(labelled);
    QCOMPARE(face->role(), QAccessible::ComboBox);
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("種類(F)"));
    QCOMPARE(face->text(QAccessible::Value), QStringLiteral("すべて"));
    labelled->setCurrentIndex(1);
    QCOMPARE(face->text(QAccessible::Value), QStringLiteral("W"));
    QCOMPARE(face->childCount(), 1);
    QCOMPARE(face->child(0)->object(), labelled->view());
    QCOMPARE(face->indexOfChild(face->child(0)), 0);
    QVERIFY(face->state().expandable);
    QVERIFY(face->actionInterface()->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
    QCOMPARE(QAccessible::queryAccessibleInterface(named)->text(QAccessible::Name), QStringLiteral("判定のコード"));
}

QTEST_MAIN(TestAccessibleNames)
#include "tst_accessiblenames.moc"
