// The default painter: scroll bars and size grips, caption buttons, calendars and navigation buttons, the clock,
// editor buttons, header panels, navigator glyphs, progress bars, group boxes, track bars, splitters, layout controls,
// print preview and the calculator.

#include "rtl/WindowsApi.h"
#include "rtl/time/DateTime.h"
#include "ui/core/graphics/uiBitmaps.h"
#include "ui/core/painters/uiLookAndFeelPainters.h"
#include "ui/core/painters/uiPainterShapes.h"
#include "ui/core/system/uxSystemInfo.h"
#include "vcl/graphics/Font.h"
#include "vcl/imagelists/ImageList.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace ui {

namespace {

vcl::TColor RgbColor(vcl::TColor color) {
    // Resolves system colours to plain RGB. Needed where a colour goes to a font or pen rather
    // than to the canvas's own fill helpers.
    return static_cast<vcl::TColor>(ColorToRGB(color));
}

// The rotation that turns the bottom-right size grip to a corner (0 top-left, 1 top-right, 2 bottom-left, 3
// bottom-right).
TuiRotationAngle SizeGripRotation(int32_t corner) {
    // The grip is always drawn for the bottom-right corner and then turned. Corner values outside
    // 0 to 3 are clamped, so −1 behaves as top-left (half turn) and 7 as bottom-right (no turn).
    static constexpr TuiRotationAngle rotations[] = {TuiRotationAngle::HalfTurn, TuiRotationAngle::CounterClockwise,
                                                     TuiRotationAngle::Clockwise, TuiRotationAngle::None};
    return rotations[std::clamp(corner, 0, 3)];
}

// HalfWidth is measured in pixels, since DrawClockHand does not scale it. Tip and Tail are
// fractions of the radii, and Tail extends behind the centre.
struct TClockHand {
    double HalfWidth;
    double Tip;
    double Tail;
};

vcl::TPoint RoundedPoint(double x, double y) {
    return {static_cast<int32_t>(std::lround(x)), static_cast<int32_t>(std::lround(y))};
}

void DrawClockHand(TuiCanvas& canvas, double cx, double cy, double rx, double ry, const TClockHand& hand,
                   double angle) {
    constexpr double pi = std::numbers::pi;
    // The hand is a four-point kite: the tip along angle, a side point HalfWidth pixels out at
    // +90°, the tail opposite the tip, and the other side point at +270°. After filling, the tip
    // pixel is set teal.
    const vcl::TPoint tip = RoundedPoint(cx + hand.Tip * rx * std::cos(angle), cy + hand.Tip * ry * std::sin(angle));
    const vcl::TPoint points[4] = {
        tip,
        RoundedPoint(cx + hand.HalfWidth * std::cos(angle + pi / 2), cy + hand.HalfWidth * std::sin(angle + pi / 2)),
        RoundedPoint(cx + hand.Tail * rx * std::cos(angle + pi), cy + hand.Tail * ry * std::sin(angle + pi)),
        RoundedPoint(cx + hand.HalfWidth * std::cos(angle + 3 * pi / 2),
                     cy + hand.HalfWidth * std::sin(angle + 3 * pi / 2)),
    };
    canvas.Polygon(points);
    canvas.SetPixel(tip.X, tip.Y, vcl::clTeal);
}

// The hour dot at (x, y): a 3 x 3 block lit from the top left.
void DrawClockDot(TuiCanvas& canvas, int32_t x, int32_t y) {
    const vcl::TColor aqua = vcl::clAqua;
    const vcl::TColor shade = RgbColor(vcl::clBtnText);
    // The first loop lights the left column and top row with aqua. The second loop overwrites the
    // right column and bottom row, including the two shared corners, with the shade colour. The
    // centre pixel is set teal last.
    for (int32_t i = -1; i <= 1; ++i) {
        canvas.SetPixel(x - 1, y + i, aqua);
        canvas.SetPixel(x + i, y - 1, aqua);
    }
    for (int32_t i = -1; i <= 1; ++i) {
        canvas.SetPixel(x + 1, y + i, shade);
        canvas.SetPixel(x + i, y + 1, shade);
    }
    canvas.SetPixel(x, y, vcl::clTeal);
}

// Text at the text rect's top, left to right, or turned to run downwards from its right edge.
void ProgressTextOut(TuiCanvas& canvas, bool vertical, rtl::UnicodeStringView text, const vcl::TRect& textRect) {
    // The font's angle is not set here. PaintProgressBar turns the font to 270 degrees for
    // vertical bars, which is why the start point moves to the right edge.
    canvas.Canvas().TextOut(vertical ? textRect.Right : textRect.Left, textRect.Top, text);
}

// The progress text with every pixel it covers inverted, readable over both parts of the bar.
void DrawInvertedProgressText(TuiCanvas& canvas, bool vertical, rtl::UnicodeStringView text,
                              const vcl::TRect& textRect) {
    // The mask is black everywhere except white text. cmSrcInvert XORs it onto the canvas: black
    // leaves pixels unchanged and white inverts them. The previous copy mode is then put back.
    TuiBitmap mask(textRect.Width(), textRect.Height());
    TuiCanvas& maskCanvas = mask.Canvas();
    maskCanvas.FillRectColor(mask.GetClientRect(), vcl::clBlack);
    maskCanvas.SetFont(canvas.Font());
    maskCanvas.Font().SetColor(vcl::clWhite);
    maskCanvas.Brush().SetStyle(vcl::bsClear);
    ProgressTextOut(maskCanvas, vertical, text, mask.GetClientRect());
    const vcl::TCopyMode previous = canvas.CopyMode();
    canvas.SetCopyMode(vcl::cmSrcInvert);
    canvas.CopyRectFrom(textRect, maskCanvas, mask.GetClientRect());
    canvas.SetCopyMode(previous);
}

} // namespace

