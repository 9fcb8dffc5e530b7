// Reads a generated workbook of many drawing objects through the component and lists them as the facade does: one
// sheet whose drawing holds 300 charts (bar charts of four series of 500 cached points each, every chart its own part)
// and 300 pictures (a small PNG file, every picture its own part). The workbook is written once to
// build/bench-data/drawings-300.xlsx (or the file named by TALLYVANE_DRAWINGS), where a peer reader can load it too:
//   /usr/bin/python3 -c "import openpyxl, time; t = time.time();
//   openpyxl.load_workbook('build/bench-data/drawings-300.xlsx'); print(time.time() - t)"

#include "rtl/io/Streams.h"
#include "rtl/text/CodePages.h"
#include "xls/api/XLSSpreadsheet.h"
#include "xls/api/XLSWorksheet.h"
#include "xls/core/zip/XLSZip.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// Builds an xlsx package in memory from string-generated parts, zips it once to disk and times how
// long the component takes to read it and list its drawing objects. WorkbookParts assembles every
// part; the small builders below it supply relationship, anchor, chart-frame, picture and chart
// markup, with ids that must match across parts. WorkbookPath writes the archive only when the
// file is missing. BM_ReadDrawings then reads the file three times, touches each chart's kinds,
// and reports an error if the count is not Charts + Pictures.
constexpr int Charts = 300;
constexpr int Pictures = 300;
constexpr int SeriesPerChart = 4;
constexpr int PointsPerSeries = 500;

// Each relationship type is this prefix joined to a short name such as "chart" or "image".
const std::string RelTypes = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

// The id given here must equal the r:id or r:embed written in the referring part, or the target
// cannot be resolved.
std::string Relationship(const std::string& id, const std::string& type, const std::string& target) {
    return "<Relationship Id=\"" + id + "\" Type=\"" + RelTypes + type + "\" Target=\"" + target + "\"/>";
}

std::string Relationships(const std::string& items) {
    return R"(<?xml version="1.0" encoding="UTF-8"?>)"
           R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)" +
           items + "</Relationships>";
}

// Column and row are zero-based cell indices; offsets are always zero, so each corner sits exactly
// on a cell corner.
std::string Marker(const char* name, int col, int row) {
    return "<xdr:" + std::string(name) + "><xdr:col>" + std::to_string(col) + "</xdr:col><xdr:colOff>0</xdr:colOff>" +
           "<xdr:row>" + std::to_string(row) + "</xdr:row><xdr:rowOff>0</xdr:rowOff></xdr:" + name + ">";
}

// Each object gets its own band of 20 rows, spanning columns 0 to 8 and 18 rows. For example,
// index 3 runs from row 60 to row 78. Pictures are passed Charts + i, so picture 0 starts at row
// 6000, below the last chart.
std::string Anchor(int index, const std::string& object) {
    const int row = index * 20;
    return "<xdr:twoCellAnchor>" + Marker("from", 0, row) + Marker("to", 8, row + 18) + object +
           "<xdr:clientData/></xdr:twoCellAnchor>";
}

// The shape id is index + 2, while the name and relationship use index + 1. For index 0 that gives
// id 2, "Chart 1" and rIdC1, which matches the relationship WorkbookParts adds for chart1.xml.
std::string ChartFrame(int index) {
    const std::string n = std::to_string(index + 1);
    return R"(<xdr:graphicFrame macro=""><xdr:nvGraphicFramePr><xdr:cNvPr id=")" + std::to_string(index + 2) +
           R"(" name="Chart )" + n +
           R"("/><xdr:cNvGraphicFramePr/></xdr:nvGraphicFramePr><xdr:xfrm><a:off x="0" y="0"/><a:ext cx="0" cy="0"/>)"
           R"(</xdr:xfrm><a:graphic><a:graphicData uri="http://schemas.openxmlformats.org/drawingml/2006/chart">)"
           R"(<c:chart r:id="rIdC)" +
           n + R"("/></a:graphicData></a:graphic></xdr:graphicFrame>)";
}

