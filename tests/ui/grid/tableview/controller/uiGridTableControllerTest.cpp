/*
 * Drives a grid table view through real windows, synthetic mouse and key input and pumped
 * messages, then checks what its controller, data controller and scroll bars hold and, in the
 * on-screen tests, what the display shows. GridTableControllerTest puts a grid with one table view
 * on a form kept off the display, and Fill gives it string columns 100 pixels wide and records
 * whose texts name their row and column. The helpers find cells and headers through the
 * controller's Placement, so every pointer position follows the current layout and scroll
 * position. GridTableControllerOnScreenTest shows the form on the display, because pointer drags
 * and screen reads need a visible window. A few tests build their own form or load the
 * application's grid form, and one calls the header drop-zone function with no window at all.
 */
#include "ui/grid/tableview/controller/uiGridTableController.h"

#include "rtl/WindowsApi.h"
#include "rtl/core/JobsApart.h"
#include "rtl/numbers/Currency.h"
#include "rtl/variants/VariantConversions.h"
#include "tests/support/BlockingJobsWaiter.h"
#include "tests/support/ui/DibSurface.h"
#include "tests/support/ui/MessageBoxes.h"
#include "tests/support/ui/MessagePump.h"
#include "tests/support/ui/SyntheticInput.h"
#include "tests/support/ui/TestForms.h"
#include "tests/ui/grid/GridTestSupport.h"
#include "tests/ui/grid/tableview/ApplicationGridView.h"
#include "ui/core/controls/control/uiControlScrollBars.h"
#include "ui/core/graphics/uiCanvas.h"
#include "ui/core/graphics/uiDrawParams.h"
#include "ui/data/controller/rows/uiDataControllerInfo.h"
#include "ui/data/values/uiReferenceValueTypes.h"
#include "ui/data/values/uiScalarValueTypes.h"
#include "ui/editors/text/currency/uiCurrencyEditProperties.h"
#include "ui/editors/text/textedit/uiTextEditProperties.h"
#include "ui/grid/control/uiGridLevel.h"
#include "ui/grid/customtable/controller/uiGridEditingController.h"
#include "ui/grid/customtable/controller/uiGridIncSearch.h"
#include "ui/grid/customtable/data/uiCustomGridTableViewData.h"
#include "ui/grid/customtable/data/uiGridDataController.h"
#include "ui/grid/customtable/data/uiGridItemTexts.h"
#include "ui/grid/tableview/controller/uiGridColumnMovingObject.h"
#include "ui/grid/tableview/controller/uiGridSizingObjects.h"
#include "ui/grid/tableview/layout/uiGridColumnBestFit.h"
#include "ui/grid/tableview/uiGridColumn.h"
#include "ui/grid/tableview/uiGridRows.h"
#include "ui/grid/tableview/uiGridTableBehaviorAndFiltering.h"
#include "ui/grid/tableview/uiGridTableOptions.h"
#include "ui/grid/tableview/uiGridTableView.h"
#include "ui/grid/tableview/uiGridTableViewStyles.h"
#include "ui/grid/tableview/viewinfo/uiGridColumnHeaderViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridDataCellViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridDataRowViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridTableViewInfo.h"
#include "ui/grid/uiGridUnit.h"
#include "ui/grid/view/uiGridHintHelper.h"
#include "ui/grid/view/uiGridSite.h"
#include "ui/grid/view/uiGridViewInfo.h"
#include "vcl/controls/pointer/Cursors.h"
#include "vcl/forms/Application.h"
#include "vcl/forms/Screen.h"
#include "vcl/hints/HintWindow.h"
#include "vcl/services/Clipboard.h"
#include "vcl/stdctrls/Edit.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace ui {
namespace {

class GridTableControllerTest : public ui_test::GridOnFormTest {
protected:
    // The placement decides whether the form shows on the display; the default keeps it
    // off-screen, and the on-screen fixture passes OnScreen through this constructor.
    explicit GridTableControllerTest(ui_test::TFormPlacement placement = ui_test::TFormPlacement::OffScreen)
        : GridOnFormTest(placement) {}
    // Runs before every test: the base creates Form and Grid, then a fresh table view is attached
    // as the grid's only level, so each test starts with no columns and no records.
    void SetUp() override {
        GridOnFormTest::SetUp();
        // 400 by 300 fixes the client area the tests reason about: six columns of 100 pixels
        // overflow it and bring the horizontal bar, while five columns of 60 pixels fit.
        Grid->SetBounds(0, 0, 400, 300);
        // Form is given as the view's owner, so the view goes with the form; nothing in the
        // fixture frees it.
        View = new TuiGridTableView(Form.get());
        Grid->Levels().Add().SetGridView(View);
        // As in the application: clicks and keys move the focus and the selection, no in-place editor takes them.
        View->OptionsData().SetEditing(false);
    }
    // Columns named by their captions, each 100 pixels wide, and records whose texts name row and column ("r3c1").
    void Fill(std::initializer_list<const char16_t*> captions, int32_t recordCount) {
        for (const char16_t* caption : captions) {
            TuiGridColumn* column = View->CreateColumn();
            // The value type is set per column index before any value is written, so SetValue
            // below stores each text as a string value of that column.
            View->DataController().ChangeValueTypeClass(column->Index(), &TuiStringValueType::Instance());
            column->SetCaption(caption);
            column->SetWidth(100);
        }
        // Setting the count and every value inside one update lock leaves the view to lay out
        // once, at EndUpdate, rather than after each value.
        View->BeginUpdate();
        View->DataController().SetRecordCount(recordCount);
        for (int32_t record = 0; record < recordCount; ++record) {
            for (int32_t item = 0; item < View->ItemCount(); ++item) {
                // Record 3 and item 1 give "r3c1"; tests later type or compare these texts, such
                // as "r45" to find record 45 or "r4c1" as the top row after a descending sort.
                const std::u16string text = u"r" + Number(record) + u"c" + Number(item);
                View->DataController().SetValue(record, item, rtl::Variant(text.c_str()));
            }
        }
        View->EndUpdate();
        // Lets the layout and paint messages posted by EndUpdate run, so Placement and the scroll
        // bars hold the filled state when the test reads them.
        ui_test::ProcessPendingMessages();
    }
    static std::u16string Number(int32_t value) {
        // std::to_string yields only ASCII digits and a minus sign, so widening each char to
        // char16_t gives the same text, e.g. 45 becomes u"45".
        const std::string digits = std::to_string(value);
        return std::u16string(digits.begin(), digits.end());
    }
    TuiGridTableController& Controller() { return View->Controller(); }
    TuiGridDataController& Data() { return View->DataController(); }
    TuiGridSite& Site() { return View->Site(); }
    static vcl::TPoint Centre(const vcl::TRect& rect) {
        // Integer division rounds toward zero: a rect from 0 to 101 gives 50, so the point always
        // lies inside a rect at least one pixel wide.
        return vcl::Point((rect.Left + rect.Right) / 2, (rect.Top + rect.Bottom) / 2);
    }
    vcl::TPoint CellCentre(int32_t row, int32_t column) {
        // Works from the placement as laid out now, so the point follows scrolling; only records
        // currently laid out can be found.
        const TuiGridTablePlacement placement = Controller().Placement();
        for (const TuiGridRowPlacement& placed : placement.Rows) {
            // Placed rows are matched by RecordIndex against the row argument, and the column
            // argument indexes the row's cells in shown order, not by item index.
            if (placed.RecordIndex == row) {
                return Centre(placed.Cells.at(column));
            }
        }
        // The test is marked failed but goes on, receiving an empty point; Cells.at throws
        // std::out_of_range instead when the column has no placed cell.
        ADD_FAILURE() << "row " << row << " is not shown";
        return {};
    }
    // The column is a position among the laid-out headers, so after hiding or moving columns the
    // caller must pass the visible index, not the item index.
    vcl::TPoint HeaderCentre(int32_t column) { return Centre(Controller().Placement().ColumnHeaders.at(column)); }
    std::vector<int32_t> SelectedColumnIndexes() {
        std::vector<int32_t> indexes;
        // Kept in the controller's selection order and turned into visible indexes; the tests
        // compare against vectors in that order, such as {2, 3, 4}.
        for (int32_t i = 0; i < Controller().SelectedColumnCount(); ++i) {
            indexes.push_back(Controller().SelectedColumns(i)->VisibleIndex());
        }
        return indexes;
    }
    // What the site shows on the display now.
    std::vector<uint32_t> ScreenPixels(int width, int height) {
        // A device context of the site's window reads what that area of the display shows, so it
        // holds only what the site has painted so far and whatever covers it.
        ui_test::TDibSurface surface(width, height);
        HDC dc = GetDC(Site().Handle());
        BitBlt(surface.DC(), 0, 0, width, height, dc, 0, 0, SRCCOPY);
        // The context from GetDC must be handed back with ReleaseDC on the same window once the
        // copy is done.
        ReleaseDC(Site().Handle(), dc);
        return surface.Pixels();
    }
    void FocusSite() {
        Site().SetFocus();
        // Focus changes arrive as messages; without pumping them first, Focused could still report
        // the old state.
        ui_test::ProcessPendingMessages();
        // A fatal assertion in a helper leaves only the helper, so a test calling FocusSite goes
        // on even if the site did not take the focus.
        ASSERT_TRUE(Site().Focused());
    }

