/*
 * Holds an editor's calculated look (bounds, border and client rectangles, colours, state, button
 * view infos) and uses it to paint, to invalidate what changed and to hit-test points. Painting
 * starts at Paint or PaintBackground. PaintBackgroundByMode picks a path from GetBackgroundMode,
 * and the usual one is DrawEditBackgroundAndButtons, then DrawEditBackground (native theme frame,
 * or border and shadow), then DrawButtons. Each button goes through DrawButtonInBounds, where a
 * handler may take over, and then DrawButton and DrawButtonOn. On a later calculation,
 * InvalidateChanges compares against the previous view info so that only the frame ring, the whole
 * frame or single buttons are invalidated. GetPartAt, GetPartRect and the hint methods answer
 * questions about points inside the same rectangles.
 */
#include "ui/editors/framework/view/uiEditViewInfo.h"

#include "rtl/WindowsApi.h"
#include "ui/core/controls/containers/uiContainerPainting.h"
#include "ui/core/geometry/uiGeometry.h"
#include "ui/core/graphics/uiControlBackground.h"
#include "ui/core/graphics/uiDCServices.h"
#include "ui/core/graphics/uiRegion.h"
#include "ui/core/system/uxSystemInfo.h"
#include "ui/core/themes/uxThemeManager.h"
#include "ui/editors/framework/buttons/uiEditButtonPainting.h"
#include "ui/editors/framework/control/uiCustomEdit.h"
#include "ui/editors/framework/view/uiEditDrawing.h"
#include "ui/editors/framework/view/uiSolidBrushCache.h"
#include "vcl/forms/Screen.h"
#include "vcl/graphics/images/Bitmap.h"
#include "vcl/hints/HintWindow.h"

#include <algorithm>

