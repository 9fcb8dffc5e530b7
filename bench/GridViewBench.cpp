// The grid's table view showing an import, beside a virtual-mode comctl32 report list view showing the same texts, in
// a 914 x 364 window on the display Wine draws to. 200,000 records of 14 texts (a row number, Chinese product and
// unit names in code page 936, a model, amounts, a rate, a 19-digit code) go into the view's data controller
// inside one BeginUpdate/EndUpdate; the list view gets the record count and answers its texts from one compact store.
// For each, best of three runs:
// - the time from EndUpdate (the list view: setting its item count) to the end of the first paint;
// - the time to scroll a page with the vertical bar and paint it, over 50 pages, on the wall clock and in the
//   processor time of the process (the steadier figure on a loaded machine);
// - the heap bytes per record: what filling and painting the view left allocated (for the list view, its text store,
//   the least a program showing the texts must keep), counted by this program's allocation functions.
// The grid runs a second time with a view OnCustomDrawCell that sets the brush colour and leaves the painting to the
// cells' editors, as a program colouring cells does; its page scroll is compared with the plain grid's.
// Then a 15th column of dates: in one grid DateTime values shown through the date editor, in another the same dates
// as the GetDateFormatW texts the list view shows beside them; the date editor's page scroll is compared with the
// texts' (the goal: within 1.2 times). Two more runs add a column of a kind code 0 to 7: shown as plain text, then by
// an image combo box with the BLOB editor's eight icons from a small-image list; the second one's page scroll is
// compared with the first one's.
// Last, a column of model texts (thousands distinct among the 200,000 records): the time from a press on its header's
// filter button to the painted drop-down of its values, beside a sorted user32 list box made, filled with the same
// lines and painted (the goal: within 3 times).
// A master view of 20,000 orders of three texts, each with ten lines in its detail and every tenth expanded, scrolls
// its pages like the table view; its page scroll is compared with the list view's (the goal: within 8 times). With
// the argument "master" only that run and the list view's run.
// Values set one at a time through the data controller into the shown records, each painted before the next (with
// the argument "edit" only that); with the argument "details" alone, a value set in each of 200 expanded details.
// Then the tour's sorting and regrouping (GridSortBench.cpp; with the argument "sort" only that), and its look bar
// over the grid (GridLookBench.cpp; with the argument "look" only that), and its filtering
// (GridFilterBench.cpp; with the argument "filtering" only that).
// A timing, never a test: it asserts nothing and prints a table.

#include "app/main/ProgramUnits.h"
#include "bench/GridFilterBench.h"
#include "bench/GridLookBench.h"
#include "bench/GridSortBench.h"
#include "bench/HeapCounter.h"
#include "bench/WindowsBenchSupport.h"
#include "rtl/WindowsApi.h"
#include "tests/tools/TourSalesRecords.h"
#include "ui/core/controls/control/uiControlScrollBars.h"
#include "ui/core/graphics/uiCanvas.h"
#include "ui/data/values/uiReferenceValueTypes.h"
#include "ui/data/values/uiScalarValueTypes.h"
#include "ui/editors/dropdown/blob/uiBlobEditProperties.h"
#include "ui/editors/dropdown/imagecombobox/uiImageComboBoxProperties.h"
#include "ui/grid/control/uiCustomGrid.h"
#include "ui/grid/control/uiGridLevel.h"
#include "ui/grid/customtable/data/uiGridDataController.h"
#include "ui/grid/customtable/popups/uiGridFilterPopup.h"
#include "ui/grid/customtable/uiCustomGridTableOptions.h"
#include "ui/grid/tableview/controller/uiGridTableController.h"
#include "ui/grid/tableview/uiGridColumn.h"
#include "ui/grid/tableview/uiGridTableOptions.h"
#include "ui/grid/tableview/uiGridTableView.h"
#include "ui/grid/tableview/viewinfo/uiGridColumnHeaderViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridTableViewInfo.h"
#include "ui/grid/view/uiGridSite.h"
#include "vcl/forms/Form.h"

#include <algorithm>
#include <commctrl.h>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int RecordCount = 200000;
constexpr int ColumnCount = 14;
constexpr int WindowWidth = 914;
constexpr int WindowHeight = 364;
constexpr int ScrolledPages = 50;
constexpr int Runs = 3;
constexpr int DateColumn = ColumnCount;
// A spread of dates from 1 January 2020.
constexpr double FirstDate = 43831;
constexpr int DateSpread = 3000;

