#include "tests/support/TestSupport.h"
#include "tests/xls/biff/drawing/DrawingTestSupport.h"
#include "xls/biff/BIFF_RecordIds.h"
#include "xls/biff/drawing/BIFF_Escher.h"
#include "xls/biff/drawing/BIFF_EscherCtrlObj.h"
#include "xls/biff/drawing/BIFF_EscherGroup.h"
#include "xls/biff/formula/BIFF_FormulaHandler.h"
#include "xls/biff/stream/BIFF_Bytes.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <set>

namespace xls {
namespace {

using test::TBytes;
using test_support::MessageOf;

// Drawings of sheets sharing one drawing group.
struct TAddFixture {
    test::TBIFFModel Model;
    TMSOPictures Group;
    TEscherDrawing Drawing{Group, Model.Biff.FormulaHandler()};
    TEscherDrawing Other{Group, Model.Biff.FormulaHandler()};
};

// A property a new shape must have; a text id is only checked to be set, its value is random.
struct TExpectedProperty {
    uint16_t Property;
    uint32_t Value;
};
constexpr uint32_t AnyTextId = 0xFFFFFFFF;

// The ftCmo a shape keeps, and the fts of the sub-records after it.
struct TExpectedObj {
    uint16_t Ot;
    uint16_t Flags;
    std::vector<uint16_t> After;
};

struct TAddCase {
    const char* Name;
    std::function<TShapeClientAnchor&(TEscherDrawing&)> Add;
    uint32_t ShapeType;
    std::array<uint32_t, 4> Anchor; // colL, rwT, colR, rwB
    std::vector<TExpectedProperty> Properties;
    std::optional<TExpectedObj> Obj;
    std::optional<TOutsideKind> Kind;
    uint16_t ObjectFlags = 0;
    const char16_t* Text = nullptr;
};

const std::vector<TExpectedProperty> HostControlProperties = {
    {0x007F, 0x01040104}, {0x00BF, 0x00080008}, {0x01C0, 0x08000040}, {0x01FF, 0x00100010}};
const std::vector<TExpectedProperty> CheckProperties = {
    {0x007F, 0x01000100}, {0x0080, AnyTextId},  {0x0085, 1},          {0x008B, 2},          {0x00BF, 0x001A0008},
    {0x017F, 0x00290029}, {0x0181, 0x08000041}, {0x01BF, 0x00100000}, {0x01C0, 0x08000040}, {0x01FF, 0x00080000}};

std::vector<TAddCase> AddCases() {
    return {
        {"text box",
         [](TEscherDrawing& d) -> TShapeClientAnchor& { return d.AddTextBox(); },
         202,
         {1, 1, 3, 5},
         {{0x0080, AnyTextId}, {0x008B, 2}, {0x00BF, 0x00080008}, {0x0181, 0x08000041}, {0x01C0, 0x08000040}},
         TExpectedObj{6, 0x6011, {}},
         okTextBox,
         0x6011,
         u""},
        {"note",
         [](TEscherDrawing& d) -> TShapeClientAnchor& { return d.AddNote(5); },
         202,
         {1, 1, 3, 5},
         {{0x0080, AnyTextId},
          {0x008B, 2},
          {0x00BF, 0x00080008},
          {0x0158, 0},
          {0x0181, 0x08000050},
          {0x0183, 0x08000050},
          {0x0185, 0x100000F4},
          {0x01BF, 0x00100010},
          {0x01C3, 0x100000F4},
          {0x0201, 0},
          {0x0203, 0x100000F4},
          {0x023F, 0x00030003},
          {0x03BF, 0x00020002}},
         TExpectedObj{0x19, 0x4011, {0x0D}},
         okNote,
         0x4011,
         u""},
        {"line",
         [](TEscherDrawing& d) -> TShapeClientAnchor& { return d.AddLine(); },
         20,
         {1, 1, 3, 5},
         {{0x00BF, 0x00080008},
          {0x0144, 4},
          {0x017F, 0x00010000},
          {0x01BF, 0x00100000},
          {0x01C0, 0x08000040},
          {0x01FF, 0x00100010}},
         TExpectedObj{1, 0x6011, {}},
         std::nullopt},
        {"auto shape",
         [](TEscherDrawing& d) -> TShapeClientAnchor& { return d.AddAutoShape(); },
         183,
         {1, 1, 2, 5},
         {{0x00BF, 0x00080008}, {0x0181, 0x08000041}, {0x01C0, 0x08000040}},
         TExpectedObj{0x1E, 0x6011, {}},
         std::nullopt},
        {"picture",
         [](TEscherDrawing& d) -> TShapeClientAnchor& { return d.AddPictureShape(); },
         75,
         {1, 1, 3, 7},
         {{0x4104, 0}, {0xC105, 12}},
         TExpectedObj{8, 0x6011, {0x07, 0x08}},
         std::nullopt},
        {"host control",
         [](TEscherDrawing& d) -> TShapeClientAnchor& { return d.AddHostControl(); },
         201,
         {3, 1, 5, 5},
         HostControlProperties,
         std::nullopt,
         std::nullopt},
        {"list box",
         [](TEscherDrawing& d) -> TShapeClientAnchor& { return d.AddListBox(); },
         201,
         {3, 1, 5, 5},
         HostControlProperties,
         std::nullopt,
         okListBox,
         0x2011},
        {"drop-down",
         [](TEscherDrawing& d) -> TShapeClientAnchor& { return d.AddComboBox(); },
         201,
         {3, 1, 5, 2},
         HostControlProperties,
         std::nullopt,
         okComboBox,
         0x2011},
        {"autofilter drop-down",
         [](TEscherDrawing& d) -> TShapeClientAnchor& { return d.AddAutoFilterComboBox(); },
         201,
         {3, 1, 5, 2},
         HostControlProperties,
         std::nullopt,
         okComboBox,
         0x2101},
        {"button",
         [](TEscherDrawing& d) -> TShapeClientAnchor& { return d.AddButton(); },
         201,
         {3, 1, 4, 2},
         {{0x007F, 0x01040104},
          {0x0080, AnyTextId},
          {0x0085, 1},
          {0x008B, 2},
          {0x00BF, 0x001A0008},
          {0x0181, 0x08000043},
          {0x0183, 0x08000043},
          {0x01BF, 0x00110011},
          {0x01C0, 0x08000040},
          {0x03BF, 0x00080008}},
         std::nullopt,
         okButton,
         0x4001,
         u"Button"},
        {"check box",
         [](TEscherDrawing& d) -> TShapeClientAnchor& { return d.AddCheckBox(); },
         201,
         {3, 1, 4, 2},
         CheckProperties,
         std::nullopt,
         okCheckBox,
         0x0011,
         u"CheckBox"},
        {"option button",
         [](TEscherDrawing& d) -> TShapeClientAnchor& { return d.AddRadioButton(); },
         201,
         {3, 1, 4, 2},
         CheckProperties,
         std::nullopt,
         okRadioButton,
         0x0011,
         u"RadioButton"},
        {"chart",
         [](TEscherDrawing& d) -> TShapeClientAnchor& { return d.AddChart(); },
         201,
         {2, 1, 8, 16},
         {{0x007F, 0x01040104},
          {0x00BF, 0x00080008},
          {0x0181, 0x0800004E},
          {0x0183, 0x0800004D},
          {0x01BF, 0x00100010},
          {0x01C0, 0x0800004D},
          {0x01FF, 0x00100010},
          {0x023F, 0x00020000}},
         TExpectedObj{5, 0x6011, {}},
         okChart,
         0x6011},
    };
}

void ExpectProperties(const TShape& shape, const std::vector<TExpectedProperty>& expected) {
    const TOPT& opt = shape.OPT();
    ASSERT_EQ(opt.Count(), static_cast<int32_t>(expected.size()));
    EXPECT_EQ(opt.DeclaredCount(), opt.Count());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(opt.Entry(static_cast<int32_t>(i)).Property, expected[i].Property);
        if (expected[i].Value == AnyTextId) {
            EXPECT_NE(opt.Entry(static_cast<int32_t>(i)).Value, 0u);
        } else {
            EXPECT_EQ(opt.Entry(static_cast<int32_t>(i)).Value, expected[i].Value);
        }
    }
}

// The shape's OBJ sub-records: the ftCmo with its fields, then the fts expected and an ftEnd.
void ExpectObj(const TShape& shape, const TExpectedObj& expected, uint16_t objectId) {
    const TBaseRecordStorage& records = shape.ObjRecords();
    ASSERT_EQ(records.Count(), static_cast<int32_t>(expected.After.size()) + 2);
    const TBIFFStoredRecord& cmo = records.Get(0);
    ASSERT_EQ(cmo.Id, ftCmo);
    ASSERT_EQ(cmo.Length(), 18);
    EXPECT_EQ(LoadUInt16LE(cmo.Body.data()), expected.Ot);
    EXPECT_EQ(LoadUInt16LE(cmo.Body.data() + 2), objectId);
    EXPECT_EQ(LoadUInt16LE(cmo.Body.data() + 4), expected.Flags);
    EXPECT_EQ(std::vector<uint8_t>(cmo.Body.begin() + 6, cmo.Body.end()), std::vector<uint8_t>(12, 0));
    for (size_t i = 0; i < expected.After.size(); ++i) {
        EXPECT_EQ(records.Get(static_cast<int32_t>(i) + 1).Id, expected.After[i]);
    }
    EXPECT_EQ(records.Get(records.Count() - 1).Id, ftEnd);
    EXPECT_EQ(records.Get(records.Count() - 1).Length(), 0);
}

TEST(TEscherDrawingAdd, EachAddMakesTheShapeOfItsKind) {
    for (const TAddCase& row : AddCases()) {
        SCOPED_TRACE(row.Name);
        TAddFixture fixture;
        TShapeClientAnchor& shape = row.Add(fixture.Drawing);
        ASSERT_EQ(fixture.Drawing.ShapeCount(), 1);
        EXPECT_EQ(&fixture.Drawing.Root().Child(0), &shape);
        EXPECT_EQ(shape.ShapeType(), row.ShapeType);
        EXPECT_EQ(shape.Flags(), 0xA00u);
        const TMSOObjCLIENTANCHOR& anchor = *shape.ClientAnchor();
        EXPECT_EQ((std::array<uint32_t, 4>{anchor.ColL, anchor.RwT, anchor.ColR, anchor.RwB}), row.Anchor);
        EXPECT_EQ(anchor.DxL + anchor.DyT + anchor.DxR + anchor.DyB, 0u);
        ExpectProperties(shape, row.Properties);
        // The host control alone takes no object id: its caller sets the outside object.
        const uint16_t objectId = row.Obj || row.Kind ? 1 : 0;
        EXPECT_EQ(fixture.Drawing.MaxObjectId(), objectId);
        if (row.Obj) {
            ExpectObj(shape, *row.Obj, objectId);
        } else {
            EXPECT_EQ(shape.ObjRecords().Count(), 0);
        }
        if (!row.Kind) {
            EXPECT_EQ(shape.Outside(), nullptr);
            continue;
        }
        ASSERT_NE(shape.Outside(), nullptr);
        const TShapeOutsideMso& outside = *shape.Outside();
        EXPECT_EQ(outside.Kind(), *row.Kind);
        EXPECT_EQ(outside.ObjectId(), objectId);
        EXPECT_EQ(outside.ObjectFlags(), row.ObjectFlags);
        // Controls write their own OBJ record; the other shapes keep theirs.
        EXPECT_EQ(outside.OwnsObj(), !row.Obj.has_value());
        if (row.Text != nullptr) {
            TShapeOutsideMsoBaseText* text = shape.Outside()->AsText();
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(text->Text(), row.Text);
            ASSERT_EQ(text->TXO().size(), 18u);
            EXPECT_EQ(LoadUInt16LE(text->TXO().data()), 0x0212);
            ASSERT_EQ(text->Runs().size(), 2u);
        }
    }
}

TEST(TEscherDrawingAdd, NewShapesKeepTheirKindsDetails) {
    TAddFixture fixture;
    // A note starts in the default font the caller names; its ftNts is all zeros.
    TShapeClientAnchor& note = fixture.Drawing.AddNote(5);
    const auto& noteText = static_cast<TShapeOutsideMsoNote&>(*note.Outside());
    EXPECT_EQ(noteText.Runs()[0].Font, 5);
    EXPECT_EQ(noteText.Runs()[1].Font, 0);
    EXPECT_EQ(note.ObjRecords().Get(1).Body, std::vector<uint8_t>(22, 0));

    // A picture names no picture yet, under a placeholder name; its format is the BLIP's.
    TShapeClientAnchor& picture = fixture.Drawing.AddPictureShape();
    EXPECT_EQ(picture.OPT().GetBlipId(), 0);
    EXPECT_EQ(picture.OPT().GetString(0x0105), u"[???]");
    EXPECT_EQ(picture.ObjRecords().Get(1).Body, (std::vector<uint8_t>{0xFF, 0xFF}));
    EXPECT_EQ(picture.ObjRecords().Get(2).Body, (std::vector<uint8_t>{0, 0}));

    // An autofilter arrow has no linked cell and the arrow's list flags.
    auto& arrow = static_cast<TShapeControlListBox&>(*fixture.Drawing.AddAutoFilterComboBox().Outside());
    EXPECT_TRUE(arrow.LinkedCellFormula().empty());
    EXPECT_EQ(arrow.ListData().Flags, 0x0301);
    auto& dropDown = static_cast<TShapeControlComboBox&>(*fixture.Drawing.AddComboBox().Outside());
    EXPECT_EQ(dropDown.DestCell(), u"$B$2");

    // Every object takes the next object id; a text id is set for every text.
    EXPECT_EQ(fixture.Drawing.MaxObjectId(), 4u);
    EXPECT_EQ(noteText.ObjectId(), 1);
    EXPECT_EQ(picture.ObjectId(), 2);
    EXPECT_EQ(dropDown.ObjectId(), 4);
    EXPECT_NE(fixture.Drawing.AddTextBox().OPT().GetTextId(), 0u);
}

TEST(TEscherDrawingAdd, TheFirstShapeRegistersTheDrawing) {
    TAddFixture fixture;
    TEscherDrawing& drawing = fixture.Drawing;
    EXPECT_EQ(drawing.DgId(), 0u);
    EXPECT_EQ(drawing.AddTextBox().SpId(), 1025u);
    EXPECT_EQ(drawing.DgId(), 1u);
    EXPECT_EQ(drawing.Root().SpId(), 1024u);
    EXPECT_EQ(drawing.Root().Flags(), 5u);
    ASSERT_EQ(fixture.Group.DGG().Count(), 1);
    EXPECT_EQ(fixture.Group.DGG().Item(0).Drawing, &drawing);
    EXPECT_EQ(drawing.AddLine().SpId(), 1026u);
    EXPECT_EQ(drawing.SpIdCur(), 1027u);

    // The next drawing takes the next drawing id and block.
    EXPECT_EQ(fixture.Other.AddChart().SpId(), 2049u);
    EXPECT_EQ(fixture.Other.DgId(), 2u);
    EXPECT_EQ(fixture.Other.Root().SpId(), 2048u);
    EXPECT_EQ(fixture.Group.DGG().Count(), 2);
}

TEST(TEscherDrawingAdd, RemovingTheLastShapeEndsTheBookkeeping) {
    TAddFixture fixture;
    TEscherDrawing& drawing = fixture.Drawing;
    const uint32_t first = drawing.AddTextBox().SpId();
    const uint32_t second = drawing.AddButton().SpId();

    drawing.RemoveShape(9999u);
    EXPECT_EQ(drawing.ShapeCount(), 2);

    drawing.RemoveShape(first);
    ASSERT_EQ(drawing.ShapeCount(), 1);
    EXPECT_EQ(drawing.Root().Child(0).SpId(), second);
    ASSERT_EQ(fixture.Group.DGG().Count(), 1);
    EXPECT_EQ(drawing.DgId(), 1u);

    // Removing the only shape, here as the controls do by the shape itself.
    EXPECT_TRUE(drawing.RemoveShape(drawing.Root().Child(0)));
    EXPECT_EQ(drawing.ShapeCount(), 0);
    EXPECT_EQ(drawing.DgId(), 0u);
    EXPECT_EQ(fixture.Group.DGG().Count(), 0);

    // A later add registers the drawing again, in a block of its own.
    EXPECT_EQ(drawing.AddLine().SpId(), 2049u);
    EXPECT_EQ(drawing.DgId(), 1u);
    EXPECT_EQ(fixture.Group.DGG().Count(), 1);
}

TEST(TShape, ShapeTypeAndHitTestFlagsFollowTheObject) {
    struct TCase {
        uint32_t ShapeType;
        uint16_t Ot;
    };
    // A rectangle, an ellipse, an arrow and a line set their object types; other types leave it.
    for (const TCase row : {TCase{1, 2}, TCase{3, 3}, TCase{13, 1}, TCase{20, 1}, TCase{5, 0x1E}}) {
        SCOPED_TRACE(row.ShapeType);
        TAddFixture fixture;
        TShapeClientAnchor& shape = fixture.Drawing.AddAutoShape();
        shape.SetShapeType(row.ShapeType);
        EXPECT_EQ(shape.ShapeType(), row.ShapeType);
        EXPECT_EQ(shape.ObjectType(), row.Ot);
        EXPECT_EQ(shape.ObjectId(), 1);
    }
    TAddFixture fixture;
    // A shape without an OBJ record only changes its type.
    TShapeClientAnchor& control = fixture.Drawing.AddHostControl();
    control.SetShapeType(1);
    EXPECT_EQ(control.ShapeType(), 1u);
    EXPECT_EQ(control.ObjRecords().Count(), 0);

    // A line has fill style Booleans already, which change; group shape Booleans are added.
    TShapeClientAnchor& line = fixture.Drawing.AddLine();
    line.SetHitTestFlags();
    EXPECT_EQ(line.OPT().GetValue(0x01BF), 0x00010001);
    EXPECT_EQ(line.OPT().GetValue(0x03BF), 0x00080008);
    EXPECT_EQ(line.OPT().Count(), 7);
    EXPECT_EQ(line.OPT().DeclaredCount(), 7);
}

TEST(TEscherDrawingAdd, ShapesAddedToAReadDrawingTakeFreeIds) {
    TAddFixture fixture;
    const TBytes shapes = test::Concat(
        {test::AnchoredShape(1025, 20, test::OPTRecord({})), test::AnchoredShape(1026, 20, test::OPTRecord({}))});
    fixture.Drawing.LoadFromRecords(test::DrawingRecords({{BIFFRecordMsoDrawing, test::DgContainer(1, shapes)},
                                                          {BIFFRecordObj, test::ObjBody(1, 1)},
                                                          {BIFFRecordObj, test::ObjBody(1, 7)}}));
    ASSERT_EQ(fixture.Drawing.SpIdCur(), 1026u);
    // The file's spidCur is the last id in use (MS-ODRAW 2.2.49): the new shape takes the one after it, and the
    // object id after the highest.
    TShapeClientAnchor& added = fixture.Drawing.AddLine();
    EXPECT_EQ(added.SpId(), 1027u);
    EXPECT_EQ(added.ObjectId(), 8);
    EXPECT_EQ(fixture.Drawing.DgId(), 1u);
    ASSERT_EQ(fixture.Group.DGG().Count(), 1);
    EXPECT_EQ(fixture.Group.DGG().Item(0).Drawing, &fixture.Drawing);
}

// The group here read no spidMax at all: a new drawing's block starts past the ids of the drawing read, and where
// no block is left below 2^32 the add fails rather than starting again from 0.
TEST(TEscherDrawingAdd, ANewDrawingsBlockStartsPastTheIdsOfTheDrawingsRead) {
    const auto readLines = [](TAddFixture& fixture, std::initializer_list<uint32_t> ids) {
        TBytes shapes;
        std::vector<TDrawingRecord> objs;
        for (const uint32_t id : ids) {
            shapes = test::Concat({shapes, test::AnchoredShape(id, 20, test::OPTRecord({}))});
            objs.push_back({BIFFRecordObj, test::ObjBody(1, static_cast<uint16_t>(objs.size() + 1))});
        }
        std::vector<TDrawingRecord> records{{BIFFRecordMsoDrawing, test::DgContainer(1, shapes)}};
        records.insert(records.end(), objs.begin(), objs.end());
        fixture.Drawing.LoadFromRecords(records);
    };
    TAddFixture fixture;
    readLines(fixture, {1025, 3000});
    EXPECT_EQ(fixture.Other.AddLine().SpId(), 3073u);
    EXPECT_EQ(fixture.Other.Root().SpId(), 3072u);

    TAddFixture last;
    readLines(last, {1025, 0xFFFFFFFF});
    EXPECT_EQ(MessageOf([&] { last.Other.AddLine(); }), "No shape id left in the workbook");
}

TEST(TEscherDrawingAdd, AReadDrawingOfOnlyItsRootKeepsItsEntry) {
    TAddFixture fixture;
    fixture.Drawing.LoadFromRecords(test::DrawingRecords({{BIFFRecordMsoDrawing, test::DgContainer(3, {})}}));
    ASSERT_EQ(fixture.Drawing.ShapeCount(), 0);
    EXPECT_EQ(fixture.Drawing.AddTextBox().SpId(), 1026u);
    EXPECT_EQ(fixture.Drawing.DgId(), 3u);
    EXPECT_EQ(fixture.Drawing.Root().SpId(), 1024u);
    EXPECT_EQ(fixture.Group.DGG().Count(), 1);
}

TEST(TEscherDrawingAdd, AFullBlockOfShapeIdsContinuesInAFreshOne) {
    TAddFixture fixture;
    fixture.Drawing.AddLine();
    fixture.Other.AddLine();
    ASSERT_EQ(fixture.Other.Root().SpId(), 2048u);
    std::set<uint32_t> ids = {1024, 1025};
    for (int32_t i = 0; i < 1100; ++i) {
        const uint32_t id = fixture.Drawing.AddLine().SpId();
        EXPECT_TRUE(ids.insert(id).second) << id;
        // The other drawing's block stays its own.
        EXPECT_TRUE(id < 2048 || id >= 3072) << id;
    }
    EXPECT_EQ(*ids.rbegin(), 3072u + 1100 - 1022 - 1);
}

// The drawing group's bookkeeping follows the shapes added: spidMax, the shapes saved (each drawing's root counted),
// and each drawing's clusters with the ids used of their blocks; a drawing past its block takes a second cluster,
// and a drawing that goes takes all of its clusters with it.
TEST(TEscherDrawingAdd, TheGroupsBookkeepingFollowsTheShapesAdded) {
    TAddFixture fixture;
    fixture.Drawing.AddTextBox();
    fixture.Drawing.AddLine();
    fixture.Other.AddChart();
    TDGG& dgg = fixture.Group.DGG();
    EXPECT_EQ(dgg.SpIdMax, 2049u);
    EXPECT_EQ(dgg.CspSaved, 5u);
    EXPECT_EQ(dgg.CdgSaved, 2u);
    ASSERT_EQ(dgg.Count(), 2);
    EXPECT_EQ(dgg.Item(0).CspIdCur, 3u);
    EXPECT_EQ(dgg.Item(1).CspIdCur, 2u);

    // 1021 more lines fill the first block (to 2047), the other 79 take 3072 to 3150.
    for (int32_t i = 0; i < 1100; ++i) {
        fixture.Drawing.AddLine();
    }
    EXPECT_EQ(dgg.SpIdMax, 3150u);
    EXPECT_EQ(dgg.CspSaved, 1105u);
    EXPECT_EQ(dgg.CdgSaved, 2u);
    ASSERT_EQ(dgg.Count(), 3);
    EXPECT_EQ(dgg.Item(0).CspIdCur, 1024u);
    EXPECT_EQ(dgg.Item(2).DgId, 1u);
    EXPECT_EQ(dgg.Item(2).Drawing, &fixture.Drawing);
    EXPECT_EQ(dgg.Item(2).CspIdCur, 79u);

    fixture.Drawing.Clear();
    ASSERT_EQ(dgg.Count(), 1);
    EXPECT_EQ(dgg.Item(0).DgId, 2u);
    EXPECT_EQ(dgg.CdgSaved, 1u);
}

// A drawing read takes over every cluster the group lists for its drawing id, and a shape added to it counts in the
// last one.
TEST(TEscherDrawingAdd, AReadDrawingTakesOverAllItsClusters) {
    TAddFixture fixture;
    const TBytes fdgg =
        test::MSO(0, 0, 0xF006,
                  test::Concat({test::DWord(1026), test::DWord(4), test::DWord(3), test::DWord(2), test::DWord(1),
                                test::DWord(1024), test::DWord(2), test::DWord(2), test::DWord(1), test::DWord(1)}));
    fixture.Group.LoadFromBuffer(test::Container(0xF000, {fdgg}));
    fixture.Drawing.LoadFromRecords(test::DrawingRecords(
        {{BIFFRecordMsoDrawing, test::DgContainer(1, test::AnchoredShape(1025, 20, test::OPTRecord({})))},
         {BIFFRecordObj, test::ObjBody(1, 1)}}));
    TDGG& dgg = fixture.Group.DGG();
    ASSERT_EQ(dgg.Count(), 3);
    EXPECT_EQ(dgg.Item(0).Drawing, &fixture.Drawing);
    EXPECT_EQ(dgg.Item(1).Drawing, nullptr);
    EXPECT_EQ(dgg.Item(2).Drawing, &fixture.Drawing);

    EXPECT_EQ(fixture.Drawing.AddLine().SpId(), 1026u);
    EXPECT_EQ(fixture.Drawing.AddLine().SpId(), 1027u);
    EXPECT_EQ(dgg.Item(0).CspIdCur, 1024u);
    EXPECT_EQ(dgg.Item(2).CspIdCur, 4u);
    EXPECT_EQ(dgg.SpIdMax, 1027u);
    EXPECT_EQ(dgg.CspSaved, 5u);

    fixture.Drawing.Clear();
    ASSERT_EQ(dgg.Count(), 1);
    EXPECT_EQ(dgg.Item(0).DgId, 2u);
    EXPECT_EQ(dgg.CdgSaved, 1u);
}

TEST(TEscherDrawingAdd, ObjectIdsEndAt65535) {
    TAddFixture fixture;
    fixture.Drawing.LoadFromRecords(
        test::DrawingRecords({{BIFFRecordMsoDrawing, test::DgContainer(1, test::AnchoredShape(1025, 20, {}))},
                              {BIFFRecordObj, test::ObjBody(1, 0xFFFF)}}));
    EXPECT_EQ(MessageOf([&] { fixture.Drawing.AddTextBox(); }),
              "No object id left in the sheet: it holds 65535 objects");
    EXPECT_EQ(fixture.Drawing.ShapeCount(), 1);
    // The host control takes no object id and can still be added.
    EXPECT_EQ(fixture.Drawing.AddHostControl().SpId(), 1026u);
}

} // namespace
} // namespace xls
