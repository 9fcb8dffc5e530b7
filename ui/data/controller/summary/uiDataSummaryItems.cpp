/*
 * Keeps the summary items of a data controller: each item is bound to one field, computes one kind
 * of summary and formats its result as text. Footer, group and summary-group item collections find
 * items by the view's item index and position. They make an item when a non-empty property is set
 * and delete it once all its properties are empty again. Item changes go through Changed to the
 * collection's Update and on to the summary's RequestRecalculation, and multi-step changes run
 * inside BeginUpdate/EndUpdate brackets. Summary groups own their group items and, made on first
 * use, the links that tie grouping fields to them; binding a link takes its field away from every
 * other link.
 */
#include "ui/data/controller/summary/uiDataSummaryItems.h"

#include "rtl/core/Exceptions.h"
#include "rtl/numbers/NumberFormat.h"
#include "rtl/text/Format.h"
#include "rtl/time/DateTimeFormat.h"
#include "rtl/variants/VariantConversions.h"
#include "ui/data/controller/summary/uiDataSummary.h"
#include "ui/data/controller/summary/uiSummaryFormats.h"
#include "ui/data/controller/uiCustomDataController.h"
#include "ui/data/controller/uiDataField.h"
#include "ui/data/dates/uiDateUtils.h"
#include "ui/data/values/uiVariants.h"

