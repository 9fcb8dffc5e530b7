// The text editor's typing against its lookup items: completion of typed characters, Backspace that shortens the
// typed prefix, the navigation keys and the wheel of an editor with a popup list, and the current item as the value.

#include "rtl/WindowsApi.h"
#include "rtl/text/StringUtils.h"
#include "rtl/variants/VariantCompare.h"
#include "rtl/variants/VariantConversions.h"
#include "ui/editors/text/textedit/uiTextEdit.h"
#include "ui/editors/text/textedit/uiTextEditScopeExit.h"
#include "vcl/menus/Menus.h"

#include <utility>

namespace ui {

namespace {

// The assisted and list-only styles count as list styles: CanSearchHere always searches in them,
// and HandleLookupCharacter consumes a typed character even when no item matched.
bool IsListStyle(TuiTextEditingStyle style) {
    return style == tesListAssisted || style == tesListOnly;
}

// The text without its last character; a surrogate pair goes as a whole.
rtl::UnicodeString WithoutLastCharacter(const rtl::UnicodeString& text) {
    // An empty text comes back unchanged.
    if (text.empty()) {
        return text;
    }
    size_t length = text.size() - 1;
    // A unit lies in the 1024-unit block starting at first; 0xDC00 tests for a low surrogate,
    // 0xD800 for a high one. For "a" followed by an emoji pair (size 3), length starts at 2, the
    // pair matches, length becomes 1, and "a" is returned.
    const auto isSurrogate = [](char16_t unit, char16_t first) { return unit >= first && unit <= first + 0x3FF; };
    if (length > 0 && isSurrogate(text[length], 0xDC00) && isSurrogate(text[length - 1], 0xD800)) {
        --length;
    }
    return text.substr(0, length);
}

// Ctrl turns Page Up and Page Down into jumps to the ends; any other key, VK_DOWN among them,
// gives lnNext.
TuiLookupNavigation NavigationOfKey(uint16_t key, vcl::TShiftState shift) {
    const bool ctrl = shift.Contains(vcl::ssCtrl);
    switch (key) {
    case VK_PRIOR:
        return ctrl ? lnFirst : lnPageUp;
    case VK_NEXT:
        return ctrl ? lnLast : lnPageDown;
    case VK_HOME:
        return lnFirst;
    case VK_END:
        return lnLast;
    case VK_UP:
        return lnPrevious;
    default:
        return lnNext;
    }
}

} // namespace

// The current item.

int32_t TuiCustomTextEdit::GetItemIndex() const {
    return FLookupData != nullptr ? FLookupData->CurrentKey() : -1;
}

rtl::TObject* TuiCustomTextEdit::GetItemObject() {
    const int32_t index = GetItemIndex();
    // Index -1 gives null; any other index goes straight to the lookup items' object list.
    return index == -1 ? nullptr : GetTextProperties().LookupItems().GetObject(index);
}

void TuiCustomTextEdit::SetItemIndex(int32_t index) {
    if (FLookupData == nullptr) {
        return;
    }
    const int32_t oldIndex = GetItemIndex();
    {
        // ApplyLookupKey returns at once while this flag is raised, so the value is written here
        // only, from the key the lookup data holds afterwards.
        const auto settingIndex = RaiseForScope(FSettingItemIndex);
        FLookupData->SetCurrentKey(rtl::Variant(index));
        const rtl::Variant value = LookupItemToValue(FLookupData->CurrentKey());
        if (!rtl::VarSameValue(value, EditValue())) {
            // FLookupUpdating keeps ShouldSyncList from treating this value write as typing.
            const auto updating = RaiseForScope(FLookupUpdating);
            SetEditValue(value);
        }
    }
    // The item a form reads with the editor is no click.
    if (GetItemIndex() != oldIndex && !ComponentState().Contains(rtl::TComponentState::csLoading)) {
        // The change is the program's: the changed-since-enter flag is lowered before Click.
        SetChangedSinceEnter(false);
        Click();
    }
}

void TuiCustomTextEdit::ApplyLookupKey() {
    if (FSettingItemIndex) {
        return;
    }
    const rtl::Variant value = LookupItemToValue(FLookupData->CurrentKey());
    const bool changed = !rtl::VarSameValue(value, EditValue());
    // An unchanged value needs no edit mode; a changed one is dropped when editing cannot begin.
    if (changed && !TryBeginEdit()) {
        return;
    }
    {
        // The change flags are restored after the write, so the user-change flag reflects only
        // whether the value differed.
        SaveChangeFlags();
        const TuiTextEditScopeExit restore([this] { RestoreChangeFlags(); });
        const auto updating = RaiseForScope(FLookupUpdating);
        AssignEditValue(value);
    }
    if (changed) {
        SetChangedByUser(true);
    }
    SelectAll();
}

rtl::Variant TuiCustomTextEdit::LookupItemToValue(int32_t index) {
    return rtl::Variant(FLookupData->GetItemDisplayText(rtl::Variant(index)));
}

void TuiCustomTextEdit::ResetLookupState() {
    if (FLookupData != nullptr) {
        // Only an editor with lookup data has completion to end.
        SetCompletionActive(false);
    }
}

// Completion.

void TuiCustomTextEdit::WriteTypedText(const rtl::UnicodeString& text) {
    DataBinding().SetDisplayValue(rtl::Variant(text));
    InnerTextChanged();
}

bool TuiCustomTextEdit::LocateAndComplete(rtl::UnicodeString& text) {
    // LocateText works on a copy: a found search may come back altered and replaces text, and tail
    // receives the rest of the item's text.
    rtl::UnicodeString search = text;
    rtl::UnicodeString tail;
    const bool found = FLookupData->LocateText(search, tail, false);
    if (found) {
        text = search;
    }
    FCompletionActive = found;
    // An empty prefix clears the text (list-only editors keep theirs) and ends completion.
    if (text.empty()) {
        if (EditingStyle() != tesListOnly) {
            WriteTypedText({});
        }
        FCompletionActive = false;
    }
    // For example, if "ap" locates "apple" with tail "ple", the code writes "apple" and selects
    // start 2, length 3. The next character then replaces the suggested tail.
    if (found) {
        WriteTypedText(text + tail);
        Select(static_cast<int32_t>(text.size()), static_cast<int32_t>(tail.size()));
    }
    return found;
}

bool TuiCustomTextEdit::CanSearchHere() {
    // Outside list styles, a search needs one of three things: the caret at the end with nothing
    // selected, a selection, or active completion.
    if (IsListStyle(EditingStyle())) {
        return true;
    }
    const bool caretAtEnd = SelStart() == static_cast<int32_t>(GetDisplayText().size());
    return (caretAtEnd && SelLength() == 0) || SelLength() > 0 || FCompletionActive;
}

// A double-byte character of the ANSI window arrives as a lead byte and a trail byte: the lead byte waits in the
// window, and the editor searches with the whole character when the trail byte comes.
void TuiCustomTextEdit::DoEditKeyPress(char16_t& key) {
    // If the base handler consumed the key, a waiting lead byte is dropped so that it cannot pair
    // with a later byte.
    TuiCustomEdit::DoEditKeyPress(key);
    if (key == 0) {
        FInnerEdit->DropLeadByte();
        return;
    }
    char16_t typed = key;
    if (FInnerEdit->AwaitsTrailByte()) {
        typed = FInnerEdit->CharacterWithLeadByte(key);
    } else if (key <= 0xFF && IsDBCSLeadByte(static_cast<BYTE>(key))) {
        return;
    }
    // A flag left raised by an earlier lookup write would hide this keystroke from ShouldSyncList.
    FLookupUpdating = false;
    const bool wasCompleting = FCompletionActive;
    const int32_t oldKey = GetItemIndex();
    // Change events stay locked during the search, and the scope guard unlocks them on any exit.
    // The user change is reported afterwards only if the current item moved.
    RunWithUserEdit(true, [&] {
        LockChangeEvents(true);
        const TuiTextEditScopeExit unlock([this] { LockChangeEvents(false); });
        if (key == u'\b') {
            HandleLookupBackspace(key);
        } else if (typed >= u' ' && FLookupData != nullptr) {
            HandleLookupCharacter(key, typed, wasCompleting);
        }
    });
    if (FLookupData != nullptr && GetItemIndex() != oldKey) {
        DataBinding().NotifyUserChange();
    }
    if (key == 0) {
        FInnerEdit->DropLeadByte();
    }
}

void TuiCustomTextEdit::HandleLookupBackspace(char16_t& key) {
    const TuiTextEditingStyle style = EditingStyle();
    TuiCustomTextEditProperties& properties = GetTextProperties();
    // In list-only style without prefix selection, Backspace is swallowed and does nothing else.
    if (style == tesListOnly && !properties.ListPrefixSelection()) {
        key = 0;
        SetCompletionActive(false);
        return;
    }
    if (FLookupData == nullptr || !properties.IsIncrementalSearchActive()) {
        return;
    }
    const rtl::UnicodeString text = GetDisplayText();
    // Assisted style starts completion on Backspace by selecting from the caret to the end.
    if (style == tesListAssisted && !text.empty() && !FCompletionActive) {
        const int32_t caret = SelStart();
        Select(caret, static_cast<int32_t>(text.size()) - caret);
        FCompletionActive = true;
    }
    if (FCompletionActive) {
        // With "apple" and "ple" selected (SelStart 2), the prefix becomes "a". If "a" locates an
        // item, that item is completed and the Backspace is consumed.
        rtl::UnicodeString prefix = WithoutLastCharacter(text.substr(0, static_cast<size_t>(SelStart())));
        FLookupUpdating = true;
        if (LocateAndComplete(prefix)) {
            key = 0;
        }
    }
    // In list-only style, Backspace never reaches the window.
    if (style == tesListOnly) {
        key = 0;
    }
}

void TuiCustomTextEdit::HandleLookupCharacter(char16_t& key, char16_t typed, bool wasCompleting) {
    TuiCustomTextEditProperties& properties = GetTextProperties();
    if (!properties.IsIncrementalSearchActive() || !CanSearchHere()) {
        return;
    }
    const TuiTextEditingStyle style = EditingStyle();
    FLookupUpdating = true;
    const rtl::UnicodeString text = GetDisplayText();
    const auto start = static_cast<size_t>(SelStart());
    const rtl::UnicodeString character(1, typed);
    bool found = false;
    rtl::UnicodeString candidate;
    // With a selection, the character replaces it and everything after it.
    if (SelLength() > 0) {
        candidate = text.substr(0, start) + character;
    } else if (style == tesListOnly) {
        candidate = text + character;
        found = FCompletionActive && LocateAndComplete(candidate);
        candidate = character;
    } else {
        candidate = text.substr(0, start) + character + text.substr(start);
    }
    if (!found) {
        found = LocateAndComplete(candidate);
    }
    // Without prefix selection, a list-only editor falls back to searching the single character.
    if (!found && style == tesListOnly && !properties.ListPrefixSelection()) {
        candidate = character;
        found = LocateAndComplete(candidate);
    }
    // List styles swallow even an unmatched character, so the window never receives it.
    if (found || IsListStyle(style)) {
        key = 0;
    }
    if (found) {
        return;
    }
    // With no match, completion stays on in two cases: assisted style with text, or list-only
    // prefix selection that was already completing. Later keys then keep searching.
    if (style == tesListAssisted && !text.empty()) {
        FCompletionActive = true;
    } else if (style == tesListOnly && properties.ListPrefixSelection() && wasCompleting) {
        FCompletionActive = true;
    }
}

// Keys.

void TuiCustomTextEdit::DoEditKeyDown(uint16_t& key, vcl::TShiftState shift) {
    const TuiCustomEditProperties& properties = GetEffectiveProperties();
    const uint16_t shortCut = vcl::ShortCut(key, shift);
    const bool isOwnKey =
        shortCut == properties.ClearKey() || (properties.Buttons().Count() > 0 && shortCut == properties.ClickKey());
    // List-only style swallows Left, Right and Delete after the after-key-down handling, except
    // when they are the clear or click shortcut.
    if (EditingStyle() == tesListOnly && (key == VK_LEFT || key == VK_RIGHT || key == VK_DELETE) && !isOwnKey) {
        FCompletionActive = false;
        DoAfterKeyDown(key, shift);
        key = 0;
        return;
    }
    const uint16_t pressed = key;
    const bool wasCompleting = FCompletionActive;
    TuiCustomEdit::DoEditKeyDown(key, shift);
    // Enter while completing makes the located item current and selects its text. The flag is read
    // before the base handler runs.
    if (pressed == VK_RETURN && wasCompleting && FLookupData != nullptr) {
        FLookupData->SelectItem();
        SelectAll();
    }
    if (key != 0) {
        HandleLookupKeyDown(key, shift);
    }
}

bool TuiCustomTextEdit::NavigatesLookup(uint16_t key) const {
    switch (key) {
    case VK_PRIOR:
    case VK_NEXT:
    case VK_UP:
    case VK_DOWN:
        return true;
    case VK_HOME:
    case VK_END:
        // Home and End step through items only in list-only style; elsewhere they move the caret.
        return EditingStyle() == tesListOnly;
    default:
        return false;
    }
}

void TuiCustomTextEdit::HandleLookupKeyDown(uint16_t& key, vcl::TShiftState shift) {
    switch (key) {
    case VK_LEFT:
    case VK_RIGHT:
        // Without Shift, an arrow collapses a selection to its right or left edge and is consumed;
        // either way, completion ends.
        if (!shift.Contains(vcl::ssShift) && SelLength() > 0) {
            Select(key == VK_RIGHT ? SelStart() + SelLength() : SelStart(), 0);
            key = 0;
        }
        FCompletionActive = false;
        return;
    case VK_DELETE:
        if (EditingStyle() == tesListAssisted) {
            DoAfterKeyDown(key, shift);
            key = 0;
        } else {
            FCompletionActive = false;
        }
        return;
    default:
        break;
    }
    if (NavigatesLookup(key)) {
        // Without a popup list or items, navigation keys other than Home and End go to the
        // after-key-down handling instead.
        if (FLookupData != nullptr && HasPopupList() && !FLookupData->IsEmpty()) {
            NavigateLookup(NavigationOfKey(key, shift), false);
            key = 0;
        } else if (key != VK_HOME && key != VK_END) {
            DoAfterKeyDown(key, shift);
            key = 0;
        }
        return;
    }
    // End with nothing selected ends completion.
    if (key == VK_END && SelLength() == 0) {
        FCompletionActive = false;
    }
}

void TuiCustomTextEdit::NavigateLookup(TuiLookupNavigation direction, bool cycle) {
    const int32_t oldKey = GetItemIndex();
    LockChangeEvents(true);
    const TuiTextEditScopeExit unlock([this] { LockChangeEvents(false); });
    {
        // While raised, ShouldSyncList does not look up the text the navigation writes.
        const auto navigating = RaiseForScope(FNavigatingLookup);
        FLookupData->Navigate(direction, cycle);
    }
    if (GetItemIndex() == oldKey) {
        return;
    }
    DataBinding().NotifyUserChange();
    // The value is posted only when a post is pending, ImmediatePost is set and the entered text
    // validates.
    if (IsPostPending() && GetEffectiveProperties().ImmediatePost() && ValidateEnteredText(true)) {
        CommitValue(false);
    }
}

bool TuiCustomTextEdit::DoMouseWheel(vcl::TShiftState shift, int32_t wheelDelta, vcl::TPoint mousePos) {
    if (TuiCustomEdit::DoMouseWheel(shift, wheelDelta, mousePos)) {
        return true;
    }
    if (!HasPopupList() || IsPopupShown() || FLookupData == nullptr || FLookupData->IsEmpty() ||
        !GetEffectiveProperties().AcceptsMouseWheel()) {
        return false;
    }
    if (TryBeginEdit()) {
        // A positive delta (wheel up) moves to the previous item. The wheel counts as handled even
        // when editing cannot begin.
        NavigateLookup(wheelDelta > 0 ? lnPrevious : lnNext, false);
    }
    return true;
}

// Validation and new texts.

// A completed text typed in another letter case is the item's text.
void TuiCustomTextEdit::ValidateDisplayValue(rtl::Variant& displayValue, rtl::UnicodeString& errorText, bool& error) {
    TuiCustomTextEditProperties& properties = GetTextProperties();
    if (properties.CanValidate() && EditingStyle() == tesFree && properties.UsesLookupData() &&
        FLookupData != nullptr && FCompletionActive) {
        const rtl::UnicodeString item = FLookupData->GetItemDisplayText(FLookupData->GetCurrentKey());
        // For example, a typed "APPLE" against the current item "Apple" becomes "Apple"; any other
        // text stays as typed.
        if (!item.empty() && rtl::WideSameText(rtl::VarToStr(displayValue), item)) {
            displayValue = rtl::Variant(item);
        }
    }
    TuiCustomEdit::ValidateDisplayValue(displayValue, errorText, error);
}

void TuiCustomTextEdit::ChangeDisplayValue(const rtl::Variant& value) {
    if (EditingStyle() == tesFree && FLookupData != nullptr) {
        const rtl::UnicodeString text = rtl::VarToStr(value);
        // Only a free-style text that matches no item is announced, before the base handler takes
        // the value.
        if (!FLookupData->HasItemWithText(text)) {
            DoNewLookupDisplayText(text);
        }
    }
    TuiCustomEdit::ChangeDisplayValue(value);
}

// The handler of the editor's own properties runs, then the repository item's.
void TuiCustomTextEdit::DoNewLookupDisplayText(const rtl::UnicodeString& text) {
    if (const auto& handler = GetOwnTextProperties().OnNewLookupDisplayText()) {
        handler(this, text);
    }
    // Without a repository item, only the own properties' handler runs.
    if (RepositoryItem() != nullptr) {
        if (const auto& handler = GetTextProperties().OnNewLookupDisplayText()) {
            handler(this, text);
        }
    }
}

} // namespace ui
