// The component tour's grid page as the sorting benchmark: 200,000 sales records of nine columns (a row number,
// product, model, unit, quantity, price, amount, rate and a 19-digit code; integers, floats and texts), grouped by
// product with the amount summed per group and in the footer, in a 914 x 364 window with the group-by box. The user's
// steps are posted as the window system posts them (button down, pointer moves, button up) and timed from then to
// the end of the paint that shows the new rows:
// - a click on the code's header (sort by a 19-digit text), a second click (descending), a click on the amount's;
// - an amount typed into a record's cell and posted with Enter, another posted by Down (the record moves to its place
//   among the amounts of its group, whose sum and the footer's change);
// - the rate's header dragged into the group-by box after the product (a second grouping level), a click on the
//   code's header under the two levels, and the rate dragged back out of the box to the headers.
// Best of the runs for each step. A timing, never a test: it asserts nothing and prints a table.

#include "bench/GridSortBench.h"

#include "bench/WindowsBenchSupport.h"
#include "rtl/WindowsApi.h"
#include "rtl/variants/VariantConversions.h"
#include "tests/tools/TourSalesRecords.h"
#include "ui/data/controller/summary/uiDataSummary.h"
#include "ui/grid/control/uiCustomGrid.h"
#include "ui/grid/control/uiGridLevel.h"
#include "ui/grid/customtable/data/uiGridDataController.h"
#include "ui/grid/tableview/controller/uiGridTableController.h"
#include "ui/grid/tableview/uiGridColumn.h"
#include "ui/grid/tableview/uiGridTableOptions.h"
#include "ui/grid/tableview/uiGridTableSummaryItem.h"
#include "ui/grid/tableview/uiGridTableView.h"
#include "ui/grid/tableview/viewinfo/uiGridGroupByBoxViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridTableViewInfo.h"
#include "ui/grid/view/uiGridSite.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace bench {

namespace {

constexpr int SortWindowWidth = 914;
constexpr int SortWindowHeight = 364;
// Pointer moves between the press and the release of a drag.
constexpr int DragSteps = 8;

LPARAM PointParam(vcl::TPoint point) {
    return MAKELPARAM(point.X, point.Y);
}

void PostMouse(ui::TuiGridSite& site, UINT message, WPARAM keys, vcl::TPoint point) {
    const vcl::TPoint screen = site.ClientToScreen(point);
    SetCursorPos(screen.X, screen.Y);
    PostMessageW(site.Handle(), message, keys, PointParam(point));
}

} // namespace

ui::TuiGridTableView* NewSalesGrid(vcl::TForm& form) {
    auto* grid = new ui::TuiGrid(&form);
    grid->SetParent(&form);
    grid->SetBounds(0, 0, SortWindowWidth, SortWindowHeight);
    auto* view = new ui::TuiGridTableView(&form);
    grid->Levels().Add().SetGridView(view);
    view->OptionsView().SetFooter(true);
    view->BeginUpdate();
    gallery::AddSalesColumns(*view);
    gallery::FillSalesRecords(*view);
    ui::TuiGridDataController& data = view->DataController();
    ui::TuiDataSummary& summary = data.Summary();
    auto& total = static_cast<ui::TuiGridTableSummaryItem&>(summary.FooterSummaryItems().AddItem());
    total.SetColumn(view->Columns(gallery::scAmount));
    total.SetKind(ui::skSum);
    auto& perGroup = static_cast<ui::TuiGridTableSummaryItem&>(summary.DefaultGroupSummaryItems().AddItem());
    perGroup.SetColumn(view->Columns(gallery::scAmount));
    perGroup.SetKind(ui::skSum);
    view->Columns(gallery::scProduct)->SetGroupIndex(0);
    view->EndUpdate();
    return view;
}

