// The table view as the filter builder's link: its filterable items and the data controller's filter.

#include "ui/data/controller/filtering/uiDataFilter.h"
#include "ui/data/controller/uiCustomDataController.h"
#include "ui/grid/customtable/data/uiGridDataController.h"
#include "ui/grid/customtable/items/uiCustomGridTableItem.h"
#include "ui/grid/customtable/items/uiCustomGridTableItemOptions.h"
#include "ui/grid/customtable/items/uiGridItemDataBinding.h"
#include "ui/grid/customtable/uiCustomGridTableView.h"

namespace ui {

// Answers IuiFilterControl from this view; any other interface is asked of the base view.
bool TuiCustomGridTableView::QueryInterface(const rtl::TGUID& iid, void** object) {
    return rtl::QueryInterfaceOf<IuiFilterControl>(this, iid, object) || TuiCustomGridView::QueryInterface(iid, object);
}

// The view's items with the Filtering option on, in FItems order. The list is rebuilt on every
// call, so the index taken by the accessors below is a position in this list, not an item's own
// index. For example, with items A, B, C where B is not filterable, index 1 is C.
std::vector<TuiCustomGridTableItem*> TuiCustomGridTableView::FilterableItems() const {
    std::vector<TuiCustomGridTableItem*> items;
    for (TuiCustomGridTableItem* item : FItems) {
        if (item->Options().Filtering()) {
            items.push_back(item);
        }
    }
    return items;
}

int32_t TuiCustomGridTableView::ItemCount() {
    return static_cast<int32_t>(FilterableItems().size());
}

// The pointer refers to the data controller's own filter, so changes made through it act on that
// filter directly.
TuiFilterCriteria* TuiCustomGridTableView::FilterCriteria() {
    return &DataController().Filter();
}

rtl::TObject* TuiCustomGridTableView::ItemLinkAt(int32_t index) {
    // at() throws std::out_of_range for an index outside 0 to ItemCount() - 1; the same holds for
    // every accessor below.
    return FilterableItems().at(index);
}

rtl::UnicodeString TuiCustomGridTableView::ItemCaption(int32_t index) {
    return FilterableItems().at(index)->FilterCaption();
}

int32_t TuiCustomGridTableView::ItemIDAt(int32_t index) {
    return FilterableItems().at(index)->ID();
}

rtl::UnicodeString TuiCustomGridTableView::ItemNameAt(int32_t index) {
    return FilterableItems().at(index)->Name();
}

rtl::UnicodeString TuiCustomGridTableView::ItemFieldName(int32_t index) {
    return FilterableItems().at(index)->DataBinding().GetFilterFieldName();
}

TuiCustomEditProperties* TuiCustomGridTableView::ItemProperties(int32_t index) {
    return FilterableItems().at(index)->GetProperties();
}

const TuiValueType* TuiCustomGridTableView::ItemValueType(int32_t index) {
    return FilterableItems().at(index)->DataBinding().ValueTypeClass();
}

} // namespace ui
