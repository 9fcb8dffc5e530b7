// Focus and keys between a master view and the details its rows show, as a user presses them.
#include "rtl/WindowsApi.h"
#include "tests/support/ui/MessagePump.h"
#include "tests/support/ui/SyntheticInput.h"
#include "tests/ui/grid/tableview/MasterDetailSupport.h"
#include "ui/grid/control/uiCustomGrid.h"
#include "ui/grid/tableview/controller/uiGridTableController.h"
#include "ui/grid/tableview/uiGridRows.h"
#include "ui/grid/tableview/uiGridTableOptions.h"
#include "ui/grid/tableview/viewinfo/uiGridDataCellViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridDataRowViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridMasterRowDetails.h"
#include "ui/grid/tableview/viewinfo/uiGridTableViewInfo.h"
#include "ui/grid/view/uiGridSite.h"
#include "vcl/stdctrls/Edit.h"
#include "vcl/system/Messages.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

// Orders with a "Lines" and a "Payments" detail, the tabs on top; order 1 is expanded and shows its two lines.
class GridMasterDetailKeysTest : public ui_test::MasterDetailTest {
protected:
    GridMasterDetailKeysTest() : MasterDetailTest(ui_test::TFormPlacement::OnScreen) {}

    void SetUp() override {
        MasterDetailTest::SetUp();
        Grid->SetAlign(vcl::alClient);
        OrdersLevel->Options().SetDetailTabsPosition(dtpTop);
        Payments = &OrdersLevel->Add();
        Payments->SetCaption(u"&Payments");
        auto* paymentsPattern = new TuiGridTableView(Form.get());
        Payments->SetGridView(paymentsPattern);
        paymentsPattern->CreateColumn();
        Shown = FillLines(1, 2);
        Expand(1);
        ui_test::PumpMessages(50);
    }
    // A click on the order's first cell.
    void FocusOrder(int32_t order) {
        auto& viewInfo = static_cast<TuiGridTableViewInfo&>(Orders->ViewInfo());
        const auto* row = dynamic_cast<const TuiGridDataRowViewInfo*>(viewInfo.RowOfRecord(order));
        ASSERT_NE(row, nullptr);
        ui_test::Click(Orders->Site(), ui_test::CentreOf(row->Cells(0).Bounds()));
        ui_test::ProcessPendingMessages();
        ASSERT_TRUE(Orders->IsFocused());
        ASSERT_EQ(Orders->DataController().GetFocusedRecordIndex(), order);
    }
    int32_t ActiveDetailOf(int32_t order) { return Orders->DataController().GetDetailActiveRelationIndex(order); }

    TuiGridLevel* Payments = nullptr;
    TuiGridTableView* Shown = nullptr;
};

TEST_F(GridMasterDetailKeysTest, TheGridHoldsTheFocusFromItsFirstFocusedSiteUntilTheFocusLeavesThemAll) {
    auto* other = new vcl::TEdit(Form.get());
    other->SetParent(Form.get());
    other->SetAlign(vcl::alBottom);
    ui_test::ProcessPendingMessages();
    other->SetFocus();
    ui_test::ProcessPendingMessages();
    EXPECT_FALSE(Grid->IsControlFocused());
    FocusOrder(1);
    EXPECT_TRUE(Grid->IsControlFocused());
    // From the master's site into the detail's and back the grid keeps the focus.
    ui_test::PressKey(VK_DOWN);
    ui_test::ProcessPendingMessages();
    ASSERT_TRUE(Shown->IsFocused());
    EXPECT_TRUE(Grid->IsControlFocused());
    FocusOrder(0);
    EXPECT_TRUE(Grid->IsControlFocused());
    other->SetFocus();
    ui_test::ProcessPendingMessages();
    ASSERT_TRUE(other->Focused());
    EXPECT_FALSE(Grid->IsControlFocused());
}

