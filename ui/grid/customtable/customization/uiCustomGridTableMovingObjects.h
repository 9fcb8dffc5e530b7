#pragma once
// The table views' drags that move an item: TuiCustomGridTableMovingObject reaches the table controller and its
// customization form; TuiCustomGridTableItemMovingObject keeps where the item would land: the kind of container under
// the pointer (none, the customization form, or a kind a derived drag finds, such as the column header band) and the
// zone inside it, a TuiGridItemContainerZone, which says before which item the dragged one would go. A zone is
// replaced only when the new one differs, and every change of the zone or the kind repaints the drag image.

#include "ui/grid/view/uiGridMovingObject.h"

#include <cstdint>
#include <memory>

namespace ui {

class TuiCustomGridTableController;
class TuiCustomGridTableCustomizationForm;

// The place inside a container before which a moved item would go.
class TuiGridItemContainerZone {
public:
    explicit TuiGridItemContainerZone(int32_t itemIndex) : FItemIndex(itemIndex) {}
    virtual ~TuiGridItemContainerZone() = default;

    int32_t ItemIndex() const { return FItemIndex; }
    // The other zone exists and has the same item index; a derived zone may compare more.
    virtual bool IsEqual(const TuiGridItemContainerZone* zone) const;

private:
    int32_t FItemIndex;
};

class TuiCustomGridTableMovingObject : public TuiCustomGridMovingObject {
public:
    TuiCustomGridTableMovingObject(TuiCustomGridTableController& controller, vcl::TPoint sourcePoint);

    TuiCustomGridTableController& TableController() const { return FController; }
    // The view's customization form while it shows, else nullptr.
    TuiCustomGridTableCustomizationForm* CustomizationForm() const;

private:
    TuiCustomGridTableController& FController;
};

class TuiCustomGridTableItemMovingObject : public TuiCustomGridTableMovingObject {
public:
    // The container kinds this layer knows; derived drags number theirs after them.
    static constexpr int32_t ContainerNone = 0;
    static constexpr int32_t ContainerCustomizationForm = 1;

    // sourceKind: the container where the drag began.
    TuiCustomGridTableItemMovingObject(TuiCustomGridTableController& controller, vcl::TPoint sourcePoint,
                                       int32_t sourceKind);
    ~TuiCustomGridTableItemMovingObject() override;

    int32_t SourceKind() const { return FSourceKind; }
    int32_t DestinationKind() const { return FDestinationKind; }
    // Where in the destination the item would go; nullptr outside a container that has zones.
    const TuiGridItemContainerZone* DestinationZone() const { return FDestinationZone.get(); }

    // The customization form, when it shows, turns to its items page.
    void BeginDragAndDrop() override;
    void DragAndDrop(vcl::TPoint point, bool& accepted) override;

protected:
    bool ComesFromCustomizationForm() const override { return FSourceKind == ContainerCustomizationForm; }
    // The container and zone at point: the customization form (no zone) or nothing.
    virtual void CalculateDestination(vcl::TPoint point, int32_t& kind,
                                      std::unique_ptr<TuiGridItemContainerZone>& zone) const;
    // The customization form is refused (becomes none) for an item that did not come from it and cannot be removed.
    virtual void CheckDestinationKind(int32_t& kind) const;
    // Whether a drop at the destination does something: any container.
    virtual bool AcceptsDestination() const { return FDestinationKind != ContainerNone; }

private:
    void SetDestinationZone(std::unique_ptr<TuiGridItemContainerZone> zone);
    void SetDestinationKind(int32_t kind);

    int32_t FSourceKind;
    int32_t FDestinationKind = ContainerNone;
    std::unique_ptr<TuiGridItemContainerZone> FDestinationZone;
};

} // namespace ui
