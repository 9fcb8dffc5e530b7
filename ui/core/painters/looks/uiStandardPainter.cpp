/*
 * Draws the classic raised-and-sunken 3D look by answering the base painter's virtual operations
 * with two-pixel ring frames in the system button colours, plus platform-drawn scroll arrows. The
 * anonymous helpers build the shared pieces: raised and sunken ring pairs, the coloured band of
 * one tab side, and the scroll button frame. The member operations choose among these pieces by
 * button state. The width methods report the ring depths those operations draw, for example 2 for
 * two rings and 3 for the default button's black line plus two rings. The single instance comes
 * from Instance(), and group expanders are delegated to the flat look's instance.
 */
#include "ui/core/painters/looks/uiStandardPainter.h"

#include "rtl/WindowsApi.h"
#include "ui/core/painters/looks/uiFlatPainter.h"
#include "ui/core/painters/looks/uiLookDrawing.h"

namespace ui {

namespace {

// Raised: highlight and dark shadow outside, light and shadow inside.
void DrawRaisedRings(TuiCanvas& canvas, const vcl::TRect& rect, TuiBorders sides = uiAllBorders) {
    // sides limits the edges that get rings. Buttons and track bar ticks take the default of all
    // four, while header sections pass their own edges.
    DrawRings(canvas, rect, {{vcl::clBtnHighlight, vcl::cl3DDkShadow}, {vcl::cl3DLight, vcl::clBtnShadow}}, sides);
}

// Sunken: shadow and highlight outside, dark shadow and light inside.
void DrawSunkenRings(TuiCanvas& canvas, const vcl::TRect& rect) {
    // Serves PaintFrame and the track bar's track, both two pixels deep, which matches FrameWidth.
    DrawRings(canvas, rect, {{vcl::clBtnShadow, vcl::clBtnHighlight}, {vcl::cl3DDkShadow, vcl::cl3DLight}});
}

// The band of one side of a tab and its colour.
struct TTabSideBand {
    // Filled with Color by PaintTabFrame after the side helper has set any corner pixels directly
    // on the canvas.
    vcl::TRect Band;
    vcl::TColor Color;
};

// Side 1 (top) sets highlight pixels in the second row at both ends and narrows the band by one
// pixel at each end. Other sides shorten the band by 2 at a framed top edge and by 1 at a framed
// bottom edge. For example, rect {0,0,10,20} with side 0 and edges {bTop} gives band {0,2,10,20}.
// Side 2 takes the shadow colour and every other side takes the highlight.
TTabSideBand HorizontalTabSide(TuiCanvas& canvas, const vcl::TRect& rect, int32_t side, TuiBorders edges) {
    vcl::TRect band = rect;
    if (side == 1) {
        canvas.SetPixel(band.Left, band.Top + 1, vcl::clBtnHighlight);
        canvas.SetPixel(band.Right - 1, band.Top + 1, vcl::clBtnHighlight);
        band = InflateRectBy(band, -1, 0);
    } else {
        band.Top += edges.Contains(bTop) ? 2 : 0;
        band.Bottom -= edges.Contains(bBottom) ? 1 : 0;
    }
    return {band, side == 2 ? vcl::clBtnShadow : vcl::clBtnHighlight};
}

// Side 0 (left) shortens the band at each end by 2 where that edge is framed and by 1 otherwise,
// then lights the pixel in the second column just outside each end. For example, Top 0 and Bottom
// 20 with both edges framed give band rows 2 to 18 and pixels at rows 1 and 18. Other sides shift
// the band's left end by one pixel when bLeft is framed. Side 3 takes the shadow colour.
TTabSideBand VerticalTabSide(TuiCanvas& canvas, const vcl::TRect& rect, int32_t side, TuiBorders edges) {
    vcl::TRect band = rect;
    if (side == 0) {
        band.Top += edges.Contains(bTop) ? 2 : 1;
        band.Bottom -= edges.Contains(bBottom) ? 2 : 1;
        canvas.SetPixel(band.Left + 1, band.Top - 1, vcl::clBtnHighlight);
        canvas.SetPixel(band.Left + 1, band.Bottom, vcl::clBtnHighlight);
    } else if (edges.Contains(bLeft)) {
        ++band.Left;
    }
    return {band, side == 3 ? vcl::clBtnShadow : vcl::clBtnHighlight};
}

// Pressed gives a flat shadow outer ring with a face-coloured inner ring. Otherwise the button is
// raised, with face and dark shadow outside and highlight and shadow inside.
void DrawStandardScrollButtonFrame(TuiCanvas& canvas, const vcl::TRect& rect, bool pressed) {
    if (pressed) {
        DrawRings(canvas, rect, {{vcl::clBtnShadow, vcl::clBtnShadow}, {vcl::clBtnFace, vcl::clBtnFace}});
        return;
    }
    DrawRings(canvas, rect, {{vcl::clBtnFace, vcl::cl3DDkShadow}, {vcl::clBtnHighlight, vcl::clBtnShadow}});
}

void DrawStandardScrollArrowButton(TuiCanvas& canvas, const vcl::TRect& rect, TuiArrowDirection direction,
                                   TuiButtonState state) {
    // The platform's arrow, drawn one pixel lower right while pressed; the frame is ours.
    static constexpr UINT arrowKinds[] = {DFCS_SCROLLUP, DFCS_SCROLLDOWN, DFCS_SCROLLLEFT, DFCS_SCROLLRIGHT};
    const bool pressed = state == uibsPressed;
    // direction indexes arrowKinds, so it must be one of the four directions in the table's order:
    // up, down, left, right.
    UINT kind = arrowKinds[direction];
    if (state == uibsDisabled) {
        kind |= DFCS_INACTIVE;
    }
    if (pressed) {
        kind |= DFCS_FLAT;
    }
    // The shifted arrow stays inside the button: its last column and row would fall on the neighbour.
    const vcl::TRect arrowRect = pressed ? vcl::OffsetRect(rect, 1, 1) : rect;
    // DrawFrameControl takes a platform RECT, so the shifted rectangle is copied into one field by
    // field.
    RECT r{arrowRect.Left, arrowRect.Top, arrowRect.Right, arrowRect.Bottom};
    // The push and pop bracket only the platform call, so the intersected clip never outlives it.
    canvas.PushClipRegion();
    canvas.IntersectClipArea(rect);
    DrawFrameControl(canvas.Handle(), &r, DFC_SCROLL, kind);
    canvas.PopClipRegion();
    // Drawn after the clip is restored, so this frame covers the outer two pixels the platform
    // call painted.
    DrawStandardScrollButtonFrame(canvas, rect, pressed);
}

} // namespace

const TuiStandardLookAndFeelPainter& TuiStandardLookAndFeelPainter::Instance() {
    // A function-local static is built once, on first call, and lives until program exit.
    static const TuiStandardLookAndFeelPainter instance;
    return instance;
}

TuiPainterStyleKind TuiStandardLookAndFeelPainter::StyleKind() const {
    return pskStandard;
}

int32_t TuiStandardLookAndFeelPainter::FrameWidth() const {
    return 2;
}

void TuiStandardLookAndFeelPainter::PaintFrame(TuiCanvas& canvas, const vcl::TRect& rect) const {
    DrawSunkenRings(canvas, rect);
}

void TuiStandardLookAndFeelPainter::PaintSeparatorLine(TuiCanvas& canvas, const vcl::TRect& rect,
                                                       bool horizontal) const {
    // Etched band FrameWidth (2) pixels thick across the middle of rect, in shadow then highlight.
    DrawEtchedBand(canvas, CenteredBandRect(rect, FrameWidth(), horizontal), vcl::clBtnShadow, vcl::clBtnHighlight);
}

int32_t TuiStandardLookAndFeelPainter::ButtonFrameWidth(TuiButtonState state) const {
    // The default button adds a one-pixel black outline around the two raised rings.
    return state == uibsDefault ? 3 : 2;
}

int32_t TuiStandardLookAndFeelPainter::ButtonCaptionIndent() const {
    return 1;
}

int32_t TuiStandardLookAndFeelPainter::PressedCaptionShift() const {
    return 1;
}

void TuiStandardLookAndFeelPainter::PaintButtonFrame(TuiCanvas& canvas, const vcl::TRect& rect,
                                                     TuiButtonState state) const {
    switch (state) {
    case uibsPressed:
        // Pressed looks flat and sunk: a black outer ring with a shadow inner ring, and no
        // highlight.
        DrawRings(canvas, rect, {{vcl::clBlack, vcl::clBlack}, {vcl::clBtnShadow, vcl::clBtnShadow}});
        break;
    case uibsDefault:
        canvas.FrameRect(rect, vcl::clBlack);
        // The black outline takes rect's outermost pixel, so the raised rings start one pixel in.
        DrawRaisedRings(canvas, InflateRectBy(rect, -1, -1));
        break;
    default:
        DrawRaisedRings(canvas, rect);
        break;
    }
}

void TuiStandardLookAndFeelPainter::PaintExpandBox(TuiCanvas& canvas, const vcl::TRect& rect, bool expanded,
                                                   vcl::TColor color) const {
    canvas.DrawEdge(rect, false, false, {bLeft, bTop});
    canvas.DrawEdge(rect, false, true, {bRight, bBottom});
    const vcl::TRect inner = InflateRectBy(rect, -1, -1);
    canvas.DrawEdge(inner, false, false, {bRight, bBottom});
    // Drops inner's last column and row, where the right and bottom edge was just drawn, so the
    // fill leaves that edge intact.
    const vcl::TRect face{inner.Left, inner.Top, inner.Right - 1, inner.Bottom - 1};
    // clDefault falls back to the button face colour.
    canvas.FillRectColor(face, color == vcl::clDefault ? vcl::clBtnFace : color);
    DrawExpandCross(canvas, face, expanded, vcl::clBtnText);
    // Removes the box from the clip so later painting in the same area leaves it untouched.
    canvas.ExcludeClipArea(rect);
}

void TuiStandardLookAndFeelPainter::PaintGroupExpander(TuiCanvas& canvas, const vcl::TRect& rect, TuiButtonState state,
                                                       bool up) const {
    // This look draws group expanders exactly as the flat look does.
    TuiFlatLookAndFeelPainter::Instance().PaintGroupExpander(canvas, rect, state, up);
}

int32_t TuiStandardLookAndFeelPainter::ExpandBoxSize() const {
    return 12;
}

void TuiStandardLookAndFeelPainter::PaintCheckFrame(TuiCanvas& canvas, const vcl::TRect& rect,
                                                    TuiButtonState /*state*/) const {
    // The state is ignored: the check frame is sunken in every state.
    DrawRings(canvas, rect, {{vcl::cl3DDkShadow, vcl::cl3DLight}, {vcl::clBtnShadow, vcl::clBtnHighlight}});
}

void TuiStandardLookAndFeelPainter::PaintHeaderFrame(TuiCanvas& canvas, const vcl::TRect& rect,
                                                     TuiBorders /*neighbours*/, TuiBorders edges) const {
    // neighbours is unused; the extra pixels only soften the corners of framed left and right
    // edges.
    canvas.DrawEdge(rect, false, false);
    // Softened corners where the cell meets its neighbours.
    if (edges.Contains(bLeft)) {
        canvas.SetPixel(rect.Left, rect.Top + 1, vcl::clBtnFace);
        canvas.SetPixel(rect.Left, rect.Bottom - 2, vcl::clBtnFace);
    }
    if (edges.Contains(bRight)) {
        canvas.SetPixel(rect.Right - 1, rect.Top, vcl::clBtnHighlight);
        canvas.SetPixel(rect.Right - 1, rect.Top + 1, vcl::clBtnFace);
        canvas.SetPixel(rect.Right - 1, rect.Bottom - 2, vcl::clBtnFace);
    }
}

void TuiStandardLookAndFeelPainter::PaintHeaderSectionFrame(TuiCanvas& canvas, const vcl::TRect& rect, TuiBorders edges,
                                                            TuiButtonState state) const {
    if (state == uibsPressed) {
        // Pressed draws a single shadow line on the given edges, which is why
        // HeaderSectionFrameWidth reports 1.
        canvas.DrawComplexFrame(rect, vcl::clBtnShadow, vcl::clBtnShadow, edges);
        return;
    }
    DrawRaisedRings(canvas, rect, edges);
}

void TuiStandardLookAndFeelPainter::PaintSortArrow(TuiCanvas& canvas, const vcl::TRect& rect, bool ascending) const {
    DrawSortMark(canvas, rect, ascending, SortArrowSize(), vcl::clBtnHighlight, vcl::clBtnShadow);
}

int32_t TuiStandardLookAndFeelPainter::HeaderFrameWidth() const {
    return 1;
}

int32_t TuiStandardLookAndFeelPainter::HeaderSectionFrameWidth(TuiButtonState state) const {
    // 1 for the single pressed line, 2 for the raised rings.
    return state == uibsPressed ? 1 : 2;
}

vcl::TSize TuiStandardLookAndFeelPainter::SortArrowSize() const {
    return {8, 7};
}

int32_t TuiStandardLookAndFeelPainter::FooterFrameWidth() const {
    return 1;
}

int32_t TuiStandardLookAndFeelPainter::FooterCellFrameWidth() const {
    return 1;
}

int32_t TuiStandardLookAndFeelPainter::FooterCellSpacing() const {
    return 1;
}

void TuiStandardLookAndFeelPainter::PaintFooterFrame(TuiCanvas& canvas, const vcl::TRect& rect) const {
    canvas.DrawEdge(rect, false, false);
}

void TuiStandardLookAndFeelPainter::PaintFooterCellFrame(TuiCanvas& canvas, const vcl::TRect& rect) const {
    canvas.DrawEdge(rect, true, true);
}

void TuiStandardLookAndFeelPainter::PaintFilterDropDown(TuiCanvas& canvas, const vcl::TRect& rect, TuiButtonState state,
                                                        bool active) const {
    const bool pressed = state == uibsPressed;
    // Both DrawEdge flags follow pressed, so the edge changes only while the button is held.
    canvas.DrawEdge(rect, pressed, pressed);
    const vcl::TRect inside = InflateRectBy(rect, -1, -1);
    canvas.FillRectColor(inside, vcl::clBtnFace);
    // An active drop-down draws its triangle in blue instead of button text colour.
    PaintDropTriangle(canvas, inside, active ? vcl::clBlue : vcl::clBtnText);
}

void TuiStandardLookAndFeelPainter::PaintTabFrame(TuiCanvas& canvas, const vcl::TRect& rect, int32_t side,
                                                  TuiBorders edges, bool vertical) const {
    const TTabSideBand side3D =
        vertical ? VerticalTabSide(canvas, rect, side, edges) : HorizontalTabSide(canvas, rect, side, edges);
    // The fill comes after the helper's pixel writes; it covers only the band, so those corner
    // pixels stay.
    canvas.FillRectColor(side3D.Band, side3D.Color);
}

void TuiStandardLookAndFeelPainter::PaintTabStrip(TuiCanvas& canvas, const vcl::TRect& rect, TuiBorders edges,
                                                  bool /*vertical*/) const {
    canvas.DrawEdge(rect, false, false, edges);
}

int32_t TuiStandardLookAndFeelPainter::TabFrameWidth(bool /*vertical*/) const {
    return 1;
}

void TuiStandardLookAndFeelPainter::PaintScrollBarElement(TuiCanvas& canvas, bool horizontal, const vcl::TRect& rect,
                                                          TuiScrollBarPart part, TuiButtonState state) const {
    // Nothing is drawn for an empty rect or for a disabled thumb.
    if (rect.IsEmpty() || (part == sbpThumb && state == uibsDisabled)) {
        return;
    }
    switch (part) {
    case sbpLineUp:
    case sbpLineDown:
        DrawStandardScrollArrowButton(canvas, rect, ScrollBarArrowDirection(horizontal, part), state);
        break;
    case sbpThumb:
        DrawStandardScrollButtonFrame(canvas, rect, false);
        // The face sits inside the unpressed frame, inset ButtonFrameWidth(uibsNormal), which is 2
        // here. For example, thumb {0,0,17,40} gets face {2,2,15,38}.
        canvas.FillRectColor(InflateRectBy(rect, -ButtonFrameWidth(uibsNormal), -ButtonFrameWidth(uibsNormal)),
                             vcl::clBtnFace);
        break;
    case sbpPageUp:
    case sbpPageDown:
        // The pressed flag lets the page area show that it is being held.
        FillScrollBarPageArea(canvas, rect, state == uibsPressed);
        break;
    case sbpNone:
        break;
    }
}

void TuiStandardLookAndFeelPainter::PaintMonthTitle(TuiCanvas& canvas, const vcl::TRect& rect,
                                                    rtl::UnicodeStringView text, TuiBorders neighbours,
                                                    const TuiDrawParams& viewParams, int32_t arrows,
                                                    int32_t arrowOffset, const TuiBackgroundHook& hook) const {
    // Neighbouring titles share the line between them: only the outer sides are framed.
    const TuiBorders edges = uiAllBorders - (neighbours * TuiBorders{bLeft, bRight});
    // For example, a title with a neighbour only on its left is framed on top, right and bottom.
    canvas.FrameRect(rect, vcl::clBlack, 1, edges, true);
    const vcl::TRect content = HeaderContentRect(rect, edges);
    const TuiTextLayout centred{vcl::taCenter, vaCenter, false, false};
    // The cell is drawn unframed in normal state with centred text, using the framed content area
    // as both the cell and the text rectangle.
    PaintHeaderCell(canvas, content, content, {}, uiAllBorders, uibsNormal, centred, text, viewParams.Font,
                    viewParams.TextColor, viewParams.Color, hook, false, false);
    // The arrows are drawn after the text so that they stay on top of it.
    PaintMonthTitleArrows(canvas, rect, arrows, arrowOffset, vcl::clWindowText);
}

vcl::TColor TuiStandardLookAndFeelPainter::EventContentColor() const {
    return vcl::clWindow;
}

void TuiStandardLookAndFeelPainter::PaintSplitterFrame(TuiCanvas& canvas, const vcl::TRect& rect, bool /*highlighted*/,
                                                       bool horizontal, const TuiDrawParams& viewParams) const {
    // highlighted is ignored; the ring colours are the same pairs as an unpressed scroll button.
    DrawSplitterFrameLines(canvas, rect, horizontal,
                           {{vcl::clBtnFace, vcl::cl3DDkShadow}, {vcl::clBtnHighlight, vcl::clBtnShadow}}, viewParams);
}

void TuiStandardLookAndFeelPainter::PaintGroupFrame(TuiCanvas& canvas, const vcl::TRect& rect, bool /*highlighted*/,
                                                    TuiGroupCaptionPosition /*captionPosition*/,
                                                    TuiBorders borders) const {
    // The frame is one pixel short on the right and bottom so that its copy shifted by (1,1) stays
    // inside rect. For example, rect {0,0,100,50} gets shadow on {0,0,99,49} and highlight on
    // {1,1,100,50}, forming an etched groove.
    const vcl::TRect frame{rect.Left, rect.Top, rect.Right - 1, rect.Bottom - 1};
    canvas.FrameRect(frame, vcl::clBtnShadow, 1, borders, true);
    canvas.FrameRect(vcl::OffsetRect(frame, 1, 1), vcl::clBtnHighlight, 1, borders, true);
}

void TuiStandardLookAndFeelPainter::PaintTrackBarTrackFrame(TuiCanvas& canvas, const vcl::TRect& rect) const {
    DrawSunkenRings(canvas, rect);
}

void TuiStandardLookAndFeelPainter::PaintTrackBarThumbFrame(TuiCanvas& canvas, std::span<const vcl::TPoint> light,
                                                            std::span<const vcl::TPoint> innerShadow,
                                                            std::span<const vcl::TPoint> outerShadow) const {
    // The order matters where the polylines share points: the later colour wins, so dark shadow
    // ends on top.
    DrawPolylineIn(canvas, light, vcl::clBtnHighlight);
    DrawPolylineIn(canvas, innerShadow, vcl::clBtnShadow);
    DrawPolylineIn(canvas, outerShadow, vcl::cl3DDkShadow);
}

void TuiStandardLookAndFeelPainter::PaintTrackBarTicks(TuiCanvas& canvas, const vcl::TRect& rect) const {
    // Ticks get the same raised rings as a normal button frame.
    DrawRaisedRings(canvas, rect);
}

} // namespace ui