// Scroll bar and size grip

int32_t TuiCustomLookAndFeelPainter::ScrollBarThumbMinSize(bool /*vertical*/) const {
    return 8;
}

void TuiCustomLookAndFeelPainter::PaintScrollBarBackground(TuiCanvas& canvas, const vcl::TRect& rect,
                                                           bool horizontal) const {
    // The background is painted as the page-up element in the normal state. A descendant therefore
    // only needs PaintScrollBarElement to style the whole track.
    PaintScrollBarElement(canvas, horizontal, rect, sbpPageUp, uibsNormal);
}

void TuiCustomLookAndFeelPainter::PaintScrollBarElement(TuiCanvas& /*canvas*/, bool /*horizontal*/,
                                                        const vcl::TRect& /*rect*/, TuiScrollBarPart /*part*/,
                                                        TuiButtonState /*state*/) const {}

vcl::TSize TuiCustomLookAndFeelPainter::SizeGripExtent() const {
    // Matches the system scroll bar thickness: the vertical bar's width and the horizontal bar's
    // height.
    return {GetSystemMetrics(SM_CXVSCROLL), GetSystemMetrics(SM_CYHSCROLL)};
}

void TuiCustomLookAndFeelPainter::PaintSizeGripGlyph(TuiCanvas& canvas, const vcl::TRect& rect) const {
    // Uses the Windows frame control for the size grip, which is drawn for a bottom-right corner;
    // PaintSizeGrip rotates it as needed.
    RECT r{rect.Left, rect.Top, rect.Right, rect.Bottom};
    DrawFrameControl(canvas.Handle(), &r, DFC_SCROLL, DFCS_SCROLLSIZEGRIP);
}

void TuiCustomLookAndFeelPainter::PaintSizeGrip(TuiCanvas& canvas, const vcl::TRect& rect, int32_t corner,
                                                vcl::TColor backgroundColor) const {
    const TuiRotationAngle rotation = SizeGripRotation(corner);
    const bool quarterTurn = rotation == TuiRotationAngle::CounterClockwise || rotation == TuiRotationAngle::Clockwise;
    // Drawn for the bottom-right corner in a bitmap that fits rect once turned.
    TuiBitmap glyph(quarterTurn ? rect.Height() : rect.Width(), quarterTurn ? rect.Width() : rect.Height());
    // The bitmap is filled with the background first, because the copy below is opaque and
    // overwrites everything in rect.
    glyph.Canvas().FillRectColor(glyph.GetClientRect(), backgroundColor);
    PaintSizeGripGlyph(glyph.Canvas(), glyph.GetClientRect());
    glyph.Rotate(rotation);
    canvas.CopyRectFrom(rect, glyph.Canvas(), glyph.GetClientRect());
}

// Caption button

vcl::TSize TuiCustomLookAndFeelPainter::CaptionButtonSize() const {
    // The side is the smaller of SM_CXSIZE and SM_CYHSCROLL − 3. With values of 18 and 17 the
    // button is 14 x 14.
    const int32_t side = std::min(GetSystemMetrics(SM_CXSIZE), GetSystemMetrics(SM_CYHSCROLL) + 3 - 6);
    return {side, side};
}

void TuiCustomLookAndFeelPainter::PaintCaptionButton(TuiCanvas& canvas, const vcl::TRect& rect, bool hot, bool pressed,
                                                     bool disabled, vcl::TColor frameColor) const {
    RECT r{rect.Left, rect.Top, rect.Right, rect.Bottom};
    // The close glyph is drawn flat. It shows as pushed only when pressed and not disabled.
    DrawFrameControl(canvas.Handle(), &r, DFC_CAPTION,
                     DFCS_CAPTIONCLOSE | DFCS_FLAT | (pressed && !disabled ? DFCS_PUSHED : 0));
    // A hot, enabled button gets an edge drawn by DrawEdge; otherwise its outer ring is framed in
    // frameColor. The inner ring is always framed in frameColor.
    if (hot && !disabled) {
        canvas.DrawEdge(rect, false, false);
    } else {
        canvas.FrameRect(rect, frameColor);
    }
    canvas.FrameRect(InflateRectBy(rect, -1, -1), frameColor);
}

// Calendar, navigation buttons and progress strip

