#pragma once
// Text the table view's painters write over what they painted: in the parameters' font and text colour, on a clear
// brush, with the canvas left as it was.

#include "rtl/text/StringTypes.h"
#include "vcl/system/Types.h"

#include <cstdint>

namespace ui {

class TuiCanvas;
struct TuiDrawParams;

void DrawTextInParams(TuiCanvas& canvas, rtl::UnicodeStringView text, const vcl::TRect& bounds, uint16_t flags,
                      const TuiDrawParams& params);

} // namespace ui