    // Set in SetUp and owned by the form, so it stays valid for the whole test body.
    TuiGridTableView* View = nullptr;
};

// Dragging and reading the screen need the pointer and the pixels on the display.
class GridTableControllerOnScreenTest : public GridTableControllerTest {
protected:
    // The only difference from the base fixture is the form's placement on the display.
    GridTableControllerOnScreenTest() : GridTableControllerTest(ui_test::TFormPlacement::OnScreen) {}
    // What the display shows in the band of the first row shown, once the site has painted.
    std::vector<uint32_t> FirstRowPixels() {
        // Pending messages are processed first so the row band shows what the site painted after
        // the last input, not an older frame.
        ui_test::ProcessPendingMessages();
        const vcl::TRect row = Controller().Placement().Rows.front().Bounds;
        const int width = Site().ClientWidth();
        const std::vector<uint32_t> site = ScreenPixels(width, row.Bottom);
        // The capture runs from the client's top to the row's bottom; skipping Top rows of width
        // pixels leaves only the band, e.g. a row from 20 to 40 in a 380-pixel client drops 20 *
        // 380 values and keeps 20 rows.
        return std::vector<uint32_t>(site.begin() + static_cast<ptrdiff_t>(row.Top) * width, site.end());
    }
};

// The rows follow the thumb while it is dragged, as the platform's lists do: they moved only when the button was let
// go. Each step of a drag from the bottom to the middle shows other rows while the button is held; a drag let go far
// below the window leaves the rows where the thumb stands (it showed them near a third of the list while the thumb
// stood elsewhere).
TEST_F(GridTableControllerOnScreenTest, DraggingTheThumbMovesTheRowsAtEachStepAndLeavesThemWhereTheThumbStands) {
    // 3000 records make the thumb small and each 20-pixel step of the drag worth many records.
    Fill({u"A", u"B"}, 3000);
    TuiControlScrollBar& bar = *Site().VScrollBar();
    // Scrolling to the end puts the thumb at the bottom of the bar, where the drag starts.
    bar.ScrollByCode(scBottom);
    const vcl::TPoint press = ui_test::CentreOf(bar.ViewInfo().ThumbRect());
    // At least 60 pixels between the thumb and the bar's middle lets the loop below take several
    // 20-pixel steps.
    ASSERT_GT(press.Y, bar.Height() / 2 + 60);
    // Pressing on the thumb starts the thumb drag; the moves below carry the left button as held.
    ui_test::MouseDown(bar, vcl::mbLeft, press);
    std::vector<uint32_t> shown = FirstRowPixels();
    int32_t top = Controller().TopRecordIndex();
    vcl::TPoint pointer = press;
    // The pointer climbs 20 pixels per step until it reaches the bar's middle; every step must
    // move the top up and paint a different first row.
    for (pointer.Y = press.Y - 20; pointer.Y >= bar.Height() / 2; pointer.Y -= 20) {
        SCOPED_TRACE(pointer.Y);
        ui_test::MouseMove(bar, pointer, {vcl::ssLeft});
        const std::vector<uint32_t> now = FirstRowPixels();
        EXPECT_LT(Controller().TopRecordIndex(), top);
        // The bar's position and the view's top record must agree at each step, so the rows follow
        // the thumb while the button is held.
        EXPECT_EQ(Controller().TopRecordIndex(), bar.Position());
        EXPECT_NE(now, shown) << "the first row is painted anew";
        top = Controller().TopRecordIndex();
        shown = now;
    }
    // Half of 3000 records with a tolerance of 300, since the thumb's own height shifts where its
    // middle maps.
    EXPECT_NEAR(top, 1500, 300) << "the middle of the bar shows the middle of the list";

    // Far below both the bar and the form, so the release happens outside the window.
    const vcl::TPoint belowTheWindow(pointer.X, bar.Height() + Form->Height());
    ui_test::MouseMove(bar, belowTheWindow, {vcl::ssLeft});
    // The thumb's place and the rows shown just before the release are kept, to check that letting
    // go changes neither.
    const int32_t thumbTop = bar.ViewInfo().ThumbRect().Top;
    const std::vector<uint32_t> beforeRelease = FirstRowPixels();
    ui_test::MouseUp(bar, vcl::mbLeft, belowTheWindow);
    EXPECT_EQ(Controller().TopRecordIndex(), bar.Position());
    EXPECT_NEAR(bar.ViewInfo().ThumbRect().Top, thumbTop, 1) << "the thumb stays where it stood";
    EXPECT_EQ(FirstRowPixels(), beforeRelease) << "and so do the rows";
}

// The wheel scrolls the view away from the focused record; Ctrl+Home on the first record (Ctrl+End on the last) did
// nothing then, since the focus did not move: the record comes back into view.
TEST_F(GridTableControllerOnScreenTest, CtrlHomeAndCtrlEndBringTheFocusedEdgeRecordBackAfterTheWheel) {
    Fill({u"A", u"B"}, 100);
    // A click on record 0's first cell focuses it, so Ctrl+Home then finds the focus already on
    // the first record.
    ui_test::Click(Site(), CellCentre(0, 0));
    FocusSite();
    ASSERT_EQ(Data().GetFocusedRowIndex(), 0);
    const std::vector<uint32_t> firstRecordShown = FirstRowPixels();
    // The wheel is turned over the middle of the rows area so the site, not some other control,
    // takes it.
    const vcl::TPoint middle = Centre(Controller().Placement().RowsAreaBounds);
    // A negative wheel delta scrolls toward the end; five notches move the top away from record 0
    // while the focus stays on it.
    ui_test::MouseWheel(Site(), -5 * WHEEL_DELTA, middle);
    // The wheel moved only the view; the focus staying on record 0 is what once made Ctrl+Home do
    // nothing.
    ASSERT_GT(Controller().TopRecordIndex(), 0);
    ASSERT_NE(FirstRowPixels(), firstRecordShown);
    ui_test::PressKey(VK_HOME, {vcl::ssCtrl});
    EXPECT_EQ(Controller().TopRecordIndex(), 0);
    EXPECT_EQ(FirstRowPixels(), firstRecordShown) << "the first record shows at the top again";

    ui_test::PressKey(VK_END, {vcl::ssCtrl});
    // Ctrl+End focuses the last of the 100 records, the case mirrored below.
    ASSERT_EQ(Data().GetFocusedRowIndex(), 99);
    const int32_t lastTop = Controller().TopRecordIndex();
    const std::vector<uint32_t> lastRecordsShown = FirstRowPixels();
    // A positive delta scrolls back toward the start, leaving record 99 below the shown page.
    ui_test::MouseWheel(Site(), 5 * WHEEL_DELTA, middle);
    // Top plus the visible count below 100 proves that the last record is out of sight before
    // Ctrl+End is pressed again.
    ASSERT_LT(Controller().TopRecordIndex() + Controller().VisibleRecordCount(), 100);
    ui_test::PressKey(VK_END, {vcl::ssCtrl});
    EXPECT_EQ(Controller().TopRecordIndex(), lastTop);
    EXPECT_EQ(FirstRowPixels(), lastRecordsShown);
}

TEST_F(GridTableControllerTest, PageDownFocusesTheLastVisibleRecordThenScrollsAPage) {
    Fill({u"A", u"B"}, 100);
    ASSERT_GT(Site().ClientHeight(), 0);
    // The visible count depends on the client height and row height; every expectation below is
    // written in terms of it.
    const int32_t visible = Controller().VisibleRecordCount();
    ASSERT_GT(visible, 3);
    // FocusRowAt reports whether the focus moved; record 2 lies inside the first page, away from
    // its last row.
    ASSERT_TRUE(Controller().FocusRowAt(2));
    FocusSite();

    // The first Page Down only moves the focus to the last fully visible record and leaves the top
    // at 0.
    ui_test::PressKey(VK_NEXT);
    EXPECT_EQ(Controller().TopRecordIndex(), 0);
    EXPECT_EQ(Data().GetFocusedRowIndex(), visible - 1);

    ui_test::PressKey(VK_NEXT);
    // The second one makes the former last visible record the top and moves the focus a page
    // further: with 10 visible, the top goes to 9 and the focus to 18.
    EXPECT_EQ(Controller().TopRecordIndex(), visible - 1);
    EXPECT_EQ(Data().GetFocusedRowIndex(), 2 * visible - 2);

    // Page up brings the old top back as the last visible record, then focuses the first.
    ui_test::PressKey(VK_PRIOR);
    // With 10 visible, the focus goes from 18 back to 9, the record that was the top before.
    EXPECT_EQ(Data().GetFocusedRowIndex(), visible - 1);
    ui_test::PressKey(VK_PRIOR);
    EXPECT_EQ(Controller().TopRecordIndex(), 0);
    EXPECT_EQ(Data().GetFocusedRowIndex(), 0);
}

TEST_F(GridTableControllerTest, TypedCharactersFocusTheFirstRecordTheirTextBeginsAndTheSearchKeysMoveOnOrEndIt) {
    Fill({u"A", u"B"}, 5);
    // Column 0 gets these texts; only "Banana" and "blueberry" begin with b, so each step of the
    // search below has one expected match.
    const char16_t* fruits[] = {u"apple", u"Banana", u"cherry", u"blueberry", u"avocado"};
    for (int32_t row = 0; row < 5; ++row) {
        Data().SetValue(row, 0, rtl::Variant(fruits[row]));
    }
    // The view-level switch is needed for typed characters to start a search at all; it is turned
    // off again at the end.
    View->OptionsBehavior().SetIncSearch(true);
    ASSERT_TRUE(Controller().FocusRowAt(0));
    FocusSite();
    TuiGridIncSearch& search = Controller().IncSearch();

    // "b" matches "Banana" in row 1 although its first letter is upper case.
    ui_test::TypeText(u"b");
    EXPECT_TRUE(search.Searching());
    EXPECT_EQ(Data().GetFocusedRowIndex(), 1) << "case is ignored";
    // "bl" no longer matches "Banana", so the focus moves on to "blueberry" in row 3.
    ui_test::TypeText(u"l");
    EXPECT_EQ(search.Text(), u"bl");
    EXPECT_EQ(Data().GetFocusedRowIndex(), 3);
    // "blx" matches no record, so the character is dropped and the focus stays.
    ui_test::TypeText(u"x");
    EXPECT_EQ(search.Text(), u"bl") << "a character that finds nothing is not added";
    EXPECT_EQ(Data().GetFocusedRowIndex(), 3);

    // Backspace shortens the search text by one character.
    ui_test::PressKey(VK_BACK);
    EXPECT_EQ(search.Text(), u"b");
    // Ctrl+Up moves to the previous record matching "b", row 1; Ctrl+Down then moves to the next,
    // row 3.
    ui_test::PressKey(VK_UP, {vcl::ssCtrl});
    EXPECT_EQ(Data().GetFocusedRowIndex(), 1);
    ui_test::PressKey(VK_DOWN, {vcl::ssCtrl});
    EXPECT_EQ(Data().GetFocusedRowIndex(), 3);
    // Escape ends the search and keeps the focus where the search left it.
    ui_test::PressKey(VK_ESCAPE);
    EXPECT_FALSE(search.Searching());
    EXPECT_EQ(Data().GetFocusedRowIndex(), 3);

    // The searched column's own IncSearch turned off ends its search; another column's leaves it.
    ui_test::TypeText(u"a");
    ASSERT_TRUE(search.Searching());
    // The focus goes to "avocado" in row 4, not to "apple" in row 0.
    EXPECT_EQ(Data().GetFocusedRowIndex(), 4);
    View->Columns(1)->Options().SetIncSearch(false);
    EXPECT_TRUE(search.Searching());
    View->Columns(0)->Options().SetIncSearch(false);
    EXPECT_FALSE(search.Searching());
    ui_test::TypeText(u"c");
    // With column 0's own IncSearch off, a typed character starts no search.
    EXPECT_FALSE(search.Searching()) << "a column without IncSearch is not searched";
    View->Columns(0)->Options().SetIncSearch(true);

    View->OptionsBehavior().SetIncSearch(false);
    // With the view's switch off, typing neither searches nor moves the focus, although "cherry"
    // in row 2 would match.
    ui_test::TypeText(u"c");
    EXPECT_FALSE(search.Searching());
    EXPECT_EQ(Data().GetFocusedRowIndex(), 4);
}

TEST_F(GridTableControllerTest, AFocusMovedThroughTheDataControllerShowsTheRecord) {
    // 60 one-column records put record 45 well below the first page.
    Fill({u"A"}, 60);
    View->OptionsBehavior().SetIncSearch(true);
    ASSERT_TRUE(Controller().FocusRowAt(0));
    FocusSite();
    // Messages are pumped before reading the placement, since showing a focused record can be
    // carried out through posted messages.
    auto laidOut = [&](int32_t row) {
        ui_test::ProcessPendingMessages();
        const std::vector<TuiGridRowPlacement> rows = Controller().Placement().Rows;
        return std::any_of(rows.begin(), rows.end(), [&](const auto& placed) { return placed.RecordIndex == row; });
    };
    ASSERT_FALSE(laidOut(45));

    // Typed one character at a time: "r" matches r0c0, "r4" matches r4c0 and "r45" matches r45c0,
    // so the search ends on record 45.
    ui_test::TypeText(u"r45");
    ASSERT_EQ(Data().GetFocusedRowIndex(), 45);
    EXPECT_TRUE(laidOut(45)) << "the incremental search shows the record it found";
    ui_test::PressKey(VK_ESCAPE);
    // ChangeFocusedRowIndex moves the focus through the data controller, with no key or click; it
    // reports whether the move happened.
    ASSERT_TRUE(Data().ChangeFocusedRowIndex(3));
    EXPECT_TRUE(laidOut(3)) << "so does a focus the program moves";
    // Inside a lock the record is shown when the lock ends.
    View->BeginUpdate();
    ASSERT_TRUE(Data().ChangeFocusedRowIndex(50));
    View->EndUpdate();
    EXPECT_TRUE(laidOut(50));
}

TEST_F(GridTableControllerTest, UpFromTheFirstRecordFocusesTheNewItemRowThenTheFilterRowAndDownComesBack) {
    Fill({u"A", u"B"}, 5);
    // The filter row and the new-item row stand above the records and take part in Up and Down.
    View->FilterRow().SetVisible(true);
    View->NewItemRow().SetVisible(true);
    ui_test::ProcessPendingMessages();
    ASSERT_TRUE(Controller().FocusRowAt(1));
    FocusSite();
    auto filterRowFocused = [&] {
        // The view data has a filter row only while one exists, so a null pointer counts as not
        // focused.
        const TuiGridFilterRow* filterRow = static_cast<TuiGridViewData&>(View->ViewData()).FilterRow();
        return filterRow != nullptr && filterRow->GetSelected();
    };

    // Up from record 1 stays among the records, onto record 0.
    ui_test::PressKey(VK_UP);
    EXPECT_EQ(Data().GetFocusedRowIndex(), 0);
    EXPECT_FALSE(Controller().IsSpecialRowFocused());
    // Up from the first record goes to the new-item row, and from there to the filter row above
    // it.
    ui_test::PressKey(VK_UP);
    EXPECT_TRUE(Data().NewItemRowFocused());
    ui_test::PressKey(VK_UP);
    EXPECT_TRUE(filterRowFocused());
    EXPECT_FALSE(Data().NewItemRowFocused());
    ui_test::PressKey(VK_PRIOR);
    EXPECT_TRUE(filterRowFocused()) << "nothing lies above the filter row";

    // Page Down from the filter row moves just one step, onto the new-item row, not a page of
    // records.
    ui_test::PressKey(VK_NEXT);
    EXPECT_TRUE(Data().NewItemRowFocused());
    EXPECT_FALSE(filterRowFocused());
    // Down from the new-item row returns to record 0 and leaves no special row focused.
    ui_test::PressKey(VK_DOWN);
    EXPECT_FALSE(Controller().IsSpecialRowFocused());
    EXPECT_EQ(Data().GetFocusedRowIndex(), 0);
    ui_test::PressKey(VK_DOWN);
    EXPECT_EQ(Data().GetFocusedRowIndex(), 1);

    // Without a new-item row the filter row lies right above the records.
    View->NewItemRow().SetVisible(false);
    // From record 1: Up reaches record 0, and the second Up goes straight to the filter row now
    // that the new-item row is hidden.
    ui_test::PressKey(VK_UP);
    ui_test::PressKey(VK_UP);
    EXPECT_TRUE(filterRowFocused());
    ui_test::PressKey(VK_DOWN);
    EXPECT_FALSE(filterRowFocused());
    EXPECT_EQ(Data().GetFocusedRowIndex(), 0);
}

TEST_F(GridTableControllerTest, TopRecordIndexIsClampedToWhatFillsThePage) {
    Fill({u"A"}, 100);
    // Read before the scrolling below, with all 100 records shown from the top.
    const int32_t visible = Controller().VisibleRecordCount();
    // A negative top is clamped to 0.
    Controller().SetTopRecordIndex(-5);
    EXPECT_EQ(Controller().TopRecordIndex(), 0);
    // 1000 is clamped to the largest top that still fills the page: with 12 visible it becomes 88.
    Controller().SetTopRecordIndex(1000);
    EXPECT_EQ(Controller().TopRecordIndex(), 100 - visible);
    Controller().SetTopRecordIndex(10);
    EXPECT_EQ(Controller().TopRecordIndex(), 10);
    // Down past the last visible record scrolls by one.
    ASSERT_TRUE(Controller().FocusRowAt(10 + visible - 1));
    FocusSite();
    // Down past it focuses the next record and scrolls by exactly one record, not a page.
    ui_test::PressKey(VK_DOWN);
    EXPECT_EQ(Data().GetFocusedRowIndex(), 10 + visible);
    EXPECT_EQ(Controller().TopRecordIndex(), 11);
}

// Columns wider than the grid bring the horizontal bar, which takes its height from the rows: every way to the end
// must leave the last record whole above it.
TEST_F(GridTableControllerTest, TheLastRecordShowsWholeAboveTheHorizontalBarWhenScrolledOrFocusedThere) {
    // Six columns of 100 pixels are wider than the client, so the horizontal bar shows and takes
    // height from the rows.
    Fill({u"A", u"B", u"C", u"D", u"E", u"F"}, 25);
    ASSERT_TRUE(Site().IsHScrollBarVisible());
    // The client bounds end above the horizontal bar, so this is the lowest pixel a row may reach.
    const int32_t rowsBottom = Site().GetClientBounds().Bottom;
    const auto lastRecordBottom = [&] {
        for (const TuiGridRowPlacement& placed : Controller().Placement().Rows) {
            if (placed.RecordIndex == 24) {
                return placed.Bounds.Bottom;
            }
        }
        // INT32_MAX when record 24 is not laid out at all, so the check below fails rather than
        // passing on a missing row.
        return INT32_MAX;
    };
    // Each way is named so a failure says which way of reaching the end left the last record cut.
    const struct {
        const char* Way;
        std::function<void()> Go;
    } ways[] = {
        {"Ctrl+End", [] { ui_test::PressKey(VK_END, {vcl::ssCtrl}); }},
        {"the scroll bar's end", [&] { Site().VScrollBar()->ScrollByCode(scBottom); }},
        {"a top past the end", [&] { Controller().SetTopRecordIndex(1000); }},
        {"Down from the last visible record",
         [&] {
             // 30 Downs from record 0 are more than the 25 records, so the focus ends on the last
             // one.
             for (int32_t i = 0; i < 30; ++i) {
                 ui_test::PressKey(VK_DOWN);
             }
         }},
    };
    for (const auto& way : ways) {
        // Each way starts from the top with record 0 focused, so none depends on the state the
        // previous way left.
        Controller().SetTopRecordIndex(0);
        ASSERT_TRUE(Controller().FocusRowAt(0));
        FocusSite();
        way.Go();
        ui_test::ProcessPendingMessages();
        EXPECT_LE(lastRecordBottom(), rowsBottom) << way.Way;
        // Position plus page size equals the record count only when the bar's page ends exactly at
        // the last record.
        EXPECT_EQ(Site().VScrollBar()->Position() + Site().VScrollBar()->PageSize(), 25) << way.Way;
    }
}

TEST_F(GridTableControllerTest, TheLastColumnShowsWholeLeftOfTheVerticalBarAtTheHorizontalEnd) {
    Fill({u"A", u"B", u"C", u"D", u"E", u"F"}, 100);
    ASSERT_TRUE(Site().IsVScrollBarVisible());
    // Both the jump to the end and ten page steps must reach the same end position.
    for (const TScrollCode code : {scBottom, scPageDown}) {
        // The horizontal position is reset so each scroll code starts from the left edge.
        Controller().SetLeftPos(0);
        for (int32_t i = 0; i < 10; ++i) {
            Site().HScrollBar()->ScrollByCode(code);
        }
        const TuiGridTablePlacement placement = Controller().Placement();
        ASSERT_FALSE(placement.ColumnHeaders.empty());
        // At the end the last header's right edge meets the client's right edge, which lies left
        // of the vertical bar.
        EXPECT_EQ(placement.ColumnHeaders.back().Right, Site().GetClientBounds().Right) << static_cast<int>(code);
    }
}

TEST_F(GridTableControllerTest, TheBarsShowRowsAndPixelsAndScrollByLinesAndPages) {
    Fill({u"A", u"B", u"C", u"D", u"E", u"F"}, 100);
    TuiControlScrollBar* vertical = Site().VScrollBar();
    TuiControlScrollBar* horizontal = Site().HScrollBar();
    ASSERT_NE(vertical, nullptr);
    ASSERT_NE(horizontal, nullptr);
    const int32_t visible = Controller().VisibleRecordCount();
    // Positions count from 0, so 100 records give a maximum of 99 and the page holds the visible
    // records.
    EXPECT_EQ(vertical->Max(), 99);
    EXPECT_EQ(vertical->PageSize(), visible);
    // The horizontal bar counts pixels: six columns of 100 pixels give 0 to 599.
    EXPECT_EQ(horizontal->Max(), 599);

    // A line step scrolls one record.
    vertical->ScrollByCode(scLineDown);
    EXPECT_EQ(Controller().TopRecordIndex(), 1);
    // A page step from 1 puts the top at visible, so it moves visible - 1 records: with 12
    // visible, from 1 to 12.
    vertical->ScrollByCode(scPageDown);
    EXPECT_EQ(Controller().TopRecordIndex(), visible);
    EXPECT_EQ(vertical->Position(), visible);
    vertical->ScrollByCode(scPageUp);
    EXPECT_EQ(Controller().TopRecordIndex(), 1);

    // A horizontal line step is 10 pixels.
    horizontal->ScrollByCode(scLineDown);
    EXPECT_EQ(Controller().LeftPos(), 10);
    // A page is the width the cells get, between the grid's edge and the vertical bar.
    const int32_t page = Site().GetClientBounds().Width();
    horizontal->ScrollByCode(scPageDown);
    // The page step is clamped at the end: with a 380-pixel page, 10 + 380 would pass the end, so
    // LeftPos becomes 600 - 380 = 220.
    EXPECT_EQ(Controller().LeftPos(), std::min(10 + page, 600 - page));
    EXPECT_EQ(horizontal->Position(), Controller().LeftPos());
}

TEST_F(GridTableControllerTest, FewerRecordsOrWiderColumnsBringTheTopAndTheLeftPositionBack) {
    Fill({u"A", u"B", u"C", u"D", u"E", u"F"}, 100);
    // The top and the left position are moved away from 0 before the data shrinks below them.
    Controller().SetTopRecordIndex(50);
    Controller().SetLeftPos(150);
    ASSERT_EQ(Controller().LeftPos(), 150);
    View->BeginUpdate();
    // 10 records and five 50-pixel columns fit the client, so neither position can stay where it
    // was.
    Data().SetRecordCount(10);
    for (int32_t i = 0; i < View->ItemCount(); ++i) {
        View->Columns(i)->SetWidth(50);
    }
    View->EndUpdate();
    ui_test::ProcessPendingMessages();
    // Both positions fall back to 0 after the update ends, and the vertical bar's maximum follows
    // the new count.
    EXPECT_EQ(Controller().TopRecordIndex(), 0);
    EXPECT_EQ(Controller().LeftPos(), 0);
    EXPECT_EQ(Site().VScrollBar()->Max(), 9);
}

TEST_F(GridTableControllerTest, LeftPosStopsAtTheDataWidthAndReportsOnlyChanges) {
    Fill({u"A", u"B", u"C", u"D", u"E", u"F"}, 3);
    int32_t changes = 0;
    // Counts the events, so it shows which calls actually changed the position.
    View->SetOnLeftPosChanged([&](TuiGridTableView&) { ++changes; });
    // The widest scroll is the data width less the client width; with a 380-pixel client that is
    // 600 - 380 = 220.
    const int32_t maximum = 600 - Site().ClientWidth();
    ASSERT_GT(maximum, 0);
    // 5000 is clamped to the maximum and reported once.
    Controller().SetLeftPos(5000);
    EXPECT_EQ(Controller().LeftPos(), maximum);
    EXPECT_EQ(changes, 1);
    // Clamped to the same maximum, the position does not change, so no event fires.
    Controller().SetLeftPos(maximum + 1);
    EXPECT_EQ(changes, 1);
    // A negative value is clamped to 0, which is a change and fires the second event.
    Controller().SetLeftPos(-3);
    EXPECT_EQ(Controller().LeftPos(), 0);
    EXPECT_EQ(changes, 2);
    // Scrolled, the headers move left by the position.
    Controller().SetLeftPos(30);
    EXPECT_EQ(Controller().Placement().ColumnHeaders.at(0).Left, -30);

    // Six 30-pixel columns are 180 pixels, narrower than the client, so the maximum becomes 0.
    for (int32_t i = 0; i < View->ItemCount(); ++i) {
        View->Columns(i)->SetWidth(30);
    }
    // With nothing left to scroll, 20 is clamped to 0.
    Controller().SetLeftPos(20);
    EXPECT_EQ(Controller().LeftPos(), 0);
}

TEST_F(GridTableControllerTest, ShiftRightSelectsColumnsFromTheAnchorAndARightClickKeepsTheSelection) {
    Fill({u"A", u"B", u"C", u"D", u"E"}, 10);
    // Cell multi-select makes clicks and Shift+arrows select columns as well as rows.
    View->OptionsSelection().SetCellMultiSelect(true);
    for (int32_t i = 0; i < View->ItemCount(); ++i) {
        // Five 60-pixel columns fit the client, so every cell can be clicked without scrolling.
        View->Columns(i)->SetWidth(60);
    }
    // The click focuses record 1 and column 2, selects that column alone and makes it the anchor
    // of later ranges.
    ui_test::Click(Site(), CellCentre(1, 2));
    EXPECT_EQ(Data().GetFocusedRowIndex(), 1);
    EXPECT_EQ(Controller().FocusedItem(), View->VisibleColumns(2));
    EXPECT_EQ(SelectedColumnIndexes(), (std::vector<int32_t>{2}));

    // Each Shift+Right widens the range from the anchor: columns 2 to 4, with the anchor still on
    // column 2.
    ui_test::PressKey(VK_RIGHT, {vcl::ssShift});
    ui_test::PressKey(VK_RIGHT, {vcl::ssShift});
    EXPECT_EQ(SelectedColumnIndexes(), (std::vector<int32_t>{2, 3, 4}));
    EXPECT_EQ(Controller().CellSelectionAnchor(), View->VisibleColumns(2));

    // A Shift-click at record 3, column 3 spans rows 1 to 3 and columns 2 to 3 from the anchor.
    ui_test::MouseDown(Site(), vcl::mbLeft, CellCentre(3, 3), {vcl::ssShift});
    ui_test::MouseUp(Site(), vcl::mbLeft, CellCentre(3, 3), {vcl::ssShift});
    EXPECT_EQ(Data().GetSelectedRowCount(), 3);
    EXPECT_EQ(SelectedColumnIndexes(), (std::vector<int32_t>{2, 3}));

    // A right click inside the selection leaves both the rows and the columns as they are.
    ui_test::MouseDown(Site(), vcl::mbRight, CellCentre(2, 3));
    ui_test::MouseUp(Site(), vcl::mbRight, CellCentre(2, 3));
    EXPECT_EQ(Data().GetSelectedRowCount(), 3);
    EXPECT_EQ(SelectedColumnIndexes(), (std::vector<int32_t>{2, 3}));

    // A plain click starts again at the clicked cell; Ctrl+A selects every row and column.
    ui_test::Click(Site(), CellCentre(4, 0));
    EXPECT_EQ(Data().GetSelectedRowCount(), 1);
    EXPECT_EQ(SelectedColumnIndexes(), (std::vector<int32_t>{0}));
    ui_test::PressKey('A', {vcl::ssCtrl});
    EXPECT_EQ(Data().GetSelectedRowCount(), 10);
    EXPECT_EQ(SelectedColumnIndexes(), (std::vector<int32_t>{0, 1, 2, 3, 4}));
}

// A hidden column keeps no focus: the next visible column takes it, the one before when it was the last, none when
// no column is left; the keys then move from there.
TEST_F(GridTableControllerTest, HidingTheFocusedColumnFocusesItsNeighbour) {
    Fill({u"A", u"B", u"C"}, 3);
    // The click focuses column 1, which is hidden next.
    ui_test::Click(Site(), CellCentre(1, 1));
    ASSERT_EQ(Controller().FocusedItem(), View->Columns(1));
    // The hidden column passes the focus to the next visible one, column 2.
    View->Columns(1)->SetVisible(false);
    EXPECT_EQ(Controller().FocusedItem(), View->Columns(2));
    // Left from column 2 skips the hidden column 1 and lands on column 0.
    ui_test::PressKey(VK_LEFT);
    EXPECT_EQ(Controller().FocusedItem(), View->Columns(0));
    View->Columns(2)->SetVisible(false);
    EXPECT_EQ(Controller().FocusedItem(), View->Columns(0)) << "another column's hiding leaves the focus";
    // With no visible column left, the focused item becomes null.
    View->Columns(0)->SetVisible(false);
    EXPECT_EQ(Controller().FocusedItem(), nullptr);
}

TEST_F(GridTableControllerTest, TabAndEnterStepCellsAndTabLeavesTheGridAtTheEnd) {
    Fill({u"A", u"B"}, 2);
    // The edit is owned by the form and placed on it; with tab order 1 it is the control Tab
    // leaves the grid for.
    auto* next = new vcl::TEdit(Form.get());
    next->SetParent(Form.get());
    next->SetBounds(0, 260, 100, 20);
    next->SetTabOrder(1);
    // FocusCellOnTab makes Tab step cells inside the grid, and GoToNextCellOnEnter makes Enter do
    // the same.
    View->OptionsBehavior().SetFocusCellOnTab(true);
    View->OptionsBehavior().SetGoToNextCellOnEnter(true);
    ui_test::Click(Site(), CellCentre(0, 0));
    FocusSite();

    // Tab from column 0 moves to column 1 in the same record.
    ui_test::PressKey(VK_TAB);
    EXPECT_EQ(Controller().FocusedItem(), View->VisibleColumns(1));
    // At the end of a row Tab moves on only with FocusCellOnCycle; otherwise the next control takes the focus.
    ui_test::PressKey(VK_TAB);
    EXPECT_TRUE(next->Focused());
    EXPECT_EQ(Data().GetFocusedRowIndex(), 0);

    // FocusCellOnCycle lets Enter at the end of a record carry on to the first cell of the next
    // one.
    FocusSite();
    View->OptionsBehavior().SetFocusCellOnCycle(true);
    // The focus is still on column 1 of record 0, so Enter wraps to record 1, column 0.
    ui_test::PressKey(VK_RETURN);
    EXPECT_EQ(Data().GetFocusedRowIndex(), 1);
    EXPECT_EQ(Controller().FocusedItem(), View->VisibleColumns(0));
    // Shift+Tab from the first cell of record 1 wraps back to the last cell of record 0.
    ui_test::PressKey(VK_TAB, {vcl::ssShift});
    EXPECT_EQ(Data().GetFocusedRowIndex(), 0);
    EXPECT_EQ(Controller().FocusedItem(), View->VisibleColumns(1));

    // Enter on the last cell is taken even where it cannot move.
    ASSERT_TRUE(Controller().FocusRowAt(1));
    // Record 1, column 1 is the last cell of the last record; no cell follows it.
    Controller().SetFocusedItem(View->VisibleColumns(1));
    ui_test::PressKey(VK_RETURN);
    EXPECT_TRUE(Site().Focused());
    EXPECT_EQ(Data().GetFocusedRowIndex(), 1);
}

// The bands reach as far as the data does: the cells show only between the indicator and the client's right edge.
TEST_F(GridTableControllerTest, KeysThatFocusACellOutOfSightScrollItIntoView) {
    Fill({u"A", u"B", u"C", u"D", u"E", u"F"}, 10);
    // The last header's right edge lies past the client's, so some columns start out of sight.
    ASSERT_GT(Controller().Placement().ColumnHeaders.back().Right, Site().GetClientBounds().Right);
    ui_test::Click(Site(), CellCentre(0, 0));
    FocusSite();
    // Between the grid's left edge and its vertical bar.
    const auto focusedCellShows = [this] {
        // The header's horizontal extent stands for the focused cell's, since headers and cells
        // share columns.
        const vcl::TRect cell = Controller().Placement().ColumnHeaders.at(Controller().FocusedItem()->VisibleIndex());
        return cell.Left >= 0 && cell.Right <= Site().GetClientBounds().Right;
    };
    // End focuses the last column, which starts out of sight, so the view must scroll right to
    // show it.
    ui_test::PressKey(VK_END);
    ASSERT_EQ(Controller().FocusedItem(), View->VisibleColumns(5));
    EXPECT_TRUE(focusedCellShows()) << "LeftPos " << Controller().LeftPos();
    ui_test::PressKey(VK_HOME);
    ASSERT_EQ(Controller().FocusedItem(), View->VisibleColumns(0));
    EXPECT_TRUE(focusedCellShows()) << "LeftPos " << Controller().LeftPos();
    // Four Rights from column 0 reach column 4, again past the client's right edge before
    // scrolling.
    for (int32_t i = 0; i < 4; ++i) {
        ui_test::PressKey(VK_RIGHT);
    }
    ASSERT_EQ(Controller().FocusedItem(), View->VisibleColumns(4));
    EXPECT_TRUE(focusedCellShows()) << "LeftPos " << Controller().LeftPos();
}

TEST_F(GridTableControllerTest, DeleteAsksForTheSelectedRecordsOrTheFocusedOneAndCancelDeletesNothing) {
    Fill({u"A"}, 4);
    // Multi-select lets rows 1 and 2 be selected while record 0 keeps the focus.
    Data().SetMultiSelect(true);
    ASSERT_TRUE(Controller().FocusRowAt(0));
    Data().ChangeRowSelection(1, true);
    Data().ChangeRowSelection(2, true);
    FocusSite();
    // Records every message box shown and answers each in turn from Answers instead of waiting for
    // the user.
    ui_test::TRecordedMessageBoxes boxes;
    boxes.Answers = {IDCANCEL, IDOK, IDOK};

    // With rows selected, Delete asks about all of them; the first answer cancels, so the count
    // stays 4.
    ui_test::PressKey(VK_DELETE);
    EXPECT_EQ(Data().GetRecordCount(), 4);
    // The second answer confirms, and only the two selected records go: 4 become 2.
    ui_test::PressKey(VK_DELETE);
    EXPECT_EQ(Data().GetRecordCount(), 2);
    Data().ClearSelection();
    // With nothing selected, Delete asks about the focused record alone and the third answer
    // confirms.
    ui_test::PressKey(VK_DELETE);
    EXPECT_EQ(Data().GetRecordCount(), 1);
    ASSERT_EQ(boxes.Shown.size(), 3u);
    EXPECT_EQ(boxes.Shown[0].Text, u"Delete all selected records?");
    EXPECT_EQ(boxes.Shown[0].Caption, u"Confirm");
    EXPECT_EQ(boxes.Shown[2].Text, u"Delete record?");

    // Without Deleting the key stays with the view and nothing asks.
    View->OptionsData().SetDeleting(false);
    ui_test::PressKey(VK_DELETE);
    EXPECT_EQ(Data().GetRecordCount(), 1);
    EXPECT_EQ(boxes.Shown.size(), 3u);
}

TEST_F(GridTableControllerTest, RowSelectionByClicksCtrlTogglesShiftRangesAndAPressOnASelectedRowWaitsForTheRelease) {
    Fill({u"A", u"B"}, 8);
    View->OptionsSelection().SetMultiSelect(true);
    // Collects every selected row index in ascending order, to compare against exact expected
    // vectors.
    auto selectedRows = [&] {
        std::vector<int32_t> rows;
        for (int32_t row = 0; row < Data().GetRowCount(); ++row) {
            if (Data().IsRowSelected(row)) {
                rows.push_back(row);
            }
        }
        return rows;
    };
    // Press and release at the row's first cell with the given shift state, as one click.
    auto click = [&](int32_t row, vcl::TShiftState shift) {
        ui_test::MouseDown(Site(), vcl::mbLeft, CellCentre(row, 0), shift);
        ui_test::MouseUp(Site(), vcl::mbLeft, CellCentre(row, 0), shift);
    };
    click(1, {});
    EXPECT_EQ(selectedRows(), (std::vector<int32_t>{1}));
    // Ctrl adds row 3 and leaves row 1 selected; row 3 becomes the anchor.
    click(3, {vcl::ssCtrl});
    EXPECT_EQ(selectedRows(), (std::vector<int32_t>{1, 3}));
    // Shift without Ctrl replaces the selection with the range from the anchor, row 3, to row 5.
    click(5, {vcl::ssShift});
    EXPECT_EQ(selectedRows(), (std::vector<int32_t>{3, 4, 5}));
    // Shift with Ctrl adds the range from the anchor, rows 0 to 3, to what is selected.
    click(0, {vcl::ssShift, vcl::ssCtrl});
    EXPECT_EQ(selectedRows(), (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));
    // Ctrl on a selected row takes it out and leaves the rest.
    click(4, {vcl::ssCtrl});
    EXPECT_EQ(selectedRows(), (std::vector<int32_t>{0, 1, 2, 3, 5}));

    // A plain press on a selected row changes nothing yet; the release below reduces the selection
    // to that row.
    ui_test::MouseDown(Site(), vcl::mbLeft, CellCentre(2, 0));
    EXPECT_EQ(selectedRows().size(), 5u) << "a drag may still start from the selection";
    ui_test::MouseUp(Site(), vcl::mbLeft, CellCentre(2, 0));
    EXPECT_EQ(selectedRows(), (std::vector<int32_t>{2}));

    // Ctrl+Space toggles the focused row, and the space it would type is swallowed.
    FocusSite();
    std::vector<char16_t> typed;
    // Records each character that reaches the site, skipping zero, so the check at the end sees
    // whether Ctrl+Space typed a space.
    Site().SetOnKeyPress([&](rtl::TObject*, char16_t& key) {
        if (key != 0) {
            typed.push_back(key);
        }
    });
    // Down moves from row 2 to row 3 and selects it alone.
    ui_test::PressKey(VK_DOWN);
    EXPECT_EQ(selectedRows(), (std::vector<int32_t>{3}));
    ui_test::PressKey(VK_SPACE, {vcl::ssCtrl});
    EXPECT_TRUE(selectedRows().empty());
    ui_test::PressKey(VK_SPACE, {vcl::ssCtrl});
    EXPECT_EQ(selectedRows(), (std::vector<int32_t>{3}));
    EXPECT_TRUE(typed.empty());
}

TEST_F(GridTableControllerTest, EscapeUndoesTheEditOfTheFocusedRecordAndSelectsIt) {
    Fill({u"A"}, 3);
    // Multi-select is on and the selection is cleared, so a selected row afterwards can only come
    // from the Escape.
    Data().SetMultiSelect(true);
    ASSERT_TRUE(Controller().FocusRowAt(1));
    Data().ClearSelection();
    // Edit puts the focused record, 1, into edit state for Escape to undo.
    Data().Edit();
    ASSERT_TRUE(Data().IsEditingRecord());
    FocusSite();
    ui_test::PressKey(VK_ESCAPE);
    EXPECT_FALSE(Data().IsEditingRecord());
    EXPECT_TRUE(Data().IsRowSelected(1));
}

TEST_F(GridTableControllerTest, HeaderClicksSortAscendingThenDescendingCtrlRemovesShiftAdds) {
    Fill({u"A", u"B"}, 5);
    TuiGridColumn* a = View->Columns(0);
    TuiGridColumn* b = View->Columns(1);
    std::vector<std::string> clicks;
    // The column's own handler is set together with the view's to show which one runs first.
    b->SetOnHeaderClick([&](TuiGridColumn&) { clicks.push_back("column"); });
    View->SetOnColumnHeaderClick([&](TuiGridTableView&, TuiGridColumn* column) {
        clicks.push_back(column == b ? "view" : "view of another column");
    });
    // Both handlers run on the press, the column's before the view's, and the header counts as
    // pressed until the release.
    ui_test::MouseDown(Site(), vcl::mbLeft, HeaderCentre(1));
    EXPECT_EQ(Controller().PressedColumn(), b);
    EXPECT_EQ(clicks, (std::vector<std::string>{"column", "view"}));
    // The release sorts by the clicked column, ascending the first time.
    ui_test::MouseUp(Site(), vcl::mbLeft, HeaderCentre(1));
    EXPECT_EQ(Controller().PressedColumn(), nullptr);
    EXPECT_EQ(b->SortOrder(), soAscending);
    // Waiting longer than the double-click time keeps the next click from being read as a double
    // click.
    ui_test::PumpMessages(600); // no double click
    ui_test::Click(Site(), HeaderCentre(1));
    EXPECT_EQ(b->SortOrder(), soDescending);
    // Sorted descending on column 1, "r4c1" comes first; GetRowInfo maps row 0 to the record it
    // shows.
    EXPECT_EQ(Data().GetDisplayText(Data().GetRowInfo(0).RecordIndex, 1), "r4c1");

    // Ctrl with a click takes the column out of the sorting.
    ui_test::MouseDown(Site(), vcl::mbLeft, HeaderCentre(1), {vcl::ssCtrl});
    ui_test::MouseUp(Site(), vcl::mbLeft, HeaderCentre(1), {vcl::ssCtrl});
    EXPECT_EQ(b->SortOrder(), soNone);

    // A plain click on A sorts by A alone; the Shift-click then adds B as the second sort key,
    // SortIndex 1.
    ui_test::Click(Site(), HeaderCentre(0));
    ui_test::MouseDown(Site(), vcl::mbLeft, HeaderCentre(1), {vcl::ssShift});
    ui_test::MouseUp(Site(), vcl::mbLeft, HeaderCentre(1), {vcl::ssShift});
    EXPECT_EQ(a->SortOrder(), soAscending);
    EXPECT_EQ(b->SortOrder(), soAscending);
    EXPECT_EQ(b->SortIndex(), 1);

    // A plain click sorts by that column alone.
    ui_test::PumpMessages(600);
    // B was ascending, so the plain click turns it descending and takes A out of the sorting.
    ui_test::Click(Site(), HeaderCentre(1));
    EXPECT_EQ(a->SortOrder(), soNone);
    EXPECT_EQ(b->SortOrder(), soDescending);
}

// A long sort shows the user that the click was taken: what the display shows while the records are compared.
TEST_F(GridTableControllerOnScreenTest, TheClickedHeaderShowsPressedOnTheDisplayWhileTheRecordsAreSorted) {
    Fill({u"A", u"B"}, 50);
    // Header 1 is read before the press and during the sort, so both captures cover the same
    // place.
    const vcl::TRect header = Controller().Placement().ColumnHeaders.at(1);
    // What the display shows of the header: read from the screen, not from the window's own painting.
    const auto headerPixels = [&] {
        const vcl::TPoint corner = Site().ClientToScreen(vcl::Point(header.Left, header.Top));
        ui_test::TDibSurface surface(header.Width(), header.Height());
        // The screen's own device context reads what the display shows there, whatever window
        // painted it.
        HDC screen = GetDC(nullptr);
        BitBlt(surface.DC(), 0, 0, header.Width(), header.Height(), screen, corner.X, corner.Y, SRCCOPY);
        ReleaseDC(nullptr, screen);
        return surface.Pixels();
    };
    // Pointing at the header first and pumping lets any look the pointer gives it settle before
    // the baseline is taken.
    ui_test::MouseMove(Site(), HeaderCentre(1));
    ui_test::PumpMessages(50);
    const std::vector<uint32_t> beforePress = headerPixels();
    std::vector<uint32_t> whileSorting;
    bool waitingPaint = true;
    // The compare handler runs inside the sort; its first call takes the only capture, so the
    // header is read while the records are being compared.
    Data().SetOnCompare([&](TuiCustomDataController&, int32_t, int32_t, int32_t, const rtl::Variant& a,
                            const rtl::Variant& b, int32_t& compare) {
        if (whileSorting.empty()) {
            whileSorting = headerPixels();
            // GetUpdateRect reports whether part of the site still waits to be painted; false
            // means the pressed header reached the display before the sort.
            waitingPaint = GetUpdateRect(Site().Handle(), nullptr, FALSE) != FALSE;
        }
        // Compares the display texts as strings and gives the sort its order.
        compare = rtl::VarToStr(a).compare(rtl::VarToStr(b));
    });
    // A quick click: the release comes before anything is painted.
    ui_test::ClickAtOnce(Site(), HeaderCentre(1));
    ASSERT_FALSE(whileSorting.empty()) << "the click sorted";
    EXPECT_NE(whileSorting, beforePress) << "the header shows pressed";
    EXPECT_FALSE(waitingPaint) << "nothing of the site waited to be painted";
    EXPECT_EQ(Controller().PressedColumn(), nullptr) << "the header comes up after the sort";
    EXPECT_EQ(View->Columns(1)->SortOrder(), soAscending);
}

TEST_F(GridTableControllerTest, UnderGroupBySortingTheClickedColumnIsSortedAndTheOneGroupedColumn) {
    Fill({u"A", u"B", u"C"}, 6);
    // Grouping must be allowed for GroupBySorting to group the column a header click sorts.
    View->OptionsCustomize().SetColumnGrouping(true);
    View->OptionsCustomize().SetGroupBySorting(true);
    TuiGridColumn* a = View->Columns(0);
    TuiGridColumn* b = View->Columns(1);
    // The click on B both sorts it and groups by it.
    ui_test::Click(Site(), HeaderCentre(1));
    EXPECT_EQ(b->SortOrder(), soAscending);
    EXPECT_EQ(b->GroupIndex(), 0);
    EXPECT_FALSE(b->Visible()) << "ColumnHidingOnGrouping hides it";

    // Another column takes the sorting and the grouping; the column grouped before comes back.
    ui_test::Click(Site(), HeaderCentre(0));
    EXPECT_EQ(a->GroupIndex(), 0);
    EXPECT_EQ(a->SortOrder(), soAscending);
    EXPECT_EQ(b->GroupIndex(), -1);
    EXPECT_EQ(b->SortOrder(), soNone);
    EXPECT_TRUE(b->Visible());
    EXPECT_FALSE(a->Visible());

    // Shift+click adds a column to the sorting without grouping it; Ctrl+click on it takes its sorting away again.
    TuiGridColumn* c = View->Columns(2);
    // The shown headers changed as A was hidden and B came back, so C's header is found through
    // its visible index.
    ui_test::MouseDown(Site(), vcl::mbLeft, HeaderCentre(c->VisibleIndex()), {vcl::ssShift});
    ui_test::MouseUp(Site(), vcl::mbLeft, HeaderCentre(c->VisibleIndex()), {vcl::ssShift});
    EXPECT_EQ(c->SortOrder(), soAscending);
    EXPECT_EQ(c->GroupIndex(), -1);
    EXPECT_EQ(a->GroupIndex(), 0);
    ui_test::MouseDown(Site(), vcl::mbLeft, HeaderCentre(c->VisibleIndex()), {vcl::ssCtrl});
    ui_test::MouseUp(Site(), vcl::mbLeft, HeaderCentre(c->VisibleIndex()), {vcl::ssCtrl});
    EXPECT_EQ(c->SortOrder(), soNone);
    EXPECT_EQ(a->GroupIndex(), 0);
}

// A press the system cancels (another window takes the mouse) ends without acting: the header is no longer the pressed
// one, and a release over it sorts nothing.
TEST_F(GridTableControllerTest, ACancelledPressOnAHeaderSortsNothingWhenReleased) {
    Fill({u"A", u"B"}, 5);
    TuiGridColumn* b = View->Columns(1);
    ui_test::MouseDown(Site(), vcl::mbLeft, HeaderCentre(1));
    ASSERT_EQ(Controller().PressedColumn(), b);
    // Perform delivers WM_CANCELMODE to the site at once, as when the system takes the mouse away
    // in the middle of a press.
    Site().Perform(WM_CANCELMODE);
    EXPECT_EQ(Controller().PressedColumn(), nullptr);
    // The release over the header that was pressed must sort nothing after the cancel.
    ui_test::MouseUp(Site(), vcl::mbLeft, HeaderCentre(1));
    EXPECT_EQ(b->SortOrder(), soNone);
}

TEST_F(GridTableControllerTest, CopyGivesCaptionsAndSelectedRowsAndQuotesCutFields) {
    Fill({u"A", u"B"}, 3);
    // A value holding a tab must be quoted in the copy, or it would split into two fields.
    Data().SetValue(2, 1, rtl::Variant(u"x\ty"));
    Data().SetMultiSelect(true);
    Data().ChangeRowSelection(0, true);
    Data().ChangeRowSelection(2, true);
    View->CopyToClipboard(false);
    // A line of captions, then one line per selected record; fields are joined by tabs and lines
    // by CR LF.
    EXPECT_EQ(vcl::Clipboard().AsText(), u"A\tB\r\nr0c0\tr0c1\r\nr2c0\t\"x\ty\"");

    Data().ClearSelection();
    // With no record selected, only the captions line is copied.
    View->CopyToClipboard(false);
    EXPECT_EQ(vcl::Clipboard().AsText(), u"A\tB");
}

TEST_F(GridTableControllerTest, CopyUnderCellMultiSelectTakesTheSelectedColumnsInVisibleOrder) {
    Fill({u"A", u"B", u"C", u"D", u"E"}, 4);
    View->OptionsSelection().SetCellMultiSelect(true);
    // Moving D to index 1 gives the shown order A, D, B, C, E.
    View->Columns(3)->SetIndex(1);
    // Selects the shown columns 1 to 2, D and B; the copy follows their shown order.
    Controller().SelectColumns(View->VisibleColumns(1), View->VisibleColumns(2));
    Data().ChangeRowSelection(1, true);
    FocusSite();
    ui_test::PressKey('C', {vcl::ssCtrl});
    // The texts keep the item numbers they were filled with, so D's cell reads r1c3.
    EXPECT_EQ(vcl::Clipboard().AsText(), u"D\tB\r\nr1c3\tr1c1");
}

TEST_F(GridTableControllerTest, CopyAddsThePreviewColumnLastUnlessCopyPreviewToClipboardIsOff) {
    Fill({u"A", u"B", u"C"}, 2);
    // Column B becomes the preview column and leaves the cell columns, so the captions line reads
    // A, C.
    View->Preview().SetColumn(View->Columns(1));
    View->Preview().SetVisible(true);
    FocusSite();
    ASSERT_TRUE(Controller().FocusRowAt(1));
    for (const bool copyPreview : {true, false}) {
        SCOPED_TRACE(testing::Message() << "CopyPreviewToClipboard " << copyPreview);
        View->OptionsBehavior().SetCopyPreviewToClipboard(copyPreview);
        ui_test::PressKey('C', {vcl::ssCtrl});
        // With the option on, B's caption and text come after all other columns; with it off B is
        // missing from the copy.
        EXPECT_EQ(vcl::Clipboard().AsText(), copyPreview ? u"A\tC\tB\r\nr1c0\tr1c2\tr1c1" : u"A\tC\r\nr1c0\tr1c2");
    }
}

TEST_F(GridTableControllerTest, BestFitTakesTheWiderOfHeaderAndCellsLoweredToTheMaximum) {
    // Column 1's caption is longer than its texts, and column 0 gets one cell text longer than its
    // caption, so each fit depends on a different part.
    Fill({u"A", u"A much longer caption than any text", u"C"}, 4);
    Data().SetValue(2, 0, rtl::Variant(u"a rather long text in one cell"));
    // Column 2 may not be fitted wider than 25 pixels, whatever its texts need.
    View->Columns(2)->SetBestFitMaxWidth(25);
    int32_t sizeChanges = 0;
    // Counts size-change reports, to tell the programmatic fit from the user's.
    View->SetOnColumnSizeChanged([&](TuiGridTableView&, TuiGridColumn*) { ++sizeChanges; });
    // With nullptr every column is fitted here.
    View->ApplyBestFit(nullptr, false, false);

    TuiCanvas& canvas = View->ViewInfo().Canvas();
    EXPECT_GT(View->Columns(0)->Width(), canvas.GetTextWidth(u"a rather long text in one cell"));
    EXPECT_GT(View->Columns(1)->Width(), canvas.GetTextWidth(u"A much longer caption than any text"));
    // A little wider than the caption, but by less than 20 pixels.
    EXPECT_LT(View->Columns(1)->Width(), canvas.GetTextWidth(u"A much longer caption than any text") + 20);
    EXPECT_EQ(View->Columns(2)->Width(), 25);
    // The fit made from code reports no size change.
    EXPECT_EQ(sizeChanges, 0);

    // A double click on a header's sizing edge fits that column and reports it.
    const int32_t fitted = View->Columns(0)->Width();
    View->Columns(0)->SetWidth(200);
    const vcl::TRect header = Controller().Placement().ColumnHeaders.at(0);
    // One pixel inside the header's right edge is on its sizing edge, where a double click fits
    // the column.
    ui_test::DoubleClick(Site(), vcl::Point(header.Right - 1, Centre(header).Y));
    EXPECT_EQ(View->Columns(0)->Width(), fitted);
    EXPECT_EQ(sizeChanges, 1);
}

// A product name far wider than the grid, as a user's workbook held: best fit gives its column half the content
// width, so the columns after it still show their headers and texts on the first look.
TEST_F(GridTableControllerTest, BestFitOfAVeryLongTextLeavesTheOtherColumnsInSight) {
    Fill({u"Code", u"Name", u"Qty", u"Amount"}, 3);
    std::u16string longName;
    // 40 copies make a text many times wider than the whole grid.
    for (int32_t i = 0; i < 40; ++i) {
        longName += u"Stainless steel cabinet hinge ";
    }
    Data().SetValue(1, 1, rtl::Variant(longName.c_str()));
    View->ApplyBestFit(nullptr, false, false);
    ui_test::ProcessPendingMessages();

    const int32_t clientWidth = Site().ClientWidth();
    // The fitted name column stays narrower than the client, though its text is far wider.
    EXPECT_LT(View->Columns(1)->Width(), clientWidth);
    EXPECT_GT(View->Columns(1)->Width(), View->Columns(0)->Width());
    const TuiGridTablePlacement placement = Controller().Placement();
    const vcl::TRect amountHeader = placement.ColumnHeaders.at(3);
    ASSERT_LE(amountHeader.Right, clientWidth);
    // Paints the site into a bitmap of its own, so the check does not depend on what the display
    // shows.
    ui_test::TDibSurface painted(Site().Width(), Site().Height());
    ui_test::PaintControl(Site(), painted);
    const auto darkPixels = [&](const vcl::TRect& rect) {
        int32_t count = 0;
        for (const vcl::TColor pixel : painted.PixelsIn(rect)) {
            // A pixel counts as dark when its two lowest bytes are both below 0x80, as the text's
            // ink is and the header's and cell's background is not.
            count += (pixel & 0xFF) < 0x80 && ((pixel >> 8) & 0xFF) < 0x80 ? 1 : 0;
        }
        return count;
    };
    EXPECT_GT(darkPixels(amountHeader), 5) << "the last column's caption";
    EXPECT_GT(darkPixels(placement.Rows.at(0).Cells.at(3)), 5) << "the last column's first text";

    // The user's own best fit, a double click on the header's sizing edge, fits the column alike.
    const int32_t fitted = View->Columns(1)->Width();
    View->Columns(1)->SetWidth(100);
    const vcl::TRect nameHeader = Controller().Placement().ColumnHeaders.at(1);
    // The double click on the sizing edge must give the width the programmatic fit gave.
    ui_test::DoubleClick(Site(), vcl::Point(nameHeader.Right - 1, Centre(nameHeader).Y));
    EXPECT_EQ(View->Columns(1)->Width(), fitted);
}

// The fit reads each column's texts by a reader that looks up once what is the same for every record: it must give
// every row the text the data controller gives, for stored texts, numbers, converted amounts (negative, halves,
// null), per-record properties, a data text handler, and group rows.
TEST_F(GridTableControllerTest, TheFitReadsEveryRowsTextAsTheDataControllerGivesIt) {
    Fill({u"Text", u"Number", u"Amount", u"Per record", u"Handled"}, 6);
    // Column 1 holds integers, columns 2 to 4 currency amounts, so each kind of text conversion is
    // compared.
    Data().ChangeValueTypeClass(1, &TuiIntegerValueType::Instance());
    const int64_t amounts[] = {123456789, -50, 125, -125, 0, 99999995000};
    // Columns 2 to 4 are converted by currency edit properties with one display format for
    // positive and negative amounts.
    for (int32_t item = 2; item <= 4; ++item) {
        Data().ChangeValueTypeClass(item, &TuiCurrencyValueType::Instance());
        View->Columns(item)->SetPropertiesClass(&TuiCurrencyEditProperties::StaticClass());
        static_cast<TuiCurrencyEditProperties&>(*View->Columns(item)->Properties()).SetDisplayFormat(u"0.00;-0.00");
    }
    for (int32_t record = 0; record < 6; ++record) {
        Data().SetValue(record, 0, rtl::Variant(record % 2 == 0 ? u"中性笔" : u"pen"));
        // Record 4 is null in every number and amount column.
        Data().SetValue(record, 1, record == 4 ? rtl::Variant::Null() : rtl::Variant(-record * 1000));
        for (int32_t item = 2; item <= 4; ++item) {
            Data().SetValue(record, item,
                            record == 4 ? rtl::Variant::Null()
                                        : rtl::Variant(rtl::Currency::FromScaled(amounts[record])));
        }
    }
    // Plain text properties, used for odd records of column 3 by the handler below.
    TuiTextEditProperties plain(nullptr);
    View->Columns(3)->SetOnGetProperties(
        [&](TuiCustomGridTableItem&, TuiCustomGridRecord* record, TuiCustomEditProperties*& properties) {
            // Only odd records get other properties, so both the column's properties and the
            // record's must be read right.
            if (record != nullptr && record->RecordIndex() % 2 == 1) {
                properties = &plain;
            }
        });
    View->Columns(4)->SetOnGetDataText([](TuiCustomGridTableItem&, int32_t recordIndex, rtl::AnsiString& text) {
        // The handler appends "#" and the record index to the text the column gives.
        text += "#" + std::to_string(recordIndex);
    });
    const auto expectSameTexts = [&] {
        for (int32_t item = 0; item < View->ItemCount(); ++item) {
            // The reader is made once per item and then asked for every row.
            TuiGridItemTexts texts(Data(), item);
            for (int32_t row = 0; row < Data().GetRowCount(); ++row) {
                rtl::AnsiString read;
                rtl::AnsiString expected;
                const TuiRowInfo rowInfo = Data().GetRowInfo(row);
                // The reader's text for each row must equal the data controller's own display text
                // for the same row and item.
                EXPECT_EQ(texts.Text(rowInfo, read), Data().GetRowDisplayTextView(rowInfo, item, expected))
                    << "item " << item << ", row " << row;
            }
        }
    };
    expectSameTexts();
    // Grouping by column 0 adds group rows, which the reader must handle the same way.
    View->Columns(0)->SetGroupIndex(0);
    ASSERT_GT(Data().GetRowCount(), 0);
    expectSameTexts();
}

// Texts of printable ASCII are summed from their characters' widths: the fit must equal measuring each text whole.
TEST_F(GridTableControllerTest, BestFitOfPlainTextsIsTheWidthOfTheWidestTextMeasuredWhole) {
    // All printable ASCII, with wide and narrow letters, punctuation and edge spaces, so summed
    // character widths would show any difference from measuring whole.
    const rtl::UnicodeString texts[] = {u"1234567.89",        u"WWW iii lll",      u"a-b_c/d\\e", u"Total: 12,345.00",
                                        u"  spaces around  ", u"%^&*(){}[]|~`'\"", u"Tx 9"};
    Fill({u"A", u"B"}, static_cast<int32_t>(std::size(texts)));
    for (int32_t record = 0; record < static_cast<int32_t>(std::size(texts)); ++record) {
        Data().SetValue(record, 0, rtl::Variant(texts[record]));
    }
    View->ApplyBestFit(nullptr, false, false);
    TuiCanvas& canvas = View->ViewInfo().Canvas();
    int32_t widest = 0;
    for (const rtl::UnicodeString& text : texts) {
        widest = std::max(widest, canvas.GetTextWidth(text));
    }
    // CellBestFitWidth turns the widest text width into the column width the fit sets.
    EXPECT_EQ(View->Columns(0)->Width(), CellBestFitWidth(widest));
}

// A list long enough to be fitted column by column on several threads (the amount, converted by its properties, on the
// window's own): each column takes the width its widest text gives it in a list of two records, wherever that text
// lies.
TEST_F(GridTableControllerTest, BestFitOfALongListGivesEachColumnTheWidthOfItsWidestText) {
    Fill({u"Name", u"Line", u"Rate", u"Amount"}, 0);
    Data().ChangeValueTypeClass(1, &TuiIntegerValueType::Instance());
    Data().ChangeValueTypeClass(2, &TuiFloatValueType::Instance());
    Data().ChangeValueTypeClass(3, &TuiCurrencyValueType::Instance());
    View->Columns(3)->SetPropertiesClass(&TuiCurrencyEditProperties::StaticClass());
    static_cast<TuiCurrencyEditProperties&>(*View->Columns(3)->Properties()).SetDisplayFormat(u",0.00;-,0.00");
    // Writes recordCount records, gives record widestRecord the widest text of every column, fits
    // all columns and returns their widths.
    const auto fittedWidths = [&](int32_t recordCount, int32_t widestRecord) {
        View->BeginUpdate();
        Data().SetRecordCount(recordCount);
        for (int32_t record = 0; record < recordCount; ++record) {
            const bool widest = record == widestRecord;
            Data().SetValue(record, 0, rtl::Variant(widest ? u"不锈钢保温杯 WWW 特大号" : u"pen"));
            Data().SetValue(record, 1, rtl::Variant(widest ? 123456789 : 7));
            Data().SetValue(record, 2, rtl::Variant(widest ? 0.123456789 : 0.13));
            Data().SetValue(record, 3, rtl::Variant(rtl::Currency::FromScaled(widest ? -98765432100 : 1250)));
        }
        View->EndUpdate();
        View->ApplyBestFit(nullptr, false, false);
        std::vector<int32_t> widths;
        for (int32_t item = 0; item < View->ItemCount(); ++item) {
            widths.push_back(View->Columns(item)->Width());
        }
        return widths;
    };
    // Two records with the widest texts in record 1 give the reference widths.
    const std::vector<int32_t> twoRecords = fittedWidths(2, 1);
    // -1 matches no record, so every column must come out narrower without the widest texts.
    const std::vector<int32_t> withoutWidest = fittedWidths(2, -1);
    for (size_t item = 0; item < twoRecords.size(); ++item) {
        EXPECT_LT(withoutWidest[item], twoRecords[item]) << "the widest text widens column " << item;
    }
    // 12000 records are fitted apart; the widest texts in the middle or in the last record must
    // give the same widths as two records.
    for (const int32_t widestRecord : {6000, 11999}) {
        EXPECT_EQ(fittedWidths(12000, widestRecord), twoRecords) << "the widest texts in record " << widestRecord;
    }
}

// Where the window's thread answers its messages while the columns are fitted apart (a waiter is set), it lets them
// be answered between the rows it measures itself (the amount, converted by its properties), and the widths are
// those of a fit without a waiter.
TEST_F(GridTableControllerTest, BestFitOfALongListLetsTheWaiterAnswerBetweenTheRowsOfTheWindowsThread) {
    Fill({u"Name", u"Amount"}, 0);
    Data().ChangeValueTypeClass(1, &TuiCurrencyValueType::Instance());
    View->Columns(1)->SetPropertiesClass(&TuiCurrencyEditProperties::StaticClass());
    View->BeginUpdate();
    Data().SetRecordCount(12000);
    for (int32_t record = 0; record < 12000; ++record) {
        // The widest name and the widest amount lie in different records, 5000 and 8000.
        Data().SetValue(record, 0, rtl::Variant(record == 5000 ? u"不锈钢保温杯 WWW 特大号" : u"pen"));
        Data().SetValue(record, 1, rtl::Variant(rtl::Currency::FromScaled(record == 8000 ? -98765432100 : 1250)));
    }
    View->EndUpdate();
    const auto fittedWidths = [&] {
        for (int32_t item = 0; item < View->ItemCount(); ++item) {
            // Every column is set to 30 first, so the result comes from the fit and not from an
            // earlier width.
            View->Columns(item)->SetWidth(30);
        }
        View->ApplyBestFit(nullptr, false, false);
        return std::vector<int32_t>{View->Columns(0)->Width(), View->Columns(1)->Width()};
    };
    const std::vector<int32_t> withoutWaiter = fittedWidths();
    test_support::TBlockingJobsWaiter waiter;
    // The waiter stays installed while this scope lives, so it covers only the second fit.
    const rtl::TJobsWaiterScope scope(waiter);
    EXPECT_EQ(fittedWidths(), withoutWaiter);
    EXPECT_TRUE(waiter.Entered());
    // With integer division, 12000 / 4096 gives 2 answers.
    EXPECT_EQ(waiter.Answers, 12000 / 4096) << "one answer every 4,096 rows";
}

// The columns of a long list are fitted on threads of their own, each measuring on a device context of its own in the
// canvas's font: a grid whose window is not made yet gets it on the window's thread, never on a thread that ends with
// the fit (the window would go with it), and each column takes the width the grid's canvas gives its widest text. The
// window's thread waits through a waiter, as a program's that answers its messages meanwhile: it measures nothing
// before the threads do.
TEST(GridTableControllerBestFitTest, ALongListFittedApartLeavesTheGridsWindowAndItsCanvasToTheWindowsThread) {
    // Its own form and grid, without the fixture, so the grid's window is not made before the fit.
    auto form = ui_test::CreateTestForm();
    auto* grid = new TuiGrid(form.get());
    grid->SetParent(form.get());
    grid->SetBounds(0, 0, 600, 300);
    auto* view = new TuiGridTableView(form.get());
    grid->Levels().Add().SetGridView(view);
    for (const char16_t* caption : {u"Name", u"Code"}) {
        TuiGridColumn* column = view->CreateColumn();
        view->DataController().ChangeValueTypeClass(column->Index(), &TuiStringValueType::Instance());
        column->SetCaption(caption);
    }
    const rtl::UnicodeString widest[] = {u"不锈钢保温杯 特大号", u"CODE-WWW-0001"};
    view->BeginUpdate();
    view->DataController().SetRecordCount(12000);
    for (int32_t record = 0; record < 12000; ++record) {
        view->DataController().SetValue(record, 0, rtl::Variant(record == 7000 ? widest[0] : u"笔"));
        view->DataController().SetValue(record, 1, rtl::Variant(record == 9000 ? widest[1] : u"C1"));
    }
    view->EndUpdate();
    // The grid has no window yet, so the fit is the first thing to need one.
    ASSERT_FALSE(grid->HandleAllocated());

    test_support::TBlockingJobsWaiter waiter;
    {
        // The waiter's scope ends with the fit, so only ApplyBestFit runs under it.
        const rtl::TJobsWaiterScope scope(waiter);
        view->ApplyBestFit(nullptr, false, false);
    }
    EXPECT_TRUE(waiter.Entered());
    const HWND site = view->Site().Handle();
    EXPECT_TRUE(IsWindow(site));
    // The site's window exists after the fit and belongs to the test's thread, not to a thread
    // that ended with the fit.
    EXPECT_EQ(GetWindowThreadProcessId(site, nullptr), GetCurrentThreadId());
    TuiCanvas& canvas = view->ViewInfo().Canvas();
    for (int32_t item = 0; item < 2; ++item) {
        // Each column's width equals the width the grid's own canvas gives its widest text.
        EXPECT_EQ(view->Columns(item)->Width(), CellBestFitWidth(canvas.GetTextWidth(widest[item]))) << item;
    }
}

// As the application's line-number column: short numbers under a caption in the header's own font, sorted, so the
// header holds a sorting mark beside the caption. Fitted, the caption shows whole and the mark stands clear of it.
TEST_F(GridTableControllerTest, BestFitMakesRoomInTheHeaderForTheWholeCaptionAndItsSortingMark) {
    Fill({u"序号", u"B"}, 3);
    for (int32_t record = 0; record < 3; ++record) {
        // A text of "1" is narrower than the caption, so only the caption and the sorting mark can
        // decide the width.
        Data().SetValue(record, 0, rtl::Variant(rtl::UnicodeString(u"1")));
    }
    // Both alignments place the caption differently against the mark, so both are fitted and
    // checked.
    for (const vcl::TAlignment alignment : {vcl::taLeftJustify, vcl::taCenter}) {
        View->Columns(0)->SetHeaderAlignmentHorz(alignment);
        View->Columns(0)->SetSortOrder(soAscending);
        View->ApplyBestFit(nullptr, false, false);
        ui_test::ProcessPendingMessages();
        const auto& viewInfo = static_cast<TuiGridTableViewInfo&>(View->ViewInfo());
        const TuiGridColumnHeaderViewInfo& header = viewInfo.ColumnHeaders(0);
        ASSERT_TRUE(header.HasSortingMark());
        EXPECT_FALSE(header.IsCaptionCut()) << static_cast<int>(alignment);
        // The mark lies wholly right or wholly left of the caption; any overlap fails.
        EXPECT_TRUE(header.SortingMarkBounds().Left >= header.CaptionBounds().Right ||
                    header.SortingMarkBounds().Right <= header.CaptionBounds().Left)
            << static_cast<int>(alignment);
    }
}

TEST_F(GridTableControllerTest, RemovingTheAnchorColumnThatHasTheFocusLeavesNoAnchorOnIt) {
    Fill({u"A", u"B", u"C"}, 3);
    View->OptionsSelection().SetCellMultiSelect(true);
    // The click makes column 1 both the focused item and the anchor of cell selection.
    ui_test::Click(Site(), CellCentre(0, 1));
    TuiGridColumn* removed = View->VisibleColumns(1);
    ASSERT_EQ(Controller().CellSelectionAnchor(), removed);
    ASSERT_EQ(Controller().FocusedItem(), removed);
    // Deleting the column object removes it from the view; the controller must drop every
    // reference it kept to it.
    delete removed;
    EXPECT_EQ(Controller().CellSelectionAnchor(), nullptr);
    EXPECT_EQ(Controller().FocusedItem(), nullptr);
    EXPECT_EQ(Controller().SelectedColumnCount(), 0);
}

TEST_F(GridTableControllerOnScreenTest, DraggingAHeaderEdgeSizesTheColumnNotBelowItsMinimumAndReportsOnce) {
    Fill({u"A", u"B"}, 3);
    TuiGridColumn* column = View->Columns(0);
    // The drag below tries to make the column narrower than 40 pixels.
    column->SetMinWidth(40);
    std::vector<TuiGridColumn*> reported;
    View->SetOnColumnSizeChanged([&](TuiGridTableView&, TuiGridColumn* sized) { reported.push_back(sized); });

    vcl::TRect header = Controller().Placement().ColumnHeaders.at(0);
    const int32_t y = Centre(header).Y;
    // On the header's right edge the controller offers the horizontal sizing cursor.
    EXPECT_EQ(Controller().GetCursor(header.Right, y), crGridHorzSize);
    ui_test::MouseDown(Site(), vcl::mbLeft, vcl::Point(header.Right, y));
    // Dragged 30 pixels right, the 100-pixel column becomes 130.
    ui_test::MouseMove(Site(), vcl::Point(header.Right + 30, y), {vcl::ssLeft});
    ui_test::MouseUp(Site(), vcl::mbLeft, vcl::Point(header.Right + 30, y));
    EXPECT_EQ(column->Width(), 130);
    EXPECT_EQ(reported, (std::vector<TuiGridColumn*>{column}));

    header = Controller().Placement().ColumnHeaders.at(0);
    ui_test::MouseDown(Site(), vcl::mbLeft, vcl::Point(header.Right, y));
    // Dragged to 5 pixels inside the header's left edge, the width would be 5; the minimum keeps
    // it at 40.
    ui_test::MouseMove(Site(), vcl::Point(header.Left + 5, y), {vcl::ssLeft});
    ui_test::MouseUp(Site(), vcl::mbLeft, vcl::Point(header.Left + 5, y));
    EXPECT_EQ(column->Width(), 40);
    EXPECT_EQ(reported.size(), 2u);
    // The column beside it keeps its 100 pixels.
    EXPECT_EQ(View->Columns(1)->Width(), 100);
}

TEST_F(GridTableControllerOnScreenTest, SizingAColumnThatSharesTheWidthKeepsTheSharesAsSeenAndTheOthersMinimums) {
    Fill({u"A", u"B", u"C"}, 3);
    // With ColumnAutoWidth the columns share the content width instead of keeping their own.
    View->OptionsView().SetColumnAutoWidth(true);
    ui_test::PumpMessages(20);
    const auto& viewInfo = static_cast<const TuiGridTableViewInfo&>(View->ViewInfo());
    const vcl::TRect first = viewInfo.ColumnHeaders(0).Bounds();
    const int32_t contentWidth = viewInfo.DataWidth();
    // The last header ends exactly where the content does.
    ASSERT_EQ(viewInfo.ColumnHeaders(2).Bounds().Right, first.Left + contentWidth) << "the columns fill the content";
    // Three columns share a content wider than 300 pixels, so each is wider than 100.
    ASSERT_GT(first.Width(), 100);
    const int32_t y = Centre(first).Y;
    ui_test::MouseDown(Site(), vcl::mbLeft, vcl::Point(first.Right, y));
    ui_test::MouseMove(Site(), vcl::Point(first.Right + 30, y), {vcl::ssLeft});
    ui_test::MouseUp(Site(), vcl::mbLeft, vcl::Point(first.Right + 30, y));
    ui_test::PumpMessages(20);
    // The first column takes exactly the 30 pixels it was dragged by; the others give them up.
    EXPECT_EQ(viewInfo.ColumnHeaders(0).Bounds().Width(), first.Width() + 30) << "the header as it was dragged";
    EXPECT_EQ(View->Columns(0)->Width(), first.Width() + 30);
    EXPECT_EQ(viewInfo.DataWidth(), contentWidth) << "the columns still fill the content";

    // Far right: the others keep their minimum widths.
    const vcl::TRect grown = viewInfo.ColumnHeaders(0).Bounds();
    ui_test::MouseDown(Site(), vcl::mbLeft, vcl::Point(grown.Right, y));
    // A drag of 1000 pixels asks for more than the others can give up.
    ui_test::MouseMove(Site(), vcl::Point(grown.Right + 1000, y), {vcl::ssLeft});
    ui_test::MouseUp(Site(), vcl::mbLeft, vcl::Point(grown.Right + 1000, y));
    ui_test::PumpMessages(20);
    const int32_t minWidth = TuiCustomGridTableItem::DefaultMinWidth;
    // Each of the other two keeps the default minimum, and the first gets the rest of the content.
    EXPECT_EQ(viewInfo.ColumnHeaders(0).Bounds().Width(), contentWidth - 2 * minWidth);
    EXPECT_EQ(viewInfo.ColumnHeaders(1).Bounds().Width(), minWidth);
    EXPECT_EQ(viewInfo.ColumnHeaders(2).Bounds().Width(), minWidth);
}

// While a header's edge is dragged the columns left of it and the sized one stay as they are; on the release only
// those right of it give way, or, for the last column, those left of it. A column that cannot be sized keeps its width.
TEST_F(GridTableControllerOnScreenTest, SizingASharedColumnMovesOnlyTheColumnsRightOfItUnlessItIsTheLast) {
    Fill({u"A", u"B", u"C", u"D"}, 3);
    View->OptionsView().SetColumnAutoWidth(true);
    ui_test::PumpMessages(20);
    const auto& viewInfo = static_cast<const TuiGridTableViewInfo&>(View->ViewInfo());
    // The widths as the headers show them, left to right.
    const auto shownWidths = [&] {
        std::vector<int32_t> widths;
        for (int32_t i = 0; i < 4; ++i) {
            widths.push_back(viewInfo.ColumnHeaders(i).Bounds().Width());
        }
        return widths;
    };
    const auto fixedDuringSizing = [&] {
        std::vector<bool> fixed;
        for (int32_t i = 0; i < 4; ++i) {
            // The controller's answer for each column while a sizing is under way.
            fixed.push_back(Controller().IsColumnFixedDuringSizing(*View->Columns(i)));
        }
        return fixed;
    };
    // Drags the edge of the column's header by dx and reports which columns counted as fixed meanwhile.
    const auto sizeBy = [&](int32_t column, int32_t dx) {
        const vcl::TRect header = viewInfo.ColumnHeaders(column).Bounds();
        const int32_t y = Centre(header).Y;
        // One pixel inside the header's right edge is on its sizing edge.
        ui_test::MouseDown(Site(), vcl::mbLeft, vcl::Point(header.Right - 1, y));
        ui_test::MouseMove(Site(), vcl::Point(header.Right - 1 + dx, y), {vcl::ssLeft});
        EXPECT_EQ(Controller().SizingColumn(), View->Columns(column));
        // Taken before the release, while the sizing still runs.
        const std::vector<bool> fixed = fixedDuringSizing();
        ui_test::MouseUp(Site(), vcl::mbLeft, vcl::Point(header.Right - 1 + dx, y));
        ui_test::PumpMessages(20);
        EXPECT_EQ(Controller().SizingColumn(), nullptr);
        return fixed;
    };
    const int32_t contentWidth = viewInfo.DataWidth();

    std::vector<int32_t> before = shownWidths();
    // Sizing column 1 keeps columns 0 and 1 fixed; 2 and 3 give way.
    EXPECT_EQ(sizeBy(1, 40), (std::vector<bool>{true, true, false, false}));
    std::vector<int32_t> after = shownWidths();
    EXPECT_EQ(after[0], before[0]) << "left of the sized column nothing moves";
    EXPECT_EQ(after[1], before[1] + 40);
    EXPECT_LT(after[2], before[2]);
    EXPECT_LT(after[3], before[3]);
    EXPECT_EQ(viewInfo.DataWidth(), contentWidth);

    before = after;
    // Sizing the last column keeps only it fixed, so the columns left of it take up the
    // difference.
    EXPECT_EQ(sizeBy(3, -40), (std::vector<bool>{false, false, false, true}));
    after = shownWidths();
    EXPECT_EQ(after[3], before[3] - 40);
    EXPECT_GT(after[0] + after[1] + after[2], before[0] + before[1] + before[2])
        << "the last gives to those left of it";
    EXPECT_EQ(viewInfo.DataWidth(), contentWidth);

    // With its sizing off, column 3 cannot give way, so all 30 pixels come from column 2.
    View->Columns(3)->Options().SetHorzSizing(false);
    ui_test::PumpMessages(20);
    before = shownWidths();
    sizeBy(1, 30);
    after = shownWidths();
    EXPECT_EQ(after[0], before[0]);
    EXPECT_EQ(after[1], before[1] + 30);
    EXPECT_EQ(after[2], before[2] - 30) << "only the column that can be sized gives way";
    EXPECT_EQ(after[3], before[3]);
    EXPECT_EQ(View->Columns(3)->Width(), before[3]);
}

TEST_F(GridTableControllerOnScreenTest, TheSizingLineIsInvertedSoDrawingItTwiceLeavesNoTrace) {
    Fill({u"A", u"B"}, 3);
    const vcl::TRect header = Controller().Placement().ColumnHeaders.at(0);
    const int width = Site().ClientWidth();
    const int height = Site().ClientHeight();
    auto capture = [&] { return ScreenPixels(width, height); };
    // The site is painted first so the baseline holds its finished look.
    Site().Repaint();
    const std::vector<uint32_t> before = capture();
    // The sizing object is made directly, for column 0 with its header and a start point on the
    // header's right edge.
    TuiGridColumnHorzSizingObject sizing(Controller(), *View->Columns(0), header, vcl::Point(header.Right, 5));
    // Starting the drag draws the sizing line onto the window.
    sizing.BeginDragAndDrop();
    const std::vector<uint32_t> drawn = capture();
    // SetDirty(true) draws the line a second time; the capture after it must match the one from
    // before the drag.
    sizing.SetDirty(true);
    const std::vector<uint32_t> after = capture();

    EXPECT_EQ(after, before);
    const vcl::TRect line = sizing.SizingLineBounds();
    EXPECT_EQ(line.Width(), 1);
    int changed = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Index of pixel (x, y) in a capture width pixels wide.
            const size_t i = static_cast<size_t>(y) * width + x;
            if (drawn[i] != before[i]) {
                ++changed;
                EXPECT_EQ(x, line.Left);
                // Every changed pixel lies in the line's column, and its low 24 bits are the
                // bitwise inverse of what was there.
                EXPECT_EQ(drawn[i] & 0xFFFFFF, ~before[i] & 0xFFFFFF);
            }
        }
    }
    // One changed pixel for every pixel of the line's height.
    EXPECT_EQ(changed, line.Height());
}

