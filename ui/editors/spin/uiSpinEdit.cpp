/*
 * Implements the spin editor: conversion between text and number, stepping, and turning keys, the
 * wheel and mouse presses into steps. FInternalValue holds the value spun last. UpdateDisplay
 * refreshes it from the edit value. It is the fallback whenever a text cannot be converted, and
 * Spin overwrites it. ReadValue takes the typed text while focused and FTextTyped is set, else the
 * edit value. ConvertDisplayText tries the properties' parser, then an OnGetValue handler, then
 * falls back to FInternalValue. A spin key or a mouse press on a button calls Spin; the mouse also
 * starts a repeat timer. StopSpin on key up, mouse up or exit ends both.
 */
#include "ui/editors/spin/uiSpinEdit.h"

#include "rtl/WindowsApi.h"
#include "rtl/numbers/FormatSettings.h"
#include "rtl/variants/VariantCompare.h"
#include "rtl/variants/VariantConversions.h"
#include "ui/core/controls/routines/uiInputRoutines.h"
#include "ui/core/controls/services/uiTimers.h"
#include "ui/core/system/uxResourceStrings.h"
#include "ui/editors/framework/strings/uiEditConsts.h"
#include "ui/editors/framework/view/uiEditViewInfo.h"
#include "ui/editors/spin/uiFilterSpinEditHelper.h"
#include "ui/editors/spin/uiSpinEditViewData.h"
#include "ui/editors/text/textedit/uiTextEditScopeExit.h"
#include "vcl/controls/pointer/Mouse.h"
#include "vcl/services/Beeper.h"

