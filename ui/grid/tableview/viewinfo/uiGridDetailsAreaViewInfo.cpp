/*
 * Lays the area out around a master row's details site and paints its one border, the closing grid
 * line under the site. The border exists only with horizontal grid lines, and is as wide as a grid
 * line and drawn in the master's grid line colour. When the site has a left tab strip that draws
 * its own bottom grid line, the closing line starts where that line ends.
 */
#include "ui/grid/tableview/viewinfo/uiGridDetailsAreaViewInfo.h"

#include "ui/grid/tableview/viewinfo/uiGridMasterDataRowDetailsSiteTabs.h"
#include "ui/grid/tableview/viewinfo/uiGridMasterRowDetails.h"
#include "ui/grid/tableview/viewinfo/uiGridTableViewInfo.h"

#include <algorithm>

namespace ui {

TuiGridDetailsAreaViewInfo::TuiGridDetailsAreaViewInfo(TuiGridTableViewInfo& masterViewInfo,
                                                       TuiGridDetailsSiteViewInfo& site)
    : TuiCustomGridViewCellViewInfo(masterViewInfo), FMasterViewInfo(masterViewInfo), FSite(site) {}

void TuiGridDetailsAreaViewInfo::CalculateAroundSite() {
    CalculateParamsIfNeeded();
    vcl::TRect bounds = FSite.Bounds();
    // The bounds are the site's grown down by the bottom border, so the closing line lies just
    // under the site.
    bounds.Bottom += BorderWidth(bBottom);
    CalculateInRect(bounds);
}

vcl::TRect TuiGridDetailsAreaViewInfo::ClosingLineBounds() const {
    if (!Borders().Contains(bBottom)) {
        return {};
    }
    vcl::TRect line = GetBorderBounds(bBottom);
    const auto* tabs = dynamic_cast<const TuiGridMasterDataRowDetailsSiteLeftTabsViewInfo*>(FSite.TabsViewInfo());
    if (tabs && tabs->HasBottomGridLine()) {
        // Example: a line from 0 to 300 under a tab line ending at 40 runs from 40 to 300; a tab
        // line ending at 350 leaves an empty line at 300.
        line.Left = std::min(std::max(line.Left, tabs->GetBottomGridLineBounds().Right), line.Right);
    }
    return line;
}

vcl::TColor TuiGridDetailsAreaViewInfo::GetBorderColor(TuiBorder /*side*/) const {
    return FMasterViewInfo.GridLineColor();
}

TuiCustomGridCellPainterClass TuiGridDetailsAreaViewInfo::GetPainterClass() const {
    return &CellPainterOf<TuiGridDetailsAreaPainter>;
}

TuiBorders TuiGridDetailsAreaViewInfo::GetBorders() const {
    const TuiGridLines lines = FMasterViewInfo.GridLines();
    // With vertical or no grid lines the area has no border, and ClosingLineBounds is empty.
    return lines == glBoth || lines == glHorizontal ? TuiBorders{bBottom} : TuiBorders{};
}

int32_t TuiGridDetailsAreaViewInfo::GetBorderWidth(TuiBorder /*side*/) const {
    return TuiGridTableViewInfo::GridLineWidth;
}

void TuiGridDetailsAreaPainter::DrawBorders() {
    auto& area = static_cast<TuiGridDetailsAreaViewInfo&>(ViewInfo());
    // An empty closing line fills nothing.
    Canvas().FillRectColor(area.ClosingLineBounds(), area.GetBorderColor(bBottom));
}

} // namespace ui
