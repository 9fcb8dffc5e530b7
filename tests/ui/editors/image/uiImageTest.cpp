// The image editor: picture values passed byte for byte (the optional header, short and damaged values, JPEG), the
// graphic class list, the display text, painting on 32-bit surfaces (centred, in proportion, the background, the focus
// rectangle, the caption, the frame at every painting), measuring in a cell, scrolling, the clipboard keys and the
// context menu, a read-only editor and loading through the file dialogs.

#include "ui/editors/image/uiImage.h"

#include "rtl/WindowsApi.h"
#include "rtl/io/Streams.h"
#include "tests/support/ui/DibSurface.h"
#include "tests/support/ui/FileDialogs.h"
#include "tests/support/ui/MessagePump.h"
#include "tests/support/ui/SyntheticInput.h"
#include "tests/support/ui/TestForms.h"
#include "tests/ui/editors/framework/EditorPaintingSupport.h"
#include "tests/ui/editors/framework/EditorTestForms.h"
#include "ui/core/painters/uiLookAndFeels.h"
#include "ui/core/painters/uiScrollBar.h"
#include "ui/editors/image/uiImagePictureValue.h"
#include "ui/editors/image/uiImageViewData.h"
#include "vcl/graphics/Colors.h"
#include "vcl/graphics/images/Bitmap.h"
#include "vcl/graphics/images/Icon.h"
#include "vcl/graphics/images/JpegImage.h"
#include "vcl/graphics/images/Metafile.h"
#include "vcl/graphics/images/Picture.h"
#include "vcl/graphics/images/PictureClipboard.h"
#include "vcl/menus/Menus.h"
#include "vcl/services/Clipboard.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using ui_test::InkBounds;
using ui_test::TDibSurface;

// A picture of width x height in colour, with a frame of frameWidth pixels in frameColour.
void MakeBitmap(vcl::TBitmap& bitmap, int width, int height, vcl::TColor colour, int frameWidth = 0,
                vcl::TColor frameColour = vcl::clLime) {
    // The whole area is filled with the frame colour first and the inner rectangle is filled with
    // colour over it, so with frameWidth 0 no frame colour is left; for 100 x 70 with a frame of
    // 20 the inner fill is {20, 20, 80, 50}, a middle of 60 x 30.
    bitmap.SetPixelFormat(vcl::pf24bit);
    bitmap.SetSize(width, height);
    bitmap.Canvas().Brush().SetColor(frameColour);
    bitmap.Canvas().FillRect({0, 0, width, height});
    bitmap.Canvas().Brush().SetColor(colour);
    bitmap.Canvas().FillRect({frameWidth, frameWidth, width - frameWidth, height - frameWidth});
}

// Gives the bytes the bitmap class itself saves, which every round trip in these tests must give
// back exactly.
std::string BitmapBytes(int width, int height, vcl::TColor colour) {
    vcl::TBitmap bitmap;
    MakeBitmap(bitmap, width, height, colour);
    rtl::TMemoryStream stream;
    bitmap.SaveToStream(stream);
    // The string is built from the stream's size, not up to a zero byte, so the zero bytes inside
    // the bitmap data are kept.
    return {static_cast<const char*>(stream.Memory()), static_cast<size_t>(stream.Size())};
}

rtl::Variant BytesValue(const std::string& bytes) {
    // The length is passed with the data for the same reason: bitmap bytes contain zeros that
    // would end a C string.
    return rtl::Variant::FromAnsiString(rtl::AnsiString(bytes.data(), bytes.size()));
}

std::string ValueBytes(const rtl::Variant& value) {
    // The stored ANSI string comes back as raw bytes, so a written value can be compared byte for
    // byte with what was loaded.
    return std::string(value.StoredAnsiString());
}

// The header: 16-bit 1, 16-bit 256, then the 32-bit count of the bytes after it.
std::string WithHeader(const std::string& bytes, uint32_t count) {
    // The length 4 is given because the literal holds zero bytes, at which a plain string literal
    // would stop.
    std::string header("\x01\x00\x00\x01", 4);
    // The count is appended as the raw bytes of the uint32_t in the machine's byte order; callers
    // may pass a count that does not match the bytes, as one case does on purpose.
    header.append(reinterpret_cast<const char*>(&count), sizeof count);
    return header + bytes;
}

// Draws the picture on a white bitmap of the same size and returns its pixels row by row, so two
// pictures compare by what they show rather than by how they are stored.
std::vector<uint32_t> PicturePixels(const vcl::TPicture& picture) {
    vcl::TBitmap bitmap;
    MakeBitmap(bitmap, picture.Width(), picture.Height(), vcl::clWhite);
    bitmap.Canvas().Draw(0, 0, *picture.Graphic());
    std::vector<uint32_t> pixels;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            pixels.push_back(bitmap.Canvas().Pixel(x, y));
        }
    }
    return pixels;
}

