// The sheets of an .xls workbook whose chart sheet stands between worksheets: the chart sheet has its place and no
// BIFF sheet, and each worksheet's drawing takes the pictures of its own BIFF sheet, also where its wrapper is made
// only when the sheet is first asked for.

#include "tests/xls/api/XLSApiTestSupport.h"
#include "tests/xls/biff/drawing/DrawingTestSupport.h"
#include "xls/api/XLSWorksheet.h"
#include "xls/biff/BIFF_RecordIds.h"
#include "xls/core/model/package/Xc12GraphicManager.h"

#include <gtest/gtest.h>

namespace xls {
namespace {

using namespace test;

// A sheet drawing of one picture shape showing stored picture 1, anchored from column col.
TBytes OnePictureDrawing(uint16_t col) {
    TBytes shape = Container(
        0xF004, {FSP(1025, 0x0A00, 75), OPTRecord({{0x4104, 1}}), ClientAnchor(col, 1, col + 2, 5), ClientData()});
    return Concat({Record(BIFFRecordMsoDrawing, DgContainer(1, shape)), Record(BIFFRecordObj, ObjBody(8, 1))});
}

TBytes PictureGroup() {
    return Record(BIFFRecordMsoDrawingGroup, DggContainer({BSE(6, 2, PNGBlip({0x89, 'P', 'N', 'G'}))}));
}

TBytes ChartSubstream() {
    return Substream8(SubstreamChart, {Record(0x1002, TBytes(16))});
}

// Reads file into book.
void Load(TXLSSpreadsheet& book, const TBytes& file) {
    rtl::TMemoryStream stream;
    stream.WriteBuffer(file.data(), static_cast<int32_t>(file.size()));
    stream.Seek(0, rtl::soBeginning);
    book.LoadFromStream(stream, true);
}

// Sheets Empty, Chart (a chart sheet), Plain and Pictured, of which only the last has a picture.
TBytes OnePicturedSheetAfterAChartSheet() {
    return CompoundWorkbook(Concat({
        Concat({BOF8(SubstreamGlobals), CellGlobals(), PictureGroup(), BoundSheet8(u"Empty"),
                BoundSheet8(u"Chart", 0, 2), BoundSheet8(u"Plain"), BoundSheet8(u"Pictured"), EOFRecord()}),
        Substream8(SubstreamWorksheet, {}),
        ChartSubstream(),
        Substream8(SubstreamWorksheet, {}),
        Substream8(SubstreamWorksheet, {OnePictureDrawing(2)}),
    }));
}

TEST(XLSBIFFChartSheetPictures, EachWorksheetTakesItsOwnPictures) {
    const TBytes file = CompoundWorkbook(Concat({
        Concat({BOF8(SubstreamGlobals), CellGlobals(), PictureGroup(), BoundSheet8(u"First"),
                BoundSheet8(u"Chart", 0, 2), BoundSheet8(u"Second"), EOFRecord()}),
        Substream8(SubstreamWorksheet, {OnePictureDrawing(1)}),
        ChartSubstream(),
        Substream8(SubstreamWorksheet, {OnePictureDrawing(4)}),
    }));
    auto book = api_test::NewSpreadsheet();
    Load(*book, file);
    ASSERT_EQ(book->GetSheetCount(), 3);
    EXPECT_TRUE(book->GetSheet(1)->IsChartSheet());
    EXPECT_EQ(book->GetSheet(1)->GetDrawing().GetImages().Count(), 0);
    for (const int32_t i : {0, 2}) {
        const TXLSDrawing& drawing = book->GetSheet(i)->GetDrawing();
        ASSERT_EQ(drawing.GetImages().Count(), 1) << i;
        EXPECT_EQ(drawing.GetImages().GetItem(0).GetAnchor().GetFrom()->GetCol(), i == 0 ? 1 : 4);
        EXPECT_EQ(Utf8(drawing.GetImages().GetItem(0).GetImage()->FileName()), i == 0 ? "Pict1_1.png" : "Pict3_1.png");
    }
}

// A worksheet without pictures, whether first asked for in the model's after-read event (before the BIFF sheets are
// handed out) or after the read, takes the objects of its own BIFF sheet: the picture hook places a picture there and
// nowhere else.
TEST(XLSBIFFChartSheetPictures, AWorksheetAskedForLaterTakesItsOwnBIFFSheet) {
    auto book = api_test::NewSpreadsheet();
    book->GetManager()->SetOnAfterRead([&](rtl::TObject*) { book->GetSheet(0); });
    Load(*book, OnePicturedSheetAfterAChartSheet());
    ASSERT_EQ(book->GetSheetCount(), 4);
    const TXLSDrawing& pictured = book->GetSheet(3)->GetDrawing();
    ASSERT_EQ(pictured.GetImages().Count(), 1);
    EXPECT_EQ(Utf8(pictured.GetImages().GetItem(0).GetImage()->FileName()), "Pict4_1.png");
    EXPECT_EQ(book->GetSheet(1)->GetDrawing().GetBIFFObjects(), nullptr);
    const TXLSBIFFDrawingObjects* empty = book->GetSheet(0)->GetDrawing().GetBIFFObjects();
    const TXLSBIFFDrawingObjects* plain = book->GetSheet(2)->GetDrawing().GetBIFFObjects();
    ASSERT_NE(empty, nullptr);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->PictureCount(), 0);
    ASSERT_TRUE(book->AddPicture(pictured.GetImages().GetItem(0), 2, 0, 0));
    EXPECT_EQ(plain->PictureCount(), 1);
    EXPECT_EQ(empty->PictureCount(), 0);
    EXPECT_EQ(pictured.GetBIFFObjects()->PictureCount(), 1);
}

// A sheet first asked for after the switch to .xlsx has no BIFF sheet, as those asked for before it.
TEST(XLSBIFFChartSheetPictures, AfterTheSwitchToXlsxASheetAskedForHasNoBIFFSheet) {
    auto book = api_test::NewSpreadsheet();
    Load(*book, OnePicturedSheetAfterAChartSheet());
    book->SetVersion(xvExcel2007);
    for (int32_t i = 0; i < book->GetSheetCount(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(book->GetSheet(i)->GetDrawing().GetBIFFObjects(), nullptr);
    }
    EXPECT_EQ(book->GetSheet(3)->GetDrawing().GetImages().Count(), 1);
    EXPECT_FALSE(book->AddPicture(book->GetSheet(3)->GetDrawing().GetImages().GetItem(0), 2, 0, 0));
}

} // namespace
} // namespace xls
