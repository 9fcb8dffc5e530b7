// The drawing objects of a BIFF sheet: the collections that the shapes of a read file join, items added with their
// shapes, and the properties that read and write a shape's property table, its note and its OBJ sub-records.

#include "xls/biff/drawing/BIFF_DrawingObj.h"

#include "rtl/core/Exceptions.h"
#include "rtl/io/FileUtils.h"
#include "rtl/io/Streams.h"
#include "tests/support/TestSupport.h"
#include "tests/xls/biff/drawing/DrawingTestSupport.h"
#include "xls/biff/drawing/BIFF_EscherGroup.h"
#include "xls/biff/drawing/BIFF_OutsideObj.h"
#include "xls/biff/formula/BIFF_FormulaHandler.h"
#include "xls/biff/formula/BIFF_Names.h"
#include "xls/biff/stream/BIFF_Bytes.h"
#include "xls/core/base/XLSUtils.h"

#include <gtest/gtest.h>
#include <string>

namespace xls {
namespace {

using test::TBytes;
using test_support::MessageOf;
using test_support::Utf8;

// The drawing objects of a new sheet of a new workbook, over its drawing and picture store.
struct TObjectsFixture {
    test::TBIFFModel Model;
    TSheet& Sheet = Model.Biff.GetSheet(0);
    TEscherDrawing& Drawing = Sheet.Drawing();
    TDrawingObjects& Objects = Sheet.DrawingObjects();

