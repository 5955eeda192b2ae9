// How much one log line costs to format: the start-up writes a handful, the error hooks more.
#include "core/utils/log_format.h"

#include <benchmark/benchmark.h>

static void BM_LogEntry(benchmark::State& state) {
    // Time and text are prepared outside the loop, so only entry() is measured.
    const QDateTime now = QDateTime::currentDateTime();
    const QString message = QStringLiteral("App launched successfully");
    for (auto _ : state)
        benchmark::DoNotOptimize(log_format::entry(now, QLatin1StringView("INFO"), message));
}
BENCHMARK(BM_LogEntry);

static void BM_ErrorEntry(benchmark::State& state) {
    const QDateTime now = QDateTime::currentDateTime();
    for (auto _ : state) {
        // Built inside the loop on purpose: an error line pays for joining its title, error and
        // stack as well as for entry(), so this result minus BM_LogEntry roughly shows the cost of
        // the joining.
        const QString message = log_format::errorMessage(QStringLiteral("Failed to clean old logs"),
                                                         QStringLiteral("permission denied"),
                                                         QStringLiteral("#0 main\n#1 start"));
        benchmark::DoNotOptimize(log_format::entry(now, QLatin1StringView("ERROR"), message));
    }
}
BENCHMARK(BM_ErrorEntry);

BENCHMARK_MAIN();
