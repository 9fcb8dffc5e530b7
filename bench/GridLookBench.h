#pragma once
// The component tour's look bar over the grid of its 200,000 sales records, timed from the click on a look to the
// painted grid, with the paints of the grid's site counted.

namespace bench {

// Prints a table of the looks, best of the runs given.
void RunGridLookBench(int runs);

} // namespace bench
