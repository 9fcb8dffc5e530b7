// The grid cells page of the painter gallery: a table view of sales lines whose cells custom drawing changes, to look
// at what the handlers do in a live grid: the view's handler bands every other record, the quantity column's paints a
// bar as long as the quantity, the amount column's shows negative amounts in red, the group rows of the unit are
// drawn in white on teal with their sums of the amounts right-aligned under the amount column and their record counts
// after the caption, each group closed by a footer with the sum and the largest of the quantities, and the indicator
// marks every third row; the payment column shows its value as a radio group in each cell. A click on a cell shows its
// text in the caption. A look's or a skin's name shows the grid in that look.

#include "tests/tools/GridCellsGallery.h"

#include "rtl/numbers/NumberConversions.h"
#include "rtl/variants/VariantConversions.h"
#include "tests/tools/GalleryLooks.h"
#include "ui/core/graphics/uiCanvas.h"
#include "ui/data/controller/summary/uiDataSummary.h"
#include "ui/data/values/uiScalarValueTypes.h"
#include "ui/editors/choice/radiogroup/uiRadioGroup.h"
#include "ui/editors/framework/uiEditFrameworkUnit.h"
#include "ui/editors/text/textedit/uiTextEdit.h"
#include "ui/editors/uiDefaultEditors.h"
#include "ui/grid/control/uiCustomGrid.h"
#include "ui/grid/control/uiGridLevel.h"
#include "ui/grid/customtable/data/uiCustomGridTableViewData.h"
#include "ui/grid/customtable/data/uiGridDataController.h"
#include "ui/grid/customtable/viewinfo/uiGridTableCellViewInfo.h"
#include "ui/grid/tableview/uiGridColumn.h"
#include "ui/grid/tableview/uiGridTableOptions.h"
#include "ui/grid/tableview/uiGridTableSummaryItem.h"
#include "ui/grid/tableview/uiGridTableView.h"
#include "ui/grid/uiGridUnit.h"
#include "vcl/forms/Application.h"
#include "vcl/forms/Form.h"

#include <string>

