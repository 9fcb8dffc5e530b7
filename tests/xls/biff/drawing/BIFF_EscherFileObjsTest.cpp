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

TEST(TMSOPicture, ADIBIsSavedWithItsBitmapFileHeader) {
    const TBytes dib = test::PatternBytes(70000);
    rtl::TMemoryStream source;
    source.Write(TBytes(14, 0).data(), 14);
    source.Write(dib.data(), static_cast<int32_t>(dib.size()));
    source.Seek(0, rtl::soBeginning);
    TMSOPictures store;
    TMSOPicture& picture = store.AddPicture();
    picture.LoadFromStream(source, u"bitmap.bmp", msoblipDIB);
    EXPECT_EQ(picture.Data(), dib);
    rtl::TMemoryStream saved;
    picture.SaveToStream(saved);
    ASSERT_EQ(saved.Size(), 70014);
    const auto* bytes = static_cast<const uint8_t*>(saved.Memory());
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(bytes[1], 'M');
    EXPECT_EQ(LoadUInt32LE(bytes + 2), 70014u);
    EXPECT_EQ(LoadUInt32LE(bytes + 10), 54u);
    EXPECT_EQ(TBytes(bytes + 14, bytes + 70014), dib);
}

} // namespace
} // namespace xls
