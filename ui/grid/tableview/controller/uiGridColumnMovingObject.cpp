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
    const int32_t count = static_cast<int32_t>(headers.size());
    for (int32_t index = 0; index < count; ++index) {
        if (x < (headers[index].Left + headers[index].Right) / 2) {
            return index;
        }
    }
    return count;
}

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
    const vcl::TRect area = vcl::Rect(clientBounds.Left, placement.HeaderBounds.Top - HeaderDropZoneMargin,
                                      clientBounds.Right, placement.HeaderBounds.Bottom + HeaderDropZoneMargin);
    if (!area.Contains(point)) {
        return -1;
    }
    return ZoneBeforeMiddle(placement.ColumnHeaders, point.X);
}

int32_t GroupByBoxDropZoneAt(const vcl::TRect& box, std::span<const vcl::TRect> headers, vcl::TPoint point) {
    if (box.IsEmpty() || !box.Contains(point)) {
        return -1;
    }
    return ZoneBeforeMiddle(headers, point.X);
}

TuiGridColumnHeaderMovingObject::TuiGridColumnHeaderMovingObject(TuiGridTableController& controller,
                                                                 TuiGridColumn& column, vcl::TPoint sourcePoint,
                                                                 TuiGridColumnContainerKind sourceKind)
    : TuiCustomGridMovingObject(controller.GridView().Site(), sourcePoint), FController(controller), FColumn(column),
      FSourceKind(sourceKind) {}

bool TuiGridColumnHeaderMovingObject::IsCustomizationFormShown() const {
    return FController.CustomizationForm() != nullptr;
}

bool TuiGridColumnHeaderMovingObject::CanGroup() const {
    return FController.CanGroupColumn(FColumn);
}

bool TuiGridColumnHeaderMovingObject::IsPositionChanged() const {
    if (FZone < 0) {
        return false;
    }
    if (FDestinationKind == ckHeader) {
        return FSourceKind != ckHeader || (FZone != FColumn.VisibleIndex() && FZone != FColumn.VisibleIndex() + 1);
    }
    if (FDestinationKind == ckGroupByBox) {
        return FZone != FColumn.GroupIndex() && FZone != FColumn.GroupIndex() + 1;
    }
    return false;
}

