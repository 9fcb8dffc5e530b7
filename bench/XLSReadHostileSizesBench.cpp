// The memory that small hostile workbooks make the read take, against the expanded size of the parts it reads: an .xls
// whose sheet list names thousands of sheets that all point at one substream, an .xlsx whose workbook part lists
// thousands of sheets without parts, and an .xlsx whose relationships part names a great many parts the package lacks.
// The goal is a peak heap within a few times the bytes read (peak_per_byte below 4). The relationships meet it, and so
// do the sheet lists longer than a workbook may have, which are refused before their sheets are made; a sheet list
// within the limit does not: every sheet still costs its model worksheet and BIFF sheet, a few hundred bytes against
// the twenty to forty bytes of its entry, though their parts and the facade's wrapper are made when first asked for.
// The workbooks are built in memory, as the reader's tests build theirs; the heap is counted by this program's global
// allocation functions.

#include "bench/HeapCounter.h"
#include "rtl/core/Exceptions.h"
#include "rtl/io/Streams.h"
#include "rtl/text/CodePages.h"
#include "tests/xls/biff/workbook/BIFFReadTestSupport.h"
#include "tests/xls/xlsx/XLSReadXLSXTestSupport.h"
#include "xls/api/XLSSpreadsheet.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <string>

namespace {

using xls::test::TBytes;
using xls::xlsx_test::TPackage;

// A workbook's bytes and the expanded size of the parts the read takes in.
struct THostileWorkbook {
    std::string Bytes;
    int64_t PartBytes = 0;
};

// A BIFF8 workbook whose sheet list has entries sheets, each pointing at the one worksheet substream that follows.
THostileWorkbook SheetListXls(int32_t entries) {
    TBytes records = xls::test::BOF8(xls::test::SubstreamGlobals);
    for (int32_t i = 0; i < entries; ++i) {
        const TBytes entry = xls::test::BoundSheet8(rtl::Utf8ToUnicode("S" + std::to_string(i)));
        records.insert(records.end(), entry.begin(), entry.end());
    }
    records =
        xls::test::Concat({records, xls::test::EOFRecord(), xls::test::Substream8(xls::test::SubstreamWorksheet, {})});
    const TBytes file = xls::test::CompoundWorkbook(records);
    return {std::string(file.begin(), file.end()), static_cast<int64_t>(records.size())};
}

// An .xlsx package whose workbook part lists entries sheets, none with a part.
THostileWorkbook SheetListXlsx(int32_t entries) {
    std::string list;
    for (int32_t i = 1; i <= entries; ++i) {
        list += "<sheet name=\"S" + std::to_string(i) + "\" sheetId=\"" + std::to_string(i) + "\"/>";
    }
    TPackage package = TPackage::WithSheets({});
    package.Parts["xl/workbook.xml"] = TPackage::Workbook(list);
    return {package.Zip(), static_cast<int64_t>(package.Parts["xl/workbook.xml"].size())};
}

// An .xlsx package of one sheet whose workbook relationships name entries parts that the package lacks.
THostileWorkbook LostPartsXlsx(int32_t entries) {
    TPackage package = TPackage::WithSheets({{"Sheet1", R"(<row r="1"><c r="A1"><v>1</v></c></row>)"}});
    for (int32_t i = 0; i < entries; ++i) {
        package.WorkbookRels += TPackage::Relationship("rIdM" + std::to_string(i), "customXml",
                                                       "../customXml/item" + std::to_string(i) + ".xml");
    }
    return {package.Zip(), static_cast<int64_t>(TPackage::Relationships(package.WorkbookRels).size())};
}

// Reads the workbook as the import does and reports the peak heap the read added, against the parts' bytes.
void ReadAndCount(benchmark::State& state, const THostileWorkbook& workbook) {
    int64_t peak = 0;
    bool refused = false;
    for (auto _ : state) {
        const int64_t live = bench::LiveHeapBytes();
        bench::ResetPeakHeapBytes();
        {
            rtl::TStringStream stream(workbook.Bytes);
            xls::TXLSSpreadsheet book(nullptr);
            try {
                book.LoadFromStream(stream, true);
            } catch (const rtl::Exception&) {
                refused = true;
            }
        }
        peak = bench::PeakHeapBytes() - live;
    }
    state.counters["part_MB"] = static_cast<double>(workbook.PartBytes) / 1e6;
    state.counters["peak_MB"] = static_cast<double>(peak) / 1e6;
    state.counters["peak_per_byte"] = static_cast<double>(peak) / static_cast<double>(workbook.PartBytes);
    state.counters["refused"] = refused ? 1 : 0;
}

void BM_ReadHostileWorkbook(benchmark::State& state, THostileWorkbook (*make)(int32_t)) {
    ReadAndCount(state, make(static_cast<int32_t>(state.range(0))));
}
BENCHMARK_CAPTURE(BM_ReadHostileWorkbook, XlsSheetListToOneSubstream, SheetListXls)
    ->Arg(1024)
    ->Arg(16384)
    ->Arg(65536)
    ->Arg(200000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadHostileWorkbook, XlsxSheetListWithoutParts, SheetListXlsx)
    ->Arg(1024)
    ->Arg(16384)
    ->Arg(65536)
    ->Arg(100000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadHostileWorkbook, XlsxRelationshipsToLostParts, LostPartsXlsx)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
