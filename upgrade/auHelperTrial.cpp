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

// A program that has started ends well only with exit code 0: a fault gives its exception's code, a start that failed
// a code of its own, and a program ended from outside the code it was given (the user ended it because it hung).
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

std::wstring ProgramCommandLine(const std::wstring& path, const std::wstring& parameters) {
    std::wstring line = L"\"" + path + L"\"";
    if (!parameters.empty()) {
        line += L" " + parameters;
    }
    return line;
}

void* StartProgram(const std::wstring& path, const std::wstring& parameters) {
    std::wstring line = ProgramCommandLine(path, parameters);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
        return nullptr;
    }
    CloseHandle(process.hThread);
    return process.hProcess;
}

// A program that said it started, or showed its window, is waited for to its end: a release can fail at any time, the
// first time the user imports or exports, and its old files stay until it has once ended normally. One that stayed
// silent without a window is ended, so that its file can be replaced again. The record of the announced version is
// looked for before the start, which takes it.
TauTrialResult TryUpgradedProgram(const std::wstring& path, const std::wstring& restartParams,
                                  const TauTrialLimits& limits) {
    const bool ofAnnouncedVersion =
        GetFileAttributesW(AnnouncedVersionRecordOf(path).c_str()) != INVALID_FILE_ATTRIBUTES;
    const TauStartSignal signal(path);
    const TProcessHandle process(StartProgram(path, restartParams));
    if (process.Get() == nullptr) {
        return TauTrialResult::trNotStarted;
    }
    TStartSeen seen = WaitForStart(signal, process.Get(), limits);
    if (seen.Start == TauProgramStart::psSilent && !seen.WindowSeen) {
        TerminateProcess(process.Get(), 1);
        WaitForSingleObject(process.Get(), EndedProcessMs);
        return TauTrialResult::trNotStarted;
    }
    // A window shows, the program's or the box that says why it cannot start: the user takes the time it takes.
    if (seen.Start == TauProgramStart::psSilent) {
        seen.Start = signal.WaitForStart(process.Get(), INFINITE);
    }
    if (seen.Start == TauProgramStart::psStarted) {
        WaitForSingleObject(process.Get(), INFINITE);
        return EndedAs(process.Get());
    }
    return seen.WindowSeen && !ofAnnouncedVersion ? EndedAs(process.Get()) : TauTrialResult::trNotStarted;
}

} // namespace au
