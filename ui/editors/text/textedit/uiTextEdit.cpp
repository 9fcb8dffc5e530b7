/*
 * Wraps an inner edit window, made by a factory, in a text editor. The window's change event
 * reaches InnerTextChanged, which runs HandleUserChange and then ApplyEditValue as the user's
 * edit. Text that arrives from code, the clipboard or WM_SETTEXT passes through BuildInsertedText
 * or IsTextAcceptable: these cut it to MaxLength, ask CheckTextValue and, for a user's edit,
 * TryBeginEdit before the value is written. Flags raised for a scope stop these paths from
 * re-entering each other. PropertiesChanged pushes the properties onto the window, and
 * AlignInnerControl places it where the text is drawn.
 */
#include "ui/editors/text/textedit/uiTextEdit.h"

#include "rtl/WindowsApi.h"
#include "rtl/numbers/FormatSettings.h"
#include "rtl/numbers/NumberConversions.h"
#include "rtl/text/CodePages.h"
#include "rtl/variants/VariantConversions.h"
#include "ui/core/graphics/uiSharedCanvases.h"
#include "ui/core/themes/uiDWMApi.h"
#include "ui/data/locale/uiFormats.h"
#include "ui/editors/framework/strings/uiEditConsts.h"
#include "ui/editors/framework/view/uiEditViewInfo.h"
#include "ui/editors/text/inner/uiInnerTextEditRoutines.h"
#include "ui/editors/text/lookup/uiEditListBox.h"
#include "ui/editors/text/numbers/uiTextEditNumberText.h"
#include "ui/editors/text/textedit/uiFilterTextEditHelper.h"
#include "ui/editors/text/textedit/uiTextEditScopeExit.h"
#include "ui/editors/text/textedit/uiTextEditSpellChecking.h"
#include "ui/editors/text/textedit/uiTextEditViewData.h"
#include "vcl/graphics/Canvas.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace ui {

namespace {

// The characters of text before position that are no thousand separator.
size_t CountWithoutSeparators(const rtl::UnicodeString& text, size_t position, char16_t separator) {
    // position must not exceed text.size(). For example, in "1,234" with position 3 the loop
    // counts "1" and "2", giving 2.
    return static_cast<size_t>(std::count_if(text.begin(), text.begin() + static_cast<ptrdiff_t>(position),
                                             [separator](char16_t ch) { return ch != separator; }));
}

// The position in text after count characters that are no thousand separator.
size_t PositionAfterCount(const rtl::UnicodeString& text, size_t count, char16_t separator) {
    // The walk stops once count characters that are not separators have been passed, so the caret
    // lands before a separator that follows them. For example, "12,345" with count 2 gives 2. A
    // count larger than the number of digits gives text.size().
    size_t position = 0;
    for (; position < text.size() && count > 0; ++position) {
        if (text[position] != separator) {
            --count;
        }
    }
    return position;
}

} // namespace

// The editor's registration with the format controller; not reference counted, it lives as long as its editor.
class TuiCustomTextEdit::TFormatListener final : public IuiFormatListener {
public:
    // Registration happens in the constructor and removal in the destructor. Copying is deleted so
    // that no second object can remove the same registration.
    explicit TFormatListener(TuiCustomTextEdit& edit) : FEdit(edit) { GetFormatController().AddListener(this); }
    TFormatListener(const TFormatListener&) = delete;
    TFormatListener& operator=(const TFormatListener&) = delete;
    ~TFormatListener() { GetFormatController().RemoveListener(this); }

    // Only the listener interface and the base interface are answered. For any other id the out
    // pointer is nulled and false is returned.
    bool QueryInterface(const rtl::TGUID& iid, void** object) override {
        if (iid == IuiFormatListener::IID || iid == rtl::IInterface::IID) {
            *object = static_cast<IuiFormatListener*>(this);
            return true;
        }
        *object = nullptr;
        return false;
    }
    // Reference counting is a no-op that returns -1, because the editor's unique_ptr owns this
    // object.
    int32_t AddRef() override { return -1; }
    int32_t Release() override { return -1; }
    void FormatChanged() override { FEdit.HandleFormatChange(); }

private:
    TuiCustomTextEdit& FEdit;
};

TuiCustomTextEdit::TuiCustomTextEdit(rtl::TComponent* owner)
    : TuiCustomTextEdit(owner, TuiCustomTextEditProperties::StaticClass()) {}

TuiCustomTextEdit::TuiCustomTextEdit(rtl::TComponent* owner, const rtl::TMetaclass& propertiesClass)
    : TuiCustomTextEdit(owner, propertiesClass, MakeEditStyle) {}

TuiCustomTextEdit::TuiCustomTextEdit(rtl::TComponent* owner, const rtl::TMetaclass& propertiesClass,
                                     const TuiContainerStyleFactory& styleFactory)
    : TuiCustomTextEdit(
          owner, propertiesClass, [](TuiCustomTextEdit& edit) { return new TuiCustomInnerTextEdit(&edit, edit); },
          styleFactory) {}

