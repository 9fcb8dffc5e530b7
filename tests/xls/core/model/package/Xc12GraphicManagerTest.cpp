/*
 * Tests the picture store of the graphic manager: mapping file extensions to image types and back,
 * naming pictures added from streams, and keying pictures read from package parts by part while
 * finding them by owning drawing and relationship id. It also covers adding pictures from files
 * once per file name, and keeping the name and file-name lookups in step as pictures leave the
 * store. The fixture routes warnings into the error manager's list, so each test can compare the
 * warning numbers raised during its own calls.
 */
#include "xls/core/model/package/Xc12GraphicManager.h"

#include "rtl/core/Exceptions.h"
#include "rtl/io/Streams.h"
#include "rtl/numbers/NumberConversions.h"
#include "xls/core/base/XLSErrorManager.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace xls {
namespace {

using Bytes = std::vector<uint8_t>;

// The smallest JPEG the probe accepts: start of image and a 3 by 2 frame header.
const std::string SoundJPEG("\xFF\xD8\xFF\xC0\x00\x11\x08\x00\x02\x00\x03\x03\x00\x00\x00\x00\x00", 17);

// The stored picture bytes as a vector, for comparison with expected bytes.
Bytes DataOf(const TXc12GraphicImage& image) {
    return Bytes(image.Data().begin(), image.Data().end());
}
Bytes BytesOf(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

// A store whose warnings are kept in the error manager's list.
class Xc12GraphicStore : public ::testing::Test {
protected:
    Xc12GraphicStore() { FErrors.SetSaveToList(true); }

    // A part whose key is its path as written, as each test's paths spell each part one way.
    TXc12GraphicImage* AddPart(const std::string& bytes, const char16_t* path, const char16_t* owner,
                               const char16_t* relId) {
        rtl::TStringStream stream(bytes);
        // The path is passed both as the path written and as the key, and the extension is always
        // png.
        return Images().AddFromPart(stream, u"png", path, path, owner, relId);
    }
    TXc12GraphicImages& Images() { return FManager.Images(); }
    // The numbers of the warnings reported after the first count.
    std::vector<int32_t> WarningsSince(size_t count) const {
        std::vector<int32_t> numbers;
        // Numbers of the messages past index count, in the order they were raised.
        for (size_t i = count; i < FErrors.Messages().size(); ++i)
            numbers.push_back(FErrors.Messages()[i].Number);
        return numbers;
    }

    // FErrors is declared before FManager, so it exists when its address is handed over.
    TXLSErrorManager FErrors;
    TXc12GraphicManager FManager{&FErrors};
};

// The type comes from the text after the last dot, in any case. A name with no dot is read as the
// extension itself, while a trailing dot, a backslash after the dot or another extension after the
// known one gives xgitUnknown.
TEST(Xc12GraphicImages, TypeFromExtension) {
    const struct {
        const char16_t* name;
        TXc12GraphicImageType expected;
    } cases[] = {
        {u"photo.jpg", xgitJPEG},
        {u"PHOTO.JPG", xgitJPEG},
        {u"photo.Jpeg", xgitJPEG},
        {u"chart.png", xgitPNG},
        {u"logo.emf", xgitEMF},
        {u"logo.WMF", xgitWMF},
        {u"png", xgitPNG},
        {u"a.b.c.png", xgitPNG},
        {u"picture.bmp", xgitUnknown},
        {u"png.", xgitUnknown},
        {u"", xgitUnknown},
        {u"dir.png\\picture", xgitUnknown},
        {u"photo.jpg.bak", xgitUnknown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name, c.name + std::char_traits<char16_t>::length(c.name)));
        EXPECT_EQ(TXc12GraphicImages::TypeFromExtension(c.name), c.expected);
    }
}

// Extensions come out in lower case, with JPEG spelled jpeg; xgitUnknown and any value outside the
// enumeration raise with one message.
TEST(Xc12GraphicImages, TypeToExtension) {
    EXPECT_EQ(TXc12GraphicImages::TypeToExtension(xgitJPEG), u"jpeg");
    EXPECT_EQ(TXc12GraphicImages::TypeToExtension(xgitPNG), u"png");
    EXPECT_EQ(TXc12GraphicImages::TypeToExtension(xgitEMF), u"emf");
    EXPECT_EQ(TXc12GraphicImages::TypeToExtension(xgitWMF), u"wmf");
    for (const auto type : {xgitUnknown, static_cast<TXc12GraphicImageType>(255)}) {
        SCOPED_TRACE(static_cast<int>(type));
        try {
            (void)TXc12GraphicImages::TypeToExtension(type);
            ADD_FAILURE() << "no exception";
        } catch (const rtl::Exception& e) {
            EXPECT_EQ(e.Message(), u"Unknown image type");
        }
    }
}

// Names are Image<n>.<ext>, where n starts at count + 1 and rises past taken names. For example,
// two stored pictures give 3, or 4 when Image3.png exists, and a name with another extension does
// not block n.
TEST_F(Xc12GraphicStore, AddFromStreamTakesTheFirstFreeNameFromCountPlusOne) {
    const struct {
        const char* name;
        std::vector<const char16_t*> stored;
        TXc12GraphicImageType type;
        const char16_t* expected;
    } cases[] = {
        {"empty store", {}, xgitJPEG, u"Image1.jpeg"},
        {"count + 1 is taken", {u"Image1.png", u"Image3.png"}, xgitPNG, u"Image4.png"},
        {"count + 1 is free", {u"Image1.png", u"Image7.png"}, xgitPNG, u"Image3.png"},
        {"a name of another type does not block", {u"Image2.emf"}, xgitWMF, u"Image2.wmf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing between cases makes each count start from the case's own stored names.
        FManager.Clear();
        for (const char16_t* name : c.stored)
            AddPart("x", name, u"rId1", u"rId1");
        rtl::TStringStream stream("abc");
        const TXc12GraphicImage* image = Images().AddFromStream(stream, c.type);
        EXPECT_EQ(image->Name(), c.expected);
        EXPECT_EQ(image->ImageType(), c.type);
        EXPECT_EQ(image->UseCount(), 1);
        // A new picture is appended, has one use and is found by its name.
        EXPECT_EQ(image->Index(), Images().Count() - 1);
        EXPECT_EQ(Images().FindByName(c.expected), image);
    }
}

// Only the bytes from the stream's position to its end are stored; a position at or past the end
// stores nothing.
TEST_F(Xc12GraphicStore, AddFromStreamCopiesTheBytesFromThePosition) {
    const struct {
        const char* name;
        int64_t position;
        Bytes expected;
    } cases[] = {
        {"from the start", 0, BytesOf("picture")},
        {"from the middle", 3, BytesOf("ture")},
        {"at the end", 7, Bytes{}},
        {"beyond the end", 20, Bytes{}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        rtl::TStringStream stream("picture");
        stream.SetPosition(c.position);
        const TXc12GraphicImage* image = Images().AddFromStream(stream, xgitPNG);
        EXPECT_EQ(DataOf(*image), c.expected);
        EXPECT_EQ(image->DataSize(), static_cast<int32_t>(c.expected.size()));
    }
}

// The type is rejected before anything is appended.
TEST_F(Xc12GraphicStore, AddFromStreamOfAnUnknownTypeRaisesAndAddsNothing) {
    rtl::TStringStream stream("abc");
    EXPECT_THROW(Images().AddFromStream(stream, xgitUnknown), rtl::Exception);
    EXPECT_EQ(Images().Count(), 0);
}

// Two references to one part give one picture with two uses, whose bytes stay those read first.
// Each drawing's relationship id leads to it, with owner and id compared case-sensitively.
TEST_F(Xc12GraphicStore, AddFromPartStoresAPartOnceAndFindsItThroughEveryDrawing) {
    const std::string bytes = "\x89PNG";
    TXc12GraphicImage* first = AddPart(bytes, u"xl/media/image1.png", u"xl/drawings/drawing1.xml", u"rId1");
    TXc12GraphicImage* again = AddPart("other", u"xl/media/image1.png", u"xl/drawings/drawing2.xml", u"rId4");
    TXc12GraphicImage* other = AddPart("x", u"xl/media/image2.png", u"xl/drawings/drawing2.xml", u"rId5");

    ASSERT_EQ(Images().Count(), 2);
    EXPECT_EQ(again, first);
    EXPECT_EQ(first->UseCount(), 2);
    EXPECT_EQ(DataOf(*first), BytesOf(bytes));
    EXPECT_EQ(first->ImageType(), xgitPNG);
    // The name, owner and relationship id come from the first reference.
    EXPECT_EQ(first->Name(), u"xl/media/image1.png");
    EXPECT_EQ(first->OwnerPart(), u"xl/drawings/drawing1.xml");
    EXPECT_EQ(first->RelId(), u"rId1");
    EXPECT_EQ(other->Index(), 1);

    const struct {
        const char* name;
        const char16_t* owner;
        const char16_t* relId;
        TXc12GraphicImage* expected;
    } lookups[] = {
        {"first drawing", u"xl/drawings/drawing1.xml", u"rId1", first},
        {"second drawing's own id", u"xl/drawings/drawing2.xml", u"rId4", first},
        {"second drawing, second picture", u"xl/drawings/drawing2.xml", u"rId5", other},
        {"id of another drawing", u"xl/drawings/drawing1.xml", u"rId4", nullptr},
        {"id differs in case", u"xl/drawings/drawing1.xml", u"RID1", nullptr},
        {"owner differs in case", u"xl/drawings/Drawing1.xml", u"rId1", nullptr},
    };
    for (const auto& c : lookups) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Images().FindByRelId(c.owner, c.relId), c.expected);
    }
}

// A picture is keyed by its image part, not by the path a relationship writes: two spellings of one part are one
// picture, whose stream is not read again, and one path of two parts (relative to two folders) is two pictures.
TEST_F(Xc12GraphicStore, AddFromPartKeysAPictureByItsPartWhateverItsPath) {
    TXc12GraphicImage* first = AddPart("x", u"../media/image1.png", u"d1", u"rId1");
    rtl::TStringStream again("other");
    // The fourth argument is the key and the third is only the path written, so a differently
    // spelled path with the same key returns the stored picture.
    EXPECT_EQ(Images().AddFromPart(again, u"png", u"../media/./IMAGE1.PNG", u"../media/image1.png", u"d1", u"rId2"),
              first);
    EXPECT_EQ(again.Position(), 0) << "a stored part is not read again";
    // AddUseOfPart adds a reference to a stored part without any stream.
    EXPECT_EQ(Images().AddUseOfPart(u"../media/image1.png", u"d2", u"rId9"), first);
    EXPECT_EQ(first->UseCount(), 3);
    EXPECT_EQ(first->Name(), u"../media/image1.png");
    EXPECT_EQ(Images().FindByRelId(u"d1", u"rId2"), first);
    EXPECT_EQ(Images().FindByRelId(u"d2", u"rId9"), first);

    // A key that is not stored yet gives null and adds nothing.
    EXPECT_EQ(Images().AddUseOfPart(u"XL/MEDIA/IMAGE2.PNG", u"d1", u"rId3"), nullptr);
    rtl::TStringStream otherPart("y");
    TXc12GraphicImage* second =
        Images().AddFromPart(otherPart, u"png", u"../media/image1.png", u"XL/MEDIA/IMAGE2.PNG", u"d3", u"rId1");
    EXPECT_NE(second, first);
    EXPECT_EQ(DataOf(*second), BytesOf("y"));
    EXPECT_EQ(Images().Count(), 2);
}

// A repeated owner and id pair counts as another use but adds no second reference.
TEST_F(Xc12GraphicStore, AddFromPartRecordsARepeatedReferenceOnce) {
    TXc12GraphicImage* image = AddPart("x", u"xl/media/image1.png", u"d1", u"rId1");
    AddPart("x", u"xl/media/image1.png", u"d1", u"rId1");
    EXPECT_EQ(image->UseCount(), 2);
    EXPECT_EQ(image->References().size(), 1u);
}

// A file's type comes from its extension; an unknown extension adds nothing and raises warning
// 3006 with the file name quoted.
TEST_F(Xc12GraphicStore, AddImage) {
    const struct {
        const char* name;
        const char16_t* fileName;
        bool expectAdded;
        std::vector<int32_t> expectedWarnings;
    } cases[] = {
        {"new file", u"C:\\pictures\\logo.jpg", true, {}},
        {"unknown extension", u"C:\\pictures\\logo.bmp", false, {3006}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FManager.Clear();
        const size_t warningsBefore = FErrors.Messages().size();
        rtl::TStringStream stream(SoundJPEG);
        const TXc12GraphicImage* image = Images().AddImage(stream, c.fileName);
        EXPECT_EQ(image != nullptr, c.expectAdded);
        EXPECT_EQ(Images().Count(), c.expectAdded ? 1 : 0);
        EXPECT_EQ(WarningsSince(warningsBefore), c.expectedWarnings);
        if (image != nullptr) {
            EXPECT_EQ(image->FileName(), c.fileName);
            EXPECT_EQ(image->Name(), u"Image1.jpeg");
            EXPECT_EQ(DataOf(*image), BytesOf(SoundJPEG));
        }
    }
    EXPECT_EQ(FErrors.Messages().back().Text, u"W3006: Unknown image type \"C:\\pictures\\logo.bmp\"");
}

// A second AddImage of the same file name in another case returns the stored picture without
// reading its stream. The cut 8-byte JPEG gives one warning 3008 across the two calls, and the
// whole JPEG gives none.
TEST_F(Xc12GraphicStore, AddImageOfAKnownFileChecksTheStoredBytesAndLeavesTheStreamAlone) {
    const struct {
        const char* name;
        std::string storedBytes;
        std::vector<int32_t> expectedWarnings;
    } cases[] = {
        {"sound JPEG", SoundJPEG, {}},
        {"JPEG of 8 bytes", SoundJPEG.substr(0, 8), {3008}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FManager.Clear();
        const size_t warningsBefore = FErrors.Messages().size();
        rtl::TStringStream firstStream(c.storedBytes);
        TXc12GraphicImage* stored = Images().AddImage(firstStream, u"photo.jpg");
        ASSERT_NE(stored, nullptr);
        rtl::TStringStream secondStream("another picture");
        EXPECT_EQ(Images().AddImage(secondStream, u"PHOTO.JPG"), stored);
        EXPECT_EQ(secondStream.Position(), 0);
        EXPECT_EQ(Images().Count(), 1);
        EXPECT_EQ(DataOf(*stored), BytesOf(c.storedBytes));
        EXPECT_EQ(WarningsSince(warningsBefore), c.expectedWarnings);
    }
}

// File names compare without case, also for letters beyond ASCII, but the extension is part of the
// name; picture names compare with case.
TEST_F(Xc12GraphicStore, FindByFileNameIgnoresCaseBeyondASCII) {
    rtl::TStringStream stream(SoundJPEG);
    const TXc12GraphicImage* image = Images().AddImage(stream, u"Ärger.jpg");
    EXPECT_EQ(Images().FindByFileName(u"äRGER.JPG"), image);
    EXPECT_EQ(Images().FindByFileName(u"Ärger.jpeg"), nullptr);
    EXPECT_EQ(Images().FindByName(u"image1.jpeg"), nullptr);
}

// Fifty thousand pictures from files of their own, each named and found again (a search of the store for each picture
// added made a workbook of many pictures take many minutes).
TEST_F(Xc12GraphicStore, ManyPicturesAreNamedAndFoundWithoutASearchOfTheStoreEach) {
    // Names run from Image1 to Image50000, because each count + 1 is free when its picture is
    // added.
    constexpr int32_t Count = 50000;
    for (int32_t i = 1; i <= Count; ++i) {
        rtl::TStringStream stream(SoundJPEG);
        Images().AddImage(stream, u"photo" + rtl::IntToStr(i) + u".jpg");
    }
    ASSERT_EQ(Images().Count(), Count);
    const TXc12GraphicImage* last = Images().GetItem(Count - 1);
    EXPECT_EQ(last->Name(), u"Image50000.jpeg");
    EXPECT_EQ(Images().FindByName(u"Image50000.jpeg"), last);
    EXPECT_EQ(Images().FindByFileName(u"PHOTO50000.JPG"), last);
    EXPECT_EQ(Images().FindByFileName(u"photo1.jpg"), Images().GetItem(0));
}

// The lookups follow the store when pictures leave it: the pictures after a deleted one are found at their new
// positions, and a name or file that left is found no more.
TEST_F(Xc12GraphicStore, LookupsFollowPicturesLeavingTheStore) {
    for (const char16_t* file : {u"a.jpg", u"b.jpg", u"c.jpg"}) {
        rtl::TStringStream stream(SoundJPEG);
        Images().AddImage(stream, file);
    }
    const TXc12GraphicImage* c = Images().FindByFileName(u"c.jpg");
    ASSERT_NE(c, nullptr);
    // Deleting the first picture moves the others down one index.
    Images().Delete(0);
    EXPECT_EQ(Images().FindByFileName(u"a.jpg"), nullptr);
    EXPECT_EQ(Images().FindByName(u"Image1.jpeg"), nullptr);
    EXPECT_EQ(Images().FindByFileName(u"C.JPG"), c);
    EXPECT_EQ(Images().FindByName(u"Image3.jpeg"), c);
    rtl::TStringStream stream(SoundJPEG);
    const TXc12GraphicImage* again = Images().AddImage(stream, u"a.jpg");
    // Count + 1 is 3, which c still carries.
    EXPECT_EQ(again->Name(), u"Image4.jpeg");
    EXPECT_EQ(Images().FindByFileName(u"a.jpg"), again);
    // Extract hands the picture over and drops it from both lookups, as Delete does.
    std::unique_ptr<TIndexObject> extracted = Images().Extract(again->Index());
    EXPECT_EQ(Images().FindByName(u"Image4.jpeg"), nullptr);
    EXPECT_EQ(Images().FindByFileName(u"a.jpg"), nullptr);
    EXPECT_EQ(Images().FindByFileName(u"b.jpg"), Images().GetItem(0));
}

// After Clear, relationship lookups find nothing and any index raises EListError.
TEST_F(Xc12GraphicStore, ClearEmptiesTheStoreAndBadIndexesRaise) {
    AddPart("x", u"xl/media/image1.png", u"d1", u"rId1");
    FManager.Clear();
    EXPECT_EQ(Images().Count(), 0);
    EXPECT_EQ(Images().FindByRelId(u"d1", u"rId1"), nullptr);
    EXPECT_THROW(Images().GetItem(0), rtl::EListError);
}

} // namespace
} // namespace xls
