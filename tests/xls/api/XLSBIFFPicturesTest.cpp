// The pictures of .xls workbooks in the sheets' drawings: each BIFF picture object stored in the picture store under
// Pict<sheet>_<picture> and anchored as the .xlsx twin of the workbook anchors it, with the anchor offsets turned
// into EMU through the column widths and row heights; the kinds that are not copied; and the picture hook.

#include "rtl/io/FileStream.h"
#include "rtl/io/FileUtils.h"
#include "rtl/io/Streams.h"
#include "tests/xls/api/XLSApiTestSupport.h"
#include "tests/xls/core/model/styles/Xc12DataStyleSheet5TestSupport.h"
#include "xls/api/XLSWorksheet.h"
#include "xls/biff/stream/BIFF_Bytes.h"
#include "xls/core/base/XLSErrorManager.h"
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
            // The offsets are fractions of the cells, whose widths follow from the digits of the workbook's
            // default font (an 11-point CJK font) as this platform measures it or Excel does: close, not equal.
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
        // The store names its images itself; the description of the picture is that name.
        EXPECT_EQ(Utf8(image.GetImage()->Name()).substr(0, 5), "Image");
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

// The LibreOffice fixture with its bytes changed: byte at offset becomes value. Offsets found in the file: the
// first BSE (the PNG, which both sheets show) and the picture id of the second sheet's picture shape.
constexpr size_t FirstBSEBlipType = 3160 + 8;
constexpr size_t SecondSheetPictureId = 5464 + 2;

TSpreadsheetPtr ReadPatched(size_t offset, uint8_t value) {
    std::vector<uint8_t> bytes = FileBytes(test_support::DataPath("biff/libreoffice-pictures.xls"));
    EXPECT_NE(bytes.at(offset), value);
    bytes.at(offset) = value;
    rtl::TMemoryStream stream;
    stream.WriteBuffer(bytes.data(), static_cast<int32_t>(bytes.size()));
    stream.Seek(0, rtl::soBeginning);
    auto book = NewSpreadsheet();
    book->GetErrors().SetSaveToList(true);
    book->LoadFromStream(stream, true);
    return book;
}

int32_t MessageCount(const TXLSErrorManager& errors, int32_t number) {
    int32_t count = 0;
    for (const TXLSErrorMessage& message : errors.Messages()) {
        count += message.Number == number ? 1 : 0;
    }
    return count;
}

TEST(XLSBIFFPictures, ABitmapIsRefusedByThePictureStoreWithItsWarning) {
    auto book = ReadPatched(FirstBSEBlipType, 7);
    EXPECT_EQ(MessageCount(book->GetErrors(), XLSWarningUnknownImageType), 2);
    ASSERT_EQ(book->GetSheet(0)->GetDrawing().GetImages().Count(), 1);
    EXPECT_EQ(book->GetSheet(0)->GetDrawing().GetImages().GetItem(0).GetImage()->ImageType(), xgitJPEG);
    EXPECT_EQ(book->GetSheet(1)->GetDrawing().GetImages().Count(), 0);
    // The bitmap is copied as a file: its stored DIB behind a 14-byte file header.
    TXLSBIFFPicture picture;
    ASSERT_TRUE(book->GetSheet(1)->GetDrawing().GetBIFFObjects()->GetPicture(0, picture));
    EXPECT_EQ(picture.PictureType, xbpDIB);
    ASSERT_GT(picture.File.size(), 14U);
    EXPECT_EQ(picture.File[0], 'B');
    EXPECT_EQ(picture.File[1], 'M');
    EXPECT_EQ(LoadUInt32LE(picture.File.data() + 2), picture.File.size());
}

TEST(XLSBIFFPictures, AnEmptyPictureFrameIsLeftOut) {
    auto book = ReadPatched(SecondSheetPictureId, 0);
    EXPECT_EQ(book->GetSheet(0)->GetDrawing().GetImages().Count(), 2);
    EXPECT_EQ(book->GetSheet(1)->GetDrawing().GetImages().Count(), 0);
    const TXLSBIFFDrawingObjects* objects = book->GetSheet(1)->GetDrawing().GetBIFFObjects();
    ASSERT_EQ(objects->PictureCount(), 1);
    TXLSBIFFPicture picture;
    EXPECT_FALSE(objects->GetPicture(0, picture));
}

// Pictures of the BIFF sheets as a test gives them, to show which kinds the import copies.
class TGivenPictures : public TXLSBIFFDrawingObjects {
public:
    explicit TGivenPictures(std::vector<TXLSBIFFPicture> pictures) : FPictures(std::move(pictures)) {}
    int32_t PictureCount() const override { return static_cast<int32_t>(FPictures.size()); }
    bool GetPicture(int32_t index, TXLSBIFFPicture& picture) const override {
        picture = FPictures.at(static_cast<size_t>(index));
        return true;
    }
    void AddPicture(rtl::UnicodeStringView, TXLSBIFFPictureType, std::span<const uint8_t>,
                    const TXLSBIFFAnchor&) override {}

private:
    std::vector<TXLSBIFFPicture> FPictures;
};

