/*
 * Holds one laid-out record of a records area. Only its view data row index is stored; the record,
 * its expanded state and its focus are read again on each call. The expand button's drawn bounds
 * and clickable area are set by a descendant and moved together with the record by OffsetRecord. A
 * hit test picks the expand button test inside the area, else a record test, and both name the
 * grid view and the record.
 */
#include "ui/grid/customtable/viewinfo/uiCustomGridRecordViewInfo.h"

#include "ui/grid/customtable/data/uiCustomGridTableViewData.h"
#include "ui/grid/customtable/data/uiGridDataController.h"
#include "ui/grid/customtable/data/uiGridRecordHitTests.h"
#include "ui/grid/customtable/uiCustomGridTableBackgroundBitmaps.h"
#include "ui/grid/customtable/uiCustomGridTableOptions.h"
#include "ui/grid/customtable/uiCustomGridTableView.h"
#include "ui/grid/customtable/viewinfo/uiCustomGridRecordPainter.h"
#include "ui/grid/customtable/viewinfo/uiCustomGridRecordsViewInfo.h"
#include "ui/grid/view/uiGridViewInfo.h"

namespace ui {

TuiCustomGridRecordViewInfo::TuiCustomGridRecordViewInfo(TuiCustomGridRecordsViewInfo& recordsViewInfo,
                                                         int32_t rowIndex)
    : TuiCustomGridViewCellViewInfo(recordsViewInfo.GridViewInfo()), FRecordsViewInfo(recordsViewInfo),
      FRowIndex(rowIndex) {}

TuiCustomGridRecord* TuiCustomGridRecordViewInfo::GridRecord() const {
    // Looked up by row on each call rather than kept, so a record the view data made again is
    // still found; nullptr when the row has none.
    return FRecordsViewInfo.TableView().ViewData().GetRecordAt(FRowIndex);
}

vcl::TBitmap* TuiCustomGridRecordViewInfo::GetBackgroundBitmap() const {
    return FRecordsViewInfo.TableView().BackgroundBitmaps().GetBitmap(TuiCustomGridTableBackgroundBitmaps::bbContent);
}

bool TuiCustomGridRecordViewInfo::RecordExpanded() const {
    const TuiCustomGridRecord* record = GridRecord();
    // A missing record counts as collapsed.
    return record && record->GetExpanded();
}

bool TuiCustomGridRecordViewInfo::IsFocused() const {
    return FRecordsViewInfo.TableView().DataController().GetFocusedRowIndex() == FRowIndex;
}

bool TuiCustomGridRecordViewInfo::HasRecordFocusRect() const {
    const auto& selection =
        static_cast<TuiCustomGridTableOptionsSelection&>(FRecordsViewInfo.TableView().OptionsSelection());
    // Row selection, or cell selection with InvertSelect, gives the record a focus rectangle; cell
    // selection alone does not.
    return !selection.CellSelect() || selection.InvertSelect();
}

TuiCustomGridCellPainterClass TuiCustomGridRecordViewInfo::GetPainterClass() const {
    // Each paint makes a TuiCustomGridRecordPainter for this record.
    return &CellPainterOf<TuiCustomGridRecordPainter>;
}

void TuiCustomGridRecordViewInfo::SetExpandButton(const vcl::TRect& bounds, const vcl::TRect& area) {
    FExpandButtonBounds = bounds;
    FExpandButtonArea = area;
}

void TuiCustomGridRecordViewInfo::OffsetRecord(int32_t dx, int32_t dy) {
    // The cell is calculated again at the moved bounds; bounds (0,20,100,40) with dx 0 and dy 20
    // become (0,40,100,60).
    CalculateInRect(vcl::OffsetRect(Bounds(), dx, dy));
    // Empty button bounds mean no button, so neither rectangle moves.
    if (!FExpandButtonBounds.IsEmpty()) {
        FExpandButtonBounds = vcl::OffsetRect(FExpandButtonBounds, dx, dy);
        FExpandButtonArea = vcl::OffsetRect(FExpandButtonArea, dx, dy);
    }
}

TuiCustomGridHitTest* TuiCustomGridRecordViewInfo::FillRecordHitTest(TuiGridRecordHitTest& hitTest) const {
    // Fills the caller's hit test and returns that same object.
    hitTest.SetGridView(&GridViewInfo().GridView());
    hitTest.SetGridRecord(GridRecord());
    return &hitTest;
}

TuiCustomGridHitTest* TuiCustomGridRecordViewInfo::CreateHitTest(vcl::TPoint point) {
    // The button area is tested first: a point inside it reports the expand button, not the
    // record.
    if (FExpandButtonArea.Contains(point)) {
        return FillRecordHitTest(TuiCustomGridHitTest::Instance<TuiGridExpandButtonHitTest>(point));
    }
    return FillRecordHitTest(TuiCustomGridHitTest::Instance<TuiGridRecordHitTest>(point));
}

} // namespace ui
