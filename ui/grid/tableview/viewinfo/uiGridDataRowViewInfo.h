#pragma once
// TuiGridDataRowViewInfo: a laid-out data row: one data cell per visible column right of the view's level indents,
// and the preview above or below them while the view shows one; while no column shows, its cells area fills the place
// of the cells. A master row has its expand button in its last indent.

#include "ui/grid/tableview/viewinfo/uiCustomGridRowViewInfo.h"

#include <memory>
#include <utility>
#include <vector>

namespace ui {

class TuiGridColumnCellEditor;
class TuiGridDataCellViewInfo;
class TuiGridDataRowCellsAreaViewInfo;
class TuiGridPreviewCellViewInfo;

class TuiGridDataRowViewInfo : public TuiCustomGridRowViewInfo {
    RTL_DECLARE_CLASS(TuiGridDataRowViewInfo, TuiCustomGridRowViewInfo)
public:
    TuiGridDataRowViewInfo(TuiGridRowsViewInfo& rowsViewInfo, int32_t rowIndex);
    ~TuiGridDataRowViewInfo() override;

    int32_t CellCount() const { return static_cast<int32_t>(FCells.size()); }
    TuiGridDataCellViewInfo& Cells(int32_t index) const { return *FCells.at(static_cast<size_t>(index)); }
    // The preview across the row above or below its cells while the view shows one, else nullptr.
    TuiGridPreviewCellViewInfo* Preview() const { return FPreview.get(); }
    // Where the cells lie: right of the level indents, above or below the preview.
    const vcl::TRect& CellsAreaBounds() const { return FCellsAreaBounds; }
    // nullptr before the row is laid out.
    TuiGridDataRowCellsAreaViewInfo* CellsArea() const { return FCellsArea.get(); }
    // The cells and the preview take the record's values and look of now where they stand; the row keeps its
    // bounds.
    void RecalculateCells();
    // A cell or the preview is drawn selected otherwise than the record's selection shows now.
    bool ShowsOutdatedSelection() const;
    TuiCustomGridCellPainterClass GetPainterClass() const override;

protected:
    // The preview, then the cells, one per visible column.
    void CalculateContent(const TuiGridRowPlacement& placement) override;
    void OffsetContent(int32_t dx, int32_t dy) override;
    // The cell of the column that editor shows; a descendant makes its own kind, which may name its own painter class.
    virtual std::unique_ptr<TuiGridDataCellViewInfo> CreateCell(TuiGridColumnCellEditor& editor, bool isLastColumn);
    // The cells area of the rows area's kind.
    virtual std::unique_ptr<TuiGridDataRowCellsAreaViewInfo> CreateCellsArea();

private:
    // Places the preview at the row's top or bottom; answers the rows of the row that its cells keep.
    std::pair<int32_t, int32_t> CalculatePreview();
    // The cells area between cellsTop and cellsBottom, laid out only while it shows.
    void CalculateCellsArea(int32_t cellsTop, int32_t cellsBottom);
    int32_t CellsLeft() const;

    std::vector<std::unique_ptr<TuiGridDataCellViewInfo>> FCells;
    std::unique_ptr<TuiGridPreviewCellViewInfo> FPreview;
    vcl::TRect FCellsAreaBounds;
    std::unique_ptr<TuiGridDataRowCellsAreaViewInfo> FCellsArea;
};

} // namespace ui
