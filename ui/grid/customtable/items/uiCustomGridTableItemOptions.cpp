/*
 * Setters for a table item's feature flags. Each setter returns at once when the value is
 * unchanged, stores the new value, and reports the change to the owning item at the weight that
 * flag needs. A few setters do more: turning editing or focusing off ends it on the item, and
 * turning incremental search off cancels a search running on this item. The time-for-filtering and
 * sort-by-display-text flags go to the view's data controller instead of reporting a change.
 * Assign copies another options object through these same setters, so each side effect runs there
 * too.
 */
#include "ui/grid/customtable/items/uiCustomGridTableItemOptions.h"

#include "ui/data/controller/filtering/uiDataControllerSearch.h"
#include "ui/data/controller/uiCustomDataController.h"
#include "ui/grid/customtable/data/uiGridDataController.h"
#include "ui/grid/customtable/items/uiCustomGridTableItem.h"
#include "ui/grid/customtable/uiCustomGridTableView.h"

namespace ui {

// A source of this family is accepted with nothing copied at this level. So assigning another
// family member, such as a column's summary options, to item options copies nothing and raises no
// error.
void TuiCustomGridTableItemCustomOptions::Assign(const rtl::TPersistent* source) {
    if (!dynamic_cast<const TuiCustomGridTableItemCustomOptions*>(source)) {
        rtl::TPersistent::Assign(source);
    }
}

// Every setter in this file that reports a change does so through here, and the owning item passes
// it on.
void TuiCustomGridTableItemCustomOptions::Changed(int32_t kind) {
    Item().Changed(kind);
}

void TuiCustomGridTableItemOptions::Assign(const rtl::TPersistent* source) {
    const auto* options = dynamic_cast<const TuiCustomGridTableItemOptions*>(source);
    if (!options) {
        TuiCustomGridTableItemCustomOptions::Assign(source);
        return;
    }
    // Going through the setters rather than copying fields means unchanged flags cost nothing.
    // Each changed flag still raises its own repaint, layout or size change, ends editing or
    // focus, or resorts or rebuilds rows.
    SetEditing(options->FEditing);
    SetFiltering(options->FFiltering);
    SetFilteringFilteredItemsList(options->FFilteringFilteredItemsList);
    SetFilteringMRUItemsList(options->FFilteringMRUItemsList);
    SetFilteringPopup(options->FFilteringPopup);
    SetFilteringPopupMultiSelect(options->FFilteringPopupMultiSelect);
    SetFocusing(options->FFocusing);
    SetGrouping(options->FGrouping);
    SetIgnoreTimeForFiltering(options->FIgnoreTimeForFiltering);
    SetIncSearch(options->FIncSearch);
    SetMoving(options->FMoving);
    SetShowCaption(options->FShowCaption);
    SetShowEditButtons(options->FShowEditButtons);
    SetSortByDisplayText(options->FSortByDisplayText);
    SetSorting(options->FSorting);
}

void TuiCustomGridTableItemOptions::RebuildDataRows() {
    // Outside a view there are no rows to rebuild, so the flag is only stored.
    if (TuiCustomGridTableView* gridView = Item().GridView()) {
        gridView->DataController().RebuildRows();
    }
}

void TuiCustomGridTableItemOptions::SetEditing(bool value) {
    // An unchanged value reports nothing, so setting the same value again causes no repaint or
    // relayout.
    if (FEditing == value) {
        return;
    }
    FEditing = value;
    // The user may type no further into an item that is no longer editable.
    if (!value) {
        Item().SetEditing(false);
    }
    // Reported after the item's editing has ended, so the layout change sees editing already off.
    Changed(1);
}

void TuiCustomGridTableItemOptions::SetFiltering(bool value) {
    if (FFiltering == value) {
        return;
    }
    FFiltering = value;
    Changed(1);
}

void TuiCustomGridTableItemOptions::SetFilteringFilteredItemsList(bool value) {
    if (FFilteringFilteredItemsList == value) {
        return;
    }
    FFilteringFilteredItemsList = value;
    Changed(0);
}

void TuiCustomGridTableItemOptions::SetFilteringMRUItemsList(bool value) {
    if (FFilteringMRUItemsList == value) {
        return;
    }
    FFilteringMRUItemsList = value;
    Changed(0);
}

void TuiCustomGridTableItemOptions::SetFilteringPopup(bool value) {
    if (FFilteringPopup == value) {
        return;
    }
    FFilteringPopup = value;
    Changed(2);
}

void TuiCustomGridTableItemOptions::SetFilteringPopupMultiSelect(bool value) {
    if (FFilteringPopupMultiSelect == value) {
        return;
    }
    FFilteringPopupMultiSelect = value;
    Changed(0);
}

void TuiCustomGridTableItemOptions::SetFocusing(bool value) {
    if (FFocusing == value) {
        return;
    }
    FFocusing = value;
    // Only turning focusing off touches the item: its focus is dropped. Turning focusing on
    // focuses nothing.
    if (!value) {
        Item().SetFocused(false);
    }
    Changed(0);
}

void TuiCustomGridTableItemOptions::SetGrouping(bool value) {
    if (FGrouping == value) {
        return;
    }
    FGrouping = value;
    Changed(0);
}

void TuiCustomGridTableItemOptions::SetIgnoreTimeForFiltering(bool value) {
    if (FIgnoreTimeForFiltering == value) {
        return;
    }
    FIgnoreTimeForFiltering = value;
    // No Changed call here; the data controller's rows are rebuilt instead.
    RebuildDataRows();
}

void TuiCustomGridTableItemOptions::SetIncSearch(bool value) {
    if (FIncSearch == value) {
        return;
    }
    // Checked before the flag is stored. A running search whose item index equals this item's is
    // cancelled when search is turned off; a search on another item, or no search, is left alone.
    TuiCustomGridTableView* view = Item().GridView();
    if (!value && view != nullptr) {
        TuiDataControllerSearch& search = view->DataController().Search();
        if (search.IsSearching() && search.GetItemIndex() == Item().Index()) {
            search.Cancel();
        }
    }
    FIncSearch = value;
    Changed(0);
}

void TuiCustomGridTableItemOptions::SetMoving(bool value) {
    if (FMoving == value) {
        return;
    }
    FMoving = value;
    Changed(0);
}

void TuiCustomGridTableItemOptions::SetShowCaption(bool value) {
    if (FShowCaption == value) {
        return;
    }
    // The hook runs while FShowCaption still holds the old value and receives the new value as its
    // argument.
    ShowCaptionChanging(value);
    FShowCaption = value;
    Changed(2);
}

void TuiCustomGridTableItemOptions::SetShowEditButtons(TuiGridItemShowEditButtons value) {
    if (FShowEditButtons == value) {
        return;
    }
    FShowEditButtons = value;
    Changed(2);
}

void TuiCustomGridTableItemOptions::SetSortByDisplayText(TuiGridItemSortByDisplayText value) {
    if (FSortByDisplayText == value) {
        return;
    }
    FSortByDisplayText = value;
    // No Changed call here. The data controller is asked to resort by this item's index, and
    // outside a view nothing happens.
    if (TuiCustomGridTableView* gridView = Item().GridView()) {
        gridView->DataController().ResortIfItemSorted(Item().Index());
    }
}

void TuiCustomGridTableItemOptions::SetSorting(bool value) {
    if (FSorting == value) {
        return;
    }
    FSorting = value;
    Changed(0);
}

} // namespace ui
