#include "upgrade/auHelperTrial.h"

#include "rtl/WindowsApi.h"
#include "upgrade/auHelperInstall.h"
#include "upgrade/auHelperWindow.h"

#include <algorithm>

namespace au {

namespace {

// How long one wait for the signal lasts before the helper's window is served again.
constexpr uint32_t WaitSliceMs = 50;
// How long a process ended by the helper may take to go.
constexpr uint32_t EndedProcessMs = 5000;

// A process's handle, closed when it goes.
class TProcessHandle {
public:
    explicit TProcessHandle(void* handle) : FHandle(static_cast<HANDLE>(handle)) {}
    ~TProcessHandle() {
        if (FHandle != nullptr) {
            CloseHandle(FHandle);
        }
    }
    TProcessHandle(const TProcessHandle&) = delete;
    TProcessHandle& operator=(const TProcessHandle&) = delete;

    HANDLE Get() const { return FHandle; }

private:
    HANDLE FHandle;
};

void ServeMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// What EnumWindows looks for: a visible top-level window of a process.
struct TWindowSearch {
    DWORD ProcessId;
    bool Found;
};

BOOL CALLBACK FindVisibleWindow(HWND window, LPARAM parameter) {
    auto& search = *reinterpret_cast<TWindowSearch*>(parameter);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    search.Found = owner == search.ProcessId && IsWindowVisible(window);
    return !search.Found;
}

// Whether the process shows a top-level window: what the user sees of a program.
bool ShowsWindow(DWORD processId) {
    TWindowSearch search{processId, false};
    EnumWindows(FindVisibleWindow, reinterpret_cast<LPARAM>(&search));
    return search.Found;
}

// A program that has started ends well only with exit code 0: a fault gives its exception's code, and so does a
// program ended from outside, which the user ended because it hung.
TauTrialResult EndedAs(HANDLE process) {
    DWORD exitCode = 1;
    GetExitCodeProcess(process, &exitCode);
    return exitCode == 0 ? TauTrialResult::trStarted : TauTrialResult::trEndedAfterStart;
}

// What the wait for the program's start saw: how it came up, and whether a window of it showed meanwhile.
struct TStartSeen {
    TauProgramStart Start;
    bool WindowSeen;
};

// Waits for the signal a slice at a time, so that the helper's window is shown, painted and hidden meanwhile: it shows
// after its delay while nothing of the program shows, and goes once a window of it does.
TStartSeen WaitForStart(const TauStartSignal& signal, HANDLE process, const TauTrialLimits& limits) {
    TauStartingWindow window;
    const DWORD processId = GetProcessId(process);
    const ULONGLONG start = GetTickCount64();
    bool windowSeen = false;
    for (;;) {
        ServeMessages();
        const ULONGLONG elapsed = GetTickCount64() - start;
        const uint32_t slice = elapsed >= limits.StartMs
                                   ? 0
                                   : static_cast<uint32_t>(std::min<ULONGLONG>(WaitSliceMs, limits.StartMs - elapsed));
        const TauProgramStart seen = signal.WaitForStart(process, slice);
        windowSeen = windowSeen || ShowsWindow(processId);
        if (seen != TauProgramStart::psSilent || slice == 0) {
            return {seen, windowSeen};
        }
        window.SetVisible(!windowSeen && elapsed + slice >= limits.WindowDelayMs);
    }
}

} // namespace

void* StartProgram(const std::wstring& path, const std::wstring& parameters) {
    std::wstring line = L"\"" + path + L"\"";
    if (!parameters.empty()) {
        line += L" " + parameters;
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
        return nullptr;
    }
    CloseHandle(process.hThread);
    return process.hProcess;
}

// A program that said it started is watched for a while, since a release can fail soon after its start; one whose
// window showed without a word is waited for to its end. One that stayed silent without a window is ended, so that
// its file can be replaced again.
TauTrialResult TryUpgradedProgram(const std::wstring& path, const std::wstring& restartParams,
                                  const TauTrialLimits& limits) {
    const TauStartSignal signal(path);
    const TProcessHandle process(StartProgram(path, restartParams));
    if (process.Get() == nullptr) {
        return TauTrialResult::trNotStarted;
    }
    const TStartSeen seen = WaitForStart(signal, process.Get(), limits);
    switch (seen.Start) {
    case TauProgramStart::psStarted:
        return WaitForSingleObject(process.Get(), limits.WatchMs) == WAIT_TIMEOUT ? TauTrialResult::trStarted
                                                                                  : EndedAs(process.Get());
    case TauProgramStart::psEnded:
        return seen.WindowSeen ? EndedAs(process.Get()) : TauTrialResult::trNotStarted;
    case TauProgramStart::psSilent:
        break;
    }
    if (seen.WindowSeen) {
        WaitForSingleObject(process.Get(), INFINITE);
        return EndedAs(process.Get());
    }
    TerminateProcess(process.Get(), 1);
    WaitForSingleObject(process.Get(), EndedProcessMs);
    return TauTrialResult::trNotStarted;
}

} // namespace au
