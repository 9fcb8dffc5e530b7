/*
 * Adds the displayed properties and the enabled check to an action. Every setter goes through
 * ChangeProperty, which calls the matching setter on every link before storing the new value.
 * SetActionList moves the action between lists, and the lists' AddAction and RemoveAction keep
 * both sides in step.
 */
#include "vcl/actions/CustomAction.h"

#include "vcl/actions/ActionList.h"

namespace vcl {

TCustomAction::TCustomAction(rtl::TComponent* owner) : TBasicAction(owner) {}

TCustomAction::~TCustomAction() {
    // Leaves its list so the list does not keep a pointer to a freed action.
    SetActionList(nullptr);
}

bool TCustomAction::Execute() {
    // Update runs first so an OnUpdate handler can disable the action before the enabled check.
    Update();
    return FEnabled && TBasicAction::Execute();
}

template <class TValue, class TArgument>
void TCustomAction::ChangeProperty(TValue& field, TArgument value, void (TActionLink::*linkSetter)(TArgument)) {
    // An unchanged value calls no link and stores nothing.
    if (field == value) {
        return;
    }
    // Links are copied because a link's setter may detach its client from the action.
    const std::vector<TActionLink*> links = Clients();
    for (TActionLink* link : links) {
        (link->*linkSetter)(value);
    }
    // Stored only after the links have run, so during their setters they still read the old value.
    field = TValue(value);
}

void TCustomAction::SetCaption(rtl::UnicodeStringView value) {
    ChangeProperty(FCaption, value, &TActionLink::SetCaption);
}

void TCustomAction::SetChecked(bool value) {
    ChangeProperty(FChecked, value, &TActionLink::SetChecked);
}

void TCustomAction::SetEnabled(bool value) {
    ChangeProperty(FEnabled, value, &TActionLink::SetEnabled);
}

void TCustomAction::SetHint(rtl::UnicodeStringView value) {
    ChangeProperty(FHint, value, &TActionLink::SetHint);
}

void TCustomAction::SetImageIndex(int32_t value) {
    ChangeProperty(FImageIndex, value, &TActionLink::SetImageIndex);
}

void TCustomAction::SetShortCut(TShortCut value) {
    ChangeProperty(FShortCut, value, &TActionLink::SetShortCut);
}

void TCustomAction::SetVisible(bool value) {
    ChangeProperty(FVisible, value, &TActionLink::SetVisible);
}

void TCustomAction::SetActionList(TActionList* value) {
    if (value == FActionList) {
        return;
    }
    // RemoveAction and AddAction set FActionList themselves, so it changes only through them.
    if (FActionList) {
        FActionList->RemoveAction(this);
    }
    if (value) {
        value->AddAction(this);
    }
    // Links are told the list changed, because the image an ImageIndex names comes from the list's
    // images.
    Change();
}

} // namespace vcl