// The inner edit must exist before PropertiesChanged runs at the end, because that method and the
// methods it calls skip their work while FInnerEdit is null.
TuiCustomTextEdit::TuiCustomTextEdit(rtl::TComponent* owner, const rtl::TMetaclass& propertiesClass,
                                     TInnerEditFactory makeInnerEdit, const TuiContainerStyleFactory& styleFactory)
    : TuiCustomEdit(owner, propertiesClass, styleFactory) {
    FInnerEdit = makeInnerEdit(*this);
    FInnerEdit->SetParent(this);
    FInnerEdit->SetColor(vcl::clWindow);
    // The window's own change handling runs first, and then the editor's handling turns the new
    // text into the value.
    FInnerEdit->SetOnChange([this](rtl::TObject*) {
        InnerEditTextChanged();
        InnerTextChanged();
    });
    SetInnerControl(FInnerEdit);
    SetBounds(Left(), Top(), 121, 21);
    // Lookup data is built from the editor's own properties, not the effective ones. It may be
    // null, and every lookup use below checks for that.
    FLookupData = GetOwnTextProperties().CreateLookupData(this);
    if (FLookupData != nullptr) {
        FLookupData->SetOnSelectItem([this](rtl::TObject*) { ApplyLookupKey(); });
    }
    FFormatListener = std::make_unique<TFormatListener>(*this);
    PropertiesChanged(&GetEffectiveProperties());
}

