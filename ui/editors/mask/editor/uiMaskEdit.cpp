/*
 * Drives a masked text editor by routing its keys, mouse, clipboard and display text through a
 * mode object that the properties create for the mask kind. The mode works on the native edit
 * through the site methods here: selection, caret, simulated keys, display value and beep. Three
 * flags coordinate the two directions. FMaskKeyHandling marks text the mode lays out itself,
 * FSimulatedKey keeps keys sent by the editor out of its key events, and FInternalSelection keeps
 * selections set by code from snapping to the character at the cursor. PropertiesChanged keeps the
 * mode in line with the kind, mask and character case of the properties.
 */
#include "ui/editors/mask/editor/uiMaskEdit.h"

#include "rtl/WindowsApi.h"
#include "rtl/core/FlagScope.h"
#include "rtl/variants/VariantConversions.h"
#include "ui/editors/framework/strings/uiEditConsts.h"
#include "ui/editors/mask/editor/uiFilterMaskEditHelper.h"
#include "ui/editors/mask/modes/uiMaskEditError.h"
#include "ui/editors/mask/modes/uiMaskEditStandardMode.h"
#include "ui/editors/text/inner/uiInnerTextEditRoutines.h"
#include "vcl/menus/Menus.h"
#include "vcl/services/Beeper.h"

#include <utility>

