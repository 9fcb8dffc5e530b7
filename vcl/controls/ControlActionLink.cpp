#include "vcl/controls/ControlActionLink.h"

#include "vcl/actions/CustomAction.h"
#include "vcl/controls/Control.h"

namespace vcl {

namespace {

const TCustomAction& LinkedCustomAction(const TActionLink& link) {
    return static_cast<const TCustomAction&>(*link.Action());
}

} // namespace

TControlActionLink::TControlActionLink(rtl::TObject* client)
    : TActionLink(client), FClient(&dynamic_cast<TControl&>(*client)) {}

bool TControlActionLink::IsCaptionLinked() const {
    return TActionLink::IsCaptionLinked() && FClient->Caption() == LinkedCustomAction(*this).Caption();
}

bool TControlActionLink::IsEnabledLinked() const {
    return TActionLink::IsEnabledLinked() && FClient->Enabled() == LinkedCustomAction(*this).Enabled();
}

bool TControlActionLink::IsHintLinked() const {
    return TActionLink::IsHintLinked() && FClient->Hint() == LinkedCustomAction(*this).Hint();
}

bool TControlActionLink::IsVisibleLinked() const {
    return TActionLink::IsVisibleLinked() && FClient->Visible() == LinkedCustomAction(*this).Visible();
}

void TControlActionLink::SetCaption(rtl::UnicodeStringView value) {
    if (IsCaptionLinked()) {
        FClient->SetCaption(value);
    }
}

void TControlActionLink::SetEnabled(bool value) {
    if (IsEnabledLinked()) {
        FClient->SetEnabled(value);
    }
}

void TControlActionLink::SetHint(rtl::UnicodeStringView value) {
    if (IsHintLinked()) {
        FClient->SetHint(value);
    }
}

void TControlActionLink::SetVisible(bool value) {
    if (IsVisibleLinked()) {
        FClient->SetVisible(value);
    }
}

} // namespace vcl
