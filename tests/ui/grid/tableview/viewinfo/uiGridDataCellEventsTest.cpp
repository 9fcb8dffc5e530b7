// The data cells' events: custom drawing on 32-bit surfaces, clicks and double clicks by synthetic mouse, hints, the
// text shown, the editor's buttons, sorting by display text, and the controller's focused-item, top-record and
// incremental-search notices.

#include "rtl/variants/VariantConversions.h"
#include "tests/support/ui/MessagePump.h"
#include "tests/support/ui/SyntheticInput.h"
#include "tests/ui/grid/tableview/viewinfo/GridTableLayoutSupport.h"
#include "ui/data/controller/rows/uiDataControllerInfo.h"
#include "ui/data/controller/uiDataControllerTypes.h"
#include "ui/data/values/uiScalarValueTypes.h"
#include "ui/editors/buttonedit/uiButtonEdit.h"
#include "ui/editors/framework/view/uiEditViewInfo.h"
#include "ui/editors/text/textedit/uiTextEditViewInfo.h"
#include "ui/grid/customtable/data/uiCustomGridTableViewData.h"
#include "ui/grid/customtable/data/uiGridDataController.h"
#include "ui/grid/customtable/items/uiCustomGridTableItemOptions.h"
#include "ui/grid/customtable/uiCustomGridTableOptions.h"
#include "ui/grid/tableview/controller/uiGridTableController.h"
#include "ui/grid/tableview/uiGridColumn.h"
#include "ui/grid/tableview/uiGridTableBehaviorAndFiltering.h"
#include "ui/grid/tableview/uiGridTableOptions.h"
#include "ui/grid/tableview/viewinfo/uiGridDataCellViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridDataRowViewInfo.h"
#include "ui/grid/view/uiGridHintHelper.h"
#include "ui/grid/view/uiGridSite.h"
#include "vcl/forms/Application.h"
#include "vcl/hints/HintWindow.h"
#include "vcl/system/Win32.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