TEST_F(GridTableControllerOnScreenTest, ACutCellTextShowsItsWholeTextInAHintUntilThePointerLeavesTheCell) {
    Fill({u"A", u"B"}, 3);
    const rtl::UnicodeString longText = u"a text far too long for a cell one hundred pixels wide";
    Data().SetValue(1, 0, rtl::Variant(longText.c_str()));
    View->OptionsBehavior().SetCellHints(true);
    // The form is brought to the front and the application told it is active; the asserts below
    // check both before any hint is expected.
    SetForegroundWindow(Form->Handle());
    SendMessageW(vcl::Application().Handle(), WM_ACTIVATEAPP, TRUE, 0);
    ui_test::ProcessPendingMessages();
    ASSERT_TRUE(vcl::Application().Active());
    ASSERT_EQ(vcl::Screen().ActiveForm(), Form.get());
    TuiGridHintHelper& hints = Controller().HintHelper();

    // Record 0's text fits its cell, so no hint should come.
    ui_test::MouseMove(Site(), CellCentre(0, 0));
    ui_test::PumpMessages(50);
    EXPECT_FALSE(hints.IsHintShown()) << "a text that fits needs no hint";

    ui_test::MouseMove(Site(), CellCentre(1, 0));
    // PumpUntil waits until the hint shows, since it comes after a delay.
    ASSERT_TRUE(ui_test::PumpUntil([&] { return hints.IsHintShown(); }));
    EXPECT_EQ(hints.HintText(), longText);
    const HWND window = hints.HintWindow()->Handle();
    RECT shown{};
    GetWindowRect(window, &shown);
    EXPECT_GT(shown.right - shown.left, 100) << "the hint holds the whole text";

    // The hint lies over the pointer; it stays, neither hidden by its checks nor shown anew.
    ui_test::MouseMove(Site(), vcl::Point(CellCentre(1, 0).X + 3, CellCentre(1, 0).Y));
    // Over 350 milliseconds the hint must not hide, so PumpUntil returns false.
    EXPECT_FALSE(ui_test::PumpUntil([&] { return !hints.IsHintShown(); }, 350));
    ASSERT_TRUE(hints.IsHintShown());
    RECT again{};
    GetWindowRect(hints.HintWindow()->Handle(), &again);
    // The same window at the same place shows the hint was not shown anew.
    EXPECT_EQ(hints.HintWindow()->Handle(), window);
    EXPECT_TRUE(EqualRect(&shown, &again));

    // Moving to the next column leaves the cell, and the hint goes.
    ui_test::MouseMove(Site(), CellCentre(1, 1));
    EXPECT_TRUE(ui_test::PumpUntil([&] { return !hints.IsHintShown(); }));
}

