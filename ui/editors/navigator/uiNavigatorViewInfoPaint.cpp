/*
 * Paints the navigator bar on its host's canvas. Paint calculates the layout first when it is
 * dirty, draws every laid-out button in turn, and then draws the group frame over the bar's bounds
 * through the look and feel painter. PaintButton builds each button in a bitmap from the host's
 * background, the painter's plain button and the glyph that GlyphRect places. It then adds the
 * focus rectangle on the screen canvas.
 */
#include "ui/core/geometry/uiGeometry.h"
#include "ui/core/graphics/uiBitmaps.h"
#include "ui/core/graphics/uiCanvas.h"
#include "ui/core/graphics/uiControlBackground.h"
#include "ui/core/painters/looks/uiNativePainter.h"
#include "ui/core/painters/uiLookAndFeels.h"
#include "ui/editors/navigator/uiNavigatorButtons.h"
#include "ui/editors/navigator/uiNavigatorViewInfo.h"
#include "vcl/controls/WinControl.h"

namespace ui {

void TuiNavigatorViewInfo::Paint() {
    TuiCanvas canvas(FOwner.GetNavigatorCanvas());
    // Calculating first makes Buttons and their bounds match the host's current bounds before any
    // button is drawn.
    if (FIsDirty) {
        Calculate();
    }
    for (int32_t index = 0; index < ButtonCount(); ++index) {
        PaintButton(canvas, Buttons(index), index);
    }
    const vcl::TWinControl& control = FOwner.GetNavigatorControl();
    const bool enabled = control.Enabled();
    const bool designing = control.ComponentState().Contains(rtl::TComponentState::csDesigning);
    const vcl::TRect bounds = FOwner.GetNavigatorBounds();
    // The frame is drawn after the buttons on the same canvas. Its first flag is set only for an
    // enabled in-place bar. Its second flag highlights a selected bar, or a standalone bar that is
    // enabled at design time.
    Painter()->PaintGroupedButtonFrame(canvas, bounds, FIsInPlace && enabled,
                                       FIsSelected || (!FIsInPlace && designing && enabled));
    if (FIsInPlace) {
        // In place, the bar's bounds are excluded from later drawing on this canvas, so the host's
        // own painting leaves the bar alone.
        canvas.ExcludeClipArea(bounds);
    }
}

vcl::TRect TuiNavigatorViewInfo::GlyphRect(const TuiNavigatorButton& button, const vcl::TRect& content, int32_t index,
                                           TuiButtonState state) const {
    // The content is narrowed by the frame widths the painter gives for the button at index among
    // ButtonCount buttons.
    const vcl::TRect inside = DeflateRectByMargins(content, Painter()->ButtonGroupFrameWidths(ButtonCount(), index));
    const vcl::TRect glyph = CenterSizeInRect(inside, button.GetGlyphSize());
    // While pressed, the glyph moves one pixel right and down: (10,4)-(26,20) becomes
    // (11,5)-(27,21).
    return state == uibsPressed ? vcl::OffsetRect(glyph, 1, 1) : glyph;
}

// Each button is drawn off the screen over what the host shows behind it, then copied, so it never flickers.
void TuiNavigatorViewInfo::PaintButton(TuiCanvas& canvas, const TuiNavigatorButtonViewInfo& viewInfo,
                                       int32_t index) const {
    // Buttons outside the canvas's visible area are skipped entirely.
    if (!canvas.RectVisible(viewInfo.Bounds)) {
        return;
    }
    const TuiCustomLookAndFeelPainterClass painter = Painter();
    const TuiNavigatorButton& button = *viewInfo.Button;
    const TuiButtonState state = GetButtonState(viewInfo);
    const vcl::TRect content = painter->ButtonGroupItemRect(viewInfo.Bounds, ButtonCount(), index);
    const vcl::TRect glyph = GlyphRect(button, content, index, state);
    TuiBitmap32 bitmap(viewInfo.Bounds);
    TuiCanvas& target = bitmap.Canvas();
    // The bitmap's corner stands for the button's corner, so everything is drawn in the host's coordinates.
    target.SetWindowOrigin(viewInfo.Bounds.TopLeft());
    // The host's background goes down first, so the parts the button leaves transparent show what
    // lies behind it.
    DrawTransparentControlBackground(FOwner.GetNavigatorControl(), target, viewInfo.Bounds, false);
    painter->PaintPlainButton(target, content, state, ButtonCount(), index, vcl::clWindow);
    painter->PaintNavigatorGlyph(target, &button.GlyphImages(), button.GlyphIndex(), button.DefaultIndex(), glyph,
                                 state != uibsDisabled, button.UsesUserGlyph());
    // With the origin reset, GetClientRect is the bitmap's own zero-based rectangle, which is the
    // source of the copy.
    target.SetWindowOrigin({0, 0});
    canvas.CopyRectFrom(viewInfo.Bounds, target, bitmap.GetClientRect());
    // A button that cannot be pressed shows no focus frame, though it stays the focused one (Last, once clicked).
    if (state != uibsDisabled && FOwner.GetNavigatorTabStop() && &button == FocusedButton() &&
        FOwner.GetNavigatorFocused()) {
        // The focus rectangle lies one pixel outside the glyph on every side.
        canvas.DrawFocusRect(InflateRectBy(glyph, 1, 1));
    }
    if (painter == &TuiWinXPLookAndFeelPainter::Instance()) {
        // Under the WinXP painter, each drawn button's area is excluded, so the group frame that
        // Paint draws afterwards does not cover the button.
        canvas.ExcludeClipArea(viewInfo.Bounds);
    }
}

} // namespace ui
