// The component tour's grid page as the filtering benchmark: the sorting benchmark's 200,000 sales records grouped by
// product with the amount summed per group and in the footer, every column's filter button and the filter row shown,
// in a 914 x 364 window. The user's clicks are posted as the window system posts them and timed from then to the end of
// the paint that shows the result:
// - the rate's filter button pressed: its drop-down of a few values;
// - one of those rates clicked: the filter applied (about a fifth of the records stay);
// - the filter bar's close button: the filter cleared;
// - the code's filter button pressed: its drop-down of a value in every record.
// Best of the runs for each step. A timing, never a test: it asserts nothing and prints a table.

#include "bench/GridFilterBench.h"

#include "bench/GridSortBench.h"
#include "bench/WindowsBenchSupport.h"
#include "rtl/WindowsApi.h"
#include "tests/tools/TourSalesRecords.h"
#include "ui/grid/customtable/data/uiGridDataController.h"
#include "ui/grid/customtable/popups/uiGridFilterPopup.h"
#include "ui/grid/tableview/controller/uiGridTableController.h"
#include "ui/grid/tableview/uiGridColumn.h"
#include "ui/grid/tableview/uiGridTableOptions.h"
#include "ui/grid/tableview/uiGridTableView.h"
#include "ui/grid/tableview/viewinfo/uiGridColumnHeaderViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridFilterViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridTableViewInfo.h"
#include "ui/grid/view/uiGridSite.h"

#include <cstdio>
#include <vector>

namespace bench {

namespace {

constexpr int FilterWindowWidth = 914;
constexpr int FilterWindowHeight = 364;

vcl::TPoint CentreOf(const vcl::TRect& rect) {
    return {(rect.Left + rect.Right) / 2, (rect.Top + rect.Bottom) / 2};
}

ui::TuiGridTableViewInfo& TableViewInfo(ui::TuiGridTableView& view) {
    return static_cast<ui::TuiGridTableViewInfo&>(view.ViewInfo());
}

// The press on the column's filter button, timed to the painted drop-down.
TStepTime DropDown(ui::TuiGridTableView& view, int column) {
    const int visible = view.Columns(column)->VisibleIndex();
    const TStepTime time =
        ClickAt(view.Site(), CentreOf(TableViewInfo(view).ColumnHeaders(visible).FilterButtonBounds()));
    ui::TuiGridFilterPopup* popup = view.Controller().ExistingFilterPopup();
    if (popup == nullptr || !popup->IsShown()) {
        std::printf("the filter drop-down did not open\n");
        return time;
    }
    UpdateWindow(popup->ListBox().Handle());
    return time;
}

// A click on the open drop-down's line of the text, timed to the grid painted with the filter applied.
TStepTime ClickLine(ui::TuiGridTableView& view, const char16_t* text) {
    ui::TuiGridFilterPopupListBox& list = view.Controller().ExistingFilterPopup()->ListBox();
    const int32_t index = list.Items().IndexOf(text);
    vcl::TWinControl& inner = list.InnerListBox();
    const vcl::TPoint point = inner.ScreenToClient(list.ClientToScreen(CentreOf(list.GetItemRectInContainer(index))));
    const vcl::TPoint screen = inner.ClientToScreen(point);
    SetCursorPos(screen.X, screen.Y);
    const Clock::time_point start = Clock::now();
    const double startCpu = ProcessCpuMilliseconds();
    PostMessageW(inner.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.X, point.Y));
    PostMessageW(inner.Handle(), WM_LBUTTONUP, 0, MAKELPARAM(point.X, point.Y));
    return FinishStep(view.Site(), start, startCpu);
}

void CloseDropDown(ui::TuiGridTableView& view) {
    if (ui::TuiGridFilterPopup* popup = view.Controller().ExistingFilterPopup()) {
        popup->CloseUp();
    }
    PumpMessages();
}

enum TFilterStepIndex : int { fsRateDropDown, fsApply, fsClear, fsCodeDropDown };

void RunFilterSteps(std::vector<TStepBest>& steps) {
    const TFormPtr form = NewBenchForm(FilterWindowWidth, FilterWindowHeight);
    ui::TuiGridTableView* view = NewSalesGrid(*form);
    view->OptionsView().SetShowColumnFilterButtons(ui::sfbAlways);
    view->FilterRow().SetVisible(true);
    form->Show();
    PumpMessages();
    UpdateWindow(form->Handle());
    steps[fsRateDropDown].Keep(DropDown(*view, gallery::scRate));
    steps[fsApply].Keep(ClickLine(*view, gallery::SalesRates[0]));
    const int32_t shown = view->DataController().GetFilteredRecordCount();
    steps[fsClear].Keep(ClickAt(view->Site(), CentreOf(TableViewInfo(*view).FilterBar().ButtonBounds(ui::fbbClose))));
    steps[fsCodeDropDown].Keep(DropDown(*view, gallery::scCode));
    CloseDropDown(*view);
    if (shown <= 0 || shown >= gallery::SalesRecordCount ||
        view->DataController().GetFilteredRecordCount() != gallery::SalesRecordCount) {
        std::printf("the steps did not take effect: %d records shown filtered, %d after\n", shown,
                    view->DataController().GetFilteredRecordCount());
    }
}

} // namespace

void RunGridFilterBench(int runs) {
    // In the order of TFilterStepIndex.
    std::vector<TStepBest> steps{{"the rate's filter drop-down"},
                                 {"a rate picked: filtered"},
                                 {"the filter bar's close button"},
                                 {"the code's drop-down, 200,000"}};
    RunSalesGridSteps(steps, runs, RunFilterSteps, "click to painted result");
}

} // namespace bench
