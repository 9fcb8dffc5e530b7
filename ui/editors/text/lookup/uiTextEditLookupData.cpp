/*
 * Keeps two indexes into the properties' lookup items: FCurrentKey, the editor's chosen item, and
 * FListItemIndex, the drop-down's highlighted row, both -1 for none. SetCurrentKeyIndex moves both
 * at once. The list box's OnSelectionChanged moves only FListItemIndex, and SelectItem later makes
 * it the key. Typed text reaches Locate through TextChanged or LocateText; Locate matches a prefix
 * without regard to case and, by editing style, clears the key when nothing matches.
 * InitializeList creates the list box from GetListBoxClass on first use, and a free notification
 * forgets it when its owner destroys it.
 */
#include "ui/editors/text/lookup/uiTextEditLookupData.h"

#include "rtl/text/StringList.h"
#include "rtl/text/StringUtils.h"
#include "rtl/variants/VariantConversions.h"
#include "ui/editors/text/lookup/uiEditListBox.h"
#include "ui/editors/text/textedit/uiTextEditProperties.h"

#include <algorithm>
#include <climits>

namespace ui {

TuiCustomTextEditLookupData::~TuiCustomTextEditLookupData() {
    if (FList != nullptr) {
        // After this the list box's UsesDefaultDrawItem answers false instead of calling into a
        // destroyed owner.
        FList->SetLookupOwner(nullptr);
    }
}

namespace {

// Raises the owner's lookup-updating flag for a scope.
class TLookupUpdatingScope {
public:
    // The destructor lowers the flag again on every exit, including a handler that throws.
    explicit TLookupUpdatingScope(TuiTextEditLookupOwner& owner) : FOwner(owner) { FOwner.SetLookupUpdating(true); }
    ~TLookupUpdatingScope() { FOwner.SetLookupUpdating(false); }
    TLookupUpdatingScope(const TLookupUpdatingScope&) = delete;
    TLookupUpdatingScope& operator=(const TLookupUpdatingScope&) = delete;

private:
    TuiTextEditLookupOwner& FOwner;
};

// A key outside the 32-bit range is no item.
int32_t KeyIndex(const rtl::Variant& key) {
    // A null or empty variant means no item (-1).
    if (key.IsNull() || key.IsEmpty()) {
        return -1;
    }
    const int64_t index = rtl::VarToInt64(key);
    // Everything below -1 or above INT32_MAX becomes INT32_MIN, which SetCurrentKeyIndex rejects,
    // so the key is left unchanged. For example, a key of 5000000000 gives INT32_MIN, and -1 stays
    // -1.
    return index < -1 || index > INT32_MAX ? INT32_MIN : static_cast<int32_t>(index);
}

} // namespace

rtl::UnicodeString TuiCustomTextEditLookupData::GetItemText(int32_t index) {
    return Owner().LookupProperties().LookupItems().Get(index);
}

int32_t TuiCustomTextEditLookupData::GetItemCount() {
    return Owner().LookupProperties().LookupItems().Count();
}

int32_t TuiCustomTextEditLookupData::FindItemIndex(rtl::UnicodeStringView text) {
    // The search text is upper-cased once; each item is upper-cased on comparison, and the scan is
    // linear from the first item.
    const rtl::UnicodeString upper = rtl::WideUpperCase(text);
    const int32_t count = GetItemCount();
    for (int32_t i = 0; i < count; ++i) {
        if (rtl::WideUpperCase(GetItemText(i)) == upper) {
            return i;
        }
    }
    return -1;
}

rtl::UnicodeString TuiCustomTextEditLookupData::GetItemDisplayText(const rtl::Variant& key) {
    const int32_t index = KeyIndex(key);
    // For example, with 3 items a key of 3 or a null key gives an empty string.
    return index < 0 || index >= GetItemCount() ? rtl::UnicodeString() : GetItemText(index);
}

void TuiCustomTextEditLookupData::SetCurrentKeyIndex(int32_t index) {
    // An index out of range changes neither the key nor the list.
    if (index < -1 || index >= GetItemCount()) {
        return;
    }
    FCurrentKey = index;
    SyncListSelection(index);
}

// No selection goes through the first item, so that the list box scrolls back to its top.
void TuiCustomTextEditLookupData::SyncListSelection(int32_t index) {
    // Repeating the list's current index does nothing, but -1 is always passed on so the
    // scroll-to-top step below can run.
    if (index < -1 || index >= GetItemCount() || (index == FListItemIndex && index != -1)) {
        return;
    }
    // Without a list, or with no items, only the remembered index changes.
    if (FList != nullptr && GetItemCount() > 0) {
        if (index == -1) {
            FList->SetItemIndex(0);
        }
        FList->SetItemIndex(index);
    }
    FListItemIndex = index;
}

void TuiCustomTextEditLookupData::UpdateListItemCount() {
    if (FList != nullptr) {
        FList->SetItemCount(GetItemCount());
    }
}

void TuiCustomTextEditLookupData::InitializeList(vcl::TWinControl* parent) {
    if (FList == nullptr) {
        const rtl::TMetaclass* listClass = GetListBoxClass();
        if (listClass == nullptr) {
            return;
        }
        // The parent is passed as the new list box's owner; FList is not freed here.
        FList = static_cast<TuiCustomEditListBox*>(listClass->CreateInstance(parent));
        FListWatcher = std::make_unique<TuiFreeNotificator>(nullptr);
        // The lambda captures this, and the watcher is owned by this object, so the callback
        // cannot outlive it.
        FListWatcher->SetOnFreeNotification([this](rtl::TComponent* component) {
            if (component == FList) {
                FList = nullptr;
            }
        });
        FListWatcher->WatchComponent(FList);
    }
    // The steps below also run on later calls, so each call restyles, refills and reselects the
    // existing list box.
    FOwner->StyleLookupList(*FList);
    FList->SetLookupOwner(FOwner);
    FList->SetParent(parent);
    // Clicks and hot tracking in the list update only FListItemIndex; the key waits for
    // SelectItem.
    FList->SetOnSelectionChanged([this](rtl::TObject*) { FListItemIndex = FList->ItemIndex(); });
    FList->SetItemCount(GetItemCount());
    for (int32_t i = 0; i < GetItemCount(); ++i) {
        FList->Items().Put(i, GetItemText(i));
    }
    // Restores the remembered row after refilling, before the row height is recomputed for the
    // restyled font.
    FList->SetItemIndex(FListItemIndex);
    FList->UpdateItemMetrics();
    // Matches the editor's current text against the fresh items so the highlighted row follows it.
    TextChanged();
}

void TuiCustomTextEditLookupData::PositionList(const vcl::TRect& rect) {
    if (FList != nullptr) {
        FList->SetBounds(rect.Left, rect.Top, rect.Width(), rect.Height());
    }
}

bool TuiCustomTextEditLookupData::IsPointInList(vcl::TPoint screenPoint) const {
    if (FList == nullptr || !FList->HandleAllocated()) {
        return false;
    }
    const vcl::TPoint client = FList->ScreenToClient(screenPoint);
    // Compares against the client area from 0,0 to the control's width and height.
    return vcl::TRect{0, 0, FList->Width(), FList->Height()}.Contains(client);
}

bool TuiCustomTextEditLookupData::IsListShown() const {
    return FList != nullptr && FList->IsListVisible();
}

void TuiCustomTextEditLookupData::SyncListWithCurrentKey() {
    // During the editor's OnEditing the list keeps its row.
    if (!Owner().IsInEditingEvent()) {
        SyncListSelection(FCurrentKey);
    }
}

void TuiCustomTextEditLookupData::FireSelectItem() {
    if (FOnSelectItem) {
        FOnSelectItem(this);
    }
}

void TuiCustomTextEditLookupData::SetCurrentKey(const rtl::Variant& key) {
    const int32_t oldKey = FCurrentKey;
    SetCurrentKeyIndex(KeyIndex(key));
    // Raised only around the OnSelectItem firing, so handlers that set the editor's text from the
    // item see the flag.
    TLookupUpdatingScope updating(Owner());
    if (FCurrentKey != oldKey) {
        FireSelectItem();
    } else if (FCurrentKey >= 0 && GetItemText(FCurrentKey) != Owner().LookupText()) {
        FireSelectItem();
    }
}

void TuiCustomTextEditLookupData::SelectItem() {
    if (FListItemIndex == -1) {
        return;
    }
    // Moving to a different item needs the editor to allow editing; choosing the item that is
    // already current does not.
    if (FCurrentKey != FListItemIndex && !Owner().CanEditForLookup()) {
        return;
    }
    const int32_t oldKey = FCurrentKey;
    SetCurrentKey(rtl::Variant(FListItemIndex));
    // When the key did not change, SetCurrentKey may stay silent, so the choice is announced here.
    if (FCurrentKey == oldKey) {
        FireSelectItem();
    }
}

// The key goes where no item matched: in the free and locked styles always; assisted typing keeps it for a non-empty
// inexact search, the list-only style for every inexact one.
void TuiCustomTextEditLookupData::ClearKeyWithoutMatch(rtl::UnicodeStringView text, bool exact) {
    switch (Owner().LookupProperties().GetEditingStyle()) {
    case tesListAssisted:
        if (text.empty() || exact) {
            SetCurrentKeyIndex(-1);
        }
        break;
    case tesListOnly:
        if (exact) {
            SetCurrentKeyIndex(-1);
        }
        break;
    default:
        SetCurrentKeyIndex(-1);
        break;
    }
}

bool TuiCustomTextEditLookupData::Locate(rtl::UnicodeString& text, rtl::UnicodeString& tail, bool startAfterCurrent,
                                         bool exact) {
    TuiCustomTextEditProperties& properties = Owner().LookupProperties();
    const int32_t count = GetItemCount();
    // In recent-items mode an exact lookup needs the whole text to equal an item; the key is set
    // to the match or to -1 without regard to style.
    if (count > 0 && exact && properties.RecentItemsMode()) {
        const int32_t index = FindItemIndex(text);
        if (index != -1) {
            tail.clear();
        }
        SetCurrentKeyIndex(index);
        return index != -1;
    }
    const size_t length = text.size();
    if (count > 0 && length > 0) {
        const rtl::UnicodeString prefix = rtl::WideUpperCase(text);
        // startAfterCurrent begins after the list's row, so repeated searches step through the
        // matches; from -1 that is item 0.
        for (int32_t i = startAfterCurrent ? FListItemIndex + 1 : 0; i < count; ++i) {
            const rtl::UnicodeString item = GetItemText(i);
            if (item.size() < length || rtl::WideUpperCase(rtl::UnicodeStringView(item).substr(0, length)) != prefix) {
                continue;
            }
            if (properties.GetEditingStyle() != tesFree) {
                // Outside the free style the typed text takes the item's letter case: "ab" against
                // "ABC" gives text "AB" and tail "C".
                text = item.substr(0, length);
            }
            tail = item.substr(length);
            SetCurrentKeyIndex(i);
            return true;
        }
    }
    ClearKeyWithoutMatch(text, exact);
    return false;
}

int32_t TuiCustomTextEditLookupData::NavigationTarget(TuiLookupNavigation direction, bool cycle, int32_t start,
                                                      int32_t count) {
    const int32_t last = count - 1;
    // The drop-down's row count is the page size, at least 1.
    const int32_t page = std::max(Owner().LookupProperties().GetDropDownRowCount(), 1);
    switch (direction) {
    case lnFirst:
        return 0;
    case lnLast:
        return last;
    case lnNext:
        // From -1 (no item) Next goes to item 0.
        if (start == last) {
            return cycle ? 0 : start;
        }
        return start + 1;
    case lnPrevious:
        if (start <= 0) {
            return cycle ? last : start;
        }
        return start - 1;
    case lnPageUp:
        if (start == 0 && cycle) {
            return last;
        }
        if (start == -1) {
            return cycle ? last : -1;
        }
        // A page step moves page - 1 rows, so the old row stays visible: with 8 rows, start 3 goes
        // to max(3 - 7, 0) = 0.
        return std::max(start - page + 1, 0);
    case lnPageDown:
        if (start == -1) {
            // From no item, Page Down lands on the last row of the first page: with 8 rows and 20
            // items, min(7, 19) = 7.
            return std::min(page - 1, last);
        }
        if (start == last && cycle) {
            return 0;
        }
        // With 8 rows, 20 items and start 15: min(15 + 7, 19) = 19.
        return std::min(start + page - 1, last);
    }
    return start;
}

// Without a list box shown the move becomes the current key at once; in a shown list only the list's selection moves
// and waits for SelectItem, unless the text follows the list and may change.
void TuiCustomTextEditLookupData::Navigate(TuiLookupNavigation direction, bool cycle) {
    const int32_t count = GetItemCount();
    if (count == 0) {
        return;
    }
    // The highlighted row is the starting point when there is one; otherwise the current key is.
    const int32_t start = FListItemIndex != -1 ? FListItemIndex : FCurrentKey;
    const int32_t target = NavigationTarget(direction, cycle, start, count);
    // With immediate text sync and editing allowed, the editor's text follows each step even in a
    // shown list.
    if (!IsListShown() || (Owner().LookupProperties().ImmediateTextSync() && Owner().CanEditForLookup())) {
        SetCurrentKey(rtl::Variant(target));
    } else {
        SyncListSelection(target);
    }
}

void TuiCustomTextEditLookupData::TextChanged() {
    // Text set during the editor's OnEditing does not move the selection.
    if (Owner().IsInEditingEvent()) {
        return;
    }
    rtl::UnicodeString text = Owner().LookupText();
    // If the highlighted row already matches the text without regard to case, the row stays, even
    // when an earlier item would also match.
    if (FListItemIndex >= 0 && FListItemIndex < GetItemCount() &&
        rtl::WideUpperCase(GetItemText(FListItemIndex)) == rtl::WideUpperCase(text)) {
        return;
    }
    rtl::UnicodeString tail;
    // An exact search from the first item; the text and tail results are dropped, only the key and
    // the list row change.
    Locate(text, tail, false, true);
}

} // namespace ui
