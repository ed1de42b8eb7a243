// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "recordfixture.h"

#include "record/historypagemodel.h"
#include "record/studyrecord.h"

#include "judge/messagecatalogue.h"
#include "judge/subtables.h"
#include "machine/patternindex.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <ctime>

using namespace sorvex;

namespace {

// Reads one cell as text, in the display role unless another role is given.
QString text(const HistoryPageModel &model, int row, int column, int role = Qt::DisplayRole)
{
    return model.data(model.index(row, column), role).toString();
}

// Formats stops the way the Pattern column shows them: left, middle and right joined by hyphens.
QString patternText(const StopPattern &pattern)
{
    return QStringLiteral("%1-%2-%3").arg(pattern.t1).arg(pattern.t2).arg(pattern.t3);
}

} // namespace

class TestHistoryPageModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void rowShowsTheJudgementAndHowItCame_data();
    void rowShowsTheJudgementAndHowItCame();
    void headersAndRoles();
    void followsThisInstanceAtOnce();
    void othersRowsArriveOnRefresh();
    void clearedElsewhereIsReadAgain();
    void scrollingToTheOldestHoldsOnlyAFewPages();
    void aFixtureOfNoRowsLeavesTheHistoryEmpty();

private:
    QString path() const { return m_dir->filePath(QStringLiteral("record.sqlite")); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestHistoryPageModel::initTestCase()
{
    // Local time becomes Tokyo's, UTC + 9 with no daylight saving, so fixtureTime()'s 07:08:09 UTC
    // shows as 16:08:09 and the expected texts hold on any machine. tzset makes the C library read
    // TZ now.
    qputenv("TZ", "Asia/Tokyo");
    tzset();
}

void TestHistoryPageModel::init()
{
    // Each test function gets a new folder, and the previous one goes with its unique_ptr, so
    // every test opens an empty record.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// Each cause maps to its label. A spin with a stop order also lists the reels in press order, 1
// left, 2 middle, 3 right, as {3, 1, 2} showing 右→左→中 bears out.
void TestHistoryPageModel::rowShowsTheJudgementAndHowItCame_data()
{
    QTest::addColumn<JudgementCause>("cause");
    QTest::addColumn<QList<int>>("stopOrder");
    QTest::addColumn<QString>("shown");
    QTest::newRow("spin") << JudgementCause::Spin << QList<int> {1, 2, 3} << "回転（左→中→右）";
    QTest::newRow("spin out of order") << JudgementCause::Spin << QList<int> {3, 1, 2} << "回転（右→左→中）";
    QTest::newRow("spin without order") << JudgementCause::Spin << QList<int> {} << "回転";
    QTest::newRow("step") << JudgementCause::Step << QList<int> {} << "ステップ";
    QTest::newRow("auto") << JudgementCause::AutoMode << QList<int> {} << "オートモード";
    QTest::newRow("jump") << JudgementCause::Jump << QList<int> {} << "移動";
    QTest::newRow("quiz") << JudgementCause::Quiz << QList<int> {} << "クイズ";
    QTest::newRow("practice") << JudgementCause::Practice << QList<int> {} << "目押し練習";
}

void TestHistoryPageModel::rowShowsTheJudgementAndHowItCame()
{
    QFETCH(JudgementCause, cause);
    QFETCH(QList<int>, stopOrder);
    QFETCH(QString, shown);
    StudyRecord record(path());
    // An older row goes in first, so the row under test must appear above it.
    QVERIFY(record.addJudgement(judgementOf({2, 2, 2}, JudgementCause::Step, fixtureTime(0))));
    const StopPattern pattern = {1, 2, 12};
    QVERIFY(record.addJudgement(judgementOf(pattern, cause, fixtureTime(60), stopOrder)));
    HistoryPageModel model(record);
    QCOMPARE(model.rowCount(), 2);
    // Newest first, in local time.
    QCOMPARE(text(model, 0, HistoryPageModel::Time), QStringLiteral("2024-05-06 16:09:09"));
    QCOMPARE(text(model, 1, HistoryPageModel::Time), QStringLiteral("2024-05-06 16:08:09"));
    QCOMPARE(text(model, 0, HistoryPageModel::Pattern), QStringLiteral("1-2-12"));
    const MessageCode code = cellCode(1, 2, 12);
    QCOMPARE(text(model, 0, HistoryPageModel::Code), QString::fromLatin1(codeName(code)));
    // The Text column shows the one-line form of the judgement text.
    QCOMPARE(text(model, 0, HistoryPageModel::Text), oneLineText(judgementText(code)));
    QCOMPARE(text(model, 0, HistoryPageModel::Cause), shown);
}

void TestHistoryPageModel::headersAndRoles()
{
    StudyRecord record(path());
    // A text of more than one line.
    StopPattern pattern = {1, 1, 1};
    // Tries 1-1-1 first, then patterns by index, until one's judgement text contains CR LF.
    for (int index = 0; judgementText(cellCode(pattern.t1, pattern.t2, pattern.t3)).count(QStringLiteral("\r\n")) == 0;
         ++index)
        pattern = patternAt(index);
    QVERIFY(record.addJudgement(judgementOf(pattern)));
    HistoryPageModel model(record);
    const QString full = judgementText(cellCode(pattern.t1, pattern.t2, pattern.t3));
    // FullTextRole and the tooltip give the text with its line breaks. The Code column has no full
    // text, so that role is empty there.
    QCOMPARE(text(model, 0, HistoryPageModel::Text, HistoryPageModel::FullTextRole), full);
    QCOMPARE(text(model, 0, HistoryPageModel::Text, Qt::ToolTipRole), full);
    QCOMPARE(text(model, 0, HistoryPageModel::Code, HistoryPageModel::FullTextRole), QString());
    // PatternIndexRole is the same on every column of the row.
    for (int column = 0; column < HistoryPageModel::ColumnCount; ++column)
        QCOMPARE(model.data(model.index(0, column), HistoryPageModel::PatternIndexRole).toInt(), patternIndex(pattern));
    QStringList headers;
    for (int column = 0; column < model.columnCount(); ++column)
        headers.append(model.headerData(column, Qt::Horizontal).toString());
    QCOMPARE(headers, (QStringList {"時刻", "出目（左-中-右）", "コード", "判定", "経緯"}));
}

void TestHistoryPageModel::followsThisInstanceAtOnce()
{
    StudyRecord record(path());
    HistoryPageModel model(record);
    // The tester checks every signal and count the model emits against Qt's model rules and fails
    // the test on a breach.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    // pageSize + 5 judgements carry the model past its first page while rows are being inserted.
    for (int i = 0; i < HistoryPageModel::pageSize + 5; ++i) {
        QVERIFY(record.addJudgement(judgementOf(fixturePattern(i))));
        QCOMPARE(inserted.count(), i + 1);
        // Each judgement arrives as one rowsInserted with first and last both 0, meaning a single
        // new row at the top.
        QCOMPARE(inserted.last().at(1).toInt(), 0);
        QCOMPARE(inserted.last().at(2).toInt(), 0);
        QCOMPARE(text(model, 0, HistoryPageModel::Pattern), patternText(fixturePattern(i)));
        // What a view showed a moment ago moved one row down.
        if (i > 0)
            QCOMPARE(text(model, 1, HistoryPageModel::Pattern), patternText(fixturePattern(i - 1)));
    }
    // A concealed question shows only once revealed.
    const std::optional<qint64> question = record.addJudgement(judgementOf({9, 9, 9}, JudgementCause::Quiz), true);
    // Passing true stores the judgement concealed. The row count stays at pageSize + 5 until
    // reveal, then grows by one.
    QVERIFY(question);
    QCOMPARE(model.rowCount(), HistoryPageModel::pageSize + 5);
    QVERIFY(record.reveal(*question));
    QCOMPARE(model.rowCount(), HistoryPageModel::pageSize + 6);
    QCOMPARE(text(model, 0, HistoryPageModel::Cause), QStringLiteral("クイズ"));
    // The very first judgement is still the last row after more than a page of insertions.
    QCOMPARE(text(model, model.rowCount() - 1, HistoryPageModel::Pattern), patternText(fixturePattern(0)));
}

void TestHistoryPageModel::othersRowsArriveOnRefresh()
{
    StudyRecord mine(path());
    // Two records on one file stand for two running instances: theirs writes, and the model on
    // mine must learn of it.
    StudyRecord theirs(path());
    QVERIFY(mine.addJudgement(judgementOf({1, 1, 1})));
    HistoryPageModel model(mine);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(text(model, 0, HistoryPageModel::Pattern), QStringLiteral("1-1-1"));

    for (int t1 = 2; t1 <= 4; ++t1)
        QVERIFY(theirs.addJudgement(judgementOf({t1, 1, 1})));
    // Rows written through the other connection stay unseen until refresh.
    QCOMPARE(model.rowCount(), 1);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QVERIFY(mine.refresh());
    // refresh inserts the three missed rows as one block, rows 0 to 2, without a reset.
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(inserted.at(0).at(1).toInt(), 0);
    QCOMPARE(inserted.at(0).at(2).toInt(), 2);
    QCOMPARE(reset.count(), 0);
    QStringList patterns;
    for (int row = 0; row < model.rowCount(); ++row)
        patterns.append(text(model, row, HistoryPageModel::Pattern));
    QCOMPARE(patterns, (QStringList {"4-1-1", "3-1-1", "2-1-1", "1-1-1"}));

    // Its own next row lands on top of theirs, which come in with it.
    QVERIFY(theirs.addJudgement(judgementOf({5, 1, 1})));
    QVERIFY(mine.addJudgement(judgementOf({6, 1, 1})));
    QCOMPARE(reset.count(), 0);
    QCOMPARE(model.rowCount(), 6);
    QCOMPARE(text(model, 0, HistoryPageModel::Pattern), QStringLiteral("6-1-1"));
    QCOMPARE(text(model, 1, HistoryPageModel::Pattern), QStringLiteral("5-1-1"));
}

void TestHistoryPageModel::clearedElsewhereIsReadAgain()
{
    StudyRecord mine(path());
    StudyRecord theirs(path());
    for (int t1 = 1; t1 <= 3; ++t1)
        QVERIFY(mine.addJudgement(judgementOf({t1, 1, 1})));
    HistoryPageModel model(mine);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(text(model, 0, HistoryPageModel::Pattern), QStringLiteral("3-1-1"));
    // Cleared and then longer than before: not a history that grew.
    QVERIFY(theirs.clear());
    for (int t1 = 7; t1 <= 10; ++t1)
        QVERIFY(theirs.addJudgement(judgementOf({t1, 2, 2})));
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    // The refresh must end in one modelReset and four rows with 10-2-2 newest, not in rows
    // inserted above the stale three.
    QVERIFY(mine.refresh());
    QCOMPARE(reset.count(), 1);
    QCOMPARE(model.rowCount(), 4);
    QCOMPARE(text(model, 0, HistoryPageModel::Pattern), QStringLiteral("10-2-2"));
    QCOMPARE(text(model, 3, HistoryPageModel::Pattern), QStringLiteral("7-2-2"));

    // Clearing through its own record resets the model at once, without a refresh.
    QVERIFY(mine.clear());
    QCOMPARE(reset.count(), 2);
    QCOMPARE(model.rowCount(), 0);
}

void TestHistoryPageModel::scrollingToTheOldestHoldsOnlyAFewPages()
{
    constexpr int count = 20000;
    // 20000 fixture rows span many pages, and row r shows history_seq count - r.
    fillHistory(path(), count, fixtureTime(0));
    StudyRecord record(path());
    HistoryPageModel model(record);
    QCOMPARE(model.rowCount(), count);
    // A scroll bar dragged from the top to the end, and the end itself.
    for (int row = 0; row < count; row += 97) {
        // The newest row comes first, so row 0 holds sequence 20000, whose pattern is
        // fixturePattern(19999), because fillHistory gives sequence s the walk's pattern s - 1.
        const qint64 sequence = count - row;
        QCOMPARE(text(model, row, HistoryPageModel::Pattern), patternText(fixturePattern(sequence - 1)));
        // However far the scroll has gone, no more than cachedPages pages stay loaded.
        QVERIFY(model.heldPages() <= HistoryPageModel::cachedPages);
    }
    const HistoryRow *oldest = model.historyRow(count - 1);
    QVERIFY(oldest);
    QCOMPARE(oldest->sequence, 1);
    // The oldest row's time comes back exactly, milliseconds included, from the text the walk
    // wrote.
    QCOMPARE(oldest->time, fixtureTime(0));
    QCOMPARE(text(model, count - 1, HistoryPageModel::Pattern), patternText(fixturePattern(0)));
    // One past the last row gives no row.
    QVERIFY(!model.historyRow(count));
    QVERIFY(model.heldPages() <= HistoryPageModel::cachedPages);
}

// The benchmarks' "empty" record is made by the same fixture.
void TestHistoryPageModel::aFixtureOfNoRowsLeavesTheHistoryEmpty()
{
    // A count of zero makes the walk produce no rows, but the record is still created.
    fillHistory(path(), 0, fixtureTime(0));
    StudyRecord record(path());
    QCOMPARE(record.historyCount(), 0);
    QCOMPARE(HistoryPageModel(record).rowCount(), 0);
}

QTEST_GUILESS_MAIN(TestHistoryPageModel)
#include "tst_historypagemodel.moc"
