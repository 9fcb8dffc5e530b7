/*
 * Keeps a currency editor's value as a double and filters typing so the text stays a number within
 * the properties' decimal places. Value reads the typed text while a user edit is unvalidated, and
 * the edit value otherwise; SetValue and CorrectRange clamp to whichever range bounds are set.
 * Keystrokes pass through KeyPress, which maps '.' and ',' to the decimal separator, then through
 * IsValidChar, which tests the text the character would make using IsAcceptableNumberText and
 * DecimalCount. The unit functions register the properties class and its filter helper, and remove
 * them in reverse order.
 */
#include "ui/editors/text/currency/uiCurrencyEdit.h"

#include "rtl/numbers/FormatSettings.h"
#include "rtl/variants/VariantConversions.h"
#include "ui/core/system/uxResourceStrings.h"
#include "ui/editors/framework/strings/uiEditConsts.h"
#include "ui/editors/text/numbers/uiCurrencyText.h"
#include "ui/editors/text/numbers/uiTextEditNumberText.h"
#include "ui/editors/text/textedit/uiFilterTextEditHelper.h"

namespace ui {

namespace {

// A text the editor shows for no value: empty, or the properties' NullString.
bool IsNullCurrencyText(const rtl::UnicodeString& text, const TuiCustomCurrencyEditProperties& properties) {
    return text.empty() || text == properties.NullString();
}

} // namespace

TuiCustomCurrencyEdit::TuiCustomCurrencyEdit(rtl::TComponent* owner)
    : TuiCustomCurrencyEdit(owner, TuiCustomCurrencyEditProperties::StaticClass()) {}

TuiCustomCurrencyEdit::TuiCustomCurrencyEdit(rtl::TComponent* owner, const rtl::TMetaclass& propertiesClass)
    : TuiCustomTextEdit(owner, propertiesClass) {
    vcl::TControlStyle style = ControlStyle();
    style.Exclude(vcl::csSetCaption);
    SetControlStyle(style);
}

double TuiCustomCurrencyEdit::Value() {
    // An unvalidated edit by the user is read from the text; text that is not a number gives 0.
    if (HandleAllocated() && Focused() && !ValueValidated() && ChangedByUser()) {
        const rtl::Variant typed = GetEditValueFromDisplay();
        return rtl::VarIsNumeric(typed) ? rtl::VarToDouble(typed) : 0;
    }
    const rtl::Variant& value = EditValue();
    if (value.IsNull()) {
        return 0;
    }
    // A string value is parsed with the current format settings and gives 0 if parsing fails; null
    // gives 0.
    if (rtl::VarIsStr(value)) {
        double number = 0;
        return ParseCurrencyText(rtl::VarToStr(value), number, rtl::FormatSettings()) ? number : 0;
    }
    return rtl::VarToDouble(value);
}

void TuiCustomCurrencyEdit::SetValue(double value) {
    TuiCustomCurrencyEditProperties& properties = GetCurrencyProperties();
    // Only set bounds apply, and the minimum is checked first: with bounds 0 and 100, 150 becomes
    // 100 and -5 becomes 0.
    if (properties.IsRangeBoundSet(0) && properties.GetMinValue() > value) {
        value = properties.GetMinValue();
    } else if (properties.IsRangeBoundSet(1) && value > properties.GetMaxValue()) {
        value = properties.GetMaxValue();
    }
    AssignEditValue(rtl::Variant(value));
}

void TuiCustomCurrencyEdit::PasteFromClipboard() {
    // A read-only editor ignores pastes.
    if (CanModify()) {
        TuiCustomTextEdit::PasteFromClipboard();
    }
}

void TuiCustomCurrencyEdit::UpdateDisplay() {
    // While the user is editing, the text is not rewritten from the value.
    if (!UserEditInProgress()) {
        TuiCustomTextEdit::UpdateDisplay();
    }
}

rtl::Variant TuiCustomCurrencyEdit::GetEditValueFromDisplay() {
    // Null is the result unless PrepareEditValue sets the value.
    rtl::Variant value = rtl::Variant::Null();
    GetCurrencyProperties().PrepareEditValue(GetDisplayText(), value);
    return value;
}

bool TuiCustomCurrencyEdit::IsNumberChar(char16_t ch) {
    const rtl::TFormatSettings& settings = rtl::FormatSettings();
    // The thousand separator counts only when the properties use it; the other characters pass
    // wherever they stand.
    return (ch >= u'0' && ch <= u'9') || ch == u'+' || ch == u'-' || ch == u'e' || ch == u'E' ||
           ch == settings.DecimalSeparator ||
           (GetCurrencyProperties().UseThousandSeparator() && ch == settings.ThousandSeparator);
}

int32_t TuiCustomCurrencyEdit::DecimalCount(const rtl::UnicodeString& text) const {
    // The count is the characters between the decimal separator and an exponent or the end:
    // "12.345e2" has 3, and "12." and "12" have 0.
    const size_t separator = text.find(rtl::FormatSettings().DecimalSeparator);
    if (separator == rtl::UnicodeString::npos) {
        return 0;
    }
    const size_t exponent = text.find_first_of(u"eE", separator);
    const size_t end = exponent == rtl::UnicodeString::npos ? text.size() : exponent;
    return static_cast<int32_t>(end - separator - 1);
}

// With thousand separators the editor lays the groups out itself as the user types (the text editor reformats it):
// separators of the integer part may stand anywhere then, as long as the digits make a number.
bool TuiCustomCurrencyEdit::IsAcceptableNumberText(const rtl::UnicodeString& text) {
    // Too many decimals fail before any parsing.
    if (DecimalCount(text) > GetCurrencyProperties().DecimalPlaces()) {
        return false;
    }
    const rtl::TFormatSettings& settings = rtl::FormatSettings();
    double number = 0;
    if (ParseCurrencyText(text, number, settings)) {
        return true;
    }
    if (!GetCurrencyProperties().UseThousandSeparator()) {
        return false;
    }
    // A thousand separator after the decimal separator or an exponent fails. Otherwise the
    // separators are dropped and the digits parsed, so "1,2,34" passes as 1234 where ',' groups
    // thousands.
    const size_t fraction = text.find_first_of(rtl::UnicodeString{settings.DecimalSeparator, u'e', u'E'});
    if (fraction != rtl::UnicodeString::npos &&
        text.find(settings.ThousandSeparator, fraction) != rtl::UnicodeString::npos) {
        return false;
    }
    rtl::UnicodeString digits = text;
    RemoveThousandSeparators(digits, settings);
    return ParseCurrencyText(digits, number, settings);
}

// A character is taken when the text it makes is still a number within the decimals; a lone "-" starts one.
bool TuiCustomCurrencyEdit::IsValidChar(char16_t ch) {
    if (!IsNumberChar(ch)) {
        return false;
    }
    TuiCustomCurrencyEditProperties& properties = GetCurrencyProperties();
    const rtl::UnicodeString current = GetDisplayText();
    bool currencyFormat = false;
    bool dataText = false;
    // An edit format applies when the properties give format text or report a currency or data
    // format.
    const bool hasEditFormat =
        !properties.GetFormatText(currencyFormat, dataText, this).empty() || currencyFormat || dataText;
    double number = 0;
    // Under an edit format, a text that is not a plain number cannot be judged, so any number
    // character passes.
    if (hasEditFormat && !ParseCurrencyText(current, number, rtl::FormatSettings())) {
        return true;
    }
    const rtl::UnicodeString typed = TextTypedOverSelection(ch);
    // The text after typing over the selection is tested; "-" alone passes so a negative number
    // can be started.
    return typed == u"-" || IsAcceptableNumberText(typed);
}

void TuiCustomCurrencyEdit::KeyPress(char16_t& key) {
    const rtl::TFormatSettings& settings = rtl::FormatSettings();
    // '.' and ',' become the decimal separator unless the key is the thousand separator in use:
    // with ',' as decimal and '.' grouping, '.' stays when grouping is on.
    const bool thousandSeparator = GetCurrencyProperties().UseThousandSeparator() && key == settings.ThousandSeparator;
    if (!thousandSeparator && (key == u',' || key == u'.')) {
        key = settings.DecimalSeparator;
    }
    TuiCustomTextEdit::KeyPress(key);
}

// An empty text or the NullString stands for no value; any other text must be a number.
void TuiCustomCurrencyEdit::ValidateDisplayValue(rtl::Variant& displayValue, rtl::UnicodeString& errorText,
                                                 bool& error) {
    const rtl::UnicodeString text = rtl::VarToStr(displayValue);
    double number = 0;
    // The error is decided here and handed to the base validation along with the text.
    error =
        !IsNullCurrencyText(text, GetCurrencyProperties()) && !ParseCurrencyText(text, number, rtl::FormatSettings());
    TuiCustomTextEdit::ValidateDisplayValue(displayValue, errorText, error);
}

void TuiCustomCurrencyEdit::PropertiesChanged(TuiCustomEditProperties* properties) {
    // Only an unfocused editor rebuilds its display from the binding, so typed text is kept.
    if (!(HandleAllocated() && Focused())) {
        DataBinding().UpdateDisplayValue();
    }
    TuiCustomTextEdit::PropertiesChanged(properties);
}

void TuiCustomCurrencyEdit::CorrectRange() {
    TuiCustomCurrencyEditProperties& properties = GetCurrencyProperties();
    const double value = Value();
    const bool below = properties.IsRangeBoundSet(0) && value < properties.GetMinValue();
    const bool above = properties.IsRangeBoundSet(1) && value > properties.GetMaxValue();
    if (!below && !above) {
        return;
    }
    // The clamp runs as a user edit when the user changed the value. The text editor's
    // UpdateDisplay is then called directly, without this class's user-edit check, so the clamped
    // value shows.
    RunWithUserEdit(ChangedByUser(), [this, value] { SetValue(value); });
    TuiCustomTextEdit::UpdateDisplay();
}

const rtl::TMetaclass& TuiCurrencyEditProperties::GetContainerClass() const {
    return TuiCurrencyEdit::StaticClass();
}

void InitializeCurrencyEditUnit() {
    GetEditPropertiesRegistry().Register(&TuiCurrencyEditProperties::StaticClass(),
                                         LoadResStringText(suiSEditRepositoryCurrencyItem));
    GetFilterEditsController().RegisterHelper(TuiCurrencyEditProperties::StaticClass(),
                                              TuiFilterCurrencyEditHelper::Instance());
}

void FinalizeCurrencyEditUnit() {
    // Removal runs in the reverse order of registration.
    UnregisterFilterEditHelper(TuiCurrencyEditProperties::StaticClass(), TuiFilterCurrencyEditHelper::Instance());
    GetEditPropertiesRegistry().Unregister(&TuiCurrencyEditProperties::StaticClass());
}

} // namespace ui
