// The calendar's state: its children, settings, the month shown and the date chosen and the date buttons.

#include "ui/editors/calendar/uiCalendar.h"

#include "ui/core/controls/services/uiTimers.h"
#include "ui/core/system/uxResourceStrings.h"
#include "ui/data/dates/uiCalendarTable.h"
#include "ui/data/dates/uiDateClock.h"
#include "ui/data/dates/uiDateUtils.h"
#include "ui/editors/calendar/uiCalendarDays.h"
#include "ui/editors/calendar/uiClock.h"
#include "ui/editors/calendar/uiMonthListBox.h"
#include "ui/editors/choice/uiButton.h"
#include "ui/editors/framework/strings/uiEditConsts.h"
#include "ui/editors/spin/uiTimeEdit.h"

#include <cmath>
#include <utility>

namespace ui {

namespace {

// A date with a time of day added, the time taking the date's sign (before 30 December 1899 the time is the
// absolute fraction).
rtl::TDateTime WithTimeOfDay(rtl::TDateTime date, rtl::TDateTime time) {
    // Example: date -2 with time 0.25 gives -2.25, and date 3 with time 0.25 gives 3.25.
    return date < 0 ? date - time : date + time;
}

} // namespace

TuiCustomCalendar::TuiCustomCalendar(rtl::TComponent* owner)
    : TuiControl(owner), FStepTimer(std::make_unique<TuiTimer>(nullptr)) {
    // Click and double-click events start off because the kind starts as the date kind; SetKind
    // turns them on only for the date-time kind.
    vcl::TControlStyle style = ControlStyle();
    style.Include(vcl::csCaptureMouse);
    style.Include(vcl::csOpaque);
    style.Exclude(vcl::csClickEvents);
    style.Exclude(vcl::csDoubleClicks);
    SetControlStyle(style);
    // A new calendar chooses today and shows today's month.
    FCurrentDate = ClockToday();
    FMonthStart = CalendarMonthStartOf(*GetDefaultCalendarTable(), FCurrentDate);
    // A placeholder size. The real one comes from Recalculate, which does nothing until the window
    // exists.
    SetBounds(Left(), Top(), 20, 20);
    // The step timer stays off until a press on an arrow starts it. Each tick then calls
    // StepUnderMouse, at StepInterval apart.
    FStepTimer->SetEnabled(false);
    FStepTimer->SetInterval(StepInterval);
    FStepTimer->SetOnTimer([this](rtl::TObject*) { StepUnderMouse(); });
    FMonthList = new TuiMonthListBox(this);
    SetKeys({kAll, kArrows, kChars});
    // Children are created here but only get this control as their parent in InitControl.
    CreateChildren();
}

TuiCustomCalendar::~TuiCustomCalendar() {
    // The timer goes first so no tick reaches StepUnderMouse during teardown. Mouse tracking stops
    // before the month list is freed. The pointer is nulled so IsMonthListShowing sees null rather
    // than a freed list.
    FStepTimer.reset();
    StopMouseTracking(this);
    rtl::TComponent::Free(std::exchange(FMonthList, nullptr));
}

void TuiCustomCalendar::CreateChildren() {
    struct TButtonPlace {
        TCalendarButton Button;
        int32_t TabOrder;
    };
    // Tab orders 1 to 4 follow the time editor's 0, in the order Today, Now, Clear, OK.
    for (const TButtonPlace place :
         {TButtonPlace{btnToday, 1}, TButtonPlace{btnNow, 2}, TButtonPlace{btnClear, 3}, TButtonPlace{btnOk, 4}}) {
        auto* button = new TuiButton(this);
        button->SetTabOrder(place.TabOrder);
        // The Tag holds the button's enum value, which ButtonClick casts back to find the button
        // pressed.
        button->SetTag(place.Button);
        button->SetDefault(place.Button == btnOk);
        button->SetOnClick([this](rtl::TObject* sender) { ButtonClick(sender); });
        // Each child takes this calendar's look and feel as its master, so changes here reach it.
        button->LookAndFeel().SetMaster(&LookAndFeel());
        FButtons[place.Button] = button;
    }
    // Captions must exist before CalculateMetrics measures them for the button width.
    UpdateCaptions();
    FTimeEdit = new TuiTimeEdit(this);
    FTimeEdit->SetTabOrder(0);
    FTimeEdit->TimeEditProperties().SetCircular(true);
    // Every change in the time editor moves the clock and repaints the date-time line, through
    // TimeEditChanged.
    FTimeEdit->TimeEditProperties().SetOnChange([this](rtl::TObject*) { TimeEditChanged(); });
    FTimeEdit->EditStyle(essNormal).LookAndFeel().SetMaster(&LookAndFeel());
    FClock = new TuiClock(this);
    FClock->SetTabStop(false);
    FClock->LookAndFeel().SetMaster(&LookAndFeel());
}

void TuiCustomCalendar::UpdateCaptions() {
    TodayButton().SetCaption(LoadResStringText(uiSDatePopupToday));
    NowButton().SetCaption(LoadResStringText(uiSDatePopupNow));
    ClearButton().SetCaption(LoadResStringText(uiSDatePopupClear));
    OkButton().SetCaption(LoadResStringText(uiSDatePopupOK));
}

void TuiCustomCalendar::RefreshState() {
    // Captions come first because their widths decide the button width that Recalculate lays out.
    UpdateCaptions();
    Recalculate();
}

void TuiCustomCalendar::InitControl() {
    TuiControl::InitControl();
    for (vcl::TControl* child :
         {static_cast<vcl::TControl*>(FButtons[btnToday]), static_cast<vcl::TControl*>(FButtons[btnNow]),
          static_cast<vcl::TControl*>(FButtons[btnClear]), static_cast<vcl::TControl*>(FButtons[btnOk]),
          static_cast<vcl::TControl*>(FTimeEdit), static_cast<vcl::TControl*>(FClock)}) {
        // Parenting waits until the base initialisation has run. FontChanged then lays everything
        // out through Recalculate.
        child->SetParent(this);
    }
    FontChanged();
}

void TuiCustomCalendar::FontChanged() {
    TuiControl::FontChanged();
    Recalculate();
}

void TuiCustomCalendar::LookAndFeelChanged(TuiLookAndFeel*, TuiLookAndFeelValues) {
    // Any look-and-feel change lays the control out again, since the Office 2003 look changes
    // margins and header height.
    Recalculate();
}

// Settings.

void TuiCustomCalendar::SetArrowsForYear(bool value) {
    // Like the other setters, this acts only on a different value and then lays the control out
    // again.
    if (value != FArrowsForYear) {
        FArrowsForYear = value;
        Recalculate();
    }
}

void TuiCustomCalendar::SetDateButtons(TDateButtons value) {
    if (value == FDateButtons) {
        return;
    }
    FDateButtons = value;
    // OK is not set here; PlaceChildren, run by Recalculate, sets every button's visibility
    // including OK's.
    ClearButton().SetVisible(IsButtonShown(btnClear));
    NowButton().SetVisible(IsButtonShown(btnNow));
    TodayButton().SetVisible(IsButtonShown(btnToday));
    Recalculate();
}

void TuiCustomCalendar::SetFlat(bool value) {
    if (value != FFlat) {
        FFlat = value;
        Recalculate();
    }
}

void TuiCustomCalendar::SetKind(TuiCalendarKind value) {
    if (value == FKind) {
        return;
    }
    FKind = value;
    vcl::TControlStyle style = ControlStyle();
    // Click and double-click events are delivered only in the date-time kind.
    if (FKind == ckDateTime) {
        style.Include(vcl::csClickEvents);
        style.Include(vcl::csDoubleClicks);
    } else {
        style.Exclude(vcl::csClickEvents);
        style.Exclude(vcl::csDoubleClicks);
    }
    SetControlStyle(style);
    Recalculate();
}

void TuiCustomCalendar::SetWeekNumbers(bool value) {
    if (value != FWeekNumbers) {
        FWeekNumbers = value;
        Recalculate();
    }
}

void TuiCustomCalendar::SetTimeFormat(TuiTimeEditTimeFormat value) {
    // The time format lives in the time editor, so the comparison reads it back from there.
    if (value != FTimeEdit->TimeEditProperties().TimeFormat()) {
        FTimeEdit->TimeEditProperties().SetTimeFormat(value);
        Recalculate();
    }
}

void TuiCustomCalendar::SetUse24HourFormat(bool value) {
    if (value != FTimeEdit->TimeEditProperties().Use24HourFormat()) {
        FTimeEdit->TimeEditProperties().SetUse24HourFormat(value);
        Recalculate();
    }
}

bool TuiCustomCalendar::IsButtonShown(TCalendarButton button) const {
    switch (button) {
    case btnClear:
    case btnToday:
        return FDateButtons.Contains(button);
    case btnNow:
        return FKind == ckDateTime && FDateButtons.Contains(btnNow);
    case btnOk:
        break;
    }
    // OK, and any value outside the four, shows only in the date-time kind.
    return FKind == ckDateTime;
}

int32_t TuiCustomCalendar::ShownButtonCount() const {
    int32_t count = 0;
    // Counts the shown buttons, 0 to 4. GetOptimalSize widens the control to fit them.
    for (const TCalendarButton button : {btnToday, btnNow, btnClear, btnOk}) {
        count += IsButtonShown(button) ? 1 : 0;
    }
    return count;
}

bool TuiCustomCalendar::HasButtonBar() const {
    // The date kind has a bar only when Today or Clear shows, since Now and OK never show there.
    return FKind == ckDateTime || IsButtonShown(btnToday) || IsButtonShown(btnClear);
}

// Dates.

void TuiCustomCalendar::SetMonthStart(rtl::TDateTime date) {
    // The null date and dates outside the supported range leave the month shown unchanged.
    if (date == NullDate || !IsDateInSupportedRange(date)) {
        return;
    }
    // Any day maps to the first of its month, so a date in the month already shown stops here
    // without a repaint.
    const rtl::TDateTime monthStart = CalendarMonthStartOf(*GetDefaultCalendarTable(), date);
    if (monthStart == FMonthStart) {
        return;
    }
    FMonthStart = monthStart;
    // With year arrows, the arrow places depend on the widest month and year names, so they are
    // measured again. This happens only after a first layout.
    if (FMetricsValid && FArrowsForYear) {
        CalculateRects();
    }
    Invalidate();
}

void TuiCustomCalendar::SetCurrentDate(bool followMonth, rtl::TDateTime date) {
    if (date == FCurrentDate || !IsDateInSupportedRange(date)) {
        return;
    }
    FCurrentDate = date;
    // A null date leaves the month shown as it is; otherwise the time part is dropped before the
    // month is set.
    if (followMonth && date != NullDate) {
        SetMonthStart(rtl::DateOf(date));
    }
    // In the date-time kind the line at the top shows the date, so the whole control repaints.
    // Otherwise only the days' grid does.
    if (followMonth || FKind == ckDateTime) {
        Invalidate();
    } else {
        InvalidateRect(GridRect(), false);
    }
}

void TuiCustomCalendar::StepBy(TuiCalendarArrow arrow) {
    const TuiCustomCalendarTable& table = *GetDefaultCalendarTable();
    switch (arrow) {
    case caPreviousMonth:
        // Each step goes through SetMonthStart, which ignores a result outside the supported
        // range. Example: the previous month from 1 March is 1 February.
        SetMonthStart(table.AddMonths(FMonthStart, -1));
        break;
    case caNextMonth:
        SetMonthStart(table.AddMonths(FMonthStart, 1));
        break;
    case caPreviousYear:
        SetMonthStart(table.AddYears(FMonthStart, -1));
        break;
    case caNextYear:
        SetMonthStart(table.AddYears(FMonthStart, 1));
        break;
    }
}

rtl::TDateTime TuiCustomCalendar::CellDate(int32_t column, int32_t row) const {
    return CalendarCellDate(FMonthStart, column, row);
}

rtl::TDateTime TuiCustomCalendar::LastDayOfMonth() const {
    return CalendarLastDayOfMonth(*GetDefaultCalendarTable(), FMonthStart);
}

void TuiCustomCalendar::FireDateChosen() {
    if (FOnDateChosen) {
        FOnDateChosen(this);
    }
}

void TuiCustomCalendar::ClosePopup(rtl::TObject*, TuiPopupCloseReason) {
    // Both timers stop so neither arrow repeating nor month-list scrolling goes on after the popup
    // closes.
    FStepTimer->SetEnabled(false);
    FMonthList->ScrollTimer().SetEnabled(false);
    if (IsMonthListShowing()) {
        FMonthList->CloseUp();
    }
}

bool TuiCustomCalendar::IsMonthListShowing() const {
    return FMonthList != nullptr && FMonthList->IsShown();
}

// The date buttons.

rtl::TDateTime TuiCustomCalendar::ButtonValue(TCalendarButton button) const {
    switch (button) {
    case btnClear:
        return NullDate;
    case btnNow:
        return ClockNow();
    case btnToday:
        return WithTimeOfDay(ClockToday(), FClock->Time());
    case btnOk:
        break;
    }
    // OK gives the chosen day with the clock's time, or the null date when nothing is chosen.
    return FCurrentDate == NullDate ? NullDate : WithTimeOfDay(rtl::DateOf(FCurrentDate), FClock->Time());
}

void TuiCustomCalendar::ButtonClick(rtl::TObject* sender) {
    const auto button = static_cast<TCalendarButton>(static_cast<TuiButton*>(sender)->Tag());
    const rtl::TDateTime value = ButtonValue(button);
    // Only the fraction goes to the clock. Example: 45000.75 gives 0.75, and -2.25 gives
    // fabs(-0.25) = 0.25. Clear's null date leaves the clock as it is.
    if (value != NullDate) {
        FClock->SetTime(std::fabs(value - std::trunc(value)));
    }
    // The time editor always follows the clock, even after Clear.
    FTimeEdit->SetTime(FClock->Time());
    // The date is chosen before the event fires, so handlers read the new CurrentDate. Only then
    // does the popup close.
    ChooseDate(value);
    FireDateChosen();
    ClosePopup(this, pcrAccept);
}

// The clock follows the time editor, and so does the date-time line.
void TuiCustomCalendar::TimeEditChanged() {
    FClock->SetTime(FTimeEdit->Time());
    if (FKind != ckDateTime) {
        return;
    }
    // The strip is the date-time line: the full width and one pixel short of the header height.
    // Without flat it shrinks one pixel on each side to spare the border.
    vcl::TRect strip{0, 0, Width(), FMetrics.HeaderHeight - 1};
    if (!FFlat) {
        strip = {strip.Left + 1, strip.Top + 1, strip.Right - 1, strip.Bottom - 1};
    }
    InvalidateRect(strip, false);
}

} // namespace ui
