/*
 * Owner-drawn radio button whose glyph and caption follow a look-and-feel painter: the skin
 * painter when one is set, else the active one. The window is created with the owner-draw button
 * style, so each paint arrives as CN_DRAWITEM and goes through DrawItemRequest to DrawItem, which
 * paints the background, the glyph, then the caption with the glyph clipped out. Mouse, capture,
 * enabled and tracking messages all feed UpdateState, which keeps FState (normal, hot, pressed or
 * disabled) and repaints just the glyph area when it changes. The context popup menu is held with
 * free notification, so its removal clears the field.
 */
#include "ui/editors/choice/uiRadioButton.h"

#include "ui/core/controls/routines/uiControlRoutines.h"
#include "ui/core/geometry/uiGeometry.h"
#include "ui/core/graphics/uiCanvas.h"
#include "ui/core/graphics/uiControlBackground.h"
#include "ui/core/themes/uxThemeManager.h"
#include "vcl/controls/pointer/Mouse.h"
#include "vcl/graphics/Canvas.h"
#include "vcl/system/Messages.h"
#include "vcl/system/Win32.h"

#include <algorithm>

namespace ui {

namespace {

// Left, vertically centred, one line, "&" marking the mnemonic; with word wrap unclipped and broken at words.
constexpr uint16_t singleLineCaptionFlags = tfAlignLeft | tfAlignVCenter | tfSingleLine | tfShowPrefix;
constexpr uint16_t wordWrapCaptionFlags = tfAlignLeft | tfAlignVCenter | tfDontClip | tfWordBreak | tfShowPrefix;

bool IsDesigning(const rtl::TComponent& component) {
    return component.ComponentState().Contains(rtl::TComponentState::csDesigning);
}

// Any of the three mouse buttons counts; UpdateState uses this so a pointer that comes in with a
// button already held does not turn the button hot.
bool HoldsMouseButton(vcl::TShiftState shift) {
    return shift.Contains(vcl::ssLeft) || shift.Contains(vcl::ssRight) || shift.Contains(vcl::ssMiddle);
}

} // namespace

TuiRadioButton::TuiRadioButton(rtl::TComponent* owner)
    : vcl::TRadioButton(owner), FLookAndFeel(std::make_unique<TuiLookAndFeel>(this)) {
    // Any change of the look and feel repaints the whole button, since glyph size, colours and
    // painter may all differ.
    FLookAndFeel->SetOnChanged([this](TuiLookAndFeel*, TuiLookAndFeelValues) { LookAndFeelChanged(); });
    vcl::TControlStyle style = ControlStyle();
    style.Include(vcl::csDoubleClicks);
    SetControlStyle(style);
    // The parent's background shows through by default; UsesParentThemedBackground needs
    // ParentBackground to be on.
    SetParentBackground(true);
}

TuiRadioButton::~TuiRadioButton() {
    // The mouse tracking started on mouse enter or move is stopped before the button goes away.
    StopMouseTracking(this);
}

void TuiRadioButton::SetPopupMenu(rtl::TComponent* value) {
    // A component that is not a popup menu is taken as no menu; the free notification then moves
    // from the old menu to the new one.
    if (!IsPopupMenuComponent(value)) {
        value = nullptr;
    }
    if (value == FPopupMenu) {
        return;
    }
    if (FPopupMenu != nullptr) {
        FPopupMenu->RemoveFreeNotification(this);
    }
    FPopupMenu = value;
    if (value != nullptr) {
        value->FreeNotification(this);
    }
}

void TuiRadioButton::Notification(rtl::TComponent* component, rtl::TOperation operation) {
    vcl::TRadioButton::Notification(component, operation);
    // Clears the menu when it is removed, so later context requests and short-cut checks find no
    // menu rather than a removed one.
    if (operation == rtl::TOperation::opRemove && component == FPopupMenu) {
        FPopupMenu = nullptr;
    }
}

void TuiRadioButton::SetTransparent(bool value) {
    if (value != FTransparent) {
        FTransparent = value;
        Invalidate();
    }
}

void TuiRadioButton::LookAndFeelChanged() {
    Invalidate();
}

TuiCustomLookAndFeelPainterClass TuiRadioButton::Painter() const {
    TuiCustomLookAndFeelPainterClass skin = FLookAndFeel->SkinPainter();
    // A skin painter, when set, wins over the look and feel's active painter.
    return skin != nullptr ? skin : FLookAndFeel->ActivePainter();
}

bool TuiRadioButton::IsNativeStyle() const {
    // Native only when the look and feel asks for it and visual styles for buttons are active.
    return FLookAndFeel->NativeStyle() && AreVisualStylesActive({totButton});
}

// A button with its parent's colour shows what its parent paints under it too: a gradient, skinned or themed page
// is no plain colour.
bool TuiRadioButton::UsesParentThemedBackground() const {
    return (IsNativeStyle() || ParentColor()) && ParentBackground() && !IsInplace() && !FTransparent;
}

// The native glyph and an in-place one touch the left edge; the others keep a pixel off it.
vcl::TRect TuiRadioButton::CalculateGlyphRect() const {
    const vcl::TSize size = Painter()->RadioGlyphSize();
    vcl::TRect rect;
    // Centred vertically with integer division: a height of 17 and a glyph 13 high give top 2 and
    // bottom 15.
    rect.Top = (Height() - size.cy) / 2;
    rect.Bottom = rect.Top + size.cy;
    // Left-justified alignment puts the caption on the left, so the glyph sits flush with the
    // right edge.
    if (Alignment() == vcl::taLeftJustify) {
        rect.Right = Width();
        rect.Left = Width() - size.cx;
    } else {
        rect.Left = IsNativeStyle() || IsInplace() ? 0 : 1;
        rect.Right = rect.Left + size.cx;
    }
    return rect;
}

void TuiRadioButton::CreateParams(vcl::TCreateParams& params) {
    vcl::TRadioButton::CreateParams(params);
    // The button-type bits are replaced with BS_OWNERDRAW, so Windows asks for each paint
    // (arriving as CN_DRAWITEM) instead of drawing the radio button itself.
    params.Style = (params.Style & ~static_cast<uint32_t>(BS_TYPEMASK)) | BS_OWNERDRAW;
}

void TuiRadioButton::CreateWnd() {
    vcl::TRadioButton::CreateWnd();
    // The state is read from where the cursor already is, so a window created under the pointer
    // starts hot.
    UpdateStateFromCursor();
}

bool TuiRadioButton::ShowPopupMenu(rtl::TComponent* menu, int32_t x, int32_t y) {
    return PopupMenuAt(this, menu, x, y);
}

// Only a point in the client area opens the button's own menu; a keyboard request opens it at the client origin.
void TuiRadioButton::DoContextPopup(vcl::TPoint mousePos, bool& handled) {
    vcl::TRadioButton::DoContextPopup(mousePos, handled);
    // The point (-1, -1) marks a request from the keyboard rather than from a mouse position.
    const bool keyboard = mousePos == vcl::TPoint{-1, -1};
    if (handled || FPopupMenu == nullptr || IsDesigning(*this) || (!keyboard && !ClientRect().Contains(mousePos))) {
        return;
    }
    const vcl::TPoint screen = ClientToScreen(keyboard ? vcl::TPoint{0, 0} : mousePos);
    handled = ShowPopupMenu(FPopupMenu, screen.X, screen.Y);
}

void TuiRadioButton::FillBackground(TuiCanvas& canvas) {
    // Only an opaque button fills its client area with its colour; a transparent one keeps what
    // was painted beneath.
    if (!HasTransparentBackground()) {
        canvas.FillRectColor(ClientRect(), Color());
    }
}

void TuiRadioButton::AdjustCaptionRect(vcl::TRect& rect, bool native) const {
    vcl::TRect margins;
    if (IsInplace()) {
        margins = native ? vcl::TRect{3, 0, 0, 0} : vcl::TRect{5, 0, 1, 0};
    } else {
        const bool left = Alignment() == vcl::taLeftJustify;
        // Outside a cell, a glyph on the left with the non-native painter gives Left 5, Top -1
        // and, without word wrap, Right 0: the text starts 5 pixels past the glyph and one pixel
        // higher.
        margins.Left = left ? (native ? 0 : 2) : (native ? 3 : 5);
        margins.Top = -1;
        if (left) {
            // With the glyph on the right, the right margin is the gap the text keeps from the
            // glyph.
            margins.Right = WordWrap() ? (native ? 3 : 6) : 1;
        } else {
            margins.Right = WordWrap() && !native ? 2 : 0;
        }
    }
    rect = {rect.Left + margins.Left, rect.Top + margins.Top, rect.Right - margins.Right, rect.Bottom - margins.Bottom};
}

// The caption's extent grown by a pixel (and one more below), kept in the client area and off a right-hand glyph.
vcl::TRect TuiRadioButton::FocusRectFor(TuiCanvas& canvas, const vcl::TRect& captionRect, uint16_t flags) const {
    vcl::TRect rect = captionRect;
    canvas.MeasureTextRect(Caption(), rect, flags);
    rect = InflateRectSides(rect, 1, 1, 1, 2);
    // In a cell the frame stays a pixel inside the top and bottom edges and never past the right
    // edge.
    if (IsInplace()) {
        rect.Top = std::max(rect.Top, 1);
        rect.Bottom = std::min(rect.Bottom, Height() - 1);
        rect.Right = std::min(rect.Right, Width());
        return rect;
    }
    rect.Left = std::max(rect.Left, 0);
    rect.Top = std::max(rect.Top, 0);
    // With the glyph on the right, the frame stops at the glyph's left edge; FGlyphRect was set by
    // DrawItem just before the caption was drawn.
    rect.Right = std::min(rect.Right, Alignment() == vcl::taLeftJustify ? FGlyphRect.Left : Width());
    rect.Bottom = std::min(rect.Bottom, Height());
    return rect;
}

void TuiRadioButton::DrawCaption(TuiCanvas& canvas, bool native) {
    canvas.SetFont(Font());
    const vcl::TColor painterColor = Painter()->EditorTextColor(!Enabled());
    // The painter's text colour replaces only the default window text colour; otherwise a disabled
    // caption turns to the button shadow colour whatever colour its font had.
    if (Font().Color() == vcl::clWindowText && painterColor != vcl::clDefault) {
        canvas.Font().SetColor(painterColor);
    } else if (!Enabled()) {
        canvas.Font().SetColor(vcl::clBtnShadow);
    }
    vcl::TRect rect = ClientRect();
    // The caption gets the client area on the far side of the glyph, before the margins are
    // applied.
    if (Alignment() == vcl::taLeftJustify) {
        rect.Right = FGlyphRect.Left;
    } else {
        rect.Left = FGlyphRect.Right;
    }
    AdjustCaptionRect(rect, native);
    const uint16_t flags = WordWrap() ? wordWrapCaptionFlags : singleLineCaptionFlags;
    // Without a colour of the painter's, a disabled caption is engraved as the system draws disabled text.
    const bool engraved = !Enabled() && painterColor == vcl::clDefault && !native;
    // A clear brush keeps the text from filling its cells over the background already painted.
    canvas.Brush().SetStyle(vcl::bsClear);
    canvas.DrawText(Caption(), rect, flags, !engraved);
    if (Focused() && !Caption().empty()) {
        // The font colour is saved and put back around the brush change, and the font is realised
        // on the underlying canvas before DrawFocusRect runs there.
        const vcl::TColor textColor = canvas.Font().Color();
        canvas.SetBrushColor(Color());
        canvas.Font().SetColor(textColor);
        canvas.Canvas().RequireFont();
        canvas.Canvas().DrawFocusRect(FocusRectFor(canvas, rect, flags));
    }
}

void TuiRadioButton::DrawItem(TuiCanvas& canvas) {
    const bool native = IsNativeStyle();
    // A transparent button paints what lies under it; otherwise a themed or coloured parent paints
    // its own background under the button.
    if (IsTransparentBackground()) {
        DrawTransparentControlBackground(*this, canvas, ClientRect(), false);
    } else if (UsesParentThemedBackground()) {
        uiDrawThemeParentBackground(*this, canvas, ClientRect());
    }
    // The native look fills before the glyph; the others fill after it with the glyph clipped out,
    // so their fill cannot cover the glyph.
    if (native) {
        FillBackground(canvas);
    }
    FGlyphRect = CalculateGlyphRect();
    const bool designing = IsDesigning(*this);
    // The glyph gets the button colour when opaque, clNone under a skin and clDefault otherwise
    // when the background is transparent.
    const vcl::TColor background = !HasTransparentBackground()              ? Color()
                                   : FLookAndFeel->SkinPainter() != nullptr ? vcl::clNone
                                                                            : vcl::clDefault;
    Painter()->PaintRadioGlyph(canvas, FGlyphRect.Left, FGlyphRect.Top, FState, Checked(), designing, background,
                               Focused());
    canvas.PushClipRegion();
    try {
        // The glyph is cut out of the clip so the fill and caption drawn next leave it untouched;
        // the catch pops the clip even when drawing throws.
        canvas.ExcludeClipArea(FGlyphRect);
        if (!native) {
            FillBackground(canvas);
        }
        DrawCaption(canvas, native);
    } catch (...) {
        canvas.PopClipRegion();
        throw;
    }
    canvas.PopClipRegion();
}

// A focus change alone repaints the whole button too: the focus frame is drawn with the caption, not by XOR.
void TuiRadioButton::DrawItemRequest(const void* drawItem) {
    // Draw requests that come in while the component is being destroyed are ignored.
    if (ComponentState().Contains(rtl::TComponentState::csDestroying)) {
        return;
    }
    const auto& item = *static_cast<const DRAWITEMSTRUCT*>(drawItem);
    // The temporary canvas borrows the item's device context and is detached from it on both
    // exits, so the handle stays with the one who sent the request.
    vcl::TCanvas frame;
    frame.SetHandle(item.hDC);
    TuiCanvas canvas(frame);
    try {
        DrawItem(canvas);
    } catch (...) {
        frame.SetHandle(nullptr);
        throw;
    }
    frame.SetHandle(nullptr);
}

void TuiRadioButton::UpdateState(vcl::TShiftState shift, vcl::TPoint point) {
    // Disabled wins over all, designing shows normal; under mouse capture the button is pressed
    // while the pointer is inside and hot once it leaves, and without capture it is hot only under
    // a pointer with no button held.
    TuiButtonState state = uibsNormal;
    const bool inside = ClientRect().Contains(point);
    if (!Enabled()) {
        state = uibsDisabled;
    } else if (IsDesigning(*this)) {
        state = uibsNormal;
    } else if (HandleAllocated() && GetCapture() == WindowHandle()) {
        state = inside ? uibsPressed : uibsHot;
    } else if (inside && !HoldsMouseButton(shift)) {
        state = uibsHot;
    }
    if (state != FState) {
        FState = state;
        // Only the glyph shows the state, so only its area is repainted.
        InvalidateGlyph();
    }
}

void TuiRadioButton::UpdateStateFromCursor() {
    // Without a window the point (-1, -1) lies outside the client area, so the state comes out
    // normal or disabled.
    const vcl::TPoint point = HandleAllocated() ? ScreenToClient(vcl::Mouse().CursorPos()) : vcl::TPoint{-1, -1};
    UpdateState(vcl::ReadShiftState(), point);
}

void TuiRadioButton::InvalidateGlyph() {
    if (HandleAllocated()) {
        // One pixel around the glyph is repainted too, and FALSE leaves the background unerased.
        const vcl::TRect rect = InflateRectBy(CalculateGlyphRect(), 1, 1);
        const RECT area{rect.Left, rect.Top, rect.Right, rect.Bottom};
        InvalidateRect(WindowHandle(), &area, FALSE);
    }
}

void TuiRadioButton::MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int32_t x, int32_t y) {
    vcl::TRadioButton::MouseDown(button, shift, x, y);
    UpdateState(shift, {x, y});
}

