// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs a simulated learner through 復習 and through fixed intervals, and
// reports how many reviews each needs for how much the learner retains.
#include "fixedintervalpolicy.h"
#include "fsrslearner.h"
#include "fsrspolicy.h"
#include "halflifelearner.h"
#include "simulation.h"

#include "review/lookalikes.h"
#include "review/reviewdeck.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <cmath>

using namespace sorvex;

namespace {

// Review numbers 1 to 7 get a column each, and the eighth column pools every later review.
constexpr int reviewNumbersShown = 8;

// Turns per-review-number counts into shares right. The running sums reset after each printed
// column, so the last column totals index 7 onward. For example, asked 10 and 8 with right 9 and 6
// at indexes 0 and 1 prints 0.900 then 0.750. A result with fewer than eight review numbers prints
// fewer columns.
QString shareByNumber(const SimulationResult &result)
{
    QStringList shares;
    int asked = 0;
    int right = 0;
    for (qsizetype number = 0; number < result.askedByNumber.size(); ++number) {
        asked += result.askedByNumber[number];
        right += result.rightByNumber[number];
        if (number < reviewNumbersShown - 1 || number == result.askedByNumber.size() - 1) {
            // A review number that no card reached prints as a dash instead of dividing by zero.
            shares.append(asked ? QString::number(double(right) / asked, 'f', 3) : QStringLiteral("-"));
            asked = right = 0;
        }
    }
    return shares.join(QLatin1Char(' '));
}

QString row(const QString &name, const SimulationResult &result)
{
    // A negative field width left-aligns the name. The widths match the header printed in main, so
    // the columns line up.
    return QStringLiteral("%1 %2 %3 %4 %5   %6")
            .arg(name, -22)
            .arg(result.reviews, 8)
            .arg(result.shareRight(), 7, 'f', 4)
            .arg(result.peakReviewsPerDay(), 9)
            .arg(result.meanRecallAfter, 9, 'f', 4)
            .arg(shareByNumber(result));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
            "Simulates a learner answering 復習 and fixed review intervals, and compares the reviews each needs."));
    parser.addHelpOption();
    const QCommandLineOption seedOption(QStringLiteral("seed"), QStringLiteral("Seed of the learner's draws."),
                                        QStringLiteral("number"), QStringLiteral("20250106"));
    const QCommandLineOption daysOption(QStringLiteral("days"), QStringLiteral("Days simulated."),
                                        QStringLiteral("number"), QStringLiteral("90"));
    const QCommandLineOption newOption(QStringLiteral("new-per-day"), QStringLiteral("New cards a day."),
                                       QStringLiteral("number"), QStringLiteral("20"));
    const QCommandLineOption fixedOption(QStringLiteral("longest-fixed"),
                                         QStringLiteral("Fixed intervals tried: 1 to this many days."),
                                         QStringLiteral("days"), QStringLiteral("60"));
    parser.addOptions({seedOption, daysOption, newOption, fixedOption});
    parser.process(app);
    // toULongLong and toInt return 0 for text that is not a number. A malformed --days,
    // --new-per-day or --longest-fixed therefore reaches the check below as 0 and is rejected,
    // while a malformed --seed just becomes seed 0.
    const unsigned long long seed = parser.value(seedOption).toULongLong();
    const int days = parser.value(daysOption).toInt();
    const int newPerDay = parser.value(newOption).toInt();
    const int longestFixed = parser.value(fixedOption).toInt();
    if (days < 1 || newPerDay < 1 || longestFixed < 1) {
        qCritical("--days, --new-per-day and --longest-fixed must be positive whole numbers");
        return 1;
    }
    // The learner's draws and the coins of its answers from one seed,
    // the same for every schedule, so that they differ only by schedule.
    const unsigned long long coinSeed = seed ^ 0x9e3779b97f4a7c15ULL;
    const ReviewDeck deck(ReviewLevel::ReachMe, false, LookAlikes::window());

    QTextStream out(stdout);
    out << QStringLiteral("seed %1, %2 days, %3 new cards a day\n\n").arg(seed).arg(days).arg(newPerDay);
    out << QStringLiteral("%1 %2 %3 %4 %5   %6\n")
                    .arg(QStringLiteral("schedule"), -22)
                    .arg(QStringLiteral("reviews"), 8)
                    .arg(QStringLiteral("right"), 7)
                    .arg(QStringLiteral("peak/day"), 9)
                    .arg(QStringLiteral("recall"), 9)
                    .arg(QStringLiteral("right at review 1 2 3 … %1+").arg(reviewNumbersShown));

    // Each run gets its own policy and its own learner built from the same seed, so no state
    // carries over from one schedule to the next.
    FsrsPolicy fsrsPolicy(deck, newPerDay);
    HalfLifeLearner learner(seed);
    const SimulationResult fsrs = simulate(fsrsPolicy, learner, days, coinSeed);
    out << row(QStringLiteral("FSRS-5, r = 0.9"), fsrs) << '\n';

    // This is a second FsrsPolicy because the first one's scheduler and store have already run
    // through all the days.
    FsrsPolicy controlPolicy(deck, newPerDay);
    FsrsLearner fsrsMemory;
    const SimulationResult control = simulate(controlPolicy, fsrsMemory, days, coinSeed);
    out << row(QStringLiteral("control: FSRS memory"), control) << '\n';

    QList<SimulationResult> fixed;
    for (int interval = 1; interval <= longestFixed; ++interval) {
        FixedIntervalPolicy policy(interval, newPerDay);
        // A fresh learner with the same seed draws the same sequence of z values as the learner in
        // the FSRS run.
        HalfLifeLearner same(seed);
        fixed.append(simulate(policy, same, days, coinSeed));
        out << row(QStringLiteral("every %1 days").arg(interval), fixed.back()) << '\n';
    }

    // Fixed intervals retain less the longer they are: find the two that
    // bracket FSRS's share right and interpolate their reviews.
    out << '\n';
    bool bracketed = false;
    // Scans neighbouring intervals in order and stops at the first pair whose shares right
    // straddle FSRS's.
    for (qsizetype i = 0; i + 1 < fixed.size() && !bracketed; ++i) {
        const double shorter = fixed[i].shareRight();
        const double longer = fixed[i + 1].shareRight();
        // Requiring shorter > longer skips a flat pair, which would divide by zero below.
        if (shorter >= fsrs.shareRight() && fsrs.shareRight() >= longer && shorter > longer) {
            // Linear interpolation: with shares 0.92 and 0.88 around FSRS's 0.90, part is 0.5. The
            // printed interval is then i + 1.5 days, and the reviews lie halfway between the two
            // runs.
            const double part = (shorter - fsrs.shareRight()) / (shorter - longer);
            const double reviews = fixed[i].reviews + part * (fixed[i + 1].reviews - fixed[i].reviews);
            out << QStringLiteral("at FSRS's share right %1, a fixed interval of %2 days needs %3 reviews; "
                                  "FSRS needs %4 (%5 of that)\n")
                            .arg(fsrs.shareRight(), 0, 'f', 4)
                            .arg(double(i + 1) + part, 0, 'f', 2)
                            .arg(std::lround(reviews))
                            .arg(fsrs.reviews)
                            .arg(QStringLiteral("%1 %").arg(100.0 * fsrs.reviews / reviews, 0, 'f', 1));
            bracketed = true;
        }
    }
    if (!bracketed)
        out << QStringLiteral("no two fixed intervals bracket FSRS's share right %1\n")
                        .arg(fsrs.shareRight(), 0, 'f', 4);

    // Only a long run says anything about the control.
    const bool controlHolds = std::abs(control.shareRight() - 0.9) <= 0.015;
    out << QStringLiteral("control share right %1: %2\n")
                    .arg(control.shareRight(), 0, 'f', 4)
                    .arg(controlHolds ? QStringLiteral("within 0.90 ± 0.015")
                                      : QStringLiteral("OUTSIDE 0.90 ± 0.015: the loop is wrong"));
    // Exit code 2 marks a control outside the band, but only for runs of 30 days or more. Shorter
    // runs exit 0 whatever the control shows, and bad options have already returned 1.
    return controlHolds || days < 30 ? 0 : 2;
}
