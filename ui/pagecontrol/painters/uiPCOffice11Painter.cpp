/*
 * Paints the Office 2003 style page control on top of the ultra-flat painter. A metaclass selects
 * it when no skin painter is set and the active painter is of that kind. Tab backgrounds, tab
 * rows, navigator buttons and the page client area get two-colour gradients from the Office 2003
 * colours. When pcoGradient is off, each pair is replaced by the 50 percent mix of its colours, so
 * the same code paths draw solid fills. Tabs with a colour of their own are filled flat, the
 * active tab uses the hot colours, and the bar uses the bar colours. Frames, the active-tab accent
 * and row edges all use the highlight border colour.
 */
#include "ui/pagecontrol/painters/uiPCOffice11Painter.h"

#include "ui/core/geometry/uiGeometry.h"
#include "ui/core/graphics/uiBitmaps.h"
#include "ui/core/painters/uiLookAndFeels.h"
#include "ui/core/themes/uxOffice11.h"
#include "ui/pagecontrol/tabs/uiTabControl.h"

namespace ui {

// A skin painter takes precedence: while one is set, this style is never the default, even when
// the active painter is of Office 2003 kind.
bool TuiPCOffice11Painter::TMetaclass::IsDefaultForLookAndFeel(const TuiLookAndFeel& lookAndFeel) const {
    const TuiCustomLookAndFeelPainterClass painter = lookAndFeel.ActivePainter();
    return !lookAndFeel.SkinPainter() && painter && painter->StyleKind() == pskOffice11;
}

std::unique_ptr<TuiPCCustomPainter>
TuiPCOffice11Painter::TMetaclass::CreatePainter(TuiCustomTabControl& control) const {
    return std::make_unique<TuiPCOffice11Painter>(control);
}

const TuiPCOffice11Painter::TMetaclass& TuiPCOffice11Painter::StaticClass() {
    static const TMetaclass metaclass;
    return metaclass;
}

vcl::TColor TuiPCOffice11Painter::GetFrameColor() {
    return Office11Colors().Office11HighlightBorderColor;
}

// Colours.

vcl::TColor TuiPCOffice11Painter::GetTabColor(int32_t visibleIndex) {
    // A highlighted tab takes the system highlight colour over any colour of its own. Otherwise
    // clDefault from GetTabOwnColor means the tab gets the gradient instead of a flat fill.
    return ParentInfo().VisibleTab(visibleIndex).Highlighted() ? vcl::clHighlight : GetTabOwnColor(visibleIndex);
}

bool TuiPCOffice11Painter::ExcludesTabContentOnly(int32_t visibleIndex) {
    // Only inactive tabs with no colour of their own have just their image and text excluded after
    // drawing, in DrawTab. Every other tab has its whole clip region excluded.
    return !ParentInfo().VisibleTab(visibleIndex).IsActiveTab() && GetTabColor(visibleIndex) == vcl::clDefault;
}

// The main tab's own colour wins when it has one. Otherwise the hot colours are mixed evenly
// without gradients; with gradients, top or left tabs use the second hot colour and bottom or
// right tabs the first.
vcl::TColor TuiPCOffice11Painter::GetRowBackgroundColor() {
    const int32_t active = ParentInfo().MainTabVisibleIndex();
    if (active != -1) {
        const vcl::TColor color = GetTabOwnColor(active);
        if (color != vcl::clDefault) {
            return color;
        }
    }
    const TuxOffice11Colors& colors = Office11Colors();
    if (!ParentInfo().Options().Contains(pcoGradient)) {
        return MixColors(colors.Office11HotColor1, colors.Office11HotColor2, 50);
    }
    return IsNearSide(ParentInfo().TabPosition()) ? colors.Office11HotColor2 : colors.Office11HotColor1;
}

// Example: with pcoGradient off, first and second are replaced by one 50 percent mix, so
// PaintGradient draws a solid fill of that mix.
TuiPCOffice11Painter::TColorPair TuiPCOffice11Painter::Gradient(vcl::TColor first, vcl::TColor second) const {
    if (ParentInfo().Options().Contains(pcoGradient)) {
        return {first, second};
    }
    const vcl::TColor mix = MixColors(first, second, 50);
    return {mix, mix};
}

TuiPCOffice11Painter::TColorPair TuiPCOffice11Painter::TabGradient(int32_t visibleIndex) const {
    const TuxOffice11Colors& colors = Office11Colors();
    // An index of -1 stands for the bar itself (row fills and normal navigator buttons), which
    // always gets the bar colours.
    if (visibleIndex != -1 && ParentInfo().VisibleTab(visibleIndex).IsActiveTab()) {
        return Gradient(colors.Office11HotColor1, colors.Office11HotColor2);
    }
    return Gradient(colors.Office11BarLightColor, colors.Office11BarDarkColor);
}

void TuiPCOffice11Painter::PaintGradient(TuiCanvas& canvas, const vcl::TRect& rect, const TColorPair& colors) {
    // The direction flag is the negation of IsHorizontalLine, so it flips between horizontal and
    // vertical tab lines.
    PaintGradientRect(canvas.Handle(), rect, colors.first, colors.second, !IsHorizontalLine());
}

// Geometry.

bool TuiPCOffice11Painter::DrawsFarSideLine() {
    // The extra one-pixel line is drawn only when the control has no frame and HasRowsOnFarSide
    // holds.
    return !HasFrame() && HasRowsOnFarSide();
}

vcl::TRect TuiPCOffice11Painter::GetPageClientExtents() {
    vcl::TRect extents = TuiPCUltraFlatPainter::GetPageClientExtents();
    if (DrawsFarSideLine()) {
        // Grows Bottom by one to make room for that line, which DrawPageArea fills.
        ++extents.Bottom;
    }
    return extents;
}

TuiPCDistances TuiPCOffice11Painter::GetTabSeparatorInsets() {
    // The insets depend on the tab side: (0, 2) for top or left tabs and (3, -1) for bottom or
    // right tabs.
    return IsNearSide(ParentInfo().TabPosition()) ? TuiPCDistances{0, 2} : TuiPCDistances{3, -1};
}

vcl::TRect TuiPCOffice11Painter::GetRowsAreaRect() {
    if (!AreTabsShown()) {
        return {};
    }
    // Returns a two-pixel band inside the page bounds, along the side the tabs are on. It is empty
    // when tabs are hidden or there are no rows.
    return RectSideBand(GetPageBoundsRect(), SideOf(ParentInfo().TabPosition()), 2, false);
}

bool TuiPCOffice11Painter::NeedsRedrawOnResize() {
    const TuiPCOptions options = ParentInfo().Options();
    // A client-area gradient depends on the area's size, so resizing needs a full redraw only when
    // both gradient options are set.
    return options.Contains(pcoGradient) && options.Contains(pcoGradientClientArea);
}

vcl::TRect TuiPCOffice11Painter::FirstRowRectOr(const vcl::TRect& rect) {
    const TuiPCLineIndexBoundsArray& rows = Control().LineIndexBounds();
    // Falls back to the given rect when there are no rows or the first row holds no tabs (Last
    // below First).
    if (rows.empty() || rows.front().Last < rows.front().First) {
        return rect;
    }
    return StretchedRowRect(0);
}

vcl::TRect TuiPCOffice11Painter::TabBackgroundRect(int32_t visibleIndex) {
    const TuiTab& tab = ParentInfo().VisibleTab(visibleIndex);
    // The active tab paints over its own row rect. An inactive tab paints over its row's fill
    // rect, so each inactive tab shows its slice of one gradient spread over the row.
    return tab.IsActiveTab() ? GetRowRect(visibleIndex, false) : RowFillRect(tab.Row());
}

// Navigator buttons.

vcl::TColor TuiPCOffice11Painter::GetNavigatorButtonGlyphColor(TuiPCNavigatorButtonState state) {
    const TuxOffice11Colors& colors = Office11Colors();
    return state == nbsDisabled ? colors.Office11DisabledGlyphColor : colors.Office11GlyphColor;
}

// A button lies on the first row's gradient; in a control without tabs it has a gradient of its own.
void TuiPCOffice11Painter::FillNavigatorButton(const vcl::TRect& rect, TuiPCNavigatorButtonState state) {
    TuiCanvas& canvas = ParentInfo().Canvas();
    const vcl::TRect row = FirstRowRectOr(rect);
    const TuxOffice11Colors& colors = Office11Colors();
    // The clip is pushed before the fill and popped after it, so the caller's clip is restored.
    canvas.PushClipRegion();
    canvas.IntersectClipArea(rect);
    if (state == nbsPressed) {
        PaintGradient(canvas, row, Gradient(colors.Office11PressedColor1, colors.Office11PressedColor2));
    } else if (state == nbsHot) {
        PaintGradient(canvas, row, Gradient(colors.Office11HotColor1, colors.Office11HotColor2));
    } else {
        // Normal and disabled buttons get the bar fill for index -1, that is, the inactive bar
        // gradient.
        FillTabsRow(canvas, row, -1);
    }
    canvas.PopClipRegion();
}

void TuiPCOffice11Painter::DrawNavigatorButtonFrame(vcl::TRect& rect, TuiPCNavigatorButtonState state) {
    // The button looks disabled when either the whole control or the button is disabled. The rect
    // then shrinks by one pixel so the fill stays inside the frame.
    const bool disabled = !Control().Enabled() || state == nbsDisabled;
    ParentInfo().Canvas().FrameRect(rect, disabled ? Office11Colors().Office11DisabledGlyphColor : GetFrameColor());
    rect = InflateRectBy(rect, -1, -1);
}

// Drawing.

void TuiPCOffice11Painter::DrawPageArea() {
    if (DrawsFarSideLine()) {
        // For top tabs this is a one-pixel band just below the client rect, the extra row
        // GetPageClientExtents added.
        const TuiBorder farSide = PageSideOf(ParentInfo().TabPosition());
        ParentInfo().Canvas().FillRectColor(RectSideBand(GetPageClientRect(), farSide, 1, true), GetFrameColor());
    }
    TuiPCUltraFlatPainter::DrawPageArea();
}

void TuiPCOffice11Painter::DrawFrame() {
    // The frame sits one pixel outside the client rect on every side.
    ParentInfo().Canvas().FrameRect(InflateRectBy(GetPageClientRect(), 1, 1), GetFrameColor());
}

void TuiPCOffice11Painter::FillBackground() {
    TuiCanvas& canvas = ParentInfo().Canvas();
    const vcl::TRect rect = GetPageClientRect();
    // An active page with its own colour (ParentColor off) is filled with that colour and gets no
    // gradient.
    const auto* page = dynamic_cast<const vcl::TControl*>(ParentInfo().ActivePageObject());
    if (page && !page->ParentColor()) {
        canvas.FillRectColor(rect, page->Color());
        return;
    }
    const TuxOffice11Colors& colors = Office11Colors();
    const TuiPCOptions options = ParentInfo().Options();
    if (options.Contains(pcoGradient) && options.Contains(pcoGradientClientArea)) {
        PaintGradient(canvas, rect, {colors.Office11BarLightColor, colors.Office11BarDarkColor});
    } else {
        canvas.FillRectColor(rect, MixColors(colors.Office11BarLightColor, colors.Office11BarDarkColor, 50));
    }
}

void TuiPCOffice11Painter::DrawTabContent(TuiTab& tab, int32_t visibleIndex) {
    // Only tabs without their own colour get the gradient; the ultra-flat painter then draws the
    // rest of the content over it.
    if (GetTabColor(visibleIndex) == vcl::clDefault) {
        PaintGradient(ParentInfo().Canvas(), TabBackgroundRect(visibleIndex), TabGradient(visibleIndex));
    }
    TuiPCUltraFlatPainter::DrawTabContent(tab, visibleIndex);
}

// The caption bitmap is drawn upright and then turned a quarter (counterclockwise for text read bottom to top): the
// tab's gradient, painted as the control has it, goes into it turned back the other way.
void TuiPCOffice11Painter::DrawTextBitmapBackground(TuiBitmap32& bitmap, int32_t visibleIndex) {
    // A tab with its own colour needs no background in its caption bitmap.
    if (GetTabColor(visibleIndex) != vcl::clDefault) {
        return;
    }
    const vcl::TRect area = TabBackgroundRect(visibleIndex);
    TuiBitmap32 gradient(area.Width(), area.Height());
    const auto [first, second] = TabGradient(visibleIndex);
    PaintGradientRect(gradient.Canvas().Handle(), gradient.GetClientRect(), first, second, !IsHorizontalLine());
    const bool counterclockwise = Control().TextDirection() == tdBottomToTop;
    gradient.Rotate(counterclockwise ? TuiRotationAngle::Clockwise : TuiRotationAngle::CounterClockwise);
    const vcl::TRect caption = TabContentData().TextRect;
    // Moves the area into caption coordinates, so l, t, r and b are measured from the text rect's
    // corner.
    const auto [l, t, r, b] = vcl::OffsetRect(area, -caption.Left, -caption.Top);
    // For text read bottom to top, the area's bottom edge maps to x = width - b and its left edge
    // to y. Otherwise its top maps to x and its right edge to y = height - r. Example: a caption
    // bitmap 60 high with r = 40 puts the gradient at y = 20.
    const vcl::TPoint corner =
        counterclockwise ? vcl::TPoint{bitmap.Width() - b, l} : vcl::TPoint{t, bitmap.Height() - r};
    bitmap.Canvas().DrawGraphic(corner.X, corner.Y, gradient);
}

void TuiPCOffice11Painter::FillTabsRow(TuiCanvas& canvas, const vcl::TRect& rect, int32_t visibleIndex) {
    // The bar (-1) and tabs without their own colour get a gradient fill.
    if (visibleIndex == -1 || GetTabColor(visibleIndex) == vcl::clDefault) {
        PaintGradient(canvas, rect, TabGradient(visibleIndex));
        return;
    }
    const TuiTab& tab = ParentInfo().VisibleTab(visibleIndex);
    vcl::TRect face = rect;
    canvas.Brush().SetStyle(vcl::bsSolid);
    if (!tab.IsActiveTab()) {
        // The line toward the page keeps the colour the bar's gradient has there.
        const auto [first, second] = TabGradient(-1);
        const TuiTabPosition side = tab.EffectiveTabPosition();
        // DrawRectSides fills the one-pixel page side in the bar colour and shrinks face by that
        // pixel, so the tab's own colour covers only the rest. The second colour is used for top
        // or left tabs.
        DrawRectSides(canvas, face, {{PageSideOf(side), IsNearSide(side) ? second : first}});
    }
    canvas.FillRectColor(face, GetTabColor(visibleIndex));
}

void TuiPCOffice11Painter::DrawActiveTabAccent(vcl::TRect& rect) {
    // Both accent colours are the frame colour.
    DrawActiveTabAccentIn(rect, GetFrameColor(), GetFrameColor());
}

void TuiPCOffice11Painter::DrawTabSeparator(const vcl::TRect& rect) {
    TuiCanvas& canvas = ParentInfo().Canvas();
    const TuxOffice11Colors& colors = Office11Colors();
    const auto [l, t, r, b] = rect;
    // dark loses the right and bottom pixel and light loses the left and top, so the two are
    // offset by one pixel diagonally.
    const vcl::TRect dark{l, t, r - 1, b - 1};
    const vcl::TRect light{l + 1, t + 1, r, b};
    canvas.Brush().SetStyle(vcl::bsSolid);
    canvas.FillRectColor(dark, colors.Office11SeparatorDarkColor);
    // Each part is excluded right after it is filled. The light fill therefore only lands where
    // dark did not, and later painting skips the separator.
    canvas.ExcludeClipArea(dark);
    canvas.FillRectColor(light, colors.Office11SeparatorLightColor);
    canvas.ExcludeClipArea(light);
}

void TuiPCOffice11Painter::DrawRowEdge(vcl::TRect& rect, int32_t row) {
    // Row edges are single lines in the frame colour.
    DrawRowEdgeLines(rect, row, {GetFrameColor()});
}

} // namespace ui
