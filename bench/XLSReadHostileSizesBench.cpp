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
// inflates to hundreds of megabytes (a file of about a thousandth of that, once held whole), thousands of sheet
// entries naming one worksheet part of 10,000 cells (once read for each entry: 2.5 GB and 107 s for 65,536), a
// drawing whose pictures name one image part of 32 MB through four spellings of its path (once inflated and kept for
// each picture: 3.2 GB for 100), and charts naming one style part of 8 MB (once parsed into a tree of some 25 times
// its size for each chart, also by a read that never looks at it: 3.5 GB for 20 charts of a smaller part, 210 MB for
// one chart of this one).
//
// The workbooks are built in memory, as the reader's tests build theirs; the heap is counted by this program's global
// allocation functions, and on Linux the resident memory too (peak_rss_MB, rss_per_expanded), which also holds what
// the runtime's streams take with realloc (the copies of unread parts were such).

#include "bench/HeapCounter.h"
#include "rtl/core/Exceptions.h"
#include "rtl/io/Streams.h"
#include "rtl/text/CodePages.h"
#include "tests/xls/biff/workbook/BIFFReadTestSupport.h"
#include "tests/xls/drawing/DrawingPartText.h"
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

// A sheet whose drawing holds one part's drawing anchors, given with their relationships.
TPackage DrawingPackage(const std::string& anchors, const std::string& relationships) {
    TPackage package = TPackage::WithSheets({{"Sheet1", ""}});
    package.SetWorksheet(1, R"(<sheetData><row r="1"><c r="A1"><v>1</v></c></row></sheetData><drawing r:id="rIdD"/>)");
    package.Parts["xl/worksheets/_rels/sheet1.xml.rels"] =
        TPackage::Relationships(TPackage::Relationship("rIdD", "drawing", "../drawings/drawing1.xml"));
    package.Parts["xl/drawings/drawing1.xml"] =
        R"(<xdr:wsDr xmlns:xdr="http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing")"
        R"( xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main")"
        R"( xmlns:c="http://schemas.openxmlformats.org/drawingml/2006/chart")"
        R"( xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)" +
        anchors + "</xdr:wsDr>";
    package.Parts["xl/drawings/_rels/drawing1.xml.rels"] = TPackage::Relationships(relationships);
    return package;
}

// An .xlsx package whose drawing shows pictures pictures, all of one image part of 32 MB of zeros, named by four
// spellings of its path in turn.
THostileWorkbook PicturesOfOneImagePartXlsx(int32_t pictures) {
    constexpr int64_t ImageSize = 32 * 1024 * 1024;
    static constexpr const char* Spellings[] = {"../media/image1.png", "../media/./image1.png", "../media/IMAGE1.PNG",
                                                "/xl/media/image1.png"};
    std::string anchors;
    std::string relationships;
    for (int32_t i = 0; i < pictures; ++i) {
        const std::string id = "rIdI" + std::to_string(i);
        anchors += xls::drawing_test::TwoCellAnchor(
            R"(<xdr:pic><xdr:nvPicPr><xdr:cNvPr id=")" + std::to_string(i + 2) +
            R"(" name="Picture"/><xdr:cNvPicPr/></xdr:nvPicPr><xdr:blipFill><a:blip r:embed=")" + id +
            R"("/></xdr:blipFill></xdr:pic><xdr:clientData/>)");
        relationships += TPackage::Relationship(id, "image", Spellings[i % std::size(Spellings)]);
    }
    const TPackage package = DrawingPackage(anchors, relationships);
    TZerosStream zeros(ImageSize);
    return PackageWorkbook(package.Zip({{"xl/media/image1.png", &zeros}}), ImageSize);
}

// An .xlsx package whose drawing shows charts charts, each of its own chart part naming one chart style part of about
// 8 MB (elements with an attribute each, as a style part's entries are).
THostileWorkbook ChartsOfOneStylePartXlsx(int32_t charts) {
    constexpr size_t StyleSize = 8 * 1024 * 1024;
    std::string style = R"(<cs:chartStyle xmlns:cs="http://schemas.microsoft.com/office/drawing/2012/chartStyle")"
                        R"( xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" id="201">)";
    while (style.size() < StyleSize) {
        style += R"(<cs:axisTitle mods="ignoreCSTransforms"><cs:lnRef idx="0"/></cs:axisTitle>)";
    }
    style += "</cs:chartStyle>";
    std::string anchors;
    std::string relationships;
    TPackage package;
    for (int32_t i = 1; i <= charts; ++i) {
        const std::string id = "rIdC" + std::to_string(i);
        const std::string chart = "chart" + std::to_string(i) + ".xml";
        anchors += xls::drawing_test::TwoCellAnchor(
            R"(<xdr:graphicFrame macro=""><xdr:nvGraphicFramePr><xdr:cNvPr id=")" + std::to_string(i + 1) +
            R"(" name="Chart"/><xdr:cNvGraphicFramePr/></xdr:nvGraphicFramePr><a:graphic><a:graphicData )"
            R"(uri="http://schemas.openxmlformats.org/drawingml/2006/chart"><c:chart r:id=")" +
            id + R"("/></a:graphicData></a:graphic></xdr:graphicFrame><xdr:clientData/>)");
        relationships += TPackage::Relationship(id, "chart", "../charts/" + chart);
        package.Parts["xl/charts/" + chart] =
            R"(<c:chartSpace xmlns:c="http://schemas.openxmlformats.org/drawingml/2006/chart"><c:chart>)"
            R"(<c:plotArea><c:barChart><c:ser><c:idx val="0"/></c:ser></c:barChart></c:plotArea></c:chart>)"
            R"(</c:chartSpace>)";
        package.Parts["xl/charts/_rels/" + chart + ".rels"] =
            TPackage::Relationships(R"(<Relationship Id="rId1" Target="style1.xml")"
                                    R"( Type="http://schemas.microsoft.com/office/2011/relationships/chartStyle"/>)");
    }
    TPackage workbook = DrawingPackage(anchors, relationships);
    workbook.Parts.insert(package.Parts.begin(), package.Parts.end());
    workbook.Parts["xl/charts/style1.xml"] = style;
    return PackageWorkbook(workbook.Zip(), static_cast<int64_t>(style.size()));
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
BENCHMARK_CAPTURE(BM_ReadHostileWorkbook, XlsxPicturesOfOneImagePart, PicturesOfOneImagePartXlsx)
    ->Arg(4)
    ->Arg(100)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadHostileWorkbook, XlsxChartsOfOneStylePart, ChartsOfOneStylePartXlsx)
    ->Arg(1)
    ->Arg(20)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
