#pragma once
// The grid cells page of the painter gallery.

#include <string>

namespace gallery {

// Shows a grid whose cells its handlers draw until the window closes, in a look or skin named by look (empty: the
// default look).
int ShowGridCellsGallery(const std::string& look);

} // namespace gallery
