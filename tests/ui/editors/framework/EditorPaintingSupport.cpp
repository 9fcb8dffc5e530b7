/*
 * Painting helpers for the editors' tests. Rgb turns a colour into the RGB value that a DIB pixel
 * holds. InkBounds and TextEditInkColumns measure where pixels of a colour, or pixels differing
 * from the background, lie. TPaintedEditor configures a bordered editor's style before creating
 * its view data, then calculates and paints its view info onto a new white TCanvasSurface.
 */
#include "tests/ui/editors/framework/EditorPaintingSupport.h"

#include "ui/editors/text/textedit/uiTextEdit.h"

#include <algorithm>
#include <climits>

namespace ui_test {

vcl::TColor Rgb(vcl::TColor color) {
    // ColorToRGB resolves system colours such as clWindow to their current RGB, so they compare
    // equal to painted pixels.
    return static_cast<vcl::TColor>(vcl::ColorToRGB(color));
}

vcl::TRect InkBounds(const TDibSurface& surface, vcl::TColor colour) {
    // Starts inverted, so the first matching pixel sets all four edges; Right and Bottom are
    // exclusive, so a single pixel at (3, 5) gives {3, 5, 4, 6}.
    vcl::TRect ink{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (int y = 0; y < surface.Height(); ++y) {
        for (int x = 0; x < surface.Width(); ++x) {
            if (surface.Pixel(x, y) == Rgb(colour)) {
                ink = {std::min(ink.Left, x), std::min(ink.Top, y), std::max(ink.Right, x + 1),
                       std::max(ink.Bottom, y + 1)};
            }
        }
    }
    // With no match, Left is still INT_MAX and an empty rectangle is returned.
    return ink.Left == INT_MAX ? vcl::TRect{} : ink;
}

TPaintedEditor::TPaintedEditor(bool isInplace) {
    Style.SetIgnoresDefaultController(true);
    Style.SetBorderStyle(ui::ebsSingle);
    Style.SetTransparentBorder(false);
    Style.SetBorderColor(vcl::clBlack);
    Style.SetColor(vcl::clWindow);
    // Created after the style is configured, so the view data sees the border and colours.
    ViewData = Properties.CreateViewData(Style, isInplace);
}

void TPaintedEditor::Calculate(ui::TuiCanvas& canvas, const vcl::TRect& bounds, vcl::TPoint mouse,
                               vcl::TShiftState shift) {
    ViewData->Calculate(canvas, bounds, false, *ViewInfo, shift, std::nullopt, mouse);
}

std::unique_ptr<TCanvasSurface> TPaintedEditor::Paint(const vcl::TRect& bounds, int width, int height,
                                                      vcl::TPoint mouse) {
    auto on = std::make_unique<TCanvasSurface>(width, height);
    Calculate(on->Canvas, bounds, mouse);
    ViewInfo->Paint(on->Canvas);
    return on;
}

std::optional<std::pair<int, int>> TextEditInkColumns(ui::TuiCustomTextEdit& edit) {
    vcl::TWinControl& line = edit.InnerEdit();
    TDibSurface surface(line.Width(), line.Height());
    PaintControl(line, surface, vcl::clWhite);
    // The top-right pixel is taken as the background colour.
    const vcl::TColor ground = surface.Pixel(surface.Width() - 1, 0);
    std::optional<std::pair<int, int>> span;
    for (int x = 0; x < surface.Width(); ++x) {
        for (int y = 0; y < surface.Height(); ++y) {
            if (surface.Pixel(x, y) != ground) {
                // The first column with ink sets both ends and each later one moves only the right
                // end.
                span = span ? std::pair{span->first, x} : std::pair{x, x};
                break;
            }
        }
    }
    return span;
}

} // namespace ui_test
