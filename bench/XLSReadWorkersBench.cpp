// The .xls sales list (build/bench-data/sales-200k.xls, or TALLYVANE_SALES_LIST_XLS) read into a workbook model by
// the BIFF reader alone, its worksheets' cells on worker threads and on one thread (the reader's test switch), the
// two reads alternating in each iteration: the wall time of each, without the visit of the cells, and their ratio. A
// change to the workers must leave the one-thread read no slower, and the ratio shows what the workers gain on the
// cores the machine has free.

#include "rtl/text/CodePages.h"
#include "tests/xls/core/model/XLSPlainModelFactory.h"
#include "xls/biff/workbook/BIFF5.h"
#include "xls/core/base/XLSErrorManager.h"
#include "xls/core/model/workbook/Xc12Manager5.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// The seconds one read of the workbook at path takes.
double TimedBIFFRead(const std::string& path, bool oneThread) {
    xls::TXLSErrorManager errors;
    xls::model_test::TPlainModelFactory factory;
    xls::TXc12Manager manager(&factory, &errors);
    manager.CreateParts();
    xls::TBIFF5 biff(manager);
    biff.SetFilename(rtl::Utf8ToUnicode(path));
    biff.SetOneThread(oneThread);
    const auto start = std::chrono::steady_clock::now();
    biff.LoadFromFile();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count();
}

void BM_ReadSalesListXlsOnWorkers(benchmark::State& state) {
    const char* variable = std::getenv("TALLYVANE_SALES_LIST_XLS");
    const std::string path = variable != nullptr ? variable : "build/bench-data/sales-200k.xls";
    if (!std::filesystem::exists(path)) {
        state.SkipWithError(("no sales list at " + path + ": run `make bench`").c_str());
        return;
    }
    double workers = 0;
    double oneThread = 0;
    for (auto _ : state) {
        workers += TimedBIFFRead(path, false);
        oneThread += TimedBIFFRead(path, true);
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["workers ms"] = 1000 * workers / iterations;
    state.counters["one thread ms"] = 1000 * oneThread / iterations;
    state.counters["workers / one thread"] = workers / oneThread;
}
BENCHMARK(BM_ReadSalesListXlsOnWorkers)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

} // namespace