TEST(ImagePictureValue, NullShortAndHeaderedValues) {
    const std::string bitmap = BitmapBytes(6, 4, vcl::clRed);
    const struct {
        const char* Name;
        rtl::Variant Value;
        bool Picture;
    } cases[] = {
        {"Null", rtl::Variant::Null(), false},
        {"plain bitmap", BytesValue(bitmap), true},
        {"header and count", BytesValue(WithHeader(bitmap, static_cast<uint32_t>(bitmap.size()))), true},
        {"header with a wrong count read from byte 0", BytesValue(WithHeader(bitmap, 3)), false},
        {"1 byte", BytesValue("B"), false},
        {"7 bytes", BytesValue(bitmap.substr(0, 7)), false},
        {"text", rtl::Variant(u"not a picture"), false},
    };
    // A header whose count is wrong (3) is not taken as a header, so the value is read from its
    // first byte, header included, and loads no picture.
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        vcl::TPicture picture;
        // Each case starts from a picture that already holds a 3 x 3 blue bitmap, so a value that
        // fails to load must empty the picture, not leave the old one.
        MakeBitmap(picture.Bitmap(), 3, 3, vcl::clBlue);
        ui::LoadPictureFromValue(picture, &vcl::TBitmap::StaticClass(), test.Value);
        EXPECT_EQ(!ui::IsPictureEmpty(picture), test.Picture);
        if (test.Picture) {
            // Every loading case must give the 6 x 4 source bitmap, whether or not the value
            // carried the header.
            EXPECT_EQ(picture.Width(), 6);
            EXPECT_EQ(picture.Height(), 4);
            // Also for the headered case the value written back equals the plain bitmap bytes: the
            // header is read but never written.
            EXPECT_EQ(ValueBytes(ui::PictureToValue(picture)), bitmap) << "written back without the header";
        } else {
            // An empty picture is written as Null rather than as an empty string.
            EXPECT_TRUE(ui::PictureToValue(picture).IsNull());
        }
    }
}

TEST(ImagePictureValue, JpegBytesReadBackToTheSamePixelsAndATruncatedOneToNothing) {
    vcl::TBitmap bitmap;
    // A 32 x 16 red picture inside a 4-pixel blue frame, compressed and assigned to a picture so
    // that PictureToValue meets a JPEG graphic.
    MakeBitmap(bitmap, 32, 16, vcl::clRed, 4, vcl::clBlue);
    vcl::TJPEGImage jpeg;
    jpeg.Assign(&bitmap);
    jpeg.Compress();
    vcl::TPicture source;
    source.Assign(&jpeg);
    const rtl::Variant value = ui::PictureToValue(source);
    const std::string bytes = ValueBytes(value);
    // Two bytes are asserted before bytes[0] and bytes[1] are read.
    ASSERT_GE(bytes.size(), 2U);
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0xFF);
    EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 0xD8);

    vcl::TPicture read;
    ui::LoadPictureFromValue(read, &vcl::TJPEGImage::StaticClass(), value);
    ASSERT_FALSE(ui::IsPictureEmpty(read));
    // Writing a JPEG that was read gives back the stored bytes, not a second compression of its
    // pixels.
    EXPECT_EQ(ValueBytes(ui::PictureToValue(read)), bytes) << "the bytes pass unchanged";
    vcl::TPicture again;
    ui::LoadPictureFromValue(again, &vcl::TJPEGImage::StaticClass(), ui::PictureToValue(read));
    // Decoding the same bytes twice gives the same pixels.
    EXPECT_EQ(PicturePixels(again), PicturePixels(read));
    // The compressed middle stays red and the frame blue, within the loss of the compression.
    const vcl::TColor middle = PicturePixels(read)[8 * 32 + 16];
    // Bounds rather than exact colours, since the compression changes pixel values.
    EXPECT_GT(GetRValue(middle), 200);
    EXPECT_LT(GetBValue(middle), 60);

    vcl::TPicture truncated;
    // Half of the stream must neither throw nor leave a partial picture behind.
    EXPECT_NO_THROW(ui::LoadPictureFromValue(truncated, &vcl::TJPEGImage::StaticClass(),
                                             BytesValue(bytes.substr(0, bytes.size() / 2))));
    EXPECT_TRUE(ui::IsPictureEmpty(truncated));
}

TEST(ImagePictureValue, AByteArrayIsReadByteForByte) {
    const std::string bitmap = BitmapBytes(5, 5, vcl::clYellow);
    const rtl::Variant array = rtl::Variant::ByteArrayOf(bitmap);
    vcl::TPicture picture;
    // No graphic class is given here, and the byte array still loads as the 5 x 5 bitmap.
    ui::LoadPictureFromValue(picture, nullptr, array);
    EXPECT_EQ(picture.Width(), 5);
}

