#pragma once
// The grid cells page of the painter gallery.

#include <string_view>

namespace gallery {

// Shows a grid whose cells its handlers draw, in the gallery look of the name (the first one for none), until the
// window closes.
int ShowGridCellsGallery(std::string_view lookName);

} // namespace gallery
