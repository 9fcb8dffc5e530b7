/*
 * Checks how a grid table view on a screen form reacts to record level changes: value edits,
 * selection and focus moves, and explicit invalidation. The fixture swaps in a view whose view
 * info counts full layouts. It reads the site window's pending update area through the Windows
 * API, so each test can check that a change repaints only the rows or cells whose look changed and
 * lays nothing out. Changes that move rows or their heights must lay the view out again. Later
 * tests check the record change objects' matching and covering rules, focusing through records and
 * columns, and expanding group rows with the keypad.
 */
#include "rtl/WindowsApi.h"
#include "rtl/numbers/Currency.h"
#include "tests/support/ui/MessagePump.h"
#include "tests/support/ui/SyntheticInput.h"
#include "tests/ui/grid/tableview/viewinfo/GridTableLayoutSupport.h"
#include "ui/core/graphics/uiDrawParams.h"
#include "ui/data/controller/filtering/uiDataFilter.h"
#include "ui/grid/control/uiGridLevel.h"
#include "ui/grid/customtable/data/uiCustomGridTableViewData.h"
#include "ui/grid/customtable/data/uiGridDataChanges.h"
#include "ui/grid/customtable/data/uiGridDataController.h"
#include "ui/grid/customtable/items/uiCustomGridTableItemOptions.h"
#include "ui/grid/customtable/uiCustomGridTableOptions.h"
#include "ui/grid/tableview/controller/uiGridTableController.h"
#include "ui/grid/tableview/uiGridColumn.h"
#include "ui/grid/tableview/uiGridTableOptions.h"
#include "ui/grid/tableview/uiGridTableViewStyles.h"
#include "ui/grid/tableview/viewinfo/uiCustomGridRowViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridDataCellViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridDataRowViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridIndicatorViewInfo.h"
#include "ui/grid/view/uiGridChanges.h"
#include "ui/grid/view/uiGridSite.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace ui {
namespace {

// A layout that counts how often the whole view was laid out.
class TLayoutCountingViewInfo : public TuiGridTableViewInfo {
public:
    using TuiGridTableViewInfo::TuiGridTableViewInfo;
    // Incremented on each Calculate call, that is once per full layout; tests compare it before
    // and after a change.
    int Layouts = 0;

protected:
    // The base Calculate still runs, so the counting view lays out exactly as the plain one does.
    void Calculate() override {
        ++Layouts;
        TuiGridTableViewInfo::Calculate();
    }
};

class TLayoutCountingTableView : public TuiGridTableView {
public:
    using TuiGridTableView::TuiGridTableView;

protected:
    // Gives the view the counting view info in place of the default one, which the fixture's
    // Layouts() casts to.
    std::unique_ptr<TuiCustomGridViewInfo> CreateViewInfo() override {
        return std::make_unique<TLayoutCountingViewInfo>(*this);
    }
};

// The view on a form on the display, where a repainted record shows as the site window's pending update.
class GridRecordChangeTest : public ui_test::GridTableLayoutTest {
protected:
    // The form is placed on screen so the site window has a real update region for the pending
    // area checks.
    GridRecordChangeTest() : GridTableLayoutTest(ui_test::TFormPlacement::OnScreen) {}
    void SetUp() override {
        // Sets up the form only, then sizes the grid to 400 by 300 and hangs its own counting view
        // on a new level.
        GridOnFormTest::SetUp();
        Grid->SetBounds(0, 0, 400, 300);
        View = new TLayoutCountingTableView(Form.get());
        View->OptionsView().SetGroupByBox(false);
        Grid->Levels().Add().SetGridView(View);
    }
    // Only valid while View is the counting view created in SetUp.
    int Layouts() const { return static_cast<const TLayoutCountingViewInfo&>(View->ViewInfo()).Layouts; }
    // Lets queued changes and deferred sizing run, and paints what waits.
    void Settle() {
        // Pumping lets posted changes run first; painting afterwards empties the update region for
        // the next check.
        ui_test::PumpMessages(50);
        PaintPending();
    }
    void ShowRecords(int records) {
        // Pumps messages so the records get laid out, then paints so no pending area is left from
        // the fill.
        Fill(records);
        ui_test::PumpMessages(100);
        UpdateWindow(View->Site().Handle());
    }
    TuiGridTableViewInfo& ViewInfo() const { return static_cast<TuiGridTableViewInfo&>(View->ViewInfo()); }
    TuiCustomGridRecord& Record(int32_t rowIndex) const { return *View->ViewData().GetRecordAt(rowIndex); }
    // The bounds of what waits to be painted; empty when nothing does.
    vcl::TRect PendingBounds() const {
        // GetUpdateRect zeroes the rect when nothing waits, so the result then equals an empty
        // TRect.
        RECT pending{};
        GetUpdateRect(View->Site().Handle(), &pending, FALSE);
        return vcl::Rect(pending.left, pending.top, pending.right, pending.bottom);
    }
    void PaintPending() const { UpdateWindow(View->Site().Handle()); }
    // Whether the pending update reaches into rect.
    bool PendingReaches(const vcl::TRect& rect) const {
        const RECT area{rect.Left, rect.Top, rect.Right, rect.Bottom};
        // An empty region to receive the update region; it is deleted once the check is done.
        HRGN pending = CreateRectRgn(0, 0, 0, 0);
        GetUpdateRgn(View->Site().Handle(), pending, FALSE);
        // RectInRegion is true for any overlap, so a row only partly pending still counts as
        // reached.
        const bool reaches = RectInRegion(pending, &area) != FALSE;
        DeleteObject(pending);
        return reaches;
    }
    // The row of a record with its indicator item at its left.
    vcl::TRect RowWithIndicator(int32_t rowIndex) const {
        const vcl::TRect row = ViewInfo().RowOfRecord(rowIndex)->Bounds();
        // Widens the row's bounds left to the indicator's left edge, because a row change repaints
        // its indicator item too.
        return vcl::Rect(ViewInfo().Indicator().Bounds().Left, row.Top, row.Right, row.Bottom);
    }
    TuiGridDataController& Data() const { return View->DataController(); }
};

// Setting a value of record 1 must invalidate exactly that row with its indicator item, keep the
// other rows' view infos and bounds, and change only that cell's pixels.
TEST_F(GridRecordChangeTest, AValueSetThroughTheDataControllerRepaintsItsRowWithTheNewTextAndLaysNothingOut) {
    View->OptionsView().SetIndicator(true);
    ShowRecords(10);
    const int layouts = Layouts();
    const TuiCustomGridRowViewInfo* above = ViewInfo().RowOfRecord(0);
    const TuiCustomGridRowViewInfo* below = ViewInfo().RowOfRecord(2);
    const vcl::TRect aboveBounds = above->Bounds();
    const vcl::TRect belowBounds = below->Bounds();
    // Taken before the change, because the pending area after it must equal this rect.
    const vcl::TRect changed = RowWithIndicator(1);
    const std::unique_ptr<ui_test::TGridCanvasSurface> before = Paint();

    // Record 1, column 0 gets new text; the update must not go through a layout.
    Data().SetValue(1, 0, rtl::Variant(u"Renamed at last"));
    EXPECT_EQ(PendingBounds(), changed) << "the row and its indicator item, nothing else";
    EXPECT_EQ(Layouts(), layouts);
    EXPECT_EQ(ViewInfo().RowOfRecord(0), above);
    EXPECT_EQ(ViewInfo().RowOfRecord(2), below);
    EXPECT_EQ(above->Bounds(), aboveBounds);
    EXPECT_EQ(below->Bounds(), belowBounds);
    const std::unique_ptr<ui_test::TGridCanvasSurface> after = Paint();
    EXPECT_FALSE(
        ui_test::SameArea(before->Surface, after->Surface, ui_test::DataRowOfRecord(ViewInfo(), 1)->Cells(0).Bounds()))
        << "the cell shows the new text";
    EXPECT_TRUE(ui_test::SameArea(before->Surface, after->Surface, aboveBounds));
    EXPECT_TRUE(ui_test::SameArea(before->Surface, after->Surface, belowBounds));
    // Settling also runs anything still queued, which must not lay out either.
    Settle();
    EXPECT_EQ(Layouts(), layouts);

    // Editing the focused record shows the edit glyph in its indicator item: that row repaints alone.
    View->DataController().ChangeFocusedRowIndex(1);
    // Settling first finishes the focus change's repaint before the reference paint is taken.
    Settle();
    const std::unique_ptr<ui_test::TGridCanvasSurface> focused = Paint();
    // Entering edit mode changes only row 1's indicator glyph, so the pending area is again row 1
    // with its indicator.
    Data().Edit();
    ASSERT_TRUE(Data().IsEditingRecord());
    EXPECT_EQ(PendingBounds(), changed);
    EXPECT_FALSE(ui_test::SameArea(focused->Surface, Paint()->Surface,
                                   ViewInfo().Indicator().RowItemBounds(*ViewInfo().RowOfRecord(1))));
    // A value in another column while editing repaints the same area.
    Data().SetValue(1, 1, rtl::Variant(rtl::Currency::FromScaled(990000)));
    EXPECT_EQ(PendingBounds(), changed);
    // Posting ends the edit; once settled, there must still be no extra layout.
    Data().Post();
    Settle();
    EXPECT_EQ(Layouts(), layouts);
}

// Each case arranges a view where the changed value can move rows or change their heights, then
// expects at least one more layout once settled.
TEST_F(GridRecordChangeTest, AValueChangeThatMovesRowsOrTheirHeightsLaysTheViewOutAgain) {
    struct TCase {
        const char* name;
        std::function<void(TuiGridTableView&)> arrange;
        std::function<void(TuiGridDataController&)> change;
    };
    // Sets column 2 of record 1 to -5, which moves it under sorting or grouping on that column and
    // fails the greater-than-0 filter.
    const auto setNo = [](TuiGridDataController& data) { data.SetValue(1, 2, rtl::Variant(int32_t{-5})); };
    const TCase cases[] = {
        {"sorted column", [](TuiGridTableView& view) { view.Columns(2)->SetSortOrder(soAscending); }, setNo},
        {"grouped column", [](TuiGridTableView& view) { view.Columns(2)->SetGroupIndex(0); }, setNo},
        {"filtered rows",
         [](TuiGridTableView& view) {
             view.ViewData().AddItemFilterCondition(nullptr, *view.Columns(2), true, {}, rtl::Variant(int32_t{0}),
                                                    fokGreater);
             view.DataController().Filter().SetActive(true);
         },
         setNo},
        {"row heights from the texts", [](TuiGridTableView& view) { view.OptionsView().SetCellAutoHeight(true); },
         [](TuiGridDataController& data) { data.SetValue(1, 0, rtl::Variant(u"A name\nthat breaks")); }},
        {"cells merged over rows", [](TuiGridTableView& view) { view.Columns(0)->Options().SetCellMerging(true); },
         [](TuiGridDataController& data) { data.SetValue(1, 0, rtl::Variant(u"Item 0")); }},
        {"a new record", [](TuiGridTableView&) {},
         [](TuiGridDataController& data) { data.SetRecordCount(data.GetRecordCount() + 1); }},
    };
    // Shows six records once so the window exists and is painted before the loop starts.
    ShowRecords(6);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh fill of six records.
        Fill(6);
        c.arrange(*View);
        Settle();
        const int layouts = Layouts();
        c.change(Data());
        Settle();
        EXPECT_GT(Layouts(), layouts);
        // Undoes what the cases arranged: the items are cleared, the filter is deactivated and
        // auto height is turned off.
        View->ClearItems();
        View->DataController().Filter().SetActive(false);
        View->OptionsView().SetCellAutoHeight(false);
    }
}

