#pragma once
// The master-detail page of the painter gallery.

#include <string_view>

namespace rtl {
class TComponent;
}
namespace ui {
class TuiGridLevel;
}

namespace gallery {

// Fills ordersLevel with twelve orders, their "Lines" and "Payments" detail levels (tabs on top) and every second
// order expanded; owner owns the views.
void AddOrdersWithDetails(rtl::TComponent& owner, ui::TuiGridLevel& ordersLevel);

// Shows orders whose expanded rows show their lines, in the gallery look of the name (the first one for none), until
// the window closes.
int ShowGridMasterDetailGallery(std::string_view lookName);

} // namespace gallery