namespace ui {

namespace {

bool IsStandardMode(const TuiMaskEditCustomMode& mode) {
    return mode.GetMaskKind() == TuiEditMaskKind::emkStandard;
}

} // namespace

TuiCustomMaskEdit::TuiCustomMaskEdit(rtl::TComponent* owner)
    : TuiCustomMaskEdit(owner, TuiCustomMaskEditProperties::StaticClass()) {}

TuiCustomMaskEdit::TuiCustomMaskEdit(rtl::TComponent* owner, const rtl::TMetaclass& propertiesClass)
    : TuiCustomMaskEdit(owner, propertiesClass,
                        [](TuiCustomTextEdit& edit) { return new TuiCustomInnerTextEdit(&edit, edit); }) {}

TuiCustomMaskEdit::TuiCustomMaskEdit(rtl::TComponent* owner, const rtl::TMetaclass& propertiesClass,
                                     TInnerEditFactory makeInnerEdit)
    : TuiCustomTextEdit(owner, propertiesClass, makeInnerEdit) {
    // The mode is created before PropertiesChanged runs at the end, since that method only goes to
    // the base while FMode is null.
    CreateMode(TuiEditMaskKind::emkStandard);
    // The empty text is the mode's blank layout only when a mask is set; otherwise it is empty.
    GetMaskProperties().SetEmptyText(IsMasked() ? Mode().GetEmptyString() : rtl::UnicodeString());
    // Every selection change in the native edit reaches SelectionChanged, which snaps to the
    // character at the cursor unless code set the selection.
    InnerEdit().SetSelectionChangedHandler([this](rtl::TObject*) { SelectionChanged(); });
    PropertiesChanged(&GetEffectiveProperties());
}

TuiCustomMaskEdit::~TuiCustomMaskEdit() = default;

TuiCustomMaskEditProperties& TuiCustomMaskEdit::GetMaskProperties() {
    return static_cast<TuiCustomMaskEditProperties&>(GetEffectiveProperties());
}

void TuiCustomMaskEdit::CreateMode(TuiEditMaskKind kind) {
    FModeOptions = GetMaskProperties().ModeOptions();
    FMode = GetMaskProperties().CreateMode(kind, this, FModeOptions);
}

TuiMaskEditCustomMode& TuiCustomMaskEdit::Mode() {
    // FModeOptions is refreshed from the properties on every access, before the mode is handed
    // out.
    FModeOptions = GetMaskProperties().ModeOptions();
    return *FMode;
}

// The site of the mode.

bool TuiCustomMaskEdit::HasLiveEditor() const {
    // The caret and selection are touched only when both the editor's window and the inner edit's
    // window exist.
    return HandleAllocated() && InnerEdit().HandleAllocated();
}

int32_t TuiCustomMaskEdit::SelStart() const {
    // The const_cast lets these const site queries reuse the non-const base accessors.
    return const_cast<TuiCustomMaskEdit*>(this)->TuiCustomTextEdit::SelStart();
}

int32_t TuiCustomMaskEdit::SelLength() const {
    return const_cast<TuiCustomMaskEdit*>(this)->TuiCustomTextEdit::SelLength();
}

void TuiCustomMaskEdit::SetSelStart(int32_t value) {
    // The flag marks this selection as set by code for the duration of the call, so
    // SelectionChanged leaves it as it is.
    const rtl::TFlagScope internal(FInternalSelection, true);
    TuiCustomTextEdit::SetSelStart(value);
}

void TuiCustomMaskEdit::SetSelLength(int32_t value) {
    const rtl::TFlagScope internal(FInternalSelection, true);
    TuiCustomTextEdit::SetSelLength(value);
}

int32_t TuiCustomMaskEdit::CaretPos() const {
    return GetCaretCharIndex(InnerEdit().Handle());
}

// Text the mode lays out while it handles a key is the user's typing; otherwise it is the program's.
void TuiCustomMaskEdit::SetDisplayValue(const rtl::UnicodeString& text) {
    if (FMaskKeyHandling) {
        InnerEdit().SetInnerText(text);
    } else {
        TuiCustomTextEdit::SetDisplayValue(rtl::Variant(text));
    }
}

void TuiCustomMaskEdit::AssignEditValue(const rtl::UnicodeString& text) {
    TuiCustomTextEdit::AssignEditValue(rtl::Variant(text));
}

rtl::UnicodeString TuiCustomMaskEdit::PreparedDisplayValue() const {
    auto& self = const_cast<TuiCustomMaskEdit&>(*this);
    // Text the user changed is taken as displayed. Otherwise the edit value is converted, in its
    // focused form when the window exists and has focus.
    if (ChangedByUser()) {
        return GetDisplayText();
    }
    return self.GetTextProperties().EditValueToDisplayText(self.EditValue(), HandleAllocated() && self.Focused());
}

void TuiCustomMaskEdit::SendKey(TuiMaskEditKey key) {
    switch (key) {
    case TuiMaskEditKey::Left:
        return SendSimulated(WM_KEYDOWN, VK_LEFT);
    case TuiMaskEditKey::Right:
        return SendSimulated(WM_KEYDOWN, VK_RIGHT);
    case TuiMaskEditKey::Delete:
        return SendSimulated(WM_KEYDOWN, VK_DELETE);
    }
}

void TuiCustomMaskEdit::SendChar(char16_t character) {
    SendSimulated(WM_CHAR, character);
}

// The native edit applies the key at once; the editor's own key handling stays out of it.
void TuiCustomMaskEdit::SendSimulated(uint32_t message, uintptr_t code) {
    // Nothing is sent before the native window exists.
    if (!InnerEdit().HandleAllocated()) {
        return;
    }
    // Keys sent while FSimulatedKey is set skip this editor's KeyDown, KeyPress and KeyUp below.
    const rtl::TFlagScope simulated(FSimulatedKey, true);
    SendMessageW(InnerEdit().Handle(), message, code, 0);
}

void TuiCustomMaskEdit::Beep() {
    vcl::Beep();
}

bool TuiCustomMaskEdit::AcceptsMaskChar(char16_t&, int32_t) {
    // Accepts every character unchanged; a descendant may refuse a character or alter it through
    // the reference.
    return true;
}

// Properties.

void TuiCustomMaskEdit::PropertiesChanged(TuiCustomEditProperties* properties) {
    // During construction, before CreateMode, there is no mode to bring in line.
    if (FMode == nullptr) {
        TuiCustomTextEdit::PropertiesChanged(properties);
        return;
    }
    TuiCustomMaskEditProperties& maskProperties = GetMaskProperties();
    const bool wasLocked = maskProperties.IsChangeLocked();
    // The properties stay change-locked while the mask settings are applied, and the earlier lock
    // state is restored even when that throws.
    maskProperties.SetChangeLock(true);
    bool changed = false;
    try {
        changed = ApplyMaskSettings(maskProperties);
    } catch (...) {
        maskProperties.SetChangeLock(wasLocked);
        throw;
    }
    maskProperties.SetChangeLock(wasLocked);
    // A new echo makes the window anew, which forgets the selection.
    const bool echoChanged = InnerEdit().HandleAllocated() && InnerEdit().EchoMode() != maskProperties.EchoMode();
    // The selection is read only when the echo mode differs; for example, a selection starting at
    // 2 with length 3 is put back after the base recreates the window.
    const int32_t start = echoChanged ? SelStart() : 0;
    const int32_t length = echoChanged ? SelLength() : 0;
    TuiCustomTextEdit::PropertiesChanged(properties);
    if (echoChanged) {
        const rtl::TFlagScope internal(FInternalSelection, true);
        TuiCustomTextEdit::SetSelStart(start);
        TuiCustomTextEdit::SetSelLength(length);
    }
    if (changed) {
        // FValueText is reformatted only when the kind, mask or case changed.
        FValueText = Mode().GetFormattedText(GetDisplayText(), true);
    }
}

// Brings the mode in line with the kind, mask and case of the properties; answers whether any of them changed.
bool TuiCustomMaskEdit::ApplyMaskSettings(TuiCustomMaskEditProperties& properties) {
    const rtl::UnicodeString mask = properties.EditMask();
    // LocaleFormatChanging forces a recompile even when the mask text is the same.
    const bool maskChanged = Mode().EditMask() != mask || properties.LocaleFormatChanging();
    const bool kindChanged = Mode().GetMaskKind() != properties.MaskKind();
    const bool caseChanged = FCharCase != properties.CharCase();
    bool maskCleared = false;
    if (kindChanged) {
        // True only for a switch between the standard kind and any other kind.
        const bool pictureSwitch = IsStandardMode(Mode()) != (properties.MaskKind() == TuiEditMaskKind::emkStandard);
        CreateMode(properties.MaskKind());
        if (pictureSwitch) {
            // A picture mask is no regular expression, nor a regular expression a picture mask.
            properties.StoreEditMask({});
            maskCleared = true;
        }
        // The new mode compiles the stored mask, which is already empty after a switch between
        // standard and other kinds.
        CompileMask(properties.EditMask());
    }
    if (maskChanged) {
        // MaxLength is set to 0 before the new mask compiles.
        properties.SetMaxLength(0);
        CompileMask(mask);
        // The mask was cleared from the properties by the switch, so the mode's compiled mask is
        // stored back.
        if (maskCleared) {
            properties.StoreEditMask(Mode().EditMask());
        }
    }
    if (caseChanged) {
        FCharCase = properties.CharCase();
        if (IsMasked()) {
            Mode().SynchronizeEditValue();
        }
    }
    // The empty text follows the mode on every call, whether or not anything changed.
    properties.SetEmptyText(Mode().GetEmptyString());
    if (IsMasked()) {
        Mode().UpdateEditValue();
    }
    return kindChanged || maskChanged || caseChanged;
}

// A mask stored under another kind may not compile under this one: the editor then has no mask.
void TuiCustomMaskEdit::CompileMask(const rtl::UnicodeString& mask) {
    try {
        Mode().Compile(mask);
    } catch (const EuiMaskEditError&) {
        // A mask that fails to compile leaves the mode compiled with an empty mask, and the error
        // does not propagate.
        Mode().Compile({});
    }
    if (!IsEditMaskBlank(Mode().EditMask())) {
        Mode().SynchronizeEditValue();
    } else if (IsStandardMode(Mode()) && HasLiveEditor() && SelLength() == 1) {
        SetSelLength(0);
    }
}

// Values and text.

rtl::Variant TuiCustomMaskEdit::GetEditValueFromDisplay() {
    if (!IsMasked()) {
        return TuiCustomTextEdit::GetEditValueFromDisplay();
    }
    const bool editing = HandleAllocated() && Focused();
    // A focused editor, a non-standard mode or AlwaysShowBlanksAndLiterals reads the full
    // formatted text; an unfocused standard editor uses the base conversion.
    if (editing || !IsStandardMode(Mode()) || GetMaskProperties().AlwaysShowBlanksAndLiterals()) {
        return rtl::Variant(Mode().GetFormattedText(GetDisplayText(), true));
    }
    return TuiCustomTextEdit::GetEditValueFromDisplay();
}

// The text the mode lays out while it handles a key is shown as it stands: formatting it again would complete it
// under the caret.
void TuiCustomMaskEdit::WriteDisplayValue(const rtl::Variant& value) {
    // Unmasked editors, loading, and text the mode lays out itself are written through unchanged.
    if (!IsMasked() || FMaskKeyHandling || ComponentState().Contains(rtl::TComponentState::csLoading)) {
        TuiCustomTextEdit::WriteDisplayValue(value);
        return;
    }
    const rtl::UnicodeString text = rtl::VarToStr(value);
    const bool focused = HandleAllocated() && Focused();
    // fullForm selects the mode's FormatText; otherwise GetFormattedText, with its standard
    // unfocused layout, is used.
    const bool fullForm = focused || !IsStandardMode(Mode()) || GetMaskProperties().AlwaysShowBlanksAndLiterals();
    TuiCustomTextEdit::WriteDisplayValue(
        rtl::Variant(fullForm ? Mode().FormatText(text, true) : Mode().GetFormattedText(text, true)));
    // The mode then takes the written text as its own.
    PassTextToMask();
}

rtl::UnicodeString TuiCustomMaskEdit::GetControlText() {
    return IsMasked() ? Mode().GetFormattedText(GetDisplayText(), true) : TuiCustomTextEdit::GetControlText();
}

// A text read with a form waits for the editor to be loaded, when its mask is compiled.
bool TuiCustomMaskEdit::IsTextValid(const rtl::UnicodeString& text) {
    if (!IsMasked() || ComponentState().Contains(rtl::TComponentState::csLoading)) {
        return TuiCustomTextEdit::IsTextValid(text);
    }
    // The text is assigned, read back through the mask's formatting and assigned again in that
    // form, so the editor holds the masked form and the answer is always true.
    TuiCustomTextEdit::AssignEditValue(rtl::Variant(text));
    FValueText = GetControlText();
    TuiCustomTextEdit::AssignEditValue(rtl::Variant(FValueText));
    return true;
}

void TuiCustomMaskEdit::Loaded() {
    TuiCustomTextEdit::Loaded();
    if (!IsMasked()) {
        return;
    }
    // Change events stay locked while the text is rewritten through the compiled mask, and are
    // unlocked again if that throws.
    LockChangeEvents(true);
    try {
        RevalidateMaskText();
    } catch (...) {
        LockChangeEvents(false);
        throw;
    }
    LockChangeEvents(false);
}

void TuiCustomMaskEdit::RevalidateMaskText() {
    WriteDisplayValue(rtl::Variant(GetDisplayText()));
}

void TuiCustomMaskEdit::UpdateDisplay() {
    // While the mode handles a key it owns the display, so refreshing it would overwrite the
    // mode's layout.
    if (FMaskKeyHandling) {
        return;
    }
    TuiCustomTextEdit::UpdateDisplay();
    PassTextToMask();
}

// The text the mode itself lays out while it handles a key is already its own.
void TuiCustomMaskEdit::PassTextToMask() {
    if (!FMaskKeyHandling && IsMasked() && PassesTextToMask()) {
        Mode().SetText(GetDisplayText());
    }
}

void TuiCustomMaskEdit::HandleUserChange() {
    // FValueText holds the formatted text for a masked editor and the raw display text otherwise.
    FValueText = IsMasked() ? Mode().GetFormattedText(GetDisplayText(), true) : GetDisplayText();
    TuiCustomTextEdit::HandleUserChange();
}

// A text the mask does not complete is refused before any handler of the properties sees it.
void TuiCustomMaskEdit::ValidateDisplayValue(rtl::Variant& displayValue, rtl::UnicodeString& errorText, bool& error) {
    // Applies only when no earlier error was found; the base validation still runs afterwards with
    // the error flag set.
    if (!error && IsMasked() && !Mode().IsTextValid(rtl::VarToStr(displayValue))) {
        error = true;
        errorText = LoadResStringText(suiMaskEditInvalidEditValue);
    }
    TuiCustomTextEdit::ValidateDisplayValue(displayValue, errorText, error);
}

void TuiCustomMaskEdit::SelectionChanged() {
    // Code-set selections, unmasked editors and editors without live windows keep their selection
    // as it is.
    if (!FInternalSelection && IsMasked() && HasLiveEditor()) {
        Mode().SelectCharAtCursor();
    }
}

// Keys.

void TuiCustomMaskEdit::KeyDown(uint16_t& key, vcl::TShiftState shift) {
    // Simulated keys go straight to the native edit, and the editor's key events are skipped.
    if (!FSimulatedKey) {
        TuiCustomTextEdit::KeyDown(key, shift);
    }
}

void TuiCustomMaskEdit::KeyPress(char16_t& key) {
    if (!FSimulatedKey) {
        TuiCustomTextEdit::KeyPress(key);
    }
}

void TuiCustomMaskEdit::KeyUp(uint16_t& key, vcl::TShiftState shift) {
    if (!FSimulatedKey) {
        TuiCustomTextEdit::KeyUp(key, shift);
    }
}

void TuiCustomMaskEdit::DoEditKeyDown(uint16_t& key, vcl::TShiftState shift) {
    TuiCustomEditProperties& properties = GetEffectiveProperties();
    const uint16_t shortCut = vcl::ShortCut(key, shift);
    // Unmasked editors, zeroed keys, the clear shortcut and the button click shortcut keep the
    // base handling. The ClearKey test also requires a non-zero key.
    if (!IsMasked() || key == 0 || (properties.ClearKey() != 0 && shortCut == properties.ClearKey()) ||
        (properties.Buttons().Count() > 0 && shortCut == properties.ClickKey())) {
        TuiCustomTextEdit::DoEditKeyDown(key, shift);
        return;
    }
    // A key that cannot be processed still reaches DoAfterKeyDown, and is then swallowed.
    if (!CanProcessKey(key, shift)) {
        DoAfterKeyDown(key, shift);
        key = 0;
        return;
    }
    // Tab skips the mask handling and goes straight to the base.
    if (key != VK_TAB) {
        // Stored before the mode runs, so its key handlers can read whether Shift is down.
        FShiftHeld = shift.Contains(vcl::ssShift);
        const rtl::TFlagScope handling(FMaskKeyHandling, true);
        // When MaskKeyDown answers false the key is swallowed; when it answers true the key goes
        // on to the base and the native edit.
        if (!MaskKeyDown(key, shift)) {
            key = 0;
            return;
        }
    }
    TuiCustomTextEdit::DoEditKeyDown(key, shift);
}

bool TuiCustomMaskEdit::MaskKeyDown(uint16_t& key, vcl::TShiftState shift) {
    switch (key) {
    case VK_UP:
    case VK_DOWN:
        // With the popup open, Up and Down go on to the popup; otherwise they reach the after-key
        // handler and are swallowed.
        if (IsPopupShown()) {
            return true;
        }
        DoAfterKeyDown(key, shift);
        return false;
    case VK_LEFT:
        return MaskHorizontalKey(key, shift, true);
    case VK_RIGHT:
        return MaskHorizontalKey(key, shift, false);
    case VK_DELETE:
        if (!shift.Contains(vcl::ssShift)) {
            return Mode().PressDelete();
        }
        // Shift+Delete cuts: without a selection it removes the character before the caret.
        return SelLength() > 0 || Mode().PressBackspace();
    case VK_HOME:
        return Mode().PressHome();
    case VK_END:
        return Mode().PressEnd();
    default:
        return true;
    }
}

// Left and Right, or with Ctrl Home and End; at the edge of the text a refused key goes on to the after-key handler.
bool TuiCustomMaskEdit::MaskHorizontalKey(uint16_t& key, vcl::TShiftState shift, bool toStart) {
    if (shift.Contains(vcl::ssCtrl)) {
        // The key itself is remapped, so the base handling sees Home or End.
        key = toStart ? VK_HOME : VK_END;
        return toStart ? Mode().PressHome() : Mode().PressEnd();
    }
    // The edge is read before the press, because the press may move the cursor.
    const bool atEdge = toStart ? Mode().IsCursorAtStart() : Mode().IsCursorAtEnd();
    if (toStart ? Mode().PressLeft() : Mode().PressRight()) {
        return true;
    }
    if (atEdge) {
        DoAfterKeyDown(key, shift);
    }
    return false;
}

void TuiCustomMaskEdit::DoEditKeyPress(char16_t& key) {
    if (!IsMasked()) {
        TuiCustomTextEdit::DoEditKeyPress(key);
        return;
    }
    // Tab and Escape are always swallowed here, as is any key HandleKeyPress refuses.
    if (key == u'\t' || key == u'\x1b' || !HandleKeyPress(key)) {
        key = 0;
        return;
    }
    // Enter is kept and is not given to the mode.
    if (key == u'\r') {
        return;
    }
    // These three character codes bypass the mode and go to the base handling.
    if (key == 3 || key == 22 || key == 24) {
        TuiCustomTextEdit::DoEditKeyPress(key);
        return;
    }
    const rtl::TFlagScope handling(FMaskKeyHandling, true);
    // Backspace and all other characters go through the mode, which lays out the text; a character
    // the mode refuses is swallowed.
    if (!(key == u'\b' ? Mode().PressBackspace() : Mode().PressSymbol(key))) {
        key = 0;
    }
}

// Focus and mouse.

void TuiCustomMaskEdit::DoEnter() {
    // Selects the whole mask layout before the base entry handling when AutoSelect is on.
    if (IsMasked() && GetMaskProperties().AutoSelect()) {
        Mode().SelectAll();
    }
    TuiCustomTextEdit::DoEnter();
}

void TuiCustomMaskEdit::DblClick() {
    if (IsMasked()) {
        Mode().SelectAll();
    }
    TuiCustomTextEdit::DblClick();
}

void TuiCustomMaskEdit::MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int32_t x, int32_t y) {
    if (IsMasked() && button == vcl::mbLeft && HasLiveEditor()) {
        // A left press snaps the selection to the character at the cursor before the base
        // handling.
        Mode().SelectCharAtCursor();
    }
    TuiCustomTextEdit::MouseDown(button, shift, x, y);
}

