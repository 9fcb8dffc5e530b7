#include "tests/support/TestSupport.h"
#include "tests/xls/biff/drawing/DrawingTestSupport.h"
#include "xls/biff/BIFF_RecordIds.h"
#include "xls/biff/drawing/BIFF_DrawingMessages.h"
#include "xls/biff/drawing/BIFF_Escher.h"
#include "xls/biff/drawing/BIFF_EscherCtrlObj.h"
#include "xls/biff/drawing/BIFF_EscherGroup.h"
#include "xls/biff/drawing/chart/BIFF_DrawingObjChart.h"
#include "xls/biff/stream/BIFF_Bytes.h"
#include "xls/biff/stream/BIFF_Stream.h"

#include <gtest/gtest.h>
#include <string>

namespace xls {
namespace {

using test::Concat;
using test::DWord;
using test::TBytes;
using test::Word;
using test_support::MessageOf;
using test_support::Utf8;

// A NOTE record as the reader takes it apart.
struct TNoteRecord {
    uint16_t Row, Col, Flags, ObjectId;
    rtl::UnicodeString Author;
};

// What a drawing writes: its drawing records in order, its NOTE records, and the substreams it holds (charts) passed
// over as the sheet's reader passes them.
struct TWrittenDrawing {
    std::vector<TDrawingRecord> Records;
    std::vector<TNoteRecord> Notes;
    int32_t Substreams = 0;
};

TWrittenDrawing Write(TEscherDrawing& drawing, test::TBIFFModel& model) {
    TXLSStream stream(*model.Manager.Errors());
    stream.CreateMemoryStream();
    drawing.WriteToStream(stream);
    stream.Seek(0, rtl::soBeginning);
    TWrittenDrawing written;
    int32_t depth = 0;
    TBIFFHeader header;
    while (stream.ReadHeader(header) == 4) {
        std::vector<uint8_t> body;
        stream.ReadBody(header, body);
        if (header.RecID == 0x0809) {
            written.Substreams += depth == 0 ? 1 : 0;
            ++depth;
        } else if (depth > 0) {
            depth -= header.RecID == 0x000A ? 1 : 0;
        } else if (header.RecID == BIFFRecordNote) {
            TBIFFBodyCursor cursor(BIFFRecordNote, body);
            TNoteRecord note{cursor.Word(), cursor.Word(), cursor.Word(), cursor.Word(), {}};
            const uint16_t length = cursor.Word();
            EXPECT_EQ(cursor.Byte(), length == 0 ? 0 : 1);
            for (uint16_t i = 0; i < length; ++i) {
                note.Author.push_back(static_cast<char16_t>(cursor.Word()));
            }
            // The trailing unused byte that Excel and LibreOffice write.
            EXPECT_EQ(cursor.Left(), 1);
            EXPECT_EQ(cursor.Byte(), 0);
            written.Notes.push_back(note);
        } else {
            written.Records.push_back({header.RecID, body});
        }
    }
    return written;
}

// The drawing read back from what it wrote, on a store of its own, with its notes bound.
struct TRereadDrawing {
    TMSOPictures Store;
    TEscherDrawing Drawing;
    TWrittenDrawing Written;

