/*
 * Handles the size and placement of a table view part. MeasureHeight must run before
 * CalculateShown, because a stored height of 0 keeps the part hidden there.
 */
#include "ui/grid/tableview/viewinfo/uiGridPartViewInfo.h"

#include "ui/grid/tableview/uiGridTableView.h"
#include "ui/grid/tableview/viewinfo/uiGridTableViewInfo.h"

namespace ui {

TuiCustomGridPartViewInfo::TuiCustomGridPartViewInfo(TuiGridTableViewInfo& tableViewInfo)
    : TuiCustomGridViewCellViewInfo(tableViewInfo), FTableViewInfo(tableViewInfo) {}

int32_t TuiCustomGridPartViewInfo::MeasureHeight() {
    // Resetting first leaves a hidden part 0 high with empty bounds and cleared content; only a
    // visible part then measures its height.
    CalculateHidden();
    if (Visible()) {
        FHeight = MeasureShownHeight();
    }
    return FHeight;
}

void TuiCustomGridPartViewInfo::CalculateShown(const vcl::TRect& bounds) {
    // Either a 0 height or empty bounds hides the part. It still lays out its content when
    // CalculatesWhenHidden says others depend on it.
    if (FHeight == 0 || bounds.IsEmpty()) {
        CalculateHidden();
        if (CalculatesWhenHidden()) {
            PlaceContent();
        }
        return;
    }
    CalculateInRect(bounds);
    PlaceContent();
}

void TuiCustomGridPartViewInfo::CalculateHidden() {
    FHeight = 0;
    CalculateInRect({});
    ClearContent();
}

bool TuiCustomGridPartViewInfo::HasCustomDrawBackground() const {
    return FTableViewInfo.TableView().HasCustomDrawPartBackground();
}

TuiCustomGridCellPainterClass TuiCustomGridPartViewInfo::GetPainterClass() const {
    return &CellPainterOf<TuiCustomGridPartPainter>;
}

bool TuiCustomGridPartViewInfo::DoCustomDrawBackground(TuiCanvas& canvas) {
    // Stays false unless the view's handler sets it, so the default background is painted when the
    // handler leaves it.
    bool done = false;
    FTableViewInfo.TableView().DoCustomDrawPartBackground(canvas, this, done);
    return done;
}

} // namespace ui
