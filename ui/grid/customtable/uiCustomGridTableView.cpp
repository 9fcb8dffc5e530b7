/*
 * Implements a grid table view that owns a list of items, keeps each item's ID, index and visible
 * index matched with its data controller, and turns the data controller's notifications into
 * repaints, layout changes or posted changes. Items are raw pointers held in FItems: AddItem and
 * RemoveItem keep the list, the data controller and FVisibleItems in step, and IDs come from
 * FNextID. Copying a layout from another view runs through AssignItems, which records wanted item,
 * group and sort positions and applies them only when the outermost assignment ends. Date-time
 * handling, filter box, filtering and customization options are made on first use and can be
 * replaced through the virtual Create methods. The setters for the record, cell, focus and filter
 * events store handlers that the matching Do methods call, each with a default result when no
 * handler is set.
 */
#include "ui/grid/customtable/uiCustomGridTableView.h"

#include "rtl/numbers/NumberConversions.h"
#include "rtl/text/CodePages.h"
#include "ui/data/controller/filtering/uiDataControllerSearch.h"
#include "ui/data/controller/filtering/uiDataFilter.h"
#include "ui/data/controller/links/uiUpdateControlInfo.h"
#include "ui/data/controller/rows/uiDataControllerGroups.h"
#include "ui/data/controller/summary/uiDataSummary.h"
#include "ui/data/controller/summary/uiDataSummaryItems.h"
#include "ui/data/values/uiReferenceValueTypes.h"
#include "ui/editors/navigator/uiNavigatorButtons.h"
#include "ui/grid/control/uiCustomGrid.h"
#include "ui/grid/customtable/controller/uiCustomGridTableController.h"
#include "ui/grid/customtable/controller/uiGridEditingController.h"
#include "ui/grid/customtable/data/uiCustomGridTableViewData.h"
#include "ui/grid/customtable/data/uiGridDataChanges.h"
#include "ui/grid/customtable/data/uiGridDataController.h"
#include "ui/grid/customtable/filtering/uiGridDateRanges.h"
#include "ui/grid/customtable/items/uiCustomGridTableItem.h"
#include "ui/grid/customtable/items/uiGridItemDataBinding.h"
#include "ui/grid/customtable/uiCustomGridTableBackgroundBitmaps.h"
#include "ui/grid/customtable/uiCustomGridTableOptions.h"
#include "ui/grid/customtable/uiCustomGridTableViewStyles.h"
#include "ui/grid/customtable/uiGridEventSetter.h"
#include "ui/grid/customtable/uiGridTableViewFilterLink.h"
#include "ui/grid/customtable/uiGridTableViewNavigator.h"
#include "ui/grid/customtable/viewinfo/uiNavigatorSiteViewInfo.h"

#include <algorithm>