TEST_F(GridTableControllerOnScreenTest, ACutHeaderCaptionShowsWholeInAHintWhileColumnHeaderHintsAreOn) {
    const char16_t* longCaption = u"A caption far too long for a header one hundred pixels wide";
    Fill({u"A", longCaption}, 3);
    SetForegroundWindow(Form->Handle());
    SendMessageW(vcl::Application().Handle(), WM_ACTIVATEAPP, TRUE, 0);
    ui_test::ProcessPendingMessages();
    // Header hints are on by default; the test depends on it.
    ASSERT_TRUE(View->OptionsBehavior().ColumnHeaderHints());
    TuiGridHintHelper& hints = Controller().HintHelper();
    const vcl::TRect shortHeader = Controller().Placement().ColumnHeaders.at(0);
    const vcl::TRect longHeader = Controller().Placement().ColumnHeaders.at(1);

    ui_test::MouseMove(Site(), Centre(shortHeader));
    ui_test::PumpMessages(50);
    EXPECT_FALSE(hints.IsHintShown()) << "a caption that fits needs no hint";

    ui_test::MouseMove(Site(), Centre(longHeader));
    ASSERT_TRUE(ui_test::PumpUntil([&] { return hints.IsHintShown(); }));
    EXPECT_EQ(hints.HintText(), longCaption);
    RECT shown{};
    GetWindowRect(hints.HintWindow()->Handle(), &shown);
    // The hint is wider than the header whose caption it shows whole.
    EXPECT_GT(shown.right - shown.left, longHeader.Width()) << "the hint holds the whole caption";

    ui_test::MouseMove(Site(), Centre(shortHeader));
    EXPECT_TRUE(ui_test::PumpUntil([&] { return !hints.IsHintShown(); }));

    // With header hints off, pointing at the cut caption again shows nothing.
    View->OptionsBehavior().SetColumnHeaderHints(false);
    ui_test::PumpMessages(20);
    ui_test::MouseMove(Site(), Centre(longHeader));
    ui_test::PumpMessages(100);
    EXPECT_FALSE(hints.IsHintShown());
}

