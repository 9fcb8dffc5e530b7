#include "ui/grid/view/uiGridPopup.h"

#include "rtl/WindowsApi.h"
#include "ui/core/painters/uiLookAndFeelPainters.h"
#include "ui/grid/control/uiCustomGrid.h"
#include "ui/grid/view/uiCustomGridView.h"
#include "ui/grid/view/uiGridSite.h"
#include "vcl/controls/pointer/Mouse.h"
#include "vcl/graphics/Colors.h"

namespace ui {

TuiCustomGridPopup::TuiCustomGridPopup(TuiCustomGridView& gridView)
    : TuiCustomPopupWindow(&gridView.Site()), FGridView(gridView) {
    SetOwnerParent(&gridView.Site());
    SetModalLoop(false);
    SetColor(vcl::clWindow);
}

int32_t TuiCustomGridPopup::GetMinWidth() const {
    return GetOwnerBounds().Width() - GetBordersWidth();
}

void TuiCustomGridPopup::InitPopup() {
    TuiCustomPopupWindow::InitPopup();
    const TuiCustomLookAndFeelPainter& painter = *FGridView.LookAndFeelPainter();
    SetPopupBorderStyle(painter.FrameWidth() > 1 ? pbs3D : pbsFlat);
    SetFrameColor(painter.ContainerFrameColor());
    if (const TuiCustomGrid* grid = FGridView.Grid()) {
        Font().Assign(&grid->Font());
    }
    SetOwnerBounds(GetOwnerBounds());
}

bool TuiCustomGridPopup::ClosedByCurrentPress() const {
    return FClosedMessageTime != 0 && FClosedMessageTime == GetMessageTime();
}

void TuiCustomGridPopup::FireShowedEvent() {
    FClosedMessageTime = 0;
    InvalidateOwner();
    vcl::Mouse().ReleaseCaptureFrom(FGridView.Site().WindowHandle());
    TuiCustomPopupWindow::FireShowedEvent();
}

void TuiCustomGridPopup::FireClosedEvent() {
    FClosedMessageTime = GetMessageTime();
    InvalidateOwner();
    TuiCustomPopupWindow::FireClosedEvent();
}

void TuiCustomGridPopup::InvalidateOwner() {
    if (FGridView.Site().HandleAllocated()) {
        FGridView.InvalidateRect(GetOwnerBounds());
    }
}

} // namespace ui
