/*
 * Free drawing helpers for editors on a TuiCanvas, working in whole pixels through Win32 GDI.
 * Fills go through FillRectByColor, which skips empty rectangles and clNone and takes its brush
 * from the shared solid-brush cache; the frame, edge, arrow and polyline helpers build on it or on
 * the canvas. The frame and edge helpers take the rectangle by reference and shrink it past what
 * they drew, so a caller can draw nested frames by calling them in turn. The remaining helpers
 * draw glyphs and image-list images, pick colours and painters for the flat, Office11 and native
 * looks, and convert between text-output and DrawText flags.
 */
#include "ui/editors/framework/view/uiEditDrawing.h"

#include "rtl/WindowsApi.h"
#include "ui/core/geometry/uiGeometry.h"
#include "ui/core/images/uiGlyphDrawing.h"
#include "ui/core/painters/looks/uiNativePainter.h"
#include "ui/core/painters/looks/uiOffice11Painter.h"
#include "ui/core/painters/looks/uiUltraFlatPainter.h"
#include "ui/core/painters/uiLookAndFeels.h"
#include "ui/core/themes/uxOffice11.h"
#include "ui/core/themes/uxThemeManager.h"
#include "ui/editors/framework/view/uiSolidBrushCache.h"
#include "vcl/graphics/images/Bitmap.h"
#include "vcl/imagelists/ImageList.h"

#include <algorithm>
#include <utility>