TEST_F(GridTableControllerOnScreenTest, TheApplicationsShowHintHandlerMayChangeACellHintsTextOrRefuseIt) {
    Fill({u"A", u"B"}, 3);
    Data().SetValue(0, 0, rtl::Variant(u"a first text far too long for a cell one hundred pixels wide"));
    Data().SetValue(1, 0, rtl::Variant(u"a second text far too long for a cell one hundred pixels wide"));
    View->OptionsBehavior().SetCellHints(true);
    SetForegroundWindow(Form->Handle());
    SendMessageW(vcl::Application().Handle(), WM_ACTIVATEAPP, TRUE, 0);
    ui_test::ProcessPendingMessages();
    ASSERT_TRUE(vcl::Application().Active());
    std::vector<const vcl::TControl*> asked;
    // Records which control each hint is asked for; the first text is replaced and any other
    // refused.
    vcl::Application().SetOnShowHint([&](rtl::UnicodeString& text, bool& canShow, vcl::THintInfo& info) {
        asked.push_back(info.HintControl);
        if (text.starts_with(u"a first")) {
            text = u"told otherwise";
        } else {
            canShow = false;
        }
    });
    // The handler belongs to the application and would outlive the test; this destructor clears it
    // even when an assertion ends the test early.
    struct HandlerReset {
        ~HandlerReset() { vcl::Application().SetOnShowHint(nullptr); }
    } reset;
    TuiGridHintHelper& hints = Controller().HintHelper();

    ui_test::MouseMove(Site(), CellCentre(0, 0));
    ui_test::PumpMessages(50);
    ASSERT_TRUE(hints.IsHintShown());
    EXPECT_EQ(hints.HintWindow()->Caption(), u"told otherwise");
    ASSERT_EQ(asked.size(), 1u);
    // The handler is asked once, with the site as the hint's control.
    EXPECT_EQ(asked[0], &Site());

    ui_test::MouseMove(Site(), CellCentre(1, 0));
    ui_test::PumpMessages(50);
    EXPECT_FALSE(hints.IsHintShown()) << "a refused hint shows nothing";
    // Moving to the other cell asks the handler again, and its refusal keeps the hint hidden.
    EXPECT_GE(asked.size(), 2u) << "the handler is asked again for the other cell";
}

