#pragma once
// The master-detail page of the painter gallery.

#include <string_view>

namespace gallery {

// Shows orders whose expanded rows show their lines, in the gallery look of the name (the first one for none), until
// the window closes.
int ShowGridMasterDetailGallery(std::string_view lookName);

} // namespace gallery
