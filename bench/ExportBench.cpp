// The export as the user feels it: a sales list in the columns of the import template (`make_sales_list.py
// --import`) imported into the main window as the program imports it (amounts without tax), then the XML invoice file
// written from the grid's records (each record's values read, checked, laid out, encoded in GBK and written through a
// temporary file). Medians of five runs per file, of the wall time and of the processor time the process used, as the
// import's benchmark prints them, the most heap the export added to what the records hold, beside the file's size
// (the program's operator new counted; the counting costs the export some time), and the longest a message waited for
// the window's thread during the export (MessageWaitProbe.h): the median and the most of the runs.
// A timing, never a test: it asserts nothing and prints a table.
//
// Usage: app_export_bench.exe LIST.xlsx [LIST.xlsx ...]

#include "app/invoice/InvoiceExport.h"
#include "app/invoice/RefusedCells.h"
#include "app/invoice/SalesListImport.h"
#include "app/main/GridSalesListView.h"
#include "app/main/Main.h"
#include "app/main/MainTexts.h"
#include "app/main/RefusedCellsShown.h"
#include "app/main/WindowWork.h"
#include "bench/AppBenchSupport.h"
#include "bench/HeapCounter.h"
#include "bench/MainFormBench.h"
#include "bench/MessageWaitProbe.h"
#include "rtl/WindowsApi.h"
#include "ui/editors/choice/uiButton.h"
#include "ui/grid/control/uiCustomGrid.h"
#include "ui/grid/customtable/data/uiGridDataController.h"
#include "ui/grid/tableview/uiGridTableView.h"
#include "ui/pagecontrol/statusbar/uxStatusBar.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using bench::TSilentMessages;
using bench::TStopwatch;
using bench::TTimes;

constexpr int Runs = 5;

struct TExportRun {
    TTimes Export;
    int64_t PeakHeapBytes = 0;
    double LongestWaitMilliseconds = 0;
};

rtl::UnicodeString InvoiceFileName() {
    wchar_t folder[MAX_PATH + 1] = {};
    GetTempPathW(MAX_PATH + 1, folder);
    return rtl::UnicodeString(reinterpret_cast<const char16_t*>(folder)) + u"tallyvane-export-bench.xml";
}

// The buyer's fields as a user fills them in, in Chinese.
app::TInvoiceHeader SampleHeader() {
    app::TInvoiceHeader header;
    header.BuyerName = u"上海某某贸易有限公司";
    header.BuyerTaxNumber = u"91310000MA1K000000";
    header.BuyerBankAccount = u"中国银行上海分行 123456789";
    header.BuyerAddressPhone = u"上海市浦东新区某路1号 021-12345678";
    header.Reviewer = u"张三";
    header.Payee = u"王小明";
    header.CommodityCodeVersion = u"33.0";
    return header;
}

int64_t FileSizeOf(const rtl::UnicodeString& fileName) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExW(reinterpret_cast<const wchar_t*>(fileName.c_str()), GetFileExInfoStandard, &data)) {
        return -1;
    }
    return (static_cast<int64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

// The whole export as the program runs it after the save dialog, the window saying it works and answering its
// messages.
TExportRun Export(app::TmainForm& form, const app::TRefusedCells& refused, const rtl::UnicodeString& fileName) {
    TExportRun run;
    const app::TInvoiceHeader header = SampleHeader();
    TSilentMessages messages;
    const int64_t heapBefore = bench::LiveHeapBytes();
    bench::ResetPeakHeapBytes();
    bench::TMessageWaitProbe probe;
    const TStopwatch whole;
    {
        app::TWindowWork work(form.uxStatusBar1->Panels().Item(0), {form.Btn_Output, form.uiGrid1});
        work.Begin(app::MainTexts::ExportInProgress);
        app::TInvoiceExport invoiceExport(form.uiGrid1TableView1->DataController(), refused, messages, work);
        invoiceExport.Export(fileName, header, false);
    }
    run.Export = whole.Elapsed();
    bench::PumpMessages();
    probe.Stop();
    run.LongestWaitMilliseconds = probe.LongestMilliseconds();
    run.PeakHeapBytes = bench::PeakHeapBytes() - heapBefore;
    return run;
}

void PrintExportFigures(app::TmainForm& form, const rtl::UnicodeString& listName) {
    TSilentMessages messages;
    app::TRefusedCells refused;
    app::TRefusedCellsShown refusedShown(*form.uiGrid1TableView1, refused);
    app::TGridSalesListView view(*form.uiGrid1TableView1, refusedShown);
    ui::TuiCustomDataController& records = form.uiGrid1TableView1->DataController();
    app::TSalesListImport import(*form.XLS, records, refused, view, messages);
    import.Import(listName, false, 0, u"一千");
    bench::PumpMessages();
    const rtl::UnicodeString fileName = InvoiceFileName();
    std::vector<TExportRun> runs;
    for (int run = 0; run < Runs; ++run) {
        runs.push_back(Export(form, refused, fileName));
    }
    const auto median = [&runs](auto field) { return bench::MedianOf(runs, field); };
    const double fileBytes = static_cast<double>(FileSizeOf(fileName));
    const double peakBytes = median([](const TExportRun& run) { return static_cast<double>(run.PeakHeapBytes); });
    double mostWait = 0;
    for (const TExportRun& run : runs) {
        mostWait = std::max(mostWait, run.LongestWaitMilliseconds);
    }
    std::printf("%-27s %8d %9.1f MB %8.1f ms %8.1f ms %9.1f MB %6.2f %8.1f ms %8.1f ms\n",
                bench::FileNameOf(listName).c_str(), records.GetRecordCount(), fileBytes / 1e6,
                median([](const TExportRun& run) { return run.Export.Milliseconds; }),
                median([](const TExportRun& run) { return run.Export.CpuMilliseconds; }), peakBytes / 1e6,
                peakBytes / fileBytes, median([](const TExportRun& run) { return run.LongestWaitMilliseconds; }),
                mostWait);
    DeleteFileW(reinterpret_cast<const wchar_t*>(fileName.c_str()));
}

} // namespace

int main(int argumentCount, char** arguments) {
    return bench::RunOverListsInMainForm(
        argumentCount, arguments, "app_export_bench LIST.xlsx [LIST.xlsx ...]",
        [] {
            std::printf("the XML invoice file written from the records imported into the main window, medians of %d "
                        "runs;\nwall time and processor time (cpu) of the process, the most heap the export added\n",
                        Runs);
            std::printf("%-27s %8s %12s %11s %11s %12s %6s %23s\n", "list", "records", "file", "export", "export cpu",
                        "peak heap", "/ file", "longest wait, most");
        },
        PrintExportFigures);
}
