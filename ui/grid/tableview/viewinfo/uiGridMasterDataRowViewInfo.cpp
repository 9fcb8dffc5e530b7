/*
 * Lays out a master view's data row: the base data row is calculated first, then an expand button
 * is placed in the innermost level indent when the record is an expandable master row. The
 * expand-button cell always takes that indent's bounds, which are empty when the view has no
 * levels. ExpandCellBounds stretches the same column down to the bottom of the row's laid-out
 * details, read from the table view info's master-row details, so the indent continues beside
 * them. OffsetContent shifts the button cell together with the rest of the row.
 */
#include "ui/grid/tableview/viewinfo/uiGridMasterDataRowViewInfo.h"

#include "ui/grid/tableview/uiGridRows.h"
#include "ui/grid/tableview/uiGridTableView.h"
#include "ui/grid/tableview/viewinfo/uiGridMasterRowDetails.h"
#include "ui/grid/tableview/viewinfo/uiGridRowPainter.h"
#include "ui/grid/tableview/viewinfo/uiGridTableViewInfo.h"

#include <optional>

namespace ui {

TuiGridExpandButtonCellViewInfo::TuiGridExpandButtonCellViewInfo(TuiGridMasterDataRowViewInfo& row)
    : TuiCustomGridViewCellViewInfo(row.TableViewInfo()), FRow(row) {}

TuiCustomGridCellPainterClass TuiGridExpandButtonCellViewInfo::GetPainterClass() const {
    return &CellPainterOf<TuiGridExpandButtonCellPainter>;
}

TuiGridMasterDataRowViewInfo::TuiGridMasterDataRowViewInfo(TuiGridRowsViewInfo& rowsViewInfo, int32_t rowIndex)
    : TuiGridDataRowViewInfo(rowsViewInfo, rowIndex),
      FExpandButtonCell(std::make_unique<TuiGridExpandButtonCellViewInfo>(*this)) {}

TuiGridMasterDataRowViewInfo::~TuiGridMasterDataRowViewInfo() = default;

TuiCustomGridCellPainterClass TuiGridMasterDataRowViewInfo::GetPainterClass() const {
    return &CellPainterOf<TuiGridMasterDataRowPainter>;
}

void TuiGridMasterDataRowViewInfo::CalculateContent(const TuiGridRowPlacement& placement) {
    TuiGridDataRowViewInfo::CalculateContent(placement);
    const auto* master = dynamic_cast<const TuiGridMasterDataRow*>(GridRecord());
    const vcl::TRect cell = ExpandButtonCellBounds();
    // The button is placed only when the record is a TuiGridMasterDataRow that reports itself
    // expandable and an indent exists to hold it; the cell below is recalculated either way, at
    // empty bounds when there are no levels.
    if (master && master->GetExpandable() && !cell.IsEmpty()) {
        PlaceExpandButton(BodyBounds(), cell.Left);
    }
    FExpandButtonCell->CalculateInRect(cell);
}

void TuiGridMasterDataRowViewInfo::OffsetContent(int32_t dx, int32_t dy) {
    TuiGridDataRowViewInfo::OffsetContent(dx, dy);
    // The cell is recalculated at its own shifted bounds instead of being derived from the indents
    // again, so it follows a scroll without a new layout.
    FExpandButtonCell->CalculateInRect(vcl::OffsetRect(FExpandButtonCell->Bounds(), dx, dy));
}

vcl::TRect TuiGridMasterDataRowViewInfo::ExpandButtonCellBounds() const {
    const int32_t levelCount = TableViewInfo().LevelCount();
    // No levels means no indent column: an empty rect, which also makes CalculateContent skip the
    // button.
    if (levelCount == 0) {
        return {};
    }
    vcl::TRect bounds = BodyBounds();
    // Example: with LevelCount 3 and LevelIndent 16, the cell starts at IndentsRight(2) and ends
    // 16 pixels further right, keeping the body's top and bottom.
    bounds.Left = IndentsRight(levelCount - 1);
    bounds.Right = bounds.Left + TableViewInfo().LevelIndent();
    return bounds;
}

vcl::TRect TuiGridMasterDataRowViewInfo::ExpandCellBounds() const {
    vcl::TRect bounds = ExpandButtonCellBounds();
    const std::optional<int32_t> detailsBottom = TableViewInfo().MasterRowDetails().DetailsBottom(RowIndex());
    // Without calculated details DetailsBottom gives nullopt and the body's bottom stays; with
    // them the cell reaches the details' closing grid line.
    bounds.Bottom = detailsBottom.value_or(bounds.Bottom);
    return bounds;
}

} // namespace ui
