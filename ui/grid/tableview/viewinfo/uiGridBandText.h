#pragma once
// DrawGridBandText: a text of a grid band (a prompt, a filter text, an info text, a caption) in the band's font and
// text colour over what is painted, the canvas left as it was.

#include "rtl/text/StringTypes.h"
#include "vcl/system/Types.h"

#include <cstdint>

namespace ui {

class TuiCanvas;
struct TuiDrawParams;

void DrawGridBandText(TuiCanvas& canvas, rtl::UnicodeStringView text, const vcl::TRect& bounds, uint16_t flags,
                      const TuiDrawParams& params);

} // namespace ui
