/*
 * Exercises the pattern table model and its filter proxy over every stop pattern, with a fresh
 * record, progress, model and filter built by init for each test and torn down in reverse by
 * cleanup. The model is read straight through index and data with its own roles, while the filter
 * is driven through its setters and sort and checked row by row against the model's pattern
 * entries. The show helper adds judgements to the record so that progress, and through it the
 * model's seen column and the unseen filter, can react. Strips painted one flat colour per cell
 * let pixel checks tell which strip cell landed where in a window picture.
 */
#include "machine/patternindex.h"
#include "record/studyprogress.h"
#include "record/studyrecord.h"
#include "study/patternfilter.h"
#include "study/patterntablemodel.h"
#include "study/symbolpictures.h"

#include "judge/messagecatalogue.h"
#include "review/lookalikes.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace sorvex;

namespace {

// A strip whose every cell is one flat colour that names the cell.
QColor cellColour(int reel, int cell)
{
    // Each reel and cell gets its own colour, since green runs 0 to 225 over cells 0 to 25 and red
    // steps by 60 per reel; reel 1, cell 2 is (100, 18, 237).
    return QColor(40 + reel * 60, cell * 9, 255 - cell * 9);
}

QPixmap numberedStrip(int reel)
{
    QImage strip(100, 1660, QImage::Format_RGB32);
    QPainter painter(&strip);
    // Cells are 65 pixels tall and the loop stops once a cell would start past the strip's 1660
    // rows, so cells 0 to 25 are painted and the last, starting at 1625, is clipped at the bottom.
    for (int cell = 0; cell * 65 < 1660; ++cell)
        painter.fillRect(0, cell * 65, 100, 65, cellColour(reel, cell));
    // Ending the painter finishes painting before the image is turned into a pixmap.
    painter.end();
    return QPixmap::fromImage(strip);
}

// Sums the catalogue cell counts of the given codes, giving the row count a filter matching
// exactly those codes should keep.
int catalogueTotal(std::initializer_list<MessageCode> codes)
{
    int total = 0;
    for (MessageCode code : codes)
        total += catalogueCellCount(code);
    return total;
}

// Walks every message code and sums the cell counts of those whose code letter is the given one,
// the size a family filter should keep.
int familyTotal(char letter)
{
    int total = 0;
    for (int code = 0; code < messageCodeCount; ++code) {
        if (codeLetter(MessageCode(code)) == letter)
            total += catalogueCellCount(MessageCode(code));
    }
    return total;
}

} // namespace

class TestPatternModel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void rowsFollowTheJudgementTables_data();
    void rowsFollowTheJudgementTables();
    void windowPictureShowsTheCellsOfEachReel();
    void windowPictureIsNamedByItsSymbols();
    void seenColumnFollowsTheProgress();
    void filtersKeepOnlyMatchingRows_data();
    void filtersKeepOnlyMatchingRows();
    void unseenFilterDropsRowsAsTheyAreSeen();
    void codeColumnSortsByCodeNumber();
    void lookAlikesStandSideBySide_data();
    void lookAlikesStandSideBySide();

private:
    void show(const StopPattern &pattern, JudgementCause cause = JudgementCause::Step);

    // Each member holds a reference to the one declared before it, so they are built in this order
    // and reset in reverse.
    std::unique_ptr<StudyRecord> m_record;
    std::unique_ptr<StudyProgress> m_progress;
    std::unique_ptr<PatternTableModel> m_model;
    std::unique_ptr<PatternFilter> m_filter;
};

// The record as a judgement the main window showed leaves it.
void TestPatternModel::show(const StopPattern &pattern, JudgementCause cause)
{
    JudgementEvent event;
    event.time = QDateTime::currentDateTimeUtc();
    event.pattern = pattern;
    // The code is taken from the pattern's own table entry, so the event agrees with what the
    // model shows for that row.
    event.code = patternCode(patternIndex(pattern));
    event.cause = cause;
    // QVERIFY returns from this helper only; a failed add is recorded against the calling test,
    // which goes on.
    QVERIFY(m_record->addJudgement(event));
}