double RecordDate(int record) {
    return FirstDate + record % DateSpread;
}

// The date as the list view shows it: the user's short date format.
std::u16string DateText(int record) {
    SYSTEMTIME time{};
    FILETIME file{};
    // Days since 30 December 1899 to 100-nanosecond units since 1 January 1601.
    const auto ticks = static_cast<uint64_t>((RecordDate(record) + 109205.0) * 864000000000.0);
    file.dwLowDateTime = static_cast<DWORD>(ticks);
    file.dwHighDateTime = static_cast<DWORD>(ticks >> 32);
    FileTimeToSystemTime(&file, &time);
    wchar_t text[64] = {};
    GetDateFormatW(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &time, nullptr, text, 64);
    return std::u16string(reinterpret_cast<const char16_t*>(text));
}

using bench::Clock;
using bench::MillisecondsSince;
using bench::PumpMessages;

const char16_t* const Captions[ColumnCount] = {
    u"序号", u"商品名称",     u"规格型号",   u"计量单位",         u"数量",       u"单价(含税)",   u"金额(含税)",
    u"税率", u"税收分类编码", u"企业自编码", u"是否使用优惠政策", u"零税率标识", u"优惠政策说明", u"差额税计算扣除额"};

std::u16string Digits(uint64_t value) {
    const std::string text = std::to_string(value);
    return std::u16string(text.begin(), text.end());
}

// The same text for the grid and the list view.
std::u16string CellText(int record, int column) {
    const uint64_t mix = static_cast<uint64_t>(record) * 2654435761u + static_cast<uint64_t>(column) * 40503u;
    switch (column) {
    case DateColumn:
        return DateText(record);
    case 0:
        return Digits(record + 1);
    case 1:
        return gallery::SalesProducts[mix % std::size(gallery::SalesProducts)];
    case 2:
        return u"型号-" + Digits(mix % 900 + 100);
    case 3:
        return gallery::SalesUnits[mix % std::size(gallery::SalesUnits)];
    case 4:
        return Digits(mix % 50 + 1);
    case 5:
    case 6:
    case 13:
        return Digits(mix % 100000) + u"." + Digits(mix % 90 + 10);
    case 7:
        return u"0.13";
    case 8:
        return Digits(1090000000000000000ull + mix % 1000000000ull);
    case 9:
        return u"ZB" + Digits(mix % 1000000);
    case 10:
        return mix % 7 == 0 ? u"是" : u"否";
    case 11:
        return {};
    default:
        return mix % 7 == 0 ? u"免税" : u"";
    }
}

struct TFigures {
    double FirstPaint = 1e300;
    double ScrollPage = 1e300;
    // The processor time of the process per page scrolled: steadier than the wall time on a loaded machine.
    double ScrollPageCpu = 1e300;
    double BytesPerRecord = 0;
    void Keep(double firstPaint, double scrollPage, double scrollPageCpu, double bytesPerRecord) {
        FirstPaint = std::min(FirstPaint, firstPaint);
        ScrollPage = std::min(ScrollPage, scrollPage);
        ScrollPageCpu = std::min(ScrollPageCpu, scrollPageCpu);
        BytesPerRecord = bytesPerRecord;
    }
};

// The grid's runs: plain, custom drawn, and with a 15th column of dates or of kinds, each shown two ways.
enum class TGridRun { Plain, CustomDrawn, DatesAsText, DatesThroughEditor, KindAsText, KindAsImages };

constexpr int KindCount = 8;

// The kind column's editor: an image combo box of the eight icons, one item per kind.
void ShowKindsAsImages(ui::TuiGridColumn& column) {
    column.SetPropertiesClass(&ui::TuiImageComboBoxProperties::StaticClass());
    auto& properties = static_cast<ui::TuiImageComboBoxProperties&>(*column.Properties());
    properties.SetImages(&ui::BlobImages());
    for (int kind = 0; kind < KindCount; ++kind) {
        ui::TuiImageComboBoxItem& item = properties.Items().Add();
        item.SetValue(rtl::Variant(kind));
        item.SetImageIndex(kind);
        item.SetDescription(rtl::UnicodeString(u"Kind ") + static_cast<char16_t>(u'0' + kind));
    }
}

// A table view in a grid that fills the form.
ui::TuiGridTableView* NewGridView(vcl::TForm& form) {
    auto* grid = new ui::TuiGrid(&form);
    grid->SetParent(&form);
    grid->SetBounds(0, 0, WindowWidth, WindowHeight);
    auto* view = new ui::TuiGridTableView(&form);
    grid->Levels().Add().SetGridView(view);
    return view;
}

