// The native look of the controls' parts: headers, footers, the filter box, tabs, scroll bars, the month title, the
// progress strip, navigator buttons, splitters, group boxes and track bars.

#include "ui/core/graphics/uiBitmaps.h"
#include "ui/core/painters/looks/uiFlatPainter.h"
#include "ui/core/painters/looks/uiLookDrawing.h"
#include "ui/core/painters/looks/uiNativePainter.h"
#include "ui/core/painters/looks/uiNativeParts.h"
#include "ui/core/painters/looks/uiUltraFlatPainter.h"
#include "ui/core/themes/uxOffice11.h"

#include <algorithm>

namespace ui {

namespace {

// Reference rectangle for NativeContentRect: the distance from each of its edges to the returned
// content rect is read as a frame width. For example, a content Left of 2 means a 2-pixel left
// frame.
constexpr vcl::TRect NativeControlsMeasureRect{0, 0, 100, 100};

// Where PaintTab draws a tab item: clipped to the tab, over a background that may reach past it.
struct TNativeTabGeometry {
    // Drawing is cut to this rect: the tab itself, less its bottom row unless it is pressed.
    vcl::TRect Clip;
    // Rect the theme part is laid out in; it may be wider or taller than Clip, and anything
    // outside Clip is not drawn.
    vcl::TRect Background;
};

// frame is the tab unrotated (a vertical tab turned a quarter clockwise, so its bottom is on the left). The item's
// background reaches 2 pixels past each side the tab does not close; a selected tab's grows one pixel down over the
// pane's line, the others leave their last row to it.
TNativeTabGeometry NativeTabGeometry(const vcl::TRect& frame, TuiBorders borders, bool vertical, bool pressed) {
    // Example: horizontal frame {0,0,60,20} with only bLeft closed, not pressed, gives Background
    // {0,0,62,20} and Clip {0,0,60,19}.
    TNativeTabGeometry geometry{frame, frame};
    // On a vertical frame the tab's bottom is on the left and its top on the right, so those
    // borders are tested in place of bLeft and bRight.
    const bool closedLeft = borders.Contains(vertical ? bBottom : bLeft);
    const bool closedRight = borders.Contains(vertical ? bTop : bRight);
    geometry.Background.Left -= closedLeft ? 0 : 2;
    geometry.Background.Right += closedRight ? 0 : 2;
    if (pressed) {
        ++geometry.Background.Bottom;
    } else {
        --geometry.Clip.Bottom;
    }
    return geometry;
}

} // namespace

// Headers

void TuiWinXPLookAndFeelPainter::PaintHeaderCell(TuiCanvas& canvas, const vcl::TRect& rect, const vcl::TRect& textRect,
                                                 TuiBorders neighbours, TuiBorders edges, TuiButtonState state,
                                                 const TuiTextLayout& layout, rtl::UnicodeStringView text,
                                                 vcl::TFont* font, vcl::TColor textColor, vcl::TColor backgroundColor,
                                                 const TuiBackgroundHook& hook, bool rightmost, bool special) const {
    // Without a header theme the standard painter draws the whole cell, hook included; the themed
    // path below never calls the hook.
    HTHEME theme = NativeTheme(totHeader);
    if (!theme) {
        TuiStandardLookAndFeelPainter::PaintHeaderCell(canvas, rect, textRect, neighbours, edges, state, layout, text,
                                                       font, textColor, backgroundColor, hook, rightmost, special);
        return;
    }
    const int32_t themeState = HeaderItemThemeState(state);
    const TuxOffice11Scheme scheme = GetOffice11ColorScheme();
    // The alternative part 3 is used only for the rightmost cell, only in theme state 1, and only
    // under the blue or olive Office11 scheme. The part and the text are drawn with the same
    // choice.
    const bool rightmostItem = rightmost && themeState == 1 && (scheme == uxOffice11Blue || scheme == uxOffice11Olive);
    const int32_t part = rightmostItem ? 3 : 1;
    DrawNativePart(theme, canvas, part, themeState, rect);
    // A pressed cell shifts only its text one pixel right and down; the background part stays
    // where it is.
    const vcl::TRect r = state == uibsPressed ? vcl::OffsetRect(textRect, 1, 1) : textRect;
    PaintThemedText(canvas, theme, part, themeState, r, layout, text, font, textColor, false);
}

// Paints nothing, so a caller that adds it after a pressed header section leaves this look
// unchanged.
void TuiWinXPLookAndFeelPainter::PaintPressedHeader(TuiCanvas& /*canvas*/, const vcl::TRect& /*rect*/) const {}

void TuiWinXPLookAndFeelPainter::PaintHeaderSection(TuiCanvas& canvas, const vcl::TRect& rect,
                                                    const vcl::TRect& textRect, TuiBorders neighbours, TuiBorders edges,
                                                    TuiButtonState state, const TuiTextLayout& layout,
                                                    rtl::UnicodeStringView text, vcl::TFont* font,
                                                    vcl::TColor textColor, vcl::TColor backgroundColor) const {
    // Button face goes down first, so any pixels the theme part leaves unpainted do not show what
    // was there before.
    canvas.FillRectColor(rect, vcl::clBtnFace);
    // A section passes no hook and rightmost false, so it never gets the alternative rightmost
    // part.
    PaintHeaderCell(canvas, rect, textRect, neighbours, edges, state, layout, text, font, textColor, backgroundColor,
                    {}, false, false);
}

void TuiWinXPLookAndFeelPainter::PaintSortArrow(TuiCanvas& canvas, const vcl::TRect& rect, bool ascending) const {
    // Both the arrow and its size (SortArrowSize) come from the same ultra flat instance, so the
    // space reserved matches what is drawn.
    TuiUltraFlatLookAndFeelPainter::Instance().PaintSortArrow(canvas, rect, ascending);
}

int32_t TuiWinXPLookAndFeelPainter::HeaderFrameWidth() const {
    HTHEME theme = NativeTheme(totHeader);
    if (!theme) {
        return TuiStandardLookAndFeelPainter::HeaderFrameWidth();
    }
    const vcl::TRect content = NativeContentRect(theme, 1, 1, NativeControlsMeasureRect);
    // The mean of the left and top insets, floored at 1. Example: insets 2 and 3 give (2+3)/2 = 2;
    // a part with no insets gives 1.
    return std::max((content.Left + content.Top) / 2, 1);
}

int32_t TuiWinXPLookAndFeelPainter::HeaderSectionFrameWidth(TuiButtonState /*state*/) const {
    return HeaderFrameWidth();
}

vcl::TRect TuiWinXPLookAndFeelPainter::HeaderSectionInnerRect(const vcl::TRect& rect, TuiButtonState state) const {
    if (NativeTheme(totHeader)) {
        // When themed, the rect loses HeaderFrameWidth on each side; this uses the same measure
        // the frame drawing relies on.
        return InflateRectBy(rect, -HeaderFrameWidth(), -HeaderFrameWidth());
    }
    return TuiStandardLookAndFeelPainter::HeaderSectionInnerRect(rect, state);
}

bool TuiWinXPLookAndFeelPainter::HotTracksHeaders() const {
    return true;
}

vcl::TSize TuiWinXPLookAndFeelPainter::SortArrowSize() const {
    return TuiUltraFlatLookAndFeelPainter::Instance().SortArrowSize();
}

void TuiWinXPLookAndFeelPainter::PaintLayoutRecordCaption(TuiCanvas& canvas, const vcl::TRect& rect, int32_t /*side*/,
                                                          TuiButtonState state) const {
    // Draws the frame, then a tab with no text and all borders closed, so the background does not
    // widen past the tab. With no tab theme, PaintTab draws nothing and only the frame remains.
    PaintLayoutFrame(canvas, rect, state, uiAllBorders);
    PaintTab(canvas, rect, uiAllBorders, {}, state, false, nullptr, vcl::clDefault, vcl::clDefault, false);
}

// Footer

int32_t TuiWinXPLookAndFeelPainter::FooterFrameWidth() const {
    return 1;
}

int32_t TuiWinXPLookAndFeelPainter::FooterCellFrameWidth() const {
    HTHEME theme = NativeTheme(totTrackBar);
    // The inset is taken from the same track bar part 1 that PaintFooterCell draws, so the frame
    // width matches the drawn cell.
    return theme ? NativeContentRect(theme, 1, 1, NativeControlsMeasureRect).Left
                 : TuiStandardLookAndFeelPainter::FooterCellFrameWidth();
}

int32_t TuiWinXPLookAndFeelPainter::FooterCellSpacing() const {
    return 1;
}

bool TuiWinXPLookAndFeelPainter::PaintsFooterCellsFirst() const {
    return false;
}

void TuiWinXPLookAndFeelPainter::PaintFooterCell(TuiCanvas& canvas, const vcl::TRect& rect, const TuiTextLayout& layout,
                                                 rtl::UnicodeStringView text, vcl::TFont* font, vcl::TColor textColor,
                                                 vcl::TColor backgroundColor, const TuiBackgroundHook& hook) const {
    HTHEME theme = NativeTheme(totTrackBar);
    if (!theme) {
        TuiStandardLookAndFeelPainter::PaintFooterCell(canvas, rect, layout, text, font, textColor, backgroundColor,
                                                       hook);
        return;
    }
    // The cell uses one fixed theme state; nothing here varies with hover or press.
    DrawNativePart(theme, canvas, 1, 1, rect);
    PaintThemedText(canvas, theme, 1, 1, FooterCellTextRect(rect), layout, text, font, textColor, false);
}

void TuiWinXPLookAndFeelPainter::PaintFooterFrame(TuiCanvas& canvas, const vcl::TRect& rect) const {
    HTHEME theme = NativeTheme(totEdit);
    if (!theme) {
        TuiStandardLookAndFeelPainter::PaintFooterFrame(canvas, rect);
        return;
    }
    constexpr uint32_t raisedInner = 0x4; // BDR_RAISEDINNER
    constexpr uint32_t allSides = 0xF;    // BF_RECT
    // Only the raised inner edge on all four sides is drawn, from part 1 of the edit theme; the
    // inside is not filled.
    UxTheme().DrawThemeEdge(theme, canvas.Handle(), 1, 1, rect, raisedInner, allSides);
}

// Filter box

void TuiWinXPLookAndFeelPainter::PaintFilterCloseBox(TuiCanvas& canvas, const vcl::TRect& rect,
                                                     TuiButtonState state) const {
    if (HTHEME theme = NativeTheme(totWindow)) {
        // Window part 19 is the same part FilterCloseBoxSize measures and PaintCaptionButton
        // draws.
        DrawNativePart(theme, canvas, 19, PlainThemeState(state), rect);
        return;
    }
    TuiStandardLookAndFeelPainter::PaintFilterCloseBox(canvas, rect, state);
}

void TuiWinXPLookAndFeelPainter::PaintFilterDropDown(TuiCanvas& canvas, const vcl::TRect& rect, TuiButtonState state,
                                                     bool active) const {
    if (HTHEME theme = NativeTheme(totComboBox)) {
        // In the themed path, active has no effect; only the button state picks the look.
        DrawNativePart(theme, canvas, 1, PlainThemeState(state), rect);
        return;
    }
    TuiStandardLookAndFeelPainter::PaintFilterDropDown(canvas, rect, state, active);
}

vcl::TSize TuiWinXPLookAndFeelPainter::FilterActivateBoxSize() const {
    HTHEME theme = NativeTheme(totButton);
    // Both a missing theme and a failed size query fall back to the standard size.
    const std::optional<vcl::TSize> size = theme ? NativePartSize(theme, 3, 5) : std::nullopt;
    return size ? *size : TuiStandardLookAndFeelPainter::FilterActivateBoxSize();
}

vcl::TSize TuiWinXPLookAndFeelPainter::FilterCloseBoxSize() const {
    HTHEME theme = NativeTheme(totWindow);
    const std::optional<vcl::TSize> size = theme ? NativePartSize(theme, 19, 1) : std::nullopt;
    // Adds 4 pixels to the part's natural size in each direction. Example: a 13x13 part gives a
    // 17x17 box.
    return size ? vcl::TSize{size->cx + 4, size->cy + 4} : TuiStandardLookAndFeelPainter::FilterCloseBoxSize();
}

// Tabs

void TuiWinXPLookAndFeelPainter::PaintTab(TuiCanvas& canvas, const vcl::TRect& rect, TuiBorders borders,
                                          rtl::UnicodeStringView text, TuiButtonState state, bool vertical,
                                          vcl::TFont* font, vcl::TColor textColor, vcl::TColor /*backgroundColor*/,
                                          bool showPrefix) const {
    HTHEME theme = NativeTheme(totTab);
    if (!theme) {
        // Without a tab theme nothing is drawn at all: there is no fallback, and PaintsTabs
        // reports false in that case.
        return;
    }
    const bool pressed = state == uibsPressed;
    const int32_t themeState = PlainThemeState(state);
    // A vertical tab is drawn unrotated into a bitmap over what lies beneath, then turned back into place, so that
    // its text reads along the tab.
    TuiBitmap turned(vertical ? rect.Width() : 0, vertical ? rect.Height() : 0, vcl::pf32bit);
    if (vertical) {
        // The pixels beneath are captured and turned the same way as the tab, so theme pixels that
        // are not opaque blend with the real background once the bitmap is turned back.
        turned.Canvas().CopyRectFrom(turned.GetClientRect(), canvas, rect);
        turned.Rotate(TuiRotationAngle::Clockwise);
    }
    TuiCanvas& target = vertical ? turned.Canvas() : canvas;
    // For a vertical tab, the frame is the turned bitmap's own rect, which starts at 0,0.
    const vcl::TRect frame = vertical ? turned.GetClientRect() : rect;
    const TNativeTabGeometry geometry = NativeTabGeometry(frame, borders, vertical, pressed);
    // Part 1 is laid out on the widened background but clipped to the tab, so the open sides run
    // out to the edge without spilling onto neighbours.
    DrawNativePart(theme, target, 1, themeState, geometry.Background, &geometry.Clip);
    vcl::TRect textRect = frame;
    // A pressed tab's text area loses 2 bottom rows, which moves its vertical centre up by one
    // pixel.
    textRect.Bottom -= pressed ? 2 : 0;
    const TuiTextLayout centred{vcl::taCenter, vaCenter, false, false};
    PaintThemedText(target, theme, 1, themeState, textRect, centred, text, font, textColor, showPrefix);
    if (vertical) {
        turned.Rotate(TuiRotationAngle::CounterClockwise);
        // The whole turned bitmap, background included, is copied back over rect.
        canvas.CopyRectFrom(rect, turned.Canvas(), turned.GetClientRect());
    }
}

void TuiWinXPLookAndFeelPainter::PaintTabFrame(TuiCanvas& canvas, const vcl::TRect& rect, int32_t side,
                                               TuiBorders edges, bool vertical) const {
    // When themed, the frame is left to PaintTabStrip's pane edge, so nothing is drawn here.
    if (!NativeTheme(totTab)) {
        TuiStandardLookAndFeelPainter::PaintTabFrame(canvas, rect, side, edges, vertical);
    }
}

void TuiWinXPLookAndFeelPainter::PaintTabStrip(TuiCanvas& canvas, const vcl::TRect& rect, TuiBorders edges,
                                               bool vertical) const {
    HTHEME theme = NativeTheme(totTab);
    if (!theme) {
        TuiStandardLookAndFeelPainter::PaintTabStrip(canvas, rect, edges, vertical);
        return;
    }
    // The pane drawn larger than the strip, so that only its edge next to the tabs falls inside.
    const vcl::TRect content = NativeContentRect(theme, 9, 1, NativeControlsMeasureRect);
    vcl::TRect pane = rect;
    if (vertical) {
        pane.Bottom += NativeControlsMeasureRect.Bottom - content.Bottom;
        pane.Right += 10;
    } else {
        // Example: a content Right of 97 pushes the pane 3 pixels past the strip's right edge, so
        // that border is clipped away.
        pane.Right += NativeControlsMeasureRect.Right - content.Right;
        pane.Bottom += 10;
    }
    // Clipping to rect keeps the enlarged pane from drawing outside the strip.
    DrawNativePart(theme, canvas, 9, 1, pane, &rect);
}

bool TuiWinXPLookAndFeelPainter::PaintsTabs(bool /*vertical*/) const {
    return NativeTheme(totTab) != nullptr;
}

bool TuiWinXPLookAndFeelPainter::HotTracksTabs(bool /*vertical*/) const {
    return NativeTheme(totTab) != nullptr;
}

// A fixed width of 1 whether or not a tab theme exists.
int32_t TuiWinXPLookAndFeelPainter::TabFrameWidth(bool /*vertical*/) const {
    return 1;
}

void TuiWinXPLookAndFeelPainter::PaintIndicatorCell(TuiCanvas& canvas, const vcl::TRect& rect, int32_t kind,
                                                    vcl::TColor backgroundColor, const TuiBackgroundHook& hook) const {
    // Indicator cells look the same as in the flat painter.
    TuiFlatLookAndFeelPainter::Instance().PaintIndicatorCell(canvas, rect, kind, backgroundColor, hook);
}

// Scroll bar

int32_t TuiWinXPLookAndFeelPainter::ScrollBarThumbMinSize(bool vertical) const {
    constexpr int32_t least = 8;
    HTHEME theme = NativeTheme(totScrollBar);
    if (!theme) {
        return TuiStandardLookAndFeelPainter::ScrollBarThumbMinSize(vertical);
    }
    // The gripper of a vertical bar (9) and of a horizontal one (8).
    const int32_t gripper = vertical ? 9 : 8;
    const std::optional<vcl::TSize> minimum = NativePartSize(theme, gripper, 1, uxThemeSizeMin);
    if (!minimum) {
        // If the minimum size cannot be read, the fixed floor of 8 is returned.
        return least;
    }
    int32_t length = vertical ? minimum->cy : minimum->cx;
    if (const std::optional<vcl::TSize> natural = NativePartSize(theme, gripper, 1)) {
        // The natural gripper length plus 4 also counts. Vertical example: minimum cy 6 and
        // natural cy 8 give max(6, 12) = 12, then max(12, 8) = 12.
        length = std::max(length, (vertical ? natural->cy : natural->cx) + 4);
    }
    return std::max(length, least);
}

void TuiWinXPLookAndFeelPainter::PaintScrollBarElement(TuiCanvas& canvas, bool horizontal, const vcl::TRect& rect,
                                                       TuiScrollBarPart part, TuiButtonState state) const {
    HTHEME theme = NativeTheme(totScrollBar);
    if (!theme) {
        TuiStandardLookAndFeelPainter::PaintScrollBarElement(canvas, horizontal, rect, part, state);
        return;
    }
    // Empty rects are skipped before any theme call.
    if (rect.IsEmpty()) {
        return;
    }
    const int32_t themeState = PlainThemeState(state);
    switch (part) {
    case sbpLineUp:
    case sbpLineDown:
        // Both arrow buttons go through PaintArrowButton, which picks the direction from the
        // orientation and the part.
        PaintArrowButton(canvas, rect, state, ScrollBarArrowDirection(horizontal, part), true);
        break;
    case sbpThumb: {
        // Thumb body: part 2 for a horizontal bar, 3 for a vertical one.
        DrawNativePart(theme, canvas, horizontal ? 2 : 3, themeState, rect);
        const int32_t gripper = horizontal ? 8 : 9;
        const std::optional<vcl::TSize> size = NativePartSize(theme, gripper, themeState);
        // The gripper is drawn over the body only when its size can be read and the comparison
        // against the thumb rect holds; otherwise the thumb stays plain.
        if (size && (horizontal ? size->cy < rect.Width() : size->cx < rect.Height())) {
            DrawNativePart(theme, canvas, gripper, themeState, rect);
        }
        break;
    }
    case sbpPageUp:
        // Page areas use separate parts: 4 and 5 when horizontal, 6 and 7 when vertical.
        DrawNativePart(theme, canvas, horizontal ? 4 : 6, themeState, rect);
        break;
    case sbpPageDown:
        DrawNativePart(theme, canvas, horizontal ? 5 : 7, themeState, rect);
        break;
    case sbpNone:
        break;
    }
}

void TuiWinXPLookAndFeelPainter::PaintSizeGripGlyph(TuiCanvas& canvas, const vcl::TRect& rect) const {
    if (HTHEME theme = NativeTheme(totScrollBar)) {
        // Part 10 of the scroll bar theme, drawn in a single fixed state.
        DrawNativePart(theme, canvas, 10, 1, rect);
        return;
    }
    TuiStandardLookAndFeelPainter::PaintSizeGripGlyph(canvas, rect);
}

// Caption button

vcl::TSize TuiWinXPLookAndFeelPainter::CaptionButtonSize() const {
    HTHEME theme = NativeTheme(totWindow);
    const std::optional<vcl::TSize> size = theme ? NativePartSize(theme, 19, 1) : std::nullopt;
    // Returns {0,0} when there is no window theme or the size cannot be read.
    return size.value_or(vcl::TSize{0, 0});
}

void TuiWinXPLookAndFeelPainter::PaintCaptionButton(TuiCanvas& canvas, const vcl::TRect& rect, bool hot, bool pressed,
                                                    bool /*disabled*/, vcl::TColor frameColor) const {
    HTHEME theme = NativeTheme(totWindow);
    if (!theme) {
        // Without a window theme nothing is drawn, not even the frameColor fill.
        return;
    }
    // Fills with frameColor first, so pixels the part leaves unpainted show the caption's frame
    // colour.
    canvas.FillRectColor(rect, frameColor);
    int32_t themeState = 1;
    // Pressed wins over hot: hot and pressed together give state 3. The disabled flag never
    // changes the state.
    if (pressed) {
        themeState = 3;
    } else if (hot) {
        themeState = 2;
    }
    DrawNativePart(theme, canvas, 19, themeState, rect);
}

// Calendar, progress strip, navigator and splitter

void TuiWinXPLookAndFeelPainter::PaintMonthTitle(TuiCanvas& canvas, const vcl::TRect& rect, rtl::UnicodeStringView text,
                                                 TuiBorders neighbours, const TuiDrawParams& viewParams, int32_t arrows,
                                                 int32_t arrowOffset, const TuiBackgroundHook& hook) const {
    const TuiTextLayout centred{vcl::taCenter, vaCenter, false, false};
    // The month title is drawn as a normal-state header cell, with rect serving as both cell and
    // text rect. It counts as rightmost when it has no right neighbour, which can pick the
    // alternative part under the blue or olive scheme.
    PaintHeaderCell(canvas, rect, rect, neighbours, HeaderEdges(neighbours), uibsNormal, centred, text, viewParams.Font,
                    viewParams.TextColor, viewParams.Color, hook, !neighbours.Contains(bRight), false);
    // Arrows are drawn after the cell so they lie on top of it.
    PaintMonthTitleArrows(canvas, rect, arrows, arrowOffset, vcl::clWindowText);
}

void TuiWinXPLookAndFeelPainter::PaintProgressStrip(TuiCanvas& canvas, const vcl::TRect& bounds,
                                                    const vcl::TRect& progressRect, const TuiDrawParams& viewParams,
                                                    bool frameOnly) const {
    HTHEME theme = NativeTheme(totProgress);
    if (!theme) {
        TuiStandardLookAndFeelPainter::PaintProgressStrip(canvas, bounds, progressRect, viewParams, frameOnly);
        return;
    }
    // The full bar (part 1) is drawn first, then the filled portion (part 3) over it. viewParams
    // and frameOnly only reach the fallback.
    DrawNativePart(theme, canvas, 1, 0, bounds);
    DrawNativePart(theme, canvas, 3, 0, progressRect);
}

vcl::TRect TuiWinXPLookAndFeelPainter::ProgressStripInsets() const {
    // A fixed 3-pixel inset on every side, themed or not.
    return {3, 3, 3, 3};
}

void TuiWinXPLookAndFeelPainter::PaintNavigatorButton(TuiCanvas& canvas, const vcl::TRect& rect,
                                                      TuiButtonState state) const {
    if (HTHEME theme = NativeTheme(totToolBar)) {
        // Toolbar part 1, with the state mapped by NavigatorButtonThemeState.
        DrawNativePart(theme, canvas, 1, NavigatorButtonThemeState(state), rect);
        return;
    }
    TuiStandardLookAndFeelPainter::PaintNavigatorButton(canvas, rect, state);
}

void TuiWinXPLookAndFeelPainter::PaintSplitterFrame(TuiCanvas& canvas, const vcl::TRect& rect, bool highlighted,
                                                    bool horizontal, const TuiDrawParams& viewParams) const {
    HTHEME comboBox = NativeTheme(totComboBox);
    // The native lines are used only when both the list view and combo box themes exist and the
    // combo box border colour can be read. Otherwise, and for highlighted state, the standard
    // painter decides.
    const std::optional<vcl::TColor> border =
        NativeTheme(totListView) && comboBox ? NativeColor(comboBox, 1, 1, uxPropertyBorderColor) : std::nullopt;
    if (!border) {
        TuiStandardLookAndFeelPainter::PaintSplitterFrame(canvas, rect, highlighted, horizontal, viewParams);
        return;
    }
    // Both lines get the same border colour; highlighted has no effect here.
    DrawSplitterFrameLines(canvas, rect, horizontal, {{*border, *border}}, viewParams);
}

void TuiWinXPLookAndFeelPainter::PaintHeaderPanel(TuiCanvas& canvas, vcl::TRect& rect) const {
    if (HTHEME theme = NativeTheme(totHeader)) {
        // With no header theme nothing is drawn; rect is never changed.
        DrawNativePart(theme, canvas, 2, 1, rect);
    }
}

// Splitters themselves paint nothing in this look.
void TuiWinXPLookAndFeelPainter::PaintSplitter(TuiCanvas& /*canvas*/, const vcl::TRect& /*rect*/, bool /*highlighted*/,
                                               bool /*horizontal*/) const {}

// Group box

void TuiWinXPLookAndFeelPainter::PaintGroupFrame(TuiCanvas& canvas, const vcl::TRect& rect, bool highlighted,
                                                 TuiGroupCaptionPosition captionPosition, TuiBorders borders) const {
    if (HTHEME theme = NativeTheme(totButton)) {
        // Button part 4, with state 1 when highlighted and 2 otherwise. captionPosition and
        // borders reach only the fallback.
        DrawNativePart(theme, canvas, 4, highlighted ? 1 : 2, rect);
        return;
    }
    TuiStandardLookAndFeelPainter::PaintGroupFrame(canvas, rect, highlighted, captionPosition, borders);
}

vcl::TColor TuiWinXPLookAndFeelPainter::GroupCaptionTextColor(bool enabled,
                                                              TuiGroupCaptionPosition captionPosition) const {
    HTHEME theme = NativeTheme(totButton);
    const std::optional<vcl::TColor> text =
        theme ? NativeColor(theme, 4, enabled ? 1 : 2, uxPropertyTextColor) : std::nullopt;
    return text ? *text : TuiStandardLookAndFeelPainter::GroupCaptionTextColor(enabled, captionPosition);
}

// Track bar

void TuiWinXPLookAndFeelPainter::TrackBarTrackRect(TuiCanvas& canvas, vcl::TRect& rect, bool horizontal,
                                                   int32_t shape) const {
    HTHEME theme = NativeTheme(totTrackBar);
    const std::optional<vcl::TSize> size =
        theme ? NativePartSize(theme, TrackBarThumbThemePart(shape, horizontal), 1, uxThemeSizeDraw, &rect)
              : std::nullopt;
    if (!size) {
        TuiStandardLookAndFeelPainter::TrackBarTrackRect(canvas, rect, horizontal, shape);
        return;
    }
    // rect is replaced, not just offset: it becomes a rect of that measured width and height
    // placed by CenterRectInRect within the old one.
    rect = CenterRectInRect(rect, size->cx, size->cy);
}

void TuiWinXPLookAndFeelPainter::PaintTrackBarTrack(TuiCanvas& canvas, const vcl::TRect& rect,
                                                    const vcl::TRect& selectionRect, bool showSelection, bool variant,
                                                    bool horizontal, vcl::TColor color) const {
    if (HTHEME theme = NativeTheme(totTrackBar)) {
        // Part 1 when horizontal, 2 when vertical. In the themed path the selection, variant and
        // colour are ignored.
        DrawNativePart(theme, canvas, horizontal ? 1 : 2, 1, rect);
        return;
    }
    TuiStandardLookAndFeelPainter::PaintTrackBarTrack(canvas, rect, selectionRect, showSelection, variant, horizontal,
                                                      color);
}

void TuiWinXPLookAndFeelPainter::PaintTrackBarThumb(TuiCanvas& canvas, const vcl::TRect& rect, TuiButtonState state,
                                                    bool horizontal, int32_t shape, vcl::TColor color) const {
    if (HTHEME theme = NativeTheme(totTrackBar)) {
        // The part and state come from the same helpers TrackBarTrackRect uses, so the measured
        // and drawn thumbs match.
        DrawNativePart(theme, canvas, TrackBarThumbThemePart(shape, horizontal), TrackBarThumbThemeState(state), rect);
        return;
    }
    TuiStandardLookAndFeelPainter::PaintTrackBarThumb(canvas, rect, state, horizontal, shape, color);
}

} // namespace ui
