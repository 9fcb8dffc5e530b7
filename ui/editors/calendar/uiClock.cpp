/*
 * Draws an analogue clock face for a time of day. SetTime keeps only the day fraction and repaints
 * only when that changes. Paint has the painter draw the face and hour marks, then adds the minute
 * dots itself. FaceColor swaps in the painter's editor colour while the control still has the
 * window colour.
 */
#include "ui/editors/calendar/uiClock.h"

#include "ui/core/graphics/uiCanvas.h"

#include <cmath>
#include <numbers>

namespace ui {

TuiClock::TuiClock(rtl::TComponent* owner) : TuiControl(owner) {
    SetColor(vcl::clWindow);
}

void TuiClock::SetTime(rtl::TDateTime value) {
    // trunc goes toward zero, so 45000.75 keeps 0.75 and -2.25 keeps -0.25.
    const rtl::TDateTime time = value - std::trunc(value);
    if (time == FTime) {
        return;
    }
    FTime = time;
    Invalidate();
}

void TuiClock::SetMinuteDotColor(vcl::TColor value) {
    if (value != FMinuteDotColor) {
        FMinuteDotColor = value;
        Invalidate();
    }
}

vcl::TColor TuiClock::FaceColor() const {
    const vcl::TColor editorColor = GetPainter()->EditorOrContentColor();
    return Color() == vcl::clWindow && editorColor != vcl::clDefault ? editorColor : Color();
}

void TuiClock::Paint() {
    GetPainter()->PaintClockFace(UICanvas(), ClientRect(), FTime, FaceColor());
    DrawMinuteDots();
}

// On the ellipse the hour marks sit on: two pixels inside the client rectangle.
void TuiClock::DrawMinuteDots() {
    const vcl::TRect rect = ClientRect();
    const double cx = (rect.Left + rect.Right) / 2;
    const double cy = (rect.Top + rect.Bottom) / 2;
    const double rx = rect.Width() / 2.0 - 2;
    const double ry = rect.Height() / 2.0 - 2;
    for (int32_t minute = 0; minute < 60; ++minute) {
        // Every fifth minute is an hour mark the painter draws, which leaves 48 dots.
        if (minute % 5 == 0) {
            continue;
        }
        // Minute 0 lies at the right and angles grow downward on screen, because y grows downward.
        // The skipped minutes are every fifth, and turning the face a quarter moves it 15 minutes,
        // so the dots land where a face starting at the top would put them.
        const double angle = 2 * std::numbers::pi * minute / 60;
        UICanvas().SetPixel(static_cast<int32_t>(std::lround(cx + rx * std::cos(angle))),
                            static_cast<int32_t>(std::lround(cy + ry * std::sin(angle))), FMinuteDotColor);
    }
}

} // namespace ui
