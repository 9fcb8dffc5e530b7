#pragma once
// What the calculator keypad's and the calc editor's tests share: where a click on a button lands.

#include "vcl/system/Types.h"

namespace ui_test {

inline vcl::TPoint CentreOf(const vcl::TRect& rect) {
    return {(rect.Left + rect.Right) / 2, (rect.Top + rect.Bottom) / 2};
}

} // namespace ui_test
