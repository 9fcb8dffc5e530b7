/*
 * Keeps a form's actions and the image list their image indexes point into. Membership is
 * two-sided: TCustomAction::SetActionList calls AddAction or RemoveAction, which also set the
 * action's back pointer. The list watches its image list through free notification, so a freed
 * image list is dropped. A change of images reaches every action's links through each action's
 * Change.
 */
#include "vcl/actions/ActionList.h"

#include "vcl/actions/CustomAction.h"
#include "vcl/imagelists/ImageList.h"

namespace vcl {

TActionList::~TActionList() {
    // Each SetActionList(nullptr) runs RemoveAction, which erases that action, so the vector
    // shrinks until the loop ends.
    while (!FActions.empty()) {
        FActions.back()->SetActionList(nullptr);
    }
}

void TActionList::SetImages(TCustomImageList* value) {
    if (value == FImages) {
        return;
    }
    if (FImages) {
        // The old image list no longer needs to tell this list when it is freed.
        FImages->RemoveFreeNotification(this);
    }
    FImages = value;
    if (FImages) {
        FImages->FreeNotification(this);
    }
    ActionsChanged();
}

void TActionList::Notification(rtl::TComponent* component, rtl::TOperation operation) {
    TComponent::Notification(component, operation);
    if (operation == rtl::TOperation::opRemove && component == FImages) {
        // The freed image list must not be read again, so it is forgotten and the actions are
        // told.
        FImages = nullptr;
        ActionsChanged();
    }
}

void TActionList::AddAction(TCustomAction* action) {
    FActions.push_back(action);
    action->FActionList = this;
}

void TActionList::RemoveAction(TCustomAction* action) {
    std::erase(FActions, action);
    action->FActionList = nullptr;
}

void TActionList::ActionsChanged() {
    // Copies the list first, because a Change handler may add or remove actions while the loop
    // runs.
    const std::vector<TCustomAction*> actions = FActions;
    for (TCustomAction* action : actions) {
        action->Change();
    }
}

} // namespace vcl
