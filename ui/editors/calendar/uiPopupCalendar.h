#pragma once
// TuiPopupCalendar: the month calendar as the content of the date editor's popup. It asks its editor to close the
// popup with a reason (accepted, cancelled or toggled by the key), keeps its captions cold while the popup is hidden,
// and a drag that leaves it gives back the editor's date.

#include "ui/editors/calendar/uiCalendar.h"

#include <functional>

namespace ui {

class TuiCustomDateEdit;

class TuiPopupCalendar : public TuiCustomCalendar {
    RTL_DECLARE_CLASS(TuiPopupCalendar, TuiCustomCalendar)
public:
    using TCloseRequestEvent = std::function<void(rtl::TObject* sender, TuiPopupCloseReason reason)>;

    explicit TuiPopupCalendar(rtl::TComponent* owner) : TuiCustomCalendar(owner) {}

    // The date editor it belongs to (not owned).
    TuiCustomDateEdit* OwnerEdit() const { return FOwnerEdit; }
    void SetOwnerEdit(TuiCustomDateEdit* value) { FOwnerEdit = value; }
    const TCloseRequestEvent& OnCloseRequest() const { return FOnCloseRequest; }
    void SetOnCloseRequest(TCloseRequestEvent handler) { FOnCloseRequest = std::move(handler); }

    // Only while the editor's popup shows.
    void UpdateHotCaption() override;
    // The inherited closing, then the editor is asked to close its popup.
    void ClosePopup(rtl::TObject* sender, TuiPopupCloseReason reason) override;
    // A key its popup window passes on from a child control, handled as the calendar's own.
    void HandleKey(uint16_t& key, vcl::TShiftState shift) { KeyDown(key, shift); }
    // One of the date buttons.
    bool IsDateButton(const vcl::TControl* control) const;

protected:
    // In the date kind Tab goes to the editor; in the date-time kind it moves through the popup's controls.
    bool KeepsTab() const override { return Kind() != ckDateTime; }
    void KeyDown(uint16_t& key, vcl::TShiftState shift) override;
    void MouseMove(vcl::TShiftState shift, int32_t x, int32_t y) override;

private:
    bool IsEditorPopupShown() const;

    TuiCustomDateEdit* FOwnerEdit = nullptr; // not owned
    TCloseRequestEvent FOnCloseRequest;
};

} // namespace ui
