/*
 * Implements a scroll bar control that keeps its own range, page and position, lays its parts out
 * through a view info object, and draws every part with the painter its look and feel picks for
 * scroll bars. Range changes go through SetScrollValues, which checks the values, clamps the
 * position, recomputes the thumb, then repaints and fires OnChange. Every step, whether from a
 * clicked part or a scroll notification, goes through ScrollByCode, which lets the OnScroll
 * handler adjust the proposed position first. Theme, look-and-feel and enabling changes redo the
 * layout, and disabling, hiding or a cancelled mode ends any tracking.
 */
#include "ui/core/painters/uiScrollBar.h"

#include "rtl/WindowsApi.h"
#include "rtl/core/Exceptions.h"
#include "ui/core/controls/services/uiTimers.h"
#include "ui/core/graphics/uiCanvas.h"
#include "ui/core/painters/uiPainterImages.h"
#include "ui/core/painters/uiPainterRegistry.h"
#include "ui/core/themes/uxThemeManager.h"
#include "vcl/graphics/images/Bitmap.h"

#include <algorithm>

namespace ui {

namespace {

template <class TValue>
int32_t ClampToRange(TValue value, int32_t min, int32_t max) {
    // Clamping in 64 bits brings a sum that went past the 32-bit limits back into range before
    // narrowing: 2147483640 + 100 stays 2147483740 as int64 and becomes max = 2147483647.
    return static_cast<int32_t>(std::clamp<int64_t>(value, min, max));
}

} // namespace

// FCanvas wraps FBitmap's canvas, so FBitmap must be declared before it. The look and feel is made
// in the body, before the layout calls at the end, which reach the painter through it.
TuiScrollBar::TuiScrollBar(rtl::TComponent* owner)
    : TCustomControl(owner), FBitmap(std::make_unique<vcl::TBitmap>()),
      FCanvas(std::make_unique<TuiCanvas>(FBitmap->Canvas())),
      FThemeNotificator(std::make_unique<TuxThemeChangedNotificator>()), FTimer(std::make_unique<TuiTimer>(nullptr)),
      FViewInfo(std::make_unique<TuiScrollBarViewInfo>(*this)) {
    FLookAndFeel = std::make_unique<TuiLookAndFeel>(this);
    FLookAndFeel->SetOnChanged(
        [this](TuiLookAndFeel* sender, TuiLookAndFeelValues changed) { LookAndFeelChanged(sender, changed); });
    SetControlStyle({vcl::csCaptureMouse, vcl::csFramed, vcl::csOpaque});
    // The default size is 121 pixels long and the system's horizontal bar height thick, matching
    // the default horizontal kind.
    SetBounds(Left(), Top(), 121, GetSystemMetrics(SM_CYHSCROLL));
    FThemeNotificator->SetOnThemeChanged([this] { ThemeChanged(); });
    FTimer->SetEnabled(false);
    FTimer->SetInterval(RepeatFirstDelay);
    FTimer->SetOnTimer([this](rtl::TObject*) { RepeatTimerTick(); });
    FViewInfo->UpdateMinThumbSize();
    Recalculate();
}

// The timer and the theme notificator go first, because their callbacks capture this and must not
// fire into a bar that is half torn down; the canvas goes before the bitmap whose canvas it draws
// on.
TuiScrollBar::~TuiScrollBar() {
    FTimer.reset();
    FThemeNotificator.reset();
    FViewInfo.reset();
    FLookAndFeel.reset();
    FCanvas.reset();
    FBitmap.reset();
}

bool TuiScrollBar::QueryInterface(const rtl::TGUID& iid, void** object) {
    return rtl::QueryInterfaceOf<IuiSkinDrawnMarker>(this, iid, object) || TCustomControl::QueryInterface(iid, object);
}

void TuiScrollBar::SetKind(TScrollBarKind value) {
    if (value == FKind) {
        return;
    }
    FKind = value;
    if (!ComponentState().Contains(rtl::TComponentState::csLoading)) {
        // Swapping width and height turns a horizontal bar of 121x17 into a vertical one of
        // 17x121; this is skipped while the component is loading.
        SetBounds(Left(), Top(), Height(), Width());
    }
    Recalculate();
    Invalidate();
}

void TuiScrollBar::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
    const vcl::TRect old = BoundsRect();
    TCustomControl::SetBounds(left, top, width, height);
    // The layout is redone only when the bounds really changed, the size is not empty and the view
    // info exists.
    if (BoundsRect() != old && Width() > 0 && Height() > 0 && FViewInfo) {
        Recalculate();
    }
}

