#include "ui/editors/calendar/uiPopupCalendar.h"

#include "rtl/WindowsApi.h"
#include "ui/core/controls/services/uiTimers.h"
#include "ui/editors/calendar/uiDateEdit.h"
#include "ui/editors/calendar/uiMonthListBox.h"
#include "ui/editors/choice/uiButton.h"

namespace ui {

bool TuiPopupCalendar::IsEditorPopupShown() const {
    return FOwnerEdit != nullptr && FOwnerEdit->IsPopupShown();
}

bool TuiPopupCalendar::IsDateButton(const vcl::TControl* control) const {
    return control == &TodayButton() || control == &NowButton() || control == &ClearButton() || control == &OkButton();
}

void TuiPopupCalendar::UpdateHotCaption() {
    if (IsEditorPopupShown()) {
        TuiCustomCalendar::UpdateHotCaption();
    } else {
        SetHotCaption(chcNone);
    }
}

void TuiPopupCalendar::ClosePopup(rtl::TObject* sender, TuiPopupCloseReason reason) {
    TuiCustomCalendar::ClosePopup(sender, reason);
    if (FOnCloseRequest) {
        FOnCloseRequest(sender, reason);
    }
}

void TuiPopupCalendar::KeyDown(uint16_t& key, vcl::TShiftState shift) {
    TuiCustomCalendar::KeyDown(key, shift);
    switch (key) {
    case VK_TAB:
        if (Kind() == ckDateTime || FOwnerEdit == nullptr) {
            return;
        }
        if (FOwnerEdit->GetDateProperties().PostPopupValueOnTab()) {
            FireDateChosen();
        }
        FOwnerEdit->HandlePopupKey(key, shift);
        break;
    case VK_RETURN:
        if (!IsMonthListShowing()) {
            FireDateChosen();
            ClosePopup(this, pcrAccept);
        }
        break;
    case VK_ESCAPE:
        if (!IsMonthListShowing() || MonthList().Scrolling()) {
            ClosePopup(this, pcrCancel);
        } else {
            MonthList().CloseUp();
        }
        break;
    case VK_UP:
    case VK_DOWN:
        if (shift == vcl::TShiftState{vcl::ssAlt}) {
            ClosePopup(this, pcrToggleKey);
        }
        break;
    case VK_F4:
        if (!shift.Contains(vcl::ssAlt)) {
            ClosePopup(this, pcrToggleKey);
        }
        break;
    default:
        break;
    }
}

// A drag that leaves the calendar drops what it chose.
void TuiPopupCalendar::MouseMove(vcl::TShiftState shift, int32_t x, int32_t y) {
    TuiCustomCalendar::MouseMove(shift, x, y);
    if (!shift.Contains(vcl::ssLeft) || StepTimer().Enabled() || ClientRect().Contains({x, y}) ||
        FOwnerEdit == nullptr) {
        return;
    }
    SetCurrentDate(false, FOwnerEdit->PopupShownDate());
    Invalidate();
}

} // namespace ui
