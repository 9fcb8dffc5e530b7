#pragma once
// The grid's sorting and regrouping of the component tour's 200,000 sales records, timed from the user's click (or
// drop) to the painted rows; its grid and its timed click serve the filtering benchmark too.

#include "vcl/system/Types.h"

#include <chrono>
#include <vector>

namespace vcl {
class TForm;
} // namespace vcl

namespace ui {
class TuiGridSite;
class TuiGridTableView;
} // namespace ui

namespace bench {

// Prints a table of the steps, best of the runs given.
void RunGridSortBench(int runs);

// A user's step, on the wall clock and in the process's processor time (the steadier on a loaded machine).
struct TStepTime {
    double Wall;
    double Cpu;
};

// A step's best times over the runs.
struct TStepBest {
    const char* Name = "";
    double Best = 1e300;
    double BestCpu = 1e300;

    void Keep(TStepTime time);
};

// runSteps run runs times, each on a grid of its own, keeping each step's best; then the table of the steps, wall and
// processor, under a line that says what was timed.
void RunSalesGridSteps(std::vector<TStepBest>& steps, int runs, void (*runSteps)(std::vector<TStepBest>&),
                       const char* whatIsTimed);

// The tour's sales grid on form, shown in a 914 x 364 window when form is: 200,000 records grouped by product, the
// amount summed per group and in the footer.
ui::TuiGridTableView* NewSalesGrid(vcl::TForm& form);
// Handles what a step posted and paints what it invalidated: the time from the step's start to the painted rows.
TStepTime FinishStep(ui::TuiGridSite& site, std::chrono::steady_clock::time_point start, double startCpu);
// A click on the grid at point, posted as the window system posts it, timed to the painted rows.
TStepTime ClickAt(ui::TuiGridSite& site, vcl::TPoint point);

} // namespace bench