TStepTime FinishStep(ui::TuiGridSite& site, Clock::time_point start, double startCpu) {
    PumpMessages();
    UpdateWindow(GetAncestor(site.Handle(), GA_ROOT));
    RedrawWindow(site.Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    return {MillisecondsSince(start), ProcessCpuMilliseconds() - startCpu};
}

TStepTime ClickAt(ui::TuiGridSite& site, vcl::TPoint point) {
    const Clock::time_point start = Clock::now();
    const double startCpu = ProcessCpuMilliseconds();
    PostMouse(site, WM_LBUTTONDOWN, MK_LBUTTON, point);
    PostMouse(site, WM_LBUTTONUP, 0, point);
    return FinishStep(site, start, startCpu);
}

namespace {

// The press, the pointer's moves and the release are handled as they come, each move painted, as the user sees them;
// the time runs from the release.
TStepTime DragTo(ui::TuiGridSite& site, vcl::TPoint from, vcl::TPoint to) {
    PostMouse(site, WM_LBUTTONDOWN, MK_LBUTTON, from);
    PumpMessages();
    for (int step = 1; step <= DragSteps; ++step) {
        const vcl::TPoint at{from.X + (to.X - from.X) * step / DragSteps, from.Y + (to.Y - from.Y) * step / DragSteps};
        PostMouse(site, WM_MOUSEMOVE, MK_LBUTTON, at);
        PumpMessages();
        UpdateWindow(site.Handle());
    }
    const Clock::time_point start = Clock::now();
    const double startCpu = ProcessCpuMilliseconds();
    PostMouse(site, WM_LBUTTONUP, 0, to);
    return FinishStep(site, start, startCpu);
}

// A key's press and release sent to the window with the focus, as the keyboard sends them.
void PostKey(UINT key) {
    HWND focus = GetFocus();
    PostMessageW(focus, WM_KEYDOWN, key, 1);
    PostMessageW(focus, WM_KEYUP, key, 0xC0000001);
}

// Each character handled by the window that has the focus when it comes: the first opens the cell's editor.
void TypeIntoFocus(const char16_t* text) {
    for (; *text != 0; ++text) {
        PostMessageW(GetFocus(), WM_CHAR, *text, 1);
        PumpMessages();
    }
}

// The record's amount typed anew in its focused cell; the time runs from the key that posts it.
TStepTime PostEditedAmount(ui::TuiGridTableView& view, int32_t record, const char16_t* amount, UINT postKey) {
    ui::TuiGridSite& site = view.Site();
    view.DataController().ChangeFocusedRecordIndex(record);
    view.Controller().SetFocusedItem(view.Columns(gallery::scAmount));
    site.SetFocus();
    PumpMessages();
    UpdateWindow(site.Handle());
    TypeIntoFocus(amount);
    UpdateWindow(site.Handle());
    const Clock::time_point start = Clock::now();
    const double startCpu = ProcessCpuMilliseconds();
    PostKey(postKey);
    return FinishStep(site, start, startCpu);
}

vcl::TPoint HeaderCentre(ui::TuiGridTableView& view, int column) {
    const int visible = view.Columns(column)->VisibleIndex();
    const vcl::TRect header = view.Controller().Placement().ColumnHeaders.at(static_cast<size_t>(visible));
    // Left of the middle: the filter button sits at the right.
    return {header.Left + header.Width() / 3, (header.Top + header.Bottom) / 2};
}

vcl::TPoint GroupedHeaderCentre(ui::TuiGridTableView& view, int groupIndex) {
    auto& viewInfo = static_cast<ui::TuiGridTableViewInfo&>(view.ViewInfo());
    const vcl::TRect header = viewInfo.GroupByBox().Items(groupIndex).Bounds();
    return {(header.Left + header.Right) / 2, (header.Top + header.Bottom) / 2};
}

enum TSortStepIndex : int {
    ssSortByCode,
    ssSortDescending,
    ssSortByAmount,
    ssPostWithEnter,
    ssPostWithDown,
    ssGroupByDrag,
    ssSortUnderTwoLevels,
    ssUngroupByDrag
};

void RunSortSteps(std::vector<TStepBest>& steps) {
    const TFormPtr form = NewBenchForm(SortWindowWidth, SortWindowHeight);
    ui::TuiGridTableView* view = NewSalesGrid(*form);
    form->Show();
    PumpMessages();
    UpdateWindow(form->Handle());
    ui::TuiGridSite& site = view->Site();
    steps[ssSortByCode].Keep(ClickAt(site, HeaderCentre(*view, gallery::scCode)));
    steps[ssSortDescending].Keep(ClickAt(site, HeaderCentre(*view, gallery::scCode)));
    steps[ssSortByAmount].Keep(ClickAt(site, HeaderCentre(*view, gallery::scAmount)));
    steps[ssPostWithEnter].Keep(PostEditedAmount(*view, 1000, u"12345", VK_RETURN));
    steps[ssPostWithDown].Keep(PostEditedAmount(*view, 2000, u"7", VK_DOWN));
    if (rtl::VarToStr(view->DataController().GetValue(1000, gallery::scAmount)) != u"12345" ||
        rtl::VarToStr(view->DataController().GetValue(2000, gallery::scAmount)) != u"7") {
        std::printf("the edited amounts were not posted\n");
    }
    const vcl::TRect box = view->Controller().Placement().GroupByBoxBounds;
    steps[ssGroupByDrag].Keep(
        DragTo(site, HeaderCentre(*view, gallery::scRate), {box.Right - 20, (box.Top + box.Bottom) / 2}));
    steps[ssSortUnderTwoLevels].Keep(ClickAt(site, HeaderCentre(*view, gallery::scCode)));
    steps[ssUngroupByDrag].Keep(DragTo(site, GroupedHeaderCentre(*view, 1), HeaderCentre(*view, gallery::scNumber)));
    if (view->Columns(gallery::scRate)->GroupIndex() != -1 ||
        view->Columns(gallery::scCode)->SortOrder() != ui::soAscending) {
        std::printf("the steps did not take effect: rate group index %d\n",
                    view->Columns(gallery::scRate)->GroupIndex());
    }
}

} // namespace

void RunGridSortBench(int runs) {
    // In the order of TSortStepIndex.
    std::vector<TStepBest> steps{
        {"sort by the 19-digit code"},      {"the same, descending"},          {"sort by the amount"},
        {"an edited amount posted, Enter"}, {"an edited amount posted, Down"}, {"group by the rate, dragged"},
        {"sort by the code, two levels"},   {"ungroup the rate, dragged"}};
    RunSalesGridSteps(steps, runs, RunSortSteps, "click (or drop) to painted rows");
}

void TStepBest::Keep(TStepTime time) {
    Best = std::min(Best, time.Wall);
    BestCpu = std::min(BestCpu, time.Cpu);
}

void RunSalesGridSteps(std::vector<TStepBest>& steps, int runs, void (*runSteps)(std::vector<TStepBest>&),
                       const char* whatIsTimed) {
    for (int run = 0; run < runs; ++run) {
        runSteps(steps);
    }
    std::printf("%d sales records grouped by product, %s, best of %d runs\n", gallery::SalesRecordCount, whatIsTimed,
                runs);
    std::printf("%-32s %14s %14s\n", "", "wall", "processor");
    for (const TStepBest& step : steps) {
        std::printf("%-32s %11.1f ms %11.1f ms\n", step.Name, step.Best, step.BestCpu);
    }
}

} // namespace bench
