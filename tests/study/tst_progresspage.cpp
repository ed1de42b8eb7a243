// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "messagerecorder.h"
#include "recordfixture.h"

#include "record/studyrecord.h"
#include "study/progresschartview.h"
#include "study/progresspage.h"

#include "judge/subtables.h"
#include "machine/patternindex.h"
#include "review/cardkey.h"
#include "review/cardstate.h"
#include "review/reviewlogentry.h"
#include "review/reviewstore.h"

#include <QAbstractBarSeries>
#include <QBarSet>
#include <QChart>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineSeries>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace sorvex;

// Registers ProgressChart as a metatype so it can be a QTest data column.
Q_DECLARE_METATYPE(ProgressChart)

namespace {

// The afternoon of the last day the page shows.
const QDateTime now(QDate(2026, 1, 3), QTime(15, 0));

// A local time the given number of days before the page's last day, at the given hour;
// daysBefore(1, 2) is 2 a.m. of the day before.
QDateTime daysBefore(int days, int hour)
{
    return QDateTime(now.date().addDays(-days), QTime(hour, 0));
}

QuizAnswer answerAt(const QDateTime &time, bool correct, const StopPattern &pattern)
{
    // Every answer shares the same quiz kind and answer text; only time, pattern and correctness
    // vary between calls.
    return {time, pattern, QStringLiteral("reach-me"), QStringLiteral("yes"), correct, 1.5};
}

StopPattern ofFamily(char family)
{
    // The first pattern in index order whose code has the given letter, or a default pattern when
    // none has.
    for (int index = 0; index < patternCount; ++index) {
        if (codeLetter(patternCode(index)) == family)
            return patternAt(index);
    }
    return {};
}

void storeCard(ReviewStore &store, int cardId, CardPhase phase, const QDate &due)
{
    CardState state;
    state.cardId = cardId;
    state.phase = phase;
    state.due = due;
    // The card was last answered this day at 10:00 UTC, and its log entry carries that time with
    // the phase and due date after the answer.
    state.lastAnswer = QDateTime(now.date(), QTime(10, 0), Qt::UTC);
    ReviewLogEntry entry;
    entry.time = state.lastAnswer;
    entry.cardId = cardId;
    entry.after = {phase, {}, due};
    // The store must report a positive result for the write, or the test fails here.
    QVERIFY(store.record(entry, state) > 0);
}

// "12", "87.5 %" and "—" as the table shows them.
std::optional<double> number(const QString &text)
{
    bool ok = false;
    const double value = QString(text).remove(QStringLiteral(" %")).toDouble(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

int columnNamed(const QAbstractItemModel &model, const QString &name)
{
    // Returns the first column whose horizontal header is exactly the name, or -1 when none is.
    for (int column = 0; column < model.columnCount(); ++column) {
        if (model.headerData(column, Qt::Horizontal).toString() == name)
            return column;
    }
    return -1;
}

// Each value the chart draws, as (row label, column name) -> value, and the
// table's figure in that place.
using Figures = QMap<QPair<QString, QString>, double>;

Figures drawnFigures(const QChart &chart)
{
    Figures figures;
    // Line points are keyed by the ISO date of their x, read as milliseconds since the epoch, and
    // by the series name; bars by their place as a decimal string and by the bar set's label.
    for (QAbstractSeries *series : chart.series()) {
        if (auto *line = qobject_cast<QLineSeries *>(series)) {
            for (const QPointF &point : line->points()) {
                const QDate day = QDateTime::fromMSecsSinceEpoch(qint64(point.x())).date();
                figures[{day.toString(Qt::ISODate), line->name()}] = point.y();
            }
        } else if (auto *bars = qobject_cast<QAbstractBarSeries *>(series)) {
            for (QBarSet *set : bars->barSets()) {
                for (int i = 0; i < set->count(); ++i)
                    figures[{QString::number(i), set->label()}] = set->at(i);
            }
        }
    }
    return figures;
}

} // namespace

// The 成績 page over a record with known rows: the guidance on an empty
// record, each chart against its table, the range, the refresh after
// changes, and the picture saved.
class TestProgressPage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void anEmptyRecordSaysWhatToDoFirst();
    void theTableSaysWhatTheChartDraws_data();
    void theTableSaysWhatTheChartDraws();
    void aChartWithNothingToDrawSaysSo();
    void changesAreTakenInTogetherAndOnlyWhenShown();
    void saveWritesAPngOrSaysWhyNot();

private:
    void fill();
    std::unique_ptr<ProgressPage> shownPage();

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<StudyRecord> m_record;
};

void TestProgressPage::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // The record is kept in a file in the temporary directory and must report that it is saving.
    m_record = std::make_unique<StudyRecord>(m_dir->filePath(QStringLiteral("record.sqlite")));
    QVERIFY(m_record->isSaving());
}