// The window outlives this part of the editor: its own caption answers the text from here on.
TuiCustomTextEdit::~TuiCustomTextEdit() {
    // The text is read before the listener and the lookup data go away. DefWindowProcW writes it
    // straight to the window, bypassing Dispatch and WMSetText, so the properties' check does not
    // run on it.
    const rtl::UnicodeString savedText = GetDisplayText();
    FFormatListener.reset();
    FLookupData.reset();
    if (HandleAllocated()) {
        DefWindowProcW(Handle(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(savedText.c_str()));
    }
}

TuiCustomTextEditProperties& TuiCustomTextEdit::GetTextProperties() {
    return static_cast<TuiCustomTextEditProperties&>(GetEffectiveProperties());
}

// Unlike GetTextProperties, this returns the editor's own Properties() and ignores any effective
// replacement.
TuiCustomTextEditProperties& TuiCustomTextEdit::GetOwnTextProperties() const {
    return static_cast<TuiCustomTextEditProperties&>(Properties());
}

TuiTextEditingStyle TuiCustomTextEdit::EditingStyle() const {
    return static_cast<TuiCustomTextEditProperties&>(const_cast<TuiCustomTextEdit*>(this)->GetEffectiveProperties())
        .GetEditingStyle();
}

// Text and value.

rtl::UnicodeString TuiCustomTextEdit::GetDisplayText() const {
    // With no inner edit the text is empty.
    return FInnerEdit != nullptr ? FInnerEdit->Text() : rtl::UnicodeString();
}

// Equal text returns early, so the window raises no change event. FSettingText stays raised during
// the write, so InnerTextChanged ignores it and the text set from code does not count as the
// user's edit.
void TuiCustomTextEdit::SetDisplayValue(const rtl::Variant& value) {
    const rtl::UnicodeString text = rtl::VarToStr(value);
    if (FInnerEdit == nullptr || FInnerEdit->Text() == text) {
        return;
    }
    const auto restore = RaiseForScope(FSettingText);
    FInnerEdit->SetInnerText(text);
}

void TuiCustomTextEdit::UpdateDisplay() {
    // The display text is in edit form only while the editor is focused.
    const bool editForm = HandleAllocated() && Focused();
    SetDisplayValue(rtl::Variant(GetTextProperties().EditValueToDisplayText(EditValue(), editForm)));
}

// While a user edit is in progress the value is not applied here. IsTextAcceptable then calls
// InnerTextChanged, which applies it as the user's value.
void TuiCustomTextEdit::WriteDisplayValue(const rtl::Variant& value) {
    DataBinding().SetDisplayValue(value);
    if (!UserEditInProgress()) {
        ApplyEditValue(GetEditValueFromDisplay(), true);
    }
}

// The window's text changed: typed text becomes the value as the user's edit.
void TuiCustomTextEdit::InnerTextChanged() {
    // This is set by SetDisplayValue, so text written from code returns here.
    if (FSettingText) {
        return;
    }
    // The lookup list follows the new text before the change handlers run.
    if (FLookupData != nullptr && ShouldSyncList()) {
        FLookupData->TextChanged();
    }
    // The change handlers may free the editor.
    const vcl::TControlLink link(this);
    HandleUserChange();
    if (link.Alive()) {
        // The change counts as the user's only while the editor is focused.
        RunWithUserEdit(HandleAllocated() && Focused(), [this] { ApplyEditValue(GetEditValueFromDisplay(), true); });
    }
}

// The previous user-edit flag comes back when the scope ends, even if action throws. It is not
// touched if the action has freed the editor.
void TuiCustomTextEdit::RunWithUserEdit(bool userEdit, const std::function<void()>& action) {
    const bool wasUserEdit = UserEditInProgress();
    SetUserEditInProgress(userEdit);
    const vcl::TControlLink link(this);
    const TuiTextEditScopeExit restore([this, wasUserEdit, &link] {
        if (link.Alive()) {
            SetUserEditInProgress(wasUserEdit);
        }
    });
    action();
}

bool TuiCustomTextEdit::IsEditable() const {
    return EditingStyle() != tesLocked;
}

// Returns the open list only when the popup is shown, lookup data exists, the properties reserve
// the key, and the list has a window. Otherwise it returns null.
vcl::TWinControl* TuiCustomTextEdit::PopupKeyTarget(uint16_t key, vcl::TShiftState shift) {
    if (!IsPopupShown() || FLookupData == nullptr || !GetTextProperties().GetReservedOption(key, shift)) {
        return nullptr;
    }
    TuiCustomEditListBox* list = FLookupData->GetListControl();
    return list != nullptr && list->HandleAllocated() ? list : nullptr;
}

// Only plain echo mode counts as editable text, and only when the properties allow the value to
// change.
bool TuiCustomTextEdit::IsEditableText() {
    TuiCustomTextEditProperties& properties = GetTextProperties();
    return properties.EchoMode() == eemNormal && properties.CanModifyValue();
}

bool TuiCustomTextEdit::IsEditingChar(char16_t ch) const {
    return ch == u'\b' || ch == 22 || ch == 24 || ch >= u' ';
}

// The keys that step through a popup list's items change the value too, while the list is closed.
bool TuiCustomTextEdit::IsEditingKey(uint16_t key, vcl::TShiftState shift) const {
    // Delete always edits. The paging keys edit only when there is a non-empty lookup with a popup
    // list and the popup is closed; Up and Down also need Alt to be released.
    if (TuiCustomEdit::IsEditingKey(key, shift) || key == VK_DELETE) {
        return true;
    }
    if (FLookupData == nullptr || FLookupData->IsEmpty() || !HasPopupList() || IsPopupShown()) {
        return false;
    }
    return key == VK_PRIOR || key == VK_NEXT || ((key == VK_UP || key == VK_DOWN) && !shift.Contains(vcl::ssAlt));
}

// Typing into a number that groups its thousands places the separators at once; the caret stays after the same
// digits.
void TuiCustomTextEdit::HandleUserChange() {
    // The base change handling may free the editor, and the link tells whether it did.
    const vcl::TControlLink link(this);
    TuiCustomEdit::HandleUserChange();
    if (!link.Alive()) {
        return;
    }
    TuiCustomTextEditProperties& properties = GetTextProperties();
    // Separators are regrouped only while focused, and only for properties that support a range
    // and use a thousand separator.
    if (HandleAllocated() && Focused() && properties.SupportsRange() && properties.UsesThousandSeparator(false)) {
        ReformatThousandSeparators();
    }
}

// The separators are stripped and the rest must parse as a number; otherwise the text stays as
// typed. For example, "1234" with the caret at 4 becomes "1,234": 4 digits stand before the caret,
// and the caret is put back after 4 digits, at 5.
void TuiCustomTextEdit::ReformatThousandSeparators() {
    const rtl::TFormatSettings& settings = rtl::FormatSettings();
    const rtl::UnicodeString text = GetDisplayText();
    rtl::UnicodeString formatted = text;
    RemoveThousandSeparators(formatted, settings);
    double number = 0;
    if (!rtl::TryStrToFloat(formatted, number, settings)) {
        return;
    }
    InsertThousandSeparators(formatted, settings);
    // Rewriting text that is already grouped would only move the caret, so it is skipped.
    if (formatted == text) {
        return;
    }
    const auto caret =
        static_cast<size_t>(std::clamp(FInnerEdit->InnerSelStart(), 0, static_cast<int32_t>(text.size())));
    const size_t digits = CountWithoutSeparators(text, caret, settings.ThousandSeparator);
    // SetDisplayValue raises FSettingText, so this rewrite does not start InnerTextChanged and
    // HandleUserChange again.
    SetDisplayValue(rtl::Variant(formatted));
    FInnerEdit->SetInnerSelStart(
        static_cast<int32_t>(PositionAfterCount(formatted, digits, settings.ThousandSeparator)));
}

// The range is corrected only when the value has been touched, the properties support and set a
// range, and the inner edit exists.
void TuiCustomTextEdit::CheckRangeOnExit() {
    TuiCustomTextEditProperties& properties = GetTextProperties();
    if (!DataBinding().IsValueUntouched() && properties.SupportsRange() && FInnerEdit != nullptr &&
        properties.HasRange()) {
        CorrectRange();
    }
}

bool TuiCustomTextEdit::UsesDataDisplayFormat() {
    IuiEditDefaultValuesProvider* provider = DataBinding().GetIDefaultValuesProvider();
    // True only for a standalone editor whose default-values provider exists but is not bound to
    // data.
    return !IsInplace() && provider != nullptr && !provider->IsBoundToData();
}

void TuiCustomTextEdit::ValidateLookupText() {
    if (FInnerEdit == nullptr) {
        return;
    }
    // The free and locked styles refresh the display from the binding, unless the user changed the
    // text or loaded properties are being applied.
    const TuiTextEditingStyle style = EditingStyle();
    if (style == tesFree || style == tesLocked) {
        if (!ChangedByUser() && !FApplyingLoadedProperties) {
            DataBinding().UpdateDisplayValue();
        }
        return;
    }
    // If nothing typed is waiting for validation and the data display format is not in use, the
    // value is simply displayed again.
    if (!((ChangedByUser() && !ValueValidated()) || UsesDataDisplayFormat())) {
        return UpdateDisplay();
    }
    rtl::Variant text(GetDisplayText());
    if (GetTextProperties().CheckTextValue(text, true)) {
        return;
    }
    // Rejected text is replaced by the empty value. Saving and restoring the change flags keeps
    // this reset from counting as the user's change, and the value is applied at once only when
    // the editor does not count as changed by the user.
    SaveChangeFlags();
    const TuiTextEditScopeExit restore([this] { RestoreChangeFlags(); });
    DataBinding().SetDisplayValue(GetTextProperties().GetEmptyEditValue());
    if (!ChangedByUser()) {
        ApplyEditValue(GetEditValueFromDisplay(), true);
    }
}

void TuiCustomTextEdit::Loaded() {
    // While loaded properties are applied, ValidateLookupText does not pull the display value from
    // the binding.
    const auto restore = RaiseForScope(FApplyingLoadedProperties);
    TuiCustomEdit::Loaded();
}

void TuiCustomTextEdit::StyleLookupList(TuiCustomEditListBox& list) {
    list.SetColor(BackgroundColor());
    list.Font().Assign(&EffectiveFont());
}

void TuiCustomTextEdit::HandleFormatChange() {
    // The properties are marked changed before the value is formatted again with the new settings.
    GetTextProperties().Changed();
    UpdateDisplay();
}

void TuiCustomTextEdit::DoExit() {
    TuiCustomEdit::DoExit();
    SetCompletionActive(false);
}

// Selection.

bool TuiCustomTextEdit::ShowsOwnSelection() {
    // A locked editor never shows its own selection. A list-only editor shows it only while
    // completion is active, and otherwise SelStart and SelLength report 0.
    const TuiTextEditingStyle style = EditingStyle();
    return style != tesLocked && (style != tesListOnly || FCompletionActive);
}

int32_t TuiCustomTextEdit::SelStart() {
    return ShowsOwnSelection() ? FInnerEdit->InnerSelStart() : 0;
}

int32_t TuiCustomTextEdit::SelLength() {
    return ShowsOwnSelection() ? FInnerEdit->InnerSelLength() : 0;
}

// The start is clamped to the text and the length to what follows it. For example, "abcd" with
// start 1, length 2 and 'X' gives "aXd".
rtl::UnicodeString TuiCustomTextEdit::TextTypedOverSelection(char16_t ch) {
    const rtl::UnicodeString current = GetDisplayText();
    const int32_t start = std::clamp(SelStart(), 0, static_cast<int32_t>(current.size()));
    const int32_t length = std::clamp(SelLength(), 0, static_cast<int32_t>(current.size()) - start);
    return current.substr(0, start) + ch + current.substr(start + length);
}

// A locked editor ignores selection changes.
void TuiCustomTextEdit::SetSelStart(int32_t value) {
    if (EditingStyle() != tesLocked) {
        FInnerEdit->SetInnerSelStart(value);
    }
}

void TuiCustomTextEdit::SetSelLength(int32_t value) {
    if (EditingStyle() != tesLocked) {
        FInnerEdit->SetInnerSelLength(value);
    }
}

void TuiCustomTextEdit::Select(int32_t start, int32_t length) {
    SetSelStart(start);
    SetSelLength(length);
}

void TuiCustomTextEdit::SelectAll() {
    FInnerEdit->SelectAll();
}

// Run as the user's edit, the removal must pass TryBeginEdit and then goes through
// InnerTextChanged.
void TuiCustomTextEdit::ClearSelectionByUser() {
    RunWithUserEdit(true, [this] { ClearSelection(); });
}

// As a paste sent to the editor: only an editor whose value may change pastes.
void TuiCustomTextEdit::PasteByUser() {
    Perform(WM_PASTE);
}

// An empty or negative selection changes nothing. The caret moves to the old start only when the
// shortened text is accepted.
void TuiCustomTextEdit::ClearSelection() {
    const int32_t start = FInnerEdit->InnerSelStart();
    const int32_t length = FInnerEdit->InnerSelLength();
    if (length <= 0) {
        return;
    }
    rtl::UnicodeString text = GetDisplayText();
    text.erase(static_cast<size_t>(start), static_cast<size_t>(length));
    if (IsTextAcceptable(text)) {
        FInnerEdit->SetInnerSelStart(start);
    }
}

// CheckTextValue may rewrite value, and the rewritten value is the one written. For a user's edit,
// the value comes from InnerTextChanged, because WriteDisplayValue skips applying it then.
bool TuiCustomTextEdit::IsTextAcceptable(const rtl::UnicodeString& text) {
    rtl::Variant value(text);
    if (!GetTextProperties().CheckTextValue(value, HandleAllocated() && Focused()) ||
        (UserEditInProgress() && !TryBeginEdit())) {
        return false;
    }
    WriteDisplayValue(value);
    if (UserEditInProgress()) {
        InnerTextChanged();
    }
    return true;
}

// Inserting text.

void TuiCustomTextEdit::SelectAllInListStyles() {
    // In the list-only and locked styles the whole text is selected, so an insertion or copy
    // covers all of it.
    const TuiTextEditingStyle style = EditingStyle();
    if (style == tesListOnly || style == tesLocked) {
        FInnerEdit->SelectAll();
    }
}

// MaxLength cuts the inserted text only: what stood after the selection stays, as the EDIT window's own limit keeps
// it when the user pastes. It counts bytes of the ANSI code page, as an ANSI EDIT window does, so that a text that
// fits is one the programs reading it in that code page take.
bool TuiCustomTextEdit::BuildInsertedText(const rtl::UnicodeString& inserted, rtl::UnicodeString& result,
                                          int32_t& caret, size_t* insertedLength) {
    // A user's insertion into a locked editor is refused outright.
    const TuiTextEditingStyle style = EditingStyle();
    if (UserEditInProgress() && style == tesLocked) {
        return false;
    }
    SelectAllInListStyles();
    const rtl::UnicodeString text = GetDisplayText();
    const auto start =
        static_cast<size_t>(std::clamp(FInnerEdit->InnerSelStart(), 0, static_cast<int32_t>(text.size())));
    const auto length = std::min(static_cast<size_t>(std::max(FInnerEdit->InnerSelLength(), 0)), text.size() - start);
    rtl::UnicodeString fitting = inserted;
    const int32_t maxLength = GetTextProperties().MaxLength();
    // For example, with MaxLength 4, text "abc", selection start 1 and length 1, and "XYZ"
    // inserted in a single-byte code page: kept "ac" takes 2 bytes, leaving room for "XY". The
    // result is "aXYc" with the caret at 3.
    if (maxLength > 0 && style != tesListOnly) {
        const size_t kept = rtl::UnicodeToAnsi(text.substr(0, start) + text.substr(start + length)).size();
        const size_t room = static_cast<size_t>(maxLength) > kept ? static_cast<size_t>(maxLength) - kept : 0;
        fitting.resize(rtl::AnsiFittingLength(fitting, room));
        // An insertion of which nothing fits is refused when there is no selection to replace.
        // With a selection it still removes the selected text.
        if (fitting.empty() && !inserted.empty() && length == 0) {
            return false;
        }
    }
    // The fitting length is reported before the properties' check, so the caller gets it even when
    // false is returned.
    if (insertedLength != nullptr) {
        *insertedLength = fitting.size();
    }
    // The list-only style skips MaxLength, and the inserted text replaces the whole text.
    if (style == tesListOnly) {
        result = fitting;
        caret = static_cast<int32_t>(fitting.size());
    } else {
        result = text.substr(0, start) + fitting + text.substr(start + length);
        caret = static_cast<int32_t>(start + fitting.size());
    }
    rtl::Variant value(result);
    if (!GetTextProperties().CheckTextValue(value, true) || (UserEditInProgress() && !TryBeginEdit())) {
        return false;
    }
    // The properties' check may have rewritten the value, so the result is read back from it.
    result = rtl::VarToStr(value);
    return true;
}

void TuiCustomTextEdit::SetDisplayTextInternal(const rtl::UnicodeString& text) {
    // The write counts as the user's when the editor is focused or when it comes from
    // SetInternalText.
    RunWithUserEdit((HandleAllocated() && Focused()) || FInternalTextSetting, [&] {
        rtl::UnicodeString result;
        int32_t caret = 0;
        if (BuildInsertedText(text, result, caret)) {
            DataBinding().SetDisplayValue(rtl::Variant(result));
            ApplyEditValue(GetEditValueFromDisplay(), true);
            FInnerEdit->SetInnerSelStart(caret);
        }
    });
}

void TuiCustomTextEdit::SetInternalText(const rtl::UnicodeString& text, bool post) {
    // FInternalTextSetting makes the insertion a user edit even when the editor is not focused.
    const auto restore = RaiseForScope(FInternalTextSetting);
    SetDisplayTextInternal(text);
    // The inserted text is the edit value already; it goes on without validation.
    if (post && !IsInplace() && !(HandleAllocated() && Focused()) && IsPostPending()) {
        // Change events stay locked while the value is committed and are unlocked even if the
        // commit throws. ChangedByUser is set whether or not a commit happened.
        LockChangeEvents(true);
        const TuiTextEditScopeExit unlock([this] { LockChangeEvents(false); });
        CommitValue(false);
    }
    SetChangedByUser(true);
}

// Clipboard.

// The user's insertion into the focused window passes the editor's check; the window then inserts with its own limit.
// insertedLength tells how much of it fits MaxLength.
bool TuiCustomTextEdit::AllowsFocusedInsertion(const rtl::UnicodeString& inserted, size_t* insertedLength) {
    bool allowed = false;
    // BuildInsertedText runs only for its check and its fitting length; the built text is
    // discarded, because the window itself inserts.
    RunWithUserEdit(true, [&] {
        rtl::UnicodeString result;
        int32_t caret = 0;
        allowed = BuildInsertedText(inserted, result, caret, insertedLength);
    });
    return allowed;
}

void TuiCustomTextEdit::CopyToClipboard() {
    // In the list styles the whole text is copied. An empty selection copies nothing.
    SelectAllInListStyles();
    if (FInnerEdit->InnerSelLength() > 0) {
        FInnerEdit->CopyToClipboard();
    }
}

void TuiCustomTextEdit::CutToClipboard() {
    if (FInnerEdit->InnerSelLength() == 0) {
        return;
    }
    // When focused, the cut is checked as inserting empty text over the selection before the
    // window cuts. When unfocused, the selection is copied and then replaced with empty text by
    // the editor.
    if (HandleAllocated() && Focused()) {
        if (AllowsFocusedInsertion({})) {
            FInnerEdit->CutToClipboard();
        }
        return;
    }
    FInnerEdit->CopyToClipboard();
    SetDisplayTextInternal({});
}

// Focused, the EDIT window pastes with its own limit and case once the editor's check passes; unfocused the editor
// writes the text itself.
void TuiCustomTextEdit::PasteFromClipboard() {
    rtl::UnicodeString pasted;
    // Nothing happens if the clipboard holds no readable text.
    if (!ReadClipboardText(pasted)) {
        return;
    }
    if (HandleAllocated() && Focused()) {
        size_t fitting = 0;
        if (!AllowsFocusedInsertion(pasted, &fitting)) {
            return;
        }
        // The window's own limit counts characters; where MaxLength's bytes take less, only what fits goes in.
        if (fitting < pasted.size()) {
            // Only the first fitting characters are put in place of the selection.
            FInnerEdit->SetSelText(rtl::UnicodeStringView(pasted).substr(0, fitting));
        } else {
            FInnerEdit->PasteIntoWindow();
        }
        return;
    }
    SetDisplayTextInternal(pasted);
}

// Window messages: the editor's text is its inner edit's.

void TuiCustomTextEdit::WMGetText(vcl::TMessage& message) {
    // WM_GETTEXTLENGTH answers the character count. WM_GETTEXT copies at most WParam - 1
    // characters and a terminator, so "hello" with WParam 4 copies "hel" and returns 3. A zero
    // size or a null buffer returns 0.
    const rtl::UnicodeString text = GetControlText();
    if (message.Msg == WM_GETTEXTLENGTH) {
        message.Result = static_cast<intptr_t>(text.size());
        return;
    }
    const auto size = static_cast<size_t>(message.WParam);
    if (size == 0 || message.LParam == 0) {
        message.Result = 0;
        return;
    }
    const size_t copied = std::min(text.size(), size - 1);
    auto* buffer = reinterpret_cast<char16_t*>(message.LParam);
    std::copy_n(text.data(), copied, buffer);
    buffer[copied] = u'\0';
    message.Result = static_cast<intptr_t>(copied);
}

// A text the properties refuse answers 0 and changes nothing.
void TuiCustomTextEdit::WMSetText(vcl::TMessage& message) {
    // A WM_SETTEXT that arrives while IsTextValid runs goes to the base handling instead of being
    // checked again.
    if (FSettingControlText) {
        return TuiCustomEdit::Dispatch(message);
    }
    // A null LParam stands for empty text.
    const rtl::UnicodeString text(message.LParam != 0 ? reinterpret_cast<const char16_t*>(message.LParam) : u"");
    bool accepted = false;
    {
        const auto restore = RaiseForScope(FSettingControlText);
        accepted = IsTextValid(text);
    }
    message.Result = accepted ? 1 : 0;
}

void TuiCustomTextEdit::Dispatch(vcl::TMessage& message) {
    // The auto-correction is applied before the message also reaches the base handling.
    if (message.Msg == SpellCheckerAutoCorrectMessage()) {
        ApplyAutoCorrection(message);
        return TuiCustomEdit::Dispatch(message);
    }
    switch (message.Msg) {
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH:
        return WMGetText(message);
    case WM_SETTEXT:
        return WMSetText(message);
    case WM_CLEAR:
        // A read-only or non-editable editor drops WM_CLEAR without passing it on.
        if (!GetTextProperties().GetReadOnly() && DataBinding().IsDataEditable()) {
            ClearSelectionByUser();
        }
        return;
    case WM_CHAR:
        // A character sent to the editor itself (the key that opened it in place) is typed into its text.
        if (FInnerEdit->HandleAllocated()) {
            message.Result = SendMessageW(FInnerEdit->Handle(), WM_CHAR, message.WParam, message.LParam);
            return;
        }
        // Without the inner window, the character goes to the base handling.
        return TuiCustomEdit::Dispatch(message);
    default:
        return TuiCustomEdit::Dispatch(message);
    }
}

// Mouse over the inner edit: the editor's own handling, in its coordinates.

void TuiCustomTextEdit::InnerMouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int32_t x, int32_t y) {
    MouseDown(button, shift, x, y);
}