// With multi select on, a Ctrl+click on row 4 after a plain click on row 1 must select both
// without a layout, leave rows 0, 2, 3 and 5 unrepainted, and paint the selected rows in the
// selection colour.
TEST_F(GridRecordChangeTest, CtrlClickSelectsARowByRepaintingTheRowsWhoseLookChanged) {
    View->OptionsSelection().SetMultiSelect(true);
    ShowRecords(10);
    const auto click = [&](int32_t row, vcl::TShiftState shift) {
        const vcl::TPoint centre = ui_test::CentreOf(ui_test::DataRowOfRecord(ViewInfo(), row)->Cells(0).Bounds());
        // Clicks at the centre of the record's first cell with the given shift state.
        ui_test::MouseDown(View->Site(), vcl::mbLeft, centre, shift);
        ui_test::MouseUp(View->Site(), vcl::mbLeft, centre, shift);
    };
    click(1, {});
    Settle();
    const int layouts = Layouts();
    click(4, {vcl::ssCtrl});
    ASSERT_TRUE(Data().IsRowSelected(1));
    ASSERT_TRUE(Data().IsRowSelected(4));
    EXPECT_EQ(Layouts(), layouts);
    // The rows around the two selected ones must stay out of the pending region.
    for (int32_t row : {0, 2, 3, 5}) {
        EXPECT_FALSE(PendingReaches(ViewInfo().RowOfRecord(row)->Bounds())) << "row " << row << " keeps its pixels";
    }
    PaintPending();
    EXPECT_EQ(Layouts(), layouts);

    TuiDrawParams selection;
    // The selection style of record 4 gives the colour expected in the second cell of the selected
    // rows.
    View->Styles().GetSelectionParams(&Record(4), View->Columns(0), selection);
    const std::unique_ptr<ui_test::TGridCanvasSurface> painted = Paint();
    const auto selectedPixels = [&](int32_t row) {
        return ui_test::CountPixels(painted->Surface, ui_test::DataRowOfRecord(ViewInfo(), row)->Cells(1).Bounds(),
                                    ui_test::RgbOf(selection.Color));
    };
    const vcl::TRect cell = ui_test::DataRowOfRecord(ViewInfo(), 4)->Cells(1).Bounds();
    // More than half of the cell's pixels in the selection colour counts as painted selected; a 60
    // by 20 cell would need over 600.
    EXPECT_GT(selectedPixels(4), cell.Width() * cell.Height() / 2) << "painted selected";
    EXPECT_GT(selectedPixels(1), cell.Width() * cell.Height() / 2);
    // Row 3, between the selected rows, has no pixels in the selection colour.
    EXPECT_EQ(selectedPixels(3), 0);

    // Ctrl+click on a selected row takes it out again.
    click(4, {vcl::ssCtrl});
    Settle();
    EXPECT_FALSE(Data().IsRowSelected(4));
    EXPECT_EQ(Layouts(), layouts);

    // With more than one row selected the data controller names no rows: the rows whose cells show another
    // selection now are found.
    Data().ChangeRowSelection(6, true);
    // Only row 6's look changed, so its bounds alone are pending.
    EXPECT_EQ(PendingBounds(), ViewInfo().RowOfRecord(6)->Bounds());
    Settle();
    EXPECT_EQ(Layouts(), layouts);
}