void TuiCustomMaskEdit::MouseMove(vcl::TShiftState shift, int32_t x, int32_t y) {
    if (IsMasked() && shift.Contains(vcl::ssLeft) && HasLiveEditor()) {
        // Dragging extends the selection as Shift with an arrow key would.
        const rtl::TFlagScope extending(FShiftHeld, true);
        Mode().SelectCharAtCursor();
    }
    TuiCustomTextEdit::MouseMove(shift, x, y);
}

// Clipboard.

void TuiCustomMaskEdit::CutToClipboard() {
    if (!IsMasked()) {
        TuiCustomTextEdit::CutToClipboard();
        return;
    }
    // A focused editor that cannot begin an edit does nothing, not even the copy.
    if (HandleAllocated() && Focused() && !TryBeginEdit()) {
        return;
    }
    CopyToClipboard();
    const rtl::TFlagScope handling(FMaskKeyHandling, true);
    // The mode deletes within its layout; only when it accepts is a simulated backspace sent to
    // the native edit.
    if (Mode().PressDelete()) {
        SendSimulated(WM_CHAR, u'\b');
    }
}

void TuiCustomMaskEdit::PasteFromClipboard() {
    if (!IsMasked()) {
        TuiCustomTextEdit::PasteFromClipboard();
        return;
    }
    rtl::UnicodeString pasted;
    if (ReadClipboardText(pasted)) {
        // Pasted text goes through the same masked path as text set by code.
        SetDisplayTextInternal(pasted);
    }
}