void TuiCustomTextEdit::InnerMouseMove(vcl::TShiftState shift, int32_t x, int32_t y) {
    MouseMove(shift, x, y);
}

void TuiCustomTextEdit::InnerMouseUp(vcl::TMouseButton button, vcl::TShiftState shift, int32_t x, int32_t y) {
    MouseUp(button, shift, x, y);
}

void TuiCustomTextEdit::InnerClick(bool doubleClick) {
    if (doubleClick) {
        DblClick();
    } else {
        Click();
    }
}

// Text drawn straight onto a glass background behind a transparent border would show through.
bool TuiCustomTextEdit::PaintsInnerEditBuffered() const {
    return ActiveStyle().TransparentBorder() && IsDwmCompositionEnabled();
}

// Properties and layout.

void TuiCustomTextEdit::PropertiesChanged(TuiCustomEditProperties* properties) {
    // The lookup follows the new properties, and its text is re-read unless the lookup itself is
    // updating them.
    if (FLookupData != nullptr) {
        FLookupData->PropertiesChanged();
        if (!FLookupUpdating) {
            FLookupData->TextChanged();
        }
    }
    if (FInnerEdit != nullptr) {
        ApplyPropertiesToInnerEdit(GetTextProperties());
        // The range check comes before lookup validation, and lookup validation is skipped while a
        // value is being posted.
        CheckRangeOnExit();
        if (!IsPosting()) {
            ValidateLookupText();
        }
    }
    TuiCustomEdit::PropertiesChanged(properties);
    if (FInnerEdit != nullptr) {
        FInnerEdit->Invalidate();
    }
}

