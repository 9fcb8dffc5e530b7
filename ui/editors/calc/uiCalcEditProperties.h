#pragma once
// TuiCustomCalcEditProperties: the description of a number editor whose popup is the calculator keypad. Its text is
// a number that fits a double (or empty), shown with Precision significant digits in the calculator's general form or
// in exponent form, thousand separators on request; an assigned DisplayFormat formats it while not editing.

#include "ui/editors/calc/uiCalcEditText.h"
#include "ui/editors/dropdown/edit/uiPopupEdit.h"

#include <cstdint>

namespace ui {

// The assigned flags of the calc properties: besides the text ones, Precision.
class TuiCalcEditPropertiesValues : public TuiTextEditPropertiesValues {
    RTL_DECLARE_CLASS(TuiCalcEditPropertiesValues, TuiTextEditPropertiesValues)
public:
    explicit TuiCalcEditPropertiesValues(rtl::TPersistent* owner) : TuiTextEditPropertiesValues(owner) {}

    void Assign(const rtl::TPersistent* source) override;
    void ResetAssigned() override;

    bool Precision() const { return FPrecision; }
    void SetPrecision(bool value) { SetFlag(FPrecision, value); }

private:
    bool FPrecision = false;
};

class TuiCustomCalcEditProperties : public TuiCustomPopupEditProperties {
    RTL_DECLARE_CLASS(TuiCustomCalcEditProperties, TuiCustomPopupEditProperties)
public:
    explicit TuiCustomCalcEditProperties(rtl::TPersistent* owner);

    // Popup properties, then the precision (only when the source assigned it), QuickClose, ScientificFormat and the
    // thousand separator, inside one update.
    void Assign(const rtl::TPersistent* source) override;
    TuiCalcEditPropertiesValues& AssignedValues() const;

    // The assigned precision, else the data's (15 without data); above 15 counts as 15.
    int32_t Precision() const;
    void SetPrecision(uint8_t value);
    bool IsPrecisionAssigned() const { return AssignedValues().Precision(); }
    void ResetPrecision();
    // "=" typed into the popup closes it, accepting the value.
    bool QuickClose() const { return FQuickClose; }
    void SetQuickClose(bool value) { SetChangedFlag(FQuickClose, value); }
    bool ScientificFormat() const { return FScientificFormat; }
    void SetScientificFormat(bool value) { SetChangedFlag(FScientificFormat, value); }
    bool UseThousandSeparator() const { return FUseThousandSeparator; }
    void SetUseThousandSeparator(bool value) { SetChangedFlag(FUseThousandSeparator, value); }

    // The value of a text: Null for an empty one (thousand separators skipped when they show); false for a text that
    // is no number.
    bool TextToValue(const rtl::UnicodeString& text, rtl::Variant& value) const;

    const rtl::TMetaclass& GetContainerClass() const override;
    bool DefersPostOnCloseUp() const override { return true; }
    bool IsPopupSizingAllowed() const override { return false; }
    bool CheckTextValue(rtl::Variant&, bool) override { return true; }
    bool UsesThousandSeparator(bool) const override { return FUseThousandSeparator && !FScientificFormat; }
    bool CanShowDataDisplayText(bool editing) override;
    // A number or a blank value; a string that reads as a number.
    bool IsEditValueValid(rtl::Variant& value, bool editing) override;
    // Blank shows empty; while editing, or without an assigned DisplayFormat, the number's text; else the format.
    void PrepareDisplayValue(const rtl::Variant& editValue, rtl::Variant& displayValue, bool editing) override;

private:
    void SetChangedFlag(bool& field, bool value);

    uint8_t FPrecision = CalcEditMaxPrecision;
    bool FQuickClose = false;
    bool FScientificFormat = false;
    bool FUseThousandSeparator = false;
};

class TuiCalcEditProperties : public TuiCustomCalcEditProperties {
    RTL_DECLARE_CLASS(TuiCalcEditProperties, TuiCustomCalcEditProperties)
public:
    explicit TuiCalcEditProperties(rtl::TPersistent* owner) : TuiCustomCalcEditProperties(owner) {}
};

} // namespace ui
