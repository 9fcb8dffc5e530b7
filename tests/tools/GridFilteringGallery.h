#pragma once
// The grid page of the painter gallery: one table view per look and skin with its filter bar, filter row, navigator
// bar and the filter buttons of its column headers, each filtered alike with recent filters to drop down, to be
// compared side by side and tried with the mouse: hot and pressed bar buttons, the drop-downs, Customize... and the
// filter builder.

namespace gallery {

// Shows the page until its window is closed; starts and ends the units the grids and their filter dialogs need.
int ShowGridFilteringGallery();

} // namespace gallery