// Ends the view's filling update and keeps the time to its first paint, the time to scroll a page with the vertical
// bar and paint it over ScrolledPages pages, and the heap bytes per record left since bytesBefore.
void EndUpdateAndScroll(TFigures& figures, ui::TuiGridTableView& view, int64_t bytesBefore, int recordCount) {
    const Clock::time_point endUpdate = Clock::now();
    view.EndUpdate();
    bench::PumpMessages();
    UpdateWindow(view.Site().Handle());
    const double firstPaint = MillisecondsSince(endUpdate);
    const double bytesPerRecord = static_cast<double>(bench::LiveHeapBytes() - bytesBefore) / recordCount;

    const Clock::time_point scrollStart = Clock::now();
    const double scrollStartCpu = bench::ProcessCpuMilliseconds();
    for (int page = 0; page < ScrolledPages; ++page) {
        view.Site().VScrollBar()->ScrollByCode(ui::scPageDown);
        bench::PumpMessages();
        UpdateWindow(view.Site().Handle());
    }
    figures.Keep(firstPaint, MillisecondsSince(scrollStart) / ScrolledPages,
                 (bench::ProcessCpuMilliseconds() - scrollStartCpu) / ScrolledPages, bytesPerRecord);
}

void RunGrid(TFigures& figures, TGridRun run) {
    const bool customDrawn = run == TGridRun::CustomDrawn;
    const bool dateColumn = run == TGridRun::DatesAsText || run == TGridRun::DatesThroughEditor;
    const bool kindColumn = run == TGridRun::KindAsText || run == TGridRun::KindAsImages;
    const bench::TFormPtr form = bench::NewBenchForm(WindowWidth, WindowHeight);
    ui::TuiGridTableView* view = NewGridView(*form);
    if (customDrawn) {
        view->SetOnCustomDrawCell([](ui::TuiCustomGridTableView&, ui::TuiCanvas& canvas,
                                     ui::TuiGridTableDataCellViewInfo*,
                                     bool&) { canvas.SetBrushColor(vcl::clInfoBk); });
    }
    for (const char16_t* caption : Captions) {
        ui::TuiGridColumn* column = view->CreateColumn();
        view->DataController().ChangeValueTypeClass(column->Index(), &ui::TuiStringValueType::Instance());
        column->SetCaption(caption);
    }
    if (dateColumn) {
        ui::TuiGridColumn* column = view->CreateColumn();
        // DateTime values take the date editor as their default editor.
        const ui::TuiValueType* valueType = &ui::TuiStringValueType::Instance();
        if (run == TGridRun::DatesThroughEditor) {
            valueType = &ui::TuiDateTimeValueType::Instance();
        }
        view->DataController().ChangeValueTypeClass(column->Index(), valueType);
        column->SetCaption(u"日期");
    }
    if (kindColumn) {
        ui::TuiGridColumn* column = view->CreateColumn();
        view->DataController().ChangeValueTypeClass(column->Index(), &ui::TuiIntegerValueType::Instance());
        column->SetCaption(u"Kind");
        if (run == TGridRun::KindAsImages) {
            ShowKindsAsImages(*column);
        }
    }
    form->Show();
    bench::PumpMessages();

    const int64_t bytesBefore = bench::LiveHeapBytes();
    view->BeginUpdate();
    ui::TuiGridDataController& data = view->DataController();
    data.SetRecordCount(RecordCount);
    for (int record = 0; record < RecordCount; ++record) {
        for (int column = 0; column < ColumnCount; ++column) {
            data.SetValue(record, column, rtl::Variant(CellText(record, column).c_str()));
        }
        if (run == TGridRun::DatesThroughEditor) {
            data.SetValue(record, DateColumn, rtl::Variant::FromDateTime(RecordDate(record)));
        } else if (run == TGridRun::DatesAsText) {
            data.SetValue(record, DateColumn, rtl::Variant(DateText(record).c_str()));
        } else if (kindColumn) {
            data.SetValue(record, ColumnCount, rtl::Variant(record % KindCount));
        }
    }

    EndUpdateAndScroll(figures, *view, bytesBefore, RecordCount);
}

