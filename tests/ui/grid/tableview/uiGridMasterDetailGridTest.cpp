// What the grid does for a master view and its details: renaming its levels and views with it, refreshing the
// details it shows, and the layout a view copies from another.
#include "tests/support/ui/DibSurface.h"
#include "tests/support/ui/MessagePump.h"
#include "tests/support/ui/SyntheticInput.h"
#include "tests/ui/grid/tableview/MasterDetailSupport.h"
#include "ui/core/styles/uiStyles.h"
#include "ui/grid/control/uiCustomGrid.h"
#include "ui/grid/control/uiGridLevelStyles.h"
#include "ui/grid/control/uiGridLevelTabs.h"
#include "ui/grid/customtable/data/uiCustomGridTableViewData.h"
#include "ui/grid/tableview/controller/uiGridTableController.h"
#include "ui/grid/tableview/uiGridTableOptions.h"
#include "ui/grid/tableview/viewinfo/uiCustomGridRowViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridTableViewInfo.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace ui {
namespace {

using GridMasterDetailGridTest = ui_test::MasterDetailTest;

TEST_F(GridMasterDetailGridTest, RenamingTheGridRenamesItsNamedLevelsAndViewsThatCarryItsName) {
    Grid->SetName(u"uiGrid1");
    OrdersLevel->SetName(u"uiGrid1Level1");
    Orders->SetName(u"uiGrid1TableView1");
    Lines->SetName(u"LinesView");
    TuiGridLevel& unnamed = OrdersLevel->Add();
    Grid->SetName(u"Grid2");
    EXPECT_EQ(Grid->Name(), u"Grid2");
    EXPECT_EQ(OrdersLevel->Name(), u"Grid2Level1");
    EXPECT_EQ(Orders->Name(), u"Grid2TableView1");
    EXPECT_EQ(Lines->Name(), u"LinesView");
    EXPECT_EQ(unnamed.Name(), u"");
    EXPECT_EQ(LinesLevel->Name(), u"");
}

// Without expand buttons for empty details, an order gets its button when its lines get records and loses it when they
// lose them again.
TEST_F(GridMasterDetailGridTest, AnOrdersExpandButtonFollowsWhetherItsLinesHaveRecords) {
    Orders->OptionsView().SetExpandButtonsForEmptyDetails(false);
    TuiGridTableView* lines = LinesOf(0);
    ui_test::ProcessPendingMessages();
    auto hasButton = [this] {
        const auto& viewInfo = static_cast<TuiGridTableViewInfo&>(Orders->ViewInfo());
        const TuiCustomGridRowViewInfo* row = viewInfo.RowOfRecord(0);
        return row != nullptr && !row->ExpandButtonBounds().IsEmpty();
    };
    EXPECT_FALSE(hasButton());
    FillLines(0, 2);
    ui_test::ProcessPendingMessages();
    EXPECT_TRUE(hasButton());
    lines->DataController().SetRecordCount(0);
    ui_test::ProcessPendingMessages();
    EXPECT_FALSE(hasButton());
}

// An order whose only records are its payments, on a level the program hid, has nothing to open: no expand button, and
// a double click leaves it collapsed. Shown again, the payments the order gets bring the button back.
TEST_F(GridMasterDetailGridTest, AnOrderWhoseOnlyDetailWithRecordsIsHiddenHasNoExpandButton) {
    Orders->OptionsView().SetExpandButtonsForEmptyDetails(false);
    TuiGridLevel& paymentsLevel = OrdersLevel->Add();
    auto* payments = new TuiGridTableView(Form.get());
    paymentsLevel.SetGridView(payments);
    payments->CreateColumn()->SetCaption(u"Paid");
    auto payFirstOrder = [this] {
        auto* orderPayments = dynamic_cast<TuiGridTableView*>(Orders->DataController().GetDetailLinkObject(0, 1));
        ASSERT_NE(orderPayments, nullptr);
        orderPayments->DataController().SetRecordCount(2);
    };
    ASSERT_NO_FATAL_FAILURE(payFirstOrder());
    LinesOf(0);
    Grid->SetBounds(0, 0, 400, 300);
    auto buttonOfFirstOrder = [this] {
        ui_test::ProcessPendingMessages();
        const auto& viewInfo = static_cast<TuiGridTableViewInfo&>(Orders->ViewInfo());
        const TuiCustomGridRowViewInfo* row = viewInfo.RowOfRecord(0);
        return row != nullptr ? row->ExpandButtonBounds() : vcl::TRect{};
    };
    ASSERT_FALSE(buttonOfFirstOrder().IsEmpty()) << "the payments have records";

    paymentsLevel.SetVisible(false);
    EXPECT_TRUE(buttonOfFirstOrder().IsEmpty());
    const auto& viewInfo = static_cast<TuiGridTableViewInfo&>(Orders->ViewInfo());
    ASSERT_NE(viewInfo.RowOfRecord(0), nullptr);
    ui_test::DoubleClick(Orders->Site(), ui_test::CentreOf(viewInfo.RowOfRecord(0)->Bounds()));
    EXPECT_FALSE(Orders->DataController().IsDetailExpanded(0));

    paymentsLevel.SetVisible(true);
    ASSERT_NO_FATAL_FAILURE(payFirstOrder());
    EXPECT_FALSE(buttonOfFirstOrder().IsEmpty());
}

// The program colours the lines' tab of one order: the tab styles are asked with the order whose lines they show.
TEST_F(GridMasterDetailGridTest, AnOrdersLinesTabTakesTheStyleTheProgramChoosesForThatOrder) {
    auto* aqua = new TuiStyle(Form.get());
    aqua->SetColor(vcl::clAqua);
    std::vector<int32_t> askedFor;
    LinesLevel->Styles().SetOnGetOwnTabStyle([&](TuiGridLevel&, rtl::TObject* masterRecord, TuiStyle*& style) {
        const auto* order = dynamic_cast<const TuiCustomGridRecord*>(masterRecord);
        askedFor.push_back(order ? order->RecordIndex() : -1);
        if (order && order->RecordIndex() == 1) {
            style = aqua;
        }
    });
    OrdersLevel->Options().SetDetailTabsPosition(dtpTop);
    Grid->LevelTabs().SetStyle(7); // the Flat tabs show their colour
    Grid->SetBounds(0, 0, 400, 300);
    FillLines(0, 1);
    FillLines(1, 1);
    auto aquaPixels = [this] {
        ui_test::ProcessPendingMessages();
        ui_test::TDibSurface surface(Grid->Width(), Grid->Height());
        ui_test::PaintControl(*Grid, surface);
        const std::vector<vcl::TColor> pixels = surface.PixelsIn(vcl::Rect(0, 0, surface.Width(), surface.Height()));
        return std::count(pixels.begin(), pixels.end(), vcl::ColorToRGB(vcl::clAqua));
    };
    Expand(0);
    EXPECT_EQ(aquaPixels(), 0) << "order A's tab keeps its default colour";
    Expand(0, false);
    Expand(1);
    EXPECT_GT(aquaPixels(), 0);
    EXPECT_NE(std::find(askedFor.begin(), askedFor.end(), 0), askedFor.end());
    EXPECT_NE(std::find(askedFor.begin(), askedFor.end(), 1), askedFor.end());
    EXPECT_EQ(std::find(askedFor.begin(), askedFor.end(), -1), askedFor.end()) << "never without its order";
}

// A sideways scroll shifts the laid-out orders, unless they are grouped: then they are laid out again.
TEST_F(GridMasterDetailGridTest, ScrollingGroupedOrdersSidewaysLaysThemOutAgain) {
    Grid->SetBounds(0, 0, 300, 200);
    for (int32_t column = 0; column < 3; ++column) {
        Orders->CreateColumn()->SetWidth(250);
    }
    int32_t layouts = 0;
    Grid->SetOnLayoutChanged([&](TuiCustomGrid&, TuiCustomGridView* gridView) { layouts += gridView == Orders; });
    for (const bool grouped : {false, true}) {
        SCOPED_TRACE(testing::Message() << "grouped " << grouped);
        Orders->Columns(0)->SetGroupIndex(grouped ? 0 : -1);
        ui_test::ProcessPendingMessages();
        auto& controller = static_cast<TuiGridTableController&>(Orders->Controller());
        layouts = 0;
        controller.SetLeftPos(controller.LeftPos() + 40);
        ui_test::ProcessPendingMessages();
        EXPECT_GT(controller.LeftPos(), 0);
        EXPECT_EQ(layouts > 0, grouped);
    }
}

TEST_F(GridMasterDetailGridTest, InvalidateAllLaysOutTheActiveViewAndTheDetailsItShows) {
    TuiGridTableView* shown = FillLines(0, 2);
    TuiGridTableView* hidden = FillLines(1, 2);
    Expand(0);
    ui_test::ProcessPendingMessages();
    std::vector<TuiCustomGridView*> laidOut;
    Grid->SetOnLayoutChanged([&](TuiCustomGrid&, TuiCustomGridView* gridView) { laidOut.push_back(gridView); });
    Grid->InvalidateAll(true);
    auto count = [&](TuiCustomGridView* view) { return std::count(laidOut.begin(), laidOut.end(), view); };
    EXPECT_EQ(count(nullptr), 1);
    EXPECT_EQ(count(Orders), 1);
    EXPECT_EQ(count(shown), 1);
    EXPECT_EQ(count(Lines), 0);
    // A hidden clone hears of it too (its pattern passes it on) and lays out nothing.
    EXPECT_FALSE(hidden->CanUpdateLayout());
    laidOut.clear();
    Grid->InvalidateAll(false);
    EXPECT_TRUE(laidOut.empty());
}

TEST_F(GridMasterDetailGridTest, TheLayoutCopyBringsRowHeightsAndTheBandsThatShow) {
    TuiGridTableOptionsView& from = Lines->OptionsView();
    from.SetDataRowHeight(31);
    from.SetFooter(true);
    from.SetGroupByBox(false);
    from.SetGroupFooters(gfAlwaysVisible);
    from.SetGroupRowHeight(27);
    auto* copy = new TuiGridTableView(Form.get());
    copy->AssignLayout(*Lines);
    const TuiGridTableOptionsView& to = copy->OptionsView();
    EXPECT_EQ(to.DataRowHeight(), 31);
    EXPECT_TRUE(to.Footer());
    EXPECT_FALSE(to.GroupByBox());
    EXPECT_EQ(to.GroupFooters(), gfAlwaysVisible);
    EXPECT_EQ(to.GroupRowHeight(), 27);
    EXPECT_EQ(copy->ItemCount(), 2);
}

} // namespace
} // namespace ui
