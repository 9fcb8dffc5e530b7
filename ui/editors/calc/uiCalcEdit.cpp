/*
 * Ties the calculator keypad to the calc editor. The keypad reads and writes the editor's text as
 * its display, turns its close keys into popup close reasons, and brackets each button's changes
 * with the editor's change lock. The editor creates the keypad in its constructor and puts it into
 * the popup. It reapplies precision and beeping when its properties change or the popup is set up,
 * filters typed characters so the text stays a number, and turns a keypad error into 0 when the
 * popup closes. A counted pair of unit functions registers the properties class and its filter
 * helper once.
 */
#include "ui/editors/calc/uiCalcEdit.h"

#include "rtl/WindowsApi.h"
#include "rtl/numbers/FormatSettings.h"
#include "rtl/variants/VariantConversions.h"
#include "ui/core/controls/containers/uiContainerStyle.h"
#include "ui/data/values/uiVariants.h"
#include "ui/editors/calc/uiFilterCalcEditHelper.h"
#include "ui/editors/dropdown/popup/uiEditPopupWindow.h"
#include "ui/editors/filter/uiFilterEditHelper.h"
#include "ui/editors/framework/strings/uiEditConsts.h"
#include "ui/editors/text/inner/uiInnerTextEdit.h"
#include "vcl/services/Beeper.h"

