#include "ui/grid/customtable/customization/uiCustomGridTableCustomizationForm.h"

#include "ui/core/system/uxResourceStrings.h"
#include "ui/grid/customtable/items/uiCustomGridTableItem.h"
#include "ui/grid/customtable/items/uiCustomGridTableItemOptions.h"
#include "ui/grid/customtable/uiCustomGridTableOptions.h"
#include "ui/grid/customtable/uiCustomGridTableView.h"
#include "ui/grid/customtable/uiGridStrs.h"
#include "ui/grid/view/uiGridController.h"
#include "ui/pagecontrol/tabs/uiTabSheet.h"

namespace ui {

TuiCustomGridTableItemsListBox::TuiCustomGridTableItemsListBox(rtl::TComponent* owner, TuiCustomGridTableView& gridView)
    : TuiCustomGridItemsListBox(owner, gridView) {}

TuiCustomGridTableView& TuiCustomGridTableItemsListBox::GridTableView() const {
    return static_cast<TuiCustomGridTableView&>(GridView());
}

void TuiCustomGridTableItemsListBox::FillItems(rtl::TStringList& items) {
    TuiCustomGridTableView& view = GridTableView();
    const bool movingAllowed = view.OptionsCustomize().ItemMoving();
    for (int32_t i = 0; i < view.ItemCount(); ++i) {
        TuiCustomGridTableItem* item = view.Items(i);
        if (movingAllowed && item->Options().Moving() && item->EffectiveVisibleForCustomization() && !item->Visible()) {
            items.AddObject(item->Caption(), item);
        }
    }
}

TuiCustomGridTableCustomizationForm::TuiCustomGridTableCustomizationForm(TuiCustomGridController& controller)
    : TuiCustomGridCustomizationForm(controller) {
    SetCaption(LoadResStringText(suiGridCustomizationFormCaption));
}

TuiCustomGridTableView& TuiCustomGridTableCustomizationForm::GridTableView() const {
    return static_cast<TuiCustomGridTableView&>(GridView());
}

bool TuiCustomGridTableCustomizationForm::GetItemsPageVisible() const {
    return GridTableView().OptionsCustomize().ItemMoving();
}

void TuiCustomGridTableCustomizationForm::InitPageControl() {
    FItemsPage = CreatePage(GetItemsPageCaption(), GetItemsPageVisible());
}

void TuiCustomGridTableCustomizationForm::CreateControls() {
    TuiCustomGridCustomizationForm::CreateControls();
    FItemsListBox = CreateItemsListBox();
    FItemsListBox->SetAlign(vcl::alClient);
    FItemsListBox->SetParent(FItemsPage);
    FItemsListBox->RefreshItems();
}

void TuiCustomGridTableCustomizationForm::RefreshData() {
    if (FItemsListBox) {
        FItemsListBox->RefreshItems();
    }
}

} // namespace ui
