#pragma once
// Actions: a command that menus, buttons and other controls share. An action runs through Execute (its OnExecute
// handler) and brings its state up to date through Update (its OnUpdate handler). Each control that takes an action
// holds an action link: the action tells its links of every change of its properties, and a link passes a change on
// to its client while the client still shows what the action showed.

#include "rtl/core/Component.h"
#include "rtl/core/Events.h"
#include "rtl/text/StringTypes.h"
#include "vcl/menus/Menus.h"

#include <cstdint>
#include <vector>

namespace vcl {

class TActionLink;

// The command: what runs it and what updates it.
class TBasicAction : public rtl::TComponent {
    RTL_DECLARE_CLASS(TBasicAction, rtl::TComponent)
public:
    explicit TBasicAction(rtl::TComponent* owner);
    ~TBasicAction() override;

    // Fires OnExecute; whether a handler ran.
    virtual bool Execute();
    // Fires OnUpdate; whether a handler ran.
    virtual bool Update();
    // An action that works on a kind of control (an edit's clipboard commands) says which targets it serves and
    // runs or updates itself for one; a plain action serves none.
    virtual bool HandlesTarget(rtl::TObject* /*target*/) { return false; }
    virtual void ExecuteTarget(rtl::TObject* /*target*/) {}
    virtual void UpdateTarget(rtl::TObject* /*target*/) {}

    const rtl::TNotifyEvent& OnExecute() const { return FOnExecute; }
    void SetOnExecute(rtl::TNotifyEvent handler) { FOnExecute = std::move(handler); }
    const rtl::TNotifyEvent& OnUpdate() const { return FOnUpdate; }
    void SetOnUpdate(rtl::TNotifyEvent handler) { FOnUpdate = std::move(handler); }

    // The links of the controls that show the action (not owned).
    const std::vector<TActionLink*>& Clients() const { return FClients; }

protected:
    // Tells every link that the action changed.
    void Change();

private:
    friend class TActionLink;
    void RegisterChanges(TActionLink* link);
    void UnRegisterChanges(TActionLink* link);

    std::vector<TActionLink*> FClients; // not owned: a link leaves the list when it goes or changes action
    rtl::TNotifyEvent FOnExecute;
    rtl::TNotifyEvent FOnUpdate;
};

// Joins a client (a control) to an action. The setters are the action's changes of one property each; a descendant
// passes each on to its client while the client still matches the action (the Is...Linked answers).
class TActionLink : public rtl::TObject {
    RTL_DECLARE_CLASS(TActionLink, rtl::TObject)
public:
    using TConstructorArgument = rtl::TObject*;

    explicit TActionLink(rtl::TObject* /*client*/) {}
    ~TActionLink() override;
    TActionLink(const TActionLink&) = delete;
    TActionLink& operator=(const TActionLink&) = delete;

    TBasicAction* Action() const { return FAction; }
    void SetAction(TBasicAction* value);
    // Runs the action for its client; whether it ran.
    virtual bool Execute();
    virtual bool Update();
    // The action changed: fires OnChange with the action as sender.
    virtual void Change();
    const rtl::TNotifyEvent& OnChange() const { return FOnChange; }
    void SetOnChange(rtl::TNotifyEvent handler) { FOnChange = std::move(handler); }

    // Whether the client follows the action's property; here: the action has such properties (a TCustomAction).
    virtual bool IsCaptionLinked() const;
    virtual bool IsCheckedLinked() const;
    virtual bool IsEnabledLinked() const;
    virtual bool IsHintLinked() const;
    virtual bool IsImageIndexLinked() const;
    virtual bool IsShortCutLinked() const;
    virtual bool IsVisibleLinked() const;
    // The action's property is about to take value; its old value still reads from the action.
    virtual void SetCaption(rtl::UnicodeStringView /*value*/) {}
    virtual void SetChecked(bool /*value*/) {}
    virtual void SetEnabled(bool /*value*/) {}
    virtual void SetHint(rtl::UnicodeStringView /*value*/) {}
    virtual void SetImageIndex(int32_t /*value*/) {}
    virtual void SetShortCut(TShortCut /*value*/) {}
    virtual void SetVisible(bool /*value*/) {}

private:
    friend class TBasicAction;
    bool IsCustomAction() const;

    TBasicAction* FAction = nullptr; // not owned
    rtl::TNotifyEvent FOnChange;
};

} // namespace vcl