TEST(ImageGraphicClasses, TheListInOrderFoundByNameInAnyCase) {
    const std::vector<vcl::TGraphicClass>& classes = ui::GraphicClassList();
    // Only the first three positions and the last are pinned; other classes may lie between them.
    ASSERT_GE(classes.size(), 4U);
    EXPECT_EQ(classes[0], &vcl::TBitmap::StaticClass());
    EXPECT_EQ(classes[1], &vcl::TIcon::StaticClass());
    EXPECT_EQ(classes[2], &vcl::TMetafile::StaticClass());
    EXPECT_EQ(classes.back(), &vcl::TJPEGImage::StaticClass());
    // Lookup ignores case, and a name not in the list gives null.
    EXPECT_EQ(ui::FindGraphicClass(u"tjpegimage"), &vcl::TJPEGImage::StaticClass());
    EXPECT_EQ(ui::FindGraphicClass(u"TBITMAP"), &vcl::TBitmap::StaticClass());
    EXPECT_EQ(ui::FindGraphicClass(u"TGifImage"), nullptr);
}

TEST(ImageProperties, ClassNamesDisplayTextAndThePastingClass) {
    // Without an owner, a new properties object reports the bitmap class but does not count it as
    // a stored name.
    ui::TuiImageProperties properties(nullptr);
    EXPECT_EQ(properties.GraphicClass(), &vcl::TBitmap::StaticClass());
    EXPECT_FALSE(properties.IsGraphicClassNameStored());
    properties.SetGraphicClassName(u"tjpegimage");
    // The name is read back in the class's own spelling, not as it was given.
    EXPECT_EQ(properties.GraphicClassName(), u"TJPEGImage");
    properties.SetGraphicClassName(u"TNoSuchImage");
    // An unknown name leaves the class set before it, JPEG, unchanged.
    EXPECT_EQ(properties.GraphicClass(), &vcl::TJPEGImage::StaticClass());
    properties.SetGraphicClassName(u"");
    EXPECT_EQ(properties.GraphicClass(), nullptr);
    EXPECT_TRUE(properties.IsGraphicClassNameEmpty());
    // With no class, GetGraphicClass gives null, and the bitmap class only when its last argument
    // is true.
    EXPECT_EQ(properties.GetGraphicClass(nullptr, -1, false), nullptr);
    EXPECT_EQ(properties.GetGraphicClass(nullptr, -1, true), &vcl::TBitmap::StaticClass());

    // The handler has the last word, also over a set class.
    std::vector<vcl::TGraphicClass> asked;
    // The handler gets the class the properties would answer and may replace it; the index passed
    // to GetGraphicClass reaches it unchanged.
    properties.SetOnGetGraphicClass([&](rtl::TObject*, int32_t recordIndex, bool, vcl::TGraphicClass& graphicClass) {
        EXPECT_EQ(recordIndex, 7);
        asked.push_back(graphicClass);
        graphicClass = &vcl::TMetafile::StaticClass();
    });
    properties.SetGraphicClass(&vcl::TJPEGImage::StaticClass());
    EXPECT_EQ(properties.GetGraphicClass(nullptr, 7, false), &vcl::TMetafile::StaticClass());
    properties.SetGraphicClass(nullptr);
    EXPECT_EQ(properties.GetGraphicClass(nullptr, 7, true), &vcl::TMetafile::StaticClass());
    const std::vector<vcl::TGraphicClass> offered = {&vcl::TJPEGImage::StaticClass(), &vcl::TBitmap::StaticClass()};
    // The handler was offered the set JPEG class first, then the bitmap class that the true
    // argument falls back to when no class is set, and replaced both.
    EXPECT_EQ(asked, offered);

    properties.SetCaption(u"(photo)");
    // Null shows no text; any picture value shows the caption instead of anything about the
    // picture.
    EXPECT_EQ(properties.GetDisplayText(rtl::Variant::Null()), u"");
    EXPECT_EQ(properties.GetDisplayText(BytesValue(BitmapBytes(2, 2, vcl::clRed))), u"(photo)");
}

// The content size a cell asks for.
struct TMeasuredImage : ui::TuiImageViewData {
    using TuiImageViewData::GetContentSize;
    using TuiImageViewData::TuiImageViewData;
};

