#pragma once
// TuiCustomGridPopup: the base of a grid view's drop-down windows (a column's filter values, the recent filters). It
// drops down from a place the view lays out, which the descendant names in the site's client coordinates, framed as
// the view's look frames its controls, in the grid's font, and it takes the keyboard focus while it shows without a
// loop of its own: the application's loop serves it, so the view keeps running under it.

#include "ui/core/controls/popups/uiCustomPopupWindow.h"
#include "vcl/system/Types.h"

#include <cstdint>

namespace ui {

class TuiCustomGridView;

class TuiCustomGridPopup : public TuiCustomPopupWindow {
    RTL_DECLARE_CLASS(TuiCustomGridPopup, TuiCustomPopupWindow)
public:
    explicit TuiCustomGridPopup(TuiCustomGridView& gridView);

    TuiCustomGridView& GridView() const { return FGridView; }
    // The owner's width less the popup's frame: a popup is never narrower than what it drops down from.
    virtual int32_t GetMinWidth() const;
    // Whether the press being handled is the one that closed the popup: a press on its owner closes it first and then
    // reaches the owner, which must not drop it down again.
    bool ClosedByCurrentPress() const;

protected:
    // Where the popup drops down from, in the site's client coordinates.
    virtual vcl::TRect GetOwnerBounds() const = 0;
    // The frame follows the view's look, the font is the grid's, the owner's place is taken anew.
    void InitPopup() override;
    // The press that dropped the popup down leaves the site's mouse capture: the popup's list hears the pointer.
    void FireShowedEvent() override;
    // The owner shows as it does without the popup again.
    void FireClosedEvent() override;

private:
    void InvalidateOwner();

    TuiCustomGridView& FGridView;
    // The time of the message being handled when the popup closed; 0 while it shows or before it first closed.
    int32_t FClosedMessageTime = 0;
};

} // namespace ui