void TuiCustomLookAndFeelPainter::NavigationButtonLayout(bool isNext, bool textHidden, int32_t textExtent1,
                                                         int32_t textExtent2, vcl::TRect& bounds, vcl::TRect& textRect,
                                                         vcl::TRect& arrowRect) const {
    vcl::TRect borders;
    bool hasTextArea = false;
    vcl::TSize arrowSize;
    NavigationButtonMetrics(isNext, borders, hasTextArea, arrowSize);
    // The arrow area is three arrow heights tall. With the default 7-pixel arrow, that is 21
    // pixels.
    const int32_t arrowArea = 3 * arrowSize.cy;
    // Without text, bounds is rebuilt to exactly the arrow area plus the top and bottom borders,
    // centred on the old bounds. With the defaults that is 21 + 6 + 6 = 33 pixels; in bounds from
    // 0 to 100, the result runs from 33 to 66, and the arrow is centred in it.
    if (textHidden || !hasTextArea) {
        textRect = {};
        const int32_t height = arrowArea + borders.Top + borders.Bottom;
        const int32_t top = bounds.Top + (bounds.Height() - height) / 2;
        bounds = {bounds.Left, top, bounds.Right, top + height};
        arrowRect = CenterSizeInRect(bounds, arrowSize);
        return;
    }
    const vcl::TRect content = DeflateRectByMargins(bounds, borders);
    arrowRect = CenterSizeInRect({content.Left, content.Top, content.Right, content.Top + arrowArea}, arrowSize);
    // The text starts 5 pixels below the arrow area and stops two arrow heights above the
    // content's bottom edge.
    textRect = {content.Left, content.Top + arrowArea + 5, content.Right, content.Bottom - 2 * arrowSize.cy};
    // The text is drawn turned, so its extent runs along the height. When the longer extent
    // exceeds the text height, the text rect and bounds grow by that excess at both top and
    // bottom, and the arrow moves up by the same amount. A 50-pixel text rect with a 60-pixel
    // extent grows to 70 pixels, and bounds grows by 20.
    const int32_t needed = std::max(textExtent1, textExtent2) - textRect.Height();
    if (needed >= 1) {
        arrowRect = vcl::OffsetRect(arrowRect, 0, -needed);
        textRect = InflateRectBy(textRect, 0, needed);
        bounds = InflateRectBy(bounds, 0, needed);
    }
}

void TuiCustomLookAndFeelPainter::PaintMonthTitle(TuiCanvas& canvas, const vcl::TRect& rect,
                                                  rtl::UnicodeStringView text, TuiBorders neighbours,
                                                  const TuiDrawParams& viewParams, int32_t arrows, int32_t arrowOffset,
                                                  const TuiBackgroundHook& hook) const {
    const TuiTextLayout centred{vcl::taCenter, vaCenter, false, false};
    // The title is drawn as a normal-state header cell with centred text, using the edges derived
    // from its neighbours. The arrows are painted over it in window text colour.
    PaintHeaderCell(canvas, rect, rect, neighbours, HeaderEdges(neighbours), uibsNormal, centred, text, viewParams.Font,
                    viewParams.TextColor, viewParams.Color, hook, false, false);
    PaintMonthTitleArrows(canvas, rect, arrows, arrowOffset, vcl::clWindowText);
}

void TuiCustomLookAndFeelPainter::PaintMonthTitleArrows(TuiCanvas& canvas, const vcl::TRect& rect, int32_t arrows,
                                                        int32_t arrowOffset, vcl::TColor color) const {
    // The arrows sit below the frame, offset by FrameWidth + 1, and one pixel above the bottom
    // edge.
    const vcl::TRect area{rect.Left, rect.Top + FrameWidth() + 1, rect.Right, rect.Bottom - 1};
    DrawMonthTitleArrows(canvas, area, arrows, arrowOffset, color);
}

void TuiCustomLookAndFeelPainter::PaintCalendarFrame(TuiCanvas& canvas, const vcl::TRect& rect) const {
    PaintFrame(canvas, rect);
}

void TuiCustomLookAndFeelPainter::PaintProgressStrip(TuiCanvas& canvas, const vcl::TRect& bounds,
                                                     const vcl::TRect& progressRect, const TuiDrawParams& viewParams,
                                                     bool frameOnly) const {
    constexpr vcl::TColor grey = 0x808080;
    // The grey frame is always drawn. The inside is filled from viewParams unless frameOnly is
    // set. The progress rect is then filled navy in both cases.
    canvas.FrameRect(bounds, grey);
    if (!frameOnly) {
        canvas.FillRectWithParams(InflateRectBy(bounds, -1, -1), viewParams);
    }
    canvas.FillRectColor(progressRect, vcl::clNavy);
}

void TuiCustomLookAndFeelPainter::PaintNavigationButtonText(TuiCanvas& canvas, const vcl::TRect& rect, bool isNext,
                                                            TuiButtonState state, rtl::UnicodeStringView text,
                                                            const vcl::TRect& textRect,
                                                            const vcl::TRect& arrowRect) const {
    PaintNavigationButton(canvas, rect, arrowRect, isNext, state);
    // The button is always painted first. The text is skipped when there is no text rect, or when
    // the painter reports clNone for a default colour query.
    if (textRect.IsEmpty() || NavigationButtonTextColor(isNext, state, vcl::clDefault) == vcl::clNone) {
        return;
    }
    // The current font colour is passed as the candidate, so this painter keeps it except in the
    // disabled state.
    canvas.Font().SetColor(RgbColor(NavigationButtonTextColor(isNext, state, canvas.Font().Color())));
    canvas.Brush().SetStyle(vcl::bsClear);
    canvas.DrawText(text, textRect, tfAlignHCenter | tfAlignVCenter | tfSingleLine, true,
                    TuiRotationAngle::CounterClockwise);
    canvas.Brush().SetStyle(vcl::bsSolid);
}