void TestPatternModel::init()
{
    m_record = std::make_unique<StudyRecord>(QString());
    m_progress = std::make_unique<StudyProgress>(*m_record);
    // No symbol pictures are given, so the window column has no decoration, as the first row test
    // checks.
    m_model = std::make_unique<PatternTableModel>(*m_progress, nullptr);
    m_filter = std::make_unique<PatternFilter>(m_model.get());
}

void TestPatternModel::cleanup()
{
    // Reset in reverse of construction so that no object outlives one it refers to.
    m_filter.reset();
    m_model.reset();
    m_progress.reset();
    m_record.reset();
}

void TestPatternModel::rowsFollowTheJudgementTables_data()
{
    // Each row names a pattern by its three reel stops, 1 to 21, with the code, list text and win
    // mark its table row must show; in these rows only the W codes carry WIN.
    QTest::addColumn<int>("t1");
    QTest::addColumn<int>("t2");
    QTest::addColumn<int>("t3");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("winMark");
    const QString none;
    const QString win = QStringLiteral("WIN");
    QTest::newRow("1-1-1 W9") << 1 << 1 << 1 << "W9" << QStringLiteral("ＢＩＧです。　適戦艦撃沈！") << win;
    QTest::newRow("1-2-12 U2") << 1 << 2 << 12 << "U2"
                               << QStringLiteral("リーチ目だけど，　止まらない？？　右リールの１確目。") << none;
    QTest::newRow("1-2-11 U1") << 1 << 2 << 11 << "U1"
                               << QStringLiteral("リーチ目だけど，　止まらない？？　中段チェリーの１確目") << none;
    QTest::newRow("1-4-3 W1") << 1 << 4 << 3 << "W1" << QStringLiteral("リーチ目　ＢＩＧです。") << win;
    QTest::newRow("1-17-20 W1") << 1 << 17 << 20 << "W1" << QStringLiteral("リーチ目　ＢＩＧです。") << win;
    QTest::newRow("2-2-8 N1") << 2 << 2 << 8 << "N1" << QStringLiteral("複合役のため、　止まりません。") << none;
    QTest::newRow("2-13-1 P3") << 2 << 13 << 1 << "P3" << QStringLiteral("チェリー ４枚") << none;
    QTest::newRow("7-18-21 N1, as 2") << 7 << 18 << 21 << "N1" << QStringLiteral("複合役のため、　止まりません。")
                                      << none;
}

void TestPatternModel::rowsFollowTheJudgementTables()
{
    QFETCH(int, t1);
    QFETCH(int, t2);
    QFETCH(int, t3);
    QFETCH(QString, code);
    QFETCH(QString, text);
    QFETCH(QString, winMark);

    // 21 stops on each of three reels give 21 × 21 × 21 = 9261 rows.
    QCOMPARE(m_model->rowCount(), 9261);
    // Rows run in pattern order with the right reel fastest, so 2-13-1 is row ((1 × 21) + 12) × 21
    // + 0 = 693.
    const int row = ((t1 - 1) * 21 + (t2 - 1)) * 21 + (t3 - 1);
    const auto cell = [&](int column, int role = Qt::DisplayRole) { return m_model->index(row, column).data(role); };
    QCOMPARE(cell(PatternTableModel::LeftIndex).toInt(), t1);
    QCOMPARE(cell(PatternTableModel::MiddleIndex).toInt(), t2);
    QCOMPARE(cell(PatternTableModel::RightIndex).toInt(), t3);
    QCOMPARE(cell(PatternTableModel::Code).toString(), code);
    QCOMPARE(cell(PatternTableModel::Text).toString(), text);
    QCOMPARE(cell(PatternTableModel::WinMark).toString(), winMark);
    // The full text is the main window's, CR LF and all.
    const QString full = cell(PatternTableModel::Text, PatternTableModel::FullTextRole).toString();
    // The full text role must equal the catalogue text for the parsed code, while the display text
    // carries no line feed and the full one does not begin with a carriage return.
    QCOMPARE(full, judgementText(*parseMessageCode(code.toStdString())));
    QVERIFY(!full.startsWith(u'\r'));
    QCOMPARE(cell(PatternTableModel::Text).toString().contains(u'\n'), false);
    QCOMPARE(cell(PatternTableModel::Seen).toString(), QString());
    // The pattern index role gives the row itself, which the filter tests rely on to map proxy
    // rows back to patterns.
    QCOMPARE(cell(PatternTableModel::Code, PatternTableModel::PatternIndexRole).toInt(), row);
    // No reel pictures, no symbols.
    QVERIFY(!cell(PatternTableModel::Window, Qt::DecorationRole).isValid());
}

