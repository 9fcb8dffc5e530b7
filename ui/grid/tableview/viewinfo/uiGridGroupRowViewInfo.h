#pragma once
// TuiGridGroupRowViewInfo: a laid-out group row. It has no data cells: one group cell right of its outer levels'
// indents shows the group's caption, with the expand button in the cell's first indent when the row can expand, and
// its summaries as cells after the caption or under their columns. An Office 2003 group row shows its button and
// caption in its lower half, above a separator of its own that stands for its row separator.

#include "ui/grid/tableview/viewinfo/uiCustomGridRowViewInfo.h"

#include <memory>

namespace ui {

class TuiGridGroupCellViewInfo;
class TuiGridGroupRow;
class TuiGridGroupRowSummaries;

class TuiGridGroupRowViewInfo : public TuiCustomGridRowViewInfo {
    RTL_DECLARE_CLASS(TuiGridGroupRowViewInfo, TuiCustomGridRowViewInfo)
public:
    TuiGridGroupRowViewInfo(TuiGridRowsViewInfo& rowsViewInfo, int32_t rowIndex);
    ~TuiGridGroupRowViewInfo() override;

    // The group row of the view data the row shows; nullptr while the view data has none for its row.
    TuiGridGroupRow* GroupRow() const;

    // The group cell: the row right of its level's indents.
    const vcl::TRect& GroupCellBounds() const { return FGroupCellBounds; }
    TuiGridGroupCellViewInfo& GroupCell() const { return *FGroupCell; }
    TuiGridGroupRowSummaries& GroupSummaries() const { return *FGroupSummaries; }
    // Where the caption is written: the group cell inside its margins, right of the expand button's indent when the
    // row can expand.
    vcl::TRect GroupTextBounds() const;
    // The separator at the bottom of an Office 2003 group row, else empty.
    vcl::TRect Office11SeparatorBounds() const;
    // The outer levels' indents only: the group cell covers the row's own level.
    int32_t IndentCount() const override;
    TuiCustomGridCellPainterClass GetPainterClass() const override;

protected:
    void CalculateContent(const TuiGridRowPlacement& placement) override;
    void OffsetContent(int32_t dx, int32_t dy) override;
    // A summary cell under the point names its item; elsewhere the row answers.
    TuiCustomGridHitTest* CreateHitTest(vcl::TPoint point) override;

private:
    // The button and caption's part of the group cell.
    vcl::TRect GroupContentBounds() const;

    std::unique_ptr<TuiGridGroupCellViewInfo> FGroupCell;
    std::unique_ptr<TuiGridGroupRowSummaries> FGroupSummaries;
    vcl::TRect FGroupCellBounds;
};

} // namespace ui