void TuiCustomMaskEdit::SetDisplayTextInternal(const rtl::UnicodeString& text) {
    if (!IsMasked()) {
        TuiCustomTextEdit::SetDisplayTextInternal(text);
        return;
    }
    TuiMaskEditCustomMode& mode = Mode();
    // The mode learns the pasted length before BeforePaste, and AfterPaste runs once the base has
    // set the text.
    mode.SetClipboardTextLength(static_cast<int32_t>(text.size()));
    mode.BeforePaste();
    TuiCustomTextEdit::SetDisplayTextInternal(text);
    mode.AfterPaste();
}

bool TuiCustomMaskEdit::IsEditableText() {
    // The text counts as freely editable only when the mask is empty and the base agrees.
    return GetMaskProperties().EditMask().empty() && TuiCustomTextEdit::IsEditableText();
}

const rtl::TMetaclass& TuiMaskEditProperties::GetContainerClass() const {
    return TuiMaskEdit::StaticClass();
}

void InitializeMaskEditUnit() {
    // Registers the properties class under a resource string together with its filter helper;
    // FinalizeMaskEditUnit removes both in reverse order.
    GetEditPropertiesRegistry().Register(&TuiMaskEditProperties::StaticClass(),
                                         LoadResStringText(suiSEditRepositoryMaskItem));
    GetFilterEditsController().RegisterHelper(TuiMaskEditProperties::StaticClass(),
                                              TuiFilterMaskEditHelper::Instance());
}

void FinalizeMaskEditUnit() {
    UnregisterFilterEditHelper(TuiMaskEditProperties::StaticClass(), TuiFilterMaskEditHelper::Instance());
    GetEditPropertiesRegistry().Unregister(&TuiMaskEditProperties::StaticClass());
}

} // namespace ui