    TRereadDrawing(TEscherDrawing& source, test::TBIFFModel& model)
        : Drawing(Store, model.Biff.FormulaHandler()), Written(Write(source, model)) {
        Drawing.LoadFromRecords(Written.Records);
        for (const TNoteRecord& note : Written.Notes) {
            Drawing.BindNote(note.Col, note.Row, note.Author, note.ObjectId, note.Flags);
        }
    }
};

void ExpectSameOPT(const TOPT& expected, const TOPT& actual, const std::string& where) {
    ASSERT_EQ(expected.Count(), actual.Count()) << where;
    EXPECT_EQ(expected.DeclaredCount(), actual.DeclaredCount()) << where;
    for (int32_t i = 0; i < expected.Count(); ++i) {
        EXPECT_EQ(expected.Entry(i).Property, actual.Entry(i).Property) << where << " property " << i;
        EXPECT_EQ(expected.Entry(i).Value, actual.Entry(i).Value) << where << " property " << i;
        EXPECT_EQ(expected.Entry(i).Complex, actual.Entry(i).Complex) << where << " property " << i;
    }
}

void ExpectSameOutside(const TShapeOutsideMso* expected, const TShapeOutsideMso* actual, const std::string& where) {
    ASSERT_EQ(expected == nullptr, actual == nullptr) << where;
    if (expected == nullptr) {
        return;
    }
    EXPECT_EQ(expected->Kind(), actual->Kind()) << where;
    EXPECT_EQ(expected->ObjectId(), actual->ObjectId()) << where;
    EXPECT_EQ(expected->ObjectFlags(), actual->ObjectFlags()) << where;
    const auto* text = const_cast<TShapeOutsideMso*>(expected)->AsText();
    if (text != nullptr) {
        const auto* other = const_cast<TShapeOutsideMso*>(actual)->AsText();
        ASSERT_NE(other, nullptr) << where;
        EXPECT_EQ(Utf8(text->Text()), Utf8(other->Text())) << where;
        EXPECT_EQ(text->TXO(), other->TXO()) << where;
        // An empty text keeps its font in the TXO, not in runs.
        ASSERT_EQ(text->Text().empty() ? 0 : text->Runs().size(), other->Runs().size()) << where;
        for (size_t i = 0; i < other->Runs().size(); ++i) {
            EXPECT_EQ(text->Runs()[i].CharPos, other->Runs()[i].CharPos) << where;
            EXPECT_EQ(text->Runs()[i].Font, other->Runs()[i].Font) << where;
        }
    }
    if (const auto* note = dynamic_cast<const TShapeOutsideMsoNote*>(expected)) {
        const auto& other = dynamic_cast<const TShapeOutsideMsoNote&>(*actual);
        EXPECT_EQ(note->Row(), other.Row()) << where;
        EXPECT_EQ(note->Col(), other.Col()) << where;
        EXPECT_EQ(note->NoteFlags(), other.NoteFlags()) << where;
        EXPECT_EQ(Utf8(note->Author()), Utf8(other.Author())) << where;
    }
}

// Two shapes alike with all their children: ids, type, flags, properties, raw records, anchors, OBJ sub-records and
// outside objects.
void ExpectSameShape(TShape& expected, TShape& actual, const std::string& where) {
    EXPECT_EQ(expected.SpId(), actual.SpId()) << where;
    EXPECT_EQ(expected.ShapeType(), actual.ShapeType()) << where;
    EXPECT_EQ(expected.Flags(), actual.Flags()) << where;
    ExpectSameOPT(expected.OPT(), actual.OPT(), where + " OPT");
    ExpectSameOPT(expected.TertiaryOPT(), actual.TertiaryOPT(), where + " tertiary OPT");
    const int32_t records = expected.Records() != nullptr ? expected.Records()->Count() : 0;
    ASSERT_EQ(records, actual.Records() != nullptr ? actual.Records()->Count() : 0) << where;
    for (int32_t i = 0; i < records; ++i) {
        EXPECT_EQ(expected.Records()->Item(i).Header.Type, actual.Records()->Item(i).Header.Type) << where;
        EXPECT_EQ(expected.Records()->Item(i).Data, actual.Records()->Item(i).Data) << where;
    }
    ASSERT_EQ(expected.ClientAnchor() == nullptr, actual.ClientAnchor() == nullptr) << where;
    if (expected.ClientAnchor() != nullptr) {
        const TMSOObjCLIENTANCHOR& a = *expected.ClientAnchor();
        const TMSOObjCLIENTANCHOR& b = *actual.ClientAnchor();
        EXPECT_EQ((std::vector<uint32_t>{a.Flags, a.ColL, a.DxL, a.RwT, a.DyT, a.ColR, a.DxR, a.RwB, a.DyB}),
                  (std::vector<uint32_t>{b.Flags, b.ColL, b.DxL, b.RwT, b.DyT, b.ColR, b.DxR, b.RwB, b.DyB}))
            << where;
    }
    ASSERT_EQ(expected.ChildAnchor() == nullptr, actual.ChildAnchor() == nullptr) << where;
    if (expected.ChildAnchor() != nullptr) {
        EXPECT_EQ(*expected.ChildAnchor(), *actual.ChildAnchor()) << where;
    }
    ASSERT_EQ(expected.ObjRecords().Count(), actual.ObjRecords().Count()) << where;
    for (int32_t i = 0; i < expected.ObjRecords().Count(); ++i) {
        EXPECT_EQ(expected.ObjRecords().Get(i).Id, actual.ObjRecords().Get(i).Id) << where;
        EXPECT_EQ(expected.ObjRecords().Get(i).Body, actual.ObjRecords().Get(i).Body) << where;
    }
    ExpectSameOutside(expected.Outside(), actual.Outside(), where);
    ASSERT_EQ(expected.AsGroup() == nullptr, actual.AsGroup() == nullptr) << where;
    if (TShapeGroup* group = expected.AsGroup()) {
        EXPECT_EQ(group->GroupRect(), actual.AsGroup()->GroupRect()) << where;
        ASSERT_EQ(group->Count(), actual.AsGroup()->Count()) << where;
        for (int32_t i = 0; i < group->Count(); ++i) {
            ExpectSameShape(group->Child(i), actual.AsGroup()->Child(i), where + "/" + std::to_string(i));
        }
    }
}

// The first MSODRAWING holds the drawing's header part (80 bytes and the FRIT) and the first shape's own part.
void ExpectFirstRecordSize(TEscherDrawing& drawing, const TWrittenDrawing& written, const std::string& where) {
    ASSERT_FALSE(written.Records.empty()) << where;
    EXPECT_EQ(written.Records[0].Id, BIFFRecordMsoDrawing) << where;
    TShape& first = drawing.Root().Child(0);
    const int32_t part = first.AsGroup() != nullptr ? first.AsGroup()->OwnSize() : first.Size();
    const int32_t frit = drawing.FRIT().empty() ? 0 : 8 + 4 * static_cast<int32_t>(drawing.FRIT().size());
    EXPECT_EQ(static_cast<int32_t>(written.Records[0].Body.size()), 80 + frit + part - (first.IsTextObject() ? 8 : 0))
        << where;
}

void ExpectDrawingWritesItself(TEscherDrawing& drawing, test::TBIFFModel& model, const std::string& where) {
    TRereadDrawing reread(drawing, model);
    ExpectFirstRecordSize(drawing, reread.Written, where);
    EXPECT_EQ(reread.Drawing.DgId(), drawing.DgId()) << where;
    EXPECT_EQ(reread.Drawing.SpIdCur(), drawing.SpIdCur()) << where;
    EXPECT_EQ(reread.Drawing.FRIT(), drawing.FRIT()) << where;
    EXPECT_EQ(reread.Drawing.SolverRecords() != nullptr, drawing.SolverRecords() != nullptr) << where;
    EXPECT_EQ(reread.Drawing.Root().GroupRect(), drawing.Root().GroupRect()) << where;
    ExpectSameShape(drawing.Root(), reread.Drawing.Root(), where);
}

// A drawing built by hand: a group of a child shape and a child group, a text box, a note, the FRIT and a solver
// container, on its own store.
struct TBuiltDrawing {
    test::TBIFFModel Model;
    TMSOPictures Store;
    TEscherDrawing Drawing{Store, Model.Biff.FormulaHandler()};

