#pragma once
// The helper program's own small window while the new version starts: between the end of the program and the new
// version's window nothing of the program is on the screen, which is when a user starts it again or turns the machine
// off. It says that the new version is starting, under the wizard's caption, in the language of the upgrade texts;
// it stays over the other windows without taking the focus from them, and has no close box: it goes when the trial
// ends. Plain Win32, as the rest of the helper.

#include <string>

namespace au {

class TauStartingWindow {
public:
    // The window class, so that a user's tools (and the tests) can tell it.
    static constexpr wchar_t ClassName[] = L"TauStartingWindow";

    // Made hidden.
    TauStartingWindow();
    ~TauStartingWindow();
    TauStartingWindow(const TauStartingWindow&) = delete;
    TauStartingWindow& operator=(const TauStartingWindow&) = delete;

    // Shows it in the middle of the work area, or hides it.
    void SetVisible(bool visible);
    bool Visible() const;

private:
    void* FWindow; // owned
    void* FFont;   // owned
};

} // namespace au