namespace ui {

namespace {

// Counts InitializeCalcEditUnit calls not yet balanced by FinalizeCalcEditUnit; as a
// function-local static it is initialised on first use.
int32_t& CalcEditUnitStarts() {
    static int32_t starts = 0;
    return starts;
}

bool IsExactly(vcl::TShiftState shift, vcl::TShiftStateFlag modifier) {
    // Masks the state to Shift, Alt and Ctrl and compares it with the one modifier: Alt+Up passes,
    // Ctrl+Alt+Up does not, and any other flags in the state are ignored.
    return shift * vcl::TShiftState{vcl::ssShift, vcl::ssAlt, vcl::ssCtrl} == vcl::TShiftState{modifier};
}

} // namespace

// Tab goes to the editor, where a keypad on a form lets it move the focus on.
TuiPopupCalculator::TuiPopupCalculator(rtl::TComponent* owner, TuiCustomCalcEdit& ownerEdit)
    : TuiCustomCalculator(owner), FOwnerEdit(ownerEdit) {
    TuiControlKeys keys = Keys();
    keys.Include(kTab);
    SetKeys(keys);
}

// A skin's painter when the editor is skinned, else the one of the editor's look (its popup look and feel).
TuiCustomLookAndFeelPainterClass TuiPopupCalculator::GetPainter() const {
    return FOwnerEdit.PopupLookAndFeel().ActivePainter();
}

rtl::UnicodeString TuiPopupCalculator::GetDisplayText() {
    return FOwnerEdit.GetDisplayText();
}

void TuiPopupCalculator::SetDisplayText(const rtl::UnicodeString& text) {
    // When the editor cannot begin an edit, the keypad's result is dropped and the editor's text
    // stays.
    if (!FOwnerEdit.TryBeginEdit()) {
        return;
    }
    // The keypad's text stands as written, even when it is no number ("Error").
    const rtl::TFlagScope writing(FOwnerEdit.FKeypadWriting);
    // FKeypadWriting stays set while SetInnerText runs, so UpdateDisplay leaves alone the text the
    // keypad just wrote; the scope clears the flag when it ends.
    FOwnerEdit.InnerEdit().SetInnerText(text);
    FOwnerEdit.SetChangedByUser(true);
}

void TuiPopupCalculator::LockDisplayChanges(bool lock, bool notify) {
    FOwnerEdit.LockChangeEvents(lock, notify);
}

bool TuiPopupCalculator::AcceptsResult(long double value) const {
    return IsCalcEditValueInRange(value);
}

void TuiPopupCalculator::KeyDown(uint16_t& key, vcl::TShiftState shift) {
    // The base keypad sees the key first; key is passed by reference, so the switch acts on
    // whatever it is left as.
    TuiCustomCalculator::KeyDown(key, shift);
    const bool alt = shift.Contains(vcl::ssAlt);
    switch (key) {
    // Tab reaches this point only because the constructor added it to the keypad's keys.
    case VK_TAB:
        FOwnerEdit.DoEditKeyDown(key, shift);
        break;
    case VK_RETURN:
        RequestClose(pcrAccept);
        break;
    case VK_ESCAPE:
        RequestClose(pcrCancel);
        break;
    // Up and Down close the popup only with Alt alone.
    case VK_UP:
    case VK_DOWN:
        if (IsExactly(shift, vcl::ssAlt)) {
            RequestClose(pcrToggleKey);
        }
        break;
    // F4 closes with Shift, Ctrl or no modifier; Alt+F4 is left alone.
    case VK_F4:
        if (!alt) {
            RequestClose(pcrToggleKey);
        }
        break;
    case VK_INSERT:
        if (IsExactly(shift, vcl::ssShift)) {
            PasteFromClipboard();
        } else if (IsExactly(shift, vcl::ssCtrl)) {
            CopyToClipboard();
        }
        break;
    default:
        break;
    }
}

void TuiPopupCalculator::KeyPress(char16_t& key) {
    TuiCustomCalculator::KeyPress(key);
    // With QuickClose, "=" accepts the popup after the base handler has processed it.
    if (key == u'=' && FOwnerEdit.GetCalcProperties().QuickClose()) {
        RequestClose(pcrAccept);
    }
}

TuiCustomCalcEdit::TuiCustomCalcEdit(rtl::TComponent* owner, const rtl::TMetaclass& propertiesClass)
    : TuiCustomPopupEdit(owner, propertiesClass) {
    // The keypad takes this editor as its owner component and is parented to the popup window when
    // there is one. It is then set as the properties' popup control inside a
    // BeginUpdate/EndUpdate(false) bracket.
    FCalculator = new TuiPopupCalculator(this, *this);
    FCalculator->SetAutoFontSize(false);
    FCalculator->SetOnCloseRequest([this](rtl::TObject*, TuiPopupCloseReason reason) { ClosePopupWith(reason); });
    if (TuiCustomEditPopupWindow* window = PopupWindow()) {
        // The keypad works inside the popup with the application's own message loop.
        window->SetModalLoop(false);
        FCalculator->SetParent(window);
    }
    TuiCustomCalcEditProperties& properties = GetCalcProperties();
    properties.BeginUpdate();
    properties.SetPopupControl(FCalculator);
    properties.EndUpdate(false);
    // A new editor starts at 0 instead of Null.
    SetValue(0);
}

TuiCustomCalcEdit::~TuiCustomCalcEdit() {
    DestroyPopupWindow();
}

// Blank and Empty give 0. A string is parsed by TextToValue, so "" (Null after parsing) or a
// non-number gives 0, and "2.5" gives 2.5 where "." is the decimal separator. Any other Variant is
// converted directly.
double TuiCustomCalcEdit::Value() {
    const rtl::Variant& value = EditValue();
    if (IsBlankVariant(value) || value.IsEmpty()) {
        return 0;
    }
    if (rtl::VarIsStr(value)) {
        rtl::Variant number;
        return GetCalcProperties().TextToValue(rtl::VarToStr(value), number) && !number.IsNull()
                   ? rtl::VarToDouble(number)
                   : 0;
    }
    return rtl::VarToDouble(value);
}

void TuiCustomCalcEdit::SetValue(double value) {
    // The qualified call runs TuiCustomEdit's AssignEditValue even if a class in between overrides
    // it.
    TuiCustomEdit::AssignEditValue(rtl::Variant(value));
}

void TuiCustomCalcEdit::UpdateDisplay() {
    if (!UserEditInProgress() && !FKeypadWriting) {
        TuiCustomPopupEdit::UpdateDisplay();
    }
}

void TuiCustomCalcEdit::PasteFromClipboard() {
    if (TryBeginEdit()) {
        FCalculator->PasteFromClipboard();
    }
}

rtl::Variant TuiCustomCalcEdit::GetEditValueFromDisplay() {
    rtl::Variant value;
    // Text that is no number becomes Null; a blank text is already Null from TextToValue, which
    // then returns true.
    if (!GetCalcProperties().TextToValue(GetDisplayText(), value)) {
        value = rtl::Variant::Null();
    }
    return value;
}

// The text the character makes, the selection replaced, must still be a number that fits a double; a lone "-"
// starts one.
bool TuiCustomCalcEdit::IsValidChar(char16_t ch) {
    // With the text "3", the caret at its end and "5" typed, the candidate is "35", which
    // IsAcceptableCalcEditText must accept. A lone "-" is let through as the start of a number.
    const rtl::TFormatSettings& settings = rtl::FormatSettings();
    if (!IsCalcEditNumberChar(ch, settings)) {
        return false;
    }
    const rtl::UnicodeString typed = TextTypedOverSelection(ch);
    return typed == u"-" || IsAcceptableCalcEditText(typed, settings);
}

void TuiCustomCalcEdit::DoEditKeyPress(char16_t& key) {
    // Either key types the decimal separator of the format settings, for example "," where that is
    // the separator.
    if (key == u'.' || key == u',') {
        key = rtl::FormatSettings().DecimalSeparator;
    }
    // Characters below a space, such as Backspace, skip the check and go to the base handler.
    if (key >= u' ' && !IsValidChar(key)) {
        key = 0;
        if (GetCalcProperties().BeepOnError()) {
            vcl::Beep();
        }
        return;
    }
    TuiCustomPopupEdit::DoEditKeyPress(key);
}

void TuiCustomCalcEdit::ValidateDisplayValue(rtl::Variant& displayValue, rtl::UnicodeString& errorText, bool& error) {
    // Clears error before the base validation, so only what the base finds counts and whatever the
    // caller passed in is ignored.
    error = false;
    TuiCustomPopupEdit::ValidateDisplayValue(displayValue, errorText, error);
}

bool TuiCustomCalcEdit::CanDropDown() {
    // The keypad opens only when the editor may be modified, since each keypad result writes the
    // editor's text.
    return CanModify() && TuiCustomPopupEdit::CanDropDown();
}

void TuiCustomCalcEdit::SetupPopupWindow() {
    // The keypad gets the current precision and beep setting, a handle and the editor's active
    // font before FitToKeypad, so its size follows that font.
    TuiCustomPopupEdit::SetupPopupWindow();
    ApplyKeypadSettings();
    FCalculator->HandleNeeded();
    FCalculator->Font().Assign(&ActiveEditStyle().Font());
    FCalculator->FitToKeypad();
}

void TuiCustomCalcEdit::PopupWindowShown() {
    TuiCustomPopupEdit::PopupWindowShown();
    // Drops any button held down by a key, so a fresh opening starts with none.
    FCalculator->ResetKeyButton();
}

// The keypad's "Error" is no value: the editor takes 0. The text may be gone already (the editor shows its value
// again when the focus comes back), so the keypad's state tells too.
void TuiCustomCalcEdit::PopupWindowClosed() {
    if (FCalculator->EntryState() == cesError || GetDisplayText() == LoadResStringText(suiSCalcError)) {
        FCalculator->ClearEntry();
        TuiCustomEdit::AssignEditValue(rtl::Variant(0.0));
    }
    // AutoSelect selects the whole text; otherwise the caret goes after the last character with
    // nothing selected.
    if (GetCalcProperties().AutoSelect()) {
        SelectAll();
    } else {
        Select(static_cast<int32_t>(GetDisplayText().size()), 0);
    }
    TuiCustomPopupEdit::PopupWindowClosed();
}

void TuiCustomCalcEdit::PropertiesChanged(TuiCustomEditProperties* properties) {
    TuiCustomPopupEdit::PropertiesChanged(properties);
    // Properties can change before the constructor body has made the keypad, while FCalculator is
    // still nullptr.
    if (FCalculator == nullptr) {
        return;
    }
    ApplyKeypadSettings();
    TuiCustomCalcEditProperties& calc = GetCalcProperties();
    // Assigning other properties can replace the popup control; the keypad is set back so the
    // popup keeps showing it.
    if (calc.PopupControl() != FCalculator) {
        calc.BeginUpdate();
        calc.SetPopupControl(FCalculator);
        calc.EndUpdate(false);
    }
}

void TuiCustomCalcEdit::ApplyKeypadSettings() {
    TuiCustomCalcEditProperties& properties = GetCalcProperties();
    FCalculator->SetBeepOnError(properties.BeepOnError());
    // Precision() already caps the value at CalcEditMaxPrecision.
    FCalculator->SetPrecision(static_cast<uint8_t>(properties.Precision()));
}

const rtl::TMetaclass& TuiCustomCalcEditProperties::GetContainerClass() const {
    return TuiCalcEdit::StaticClass();
}

void InitializeCalcEditUnit() {
    // The counter rises on every call but only the first call registers, so finalisation must be
    // called as often as initialisation.
    if (CalcEditUnitStarts()++ != 0) {
        return;
    }
    GetEditPropertiesRegistry().Register(&TuiCalcEditProperties::StaticClass(),
                                         LoadResStringText(suiSEditRepositoryCalcItem));
    GetFilterEditsController().RegisterHelper(TuiCalcEditProperties::StaticClass(),
                                              TuiFilterCalcEditHelper::Instance());
}

void FinalizeCalcEditUnit() {
    // A finalisation with nothing left to balance does nothing. Only the call that brings the
    // count to 0 unregisters, in the reverse order of registration.
    if (CalcEditUnitStarts() == 0 || --CalcEditUnitStarts() != 0) {
        return;
    }
    UnregisterFilterEditHelper(TuiCalcEditProperties::StaticClass(), TuiFilterCalcEditHelper::Instance());
    GetEditPropertiesRegistry().Unregister(&TuiCalcEditProperties::StaticClass());
}

} // namespace ui