TEST(ImageViewData, APictureMeasuredInACellShrinksInProportionToTheWidth) {
    ui::TuiImageProperties properties(nullptr);
    ui::TuiEditStyle style(nullptr, false);
    TMeasuredImage data(properties, style, true);
    ui_test::TCanvasSurface on(10, 10);
    const rtl::Variant value = BytesValue(BitmapBytes(100, 50, vcl::clRed));
    const struct {
        int Width;
        vcl::TSize Size;
    } cases[] = {{75, {75, 38}}, {25, {25, 12}}, {200, {100, 50}}};
    // For width 75 the 100 x 50 picture scales by 75 / 100 to a height of 37.5, which becomes 38;
    // for 25 it is 12.5, which becomes 12; a width of 200 is wider than the picture, which keeps
    // its own size.
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Width);
        const vcl::TSize size = data.GetContentSize(on.Canvas, value, {-1, 0, test.Width});
        EXPECT_EQ(size.cx, test.Size.cx);
        EXPECT_EQ(size.cy, test.Size.cy);
    }
    // The two halves round to the even neighbour: 12.5 goes down to 12 and 37.5 goes up to 38,
    // which is why the cases above differ in direction.
    EXPECT_EQ(ui::ScaleRoundedToEven(25, 1, 2), 12);
    EXPECT_EQ(ui::ScaleRoundedToEven(75, 1, 2), 38);
}

// An image editor on a form, its scroll handler reachable.
class TTestImage : public ui::TuiImage {
public:
    using TuiCustomImage::Scroll;
    using TuiImage::TuiImage;
    // Where the picture shows, inside the editor's frame.
    vcl::TRect Client() { return CurrentViewInfo().ClientRect; }
    // The ring of the editor's frame and its colour.
    vcl::TRect FrameRing() {
        // The ring is BorderRect grown by one pixel on each side; a border of {5, 5, 55, 25} gives
        // {4, 4, 56, 26}, whose outermost pixels the frame test checks.
        const vcl::TRect& border = CurrentViewInfo().BorderRect;
        return {border.Left - 1, border.Top - 1, border.Right + 1, border.Bottom + 1};
    }
    vcl::TColor FrameColor() { return CurrentViewInfo().BorderColor; }
};

class ImageFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        Form = ui_test::ShowNewTestForm(420, 320);
        // A second control on the form lets the tests move the focus away from the editor.
        Other = ui_test::PlaceFocusTaker(*Form);
        Image = new TTestImage(Form.get());
        // No border, a white background and black text let the painting tests tell picture,
        // background and caption apart by colour alone.
        Image->Style().SetBorderStyle(ui::ebsNone);
        Image->Style().SetColor(vcl::clWhite);
        Image->Style().SetTextColor(vcl::clBlack);
        Image->SetParent(Form.get());
        Image->SetBounds(10, 10, 60, 30);
        // Each close reason is recorded in order so the load test can compare it with what the
        // properties' handler hears.
        Image->SetOnClosePopup(
            [this](ui::TuiCustomImage&, ui::TuiPopupCloseReason reason) { CloseReasons.push_back(reason); });
        ui_test::ProcessPendingMessages();
    }
    void SetPicture(int width, int height, vcl::TColor colour, int frameWidth = 0) {
        vcl::TPicture picture;
        MakeBitmap(picture.Bitmap(), width, height, colour, frameWidth);
        Image->SetPicture(picture);
        // Pending messages are handled so the editor has laid out the new picture before a test
        // measures or paints.
        ui_test::ProcessPendingMessages();
    }
    std::unique_ptr<TDibSurface> Painted() {
        // The surface has the editor's own size, so its pixel coordinates are the editor's client
        // coordinates.
        auto surface = std::make_unique<TDibSurface>(Image->Width(), Image->Height());
        ui_test::PaintControl(*Image, *surface);
        return surface;
    }
    void Focus() {
        Image->SetFocus();
        ui_test::ProcessPendingMessages();
    }
    static void Press(uint16_t key, vcl::TShiftState shift) {
        ui_test::PressKey(key, shift);
        ui_test::ProcessPendingMessages();
    }
    // Opens the context menu with the menu key and closes it as soon as it shows.
    void OpenContextMenuByKey() {
        Focus();
        // A thread timer fires inside the menu's own message loop, kills itself so it fires once,
        // and ends the menu, which lets the send below return.
        SetTimer(nullptr, 0, 50, [](HWND, UINT, UINT_PTR id, DWORD) {
            KillTimer(nullptr, id);
            EndMenu();
        });
        // What the menu key sends.
        SendMessageW(Image->Handle(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(Image->Handle()), MAKELPARAM(-1, -1));
        ui_test::ProcessPendingMessages();
    }
    vcl::TMenuItem& MenuItem(int index) { return *Image->ContextMenu()->Items().Items(index); }

    ui_test::TFormPtr<vcl::TForm> Form;
    vcl::TEdit* Other = nullptr;
    TTestImage* Image = nullptr;
    std::vector<ui::TuiPopupCloseReason> CloseReasons;
};

