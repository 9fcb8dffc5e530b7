// TControl: its action, the link that keeps the control in step with it, and actions offered to the control as a
// target.

#include "vcl/actions/CustomAction.h"
#include "vcl/controls/Control.h"
#include "vcl/controls/ControlActionLink.h"

namespace vcl {

TBasicAction* TControl::Action() const {
    return FActionLink ? FActionLink->Action() : nullptr;
}

void TControl::SetAction(TBasicAction* value) {
    if (value == Action()) {
        return;
    }
    if (!value) {
        ReleaseActionLink();
        return;
    }
    if (TBasicAction* previous = Action()) {
        previous->RemoveFreeNotification(this);
    }
    if (!FActionLink) {
        FActionLink.reset(static_cast<TControlActionLink*>(GetActionLinkClass().CreateInstance(this)));
        FActionLink->SetOnChange([this](rtl::TObject* sender) {
            if (sender == Action()) {
                ActionChange(Action(), false);
            }
        });
    }
    FActionLink->SetAction(value);
    ActionChange(value, value->ComponentState().Contains(rtl::TComponentState::csLoading));
    value->FreeNotification(this);
}

void TControl::ReleaseActionLink() {
    if (!FActionLink) {
        return;
    }
    if (TBasicAction* action = Action()) {
        action->RemoveFreeNotification(this);
    }
    FActionLink.reset();
}

void TControl::InitiateAction() {
    if (FActionLink) {
        FActionLink->Update();
    }
}

void TControl::ActionChange(TBasicAction* sender, bool checkDefaults) {
    const auto* action = dynamic_cast<const TCustomAction*>(sender);
    if (!action) {
        return;
    }
    if (!checkDefaults || Caption().empty()) {
        SetCaption(action->Caption());
    }
    if (!checkDefaults || Enabled()) {
        SetEnabled(action->Enabled());
    }
    if (!checkDefaults || Hint().empty()) {
        SetHint(action->Hint());
    }
    if (!checkDefaults || Visible()) {
        SetVisible(action->Visible());
    }
}

const rtl::TMetaclass& TControl::GetActionLinkClass() const {
    return TControlActionLink::StaticClass();
}

bool TControl::ExecuteAction(TBasicAction* action) {
    if (!action->HandlesTarget(this)) {
        return false;
    }
    action->ExecuteTarget(this);
    return true;
}

bool TControl::UpdateAction(TBasicAction* action) {
    if (!action->HandlesTarget(this)) {
        return false;
    }
    action->UpdateTarget(this);
    return true;
}

} // namespace vcl
