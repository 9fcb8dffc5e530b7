#include "vcl/controls/GraphicControl.h"

#include "vcl/system/Win32.h"

namespace vcl {

TGraphicControl::TGraphicControl(rtl::TComponent* owner)
    : TControl(owner), FCanvas(std::make_unique<TControlCanvas>(this)) {}

void TGraphicControl::Dispatch(TMessage& message) {
    if (message.Msg == WM_PAINT) {
        WMPaint(message);
    } else {
        TControl::Dispatch(message);
    }
}

void TGraphicControl::Paint() {}

// The canvas's origin lies on this control; the parent erases in its own coordinates, clipped to this control.
void TGraphicControl::PaintParentBackground() {
    const HDC dc = FCanvas->Handle();
    const int saved = SaveDC(dc);
    POINT origin{};
    GetWindowOrgEx(dc, &origin);
    SetWindowOrgEx(dc, origin.x + Left(), origin.y + Top(), nullptr);
    IntersectClipRect(dc, Left(), Top(), Left() + Width(), Top() + Height());
    const auto parentDC = reinterpret_cast<uintptr_t>(dc);
    Parent()->Perform(WM_ERASEBKGND, parentDC, static_cast<intptr_t>(parentDC));
    RestoreDC(dc, saved);
}

// The parent sends WM_PAINT with its device context, already moved to this control and clipped to it.
void TGraphicControl::WMPaint(TMessage& message) {
    if (message.WParam == 0) {
        return;
    }
    FCanvas->PaintOn(reinterpret_cast<HDC>(message.WParam), [this] { Paint(); });
}

} // namespace vcl
