#pragma once
// TuiGridDetailsAreaViewInfo: the area under an expanded master row's data part that the row's details site fills,
// as wide and as high as the site, closed at the bottom by a grid line while the master view draws horizontal grid
// lines. It paints that line alone (TuiGridDetailsAreaPainter): the site paints everything above it, and a left tab
// strip that closes itself the line's part under the strip.

#include "ui/grid/cells/uiGridCellPainter.h"
#include "ui/grid/cells/uiGridViewCellViewInfo.h"

namespace ui {

class TuiGridDetailsSiteViewInfo;
class TuiGridTableViewInfo;

class TuiGridDetailsAreaViewInfo : public TuiCustomGridViewCellViewInfo {
public:
    TuiGridDetailsAreaViewInfo(TuiGridTableViewInfo& masterViewInfo, TuiGridDetailsSiteViewInfo& site);

    // Around the site where it now lies, with the closing line under it.
    void CalculateAroundSite();
    // The closing line right of what the site's tab strip paints of it itself; empty without one.
    vcl::TRect ClosingLineBounds() const;
    // The master view's grid line colour.
    vcl::TColor GetBorderColor(TuiBorder side) const override;
    TuiCustomGridCellPainterClass GetPainterClass() const override;

protected:
    // The bottom one with horizontal grid lines (glBoth, glHorizontal), else none.
    TuiBorders GetBorders() const override;
    int32_t GetBorderWidth(TuiBorder side) const override;

private:
    TuiGridTableViewInfo& FMasterViewInfo;
    TuiGridDetailsSiteViewInfo& FSite;
};

// Paints a details area's border: its content is the site's.
class TuiGridDetailsAreaPainter : public TuiCustomGridCellPainter {
public:
    using TuiCustomGridCellPainter::TuiCustomGridCellPainter;

protected:
    void DrawContent() override {}
    // Its one border: the closing line.
    void DrawBorders() override;
};

} // namespace ui
