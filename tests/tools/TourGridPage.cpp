// The tour's grid page: a table view of 200,000 sales records made in code (the size the grid's benchmark shows),
// grouped by product with the amount summed in each group row and in the footer, with the filter row, the columns'
// filter drop-downs and the group-by box, beside a second level of the tax rates and a third of orders whose rows
// expand into their lines and payments (the painter gallery's master-detail orders) behind the level tabs; a button
// above opens the view's customization form as a program would.

#include "rtl/variants/Variant.h"
#include "tests/tools/GridMasterDetailGallery.h"
#include "tests/tools/TourPages.h"
#include "tests/tools/TourSalesRecords.h"
#include "ui/data/controller/summary/uiDataSummary.h"
#include "ui/data/values/uiReferenceValueTypes.h"
#include "ui/data/values/uiScalarValueTypes.h"
#include "ui/editors/choice/uiButton.h"
#include "ui/grid/control/uiCustomGrid.h"
#include "ui/grid/control/uiGridLevel.h"
#include "ui/grid/customtable/data/uiGridDataController.h"
#include "ui/grid/customtable/uiCustomGridTableOptions.h"
#include "ui/grid/tableview/controller/uiGridTableController.h"
#include "ui/grid/tableview/uiGridColumn.h"
#include "ui/grid/tableview/uiGridTableBehaviorAndFiltering.h"
#include "ui/grid/tableview/uiGridTableOptions.h"
#include "ui/grid/tableview/uiGridTableSummaryItem.h"
#include "ui/grid/tableview/uiGridTableView.h"
#include "vcl/extctrls/Panel.h"

#include <iterator>
#include <string>

namespace gallery {

namespace {

void AddAmountSummaries(ui::TuiGridTableView& view) {
    ui::TuiDataSummary& summary = view.DataController().Summary();
    auto& total = static_cast<ui::TuiGridTableSummaryItem&>(summary.FooterSummaryItems().AddItem());
    total.SetColumn(view.Columns(scAmount));
    total.SetKind(ui::skSum);
    total.SetFormat(u"0.00");
    auto& count = static_cast<ui::TuiGridTableSummaryItem&>(summary.FooterSummaryItems().AddItem());
    count.SetColumn(view.Columns(scNumber));
    count.SetKind(ui::skCount);
    auto& perGroup = static_cast<ui::TuiGridTableSummaryItem&>(summary.DefaultGroupSummaryItems().AddItem());
    perGroup.SetColumn(view.Columns(scAmount));
    perGroup.SetKind(ui::skSum);
    perGroup.SetFormat(u"0.00");
}

ui::TuiGridTableView& AddSalesView(vcl::TWinControl& sheet, ui::TuiGrid& grid) {
    auto* view = new ui::TuiGridTableView(&sheet);
    ui::TuiGridLevel& level = grid.Levels().Add();
    level.SetCaption(u"销售清单");
    level.SetGridView(view);
    view->BeginUpdate();
    AddSalesColumns(*view);
    view->OptionsView().SetFooter(true);
    view->OptionsView().SetShowColumnFilterButtons(ui::sfbAlways);
    view->FilterRow().SetVisible(true);
    AddAmountSummaries(*view);
    FillSalesRecords(*view);
    view->Columns(scProduct)->SetGroupIndex(0);
    view->EndUpdate();
    return *view;
}

void AddRatesView(vcl::TWinControl& sheet, ui::TuiGrid& grid) {
    auto* view = new ui::TuiGridTableView(&sheet);
    ui::TuiGridLevel& level = grid.Levels().Add();
    level.SetCaption(u"税率");
    level.SetGridView(view);
    view->BeginUpdate();
    ui::TuiGridColumn* column = view->CreateColumn();
    view->DataController().ChangeValueTypeClass(column->Index(), &ui::TuiStringValueType::Instance());
    column->SetCaption(u"税率");
    column->SetWidth(120);
    view->OptionsView().SetShowColumnFilterButtons(ui::sfbAlways);
    view->DataController().SetRecordCount(static_cast<int32_t>(std::size(SalesRates)));
    for (int32_t record = 0; record < static_cast<int32_t>(std::size(SalesRates)); ++record) {
        view->DataController().SetValue(record, 0, rtl::Variant(SalesRates[record]));
    }
    view->EndUpdate();
}

} // namespace

void FillGridPage(vcl::TWinControl& sheet) {
    auto* bar = new vcl::TPanel(&sheet);
    bar->SetAlign(vcl::alTop);
    bar->SetHeight(40);
    bar->SetBevelOuter(vcl::bvNone);
    bar->SetParent(&sheet);
    auto* grid = new ui::TuiGrid(&sheet);
    grid->SetAlign(vcl::alClient);
    grid->SetParent(&sheet);
    grid->RootLevelOptions().SetDetailTabsPosition(ui::dtpTop);
    ui::TuiGridTableView& sales = AddSalesView(sheet, *grid);
    AddRatesView(sheet, *grid);
    ui::TuiGridLevel& orders = grid->Levels().Add();
    orders.SetCaption(u"订单");
    AddOrdersWithDetails(sheet, orders);
    auto* customize = ui_test::PlaceOnForm<ui::TuiButton>(*bar, TourGap, 6, 160, 28);
    customize->SetCaption(u"Customize columns");
    customize->SetOnClick([&sales](rtl::TObject*) { sales.Controller().SetCustomization(true); });
}

} // namespace gallery