void TestPatternModel::windowPictureShowsTheCellsOfEachReel()
{
    // Three numbered strips, so each window cell's colour tells which reel and which strip cell
    // drew it.
    const SymbolPictures pictures({numberedStrip(0), numberedStrip(1), numberedStrip(2)});
    PatternTableModel model(*m_progress, &pictures);
    // The left reel at 20 wraps round: rows show strip cells 20, 21 and 1.
    const StopPattern pattern {20, 1, 9};
    const QPixmap picture = qvariant_cast<QPixmap>(
            model.index(patternIndex(pattern), PatternTableModel::Window).data(Qt::DecorationRole));
    QVERIFY(!picture.isNull());
    const QImage image = picture.toImage();
    const QSize cell = SymbolPictures::cellSize;
    const int tops[] = {pattern.t1, pattern.t2, pattern.t3};
    for (int reel = 0; reel < 3; ++reel) {
        for (int row = 0; row < 3; ++row) {
            // Window cells are laid out with one pixel between neighbours, so the centre of reel
            // r, row k is at r × (width + 1) + width / 2 across and k × (height + 1) + height / 2
            // down.
            const QPoint centre(reel * (cell.width() + 1) + cell.width() / 2,
                                row * (cell.height() + 1) + cell.height() / 2);
            // Row k of a reel shows the strip cell that its top row plus k wraps to.
            const int stripCell = wrapTopRowIndex(tops[reel] + row);
            QCOMPARE(image.pixelColor(centre), cellColour(reel, stripCell));
        }
    }

    // Strips of the wrong size give no pictures rather than wrong ones.
    const SymbolPictures wrong({QPixmap(100, 100), numberedStrip(1), numberedStrip(2)});
    // One 100 × 100 strip among the three leaves the whole set empty, and its window picture is
    // then a null pixmap.
    QVERIFY(wrong.isEmpty());
    QVERIFY(wrong.windowPicture(pattern).isNull());
}

void TestPatternModel::windowPictureIsNamedByItsSymbols()
{
    // Each reel from its top row down; the left reel at 20 wraps round.
    const QModelIndex window = m_model->index(patternIndex({20, 1, 9}), PatternTableModel::Window);
    // The expected name gives the left, middle and right reels' three symbols each, top row first;
    // the same text must serve as accessible text and tooltip.
    const QString name = QStringLiteral(
            "左: プラム、リプレイ、赤７　中: 赤７、チェリー、リプレイ　右: チェリー、プラム、リプレイ");
    QCOMPARE(window.data(Qt::AccessibleTextRole).toString(), name);
    QCOMPARE(window.data(Qt::ToolTipRole).toString(), name);
    // Only the window column answers this role; the code column gives no value.
    QVERIFY(!m_model->index(0, PatternTableModel::Code).data(Qt::AccessibleTextRole).isValid());
}

