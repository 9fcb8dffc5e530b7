#pragma once
// The date editor: a date (or a date and time) typed under the locale's mask or picked in the popup calendar. Its
// value is a date or Null. In the date kind it remembers the time of day of the value it was given, so that a date
// typed without a time keeps it (SaveTime). A text that reads as no date is refused with "Invalid Date" unless
// DateOnError commits today or Null instead; an emptied text always commits Null and forgets the time.

#include "ui/editors/calendar/uiDateEditProperties.h"
#include "ui/editors/calendar/uiPopupCalendar.h"
#include "ui/editors/dropdown/edit/uiFilterDropDownEditHelper.h"
#include "ui/editors/framework/repository/uiEditRepository.h"

namespace ui {

class TuiCustomDateEdit : public TuiCustomPopupEdit {
    RTL_DECLARE_CLASS(TuiCustomDateEdit, TuiCustomPopupEdit)
public:
    explicit TuiCustomDateEdit(rtl::TComponent* owner);
    ~TuiCustomDateEdit() override;

    const rtl::TMetaclass& GetPropertiesClass() const override { return TuiCustomDateEditProperties::StaticClass(); }
    TuiCustomDateEditProperties& GetDateProperties() {
        return static_cast<TuiCustomDateEditProperties&>(GetEffectiveProperties());
    }

    // The value as a date, the null date for Null.
    rtl::TDateTime Date() { return ReadDate(); }
    void SetDate(rtl::TDateTime value) { WriteDate(value); }
    // The popup calendar, made at the first drop-down.
    TuiPopupCalendar* Calendar() const { return FCalendar; }
    // The date the popup was last prepared with; the null date for none.
    rtl::TDateTime PopupDate() const { return FPopupDate; }
    // The date the calendar showed chosen when the popup opened: the popup date, or today for none.
    rtl::TDateTime PopupShownDate() const;
    // The time of day remembered from the last value (date kind).
    rtl::TDateTime SavedTime() const { return FSavedTime; }
    // A key the popup calendar passes on to the editor (Tab).
    void HandlePopupKey(uint16_t& key, vcl::TShiftState shift) { DoEditKeyDown(key, shift); }

    // While the user types, the text stays as typed: a part of a date reads as no date until it is whole.
    void UpdateDisplay() override;
    // Inside a time element of the date-time mask, the time editor's rules.
    bool AcceptsMaskChar(char16_t& character, int32_t position) override;

protected:
    TuiCustomDateEdit(rtl::TComponent* owner, const rtl::TMetaclass& propertiesClass);

    virtual void CreateCalendar();
    virtual void CalendarDateChosen();
    virtual const rtl::TMetaclass& GetCalendarClass() const { return TuiPopupCalendar::StaticClass(); }
    virtual rtl::TDateTime ReadDate();
    // The display text of a date chosen in the popup.
    virtual rtl::UnicodeString FormatDateValue(rtl::TDateTime date);
    virtual void WriteDate(rtl::TDateTime date);

    rtl::Variant GetEditValueFromDisplay() override;
    void ApplyEditValue(const rtl::Variant& value, bool validated) override;
    void ValidateDisplayValue(rtl::Variant& displayValue, rtl::UnicodeString& errorText, bool& error) override;
    void CorrectRange() override;
    bool PassesTextToMask() const override;
    void RevalidateMaskText() override {}
    bool CanDropDown() override { return true; }
    void DropDown() override;
    void PreparePopup() override;
    void SetupPopupWindow() override;
    void PopupWindowShown() override;
    void PopupWindowClosed() override;

private:
    // The value of a text: a date typed without a time gets the remembered time (date kind with SaveTime).
    rtl::Variant PrepareEditValue(const rtl::UnicodeString& text);
    // The value WriteDate gives date: Null for the null date; in the date kind a date without a time takes the
    // remembered one (SaveTime) or none.
    rtl::Variant DateValue(rtl::TDateTime date);
    // The whole days of date with the remembered time, taking the date's sign.
    rtl::TDateTime WithSavedTime(rtl::TDateTime date) const;
    void RememberTime(const rtl::Variant& value);
    bool HasValidateHandler();
    // The date of a committed text, with the remembered time of the date kind kept or taken.
    void ApplyCommittedDate(rtl::TDateTime date, rtl::Variant& displayValue, rtl::UnicodeString& errorText,
                            bool& error);
    void ApplyEmpty(rtl::Variant& displayValue);
    void SetupCalendar(TuiPopupCalendar& calendar);

    TuiPopupCalendar* FCalendar = nullptr; // owned by this editor as a component
    rtl::TDateTime FPopupDate;
    rtl::TDateTime FSavedTime = 0;
};

class TuiDateEdit : public TuiCustomDateEdit {
    RTL_DECLARE_CLASS(TuiDateEdit, TuiCustomDateEdit)
public:
    explicit TuiDateEdit(rtl::TComponent* owner) : TuiCustomDateEdit(owner, TuiDateEditProperties::StaticClass()) {}
    const rtl::TMetaclass& GetPropertiesClass() const override { return TuiDateEditProperties::StaticClass(); }
    TuiDateEditProperties& DateEditProperties() const { return static_cast<TuiDateEditProperties&>(Properties()); }
};

// The popup window of the date editor. It sees the keys of the controls in the calendar first and passes on to the
// calendar those that close the popup: Escape from a date button, or from the time editor holding no change of the
// user's (which Escape would undo first); Alt+Up, Alt+Down and F4 from anywhere.
class TuiDateEditPopupWindow : public TuiPopupEditPopupWindow {
    RTL_DECLARE_CLASS(TuiDateEditPopupWindow, TuiPopupEditPopupWindow)
public:
    explicit TuiDateEditPopupWindow(rtl::TComponent* owner);

protected:
    void KeyDown(uint16_t& key, vcl::TShiftState shift) override;

private:
    // The calendar of the editor the popup belongs to; nullptr before the editor made one.
    TuiPopupCalendar* Calendar() const;
    bool IsCalendarKey(const TuiPopupCalendar& calendar, uint16_t key, vcl::TShiftState shift) const;
};

// The repository item of the date editor.
class TuiEditRepositoryDateItem : public TuiEditRepositoryItemOf<TuiDateEditProperties> {
    RTL_DECLARE_CLASS(TuiEditRepositoryDateItem, TuiEditRepositoryItemOf<TuiDateEditProperties>)
public:
    using TuiEditRepositoryItemOf::TuiEditRepositoryItemOf;
};

// The filter edit helper of the date editor: the comparisons and blank tests, extended also the ranges, lists and
// relative dates; the value editor takes an unreadable text as Null and types under the regular expression.
class TuiFilterDateEditHelper : public TuiFilterDropDownEditHelper {
    RTL_DECLARE_CLASS(TuiFilterDateEditHelper, TuiFilterDropDownEditHelper)
public:
    static const TuiFilterDateEditHelper& Instance();

    const rtl::TMetaclass* FilterEditClass() const override;
    TuiFilterControlOperators GetSupportedOperators(TuiCustomEditProperties& properties, const TuiValueType* valueType,
                                                    bool extended) const override;
    void PrepareFilterProperties(TuiCustomEditProperties& target, const TuiCustomEditProperties& source,
                                 bool keepButtons) const override;
};

// Registers the date properties ("DateEdit") and their filter helper once however often it is called; the balancing
// finalisation removes them.
void InitializeDateEditUnit();
void FinalizeDateEditUnit();

} // namespace ui
