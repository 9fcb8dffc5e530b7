/*
 * Owns the laid-out record view infos of a records area and finds them by view data row. A
 * descendant places the records with SetItems, can move them out with TakeItems and drops them
 * with ClearItems. Paint makes a painter from the painter class for each paint and runs it.
 */
#include "ui/grid/customtable/viewinfo/uiCustomGridRecordsViewInfo.h"

#include "ui/grid/customtable/uiCustomGridTableView.h"
#include "ui/grid/customtable/viewinfo/uiCustomGridRecordViewInfo.h"
#include "ui/grid/customtable/viewinfo/uiCustomGridRecordsPainter.h"
#include "ui/grid/view/uiGridViewInfo.h"

namespace ui {

TuiCustomGridRecordsViewInfo::TuiCustomGridRecordsViewInfo(TuiCustomGridViewInfo& gridViewInfo)
    : FGridViewInfo(gridViewInfo) {}

TuiCustomGridRecordsViewInfo::~TuiCustomGridRecordsViewInfo() = default;

TuiCustomGridTableView& TuiCustomGridRecordsViewInfo::TableView() const {
    // The grid view info's view is taken to be a table view; the cast does no check.
    return static_cast<TuiCustomGridTableView&>(FGridViewInfo.GridView());
}

TuiCustomGridRecordViewInfo* TuiCustomGridRecordsViewInfo::GetRecordViewInfo(int32_t rowIndex) const {
    // Linear search by row index; the first match wins, and a row with no laid-out record gives
    // nullptr.
    for (const auto& item : FItems) {
        if (item->RowIndex() == rowIndex) {
            return item.get();
        }
    }
    return nullptr;
}

void TuiCustomGridRecordsViewInfo::Paint(TuiCanvas& canvas) {
    // The painter lives only for this call.
    GetPainterClass()(canvas, *this)->Paint();
}

void TuiCustomGridRecordsViewInfo::SetItems(std::vector<std::unique_ptr<TuiCustomGridRecordViewInfo>> items) {
    FItems = std::move(items);
}

std::vector<std::unique_ptr<TuiCustomGridRecordViewInfo>> TuiCustomGridRecordsViewInfo::TakeItems() {
    // FItems is left moved-from; SetItems or ClearItems gives it a known content again.
    return std::move(FItems);
}

void TuiCustomGridRecordsViewInfo::ClearItems() {
    FItems.clear();
}

TuiCustomGridRecordsPainterClass TuiCustomGridRecordsViewInfo::GetPainterClass() const {
    return &RecordsPainterOf<TuiCustomGridRecordsPainter>;
}

} // namespace ui
