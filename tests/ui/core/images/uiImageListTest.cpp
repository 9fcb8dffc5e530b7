// The library's image list under Wine: the system list and the stored copies in step (cells, moves, inserts,
// replacements, also through the framework's own operations), the list's form data written and read back, 32-bit
// images keeping their alpha, drawing through the glyph drawing, assignment from other lists,
// change notices, the compressed form of the stored bitmaps, and the routine that points a control at a list.

#include "ui/core/images/uiImageList.h"

#include "rtl/io/Filer.h"
#include "rtl/io/Streams.h"
#include "tests/support/TestSupport.h"
#include "tests/support/ui/DibSurface.h"
#include "tests/ui/core/images/ImageTestSupport.h"
#include "ui/core/graphics/uiBitmapDataCodec.h"
#include "vcl/graphics/Canvas.h"
#include "vcl/graphics/images/Icon.h"
#include "vcl/system/Win32.h"

#include <commctrl.h>
#include <cstring>
#include <gtest/gtest.h>

namespace ui {
namespace {

using ui_test::Argb;
using ui_test::BitmapOfPixels;
using ui_test::PixelsOf;

// The fixture strip: three 16 x 16 cells, red, green and blue, each with a one-pixel fuchsia border.
std::unique_ptr<vcl::TBitmap> Strip() {
    auto strip = std::make_unique<vcl::TBitmap>();
    // The strip is the shared fixture for the cutting, masking, assignment and streaming tests
    // below.
    strip->LoadFromFile(test_support::DataPath("images/strip.bmp"));
    return strip;
}

// A 24-bit bitmap of one colour.
std::unique_ptr<vcl::TBitmap> Plain(int32_t width, int32_t height, vcl::TColor color) {
    // A 24-bit format, so the pixels carry no alpha byte.
    auto bitmap = std::make_unique<vcl::TBitmap>(width, height, vcl::pf24bit);
    bitmap->Canvas().Brush().SetColor(color);
    bitmap->Canvas().FillRect({0, 0, width, height});
    return bitmap;
}

// The colour at the middle of an image of the system list.
vcl::TColor SystemImageColor(TuiImageList& list, int32_t index) {
    vcl::TBitmap image;
    vcl::TBitmap mask;
    // Works on the system list's handle; if the extraction fails, clNone goes into the colour
    // vectors so that the comparison fails instead of the test aborting.
    if (!TuiImageList::ExtractImageInfo(list.Handle(), index, image, mask)) {
        return vcl::clNone;
    }
    // The middle pixel avoids the fuchsia border of the strip cells; GetPixel returns red in the
    // low byte, as the colour type holds it.
    return static_cast<vcl::TColor>(GetPixel(image.Canvas().Handle(), image.Width() / 2, image.Height() / 2));
}

// The colour at the middle of a stored copy.
vcl::TColor StoredImageColor(const TuiImageList& list, int32_t index) {
    // Reads the copy kept in ImageInfos, not the system list, so that the two can be compared.
    TuiBitmap& image = list.ImageInfos().Item(index).ImageInfo().Image();
    return static_cast<vcl::TColor>(GetPixel(image.Canvas().Handle(), image.Width() / 2, image.Height() / 2));
}

std::vector<vcl::TColor> SystemColors(TuiImageList& list) {
    std::vector<vcl::TColor> colors;
    for (int32_t i = 0; i < list.Count(); ++i) {
        colors.push_back(SystemImageColor(list, i));
    }
    return colors;
}

std::vector<vcl::TColor> StoredColors(const TuiImageList& list) {
    std::vector<vcl::TColor> colors;
    for (int32_t i = 0; i < list.ImageInfos().Count(); ++i) {
        colors.push_back(StoredImageColor(list, i));
    }
    return colors;
}

using TColors = std::vector<vcl::TColor>;

// Draws image index of the list at (x, y) on the surface, as a control's paint would.
void DrawOnto(ui_test::TDibSurface& surface, TuiImageList& list, int32_t x, int32_t y, int32_t index,
              bool enabled = true) {
    // The canvas borrows the surface's device context and lets go of it before it is destroyed, so
    // the context stays with the surface.
    vcl::TCanvas canvas;
    canvas.SetHandle(surface.DC());
    list.Draw(canvas, x, y, index, enabled);
    canvas.SetHandle(nullptr);
}

TEST(uiImageList, ImagesAreCutIntoTheSameCellsForBothLists) {
    const struct {
        int32_t Width;
        int32_t Height;
        int32_t Images;
    } cases[] = {{48, 16, 3}, {20, 16, 1}, {32, 32, 4}, {40, 16, 1}, {16, 16, 1}, {8, 8, 1}};
    for (const auto& c : cases) {
        TuiImageList list(nullptr);
        const std::unique_ptr<vcl::TBitmap> image = Plain(c.Width, c.Height, vcl::clTeal);
        // AddBitmap returns the index of the first image it adds.
        EXPECT_EQ(list.AddBitmap(*image, nullptr), 0);
        EXPECT_EQ(list.Count(), c.Images) << c.Width << " x " << c.Height;
        EXPECT_EQ(list.ImageInfos().Count(), c.Images) << c.Width << " x " << c.Height;
    }
    TuiImageList list(nullptr);
    const std::unique_ptr<vcl::TBitmap> odd = Plain(20, 16, vcl::clTeal);
    list.AddBitmap(*odd, nullptr);
    EXPECT_EQ(list.ImageInfos().Item(0).ImageInfo().Image().Width(), 20) << "the whole image is stored";

    const std::unique_ptr<vcl::TBitmap> strip = Strip();
    // The index is 1 even though the strip adds three cells after the one odd image.
    EXPECT_EQ(list.AddBitmap(*strip, nullptr), 1);
    EXPECT_EQ(StoredColors(list), (TColors{vcl::clTeal, vcl::clRed, vcl::clLime, vcl::clBlue}))
        << "cells left to right";
    EXPECT_EQ(SystemColors(list), StoredColors(list));
}

TEST(uiImageList, MovesInsertsAndDeletesKeepTheListsInStep) {
    TuiImageList list(nullptr);
    const TColors colors{vcl::clRed, vcl::clLime, vcl::clBlue, vcl::clYellow};
    for (const vcl::TColor color : colors) {
        list.AddBitmap(*Plain(16, 16, color), nullptr);
    }
    // The image at 0 is taken out and put at 3: red, lime, blue, yellow becomes lime, blue,
    // yellow, red.
    list.MoveImage(0, 3);
    EXPECT_EQ(StoredColors(list), (TColors{vcl::clLime, vcl::clBlue, vcl::clYellow, vcl::clRed}));
    EXPECT_EQ(SystemColors(list), StoredColors(list));
    // Moving back from 3 to 1 puts red second.
    list.MoveImage(3, 1);
    EXPECT_EQ(StoredColors(list), (TColors{vcl::clLime, vcl::clRed, vcl::clBlue, vcl::clYellow}));
    EXPECT_EQ(SystemColors(list), StoredColors(list));
    // With four images, 9 and -1 are both out of range; only the size is checked afterwards.
    list.MoveImage(0, 9);
    list.MoveImage(-1, 2);
    EXPECT_EQ(StoredColors(list).size(), 4u) << "indexes out of range are ignored";

    // Two cells inserted at 1 move together.
    const std::unique_ptr<vcl::TBitmap> pair = BitmapOfPixels(
        32, 16, [](int32_t x, int32_t) { return x < 16 ? Argb(255, 0, 128, 128) : Argb(255, 128, 0, 128); });
    // Both halves of the 32 × 16 picture become cells, teal then purple, at 1 and 2.
    list.InsertBitmap(1, *pair, nullptr);
    const TColors inserted{vcl::clLime, vcl::clTeal, vcl::clPurple, vcl::clRed, vcl::clBlue, vcl::clYellow};
    EXPECT_EQ(StoredColors(list), inserted);
    EXPECT_EQ(SystemColors(list), inserted);
    // With six images, 7 and -1 both add nothing.
    list.InsertBitmap(7, *pair, nullptr);
    list.InsertBitmap(-1, *pair, nullptr);
    EXPECT_EQ(list.Count(), 6) << "nothing inserted out of range";

    list.ReplaceBitmap(0, *Plain(16, 16, vcl::clNavy), nullptr);
    EXPECT_EQ(StoredColors(list)[0], vcl::clNavy);
    EXPECT_EQ(SystemImageColor(list, 0), vcl::clNavy);
    // Deleting index 2 removes the purple cell from both lists.
    list.DeleteImage(2);
    EXPECT_EQ(StoredColors(list), (TColors{vcl::clNavy, vcl::clTeal, vcl::clRed, vcl::clBlue, vcl::clYellow}));
    EXPECT_EQ(SystemColors(list), StoredColors(list));
    // An index of -1 empties both lists.
    list.DeleteImage(-1);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.ImageInfos().Count(), 0);
}

TEST(uiImageList, ThirtyTwoBitImagesKeepTheirAlpha) {
    // The cell size is 4 × 4, so the 4 × 4 picture makes one image.
    TuiImageList list(nullptr, 4, 4);
    const std::unique_ptr<TuiBitmap32> image =
        BitmapOfPixels(4, 4, [](int32_t x, int32_t y) { return x == y ? 0u : Argb(128, 128, 0, 0); });
    list.AddBitmap(*image, nullptr);
    TuiBitmap copy;
    TuiBitmap mask;
    list.GetImageBitmaps(0, copy, mask);
    EXPECT_EQ(PixelsOf(copy), PixelsOf(*image)) << "the stored copy, alpha and all";

    ui_test::TDibSurface surface(6, 6);
    surface.Fill(vcl::clWhite);
    DrawOnto(surface, list, 1, 1, 0);
    // Surface (1, 1) is image pixel (0, 0), which lies on the clear diagonal.
    EXPECT_EQ(surface.Pixel(1, 1), vcl::clWhite) << "a clear pixel";
    const vcl::TColor half = surface.Pixel(2, 1);
    EXPECT_EQ(half & 0xFF, 255u);
    // Red 128 + 255 × 127/255 = 255 and green 0 + 127 = 127, which matches source-over with the
    // colour premultiplied.
    EXPECT_NEAR(static_cast<int>((half >> 8) & 0xFF), 127, 1) << "blended with its alpha";

    TuiBitmap untouched(3, 3);
    // For an index out of range, the bitmaps passed in are left as they were, so the 3 × 3 size
    // remains.
    list.GetImageBitmaps(5, untouched, mask);
    EXPECT_EQ(untouched.Width(), 3) << "an index out of range gives nothing";
}

TEST(uiImageList, MasksAndMaskColoursShowTheBackground) {
    TuiImageList list(nullptr);
    const std::unique_ptr<vcl::TBitmap> strip = Strip();
    // The 48 × 16 strip makes three items, each keeping fuchsia as its mask colour.
    list.AddBitmapMasked(*strip, vcl::clFuchsia);
    ASSERT_EQ(list.ImageInfos().Count(), 3);
    EXPECT_EQ(list.ImageInfos().Item(2).ImageInfo().MaskColor(), vcl::clFuchsia);

    // A 1-bit mask with the left half white (columns 0 to 7) and the right half black; white marks
    // the pixels that show the background.
    vcl::TBitmap mask(16, 16, vcl::pf1bit);
    mask.Canvas().Brush().SetColor(vcl::clBlack);
    mask.Canvas().FillRect({0, 0, 16, 16});
    mask.Canvas().Brush().SetColor(vcl::clWhite);
    mask.Canvas().FillRect({0, 0, 8, 16});
    list.AddBitmap(*Plain(16, 16, vcl::clNavy), &mask);

    ui_test::TDibSurface surface(40, 20);
    // Image 1 is the lime strip cell and image 3 is navy; surface (2, 2) is image pixel (0, 0),
    // which is the fuchsia border or the white mask half, and (12, 10) is image pixel (10, 8),
    // inside the picture.
    for (const auto& [index, inside] : {std::pair{1, vcl::clLime}, std::pair{3, vcl::clNavy}}) {
        surface.Fill(vcl::clYellow);
        DrawOnto(surface, list, 2, 2, index);
        EXPECT_EQ(surface.Pixel(2, 2), vcl::clYellow) << "image " << index;
        EXPECT_EQ(surface.Pixel(12, 10), inside) << "image " << index;
    }
    // After the loop the surface holds image 3; x 9 is image column 7, in the white half.
    EXPECT_EQ(surface.Pixel(9, 10), vcl::clYellow) << "the white half of the mask";

    const std::vector<uint32_t> first = surface.Pixels();
    DrawOnto(surface, list, 2, 2, 3);
    // Drawing over the earlier result must not change it, so covered pixels are written outright
    // and masked pixels are left alone.
    EXPECT_EQ(surface.Pixels(), first) << "drawing twice gives the same pixels";
}

TEST(uiImageList, AThirtyTwoBitImageWithoutAlphaKeepsItsMaskColour) {
    TuiImageList list(nullptr);
    // Filled only through the canvas; as the test's name states, the image has no alpha, so the
    // mask colour has to decide transparency.
    vcl::TBitmap image(16, 16, vcl::pf32bit);
    image.Canvas().Brush().SetColor(vcl::clFuchsia);
    image.Canvas().FillRect({0, 0, 16, 16});
    image.Canvas().Brush().SetColor(vcl::clNavy);
    image.Canvas().FillRect({4, 4, 12, 12});
    ASSERT_EQ(list.AddBitmapMasked(image, vcl::clFuchsia), 0);

    TuiBitmap copy;
    TuiBitmap mask;
    list.GetImageBitmaps(0, copy, mask);
    ASSERT_FALSE(mask.Empty());
    // In the mask, white (1, 1) lies on the fuchsia frame and black (8, 8) lies on the navy
    // square.
    EXPECT_EQ(GetPixel(mask.Canvas().Handle(), 1, 1) & 0xFFFFFF, 0xFFFFFFu) << "the mask colour is transparent";
    EXPECT_EQ(GetPixel(mask.Canvas().Handle(), 8, 8) & 0xFFFFFF, 0u);

    ui_test::TDibSurface surface(20, 20);
    surface.Fill(vcl::clYellow);
    DrawOnto(surface, list, 2, 2, 0);
    EXPECT_EQ(surface.Pixel(3, 3), vcl::clYellow) << "the background shows where the image is fuchsia";
    EXPECT_EQ(surface.Pixel(10, 10), vcl::clNavy);
}

TEST(uiImageList, DisabledImagesAreGrey) {
    TuiImageList list(nullptr);
    // Red 0xFF, green 0x80 and blue 0, since red is in the low byte.
    list.AddBitmap(*Plain(16, 16, 0x0080FF), nullptr);
    ui_test::TDibSurface surface(20, 20);
    surface.Fill(vcl::clWhite);
    DrawOnto(surface, list, 0, 0, 0, false);
    const vcl::TColor grey = surface.Pixel(8, 8);
    EXPECT_NE(grey, 0x0080FF);
    // A grey pixel has equal red and blue bytes.
    EXPECT_EQ(grey & 0xFF, (grey >> 16) & 0xFF);
}

TEST(uiImageList, EachChangeIsToldOnce) {
    TuiImageList list(nullptr);
    int changes = 0;
    list.SetOnChange([&](rtl::TObject*) { ++changes; });
    const std::unique_ptr<vcl::TBitmap> strip = Strip();
    // Three cells are added, but only one notice comes.
    list.AddBitmap(*strip, nullptr);
    EXPECT_EQ(changes, 1);
    list.InsertBitmap(0, *strip, nullptr);
    EXPECT_EQ(changes, 2);
    // After the insert there are six images, so 5 is in range and the move counts; deleting with
    // -1 counts as well.
    list.MoveImage(0, 5);
    list.DeleteImage(-1);
    EXPECT_EQ(changes, 4);
    list.BeginUpdate();
    list.AddBitmap(*strip, nullptr);
    list.AddBitmap(*strip, nullptr);
    EXPECT_EQ(changes, 4) << "held back while locked";
    list.EndUpdate();
    list.EndUpdate();
    // By the second EndUpdate, exactly one notice has come for the two held-back adds.
    EXPECT_EQ(changes, 5);
}

TEST(uiImageList, AssignmentCopiesImagesFromEveryKindOfList) {
    const std::unique_ptr<vcl::TBitmap> strip = Strip();
    vcl::TImageList framework(nullptr);
    framework.Add(*strip, nullptr);
    TuiImageList fromFramework(nullptr);
    // The framework list is filled from its own Add, so the stored copies have to be built from
    // its system list.
    fromFramework.Assign(&framework);
    EXPECT_EQ(StoredColors(fromFramework), (TColors{vcl::clRed, vcl::clLime, vcl::clBlue}));
    EXPECT_EQ(SystemColors(fromFramework), StoredColors(fromFramework));

    TuiImageList source(nullptr, 4, 4);
    const std::unique_ptr<TuiBitmap32> alpha =
        BitmapOfPixels(4, 4, [](int32_t x, int32_t) { return x < 2 ? 0u : Argb(64, 64, 0, 0); });
    source.AddBitmap(*alpha, nullptr);
    source.AddBitmapMasked(*Plain(4, 4, vcl::clBlue), vcl::clFuchsia);
    TuiImageList copy(nullptr);
    copy.Assign(&source);
    // The copy takes the source's 4 × 4 size, even though it was created with the default size.
    EXPECT_EQ(copy.Width(), 4);
    ASSERT_EQ(copy.ImageInfos().Count(), 2);
    // Alpha survives the assignment.
    EXPECT_EQ(PixelsOf(copy.ImageInfos().Item(0).ImageInfo().Image()), PixelsOf(*alpha));
    EXPECT_EQ(copy.ImageInfos().Item(1).ImageInfo().MaskColor(), vcl::clFuchsia);
    EXPECT_EQ(copy.Count(), 2);
}

TEST(uiImageList, StoredBitmapsStreamInTheCompressedForm) {
    TuiImageList list(nullptr);
    // Set before adding, so the new items take the flag.
    list.SetCompressData(true);
    const std::unique_ptr<vcl::TBitmap> strip = Strip();
    list.AddBitmap(*strip, nullptr);
    const TuiImageInfoItem& item = list.ImageInfos().Item(1);
    EXPECT_TRUE(item.CompressData()) << "a new item takes the list's flag";

    rtl::TMemoryStream compressed;
    item.ImageInfo().Image().WriteData(compressed);
    ASSERT_GT(compressed.Size(), 10);
    // The test expects the tag after the first four bytes of the written data.
    EXPECT_EQ(std::memcmp(static_cast<const uint8_t*>(compressed.Memory()) + 4, "XDBM", 4), 0);
    rtl::TMemoryStream plain;
    TuiBitmap uncompressed;
    // A new TuiBitmap assigned from the item writes the plain form, for comparison.
    uncompressed.Assign(&item.ImageInfo().Image());
    uncompressed.WriteData(plain);
    EXPECT_LT(compressed.Size(), plain.Size()) << "a cell of three colours packs well";

    for (rtl::TMemoryStream* stream : {&compressed, &plain}) {
        stream->SetPosition(0);
        TuiBitmap read;
        read.ReadData(*stream);
        EXPECT_EQ(PixelsOf(read), PixelsOf(item.ImageInfo().Image()));
        // Each form reads back the same pixels and uses up exactly the bytes that were written.
        EXPECT_EQ(stream->Position(), stream->Size());
    }

    // Clearing the list's flag also reaches the items that already exist.
    list.SetCompressData(false);
    EXPECT_FALSE(list.ImageInfos().Item(0).CompressData());
}

TEST(uiImageList, TheFrameworksOwnOperationsKeepTheStoredCopiesInStep) {
    TuiImageList list(nullptr);
    // Calls go through the framework's base interface, while the stored copies still have to
    // follow.
    vcl::TCustomImageList& framework = list;
    framework.Add(*Plain(16, 16, vcl::clRed), nullptr);
    // The 32 × 16 lime picture makes two cells, so inserting blue at 0 gives blue, red, lime,
    // lime.
    framework.AddMasked(*Plain(32, 16, vcl::clLime), vcl::clFuchsia);
    framework.Insert(0, *Plain(16, 16, vcl::clBlue), nullptr);
    EXPECT_EQ(StoredColors(list), (TColors{vcl::clBlue, vcl::clRed, vcl::clLime, vcl::clLime}));
    EXPECT_EQ(SystemColors(list), StoredColors(list));
    // Move(0, 2) gives red, lime, blue, lime; Replace(3) makes the last one yellow; Delete(1)
    // removes the lime.
    framework.Move(0, 2);
    framework.Replace(3, *Plain(16, 16, vcl::clYellow), nullptr);
    framework.Delete(1);
    EXPECT_EQ(StoredColors(list), (TColors{vcl::clRed, vcl::clBlue, vcl::clYellow}));
    EXPECT_EQ(SystemColors(list), StoredColors(list));

    vcl::TImageList other(nullptr);
    other.Add(*Plain(16, 16, vcl::clNavy), nullptr);
    framework.AddImages(other);
    vcl::TIcon icon;
    icon.SetHandle(ImageList_GetIcon(other.Handle(), 0, ILD_NORMAL));
    // AddImages already appended navy at 3, so the icon lands at 4.
    EXPECT_EQ(framework.AddIcon(icon), 4);
    EXPECT_EQ(StoredColors(list), (TColors{vcl::clRed, vcl::clBlue, vcl::clYellow, vcl::clNavy, vcl::clNavy}));
    EXPECT_EQ(SystemColors(list), StoredColors(list));

    // Taking over a duplicate of the other list's handle replaces everything with its single navy
    // image.
    framework.SetHandle(ImageList_Duplicate(other.Handle()));
    EXPECT_EQ(StoredColors(list), TColors{vcl::clNavy}) << "a system list taken over brings its images";
    framework.SetSize(24, 24);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.ImageInfos().Count(), 0) << "a new size empties both";
    framework.Add(*Plain(24, 24, vcl::clRed), nullptr);
    framework.Clear();
    EXPECT_EQ(list.ImageInfos().Count(), 0);
}