namespace ui {
namespace {

using ui_test::CountPixels;
using ui_test::RgbOf;

// Fixture whose helpers read cells by record index from the view info the view holds right now, so
// a cell fetched after the grid lays itself out again is the new object and not the one a handler
// was given earlier.
class GridDataCellEventsTest : public ui_test::GridTableLayoutTest {
protected:
    // The placement goes straight to the base fixture; the hint tests below pass OnScreen, while
    // the other tests keep the form off screen.
    explicit GridDataCellEventsTest(ui_test::TFormPlacement placement = ui_test::TFormPlacement::OffScreen)
        : GridTableLayoutTest(placement) {}
    // The row argument is a record index, not a row position; when that record has no laid-out
    // data row the EXPECT records a failure naming it.
    TuiGridDataCellViewInfo& Cell(int32_t row, int32_t column) {
        auto& viewInfo = static_cast<TuiGridTableViewInfo&>(View->ViewInfo());
        TuiGridDataRowViewInfo* laidOut = ui_test::DataRowOfRecord(viewInfo, row);
        EXPECT_NE(laidOut, nullptr) << "row " << row << " is laid out";
        return laidOut->Cells(column);
    }
    // Integer midpoint of the rectangle: Left 10 and Right 21 give X 15, rounding down.
    static vcl::TPoint Centre(const vcl::TRect& rect) {
        return vcl::Point((rect.Left + rect.Right) / 2, (rect.Top + rect.Bottom) / 2);
    }
    // The centre is in the site's client coordinates, which is what the synthetic mouse helpers
    // take.
    vcl::TPoint CellCentre(int32_t row, int32_t column) { return Centre(Cell(row, column).Bounds()); }
    // Filled and laid out by the grid in the site it placed.
    void FillOnSite(int records) {
        Fill(records);
        // Pumping lets the grid run the layout it posted for its site; the assertion makes sure
        // the site has a window for the synthetic mouse and keyboard messages to reach.
        ui_test::ProcessPendingMessages();
        ASSERT_TRUE(View->Site().HandleAllocated());
    }
};

// With five records the view's handler is called 15 times, three cells a row, and it leaves done
// false; once the first column's own handler fills its cell and sets done, the view's handler is
// skipped for those five cells and runs only 10 times.
TEST_F(GridDataCellEventsTest, AnItemHandlerThatPaintsTheCellLeavesItRedInsideItsBordersAndTheViewsUncalled) {
    Fill(5);
    Layout();
    // A paint with no handler set, kept as the baseline for the do-nothing handler.
    const auto today = Paint();
    TuiGridColumn* first = View->Columns(0);
    int viewCalls = 0;
    std::vector<TuiGridTableDataCellViewInfo*> viewCells;
    View->SetOnCustomDrawCell([&](TuiCustomGridTableView&, TuiCanvas&, TuiGridTableDataCellViewInfo* cell, bool&) {
        ++viewCalls;
        viewCells.push_back(cell);
    });
    // A fresh layout, so the painted cells are ones the handler can be called for.
    Layout();
    const auto untouched = Paint();
    EXPECT_EQ(untouched->Surface.Pixels(), today->Surface.Pixels()) << "a handler that does nothing changes nothing";
    EXPECT_EQ(viewCalls, 15);

    first->SetOnCustomDrawCell(
        [](TuiCustomGridTableView&, TuiCanvas& canvas, TuiGridTableDataCellViewInfo* cell, bool& done) {
            canvas.FillRectColor(cell->Bounds(), vcl::clRed);
            done = true;
        });
    viewCalls = 0;
    viewCells.clear();
    TuiGridTableViewInfo& viewInfo = Layout();
    const auto drawn = Paint();
    // 10 is the 15 calls less the five cells of the first column, which the item's handler marked
    // as done.
    EXPECT_EQ(viewCalls, 10) << "the view's handler only for the cells the item's left";
    for (TuiGridTableDataCellViewInfo* cell : viewCells) {
        EXPECT_NE(&cell->Item(), first);
    }
    // RgbOf brings the painter's colour to plain RGB so that it compares with surface pixels.
    const vcl::TColor line = RgbOf(View->LookAndFeelPainter()->GridLineColor());
    // Every laid-out row is checked: the whole client area is red, yet the last pixel column and
    // the last pixel row of the cell still carry the grid line colour, even though the handler
    // filled all of Bounds.
    for (int32_t position = 0; position < viewInfo.RowCount(); ++position) {
        const TuiGridDataCellViewInfo& cell = ui_test::DataRowAt(viewInfo, position).Cells(0);
        const vcl::TRect inside = cell.ClientBounds();
        EXPECT_EQ(CountPixels(drawn->Surface, inside, RgbOf(vcl::clRed)), inside.Width() * inside.Height());
        EXPECT_EQ(drawn->Surface.Pixel(cell.Bounds().Right - 1, inside.Top), line) << "the grid line stays";
        EXPECT_EQ(drawn->Surface.Pixel(inside.Left, cell.Bounds().Bottom - 1), line);
    }
    // A second paint with the same handlers gives the same pixels.
    const auto again = Paint();
    EXPECT_EQ(again->Surface.Pixels(), drawn->Surface.Pixels());
}

// The item's handler sets a brush colour and leaves done false, so the view's handler runs next on
// the same canvas and sees that colour; the grid then paints the cell itself with whatever brush
// and font colours the two left behind.
TEST_F(GridDataCellEventsTest, WithoutDoneTheViewsHandlerRunsNextAndColoursLeftOnTheCanvasPaintTheCell) {
    Fill(3);
    TuiGridColumn* first = View->Columns(0);
    std::vector<const char*> calls;
    first->SetOnCustomDrawCell([&](TuiCustomGridTableView&, TuiCanvas& canvas, TuiGridTableDataCellViewInfo*, bool&) {
        calls.push_back("item");
        canvas.SetBrushColor(vcl::clAqua);
    });
    View->SetOnCustomDrawCell(
        [&](TuiCustomGridTableView&, TuiCanvas& canvas, TuiGridTableDataCellViewInfo* cell, bool&) {
            // Only the first column's cells are recorded, so calls holds one item and view pair
            // per row.
            if (&cell->Item() == first) {
                calls.push_back("view");
                EXPECT_EQ(canvas.Brush().Color(), vcl::clAqua) << "the item's handler left it";
                canvas.Font().SetColor(vcl::clNavy);
            }
        });
    TuiGridTableViewInfo& viewInfo = Layout();
    const auto painted = Paint();
    // Three records give three item and view pairs, with the item's handler first each time.
    EXPECT_EQ(calls, (std::vector<const char*>{"item", "view", "item", "view", "item", "view"}));
    const vcl::TRect inside = ui_test::DataRowAt(viewInfo, 1).Cells(0).ClientBounds();
    // More than half the client area must be aqua, leaving room for the text drawn over it.
    EXPECT_GT(CountPixels(painted->Surface, inside, RgbOf(vcl::clAqua)), inside.Width() * inside.Height() / 2)
        << "the editor painted the background in the handler's brush colour";
    EXPECT_GT(CountPixels(painted->Surface, inside, RgbOf(vcl::clNavy)), 0) << "and the text in its font colour";
    const vcl::TRect other = ui_test::DataRowAt(viewInfo, 1).Cells(1).ClientBounds();
    // The aqua brush must not leak into the next column's cell.
    EXPECT_EQ(CountPixels(painted->Surface, other, RgbOf(vcl::clAqua)), 0) << "other columns keep their colours";
    const auto again = Paint();
    EXPECT_EQ(again->Surface.Pixels(), painted->Surface.Pixels()) << "the cell's own colours came back";
}

// One press and release on a cell fires the click handler once; the value the handler puts in
// handled decides whether a click on the focused cell opens the column's editor.
TEST_F(GridDataCellEventsTest, AReleaseOnThePressedCellClicksItOnceAndAHandledClickOpensNoEditor) {
    FillOnSite(5);
    std::vector<TuiGridTableDataCellViewInfo*> clicked;
    bool handle = false;
    TuiGridColumn* second = View->Columns(1);
    std::vector<std::pair<int32_t, TuiCustomGridTableItem*>> clickedCells;
    // The handler records the cell object together with its record index and item, and hands the
    // current value of handle back as handled.
    View->SetOnCellClick([&](TuiCustomGridTableView&, TuiGridTableDataCellViewInfo* cell, vcl::TMouseButton button,
                             vcl::TShiftState, bool& handled) {
        EXPECT_EQ(button, vcl::mbLeft);
        clicked.push_back(cell);
        clickedCells.emplace_back(cell->GridRecord()->RecordIndex(), &cell->Item());
        handled = handle;
    });
    const vcl::TPoint point = CellCentre(2, 1);
    // The first click also focuses record 2 in the second column, so the later clicks at this
    // point land on the focused cell.
    ui_test::Click(View->Site(), point);
    ASSERT_EQ(clicked.size(), 1u);
    EXPECT_EQ(clicked[0], &Cell(2, 1)) << "the cell laid out when the button came up";
    EXPECT_EQ(clickedCells[0], std::make_pair(2, static_cast<TuiCustomGridTableItem*>(second)));

    // The press is at record 2 and the release at record 3, so the click handler must not run.
    ui_test::MouseDown(View->Site(), vcl::mbLeft, point);
    ui_test::MouseUp(View->Site(), vcl::mbLeft, CellCentre(3, 1));
    EXPECT_EQ(clicked.size(), 1u) << "a release on another cell clicks nothing";

    handle = true;
    ui_test::Click(View->Site(), CellCentre(2, 1));
    // Pumping gives the grid time to show an editor if it is going to, before Editing is read.
    ui_test::PumpMessages(20);
    EXPECT_EQ(clicked.size(), 2u);
    EXPECT_FALSE(second->Editing()) << "the handler took the click on the focused cell";
    handle = false;
    ui_test::Click(View->Site(), CellCentre(2, 1));
    ui_test::PumpMessages(20);
    EXPECT_TRUE(second->Editing()) << "an unhandled click on the focused cell opens its editor";
}

// A double click gives one click for its first press and one OnCellDblClick for the second, with
// ssDouble in the shift state and the record and column that are under the pointer.
TEST_F(GridDataCellEventsTest, ADoubleClickFiresOnCellDblClickAndNoSecondClick) {
    FillOnSite(5);
    View->OptionsData().SetEditing(false);
    int clicks = 0;
    std::vector<std::pair<int32_t, TuiCustomGridTableItem*>> doubleClicked;
    View->SetOnCellClick([&](TuiCustomGridTableView&, TuiGridTableDataCellViewInfo*, vcl::TMouseButton,
                             vcl::TShiftState, bool&) { ++clicks; });
    View->SetOnCellDblClick([&](TuiCustomGridTableView&, TuiGridTableDataCellViewInfo* cell, vcl::TMouseButton,
                                vcl::TShiftState shift, bool&) {
        // The second press of a double click carries ssDouble in its shift state.
        EXPECT_TRUE(shift.Contains(vcl::ssDouble));
        doubleClicked.emplace_back(cell->GridRecord()->RecordIndex(), &cell->Item());
    });
    ui_test::DoubleClick(View->Site(), CellCentre(1, 0));
    EXPECT_EQ(clicks, 1) << "the first click of the two";
    ASSERT_EQ(doubleClicked.size(), 1u);
    // The double click went to record 1 in the first column.
    EXPECT_EQ(doubleClicked[0], std::make_pair(1, static_cast<TuiCustomGridTableItem*>(View->Columns(0))));
}

// The double-click handler frees the view it was sent, and the controller's MouseDown has to
// return without touching it again.
TEST_F(GridDataCellEventsTest, AHandlerFreeingTheViewEndsThePressAsNotHandled) {
    FillOnSite(5);
    const vcl::TPoint point = CellCentre(1, 0);
    bool fired = false;
    View->SetOnCellDblClick(
        [&](TuiCustomGridTableView& sender, TuiGridTableDataCellViewInfo*, vcl::TMouseButton, vcl::TShiftState, bool&) {
            fired = true;
            rtl::TComponent::Free(&sender);
        });
    // The link gives the view back until the view is freed, and null after that.
    const TuiGridListenerLink link(View);
    // Calling the controller directly with ssDouble makes the very first press count as the second
    // press of a double click, so OnCellDblClick fires without a synthetic click before it.
    View->Controller().MouseDown(vcl::mbLeft, {vcl::ssLeft, vcl::ssDouble}, point.X, point.Y);
    EXPECT_TRUE(fired);
    EXPECT_EQ(link.GridView(), nullptr);
    // The fixture must not free the view a second time.
    View = nullptr;
}

// The list of processing cells keeps one entry for each add: two adds followed by removing one
// entry leave the cell listed, removing with true takes every entry, and a layout that frees the
// cell takes its entries as well.
TEST_F(GridDataCellEventsTest, ACellStandsInTheProcessingCellsAsOftenAsItIsAddedAndLeavesThemWhenFreed) {
    Fill(3);
    TuiGridTableViewInfo& viewInfo = Layout();
    TuiGridDataCellViewInfo* cell = &ui_test::DataRowAt(viewInfo, 0).Cells(0);
    viewInfo.AddProcessingCell(cell);
    viewInfo.AddProcessingCell(cell);
    viewInfo.RemoveProcessingCell(cell, false);
    EXPECT_TRUE(viewInfo.IsProcessingCell(cell)) << "one entry goes";
    viewInfo.AddProcessingCell(cell);
    viewInfo.RemoveProcessingCell(cell, true);
    EXPECT_FALSE(viewInfo.IsProcessingCell(cell)) << "all go";
    viewInfo.AddProcessingCell(cell);
    // The new layout frees the old cells; afterwards cell holds only the old address, and the
    // check asks whether the list still contains it.
    Layout();
    EXPECT_FALSE(viewInfo.IsProcessingCell(cell)) << "a cell freed by a new layout leaves the list";
}

// The display-text handler changes what the cell shows and what best fit measures, so the column
// becomes wider to fit the replaced text.
TEST_F(GridDataCellEventsTest, OnGetDisplayTextChangesTheShownTextAndWhatBestFitMeasures) {
    Fill(3);
    TuiGridColumn* first = View->Columns(0);
    // A best fit with no handler set gives the plain width to compare against.
    View->ApplyBestFit(first, false, false);
    const int32_t plainWidth = first->Width();
    first->SetOnGetDisplayText([](TuiCustomGridTableItem&, TuiCustomGridRecord* record, rtl::UnicodeString& text) {
        // The handler checks for a null record before it reads the index, and leaves the text of
        // every other record as it came in.
        if (record != nullptr && record->RecordIndex() == 1) {
            text = u"a text much longer than any of the others";
        }
    });
    TuiGridTableViewInfo& viewInfo = Layout();
    const auto& shown =
        dynamic_cast<TuiCustomTextEditViewInfo&>(ui_test::DataRowAt(viewInfo, 1).Cells(0).EditViewInfo());
    EXPECT_EQ(shown.Text, u"a text much longer than any of the others");
    // Record 0 keeps the value Fill gave it.
    EXPECT_EQ(dynamic_cast<TuiCustomTextEditViewInfo&>(ui_test::DataRowAt(viewInfo, 0).Cells(0).EditViewInfo()).Text,
              u"Item 0");
    View->ApplyBestFit(first, false, false);
    // The handler's text has to widen the column by more than 50 pixels.
    EXPECT_GT(first->Width(), plainWidth + 50);
}

// The view's option and the item's option together decide which records show the button editor's
// buttons: record 1 holds the focus and record 3 stands for any other record.
TEST_F(GridDataCellEventsTest, EditButtonsShowAsTheItemAndTheViewSay) {
    Fill(4);
    TuiGridColumn* first = View->Columns(0);
    // A button edit gives the cells buttons that can be counted in their edit view info.
    first->SetPropertiesClass(&TuiButtonEditProperties::StaticClass());
    ASSERT_TRUE(View->Controller().FocusRowAt(1));
    // The lambda refreshes the selected cells first, so that the button state follows the focus
    // before ButtonCount is read; its argument is a record index.
    const auto buttonsIn = [&](int32_t row) {
        auto& viewInfo = static_cast<TuiGridTableViewInfo&>(View->ViewInfo());
        viewInfo.RefreshSelectedCells();
        return ui_test::DataRowOfRecord(viewInfo, row)->Cells(0).EditViewInfo().ButtonCount() > 0;
    };
    struct TCase {
        TuiGridShowEditButtons View;
        TuiGridItemShowEditButtons Item;
        bool Focused;
        bool Other;
    };
    // The cases are: view never shows them with the item on default, giving none; view always
    // shows them, giving both records; view shows them on the focused record, giving record 1
    // only; an item set to never overrides a view that always shows them; and an item set to
    // always overrides a view that never does.
    for (const TCase& test : {TCase{gsebNever, isebDefault, false, false}, TCase{gsebAlways, isebDefault, true, true},
                              TCase{gsebForFocusedRecord, isebDefault, true, false},
                              TCase{gsebAlways, isebNever, false, false}, TCase{gsebNever, isebAlways, true, true}}) {
        View->OptionsView().SetShowEditButtons(test.View);
        first->Options().SetShowEditButtons(test.Item);
        Layout();
        EXPECT_EQ(buttonsIn(1), test.Focused) << test.View << " " << test.Item;
        EXPECT_EQ(buttonsIn(3), test.Other) << test.View << " " << test.Item;
    }
    View->OptionsView().SetShowEditButtons(gsebForFocusedRecord);
    first->Options().SetShowEditButtons(isebDefault);
    Layout();
    // With the focus moved to record 3, the focused-record rule now has to give buttons to record
    // 3 and take them from record 1.
    ASSERT_TRUE(View->Controller().FocusRowAt(3));
    EXPECT_TRUE(buttonsIn(3)) << "the buttons follow the focused record";
    EXPECT_FALSE(buttonsIn(1));

    // Paints with buttons off and on are compared over record 2, which is not focused, so the
    // pixels can only differ where the buttons are drawn.
    View->OptionsView().SetShowEditButtons(gsebNever);
    Layout();
    const auto without = Paint();
    View->OptionsView().SetShowEditButtons(gsebAlways);
    const TuiGridTableViewInfo& viewInfo = Layout();
    const auto with = Paint();
    const vcl::TRect unfocused = ui_test::DataRowOfRecord(viewInfo, 2)->Cells(0).ClientBounds();
    EXPECT_FALSE(ui_test::SameArea(without->Surface, with->Surface, unfocused)) << "button pixels in an unfocused row";
}

// The grid lays the view out by itself as the focus moves: the buttons shown on the focused record only leave the row
// the focus left and show on the row it reached, with no layout asked for by the program.
TEST_F(GridDataCellEventsTest, EditButtonsOnTheFocusedRecordOnlyMoveWithTheFocusAsTheGridLaysItOut) {
    // Placed on its site, so every layout checked below is one the grid runs by itself.
    FillOnSite(4);
    TuiGridColumn* first = View->Columns(0);
    first->SetPropertiesClass(&TuiButtonEditProperties::StaticClass());
    View->OptionsView().SetShowEditButtons(gsebForFocusedRecord);
    // Under multi-select the focus moves without the selection, whose change would lay every row out anyway.
    View->OptionsSelection().SetMultiSelect(true);
    ASSERT_TRUE(View->Controller().FocusRowAt(1));
    ui_test::ProcessPendingMessages();
    // Cell reads the view info the grid laid out last, so no call to Layout is needed.
    const auto hasButtons = [&](int32_t row) { return Cell(row, 0).EditViewInfo().ButtonCount() > 0; };
    ASSERT_TRUE(hasButtons(1));
    // The focus moves from record 1 to 3 and then from 3 to 0; left is read before each move, so
    // it is the row the focus leaves.
    for (const int32_t row : {3, 0}) {
        const int32_t left = View->DataController().GetFocusedRowIndex();
        ASSERT_TRUE(View->Controller().FocusRowAt(row));
        ui_test::ProcessPendingMessages();
        EXPECT_TRUE(hasButtons(row)) << row;
        EXPECT_FALSE(hasButtons(left)) << left;
    }
}

// The records hold 9 and 10: sorted as numbers 9 comes first, sorted as text "10" comes before
// "9", so the value shown in the first row tells which kind of sort ran.
TEST_F(GridDataCellEventsTest, AnIntegerColumnSortsByItsTextOnlyWhenItsOptionOrTheViewsSaysSo) {
    // Inside one update the view gets a single integer column and two records.
    View->BeginUpdate();
    TuiGridColumn* column = View->CreateColumn();
    View->DataController().ChangeValueTypeClass(column->Index(), &TuiIntegerValueType::Instance());
    View->DataController().SetRecordCount(2);
    View->DataController().SetValue(0, 0, rtl::Variant(9));
    View->DataController().SetValue(1, 0, rtl::Variant(10));
    View->EndUpdate();
    column->SetSortOrder(soAscending);
    // Reads the value of the record that sorts into row 0.
    const auto firstShown = [&] {
        return View->DataController().GetValue(View->DataController().GetRowInfo(0).RecordIndex, 0);
    };
    struct TCase {
        TuiGridItemSortByDisplayText Option;
        bool ViewSortsByText;
        int32_t First;
    };
    // An item set to On sorts by text even when the view's option is off, an item set to Off sorts
    // by value even when it is on, and an item on Default follows the view's option.
    for (const TCase& test : {TCase{isbtOn, false, 10}, TCase{isbtOff, true, 9}, TCase{isbtDefault, true, 10},
                              TCase{isbtDefault, false, 9}}) {
        TuiDataControllerOptions options = View->DataController().Options();
        if (test.ViewSortsByText) {
            options.Include(dcoSortByDisplayText);
        } else {
            options.Exclude(dcoSortByDisplayText);
        }
        View->DataController().SetOptions(options);
        column->Options().SetSortByDisplayText(test.Option);
        // Refresh sorts the rows again under the options just set.
        View->DataController().Refresh();
        // Both sides go through VarToStr, so the integer values are compared as text.
        EXPECT_EQ(rtl::VarToStr(firstShown()), rtl::VarToStr(rtl::Variant(test.First)))
            << test.Option << " " << test.ViewSortsByText;
    }
}

// The right arrow key moves the focus one column and fires OnFocusedItemChanged once, with the old
// and the new column; OnTopRecordIndexChanged fires only when scrolling changes the top record.
TEST_F(GridDataCellEventsTest, RightFiresOnFocusedItemChangedOnceAndTheTopRecordEventOnlyOnAChange) {
    FillOnSite(30);
    // Cell select lets the focus move from column to column, not only from row to row.
    View->OptionsSelection().SetCellSelect(true);
    // The focus is placed on the first column before the handler is set, so that move is not
    // recorded.
    View->Controller().SetFocusedItem(View->Columns(0));
    std::vector<std::pair<TuiCustomGridTableItem*, TuiCustomGridTableItem*>> changes;
    View->SetOnFocusedItemChanged([&](TuiCustomGridTableView&, TuiCustomGridTableItem* previous,
                                      TuiCustomGridTableItem* focused) { changes.emplace_back(previous, focused); });
    // The key message has to go to the site, so the site takes the focus first.
    View->Site().SetFocus();
    ui_test::ProcessPendingMessages();
    ui_test::PressKey(VK_RIGHT);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].first, View->Columns(0));
    EXPECT_EQ(changes[0].second, View->Columns(1));

