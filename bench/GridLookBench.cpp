// The component tour's look bar over its grid page: the tour's whole window (every family's page, the grid's
// 200,000 sales records grouped by product on the page shown) with its look-and-feel controller on the root. Each
// look of the bar in turn (the four looks, the native look and the three skins, then back to the first) is put on the
// root as the bar's button does, and timed from the click to the end of the last paint it brings, on the wall clock
// and in processor time. The paints are counted too: those of the grid's site, and the most that any one window of
// the tour took (one is the goal: more show the user pictures that mix two looks). Best of the runs for each look. A
// timing, never a test: it asserts nothing and prints a table.

#include "bench/GridLookBench.h"

#include "bench/WindowsBenchSupport.h"
#include "rtl/WindowsApi.h"
#include "tests/tools/GalleryLooks.h"
#include "tests/tools/TourSalesRecords.h"
#include "tests/tools/TourWindow.h"
#include "ui/grid/control/uiCustomGrid.h"
#include "ui/grid/view/uiCustomGridView.h"
#include "ui/grid/view/uiGridSite.h"
#include "ui/pagecontrol/tabs/uiPageControl.h"
#include "ui/pagecontrol/tabs/uiTabSheet.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <map>
#include <string>

namespace bench {

namespace {

// The WM_PAINT messages each window of the thread handles while the counter exists, sent (UpdateWindow) or taken
// from the queue.
class TPaintCounter {
public:
    TPaintCounter() {
        Counts.clear();
        FSent = SetWindowsHookExW(WH_CALLWNDPROC, Sent, nullptr, GetCurrentThreadId());
        FTaken = SetWindowsHookExW(WH_GETMESSAGE, Taken, nullptr, GetCurrentThreadId());
    }
    ~TPaintCounter() {
        UnhookWindowsHookEx(FSent);
        UnhookWindowsHookEx(FTaken);
    }
    TPaintCounter(const TPaintCounter&) = delete;
    TPaintCounter& operator=(const TPaintCounter&) = delete;

    static int PaintsOf(HWND window) {
        const auto found = Counts.find(window);
        return found != Counts.end() ? found->second : 0;
    }
    static int AllPaints() {
        int all = 0;
        for (const auto& [window, count] : Counts) {
            all += count;
        }
        return all;
    }
    static int MostPaints() {
        int most = 0;
        for (const auto& [window, count] : Counts) {
            most = std::max(most, count);
        }
        return most;
    }

private:
    static LRESULT CALLBACK Sent(int code, WPARAM wParam, LPARAM lParam) {
        const auto* message = reinterpret_cast<const CWPSTRUCT*>(lParam);
        if (code == HC_ACTION && message->message == WM_PAINT) {
            ++Counts[message->hwnd];
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }
    static LRESULT CALLBACK Taken(int code, WPARAM wParam, LPARAM lParam) {
        const auto* message = reinterpret_cast<const MSG*>(lParam);
        if (code == HC_ACTION && wParam == PM_REMOVE && message->message == WM_PAINT) {
            ++Counts[message->hwnd];
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    static inline std::map<HWND, int> Counts;
    HHOOK FSent;
    HHOOK FTaken;
};

struct TLookStep {
    double Wall = 1e300;
    double Cpu = 1e300;
    int SitePaints = 0;
    int MostPaints = 0;
};

struct TSettled {
    double Wall;
    double Cpu;
};

constexpr size_t LookCount = std::size(gallery::GalleryLooks);
// How long the tour is watched after a look is put on: what its controls put off (posted messages, short timers)
// comes within it, and the status bar page's keyboard poll never lets it fall quiet.
constexpr double WatchMilliseconds = 1500;

// Handles the messages and paints for the watch: the time to the end of the last paint, on the wall clock and in
// processor time.
TSettled SettleAndPaint(vcl::TForm& form, Clock::time_point start, double startCpu) {
    TSettled settled{0, 0};
    int paints = -1;
    for (double elapsed = 0; elapsed < WatchMilliseconds; elapsed = MillisecondsSince(start)) {
        PumpMessages();
        RedrawWindow(form.Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        if (TPaintCounter::AllPaints() != paints) {
            paints = TPaintCounter::AllPaints();
            settled = {MillisecondsSince(start), ProcessCpuMilliseconds() - startCpu};
        }
        MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(WatchMilliseconds - elapsed), QS_ALLINPUT);
    }
    return settled;
}

// The grid's site on the tour's last page, the grid's, which the page control shows.
HWND ShowGridPage(ui::TuiPageControl& pages) {
    ui::TuiTabSheet* sheet = pages.Pages(pages.PageCount() - 1);
    pages.SetActivePage(sheet);
    for (int32_t index = 0; index < sheet->ControlCount(); ++index) {
        if (auto* grid = dynamic_cast<ui::TuiCustomGrid*>(sheet->Controls(index))) {
            return grid->ActiveView()->Site().Handle();
        }
    }
    return nullptr;
}

// One round of the bar: each look after the first, then the first again.
void RunLookRound(TLookStep (&steps)[LookCount]) {
    const TFormPtr form(new vcl::TForm(nullptr));
    HWND site = ShowGridPage(gallery::FillTourWindow(*form));
    form->Show();
    PumpMessages();
    UpdateWindow(form->Handle());
    for (size_t step = 1; step <= LookCount; ++step) {
        const size_t look = step % LookCount;
        const TPaintCounter paints;
        const Clock::time_point start = Clock::now();
        const double startCpu = ProcessCpuMilliseconds();
        gallery::ApplyGalleryLookToRoot(gallery::GalleryLooks[look]);
        const TSettled settled = SettleAndPaint(*form, start, startCpu);
        TLookStep& kept = steps[look];
        kept.Wall = std::min(kept.Wall, settled.Wall);
        kept.Cpu = std::min(kept.Cpu, settled.Cpu);
        kept.SitePaints = std::max(kept.SitePaints, TPaintCounter::PaintsOf(site));
        kept.MostPaints = std::max(kept.MostPaints, TPaintCounter::MostPaints());
    }
}

} // namespace

void RunGridLookBench(int runs) {
    TLookStep steps[LookCount];
    for (int run = 0; run < runs; ++run) {
        RunLookRound(steps);
    }
    std::printf("the tour, its grid of %d sales records shown: a look put on the root to the end of its painting, best "
                "of %d runs (paints: the most of the runs)\n",
                gallery::SalesRecordCount, runs);
    std::printf("%-32s %14s %14s %14s %14s\n", "look", "wall", "processor", "site paints", "window paints");
    for (size_t look = 0; look < LookCount; ++look) {
        const TLookStep& step = steps[look];
        const std::u16string name(gallery::GalleryLooks[look].Name);
        std::printf("%-32s %11.1f ms %11.1f ms %14d %14d\n", std::string(name.begin(), name.end()).c_str(), step.Wall,
                    step.Cpu, step.SitePaints, step.MostPaints);
    }
}

} // namespace bench
