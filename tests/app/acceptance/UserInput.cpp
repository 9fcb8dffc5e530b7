/*
 * Sends synthetic user input through SendInput: pointer moves and left clicks at absolute screen
 * points, key presses with optional Ctrl, and Unicode typing, plus a helper that places text on
 * the clipboard. The three anonymous-namespace builders fill INPUT records that the public
 * functions batch into one SendInput call, so each gesture reaches the input stream without other
 * input between its events.
 */
#include "tests/app/acceptance/UserInput.h"

#include "tests/app/acceptance/WindowQueries.h"

#include <algorithm>
#include <vector>

namespace acceptance {

namespace {

// Absolute mouse coordinates run from 0 to 65535 across the primary screen.
LONG NormalizedCoordinate(LONG pixel, int screenSize) {
    // Adding half the divisor rounds to the nearest step, and the last pixel maps to 65535: on a
    // 1920-wide screen pixel 1919 gives 65535 and pixel 960 gives 32785.
    return static_cast<LONG>((static_cast<long long>(pixel) * 65535 + (screenSize - 1) / 2) / (screenSize - 1));
}

INPUT MouseInput(DWORD flags, POINT point) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = NormalizedCoordinate(point.x, GetSystemMetrics(SM_CXSCREEN));
    input.mi.dy = NormalizedCoordinate(point.y, GetSystemMetrics(SM_CYSCREEN));
    input.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE;
    return input;
}

// With KEYEVENTF_UNICODE the UTF-16 unit travels as the scan code and no virtual key is set.
INPUT CharacterInput(wchar_t character, DWORD flags) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wScan = character;
    input.ki.dwFlags = KEYEVENTF_UNICODE | flags;
    return input;
}

INPUT KeyInput(WORD virtualKey, DWORD flags) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    input.ki.dwFlags = flags;
    return input;
}

} // namespace

bool MovePointer(POINT point) {
    INPUT move = MouseInput(MOUSEEVENTF_MOVE, point);
    SendInput(1, &move, sizeof(INPUT));
    POINT cursor{};
    // Success means the cursor now reads exactly the requested pixel; the move event alone is not
    // checked.
    return GetCursorPos(&cursor) && cursor.x == point.x && cursor.y == point.y;
}

bool ClickAt(POINT point) {
    if (!MovePointer(point)) {
        return false;
    }
    // Each half of the click carries its place: a button event without MOUSEEVENTF_MOVE lands wherever the pointer is
    // by then, and Wine may still put the pointer back where the X server last saw it (on the button that opened the
    // window now under it).
    INPUT press[] = {MouseInput(MOUSEEVENTF_MOVE | MOUSEEVENTF_LEFTDOWN, point),
                     MouseInput(MOUSEEVENTF_MOVE | MOUSEEVENTF_LEFTUP, point)};
    // False unless both the press and the release were inserted.
    return SendInput(2, press, sizeof(INPUT)) == 2;
}

bool ClickWindow(HWND window) {
    const RECT rect = ScreenRectOf(window);
    return ClickAt({(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
}

void PressKey(WORD virtualKey, bool withCtrl) {
    std::vector<INPUT> inputs;
    if (withCtrl) {
        inputs.push_back(KeyInput(VK_CONTROL, 0));
    }
    // The Ctrl press comes before the key and its release after, so the key is seen with Ctrl
    // held.
    inputs.push_back(KeyInput(virtualKey, 0));
    inputs.push_back(KeyInput(virtualKey, KEYEVENTF_KEYUP));
    if (withCtrl) {
        inputs.push_back(KeyInput(VK_CONTROL, KEYEVENTF_KEYUP));
    }
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

void TypeText(std::wstring_view text) {
    std::vector<INPUT> inputs;
    for (wchar_t character : text) {
        inputs.push_back(CharacterInput(character, 0));
        // Each UTF-16 unit gets its own press and release, so a character outside the basic plane
        // goes as two surrogate units.
        inputs.push_back(CharacterInput(character, KEYEVENTF_KEYUP));
    }
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

void PutTextOnClipboard(std::wstring_view text) {
    if (!OpenClipboard(nullptr)) {
        return;
    }
    EmptyClipboard();
    // One extra unit holds the terminating null that CF_UNICODETEXT requires.
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    auto* characters = static_cast<wchar_t*>(GlobalLock(memory));
    std::copy(text.begin(), text.end(), characters);
    characters[text.size()] = L'\0';
    GlobalUnlock(memory);
    SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();
}

} // namespace acceptance
