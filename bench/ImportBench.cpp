// The import as the user feels it: a sales list in the columns of the import template (`make_sales_list.py
// --import`) read into the main window's grid, the columns fitted and the rows painted, beside the bare read of the
// same file by the spreadsheet library. The main window is the program's own, shown at its own size; the question and
// the messages of the import are answered by the program (No: the amounts exclude tax). Best of three runs per file.
// A timing, never a test: it asserts nothing and prints a table.
//
// Usage: app_import_bench.exe LIST.xlsx [LIST.xlsx ...]

#include "app/invoice/SalesListImport.h"
#include "app/invoice/UserMessages.h"
#include "app/main/GridSalesListView.h"
#include "app/main/Main.h"
#include "app/main/ProgramUnits.h"
#include "bench/WindowsBenchSupport.h"
#include "rtl/WindowsApi.h"
#include "rtl/core/Exceptions.h"
#include "rtl/text/CodePages.h"
#include "ui/grid/customtable/data/uiGridDataController.h"
#include "ui/grid/tableview/uiGridTableView.h"
#include "vcl/forms/Application.h"
#include "xls/api/XLSSpreadsheet.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

constexpr int Runs = 3;

// The import's messages, answered without a box: the amounts exclude tax; what would be shown is counted.
class TSilentMessages final : public app::IUserMessages {
public:
    void ShowBox(app::TMessageKind, rtl::UnicodeStringView) override { ++Shown; }
    void ShowMessage(rtl::UnicodeStringView) override { ++Shown; }
    bool AskYesNo(rtl::UnicodeStringView) override { return false; }

    int Shown = 0;
};

// The main window's grid, its batch end and column fit timed: where an import's time goes beside the read.
class TTimedView final : public app::ISalesListView {
public:
    explicit TTimedView(ui::TuiGridTableView& view) : FView(view) {}

    void BeginUpdate() override { FView.BeginUpdate(); }
    void EndUpdate() override {
        Time(EndUpdateMilliseconds, [this] { FView.EndUpdate(); });
    }
    void ApplyBestFit() override {
        Time(BestFitMilliseconds, [this] { FView.ApplyBestFit(); });
    }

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

double BareRead(const rtl::UnicodeString& fileName) {
    double best = 1e300;
    for (int run = 0; run < Runs; ++run) {
        xls::TXLSSpreadsheet spreadsheet(nullptr);
        const bench::Clock::time_point start = bench::Clock::now();
        spreadsheet.SetFilename(fileName);
        spreadsheet.Read();
        best = std::min(best, bench::MillisecondsSince(start));
    }
    return best;
}

struct TImportRun {
    double Milliseconds = 1e300;
    double EndUpdateMilliseconds = 0;
    double BestFitMilliseconds = 0;
    double PaintMilliseconds = 0;
    int32_t Records = 0;
    int Messages = 0;
};

// From the start of the import to the painted window, as after the user's answer to the tax question.
TImportRun Import(app::TmainForm& form, const rtl::UnicodeString& fileName) {
    TImportRun best;
    for (int run = 0; run < Runs; ++run) {
        TSilentMessages messages;
        TTimedView view(*form.uiGrid1TableView1);
        app::TSalesListImport import(*form.XLS, form.uiGrid1TableView1->DataController(), view, messages);
        const bench::Clock::time_point start = bench::Clock::now();
        import.Import(fileName, false, 0, u"一千");
        const bench::Clock::time_point paintStart = bench::Clock::now();
        // What the import left to repaint (the grid, the captions), as the program's message loop would.
        RedrawWindow(form.Handle(), nullptr, nullptr, RDW_ALLCHILDREN | RDW_UPDATENOW);
        bench::PumpMessages();
        const double milliseconds = bench::MillisecondsSince(start);
        if (milliseconds < best.Milliseconds) {
            best.Milliseconds = milliseconds;
            best.EndUpdateMilliseconds = view.EndUpdateMilliseconds;
            best.BestFitMilliseconds = view.BestFitMilliseconds;
            best.PaintMilliseconds = bench::MillisecondsSince(paintStart);
        }
        best.Records = form.uiGrid1TableView1->DataController().GetRecordCount();
        best.Messages = messages.Shown;
    }
    return best;
}

std::string Utf8(const rtl::UnicodeString& text) {
    return rtl::UnicodeToAnsi(text, rtl::cpUtf8);
}

} // namespace

int main(int argumentCount, char** arguments) {
    if (argumentCount < 2) {
        std::printf("usage: app_import_bench LIST.xlsx [LIST.xlsx ...]\n");
        return 2;
    }
    app::InitializeProgramUnits();
    vcl::Application().Initialize();
    int status = 0;
    {
        bench::TFormPtr formHolder(new app::TmainForm(nullptr));
        auto& form = static_cast<app::TmainForm&>(*formHolder);
        form.Show();
        bench::PumpMessages();
        std::printf(
            "the import into the main window (columns fitted, rows painted) against the bare read, best of %d\n", Runs);
        std::printf("%-18s %8s %11s %11s %6s %14s %11s %11s %9s\n", "list", "records", "bare read", "import", "ratio",
                    "of which: end", "column fit", "paint", "messages");
        for (int index = 1; index < argumentCount; ++index) {
            const rtl::UnicodeString fileName = rtl::AnsiToUnicode(arguments[index]);
            try {
                const double read = BareRead(fileName);
                const TImportRun import = Import(form, fileName);
                const std::string name = Utf8(fileName.substr(fileName.find_last_of(u"\\/") + 1));
                std::printf("%-18s %8d %8.1f ms %8.1f ms %6.2f %11.1f ms %8.1f ms %8.1f ms %9d\n", name.c_str(),
                            import.Records, read, import.Milliseconds, import.Milliseconds / read,
                            import.EndUpdateMilliseconds, import.BestFitMilliseconds, import.PaintMilliseconds,
                            import.Messages);
            } catch (const rtl::Exception& error) {
                std::printf("%s: %s\n", Utf8(fileName).c_str(), Utf8(error.Message()).c_str());
                status = 1;
            }
        }
    }
    app::FinalizeProgramUnits();
    return status;
}
