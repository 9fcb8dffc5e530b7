// The memory that small hostile workbooks make the read take, against the expanded size of the parts it reads: an .xls
// whose sheet list names thousands of sheets that all point at one substream, an .xlsx whose workbook part lists
// thousands of sheets without parts, and an .xlsx whose relationships part names a great many parts the package lacks.
// The goal is a peak heap within a few times the bytes read (peak_per_byte below 4). The relationships meet it, and so
// do the sheet lists longer than a workbook may have, which are refused before their sheets are made; a sheet list
// within the limit does not: every sheet still costs its model worksheet and BIFF sheet, a few hundred bytes against
// the twenty to forty bytes of its entry, though their parts and the facade's wrapper are made when first asked for.
//
// And packages whose structure could make the read hold a part, or read its cells, more than once, measured against
// the file's expanded size (peak_per_expanded, the sum of its entries' inflated sizes; the goal is well below 1, the
// read holding no part twice and inflating none it does not read): many relationships of a type nothing reads to one
// part of 32 MB of zeros (a file of some 35 KB, once 2 GB for 64 of them), one such relationship to a part that
// inflates to hundreds of megabytes (a file of about a thousandth of that, once held whole), and thousands of sheet
// entries naming one worksheet part of 10,000 cells (once read for each entry: 2.5 GB and 107 s for 65,536).
//
// The workbooks are built in memory, as the reader's tests build theirs; the heap is counted by this program's global
// allocation functions, and on Linux the resident memory too (peak_rss_MB, rss_per_expanded), which also holds what
// the runtime's streams take with realloc (the copies of unread parts were such).

#include "bench/HeapCounter.h"
#include "rtl/core/Exceptions.h"
#include "rtl/io/Streams.h"
#include "rtl/text/CodePages.h"
#include "tests/xls/biff/workbook/BIFFReadTestSupport.h"
#include "tests/xls/xlsx/XLSReadXLSXTestSupport.h"
#include "xls/api/XLSSpreadsheet.h"
#include "xls/core/zip/XLSZip.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>

#ifdef __linux__
#include <fstream>
#include <malloc.h>
#endif

namespace {

using xls::test::TBytes;
using xls::xlsx_test::TPackage;

// A workbook's bytes, the expanded size of the parts the read takes in and the expanded size of the whole file.
struct THostileWorkbook {
    std::string Bytes;
    int64_t PartBytes = 0;
    int64_t ExpandedBytes = 0;
};

// The sum of the inflated sizes of a package's entries.
int64_t ExpandedSize(const std::string& package) {
    rtl::TStringStream stream(package);
    xls::TXLSZipArchive archive;
    archive.OpenRead(stream);
    int64_t size = 0;
    for (int32_t i = 0; i < archive.Count(); ++i) {
        size += archive.GetFile(i).UncompressedSize();
    }
    return size;
}

THostileWorkbook PackageWorkbook(const std::string& bytes, int64_t partBytes) {
    return {bytes, partBytes, ExpandedSize(bytes)};
}

// A part of zeros as long as asked, made as it is read, so that a part of a gigabyte costs no gigabyte here.
class TZerosStream : public rtl::TStream {
public:
    explicit TZerosStream(int64_t size) : FSize(size) {}
    int32_t Read(void* buffer, int32_t count) override {
        const auto taken = static_cast<int32_t>(std::clamp<int64_t>(FSize - FPosition, 0, count));
        std::memset(buffer, 0, static_cast<size_t>(taken));
        FPosition += taken;
        return taken;
    }
    int32_t Write(const void*, int32_t) override { return 0; }
    int64_t Seek(int64_t offset, rtl::TSeekOrigin origin) override {
        FPosition = SeekTarget(offset, origin, FPosition);
        return FPosition;
    }
    int64_t Size() override { return FSize; }

private:
    int64_t FSize;
    int64_t FPosition = 0;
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
    return {std::string(file.begin(), file.end()), static_cast<int64_t>(records.size()),
            static_cast<int64_t>(records.size())};
}

// An .xlsx package whose workbook part lists entries sheets, none with a part.
THostileWorkbook SheetListXlsx(int32_t entries) {
    std::string list;
    for (int32_t i = 1; i <= entries; ++i) {
        list += "<sheet name=\"S" + std::to_string(i) + "\" sheetId=\"" + std::to_string(i) + "\"/>";
    }
    TPackage package = TPackage::WithSheets({});
    package.Parts["xl/workbook.xml"] = TPackage::Workbook(list);
    return PackageWorkbook(package.Zip(), static_cast<int64_t>(package.Parts["xl/workbook.xml"].size()));
}

// An .xlsx package of one sheet whose workbook relationships name entries parts that the package lacks.
THostileWorkbook LostPartsXlsx(int32_t entries) {
    TPackage package = TPackage::WithSheets({{"Sheet1", R"(<row r="1"><c r="A1"><v>1</v></c></row>)"}});
    for (int32_t i = 0; i < entries; ++i) {
        package.WorkbookRels += TPackage::Relationship("rIdM" + std::to_string(i), "customXml",
                                                       "../customXml/item" + std::to_string(i) + ".xml");
    }
    return PackageWorkbook(package.Zip(), static_cast<int64_t>(TPackage::Relationships(package.WorkbookRels).size()));
}

// An .xlsx package of one sheet whose workbook relationships name one part of 32 MB of zeros entries times, under a
// type nothing reads, by several spellings of its path.
THostileWorkbook RelationshipsToOnePartXlsx(int32_t entries) {
    constexpr int64_t ZerosSize = 32 * 1024 * 1024;
    TPackage package = TPackage::WithSheets({{"Sheet1", R"(<row r="1"><c r="A1"><v>1</v></c></row>)"}});
    static constexpr const char* Spellings[] = {"media/zeros.bin", "./media/zeros.bin", "/xl/media/ZEROS.bin"};
    for (int32_t i = 0; i < entries; ++i) {
        package.WorkbookRels +=
            TPackage::Relationship("rIdZ" + std::to_string(i), "customXml", Spellings[i % std::size(Spellings)]);
    }
    TZerosStream zeros(ZerosSize);
    return PackageWorkbook(package.Zip({{"xl/media/zeros.bin", &zeros}}),
                           static_cast<int64_t>(TPackage::Relationships(package.WorkbookRels).size()));
}

// An .xlsx package of one sheet whose workbook relationships name one part, of a type nothing reads, that inflates to
// megabytes MB of zeros.
THostileWorkbook UnreadPartXlsx(int32_t megabytes) {
    TPackage package = TPackage::WithSheets({{"Sheet1", R"(<row r="1"><c r="A1"><v>1</v></c></row>)"}});
    package.WorkbookRels += TPackage::Relationship("rIdZ", "customXml", "media/zeros.bin");
    TZerosStream zeros(int64_t{megabytes} * 1024 * 1024);
    return PackageWorkbook(package.Zip({{"xl/media/zeros.bin", &zeros}}),
                           static_cast<int64_t>(TPackage::Relationships(package.WorkbookRels).size()));
}

// An .xlsx package whose workbook part lists entries sheets, all on one worksheet part of 10,000 cells.
THostileWorkbook SheetListToOnePartXlsx(int32_t entries) {
    std::string rows;
    for (int32_t row = 1; row <= 1000; ++row) {
        rows += "<row r=\"" + std::to_string(row) + "\">";
        for (char col = 'A'; col <= 'J'; ++col) {
            rows += std::string("<c r=\"") + col + std::to_string(row) + "\"><v>" + std::to_string(row) + "</v></c>";
        }
        rows += "</row>";
    }
    TPackage package = TPackage::WithSheets({{"Sheet1", rows}});
    std::string list;
    for (int32_t i = 1; i <= entries; ++i) {
        list += "<sheet name=\"S" + std::to_string(i) + "\" sheetId=\"" + std::to_string(i) + "\" r:id=\"rId1\"/>";
    }
    package.Parts["xl/workbook.xml"] = TPackage::Workbook(list);
    return PackageWorkbook(package.Zip(), static_cast<int64_t>(package.Parts["xl/workbook.xml"].size() +
                                                               package.Parts["xl/worksheets/sheet1.xml"].size()));
}

#ifdef __linux__
// A size line of /proc/self/status ("VmRSS:", "VmHWM:") in bytes.
int64_t StatusBytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) {
            return std::stoll(line.substr(field.size())) * 1024;
        }
    }
    return -1;
}