    TBuiltDrawing() {
        const TBytes childShape =
            test::Container(0xF004, {test::FSP(1027, 0x0A02, 1), test::OPTRecord({{0x0181, 0x08000041}}),
                                     test::MSO(0, 0, 0xF00F, test::Rect(0, 0, 50, 50)), test::ClientData()});
        const TBytes innerGroup = test::Container(
            0xF003,
            {test::Container(0xF004, {test::MSO(1, 0, 0xF009, test::Rect(50, 0, 100, 50)), test::FSP(1028, 0x0203, 0),
                                      test::MSO(0, 0, 0xF00F, test::Rect(50, 0, 100, 50)), test::ClientData()}),
             test::Container(0xF004, {test::FSP(1029, 0x0A02, 3), test::MSO(0, 0, 0xF00F, test::Rect(60, 0, 90, 40)),
                                      test::ClientData()})});
        const TBytes group = test::Container(
            0xF003,
            {test::Container(0xF004, {test::MSO(1, 0, 0xF009, test::Rect(0, 0, 100, 50)), test::FSP(1026, 0x0201, 0),
                                      test::ClientAnchor(0, 0, 4, 4), test::ClientData()}),
             childShape, innerGroup});
        // A tertiary table and an unknown atom stay with the text box.
        const TBytes textBox = test::Container(
            0xF004, {test::FSP(1030, 0x0A00, 202),
                     test::OPTRecord({{0x0080, 77}, {0xC380, 6}}, Concat({test::Utf16(u"ab"), Word(0)})),
                     test::MSO(3, 1, 0xF122, Concat({Word(0x0200), DWord(7)})), test::MSO(0, 0, 0xF11D, {1, 2}),
                     test::ClientAnchor(1, 1, 3, 5), test::ClientData(), test::ClientTextbox()});
        const TBytes note = test::AnchoredShape(1031, 202, test::OPTRecord({{0x0080, 78}, {0x03BF, 0x00020002}}), true);
        const TBytes frit = test::MSO(0, 2, 0xF118, Concat({DWord(0x10001), DWord(0x20002)}));
        const TBytes solver = test::Container(0xF005, {test::MSO(0, 0, 0xF012, TBytes(24, 3))});
        const TBytes patriarch =
            test::Container(0xF004, {test::MSO(1, 0, 0xF009, test::Rect(0, 0, 10, 10)), test::FSP(1024, 0x0005, 0)});
        const TBytes data =
            test::Container(0xF002, {test::MSO(0, 3, 0xF008, Concat({DWord(7), DWord(1032)})), frit,
                                     test::Container(0xF003, {patriarch, group, textBox, note}), solver});
        Drawing.LoadFromRecords(test::DrawingRecords({
            {BIFFRecordMsoDrawing, data},
            {BIFFRecordObj, test::ObjBody(0, 1)},
            {BIFFRecordObj, test::ObjBody(1, 2)},
            {BIFFRecordObj, test::ObjBody(0, 3)},
            {BIFFRecordObj, test::ObjBody(3, 4)},
            {BIFFRecordObj, test::ObjBody(6, 5)},
            {BIFFRecordTxo, test::TXOBody(2, 16)},
            {BIFFRecordContinue, Concat({{0}, {'h', 'i'}})},
            {BIFFRecordContinue, test::TwoRuns(2)},
            {BIFFRecordObj, test::ObjBody(0x19, 6, {test::Sub(0x0D, TBytes(22, 0))})},
            {BIFFRecordTxo, test::TXOBody(0, 0)},
        }));
        Drawing.BindNote(2, 5, u"Ann", 6, 0x0002);
    }
};

TEST(TEscherDrawingWrite, AHandBuiltDrawingReadsBackTheSame) {
    TBuiltDrawing built;
    ASSERT_EQ(built.Drawing.ShapeCount(), 3);
    ExpectDrawingWritesItself(built.Drawing, built.Model, "built");
    TRereadDrawing reread(built.Drawing, built.Model);
    // The group first, then the text box's shape, its ClientTextbox and TXO, the note likewise, the solver records.
    std::vector<uint16_t> ids;
    for (const TDrawingRecord& record : reread.Written.Records) {
        ids.push_back(record.Id);
    }
    EXPECT_EQ(ids,
              (std::vector<uint16_t>{0x00EC, 0x005D, 0x00EC, 0x005D, 0x00EC, 0x005D, 0x00EC, 0x005D, 0x00EC, 0x005D,
                                     0x00EC, 0x01B6, 0x003C, 0x003C, 0x00EC, 0x005D, 0x00EC, 0x01B6, 0x00EC}));
    EXPECT_EQ(reread.Written.Records.back().Body.size(), built.Drawing.SolverRecords()->Size());
    ASSERT_EQ(reread.Written.Notes.size(), 1u);
    EXPECT_EQ(reread.Written.Notes[0].ObjectId, 6);
    EXPECT_EQ(Utf8(reread.Written.Notes[0].Author), "Ann");
    // Every shape of the drawing counts, the patriarch and the groups' children too.
    EXPECT_EQ(reread.Drawing.ShapeCountSaved(), 7u);
}

TEST(TEscherDrawingWrite, AnEmptyDrawingWritesNothing) {
    test::TBIFFModel model;
    TMSOPictures store;
    TEscherDrawing drawing(store, model.Biff.FormulaHandler());
    EXPECT_TRUE(Write(drawing, model).Records.empty());
}

TEST(TEscherDrawingWrite, AddedShapesWriteAndReadBackAsWhatTheyAre) {
    test::TBIFFModel model;
    TMSOPictures store;
    TEscherDrawing drawing(store, model.Biff.FormulaHandler());
    drawing.AddTextBox();
    TShapeClientAnchor& note = drawing.AddNote(5);
    drawing.AddButton();
    TRereadDrawing reread(drawing, model);
    ExpectFirstRecordSize(drawing, reread.Written, "added");
    ExpectSameShape(drawing.Root(), reread.Drawing.Root(), "added");
    // The text box is a text box with an empty text, anchored B2:D6.
    TShape& textBox = reread.Drawing.Root().Child(0);
    ASSERT_NE(textBox.Outside(), nullptr);
    EXPECT_EQ(textBox.Outside()->Kind(), okTextBox);
    EXPECT_TRUE(textBox.Outside()->AsText()->Text().empty());
    const TMSOObjCLIENTANCHOR& anchor = *textBox.ClientAnchor();
    EXPECT_EQ((std::vector<uint32_t>{anchor.ColL, anchor.RwT, anchor.ColR, anchor.RwB}),
              (std::vector<uint32_t>{1, 1, 3, 5}));
    // The note gives its NOTE record, naming its object, and keeps the font of its empty text.
    EXPECT_EQ(LoadUInt16LE(reread.Drawing.Root().Child(1).Outside()->AsText()->TXO().data() + 14), 5);
    ASSERT_EQ(reread.Written.Notes.size(), 1u);
    EXPECT_EQ(reread.Written.Notes[0].ObjectId, note.ObjectId());
    EXPECT_EQ(Utf8(reread.Drawing.Root().Child(2).Outside()->AsText()->Text()), "Button");
}

TEST(TEscherDrawingWrite, TheDrawingsOfWorkbooksReadBackTheSame) {
    std::vector<rtl::UnicodeString> files = {test_support::DataPath("biff/libreoffice-notes-pictures.xls"),
                                             test_support::DataPath("biff/drawing-controls.xls"),
                                             test_support::DataPath("biff/libreoffice-charts.xls")};
    if (test_support::HasCorpus()) {
        files.push_back(test_support::CorpusDir() + u"/calamine/tests/picture.xls");
    }
    for (const rtl::UnicodeString& file : files) {
        test::TBIFFModel model;
        model.Biff.SetFilename(file);
        model.Biff.LoadFromFile();
        int32_t drawings = 0;
        for (int32_t i = 0; i < model.Biff.Sheets().Count(); ++i) {
            TSheet& sheet = model.Biff.GetSheet(i);
            if (sheet.Drawing().ShapeCount() == 0) {
                continue;
            }
            ++drawings;
            const std::string where = Utf8(file) + " sheet " + std::to_string(i);
            ExpectDrawingWritesItself(sheet.Drawing(), model, where);
            // Each chart shape writes its chart substream after its OBJ.
            EXPECT_EQ(TRereadDrawing(sheet.Drawing(), model).Written.Substreams, sheet.ChartTrees().Count()) << where;
        }
        EXPECT_GT(drawings, 0) << Utf8(file);
    }
}

// A shape copied into shapes made for it.
TEST(TShapeAssign, AShapeCopiesItsPropertiesAnchorAndTextButKeepsItsIds) {
    TBuiltDrawing built;
    TShape& textBox = built.Drawing.Root().Child(1);
    TShapeClientAnchor copy(2000, 0, 0);
    copy.ObjRecords().Add(ftCmo, Concat({Word(6), Word(42), Word(0x6011), TBytes(12, 0)}));
    textBox.AssignTo(copy, [] { return 0u; });
    EXPECT_EQ(copy.SpId(), 2000u);
    EXPECT_EQ(copy.ShapeType(), 202u);
    EXPECT_EQ(copy.Flags(), textBox.Flags());
    EXPECT_EQ(copy.ClientAnchor()->RwB, 5u);
    EXPECT_EQ(copy.TertiaryOPT().Count(), 1);
    ASSERT_NE(copy.Records(), nullptr);
    EXPECT_EQ(copy.Records()->Count(), 1);
    // A new text id, the object id it was made with, and a text object of its own with the text.
    EXPECT_EQ(Utf8(copy.OPT().GetString(0x0380)), "ab");
    EXPECT_NE(copy.OPT().GetTextId(), 77u);
    EXPECT_EQ(copy.ObjectId(), 42);
    ASSERT_NE(copy.Outside(), nullptr);
    EXPECT_NE(copy.Outside(), textBox.Outside());
    EXPECT_EQ(copy.Outside()->Kind(), okTextBox);
    EXPECT_EQ(copy.Outside()->ObjectId(), 42);
    EXPECT_EQ(Utf8(copy.Outside()->AsText()->Text()), "hi");

    TShape& note = built.Drawing.Root().Child(2);
    TShapeClientAnchor noteCopy(2001, 0, 0);
    note.AssignTo(noteCopy, [] { return 0u; });
    const auto* copiedNote = dynamic_cast<const TShapeOutsideMsoNote*>(noteCopy.Outside());
    ASSERT_NE(copiedNote, nullptr);
    EXPECT_EQ(Utf8(copiedNote->Author()), "Ann");
    EXPECT_EQ(noteCopy.ObjectId(), 6);
}

TEST(TShapeAssign, AGroupCopiedIntoAGroupGivesAllItsChildrenNewIds) {
    TBuiltDrawing built;
    TShape& group = built.Drawing.Root().Child(0);
    TShapeGroupClientAnchor copy(3000, 0, 0);
    uint32_t next = 3001;
    const auto newId = [&next] { return next++; };
    group.AssignTo(copy, newId);
    EXPECT_EQ(copy.SpId(), 3000u);
    EXPECT_EQ(copy.GroupRect(), group.AsGroup()->GroupRect());
    ASSERT_EQ(copy.Count(), 2);
    EXPECT_EQ(copy.Child(0).SpId(), 3001u);
    EXPECT_NE(dynamic_cast<TShapeChildAnchor*>(&copy.Child(0)), nullptr);
    EXPECT_EQ(*copy.Child(0).ChildAnchor(), (TMSORect{0, 0, 50, 50}));
    TShapeGroup* inner = copy.Child(1).AsGroup();
    ASSERT_NE(dynamic_cast<TShapeGroupChildAnchor*>(inner), nullptr);
    EXPECT_EQ(inner->SpId(), 3002u);
    ASSERT_EQ(inner->Count(), 1);
    EXPECT_EQ(inner->Child(0).SpId(), 3003u);
    EXPECT_EQ(inner->Child(0).ShapeType(), 3u);
    // Copied within its drawing, the children take the drawing's next ids; the copy writes and reads back.
    TEscherDrawing& drawing = built.Drawing;
    drawing.Root().Add(std::make_unique<TShapeGroupClientAnchor>(drawing.NextShapeId(), 0, 0));
    group.AssignTo(drawing.Root().Child(3), [&drawing] { return drawing.NextShapeId(); });
    std::vector<uint32_t> ids;
    for (TShape* shape : {&drawing.Root().Child(3), &drawing.Root().Child(3).AsGroup()->Child(0),
                          &drawing.Root().Child(3).AsGroup()->Child(1)}) {
        ids.push_back(shape->SpId());
    }
    EXPECT_EQ(ids, (std::vector<uint32_t>{1032, 1033, 1034}));
    ExpectDrawingWritesItself(drawing, built.Model, "with a copied group");
}

TEST(TShapeAssign, WhatCanNotBeCopiedRaisesAndLeavesTheDestination) {
    TBuiltDrawing built;
    const auto noId = [] { return 0u; };
    TShapeClientAnchor scrollBar(1500, 0x0A00, 201);
    scrollBar.SetOutside(std::make_unique<TShapeControlScrollBar>());
    TShapeClientAnchor destination(1501, 0, 0);
    EXPECT_EQ(MessageOf([&] { scrollBar.AssignTo(destination, noId); }), "Can not assign this interface");
    EXPECT_EQ(destination.ShapeType(), 0u);

    TShapeGroupClientAnchor group(1502, 0x0201, 0);
    group.Add(std::make_unique<TShapeClientAnchor>(1503, 0x0A00, 1));
    TShapeGroupClientAnchor groupCopy(1504, 0, 0);
    EXPECT_EQ(MessageOf([&] { group.AssignTo(groupCopy, noId); }), "ClientAnchor in ShapeGroup");
    EXPECT_EQ(groupCopy.Count(), 0);

    TShapeGroupClientAnchor plain(1505, 0x0201, 0);
    plain.Add(std::make_unique<TShape>(1506, 0x0A02, 1));
    EXPECT_EQ(MessageOf([&] { plain.AssignTo(groupCopy, noId); }), "Dont know how to Copy this shape");

    TShapeClientAnchor chart(1507, 0x0A00, 201);
    chart.SetOutside(std::make_unique<TShapeOutsideMsoChart>());
    EXPECT_EQ(MessageOf([&] { chart.AssignTo(destination, noId); }), "Wrong type of shape in Assign");
}

} // namespace
} // namespace xls