namespace ui {

namespace {

constexpr int32_t shadowSize = 3;

// Half-open test: the right and bottom edges are outside, so {0,0,10,10} holds (9,9) but not
// (10,5).
bool PointIn(const vcl::TRect& rect, vcl::TPoint point) {
    return point.X >= rect.Left && point.X < rect.Right && point.Y >= rect.Top && point.Y < rect.Bottom;
}

// True when inner passes outer on any side; a rectangle equal to outer does not stick out.
bool StickOut(const vcl::TRect& inner, const vcl::TRect& outer) {
    return inner.Left < outer.Left || inner.Top < outer.Top || inner.Right > outer.Right || inner.Bottom > outer.Bottom;
}

// The drop shadow: 3-pixel strips below and right of rect.
void DrawEditShadow(TuiCanvas& canvas, const vcl::TRect& rect) {
    // The bottom strip starts shadowSize in from the left and runs shadowSize past the right, so
    // the corner is covered once: for {0,0,100,20} the strips are {3,20,103,23} and
    // {100,3,103,20}.
    FillRectByColor(canvas, {rect.Left + shadowSize, rect.Bottom, rect.Right + shadowSize, rect.Bottom + shadowSize},
                    vcl::clBtnShadow);
    FillRectByColor(canvas, {rect.Right, rect.Top + shadowSize, rect.Right + shadowSize, rect.Bottom},
                    vcl::clBtnShadow);
}

} // namespace

// Ring width drawn without a skin: none 0; thick, flat and 3D 2; any other style 1.
int32_t EditBorderWidth(TuiEditBorderStyle style) {
    switch (style) {
    case ebsNone:
        return 0;
    case ebsThick:
    case ebsFlat:
    case ebs3D:
        return 2;
    default:
        return 1;
    }
}

// Under a skin only the thick border is two pixels wide.
int32_t SkinEditBorderWidth(TuiEditBorderStyle style) {
    switch (style) {
    case ebsNone:
        return 0;
    case ebsThick:
        return 2;
    default:
        return 1;
    }
}

TuiCustomEditViewInfo::~TuiCustomEditViewInfo() = default;

// Another view info is copied field by field; any other source goes to the base class. Members not
// listed here, such as IsInplace, Edit, SkinPainter and the previous indices, keep their own
// values.
void TuiCustomEditViewInfo::Assign(const rtl::TPersistent* source) {
    const auto* other = dynamic_cast<const TuiCustomEditViewInfo*>(source);
    if (other == nullptr) {
        TPersistent::Assign(source);
        return;
    }
    Bounds = other->Bounds;
    BorderRect = other->BorderRect;
    ClientRect = other->ClientRect;
    BackgroundColor = other->BackgroundColor;
    BorderColor = other->BorderColor;
    EditBorderStyle = other->EditBorderStyle;
    ContainerState = other->ContainerState;
    ThemeState = other->ThemeState;
    // The button count is matched first so that Buttons(i) exists for each slot assigned below.
    SetButtonCount(other->ButtonCount());
    for (int32_t i = 0; i < ButtonCount(); ++i) {
        Buttons(i).Assign(&other->Buttons(i));
    }
    PressedIndex = other->PressedIndex;
    HotIndex = other->HotIndex;
}

// A frame difference covers the whole bounds: border colour (ignored with no border), border
// style, button count or theme state. Otherwise the region is the union of each button's own
// changes, paired by index.
std::unique_ptr<TuiRegion> TuiCustomEditViewInfo::GetUpdateRegion(const TuiCustomEditViewInfo& old) const {
    auto region = std::make_unique<TuiRegion>();
    const bool sameFrame = (BorderColor == old.BorderColor || EditBorderStyle == ebsNone) &&
                           EditBorderStyle == old.EditBorderStyle && ButtonCount() == old.ButtonCount() &&
                           ThemeState == old.ThemeState;
    if (!sameFrame) {
        // Empty bounds leave the region empty.
        if (!IsRectEmptyArea(Bounds)) {
            region->CombineWith(TuiRegion(Bounds), TuiRegionOperation::Union);
        }
        return region;
    }
    for (int32_t i = 0; i < ButtonCount(); ++i) {
        region->CombineWith(*Buttons(i).GetUpdateRegion(old.Buttons(i)), TuiRegionOperation::Union);
    }
    return region;
}

// Without a window handle nothing is invalidated and false is returned. keptInner, the part of
// inner inside ClientRect, is left out of every invalidation here.
bool TuiCustomEditViewInfo::InvalidateChanges(vcl::TWinControl& control, const vcl::TRect& inner,
                                              const TuiCustomEditViewInfo* old) {
    if (!control.HandleAllocated()) {
        return false;
    }
    const HWND window = control.WindowHandle();
    vcl::TRect keptInner;
    IntersectRects(keptInner, inner, ClientRect);
    if (old == nullptr) {
        // With no previous view info, everything in Bounds except keptInner is invalidated, and it
        // is erased when ErasesBackground is set.
        InvalidateRectExcept(window, Bounds, keptInner, ErasesBackground);
        return !IsRectEmptyArea(Bounds);
    }
    bool invalidated = InvalidateFrameChanges(window, keptInner, *old);
    // A different button count already counts as a whole-frame change in InvalidateFrameChanges,
    // so the buttons need no pass of their own.
    if (ButtonCount() != old->ButtonCount()) {
        return invalidated;
    }
    for (int32_t i = 0; i < ButtonCount(); ++i) {
        const TuiEditButtonViewInfo& button = Buttons(i);
        // Only buttons that changed and have area are invalidated, each erased according to its
        // own EraseBackground.
        if (button.DiffersFrom(old->Buttons(i)) && !IsRectEmptyArea(button.Bounds)) {
            const RECT bounds{button.Bounds.Left, button.Bounds.Top, button.Bounds.Right, button.Bounds.Bottom};
            InvalidateRect(window, &bounds, button.EraseBackground);
            invalidated = true;
        }
    }
    return invalidated;
}

// A whole change (theme state, background colour, button count, or a container state change that
// RepaintOnStateChange accepts) invalidates Bounds except inner. A change only in border colour or
// style invalidates Bounds except BorderRect, which is just the border ring.
bool TuiCustomEditViewInfo::InvalidateFrameChanges(HWND window, const vcl::TRect& inner,
                                                   const TuiCustomEditViewInfo& old) const {
    const bool wholeChanged =
        ThemeState != old.ThemeState || BackgroundColor != old.BackgroundColor || ButtonCount() != old.ButtonCount() ||
        (ContainerState != old.ContainerState &&
         RepaintOnStateChange((ContainerState - old.ContainerState) + (old.ContainerState - ContainerState)));
    const bool ringChanged =
        (BorderColor != old.BorderColor && EditBorderStyle != ebsNone) || EditBorderStyle != old.EditBorderStyle;
    const vcl::TRect* kept = wholeChanged ? &inner : ringChanged ? &BorderRect : nullptr;
    // Nothing is invalidated when nothing changed, when Bounds is empty, or when the kept area is
    // Bounds itself and so leaves nothing outside it.
    if (kept == nullptr || IsRectEmptyArea(Bounds) || *kept == Bounds) {
        return false;
    }
    InvalidateRectExcept(window, Bounds, *kept, false);
    return true;
}

// Stores the current pressed and hot indices as the previous ones before a recalculation replaces
// them.
void TuiCustomEditViewInfo::SaveButtonStates() {
    FPreviousPressedIndex = PressedIndex;
    FPreviousHotIndex = HotIndex;
}

// Moves every rectangle, including each button's Bounds and VisibleBounds, so a calculated view
// info can be reused at another place without recalculating.
void TuiCustomEditViewInfo::Offset(int32_t dx, int32_t dy) {
    for (vcl::TRect* rect : {&Bounds, &BorderRect, &ClientRect}) {
        *rect = ShiftRect(*rect, dx, dy);
    }
    for (const std::unique_ptr<TuiEditButtonViewInfo>& button : FButtons) {
        for (vcl::TRect* rect : {&button->Bounds, &button->VisibleBounds}) {
            *rect = ShiftRect(*rect, dx, dy);
        }
    }
}

// A negative count counts as zero. Shrinking drops trailing slots and growing appends fresh ones
// from CreateButtonViewInfo, so the kept slots keep their data.
void TuiCustomEditViewInfo::SetButtonCount(int32_t count) {
    const size_t wanted = static_cast<size_t>(std::max(count, 0));
    FButtons.resize(std::min(FButtons.size(), wanted));
    while (FButtons.size() < wanted) {
        FButtons.push_back(CreateButtonViewInfo());
    }
}

std::unique_ptr<TuiEditButtonViewInfo> TuiCustomEditViewInfo::CreateButtonViewInfo() const {
    return std::make_unique<TuiEditButtonViewInfo>();
}

// OnPaint runs first, and PaintContent follows whether or not a handler is set.
void TuiCustomEditViewInfo::Paint(TuiCanvas& canvas) {
    if (OnPaint) {
        OnPaint(*this, canvas);
    }
    PaintContent(canvas);
}

// Only an in-place view info asks OnDrawBackground. HasCustomBackground passes no canvas, so the
// handler's answer decides the mode without anything being drawn.
bool TuiCustomEditViewInfo::CustomDrawBackground(TuiCanvas* canvas) {
    bool handled = false;
    if (IsInplace && OnDrawBackground) {
        OnDrawBackground(*this, canvas, handled);
    }
    return handled;
}

bool TuiCustomEditViewInfo::HasCustomBackground() {
    return CustomDrawBackground(nullptr);
}

// Traced through PaintBackgroundByMode: 0 custom handler, 1 edit background and buttons, 2
// nothing, 3 plain fill, 4 transparent control background, 5 parent's themed background. In place
// only 0, 2 or 3 can result.
int32_t TuiCustomEditViewInfo::GetBackgroundMode() const {
    if (IsInplace) {
        // The cast is needed because asking the handler goes through non-const members.
        if (const_cast<TuiCustomEditViewInfo*>(this)->HasCustomBackground()) {
            return 0;
        }
        return Transparent ? 2 : 3;
    }
    if (IsInEditTransparent()) {
        return 4;
    }
    if (EditWantsParentThemedBackground()) {
        return 5;
    }
    return NativeStyle ? 3 : 1;
}

bool TuiCustomEditViewInfo::IsInEditTransparent() const {
    return Transparent || (Edit != nullptr && Edit->Transparent());
}

bool TuiCustomEditViewInfo::EditWantsParentThemedBackground() const {
    return Edit != nullptr && Edit->UsesParentThemedBackground();
}

// Both colours stay clDefault unless a standalone view info has an editor control to supply its
// state colours.
void TuiCustomEditViewInfo::GetColorSettings(vcl::TColor& background, vcl::TColor& text) const {
    background = vcl::clDefault;
    text = vcl::clDefault;
    if (Edit != nullptr && !IsInplace) {
        Edit->StateColors(background, text);
    }
}

bool TuiCustomEditViewInfo::EditPrefersParentColor() const {
    return Edit != nullptr && Edit->PrefersParentColor();
}

// The clip region is restored even when painting throws. Without keepInner, inner is excluded so
// the content area is left untouched.
void TuiCustomEditViewInfo::PaintBackground(TuiCanvas& canvas, const vcl::TRect& rect, bool keepInner,
                                            const vcl::TRect& inner) {
    canvas.PushClipRegion();
    try {
        if (!keepInner) {
            canvas.ExcludeClipArea(inner);
        }
        PaintBackgroundByMode(canvas, rect);
    } catch (...) {
        canvas.PopClipRegion();
        throw;
    }
    canvas.PopClipRegion();
}

void TuiCustomEditViewInfo::DrawParentThemedBackground(TuiCanvas& canvas, const vcl::TRect& rect) {
    uiDrawThemeParentBackground(*Edit, canvas, rect);
}

// Mode 0 clips to rect before the handler paints. Mode 2 and any unknown mode paint nothing.
void TuiCustomEditViewInfo::PaintBackgroundByMode(TuiCanvas& canvas, const vcl::TRect& rect) {
    switch (GetBackgroundMode()) {
    case 0:
        canvas.IntersectClipArea(rect);
        CustomDrawBackground(&canvas);
        return;
    case 1:
        DrawEditBackgroundAndButtons(canvas, true);
        return;
    case 3:
        FillRectByColor(canvas, rect, BackgroundColor);
        return;
    case 4:
        if (Edit != nullptr) {
            DrawTransparentControlBackground(*Edit, canvas, rect, true);
        }
        return;
    case 5:
        DrawParentThemedBackground(canvas, rect);
        return;
    default:
        return;
    }
}

// Every mode except 1 and 3 counts as transparent.
bool TuiCustomEditViewInfo::IsBackgroundTransparent() const {
    const int32_t mode = GetBackgroundMode();
    return mode != 1 && mode != 3;
}

void TuiCustomEditViewInfo::DrawEditBackgroundAndButtons(TuiCanvas& canvas, bool fill, TuiEditBackgroundKind kind) {
    const TuiSolidBrushPaintScope paint;
    canvas.PushClipRegion();
    // Without a window round it, a border side left out of the edges would fall on the neighbours.
    canvas.IntersectClipArea(Bounds);
    // The first button's PartlyTransparent flag decides for all of them. Opaque buttons are cut
    // out so the background does not paint under them, while partly transparent ones keep the
    // background behind them.
    if (!FButtons.empty() && !FButtons.front()->PartlyTransparent) {
        for (const std::unique_ptr<TuiEditButtonViewInfo>& button : FButtons) {
            canvas.ExcludeClipArea(button->VisibleBounds);
        }
    }
    DrawEditBackground(canvas, fill, kind);
    canvas.PopClipRegion();
    // Buttons are drawn after the clip is popped, so neither Bounds nor the button cut-outs
    // restrict them.
    DrawButtons(canvas);
}

// A custom handler wins, then the native theme; otherwise the border width comes from the skin or
// plain table.
void TuiCustomEditViewInfo::DrawEditBackground(TuiCanvas& canvas, bool fill, TuiEditBackgroundKind kind) {
    if (CustomDrawBackground(&canvas)) {
        return;
    }
    if (NativeStyle) {
        DrawNativeBackground(canvas, fill, kind);
        return;
    }
    const int32_t width =
        SkinPainter != nullptr ? SkinEditBorderWidth(EditBorderStyle) : EditBorderWidth(EditBorderStyle);
    // The shadow outline grows by the border width to the left and top, and to the right and
    // bottom only where those edges are drawn. BorderRect {10,10,90,30} with width 2 and all edges
    // gives {8,8,92,32}; without bRight the right side stays at 90.
    vcl::TRect rect{BorderRect.Left - width, BorderRect.Top - width, BorderRect.Right, BorderRect.Bottom};
    rect.Right += Edges.Contains(bRight) ? width : 0;
    rect.Bottom += Edges.Contains(bBottom) ? width : 0;
    if (Shadow) {
        DrawEditShadow(canvas, rect);
    }
    DrawEditBorder(
        canvas, {BorderRect.Left - width, BorderRect.Top - width, BorderRect.Right + width, BorderRect.Bottom + width},
        width);
    if (IsInEditTransparent()) {
        return;
    }
    // In place, fill paints all of Bounds, and without fill only what lies outside BorderRect. A
    // standalone editor fills BorderRect only when asked to.
    if (IsInplace) {
        if (fill) {
            FillRectByColor(canvas, Bounds, BackgroundColor);
        } else {
            FillRectExcept(canvas, Bounds, BorderRect, BackgroundColor);
        }
    } else if (fill) {
        FillRectByColor(canvas, BorderRect, BackgroundColor);
    }
}

// Only a standalone editor with a border gets a themed frame. The area filled is then the content
// rectangle the frame returns; otherwise it is Bounds.
void TuiCustomEditViewInfo::DrawNativeBackground(TuiCanvas& canvas, bool fill, TuiEditBackgroundKind kind) {
    const bool themedFrame = !IsInplace && EditBorderStyle != ebsNone;
    const vcl::TRect area = themedFrame ? DrawNativeFrame(canvas, kind) : Bounds;
    if (IsInEditTransparent()) {
        return;
    }
    // Without fill, only the ring between the content area and BorderRect is filled, and a
    // list-only combo box gets no fill at all.
    if (fill || !themedFrame) {
        FillRectByColor(canvas, area, BackgroundColor);
    } else if (kind != ebkComboList) {
        FillRectExcept(canvas, area, BorderRect, BackgroundColor);
    }
}

vcl::TRect TuiCustomEditViewInfo::DrawNativeFrame(TuiCanvas& canvas, TuiEditBackgroundKind kind) {
    const bool newerTheme = OSFlags().IsWinVistaOrLater;
    // The newer themes show a list-only combo box as a push button grown a pixel beyond the editor, so that only its
    // face shows; a theme without buttons frames it as an edit field.
    const HTHEME buttonTheme = newerTheme && kind == ebkComboList ? OpenThemeOfType(totButton) : nullptr;
    if (newerTheme && kind == ebkComboList && buttonTheme == nullptr) {
        kind = ebkEdit;
    }
    const HTHEME theme = buttonTheme != nullptr ? buttonTheme : OpenThemeOfType(totEdit);
    // The newer themes frame an edit field without scroll bars in a part of its own.
    const int32_t part = newerTheme && buttonTheme == nullptr ? 6 : 1;
    // The button theme is drawn one pixel larger all round than Bounds, matching the comment
    // above.
    const vcl::TRect frame = buttonTheme != nullptr ? InflateRectBy(Bounds, 1, 1) : Bounds;
    vcl::TRect content;
    switch (kind) {
    case ebkEdit:
        if (newerTheme) {
            // Bounds {0,0,100,21} gives the content {2,2,98,19}.
            content = InflateRectBy(Bounds, -2, -2);
        } else {
            UxTheme().GetThemeBackgroundContentRect(theme, canvas.Handle(), part, ThemeState, Bounds, content);
        }
        break;
    case ebkComboEdit:
        // The right side gives up one pixel more: {0,0,100,21} gives {3,3,96,18}.
        content = {Bounds.Left + 3, Bounds.Top + 3, Bounds.Right - 4, Bounds.Bottom - 3};
        break;
    case ebkComboList:
        content = newerTheme ? vcl::TRect{} : ClientRect;
        break;
    }
    canvas.PushClipRegion();
    // Excluding the content leaves only the frame to the theme. With an empty content rectangle
    // (list-only combo on newer themes) the whole face is drawn.
    canvas.ExcludeClipArea(content);
    // The parent's background goes under a partly transparent part first, and only when there is
    // an editor control to take it from.
    if (Edit != nullptr && UxTheme().IsThemeBackgroundPartiallyTransparent(theme, part, ThemeState)) {
        DrawParentThemedBackground(canvas, Bounds);
    }
    UxTheme().DrawThemeBackground(theme, canvas.Handle(), part, ThemeState, frame);
    canvas.PopClipRegion();
    return content;
}

// rect is BorderRect grown by the border width, so every ring lies outside BorderRect.
void TuiCustomEditViewInfo::DrawEditBorder(TuiCanvas& canvas, vcl::TRect rect, int32_t width) {
    // A skin colours every border but none by its own border colour, one ring wide but the thick one.
    if (SkinPainter != nullptr) {
        if (EditBorderStyle != ebsNone) {
            canvas.FrameRect(rect, BorderColor, width);
        }
        return;
    }
    // Flat and 3D draw an outer edge on the chosen Edges and then an inner ring one pixel in. None
    // and any unlisted style draw nothing.
    switch (EditBorderStyle) {
    case ebsSingle:
    case ebsThick:
        canvas.FrameRect(rect, BorderColor, width);
        break;
    case ebsFlat:
        canvas.DrawEdge(rect, true, true, Edges);
        rect = InflateRectBy(rect, -1, -1);
        canvas.FrameRect(rect, vcl::clBtnFace);
        break;
    case ebs3D:
        canvas.DrawEdge(rect, true, true, Edges);
        rect = InflateRectBy(rect, -1, -1);
        canvas.DrawComplexFrame(rect, vcl::cl3DDkShadow, vcl::cl3DLight, Edges);
        break;
    default:
        break;
    }
}

// FDrawingButtons stops re-entry while buttons are being drawn, and the guard object clears it
// even if drawing throws. The editor control can also claim button painting for this canvas's
// handle.
void TuiCustomEditViewInfo::DrawButtons(TuiCanvas& canvas) {
    if (FDrawingButtons || (Edit != nullptr && Edit->PaintsButtonsItselfOn(canvas.Handle()))) {
        return;
    }
    FDrawingButtons = true;
    struct TResetFlag {
        bool& Flag;
        ~TResetFlag() { Flag = false; }
    } reset{FDrawingButtons};
    for (int32_t i = 0; i < ButtonCount(); ++i) {
        DrawButtonInBounds(canvas, i);
    }
}

bool TuiCustomEditViewInfo::AskHandler(const TDrawButtonEvent& event, TuiCanvas* canvas, int32_t index) {
    bool handled = false;
    if (event) {
        event(*this, canvas, index, handled);
    }
    return handled;
}

bool TuiCustomEditViewInfo::AskBackgroundHandler(TuiCanvas* canvas, const vcl::TRect& face, int32_t index) {
    bool handled = false;
    if (OnDrawButtonBackground) {
        OnDrawButtonBackground(*this, canvas, face, index, handled);
    }
    return handled;
}

bool TuiCustomEditViewInfo::AskBorderHandler(TuiCanvas* canvas, int32_t index, vcl::TRect& face, vcl::TRect& content) {
    bool handled = false;
    if (OnDrawButtonBorder) {
        OnDrawButtonBorder(*this, canvas, index, face, content, handled);
    }
    return handled;
}

void TuiCustomEditViewInfo::DrawButtonInBounds(TuiCanvas& canvas, int32_t index) {
    TuiEditButtonViewInfo& button = Buttons(index);
    // Each button takes the editor's current background colour before it is drawn.
    button.BackgroundColor = BackgroundColor;
    const vcl::TRect& visible = button.VisibleBounds;
    if (visible.Left >= visible.Right || visible.Top >= visible.Bottom) {
        return;
    }
    // Clipping to VisibleBounds happens only for a button whose Bounds pass BorderRect; the others
    // draw unclipped.
    const bool clip = StickOut(button.Bounds, BorderRect);
    if (clip) {
        canvas.PushClipRegion();
        canvas.IntersectClipArea(visible);
    }
    if (!AskHandler(OnDrawButton, &canvas, index)) {
        DrawButton(canvas, index);
    }
    if (clip) {
        canvas.PopClipRegion();
    }
}

// Built fresh for each button drawn. CustomDrawsFirstButton asks the handlers about button 0
// without a canvas.
TuiEditButtonPaintContext TuiCustomEditViewInfo::ButtonPaintContext() {
    TuiEditButtonPaintContext context;
    context.BorderRect = BorderRect;
    context.Transparent = Transparent;
    context.HasEditBorder = EditBorderStyle != ebsNone;
    context.Inplace = IsInplace;
    context.HostHasOuterBorder = PaintOptions.Contains(epoHasExternalBorder);
    context.TextColor = TextColor;
    context.Font = Font;
    context.SkinPainter = SkinPainter;
    context.HasEditor = Edit != nullptr;
    context.CustomDrawsFirstButton = ButtonCount() > 0 && IsCustomDrawButton(0);
    context.ButtonCaptured = ButtonCaptured;
    GetColorSettings(context.StateBackground, context.StateText);
    return context;
}

// Asks the border, background and button handlers in that order with no canvas; the first one that
// claims the button ends the check.
bool TuiCustomEditViewInfo::IsCustomDrawButton(int32_t index) {
    vcl::TRect face = Buttons(index).Bounds;
    vcl::TRect content = face;
    return AskBorderHandler(nullptr, index, face, content) || AskBackgroundHandler(nullptr, face, index) ||
           AskHandler(OnDrawButton, nullptr, index);
}

void TuiCustomEditViewInfo::DrawButton(TuiCanvas& canvas, int32_t index) {
    const TuiEditButtonViewInfo& button = Buttons(index);
    // Plain buttons draw straight onto the target; only a skin or a glyph button with a drawable
    // bitmap goes off screen.
    if (!(SkinPainter != nullptr || (button.Kind == bkGlyph && IsBitmapDrawable(button.Glyph)))) {
        DrawButtonOn(canvas, index);
        return;
    }
    // A glyph or a skin's element is drawn in several steps: drawn off screen, the button reaches the target in one
    // copy and does not flicker. The bitmap starts as what lies under the button, for the pixels the button leaves.
    const vcl::TRect& bounds = button.Bounds;
    vcl::TBitmap bitmap(bounds.Right - bounds.Left, bounds.Bottom - bounds.Top);
    TuiCanvas offScreen(bitmap.Canvas());
    // The bitmap is sized to Bounds and its origin moved to Bounds' corner, so the button draws
    // with its usual coordinates: Bounds {80,2,98,19} gives an 18×17 bitmap whose pixel (0,0) is
    // point (80,2).
    offScreen.SetWindowOrigin({bounds.Left, bounds.Top});
    offScreen.SetFont(canvas.Font());
    offScreen.CopyRectFrom(bounds, canvas, bounds);
    DrawButtonOn(offScreen, index);
    canvas.CopyRectFrom(bounds, offScreen, bounds);
}

void TuiCustomEditViewInfo::DrawButtonOn(TuiCanvas& canvas, int32_t index) {
    TuiEditButtonDrawHooks hooks;
    // The painter's border and background steps are routed to the handlers on the same canvas. The
    // border hook ignores the two colours it is given.
    hooks.DrawBorder = [&](vcl::TColor&, vcl::TColor&, vcl::TRect& content, vcl::TRect& face) {
        return AskBorderHandler(&canvas, index, face, content);
    };
    hooks.DrawBackground = [&](const vcl::TRect& face) { return AskBackgroundHandler(&canvas, face, index); };
    DrawEditButton(canvas, ButtonPaintContext(), Buttons(index), hooks);
}

// Returns the first button in index order whose Bounds holds the point, or -1.
int32_t TuiCustomEditViewInfo::GetButtonAt(vcl::TPoint point) const {
    for (int32_t i = 0; i < ButtonCount(); ++i) {
        if (PointIn(Buttons(i).Bounds, point)) {
            return i;
        }
    }
    return -1;
}

// Buttons win over the text area; a point in BorderRect outside every button is text, and anything
// else is none.
int32_t TuiCustomEditViewInfo::GetPartAt(vcl::TPoint point) const {
    const int32_t button = GetButtonAt(point);
    if (button >= 0) {
        return button;
    }
    return PointIn(BorderRect, point) ? ephtText : ephtNone;
}

vcl::TRect TuiCustomEditViewInfo::GetPartRect(int32_t part) const {
    if (part == ephtText) {
        // The text area is BorderRect narrowed by the buttons. A left-aligned rightmost button
        // moves the left edge to its right side, and a right-aligned leftmost button moves the
        // right edge to its left side: BorderRect {2,2,98,19} with such a button starting at 80
        // gives {2,2,80,19}.
        vcl::TRect rect = BorderRect;
        for (const std::unique_ptr<TuiEditButtonViewInfo>& button : FButtons) {
            if (button->LeftAlignment && button->Rightmost) {
                rect.Left = button->Bounds.Right;
            } else if (!button->LeftAlignment && button->Leftmost) {
                rect.Right = button->Bounds.Left;
            }
        }
        return rect;
    }
    if (part >= 0 && part < ButtonCount()) {
        return Buttons(part).Bounds;
    }
    // A part that is neither text nor a valid button index gives an empty rectangle.
    return {};
}

bool TuiCustomEditViewInfo::HasHotButton() const {
    return std::any_of(FButtons.begin(), FButtons.end(),
                       [](const std::unique_ptr<TuiEditButtonViewInfo>& button) { return button->State == ebvsHot; });
}

bool TuiCustomEditViewInfo::GetHintInfoIn(TuiCanvas&, vcl::TPoint point, vcl::TRect& hintRect, bool& multiLine,
                                          rtl::UnicodeString& text, const vcl::TRect&) {
    text = GetHintTextAt(point);
    multiLine = false;
    // With no text, false is returned and hintRect is left as it was.
    if (text.empty()) {
        return false;
    }
    // The hint window of the program's class measures the text within the screen's width.
    const std::unique_ptr<vcl::THintWindow, rtl::TComponentDeleter> window(
        static_cast<vcl::THintWindow*>(vcl::HintWindowClass()->CreateInstance(nullptr)));
    // A throwaway instance of the hint window class measures the text, and it is destroyed at the
    // end of the scope. Its rectangle is moved to the point and dropped by the cursor height: with
    // point (50,10), cursor height 32 and size {0,0,120,18} the result is {50,42,170,60}.
    const vcl::TRect size = window->CalcHintRect(vcl::Screen().Width(), text, nullptr);
    hintRect = ShiftRect(size, point.X, point.Y + GetCursorSize().cy);
    return true;
}

rtl::UnicodeString TuiCustomEditViewInfo::GetHintTextAt(vcl::TPoint point) const {
    const int32_t part = GetPartAt(point);
    // Negative parts have no button to take a hint from.
    if (part < 0) {
        return {};
    }
    const rtl::UnicodeString& hint = Buttons(part).Hint;
    // Only the text before the first '|' is shown: "Open|Opens a file" gives "Open".
    return hint.substr(0, hint.find(u'|'));
}

} // namespace ui
