/*
 * Keeps a most-recently-used history in the combo properties' LookupItems, with the newest entry
 * at index 0. The editor passes texts to ApplyHistoryText when Enter is pressed, when a list item
 * is applied and when the display value changes. ApplyHistoryText announces a new text and calls
 * AddToHistory, which moves or inserts the text, after which TrimHistory cuts the tail to
 * MaxItemCount. The properties also add the ellipsis button at index 1 and route the glyph between
 * it and the drop-down button. A counter makes registration happen once across paired initialise
 * and finalise calls.
 */
#include "ui/editors/dropdown/mru/uiMRUEdit.h"

#include "rtl/WindowsApi.h"
#include "ui/editors/filter/uiFilterEditHelper.h"
#include "ui/editors/framework/buttons/uiEditButtons.h"
#include "ui/editors/framework/strings/uiEditConsts.h"
#include "ui/editors/text/textedit/uiFilterTextEditHelper.h"

#include <algorithm>

namespace ui {

namespace {

constexpr int32_t EllipsisButtonIndex = 1;

int32_t& MRUEditUnitStarts() {
    // A function-local static that counts the initialise calls not yet balanced by finalise calls.
    static int32_t starts = 0;
    return starts;
}

} // namespace

TuiCustomMRUEditProperties::TuiCustomMRUEditProperties(rtl::TPersistent* owner) : TuiCustomComboBoxProperties(owner) {
    // The button and mode setup runs inside one update.
    BeginUpdate();
    TuiEditButton& ellipsis = Buttons().Add();
    ellipsis.SetKind(bkEllipsis);
    ellipsis.SetDefault(true);
    SetGlyphButtonIndex(EllipsisButtonIndex);
    SetRecentItemsMode(true);
    EndUpdate(false);
}

void TuiCustomMRUEditProperties::Assign(const rtl::TPersistent* source) {
    const auto* mru = dynamic_cast<const TuiCustomMRUEditProperties*>(source);
    if (mru == nullptr) {
        TuiCustomComboBoxProperties::Assign(source);
        return;
    }
    BeginUpdate();
    // EndUpdate also runs when Assign throws, so the update count stays balanced.
    try {
        TuiCustomComboBoxProperties::Assign(source);
        // Going through the setters lets a lower limit trim the history and the ellipsis button
        // follow the copied flag.
        SetMaxItemCount(mru->FMaxItemCount);
        SetShowEllipsis(mru->FShowEllipsis);
        FOnDeleteLookupItem = mru->FOnDeleteLookupItem;
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

void TuiCustomMRUEditProperties::CopyRuntimeData(TuiCustomEditProperties& target) const {
    TuiCustomComboBoxProperties::CopyRuntimeData(target);
    if (auto* mru = dynamic_cast<TuiCustomMRUEditProperties*>(&target)) {
        // The history is copied only to MRU targets.
        mru->LookupItems().Assign(LookupItems());
    }
}

void TuiCustomMRUEditProperties::SetMaxItemCount(int32_t value) {
    // With 5 entries, setting 3 drops the last two before Changed is called; 0 or any negative
    // value removes the limit.
    value = std::max(value, 0);
    if (value == FMaxItemCount) {
        return;
    }
    FMaxItemCount = value;
    TrimHistory();
    Changed();
}

void TuiCustomMRUEditProperties::SetShowEllipsis(bool value) {
    if (value == FShowEllipsis) {
        return;
    }
    BeginUpdate();
    FShowEllipsis = value;
    // Guards against a button list shorter than the ellipsis index.
    if (Buttons().Count() > EllipsisButtonIndex) {
        Buttons().Items(EllipsisButtonIndex).SetVisible(value);
    }
    SetGlyphButtonIndex(value ? EllipsisButtonIndex : GetDropDownButtonIndex());
    EndUpdate();
}

TuiEditButtonKind TuiCustomMRUEditProperties::GlyphlessButtonKind(int32_t index) const {
    return index == EllipsisButtonIndex ? bkEllipsis : bkDown;
}

void TuiCustomMRUEditProperties::TrimHistory() {
    rtl::TStringList& history = LookupItems();
    // Oldest entries go first, and the handler sees each index before its deletion: with a limit
    // of 2 and 4 entries it gets 3, then 2.
    while (FMaxItemCount > 0 && history.Count() > FMaxItemCount) {
        const int32_t last = history.Count() - 1;
        if (FOnDeleteLookupItem) {
            FOnDeleteLookupItem(*this, last);
        }
        history.Delete(last);
    }
}

void TuiCustomMRUEditProperties::FireNewLookupDisplayText(const rtl::UnicodeString& text) {
    if (OnNewLookupDisplayText()) {
        OnNewLookupDisplayText()(this, text);
    }
}

void TuiCustomMRUEditProperties::AddToHistory(const rtl::UnicodeString& text, bool notify) {
    if (text.empty()) {
        return;
    }
    rtl::TStringList& history = LookupItems();
    const int32_t index = history.IndexOf(text);
    // A text already at the top needs nothing; a sorted list keeps a known text where it is.
    if (index == 0 || (index > 0 && history.Sorted())) {
        return;
    }
    if (index > 0) {
        // The stored spelling is copied before Delete removes it and moves to the top in place of
        // the given text.
        const rtl::UnicodeString known = history.Get(index);
        history.Delete(index);
        history.Insert(0, known);
        return;
    }
    // The announcement comes before the insertion, so the handler sees the history without the new
    // text.
    if (notify) {
        FireNewLookupDisplayText(text);
    }
    history.Insert(0, text);
    TrimHistory();
}

const rtl::TMetaclass& TuiCustomMRUEditProperties::GetContainerClass() const {
    return TuiMRUEdit::StaticClass();
}

void TuiCustomMRUEdit::ApplyHistoryText(const rtl::UnicodeString& text) {
    if (text.empty()) {
        return;
    }
    TuiCustomMRUEditProperties& properties = GetMRUProperties();
    // The editor does its own announcing, so AddToHistory gets notify false and does not announce
    // a second time.
    if (properties.LookupItems().IndexOf(text) < 0) {
        DoNewLookupDisplayText(text);
    }
    properties.AddToHistory(text, false);
}

void TuiCustomMRUEdit::DoEditKeyDown(uint16_t& key, vcl::TShiftState shift) {
    // Enter without Alt commits the typed text, unless the open list has a highlighted item, which
    // is applied through the lookup instead. The commit happens before the base handles the key.
    if (key == VK_RETURN && !shift.Contains(vcl::ssAlt) && !(DroppedDown() && LookupData().ListItemIndex() >= 0)) {
        ApplyHistoryText(Text());
    }
    TuiCustomComboBox::DoEditKeyDown(key, shift);
}

// The item's own text: the program's ItemIndex makes it current before the editor shows it.
void TuiCustomMRUEdit::ApplyLookupKey() {
    TuiCustomComboBox::ApplyLookupKey();
    // Stepping through the items with keys, or an edit that cannot begin, leaves the history
    // untouched.
    if (NavigatingLookup() || !TryBeginEdit()) {
        return;
    }
    TuiCustomTextEditLookupData& lookup = LookupData();
    const rtl::UnicodeString text = lookup.GetItemDisplayText(rtl::Variant(lookup.CurrentKey()));
    if (text.empty()) {
        return;
    }
    ApplyHistoryText(text);
    // Moving the item to the top changes its index, so the current key follows it: an item at 3
    // becomes current at 0.
    lookup.SetCurrentKeyIndex(GetMRUProperties().LookupItems().IndexOf(text));
}

void TuiCustomMRUEdit::ChangeDisplayValue(const rtl::Variant& value) {
    // The display text in force before the base change is the one stored.
    ApplyHistoryText(GetDisplayText());
    TuiCustomComboBox::ChangeDisplayValue(value);
}

void TuiCustomMRUEdit::DoButtonClick(int32_t index) {
    // Only the ellipsis reaches the base click handling; the other indexes are ignored here.
    if (index == EllipsisButtonIndex) {
        TuiCustomComboBox::DoButtonClick(index);
    }
}

void InitializeMRUEditUnit() {
    // Post-increment: only the call that finds 0 registers.
    if (MRUEditUnitStarts()++ != 0) {
        return;
    }
    GetEditPropertiesRegistry().Register(&TuiMRUEditProperties::StaticClass(),
                                         LoadResStringText(suiSEditRepositoryMRUItem));
    GetFilterEditsController().RegisterHelper(TuiMRUEditProperties::StaticClass(), TuiFilterTextEditHelper::Instance());
}

void FinalizeMRUEditUnit() {
    // The zero guard keeps an unbalanced call from driving the counter negative; only the call
    // that brings it to 0 unregisters, in the reverse order of registration.
    if (MRUEditUnitStarts() == 0 || --MRUEditUnitStarts() != 0) {
        return;
    }
    UnregisterFilterEditHelper(TuiMRUEditProperties::StaticClass(), TuiFilterTextEditHelper::Instance());
    GetEditPropertiesRegistry().Unregister(&TuiMRUEditProperties::StaticClass());
}

} // namespace ui