namespace ui {

void FillRectByColor(TuiCanvas& canvas, const vcl::TRect& rect, vcl::TColor color) {
    if (IsRectEmptyArea(rect) || color == vcl::clNone) {
        return;
    }
    const RECT r{rect.Left, rect.Top, rect.Right, rect.Bottom};
    // The brush belongs to the cache and is not deleted here.
    FillRect(canvas.Handle(), &r, SolidBrushCache().GetSolidBrush(color));
}

void FillRectExcept(TuiCanvas& canvas, const vcl::TRect& outer, const vcl::TRect& inner, vcl::TColor color) {
    // Equal rectangles leave no ring to fill.
    if (IsRectEmptyArea(outer) || outer == inner) {
        return;
    }
    if (IsRectEmptyArea(inner)) {
        FillRectByColor(canvas, outer, color);
        return;
    }
    // inner is taken to lie inside outer. Top and bottom bands span the full width, and the side
    // bands run only between inner.Top and inner.Bottom. For outer {0,0,10,10} and inner
    // {2,2,8,8}, the bands are {0,0,10,2}, {0,8,10,10}, {0,2,2,8} and {8,2,10,8}.
    FillRectByColor(canvas, {outer.Left, outer.Top, outer.Right, inner.Top}, color);
    FillRectByColor(canvas, {outer.Left, inner.Bottom, outer.Right, outer.Bottom}, color);
    FillRectByColor(canvas, {outer.Left, inner.Top, inner.Left, inner.Bottom}, color);
    FillRectByColor(canvas, {inner.Right, inner.Top, outer.Right, inner.Bottom}, color);
}

void DrawSolidFrameAndShrink(TuiCanvas& canvas, vcl::TRect& rect, vcl::TColor color) {
    canvas.FrameRect(rect, color);
    // Moves every side inward by one pixel, past the one-pixel frame.
    rect = InflateRectBy(rect, -1, -1);
}

void DrawFrameAndShrink(TuiCanvas& canvas, vcl::TRect& rect, vcl::TColor leftTopColor, vcl::TColor rightBottomColor) {
    canvas.DrawComplexFrame(rect, leftTopColor, rightBottomColor);
    rect = InflateRectBy(rect, -1, -1);
}

void DrawRectEdges(TuiCanvas& canvas, vcl::TRect& rect, TuiBorders edges, vcl::TColor color) {
    // Each edge is one pixel thick, drawn inside rect.
    if (edges.Contains(bLeft)) {
        FillRectByColor(canvas, {rect.Left, rect.Top, rect.Left + 1, rect.Bottom}, color);
    }
    if (edges.Contains(bTop)) {
        FillRectByColor(canvas, {rect.Left, rect.Top, rect.Right, rect.Top + 1}, color);
    }
    if (edges.Contains(bRight)) {
        FillRectByColor(canvas, {rect.Right - 1, rect.Top, rect.Right, rect.Bottom}, color);
    }
    if (edges.Contains(bBottom)) {
        FillRectByColor(canvas, {rect.Left, rect.Bottom - 1, rect.Right, rect.Bottom}, color);
    }
    // Only the sides that were drawn move inward.
    rect = InflateRectSides(rect, edges.Contains(bLeft) ? -1 : 0, edges.Contains(bTop) ? -1 : 0,
                            edges.Contains(bRight) ? -1 : 0, edges.Contains(bBottom) ? -1 : 0);
}

vcl::TSize CalculateArrowSize(vcl::TSize size, TuiEditArrowDirection direction) {
    // The width is forced odd so the apex has a middle pixel. For 16x20: (16-1)/2 = 7, giving
    // {7,4}. For 17x17: 8 becomes 9, giving {9,5}. The height width/2+1 is the number of rows
    // until a row reaches full width.
    int32_t width = (std::min(size.cx, size.cy) - 1) / 2;
    if (width % 2 == 0) {
        ++width;
    }
    const vcl::TSize arrow{width, width / 2 + 1};
    // Left and right arrows are the same shape turned, so the two extents swap.
    return direction == eadLeft || direction == eadRight ? vcl::TSize{arrow.cy, arrow.cx} : arrow;
}

void DrawEditArrows(TuiCanvas& canvas, const vcl::TRect& rect, vcl::TSize arrowSize, bool pressed, vcl::TColor color,
                    int32_t count, TuiEditArrowDirection direction) {
    const bool vertical = direction == eadUp || direction == eadDown;
    // Along the direction every arrow takes its depth; across it, its width.
    const int32_t depth = vertical ? arrowSize.cy : arrowSize.cx;
    const int32_t width = vertical ? arrowSize.cx : arrowSize.cy;
    // count is the number of extra arrows, with negatives taken as 0; count 1 puts two arrows one
    // after the other along the direction.
    const int32_t arrows = std::max(count, 0) + 1;
    // The whole run of arrows is centred as one block.
    vcl::TRect area = CenterRectInRect(rect, vertical ? width : depth * arrows, vertical ? depth * arrows : width);
    if (pressed) {
        // A pressed button's arrows move one pixel right and down.
        area = ShiftRect(area, 1, 1);
    }
    // Up and left arrows put the apex at the smaller coordinate; down and right put it at the far
    // end of each arrow.
    const bool apexFirst = direction == eadUp || direction == eadLeft;
    for (int32_t arrow = 0; arrow < arrows; ++arrow) {
        for (int32_t row = 0; row < depth; ++row) {
            // Row 0 is the apex, one pixel; each row further grows by one pixel on either side.
            const int32_t along = arrow * depth + (apexFirst ? row : depth - 1 - row);
            // Clamped so that rows past width/2 stay at full width and a deeper arrowSize cannot
            // spill across.
            const int32_t half = std::min(row, width / 2);
            const int32_t middle = width / 2;
            vcl::TRect line = vertical ? vcl::TRect{middle - half, along, middle + half + 1, along + 1}
                                       : vcl::TRect{along, middle - half, along + 1, middle + half + 1};
            // Rows are built relative to the area's corner and then moved onto it.
            FillRectByColor(canvas, ShiftRect(line, area.Left, area.Top), color);
        }
    }
}

namespace {

// The rectangle of the pixels from a to b, both included, of an axis-aligned segment.
vcl::TRect SegmentRect(vcl::TPoint a, vcl::TPoint b) {
    // The +1 makes the far end point part of the rectangle.
    return {std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X) + 1, std::max(a.Y, b.Y) + 1};
}

HBRUSH BackgroundBrush(vcl::TColor color) {
    // clNone passes no brush at all to the glyph drawing.
    return color == vcl::clNone ? nullptr : SolidBrushCache().GetSolidBrush(color);
}

// Pairs of (text-output flag, DrawText flag).
constexpr std::pair<uint32_t, uint32_t> textOutFlagPairs[] = {
    {tofVCenter, DT_VCENTER},     {tofRight, DT_RIGHT},       {tofSingleLine, DT_SINGLELINE},
    {tofWordBreak, DT_WORDBREAK}, {tofCalcRect, DT_CALCRECT}, {tofExpandTabs, DT_EXPANDTABS}};

} // namespace

