/*
 * Actions and the links between them and their controls. A link joins an action through SetAction,
 * which registers it in the action's FClients. The action's Change calls each registered link's
 * Change, which fires the link's OnChange. When an action is freed, its links keep existing but
 * have their action cleared. When a link is freed, it unregisters itself first.
 */
#include "vcl/actions/BasicAction.h"

#include "vcl/actions/CustomAction.h"

#include <algorithm>

namespace vcl {

TBasicAction::TBasicAction(rtl::TComponent* owner) : TComponent(owner) {}

// The links stay with their clients, which hear of the action's end through free notification.
TBasicAction::~TBasicAction() {
    // Only the back pointers are cleared, so surviving links never reach the freed action.
    // FClients is not changed while it is being walked.
    for (TActionLink* link : FClients) {
        link->FAction = nullptr;
    }
}

bool TBasicAction::Execute() {
    if (!FOnExecute) {
        return false;
    }
    // The return value reports only that a handler existed, not what the handler did.
    FOnExecute(this);
    return true;
}

bool TBasicAction::Update() {
    if (!FOnUpdate) {
        return false;
    }
    FOnUpdate(this);
    return true;
}

// A link's handler may drop the link (its control lets go of the action), so each is looked up again.
void TBasicAction::Change() {
    const std::vector<TActionLink*> links = FClients;
    for (TActionLink* link : links) {
        // A link dropped by an earlier link's handler is skipped, so a freed link is never called.
        if (std::ranges::find(FClients, link) != FClients.end()) {
            link->Change();
        }
    }
}

void TBasicAction::RegisterChanges(TActionLink* link) {
    FClients.push_back(link);
}

void TBasicAction::UnRegisterChanges(TActionLink* link) {
    std::erase(FClients, link);
}

TActionLink::~TActionLink() {
    SetAction(nullptr);
}

void TActionLink::SetAction(TBasicAction* value) {
    // Setting the same action again does nothing, so a link is never registered twice with one
    // action.
    if (value == FAction) {
        return;
    }
    if (FAction) {
        FAction->UnRegisterChanges(this);
    }
    FAction = value;
    if (FAction) {
        FAction->RegisterChanges(this);
    }
}

bool TActionLink::Execute() {
    // With no action, the link answers false instead of running anything.
    return FAction && FAction->Execute();
}

bool TActionLink::Update() {
    return FAction && FAction->Update();
}

void TActionLink::Change() {
    if (FOnChange) {
        FOnChange(FAction);
    }
}

bool TActionLink::IsCustomAction() const {
    // Each Is...Linked answer is true exactly when the action is a TCustomAction, the only kind
    // here that carries these properties.
    return dynamic_cast<const TCustomAction*>(FAction) != nullptr;
}

bool TActionLink::IsCaptionLinked() const {
    return IsCustomAction();
}

bool TActionLink::IsCheckedLinked() const {
    return IsCustomAction();
}

bool TActionLink::IsEnabledLinked() const {
    return IsCustomAction();
}

bool TActionLink::IsHintLinked() const {
    return IsCustomAction();
}

bool TActionLink::IsImageIndexLinked() const {
    return IsCustomAction();
}

bool TActionLink::IsShortCutLinked() const {
    return IsCustomAction();
}

bool TActionLink::IsVisibleLinked() const {
    return IsCustomAction();
}

} // namespace vcl
