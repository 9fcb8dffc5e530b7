/*
 * Turns text into date values, validates committed text and drives the popup calendar of the date
 * editor. In the date kind, FSavedTime remembers a time of day. It is taken from values given to
 * the editor (ApplyEditValue, RememberTime) or from a typed time, and PrepareEditValue, DateValue,
 * ApplyCommittedDate and CalendarDateChosen add it back to a date that comes without one. The
 * calendar is made at the first drop-down and prepared from the stored or typed date in
 * SetupCalendar. It reports a choice through CalendarDateChosen, which writes value and text as a
 * user change. The popup window forwards closing keys to the calendar; the filter helper and a
 * counted registration complete the file.
 */
#include "ui/editors/calendar/uiDateEdit.h"

#include "rtl/WindowsApi.h"
#include "rtl/variants/VariantConversions.h"
#include "ui/core/system/uxResourceStrings.h"
#include "ui/data/dates/uiDateClock.h"
#include "ui/data/dates/uiDateText.h"
#include "ui/data/dates/uiDateUtils.h"
#include "ui/data/locale/uiFormats.h"
#include "ui/editors/dropdown/popup/uiEditPopupWindow.h"
#include "ui/editors/filter/uiFilterEditHelper.h"
#include "ui/editors/framework/strings/uiEditConsts.h"
#include "ui/editors/spin/uiTimeEdit.h"

#include <cmath>