TEST_F(ImageFormTest, NullValueGivesNoPictureAndANullEditValue) {
    SetPicture(8, 8, vcl::clRed);
    Image->SetEditValue(rtl::Variant::Null());
    EXPECT_TRUE(ui::IsPictureEmpty(Image->Picture()));
    EXPECT_TRUE(Image->GetEditValue().IsNull());
    const std::string bytes = BitmapBytes(8, 4, vcl::clBlue);
    Image->SetEditValue(BytesValue(bytes));
    EXPECT_EQ(Image->Picture().Width(), 8);
    EXPECT_EQ(ValueBytes(Image->GetEditValue()), bytes);
}

TEST_F(ImageFormTest, CenterCutsALargerPictureEquallyOnBothSidesWithoutScrollBars) {
    // Without proportional scaling the picture keeps its 100 x 70 size and, centred in a client at
    // most 60 wide, is cut equally on each side, so the 20-pixel lime frame falls outside and red
    // covers the whole client.
    Image->ImageProperties().SetProportional(false);
    // A red middle of 60 x 30 in a frame of 20 pixels: centred, only the red shows.
    SetPicture(100, 70, vcl::clRed, 20);
    const std::unique_ptr<TDibSurface> surface = Painted();
    ASSERT_LE(Image->Client().Width(), 60);
    EXPECT_EQ(InkBounds(*surface, vcl::clRed), Image->Client());
    EXPECT_TRUE(InkBounds(*surface, vcl::clLime).IsEmpty());
    EXPECT_FALSE(Image->IsHScrollBarVisible());
    EXPECT_FALSE(Image->IsVScrollBarVisible());
}

TEST_F(ImageFormTest, ProportionalKeepsASmallerPictureAndShrinksALargerOne) {
    Image->ImageProperties().SetCenter(false);
    // With centring off the picture sits at the client's top-left corner.
    SetPicture(20, 10, vcl::clRed);
    const vcl::TRect client = Image->Client();
    std::unique_ptr<TDibSurface> surface = Painted();
    EXPECT_EQ(InkBounds(*surface, vcl::clRed),
              (vcl::TRect{client.Left, client.Top, client.Left + 20, client.Top + 10}));
    // Pixel (40, 20) lies beyond the 20 x 10 picture inside the 60 x 30 editor.
    EXPECT_EQ(surface->Pixel(40, 20), vcl::ColorToRGB(vcl::clWhite)) << "the rest takes the background colour";

    // Twice as wide as the client area: half its height.
    SetPicture(client.Width() * 2, client.Height(), vcl::clRed);
    surface = Painted();
    EXPECT_EQ(InkBounds(*surface, vcl::clRed),
              (vcl::TRect{client.Left, client.Top, client.Right, client.Top + client.Height() / 2}));
    EXPECT_EQ(surface->Pixel(30, client.Bottom - 2), vcl::ColorToRGB(vcl::clWhite));
    EXPECT_FALSE(Image->IsVScrollBarVisible());
}

TEST_F(ImageFormTest, AFocusedEditorIsOutlinedAndItsPictureClippedInside) {
    const vcl::TRect client = Image->Client();
    SetPicture(client.Width(), client.Height(), vcl::clRed);
    Focus();
    const std::unique_ptr<TDibSurface> surface = Painted();
    // The focus rectangle takes the client's outermost pixel on each side, so the red picture is
    // clipped one pixel inside it.
    EXPECT_EQ(InkBounds(*surface, vcl::clRed),
              (vcl::TRect{client.Left + 1, client.Top + 1, client.Right - 1, client.Bottom - 1}));
    EXPECT_NE(surface->Pixel(client.Left, client.Top), vcl::ColorToRGB(vcl::clRed));
    EXPECT_EQ(Painted()->Pixels(), surface->Pixels()) << "painting twice gives the same pixels";

    Image->ImageProperties().SetShowFocusRect(false);
    // Without the focus rectangle the red reaches every edge of the client.
    EXPECT_EQ(InkBounds(*Painted(), vcl::clRed), client);
}

TEST_F(ImageFormTest, WithoutAPictureTheCaptionIsCentred) {
    Image->SetBounds(10, 10, 120, 40);
    Image->ImageProperties().SetCaption(u"Photo");
    ui_test::ProcessPendingMessages();
    const std::unique_ptr<TDibSurface> surface = Painted();
    const vcl::TRect ink = InkBounds(*surface, vcl::clBlack);
    ASSERT_FALSE(ink.IsEmpty());
    // The caption's ink is centred on (60, 20), the middle of the 120 x 40 editor, within a few
    // pixels for the glyphs' shapes.
    EXPECT_NEAR((ink.Left + ink.Right) / 2.0, 60, 2);
    EXPECT_NEAR((ink.Top + ink.Bottom) / 2.0, 20, 3);
    EXPECT_EQ(Painted()->Pixels(), surface->Pixels());
}

