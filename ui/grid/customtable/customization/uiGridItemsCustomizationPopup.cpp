/*
 * Binds the generic customization popup to a table view's items. Each entry's object is a
 * TuiCustomGridTableItem, its tick is the item's Visible flag, and its place is the item's Index.
 * The drop-down count and whether dragging is allowed come from the view's OptionsCustomize each
 * time the popup initialises. Items that are not effectively visible for customization get no
 * entry, so list positions and item indexes can differ.
 */
#include "ui/grid/customtable/customization/uiGridItemsCustomizationPopup.h"

#include "ui/grid/customtable/items/uiCustomGridTableItem.h"
#include "ui/grid/customtable/uiCustomGridTableOptions.h"
#include "ui/grid/customtable/uiCustomGridTableView.h"

namespace ui {

TuiCustomGridItemsCustomizationPopup::TuiCustomGridItemsCustomizationPopup(TuiCustomGridTableView& gridView)
    : TuiCustomGridCustomizationPopup(gridView) {}

TuiCustomGridTableView& TuiCustomGridItemsCustomizationPopup::TableView() const {
    return static_cast<TuiCustomGridTableView&>(GridView());
}

int32_t TuiCustomGridItemsCustomizationPopup::MaxDropDownCount() const {
    return TableView().OptionsCustomize().ItemsQuickCustomizationMaxDropDownCount();
}

bool TuiCustomGridItemsCustomizationPopup::ReorderingAllowed() const {
    return TableView().OptionsCustomize().SupportsItemsQuickCustomizationReordering();
}

void TuiCustomGridItemsCustomizationPopup::AddCheckListBoxItems(TuiCheckListBoxItems& entries) {
    TuiCustomGridTableView& view = TableView();
    for (int32_t i = 0; i < view.ItemCount(); ++i) {
        TuiCustomGridTableItem* item = view.Items(i);
        // Items left out here cannot be ticked or moved from the popup.
        if (item->EffectiveVisibleForCustomization()) {
            TuiCheckListBoxItem* entry = entries.AddItem();
            entry->SetText(item->Caption());
            entry->SetItemObject(item);
        }
    }
}

bool TuiCustomGridItemsCustomizationPopup::IsObjectChecked(rtl::TObject& object) const {
    // The casts rely on every entry's object being an item, as AddCheckListBoxItems sets it.
    return static_cast<TuiCustomGridTableItem&>(object).Visible();
}

void TuiCustomGridItemsCustomizationPopup::SetObjectCheck(rtl::TObject& object, bool checked) {
    static_cast<TuiCustomGridTableItem&>(object).SetVisible(checked);
}

int32_t TuiCustomGridItemsCustomizationPopup::GetObjectIndex(rtl::TObject& object) const {
    return static_cast<TuiCustomGridTableItem&>(object).Index();
}

void TuiCustomGridItemsCustomizationPopup::MoveObject(rtl::TObject& object, int32_t index) {
    static_cast<TuiCustomGridTableItem&>(object).SetIndex(index);
}

void TuiCustomGridItemsCustomizationPopup::ObjectChanged(rtl::TObject& object) {
    // ObjectChanged is final, so descendants react through ItemChanged with the typed item.
    ItemChanged(static_cast<TuiCustomGridTableItem&>(object));
}

} // namespace ui