void TuiScrollBar::SetScrollValues(int32_t min, int32_t max, int32_t position, int32_t pageSize, bool repaint) {
    // A page up to the maximum is taken, also beyond the length of a range that starts above 0 (the thumb fills the
    // track); so is a page within the length of a range that starts below 0, larger than its maximum, which the
    // control's own bars give when their content scrolls below 0. A negative page has no meaning.
    const int64_t length = static_cast<int64_t>(max) - min + 1;
    // With min 0 and max 99 the length is 100: a page of 100 passes because it is not above the
    // length, and 101 throws. With min -50 and max 10 the length is 61: a page of 30 exceeds max
    // but not the length, so it passes.
    if (max < min || pageSize < 0 || (pageSize > max && pageSize > length)) {
        throw rtl::EInvalidOperation(SScrollBarRange);
    }
    repaint = repaint && HandleAllocated();
    position = std::clamp(position, min, max);
    // Identical values skip the repaint, but the thumb is still recalculated below.
    if (min == FMin && max == FMax && position == FPosition && pageSize == FPageSize) {
        repaint = false;
    } else {
        FMin = min;
        FMax = max;
        FPageSize = pageSize;
    }
    // This compares with the old position before it is overwritten.
    const bool changed = position != FPosition;
    if (changed) {
        // A bar that moves can be moved: its owner scrolled the content it stands for.
        SetEnabled(true);
    }
    FPosition = position;
    FViewInfo->CalculateThumb();
    if (repaint) {
        RepaintNow();
    }
    if (changed) {
        // OnChange fires last, so its handler sees the new position and thumb.
        DoChange();
    }
}

TuiScrollBarPart TuiScrollBar::PartAtPoint(vcl::TPoint point) const {
    if (!ClientRect().Contains(point)) {
        return sbpNone;
    }
    if (FViewInfo->LineUpButtonRect().Contains(point)) {
        return sbpLineUp;
    }
    if (FViewInfo->LineDownButtonRect().Contains(point)) {
        return sbpLineDown;
    }
    // Without a thumb the page areas are empty too, so a point on the track hits no part.
    if (FViewInfo->ThumbRect().IsEmpty()) {
        return sbpNone;
    }
    if (FViewInfo->ThumbRect().Contains(point)) {
        return sbpThumb;
    }
    if (FViewInfo->PageUpRect().Contains(point)) {
        return sbpPageUp;
    }
    return FViewInfo->PageDownRect().Contains(point) ? sbpPageDown : sbpNone;
}

void TuiScrollBar::ScrollByCode(TScrollCode code) {
    // The step is computed in 64 bits, so FPosition plus a change cannot overflow. Codes without a
    // case propose the current position.
    int64_t proposed = FPosition;
    switch (code) {
    case scLineUp:
        proposed -= FSmallChange;
        break;
    case scLineDown:
        proposed += FSmallChange;
        break;
    case scPageUp:
        proposed -= FLargeChange;
        break;
    case scPageDown:
        proposed += FLargeChange;
        break;
    case scTop:
        proposed = FMin;
        break;
    case scBottom:
        proposed = FMax;
        break;
    default:
        break;
    }
    int32_t position = ClampToRange(proposed, FMin, FMax);
    DoScroll(code, position);
    // The handler may write any value, so the result is clamped a second time.
    position = ClampToRange(position, FMin, FMax);
    if (position == FPosition) {
        return;
    }
    // A tracking step stores the position and repaints directly, so OnChange does not fire for it;
    // every other code goes through SetPosition, which fires OnChange when the value moved.
    if (code == scTrack) {
        FPosition = position;
        RepaintNow();
    } else {
        SetPosition(position);
    }
}

void TuiScrollBar::ScrollForPart(TuiScrollBarPart part) {
    // The table has six entries and is indexed by the part's numeric value; sbpNone never reaches
    // it.
    static constexpr TScrollCode codes[] = {scLineUp, scLineUp, scLineDown, scTrack, scPageUp, scPageDown};
    if (part != sbpNone) {
        ScrollByCode(codes[part]);
    }
}

