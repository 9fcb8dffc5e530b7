#include "xls/biff/drawing/BIFF_EscherCtrlObj.h"

#include "tests/support/TestSupport.h"
#include "tests/xls/biff/drawing/DrawingTestSupport.h"
#include "xls/biff/BIFF_RecordIds.h"
#include "xls/biff/drawing/BIFF_ControlObj.h"
#include "xls/biff/drawing/BIFF_Escher.h"
#include "xls/biff/drawing/BIFF_EscherGroup.h"
#include "xls/biff/formula/BIFF_FormulaHandler.h"
#include "xls/biff/formula/BIFF_Names.h"
#include "xls/biff/stream/BIFF_Bytes.h"
#include "xls/biff/stream/BIFF_Stream.h"

#include <functional>
#include <gtest/gtest.h>

namespace xls {
namespace {

using test::Concat;
using test::DWord;
using test::Record;
using test::TBytes;
using test::Word;
using test_support::MessageOf;
using test_support::Utf8;

TBytes ControlShape(uint32_t spId, bool text) {
    return test::AnchoredShape(spId, 201, test::OPTRecord({{0x0080, text ? 1u : 0u}}), text);
}

// The text records of a control's caption.
TBytes TextRecords(std::string_view text) {
    return Concat({Record(BIFFRecordMsoDrawing, test::ClientTextbox()),
                   Record(BIFFRecordTxo, test::TXOBody(static_cast<uint16_t>(text.size()), 16)),
                   Record(BIFFRecordContinue, Concat({{0}, TBytes(text.begin(), text.end())})),
                   Record(BIFFRecordContinue, test::TwoRuns(static_cast<uint16_t>(text.size())))});
}

// A list box's list data over A1:A10 in a pad-ended formula block, ten entries, single selection.
TBytes ListData() {
    const TBytes area = Concat({{0x25}, Word(0), Word(9), Word(0), Word(0)});
    return Concat({Word(16), Word(9), DWord(0), area, {0}, Word(10), Word(1), Word(0), Word(0)});
}

// A sheet with a button, a check box, an option button and a list box linked to C1 over A1:A10, each with its own
// MSODRAWING as a writer lays them out; the drawing group has no pictures.
TBytes ControlsWorkbook() {
    const TBytes linkedC1 = Concat({Word(5), DWord(0), {0x24}, Word(0), Word(2), {0}});
    TBytes shapes[4];
    for (uint32_t i = 0; i < 4; ++i) {
        shapes[i] = ControlShape(1025 + i, i < 3);
    }
    TBytes first = test::DgContainer(1, Concat({shapes[0], shapes[1], shapes[2], shapes[3]}));
    // The first MSODRAWING runs to the end of the first shape; every other shape has its own.
    const size_t firstEnd = first.size() - shapes[1].size() - shapes[2].size() - shapes[3].size() - 8;
    const TBytes head(first.begin(), first.begin() + static_cast<std::ptrdiff_t>(firstEnd));
    const auto withoutTextbox = [](const TBytes& shape) { return TBytes(shape.begin(), shape.end() - 8); };
    return test::CellWorkbook8(
        {Record(0x0203, Concat({Word(0), Word(0), Word(0), test::DoubleOf(1)})), Record(BIFFRecordMsoDrawing, head),
         Record(BIFFRecordObj, test::ObjBody(7, 1, {test::Sub(0x04, {})}, 0x4011)), TextRecords("Click"),
         Record(BIFFRecordMsoDrawing, withoutTextbox(shapes[1])),
         Record(BIFFRecordObj,
                test::ObjBody(
                    0x0B, 2, {test::Sub(0x0A, TBytes(12, 0)), test::Sub(0x14, linkedC1), test::Sub(0x12, TBytes(8, 0))},
                    0x0011)),
         TextRecords("Check"), Record(BIFFRecordMsoDrawing, withoutTextbox(shapes[2])),
         Record(BIFFRecordObj, test::ObjBody(0x0C, 3,
                                             {test::Sub(0x0A, TBytes(12, 0)), test::Sub(0x0B, TBytes(6, 0)),
                                              test::Sub(0x12, TBytes(8, 0)), test::Sub(0x11, TBytes(4, 0))},
                                             0x0011)),
         TextRecords("Option"), Record(BIFFRecordMsoDrawing, shapes[3]),
         Record(BIFFRecordObj, Concat({test::Sub(0x15, Concat({Word(0x12), Word(4), Word(0x2011), TBytes(12, 0)})),
                                       test::Sub(0x0C, TBytes(20, 0)), test::Sub(0x0E, linkedC1),
                                       test::Sub(0x13, Concat({ListData(), DWord(0)}))}))},
        Record(0x00EB, test::DggContainer({})));
}

// The workbook is committed as tests/data/biff/drawing-controls.xls, a seed of the .xls fuzzers.
struct TControlsFixture {
    test::TBIFFModel Model;