namespace ui {

namespace {

// Repeat timings in milliseconds: the first repeat comes after 400, later ones every 100.
constexpr uint32_t FirstRepeatDelay = 400;
constexpr uint32_t RepeatInterval = 100;

// The direction a spin key steps; -1 for any other key.
int32_t SpinKeyDirection(uint16_t key) {
    switch (key) {
    case VK_DOWN:
        return sedDown;
    case VK_UP:
        return sedUp;
    case VK_NEXT:
        return sedFastDown;
    case VK_PRIOR:
        return sedFastUp;
    default:
        return -1;
    }
}

// Counts InitializeSpinEditUnit calls not yet balanced by FinalizeSpinEditUnit; as a
// function-local static it is set to 0 at first use.
int32_t& SpinEditUnitStarts() {
    static int32_t starts = 0;
    return starts;
}

} // namespace

TuiCustomSpinEdit::TuiCustomSpinEdit(rtl::TComponent* owner)
    : TuiCustomSpinEdit(owner, TuiCustomSpinEditProperties::StaticClass()) {}

TuiCustomSpinEdit::TuiCustomSpinEdit(rtl::TComponent* owner, const rtl::TMetaclass& propertiesClass)
    : TuiCustomMaskEdit(owner, propertiesClass) {
    SetEditValue(rtl::Variant(int32_t{0}));
}

TuiCustomSpinEdit::~TuiCustomSpinEdit() = default;

TuiContainerStyleValues TuiCustomSpinEdit::GetUnpublishedStyleValues() const {
    return WithButtonStyleValuesPublished(TuiCustomMaskEdit::GetUnpublishedStyleValues());
}

// Values.

rtl::Variant TuiCustomSpinEdit::GetIncrement(int32_t direction) {
    return GetSpinProperties().GetIncrement(direction);
}

rtl::Variant TuiCustomSpinEdit::ReadValue(bool raising) {
    TuiCustomSpinEditProperties& properties = GetSpinProperties();
    // Focused with no typed text, the value spun last stands.
    rtl::Variant value = FInternalValue;
    if (HandleAllocated() && Focused()) {
        if (FTextTyped) {
            rtl::UnicodeString errorText;
            ConvertDisplayText(GetDisplayText(), value, raising, errorText);
        }
    } else {
        value = EditValue();
        // Unfocused, a string edit value is parsed; a string that does not parse becomes Null and
        // so reads as 0 clamped.
        if (rtl::VarIsStr(value) && !properties.TextToValue(rtl::VarToStr(value), value)) {
            value = rtl::Variant::Null();
        }
    }
    if (!rtl::VarIsNumeric(value)) {
        return properties.Range().ClampedZero();
    }
    return SpinValueToType(value, properties.ValueType());
}

void TuiCustomSpinEdit::SetValue(const rtl::Variant& value) {
    rtl::Variant checked = value;
    // IsEditValueValid takes checked by reference, so the value it leaves there is the one stored.
    if (rtl::VarIsNumeric(value) && GetSpinProperties().IsEditValueValid(checked, HandleAllocated() && Focused())) {
        SetEditValue(checked);
    }
}

rtl::UnicodeString TuiCustomSpinEdit::GetValueDisplayText(const rtl::Variant& value) {
    rtl::Variant displayValue;
    GetSpinProperties().PrepareDisplayValue(value, displayValue, HandleAllocated() && Focused());
    return rtl::VarToStr(displayValue);
}

const TuiSpinEditGetValueEvent* TuiCustomSpinEdit::GetValueHandler() {
    const auto& own = static_cast<const TuiCustomSpinEditProperties&>(Properties()).OnGetValue();
    if (own) {
        return &own;
    }
    const auto& inForce = GetSpinProperties().OnGetValue();
    return inForce ? &inForce : nullptr;
}

bool TuiCustomSpinEdit::ConvertDisplayText(const rtl::UnicodeString& text, rtl::Variant& value, bool raising,
                                           rtl::UnicodeString& errorText) {
    TuiCustomSpinEditProperties& properties = GetSpinProperties();
    errorText.clear();
    if (text.empty()) {
        IuiEditDefaultValuesProvider* provider = properties.DefaultValuesProvider();
        const bool required = provider != nullptr && provider->IsValueRequired();
        value = required ? properties.Range().ClampedZero() : rtl::Variant::Null();
        // An empty text always converts: to 0 clamped when the provider requires a value, else to
        // Null.
        return true;
    }
    rtl::Variant number;
    // A text the properties can parse never reaches the handler.
    if (properties.TextToValue(text, number)) {
        value = number;
        return true;
    }
    if (const TuiSpinEditGetValueEvent* handler = GetValueHandler()) {
        // Error starts true, so a handler that does not clear it counts as a failure.
        bool error = true;
        try {
            (*handler)(this, text, number, errorText, error);
        } catch (const rtl::Exception& failure) {
            // When raising, the handler's exception passes on unchanged; otherwise its message
            // becomes the error text.
            if (raising) {
                throw;
            }
            errorText = failure.Message();
            error = true;
        }
        // The handler's result counts only when it cleared error and gave a number, which is then
        // converted to the value type.
        if (!error && rtl::VarIsNumeric(number)) {
            value = SpinValueToType(number, properties.ValueType());
            return true;
        }
    }
    // On failure the value falls back to the one spun last. Without ExceptionOnInvalidInput the
    // failure is silent and reported as success, so the bad text simply yields that value.
    value = FInternalValue;
    if (!properties.ExceptionOnInvalidInput()) {
        errorText.clear();
        return true;
    }
    // The resource message is used only when the handler supplied no text of its own.
    if (errorText.empty()) {
        errorText = LoadResStringText(uiSSpinEditInvalidNumericValue);
    }
    if (raising) {
        throw EuiEditError(errorText);
    }
    return false;
}

rtl::Variant TuiCustomSpinEdit::GetEditValueFromDisplay() {
    rtl::Variant value = FInternalValue;
    rtl::UnicodeString errorText;
    // Never raises; a text that cannot be converted yields FInternalValue.
    ConvertDisplayText(GetDisplayText(), value, false, errorText);
    return value;
}

// While the user changes the text, a text that stands for the value stays as typed: "1." or "-" are on their way to
// a number and have no text of their own.
void TuiCustomSpinEdit::UpdateDisplay() {
    TuiCustomSpinEditProperties& properties = GetSpinProperties();
    rtl::Variant value = EditValue();
    try {
        // The value spun last is refreshed from the edit value. A value that is invalid, or whose
        // preparation throws, becomes 0 clamped.
        FInternalValue = properties.IsEditValueValid(value, false) ? properties.PrepareSpinValue(value)
                                                                   : properties.Range().ClampedZero();
    } catch (const rtl::Exception&) {
        FInternalValue = properties.Range().ClampedZero();
    }
    // The display is kept only when the converted text equals the edit value; otherwise the
    // inherited code rewrites it.
    if (UserEditInProgress() && rtl::VarSameValue(GetEditValueFromDisplay(), EditValue())) {
        return;
    }
    TuiCustomMaskEdit::UpdateDisplay();
}

void TuiCustomSpinEdit::HandleUserChange() {
    // The change counts as typed only when a key or clipboard operation caused it.
    FTextTyped = FTyping;
    const vcl::TControlLink link(this);
    TuiCustomMaskEdit::HandleUserChange();
    // The inherited handler may destroy the editor, so FTyping is touched only while the link says
    // it is alive.
    if (link.Alive()) {
        FTyping = false;
    }
}

void TuiCustomSpinEdit::CorrectRange() {
    RunWithUserEdit(ChangedByUser(), [this] {
        const TuiSpinEditRange range = GetSpinProperties().Range();
        const rtl::Variant value = ReadValue(false);
        // A value outside the range moves to the nearer bound: with range 1..9, 0 becomes 1 and 12
        // becomes 9.
        if (range.IsBelow(value)) {
            SetValue(range.MinValue());
        } else if (range.IsAbove(value)) {
            SetValue(range.MaxValue());
        }
    });
}

// Without an error the entry shows the number it stands for: an empty entry 0, and without ExceptionOnInvalidInput a
// number beyond the range the bound.
void TuiCustomSpinEdit::ValidateDisplayValue(rtl::Variant& displayValue, rtl::UnicodeString& errorText, bool& error) {
    TuiCustomSpinEditProperties& properties = GetSpinProperties();
    const TuiSpinEditRange range = properties.Range();
    rtl::Variant value = FInternalValue;
    // Only typed text is converted; otherwise the value spun last is checked.
    if (FTextTyped && !ConvertDisplayText(rtl::VarToStr(displayValue), value, false, errorText)) {
        error = true;
    }
    if (!error) {
        value = rtl::VarIsNumeric(value) ? SpinValueToType(value, properties.ValueType()) : range.ClampedZero();
        if (!properties.ExceptionOnInvalidInput()) {
            // With range 0..10 and a value of 15, the value becomes 10. Under
            // ExceptionOnInvalidInput it is instead reported as out of bounds.
            value = range.ClampToRange(value);
        } else if (range.IsBelow(value) || range.IsAbove(value)) {
            error = true;
            errorText = LoadResStringText(uiSEditValueOutOfBounds);
        }
        // The text is rewritten in the editor's own format, so "07" shows as the value's text.
        displayValue = rtl::Variant(GetValueDisplayText(value));
    }
    TuiCustomMaskEdit::ValidateDisplayValue(displayValue, errorText, error);
}

// Spinning.

bool TuiCustomSpinEdit::Spin(int32_t direction) {
    LockChangeEvents(true);
    // Change events stay locked for the whole step and are unlocked on every return.
    const TuiTextEditScopeExit unlock([this] { LockChangeEvents(false); });
    if (!TryBeginEdit()) {
        return false;
    }
    TuiCustomSpinEditProperties& properties = GetSpinProperties();
    rtl::Variant value = GetValue();
    // Nothing changes when StepValue refuses the step.
    if (!properties.Range().StepValue(direction, value, GetIncrement(direction))) {
        return false;
    }
    const rtl::UnicodeString oldText = GetDisplayText();
    const rtl::UnicodeString newText = GetValueDisplayText(value);
    const int32_t selStart = SelStart();
    const int32_t selLength = SelLength();
    // The stepped value is kept even when its text equals the old one, so the next step starts
    // from it.
    FInternalValue = value;
    if (newText == oldText) {
        return false;
    }
    // Inside one user edit, the new text is set, handled as a user change, and then applied as the
    // edit value converted back from that text.
    RunWithUserEdit(true, [&] {
        TuiCustomTextEdit::SetDisplayValue(rtl::Variant(newText));
        HandleUserChange();
        ApplyEditValue(GetEditValueFromDisplay(), true);
    });
    SetChangedByUser(true);
    // Either the selection is restored as it was, or the caret goes to the end of the new text.
    if (properties.KeepsSelectionOnSpin()) {
        SetSelStart(selStart);
        SetSelLength(selLength);
    } else {
        SetSelStart(static_cast<int32_t>(GetDisplayText().size()));
    }
    // Under ImmediatePost, a pending post whose text validates is committed at once and the text
    // is redisplayed.
    if (properties.ImmediatePost() && IsPostPending() && ValidateEnteredText(false)) {
        CommitValue(false);
        UpdateDisplay();
    }
    return true;
}

void TuiCustomSpinEdit::StartRepeatTimer() {
    if (GetSpinProperties().GetReadOnly() || !DataBinding().IsDataAvailable()) {
        return;
    }
    // Each start makes a new timer, replacing any earlier one.
    FRepeatTimer = std::make_unique<TuiTimer>(nullptr);
    FRepeatTimer->SetInterval(FirstRepeatDelay);
    FRepeatTimer->SetOnTimer([this](rtl::TObject*) { RepeatSpin(); });
}

// The pointer may have left the button meanwhile: the step waits until it is back.
void TuiCustomSpinEdit::RepeatSpin() {
    if (FRepeatTimer->Interval() == FirstRepeatDelay) {
        // After the first tick the timer switches to the faster interval.
        FRepeatTimer->SetInterval(RepeatInterval);
    }
    // The cursor is tested again on each tick, so a pointer that left the button pauses the
    // repeat.
    const int32_t pressed = MousePressedButtonAt(ScreenToClient(vcl::Mouse().CursorPos()));
    if (pressed >= 0) {
        Spin(pressed);
    }
}

void TuiCustomSpinEdit::StopSpin() {
    // The editor repaints only when a timer or key button was active, so the button is drawn
    // released again.
    const bool spinning = FRepeatTimer != nullptr || FKeyPressedButton != 0;
    FRepeatTimer.reset();
    ForgetPressedButton();
    FKeyPressedButton = 0;
    if (spinning) {
        Invalidate();
    }
    vcl::Mouse().ReleaseCaptureFrom(WindowHandle());
}

int32_t TuiCustomSpinEdit::MousePressedButtonAt(vcl::TPoint point) {
    const std::unique_ptr<TuiCustomEditViewInfo> viewInfo = CalculateViewInfoAt(UICanvas(), point);
    // PressedIndex indexes the view info's buttons; the answer is that button's own ButtonIndex.
    return viewInfo->PressedIndex >= 0 ? viewInfo->Buttons(viewInfo->PressedIndex).ButtonIndex : -1;
}

void TuiCustomSpinEdit::InitViewData(TuiCustomEditViewData& viewData) {
    TuiCustomMaskEdit::InitViewData(viewData);
    if (auto* spin = dynamic_cast<TuiSpinEditViewData*>(&viewData)) {
        // The key-held button goes into the view data so that painting shows it pressed.
        spin->KeyPressedButton = FKeyPressedButton;
    }
}

// Keys.

bool TuiCustomSpinEdit::IsValidChar(char16_t ch) {
    TuiCustomSpinEditProperties& properties = GetSpinProperties();
    // When the text can be edited and a handler exists, every character is accepted, since the
    // handler may read any text.
    if (properties.CanEdit() && GetValueHandler() != nullptr) {
        return true;
    }
    // When the text cannot be edited, printable characters and backspace are refused; other
    // control characters pass.
    if (!properties.CanEdit() && (ch == u'\b' || ch >= u' ')) {
        return false;
    }
    // The size check keeps test within the accepted-character set's bounds.
    if (ch < u' ' || (ch < properties.AcceptedChars().size() && properties.AcceptedChars().test(ch))) {
        return true;
    }
    const bool isFloat = properties.ValueType() == vtFloat;
    // IsNumberChar is called with 2 for a float value type and 0 otherwise; e and E are allowed
    // for an exponent.
    return IsNumberChar(ch, isFloat ? 2 : 0) || ch == u'e' || ch == u'E';
}

void TuiCustomSpinEdit::DoEditKeyDown(uint16_t& key, vcl::TShiftState shift) {
    FTyping = false;
    TuiCustomSpinEditProperties& properties = GetSpinProperties();
    const int32_t direction = SpinKeyDirection(key);
    // Under UseCtrlIncrement, a spin key without Ctrl does not step.
    if (direction >= 0 && properties.UseCtrlIncrement() && !shift.Contains(vcl::ssCtrl)) {
        // The host may take the key (a grid moves to another row); otherwise the edit moves the caret.
        StopSpin();
        FTyping = true;
        DoAfterKeyDown(key, shift);
        return;
    }
    if (direction < 0) {
        StopSpin();
        // Any non-spin key except Escape counts as typing.
        FTyping = key != VK_ESCAPE;
        if (!properties.CanEdit() && IsEditingKey(key, shift)) {
            DoAfterKeyDown(key, shift);
            // When the text cannot be edited, editing keys go only to DoAfterKeyDown and are then
            // swallowed.
            key = 0;
            return;
        }
        TuiCustomMaskEdit::DoEditKeyDown(key, shift);
        return;
    }
    // A key step needs editing to begin, unless the user has already changed the value.
    if (!DataBinding().IsChangedByUser() && !TryBeginEdit()) {
        return;
    }
    // The direction doubles as the button index, so direction 0 is stored as 1; 0 means no
    // key-held button.
    FKeyPressedButton = static_cast<uint8_t>(direction + 1);
    Invalidate();
    vcl::Mouse().ReleaseCaptureFrom(WindowHandle());
    Spin(direction);
    // The key is consumed so the inherited handling does not move the caret.
    key = 0;
}

void TuiCustomSpinEdit::KeyUp(uint16_t& key, vcl::TShiftState shift) {
    FTyping = false;
    // The key is tested before the inherited KeyUp, which takes it by reference and may change it.
    const bool spinKey = SpinKeyDirection(key) >= 0;
    TuiCustomMaskEdit::KeyUp(key, shift);
    if (spinKey) {
        StopSpin();
    }
}

void TuiCustomSpinEdit::DoEditKeyPress(char16_t& key) {
    // Both '.' and ',' become the locale's decimal separator.
    if (key == u'.' || key == u',') {
        key = rtl::FormatSettings().DecimalSeparator;
    }
    if (key >= u' ' || key == u'\b') {
        if (!IsValidChar(key)) {
            key = 0;
            // A refused character is dropped with a beep.
            vcl::Beep();
            return;
        }
        FTyping = true;
    }
    TuiCustomMaskEdit::DoEditKeyPress(key);
}

bool TuiCustomSpinEdit::AllowsTextChange() {
    return !(HandleAllocated() && Focused()) || GetSpinProperties().CanEdit();
}

void TuiCustomSpinEdit::CutToClipboard() {
    if (AllowsTextChange()) {
        // FTyping is raised for the duration, so the clipboard change counts as typed.
        const auto typing = RaiseForScope(FTyping);
        TuiCustomMaskEdit::CutToClipboard();
    }
}

void TuiCustomSpinEdit::PasteFromClipboard() {
    if (AllowsTextChange()) {
        const auto typing = RaiseForScope(FTyping);
        TuiCustomMaskEdit::PasteFromClipboard();
    }
}

// Mouse.

bool TuiCustomSpinEdit::DoMouseWheel(vcl::TShiftState shift, int32_t wheelDelta, vcl::TPoint mousePos) {
    if (!GetSpinProperties().AcceptsMouseWheel()) {
        return TuiCustomMaskEdit::DoMouseWheel(shift, wheelDelta, mousePos);
    }
    // One step per wheel message whatever its size: a negative delta steps down, zero or positive
    // steps up.
    Spin(wheelDelta < 0 ? sedDown : sedUp);
    return true;
}

// A press on a button steps at once and starts the repeat; a press anywhere else ends a spin.
void TuiCustomSpinEdit::MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int32_t x, int32_t y) {
    TuiCustomMaskEdit::MouseDown(button, shift, x, y);
    const int32_t pressed = button == vcl::mbLeft ? MousePressedButtonAt({x, y}) : -1;
    if (pressed < 0) {
        StopSpin();
        return;
    }
    Invalidate();
    // While a key holds a button down, a mouse press neither steps nor starts the repeat.
    if (FKeyPressedButton == 0) {
        Spin(pressed);
        StartRepeatTimer();
    }
}

