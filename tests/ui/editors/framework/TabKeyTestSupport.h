#pragma once
// The check that Tab leaves a control of the editors' library as it leaves any other control of a form.

#include "rtl/WindowsApi.h"
#include "tests/support/ui/MessagePump.h"
#include "tests/support/ui/SyntheticInput.h"
#include "tests/ui/editors/framework/EditorTestForms.h"
#include "vcl/forms/Form.h"
#include "vcl/stdctrls/Edit.h"

#include <gtest/gtest.h>

namespace ui_test {

// Tab and Shift+Tab, each pressed with control focused, move the focus to an edit placed after it in the tab order and
// to one placed before it, as they do from any other control of the form.
inline void ExpectTabAndShiftTabMoveTheFocusOn(vcl::TForm& form, vcl::TWinControl& control) {
    auto* before = PlaceOnForm<vcl::TEdit>(form, form.ClientWidth() - 110, 10, 100, 24);
    before->SetTabOrder(0);
    auto* after = PlaceOnForm<vcl::TEdit>(form, form.ClientWidth() - 110, 50, 100, 24);
    ProcessPendingMessages();
    struct TCase {
        vcl::TShiftState Shift;
        vcl::TWinControl* Focused;
    };
    for (const TCase& c : {TCase{{}, after}, TCase{{vcl::ssShift}, before}}) {
        control.SetFocus();
        PressKey(VK_TAB, c.Shift);
        ProcessPendingMessages();
        EXPECT_TRUE(c.Focused->Focused()) << (c.Shift.IsEmpty() ? "Tab" : "Shift+Tab");
        EXPECT_FALSE(control.Focused());
    }
}

} // namespace ui_test
