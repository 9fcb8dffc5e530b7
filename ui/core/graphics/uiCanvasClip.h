#pragma once
// TuiCanvasClip: a canvas clipped to a rectangle while the object lives. The clip region, and the canvas's state
// (font, brush, pen) when asked to keep it, come back however the painting inside ends, a raised exception included.

#include "vcl/system/Types.h"

namespace ui {

class TuiCanvas;

class TuiCanvasClip {
public:
    enum class TState { Shared, Kept };

    TuiCanvasClip(TuiCanvas& canvas, const vcl::TRect& rect, TState state = TState::Shared);
    ~TuiCanvasClip();
    TuiCanvasClip(const TuiCanvasClip&) = delete;
    TuiCanvasClip& operator=(const TuiCanvasClip&) = delete;

private:
    void Restore();

    TuiCanvas& FCanvas;
    TState FState;
};

} // namespace ui
