// Reads sheets of many notes and of many pictures (tests/xls/xlsx/XLSNotesAndPicturesPackages.h), each size and ten
// times it. The read must take time proportional to the count: matching each note's shape to its comment by a search
// of the comments, and each picture to its image by a search of the picture store, made both O(N^2).

#include "rtl/io/Streams.h"
#include "tests/xls/xlsx/XLSNotesAndPicturesPackages.h"
#include "xls/api/XLSSpreadsheet.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <functional>
#include <string>

namespace {

void ReadPackageRepeatedly(benchmark::State& state, const std::function<std::string(int32_t)>& make) {
    const auto count = static_cast<int32_t>(state.range(0));
    const std::string package = make(count);
    for (auto _ : state) {
        rtl::TStringStream stream(package);
        xls::TXLSSpreadsheet book(nullptr);
        book.LoadFromStream(stream, true);
    }
    state.SetComplexityN(count);
}

void BM_ReadSheetOfNotes(benchmark::State& state) {
    ReadPackageRepeatedly(state, xls::xlsx_test::NotesPackage);
}
BENCHMARK(BM_ReadSheetOfNotes)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

void BM_ReadDrawingOfPictures(benchmark::State& state) {
    ReadPackageRepeatedly(state, [](int32_t count) { return xls::xlsx_test::PicturesPackage(count); });
}
BENCHMARK(BM_ReadDrawingOfPictures)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

} // namespace
