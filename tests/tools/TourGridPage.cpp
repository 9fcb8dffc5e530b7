// The tour's grid page: a table view of 200,000 sales records made in code (the size the grid's benchmark shows),
// grouped by product with the amount summed in each group row and in the footer, with the filter row, the columns'
// filter drop-downs and the group-by box, beside a second level of the tax rates and a third of orders whose rows
// expand into their lines and payments (the painter gallery's master-detail orders) behind the level tabs; a button
// above opens the view's customization form as a program would.

#include "rtl/variants/Variant.h"
#include "tests/tools/GridMasterDetailGallery.h"
#include "tests/tools/TourPages.h"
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

constexpr int32_t SalesRecordCount = 200000;

enum TSalesColumn : int32_t { scNumber, scProduct, scModel, scUnit, scQuantity, scPrice, scAmount, scRate, scCode };

struct TSalesColumnInfo {
    const char16_t* Caption;
    const ui::TuiValueType& (*ValueType)();
    int32_t Width;
};

const ui::TuiValueType& TextValues() {
    return ui::TuiStringValueType::Instance();
}
const ui::TuiValueType& IntegerValues() {
    return ui::TuiIntegerValueType::Instance();
}
const ui::TuiValueType& FloatValues() {
    return ui::TuiFloatValueType::Instance();
}

const TSalesColumnInfo SalesColumns[] = {
    {u"序号", IntegerValues, 60},      {u"商品名称", TextValues, 110}, {u"规格型号", TextValues, 90},
    {u"计量单位", TextValues, 70},     {u"数量", IntegerValues, 60},   {u"单价(含税)", FloatValues, 90},
    {u"金额(含税)", FloatValues, 100}, {u"税率", TextValues, 60},      {u"税收分类编码", TextValues, 160},
};

const char16_t* const SalesProducts[] = {u"办公用纸",   u"打印机墨盒", u"不锈钢保温杯", u"无线鼠标",
                                         u"会议记录本", u"电源适配器", u"中性笔",       u"文件收纳盒"};
const char16_t* const SalesUnits[] = {u"箱", u"个", u"支", u"本", u"套"};
const char16_t* const SalesRates[] = {u"0.13", u"0.09", u"0.06", u"0.03", u"0"};

rtl::UnicodeString DecimalText(uint64_t value) {
    const std::string text = std::to_string(value);
    return rtl::UnicodeString(text.begin(), text.end());
}

// The value of a record's column, spread by a multiplicative hash so that neighbours differ.
rtl::Variant SalesValue(int32_t record, int32_t column) {
    const uint64_t mix = static_cast<uint64_t>(record) * 2654435761u + static_cast<uint64_t>(column) * 40503u;
    const int32_t quantity = static_cast<int32_t>(mix % 50 + 1);
    const double price = static_cast<double>(mix % 100000) / 100.0;
    switch (column) {
    case scNumber:
        return rtl::Variant(record + 1);
    case scProduct:
        return rtl::Variant(SalesProducts[mix % std::size(SalesProducts)]);
    case scModel:
        return rtl::Variant(u"型号-" + DecimalText(mix % 900 + 100));
    case scUnit:
        return rtl::Variant(SalesUnits[mix % std::size(SalesUnits)]);
    case scQuantity:
        return rtl::Variant(quantity);
    case scPrice:
        return rtl::Variant(price);
    case scAmount:
        return rtl::Variant(price * quantity);
    case scRate:
        return rtl::Variant(SalesRates[mix % std::size(SalesRates)]);
    default:
        return rtl::Variant(DecimalText(1090000000000000000ull + mix % 1000000000ull));
    }
}

void AddSalesColumns(ui::TuiGridTableView& view) {
    for (const TSalesColumnInfo& info : SalesColumns) {
        ui::TuiGridColumn* column = view.CreateColumn();
        view.DataController().ChangeValueTypeClass(column->Index(), &info.ValueType());
        column->SetCaption(info.Caption);
        column->SetWidth(info.Width);
    }
}

void FillSalesRecords(ui::TuiGridTableView& view) {
    ui::TuiGridDataController& data = view.DataController();
    data.SetRecordCount(SalesRecordCount);
    for (int32_t record = 0; record < SalesRecordCount; ++record) {
        for (int32_t column = 0; column < static_cast<int32_t>(std::size(SalesColumns)); ++column) {
            data.SetValue(record, column, SalesValue(record, column));
        }
    }
}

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
