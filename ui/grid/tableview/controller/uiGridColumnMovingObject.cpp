/*
 * Works out where a dragged column would land and applies the drop. CalculateDestination first
 * lets the base class look for a destination, then tries the group-by box, then the header band.
 * Each turns the pointer's x into a zone index by comparing it with the middles of the headers.
 * The zone index places the arrows and, on an accepted drop, drives ApplyDrop, which moves, shows,
 * hides, groups or ungroups the column inside one BeginUpdate/EndUpdate pair. EndDragAndDrop then
 * brings the focused row into view if the grouping changed, and reports a change once.
 */
#include "ui/grid/tableview/controller/uiGridColumnMovingObject.h"

#include "ui/grid/customtable/data/uiGridDataController.h"
#include "ui/grid/tableview/controller/uiGridTableController.h"
#include "ui/grid/tableview/customization/uiGridTableCustomizationForm.h"
#include "ui/grid/tableview/layout/uiGridGroupByBoxPlacement.h"
#include "ui/grid/tableview/layout/uiGridTablePlacement.h"
#include "ui/grid/tableview/uiGridColumn.h"
#include "ui/grid/tableview/uiGridTableOptions.h"
#include "ui/grid/tableview/uiGridTableView.h"
#include "ui/grid/tableview/viewinfo/uiGridColumnHeaderViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridGroupByBoxViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridTableViewInfo.h"
#include "ui/grid/view/uiGridSite.h"
#include "ui/grid/view/uiGridViewInfo.h"

#include <vector>

