// The table view's mouse as a user drives it: presses on headers, rows and their indicator, the edges of headers, and
// the drags that presses become, read back from what the view paints and what its controller holds afterwards.

#include "rtl/WindowsApi.h"
#include "tests/support/ui/MessagePump.h"
#include "tests/support/ui/SyntheticInput.h"
#include "tests/ui/grid/tableview/controller/GridTableOnScreenTest.h"
#include "tests/ui/grid/tableview/viewinfo/GridTableLayoutSupport.h"
#include "ui/data/controller/rows/uiDataControllerGroups.h"
#include "ui/data/values/uiReferenceValueTypes.h"
#include "ui/grid/customtable/data/uiCustomGridTableViewData.h"
#include "ui/grid/tableview/controller/uiGridTableController.h"
#include "ui/grid/tableview/uiGridColumn.h"
#include "ui/grid/tableview/uiGridTableOptions.h"
#include "ui/grid/tableview/uiGridTableView.h"
#include "ui/grid/tableview/viewinfo/uiCustomGridRowViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridColumnHeaderViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridGroupByBoxViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridIndicatorViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridTableViewInfo.h"
#include "ui/grid/uiGridUnit.h"
#include "ui/grid/view/uiGridPainter.h"
#include "ui/grid/view/uiGridSite.h"
#include "vcl/controls/drag/DragSession.h"
#include "vcl/controls/pointer/Mouse.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace ui {
namespace {

class GridTableMouseTest : public ui_test::GridTableOnScreenTest {
protected:
    // Columns "A", "B", ... 100 pixels wide over records whose texts name row and column ("r3c1").
    void Fill(int32_t columnCount, int32_t recordCount) {
        for (int32_t index = 0; index < columnCount; ++index) {
            TuiGridColumn* column = View->CreateColumn();
            Data().ChangeValueTypeClass(column->Index(), &TuiStringValueType::Instance());
            column->SetCaption(std::u16string(1, static_cast<char16_t>(u'A' + index)));
            column->SetWidth(100);
        }
        View->BeginUpdate();
        Data().SetRecordCount(recordCount);
        for (int32_t record = 0; record < recordCount; ++record) {
            for (int32_t item = 0; item < columnCount; ++item) {
                const std::string text = "r" + std::to_string(record) + "c" + std::to_string(item);
                Data().SetValue(record, item, rtl::Variant(std::u16string(text.begin(), text.end()).c_str()));
            }
        }
        View->EndUpdate();
        ShowData();
    }
    TuiGridTableController& Controller() { return View->Controller(); }
    TuiGridSite& Site() { return View->Site(); }
    vcl::TPoint RowCentre(int32_t row) { return ui_test::CentreOf(Layout().Rows(row).Bounds()); }
    // Rows 1 to 3 selected as a user does: a click, then a shift-click.
    void SelectRowsOneToThree() {
        ui_test::Click(Site(), RowCentre(1));
        ui_test::MouseDown(Site(), vcl::mbLeft, RowCentre(3), {vcl::ssShift});
        ui_test::MouseUp(Site(), vcl::mbLeft, RowCentre(3), {vcl::ssShift});
        ASSERT_EQ(Data().GetSelectedRowCount(), 3);
    }
    vcl::TRect HeaderBounds(int32_t visibleIndex) { return Layout().ColumnHeaders(visibleIndex).Bounds(); }
    // The view painted as the site shows it, over rect.
    std::vector<uint32_t> PaintedPixels(const vcl::TRect& rect) {
        ui_test::ProcessPendingMessages();
        const vcl::TRect client = Site().GetClientBounds();
        ui_test::TGridCanvasSurface on(client.Width(), client.Height());
        View->Painter().Paint(&on.Canvas);
        std::vector<uint32_t> pixels;
        for (int32_t y = rect.Top; y < rect.Bottom; ++y) {
            for (int32_t x = rect.Left; x < rect.Right; ++x) {
                pixels.push_back(on.Surface.Pixel(x, y));
            }
        }
        return pixels;
    }
    // A press whose first move is already out of the press square: the press becomes a drag of the view at once.
    void PressAndFlickAway(vcl::TPoint press) {
        ui_test::PressAndFlick(Site(), press, {press.X, press.Y + 3 * vcl::Mouse().DragThreshold()});
    }
};

// The site's own drag (DragMode automatic) takes the mouse from the press: the release reaches the drag, not the site.
// The header the press went down on came up only at the next press; it came up when the drag ended.
TEST_F(GridTableMouseTest, AHeaderPressThatBecameADragOfTheViewComesUpWhenTheDragEnds) {
    Fill(3, 5);
    View->OptionsCustomize().SetColumnMoving(false);
    View->SetDragMode(vcl::dmAutomatic);
    const vcl::TRect header = HeaderBounds(1);
    const std::vector<uint32_t> up = PaintedPixels(header);
    const vcl::TPoint press = ui_test::CentreOf(header);

    PressAndFlickAway(press);
    ASSERT_EQ(vcl::DragControl(), &Site());
    EXPECT_NE(PaintedPixels(header), up) << "the header shows pressed while the drag runs";
    const vcl::TPoint below = ui_test::CentreOf(Layout().Rows(2).Bounds());
    ui_test::MouseUp(Site(), vcl::mbLeft, below);
    ASSERT_EQ(vcl::DragControl(), nullptr);

    EXPECT_EQ(Controller().PressedColumn(), nullptr);
    EXPECT_EQ(PaintedPixels(header), up) << "the header came up with the drag's end";
    ui_test::MouseMove(Site(), ui_test::CentreOf(header));
    ui_test::MouseUp(Site(), vcl::mbLeft, ui_test::CentreOf(header));
    EXPECT_EQ(View->Columns(1)->SortOrder(), soNone) << "a later release over the header clicks nothing";
}

// A press on a selected row waits for the release to select that row alone; records that arrive meanwhile (a refresh
// by the program) move another record under the row, which the release must not take for the pressed one.
TEST_F(GridTableMouseTest, RecordsArrivingWhileASelectedRowIsPressedCancelItsReleaseSelectingItAlone) {
    Fill(2, 6);
    View->OptionsSelection().SetMultiSelect(true);
    ASSERT_NO_FATAL_FAILURE(SelectRowsOneToThree());

    ui_test::MouseDown(Site(), vcl::mbLeft, RowCentre(2));
    ASSERT_EQ(Data().GetSelectedRowCount(), 3) << "the selection waits for the release";
    Data().InsertRecord(0);
    ui_test::ProcessPendingMessages();
    const int32_t selected = Data().GetSelectedRowCount();
    ASSERT_GT(selected, 1);
    ui_test::MouseUp(Site(), vcl::mbLeft, RowCentre(2));
    EXPECT_EQ(Data().GetSelectedRowCount(), selected);

    ui_test::Click(Site(), RowCentre(2));
    EXPECT_EQ(Data().GetSelectedRowCount(), 1) << "a press without a data change between still selects its row alone";
}

// A row pressed in a multi-selection keeps the selection for the drag it starts; once the drag is over, nothing of
// that press is left: a release over the row later unselects nothing, and the next press is a plain one.
TEST_F(GridTableMouseTest, ADragOfSelectedRowsKeepsTheSelectionAndLeavesNoPressBehind) {
    Fill(2, 6);
    View->OptionsSelection().SetMultiSelect(true);
    ASSERT_NO_FATAL_FAILURE(SelectRowsOneToThree());
    // From here a press waits in the drag-detection loop until the pointer moves away or the button comes up.
    View->SetDragMode(vcl::dmAutomatic);

    PressAndFlickAway(RowCentre(2));
    ASSERT_EQ(vcl::DragControl(), &Site());
    ui_test::MouseUp(Site(), vcl::mbLeft, RowCentre(5));
    ASSERT_EQ(vcl::DragControl(), nullptr);
    EXPECT_EQ(Data().GetSelectedRowCount(), 3) << "the dragged selection stays";

    // A release that reaches the site without a press of its own (the button was pressed elsewhere).
    ui_test::MouseUp(Site(), vcl::mbLeft, RowCentre(2));
    EXPECT_EQ(Data().GetSelectedRowCount(), 3) << "the press of the drag unselects nothing afterwards";
}

// A header dragged off its place and back, or one whose drag Escape ended, is no click: nothing sorts, and the header
// is up again also when the button comes up outside the site.
TEST_F(GridTableMouseTest, AMovedHeaderSortsNothingAndComesUpHoweverItsDragEnds) {
    Grid->SetBounds(0, 0, 400, 200);
    Fill(3, 5);
    const vcl::TRect header = HeaderBounds(0);
    const std::vector<uint32_t> up = PaintedPixels(header);
    const vcl::TPoint press = ui_test::CentreOf(header);
    const vcl::TPoint away{press.X + 150, press.Y};
    const vcl::TPoint belowTheGrid{press.X, 250};

    ui_test::MouseDown(Site(), vcl::mbLeft, press);
    ui_test::MouseMove(Site(), away, {vcl::ssLeft});
    ASSERT_EQ(Site().DragAndDropState(), ddsInProcess);
    ui_test::MouseMove(Site(), press, {vcl::ssLeft});
    ui_test::MouseUp(Site(), vcl::mbLeft, press);
    EXPECT_EQ(View->Columns(0)->SortOrder(), soNone) << "dragged back to its place, no click";
    EXPECT_EQ(View->Columns(0)->VisibleIndex(), 0);

    ui_test::MouseDown(Site(), vcl::mbLeft, press);
    ui_test::MouseMove(Site(), away, {vcl::ssLeft});
    ASSERT_EQ(Site().DragAndDropState(), ddsInProcess);
    ui_test::PressKey(VK_ESCAPE);
    ASSERT_EQ(Site().DragAndDropState(), ddsNone);
    EXPECT_EQ(Controller().PressedColumn(), nullptr);
    EXPECT_EQ(PaintedPixels(header), up) << "up before the button comes up";
    ui_test::MouseUp(*Form, vcl::mbLeft, belowTheGrid);
    EXPECT_EQ(View->Columns(0)->SortOrder(), soNone);
}

// What lies at a header's right border decides: the sizing edge of a column that can be sized shows the sizing cursor
// and sizes it, also from 3 pixels inside the next header; a column that cannot be sized has no edge there, so the
// same press is one on a header, which sorts at its release.
TEST_F(GridTableMouseTest, APressAtAHeadersBorderSizesTheColumnOnlyWhenItCanBeSized) {
    Fill(3, 5);
    TuiGridColumn* first = View->Columns(0);
    const vcl::TRect header = HeaderBounds(0);
    const int32_t y = ui_test::CentreOf(header).Y;
    const vcl::TPoint insideTheNext{header.Right + 3, y};
    EXPECT_EQ(Controller().GetCursor(insideTheNext.X, insideTheNext.Y), crGridHorzSize);
    ui_test::MouseDown(Site(), vcl::mbLeft, insideTheNext);
    ui_test::MouseMove(Site(), vcl::Point(insideTheNext.X + 40, y), {vcl::ssLeft});
    ui_test::MouseUp(Site(), vcl::mbLeft, vcl::Point(insideTheNext.X + 40, y));
    EXPECT_EQ(first->Width(), 140);
    EXPECT_EQ(View->Columns(1)->SortOrder(), soNone);

    first->Options().SetHorzSizing(false);
    ShowData();
    const vcl::TRect unsizable = HeaderBounds(0);
    const vcl::TPoint atItsBorder{unsizable.Right - 2, y};
    EXPECT_NE(Controller().GetCursor(atItsBorder.X, atItsBorder.Y), crGridHorzSize);
    ui_test::MouseDown(Site(), vcl::mbLeft, atItsBorder);
    ui_test::MouseMove(Site(), vcl::Point(atItsBorder.X + 1, y), {vcl::ssLeft});
    ui_test::MouseUp(Site(), vcl::mbLeft, vcl::Point(atItsBorder.X + 1, y));
    EXPECT_EQ(first->Width(), 140);
    EXPECT_EQ(first->SortOrder(), soAscending) << "a click on the header";
}

// A grouped column's header in the group-by box is pressed and clicked as one in the header band: a click turns the
// order of its groups round.
TEST_F(GridTableMouseTest, AClickOnAGroupedHeaderInTheGroupByBoxTurnsItsGroupsOrderRound) {
    Fill(3, 6);
    View->OptionsView().SetGroupByBox(true);
    TuiGridColumn* grouped = View->Columns(1);
    grouped->SetGroupIndex(0);
    grouped->SetSortOrder(soAscending);
    ShowData();
    int32_t clicks = 0;
    grouped->SetOnHeaderClick([&](TuiGridColumn&) { ++clicks; });
    const vcl::TPoint onIt = ui_test::CentreOf(Layout().GroupByBox().Items(0).Bounds());
    ui_test::MouseDown(Site(), vcl::mbLeft, onIt);
    EXPECT_EQ(Controller().PressedColumn(), grouped);
    ui_test::MouseUp(Site(), vcl::mbLeft, onIt);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Controller().PressedColumn(), nullptr);
    EXPECT_EQ(grouped->SortOrder(), soDescending);
    EXPECT_EQ(grouped->GroupIndex(), 0) << "still grouped";
}