TEST(GridHeaderDropZone, AColumnGoesBeforeTheHeaderWhoseMiddleLiesRightOfThePointer) {
    TuiGridTablePlacement placement;
    placement.HeaderBounds = vcl::Rect(0, 0, 300, 20);
    // Three headers of 100 pixels each, with middles at 50, 150 and 250.
    placement.ColumnHeaders = {vcl::Rect(0, 0, 100, 20), vcl::Rect(100, 0, 200, 20), vcl::Rect(200, 0, 300, 20)};
    const vcl::TRect client = vcl::Rect(0, 0, 400, 200);
    const struct {
        vcl::TPoint Point;
        int32_t Zone;
    } cases[] = {
        {{10, 10}, 0},  {{49, 10}, 0},  {{50, 10}, 1}, {{149, 10}, 1}, {{250, 10}, 3},
        {{390, 10}, 3}, {{10, -15}, 0}, {{10, 34}, 0}, {{10, 35}, -1}, {{10, -16}, -1},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(HeaderDropZoneAt(placement, client, testCase.Point), testCase.Zone)
            << testCase.Point.X << "," << testCase.Point.Y;
    }
    // Empty header bounds give no zone anywhere.
    placement.HeaderBounds = {};
    EXPECT_EQ(HeaderDropZoneAt(placement, client, vcl::Point(10, 10)), -1) << "no header, no zone";
}

// The column moving drag running on the site, or nullptr.
TuiGridColumnHeaderMovingObject* MovingObjectOf(TuiGridSite& site) {
    // Only a drag in progress can be a column move.
    if (site.DragAndDropState() != ddsInProcess) {
        return nullptr;
    }
    // The cast gives nullptr when the running drag is some other kind of object.
    return dynamic_cast<TuiGridColumnHeaderMovingObject*>(&site.DragAndDropObject());
}

bool IsWindowShown(const vcl::TWinControl* control) {
    // A control without a handle counts as not shown; HandleAllocated is checked first, so no
    // window is made just to ask.
    return control != nullptr && control->HandleAllocated() && IsWindowVisible(control->WindowHandle());
}

std::vector<rtl::UnicodeString> VisibleCaptions(TuiGridTableView& view) {
    std::vector<rtl::UnicodeString> captions;
    for (int32_t i = 0; i < view.VisibleItemCount(); ++i) {
        // Captions in shown order, to compare the column order after a move.
        captions.push_back(static_cast<TuiGridColumn*>(view.VisibleItems(i))->Caption());
    }
    return captions;
}

TEST_F(GridTableControllerOnScreenTest, AHeaderDraggedPastTheLastMovesItsColumnThereWithAnImageAndTwoArrows) {
    Fill({u"A", u"B", u"C"}, 3);
    TuiGridColumn* columnA = View->Columns(0);
    int moves = 0;
    // Every move reported must be of column A.
    View->SetOnColumnPosChanged([&](TuiGridTableView&, TuiGridColumn* moved) {
        ++moves;
        EXPECT_EQ(moved, columnA);
    });
    const vcl::TRect lastHeader = Controller().Placement().ColumnHeaders.at(2);
    // 10 pixels inside the last header's right edge lies past its middle, so the zone is after the
    // last column.
    const vcl::TPoint drop(lastHeader.Right - 10, Centre(lastHeader).Y);

    // Pressing on A's header and moving starts the column drag.
    ui_test::MouseDown(Site(), vcl::mbLeft, HeaderCentre(0));
    ui_test::MouseMove(Site(), drop, {vcl::ssLeft});
    TuiGridColumnHeaderMovingObject* moving = MovingObjectOf(Site());
    ASSERT_NE(moving, nullptr);
    EXPECT_EQ(Controller().PressedColumn(), nullptr) << "a moved header is no longer pressed";
    ASSERT_NE(moving->DestinationZone(), nullptr);
    EXPECT_EQ(moving->DestinationZone()->ItemIndex(), 3);
    EXPECT_TRUE(IsWindowShown(moving->DragImage()));
    EXPECT_EQ(vcl::ScreenCursor(), vcl::crArrow);
    // One arrow above and one below the right edge of the last header.
    const vcl::TPoint edge = Site().ClientToScreen(vcl::Point(lastHeader.Right, lastHeader.Top));
    for (int32_t i = 0; i < 2; ++i) {
        ASSERT_TRUE(IsWindowShown(moving->Arrow(i))) << i;
        RECT arrow{};
        GetWindowRect(moving->Arrow(i)->WindowHandle(), &arrow);
        // Each arrow's centre lies within 6 pixels of that edge.
        EXPECT_LE(std::abs((arrow.left + arrow.right) / 2 - edge.X), 6) << i;
    }
    RECT above{};
    RECT below{};
    GetWindowRect(moving->Arrow(0)->WindowHandle(), &above);
    GetWindowRect(moving->Arrow(1)->WindowHandle(), &below);
    // One arrow ends above the header's top and the other starts at its bottom.
    EXPECT_LE(above.bottom, edge.Y + 1);
    EXPECT_GE(below.top, edge.Y + lastHeader.Height() - 1);

    // The drop moves A after C, reports one move and ends the drag.
    ui_test::MouseUp(Site(), vcl::mbLeft, drop);
    EXPECT_EQ(Site().DragAndDropState(), ddsNone);
    EXPECT_EQ(VisibleCaptions(*View), (std::vector<rtl::UnicodeString>{u"B", u"C", u"A"}));
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(columnA->Index(), 2);
    EXPECT_EQ(columnA->SortOrder(), soNone) << "a moved header is not clicked";
}

// The zone is the place before which the column would go; the pointer moving inside it keeps the same zone.
TEST_F(GridTableControllerOnScreenTest, ADraggedHeaderShowsTheZoneItWouldDropIntoAndKeepsItWithinThatZone) {
    Fill({u"A", u"B", u"C"}, 3);
    const vcl::TRect third = Controller().Placement().ColumnHeaders.at(2);
    const int32_t y = Centre(third).Y;
    ui_test::MouseDown(Site(), vcl::mbLeft, HeaderCentre(0));
    // Three pixels inside the third header lies left of its middle, so A would go before the third
    // header.
    ui_test::MouseMove(Site(), vcl::Point(third.Left + 3, y), {vcl::ssLeft});
    TuiGridColumnHeaderMovingObject* moving = MovingObjectOf(Site());
    ASSERT_NE(moving, nullptr);
    EXPECT_EQ(moving->DestinationKind(), ckHeader);
    const TuiGridItemContainerZone* zone = moving->DestinationZone();
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->ItemIndex(), 2) << "before the third header";

    // Still in the same zone, the object keeps the very zone it had.
    ui_test::MouseMove(Site(), vcl::Point(third.Left + 8, y), {vcl::ssLeft});
    EXPECT_EQ(moving->DestinationZone(), zone) << "an equal zone does not replace it";
    ui_test::MouseMove(Site(), vcl::Point(third.Right - 3, y), {vcl::ssLeft});
    ASSERT_NE(moving->DestinationZone(), nullptr);
    EXPECT_EQ(moving->DestinationZone()->ItemIndex(), 3) << "past the last header";
    // Near the client's bottom the pointer is far from any header.
    ui_test::MouseMove(Site(), vcl::Point(third.Right - 3, Site().ClientHeight() - 2), {vcl::ssLeft});
    EXPECT_EQ(moving->DestinationKind(), ckNone);
    EXPECT_EQ(moving->DestinationZone(), nullptr) << "no container, no zone";

    // Dropped with no zone, the order stays A, B, C.
    ui_test::MouseUp(Site(), vcl::mbLeft, vcl::Point(third.Right - 3, Site().ClientHeight() - 2));
    EXPECT_EQ(VisibleCaptions(*View), (std::vector<rtl::UnicodeString>{u"A", u"B", u"C"}));
}

// In the look and under a skin alike: the header picked up shows at rest, as the view paints it unpressed.
TEST_F(GridTableControllerOnScreenTest, TheDragImageShowsTheHeaderAsTheViewPaintsIt) {
    Fill({u"A", u"B", u"C"}, 3);
    // A pressed header shows its filter button; shown always, it is on the screen before the press too.
    View->OptionsView().SetShowColumnFilterButtons(sfbAlways);
    // An empty skin name stands for the plain look.
    for (const char16_t* skin : {u"", u"Office2007Blue"}) {
        SCOPED_TRACE(skin[0] == u'\0' ? "the look" : "Office2007Blue");
        Grid->LookAndFeel().SetSkinName(skin);
        ui_test::ProcessPendingMessages();
        const vcl::TRect header = Controller().Placement().ColumnHeaders.at(1);
        Site().Repaint();
        // The site as it shows before the press, for the header's pixels.
        const std::vector<uint32_t> site = ScreenPixels(Site().ClientWidth(), Site().ClientHeight());

        ui_test::MouseDown(Site(), vcl::mbLeft, Centre(header));
        // 40 pixels below the header the pointer has left it, and the column drag starts.
        ui_test::MouseMove(Site(), vcl::Point(Centre(header).X, header.Bottom + 40), {vcl::ssLeft});
        TuiGridColumnHeaderMovingObject* moving = MovingObjectOf(Site());
        ASSERT_NE(moving, nullptr);
        TuiDragImage& image = *moving->DragImage();
        // The picture has the header's size, so they can be compared pixel by pixel.
        ASSERT_EQ(image.Width(), header.Width());
        ASSERT_EQ(image.Height(), header.Height());
        ui_test::TDibSurface copy(header.Width(), header.Height());
        // The drag picture is copied out of its canvas into a bitmap.
        BitBlt(copy.DC(), 0, 0, header.Width(), header.Height(), image.ImageCanvas().Handle(), 0, 0, SRCCOPY);
        // A skin's stretched texture may round a channel by one or two on the screen and in a bitmap.
        int32_t differing = 0;
        for (int32_t y = 0; y < header.Height(); ++y) {
            for (int32_t x = 0; x < header.Width(); ++x) {
                const uint32_t shown =
                    site[static_cast<size_t>(header.Top + y) * Site().ClientWidth() + header.Left + x];
                const uint32_t drawn = copy.Pixel(x, y);
                for (const int shift : {0, 8, 16}) {
                    // Each byte of the drawn pixel is compared with the screen pixel's byte at the
                    // mirrored position.
                    const int onScreen = static_cast<int>(shown >> (16 - shift) & 0xFF);
                    if (std::abs(static_cast<int>(drawn >> shift & 0xFF) - onScreen) > 2) {
                        ++differing;
                        break;
                    }
                }
            }
        }
        EXPECT_EQ(differing, 0);
        // Released below the headers with hiding off, the drag changes nothing.
        ui_test::MouseUp(Site(), vcl::mbLeft, vcl::Point(Centre(header).X, header.Bottom + 40));
        ui_test::ProcessPendingMessages();
    }
}

