#pragma once
// A line of a grid's popup list (a column's filter drop-down, the recent filters) clicked as a user clicks it.

#include "tests/support/ui/MessagePump.h"
#include "tests/support/ui/SyntheticInput.h"
#include "ui/grid/view/uiGridPopupListBox.h"

#include <cstdint>
#include <gtest/gtest.h>

namespace ui_test {

// A point on the line's text, or on its check box (the middle of the check area at its left), in the list's inner
// list box.
inline vcl::TPoint PopupLinePoint(ui::TuiGridPopupListBox& list, int32_t index, bool onCheckBox = false) {
    const vcl::TRect line = list.GetItemRectInContainer(index);
    const int32_t x = onCheckBox ? line.Left + list.CheckAreaWidth() / 2 : line.Right - 10;
    const vcl::TPoint inList = vcl::Point(x, (line.Top + line.Bottom) / 2);
    return list.InnerListBox().ScreenToClient(list.ClientToScreen(inList));
}

// The pointer moved onto the line, and a click there.
inline void ClickPopupLine(ui::TuiGridPopupListBox& list, int32_t index, bool onCheckBox = false) {
    ASSERT_GE(index, 0);
    MouseMove(list.InnerListBox(), PopupLinePoint(list, index, onCheckBox));
    Click(list.InnerListBox(), PopupLinePoint(list, index, onCheckBox));
    ProcessPendingMessages();
}

} // namespace ui_test