void TuiCustomSpinEdit::MouseUp(vcl::TMouseButton button, vcl::TShiftState shift, int32_t x, int32_t y) {
    TuiCustomMaskEdit::MouseUp(button, shift, x, y);
    // Any mouse release ends the spin, wherever it happens.
    StopSpin();
}

void TuiCustomSpinEdit::DoExit() {
    StopSpin();
    TuiCustomMaskEdit::DoExit();
}

const rtl::TMetaclass& TuiSpinEditProperties::GetContainerClass() const {
    return TuiSpinEdit::StaticClass();
}

void InitializeSpinEditUnit() {
    // Only the first call registers; later calls only raise the count.
    if (SpinEditUnitStarts()++ != 0) {
        return;
    }
    GetEditPropertiesRegistry().Register(&TuiSpinEditProperties::StaticClass(),
                                         LoadResStringText(suiSEditRepositorySpinItem));
    GetFilterEditsController().RegisterHelper(TuiSpinEditProperties::StaticClass(),
                                              TuiFilterSpinEditHelper::Instance());
}

void FinalizeSpinEditUnit() {
    // A call at zero does nothing. Only the call that brings the count back to zero unregisters,
    // in the reverse order of registration.
    if (SpinEditUnitStarts() == 0 || --SpinEditUnitStarts() != 0) {
        return;
    }
    UnregisterFilterEditHelper(TuiSpinEditProperties::StaticClass(), TuiFilterSpinEditHelper::Instance());
    GetEditPropertiesRegistry().Unregister(&TuiSpinEditProperties::StaticClass());
}

} // namespace ui
