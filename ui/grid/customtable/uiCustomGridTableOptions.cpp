/*
 * Holds the table view's option groups: date and time handling, filter box, item filter popup,
 * filtering, behavior, customizing, data, selection and view. Each setter clamps negative counts
 * to zero where needed, returns early on an unchanged value, stores it and reports through Changed
 * with a level number. Some setters also act on the view at once: regrouping items, rebuilding
 * rows, cancelling search, closing the editor, refreshing navigators or moving cell focus. Each
 * Assign copies a source of its own class through the setters, so the same effects fire, then
 * calls the base Assign. Filtering owns the item popup options and the recent-filter list.
 */
#include "ui/grid/customtable/uiCustomGridTableOptions.h"

#include "rtl/core/Exceptions.h"
#include "ui/data/controller/filtering/uiDataControllerSearch.h"
#include "ui/data/controller/filtering/uiDataFilter.h"
#include "ui/editors/filterdialog/uiFilterControlDialog.h"
#include "ui/editors/filterdialog/uiFilterDialog.h"
#include "ui/editors/filterdialog/uiFilterDialogFit.h"
#include "ui/grid/control/uiCustomGrid.h"
#include "ui/grid/customtable/controller/uiCustomGridTableController.h"
#include "ui/grid/customtable/controller/uiGridEditingController.h"
#include "ui/grid/customtable/data/uiGridDataController.h"
#include "ui/grid/customtable/items/uiCustomGridTableItem.h"
#include "ui/grid/customtable/items/uiGridItemDataBinding.h"
#include "ui/grid/customtable/uiCustomGridTableView.h"
#include "ui/grid/customtable/uiGridStrs.h"

#include <algorithm>

