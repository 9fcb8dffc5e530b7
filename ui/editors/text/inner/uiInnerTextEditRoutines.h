#pragma once
// What the text editors read of their inner EDIT window: where the caret stands as a character index, and the
// selection and count of text changes before a key, to tell afterwards whether the key changed anything.

#include "rtl/text/StringTypes.h"
#include "vcl/system/WinTypes.h"

#include <cstdint>

namespace ui {

// The character index of the caret in an EDIT window: the end of the selection the caret stands at. Indexes are 32
// bits, so texts past 32,767 characters answer right; 0 for an empty text or a window that has no caret.
int32_t GetCaretCharIndex(HWND edit);

// The clipboard's text; False when it holds none or cannot be opened.
bool ReadClipboardText(rtl::UnicodeString& text);

// An inner edit's state before a key is processed. The text is not copied: a memo's may be megabytes, read on every
// key; the window's own count of the changes it announced stands for it.
struct TuiCustomInnerTextEditPrevState {
    bool Saved = false;
    uint32_t TextChanges = 0;
    int32_t SavedSelStart = 0;
    int32_t SavedSelLength = 0;
};

// The selection, and textChanges: how many changes of its text the window has announced so far.
void SaveInnerTextEditState(HWND edit, uint32_t textChanges, TuiCustomInnerTextEditPrevState& state);
// True when there is no window, the selection differs from state, or the window announced a change of its text since.
bool InnerTextEditStateChanged(HWND edit, uint32_t textChanges, const TuiCustomInnerTextEditPrevState& state);

} // namespace ui
