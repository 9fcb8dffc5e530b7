#pragma once
// THintAction: the action that carries the application's current hint text to a control that shows hints (a status
// bar), which handles it in its ExecuteAction.

#include "vcl/actions/BasicAction.h"

namespace vcl {

class THintAction : public TBasicAction {
    RTL_DECLARE_CLASS(THintAction, TBasicAction)
public:
    explicit THintAction(rtl::UnicodeStringView hint) : TBasicAction(nullptr), FHint(hint) {}
    const rtl::UnicodeString& Hint() const { return FHint; }

private:
    rtl::UnicodeString FHint;
};

} // namespace vcl