void TuiCustomTextEdit::ApplyPropertiesToInnerEdit(TuiCustomTextEditProperties& properties) {
    FInnerEdit->SetDisplayAlignment(properties.GetAlignment().Horz());
    FInnerEdit->SetLeftAlignedWhileFocused(properties.UseLeftAlignmentOnEditing());
    // An in-place editor keeps the inner edit's AutoSelect unchanged.
    if (!IsInplace()) {
        FInnerEdit->SetAutoSelect(properties.AutoSelect());
    }
    FInnerEdit->SetCharCase(properties.CharCase());
    FInnerEdit->SetEchoMode(properties.EchoMode());
    FInnerEdit->SetHideSelection(properties.HideSelection());
    FInnerEdit->SetImeMode(properties.ImeMode());
    FInnerEdit->SetImeName(properties.ImeName());
    FInnerEdit->SetMaxLength(properties.MaxLength());
    FInnerEdit->SetOEMConvert(properties.OEMConvert());
    FInnerEdit->SetInnerPasswordChar(properties.PasswordChar());
    FInnerEdit->SetReadOnly(properties.GetReadOnly());
    // Alignment and other properties may move the text line, so the window is placed again.
    AlignInnerControl();
}

int32_t TuiCustomTextEdit::InnerTextHeight() {
    TuiScreenCanvas& canvas = *GetSharedScreenCanvas();
    canvas.SetFont(FInnerEdit->Font());
    // "Wg" gives a height that covers both capitals and descenders in the inner edit's font.
    return canvas.GetTextHeight(u"Wg");
}

