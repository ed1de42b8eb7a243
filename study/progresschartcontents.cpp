// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progresschartcontents.h"

#include "familypalette.h"
#include "patternmap.h"

#include "machine/patternindex.h"

#include <algorithm>

namespace sorvex {

namespace {

// Okabe–Ito, as the map's families, so that the charts stay apart for the
// common kinds of colour blindness.
constexpr QRgb answersColour = 0x0072B2;
// Each colour is a 0xRRGGBB value.
constexpr QRgb rightColour = 0x009E73;
constexpr QRgb seenColour = 0xD55E00;
// One colour per review level, shared by the card-state and due charts so that a level keeps its
// colour in both.
constexpr std::array<QRgb, reviewLevelCount> levelColours = {0x0072B2, 0xE69F00};

QString dayText(const QDate &day)
{
    // The table gives each day in ISO year-month-day form.
    return day.toString(Qt::ISODate);
}

QString percentText(std::optional<double> share)
{
    // A share of 0.875 becomes "87.5 %", with one decimal. A missing share, such as a day with no
    // answers, shows a dash instead of 0 %.
    return share ? QStringLiteral("%1 %").arg(*share * 100, 0, 'f', 1) : QStringLiteral("—");
}

std::optional<double> percent(std::optional<double> share)
{
    // Missing stays missing, so the chart can leave a day out instead of plotting zero.
    if (!share)
        return std::nullopt;
    return *share * 100;
}

QList<QDate> daysOf(const std::vector<DayFigures> &days)
{
    QList<QDate> result;
    for (const DayFigures &day : days)
        result.append(day.day);
    return result;
}

} // namespace

QString ProgressChartContents::name(ProgressChart chart)
{
    // The Due name carries the number of days ahead that the chart covers.
    switch (chart) {
    case ProgressChart::Answers:
        return tr("日ごとの解答数");
    case ProgressChart::Accuracy:
        return tr("日ごとの正答率");
    case ProgressChart::Families:
        return tr("系統ごとの正答率");
    case ProgressChart::Seen:
        return tr("確認した出目の数");
    case ProgressChart::CardStates:
        return tr("復習カードの状態");
    case ProgressChart::Due:
        return tr("今後 %1 日の復習予定").arg(ProgressFigures::dueDays);
    }
    return {};
}

ChartContent ProgressChartContents::content(ProgressChart chart, const ProgressSnapshot &snapshot)
{
    // Without review figures, the two review charts show only the no-reviews note. Any value
    // outside the enum gets an empty content.
    switch (chart) {
    case ProgressChart::Answers:
        return answers(snapshot.days);
    case ProgressChart::Accuracy:
        return accuracy(snapshot.days);
    case ProgressChart::Families:
        return families(snapshot.families);
    case ProgressChart::Seen:
        return seen(snapshot.days);
    case ProgressChart::CardStates:
        return snapshot.reviews ? cardStates(*snapshot.reviews) : noReviews(chart);
    case ProgressChart::Due:
        return snapshot.reviews ? due(*snapshot.reviews) : noReviews(chart);
    }
    return {};
}

// One point per day for both answers and right answers. The value ceiling follows the answer
// counts, and the summary totals every day in the window.
ChartContent ProgressChartContents::answers(const std::vector<DayFigures> &days)
{
    ChartContent content;
    content.shape = ChartContent::Shape::DayLines;
    content.title = tr("日ごとの解答数（直近 %1 日）").arg(days.size());
    content.valueFormat = QStringLiteral("%d");
    content.days = daysOf(days);
    content.tableHeaders = {tr("日"), tr("解答数"), tr("正解数")};
    ChartSeries answered {content.tableHeaders[1], answersColour, {}};
    ChartSeries right {content.tableHeaders[2], rightColour, {}};
    int total = 0;
    int totalRight = 0;
    for (const DayFigures &day : days) {
        answered.values.append(day.answers);
        right.values.append(day.right);
        content.tableRows.append({dayText(day.day), QString::number(day.answers), QString::number(day.right)});
        // The ceiling only grows. Each day's answer count can raise it above the ChartContent
        // default.
        content.valueCeiling = std::max<double>(content.valueCeiling, day.answers);
        total += day.answers;
        totalRight += day.right;
    }
    content.series = {answered, right};
    content.summary = tr("%1 日間に %2 問に答え、%3 問が正解。").arg(days.size()).arg(total).arg(totalRight);
    // The note appears only when no day in the window has an answer.
    if (total == 0)
        content.emptyNote
                = tr("この %1 日間にはクイズの解答がありません。メイン画面で F3 を押してリーチ目クイズを開き、"
                     "問題に答えると、ここに出ます。")
                          .arg(days.size());
    return content;
}

// The line gets a value for every day, left empty on days without answers. The table and the
// summary count only the days that were answered.
ChartContent ProgressChartContents::accuracy(const std::vector<DayFigures> &days)
{
    ChartContent content;
    content.shape = ChartContent::Shape::DayLines;
    content.title = tr("日ごとの正答率（直近 %1 日、答えた日だけ）").arg(days.size());
    content.valueFormat = QStringLiteral("%d%%");
    content.valueCeiling = 100;
    content.days = daysOf(days);
    content.tableHeaders = {tr("日"), tr("解答数"), tr("正答率")};
    ChartSeries share {content.tableHeaders[2], rightColour, {}};
    int answered = 0;
    int right = 0;
    for (const DayFigures &day : days) {
        // Appended before the skip below, so the series stays aligned with content.days even on
        // days without answers.
        share.values.append(percent(day.accuracy()));
        if (day.answers == 0)
            continue;
        content.tableRows.append({dayText(day.day), QString::number(day.answers), percentText(day.accuracy())});
        answered += day.answers;
        right += day.right;
    }
    content.series = {share};
    // The overall rate is right over answered summed across days, not an average of daily rates.
    // For example, 9 of 10 and 1 of 2 give 10 of 12, which is 83.3 %, not 70 %.
    content.summary = tr("答えた %1 日の正答率は、合わせて %2。")
                              .arg(content.tableRows.size())
                              .arg(percentText(answered ? std::optional(double(right) / answered) : std::nullopt));
    if (answered == 0)
        content.emptyNote = answers(days).emptyNote;
    return content;
}

// Built as stacked bars with one category per family; the table also lists families that have no
// answers.
ChartContent ProgressChartContents::families(const std::array<FamilyFigures, 4> &families)
{
    ChartContent content;
    content.shape = ChartContent::Shape::StackedBars;
    content.title = tr("系統ごとの正答率（これまでのすべての解答）");
    content.valueFormat = QStringLiteral("%d%%");
    content.valueCeiling = 100;
    content.tableHeaders = {tr("系統"), tr("解答数"), tr("正解数"), tr("正答率")};
    QStringList said;
    int asked = 0;
    // One set of bars per family, each standing in its own column only,
    // so that every family keeps its colour from the map.
    for (std::size_t i = 0; i < families.size(); ++i) {
        // Each series holds one value per family slot, but only slot i is filled. For the third
        // family the values are {—, —, p, —}, so each stack has a single coloured bar.
        const FamilyFigures &family = families[i];
        content.categories.append(QString(QLatin1Char(family.letter)));
        ChartSeries series {QString(QLatin1Char(family.letter)), familyColour(family.letter),
                            QList<std::optional<double>>(families.size())};
        series.values[qsizetype(i)] = percent(family.accuracy());
        content.series.append(series);
        content.tableRows.append({PatternMap::familyCaption(family.letter), QString::number(family.tally.asked),
                                  QString::number(family.tally.right), percentText(family.accuracy())});
        // The summary names only families with at least one answer; it stays empty if none has
        // any.
        if (family.tally.asked > 0)
            said.append(QStringLiteral("%1 %2").arg(QLatin1Char(family.letter)).arg(percentText(family.accuracy())));
        asked += family.tally.asked;
    }
    content.summary = said.isEmpty() ? QString() : tr("正答率は %1。").arg(said.join(tr("、")));
    if (asked == 0)
        content.emptyNote = tr("まだクイズの解答がありません。メイン画面で F3 を押してリーチ目クイズを開き、"
                               "問題に答えると、系統ごとの正答率がここに出ます。");
    return content;
}

// One point per day with that day's count of seen patterns. The title and summary measure it
// against patternCount.
ChartContent ProgressChartContents::seen(const std::vector<DayFigures> &days)
{
    ChartContent content;
    content.shape = ChartContent::Shape::DayLines;
    content.title = tr("確認した出目の数（全 %1 中、直近 %2 日）").arg(patternCount).arg(days.size());
    content.valueFormat = QStringLiteral("%d");
    content.days = daysOf(days);
    // Starting at 10 keeps the axis from collapsing to 0..0 when every day shows none; larger
    // counts raise it below.
    content.valueCeiling = 10;
    content.tableHeaders = {tr("日"), tr("確認した出目")};
    ChartSeries seen {content.tableHeaders[1], seenColour, {}};
    for (const DayFigures &day : days) {
        seen.values.append(day.patternsSeen);
        content.tableRows.append({dayText(day.day), QString::number(day.patternsSeen)});
        content.valueCeiling = std::max<double>(content.valueCeiling, day.patternsSeen);
    }
    content.series = {seen};
    // The summary compares the first and last day of the window.
    if (!days.empty())
        content.summary = tr("%1 日間に %2 から %3 へ（全 %4 中）。")
                                  .arg(days.size())
                                  .arg(days.front().patternsSeen)
                                  .arg(days.back().patternsSeen)
                                  .arg(patternCount);
    // The note depends only on the last day's figure, or on there being no days at all.
    if (days.empty() || days.back().patternsSeen == 0)
        content.emptyNote = tr("まだ出目を確認していません。メイン画面でリールを回すか▲▼で動かすと、"
                               "見た出目の数がここに出ます。");
    return content;
}

// Grouped bars: each phase is a category, with one bar per review level. The table adds a row
// total per phase.
ChartContent ProgressChartContents::cardStates(const ReviewFigures &reviews)
{
    ChartContent content;
    content.shape = ChartContent::Shape::Bars;
    content.title = tr("復習カードの状態");
    content.valueFormat = QStringLiteral("%d");
    content.categories = {tr("学習中"), tr("復習中"), tr("再学習中")};
    content.tableHeaders = {tr("状態"), tr("リーチ目かどうか"), tr("判定の種類"), tr("計")};
    // The level names reuse the table's second and third column headers, so the legend and the
    // table agree.
    const QStringList levels = {content.tableHeaders[1], content.tableHeaders[2]};
    for (int level = 0; level < reviewLevelCount; ++level)
        content.series.append({levels[level], levelColours[std::size_t(level)], {}});
    int total = 0;
    for (int phase = 0; phase < ReviewFigures::phases; ++phase) {
        QStringList row = {content.categories[phase]};
        int sum = 0;
        for (int level = 0; level < reviewLevelCount; ++level) {
            // byPhase is indexed by level first, then phase.
            const int count = reviews.byPhase[std::size_t(level)][std::size_t(phase)];
            content.series[level].values.append(count);
            row.append(QString::number(count));
            // Bars stand side by side, so the ceiling follows the largest single count, not a
            // phase sum.
            content.valueCeiling = std::max<double>(content.valueCeiling, count);
            sum += count;
        }
        row.append(QString::number(sum));
        content.tableRows.append(row);
        total += sum;
    }
    // The three phase totals are read back from the last cell of the first three table rows.
    content.summary
            = tr("カード %1 枚：学習中 %2、復習中 %3、再学習中 %4。")
                      .arg(total)
                      .arg(content.tableRows[0].last(), content.tableRows[1].last(), content.tableRows[2].last());
    // Without cards every count is zero, and the generic no-reviews note replaces an empty chart.
    if (!reviews.hasCards())
        content.emptyNote = noReviews(ProgressChart::CardStates).emptyNote;
    return content;
}

// One stacked category per day, starting at firstDueDay, for dueDays days. Each level adds one
// segment, and each table row ends with the day's sum.
ChartContent ProgressChartContents::due(const ReviewFigures &reviews)
{
    ChartContent content;
    content.shape = ChartContent::Shape::StackedBars;
    content.title = tr("今後 %1 日の復習予定（今日の分は期限を過ぎたカードを含む）").arg(ProgressFigures::dueDays);
    content.valueFormat = QStringLiteral("%d");
    content.tableHeaders = {tr("日"), tr("リーチ目かどうか"), tr("判定の種類"), tr("計")};
    for (int level = 0; level < reviewLevelCount; ++level)
        content.series.append({content.tableHeaders[level + 1], levelColours[std::size_t(level)], {}});
    int total = 0;
    for (int day = 0; day < ProgressFigures::dueDays; ++day) {
        const QDate date = reviews.firstDueDay.addDays(day);
        // The day of the month alone keeps thirty labels apart.
        content.categories.append(QString::number(date.day()));
        QStringList row = {dayText(date)};
        int sum = 0;
        for (int level = 0; level < reviewLevelCount; ++level) {
            // Read with value(), which yields a default for a day the figures do not reach.
            const int count = reviews.due[std::size_t(level)].value(day);
            content.series[level].values.append(count);
            row.append(QString::number(count));
            sum += count;
        }
        row.append(QString::number(sum));
        content.tableRows.append(row);
        // Segments stack, so the axis must reach each day's total rather than any single level's
        // count.
        content.valueCeiling = std::max<double>(content.valueCeiling, sum);
        total += sum;
    }
    // "Today" is column 3, the sum, of the first row. value() keeps this empty if no rows were
    // built.
    content.summary = tr("今日 %1 枚（期限を過ぎたカードを含む）、%2 日で合わせて %3 枚。")
                              .arg(content.tableRows.value(0).value(3))
                              .arg(ProgressFigures::dueDays)
                              .arg(total);
    // No cards gets the generic note; cards with nothing due in the window get a note of their
    // own.
    if (!reviews.hasCards())
        content.emptyNote = noReviews(ProgressChart::Due).emptyNote;
    else if (total == 0)
        content.emptyNote = tr("今後 %1 日に予定の復習はありません。").arg(ProgressFigures::dueDays);
    return content;
}

// Only a title and the note. No series, axes or shape are set, so the view draws an empty chart
// under that title.
ChartContent ProgressChartContents::noReviews(ProgressChart chart)
{
    ChartContent content;
    content.title = name(chart);
    content.emptyNote = tr("復習のカードはまだありません。リーチ目クイズ（F3）の出題を「復習」にして答えると、"
                           "カードの状態と予定がここに出ます。");
    return content;
}

} // namespace sorvex