// Invalidating a record repaints the given cell, or else the whole row, only while the record has
// a row shown, and never the cell of a hidden column.
TEST_F(GridRecordChangeTest, ARecordRepaintsItsCellOrItsRowOnlyWhereTheViewShowsIt) {
    ShowRecords(40);
    const TuiGridDataRowViewInfo* row = ui_test::DataRowOfRecord(ViewInfo(), 1);
    ASSERT_NE(row, nullptr);
    // ShowRecords painted everything, so nothing is pending before the first invalidation.
    ASSERT_EQ(PendingBounds(), vcl::TRect{});

    // With a column given only that cell is pending; without one, the whole row is.
    Record(1).Invalidate(View->Columns(1));
    EXPECT_EQ(PendingBounds(), row->Cells(1).Bounds());
    // Painting clears the region so each check sees only its own invalidation.
    PaintPending();
    Record(1).Invalidate();
    EXPECT_EQ(PendingBounds(), row->Bounds());
    PaintPending();

    // Record 39 has no row in the 300 pixel high grid, so invalidating it leaves nothing pending.
    ASSERT_EQ(ViewInfo().RowOfRecord(39), nullptr) << "below the rows shown";
    Record(39).Invalidate();
    EXPECT_EQ(PendingBounds(), vcl::TRect{});
    // Hiding column 2 is pumped and painted first, so its own repaint is gone before the check.
    View->Columns(2)->SetVisible(false);
    ui_test::PumpMessages(50);
    PaintPending();
    Record(1).Invalidate(View->Columns(2));
    EXPECT_EQ(PendingBounds(), vcl::TRect{}) << "a hidden column has no cell";
}