namespace ui {

TuiCustomGridTableView& TuiCustomGridTableOptions::TableView() const {
    return static_cast<TuiCustomGridTableView&>(GridView());
}

namespace {

// Used by the data and selection options, which get GridView from their own base class. The cast
// assumes those options belong to a table view.
TuiCustomGridTableView& TableViewOfOptions(const TuiCustomGridOptions& options) {
    return static_cast<TuiCustomGridTableView&>(options.GridView());
}

} // namespace

void TuiCustomGridTableDateTimeHandling::Assign(const rtl::TPersistent* source) {
    // A source of another class copies nothing here and reaches only the base Assign.
    if (const auto* handling = dynamic_cast<const TuiCustomGridTableDateTimeHandling*>(source)) {
        SetDateFormat(handling->FDateFormat);
        SetFilters(handling->FFilters);
        SetGrouping(handling->FGrouping);
        SetHourFormat(handling->FHourFormat);
        SetIgnoreTimeForFiltering(handling->FIgnoreTimeForFiltering);
        SetMonthFormat(handling->FMonthFormat);
        SetUseLongDateFormat(handling->FUseLongDateFormat);
        SetUseShortTimeFormat(handling->FUseShortTimeFormat);
        SetYearFormat(handling->FYearFormat);
    }
    TuiCustomGridTableOptions::Assign(source);
}

// Shared by the four format setters: the text is copied and Changed(2) signalled only when it
// differs from the stored one.
void TuiCustomGridTableDateTimeHandling::SetFormat(rtl::UnicodeString& field, rtl::UnicodeStringView value) {
    if (field != value) {
        field = rtl::UnicodeString(value);
        Changed(2);
    }
}

void TuiCustomGridTableDateTimeHandling::SetDateFormat(rtl::UnicodeStringView value) {
    SetFormat(FDateFormat, value);
}

void TuiCustomGridTableDateTimeHandling::SetHourFormat(rtl::UnicodeStringView value) {
    SetFormat(FHourFormat, value);
}

void TuiCustomGridTableDateTimeHandling::SetMonthFormat(rtl::UnicodeStringView value) {
    SetFormat(FMonthFormat, value);
}

void TuiCustomGridTableDateTimeHandling::SetYearFormat(rtl::UnicodeStringView value) {
    SetFormat(FYearFormat, value);
}

void TuiCustomGridTableDateTimeHandling::SetFilters(TuiGridDateTimeFilters value) {
    // Compared through Bits, so an equal flag set signals nothing.
    if (FFilters.Bits() != value.Bits()) {
        FFilters = value;
        Changed(0);
    }
}

void TuiCustomGridTableDateTimeHandling::SetGrouping(TuiGridDateTimeGrouping value) {
    // dtgDefault is stored as dtgRelativeToToday, so setting one after the other signals nothing.
    if (value == dtgDefault) {
        value = dtgRelativeToToday;
    }
    if (FGrouping == value) {
        return;
    }
    FGrouping = value;
    TuiCustomGridTableView& gridView = TableView();
    // With no items there is nothing to regroup, so only Changed(0) is signalled. Otherwise each
    // item is told instead, and no Changed is signalled here.
    if (gridView.ItemCount() == 0) {
        Changed(0);
        return;
    }
    // The update bracket batches the items' reactions. The catch ends it before rethrowing, so an
    // item that throws does not leave the view inside an update.
    gridView.BeginUpdate();
    try {
        for (int32_t i = 0; i < gridView.ItemCount(); ++i) {
            gridView.Items(i)->DateTimeGroupingChanged();
        }
    } catch (...) {
        gridView.EndUpdate();
        throw;
    }
    gridView.EndUpdate();
}

void TuiCustomGridTableDateTimeHandling::SetIgnoreTimeForFiltering(bool value) {
    if (FIgnoreTimeForFiltering != value) {
        FIgnoreTimeForFiltering = value;
        // The data controller rebuilds its rows at once; no Changed is signalled.
        TableView().DataController().RebuildRows();
    }
}

rtl::UnicodeString
TuiCustomGridTableDateTimeHandling::EffectiveDateFormat(const rtl::UnicodeString& longDateFormat) const {
    // An explicit format wins. Otherwise the long date format passed in is returned when long
    // formats are on, else an empty string. For example, with FDateFormat empty and
    // FUseLongDateFormat true, longDateFormat comes back as given.
    if (!FDateFormat.empty()) {
        return FDateFormat;
    }
    return FUseLongDateFormat ? longDateFormat : rtl::UnicodeString();
}

rtl::UnicodeString
TuiCustomGridTableDateTimeHandling::EffectiveHourFormat(const rtl::UnicodeString& shortTimeFormat) const {
    // The same rule as the date format, with the short time format the caller passes.
    if (!FHourFormat.empty()) {
        return FHourFormat;
    }
    return FUseShortTimeFormat ? shortTimeFormat : rtl::UnicodeString();
}

rtl::UnicodeString TuiCustomGridTableDateTimeHandling::EffectiveMonthFormat() const {
    // An empty stored format falls back to the resource string, read at each call.
    return FMonthFormat.empty() ? LoadResStringText(suiGridMonthFormat) : FMonthFormat;
}

rtl::UnicodeString TuiCustomGridTableDateTimeHandling::EffectiveYearFormat() const {
    return FYearFormat.empty() ? LoadResStringText(suiGridYearFormat) : FYearFormat;
}

void TuiCustomGridTableDateTimeHandling::SetUseLongDateFormat(bool value) {
    if (FUseLongDateFormat == value) {
        return;
    }
    FUseLongDateFormat = value;
    Changed(2);
}

void TuiCustomGridTableDateTimeHandling::SetUseShortTimeFormat(bool value) {
    if (FUseShortTimeFormat == value) {
        return;
    }
    FUseShortTimeFormat = value;
    Changed(2);
}

void TuiGridFilterBox::Assign(const rtl::TPersistent* source) {
    if (const auto* box = dynamic_cast<const TuiGridFilterBox*>(source)) {
        SetCustomizeDialog(box->FCustomizeDialog);
        SetMRUItemsListDropDownCount(box->FMRUItemsListDropDownCount);
        SetPosition(box->FPosition);
        SetVisible(box->FVisible);
    }
    TuiCustomGridTableOptions::Assign(source);
}

void TuiGridFilterBox::SetCustomizeDialog(bool value) {
    if (FCustomizeDialog == value) {
        return;
    }
    FCustomizeDialog = value;
    Changed(1);
}

void TuiGridFilterBox::SetMRUItemsListDropDownCount(int32_t value) {
    // Negative counts become 0: -5 is stored as 0, and setting -5 while 0 is stored signals
    // nothing.
    value = std::max(value, 0);
    if (FMRUItemsListDropDownCount == value) {
        return;
    }
    FMRUItemsListDropDownCount = value;
    Changed(0);
}

void TuiGridFilterBox::SetPosition(TuiGridFilterPosition value) {
    if (FPosition == value) {
        return;
    }
    FPosition = value;
    Changed(1);
}

void TuiGridFilterBox::SetVisible(TuiGridFilterVisible value) {
    if (FVisible == value) {
        return;
    }
    FVisible = value;
    Changed(2);
}

void TuiGridItemFilterPopupOptions::Assign(const rtl::TPersistent* source) {
    if (const auto* popup = dynamic_cast<const TuiGridItemFilterPopupOptions*>(source)) {
        SetApplyMultiSelectChanges(popup->FApplyMultiSelectChanges);
        SetDropDownWidth(popup->FDropDownWidth);
        SetMaxDropDownItemCount(popup->FMaxDropDownItemCount);
        SetMultiSelect(popup->FMultiSelect);
    }
    TuiCustomGridTableOptions::Assign(source);
}

void TuiGridItemFilterPopupOptions::SetApplyMultiSelectChanges(TuiGridItemFilterPopupApplyChangesMode value) {
    if (FApplyMultiSelectChanges == value) {
        return;
    }
    FApplyMultiSelectChanges = value;
    Changed(0);
}

void TuiGridItemFilterPopupOptions::SetDropDownWidth(int32_t value) {
    value = std::max(value, 0);
    if (FDropDownWidth == value) {
        return;
    }
    FDropDownWidth = value;
    Changed(0);
}

void TuiGridItemFilterPopupOptions::SetMaxDropDownItemCount(int32_t value) {
    value = std::max(value, 0);
    if (FMaxDropDownItemCount == value) {
        return;
    }
    FMaxDropDownItemCount = value;
    Changed(0);
}

void TuiGridItemFilterPopupOptions::SetMultiSelect(bool value) {
    if (FMultiSelect == value) {
        return;
    }
    FMultiSelect = value;
    Changed(0);
}

TuiCustomGridTableFiltering::TuiCustomGridTableFiltering(TuiCustomGridView& gridView)
    : TuiCustomGridTableOptions(gridView), FItemPopup(std::make_unique<TuiGridItemFilterPopupOptions>(gridView)),
      FMRUItems(std::make_unique<TuiGridFilterMRUItems>(
          gridView.DataController(),
          [this](int32_t oldCount, int32_t newCount) { VisibleMRUItemCountChanged(oldCount, newCount); })) {
    // One place more than the shown count, so a count of 10 keeps 11 filters. The current filter
    // takes a place besides the ones the drop-down shows.
    FMRUItems->SetMaxCount(FMRUItemsListCount + 1);
}

TuiCustomGridTableFiltering::~TuiCustomGridTableFiltering() = default;

void TuiCustomGridTableFiltering::Assign(const rtl::TPersistent* source) {
    if (const auto* filtering = dynamic_cast<const TuiCustomGridTableFiltering*>(source)) {
        // The flags go through the setters, so the per-item and view recent lists take the new
        // limits as when set directly.
        SetItemFilteredItemsList(filtering->FItemFilteredItemsList);
        SetItemMRUItemsList(filtering->FItemMRUItemsList);
        SetItemMRUItemsListCount(filtering->FItemMRUItemsListCount);
        // The item popup options are assigned as a whole through their own Assign.
        FItemPopup->Assign(filtering->FItemPopup.get());
        SetMRUItemsList(filtering->FMRUItemsList);
        SetMRUItemsListCount(filtering->FMRUItemsListCount);
    }
    TuiCustomGridTableOptions::Assign(source);
}

void TuiCustomGridTableFiltering::SetItemMRUItemsListCount(int32_t value) {
    value = std::max(value, 0);
    if (FItemMRUItemsListCount == value) {
        return;
    }
    FItemMRUItemsListCount = value;
    // Each existing item's recent-values list takes the new limit at once.
    TuiCustomGridTableView& gridView = TableView();
    for (int32_t i = 0; i < gridView.ItemCount(); ++i) {
        gridView.Items(i)->DataBinding().FilterMRUValueItems().SetMaxCount(value);
    }
    Changed(0);
}

void TuiCustomGridTableFiltering::SetMRUItemsListCount(int32_t value) {
    value = std::max(value, 0);
    if (FMRUItemsListCount == value) {
        return;
    }
    FMRUItemsListCount = value;
    // A count of 0 keeps no recent filters at all, not just the current one; 5 keeps 6. The
    // visible items are refreshed because fewer may fit now.
    FMRUItems->SetMaxCount(value == 0 ? 0 : value + 1);
    FMRUItems->RefreshVisibleItems();
    Changed(0);
}

void TuiCustomGridTableFiltering::AddFilterToMRU(const TuiFilterCriteria* filter) {
    // With no filter given, the data controller's current filter is added.
    FMRUItems->AddFilter(filter ? *filter : TableView().DataController().Filter());
}

void TuiCustomGridTableFiltering::CustomizeFilter(TuiCustomGridTableItem* item) {
    TuiCustomGridTableView& view = TableView();
    // When DoFilterDialogShow returns true, nothing more is done here.
    if (view.DoFilterDialogShow(item)) {
        return;
    }
    TuiDataFilterCriteria& filter = view.DataController().Filter();
    // Without an item, or when the filter needs the builder, the builder opens unless
    // DoFilterCustomization returns true.
    if (item == nullptr || NeedsFilterBuilder(filter)) {
        if (!view.DoFilterCustomization()) {
            ShowFilterBuilder();
        }
        return;
    }
    TuiCustomEditProperties* properties = item->GetProperties();
    // An item without edit properties gets no dialog.
    if (properties == nullptr) {
        return;
    }
    TuiCustomGrid* grid = view.Grid();
    if (ShowCustomFilterDialog(filter, item, *properties, item->FilterCaption(), item->DataBinding().ValueTypeClass(),
                               grid ? &grid->LookAndFeel() : nullptr, grid ? &grid->Font() : nullptr)) {
        // Only a confirmed dialog switches the filter on and records it among the recent filters.
        filter.SetActive(true);
        AddFilterToMRU();
    }
}

// The builder edits the view's whole filter in the grid's look and font.
void TuiCustomGridTableFiltering::ShowFilterBuilder() {
    TuiCustomGridTableView& view = TableView();
    TuiCustomGrid* grid = view.Grid();
    ShowFilterBuilderDialog(
        &view, grid ? &grid->LookAndFeel() : nullptr, vcl::clDefault, [this](rtl::TObject*) { BuilderFilterApplied(); },
        view.OnFilterControlDialogShow(), {}, grid ? &grid->Font() : nullptr);
}

void TuiCustomGridTableFiltering::BuilderFilterApplied() {
    TuiDataFilterCriteria& filter = TableView().DataController().Filter();
    // A filter left with no conditions is neither switched on nor recorded.
    if (!filter.HasNoConditions()) {
        filter.SetActive(true);
        AddFilterToMRU();
    }
}

void TuiCustomGridTableFiltering::CurrentFilterChanged() {
    // The visible recent filters are recomputed against the new current filter.
    FMRUItems->RefreshVisibleItems();
}

void TuiCustomGridTableFiltering::VisibleMRUItemCountChanged(int32_t oldCount, int32_t newCount) {
    // Changed(2) only while the view's recent list is on and the visible count goes to or from
    // zero. For example, 3 to 2 signals nothing, and 1 to 0 does.
    if (FMRUItemsList && (oldCount == 0 || newCount == 0)) {
        Changed(2);
    }
}

void TuiCustomGridTableFiltering::ReadCustomizeDialog(bool value) {
    // The Read* handlers take values read under the filtering options and pass them to the filter
    // box or the item popup, which own these settings.
    TableView().FilterBox().SetCustomizeDialog(value);
}

void TuiCustomGridTableFiltering::ReadDropDownWidth(int32_t value) {
    FItemPopup->SetDropDownWidth(value);
}

void TuiCustomGridTableFiltering::ReadMaxDropDownCount(int32_t value) {
    FItemPopup->SetMaxDropDownItemCount(value);
}

void TuiCustomGridTableFiltering::ReadMRUItemsListDropDownCount(int32_t value) {
    TableView().FilterBox().SetMRUItemsListDropDownCount(value);
}

namespace {

[[noreturn]] void RaiseUnknownIdentifier(rtl::UnicodeStringView identifier) {
    // An unknown stored name stops reading with an error rather than falling back to a value.
    throw rtl::EConvertError(u"Invalid property value \"" + rtl::UnicodeString(identifier) + u"\"");
}

} // namespace

void TuiCustomGridTableFiltering::ReadPosition(rtl::UnicodeStringView identifier) {
    // Only the exact names fpTop and fpBottom are accepted.
    if (identifier == u"fpTop") {
        TableView().FilterBox().SetPosition(fpTop);
    } else if (identifier == u"fpBottom") {
        TableView().FilterBox().SetPosition(fpBottom);
    } else {
        RaiseUnknownIdentifier(identifier);
    }
}

void TuiCustomGridTableFiltering::ReadVisible(rtl::UnicodeStringView identifier) {
    constexpr const char16_t* names[] = {u"fvNever", u"fvNonEmpty", u"fvAlways"};
    const auto found = std::find_if(std::begin(names), std::end(names),
                                    [identifier](const char16_t* name) { return identifier == name; });
    // RaiseUnknownIdentifier never returns, so past this check found points into names.
    if (found == std::end(names)) {
        RaiseUnknownIdentifier(identifier);
    }
    // The name's position is the enum value (fvNever 0, fvNonEmpty 1, fvAlways 2), so the array
    // must keep TuiGridFilterVisible's order.
    TableView().FilterBox().SetVisible(static_cast<TuiGridFilterVisible>(found - std::begin(names)));
}

void TuiCustomGridTableFiltering::SetItemFilteredItemsList(bool value) {
    if (FItemFilteredItemsList == value) {
        return;
    }
    FItemFilteredItemsList = value;
    Changed(0);
}

void TuiCustomGridTableFiltering::SetItemMRUItemsList(bool value) {
    if (FItemMRUItemsList == value) {
        return;
    }
    FItemMRUItemsList = value;
    Changed(0);
}

void TuiCustomGridTableFiltering::SetMRUItemsList(bool value) {
    if (FMRUItemsList == value) {
        return;
    }
    FMRUItemsList = value;
    // Changed(2), unlike the per-item list flags, which signal Changed(0).
    Changed(2);
}

void TuiCustomGridTableOptionsBehavior::Assign(const rtl::TPersistent* source) {
    if (const auto* behavior = dynamic_cast<const TuiCustomGridTableOptionsBehavior*>(source)) {
        SetAlwaysShowEditor(behavior->FAlwaysShowEditor);
        SetBestFitMaxRecordCount(behavior->FBestFitMaxRecordCount);
        SetCellHints(behavior->FCellHints);
        SetCopyCaptionsToClipboard(behavior->FCopyCaptionsToClipboard);
        SetDragDropText(behavior->FDragDropText);
        SetDragFocusing(behavior->FDragFocusing);
        SetDragHighlighting(behavior->FDragHighlighting);
        SetDragOpening(behavior->FDragOpening);
        SetDragScrolling(behavior->FDragScrolling);
        SetFocusCellOnCycle(behavior->FFocusCellOnCycle);
        SetFocusCellOnTab(behavior->FFocusCellOnTab);
        SetFocusFirstCellOnNewRecord(behavior->FFocusFirstCellOnNewRecord);
        SetGoToNextCellOnEnter(behavior->FGoToNextCellOnEnter);
        SetImmediateEditor(behavior->FImmediateEditor);
        SetIncSearch(behavior->FIncSearch);
        SetIncSearchItem(behavior->FIncSearchItem);
        SetNavigatorHints(behavior->FNavigatorHints);
        SetPullFocusing(behavior->FPullFocusing);
    }
    // The behavior options pass on to TuiCustomGridOptionsBehavior, not to
    // TuiCustomGridTableOptions.
    TuiCustomGridOptionsBehavior::Assign(source);
}

void TuiCustomGridTableOptionsBehavior::SetAlwaysShowEditor(bool value) {
    if (FAlwaysShowEditor == value) {
        return;
    }
    FAlwaysShowEditor = value;
    Changed(0);
}

void TuiCustomGridTableOptionsBehavior::SetBestFitMaxRecordCount(int32_t value) {
    value = std::max(value, 0);
    if (FBestFitMaxRecordCount == value) {
        return;
    }
    FBestFitMaxRecordCount = value;
    Changed(0);
}

void TuiCustomGridTableOptionsBehavior::SetCellHints(bool value) {
    if (FCellHints == value) {
        return;
    }
    FCellHints = value;
    Changed(0);
}

void TuiCustomGridTableOptionsBehavior::SetCopyCaptionsToClipboard(bool value) {
    if (FCopyCaptionsToClipboard == value) {
        return;
    }
    FCopyCaptionsToClipboard = value;
    Changed(0);
}

void TuiCustomGridTableOptionsBehavior::SetDragDropText(bool value) {
    if (FDragDropText == value) {
        return;
    }
    FDragDropText = value;
    Changed(0);
}

void TuiCustomGridTableOptionsBehavior::SetDragFocusing(TuiGridDragFocusing value) {
    if (FDragFocusing == value) {
        return;
    }
    FDragFocusing = value;
    Changed(0);
}

void TuiCustomGridTableOptionsBehavior::SetDragHighlighting(bool value) {
    if (FDragHighlighting == value) {
        return;
    }
    FDragHighlighting = value;
    Changed(0);
}

void TuiCustomGridTableOptionsBehavior::SetDragOpening(bool value) {
    if (FDragOpening == value) {
        return;
    }
    FDragOpening = value;
    Changed(0);
}

void TuiCustomGridTableOptionsBehavior::SetDragScrolling(bool value) {
    if (FDragScrolling == value) {
        return;
    }
    FDragScrolling = value;
    Changed(0);
}

void TuiCustomGridTableOptionsBehavior::SetFocusCellOnCycle(bool value) {
    if (FFocusCellOnCycle == value) {
        return;
    }
    FFocusCellOnCycle = value;
    Changed(0);
}

void TuiCustomGridTableOptionsBehavior::SetFocusCellOnTab(bool value) {
    if (FFocusCellOnTab == value) {
        return;
    }
    FFocusCellOnTab = value;
    Changed(0);
}

void TuiCustomGridTableOptionsBehavior::SetFocusFirstCellOnNewRecord(bool value) {
    if (FFocusFirstCellOnNewRecord == value) {
        return;
    }
    FFocusFirstCellOnNewRecord = value;
    Changed(0);
}

void TuiCustomGridTableOptionsBehavior::SetGoToNextCellOnEnter(bool value) {
    if (FGoToNextCellOnEnter == value) {
        return;
    }
    FGoToNextCellOnEnter = value;
    Changed(0);
}

void TuiCustomGridTableOptionsBehavior::SetImmediateEditor(bool value) {
    if (FImmediateEditor == value) {
        return;
    }
    FImmediateEditor = value;
    Changed(0);
}

void TuiCustomGridTableOptionsBehavior::SetIncSearch(bool value) {
    if (FIncSearch == value) {
        return;
    }
    // Turning incremental search off cancels a search in progress before the flag changes. Turning
    // it on starts nothing.
    if (!value) {
        GridView().DataController().Search().Cancel();
    }
    FIncSearch = value;
    Changed(0);
}

void TuiCustomGridTableOptionsBehavior::SetIncSearchItem(TuiCustomGridTableItem* value) {
    // The pointer is compared and stored as given, nullptr included.
    if (FIncSearchItem == value) {
        return;
    }
    FIncSearchItem = value;
    Changed(0);
}

void TuiCustomGridTableOptionsBehavior::SetNavigatorHints(bool value) {
    if (FNavigatorHints == value) {
        return;
    }
    FNavigatorHints = value;
    Changed(0);
}

void TuiCustomGridTableOptionsBehavior::SetPullFocusing(bool value) {
    if (FPullFocusing == value) {
        return;
    }
    FPullFocusing = value;
    Changed(0);
}

void TuiCustomGridTableOptionsCustomize::Assign(const rtl::TPersistent* source) {
    if (const auto* customize = dynamic_cast<const TuiCustomGridTableOptionsCustomize*>(source)) {
        SetItemFiltering(customize->FItemFiltering);
        SetItemGrouping(customize->FItemGrouping);
        SetItemHiding(customize->FItemHiding);
        SetItemMoving(customize->FItemMoving);
        SetItemSorting(customize->FItemSorting);
        SetItemsQuickCustomization(customize->FItemsQuickCustomization);
        SetItemsQuickCustomizationMaxDropDownCount(customize->FItemsQuickCustomizationMaxDropDownCount);
        SetItemsQuickCustomizationReordering(customize->FItemsQuickCustomizationReordering);
    }
    TuiCustomGridTableOptions::Assign(source);
}

void TuiCustomGridTableOptionsCustomize::SetItemFiltering(bool value) {
    if (FItemFiltering == value) {
        return;
    }
    FItemFiltering = value;
    // Changed(2), as for quick customization; the other customize setters signal Changed(0).
    Changed(2);
}

void TuiCustomGridTableOptionsCustomize::SetItemGrouping(bool value) {
    if (FItemGrouping == value) {
        return;
    }
    FItemGrouping = value;
    Changed(0);
}

void TuiCustomGridTableOptionsCustomize::SetItemHiding(bool value) {
    if (FItemHiding == value) {
        return;
    }
    FItemHiding = value;
    Changed(0);
}

void TuiCustomGridTableOptionsCustomize::SetItemMoving(bool value) {
    if (FItemMoving == value) {
        return;
    }
    FItemMoving = value;
    Changed(0);
}

void TuiCustomGridTableOptionsCustomize::SetItemSorting(bool value) {
    if (FItemSorting == value) {
        return;
    }
    FItemSorting = value;
    Changed(0);
}

void TuiCustomGridTableOptionsCustomize::SetItemsQuickCustomization(bool value) {
    if (FItemsQuickCustomization == value) {
        return;
    }
    FItemsQuickCustomization = value;
    Changed(2);
}

void TuiCustomGridTableOptionsCustomize::SetItemsQuickCustomizationMaxDropDownCount(int32_t value) {
    value = std::max(value, 0);
    if (FItemsQuickCustomizationMaxDropDownCount == value) {
        return;
    }
    FItemsQuickCustomizationMaxDropDownCount = value;
    Changed(0);
}

void TuiCustomGridTableOptionsCustomize::SetItemsQuickCustomizationReordering(
    TuiGridQuickCustomizationReordering value) {
    if (FItemsQuickCustomizationReordering == value) {
        return;
    }
    FItemsQuickCustomizationReordering = value;
    Changed(0);
}

bool TuiCustomGridTableOptionsCustomize::SupportsItemsQuickCustomizationReordering() const {
    // Reordering is on at design time, when set to qcrEnabled, or when left at qcrDefault while
    // item moving is allowed. For example, qcrDefault with FItemMoving false gives false at run
    // time.
    return GridView().ComponentState().Contains(rtl::TComponentState::csDesigning) ||
           FItemsQuickCustomizationReordering == qcrEnabled ||
           (FItemsQuickCustomizationReordering == qcrDefault && FItemMoving);
}

void TuiCustomGridTableOptionsData::Assign(const rtl::TPersistent* source) {
    if (const auto* data = dynamic_cast<const TuiCustomGridTableOptionsData*>(source)) {
        SetAppending(data->FAppending);
        SetCancelOnExit(data->FCancelOnExit);
        SetDeleting(data->FDeleting);
        SetDeletingConfirmation(data->FDeletingConfirmation);
        SetEditing(data->FEditing);
        SetInserting(data->FInserting);
    }
    // The data options pass on to TuiCustomGridOptionsData.
    TuiCustomGridOptionsData::Assign(source);
}

void TuiCustomGridTableOptionsData::RefreshNavigators() {
    TableViewOfOptions(*this).RefreshNavigators();
}

void TuiCustomGridTableOptionsData::SetAppending(bool value) {
    if (FAppending == value) {
        return;
    }
    FAppending = value;
    Changed(0);
}

void TuiCustomGridTableOptionsData::SetCancelOnExit(bool value) {
    if (FCancelOnExit == value) {
        return;
    }
    FCancelOnExit = value;
    Changed(0);
}

void TuiCustomGridTableOptionsData::SetDeleting(bool value) {
    if (FDeleting == value) {
        return;
    }
    FDeleting = value;
    // Navigators are refreshed before Changed, as in the inserting and editing setters.
    RefreshNavigators();
    Changed(0);
}

void TuiCustomGridTableOptionsData::SetDeletingConfirmation(bool value) {
    if (FDeletingConfirmation == value) {
        return;
    }
    FDeletingConfirmation = value;
    Changed(0);
}

void TuiCustomGridTableOptionsData::SetEditing(bool value) {
    if (FEditing == value) {
        return;
    }
    FEditing = value;
    // The user may type no further into a view that is no longer editable.
    if (!value) {
        // The editor is closed only when the view has a table controller that is editing.
        if (TuiCustomGridTableController* controller = TableViewOfOptions(*this).EditingTableController()) {
            controller->EditingController().CloseEditor(true);
        }
    }
    RefreshNavigators();
    // Unlike the other data setters, editing signals Changed(1).
    Changed(1);
}

void TuiCustomGridTableOptionsData::SetInserting(bool value) {
    if (FInserting == value) {
        return;
    }
    FInserting = value;
    RefreshNavigators();
    Changed(0);
}

void TuiCustomGridTableOptionsSelection::Assign(const rtl::TPersistent* source) {
    if (const auto* selection = dynamic_cast<const TuiCustomGridTableOptionsSelection*>(source)) {
        SetCellSelect(selection->FCellSelect);
        SetHideFocusRectOnExit(selection->FHideFocusRectOnExit);
        SetHideSelection(selection->FHideSelection);
        SetInvertSelect(selection->FInvertSelect);
        // Multi-select is read from the source's data controller, since no field holds it.
        SetMultiSelect(selection->MultiSelect());
        SetUnselectFocusedRecordOnExit(selection->FUnselectFocusedRecordOnExit);
    }
    TuiCustomGridOptionsSelection::Assign(source);
}

bool TuiCustomGridTableOptionsSelection::MultiSelect() const {
    return GridView().DataController().MultiSelect();
}

void TuiCustomGridTableOptionsSelection::SetMultiSelect(bool value) {
    // Compared with the data controller's current state, not a stored copy.
    if (MultiSelect() != value) {
        GridView().DataController().SetMultiSelect(value);
        Changed(0);
    }
}

void TuiCustomGridTableOptionsSelection::SetCellSelect(bool value) {
    if (FCellSelect == value) {
        return;
    }
    FCellSelect = value;
    // A typed character opens the focused cell's editor: a cell is focused as soon as cells can be, and none stays
    // focused (behind the whole record's focus) when they no longer can.
    TuiCustomGridTableView& view = TableViewOfOptions(*this);
    // Without a controller, only the flag and Changed apply.
    if (view.HasController()) {
        auto& controller = static_cast<TuiCustomGridTableController&>(view.Controller());
        if (value) {
            controller.FocusFirstCellIfNone();
        } else {
            controller.SetFocusedItem(nullptr);
        }
    }
    Changed(0);
}

void TuiCustomGridTableOptionsSelection::SetHideFocusRectOnExit(bool value) {
    if (FHideFocusRectOnExit == value) {
        return;
    }
    FHideFocusRectOnExit = value;
    // The display-only selection flags signal Changed(1).
    Changed(1);
}

void TuiCustomGridTableOptionsSelection::SetHideSelection(bool value) {
    if (FHideSelection == value) {
        return;
    }
    FHideSelection = value;
    Changed(1);
}

void TuiCustomGridTableOptionsSelection::SetInvertSelect(bool value) {
    if (FInvertSelect == value) {
        return;
    }
    FInvertSelect = value;
    Changed(1);
}

void TuiCustomGridTableOptionsSelection::SetUnselectFocusedRecordOnExit(bool value) {
    if (FUnselectFocusedRecordOnExit == value) {
        return;
    }
    FUnselectFocusedRecordOnExit = value;
    Changed(0);
}

void TuiCustomGridTableOptionsView::Assign(const rtl::TPersistent* source) {
    if (const auto* view = dynamic_cast<const TuiCustomGridTableOptionsView*>(source)) {
        SetCellAutoHeight(view->FCellAutoHeight);
        SetCellEndEllipsis(view->FCellEndEllipsis);
        SetCellTextMaxLineCount(view->FCellTextMaxLineCount);
        SetFocusRect(view->FFocusRect);
        SetItemCaptionAutoHeight(view->FItemCaptionAutoHeight);
        SetItemCaptionEndEllipsis(view->FItemCaptionEndEllipsis);
        SetNavigator(view->FNavigator);
        SetNavigatorOffset(view->FNavigatorOffset);
        SetShowEditButtons(view->FShowEditButtons);
        SetShowItemFilterButtons(view->FShowItemFilterButtons);
        // The source's effective text is copied, the resource default included, so the setter
        // decides whether it ends up stored.
        SetNoDataToDisplayInfoText(view->NoDataToDisplayInfoText());
    }
    TuiCustomGridOptionsView::Assign(source);
}

void TuiCustomGridTableOptionsView::SetCellAutoHeight(bool value) {
    if (FCellAutoHeight == value) {
        return;
    }
    FCellAutoHeight = value;
    // Changed(2), as for the other settings here that touch heights or layout; the ellipsis and
    // focus-rect flags use Changed(1).
    Changed(2);
}

void TuiCustomGridTableOptionsView::SetCellEndEllipsis(bool value) {
    if (FCellEndEllipsis == value) {
        return;
    }
    FCellEndEllipsis = value;
    Changed(1);
}

void TuiCustomGridTableOptionsView::SetCellTextMaxLineCount(int32_t value) {
    value = std::max(value, 0);
    if (FCellTextMaxLineCount == value) {
        return;
    }
    FCellTextMaxLineCount = value;
    Changed(2);
}

void TuiCustomGridTableOptionsView::SetFocusRect(bool value) {
    if (FFocusRect == value) {
        return;
    }
    FFocusRect = value;
    Changed(1);
}

void TuiCustomGridTableOptionsView::SetItemCaptionAutoHeight(bool value) {
    if (FItemCaptionAutoHeight == value) {
        return;
    }
    FItemCaptionAutoHeight = value;
    Changed(2);
}

void TuiCustomGridTableOptionsView::SetItemCaptionEndEllipsis(bool value) {
    if (FItemCaptionEndEllipsis == value) {
        return;
    }
    FItemCaptionEndEllipsis = value;
    Changed(1);
}

void TuiCustomGridTableOptionsView::SetNavigator(bool value) {
    if (FNavigator == value) {
        return;
    }
    FNavigator = value;
    Changed(2);
}

void TuiCustomGridTableOptionsView::SetNavigatorOffset(int32_t value) {
    value = std::max(value, 0);
    if (FNavigatorOffset == value) {
        return;
    }
    FNavigatorOffset = value;
    Changed(2);
}

void TuiCustomGridTableOptionsView::SetShowEditButtons(TuiGridShowEditButtons value) {
    if (FShowEditButtons == value) {
        return;
    }
    FShowEditButtons = value;
    Changed(2);
}

void TuiCustomGridTableOptionsView::SetShowItemFilterButtons(TuiGridShowItemFilterButtons value) {
    if (FShowItemFilterButtons == value) {
        return;
    }
    FShowItemFilterButtons = value;
    Changed(2);
}

rtl::UnicodeString TuiCustomGridTableOptionsView::NoDataToDisplayInfoText() const {
    // A text that is not stored reads as the resource default, loaded at each call.
    return IsNoDataToDisplayInfoTextStored() ? FNoDataToDisplayInfoText : LoadResStringText(suiGridNoDataInfoText);
}

void TuiCustomGridTableOptionsView::SetNoDataToDisplayInfoText(rtl::UnicodeStringView value) {
    // Compared with the effective text, so setting the resource default while nothing is stored
    // signals nothing. Setting it over a custom text stores it, and it then counts as not stored.
    if (NoDataToDisplayInfoText() != value) {
        FNoDataToDisplayInfoText = rtl::UnicodeString(value);
        Changed(1);
    }
}

bool TuiCustomGridTableOptionsView::IsNoDataToDisplayInfoTextStored() const {
    // A text equal to the resource default counts as not stored even if it was set explicitly.
    return !FNoDataToDisplayInfoText.empty() && FNoDataToDisplayInfoText != LoadResStringText(suiGridNoDataInfoText);
}

} // namespace ui
