/*
 * Provides the ultra-flat style of the tab control painter. Its metaclass selects it for any look
 * and feel whose active painter reports the ultra-flat style kind, and builds one painter per
 * control. The painter's overrides set the navigator buttons' widths, gaps and colours, and give
 * each button a one-pixel frame before its face is drawn. They also draw the page frame, row edges
 * and active-tab accent in button-shadow, button-face and black. Glyph offsets are left unchanged
 * from TuiPCStandardPainter.
 */
#include "ui/pagecontrol/painters/uiPCUltraFlatPainter.h"

#include "ui/core/geometry/uiGeometry.h"
#include "ui/core/painters/uiLookAndFeels.h"
#include "ui/pagecontrol/painters/uiPCPainterColors.h"
#include "ui/pagecontrol/tabs/uiTabControl.h"

namespace ui {

// Matches only when the look has an active painter whose style kind is pskUltraFlat, so a look
// without an active painter never selects this style.
bool TuiPCUltraFlatPainter::TMetaclass::IsDefaultForLookAndFeel(const TuiLookAndFeel& lookAndFeel) const {
    const TuiCustomLookAndFeelPainterClass painter = lookAndFeel.ActivePainter();
    return painter && painter->StyleKind() == pskUltraFlat;
}

std::unique_ptr<TuiPCCustomPainter>
TuiPCUltraFlatPainter::TMetaclass::CreatePainter(TuiCustomTabControl& control) const {
    return std::make_unique<TuiPCUltraFlatPainter>(control);
}

// A function-local static built on the first call; every call returns the same object.
const TuiPCUltraFlatPainter::TMetaclass& TuiPCUltraFlatPainter::StaticClass() {
    static const TMetaclass metaclass;
    return metaclass;
}

// Go-dialog buttons are 11 wide, close buttons 14, and every other button 15.
int32_t TuiPCUltraFlatPainter::GetNavigatorButtonWidth(TuiPCNavigatorButton button) {
    switch (button) {
    case nbGoDialog:
        return 11;
    case nbClose:
        return 14;
    default:
        return 15;
    }
}

// The gap is 3 when either neighbour is the close button and 1 otherwise: arrow then close gives
// 3, arrow then arrow gives 1.
int32_t TuiPCUltraFlatPainter::GetButtonsDistance(TuiPCNavigatorButton button, TuiPCNavigatorButton next) {
    return button == nbClose || next == nbClose ? 3 : 1;
}

// Pressed buttons take the shadow colour and hot ones the face colour; every other state takes
// LightFaceColor().
vcl::TColor TuiPCUltraFlatPainter::GetNavigatorButtonColor(TuiPCNavigatorButtonState state) {
    switch (state) {
    case nbsPressed:
        return vcl::clBtnShadow;
    case nbsHot:
        return vcl::clBtnFace;
    default:
        return LightFaceColor();
    }
}

TuiPCStandardPainter::TNavigatorButtonInfo TuiPCUltraFlatPainter::GetNavigatorButtonInfo(TuiPCNavigatorButton button) {
    TNavigatorButtonInfo info;
    // The glyph colour follows the button's current state, and the outline reuses it so the glyph
    // is drawn in one solid colour.
    info.GlyphFillColor = GetNavigatorButtonGlyphColor(ParentInfo().NavigatorButtonState(button));
    info.GlyphOutlineColor = info.GlyphFillColor;
    // Enabled follows the whole control rather than the button, so a disabled-state button on an
    // enabled control still reports Enabled.
    info.Enabled = Control().Enabled();
    info.SmallCloseGlyph = button == nbClose;
    return info;
}

vcl::TPoint TuiPCUltraFlatPainter::GetNavigatorButtonGlyphOffset(TuiPCNavigatorButton button) {
    return TuiPCStandardPainter::GetNavigatorButtonGlyphOffset(button);
}

// Frames rect, then shrinks it by one on every side so the caller paints the face inside the
// frame; pressed and hot buttons get a black frame.
void TuiPCUltraFlatPainter::DrawNavigatorButtonFrame(vcl::TRect& rect, TuiPCNavigatorButtonState state) {
    const bool active = state == nbsPressed || state == nbsHot;
    ParentInfo().Canvas().FrameRect(rect, active ? vcl::clBlack : vcl::clBtnShadow);
    rect = InflateRectBy(rect, -1, -1);
}

// An empty rect when there is no main tab (index -1); otherwise the row rect of the main tab's
// visible index.
vcl::TRect TuiPCUltraFlatPainter::GetActiveTabFocusRect() {
    const int32_t active = ParentInfo().MainTabVisibleIndex();
    return active == -1 ? vcl::TRect{} : GetRowRect(active, false);
}

void TuiPCUltraFlatPainter::DrawActiveTabAccent(vcl::TRect& rect) {
    DrawActiveTabAccentIn(rect, vcl::clBlack, vcl::clBlack);
}

void TuiPCUltraFlatPainter::DrawFrame() {
    DrawPageFrame(vcl::clBtnShadow, vcl::clBtnShadow);
}

// The page row carries black in the third colour slot; every other row carries it in the second.
void TuiPCUltraFlatPainter::DrawRowEdge(vcl::TRect& rect, int32_t row) {
    if (IsPageRow(row)) {
        DrawRowEdgeLines(rect, row, {vcl::clBtnFace, vcl::clBtnFace, vcl::clBlack});
    } else {
        DrawRowEdgeLines(rect, row, {vcl::clBtnFace, vcl::clBlack, vcl::clBtnFace});
    }
}

} // namespace ui