namespace ui {

namespace {

// The category of a value for its default format.
int32_t SummaryValueCategory(const rtl::Variant& value) {
    // Currency is tested first. Any value that is neither currency nor a date, text included,
    // falls into svcNumber.
    if (IsCurrencyVarType(value.VarType())) {
        return svcCurrency;
    }
    return IsDateVariant(value) ? svcDate : svcNumber;
}

// A date as its date, its date and time, or its time alone.
rtl::UnicodeString SummaryDateText(rtl::TDateTime value) {
    // A value with no time part shows as a date only.
    if (!HasTimePart(value)) {
        return rtl::DateToStr(value);
    }
    // A value whose date part is zero holds a time alone, so 0.5 shows through TimeToStr; any
    // other value shows its date and time.
    return rtl::DateOf(value) == 0 ? rtl::TimeToStr(value) : rtl::DateTimeToStr(value);
}

// The static_cast assumes the collection was made with TItem, or a class derived from it, as its
// item class.
template <class TItem>
TItem& CollectionItem(const rtl::TCollection& collection, int32_t index) {
    return static_cast<TItem&>(*collection.Items(index));
}

} // namespace

// TuiCustomDataSummaryItem

void TuiCustomDataSummaryItem::Assign(const rtl::TPersistent* source) {
    const auto* item = dynamic_cast<const TuiCustomDataSummaryItem*>(source);
    if (!item) {
        TCollectionItem::Assign(source);
        return;
    }
    // The several changes from AssignLinkedItem run inside one update. The catch closes the
    // bracket before rethrowing, so an exception never leaves the collection inside an update.
    Collection()->BeginUpdate();
    try {
        AssignLinkedItem(*item);
    } catch (...) {
        Collection()->EndUpdate();
        throw;
    }
    Collection()->EndUpdate();
}

void TuiCustomDataSummaryItem::AssignLinkedItem(const TuiCustomDataSummaryItem& source) {
    // The source's linked item belongs to the source's controller and is mapped through this
    // controller's GetItemByItemLink. Without a controller or a source link, the copy ends
    // unbound.
    TuiCustomDataController* controller = GetDataController();
    rtl::TObject* sourceItem = source.GetLinkedItem();
    SetLinkedItem(controller && sourceItem ? controller->GetItemByItemLink(sourceItem) : nullptr);
    SetFormat(source.FFormat);
    SetKind(source.FKind);
}

rtl::TObject* TuiCustomDataSummaryItem::GetLinkedItem() const {
    // The view's item is reached through the bound field.
    return FField ? FField->Item() : nullptr;
}

void TuiCustomDataSummaryItem::SetLinkedItem(rtl::TObject* item) {
    TuiCustomDataController* controller = GetDataController();
    // Without a controller the call changes nothing, even when item is nullptr, so the old field
    // stays bound.
    if (!controller) {
        return;
    }
    // A view's item that has no field in this controller gives nullptr, which unbinds the item.
    TuiCustomDataField* field = item ? controller->Fields().FindByItem(item) : nullptr;
    // Rebinding to the same field neither reports nor calls LinkedItemChanging.
    if (field == FField) {
        return;
    }
    Collection()->BeginUpdate();
    try {
        // The hook runs while FField still holds the old field, so an override sees both the old
        // and the new field. Changed(true) reports a change of the whole collection.
        LinkedItemChanging(field);
        FField = field;
        Changed(true);
    } catch (...) {
        Collection()->EndUpdate();
        throw;
    }
    Collection()->EndUpdate();
}

void TuiCustomDataSummaryItem::SetFormat(rtl::UnicodeStringView format) {
    // The format only affects display, so Changed(false) reports this item alone.
    if (format != FFormat) {
        FFormat = format;
        Changed(false);
    }
}

void TuiCustomDataSummaryItem::SetKind(TuiSummaryKind kind) {
    // The kind changes computed values, so every item is reported changed.
    if (kind != FKind) {
        FKind = kind;
        Changed(true);
    }
}

// The base ignores category and footer; derived items choose a default from them.
rtl::UnicodeString TuiCustomDataSummaryItem::GetFormatText(int32_t, bool) const {
    return FFormat;
}

rtl::UnicodeString TuiCustomDataSummaryItem::FormatSummaryText(const rtl::Variant& value, bool footer) const {
    // Null and Empty give empty text before the kind is read.
    if (value.IsNull() || value.IsEmpty()) {
        return {};
    }
    if (FKind == skNone) {
        return rtl::VarToStr(value);
    }
    const int32_t category = SummaryValueCategory(value);
    const rtl::UnicodeString format = GetFormatText(category, footer);
    // A date value under any kind but count shows as the format followed by the date text, e.g. a
    // "MAX=" format and a date value give "MAX=" plus DateToStr.
    if (category == svcDate && FKind != skCount) {
        return format + SummaryDateText(rtl::VarToDateTime(value));
    }
    // A text (the minimum of a text column) has no number to format.
    if (!IsNumericVariant(value) && !IsDateVariant(value)) {
        return rtl::VarToStr(value);
    }
    // A date under skCount also reaches this point and is formatted as its number.
    return rtl::FormatFloat(format, rtl::VarToDouble(value));
}

void TuiCustomDataSummaryItem::LinkedItemChanging(TuiCustomDataField*) {}

// TuiDataSummaryItem

TuiDataSummaryItem::~TuiDataSummaryItem() {
    // A sorted item clears its sort first so the controller is notified before it goes.
    // Collection() is checked because SetSorted reaches the controller through the collection.
    if (FSorted && Collection()) {
        SetSorted(false);
    }
}

void TuiDataSummaryItem::Assign(const rtl::TPersistent* source) {
    // The base Assign, through the AssignLinkedItem override, copies the link, format, kind,
    // position, sort and handler; Tag is copied afterwards, outside the update bracket.
    TuiCustomDataSummaryItem::Assign(source);
    if (const auto* item = dynamic_cast<const TuiDataSummaryItem*>(source)) {
        FTag = item->FTag;
    }
}

void TuiDataSummaryItem::AssignLinkedItem(const TuiCustomDataSummaryItem& source) {
    TuiCustomDataSummaryItem::AssignLinkedItem(source);
    if (const auto* item = dynamic_cast<const TuiDataSummaryItem*>(&source)) {
        // SetSorted can clear another item's sort through SortedChanging, and does nothing while
        // the controller sorts by a summary item index.
        SetPosition(item->FPosition);
        SetSorted(item->FSorted);
        FOnGetText = item->FOnGetText;
    }
}

TuiCustomDataController* TuiDataSummaryItem::GetDataController() const {
    // The item must live in a TuiDataSummaryItems for this cast chain to hold.
    return &SummaryItems().DataController();
}

TuiDataSummaryItems& TuiDataSummaryItem::SummaryItems() const {
    return static_cast<TuiDataSummaryItems&>(*Collection());
}

rtl::UnicodeString TuiDataSummaryItem::GetFormatText(int32_t category, bool footer) const {
    // A non-empty Format is used for every category; otherwise the collection's default for the
    // category, kind and position applies.
    if (!Format().empty()) {
        return Format();
    }
    return SummaryItems().GetDefaultFormat(category, Kind(), footer ? spFooter : spGroup);
}

rtl::UnicodeString TuiDataSummaryItem::FormatSummaryText(const rtl::Variant& value, bool footer) const {
    rtl::UnicodeString text = TuiCustomDataSummaryItem::FormatSummaryText(value, footer);
    if (FOnGetText) {
        // The handler receives the formatted text and may replace it; const_cast is needed because
        // its sender parameter is non-const.
        FOnGetText(const_cast<TuiDataSummaryItem&>(*this), value, footer, text);
    }
    return text;
}

bool TuiDataSummaryItem::IsCalculated() const {
    // Position() is used, so an unbound count in a footer collection, which always reports
    // spFooter, is not calculated.
    return Field() != nullptr || (Kind() == skCount && Position() == spGroup);
}

bool TuiDataSummaryItem::PositionNeedsStoring() const {
    return SummaryItems().IsItemPositionStored(*this);
}

TuiSummaryPosition TuiDataSummaryItem::Position() const {
    // The collection decides: a footer collection answers spFooter whatever FPosition holds.
    return SummaryItems().ItemPositionOf(*this);
}

void TuiDataSummaryItem::SetPosition(TuiSummaryPosition position) {
    // FPosition is compared, not Position(). Changed(false) reports this item only.
    if (position != FPosition) {
        FPosition = position;
        Changed(false);
    }
}

void TuiDataSummaryItem::SetSorted(bool sorted) {
    TuiCustomDataController& controller = SummaryItems().DataController();
    // While the controller names a sorting item index, Sorted cannot be switched on or off.
    if (sorted == FSorted || controller.SortingBySummaryItemIndex() != uiNoIndex) {
        return;
    }
    TuiDataSummaryItems& items = SummaryItems();
    items.BeginUpdate();
    try {
        // SortedChanging runs before FSorted changes so a group collection can clear the
        // previously sorted item inside this same update; only then is the controller notified.
        items.SortedChanging(*this, sorted);
        FSorted = sorted;
        controller.NotifySortingBySummaryChange();
        Changed(true);
    } catch (...) {
        items.EndUpdate();
        throw;
    }
    items.EndUpdate();
}

// TuiDataSummaryItems

TuiDataSummaryItems::TuiDataSummaryItems(TuiDataSummary& summary, const rtl::TMetaclass& itemClass)
    : TuiCollection(itemClass), FSummary(summary) {}

TuiDataSummaryItems::~TuiDataSummaryItems() {
    // Items are cleared here, while the collection is still whole, because item destructors reach
    // SummaryItems() and the controller.
    Clear();
}

TuiCustomDataController& TuiDataSummaryItems::DataController() const {
    return FSummary.DataController();
}

TuiDataSummaryItem& TuiDataSummaryItems::AddItem() {
    return static_cast<TuiDataSummaryItem&>(*Add());
}

TuiDataSummaryItem& TuiDataSummaryItems::AddItemForItem(int32_t itemIndex, TuiSummaryPosition position) {
    // The view's item is looked up before the bracket opens. The new item starts as skNone with no
    // format, and the returned reference stays valid after EndUpdate.
    rtl::TObject* item = DataController().GetItemField(itemIndex).Item();
    BeginUpdate();
    TuiDataSummaryItem* added = nullptr;
    try {
        added = &AddItem();
        added->SetLinkedItem(item);
        added->SetPosition(position);
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
    return *added;
}

TuiDataSummaryItem& TuiDataSummaryItems::GetItem(int32_t index) const {
    return CollectionItem<TuiDataSummaryItem>(*this, index);
}

int32_t TuiDataSummaryItems::IndexOfItem(const rtl::TObject* item) const {
    for (int32_t index = 0; index < Count(); ++index) {
        // A null item never matches, so IndexOfItem(nullptr) is -1 rather than the index of the
        // first unbound item.
        if (item && GetItem(index).GetLinkedItem() == item) {
            return index;
        }
    }
    return -1;
}

TuiDataSummaryItem* TuiDataSummaryItems::ItemOfItem(const rtl::TObject* item) const {
    const int32_t index = IndexOfItem(item);
    return index < 0 ? nullptr : &GetItem(index);
}

int32_t TuiDataSummaryItems::IndexOfField(const TuiCustomDataField* field) const {
    for (int32_t index = 0; index < Count(); ++index) {
        // Likewise, a null field matches no unbound item.
        if (field && GetItem(index).Field() == field) {
            return index;
        }
    }
    return -1;
}

TuiDataSummaryItem* TuiDataSummaryItems::ItemOfField(const TuiCustomDataField* field) const {
    const int32_t index = IndexOfField(field);
    return index < 0 ? nullptr : &GetItem(index);
}

TuiDataSummaryItem* TuiDataSummaryItems::FindItem(int32_t itemIndex, TuiSummaryPosition position, TuiSummaryKind kind,
                                                  bool useKind) const {
    // Position() is compared, so in a footer collection a search for spGroup never matches. The
    // first match in collection order wins.
    const TuiCustomDataField* field = &DataController().GetItemField(itemIndex);
    for (int32_t index = 0; index < Count(); ++index) {
        TuiDataSummaryItem& item = GetItem(index);
        if (item.Field() == field && item.Position() == position && (!useKind || item.Kind() == kind)) {
            return &item;
        }
    }
    return nullptr;
}

TuiSummaryPosition TuiDataSummaryItems::ItemPositionOf(const TuiDataSummaryItem& item) const {
    return item.FPosition;
}

bool TuiDataSummaryItems::IsItemPositionStored(const TuiDataSummaryItem& item) const {
    // spGroup is FPosition's initial value, so only spFooter is worth storing.
    return ItemPositionOf(item) != spGroup;
}

bool TuiDataSummaryItems::IsItemEmpty(uint8_t flags, rtl::UnicodeStringView format, bool sorted,
                                      TuiSummaryKind kind) const {
    // Each clause holds when its flag is unset or its value is empty. For example, flags sipFormat
    // with an empty format is empty whatever the kind, while sipKind with skSum is not.
    return ((flags & sipFormat) == 0 || format.empty()) && ((flags & sipKind) == 0 || kind == skNone) &&
           ((flags & sipSorted) == 0 || !sorted);
}

rtl::UnicodeString TuiDataSummaryItems::GetItemFormat(int32_t itemIndex, TuiSummaryPosition position) const {
    return GetItemProperties(itemIndex, position, sipFormat).Format;
}

TuiSummaryKind TuiDataSummaryItems::GetItemKind(int32_t itemIndex, TuiSummaryPosition position) const {
    return GetItemProperties(itemIndex, position, sipKind).Kind;
}

bool TuiDataSummaryItems::IsItemSorted(int32_t itemIndex, TuiSummaryPosition position) const {
    return GetItemProperties(itemIndex, position, sipSorted).Sorted;
}

void TuiDataSummaryItems::SetItemFormat(int32_t itemIndex, TuiSummaryPosition position, rtl::UnicodeStringView format) {
    TuiSummaryItemProperties values;
    values.Format = rtl::UnicodeString(format);
    SetItemProperties(itemIndex, position, sipFormat, values);
}

void TuiDataSummaryItems::SetItemKind(int32_t itemIndex, TuiSummaryPosition position, TuiSummaryKind kind) {
    TuiSummaryItemProperties values;
    values.Kind = kind;
    SetItemProperties(itemIndex, position, sipKind, values);
}

void TuiDataSummaryItems::SetItemSorted(int32_t itemIndex, TuiSummaryPosition position, bool sorted) {
    TuiSummaryItemProperties values;
    values.Sorted = sorted;
    SetItemProperties(itemIndex, position, sipSorted, values);
}

TuiSummaryItemProperties TuiDataSummaryItems::GetItemProperties(int32_t itemIndex, TuiSummaryPosition position,
                                                                uint8_t flags) const {
    TuiSummaryItemProperties values;
    // The kind is ignored, so the first item at that position answers; with no item the defaults
    // are returned.
    const TuiDataSummaryItem* item = FindItem(itemIndex, position, skNone, false);
    if (!item) {
        return values;
    }
    if (flags & sipFormat) {
        values.Format = item->Format();
    }
    if (flags & sipKind) {
        values.Kind = item->Kind();
    }
    if (flags & sipSorted) {
        values.Sorted = item->Sorted();
    }
    return values;
}

void TuiDataSummaryItems::SetItemProperties(int32_t itemIndex, TuiSummaryPosition position, uint8_t flags,
                                            const TuiSummaryItemProperties& values) {
    TuiDataSummaryItem* item = FindItem(itemIndex, position, skNone, false);
    if (!item) {
        // An empty value asks for no item at all.
        if (IsItemEmpty(flags, values.Format, values.Sorted, values.Kind)) {
            return;
        }
        item = &AddItemForItem(itemIndex, position);
    }
    if (flags & sipFormat) {
        item->SetFormat(values.Format);
    }
    if (flags & sipKind) {
        item->SetKind(values.Kind);
    }
    if (flags & sipSorted) {
        item->SetSorted(values.Sorted);
    }
    // All three properties are checked after the write. An item whose last value was just cleared,
    // say skSum set back to skNone with no format and no sort, is deleted.
    if (IsItemEmpty(sipAll, item->Format(), item->Sorted(), item->Kind())) {
        Delete(item->Index());
    }
}

void TuiDataSummaryItems::SortedChanging(TuiDataSummaryItem&, bool) {}

rtl::UnicodeString TuiDataSummaryItems::GetDefaultFormat(int32_t category, TuiSummaryKind kind,
                                                         TuiSummaryPosition position) const {
    // The defaults come from GetDefaultSummaryFormat in uiSummaryFormats.
    return GetDefaultSummaryFormat(category, kind, position);
}

rtl::UnicodeString TuiDataSummaryItems::GetGroupSummaryText(const rtl::Variant&) const {
    return {};
}

bool TuiDataSummaryItems::UnbindField(const TuiCustomDataField& field) {
    bool unbound = false;
    for (int32_t index = 0; index < Count(); ++index) {
        TuiDataSummaryItem& item = GetItem(index);
        if (item.Field() == &field) {
            // ClearField reports nothing, and neither does this loop, so the caller must report.
            item.ClearField();
            unbound = true;
        }
    }
    return unbound;
}

void TuiDataSummaryItems::Assign(const rtl::TPersistent* source) {
    TuiCollection::Assign(source);
    if (const auto* items = dynamic_cast<const TuiDataSummaryItems*>(source)) {
        // OnSummary is copied only from another summary item collection; the items themselves come
        // from the base Assign.
        FOnSummary = items->FOnSummary;
    }
}

void TuiDataSummaryItems::Update(rtl::TCollectionItem* item) {
    // A change of one item arrives with that item and passes true; a whole-collection change
    // arrives as nullptr and passes false.
    FSummary.RequestRecalculation(item != nullptr);
}

TuiSummaryPosition TuiDataFooterSummaryItems::ItemPositionOf(const TuiDataSummaryItem&) const {
    return spFooter;
}

bool TuiDataFooterSummaryItems::IsItemPositionStored(const TuiDataSummaryItem&) const {
    // The position is implied by the footer collection, so it is never stored.
    return false;
}

// TuiDataGroupSummaryItems

void TuiDataGroupSummaryItems::SetBeginText(rtl::UnicodeStringView text) {
    if (text != FBeginText) {
        FBeginText = text;
        // These texts only change how groups read, so they pass true, as a change of a single item
        // does.
        Summary().RequestRecalculation(true);
    }
}

void TuiDataGroupSummaryItems::SetEndText(rtl::UnicodeStringView text) {
    if (text != FEndText) {
        FEndText = text;
        Summary().RequestRecalculation(true);
    }
}

void TuiDataGroupSummaryItems::SetSeparator(rtl::UnicodeStringView separator) {
    if (separator != FSeparator) {
        FSeparator = separator;
        Summary().RequestRecalculation(true);
    }
}

TuiDataSummaryItem* TuiDataGroupSummaryItems::SortingSummaryItem() const {
    // When the controller names a sorting item index, that field's item is returned even if its
    // Sorted flag is off.
    const int32_t sortingItemIndex = DataController().SortingBySummaryItemIndex();
    if (sortingItemIndex != uiNoIndex) {
        return ItemOfField(&DataController().GetItemField(sortingItemIndex));
    }
    for (int32_t index = 0; index < Count(); ++index) {
        if (GetItem(index).Sorted()) {
            return &GetItem(index);
        }
    }
    return nullptr;
}

void TuiDataGroupSummaryItems::SortedChanging(TuiDataSummaryItem& item, bool sorted) {
    // Clearing a sort needs no other item to change.
    if (!sorted) {
        return;
    }
    TuiDataSummaryItem* current = SortingSummaryItem();
    if (current && current != &item) {
        // SetSorted(false) enters SortedChanging with false and returns at once, so there is no
        // recursion. SortedChanging is reached only after SetSorted's guard, so the controller's
        // index branch of SortingSummaryItem is not taken here.
        current->SetSorted(false);
    }
}

rtl::UnicodeString TuiDataGroupSummaryItems::GetGroupSummaryText(const rtl::Variant& values) const {
    if (!values.IsArray()) {
        return {};
    }
    rtl::UnicodeString text;
    bool first = true;
    // Item index and array element are aligned from the low bound, up to the shorter of the two.
    // Footer-position items are skipped but still take their element: items [A group, B footer, C
    // group] with values [1, 2, 3] show A's text for 1 and C's for 3.
    for (int32_t index = 0; index < Count() && index < values.ArrayCount(); ++index) {
        const TuiDataSummaryItem& item = GetItem(index);
        if (item.Position() != spGroup) {
            continue;
        }
        const rtl::UnicodeString itemText =
            item.FormatSummaryText(values.ArrayElement(values.ArrayLowBound() + index), false);
        // Texts are joined by the separator and a blank, ", " by default. An empty item text is
        // still joined, so a Null value can leave "a, ".
        text += first ? itemText : FSeparator + u" " + itemText;
        first = false;
    }
    // No group-position text means no parentheses either.
    return text.empty() ? text : FBeginText + text + FEndText;
}

void TuiDataGroupSummaryItems::Assign(const rtl::TPersistent* source) {
    TuiDataSummaryItems::Assign(source);
    if (const auto* items = dynamic_cast<const TuiDataGroupSummaryItems*>(source)) {
        FBeginText = items->FBeginText;
        FEndText = items->FEndText;
        FSeparator = items->FSeparator;
    }
}

// Summary groups and their links

TuiCustomDataController* TuiDataSummaryGroupItemLink::GetDataController() const {
    // The link reaches the controller through its group's summary.
    return &Group().Summary().DataController();
}

TuiDataSummaryGroup& TuiDataSummaryGroupItemLink::Group() const {
    return static_cast<TuiDataSummaryGroupItemLinks&>(*Collection()).Group();
}

void TuiDataSummaryGroupItemLink::LinkedItemChanging(TuiCustomDataField* newField) {
    // Unbinding needs no other link to change.
    if (!newField) {
        return;
    }
    TuiDataSummaryGroups& groups = Group().Summary().SummaryGroups();
    groups.BeginUpdate();
    // Every link of newField in every group, this one included, is cleared before the field is
    // set, so only this link holds it. ExistingLinks keeps the scan from making links for groups
    // that have none.
    for (int32_t index = 0; index < groups.Count(); ++index) {
        if (TuiDataSummaryGroupItemLinks* links = groups.GetItem(index).ExistingLinks()) {
            links->UnbindField(*newField);
        }
    }
    groups.EndUpdate();
}

TuiDataSummaryGroupItemLinks::~TuiDataSummaryGroupItemLinks() {
    // Links are cleared while the collection and its group are still whole.
    Clear();
}

TuiDataSummaryGroupItemLink& TuiDataSummaryGroupItemLinks::AddLink() {
    return static_cast<TuiDataSummaryGroupItemLink&>(*Add());
}

TuiDataSummaryGroupItemLink& TuiDataSummaryGroupItemLinks::GetItem(int32_t index) const {
    return CollectionItem<TuiDataSummaryGroupItemLink>(*this, index);
}

int32_t TuiDataSummaryGroupItemLinks::IndexOfItem(const rtl::TObject* item) const {
    for (int32_t index = 0; index < Count(); ++index) {
        if (item && GetItem(index).GetLinkedItem() == item) {
            return index;
        }
    }
    return -1;
}

int32_t TuiDataSummaryGroupItemLinks::IndexOfField(const TuiCustomDataField* field) const {
    for (int32_t index = 0; index < Count(); ++index) {
        if (field && GetItem(index).Field() == field) {
            return index;
        }
    }
    return -1;
}

TuiDataSummaryGroupItemLink* TuiDataSummaryGroupItemLinks::ItemOfField(const TuiCustomDataField* field) const {
    const int32_t index = IndexOfField(field);
    return index < 0 ? nullptr : &GetItem(index);
}

bool TuiDataSummaryGroupItemLinks::UnbindField(const TuiCustomDataField& field) {
    bool unbound = false;
    for (int32_t index = 0; index < Count(); ++index) {
        if (GetItem(index).Field() == &field) {
            GetItem(index).ClearField();
            unbound = true;
        }
    }
    // Unlike the summary-items version, this reports by itself, and only when something was
    // unbound.
    if (unbound) {
        Update(nullptr);
    }
    return unbound;
}

void TuiDataSummaryGroupItemLinks::Update(rtl::TCollectionItem*) {
    // Every link change passes false to the group's summary, whichever link changed.
    FGroup.Summary().RequestRecalculation(false);
}

// The initializer calls Summary(), which needs Collection(); the base TCollectionItem is built
// before this member. The group items use the controller's summary item class and name this group
// as their owner.
TuiDataSummaryGroup::TuiDataSummaryGroup(rtl::TCollection* collection)
    : TCollectionItem(collection), FSummaryItems(std::make_unique<TuiDataGroupSummaryItems>(
                                       Summary(), Summary().DataController().GetSummaryItemClass(), this)) {}

TuiDataSummaryGroup::~TuiDataSummaryGroup() = default;

TuiDataSummary& TuiDataSummaryGroup::Summary() const {
    return static_cast<TuiDataSummaryGroups&>(*Collection()).Summary();
}

TuiDataSummaryGroupItemLinks& TuiDataSummaryGroup::Links() {
    // The links are made on first use; ExistingLinks lets readers check without making them.
    if (!FLinks) {
        FLinks = std::make_unique<TuiDataSummaryGroupItemLinks>(
            *this, Summary().DataController().GetSummaryGroupItemLinkClass());
    }
    return *FLinks;
}

void TuiDataSummaryGroup::Assign(const rtl::TPersistent* source) {
    const auto* group = dynamic_cast<const TuiDataSummaryGroup*>(source);
    if (!group) {
        TCollectionItem::Assign(source);
        return;
    }
    // A source without links clears this group's links instead of freeing them. The summary items
    // are always copied.
    if (group->FLinks) {
        Links().Assign(group->FLinks.get());
    } else if (FLinks) {
        FLinks->Clear();
    }
    FSummaryItems->Assign(group->FSummaryItems.get());
}

TuiDataSummaryGroups::TuiDataSummaryGroups(TuiDataSummary& summary)
    : TuiCollection(TuiDataSummaryGroup::StaticClass()), FSummary(summary) {}

TuiDataSummaryGroups::~TuiDataSummaryGroups() {
    Clear();
}

TuiDataSummaryGroup& TuiDataSummaryGroups::AddGroup() {
    return static_cast<TuiDataSummaryGroup&>(*Add());
}

TuiDataSummaryGroup& TuiDataSummaryGroups::GetItem(int32_t index) const {
    return CollectionItem<TuiDataSummaryGroup>(*this, index);
}

TuiDataSummaryGroup* TuiDataSummaryGroups::GroupOfField(const TuiCustomDataField* field) const {
    for (int32_t index = 0; index < Count(); ++index) {
        TuiDataSummaryGroup& group = GetItem(index);
        // ExistingLinks keeps this search from making links. The first group in order wins.
        if (group.ExistingLinks() && group.ExistingLinks()->IndexOfField(field) >= 0) {
            return &group;
        }
    }
    return nullptr;
}

void TuiDataSummaryGroups::Update(rtl::TCollectionItem*) {
    // Any change of a group passes false to the summary.
    FSummary.RequestRecalculation(false);
}

} // namespace ui
