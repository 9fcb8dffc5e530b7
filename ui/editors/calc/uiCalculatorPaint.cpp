// The calculator keypad's painting: the face, then every visible button through the painter with its caption on
// top, and the focus rectangle inside "=".

#include "rtl/numbers/FormatSettings.h"
#include "ui/core/geometry/uiGeometry.h"
#include "ui/core/graphics/uiCanvas.h"
#include "ui/core/painters/uiLookAndFeelPainters.h"
#include "ui/editors/calc/uiCalculator.h"

namespace ui {

namespace {

// The caption is centred both ways on a single line.
constexpr uint16_t CenteredText = tfAlignHCenter | tfAlignVCenter | tfSingleLine;
// The focus rectangle's distance from the edges of "=".
constexpr int32_t FocusRectInset = 3;
// Captions above this size are bold.
constexpr int32_t LargestPlainFontSize = 9;

} // namespace

void TuiCustomCalculator::Paint() {
    TuiCanvas& canvas = UICanvas();
    // The face is painted over the whole client first. The control is opaque, so nothing else
    // clears it.
    GetPainter()->PaintWindowFace(canvas, ClientRect());
    canvas.SetFont(Font());
    if (FAutoFontSize) {
        canvas.Font().SetSize(FMetrics.ButtonFontSize);
        vcl::TFontStyles style = canvas.Font().Style();
        // Auto-sized captions are bold above size 9: size 12 is bold, size 8 is plain.
        if (FMetrics.ButtonFontSize > LargestPlainFontSize) {
            style.Include(vcl::fsBold);
        } else {
            style.Exclude(vcl::fsBold);
        }
        canvas.Font().SetStyle(style);
    }
    for (int32_t kind = 0; kind < CalcButtonCount; ++kind) {
        // Only buttons that meet the update area are painted.
        if (canvas.RectVisible(FButtons[kind].Bounds)) {
            PaintButton(canvas, static_cast<TuiCalcButtonKind>(kind));
        }
    }
    if (FShowFocusRect && Focused()) {
        // The focus rectangle lies 3 pixels inside each edge of "=".
        canvas.DrawFocusRect(InflateRectBy(FButtons[cbkEquals].Bounds, -FocusRectInset, -FocusRectInset));
    }
}

void TuiCustomCalculator::PaintButton(TuiCanvas& canvas, TuiCalcButtonKind kind) {
    const TuiCustomLookAndFeelPainter& painter = *GetPainter();
    const TuiButtonState state = ButtonState(kind);
    const vcl::TRect& bounds = FButtons[kind].Bounds;
    // The painter draws an empty caption. The caption is drawn below so that it can shift when
    // pressed and take the calculator's text colour.
    painter.PaintButton(canvas, bounds, u"", state, true, vcl::clDefault, vcl::clDefault, false, false);
    // A pressed caption moves right and down by the painter's shift; a shift of 1 moves it one
    // pixel each way.
    const int32_t shift = state == uibsPressed ? painter.PressedCaptionShift() : 0;
    canvas.Font().SetColor(painter.CalculatorTextColor(kind));
    canvas.Brush().SetStyle(vcl::bsClear);
    // The caption uses the current decimal separator. The last argument is false only for disabled
    // buttons.
    canvas.DrawText(CalcButtonCaption(kind, rtl::FormatSettings().DecimalSeparator),
                    vcl::OffsetRect(bounds, shift, shift), CenteredText, state != uibsDisabled);
}

} // namespace ui