namespace ui {

namespace {

// The header band's drop area reaches this far above and below it.
constexpr int32_t HeaderDropZoneMargin = 15;

// The drop zone before the first of headers whose horizontal middle lies right of x, else past the last.
int32_t ZoneBeforeMiddle(std::span<const vcl::TRect> headers, int32_t x) {
    // Example: headers [0,100) and [100,200) have middles 50 and 150. x=120 gives 1, and x=180
    // gives 2, the count. An empty span always gives 0.
    const int32_t count = static_cast<int32_t>(headers.size());
    for (int32_t index = 0; index < count; ++index) {
        if (x < (headers[index].Left + headers[index].Right) / 2) {
            return index;
        }
    }
    return count;
}

// The box's items in their own order, so SourceItemBounds can index them by the column's
// GroupIndex.
std::vector<vcl::TRect> GroupedHeaderBounds(TuiGridTableView& view) {
    std::vector<vcl::TRect> bounds;
    const TuiGridGroupByBoxViewInfo& box = static_cast<TuiGridTableViewInfo&>(view.ViewInfo()).GroupByBox();
    for (int32_t i = 0; i < box.ItemCount(); ++i) {
        bounds.push_back(box.Items(i).Bounds());
    }
    return bounds;
}

} // namespace

int32_t HeaderDropZoneAt(const TuiGridTablePlacement& placement, const vcl::TRect& clientBounds, vcl::TPoint point) {
    if (placement.HeaderBounds.IsEmpty()) {
        return -1;
    }
    // The area spans the whole client width, not just the headers, and grows the band by the
    // margin. A band from 40 to 60 gives an area from 25 to 75.
    const vcl::TRect area = vcl::Rect(clientBounds.Left, placement.HeaderBounds.Top - HeaderDropZoneMargin,
                                      clientBounds.Right, placement.HeaderBounds.Bottom + HeaderDropZoneMargin);
    if (!area.Contains(point)) {
        return -1;
    }
    return ZoneBeforeMiddle(placement.ColumnHeaders, point.X);
}

// Unlike the header band, the box gets no margin: only points inside it count.
int32_t GroupByBoxDropZoneAt(const vcl::TRect& box, std::span<const vcl::TRect> headers, vcl::TPoint point) {
    if (box.IsEmpty() || !box.Contains(point)) {
        return -1;
    }
    return ZoneBeforeMiddle(headers, point.X);
}

TuiGridColumnHeaderMovingObject::TuiGridColumnHeaderMovingObject(TuiGridTableController& controller,
                                                                 TuiGridColumn& column, vcl::TPoint sourcePoint,
                                                                 TuiGridColumnContainerKind sourceKind)
    : TuiCustomGridTableItemMovingObject(controller, sourcePoint, sourceKind), FController(controller),
      FColumn(column) {}

int32_t TuiGridColumnHeaderMovingObject::ZoneIndex() const {
    return DestinationZone() ? DestinationZone()->ItemIndex() : -1;
}

bool TuiGridColumnHeaderMovingObject::IsCustomizationFormShown() const {
    return FController.CustomizationForm() != nullptr;
}

bool TuiGridColumnHeaderMovingObject::CanGroup() const {
    return FController.CanGroupColumn(FColumn);
}

// Zone k lies before visible header k, so zones VisibleIndex and VisibleIndex+1 are the column's
// own left and right edges. For visible index 2, zones 2 and 3 change nothing and zone 0 moves it.
// A column coming from the box or the form changes something at any header zone.
bool TuiGridColumnHeaderMovingObject::IsPositionChanged() const {
    const int32_t zone = ZoneIndex();
    if (zone < 0) {
        return false;
    }
    if (DestinationKind() == ckHeader) {
        return SourceKind() != ckHeader || (zone != FColumn.VisibleIndex() && zone != FColumn.VisibleIndex() + 1);
    }
    if (DestinationKind() == ckGroupByBox) {
        return zone != FColumn.GroupIndex() && zone != FColumn.GroupIndex() + 1;
    }
    return false;
}

// A hidden column may drop at any header zone, even at its own edges, because showing it is a
// change. An ungrouped column may likewise drop anywhere in the box; this case is settled here
// before IsPositionChanged is asked.
bool TuiGridColumnHeaderMovingObject::CanDropHere() const {
    switch (DestinationKind()) {
    case ckHeader:
        return !FColumn.Visible() || IsPositionChanged();
    case ckGroupByBox:
        return FColumn.GroupIndex() < 0 || IsPositionChanged();
    default:
        return false;
    }
}

// Dropped outside, a header hides and a grouped header is ungrouped; an entry of the form stays where it is.
bool TuiGridColumnHeaderMovingObject::CanRemove() const {
    if (!FColumn.EffectiveVisibleForCustomization()) {
        return false;
    }
    // A grouped header may only be removed if the column can be grouped, since removing it
    // ungroups it. A header may only be removed while the form is open or ColumnHiding allows it.
    // Form entries are never removed.
    switch (SourceKind()) {
    case ckGroupByBox:
        return CanGroup();
    case ckHeader:
        return IsCustomizationFormShown() || FController.GridTableView().OptionsCustomize().ColumnHiding();
    default:
        return false;
    }
}

bool TuiGridColumnHeaderMovingObject::ShowsArrows() const {
    return CanDropHere();
}

// The place is ignored: both arrows share one area.
vcl::TRect TuiGridColumnHeaderMovingObject::ArrowAreaBounds(TuiArrowPlace /*place*/) const {
    return DestinationKind() == ckGroupByBox ? GroupByBoxArrowArea() : HeaderArrowArea();
}

vcl::TRect TuiGridColumnHeaderMovingObject::HeaderArrowArea() const {
    const TuiGridTablePlacement placement = FController.Placement();
    const int32_t count = static_cast<int32_t>(placement.ColumnHeaders.size());
    const int32_t zone = ZoneIndex();
    // The arrows stand at the left edge of the header at the zone.
    if (zone < count) {
        return placement.ColumnHeaders.at(zone);
    }
    if (count == 0) {
        return placement.HeaderBounds;
    }
    // Past the last header the area has zero width at that header's right edge: for a last header
    // [300,380) it becomes [380,380).
    vcl::TRect last = placement.ColumnHeaders.back();
    last.Left = last.Right;
    return last;
}

// Past the last grouped header the arrows stand right of it; in an empty box at its first header's place.
vcl::TRect TuiGridColumnHeaderMovingObject::GroupByBoxArrowArea() const {
    TuiGridTableView& view = FController.GridTableView();
    const std::vector<vcl::TRect> headers = GroupedHeaderBounds(view);
    const int32_t count = static_cast<int32_t>(headers.size());
    const int32_t zone = ZoneIndex();
    if (zone >= count) {
        // With no grouped headers the arrows go to the box's inner corner: the left indent from
        // the left, and the top indent from the top and from the bottom.
        if (count == 0) {
            vcl::TRect box = FController.Placement().GroupByBoxBounds;
            box.Left += GroupByBoxLeftIndent;
            box.Top += GroupByBoxTopIndent;
            box.Bottom -= GroupByBoxTopIndent;
            return box;
        }
        // A zero-width area 2 pixels right of the last grouped header.
        vcl::TRect last = headers.back();
        last.Left = last.Right + 2;
        last.Right = last.Left;
        return last;
    }
    vcl::TRect header = headers.at(zone);
    // From the second header on, the area moves up by a quarter of the item height. For an item
    // height of 20, step is 10 and the shift is 5.
    header.Left -= 2;
    if (zone > 0) {
        const int32_t step = static_cast<TuiGridTableViewInfo&>(view.ViewInfo()).GroupByBox().ItemHeight() / 2;
        header.Top -= step / 2;
        header.Bottom -= step / 2;
    }
    return header;
}

vcl::TRect TuiGridColumnHeaderMovingObject::SourceItemBounds() const {
    // The bounds of where the drag began, per source kind. The result is an empty rect when the
    // index is out of range or the form is gone.
    if (SourceKind() == ckGroupByBox) {
        const std::vector<vcl::TRect> headers = GroupedHeaderBounds(FController.GridTableView());
        const int32_t index = FColumn.GroupIndex();
        return index >= 0 && index < static_cast<int32_t>(headers.size()) ? headers[index] : vcl::TRect{};
    }
    if (SourceKind() == ckCustomizationForm) {
        auto* form = dynamic_cast<TuiGridTableCustomizationForm*>(FController.CustomizationForm());
        // The list box gives its entry's bounds in the site's coordinates.
        return form ? form->ColumnsListBox().ItemBoundsIn(Site(), &FColumn) : vcl::TRect{};
    }
    const TuiGridTablePlacement placement = FController.Placement();
    const int32_t index = FColumn.VisibleIndex();
    if (index < 0 || index >= static_cast<int32_t>(placement.ColumnHeaders.size())) {
        return {};
    }
    return placement.ColumnHeaders[index];
}

void TuiGridColumnHeaderMovingObject::DrawDragImage(TuiCanvas& canvas, const vcl::TRect& rect) {
    // Only the form's list box draws a drag image; without the form nothing is drawn.
    if (auto* form = dynamic_cast<TuiGridTableCustomizationForm*>(FController.CustomizationForm())) {
        form->ColumnsListBox().DrawDragImage(canvas, rect, &FColumn);
    }
}

void TuiGridColumnHeaderMovingObject::BeginDragAndDrop() {
    // The header was pressed for a click; moving it is no click.
    FController.SetPressedColumn(nullptr);
    TuiCustomGridTableItemMovingObject::BeginDragAndDrop();
}

void TuiGridColumnHeaderMovingObject::CalculateDestination(vcl::TPoint point, int32_t& kind,
                                                           std::unique_ptr<TuiGridItemContainerZone>& zone) const {
    // The base class decides first, so a destination it finds, such as the form, wins over the box
    // and the header band.
    TuiCustomGridTableItemMovingObject::CalculateDestination(point, kind, zone);
    if (kind != ckNone) {
        return;
    }
    const TuiGridTablePlacement placement = FController.Placement();
    // The box is tried before the header band. Where the band's 15-pixel margin reaches into the
    // box, the box wins.
    int32_t index =
        GroupByBoxDropZoneAt(placement.GroupByBoxBounds, GroupedHeaderBounds(FController.GridTableView()), point);
    if (index >= 0) {
        kind = ckGroupByBox;
    } else {
        index = HeaderDropZoneAt(placement, FController.GridView().ViewInfo().ClientBounds(), point);
        kind = index >= 0 ? ckHeader : ckNone;
    }
    // A zone is made only for a real index; otherwise zone stays as the base class left it.
    if (index >= 0) {
        zone = std::make_unique<TuiGridItemContainerZone>(index);
    }
}

void TuiGridColumnHeaderMovingObject::CheckDestinationKind(int32_t& kind) const {
    // The box is turned down before the base class check runs, so the base class sees the final
    // kind.
    if (kind == ckGroupByBox && !CanGroup()) {
        kind = ckNone;
    }
    TuiCustomGridTableItemMovingObject::CheckDestinationKind(kind);
}

bool TuiGridColumnHeaderMovingObject::AcceptsDestination() const {
    // Dropping on the form is accepted for a column from the header or the box; the header and the
    // box need CanDropHere.
    return DestinationKind() == ckCustomizationForm ? SourceKind() != ckCustomizationForm : CanDropHere();
}

// Turns a visible-item zone into an item index. If the column now stands before the target, taking
// it out shifts the target left by one. For column index 1 and a target item at index 4, the
// result is 3. Past the last visible item the column goes to the last item index.
int32_t TuiGridColumnHeaderMovingObject::IndexForZone() const {
    TuiGridTableView& view = FController.GridTableView();
    const int32_t zone = ZoneIndex();
    if (zone >= view.VisibleItemCount()) {
        return view.ItemCount() - 1;
    }
    const int32_t index = view.VisibleItems(zone)->Index();
    return FColumn.Index() < index ? index - 1 : index;
}

bool TuiGridColumnHeaderMovingObject::ApplyDrop() {
    if (DestinationKind() == ckHeader) {
        if (!CanDropHere()) {
            return false;
        }
        // The column is moved, then ungrouped if it came from the box and can be grouped, then
        // shown.
        FColumn.SetIndex(IndexForZone());
        if (SourceKind() == ckGroupByBox && CanGroup()) {
            FColumn.SetGroupIndex(-1);
        }
        FColumn.SetVisible(true);
        return true;
    }
    if (DestinationKind() == ckGroupByBox) {
        if (!CanDropHere()) {
            return false;
        }
        // Grouped already before the zone, the column's own place closes up when it leaves it.
        const int32_t groupIndex = FColumn.GroupIndex();
        const int32_t zone = ZoneIndex();
        // For group index 1 and zone 3, the column is grouped at 2.
        return FColumn.GroupingWithVisibility(groupIndex >= 0 && groupIndex < zone ? zone - 1 : zone, true);
    }
    if (!CanRemove()) {
        return false;
    }
    // Reaching here means the column is removed: a header hides.
    if (SourceKind() == ckHeader) {
        FColumn.SetVisible(false);
        return true;
    }
    // Only a grouped header reaches here, since CanRemove refuses form entries. The flag passed
    // with the ungrouping is true only when the drop was not on the form, ColumnHiding is off and
    // the form is closed.
    const bool hidingAllowed = FController.GridTableView().OptionsCustomize().ColumnHiding();
    const bool showAgain = !(DestinationKind() == ckCustomizationForm || hidingAllowed || IsCustomizationFormShown());
    return FColumn.GroupingWithVisibility(-1, showAgain);
}

void TuiGridColumnHeaderMovingObject::EndDragAndDrop(bool accepted) {
    TuiCustomGridTableItemMovingObject::EndDragAndDrop(accepted);
    if (!accepted) {
        return;
    }
    TuiGridTableView& view = FController.GridTableView();
    // The group index is taken before the drop so that a change of grouping can be seen
    // afterwards.
    const int32_t groupIndex = FColumn.GroupIndex();
    bool changed = false;
    view.BeginUpdate();
    // EndUpdate runs whether ApplyDrop returns or throws, so the view's update count stays
    // balanced.
    try {
        changed = ApplyDrop();
    } catch (...) {
        view.EndUpdate();
        throw;
    }
    view.EndUpdate();
    // Grouping rebuilds the rows, so the focused row is scrolled back into view.
    if (FColumn.GroupIndex() != groupIndex) {
        FController.BringRecordIntoView(FController.DataController().GetFocusedRowIndex());
    }
    if (changed) {
        view.DoColumnPosChanged(&FColumn);
    }
}

} // namespace ui
