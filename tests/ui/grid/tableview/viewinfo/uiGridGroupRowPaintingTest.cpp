/*
 * Checks how group rows of a grouped table are laid out, hit-tested, sized and painted. Each test
 * changes options on the fixture's view, calls Layout() to build a fresh view info and reads
 * bounds, heights and hit-test codes from it. Paint() is called to check pixels, and two calls in
 * a row are compared to show painting gives the same result each time. Row(0) is the first group
 * row, and expanding it gives five visible rows: that group, its three data rows and the second
 * group.
 */
#include "tests/ui/grid/tableview/viewinfo/GridTableLayoutSupport.h"
#include "ui/core/graphics/uiDrawParams.h"
#include "ui/core/painters/uiLookAndFeelPainters.h"
#include "ui/core/painters/uiLookAndFeels.h"
#include "ui/grid/customtable/data/uiGridDataController.h"
#include "ui/grid/customtable/data/uiGridRecordHitTests.h"
#include "ui/grid/tableview/controller/uiGridSizingObjects.h"
#include "ui/grid/tableview/controller/uiGridTableController.h"
#include "ui/grid/tableview/uiGridColumn.h"
#include "ui/grid/tableview/uiGridRows.h"
#include "ui/grid/tableview/uiGridTableOptions.h"
#include "ui/grid/tableview/uiGridTableViewStyles.h"
#include "ui/grid/tableview/viewinfo/uiGridDataCellViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridDataRowViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridGroupRowViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridIndicatorViewInfo.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

namespace ui {
namespace {

// Six records whose "No" column holds 0, 0, 0, 1, 1, 1 and whose "Name" column holds "A" and "B" by turns.
class GridGroupRowPaintingTest : public ui_test::GridTableLayoutTest {
protected:
    // The base setup runs first so View exists; the values are set between BeginUpdate and
    // EndUpdate so the grid refreshes once, and grouping is applied only after the data is in
    // place.
    void SetUp() override {
        GridTableLayoutTest::SetUp();
        Fill(6);
        View->BeginUpdate();
        for (int record = 0; record < 6; ++record) {
            View->DataController().SetValue(record, 0, rtl::Variant(rtl::UnicodeString(record % 2 ? u"B" : u"A")));
        }
        View->EndUpdate();
        GroupByThrees();
    }

    // Takes an index into the view data's records, which after grouping counts group rows too, and
    // returns null for any record that is not a TuiCustomGridRow.
    TuiCustomGridRow* Row(int32_t index) const {
        return dynamic_cast<TuiCustomGridRow*>(View->ViewData().GetRecordAt(index));
    }

    // Reads the style's group background for a nesting level through the first group row and
    // converts it with ColorToRGB, so it can be compared with the RGB pixels on the painted
    // surface.
    vcl::TColor GroupColor(int32_t level) const {
        TuiDrawParams params;
        View->Styles().GetGroupParams(Row(0), level, params);
        return static_cast<vcl::TColor>(vcl::ColorToRGB(params.Color));
    }