void TuiCustomLookAndFeelPainter::PaintNavigationArrow(TuiCanvas& canvas, const vcl::TRect& rect, bool isNext,
                                                       vcl::TColor color) const {
    // Row pairs are the top row i and bottom row −1 − i, each receiving a 2 x 1 segment that moves
    // inward with i. Segments are clipped to rect. A 7-pixel-high rect takes 4 steps, and the
    // middle row is drawn twice. A one-pixel vertical bar is then added at the far edge, forming a
    // chevron that points toward it.
    const int32_t steps = (rect.Height() + 1) / 2;
    for (int32_t i = 0; i < steps; ++i) {
        const int32_t left = isNext ? rect.Left + i : rect.Right - 2 - i;
        for (const int32_t y : {rect.Top + i, rect.Bottom - 1 - i}) {
            vcl::TRect step;
            if (IntersectRects(step, {left, y, left + 2, y + 1}, rect)) {
                canvas.FillRectColor(step, color);
            }
        }
    }
    const int32_t line = isNext ? rect.Right - 1 : rect.Left;
    canvas.FillRectColor({line, rect.Top, line + 1, rect.Bottom}, color);
}

void TuiCustomLookAndFeelPainter::PaintNavigatorButton(TuiCanvas& canvas, const vcl::TRect& rect,
                                                       TuiButtonState state) const {
    // A navigator button is a plain framed button with no caption.
    PaintButton(canvas, rect, {}, state, true, vcl::clDefault, vcl::clDefault, false, false);
}

void TuiCustomLookAndFeelPainter::PaintSplitterFrame(TuiCanvas& /*canvas*/, const vcl::TRect& /*rect*/,
                                                     bool /*highlighted*/, bool /*horizontal*/,
                                                     const TuiDrawParams& /*viewParams*/) const {}

vcl::TRect TuiCustomLookAndFeelPainter::ProgressStripInsets() const {
    return {2, 2, 2, 2};
}

vcl::TColor TuiCustomLookAndFeelPainter::NavigationButtonTextColor(bool /*isNext*/, TuiButtonState state,
                                                                   vcl::TColor color) const {
    return ButtonGlyphColor(state, color);
}

void TuiCustomLookAndFeelPainter::NavigationButtonMetrics(bool isNext, vcl::TRect& borders, bool& hasTextArea,
                                                          vcl::TSize& arrowSize) const {
    // The outer side gets 2 pixels — left for the next button, right for the previous one — and 6
    // pixels above and below. The text area is always on in this painter.
    borders = isNext ? vcl::TRect{2, 6, 0, 6} : vcl::TRect{0, 6, 2, 6};
    hasTextArea = true;
    arrowSize = {7, 7};
}

int32_t TuiCustomLookAndFeelPainter::InfoFrameWidth() const {
    return 1;
}

// Clock

void TuiCustomLookAndFeelPainter::PaintClockFace(TuiCanvas& canvas, const vcl::TRect& rect, double time,
                                                 vcl::TColor backgroundColor) const {
    constexpr double pi = std::numbers::pi;
    const int32_t cx = (rect.Left + rect.Right) / 2;
    const int32_t cy = (rect.Top + rect.Bottom) / 2;
    // The radii are 2 pixels short of half the rect, so the 3 x 3 hour dots centred on the rim
    // stay inside rect.
    const double rx = rect.Width() / 2.0 - 2;
    const double ry = rect.Height() / 2.0 - 2;
    // The dots keep their pixels while the face is filled; the clip region is given back at the end.
    canvas.PushClipRegion();
    // Twelve dots are placed, one every five minutes. Angle 0 points right, which is the 3 o'clock
    // position. Each dot's 3 x 3 area is removed from the clip region so that the face fill below
    // does not paint over it.
    for (int32_t i = 0; i < 60; i += 5) {
        const vcl::TPoint dot = RoundedPoint(cx + rx * std::cos(2 * pi * i / 60), cy + ry * std::sin(2 * pi * i / 60));
        DrawClockDot(canvas, dot.X, dot.Y);
        canvas.ExcludeClipArea({dot.X - 1, dot.Y - 1, dot.X + 2, dot.Y + 2});
    }
    canvas.FillRectColor(rect, backgroundColor);
    const rtl::TTimeParts parts = rtl::DecodeTime(time);
    canvas.SetBrushColor(vcl::clTeal);
    canvas.Pen().SetColor(vcl::clTeal);
    // Screen y grows downward, so the 12 o'clock direction is −π/2. Subtracting 10800 seconds
    // (three hours) gives this. At 0:00 the angle is −π/2, straight up; at 3:00:00 it is 0,
    // pointing right. The minute hand subtracts 900 seconds and the second hand 15 seconds for the
    // same quarter turn.
    const double hourAngle = ((parts.Hour % 12) * 3600 + parts.Minute * 60 + parts.Second - 10800) * 2 * pi / 43200;
    // The hour hand is wider and shorter (4.5 px, 0.75 of the radius) than the minute hand (3.5
    // px, 0.85). Both extend a short tail behind the centre.
    DrawClockHand(canvas, cx, cy, rx, ry, {4.5, 0.75, 0.15}, hourAngle);
    const double minuteAngle = (parts.Minute * 60 + parts.Second - 900) * 2 * pi / 3600;
    DrawClockHand(canvas, cx, cy, rx, ry, {3.5, 0.85, 0.2}, minuteAngle);
    const double secondAngle = (parts.Second - 15) * 2 * pi / 60;
    // The second hand is a single red line reaching 0.9 of the radius.
    canvas.Pen().SetColor(vcl::clRed);
    canvas.MoveTo(cx, cy);
    const vcl::TPoint secondTip =
        RoundedPoint(cx + 0.9 * rx * std::cos(secondAngle), cy + 0.9 * ry * std::sin(secondAngle));
    canvas.LineTo(secondTip.X, secondTip.Y);
    // Popping the clip region restores the region saved above, including the areas removed for the
    // dots.
    canvas.PopClipRegion();
}

