/*
 * Implements the two shared canvases as globals created on first request while a flag allows it.
 * The screen canvas takes a cached desktop device context whenever its framework canvas needs a
 * handle and releases it on request or destruction. The paint canvas keeps a stack of switches:
 * each Begin pushes what it replaces and EndPaint pops the latest, so Begin and EndPaint calls
 * must pair in nested order.
 */
#include "ui/core/graphics/uiSharedCanvases.h"

#include "vcl/system/Win32.h"

namespace ui {

namespace detail {

TScreenFrameworkCanvas::~TScreenFrameworkCanvas() {
    ReleaseScreen();
}

void TScreenFrameworkCanvas::ReleaseScreen() {
    if (!FDC) {
        return;
    }
    // The canvas drops the handle before the device context is released, so it never holds a
    // released one.
    SetHandle(nullptr);
    ReleaseDC(GetDesktopWindow(), FDC);
    FDC = nullptr;
}

void TScreenFrameworkCanvas::CreateHandle() {
    // A cached desktop device context, which ReleaseScreen gives back with ReleaseDC.
    FDC = GetDCEx(GetDesktopWindow(), nullptr, DCX_CACHE | DCX_LOCKWINDOWUPDATE);
    SetHandle(FDC);
}

} // namespace detail

namespace {

bool SharedCanvasesAllowed = true;
std::unique_ptr<TuiScreenCanvas> SharedScreenCanvas;
std::unique_ptr<TuiPaintCanvas> SharedPaintCanvas;

} // namespace

TuiScreenCanvas::TuiScreenCanvas()
    : TOwnedFrameworkCanvas{std::make_unique<detail::TScreenFrameworkCanvas>()}, TuiCanvas(*OwnedCanvas) {}

TuiPaintCanvas::TuiPaintCanvas() : TOwnedFrameworkCanvas{std::make_unique<vcl::TCanvas>()}, TuiCanvas(*OwnedCanvas) {}

TuiPaintCanvas::~TuiPaintCanvas() {
    OwnedCanvas->SetHandle(nullptr);
}

void TuiPaintCanvas::BeginPaintDC(HDC dc) {
    HDC previous = Canvas().HandleAllocated() ? Canvas().Handle() : nullptr;
    if (previous) {
        PushState();
    }
    // SaveDC's index lets EndPaint restore dc exactly, and previous is put back on the canvas
    // afterwards.
    FStates.push_back({nullptr, previous, dc, SaveDC(dc)});
    TakeObjectsFromDC(dc);
    Canvas().SetHandle(dc);
}

void TuiPaintCanvas::BeginPaintCanvas(vcl::TCanvas& canvas) {
    FStates.push_back({&Canvas(), nullptr, nullptr, 0});
    SetCanvas(canvas);
    PushState();
}

void TuiPaintCanvas::EndPaint() {
    if (FStates.empty()) {
        return;
    }
    const TuiPaintCanvasState state = FStates.back();
    FStates.pop_back();
    if (state.PreviousCanvas) {
        PopState();
        SetCanvas(*state.PreviousCanvas);
        return;
    }
    // Undoes BeginPaintDC in reverse order: handle back, dc restored, then the pushed state
    // popped.
    Canvas().SetHandle(state.PreviousHandle);
    RestoreDC(state.DC, state.SavedIndex);
    if (state.PreviousHandle) {
        PopState();
    }
}

TuiScreenCanvas* GetSharedScreenCanvas() {
    if (!SharedScreenCanvas && SharedCanvasesAllowed) {
        SharedScreenCanvas = std::make_unique<TuiScreenCanvas>();
    }
    return SharedScreenCanvas.get();
}

TuiPaintCanvas* GetSharedPaintCanvas() {
    if (!SharedPaintCanvas && SharedCanvasesAllowed) {
        SharedPaintCanvas = std::make_unique<TuiPaintCanvas>();
    }
    return SharedPaintCanvas.get();
}

void AllowSharedCanvases() {
    SharedCanvasesAllowed = true;
}

void FreeSharedCanvases() {
    // The flag is cleared first, so the getters return nullptr from now on instead of making new
    // canvases.
    SharedCanvasesAllowed = false;
    SharedPaintCanvas.reset();
    SharedScreenCanvas.reset();
}

} // namespace ui