    // A stored picture of a few bytes, named name.
    void StorePicture(rtl::UnicodeStringView name) {
        const TBytes bytes = {1, 2, 3};
        rtl::TMemoryStream stream;
        stream.WriteBuffer(bytes.data(), static_cast<int32_t>(bytes.size()));
        stream.Seek(0, rtl::soBeginning);
        Model.Biff.Pictures().AddPicture().LoadFromStream(stream, name, msoblipPNG);
    }
};

TEST(TDrawingObjects, APictureAndANoteReadJoinTheirCollectionsOnly) {
    test::TBIFFModel model;
    model.Biff.SetFilename(test_support::DataPath("biff/libreoffice-pictures.xls"));
    model.Biff.LoadFromFile();
    TDrawingObjects& two = model.Biff.GetSheet(1).DrawingObjects();
    EXPECT_EQ(two.Pictures().Count(), 1);
    EXPECT_EQ(two.Notes().Count(), 1);
    EXPECT_EQ(two.Texts().Count(), 0);
    EXPECT_EQ(two.Basics().Count(), 0);
    EXPECT_EQ(two.AutoShapes().Count(), 0);
    const TDrwNote& note = two.Notes().GetItem(0);
    EXPECT_EQ(Utf8(note.GetText()), "Check this");
    EXPECT_EQ(note.GetCellCol(), 1);
    EXPECT_EQ(note.GetCellRow(), 1);
    EXPECT_EQ(Utf8(note.GetName()), "Note 1");
    EXPECT_EQ(Utf8(two.Pictures().GetItem(0).Name()), "Picture 1");
    EXPECT_EQ(two.Pictures().GetItem(0).GetPictureId(), 1);
    TDrawingObjects& one = model.Biff.GetSheet(0).DrawingObjects();
    ASSERT_EQ(one.Pictures().Count(), 2);
    EXPECT_EQ(one.Pictures().GetItem(1).GetPictureId(), 2);
    EXPECT_EQ(one.Notes().Count(), 0);
}

TEST(TDrawingObjects, APictureAddedToAnEmptyDrawingMakesTheRootAndItsShape) {
    TObjectsFixture fixture;
    ASSERT_EQ(fixture.Drawing.ShapeCount(), 0);
    TDrwPicture& picture = fixture.Objects.Pictures().Add();
    EXPECT_EQ(Utf8(picture.Name()), "Picture 1");
    EXPECT_EQ(fixture.Drawing.Root().Flags(), ShapeFlagGroup | ShapeFlagPatriarch);
    EXPECT_NE(fixture.Drawing.DgId(), 0U);
    ASSERT_EQ(fixture.Drawing.ShapeCount(), 1);
    EXPECT_EQ(&fixture.Drawing.Root().Child(0), &picture.Shape());
    EXPECT_EQ(picture.Shape().ShapeType(), ShapeTypePicture);
    EXPECT_EQ(picture.Shape().ClientAnchor()->Flags, 2U);
    EXPECT_FALSE(picture.GetSizeWithCells());
    EXPECT_EQ(Utf8(fixture.Objects.Pictures().Add().Name()), "Picture 2");
    fixture.Objects.Pictures().Delete(0);
    EXPECT_EQ(fixture.Drawing.ShapeCount(), 1);
    fixture.Objects.Clear();
    EXPECT_EQ(fixture.Drawing.ShapeCount(), 0);
    EXPECT_EQ(fixture.Objects.Pictures().Count(), 0);
}

TEST(TDrawingObjects, EveryCollectionNamesItsItemsAndMakesItsKindOfShape) {
    TObjectsFixture fixture;
    TDrawingObjects& objects = fixture.Objects;
    objects.Texts().Add();
    const TDrwText& text = objects.Texts().Add();
    EXPECT_EQ(Utf8(text.GetName()), "Text 2");
    EXPECT_EQ(text.Shape().ShapeType(), ShapeTypeTextBox);
    const TDrwNote& note = objects.Notes().Add();
    EXPECT_EQ(Utf8(note.GetName()), "Note 1");
    EXPECT_EQ(note.Shape().Outside()->Kind(), okNote);
    EXPECT_EQ(Utf8(objects.Basics().Add().Name()), "Basic 1");
    EXPECT_EQ(objects.Basics().GetItem(0).GetShapeType(), bstLine);
    const TDrwAutoShape& autoShape = objects.AutoShapes().Add();
    EXPECT_EQ(Utf8(autoShape.Name()), "AutoShape 1");
    EXPECT_EQ(autoShape.GetShapeType(), astSun);
    EXPECT_TRUE(autoShape.GetSizeWithCells());
    EXPECT_THROW(objects.Texts().GetItem(2), rtl::EListError);
}

TEST(TDrwPicture, PictureIdAndNameFollowThePictureStore) {
    TObjectsFixture fixture;
    TDrwPicture& picture = fixture.Objects.Pictures().Add();
    // A new picture shape names no stored picture; with an empty store only 0 is in range.
    EXPECT_EQ(picture.GetPictureId(), 0);
    EXPECT_EQ(MessageOf([&] { picture.SetPictureId(1); }), "Picture Id out of range.");
    picture.SetPictureId(0);
    // A picture loaded from a file is named by its path; the picture name is the file's name alone.
    fixture.StorePicture(rtl::UnicodeString(u"pictures") + rtl::PathDelim + u"first.png");
    fixture.StorePicture(u"second.png");
    picture.SetPictureName(u"SECOND.PNG");
    EXPECT_EQ(picture.GetPictureId(), 2);
    EXPECT_EQ(Utf8(picture.GetPictureName()), "second.png");
    picture.SetPictureId(1);
    EXPECT_EQ(Utf8(picture.GetPictureName()), "first.png");
    picture.SetPictureId(0);
    EXPECT_EQ(picture.GetPictureId(), 0);
    EXPECT_EQ(Utf8(picture.GetPictureName()), "");
    for (const int32_t id : {-1, 3}) {
        EXPECT_EQ(MessageOf([&] { picture.SetPictureId(id); }), "Picture Id out of range.") << id;
    }
    EXPECT_EQ(MessageOf([&] { picture.SetPictureName(u"x.png"); }), "Can not find picture: x.png");
    EXPECT_EQ(picture.GetPictureId(), 0);
}

TEST(TCustomDrwText, MarginsInCentimetresAndTextCappedAtTheTXOLimit) {
    TObjectsFixture fixture;
    TDrwText& text = fixture.Objects.Texts().Add();
    text.Shape().OPT().AddValue(0x0081, 91440);
    EXPECT_DOUBLE_EQ(text.GetMarginLeft(), 0.254);
    // Without the property a text has the format's default margins: 0.1 inch, 0.05 inch at the top.
    EXPECT_DOUBLE_EQ(text.GetMarginRight(), 0.254);
    EXPECT_DOUBLE_EQ(text.GetMarginTop(), 0.127);
    text.SetMarginBottom(1);
    EXPECT_EQ(text.Shape().OPT().GetValue(0x0084), 360000);
    // A margin past what the property holds keeps the largest one, of its sign, instead of wrapping.
    text.SetMarginBottom(1e9);
    EXPECT_DOUBLE_EQ(text.GetMarginBottom(), EmuToCm(INT32_MAX));
    text.SetMarginBottom(-1e9);
    EXPECT_DOUBLE_EQ(text.GetMarginBottom(), EmuToCm(INT32_MIN));
    text.SetText(std::u16string(40000, u'x'));
    EXPECT_EQ(text.GetText().size(), 32767U);
    text.SetName(u"Mine");
    EXPECT_EQ(Utf8(text.GetName()), "Mine");
    text.Shape().OPT().AddString(0x0380, u"Shape name");
    EXPECT_EQ(Utf8(text.GetName()), "Shape name");
    text.SetName(u"Renamed");
    EXPECT_EQ(Utf8(text.Shape().OPT().GetString(0x0380)), "Renamed");
}

TEST(TDrwNote, CellAuthorAndVisibilityAreTheNotes) {
    TObjectsFixture fixture;
    TDrwNote& note = fixture.Objects.Notes().Add();
    note.SetCellCol(4);
    note.SetCellRow(9);
    note.SetAuthor(u"Li");
    note.SetAlwaysVisible(true);
    const auto& outside = static_cast<const TShapeOutsideMsoNote&>(*note.Shape().Outside());
    EXPECT_EQ(outside.Col(), 4);
    EXPECT_EQ(outside.Row(), 9);
    EXPECT_EQ(Utf8(outside.Author()), "Li");
    EXPECT_EQ(outside.NoteFlags(), 2);
    note.SetAlwaysVisible(false);
    EXPECT_FALSE(note.GetAlwaysVisible());
    EXPECT_EQ(note.GetCellCol(), 4);
}

TEST(TDrwBasic, ShapeTypesReadBackWithTheirProperties) {
    TObjectsFixture fixture;
    TDrwBasic& basic = fixture.Objects.Basics().Add();
    for (const TBasicShapeType type : {bstArrow, bstLine, bstRectangle, bstEllipse}) {
        basic.SetShapeType(type);
        EXPECT_EQ(basic.GetShapeType(), type) << static_cast<int>(type);
    }
    EXPECT_EQ(basic.Shape().ShapeType(), 3U);
    EXPECT_EQ(basic.Shape().ObjectType(), 3);
    const TOPT& opt = basic.Shape().OPT();
    ASSERT_EQ(opt.Count(), 4);
    EXPECT_EQ(opt.DeclaredCount(), 4);
    EXPECT_EQ(opt.GetValue(0x00BF), 0x00080008);
    EXPECT_EQ(opt.GetValue(0x0181), 0x0800000D);
    EXPECT_EQ(opt.GetValue(0x01BF), 0x00100010);
    EXPECT_EQ(opt.GetValue(0x01C0), 0x08000040);
    basic.SetShapeType(bstArrow);
    EXPECT_EQ(basic.Shape().ShapeType(), 20U);
    EXPECT_EQ(basic.Shape().OPT().GetValue(0x01D1), 1);
}

TEST(TDrwAutoShape, ShapeTypesAndColours) {
    TObjectsFixture fixture;
    TDrwAutoShape& shape = fixture.Objects.AutoShapes().Add();
    shape.SetShapeType(astMoon);
    EXPECT_EQ(shape.Shape().ShapeType(), 184U);
    EXPECT_EQ(shape.GetShapeType(), astMoon);
    shape.SetShapeType(astQuadArrowCallout);
    EXPECT_EQ(shape.Shape().ShapeType(), 83U);
    // A rectangle is no auto shape kind.
    shape.Shape().SetShapeType(1);
    EXPECT_EQ(shape.GetShapeType(), astSun);
    shape.SetFillColor(0x000000FF);
    EXPECT_EQ(shape.GetFillColor(), 0x000000FFU);
    EXPECT_EQ(shape.GetLineColor(), 0x08000040U);
}

TEST(TDrwCustom, AMacroGoesBeforeTheFtEndAndNamesTheOwnWorkbooksSheetEntry) {
    TObjectsFixture fixture;
    TDrwNote& note = fixture.Objects.Notes().Add();
    EXPECT_EQ(MessageOf([&] { note.AssignMacro(u"Run"); }), "Notes can not have macros assigned");
    TDrwText& text = fixture.Objects.Texts().Add();
    // Another workbook-level entry comes first, so the macro's entry is the second.
    TBIFFExternalNames& externals = fixture.Model.Biff.GetExternalNames();
    externals.FindOrAddOwnSheet(0, 1);
    text.AssignMacro(u"Run");
    const TBaseRecordStorage& records = text.Shape().ObjRecords();
    ASSERT_GE(records.Count(), 3);
    const int32_t last = records.Count() - 1;
    EXPECT_EQ(records.Get(last).Id, ftEnd);
    ASSERT_EQ(records.Get(last - 1).Id, ftMacro);
    const std::vector<uint8_t>& macro = records.Get(last - 1).Body;
    ASSERT_EQ(macro.size(), 14U);
    EXPECT_EQ(macro[6], 0x39);
    EXPECT_EQ(LoadUInt16LE(macro.data() + 7), externals.FindOrAddOwnSheet(0xFFFE, 1));
    EXPECT_EQ(LoadUInt16LE(macro.data() + 7), 1);
    const TInternalNames& names = fixture.Model.Biff.GetInternalNames();
    ASSERT_EQ(names.Count(), 1);
    EXPECT_EQ(LoadUInt16LE(macro.data() + 9), 1);
    EXPECT_EQ(text.Shape().OPT().GetValue(0x03BF), 0x00080008);
    // A second macro replaces the first.
    text.AssignMacro(u"Other");
    EXPECT_EQ(records.Count(), last + 1);
    EXPECT_EQ(LoadUInt16LE(records.Get(last - 1).Body.data() + 9), 2);
}

} // namespace
} // namespace xls
