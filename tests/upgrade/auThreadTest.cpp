// Worker threads: calls reach the UI thread through the shared thread window, exceptions reach the handler there,
// a new run detaches the one in progress, and a wait that times out lets the run go.

#include "upgrade/auThread.h"

#include "UpgradeTestSupport.h"
#include "rtl/WindowsApi.h"
#include "rtl/core/Exceptions.h"

#include <atomic>
#include <gtest/gtest.h>
#include <memory>

namespace {

using au::TauCustomThread;
using au::TauEventThread;

using au_test::PumpMessagesUntil;

// Owns a TauCustomThread with no owner through TComponentDeleter. The arrow operator lets tests
// call the component directly.
struct ThreadComponent {
    std::unique_ptr<TauCustomThread, rtl::TComponentDeleter> Thread{new TauCustomThread(nullptr)};
    TauCustomThread* operator->() const { return Thread.get(); }
};

TEST(auThread, TheRunIsOnAWorkerAndItsCallsAndFinishOnTheUIThread) {
    ThreadComponent component;
    const DWORD uiThread = GetCurrentThreadId();
    DWORD workerThread = 0;
    DWORD callThread = 0;
    DWORD finishThread = 0;
    int32_t finishedWith = -1;
    component->SetOnExecute([&](TauEventThread& thread, int32_t& exitCode) {
        workerThread = GetCurrentThreadId();
        thread.Synchronize([&] { callThread = GetCurrentThreadId(); });
        exitCode = 7;
    });
    component->SetOnFinish([&](TauCustomThread&, int32_t exitCode) {
        finishThread = GetCurrentThreadId();
        finishedWith = exitCode;
    });
    // With WaitForRun set, Execute returns only after the run has finished and OnFinish has fired.
    // So the checks below read the results without pumping messages.
    component->SetWaitForRun(true);
    ASSERT_TRUE(component->Execute());
    EXPECT_NE(workerThread, 0u);
    EXPECT_NE(workerThread, uiThread);
    EXPECT_EQ(callThread, uiThread);
    EXPECT_EQ(finishThread, uiThread);
    EXPECT_EQ(finishedWith, 7);
    EXPECT_FALSE(component->Running());

    // A second run is a fresh thread.
    finishedWith = -1;
    ASSERT_TRUE(component->Execute());
    EXPECT_EQ(finishedWith, 7);
}

TEST(auThread, AnExceptionOnTheWorkerReachesTheHandlerOnTheUIThreadAndTheRunStillFinishes) {
    ThreadComponent component;
    const DWORD uiThread = GetCurrentThreadId();
    std::u16string message;
    DWORD handlerThread = 0;
    bool finished = false;
    component->SetOnExecute([](TauEventThread&, int32_t&) { throw rtl::EConvertError(u"bad value"); });
    component->SetOnException([&](TauCustomThread&, std::exception_ptr error) {
        handlerThread = GetCurrentThreadId();
        try {
            std::rethrow_exception(error);
        } catch (const rtl::Exception& e) {
            message = e.Message();
        }
    });
    component->SetOnFinish([&](TauCustomThread&, int32_t) { finished = true; });
    // WaitForRun is not set here, so WaitFor waits for the run. The checks show the handler and
    // OnFinish have run by then.
    component->Execute();
    component->WaitFor();
    EXPECT_EQ(message, u"bad value");
    EXPECT_EQ(handlerThread, uiThread);
    EXPECT_TRUE(finished);
}

TEST(auThread, WithoutHandlingAnExceptionOfACallIsRaisedAgainOnTheWorker) {
    ThreadComponent component;
    // With handling off, an exception thrown inside Synchronize is rethrown on the worker. The
    // first is caught there; the second leaves OnExecute, so it becomes the thread's
    // FatalException and OnException is not called.
    component->SetHandleExceptions(false);
    bool caughtOnWorker = false;
    bool handlerCalled = false;
    component->SetOnExecute([&](TauEventThread& thread, int32_t&) {
        try {
            thread.Synchronize([] { throw rtl::EConvertError(u"from the UI thread"); });
        } catch (const rtl::EConvertError&) {
            caughtOnWorker = true;
        }
        thread.Synchronize([] { throw rtl::EConvertError(u"not caught"); });
    });
    component->SetOnException([&](TauCustomThread&, std::exception_ptr) { handlerCalled = true; });
    component->Execute();
    component->WaitFor();
    EXPECT_TRUE(caughtOnWorker);
    EXPECT_FALSE(handlerCalled);
    EXPECT_NE(component->Thread().FatalException(), nullptr);
}

TEST(auThread, ExecuteDuringARunDetachesItAndDropsItsCalls) {
    ThreadComponent component;
    std::atomic<bool> firstStarted = false;
    std::atomic<bool> firstEnded = false;
    std::atomic<int> runs = 0;
    int callsServed = 0;
    int finishes = 0;
    // The first run spins until terminated, then makes one call. The second Execute detaches the
    // first run, so that late call is dropped. callsServed and finishes stay at 1, both from the
    // second run.
    component->SetOnExecute([&](TauEventThread& thread, int32_t&) {
        // runs is atomic because both workers increment it.
        if (runs++ == 0) {
            firstStarted = true;
            while (!thread.Terminated()) {
                Sleep(1);
            }
            thread.Synchronize([&] { ++callsServed; });
            firstEnded = true;
            return;
        }
        thread.Synchronize([&] { ++callsServed; });
    });
    component->SetOnFinish([&](TauCustomThread&, int32_t) { ++finishes; });
    component->Execute();
    // Messages are pumped so that the thread window can serve the worker's calls while the test
    // waits.
    ASSERT_TRUE(PumpMessagesUntil([&] { return firstStarted.load(); }));
    EXPECT_TRUE(component->Running());
    component->Execute();
    component->WaitFor();
    EXPECT_TRUE(PumpMessagesUntil([&] { return firstEnded.load(); }));
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(callsServed, 1);
    EXPECT_EQ(finishes, 1);
}

TEST(auThread, AWaitThatTimesOutLetsTheRunGoAndSaysSo) {
    ThreadComponent component;
    std::atomic<bool> ended = false;
    bool timedOut = false;
    component->SetOnExecute([&](TauEventThread& thread, int32_t&) {
        while (!thread.Terminated()) {
            Sleep(1);
        }
        ended = true;
    });
    component->SetOnWaitTimeout([&](TauCustomThread&) { timedOut = true; });
    component->SetWaitForRun(true);
    // A 50 ms wait cannot outlast a run that loops until terminated. Execute returns false,
    // OnWaitTimeout fires, and the run still ends afterwards.
    component->SetWaitTimeout(50);
    EXPECT_FALSE(component->Execute());
    EXPECT_TRUE(timedOut);
    EXPECT_TRUE(PumpMessagesUntil([&] { return ended.load(); }));
}

TEST(auThread, ComponentsShareOneThreadWindowThatGoesWithTheLast) {
    // Waits until a window left by earlier tests is gone, so the first component must create a
    // fresh one.
    PumpMessagesUntil([] { return au::ThreadWindow() == nullptr; });
    auto first = std::make_unique<ThreadComponent>();
    const HWND window = au::ThreadWindow();
    ASSERT_NE(window, nullptr);
    wchar_t className[64] = {};
    GetClassNameW(window, className, 64);
    EXPECT_STREQ(className, au::ThreadWindowClassName);
    auto second = std::make_unique<ThreadComponent>();
    EXPECT_EQ(au::ThreadWindow(), window);
    first.reset();
    // A predicate that is never true just pumps messages for the given span. The window must
    // outlive the first component while the second is alive.
    PumpMessagesUntil([] { return false; }, 10);
    EXPECT_EQ(au::ThreadWindow(), window);
    second.reset();
    EXPECT_TRUE(PumpMessagesUntil([] { return au::ThreadWindow() == nullptr; }));
    EXPECT_FALSE(IsWindow(window));
}

// A window class of the thread window's name left by other code, with its own procedure, would swallow the calls.
TEST(auThread, AClassOfTheThreadWindowsNameWithAnotherProcedureIsReplaced) {
    ASSERT_TRUE(PumpMessagesUntil([] { return au::ThreadWindow() == nullptr; }));
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    // Registers the class name with DefWindowProcW, which would swallow the calls. The test passes
    // only if the component replaces the class, so the Synchronize call still arrives.
    UnregisterClassW(au::ThreadWindowClassName, instance);
    WNDCLASSW foreign{};
    foreign.lpfnWndProc = &DefWindowProcW;
    foreign.hInstance = instance;
    foreign.lpszClassName = au::ThreadWindowClassName;
    ASSERT_NE(RegisterClassW(&foreign), 0);
    ThreadComponent component;
    bool called = false;
    component->SetOnExecute([&](TauEventThread& thread, int32_t&) { thread.Synchronize([&] { called = true; }); });
    component->SetWaitForRun(true);
    ASSERT_TRUE(component->Execute());
    EXPECT_TRUE(called);
}

// A run that counts until it is asked to stop.
struct CountingRun {
    // Both fields are atomic: the worker writes them and the test thread reads them.
    std::atomic<int> Count = 0;
    std::atomic<bool> Ended = false;
    void Install(TauCustomThread& component) {
        component.SetOnExecute([this](TauEventThread& thread, int32_t&) {
            while (!thread.Terminated()) {
                ++Count;
                Sleep(1);
            }
            Ended = true;
        });
    }
    // Whether the count stays put for a tenth of a second.
    bool StandsStill() {
        // Samples the count, sleeps 100 ms and compares. A running loop adds about one per
        // millisecond.
        const int before = Count;
        Sleep(100);
        return Count == before;
    }
    // Whether the count moves on, waiting as long as a loaded machine may take.
    bool MovesOn() {
        const int before = Count;
        return PumpMessagesUntil([&] { return Count != before; });
    }
};

TEST(auThread, ASuspendedRunStandsStillUntilEachSuspendIsResumed) {
    ThreadComponent component;
    CountingRun run;
    run.Install(*component.Thread);
    // A fresh component reports Suspended until Execute starts a run.
    EXPECT_TRUE(component->Suspended());
    component->Execute();
    EXPECT_FALSE(component->Suspended());
    ASSERT_TRUE(PumpMessagesUntil([&] { return run.Count > 0; }));

    component->SetSuspended(true);
    EXPECT_TRUE(component->Thread().Suspended());
    EXPECT_TRUE(run.StandsStill());
    // Suspends are counted: after one extra Suspend and one Resume, the thread is still held. Only
    // the second Resume lets the count move again.
    component->Thread().Suspend();
    component->Thread().Resume();
    EXPECT_TRUE(component->Thread().Suspended()) << "one Suspend still holds it";
    EXPECT_TRUE(run.StandsStill());
    component->Thread().Resume();
    EXPECT_FALSE(component->Thread().Suspended());
    EXPECT_TRUE(run.MovesOn());

    // Setting and then clearing the Suspended setting leaves the run going.
    component->SetSuspended(true);
    component->SetSuspended(false);
    EXPECT_TRUE(run.MovesOn());
    component->Terminate(false);
    component->WaitFor();
    EXPECT_TRUE(run.Ended);
}

TEST(auThread, ClearingTheSuspendedSettingStartsARunAndTheRunsCloneKeepsPriorityAndHandlers) {
    ThreadComponent component;
    int finishes = 0;
    std::atomic<int> runs = 0;
    std::atomic<int> priority = -100;
    component->SetOnExecute([&](TauEventThread&, int32_t& exitCode) {
        priority = GetThreadPriority(GetCurrentThread());
        exitCode = ++runs;
    });
    component->SetOnFinish([&](TauCustomThread&, int32_t) { ++finishes; });
    component->SetPriority(au::TThreadPriority::tpLower);
    // Clearing Suspended starts a run without Execute. WaitFor returns its exit code, 1.
    component->SetSuspended(false);
    EXPECT_EQ(component->WaitFor(), 1);
    EXPECT_TRUE(PumpMessagesUntil([&] { return finishes == 1; }));

    component->Terminate(true);
    EXPECT_EQ(component->Priority(), au::TThreadPriority::tpLower);
    component->SetWaitForRun(true);
    ASSERT_TRUE(component->Execute());
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(finishes, 2);
    EXPECT_EQ(priority, au::ThreadPrioritySystemValue(au::TThreadPriority::tpLower));
}

TEST(auThread, ARunSuspendedWhenItsComponentGoesStillEnds) {
    CountingRun run;
    {
        ThreadComponent component;
        run.Install(*component.Thread);
        component->Execute();
        ASSERT_TRUE(PumpMessagesUntil([&] { return run.Count > 0; }));
        // The thread is held twice when the component is destroyed. Ended must still become true,
        // so destruction lets the run go on and finish.
        component->SetSuspended(true);
        component->Thread().Suspend();
    }
    EXPECT_TRUE(PumpMessagesUntil([&] { return run.Ended.load(); }));
}

TEST(auThread, PrioritiesMapToTheSystemTableAndOthersReadAsNormal) {
    EXPECT_EQ(au::ThreadPrioritySystemValue(au::TThreadPriority::tpIdle), -15);
    EXPECT_EQ(au::ThreadPrioritySystemValue(au::TThreadPriority::tpLower), -1);
    EXPECT_EQ(au::ThreadPrioritySystemValue(au::TThreadPriority::tpTimeCritical), 15);
    EXPECT_EQ(au::ThreadPriorityFromSystemValue(2), au::TThreadPriority::tpHighest);
    // 5 is not in the table, so it reads as tpNormal.
    EXPECT_EQ(au::ThreadPriorityFromSystemValue(5), au::TThreadPriority::tpNormal);
    ThreadComponent component;
    component->SetPriority(au::TThreadPriority::tpLowest);
    EXPECT_EQ(component->Priority(), au::TThreadPriority::tpLowest);
}

} // namespace
