// The pictures of .xls workbooks in the sheets' drawings: each BIFF picture object stored in the picture store under
// Pict<sheet>_<picture> and anchored as the .xlsx twin of the workbook anchors it, with the anchor offsets turned
// into EMU through the column widths and row heights; the kinds that are not copied; and the picture hook.

#include "rtl/io/FileStream.h"
#include "rtl/io/FileUtils.h"
#include "rtl/io/Streams.h"
#include "tests/xls/api/XLSApiTestSupport.h"
#include "tests/xls/biff/drawing/DrawingTestSupport.h"
#include "tests/xls/core/model/styles/Xc12DataStyleSheet5TestSupport.h"
#include "tests/xls/xlsx/XLSNotesAndPicturesPackages.h"
#include "xls/api/XLSWorksheet.h"
#include "xls/biff/BIFF_RecordIds.h"
#include "xls/biff/stream/BIFF_Bytes.h"
#include "xls/core/base/XLSErrorManager.h"
#include "xls/core/model/package/Xc12GraphicManager.h"
#include "xls/drawing/xpgParseDrawing.h"

#include <algorithm>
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

// A BITMAPINFOHEADER of a 1 by 1 pixel, 24-bit bitmap and its one padded row.
test::TBytes OnePixelDIB() {
    using namespace test;
    return Concat({DWord(40),
                   DWord(1),
                   DWord(1),
                   Word(1),
                   Word(24),
                   DWord(0),
                   DWord(4),
                   DWord(0),
                   DWord(0),
                   DWord(0),
                   DWord(0),
                   {0x10, 0x20, 0x30, 0}});
}

// A BLIP of a bitmap kind (a tag byte before the picture) or of a metafile kind (its 34-byte header, stored as is).
test::TBytes BitmapBlip(uint16_t type, uint16_t instance, const test::TBytes& picture) {
    using namespace test;
    return MSO(0, instance, type, Concat({TBytes(16, 0xAB), {0xFF}, picture}));
}
test::TBytes MetafileBlip(uint16_t type, uint16_t instance, const test::TBytes& picture) {
    using namespace test;
    const auto size = static_cast<uint32_t>(picture.size());
    return MSO(0, instance, type,
               Concat({TBytes(16, 0xCD), DWord(size), TBytes(24, 0), DWord(size), {0xFE, 0xFE}, picture}));
}

// A workbook of one sheet whose picture shapes show the stored pictures pictureIds (0: an empty frame), one
// MSODRAWING and OBJ each, over a drawing group that stores a bitmap (1), a PICT picture (2) and a PNG (3).
test::TBytes PictureKindsWorkbook(std::initializer_list<uint32_t> pictureIds) {
    using namespace test;
    const TBytes group =
        Record(BIFFRecordMsoDrawingGroup, DggContainer({BSE(7, 1, BitmapBlip(0xF01F, 0x7A8, OnePixelDIB())),
                                                        BSE(4, 1, MetafileBlip(0xF01C, 0x542, {1, 2, 3, 4})),
                                                        BSE(6, 1, BitmapBlip(0xF01E, 0x6E0, {0x89, 'P', 'N', 'G'}))}));
    std::vector<TBytes> shapes;
    for (const uint32_t id : pictureIds) {
        const auto col = static_cast<uint16_t>(shapes.size());
        shapes.push_back(Container(0xF004, {FSP(1025 + col, 0x0A00, 75), OPTRecord({{0x4104, id}}),
                                            ClientAnchor(col, 1, col + 1, 3), ClientData()}));
    }
    TBytes all;
    for (const TBytes& shape : shapes) {
        all = Concat({all, shape});
    }
    // The first MSODRAWING holds the drawing up to its first shape's end; every other shape has its own.
    const TBytes drawing = DgContainer(1, all);
    size_t end = drawing.size() + shapes[0].size() - all.size();
    TBytes records;
    for (size_t i = 0; i < shapes.size(); ++i) {
        const size_t begin = i == 0 ? 0 : end;
        end = i == 0 ? end : end + shapes[i].size();
        records = Concat({records, Record(BIFFRecordMsoDrawing, TBytes(drawing.begin() + begin, drawing.begin() + end)),
                          Record(BIFFRecordObj, ObjBody(8, static_cast<uint16_t>(i + 1)))});
    }
    return CellWorkbook8({records}, group);
}