namespace ui {

namespace {

// The filter-control operators "is yesterday" .. "is future".
constexpr int32_t FirstExtendedDateOperator = 11;
constexpr int32_t LastExtendedDateOperator = 36;

// The time format of the locale's date-time pattern: as far as it goes down to seconds.
TuiTimeEditTimeFormat LocaleTimeFormat(const TuiDateTimeFormatInfo& info) {
    // Seconds defined gives tfHourMinSec, minutes only gives tfHourMin and hours only gives
    // tfHour. A pattern with no time element at all falls back to tfHourMinSec.
    if (info.DefinedItems[dtiSecond]) {
        return tfHourMinSec;
    }
    if (info.DefinedItems[dtiMinute]) {
        return tfHourMin;
    }
    return info.DefinedItems[dtiHour] ? tfHour : tfHourMinSec;
}

bool LocaleUses24Hours(const TuiDateTimeFormatInfo& info) {
    const TuiDateTimeFormatItem* hour = HourElementOf(info);
    // Without an hour element the calendar is told to use the 12-hour format.
    return hour != nullptr && hour->Text.starts_with(u"24");
}

struct TDateEditUnit {
    int32_t Starts = 0;
};

// A function-local static exists from its first use, whatever order static objects are initialised
// in.
TDateEditUnit& DateEditUnit() {
    static TDateEditUnit unit;
    return unit;
}

} // namespace

TuiCustomDateEdit::TuiCustomDateEdit(rtl::TComponent* owner)
    : TuiCustomDateEdit(owner, TuiCustomDateEditProperties::StaticClass()) {}

TuiCustomDateEdit::TuiCustomDateEdit(rtl::TComponent* owner, const rtl::TMetaclass& propertiesClass)
    : TuiCustomPopupEdit(owner, propertiesClass), FPopupDate(NullDate) {
    vcl::TControlStyle style = ControlStyle();
    style.Exclude(vcl::csSetCaption);
    SetControlStyle(style);
    // The popup shows without a modal loop of its own.
    if (PopupWindow() != nullptr) {
        PopupWindow()->SetModalLoop(false);
    }
}

TuiCustomDateEdit::~TuiCustomDateEdit() {
    if (IsPopupShown()) {
        RestorePopupControl();
    }
    // The calendar's look and feel follows the popup window's: it goes first.
    rtl::TComponent::Free(std::exchange(FCalendar, nullptr));
    DestroyPopupWindow();
}

rtl::TDateTime TuiCustomDateEdit::PopupShownDate() const {
    return FPopupDate == NullDate ? ClockToday() : rtl::DateOf(FPopupDate);
}

// Value and text.

rtl::TDateTime TuiCustomDateEdit::WithSavedTime(rtl::TDateTime date) const {
    const rtl::TDateTime days = std::trunc(date);
    // The sign keeps the time's size as the day fraction. Date 45000.0 with a saved 0.5 gives
    // 45000.5, and -2.0 gives -2.5.
    return days + (date >= 0 ? FSavedTime : -FSavedTime);
}

rtl::Variant TuiCustomDateEdit::PrepareEditValue(const rtl::UnicodeString& text) {
    TuiCustomDateEditProperties& properties = GetDateProperties();
    rtl::Variant value = properties.TextToDateValue(text);
    // The value is returned as read for a Null text, for the date-time kind, or when SaveTime is
    // off.
    if (value.IsNull() || properties.Kind() != ckDate || !properties.SaveTime()) {
        return value;
    }
    const rtl::TDateTime date = rtl::VarToDateTime(value);
    // A typed time wins; only a bare date gets the remembered time.
    if (date != NullDate && !HasTimePart(date)) {
        value = rtl::Variant::FromDateTime(WithSavedTime(date));
    }
    return value;
}

rtl::Variant TuiCustomDateEdit::GetEditValueFromDisplay() {
    return PrepareEditValue(GetDisplayText());
}

rtl::TDateTime TuiCustomDateEdit::ReadDate() {
    const rtl::Variant& value = EditValue();
    // A date or number converts directly. A string is read like typed text, so it too gains the
    // remembered time. Anything else counts as no date.
    if (IsDateOrNumberValue(value)) {
        return rtl::VarToDateTime(value);
    }
    if (!rtl::VarIsStr(value)) {
        return NullDate;
    }
    const rtl::Variant date = PrepareEditValue(rtl::VarToStr(value));
    return date.IsNull() ? NullDate : rtl::VarToDateTime(date);
}

rtl::Variant TuiCustomDateEdit::DateValue(rtl::TDateTime date) {
    if (date == NullDate) {
        return rtl::Variant::Null();
    }
    TuiCustomDateEditProperties& properties = GetDateProperties();
    // A date that carries its own time keeps it, even in the date kind.
    if (properties.Kind() == ckDate && !HasTimePart(date)) {
        date = properties.SaveTime() ? WithSavedTime(date) : std::trunc(date);
    }
    return rtl::Variant::FromDateTime(date);
}

void TuiCustomDateEdit::WriteDate(rtl::TDateTime date) {
    SetEditValue(DateValue(date));
}

void TuiCustomDateEdit::RememberTime(const rtl::Variant& value) {
    // Cleared first, so SaveTime off, or a value that is no date, leaves no time remembered.
    FSavedTime = 0;
    if (!GetDateProperties().SaveTime()) {
        return;
    }
    rtl::TDateTime date = NullDate;
    if (rtl::VarIsStr(value)) {
        if (TryConvertTextToDateTime(rtl::VarToStr(value), !GetFormatController().UseRuntimeDateFormats(), date)) {
            FSavedTime = rtl::TimeOf(date);
        }
    } else if (IsDateOrNumberValue(value)) {
        FSavedTime = rtl::TimeOf(rtl::VarToDateTime(value));
    }
}

void TuiCustomDateEdit::ApplyEditValue(const rtl::Variant& value, bool validated) {
    if (ComponentState().Contains(rtl::TComponentState::csDestroying)) {
        return;
    }
    // The values the user's typing passes through are no values to remember a time from.
    if (GetDateProperties().Kind() == ckDate && !UserEditInProgress()) {
        RememberTime(value);
    }
    TuiCustomPopupEdit::ApplyEditValue(value, validated);
}

void TuiCustomDateEdit::UpdateDisplay() {
    if (!UserEditInProgress()) {
        TuiCustomPopupEdit::UpdateDisplay();
    }
}

bool TuiCustomDateEdit::PassesTextToMask() const {
    // The text goes through the mask only while the focused editor is being typed in, or during
    // validation.
    return (HandleAllocated() && Focused()) || IsValidating();
}

bool TuiCustomDateEdit::AcceptsMaskChar(char16_t& character, int32_t position) {
    // Time elements are looked up one position lower than the mask position. A character outside
    // every time element passes this check.
    const std::optional<TuiDateEditTimeElement> element = GetDateProperties().FindTimeElement(position - 1);
    if (!element) {
        return true;
    }
    // TwelveHours is negated to give the 24-hour flag.
    return AcceptTimeChar(*this, element->Part, element->Start, !element->TwelveHours, position - 1, character);
}

void TuiCustomDateEdit::CorrectRange() {
    TuiCustomDateEditProperties& properties = GetDateProperties();
    const rtl::TDateTime date = ReadDate();
    if (date == NullDate) {
        return;
    }
    // Bound 0 is the minimum and bound 1 the maximum, and each is checked only when set. Example:
    // minimum 1 Jan and value 31 Dec gives 1 Jan, written through WriteDate so a saved time is
    // added. ChangedByUser is passed on as it stands.
    if (properties.IsRangeBoundSet(0) && date < properties.MinDate()) {
        RunWithUserEdit(ChangedByUser(), [&] { WriteDate(properties.MinDate()); });
    } else if (properties.IsRangeBoundSet(1) && date > properties.MaxDate()) {
        RunWithUserEdit(ChangedByUser(), [&] { WriteDate(properties.MaxDate()); });
    }
}

// Validation.

bool TuiCustomDateEdit::HasValidateHandler() {
    // The editor's own handler counts first, then the handler of its repository item.
    if (Properties().OnValidate()) {
        return true;
    }
    const TuiEditRepositoryItem* item = RepositoryItem();
    return item != nullptr && item->Properties().OnValidate();
}

// The committed text reads as date (not null). The date kind keeps the time of day: a typed time becomes the
// remembered one, a date alone takes it.
void TuiCustomDateEdit::ApplyCommittedDate(rtl::TDateTime date, rtl::Variant& displayValue,
                                           rtl::UnicodeString& errorText, bool& error) {
    TuiCustomDateEditProperties& properties = GetDateProperties();
    // CheckRange may set error and errorText; the display value is formatted whatever it reports.
    properties.CheckRange(rtl::Variant::FromDateTime(date), errorText, error);
    if (properties.Kind() == ckDate) {
        // Example: typed "5/3 14:30" remembers 14:30 as FSavedTime. A bare date with SaveTime and
        // a remembered 0.5 becomes date + 0.5. A bare date without SaveTime clears the memory.
        if (HasTimePart(date)) {
            FSavedTime = rtl::TimeOf(date);
        } else if (properties.SaveTime()) {
            date = WithSavedTime(date);
        } else {
            FSavedTime = 0;
        }
    }
    displayValue = rtl::Variant(properties.FormatForDisplay(date));
}

// No date: Null, and the remembered time goes with the date it belonged to.
void TuiCustomDateEdit::ApplyEmpty(rtl::Variant& displayValue) {
    FSavedTime = 0;
    displayValue = rtl::Variant(GetDateProperties().EmptyText(true));
}

void TuiCustomDateEdit::ValidateDisplayValue(rtl::Variant& displayValue, rtl::UnicodeString& errorText, bool& error) {
    TuiCustomDateEditProperties& properties = GetDateProperties();
    // Set first; when error ends true this is the message, unless the handler replaced it.
    errorText = LoadResStringText(uiSDateError);
    rtl::TDateTime date = NullDate;
    // An empty-date text is no error: date stays null and ApplyEmpty runs.
    const auto hasText = [&] { return !properties.IsEmptyDateText(rtl::VarToStr(displayValue)); };
    const auto readText = [&] { error = hasText() && !TryTextToDate(rtl::VarToStr(displayValue), date); };
    bool handled = false;
    try {
        readText();
        // The handler sees a readable text in its formatted form. ValidateValue takes displayValue
        // by reference, so an accepted text is read again.
        if (HasValidateHandler()) {
            handled = true;
            if (!error && hasText()) {
                displayValue = rtl::Variant(properties.FormatForDisplay(date));
            }
            properties.ValidateValue(displayValue, errorText, *this, error);
            if (!error) {
                readText();
            }
        } else if (error && properties.DateOnError() != deNoChange) {
            const bool today = properties.DateOnError() == deToday;
            date = today ? (properties.Kind() == ckDate ? ClockToday() : ClockNow()) : NullDate;
            error = false;
        }
    } catch (const rtl::Exception&) {
        // An exception while reading or validating counts as a plain validation error.
        error = true;
    }
    if (!error) {
        if (date != NullDate) {
            ApplyCommittedDate(date, displayValue, errorText, error);
        } else {
            ApplyEmpty(displayValue);
        }
    }
    // An unhandled error puts back the text on display. A handler's error keeps the displayValue
    // it set.
    if (error && !handled) {
        displayValue = rtl::Variant(GetDisplayText());
    }
}

// The popup.

void TuiCustomDateEdit::CreateCalendar() {
    // The editor owns the calendar, which is placed in the popup window. The calendar asks to
    // close through ClosePopupWith, and its look and feel follows the popup's.
    FCalendar = static_cast<TuiPopupCalendar*>(GetCalendarClass().CreateInstance(this));
    FCalendar->SetOwnerEdit(this);
    FCalendar->SetParent(PopupWindow());
    FCalendar->SetOnCloseRequest([this](rtl::TObject*, TuiPopupCloseReason reason) { ClosePopupWith(reason); });
    FCalendar->LookAndFeel().SetMaster(&PopupLookAndFeel());
}

void TuiCustomDateEdit::DropDown() {
    if (FCalendar == nullptr) {
        CreateCalendar();
    }
    // Set on every drop-down, also for an existing calendar, before the base class shows the
    // popup.
    GetDateProperties().SetPopupControl(FCalendar);
    TuiCustomPopupEdit::DropDown();
}

void TuiCustomDateEdit::PreparePopup() {
    TuiCustomPopupEdit::PreparePopup();
    // The calendar is set to no alignment after the base preparation, so it is not aligned inside
    // the popup window.
    FCalendar->SetAlign(vcl::alNone);
}

void TuiCustomDateEdit::SetupPopupWindow() {
    TuiCustomPopupEdit::SetupPopupWindow();
    SetupCalendar(*FCalendar);
}

void TuiCustomDateEdit::SetupCalendar(TuiPopupCalendar& calendar) {
    TuiCustomDateEditProperties& properties = GetDateProperties();
    calendar.HandleNeeded();
    calendar.SetColor(ActiveEditStyle().Color());
    calendar.SetFlat(calendar.LookAndFeel().Kind() != lfStandard);
    calendar.SetDateButtons(properties.DateButtons());
    // The chosen-date handler is cleared during setup, so ChooseDate and the other setters report
    // no choice. It is set again at the end.
    calendar.SetOnDateChosen({});
    rtl::TDateTime date = NullDate;
    // While the focused editor holds user typing, the popup opens on the typed text rather than
    // the stored value.
    if (HandleAllocated() && Focused() && ChangedByUser()) {
        const rtl::Variant typed = PrepareEditValue(GetDisplayText());
        date = typed.IsNull() ? NullDate : rtl::VarToDateTime(typed);
    } else {
        date = ReadDate();
    }
    // FPopupDate keeps the null date for no value; only the calendar falls back to today.
    FPopupDate = date;
    if (date == NullDate) {
        date = ClockToday();
    }
    // The date kind's time is not shown in the calendar; CalendarDateChosen takes it back from
    // FPopupDate.
    if (properties.Kind() == ckDateTime) {
        calendar.TimeEdit().SetTime(rtl::TimeOf(date));
    }
    calendar.SetMonthStart(rtl::DateOf(date));
    calendar.ChooseDate(rtl::DateOf(date));
    calendar.Font().Assign(&EffectiveFont());
    calendar.Font().SetColor(vcl::clBtnText);
    const TuiDateTimeFormatInfo& elements = GetFormatController().DateTimeElements();
    calendar.SetArrowsForYear(properties.ArrowsForYear());
    calendar.SetKind(properties.Kind());
    calendar.SetTimeFormat(LocaleTimeFormat(elements));
    calendar.SetUse24HourFormat(LocaleUses24Hours(elements));
    calendar.SetWeekNumbers(properties.WeekNumbers());
    calendar.SetYearsInMonthList(properties.YearsInMonthList());
    calendar.Recalculate();
    calendar.SetOnDateChosen([this](rtl::TObject*) { CalendarDateChosen(); });
}

void TuiCustomDateEdit::PopupWindowShown() {
    TuiCustomPopupEdit::PopupWindowShown();
    FCalendar->Recalculate();
    FCalendar->UpdateHotCaption();
}

void TuiCustomDateEdit::PopupWindowClosed() {
    TuiCustomPopupEdit::PopupWindowClosed();
    if (FCalendar != nullptr) {
        FCalendar->UpdateHotCaption();
    }
}

rtl::UnicodeString TuiCustomDateEdit::FormatDateValue(rtl::TDateTime date) {
    TuiCustomDateEditProperties& properties = GetDateProperties();
    rtl::Variant display;
    properties.PrepareDisplayValue(rtl::Variant::FromDateTime(date), display, true);
    // A masked input kind, or the null date, uses the prepared display text as it is.
    if (properties.InputKind() != ikStandard || date == NullDate) {
        return rtl::VarToStr(display);
    }
    // Without a mask the short format may lose the century: the text must read back as the same day.
    const rtl::Variant readBack = PrepareEditValue(rtl::VarToStr(display));
    // Example: if a two-digit-year text reads back into another century, the whole days differ and
    // the fuller text below is used.
    if (!readBack.IsNull() && std::trunc(rtl::VarToDateTime(readBack)) == std::trunc(date)) {
        return rtl::VarToStr(display);
    }
    // The time is formatted only when ShouldShowTime says so; otherwise only the day is formatted.
    const rtl::TDateTime shown = properties.ShouldShowTime(true, date) ? date : rtl::DateOf(date);
    return rtl::TrimRight(DateToDisplayText(false, properties.Kind() == ckDateTime, true, shown));
}

// The popup's choice: the date-time kind takes the time editor's time, the date kind the time the value had.
void TuiCustomDateEdit::CalendarDateChosen() {
    TuiCustomDateEditProperties& properties = GetDateProperties();
    // Recorded first, so the close reason is accept even when the value turns out unchanged.
    RecordCloseReason(pcrAccept);
    rtl::TDateTime date = FCalendar->CurrentDate();
    if (date != NullDate) {
        const rtl::TDateTime days = std::trunc(date);
        if (properties.Kind() == ckDateTime) {
            const rtl::TDateTime time = rtl::TimeOf(FCalendar->TimeEdit().Time());
            // Days 45000 with time 0.75 gives 45000.75; days -2 gives -2.75.
            date = days + (days >= 0 ? time : -time);
        } else if (properties.SaveTime()) {
            // With no popup date, no time is added.
            const rtl::TDateTime time = FPopupDate == NullDate ? 0 : rtl::TimeOf(FPopupDate);
            date = date + (date >= 0 ? time : -time);
        }
    }
    const rtl::UnicodeString form = FormatDateValue(date);
    // Same value and same text: nothing is written and no edit begins.
    if (ReadDate() == date && GetDisplayText() == form) {
        return;
    }
    // If editing cannot begin, the choice is dropped.
    if (!TryBeginEdit()) {
        return;
    }
    // Change events are locked around the three writes and unlocked on both paths, so an exception
    // cannot leave them locked.
    LockChangeEvents(true);
    try {
        // The user's choice: the value-changed notice goes out, unlike a program's WriteDate.
        TuiCustomEdit::AssignEditValue(DateValue(date));
        SetChangedByUser(true);
        SetDisplayValue(rtl::Variant(form));
        SelectAll();
    } catch (...) {
        LockChangeEvents(false);
        throw;
    }
    LockChangeEvents(false);
}

// TuiDateEditPopupWindow

TuiDateEditPopupWindow::TuiDateEditPopupWindow(rtl::TComponent* owner) : TuiPopupEditPopupWindow(owner) {
    SetKeyPreview(true);
}

TuiPopupCalendar* TuiDateEditPopupWindow::Calendar() const {
    const auto* edit = dynamic_cast<const TuiCustomDateEdit*>(OwnerControl());
    return edit != nullptr ? edit->Calendar() : nullptr;
}

bool TuiDateEditPopupWindow::IsCalendarKey(const TuiPopupCalendar& calendar, uint16_t key,
                                           vcl::TShiftState shift) const {
    switch (key) {
    case VK_ESCAPE: {
        const vcl::TWinControl* focused = ActiveControl();
        const TuiTimeEdit& timeEdit = calendar.TimeEdit();
        // The focus counts as inside the time editor when it is the editor itself or one of its
        // child controls.
        const bool inTimeEdit = focused != nullptr && (focused == &timeEdit || timeEdit.ContainsControl(focused));
        return calendar.IsDateButton(focused) || (inTimeEdit && !timeEdit.ChangedByUser());
    }
    case VK_UP:
    case VK_DOWN:
        return shift.Contains(vcl::ssAlt);
    case VK_F4:
        return !shift.Contains(vcl::ssAlt);
    default:
        return false;
    }
}

// A key the calendar takes is consumed, so that a focused calendar does not handle it a second time.
void TuiDateEditPopupWindow::KeyDown(uint16_t& key, vcl::TShiftState shift) {
    // The base class goes first; a key it consumed (set to 0) is not passed on.
    TuiPopupEditPopupWindow::KeyDown(key, shift);
    TuiPopupCalendar* calendar = Calendar();
    if (key == 0 || calendar == nullptr || !IsCalendarKey(*calendar, key, shift)) {
        return;
    }
    calendar->HandleKey(key, shift);
    key = 0;
}

// Registration.

const rtl::TMetaclass& TuiCustomDateEditProperties::GetPopupWindowClass() const {
    return TuiDateEditPopupWindow::StaticClass();
}

const rtl::TMetaclass& TuiDateEditProperties::GetContainerClass() const {
    return TuiDateEdit::StaticClass();
}

const TuiFilterDateEditHelper& TuiFilterDateEditHelper::Instance() {
    static const TuiFilterDateEditHelper helper;
    return helper;
}

const rtl::TMetaclass* TuiFilterDateEditHelper::FilterEditClass() const {
    return &TuiDateEdit::StaticClass();
}

TuiFilterControlOperators TuiFilterDateEditHelper::GetSupportedOperators(TuiCustomEditProperties&, const TuiValueType*,
                                                                         bool extended) const {
    TuiFilterControlOperators operators = NumericFilterControlOperators(false);
    if (extended) {
        // The extended set adds operators 11 through 36 inclusive.
        operators |= FilterControlOperatorRange(FirstExtendedDateOperator, LastExtendedDateOperator);
    }
    return operators;
}

void TuiFilterDateEditHelper::PrepareFilterProperties(TuiCustomEditProperties& target,
                                                      const TuiCustomEditProperties& source, bool keepButtons) const {
    TuiFilterDropDownEditHelper::PrepareFilterProperties(target, source, keepButtons);
    // Properties of any other class get only the base preparation.
    auto* date = dynamic_cast<TuiCustomDateEditProperties*>(&target);
    if (date == nullptr) {
        return;
    }
    // BeginUpdate and EndUpdate bundle the four settings into one update.
    date->BeginUpdate();
    date->SetDateButtons({btnClear, btnToday});
    date->SetDateOnError(deNull);
    date->SetInputKind(ikRegExpr);
    date->SetSaveTime(true);
    date->EndUpdate();
}

void InitializeDateEditUnit() {
    // Post-increment: only the call that finds the count at 0 registers; later calls only count.
    if (DateEditUnit().Starts++ != 0) {
        return;
    }
    GetEditPropertiesRegistry().Register(&TuiDateEditProperties::StaticClass(),
                                         LoadResStringText(suiSEditRepositoryDateItem));
    GetFilterEditsController().RegisterHelper(TuiDateEditProperties::StaticClass(),
                                              TuiFilterDateEditHelper::Instance());
}

void FinalizeDateEditUnit() {
    TDateEditUnit& unit = DateEditUnit();
    // A finalisation at count 0 does nothing. Only the call that brings the count back to 0
    // unregisters, in reverse order of registration.
    if (unit.Starts == 0 || --unit.Starts != 0) {
        return;
    }
    UnregisterFilterEditHelper(TuiDateEditProperties::StaticClass(), TuiFilterDateEditHelper::Instance());
    GetEditPropertiesRegistry().Unregister(&TuiDateEditProperties::StaticClass());
}

} // namespace ui