// The caption is drawn with a see-through brush, which the frame's fill of the same colour must not inherit at the
// next painting: in the looks whose frame is one ring of one colour, the frame shows at every painting, also after a
// change of look that keeps the frame's colour.
TEST_F(ImageFormTest, ACaptionedEditorShowsItsFrameAtEveryPainting) {
    // The third pair changes the look while the frame keeps its colour, the case where a fill left
    // with the caption's brush would show.
    const ui::TuiLookAndFeelKind sequences[][2] = {
        {ui::lfUltraFlat, ui::lfUltraFlat}, {ui::lfOffice11, ui::lfOffice11}, {ui::lfUltraFlat, ui::lfOffice11}};
    for (const auto& looks : sequences) {
        SCOPED_TRACE(testing::Message() << "look " << int(looks[0]) << " then " << int(looks[1]));
        // Each pair gets a new editor on the form, so the looks of an earlier pair cannot affect
        // it; it is deleted at the end of the pair.
        auto* image = ui_test::PlaceOnForm<TTestImage>(*Form, 10, 60, 120, 60);
        image->ImageProperties().SetCaption(u"Photo");
        for (const ui::TuiLookAndFeelKind look : looks) {
            // Native style is switched off so that the look kind set next decides the frame.
            image->Style().LookAndFeel().SetNativeStyle(false);
            image->Style().LookAndFeel().SetKind(look);
            ui_test::ProcessPendingMessages();
            TDibSurface surface(image->Width(), image->Height());
            ui_test::PaintControl(*image, surface);
            const vcl::TRect ring = image->FrameRing();
            // ColorToRGB turns a system colour into the RGB value a painted pixel holds, so the
            // two can be compared.
            const vcl::TColor frame = static_cast<vcl::TColor>(vcl::ColorToRGB(image->FrameColor()));
            // Every pixel of the ring's top and bottom rows, then of its left and right columns,
            // must be the frame colour; ASSERT stops at the first one that is not.
            for (int32_t x = ring.Left; x < ring.Right; ++x) {
                ASSERT_EQ(surface.Pixel(x, ring.Top), frame) << "look " << int(look) << ", top at " << x;
                ASSERT_EQ(surface.Pixel(x, ring.Bottom - 1), frame) << "look " << int(look) << ", bottom at " << x;
            }
            for (int32_t y = ring.Top; y < ring.Bottom; ++y) {
                ASSERT_EQ(surface.Pixel(ring.Left, y), frame) << "look " << int(look) << ", left at " << y;
                ASSERT_EQ(surface.Pixel(ring.Right - 1, y), frame) << "look " << int(look) << ", right at " << y;
            }
        }
        delete image;
    }
}

TEST_F(ImageFormTest, ALineScrollsEightPixelsNeverPastThePicturesEnd) {
    Image->SetBounds(10, 10, 80, 60);
    Image->ImageProperties().SetCenter(false);
    Image->ImageProperties().SetProportional(false);
    // A 100 x 120 picture at its own size in an 80 x 60 editor needs the vertical scroll bar.
    SetPicture(100, 120, vcl::clRed);
    ASSERT_TRUE(Image->IsVScrollBarVisible());
    int32_t position = 0;
    Image->Scroll(ui::sbVertical, ui::scLineDown, position);
    EXPECT_EQ(Image->VertOffset(), 8);
    // Thirty more lines would move 248 pixels in all, beyond the picture, so the offset stops at
    // the picture's height minus the visible height.
    for (int line = 0; line < 30; ++line) {
        Image->Scroll(ui::sbVertical, ui::scLineDown, position);
    }
    const int32_t visibleHeight = Image->VScrollBar()->Height();
    // The visible height is taken from the vertical bar's height; if that were 56, the last offset
    // would be 120 - 56 = 64.
    EXPECT_EQ(Image->VertOffset(), 120 - visibleHeight);
    Image->Scroll(ui::sbVertical, ui::scLineUp, position);
    // One line up from the end moves back the full 8 pixels.
    EXPECT_EQ(Image->VertOffset(), 120 - visibleHeight - 8);
}

