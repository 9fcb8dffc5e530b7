#include "vcl/stdctrls/ButtonControl.h"

#include "rtl/core/FlagScope.h"
#include "vcl/actions/CustomAction.h"
#include "vcl/stdctrls/ButtonActionLink.h"
#include "vcl/system/Win32.h"

namespace vcl {

// The BUTTON control captures the mouse and reports its clicks itself.
TButtonControl::TButtonControl(rtl::TComponent* owner) : TWinControl(owner) {
    SetControlStyle({csSetCaption, csDoubleClicks});
}

void TButtonControl::CreateParams(TCreateParams& params) {
    TWinControl::CreateParams(params);
    CreateSubClass(params, u"BUTTON");
    if (FWordWrap) {
        params.Style |= BS_MULTILINE;
    }
}

void TButtonControl::SetWordWrap(bool value) {
    if (value != FWordWrap) {
        FWordWrap = value;
        RecreateWnd();
    }
}

void TButtonControl::ActionChange(TBasicAction* sender, bool checkDefaults) {
    TWinControl::ActionChange(sender, checkDefaults);
    const auto* action = dynamic_cast<const TCustomAction*>(sender);
    if (action && (!checkDefaults || !GetChecked())) {
        SetCheckedWithoutClick(action->Checked());
    }
}

void TButtonControl::SetCheckedWithoutClick(bool value) {
    const rtl::TFlagScope clicksDisabled(FClicksDisabled);
    SetChecked(value);
}

const rtl::TMetaclass& TButtonControl::GetActionLinkClass() const {
    return TButtonActionLink::StaticClass();
}

} // namespace vcl