namespace gallery {

namespace {

constexpr int32_t GridCellsRecordCount = 40;
const char16_t* const GridCellsUnits[] = {u"箱", u"个", u"支"};
const char16_t* const GridCellsPayments[] = {u"现金", u"转账", u"刷卡"};

// The payment column: a radio group of the three ways in three columns, by value.
void ShowPaymentsAsRadioGroup(ui::TuiGridColumn& column) {
    column.SetPropertiesClass(&ui::TuiRadioGroupProperties::StaticClass());
    auto& properties = static_cast<ui::TuiRadioGroupProperties&>(*column.Properties());
    properties.SetColumns(3);
    for (int32_t way = 0; way < 3; ++way) {
        auto* item = static_cast<ui::TuiRadioGroupItem*>(properties.Items().Add());
        item->SetCaption(GridCellsPayments[way]);
        item->SetValue(rtl::Variant(way));
    }
}

void FillGridCellsView(ui::TuiGridTableView& view) {
    const ui::TuiValueTypeClass types[] = {&ui::TuiStringValueType::Instance(), &ui::TuiStringValueType::Instance(),
                                           &ui::TuiIntegerValueType::Instance(), &ui::TuiIntegerValueType::Instance(),
                                           &ui::TuiIntegerValueType::Instance()};
    const char16_t* captions[] = {u"商品名称", u"计量单位", u"数量", u"金额", u"付款方式"};
    const int32_t widths[] = {180, 110, 110, 110, 200};
    view.BeginUpdate();
    for (int32_t i = 0; i < 5; ++i) {
        ui::TuiGridColumn* column = view.CreateColumn();
        view.DataController().ChangeValueTypeClass(column->Index(), types[i]);
        column->SetCaption(captions[i]);
        column->SetWidth(widths[i]);
    }
    ShowPaymentsAsRadioGroup(*view.Columns(4));
    ui::TuiGridDataController& data = view.DataController();
    data.SetRecordCount(GridCellsRecordCount);
    for (int32_t record = 0; record < GridCellsRecordCount; ++record) {
        data.SetValue(record, 0, rtl::Variant(rtl::UnicodeString(u"商品 ") + rtl::IntToStr(record + 1)));
        data.SetValue(record, 1, rtl::Variant(GridCellsUnits[record % 3]));
        data.SetValue(record, 2, rtl::Variant((record * 37) % 100));
        data.SetValue(record, 3, rtl::Variant(record % 5 == 0 ? -record * 10 : record * 25));
        data.SetValue(record, 4, rtl::Variant(record * 7 % 3));
    }
    view.EndUpdate();
}

// The amounts' sums under their column, the counts in the group rows' text.
void AddGroupSummaries(ui::TuiGridTableView& view) {
    ui::TuiDataGroupSummaryItems& items = view.DataController().Summary().DefaultGroupSummaryItems();
    auto& sum = static_cast<ui::TuiGridTableSummaryItem&>(items.AddItem());
    sum.SetColumn(view.Columns(3));
    sum.SetKind(ui::skSum);
    items.AddItem().SetKind(ui::skCount);
    view.Columns(3)->SetGroupSummaryAlignment(vcl::taRightJustify);
    view.OptionsView().SetGroupSummaryLayout(ui::gslAlignWithColumns);
    for (const ui::TuiSummaryKind kind : {ui::skSum, ui::skMax}) {
        auto& footer = static_cast<ui::TuiGridTableSummaryItem&>(items.AddItem());
        footer.SetColumn(view.Columns(2));
        footer.SetKind(kind);
        footer.SetPosition(ui::spFooter);
    }
    view.OptionsView().SetGroupFooters(ui::gfVisibleWhenExpanded);
    view.OptionsView().SetGroupFooterMultiSummaries(true);
}

void DrawGridCellsHandlers(ui::TuiGridTableView& view) {
    view.SetOnCustomDrawCell(
        [](ui::TuiCustomGridTableView&, ui::TuiCanvas& canvas, ui::TuiGridTableDataCellViewInfo* cell, bool&) {
            if (cell->GridRecord() != nullptr && cell->GridRecord()->RecordIndex() % 2 == 1 && !cell->Selected()) {
                canvas.SetBrushColor(vcl::clBtnFace);
            }
        });
    view.Columns(2)->SetOnCustomDrawCell(
        [](ui::TuiCustomGridTableView&, ui::TuiCanvas& canvas, ui::TuiGridTableDataCellViewInfo* cell, bool& done) {
            const vcl::TRect bounds = cell->ClientBounds();
            canvas.FillRectColor(bounds, vcl::clWindow);
            const int32_t quantity = rtl::VarToInteger(cell->CellDisplayValue());
            const int32_t length = bounds.Width() * quantity / 100;
            canvas.FillRectColor(vcl::Rect(bounds.Left, bounds.Top + 3, bounds.Left + length, bounds.Bottom - 3),
                                 vcl::clAqua);
            done = true;
        });
    view.Columns(3)->SetOnCustomDrawCell(
        [](ui::TuiCustomGridTableView&, ui::TuiCanvas& canvas, ui::TuiGridTableDataCellViewInfo* cell, bool&) {
            if (rtl::VarToInteger(cell->CellDisplayValue()) < 0) {
                canvas.Font().SetColor(vcl::clRed);
            }
        });
    view.SetOnCustomDrawGroupCell(
        [](ui::TuiGridTableView&, ui::TuiCanvas& canvas, ui::TuiGridTableCellViewInfo*, bool&) {
            canvas.SetBrushColor(vcl::clTeal);
            canvas.Font().SetColor(vcl::clWhite);
        });
    view.SetOnCustomDrawIndicatorCell(
        [](ui::TuiGridTableView&, ui::TuiCanvas& canvas, ui::TuiCustomGridCellViewInfo* cell, bool&) {
            if (cell->Bounds().Top / 20 % 3 == 0) {
                canvas.SetBrushColor(vcl::clLime);
            }
        });
}

} // namespace

int ShowGridCellsGallery(std::string_view lookName) {
    ui::InitializeEditFrameworkUnit();
    ui::InitializeTextEditUnit();
    ui::InitializeDefaultEditorsUnit();
    ui::InitializeGridUnit();
    vcl::Application().Initialize();
    auto* form = vcl::Application().CreateForm<vcl::TForm>();
    const TGalleryLook* look = &GalleryLookNamed(lookName);
    form->SetCaption(rtl::UnicodeString(u"Painter gallery, custom-drawn grid cells, ") + look->Name);
    form->SetClientWidth(760);
    form->SetClientHeight(420);
    auto* grid = new ui::TuiGrid(form);
    grid->SetParent(form);
    grid->SetAlign(vcl::alClient);
    ApplyGalleryLook(grid->LookAndFeel(), *look);
    auto* view = new ui::TuiGridTableView(form);
    grid->Levels().Add().SetGridView(view);
    view->OptionsView().SetIndicator(true);
    FillGridCellsView(*view);
    view->Columns(1)->SetGroupIndex(0);
    AddGroupSummaries(*view);
    // From the last group up, so that the rows above keep their indexes.
    for (int32_t row = view->DataController().GetRowCount() - 1; row >= 0; --row) {
        view->ViewData().GetRecordAt(row)->SetExpanded(true);
    }
    DrawGridCellsHandlers(*view);
    view->SetOnCellClick([form](ui::TuiCustomGridTableView&, ui::TuiGridTableDataCellViewInfo* cell, vcl::TMouseButton,
                                vcl::TShiftState,
                                bool&) { form->SetCaption(rtl::VarToStr(cell->CellDisplayValue())); });
    vcl::Application().Run();
    ui::FinalizeGridUnit();
    ui::FinalizeDefaultEditorsUnit();
    ui::FinalizeTextEditUnit();
    ui::FinalizeEditFrameworkUnit();
    return 0;
}

} // namespace gallery
