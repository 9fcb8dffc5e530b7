#pragma once
// The grid's filtering of the component tour's 200,000 sales records, timed from the user's click to the painted
// result.

namespace bench {

// Prints a table of the steps, best of the runs given.
void RunGridFilterBench(int runs);

} // namespace bench
