#include "ui/grid/tableview/viewinfo/uiGridDetailsAreaViewInfo.h"

#include "ui/grid/tableview/viewinfo/uiGridMasterRowDetails.h"
#include "ui/grid/tableview/viewinfo/uiGridTableViewInfo.h"

namespace ui {

TuiGridDetailsAreaViewInfo::TuiGridDetailsAreaViewInfo(TuiGridTableViewInfo& masterViewInfo,
                                                       TuiGridDetailsSiteViewInfo& site)
    : TuiCustomGridViewCellViewInfo(masterViewInfo), FMasterViewInfo(masterViewInfo), FSite(site) {}

void TuiGridDetailsAreaViewInfo::CalculateAroundSite() {
    CalculateParamsIfNeeded();
    vcl::TRect bounds = FSite.Bounds();
    bounds.Bottom += BorderWidth(bBottom);
    CalculateInRect(bounds);
}

vcl::TColor TuiGridDetailsAreaViewInfo::GetBorderColor(TuiBorder /*side*/) const {
    return FMasterViewInfo.GridLineColor();
}

TuiCustomGridCellPainterClass TuiGridDetailsAreaViewInfo::GetPainterClass() const {
    return &CellPainterOf<TuiGridDetailsAreaPainter>;
}

TuiBorders TuiGridDetailsAreaViewInfo::GetBorders() const {
    const TuiGridLines lines = FMasterViewInfo.GridLines();
    return lines == glBoth || lines == glHorizontal ? TuiBorders{bBottom} : TuiBorders{};
}

int32_t TuiGridDetailsAreaViewInfo::GetBorderWidth(TuiBorder /*side*/) const {
    return TuiGridTableViewInfo::GridLineWidth;
}

} // namespace ui
