// A detail view brings its master's row back into view while the user moves through it: orders with the lines of
// order 1 expanded, the orders scrolled on so that order 1 is out of sight, then Down in the focused lines.

#include "rtl/WindowsApi.h"
#include "tests/support/ui/MessagePump.h"
#include "tests/support/ui/SyntheticInput.h"
#include "tests/ui/grid/tableview/MasterDetailSupport.h"
#include "ui/grid/control/uiCustomGrid.h"
#include "ui/grid/tableview/controller/uiGridTableController.h"
#include "ui/grid/tableview/viewinfo/uiGridDataCellViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridDataRowViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridTableViewInfo.h"
#include "ui/grid/view/uiGridSite.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

class GridMasterRecordVisibleTest : public ui_test::MasterDetailTest {
protected:
    GridMasterRecordVisibleTest() : MasterDetailTest(ui_test::TFormPlacement::OnScreen) {}

    void SetUp() override {
        MasterDetailTest::SetUp();
        Grid->SetAlign(vcl::alClient);
        Orders->BeginUpdate();
        Orders->DataController().SetRecordCount(30);
        for (int32_t record = 0; record < 30; ++record) {
            Orders->DataController().SetValue(record, 0, rtl::Variant(u"Order"));
        }
        Orders->EndUpdate();
        Shown = FillLines(1, 4);
        Expand(1);
        ui_test::PumpMessages(50);
    }
    bool OrderLaidOut(int32_t order) {
        return static_cast<TuiGridTableViewInfo&>(Orders->ViewInfo()).RowOfRecord(order) != nullptr;
    }
    // The master scrolled on as its scroll bar does it, the detail's row out of sight.
    void ScrollOrdersPastOrder1() {
        Orders->Controller().SetTopRecordIndex(4);
        ui_test::ProcessPendingMessages();
        ASSERT_FALSE(OrderLaidOut(1));
    }

    TuiGridTableView* Shown = nullptr;
};

TEST_F(GridMasterRecordVisibleTest, DownInTheFocusedDetailScrollsItsMasterRowBackIntoView) {
    ui_test::Click(Shown->Site(), vcl::Point(20, Shown->Site().Height() - 5));
    ui_test::ProcessPendingMessages();
    ASSERT_TRUE(Shown->IsFocused());
    Shown->Controller().FocusRowAt(0);
    ui_test::ProcessPendingMessages();
    ScrollOrdersPastOrder1();

    ui_test::PressKey(VK_DOWN);
    ui_test::ProcessPendingMessages();
    EXPECT_EQ(Shown->DataController().GetFocusedRowIndex(), 1);
    EXPECT_EQ(Orders->Controller().TopRecordIndex(), 1);
    EXPECT_TRUE(OrderLaidOut(1));
    EXPECT_TRUE(Shown->IsFocused());
}

TEST_F(GridMasterRecordVisibleTest, ADetailWithoutTheFocusLeavesItsMasterWhereItIs) {
    ASSERT_FALSE(Shown->IsFocused());
    ScrollOrdersPastOrder1();
    Shown->Controller().FocusRowAt(2);
    ui_test::ProcessPendingMessages();
    EXPECT_EQ(Orders->Controller().TopRecordIndex(), 4);
}

} // namespace
} // namespace ui
