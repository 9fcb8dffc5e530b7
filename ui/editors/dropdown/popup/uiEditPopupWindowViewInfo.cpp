/*
 * Lays out and paints an edit popup's frame for one window size. Calculate stores the size and
 * derives the client rect from GetClientExtent, along with the panel height and sizing border
 * width. It then passes the panel settings to EditPopupPanelLayout, which returns the inner, grip
 * and close-button rects that the hit test and painting read. The border look is chosen in this
 * order: the OnDrawPopupBorder handler, then the native theme, then the skin, then
 * PopupBorderStyle. PaintContents works from the outside in, shrinking one rectangle ring by ring,
 * and paints the faces last.
 */
#include "ui/editors/dropdown/popup/uiEditPopupWindowViewInfo.h"

#include "rtl/WindowsApi.h"
#include "ui/core/controls/containers/uiContainerPainting.h"
#include "ui/core/geometry/uiGeometry.h"
#include "ui/core/painters/uiLookAndFeelPainters.h"
#include "ui/core/themes/uxThemeManager.h"
#include "ui/editors/framework/view/uiEditDrawing.h"

#include <algorithm>

namespace ui {

namespace {

// The themed list box border (list box part 3, state 3) that a native popup wears.
constexpr int32_t EditPopupThemedBorderPart = 3;
constexpr int32_t EditPopupThemedBorderState = 3;
constexpr int32_t EditPopupThemedSizeBoxState = 1;
// The skin's editor button kind of a close button.
constexpr int32_t EditPopupSkinCloseButtonKind = 0;

// Draws a one-pixel edge and moves rect in by one pixel on each side, so the next ring lands
// inside it.
void DrawEdgeAndShrink(TuiCanvas& canvas, vcl::TRect& rect, bool sunken, bool outer) {
    canvas.DrawEdge(rect, sunken, outer);
    rect = InflateRectBy(rect, -1, -1);
}

// Any state other than pressed or hot, 0 included, paints as normal.
TuiButtonState CloseButtonPainterState(uint8_t state) {
    if (state == epcbsPressed) {
        return uibsPressed;
    }
    return state == epcbsHot ? uibsHot : uibsNormal;
}

// Frames a one-pixel ring and moves rect in by one pixel on each side.
void FrameAndShrink(TuiCanvas& canvas, vcl::TRect& rect, vcl::TColor color) {
    canvas.FrameRect(rect, color);
    rect = InflateRectBy(rect, -1, -1);
}

} // namespace

bool TuiCustomEditPopupWindowViewInfo::CustomDrawBorder(TuiCanvas* canvas, const vcl::TRect& rect,
                                                        int32_t& borderWidth) const {
    // handled starts false, so without a handler the default border is drawn.
    bool handled = false;
    if (OnDrawPopupBorder) {
        OnDrawPopupBorder(*this, canvas, rect, handled, borderWidth);
    }
    return handled;
}

TuiEditPopupFrameLook TuiCustomEditPopupWindowViewInfo::FrameLook() const {
    // The second field is true for native and skinned looks. The handler is asked with no canvas,
    // just for the width, and a negative width counts as 0.
    TuiEditPopupFrameLook look{PopupBorderStyle, NativeStyle || SkinPainter != nullptr, ClientEdge};
    int32_t width = 0;
    if (CustomDrawBorder(nullptr, Bounds, width)) {
        look.CustomBorderWidth = std::max(width, 0);
    }
    return look;
}

bool TuiCustomEditPopupWindowViewInfo::IsPanelThemed() const {
    // The panel is themed only with native style, a system panel and an open window theme.
    return NativeStyle && SysPanelStyle && OpenThemeOfType(totWindow) != nullptr;
}

vcl::TSize TuiCustomEditPopupWindowViewInfo::ThemedPartSize(TuxThemedObjectType type, int32_t part,
                                                            int32_t state) const {
    vcl::TSize size{0, 0};
    HTHEME theme = OpenThemeOfType(type);
    // A missing theme or a failed GetThemePartSize gives 0x0, so callers test for a positive size
    // to know whether the theme has the part.
    if (theme == nullptr ||
        UxTheme().GetThemePartSize(theme, nullptr, part, state, nullptr, uxThemeSizeTrue, size) != 0) {
        return {0, 0};
    }
    return size;
}

int32_t TuiCustomEditPopupWindowViewInfo::MeasuredSysPanelHeight() const {
    // The start is the larger of the scroll bar height and the caption button height, and theme
    // parts can only raise it.
    int32_t height = std::max(GetSystemMetrics(SM_CYHSCROLL), GetSystemMetrics(SM_CYSIZE));
    if (IsPanelThemed()) {
        height = std::max(height, ThemedPartSize(totWindow, EditPopupThemedClosePart, 1).cy);
        height =
            std::max(height, ThemedPartSize(totScrollBar, EditPopupThemedSizeBoxPart, EditPopupThemedSizeBoxState).cy);
    }
    return height;
}

int32_t TuiCustomEditPopupWindowViewInfo::GetEffectiveSysPanelHeight() const {
    return EditPopupEffectiveSysPanelHeight(MeasuredSysPanelHeight(), MinSysPanelHeight);
}

vcl::TRect TuiCustomEditPopupWindowViewInfo::GetClientExtent() const {
    TuiEditPopupExtentLayout layout;
    layout.Look = FrameLook();
    layout.Shadow = Shadow;
    // The panel adds to the margins only when SysPanelStyle is set. The grip corner decides which
    // side it goes on.
    layout.SysPanelHeight = SysPanelStyle ? GetEffectiveSysPanelHeight() : 0;
    layout.GripCorner = GripCorner;
    return EditPopupClientExtent(layout);
}

void TuiCustomEditPopupWindowViewInfo::Calculate(vcl::TSize windowSize) {
    WindowSize = windowSize;
    Bounds = {0, 0, windowSize.cx, windowSize.cy};
    const vcl::TRect extent = GetClientExtent();
    // For example, a 300x200 window with extent {2,2,7,25} gets the client rect {2,2,293,175}.
    ClientRect = {extent.Left, extent.Top, windowSize.cx - extent.Right, windowSize.cy - extent.Bottom};
    SysPanelHeight = SysPanelStyle ? GetEffectiveSysPanelHeight() : 0;
    // This is the same metric the measured panel height starts from.
    SizingBorderWidth = std::max(GetSystemMetrics(SM_CYHSCROLL), GetSystemMetrics(SM_CYSIZE));
    const bool themed = IsPanelThemed();

    TuiEditPopupPanelSettings settings;
    settings.WindowSize = windowSize;
    settings.Look = FrameLook();
    settings.Shadow = Shadow;
    settings.SysPanelHeight = SysPanelHeight;
    settings.MeasuredPanelHeight = MeasuredSysPanelHeight();
    settings.Sizeable = Sizeable;
    settings.CloseButton = CloseButton;
    settings.GripCorner = GripCorner;
    // The themed sizes stay 0x0 unless the panel is themed, and the layout then falls back to the
    // metrics.
    if (themed) {
        settings.ThemedSizeBox = ThemedPartSize(totScrollBar, EditPopupThemedSizeBoxPart, EditPopupThemedSizeBoxState);
        settings.ThemedCloseButton = ThemedPartSize(totWindow, EditPopupThemedClosePart, 1);
    }
    // A theme that cannot tell the close button's size has no such part: the button is drawn without it.
    CloseButtonThemeState = settings.ThemedCloseButton.cx > 0 ? CloseButtonState : 0;
    const TuiEditPopupPanelLayout layout = EditPopupPanelLayout(settings);
    InnerRect = layout.InnerRect;
    GripHitRect = layout.GripHitRect;
    GripRect = layout.GripRect;
    CloseButtonRect = layout.CloseButtonRect;
}

bool TuiCustomEditPopupWindowViewInfo::GetSizingHitTest(vcl::TPoint point,
                                                        TuiEditPopupSizingDirections& directions) const {
    // directions is cleared first, so a miss or a non-sizeable window returns an empty set.
    directions = {};
    if (!Sizeable) {
        return false;
    }
    TuiEditPopupSizingZones zones;
    zones.Size = WindowSize;
    zones.InnerRect = InnerRect;
    zones.GripHitRect = GripHitRect;
    zones.SizingBorderWidth = SizingBorderWidth;
    zones.GripCorner = GripCorner;
    return EditPopupSizingHitTest(zones, point, directions);
}

void TuiCustomEditPopupWindowViewInfo::DrawBorder(TuiCanvas& canvas, vcl::TRect& rect) const {
    int32_t width = 0;
    if (CustomDrawBorder(&canvas, rect, width)) {
        // A handled border shrinks rect by the width the handler claims, with a negative width
        // counting as 0.
        rect = InflateRectBy(rect, -std::max(width, 0), -std::max(width, 0));
        return;
    }
    if (NativeStyle) {
        HTHEME theme = OpenThemeOfType(totListBox);
        if (theme != nullptr) {
            UxTheme().DrawThemeBackground(theme, canvas.Handle(), EditPopupThemedBorderPart, EditPopupThemedBorderState,
                                          rect);
            rect = InflateRectBy(rect, -1, -1);
        } else {
            FrameAndShrink(canvas, rect, vcl::clBtnText);
        }
        return;
    }
    if (SkinPainter != nullptr) {
        FrameAndShrink(canvas, rect, LineColor());
        return;
    }
    // epbsSingle takes 1 pixel and epbsFlat takes 2. epbsFrame3D takes 4 pixels, as two raised
    // edges plus either two frames or a frame and a sunken edge. epbsDefault draws nothing.
    switch (PopupBorderStyle) {
    case epbsSingle:
        FrameAndShrink(canvas, rect, vcl::clBtnText);
        return;
    case epbsFrame3D:
    case epbsFlat:
        DrawEdgeAndShrink(canvas, rect, false, true);
        DrawEdgeAndShrink(canvas, rect, false, false);
        if (PopupBorderStyle == epbsFrame3D) {
            FrameAndShrink(canvas, rect, ClientEdge ? vcl::clInactiveBorder : vcl::clBtnFace);
            if (ClientEdge) {
                FrameAndShrink(canvas, rect, vcl::clBtnFace);
            } else {
                DrawEdgeAndShrink(canvas, rect, true, true);
            }
        }
        return;
    case epbsDefault:
        return;
    }
}

// The strip of rect on the grip's side that the panel takes.
vcl::TRect TuiCustomEditPopupWindowViewInfo::PanelStrip(const vcl::TRect& rect) const {
    if (IsEditPopupGripAtTop(GripCorner)) {
        return {rect.Left, rect.Top, rect.Right, rect.Top + SysPanelHeight};
    }
    return {rect.Left, rect.Bottom - SysPanelHeight, rect.Right, rect.Bottom};
}

void TuiCustomEditPopupWindowViewInfo::DrawSeparator(TuiCanvas& canvas) const {
    // The separator is drawn only with a panel, and only for the single border or a theme-drawn
    // close button.
    if (SysPanelHeight == 0 || (PopupBorderStyle != epbsSingle && CloseButtonThemeState == 0)) {
        return;
    }
    const int32_t edge = ClientEdge ? EditPopupClientEdgeWidth(FrameLook()) : 0;
    const vcl::TRect client = InflateRectBy(ClientRect, edge, edge);
    // The line lies just outside the client rect widened by the client edge: the row above it for
    // a top grip, otherwise the row at the exclusive Bottom, just below it.
    const int32_t y = IsEditPopupGripAtTop(GripCorner) ? client.Top - 1 : client.Bottom;
    canvas.FillRectColor({client.Left, y, client.Right, y + 1}, LineColor());
}

void TuiCustomEditPopupWindowViewInfo::DrawClientEdge(TuiCanvas& canvas, const vcl::TRect& rect) const {
    if (!ClientEdge) {
        return;
    }
    vcl::TRect edge = rect;
    if (SysPanelHeight > 0) {
        // The panel is left out of the edge rect, plus one more row for native style or the single
        // border, where the separator goes.
        const int32_t panel = SysPanelHeight + (NativeStyle || PopupBorderStyle == epbsSingle ? 1 : 0);
        (IsEditPopupGripAtTop(GripCorner) ? edge.Top : edge.Bottom) +=
            IsEditPopupGripAtTop(GripCorner) ? panel : -panel;
    }
    DrawEdgeAndShrink(canvas, edge, true, true);
    // A non-native flat border gets only the outer sunken edge.
    if (NativeStyle || PopupBorderStyle != epbsFlat) {
        canvas.DrawEdge(edge, true, false);
    }
}

vcl::TColor TuiCustomEditPopupWindowViewInfo::LineColor() const {
    return SkinPainter != nullptr ? SkinPainter->ContainerBorderColorFor(false) : vcl::clBtnText;
}

void TuiCustomEditPopupWindowViewInfo::PaintFace(TuiCanvas& canvas, const vcl::TRect& rect) const {
    if (SkinPainter != nullptr) {
        SkinPainter->PaintWindowFace(canvas, rect);
    } else {
        canvas.FillRectColor(rect, vcl::clBtnFace);
    }
}

// The grip is drawn as a bottom-right grip into a bitmap and mirrored into its corner; a skin turns its own grip.
void TuiCustomEditPopupWindowViewInfo::DrawSizeGrip(TuiCanvas& canvas) const {
    if (SkinPainter != nullptr) {
        SkinPainter->PaintSizeGrip(canvas, GripRect, GripCorner, SkinPainter->FormContentColor());
        return;
    }
    canvas.FillRectColor(GripRect, vcl::clBtnFace);
    const vcl::TSize themed =
        NativeStyle ? ThemedPartSize(totScrollBar, EditPopupThemedSizeBoxPart, EditPopupThemedSizeBoxState)
                    : vcl::TSize{0, 0};
    // The theme's size box is used only when both of its sides are positive, with 2 pixels added.
    // Otherwise the scroll bar metrics set the box.
    const bool useTheme = themed.cx > 0 && themed.cy > 0;
    const int32_t width = useTheme ? themed.cx + 2 : GetSystemMetrics(SM_CXVSCROLL);
    const int32_t height = useTheme ? themed.cy + 2 : GetSystemMetrics(SM_CYHSCROLL);
    const bool left = IsEditPopupGripAtLeft(GripCorner);
    const bool top = IsEditPopupGripAtTop(GripCorner);
    vcl::TRect box{left ? GripRect.Left : GripRect.Right - width, top ? GripRect.Top : GripRect.Bottom - height, 0, 0};
    box.Right = box.Left + width;
    box.Bottom = box.Top + height;
    // Two pixels come off the grip's inner sides.
    (left ? box.Right : box.Left) += left ? -2 : 2;
    (top ? box.Bottom : box.Top) += top ? -2 : 2;
    const int32_t cx = box.Width();
    const int32_t cy = box.Height();
    // Nothing is drawn when the inset leaves an empty box.
    if (cx <= 0 || cy <= 0) {
        return;
    }
    // The grip is drawn into an offscreen bitmap on a button-face fill, as a bottom-right grip.
    HDC memory = CreateCompatibleDC(canvas.Handle());
    HBITMAP bitmap = CreateCompatibleBitmap(canvas.Handle(), cx, cy);
    HGDIOBJ old = SelectObject(memory, bitmap);
    RECT all{0, 0, cx, cy};
    FillRect(memory, &all, GetSysColorBrush(COLOR_BTNFACE));
    if (useTheme) {
        UxTheme().DrawThemeBackground(OpenThemeOfType(totScrollBar), memory, EditPopupThemedSizeBoxPart,
                                      EditPopupThemedSizeBoxState, {0, 0, cx, cy});
    } else {
        DrawFrameControl(memory, &all, DFC_SCROLL, DFCS_SCROLLSIZEGRIP);
    }
    // A negative width or height mirrors the copy. A left corner starts at box.Right - 1 and draws
    // toward the left, so the bitmap flips into place.
    StretchBlt(canvas.Handle(), left ? box.Right - 1 : box.Left, top ? box.Bottom - 1 : box.Top, left ? -cx : cx,
               top ? -cy : cy, memory, 0, 0, cx, cy, SRCCOPY);
    // The old bitmap is selected back before the bitmap and memory DC are deleted.
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
}

void TuiCustomEditPopupWindowViewInfo::DrawCloseButton(TuiCanvas& canvas) const {
    // The skin is tried first, then the theme when CloseButtonThemeState is non-zero, then the
    // painter for the editor's look kind.
    if (SkinPainter != nullptr) {
        SkinPainter->PaintWindowFace(canvas, CloseButtonRect);
        SkinPainter->PaintEditButton(canvas, CloseButtonRect, EditPopupSkinCloseButtonKind,
                                     CloseButtonPainterState(CloseButtonState), 0);
        return;
    }
    if (CloseButtonThemeState != 0) {
        HTHEME theme = OpenThemeOfType(totWindow);
        // Button face goes under a partly transparent themed button, so the panel shows correctly
        // through it.
        if (UxTheme().IsThemeBackgroundPartiallyTransparent(theme, EditPopupThemedClosePart, CloseButtonThemeState)) {
            canvas.FillRectColor(CloseButtonRect, vcl::clBtnFace);
        }
        UxTheme().DrawThemeBackground(theme, canvas.Handle(), EditPopupThemedClosePart, CloseButtonThemeState,
                                      CloseButtonRect);
        return;
    }
    GetPainterClassForKind(NativeStyle, LookAndFeelKind)
        ->PaintFilterCloseBox(canvas, CloseButtonRect, CloseButtonPainterState(CloseButtonState));
}

void TuiCustomEditPopupWindowViewInfo::PaintContents(TuiCanvas& canvas) const {
    vcl::TRect rect = Bounds;
    if (Shadow) {
        // The shadow takes the right and bottom strips, and the border is drawn inside what
        // remains.
        rect.Right -= EditPopupShadowSize;
        rect.Bottom -= EditPopupShadowSize;
        PaintContainerShadow(canvas, rect);
    }
    DrawBorder(canvas, rect);
    DrawSeparator(canvas);
    DrawClientEdge(canvas, rect);
    if (SysPanelHeight > 0) {
        if (Sizeable && !GripRect.IsEmpty()) {
            DrawSizeGrip(canvas);
            // The grip and close button are clipped out after drawing, so the faces painted last
            // do not cover them.
            canvas.ExcludeClipArea(GripRect);
        }
        if (!CloseButtonRect.IsEmpty()) {
            DrawCloseButton(canvas);
            canvas.ExcludeClipArea(CloseButtonRect);
        }
    }
    PaintFace(canvas, ClientRect);
    if (SysPanelHeight > 0) {
        // The panel strip is taken from rect after the border has shrunk it, on the grip's side.
        PaintFace(canvas, PanelStrip(rect));
    }
}

} // namespace ui