TEST_F(GridTableControllerOnScreenTest, AHeaderDroppedAtItsOwnPlaceOrOutsideChangesNothingUnlessHidingIsAllowed) {
    Fill({u"A", u"B", u"C"}, 3);
    int moves = 0;
    View->SetOnColumnPosChanged([&](TuiGridTableView&, TuiGridColumn*) { ++moves; });
    const vcl::TPoint press = HeaderCentre(0);
    // 30 pixels right of A's centre, A's own place: zone 1, right after A.
    const vcl::TPoint ownPlace(press.X + 30, press.Y);
    const vcl::TPoint outside(press.X, Site().ClientHeight() - 5);

    ui_test::MouseDown(Site(), vcl::mbLeft, press);
    ui_test::MouseMove(Site(), ownPlace, {vcl::ssLeft});
    TuiGridColumnHeaderMovingObject* moving = MovingObjectOf(Site());
    ASSERT_NE(moving, nullptr);
    ASSERT_NE(moving->DestinationZone(), nullptr);
    EXPECT_EQ(moving->DestinationZone()->ItemIndex(), 1);
    // Where the drop would change nothing, no arrows show.
    EXPECT_FALSE(IsWindowShown(moving->Arrow(0))) << "no arrows where nothing would change";
    ui_test::MouseUp(Site(), vcl::mbLeft, ownPlace);
    EXPECT_EQ(moves, 0);

    // Escape cancels a move that would change the order.
    const vcl::TPoint pastLast(Controller().Placement().ColumnHeaders.at(2).Right - 10, press.Y);
    ui_test::MouseDown(Site(), vcl::mbLeft, press);
    ui_test::MouseMove(Site(), pastLast, {vcl::ssLeft});
    ASSERT_NE(MovingObjectOf(Site()), nullptr);
    // Escape ends the drag while the button is held, so the release below moves nothing.
    ui_test::PressKey(VK_ESCAPE, {vcl::ssLeft});
    EXPECT_EQ(Site().DragAndDropState(), ddsNone);
    ui_test::MouseUp(Site(), vcl::mbLeft, pastLast);
    EXPECT_EQ(VisibleCaptions(*View), (std::vector<rtl::UnicodeString>{u"A", u"B", u"C"}));
    EXPECT_EQ(moves, 0);

    ui_test::MouseDown(Site(), vcl::mbLeft, press);
    ui_test::MouseMove(Site(), outside, {vcl::ssLeft});
    // Outside the headers with hiding off, the no-drop cursor shows and the drop changes nothing.
    EXPECT_EQ(vcl::ScreenCursor(), crGridNoDrop);
    ui_test::MouseUp(Site(), vcl::mbLeft, outside);
    EXPECT_TRUE(View->Columns(0)->Visible());
    EXPECT_EQ(moves, 0);

    // With hiding allowed, a drop outside hides the column and counts as a change of position.
    View->OptionsCustomize().SetColumnHiding(true);
    ui_test::MouseDown(Site(), vcl::mbLeft, press);
    ui_test::MouseMove(Site(), outside, {vcl::ssLeft});
    EXPECT_EQ(vcl::ScreenCursor(), crGridRemove);
    ui_test::MouseUp(Site(), vcl::mbLeft, outside);
    EXPECT_FALSE(View->Columns(0)->Visible());
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(View->Columns(0)->SortOrder(), soNone);
}

TEST_F(GridTableControllerOnScreenTest, ADragNearTheRowsEdgesScrollsTheViewUntilItLeavesTheBands) {
    // A lower grid leaves room below it for the edit that starts the drag.
    Grid->SetBounds(0, 0, 400, 240);
    Fill({u"A", u"B", u"C", u"D", u"E"}, 100);
    auto* source = new vcl::TEdit(Form.get());
    source->SetParent(Form.get());
    source->SetBounds(10, 260, 100, 24);
    // Automatic drag mode makes a press on the edit followed by a move start a drag.
    source->SetDragMode(vcl::dmAutomatic);
    vcl::TRect rows = Controller().Placement().RowsAreaBounds;
    // The rows area is clipped to the client bounds, so points near its edges lie on the visible
    // rows.
    rows.Right = std::min(rows.Right, View->ViewInfo().ClientBounds().Right);
    rows.Bottom = std::min(rows.Bottom, View->ViewInfo().ClientBounds().Bottom);
    const vcl::TPoint middle = Centre(rows);

    ui_test::MouseDown(*source, vcl::mbLeft, vcl::Point(5, 5));
    ui_test::MouseMove(Site(), middle, {vcl::ssLeft});
    ASSERT_TRUE(source->Dragging());
    // 100 milliseconds in the middle of the rows must scroll nothing.
    ui_test::PumpMessages(100);
    EXPECT_EQ(Controller().TopRecordIndex(), 0) << "the middle of the rows scrolls nothing";

    // The scrolling steps come from a timer: the test waits for them rather than for a time.
    ui_test::MouseMove(Site(), vcl::Point(middle.X, rows.Bottom - 5), {vcl::ssLeft});
    EXPECT_TRUE(ui_test::PumpUntil([&] { return Controller().TopRecordIndex() > 0; }));
    const int32_t scrolled = Controller().TopRecordIndex();
    // Back in the middle, the scrolling stops where it stood.
    ui_test::MouseMove(Site(), middle, {vcl::ssLeft});
    ui_test::PumpMessages(100);
    EXPECT_EQ(Controller().TopRecordIndex(), scrolled);

    // Near the right edge the view scrolls horizontally; near the top it scrolls back up.
    ui_test::MouseMove(Site(), vcl::Point(rows.Right - 5, middle.Y), {vcl::ssLeft});
    EXPECT_TRUE(ui_test::PumpUntil([&] { return Controller().LeftPos() > 0; }));
    ui_test::MouseMove(Site(), vcl::Point(middle.X, rows.Top + 5), {vcl::ssLeft});
    EXPECT_TRUE(ui_test::PumpUntil([&] { return Controller().TopRecordIndex() < scrolled; }));

    // Leaving the site stops it.
    ui_test::MouseMove(*source, vcl::Point(5, 5), {vcl::ssLeft});
    const int32_t left = Controller().TopRecordIndex();
    ui_test::PumpMessages(100);
    EXPECT_EQ(Controller().TopRecordIndex(), left);
    ui_test::MouseUp(*source, vcl::mbLeft, vcl::Point(5, 5));
    EXPECT_FALSE(source->Dragging());

    // With DragScrolling off, a drag near the bottom edge moves nothing.
    View->OptionsBehavior().SetDragScrolling(false);
    ui_test::MouseDown(*source, vcl::mbLeft, vcl::Point(5, 5));
    ui_test::MouseMove(Site(), vcl::Point(middle.X, rows.Bottom - 5), {vcl::ssLeft});
    ui_test::PumpMessages(100);
    EXPECT_EQ(Controller().TopRecordIndex(), left);
    ui_test::MouseUp(Site(), vcl::mbLeft, vcl::Point(middle.X, rows.Bottom - 5));
}

