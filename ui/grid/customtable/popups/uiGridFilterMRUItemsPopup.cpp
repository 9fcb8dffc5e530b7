/*
 * Shows the view's recent filters as a drop-down list and applies the one picked. DropDown stores
 * the bounds query and opens the popup. InitPopup then sizes the list from the filter box's
 * drop-down count, fills it with the captions of the visible recent filters, and fits the list
 * into the popup. A click reaches ApplyFilter through the list's action callback. ApplyFilter
 * copies the chosen filter into the data controller and records the result at the front of the
 * recent filters.
 */
#include "ui/grid/customtable/popups/uiGridFilterMRUItemsPopup.h"

#include "rtl/text/StringList.h"
#include "ui/data/controller/filtering/uiDataFilter.h"
#include "ui/data/controller/uiCustomDataController.h"
#include "ui/grid/customtable/data/uiGridDataController.h"
#include "ui/grid/customtable/filtering/uiGridFilterMRU.h"
#include "ui/grid/customtable/uiCustomGridTableOptions.h"
#include "ui/grid/customtable/uiCustomGridTableView.h"

namespace ui {

TuiGridFilterMRUItemsPopup::TuiGridFilterMRUItemsPopup(TuiCustomGridTableView& gridView)
    : TuiCustomGridPopup(gridView), FListBox(new TuiGridPopupListBox(*this)) {
    FListBox->SetOnAction([this](TuiGridPopupListBox&, int32_t index) { ApplyFilter(index); });
}

TuiCustomGridTableView& TuiGridFilterMRUItemsPopup::TableView() const {
    return static_cast<TuiCustomGridTableView&>(GridView());
}

void TuiGridFilterMRUItemsPopup::DropDown(TOwnerBoundsQuery ownerBounds) {
    FOwnerBounds = std::move(ownerBounds);
    Popup();
}

int32_t TuiGridFilterMRUItemsPopup::TextOffset() const {
    return GetBorderWidth(psLeft) + TuiGridPopupListBox::TextOffsetHorz;
}

vcl::TRect TuiGridFilterMRUItemsPopup::GetOwnerBounds() const {
    // With no query set, as before the first DropDown, the owner's place is an empty rectangle.
    return FOwnerBounds ? FOwnerBounds() : vcl::TRect{};
}

void TuiGridFilterMRUItemsPopup::InitPopup() {
    TuiCustomGridPopup::InitPopup();
    FListBox->SetVisibleRowCount(TableView().FilterBox().MRUItemsListDropDownCount());
    FillList();
    FListBox->AdjustSize();
    // The list is placed at the popup's top left at the size AdjustSize just gave it.
    FListBox->SetBounds(0, 0, FListBox->Width(), FListBox->Height());
}

void TuiGridFilterMRUItemsPopup::FillList() {
    const TuiGridFilterMRUItems& recent = TableView().Filtering().MRUItems();
    rtl::TStringList captions;
    for (int32_t i = 0; i < recent.VisibleItemCount(); ++i) {
        captions.Add(recent.VisibleItem(i).Caption());
    }
    FListBox->SetItems(captions);
    // No line starts highlighted, so a line counts as picked only through the user's action.
    FListBox->SetItemIndex(-1);
}

void TuiGridFilterMRUItemsPopup::ApplyFilter(int32_t index) {
    TuiGridFilterMRUItems& recent = TableView().Filtering().MRUItems();
    // An index outside the visible items, such as -1 for no line, applies nothing.
    if (index < 0 || index >= recent.VisibleItemCount()) {
        return;
    }
    TuiDataFilterCriteria& filter = TableView().DataController().Filter();
    filter.AssignCriteria(recent.VisibleItem(index).Filter(), false);
    // The kept copy need not be switched on; the filter the user picks filters.
    filter.SetActive(true);
    TableView().Filtering().AddFilterToMRU();
}

} // namespace ui
