/*
 * Lets a pressed mouse pulled over the rows move the focus, and with multiselect the selection,
 * after the pointer. Start records the shift state and point; after that, each MouseMove picks a
 * direction from where the pointer lies against the rows area. Inside the area, or in its side
 * bands, focus jumps to the record or cell under the pointer. Above, below or in a side band, a
 * timer firing every 50 steps the focus further on. Each change of focus extends the selection
 * from its anchor, and Stop or a lost mouse capture ends the timer.
 */
#include "ui/grid/tableview/controller/uiGridPullFocusing.h"

#include "ui/core/controls/services/uiTimers.h"
#include "ui/grid/customtable/data/uiCustomGridTableViewData.h"
#include "ui/grid/customtable/data/uiGridDataController.h"
#include "ui/grid/customtable/data/uiGridRecordHitTests.h"
#include "ui/grid/tableview/controller/uiGridTableController.h"
#include "ui/grid/tableview/uiGridColumn.h"
#include "ui/grid/tableview/uiGridTableView.h"
#include "ui/grid/view/uiGridSite.h"
#include "ui/grid/view/uiGridViewInfo.h"

namespace ui {

namespace {

constexpr uint32_t PullScrollInterval = 50;
// The band inside the rows area's left and right edges that steps the focused cell.
constexpr int32_t PullScrollBand = 15;

} // namespace

TuiGridPullFocusing::TuiGridPullFocusing(TuiGridTableController& controller) : FController(controller) {}

TuiGridPullFocusing::~TuiGridPullFocusing() = default;

void TuiGridPullFocusing::Start(vcl::TShiftState shift, vcl::TPoint point) {
    FActive = true;
    FShift = shift;
    FLastPoint = point;
}

void TuiGridPullFocusing::Stop() {
    FActive = false;
    SetScrollDirection(dirNone);
}

// The vertical tests come first, so a point above and left of the area counts as up. The side
// bands lie inside the area: for Left 0 and Right 500, x below 15 is left and x from 485 on is
// right.
TuiGridPullFocusing::TDirection TuiGridPullFocusing::DirectionAt(vcl::TPoint point) {
    const vcl::TRect area = FController.Placement().RowsAreaBounds;
    if (point.Y < area.Top) {
        return dirUp;
    }
    if (point.Y >= area.Bottom) {
        return dirDown;
    }
    if (point.X < area.Left + PullScrollBand) {
        return dirLeft;
    }
    if (point.X >= area.Right - PullScrollBand) {
        return dirRight;
    }
    return dirNone;
}

void TuiGridPullFocusing::MouseMove(vcl::TPoint point) {
    if (!FActive || point == FLastPoint) {
        return;
    }
    FLastPoint = point;
    const TDirection direction = DirectionAt(point);
    SetScrollDirection(direction);
    // Above or below the rows the pointer is over no record, so only the timer moves focus there.
    // In the side bands it is still over cells, so both the pull and the timer act.
    if (direction == dirNone || direction == dirLeft || direction == dirRight) {
        PullTo(point);
    }
}

// Over a record whose hit test lets the mouse select records: the record, and the item of a cell.
void TuiGridPullFocusing::PullTo(vcl::TPoint point) {
    auto* hitTest = dynamic_cast<TuiGridRecordHitTest*>(&FController.GridView().ViewInfo().GetHitTest(point));
    const TuiCustomGridRecord* record = hitTest != nullptr ? hitTest->GridRecord() : nullptr;
    if (record == nullptr || !hitTest->AllowsRecordSelection() || FController.IsSpecialRecord(*record)) {
        return;
    }
    auto* cellHitTest = dynamic_cast<TuiGridRecordCellHitTest*>(hitTest);
    TuiCustomGridTableItem* item = cellHitTest != nullptr ? cellHitTest->Item() : nullptr;
    // Focus is compared before and after the pull, so moves within the same cell do not extend the
    // selection again.
    TuiCustomGridTableItem* prevFocusedItem = FController.FocusedItem();
    const int32_t prevFocusedRow = FController.DataController().GetFocusedRowIndex();
    FController.FocusRowAt(hitTest->RowIndex());
    // A cell's item is focused only when CellSelect is on; otherwise only the row moves.
    if (item != nullptr && FController.TableView().OptionsSelection().CellSelect()) {
        FController.SetFocusedItem(item);
    }
    if (FController.FocusedItem() != prevFocusedItem ||
        FController.DataController().GetFocusedRowIndex() != prevFocusedRow) {
        ExtendSelection();
    }
}

void TuiGridPullFocusing::ExtendSelection() {
    if (!FController.MultiSelect()) {
        return;
    }
    // The shift state is the one recorded at Start, not the one at each move.
    const bool keep = FShift.Contains(vcl::ssCtrl) && FController.CtrlTogglesSelection();
    FController.SelectRowsFromAnchor(FController.DataController().GetFocusedRowIndex(), keep);
    FController.UpdateColumnSelection(true);
}

void TuiGridPullFocusing::SetScrollDirection(TDirection direction) {
    FDirection = direction;
    // dirNone drops the timer, which stops the steps.
    if (direction == dirNone) {
        FScrollTimer.reset();
        return;
    }
    // The timer is made once and kept while the direction changes between non-none values; the
    // step reads FDirection at each tick.
    if (!FScrollTimer) {
        FScrollTimer.reset(new TuiTimer(nullptr));
        FScrollTimer->SetInterval(PullScrollInterval);
        FScrollTimer->SetOnTimer([this](rtl::TObject*) { ScrollStep(); });
        FScrollTimer->SetEnabled(true);
    }
}

// One step past the visible records (or cells) toward the pointer; a step never appends a record. A site that lost
// the mouse (a window took the capture, the button came up elsewhere) ends the pull.
void TuiGridPullFocusing::ScrollStep() {
    if (!FController.GridView().Site().MouseCapture()) {
        Stop();
        return;
    }
    TuiGridDataController& data = FController.DataController();
    const int32_t top = FController.TopRecordIndex();
    bool moved = false;
    switch (FDirection) {
    case dirUp:
        // The top visible row is focused first, so the step goes one record above it.
        moved = FController.FocusRowAt(top) && FController.GoToPrevRecord(false);
        break;
    case dirDown:
        // For top 10 and 20 visible records, focus goes to 29 and then to 30.
        moved = FController.FocusRowAt(top + FController.VisibleRecordCount() - 1) && FController.GoToNextRecord(false);
        break;
    case dirLeft:
    case dirRight:
        moved = FController.StepFocusCellInRecord(FDirection == dirRight);
        break;
    case dirNone:
        break;
    }
    if (moved) {
        FController.BringRecordIntoView(data.GetFocusedRowIndex());
        ExtendSelection();
    }
}

} // namespace ui