TEST_F(GridTableControllerOnScreenTest, ADragFromElsewhereHighlightsTheRowUnderItAndFocusesItAsAsked) {
    Fill({u"A", u"B"}, 5);
    ASSERT_TRUE(Controller().FocusRowAt(0));
    auto* source = new vcl::TEdit(Form.get());
    source->SetParent(Form.get());
    // Placed below the grid's 300 pixels, where it does not cover any row.
    source->SetBounds(10, 320, 100, 24);
    source->SetDragMode(vcl::dmAutomatic);
    // The focus goes to the edit, so the view is unfocused while the drag passes over it.
    source->SetFocus();
    // The view accepts every drag, so it takes part in the drag over it.
    View->SetOnDragOver(
        [](rtl::TObject*, rtl::TObject*, int32_t, int32_t, vcl::TDragState, bool& accept) { accept = true; });
    const int width = Site().ClientWidth();
    const vcl::TRect cellOfRow2 = Controller().Placement().Rows.at(2).Cells.at(0);
    const vcl::TRect cellOfRow1 = Controller().Placement().Rows.at(1).Cells.at(0);
    // The selection style of a focused view, which the highlighted row takes in any view.
    const auto selectionPixel = [&] {
        // The view and site are focused just long enough to read the selection colour of a focused
        // view, then the focus goes back to the edit.
        View->SetFocused(true);
        TuiDrawParams selection;
        Site().SetFocus();
        View->Styles().GetSelectionParams(View->ViewData().GetRecordAt(2), View->Columns(0), selection);
        source->SetFocus();
        ui_test::ProcessPendingMessages();
        const uint32_t colour = vcl::ColorToRGB(selection.Color);
        // The colour's low and third bytes are swapped to match the pixel layout of the screen
        // capture.
        return ((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF);
    }();
    const auto selectedPixels = [&](const vcl::TRect& cell) {
        ui_test::ProcessPendingMessages();
        const std::vector<uint32_t> pixels = ScreenPixels(width, cellOfRow2.Bottom + 20);
        int count = 0;
        // Two pixels are left out on each side, so cell borders do not count.
        for (int y = cell.Top + 2; y < cell.Bottom - 2; ++y) {
            for (int x = cell.Left + 2; x < cell.Right - 2; ++x) {
                count += pixels[static_cast<size_t>(y * width + x)] == selectionPixel ? 1 : 0;
            }
        }
        return count;
    };
    ASSERT_FALSE(View->HasFocus());
    EXPECT_EQ(selectedPixels(cellOfRow2), 0);

    ui_test::MouseDown(*source, vcl::mbLeft, vcl::Point(5, 5));
    ui_test::MouseMove(Site(), ui_test::CentreOf(cellOfRow2), {vcl::ssLeft});
    ASSERT_TRUE(source->Dragging());
    EXPECT_EQ(Controller().DragHighlightedRow(), 2);
    // More than a third of row 2's cell shows the selection colour while dragged over.
    EXPECT_GT(selectedPixels(cellOfRow2), cellOfRow2.Width() * cellOfRow2.Height() / 3);
    EXPECT_EQ(selectedPixels(cellOfRow1), 0);
    EXPECT_EQ(Data().GetFocusedRowIndex(), 0) << "without DragFocusing the focus stays";

    // Leaving the view ends the highlight.
    ui_test::MouseMove(*source, vcl::Point(5, 5), {vcl::ssLeft});
    EXPECT_EQ(Controller().DragHighlightedRow(), -1);
    EXPECT_EQ(selectedPixels(cellOfRow2), 0);

    // With dfDragOver the row under the drag takes the focus at once.
    View->OptionsBehavior().SetDragFocusing(dfDragOver);
    ui_test::MouseMove(Site(), ui_test::CentreOf(cellOfRow2), {vcl::ssLeft});
    EXPECT_EQ(Data().GetFocusedRowIndex(), 2);
    View->OptionsBehavior().SetDragFocusing(dfDragDrop);
    // With dfDragDrop passing over row 1 moves nothing; the drop on row 1 focuses it.
    ui_test::MouseMove(Site(), ui_test::CentreOf(cellOfRow1), {vcl::ssLeft});
    EXPECT_EQ(Data().GetFocusedRowIndex(), 2) << "dfDragDrop waits for the drop";
    ui_test::MouseUp(Site(), vcl::mbLeft, ui_test::CentreOf(cellOfRow1));
    EXPECT_FALSE(source->Dragging());
    EXPECT_EQ(Data().GetFocusedRowIndex(), 1);
    EXPECT_EQ(Controller().DragHighlightedRow(), -1);

    // Without DragHighlighting nothing stands out.
    View->OptionsBehavior().SetDragHighlighting(false);
    ui_test::MouseDown(*source, vcl::mbLeft, vcl::Point(5, 5));
    ui_test::MouseMove(Site(), ui_test::CentreOf(cellOfRow2), {vcl::ssLeft});
    EXPECT_EQ(Controller().DragHighlightedRow(), -1);
    ui_test::MouseUp(*source, vcl::mbLeft, vcl::Point(5, 5));
}

// The site asks the controller for these when a framework drag of it starts.
TEST_F(GridTableControllerTest, ADragOfRecordsTakesItsCursorAndWithDragDropTextAPictureOfTheText) {
    Fill({u"A", u"B"}, 5);
    View->OptionsBehavior().SetDragDropText(true);
    // Wraps the text in brackets, so the drag text shows that the handler was used.
    View->SetOnGetDragDropText([](TuiCustomGridTableView&, TuiCustomGridRecord*, TuiCustomGridTableItem*,
                                  rtl::UnicodeString& text) { text = u"[" + text + u"]"; });
    ASSERT_TRUE(Controller().FocusRowAt(1));
    Controller().SetFocusedItem(View->Columns(0));
    // BeforeStartDrag sets the drag cursor and works out the drag text and the size of its
    // picture.
    Controller().BeforeStartDrag();
    EXPECT_EQ(Site().DragCursor(), crGridDrag);
    // Record 1, column 0 holds "r1c0", and the handler wraps it.
    EXPECT_EQ(Controller().DragText(), u"[r1c0]");
    const vcl::TSize size = Controller().DragImageSize();
    const vcl::TSize text = View->ViewInfo().MeasuringCanvas().MeasureText(u"[r1c0]");
    // The picture is 35 pixels wider and 10 pixels taller than the measured text.
    EXPECT_EQ(size.cx, text.cx + 35);
    EXPECT_EQ(size.cy, text.cy + 10);

    ui_test::TDibSurface surface(size.cx, size.cy);
    vcl::TCanvas frame;
    // The canvas draws into the bitmap through its device context; the handle is cleared before
    // the canvas goes.
    frame.SetHandle(surface.DC());
    TuiCanvas canvas(frame);
    Controller().DrawDragImage(canvas, {0, 0, size.cx, size.cy});
    frame.SetHandle(nullptr);
    TuiDrawParams params;
    // The selection colours of record 1, column 0: the fill for the background and the text colour
    // for lines and text.
    View->Styles().GetSelectionParams(View->ViewData().GetRecordAt(1), View->Columns(0), params);
    const auto fill = static_cast<vcl::TColor>(vcl::ColorToRGB(params.Color));
    const auto line = static_cast<vcl::TColor>(vcl::ColorToRGB(params.TextColor));
    const int middle = size.cy / 2;
    // The first 25 columns are filled, a line runs through x 25 to 27 at mid height, and a frame's
    // top row is at y 0.
    EXPECT_EQ(surface.Pixel(0, 0), fill);
    EXPECT_EQ(surface.Pixel(24, middle), fill);
    for (const int x : {25, 26, 27, size.cx - 1}) {
        EXPECT_EQ(surface.Pixel(x, middle), line) << x;
    }
    EXPECT_EQ(surface.Pixel(28, middle), fill);
    EXPECT_EQ(surface.Pixel(30, 0), line) << "the frame's top";
    EXPECT_EQ(surface.Pixel(30, 4), fill) << "the text lies 5 pixels in";
    int textPixels = 0;
    // Searches inside the frame, 5 pixels in, for pixels of the text.
    for (int y = 5; y < size.cy - 5; ++y) {
        for (int x = 30; x < size.cx - 5; ++x) {
            textPixels += surface.Pixel(x, y) == line ? 1 : 0;
        }
    }
    EXPECT_GT(textPixels, 0);

    // One selected record keeps the single-item cursor; two take the multi-item one.
    Data().SetMultiSelect(true);
    Data().ClearSelection();
    Data().ChangeRowSelection(2, true);
    ASSERT_EQ(Data().GetSelectedRowCount(), 1);
    // One selected record keeps the single-record cursor.
    Controller().BeforeStartDrag();
    EXPECT_EQ(Site().DragCursor(), crGridDrag);
    Data().ChangeRowSelection(3, true);
    Controller().BeforeStartDrag();
    EXPECT_EQ(Site().DragCursor(), crGridMultiDrag);

    // Without DragDropText the drag shows no picture.
    View->OptionsBehavior().SetDragDropText(false);
    Controller().BeforeStartDrag();
    // With DragDropText off, the picture's size is empty.
    EXPECT_EQ(Controller().DragImageSize(), vcl::TSize{});
}

TEST_F(GridTableControllerOnScreenTest, ARepaintInTheMiddleOfASizingKeepsTheLine) {
    Fill({u"A", u"B"}, 3);
    const vcl::TRect header = Controller().Placement().ColumnHeaders.at(0);
    const int32_t y = Centre(header).Y;
    const int width = Site().ClientWidth();
    const int height = Site().ClientHeight();
    Site().Repaint();
    // The site without a sizing line, to prove that the drag draws one.
    const std::vector<uint32_t> plain = ScreenPixels(width, height);
    ui_test::MouseDown(Site(), vcl::mbLeft, vcl::Point(header.Right, y));
    ui_test::MouseMove(Site(), vcl::Point(header.Right + 20, y), {vcl::ssLeft});
    const std::vector<uint32_t> sizing = ScreenPixels(width, height);
    ASSERT_NE(sizing, plain);
    // A full repaint during the sizing must show the line again.
    Site().Repaint();
    EXPECT_EQ(ScreenPixels(width, height), sizing);
    ui_test::MouseUp(Site(), vcl::mbLeft, vcl::Point(header.Right + 20, y));
    // The release applies the 20 pixels: 100 becomes 120.
    EXPECT_EQ(View->Columns(0)->Width(), 120);
}

TEST_F(GridTableControllerOnScreenTest, PullingTheMouseSelectsCellsAndScrollsBelowTheRows) {
    Fill({u"A", u"B", u"C", u"D", u"E"}, 100);
    View->OptionsSelection().SetCellMultiSelect(true);
    for (int32_t i = 0; i < View->ItemCount(); ++i) {
        // Five 60-pixel columns fit the client, so the pull below needs no horizontal scroll.
        View->Columns(i)->SetWidth(60);
    }
    ui_test::MouseDown(Site(), vcl::mbLeft, CellCentre(1, 1));
    // Pulling from record 1, column 1 through to record 3, column 3 selects rows 1 to 3 and
    // columns 1 to 3.
    ui_test::MouseMove(Site(), CellCentre(2, 2), {vcl::ssLeft});
    ui_test::MouseMove(Site(), CellCentre(3, 3), {vcl::ssLeft});
    EXPECT_EQ(Data().GetFocusedRowIndex(), 3);
    EXPECT_EQ(Controller().FocusedItem(), View->VisibleColumns(3));
    EXPECT_EQ(Data().GetSelectedRowCount(), 3);
    EXPECT_EQ(SelectedColumnIndexes(), (std::vector<int32_t>{1, 2, 3}));

    // Below the rows the records scroll under the held button, and the selection follows.
    const int32_t visible = Controller().VisibleRecordCount();
    // 20 pixels below the client, where the held button scrolls the records.
    const vcl::TPoint below = vcl::Point(CellCentre(3, 3).X, Site().ClientHeight() + 20);
    ui_test::MouseMove(Site(), below, {vcl::ssLeft});
    // Waits until the focus reaches a record that was beyond the first page.
    EXPECT_TRUE(ui_test::PumpUntil([&] { return Data().GetFocusedRowIndex() >= visible; }));
    ui_test::MouseUp(Site(), vcl::mbLeft, below);
    EXPECT_GT(Controller().TopRecordIndex(), 0);
    // Rows 1 to the focused record are selected, so their count equals the focused index: 15
    // focused gives 15 rows.
    EXPECT_EQ(Data().GetSelectedRowCount(), Data().GetFocusedRowIndex());
    const int32_t afterRelease = Data().GetFocusedRowIndex();
    // 200 milliseconds after the release the focus must not have moved.
    ui_test::PumpMessages(200);
    EXPECT_EQ(Data().GetFocusedRowIndex(), afterRelease) << "releasing the button stops the scrolling";
}

// Under the filter row and the new-item row the records stand lower: the controller places them where the view paints
// them, and pulling the mouse focuses the record painted under the pointer.
TEST_F(GridTableControllerOnScreenTest, PullingUnderTheSpecialRowsFocusesTheRecordPaintedUnderThePointer) {
    Fill({u"A", u"B"}, 40);
    View->FilterRow().SetVisible(true);
    View->NewItemRow().SetVisible(true);
    Data().SetMultiSelect(true);
    // PullFocusing makes the pulled pointer move the focus across records.
    View->OptionsBehavior().SetPullFocusing(true);
    ui_test::ProcessPendingMessages();
    auto& viewInfo = static_cast<TuiGridTableViewInfo&>(View->ViewInfo());
    // The controller's rows area must match where the view paints the rows under the special rows.
    EXPECT_EQ(Controller().Placement().RowsAreaBounds, viewInfo.Placement().RowsAreaBounds);
    const auto painted = [&](int32_t row) {
        // The centre of cell 1 of a row as the view painted it.
        return Centre(dynamic_cast<TuiGridDataRowViewInfo&>(viewInfo.Rows(row)).Cells(1).Bounds());
    };
    // Pressing on record 1 and pulling to record 3 focuses 3 and selects 3 records.
    ui_test::MouseDown(Site(), vcl::mbLeft, painted(1));
    ASSERT_EQ(Data().GetFocusedRowIndex(), 1);
    ui_test::MouseMove(Site(), painted(3), {vcl::ssLeft});
    EXPECT_EQ(Data().GetFocusedRowIndex(), 3);
    EXPECT_EQ(Data().GetSelectedRowCount(), 3);
    ui_test::MouseUp(Site(), vcl::mbLeft, painted(3));
}

TEST_F(GridTableControllerTest, ADraggedRowHeightIsClampedWhileTheAutomaticHeightStaysZero) {
    Fill({u"A"}, 10);
    // A fixed row height of 30 pixels, which the drag below changes.
    View->OptionsView().SetDataRowHeight(30);
    ASSERT_EQ(Controller().DataRowHeight(), 30);
    const TuiGridRowPlacement row = Controller().Placement().Rows.at(2);
    auto drag = [&](int32_t toY) {
        // A row sizing object started at the bottom edge of row 2's bounds.
        TuiGridRowSizingObject sizing(Controller(), row.Bounds, vcl::Point(5, row.Bounds.Bottom));
        bool accepted = false;
        sizing.DragAndDrop(vcl::Point(5, toY), accepted);
        EXPECT_TRUE(accepted);
        sizing.EndDragAndDrop(true);
    };
    // 12 pixels lower gives 30 + 12 = 42.
    drag(row.Bounds.Bottom + 12);
    EXPECT_EQ(View->OptionsView().DataRowHeight(), 42);
    // Far above the row's top, the height is clamped to the view's minimum and to at least 1.
    drag(row.Bounds.Top - 50);
    EXPECT_EQ(View->OptionsView().DataRowHeight(), std::max(1, View->MinDataRowHeight()));

    // The double click on a row's edge asks for the automatic height, which the rows measure again.
    Controller().SizeDataRows(0);
    EXPECT_EQ(View->OptionsView().DataRowHeight(), 0);
    EXPECT_GT(Controller().DataRowHeight(), 1);
}

// The application's view as its main window shows an import: 914 x 364 in the "Blue" skin, 500 records written in one
// update, then every column fitted.
TEST(GridTableControllerImportTest, AnImportLaysOutOnceInItemZeroOrderAndBestFitLaysOutOnceMore) {
    // The application's form and grid, loaded, sized 914 by 364 off the display and skinned.
    auto form = ui_test::CreateTestForm<ui_test::TApplicationGridForm>();
    ui_test::LoadApplicationGridView(*form);
    ui_test::ShowTestForm(*form, 914, 364, ui_test::TFormPlacement::OffScreen);
    form->Grid->LookAndFeel().SetSkinName(u"Blue");
    ui_test::ProcessPendingMessages();
    TuiGridTableView& view = *form->View;
    int32_t layouts = 0;
    // Set after the form is shown, so only the import and the fit count.
    form->Grid->SetOnLayoutChanged([&](TuiCustomGrid&, TuiCustomGridView*) { ++layouts; });

    TuiGridDataController& data = view.DataController();
    view.BeginUpdate();
    data.SetRecordCount(500);
    for (int32_t record = 0; record < 500; ++record) {
        // Column 0 counts down from 500, so record 499 holds 1.
        data.SetValue(record, 0, rtl::Variant(500 - record));
        // Every seventh record gets a long name, which widens column 1 when it is fitted.
        data.SetValue(record, 1, rtl::Variant(record % 7 == 0 ? u"不锈钢保温杯（大号，带滤网）" : u"中性笔"));
        data.SetValue(record, 3, rtl::Variant(u"个"));
    }
    view.EndUpdate();
    ui_test::ProcessPendingMessages();
    // The whole import inside one update lock lays out once.
    EXPECT_EQ(layouts, 1);

    TuiGridTableController& controller = view.Controller();
    const TuiGridTablePlacement placement = controller.Placement();
    ASSERT_GT(placement.Rows.size(), 5u);
    for (size_t row = 0; row < placement.Rows.size(); ++row) {
        // Placement's index is a row; GetRowInfo gives the record it shows.
        const int32_t record = data.GetRowInfo(placement.Rows[row].RecordIndex).RecordIndex;
        // The shown rows hold 1, 2, 3 and on, so records appear ascending by column 0: row 0 shows
        // record 499.
        EXPECT_EQ(rtl::VarToInteger(data.GetValue(record, 0)), static_cast<int32_t>(row) + 1) << row;
    }

    const int32_t narrowWidth = view.Columns(1)->Width();
    view.ApplyBestFit(nullptr, false, false);
    ui_test::ProcessPendingMessages();
    // The fit lays out once more.
    EXPECT_EQ(layouts, 2);
    EXPECT_GT(view.Columns(1)->Width(), narrowWidth);
    // The laid-out header takes the column's new width.
    EXPECT_EQ(controller.Placement().ColumnHeaders.at(1).Width(), view.Columns(1)->Width());
}

// The application's grid as the user meets it after an import: a click on a cell focuses it and shows it selected,
// in the selection's colour while the grid has the focus, and the other cells of the row stay unselected.
// The application's grid after an import of five lines, shown on the screen in its skin.
class GridImportedListTest : public testing::Test {
protected:
    // Loads the application's grid, shows it on the display in its skin, writes five records and
    // fits the columns.
    void SetUp() override {
        ui_test::LoadApplicationGridView(*Form);
        ui_test::ShowTestForm(*Form, 914, 364, ui_test::TFormPlacement::OnScreen);
        Form->Grid->LookAndFeel().SetSkinName(u"Blue");
        TuiGridDataController& data = View().DataController();
        View().BeginUpdate();
        data.SetRecordCount(5);
        for (int32_t record = 0; record < 5; ++record) {
            data.SetValue(record, 0, rtl::Variant(record + 1));
            data.SetValue(record, 1, rtl::Variant(u"中性笔"));
            data.SetValue(record, 3, rtl::Variant(u"个"));
        }
        View().EndUpdate();
        // Fitted before the test, as the application does after an import.
        View().ApplyBestFit(nullptr, false, false);
        ui_test::ProcessPendingMessages();
    }
    TuiGridTableView& View() { return *Form->View; }
    TuiGridSite& Site() { return View().Site(); }
    // What the site shows in rect now.
    std::vector<uint32_t> PixelsOf(const vcl::TRect& rect) {
        ui_test::TDibSurface surface(rect.Width(), rect.Height());
        HDC dc = GetDC(Site().Handle());
        BitBlt(surface.DC(), 0, 0, rect.Width(), rect.Height(), dc, rect.Left, rect.Top, SRCCOPY);
        ReleaseDC(Site().Handle(), dc);
        return surface.Pixels();
    }
    // The selection's colour as a pixel of a 32-bit DIB.
    uint32_t SelectedPixel(int32_t column) {
        TuiDrawParams selection;
        // The selection colours asked for with no record, for the given column.
        View().Styles().GetSelectionParams(nullptr, View().Columns(column), selection);
        const uint32_t colour = vcl::ColorToRGB(selection.Color);
        // The colour's low and third bytes are swapped to match the pixel layout of the capture.
        return ((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF);
    }
    // More than half of the cell's pixels have the selection's colour.
    ::testing::AssertionResult ShowsSelected(const vcl::TRect& cell, int32_t column) {
        const std::vector<uint32_t> shown = PixelsOf(cell);
        // Counts only exact matches of the colour.
        const auto count = std::count(shown.begin(), shown.end(), SelectedPixel(column));
        if (count > static_cast<long>(shown.size() / 2)) {
            return ::testing::AssertionSuccess();
        }
        // Reports the count on failure, so a cell painted in another shade shows how far off it
        // was.
        return ::testing::AssertionFailure() << count << " of " << shown.size() << " pixels in the selection's colour";
    }

    // The form is made with the fixture object, before SetUp runs.
    ui_test::TFormPtr<ui_test::TApplicationGridForm> Form = ui_test::CreateTestForm<ui_test::TApplicationGridForm>();
};

TEST_F(GridImportedListTest, AClickedCellShowsSelectedAndFocused) {
    TuiGridDataController& data = View().DataController();
    const TuiGridTablePlacement before = View().Controller().Placement();
    const vcl::TRect clicked = before.Rows.at(2).Cells.at(1);
    const vcl::TRect beside = before.Rows.at(2).Cells.at(3);
    // The cell before the click, to prove the click changed what it shows.
    const std::vector<uint32_t> unselected = PixelsOf(clicked);

    ui_test::Click(Site(), vcl::Point((clicked.Left + clicked.Right) / 2, (clicked.Top + clicked.Bottom) / 2));
    ui_test::ProcessPendingMessages();
    EXPECT_TRUE(Site().Focused());
    EXPECT_EQ(data.GetFocusedRowIndex(), 2);
    EXPECT_EQ(View().Controller().FocusedItem(), View().Columns(1));
    EXPECT_TRUE(data.IsRowSelected(2));
    EXPECT_TRUE(View().Controller().IsColumnSelected(View().Columns(1)));
    EXPECT_TRUE(View().HasFocus()) << "the grid holds the focus in its site";
    EXPECT_NE(PixelsOf(clicked), unselected);
    EXPECT_TRUE(ShowsSelected(clicked, 1)) << "the clicked cell is filled with the selection's colour";
    const std::vector<uint32_t> besidePixels = PixelsOf(beside);
    // Column 3 stays unselected, so not one of its pixels has the selection colour.
    EXPECT_EQ(std::count(besidePixels.begin(), besidePixels.end(), SelectedPixel(1)), 0)
        << "a cell of an unselected column stays as it was";
}

// Tabbed into and driven by the keys alone, the grid shows where its focus is: its first column has the focus from
// the start, as the first column shown takes it.
TEST_F(GridImportedListTest, TheKeysAloneShowTheFocusedCell) {
    // Before any key, the first shown column already holds the focus.
    EXPECT_EQ(View().Controller().FocusedItem(), View().VisibleColumns(0));
    Site().SetFocus();
    ui_test::ProcessPendingMessages();
    ASSERT_TRUE(Site().Focused());
    // After Down the focused record is 0.
    ui_test::PressKey(VK_DOWN);
    ui_test::ProcessPendingMessages();
    EXPECT_EQ(View().DataController().GetFocusedRowIndex(), 0);
    const vcl::TRect first = View().Controller().Placement().Rows.at(0).Cells.at(0);
    EXPECT_TRUE(ShowsSelected(first, 0)) << "the first line's first cell";
    // Right moves the focus and its selection colour to the second cell of the row.
    ui_test::PressKey(VK_RIGHT);
    ui_test::ProcessPendingMessages();
    const vcl::TRect second = View().Controller().Placement().Rows.at(0).Cells.at(1);
    EXPECT_TRUE(ShowsSelected(second, 1)) << "the first line's second cell";
}

TEST_F(GridTableControllerTest, InsInsertsUnderInsertingAndDownPastTheLastRowAppendsUnderAppending) {
    Fill({u"A"}, 3);
    ASSERT_TRUE(Controller().FocusRowAt(1));
    FocusSite();
    // With Inserting off, Insert adds nothing.
    View->OptionsData().SetInserting(false);
    ui_test::PressKey(VK_INSERT);
    EXPECT_EQ(Data().GetRecordCount(), 3);
    View->OptionsData().SetInserting(true);
    // With Inserting on, Insert adds a record and leaves it in edit state.
    ui_test::PressKey(VK_INSERT);
    EXPECT_EQ(Data().GetRecordCount(), 4);
    EXPECT_TRUE(Data().IsEditingRecord());
    // Cancel drops the record just inserted.
    Data().Cancel();
    ASSERT_EQ(Data().GetRecordCount(), 3);

    ASSERT_TRUE(Controller().FocusRowAt(2));
    // Down on the last record without Appending adds nothing.
    ui_test::PressKey(VK_DOWN);
    EXPECT_EQ(Data().GetRecordCount(), 3);
    EXPECT_FALSE(Data().IsEditingRecord());
    View->OptionsData().SetAppending(true);
    // With Appending on, Down on the last record appends one and focuses it.
    ui_test::PressKey(VK_DOWN);
    EXPECT_EQ(Data().GetRecordCount(), 4);
    EXPECT_EQ(Data().GetFocusedRowIndex(), 3);
    EXPECT_TRUE(Data().IsEditingRecord());
    // Down on the record being appended appends no other.
    ui_test::PressKey(VK_DOWN);
    EXPECT_EQ(Data().GetRecordCount(), 4);
}

TEST_F(GridTableControllerTest, FocusFirstCellOnNewRecordFocusesTheFirstItemAndReopensAnOpenEditor) {
    Fill({u"A", u"B"}, 3);
    // Editing is turned on, so an editor can be opened.
    View->OptionsData().SetEditing(true);
    View->OptionsBehavior().SetFocusFirstCellOnNewRecord(true);
    ASSERT_TRUE(Controller().FocusRowAt(1));
    FocusSite();
    Controller().SetFocusedItem(View->VisibleColumns(1));
    // With FocusFirstCellOnNewRecord the new record focuses its first column; no editor was open,
    // so none opens.
    Controller().InsertOrAppendRecord(false);
    EXPECT_EQ(Controller().FocusedItem(), View->VisibleColumns(0));
    EXPECT_FALSE(Controller().EditingController().IsEditing());
    Data().Cancel();

    Controller().SetFocusedItem(View->VisibleColumns(1));
    // An editor open on column 1 is moved to column 0 of the new record.
    ASSERT_TRUE(Controller().EditingController().OpenEditor(View->VisibleColumns(1)));
    Controller().InsertOrAppendRecord(false);
    EXPECT_EQ(Controller().FocusedItem(), View->VisibleColumns(0));
    EXPECT_TRUE(Controller().EditingController().IsEditing());
    EXPECT_EQ(Controller().EditingController().EditedItem(), View->VisibleColumns(0));

    // Off, the focused item stays.
    Controller().EditingController().CloseEditor(false);
    Data().Cancel();
    View->OptionsBehavior().SetFocusFirstCellOnNewRecord(false);
    Controller().SetFocusedItem(View->VisibleColumns(1));
    // With the option off, the focus stays on column 1.
    Controller().InsertOrAppendRecord(false);
    EXPECT_EQ(Controller().FocusedItem(), View->VisibleColumns(1));
}

} // namespace
} // namespace ui
