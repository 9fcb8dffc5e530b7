#pragma once
// TuiCustomDateEditProperties: the description of a date editor, the popup editor of a date (or a date and time) that
// is typed under a mask of the locale's format or picked in the popup calendar. The text converts to a date through
// the locale's formats and calendar; MinDate and MaxDate are the editor's MinValue and MaxValue, 0 meaning no bound.

#include "ui/editors/calendar/uiCalendar.h"
#include "ui/editors/dropdown/edit/uiPopupEdit.h"
#include "ui/editors/mask/modes/uiMaskEditStandardMode.h"
#include "ui/editors/spin/uiTimeEditRules.h"

#include <cstdint>
#include <optional>

namespace ui {

// What an unreadable text gives at commit: an error, today (now in the date-time kind) or Null.
enum TDateOnError : uint8_t { deNoChange, deToday, deNull };
// How the date is typed: without a mask, under the standard mask or under the regular expression of the locale.
enum TuiInputKind : uint8_t { ikStandard, ikMask, ikRegExpr };

// A date, or a number read as one.
bool IsDateOrNumberValue(const rtl::Variant& value);
// The hour element of a format's elements; nullptr without one.
const TuiDateTimeFormatItem* HourElementOf(const TuiDateTimeFormatInfo& info);

// The assigned flags of the date properties: besides the text ones, DateButtons and InputKind.
class TuiDateEditPropertiesValues : public TuiTextEditPropertiesValues {
    RTL_DECLARE_CLASS(TuiDateEditPropertiesValues, TuiTextEditPropertiesValues)
public:
    explicit TuiDateEditPropertiesValues(rtl::TPersistent* owner) : TuiTextEditPropertiesValues(owner) {}

    void Assign(const rtl::TPersistent* source) override;
    void ResetAssigned() override;

    bool DateButtons() const { return FDateButtons; }
    void SetDateButtons(bool value) { SetFlag(FDateButtons, value); }
    bool InputKind() const { return FInputKind; }
    void SetInputKind(bool value) { SetFlag(FInputKind, value); }
    bool MinDate() const { return MinValue(); }
    bool MaxDate() const { return MaxValue(); }

private:
    bool FDateButtons = false;
    bool FInputKind = false;
};

// A time element of the date-time mask under a text position.
struct TuiDateEditTimeElement {
    TuiTimeEditPart Part = tepHours;
    int32_t Start = 0;
    int32_t Length = 0;
    bool TwelveHours = false;
};

class TuiCustomDateEditProperties : public TuiCustomPopupEditProperties {
    RTL_DECLARE_CLASS(TuiCustomDateEditProperties, TuiCustomPopupEditProperties)
public:
    explicit TuiCustomDateEditProperties(rtl::TPersistent* owner);

    // The popup properties, the assigned flags and the date settings, inside one update.
    void Assign(const rtl::TPersistent* source) override;
    TuiDateEditPropertiesValues& AssignedValues() const;

    bool ArrowsForYear() const { return FArrowsForYear; }
    void SetArrowsForYear(bool value) { SetAndNotify(FArrowsForYear, value); }
    // The stored set when assigned, else Clear and Today (the date kind) or Clear and Now (the date-time kind).
    TDateButtons DateButtons() const;
    void SetDateButtons(TDateButtons value);
    TDateOnError DateOnError() const { return FDateOnError; }
    void SetDateOnError(TDateOnError value) { SetAndNotify(FDateOnError, value); }
    // ikStandard under a locale calendar that is not the Gregorian one; else the stored kind when assigned, else
    // ikRegExpr (the date kind) or ikMask (the date-time kind).
    TuiInputKind InputKind() const;
    void SetInputKind(TuiInputKind value);
    TuiCalendarKind Kind() const { return FKind; }
    void SetKind(TuiCalendarKind value);
    // A date typed without a time keeps the time of day of the value it replaces.
    bool SaveTime() const { return FSaveTime; }
    void SetSaveTime(bool value) { SetAndNotify(FSaveTime, value); }
    // The date kind shows a time of day the value has.
    bool ShowTime() const { return FShowTime; }
    void SetShowTime(bool value) { SetAndNotify(FShowTime, value); }
    bool WeekNumbers() const { return FWeekNumbers; }
    void SetWeekNumbers(bool value) { SetAndNotify(FWeekNumbers, value); }
    bool YearsInMonthList() const { return FYearsInMonthList; }
    void SetYearsInMonthList(bool value) { SetAndNotify(FYearsInMonthList, value); }
    rtl::TDateTime MinDate() { return GetMinValue(); }
    void SetMinDate(rtl::TDateTime value) { SetMinValue(value); }
    rtl::TDateTime MaxDate() { return GetMaxValue(); }
    void SetMaxDate(rtl::TDateTime value) { SetMaxValue(value); }

