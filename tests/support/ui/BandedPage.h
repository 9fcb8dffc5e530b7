#pragma once
// A page that erases to a picture of its own rather than to its colour, as a themed, skinned or gradient tab page
// does: red above its middle, blue below. Controls that show their parent's background show the two bands.

#include "vcl/controls/CustomControl.h"
#include "vcl/graphics/Colors.h"

namespace ui_test {

inline constexpr vcl::TColor BandedPageTop = 0x0000FF;    // red
inline constexpr vcl::TColor BandedPageBottom = 0xFF0000; // blue

class TBandedPage : public vcl::TCustomControl {
public:
    explicit TBandedPage(rtl::TComponent* owner);
    void Dispatch(vcl::TMessage& message) override;
};

} // namespace ui_test
