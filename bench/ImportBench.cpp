// The import as the user feels it: a sales list in the columns of the import template (`make_sales_list.py
// --import`) read into the main window's grid, the columns fitted and the rows painted, beside the bare read of the
// same file by the spreadsheet library. The main window is the program's own, shown at its own size; the question and
// the messages of the import are answered by the program (No: the amounts exclude tax). Medians of five runs per file,
// of the wall time and of the processor time the process used (user and kernel; the window server's and the X
// server's work is not in it): on a loaded machine the processor time is the steadier figure. Of the import's wall
// time, the filling of the records (from the end of the workbook's read to the batch's end), the batch's end, the
// column fit and the paint are shown apart, and the longest a message waited for the window's thread during the
// import (MessageWaitProbe.h): the median and the most of the runs.
// A timing, never a test: it asserts nothing and prints a table.
//
// Usage: app_import_bench.exe LIST.xlsx [LIST.xlsx ...]

#include "app/invoice/RefusedCells.h"
#include "app/invoice/SalesListImport.h"
#include "app/main/GridSalesListView.h"
#include "app/main/Main.h"
#include "app/main/MainTexts.h"
#include "app/main/RefusedCellsShown.h"
#include "app/main/WindowWork.h"
#include "bench/AppBenchSupport.h"
#include "bench/MainFormBench.h"
#include "bench/MessageWaitProbe.h"
#include "rtl/WindowsApi.h"
#include "ui/editors/choice/uiButton.h"
#include "ui/grid/control/uiCustomGrid.h"
#include "ui/grid/customtable/data/uiGridDataController.h"
#include "ui/grid/tableview/uiGridTableView.h"
#include "ui/pagecontrol/statusbar/uxStatusBar.h"
#include "xls/api/XLSSpreadsheet.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using bench::TSilentMessages;
using bench::TStopwatch;
using bench::TTimes;

constexpr int Runs = 5;

// The main window's grid, its batch end and column fit timed: where an import's time goes beside the read.
class TTimedView final : public app::ISalesListView {
public:
    TTimedView(ui::TuiGridTableView& view, app::TRefusedCellsShown& refusedCells) : FView(view, refusedCells) {}

    void BeginUpdate() override { FView.BeginUpdate(); }
    void EndUpdate() override {
        FillMilliseconds += bench::MillisecondsSince(ReadEnd);
        Time(EndUpdateMilliseconds, [this] { FView.EndUpdate(); });
    }
    void ApplyBestFit() override {
        Time(BestFitMilliseconds, [this] { FView.ApplyBestFit(); });
    }

    // Set by TTimedWork: the records are filled from the end of the workbook's read to the batch's end.
    bench::Clock::time_point ReadEnd;
    double FillMilliseconds = 0;
    double EndUpdateMilliseconds = 0;
    double BestFitMilliseconds = 0;

private:
    template <class Work>
    static void Time(double& total, Work&& work) {
        const bench::Clock::time_point start = bench::Clock::now();
        work();
        total += bench::MillisecondsSince(start);
    }

    app::TGridSalesListView FView;
};

// The window's work, telling the view when the workbook's read ended.
class TTimedWork final : public app::IWorkProgress {
public:
    TTimedWork(app::IWorkProgress& work, TTimedView& view) : FWork(work), FView(view) {}

    void RunApart(const std::function<void()>& work, const std::function<void()>& meanwhile) override {
        FWork.RunApart(work, meanwhile);
        FView.ReadEnd = bench::Clock::now();
    }
    void Step(int32_t done, int32_t count) override { FWork.Step(done, count); }

private:
    app::IWorkProgress& FWork;
    TTimedView& FView;
};

struct TImportRun {
    TTimes Read;
    TTimes Import;
    double FillMilliseconds = 0;
    double EndUpdateMilliseconds = 0;
    double BestFitMilliseconds = 0;
    double PaintMilliseconds = 0;
    double LongestWaitMilliseconds = 0;
};

TTimes BareRead(const rtl::UnicodeString& fileName) {
    xls::TXLSSpreadsheet spreadsheet(nullptr);
    const TStopwatch stopwatch;
    spreadsheet.SetFilename(fileName);
    spreadsheet.Read();
    return stopwatch.Elapsed();
}