// The resident memory now, after the heap gave back what it could, with the peak started again from it.
int64_t ResetPeakResident() {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
    return StatusBytes("VmRSS:");
}

int64_t PeakResident() {
    return StatusBytes("VmHWM:");
}
#else
int64_t ResetPeakResident() {
    return -1;
}

int64_t PeakResident() {
    return -1;
}
#endif

// Reads the workbook as the import does and reports the peak heap and resident memory the read added, against the
// parts' bytes and the file's expanded size.
void ReadAndCount(benchmark::State& state, const THostileWorkbook& workbook) {
    int64_t peak = 0;
    int64_t residentPeak = 0;
    bool refused = false;
    for (auto _ : state) {
        const int64_t resident = ResetPeakResident();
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
        residentPeak = PeakResident() - resident;
    }
    state.counters["file_MB"] = static_cast<double>(workbook.Bytes.size()) / 1e6;
    state.counters["part_MB"] = static_cast<double>(workbook.PartBytes) / 1e6;
    state.counters["expanded_MB"] = static_cast<double>(workbook.ExpandedBytes) / 1e6;
    state.counters["peak_MB"] = static_cast<double>(peak) / 1e6;
    state.counters["peak_per_byte"] = static_cast<double>(peak) / static_cast<double>(workbook.PartBytes);
    state.counters["peak_per_expanded"] = static_cast<double>(peak) / static_cast<double>(workbook.ExpandedBytes);
    state.counters["peak_rss_MB"] = static_cast<double>(residentPeak) / 1e6;
    state.counters["rss_per_expanded"] =
        static_cast<double>(residentPeak) / static_cast<double>(workbook.ExpandedBytes);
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
BENCHMARK_CAPTURE(BM_ReadHostileWorkbook, XlsxRelationshipsToOnePart, RelationshipsToOnePartXlsx)
    ->Arg(64)
    ->Arg(640)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadHostileWorkbook, XlsxUnreadPartInflatingToMB, UnreadPartXlsx)
    ->Arg(256)
    ->Arg(1024)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadHostileWorkbook, XlsxSheetListToOnePart, SheetListToOnePartXlsx)
    ->Arg(1024)
    ->Arg(16384)
    ->Arg(65536)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