TEST_F(GridMasterDetailKeysTest, DownFromAnExpandedRowEntersItsDetailAtItsFirstRow) {
    struct TCase {
        bool FilterRow;
        bool NewItemRow;
    };
    for (const TCase& c : {TCase{true, true}, TCase{false, true}, TCase{false, false}}) {
        SCOPED_TRACE(::testing::Message() << "filter row " << c.FilterRow << ", new-item row " << c.NewItemRow);
        Shown->FilterRow().SetVisible(c.FilterRow);
        Shown->NewItemRow().SetVisible(c.NewItemRow);
        ui_test::PumpMessages(20);
        FocusOrder(1);
        ui_test::PressKey(VK_DOWN);
        ui_test::ProcessPendingMessages();
        ASSERT_TRUE(Shown->IsFocused());
        EXPECT_EQ(Shown->Controller().IsSpecialRowFocused(), c.FilterRow || c.NewItemRow);
        EXPECT_EQ(Shown->DataController().NewItemRowFocused(), !c.FilterRow && c.NewItemRow);
        if (!c.FilterRow && !c.NewItemRow) {
            EXPECT_EQ(Shown->DataController().GetFocusedRowIndex(), 0);
        }
        EXPECT_EQ(Orders->DataController().GetFocusedRecordIndex(), 1);
    }
    // From a collapsed row Down goes to the next order.
    FocusOrder(0);
    ui_test::PressKey(VK_DOWN);
    EXPECT_TRUE(Orders->IsFocused());
    EXPECT_EQ(Orders->DataController().GetFocusedRecordIndex(), 1);
}

TEST_F(GridMasterDetailKeysTest, ClickingADetailFocusesItAndItsMasterFocusesTheRowThatShowsIt) {
    FocusOrder(0);
    ui_test::Click(Shown->Site(), vcl::Point(20, Shown->Site().Height() - 5));
    ui_test::ProcessPendingMessages();
    EXPECT_TRUE(Shown->IsFocused());
    EXPECT_EQ(Grid->FocusedView(), Shown);
    EXPECT_EQ(Orders->DataController().GetFocusedRecordIndex(), 1);
}

// The keyboard focus follows the focused view from site to site: a detail entered by the keys takes the next keys, and
// a focused detail whose level is hidden hands them to its master (the grid holds the focus on the way).
TEST_F(GridMasterDetailKeysTest, TheKeysFollowTheFocusedViewIntoADetailAndBackWhenItsLevelHides) {
    FocusOrder(1);
    ui_test::PressKey(VK_DOWN);
    ui_test::ProcessPendingMessages();
    ASSERT_TRUE(Shown->IsFocused());
    EXPECT_TRUE(Shown->Site().Focused());
    ui_test::PressKey(VK_DOWN);
    ui_test::ProcessPendingMessages();
    EXPECT_EQ(Shown->DataController().GetFocusedRowIndex(), 1) << "the second Down moved in the lines";
    EXPECT_EQ(Orders->DataController().GetFocusedRecordIndex(), 1);
    LinesLevel->SetVisible(false);
    ui_test::ProcessPendingMessages();
    EXPECT_EQ(Grid->FocusedView(), Orders);
    EXPECT_TRUE(Orders->Site().Focused());
    ui_test::PressKey(VK_UP);
    ui_test::ProcessPendingMessages();
    EXPECT_EQ(Orders->DataController().GetFocusedRecordIndex(), 0) << "Up reached the orders";
}

TEST_F(GridMasterDetailKeysTest, AltWithATabsAcceleratorSwitchesTheFocusedRowsDetail) {
    FocusOrder(1);
    ASSERT_EQ(ActiveDetailOf(1), 0);
    EXPECT_EQ(Grid->Perform(vcl::CM_DIALOGCHAR, u'p'), 1);
    EXPECT_EQ(ActiveDetailOf(1), 1);
    EXPECT_EQ(Grid->Perform(vcl::CM_DIALOGCHAR, u'z'), 0);
    EXPECT_EQ(ActiveDetailOf(1), 1);
    EXPECT_EQ(Grid->Perform(vcl::CM_DIALOGCHAR, u'l'), 1);
    EXPECT_EQ(ActiveDetailOf(1), 0);
}

TEST_F(GridMasterDetailKeysTest, ASystemCharacterTheMasterClaimsNeverReachesTheDetailsSite) {
    int32_t keysSeen = 0;
    Shown->SetOnKeyPress([&](rtl::TObject*, char16_t&) { ++keysSeen; });
    Shown->Site().SetFocus();
    ui_test::ProcessPendingMessages();
    EXPECT_EQ(Shown->Site().Perform(vcl::CN_SYSCHAR, u'p'), 1);
    EXPECT_EQ(ActiveDetailOf(1), 1);
    // A character no tab of the row has stays with the detail.
    EXPECT_EQ(Shown->Site().Perform(vcl::CN_SYSCHAR, u'z'), 0);
    EXPECT_EQ(ActiveDetailOf(1), 1);
    EXPECT_EQ(keysSeen, 0);
}

