/*
 * Draws controls in the Office11 look, using colours fetched from the active Office11 colour
 * table. Header cells go through the ultra flat painter with the caller's background hook dropped.
 * Scroll bar elements, group frames and group captions go to the WinXP painter when visual styles
 * are active for that theme, and to the standard or ultra flat painter otherwise. Navigator
 * buttons always go to the WinXP painter. Most header and content colours come from the 50/50 mix
 * in Office11MidColor and the bar and separator colours around it.
 */
#include "ui/core/painters/looks/uiOffice11Painter.h"

#include "rtl/WindowsApi.h"
#include "ui/core/painters/looks/uiLookDrawing.h"
#include "ui/core/painters/looks/uiNativePainter.h"
#include "ui/core/painters/looks/uiStandardPainter.h"
#include "ui/core/themes/uxOffice11.h"
#include "ui/core/themes/uxThemeManager.h"
#include "vcl/graphics/images/Bitmap.h"

namespace ui {

namespace {

// Fetches the colour table on every call rather than keeping a copy here.
const TuxOffice11Colors& Scheme() {
    return Office11Colors();
}

// Reads the raw pixel from the canvas's device context with the Windows GetPixel call.
vcl::TColor CanvasPixel(TuiCanvas& canvas, int32_t x, int32_t y) {
    return static_cast<vcl::TColor>(GetPixel(canvas.Handle(), x, y));
}

// The colours of the Office 2003 header frame.
struct THeaderColors {
    // PaintHeaderFrame fills the four colours with the mid, dark, shadow and light colours, in
    // that order.
    vcl::TColor Top;
    vcl::TColor Bottom;
    // Colour of the right column; PaintHeaderFrame also uses it for the bottom row.
    vcl::TColor Line;
    vcl::TColor Light;
};

// A column of the header frame from row top up to (not including) row bottom.
void FillHeaderColumn(TuiCanvas& canvas, int32_t x, int32_t top, int32_t bottom, vcl::TColor color) {
    // One pixel wide; bottom is exclusive.
    canvas.FillRectColor({x, top, x + 1, bottom}, color);
}

// The left column: light, with the corners of the gradient softened towards a left neighbour.
void PaintOffice11HeaderLeft(TuiCanvas& canvas, const vcl::TRect& r, bool neighbour, const THeaderColors& c) {
    // The top row and the bottom row are left to PaintHeaderFrame's edge fills; this column stays
    // between them.
    canvas.SetPixel(r.Left, r.Top + 1, c.Top);
    canvas.SetPixel(r.Left, r.Bottom - 2, c.Bottom);
    if (neighbour) {
        canvas.SetPixel(r.Left, r.Top + 2, c.Top);
        // Next to a left neighbour, the lower corner gets a blend of the top and bottom colours to
        // soften the step into the gradient.
        canvas.SetPixel(r.Left, r.Bottom - 3, MixColors(c.Top, c.Bottom, 25));
        FillHeaderColumn(canvas, r.Left, r.Top + 2, r.Bottom - 3, c.Light);
        return;
    }
    FillHeaderColumn(canvas, r.Left, r.Top + 1, r.Bottom - 2, c.Light);
}

// The right column: the line colour, softened towards a right neighbour or blended at the free corners.
void PaintOffice11HeaderRight(TuiCanvas& canvas, const vcl::TRect& r, bool neighbour, const THeaderColors& c) {
    // The last pixel column inside rect, since Right is exclusive.
    const int32_t x = r.Right - 1;
    if (neighbour) {
        canvas.SetPixel(x, r.Top + 1, c.Top);
        canvas.SetPixel(x, r.Top + 2, c.Top);
        canvas.SetPixel(x, r.Bottom - 3, MixColors(c.Top, c.Bottom, 25));
        canvas.SetPixel(x, r.Bottom - 2, c.Bottom);
        FillHeaderColumn(canvas, x, r.Top + 2, r.Bottom - 3, c.Line);
        return;
    }
    // With no right neighbour the top corner pixel is blended half and half. Because the right
    // column is painted after the top edge, this overwrites the edge fill at that spot.
    canvas.SetPixel(x, r.Top, MixColors(c.Top, c.Line, 50));
    canvas.SetPixel(x, r.Bottom - 2, MixColors(c.Bottom, c.Line, 50));
    FillHeaderColumn(canvas, x, r.Top + 1, r.Bottom - 2, c.Line);
}

} // namespace

const TuiOffice11LookAndFeelPainter& TuiOffice11LookAndFeelPainter::Instance() {
    // Function-local static: built once on first use and shared by every caller.
    static const TuiOffice11LookAndFeelPainter instance;
    return instance;
}

vcl::TColor TuiOffice11LookAndFeelPainter::AccentTextColor() const {
    return vcl::clHighlightText;
}

void TuiOffice11LookAndFeelPainter::PaintContentWithText(TuiCanvas& canvas, const vcl::TRect& rect,
                                                         const vcl::TRect& textRect, TuiButtonState state,
                                                         const TuiTextLayout& layout, rtl::UnicodeStringView text,
                                                         vcl::TFont* font, vcl::TColor textColor,
                                                         vcl::TColor /*backgroundColor*/, const TuiBackgroundHook& hook,
                                                         bool plain) const {
    const bool hot = state == uibsHot;
    // The hook paints the background when it returns true; the look's own fill is used only when
    // there is no hook or it declines.
    if (!hook || !hook(canvas, rect)) {
        // A hot cell uses the bar light colour at both ends, so its gradient is flat.
        const vcl::TColor top = hot ? Scheme().Office11BarLightColor : Office11MidColor();
        const vcl::TColor bottom = hot ? Scheme().Office11BarLightColor : Office11DarkColor();
        if (plain) {
            canvas.FillRectColor(rect, top);
        } else {
            // The solid fill stops 3 rows short and the gradient covers the last 4. Example:
            // Bottom 20 fills rows up to 16 solidly and shades rows 16 to 19, with one row of
            // overlap.
            canvas.FillRectColor({rect.Left, rect.Top, rect.Right, rect.Bottom - 3}, top);
            PaintGradientRect(canvas.Handle(), {rect.Left, rect.Bottom - 4, rect.Right, rect.Bottom}, top, bottom,
                              false);
        }
    }
    // Text is drawn after the background but before the hot band, so the band lies over any text
    // in the last two rows.
    DrawContentText(canvas, textRect, layout, text, font, textColor);
    if (hot) {
        // The hot band along the bottom, kept inside the cell so that its neighbours stay untouched.
        const vcl::TRect band{rect.Left, rect.Bottom - 2, rect.Right, rect.Bottom};
        PaintGradientRect(canvas.Handle(), band, Scheme().Office11HotColor1, Scheme().Office11HotColor2, false);
    }
}

void TuiOffice11LookAndFeelPainter::PaintNavigationButton(TuiCanvas& canvas, const vcl::TRect& rect,
                                                          const vcl::TRect& arrowRect, bool isNext,
                                                          TuiButtonState state) const {
    vcl::TColor face = Scheme().Office11FaceColor;
    if (state == uibsHot) {
        face = Scheme().Office11HotColor1;
    } else if (state == uibsPressed) {
        face = Scheme().Office11PressedColor1;
    }
    canvas.FillRectColor(rect, face);
    // The side that faces the content is left open: a next button frames left, top and bottom; a
    // previous button frames top, right and bottom.
    const TuiBorders sides = isNext ? TuiBorders{bLeft, bTop, bBottom} : TuiBorders{bTop, bRight, bBottom};
    canvas.FrameRect(rect, ContainerFrameColor(), 1, sides);
    PaintNavigationArrow(canvas, arrowRect, isNext, ButtonGlyphColor(state, vcl::clDefault));
}

TuiPainterStyleKind TuiOffice11LookAndFeelPainter::StyleKind() const {
    return pskOffice11;
}

bool TuiOffice11LookAndFeelPainter::IsThemedStyle() const {
    return true;
}

vcl::TColor TuiOffice11LookAndFeelPainter::FilterBoxColor() const {
    return Scheme().Office11FilterBoxColor;
}

vcl::TColor TuiOffice11LookAndFeelPainter::FilterBoxTextColor() const {
    return Scheme().Office11FilterBoxTextColor;
}

vcl::TColor TuiOffice11LookAndFeelPainter::FooterColor() const {
    return Scheme().Office11FaceColor;
}

vcl::TColor TuiOffice11LookAndFeelPainter::FooterTextColor() const {
    // Footer text follows the header text colour, so the two match.
    return HeaderTextColor();
}

vcl::TColor TuiOffice11LookAndFeelPainter::GroupByBoxColor() const {
    return Scheme().Office11GroupByBoxColor;
}

vcl::TColor TuiOffice11LookAndFeelPainter::GroupByBoxTextColor() const {
    return Scheme().Office11BarLightColor;
}

vcl::TColor TuiOffice11LookAndFeelPainter::GroupRowColor() const {
    return Scheme().Office11GroupRowColor;
}

vcl::TColor TuiOffice11LookAndFeelPainter::HeaderBackgroundColor() const {
    // Header background reuses the group-by box colour.
    return GroupByBoxColor();
}

vcl::TColor TuiOffice11LookAndFeelPainter::HeaderColor() const {
    // Header colour is the same 50/50 mix used for header gradients and the header frame's top
    // row.
    return Office11MidColor();
}

vcl::TColor TuiOffice11LookAndFeelPainter::CalendarHeaderColor() const {
    return Scheme().Office11FaceColor;
}

vcl::TColor TuiOffice11LookAndFeelPainter::CalendarSelectedDayColor() const {
    return Scheme().Office11SelectedDayColor;
}

vcl::TColor TuiOffice11LookAndFeelPainter::CalendarSelectedDayTextColor() const {
    return vcl::clWindowText;
}

vcl::TColor TuiOffice11LookAndFeelPainter::ContainerFrameColor() const {
    return Scheme().Office11ContainerFrameColor;
}

vcl::TColor TuiOffice11LookAndFeelPainter::PaneColor() const {
    return Scheme().Office11PaneColor;
}

vcl::TColor TuiOffice11LookAndFeelPainter::AltFaceColor() const {
    return Scheme().Office11AltFaceColor;
}

vcl::TColor TuiOffice11LookAndFeelPainter::AltFace2Color() const {
    // Aliases for other colour slots, so each follows whatever colour it points to.
    return AltFaceColor();
}

vcl::TColor TuiOffice11LookAndFeelPainter::AltFace3Color() const {
    return Scheme().Office11FaceColor;
}

vcl::TColor TuiOffice11LookAndFeelPainter::Paper2Color() const {
    return PaneColor();
}

void TuiOffice11LookAndFeelPainter::PaintFrame(TuiCanvas& canvas, const vcl::TRect& rect) const {
    canvas.FrameRect(rect, Scheme().Office11FrameColor);
}

void TuiOffice11LookAndFeelPainter::PaintSeparatorLine(TuiCanvas& canvas, const vcl::TRect& rect,
                                                       bool horizontal) const {
    // An etched 2-pixel band centred across rect, shadow colour paired with light colour.
    DrawEtchedBand(canvas, CenteredBandRect(rect, 2, horizontal), Office11ShadowColor(), Office11LightColor());
}

vcl::TColor TuiOffice11LookAndFeelPainter::ButtonFaceColor(TuiButtonState state) const {
    switch (state) {
    case uibsHot:
        return Scheme().Office11HotColor1;
    case uibsPressed:
        return Scheme().Office11PressedColor1;
    case uibsDisabled:
        return vcl::clBtnFace;
    // Normal, default and any other state get the plain face colour.
    default:
        return Scheme().Office11FaceColor;
    }
}

vcl::TColor TuiOffice11LookAndFeelPainter::ButtonGlyphColor(TuiButtonState state, vcl::TColor /*color*/) const {
    // A pressed glyph uses highlight text only when no Office11 scheme is active; otherwise the
    // requested colour is ignored.
    if (state == uibsPressed && !IsOffice11SchemeActive()) {
        return vcl::clHighlightText;
    }
    return state == uibsDisabled ? Scheme().Office11DisabledGlyphColor : Scheme().Office11GlyphColor;
}

void TuiOffice11LookAndFeelPainter::PaintButtonFrame(TuiCanvas& canvas, const vcl::TRect& rect,
                                                     TuiButtonState state) const {
    // There is no default branch: any state not listed here draws no frame.
    switch (state) {
    case uibsDefault:
        TuiUltraFlatLookAndFeelPainter::PaintButtonFrame(canvas, rect, state);
        break;
    case uibsNormal:
        canvas.FrameRect(rect, vcl::clBtnText);
        break;
    case uibsDisabled:
        canvas.FrameRect(rect, Scheme().Office11DisabledGlyphColor);
        break;
    case uibsHot:
    case uibsPressed:
        canvas.FrameRect(rect, Scheme().Office11HighlightBorderColor);
        break;
    }
}

void TuiOffice11LookAndFeelPainter::PaintExpandBox(TuiCanvas& canvas, const vcl::TRect& rect, bool expanded,
                                                   vcl::TColor /*color*/) const {
    vcl::TBitmap* bitmap = Office11ExpandButtonBitmap(expanded);
    // With no bitmap, nothing is drawn.
    if (!bitmap) {
        return;
    }
    // The rounded corners take a quarter of the fixed corner colours and the rest from what lies beneath; the shared
    // bitmap itself stays as it is.
    const vcl::TColor underTopLeft = CanvasPixel(canvas, rect.Left, rect.Top);
    const vcl::TColor underBottomRight = CanvasPixel(canvas, rect.Right - 1, rect.Bottom - 1);
    canvas.DrawGraphic(rect.Left, rect.Top, *bitmap);
    // The corner offset comes from ExpandBoxSize, 11, not from rect. The bottom-right pixel read
    // above comes from rect's own corner.
    const int32_t last = ExpandBoxSize() - 1;
    // Three corners share one blend based on the bottom-right pixel beneath; only the top-left
    // uses the light colour and its own pixel.
    const vcl::TColor dark = MixColors(Office11ExpandButtonColor, underBottomRight, 25);
    canvas.SetPixel(rect.Left, rect.Top, MixColors(Office11ExpandButtonLightColor, underTopLeft, 25));
    canvas.SetPixel(rect.Left + last, rect.Top + last, dark);
    canvas.SetPixel(rect.Left, rect.Top + last, dark);
    canvas.SetPixel(rect.Left + last, rect.Top, dark);
}

bool TuiOffice11LookAndFeelPainter::PaintsExpandBoxFirst() const {
    return false;
}

void TuiOffice11LookAndFeelPainter::PaintSmallExpandBox(TuiCanvas& canvas, const vcl::TRect& rect, bool expanded,
                                                        vcl::TColor /*borderColor*/, vcl::TColor fillColor) const {
    // A small box looks the same as a normal one; the border colour is dropped, and fillColor is
    // passed on only to be ignored.
    PaintExpandBox(canvas, rect, expanded, fillColor);
}

int32_t TuiOffice11LookAndFeelPainter::ExpandBoxSize() const {
    return 11;
}

int32_t TuiOffice11LookAndFeelPainter::SmallExpandBoxSize() const {
    return ExpandBoxSize();
}

vcl::TColor TuiOffice11LookAndFeelPainter::CheckFaceColor(TuiButtonState state) const {
    // Hot, pressed and disabled checks take their colour from ButtonFaceColor; other states keep
    // the ultra flat face.
    if (state == uibsHot || state == uibsPressed || state == uibsDisabled) {
        return ButtonFaceColor(state);
    }
    return TuiUltraFlatLookAndFeelPainter::CheckFaceColor(state);
}

void TuiOffice11LookAndFeelPainter::PaintHeaderCell(TuiCanvas& canvas, const vcl::TRect& rect,
                                                    const vcl::TRect& textRect, TuiBorders neighbours, TuiBorders edges,
                                                    TuiButtonState state, const TuiTextLayout& layout,
                                                    rtl::UnicodeStringView text, vcl::TFont* font,
                                                    vcl::TColor textColor, vcl::TColor backgroundColor,
                                                    const TuiBackgroundHook& /*hook*/, bool rightmost,
                                                    bool special) const {
    // The gradient is the look: a caller's background does not replace it.
    TuiUltraFlatLookAndFeelPainter::PaintHeaderCell(canvas, rect, textRect, neighbours, edges, state, layout, text,
                                                    font, textColor, backgroundColor, {}, rightmost, special);
}

void TuiOffice11LookAndFeelPainter::PaintHeaderFrame(TuiCanvas& canvas, const vcl::TRect& rect, TuiBorders neighbours,
                                                     TuiBorders edges) const {
    // The frame is drawn in order top, bottom, left, right; the right column's blended corners
    // rely on coming last.
    const THeaderColors colors{Office11MidColor(), Office11DarkColor(), Office11ShadowColor(), Office11LightColor()};
    // edges pick which sides are drawn, and neighbours choose the softened corner for the left and
    // right columns.
    if (edges.Contains(bTop)) {
        canvas.FillRectColor({rect.Left, rect.Top, rect.Right, rect.Top + 1}, colors.Top);
    }
    if (edges.Contains(bBottom)) {
        canvas.FillRectColor({rect.Left, rect.Bottom - 1, rect.Right, rect.Bottom}, colors.Line);
    }
    if (edges.Contains(bLeft)) {
        PaintOffice11HeaderLeft(canvas, rect, neighbours.Contains(bLeft), colors);
    }
    if (edges.Contains(bRight)) {
        PaintOffice11HeaderRight(canvas, rect, neighbours.Contains(bRight), colors);
    }
}

void TuiOffice11LookAndFeelPainter::PaintHeaderSection(TuiCanvas& canvas, const vcl::TRect& rect,
                                                       const vcl::TRect& textRect, TuiBorders neighbours,
                                                       TuiBorders edges, TuiButtonState state,
                                                       const TuiTextLayout& layout, rtl::UnicodeStringView text,
                                                       vcl::TFont* font, vcl::TColor textColor,
                                                       vcl::TColor backgroundColor) const {
    PaintHeaderCell(canvas, rect, textRect, neighbours, edges, state, layout, text, font, textColor, backgroundColor,
                    {}, false, false);
    // The pressed overlay goes on after the cell, so it lies on top of it.
    if (state == uibsPressed) {
        PaintPressedHeader(canvas, rect);
    }
}

void TuiOffice11LookAndFeelPainter::PaintSortArrow(TuiCanvas& canvas, const vcl::TRect& rect, bool ascending) const {
    // Size comes from SortArrowSize, with a light and shadow pair drawn by DrawSortMark.
    DrawSortMark(canvas, rect, ascending, SortArrowSize(), Office11LightColor(), Office11ShadowColor());
}

TuiBorders TuiOffice11LookAndFeelPainter::HeaderEdges(TuiBorders /*neighbours*/) const {
    // Every header edge is drawn, whatever the neighbours.
    return uiAllBorders;
}

int32_t TuiOffice11LookAndFeelPainter::HeaderFrameWidth() const {
    return 1;
}

bool TuiOffice11LookAndFeelPainter::HotTracksHeaders() const {
    return true;
}

vcl::TColor TuiOffice11LookAndFeelPainter::FooterSeparatorColor() const {
    return Office11ShadowColor();
}

void TuiOffice11LookAndFeelPainter::PaintLayoutRecordCaption(TuiCanvas& canvas, const vcl::TRect& rect,
                                                             int32_t /*side*/, TuiButtonState state) const {
    PaintLayoutFrame(canvas, rect, state, uiAllBorders);
    // Plain content with empty text over the frame; a hot state still adds the bottom band.
    PaintContentWithText(canvas, rect, rect, state, {}, {}, nullptr, vcl::clDefault, vcl::clDefault, {}, true);
}

void TuiOffice11LookAndFeelPainter::PaintScrollBarElement(TuiCanvas& canvas, bool horizontal, const vcl::TRect& rect,
                                                          TuiScrollBarPart part, TuiButtonState state) const {
    // The whole element goes to another painter's singleton, so that painter's own overrides apply
    // rather than this class's.
    if (AreVisualStylesActive({totScrollBar})) {
        TuiWinXPLookAndFeelPainter::Instance().PaintScrollBarElement(canvas, horizontal, rect, part, state);
        return;
    }
    TuiStandardLookAndFeelPainter::Instance().PaintScrollBarElement(canvas, horizontal, rect, part, state);
}

void TuiOffice11LookAndFeelPainter::PaintSizeGripGlyph(TuiCanvas& canvas, const vcl::TRect& rect) const {
    // The grip is drawn straight on the device context by DrawOffice11SizeGrip.
    DrawOffice11SizeGrip(canvas.Handle(), rect);
}

void TuiOffice11LookAndFeelPainter::PaintMonthTitle(TuiCanvas& canvas, const vcl::TRect& rect,
                                                    rtl::UnicodeStringView text, TuiBorders /*neighbours*/,
                                                    const TuiDrawParams& viewParams, int32_t arrows,
                                                    int32_t arrowOffset, const TuiBackgroundHook& hook) const {
    // Background and text stay one pixel inside rect, while the arrows are placed against the full
    // rect; neighbours are not used.
    const vcl::TRect inside = InflateRectBy(rect, -1, -1);
    if (!hook || !hook(canvas, inside)) {
        canvas.FillRectWithParams(inside, viewParams);
    }
    const TuiTextLayout centred{vcl::taCenter, vaCenter, false, false};
    DrawContentText(canvas, inside, centred, text, viewParams.Font, viewParams.TextColor);
    PaintMonthTitleArrows(canvas, rect, arrows, arrowOffset, vcl::clWindowText);
}

void TuiOffice11LookAndFeelPainter::PaintNavigatorButton(TuiCanvas& canvas, const vcl::TRect& rect,
                                                         TuiButtonState state) const {
    // Always hands over to the WinXP painter, which itself falls back to the standard button when
    // there is no toolbar theme.
    TuiWinXPLookAndFeelPainter::Instance().PaintNavigatorButton(canvas, rect, state);
}

void TuiOffice11LookAndFeelPainter::PaintCalendarFrame(TuiCanvas& canvas, const vcl::TRect& rect) const {
    canvas.FrameRect(rect, ContainerFrameColor());
}

vcl::TColor TuiOffice11LookAndFeelPainter::UltraFlatStateColor(TuiButtonState state) const {
    // Only the normal state uses the shadow colour; every other state uses the highlight border
    // colour.
    return state == uibsNormal ? Office11ShadowColor() : Scheme().Office11HighlightBorderColor;
}

vcl::TColor TuiOffice11LookAndFeelPainter::UltraFlatShadowColor() const {
    return Office11ShadowColor();
}

vcl::TColor TuiOffice11LookAndFeelPainter::UltraFlatTextColor() const {
    return vcl::clBtnText;
}

vcl::TColor TuiOffice11LookAndFeelPainter::FrameHighlightColor() const {
    return Scheme().Office11HighlightBorderColor;
}

void TuiOffice11LookAndFeelPainter::PaintGroupFrame(TuiCanvas& canvas, const vcl::TRect& rect, bool highlighted,
                                                    TuiGroupCaptionPosition captionPosition, TuiBorders borders) const {
    if (AreVisualStylesActive({totButton})) {
        TuiWinXPLookAndFeelPainter::Instance().PaintGroupFrame(canvas, rect, highlighted, captionPosition, borders);
        return;
    }
    TuiUltraFlatLookAndFeelPainter::PaintGroupFrame(canvas, rect, highlighted, captionPosition, borders);
}

vcl::TColor TuiOffice11LookAndFeelPainter::GroupCaptionTextColor(bool enabled,
                                                                 TuiGroupCaptionPosition captionPosition) const {
    if (AreVisualStylesActive({totButton})) {
        return TuiWinXPLookAndFeelPainter::Instance().GroupCaptionTextColor(enabled, captionPosition);
    }
    return TuiUltraFlatLookAndFeelPainter::GroupCaptionTextColor(enabled, captionPosition);
}

void TuiOffice11LookAndFeelPainter::PaintTrackBarTrackFrame(TuiCanvas& canvas, const vcl::TRect& rect) const {
    canvas.FrameRect(rect, vcl::clBtnText);
}

void TuiOffice11LookAndFeelPainter::PaintTrackBarThumbFrame(TuiCanvas& canvas, std::span<const vcl::TPoint> light,
                                                            std::span<const vcl::TPoint> /*innerShadow*/,
                                                            std::span<const vcl::TPoint> outerShadow) const {
    // Only the light and outer shadow outlines are drawn, both in clBtnText; the inner shadow
    // points are dropped.
    DrawPolylineIn(canvas, light, vcl::clBtnText);
    DrawPolylineIn(canvas, outerShadow, vcl::clBtnText);
}

void TuiOffice11LookAndFeelPainter::PaintTrackBarTicks(TuiCanvas& canvas, const vcl::TRect& rect) const {
    canvas.FrameRect(rect, vcl::clBtnText);
}

void TuiOffice11LookAndFeelPainter::PaintLayoutBackground(TuiCanvas& canvas, const vcl::TRect& rect) const {
    // The layout background shades from the bar light colour to the dark colour.
    PaintGradientRect(canvas.Handle(), rect, Scheme().Office11BarLightColor, Office11DarkColor(), false);
}

void TuiOffice11LookAndFeelPainter::PaintHeaderPanel(TuiCanvas& canvas, vcl::TRect& rect) const {
    // Fills with the calendar header colour; rect is left unchanged.
    canvas.FillRectColor(rect, CalendarHeaderColor());
}

vcl::TColor TuiOffice11LookAndFeelPainter::TrackBarThumbColor(bool /*highlighted*/) const {
    return Office11LightColor();
}

vcl::TColor TuiOffice11LookAndFeelPainter::SplitterEdgeColor(bool highlighted) const {
    return highlighted ? Scheme().Office11HighlightBorderColor : Office11ShadowColor();
}

vcl::TSize TuiOffice11LookAndFeelPainter::SplitterGripSize(bool horizontal) const {
    // Calls TuiCustomLookAndFeelPainter's version directly, skipping any override between that
    // class and this one.
    return TuiCustomLookAndFeelPainter::SplitterGripSize(horizontal);
}

vcl::TColor TuiOffice11LookAndFeelPainter::Office11DarkColor() const {
    return Scheme().Office11BarDarkColor;
}

vcl::TColor TuiOffice11LookAndFeelPainter::Office11ShadowColor() const {
    return Scheme().Office11SeparatorDarkColor;
}

vcl::TColor TuiOffice11LookAndFeelPainter::Office11LightColor() const {
    return Scheme().Office11SeparatorLightColor;
}

vcl::TColor TuiOffice11LookAndFeelPainter::Office11MidColor() const {
    // Half bar light and half bar dark; used as the header colour and as the top of the content
    // and frame gradients.
    return MixColors(Scheme().Office11BarLightColor, Scheme().Office11BarDarkColor, 50);
}

} // namespace ui