// The list written as form data and read into a new list: the same images, masks and alpha in both lists.
TEST(uiImageList, AListWrittenWithItsStreamReadsBackTheSame) {
    for (const bool compressed : {false, true}) {
        SCOPED_TRACE(compressed);
        TuiImageList written(nullptr);
        written.SetCompressData(compressed);
        // A value that is checked after reading to see that it round-trips.
        written.SetDesignInfo(0x00280030);
        const std::unique_ptr<vcl::TBitmap> alpha =
            BitmapOfPixels(16, 16, [](int32_t x, int32_t y) { return x == y ? 0u : Argb(128, 128, 0, 0); });
        written.AddBitmap(*alpha, nullptr);
        // The strip with an all-black mask makes three cells; with the alpha image before it and
        // the masked lime after, there are five items.
        written.AddBitmap(*Strip(), Plain(48, 16, vcl::clBlack).get());
        written.AddBitmapMasked(*Plain(16, 16, vcl::clLime), vcl::clFuchsia);
        rtl::TMemoryStream stream;
        rtl::TWriter(stream).WriteProperties(written);
        const std::string bytes(static_cast<const char*>(stream.Memory()), static_cast<size_t>(stream.Size()));
        // The tag appears only when compression is on.
        EXPECT_EQ(bytes.find("XDBM") != std::string::npos, compressed);

        TuiImageList read(nullptr);
        // The navy image here is gone after reading, so reading replaces the contents instead of
        // appending to them.
        read.AddBitmap(*Plain(16, 16, vcl::clNavy), nullptr);
        stream.SetPosition(0);
        rtl::TReader(stream).ReadProperties(read);
        EXPECT_EQ(stream.Position(), stream.Size());
        EXPECT_EQ(read.DesignInfo(), 0x00280030);
        ASSERT_EQ(read.ImageInfos().Count(), 5);
        EXPECT_EQ(read.Count(), 5);
        for (int32_t i = 0; i < 5; ++i) {
            const TuiImageInfo& from = written.ImageInfos().Item(i).ImageInfo();
            const TuiImageInfo& to = read.ImageInfos().Item(i).ImageInfo();
            EXPECT_EQ(PixelsOf(to.Image()), PixelsOf(from.Image())) << i;
            EXPECT_EQ(PixelsOf(to.Mask()), PixelsOf(from.Mask())) << i;
            EXPECT_EQ(to.MaskColor(), from.MaskColor()) << i;
        }
        EXPECT_EQ(SystemColors(read), SystemColors(written));
        TuiBitmap image;
        TuiBitmap mask;
        read.GetImageBitmaps(0, image, mask);
        EXPECT_EQ(PixelsOf(image), PixelsOf(*alpha)) << "alpha and all";
    }
}

