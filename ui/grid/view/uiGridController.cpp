/*
 * Handles a grid view's user interaction. It owns the customization form and its remembered
 * bounds, a lazily made hint helper with the hinted cell, and routes mouse events to the cell view
 * info holding the capture or under the pointer. SetCustomization and CustomizationFormClosed both
 * funnel into CustomizationChanged, which creates or frees the form and then tells the grid and
 * the view. A change of the grid's own focus is posted as a TuiGridControlFocusChange and later
 * arrives through ControlFocusChanged.
 */
#include "ui/grid/view/uiGridController.h"

#include "ui/core/controls/control/uiDragAndDrop.h"
#include "ui/grid/cells/uiGridCellViewInfo.h"
#include "ui/grid/cells/uiGridHitTests.h"
#include "ui/grid/control/uiCustomGrid.h"
#include "ui/grid/view/uiCustomGridView.h"
#include "ui/grid/view/uiGridChanges.h"
#include "ui/grid/view/uiGridCustomizationForm.h"
#include "ui/grid/view/uiGridHintHelper.h"
#include "ui/grid/view/uiGridSite.h"
#include "ui/grid/view/uiGridViewInfo.h"

#include <utility>

namespace ui {

TuiCustomGridController::TuiCustomGridController(TuiCustomGridView& gridView) : TuiGridViewHandler(gridView) {}

TuiCustomGridController::~TuiCustomGridController() {
    // The field is cleared before the form is freed. If freeing reports back through
    // CustomizationFormClosed, its identity check no longer matches and it returns.
    if (TuiCustomGridCustomizationForm* form = std::exchange(FCustomizationForm, nullptr)) {
        rtl::TComponent::Free(form);
    }
}

std::unique_ptr<TuiDragAndDropObject> TuiCustomGridController::CreateDragAndDropObject(vcl::TPoint /*point*/) {
    // The base controller starts no drag, so every point gives nullptr.
    return nullptr;
}

void TuiCustomGridController::SetCustomization(bool value) {
    if (value == FCustomization) {
        // Asked for again, the form that shows comes back into sight.
        if (value && FCustomizationForm != nullptr) {
            FCustomizationForm->BringAboveSiteForm();
        }
        return;
    }
    // Customization cannot start on a pattern or before the site has a window handle; the request
    // is dropped and FCustomization stays false.
    if (value && (GridView().IsPattern() || !GridView().Site().HandleAllocated())) {
        return;
    }
    FCustomization = value;
    CustomizationChanged();
}

void TuiCustomGridController::CustomizationChanged() {
    if (FCustomization) {
        // The form is created, initialised, placed and shown in that order. Its bounds come from
        // the remembered rectangle, or else from the default corner placement.
        FCustomizationForm = CreateCustomizationForm();
        FCustomizationForm->Init();
        FCustomizationForm->SetBoundsRect(GetCustomizationFormBounds());
        FCustomizationForm->Show();
    } else if (TuiCustomGridCustomizationForm* form = std::exchange(FCustomizationForm, nullptr)) {
        // The bounds are saved before the form is freed, so the next form reopens where this one
        // was.
        FCustomizationFormBounds = form->BoundsRect();
        rtl::TComponent::Free(form);
    }
    if (TuiCustomGrid* grid = GridView().Grid()) {
        grid->SendNotifications(gnkCustomization, {.GridView = &GridView()});
    }
    GridView().DoCustomization();
}

void TuiCustomGridController::CustomizationFormClosed(TuiCustomGridCustomizationForm& form) {
    // A close reported by a form other than the current one is ignored.
    if (&form != FCustomizationForm) {
        return;
    }
    FCustomizationFormBounds = form.BoundsRect();
    // Clearing the field first means CustomizationChanged finds no form to free. It only sends the
    // notifications for the form that is closing.
    FCustomizationForm = nullptr;
    FCustomization = false;
    CustomizationChanged();
}

TuiCustomGridCustomizationForm* TuiCustomGridController::CreateCustomizationForm() {
    return new TuiCustomGridCustomizationForm(*this);
}

vcl::TRect TuiCustomGridController::GetCustomizationFormBounds() const {
    if (!FCustomizationFormBounds.IsEmpty()) {
        return FCustomizationFormBounds;
    }
    const TuiGridSite& site = GridView().Site();
    // The default form's bottom-right sits at the site's client bottom-right in screen
    // coordinates. For example, a corner at (800,600) with a 200 by 300 default gives
    // (600,300)-(800,600) before adjustment.
    const vcl::TPoint corner = site.ClientToScreen(vcl::Point(site.ClientWidth(), site.ClientHeight()));
    vcl::TRect bounds = vcl::Rect(corner.X - GetCustomizationFormDefaultWidth(),
                                  corner.Y - GetCustomizationFormDefaultHeight(), corner.X, corner.Y);
    AdjustCustomizationFormBounds(bounds);
    return bounds;
}

void TuiCustomGridController::RefreshCustomizationForm() {
    if (FCustomizationForm) {
        FCustomizationForm->RefreshData();
    }
}

TuiGridHintHelper& TuiCustomGridController::HintHelper() {
    if (!FHintHelper) {
        // Created on first use and bound to the view's site.
        FHintHelper = std::make_unique<TuiGridHintHelper>(GridView().Site());
    }
    return *FHintHelper;
}

void TuiCustomGridController::ShowHint(const vcl::TRect& areaBounds, const vcl::TRect& textBounds,
                                       const TuiCustomGridCellViewInfo* cell, const vcl::TFont& font, bool multiLine,
                                       rtl::UnicodeStringView text) {
    HintHelper().ShowHint(areaBounds, textBounds, font, multiLine, text);
    // The cell is remembered only when the helper actually shows a hint.
    FHintCell = HintHelper().IsHintShown() ? cell : nullptr;
}

void TuiCustomGridController::HideHint() {
    FHintCell = nullptr;
    if (FHintHelper) {
        FHintHelper->HideHint();
    }
}

void TuiCustomGridController::CheckCoordinatesGuarded() {
    // A nested call made while coordinates are being checked returns at once. The flag is reset on
    // both paths.
    if (FIsCheckingCoordinates) {
        return;
    }
    FIsCheckingCoordinates = true;
    try {
        CheckCoordinates();
    } catch (...) {
        FIsCheckingCoordinates = false;
        throw;
    }
    FIsCheckingCoordinates = false;
}

bool TuiCustomGridController::CanHandleHitTest(const TuiCustomGridHitTest& hitTest) const {
    const auto* viewHitTest = dynamic_cast<const TuiCustomGridViewHitTest*>(&hitTest);
    // Hit tests that are not tied to a view are handled by any view; view hit tests are handled
    // only by their own view.
    return viewHitTest == nullptr || viewHitTest->GridView() == &GridView();
}

vcl::TCursor TuiCustomGridController::GetCursor(int32_t x, int32_t y) const {
    const TuiCustomGridHitTest& hitTest = GridView().ViewInfo().GetHitTest(vcl::Point(x, y));
    // A hit test that belongs to another view gives cursor 0.
    return CanHandleHitTest(hitTest) ? hitTest.Cursor() : vcl::TCursor{0};
}

void TuiCustomGridController::MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int32_t x, int32_t y) {
    // Remembered for the whole press, so later handlers can tell a double click.
    FIsDblClick = shift.Contains(vcl::ssDouble);
    TuiCustomGridHitTest& hitTest = GridView().ViewInfo().GetHitTest(vcl::Point(x, y));
    // A press always goes to the cell under the pointer, ignoring the mouse capture that move and
    // up honour.
    if (TuiCustomGridCellViewInfo* cell = hitTest.ViewInfo()) {
        cell->MouseDown(hitTest, button, shift);
    }
}

