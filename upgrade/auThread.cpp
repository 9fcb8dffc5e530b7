// Worker threads and their calls on the UI thread through the hidden thread window.

#include "upgrade/auThread.h"

#include "rtl/WindowsApi.h"
#include "rtl/core/Exceptions.h"
#include "vcl/system/ExceptionHook.h"

#include <array>
#include <mutex>

namespace au {

namespace {

// Private messages of the thread window: the first destroys it after the last release, the second
// runs a worker's pending call.
constexpr UINT ReleaseThreadWindowMessage = 0x8FFE;
constexpr UINT ThreadCallMessage = 0x8FFF;

// The same seven pairs serve both directions: ThreadPrioritySystemValue looks up by the first
// member, ThreadPriorityFromSystemValue by the second.
constexpr std::array<std::pair<TThreadPriority, int>, 7> ThreadPriorities{{
    {TThreadPriority::tpIdle, THREAD_PRIORITY_IDLE},
    {TThreadPriority::tpLowest, THREAD_PRIORITY_LOWEST},
    {TThreadPriority::tpLower, THREAD_PRIORITY_BELOW_NORMAL},
    {TThreadPriority::tpNormal, THREAD_PRIORITY_NORMAL},
    {TThreadPriority::tpHigher, THREAD_PRIORITY_ABOVE_NORMAL},
    {TThreadPriority::tpHighest, THREAD_PRIORITY_HIGHEST},
    {TThreadPriority::tpTimeCritical, THREAD_PRIORITY_TIME_CRITICAL},
}};

// The hidden process-wide window of the window class "TauThreadWindow" through which workers run calls on the UI
// thread. The first event thread that acquires it makes it; the last release lets it go.
class TauThreadWindow {
public:
    static TauThreadWindow& Instance() {
        // A function-local static made on first use; every event thread and the window procedure
        // share this one object and its lock.
        static TauThreadWindow window;
        return window;
    }

    void Acquire() {
        const std::lock_guard lock(FLock);
        // A window left by a release whose posted message has not been handled yet is reused,
        // since FHandle is still set.
        if (FReferences == 0 && FHandle == nullptr) {
            RegisterWindowClass();
            // Windows runs a window's procedure on the thread that created it, so every
            // Synchronize call runs on the thread that made the window.
            FHandle = CreateWindowExW(0, ThreadWindowClassName, L"", 0, 0, 0, 0, 0, nullptr, nullptr,
                                      GetModuleHandleW(nullptr), nullptr);
            if (FHandle == nullptr) {
                // The count is not raised on failure, so a later Acquire tries again.
                throw rtl::EOSError(u"The thread window cannot be created");
            }
        }
        ++FReferences;
    }

    // The window goes on its own thread, by a posted message, since the last release may come from a worker.
    void Release() {
        const std::lock_guard lock(FLock);
        if (--FReferences == 0 && FHandle != nullptr) {
            PostMessageW(FHandle, ReleaseThreadWindowMessage, 0, 0);
        }
    }

    HWND Handle() {
        const std::lock_guard lock(FLock);
        return FHandle;
    }

private:
    TauThreadWindow() = default;

    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    // A class of the same name registered with another procedure (an earlier copy of this code) is replaced.
    static void RegisterWindowClass() {
        const HINSTANCE instance = GetModuleHandleW(nullptr);
        WNDCLASSW existing{};
        if (GetClassInfoW(instance, ThreadWindowClassName, &existing)) {
            if (existing.lpfnWndProc == &WindowProc) {
                return;
            }
            UnregisterClassW(ThreadWindowClassName, instance);
        }
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = &WindowProc;
        windowClass.hInstance = instance;
        windowClass.lpszClassName = ThreadWindowClassName;
        RegisterClassW(&windowClass);
    }

    // A release that a new acquire overtook leaves the window in place.
    void DestroyIfReleased() {
        const std::lock_guard lock(FLock);
        // Example: the last Release posts the message, a new event thread's Acquire raises the
        // count to 1 before it arrives, and this test then keeps the window.
        if (FReferences == 0 && FHandle != nullptr) {
            DestroyWindow(FHandle);
            FHandle = nullptr;
        }
    }

