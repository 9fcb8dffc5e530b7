#pragma once
// TuiCustomGridRowViewInfo: what every laid-out row of a table view has around its content: the level indents at its
// left, the group footers at its bottom below its body, the separator and the closing line under its content, and
// its expand button in one of its indents when it can expand. A data row (TuiGridDataRowViewInfo) and a group row
// (TuiGridGroupRowViewInfo) lay out their own content inside. A row scrolled by whole records keeps its content and
// moves with it.

#include "ui/grid/customtable/viewinfo/uiCustomGridRecordViewInfo.h"
#include "ui/grid/tableview/layout/uiGridLevelIndents.h"

#include <memory>

namespace ui {

class TuiGridRowFootersViewInfo;
class TuiGridRowsViewInfo;
class TuiGridTableViewInfo;
struct TuiGridRowPlacement;

class TuiCustomGridRowViewInfo : public TuiCustomGridRecordViewInfo {
    RTL_DECLARE_CLASS(TuiCustomGridRowViewInfo, TuiCustomGridRecordViewInfo)
public:
    TuiCustomGridRowViewInfo(TuiGridRowsViewInfo& rowsViewInfo, int32_t rowIndex);
    ~TuiCustomGridRowViewInfo() override;

    TuiGridTableViewInfo& TableViewInfo() const { return FTableViewInfo; }
    // The row's bounds, its footers and its content.
    void CalculateRow(const TuiGridRowPlacement& placement);
    void OffsetRow(int32_t dx, int32_t dy);
    // The group footers under the row, or nullptr.
    TuiGridRowFootersViewInfo* Footers() const { return FFooters.get(); }
    // The row above its footers: its content, separator and closing line.
    vcl::TRect BodyBounds() const;
    // The level indents at the row's left: every level of the view.
    virtual int32_t IndentCount() const;
    TuiGridLevelIndentRects LevelIndent(int32_t level) const;
    // The row separator at the row's bottom from its content left, reaching left over the indents of the groups the
    // row closes; empty without one.
    vcl::TRect SeparatorBounds() const;
    // The grid line closing the last row, else empty.
    vcl::TRect ClosingLineBounds() const;
    // A master row's indent for its expand button, down beside its details while they show; empty for other rows.
    virtual vcl::TRect ExpandCellBounds() const { return {}; }
    TuiCustomGridCellPainterClass GetPainterClass() const override;

protected:
    // What the row shows within its bounds, laid out after its footers.
    virtual void CalculateContent(const TuiGridRowPlacement& placement) = 0;
    virtual void OffsetContent(int32_t dx, int32_t dy) = 0;
    // Over the expand button's area the button, over the indents the row's level indent, else the row.
    TuiCustomGridHitTest* CreateHitTest(vcl::TPoint point) override;
    // The expand button in the indent at indentLeft, within the row's part that shows it.
    void PlaceExpandButton(const vcl::TRect& rowPart, int32_t indentLeft);
    // The right edge of the row's first indentCount level indents.
    int32_t IndentsRight(int32_t indentCount) const;
    // Above the separator and the closing line.
    int32_t ContentBottom() const;

private:
    void CalculateFooters();

    TuiGridTableViewInfo& FTableViewInfo;
    std::unique_ptr<TuiGridRowFootersViewInfo> FFooters;
};

} // namespace ui
