#pragma once
// TControlActionLink: the action link of a control. A change of the action's caption, hint, enabling or visibility
// reaches the control while the control still shows the action's old value, so that a control the program changed
// on its own keeps its own value.

#include "vcl/actions/BasicAction.h"

namespace vcl {

class TControl;

class TControlActionLink : public TActionLink {
    RTL_DECLARE_CLASS(TControlActionLink, TActionLink)
public:
    // client is the control.
    explicit TControlActionLink(rtl::TObject* client);

    bool IsCaptionLinked() const override;
    bool IsEnabledLinked() const override;
    bool IsHintLinked() const override;
    bool IsVisibleLinked() const override;
    void SetCaption(rtl::UnicodeStringView value) override;
    void SetEnabled(bool value) override;
    void SetHint(rtl::UnicodeStringView value) override;
    void SetVisible(bool value) override;

protected:
    TControl& Client() const { return *FClient; }

private:
    TControl* FClient; // not owned: the control owns the link
};

} // namespace vcl
