#pragma once
// The grid's sorting and regrouping of the component tour's 200,000 sales records, timed from the user's click (or
// drop) to the painted rows.

namespace bench {

// Prints a table of the steps, best of the runs given.
void RunGridSortBench(int runs);

} // namespace bench
