#pragma once
// The lines in sight and the selection of a Windows edit window as the window tells them, also to another process
// (Wine carries EM_GETSEL's two positions across).

#include "rtl/WindowsApi.h"

namespace ui_test {

struct TEditWindowView {
    LRESULT FirstLine = -1;
    DWORD SelStart = 0;
    DWORD SelEnd = 0;
    bool operator==(const TEditWindowView&) const = default;
};

inline TEditWindowView EditWindowViewOf(HWND edit) {
    TEditWindowView view;
    view.FirstLine = SendMessageW(edit, EM_GETFIRSTVISIBLELINE, 0, 0);
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&view.SelStart), reinterpret_cast<LPARAM>(&view.SelEnd));
    return view;
}

} // namespace ui_test
