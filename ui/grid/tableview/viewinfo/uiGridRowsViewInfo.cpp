#include "ui/grid/tableview/viewinfo/uiGridRowsViewInfo.h"

#include "ui/editors/framework/properties/uiEditProperties.h"
#include "ui/grid/customtable/data/uiCustomGridTableViewData.h"
#include "ui/grid/tableview/layout/uiGridTablePlacement.h"
#include "ui/grid/tableview/uiGridRows.h"
#include "ui/grid/tableview/uiGridTableView.h"
#include "ui/grid/tableview/viewinfo/uiGridColumnCellEditor.h"
#include "ui/grid/tableview/viewinfo/uiGridDataCellViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridDataRowCellsAreaViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridGroupRowViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridMasterDataRowViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridMasterRowDetails.h"
#include "ui/grid/tableview/viewinfo/uiGridNewItemRowViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridPreviewCellViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridRowsPainter.h"
#include "ui/grid/tableview/viewinfo/uiGridTableViewInfo.h"

#include <algorithm>

namespace ui {

TuiGridRowsViewInfo::TuiGridRowsViewInfo(TuiGridTableViewInfo& tableViewInfo)
    : TuiCustomGridRecordsViewInfo(tableViewInfo), FTableViewInfo(tableViewInfo) {}

TuiGridRowsViewInfo::~TuiGridRowsViewInfo() = default;

// Only rows are laid out here.
TuiCustomGridRowViewInfo& TuiGridRowsViewInfo::Rows(int32_t position) const {
    return static_cast<TuiCustomGridRowViewInfo&>(Items(position));
}

TuiCustomGridRowViewInfo* TuiGridRowsViewInfo::RowOfRecord(int32_t rowIndex) const {
    return static_cast<TuiCustomGridRowViewInfo*>(GetRecordViewInfo(rowIndex));
}

std::unique_ptr<TuiCustomGridRowViewInfo> TuiGridRowsViewInfo::CreateRow(int32_t rowIndex) {
    TuiCustomGridRecord* record = TableView().ViewData().GetRecordAt(rowIndex);
    if (dynamic_cast<TuiGridGroupRow*>(record)) {
        return std::make_unique<TuiGridGroupRowViewInfo>(*this, rowIndex);
    }
    if (dynamic_cast<TuiGridMasterDataRow*>(record)) {
        return std::make_unique<TuiGridMasterDataRowViewInfo>(*this, rowIndex);
    }
    return std::make_unique<TuiGridDataRowViewInfo>(*this, rowIndex);
}

std::unique_ptr<TuiGridFilterRowViewInfo> TuiGridRowsViewInfo::CreateFilterRow() {
    return std::make_unique<TuiGridFilterRowViewInfo>(FTableViewInfo);
}

std::unique_ptr<TuiGridNewItemRowViewInfo> TuiGridRowsViewInfo::CreateNewItemRow() {
    return std::make_unique<TuiGridNewItemRowViewInfo>(FTableViewInfo);
}

std::unique_ptr<TuiGridDataRowCellsAreaViewInfo>
TuiGridRowsViewInfo::CreateDataRowCellsArea(TuiGridDataRowViewInfo& row) {
    return std::make_unique<TuiGridDataRowCellsAreaViewInfo>(row);
}

void TuiGridRowsViewInfo::PlaceRows(const std::vector<TuiGridRowPlacement>& placements, bool keepRows) {
    std::vector<std::unique_ptr<TuiCustomGridRecordViewInfo>> previous;
    if (keepRows) {
        previous = TakeItems();
    }
    ClearItems();
    std::vector<std::unique_ptr<TuiCustomGridRecordViewInfo>> rows;
    rows.reserve(placements.size());
    for (const TuiGridRowPlacement& placement : placements) {
        auto kept = std::find_if(previous.begin(), previous.end(),
                                 [&](const auto& row) { return row && row->RowIndex() == placement.RecordIndex; });
        if (kept != previous.end()) {
            auto& row = static_cast<TuiCustomGridRowViewInfo&>(**kept);
            row.OffsetRow(0, placement.Bounds.Top - row.Bounds().Top);
            rows.push_back(std::move(*kept));
            continue;
        }
        std::unique_ptr<TuiCustomGridRowViewInfo> row = CreateRow(placement.RecordIndex);
        row->CalculateRow(FTableViewInfo.MasterRowDetails().DataPart(placement));
        rows.push_back(std::move(row));
    }
    SetItems(std::move(rows));
}

void TuiGridRowsViewInfo::Clear() {
    ResetCellMerging();
    ClearItems();
}

void TuiGridRowsViewInfo::RefreshSelectedCells() {
    for (int32_t position = 0; position < Count(); ++position) {
        const auto* row = dynamic_cast<const TuiGridDataRowViewInfo*>(&Items(position));
        for (int32_t i = 0; row && i < row->CellCount(); ++i) {
            row->Cells(i).RefreshSelected();
        }
        if (row && row->Preview()) {
            row->Preview()->RefreshSelected();
        }
    }
}

std::vector<int32_t> TuiGridRowsViewInfo::RowsWithOutdatedSelection() const {
    std::vector<int32_t> rows;
    for (int32_t position = 0; position < Count(); ++position) {
        const auto* row = dynamic_cast<const TuiGridDataRowViewInfo*>(&Items(position));
        if (row && row->ShowsOutdatedSelection()) {
            rows.push_back(row->RowIndex());
        }
    }
    return rows;
}

void TuiGridRowsViewInfo::ResetCellMerging() {
    for (int32_t position = 0; position < Count(); ++position) {
        const auto* row = dynamic_cast<const TuiGridDataRowViewInfo*>(&Items(position));
        for (int32_t i = 0; row && i < row->CellCount(); ++i) {
            row->Cells(i).ResetMerging();
        }
    }
}

void TuiGridRowsViewInfo::CalculateCellMerging() {
    for (int32_t position = 0; position < Count(); ++position) {
        const auto* row = dynamic_cast<const TuiGridDataRowViewInfo*>(&Items(position));
        for (int32_t column = 0; row && column < row->CellCount(); ++column) {
            MergeCellsBelow(position, column);
        }
    }
}

void TuiGridRowsViewInfo::MergeCellsBelow(int32_t position, int32_t column) {
    TuiGridDataCellViewInfo& cell = static_cast<TuiGridDataRowViewInfo&>(Items(position)).Cells(column);
    if (cell.IsMerged() || !cell.CanMerge()) {
        return;
    }
    const rtl::Variant value = cell.CellDisplayValue();
    TuiCustomEditProperties& properties = FTableViewInfo.CellEditor(column).Properties();
    // A group row has no cells and ends the merging.
    for (int32_t below = position + 1; below < Count(); ++below) {
        const auto* row = dynamic_cast<const TuiGridDataRowViewInfo*>(&Items(below));
        if (row == nullptr || column >= row->CellCount()) {
            break;
        }
        TuiGridDataCellViewInfo& next = row->Cells(column);
        if (!properties.AreDisplayValuesEqual(value, next.CellDisplayValue())) {
            break;
        }
        cell.MergeCell(next);
        if (!next.CanMerge()) {
            break;
        }
    }
    cell.ExtendOverMergedCells();
}

TuiCustomGridRecordsPainterClass TuiGridRowsViewInfo::GetPainterClass() const {
    return &RecordsPainterOf<TuiGridRowsPainter>;
}

} // namespace ui
