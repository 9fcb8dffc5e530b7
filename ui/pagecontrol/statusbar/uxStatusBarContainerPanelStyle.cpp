/*
 * Gives a status bar panel a child control that other controls can be placed in, and keeps the
 * panel's style and that control linked both ways through FContainer and FStyle. The style creates
 * the control when it is built outside loading and updating. It positions the control over the
 * panel each time the content is drawn and shows or hides it with the panel. Each side clears the
 * other's pointer before letting go: the control's destructor drops the panel back to no style
 * class, and the style's destructor frees the control only when the bar is not loading or
 * updating.
 */
#include "ui/pagecontrol/statusbar/uxStatusBarContainerPanelStyle.h"

#include "rtl/numbers/NumberConversions.h"
#include "ui/core/graphics/uiCanvas.h"
#include "ui/pagecontrol/statusbar/uxStatusBar.h"

#include <algorithm>

namespace ui {

namespace {

bool IsDesigning(const rtl::TComponent& component) {
    return component.ComponentState().Contains(rtl::TComponentState::csDesigning);
}

bool SameNameIgnoringCase(rtl::UnicodeStringView a, rtl::UnicodeStringView b) {
    // Compares char by char after folding only ASCII A–Z to lower case; other letters must match
    // exactly, and strings of different length never match.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char16_t x, char16_t y) {
               const auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; };
               return lower(x) == lower(y);
           });
}

} // namespace

TuxStatusBarContainerControl::TuxStatusBarContainerControl(rtl::TComponent* owner) : TuiControl(owner) {
    vcl::TControlStyle style = ControlStyle();
    style.Include(vcl::csAcceptsControls);
    style.Include(vcl::csNoDesignVisible);
    SetControlStyle(style);
    SetScrollBars(vcl::ssNone);
    // The base's construction could only ask its own MayFocus: this control never takes the focus either.
    SetTabStop(MayFocus());
}

TuxStatusBarContainerControl::~TuxStatusBarContainerControl() {
    // FStyle is cleared before ContainerDestroyed, which nulls the style's FContainer; if the
    // style is then freed, its destructor finds no container and does not free this control again.
    if (FStyle) {
        TuxStatusBarContainerPanelStyle* style = FStyle;
        FStyle = nullptr;
        style->ContainerDestroyed();
    }
}

void TuxStatusBarContainerControl::Paint() {
    if (FStyle) {
        FStyle->StatusBar().Painter().DrawContainerControl(*FStyle);
        return;
    }
    UICanvas().FillRectColor(ClientRect(), vcl::clBtnFace);
}

TuxStatusBarContainerPanelStyle::TuxStatusBarContainerPanelStyle(TuxStatusBarPanel* owner)
    : TuxStatusBarPanelStyle(owner) {
    TuxCustomStatusBar& bar = StatusBar();
    // While the bar loads or updates, no container is made and the style starts without one.
    if (bar.IsLoadingOrUpdating()) {
        return;
    }
    auto* container = new TuxStatusBarContainerControl(bar.Owner());
    if (IsDesigning(bar)) {
        // At design time the number counts up from the panel's ID until the bar's owner has no
        // component by that name, e.g. bar StatusBar1 and panel ID 3 give StatusBar1Container3, or
        // StatusBar1Container4 if that is taken; with no owner the first name is used.
        for (int32_t number = owner->ID();; ++number) {
            const rtl::UnicodeString name = bar.Name() + u"Container" + rtl::IntToStr(number);
            if (!bar.Owner() || !bar.Owner()->FindComponent(name)) {
                container->SetName(name);
                break;
            }
        }
    }
    container->SetParent(&bar);
    SetContainer(container);
}

TuxStatusBarContainerPanelStyle::~TuxStatusBarContainerPanelStyle() {
    if (!FContainer) {
        return;
    }
    TuxStatusBarContainerControl* container = FContainer;
    FContainer = nullptr;
    container->FStyle = nullptr;
    if (!StatusBar().IsLoadingOrUpdating()) {
        rtl::TComponent::Free(container);
    }
}

void TuxStatusBarContainerPanelStyle::SetAlignControl(bool value) {
    if (FAlignControl != value) {
        FAlignControl = value;
        Changed();
    }
}

void TuxStatusBarContainerPanelStyle::SetContainer(TuxStatusBarContainerControl* value) {
    if (FContainer == value) {
        return;
    }
    TuxStatusBarContainerControl* old = FContainer;
    FContainer = value;
    if (old) {
        old->FStyle = nullptr;
        // A replaced container is only unlinked; it is freed only when the panel is left with none
        // and the bar is not loading or updating.
        if (!value && !StatusBar().IsLoadingOrUpdating()) {
            rtl::TComponent::Free(old);
        }
    }
    if (value) {
        // Taking a container that another style holds unlinks it there, so one control is never
        // linked to two styles.
        if (value->FStyle) {
            value->FStyle->FContainer = nullptr;
        }
        value->FStyle = this;
    }
    VisibleChanged();
}

bool TuxStatusBarContainerPanelStyle::CanDelete() const {
    // An inherited container (csAncestor) forbids deleting the style, and FreePanelStyle then
    // throws.
    return !FContainer || !FContainer->ComponentState().Contains(rtl::TComponentState::csAncestor);
}

void TuxStatusBarContainerPanelStyle::DrawContent(TuiCanvas& canvas, const vcl::TRect& rect,
                                                  const TuxStatusBarPainter& painter) {
    TuxStatusBarPanelStyle::DrawContent(canvas, rect, painter);
    if (!FContainer) {
        return;
    }
    vcl::TRect bounds = rect;
    if (painter.ExcludesSizeGripFromPanels(StatusBar())) {
        AdjustRectForSizeGrip(bounds);
    }
    FContainer->SetBoundsRect(bounds);
    // Children are stretched only with AlignControl on and outside design time, after the
    // container's bounds are set so Width and Height are current.
    if (!FAlignControl || IsDesigning(StatusBar())) {
        return;
    }
    for (int32_t i = 0; i < FContainer->ControlCount(); ++i) {
        FContainer->Controls(i)->SetBounds(0, 0, FContainer->Width(), FContainer->Height());
    }
}

void TuxStatusBarContainerPanelStyle::VisibleChanged() {
    if (FContainer) {
        FContainer->SetVisible(Panel().Visible());
    }
}

void TuxStatusBarContainerPanelStyle::DoAssign(const TuxStatusBarPanelStyle& source) {
    TuxStatusBarPanelStyle::DoAssign(source);
    const auto* other = dynamic_cast<const TuxStatusBarContainerPanelStyle*>(&source);
    if (!other) {
        return;
    }
    FAlignControl = other->FAlignControl;
    if (!other->FContainer) {
        return;
    }
    TuxCustomStatusBar& bar = StatusBar();
    for (int32_t i = 0; i < bar.ControlCount(); ++i) {
        auto* container = dynamic_cast<TuxStatusBarContainerControl*>(bar.Controls(i));
        // The source's container is matched by name among this bar's controls; if none matches,
        // this style is left without a container.
        if (container && SameNameIgnoringCase(container->Name(), other->FContainer->Name())) {
            SetContainer(container);
            return;
        }
    }
    SetContainer(nullptr);
}

void TuxStatusBarContainerPanelStyle::ContainerDestroyed() {
    FContainer = nullptr;
    Panel().SetPanelStyleClass(nullptr);
}

} // namespace ui
