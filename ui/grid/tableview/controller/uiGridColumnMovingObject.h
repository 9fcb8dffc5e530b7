#pragma once
// TuiGridColumnHeaderMovingObject: the drag that moves a column by its header, by its header in the group-by box or
// by its entry in the customization form. Over the customization form the column would be hidden; over the group-by
// box it would be grouped before the grouped header whose horizontal middle lies right of the pointer (or after the
// last); over the header band (grown by 15 pixels above and below) it would go before the header whose middle lies
// right of the pointer, or after the last. Arrows show the place; a place that changes nothing (the column's own
// edges) shows none and drops nothing. Dropped elsewhere, a header hides when ColumnHiding allows it or the form is
// open, and a grouped header is ungrouped. A change is reported once through OnColumnPosChanged.

#include "ui/grid/customtable/customization/uiCustomGridTableMovingObjects.h"
#include "ui/grid/tableview/viewinfo/uiGridTableHitTests.h"

#include <cstdint>
#include <span>

namespace ui {

class TuiGridColumn;
class TuiGridTableController;
struct TuiGridTablePlacement;

// The visible index before which a column dropped at point goes (the count of headers after the last one), or -1
// outside the header band's drop area.
int32_t HeaderDropZoneAt(const TuiGridTablePlacement& placement, const vcl::TRect& clientBounds, vcl::TPoint point);
// The grouping index before which a column dropped at point is grouped (the count after the last grouped header), or
// -1 outside the group-by box.
int32_t GroupByBoxDropZoneAt(const vcl::TRect& box, std::span<const vcl::TRect> headers, vcl::TPoint point);

// Its destination kinds are the column container kinds: the header (2) and the group-by box (3) join the base's.
class TuiGridColumnHeaderMovingObject : public TuiCustomGridTableItemMovingObject {
public:
    // sourceKind: where the drag began (the header, the group-by box or the customization form).
    TuiGridColumnHeaderMovingObject(TuiGridTableController& controller, TuiGridColumn& column, vcl::TPoint sourcePoint,
                                    TuiGridColumnContainerKind sourceKind = ckHeader);

    TuiGridColumn& Column() const { return FColumn; }
    // Dropped in the header or the group-by box, the column changes place: not at its own left or right edge.
    bool IsPositionChanged() const;

    void BeginDragAndDrop() override;
    void EndDragAndDrop(bool accepted) override;

protected:
    bool CanRemove() const override;
    bool ShowsArrows() const override;
    vcl::TRect ArrowAreaBounds(TuiArrowPlace place) const override;
    vcl::TRect SourceItemBounds() const override;
    void DrawDragImage(TuiCanvas& canvas, const vcl::TRect& rect) override;
    // The base's customization form, else the group-by box's zone at point, else the header band's.
    void CalculateDestination(vcl::TPoint point, int32_t& kind,
                              std::unique_ptr<TuiGridItemContainerZone>& zone) const override;
    // The group-by box refuses a column that cannot be grouped.
    void CheckDestinationKind(int32_t& kind) const override;
    // The customization form takes a column that did not come from it; the header and the group-by box a drop that
    // changes something.
    bool AcceptsDestination() const override;

private:
    bool IsCustomizationFormShown() const;
    bool CanDropHere() const;
    bool CanGroup() const;
    // The destination zone's item index, -1 without a zone.
    int32_t ZoneIndex() const;
    // The column's item index that puts it at the zone.
    int32_t IndexForZone() const;
    vcl::TRect GroupByBoxArrowArea() const;
    vcl::TRect HeaderArrowArea() const;
    // The drop's change to the view: whether the column moved, showed, hid or changed its grouping.
    bool ApplyDrop();

    TuiGridTableController& FController;
    TuiGridColumn& FColumn; // not owned
};

} // namespace ui