void TestProgressPage::cleanup()
{
    // The record goes first, since its file lives in the directory removed next.
    m_record.reset();
    m_dir.reset();
}

// Answers on three of the last days, the last two over New Year's night;
// patterns seen; three cards of 復習.
void TestProgressPage::fill()
{
    // Three answers on W and two on N: day 5 has one right and one wrong, the 23:00 answer on day
    // 2 and the 02:00 one on day 1 are right, and today's is wrong.
    const StopPattern w = ofFamily('W');
    const StopPattern n = ofFamily('N');
    QVERIFY(m_record->addQuizAnswer(answerAt(daysBefore(5, 12), true, w)));
    QVERIFY(m_record->addQuizAnswer(answerAt(daysBefore(5, 13), false, n)));
    QVERIFY(m_record->addQuizAnswer(answerAt(daysBefore(2, 23), true, w)));
    QVERIFY(m_record->addQuizAnswer(answerAt(daysBefore(1, 2), true, n)));
    QVERIFY(m_record->addQuizAnswer(answerAt(daysBefore(0, 9), false, w)));
    // Patterns 0, 50, 100 and 150 are seen at noon, one on each of today and the three days
    // before.
    for (int i = 0; i < 4; ++i)
        m_record->addJudgement(judgementOf(patternAt(i * 50), JudgementCause::Step, daysBefore(i, 12)));
    ReviewStore &store = m_record->reviewStore();
    // Card 1 is in review and due in three days, card 2 is learning and due today, and a third,
    // seven ids into the family range, is in review and due in three days.
    storeCard(store, 1, CardPhase::Review, now.date().addDays(3));
    storeCard(store, 2, CardPhase::Learning, now.date());
    storeCard(store, CardKey::range(ReviewLevel::Family, false).first + 7, CardPhase::Review, now.date().addDays(3));
}

std::unique_ptr<ProgressPage> TestProgressPage::shownPage()
{
    auto page = std::make_unique<ProgressPage>(*m_record);
    // The page's clock is held at the test's now, in UTC, so the days it draws do not depend on
    // when the test runs.
    page->setClock([] { return now.toUTC(); });
    page->setReviewStore(&m_record->reviewStore());
    page->resize(900, 500);
    page->show();
    return page;
}

void TestProgressPage::anEmptyRecordSaysWhatToDoFirst()
{
    const std::unique_ptr<ProgressPage> page = shownPage();
    // With no rows the page shows guidance naming F3 and has no chart view at all.
    QVERIFY(page->showsGuidance());
    const auto *guidance = page->findChild<QLabel *>(QStringLiteral("progressGuidance"));
    QVERIFY(guidance->isVisible());
    QVERIFY(guidance->text().contains(QStringLiteral("F3")));
    // No axes drawn, nothing to choose or save.
    QVERIFY(!page->chartView());
    QVERIFY(!page->chartChooser()->isEnabled());
    QVERIFY(!page->saveButton()->isEnabled());

    // After filling, an explicit refresh swaps the guidance for the chart view and enables saving;
    // clearing the record and refreshing brings the guidance back.
    fill();
    page->refresh();
    QVERIFY(!page->showsGuidance());
    QVERIFY(page->chartView() && page->chartView()->isVisible());
    QVERIFY(page->saveButton()->isEnabled());

    m_record->clear();
    page->refresh();
    QVERIFY(page->showsGuidance());
}

