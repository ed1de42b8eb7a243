// Timings of the learner's record: one judgement committed (synced to disk),
// and what the study window reads from a record of a million judgements:
// the seen counts, a history page at the far end, and opening the record.
// The million-row record is built once into the temporary folder and kept
// there for later runs.
#include "recordfixture.h"

#include "record/historypagemodel.h"
#include "record/recordschema.h"
#include "record/studyrecord.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

using namespace sorvex;

namespace {

constexpr qint64 millionRows = 1000000;

const QString &millionPath()
{
    static const QString path = cachedFixture(QStringLiteral("million"), millionRows);
    return path;
}

const QString &emptyPath()
{
    static const QString path = cachedFixture(QStringLiteral("empty"), 0);
    return path;
}

StudyRecord &millionRecord()
{
    static StudyRecord record(millionPath());
    return record;
}

// In the temporary folder, on disk here, each commit waits for its sync;
// in /dev/shm the sync costs nothing, which leaves the program's own part.
void BM_JudgementCommitted(benchmark::State &state, const char *folder)
{
    const QString parent = folder ? QString::fromLatin1(folder) : QDir::tempPath();
    QTemporaryDir dir(parent + QStringLiteral("/bench_record-XXXXXX"));
    if (!dir.isValid()) {
        state.SkipWithError("no such folder");
        return;
    }
    StudyRecord record(dir.filePath(QStringLiteral("record.sqlite")));
    if (!record.isSaving()) {
        state.SkipWithError("record not saving");
        return;
    }
    std::vector<double> milliseconds;
    qint64 i = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(record.addJudgement(judgementOf(fixturePattern(i++))));
        milliseconds.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::nth_element(milliseconds.begin(), milliseconds.begin() + milliseconds.size() / 2, milliseconds.end());
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
}
BENCHMARK_CAPTURE(BM_JudgementCommitted, temporaryFolder, nullptr)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_JudgementCommitted, sharedMemory, "/dev/shm")->Unit(benchmark::kMillisecond);

void BM_TimesShownOfAMillion(benchmark::State &state)
{
    StudyRecord &record = millionRecord();
    for (auto _ : state)
        benchmark::DoNotOptimize(record.timesShown());
}
BENCHMARK(BM_TimesShownOfAMillion)->Unit(benchmark::kMillisecond);

void BM_SeenCountsOfAMillion(benchmark::State &state)
{
    StudyRecord &record = millionRecord();
    for (auto _ : state)
        benchmark::DoNotOptimize(record.codeCounts());
}
BENCHMARK(BM_SeenCountsOfAMillion)->Unit(benchmark::kMillisecond);

// The scroll bar dragged to the end: the oldest row, its page not yet held.
void BM_HistoryPageAtTheFarEnd(benchmark::State &state)
{
    StudyRecord &record = millionRecord();
    for (auto _ : state) {
        HistoryPageModel model(record);
        benchmark::DoNotOptimize(model.data(model.index(model.rowCount() - 1, HistoryPageModel::Text)));
    }
}
BENCHMARK(BM_HistoryPageAtTheFarEnd)->Unit(benchmark::kMillisecond);

void openRecord(benchmark::State &state, const QString &path)
{
    for (auto _ : state) {
        auto record = std::make_unique<StudyRecord>(path);
        state.PauseTiming();
        if (!record->isSaving())
            state.SkipWithError("record not saving");
        record.reset();
        state.ResumeTiming();
    }
}

void BM_OpenEmptyRecord(benchmark::State &state)
{
    openRecord(state, emptyPath());
}
BENCHMARK(BM_OpenEmptyRecord)->Unit(benchmark::kMillisecond);

void BM_OpenRecordOfAMillion(benchmark::State &state)
{
    openRecord(state, millionPath());
}
BENCHMARK(BM_OpenRecordOfAMillion)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Built before any timing starts.
    millionPath();
    emptyPath();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
