/*
 * Tests the quick-customization popup that drops down from the indicator's header item of a table
 * view: opening it by a click, the item's hot and pressed painting, its hint, its size with many
 * entries, unticking entries to hide columns, reordering by dragging inside its check list, and
 * scrolling a list of several columns during a drag. The fixture puts a 400 by 300 grid on a form
 * shown on screen, with four string columns "A" to "D" of width 40, the group-by box off and quick
 * customization on. Helpers click the header item, read its pixels back, list the captions in
 * index order and start a drag in the list without releasing it. Each test opens the popup through
 * OpenPopup, and TearDown closes any popup still open before the base teardown runs.
 */
#include "ui/grid/tableview/customization/uiGridColumnsCustomizationPopup.h"

#include "rtl/WindowsApi.h"
#include "rtl/numbers/NumberConversions.h"
#include "tests/support/ui/DibSurface.h"
#include "tests/support/ui/HeldTimers.h"
#include "tests/support/ui/MessagePump.h"
#include "tests/support/ui/SyntheticInput.h"
#include "tests/ui/grid/GridTestSupport.h"
#include "ui/core/controls/services/uiTimers.h"
#include "ui/core/painters/uiLookAndFeels.h"
#include "ui/data/values/uiReferenceValueTypes.h"
#include "ui/data/values/uiScalarValueTypes.h"
#include "ui/grid/control/uiGridLevel.h"
#include "ui/grid/customtable/data/uiGridDataController.h"
#include "ui/grid/tableview/controller/uiGridTableController.h"
#include "ui/grid/tableview/uiGridColumn.h"
#include "ui/grid/tableview/uiGridTableOptions.h"
#include "ui/grid/tableview/uiGridTableView.h"
#include "ui/grid/tableview/viewinfo/uiGridIndicatorViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridTableViewInfo.h"
#include "ui/grid/view/uiGridHintHelper.h"
#include "ui/grid/view/uiGridSite.h"
#include "vcl/hints/HintWindow.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace ui {
namespace {

class GridColumnsCustomizationPopupTest : public ui_test::GridOnFormTest {
protected:
    // The form is shown on screen because the tests read pixels back from the site's window and
    // wait on hints and mouse tracking.
    GridColumnsCustomizationPopupTest() : GridOnFormTest(ui_test::TFormPlacement::OnScreen) {}
    void SetUp() override {
        GridOnFormTest::SetUp();
        Grid->SetBounds(0, 0, 400, 300);
        View = new TuiGridTableView(Form.get());
        Grid->Levels().Add().SetGridView(View);
        View->OptionsView().SetGroupByBox(false);
        // Quick customization is what lets a click on the indicator's header item open the popup
        // that every test here uses.
        View->OptionsCustomize().SetColumnsQuickCustomization(true);
        AddColumns(4);
        // Lets the view lay out and paint before any test measures the header item.
        ui_test::ProcessPendingMessages();
    }
    void TearDown() override {
        // No popup may exist when a test never opened one, so the close-up only runs on a non-null
        // popup.
        if (TuiCustomGridItemsCustomizationPopup* popup = Controller().ExistingItemsCustomizationPopup()) {
            popup->CloseUp();
        }
        GridOnFormTest::TearDown();
    }
    // Columns named "A", "B", ... in index order.
    void AddColumns(int32_t count) {
        for (int32_t i = 0; i < count; ++i) {
            TuiGridColumn* column = View->CreateColumn();
            View->DataController().ChangeValueTypeClass(column->Index(), &TuiStringValueType::Instance());
            // The letter comes from ItemCount after the new column is added, so the letters keep
            // running across calls: with four columns already present, AddColumns(1) makes
            // ItemCount 5 and the caption "E".
            column->SetCaption(std::u16string(1, static_cast<char16_t>(u'A' + View->ItemCount() - 1)));
            column->SetWidth(40);
        }
    }
    TuiGridTableController& Controller() { return View->Controller(); }
    TuiGridSite& Site() { return View->Site(); }
    // The indicator's header item, in the site's client coordinates, is the spot a click on which
    // opens the popup.
    vcl::TRect HeaderItem() {
        return static_cast<TuiGridTableViewInfo&>(View->ViewInfo()).Indicator().HeaderItemBounds();
    }
    TuiGridColumnsCustomizationPopup& OpenPopup() {
        ui_test::Click(Site(), ui_test::CentreOf(HeaderItem()));
        ui_test::ProcessPendingMessages();
        // The cast takes the controller's popup to be the columns kind, which is what this view
        // opens.
        return static_cast<TuiGridColumnsCustomizationPopup&>(Controller().ItemsCustomizationPopup());
    }
    TuiGridCustomizationInnerCheckListBox& List(TuiGridColumnsCustomizationPopup& popup) {
        return popup.CheckListBox().InnerList();
    }
    std::vector<rtl::UnicodeString> ItemCaptions() {
        std::vector<rtl::UnicodeString> captions;
        for (int32_t i = 0; i < View->ItemCount(); ++i) {
            captions.push_back(View->Columns(i)->Caption());
        }
        return captions;
    }
    // Repaints the site and copies its window into a surface that reaches the item's bottom-right
    // corner, so surface coordinates equal client coordinates; the item's pixels come back row by
    // row and can be compared across states.
    std::vector<uint32_t> ItemPixels() {
        const vcl::TRect item = HeaderItem();
        Site().Repaint();
        ui_test::TDibSurface surface(item.Right, item.Bottom);
        ui_test::CopyWindowPixels(Site().WindowHandle(), surface);
        std::vector<uint32_t> pixels;
        for (int y = item.Top; y < item.Bottom; ++y) {
            for (int x = item.Left; x < item.Right; ++x) {
                pixels.push_back(surface.Pixel(x, y));
            }
        }
        return pixels;
    }
    // Presses entry from on its text (clear of its check) and drags to the point at the given height of the list.
    void DragEntry(TuiGridCustomizationInnerCheckListBox& list, int32_t from, int32_t toY) {
        const vcl::TRect row = list.ItemRect(from);
        // Ten pixels in from the row's right end keeps the press away from the check, so it starts
        // a drag instead of toggling the entry.
        const int32_t x = row.Right - 10;
        ui_test::MouseDown(list, vcl::mbLeft, vcl::Point(x, (row.Top + row.Bottom) / 2));
        // The move carries the held left button, so the list treats it as a drag; no button-up is
        // sent and the caller must end the drag.
        ui_test::MouseMove(list, vcl::Point(x, toY), {vcl::ssLeft});
    }

