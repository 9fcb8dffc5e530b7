/*
 * Implements the standard page-control painter. Tab metrics come from small tables indexed by the
 * standard style, and the painter lays out the tabs area and navigator buttons and draws the
 * background, tabs, frame and buttons in 3D system colours. CalcNavigatorArea sizes the tabs
 * rectangle and then calls CalcNavigatorButtonPositions, which fills FNavigatorArea and
 * FNavigatorButtonQueue. Hit tests, the go-dialog lookups, button painting and invalidation all
 * read that queue, so the layout must run before them. DrawTab clips each tab, draws it, then
 * excludes what it drew from the canvas clip so later painting leaves it alone. The free functions
 * at the end fill and peel one-pixel sides of rectangles.
 */
#include "ui/pagecontrol/painters/uiPCStandardPainter.h"

#include "rtl/WindowsApi.h"
#include "ui/core/geometry/uiGeometry.h"
#include "ui/core/graphics/uiBitmaps.h"
#include "ui/core/graphics/uiCanvas.h"
#include "ui/core/graphics/uiControlBackground.h"
#include "ui/pagecontrol/tabs/uiTabControl.h"

#include <algorithm>
#include <utility>

namespace ui {

namespace {

// The metric tables, indexed by the standard style: tab-like, raised buttons, flat buttons.
constexpr vcl::TRect ImageOffsets[3] = {{6, 1, 0, 0}, {6, -1, 0, 1}, {6, -1, 0, 1}};
// The Down variants apply to the active tab, as chosen by IsTabDown.
constexpr vcl::TRect DownImageOffsets[3] = {{8, 1, 0, 3}, {7, -1, 0, 1}, {7, -1, 0, 1}};
constexpr vcl::TRect TextOffsets[3] = {{5, 1, 5, -1}, {6, 0, 4, 1}, {6, 0, 4, 1}};
constexpr vcl::TRect DownTextOffsets[3] = {{5, 1, 5, 2}, {6, 0, 4, 1}, {6, 0, 4, 1}};
constexpr TuiPCDistances ContentOffsets[3] = {{2, 2}, {3, 3}, {2, 2}};
constexpr TuiPCDistances DownContentOffsets[3] = {{4, 4}, {3, 3}, {4, 2}};
constexpr TuiPCDistances CompactContentOffsets[3] = {{2, 2}, {3, 3}, {2, 2}};
constexpr TuiPCDistances DownCompactContentOffsets[3] = {{4, 4}, {3, 3}, {3, 2}};
// The second value of TabsDistances becomes the row overlap in CalcNavigatorArea.
constexpr TuiPCDistances TabsDistances[3] = {{0, 0}, {3, 3}, {10, 3}};
constexpr int32_t MinTabHeights[3] = {18, 20, 20};

// Styles outside 0..2 are clamped, so style 5 reads the flat-buttons entry and -1 reads the
// tab-like one.
template <class T>
const T& ForStyle(const T (&table)[3], int32_t style) {
    return table[std::clamp(style, 0, 2)];
}

enum class TArrow : uint8_t { Up, Down, Left, Right };

// The triangle fits a 2*size by size box for up and down, or size by 2*size for left and right,
// with origin at the box's top-left. Example: Down with size 3 has points (0,0), (6,0) and (3,3).
void DrawTriangle(TuiCanvas& canvas, TArrow arrow, vcl::TPoint origin, int32_t size) {
    const int32_t s = size;
    vcl::TPoint points[3];
    switch (arrow) {
    case TArrow::Up:
        points[0] = {0, s};
        points[1] = {s, 0};
        points[2] = {2 * s, s};
        break;
    case TArrow::Down:
        points[0] = {0, 0};
        points[1] = {2 * s, 0};
        points[2] = {s, s};
        break;
    case TArrow::Left:
        points[0] = {0, s};
        points[1] = {s, 0};
        points[2] = {s, 2 * s};
        break;
    case TArrow::Right:
        points[0] = {0, 0};
        points[1] = {s, s};
        points[2] = {0, 2 * s};
        break;
    }
    for (vcl::TPoint& point : points) {
        point = {point.X + origin.X, point.Y + origin.Y};
    }
    canvas.Polygon(points);
}

// A line with both end points drawn.
void DrawStroke(TuiCanvas& canvas, vcl::TPoint from, vcl::TPoint to, vcl::TColor color) {
    canvas.MoveTo(from.X, from.Y);
    canvas.LineTo(to.X, to.Y);
    canvas.SetPixel(to.X, to.Y, color);
}

} // namespace

bool TuiPCStandardPainter::IsHorizontalLine() const {
    const TuiTabPosition position = ParentInfo().TabPosition();
    return position == tpTop || position == tpBottom;
}

bool TuiPCStandardPainter::AreTabsShown() const {
    return !ParentInfo().HideTabs() && ParentInfo().RowCount() > 0;
}

bool TuiPCStandardPainter::HasRowsOnFarSide() const {
    const TuiPCPainterParentInfo& info = ParentInfo();
    if (!AreTabsShown()) {
        return false;
    }
    // With top or left tabs, the far side holds rows when not every row is a front row. With
    // bottom or right tabs, it holds rows when any front row exists.
    return IsNearSide(info.TabPosition()) ? info.FrontRowCount() < info.RowCount() : info.FrontRowCount() > 0;
}

bool TuiPCStandardPainter::IsNearSide(TuiTabPosition side) {
    return side == tpTop || side == tpLeft;
}

TuiBorder TuiPCStandardPainter::SideOf(TuiTabPosition side) {
    static constexpr TuiBorder Sides[] = {bTop, bBottom, bLeft, bRight};
    return Sides[side];
}

TuiBorder TuiPCStandardPainter::PageSideOf(TuiTabPosition side) {
    // Gives the page side that faces the tabs; each entry is the opposite of the matching SideOf
    // entry.
    static constexpr TuiBorder Facing[] = {bBottom, bTop, bRight, bLeft};
    return Facing[side];
}

bool TuiPCStandardPainter::IsNavigatorAtStart() const {
    const TuiPCNavigatorPosition position = ParentInfo().NavigatorPosition();
    // The start is the left end for horizontal lines and the top for vertical ones, so npLeftTop
    // counts as the start either way.
    return IsHorizontalLine() ? position == npLeftTop || position == npLeftBottom
                              : position == npLeftTop || position == npRightTop;
}

int32_t TuiPCStandardPainter::FirstDisplayedIndex() const {
    // Multi-line controls draw every visible tab. Single-line ones draw only the scrolled-in
    // range, with a negative first index raised to 0.
    return ParentInfo().MultiLine() ? 0 : std::max(Control().FirstDisplayedIndex(), 0);
}

int32_t TuiPCStandardPainter::LastDisplayedIndex() const {
    return ParentInfo().MultiLine() ? Control().VisibleTabs().Count() - 1 : Control().LastDisplayedIndex();
}

// Metrics.

int32_t TuiPCStandardPainter::CalcTabNormalWidth(const TuiTab& tab) {
    // A fixed TabWidth overrides measuring.
    if (ParentInfo().TabWidth() > 0) {
        return ParentInfo().TabWidth();
    }
    const int32_t visibleIndex = tab.VisibleIndex();
    // Example: an image area of 12 plus a 40-pixel caption gives 52, unless the minimum width is
    // larger.
    const int32_t caption = tab.Caption().empty() ? 0 : MeasureCaption(const_cast<TuiTab&>(tab));
    return std::max(GetImageAreaWidth(visibleIndex) + caption, GetTabMinWidth(visibleIndex));
}

int32_t TuiPCStandardPainter::CalcTabNormalHeight() {
    // The content height, at least the style minimum, is evened for rotated images; TabHeight can
    // then only raise it.
    return std::max(EvenedTabHeight(std::max(GetTabContentHeight(), GetMinTabHeight())), ParentInfo().TabHeight());
}

int32_t TuiPCStandardPainter::EvenedTabHeight(int32_t height) const {
    const int32_t imageHeight = GetImageSize().cy;
    // Rotated tabs with images get one more pixel when height and image height differ by an odd
    // amount, so the difference becomes even. Example: 21 with a 16-pixel image becomes 22.
    if (ParentInfo().Rotate() && imageHeight > 0 && (height - imageHeight) % 2 != 0) {
        ++height;
    }
    return height;
}

int32_t TuiPCStandardPainter::GetTabMinWidth(int32_t visibleIndex) {
    return std::max(GetImageAreaWidth(visibleIndex), GetTabMinWidthPart());
}

TuiPCDistances TuiPCStandardPainter::GetTabsDistance() {
    return ForStyle(TabsDistances, StandardStyle());
}

vcl::TRect TuiPCStandardPainter::GetImageOffsets(int32_t visibleIndex) {
    return ForStyle(IsTabDown(visibleIndex) ? DownImageOffsets : ImageOffsets, StandardStyle());
}

vcl::TRect TuiPCStandardPainter::GetTextOffsets(int32_t visibleIndex) {
    return ForStyle(IsTabDown(visibleIndex) ? DownTextOffsets : TextOffsets, StandardStyle());
}

TuiPCDistances TuiPCStandardPainter::GetContentOffsets(int32_t visibleIndex) {
    return ForStyle(IsTabDown(visibleIndex) ? DownContentOffsets : ContentOffsets, StandardStyle());
}

TuiPCDistances TuiPCStandardPainter::GetCompactContentOffsets(int32_t visibleIndex) {
    return ForStyle(IsTabDown(visibleIndex) ? DownCompactContentOffsets : CompactContentOffsets, StandardStyle());
}

int32_t TuiPCStandardPainter::GetMinTabHeight() {
    return ForStyle(MinTabHeights, StandardStyle());
}

bool TuiPCStandardPainter::HasNoImageArea(int32_t visibleIndex) const {
    // There is no image area when the control has no images, or when a given tab's image is hidden
    // and tabs are not rotated. For -1 only the control is checked.
    return !HasImages() || (visibleIndex != -1 && !IsTabImageVisible(visibleIndex) && !ParentInfo().Rotate());
}

int32_t TuiPCStandardPainter::GetImageAreaWidth(int32_t visibleIndex) {
    if (HasNoImageArea(visibleIndex)) {
        // 12 pixels without an image area; otherwise image width plus both borders plus 18.
        // Example: 16 + 2 * 2 + 18 = 38.
        return 12;
    }
    return GetImageSize().cx + 2 * ParentInfo().ImageBorder() + 18;
}

int32_t TuiPCStandardPainter::GetMaxCaptionHeight() {
    TuiCanvas& canvas = ParentInfo().Canvas();
    const TuiVisibleTabList& tabs = Control().VisibleTabs();
    canvas.SetFont(ParentInfo().Font());
    // Measures a sample string in each tab's measuring font and keeps the tallest; with no tabs,
    // only the control font is measured.
    int32_t height = tabs.Count() == 0 ? canvas.GetTextHeight(u"Zg") : 0;
    for (int32_t i = 0; i < tabs.Count(); ++i) {
        Control().PrepareMeasuringFont(tabs.Tab(i), canvas);
        height = std::max(height, canvas.GetTextHeight(u"Zg"));
    }
    return height;
}

int32_t TuiPCStandardPainter::GetTabContentHeight() {
    // Caption height plus 8, or image height plus both borders plus 6 when that is larger.
    int32_t height = GetMaxCaptionHeight() + 8;
    if (HasImages()) {
        height = std::max(height, GetImageSize().cy + 2 * ParentInfo().ImageBorder() + 6);
    }
    return height;
}

bool TuiPCStandardPainter::ShowsParentBackground() {
    return IsNativePainting() && Control().ParentBackground();
}

vcl::TColor TuiPCStandardPainter::GetTabsBackgroundColor() {
    return ParentInfo().Color();
}

bool TuiPCStandardPainter::IsTabDown(int32_t visibleIndex) {
    // -1 and any other negative index are never down.
    return visibleIndex >= 0 && ParentInfo().VisibleTab(visibleIndex).IsActiveTab();
}

void TuiPCStandardPainter::SetTabImageAndTextRects(int32_t visibleIndex) {
    CalculateTabImageAndTextRects(visibleIndex);
}

// Tabs area and navigator buttons.

void TuiPCStandardPainter::CalcNavigatorArea(TuiPCNavigatorButtons buttons, TuiPCTabsPosition& position) {
    const TuiPCPainterParentInfo& info = ParentInfo();
    const int32_t navigator = GetNavigatorAreaWidth(buttons);
    // Tab strip margins apply only in tab strip mode.
    const vcl::TRect margins = info.IsTabStripMode() ? GetTabStripMargins() : vcl::TRect{};
    vcl::TRect area = DeflateRectByMargins({0, 0, info.Width(), info.Height()}, GetTabsAreaMargins());
    // With no buttons, all four margins are applied. With buttons only the top margin is, and
    // along the line the navigator width takes the place of the margin at its end. Example: width
    // 300, navigator 50 at the end, left margin 4 gives Left 4 and Right 250.
    if (buttons.IsEmpty()) {
        DeflateRectInPlace(area, TurnMarginsToTabSide(margins));
    } else {
        DeflateRectInPlace(area, TurnMarginsToTabSide({0, margins.Top, 0, 0}));
        const bool atEnd = !IsNavigatorAtStart();
        if (IsHorizontalLine()) {
            area.Left += atEnd ? margins.Left : navigator;
            area.Right -= atEnd ? navigator : margins.Left;
        } else {
            area.Top += atEnd ? margins.Left : navigator;
            area.Bottom -= atEnd ? navigator : margins.Left;
        }
    }
    position.LineLength = IsHorizontalLine() ? area.Width() : area.Height();
    position.ExtendedTabsRect = area;
    position.TabsRect = area;
    position.FrontRowBoundaryCorrection = 0;
    position.BackRowBoundaryCorrection = 0;
    // The row overlap is the second value of the style's tabs distance.
    position.RowOverlap = GetTabsDistance().Second;
    // The buttons are laid out last, filling FNavigatorArea and the queue from the same button
    // set.
    CalcNavigatorButtonPositions(buttons);
}

TuiPCNavigatorButtonPositions TuiPCStandardPainter::GetNavigatorButtons(TuiPCNavigatorButtons buttons) {
    // In both orders the close button ends up at the control's edge and the go-dialog button next
    // to the tabs.
    static constexpr TuiPCNavigatorButton AtStart[] = {nbClose, nbTopLeft, nbBottomRight, nbGoDialog};
    static constexpr TuiPCNavigatorButton AtEnd[] = {nbGoDialog, nbTopLeft, nbBottomRight, nbClose};
    TuiPCNavigatorButtonPositions result;
    for (TuiPCNavigatorButton button : IsNavigatorAtStart() ? AtStart : AtEnd) {
        if (buttons.Contains(button)) {
            result.push_back({button, {}});
        }
    }
    return result;
}

int32_t TuiPCStandardPainter::GetNavigatorAreaWidth(TuiPCNavigatorButtons buttons) {
    const TuiPCNavigatorButtonPositions ordered = GetNavigatorButtons(buttons);
    int32_t width = 0;
    for (size_t i = 0; i < ordered.size(); ++i) {
        width += GetNavigatorButtonWidth(ordered[i].Button);
        if (i + 1 < ordered.size()) {
            width += GetButtonsDistance(ordered[i].Button, ordered[i + 1].Button);
        }
    }
    // Example: two 20-wide arrows with a distance d between them give 40 + d, plus the end offset
    // and the distance to the tabs. No buttons give 0, with no offsets added.
    return width > 0 ? width + GetButtonsEndOffset() + GetButtonsToTabsDistance() : width;
}

void TuiPCStandardPainter::CalcNavigatorButtonsBounds(TuiPCNavigatorButtons buttons) {
    const TuiPCPainterParentInfo& info = ParentInfo();
    const int32_t height = GetNavigatorButtonHeight();
    const int32_t offsets = GetButtonsEndOffset() + GetButtonsToTabsDistance();
    // Removes the offsets GetNavigatorAreaWidth added, leaving only the buttons and the gaps
    // between them.
    const int32_t width = std::max(GetNavigatorAreaWidth(buttons) - offsets, 0);
    const TuiPCNavigatorPosition position = info.NavigatorPosition();
    if (IsHorizontalLine()) {
        const bool atLeft = position == npLeftTop || position == npLeftBottom;
        // On horizontal lines the block sits the end offset in from the left or right edge, and
        // the edge offset in from the top or bottom depending on the tab position.
        const int32_t left = atLeft ? GetButtonsEndOffset() : info.Width() - width - GetButtonsEndOffset();
        const int32_t top =
            info.TabPosition() == tpTop ? GetButtonsEdgeOffset() : info.Height() - height - GetButtonsEdgeOffset();
        FNavigatorArea = vcl::Bounds(left, top, width, height);
        return;
    }
    // On vertical lines the roles swap: the button height becomes the block's width and the summed
    // length becomes its height.
    const int32_t left =
        info.TabPosition() == tpLeft ? GetButtonsEdgeOffset() : info.Width() - height - GetButtonsEdgeOffset();
    const bool atTop = position == npLeftTop || position == npRightTop;
    const int32_t top = atTop ? GetButtonsEndOffset() : info.Height() - width - GetButtonsEndOffset();
    FNavigatorArea = vcl::Bounds(left, top, height, width);
}

void TuiPCStandardPainter::CalcNavigatorButtonPositions(TuiPCNavigatorButtons buttons) {
    if (buttons.IsEmpty()) {
        FNavigatorButtonQueue.clear();
        FNavigatorArea = {};
        return;
    }
    CalcNavigatorButtonsBounds(buttons);
    FNavigatorButtonQueue = GetNavigatorButtons(buttons);
    const bool horizontal = IsHorizontalLine();
    const int32_t height = GetNavigatorButtonHeight();
    vcl::TPoint corner = FNavigatorArea.TopLeft();
    for (size_t i = 0; i < FNavigatorButtonQueue.size(); ++i) {
        TuiPCNavigatorButtonPosition& entry = FNavigatorButtonQueue[i];
        const int32_t width = GetNavigatorButtonWidth(entry.Button);
        // Each button is placed at corner, which then moves along the line by the button's length
        // plus the gap to the next button. Vertical lines swap width and height.
        entry.Bounds = horizontal ? vcl::Bounds(corner.X, corner.Y, width, height)
                                  : vcl::Bounds(corner.X, corner.Y, height, width);
        const int32_t gap = i + 1 < FNavigatorButtonQueue.size()
                                ? GetButtonsDistance(entry.Button, FNavigatorButtonQueue[i + 1].Button)
                                : 0;
        (horizontal ? corner.X : corner.Y) += width + gap;
    }
}

int32_t TuiPCStandardPainter::GetNavigatorButtonWidth(TuiPCNavigatorButton button) {
    // Arrow and close buttons are 20 long; the go-dialog button is 12 on horizontal lines and 13
    // on vertical ones.
    if (button != nbGoDialog) {
        return 20;
    }
    return IsHorizontalLine() ? 12 : 13;
}

vcl::TColor TuiPCStandardPainter::GetNavigatorButtonGlyphColor(TuiPCNavigatorButtonState state) {
    return state == nbsHot ? HotCaptionColor() : vcl::clBtnText;
}

vcl::TPoint TuiPCStandardPainter::GetNavigatorButtonGlyphOffset(TuiPCNavigatorButton button) {
    const bool horizontal = IsHorizontalLine();
    vcl::TSize glyph;
    switch (button) {
    case nbGoDialog:
        // This matches the go-dialog triangle of size 3, which spans 7 by 4 pixels.
        glyph = {7, 4};
        break;
    case nbClose:
        glyph = horizontal ? vcl::TSize{8, 7} : vcl::TSize{7, 8};
        break;
    default:
        glyph = horizontal ? vcl::TSize{5, 9} : vcl::TSize{9, 5};
        break;
    }
    vcl::TSize size{GetNavigatorButtonWidth(button), GetNavigatorButtonHeight()};
    // A vertical button's bounds are height wide and width tall, so the pair is swapped before
    // centring. Example with an 18-high button: a 5 by 9 arrow glyph in a 20 by 18 button gets
    // offset (7, 4).
    if (!horizontal) {
        std::swap(size.cx, size.cy);
    }
    vcl::TPoint offset{(size.cx - glyph.cx) / 2, (size.cy - glyph.cy) / 2};
    // The go-dialog glyph sits one pixel lower. Pressing moves every glyph down one pixel, and all
    // but go-dialog also one pixel right.
    if (button == nbGoDialog) {
        ++offset.Y;
    }
    if (ParentInfo().NavigatorButtonState(button) == nbsPressed) {
        ++offset.Y;
        if (button != nbGoDialog) {
            ++offset.X;
        }
    }
    return offset;
}

// These offsets depend only on the button and the line direction, not on the button size; pressing
// adds one pixel each way.
vcl::TPoint TuiPCStandardPainter::FixedGlyphOffset(TuiPCNavigatorButton button) {
    const bool horizontal = IsHorizontalLine();
    vcl::TPoint offset;
    switch (button) {
    case nbTopLeft:
        offset = horizontal ? vcl::TPoint{6, 5} : vcl::TPoint{5, 7};
        break;
    case nbBottomRight:
        offset = horizontal ? vcl::TPoint{8, 5} : vcl::TPoint{5, 7};
        break;
    case nbClose:
        offset = {5, 5};
        break;
    case nbGoDialog:
        offset = horizontal ? vcl::TPoint{2, 8} : vcl::TPoint{6, 4};
        break;
    }
    if (ParentInfo().NavigatorButtonState(button) == nbsPressed) {
        offset = {offset.X + 1, offset.Y + 1};
    }
    return offset;
}

TuiPCStandardPainter::TNavigatorButtonInfo TuiPCStandardPainter::GetNavigatorButtonInfo(TuiPCNavigatorButton button) {
    const TuiPCNavigatorButtonState state = ParentInfo().NavigatorButtonState(button);
    TNavigatorButtonInfo info;
    info.GlyphFillColor = GetNavigatorButtonGlyphColor(state);
    info.GlyphOutlineColor = info.GlyphFillColor;
    // The button is disabled when the control or the button is disabled; the outline colour equals
    // the fill colour.
    info.Enabled = Control().Enabled() && state != nbsDisabled;
    return info;
}

// The first queued button whose bounds contain the point wins. When none does, the result is false
// and button is left untouched.
bool TuiPCStandardPainter::GetNavigatorButtonAt(int32_t x, int32_t y, TuiPCNavigatorButton& button) {
    for (const TuiPCNavigatorButtonPosition& entry : FNavigatorButtonQueue) {
        if (entry.Bounds.Contains({x, y})) {
            button = entry.Button;
            return true;
        }
    }
    return false;
}

vcl::TRect TuiPCStandardPainter::GetGoDialogButtonBounds() {
    for (const TuiPCNavigatorButtonPosition& entry : FNavigatorButtonQueue) {
        if (entry.Button == nbGoDialog) {
            return entry.Bounds;
        }
    }
    // Returns an empty rect when no go-dialog button is laid out.
    return {};
}

void TuiPCStandardPainter::GetGoDialogPoint(vcl::TSize menuSize, vcl::TPoint& point) {
    // The menu's corner at the button: 0 below its left edge, 1 above it, 2 below its right edge, 3 above it; by
    // the tab position and then the navigator position.
    static constexpr int32_t Corners[4][4] = {{0, 0, 2, 2}, {1, 1, 3, 3}, {0, 1, 0, 1}, {2, 3, 2, 3}};
    // point is left unchanged when no go-dialog button is queued.
    for (const TuiPCNavigatorButtonPosition& entry : FNavigatorButtonQueue) {
        if (entry.Button != nbGoDialog) {
            continue;
        }
        const int32_t corner = Corners[ParentInfo().TabPosition()][ParentInfo().NavigatorPosition()];
        // Example: corner code 3 gives point (Right - menu width, Top - menu height), which places
        // the menu above the button with the two right edges aligned.
        point.X = corner < 2 ? entry.Bounds.Left : entry.Bounds.Right - menuSize.cx;
        point.Y = corner % 2 == 0 ? entry.Bounds.Bottom : entry.Bounds.Top - menuSize.cy;
        return;
    }
}

// Drawing.

void TuiPCStandardPainter::Paint() {
    // Base painting runs first. Then the client area is covered either with the parent's
    // background, when painting natively with ParentBackground set, or with the tabs background
    // colour.
    TuiPCCustomPainter::Paint();
    TuiCanvas& canvas = ParentInfo().Canvas();
    const vcl::TRect client{0, 0, ParentInfo().Width(), ParentInfo().Height()};
    if (ShowsParentBackground()) {
        DrawTransparentControlBackground(Control(), canvas, client, true);
    } else {
        canvas.Brush().SetStyle(vcl::bsSolid);
        canvas.FillRectColor(client, GetTabsBackgroundColor());
    }
}

void TuiPCStandardPainter::DrawTabs() {
    // LastDisplayedIndex is read again on each pass of the loop.
    for (int32_t i = FirstDisplayedIndex(); i <= LastDisplayedIndex(); ++i) {
        DrawTab(i);
    }
}

void TuiPCStandardPainter::DrawTab(int32_t visibleIndex) {
    TuiCanvas& canvas = ParentInfo().Canvas();
    TuiTab& tab = ParentInfo().VisibleTab(visibleIndex);
    // The region is held for the whole method: it first clips drawing and is then excluded.
    const std::unique_ptr<TuiRegion> region = GetTabClipRegion(visibleIndex);
    bool ownerDrawn = false;
    canvas.PushClipRegion();
    // On any exception the paint bitmap is freed and the clip popped before rethrowing, so the
    // push and pop on the canvas stay paired.
    try {
        canvas.SetClipRegion(*region, GetTabClipOperation(visibleIndex));
        // Owner drawing replaces the built-in painting only when DoDrawTab returns true.
        ownerDrawn = IsOwnerDraw() && DoDrawTab(visibleIndex);
        if (!ownerDrawn) {
            if (IsNativePainting()) {
                // Native painting first draws into a paint bitmap for this tab, which is freed
                // once the content and body are drawn.
                tab.CreatePaintBitmap();
                DrawNativeTab(tab, visibleIndex);
            }
            DrawTabContent(tab, visibleIndex);
            DrawTabBody(tab, visibleIndex);
            tab.FreePaintBitmap();
        }
    } catch (...) {
        tab.FreePaintBitmap();
        canvas.PopClipRegion();
        throw;
    }
    canvas.PopClipRegion();
    // The draw-tab hook runs only in this branch, before the whole tab region is excluded. When
    // ExcludesTabContentOnly holds instead, only the image and text rects inside the region are
    // excluded, so later painting can still reach the tab's background.
    if (ownerDrawn || !ExcludesTabContentOnly(visibleIndex)) {
        CallDrawTabHook(visibleIndex);
        canvas.SetClipRegion(*region, TuiRegionOperation::Difference);
        return;
    }
    TuiRegion content(TabContentData().ImageRect);
    content.CombineWith(TuiRegion(TabContentData().TextRect), TuiRegionOperation::Union);
    content.CombineWith(*region, TuiRegionOperation::Intersection);
    canvas.SetClipRegion(content, TuiRegionOperation::Difference);
}

void TuiPCStandardPainter::DrawFocusRect(int32_t visibleIndex, const vcl::TRect& rect) {
    const TuiTab& tab = ParentInfo().VisibleTab(visibleIndex);
    const vcl::TRect visible = tab.GetVisibleRect();
    // Only the enabled, active tab of a focused control with a non-empty visible part gets a focus
    // rect. It is clipped to that visible part and inset by one pixel.
    if (!tab.IsEnabled() || !tab.IsActiveTab() || !Control().Focused() || visible.IsEmpty()) {
        return;
    }
    TuiCanvas& canvas = ParentInfo().Canvas();
    canvas.PushClipRegion();
    canvas.SetClipRegion(TuiRegion(visible), TuiRegionOperation::Copy);
    canvas.Pen().SetColor(ParentInfo().Font().Color());
    canvas.DrawFocusRect(InflateRectBy(rect, -1, -1));
    canvas.PopClipRegion();
}

vcl::TRect TuiPCStandardPainter::FrameRect() {
    vcl::TRect rect = GetPageBoundsRect();
    // The frame is at least GetMinFrameSize wide and high, even when the page bounds are smaller.
    rect.Right = std::max(rect.Right, rect.Left + GetMinFrameSize());
    rect.Bottom = std::max(rect.Bottom, rect.Top + GetMinFrameSize());
    return rect;
}

void TuiPCStandardPainter::DrawFrame() {
    DrawFrameBorder(FrameRect());
}

void TuiPCStandardPainter::DrawFrameBorder(const vcl::TRect& rect) {
    TuiCanvas& canvas = ParentInfo().Canvas();
    // Two nested one-pixel frames: the outer one in highlight and dark shadow, the inner one in
    // light and shadow.
    canvas.DrawComplexFrame(rect, vcl::clBtnHighlight, vcl::cl3DDkShadow);
    canvas.DrawComplexFrame(InflateRectBy(rect, -1, -1), vcl::cl3DLight, vcl::clBtnShadow);
}

void TuiPCStandardPainter::DrawNavigatorButtons() {
    if (ParentInfo().NavigatorButtons().IsEmpty()) {
        return;
    }
    TuiCanvas& canvas = ParentInfo().Canvas();
    for (const TuiPCNavigatorButtonPosition& entry : FNavigatorButtonQueue) {
        // Buttons outside the area being painted are skipped. Each drawn button is then excluded
        // from the clip so later painting leaves it alone.
        if (!canvas.RectVisible(entry.Bounds)) {
            continue;
        }
        canvas.PushClipRegion();
        canvas.IntersectClipArea(entry.Bounds);
        DrawNavigatorButton(entry.Button, entry.Bounds);
        canvas.PopClipRegion();
        canvas.ExcludeClipArea(entry.Bounds);
    }
}

void TuiPCStandardPainter::DrawNavigatorButton(TuiPCNavigatorButton button, const vcl::TRect& rect) {
    TuiCanvas& canvas = ParentInfo().Canvas();
    const TuiPCNavigatorButtonState state = ParentInfo().NavigatorButtonState(button);
    vcl::TRect face = rect;
    // The frame comes first because it shrinks face to the area inside it, which is then filled.
    DrawNavigatorButtonFrame(face, state);
    FillNavigatorButton(face, state);
    const vcl::TPoint offset = GetNavigatorButtonGlyphOffset(button);
    const vcl::TPoint origin{rect.Left + offset.X, rect.Top + offset.Y};
    const TNavigatorButtonInfo info = GetNavigatorButtonInfo(button);
    if (info.Enabled) {
        DrawNavigatorGlyph(canvas, button, origin, info.GlyphFillColor, info.GlyphOutlineColor, info.SmallCloseGlyph);
    } else {
        // A disabled glyph is drawn twice: a highlight copy one pixel down and right, then a
        // shadow copy over it, which gives an etched look.
        DrawNavigatorGlyph(canvas, button, {origin.X + 1, origin.Y + 1}, vcl::clBtnHighlight, vcl::clBtnHighlight,
                           info.SmallCloseGlyph);
        DrawNavigatorGlyph(canvas, button, origin, vcl::clBtnShadow, vcl::clBtnShadow, info.SmallCloseGlyph);
    }
    canvas.Brush().SetStyle(vcl::bsSolid);
}

void TuiPCStandardPainter::FillNavigatorButton(const vcl::TRect& rect, TuiPCNavigatorButtonState state) {
    TuiCanvas& canvas = ParentInfo().Canvas();
    canvas.Brush().SetStyle(vcl::bsSolid);
    canvas.FillRectColor(rect, GetNavigatorButtonColor(state));
}

void TuiPCStandardPainter::DrawNavigatorButtonFrame(vcl::TRect& rect, TuiPCNavigatorButtonState state) {
    DrawButtonFrame3D(ParentInfo().Canvas(), rect, state == nbsPressed);
    // Standard frames are two pixels thick, so the face inside is two pixels smaller on each side.
    rect = InflateRectBy(rect, -2, -2);
}

// The four colours go to the outer top-left, inner top-left, outer bottom-right and inner
// bottom-right lines; sunken swaps light and dark. flat draws only the outer pair.
void TuiPCStandardPainter::DrawButtonFrame3D(TuiCanvas& canvas, const vcl::TRect& rect, bool sunken, bool flat) {
    const auto [l, t, r, b] = rect;
    const vcl::TColor raised[4] = {vcl::cl3DLight, vcl::clBtnHighlight, vcl::cl3DDkShadow, vcl::clBtnShadow};
    const vcl::TColor lowered[4] = {vcl::clBtnShadow, vcl::cl3DDkShadow, vcl::clBtnHighlight, vcl::cl3DLight};
    const vcl::TColor flatRaised[2] = {vcl::cl3DLight, vcl::cl3DDkShadow};
    const vcl::TColor flatLowered[2] = {vcl::cl3DDkShadow, vcl::cl3DLight};
    if (flat) {
        const vcl::TColor* colors = sunken ? flatLowered : flatRaised;
        DrawPolyline(canvas, {{l, b - 2}, {l, t}, {r - 2, t}}, colors[0]);
        DrawPolyline(canvas, {{l, b - 1}, {r - 1, b - 1}, {r - 1, t}}, colors[1]);
        return;
    }
    const vcl::TColor* colors = sunken ? lowered : raised;
    DrawPolyline(canvas, {{l, b - 2}, {l, t}, {r - 2, t}}, colors[0]);
    DrawPolyline(canvas, {{l + 1, b - 3}, {l + 1, t + 1}, {r - 3, t + 1}}, colors[1]);
    DrawPolyline(canvas, {{l, b - 1}, {r - 1, b - 1}, {r - 1, t}}, colors[2]);
    DrawPolyline(canvas, {{l + 1, b - 2}, {r - 2, b - 2}, {r - 2, t + 1}}, colors[3]);
}

void TuiPCStandardPainter::DrawNavigatorGlyph(TuiCanvas& canvas, TuiPCNavigatorButton button, vcl::TPoint origin,
                                              vcl::TColor fill, vcl::TColor outline, bool smallClose) {
    canvas.Brush().SetStyle(vcl::bsSolid);
    canvas.Brush().SetColor(fill);
    canvas.Pen().SetColor(outline);
    const bool horizontal = IsHorizontalLine();
    switch (button) {
    case nbGoDialog:
        DrawTriangle(canvas, TArrow::Down, origin, 3);
        return;
    case nbTopLeft:
        DrawTriangle(canvas, horizontal ? TArrow::Left : TArrow::Up, origin, 4);
        return;
    case nbBottomRight:
        DrawTriangle(canvas, horizontal ? TArrow::Right : TArrow::Down, origin, 4);
        return;
    case nbClose:
        break;
    }
    const int32_t x = origin.X;
    const int32_t y = origin.Y;
    using TStroke = std::pair<vcl::TPoint, vcl::TPoint>;
    std::vector<TStroke> strokes;
    // The full close cross is three parallel strokes per diagonal over 9 by 9 pixels. The small
    // cross has two strokes per diagonal: 7 wide by 8 high for vertical lines and 8 by 7 for
    // horizontal ones.
    if (!smallClose) {
        strokes = {{{x + 1, y}, {x + 8, y + 7}}, {{x, y}, {x + 8, y + 8}}, {{x, y + 1}, {x + 7, y + 8}},
                   {{x, y + 7}, {x + 7, y}},     {{x, y + 8}, {x + 8, y}}, {{x + 1, y + 8}, {x + 8, y + 1}}};
    } else if (!horizontal) {
        strokes = {{{x, y}, {x + 6, y + 6}},
                   {{x, y + 1}, {x + 6, y + 7}},
                   {{x, y + 6}, {x + 6, y}},
                   {{x, y + 7}, {x + 6, y + 1}}};
    } else {
        strokes = {{{x + 1, y}, {x + 7, y + 6}},
                   {{x, y}, {x + 6, y + 6}},
                   {{x, y + 6}, {x + 6, y}},
                   {{x + 1, y + 6}, {x + 7, y}}};
    }
    for (const TStroke& stroke : strokes) {
        // The end pixel of each stroke is also set in the outline colour.
        DrawStroke(canvas, stroke.first, stroke.second, outline);
    }
}

// Notices.

void TuiPCStandardPainter::NavigatorButtonStateChanged(TuiPCNavigatorButton button,
                                                       TuiPCNavigatorButtonState /*previous*/) {
    // Invalidates only the bounds of the button whose state changed.
    for (const TuiPCNavigatorButtonPosition& entry : FNavigatorButtonQueue) {
        if (entry.Button == button) {
            InvalidateRect(entry.Bounds);
        }
    }
}

void TuiPCStandardPainter::TabChanged(int32_t visibleIndex, TuiTabChangeKind /*kind*/) {
    // With vertical text the tab's cached vertical text bitmap is freed, so the changed tab is
    // rendered again.
    if (Control().IsVerticalText()) {
        ParentInfo().VisibleTab(visibleIndex).FreeVerticalTextBitmap();
    }
    InvalidateTab(visibleIndex);
}

void TuiPCStandardPainter::InvalidateTabRows(const TuiTab& tab) {
    const TuiPCPainterParentInfo& info = ParentInfo();
    // Invalidates just the front-row or back-row band that the tab's visible row falls in.
    InvalidateRect(tab.VisibleRow() < info.FrontRowCount() ? info.FrontRowsClipRect() : info.BackRowsClipRect());
}

// Shared drawing routines.

void DrawRectSides(TuiCanvas& canvas, vcl::TRect& rect, std::initializer_list<std::pair<TuiBorder, vcl::TColor>> sides,
                   bool exclude) {
    // Sides are drawn in list order, each one-pixel band cut from what is left after the earlier
    // ones, so earlier sides get the corners. Example: {10,10,20,20} with left then top fills
    // column x=10 at full height, then the top row from x=11, and rect ends as {11,11,20,20}.
    const vcl::TRect given = rect;
    canvas.Brush().SetStyle(vcl::bsSolid);
    for (const auto& [side, color] : sides) {
        canvas.FillRectColor(RectSideBand(rect, side, 1, false), color);
        rect = RectLessSide(rect, side, 1);
    }
    // With exclude set, the ring just drawn (the given rect less what remains) is removed from the
    // clip.
    if (exclude) {
        TuiRegion band(given);
        band.CombineWith(TuiRegion(rect), TuiRegionOperation::Difference);
        canvas.SetClipRegion(band, TuiRegionOperation::Difference);
    }
}

// Inward bands lie inside rect along the side and outward bands just outside it. Example: the
// outward bottom band of {0,0,10,10} with thickness 1 is {0,10,10,11}. Any side other than left,
// top or right is treated as bottom.
vcl::TRect RectSideBand(const vcl::TRect& rect, TuiBorder side, int32_t thickness, bool outward) {
    const auto [l, t, r, b] = rect;
    switch (side) {
    case bLeft:
        return outward ? vcl::TRect{l - thickness, t, l, b} : vcl::TRect{l, t, l + thickness, b};
    case bTop:
        return outward ? vcl::TRect{l, t - thickness, r, t} : vcl::TRect{l, t, r, t + thickness};
    case bRight:
        return outward ? vcl::TRect{r, t, r + thickness, b} : vcl::TRect{r - thickness, t, r, b};
    default:
        return outward ? vcl::TRect{l, b, r, b + thickness} : vcl::TRect{l, b - thickness, r, b};
    }
}

// Shrinks rect from one side by thickness; any side other than left, top or right is treated as
// bottom.
vcl::TRect RectLessSide(const vcl::TRect& rect, TuiBorder side, int32_t thickness) {
    const auto [l, t, r, b] = rect;
    switch (side) {
    case bLeft:
        return {l + thickness, t, r, b};
    case bTop:
        return {l, t + thickness, r, b};
    case bRight:
        return {l, t, r - thickness, b};
    default:
        return {l, t, r, b - thickness};
    }
}

} // namespace ui