TEST(uiImageList, AFrameworkListsStreamGetsStoredCopiesAndAnAncestorsEqualValuesAreLeftOut) {
    vcl::TImageList framework(nullptr);
    framework.Add(*Strip(), nullptr);
    rtl::TMemoryStream stream;
    rtl::TWriter(stream).WriteProperties(framework);
    TuiImageList read(nullptr);
    stream.SetPosition(0);
    rtl::TReader(stream).ReadProperties(read);
    // The framework's stream holds only its system list, and the three stored copies are built
    // from it.
    EXPECT_EQ(read.Count(), 3);
    EXPECT_EQ(StoredColors(read), SystemColors(read)) << "copies collected from the system list read";
    rtl::TMemoryStream garbage;
    garbage.WriteBuffer("no image list", 13);
    garbage.SetPosition(0);
    EXPECT_EQ(test_support::MessageOf([&] { read.ReadData(garbage); }), "Failed to read ImageList data from stream");
    // Failed input raises an error with this message and leaves the three images in place.
    EXPECT_EQ(read.Count(), 3) << "the list stays as it was";

    // Writes the list against an ancestor, so properties equal to the ancestor's are left out.
    const auto written = [](TuiImageList& list, const TuiImageList& ancestor) {
        rtl::TMemoryStream data;
        rtl::TWriter(data).WriteProperties(list, &ancestor);
        return std::string(static_cast<const char*>(data.Memory()), static_cast<size_t>(data.Size()));
    };
    // An ancestor read from the same data: its system list's stream form is the same byte for byte.
    TuiImageList ancestor(nullptr);
    stream.SetPosition(0);
    rtl::TReader(stream).ReadProperties(ancestor);
    const std::string same = written(read, ancestor);
    // FormatVersion is written even when it is equal; DesignInfo and ImageInfo are not.
    EXPECT_NE(same.find("FormatVersion"), std::string::npos);
    EXPECT_EQ(same.find("DesignInfo"), std::string::npos);
    EXPECT_EQ(same.find("ImageInfo"), std::string::npos);
    read.SetDesignInfo(7);
    read.DeleteImage(0);
    // Changing DesignInfo and deleting an image make both properties differ, so both are written.
    const std::string differing = written(read, ancestor);
    EXPECT_NE(differing.find("DesignInfo"), std::string::npos);
    EXPECT_NE(differing.find("ImageInfo"), std::string::npos);
}

