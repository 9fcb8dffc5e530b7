// The pictures of .xls workbooks in the sheets' drawings: each BIFF picture object stored in the picture store under
// Pict<sheet>_<picture> and anchored as the .xlsx twin of the workbook anchors it, with the anchor offsets turned
// into EMU through the column widths and row heights; the kinds that are not copied; and the picture hook.

#include "rtl/io/FileStream.h"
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

std::vector<uint8_t> FileBytes(const rtl::UnicodeString& path) {
    rtl::TFileStream file(path, rtl::fmOpenRead | rtl::fmShareDenyNone);
    std::vector<uint8_t> bytes(static_cast<size_t>(file.Size()));
    file.Read(bytes.data(), static_cast<int32_t>(bytes.size()));
    return bytes;
}

TEST(XLSBIFFPictures, EachSheetStoresItsPicturesUnderTheirSheetAndNumber) {
    auto book = NewSpreadsheet();
    book->LoadFromFile(test_support::DataPath("biff/libreoffice-pictures.xls"));
    const std::vector<uint8_t> png = FileBytes(test_support::DataPath("pictures/picture.png"));
    const std::vector<uint8_t> jpeg = FileBytes(test_support::DataPath("pictures/baseline.jpg"));
    struct TExpected {
        int32_t Sheet;
        const char* Name;
        TXc12GraphicImageType Type;
        const std::vector<uint8_t>& Data;
    };
    const TExpected expected[] = {
        {0, "Pict1_1.png", xgitPNG, png}, {0, "Pict1_2.jpg", xgitJPEG, jpeg}, {1, "Pict2_1.png", xgitPNG, png}};
    int32_t index[2] = {0, 0};
    for (const TExpected& picture : expected) {
        SCOPED_TRACE(picture.Name);
        const TXLSDrawing& drawing = book->GetSheet(picture.Sheet)->GetDrawing();
        const TXLSDrawingImage& image = drawing.GetImages().GetItem(index[picture.Sheet]++);
        ASSERT_NE(image.GetImage(), nullptr);
        EXPECT_EQ(Utf8(image.GetImage()->FileName()), picture.Name);
        EXPECT_EQ(image.GetImage()->ImageType(), picture.Type);
        const std::span<const uint8_t> data = image.GetImage()->Data();
        EXPECT_EQ(std::vector<uint8_t>(data.begin(), data.end()), picture.Data);
    }
    EXPECT_EQ(book->GetSheet(0)->GetDrawing().GetImages().Count(), 2);
    EXPECT_EQ(book->GetSheet(1)->GetDrawing().GetImages().Count(), 1);
    // The JPEG lies from D2 to F8.
    const TXLSDrawingAnchor& anchor = book->GetSheet(0)->GetDrawing().GetImages().GetItem(1).GetAnchor();
    EXPECT_EQ(anchor.GetFrom()->GetCol(), 3);
    EXPECT_EQ(anchor.GetFrom()->GetRow(), 1);
    EXPECT_EQ(anchor.GetTo()->GetCol(), 5);
    EXPECT_EQ(anchor.GetTo()->GetRow(), 7);
    EXPECT_GT(anchor.GetFrom()->GetColOff(), 1);
}

} // namespace
} // namespace xls