namespace ui {

namespace {

// Default data controller maker for the one-argument constructor; the downcast holds because it is
// only handed this table view.
std::unique_ptr<TuiCustomDataController> MakeGridDataController(TuiCustomGridView& gridView) {
    return std::make_unique<TuiGridDataController>(static_cast<TuiCustomGridTableView&>(gridView));
}

// Holds the view's update lock while it lives.
class TTableViewUpdateScope {
public:
    // Every BeginUpdate is paired with exactly one EndUpdate, also when the scope is left by an
    // exception; copying is deleted so no second EndUpdate can run.
    explicit TTableViewUpdateScope(TuiCustomGridTableView& gridView) : FGridView(gridView) { FGridView.BeginUpdate(); }
    ~TTableViewUpdateScope() { FGridView.EndUpdate(); }
    TTableViewUpdateScope(const TTableViewUpdateScope&) = delete;
    TTableViewUpdateScope& operator=(const TTableViewUpdateScope&) = delete;

private:
    TuiCustomGridTableView& FGridView;
};

} // namespace

TuiCustomGridTableView::TuiCustomGridTableView(rtl::TComponent* owner)
    : TuiCustomGridTableView(owner, MakeGridDataController) {}

TuiCustomGridTableView::TuiCustomGridTableView(rtl::TComponent* owner, TDataControllerMaker make)
    : TuiCustomGridView(owner, make) {}

// Destroying comes first so that the csDestroying checks in DataChanged and SelectionChanged skip
// notifications raised while items are cleared; editors are released before the items they edit
// are deleted.
TuiCustomGridTableView::~TuiCustomGridTableView() {
    Destroying();
    if (TuiCustomGridTableController* controller = EditingTableController()) {
        controller->EditingController().ReleaseEditors();
    }
    ClearItems();
    DestroyViewData();
    FOptionsCustomize.reset();
    FFiltering.reset();
    FFilterBox.reset();
    FDateTimeHandling.reset();
}

namespace {

// The object in holder, made through create on first use.
template <class T, class TCreate>
T& TableViewMadeOnFirstUse(std::unique_ptr<T>& holder, TCreate&& create) {
    if (!holder) {
        holder = create();
    }
    return *holder;
}

} // namespace

// The downcast holds because CreateOptionsBehavior below makes a
// TuiCustomGridTableOptionsBehavior; an override of that factory must still return this type or
// one derived from it. The same pairing backs the other option and style getters.
TuiCustomGridTableOptionsBehavior& TuiCustomGridTableView::OptionsBehavior() {
    return static_cast<TuiCustomGridTableOptionsBehavior&>(TuiCustomGridView::OptionsBehavior());
}

TuiCustomGridTableOptionsData& TuiCustomGridTableView::OptionsData() {
    return static_cast<TuiCustomGridTableOptionsData&>(TuiCustomGridView::OptionsData());
}

TuiCustomGridTableOptionsSelection& TuiCustomGridTableView::OptionsSelection() {
    return static_cast<TuiCustomGridTableOptionsSelection&>(TuiCustomGridView::OptionsSelection());
}

TuiCustomGridTableOptionsView& TuiCustomGridTableView::OptionsView() {
    return static_cast<TuiCustomGridTableOptionsView&>(TuiCustomGridView::OptionsView());
}

TuiCustomGridTableViewStyles& TuiCustomGridTableView::Styles() {
    return static_cast<TuiCustomGridTableViewStyles&>(TuiCustomGridView::Styles());
}

std::unique_ptr<TuiCustomGridViewStyles> TuiCustomGridTableView::CreateStyles() {
    return std::make_unique<TuiCustomGridTableViewStyles>(*this);
}

std::unique_ptr<TuiCustomGridBackgroundBitmaps> TuiCustomGridTableView::CreateBackgroundBitmaps() {
    return std::make_unique<TuiCustomGridTableBackgroundBitmaps>(*this);
}

// The first call builds the object through the virtual CreateDateTimeHandling; the destructor
// resets it.
TuiCustomGridTableDateTimeHandling& TuiCustomGridTableView::DateTimeHandling() {
    return TableViewMadeOnFirstUse(FDateTimeHandling, [this] { return CreateDateTimeHandling(); });
}

TuiGridFilterBox& TuiCustomGridTableView::FilterBox() {
    return TableViewMadeOnFirstUse(FFilterBox, [this] { return CreateFilterBox(); });
}

TuiCustomGridTableFiltering& TuiCustomGridTableView::Filtering() {
    return TableViewMadeOnFirstUse(FFiltering, [this] { return CreateFiltering(); });
}

TuiCustomGridTableOptionsCustomize& TuiCustomGridTableView::OptionsCustomize() {
    return TableViewMadeOnFirstUse(FOptionsCustomize, [this] { return CreateOptionsCustomize(); });
}

std::unique_ptr<TuiCustomGridOptionsBehavior> TuiCustomGridTableView::CreateOptionsBehavior() {
    return std::make_unique<TuiCustomGridTableOptionsBehavior>(*this);
}

std::unique_ptr<TuiCustomGridOptionsData> TuiCustomGridTableView::CreateOptionsData() {
    return std::make_unique<TuiCustomGridTableOptionsData>(*this);
}

std::unique_ptr<TuiCustomGridOptionsSelection> TuiCustomGridTableView::CreateOptionsSelection() {
    return std::make_unique<TuiCustomGridTableOptionsSelection>(*this);
}

std::unique_ptr<TuiCustomGridOptionsView> TuiCustomGridTableView::CreateOptionsView() {
    return std::make_unique<TuiCustomGridTableOptionsView>(*this);
}

std::unique_ptr<TuiCustomGridTableDateTimeHandling> TuiCustomGridTableView::CreateDateTimeHandling() {
    return std::make_unique<TuiCustomGridTableDateTimeHandling>(*this);
}

std::unique_ptr<TuiGridFilterBox> TuiCustomGridTableView::CreateFilterBox() {
    return std::make_unique<TuiGridFilterBox>(*this);
}

std::unique_ptr<TuiCustomGridTableFiltering> TuiCustomGridTableView::CreateFiltering() {
    return std::make_unique<TuiCustomGridTableFiltering>(*this);
}

std::unique_ptr<TuiCustomGridTableOptionsCustomize> TuiCustomGridTableView::CreateOptionsCustomize() {
    return std::make_unique<TuiCustomGridTableOptionsCustomize>(*this);
}

// Holds only if the data controller maker makes a TuiGridDataController, as MakeGridDataController
// does.
TuiGridDataController& TuiCustomGridTableView::DataController() const {
    return static_cast<TuiGridDataController&>(TuiCustomGridView::DataController());
}

TuiCustomGridTableViewData& TuiCustomGridTableView::ViewData() {
    return static_cast<TuiCustomGridTableViewData&>(TuiCustomGridView::ViewData());
}

std::unique_ptr<TuiCustomGridViewData> TuiCustomGridTableView::CreateViewData() {
    return std::make_unique<TuiCustomGridTableViewData>(*this);
}

// The item is made with the view's owner and then registered by AddItem, which gives it the next
// ID and makes it visible.
TuiCustomGridTableItem* TuiCustomGridTableView::CreateItem() {
    TuiCustomGridTableItem* item = NewItem(Owner());
    AddItem(item);
    return item;
}

// Linear search over FItems; returns the first match or nullptr.
TuiCustomGridTableItem* TuiCustomGridTableView::FindItemByID(int32_t id) const {
    const auto found = std::find_if(FItems.begin(), FItems.end(), [id](auto* item) { return item->ID() == id; });
    return found == FItems.end() ? nullptr : *found;
}

TuiCustomGridTableItem* TuiCustomGridTableView::FindItemByName(rtl::UnicodeStringView name) const {
    const auto found = std::find_if(FItems.begin(), FItems.end(), [name](auto* item) { return item->Name() == name; });
    return found == FItems.end() ? nullptr : *found;
}

const rtl::TMetaclass& TuiCustomGridTableView::GetSummaryItemClass() const {
    return TuiDataSummaryItem::StaticClass();
}

const rtl::TMetaclass& TuiCustomGridTableView::GetSummaryGroupItemLinkClass() const {
    return TuiDataSummaryGroupItemLink::StaticClass();
}

// Items are stored either by name or by ID as decimal text, depending on FStoringNames; an item
// with ID 7 is stored as "7" when names are off.
rtl::UnicodeString TuiCustomGridTableView::ItemStoredName(const TuiCustomGridTableItem& item) const {
    return FStoringNames ? item.Name() : rtl::IntToStr(item.ID());
}

// Reverses ItemStoredName: an empty name or, with names off, text that is not an integer gives
// nullptr.
TuiCustomGridTableItem* TuiCustomGridTableView::FindItemByStoredName(rtl::UnicodeStringView name) const {
    if (name.empty()) {
        return nullptr;
    }
    if (FStoringNames) {
        return FindItemByName(name);
    }
    int32_t id = 0;
    return rtl::TryStrToInt(name, id) ? FindItemByID(id) : nullptr;
}

// Returns -1 when item is not in FItems, including for nullptr.
int32_t TuiCustomGridTableView::IndexOfItem(const TuiCustomGridTableItem* item) const {
    const auto found = std::find(FItems.begin(), FItems.end(), item);
    return found == FItems.end() ? -1 : static_cast<int32_t>(found - FItems.begin());
}

// The loop ends only because destroying an item takes it out of FItems; each delete must shrink
// the list. Resetting FNextID makes the next created item start again at ID 0.
void TuiCustomGridTableView::ClearItems() {
    TTableViewUpdateScope update(*this);
    while (!FItems.empty()) {
        delete FItems.back();
    }
    FNextID = 0;
}

// Reindexing before the data controller call gives the new item its FIndex, which
// ChangeValueTypeClass uses. IDs come from FNextID, so three items added to an empty view get IDs
// 0, 1 and 2, leaving FNextID at 3. The call to Filtering() makes the filtering object if it does
// not exist yet.
void TuiCustomGridTableView::AddItem(TuiCustomGridTableItem* item) {
    FItems.push_back(item);
    ReindexItems();
    item->FID = FNextID++;
    DataController().AddItem(item);
    // An item without a value type of its own holds text.
    DataController().ChangeValueTypeClass(item->FIndex, &TuiStringValueType::Instance());
    item->SetGridView(this);
    item->DataBinding().FilterMRUValueItems().SetMaxCount(Filtering().ItemMRUItemsListCount());
    item->SetVisible(true);
}

// Items not held by this view are ignored. Inside the update lock the item is dropped from
// incremental search, hidden so the visible list and focus follow, then removed from FItems and
// the data controller; the lock ends before the item is detached from the view.
void TuiCustomGridTableView::RemoveItem(TuiCustomGridTableItem* item) {
    if (IndexOfItem(item) < 0) {
        return;
    }
    {
        TTableViewUpdateScope update(*this);
        if (OptionsBehavior().IncSearchItem() == item) {
            OptionsBehavior().SetIncSearchItem(nullptr);
        }
        if (item->FVisible) {
            ChangeItemVisible(item, false);
        }
        ItemRemoving(item);
        // The recently used filters name the item through its field, which goes with it.
        if (FFiltering) {
            FFiltering->MRUItems().RemoveItemConditions(item);
        }
        std::erase(FItems, item);
        item->FIndex = -1;
        ReindexItems();
        DataController().RemoveItem(item);
    }
    item->SetGridView(nullptr);
    // A position still waiting in an open assignment would otherwise be applied to an item no
    // longer in the list.
    ForgetCollected(item);
    ReleaseID(*item);
    // The clones drop their item of the same ID.
    Synchronize(true);
}

// Only the highest ID is handed back: with IDs 0 to 4 and FNextID 5, removing ID 4 lowers FNextID
// to 4, while removing ID 2 leaves it at 5, so lower IDs are never reused.
void TuiCustomGridTableView::ReleaseID(const TuiCustomGridTableItem& item) {
    if (item.FID == FNextID - 1) {
        --FNextID;
    }
}

// The target is clamped to the list: with four items, 10 becomes 3 and -1 becomes 0. The insert
// position is counted in the list without the item, so the item ends exactly at newIndex. Only a
// visible item changes the order of FVisibleItems, so a hidden one skips that refresh.
void TuiCustomGridTableView::ChangeItemIndex(TuiCustomGridTableItem* item, int32_t newIndex) {
    const int32_t oldIndex = IndexOfItem(item);
    if (oldIndex < 0 || FItems.empty()) {
        return;
    }
    newIndex = std::clamp(newIndex, 0, ItemCount() - 1);
    if (newIndex == oldIndex) {
        return;
    }
    FItems.erase(FItems.begin() + oldIndex);
    FItems.insert(FItems.begin() + newIndex, item);
    ReindexItems();
    if (item->Visible()) {
        RefreshVisibleItemsList();
    }
    DataController().UpdateItems();
    Changed(2);
}

// The field is set directly, so VisibleChanged and the visible list see the new value before
// layout sizes are recomputed.
void TuiCustomGridTableView::ChangeItemVisible(TuiCustomGridTableItem* item, bool value) {
    item->FVisible = value;
    item->VisibleChanged();
    RefreshVisibleItemsList();
    SizeChanged(false, false);
    // The first item shown takes the focus: without a focused item the keys move the focus over the records with no
    // cell showing where it is.
    if (value && item->CanFocus(nullptr) &&
        static_cast<TuiCustomGridTableController&>(Controller()).FocusedItem() == nullptr) {
        item->SetFocused(true);
    }
    // The customization form lists the hidden items.
    RefreshCustomizationForm();
}

void TuiCustomGridTableView::ReindexItems() {
    for (size_t i = 0; i < FItems.size(); ++i) {
        FItems[i]->FIndex = static_cast<int32_t>(i);
    }
}

// Rebuilds FVisibleItems in FItems order; items not shown keep a visible index of -1.
void TuiCustomGridTableView::RefreshVisibleItemsList() {
    FVisibleItems.clear();
    for (TuiCustomGridTableItem* item : FItems) {
        item->FVisibleIndex = -1;
        if (item->IsShown()) {
            item->FVisibleIndex = VisibleItemCount();
            FVisibleItems.push_back(item);
        }
    }
}

// Assignments nest; only the outermost EndAssigningItems applies the collected positions.
void TuiCustomGridTableView::BeginAssigningItems() {
    ++FAssigningItemsCount;
}

// An unmatched call at zero is ignored. FAfterAssigningItems is true only while the positions are
// applied and is cleared again even when a setter raises.
void TuiCustomGridTableView::EndAssigningItems() {
    if (FAssigningItemsCount == 0 || --FAssigningItemsCount > 0) {
        return;
    }
    FAfterAssigningItems = true;
    try {
        ApplyAssignedIndexes();
    } catch (...) {
        FAfterAssigningItems = false;
        throw;
    }
    FAfterAssigningItems = false;
}

// Source items are matched by ID. A missing item is created, its fresh ID handed back at once (it
// is the highest, so ReleaseID lowers FNextID) and the source ID copied in its place.
void TuiCustomGridTableView::AssignItemsFrom(const TuiCustomGridTableView& source) {
    TTableViewUpdateScope update(*this);
    AssignItems([&] {
        std::vector<TuiCustomGridTableItem*> assigned;
        for (int32_t i = 0; i < source.ItemCount(); ++i) {
            const TuiCustomGridTableItem* sourceItem = source.Items(i);
            TuiCustomGridTableItem* item = FindItemByID(sourceItem->ID());
            if (!item) {
                item = CreateItem();
                ReleaseID(*item);
                item->FID = sourceItem->ID();
            }
            item->SetIndex(i);
            item->Assign(sourceItem);
            assigned.push_back(item);
        }
        // Positions wait for the end of the assignment, so the items to free are those no source item matched.
        for (int32_t i = ItemCount() - 1; i >= 0; --i) {
            if (std::find(assigned.begin(), assigned.end(), FItems[static_cast<size_t>(i)]) == assigned.end()) {
                delete FItems[static_cast<size_t>(i)];
            }
        }
        // Taking the source's counter keeps IDs made later clear of every ID copied from the
        // source.
        FNextID = source.FNextID;
    });
}

void TuiCustomGridTableView::AssignLayout(const TuiCustomGridTableView& source) {
    TTableViewUpdateScope update(*this);
    AssignItemsFrom(source);
    // The source's option objects are made on first use, which its getters do.
    auto& from = const_cast<TuiCustomGridTableView&>(source);
    DateTimeHandling().Assign(&from.DateTimeHandling());
    FilterBox().Assign(&from.FilterBox());
    Filtering().Assign(&from.Filtering());
    OptionsCustomize().Assign(&from.OptionsCustomize());
    NavigatorButtons().Assign(&from.NavigatorButtons());
    SetOnCanFocusRecord(source.FOnCanFocusRecord);
    SetOnCanSelectRecord(source.FOnCanSelectRecord);
    SetOnFocusedRecordChanged(source.FOnFocusedRecordChanged);
    SetOnSelectionChanged(source.FOnSelectionChanged);
    SetOnCellClick(source.FOnCellClick);
    SetOnCellDblClick(source.FOnCellDblClick);
    SetOnCustomDrawCell(source.FOnCustomDrawCell);
    SetOnCustomDrawPartBackground(source.FOnCustomDrawPartBackground);
    SetEditingEvents(source.FEditingEvents);
    SetOnFocusedItemChanged(source.FOnFocusedItemChanged);
    SetOnTopRecordIndexChanged(source.FOnTopRecordIndexChanged);
    SetOnGetDragDropText(source.FOnGetDragDropText);
    SetOnFilterDialogShow(source.FOnFilterDialogShow);
    SetOnFilterCustomization(source.FOnFilterCustomization);
    SetOnFilterControlDialogShow(source.FOnFilterControlDialogShow);
    SetOnInitFilteringDateRanges(source.FOnInitFilteringDateRanges);
    SetOnInitGroupingDateRanges(source.FOnInitGroupingDateRanges);
    SetOnCustomization(source.OnCustomization());
    AssignSiteSettings(source);
    AssignStoredEvents(source);
}

// If assign raises, EndAssigningItems is skipped: the counter is lowered by hand and, for the
// outermost level, the collected positions are dropped instead of applied.
void TuiCustomGridTableView::AssignItems(const std::function<void()>& assign) {
    BeginAssigningItems();
    try {
        assign();
    } catch (...) {
        if (--FAssigningItemsCount == 0) {
            FAssigningGroupedItems.Clear();
            FAssigningSortedItems.Clear();
            FAssigningItemIndexes.Clear();
        }
        throw;
    }
    EndAssigningItems();
}

// Records the group index wanted for item until ApplyAssignedIndexes runs at the end of the
// outermost assignment; the same holds for the sort and item index lists below.
void TuiCustomGridTableView::CollectGroupIndex(TuiCustomGridTableItem* item, int32_t index) {
    FAssigningGroupedItems.Put(index, item);
}

void TuiCustomGridTableView::CollectSortIndex(TuiCustomGridTableItem* item, int32_t index) {
    FAssigningSortedItems.Put(index, item);
}

void TuiCustomGridTableView::CollectItemIndex(TuiCustomGridTableItem* item, int32_t index) {
    FAssigningItemIndexes.Put(index, item);
}

// Drops item from all three pending lists so nothing is applied to it later.
void TuiCustomGridTableView::ForgetCollected(const TuiCustomGridTableItem* item) {
    for (TuiGridOpenTableItemList* list : {&FAssigningGroupedItems, &FAssigningSortedItems, &FAssigningItemIndexes}) {
        list->Remove(item);
    }
}

void TuiCustomGridTableView::ApplyAssignedIndexes() {
    // All three lists are taken first, so they are empty afterwards even when a setter raises.
    const auto itemIndexes = FAssigningItemIndexes.Take();
    const auto grouped = FAssigningGroupedItems.Take();
    const auto sorted = FAssigningSortedItems.Take();
    // Item positions are applied before group and sort indexes.
    for (const auto& [index, item] : itemIndexes) {
        ChangeItemIndex(item, index);
    }
    for (const auto& [index, item] : grouped) {
        item->SetGroupIndex(index);
    }
    for (const auto& [index, item] : sorted) {
        item->SetSortIndex(index);
    }
}

// The controller's row state is discarded because the rows it describes may no longer match the
// records.
void TuiCustomGridTableView::DataChanged() {
    if (auto* controller = HasController() ? dynamic_cast<TuiCustomGridTableController*>(&Controller()) : nullptr) {
        controller->ForgetRowState();
    }
    // A change of records changes no setting: the pattern and the clones have nothing to take (handing them round
    // made each of thousands of details filled in one lock assign the pattern and every shown clone again).
    PostChange(std::make_unique<TuiGridDataChange>(this));
}

// The filter link is made on the first request for the filter-control interface; navigator
// requests go to the view navigator; anything else falls back to the base view.
bool TuiCustomGridTableView::QueryInterface(const rtl::TGUID& iid, void** object) {
    if (iid == IuiFilterControl::IID) {
        if (!FFilterLink) {
            FFilterLink = std::make_unique<TuiGridTableViewFilterLink>(*this);
        }
        return FFilterLink->QueryInterface(iid, object);
    }
    if (iid == IuiNavigator::IID) {
        return ViewNavigator().QueryInterface(iid, object);
    }
    return TuiCustomGridView::QueryInterface(iid, object);
}

// Made lazily from a const method, so the holder is written even through a const view.
TuiGridTableViewNavigator& TuiCustomGridTableView::ViewNavigator() const {
    if (!FNavigator) {
        FNavigator = std::make_unique<TuiGridTableViewNavigator>(const_cast<TuiCustomGridTableView&>(*this));
    }
    return *FNavigator;
}

TuiNavigatorSiteViewInfo& TuiCustomGridTableView::NavigatorSite() const {
    if (!FNavigatorSite) {
        FNavigatorSite = std::make_unique<TuiNavigatorSiteViewInfo>(const_cast<TuiCustomGridTableView&>(*this));
    }
    return *FNavigatorSite;
}

// New buttons start with delete confirmation off; the source lambda looks up the navigator on each
// call, so it does not have to exist when the buttons are made.
TuiNavigatorControlButtons& TuiCustomGridTableView::NavigatorButtons() const {
    if (!FNavigatorButtons) {
        FNavigatorButtons = std::make_unique<TuiNavigatorControlButtons>(NavigatorSite());
        FNavigatorButtons->SetConfirmDelete(false);
        FNavigatorButtons->SetNavigatorSource([this]() -> IuiNavigator* { return &ViewNavigator(); });
    }
    return *FNavigatorButtons;
}

void TuiCustomGridTableView::SetNavigatorButtons(const TuiNavigatorControlButtons& value) {
    NavigatorButtons().Assign(&value);
}

// The view leaves the tab order while its table controller is editing; with no table controller
// the base result stands.
bool TuiCustomGridTableView::GetTabStop() const {
    const auto* controller = dynamic_cast<const TuiCustomGridTableController*>(ExistingController());
    return TuiCustomGridView::GetTabStop() && (controller == nullptr || !controller->IsEditing());
}

// Focus in an in-place editor or an open popup counts as focus of the view.
bool TuiCustomGridTableView::HasFocus() const {
    const auto* controller = dynamic_cast<const TuiCustomGridTableController*>(ExistingController());
    return TuiCustomGridView::HasFocus() ||
           (controller != nullptr && (controller->IsEditorFocused() || controller->IsPopupShown()));
}

// A pattern view passes the change to each clone under one update lock; a clone refreshes its data
// only when the detail count goes to or from zero, such as 0 to 3 or 2 to 0, but not 2 to 3.
void TuiCustomGridTableView::DetailVisibilityChanged(TuiGridLevel* level, int32_t oldCount, int32_t newCount) {
    if (IsPattern()) {
        TTableViewUpdateScope update(*this);
        for (int32_t index = 0; index < CloneCount(); ++index) {
            Clones(index)->DetailVisibilityChanged(level, oldCount, newCount);
        }
    } else if (oldCount == 0 || newCount == 0) {
        DataChanged();
    }
}

// Returns the table controller only when one exists and has an editing controller, so callers can
// reach the editor without further checks.
TuiCustomGridTableController* TuiCustomGridTableView::EditingTableController() {
    if (!HasController()) {
        return nullptr;
    }
    auto* controller = dynamic_cast<TuiCustomGridTableController*>(&Controller());
    return controller != nullptr && controller->HasEditingController() ? controller : nullptr;
}

void TuiCustomGridTableView::UpdateEditValue() {
    if (TuiCustomGridTableController* controller = EditingTableController()) {
        controller->EditingController().UpdateEditValue();
    }
}

void TuiCustomGridTableView::DataLayoutChanged() {
    ViewData().RefreshRecordInfos();
    SizeChanged(false, false);
    // A sorting or grouping changed in one clone reaches its pattern and the other clones.
    Synchronize(true);
}

// Record heights that follow the data force a size change; otherwise only the record's row is
// repainted, or the whole layout when the record has no row in the view data.
void TuiCustomGridTableView::RecordChanged(int32_t recordIndex) {
    ViewData().FindEditingRecord();
    if (IsRecordHeightDependsOnData()) {
        SizeChanged(false, false);
    } else if (TuiCustomGridRecord* record = ViewData().GetRecordByRecordIndex(recordIndex)) {
        record->Invalidate();
    } else {
        LayoutChanged(true);
    }
    if (TuiCustomGridTableController* controller = EditingTableController()) {
        controller->EditingController().RefreshEditor();
    }
}

// A value change can be painted in place only when it touches one record inside the record range
// and nothing reorders, regroups or filters rows, sums footers or sizes rows by data. For example,
// any sorting item makes this false, so the edit goes through the full DataChanged path.
bool TuiCustomGridTableView::ShowsValueChangeInPlace(const TuiDataChangedInfo& info) {
    const TuiGridDataController& data = DataController();
    const bool oneRecord = (info.Kind() == dckItem || info.Kind() == dckRecord) && info.RecordIndex() >= 0 &&
                           info.RecordIndex() < data.GetRecordCount();
    const bool rowsFollowValues = data.GetSortingItemCount() > 0 || data.Groups().GroupingFieldCount() > 0 ||
                                  data.Filter().IsFiltering() || data.HasFilterRecordHandler() ||
                                  data.IsIncrementalFilterActive() || data.IsProviderMode();
    return oneRecord && !rowsFollowValues && data.Summary().FooterSummaryItems().Count() == 0 &&
           !IsRecordHeightDependsOnData();
}

void TuiCustomGridTableView::FocusedRecordChanged(int32_t prevFocusedRowIndex, int32_t focusedRowIndex,
                                                  int32_t prevFocusedRecordIndex, int32_t focusedRecordIndex,
                                                  bool newItemRecordFocusingChanged, bool moveAsked) {
    if (TuiCustomGridTableController* controller = EditingTableController()) {
        controller->FocusedRecordChanged(moveAsked);
    }
    // The notification is posted as a change rather than raised at once.
    PostChange(std::make_unique<TuiGridFocusedRecordChange>(this, prevFocusedRowIndex, focusedRowIndex,
                                                            prevFocusedRecordIndex, focusedRecordIndex,
                                                            newItemRecordFocusingChanged));
}

// An empty row list means the extent of the change is unknown, so the whole layout is redone; rows
// without a record are skipped.
void TuiCustomGridTableView::RepaintSelectionChange(const TuiSelectionChangedInfo& info) {
    if (info.GetRowIndexCount() == 0) {
        LayoutChanged(true);
    }
    for (int32_t i = 0; i < info.GetRowIndexCount(); ++i) {
        if (TuiCustomGridRecord* record = ViewData().GetRecordAt(info.GetRowIndex(i))) {
            record->Invalidate();
        }
    }
}

void TuiCustomGridTableView::SelectionChanged(TuiSelectionChangedInfo& info) {
    RepaintSelectionChange(info);
    if (!ComponentState().Contains(rtl::TComponentState::csDestroying)) {
        DoSelectionChanged();
    }
}

// While searching, the searched item index is taken from the search and remembered. When the
// search ends the remembered index is used once to repaint that cell and is then set to -1; for
// example, a search on item 2 ending repaints item 2 of the focused record.
void TuiCustomGridTableView::SearchChanged() {
    TuiDataControllerSearch& search = DataController().Search();
    const int32_t itemIndex = search.IsSearching() ? search.GetItemIndex() : FSearchedItemIndex;
    FSearchedItemIndex = search.IsSearching() ? itemIndex : -1;
    TuiCustomGridRecord* record = ViewData().GetRecordAt(DataController().GetFocusedRowIndex());
    if (record != nullptr && itemIndex >= 0 && itemIndex < ItemCount()) {
        record->Invalidate(Items(itemIndex));
    }
}

void TuiCustomGridTableView::UpdateFilterBar() {
    RefreshNavigators();
}

// The grid's navigators follow only the focused view.
void TuiCustomGridTableView::RefreshNavigators() {
    if (FNavigatorSite) {
        FNavigatorSite->RefreshNavigator();
    }
    FNavigatorNotifier.RefreshNavigators();
    if (TuiCustomGrid* grid = Grid(); grid != nullptr && IsFocused()) {
        grid->NavigatorNotifier().RefreshNavigators();
    }
}

// Focus, selection and search notices leave values unchanged, so they do not stamp a change. Each
// notice kind is dispatched to its handler; a grouping-changing notice skips the filter bar
// refresh.
void TuiCustomGridTableView::DataChanged(TuiUpdateControlInfo& info) {
    if (ComponentState().Contains(rtl::TComponentState::csDestroying)) {
        return;
    }
    const bool valuesKept = dynamic_cast<TuiFocusedRecordChangedInfo*>(&info) ||
                            dynamic_cast<TuiSelectionChangedInfo*>(&info) || dynamic_cast<TuiSearchChangedInfo*>(&info);
    if (!valuesKept) {
        StampChange();
    }
    if (auto* data = dynamic_cast<TuiDataChangedInfo*>(&info)) {
        if (ShowsValueChangeInPlace(*data)) {
            RecordChanged(data->RecordIndex());
        } else {
            DataChanged();
        }
    } else if (dynamic_cast<TuiLayoutChangedInfo*>(&info)) {
        DataLayoutChanged();
    } else if (auto* focused = dynamic_cast<TuiFocusedRecordChangedInfo*>(&info)) {
        FocusedRecordChanged(focused->PrevFocusedRowIndex(), focused->FocusedRowIndex(),
                             focused->PrevFocusedRecordIndex(), focused->FocusedRecordIndex(),
                             focused->NewItemRowFocusingChanged(), focused->MoveAsked());
    } else if (auto* selection = dynamic_cast<TuiSelectionChangedInfo*>(&info)) {
        SelectionChanged(*selection);
    } else if (dynamic_cast<TuiSearchChangedInfo*>(&info)) {
        SearchChanged();
    } else if (auto* record = dynamic_cast<TuiUpdateRecordInfo*>(&info)) {
        RecordChanged(record->RecordIndex());
    } else if (dynamic_cast<TuiGroupingChangingInfo*>(&info)) {
        GroupingChanging();
    }
    if (dynamic_cast<TuiGroupingChangingInfo*>(&info) == nullptr) {
        UpdateFilterBar();
    }
    // The row count is compared with the last one sent, so a change from 10 to 12 rows sends
    // exactly one notification; the base view is told last.
    if (const int32_t rowCount = DataController().GetRowCount(); rowCount != FNotifiedRowCount) {
        FNotifiedRowCount = rowCount;
        SendGridNotification(gnkRecordCountChanged);
    }
    TuiCustomGridView::DataChanged(info);
}

void TuiCustomGridTableView::SendGridNotification(TuiGridNotificationKind kind) {
    if (TuiCustomGrid* grid = Grid()) {
        grid->SendNotifications(kind, {.GridView = this});
    }
}

// Each event setter hands the handler to SetGridEventHandler together with a Changed(0) callback.
void TuiCustomGridTableView::SetOnGetDragDropText(TuiGridGetDragDropTextEvent handler) {
    SetGridEventHandler(FOnGetDragDropText, std::move(handler), [this] { Changed(0); });
}

// The default text is the cell's display text converted from ANSI, empty when record or item is
// null; the handler can replace it.
rtl::UnicodeString TuiCustomGridTableView::DoGetDragDropText(TuiCustomGridRecord* record,
                                                             TuiCustomGridTableItem* item) {
    rtl::UnicodeString text;
    if (record != nullptr && item != nullptr) {
        text = rtl::AnsiToUnicode(record->GetDisplayText(item->Index()));
    }
    if (FOnGetDragDropText) {
        FOnGetDragDropText(*this, record, item, text);
    }
    return text;
}

void TuiCustomGridTableView::SetOnCanFocusRecord(TuiGridAllowRecordOperationEvent handler) {
    SetGridEventHandler(FOnCanFocusRecord, std::move(handler), [this] { Changed(0); });
}

void TuiCustomGridTableView::SetOnCanSelectRecord(TuiGridAllowRecordOperationEvent handler) {
    SetGridEventHandler(FOnCanSelectRecord, std::move(handler), [this] { Changed(0); });
}

void TuiCustomGridTableView::SetOnFocusedRecordChanged(TuiGridFocusedRecordChangedEvent handler) {
    SetGridEventHandler(FOnFocusedRecordChanged, std::move(handler), [this] { Changed(0); });
}

void TuiCustomGridTableView::SetOnSelectionChanged(TuiGridCustomTableViewEvent handler) {
    SetGridEventHandler(FOnSelectionChanged, std::move(handler), [this] { Changed(0); });
}

void TuiCustomGridTableView::SetOnCustomDrawPartBackground(TuiGridPartCustomDrawBackgroundEvent handler) {
    SetGridEventHandler(FOnCustomDrawPartBackground, std::move(handler), [this] { Changed(0); });
}

void TuiCustomGridTableView::DoCustomDrawPartBackground(TuiCanvas& canvas, TuiCustomGridPartViewInfo* viewInfo,
                                                        bool& done) {
    if (FOnCustomDrawPartBackground) {
        FOnCustomDrawPartBackground(*this, canvas, viewInfo, done);
    }
}

// Unlike the other setters this always calls Changed(0).
void TuiCustomGridTableView::SetEditingEvents(TuiGridEditingEvents events) {
    FEditingEvents = std::move(events);
    Changed(0);
}

void TuiCustomGridTableView::SetOnFilterDialogShow(TuiGridFilterDialogShowEvent handler) {
    SetGridEventHandler(FOnFilterDialogShow, std::move(handler), [this] { Changed(0); });
}

void TuiCustomGridTableView::SetOnFilterCustomization(TuiGridFilterCustomizationEvent handler) {
    SetGridEventHandler(FOnFilterCustomization, std::move(handler), [this] { Changed(0); });
}

void TuiCustomGridTableView::SetOnFilterControlDialogShow(rtl::TNotifyEvent handler) {
    SetGridEventHandler(FOnFilterControlDialogShow, std::move(handler), [this] { Changed(0); });
}

void TuiCustomGridTableView::SetOnInitFilteringDateRanges(TuiGridInitDateRangesEvent handler) {
    SetGridEventHandler(FOnInitFilteringDateRanges, std::move(handler), [this] { Changed(0); });
}

void TuiCustomGridTableView::SetOnInitGroupingDateRanges(TuiGridInitDateRangesEvent handler) {
    SetGridEventHandler(FOnInitGroupingDateRanges, std::move(handler), [this] { Changed(0); });
}

void TuiCustomGridTableView::DoInitFilteringDateRanges(TuiCustomGridTableItem& item) {
    if (FOnInitFilteringDateRanges) {
        FOnInitFilteringDateRanges(item, item.FilteringDateRanges());
    }
}

void TuiCustomGridTableView::DoInitGroupingDateRanges(TuiCustomGridTableItem& item) {
    if (FOnInitGroupingDateRanges) {
        FOnInitGroupingDateRanges(item, item.GroupingDateRanges());
    }
}

// A handler sets done to true to report the dialog as handled; with no handler the result is
// false.
bool TuiCustomGridTableView::DoFilterDialogShow(TuiCustomGridTableItem* item) {
    bool done = false;
    if (FOnFilterDialogShow) {
        FOnFilterDialogShow(*this, item, done);
    }
    return done;
}

bool TuiCustomGridTableView::DoFilterCustomization() {
    bool done = false;
    if (FOnFilterCustomization) {
        FOnFilterCustomization(*this, done);
    }
    return done;
}

// Focusing is allowed unless a handler clears allow.
bool TuiCustomGridTableView::DoCanFocusRecord(TuiCustomGridRecord* record) {
    bool allow = true;
    if (FOnCanFocusRecord) {
        FOnCanFocusRecord(*this, record, allow);
    }
    return allow;
}

bool TuiCustomGridTableView::DoCanSelectRecord(int32_t recordIndex) {
    bool allow = true;
    if (FOnCanSelectRecord) {
        // The record passed is nullptr when the view data holds no record for recordIndex.
        FOnCanSelectRecord(*this, ViewData().GetRecordByRecordIndex(recordIndex), allow);
    }
    return allow;
}

// The grid notification is sent even without a handler. When both record indexes are equal, the
// previous record is the focused one rather than a second lookup by row.
void TuiCustomGridTableView::DoFocusedRecordChanged(int32_t prevFocusedRowIndex, int32_t focusedRowIndex,
                                                    int32_t prevFocusedRecordIndex, int32_t focusedRecordIndex,
                                                    bool newItemRecordFocusingChanged) {
    SendGridNotification(gnkFocusedRecordChanged);
    if (!FOnFocusedRecordChanged) {
        return;
    }
    TuiCustomGridTableViewData& viewData = ViewData();
    TuiCustomGridRecord* focused = viewData.GetRecordAt(focusedRowIndex);
    TuiCustomGridRecord* prevFocused =
        prevFocusedRecordIndex == focusedRecordIndex ? focused : viewData.GetRecordAt(prevFocusedRowIndex);
    FOnFocusedRecordChanged(*this, prevFocused, focused, newItemRecordFocusingChanged);
}

void TuiCustomGridTableView::DoSelectionChanged() {
    if (FOnSelectionChanged) {
        FOnSelectionChanged(*this);
    }
}

void TuiCustomGridTableView::SetOnCellClick(TuiGridCellClickEvent handler) {
    SetGridEventHandler(FOnCellClick, std::move(handler), [this] { Changed(0); });
}

void TuiCustomGridTableView::SetOnCellDblClick(TuiGridCellClickEvent handler) {
    SetGridEventHandler(FOnCellDblClick, std::move(handler), [this] { Changed(0); });
}

void TuiCustomGridTableView::SetOnCustomDrawCell(TuiGridTableDataCellCustomDrawEvent handler) {
    SetGridEventHandler(FOnCustomDrawCell, std::move(handler), [this] { Changed(0); });
}

void TuiCustomGridTableView::SetOnFocusedItemChanged(TuiGridFocusedItemChangedEvent handler) {
    SetGridEventHandler(FOnFocusedItemChanged, std::move(handler), [this] { Changed(0); });
}

void TuiCustomGridTableView::SetOnTopRecordIndexChanged(TuiGridCustomTableViewEvent handler) {
    SetGridEventHandler(FOnTopRecordIndexChanged, std::move(handler), [this] { Changed(0); });
}

// Returns true only when a handler marks the click handled.
bool TuiCustomGridTableView::DoCellClick(TuiGridTableDataCellViewInfo* cell, vcl::TMouseButton button,
                                         vcl::TShiftState shift) {
    bool handled = false;
    if (FOnCellClick) {
        FOnCellClick(*this, cell, button, shift, handled);
    }
    return handled;
}

bool TuiCustomGridTableView::DoCellDblClick(TuiGridTableDataCellViewInfo* cell, vcl::TMouseButton button,
                                            vcl::TShiftState shift) {
    bool handled = false;
    if (FOnCellDblClick) {
        FOnCellDblClick(*this, cell, button, shift, handled);
    }
    return handled;
}

void TuiCustomGridTableView::DoCustomDrawCell(TuiCanvas& canvas, TuiGridTableDataCellViewInfo* cell, bool& done) {
    if (FOnCustomDrawCell) {
        FOnCustomDrawCell(*this, canvas, cell, done);
    }
}

void TuiCustomGridTableView::DoFocusedItemChanged(TuiCustomGridTableItem* prevFocusedItem,
                                                  TuiCustomGridTableItem* focusedItem) {
    if (FOnFocusedItemChanged) {
        FOnFocusedItemChanged(*this, prevFocusedItem, focusedItem);
    }
}

void TuiCustomGridTableView::DoTopRecordIndexChanged() {
    if (FOnTopRecordIndexChanged) {
        FOnTopRecordIndexChanged(*this);
    }
}

// Returns nullptr when the view data has no record for recordIndex.
TuiCustomGridRecord* TuiCustomGridTableView::FindRecordByRecordIndex(int32_t recordIndex) {
    return ViewData().GetRecordByRecordIndex(recordIndex);
}

} // namespace ui
