// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "review/fsrs.h"

#include <QTest>

#include <cmath>

using namespace sorvex;

namespace {

// One answer and what FSRS-5 makes of it: the days since the answer before
// (none for the first), the rating, then R at the answer, S and D after it
// and the interval in whole days.
struct Step
{
    int elapsed;
    Rating rating;
    double retrievability; // NAN for the first answer
    double stability;
    double difficulty;
    int interval;
};

using Steps = QList<Step>;

constexpr Rating Again = Rating::Again;
constexpr Rating Hard = Rating::Hard;
constexpr Rating Good = Rating::Good;
constexpr Rating Easy = Rating::Easy;
constexpr double first = NAN;

} // namespace

Q_DECLARE_METATYPE(Steps)

// The memory model against histories worked out by hand from the formulas
// in fsrs.h with the default weights (w0…w18) and r = 0.9, so I(S) = S.
// The numbers used along the way:
//   D0(1) = w4 = 7.1949            D0(2) = w4 − e^w5 + 1 = 6.4883052685
//   D0(3) = w4 − e^(2·w5) + 1 = 7.1949 − 2.9124655777 + 1 = 5.2824344223
//   D0(4) = w4 − e^(3·w5) + 1 = 7.1949 − 4.9703984106 + 1 = 3.2245015894
//   e^w8 = 4.6914889246; w7·D0(4) = 0.0148327073
//   a Good moves D only by mean reversion: D″ = 0.0148327073 + 0.9954·D
//   same day: Good × e^(w17·w18) = × 1.4077712147, Again × 0.5010285242
class TestFsrs : public QObject
{
    Q_OBJECT

private slots:
    void worked_data();
    void worked();
    void intervalsRoundHalfUpWithinLimits_data();
    void intervalsRoundHalfUpWithinLimits();
    void desiredRetentionSetsTheInterval_data();
    void desiredRetentionSetsTheInterval();
};

void TestFsrs::worked_data()
{
    QTest::addColumn<Steps>("steps");

    // 2nd, t = 3: R = (1 + 19/81·3/3.173)^−0.5 = 1.2217790^−0.5 = 0.9046982
    //   S = 3.173·(e^w8·(11 − 5.2824344)·3.173^−w9·(e^(w10·(1 − R)) − 1) + 1)
    //     = 3.173·(4.6914889·5.7175656·0.8714140·0.1020110 + 1)
    //     = 3.173·(2.3844708 + 1) = 10.7389258 → 11 days
    // 3rd, t = 11: R = 1.2402698^−0.5 = 0.8979286
    //   S = 10.7389258·(4.6914889·5.7270321·0.7535450·0.1096410 + 1) = 34.5776235
    // 4th, t = 35: R = 1.2374334^−0.5 = 0.8989574
    //   S = 34.5776235·(4.6914889·5.7364550·0.6555040·0.1084780 + 1) = 100.7483129
    QTest::newRow("four Good on schedule") << Steps {
            {0, Good, first, 3.173, 5.2824344223, 3},
            {3, Good, 0.9046982109, 10.7389258461, 5.2729679313, 11},
            {11, Good, 0.8979285818, 34.5776235006, 5.2635449861, 35},
            {35, Good, 0.8989574052, 100.7483128519, 5.2541653865, 101},
    };

    // 1st Again: S = w0 = 0.40255 → 0.40255 rounds to 0, so 1 day.
    // 2nd, t = 1: R = (1 + 19/81/0.40255)^−0.5 = 1.5827050^−0.5 = 0.7948771
    //   S = 0.40255·(4.6914889·3.8051·1.1145650·0.2325330 + 1) = 0.40255·5.6266539 = 2.2650094
    //   D = 0.0148327 + 0.9954·7.1949 = 7.1766362
    QTest::newRow("Again, then three Good") << Steps {
            {0, Again, first, 0.40255, 7.1949, 1},
            {1, Good, 0.7948771481, 2.2650094351, 7.1766361673, 2},
            {2, Good, 0.9101735644, 5.7986274369, 7.1584563483, 6},
            {6, Good, 0.8970454014, 15.1756657343, 7.1403601564, 15},
    };

    // Late: R = (1 + 19/81·12/3.173)^−0.5 = 0.7279488, lower R, larger gain.
    QTest::newRow("nine days late after a first Good") << Steps {
            {0, Good, first, 3.173, 5.2824344223, 3},
            {12, Good, 0.7279488358, 26.8731345749, 5.2729679313, 27},
    };
    QTest::newRow("a day early after a first Good") << Steps {
            {0, Good, first, 3.173, 5.2824344223, 3},
            {2, Good, 0.9333767283, 8.3843753574, 5.2729679313, 8},
    };

    // The lapse at t = 11: R = 0.8979286
    //   S′f = w11·D^−w12·((S + 1)^w13 − 1)·e^(w14·(1 − R))
    //       = 1.9395·0.8328637·1.0733063·1.2607184 = 2.1857752, under the cap
    //       10.7389258 / 1.4077712 = 7.6283175
    //   D′ = 5.2729679 + 2·w6·(10 − 5.2729679)/9 = 6.8070474
    //   D″ = 0.0148327 + 0.9954·6.8070474 = 6.7905677
    QTest::newRow("a lapse on schedule") << Steps {
            {0, Good, first, 3.173, 5.2824344223, 3},
            {3, Good, 0.9046982109, 10.7389258461, 5.2729679313, 11},
            {11, Again, 0.8979285818, 2.1857752320, 6.7905676946, 2},
            {2, Good, 0.9073561015, 6.0800111337, 6.7741637905, 6},
    };

    // D0(4) is the mean-reversion target, so Good leaves it where it is.
    QTest::newRow("a first Easy") << Steps {
            {0, Easy, first, 15.69105, 3.2245015894, 16},
            {16, Good, 0.8983212506, 60.7082789513, 3.2245015894, 61},
    };
    QTest::newRow("a first Hard") << Steps {
            {0, Hard, first, 1.18385, 6.4883052685, 1},
            {1, Good, 0.9135792720, 3.4452449488, 6.4732917715, 3},
    };

    // Same day: 0.40255·1.4077712 = 0.5666983, then ·0.5010285 = 0.2839320;
    // D after the Again: 7.1766362 + 2·w6·(10 − 7.1766362)/9 = 8.0928…,
    // reverted to 8.0705172.
    QTest::newRow("Again, Good and Again on the same day") << Steps {
            {0, Again, first, 0.40255, 7.1949, 1},
            {0, Good, 1.0, 0.5666983025, 7.1766361673, 1},
            {0, Again, 1.0, 0.2839320142, 8.0705171560, 1},
    };

    // Forgotten for 100 days: R = (1 + 19/81·100/0.40255)^−0.5 = 0.1298915
    //   S′f = 1.9395·0.8048728·0.1053382·7.2064200 = 1.1850114, over the
    //   cap 0.40255 / 1.4077712 = 0.2859485, which it keeps.
    QTest::newRow("a lapse capped below the stability before") << Steps {
            {0, Again, first, 0.40255, 7.1949, 1},
            {100, Again, 0.1298914908, 0.2859484523, 8.0827970178, 1},
    };
}