// Editor buttons and container border

void TuiCustomLookAndFeelPainter::PaintEditButton(TuiCanvas& /*canvas*/, const vcl::TRect& /*rect*/,
                                                  int32_t /*buttonKind*/, TuiButtonState /*state*/,
                                                  int32_t /*position*/) const {}

int32_t TuiCustomLookAndFeelPainter::EditButtonCaptionIndent() const {
    return 0;
}

vcl::TSize TuiCustomLookAndFeelPainter::EditButtonMinSize() const {
    return {0, 0};
}

vcl::TColor TuiCustomLookAndFeelPainter::EditButtonCaptionColor() const {
    return vcl::clDefault;
}

vcl::TColor TuiCustomLookAndFeelPainter::ContainerBorderColorFor(bool /*highlighted*/) const {
    return vcl::clDefault;
}

// Header panel and navigator glyph

void TuiCustomLookAndFeelPainter::PaintHeaderPanel(TuiCanvas& canvas, vcl::TRect& rect) const {
    // Fills the header colour, draws an edge, then shrinks the caller's rect by one pixel. The
    // caller can then draw its content inside the edge.
    canvas.FillRectColor(rect, CalendarHeaderColor());
    canvas.DrawEdge(rect, false, false);
    rect = InflateRectBy(rect, -1, -1);
}

void TuiCustomLookAndFeelPainter::PaintNavigatorGlyph(TuiCanvas& canvas, vcl::TCustomImageList* images,
                                                      int32_t imageIndex, int32_t /*buttonIndex*/,
                                                      const vcl::TRect& rect, bool enabled, bool /*userGlyphs*/) const {
    // With no image list, nothing is drawn. The enabled flag is passed through to the image list's
    // Draw.
    if (images) {
        images->Draw(canvas.Canvas(), rect.Left, rect.Top, imageIndex, enabled);
    }
}

vcl::TSize TuiCustomLookAndFeelPainter::NavigatorGlyphSize() const {
    return {0, 0};
}

// Progress bar

void TuiCustomLookAndFeelPainter::PaintProgressFrame(TuiCanvas& /*canvas*/, const vcl::TRect& /*rect*/,
                                                     bool /*vertical*/) const {}

void TuiCustomLookAndFeelPainter::PaintProgressChunk(TuiCanvas& /*canvas*/, const vcl::TRect& /*rect*/,
                                                     bool /*vertical*/) const {}

void TuiCustomLookAndFeelPainter::PaintProgressBar(TuiCanvas& canvas, bool vertical, bool solidText,
                                                   rtl::UnicodeStringView text, const vcl::TRect& textRect,
                                                   const vcl::TRect& /*barRect*/, const vcl::TRect& chunkRect,
                                                   vcl::TColor textColor) const {
    // There is nothing to draw without text or space for it. The early return also comes before
    // PushState, so the state is never left pushed.
    if (text.empty() || textRect.IsEmpty()) {
        return;
    }
    // Saves the canvas state so that the clip, the turned font and the brush style set below are
    // all undone by PopState.
    canvas.PushState();
    // Turned text reaches past its rectangle's right edge; the bar's text stays inside its rectangle.
    canvas.IntersectClipArea(textRect);
    if (vertical) {
        canvas.SetFontAngle(270);
    }
    canvas.Brush().SetStyle(vcl::bsClear);
    const auto drawIn = [&](vcl::TColor color) {
        canvas.Font().SetColor(RgbColor(color));
        ProgressTextOut(canvas, vertical, text, textRect);
    };
    vcl::TRect overlap;
    // Colour choice: solid text uses one colour. Otherwise, when the filled-part colour is
    // clDefault (as in this painter), the text is inverted. Otherwise, text over the chunk is
    // drawn in the filled-part colour and the rest in the other colour.
    if (solidText) {
        drawIn(textColor == vcl::clDefault ? ProgressTextColor() : textColor);
    } else if (ProgressTextColorFor(true) == vcl::clDefault) {
        DrawInvertedProgressText(canvas, vertical, text, textRect);
    } else if (IntersectRects(overlap, textRect, chunkRect)) {
        // Two-colour text: the pixels under the overlap are saved, the whole text is drawn in the
        // unfilled colour, and the overlap is restored from the saved copy. The text is then drawn
        // again, clipped to the overlap, in the filled-part colour.
        TuiBitmap saved(overlap.Width(), overlap.Height());
        saved.Canvas().CopyRectFrom(saved.GetClientRect(), canvas, overlap);
        drawIn(ProgressTextColorFor(false));
        canvas.CopyRectFrom(overlap, saved.Canvas(), saved.GetClientRect());
        canvas.PushClipRegion();
        canvas.IntersectClipArea(overlap);
        drawIn(ProgressTextColorFor(true));
        canvas.PopClipRegion();
    } else {
        drawIn(ProgressTextColorFor(false));
    }
    canvas.PopState();
}

