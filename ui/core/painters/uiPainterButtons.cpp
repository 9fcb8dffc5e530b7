// The default painter: arrows, buttons, expand boxes, check boxes, radio glyphs and the etched line.

#include "ui/core/graphics/uiBitmaps.h"
#include "ui/core/painters/uiLookAndFeelPainters.h"
#include "ui/core/painters/uiPainterImages.h"
#include "ui/core/painters/uiPainterShapes.h"
#include "ui/core/system/uxSystemInfo.h"

namespace ui {

namespace {

// Callers pass clDefault to mean "no colour of your own", and the painter's fallback is used
// instead. Any other colour, including system colours, is returned unchanged.
vcl::TColor OrDefault(vcl::TColor color, vcl::TColor fallback) {
    return color == vcl::clDefault ? fallback : color;
}

} // namespace

// Arrows and buttons

void TuiCustomLookAndFeelPainter::PaintDirectionArrow(TuiCanvas& canvas, const vcl::TRect& rect,
                                                      TuiArrowDirection direction, vcl::TColor color) const {
    // Draws only the filled triangle in the given colour. There is no face and no frame, so
    // whatever is already under rect stays visible around the arrow.
    DrawArrowTriangle(canvas, ArrowTrianglePoints(rect, 0, true, direction), color);
}

// With drawFrame, face and frame come from PaintArrowButtonFace, so a descendant overriding that
// method changes both. Without it, only the state's face colour is filled. In either case the
// glyph colour follows state, which in this painter turns clBtnShadow when disabled.
void TuiCustomLookAndFeelPainter::PaintArrowButton(TuiCanvas& canvas, const vcl::TRect& rect, TuiButtonState state,
                                                   TuiArrowDirection direction, bool drawFrame) const {
    if (drawFrame) {
        PaintArrowButtonFace(canvas, rect, state);
    } else {
        canvas.FillRectColor(rect, ButtonFaceColor(state));
    }
    DrawArrowTriangle(canvas, ArrowTrianglePoints(rect, 0, false, direction), ButtonGlyphColor(state, vcl::clDefault));
}

void TuiCustomLookAndFeelPainter::PaintArrowButtonFace(TuiCanvas& canvas, const vcl::TRect& rect,
                                                       TuiButtonState state) const {
    // The face is filled first so that PaintButtonFrame draws over it rather than being covered.
    canvas.FillRectColor(rect, ButtonFaceColor(state));
    PaintButtonFrame(canvas, rect, state);
}

void TuiCustomLookAndFeelPainter::PaintStateArrow(TuiCanvas& canvas, const vcl::TRect& rect, TuiButtonState state,
                                                  TuiArrowDirection direction) const {
    vcl::TRect r = rect;
    // PressedCaptionShift is 0 in this painter, so the arrow only moves down and right when a
    // descendant returns a positive shift.
    if (state == uibsPressed) {
        r = vcl::OffsetRect(r, PressedCaptionShift(), PressedCaptionShift());
    }
    std::array<vcl::TPoint, 3> points = ArrowTrianglePoints(r, 0, true, direction);
    // Enabled states draw a single triangle and stop here. Only the disabled state goes on to the
    // two-colour embossed drawing below.
    if (state != uibsDisabled) {
        DrawArrowTriangle(canvas, points, ButtonGlyphColor(state, vcl::clDefault));
        return;
    }
    // Disabled look: a highlight copy shifted one pixel right and down is drawn first, then the
    // shadow triangle is drawn on top. Only a one-pixel highlight rim remains visible at the
    // lower-right edges.
    std::array<vcl::TPoint, 3> highlight = points;
    for (vcl::TPoint& point : highlight) {
        point = {point.X + 1, point.Y + 1};
    }
    DrawArrowTriangle(canvas, highlight, vcl::clBtnHighlight);
    DrawArrowTriangle(canvas, points, vcl::clBtnShadow);
}

int32_t TuiCustomLookAndFeelPainter::FrameWidth() const {
    // This painter has no frames. The zero sizes here and in ButtonFrameWidth, ButtonCaptionIndent
    // and ExpandBoxSize keep every layout free of insets until a descendant overrides them.
    return 0;
}

void TuiCustomLookAndFeelPainter::PaintFrame(TuiCanvas& /*canvas*/, const vcl::TRect& /*rect*/) const {}

void TuiCustomLookAndFeelPainter::PaintSeparatorLine(TuiCanvas& /*canvas*/, const vcl::TRect& /*rect*/,
                                                     bool /*horizontal*/) const {}

vcl::TRect TuiCustomLookAndFeelPainter::ButtonGroupItemRect(const vcl::TRect& rect, int32_t /*buttonCount*/,
                                                            int32_t /*buttonIndex*/) const {
    return rect;
}

int32_t TuiCustomLookAndFeelPainter::ButtonFrameWidth(TuiButtonState /*state*/) const {
    return 0;
}

vcl::TColor TuiCustomLookAndFeelPainter::ButtonFaceColor(TuiButtonState /*state*/) const {
    return vcl::clBtnFace;
}

vcl::TRect TuiCustomLookAndFeelPainter::FocusRectOfButton(TuiCanvas& /*canvas*/, const vcl::TRect& rect) const {
    // Shrinks by 4 pixels on each side, falling back to the whole rect when nothing is left. A 20
    // x 12 rect at the origin gives {4, 4, 16, 8}; an 8 x 8 rect would be empty, so the full rect
    // is returned.
    const vcl::TRect inner = InflateRectBy(rect, -4, -4);
    return inner.IsEmpty() ? rect : inner;
}

vcl::TRect TuiCustomLookAndFeelPainter::ButtonGroupFrameWidths(int32_t /*buttonCount*/, int32_t /*buttonIndex*/) const {
    // All four sides take the width of the normal state. Button count and index are ignored, so
    // every button in a group gets the same insets.
    const int32_t width = ButtonFrameWidth(uibsNormal);
    return {width, width, width, width};
}

int32_t TuiCustomLookAndFeelPainter::ButtonCaptionIndent() const {
    return 0;
}

int32_t TuiCustomLookAndFeelPainter::PressedCaptionShift() const {
    return 0;
}

vcl::TColor TuiCustomLookAndFeelPainter::ButtonGlyphColor(TuiButtonState state, vcl::TColor color) const {
    // A disabled glyph ignores the requested colour entirely. Other states use color, or clBtnText
    // when color is clDefault.
    return state == uibsDisabled ? vcl::clBtnShadow : OrDefault(color, vcl::clBtnText);
}

vcl::TColor TuiCustomLookAndFeelPainter::ToolButtonGlyphColor(TuiButtonState state, vcl::TColor color) const {
    return ButtonGlyphColor(state, color);
}

TuiButtonState TuiCustomLookAndFeelPainter::ButtonGlyphState(TuiButtonState state) const {
    return state;
}

void TuiCustomLookAndFeelPainter::PaintButton(TuiCanvas& canvas, const vcl::TRect& rect, rtl::UnicodeStringView caption,
                                              TuiButtonState state, bool drawFrame, vcl::TColor faceColor,
                                              vcl::TColor textColor, bool wordWrap, bool /*toolButton*/) const {
    vcl::TRect r = rect;
    // The frame is painted on the full rect, and then the face and text area are inset by the
    // state's frame width. Here that width is 0 and the frame is a no-op, so the face covers all
    // of rect.
    if (drawFrame) {
        PaintButtonFrame(canvas, r, state);
        const int32_t frame = ButtonFrameWidth(state);
        r = InflateRectBy(r, -frame, -frame);
    }
    canvas.FillRectColor(r, OrDefault(faceColor, ButtonFaceColor(state)));
    const vcl::TColor text = OrDefault(textColor, ButtonGlyphColor(state, vcl::clDefault));
    // A clear brush keeps DrawText from painting a background box over the face just filled.
    canvas.Brush().SetStyle(vcl::bsClear);
    // Text-area trimming: an odd height loses its bottom pixel, and any height under 18 then
    // extends one pixel upward. A rect from top 0 to bottom 17 becomes top −1 to bottom 16.
    if (r.Height() % 2 != 0) {
        --r.Bottom;
    }
    if (r.Height() < 18) {
        --r.Top;
    }
    if (state == uibsPressed) {
        r = vcl::OffsetRect(r, PressedCaptionShift(), PressedCaptionShift());
    }
    if (!caption.empty()) {
        // System colours are resolved to RGB before being given to the font.
        canvas.Font().SetColor(static_cast<vcl::TColor>(ColorToRGB(text)));
        // Word wrap replaces single-line layout; otherwise the caption is centred on one line with
        // prefix characters processed. The final argument is false only for the disabled state.
        canvas.DrawText(caption, r,
                        tfAlignHCenter | tfAlignVCenter | tfShowPrefix | (wordWrap ? tfWordBreak : tfSingleLine),
                        state != uibsDisabled);
    }
    // Restores the solid brush so that later fills on the same canvas are not left transparent.
    canvas.Brush().SetStyle(vcl::bsSolid);
}

void TuiCustomLookAndFeelPainter::PaintPlainButton(TuiCanvas& canvas, const vcl::TRect& rect, TuiButtonState state,
                                                   int32_t /*buttonCount*/, int32_t /*buttonIndex*/,
                                                   vcl::TColor /*color*/) const {
    // A framed button with no caption and default colours. Count, index and colour are ignored in
    // this painter.
    PaintButton(canvas, rect, {}, state, true, vcl::clDefault, vcl::clDefault, false, false);
}

void TuiCustomLookAndFeelPainter::PaintButtonFrame(TuiCanvas& /*canvas*/, const vcl::TRect& /*rect*/,
                                                   TuiButtonState /*state*/) const {}

void TuiCustomLookAndFeelPainter::PaintGroupedButtonFrame(TuiCanvas& /*canvas*/, const vcl::TRect& /*rect*/,
                                                          bool /*highlighted*/, bool /*dark*/) const {}

// Expand boxes

void TuiCustomLookAndFeelPainter::PaintExpandBox(TuiCanvas& /*canvas*/, const vcl::TRect& /*rect*/, bool /*expanded*/,
                                                 vcl::TColor /*color*/) const {}

void TuiCustomLookAndFeelPainter::PaintExpandChevronButton(TuiCanvas& canvas, const vcl::TRect& rect,
                                                           TuiRotationAngle rotation, bool up,
                                                           TuiButtonState state) const {
    PaintButton(canvas, rect, {}, state, true, vcl::clDefault, vcl::clDefault, false, false);
    // For a quarter turn the bitmap is built with width and height exchanged, so it matches rect
    // after Rotate. For a 20 x 10 rect turned clockwise, the bitmap is 10 x 20 before rotation and
    // 20 x 10 after.
    const bool quarterTurn = rotation == TuiRotationAngle::CounterClockwise || rotation == TuiRotationAngle::Clockwise;
    TuiBitmap glyph(quarterTurn ? rect.Height() : rect.Width(), quarterTurn ? rect.Width() : rect.Height());
    // The face is resolved to RGB because it doubles as the transparent colour, which must match
    // the pixels actually filled.
    const auto face = static_cast<vcl::TColor>(ColorToRGB(ButtonFaceColor(state)));
    glyph.Canvas().FillRectColor(glyph.GetClientRect(), face);
    DrawChevronMark(glyph.Canvas(), glyph.GetClientRect(), up, ButtonGlyphColor(state, vcl::clDefault));
    glyph.Rotate(rotation);
    // The face around the mark lets the button's frame show.
    glyph.SetTransparentColor(face);
    glyph.SetTransparent(true);
    canvas.DrawGraphic(rect.Left, rect.Top, glyph);
}

bool TuiCustomLookAndFeelPainter::PaintsExpandBoxFirst() const {
    return true;
}

void TuiCustomLookAndFeelPainter::PaintGroupExpander(TuiCanvas& canvas, const vcl::TRect& rect, TuiButtonState state,
                                                     bool up) const {
    PaintButton(canvas, rect, {}, state, true, vcl::clDefault, vcl::clDefault, false, false);
    DrawChevronMark(canvas, rect, up, ButtonGlyphColor(state, vcl::clDefault));
}

void TuiCustomLookAndFeelPainter::PaintSmallExpandBox(TuiCanvas& canvas, const vcl::TRect& rect, bool expanded,
                                                      vcl::TColor borderColor, vcl::TColor fillColor) const {
    // The border colour frames rect. The inside, inset by one pixel, is filled only when a fill
    // colour is given. The cross is always drawn in clBtnText, whatever border colour is passed.
    canvas.FrameRect(rect, borderColor);
    if (fillColor != vcl::clDefault) {
        canvas.FillRectColor(InflateRectBy(rect, -1, -1), fillColor);
    }
    DrawExpandCross(canvas, rect, expanded, vcl::clBtnText);
}

int32_t TuiCustomLookAndFeelPainter::ExpandBoxSize() const {
    return 0;
}

int32_t TuiCustomLookAndFeelPainter::GroupExpanderSize() const {
    return 15;
}

bool TuiCustomLookAndFeelPainter::HotTracksButtons() const {
    return false;
}

bool TuiCustomLookAndFeelPainter::HitTestGroupExpander(const vcl::TRect& rect, vcl::TPoint point) const {
    return rect.Contains(point);
}

int32_t TuiCustomLookAndFeelPainter::SmallExpandBoxSize() const {
    return 9;
}

// Check boxes and radio glyphs

int32_t TuiCustomLookAndFeelPainter::CheckFrameWidth() const {
    return 2;
}

vcl::TColor TuiCustomLookAndFeelPainter::CheckFaceColor(TuiButtonState state) const {
    // Pressed and disabled boxes take the button face colour; normal and hot ones take the window
    // colour.
    return state == uibsPressed || state == uibsDisabled ? vcl::clBtnFace : vcl::clWindow;
}

vcl::TSize TuiCustomLookAndFeelPainter::CheckBoxSize() const {
    return CheckBoxGlyphSize();
}

void TuiCustomLookAndFeelPainter::PaintCheckMark(TuiCanvas& canvas, const vcl::TRect& rect, TuiButtonState state,
                                                 bool checked, vcl::TColor color) const {
    // The face is filled only while the brush is solid. A caller can set bsClear beforehand so
    // that the mark is drawn over its own background.
    if (canvas.Brush().Style() == vcl::bsSolid) {
        canvas.FillRectColor(rect, CheckFaceColor(state));
    }
    if (checked) {
        DrawCheckMark(canvas, rect, color);
    }
}

void TuiCustomLookAndFeelPainter::PaintCheckFrame(TuiCanvas& /*canvas*/, const vcl::TRect& /*rect*/,
                                                  TuiButtonState /*state*/) const {}

void TuiCustomLookAndFeelPainter::PaintCheckBoxForState(TuiCanvas& canvas, const vcl::TRect& rect, TuiButtonState state,
                                                        bool checked) const {
    // Maps the boolean onto the two-state enum, so this path never produces a third state.
    PaintCheckBox(canvas, rect, state, checked ? cbsChecked : cbsUnchecked);
}

void TuiCustomLookAndFeelPainter::PaintCheckBox(TuiCanvas& canvas, const vcl::TRect& rect, TuiButtonState state,
                                                TuiCheckBoxState checkState) const {
    // The frame is painted on the full rect, and the mark is drawn inside it, inset by
    // CheckFrameWidth. A 13 x 13 box leaves a 9 x 9 area for the mark. Only cbsChecked draws a
    // mark; any other state leaves the face empty.
    PaintCheckFrame(canvas, rect, state);
    const int32_t frame = CheckFrameWidth();
    PaintCheckMark(canvas, InflateRectBy(rect, -frame, -frame), state, checkState == cbsChecked,
                   state == uibsDisabled ? vcl::clGrayText : vcl::clBtnText);
}

void TuiCustomLookAndFeelPainter::PaintRadioGlyph(TuiCanvas& canvas, int32_t x, int32_t y, TuiButtonState state,
                                                  bool checked, bool emphasisA, vcl::TColor backgroundColor,
                                                  bool emphasisB) const {
    // The glyph comes from a shared image list, chosen by this painter's StyleKind converted to a
    // look-and-feel kind. RadioGlyphSize reads the same list, so the reported size matches what is
    // drawn.
    EnsureRadioButtonImageList().Draw(canvas, x, y, StyleKindToLookAndFeelKind(StyleKind()), state, checked, emphasisA,
                                      emphasisB, backgroundColor);
}

vcl::TSize TuiCustomLookAndFeelPainter::RadioGlyphSize() const {
    return EnsureRadioButtonImageList().Size();
}

// Etched line

void TuiCustomLookAndFeelPainter::PaintEtchedLine(TuiCanvas& canvas, const vcl::TRect& rect, vcl::TColor shadowColor,
                                                  vcl::TColor highlightColor, bool vertical) const {
    // Either colour falls back to the system shadow or highlight colour when given as clDefault. A
    // vertical line uses the left and right edges of rect; a horizontal one uses the top and
    // bottom edges.
    canvas.DrawComplexFrame(rect, OrDefault(shadowColor, vcl::clBtnShadow),
                            OrDefault(highlightColor, vcl::clBtnHighlight),
                            vertical ? TuiBorders{bLeft, bRight} : TuiBorders{bTop, bBottom});
}

int32_t TuiCustomLookAndFeelPainter::EtchedLineWidth() const {
    return 2;
}

} // namespace ui