// The client area less the edit buttons at its sides: the inner edit window would cover them.
vcl::TRect TuiCustomTextEdit::InnerEditArea() {
    vcl::TRect area = ViewInfo().ClientRect;
    if (GetEffectiveProperties().Buttons().VisibleCount() == 0) {
        return area;
    }
    // The left side takes the larger of the two lefts. The right side is clamped so it never falls
    // below the left, keeping the width at 0 or more.
    const std::unique_ptr<TuiCustomEditViewInfo> viewInfo = CalculateViewInfoAt(*GetSharedScreenCanvas(), {-1, -1});
    area.Left = std::max(area.Left, viewInfo->ClientRect.Left);
    area.Right = std::max(area.Left, std::min(area.Right, viewInfo->ClientRect.Right));
    return area;
}

// The text line sits where the view info lays out its text: inside the client area beside the buttons, less the
// content offsets, at the vertical alignment, never above the top offset; the window takes the width between the side
// offsets.
// Only the free and assisted styles show the inner edit; in the others the editor paints the text itself and the
// edit, which keeps the focus and the keys, lies out of sight.
bool TuiCustomTextEdit::IsInnerEditShown() const {
    const TuiTextEditingStyle style = const_cast<TuiCustomTextEdit*>(this)->GetTextProperties().GetEditingStyle();
    return FInnerEdit != nullptr && (style == tesFree || style == tesListAssisted);
}

