// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "practice/rules/errorhistogram.h"
#include "practice/rules/practicefigures.h"
#include "practice/rules/practicepress.h"

#include <QTest>

using namespace sorvex;

namespace {

// Interval 35 at slow factor 1, the speed most presses use.
const PracticeSpeed realSpeed {35, 1};

// The time is given in local time and stored as UTC; by default every press falls at 20:00 on the
// same day.
PracticePress pressOf(int reel, int symbols, double ms, PracticeSpeed speed = realSpeed,
                      const QDateTime &time = QDateTime(QDate(2024, 5, 6), QTime(20, 0)))
{
    PracticePress press;
    press.time = time.toUTC();
    press.reel = reel;
    press.errorSymbols = symbols;
    press.errorMs = ms;
    press.interval = speed.interval;
    press.slowFactor = speed.slowFactor;
    return press;
}

} // namespace

// The running figures of the practice: per reel and over all, per speed,
// the latest errors and the study days.
class TestPracticeFigures : public QObject
{
    Q_OBJECT

private slots:
    void figuresPerReelAndOverAll();
    void speedsAreNeverMixed();
    void theLatestHundredErrors();
    void studyDaysBeginAtFour();
    void histogramBins_data();
    void histogramBins();
};

void TestPracticeFigures::figuresPerReelAndOverAll()
{
    PracticeFigures figures;
    for (const PracticePress &press : {pressOf(1, 0, 5), pressOf(1, 0, -7), pressOf(2, 1, 30), pressOf(1, -2, -80),
                                       pressOf(1, 0, 2), pressOf(3, 0, 1)})
        figures.add(press);

    const StopFigures left = figures.figures(realSpeed, 1);
    QCOMPARE(left.presses, 4);
    QCOMPARE(left.exact, 3);
    QCOMPARE(left.streak, 1);
    QCOMPARE(left.exactShare(), 0.75);
    QCOMPARE(left.meanAbsSymbols(), 0.5);
    QCOMPARE(left.meanAbsMs(), 23.5);
    const StopFigures middle = figures.figures(realSpeed, 2);
    QCOMPARE(middle.presses, 1);
    QCOMPARE(middle.streak, 0);
    // Reel 0 means all reels: the last two presses, on reels 1 and 3, are exact, so the streak is
    // 2; 3 symbols over 6 presses give 0.5.
    const StopFigures all = figures.figures(realSpeed, 0);
    QCOMPARE(all.presses, 6);
    QCOMPARE(all.exact, 4);
    QCOMPARE(all.streak, 2);
    QCOMPARE(all.meanAbsSymbols(), 0.5);
    QCOMPARE(figures.figures(realSpeed, 3).exactShare(), 1.0);
    // With no presses the share is 0, not a division by zero.
    QCOMPARE(StopFigures().exactShare(), 0.0);
}

// The slow miss between two exact presses does not break the streak at the real speed, and the
// latest speed is that of the last press added.
void TestPracticeFigures::speedsAreNeverMixed()
{
    PracticeFigures figures;
    const PracticeSpeed slow {35, 2};
    figures.add(pressOf(1, 0, 0));
    figures.add(pressOf(1, 3, 100, slow));
    figures.add(pressOf(1, 0, 0, {100, 1}));
    QCOMPARE(figures.figures(realSpeed, 1).streak, 1);
    QCOMPARE(figures.figures(slow, 1).presses, 1);
    QCOMPARE(figures.figures(slow, 1).exact, 0);
    QCOMPARE(figures.recentErrors(slow).size(), 1);
    QCOMPARE(figures.figures({50, 1}, 1).presses, 0);
    QCOMPARE(figures.latestSpeed(), std::optional<PracticeSpeed>(PracticeSpeed {100, 1}));
}