TuiCustomLookAndFeelPainterClass TuiScrollBar::GetPainter() const {
    return FLookAndFeel->PainterForObjectType(totScrollBar);
}

void TuiScrollBar::SetCtl3D(bool value) {
    // The program's value is kept even when the window's flag already matches it.
    FSavedCtl3D = value;
    if (TCustomControl::Ctl3D() != value) {
        TCustomControl::SetCtl3D(value);
    }
}

bool TuiScrollBar::HasSkinPainter() const {
    rtl::TObject* data = nullptr;
    TuiExtendedStylePainters* skins = ExtendedStylePainters();
    // This is false when there is no registry of extended style painters, or when the registry
    // holds no data for the active painter.
    return skins && skins->DataOfPainter(FLookAndFeel->ActivePainter(), data);
}

// Switching the window's flag off reports CM_CTL3DCHANGED, which saves the window's flag: the value the program set is
// saved again after the switch.
void TuiScrollBar::LookAndFeelChanged(TuiLookAndFeel*, TuiLookAndFeelValues) {
    if (HasSkinPainter() && Ctl3D()) {
        const bool programValue = Ctl3D();
        TCustomControl::SetCtl3D(false);
        FSavedCtl3D = programValue;
    } else if (TCustomControl::Ctl3D() != FSavedCtl3D) {
        TCustomControl::SetCtl3D(FSavedCtl3D);
    }
    // The minimum thumb size comes from the painter, so it is refreshed before the layout.
    FViewInfo->UpdateMinThumbSize();
    Recalculate();
    Invalidate();
}

void TuiScrollBar::DoChange() {
    if (FOnChange) {
        FOnChange(this);
    }
}

void TuiScrollBar::DoScroll(TScrollCode code, int32_t& position) {
    if (FOnScroll) {
        FOnScroll(this, code, position);
    }
}

bool TuiScrollBar::HotTrackParts() const {
    return GetPainter()->HotTracksButtons();
}

int32_t TuiScrollBar::MinThumbSize() const {
    return GetPainter()->ScrollBarThumbMinSize(FKind == sbVertical);
}

void TuiScrollBar::Recalculate() {
    FViewInfo->Recalculate();
}

void TuiScrollBar::RepaintNow() {
    // Without a window there is nothing to paint, so the call does nothing.
    if (HandleAllocated()) {
        Repaint();
    }
}

// Painting: the whole bar goes to the offscreen bitmap, then to the window in one copy; the background is never
// erased. The bitmap takes the bar's size when it paints: a bar that is made and placed but never shown (the bars of
// each of thousands of detail views) makes no bitmap of the screen's format, each of which asks the window system.
void TuiScrollBar::Paint() {
    if (FBitmap->Width() != Width() || FBitmap->Height() != Height()) {
        FBitmap->SetSize(Width(), Height());
    }
    DrawScrollBar(*FCanvas);
    BitBlt(Canvas().Handle(), 0, 0, Width(), Height(), FBitmap->Canvas().Handle(), 0, 0, SRCCOPY);
}

// The background goes first so the parts cover it. The buttons are always drawn, and the thumb and
// page areas only when their rectangles are not empty. The struct binds references to the view
// info's rectangles rather than copying them.
void TuiScrollBar::DrawScrollBar(TuiCanvas& canvas) {
    DrawScrollBarBackground(canvas, {0, 0, Width(), Height()});
    DrawPart(canvas, FViewInfo->LineUpButtonRect(), sbpLineUp);
    DrawPart(canvas, FViewInfo->LineDownButtonRect(), sbpLineDown);
    const struct {
        const vcl::TRect& Rect;
        TuiScrollBarPart Part;
    } optionalParts[] = {{FViewInfo->ThumbRect(), sbpThumb},
                         {FViewInfo->PageUpRect(), sbpPageUp},
                         {FViewInfo->PageDownRect(), sbpPageDown}};
    for (const auto& part : optionalParts) {
        if (!part.Rect.IsEmpty()) {
            DrawPart(canvas, part.Rect, part.Part);
        }
    }
}

void TuiScrollBar::DrawScrollBarBackground(TuiCanvas& canvas, const vcl::TRect& rect) {
    GetPainter()->PaintScrollBarBackground(canvas, rect, FKind == sbHorizontal);
}

