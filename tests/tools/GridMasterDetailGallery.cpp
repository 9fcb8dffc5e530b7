// The master-detail page of the painter gallery, also the form to try master-detail views by hand: orders whose rows
// expand into their lines (a clone of the "Lines" level's view per order) beside a "Payments" level, its tabs on top
// of each order's details. Every second order starts expanded; the last order has no lines, so with
// TabsForEmptyDetails off its details show its payments. A look's or a skin's name shows the grid in that look.

#include "tests/tools/GridMasterDetailGallery.h"

#include "rtl/variants/Variant.h"
#include "tests/tools/GalleryLooks.h"
#include "ui/data/values/uiScalarValueTypes.h"
#include "ui/editors/framework/uiEditFrameworkUnit.h"
#include "ui/editors/text/textedit/uiTextEdit.h"
#include "ui/editors/uiDefaultEditors.h"
#include "ui/grid/control/uiCustomGrid.h"
#include "ui/grid/control/uiGridLevel.h"
#include "ui/grid/customtable/data/uiGridDataController.h"
#include "ui/grid/tableview/uiGridColumn.h"
#include "ui/grid/tableview/uiGridTableOptions.h"
#include "ui/grid/tableview/uiGridTableView.h"
#include "ui/grid/uiGridUnit.h"
#include "ui/pagecontrol/uiPageControlUnit.h"
#include "vcl/forms/Application.h"
#include "vcl/forms/Form.h"

#include <string>

namespace gallery {

namespace {

constexpr int32_t OrderCount = 12;
const char16_t* const Products[] = {u"纸巾", u"铅笔", u"订书机", u"文件夹", u"墨盒"};

ui::TuiGridTableView& AddView(rtl::TComponent& owner, ui::TuiGridLevel& level,
                              std::initializer_list<const char16_t*> captions) {
    auto* view = new ui::TuiGridTableView(&owner);
    level.SetGridView(view);
    view->OptionsView().SetGroupByBox(false);
    // A name cut by a narrow column ends in an ellipsis, as "West Trading" in the orders' Customer column.
    view->OptionsView().SetCellEndEllipsis(true);
    for (const char16_t* caption : captions) {
        view->CreateColumn()->SetCaption(caption);
    }
    return *view;
}

// The order's lines and payments in its clones of the two detail levels.
void FillOrderDetails(ui::TuiGridTableView& orders, int32_t order) {
    ui::TuiCustomDataController& master = orders.DataController();
    const int32_t lineCount = order == OrderCount - 1 ? 0 : 1 + order % 4;
    if (ui::TuiCustomDataController* lines = master.GetDetailDataController(order, 0)) {
        lines->SetRecordCount(lineCount);
        for (int32_t line = 0; line < lineCount; ++line) {
            lines->SetValue(line, 0, rtl::Variant(Products[(order + line) % 5]));
            lines->SetValue(line, 1, rtl::Variant(1 + (order * 7 + line * 3) % 20));
        }
    }
    if (ui::TuiCustomDataController* payments = master.GetDetailDataController(order, 1)) {
        payments->SetRecordCount(1);
        payments->SetValue(0, 0, rtl::Variant(u"转账"));
        payments->SetValue(0, 1, rtl::Variant(100 + order * 15));
    }
}

// Orders with their lines and payments, every second one expanded, on form in look.
void ShowOrders(vcl::TForm& form, const TGalleryLook& look) {
    form.SetClientWidth(640);
    form.SetClientHeight(480);
    auto* grid = new ui::TuiGrid(&form);
    grid->SetParent(&form);
    grid->SetAlign(vcl::alClient);
    ApplyGalleryLook(grid->LookAndFeel(), look);
    ui::TuiGridLevel& ordersLevel = grid->Levels().Add();
    ordersLevel.SetCaption(u"Orders");
    AddOrdersWithDetails(form, ordersLevel);
}

} // namespace

void AddOrdersWithDetails(rtl::TComponent& owner, ui::TuiGridLevel& ordersLevel) {
    ordersLevel.Options().SetDetailTabsPosition(ui::dtpTop);
    ordersLevel.SetMaxDetailHeight(160);
    ui::TuiGridTableView& orders = AddView(owner, ordersLevel, {u"Order", u"Customer"});
    orders.OptionsView().SetIndicator(true);
    ui::TuiGridLevel& linesLevel = ordersLevel.Add();
    linesLevel.SetCaption(u"&Lines");
    AddView(owner, linesLevel, {u"Product", u"Quantity"});
    ui::TuiGridLevel& paymentsLevel = ordersLevel.Add();
    paymentsLevel.SetCaption(u"&Payments");
    AddView(owner, paymentsLevel, {u"Way", u"Amount"});
    orders.BeginUpdate();
    orders.DataController().SetRecordCount(OrderCount);
    for (int32_t order = 0; order < OrderCount; ++order) {
        orders.DataController().SetValue(order, 0, rtl::Variant(u"SO-" + std::u16string(1, u'A' + order)));
        orders.DataController().SetValue(order, 1, rtl::Variant(order % 2 == 0 ? u"东方商贸" : u"West Trading"));
        FillOrderDetails(orders, order);
    }
    orders.EndUpdate();
    for (int32_t order = 0; order < OrderCount; order += 2) {
        orders.DataController().ChangeDetailExpanding(order, true);
    }
}

int ShowGridMasterDetailGallery(std::string_view lookName) {
    ui::InitializeEditFrameworkUnit();
    ui::InitializeTextEditUnit();
    ui::InitializeDefaultEditorsUnit();
    // The details' level tabs are tab controls.
    ui::InitializePageControlUnit();
    ui::InitializeGridUnit();
    const TGalleryLook& look = GalleryLookNamed(lookName);
    RunGalleryForm(rtl::UnicodeString(u"Painter gallery, orders and their lines, ") + look.Name,
                   [&](vcl::TForm& form) { ShowOrders(form, look); });
    ui::FinalizeGridUnit();
    ui::FinalizePageControlUnit();
    ui::FinalizeDefaultEditorsUnit();
    ui::FinalizeTextEditUnit();
    ui::FinalizeEditFrameworkUnit();
    return 0;
}

} // namespace gallery
