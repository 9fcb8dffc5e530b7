#pragma once
// TButtonActionLink: the action link of a button control: besides what a control takes from its action, a button
// with a checked state (a radio button, a push button down in a group) follows the action's Checked, without the
// change counting as a click.

#include "vcl/controls/ControlActionLink.h"

namespace vcl {

class TButtonControl;

class TButtonActionLink : public TControlActionLink {
    RTL_DECLARE_CLASS(TButtonActionLink, TControlActionLink)
public:
    // client is the button control.
    explicit TButtonActionLink(rtl::TObject* client);

    bool IsCheckedLinked() const override;
    void SetChecked(bool value) override;

protected:
    TButtonControl& Button() const { return *FButton; }

private:
    TButtonControl* FButton; // not owned: the button owns the link
};

} // namespace vcl