void TuiScrollBar::DrawPartInState(TuiCanvas& canvas, const vcl::TRect& rect, TuiScrollBarPart part,
                                   TuiButtonState state) {
    GetPainter()->PaintScrollBarElement(canvas, FKind == sbHorizontal, rect, part, state);
}

void TuiScrollBar::DrawPart(TuiCanvas& canvas, const vcl::TRect& rect, TuiScrollBarPart part) {
    DrawPartInState(canvas, rect, part, PartState(part));
}

TuiButtonState TuiScrollBar::PartState(TuiScrollBarPart part) const {
    if (!Enabled()) {
        return uibsDisabled;
    }
    // A disabled bar overrides everything. A thumb on a painter without hot tracking, or any part
    // not under the pointer, stays normal, so such a thumb never shows pressed, even while it is
    // dragged.
    if ((part == sbpThumb && !HotTrackParts()) || part != FHotPart) {
        return uibsNormal;
    }
    // During tracking only the held part shows pressed, and the others stay normal.
    if (FTrackingPart != sbpNone) {
        return FTrackingPart == part ? uibsPressed : uibsNormal;
    }
    // At design time a part under the pointer shows normal rather than hot.
    return ComponentState().Contains(rtl::TComponentState::csDesigning) ? uibsNormal : uibsHot;
}

void TuiScrollBar::ThemeChanged() {
    FViewInfo->UpdateMinThumbSize();
    Recalculate();
    UpdateScrollBarBitmaps();
    Invalidate();
    // The parent lays out its children again after the bar's layout changed.
    if (Parent()) {
        Parent()->Realign();
    }
}

void TuiScrollBar::MouseEnter(vcl::TControl*) {
    if (HotTrackParts() || IsRepeatingPart(FTrackingPart)) {
        RepaintNow();
    }
}

void TuiScrollBar::MouseLeave(vcl::TControl*) {
    // During a thumb drag the hot part is kept, so the thumb keeps its state while the pointer is
    // off the bar.
    if (FTrackingPart != sbpThumb) {
        FHotPart = sbpNone;
    }
    if (HotTrackParts() || IsRepeatingPart(FTrackingPart)) {
        Invalidate();
    }
}

void TuiScrollBar::HandleEnabledChanged(vcl::TMessage& message) {
    // The base class handles the message first, so Enabled() already reports the new state.
    TCustomControl::Dispatch(message);
    if (!Enabled()) {
        StopTracking();
    }
    Recalculate();
    Invalidate();
}

void TuiScrollBar::Dispatch(vcl::TMessage& message) {
    // LParam is only used as a control for the mouse enter and leave messages.
    auto* messageControl = reinterpret_cast<vcl::TControl*>(message.LParam);
    switch (message.Msg) {
    case WM_ERASEBKGND:
        // Paint covers every pixel from the bitmap, so erasing would only cause flicker.
        message.Result = 1;
        return;
    case WM_CANCELMODE:
        StopTracking();
        TCustomControl::Dispatch(message);
        return;
    case vcl::CM_VISIBLECHANGED:
        // A WParam of 0 means the control is being hidden.
        if (message.WParam == 0) {
            StopTracking();
        }
        TCustomControl::Dispatch(message);
        return;
    case vcl::CM_ENABLEDCHANGED:
        HandleEnabledChanged(message);
        return;
    case vcl::CM_MOUSEENTER:
        TCustomControl::Dispatch(message);
        MouseEnter(messageControl ? messageControl : this);
        return;
    case vcl::CM_MOUSELEAVE:
        TCustomControl::Dispatch(message);
        MouseLeave(messageControl ? messageControl : this);
        return;
    case vcl::CN_HSCROLL:
    case vcl::CN_VSCROLL:
        // The scroll code is carried in the low word of WParam.
        ScrollByCode(static_cast<TScrollCode>(vcl::LoWord(message.WParam)));
        return;
    case vcl::CM_SYSCOLORCHANGE:
        UpdateScrollBarBitmaps();
        TCustomControl::Dispatch(message);
        return;
    case vcl::CN_CTLCOLORSCROLLBAR:
        UpdateScrollBarBitmaps();
        message.Result = DefWindowProcW(WindowHandle(), message.Msg, message.WParam, message.LParam);
        return;
    default:
        TCustomControl::Dispatch(message);
    }
}

} // namespace ui