void TestPatternModel::seenColumnFollowsTheProgress()
{
    const StopPattern pattern {3, 4, 5};
    const QModelIndex seen = m_model->index(patternIndex(pattern), PatternTableModel::Seen);
    // The spy catches the dataChanged the model emits when progress marks the pattern seen.
    QSignalSpy changes(m_model.get(), &QAbstractItemModel::dataChanged);
    show(pattern, JudgementCause::Step);
    QCOMPARE(seen.data().toString(), QStringLiteral("済"));
    // One judgement gives exactly one change whose top-left is this row's seen cell, and the next
    // row stays blank, so only the shown pattern is marked.
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes[0][0].toModelIndex(), seen);
    QCOMPARE(m_model->index(patternIndex(pattern) + 1, PatternTableModel::Seen).data().toString(), QString());

    // Resetting progress clears the mark again, read through the same index.
    m_progress->reset();
    QCOMPARE(seen.data().toString(), QString());
}

void TestPatternModel::filtersKeepOnlyMatchingRows_data()
{
    // Each row carries a setter for the filter and the row count it should leave; a count of -1
    // asks the test to count the rows itself.
    QTest::addColumn<std::function<void(PatternFilter &)>>("set");
    QTest::addColumn<int>("rows");
    using F = std::function<void(PatternFilter &)>;
    QTest::newRow("none") << F([](PatternFilter &) {}) << 9261;
    // One left stop keeps 21 × 21 = 441 rows, the same at either end of the range.
    QTest::newRow("left 1") << F([](PatternFilter &f) { f.setLeftIndex(1); }) << 441;
    QTest::newRow("left 21") << F([](PatternFilter &f) { f.setLeftIndex(21); }) << 441;
    // Setting the left stop to 0 drops that filter, so the count returns to every row.
    QTest::newRow("left back to all") << F([](PatternFilter &f) {
        f.setLeftIndex(5);
        f.setLeftIndex(0);
    }) << 9261;
    for (char letter : {'W', 'P', 'U', 'N'}) {
        QTest::newRow(qPrintable(QStringLiteral("family %1").arg(QLatin1Char(letter))))
                << F([letter](PatternFilter &f) { f.setFamily(letter); }) << familyTotal(letter);
    }
    QTest::newRow("code W1") << F([](PatternFilter &f) { f.setCode(MessageCode::W1); }) << 2135;
    QTest::newRow("code U13") << F([](PatternFilter &f) { f.setCode(MessageCode::U13); }) << 1;
    QTest::newRow("code N9") << F([](PatternFilter &f) { f.setCode(MessageCode::N9); }) << 20;
    // A code from another family keeps nothing, as family and code must both match.
    QTest::newRow("code outside its family") << F([](PatternFilter &f) {
        f.setFamily('P');
        f.setCode(MessageCode::W1);
    }) << 0;
    // "チェリー" stands in P3, U1 and U5.
    QTest::newRow("text チェリー") << F([](PatternFilter &f) { f.setText(QStringLiteral("チェリー")); })
                                   << catalogueTotal({MessageCode::P3, MessageCode::U1, MessageCode::U5});
    // Plain letters find the full-width ones, in any case.
    QTest::newRow("text or") << F([](PatternFilter &f) { f.setText(QStringLiteral("or")); })
                             << catalogueTotal({MessageCode::N8});
    // A phrase as the list shows it, across the text's line breaks: the list
    // joins lines with a full-width blank.
    QTest::newRow("phrase as the list shows it")
            << F([](PatternFilter &f) { f.setText(QStringLiteral("リーチ目　ＢＩＧ")); }) << 2142;
    QTest::newRow("phrase in plain letters")
            << F([](PatternFilter &f) { f.setText(QStringLiteral("リーチ目 BIG")); }) << 2142;
    QTest::newRow("phrase across the second break")
            << F([](PatternFilter &f) { f.setText(QStringLiteral("止まらない？？　中段チェリー")); })
            << catalogueTotal({MessageCode::U1});
    QTest::newRow("phrase with a run of blanks")
            << F([](PatternFilter &f) { f.setText(QStringLiteral(" ＢＩＧです。 　適戦艦")); })
            << catalogueTotal({MessageCode::W9});
    QTest::newRow("phrase without its blank does not match")
            << F([](PatternFilter &f) { f.setText(QStringLiteral("リーチ目ＢＩＧ")); }) << 0;
    QTest::newRow("blanks alone match all") << F([](PatternFilter &f) { f.setText(QStringLiteral("　 ")); }) << 9261;
    // Lamp only is expected to keep as many rows as the W family holds.
    QTest::newRow("lamp only") << F([](PatternFilter &f) { f.setLampOnly(true); }) << familyTotal('W');
    QTest::newRow("unseen only, nothing seen") << F([](PatternFilter &f) { f.setUnseenOnly(true); }) << 9261;
    // No fixed count here; the test counts the left-1 wins itself.
    QTest::newRow("left 1 and lamp") << F([](PatternFilter &f) {
        f.setLeftIndex(1);
        f.setLampOnly(true);
    }) << -1;
}