void TestProgressPage::theTableSaysWhatTheChartDraws_data()
{
    // Each row picks a chart and a range, the table row count expected, and spot figures keyed the
    // way drawnFigures keys them.
    QTest::addColumn<ProgressChart>("chart");
    QTest::addColumn<int>("rangeDays");
    QTest::addColumn<int>("rows");
    // (row label, column) -> figure, spot checks from the rows filled in.
    QTest::addColumn<Figures>("expected");

    const auto day = [](int before) { return now.date().addDays(-before).toString(Qt::ISODate); };
    // Day 5's two answers count 2 with 1 right; the 23:00 answer on day 2 and the 02:00 one on day
    // 1 both land on day 2, giving 2 there and 0 on day 1.
    QTest::newRow("answers") << ProgressChart::Answers << 30 << 30
                             << Figures {{{day(5), QStringLiteral("解答数")}, 2},
                                         {{day(5), QStringLiteral("正解数")}, 1},
                                         {{day(2), QStringLiteral("解答数")}, 2},
                                         {{day(1), QStringLiteral("解答数")}, 0},
                                         {{day(0), QStringLiteral("正解数")}, 0}};
    // Over 90 days there is one row per day, the earliest, 89 days back, with no answers.
    QTest::newRow("answers over 90 days")
            << ProgressChart::Answers << 90 << 90 << Figures {{{day(89), QStringLiteral("解答数")}, 0}};
    // Only the days with answers have a rate.
    QTest::newRow("accuracy") << ProgressChart::Accuracy << 30 << 3
                              << Figures {{{day(5), QStringLiteral("正答率")}, 50},
                                          {{day(2), QStringLiteral("正答率")}, 100},
                                          {{day(0), QStringLiteral("正答率")}, 0}};
    // Row 0 is the W family, answered three times with two right, 66.7; row 3 is N, one right of
    // two, 50.
    QTest::newRow("families") << ProgressChart::Families << 30 << 4
                              << Figures {{{QStringLiteral("0"), QStringLiteral("W")}, 100.0 * 2 / 3},
                                          {{QStringLiteral("3"), QStringLiteral("N")}, 50}};
    // The seen line counts patterns seen up to each day: none by day 4, one from day 3, all four
    // by today.
    QTest::newRow("seen") << ProgressChart::Seen << 30 << 30
                          << Figures {{{day(4), QStringLiteral("確認した出目")}, 0},
                                      {{day(3), QStringLiteral("確認した出目")}, 1},
                                      {{day(0), QStringLiteral("確認した出目")}, 4}};
    // The リーチ目かどうか set has one card in each of rows 0 and 1, the 判定の種類 set one in row 1.
    QTest::newRow("card states") << ProgressChart::CardStates << 30 << 3
                                 << Figures {{{QStringLiteral("0"), QStringLiteral("リーチ目かどうか")}, 1},
                                             {{QStringLiteral("1"), QStringLiteral("リーチ目かどうか")}, 1},
                                             {{QStringLiteral("1"), QStringLiteral("判定の種類")}, 1}};
    // Due bars stand by days ahead: today's learning card in row 0, both review cards due in three
    // days in row 3.
    QTest::newRow("due") << ProgressChart::Due << 30 << 30
                         << Figures {{{QStringLiteral("0"), QStringLiteral("リーチ目かどうか")}, 1},
                                     {{QStringLiteral("3"), QStringLiteral("リーチ目かどうか")}, 1},
                                     {{QStringLiteral("3"), QStringLiteral("判定の種類")}, 1}};
}