    std::recursive_mutex FLock;
    HWND FHandle = nullptr;
    int FReferences = 0;
};

// Gives an exception that no handler took to the application's exception hook.
void HandleUnclaimedException(std::exception_ptr error) noexcept {
    try {
        // Rethrowing makes the exception current again, so the hook is called from inside a
        // handler for it.
        std::rethrow_exception(error);
    } catch (...) {
        vcl::HandleCurrentException(nullptr);
    }
}

} // namespace

// The thread window's access to the run it serves.
struct TauThreadAccess {
    // Run and RunPendingCall are private; this friend lets the thread procedure and the window
    // procedure reach them.
    static void RunCall(TauEventThread& thread) { thread.RunPendingCall(); }
    static int32_t Run(TauEventThread& thread) { return thread.Run(); }
};

namespace {

DWORD WINAPI EventThreadProc(void* parameter) {
    // The parameter is the TauEventThread that the constructor gave CreateThread; Run's result
    // becomes the system thread's exit code, which WaitFor reads.
    return static_cast<DWORD>(TauThreadAccess::Run(*static_cast<TauEventThread*>(parameter)));
}

LRESULT CALLBACK TauThreadWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == ReleaseThreadWindowMessage) {
        Instance().DestroyIfReleased();
        return 0;
    }
    if (message == ThreadCallMessage) {
        // lParam carries the worker's TauEventThread; the worker is blocked in SendMessageW
        // meanwhile, so the object and its pending call stay alive.
        TauThreadAccess::RunCall(*reinterpret_cast<TauEventThread*>(lParam));
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

int ThreadPrioritySystemValue(TThreadPriority priority) {
    for (const auto& [value, system] : ThreadPriorities) {
        if (value == priority) {
            return system;
        }
    }
    return THREAD_PRIORITY_NORMAL;
}

TThreadPriority ThreadPriorityFromSystemValue(int value) {
    for (const auto& [priority, system] : ThreadPriorities) {
        if (system == value) {
            return priority;
        }
    }
    return TThreadPriority::tpNormal;
}

HWND ThreadWindow() {
    return TauThreadWindow::Instance().Handle();
}

// --- TauEventThread ---

TauEventThread::TauEventThread(TauCustomThread* owner, bool handleExceptions)
    : FOwner(owner), FHandleExceptions(handleExceptions) {
    // The window reference is taken before the system thread exists and given back when
    // CreateThread fails, so the count matches the live event threads.
    TauThreadWindow::Instance().Acquire();
    // Created suspended, with this object as the thread's parameter: nothing runs until Start.
    FHandle = CreateThread(nullptr, 0, &EventThreadProc, this, CREATE_SUSPENDED, nullptr);
    if (FHandle == nullptr) {
        TauThreadWindow::Instance().Release();
        throw rtl::EOSError(u"The worker thread cannot be created");
    }
}

TauEventThread::~TauEventThread() {
    // Reached only through Release, once both the owner and the system thread have let go.
    CloseHandle(FHandle);
    TauThreadWindow::Instance().Release();
}

int32_t TauEventThread::Run() {
    // A run detached before it got going skips its execute handler but still passes the finish
    // step and the release below.
    if (!FTerminated) {
        DoExecute();
    }
    // Cleared before OnFinish, so Running reads false inside it.
    FExecuting = false;
    if (FOnFinish) {
        Synchronize([this] {
            try {
                FOnFinish(*FOwner, FExitCode);
            } catch (...) {
                DoException(std::current_exception());
            }
        });
    }
    // Copied first: Release may delete this object, after which FExitCode can no longer be read.
    const int32_t exitCode = FExitCode;
    Release();
    return exitCode;
}

void TauEventThread::DoExecute() {
    if (!FOnExecute) {
        return;
    }
    try {
        // The handler writes the exit code through its reference; the value reaches OnFinish and
        // the system thread's exit code.
        FOnExecute(*this, FExitCode);
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        // With handle-exceptions on, the UI thread's handler gets the error; otherwise it is kept
        // for FatalException, and the run still goes on to its finish step.
        if (FHandleExceptions) {
            Synchronize([this, error] { DoException(error); });
        } else {
            FFatalException = error;
        }
    }
}

void TauEventThread::Synchronize(const std::function<void()>& call) {
    // A pointer to the caller's function, valid because SendMessageW below returns only once the
    // UI thread has handled the message.
    FPendingCall = &call;
    FCallException = nullptr;
    // Blocks the worker until the UI thread has run RunPendingCall; a dropped call comes back with
    // no exception.
    SendMessageW(ThreadWindow(), ThreadCallMessage, 0, reinterpret_cast<LPARAM>(this));
    FPendingCall = nullptr;
    if (FCallException) {
        // exchange clears the stored exception, so a later Synchronize does not raise it again.
        std::rethrow_exception(std::exchange(FCallException, nullptr));
    }
}

// On the UI thread, inside the thread window's procedure: nothing may escape into Windows.
void TauEventThread::RunPendingCall() {
    // A detached run (null owner) or a component being destroyed has its call dropped, so no
    // handler reaches a component that is going.
    if (FOwner == nullptr || FOwner->IsGoing() || FPendingCall == nullptr) {
        return;
    }
    try {
        (*FPendingCall)();
    } catch (...) {
        if (FHandleExceptions) {
            DoException(std::current_exception());
        } else {
            // Kept for Synchronize to raise again on the worker, outside the window procedure.
            FCallException = std::current_exception();
        }
    }
}

void TauEventThread::DoException(std::exception_ptr error) {
    // With no owner or no handler, the exception goes to the application's hook.
    if (FOwner == nullptr || !FOnException) {
        HandleUnclaimedException(error);
        return;
    }
    try {
        FOnException(*FOwner, error);
    } catch (...) {
        // A handler's own exception must not escape either, since this also runs inside the window
        // procedure.
        vcl::HandleCurrentException(nullptr);
    }
}

// The run counts as executing from here, so that a component is busy from the moment it starts a run.
void TauEventThread::Start() {
    FStarted = true;
    FExecuting = true;
    FSuspended = false;
    ResumeThread(FHandle);
}

void TauEventThread::Suspend() {
    if (!FStarted) {
        return;
    }
    // SuspendThread returns the previous count, or -1 on failure; only a success marks the run as
    // held.
    if (SuspendThread(FHandle) != static_cast<DWORD>(-1)) {
        FSuspended = true;
    }
}

void TauEventThread::Resume() {
    if (!FStarted) {
        Start();
    } else if (FSuspended) {
        // A count that was 1 or less (a thread that has ended among them) leaves the thread running.
        const DWORD previous = ResumeThread(FHandle);
        if (previous <= 1 || previous == static_cast<DWORD>(-1)) {
            FSuspended = false;
        }
    }
}

void TauEventThread::ResumeFully() {
    // Each Resume takes away one count; e.g. a run held by two Suspends needs two passes before
    // FSuspended clears.
    while (FSuspended) {
        Resume();
    }
}

// A run held by Suspend is let go on, or it would never end and free itself.
void TauEventThread::Detach() {
    // Cleared first, so any call the run still sends is dropped.
    FOwner = nullptr;
    FTerminated = true;
    // On a never-started run this starts it; being terminated, it skips its handler, ends, and
    // releases the system thread's reference.
    ResumeFully();
    // The owner's reference; the object is freed here only when the system thread has already
    // released its own.
    Release();
}

TauEventThread* TauEventThread::Clone() const {
    // The flag is read from the owner, not from this run, so a changed HandleExceptions takes
    // effect on the new run.
    auto* clone = new TauEventThread(FOwner, FOwner->FHandleExceptions);
    clone->FOnExecute = FOnExecute;
    clone->FOnFinish = FOnFinish;
    clone->FOnException = FOnException;
    // The owner's stored priority is applied, since a new system thread starts at normal priority.
    SetThreadPriority(clone->FHandle, ThreadPrioritySystemValue(FOwner->FPriority));
    return clone;
}

void TauEventThread::Release() {
    // fetch_sub returns the value before the decrement, so 1 means this was the last reference.
    if (FReferences.fetch_sub(1) == 1) {
        delete this;
    }
}

// --- TauCustomThread ---

TauCustomThread::TauCustomThread(rtl::TComponent* owner) : rtl::TComponent(owner) {
    // The first run exists from construction, so Thread() and the handler setters always have an
    // event thread to reach.
    FThread = new TauEventThread(this, FHandleExceptions);
}

TauCustomThread::~TauCustomThread() {
    // Not deleted: the run may still be going, so the component only gives up its reference.
    FThread->Detach();
}

bool TauCustomThread::IsGoing() const {
    const auto destroying = [](const rtl::TComponent* component) {
        return component != nullptr && component->ComponentState().Contains(rtl::TComponentState::csDestroying);
    };
    // True while this component or its owner is being destroyed; RunPendingCall and WaitForEnd
    // stop serving it then.
    return destroying(this) || destroying(Owner());
}

void TauCustomThread::ReplaceThread() {
    // The clone is installed before the old run is detached, so FThread never points at a detached
    // run.
    std::exchange(FThread, FThread->Clone())->Detach();
}

bool TauCustomThread::Execute() {
    // A system thread runs only once, and FHandleExceptions is fixed for each event thread, so
    // either case needs a fresh run.
    if (FThread->FStarted || FThread->FHandleExceptions != FHandleExceptions) {
        ReplaceThread();
    }
    FThread->Start();
    FSuspended = false;
    return !FWaitForRun || WaitForEnd();
}

void TauCustomThread::SetSuspended(bool value) {
    FSuspended = value;
    if (value) {
        // A run already held is not suspended again, so setting true twice adds at most one count.
        if (!FThread->Suspended()) {
            FThread->Suspend();
        }
    } else if (!FThread->FStarted) {
        // Clearing it before any run starts one as Execute does; with WaitForRun set this also
        // waits for the end.
        Execute();
    } else {
        FThread->ResumeFully();
    }
}

bool TauCustomThread::WaitForEnd() {
    const ULONGLONG start = GetTickCount64();
    for (;;) {
        DWORD timeout = INFINITE;
        if (FWaitTimeout != 0) {
            const ULONGLONG elapsed = GetTickCount64() - start;
            // Remaining time: with a 5000 ms limit and 1200 ms gone the wait is 3800 ms; past the
            // limit it is 0, which times out at once unless the thread has already ended.
            timeout = elapsed >= FWaitTimeout ? 0 : static_cast<DWORD>(FWaitTimeout - elapsed);
        }
        HANDLE handle = FThread->FHandle;
        // Wakes on the thread's end or on any input, which the loop below dispatches so the UI
        // keeps responding.
        const DWORD result = MsgWaitForMultipleObjects(1, &handle, FALSE, timeout, QS_ALLINPUT);
        if (result == WAIT_OBJECT_0) {
            return true;
        }
        if (result == WAIT_TIMEOUT) {
            // The run is detached and replaced, not killed.
            Terminate(true);
            if (FOnWaitTimeout) {
                FOnWaitTimeout(*this);
            }
            return false;
        }
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT) {
                // WM_QUIT is posted again so the outer message loop still sees it, and the wait
                // ends.
                PostQuitMessage(static_cast<int>(message.wParam));
                return true;
            }
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        if (IsGoing()) {
            return true;
        }
    }
}

void TauCustomThread::Terminate(bool replace) {
    if (replace) {
        ReplaceThread();
    } else {
        // Only a flag: the execute handler must check Terminated itself.
        FThread->FTerminated = true;
    }
}

int32_t TauCustomThread::WaitFor() {
    if (!FThread->FStarted) {
        return 0;
    }
    FThread->ResumeFully();
    HANDLE handle = FThread->FHandle;
    // Only sent messages wake this wait, so posted input stays in the queue.
    while (MsgWaitForMultipleObjects(1, &handle, FALSE, INFINITE, QS_SENDMESSAGE) != WAIT_OBJECT_0) {
        MSG message;
        // PeekMessageW delivers the pending sent messages, a worker's Synchronize among them;
        // without it that worker would stay blocked and the thread would never end.
        PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);
    }
    DWORD exitCode = 0;
    GetExitCodeThread(handle, &exitCode);
    return static_cast<int32_t>(exitCode);
}

TThreadPriority TauCustomThread::Priority() const {
    return ThreadPriorityFromSystemValue(GetThreadPriority(FThread->FHandle));
}

void TauCustomThread::SetPriority(TThreadPriority value) {
    // Stored as well, so that Clone gives the next run the same priority.
    FPriority = value;
    SetThreadPriority(FThread->FHandle, ThreadPrioritySystemValue(value));
}

void TauCustomThread::SetOnExecute(TauThreadExecuteEvent handler) {
    FOnExecute = std::move(handler);
    // Passed to the current run too; Clone copies the run's handlers on to the next one.
    FThread->FOnExecute = FOnExecute;
}

void TauCustomThread::SetOnFinish(TauThreadFinishEvent handler) {
    FOnFinish = std::move(handler);
    FThread->FOnFinish = FOnFinish;
}

void TauCustomThread::SetOnException(TauThreadExceptionEvent handler) {
    FOnException = std::move(handler);
    FThread->FOnException = FOnException;
}

} // namespace au