TSpreadsheetPtr ReadWorkbook(const test::TBytes& records) {
    const test::TBytes file = test::CompoundWorkbook(records);
    rtl::TMemoryStream stream;
    stream.WriteBuffer(file.data(), static_cast<int32_t>(file.size()));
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

TEST(XLSBIFFPictures, BitmapsPICTPicturesAndEmptyFramesAreNotCopied) {
    // A bitmap, a PICT picture, an empty frame, a PNG, and a shape naming a picture past the store.
    auto book = ReadWorkbook(PictureKindsWorkbook({1, 2, 0, 3, 4}));
    const TXLSDrawing& drawing = book->GetSheet(0)->GetDrawing();
    // The bitmap is offered to the picture store as Pict1_1.bmp, which it refuses.
    EXPECT_EQ(MessageCount(book->GetErrors(), XLSWarningUnknownImageType), 1);
    ASSERT_EQ(drawing.GetImages().Count(), 1);
    EXPECT_EQ(Utf8(drawing.GetImages().GetItem(0).GetImage()->FileName()), "Pict1_4.png");
    EXPECT_EQ(drawing.GetImages().GetItem(0).GetAnchor().GetFrom()->GetCol(), 3);
    const TXLSBIFFDrawingObjects* objects = drawing.GetBIFFObjects();
    ASSERT_EQ(objects->PictureCount(), 5);
    // The bitmap is copied as a file: its stored DIB behind a 14-byte file header.
    TXLSBIFFPicture picture;
    ASSERT_TRUE(objects->GetPicture(0, picture));
    EXPECT_EQ(picture.PictureType, xbpDIB);
    const test::TBytes dib = OnePixelDIB();
    ASSERT_EQ(picture.File.size(), dib.size() + 14);
    EXPECT_EQ(picture.File[0], 'B');
    EXPECT_EQ(picture.File[1], 'M');
    EXPECT_EQ(LoadUInt32LE(picture.File.data() + 2), picture.File.size());
    EXPECT_TRUE(std::equal(dib.begin(), dib.end(), picture.File.begin() + 14));
    ASSERT_TRUE(objects->GetPicture(1, picture));
    EXPECT_EQ(picture.PictureType, xbpPICT);
    for (const int32_t frame : {2, 4}) {
        TXLSBIFFPicture none;
        EXPECT_FALSE(objects->GetPicture(frame, none)) << frame;
        EXPECT_TRUE(none.File.empty()) << frame;
    }
}

// Pictures of the BIFF sheets as a test gives them.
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
    int32_t ChartCount() const override { return 0; }
    TXLSBIFFChart GetChart(int32_t /*index*/) const override { return {}; }

private:
    std::vector<TXLSBIFFPicture> FPictures;
};

TEST(XLSBIFFPictures, PicturesKeepTheirNumberPastASkippedOneAndTakeFractionsOfTheirCells) {
    // Digits of 7 pixels, as Calibri 11 has them at 96 dots per inch.
    test::TRecordingPlatform platform;
    platform.Width = 7;
    const test::TPlatformScope scope(platform);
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
        int32_t Dpi;
        int32_t Digit;
        int32_t DefaultPixels; // 8 digits, 5 pixels of padding, rounded up to 8 pixels
        int32_t TenCharacterPixels;
    };
    // Calibri 11 has 9-pixel digits on a screen of 120 dots per inch: its columns are as wide as the 7-pixel ones of
    // 96 dots per inch.
    const TCase cases[] = {{96, 7, 64, 70}, {96, 8, 72, 80}, {96, 9, 80, 90}, {120, 9, 80, 90}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Digit);
        SCOPED_TRACE(c.Dpi);
        test::TRecordingPlatform platform;
        platform.Dpi = c.Dpi;
        platform.Width = c.Digit;
        const test::TPlatformScope scope(platform);
        auto book = NewSpreadsheet();
        TXLSWorksheet& sheet = *book->GetSheet(0);
        TXc12Column& record = *sheet.GetColumns().GetRecords().Add(nullptr);
        record.SetFirstCol(2);
        record.SetLastCol(2);
        record.SetWidth(10);
        const int32_t emuPerPixel = 914400 / c.Dpi;
        TXc12SheetFormatPr format;
        EXPECT_EQ(sheet.GetColumns().GetWidthEmu(0, format), c.DefaultPixels * emuPerPixel);
        EXPECT_EQ(sheet.GetColumns().GetWidthEmu(2, format), c.TenCharacterPixels * emuPerPixel);
        // A default width with the padding, as an .xlsx's defaultColWidth, is a record's width.
        format.SetDefaultColWidth(10);
        EXPECT_EQ(sheet.GetColumns().GetWidthEmu(0, format), c.TenCharacterPixels * emuPerPixel);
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
    const int64_t width = target.GetColumns().GetWidthEmu(anchor.GetTo()->GetCol(), format);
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
    // A picture of a one-cell anchor (from E) ends in its top-left cell, not before it in A1.
    auto oneCellBook = NewSpreadsheet();
    oneCellBook->LoadFromFile(test_support::DataPath("drawing/openpyxl-drawings.xlsx"));
    const TXLSDrawingImage& oneCell = oneCellBook->GetSheet(0)->GetDrawing().GetImages().GetItem(1);
    ASSERT_EQ(oneCell.GetAnchor().GetTo(), nullptr);
    ASSERT_TRUE(book->AddPicture(oneCell, 1, 0, 0));
    ASSERT_TRUE(objects->GetPicture(2, placed));
    EXPECT_EQ(placed.Anchor.Col1, 4);
    EXPECT_EQ(placed.Anchor.Col2, 4);
    EXPECT_EQ(placed.Anchor.Row2, placed.Anchor.Row1);
    EXPECT_EQ(test_support::MessageOf([&] { book->GetSheet(0)->AddPicture(jpeg, 0, 0); }),
              "A picture with this name already exists.");
    EXPECT_EQ(book->GetSheet(0)->GetDrawing().GetBIFFObjects()->PictureCount(), 2);
}

