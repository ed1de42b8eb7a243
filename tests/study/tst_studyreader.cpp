#include "machine/patternindex.h"
#include "record/studyprogress.h"
#include "record/studyrecord.h"
#include "study/patternbrowser.h"
#include "study/patternmap.h"
#include "study/patternmapview.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <memory>

using namespace sorvex;

namespace {

struct Heard
{
    QAccessible::Event type;
    QObject *object;
    // What the reader would say of what the event is about.
    QString name;
};

QList<Heard> heard;

void recordUpdate(QAccessibleEvent *event)
{
    QAccessibleInterface *face = event->accessibleInterface();
    heard.append({event->type(), event->object(), face ? face->text(QAccessible::Name) : QString()});
}

} // namespace

// What a screen reader hears of the study window's map and pattern list.
class TestStudyReader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { QAccessible::installUpdateHandler(nullptr); }
    void init() { heard.clear(); }

    void theMapAnnouncesTheCellItsCursorMovesTo();
    void theCountLineSaysHowManyRowsMatch();
};

void TestStudyReader::initTestCase()
{
    // Qt tells a screen reader of changes only while one listens; this
    // stands in for one, through the window system's bridge.
    if (QPlatformAccessibility *bridge = QGuiApplicationPrivate::platformIntegration()->accessibility())
        bridge->setActive(true);
    if (!QAccessible::isActive())
        QSKIP("this window system has no bridge to screen readers");
    QAccessible::installUpdateHandler(recordUpdate);
}

void TestStudyReader::theMapAnnouncesTheCellItsCursorMovesTo()
{
    PatternMap map;
    PatternMapView view(map);
    view.show();
    view.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&view));
    map.setCursor(patternIndex({4, 3, 5}));
    heard.clear();

    // Qt says the map took the focus, then the map names the cell under the
    // cursor: the reader ends on the cell.
    view.setFocus();
    const auto lastFocused = [] {
        for (auto event = heard.crbegin(); event != heard.crend(); ++event) {
            if (event->type == QAccessible::Focus)
                return event->name;
        }
        return QString();
    };
    QTRY_COMPARE(lastFocused(), map.cellName(patternIndex({4, 3, 5})));
    heard.clear();

    QTest::keyClick(&view, Qt::Key_Right);
    QList<QString> focused;
    for (const Heard &event : std::as_const(heard)) {
        if (event.type == QAccessible::Focus && event.object == &view)
            focused.append(event.name);
    }
    QCOMPARE(focused, QList<QString>({QStringLiteral("左 4 中 3 右 6: W12 ＢＩＧです。　反撃だ！")}));

    // A cursor moved while the map is not in focus (the list chose a row)
    // is not spoken.
    view.clearFocus();
    heard.clear();
    map.setCursor(patternIndex({1, 1, 1}));
    QVERIFY(std::none_of(heard.cbegin(), heard.cend(),
                         [](const Heard &event) { return event.type == QAccessible::Focus; }));
}

void TestStudyReader::theCountLineSaysHowManyRowsMatch()
{
    StudyRecord record {QString()};
    StudyProgress progress(record);
    PatternBrowser browser(progress, nullptr);
    browser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&browser));
    auto *count = browser.findChild<QLabel *>(QStringLiteral("matchCount"));
    QCOMPARE(QAccessible::queryAccessibleInterface(count)->text(QAccessible::Name),
             QStringLiteral("該当件数 9261 件（全 9261 件）"));
    heard.clear();

    browser.findChild<QLineEdit *>(QStringLiteral("textFilter"))->setText(QStringLiteral("リーチ目　ＢＩＧ"));
    const QString said = QStringLiteral("該当件数 2142 件（全 9261 件）");
    QCOMPARE(QAccessible::queryAccessibleInterface(count)->text(QAccessible::Name), said);
    const auto countChanges = [count] {
        return std::count_if(heard.cbegin(), heard.cend(), [count](const Heard &event) {
            return event.object == count && event.type == QAccessible::NameChanged;
        });
    };
    QCOMPARE(countChanges(), 1);

    // A filter that keeps the same rows says nothing new: all of them light
    // the lamp.
    browser.findChild<QCheckBox *>(QStringLiteral("lampOnlyFilter"))->setChecked(true);
    QCOMPARE(countChanges(), 1);
}

QTEST_MAIN(TestStudyReader)
#include "tst_studyreader.moc"
