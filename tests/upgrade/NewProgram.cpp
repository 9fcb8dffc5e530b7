// The program that the upgrade tests download as the newer version of the program, and that the helper's tests have
// started: a Windows program with windows, of the program's product, that leaves a file named as itself with
// ".started" beside itself when it runs, says it started as the program does once its main window shows, and ends.
// Its version, and in the variants the tests refuse its kind or product, come from its resources (NewProgram.rc).
// The variants of the trial start, which the build makes beside it, behave as broken releases do:
//   NEW_PROGRAM_HANGS                 says nothing, shows nothing and never ends;
//   NEW_PROGRAM_FAULTS_AFTER_START    shows its window, says it started, and faults a second later;
//   NEW_PROGRAM_FAULTS_LATER          shows its window, says it started, and faults eleven seconds later, as a release
//                                     that fails at the user's first import does, past a start's first seconds;
//   NEW_PROGRAM_FAULTS_AT_END         shows its window, says it started, runs until it is closed and faults on its
//                                     way out;
//   NEW_PROGRAM_SHOWS_WITHOUT_SIGNAL  shows its window without a word and runs until it is closed, as a build from
//                                     before the signal does, or a program whose error box says why it cannot start.

#include "rtl/WindowsApi.h"
#include "upgrade/auHelperInstall.h"

namespace {

enum class TBehaviour { StartsAndEnds, Hangs, FaultsAfterStart, FaultsLater, FaultsAtEnd, ShowsWithoutSignal };
#if defined(NEW_PROGRAM_HANGS)
constexpr TBehaviour Behaviour = TBehaviour::Hangs;
#elif defined(NEW_PROGRAM_FAULTS_AFTER_START)
constexpr TBehaviour Behaviour = TBehaviour::FaultsAfterStart;
#elif defined(NEW_PROGRAM_FAULTS_LATER)
constexpr TBehaviour Behaviour = TBehaviour::FaultsLater;
#elif defined(NEW_PROGRAM_FAULTS_AT_END)
constexpr TBehaviour Behaviour = TBehaviour::FaultsAtEnd;
#elif defined(NEW_PROGRAM_SHOWS_WITHOUT_SIGNAL)
constexpr TBehaviour Behaviour = TBehaviour::ShowsWithoutSignal;
#else
constexpr TBehaviour Behaviour = TBehaviour::StartsAndEnds;
#endif

// A second past the ten seconds in which an upgrade's helper once watched a new version for a fault.
constexpr UINT FaultsLaterMs = 11000;

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// The main window, shown and painted.
void ShowMainWindow() {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = WindowProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hbrBackground = GetSysColorBrush(COLOR_WINDOW);
    windowClass.lpszClassName = L"NewProgramWindow";
    RegisterClassW(&windowClass);
    const HWND window = CreateWindowExW(0, windowClass.lpszClassName, L"New program", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                        40, 40, 320, 200, nullptr, nullptr, windowClass.hInstance, nullptr);
    UpdateWindow(window);
}

// Serves the window until it is closed, or until a timer of the thread set before is due.
void ServeWindow() {
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0 && !(message.message == WM_TIMER && message.hwnd == nullptr)) {
        DispatchMessageW(&message);
    }
}

void Fault() {
    RaiseException(static_cast<DWORD>(EXCEPTION_ACCESS_VIOLATION), EXCEPTION_NONCONTINUABLE, 0, nullptr);
}

} // namespace

int main() {
    wchar_t path[MAX_PATH + 8] = {};
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    if (length == 0 || length == MAX_PATH) {
        return 1;
    }
    wchar_t started[MAX_PATH + 8] = {};
    lstrcpyW(started, path);
    lstrcatW(started, L".started");
    const HANDLE file = CreateFileW(started, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return 1;
    }
    CloseHandle(file);
    switch (Behaviour) {
    case TBehaviour::StartsAndEnds:
        au::SignalProgramStarted(path);
        return 0;
    case TBehaviour::Hangs:
        Sleep(INFINITE);
        return 0;
    case TBehaviour::FaultsAfterStart:
        ShowMainWindow();
        au::SignalProgramStarted(path);
        Sleep(1000);
        Fault();
        return 0;
    case TBehaviour::FaultsLater:
        ShowMainWindow();
        au::SignalProgramStarted(path);
        SetTimer(nullptr, 0, FaultsLaterMs, nullptr);
        ServeWindow();
        Fault();
        return 0;
    case TBehaviour::FaultsAtEnd:
        ShowMainWindow();
        au::SignalProgramStarted(path);
        ServeWindow();
        Fault();
        return 0;
    case TBehaviour::ShowsWithoutSignal:
        ShowMainWindow();
        ServeWindow();
        return 0;
    }
    return 0;
}