constexpr int MasterRecordCount = 20000;
constexpr int DetailRecordCount = 10;
constexpr int ExpandedEvery = 10;
// The columns of the import whose texts the orders show: the row number, the product and an amount.
constexpr int OrderTextColumns[] = {0, 1, 5};

void AddTextColumns(ui::TuiGridTableView& view, std::initializer_list<const char16_t*> captions) {
    for (const char16_t* caption : captions) {
        ui::TuiGridColumn* column = view.CreateColumn();
        view.DataController().ChangeValueTypeClass(column->Index(), &ui::TuiStringValueType::Instance());
        column->SetCaption(caption);
    }
}

// The order's ten lines in its clone of the lines level.
void FillLines(ui::TuiGridDataController& orders, int order) {
    ui::TuiCustomDataController* lines = orders.GetDetailDataController(order, 0);
    lines->SetRecordCount(DetailRecordCount);
    for (int line = 0; line < DetailRecordCount; ++line) {
        for (int column = 0; column < 3; ++column) {
            lines->SetValue(line, column, rtl::Variant(CellText(order * DetailRecordCount + line, column + 1).c_str()));
        }
    }
}

// The orders view with its lines view as detail level, on the shown form.
ui::TuiGridTableView* NewOrdersWithLines(vcl::TForm& form) {
    ui::TuiGridTableView* orders = NewGridView(form);
    AddTextColumns(*orders,
                   {Captions[OrderTextColumns[0]], Captions[OrderTextColumns[1]], Captions[OrderTextColumns[2]]});
    auto* lines = new ui::TuiGridTableView(&form);
    orders->Level()->Add().SetGridView(lines);
    AddTextColumns(*lines, {Captions[1], Captions[2], Captions[3]});
    form.Show();
    return orders;
}

// The order's own three texts.
void FillOrder(ui::TuiGridDataController& data, int record) {
    for (int column = 0; column < 3; ++column) {
        data.SetValue(record, column, rtl::Variant(CellText(record, OrderTextColumns[column]).c_str()));
    }
}

void RunMasterGrid(TFigures& figures) {
    const bench::TFormPtr form = bench::NewBenchForm(WindowWidth, WindowHeight);
    ui::TuiGridTableView* orders = NewOrdersWithLines(*form);
    bench::PumpMessages();

    const int64_t bytesBefore = bench::LiveHeapBytes();
    orders->BeginUpdate();
    ui::TuiGridDataController& data = orders->DataController();
    data.SetRecordCount(MasterRecordCount);
    for (int record = 0; record < MasterRecordCount; ++record) {
        FillOrder(data, record);
        if (record % ExpandedEvery == 0) {
            FillLines(data, record);
            data.ChangeDetailExpanding(record, true);
        }
    }
    EndUpdateAndScroll(figures, *orders, bytesBefore, MasterRecordCount);
}

struct TEditFigures {
    double Wall = 1e300; // milliseconds a value, set and painted
    double Cpu = 1e300;
};

// A master view of 200 orders, every one expanded with its ten lines; then one value of each order's lines set in
// turn through the lines' data controller, each painted before the next.
constexpr int ExpandedOrderCount = 200;

void RunDetailValueEdits(TEditFigures& figures) {
    const bench::TFormPtr form = bench::NewBenchForm(WindowWidth, WindowHeight);
    ui::TuiGridTableView* orders = NewOrdersWithLines(*form);
    orders->BeginUpdate();
    ui::TuiGridDataController& data = orders->DataController();
    data.SetRecordCount(ExpandedOrderCount);
    for (int record = 0; record < ExpandedOrderCount; ++record) {
        FillOrder(data, record);
        FillLines(data, record);
        data.ChangeDetailExpanding(record, true);
    }
    orders->EndUpdate();
    bench::PumpMessages();
    UpdateWindow(orders->Site().Handle());

    const Clock::time_point start = Clock::now();
    const double startCpu = bench::ProcessCpuMilliseconds();
    for (int order = 0; order < ExpandedOrderCount; ++order) {
        data.GetDetailDataController(order, 0)->SetValue(0, 0, rtl::Variant(CellText(order + 7, 1).c_str()));
        bench::PumpMessages();
        UpdateWindow(orders->Site().Handle());
    }
    figures.Wall = std::min(figures.Wall, MillisecondsSince(start) / ExpandedOrderCount);
    figures.Cpu = std::min(figures.Cpu, (bench::ProcessCpuMilliseconds() - startCpu) / ExpandedOrderCount);
}

