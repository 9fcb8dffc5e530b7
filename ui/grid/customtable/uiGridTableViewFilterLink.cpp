/*
 * Gives a filter builder, through IuiFilterControl, the filterable items of the table view FView
 * and its data controller's filter. Every index-based accessor rebuilds the list of FView's items
 * whose Filtering option is on and reads one position from it. Positions therefore count only
 * filterable items, in the view's item order, and are only meaningful against the current
 * ItemCount().
 */
#include "ui/grid/customtable/uiGridTableViewFilterLink.h"

#include "ui/data/controller/filtering/uiDataFilter.h"
#include "ui/data/controller/uiCustomDataController.h"
#include "ui/grid/customtable/data/uiGridDataController.h"
#include "ui/grid/customtable/items/uiCustomGridTableItem.h"
#include "ui/grid/customtable/items/uiCustomGridTableItemOptions.h"
#include "ui/grid/customtable/items/uiGridItemDataBinding.h"
#include "ui/grid/customtable/uiCustomGridTableView.h"

namespace ui {

bool TuiGridTableViewFilterLink::QueryInterface(const rtl::TGUID& iid, void** object) {
    // Only IuiFilterControl is looked up here; no other interface is tried.
    return rtl::QueryInterfaceOf<IuiFilterControl>(this, iid, object);
}

std::vector<TuiCustomGridTableItem*> TuiGridTableViewFilterLink::FilterableItems() const {
    // Walks FView.Items(i) for i below FView.ItemCount() and keeps the items with the Filtering
    // option on; for example, items A, B, C with B not filterable give A, C.
    std::vector<TuiCustomGridTableItem*> items;
    for (int32_t i = 0; i < FView.ItemCount(); ++i) {
        TuiCustomGridTableItem* item = FView.Items(i);
        if (item->Options().Filtering()) {
            items.push_back(item);
        }
    }
    return items;
}

int32_t TuiGridTableViewFilterLink::ItemCount() {
    return static_cast<int32_t>(FilterableItems().size());
}

TuiFilterCriteria* TuiGridTableViewFilterLink::FilterCriteria() {
    // The pointer refers to the view's own data-controller filter, not to a copy.
    return &FView.DataController().Filter();
}

rtl::TObject* TuiGridTableViewFilterLink::ItemLinkAt(int32_t index) {
    // at() throws std::out_of_range for an index outside 0 to ItemCount() - 1, and so does every
    // accessor below. Each call rebuilds the whole list.
    return FilterableItems().at(index);
}

rtl::UnicodeString TuiGridTableViewFilterLink::ItemCaption(int32_t index) {
    return FilterableItems().at(index)->FilterCaption();
}

int32_t TuiGridTableViewFilterLink::ItemIDAt(int32_t index) {
    return FilterableItems().at(index)->ID();
}

rtl::UnicodeString TuiGridTableViewFilterLink::ItemNameAt(int32_t index) {
    return FilterableItems().at(index)->Name();
}

rtl::UnicodeString TuiGridTableViewFilterLink::ItemFieldName(int32_t index) {
    return FilterableItems().at(index)->DataBinding().GetFilterFieldName();
}

TuiCustomEditProperties* TuiGridTableViewFilterLink::ItemProperties(int32_t index) {
    return FilterableItems().at(index)->GetProperties();
}

const TuiValueType* TuiGridTableViewFilterLink::ItemValueType(int32_t index) {
    return FilterableItems().at(index)->DataBinding().ValueTypeClass();
}

} // namespace ui