    // The text of no date: the mask's empty text; editing a date-time mask, its time part shows midnight.
    rtl::UnicodeString EmptyText(bool editing);
    // The text holds no date: it is empty, the empty text, or its date part is blank (a date-time mask emptied by
    // the user keeps its time part, which alone would read as a time on 30 December 1899).
    bool IsEmptyDateText(const rtl::UnicodeString& text);
    // Null for the empty text; else the date the text reads as; an unreadable text gives now or today with deToday,
    // otherwise Null.
    rtl::Variant TextToDateValue(const rtl::UnicodeString& text);
    // Whether a date shows its time of day.
    bool ShouldShowTime(bool editing, rtl::TDateTime date) const;
    // The display form of a committed date.
    rtl::UnicodeString FormatForDisplay(rtl::TDateTime date) const;
    // The time element of the generated date-time mask under a 0-based text position.
    virtual std::optional<TuiDateEditTimeElement> FindTimeElement(int32_t position);
    // The blank of a mask position: zeros in the time elements, spaces elsewhere.
    virtual char16_t GetMaskBlank(int32_t position);

    // The locale's formats changed: the mask follows them.
    void FormatChanged() override;

    const rtl::TMetaclass& GetPopupWindowClass() const override;
    bool DefersPostOnCloseUp() const override { return true; }
    bool IsPopupSizingAllowed() const override { return false; }
    bool SupportsRange() const override { return true; }
    // Both bounds set: they apply only when MaxDate > MinDate; otherwise a bound applies when it is not 0.
    bool IsRangeBoundSet(int32_t bound) override;
    TuiEditDisplayFormatOptions GetDisplayFormatOptions() const override { return {dfoSupports, dfoNoCurrencyValue}; }
    bool CanShowDataDisplayText(bool editing) override { return IsProviderDisplayFormatDefined(editing); }
    std::unique_ptr<TuiMaskEditCustomMode> CreateMode(TuiEditMaskKind kind, IuiMaskEditModeSite* site,
                                                      const TuiMaskEditModeOptions& options) override;
    // A value that is no date raises EConvertError "Could not convert to date".
    void PrepareDisplayValue(const rtl::Variant& editValue, rtl::Variant& displayValue, bool editing) override;
    bool IsEditValueValid(rtl::Variant& value, bool editing) override;

protected:
    bool IsGeneratedDateTimeMask();

private:
    void UpdateDateMask();
    rtl::UnicodeString DisplayTextOf(const rtl::Variant& value, bool editing);

    bool FArrowsForYear = true;
    TDateButtons FDateButtons{btnClear, btnToday};
    TDateOnError FDateOnError = deNoChange;
    TuiInputKind FInputKind = ikRegExpr;
    TuiCalendarKind FKind = ckDate;
    bool FSaveTime = true;
    bool FShowTime = true;
    bool FWeekNumbers = false;
    bool FYearsInMonthList = true;
};

class TuiDateEditProperties : public TuiCustomDateEditProperties {
    RTL_DECLARE_CLASS(TuiDateEditProperties, TuiCustomDateEditProperties)
public:
    explicit TuiDateEditProperties(rtl::TPersistent* owner) : TuiCustomDateEditProperties(owner) {}
    // The date editor control; defined with it.
    const rtl::TMetaclass& GetContainerClass() const override;
};

// The standard mask mode of the date editor: date places show blanks, time places zeros.
class TuiDateEditMaskStandardMode : public TuiMaskEditStandardMode {
public:
    TuiDateEditMaskStandardMode(TuiCustomDateEditProperties& properties, IuiMaskEditModeSite* site,
                                const TuiMaskEditModeOptions& options, const IuiRegExprSeparators& separators)
        : TuiMaskEditStandardMode(site, options, separators), FProperties(properties) {}

    char16_t GetBlank(int32_t position) const override { return FProperties.GetMaskBlank(position - 1); }

private:
    TuiCustomDateEditProperties& FProperties;
};

} // namespace ui
