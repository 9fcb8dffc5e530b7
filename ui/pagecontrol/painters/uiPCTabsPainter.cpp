/*
 * Implements the Tabs painter's metrics, invalidation and classic drawing. Most metric overrides
 * adjust the standard painter's offsets by a pixel or two. The adjustments mostly concern the
 * active tab, which is grown toward the page, and the text-side kinds whose caption starts at the
 * far side or faces away from the page. CalcNavigatorArea lays the tab line out between the
 * tab-strip margins and the navigator buttons. DrawTabs draws the active tab before the others.
 * DrawTabBody fills a body and then calls DrawTabFrame, which draws the two-line outline, then the
 * active tab's opening into the page, then the cut corners. When IsNativePainting holds, the body
 * and page area go to the native routines instead.
 */
#include "ui/pagecontrol/painters/uiPCTabsPainter.h"

#include "ui/core/geometry/uiGeometry.h"
#include "ui/core/graphics/uiCanvas.h"
#include "ui/core/painters/looks/uiNativeParts.h"
#include "ui/core/painters/uiLookAndFeels.h"
#include "ui/pagecontrol/tabs/uiTabControl.h"

#include <algorithm>

namespace ui {

namespace {

// The caption's start is at the far side of the tab.
bool IsFarStartKind(int32_t kind) {
    // Only these three kinds count; the callers swap the content offsets and flip the rotated
    // image centre offsets on this test.
    return kind == 3 || kind == 6 || kind == 11;
}

// The caption's bottom faces away from the page.
bool IsUpsideKind(int32_t kind) {
    // For these kinds the callers add one pixel to the bottom image and text offsets, and under
    // native painting they shift the active tab's content down by one.
    return kind == 5 || kind == 7 || kind == 10;
}

} // namespace

bool TuiPCTabsPainter::TMetaclass::IsDefaultForLookAndFeel(const TuiLookAndFeel& lookAndFeel) const {
    const TuiCustomLookAndFeelPainterClass painter = lookAndFeel.ActivePainter();
    // A look and feel with no active painter class gives false; otherwise its style kind must be
    // standard or native.
    return painter && (painter->StyleKind() == pskStandard || painter->StyleKind() == pskNative);
}

bool TuiPCTabsPainter::TMetaclass::IsDefaultForNativeStyle(const TuiLookAndFeel& lookAndFeel) const {
    return lookAndFeel.NativeStyle();
}

// Each call makes a new painter bound to the given control, and the caller owns it.
std::unique_ptr<TuiPCCustomPainter> TuiPCTabsPainter::TMetaclass::CreatePainter(TuiCustomTabControl& control) const {
    return std::make_unique<TuiPCTabsPainter>(control);
}

const TuiPCTabsPainter::TMetaclass& TuiPCTabsPainter::StaticClass() {
    // A function-local static: one metaclass is built on the first call and the same reference is
    // returned after that.
    static const TMetaclass metaclass;
    return metaclass;
}

bool TuiPCTabsPainter::IsNativePainting() {
    // The loading-or-destroying test comes first, so while the control is loading or going away
    // the look and feel and the theme are not queried. Nothing is cached, so each metric or
    // drawing call that branches on this follows the current theme state.
    return !Control().IsLoadingOrDestroying() && Control().LookAndFeel().NativeStyle() && AreVisualStylesActive() &&
           NativeTheme(totTab) != nullptr;
}

// Metrics.

vcl::TRect TuiPCTabsPainter::GetTabCorrection(int32_t visibleIndex) {
    const TuiTab& tab = ParentInfo().VisibleTab(visibleIndex);
    // Inactive tabs get an empty correction and keep their size.
    if (!tab.IsActiveTab()) {
        return {};
    }
    // For the active tab the values are 2 on both ends along the tab line, 2 on the side away from
    // the page and 1 on the page side, with signs following each edge's outward direction. For
    // example, tpTop gives {-2, -2, 2, 1}. The default case is tpRight.
    switch (tab.EffectiveTabPosition()) {
    case tpTop:
        return {-2, -2, 2, 1};
    case tpBottom:
        return {-2, -1, 2, 2};
    case tpLeft:
        return {-2, -2, 1, 2};
    default:
        return {-1, -2, 2, 2};
    }
}

std::unique_ptr<TuiRegion> TuiPCTabsPainter::GetTabClipRegion(int32_t visibleIndex) {
    const TuiTab& tab = ParentInfo().VisibleTab(visibleIndex);
    vcl::TRect rect = tab.GetVisibleRect();
    // The active tab's clip reaches one pixel into the page so that its opening line can be drawn.
    // An empty rectangle is left as is, so a hidden tab's clip stays empty.
    if (tab.IsActiveTab() && !rect.IsEmpty()) {
        rect = GrowTowardPage(rect, tab.EffectiveTabPosition(), 1);
    }
    return std::make_unique<TuiRegion>(rect);
}

TuiRegionOperation TuiPCTabsPainter::GetTabClipOperation(int32_t visibleIndex) {
    // The active tab's region replaces the clip, while the region of every other tab is
    // intersected with it.
    return ParentInfo().VisibleTab(visibleIndex).IsActiveTab() ? TuiRegionOperation::Copy
                                                               : TuiRegionOperation::Intersection;
}

vcl::TColor TuiPCTabsPainter::GetTabColor(int32_t visibleIndex) {
    // The highlight wins over the tab's own colour, and an own colour of clDefault falls back to
    // clBtnFace.
    if (ParentInfo().VisibleTab(visibleIndex).Highlighted()) {
        return vcl::clHighlight;
    }
    const vcl::TColor color = GetTabOwnColor(visibleIndex);
    return color == vcl::clDefault ? vcl::clBtnFace : color;
}

vcl::TColor TuiPCTabsPainter::TabBodyColor(int32_t visibleIndex) {
    // In tab-strip mode the body is clBtnFace even for a highlighted tab or one with its own
    // colour.
    return ParentInfo().IsTabStripMode() ? vcl::clBtnFace : GetTabColor(visibleIndex);
}

vcl::TRect TuiPCTabsPainter::GetImageOffsets(int32_t visibleIndex) {
    vcl::TRect offsets = TuiPCStandardPainter::GetImageOffsets(visibleIndex);
    // Upside kinds get one extra pixel below the image, matching the text offsets below.
    if (IsUpsideKind(ParentInfo().VisibleTab(visibleIndex).TextSideKind())) {
        ++offsets.Bottom;
    }
    return offsets;
}

vcl::TRect TuiPCTabsPainter::GetTextOffsets(int32_t visibleIndex) {
    vcl::TRect offsets = TuiPCStandardPainter::GetTextOffsets(visibleIndex);
    const TuiTab& tab = ParentInfo().VisibleTab(visibleIndex);
    if (IsUpsideKind(tab.TextSideKind())) {
        ++offsets.Bottom;
    }
    // An active tab with no images (image width 0) moves its text 2 pixels right.
    if (tab.IsActiveTab() && GetImageSize().cx == 0) {
        offsets.Left += 2;
    }
    return offsets;
}

TuiPCDistances TuiPCTabsPainter::GetImageCenterOffsets(int32_t visibleIndex) {
    const TuiTab& tab = ParentInfo().VisibleTab(visibleIndex);
    // Only rotated active tabs differ from the standard painter.
    if (!ParentInfo().Rotate() || !tab.IsActiveTab()) {
        return TuiPCStandardPainter::GetImageCenterOffsets(visibleIndex);
    }
    // The pair flips with the side the caption starts at: {2, 1} for far-start kinds and {1, 2}
    // for all others.
    return IsFarStartKind(tab.TextSideKind()) ? TuiPCDistances{2, 1} : TuiPCDistances{1, 2};
}

TuiPCDistances TuiPCTabsPainter::GetContentOffsets(int32_t visibleIndex) {
    // Tabs that are not down get 3 on both sides. A down tab gets 5 and 5, or 4 and 5 when
    // rotated. A far-start kind then swaps the pair, so a rotated down far-start tab ends with {5,
    // 4}.
    TuiPCDistances offsets{3, 3};
    if (IsTabDown(visibleIndex)) {
        offsets = ParentInfo().Rotate() ? TuiPCDistances{4, 5} : TuiPCDistances{5, 5};
    }
    if (IsFarStartKind(ParentInfo().VisibleTab(visibleIndex).TextSideKind())) {
        std::swap(offsets.First, offsets.Second);
    }
    return offsets;
}

TuiPCDistances TuiPCTabsPainter::GetCompactContentOffsets(int32_t visibleIndex) {
    // Compact layout uses exactly the full offsets.
    return GetContentOffsets(visibleIndex);
}

int32_t TuiPCTabsPainter::GetTabContentHeight() {
    // Takes 2 off the standard height, and 1 more when not rotated. For example, 20 becomes 17
    // unrotated or 18 rotated.
    return TuiPCStandardPainter::GetTabContentHeight() - 2 - (ParentInfo().Rotate() ? 0 : 1);
}

void TuiPCTabsPainter::SetTabImageAndTextRects(int32_t visibleIndex) {
    // The base rectangles are recalculated before the shift, so calling this again does not add up
    // the one-pixel moves.
    CalculateTabImageAndTextRects(visibleIndex);
    const TuiTab& tab = ParentInfo().VisibleTab(visibleIndex);
    // Under native painting, an active upside tab has its image and text moved down one pixel in
    // the shared content data.
    if (IsNativePainting() && tab.IsActiveTab() && IsUpsideKind(tab.TextSideKind())) {
        TuiPCTabContentData& data = MutableTabContentData();
        data.ImageRect = vcl::OffsetRect(data.ImageRect, 0, 1);
        data.TextRect = vcl::OffsetRect(data.TextRect, 0, 1);
    }
}

int32_t TuiPCTabsPainter::GetMinFrameSize() {
    // In tab-strip mode the minimum is the frame width plus 3, for example 5 for a frame width of
    // 2.
    return ParentInfo().IsTabStripMode() ? GetFrameWidth() + 3 : TuiPCStandardPainter::GetMinFrameSize();
}

vcl::TRect TuiPCTabsPainter::GetTabsAreaExtents() {
    vcl::TRect extents = TuiPCStandardPainter::GetTabsAreaExtents();
    // The tabs area grows up by one only while tabs are shown and at least one row exists.
    if (!ParentInfo().HideTabs() && ParentInfo().RowCount() > 0) {
        --extents.Top;
    }
    return extents;
}

vcl::TRect TuiPCTabsPainter::GetPageClientExtents() {
    vcl::TRect extents = TuiPCStandardPainter::GetPageClientExtents();
    if (IsNativePainting()) {
        // The theme's content offsets are turned from the tab side to the control's actual sides.
        const vcl::TRect content = TurnMarginsFromTabSide(GetNativeContentOffsets());
        // Each side drops 2 from the standard extent and adds the theme offset. For example, Left
        // 10 with a content offset of 4 gives 12.
        return {extents.Left - 2 + content.Left, extents.Top - 2 + content.Top, extents.Right - 2 + content.Right,
                extents.Bottom - 2 + content.Bottom};
    }
    if (ParentInfo().IsTabStripMode()) {
        // The top moves by 3 minus the frame width: +1 for a width of 2, and -1 for a width of 4.
        extents.Top += 3 - GetFrameWidth();
    }
    return extents;
}

int32_t TuiPCTabsPainter::GetButtonsEdgeOffset() {
    // Buttons are inset 2 pixels from the edge in tab-strip mode and not at all otherwise.
    return ParentInfo().IsTabStripMode() ? 2 : 0;
}

int32_t TuiPCTabsPainter::GetButtonsEndOffset() {
    return ParentInfo().IsTabStripMode() ? 2 : 0;
}

int32_t TuiPCTabsPainter::GetNavigatorButtonHeight() {
    // Native navigator buttons are a fixed 17 pixels tall.
    return IsNativePainting() ? 17 : TuiPCStandardPainter::GetNavigatorButtonHeight();
}

int32_t TuiPCTabsPainter::GetNavigatorButtonWidth(TuiPCNavigatorButton button) {
    if (!IsNativePainting()) {
        return TuiPCStandardPainter::GetNavigatorButtonWidth(button);
    }
    if (button == nbGoDialog) {
        constexpr int32_t SpinPartDown = 2;
        // The go-dialog button takes the width of the spin class's down part. When the theme
        // reports no size it falls back to 17, the width every other native button gets.
        const std::optional<vcl::TSize> size = NativePartSize(NativeTheme(totSpin), SpinPartDown, 1);
        return size ? size->cx : 17;
    }
    return 17;
}

vcl::TPoint TuiPCTabsPainter::GetNavigatorButtonGlyphOffset(TuiPCNavigatorButton button) {
    // Both native and classic painting use the fixed per-button glyph offset.
    return FixedGlyphOffset(button);
}

void TuiPCTabsPainter::CalcNavigatorArea(TuiPCNavigatorButtons buttons, TuiPCTabsPosition& position) {
    const TuiPCPainterParentInfo& info = ParentInfo();
    const int32_t navigator = GetNavigatorAreaWidth(buttons);
    const vcl::TRect margins = info.IsTabStripMode() ? GetTabStripMargins() : vcl::TRect{};
    const bool horizontal = IsHorizontalLine();
    // The length along the tab line: the width for horizontal lines, the height otherwise.
    const int32_t size = horizontal ? info.Width() : info.Height();
    int32_t start = margins.Left;
    // The left margin is taken off both ends.
    int32_t end = size - margins.Left;
    // Multi-line controls, and controls without buttons, keep both margins; otherwise the
    // navigator's width replaces the margin at its end.
    if (!info.MultiLine() && !buttons.IsEmpty()) {
        if (IsNavigatorAtStart()) {
            start = navigator;
        } else {
            end = size - navigator;
        }
    }
    const vcl::TRect client{0, 0, info.Width(), info.Height()};
    // The extended rectangle gives up only the top margin on the tab side, while the tabs
    // rectangle gives up 2 more.
    position.ExtendedTabsRect = DeflateRectByMargins(client, TurnMarginsToTabSide({0, margins.Top, 0, 0}));
    vcl::TRect tabs = DeflateRectByMargins(client, TurnMarginsToTabSide({0, margins.Top + 2, 0, 0}));
    // The tab line is inset 2 more at both ends. For example, width 300, margin 2 and a 40-pixel
    // navigator at the end give start 2, end 260, tabs from 4 to 258 and a line length of 254.
    if (horizontal) {
        tabs.Left = start + 2;
        tabs.Right = end - 2;
    } else {
        tabs.Top = start + 2;
        tabs.Bottom = end - 2;
    }
    position.TabsRect = tabs;
    position.LineLength = end - start - 4;
    // Row corrections are set, and the buttons placed, only after the rectangles and length are
    // filled in.
    SetRowBoundaryCorrections(position);
    CalcNavigatorButtonPositions(buttons);
}

void TuiPCTabsPainter::SetRowBoundaryCorrections(TuiPCTabsPosition& position) const {
    // Top and left tabs push the front row boundary by 1, while bottom and right tabs pull the
    // back boundary by 1. Rows never overlap.
    const bool nearSide = ParentInfo().TabPosition() == tpTop || ParentInfo().TabPosition() == tpLeft;
    position.FrontRowBoundaryCorrection = nearSide ? 1 : 0;
    position.BackRowBoundaryCorrection = nearSide ? 0 : -1;
    position.RowOverlap = 0;
}

// Notices.

void TuiPCTabsPainter::InvalidateTab(int32_t visibleIndex) {
    const TuiTab& tab = ParentInfo().VisibleTab(visibleIndex);
    // Every tab is invalidated one pixel past its visible rectangle on the page side, covering the
    // active tab's opening line.
    InvalidateRect(GrowTowardPage(tab.GetVisibleRect(), tab.EffectiveTabPosition(), 1), false);
}

void TuiPCTabsPainter::TabChanged(int32_t visibleIndex, TuiTabChangeKind kind) {
    const TuiTab& tab = ParentInfo().VisibleTab(visibleIndex);
    // Any change other than activation, and a tab that has just become active, go to the standard
    // painter.
    if (kind != tckActive || tab.IsActiveTab()) {
        TuiPCStandardPainter::TabChanged(visibleIndex, kind);
        return;
    }
    // The tab that was active was larger than its neighbours: all of its rows' area is drawn again.
    InvalidateTabRows(tab);
}

// Drawing.

void TuiPCTabsPainter::DrawTabs() {
    // MainTabVisibleIndex is taken as the active tab's visible index.
    const int32_t active = ParentInfo().MainTabVisibleIndex();
    const int32_t first = FirstDisplayedIndex();
    const int32_t last = LastDisplayedIndex();
    // The active tab is drawn first only if it is in the displayed range and has a visible
    // rectangle. Otherwise every displayed tab is drawn in index order and none is skipped.
    const bool activeShown = active >= first && active <= last && ParentInfo().VisibleTab(active).HasVisibleRect();
    if (activeShown) {
        DrawTab(active);
    }
    for (int32_t i = first; i <= last; ++i) {
        // Skips the active tab so that it is not drawn twice.
        if (!(activeShown && i == active)) {
            DrawTab(i);
        }
    }
}

void TuiPCTabsPainter::DrawPageArea() {
    if (IsNativePainting()) {
        // The theme frame replaces the standard page area entirely.
        DrawNativeFrame(ParentInfo().Canvas());
        return;
    }
    TuiPCStandardPainter::DrawPageArea();
}

void TuiPCTabsPainter::DrawFrame() {
    const vcl::TRect frame = FrameRect();
    DrawFrameBorder(frame);
    if (ParentInfo().IsTabStripMode()) {
        // In tab-strip mode the inside of the frame is filled with clBtnFace. For example, a frame
        // (0, 0, 100, 50) with width 2 is filled at (2, 2, 98, 48).
        ParentInfo().Canvas().FillRectColor(InflateRectBy(frame, -GetFrameWidth(), -GetFrameWidth()), vcl::clBtnFace);
    }
}

void TuiPCTabsPainter::DrawTabBody(TuiTab& tab, int32_t visibleIndex) {
    if (IsNativePainting()) {
        DrawNativeTabBody(tab, visibleIndex);
        return;
    }
    TuiCanvas& canvas = ParentInfo().Canvas();
    const TuiTabPosition side = tab.EffectiveTabPosition();
    // The full rectangle shrunk by 2 and grown back by 2 toward the page, so the body reaches the
    // page-side edge. For example, a top tab (10, 0, 60, 20) gives the body (12, 2, 58, 20).
    const vcl::TRect body = GrowTowardPage(InflateRectBy(tab.GetFullRect(), -2, -2), side, 2);
    canvas.Brush().SetStyle(vcl::bsSolid);
    canvas.FillRectColor(body, TabBodyColor(visibleIndex));
    if (tab.IsActiveTab()) {
        // The active tab's focus rectangle stops one pixel short of the body's page side.
        DrawFocusRect(visibleIndex, GrowTowardPage(body, side, -1));
    } else {
        // The strip just beyond the body on the page side.
        vcl::TRect strip = GrowTowardPage(body, side, 2);
        // In the same example the strip is (12, 20, 58, 22), the two lines below the tab, painted
        // in the control's colour.
        switch (side) {
        case tpTop:
            strip.Top = body.Bottom;
            break;
        case tpBottom:
            strip.Bottom = body.Top;
            break;
        case tpLeft:
            strip.Left = body.Right;
            break;
        case tpRight:
            strip.Right = body.Left;
            break;
        }
        canvas.FillRectColor(strip, ParentInfo().Color());
    }
    // The outline is drawn after the fills so that its lines lie over them.
    DrawTabFrame(visibleIndex);
}

void TuiPCTabsPainter::DrawTabFrame(int32_t visibleIndex) {
    TuiCanvas& canvas = ParentInfo().Canvas();
    const TuiTab& tab = ParentInfo().VisibleTab(visibleIndex);
    // rt and b are exclusive edges, so lines reach rt - 1 and b - 1 at most.
    const auto [l, t, rt, b] = tab.GetFullRect();
    switch (tab.EffectiveTabPosition()) {
    case tpTop:
        // The outer left and top line in clBtnHighlight, with the top-left corner cut diagonally.
        // For example, in (10, 0, 60, 20) it runs from (10, 19) up to (10, 2), to (12, 0), then to
        // (57, 0). The page side is left open.
        DrawPolyline(canvas, {{l, b - 1}, {l, t + 2}, {l + 2, t}, {rt - 3, t}}, vcl::clBtnHighlight);
        DrawPolyline(canvas, {{l + 1, b - 1}, {l + 1, t + 2}, {l + 2, t + 1}, {rt - 3, t + 1}}, vcl::cl3DLight);
        DrawPolyline(canvas, {{rt - 1, b - 1}, {rt - 1, t + 2}, {rt - 2, t + 1}}, vcl::cl3DDkShadow);
        DrawPolyline(canvas, {{rt - 2, b - 1}, {rt - 2, t + 2}}, vcl::clBtnShadow);
        break;
    case tpBottom:
        DrawPolyline(canvas, {{l, t}, {l, b - 3}, {l + 1, b - 2}}, vcl::clBtnHighlight);
        DrawPolyline(canvas, {{l + 1, t}, {l + 1, b - 3}}, vcl::cl3DLight);
        DrawPolyline(canvas, {{l + 2, b - 1}, {rt - 3, b - 1}, {rt - 1, b - 3}, {rt - 1, t}}, vcl::cl3DDkShadow);
        DrawPolyline(canvas, {{l + 2, b - 2}, {rt - 3, b - 2}, {rt - 2, b - 3}, {rt - 2, t}}, vcl::clBtnShadow);
        break;
    case tpLeft:
        DrawPolyline(canvas, {{l, b - 3}, {l, t + 2}, {l + 2, t}, {rt - 1, t}}, vcl::clBtnHighlight);
        DrawPolyline(canvas, {{l + 1, b - 3}, {l + 1, t + 2}, {l + 2, t + 1}, {rt - 1, t + 1}}, vcl::cl3DLight);
        DrawPolyline(canvas, {{l + 2, b - 2}, {l + 3, b - 1}, {rt - 1, b - 1}}, vcl::cl3DDkShadow);
        DrawPolyline(canvas, {{l + 1, b - 2}, {l + 2, b - 1}, {l + 3, b - 2}, {rt - 1, b - 2}}, vcl::clBtnShadow);
        break;
    case tpRight:
        DrawPolyline(canvas, {{l, t}, {rt - 3, t}, {rt - 2, t + 1}}, vcl::clBtnHighlight);
        DrawPolyline(canvas, {{l, t + 1}, {rt - 3, t + 1}}, vcl::cl3DLight);
        DrawPolyline(canvas, {{l, b - 1}, {rt - 3, b - 1}, {rt - 1, b - 3}, {rt - 1, t + 2}}, vcl::cl3DDkShadow);
        DrawPolyline(canvas, {{l, b - 2}, {rt - 3, b - 2}, {rt - 2, b - 3}, {rt - 2, t + 2}}, vcl::clBtnShadow);
        break;
    }
    if (tab.IsActiveTab()) {
        // The opening takes the same colour as the body fill, so the body runs on into the page.
        DrawActiveTabOpening(tab, TabBodyColor(visibleIndex));
    }
    // Corners come last and overwrite the ends of the outline.
    DrawTabCorners(visibleIndex);
}

// The line just beyond the active tab's page side, where the page frame runs, in the tab's colour, so that the tab
// opens into the page; at the control's edges the frame's own pixels stay.
void TuiPCTabsPainter::DrawActiveTabOpening(const TuiTab& tab, vcl::TColor color) {
    TuiCanvas& canvas = ParentInfo().Canvas();
    const auto [l, t, rt, b] = tab.GetFullRect();
    const int32_t width = ParentInfo().Width();
    const int32_t height = ParentInfo().Height();
    switch (tab.EffectiveTabPosition()) {
    case tpTop:
        // At the control's left edge the frame's highlight and light pixels are kept. Elsewhere
        // the two pixels continue the tab's inner light line.
        if (l == 0) {
            canvas.SetPixel(0, b, vcl::clBtnHighlight);
            canvas.SetPixel(1, b, vcl::cl3DLight);
        } else {
            DrawPolyline(canvas, {{l, b}, {l + 1, b}}, vcl::cl3DLight);
        }
        // At the right edge the colour stops at rt - 3 and the frame's two shadow pixels stay.
        // Elsewhere the colour runs to rt - 1.
        if (rt == width) {
            DrawPolyline(canvas, {{l + 2, b}, {rt - 3, b}}, color);
            canvas.SetPixel(rt - 2, b, vcl::clBtnShadow);
            canvas.SetPixel(rt - 1, b, vcl::cl3DDkShadow);
        } else {
            DrawPolyline(canvas, {{l + 2, b}, {rt - 1, b}}, color);
        }
        break;
    case tpBottom: {
        // The opening lies on the line just above the tab, starting after the frame's two pixels
        // when the tab touches the left edge.
        int32_t start = l;
        if (l == 0) {
            canvas.SetPixel(0, t - 1, vcl::clBtnHighlight);
            canvas.SetPixel(1, t - 1, vcl::cl3DLight);
            start = 2;
        }
        DrawPolyline(canvas, {{start, t - 1}, {rt - 3, t - 1}}, color);
        if (rt == width) {
            canvas.SetPixel(rt - 2, t - 1, vcl::clBtnShadow);
            canvas.SetPixel(rt - 1, t - 1, vcl::cl3DDkShadow);
        } else {
            DrawPolyline(canvas, {{rt - 2, t - 1}, {rt - 1, t - 1}}, vcl::clBtnShadow);
        }
        break;
    }
    case tpLeft:
        // The left-side counterpart of the top case, down column rt.
        if (t == 0) {
            canvas.SetPixel(rt, 0, vcl::clBtnHighlight);
            canvas.SetPixel(rt, 1, vcl::cl3DLight);
        } else {
            DrawPolyline(canvas, {{rt, t}, {rt, t + 1}}, vcl::cl3DLight);
        }
        if (b == height) {
            DrawPolyline(canvas, {{rt, t + 2}, {rt, b - 3}}, color);
            canvas.SetPixel(rt, b - 2, vcl::clBtnShadow);
            canvas.SetPixel(rt, b - 1, vcl::cl3DDkShadow);
        } else {
            DrawPolyline(canvas, {{rt, t + 2}, {rt, b - 1}}, color);
        }
        break;
    case tpRight: {
        // The right-side counterpart of the bottom case, down column l - 1.
        int32_t start = t;
        if (t == 0) {
            canvas.SetPixel(l - 1, 0, vcl::clBtnHighlight);
            canvas.SetPixel(l - 1, 1, vcl::cl3DLight);
            start = 2;
        }
        DrawPolyline(canvas, {{l - 1, start}, {l - 1, b - 3}}, color);
        if (b == height) {
            canvas.SetPixel(l - 1, b - 2, vcl::clBtnShadow);
            canvas.SetPixel(l - 1, b - 1, vcl::cl3DDkShadow);
        } else {
            DrawPolyline(canvas, {{l - 1, b - 2}, {l - 1, b - 1}}, vcl::clBtnShadow);
        }
        break;
    }
    }
}

std::pair<vcl::TColor, vcl::TColor> TuiPCTabsPainter::GetTabEdgeColors(int32_t visibleIndex) {
    const TuiPCPainterParentInfo& info = ParentInfo();
    const TuiTab& tab = info.VisibleTab(visibleIndex);
    const int32_t row = tab.VisibleRow();
    const int32_t front = info.FrontRowCount();
    const int32_t rows = info.RowCount();
    // The outermost rows take the control's colour on both corners: row 0 when there are front
    // rows, and the last row unless every row is a front row. For example, with 3 rows and 1 front
    // row, rows 0 and 2 take it.
    if ((row == 0 && front > 0) || (row == rows - 1 && front != rows)) {
        return {info.Color(), info.Color()};
    }
    std::pair<vcl::TColor, vcl::TColor> colors{vcl::clBtnFace, vcl::clBtnFace};
    const TuiPCLineIndexBoundsArray& bounds = Control().LineIndexBounds();
    // An unrotated active tab at the first or last index of its line takes the control's colour on
    // that corner.
    if (tab.IsActiveTab() && !info.Rotate() && tab.Row() < static_cast<int32_t>(bounds.size())) {
        const TuiPCLineIndexBounds& line = bounds[static_cast<size_t>(tab.Row())];
        if (visibleIndex == line.First) {
            colors.first = info.Color();
        }
        if (visibleIndex == line.Last) {
            colors.second = info.Color();
        }
    }
    return colors;
}

void TuiPCTabsPainter::DrawTabCorners(int32_t visibleIndex) {
    TuiCanvas& canvas = ParentInfo().Canvas();
    const TuiTab& tab = ParentInfo().VisibleTab(visibleIndex);
    auto [first, second] = GetTabEdgeColors(visibleIndex);
    const TuiTabPosition side = tab.EffectiveTabPosition();
    // Side tabs swap the pair unless the text runs top to bottom.
    if ((side == tpLeft || side == tpRight) && Control().TextDirection() != tdTopToBottom) {
        std::swap(first, second);
    }
    const auto [l, t, rt, b] = tab.GetFullRect();
    switch (side) {
    case tpTop:
        // Each corner is a three-pixel L just outside the diagonal cut.
        DrawPolyline(canvas, {{l, t + 1}, {l, t}, {l + 1, t}}, first);
        DrawPolyline(canvas, {{rt - 2, t}, {rt - 1, t}, {rt - 1, t + 1}}, second);
        break;
    case tpBottom:
        DrawPolyline(canvas, {{l, b - 2}, {l, b - 1}, {l + 1, b - 1}}, first);
        DrawPolyline(canvas, {{rt - 2, b - 1}, {rt - 1, b - 1}, {rt - 1, b - 2}}, second);
        break;
    case tpLeft:
        DrawPolyline(canvas, {{l, t + 1}, {l, t}, {l + 1, t}}, first);
        DrawPolyline(canvas, {{l, b - 2}, {l, b - 1}, {l + 1, b - 1}}, second);
        break;
    case tpRight:
        DrawPolyline(canvas, {{rt - 2, t}, {rt - 1, t}, {rt - 1, t + 1}}, first);
        DrawPolyline(canvas, {{rt - 2, b - 1}, {rt - 1, b - 1}, {rt - 1, b - 2}}, second);
        break;
    }
}

vcl::TRect TuiPCTabsPainter::TabFocusRectOf(const vcl::TRect& bounds) {
    // Two pixels in on each side. For example, (10, 0, 60, 21) becomes (12, 2, 58, 19).
    return InflateRectBy(bounds, -2, -2);
}

} // namespace ui