void TuiCustomTextEdit::InitViewData(TuiCustomEditViewData& viewData) {
    TuiCustomEdit::InitViewData(viewData);
    if (auto* textViewData = dynamic_cast<TuiCustomTextEditViewData*>(&viewData)) {
        // The view data records whether the inner edit is shown, so the editor's painting can tell
        // whether to draw the text itself.
        textViewData->InnerEditShown = IsInnerEditShown();
    }
}

void TuiCustomTextEdit::AlignInnerControl() {
    if (FInnerEdit == nullptr) {
        return;
    }
    if (!IsInnerEditShown()) {
        // A hidden edit keeps its position and drops to zero size, so it stays able to take the
        // focus.
        FInnerEdit->SetBounds(FInnerEdit->Left(), FInnerEdit->Top(), 0, 0);
        return;
    }
    const vcl::TRect client = InnerEditArea();
    const vcl::TRect offsets = ContentOffsets();
    // For example, with client top 2, bottom 22, offsets 1 and 1 and a text height of 16: vertical
    // centring gives top 3 + (20 - 1 - 1 - 16) / 2 = 4, and bottom alignment gives 22 - 16 - 1 =
    // 5.
    const int32_t height = std::min(InnerTextHeight(), client.Height());
    const int32_t highest = client.Top + offsets.Top;
    int32_t top = highest;
    switch (GetTextProperties().GetAlignment().Vert()) {
    case taBottomJustify:
        top = client.Bottom - height - offsets.Bottom;
        break;
    case taVCenter:
        top = highest + (client.Height() - offsets.Top - offsets.Bottom - height) / 2;
        break;
    case taTopJustify:
        break;
    }
    // Text taller than the space left by the offsets is kept at the top offset, not pushed above
    // it.
    top = std::max(top, highest);
    const int32_t left = client.Left + offsets.Left;
    const int32_t width = client.Width() - offsets.Left - offsets.Right + 1;
    // The bounds are set only when they differ, so an unchanged layout does not resize the window
    // again.
    if (FInnerEdit->Left() != left || FInnerEdit->Top() != top || FInnerEdit->Width() != width ||
        FInnerEdit->Height() != height) {
        FInnerEdit->SetBounds(left, top, width, height);
    }
}

