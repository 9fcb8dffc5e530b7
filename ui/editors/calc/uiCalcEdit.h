#pragma once
// The calc editor: a number editor whose popup is the calculator keypad. The user types a number (only characters
// that keep the text a number fitting a double are taken) or computes it on the keypad, whose display is the
// editor's own text; each button's changes of the text are one change notification. Enter (or "=" with QuickClose)
// accepts the popup, Escape cancels it; an "Error" left on the display when the popup closes becomes 0.

#include "ui/editors/calc/uiCalcEditProperties.h"
#include "ui/editors/calc/uiCalculator.h"
#include "ui/editors/framework/repository/uiEditRepository.h"

namespace ui {

class TuiCustomCalcEdit;

// The keypad in the calc editor's popup: its display is the editor's text, and its keys also close the popup.
class TuiPopupCalculator : public TuiCustomCalculator {
    RTL_DECLARE_CLASS(TuiPopupCalculator, TuiCustomCalculator)
public:
    TuiPopupCalculator(rtl::TComponent* owner, TuiCustomCalcEdit& ownerEdit);

    TuiCustomCalcEdit& OwnerEdit() const { return FOwnerEdit; }
    // No key holds a button down.
    void ResetKeyButton() { ReleaseKeyButton(); }

    // The painter of the editor's popup.
    TuiCustomLookAndFeelPainterClass GetPainter() const override;
    // The editor's text; writing it is the user's edit, when the editor may be edited.
    rtl::UnicodeString GetDisplayText() override;
    void SetDisplayText(const rtl::UnicodeString& text) override;
    // The editor's change notification, one per button.
    void LockDisplayChanges(bool lock, bool notify) override;

protected:
    bool IsPopup() const override { return true; }
    // Only what a double holds shows; anything else is the error.
    bool AcceptsResult(long double value) const override;
    // Enter accepts, Escape cancels, Alt+Up, Alt+Down and F4 close; Shift+Insert pastes and Ctrl+Insert copies; Tab
    // goes to the editor.
    void KeyDown(uint16_t& key, vcl::TShiftState shift) override;
    // "=" closes accepting with QuickClose.
    void KeyPress(char16_t& key) override;

private:
    TuiCustomCalcEdit& FOwnerEdit;
};

class TuiCustomCalcEdit : public TuiCustomPopupEdit {
    RTL_DECLARE_CLASS(TuiCustomCalcEdit, TuiCustomPopupEdit)
public:
    ~TuiCustomCalcEdit() override;

    const rtl::TMetaclass& GetPropertiesClass() const override { return TuiCustomCalcEditProperties::StaticClass(); }
    // The properties in force.
    TuiCustomCalcEditProperties& GetCalcProperties() {
        return static_cast<TuiCustomCalcEditProperties&>(GetEffectiveProperties());
    }
    TuiPopupCalculator& Calculator() const { return *FCalculator; }

    // The edit value as a number: 0 for Null and an empty text.
    double Value();
    void SetValue(double value);

    // Leaves the text alone while the user or the keypad writes it: a partial number ("-") or "Error" has no text of
    // its own.
    void UpdateDisplay() override;
    // The keypad's paste: a number as the text being typed.
    void PasteFromClipboard() override;

protected:
    friend class TuiPopupCalculator;

    TuiCustomCalcEdit(rtl::TComponent* owner, const rtl::TMetaclass& propertiesClass);

    rtl::Variant GetEditValueFromDisplay() override;
    // A character of a number that keeps the text a number fitting a double; "-" into an empty text.
    bool IsValidChar(char16_t ch) override;
    // "." and "," type the decimal separator; a character the text cannot take is dropped (beeping with
    // BeepOnError).
    void DoEditKeyPress(char16_t& key) override;
    void ValidateDisplayValue(rtl::Variant& displayValue, rtl::UnicodeString& errorText, bool& error) override;
    bool CanDropDown() override;
    void SetupPopupWindow() override;
    void PopupWindowShown() override;
    void PopupWindowClosed() override;
    void PropertiesChanged(TuiCustomEditProperties* properties) override;

private:
    // The keypad beeps and counts digits as the properties say.
    void ApplyKeypadSettings();

    TuiPopupCalculator* FCalculator = nullptr; // owned by this editor as a component
    bool FKeypadWriting = false;
};

class TuiCalcEdit : public TuiCustomCalcEdit {
    RTL_DECLARE_CLASS(TuiCalcEdit, TuiCustomCalcEdit)
public:
    explicit TuiCalcEdit(rtl::TComponent* owner) : TuiCustomCalcEdit(owner, TuiCalcEditProperties::StaticClass()) {}
    const rtl::TMetaclass& GetPropertiesClass() const override { return TuiCalcEditProperties::StaticClass(); }
    TuiCalcEditProperties& CalcEditProperties() const { return static_cast<TuiCalcEditProperties&>(Properties()); }
};

// The repository item of the calc editor.
class TuiEditRepositoryCalcItem : public TuiEditRepositoryItemOf<TuiCalcEditProperties> {
    RTL_DECLARE_CLASS(TuiEditRepositoryCalcItem, TuiEditRepositoryItemOf<TuiCalcEditProperties>)
public:
    using TuiEditRepositoryItemOf::TuiEditRepositoryItemOf;
};

// Registers the calc properties with their description and their filter helper, once however often it is called;
// the balancing finalisation removes both.
void InitializeCalcEditUnit();
void FinalizeCalcEditUnit();

} // namespace ui