// Moving the focused column from 0 to 2 in record 1 pends a rect from the first cell to the third;
// an update rect is a bounding box, so it spans the cells in between as well.
TEST_F(GridRecordChangeTest, AnotherFocusedColumnRepaintsOnlyTheTwoCellsOfTheFocusedRecord) {
    ShowRecords(10);
    View->DataController().ChangeFocusedRowIndex(1);
    View->Controller().SetFocusedItem(View->Columns(0));
    ui_test::PumpMessages(50);
    PaintPending();
    const TuiGridDataRowViewInfo* row = ui_test::DataRowOfRecord(ViewInfo(), 1);
    ASSERT_NE(row, nullptr);
    View->Controller().SetFocusedItem(View->Columns(2));
    const vcl::TRect first = row->Cells(0).Bounds();
    const vcl::TRect last = row->Cells(2).Bounds();
    EXPECT_EQ(PendingBounds(), vcl::Rect(first.Left, first.Top, last.Right, last.Bottom));
}

// Moving the focus from row 1 to row 3 pends the bounding rect of both rows, yet the update region
// itself leaves row 2 out.
TEST_F(GridRecordChangeTest, AnotherFocusedRecordRepaintsTheRowsThatLoseAndGainTheFocus) {
    ShowRecords(10);
    // With several records selectable, moving the focus leaves the selection alone.
    View->OptionsSelection().SetMultiSelect(true);
    // Focusing row 1 and painting first leaves only the move to row 3 pending.
    View->DataController().ChangeFocusedRowIndex(1);
    ui_test::PumpMessages(50);
    PaintPending();
    View->DataController().ChangeFocusedRowIndex(3);
    const vcl::TRect lost = ViewInfo().RowOfRecord(1)->Bounds();
    const vcl::TRect gained = ViewInfo().RowOfRecord(3)->Bounds();
    // This bounding rect covers row 2 as well, so the region is checked below for the row in
    // between.
    EXPECT_EQ(PendingBounds(), vcl::Rect(lost.Left, lost.Top, gained.Right, gained.Bottom));
    const vcl::TRect between = ViewInfo().RowOfRecord(2)->Bounds();
    const RECT row2{between.Left, between.Top, between.Right, between.Bottom};
    HRGN pending = CreateRectRgn(0, 0, 0, 0);
    GetUpdateRgn(View->Site().Handle(), pending, FALSE);
    EXPECT_FALSE(RectInRegion(pending, &row2)) << "the row between keeps its pixels";
    DeleteObject(pending);
}

