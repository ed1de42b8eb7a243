// Timings of 復習 over the learner's record: 5 000 cards answered 1 000 000
// times in all (a year of answers, one every 30 seconds), most of them due
// around today, some last answered wrong. Picking the next card must stay
// under a millisecond, an answer committed (synced to disk, with its quiz
// answer) under two. The record is built once into the temporary folder
// and kept there for later runs; the answers are timed on a copy.
#include "recordfixture.h"

#include "record/recordschema.h"
#include "record/studyrecord.h"
#include "review/lookalikes.h"
#include "review/reviewdeck.h"
#include "review/reviewscheduler.h"
#include "review/reviewstore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <vector>

using namespace sorvex;

namespace {

constexpr int cardCount = 5000;
constexpr qint64 answerCount = 1000000;
const QDateTime today(QDate(2026, 6, 1), QTime(12, 0), Qt::UTC);

const ReviewDeck &deck()
{
    static const ReviewDeck deck(ReviewLevel::ReachMe, true, LookAlikes::window());
    return deck;
}

void run(QSqlQuery &query, const QString &sql)
{
    if (!query.exec(sql))
        throw std::runtime_error(query.lastError().text().toStdString());
}

// The first cards of the new-card order, each answered every 5 000th
// answer; every card's state as after its last one. One statement makes
// all the answers: SQLite counts, and no row crosses from Qt.
void fillReviews(const QString &path)
{
    {
        const StudyRecord created(path);
    }
    const QList<int> order = deck().newCardOrder();
    withDatabase(path, [&](const QString &name) {
        QSqlQuery query(QSqlDatabase::database(name));
        run(query, QStringLiteral("BEGIN IMMEDIATE"));
        run(query, QStringLiteral("CREATE TEMP TABLE bench_card (i INTEGER PRIMARY KEY, card INTEGER)"));
        query.prepare(QStringLiteral("INSERT INTO bench_card VALUES (?, ?)"));
        for (int i = 0; i < cardCount; ++i) {
            query.bindValue(0, i);
            query.bindValue(1, order[i]);
            if (!query.exec())
                throw std::runtime_error(query.lastError().text().toStdString());
        }
        query.prepare(QStringLiteral(
                "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < :count) "
                "INSERT INTO review_log (time, card, rating, elapsed_days, retrievability, phase_before, "
                "stability_before, difficulty_before, due_before, phase_after, stability_after, difficulty_after, "
                "due_after, seconds) "
                "SELECT strftime('%Y-%m-%dT%H:%M:%fZ', :end, '-' || ((:count - i) * 30) || ' seconds'), "
                "(SELECT card FROM bench_card WHERE bench_card.i = n.i % :cards), "
                "CASE WHEN i % 10 = 0 THEN 1 ELSE 3 END, 3, 0.9, "
                "CASE WHEN i < :cards THEN 'new' ELSE 'review' END, 10.0, 5.0, '2026-05-01', "
                "CASE WHEN i % 10 = 0 THEN 'relearning' ELSE 'review' END, 1.0 + i % 100, 1.0 + i % 9, "
                "date(:end, (i % 90 - 30) || ' days'), 3.0 FROM n"));
        query.bindValue(QStringLiteral(":count"), answerCount);
        query.bindValue(QStringLiteral(":cards"), cardCount);
        query.bindValue(QStringLiteral(":end"), today.toString(Qt::ISODateWithMs).chopped(1));
        if (!query.exec())
            throw std::runtime_error(query.lastError().text().toStdString());
        run(query,
            QStringLiteral("INSERT INTO review_card (card, phase, stability, difficulty, due, last_answer, "
                           "last_review, answers, lapses) "
                           "SELECT card, phase_after, stability_after, difficulty_after, due_after, time, id, "
                           "200, 20 FROM review_log WHERE id IN (SELECT max(id) FROM review_log GROUP BY card)"));
        run(query, QStringLiteral("DROP TABLE bench_card"));
        run(query, QStringLiteral("COMMIT"));
    });
}

// Built under a name of its own and renamed into place, so that two runs at
// once never see half a fixture.
const QString &fixturePath()
{
    static const QString path = [] {
        const QString path = QDir(QDir::tempPath())
                                     .filePath(QStringLiteral("sorvex-bench-reviews-v%1.sqlite")
                                                       .arg(recordschema::currentVersion()));
        if (!QFile::exists(path)) {
            const QString building = path + QStringLiteral(".building-%1").arg(QCoreApplication::applicationPid());
            fillReviews(building);
            QFile::rename(building, path);
            QFile::remove(building);
        }
        return path;
    }();
    return path;
}

ReviewScheduler planOver(ReviewStore &store, const QDateTime &now)
{
    return ReviewScheduler(store, deck().range(), deck().newCardOrder(), [now] { return now; });
}

void BM_NextCard(benchmark::State &state)
{
    StudyRecord record(fixturePath());
    const ReviewScheduler plan = planOver(record.reviewStore(), today);
    // The first look walks past the cards already introduced, once.
    benchmark::DoNotOptimize(plan.next());
    for (auto _ : state)
        benchmark::DoNotOptimize(plan.next());
    state.counters["due"] = double(plan.todayCounts().due);
}
BENCHMARK(BM_NextCard)->Unit(benchmark::kMicrosecond);

// The quiz window opening 復習: a new plan's first card.
void BM_FirstCardOfANewPlan(benchmark::State &state)
{
    StudyRecord record(fixturePath());
    for (auto _ : state) {
        const ReviewScheduler plan = planOver(record.reviewStore(), today);
        benchmark::DoNotOptimize(plan.next());
    }
}
BENCHMARK(BM_FirstCardOfANewPlan)->Unit(benchmark::kMillisecond);

// What the quiz window shows after every answer.
void BM_CountsAndForecast(benchmark::State &state)
{
    StudyRecord record(fixturePath());
    const ReviewScheduler plan = planOver(record.reviewStore(), today);
    for (auto _ : state) {
        benchmark::DoNotOptimize(plan.todayCounts());
        benchmark::DoNotOptimize(plan.forecast());
    }
}
BENCHMARK(BM_CountsAndForecast)->Unit(benchmark::kMicrosecond);

// One answer rated and committed, with its quiz answer, on a copy of the
// record: in the temporary folder, on disk here, each commit waits for its
// sync; in /dev/shm the sync costs nothing, which leaves the program's own
// part. The next card is picked untimed.
void BM_AnswerCommitted(benchmark::State &state, const char *folder)
{
    const QString parent = folder ? QString::fromLatin1(folder) : QDir::tempPath();
    QTemporaryDir dir(parent + QStringLiteral("/bench_reviewstore-XXXXXX"));
    const QString path = dir.filePath(QStringLiteral("record.sqlite"));
    if (!dir.isValid() || !QFile::copy(fixturePath(), path)) {
        state.SkipWithError("no copy of the record");
        return;
    }
    StudyRecord record(path);
    if (!record.isSaving()) {
        state.SkipWithError("record not saving");
        return;
    }
    QDateTime now = today;
    ReviewScheduler plan(record.reviewStore(), deck().range(), deck().newCardOrder(), [&now] { return now; });
    std::vector<double> milliseconds;
    for (auto _ : state) {
        state.PauseTiming();
        now = now.addSecs(5);
        std::optional<ReviewScheduler::NextCard> next = plan.next();
        while (!next) {
            now = now.addDays(1);
            next = plan.next();
        }
        const ReviewCard &card = *deck().card(next->cardId);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(
                plan.answer(next->cardId, Rating::Good, 3.0, AskedOnReels {card.patterns.front(), card.answer}));
        milliseconds.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::nth_element(milliseconds.begin(), milliseconds.begin() + milliseconds.size() / 2, milliseconds.end());
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    std::nth_element(milliseconds.begin(), milliseconds.begin() + milliseconds.size() * 99 / 100, milliseconds.end());
    state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
}
BENCHMARK_CAPTURE(BM_AnswerCommitted, temporaryFolder, nullptr)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AnswerCommitted, sharedMemory, "/dev/shm")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Built before any timing starts.
    fixturePath();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