    TControlsFixture() { Model.Read(test::FileBytes(test_support::DataPath("biff/drawing-controls.xls"))); }
    TControlObjects& Controls() const { return Model.Biff.GetSheet(0).ControlsObjects(); }
};

TEST(TControlObjects, ReadControlsShowTheirTextsCellsAndRanges) {
    TControlsFixture fixture;
    EXPECT_TRUE(fixture.Model.WarningNumbers().empty());
    TControlObjects& controls = fixture.Controls();
    ASSERT_EQ(controls.Buttons().Count(), 1);
    ASSERT_EQ(controls.CheckBoxes().Count(), 1);
    ASSERT_EQ(controls.RadioButtons().Count(), 1);
    ASSERT_EQ(controls.ListBoxes().Count(), 1);
    EXPECT_EQ(controls.ComboBoxes().Count(), 0);
    EXPECT_EQ(Utf8(controls.Buttons().GetItem(0).Text()), "Click");
    EXPECT_EQ(Utf8(controls.Buttons().GetItem(0).Name()), "Button 1");
    EXPECT_EQ(Utf8(controls.CheckBoxes().GetItem(0).Text()), "Check");
    EXPECT_EQ(Utf8(controls.RadioButtons().GetItem(0).Text()), "Option");
    TControlListBox& list = controls.ListBoxes().GetItem(0);
    EXPECT_EQ(Utf8(list.DestCell()), "$C$1");
    EXPECT_EQ(Utf8(list.SourceArea()), "$A$1:$A$10");
    EXPECT_EQ(list.GetCol2(), 3);
    // The controls took their shapes' OBJ sub-records over.
    EXPECT_EQ(list.Shape().ObjRecords().Count(), 0);
    EXPECT_TRUE(list.Control().OwnsObj());
    EXPECT_FALSE(list.Control().Changed());

    list.SetDestCell(u"D7");
    EXPECT_EQ(Utf8(list.DestCell()), "$D$7");
    EXPECT_TRUE(list.Control().Changed());
    EXPECT_EQ(MessageOf([&] { list.SetDestCell(u"7D"); }), "Invalid cell reference");
    EXPECT_EQ(MessageOf([&] { list.SetSourceArea(u"A1"); }), "Invalid area reference");
    controls.ListBoxes().Delete(0);
    EXPECT_EQ(fixture.Model.Biff.GetSheet(0).Drawing().ShapeCount(), 3);
    fixture.Model.Biff.GetSheet(0).Clear();
    EXPECT_EQ(controls.Buttons().Count() + controls.CheckBoxes().Count() + controls.RadioButtons().Count(), 0);
    EXPECT_EQ(fixture.Model.Biff.GetSheet(0).Drawing().ShapeCount(), 0);
}

TEST(TControlObjects, ItemsAddedInCodeMakeTheirShapes) {
    test::TBIFFModel model;
    TMSOPictures group;
    TEscherDrawing drawing(group, model.Biff.FormulaHandler());
    TControlObjects controls(drawing);
    struct TCase {
        const char* Name;
        std::function<TControlItem&()> Add;
        TOutsideKind Kind;
    };
    const TCase cases[] = {
        {"ListBox 1", [&]() -> TControlItem& { return controls.ListBoxes().Add(); }, okListBox},
        {"ComboBox 1", [&]() -> TControlItem& { return controls.ComboBoxes().Add(); }, okComboBox},
        {"ComboBox Autofilter 2", [&]() -> TControlItem& { return controls.ComboBoxes().AddAutoFilter(); }, okComboBox},
        {"Button 1", [&]() -> TControlItem& { return controls.Buttons().Add(); }, okButton},
        {"CheckBox 1", [&]() -> TControlItem& { return controls.CheckBoxes().Add(); }, okCheckBox},
        {"RadioButton 1", [&]() -> TControlItem& { return controls.RadioButtons().Add(); }, okRadioButton},
    };
    for (const TCase& row : cases) {
        SCOPED_TRACE(row.Name);
        const int32_t before = drawing.ShapeCount();
        TControlItem& item = row.Add();
        EXPECT_EQ(Utf8(item.Name()), row.Name);
        ASSERT_EQ(drawing.ShapeCount(), before + 1);
        EXPECT_EQ(&drawing.Root().Child(before), &item.Shape());
        ASSERT_NE(item.Shape().Outside(), nullptr);
        EXPECT_EQ(item.Shape().Outside()->Kind(), row.Kind);
        EXPECT_EQ(item.GetCol1(), 3);
        EXPECT_EQ(item.GetRow1(), 1);
    }
    // The new items work as read ones do.
    TControlListBox& list = controls.ListBoxes().GetItem(0);
    EXPECT_EQ(Utf8(list.DestCell()), "$B$2");
    list.SetSourceArea(u"A1:A10");
    EXPECT_EQ(Utf8(list.SourceArea()), "$A$1:$A$10");
    EXPECT_EQ(controls.ComboBoxes().GetItem(1).Control().ObjectFlags(), 0x2101);
    EXPECT_EQ(Utf8(controls.Buttons().GetItem(0).Text()), "Button");
    EXPECT_EQ(Utf8(controls.RadioButtons().GetItem(0).Text()), "RadioButton");

    // Deleting the items removes their shapes, the last one the drawing's entry in the group.
    controls.ListBoxes().Delete(0);
    EXPECT_EQ(drawing.ShapeCount(), 5);
    TShape& arrow = controls.ComboBoxes().GetItem(1).Shape();
    controls.ComboBoxes().DeleteById(7);
    EXPECT_EQ(controls.ComboBoxes().Count(), 2) << "no item has the id";
    controls.ComboBoxes().DeleteById(2);
    ASSERT_EQ(controls.ComboBoxes().Count(), 1);
    EXPECT_EQ(Utf8(controls.ComboBoxes().GetItem(0).Name()), "ComboBox 1");
    EXPECT_EQ(drawing.ShapeCount(), 4);
    for (int32_t i = 0; i < drawing.ShapeCount(); ++i) {
        EXPECT_NE(&drawing.Root().Child(i), &arrow) << "the arrow's shape went with it";
    }
    controls.Clear();
    EXPECT_EQ(drawing.ShapeCount(), 0);
    EXPECT_EQ(drawing.DgId(), 0u);
    EXPECT_EQ(group.DGG().Count(), 0);
}

TEST(TControlObjects, ItemsAddedToAReadSheetContinueItsIds) {
    TControlsFixture fixture;
    TEscherDrawing& drawing = fixture.Model.Biff.GetSheet(0).Drawing();
    TControlListBox& added = fixture.Controls().ListBoxes().Add();
    EXPECT_EQ(Utf8(added.Name()), "ListBox 2");
    // The read shapes are 1025 to 1028 and the read object ids 1 to 4.
    EXPECT_EQ(added.SpId(), 1029u);
    EXPECT_EQ(added.Control().ObjectId(), 5);
    EXPECT_EQ(drawing.ShapeCount(), 5);
    EXPECT_EQ(drawing.DgId(), 1u);
}

TEST(TControlObjects, TheCommittedControlsWorkbookIsTheOneBuiltHere) {
    EXPECT_EQ(test::FileBytes(test_support::DataPath("biff/drawing-controls.xls")),
              test::CompoundWorkbook(ControlsWorkbook()));
}

TEST(TShapeControlListBox, NewListBoxesHaveNoSourceAndTakeOne) {
    test::TBIFFModel model;
    TShapeControlListBox list(model.Biff.FormulaHandler());
    EXPECT_EQ(MessageOf([&] { static_cast<void>(list.SourceArea()); }), "No source area assigned");
    EXPECT_EQ(Utf8(list.DestCell()), "$B$2");
    list.SetSourceArea(u"A1:A10");
    EXPECT_EQ(Utf8(list.SourceArea()), "$A$1:$A$10");
    TShapeControlComboBox combo(model.Biff.FormulaHandler());
    combo.MakeAutoFilter(true);
    EXPECT_EQ(combo.ObjectFlags(), 0x2101);
    EXPECT_EQ(combo.ListData().Flags, 0x0301);
    EXPECT_EQ(combo.ComboData().WStyle, 8);
    EXPECT_EQ(combo.ComboData().CLine, 10);
    EXPECT_EQ(Utf8(combo.DestCell()), "");
    TShapeControlListBox other(model.Biff.FormulaHandler());
    EXPECT_EQ(MessageOf([&] { list.AssignTo(other); }), "TShapeControlListBox: Assign not implemented");
    EXPECT_EQ(MessageOf([&] { combo.MakeAutoFilter(false); }),
              "An autofilter combo box can not be changed to a normal.");
    // Written, the drop-down ends with ftEnd and carries its rebuilt list data.
    TXLSStream stream(*model.Manager.Errors());
    stream.CreateMemoryStream();
    combo.WriteObj(stream);
    stream.Seek(0, rtl::soBeginning);
    TBIFFHeader header;
    std::vector<uint8_t> body;
    stream.ReadHeader(header);
    stream.ReadBody(header, body);
    EXPECT_EQ(header.RecID, BIFFRecordObj);
    EXPECT_EQ(TBytes(body.end() - 4, body.end()), TBytes(4, 0));
    EXPECT_EQ(TBytes(body.begin(), body.begin() + 10),
              Concat({Word(0x15), Word(18), Word(0x14), Word(0), Word(0x2101)}));
}

TEST(TShapeControlListBox, ASourceOnAnotherSheetNamesTheSheet) {
    test::TBIFFModel model;
    for (const char16_t* name : {u"Sales", u"Price List"}) {
        model.Manager.Worksheets().Add(-1)->SetName(name);
    }
    // The file's own SUPBOOK and one EXTERNSHEET entry for the second sheet.
    TBIFFExternalNames& names = model.Biff.FormulaHandler().ExternalNames();
    names.AddSupBook(Concat({Word(2), Word(0x0401)}));
    names.ReadExternSheet(Concat({Word(1), Word(0), Word(1), Word(1)}));
    TShapeControlListBox list(model.Biff.FormulaHandler());
    // A PtgArea3d over B1:B10 of that entry, as a list box filled from another sheet holds it.
    list.ListData().Formula = Concat({{0x3B}, Word(0), Word(0), Word(9), Word(1), Word(1)});
    EXPECT_EQ(Utf8(list.SourceArea()), "'Price List'!$B$1:$B$10");
    // Set from a range of the sheet, the source is the sheet's own again.
    list.SetSourceArea(u"A1:A3");
    EXPECT_EQ(Utf8(list.SourceArea()), "$A$1:$A$3");
}

TEST(TControlObjects, MacrosNameDefinedNamesAndFollowTheirDeletion) {
    TControlsFixture fixture;
    TInternalNames& names = fixture.Model.Biff.GetInternalNames();
    for (const char16_t* name : {u"First", u"Second", u"Third"}) {
        names.Add().SetName(name);
    }
    TControlButton& button = fixture.Controls().Buttons().GetItem(0);
    TControlListBox& list = fixture.Controls().ListBoxes().GetItem(0);
    EXPECT_EQ(Utf8(button.MacroName()), "");
    // The macro's ptgNameX names the own workbook's EXTERNSHEET entry, here the second one.
    TBIFFExternalNames& externals = fixture.Model.Biff.GetExternalNames();
    externals.FindOrAddOwnSheet(0, 1);
    button.SetMacroName(u"Third");
    EXPECT_EQ(LoadUInt16LE(static_cast<TShapeControlButton&>(*button.Shape().Outside()).Macro().Formula().data() + 7),
              externals.FindOrAddOwnSheet(0xFFFE, 1));
    EXPECT_EQ(externals.FindOrAddOwnSheet(0xFFFE, 1), 1);
    list.Control().Macro().SetName(u"First");
    EXPECT_EQ(Utf8(button.MacroName()), "Third");
    TControlCheckBox& check = fixture.Controls().CheckBoxes().GetItem(0);
    check.SetMacroName(u"NewMacro");
    EXPECT_EQ(Utf8(check.MacroName()), "NewMacro");
    EXPECT_EQ(names.Count(), 4);

    names.Delete(1);
    EXPECT_EQ(Utf8(button.MacroName()), "Third");
    EXPECT_EQ(LoadUInt16LE(static_cast<TShapeControlButton&>(*button.Shape().Outside()).Macro().Formula().data() + 9),
              2);
    EXPECT_EQ(Utf8(list.Control().Macro().GetName()), "First");
}

TEST(TControlObjects, CorpusAutofilterArrowsAreDropDowns) {
    if (!test_support::HasCorpus()) {
        GTEST_SKIP() << "no corpus";
    }
    test::TBIFFModel model;
    model.Biff.SetFilename(test_support::CorpusDir() + u"/calamine/tests/gh548_incorrect_sst_unique_count.xls");
    model.Biff.LoadFromFile();
    int32_t comboBoxes = 0;
    for (int32_t i = 0; i < model.Biff.Sheets().Count(); ++i) {
        comboBoxes += model.Biff.GetSheet(i).ControlsObjects().ComboBoxes().Count();
    }
    EXPECT_EQ(comboBoxes, 25);
    EXPECT_TRUE(model.WarningNumbers().empty());
    // The autofilter's Clear takes its arrows with it.
    for (int32_t i = 0; i < model.Biff.Sheets().Count(); ++i) {
        model.Biff.GetSheet(i).AutoFilters().Clear();
        EXPECT_EQ(model.Biff.GetSheet(i).ControlsObjects().ComboBoxes().Count(), 0);
    }
}

} // namespace
} // namespace xls