// A column takes the focus only while focusing is on in its options, cell selection is on and the
// column is visible; a null record is accepted while those hold.
TEST_F(GridRecordChangeTest, AColumnTakesTheFocusWhenShownFocusableAndTheRecordSelectsCells) {
    Fill(2);
    TuiGridColumn* column = View->Columns(1);
    TuiCustomGridRecord* record = &Record(0);
    EXPECT_TRUE(column->CanFocus(record));
    EXPECT_TRUE(column->CanFocus(nullptr));
    column->Options().SetFocusing(false);
    EXPECT_FALSE(column->CanFocus(record));
    column->Options().SetFocusing(true);
    View->OptionsSelection().SetCellSelect(false);
    EXPECT_FALSE(column->CanFocus(record));
    EXPECT_FALSE(column->CanFocus(nullptr));
    View->OptionsSelection().SetCellSelect(true);
    column->SetVisible(false);
    EXPECT_FALSE(column->CanFocus(&Record(0)));
}

// A record change matches another only with the same view, column and row; it is covered by
// layout, size and data changes of its own view, but not by a view change or by another view's
// layout.
TEST_F(GridRecordChangeTest, RecordChangesMatchByRowAndItemAndGiveWayToLayoutSizeAndDataChanges) {
    Fill(3);
    TuiGridColumn* column = View->Columns(0);
    const TuiGridRecordChange change(View, column, 1);
    EXPECT_TRUE(change.Matches(TuiGridRecordChange(View, column, 1)));
    EXPECT_FALSE(change.Matches(TuiGridRecordChange(View, column, 2)));
    EXPECT_FALSE(change.Matches(TuiGridRecordChange(View, nullptr, 1)));
    EXPECT_FALSE(change.Matches(TuiGridDataChange(View)));

    EXPECT_TRUE(change.IsCoveredBy(TuiGridLayoutChange(View)));
    EXPECT_TRUE(change.IsCoveredBy(TuiGridSizeChange(View, true, false)));
    EXPECT_TRUE(change.IsCoveredBy(TuiGridDataChange(View)));
    EXPECT_FALSE(change.IsCoveredBy(TuiGridViewChange(View, vcl::TRect{})));
    // A second view on the same form, whose layout change must not cover this view's record
    // change.
    auto other = std::make_unique<TuiGridTableView>(Form.get());
    EXPECT_FALSE(change.IsCoveredBy(TuiGridLayoutChange(other.get()))) << "another view's layout";
}

