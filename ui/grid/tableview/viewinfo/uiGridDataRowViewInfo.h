#pragma once
// TuiGridDataRowViewInfo: one laid-out row: the record it shows, its bounds in the rows area and one data cell per
// visible column, right of the view's level indents; a master row has its expand button in its last indent. The
// group footers the row shows lie at its bottom, below its body. A group row (TuiGridGroupRowViewInfo) is laid out
// the same way around content of its own. A row scrolled by whole records keeps its cells and moves with them.

#include "ui/grid/cells/uiGridViewCellViewInfo.h"
#include "ui/grid/tableview/layout/uiGridLevelIndents.h"

#include <memory>
#include <utility>
#include <vector>

namespace ui {

class TuiCustomGridRecord;
class TuiGridGroupRow;
class TuiGridColumnCellEditor;
class TuiGridDataCellViewInfo;
class TuiGridPreviewCellViewInfo;
class TuiGridRowFootersViewInfo;
class TuiGridTableViewInfo;
struct TuiGridRowPlacement;

class TuiGridDataRowViewInfo : public TuiCustomGridViewCellViewInfo {
    RTL_DECLARE_CLASS(TuiGridDataRowViewInfo, TuiCustomGridViewCellViewInfo)
public:
    TuiGridDataRowViewInfo(TuiGridTableViewInfo& tableViewInfo, int32_t rowIndex);
    ~TuiGridDataRowViewInfo() override;

    TuiGridTableViewInfo& TableViewInfo() const { return FTableViewInfo; }
    // The row of the view data the row shows.
    int32_t RowIndex() const { return FRowIndex; }
    // The record, made again by the view data when a data change dropped it.
    TuiCustomGridRecord* GridRecord() const;
    // The row's bounds, its footers and its content: the cells, one per visible column.
    void CalculateRow(const TuiGridRowPlacement& placement);
    void OffsetRow(int32_t dx, int32_t dy);
    int32_t CellCount() const { return static_cast<int32_t>(FCells.size()); }
    TuiGridDataCellViewInfo& Cells(int32_t index) const { return *FCells.at(static_cast<size_t>(index)); }
    // The group row the row shows, or nullptr for a data row.
    TuiGridGroupRow* GroupRow() const;
    // The group footers under the row, or nullptr.
    TuiGridRowFootersViewInfo* Footers() const { return FFooters.get(); }
    // The row above its footers: its cells or group cell, preview, separator and closing line.
    vcl::TRect BodyBounds() const;
    // The preview across the row above or below its cells while the view shows one, else nullptr.
    TuiGridPreviewCellViewInfo* Preview() const { return FPreview.get(); }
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
    // Empty unless a group or master row can expand.
    const vcl::TRect& ExpandButtonBounds() const { return FExpandButtonBounds; }
    // Where a click reaches the expand button: its level indent, as high as the row's part that shows the button.
    const vcl::TRect& ExpandButtonArea() const { return FExpandButtonArea; }
    // The data controller's focused row.
    bool IsFocused() const;
    // The focus rectangle goes around the whole record unless cells are selected one by one.
    bool HasRecordFocusRect() const;
    TuiCustomGridCellPainterClass GetPainterClass() const override;

protected:
    // What the row shows within its bounds, laid out after its footers.
    virtual void CalculateContent(const TuiGridRowPlacement& placement);
    virtual void OffsetContent(int32_t dx, int32_t dy);
    // The cell of the column that editor shows; a descendant makes its own kind, which may name its own painter class.
    virtual std::unique_ptr<TuiGridDataCellViewInfo> CreateCell(TuiGridColumnCellEditor& editor, bool isLastColumn);
    TuiCustomGridHitTest* CreateHitTest(vcl::TPoint point) override;
    void PlaceExpandButton(const vcl::TRect& rowPart, int32_t indentLeft);
    // The right edge of the row's first indentCount level indents.
    int32_t IndentsRight(int32_t indentCount) const;
    // Above the separator and the closing line.
    int32_t ContentBottom() const;

private:
    TuiGridTableViewInfo& FTableViewInfo;
    int32_t FRowIndex;
    std::vector<std::unique_ptr<TuiGridDataCellViewInfo>> FCells;
    std::unique_ptr<TuiGridPreviewCellViewInfo> FPreview;
    std::unique_ptr<TuiGridRowFootersViewInfo> FFooters;
    vcl::TRect FExpandButtonBounds;
    vcl::TRect FExpandButtonArea;

    void CalculateFooters();
    // Places the preview at the row's top or bottom; answers the rows of the row that its cells keep.
    std::pair<int32_t, int32_t> CalculatePreview();
};

} // namespace ui
