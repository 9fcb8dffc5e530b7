#include "xls/biff/drawing/BIFF_EscherFileObjs.h"

#include "rtl/io/Streams.h"
#include "rtl/text/StringUtils.h"
#include "tests/support/TestSupport.h"
#include "tests/xls/biff/drawing/DrawingTestSupport.h"
#include "xls/biff/drawing/BIFF_EscherGroup.h"
#include "xls/biff/stream/BIFF_Bytes.h"

#include <gtest/gtest.h>

namespace xls {
namespace {

using test::TBytes;
using test_support::MessageOf;
using test_support::TTempFile;

TEST(TMSOPicture, FilesLoseTheHeadersTheStoreDoesNotKeep) {
    const TBytes wmf = test::PatternBytes(100);
    const TBytes png = test::PatternBytes(50, 3);
    const TTempFile wmfFile(u"picture.wmf", wmf);
    const TTempFile pngFile(u"picture.png", png);
    TMSOPictures store;
    TMSOPicture& first = store.AddPicture();
    first.SetNameUnique(wmfFile.Name());
    EXPECT_EQ(first.BlipType(), msoblipWMF);
    EXPECT_EQ(first.Data(), TBytes(wmf.begin() + 22, wmf.end()));
    EXPECT_EQ(first.DisplayName(), u"Picture 1");
    EXPECT_EQ(first.PictureId(), 1u);
    TMSOPicture& second = store.AddPicture();
    second.SetNameUnique(pngFile.Name());
    EXPECT_EQ(second.Data(), png);
    EXPECT_EQ(second.PictureId(), 2u);
    // The same file again, in other letters.
    TMSOPicture& third = store.AddPicture();
    EXPECT_EQ(MessageOf([&] { third.SetNameUnique(rtl::WideUpperCase(pngFile.Name())); }),
              "A picture with this name already exists.");
}

TEST(TMSOPicture, UnsupportedAndOversizedFilesAreRejected) {
    const TTempFile bmp(u"large.bmp", TBytes(40000, 1));
    const TTempFile smallBmp(u"small.bmp", TBytes(32767, 1));
    const TTempFile gif(u"picture.gif", TBytes(10, 1));
    TMSOPictures store;
    TMSOPicture& picture = store.AddPicture();
    EXPECT_EQ(MessageOf([&] { picture.LoadFromFile(bmp.Name()); }),
              "Bitmap (BMP) pictures can be max 32767 bytes in size");
    EXPECT_EQ(MessageOf([&] { picture.LoadFromFile(gif.Name()); }), "Unknown picture type GIF");
    picture.LoadFromFile(smallBmp.Name());
    EXPECT_EQ(picture.Size(), 32767 - 14);
    EXPECT_EQ(picture.BlipType(), msoblipDIB);
}

// A DIB of size bytes whose header (of headerSize bytes) gives the bit count, compression and colours used; its
// other bytes are a pattern.
TBytes DIB(size_t size, uint32_t headerSize, uint16_t bitCount, uint32_t compression = 0, uint32_t colorsUsed = 0) {
    TBytes dib = test::PatternBytes(size);
    StoreUInt32LE(dib.data(), headerSize);
    if (headerSize == 12) {
        StoreUInt16LE(dib.data() + 10, bitCount);
        return dib;
    }
    StoreUInt16LE(dib.data() + 14, bitCount);
    StoreUInt32LE(dib.data() + 16, compression);
    StoreUInt32LE(dib.data() + 32, colorsUsed);
    return dib;
}

// What a bitmap reader takes the file header's pixel offset for: the pixels start there, after the colour table.
TEST(TMSOPicture, ADIBIsSavedWithTheBitmapFileHeaderThatFindsItsPixels) {
    const struct {
        const char* Name;
        TBytes Dib;
        uint32_t PixelOffset;
    } cases[] = {
        {"24-bit", DIB(70000, 40, 24), 54},
        {"8-bit palette, all colours", DIB(2000, 40, 8), 14 + 40 + 256 * 4},
        {"4-bit palette, three colours used", DIB(200, 40, 4, 0, 3), 14 + 40 + 3 * 4},
        {"16-bit with bit fields", DIB(200, 40, 16, 3), 14 + 40 + 12},
        {"32-bit with alpha bit fields", DIB(200, 40, 32, 6), 14 + 40 + 16},
        {"monochrome core header", DIB(200, 12, 1), 14 + 12 + 2 * 3},
        {"32-bit version 5 header, masks inside", DIB(400, 124, 32, 3), 14 + 124},
        {"colours used past the data", DIB(300, 40, 8, 0, 0x40000000), 14 + 300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        rtl::TMemoryStream source;
        source.Write(TBytes(14, 0).data(), 14);
        source.Write(c.Dib.data(), static_cast<int32_t>(c.Dib.size()));
        source.Seek(0, rtl::soBeginning);
        TMSOPictures store;
        TMSOPicture& picture = store.AddPicture();
        picture.LoadFromStream(source, u"bitmap.bmp", msoblipDIB);
        EXPECT_EQ(picture.Data(), c.Dib);
        rtl::TMemoryStream saved;
        picture.SaveToStream(saved);
        const auto size = static_cast<uint32_t>(c.Dib.size() + 14);
        ASSERT_EQ(saved.Size(), size);
        const auto* bytes = static_cast<const uint8_t*>(saved.Memory());
        EXPECT_EQ(bytes[0], 'B');
        EXPECT_EQ(bytes[1], 'M');
        EXPECT_EQ(LoadUInt32LE(bytes + 2), size);
        EXPECT_EQ(LoadUInt32LE(bytes + 10), c.PixelOffset);
        EXPECT_EQ(TBytes(bytes + 14, bytes + size), c.Dib);
    }
}

} // namespace
} // namespace xls