void TuiRadioButton::MouseMove(vcl::TShiftState shift, int32_t x, int32_t y) {
    vcl::TRadioButton::MouseMove(shift, x, y);
    // Tracking over the client rectangle is started again on each move; MouseLeave stops it.
    StartMouseTracking(this, ClientRect(), this);
    UpdateState(shift, {x, y});
}

void TuiRadioButton::MouseUp(vcl::TMouseButton button, vcl::TShiftState shift, int32_t x, int32_t y) {
    vcl::TRadioButton::MouseUp(button, shift, x, y);
    UpdateState(shift, {x, y});
}

void TuiRadioButton::MouseLeave() {
    // The point (-1, -1) and no buttons give normal, disabled, or hot while the mouse is still
    // captured.
    UpdateState({}, {-1, -1});
    StopMouseTracking(this);
}

void TuiRadioButton::Dispatch(vcl::TMessage& message) {
    switch (message.Msg) {
    case WM_ERASEBKGND:
        // Reporting 1 tells Windows the background is handled, so nothing is erased before the
        // owner-drawn paint.
        message.Result = 1;
        return;
    case WM_WINDOWPOSCHANGED:
        vcl::TRadioButton::Dispatch(message);
        // A transparent button shows what is under it, so after a move or resize it is painted
        // again, unless it is being destroyed.
        if (HasTransparentBackground() && !ComponentState().Contains(rtl::TComponentState::csDestroying)) {
            Invalidate();
        }
        return;
    case WM_SYSCOLORCHANGE:
        vcl::TRadioButton::Dispatch(message);
        // System colours may feed the painter's and the caption's colours, so the whole button
        // repaints.
        Invalidate();
        return;
    case BM_SETCHECK:
        vcl::TRadioButton::Dispatch(message);
        // The check mark is part of the glyph, so only the glyph is repainted after the base sets
        // it.
        InvalidateGlyph();
        return;
    case vcl::CN_DRAWITEM:
        // LParam carries the draw item structure of the owner-draw request; a result of 1 marks
        // the request handled.
        DrawItemRequest(reinterpret_cast<const void*>(message.LParam));
        message.Result = 1;
        return;
    case vcl::CM_MOUSEENTER:
        vcl::TRadioButton::Dispatch(message);
        // The state is taken from the actual cursor rather than the message, and tracking starts
        // so the later leave is noticed.
        UpdateStateFromCursor();
        StartMouseTracking(this, ClientRect(), this);
        return;
    case vcl::CM_MOUSELEAVE:
        vcl::TRadioButton::Dispatch(message);
        MouseLeave();
        return;
    case vcl::CM_ENABLEDCHANGED:
        vcl::TRadioButton::Dispatch(message);
        // Enabling or disabling changes both the state and the caption's colour, so the whole
        // button repaints.
        UpdateStateFromCursor();
        Invalidate();
        return;
    case vcl::CN_KEYDOWN:
    case vcl::CN_SYSKEYDOWN:
        // The context menu's short-cuts work while the button has the focus.
        if (FPopupMenu != nullptr && IsPopupMenuShortCut(FPopupMenu, message)) {
            message.Result = 1;
            return;
        }
        return vcl::TRadioButton::Dispatch(message);
    default:
        return vcl::TRadioButton::Dispatch(message);
    }
}

} // namespace ui