void TestPatternModel::filtersKeepOnlyMatchingRows()
{
    QFETCH(std::function<void(PatternFilter &)>, set);
    QFETCH(int, rows);
    set(*m_filter);
    // For -1, patterns with left stop 1 that are wins are counted by scanning the model, and at
    // least one is required so the check has something to match.
    if (rows < 0) {
        // Combined filters: every row must pass each filter on its own.
        rows = 0;
        for (int index = 0; index < patternCount; ++index) {
            const JudgedPattern &judged = m_model->pattern(index);
            // The bool adds 1 for a match and 0 otherwise.
            rows += judged.pattern.t1 == 1 && judged.isWin();
        }
        QVERIFY(rows > 0);
    }
    QCOMPARE(m_filter->rowCount(), rows);
    // Each kept row is mapped back to its pattern through the index role and checked against every
    // filter that is set: left stop, lamp and code.
    for (int row = 0; row < m_filter->rowCount(); ++row) {
        const int index = m_filter->index(row, 0).data(PatternTableModel::PatternIndexRole).toInt();
        const JudgedPattern &judged = m_model->pattern(index);
        if (m_filter->leftIndex() != 0)
            QCOMPARE(judged.pattern.t1, m_filter->leftIndex());
        if (m_filter->lampOnly())
            QVERIFY(judged.isWin());
        if (m_filter->code())
            QCOMPARE(judged.code, *m_filter->code());
    }
}

void TestPatternModel::unseenFilterDropsRowsAsTheyAreSeen()
{
    m_filter->setLeftIndex(4);
    m_filter->setUnseenOnly(true);
    // Left stop 4 leaves 441 rows, none of them seen yet.
    QCOMPARE(m_filter->rowCount(), 441);
    // 4-1-1 is shown twice and 5-1-1 lies outside the left filter, so only one row drops, leaving
    // 440.
    show({4, 1, 1}, JudgementCause::Jump);
    show({4, 1, 1}, JudgementCause::Step);
    show({5, 1, 1}, JudgementCause::Step);
    QCOMPARE(m_filter->rowCount(), 440);
    // Turning unseen off brings the seen row back.
    m_filter->setUnseenOnly(false);
    QCOMPARE(m_filter->rowCount(), 441);
}

void TestPatternModel::codeColumnSortsByCodeNumber()
{
    m_filter->setFamily('W');
    m_filter->sort(PatternTableModel::Code, Qt::AscendingOrder);
    // Collapsing runs of the same code leaves each code once, in the order the rows show them.
    QStringList order;
    for (int row = 0; row < m_filter->rowCount(); ++row) {
        const QString code = m_filter->index(row, PatternTableModel::Code).data().toString();
        if (order.isEmpty() || order.last() != code)
            order.append(code);
    }
    // W10 follows W9, so codes sort by number; a sort by text would put W10 to W13 right after W1.
    QCOMPARE(order, QStringList({"W1", "W2", "W3", "W4", "W5", "W6", "W7", "W8", "W9", "W10", "W11", "W12", "W13"}));
    // Within one code the pattern order holds.
    const auto indexAt
            = [&](int row) { return m_filter->index(row, 0).data(PatternTableModel::PatternIndexRole).toInt(); };
    QVERIFY(indexAt(0) < indexAt(1));

    // Descending puts the highest code number first.
    m_filter->sort(PatternTableModel::Code, Qt::DescendingOrder);
    QCOMPARE(m_filter->index(0, PatternTableModel::Code).data().toString(), QStringLiteral("W13"));
}