// Shape ids start at Charts + 2 = 302, just past the charts' 2 to 301, so every shape in the
// drawing has a distinct id.
std::string Picture(int index) {
    const std::string n = std::to_string(index + 1);
    return R"(<xdr:pic><xdr:nvPicPr><xdr:cNvPr id=")" + std::to_string(Charts + index + 2) + R"(" name="Picture )" + n +
           R"("/><xdr:cNvPicPr><a:picLocks noChangeAspect="1"/></xdr:cNvPicPr></xdr:nvPicPr><xdr:blipFill>)"
           R"(<a:blip r:embed="rIdI)" +
           n +
           R"("/><a:stretch><a:fillRect/></a:stretch></xdr:blipFill><xdr:spPr><a:prstGeom prst="rect"><a:avLst/>)"
           R"(</a:prstGeom></xdr:spPr></xdr:pic>)";
}

// Each series names column A + s, rows 1 to PointsPerSeries, as its formula, but the sheet has no
// cells, so the values come only from the cache. Each cached value is (p * 7 + s + index) % 997
// followed by ".5". For example, p 2, s 1, index 0 gives "15.5". The two axes, ids 1 and 2, name
// each other as their crossing axis.
std::string ChartPart(int index) {
    std::string series;
    for (int s = 0; s < SeriesPerChart; ++s) {
        series += "<c:ser><c:idx val=\"" + std::to_string(s) + "\"/><c:order val=\"" + std::to_string(s) +
                  "\"/><c:val><c:numRef><c:f>Sheet1!$" + static_cast<char>('A' + s) + "$1:$" +
                  static_cast<char>('A' + s) + "$" + std::to_string(PointsPerSeries) +
                  "</c:f><c:numCache><c:formatCode>General</c:formatCode><c:ptCount val=\"" +
                  std::to_string(PointsPerSeries) + "\"/>";
        for (int p = 0; p < PointsPerSeries; ++p) {
            series += "<c:pt idx=\"" + std::to_string(p) + "\"><c:v>" + std::to_string((p * 7 + s + index) % 997) +
                      ".5</c:v></c:pt>";
        }
        series += "</c:numCache></c:numRef></c:val></c:ser>";
    }
    return R"(<?xml version="1.0" encoding="UTF-8"?><c:chartSpace)"
           R"( xmlns:c="http://schemas.openxmlformats.org/drawingml/2006/chart")"
           R"( xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main"><c:chart><c:plotArea><c:layout/>)"
           R"(<c:barChart><c:barDir val="col"/><c:grouping val="clustered"/>)" +
           series +
           R"(<c:axId val="1"/><c:axId val="2"/></c:barChart><c:catAx><c:axId val="1"/><c:crossAx val="2"/></c:catAx>)"
           R"(<c:valAx><c:axId val="2"/><c:crossAx val="1"/></c:valAx></c:plotArea></c:chart></c:chartSpace>)";
}

// A PNG of 7 by 3 pixels (tests/data/pictures/picture.png); every picture is a part of its own.
std::string PngBytes() {
    // The length is passed explicitly because the bytes contain zeros; construction from the
    // pointer alone would stop at the first one.
    return std::string("\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x07\x00\x00"
                       "\x00\x03\x01\x03\x00\x00\x00\x65\x0d\x87\x86\x00\x00\x00\x03\x50\x4c\x54\x45\x00\x80\x00"
                       "\x9c\xf9\xa5\x91\x00\x00\x00\x0b\x49\x44\x41\x54\x08\xd7\x63\x60\x00\x01\x00\x00\x06\x00"
                       "\x01\x66\xf4\xc9\x6c\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
                       83);
}

