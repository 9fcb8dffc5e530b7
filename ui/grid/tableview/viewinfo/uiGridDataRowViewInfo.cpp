/*
 * Lays out a data row and keeps its parts: the preview is placed first, and the rows it leaves
 * hold one data cell per rectangle of the row's placement, paired by index with the table view
 * info's cell editors; the cells area follows over the same rows. A new layout frees and rebuilds
 * every part. Moving the row offsets the parts without a new layout, and RecalculateCells
 * refreshes their values and look where they stand.
 */
#include "ui/grid/tableview/viewinfo/uiGridDataRowViewInfo.h"

#include "ui/grid/tableview/layout/uiGridTablePlacement.h"
#include "ui/grid/tableview/uiGridTableOptions.h"
#include "ui/grid/tableview/uiGridTableView.h"
#include "ui/grid/tableview/viewinfo/uiGridDataCellViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridDataRowCellsAreaViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridPreviewCellViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridRowPainter.h"
#include "ui/grid/tableview/viewinfo/uiGridRowsViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridTableViewInfo.h"

#include <algorithm>

namespace ui {

TuiGridDataRowViewInfo::TuiGridDataRowViewInfo(TuiGridRowsViewInfo& rowsViewInfo, int32_t rowIndex)
    : TuiCustomGridRowViewInfo(rowsViewInfo, rowIndex) {}

TuiGridDataRowViewInfo::~TuiGridDataRowViewInfo() = default;

void TuiGridDataRowViewInfo::CalculateContent(const TuiGridRowPlacement& placement) {
    // Old cells and preview go first, so a row laid out again never keeps parts of its last
    // layout.
    FCells.clear();
    FPreview.reset();
    const auto [cellsTop, cellsBottom] = CalculatePreview();
    const size_t count = placement.Cells.size();
    for (size_t i = 0; i < count; ++i) {
        std::unique_ptr<TuiGridDataCellViewInfo> cell =
            CreateCell(TableViewInfo().CellEditor(static_cast<int32_t>(i)), i + 1 == count);
        const vcl::TRect& column = placement.Cells[i];
        // The placement gives only the column's left and right; the top and bottom are the rows
        // the preview leaves.
        cell->CalculateCell({column.Left, cellsTop, column.Right, cellsBottom});
        FCells.push_back(std::move(cell));
    }
    CalculateCellsArea(cellsTop, cellsBottom);
}

void TuiGridDataRowViewInfo::RecalculateCells() {
    for (const std::unique_ptr<TuiGridDataCellViewInfo>& cell : FCells) {
        cell->RecalculateInPlace();
    }
    if (FPreview) {
        FPreview->RecalculateInPlace();
    }
}

bool TuiGridDataRowViewInfo::ShowsOutdatedSelection() const {
    // Any one part drawn with a stale selection is enough for the whole row.
    return (FPreview && FPreview->ShowsOutdatedSelection()) ||
           std::any_of(FCells.begin(), FCells.end(), [](const auto& cell) { return cell->ShowsOutdatedSelection(); });
}

std::unique_ptr<TuiGridDataRowCellsAreaViewInfo> TuiGridDataRowViewInfo::CreateCellsArea() {
    return TableViewInfo().RowsViewInfo().CreateDataRowCellsArea(*this);
}

// Made anew with the cells: it reads the grid lines and colours of this layout.
void TuiGridDataRowViewInfo::CalculateCellsArea(int32_t cellsTop, int32_t cellsBottom) {
    FCellsAreaBounds = {CellsLeft(), cellsTop, Bounds().Right, cellsBottom};
    FCellsArea = CreateCellsArea();
    // An invisible area keeps its bounds but is not calculated, so OffsetContent does not lay it
    // out either.
    if (FCellsArea->Visible()) {
        FCellsArea->CalculateInRect(FCellsAreaBounds);
    }
}

int32_t TuiGridDataRowViewInfo::CellsLeft() const {
    // Indents wider than the row leave an empty area at its right edge: for a row from 0 to 100
    // with indents of 120 the cells start at 100.
    return std::min(Bounds().Left + TableViewInfo().LevelIndentsWidth(), Bounds().Right);
}

std::unique_ptr<TuiGridDataCellViewInfo> TuiGridDataRowViewInfo::CreateCell(TuiGridColumnCellEditor& editor,
                                                                            bool isLastColumn) {
    return std::make_unique<TuiGridDataCellViewInfo>(*this, editor, isLastColumn);
}

// The row's content ends at ContentBottom, not at its bounds' bottom, so the preview and cells
// stay inside the content.
std::pair<int32_t, int32_t> TuiGridDataRowViewInfo::CalculatePreview() {
    vcl::TRect bounds = Bounds();
    bounds.Bottom = ContentBottom();
    TuiGridColumnCellEditor* editor = TableViewInfo().PreviewEditor();
    if (editor == nullptr) {
        return {bounds.Top, bounds.Bottom};
    }
    // The preview never grows past the content: a preview height of 60 in a content 40 high is cut
    // to 40 and leaves the cells an empty span.
    const int32_t height = std::min(TableViewInfo().PreviewHeight(RowIndex()), bounds.Height());
    const int32_t left = CellsLeft();
    const bool atTop = TableViewInfo().TableView().Preview().Place() == ppTop;
    const int32_t top = atTop ? bounds.Top : bounds.Bottom - height;
    FPreview = std::make_unique<TuiGridPreviewCellViewInfo>(*this, *editor);
    FPreview->CalculateCell({left, top, bounds.Right, top + height});
    // Example: content from 0 to 40 and a preview 15 high: at the top the preview takes 0 to 15
    // and the cells 15 to 40; otherwise the preview takes 25 to 40 and the cells 0 to 25.
    return atTop ? std::pair{top + height, bounds.Bottom} : std::pair{bounds.Top, top};
}

void TuiGridDataRowViewInfo::OffsetContent(int32_t dx, int32_t dy) {
    for (const auto& cell : FCells) {
        cell->OffsetCell(dx, dy);
    }
    if (FPreview) {
        FPreview->OffsetCell(dx, dy);
    }
    // The cells area's bounds move even while it is hidden, so it shows at the right place if a
    // later layout makes it visible.
    FCellsAreaBounds = vcl::OffsetRect(FCellsAreaBounds, dx, dy);
    if (FCellsArea && FCellsArea->Calculated()) {
        FCellsArea->CalculateInRect(FCellsAreaBounds);
    }
}

TuiCustomGridCellPainterClass TuiGridDataRowViewInfo::GetPainterClass() const {
    return &CellPainterOf<TuiGridDataRowPainter>;
}

} // namespace ui