vcl::TRect TuiCustomLookAndFeelPainter::ProgressFrameInsets(bool /*vertical*/) const {
    return {};
}

vcl::TColor TuiCustomLookAndFeelPainter::ProgressTextColor() const {
    return ProgressTextColorFor(false);
}

vcl::TColor TuiCustomLookAndFeelPainter::ProgressTextColorFor(bool overFilledPart) const {
    // Returning clDefault for the filled part makes PaintProgressBar choose inverted text.
    return overFilledPart ? vcl::clDefault : vcl::clWindowText;
}

// Group box and panel

void TuiCustomLookAndFeelPainter::PaintGroupBoxBackground(TuiCanvas& /*canvas*/, const vcl::TRect& /*rect*/,
                                                          const vcl::TRect& /*captionRect*/) const {}

void TuiCustomLookAndFeelPainter::PaintGroupBoxCaption(TuiCanvas& /*canvas*/, const vcl::TRect& /*rect*/,
                                                       TuiGroupCaptionPosition /*captionPosition*/) const {}

void TuiCustomLookAndFeelPainter::PaintGroupBoxCaptionText(TuiCanvas& /*canvas*/, const vcl::TRect& /*rect*/,
                                                           TuiGroupCaptionPosition /*captionPosition*/,
                                                           TuiBorders /*borders*/) const {}

void TuiCustomLookAndFeelPainter::PaintGroupBoxExpandButton(TuiCanvas& canvas, const vcl::TRect& rect,
                                                            TuiRotationAngle rotation, bool up,
                                                            TuiButtonState state) const {
    PaintExpandChevronButton(canvas, rect, rotation, up, state);
}

void TuiCustomLookAndFeelPainter::PaintGroupFrame(TuiCanvas& /*canvas*/, const vcl::TRect& /*rect*/,
                                                  bool /*highlighted*/, TuiGroupCaptionPosition /*captionPosition*/,
                                                  TuiBorders /*borders*/) const {}

vcl::TRect TuiCustomLookAndFeelPainter::GroupFrameInsets(bool /*hasCaption*/,
                                                         TuiGroupCaptionPosition /*captionPosition*/) const {
    return {};
}

vcl::TColor TuiCustomLookAndFeelPainter::GroupCaptionTextColor(bool enabled,
                                                               TuiGroupCaptionPosition /*captionPosition*/) const {
    return enabled ? vcl::clWindowText : vcl::clBtnShadow;
}

int32_t TuiCustomLookAndFeelPainter::GroupCaptionTailWidth(bool /*hasCaption*/,
                                                           TuiGroupCaptionPosition /*captionPosition*/) const {
    return 0;
}

void TuiCustomLookAndFeelPainter::PaintGroupContent(TuiCanvas& canvas, const vcl::TRect& rect,
                                                    TuiGroupCaptionPosition /*captionPosition*/,
                                                    TuiBorders /*borders*/) const {
    // The content area is passed as both the background rect and the caption rect.
    PaintGroupBoxBackground(canvas, rect, rect);
}

void TuiCustomLookAndFeelPainter::PaintGroupPanel(TuiCanvas& /*canvas*/, const vcl::TRect& /*rect*/) const {}

void TuiCustomLookAndFeelPainter::PaintGroupCaptionFor(TuiCanvas& canvas, const vcl::TRect& rect,
                                                       TuiGroupCaptionPosition captionPosition) const {
    PaintGroupBoxCaption(canvas, rect, captionPosition);
}

void TuiCustomLookAndFeelPainter::PaintPanelFace(TuiCanvas& canvas, const vcl::TRect& rect,
                                                 TuiButtonState /*state*/) const {
    canvas.FillRectColor(rect, vcl::clBtnFace);
}

vcl::TRect TuiCustomLookAndFeelPainter::PanelInsets() const {
    return {};
}

vcl::TColor TuiCustomLookAndFeelPainter::GroupTextColor() const {
    // The group text colour is the caption colour for an enabled group with the caption on top.
    return GroupCaptionTextColor(true, gcpTop);
}

// Track bar

void TuiCustomLookAndFeelPainter::TrackBarTrackRect(TuiCanvas& /*canvas*/, vcl::TRect& rect, bool /*horizontal*/,
                                                    int32_t /*shape*/) const {
    // The track is one pixel narrower and one pixel shorter than the rect handed in. The rect is
    // changed in place for the caller.
    --rect.Right;
    --rect.Bottom;
}

