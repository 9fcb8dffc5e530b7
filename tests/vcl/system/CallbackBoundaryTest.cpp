// Exceptions raised inside callbacks that Windows makes never pass through Windows: under a window procedure they stop
// at the exception hook, and the frame that sent the message finds its locals as it left them; in an enumeration
// callback they stop the enumeration and reach the caller once the platform call has returned.

#include "vcl/system/CallbackBoundary.h"

#include "rtl/WindowsApi.h"
#include "rtl/core/Exceptions.h"
#include "tests/support/HeldInRegisters.h"
#include "vcl/system/UtilWindow.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using test_support::HoldAcross;
using test_support::ValuesFrom;

constexpr UINT FailingMessage = WM_APP + 11;
constexpr UINT ForwardingMessage = WM_APP + 12;

// Collects the messages of the exceptions that reach the hook while it lives.
class THandledExceptions {
public:
    THandledExceptions()
        : FPrevious(vcl::SetExceptionHandler(
              [this](rtl::TObject*, std::exception_ptr error) { Messages.push_back(vcl::ExceptionMessage(error)); })) {}
    ~THandledExceptions() { vcl::SetExceptionHandler(std::move(FPrevious)); }

    std::vector<std::u16string> Messages;

private:
    vcl::TExceptionHandler FPrevious;
};

// A hidden window whose handler raises for FailingMessage and, for ForwardingMessage, sends FailingMessage to target
// and then answers 42.
HWND AllocateTestWindow(HWND target) {
    return vcl::AllocateHWnd([target](vcl::TMessage& message) {
        if (message.Msg == FailingMessage) {
            throw rtl::EConvertError(u"bad value");
        }
        if (message.Msg == ForwardingMessage) {
            SendMessageW(target, FailingMessage, 0, 0);
            message.Result = 42;
        }
    });
}

TEST(CallbackBoundary, AnExceptionUnderAWindowProcedureStopsAtTheHookAndTheSenderKeepsItsLocals) {
    const THandledExceptions handled;
    HWND failing = AllocateTestWindow(nullptr);
    HWND forwarding = AllocateTestWindow(failing);
    volatile double seed = 17.0;
    LRESULT forwarded = 0;

    EXPECT_TRUE(HoldAcross(seed, [&] { SendMessageW(failing, FailingMessage, 0, 0); }) == ValuesFrom(seed));
    EXPECT_TRUE(HoldAcross(seed, [&] { forwarded = SendMessageW(forwarding, ForwardingMessage, 0, 0); }) ==
                ValuesFrom(seed));

    EXPECT_EQ(forwarded, 42) << "the handler that sent the failing message went on";
    EXPECT_EQ(handled.Messages, (std::vector<std::u16string>{u"bad value", u"bad value"}));
    vcl::DeallocateHWnd(forwarding);
    vcl::DeallocateHWnd(failing);
}

struct TWindowScan {
    int Calls = 0;
    int FailAt = 0;
    vcl::TCallbackBoundary Boundary;
};

BOOL CALLBACK ScanWindow(HWND, LPARAM context) {
    auto& scan = *reinterpret_cast<TWindowScan*>(context);
    return scan.Boundary.Run([&scan] {
        if (++scan.Calls == scan.FailAt) {
            throw rtl::EConvertError(u"window " + std::u16string(1, static_cast<char16_t>(u'0' + scan.Calls)));
        }
    });
}

TEST(CallbackBoundary, AnEnumerationCallbackThatRaisesStopsTheEnumerationAndTheCallerGetsTheException) {
    std::vector<HWND> windows;
    for (int i = 0; i < 3; ++i) {
        windows.push_back(AllocateTestWindow(nullptr));
    }
    volatile double seed = 23.0;
    TWindowScan scan;
    scan.FailAt = 2;

    EXPECT_TRUE(HoldAcross(seed, [&] {
                    EnumThreadWindows(GetCurrentThreadId(), ScanWindow, reinterpret_cast<LPARAM>(&scan));
                }) == ValuesFrom(seed));

    EXPECT_EQ(scan.Calls, 2) << "no window is visited after the failure";
    try {
        scan.Boundary.RaiseKept();
        ADD_FAILURE() << "the failure was not raised";
    } catch (const rtl::EConvertError& error) {
        EXPECT_EQ(error.Message(), u"window 2");
    }
    EXPECT_NO_THROW(scan.Boundary.RaiseKept()) << "raised once";
    for (HWND window : windows) {
        vcl::DeallocateHWnd(window);
    }
}

TEST(CallbackBoundary, AnEnumerationWithoutFailureVisitsEveryWindowAndRaisesNothing) {
    std::vector<HWND> windows;
    for (int i = 0; i < 3; ++i) {
        windows.push_back(AllocateTestWindow(nullptr));
    }
    TWindowScan scan;
    EnumThreadWindows(GetCurrentThreadId(), ScanWindow, reinterpret_cast<LPARAM>(&scan));
    EXPECT_GE(scan.Calls, 3);
    EXPECT_NO_THROW(scan.Boundary.RaiseKept());
    for (HWND window : windows) {
        vcl::DeallocateHWnd(window);
    }
}

} // namespace
