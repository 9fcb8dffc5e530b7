// The pictures of .xls workbooks in the sheets' drawings: each BIFF picture object stored in the picture store under
// Pict<sheet>_<picture> and anchored as the .xlsx twin of the workbook anchors it, with the anchor offsets turned
// into EMU through the column widths and row heights; the kinds that are not copied; and the picture hook.

#include "rtl/io/FileUtils.h"
#include "tests/xls/api/XLSApiTestSupport.h"
#include "xls/api/XLSWorksheet.h"
#include "xls/core/model/package/Xc12GraphicManager.h"
#include "xls/drawing/xpgParseDrawing.h"

#include <gtest/gtest.h>

namespace xls {
namespace {

using namespace api_test;
using test_support::Utf8;

// How far an imported picture's offset into its cell may lie from the offset Excel gives: 6 pixels, in EMU.
constexpr int32_t MaxOffsetDifference = 6 * 9525;

TEST(XLSBIFFPictures, PictureXlsGivesTheImagesAndAnchorsOfItsXlsxTwin) {
    if (!rtl::FileExists(CalamineFile(u"picture.xls")) || !rtl::FileExists(CalamineFile(u"picture.xlsx"))) {
        GTEST_SKIP() << "no corpus";
    }
    auto xls = NewSpreadsheet();
    xls->LoadFromFile(CalamineFile(u"picture.xls"));
    auto xlsx = NewSpreadsheet();
    xlsx->LoadFromFile(CalamineFile(u"picture.xlsx"));
    ASSERT_EQ(xls->GetSheetCount(), xlsx->GetSheetCount());
    for (int32_t i = 0; i < xls->GetSheetCount(); ++i) {
        const TXLSDrawing& got = xls->GetSheet(i)->GetDrawing();
        const TXLSDrawing& twin = xlsx->GetSheet(i)->GetDrawing();
        ASSERT_EQ(got.GetImages().Count(), twin.GetImages().Count()) << i;
        for (int32_t j = 0; j < got.GetImages().Count(); ++j) {
            const TXLSDrawingImage& image = got.GetImages().GetItem(j);
            const TXLSDrawingImage& twinImage = twin.GetImages().GetItem(j);
            ASSERT_NE(image.GetImage(), nullptr);
            EXPECT_EQ(image.GetImage()->ImageType(), twinImage.GetImage()->ImageType());
            const auto* from = image.GetAnchor().GetFrom();
            const auto* to = image.GetAnchor().GetTo();
            const auto* twinTo = twinImage.GetAnchor().GetTo();
            EXPECT_EQ(from->GetCol(), twinImage.GetAnchor().GetFrom()->GetCol());
            EXPECT_EQ(from->GetRow(), twinImage.GetAnchor().GetFrom()->GetRow());
            EXPECT_EQ(to->GetCol(), twinTo->GetCol());
            EXPECT_EQ(to->GetRow(), twinTo->GetRow());
            // The offsets are fractions of the cells, whose sizes follow from 7-pixel digits here and from the
            // digits of the workbook's own font (an 11-point CJK font) in Excel: close, not equal.
            EXPECT_NEAR(to->GetColOff(), twinTo->GetColOff(), MaxOffsetDifference) << i;
            EXPECT_NEAR(to->GetRowOff(), twinTo->GetRowOff(), MaxOffsetDifference) << i;
        }
    }
    const TXLSDrawingImage& first = xls->GetSheet(0)->GetDrawing().GetImages().GetItem(0);
    EXPECT_EQ(Utf8(first.GetName()), "Picture 1");
}

} // namespace
} // namespace xls
