#include "ui/grid/customtable/customization/uiCustomGridTableMovingObjects.h"

#include "ui/grid/customtable/controller/uiCustomGridTableController.h"
#include "ui/grid/customtable/customization/uiCustomGridTableCustomizationForm.h"
#include "ui/grid/customtable/uiCustomGridTableView.h"
#include "ui/grid/view/uiGridSite.h"
#include "ui/grid/view/uiGridViewInfo.h"

#include <utility>

namespace ui {

bool TuiGridItemContainerZone::IsEqual(const TuiGridItemContainerZone* zone) const {
    return zone != nullptr && zone->FItemIndex == FItemIndex;
}

TuiCustomGridTableMovingObject::TuiCustomGridTableMovingObject(TuiCustomGridTableController& controller,
                                                               vcl::TPoint sourcePoint)
    : TuiCustomGridMovingObject(controller.GridView().Site(), sourcePoint), FController(controller) {}

TuiCustomGridTableCustomizationForm* TuiCustomGridTableMovingObject::CustomizationForm() const {
    return dynamic_cast<TuiCustomGridTableCustomizationForm*>(FController.CustomizationForm());
}

TuiCustomGridTableItemMovingObject::TuiCustomGridTableItemMovingObject(TuiCustomGridTableController& controller,
                                                                       vcl::TPoint sourcePoint, int32_t sourceKind)
    : TuiCustomGridTableMovingObject(controller, sourcePoint), FSourceKind(sourceKind) {}

TuiCustomGridTableItemMovingObject::~TuiCustomGridTableItemMovingObject() = default;

void TuiCustomGridTableItemMovingObject::BeginDragAndDrop() {
    if (TuiCustomGridTableCustomizationForm* form = CustomizationForm()) {
        form->ActivatePage(form->ItemsPage());
        // The press that started the drag activated the site's form: the item is dragged towards this one.
        form->BringAboveSiteForm();
    }
    TuiCustomGridTableMovingObject::BeginDragAndDrop();
}

void TuiCustomGridTableItemMovingObject::CalculateDestination(vcl::TPoint point, int32_t& kind,
                                                              std::unique_ptr<TuiGridItemContainerZone>& zone) const {
    zone.reset();
    kind = GridView().ViewInfo().CustomizationFormHitTestAt(point) ? ContainerCustomizationForm : ContainerNone;
}

void TuiCustomGridTableItemMovingObject::CheckDestinationKind(int32_t& kind) const {
    if (kind == ContainerCustomizationForm && !ComesFromCustomizationForm() && !CanRemove()) {
        kind = ContainerNone;
    }
}

void TuiCustomGridTableItemMovingObject::SetDestinationZone(std::unique_ptr<TuiGridItemContainerZone> zone) {
    const bool same = zone == nullptr ? FDestinationZone == nullptr
                                      : zone->IsEqual(FDestinationZone.get()) && FDestinationZone->IsEqual(zone.get());
    if (!same) {
        FDestinationZone = std::move(zone);
        SetDirty(true);
    }
}

void TuiCustomGridTableItemMovingObject::SetDestinationKind(int32_t kind) {
    if (FDestinationKind != kind) {
        FDestinationKind = kind;
        SetDirty(true);
    }
}

void TuiCustomGridTableItemMovingObject::DragAndDrop(vcl::TPoint point, bool& accepted) {
    int32_t kind = ContainerNone;
    std::unique_ptr<TuiGridItemContainerZone> zone;
    CalculateDestination(point, kind, zone);
    SetDestinationZone(std::move(zone));
    CheckDestinationKind(kind);
    SetDestinationKind(kind);
    accepted = AcceptsDestination();
    TuiCustomGridTableMovingObject::DragAndDrop(point, accepted);
}

} // namespace ui
