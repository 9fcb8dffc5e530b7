#include "ui/grid/tableview/viewinfo/uiGridDataRowViewInfo.h"

#include "ui/grid/tableview/layout/uiGridTablePlacement.h"
#include "ui/grid/tableview/uiGridTableOptions.h"
#include "ui/grid/tableview/uiGridTableView.h"
#include "ui/grid/tableview/viewinfo/uiGridDataCellViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridPreviewCellViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridRowPainter.h"
#include "ui/grid/tableview/viewinfo/uiGridTableViewInfo.h"

#include <algorithm>

namespace ui {

TuiGridDataRowViewInfo::TuiGridDataRowViewInfo(TuiGridRowsViewInfo& rowsViewInfo, int32_t rowIndex)
    : TuiCustomGridRowViewInfo(rowsViewInfo, rowIndex) {}

TuiGridDataRowViewInfo::~TuiGridDataRowViewInfo() = default;

void TuiGridDataRowViewInfo::CalculateContent(const TuiGridRowPlacement& placement) {
    FCells.clear();
    FPreview.reset();
    const auto [cellsTop, cellsBottom] = CalculatePreview();
    const size_t count = placement.Cells.size();
    for (size_t i = 0; i < count; ++i) {
        std::unique_ptr<TuiGridDataCellViewInfo> cell =
            CreateCell(TableViewInfo().CellEditor(static_cast<int32_t>(i)), i + 1 == count);
        const vcl::TRect& column = placement.Cells[i];
        cell->CalculateCell({column.Left, cellsTop, column.Right, cellsBottom});
        FCells.push_back(std::move(cell));
    }
}

std::unique_ptr<TuiGridDataCellViewInfo> TuiGridDataRowViewInfo::CreateCell(TuiGridColumnCellEditor& editor,
                                                                            bool isLastColumn) {
    return std::make_unique<TuiGridDataCellViewInfo>(*this, editor, isLastColumn);
}

std::pair<int32_t, int32_t> TuiGridDataRowViewInfo::CalculatePreview() {
    vcl::TRect bounds = Bounds();
    bounds.Bottom = ContentBottom();
    TuiGridColumnCellEditor* editor = TableViewInfo().PreviewEditor();
    if (editor == nullptr) {
        return {bounds.Top, bounds.Bottom};
    }
    const int32_t height = std::min(TableViewInfo().PreviewHeight(RowIndex()), bounds.Height());
    const int32_t left = std::min(bounds.Left + TableViewInfo().LevelIndentsWidth(), bounds.Right);
    const bool atTop = TableViewInfo().TableView().Preview().Place() == ppTop;
    const int32_t top = atTop ? bounds.Top : bounds.Bottom - height;
    FPreview = std::make_unique<TuiGridPreviewCellViewInfo>(*this, *editor);
    FPreview->CalculateCell({left, top, bounds.Right, top + height});
    return atTop ? std::pair{top + height, bounds.Bottom} : std::pair{bounds.Top, top};
}

void TuiGridDataRowViewInfo::OffsetContent(int32_t dx, int32_t dy) {
    for (const auto& cell : FCells) {
        cell->OffsetCell(dx, dy);
    }
    if (FPreview) {
        FPreview->OffsetCell(dx, dy);
    }
}

TuiCustomGridCellPainterClass TuiGridDataRowViewInfo::GetPainterClass() const {
    return &CellPainterOf<TuiGridDataRowPainter>;
}

} // namespace ui
