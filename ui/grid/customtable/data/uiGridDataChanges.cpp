#include "ui/grid/customtable/data/uiGridDataChanges.h"

#include "ui/grid/customtable/controller/uiCustomGridTableController.h"
#include "ui/grid/customtable/controller/uiGridEditingController.h"
#include "ui/grid/customtable/data/uiCustomGridTableViewData.h"
#include "ui/grid/customtable/data/uiGridDataController.h"
#include "ui/grid/customtable/items/uiCustomGridTableItem.h"
#include "ui/grid/customtable/uiCustomGridTableOptions.h"
#include "ui/grid/customtable/uiCustomGridTableView.h"
#include "ui/grid/view/uiGridChanges.h"
#include "ui/grid/view/uiGridSite.h"
#include "ui/grid/view/uiGridViewInfo.h"
#include "ui/grid/view/uiGridViewInfoCache.h"

#include <functional>

namespace ui {

namespace {

TuiCustomGridTableView& TableViewOf(const TuiCustomGridViewChange& change) {
    return static_cast<TuiCustomGridTableView&>(*change.GridView());
}

} // namespace

TuiGridDataChange::TuiGridDataChange(TuiCustomGridTableView* gridView) : TuiCustomGridViewChange(gridView) {}

void TuiGridDataChange::Execute() {
    TuiCustomGridTableView& gridView = TableViewOf(*this);
    const int32_t rowCount = gridView.DataController().GetRowCount();
    if (TuiCustomGridViewInfoCache* cache = gridView.ViewInfoCache()) {
        cache->SetCount(rowCount);
    }
    gridView.ViewData().Refresh(rowCount);
    if (TuiCustomGridTableController* controller = gridView.EditingTableController()) {
        controller->EditingController().RefreshEditor();
    }
}

TuiGridRecordChange::TuiGridRecordChange(TuiCustomGridTableView* gridView, TuiCustomGridTableItem* item,
                                         int32_t rowIndex)
    : TuiCustomGridViewChange(gridView), FItem(item), FRowIndex(rowIndex) {}

void TuiGridRecordChange::Execute() {
    TuiCustomGridTableView& gridView = TableViewOf(*this);
    // The item is looked up before it is read: it may have left the view while the change waited.
    if (FItem && (gridView.IndexOfItem(FItem) < 0 || FItem->VisibleIndex() < 0 || !FItem->Visible())) {
        return;
    }
    gridView.InvalidateRect(gridView.RecalculateRecord(FRowIndex, FItem));
}

bool TuiGridRecordChange::IsCoveredBy(const TuiCustomGridChange& other) const {
    if (TuiCustomGridViewChange::IsCoveredBy(other)) {
        return true;
    }
    const auto* viewChange = dynamic_cast<const TuiCustomGridViewChange*>(&other);
    if (!viewChange || viewChange->GridView() != GridView()) {
        return false;
    }
    return dynamic_cast<const TuiGridLayoutChange*>(&other) || dynamic_cast<const TuiGridSizeChange*>(&other) ||
           dynamic_cast<const TuiGridDataChange*>(&other);
}

bool TuiGridRecordChange::Matches(const TuiCustomGridChange& other) const {
    const auto* change = dynamic_cast<const TuiGridRecordChange*>(&other);
    return change && change->GridView() == GridView() && change->FRowIndex == FRowIndex && change->FItem == FItem;
}

size_t TuiGridRecordChange::MatchHash() const {
    // Not the class: Matches takes a record change of any class.
    size_t hash = std::hash<const void*>{}(GridView());
    hash = MixHash(hash, std::hash<int32_t>{}(FRowIndex));
    return MixHash(hash, std::hash<const void*>{}(FItem));
}

void TuiGridRecordChange::AddCoveringViews(std::vector<const TuiCustomGridView*>& views) const {
    views.push_back(GridView());
}

// Edit buttons shown on the focused record only move with it: the cells of both records are laid out again. Else
// only the records that lose and gain the focus look different now.
void TuiGridFocusedRecordChange::RepaintFocusChange(TuiCustomGridTableView& gridView) const {
    if (gridView.OptionsView().ShowEditButtons() == gsebForFocusedRecord && gridView.ViewInfo().IsCalculated()) {
        gridView.SizeChanged();
        return;
    }
    TuiCustomGridTableViewData& viewData = gridView.ViewData();
    for (int32_t rowIndex : {FPrevFocusedRowIndex, FFocusedRowIndex}) {
        if (viewData.IsRowIndexValid(rowIndex)) {
            viewData.GetRecordAt(rowIndex)->Invalidate();
        }
    }
    if (FNewItemRecordFocusingChanged && viewData.NewItemRecord()) {
        viewData.NewItemRecord()->Invalidate();
    }
}

TuiGridFocusedRecordChange::TuiGridFocusedRecordChange(TuiCustomGridTableView* gridView, int32_t prevFocusedRowIndex,
                                                       int32_t focusedRowIndex, int32_t prevFocusedRecordIndex,
                                                       int32_t focusedRecordIndex, bool newItemRecordFocusingChanged)
    : TuiCustomGridViewChange(gridView), FPrevFocusedRowIndex(prevFocusedRowIndex), FFocusedRowIndex(focusedRowIndex),
      FPrevFocusedRecordIndex(prevFocusedRecordIndex), FFocusedRecordIndex(focusedRecordIndex),
      FNewItemRecordFocusingChanged(newItemRecordFocusingChanged) {}

void TuiGridFocusedRecordChange::Execute() {
    TuiCustomGridTableView& gridView = TableViewOf(*this);
    // A record appended or inserted for editing is one more row for the scroll bars.
    if (gridView.DataController().IsEditingRecord()) {
        gridView.Site().UpdateScrollBars();
    }
    // A focus moved by the data controller (an incremental search, the program) shows the record it reached; the
    // controller's own moves have shown it already, so this finds it in view.
    if (FFocusedRowIndex != FPrevFocusedRowIndex || FNewItemRecordFocusingChanged) {
        if (auto* controller = dynamic_cast<TuiCustomGridTableController*>(&gridView.Controller())) {
            controller->BringRecordIntoView(gridView.DataController().GetFocusedRowIndex());
        }
    }
    RepaintFocusChange(gridView);
    // The user moves through a detail: its master shows the row that holds it.
    if (gridView.IsFocused()) {
        gridView.MakeMasterRecordVisible();
    }
    gridView.DoFocusedRecordChanged(FPrevFocusedRowIndex, FFocusedRowIndex, FPrevFocusedRecordIndex,
                                    FFocusedRecordIndex, FNewItemRecordFocusingChanged);
}

} // namespace ui
