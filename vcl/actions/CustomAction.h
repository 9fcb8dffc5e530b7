#pragma once
// TCustomAction: the action that controls show. Besides running, it carries what its controls display (caption, hint,
// image of its action list's images, shortcut) and their state (checked, enabled, visible); each change reaches the
// controls through their action links. A disabled action does not run.

#include "vcl/actions/BasicAction.h"

namespace vcl {

class TActionList;

class TCustomAction : public TBasicAction {
    RTL_DECLARE_CLASS(TCustomAction, TBasicAction)
public:
    explicit TCustomAction(rtl::TComponent* owner);
    ~TCustomAction() override;

    // Brings the state up to date (Update), then fires OnExecute when enabled; whether a handler ran.
    bool Execute() override;

    const rtl::UnicodeString& Caption() const { return FCaption; }
    void SetCaption(rtl::UnicodeStringView value);
    bool Checked() const { return FChecked; }
    void SetChecked(bool value);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool value);
    const rtl::UnicodeString& Hint() const { return FHint; }
    void SetHint(rtl::UnicodeStringView value);
    // The image of the action list's Images; -1 for none.
    int32_t ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int32_t value);
    TShortCut ShortCut() const { return FShortCut; }
    void SetShortCut(TShortCut value);
    bool Visible() const { return FVisible; }
    void SetVisible(bool value);

    // The list the action belongs to (not owned); nullptr for none.
    TActionList* ActionList() const { return FActionList; }
    void SetActionList(TActionList* value);

private:
    friend class TActionList;

    // Hands value to every link's setter (each still reads the old value from the action), then stores it. Only the
    // links decide what their clients take: a client that went its own way keeps its value.
    template <class TValue, class TArgument>
    void ChangeProperty(TValue& field, TArgument value, void (TActionLink::*linkSetter)(TArgument));

    rtl::UnicodeString FCaption;
    bool FChecked = false;
    bool FEnabled = true;
    rtl::UnicodeString FHint;
    int32_t FImageIndex = -1;
    TShortCut FShortCut = 0;
    bool FVisible = true;
    TActionList* FActionList = nullptr; // not owned: the list drops its actions when it goes
};

} // namespace vcl