TEST(XLSBIFFPictures, APICTPictureIsNotCopied) {
    auto book = NewSpreadsheet();
    const std::vector<uint8_t> png = FileBytes(test_support::DataPath("pictures/picture.png"));
    TXLSBIFFPicture pict;
    pict.PictureType = xbpPICT;
    pict.File = {1, 2, 3};
    TXLSBIFFPicture second;
    second.PictureType = xbpPNG;
    second.File = png;
    second.Anchor = {1, 0.5, 2, 0.5, 3, 0, 4, 0};
    TXLSDrawing& drawing = book->GetSheet(0)->GetDrawing();
    drawing.SetBIFFObjects(std::make_unique<TGivenPictures>(std::vector<TXLSBIFFPicture>{pict, second}));
    book->ImportBIFFPictures();
    ASSERT_EQ(drawing.GetImages().Count(), 1);
    EXPECT_EQ(Utf8(drawing.GetImages().GetItem(0).GetImage()->FileName()), "Pict1_2.png");
    // Half of a default column and row: 32 pixels and 10 pixels.
    const auto* from = drawing.GetImages().GetItem(0).GetAnchor().GetFrom();
    EXPECT_EQ(from->GetCol(), 1);
    EXPECT_EQ(from->GetColOff(), 32 * 9525);
    EXPECT_EQ(from->GetRowOff(), 10 * 9525);
}

TEST(XLSBIFFPictures, ColumnWidthsFollowTheDigitsOfTheDefaultFont) {
    struct TCase {
        int32_t Digit;
        int32_t DefaultPixels; // 8 digits, 5 pixels of padding, rounded up to 8 pixels
        int32_t TenCharacterPixels;
    };
    const TCase cases[] = {{7, 64, 70}, {8, 72, 80}, {9, 80, 90}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Digit);
        test::TRecordingPlatform platform;
        platform.Width = c.Digit;
        const test::TPlatformScope scope(platform);
        auto book = NewSpreadsheet();
        TXLSWorksheet& sheet = *book->GetSheet(0);
        TXc12Column& record = *sheet.GetColumns().GetRecords().Add(nullptr);
        record.SetFirstCol(2);
        record.SetLastCol(2);
        record.SetWidth(10);
        EXPECT_EQ(sheet.GetColumns().GetWidthEmu(0, 8), c.DefaultPixels * 9525);
        EXPECT_EQ(sheet.GetColumns().GetWidthEmu(2, 8), c.TenCharacterPixels * 9525);
    }
}

TEST(XLSBIFFPictures, WithoutBIFFDataThePictureHookDoesNothing) {
    auto book = NewSpreadsheet();
    book->LoadFromFile(test_support::DataPath("drawing/openpyxl-drawings.xlsx"));
    const TXLSDrawingImage& image = book->GetSheet(0)->GetDrawing().GetImages().GetItem(0);
    EXPECT_FALSE(book->GetSheet(0)->AddPicture(image, 0, 0));
}

TEST(XLSBIFFPictures, ThePictureHookStoresThePictureAndShowsItOnTheSheet) {
    auto book = NewSpreadsheet();
    book->LoadFromFile(test_support::DataPath("biff/libreoffice-pictures.xls"));
    const TXLSDrawingImage& jpeg = book->GetSheet(0)->GetDrawing().GetImages().GetItem(1);
    const TXLSDrawingAnchor& anchor = jpeg.GetAnchor();
    // Half of the bottom-right cell's width and height as the offsets into it.
    TXLSWorksheet& target = *book->GetSheet(1);
    const TXc12SheetFormatPr& format = DataSheet(target).GetSheetFormatPr();
    const int64_t width = target.GetColumns().GetWidthEmu(anchor.GetTo()->GetCol(), format.GetBaseColWidth());
    const int64_t height = target.GetRows().GetHeightEmu(anchor.GetTo()->GetRow(), format.GetDefaultRowHeight());
    ASSERT_TRUE(book->AddPicture(jpeg, 1, static_cast<int32_t>(height / 2), static_cast<int32_t>(width / 2)));
    const TXLSBIFFDrawingObjects* objects = book->GetSheet(1)->GetDrawing().GetBIFFObjects();
    ASSERT_EQ(objects->PictureCount(), 2);
    TXLSBIFFPicture placed;
    ASSERT_TRUE(objects->GetPicture(1, placed));
    EXPECT_EQ(placed.PictureType, xbpJPEG);
    const std::span<const uint8_t> data = jpeg.GetImage()->Data();
    EXPECT_EQ(placed.File, std::vector<uint8_t>(data.begin(), data.end()));
    EXPECT_EQ(placed.Anchor.Col1, anchor.GetFrom()->GetCol());
    EXPECT_EQ(placed.Anchor.Row1, anchor.GetFrom()->GetRow());
    EXPECT_EQ(placed.Anchor.Col2, anchor.GetTo()->GetCol());
    EXPECT_EQ(placed.Anchor.Row2, anchor.GetTo()->GetRow());
    EXPECT_GT(placed.Anchor.Col1Offset, 0);
    EXPECT_NEAR(placed.Anchor.Col2Offset, 0.5, 1.0 / 1024);
    EXPECT_NEAR(placed.Anchor.Row2Offset, 0.5, 1.0 / 256);
    EXPECT_EQ(test_support::MessageOf([&] { book->GetSheet(0)->AddPicture(jpeg, 0, 0); }),
              "A picture with this name already exists.");
    EXPECT_EQ(book->GetSheet(0)->GetDrawing().GetBIFFObjects()->PictureCount(), 2);
}

} // namespace
} // namespace xls