vcl::TRect TuiCustomTextEdit::ContentOffsets() {
    // Fresh view data is built on every call. View data that is not a text editor's gives zero
    // offsets.
    const std::unique_ptr<TuiCustomEditViewData> viewData = CreateViewData();
    const auto* textViewData = dynamic_cast<const TuiCustomTextEditViewData*>(viewData.get());
    return textViewData != nullptr ? textViewData->GetContentOffsets() : vcl::TRect{};
}

const rtl::TMetaclass& TuiTextEditProperties::GetContainerClass() const {
    return TuiTextEdit::StaticClass();
}

void InitializeTextEditUnit() {
    // The spell checker messages are registered first, because Dispatch compares each incoming
    // message against one of them.
    RegisterSpellCheckerMessages();
    GetEditPropertiesRegistry().Register(&TuiTextEditProperties::StaticClass(),
                                         LoadResStringText(suiSEditRepositoryTextItem));
    GetFilterEditsController().RegisterHelper(TuiTextEditProperties::StaticClass(),
                                              TuiFilterTextEditHelper::Instance());
}

void FinalizeTextEditUnit() {
    // Unregistration runs in reverse order of registration.
    UnregisterFilterEditHelper(TuiTextEditProperties::StaticClass(), TuiFilterTextEditHelper::Instance());
    GetEditPropertiesRegistry().Unregister(&TuiTextEditProperties::StaticClass());
}

} // namespace ui