void TuiCustomLookAndFeelPainter::PaintTrackBarTrack(TuiCanvas& canvas, const vcl::TRect& rect,
                                                     const vcl::TRect& /*selectionRect*/, bool /*showSelection*/,
                                                     bool /*variant*/, bool /*horizontal*/, vcl::TColor color) const {
    // The fill comes first so that a descendant's track frame is drawn on top of it.
    canvas.FillRectColor(rect, color);
    PaintTrackBarTrackFrame(canvas, rect);
}

void TuiCustomLookAndFeelPainter::PaintTrackBarTrackFrame(TuiCanvas& /*canvas*/, const vcl::TRect& /*rect*/) const {}

void TuiCustomLookAndFeelPainter::PaintTrackBarThumb(TuiCanvas& canvas, const vcl::TRect& rect,
                                                     TuiButtonState /*state*/, bool horizontal, int32_t shape,
                                                     vcl::TColor color) const {
    canvas.SetBrushColor(color);
    canvas.Pen().SetColor(RgbColor(color));
    // Shapes 0 and 1 are pointed polygons. Any other shape is a filled rect, followed by ticks (a
    // no-op in this painter).
    if (shape != 0 && shape != 1) {
        canvas.FillRectColor(rect, color);
        PaintTrackBarTicks(canvas, rect);
        return;
    }
    // Built for a horizontal bar; a vertical one takes the same points with the axes exchanged.
    const vcl::TRect r = horizontal ? rect : RotateRect(rect);
    const int32_t m = r.Left + r.Width() / 2;
    std::vector<vcl::TPoint> body;
    std::vector<vcl::TPoint> light;
    std::vector<vcl::TPoint> inner;
    std::vector<vcl::TPoint> outer;
    if (shape == 0) {
        // Shape 0 points up: its apex is at the top centre m, and the point's sides drop half the
        // width. For r = {0, 0, 11, 20}, m = 5 and top = 4, so the body is (10,18), (1,18), (1,4),
        // (5,0), (10,4).
        const int32_t top = r.Top + r.Width() / 2 - 1;
        body = {
            {r.Right - 1, r.Bottom - 2}, {r.Left + 1, r.Bottom - 2}, {r.Left + 1, top}, {m, r.Top}, {r.Right - 1, top}};
        light = {{r.Left, r.Bottom - 1}, {r.Left, top}, {m, r.Top - 1}};
        inner = {{m, r.Top}, {r.Right - 1, top}, {r.Right - 1, r.Bottom - 2}, {r.Left, r.Bottom - 2}};
        outer = {{m, r.Top - 1}, {r.Right, top}, {r.Right, r.Bottom - 1}, {r.Left, r.Bottom - 1}};
    } else {
        // Shape 1 is the mirror case, pointing down. Its apex is at the bottom centre, and its
        // sides rise half the width above the bottom edge.
        const int32_t bottom = r.Bottom - r.Width() / 2;
        body = {{r.Right - 1, r.Top + 1},
                {r.Left + 1, r.Top + 1},
                {r.Left + 1, bottom},
                {m, r.Bottom - 1},
                {r.Right - 1, bottom}};
        light = {{r.Right, r.Top}, {r.Left, r.Top}, {r.Left, bottom}, {m, r.Bottom}};
        inner = {{m, r.Bottom - 1}, {r.Right - 1, bottom}, {r.Right - 1, r.Top}};
        outer = {{m, r.Bottom}, {r.Right, bottom}, {r.Right, r.Top}};
    }
    if (!horizontal) {
        // Exchanging x and y for every point puts the horizontal outline back into the vertical
        // bar's coordinates.
        for (std::vector<vcl::TPoint>* points : {&body, &light, &inner, &outer}) {
            for (vcl::TPoint& point : *points) {
                point = {point.Y, point.X};
            }
        }
    }
    canvas.Polygon(body);
    // The light and shadow outlines go to PaintTrackBarThumbFrame, which draws nothing here, so
    // this painter shows only the flat body.
    PaintTrackBarThumbFrame(canvas, light, inner, outer);
}

void TuiCustomLookAndFeelPainter::PaintTrackBarThumbFrame(TuiCanvas& /*canvas*/, std::span<const vcl::TPoint> /*light*/,
                                                          std::span<const vcl::TPoint> /*innerShadow*/,
                                                          std::span<const vcl::TPoint> /*outerShadow*/) const {}

void TuiCustomLookAndFeelPainter::PaintTrackBarTicks(TuiCanvas& /*canvas*/, const vcl::TRect& /*rect*/) const {}

vcl::TSize TuiCustomLookAndFeelPainter::TrackBarThumbSize(bool /*horizontal*/) const {
    return {0, 0};
}

vcl::TColor TuiCustomLookAndFeelPainter::TrackBarTrackColor() const {
    return vcl::clDefault;
}

int32_t TuiCustomLookAndFeelPainter::TrackBarTrackWidth() const {
    return 0;
}

vcl::TColor TuiCustomLookAndFeelPainter::TrackBarThumbColor(bool /*highlighted*/) const {
    return vcl::clWhite;
}

// Splitter