TEST(uiImageList, AStoredImageWithoutPictureIsLeftOutOfBothLists) {
    // ImageInfo: one item with only a mask colour, then one with a 16 x 16 picture.
    TuiImageList source(nullptr);
    source.AddBitmap(*Plain(16, 16, vcl::clRed), nullptr);
    rtl::TMemoryStream picture;
    source.ImageInfos().Item(0).ImageInfo().Image().WriteData(picture);
    // The explicit length keeps the embedded zero bytes, which the C-string constructor would stop
    // at.
    std::string bytes("\x09ImageInfo\x0E\x01\x09MaskColor\x02\x05\x00\x01\x0AImage.Data\x0A", 27 + 11);
    const auto size = static_cast<uint32_t>(picture.Size());
    // Appends the picture's size as four bytes, low byte first.
    for (int shift = 0; shift < 32; shift += 8) {
        bytes.push_back(static_cast<char>(size >> shift));
    }
    bytes += std::string(static_cast<const char*>(picture.Memory()), size);
    bytes += std::string("\0\0\0", 3);
    rtl::TMemoryStream stream;
    stream.WriteBuffer(bytes.data(), static_cast<int32_t>(bytes.size()));
    stream.SetPosition(0);
    TuiImageList read(nullptr);
    rtl::TReader(stream).ReadProperties(read);
    // Only the item with a picture becomes an image, in both lists.
    EXPECT_EQ(StoredColors(read), TColors{vcl::clRed});
    EXPECT_EQ(SystemColors(read), TColors{vcl::clRed});
}

