// Group rows and master rows opened and closed as a user does it: a click on the expand button, a double click on the
// row, Right and Left, and plus and minus of the keypad; those of the main keyboard are characters.

#include "rtl/WindowsApi.h"
#include "rtl/numbers/NumberConversions.h"
#include "tests/support/ui/MessagePump.h"
#include "tests/support/ui/SyntheticInput.h"
#include "tests/ui/grid/tableview/MasterDetailSupport.h"
#include "tests/ui/grid/tableview/viewinfo/GridTableLayoutSupport.h"
#include "ui/grid/customtable/controller/uiGridEditingController.h"
#include "ui/grid/customtable/data/uiGridDataController.h"
#include "ui/grid/customtable/uiCustomGridTableOptions.h"
#include "ui/grid/tableview/controller/uiGridTableController.h"
#include "ui/grid/tableview/uiGridColumn.h"
#include "ui/grid/tableview/uiGridRows.h"
#include "ui/grid/tableview/uiGridTableOptions.h"
#include "ui/grid/tableview/uiGridTableView.h"
#include "ui/grid/tableview/viewinfo/uiGridDataRowViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridFilterViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridTableViewInfo.h"
#include "ui/grid/view/uiGridSite.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

// The dark pixels of rect on the view painted as the site shows it: a plus has a bar more than a minus.
int32_t ExpandButtonInk(TuiGridTableView& view, const vcl::TRect& rect) {
    const vcl::TRect client = view.Site().GetClientBounds();
    ui_test::TGridCanvasSurface on(client.Width(), client.Height());
    view.Painter().Paint(&on.Canvas);
    int32_t ink = 0;
    for (int32_t y = rect.Top + 2; y < rect.Bottom - 2; ++y) {
        for (int32_t x = rect.Left + 2; x < rect.Right - 2; ++x) {
            const vcl::TColor pixel = on.Surface.Pixel(x, y);
            const int32_t sum = (pixel & 0xFF) + ((pixel >> 8) & 0xFF) + ((pixel >> 16) & 0xFF);
            ink += sum < 3 * 0x80 ? 1 : 0;
        }
    }
    return ink;
}

// Nine records in three groups of three, all collapsed, on a focused grid whose first group row has the focus.
class GridGroupRowExpansionTest : public ui_test::GridTableLayoutTest {
protected:
    GridGroupRowExpansionTest() : GridTableLayoutTest(ui_test::TFormPlacement::OnScreen) {}
    void SetUp() override {
        GridTableLayoutTest::SetUp();
        Fill(9);
        GroupByThrees();
        ui_test::ProcessPendingMessages();
        View->Site().SetFocus();
        ASSERT_TRUE(View->Controller().FocusRowAt(0));
        ui_test::ProcessPendingMessages();
        ASSERT_TRUE(View->Site().Focused());
    }
    TuiCustomGridRow* Row(int32_t index) const {
        return dynamic_cast<TuiCustomGridRow*>(View->ViewData().GetRecordAt(index));
    }
    const TuiCustomGridRowViewInfo& RowShown(int32_t index) {
        const TuiCustomGridRowViewInfo* row = static_cast<TuiGridTableViewInfo&>(View->ViewInfo()).RowOfRecord(index);
        EXPECT_NE(row, nullptr) << "row " << index << " is not laid out";
        return *row;
    }
    vcl::TRect ButtonOf(int32_t index) { return RowShown(index).ExpandButtonBounds(); }
    int32_t FocusedRow() const { return View->DataController().GetFocusedRowIndex(); }
};

// The row whose button was clicked takes the focus, so that the keys go on from it.
TEST_F(GridGroupRowExpansionTest, AClickOnTheExpandButtonOpensAndClosesTheRowAndFocusesIt) {
    const vcl::TRect button = ButtonOf(1);
    ASSERT_FALSE(button.IsEmpty());
    const int32_t plusInk = ExpandButtonInk(*View, button);
    ui_test::Click(View->Site(), ui_test::CentreOf(button));
    ui_test::ProcessPendingMessages();
    ASSERT_TRUE(Row(1)->GetExpanded());
    EXPECT_EQ(View->DataController().GetRowCount(), 6) << "the group's three records show";
    EXPECT_EQ(FocusedRow(), 1);
    EXPECT_LT(ExpandButtonInk(*View, ButtonOf(1)), plusInk) << "the button shows a minus";
    ui_test::PressKey(VK_DOWN);
    ui_test::ProcessPendingMessages();
    EXPECT_EQ(FocusedRow(), 2) << "Down goes on to the group's first record";

    // The button's whole indent takes the click, not only the box.
    const vcl::TRect area = RowShown(1).ExpandButtonArea();
    ui_test::Click(View->Site(), vcl::Point(area.Left + 1, area.Bottom - 2));
    ui_test::ProcessPendingMessages();
    EXPECT_FALSE(Row(1)->GetExpanded());
    EXPECT_EQ(ExpandButtonInk(*View, ButtonOf(1)), plusInk);
    EXPECT_EQ(FocusedRow(), 1);
    ui_test::PressKey(VK_DOWN);
    ui_test::ProcessPendingMessages();
    EXPECT_EQ(FocusedRow(), 2) << "Down goes on to the next group row";
}