// Of 120 presses with ms equal to their index, the first kept has ms 20, so exactly the last 100
// remain; even indices have no symbol error, so press 20 is exact and 119 is not.
void TestPracticeFigures::theLatestHundredErrors()
{
    PracticeFigures figures;
    for (int i = 0; i < 120; ++i)
        figures.add(pressOf(1 + i % 3, i % 2, i));
    const QList<RecentError> recent = figures.recentErrors(realSpeed);
    QCOMPARE(recent.size(), PracticeFigures::recentCount);
    QCOMPARE(recent.first().ms, 20.0);
    QVERIFY(recent.first().exact);
    QCOMPARE(recent.last().ms, 119.0);
    QVERIFY(!recent.last().exact);
}

// The 3:59 press counts to the day before; the 1:00 press of the next day still counts to May 6,
// giving it presses of 40, 10 and 4 ms, mean 18, two of them exact. The 23:40 press at slow factor
// 3 forms its own entry for the same day.
void TestPracticeFigures::studyDaysBeginAtFour()
{
    PracticeFigures figures;
    const QDate may6(2024, 5, 6);
    figures.add(pressOf(1, 0, 0, realSpeed, QDateTime(may6, QTime(3, 59))));
    figures.add(pressOf(1, 1, 40, realSpeed, QDateTime(may6, QTime(4, 0))));
    figures.add(pressOf(2, 0, 10, realSpeed, QDateTime(may6, QTime(23, 30))));
    figures.add(pressOf(2, 0, 10, {35, 3}, QDateTime(may6, QTime(23, 40))));
    figures.add(pressOf(3, 0, 4, realSpeed, QDateTime(may6.addDays(1), QTime(1, 0))));

    const QList<DayFigures> days = figures.days();
    QCOMPARE(days.size(), 3);
    QCOMPARE(days[0].day, may6.addDays(-1));
    QCOMPARE(days[0].figures.presses, 1);
    QCOMPARE(days[1].day, may6);
    QCOMPARE(days[1].speed, realSpeed);
    QCOMPARE(days[1].figures.presses, 3);
    QCOMPARE(days[1].figures.exact, 2);
    QCOMPARE(days[1].figures.meanAbsMs(), 18.0);
    QCOMPARE(days[2].day, may6);
    QCOMPARE(days[2].speed, (PracticeSpeed {35, 3}));
}

// 36 ms times 1.5 is 54, giving twelve 9 ms bins plus one open bin at each end, fourteen in all.
// Lower bounds are inclusive: -54 falls in bin 1, 0 in bin 1 + 54 / 9 = 7, and 17.9 gives (17.9 +
// 54) / 9 = 7.99, so bin 8.
void TestPracticeFigures::histogramBins_data()
{
    QTest::addColumn<double>("ms");
    QTest::addColumn<int>("bin");
    // A 36 ms tick: bins 9 ms wide from -54 to 54, open bins beyond.
    QTest::newRow("beyond a tick and a half early") << -60.0 << 0;
    QTest::newRow("a tick and a half early") << -54.0 << 1;
    QTest::newRow("just early of the middle") << -0.5 << 6;
    QTest::newRow("the middle") << 0.0 << 7;
    QTest::newRow("end of the window, exclusive") << 17.9 << 8;
    QTest::newRow("just short of a tick and a half late") << 53.9 << 12;
    QTest::newRow("a tick and a half late") << 54.0 << 13;
}

void TestPracticeFigures::histogramBins()
{
    QFETCH(double, ms);
    QFETCH(int, bin);
    // One missed and two exact errors at the same time must all fall in the one expected bin,
    // leaving every other bin empty.
    const QList<ErrorBin> bins = errorHistogram({{ms, false}, {ms, true}, {ms, true}}, 36);
    QCOMPARE(bins.size(), 14);
    QCOMPARE(bins[1].fromMs, -54.0);
    QCOMPARE(bins[12].toMs, 54.0);
    QCOMPARE(bins[0].toMs, bins[1].fromMs);
    for (int i = 0; i < bins.size(); ++i) {
        QCOMPARE(bins[i].missed, i == bin ? 1 : 0);
        QCOMPARE(bins[i].exact, i == bin ? 2 : 0);
    }
}

QTEST_GUILESS_MAIN(TestPracticeFigures)
#include "tst_practicefigures.moc"