// The list view's texts, one run of characters and where each cell's text begins: the least a program keeps.
struct TTextStore {
    std::u16string Characters;
    std::vector<uint32_t> Starts;
    int Columns = ColumnCount;
    void Fill() {
        Starts.reserve(static_cast<size_t>(RecordCount) * Columns + 1);
        for (int record = 0; record < RecordCount; ++record) {
            for (int column = 0; column < Columns; ++column) {
                Starts.push_back(static_cast<uint32_t>(Characters.size()));
                Characters += CellText(record, column);
            }
        }
        Starts.push_back(static_cast<uint32_t>(Characters.size()));
        Characters.shrink_to_fit();
    }
    std::u16string_view Text(int record, int column) const {
        const size_t cell = static_cast<size_t>(record) * Columns + column;
        return std::u16string_view(Characters).substr(Starts[cell], Starts[cell + 1] - Starts[cell]);
    }
};

TTextStore* ListTexts = nullptr;

LRESULT CALLBACK ListHostProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NOTIFY) {
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        if (header->code == LVN_GETDISPINFOW) {
            LVITEMW& item = reinterpret_cast<NMLVDISPINFOW*>(lParam)->item;
            if ((item.mask & LVIF_TEXT) != 0 && item.cchTextMax > 0) {
                const std::u16string_view text = ListTexts->Text(item.iItem, item.iSubItem);
                const size_t count = std::min<size_t>(text.size(), static_cast<size_t>(item.cchTextMax) - 1);
                std::copy_n(text.data(), count, reinterpret_cast<char16_t*>(item.pszText));
                item.pszText[count] = 0;
            }
            return 0;
        }
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void RunListView(TFigures& figures, bool withDates = false) {
    static bool registered = false;
    if (!registered) {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = ListHostProcedure;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"TallyvaneListViewBench";
        RegisterClassW(&windowClass);
        registered = true;
    }
    const int64_t bytesBefore = bench::LiveHeapBytes();
    TTextStore store;
    store.Columns = withDates ? ColumnCount + 1 : ColumnCount;
    store.Fill();
    ListTexts = &store;
    HWND host =
        CreateWindowExW(0, L"TallyvaneListViewBench", L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, WindowWidth + 16,
                        WindowHeight + 40, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    HWND list = CreateWindowExW(0, WC_LISTVIEWW, L"", WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_OWNERDATA, 0, 0,
                                WindowWidth, WindowHeight, host, nullptr, GetModuleHandleW(nullptr), nullptr);
    for (int column = 0; column < store.Columns; ++column) {
        LVCOLUMNW description{};
        description.mask = LVCF_TEXT | LVCF_WIDTH;
        description.cx = 64;
        const char16_t* caption = column == DateColumn ? u"日期" : Captions[column];
        description.pszText = const_cast<wchar_t*>(reinterpret_cast<const wchar_t*>(caption));
        SendMessageW(list, LVM_INSERTCOLUMNW, column, reinterpret_cast<LPARAM>(&description));
    }
    bench::PumpMessages();

    const Clock::time_point start = Clock::now();
    SendMessageW(list, LVM_SETITEMCOUNT, RecordCount, 0);
    bench::PumpMessages();
    UpdateWindow(list);
    const double firstPaint = MillisecondsSince(start);
    const double bytesPerRecord = static_cast<double>(bench::LiveHeapBytes() - bytesBefore) / RecordCount;

    const Clock::time_point scrollStart = Clock::now();
    const double scrollStartCpu = bench::ProcessCpuMilliseconds();
    for (int page = 0; page < ScrolledPages; ++page) {
        SendMessageW(list, WM_VSCROLL, SB_PAGEDOWN, 0);
        bench::PumpMessages();
        UpdateWindow(list);
    }
    figures.Keep(firstPaint, MillisecondsSince(scrollStart) / ScrolledPages,
                 (bench::ProcessCpuMilliseconds() - scrollStartCpu) / ScrolledPages, bytesPerRecord);
    DestroyWindow(host);
    ListTexts = nullptr;
}

// Values set one at a time through the data controller while the view shows the records, as a program correcting a
// cell does: each set is painted before the next; records 0 to 9 in turn, a column of 1 to 13 in turn.
constexpr int EditedValues = 2000;

void RunValueEdits(TEditFigures& figures) {
    const bench::TFormPtr form = bench::NewBenchForm(WindowWidth, WindowHeight);
    ui::TuiGridTableView* view = NewGridView(*form);
    for (const char16_t* caption : Captions) {
        ui::TuiGridColumn* column = view->CreateColumn();
        view->DataController().ChangeValueTypeClass(column->Index(), &ui::TuiStringValueType::Instance());
        column->SetCaption(caption);
    }
    form->Show();
    ui::TuiGridDataController& data = view->DataController();
    view->BeginUpdate();
    data.SetRecordCount(RecordCount);
    for (int record = 0; record < RecordCount; ++record) {
        for (int column = 0; column < ColumnCount; ++column) {
            data.SetValue(record, column, rtl::Variant(CellText(record, column).c_str()));
        }
    }
    view->EndUpdate();
    bench::PumpMessages();
    UpdateWindow(view->Site().Handle());

    const Clock::time_point start = Clock::now();
    const double startCpu = bench::ProcessCpuMilliseconds();
    for (int i = 0; i < EditedValues; ++i) {
        const int record = i % 10;
        const int column = 1 + i % (ColumnCount - 1);
        data.SetValue(record, column, rtl::Variant(CellText(record + i, column).c_str()));
        bench::PumpMessages();
        UpdateWindow(view->Site().Handle());
    }
    figures.Wall = std::min(figures.Wall, MillisecondsSince(start) / EditedValues);
    figures.Cpu = std::min(figures.Cpu, (bench::ProcessCpuMilliseconds() - startCpu) / EditedValues);
}

void PrintEditFigures(const char* what, const TEditFigures& figures) {
    std::printf("%-32s %11.3f ms %11.3f ms\n", what, figures.Wall, figures.Cpu);
}

// The filter drop-down's column: thousands of distinct models, or a code of its own in every record.
enum class TDropDownValues { Models, DistinctCodes };

std::u16string DropDownText(TDropDownValues values, int record) {
    const uint64_t mix = static_cast<uint64_t>(record) * 2654435761u;
    if (values == TDropDownValues::Models) {
        return u"型号-" + Digits(mix % 5000 + 1000);
    }
    // 7919 is prime to the record count: every record gets another code, in no order.
    return u"编码-" + Digits(static_cast<uint64_t>(record) * 7919 % RecordCount + 100000);
}

// From the press on the filter button to the drop-down's paint.
struct TDropDownTimes {
    double First = 1e300; // the first drop-down of the values
    double Again = 1e300; // the same values dropped down again
};

// Presses the column's filter button and waits for the drop-down's paint: the time, or a negative one when it did not
// open. The lines it shows go to lines.
double DropDownOnce(ui::TuiGridTableView& view, std::vector<std::u16string>& lines) {
    const vcl::TRect button =
        static_cast<ui::TuiGridTableViewInfo&>(view.ViewInfo()).ColumnHeaders(0).FilterButtonBounds();
    const LPARAM point = MAKELPARAM((button.Left + button.Right) / 2, (button.Top + button.Bottom) / 2);
    const Clock::time_point press = Clock::now();
    SendMessageW(view.Site().Handle(), WM_LBUTTONDOWN, MK_LBUTTON, point);
    SendMessageW(view.Site().Handle(), WM_LBUTTONUP, 0, point);
    bench::PumpMessages();
    ui::TuiGridFilterPopup* popup = view.Controller().ExistingFilterPopup();
    if (popup == nullptr || !popup->IsShown()) {
        std::printf("the filter drop-down did not open\n");
        return -1;
    }
    UpdateWindow(popup->ListBox().Handle());
    const double elapsed = MillisecondsSince(press);
    lines.clear();
    for (int32_t i = 0; i < popup->ListBox().Count(); ++i) {
        lines.emplace_back(popup->ListBox().InnerListBox().ItemText(i));
    }
    popup->CloseUp();
    bench::PumpMessages();
    return elapsed;
}

// The drop-down of the column's values, opened twice over the same values; the best times go to times.
void RunFilterDropDown(TDropDownValues values, TDropDownTimes& times, std::vector<std::u16string>& lines) {
    const bench::TFormPtr form = bench::NewBenchForm(WindowWidth, WindowHeight);
    ui::TuiGridTableView* view = NewGridView(*form);
    view->OptionsView().SetShowColumnFilterButtons(ui::sfbAlways);
    ui::TuiGridColumn* column = view->CreateColumn();
    view->DataController().ChangeValueTypeClass(column->Index(), &ui::TuiStringValueType::Instance());
    column->SetCaption(Captions[2]);
    column->SetWidth(200);
    form->Show();
    view->BeginUpdate();
    view->DataController().SetRecordCount(RecordCount);
    for (int record = 0; record < RecordCount; ++record) {
        view->DataController().SetValue(record, 0, rtl::Variant(DropDownText(values, record).c_str()));
    }
    view->EndUpdate();
    bench::PumpMessages();
    UpdateWindow(view->Site().Handle());
    const double first = DropDownOnce(*view, lines);
    const double again = DropDownOnce(*view, lines);
    if (first >= 0 && again >= 0) {
        times.First = std::min(times.First, first);
        times.Again = std::min(times.Again, again);
    }
}

void PrintDropDownFigures(const char* name, const TDropDownTimes& times, size_t lineCount) {
    std::printf("%-32s %11.1f ms %11.1f ms %zu lines\n", name, times.First, times.Again, lineCount);
}

// A sorted user32 list box of the lines in a popup window as large as the drop-down: made, filled and painted.
double RunSortedListBox(const std::vector<std::u16string>& lines) {
    const Clock::time_point start = Clock::now();
    HWND list = CreateWindowExW(WS_EX_TOOLWINDOW, L"LISTBOX", L"",
                                WS_POPUP | WS_BORDER | WS_VSCROLL | LBS_SORT | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT, 0,
                                0, 200, 15 * 16, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    SendMessageW(list, WM_SETREDRAW, FALSE, 0);
    for (const std::u16string& line : lines) {
        SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str()));
    }
    SendMessageW(list, WM_SETREDRAW, TRUE, 0);
    ShowWindow(list, SW_SHOWNOACTIVATE);
    bench::PumpMessages();
    UpdateWindow(list);
    const double elapsed = MillisecondsSince(start);
    DestroyWindow(list);
    bench::PumpMessages();
    return elapsed;
}

} // namespace