TEST_F(GridGroupRowExpansionTest, ADoubleClickOnTheCaptionOpensAndClosesTheRow) {
    const vcl::TRect caption = RowShown(2).Bounds();
    const vcl::TPoint point{caption.Right - 20, (caption.Top + caption.Bottom) / 2};
    ui_test::DoubleClick(View->Site(), point);
    ui_test::ProcessPendingMessages();
    EXPECT_TRUE(Row(2)->GetExpanded());
    EXPECT_EQ(FocusedRow(), 2) << "the first click focused the row";
    ui_test::DoubleClick(View->Site(), point);
    ui_test::ProcessPendingMessages();
    EXPECT_FALSE(Row(2)->GetExpanded());
}

// Plus, minus and "=" of the main keyboard are characters: they open and close nothing.
TEST_F(GridGroupRowExpansionTest, ArrowsAndPlusAndMinusOfTheKeypadOpenAndCloseTheFocusedRow) {
    View->OptionsBehavior().SetIncSearch(true);
    View->Controller().SetFocusedItem(View->Columns(0));
    struct TCase {
        uint16_t Key;
        vcl::TShiftState Shift;
        bool Expanded;
    };
    const TCase cases[] = {
        {VK_RIGHT, {}, true},
        {VK_LEFT, {}, false},
        {VK_ADD, {}, true},
        {VK_SUBTRACT, {}, false},
        {VK_OEM_PLUS, {vcl::ssShift}, false},
        {VK_OEM_PLUS, {}, false},
        {VK_ADD, {}, true},
        {VK_OEM_MINUS, {}, true},
        {VK_LEFT, {}, false},
        {VK_MULTIPLY, {}, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "key " << c.Key << " shift " << c.Shift.Contains(vcl::ssShift));
        ui_test::PressKey(c.Key, c.Shift);
        ui_test::ProcessPendingMessages();
        EXPECT_EQ(Row(0)->GetExpanded(), c.Expanded);
        EXPECT_EQ(FocusedRow(), 0);
        EXPECT_EQ(View->Controller().LeftPos(), 0) << "the key did not scroll the view";
        EXPECT_TRUE(View->Controller().IncSearch().Text().empty()) << "the key's character searched nothing";
    }
    // The character swallowed was the key's own: the next one typed searches.
    ui_test::TypeText(u"I");
    EXPECT_EQ(View->Controller().IncSearch().Text(), u"I");
}

// A hundred groups of three, the view scrolled down to a collapsed group row with the focus, the filter bar shown. A
// sort by a click on a header, or the filter cleared by the filter bar's button, gives the group another first
// record: the group row keeps the focus, stays collapsed and in sight, and so do the other group rows.
class GridFocusedGroupRowTest : public GridGroupRowExpansionTest {
protected:
    static constexpr int32_t FocusedGroup = 40;
    void SetUp() override {
        GridTableLayoutTest::SetUp();
        Fill(300);
        GroupByThrees();
        View->FilterBox().SetVisible(fvAlways);
        ui_test::ProcessPendingMessages();
        View->Site().SetFocus();
        View->Controller().SetTopRecordIndex(FocusedGroup - 2);
        ASSERT_TRUE(View->Controller().FocusRowAt(FocusedGroup));
        ui_test::ProcessPendingMessages();
    }
    void ExpectGroupRowKept() {
        EXPECT_EQ(View->DataController().GetRowCount(), 100) << "every group stays collapsed";
        EXPECT_EQ(FocusedRow(), FocusedGroup);
        const int32_t top = View->Controller().TopRecordIndex();
        EXPECT_LE(top, FocusedGroup);
        EXPECT_LT(FocusedGroup, top + View->Controller().VisibleRecordCount()) << "the focused row is in sight";
    }
    void ClickFilterBarClose() {
        const vcl::TRect button =
            static_cast<TuiGridTableViewInfo&>(View->ViewInfo()).FilterBar().ButtonBounds(fbbClose);
        ASSERT_FALSE(button.IsEmpty());
        ui_test::Click(View->Site(), ui_test::CentreOf(button));
        ui_test::ProcessPendingMessages();
    }
};

// The second click sorts the names down, which puts another record first in each group.
TEST_F(GridFocusedGroupRowTest, ASortByAHeaderClickKeepsTheFocusedGroupRowCollapsedAndInSight) {
    for (const TuiDataSortOrder order : {soAscending, soDescending}) {
        ui_test::Click(View->Site(), ui_test::CentreOf(View->Controller().Placement().ColumnHeaders.at(0)));
        ui_test::ProcessPendingMessages();
        ASSERT_EQ(View->Columns(0)->SortOrder(), order);
        ExpectGroupRowKept();
    }
}