void TestPatternModel::lookAlikesStandSideBySide_data()
{
    // Each row sets a look-alike level and a sort column, to show the grouping holds under either
    // sort.
    QTest::addColumn<ReviewLevel>("level");
    QTest::addColumn<int>("sortColumn");
    QTest::newRow("yes/no, by left stop") << ReviewLevel::ReachMe << int(PatternTableModel::LeftIndex);
    QTest::newRow("yes/no, by code") << ReviewLevel::ReachMe << int(PatternTableModel::Code);
    QTest::newRow("family, by left stop") << ReviewLevel::Family << int(PatternTableModel::LeftIndex);
}

void TestPatternModel::lookAlikesStandSideBySide()
{
    QFETCH(ReviewLevel, level);
    QFETCH(int, sortColumn);
    m_filter->setLookAlikes(level);
    m_filter->sort(sortColumn, Qt::AscendingOrder);
    if (level == ReviewLevel::ReachMe) {
        // 161 groups of 887 patterns look like another whose yes/no
        // answer differs.
        QCOMPARE(m_filter->groupCount(), 161);
        QCOMPARE(m_filter->rowCount(), 887);
    } else {
        // At the family level the expected count is read from the look-alike table rather than
        // fixed.
        QCOMPARE(m_filter->groupCount(), int(LookAlikes::window().ambiguousGroups(level).size()));
    }

    // Each group whole, and once: its first pattern names it.
    QList<int> groups;
    QList<int> members;
    // Rows are walked in order and each names its group by the index of the first of its
    // look-alikes; a new name must not have been seen before, and when a group ends its row count
    // must equal its look-alike count.
    for (int row = 0; row < m_filter->rowCount(); ++row) {
        const int index = m_filter->index(row, 0).data(PatternTableModel::PatternIndexRole).toInt();
        const QList<StopPattern> alikes = LookAlikes::window().alikes(patternAt(index));
        const int group = patternIndex(alikes.front());
        if (groups.isEmpty() || groups.last() != group) {
            QVERIFY2(!groups.contains(group), qPrintable(QStringLiteral("row %1 apart from its group").arg(row)));
            if (!groups.isEmpty())
                QCOMPARE(members.last(), int(LookAlikes::window().alikes(patternAt(groups.last())).size()));
            groups.append(group);
            members.append(0);
        }
        ++members.last();
        // Every kept row is one whose answer at this level the window does not decide.
        QVERIFY(!LookAlikes::window().decides(patternAt(index), level));
    }
    // The groups met while walking must number exactly the filter's group count.
    QCOMPARE(groups.size(), m_filter->groupCount());

    // 1-1-5 (U1) and 1-1-18 (W1) sound and look the same.
    if (level == ReviewLevel::ReachMe && sortColumn == PatternTableModel::LeftIndex) {
        // Maps 1-1-5's source row into the proxy; its look-alike 1-1-18 must sit on the very next
        // row.
        const int row = m_filter->mapFromSource(m_model->index(patternIndex({1, 1, 5}), 0)).row();
        QCOMPARE(m_filter->index(row + 1, 0).data(PatternTableModel::PatternIndexRole).toInt(),
                 patternIndex({1, 1, 18}));
    }

    // Clearing the level restores every pattern and leaves no groups.
    m_filter->setLookAlikes(std::nullopt);
    QCOMPARE(m_filter->rowCount(), patternCount);
    QCOMPARE(m_filter->groupCount(), 0);
}

QTEST_MAIN(TestPatternModel)
#include "tst_patternmodel.moc"
