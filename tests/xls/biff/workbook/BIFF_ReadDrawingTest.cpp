#include "tests/support/TestSupport.h"
#include "tests/xls/biff/drawing/DrawingTestSupport.h"
#include "xls/biff/BIFF_RecordIds.h"
#include "xls/biff/drawing/BIFF_EscherGroup.h"
#include "xls/biff/workbook/BIFF5.h"
#include "xls/core/base/XLSErrorManager.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace xls {
namespace {

using test::Concat;
using test::DWord;
using test::Record;
using test::TBytes;
using test::Word;
using test_support::Utf8;

TBytes DrawingSheetNumber(uint16_t row, uint16_t col, double value) {
    return Record(BIFFRecordNumber, Concat({Word(row), Word(col), Word(0), test::DoubleOf(value)}));
}

// A note shape with its OBJ and text records, and the NOTE record binding it to B2.
TBytes NoteDrawing(uint16_t objectId) {
    const TBytes note = test::AnchoredShape(1025, 202, test::OPTRecord({{0x0080, 0}}), true);
    return Concat({Record(BIFFRecordMsoDrawing, test::DgContainer(1, note)),
                   Record(BIFFRecordObj, test::ObjBody(0x19, objectId, {test::Sub(0x0D, TBytes(22, 0))})),
                   Record(BIFFRecordTxo, test::TXOBody(4, 16)),
                   Record(BIFFRecordContinue, Concat({{0}, {'n', 'o', 't', 'e'}})),
                   Record(BIFFRecordContinue, test::TwoRuns(4))});
}

TBytes NoteRecord(uint16_t objectId) {
    return Record(BIFFRecordNote,
                  Concat({Word(1), Word(1), Word(2), Word(objectId), Word(3), {0}, {'A', 'n', 'n'}, {0}}));
}

TBytes PictureGroup() {
    return Record(BIFFRecordMsoDrawingGroup, test::DggContainer({test::BSE(6, 1, test::PNGBlip({1, 2, 3}))}));
}

TBytes PictureDrawing() {
    return Concat({Record(BIFFRecordMsoDrawing,
                          test::DgContainer(1, test::AnchoredShape(1025, 75, test::OPTRecord({{0x4104, 1}})))),
                   Record(BIFFRecordObj, test::ObjBody(8, 1))});
}

// The used area of a worksheet's cells.
TXLSCellAreaRec UsedArea(const test::TBIFFModel& model, int32_t sheet) {
    TXLSCellMMU& cells = model.Sheet(sheet).GetCells();
    cells.CalcDimension();
    return cells.Dimension();
}

std::vector<std::string> Warnings(const test::TBIFFModel& model) {
    std::vector<std::string> texts;
    for (const TXLSErrorMessage& message : model.Errors.Messages()) {
        texts.push_back(std::to_string(message.Number) + " " + Utf8(message.Text));
    }
    return texts;
}

int32_t CountOf(const TBaseRecordStorage& storage, uint16_t id) {
    const std::vector<uint16_t> ids = test::StoredIds(storage);
    return static_cast<int32_t>(std::count(ids.begin(), ids.end(), id));
}

TEST(TXLSReadBIFFDrawings, NotesAndPicturesReadIntoTheSheetsDrawing) {
    test::TBIFFModel model;
    model.ReadWorkbook8(test::CellWorkbook8(
        {DrawingSheetNumber(0, 0, 1), PictureDrawing(), DrawingSheetNumber(1, 0, 2), NoteDrawing(2)}, PictureGroup()));
    EXPECT_TRUE(Warnings(model).empty());
    TSheet& sheet = model.Biff.GetSheet(0);
    // The second drawing run of the sheet (the note's) is kept raw: a sheet has one drawing.
    ASSERT_EQ(sheet.Drawing().ShapeCount(), 1);
    EXPECT_EQ(CountOf(sheet.Storage(), BIFFRecordMsoDrawing), 1);
    EXPECT_EQ(sheet.Drawing().Root().Child(0).OPT().GetBlipId(), 1);
    EXPECT_EQ(model.Biff.Pictures().Count(), 1);
    EXPECT_EQ(model.Biff.Pictures().GetItem(0).PictureId(), 1u);
    EXPECT_EQ(CountOf(sheet.Storage(), BIFFRecordObj), 1);
    EXPECT_EQ(UsedArea(model, 0).Row2, 1);
}

TEST(TXLSReadBIFFDrawings, ANoteBindsToItsShape) {
    test::TBIFFModel model;
    model.ReadWorkbook8(test::CellWorkbook8({NoteDrawing(2), NoteRecord(2)}, PictureGroup()));
    EXPECT_TRUE(Warnings(model).empty());
    const TShape& shape = model.Biff.GetSheet(0).Drawing().Root().Child(0);
    const auto& note = dynamic_cast<const TShapeOutsideMsoNote&>(*shape.Outside());
    EXPECT_EQ(Utf8(note.Text()), "note");
    EXPECT_EQ(Utf8(note.Author()), "Ann");
    EXPECT_EQ(note.Row(), 1);
    EXPECT_EQ(CountOf(model.Biff.GetSheet(0).Storage(), BIFFRecordNote), 0);
}

TEST(TXLSReadBIFFDrawings, WhatDoesNotReadIsKeptRawWithAWarningAndTheCellsStay) {
    TBytes damaged = NoteDrawing(2);
    // The note's ClientAnchor claims more bytes than its container has.
    const TBytes anchor = {0x00, 0x00, 0x10, 0xF0, 18, 0, 0, 0};
    const auto found = std::search(damaged.begin(), damaged.end(), anchor.begin(), anchor.end());
    ASSERT_NE(found, damaged.end());
    found[4] = 0x7F;
    const struct {
        TBytes Globals;
        TBytes Drawing;
        std::string Warning;
        int32_t RawDrawings;
        int32_t RawNotes;
    } cases[] = {
        {PictureGroup(), damaged, "sheet \"S\": drawing left out: Error on reading shape #1\r", 1, 1},
        {PictureGroup(), Concat({NoteDrawing(2), NoteRecord(3)}),
         "sheet \"S\": note left out: Can not find shape for note #3", 0, 1},
        {Record(BIFFRecordMsoDrawingGroup, TBytes(8, 0)), NoteDrawing(2),
         "drawing group left out: Expected record missing: DGGContainer", 1, 1},
    };
    for (const auto& c : cases) {
        test::TBIFFModel model;
        model.ReadWorkbook8(test::CellWorkbook8(
            {DrawingSheetNumber(0, 0, 1), c.Drawing, NoteRecord(2), DrawingSheetNumber(3, 0, 2)}, c.Globals));
        const std::vector<std::string> warnings = Warnings(model);
        ASSERT_FALSE(warnings.empty()) << c.Warning;
        EXPECT_EQ(warnings.front().substr(0, 5), "2007 ");
        EXPECT_NE(warnings.front().find(c.Warning), std::string::npos) << warnings.front();
        EXPECT_EQ(UsedArea(model, 0).Row2, 3) << c.Warning;
        const TRecordStorageSheet& storage = model.Biff.GetSheet(0).Storage();
        EXPECT_EQ(CountOf(storage, BIFFRecordMsoDrawing), c.RawDrawings) << c.Warning;
        EXPECT_GE(CountOf(storage, BIFFRecordNote), c.RawNotes) << c.Warning;
    }
}

// The shapes read before the one that fails have joined the sheet's pictures and controls; the drawing left out takes
// them with it, so no item is left bound to a shape that is gone.
TEST(TXLSReadBIFFDrawings, ADrawingLeftOutTakesTheItemsOfTheShapesReadBeforeItsFault) {
    TBytes damagedNote = test::AnchoredShape(1026, 202, test::OPTRecord({{0x0080, 0}}), true);
    const TBytes anchor = {0x00, 0x00, 0x10, 0xF0, 18, 0, 0, 0};
    const auto found = std::search(damagedNote.begin(), damagedNote.end(), anchor.begin(), anchor.end());
    ASSERT_NE(found, damagedNote.end());
    found[4] = 0x7F;
    const TBytes picture = test::AnchoredShape(1025, 75, test::OPTRecord({{0x4104, 1}}));
    test::TBIFFModel model;
    model.ReadWorkbook8(
        test::CellWorkbook8({Record(BIFFRecordMsoDrawing, test::DgContainer(1, Concat({picture, damagedNote}))),
                             Record(BIFFRecordObj, test::ObjBody(8, 1)), DrawingSheetNumber(0, 0, 1)},
                            PictureGroup()));
    ASSERT_FALSE(Warnings(model).empty());
    TSheet& sheet = model.Biff.GetSheet(0);
    EXPECT_EQ(sheet.Drawing().ShapeCount(), 0);
    EXPECT_EQ(sheet.DrawingObjects().Pictures().Count(), 0);
    EXPECT_EQ(CountOf(sheet.Storage(), BIFFRecordMsoDrawing), 1);
}

// A sheet substream that ends without its EOF while its drawing is still gathered: the next sheet's BOF ends that
// drawing, which stays the first sheet's, and the second sheet's own drawing frees no shape that its pictures hold
// (found by fuzzing: the pictures' import read a freed shape).
TEST(TXLSReadBIFFDrawings, ASheetWithoutItsEOFKeepsItsDrawing) {
    test::TBIFFModel model;
    model.ReadWorkbook8(Concat({
        Concat({test::BOF8(test::SubstreamGlobals), test::CellGlobals(), PictureGroup(), test::BoundSheet8(u"A"),
                test::BoundSheet8(u"B"), test::EOFRecord()}),
        test::BOF8(test::SubstreamWorksheet),
        PictureDrawing(),
        test::Substream8(test::SubstreamWorksheet,
                         {DrawingSheetNumber(0, 0, 1), PictureDrawing(), DrawingSheetNumber(1, 0, 2)}),
    }));
    EXPECT_TRUE(Warnings(model).empty());
    for (int32_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        TSheet& sheet = model.Biff.GetSheet(i);
        ASSERT_EQ(sheet.Drawing().ShapeCount(), 1);
        ASSERT_EQ(sheet.DrawingObjects().Pictures().Count(), 1);
        EXPECT_EQ(sheet.DrawingObjects().Pictures().GetItem(0).GetPictureId(), 1);
    }
}

// A sheet makes its drawing, with the controls, drawing objects and charts bound to it, when its substream holds one;
// the other sheets of the list have none, and their pictures are linked all the same.
TEST(TXLSReadBIFFDrawings, OnlyASheetWhoseSubstreamHoldsADrawingMakesOne) {
    test::TBIFFModel model;
    model.ReadWorkbook8(Concat({
        Concat({test::BOF8(test::SubstreamGlobals), test::CellGlobals(), PictureGroup(), test::BoundSheet8(u"A"),
                test::BoundSheet8(u"B"), test::BoundSheet8(u"C"), test::EOFRecord()}),
        test::Substream8(test::SubstreamWorksheet, {DrawingSheetNumber(0, 0, 1)}),
        test::Substream8(test::SubstreamWorksheet, {PictureDrawing()}),
        test::Substream8(test::SubstreamWorksheet, {}),
    }));
    EXPECT_TRUE(Warnings(model).empty());
    EXPECT_FALSE(model.Biff.GetSheet(0).HasDrawing());
    EXPECT_FALSE(model.Biff.GetSheet(2).HasDrawing());
    TSheet& drawn = model.Biff.GetSheet(1);
    ASSERT_TRUE(drawn.HasDrawing());
    ASSERT_EQ(drawn.DrawingObjects().Pictures().Count(), 1);
    EXPECT_EQ(drawn.DrawingObjects().Pictures().GetItem(0).GetPictureId(), 1);
}

TEST(TXLSReadBIFFDrawings, RawObjectsModeKeepsTheRecordsAndMakesNoShapes) {
    test::TBIFFModel model;
    model.Biff.SetRawObjects(true);
    model.ReadWorkbook8(test::CellWorkbook8({PictureDrawing(), NoteDrawing(2), NoteRecord(2)}, PictureGroup()));
    TSheet& sheet = model.Biff.GetSheet(0);
    EXPECT_EQ(sheet.Drawing().ShapeCount(), 0);
    EXPECT_EQ(model.Biff.Pictures().Count(), 0);
    EXPECT_EQ(CountOf(sheet.Storage(), BIFFRecordMsoDrawing), 2);
    EXPECT_EQ(CountOf(sheet.Storage(), BIFFRecordNote), 1);
    EXPECT_EQ(CountOf(model.Biff.Globals(), BIFFRecordMsoDrawingGroup), 1);
    EXPECT_TRUE(Warnings(model).empty());
}

TEST(TXLSReadBIFFDrawings, CorpusPicturesAreOneShapeASheet) {
    if (!test_support::HasCorpus()) {
        GTEST_SKIP() << "no corpus";
    }
    test::TBIFFModel model;
    model.Biff.SetFilename(test_support::CorpusDir() + u"/calamine/tests/picture.xls");
    model.Biff.LoadFromFile();
    EXPECT_TRUE(Warnings(model).empty());
    ASSERT_GT(model.Biff.Sheets().Count(), 0);
    for (int32_t i = 0; i < model.Biff.Sheets().Count(); ++i) {
        const TEscherDrawing& drawing = model.Biff.GetSheet(i).Drawing();
        ASSERT_EQ(drawing.ShapeCount(), 1) << i;
        TShape& picture = drawing.Root().Child(0);
        EXPECT_NE(dynamic_cast<TShapeClientAnchor*>(&picture), nullptr);
        EXPECT_EQ(picture.ShapeType(), 75u);
        EXPECT_GE(picture.OPT().GetBlipId(), 1);
        EXPECT_LE(picture.OPT().GetBlipId(), model.Biff.Pictures().Count());
    }
}

TEST(TXLSReadBIFFDrawings, LibreOfficeNotesAndPictureReadWhole) {
    test::TBIFFModel model;
    model.Biff.SetFilename(test_support::DataPath("biff/libreoffice-notes-pictures.xls"));
    model.Biff.LoadFromFile();
    EXPECT_TRUE(Warnings(model).empty());
    const TEscherDrawing& drawing = model.Biff.GetSheet(0).Drawing();
    std::vector<int32_t> noteRows;
    int32_t pictures = 0;
    for (int32_t i = 0; i < drawing.ShapeCount(); ++i) {
        const TShape& shape = drawing.Root().Child(i);
        if (const auto* note = dynamic_cast<const TShapeOutsideMsoNote*>(shape.Outside())) {
            noteRows.push_back(note->Row());
            EXPECT_EQ(note->Col(), 12);
            // LibreOffice writes no author into an .xls: a blank stands in for it.
            EXPECT_EQ(Utf8(note->Author()), " ");
            EXPECT_EQ(Utf8(note->Text()).substr(0, 9), "核对：");
        } else if (shape.ShapeType() == ShapeTypePicture) {
            ++pictures;
            EXPECT_EQ(shape.OPT().GetBlipId(), 1);
        }
    }
    EXPECT_EQ(noteRows, (std::vector<int32_t>{1, 51, 101}));
    EXPECT_EQ(pictures, 1);
    ASSERT_EQ(model.Biff.Pictures().Count(), 1);
    EXPECT_EQ(model.Biff.Pictures().GetItem(0).BlipType(), msoblipPNG);
    EXPECT_EQ(UsedArea(model, 0).Row2, 120);
}

// A drawing of lines with the drawing id, its patriarch's shape id and spidCur, and the OBJ records of its lines.
TBytes LinesDrawing(uint16_t dgId, uint32_t patriarchId, uint32_t spIdCur, std::initializer_list<uint32_t> lineIds) {
    TBytes lines;
    TBytes objs;
    uint16_t objectId = 0;
    for (const uint32_t id : lineIds) {
        lines = Concat({lines, test::AnchoredShape(id, 20, test::OPTRecord({}))});
        objs = Concat({objs, Record(BIFFRecordObj, test::ObjBody(1, ++objectId))});
    }
    const TBytes patriarch =
        test::Container(0xF004, {test::MSO(1, 0, 0xF009, test::Rect(0, 0, 0, 0)), test::FSP(patriarchId, 0x0005, 0)});
    const TBytes fdg =
        test::MSO(0, dgId, 0xF008, Concat({DWord(static_cast<uint32_t>(lineIds.size()) + 1), DWord(spIdCur)}));
    return Concat(
        {Record(BIFFRecordMsoDrawing, test::Container(0xF002, {fdg, test::Container(0xF003, {patriarch, lines})})),
         objs});
}

// Every shape id of a drawing as it reads back from what it writes.
void CollectWrittenShapeIds(TEscherDrawing& drawing, test::TBIFFModel& model, std::vector<uint32_t>& ids) {
    TMSOPictures store;
    TEscherDrawing reread(store, model.Biff.FormulaHandler());
    reread.LoadFromRecords(
        test::WrittenRecords(*model.Manager.Errors(), [&](TXLSStream& stream) { drawing.WriteToStream(stream); }));
    const std::function<void(TShape&)> collect = [&](TShape& shape) {
        ids.push_back(shape.SpId());
        if (TShapeGroup* group = shape.AsGroup()) {
            for (int32_t i = 0; i < group->Count(); ++i) {
                collect(group->Child(i));
            }
        }
    };
    collect(reread.Root());
}

// The drawing group says spidMax 1026 and lists drawing 1 only, while sheet "A" holds ids up to 2047 and sheet "B"
// the block from 2048: shapes added later must not take ids that the file's drawings hold.
TEST(TXLSReadBIFFDrawings, ShapesAddedToAFileWhoseSpidMaxIsTooSmallTakeIdsOfTheirOwn) {
    const TBytes fdgg =
        test::MSO(0, 0, 0xF006, Concat({DWord(1026), DWord(2), DWord(2), DWord(1), DWord(1), DWord(2)}));
    const TBytes group = Record(BIFFRecordMsoDrawingGroup, test::Container(0xF000, {fdgg}));
    test::TBIFFModel model;
    model.ReadWorkbook8(Concat({
        Concat({test::BOF8(test::SubstreamGlobals), test::CellGlobals(), group, test::BoundSheet8(u"A"),
                test::BoundSheet8(u"B"), test::BoundSheet8(u"C"), test::EOFRecord()}),
        test::Substream8(test::SubstreamWorksheet, {LinesDrawing(1, 1024, 2047, {1025, 2047})}),
        test::Substream8(test::SubstreamWorksheet, {LinesDrawing(2, 2048, 2050, {2049, 2050})}),
        test::Substream8(test::SubstreamWorksheet, {}),
    }));
    ASSERT_TRUE(Warnings(model).empty());
    // Sheet "A" has used up its block and goes on in a fresh one; sheet "C" registers a new drawing.
    model.Biff.GetSheet(0).Drawing().AddLine();
    model.Biff.GetSheet(2).Drawing().AddLine();
    model.Biff.GetSheet(2).Drawing().AddTextBox();

    std::vector<uint32_t> ids;
    for (int32_t sheet = 0; sheet < 3; ++sheet) {
        CollectWrittenShapeIds(model.Biff.GetSheet(sheet).Drawing(), model, ids);
    }
    ASSERT_EQ(ids.size(), 10u);
    EXPECT_EQ(std::set<uint32_t>(ids.begin(), ids.end()).size(), ids.size()) << ::testing::PrintToString(ids);
}

// A drawing that stays records still holds its ids, whether it failed to read, is the sheet's second drawing, or
// stays raw because the drawing group failed or the workbook is read in raw-objects mode: a drawing made later takes
// neither its drawing id (2) nor any of its shape ids, of which line 2049 lies past both the group's spidMax (1026)
// and the drawing's own spidCur.
TEST(TXLSReadBIFFDrawings, ShapesAddedLaterTakeNoIdOfADrawingKeptRaw) {
    const TBytes fdgg =
        test::MSO(0, 0, 0xF006, Concat({DWord(1026), DWord(2), DWord(2), DWord(1), DWord(1), DWord(2)}));
    const TBytes group = Record(BIFFRecordMsoDrawingGroup, test::Container(0xF000, {fdgg}));
    const TBytes raw = LinesDrawing(2, 1024, 1026, {1025, 2049});
    // The same drawing failing at the anchor of its last line, after that line's FSP.
    TBytes failing = raw;
    const TBytes anchor = {0x00, 0x00, 0x10, 0xF0, 18, 0, 0, 0};
    const auto found = std::find_end(failing.begin(), failing.end(), anchor.begin(), anchor.end());
    ASSERT_NE(found, failing.end());
    found[4] = 0x7F;
    const struct {
        const char* Name;
        TBytes Globals;
        TBytes Drawings;
        bool RawObjects;
    } cases[] = {
        {"failed", group, failing, false},
        {"second drawing", group, Concat({LinesDrawing(1, 1024, 1025, {1025}), DrawingSheetNumber(0, 0, 1), raw}),
         false},
        {"group failed", Record(BIFFRecordMsoDrawingGroup, TBytes(8, 0)), raw, false},
        {"raw objects", group, raw, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        test::TBIFFModel model;
        model.Biff.SetRawObjects(c.RawObjects);
        model.ReadWorkbook8(Concat({
            Concat({test::BOF8(test::SubstreamGlobals), test::CellGlobals(), c.Globals, test::BoundSheet8(u"A"),
                    test::BoundSheet8(u"B"), test::EOFRecord()}),
            test::Substream8(test::SubstreamWorksheet, {c.Drawings}),
            test::Substream8(test::SubstreamWorksheet, {}),
        }));
        TEscherDrawing& added = model.Biff.GetSheet(1).Drawing();
        EXPECT_EQ(added.AddLine().SpId(), 3073u);
        EXPECT_EQ(added.Root().SpId(), 3072u);
        EXPECT_EQ(added.DgId(), 3u);
        EXPECT_GE(model.Biff.Pictures().DGG().SpIdMax, 3073u);
    }
}

// Every corpus workbook gives the same cells with its drawings read as with them kept raw.
TEST(TXLSReadBIFFDrawings, CorpusWorkbooksKeepTheirCells) {
    if (!test_support::HasCorpus()) {
        GTEST_SKIP() << "no corpus";
    }
    const auto read = [](const rtl::UnicodeString& file, bool raw, std::string& failure) {
        auto model = std::make_unique<test::TBIFFModel>();
        model->Biff.SetRawObjects(raw);
        model->Biff.SetFilename(file);
        failure = test_support::MessageOf([&] { model->Biff.LoadFromFile(); });
        return model;
    };
    for (const rtl::UnicodeString& file : test_support::CorpusFiles({u".xls"})) {
        std::string rawFailure;
        std::string failure;
        const auto raw = read(file, true, rawFailure);
        const auto read2 = read(file, false, failure);
        EXPECT_EQ(failure, rawFailure) << Utf8(file);
        ASSERT_EQ(read2->Manager.Worksheets().Count(), raw->Manager.Worksheets().Count()) << Utf8(file);
        for (int32_t i = 0; i < raw->Manager.Worksheets().Count(); ++i) {
            const TXLSCellAreaRec a = UsedArea(*raw, i);
            const TXLSCellAreaRec b = UsedArea(*read2, i);
            EXPECT_TRUE(a.Col1 == b.Col1 && a.Row1 == b.Row1 && a.Col2 == b.Col2 && a.Row2 == b.Row2) << Utf8(file);
        }
        for (const std::string& warning : Warnings(*read2)) {
            if (warning.find("drawing") != std::string::npos || warning.find("note") != std::string::npos) {
                ADD_FAILURE() << Utf8(file) << ": " << warning;
            }
        }
    }
}

} // namespace
} // namespace xls