TEST_F(GridFocusedGroupRowTest, ClearingTheFilterByTheBarsButtonKeepsTheFocusedGroupRowCollapsedAndInSight) {
    TuiGridDataController& data = View->DataController();
    // Each group's first record filtered out.
    for (int32_t group = 0; group < 100; ++group) {
        data.Filter().AddItem(nullptr, View->Columns(0), fokNotEqual,
                              rtl::Variant(rtl::UnicodeString(u"Item ") + rtl::IntToStr(group * 3)), u"");
    }
    data.Filter().SetActive(true);
    ui_test::ProcessPendingMessages();
    ASSERT_TRUE(View->Controller().FocusRowAt(FocusedGroup));
    ui_test::ProcessPendingMessages();
    ClickFilterBarClose();
    ASSERT_FALSE(data.Filter().IsFiltering());
    ExpectGroupRowKept();
}

// A master row of orders with their lines: its button opens its details, plus and minus too; the characters of plus
// and minus reach no editor of the focused cell.
class GridMasterRowExpansionTest : public ui_test::MasterDetailTest {
protected:
    GridMasterRowExpansionTest() : MasterDetailTest(ui_test::TFormPlacement::OnScreen) {}
    void SetUp() override {
        MasterDetailTest::SetUp();
        Grid->SetAlign(vcl::alClient);
        for (int32_t order = 0; order < OrderCount; ++order) {
            FillLines(order, 2);
        }
        ui_test::PumpMessages(20);
    }
    const TuiCustomGridRowViewInfo& RowShown(int32_t order) {
        const TuiCustomGridRowViewInfo* row = static_cast<TuiGridTableViewInfo&>(Orders->ViewInfo()).RowOfRecord(order);
        EXPECT_NE(row, nullptr) << "order " << order << " is not laid out";
        return *row;
    }
    bool Expanded(int32_t order) { return Orders->DataController().IsDetailExpanded(order); }
};

TEST_F(GridMasterRowExpansionTest, TheExpandButtonOpensAndClosesTheOrdersDetails) {
    ui_test::Click(Orders->Site(), ui_test::CentreOf(RowShown(1).ExpandButtonBounds()));
    ui_test::ProcessPendingMessages();
    EXPECT_TRUE(Expanded(1));
    EXPECT_FALSE(Expanded(0));
    EXPECT_NE(Orders->DataController().GetFocusedRecordIndex(), 1) << "the click on the button focuses nothing";
    ui_test::Click(Orders->Site(), ui_test::CentreOf(RowShown(1).ExpandButtonBounds()));
    ui_test::ProcessPendingMessages();
    EXPECT_FALSE(Expanded(1));
}

TEST_F(GridMasterRowExpansionTest, PlusAndMinusOfTheKeypadOpenAndCloseTheFocusedOrderAndOpenNoEditor) {
    // Focused by the keys, so that no click opened the cell's editor first.
    Orders->Site().SetFocus();
    ASSERT_TRUE(Orders->Controller().FocusRowAt(0));
    Orders->Controller().SetFocusedItem(Orders->Columns(0));
    ui_test::ProcessPendingMessages();
    ASSERT_TRUE(Orders->IsFocused());
    ASSERT_FALSE(Orders->Controller().EditingController().IsEditing());
    for (const uint16_t key : {VK_ADD, VK_SUBTRACT}) {
        SCOPED_TRACE(::testing::Message() << "key " << key);
        ui_test::PressKey(key);
        ui_test::ProcessPendingMessages();
        EXPECT_EQ(Expanded(0), key == VK_ADD);
        EXPECT_FALSE(Orders->Controller().EditingController().IsEditing()) << "the character opened an editor";
    }
}

// Typed on the main keyboard, "-5" goes whole into the focused cell's editor and the order stays closed.
TEST_F(GridMasterRowExpansionTest, MinusOfTheMainKeyboardIsTypedIntoTheEditor) {
    Orders->Site().SetFocus();
    ASSERT_TRUE(Orders->Controller().FocusRowAt(0));
    Orders->Controller().SetFocusedItem(Orders->Columns(0));
    ui_test::ProcessPendingMessages();
    ASSERT_FALSE(Orders->Controller().EditingController().IsEditing());
    ui_test::PressKey(VK_OEM_MINUS);
    ui_test::PressKey('5');
    ui_test::ProcessPendingMessages();
    EXPECT_FALSE(Expanded(0));
    ASSERT_TRUE(Orders->Controller().EditingController().IsEditing());
    EXPECT_EQ(Orders->Controller().EditingController().Edit()->GetDisplayText(), u"-5");
}

} // namespace
} // namespace ui