    int topChanges = 0;
    View->SetOnTopRecordIndexChanged([&](TuiCustomGridTableView&) { ++topChanges; });
    // Scrolling to 5 twice changes the top record once; scrolling back to 0 is the second change.
    ScrollTo(5);
    ScrollTo(5);
    EXPECT_EQ(topChanges, 1);
    ScrollTo(0);
    EXPECT_EQ(topChanges, 2);
}

// A search character that keeps the match in the same record invalidates only that record's
// searched cell.
TEST_F(GridDataCellEventsTest, AnIncrementalSearchCharacterRepaintsOnlyTheSearchedCell) {
    FillOnSite(5);
    View->OptionsBehavior().SetIncSearch(true);
    ASSERT_TRUE(View->Controller().FocusRowAt(0));
    // The first character selects the record found; the next one finds the same record.
    char16_t key = u'I';
    // The values read "Item 0" onward, so "I" finds record 0, which already holds the focus, and
    // "It" still finds it; the character goes in through a variable that is used again for the
    // second key.
    View->Controller().KeyPress(key);
    ui_test::ProcessPendingMessages();
    // Update paints everything still invalid, so the update region is empty before the second key,
    // as the assertion checks.
    View->Site().Update();
    const HWND site = View->Site().Handle();
    ASSERT_FALSE(GetUpdateRect(site, nullptr, FALSE));
    key = u't';
    View->Controller().KeyPress(key);
    // GetUpdateRect gives the bounding box of the invalid region, which has to be exactly the
    // searched cell's bounds.
    RECT update{};
    ASSERT_TRUE(GetUpdateRect(site, &update, FALSE));
    const vcl::TRect searched = Cell(0, 0).Bounds();
    EXPECT_EQ(vcl::Rect(update.left, update.top, update.right, update.bottom), searched);
}

