/*
 * Holds the calc editor's settings and the conversions between its text and its number. Whether
 * precision is assigned is tracked in the assigned values. When it is not assigned, precision
 * falls back to the default values provider and then to CalcEditMaxPrecision, and it is capped at
 * that maximum either way. TextToValue trims the text, drops thousand separators when they are in
 * use and parses with the process format settings. PrepareDisplayValue uses TextToValue to turn a
 * string edit value into a number, then formats it with the stored display format when not
 * editing, else with precision, scientific and separator settings.
 */
#include "ui/editors/calc/uiCalcEditProperties.h"

#include "rtl/numbers/FormatSettings.h"
#include "rtl/numbers/NumberConversions.h"
#include "rtl/numbers/NumberFormat.h"
#include "rtl/text/StringUtils.h"
#include "rtl/variants/VariantConversions.h"
#include "ui/data/values/uiVariants.h"
#include "ui/editors/text/numbers/uiTextEditNumberText.h"

#include <algorithm>

namespace ui {

// From another calc values object, the precision flag is copied along with the base flags.
void TuiCalcEditPropertiesValues::Assign(const rtl::TPersistent* source) {
    TuiTextEditPropertiesValues::Assign(source);
    if (const auto* values = dynamic_cast<const TuiCalcEditPropertiesValues*>(source)) {
        SetPrecision(values->FPrecision);
    }
}

void TuiCalcEditPropertiesValues::ResetAssigned() {
    TuiTextEditPropertiesValues::ResetAssigned();
    // The precision flag is cleared along with the base flags.
    SetPrecision(false);
}

TuiCustomCalcEditProperties::TuiCustomCalcEditProperties(rtl::TPersistent* owner)
    : TuiCustomPopupEditProperties(owner, TuiCalcEditPropertiesValues::StaticClass()) {
    SetBeepOnError(true);
    SetValidateOnEnter(true);
    SetPopupSizeable(false);
    SetImmediateDropDown(false);
}

void TuiCustomCalcEditProperties::Assign(const rtl::TPersistent* source) {
    const auto* calc = dynamic_cast<const TuiCustomCalcEditProperties*>(source);
    if (calc == nullptr) {
        TuiCustomPopupEditProperties::Assign(source);
        return;
    }
    // The several setters notify as one update. The catch ends the update before rethrowing, so a
    // failed assign does not leave updates locked.
    BeginUpdate();
    try {
        TuiCustomPopupEditProperties::Assign(source);
        // The flag is cleared first, so a source without an assigned precision leaves this one
        // unassigned instead of keeping an old value.
        AssignedValues().SetPrecision(false);
        if (calc->IsPrecisionAssigned()) {
            SetPrecision(calc->FPrecision);
        }
        SetQuickClose(calc->FQuickClose);
        SetScientificFormat(calc->FScientificFormat);
        SetUseThousandSeparator(calc->FUseThousandSeparator);
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

TuiCalcEditPropertiesValues& TuiCustomCalcEditProperties::AssignedValues() const {
    return static_cast<TuiCalcEditPropertiesValues&>(TuiCustomEditProperties::AssignedValues());
}

// An assigned precision wins, then the provider's default, then CalcEditMaxPrecision. Every choice
// is capped, so an assigned value above the maximum reads as the maximum.
int32_t TuiCustomCalcEditProperties::Precision() const {
    int32_t precision = CalcEditMaxPrecision;
    if (IsPrecisionAssigned()) {
        precision = FPrecision;
    } else if (IuiEditDefaultValuesProvider* provider = DefaultValuesProvider()) {
        precision = provider->DefaultPrecision();
    }
    return std::min(precision, CalcEditMaxPrecision);
}

void TuiCustomCalcEditProperties::SetPrecision(uint8_t value) {
    // Setting the same assigned value does nothing. When precision is unassigned, any value marks
    // it assigned and notifies, even if FPrecision already held that number.
    if (IsPrecisionAssigned() && FPrecision == value) {
        return;
    }
    BeginUpdate();
    FPrecision = value;
    AssignedValues().SetPrecision(true);
    Changed();
    EndUpdate();
}

void TuiCustomCalcEditProperties::ResetPrecision() {
    // Only the flag drops, with no Changed notification; FPrecision keeps its old number for a
    // later assignment check.
    AssignedValues().SetPrecision(false);
}

void TuiCustomCalcEditProperties::SetChangedFlag(bool& field, bool value) {
    if (field != value) {
        field = value;
        Changed();
    }
}

bool TuiCustomCalcEditProperties::TextToValue(const rtl::UnicodeString& text, rtl::Variant& value) const {
    const rtl::TFormatSettings& settings = rtl::FormatSettings();
    rtl::UnicodeString number = rtl::Trim(text);
    // Where "," is the thousand separator in use, " 1,234.5 " trims to "1,234.5", becomes "1234.5"
    // and then 1234.5, narrowed from long double to double. An all-blank text gives Null and true;
    // an unparsable one gives false with value already Null.
    if (UsesThousandSeparator(true)) {
        RemoveThousandSeparators(number, settings);
    }
    value = rtl::Variant::Null();
    if (number.empty()) {
        return true;
    }
    long double extended = 0;
    if (!rtl::TryStrToExtended(number, extended, settings)) {
        return false;
    }
    value = rtl::Variant(static_cast<double>(extended));
    return true;
}

bool TuiCustomCalcEditProperties::CanShowDataDisplayText(bool editing) {
    // While editing, or with a display format stored here, no data display text is shown;
    // otherwise the provider must exist and define a display format.
    if (editing || IsDisplayFormatStored()) {
        return false;
    }
    IuiEditDefaultValuesProvider* provider = DefaultValuesProvider();
    return provider != nullptr && provider->IsDisplayFormatDefined(false);
}

bool TuiCustomCalcEditProperties::IsEditValueValid(rtl::Variant& value, bool) {
    // Numbers, Blank and Empty pass. A string must parse as it is, without the thousand-separator
    // removal that TextToValue does.
    if (IsNumericVariant(value) || IsBlankVariant(value) || value.IsEmpty()) {
        return true;
    }
    long double number = 0;
    return rtl::VarIsStr(value) && rtl::TryStrToExtended(rtl::VarToStr(value), number, rtl::FormatSettings());
}

void TuiCustomCalcEditProperties::PrepareDisplayValue(const rtl::Variant& editValue, rtl::Variant& displayValue,
                                                      bool editing) {
    rtl::Variant number = editValue;
    // A string that is no number counts as Null and shows as an empty text.
    if (rtl::VarIsStr(editValue) && !TextToValue(rtl::VarToStr(editValue), number)) {
        number = rtl::Variant::Null();
    }
    if (IsBlankVariant(number) || number.IsEmpty()) {
        displayValue = rtl::Variant(rtl::UnicodeString());
        return;
    }
    const double value = rtl::VarToDouble(number);
    const rtl::TFormatSettings& settings = rtl::FormatSettings();
    // The stored display format applies only outside editing; while editing, the text comes from
    // precision, scientific format and the thousand-separator setting.
    if (!editing && IsDisplayFormatStored()) {
        displayValue = rtl::Variant(rtl::FormatFloat(DisplayFormat(), value, settings));
        return;
    }
    displayValue = rtl::Variant(
        CalcEditValueText(value, Precision(), FScientificFormat, UsesThousandSeparator(editing), settings));
}

} // namespace ui
