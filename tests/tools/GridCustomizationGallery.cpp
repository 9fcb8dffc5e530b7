// The grid customization page of the painter gallery, also the form to try customization by hand: a column per look
// and skin, each with a small table view (group-by box, indicator with the quick-customization item, two columns
// hidden) over the list of its hidden columns as the customization form draws it, the second entry selected. A double
// click on a grid opens its floating customization form; its columns are then dragged between the header, the
// group-by box and the form, and the indicator's header item drops down the check list of the columns.

#include "tests/tools/GridCustomizationGallery.h"

#include "tests/tools/GalleryLooks.h"
#include "ui/data/values/uiReferenceValueTypes.h"
#include "ui/editors/framework/uiEditFrameworkUnit.h"
#include "ui/editors/text/textedit/uiTextEdit.h"
#include "ui/editors/uiDefaultEditors.h"
#include "ui/grid/control/uiCustomGrid.h"
#include "ui/grid/control/uiGridLevel.h"
#include "ui/grid/customtable/data/uiGridDataController.h"
#include "ui/grid/tableview/controller/uiGridTableController.h"
#include "ui/grid/tableview/customization/uiGridTableCustomizationForm.h"
#include "ui/grid/tableview/uiGridColumn.h"
#include "ui/grid/tableview/uiGridTableOptions.h"
#include "ui/grid/tableview/uiGridTableView.h"
#include "ui/grid/uiGridUnit.h"
#include "vcl/stdctrls/Label.h"

namespace gallery {

namespace {

constexpr int32_t CustomizationGalleryWidth = 220;
constexpr int32_t CustomizationGalleryGridHeight = 200;
constexpr int32_t CustomizationGalleryListHeight = 90;
constexpr int32_t CustomizationGalleryGap = 10;
constexpr int32_t CustomizationGalleryTop = 32;

ui::TuiGridTableView& AddCustomizationGrid(vcl::TForm& form, const TGalleryLook& look, int32_t left) {
    auto* grid = new ui::TuiGrid(&form);
    grid->SetParent(&form);
    grid->SetBounds(left, CustomizationGalleryTop, CustomizationGalleryWidth, CustomizationGalleryGridHeight);
    ApplyGalleryLook(grid->LookAndFeel(), look);
    auto* view = new ui::TuiGridTableView(&form);
    grid->Levels().Add().SetGridView(view);
    view->OptionsCustomize().SetColumnsQuickCustomization(true);
    const char16_t* captions[] = {u"商品名称", u"计量单位", u"数量", u"金额", u"A column with a long caption"};
    for (const char16_t* caption : captions) {
        ui::TuiGridColumn* column = view->CreateColumn();
        view->DataController().ChangeValueTypeClass(column->Index(), &ui::TuiStringValueType::Instance());
        column->SetCaption(caption);
        column->SetWidth(60);
    }
    view->DataController().SetRecordCount(5);
    view->Columns(1)->SetVisible(false);
    view->Columns(4)->SetVisible(false);
    view->OptionsView().SetHeaderEndEllipsis(true);
    view->SetOnDblClick([view](rtl::TObject*) { view->Controller().SetCustomization(true); });
    return *view;
}

void AddColumnsList(vcl::TForm& form, ui::TuiGridTableView& view, int32_t left) {
    auto* list = new ui::TuiGridTableColumnsListBox(&form, view);
    list->SetParent(&form);
    list->SetBounds(left, CustomizationGalleryTop + CustomizationGalleryGridHeight + CustomizationGalleryGap,
                    CustomizationGalleryWidth, CustomizationGalleryListHeight);
    list->RefreshItems();
    list->SetItemIndex(1);
}

void FillGridCustomizationGallery(vcl::TForm& form) {
    int32_t left = CustomizationGalleryGap;
    for (const TGalleryLook& look : GalleryLooks) {
        auto* label = new vcl::TLabel(&form);
        label->SetParent(&form);
        label->SetBounds(left, 8, CustomizationGalleryWidth, 20);
        label->SetCaption(look.Name);
        AddColumnsList(form, AddCustomizationGrid(form, look, left), left);
        left += CustomizationGalleryWidth + CustomizationGalleryGap;
    }
    form.SetClientWidth(left);
    form.SetClientHeight(CustomizationGalleryTop + CustomizationGalleryGridHeight + CustomizationGalleryListHeight +
                         2 * CustomizationGalleryGap);
}

} // namespace

int ShowGridCustomizationGallery() {
    ui::InitializeEditFrameworkUnit();
    ui::InitializeTextEditUnit();
    ui::InitializeDefaultEditorsUnit();
    ui::InitializeGridUnit();
    const int result = RunGalleryForm(u"Painter gallery, grid customization", FillGridCustomizationGallery);
    ui::FinalizeGridUnit();
    ui::FinalizeDefaultEditorsUnit();
    ui::FinalizeTextEditUnit();
    ui::FinalizeEditFrameworkUnit();
    return result;
}

} // namespace gallery
