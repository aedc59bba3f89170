// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading the journal folder of a large school: 10 000 results, each in its own file, read,
// checked and made into the class table, as `--journal FOLDER` does.
//
//   journal_bench [Google Benchmark flags]

#include "engine/grading.h"
#include "journal/class_table.h"
#include "journal/journal_reading.h"
#include "journal/result_format.h"
#include "journal/whole_file.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

using namespace physics;

namespace {

constexpr int resultCount = 10000;

// A folder of results of every level, each pupil with a different number of right answers.
QTemporaryDir &filledFolder()
{
    static QTemporaryDir folder;
    static const bool filled = [] {
        const QDateTime start(QDate(2026, 3, 2), QTime(8, 0), Qt::OffsetFromUTC, 3 * 3600);
        for (int n = 0; n < resultCount; ++n) {
            TestResult result;
            result.origin = {QStringLiteral("1.0"), QStringLiteral("pc-%1").arg(n % 30), QStringLiteral("pupil%1").arg(n)};
            result.level = allLevels[std::size_t(n % 3)];
            result.started = start.addSecs(n * 60);
            result.finished = result.started.addSecs(420);
            for (int q = 1; q <= questionsPerLevel; ++q) {
                const bool right = (q + n) % 4 != 0;
                result.answers[std::size_t(q - 1)] = right ? question(result.level, q)->correct : std::optional<char>();
                result.verdicts[std::size_t(q - 1)] = right;
                result.score += right;
            }
            result.mark = markFor(result.level, result.score);
            writeWholeFile(folder.path(), resultFileName(result), resultToJson(result));
        }
        return true;
    }();
    (void)filled;
    return folder;
}

void readTenThousandResults(benchmark::State &state)
{
    const QString folder = filledFolder().path();
    for (auto _ : state) {
        const JournalReading reading = readJournal(folder);
        benchmark::DoNotOptimize(classTable(reading.results));
        if (reading.results.size() != std::size_t(resultCount))
            state.SkipWithError("not every result was read");
    }
    state.counters["results"] = resultCount;
}
BENCHMARK(readTenThousandResults)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();