void TestFsrs::worked()
{
    QFETCH(Steps, steps);
    const Fsrs fsrs;
    MemoryState memory;
    for (qsizetype i = 0; i < steps.size(); ++i) {
        const Step &step = steps[i];
        if (i == 0) {
            memory = fsrs.first(step.rating);
        } else {
            const double r = Fsrs::retrievability(step.elapsed, memory.stability);
            QVERIFY2(std::abs(r - step.retrievability) < 1e-6,
                     qPrintable(QStringLiteral("R at answer %1: %2").arg(i + 1).arg(r, 0, 'f', 10)));
            memory = fsrs.next(memory, step.elapsed, step.rating);
        }
        const QString at = QStringLiteral(" after answer %1: ").arg(i + 1);
        QVERIFY2(std::abs(memory.stability - step.stability) < 1e-6,
                 qPrintable("S" + at + QString::number(memory.stability, 'f', 10)));
        QVERIFY2(std::abs(memory.difficulty - step.difficulty) < 1e-6,
                 qPrintable("D" + at + QString::number(memory.difficulty, 'f', 10)));
        QCOMPARE(fsrs.interval(memory.stability), step.interval);
    }
}

void TestFsrs::intervalsRoundHalfUpWithinLimits_data()
{
    QTest::addColumn<double>("stability");
    QTest::addColumn<int>("interval");
    QTest::newRow("2.5 rounds up") << 2.5 << 3;
    QTest::newRow("2.4999 rounds down") << 2.4999 << 2;
    QTest::newRow("100.5 rounds up") << 100.5 << 101;
    QTest::newRow("at least a day") << 0.01 << 1;
    QTest::newRow("at most 36500 days") << 50000.0 << 36500;
}

void TestFsrs::intervalsRoundHalfUpWithinLimits()
{
    QFETCH(double, stability);
    QFETCH(int, interval);
    QCOMPARE(Fsrs().interval(stability), interval);
}

void TestFsrs::desiredRetentionSetsTheInterval_data()
{
    QTest::addColumn<double>("retention");
    QTest::addColumn<double>("exact");
    QTest::addColumn<int>("interval");
    // I = S·81/19·(r^−2 − 1) for S = 10.
    QTest::newRow("0.80") << 0.80 << 23.9802631579 << 24;
    QTest::newRow("0.97") << 0.97 << 2.6777833094 << 3;
    QTest::newRow("0.5 is held at 0.80") << 0.5 << 23.9802631579 << 24;
    QTest::newRow("0.99 is held at 0.97") << 0.99 << 2.6777833094 << 3;
}

void TestFsrs::desiredRetentionSetsTheInterval()
{
    QFETCH(double, retention);
    QFETCH(double, exact);
    QFETCH(int, interval);
    const Fsrs fsrs(retention);
    QVERIFY(std::abs(fsrs.exactInterval(10.0) - exact) < 1e-6);
    QCOMPARE(fsrs.interval(10.0), interval);
    // The curve meets the desired retention at the exact interval.
    QVERIFY(std::abs(Fsrs::retrievability(exact, 10.0) - fsrs.desiredRetention()) < 1e-9);
}

QTEST_APPLESS_MAIN(TestFsrs)
#include "tst_fsrs.moc"
