// The main window at work: the status panel and the controls while an import or an export works and after, the
// window's messages answered at its steps, and a workbook read on a thread of its own while the window answers.

#include "app/main/WindowWork.h"

#include "rtl/core/Exceptions.h"
#include "rtl/core/JobsApart.h"
#include "tests/app/main/MainFormTestSupport.h"
#include "tests/support/TestSupport.h"
#include "tests/support/ui/MessagePump.h"
#include "ui/editors/choice/uiButton.h"
#include "ui/pagecontrol/statusbar/uxStatusBar.h"

#include <atomic>
#include <functional>

namespace {

using app_test::MainFormTest;
using test_support::Utf8;

std::string PanelText(const app::TmainForm& form) {
    return Utf8(form.uxStatusBar1->Panels().Item(0).Text());
}

TEST_F(MainFormTest, WorkShowsItsProgressInThePanelAndGivesThePanelAndTheControlsBackAtItsEnd) {
    app::TmainForm& form = ShowForm();
    const std::string idle = PanelText(form);
    form.Btn_Dir->SetEnabled(false);
    {
        app::TWindowWork work(form.uxStatusBar1->Panels().Item(0), {form.Btn_import, form.Btn_Dir});
        EXPECT_TRUE(form.Btn_import->Enabled()) << "nothing changes before the work begins";
        work.Begin(u"正在导入开票清单，请稍候……");
        EXPECT_EQ(PanelText(form), "正在导入开票清单，请稍候……");
        EXPECT_FALSE(form.Btn_import->Enabled());
        work.Step(app::StepsBetweenMessages, 25000);
        EXPECT_EQ(PanelText(form), "正在导入开票清单，请稍候……") << "not a tenth yet";
        work.Step(3 * app::StepsBetweenMessages, 10000);
        EXPECT_EQ(PanelText(form), "正在导入开票清单，请稍候……（已完成30%）");
        work.Step(2500, 2500);
        EXPECT_EQ(PanelText(form), "正在导入开票清单，请稍候……（已完成100%）");
    }
    EXPECT_EQ(PanelText(form), idle);
    EXPECT_TRUE(form.Btn_import->Enabled());
    EXPECT_FALSE(form.Btn_Dir->Enabled()) << "a control the work did not disable stays as it was";
}

// Between two rounds of messages lie StepsBetweenMessages steps: few enough to keep the window answering, not so many
// rounds that they slow the work.
TEST_F(MainFormTest, WorkAnswersTheWindowsMessagesEveryStepsBetweenMessagesStepsAndAtTheLast) {
    app::TmainForm& form = ShowForm();
    app_test::TPostedMessageProbe probe(form.Handle());
    app::TWindowWork work(form.uxStatusBar1->Panels().Item(0), {});
    work.Begin(u"正在生成开票文件，请稍候……");
    const struct {
        int32_t Done;
        int Handled;
    } steps[] = {{1, 0},
                 {app::StepsBetweenMessages - 1, 0},
                 {app::StepsBetweenMessages, 1},
                 {app::StepsBetweenMessages + 1, 0},
                 {2 * app::StepsBetweenMessages, 1},
                 {2017, 1}};
    for (const auto& step : steps) {
        probe.Handled = 0;
        probe.Post();
        work.Step(step.Done, 2017);
        EXPECT_EQ(probe.Handled, step.Handled) << step.Done;
        ui_test::ProcessPendingMessages();
    }
}

// The worker waits until the window's own share, run meanwhile, is done, and until the window has handled a message
// the worker posted: a share run only after the work, or a window that did not answer while the worker runs, would
// hold it to the end of its wait.
TEST_F(MainFormTest, WorkRunApartRunsOnAThreadOfItsOwnWhileTheWindowDoesItsShareAndAnswers) {
    app::TmainForm& form = ShowForm();
    app_test::TPostedMessageProbe probe(form.Handle());
    const HANDLE handled = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    const HANDLE shareDone = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    probe.OnHandled = [handled] { SetEvent(handled); };
    app::TWindowWork work(form.uxStatusBar1->Panels().Item(0), {});
    work.Begin(u"正在导入开票清单，请稍候……");
    std::atomic<DWORD> workerThread{0};
    DWORD shareThread = 0;
    DWORD waitedForShare = WAIT_FAILED;
    DWORD waited = WAIT_FAILED;
    work.RunApart(
        [&] {
            workerThread = GetCurrentThreadId();
            waitedForShare = WaitForSingleObject(shareDone, 60000);
            probe.Post();
            waited = WaitForSingleObject(handled, 60000);
        },
        [&] {
            shareThread = GetCurrentThreadId();
            SetEvent(shareDone);
        });
    CloseHandle(handled);
    CloseHandle(shareDone);
    EXPECT_NE(workerThread.load(), GetCurrentThreadId());
    EXPECT_EQ(shareThread, GetCurrentThreadId());
    EXPECT_EQ(waitedForShare, WAIT_OBJECT_0) << "the window's share ran while the work ran";
    EXPECT_EQ(waited, WAIT_OBJECT_0) << "the window answered while the work ran";
}

// While the window works, the jobs its thread runs apart (the columns' fit of a long list) run on threads of their
// own and the window answers its messages until they end: a job that waits for the window to handle a message it
// posted ends only so. Once the work is over, a single job runs on the window's thread again.
TEST_F(MainFormTest, WorkAnswersTheWindowsMessagesWhileJobsRunApart) {
    app::TmainForm& form = ShowForm();
    app_test::TPostedMessageProbe probe(form.Handle());
    const HANDLE handled = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    probe.OnHandled = [handled] { SetEvent(handled); };
    std::atomic<DWORD> jobThread{0};
    DWORD waited = WAIT_FAILED;
    {
        app::TWindowWork work(form.uxStatusBar1->Panels().Item(0), {});
        work.Begin(u"正在导入开票清单，请稍候……");
        rtl::RunJobsApart(1, [&](size_t) {
            jobThread = GetCurrentThreadId();
            probe.Post();
            waited = WaitForSingleObject(handled, 30000);
        });
    }
    CloseHandle(handled);
    EXPECT_NE(jobThread.load(), GetCurrentThreadId());
    EXPECT_EQ(waited, WAIT_OBJECT_0) << "the window answered while the job ran";
    rtl::RunJobsApart(1, [&](size_t) { jobThread = GetCurrentThreadId(); });
    EXPECT_EQ(jobThread.load(), GetCurrentThreadId());
}

// What either side raised comes out once the worker has ended, the work's error first; the window's share raising
// does not leave the worker running.
TEST_F(MainFormTest, WorkRunApartRaisesWhatTheWorkOrTheWindowsShareRaised) {
    app::TmainForm& form = ShowForm();
    app::TWindowWork work(form.uxStatusBar1->Panels().Item(0), {});
    work.Begin(u"正在导入开票清单，请稍候……");
    const std::function<void()> nothing = [] {};
    const std::function<void()> openError = [] { throw rtl::EFOpenError(u"Cannot open file"); };
    const std::function<void()> convertError = [] { throw rtl::EConvertError(u"Not a number"); };
    EXPECT_THROW(work.RunApart(openError, nothing), rtl::EFOpenError);
    EXPECT_THROW(work.RunApart(openError, convertError), rtl::EFOpenError);
    std::atomic<bool> workEnded{false};
    EXPECT_THROW(work.RunApart(
                     [&] {
                         Sleep(50);
                         workEnded = true;
                     },
                     convertError),
                 rtl::EConvertError);
    EXPECT_TRUE(workEnded.load()) << "the worker ended before the share's error came out";
}

} // namespace
