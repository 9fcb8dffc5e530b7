/*
 * Keeps the settings of a money-amount editor and converts between its text and its value. The
 * decimals carry an assigned flag in TuiCurrencyEditPropertiesValues, so DecimalPlaces falls back
 * to the locale until a value is set, and Assign copies the decimals only when the source assigned
 * them. PrepareEditValue turns typed text into a double or a blank value. PrepareDisplayValue
 * handles the blank cases here and passes every other value to the text properties for formatting.
 * CheckTextValue validates typed text with the same parser. Setters call Changed only when a value
 * really changes.
 */
#include "ui/editors/text/currency/uiCurrencyEditProperties.h"

#include "rtl/core/Exceptions.h"
#include "rtl/numbers/FormatSettings.h"
#include "rtl/text/StringUtils.h"
#include "rtl/variants/VariantConversions.h"
#include "ui/data/locale/uiFormats.h"
#include "ui/editors/text/numbers/uiCurrencyText.h"

namespace ui {

namespace {

// Null and an empty string both count as blank, so a cleared value and a missing value display
// alike.
bool IsBlankCurrencyValue(const rtl::Variant& value) {
    return value.IsNull() || (rtl::VarIsStr(value) && rtl::VarToStr(value).empty());
}

} // namespace

void TuiCurrencyEditPropertiesValues::Assign(const rtl::TPersistent* source) {
    TuiTextEditPropertiesValues::Assign(source);
    // Only a currency source carries the decimals flag; from any other source the flag keeps its
    // current state.
    if (const auto* values = dynamic_cast<const TuiCurrencyEditPropertiesValues*>(source)) {
        SetDecimalPlaces(values->FDecimalPlaces);
    }
}

void TuiCurrencyEditPropertiesValues::ResetAssigned() {
    TuiTextEditPropertiesValues::ResetAssigned();
    SetDecimalPlaces(false);
}

TuiCustomCurrencyEditProperties::TuiCustomCurrencyEditProperties(rtl::TPersistent* owner)
    : TuiCustomTextEditProperties(owner, TuiCurrencyEditPropertiesValues::StaticClass()) {
    SetValidateOnEnter(true);
}

void TuiCustomCurrencyEditProperties::Assign(const rtl::TPersistent* source) {
    const auto* currency = dynamic_cast<const TuiCustomCurrencyEditProperties*>(source);
    if (currency == nullptr) {
        TuiCustomTextEditProperties::Assign(source);
        return;
    }
    BeginUpdate();
    try {
        TuiCustomTextEditProperties::Assign(source);
        // The flag is cleared first so that a source that never assigned decimals leaves this
        // object on the locale's digits rather than on an earlier assigned count.
        AssignedValues().SetDecimalPlaces(false);
        if (currency->IsDecimalPlacesAssigned()) {
            SetDecimalPlaces(currency->FDecimalPlaces);
        }
        SetNullable(currency->FNullable);
        SetNullString(currency->FNullString);
        SetUseThousandSeparator(currency->FUseThousandSeparator);
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

TuiCurrencyEditPropertiesValues& TuiCustomCurrencyEditProperties::AssignedValues() const {
    return static_cast<TuiCurrencyEditPropertiesValues&>(TuiCustomEditProperties::AssignedValues());
}

int32_t TuiCustomCurrencyEditProperties::DecimalPlaces() const {
    // Example: with nothing assigned and locale currency digits of 2, this returns 2; after
    // SetDecimalPlaces(4) it returns 4.
    return IsDecimalPlacesAssigned() ? FDecimalPlaces : rtl::FormatSettings().CurrencyDecimals;
}

void TuiCustomCurrencyEditProperties::SetDecimalPlaces(int32_t value) {
    // Setting a value equal to FDecimalPlaces while unassigned still goes on, so the flag becomes
    // set and Changed fires.
    if (IsDecimalPlacesAssigned() && FDecimalPlaces == value) {
        return;
    }
    BeginUpdate();
    FDecimalPlaces = value;
    AssignedValues().SetDecimalPlaces(true);
    Changed();
    EndUpdate();
}

void TuiCustomCurrencyEditProperties::ResetDecimalPlaces() {
    // Only the flag is cleared and Changed is not called; FDecimalPlaces keeps its old number, but
    // DecimalPlaces no longer reads it.
    AssignedValues().SetDecimalPlaces(false);
}

void TuiCustomCurrencyEditProperties::SetChangedFlag(bool& field, bool value) {
    if (field != value) {
        field = value;
        Changed();
    }
}

void TuiCustomCurrencyEditProperties::SetNullable(bool value) {
    SetChangedFlag(FNullable, value);
}

void TuiCustomCurrencyEditProperties::SetNullString(const rtl::UnicodeString& value) {
    if (FNullString != value) {
        FNullString = value;
        Changed();
    }
}

void TuiCustomCurrencyEditProperties::SetUseThousandSeparator(bool value) {
    SetChangedFlag(FUseThousandSeparator, value);
}

void TuiCustomCurrencyEditProperties::PrepareEditValue(const rtl::UnicodeString& displayValue,
                                                       rtl::Variant& editValue) {
    double number = 0;
    // Example: "12.50" parses to 12.5 and is stored as a double; "abc", an empty text, or a text
    // equal to NullString falls through to the blank value.
    if (!displayValue.empty() && displayValue != FNullString &&
        ParseCurrencyText(displayValue, number, rtl::FormatSettings())) {
        editValue = rtl::Variant(number);
        return;
    }
    // The non-nullable blank is a Currency zero, not a double, so it differs in type from parsed
    // values.
    editValue = FNullable ? rtl::Variant::Null() : rtl::Variant(rtl::Currency::FromScaled(0));
}

rtl::UnicodeString TuiCustomCurrencyEditProperties::GetDefaultDisplayFormat() const {
    return GetFormatController().CurrencyDisplayFormat();
}

bool TuiCustomCurrencyEditProperties::CanShowDataDisplayText(bool editing) {
    if (editing) {
        return false;
    }
    IuiEditDefaultValuesProvider* provider = DefaultValuesProvider();
    return provider != nullptr && provider->HasCustomDisplayText();
}

void TuiCustomCurrencyEditProperties::PrepareDisplayValue(const rtl::Variant& editValue, rtl::Variant& displayValue,
                                                          bool editing) {
    if (IsBlankCurrencyValue(editValue)) {
        if (editing) {
            displayValue = rtl::Variant(rtl::UnicodeString());
        } else if (FNullable) {
            displayValue = rtl::Variant(FNullString);
        } else {
            // A non-nullable blank shown outside editing is formatted as the integer 0, through
            // the same display path as real amounts.
            TuiCustomTextEditProperties::PrepareDisplayValue(rtl::Variant(int32_t{0}), displayValue, false);
        }
        return;
    }
    try {
        TuiCustomTextEditProperties::PrepareDisplayValue(editValue, displayValue, editing);
    } catch (const rtl::EConvertError&) {
        displayValue = editing ? rtl::Variant(rtl::UnicodeString()) : editValue;
    } catch (const rtl::EVariantError&) {
        displayValue = editing ? rtl::Variant(rtl::UnicodeString()) : editValue;
    }
}

void TuiCustomCurrencyEditProperties::ReadCellDisplayText(const rtl::Variant& editValue, rtl::UnicodeString& text) {
    // An amount is never blank: PrepareDisplayValue gives it to FormatNumericValue, as not editing in a cell.
    if (!ShowsValueAsDataText() && FormatDisplayAmount(editValue, text)) {
        PrepareDisplayText(text);
        return;
    }
    // Data text mode, or a FormatDisplayAmount that returns false, falls back to the text editor's
    // cell text.
    TuiCustomTextEditProperties::ReadCellDisplayText(editValue, text);
}

bool TuiCustomCurrencyEditProperties::CheckTextValue(rtl::Variant& value, bool editing) {
    bool currencyFormat = false;
    bool dataText = false;
    // While editing, an edit format text or either flag from GetFormatText skips parsing, and the
    // text is accepted as it stands.
    if (editing && (!GetFormatText(currencyFormat, dataText, nullptr).empty() || currencyFormat || dataText)) {
        return true;
    }
    double number = 0;
    // Example: "  7 " is trimmed, parses under the current format settings and becomes the double
    // 7; a failed parse leaves value untouched and returns false.
    if (!ParseCurrencyText(rtl::Trim(rtl::VarToStr(value)), number, rtl::FormatSettings())) {
        return false;
    }
    value = rtl::Variant(number);
    return true;
}

} // namespace ui