namespace {

// The cell holding the site's mouse capture, else the cell under the pointer.
TuiCustomGridCellViewInfo* MouseTargetCell(const TuiGridSite& site, const TuiCustomGridHitTest& hitTest) {
    // The capturing cell wins, so a drag started in a cell keeps reaching it after the pointer
    // leaves.
    if (auto* capture = dynamic_cast<TuiCustomGridCellViewInfo*>(site.MouseCaptureObject())) {
        return capture;
    }
    return hitTest.ViewInfo();
}

} // namespace

void TuiCustomGridController::MouseMove(vcl::TShiftState shift, int32_t x, int32_t y) {
    TuiCustomGridHitTest& hitTest = GridView().ViewInfo().GetHitTest(vcl::Point(x, y));
    if (TuiCustomGridCellViewInfo* cell = MouseTargetCell(GridView().Site(), hitTest)) {
        cell->MouseMove(hitTest, shift);
    }
}

void TuiCustomGridController::MouseUp(vcl::TMouseButton button, vcl::TShiftState shift, int32_t x, int32_t y) {
    TuiCustomGridHitTest& hitTest = GridView().ViewInfo().GetHitTest(vcl::Point(x, y));
    if (TuiCustomGridCellViewInfo* cell = MouseTargetCell(GridView().Site(), hitTest)) {
        cell->MouseUp(hitTest, button, shift);
    }
}

void TuiCustomGridController::MakeFocused() {
    // Restoring the earlier value instead of clearing it keeps FIsFocusing set when this call is
    // nested in another.
    const bool wasFocusing = FIsFocusing;
    FIsFocusing = true;
    try {
        TuiGridSite& site = GridView().Site();
        // The tab stop follows CanFocus before any focus is moved.
        GridView().UpdateSiteTabStop(GridView().CanFocus());
        TuiCustomGrid* grid = Control();
        // The site takes focus only when the grid itself is focused and the site can take focus
        // now.
        if (grid && grid->Focused() && site.CanFocusNow()) {
            site.SetFocus();
        }
    } catch (...) {
        FIsFocusing = wasFocusing;
        throw;
    }
    FIsFocusing = wasFocusing;
}

void TuiCustomGridController::LoseFocus() {
    GridView().UpdateSiteTabStop(false);
    if (!GridView().IsVisible()) {
        // A hidden view's site is unparented once the view loses focus.
        GridView().Site().SetParent(nullptr);
    }
}

void TuiCustomGridController::NotifyControlFocusChanged() {
    // Deferred through PostChange. The change's Execute ends in ControlFocusChanged below, and
    // only for a visible view that is still in a grid.
    GridView().PostChange(std::make_unique<TuiGridControlFocusChange>(&GridView()));
}

void TuiCustomGridController::ControlFocusChanged() {
    GridView().ViewInfo().ControlFocusChanged();
}

} // namespace ui
