#include "app/main/WindowWork.h"

#include "app/main/MainTexts.h"
#include "rtl/WindowsApi.h"
#include "rtl/numbers/NumberConversions.h"
#include "ui/pagecontrol/statusbar/uxStatusBarPanels.h"
#include "vcl/controls/Control.h"
#include "vcl/forms/Application.h"

#include <exception>
#include <system_error>
#include <thread>
#include <utility>

namespace app {

namespace {

// An event handle closed with its scope.
class TEventHandle {
public:
    TEventHandle() : FHandle(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {
        if (FHandle == nullptr) {
            throw std::system_error(static_cast<int>(GetLastError()), std::system_category());
        }
    }
    TEventHandle(const TEventHandle&) = delete;
    TEventHandle& operator=(const TEventHandle&) = delete;
    ~TEventHandle() { CloseHandle(FHandle); }

    HANDLE Get() const { return FHandle; }

private:
    HANDLE FHandle;
};

} // namespace

TWindowWork::TWindowWork(ui::TuxStatusBarPanel& panel, std::vector<vcl::TControl*> controls)
    : FPanel(panel), FControls(std::move(controls)) {}

void TWindowWork::Begin(rtl::UnicodeStringView title) {
    FWorking = true;
    FTitle = title;
    FPanelText = FPanel.Text();
    FFocus = GetFocus();
    for (vcl::TControl* control : FControls) {
        if (control->Enabled()) {
            control->SetEnabled(false);
            FDisabled.push_back(control);
        }
    }
    FPanel.SetText(FTitle);
    FPartShown = 0;
    FThreadId = GetCurrentThreadId();
    FJobsWaiter.emplace(static_cast<rtl::IJobsWaiter&>(*this));
    AnswerMessages();
}

TWindowWork::~TWindowWork() {
    Finish();
}

void TWindowWork::Finish() {
    if (!std::exchange(FWorking, false)) {
        return;
    }
    FJobsWaiter.reset();
    for (vcl::TControl* control : FDisabled) {
        control->SetEnabled(true);
    }
    FDisabled.clear();
    FPanel.SetText(FPanelText);
    // Disabling the focused button took the focus from the window.
    if (GetFocus() == nullptr && FFocus != nullptr && IsWindow(FFocus) && IsWindowEnabled(FFocus)) {
        SetFocus(FFocus);
    }
}

void TWindowWork::RunApart(const std::function<void()>& work, const std::function<void()>& meanwhile) {
    const TEventHandle done;
    std::exception_ptr error;
    std::thread worker([&] {
        try {
            work();
        } catch (...) {
            error = std::current_exception();
        }
        SetEvent(done.Get());
    });
    // Caught, not thrown past the running worker: its thread is joined below whatever happens here.
    std::exception_ptr meanwhileError;
    try {
        meanwhile();
    } catch (...) {
        meanwhileError = std::current_exception();
    }
    const HANDLE handle = done.Get();
    do {
        AnswerMessages();
    } while (MsgWaitForMultipleObjectsEx(1, &handle, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE) != WAIT_OBJECT_0);
    worker.join();
    if (error) {
        std::rethrow_exception(error);
    }
    if (meanwhileError) {
        std::rethrow_exception(meanwhileError);
    }
}

void TWindowWork::Step(int32_t done, int32_t count) {
    if (done % StepsBetweenMessages != 0 && done != count) {
        return;
    }
    ShowPart(static_cast<int32_t>(int64_t{done} * PartsShown / count));
    AnswerMessages();
}

// A new text repaints the whole status bar, which costs milliseconds: the panel changes at each tenth of the work only.
void TWindowWork::ShowPart(int32_t part) {
    if (part == FPartShown) {
        return;
    }
    FPartShown = part;
    FPanel.SetText(FTitle + MainTexts::WorkDoneStart + rtl::IntToStr(part * 100 / PartsShown) + MainTexts::WorkDoneEnd);
}

void TWindowWork::AnswerMessages() {
    vcl::Application().ProcessMessages();
}

// A wake that comes between the test and the wait leaves its message in the queue, which ends the wait at once.
void TWindowWork::WaitUntil(const std::function<bool()>& finished) {
    while (!finished()) {
        AnswerMessages();
        if (finished()) {
            return;
        }
        MsgWaitForMultipleObjectsEx(0, nullptr, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    }
}

void TWindowWork::Wake() {
    PostThreadMessageW(FThreadId, WM_NULL, 0, 0);
}

} // namespace app