// Focusing through a record or a column goes to the controllers; unfocusing passes the focus on or
// clears it.
TEST_F(GridRecordChangeTest, FocusingRecordsAndItemsGoesThroughTheControllers) {
    Fill(4);
    Record(2).SetFocused(true);
    EXPECT_EQ(View->DataController().GetFocusedRowIndex(), 2);
    EXPECT_TRUE(Record(2).GetFocused());
    // Unfocusing a record that has no focus leaves the focus on record 2; unfocusing record 2
    // leaves no focused row, which reads as -1.
    Record(1).SetFocused(false);
    EXPECT_EQ(View->DataController().GetFocusedRowIndex(), 2) << "only the focused record gives the focus up";
    Record(2).SetFocused(false);
    EXPECT_EQ(View->DataController().GetFocusedRowIndex(), -1);

    struct TCase {
        int32_t focused;
        int32_t next;
    };
    // Unfocusing column 1 moves the focus to column 2, and unfocusing column 2 moves it back to
    // column 1.
    for (const TCase c : {TCase{1, 2}, TCase{2, 1}}) {
        View->Columns(c.focused)->SetFocused(true);
        ASSERT_TRUE(View->Columns(c.focused)->Focused());
        View->Columns(c.focused)->SetFocused(false);
        EXPECT_TRUE(View->Columns(c.next)->Focused()) << "from column " << c.focused;
    }
    // With columns 0 and 1 hidden, column 2 has no visible column to pass the focus to, so nothing
    // stays focused.
    View->Columns(0)->SetVisible(false);
    View->Columns(1)->SetVisible(false);
    View->Columns(2)->SetFocused(true);
    View->Columns(2)->SetFocused(false);
    EXPECT_EQ(View->Controller().FocusedItem(), nullptr) << "no other visible column";
}

// Grouping by column 0 makes record 0 an expandable group row; keypad plus and minus on the
// focused group row expand and collapse it, and the key counts as consumed once set to 0.
TEST_F(GridRecordChangeTest, KeypadPlusAndMinusExpandAndCollapseTheFocusedGroupRow) {
    Fill(4);
    View->Columns(0)->SetGroupIndex(0);
    ASSERT_TRUE(Record(0).GetExpandable());
    View->ViewData().CollapseAll(false);
    View->DataController().ChangeFocusedRowIndex(0);
    // The row count with every group collapsed; expanding the focused group adds one row with this
    // data.
    const int32_t collapsedRows = View->ViewData().RecordCount();
    for (uint16_t key : {uint16_t{VK_ADD}, uint16_t{VK_SUBTRACT}}) {
        // KeyDown takes the key by reference and zeroes it when handled, so a copy is passed and
        // then checked.
        uint16_t pressed = key;
        View->Controller().KeyDown(pressed, {});
        EXPECT_EQ(pressed, 0) << "consumed";
        EXPECT_EQ(Record(0).GetExpanded(), key == VK_ADD);
        EXPECT_EQ(View->ViewData().RecordCount(), collapsedRows + (key == VK_ADD ? 1 : 0));
    }
    // F2 is not handled by the group record, so it stays unchanged.
    uint16_t other = VK_F2;
    Record(0).KeyDown(other, {});
    EXPECT_EQ(other, VK_F2) << "other keys are left alone";
    uint16_t plusOnData = VK_ADD;
    // Once ungrouped, record 0 is a data row and ignores keypad plus.
    View->Columns(0)->SetGroupIndex(-1);
    Record(0).KeyDown(plusOnData, {});
    EXPECT_EQ(plusOnData, VK_ADD) << "a data row does not expand";
}

} // namespace
} // namespace ui
