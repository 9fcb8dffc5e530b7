/*
 * Drag objects that resize a column or a row by its edge. The base class follows the pointer along
 * one axis, and CurrentSize is the start size plus the pointer's travel, clamped by the subclass.
 * During the drag an inverted line marks the new edge; it is drawn and erased with InvertRect,
 * which restores the pixels on a second call. The column object registers its column as the
 * controller's sizing column from the start of the drag until the end. The column and row objects
 * apply the new size only when the drop is accepted and changes the size.
 */
#include "ui/grid/tableview/controller/uiGridSizingObjects.h"

#include "ui/core/controls/control/uiControl.h"
#include "ui/core/graphics/uiCanvas.h"
#include "ui/grid/tableview/controller/uiGridTableController.h"
#include "ui/grid/tableview/uiGridColumn.h"
#include "ui/grid/tableview/uiGridTableOptions.h"
#include "ui/grid/tableview/uiGridTableView.h"
#include "ui/grid/tableview/viewinfo/uiGridTableViewInfo.h"
#include "ui/grid/uiGridUnit.h"
#include "ui/grid/view/uiGridSite.h"

#include <algorithm>

namespace ui {

TuiCustomGridSizingObject::TuiCustomGridSizingObject(TuiGridSite& site, vcl::TPoint sourcePoint, int32_t startSize,
                                                     bool horizontal)
    : TuiCustomGridDragAndDropObject(site, sourcePoint), FStartSize(startSize), FHorizontal(horizontal),
      FPosition(PositionOf(sourcePoint)) {}

int32_t TuiCustomGridSizingObject::CurrentSize() const {
    // For start size 80, source x 200 and position 230, the size is 110 before clamping.
    return ClampSize(FStartSize + FPosition - PositionOf(SourcePoint()));
}

vcl::TCursor TuiCustomGridSizingObject::CursorFor(bool /*accepted*/) const {
    return IsHorizontalSizing() ? crGridHorzSize : crGridVertSize;
}

void TuiCustomGridSizingObject::ShowSizingLine(bool show) {
    // A second InvertRect erases the first, so FLineShown must match what is on screen; a call out
    // of step would leave an inverted line behind.
    if (show != FLineShown) {
        Control().UICanvas().InvertRect(SizingLineBounds());
        FLineShown = show;
    }
}

// The line shows while the drag is not dirty: a move makes it dirty before the position changes, which takes the
// line away where it was drawn, and clean again after, which draws it at the new place.
void TuiCustomGridSizingObject::DirtyChanged() {
    ShowSizingLine(!Dirty());
}

// Painting under the inverted line would mix with it, so the line is taken away before paint and
// drawn again after.
void TuiCustomGridSizingObject::DoBeforePaint() {
    ShowSizingLine(false);
}

void TuiCustomGridSizingObject::DoAfterPaint() {
    ShowSizingLine(!Dirty());
}

void TuiCustomGridSizingObject::DragAndDrop(vcl::TPoint point, bool& accepted) {
    const int32_t position = PositionOf(point);
    // Only travel along the sizing axis makes the drag dirty; moves along the other axis leave the
    // line as it is.
    if (position != FPosition) {
        SetDirty(true);
        FPosition = position;
    }
    accepted = true;
    TuiDragAndDropObject::DragAndDrop(point, accepted);
}

TuiCustomGridColumnSizingObject::TuiCustomGridColumnSizingObject(TuiGridTableController& controller,
                                                                 TuiGridColumn& column, const vcl::TRect& headerBounds,
                                                                 vcl::TPoint sourcePoint)
    : TuiCustomGridSizingObject(controller.GridView().Site(), sourcePoint, headerBounds.Width(), true),
      FController(controller), FColumn(column), FHeaderBounds(headerBounds) {}

void TuiCustomGridColumnSizingObject::BeginDragAndDrop() {
    TuiCustomGridSizingObject::BeginDragAndDrop();
    FController.SetSizingColumn(&FColumn);
}

void TuiCustomGridColumnSizingObject::StopSizing() {
    // Cleared only if this column is still the one registered, so another column's sizing is not
    // undone.
    if (FController.SizingColumn() == &FColumn) {
        FController.SetSizingColumn(nullptr);
    }
}

int32_t TuiCustomGridColumnSizingObject::ClampSize(int32_t size) const {
    // With MinWidth 20, a size of 5 becomes 20. The upper limit from the headers applies only once
    // the view info is calculated.
    size = std::max(size, FColumn.MinWidth());
    const TuiGridTableViewInfo& viewInfo = TableViewInfo();
    return viewInfo.IsCalculated() ? std::min(size, viewInfo.MaxColumnHeaderWidth(FColumn.VisibleIndex())) : size;
}

TuiGridTableViewInfo& TuiCustomGridColumnSizingObject::TableViewInfo() const {
    return static_cast<TuiGridTableViewInfo&>(FController.GridView().ViewInfo());
}

void TuiCustomGridColumnSizingObject::EndDragAndDrop(bool accepted) {
    TuiCustomGridSizingObject::EndDragAndDrop(accepted);
    const int32_t size = CurrentSize();
    if (!accepted || size == StartSize()) {
        StopSizing();
        return;
    }
    // The widths are shared out while the column still counts as the one being sized; it stops counting also when a
    // handler of the view raises meanwhile.
    try {
        // With auto width, the view info shares the new width out among the headers. Otherwise the
        // width changes by the drag's delta: for Width 100, start 90 and size 120, it becomes 130.
        if (FController.GridTableView().OptionsView().ColumnAutoWidth() && TableViewInfo().IsCalculated()) {
            TableViewInfo().SizeSharedColumnHeader(FColumn.VisibleIndex(), size);
        } else {
            FColumn.SetWidth(FColumn.Width() + size - StartSize());
        }
    } catch (...) {
        StopSizing();
        throw;
    }
    StopSizing();
    FController.GridTableView().DoColumnSizeChanged(&FColumn);
}

TuiGridColumnHorzSizingObject::TuiGridColumnHorzSizingObject(TuiGridTableController& controller, TuiGridColumn& column,
                                                             const vcl::TRect& headerBounds, vcl::TPoint sourcePoint)
    : TuiCustomGridColumnSizingObject(controller, column, headerBounds, sourcePoint) {}

vcl::TRect TuiGridColumnHorzSizingObject::SizingLineBounds() const {
    // A line one pixel wide ending at the new right edge, running from the header's top down to
    // the client's bottom.
    const int32_t right = HeaderBounds().Left + CurrentSize();
    return vcl::Rect(right - 1, HeaderBounds().Top, right, Control().ClientHeight());
}

TuiGridRowSizingObject::TuiGridRowSizingObject(TuiGridTableController& controller, const vcl::TRect& rowBounds,
                                               vcl::TPoint sourcePoint, int32_t nonCellHeight, bool groupRow)
    : TuiCustomGridSizingObject(controller.GridView().Site(), sourcePoint, rowBounds.Height(), false),
      FController(controller), FRowBounds(rowBounds), FNonCellHeight(std::max(nonCellHeight, 0)), FGroupRow(groupRow) {}

int32_t TuiGridRowSizingObject::ClampSize(int32_t size) const {
    TuiGridTableView& view = FController.GridTableView();
    // At least 1, and at least the view's minimum for a group or a data row.
    return std::max({size, 1, FGroupRow ? view.MinGroupRowHeight() : view.MinDataRowHeight()});
}

vcl::TRect TuiGridRowSizingObject::SizingLineBounds() const {
    const int32_t bottom = FRowBounds.Top + CurrentSize();
    return vcl::Rect(0, bottom - 1, Control().ClientWidth(), bottom);
}

void TuiGridRowSizingObject::EndDragAndDrop(bool accepted) {
    TuiCustomGridSizingObject::EndDragAndDrop(accepted);
    if (accepted && CurrentSize() != StartSize()) {
        // The non-cell part is taken off before SizeRows and the result is clamped again. For a
        // size of 40 with 6 non-cell pixels, the rows get 34.
        FController.SizeRows(ClampSize(CurrentSize() - FNonCellHeight), FGroupRow);
    }
}

} // namespace ui