    // Integer halves round toward zero, so for an even width this gives the pixel just right of
    // the true middle.
    static vcl::TPoint CentreOf(const vcl::TRect& rect) {
        return {(rect.Left + rect.Right) / 2, (rect.Top + rect.Bottom) / 2};
    }
};

TEST_F(GridGroupRowPaintingTest, AGroupRowIsOneCellWithTheExpandButtonInItsFirstIndent) {
    Row(0)->SetExpanded(true);
    TuiGridTableViewInfo& viewInfo = Layout();
    ui_test::ExpectLayoutInvariants(viewInfo);
    // The expanded first group (1) plus its three data rows (3) plus the collapsed second group
    // (1) makes 5.
    ASSERT_EQ(viewInfo.RowCount(), 5);
    const TuiGridGroupRowViewInfo& group = ui_test::GroupRowAt(viewInfo, 0);
    ASSERT_NE(group.GroupRow(), nullptr);
    EXPECT_EQ(dynamic_cast<const TuiGridDataRowViewInfo*>(&group), nullptr) << "a group row is no data row";
    EXPECT_EQ(group.GroupCellBounds(), group.Bounds());
    const int32_t size = View->LookAndFeelPainter()->ExpandBoxSize();
    // The indent is the button plus 3 pixels on each side: with a 9-pixel box it is 15, the button
    // covers x 3 to 12, and the caption then starts at 15 + 2 = 17.
    EXPECT_EQ(viewInfo.LevelIndent(), size + 6);
    const vcl::TRect& button = group.ExpandButtonBounds();
    EXPECT_EQ(button.Left, group.Bounds().Left + 3);
    EXPECT_EQ(button.Width(), size);
    EXPECT_EQ(button.Height(), size);
    // The space above and below the button may differ by one pixel, because an odd remainder
    // cannot be split evenly.
    EXPECT_LE(std::abs((button.Top - group.Bounds().Top) - (group.Bounds().Bottom - button.Bottom)), 1);
    EXPECT_EQ(group.GroupTextBounds().Left, group.Bounds().Left + viewInfo.LevelIndent() + 2);
    EXPECT_EQ(ui_test::DataRowAt(viewInfo, 1).CellCount(), 3);
}

TEST_F(GridGroupRowPaintingTest, GroupRowsTakeTheirOwnHeightMeasuredOrStored) {
    Row(0)->SetExpanded(true);
    TuiGridTableViewInfo& viewInfo = Layout();
    TuiDrawParams params;
    // A null row is passed here, so the test only needs the group font and not a particular
    // record.
    View->Styles().GetGroupParams(nullptr, 0, params);
    const int32_t text = viewInfo.MeasureText(u"Qq", params.Font).cy;
    // For example, 13-pixel text and an 11-pixel button give max(13, 11) + 4 + 1 = 18.
    const int32_t measured = std::max(text, viewInfo.ExpandButtonSize()) + 4 + 1;
    EXPECT_EQ(viewInfo.GroupRowHeight(), measured) << "the larger of text and button, margins and the grid line";
    EXPECT_EQ(viewInfo.Rows(0).Bounds().Height(), measured);
    EXPECT_EQ(viewInfo.Rows(1).Bounds().Height(), viewInfo.DataRowHeight());
    EXPECT_EQ(viewInfo.Rows(4).Bounds().Height(), measured);

    // A stored height is used as it is, and turning off grid lines means no extra line pixel is
    // added to it.
    View->OptionsView().SetGroupRowHeight(40);
    View->OptionsView().SetGridLines(glNone);
    const TuiGridTableViewInfo& stored = Layout();
    EXPECT_EQ(stored.GroupRowHeight(), 40);
    EXPECT_EQ(stored.Rows(0).Bounds().Height(), 40);
    ui_test::ExpectLayoutInvariants(stored);
}

TEST_F(GridGroupRowPaintingTest, HitTestsNameTheExpandButtonTheGroupRowAndTheDataCellsBelow) {
    Row(0)->SetExpanded(true);
    TuiGridTableViewInfo& viewInfo = Layout();
    const TuiCustomGridRowViewInfo& group = viewInfo.Rows(0);
    TuiCustomGridHitTest& button = viewInfo.GetHitTest(CentreOf(group.ExpandButtonBounds()));
    EXPECT_EQ(button.GetHitTestCode(), 108);
    EXPECT_EQ(static_cast<TuiGridRecordHitTest&>(button).GridRecord(), Row(0));
    // This point is 5 pixels in from the right edge, on the row's vertical middle, so it is well
    // away from the button at the left.
    const vcl::TPoint inCaption{group.Bounds().Right - 5, CentreOf(group.Bounds()).Y};
    TuiCustomGridHitTest& caption = viewInfo.GetHitTest(inCaption);
    EXPECT_EQ(caption.GetHitTestCode(), 106);
    EXPECT_EQ(static_cast<TuiGridRecordHitTest&>(caption).GridRecord(), Row(0));
    // Column 1 of the first data row (row 1) should report its own record, Row(1), and not the
    // group above it.
    TuiCustomGridHitTest& cell = viewInfo.GetHitTest(CentreOf(ui_test::DataRowAt(viewInfo, 1).Cells(1).Bounds()));
    EXPECT_EQ(cell.GetHitTestCode(), 107);
    EXPECT_EQ(static_cast<TuiGridRecordHitTest&>(cell).GridRecord(), Row(1));
    // The last group row is never expanded here: it has a button too.
    EXPECT_EQ(viewInfo.GetHitTest(CentreOf(viewInfo.Rows(4).ExpandButtonBounds())).GetHitTestCode(), 108);
}

TEST_F(GridGroupRowPaintingTest, MergedCellsStopAtTheGroupRowBelowThem) {
    // Every record gets the value 7 in the merged column, so the three data rows of group 0 merge
    // into one cell.
    View->Columns(1)->Options().SetCellMerging(true);
    View->BeginUpdate();
    for (int record = 0; record < 6; ++record) {
        View->DataController().SetValue(record, 1, rtl::Variant(7));
    }
    View->EndUpdate();
    Row(0)->SetExpanded(true);
    TuiGridTableViewInfo& viewInfo = Layout();
    ASSERT_EQ(viewInfo.RowCount(), 5);
    ASSERT_NE(ui_test::GroupRowAt(viewInfo, 4).GroupRow(), nullptr);
    const vcl::TRect& merged = ui_test::DataRowAt(viewInfo, 1).Cells(1).Bounds();
    // The merged cell ends at the last data row (row 3) and does not reach into the group row at
    // row 4.
    EXPECT_EQ(merged.Bottom, viewInfo.Rows(3).Bounds().Bottom);
    EXPECT_EQ(Paint()->Surface.Pixels(), Paint()->Surface.Pixels());
}

TEST_F(GridGroupRowPaintingTest, WithGroupsAlwaysExpandedNoButtonShowsAndTheCaptionStartsAtTheCell) {
    // The new flag is added to the existing option set, so the options already set stay as they
    // are.
    View->DataController().SetOptions(View->DataController().Options() +
                                      TuiDataControllerOptions{dcoGroupsAlwaysExpanded});
    const TuiGridGroupRowViewInfo& group = ui_test::GroupRowAt(Layout(), 0);
    EXPECT_TRUE(group.ExpandButtonBounds().IsEmpty());
    // With no button shown, the caption is inset only its 2-pixel margin and not a whole level
    // indent.
    EXPECT_EQ(group.GroupTextBounds().Left, group.Bounds().Left + 2);
}

TEST_F(GridGroupRowPaintingTest, PaintingFillsTheGroupCellDrawsButtonCaptionAndGridLineAndTwiceGivesTheSamePixels) {
    TuiGridTableViewInfo& viewInfo = Layout();
    // This first paint is kept for the pixel checks below, and a second paint is compared with it
    // to show the output is the same.
    const auto painted = Paint();
    EXPECT_EQ(painted->Surface.Pixels(), Paint()->Surface.Pixels());
    const TuiGridGroupRowViewInfo& group = ui_test::GroupRowAt(viewInfo, 0);
    const vcl::TRect& cell = group.GroupCellBounds();
    const vcl::TColor background = GroupColor(0);
    // This pixel is inside the cell, below the top edge and left of the right grid line, where
    // only the background should show.
    EXPECT_EQ(painted->Surface.Pixel(cell.Right - 4, cell.Top + 1), background);
    const auto gridLine = static_cast<vcl::TColor>(vcl::ColorToRGB(viewInfo.GridLineColor()));
    EXPECT_EQ(painted->Surface.Pixel(cell.Left + 1, cell.Bottom - 1), gridLine) << "the line under the row";
    EXPECT_EQ(painted->Surface.Pixel(cell.Right - 1, cell.Top + 1), gridLine) << "the line at the right";
    // Counts the pixels in an area whose colour differs from the given one; as usual, Right and
    // Bottom are excluded.
    const auto countOtherThan = [&](const vcl::TRect& area, vcl::TColor color) {
        int count = 0;
        for (int y = area.Top; y < area.Bottom; ++y) {
            for (int x = area.Left; x < area.Right; ++x) {
                count += painted->Surface.Pixel(x, y) != color ? 1 : 0;
            }
        }
        return count;
    };
    EXPECT_GT(countOtherThan(group.ExpandButtonBounds(), background), 0) << "the expand button";
    vcl::TRect text = group.GroupTextBounds();
    // The text area's bottom row is dropped, so the grid line under the row is not counted as
    // caption ink.
    text.Bottom -= 1;
    EXPECT_GT(countOtherThan(text, background), 10) << "the caption";
    // Every pixel of the cell except its right column and bottom row, where the grid lines are
    // drawn, must differ from clFuchsia.
    EXPECT_EQ(countOtherThan({cell.Left, cell.Top, cell.Right - 1, cell.Bottom - 1}, vcl::clFuchsia),
              (cell.Width() - 1) * (cell.Height() - 1))
        << "nothing of the cell left unpainted";
}

TEST_F(GridGroupRowPaintingTest, TheGroupedColumnsOnGetDisplayTextHasTheLastWordOnTheGroupCaption) {
    std::vector<rtl::UnicodeString> captions;
    // The handler records the caption text that group rows receive and then clears it, so the
    // painted caption should come out empty.
    View->Columns(2)->SetOnGetDisplayText(
        [&](TuiCustomGridTableItem&, TuiCustomGridRecord* record, rtl::UnicodeString& text) {
            if (dynamic_cast<TuiGridGroupRow*>(record) != nullptr) {
                captions.push_back(text);
                text.clear();
            }
        });
    TuiGridTableViewInfo& viewInfo = Layout();
    const auto painted = Paint();
    const TuiGridGroupRowViewInfo& group = ui_test::GroupRowAt(viewInfo, 0);
    EXPECT_NE(std::find(captions.begin(), captions.end(), u"No : 0"), captions.end()) << "the handler sees the caption";
    const vcl::TColor background = GroupColor(0);
    vcl::TRect text = group.GroupTextBounds();
    text.Bottom -= 1;
    int inked = 0;
    for (int y = text.Top; y < text.Bottom; ++y) {
        for (int x = text.Left; x < text.Right; ++x) {
            inked += painted->Surface.Pixel(x, y) != background ? 1 : 0;
        }
    }
    EXPECT_EQ(inked, 0) << "the caption the handler cleared is not drawn";
}

TEST_F(GridGroupRowPaintingTest, TheExpandButtonShowsItsLooksButtonFaceNotTheGroupsTextColour) {
    // The same checks run for each of the three looks, and Layout and Paint are redone after each
    // change.
    for (const TuiLookAndFeelKind kind : {lfStandard, lfFlat, lfUltraFlat}) {
        Grid->LookAndFeel().SetKind(kind);
        const vcl::TRect button = Layout().Rows(0).ExpandButtonBounds();
        const auto painted = Paint();
        const auto face = static_cast<vcl::TColor>(vcl::ColorToRGB(vcl::clBtnFace));
        // Both points sit 2 pixels inside the button's corners, because Right and Bottom are
        // exclusive, so they fall on the face and not on its border.
        EXPECT_EQ(painted->Surface.Pixel(button.Left + 2, button.Top + 2), face) << "look " << int(kind);
        EXPECT_EQ(painted->Surface.Pixel(button.Right - 3, button.Bottom - 3), face) << "look " << int(kind);
    }
}

TEST_F(GridGroupRowPaintingTest, AnInnerGroupRowStandsRightOfItsLevelIndentPaintedInTheOuterLevelsColour) {
    // Column 0 becomes a second grouping level, so expanding the first group shows a level-1 group
    // row at row 1.
    View->Columns(0)->SetGroupIndex(1);
    Row(0)->SetExpanded(true);
    TuiGridTableViewInfo& viewInfo = Layout();
    const TuiGridGroupRowViewInfo& inner = ui_test::GroupRowAt(viewInfo, 1);
    ASSERT_NE(inner.GroupRow(), nullptr);
    ASSERT_EQ(inner.GroupRow()->Level(), 1);
    EXPECT_EQ(inner.GroupCellBounds().Left, inner.Bounds().Left + viewInfo.LevelIndent());
    EXPECT_EQ(inner.ExpandButtonBounds().Left, inner.GroupCellBounds().Left + 3);
    EXPECT_EQ(viewInfo.GetHitTest(CentreOf(inner.ExpandButtonBounds())).GetHitTestCode(), 108);
    const auto painted = Paint();
    // The indent strip left of the inner group's cell is painted in the outer level's (level 0)
    // colour.
    EXPECT_EQ(painted->Surface.Pixel(inner.Bounds().Left + 2, inner.Bounds().Top + 2), GroupColor(0));
    EXPECT_EQ(painted->Surface.Pixels(), Paint()->Surface.Pixels());
}

TEST_F(GridGroupRowPaintingTest, WithGroupRowSizingAGroupRowsEdgeIsDraggedToTheGroupRowHeightLessItsExtraPart) {
    Row(0)->SetExpanded(true);
    // The indicator gives a column where row edges can be grabbed, and the 2-pixel separator adds
    // height to each row that is not part of its cells.
    View->OptionsView().SetIndicator(true);
    View->OptionsView().SetRowSeparatorWidth(2);
    View->OptionsCustomize().SetGroupRowSizing(true);
    TuiGridTableViewInfo& viewInfo = Layout();
    const vcl::TRect& indicator = viewInfo.Placement().IndicatorBounds;
    const TuiCustomGridRowViewInfo& group = viewInfo.Rows(0);
    // The point is in the middle of the indicator, on the group row's bottom edge.
    const vcl::TPoint groupEdge{(indicator.Left + indicator.Right) / 2, group.Bounds().Bottom};
    const vcl::TPoint dataEdge{groupEdge.X, viewInfo.Rows(1).Bounds().Bottom};
    EXPECT_EQ(viewInfo.GetHitTest(groupEdge).GetHitTestCode(), 210);
    EXPECT_EQ(viewInfo.GetHitTest(dataEdge).GetHitTestCode(), 209) << "data rows stay unsized";
    EXPECT_EQ(View->Controller().CreateDragAndDropObject(dataEdge), nullptr);

    // This is the part of the row outside its cells, from the separator and grid line. For
    // example, an 18-pixel row with 3 extra pixels, dragged down 10, stores 18 + 10 - 3 = 25, and
    // the next layout gives 25 + 3 = 28.
    const int32_t extra = viewInfo.RowNonCellHeight(group.RowIndex());
    EXPECT_GE(extra, 2);
    const int32_t expected = group.Bounds().Height() + 10 - extra;
    std::unique_ptr<TuiDragAndDropObject> drag = View->Controller().CreateDragAndDropObject(groupEdge);
    auto* sizing = dynamic_cast<TuiGridRowSizingObject*>(drag.get());
    ASSERT_NE(sizing, nullptr);
    bool accepted = false;
    sizing->DragAndDrop({groupEdge.X, groupEdge.Y + 10}, accepted);
    ASSERT_TRUE(accepted);
    sizing->EndDragAndDrop(true);
    EXPECT_EQ(View->OptionsView().GroupRowHeight(), expected);
    // Only the group row height is stored; the data row height stays 0.
    EXPECT_EQ(View->OptionsView().DataRowHeight(), 0);
    EXPECT_EQ(Layout().Rows(0).Bounds().Height(), expected + extra);
}

} // namespace
} // namespace ui
