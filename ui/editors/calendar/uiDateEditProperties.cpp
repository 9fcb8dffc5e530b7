#include "ui/editors/calendar/uiDateEditProperties.h"

#include "rtl/core/Exceptions.h"
#include "rtl/text/StringUtils.h"
#include "rtl/variants/VariantConversions.h"
#include "ui/core/system/uxResourceStrings.h"
#include "ui/data/dates/uiCalendarTable.h"
#include "ui/data/dates/uiDateClock.h"
#include "ui/data/dates/uiDateDisplay.h"
#include "ui/data/dates/uiDateText.h"
#include "ui/data/dates/uiDateUtils.h"
#include "ui/data/locale/uiFormats.h"
#include "ui/editors/framework/strings/uiEditConsts.h"

namespace ui {

namespace {

// The time parts by the kind of a format element; hours, minutes, seconds and the designator only.
std::optional<TuiTimeEditPart> TimePartOfElement(TuiDateTimeFormatItemKind kind) {
    switch (kind) {
    case dtiHour:
        return tepHours;
    case dtiMinute:
        return tepMinutes;
    case dtiSecond:
        return tepSeconds;
    case dtiDesignator:
        return tepDesignator;
    default:
        return std::nullopt;
    }
}

} // namespace

bool IsDateOrNumberValue(const rtl::Variant& value) {
    return value.VarType() == rtl::varDate || rtl::VarIsNumeric(value);
}

const TuiDateTimeFormatItem* HourElementOf(const TuiDateTimeFormatInfo& info) {
    for (const TuiDateTimeFormatItem& item : info.Items) {
        if (item.Kind == dtiHour) {
            return &item;
        }
    }
    return nullptr;
}

void TuiDateEditPropertiesValues::Assign(const rtl::TPersistent* source) {
    TuiTextEditPropertiesValues::Assign(source);
    if (const auto* values = dynamic_cast<const TuiDateEditPropertiesValues*>(source)) {
        SetDateButtons(values->FDateButtons);
        SetInputKind(values->FInputKind);
    }
}

void TuiDateEditPropertiesValues::ResetAssigned() {
    TuiTextEditPropertiesValues::ResetAssigned();
    SetDateButtons(false);
    SetInputKind(false);
}

TuiCustomDateEditProperties::TuiCustomDateEditProperties(rtl::TPersistent* owner)
    : TuiCustomPopupEditProperties(owner, TuiDateEditPropertiesValues::StaticClass()) {
    BeginUpdate();
    SetImmediateDropDown(false);
    SetPopupSizeable(false);
    SetCaseInsensitive(true);
    UpdateDateMask();
    EndUpdate(false);
}

TuiDateEditPropertiesValues& TuiCustomDateEditProperties::AssignedValues() const {
    return static_cast<TuiDateEditPropertiesValues&>(TuiCustomEditProperties::AssignedValues());
}

void TuiCustomDateEditProperties::Assign(const rtl::TPersistent* source) {
    const auto* date = dynamic_cast<const TuiCustomDateEditProperties*>(source);
    if (date == nullptr) {
        TuiCustomPopupEditProperties::Assign(source);
        return;
    }
    BeginUpdate();
    try {
        TuiCustomPopupEditProperties::Assign(source);
        FArrowsForYear = date->FArrowsForYear;
        FDateButtons = date->FDateButtons;
        FDateOnError = date->FDateOnError;
        FInputKind = date->FInputKind;
        FKind = date->FKind;
        FSaveTime = date->FSaveTime;
        FShowTime = date->FShowTime;
        FWeekNumbers = date->FWeekNumbers;
        FYearsInMonthList = date->FYearsInMonthList;
        AssignedValues().Assign(&date->AssignedValues());
        UpdateDateMask();
        Changed();
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

TDateButtons TuiCustomDateEditProperties::DateButtons() const {
    if (AssignedValues().DateButtons()) {
        return FDateButtons;
    }
    return FKind == ckDate ? TDateButtons{btnClear, btnToday} : TDateButtons{btnClear, btnNow};
}

void TuiCustomDateEditProperties::SetDateButtons(TDateButtons value) {
    if (AssignedValues().DateButtons() && FDateButtons == value) {
        return;
    }
    FDateButtons = value;
    BeginUpdate();
    AssignedValues().SetDateButtons(true);
    Changed();
    EndUpdate();
}

TuiInputKind TuiCustomDateEditProperties::InputKind() const {
    if (!IsGregorianCalendar(nullptr)) {
        return ikStandard;
    }
    if (AssignedValues().InputKind()) {
        return FInputKind;
    }
    return FKind == ckDate ? ikRegExpr : ikMask;
}

void TuiCustomDateEditProperties::SetInputKind(TuiInputKind value) {
    if (AssignedValues().InputKind() && FInputKind == value) {
        return;
    }
    FInputKind = value;
    BeginUpdate();
    AssignedValues().SetInputKind(true);
    UpdateDateMask();
    Changed();
    EndUpdate();
}

void TuiCustomDateEditProperties::SetKind(TuiCalendarKind value) {
    if (FKind == value) {
        return;
    }
    FKind = value;
    BeginUpdate();
    UpdateDateMask();
    Changed();
    EndUpdate();
}

void TuiCustomDateEditProperties::FormatChanged() {
    BeginUpdate();
    try {
        UpdateDateMask();
        TuiCustomPopupEditProperties::FormatChanged();
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

void TuiCustomDateEditProperties::UpdateDateMask() {
    const TuiFormatController& formats = GetFormatController();
    const bool withTime = FKind == ckDateTime;
    BeginUpdate();
    try {
        switch (InputKind()) {
        case ikMask:
            SetMaskKind(TuiEditMaskKind::emkStandard);
            SetEditMask(withTime ? formats.StandardDateTimeMask() : formats.StandardDateMask());
            break;
        case ikRegExpr:
            SetMaskKind(TuiEditMaskKind::emkRegExprEx);
            SetEditMask(withTime ? formats.DateTimePattern() : formats.DatePattern());
            break;
        case ikStandard:
            SetEditMask({});
            break;
        }
    } catch (...) {
        EndUpdate(false);
        throw;
    }
    EndUpdate(false);
}

bool TuiCustomDateEditProperties::IsGeneratedDateTimeMask() {
    return FKind == ckDateTime && InputKind() == ikMask && EditMask() == GetFormatController().StandardDateTimeMask();
}

rtl::UnicodeString TuiCustomDateEditProperties::EmptyText(bool editing) {
    rtl::UnicodeString text = GetMaskTemplate();
    if (!editing || !IsGeneratedDateTimeMask()) {
        return text;
    }
    const TuiFormatController& formats = GetFormatController();
    const auto timeLength = static_cast<size_t>(FormatPatternLength(formats.TimeElements(), formats.Settings()));
    const rtl::UnicodeString midnight = DateToDisplayText(true, true, false, 0);
    if (timeLength == 0 || text.size() < timeLength || midnight.size() < timeLength) {
        return text;
    }
    text.replace(text.size() - timeLength, timeLength, midnight.substr(midnight.size() - timeLength));
    return text;
}

bool TuiCustomDateEditProperties::IsEmptyDateText(const rtl::UnicodeString& text) {
    const rtl::UnicodeString& maskTemplate = GetMaskTemplate();
    if (text.empty() || text == maskTemplate || text == EmptyText(true)) {
        return true;
    }
    if (!IsGeneratedDateTimeMask()) {
        return false;
    }
    const TuiFormatController& formats = GetFormatController();
    const auto dateLength = static_cast<size_t>(FormatPatternLength(formats.DateElements(), formats.Settings()));
    return dateLength > 0 && text.size() >= dateLength && maskTemplate.size() >= dateLength &&
           text.compare(0, dateLength, maskTemplate, 0, dateLength) == 0;
}

rtl::Variant TuiCustomDateEditProperties::TextToDateValue(const rtl::UnicodeString& text) {
    if (IsEmptyDateText(text)) {
        return rtl::Variant::Null();
    }
    rtl::TDateTime date = NullDate;
    if (TryConvertTextToDateTime(text, !GetFormatController().UseRuntimeDateFormats(), date)) {
        return rtl::Variant::FromDateTime(date);
    }
    if (FDateOnError == deToday) {
        return rtl::Variant::FromDateTime(FKind == ckDateTime ? ClockNow() : ClockToday());
    }
    return rtl::Variant::Null();
}

bool TuiCustomDateEditProperties::ShouldShowTime(bool editing, rtl::TDateTime date) const {
    if (!editing) {
        return FKind != ckDate || FShowTime;
    }
    const bool hasTime = rtl::TimeOf(date) != 0;
    if (FKind == ckDateTime) {
        return hasTime || InputKind() == ikMask;
    }
    return FShowTime && hasTime && InputKind() == ikStandard;
}

rtl::UnicodeString TuiCustomDateEditProperties::FormatForDisplay(rtl::TDateTime date) const {
    return rtl::TrimRight(DateToDisplayText(InputKind() == ikMask, FKind == ckDateTime, false, date));
}

rtl::UnicodeString TuiCustomDateEditProperties::DisplayTextOf(const rtl::Variant& value, bool editing) {
    if (value.IsNull() || value.IsEmpty()) {
        return EmptyText(editing);
    }
    rtl::TDateTime date = NullDate;
    if (rtl::VarIsStr(value)) {
        const rtl::Variant converted = TextToDateValue(rtl::VarToStr(value));
        if (converted.IsNull() || rtl::VarToDateTime(converted) == NullDate) {
            throw rtl::EConvertError(LoadResStringText(uiSEditDateConvertError));
        }
        date = rtl::VarToDateTime(converted);
    } else if (IsDateOrNumberValue(value)) {
        date = rtl::VarToDateTime(value);
    } else {
        throw rtl::EConvertError(LoadResStringText(uiSEditDateConvertError));
    }
    if (date == NullDate) {
        return EmptyText(editing);
    }
    if (!ShouldShowTime(editing, date)) {
        date = rtl::DateOf(date);
    }
    const rtl::UnicodeString text = editing ? DateToDisplayText(InputKind() == ikMask, FKind == ckDateTime, false, date)
                                            : DateToDisplayText(false, false, false, date);
    return rtl::TrimRight(text);
}

void TuiCustomDateEditProperties::PrepareDisplayValue(const rtl::Variant& editValue, rtl::Variant& displayValue,
                                                      bool editing) {
    const rtl::UnicodeString text = DisplayTextOf(editValue, editing);
    if (editing && IsMasked()) {
        TuiCustomPopupEditProperties::PrepareDisplayValue(rtl::Variant(text), displayValue, true);
        return;
    }
    displayValue = rtl::Variant(text);
}

bool TuiCustomDateEditProperties::IsEditValueValid(rtl::Variant& value, bool) {
    if (!rtl::VarIsStr(value)) {
        return value.IsNull() || value.IsEmpty() || IsDateOrNumberValue(value);
    }
    try {
        const rtl::Variant date = TextToDateValue(rtl::VarToStr(value));
        return !date.IsNull() && rtl::VarToDateTime(date) != NullDate;
    } catch (const rtl::Exception&) {
        return false;
    }
}

bool TuiCustomDateEditProperties::IsRangeBoundSet(int32_t bound) {
    const rtl::TDateTime minDate = GetMinValue();
    const rtl::TDateTime maxDate = GetMaxValue();
    if (minDate != 0 && maxDate != 0) {
        return maxDate > minDate;
    }
    return (bound == 0 ? minDate : maxDate) != 0;
}

std::optional<TuiDateEditTimeElement> TuiCustomDateEditProperties::FindTimeElement(int32_t position) {
    if (!IsGeneratedDateTimeMask()) {
        return std::nullopt;
    }
    const TuiFormatController& formats = GetFormatController();
    const std::optional<TuiDateFormatElementPosition> element =
        LocateDateFormatElement(formats.DateTimeElements(), position, formats.Settings());
    if (!element) {
        return std::nullopt;
    }
    const std::optional<TuiTimeEditPart> part = TimePartOfElement(element->Kind);
    if (!part) {
        return std::nullopt;
    }
    const TuiDateTimeFormatItem* hour = HourElementOf(formats.DateTimeElements());
    return TuiDateEditTimeElement{*part, element->Start, element->Length,
                                  hour != nullptr && hour->Text.starts_with(u"12")};
}

char16_t TuiCustomDateEditProperties::GetMaskBlank(int32_t position) {
    const std::optional<TuiDateEditTimeElement> element = FindTimeElement(position);
    if (!element) {
        return u' ';
    }
    return element->Part == tepDesignator ? char16_t{0} : u'0';
}

std::unique_ptr<TuiMaskEditCustomMode> TuiCustomDateEditProperties::CreateMode(TuiEditMaskKind kind,
                                                                               IuiMaskEditModeSite* site,
                                                                               const TuiMaskEditModeOptions& options) {
    if (kind == TuiEditMaskKind::emkStandard) {
        return std::make_unique<TuiDateEditMaskStandardMode>(*this, site, options, LocaleRegExprSeparators());
    }
    return TuiCustomPopupEditProperties::CreateMode(kind, site, options);
}

} // namespace ui