TEST_F(ImageFormTest, ClipboardKeysCutCopyAndPaste) {
    const struct {
        uint16_t Key;
        vcl::TShiftState Shift;
        bool Copies;
        bool Removes;
    } copyKeys[] = {
        {VK_INSERT, {vcl::ssCtrl}, true, false},
        {'C', {vcl::ssCtrl}, true, false},
        {VK_DELETE, {vcl::ssShift}, true, true},
        {'X', {vcl::ssCtrl}, true, true},
    };
    for (const auto& test : copyKeys) {
        SCOPED_TRACE(test.Key);
        // The clipboard is cleared first, so a bitmap found there was put by this key.
        vcl::Clipboard().Clear();
        SetPicture(7, 5, vcl::clRed);
        Focus();
        Press(test.Key, test.Shift);
        EXPECT_EQ(vcl::Clipboard().HasFormat(CF_BITMAP), test.Copies);
        EXPECT_EQ(ui::IsPictureEmpty(Image->Picture()), test.Removes);
    }
    for (const uint16_t key : {uint16_t{VK_INSERT}, uint16_t{'V'}}) {
        SCOPED_TRACE(key);
        vcl::TBitmap bitmap;
        MakeBitmap(bitmap, 9, 3, vcl::clBlue);
        vcl::PutGraphicOnClipboard(vcl::Clipboard(), bitmap);
        // The picture is cleared before pasting, so a width of 9 can only come from the clipboard.
        Image->SetEditValue(rtl::Variant::Null());
        Focus();
        // Shift+Insert and Ctrl+V both paste.
        Press(key, key == VK_INSERT ? vcl::TShiftState{vcl::ssShift} : vcl::TShiftState{vcl::ssCtrl});
        EXPECT_EQ(Image->Picture().Width(), 9);
    }
}

TEST_F(ImageFormTest, PastingWithTheJpegClassStoresJpegBytes) {
    Image->ImageProperties().SetGraphicClass(&vcl::TJPEGImage::StaticClass());
    vcl::TBitmap bitmap;
    MakeBitmap(bitmap, 16, 8, vcl::clRed);
    vcl::PutGraphicOnClipboard(vcl::Clipboard(), bitmap);
    // With the JPEG class the bitmap on the clipboard can still be pasted, and the edit value then
    // holds the JPEG stream rather than bitmap bytes.
    ASSERT_TRUE(Image->CanPasteFromClipboard());
    Image->PasteFromClipboard();
    const std::string bytes = ValueBytes(Image->GetEditValue());
    ASSERT_GE(bytes.size(), 2U);
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0xFF);
    EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 0xD8);
}

TEST_F(ImageFormTest, PastingNeedsTheClassesClipboardFormat) {
    vcl::TBitmap bitmap;
    MakeBitmap(bitmap, 4, 4, vcl::clRed);
    // Only a bitmap is put on the clipboard, so pasting depends on whether the set class can take
    // that format.
    vcl::PutGraphicOnClipboard(vcl::Clipboard(), bitmap);
    const struct {
        vcl::TGraphicClass Class;
        bool CanPaste;
    } cases[] = {
        {&vcl::TBitmap::StaticClass(), true},
        {&vcl::TJPEGImage::StaticClass(), true},
        {&vcl::TMetafile::StaticClass(), false},
        {&vcl::TIcon::StaticClass(), false},
    };
    for (const auto& test : cases) {
        // The trace shows the case's index in the array.
        SCOPED_TRACE(static_cast<int>(&test - cases));
        Image->ImageProperties().SetGraphicClass(test.Class);
        EXPECT_EQ(Image->CanPasteFromClipboard(), test.CanPaste);
    }
}

TEST_F(ImageFormTest, AReadOnlyEditorIgnoresPasteDeleteAndLoad) {
    // The scripted dialogs record each dialog shown, so an empty record proves that loading never
    // opened one.
    ui_test::TScriptedFileDialogs dialogs;
    SetPicture(7, 5, vcl::clRed);
    Image->ImageProperties().SetReadOnly(true);
    vcl::TBitmap bitmap;
    MakeBitmap(bitmap, 9, 3, vcl::clBlue);
    vcl::PutGraphicOnClipboard(vcl::Clipboard(), bitmap);
    Focus();
    Press(VK_INSERT, {vcl::ssShift});
    Image->DeletePicture();
    Image->LoadPicture();
    // Paste, delete and load all leave the 7 x 5 picture in place.
    EXPECT_EQ(Image->Picture().Width(), 7);
    EXPECT_TRUE(dialogs.Shown.empty());
    Press('C', {vcl::ssCtrl});
    EXPECT_TRUE(vcl::Clipboard().HasFormat(CF_BITMAP)) << "copying changes nothing";
}