void PrintMasterFigures(const TFigures& master, const TFigures& list) {
    std::printf("%-32s %11.1f ms %11.2f ms %18.0f\n", "master view, 1 in 10 expanded", master.FirstPaint,
                master.ScrollPage, master.BytesPerRecord);
    std::printf("%-32s %14.2f\n", "master / list view, scroll", master.ScrollPage / list.ScrollPage);
}

// The filter drop-down of a column of thousands of models beside a sorted user32 list box of its lines, then of a
// column whose every record holds its own value (200,000 lines; the goal is 200 ms).
void RunDropDowns() {
    std::vector<std::u16string> modelLines;
    std::vector<std::u16string> codeLines;
    TDropDownTimes models;
    TDropDownTimes codes;
    double listBox = 1e300;
    for (int run = 0; run < Runs; ++run) {
        RunFilterDropDown(TDropDownValues::Models, models, modelLines);
        listBox = std::min(listBox, RunSortedListBox(modelLines));
        RunFilterDropDown(TDropDownValues::DistinctCodes, codes, codeLines);
    }
    std::printf("%-32s %14s %14s\n", "filter drop-down", "first", "again");
    PrintDropDownFigures("grid, models", models, modelLines.size());
    std::printf("%-32s %11.1f ms\n", "sorted user32 list box", listBox);
    std::printf("%-32s %14.2f\n", "drop-down / list box", models.First / listBox);
    PrintDropDownFigures("grid, a value per record", codes, codeLines.size());
}