// The fixed parts come first. Each chart and picture part is appended inside the loops while the
// drawing XML and its relationships accumulate. The drawing and its relationship file can only be
// added after both loops.
std::vector<std::pair<std::string, std::string>> WorkbookParts() {
    std::vector<std::pair<std::string, std::string>> parts;
    parts.emplace_back(
        "[Content_Types].xml",
        R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
        R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
        R"(<Default Extension="xml" ContentType="application/xml"/>)"
        R"(<Default Extension="png" ContentType="image/png"/>)"
        R"(<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>)"
        R"(<Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>)"
        R"(<Override PartName="/xl/drawings/drawing1.xml" ContentType="application/vnd.openxmlformats-officedocument.drawing+xml"/>)"
        R"(</Types>)");
    parts.emplace_back("_rels/.rels", Relationships(Relationship("rId1", "officeDocument", "xl/workbook.xml")));
    parts.emplace_back("xl/workbook.xml",
                       R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main")"
                       R"( xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)"
                       R"(<sheets><sheet name="Sheet1" sheetId="1" r:id="rId1"/></sheets></workbook>)");
    parts.emplace_back("xl/_rels/workbook.xml.rels",
                       Relationships(Relationship("rId1", "worksheet", "worksheets/sheet1.xml")));
    // sheetData is empty; the sheet's only content is the reference to the drawing through rId1.
    parts.emplace_back("xl/worksheets/sheet1.xml",
                       R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main")"
                       R"( xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)"
                       R"(<sheetData/><drawing r:id="rId1"/></worksheet>)");
    parts.emplace_back("xl/worksheets/_rels/sheet1.xml.rels",
                       Relationships(Relationship("rId1", "drawing", "../drawings/drawing1.xml")));
    std::string drawing = R"(<xdr:wsDr xmlns:xdr="http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing")"
                          R"( xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main")"
                          R"( xmlns:c="http://schemas.openxmlformats.org/drawingml/2006/chart")"
                          R"( xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)";
    std::string drawingRels;
    // Each chart adds one anchor to the drawing, one relationship and one part. The "rIdC" and
    // "rIdI" prefixes keep chart and picture ids from colliding.
    for (int i = 0; i < Charts; ++i) {
        const std::string n = std::to_string(i + 1);
        drawing += Anchor(i, ChartFrame(i));
        drawingRels += Relationship("rIdC" + n, "chart", "../charts/chart" + n + ".xml");
        parts.emplace_back("xl/charts/chart" + n + ".xml", ChartPart(i));
    }
    for (int i = 0; i < Pictures; ++i) {
        const std::string n = std::to_string(i + 1);
        drawing += Anchor(Charts + i, Picture(i));
        drawingRels += Relationship("rIdI" + n, "image", "../media/image" + n + ".png");
        // All pictures carry identical bytes, but each is stored as a separate part.
        parts.emplace_back("xl/media/image" + n + ".png", PngBytes());
    }
    parts.emplace_back("xl/drawings/drawing1.xml", drawing + "</xdr:wsDr>");
    parts.emplace_back("xl/drawings/_rels/drawing1.xml.rels", Relationships(drawingRels));
    return parts;
}

// The workbook's path, written when it is not there.
std::string WorkbookPath() {
    // The environment variable, when set, overrides the default path relative to the working
    // directory.
    const char* named = std::getenv("TALLYVANE_DRAWINGS");
    const std::string path = named != nullptr ? named : "build/bench-data/drawings-300.xlsx";
    // An existing file is reused without checking its contents, so changing the constants above
    // needs the old file removed.
    if (std::filesystem::exists(path)) {
        return path;
    }
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // The archive is built in a string stream and written to disk in one step afterwards.
    rtl::TStringStream out;
    xls::TXLSZipArchive archive;
    archive.OpenWrite(out);
    for (const auto& [name, text] : WorkbookParts()) {
        rtl::TStringStream data(text);
        archive.AddFile(rtl::Utf8ToUnicode(name), data);
    }
    archive.Close();
    // Binary mode keeps the zip bytes from being altered by newline translation.
    std::ofstream(path, std::ios::binary) << out.DataString();
    return path;
}

// Generation happens before the timed loop, so only reading is measured. Each iteration builds a
// fresh spreadsheet and reads the file from disk. objects keeps the count from the last iteration.
void BM_ReadDrawings(benchmark::State& state) {
    const std::string path = WorkbookPath();
    int64_t objects = 0;
    for (auto _ : state) {
        xls::TXLSSpreadsheet book(nullptr);
        book.SetFilename(rtl::Utf8ToUnicode(path));
        book.Read();
        const xls::TXLSDrawing& drawing = book.GetSheet(0)->GetDrawing();
        objects = drawing.GetCharts().Count() + drawing.GetImages().Count();
        for (int32_t i = 0; i < drawing.GetCharts().Count(); ++i) {
            // GetKinds is called for every chart so the listing is part of the timing;
            // DoNotOptimize keeps the call from being dropped.
            benchmark::DoNotOptimize(drawing.GetCharts().GetItem(i).GetKinds());
        }
    }
    // Checked once after timing: anything other than 600 objects marks the run as failed instead
    // of reporting a misleading time.
    if (objects != Charts + Pictures) {
        state.SkipWithError(("listed " + std::to_string(objects) + " objects").c_str());
    }
    state.counters["objects"] = static_cast<double>(objects);
}
// Three fixed iterations, timed by wall clock, since reading includes file and zip work off the
// processor.
BENCHMARK(BM_ReadDrawings)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace

// Supplies main, which runs the registered benchmark.
BENCHMARK_MAIN();
