// The sheets of an .xls workbook whose chart sheet stands between two worksheets: the chart sheet has its place and no
// BIFF sheet, and each worksheet's drawing takes the pictures of its own BIFF sheet.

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

TEST(XLSBIFFChartSheetPictures, EachWorksheetTakesItsOwnPictures) {
    const TBytes group = Record(BIFFRecordMsoDrawingGroup, DggContainer({BSE(6, 2, PNGBlip({0x89, 'P', 'N', 'G'}))}));
    const TBytes file = CompoundWorkbook(Concat({
        Concat({BOF8(SubstreamGlobals), CellGlobals(), group, BoundSheet8(u"First"), BoundSheet8(u"Chart", 0, 2),
                BoundSheet8(u"Second"), EOFRecord()}),
        Substream8(SubstreamWorksheet, {OnePictureDrawing(1)}),
        Substream8(SubstreamChart, {Record(0x1002, TBytes(16))}),
        Substream8(SubstreamWorksheet, {OnePictureDrawing(4)}),
    }));
    rtl::TMemoryStream stream;
    stream.WriteBuffer(file.data(), static_cast<int32_t>(file.size()));
    stream.Seek(0, rtl::soBeginning);
    auto book = api_test::NewSpreadsheet();
    book->LoadFromStream(stream, true);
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

} // namespace
} // namespace xls