// Values set one at a time by run, each painted before the next.
void RunEditsBench(void (*run)(TEditFigures&), const char* what) {
    TEditFigures edits;
    for (int round = 0; round < Runs; ++round) {
        run(edits);
    }
    PrintEditFigures(what, edits);
}

void RunMasterBench() {
    TFigures master;
    TFigures masterList;
    for (int run = 0; run < Runs; ++run) {
        RunMasterGrid(master);
        RunListView(masterList);
    }
    PrintMasterFigures(master, masterList);
}

void RunWholeBench() {
    TFigures master;
    TFigures grid;
    TFigures customDrawn;
    TFigures kindAsText;
    TFigures kindAsImages;
    TFigures list;
    TFigures dateTexts;
    TFigures dateEditor;
    TFigures dateList;
    for (int run = 0; run < Runs; ++run) {
        RunGrid(grid, TGridRun::Plain);
        RunGrid(customDrawn, TGridRun::CustomDrawn);
        RunGrid(kindAsText, TGridRun::KindAsText);
        RunGrid(kindAsImages, TGridRun::KindAsImages);
        RunListView(list);
        RunGrid(dateTexts, TGridRun::DatesAsText);
        RunGrid(dateEditor, TGridRun::DatesThroughEditor);
        RunListView(dateList, true);
        RunMasterGrid(master);
    }
    std::printf("%d records of %d texts in a %d x %d window, best of %d runs\n", RecordCount, ColumnCount, WindowWidth,
                WindowHeight, Runs);
    std::printf("%-32s %14s %14s %18s\n", "", "first paint", "scroll a page", "heap bytes/record");
    std::printf("%-32s %11.1f ms %11.2f ms %18.0f\n", "grid table view", grid.FirstPaint, grid.ScrollPage,
                grid.BytesPerRecord);
    std::printf("%-32s %11.1f ms %11.2f ms %18.0f\n", "grid with OnCustomDrawCell", customDrawn.FirstPaint,
                customDrawn.ScrollPage, customDrawn.BytesPerRecord);
    std::printf("%-32s %14.2f\n", "custom drawn / plain, scroll", customDrawn.ScrollPage / grid.ScrollPage);
    std::printf("%-32s %11.1f ms %11.2f ms %18.0f\n", "comctl32 list view (owner data)", list.FirstPaint,
                list.ScrollPage, list.BytesPerRecord);
    std::printf("%-32s %14.1f %14.1f %18.1f\n", "ratio", grid.FirstPaint / list.FirstPaint,
                grid.ScrollPage / list.ScrollPage, grid.BytesPerRecord / list.BytesPerRecord);
    std::printf("%-32s %11.2f ms %11.2f ms %14.2f\n", "processor time a page: grid, list", grid.ScrollPageCpu,
                list.ScrollPageCpu, grid.ScrollPageCpu / list.ScrollPageCpu);
    std::printf("%-32s %11.1f ms %11.2f ms %18.0f\n", "grid, kind column as text", kindAsText.FirstPaint,
                kindAsText.ScrollPage, kindAsText.BytesPerRecord);
    std::printf("%-32s %11.1f ms %11.2f ms %18.0f\n", "grid, kind column as images", kindAsImages.FirstPaint,
                kindAsImages.ScrollPage, kindAsImages.BytesPerRecord);
    std::printf("%-32s %14.2f\n", "images / text, scroll", kindAsImages.ScrollPage / kindAsText.ScrollPage);
    std::printf("%-32s %11.1f ms %11.2f ms %18.0f\n", "grid, dates as texts", dateTexts.FirstPaint,
                dateTexts.ScrollPage, dateTexts.BytesPerRecord);
    std::printf("%-32s %11.1f ms %11.2f ms %18.0f\n", "grid, dates in the date editor", dateEditor.FirstPaint,
                dateEditor.ScrollPage, dateEditor.BytesPerRecord);
    std::printf("%-32s %11.1f ms %11.2f ms %18.0f\n", "list view with the date texts", dateList.FirstPaint,
                dateList.ScrollPage, dateList.BytesPerRecord);
    std::printf("%-32s %14.2f\n", "date editor / texts, scroll", dateEditor.ScrollPage / dateTexts.ScrollPage);
    PrintMasterFigures(master, list);
    TEditFigures edits;
    RunValueEdits(edits);
    PrintEditFigures("a value set and painted: wall, cpu", edits);
    RunDropDowns();
    bench::RunGridSortBench(Runs);
    bench::RunGridFilterBench(Runs);
    bench::RunGridLookBench(Runs);
}

// The part of the bench a command-line word names, or the whole bench without one.
void RunBench(std::string_view part) {
    if (part == "sort") {
        bench::RunGridSortBench(Runs);
    } else if (part == "look") {
        bench::RunGridLookBench(Runs);
    } else if (part == "edit") {
        RunEditsBench(RunValueEdits, "a value set and painted: wall, cpu");
    } else if (part == "details") {
        RunEditsBench(RunDetailValueEdits, "a detail's value: wall, cpu");
    } else if (part == "filter") {
        RunDropDowns();
    } else if (part == "filtering") {
        bench::RunGridFilterBench(Runs);
    } else if (part == "master") {
        RunMasterBench();
    } else {
        RunWholeBench();
    }
}

// The units the program starts, which the tour's pages need.
int main(int argc, char** argv) {
    INITCOMMONCONTROLSEX peers{sizeof(peers), ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&peers);
    app::InitializeProgramUnits();
    RunBench(argc > 1 ? std::string_view(argv[1]) : std::string_view());
    app::FinalizeProgramUnits();
    return 0;
}