TEST_F(ImageFormTest, AScriptedLoadReportsAcceptAndCancelAsCloseReasons) {
    // An 11 x 6 bitmap is saved to a temporary file, which the first scripted dialog accepts; the
    // second is cancelled, which leaves the picture as it was.
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "tallyvane-image-load.bmp";
    vcl::TBitmap bitmap;
    MakeBitmap(bitmap, 11, 6, vcl::clBlue);
    bitmap.SaveToFile(rtl::UnicodeString(path.u16string()));
    ui_test::TScriptedFileDialogs dialogs;
    dialogs.Accept(path.u16string());
    dialogs.Cancel();
    std::vector<ui::TuiPopupCloseReason> propertiesHeard;
    Image->Properties().SetOnPopupClosed([&](rtl::TObject* sender, ui::TuiPopupCloseReason reason) {
        EXPECT_EQ(sender, Image);
        // When the properties' handler runs, the image's list already holds one more entry, which
        // shows that the image's own handler ran first.
        EXPECT_EQ(CloseReasons.size(), propertiesHeard.size() + 1) << "the image's own handler runs first";
        propertiesHeard.push_back(reason);
    });
    Image->LoadPicture();
    EXPECT_EQ(Image->Picture().Width(), 11);
    Image->LoadPicture();
    EXPECT_EQ(propertiesHeard, CloseReasons);
    ASSERT_EQ(CloseReasons.size(), 2U);
    EXPECT_EQ(CloseReasons[0], ui::pcrAccept);
    // The numeric values of the two reasons are pinned as well as their names.
    EXPECT_EQ(static_cast<int>(CloseReasons[0]), 4);
    EXPECT_EQ(CloseReasons[1], ui::pcrCancel);
    EXPECT_EQ(static_cast<int>(CloseReasons[1]), 3);
    ASSERT_EQ(dialogs.Shown.size(), 2U);
    // The filter offered by the first dialog includes bitmaps.
    EXPECT_NE(dialogs.Shown[0].Filter.find(u"bmp"), rtl::UnicodeString::npos);
    std::filesystem::remove(path);
}

TEST_F(ImageFormTest, TheMenuKeyOpensTheMenuAtTenTenWithTheCustomItemOnlyWhenAsked) {
    SetPicture(7, 5, vcl::clRed);
    OpenContextMenuByKey();
    ASSERT_NE(Image->ContextMenu(), nullptr);
    // Opened from the keyboard, the menu shows at client point (10, 10) of the editor.
    EXPECT_EQ(Image->ContextMenu()->PopupPoint(), Image->ClientToScreen({10, 10}));
    ASSERT_EQ(Image->ContextMenu()->Items().Count(), 9);
    // By default item 4 is shown and items 7 and 8 are hidden.
    EXPECT_TRUE(MenuItem(4).Visible());
    EXPECT_FALSE(MenuItem(7).Visible());
    EXPECT_FALSE(MenuItem(8).Visible());
    // Items 0 and 1 are enabled here with a picture and the bitmap class; the icon test below
    // shows them disabled for the icon class.
    EXPECT_TRUE(MenuItem(0).Enabled());
    EXPECT_TRUE(MenuItem(1).Enabled());

    ui::TuiPopupMenuItems items = ui::DefaultPopupMenuItems;
    items.Include(ui::pmiCustom);
    Image->ImageProperties().PopupMenuLayout().SetMenuItems(items);
    Image->ImageProperties().PopupMenuLayout().SetCustomMenuItemCaption(u"Rotate");
    // The menu is opened again, so it is built with the new layout.
    OpenContextMenuByKey();
    EXPECT_TRUE(MenuItem(7).Visible());
    // Including the custom item shows both item 7 and item 8, and item 8 carries the custom
    // caption.
    EXPECT_TRUE(MenuItem(8).Visible());
    EXPECT_EQ(MenuItem(8).Caption(), u"Rotate");
}

TEST_F(ImageFormTest, AnIconCannotBeCutOrCopied) {
    SetPicture(7, 5, vcl::clRed);
    // The class is changed after the picture was set, and the picture stays.
    Image->ImageProperties().SetGraphicClass(&vcl::TIcon::StaticClass());
    OpenContextMenuByKey();
    ASSERT_NE(Image->ContextMenu(), nullptr);
    EXPECT_FALSE(MenuItem(0).Enabled());
    EXPECT_FALSE(MenuItem(1).Enabled());
    // Item 2 is disabled for icons even though a picture is present.
    EXPECT_FALSE(MenuItem(2).Enabled()) << "icons are never pasted";
    EXPECT_TRUE(MenuItem(3).Enabled());

    const std::pair<uint16_t, vcl::TShiftState> copyKeys[] = {
        {VK_INSERT, {vcl::ssCtrl}}, {'C', {vcl::ssCtrl}}, {VK_DELETE, {vcl::ssShift}}, {'X', {vcl::ssCtrl}}};
    // None of the cut or copy keys puts a bitmap on the clipboard or removes the picture.
    for (const auto& [key, shift] : copyKeys) {
        SCOPED_TRACE(key);
        vcl::Clipboard().Clear();
        Focus();
        Press(key, shift);
        EXPECT_FALSE(vcl::Clipboard().HasFormat(CF_BITMAP));
        EXPECT_FALSE(ui::IsPictureEmpty(Image->Picture()));
    }
}

} // namespace
