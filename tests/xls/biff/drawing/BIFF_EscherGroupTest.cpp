#include "xls/biff/drawing/BIFF_EscherGroup.h"

#include "rtl/io/Streams.h"
#include "tests/support/TestSupport.h"
#include "tests/xls/biff/drawing/DrawingTestSupport.h"
#include "xls/biff/crypto/BIFF_Digest.h"
#include "xls/biff/formula/BIFF_FormulaHandler.h"
#include "xls/core/zip/DeflateStreams.h"

#include <gtest/gtest.h>

namespace xls {
namespace {

using test::Concat;
using test::DWord;
using test::TBytes;
using test::Word;
using test_support::MessageOf;

TBytes Deflated(const TBytes& bytes) {
    rtl::TMemoryStream stream;
    {
        TCompressionStream deflate(clDefault, stream, false);
        deflate.Write(bytes.data(), static_cast<int32_t>(bytes.size()));
    }
    const auto* data = static_cast<const uint8_t*>(stream.Memory());
    return TBytes(data, data + stream.Size());
}

// A picture shape naming BSE bse with its pib, and a second picture property naming second.
TBytes PictureShape(uint32_t spId, uint32_t bse, uint32_t second) {
    return test::AnchoredShape(spId, 75, test::OPTRecord({{0x4104, bse}, {0x4186, second}}));
}

TEST(TEscherGroup, ABSEThatNothingNamesIsSkippedWithItsBlipAndCountsInTheIds) {
    TMSOPictures store;
    store.LoadFromBuffer(
        test::DggContainer({test::BSE(6, 1, test::PNGBlip({1, 2, 3})), test::BSE(6, 0, test::PNGBlip({4, 5})),
                            test::BSE(6, 2, test::PNGBlip({6, 7, 8, 9}))}));
    ASSERT_EQ(store.Count(), 2);
    EXPECT_EQ(store.GetItem(0).Data(), (TBytes{1, 2, 3}));
    EXPECT_EQ(store.GetItem(1).Data(), (TBytes{6, 7, 8, 9}));
    EXPECT_EQ(store.GetItem(1).PictureId(), 2u);
    EXPECT_EQ(store.GetItem(1).RefCount(), 2u);
    EXPECT_EQ(store.GetItem(1).BlipType(), msoblipPNG);
    EXPECT_EQ(store.GetItem(1).Digest(), TMD4Hash::Of(TBytes{6, 7, 8, 9}));
    EXPECT_EQ(store.DGG().SpIdMax, 2050u);
    ASSERT_EQ(store.DGG().Count(), 1);
    EXPECT_EQ(store.DGG().Item(0).CspIdCur, 2u);

    // Every picture property of every shape: 3 names the second kept picture, 0 is no picture, and 2 names the BSE
    // that was not kept.
    test::TBIFFModel model;
    TEscherDrawing drawing(store, model.Biff.FormulaHandler());
    const TBytes data = test::DgContainer(1, Concat({PictureShape(1025, 3, 0), PictureShape(1026, 2, 1)}));
    drawing.LoadFromRecords(
        test::DrawingRecords({{0x00EC, data}, {0x005D, test::ObjBody(8, 1)}, {0x005D, test::ObjBody(8, 2)}}));
    std::vector<uint32_t> ids;
    store.CollectPictureIds(ids);
    std::vector<std::string> warnings;
    drawing.RenumberBlipIds(ids, [&](const rtl::UnicodeString& text) { warnings.push_back(test_support::Utf8(text)); });
    EXPECT_EQ(drawing.Root().Child(0).OPT().GetValue(0x0104), 2);
    EXPECT_EQ(drawing.Root().Child(0).OPT().GetValue(0x0186), 0);
    EXPECT_EQ(drawing.Root().Child(1).OPT().GetValue(0x0104), 0);
    EXPECT_EQ(drawing.Root().Child(1).OPT().GetValue(0x0186), 1);
    EXPECT_EQ(warnings, std::vector<std::string>{"Can not find Blip Id #2"});
}

TEST(TEscherGroup, MetafilesAreKeptInflatedOrAsStored) {
    const TBytes emf = test::PatternBytes(3000);
    const TBytes wmf = test::PatternBytes(40, 9);
    TMSOPictures store;
    store.LoadFromBuffer(test::DggContainer(
        {test::BSE(2, 1, test::EMFBlip(Deflated(emf), 3000, 0)), test::BSE(3, 1, test::EMFBlip(wmf, 40, 0xFE))}));
    ASSERT_EQ(store.Count(), 2);
    EXPECT_EQ(store.GetItem(0).Data(), emf);
    EXPECT_EQ(store.GetItem(1).Data(), wmf);
}

TEST(TEscherGroup, DamagedGroupsRaiseTheirMessages) {
    const TBytes png = test::BSE(6, 1, test::PNGBlip({1}));
    TBytes wrongSize = png;
    wrongSize[8 + 20] = 99;
    const struct {
        TBytes Data;
        const char* Message;
    } cases[] = {
        {test::Container(0xF002, {}), "Expected record missing: DGGContainer"},
        {test::Container(0xF000, {test::MSO(0, 0, 0xF016, TBytes(16, 0))}), "CLSID in MSODRAWINGGROUP"},
        {test::Container(0xF000, {test::MSO(0, 0, 0xF123, TBytes(8300, 0))}),
         "Unknown FBT in MSODRAWINGGROUP to large"},
        {test::Container(0xF000, {test::Container(0xF001, {test::MSO(0, 0, 0xF00B, {})})}),
         "Expected record missing: BSE"},
        {test::Container(0xF000, {test::Container(0xF001, {wrongSize})}), "Blip size in BSE don't match actually blip"},
        {test::Container(0xF000, {test::Container(0xF001, {test::BSE(6, 1, test::MSO(0, 0, 0xF00B, TBytes(9, 0)))})}),
         "Expected record missing: BLIP"},
        // A length that runs past the data, and FDGG's entry count with no entries behind it.
        {Concat({Word(0xF), Word(0xF000), DWord(100)}), "is damaged"},
        {test::Container(0xF000, {test::MSO(0, 0, 0xF006, Concat({DWord(1), DWord(0x7FFFFFFF), DWord(0), DWord(0)}))}),
         "is damaged"},
    };
    for (const auto& c : cases) {
        TMSOPictures store;
        EXPECT_NE(MessageOf([&] { store.LoadFromBuffer(c.Data); }).find(c.Message), std::string::npos) << c.Message;
    }
    // cidcl 0 gives no entry.
    TMSOPictures store;
    store.LoadFromBuffer(
        test::Container(0xF000, {test::MSO(0, 0, 0xF006, Concat({DWord(1), DWord(0), DWord(0), DWord(0)}))}));
    EXPECT_EQ(store.DGG().Count(), 0);
}

TEST(TOPT, EntriesBeyondTheDeclaredCountAreReadAndDropped) {
    const TBytes name = test::Utf16(std::u16string_view(u"ab\0", 3));
    TOPT opt;
    // Three entries, two declared; the dropped third has complex data after the kept one's.
    const TBytes data =
        Concat({Word(0x0080), DWord(7), Word(0xC105), DWord(6), Word(0xC106), DWord(2), name, TBytes{1, 2}});
    opt.ReadFromBuffer(data, 2);
    ASSERT_EQ(opt.Count(), 2);
    EXPECT_EQ(opt.GetTextId(), 7u);
    EXPECT_EQ(test_support::Utf8(opt.GetString(0x0105)), "ab");
    EXPECT_EQ(opt.GetBlipId(), -1);
    EXPECT_EQ(MessageOf([&] { opt.SetBlipId(1); }), "Shape has no Blip Id");
    EXPECT_EQ(MessageOf([&] { opt.SetValueAt(1, 1); }), "OPT value is complex");
    EXPECT_EQ(MessageOf([&] {
                  opt.ReadFromBuffer(Concat({Word(0xC105), DWord(60), name}), 1);
              }),
              "Error when reading OPT items, Length <> 0");
    EXPECT_EQ(MessageOf([&] {
                  opt.ReadFromBuffer(Concat({Word(0x0080), DWord(1), Word(1)}), 1);
              }),
              "Error when reading OPT items, Length <> 0");
    // Written back: header, entries, complex data; rotation goes first.
    TOPT written;
    written.AddValue(0x0080, 1);
    written.AddString(0x0105, u"x");
    written.AddValue(0x0004, 9);
    written.FixCount();
    const TBytes bytes = written.WriteToBuffer(true);
    EXPECT_EQ(bytes, Concat({Word(0x0033), Word(0xF00B), DWord(22), Word(4), DWord(9), Word(0x0080), DWord(1),
                             Word(0xC105), DWord(4), test::Utf16(std::u16string_view(u"x\0", 2))}));
    TOPT reread;
    reread.ReadFromBuffer(TBytes(bytes.begin() + 8, bytes.end()), 3);
    EXPECT_EQ(reread.WriteToBuffer(true), bytes);
}

TEST(TEscherGroup, NewDrawingsTakeOneMoreThanTheHighestIdInUse) {
    test::TBIFFModel model;
    TMSOPictures store;
    TEscherDrawing first(store, model.Biff.FormulaHandler());
    TEscherDrawing second(store, model.Biff.FormulaHandler());
    TEscherDrawing third(store, model.Biff.FormulaHandler());
    uint32_t id = 0;
    uint32_t shape = 0;
    store.RegisterNewDrawing(first, id, shape);
    EXPECT_EQ(id, 1u);
    EXPECT_EQ(shape, 1024u);
    store.RegisterNewDrawing(second, id, shape);
    EXPECT_EQ(id, 2u);
    EXPECT_EQ(shape, 2048u);
    EXPECT_EQ(store.DefaultOPT().GetValue(0x0181), 0x08000041);
    store.RemoveDrawing(1);
    store.RegisterNewDrawing(third, id, shape);
    EXPECT_EQ(id, 3u);
    EXPECT_EQ(store.DGG().CdgSaved, 2u);
    EXPECT_EQ(MessageOf([&] { store.RemoveDrawing(7); }), "Can not delete FIDCL for DgId #7");
}

} // namespace
} // namespace xls