void TestProgressPage::theTableSaysWhatTheChartDraws()
{
    QFETCH(ProgressChart, chart);
    QFETCH(int, rangeDays);
    QFETCH(int, rows);
    QFETCH(Figures, expected);

    fill();
    const std::unique_ptr<ProgressPage> page = shownPage();
    // The range is set before the chart; the table must then have the expected rows and an
    // accessible name that begins with the chart's title.
    page->setRangeDays(rangeDays);
    page->setChart(chart);
    QVERIFY(page->chartView() && page->chartView()->isVisible());
    const QAbstractItemModel &table = *page->table()->model();
    QCOMPARE(table.rowCount(), rows);
    QVERIFY(page->table()->accessibleName().startsWith(page->chartView()->chart()->title()));
    QVERIFY(!page->chartView()->accessibleDescription().isEmpty());

    const Figures drawn = drawnFigures(*page->chartView()->chart());
    QVERIFY(!drawn.isEmpty());
    // Each expected figure must be drawn within 1e-9; a key that was not drawn reads as -1 and
    // fails.
    for (auto figure = expected.cbegin(); figure != expected.cend(); ++figure)
        QVERIFY2(qAbs(drawn.value(figure.key(), -1) - figure.value()) < 1e-9,
                 qPrintable(figure.key().first + u' ' + figure.key().second));

    // Every figure drawn is in the table: a day's in the row of its day,
    // a bar's in the row of its place.
    const bool byDay
            = chart == ProgressChart::Answers || chart == ProgressChart::Accuracy || chart == ProgressChart::Seen;
    for (auto figure = drawn.cbegin(); figure != drawn.cend(); ++figure) {
        const auto [place, series] = figure.key();
        int row = place.toInt();
        // Day charts find their row by the label in column 0; bar charts use the place number as
        // the row.
        if (byDay) {
            row = -1;
            for (int r = 0; r < table.rowCount(); ++r) {
                if (table.index(r, 0).data().toString() == place)
                    row = r;
            }
        }
        // The families' bars stand each in their own column only.
        if (chart == ProgressChart::Families) {
            // A bar set standing in another family's row must be 0, and has no cell of its own to
            // compare against.
            if (table.index(row, 0).data().toString().at(0) != series.at(0)) {
                QCOMPARE(figure.value(), 0.0);
                continue;
            }
        }
        // Families take every figure from the rate column, the others from the column named like
        // the series; column 0 holds labels, so a match must lie past it.
        const int column = chart == ProgressChart::Families ? columnNamed(table, QStringLiteral("正答率"))
                                                            : columnNamed(table, series);
        QVERIFY2(row >= 0 && column > 0, qPrintable(place + u' ' + series));
        // A bar without a figure ("—", no answers) stands at 0.
        const std::optional<double> shown = number(table.index(row, column).data().toString());
        // Day figures need a number in the table, while a bar may face "—", read as 0; the 0.05
        // tolerance allows for rounding in the table's text.
        QVERIFY2((shown || !byDay) && qAbs(shown.value_or(0) - figure.value()) < 0.05,
                 qPrintable(place + u' ' + series));
    }
}

void TestProgressPage::aChartWithNothingToDrawSaysSo()
{
    // Patterns seen, but never an answer, nor a card.
    m_record->addJudgement(judgementOf({1, 1, 1}, JudgementCause::Step, daysBefore(0, 12)));
    const std::unique_ptr<ProgressPage> page = shownPage();
    QVERIFY(!page->showsGuidance());
    const auto *note = page->findChild<QLabel *>(QStringLiteral("progressChartNote"));
    // Each chart without data hides its view behind a note naming F3 and disables saving.
    for (const ProgressChart chart : {ProgressChart::Answers, ProgressChart::Accuracy, ProgressChart::Families,
                                      ProgressChart::CardStates, ProgressChart::Due}) {
        page->setChart(chart);
        QVERIFY(note->isVisible());
        QVERIFY2(note->text().contains(QStringLiteral("F3")), qPrintable(note->text()));
        QVERIFY(!page->saveButton()->isEnabled());
    }
    // The seen chart, which has data, hides the note, shows the view and enables saving.
    page->setChart(ProgressChart::Seen);
    QVERIFY(!note->isVisible());
    QVERIFY(page->chartView()->isVisible());
    QVERIFY(page->saveButton()->isEnabled());
}