void DrawPolylineInclusive(TuiCanvas& canvas, std::span<const vcl::TPoint> points, bool byRectangles,
                           vcl::TColor color) {
    if (points.empty()) {
        return;
    }
    // Each consecutive pair is filled as its bounding rectangle, which is one pixel wide only when
    // the segment is horizontal or vertical.
    if (byRectangles) {
        for (size_t i = 1; i < points.size(); ++i) {
            FillRectByColor(canvas, SegmentRect(points[i - 1], points[i]), color);
        }
        // Also covers a lone point, for which the loop does nothing.
        FillRectByColor(canvas, SegmentRect(points.back(), points.back()), color);
        return;
    }
    canvas.Pen().SetStyle(vcl::psSolid);
    canvas.Pen().SetWidth(1);
    canvas.Pen().SetColor(color);
    // A single point is not passed to Polyline; the fill below still draws it.
    if (points.size() > 1) {
        canvas.Polyline(points);
    }
    // The pen leaves out the end point of the last segment.
    FillRectByColor(canvas, SegmentRect(points.back(), points.back()), color);
}

void DrawGlyph(TuiCanvas& canvas, int32_t x, int32_t y, vcl::TBitmap& glyph, bool enabled,
               vcl::TColor backgroundColor) {
    const vcl::TRect rect{x, y, x + glyph.Width(), y + glyph.Height()};
    // Drawn in the disabled mode when enabled is false.
    DrawGlyphOrImage(canvas.Handle(), rect, rect, &glyph, nullptr, -1, enabled ? gdmNormal : gdmDisabled, false,
                     BackgroundBrush(backgroundColor), vcl::clNone, true);
}

void DrawImageThroughBitmap(TuiCanvas& canvas, vcl::TCustomImageList& images, int32_t index, const vcl::TRect& rect,
                            vcl::TColor backgroundColor, bool enabled) {
    // The image takes the list's own size at rect's top-left corner; the full rect is passed
    // alongside it.
    const vcl::TRect image{rect.Left, rect.Top, rect.Left + images.Width(), rect.Top + images.Height()};
    DrawGlyphOrImage(canvas.Handle(), image, rect, nullptr, &images, index, enabled ? gdmNormal : gdmDisabled, false,
                     BackgroundBrush(backgroundColor));
}

bool IsImageListDrawable(vcl::TCustomImageList* images) {
    // An empty list or one with a zero image size is treated as not drawable.
    return images != nullptr && images->Count() > 0 && images->Width() > 0 && images->Height() > 0;
}

vcl::TColor GetHighlightBorderColor(bool office11) {
    return office11 ? Office11Colors().Office11HighlightBorderColor : vcl::clHighlight;
}

vcl::TColor GetFlatButtonColor(bool pressed, bool office11) {
    // Only the hot and pressed faces are asked for; there is no normal state here.
    const TuiButtonState state = pressed ? uibsPressed : uibsHot;
    return office11 ? TuiOffice11LookAndFeelPainter::Instance().ButtonFaceColor(state)
                    : TuiUltraFlatLookAndFeelPainter::Instance().ButtonFaceColor(state);
}

TuiCustomLookAndFeelPainterClass GetPainterClassForKind(bool nativeStyle, TuiLookAndFeelKind kind) {
    // The native painter is chosen only when visual styles are active; otherwise the kind decides.
    if (nativeStyle && AreVisualStylesActive()) {
        return &TuiWinXPLookAndFeelPainter::Instance();
    }
    return LookAndFeelPainterOfKind(kind);
}

uint32_t TextOutFlagsToDrawTextFlags(uint32_t flags) {
    // For example, tofSingleLine|tofVCenter gives DT_SINGLELINE|DT_VCENTER. Bits outside the six
    // pairs are dropped, so a round trip keeps only those.
    uint32_t result = 0;
    for (const auto& [textOut, drawText] : textOutFlagPairs) {
        result |= (flags & textOut) != 0 ? drawText : 0;
    }
    return result;
}

uint32_t DrawTextFlagsToTextOutFlags(uint32_t flags) {
    uint32_t result = 0;
    for (const auto& [textOut, drawText] : textOutFlagPairs) {
        result |= (flags & drawText) != 0 ? textOut : 0;
    }
    return result;
}

// Grows each axis on its own to at least least. For example, {10,5} with {8,7} becomes {10,7}.
void MaxSize(vcl::TSize& size, vcl::TSize least) {
    size.cx = std::max(size.cx, least.cx);
    size.cy = std::max(size.cy, least.cy);
}

} // namespace ui