TEST(uiImageList, ControlsPointAtListsThroughAssignImageList) {
    TuiImageList first(nullptr);
    TuiImageList second(nullptr);
    rtl::TComponent control(nullptr);
    vcl::TChangeLink link;
    int changes = 0;
    link.SetOnChange([&](rtl::TObject*) { ++changes; });
    vcl::TCustomImageList* field = nullptr;

    // Sets the field, makes the list the link's sender, and notifies the link once.
    AssignImageList(&first, field, &link, &control);
    EXPECT_EQ(field, &first);
    EXPECT_EQ(link.Sender(), &first);
    EXPECT_EQ(changes, 1);
    AssignImageList(&first, field, &link, &control);
    EXPECT_EQ(changes, 1) << "the same list: nothing";
    AssignImageList(&second, field, &link, &control);
    EXPECT_EQ(link.Sender(), &second);
    // The count of 2 comes from switching to the second list; adding to the first list adds
    // nothing.
    first.AddBitmap(*Plain(16, 16, vcl::clRed), nullptr);
    EXPECT_EQ(changes, 2) << "the old list's changes are no longer heard";
    second.AddBitmap(*Plain(16, 16, vcl::clRed), nullptr);
    EXPECT_EQ(changes, 3);
    // A null list clears the field and the link's sender.
    AssignImageList(nullptr, field, &link, &control);
    EXPECT_EQ(field, nullptr);
    EXPECT_EQ(link.Sender(), nullptr);
}

} // namespace
} // namespace ui