void TestProgressPage::changesAreTakenInTogetherAndOnlyWhenShown()
{
    fill();
    const std::unique_ptr<ProgressPage> page = shownPage();
    QVERIFY(page->isCurrent());
    QSignalSpy refreshed(page.get(), &ProgressPage::refreshed);
    // A run of the auto mode: many judgements, one reading.
    for (int i = 0; i < 20; ++i)
        m_record->addJudgement(judgementOf(patternAt(1000 + i), JudgementCause::AutoMode, daysBefore(0, 13)));
    // Twenty judgements leave the page stale with no refresh yet; within five refresh delays
    // exactly one refresh follows, taking them all in together.
    QVERIFY(!page->isCurrent());
    QCOMPARE(refreshed.size(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(refreshed.size(), 1, 5 * ProgressPage::refreshDelayMs);
    QVERIFY(page->isCurrent());
    page->setChart(ProgressChart::Seen);
    // Row 29 is today in the 30-day table: fill's four seen patterns plus these 20 give 24.
    QCOMPARE(page->table()->model()->index(29, 1).data().toString(), QStringLiteral("24"));

    // Hidden, a change only marks the page; showing it reads the record.
    page->hide();
    // While hidden, the new answer marks the page stale, yet two refresh delays pass with no
    // refresh.
    QVERIFY(m_record->addQuizAnswer(answerAt(daysBefore(0, 14), true, ofFamily('P'))));
    QVERIFY(!page->isCurrent());
    QTest::qWait(2 * ProgressPage::refreshDelayMs);
    QCOMPARE(refreshed.size(), 1);
    // Showing the page refreshes it at once, with no wait; today's answers are then fill's 09:00
    // one and this one, 2.
    page->show();
    QCOMPARE(refreshed.size(), 2);
    page->setChart(ProgressChart::Answers);
    QCOMPARE(page->table()->model()->index(29, 1).data().toString(), QStringLiteral("2"));
}

void TestProgressPage::saveWritesAPngOrSaysWhyNot()
{
    fill();
    const std::unique_ptr<ProgressPage> page = shownPage();
    testing::MessageRecorder messages;
    QString target = m_dir->filePath(QStringLiteral("chart.png"));
    QString suggested;
    // The dialog is replaced: it keeps the offered name and returns target, so each click saves
    // wherever target points at that moment.
    page->setImageNameDialog([&](QWidget *, const QString &, const QString &offered) {
        suggested = offered;
        return target;
    });
    page->saveButton()->click();
    QVERIFY(suggested.endsWith(QStringLiteral(".png")));
    QCOMPARE(messages.prompts(), QStringList());
    QImage image;
    // The saved file loads as a PNG the size of a grab of the chart view.
    QVERIFY(image.load(target, "PNG"));
    QCOMPARE(image.size(), page->chartView()->grab().size());

    // A directory that does not exist: nothing is written, and one message gives the native path
    // with a full-width bracket in its text.
    target = m_dir->filePath(QStringLiteral("missing/chart.png"));
    page->saveButton()->click();
    QVERIFY(!QFile::exists(target));
    QCOMPARE(messages.prompts().size(), 1);
    QVERIFY(messages.prompts().first().contains(QDir::toNativeSeparators(target)));
    QVERIFY(messages.prompts().first().contains(QStringLiteral("（")));

    // Cancelled: nothing written, nothing said.
    target.clear();
    page->saveButton()->click();
    QCOMPARE(messages.prompts().size(), 1);
}

QTEST_MAIN(TestProgressPage)
#include "tst_progresspage.moc"