// From the start of the import to the painted window, as after the user's answer to the tax question: the window
// says it works and answers its messages as the program's does.
TImportRun Import(app::TmainForm& form, const rtl::UnicodeString& fileName, int& messageCount) {
    TImportRun run;
    TSilentMessages messages;
    app::TRefusedCells refused;
    app::TRefusedCellsShown refusedShown(*form.uiGrid1TableView1, refused);
    TTimedView view(*form.uiGrid1TableView1, refusedShown);
    bench::TMessageWaitProbe probe;
    const TStopwatch stopwatch;
    {
        app::TWindowWork work(form.uxStatusBar1->Panels().Item(0), {form.Btn_import, form.uiGrid1});
        work.Begin(app::MainTexts::ImportInProgress);
        TTimedWork timedWork(work, view);
        app::TSalesListImport import(*form.XLS, form.uiGrid1TableView1->DataController(), refused, view, messages,
                                     timedWork);
        import.Import(fileName, false, 0, u"一千");
    }
    const bench::Clock::time_point paintStart = bench::Clock::now();
    // What the import left to repaint (the grid, the captions), as the program's message loop would.
    RedrawWindow(form.Handle(), nullptr, nullptr, RDW_ALLCHILDREN | RDW_UPDATENOW);
    bench::PumpMessages();
    run.Import = stopwatch.Elapsed();
    probe.Stop();
    run.LongestWaitMilliseconds = probe.LongestMilliseconds();
    run.PaintMilliseconds = bench::MillisecondsSince(paintStart);
    run.FillMilliseconds = view.FillMilliseconds;
    run.EndUpdateMilliseconds = view.EndUpdateMilliseconds;
    run.BestFitMilliseconds = view.BestFitMilliseconds;
    messageCount = messages.Shown;
    return run;
}

// Runs of the bare read and of the import alternate, so that a change in the machine's load falls on both.
void PrintImportFigures(app::TmainForm& form, const rtl::UnicodeString& fileName) {
    std::vector<TImportRun> runs;
    int messageCount = 0;
    for (int run = 0; run < Runs; ++run) {
        const TTimes read = BareRead(fileName);
        runs.push_back(Import(form, fileName, messageCount));
        runs.back().Read = read;
    }
    const auto median = [&runs](auto field) { return bench::MedianOf(runs, field); };
    const double read = median([](const TImportRun& run) { return run.Read.Milliseconds; });
    const double readCpu = median([](const TImportRun& run) { return run.Read.CpuMilliseconds; });
    const double import = median([](const TImportRun& run) { return run.Import.Milliseconds; });
    const double importCpu = median([](const TImportRun& run) { return run.Import.CpuMilliseconds; });
    const std::string name = bench::FileNameOf(fileName);
    double mostWait = 0;
    for (const TImportRun& run : runs) {
        mostWait = std::max(mostWait, run.LongestWaitMilliseconds);
    }
    std::printf("%-27s %8d %8.1f ms %8.1f ms %8.1f ms %8.1f ms %6.2f %6.2f %8.1f ms %8.1f ms %8.1f ms %8.1f ms %9d "
                "%8.1f ms %8.1f ms\n",
                name.c_str(), form.uiGrid1TableView1->DataController().GetRecordCount(), read, readCpu, import,
                importCpu, import / read, importCpu / readCpu,
                median([](const TImportRun& run) { return run.FillMilliseconds; }),
                median([](const TImportRun& run) { return run.EndUpdateMilliseconds; }),
                median([](const TImportRun& run) { return run.BestFitMilliseconds; }),
                median([](const TImportRun& run) { return run.PaintMilliseconds; }), messageCount,
                median([](const TImportRun& run) { return run.LongestWaitMilliseconds; }), mostWait);
}

} // namespace

int main(int argumentCount, char** arguments) {
    return bench::RunOverListsInMainForm(
        argumentCount, arguments, "app_import_bench LIST.xlsx [LIST.xlsx ...]",
        [] {
            std::printf(
                "the import into the main window (columns fitted, rows painted) against the bare read, medians of "
                "%d runs;\nwall time and processor time (cpu) of the process\n",
                Runs);
            std::printf("%-27s %8s %11s %11s %11s %11s %6s %6s %17s %11s %11s %11s %9s %23s\n", "list", "records",
                        "bare read", "read cpu", "import", "import cpu", "ratio", "cpu", "of which: filling", "end",
                        "column fit", "paint", "messages", "longest wait, most");
        },
        PrintImportFigures);
}