    TuiGridTableView* View = nullptr;
};

TEST_F(GridColumnsCustomizationPopupTest, AClickOnTheIndicatorsHeaderDropsTheColumnsDownAndShowsItPressed) {
    Grid->LookAndFeel().SetKind(lfOffice11);
    ui_test::ProcessPendingMessages();
    // Sixty pixels past the item's bottom-right corner the pointer is off the item, so these
    // pixels show the normal state.
    ui_test::MouseMove(Site(), vcl::Point(HeaderItem().Right + 60, HeaderItem().Bottom + 60));
    const std::vector<uint32_t> normal = ItemPixels();
    ui_test::MouseMove(Site(), ui_test::CentreOf(HeaderItem()));
    EXPECT_TRUE(Controller().IsIndicatorHeaderHot());
    const std::vector<uint32_t> hot = ItemPixels();
    EXPECT_NE(hot, normal) << "hot under the pointer";

    TuiGridColumnsCustomizationPopup& popup = OpenPopup();
    ASSERT_TRUE(popup.IsShown());
    EXPECT_TRUE(Controller().IsColumnsCustomizationPopupShown());
    TuiCheckListBoxItems& entries = popup.CheckListBox().Items();
    ASSERT_EQ(entries.Count(), 4);
    for (int32_t i = 0; i < entries.Count(); ++i) {
        EXPECT_EQ(entries.GetItem(i)->Text(), View->Columns(i)->Caption());
        EXPECT_TRUE(entries.GetItem(i)->Checked());
    }
    const std::vector<uint32_t> pressed = ItemPixels();
    // The pressed item must differ from both the normal and the hot one.
    EXPECT_NE(pressed, normal);
    EXPECT_NE(pressed, hot);
    // A second paint while pressed must match the first, which shows the pressed look is a steady
    // state.
    EXPECT_EQ(ItemPixels(), pressed) << "painting twice gives the same pixels";

    ui_test::PressKey(VK_ESCAPE);
    EXPECT_FALSE(popup.IsShown());
}

TEST_F(GridColumnsCustomizationPopupTest, TheHintShowsWholeOnOneLineBelowTheItem) {
    const vcl::TRect item = HeaderItem();
    ui_test::MouseMove(Site(), ui_test::CentreOf(item));
    // Gives the hint time to appear before it is checked.
    ui_test::PumpMessages(50);
    TuiGridHintHelper& hints = Controller().HintHelper();
    ASSERT_TRUE(hints.IsHintShown());
    EXPECT_EQ(hints.HintWindow()->Caption(), u"Click here to show/hide/move columns");
    RECT window{};
    GetWindowRect(hints.HintWindow()->WindowHandle(), &window);
    // The hint's top is expected five pixels below the item's bottom, in screen coordinates,
    // within eight pixels either way.
    const vcl::TPoint below = Site().ClientToScreen(vcl::Point(item.Left, item.Top + item.Height() + 5));
    EXPECT_LE(std::abs(window.top - below.Y), 8);
    // Two text lines of "Qq" plus eight pixels is taller than any one-line hint, so a shorter
    // window holds the caption on one line.
    EXPECT_LT(window.bottom - window.top, 2 * View->ViewInfo().Canvas().GetTextHeight(u"Qq") + 8) << "one line";
    // The mouse tracking's timer notices the pointer has left.
    ui_test::MouseMove(Site(), vcl::Point(item.Right + 100, item.Bottom + 100));
    EXPECT_TRUE(ui_test::PumpUntil([&] { return !hints.IsHintShown(); }));
}

TEST_F(GridColumnsCustomizationPopupTest, FortyColumnsWithAMaximumOfTenShowTenRowsAndAScrollBar) {
    // Thirty-six more columns on top of the fixture's four make forty entries, against a maximum
    // of ten rows.
    AddColumns(36);
    View->OptionsCustomize().SetColumnsQuickCustomizationMaxDropDownCount(10);
    TuiGridColumnsCustomizationPopup& popup = OpenPopup();
    ASSERT_TRUE(popup.IsShown());
    TuiGridCustomizationCheckListBox& list = popup.CheckListBox();
    EXPECT_EQ(list.GetItemCount(), 40);
    EXPECT_EQ(popup.VisibleRowCount(), 10);
    EXPECT_EQ(list.Height(), list.GetHeightForRows(10));
    // Forty entries in ten rows need a vertical scroll bar, so the width is the optimal one plus
    // the scroll bar's width, and Columns of 0 keeps the list in one column.
    EXPECT_EQ(list.Width(), list.CalcOptimalWidth() + GetSystemMetrics(SM_CXVSCROLL));
    EXPECT_EQ(list.Columns(), 0);
}

TEST_F(GridColumnsCustomizationPopupTest, UntickingHidesTheColumnAtOnceAndKeepsTheEntry) {
    TuiGridColumn* columnB = View->Columns(1);
    int moves = 0;
    // The event must fire once, and only for B.
    View->SetOnColumnPosChanged([&](TuiGridTableView&, TuiGridColumn* column) {
        ++moves;
        EXPECT_EQ(column, columnB);
    });
    TuiGridColumnsCustomizationPopup& popup = OpenPopup();
    TuiGridCustomizationInnerCheckListBox& list = List(popup);
    ui_test::Click(list, ui_test::CentreOf(list.GetCheckRect(list.ItemRect(1), false)));
    EXPECT_FALSE(columnB->Visible());
    EXPECT_EQ(moves, 1);
    // The popup stays open and keeps all four entries; only B's tick goes.
    EXPECT_TRUE(popup.IsShown());
    ASSERT_EQ(popup.CheckListBox().GetItemCount(), 4);
    EXPECT_FALSE(popup.CheckListBox().Items().GetItem(1)->Checked());
}

TEST_F(GridColumnsCustomizationPopupTest, TwoSelectedEntriesDroppedAtTheTopTakeTheFirstPlacesInListOrder) {
    int moves = 0;
    View->SetOnColumnPosChanged([&](TuiGridTableView&, TuiGridColumn*) { ++moves; });
    TuiGridColumnsCustomizationPopup& popup = OpenPopup();
    TuiGridCustomizationInnerCheckListBox& list = List(popup);
    // C and D are selected, and the drag starts from C.
    popup.CheckListBox().SetItemSelected(2, true);
    popup.CheckListBox().SetItemSelected(3, true);
    const vcl::TRect first = list.ItemRect(0);
    // Two pixels below the first row's top lies above its middle, so the drop line goes before A
    // at index 0.
    DragEntry(list, 2, first.Top + 2);
    EXPECT_TRUE(list.IsDragging());
    EXPECT_EQ(list.DropIndex(), 0);

    // The arrows stand at both ends of the line above the first entry, pointing at each other.
    const std::array<vcl::TRect, 2> boxes = list.InsertionArrowBoxes(0);
    EXPECT_LT(boxes[0].Right, boxes[1].Left);
    EXPECT_LE(boxes[0].Left - list.ClientRect().Left, 2);
    EXPECT_LE(list.ClientRect().Right - boxes[1].Right, 2);
    // The arrows are centred on the drop line, which for index 0 is the first row's top.
    EXPECT_EQ((boxes[0].Top + boxes[0].Bottom) / 2, first.Top);
    EXPECT_EQ(boxes[0].Top, boxes[1].Top);
    ui_test::ProcessPendingMessages();
    ui_test::TDibSurface shown(list.ClientWidth(), list.ClientHeight());
    ui_test::CopyWindowPixels(list.WindowHandle(), shown);
    for (const vcl::TRect& box : boxes) {
        bool lime = false;
        // The box above row 0 can start above the client area, so rows are taken from 0; each box
        // must hold at least one lime pixel.
        for (int y = std::max(0, box.Top); y < box.Bottom; ++y) {
            for (int x = box.Left; x < box.Right; ++x) {
                lime = lime || static_cast<uint32_t>(shown.Pixel(x, y)) == vcl::ColorToRGB(vcl::clLime);
            }
        }
        EXPECT_TRUE(lime) << box.Left;
    }

    ui_test::MouseUp(list, vcl::mbLeft, vcl::Point(first.Right - 10, first.Top + 2));
    // Both selected entries move together in list order, C then D, before A; one position event
    // fires per moved column, and the selection follows them to places 0 and 1.
    EXPECT_EQ(ItemCaptions(), (std::vector<rtl::UnicodeString>{u"C", u"D", u"A", u"B"}));
    EXPECT_EQ(moves, 2);
    EXPECT_TRUE(popup.CheckListBox().IsItemSelected(0));
    EXPECT_TRUE(popup.CheckListBox().IsItemSelected(1));
    EXPECT_FALSE(popup.CheckListBox().IsItemSelected(2));
}

TEST_F(GridColumnsCustomizationPopupTest, AnEntryDroppedLowerLandsAtTheDropLine) {
    TuiGridColumnsCustomizationPopup& popup = OpenPopup();
    TuiGridCustomizationInnerCheckListBox& list = List(popup);
    const vcl::TRect third = list.ItemRect(2);
    // Below the third entry's middle: before the fourth.
    DragEntry(list, 0, third.Bottom - 2);
    EXPECT_EQ(list.DropIndex(), 3);
    ui_test::MouseUp(list, vcl::mbLeft, vcl::Point(third.Right - 10, third.Bottom - 2));
    EXPECT_EQ(ItemCaptions(), (std::vector<rtl::UnicodeString>{u"B", u"C", u"A", u"D"}));

    // Below the last entry's middle: the end.
    const vcl::TRect last = list.ItemRect(3);
    // Entry 0 is now B; dropping it at index 4, the end, gives C, A, D, B.
    DragEntry(list, 0, last.Bottom - 2);
    EXPECT_EQ(list.DropIndex(), 4);
    ui_test::MouseUp(list, vcl::mbLeft, vcl::Point(last.Right - 10, last.Bottom - 2));
    EXPECT_EQ(ItemCaptions(), (std::vector<rtl::UnicodeString>{u"C", u"A", u"D", u"B"}));
}

TEST_F(GridColumnsCustomizationPopupTest, WithReorderingDisabledEntriesCannotBeDragged) {
    View->OptionsCustomize().SetColumnsQuickCustomizationReordering(qcrDisabled);
    TuiGridColumnsCustomizationPopup& popup = OpenPopup();
    TuiGridCustomizationInnerCheckListBox& list = List(popup);
    const vcl::TRect last = list.ItemRect(3);
    DragEntry(list, 0, last.Bottom - 2);
    EXPECT_FALSE(list.IsDragging());
    // With reordering disabled no drag starts, so there is no drop line and the order stays as it
    // was.
    EXPECT_EQ(list.DropIndex(), -1);
    ui_test::MouseUp(list, vcl::mbLeft, vcl::Point(last.Right - 10, last.Bottom - 2));
    EXPECT_EQ(ItemCaptions(), (std::vector<rtl::UnicodeString>{u"A", u"B", u"C", u"D"}));
}

// The cases fit the number of columns to the rows' total height over the available height, rounded
// up and kept between one and the entry count: 200 pixels of rows need one column in 200, two in
// 199 or 100, three in 99 (2 × 99 < 200), and the eleven of 19 pixels are cut to ten.
TEST(GridCustomizationPopupColumns, ColumnsGrowUntilTheListFitsButNeverPastOneEntryEach) {
    const struct {
        int32_t Entries, RowHeight, Available, Columns;
    } cases[] = {
        {10, 20, 200, 1}, {10, 20, 199, 2}, {10, 20, 100, 2}, {10, 20, 99, 3},
        {10, 20, 19, 10}, {10, 20, 0, 10},  {0, 20, 0, 1},    {1, 20, -5, 1},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(CustomizationPopupColumnsToFit(testCase.Entries, testCase.RowHeight, testCase.Available),
                  testCase.Columns)
            << testCase.Entries << " " << testCase.Available;
    }
}

// A list too tall for the screen spreads over columns, more than its width shows: an entry held near the right edge
// scrolls it a column forward at each tick, near the left edge back; between them, and in a list of one column, it
// stays.
TEST_F(GridColumnsCustomizationPopupTest, ADragNearASideOfAListOfColumnsScrollsItAColumnAtATick) {
    using TAutoScroll = TuiGridCustomizationInnerCheckListBox::TAutoScroll;
    // Held timers keep the list's timers from firing on their own; the test reads their intervals
    // and fires them with Tick.
    ui_test::THeldTimers timers;
    {
        TuiGridColumnsCustomizationPopup& popup = OpenPopup();
        TuiGridCustomizationInnerCheckListBox& list = List(popup);
        // With the fixture's four entries the list has one column, so a drag near its right edge
        // must not scroll.
        ASSERT_LT(list.Columns(), 2);
        const vcl::TRect client = list.ClientRect();
        DragEntry(list, 0, list.ItemRect(2).Top + 2);
        ui_test::MouseMove(list, vcl::Point(client.Right - 3, list.ItemRect(2).Top + 2), {vcl::ssLeft});
        EXPECT_EQ(list.AutoScrollDirection(), TAutoScroll::None) << "one column";
        ui_test::MouseUp(list, vcl::mbLeft, vcl::Point(client.Right - 3, list.ItemRect(2).Top + 2));
        // Closing here makes the next OpenPopup build a popup for the 424 columns.
        popup.CloseUp();
        ui_test::ProcessPendingMessages();
    }
    // Adding the columns inside one update, with long captions, gives a list too tall for the
    // screen and too wide to show all its columns.
    View->BeginUpdate();
    for (int32_t i = 0; i < 420; ++i) {
        AddColumns(1);
        View->Columns(View->ItemCount() - 1)
            ->SetCaption(u"A column of the sales list with a caption far too long for one screen " + rtl::IntToStr(i));
    }
    View->EndUpdate();
    ui_test::ProcessPendingMessages();
    TuiGridColumnsCustomizationPopup& popup = OpenPopup();
    TuiGridCustomizationInnerCheckListBox& list = List(popup);
    ASSERT_GE(list.Columns(), 2);
    const vcl::TRect client = list.ClientRect();
    const int32_t rows = popup.VisibleRowCount();
    // The last row of the first column still shares the first entry's left edge, so the horizontal
    // scroll bar costs no row; entry rows starts the second column, and the gap between the two
    // lefts is one column's width.
    EXPECT_EQ(list.ItemRect(rows - 1).Left, list.ItemRect(0).Left) << "the scroll bar takes no row of a column";
    EXPECT_GT(list.ItemRect(rows).Left, list.ItemRect(0).Left);
    const int32_t columnWidth = list.ItemRect(rows).Left - list.ItemRect(0).Left;
    ASSERT_GE(list.ItemRect(list.Count() - 1).Left, client.Right + columnWidth) << "two columns more than shown";
    const int32_t y = list.ItemRect(1).Top + 2;
    DragEntry(list, 0, y);
    ASSERT_TRUE(list.IsDragging());

    // Ten pixels in from the right edge scrolls forward every 400 milliseconds; each tick moves
    // TopIndex by one column of rows, so two ticks give 2 × rows.
    ui_test::MouseMove(list, vcl::Point(client.Right - 10, y), {vcl::ssLeft});
    EXPECT_EQ(list.AutoScrollDirection(), TAutoScroll::Forward);
    ASSERT_NE(list.AutoScrollTimer(), nullptr);
    EXPECT_EQ(timers.IntervalOf(*list.AutoScrollTimer()), 400u);
    timers.Tick(*list.AutoScrollTimer());
    EXPECT_EQ(list.TopIndex(), rows);
    timers.Tick(*list.AutoScrollTimer());
    EXPECT_EQ(list.TopIndex(), 2 * rows);
    // After scrolling, the drop index is worked out again for the same point, so the line stays
    // with the entries under the pointer.
    EXPECT_EQ(list.DropIndex(), list.DropIndexAt(vcl::Point(client.Right - 10, y))) << "the line follows the entries";

    ui_test::MouseMove(list, vcl::Point(client.Left + 10, y), {vcl::ssLeft});
    EXPECT_EQ(list.AutoScrollDirection(), TAutoScroll::Back);
    timers.Tick(*list.AutoScrollTimer());
    EXPECT_EQ(list.TopIndex(), rows);

    // Between the edges the scrolling stops and its timer is cleared.
    ui_test::MouseMove(list, vcl::Point((client.Left + client.Right) / 2, y), {vcl::ssLeft});
    EXPECT_EQ(list.AutoScrollDirection(), TAutoScroll::None);
    EXPECT_FALSE(timers.IsSet(*list.AutoScrollTimer()));
    // Going back to the edge restarts scrolling, so the following drop shows that releasing the
    // button stops it too.
    ui_test::MouseMove(list, vcl::Point(client.Right - 10, y), {vcl::ssLeft});
    ui_test::MouseUp(list, vcl::mbLeft, vcl::Point(client.Right - 10, y));
    EXPECT_EQ(list.AutoScrollDirection(), TAutoScroll::None) << "the drop ends the scrolling";
    EXPECT_FALSE(timers.IsSet(*list.AutoScrollTimer()));
}

} // namespace
} // namespace ui
