#include "xls/biff/drawing/BIFF_Escher.h"

#include "tests/support/TestSupport.h"
#include "tests/xls/biff/drawing/DrawingTestSupport.h"
#include "xls/biff/BIFF_RecordIds.h"
#include "xls/biff/drawing/BIFF_DrawingObjAnchor.h"
#include "xls/biff/drawing/BIFF_EscherGroup.h"
#include "xls/biff/formula/BIFF_FormulaHandler.h"
#include "xls/biff/stream/BIFF_Stream.h"
#include "xls/core/base/XLSErrorManager.h"

#include <cmath>
#include <gtest/gtest.h>

namespace xls {
namespace {

using test::Concat;
using test::DWord;
using test::TBytes;
using test::Word;
using test_support::MessageOf;
using test_support::Utf8;

// A drawing of a sheet on its own store, and the shapes it reported.
struct TDrawingFixture {
    test::TBIFFModel Model;
    TMSOPictures Store;
    TEscherDrawing Drawing{Store, Model.Biff.FormulaHandler()};
    std::vector<TShape*> Reported;

    TDrawingFixture() {
        Drawing.SetOnShapeRead([this](TEscherDrawing&, TShape& shape) { Reported.push_back(&shape); });
    }
    void Load(std::initializer_list<std::pair<uint16_t, TBytes>> records) {
        Drawing.LoadFromRecords(test::DrawingRecords(records));
    }
};

// A text box shape whose text is in the TXO that follows.
TBytes TextBoxShape(uint32_t spId) {
    return test::AnchoredShape(spId, 202, test::OPTRecord({{0x0080, 1}}), true);
}

TBytes Utf16Piece(std::u16string_view text) {
    return Concat({{1}, test::Utf16(text)});
}

TBytes Latin1Piece(std::string_view text) {
    return Concat({{0}, TBytes(text.begin(), text.end())});
}

TEST(TEscherDrawing, ReadsTheShapeTreeAndReportsEveryShapeOnce) {
    TDrawingFixture fixture;
    const TBytes group = test::Container(
        0xF003,
        {test::Container(0xF004, {test::MSO(1, 0, 0xF009, test::Rect(0, 0, 100, 50)), test::FSP(1026, 0x0201, 0),
                                  test::ClientAnchor(0, 0, 4, 4), test::ClientData()}),
         test::Container(0xF004, {test::FSP(1027, 0x0A02, 1), test::MSO(0, 0, 0xF00F, test::Rect(0, 0, 50, 50)),
                                  test::ClientData()}),
         test::Container(0xF004, {test::FSP(1028, 0x0A02, 1), test::MSO(0, 0, 0xF00F, test::Rect(50, 0, 100, 50)),
                                  test::ClientData()})});
    const TBytes picture = test::AnchoredShape(1025, 75, test::OPTRecord({{0x4104, 1}}));
    fixture.Load({{BIFFRecordMsoDrawing, test::DgContainer(1, Concat({picture, group}))},
                  {BIFFRecordObj, test::ObjBody(8, 1)},
                  {BIFFRecordObj, test::ObjBody(0, 2)},
                  {BIFFRecordObj, test::ObjBody(0, 3)},
                  {BIFFRecordObj, test::ObjBody(0, 4)}});
    TShapeGroupClientAnchor& root = fixture.Drawing.Root();
    EXPECT_EQ(root.SpId(), 1024u);
    ASSERT_EQ(fixture.Drawing.ShapeCount(), 2);
    EXPECT_EQ(fixture.Drawing.DgId(), 1u);
    EXPECT_EQ(fixture.Drawing.MaxObjectId(), 4u);
    TShape& first = root.Child(0);
    EXPECT_NE(dynamic_cast<TShapeClientAnchor*>(&first), nullptr);
    EXPECT_EQ(first.ShapeType(), 75u);
    EXPECT_EQ(first.ClientAnchor()->ColR, 3u);
    auto* nested = dynamic_cast<TShapeGroupClientAnchor*>(&root.Child(1));
    ASSERT_NE(nested, nullptr);
    EXPECT_EQ(nested->GroupRect(), (TMSORect{0, 0, 100, 50}));
    ASSERT_EQ(nested->Count(), 2);
    for (int32_t i = 0; i < 2; ++i) {
        ASSERT_NE(dynamic_cast<TShapeChildAnchor*>(&nested->Child(i)), nullptr);
    }
    EXPECT_EQ(*nested->Child(1).ChildAnchor(), (TMSORect{50, 0, 100, 50}));
    EXPECT_EQ(fixture.Reported, (std::vector<TShape*>{&first, nested, &nested->Child(0), &nested->Child(1)}));
    EXPECT_EQ(fixture.Store.DGG().Count(), 1);
    fixture.Drawing.Clear();
    EXPECT_EQ(fixture.Store.DGG().Count(), 0);
}

TEST(TEscherDrawing, DamagedDrawingsRaiseTheirMessages) {
    const TBytes picture = test::AnchoredShape(1025, 75, {});
    const TBytes notRoot = test::Container(
        0xF002, {test::MSO(0, 1, 0xF008, Concat({DWord(1), DWord(1025)})),
                 test::Container(0xF003, {test::Container(0xF004, {test::MSO(1, 0, 0xF009, test::Rect(0, 0, 0, 0)),
                                                                   test::FSP(1024, 0x0001, 0)})})});
    const TBytes childAnchorOnClient =
        test::Container(0xF004, {test::FSP(1025, 0x0A00, 1), test::MSO(0, 0, 0xF00F, test::Rect(0, 0, 1, 1))});
    const TBytes dataInClientData = test::Container(0xF004, {test::FSP(1025, 0x0A00, 1), test::MSO(0, 0, 0xF011, {1})});
    const struct {
        std::vector<TDrawingRecord> Records;
        std::string Message;
    } cases[] = {
        {test::DrawingRecords({{BIFFRecordMsoDrawing, test::Container(0xF003, {})}}),
         "Expected record missing: DGCONTAINER"},
        {test::DrawingRecords({{BIFFRecordMsoDrawing, notRoot}}), "Error on reading shape #0\rSP is not root"},
        {test::DrawingRecords({{BIFFRecordMsoDrawing, test::DgContainer(1, picture)},
                               {BIFFRecordObj, Concat({test::Sub(0x16, {}), DWord(0)})}}),
         "Error on reading shape #1\rUnknown OBJ record 16"},
        {test::DrawingRecords({{BIFFRecordMsoDrawing, test::DgContainer(1, picture)}}),
         "Error on reading shape #1\rExpected record missing: OBJ"},
        {test::DrawingRecords({{BIFFRecordMsoDrawing, test::DgContainer(1, childAnchorOnClient)}}),
         "Error on reading shape #1\rCHILDANCHOR when shape not is ChildAnchor"},
        {test::DrawingRecords({{BIFFRecordMsoDrawing, test::DgContainer(1, dataInClientData)}}),
         "Error on reading shape #1\rSize of CLIENTDATA > 0"},
        {test::DrawingRecords(
             {{BIFFRecordMsoDrawing, test::DgContainer(1, TextBoxShape(1025))}, {BIFFRecordObj, test::ObjBody(6, 1)}}),
         "Error on reading shape #1\rExcpected record missing: TXO"},
    };
    for (const auto& c : cases) {
        TDrawingFixture fixture;
        EXPECT_EQ(MessageOf([&] { fixture.Drawing.LoadFromRecords(c.Records); }), c.Message);
    }
    // The drawing's data ends before its shape does.
    TBytes cut = test::DgContainer(1, picture);
    cut.resize(cut.size() - 10);
    TDrawingFixture fixture;
    EXPECT_NE(MessageOf([&] {
                  fixture.Load({{BIFFRecordMsoDrawing, cut}, {BIFFRecordObj, test::ObjBody(8, 1)}});
              }).find("is damaged"),
              std::string::npos);
}

TEST(TEscherDrawing, NotesAreBoundByTheirObjectId) {
    TDrawingFixture fixture;
    const TBytes note = test::AnchoredShape(1025, 202, test::OPTRecord({{0x0080, 0}}), true);
    fixture.Load({{BIFFRecordMsoDrawing, test::DgContainer(1, note)},
                  {BIFFRecordObj, test::ObjBody(0x19, 7)},
                  {BIFFRecordTxo, test::TXOBody(2, 16)},
                  {BIFFRecordContinue, Latin1Piece("hi")},
                  {BIFFRecordContinue, test::TwoRuns(2)}});
    TShape& shape = fixture.Drawing.Root().Child(0);
    auto* outside = dynamic_cast<TShapeOutsideMsoNote*>(shape.Outside());
    ASSERT_NE(outside, nullptr);
    EXPECT_EQ(outside->Text(), u"hi");
    fixture.Drawing.BindNote(3, 4, u"Ann", 7, 0x0002);
    EXPECT_EQ(outside->Col(), 3);
    EXPECT_EQ(outside->Row(), 4);
    EXPECT_EQ(outside->Author(), u"Ann");
    EXPECT_TRUE(dynamic_cast<TShapeClientAnchor&>(shape).Visible());
    fixture.Drawing.BindNote(3, 4, u"Ann", 7, 0);
    EXPECT_FALSE(dynamic_cast<TShapeClientAnchor&>(shape).Visible());
    EXPECT_EQ(MessageOf([&] { fixture.Drawing.BindNote(0, 0, u"", 8, 0); }), "Can not find shape for note #8");

    // A copied note takes its text, cell and author along; a text box only the text.
    TShapeOutsideMsoNote copy;
    outside->AssignTo(copy);
    EXPECT_EQ(copy.Text(), u"hi");
    EXPECT_EQ(copy.Row(), 4);
    EXPECT_EQ(copy.Author(), u"Ann");
    TShapeOutsideMsoBaseText box(okTextBox);
    outside->AssignTo(box);
    EXPECT_EQ(box.TXO(), outside->TXO());
    EXPECT_EQ(box.Runs().size(), 2u);
}

TEST(TShapeOutsideMsoBaseText, TextsReadPieceByPiece) {
    const std::u16string long16(9000, u'\x4E2D');
    const struct {
        std::vector<std::pair<uint16_t, TBytes>> Text;
        uint16_t Count;
        std::u16string Expected;
        std::string Message;
    } cases[] = {
        // cchText 0 takes no CONTINUE: the records after it belong to the next shape.
        {{}, 0, u"", ""},
        {{{BIFFRecordContinue, Utf16Piece(long16.substr(0, 4111))},
          {BIFFRecordContinue, Utf16Piece(long16.substr(4111, 4111))},
          {BIFFRecordContinue, Utf16Piece(long16.substr(8222))},
          {BIFFRecordContinue, test::TwoRuns(9000)}},
         9000,
         long16,
         ""},
        {{{BIFFRecordContinue, Utf16Piece(u"ab")},
          {BIFFRecordContinue, Latin1Piece("c\xE9")},
          {BIFFRecordContinue, test::TwoRuns(4)}},
         4,
         u"abc\xE9",
         ""},
        // An 8-bit piece followed by a UTF-16 one, as a writer compresses the pieces it can.
        {{{BIFFRecordContinue, Latin1Piece("ab")},
          {BIFFRecordContinue, Utf16Piece(u"\x4E2D\x6587")},
          {BIFFRecordContinue, test::TwoRuns(4)}},
         4,
         u"ab\x4E2D\x6587",
         ""},
        {{{BIFFRecordContinue, Latin1Piece("ab")}}, 4, u"", "TXO text of 4 characters ends after 2"},
    };
    for (const auto& c : cases) {
        TDrawingFixture fixture;
        std::vector<TDrawingRecord> records = test::DrawingRecords(
            {{BIFFRecordMsoDrawing, test::DgContainer(1, Concat({TextBoxShape(1025), TextBoxShape(1026)}))},
             {BIFFRecordObj, test::ObjBody(6, 1)},
             {BIFFRecordTxo, test::TXOBody(c.Count, c.Count == 0 ? 0 : 16)}});
        for (const auto& [id, body] : c.Text) {
            records.push_back({id, body});
        }
        records.push_back({BIFFRecordObj, test::ObjBody(6, 2)});
        records.push_back({BIFFRecordTxo, test::TXOBody(1, 16)});
        records.push_back({BIFFRecordContinue, Latin1Piece("z")});
        records.push_back({BIFFRecordContinue, test::TwoRuns(1)});
        const std::string message = MessageOf([&] { fixture.Drawing.LoadFromRecords(records); });
        if (!c.Message.empty()) {
            EXPECT_NE(message.find(c.Message), std::string::npos) << message;
            continue;
        }
        ASSERT_EQ(message, "no exception");
        const auto* first = fixture.Drawing.Root().Child(0).Outside()->AsText();
        EXPECT_TRUE(first->Text() == c.Expected) << c.Count;
        EXPECT_EQ(first->Runs().size(), c.Count == 0 ? 0u : 2u);
        EXPECT_EQ(fixture.Drawing.Root().Child(1).Outside()->AsText()->Text(), u"z");
    }
}

TEST(TShapeOutsideMsoBaseText, WrittenTextReadsBackTheSame) {
    TShapeOutsideMsoBaseText text(okTextBox);
    const std::u16string written = std::u16string(5000, u'x') + u"\x4E2D";
    text.SetText(written);
    TXLSErrorManager errors;
    const std::vector<TDrawingRecord> records =
        test::WrittenRecords(errors, [&text](TXLSStream& stream) { text.WriteObj(stream); });
    ASSERT_GE(records.size(), 5u);
    EXPECT_EQ(records[0].Id, BIFFRecordMsoDrawing);
    EXPECT_EQ(records[0].Body, test::ClientTextbox());
    EXPECT_EQ(records[1].Id, BIFFRecordTxo);
    TTXORecords txo{records[1].Body, {}};
    for (size_t i = 2; i < records.size(); ++i) {
        EXPECT_EQ(records[i].Id, BIFFRecordContinue);
        txo.Continues.push_back(records[i].Body);
    }
    TShapeOutsideMsoBaseText reread(okTextBox);
    reread.ReadText(txo);
    EXPECT_EQ(reread.TXO(), text.TXO());
    EXPECT_TRUE(reread.Text() == written);
    ASSERT_EQ(reread.Runs().size(), 2u);
    EXPECT_EQ(reread.Runs().back().CharPos, written.size());
}

TEST(TDrwAnchor, OffsetsAreClampedAndRoundedToTheirSteps) {
    TShapeClientAnchor shape(1025, 0x0A40, 75);
    TDrwAnchor anchor(u"Picture 1", shape);
    const struct {
        double Value;
        uint32_t Steps;
    } cases[] = {{1.5, 1024}, {-0.2, 0}, {std::nan(""), 0}, {0.5, 512}, {1.0 / 2048, 0}, {3.0 / 2048, 2}};
    for (const auto& c : cases) {
        anchor.SetCol1Offset(c.Value);
        EXPECT_EQ(shape.ClientAnchor()->DxL, c.Steps) << c.Value;
    }
    anchor.SetRow1Offset(0.5);
    EXPECT_EQ(shape.ClientAnchor()->DyT, 128u);
    EXPECT_DOUBLE_EQ(anchor.GetRow1Offset(), 0.5);
    anchor.SetCol2(7);
    EXPECT_EQ(anchor.GetCol2(), 7);
    EXPECT_TRUE(anchor.FlipHorizontal());
    anchor.SetFlipHorizontal(false);
    EXPECT_EQ(shape.Flags(), 0x0A00u);
    EXPECT_EQ(anchor.SpId(), 1025u);

    // The anchor's 18 bytes as BIFF8 writes and reads them.
    TXLSStream stream(*test::TBIFFModel().Manager.Errors());
    stream.CreateMemoryStream();
    shape.ClientAnchor()->WriteToStream(stream);
    stream.Seek(0, rtl::soBeginning);
    TMSOObjCLIENTANCHOR reread;
    reread.ReadFromStream(stream);
    EXPECT_EQ(reread.ColR, 7u);
    EXPECT_EQ(reread.DyT, 128u);
    EXPECT_EQ(stream.Size(), TMSOObjCLIENTANCHOR::Size);
}

} // namespace
} // namespace xls