// A press on a row's indicator selects the record (and, under cell multi-selection, every column); Shift extends the
// selection from the anchor. A press in a row's level indents focuses the row and leaves the selection alone.
TEST_F(GridTableMouseTest, APressOnTheIndicatorSelectsTheRecordAndOneInTheLevelIndentsSelectsNothing) {
    Fill(3, 8);
    View->OptionsView().SetIndicator(true);
    View->OptionsSelection().SetMultiSelect(true);
    View->OptionsSelection().SetCellMultiSelect(true);
    ShowData();
    const auto indicatorOf = [&](int32_t position) {
        return ui_test::CentreOf(Layout().Indicator().RowItemBounds(Layout().Rows(position)));
    };
    ui_test::Click(Site(), indicatorOf(1));
    EXPECT_EQ(Data().GetFocusedRowIndex(), 1);
    EXPECT_TRUE(Data().IsRowSelected(1));
    EXPECT_EQ(Controller().SelectedColumnCount(), 3) << "the whole row";
    ui_test::MouseDown(Site(), vcl::mbLeft, indicatorOf(3), {vcl::ssShift});
    ui_test::MouseUp(Site(), vcl::mbLeft, indicatorOf(3), {vcl::ssShift});
    EXPECT_EQ(Data().GetSelectedRowCount(), 3);

    // Grouped by the first column, every data row stands one level in.
    View->Columns(0)->SetGroupIndex(0);
    View->DataController().Groups().FullExpand();
    ShowData();
    Controller().ClearSelection();
    int32_t position = 0;
    while (!Layout().Rows(position).GridRecord()->GetIsData()) {
        ++position;
    }
    const TuiCustomGridRowViewInfo& dataRow = Layout().Rows(position);
    const vcl::TPoint inTheIndent{Layout().Indicator().Bounds().Right + 3, ui_test::CentreOf(dataRow.Bounds()).Y};
    ui_test::Click(Site(), inTheIndent);
    EXPECT_EQ(Data().GetFocusedRowIndex(), dataRow.RowIndex());
    EXPECT_EQ(Data().GetSelectedRowCount(), 0);
}

} // namespace
} // namespace ui
