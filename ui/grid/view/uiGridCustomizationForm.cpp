/*
 * Builds and runs the customization tool window. The constructor gives it a sizable tool-window
 * border and the grid's font. Init, called once the derived form is complete, measures the offset
 * and then builds the page control, whose pages InitPageControl adds. Showing the form starts a
 * timer that calls CheckVisibility every VisibilityCheckInterval. That check hides the form while
 * the site's root window or the application is minimised, closes it once the site's window is gone
 * or hidden, and otherwise puts it back above the site's form; closing or destroying the form
 * tells the controller once, through LeaveController.
 */
#include "ui/grid/view/uiGridCustomizationForm.h"

#include "rtl/WindowsApi.h"
#include "ui/core/controls/services/uiTimers.h"
#include "ui/grid/control/uiCustomGrid.h"
#include "ui/grid/view/uiCustomGridView.h"
#include "ui/grid/view/uiGridController.h"
#include "ui/grid/view/uiGridSite.h"
#include "ui/pagecontrol/tabs/uiPageControl.h"
#include "ui/pagecontrol/tabs/uiTabSheet.h"
#include "vcl/forms/Application.h"

namespace ui {

namespace {

// Whether window lies above other in the z-order of the top-level windows.
bool CustomizationFormLiesAbove(HWND window, HWND other) {
    // Walks down the z-order from window, so meeting other on the way means window lies above it;
    // reaching the end without meeting it gives false.
    for (HWND next = GetWindow(window, GW_HWNDNEXT); next != nullptr; next = GetWindow(next, GW_HWNDNEXT)) {
        if (next == other) {
            return true;
        }
    }
    return false;
}

} // namespace

TuiCustomGridCustomizationForm::TuiCustomGridCustomizationForm(TuiCustomGridController& controller)
    : vcl::TForm(nullptr), FController(controller) {
    SetBorderStyle(vcl::bsSizeToolWin);
    if (TuiCustomGrid* grid = GridView().Grid()) {
        SetFont(grid->Font());
    }
}

TuiCustomGridCustomizationForm::~TuiCustomGridCustomizationForm() {
    LeaveController();
}

void TuiCustomGridCustomizationForm::LeaveController() {
    // The flag is cleared before the call, so a call that reaches here again during
    // CustomizationFormClosed returns at once. DoClose and the destructor both come here, and only
    // the first of them reaches the controller.
    if (FControllerLinked) {
        FControllerLinked = false;
        FController.CustomizationFormClosed(*this);
    }
}

TuiCustomGridView& TuiCustomGridCustomizationForm::GridView() const {
    return FController.GridView();
}

void TuiCustomGridCustomizationForm::Init() {
    // These steps stay out of the constructor because CalculateConsts, CreateControls and
    // InitPageControl are virtual: run from the constructor, they would not reach the derived
    // form's overrides.
    CalculateConsts();
    CreateControls();
}

void TuiCustomGridCustomizationForm::CreateParams(vcl::TCreateParams& params) {
    vcl::TForm::CreateParams(params);
    params.Style |= WS_POPUP;
    params.WndParent = GridView().Site().WindowHandle();
}

void TuiCustomGridCustomizationForm::CalculateConsts() {
    // Example: a text height of 18 pixels gives an offset of 3; integer division rounds down, so a
    // text height under 6 gives 0.
    FOffset = Canvas().TextHeight(u"Qq") / 6;
}

void TuiCustomGridCustomizationForm::CreateControls() {
    FPageControl = new TuiPageControl(this);
    FPageControl->SetBoundsRect(GetPageControlBounds());
    // Anchored on all four sides, the page control keeps its margins as the form is resized.
    FPageControl->SetAnchors({vcl::akLeft, vcl::akTop, vcl::akRight, vcl::akBottom});
    FPageControl->SetFocusable(false);
    FPageControl->SetHotTrack(true);
    if (TuiCustomGrid* grid = GridView().Grid()) {
        // Without a grid, the page control keeps its own look.
        FPageControl->LookAndFeel().SetMaster(&grid->LookAndFeel());
    }
    FPageControl->SetParent(this);
    // InitPageControl comes last because CreatePage attaches each page to FPageControl, which must
    // exist by then.
    InitPageControl();
}

vcl::TRect TuiCustomGridCustomizationForm::GetPageControlBounds() const {
    vcl::TRect bounds = ClientRect();
    bounds.Left += FOffset;
    bounds.Top += FOffset;
    bounds.Right -= FOffset;
    bounds.Bottom -= FOffset;
    return bounds;
}

TuiTabSheet* TuiCustomGridCustomizationForm::CreatePage(rtl::UnicodeStringView caption, bool tabVisible) {
    auto* page = new TuiTabSheet(this);
    page->SetCaption(caption);
    page->SetTabVisible(tabVisible);
    page->SetPageControl(FPageControl);
    return page;
}

void TuiCustomGridCustomizationForm::ActivatePage(TuiTabSheet* page) {
    FPageControl->SetActivePage(page);
}

void TuiCustomGridCustomizationForm::DoShow() {
    // The timer is made on the first show only and reused after that. Each show enables it again,
    // since DoClose disables it.
    if (!FVisibilityCheckTimer) {
        FVisibilityCheckTimer = new TuiTimer(this);
        FVisibilityCheckTimer->SetInterval(VisibilityCheckInterval);
        FVisibilityCheckTimer->SetOnTimer([this](rtl::TObject*) { CheckVisibility(); });
    }
    FVisibilityCheckTimer->SetEnabled(true);
    vcl::TForm::DoShow();
}

void TuiCustomGridCustomizationForm::DoClose(vcl::TCloseAction& action) {
    if (FVisibilityCheckTimer) {
        FVisibilityCheckTimer->SetEnabled(false);
    }
    vcl::TForm::DoClose(action);
    // The form is freed whatever the base or OnClose chose. LeaveController then turns
    // customization off at once, before the release.
    action = vcl::caFree;
    LeaveController();
}

// A minimised application takes its tool windows out of sight; a site that is no longer shown ends customization.
void TuiCustomGridCustomizationForm::CheckVisibility() {
    // Checks stop once the form has no window or has left the controller.
    if (!HandleAllocated() || !FControllerLinked) {
        return;
    }
    const TuiGridSite& site = GridView().Site();
    const HWND siteWindow = site.HandleAllocated() ? site.WindowHandle() : nullptr;
    const HWND root = siteWindow ? GetAncestor(siteWindow, GA_ROOT) : nullptr;
    // A minimised root form or application only hides the form, so customization stays on. A later
    // tick, once nothing is minimised and the site still shows, reaches BringAboveSiteForm, which
    // shows the form again.
    if ((root && IsIconic(root)) || IsIconic(vcl::Application().Handle())) {
        ShowWindow(WindowHandle(), SW_HIDE);
        return;
    }
    // A site without a window, or with a hidden one, ends customization through Close, which runs
    // DoClose.
    if (!siteWindow || !IsWindowVisible(siteWindow)) {
        Close();
        return;
    }
    BringAboveSiteForm();
}

// The site's form owns this one, yet its activation may raise it over this form (Wine keeps no owned window above
// its owner): the form goes back directly above it, without taking the activation.
void TuiCustomGridCustomizationForm::BringAboveSiteForm() {
    const TuiGridSite& site = GridView().Site();
    if (!HandleAllocated() || !site.HandleAllocated()) {
        return;
    }
    if (!IsWindowVisible(WindowHandle())) {
        // A form hidden by CheckVisibility is shown again without taking the activation.
        ShowWindow(WindowHandle(), SW_SHOWNOACTIVATE);
    }
    const HWND siteForm = GetAncestor(site.WindowHandle(), GA_ROOT);
    // There is nothing to do when the root window is unknown or the form already lies above it.
    if (siteForm == nullptr || CustomizationFormLiesAbove(WindowHandle(), siteForm)) {
        return;
    }
    // Right above the site's form, unless the window there stays on top of everything.
    const HWND above = GetWindow(siteForm, GW_HWNDPREV);
    // SetWindowPos places the form right after the given window, which puts it between that window
    // and the site's form. When there is no window there, or it is topmost, HWND_TOP is used
    // instead.
    const bool aboveIsTopMost = above != nullptr && (GetWindowLongPtrW(above, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
    SetWindowPos(WindowHandle(), above == nullptr || aboveIsTopMost ? HWND_TOP : above, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

} // namespace ui
