/*
 * Pure functions that work out an edit popup's geometry from plain structs, with no window state.
 * EditPopupOpening turns a placement into a grip corner and a final position. The border and
 * client edge widths feed EditPopupClientExtent, whose margins then feed EditPopupMinimumSize,
 * EditPopupSize and EditPopupMaxContentSize. The hit test maps a point to the edges it sizes, and
 * EditPopupSizingCursor maps those edges to a cursor.
 */
#include "ui/editors/dropdown/popup/uiEditPopupGeometry.h"

#include <algorithm>

namespace ui {

namespace {

// The default style draws no border of its own, so it gets 0.
int32_t EditPopupStyleBorderWidth(TuiEditPopupBorderStyle style) {
    switch (style) {
    case epbsSingle:
        return 1;
    case epbsFrame3D:
        return 4;
    case epbsFlat:
        return 2;
    case epbsDefault:
        break;
    }
    return 0;
}

int32_t EditPopupStyleClientEdgeWidth(TuiEditPopupBorderStyle style) {
    switch (style) {
    case epbsSingle:
    case epbsFrame3D:
        return 2;
    case epbsFlat:
        return 1;
    case epbsDefault:
        break;
    }
    return 0;
}

bool IsPointInPopup(vcl::TSize size, vcl::TPoint point) {
    // Half-open: a point at x equal to Size.cx is outside.
    return point.X >= 0 && point.Y >= 0 && point.X < size.cx && point.Y < size.cy;
}

} // namespace

bool IsEditPopupGripAtLeft(TuiEditPopupGripCorner corner) {
    return corner == epgcTopLeft || corner == epgcBottomLeft;
}

bool IsEditPopupGripAtTop(TuiEditPopupGripCorner corner) {
    return corner == epgcTopLeft || corner == epgcTopRight;
}

TuiEditPopupGripCorner EditPopupGripCornerFor(bool openedLeft, bool openedUp) {
    // The grip goes to the corner away from the editor: opened left puts it at the left, opened up
    // puts it at the top.
    if (openedLeft)
        return openedUp ? epgcTopLeft : epgcBottomLeft;
    return openedUp ? epgcTopRight : epgcBottomRight;
}

TuiEditPopupOpening EditPopupOpening(const TuiEditPopupPlacement& placement) {
    const vcl::TPoint p = placement.Position;
    const vcl::TRect& owner = placement.OwnerBounds;
    const vcl::TRect& work = placement.WorkArea;
    const int32_t right = p.X + placement.Size.cx;
    const int32_t bottom = p.Y + placement.Size.cy;
    // Opened left: it ends at the owner's right edge while right-aligned and not at the work
    // area's left edge, or it ends where the owner begins, or it was pushed against the work
    // area's right edge. Owner 100..200, popup 150 wide at X=50, right-aligned, work area starting
    // at 0: right is 200, so it opened left.
    const bool openedLeft = (right == owner.Right && placement.AlignHorz == pahRight && p.X > work.Left) ||
                            right == owner.Left || (right == work.Right && p.X < owner.Right);
    const bool openedUp = (bottom == owner.Bottom && placement.AlignVert == pavBottom && p.Y > work.Top) ||
                          bottom == owner.Top || (bottom == work.Bottom && p.Y < owner.Bottom);
    TuiEditPopupOpening opening{EditPopupGripCornerFor(openedLeft, openedUp), p};
    if (placement.Shadow && openedUp)
        opening.Position.Y += EditPopupShadowSize;
    return opening;
}

int32_t EditPopupClientEdgeWidth(const TuiEditPopupFrameLook& look) {
    if (!look.ClientEdge)
        return 0;
    // A native or skinned frame uses 2 whatever the style.
    return look.NativeOrSkinned ? 2 : EditPopupStyleClientEdgeWidth(look.BorderStyle);
}

int32_t EditPopupBorderWidth(const TuiEditPopupFrameLook& look, bool withClientEdge) {
    int32_t border = look.NativeOrSkinned ? 1 : EditPopupStyleBorderWidth(look.BorderStyle);
    // A non-negative custom width replaces the style's width: Frame3D with a client edge gives
    // 4+2=6, and a custom width of 0 gives 0+2.
    if (look.CustomBorderWidth >= 0) {
        border = look.CustomBorderWidth;
    }
    return withClientEdge ? border + EditPopupClientEdgeWidth(look) : border;
}

int32_t EditPopupEffectiveSysPanelHeight(int32_t measuredHeight, int32_t minimumHeight) {
    // A minimum of 0 or below is ignored.
    return minimumHeight > 0 && minimumHeight > measuredHeight ? minimumHeight : measuredHeight;
}

vcl::TRect EditPopupClientExtent(const TuiEditPopupExtentLayout& layout) {
    const int32_t border = EditPopupBorderWidth(layout.Look, true);
    // The rect holds margins, not coordinates.
    vcl::TRect extent{border, border, border, border};
    if (layout.Shadow) {
        extent.Right += EditPopupShadowSize;
        extent.Bottom += EditPopupShadowSize;
    }
    if (layout.SysPanelHeight > 0) {
        // The panel's separator line takes a pixel where a line is drawn between panel and content.
        const bool separated = layout.Look.NativeOrSkinned || layout.Look.BorderStyle == epbsSingle;
        const int32_t panel = layout.SysPanelHeight + (separated ? 1 : 0);
        (IsEditPopupGripAtTop(layout.GripCorner) ? extent.Top : extent.Bottom) += panel;
    }
    return extent;
}

vcl::TSize EditPopupSize(const TuiEditPopupSizeRule& rule) {
    const vcl::TRect& e = rule.Extent;
    int32_t width = 0;
    // Auto size adds the margins to the content; otherwise PopupWidth is used, or the owner's
    // width when PopupWidth is 0.
    if (rule.AutoSize)
        width = e.Left + e.Right + rule.ContentSize.cx;
    else
        width = rule.PopupWidth != 0 ? rule.PopupWidth : rule.OwnerWidth;
    int32_t height = 0;
    if (rule.AutoSize)
        height = e.Top + e.Bottom + rule.ContentSize.cy;
    else if (rule.PopupHeight > 0)
        height = rule.PopupHeight;
    else
        height = std::max(rule.MinimumSize.cy, rule.MinHeight);
    // MinWidth and MinHeight bind only sizeable popups, while the window's minimum always applies.
    // Auto size with margins (1,1,4,25) and content 100x200 gives 105x226.
    if (rule.Sizeable) {
        width = std::max(width, rule.MinWidth);
        height = std::max(height, rule.MinHeight);
    }
    return {std::max(width, rule.MinimumSize.cx), std::max(height, rule.MinimumSize.cy)};
}

vcl::TSize EditPopupMinimumSize(const vcl::TRect& extent, bool sizeableWithPanel, int32_t closeButtonWidth,
                                int32_t gripWidth) {
    vcl::TSize size{extent.Left + extent.Right, extent.Top + extent.Bottom};
    if (sizeableWithPanel)
        size.cx += closeButtonWidth + gripWidth + 10;
    return size;
}

vcl::TSize EditPopupMaxContentSize(const vcl::TRect& ownerBounds, const vcl::TRect& workArea,
                                   TuiPopupDirection direction, bool shadow, const vcl::TRect& extent) {
    const int32_t shadowSize = shadow ? EditPopupShadowSize : 0;
    vcl::TSize size{workArea.Width(), workArea.Height()};
    // Takes the larger room, below the owner or above it, counting the shadow above because a
    // popup opening upward moves down by it.
    if (direction == pdVertical)
        size.cy = std::max(workArea.Bottom - ownerBounds.Bottom, ownerBounds.Top + shadowSize - workArea.Top);
    else
        size.cx = std::max(workArea.Right - ownerBounds.Right, ownerBounds.Left + shadowSize - workArea.Left) + 1;
    // Work area height 768 with the owner from 280 to 300 gives max(468,283)=468 vertically, less
    // margins of 26, so 442.
    return {size.cx - extent.Left - extent.Right, size.cy - extent.Top - extent.Bottom};
}

bool EditPopupSizingHitTest(const TuiEditPopupSizingZones& zones, vcl::TPoint point,
                            TuiEditPopupSizingDirections& directions) {
    // Cleared first so that a false result leaves both directions at 0.
    directions = {};
    if (!IsPointInPopup(zones.Size, point))
        return false;
    const bool gripLeft = IsEditPopupGripAtLeft(zones.GripCorner);
    const bool gripTop = IsEditPopupGripAtTop(zones.GripCorner);
    // The grip moves both edges on its corner's sides.
    if (!zones.GripHitRect.IsEmpty() && zones.GripHitRect.Contains(point)) {
        directions = {gripLeft ? -1 : 1, gripTop ? -1 : 1};
        return true;
    }
    if (zones.InnerRect.Contains(point))
        return false;
    const int32_t band = zones.SizingBorderWidth;
    // Only the edges on the grip's sides size; a press in the opposite band returns true with both
    // directions 0.
    if (gripLeft && point.X < band)
        directions.X = -1;
    else if (!gripLeft && point.X >= zones.Size.cx - band)
        directions.X = 1;
    if (gripTop && point.Y < band)
        directions.Y = -1;
    else if (!gripTop && point.Y >= zones.Size.cy - band)
        directions.Y = 1;
    return true;
}

vcl::TCursor EditPopupSizingCursor(TuiEditPopupSizingDirections directions) {
    // Equal signs mean the top-left or bottom-right corner, hence the NW-SE cursor.
    if (directions.X != 0 && directions.Y != 0)
        return directions.X == directions.Y ? vcl::crSizeNWSE : vcl::crSizeNESW;
    if (directions.X != 0)
        return vcl::crSizeWE;
    if (directions.Y != 0)
        return vcl::crSizeNS;
    return vcl::crDefault;
}

} // namespace ui