// Hints show only where the pointer is, while the application and the form are active.
class GridDataCellHintsTest : public GridDataCellEventsTest {
protected:
    // Hint windows show here, so the form is placed on screen rather than in the base fixture's
    // default place.
    GridDataCellHintsTest() : GridDataCellEventsTest(ui_test::TFormPlacement::OnScreen) {}
    // SetForegroundWindow can be refused by the system, so WM_ACTIVATEAPP is sent to the
    // application's window as well; the assertion stops the test when the application still does
    // not count as active.
    void Activate() {
        SetForegroundWindow(Form->Handle());
        SendMessageW(vcl::Application().Handle(), WM_ACTIVATEAPP, TRUE, 0);
        ui_test::ProcessPendingMessages();
        ASSERT_TRUE(vcl::Application().Active());
    }
};

// A cell whose text fits shows no hint of its own; the column's OnGetCellHint handler can give one
// a text, make it multi-line and place it in a rectangle, and a cell left with empty text shows no
// hint.
TEST_F(GridDataCellHintsTest, OnGetCellHintGivesAFittingCellItsHintAndAnEmptyTextNone) {
    FillOnSite(3);
    Activate();
    TuiGridHintHelper& hints = View->Controller().HintHelper();
    // Before any handler is set, a pointer resting on a cell whose text fits must not bring up a
    // hint.
    ui_test::MouseMove(View->Site(), CellCentre(1, 0));
    ui_test::PumpMessages(50);
    EXPECT_FALSE(hints.IsHintShown()) << "a fitting text has no hint of its own";

    const rtl::UnicodeString told = u"a hint of several words told by the item's handler";
    const vcl::TRect cell = Cell(1, 0).Bounds();
    // The rectangle is the cell's, cut to 60 pixels wide, so the long text has to break into
    // several lines.
    const vcl::TRect narrow = vcl::Rect(cell.Left, cell.Top, cell.Left + 60, cell.Bottom);
    std::vector<vcl::TPoint> asked;
    View->Columns(0)->SetOnGetCellHint([&](TuiCustomGridTableItem&, TuiCustomGridRecord* record,
                                           TuiGridTableDataCellViewInfo*, vcl::TPoint mousePos,
                                           rtl::UnicodeString& text, bool& multiLine, vcl::TRect& textRect) {
        // The handler records each pointer position it is asked about, and fills in a hint only
        // for record 1.
        asked.push_back(mousePos);
        EXPECT_TRUE(text.empty()) << "no hint of the editor's before the handler";
        if (record->RecordIndex() == 1) {
            text = told;
            multiLine = true;
            textRect = narrow;
        }
    });
    ui_test::MouseMove(View->Site(), CellCentre(1, 0));
    ASSERT_TRUE(ui_test::PumpUntil([&] { return hints.IsHintShown(); }));
    EXPECT_EQ(hints.HintText(), told);
    ASSERT_FALSE(asked.empty());
    // The position the handler gets is the point the pointer moved to, in the site's client
    // coordinates.
    EXPECT_EQ(asked.back(), CellCentre(1, 0));
    RECT shown{};
    GetWindowRect(hints.HintWindow()->Handle(), &shown);
    // The handler's rectangle is in client coordinates, so it is moved to screen coordinates to
    // compare with the hint window.
    const vcl::TPoint corner = View->Site().ClientToScreen(vcl::Point(narrow.Left, narrow.Top));
    // 8 pixels here and 16 for the width allow for a few pixels of slack around the rectangle.
    EXPECT_LE(std::abs(shown.left - corner.X), 8) << "the hint lies at the handler's rectangle";
    EXPECT_LE(shown.right - shown.left, narrow.Width() + 16) << "broken into lines at its width";
    // Taller than two font heights, so the text took more than two lines' worth of height.
    EXPECT_GT(shown.bottom - shown.top, 2 * View->ViewInfo().FontHeight(nullptr)) << "in several lines";

    // The handler leaves record 2's text empty, so the shown hint has to go.
    ui_test::MouseMove(View->Site(), CellCentre(2, 0));
    EXPECT_TRUE(ui_test::PumpUntil([&] { return !hints.IsHintShown(); })) << "an empty text shows no hint";
}

} // namespace
} // namespace ui
