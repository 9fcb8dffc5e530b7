/*
 * Keeps the controller's four styles, the main styles attached to it and the process-wide default
 * controller. A change in any of the four styles reaches NotifyStylesChanged through the styles'
 * shared change handler, which calls OnStyleChanged and then every attached style. Attaching a
 * style makes its look and feel follow the controller's normal style; detaching breaks that link.
 * The destructor clears the global pointer, tells each attached style the controller goes, and
 * only then frees the styles. A stored resolution read from form data rescales the assigned fonts
 * to the screen.
 */
#include "ui/core/controls/containers/uiStyleController.h"

#include "rtl/io/Filer.h"
#include "ui/core/geometry/uiArithmetic.h"
#include "ui/core/painters/uiLookAndFeels.h"
#include "vcl/forms/Screen.h"

#include <algorithm>
#include <ranges>
#include <vector>

namespace ui {

namespace {

// A function-local static is initialised on first use, so the pointer is valid whatever order
// statics start up in.
TuiStyleController*& GlobalController() {
    static TuiStyleController* controller = nullptr; // not owned
    return controller;
}

} // namespace

int32_t ScaleFontHeightToScreen(int32_t height, int32_t storedPixelsPerInch, int32_t screenPixelsPerInch) {
    // A stored value of 0 or below means nothing was stored, and dividing by it would fail.
    if (storedPixelsPerInch <= 0 || storedPixelsPerInch == screenPixelsPerInch) {
        return height;
    }
    // Example: height 20 stored at 120 on a 96 screen gives 20 * 96 / 120 = 16; a negative height
    // -12 at 96 on 144 gives -18.
    return MulDiv(height, screenPixelsPerInch, storedPixelsPerInch);
}

TuiStyleController::TuiStyleController(rtl::TComponent* owner) : TuiStyleController(owner, {}) {}

TuiStyleController::TuiStyleController(rtl::TComponent* owner, const TuiContainerStyleFactory& factory)
    : TComponent(owner), FStyles(std::make_unique<TuiContainerStyles>(this, factory)) {
    // One handler serves all four styles, so a change to any state style reaches the listeners the
    // same way.
    FStyles->SetOnChanged([this](rtl::TObject*) { NotifyStylesChanged(); });
}

TuiStyleController::~TuiStyleController() {
    FDestroying = true;
    // Nothing may attach to a controller that is gone.
    if (GlobalController() == this) {
        GlobalController() = nullptr;
    }
    // Works on a copy, last attached first, because StyleControllerFreed may detach this or other
    // styles; each is checked again before it is told. FDestroying, set first, keeps
    // NotifyStylesChanged from calling the listeners during this teardown.
    for (const auto listeners = FListeners; TuiContainerStyle * style : std::views::reverse(listeners)) {
        if (HasStyleListener(style)) {
            style->StyleControllerFreed(this);
        }
    }
    // Freed only after every listener has let go, since their look and feel had the normal style's
    // as master.
    FStyles.reset();
}

void TuiStyleController::AddStyleListener(TuiContainerStyle* style) {
    // Null and repeated styles are ignored, so a style is never listed or told twice.
    if (style == nullptr || HasStyleListener(style)) {
        return;
    }
    FListeners.push_back(style);
    style->LookAndFeel().SetMaster(&Style().LookAndFeel());
}

void TuiStyleController::RemoveStyleListener(TuiContainerStyle* style) {
    if (!HasStyleListener(style)) {
        return;
    }
    std::erase(FListeners, style);
    // The style's look and feel stops following the controller's.
    style->LookAndFeel().SetMaster(nullptr);
}

bool TuiStyleController::HasStyleListener(const TuiContainerStyle* style) const {
    return std::ranges::find(FListeners, style) != FListeners.end();
}

void TuiStyleController::NotifyStylesChanged() {
    if (FOnStyleChanged) {
        FOnStyleChanged(this);
    }
    // OnStyleChanged still fires while the controller is being destroyed; only the attached styles
    // are spared.
    if (FDestroying) {
        return;
    }
    // A copy, because StyleControllerChanged may attach or detach styles while the list is walked.
    for (TuiContainerStyle* style : std::vector<TuiContainerStyle*>(FListeners)) {
        if (HasStyleListener(style)) {
            style->StyleControllerChanged();
        }
    }
}

void TuiStyleController::Loaded() {
    TComponent::Loaded();
    // Once form data is fully read, the attached styles refresh with every value in place.
    NotifyStylesChanged();
}

void TuiStyleController::DefineProperties(rtl::TFiler& filer) {
    TComponent::DefineProperties(filer);
    // Only a controller not inherited from an ancestor writes it; the screen's current resolution
    // is written, so reading on a different screen rescales.
    filer.DefineProperty(
        u"PixelsPerInch", [this](rtl::TReader& reader) { SetPixelsPerInch(reader.ReadInteger()); },
        [](rtl::TWriter& writer) { writer.WriteInteger(vcl::Screen().PixelsPerInch()); }, filer.Ancestor() == nullptr);
}

void TuiStyleController::SetPixelsPerInch(int32_t value) {
    // Setting the same value again does nothing, so heights are never scaled twice for one
    // resolution.
    if (value <= 0 || value == FPixelsPerInch) {
        return;
    }
    FPixelsPerInch = value;
    const int32_t screen = vcl::Screen().PixelsPerInch();
    for (const TuiContainerStyleState state : {cssNormal, cssFocused, cssDisabled, cssHot}) {
        TuiContainerStyle& style = Styles(state);
        // Only assigned fonts are scaled; the others keep following their fallbacks.
        if (style.AssignedValues().Contains(csvFont)) {
            style.Font().SetHeight(ScaleFontHeightToScreen(style.Font().Height(), value, screen));
        }
    }
    NotifyStylesChanged();
}

TuiStyleController* GlobalStyleController() {
    return GlobalController();
}

void SetGlobalStyleController(TuiStyleController* controller) {
    GlobalController() = controller;
}

} // namespace ui