bool TuiGridColumnHeaderMovingObject::CanDropHere() const {
    switch (FDestinationKind) {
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
    switch (FSourceKind) {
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

vcl::TRect TuiGridColumnHeaderMovingObject::ArrowAreaBounds(TuiArrowPlace /*place*/) const {
    return FDestinationKind == ckGroupByBox ? GroupByBoxArrowArea() : HeaderArrowArea();
}

vcl::TRect TuiGridColumnHeaderMovingObject::HeaderArrowArea() const {
    const TuiGridTablePlacement placement = FController.Placement();
    const int32_t count = static_cast<int32_t>(placement.ColumnHeaders.size());
    if (FZone < count) {
        return placement.ColumnHeaders.at(FZone);
    }
    if (count == 0) {
        return placement.HeaderBounds;
    }
    vcl::TRect last = placement.ColumnHeaders.back();
    last.Left = last.Right;
    return last;
}

// Past the last grouped header the arrows stand right of it; in an empty box at its first header's place.
vcl::TRect TuiGridColumnHeaderMovingObject::GroupByBoxArrowArea() const {
    TuiGridTableView& view = FController.GridTableView();
    const std::vector<vcl::TRect> headers = GroupedHeaderBounds(view);
    const int32_t count = static_cast<int32_t>(headers.size());
    if (FZone >= count) {
        if (count == 0) {
            vcl::TRect box = FController.Placement().GroupByBoxBounds;
            box.Left += GroupByBoxLeftIndent;
            box.Top += GroupByBoxTopIndent;
            box.Bottom -= GroupByBoxTopIndent;
            return box;
        }
        vcl::TRect last = headers.back();
        last.Left = last.Right + 2;
        last.Right = last.Left;
        return last;
    }
    vcl::TRect header = headers.at(FZone);
    header.Left -= 2;
    if (FZone > 0) {
        const int32_t step = static_cast<TuiGridTableViewInfo&>(view.ViewInfo()).GroupByBox().ItemHeight() / 2;
        header.Top -= step / 2;
        header.Bottom -= step / 2;
    }
    return header;
}

vcl::TRect TuiGridColumnHeaderMovingObject::SourceItemBounds() const {
    if (FSourceKind == ckGroupByBox) {
        const std::vector<vcl::TRect> headers = GroupedHeaderBounds(FController.GridTableView());
        const int32_t index = FColumn.GroupIndex();
        return index >= 0 && index < static_cast<int32_t>(headers.size()) ? headers[index] : vcl::TRect{};
    }
    if (FSourceKind == ckCustomizationForm) {
        auto* form = dynamic_cast<TuiGridTableCustomizationForm*>(FController.CustomizationForm());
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
    if (auto* form = dynamic_cast<TuiGridTableCustomizationForm*>(FController.CustomizationForm())) {
        form->ColumnsListBox().DrawDragImage(canvas, rect, &FColumn);
    }
}

void TuiGridColumnHeaderMovingObject::BeginDragAndDrop() {
    // The header was pressed for a click; moving it is no click.
    FController.SetPressedColumn(nullptr);
    if (auto* form = dynamic_cast<TuiGridTableCustomizationForm*>(FController.CustomizationForm())) {
        form->ActivatePage(form->ItemsPage());
        // The press that started the drag activated the site's form: the header is dragged towards this one.
        form->BringAboveSiteForm();
    }
    TuiCustomGridMovingObject::BeginDragAndDrop();
}

void TuiGridColumnHeaderMovingObject::FindDestination(vcl::TPoint point, TuiGridColumnContainerKind& kind,
                                                      int32_t& zone) const {
    zone = -1;
    kind = ckNone;
    if (FController.GridView().ViewInfo().CustomizationFormHitTestAt(point)) {
        kind = ckCustomizationForm;
        return;
    }
    const TuiGridTablePlacement placement = FController.Placement();
    zone = GroupByBoxDropZoneAt(placement.GroupByBoxBounds, GroupedHeaderBounds(FController.GridTableView()), point);
    if (zone >= 0) {
        kind = ckGroupByBox;
        return;
    }
    zone = HeaderDropZoneAt(placement, FController.GridView().ViewInfo().ClientBounds(), point);
    if (zone >= 0) {
        kind = ckHeader;
    }
}

void TuiGridColumnHeaderMovingObject::DragAndDrop(vcl::TPoint point, bool& accepted) {
    TuiGridColumnContainerKind kind = ckNone;
    int32_t zone = -1;
    FindDestination(point, kind, zone);
    if (kind == ckGroupByBox && !CanGroup()) {
        kind = ckNone;
        zone = -1;
    }
    if (kind == ckCustomizationForm && FSourceKind != ckCustomizationForm && !CanRemove()) {
        kind = ckNone;
    }
    if (kind != FDestinationKind || zone != FZone) {
        SetDirty(true);
        FDestinationKind = kind;
        FZone = zone;
    }
    accepted = FDestinationKind == ckCustomizationForm ? FSourceKind != ckCustomizationForm : CanDropHere();
    TuiCustomGridMovingObject::DragAndDrop(point, accepted);
}

int32_t TuiGridColumnHeaderMovingObject::IndexForZone() const {
    TuiGridTableView& view = FController.GridTableView();
    if (FZone >= view.VisibleItemCount()) {
        return view.ItemCount() - 1;
    }
    const int32_t index = view.VisibleItems(FZone)->Index();
    return FColumn.Index() < index ? index - 1 : index;
}

bool TuiGridColumnHeaderMovingObject::ApplyDrop() {
    if (FDestinationKind == ckHeader) {
        if (!CanDropHere()) {
            return false;
        }
        FColumn.SetIndex(IndexForZone());
        if (FSourceKind == ckGroupByBox && CanGroup()) {
            FColumn.SetGroupIndex(-1);
        }
        FColumn.SetVisible(true);
        return true;
    }
    if (FDestinationKind == ckGroupByBox) {
        if (!CanDropHere()) {
            return false;
        }
        // Grouped already before the zone, the column's own place closes up when it leaves it.
        const int32_t groupIndex = FColumn.GroupIndex();
        return FColumn.GroupingWithVisibility(groupIndex >= 0 && groupIndex < FZone ? FZone - 1 : FZone, true);
    }
    if (!CanRemove()) {
        return false;
    }
    if (FSourceKind == ckHeader) {
        FColumn.SetVisible(false);
        return true;
    }
    const bool hidingAllowed = FController.GridTableView().OptionsCustomize().ColumnHiding();
    const bool showAgain = !(FDestinationKind == ckCustomizationForm || hidingAllowed || IsCustomizationFormShown());
    return FColumn.GroupingWithVisibility(-1, showAgain);
}

void TuiGridColumnHeaderMovingObject::EndDragAndDrop(bool accepted) {
    TuiCustomGridMovingObject::EndDragAndDrop(accepted);
    if (!accepted) {
        return;
    }
    TuiGridTableView& view = FController.GridTableView();
    const int32_t groupIndex = FColumn.GroupIndex();
    bool changed = false;
    view.BeginUpdate();
    try {
        changed = ApplyDrop();
    } catch (...) {
        view.EndUpdate();
        throw;
    }
    view.EndUpdate();
    if (FColumn.GroupIndex() != groupIndex) {
        FController.BringRecordIntoView(FController.DataController().GetFocusedRowIndex());
    }
    if (changed) {
        view.DoColumnPosChanged(&FColumn);
    }
}

} // namespace ui
