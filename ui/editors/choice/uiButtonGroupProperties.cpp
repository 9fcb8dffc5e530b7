/*
 * Keeps a button group's editor told which item changed and how, for each add, delete or change.
 * An item's constructor and destructor only set a pending flag on its collection (ItemAdding,
 * ItemDeleting); the collection's next Update(nullptr) turns that flag into one ItemNotification,
 * and other changes go through Update or NotifyChanged. ItemNotification stores the index and
 * operation, then raises the properties' Changed while FNotificationInProgress is set, so
 * listeners can read both. The properties own the collection and turn the item count into a
 * balanced number of columns and rows.
 */
#include "ui/editors/choice/uiButtonGroupProperties.h"

#include "ui/editors/choice/uiButtonGroupViewData.h"

#include <algorithm>
#include <utility>

namespace ui {

// TuiButtonGroupItem

// No notice from here: a descendant's part of the item is not built yet. The add is told once the collection holds
// the whole item.
TuiButtonGroupItem::TuiButtonGroupItem(rtl::TCollection* collection) : TuiCaptionItem(collection) {
    // Inside a batch (UpdateCount above zero) no add is flagged, so an Update(nullptr) afterwards
    // finds nothing pending and reports a general bgioChange at index -1.
    if (TuiButtonGroupItems* items = GroupItems(); items && items->UpdateCount() == 0) {
        items->ItemAdding();
    }
}

// A descendant's part of the item is gone already: the delete is told once the collection has taken the item out.
TuiButtonGroupItem::~TuiButtonGroupItem() {
    // Index() is read here while the item is still in the collection, which is the only point
    // where its position is still known.
    if (TuiButtonGroupItems* items = GroupItems(); items && items->UpdateCount() == 0) {
        items->ItemDeleting(Index());
    }
}

TuiButtonGroupItems* TuiButtonGroupItem::GroupItems() const {
    // Null when the item has no collection or the collection is of another class; every caller
    // then sends no notice.
    return dynamic_cast<TuiButtonGroupItems*>(Collection());
}

void TuiButtonGroupItem::Assign(const rtl::TPersistent* source) {
    // Enabled is copied before the base assignment, and SetEnabled notifies only if the value
    // really differs.
    if (const auto* item = dynamic_cast<const TuiButtonGroupItem*>(source)) {
        SetEnabled(item->Enabled());
    }
    TuiCaptionItem::Assign(source);
}

void TuiButtonGroupItem::SetEnabled(bool value) {
    if (value != FEnabled) {
        FEnabled = value;
        NotifyChanged(Index(), bgioChange);
    }
}

void TuiButtonGroupItem::NotifyChanged(int32_t index, TuiButtonGroupItemOperation operation) {
    if (TuiButtonGroupItems* items = GroupItems()) {
        items->ItemNotification(index, operation);
    }
}

// TuiButtonGroupItems

TuiButtonGroupItems::TuiButtonGroupItems(rtl::TPersistent* owner, const rtl::TMetaclass& itemClass)
    : TuiCaptionItems(owner, itemClass) {}

// The items go while this part of the list still answers their notices.
TuiButtonGroupItems::~TuiButtonGroupItems() {
    // Set first so that ItemNotification and Update return at once for every item Clear frees; the
    // items' destructors still record ItemDeleting, but no notice reaches the properties.
    FDestroying = true;
    Clear();
}

TuiCustomEditProperties* TuiButtonGroupItems::Properties() const {
    return dynamic_cast<TuiCustomEditProperties*>(GetOwner());
}

void TuiButtonGroupItems::ItemNotification(int32_t index, TuiButtonGroupItemOperation operation) {
    TuiCustomEditProperties* properties = Properties();
    // With changes locked nothing is recorded, so ChangedItemIndex and ChangedItemOperation keep
    // the previous notice.
    if (FDestroying || properties == nullptr || properties->IsChangeLocked()) {
        return;
    }
    FChangedItemIndex = index;
    FChangedItemOperation = operation;
    FNotificationInProgress = true;
    try {
        properties->Changed();
    } catch (...) {
        // Cleared on the way out of an exception too, so IsItemNotificationInProgress never stays
        // true after a failing Changed.
        FNotificationInProgress = false;
        throw;
    }
    FNotificationInProgress = false;
}

void TuiButtonGroupItems::Update(rtl::TCollectionItem* item) {
    if (FDestroying) {
        return;
    }
    TuiCustomEditProperties* properties = Properties();
    // Both pending flags are read and cleared in one step, so each add or delete is reported at
    // most once, even when the branch below does not report it. Example: freeing item 2 leaves
    // FDeletingItemIndex at 2, and the next Update(nullptr) sends ItemNotification(2, bgioDelete);
    // a new item sends (-1, bgioAdd).
    const int32_t deleted = std::exchange(FDeletingItemIndex, -1);
    const bool added = std::exchange(FAddingItem, false);
    // Reported only for a whole-list update on unlocked properties; if a delete and an add are
    // both pending, the delete wins.
    if (item == nullptr && (added || deleted >= 0) && properties != nullptr && !properties->IsChangeLocked()) {
        TuiCaptionItems::Update(nullptr);
        // ItemNotification raises Changed itself, so this path returns without the second Changed
        // below.
        ItemNotification(deleted >= 0 ? deleted : -1, deleted >= 0 ? bgioDelete : bgioAdd);
        return;
    }
    if (properties != nullptr && !properties->IsChangeLocked()) {
        // A whole-list update (item null) is recorded as index -1.
        FChangedItemIndex = item != nullptr ? item->Index() : -1;
        FChangedItemOperation = bgioChange;
    }
    TuiCaptionItems::Update(item);
    if (properties != nullptr) {
        // Changed is raised even while locked; the properties decide what a lock means for it.
        properties->Changed();
    }
}

// TuiCustomButtonGroupProperties

namespace {

std::unique_ptr<TuiButtonGroupItems> CreateButtonGroupItems(TuiCustomButtonGroupProperties& properties) {
    return std::make_unique<TuiButtonGroupItems>(&properties, TuiButtonGroupItem::StaticClass());
}

} // namespace

TuiCustomButtonGroupProperties::TuiCustomButtonGroupProperties(rtl::TPersistent* owner)
    : TuiCustomButtonGroupProperties(owner, &CreateButtonGroupItems) {}

TuiCustomButtonGroupProperties::TuiCustomButtonGroupProperties(rtl::TPersistent* owner, TItemsFactory createItems)
    : TuiCustomGroupBoxProperties(owner), FItems(createItems(*this)) {}

TuiCustomButtonGroupProperties::~TuiCustomButtonGroupProperties() {
    BeginUpdate();
    // After this reset Items() must not be used, since FItems is null.
    FItems.reset();
    EndUpdate(false);
}

void TuiCustomButtonGroupProperties::Assign(const rtl::TPersistent* source) {
    const auto* other = dynamic_cast<const TuiCustomButtonGroupProperties*>(source);
    if (other == nullptr) {
        TuiCustomGroupBoxProperties::Assign(source);
        return;
    }
    // All four settings change inside one update; EndUpdate also runs when one of them throws, so
    // the update count stays balanced.
    BeginUpdate();
    try {
        TuiCustomGroupBoxProperties::Assign(source);
        SetColumns(other->Columns());
        FItems->Assign(&other->Items());
        SetWordWrap(other->WordWrap());
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

void TuiCustomButtonGroupProperties::SetColumns(int32_t value) {
    SetAndNotify(FColumns, std::max(value, 1));
}

void TuiCustomButtonGroupProperties::SetWordWrap(bool value) {
    SetAndNotify(FWordWrap, value);
}

int32_t TuiCustomButtonGroupProperties::GetColumnCount() const {
    // Rows come from the capped column count, and the columns are then recounted from those rows.
    // Example: 5 items with Columns 4 give columns 4, rows (5+3)/4 = 2, result (5+1)/2 = 3. With
    // no items the result is 1.
    const int32_t count = FItems->Count();
    const int32_t columns = std::max(std::min(FColumns, count), 1);
    if (count <= 0) {
        return columns;
    }
    const int32_t rows = (count + columns - 1) / columns;
    return (count + rows - 1) / rows;
}

int32_t TuiCustomButtonGroupProperties::GetRowCount() const {
    const int32_t columns = GetColumnCount();
    // Rounds up: 5 items in 3 columns take 2 rows. With no items this is 0.
    return (FItems->Count() + columns - 1) / columns;
}

uint32_t TuiCustomButtonGroupProperties::GetCapabilities() const {
    constexpr uint32_t withoutItems = 0x58F;
    constexpr uint32_t withItems = 0x5AF;
    return FItems->Count() > 0 ? withItems : withoutItems;
}

void TuiCustomButtonGroupProperties::FillEmptyCopy(TuiCustomEditProperties& copy) const {
    // Precondition: copy must be button group properties, because the cast is not checked.
    auto& group = static_cast<TuiCustomButtonGroupProperties&>(copy);
    group.BeginUpdate();
    for (const char16_t* caption : {u"A", u"B", u"C"}) {
        static_cast<TuiButtonGroupItem*>(group.Items().Add())->SetCaption(caption);
    }
    group.SetColumns(3);
    group.EndUpdate();
}

std::unique_ptr<TuiCustomEditViewData> TuiCustomButtonGroupProperties::CreateViewData(TuiCustomEditStyle& style,
                                                                                      bool isInplace, bool extraFlag) {
    auto viewData = std::make_unique<TuiButtonGroupViewData>(*this, style, isInplace);
    viewData->ExtraFlag = extraFlag;
    return viewData;
}

std::unique_ptr<TuiCustomEditViewInfo> TuiCustomButtonGroupProperties::CreateViewInfo() const {
    return std::make_unique<TuiButtonGroupViewInfo>();
}

} // namespace ui