vcl::TColor TuiCustomLookAndFeelPainter::SplitterEdgeColor(bool /*highlighted*/) const {
    return vcl::clBtnShadow;
}

void TuiCustomLookAndFeelPainter::PaintSplitter(TuiCanvas& canvas, const vcl::TRect& rect, bool highlighted,
                                                bool horizontal) const {
    const vcl::TSize grip = SplitterGripSize(horizontal);
    // The line is thick when the grip spans more than one pixel across the splitter. That holds
    // for this painter's 17 x 2 grip, so a second line is drawn.
    const bool thick = (horizontal ? grip.cy : grip.cx) > 1;
    const int32_t across = horizontal ? (rect.Top + rect.Bottom - 1) / 2 : (rect.Left + rect.Right - 1) / 2;
    const int32_t start = horizontal ? rect.Left : rect.Top;
    // A thick horizontal line runs to the right edge; otherwise lines stop one pixel short of the
    // far edge.
    const int32_t end = horizontal ? (thick ? rect.Right : rect.Right - 1) : rect.Bottom - 1;
    // m places the dashed part around the middle. From start 0 to end 40, m is 15, and the runs
    // are [0,15), [16,18), [19,21), [22,24) and [25,40).
    const int32_t m = (start + end) / 2 - 5;
    // The runs along the line, as [from, to): solid, four 2-pixel dashes after 1-pixel gaps, solid.
    const int32_t runs[][2] = {{start, m}, {m + 1, m + 3}, {m + 4, m + 6}, {m + 7, m + 9}, {m + 10, end}};
    const auto drawLine = [&](int32_t offset, vcl::TColor color) {
        for (const auto& run : runs) {
            // Runs are clamped to the line's extent. When the splitter is so short that m falls
            // before start, the empty runs are skipped.
            const int32_t from = std::max(run[0], start);
            const int32_t to = std::min(run[1], end);
            if (from < to) {
                canvas.FillRectColor(horizontal
                                         ? vcl::TRect{from + offset, across + offset, to + offset, across + offset + 1}
                                         : vcl::TRect{across + offset, from + offset, across + offset + 1, to + offset},
                                     color);
            }
        }
    };
    // The second line, one pixel lower right, stays inside rect.
    canvas.PushClipRegion();
    canvas.IntersectClipArea(rect);
    drawLine(0, SplitterEdgeColor(highlighted));
    if (thick) {
        // The second line uses the thumb colour, which is white in this painter. Together with the
        // edge colour it gives the splitter a raised look.
        drawLine(1, TrackBarThumbColor(highlighted));
    }
    canvas.PopClipRegion();
}

vcl::TSize TuiCustomLookAndFeelPainter::SplitterGripSize(bool horizontal) const {
    return horizontal ? vcl::TSize{17, 2} : vcl::TSize{2, 17};
}

// Layout control

vcl::TColor TuiCustomLookAndFeelPainter::LayoutColor() const {
    return vcl::clBtnFace;
}

void TuiCustomLookAndFeelPainter::PaintLayoutBackground(TuiCanvas& canvas, const vcl::TRect& rect) const {
    canvas.FillRectColor(rect, LayoutColor());
}

// Print preview

vcl::TRect TuiCustomLookAndFeelPainter::PreviewPageInsets() const {
    return {2, 2, 4, 4};
}

void TuiCustomLookAndFeelPainter::PaintPreviewBackground(TuiCanvas& canvas, const vcl::TRect& rect) const {
    canvas.FillRectColor(rect, vcl::clBtnShadow);
}

void TuiCustomLookAndFeelPainter::PaintPreviewPage(TuiCanvas& canvas, const vcl::TRect& pageRect, bool fillContent,
                                                   bool selected, const vcl::TRect& contentRect) const {
    canvas.PushClipRegion();
    // The page frame leaves 2 pixels at the right and bottom for the shadow. An unselected page
    // shrinks it by one more pixel on every side.
    vcl::TRect frame{pageRect.Left, pageRect.Top, pageRect.Right - 2, pageRect.Bottom - 2};
    if (!selected) {
        frame = InflateRectBy(frame, -1, -1);
    }
    if (fillContent) {
        canvas.FillRectColor(contentRect, vcl::clWindow);
    }
    // The content is excluded before the frame fill, so only a ring around the content takes the
    // highlight or window text colour.
    canvas.ExcludeClipArea(contentRect);
    canvas.FillRectColor(frame, selected ? vcl::clHighlight : vcl::clWindowText);
    // With the frame also excluded, the shifted fill shows only as a 2-pixel shadow below and to
    // the right of the page.
    canvas.ExcludeClipArea(frame);
    canvas.FillRectColor(vcl::OffsetRect(frame, 2, 2), vcl::clWindowText);
    canvas.PopClipRegion();
}

// Calculator

vcl::TColor TuiCustomLookAndFeelPainter::CalculatorTextColor(int32_t buttonKind) const {
    // Kinds 3 and above get red captions; lower kinds get maroon.
    return buttonKind >= 3 ? vcl::clRed : vcl::clMaroon;
}

vcl::TColor TuiCustomLookAndFeelPainter::CalculatorFaceColor() const {
    return vcl::clBtnFace;
}

} // namespace ui