// The user works in the order's lines and switches to its payments by their accelerator: the focus goes with the
// detail shown; from the orders themselves it stays with them.
TEST_F(GridMasterDetailKeysTest, AnAcceleratorFromTheFocusedDetailFocusesTheDetailItShows) {
    Shown->Site().SetFocus();
    ui_test::ProcessPendingMessages();
    ASSERT_EQ(Grid->FocusedView(), Shown);
    EXPECT_EQ(Shown->Site().Perform(vcl::CN_SYSCHAR, u'p'), 1);
    ui_test::ProcessPendingMessages();
    auto* payments = dynamic_cast<TuiCustomGridView*>(Orders->DataController().GetDetailLinkObject(1, 1));
    ASSERT_NE(payments, nullptr);
    EXPECT_EQ(Grid->FocusedView(), payments);
    EXPECT_TRUE(payments->Site().Focused());

    FocusOrder(1);
    EXPECT_EQ(Grid->Perform(vcl::CM_DIALOGCHAR, u'l'), 1);
    ui_test::ProcessPendingMessages();
    EXPECT_EQ(ActiveDetailOf(1), 0);
    EXPECT_EQ(Grid->FocusedView(), Orders);
}

// The program's key and mouse handlers on the lines' pattern hear the user in every order's lines.
TEST_F(GridMasterDetailKeysTest, ThePatternsSiteEventsFireInTheLinesOfAnOrder) {
    std::vector<rtl::TObject*> keysFrom;
    Lines->SetOnKeyDown([&](rtl::TObject* sender, uint16_t&, vcl::TShiftState) { keysFrom.push_back(sender); });
    TuiGridTableView* lines = FillLines(0, 2);
    Expand(0);
    ui_test::ProcessPendingMessages();
    lines->Site().SetFocus();
    ui_test::ProcessPendingMessages();
    ASSERT_TRUE(lines->Site().Focused());
    ui_test::PressKey(VK_DOWN);
    EXPECT_EQ(keysFrom, std::vector<rtl::TObject*>{&lines->Site()});
}

TEST_F(GridMasterDetailKeysTest, ADragHeldOverACollapsedRowsExpandButtonExpandsIt) {
    Grid->SetDragOpeningWaitTime(50);
    auto& viewInfo = static_cast<TuiGridTableViewInfo&>(Orders->ViewInfo());
    auto dragOverButtonOf = [&](int32_t order, vcl::TDragState state) {
        const TuiCustomGridRowViewInfo* row = viewInfo.RowOfRecord(order);
        ASSERT_NE(row, nullptr);
        const vcl::TPoint point = ui_test::CentreOf(row->ExpandButtonBounds());
        bool accept = false;
        static_cast<vcl::TControl&>(Orders->Site()).DragOver(Grid, point.X, point.Y, state, accept);
    };
    // An expanded row's button opens nothing.
    dragOverButtonOf(1, vcl::dsDragEnter);
    EXPECT_FALSE(Grid->Controller().IsDragOpenWaiting());
    dragOverButtonOf(0, vcl::dsDragMove);
    EXPECT_TRUE(Grid->Controller().IsDragOpenWaiting());
    dragOverButtonOf(0, vcl::dsDragLeave);
    EXPECT_FALSE(Grid->Controller().IsDragOpenWaiting());
    ui_test::PumpMessages(150);
    EXPECT_FALSE(Orders->DataController().IsDetailExpanded(0));
    // A drop on the button ends the wait with the drag: the row stays collapsed.
    dragOverButtonOf(0, vcl::dsDragEnter);
    ASSERT_TRUE(Grid->Controller().IsDragOpenWaiting());
    {
        const vcl::TPoint point = ui_test::CentreOf(viewInfo.RowOfRecord(0)->ExpandButtonBounds());
        static_cast<vcl::TControl&>(Orders->Site()).DragDrop(Grid, point.X, point.Y);
    }
    EXPECT_FALSE(Grid->Controller().IsDragOpenWaiting());
    ui_test::PumpMessages(150);
    EXPECT_FALSE(Orders->DataController().IsDetailExpanded(0));
    dragOverButtonOf(0, vcl::dsDragEnter);
    ASSERT_TRUE(ui_test::PumpUntil([&] { return Orders->DataController().IsDetailExpanded(0); }, 1000));
    Grid->SetDragOpening(false);
    Expand(0, false);
    ui_test::PumpMessages(50);
    dragOverButtonOf(0, vcl::dsDragEnter);
    EXPECT_FALSE(Grid->Controller().IsDragOpenWaiting());
}

} // namespace
} // namespace ui
