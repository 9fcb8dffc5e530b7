#include "vcl/stdctrls/ButtonActionLink.h"

#include "vcl/actions/CustomAction.h"
#include "vcl/stdctrls/ButtonControl.h"

namespace vcl {

TButtonActionLink::TButtonActionLink(rtl::TObject* client)
    : TControlActionLink(client), FButton(&dynamic_cast<TButtonControl&>(*client)) {}

bool TButtonActionLink::IsCheckedLinked() const {
    return TControlActionLink::IsCheckedLinked() &&
           FButton->GetChecked() == static_cast<const TCustomAction*>(Action())->Checked();
}

void TButtonActionLink::SetChecked(bool value) {
    if (IsCheckedLinked()) {
        FButton->SetCheckedWithoutClick(value);
    }
}

} // namespace vcl