// Switching to the .xlsx format frees the BIFF document: no sheet keeps a view of its drawing objects, the picture
// hook has nowhere to place a picture, and the pictures already copied stay in the sheets' drawings.
TEST(XLSBIFFPictures, AfterTheSwitchToXlsxNoSheetHasBIFFObjects) {
    auto book = NewSpreadsheet();
    book->LoadFromFile(test_support::DataPath("biff/libreoffice-pictures.xls"));
    ASSERT_EQ(book->GetSheet(0)->GetDrawing().GetBIFFObjects()->PictureCount(), 2);
    book->SetVersion(xvExcel2007);
    EXPECT_EQ(book->GetVersion(), xvExcel2007);
    const int32_t images[] = {2, 1};
    for (int32_t i = 0; i < book->GetSheetCount(); ++i) {
        SCOPED_TRACE(i);
        TXLSWorksheet& sheet = *book->GetSheet(i);
        EXPECT_EQ(sheet.GetDrawing().GetBIFFObjects(), nullptr);
        ASSERT_EQ(sheet.GetDrawing().GetImages().Count(), images[i]);
        const TXLSDrawingImage& image = sheet.GetDrawing().GetImages().GetItem(0);
        ASSERT_NE(image.GetImage(), nullptr);
        EXPECT_FALSE(image.GetImage()->Data().empty());
        EXPECT_FALSE(sheet.AddPicture(image, 0, 0));
    }
    book->ImportBIFFPictures();
    EXPECT_EQ(book->GetSheet(0)->GetDrawing().GetImages().Count(), 2);
    // A sheet added now has no BIFF sheet beside it.
    EXPECT_EQ(book->AddSheet()->GetDrawing().GetBIFFObjects(), nullptr);
}

// The picture store keeps GIF, TIFF and bitmap files as one kind; the hook still places each, a bitmap and a TIFF
// picture as their BIFF kinds and a GIF picture as a picture of no BIFF kind, its file kept as it is.
TEST(XLSBIFFPictures, ThePictureHookPlacesPicturesOfEveryStoredKind) {
    const std::string png = std::string("\x89PNG\r\n\x1a\n", 8) + "png";
    const std::string gif("GIF89a\x01\x00\x01\x00", 10);
    const std::string tiff = std::string("II*\0\x08\0\0\0", 8);
    const test::TBytes dib = OnePixelDIB();
    const std::string bitmap = std::string("BM\x3A\0\0\0\0\0\0\0\x36\0\0\0", 14) + std::string(dib.begin(), dib.end());
    const struct {
        const char* FileName;
        const std::string& Bytes;
        TXLSBIFFPictureType Expected;
    } cases[] = {
        {"a.gif", gif, xbpUnknown}, {"b.tif", tiff, xbpTIFF}, {"c.bmp", bitmap, xbpDIB}, {"d.png", png, xbpPNG}};
    std::vector<xlsx_test::TDrawnPicture> drawn;
    for (const auto& c : cases) {
        drawn.push_back({std::string("Hooked ") + c.FileName, c.FileName, c.Bytes});
    }
    auto source = NewSpreadsheet();
    rtl::TStringStream package(xlsx_test::PicturesPackage(drawn));
    source->LoadFromStream(package, true);
    auto book = NewSpreadsheet();
    book->SetVersion(xvExcel97);
    const TXLSDrawingObjects<TXLSDrawingImage>& images = source->GetSheet(0)->GetDrawing().GetImages();
    ASSERT_EQ(images.Count(), 4);
    for (int32_t i = 0; i < images.Count(); ++i) {
        SCOPED_TRACE(cases[i].FileName);
        ASSERT_TRUE(book->GetSheet(0)->AddPicture(images.GetItem(i), 0, 0));
        const TXLSBIFFDrawingObjects* objects = book->GetSheet(0)->GetDrawing().GetBIFFObjects();
        ASSERT_EQ(objects->PictureCount(), i + 1);
        TXLSBIFFPicture placed;
        ASSERT_TRUE(objects->GetPicture(i, placed));
        EXPECT_EQ(placed.PictureType, cases[i].Expected);
        EXPECT_EQ(std::string(placed.File.begin(), placed.File.end()), cases[i].Bytes);
    }
}

} // namespace
} // namespace xls
