#pragma once
// The main window while it imports or exports: a status panel says what it does and how far it has come, the
// controls that would start other work or reach the records take no input, and the window paints and answers its
// messages as the work goes (a workbook is read on a thread of its own meanwhile, and the jobs the window's thread
// runs apart, as the columns' fit, are waited for with its messages answered), so it never stands frozen.

#include "app/invoice/WorkProgress.h"
#include "rtl/core/JobsApart.h"
#include "rtl/text/StringTypes.h"
#include "vcl/system/WinTypes.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace vcl {
class TControl;
} // namespace vcl

namespace ui {
class TuxStatusBarPanel;
} // namespace ui

namespace app {

// The steps (rows read, lines written) between two rounds of the window's messages: a few milliseconds of work.
inline constexpr int32_t StepsBetweenMessages = 1000;

class TWindowWork final : public IWorkProgress, private rtl::IJobsWaiter {
public:
    // Nothing is owned; nothing changes before Begin.
    TWindowWork(ui::TuxStatusBarPanel& panel, std::vector<vcl::TControl*> controls);
    TWindowWork(const TWindowWork&) = delete;
    TWindowWork& operator=(const TWindowWork&) = delete;
    // Finishes the work.
    ~TWindowWork();

    // Shows title in the panel, disables the controls and lets the window show that at once. From now on, until the
    // work ends, jobs run apart on this thread (RunJobsApart) all go to threads of their own while the window answers
    // its messages: what a message may do then is what it may do at a step.
    void Begin(rtl::UnicodeStringView title);

    // Runs work on a thread of its own, and meanwhile here, while the window answers its messages.
    void RunApart(const std::function<void()>& work, const std::function<void()>& meanwhile) override;
    // At every StepsBetweenMessages-th step and at the last, the window answers the messages that came meanwhile, and
    // the panel shows the tenths of the work done.
    void Step(int32_t done, int32_t count) override;
    // When the work has begun, the panel's text, the controls and the focus come back as they were; once.
    void Finish() override;

private:
    static constexpr int32_t PartsShown = 10;

    void ShowPart(int32_t part);
    void AnswerMessages();
    void WaitUntil(const std::function<bool()>& finished) override;
    // Wakes the window's thread with a message of its own.
    void Wake() override;
    void Answer() override { AnswerMessages(); }

    ui::TuxStatusBarPanel& FPanel;
    std::vector<vcl::TControl*> FControls;
    bool FWorking = false;
    rtl::UnicodeString FTitle;
    rtl::UnicodeString FPanelText;
    int32_t FPartShown = 0;
    // The controls this work disabled, to be enabled again.
    std::vector<vcl::TControl*> FDisabled;
    HWND FFocus = nullptr;  // the window that had the focus; not owned
    uint32_t FThreadId = 0; // the window's thread
    std::optional<rtl::TJobsWaiterScope> FJobsWaiter;
};

} // namespace app
