/*
 * Wraps plain GDI calls for measuring and drawing text, marking windows for repaint, reading the
 * logical records of GDI objects and finding how much of the mouse cursor shows. Text measuring
 * mostly goes through DrawTextColored with DT_CALCRECT. GetTextRect builds on that with a binary
 * search over widths. Font-based measuring borrows the shared screen canvas and gives its desktop
 * device context back after each measure. The cursor size comes from reading the cursor's
 * monochrome mask rows with GetDIBits and scanning them for the lowest row that changes the
 * screen.
 */
#include "ui/core/graphics/uiDCServices.h"

#include "ui/core/encoding/uxTextConversions.h"
#include "ui/core/graphics/uiCanvas.h"
#include "ui/core/graphics/uiSharedCanvases.h"
#include "vcl/graphics/Font.h"
#include "vcl/graphics/GdiObjects.h"
#include "vcl/system/Win32.h"

#include <algorithm>
#include <vector>

namespace ui {

namespace {

constexpr UINT SingleLineMeasure = DT_CALCRECT | DT_SINGLELINE;
constexpr UINT WrappedMeasure = DT_CALCRECT | DT_WORDBREAK | DT_NOFULLWIDTHCHARBREAK;
// Height cap for GetTextRect when lineCount is 0 or less, so every wrapped height up to it passes
// the fit test.
constexpr int32_t UnlimitedTextHeight = 32000;

int32_t LeadingLength(rtl::UnicodeStringView text, int32_t length) {
    // A negative length means the whole text; other lengths are clamped to the text, e.g. length
    // 10 on a 4-character text gives 4.
    return length < 0 ? static_cast<int32_t>(text.size()) : std::min(length, static_cast<int32_t>(text.size()));
}

// The rectangle text takes in dc when measured from (0, 0, width, 1) with the flags.
vcl::TRect MeasuredText(HDC dc, rtl::UnicodeStringView text, int32_t width, UINT flags) {
    // DT_CALCRECT makes the call grow this rectangle to the text's extent instead of drawing. The
    // height 1 is only a starting value.
    vcl::TRect rect{0, 0, width, 1};
    // A zero result is taken as failure and gives an empty rectangle.
    if (DrawTextColored(dc, text, rect, flags, vcl::clDefault, true) == 0) {
        return {};
    }
    return rect;
}

// The logical record of an object of the kind; records of other kinds may have the same size, so the kind is checked.
template <class TRecord>
bool ReadObjectRecord(HGDIOBJ object, DWORD kind, TRecord& data) {
    // The && short-circuits, so GetObjectW runs only for the right kind. A short read also counts
    // as failure.
    return GetObjectType(object) == kind && GetObjectW(object, sizeof(data), &data) == sizeof(data);
}

// How many bytes of block follow the first one that differs from background; 0 when none differs.
size_t BytesAfterFirstDifferent(const uint8_t* block, size_t size, uint8_t background) {
    const uint8_t* found = std::find_if(block, block + size, [&](uint8_t byte) { return byte != background; });
    // Example: size 8 and the first differing byte at index 2 gives 8 - 2 - 1 = 5.
    return found == block + size ? 0 : static_cast<size_t>(block + size - found - 1);
}

// The rows of a monochrome bitmap as a bottom-up DIB.
std::vector<uint8_t> MonochromeRows(HBITMAP bitmap, int32_t width, int32_t height, size_t rowSize) {
    // A header followed by a two-entry colour table, so GetDIBits has room for the palette of a
    // 1-bit DIB. The positive biHeight asks for bottom-up rows.
    struct {
        BITMAPINFOHEADER Header;
        RGBQUAD Colors[2];
    } info{};
    info.Header.biSize = sizeof(info.Header);
    info.Header.biWidth = width;
    info.Header.biHeight = height;
    info.Header.biPlanes = 1;
    info.Header.biBitCount = 1;
    info.Header.biCompression = BI_RGB;
    std::vector<uint8_t> rows(rowSize * static_cast<size_t>(height));
    const vcl::TScreenDC screen;
    // Anything but all requested rows returns an empty vector, which callers treat as failure.
    if (GetDIBits(screen.Get(), bitmap, 0, height, rows.data(), reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS) !=
        height) {
        rows.clear();
    }
    return rows;
}

} // namespace

bool GetDCTextExtent(HDC dc, rtl::UnicodeStringView text, vcl::TSize& size, int32_t length) {
    SIZE extent{};
    // On failure extent stays zero, so size is set to 0 x 0 and false is returned.
    const bool measured = GetTextExtentPoint32W(dc, vcl::AsWide(text.data()), LeadingLength(text, length), &extent);
    size = {extent.cx, extent.cy};
    return measured;
}

void DrawTextOnCanvasRect(TuiCanvas& canvas, rtl::UnicodeStringView text, vcl::TRect& rect, uint32_t drawTextFlags,
                          vcl::TColor color) {
    canvas.Canvas().RequireFont();
    DrawTextColored(canvas.Handle(), text, rect, drawTextFlags, color, true);
}

bool ExtTextOutText(HDC dc, rtl::UnicodeStringView text, vcl::TPoint point, const vcl::TRect* rect, uint32_t options,
                    int32_t length) {
    // A null dx array lets ExtTextOut use the font's default spacing.
    return ExtTextOutW(dc, point.X, point.Y, options, vcl::AsRECT(rect), vcl::AsWide(text.data()),
                       static_cast<UINT>(LeadingLength(text, length)), nullptr) != FALSE;
}

vcl::TSize GetFontTextExtent(const vcl::TFont& font, rtl::UnicodeStringView text, int32_t pointSize) {
    TuiScreenCanvas* canvas = GetSharedScreenCanvas();
    // After FreeSharedCanvases there is no shared canvas, and an empty size is returned.
    if (!canvas) {
        return {};
    }
    canvas->SetFont(font);
    if (pointSize != 0) {
        // This changes the shared canvas's font, which SetFont replaces on the next measure.
        canvas->Font().SetSize(pointSize);
    }
    const vcl::TSize size = canvas->MeasureText(text);
    // Gives the desktop device context back after every measure, so it is not held between calls.
    canvas->FreeScreenDC();
    return size;
}

int32_t GetFontTextWidth(const vcl::TFont& font, rtl::UnicodeStringView text, int32_t pointSize) {
    return GetFontTextExtent(font, text, pointSize).cx;
}

int32_t GetFontTextHeight(const vcl::TFont& font, rtl::UnicodeStringView text, int32_t pointSize) {
    return GetFontTextExtent(font, text, pointSize).cy;
}

vcl::TSize GetDCTextSize(HDC dc, rtl::UnicodeStringView text) {
    const vcl::TRect rect = GetTextRect(dc, text, 1);
    // The rectangle starts at (0, 0), so Right and Bottom are the width and height.
    return {rect.Right, rect.Bottom};
}

vcl::TRect GetTextRect(HDC dc, rtl::UnicodeStringView text, int32_t lineCount, bool fixedHeight) {
    if (lineCount == 1) {
        vcl::TRect rect;
        DrawTextColored(dc, text, rect, SingleLineMeasure, vcl::clDefault, true);
        return rect;
    }
    // Example: lineCount 3 with a "Wg" height of 16 allows 48.
    const int32_t allowedHeight = lineCount > 0 ? lineCount * GetDCTextSize(dc, u"Wg").cy : UnlimitedTextHeight;
    // Wrapped at width 1, every word gets its own line, so the result is the widest single word.
    // Unwrapped, the result is the whole line, and the answer lies between the two.
    int32_t narrowest = MeasuredText(dc, text, 1, WrappedMeasure).Right;
    int32_t widest = MeasuredText(dc, text, 1, SingleLineMeasure).Right;
    // Example: narrowest 40 and widest 200 test 120. If the text wrapped at 120 is taller than 48,
    // the search moves up to 120, otherwise down to 120. It stops when the two are at most 1
    // apart.
    while (widest - narrowest > 1) {
        const int32_t middle = (narrowest + widest) / 2;
        if (MeasuredText(dc, text, middle, WrappedMeasure).Bottom > allowedHeight) {
            narrowest = middle;
        } else {
            widest = middle;
        }
    }
    // The loop never tests narrowest itself, so it is tried first and widest is used when
    // narrowest is too tall.
    vcl::TRect rect = MeasuredText(dc, text, narrowest, WrappedMeasure);
    if (rect.Bottom > allowedHeight) {
        rect = MeasuredText(dc, text, widest, WrappedMeasure);
    }
    if (fixedHeight) {
        // With lineCount 0 or less this height is 32000.
        rect.Bottom = allowedHeight;
    }
    return rect;
}

void InvalidateWindowRect(HWND window, const vcl::TRect& rect, bool erase) {
    const RECT area{rect.Left, rect.Top, rect.Right, rect.Bottom};
    InvalidateRect(window, &area, erase);
}

void InvalidateWindow(HWND window, bool erase) {
    InvalidateRect(window, nullptr, erase);
}

bool GetBitmapData(HBITMAP bitmap, BITMAP& data) {
    return ReadObjectRecord(bitmap, OBJ_BITMAP, data);
}

bool GetBrushData(HBRUSH brush, LOGBRUSH& data) {
    return ReadObjectRecord(brush, OBJ_BRUSH, data);
}

bool GetFontData(HFONT font, LOGFONTW& data) {
    return ReadObjectRecord(font, OBJ_FONT, data);
}

vcl::TFontHandle CopyOfFont(HFONT font) {
    LOGFONTW data{};
    // Gives an empty handle when font is not a font object.
    if (!GetFontData(font, data)) {
        return vcl::TFontHandle();
    }
    return vcl::TFontHandle(CreateFontIndirectW(&data));
}

// A null argument gives a memory device context compatible with the screen. FFont is built after
// FDC, in declaration order, because it selects the font into FDC.
TuiMeasuringDC::TuiMeasuringDC(HFONT font) : FDC(CreateCompatibleDC(nullptr)), FFont(FDC.Get(), font) {}

int32_t TuiMeasuringDC::TextWidth(rtl::UnicodeStringView text) const {
    vcl::TSize size;
    // The result is ignored: on failure the size is zero, so the width is 0.
    GetDCTextExtent(FDC.Get(), text, size);
    return size.cx;
}

bool GetPenData(HPEN pen, LOGPEN& data) {
    return ReadObjectRecord(pen, OBJ_PEN, data);
}

uint8_t SystemDefaultCharset() {
    CHARSETINFO info{};
    const auto codePage = static_cast<uintptr_t>(GetACP());
    // With TCI_SRCCODEPAGE the code page is passed as the pointer value itself, not as the address
    // of a DWORD.
    if (!TranslateCharsetInfo(reinterpret_cast<DWORD*>(codePage), &info, TCI_SRCCODEPAGE)) {
        return ANSI_CHARSET;
    }
    return static_cast<uint8_t>(info.ciCharset);
}

bool UsesSpecialCharset(uint8_t charset, rtl::UnicodeStringView text) {
    return UsesSpecialCharset(charset, text, SystemDefaultCharset());
}

vcl::TSize GetCursorSize() {
    // This is the result on every failure path below.
    vcl::TSize size{GetSystemMetrics(SM_CXCURSOR), GetSystemMetrics(SM_CYCURSOR)};
    ICONINFO icon{};
    HCURSOR cursor = GetCursor();
    // GetIconInfo hands back mask and colour bitmaps for the caller to own. hbmColor is null for a
    // monochrome cursor.
    if (!cursor || !GetIconInfo(cursor, &icon)) {
        return size;
    }
    const vcl::TBitmapHandle mask(icon.hbmMask);
    const vcl::TBitmapHandle color(icon.hbmColor);
    BITMAP description{};
    if (!GetBitmapData(mask.Get(), description) || description.bmBitsPixel != 1) {
        return size;
    }
    const int32_t width = description.bmWidth;
    const int32_t height = description.bmHeight;
    // The AND mask is the top width rows; a mask lower than that holds no such block.
    if (width <= 0 || height < width) {
        return size;
    }
    // DIB rows are padded to 32 bits, e.g. width 32 gives 4 bytes and width 33 gives 8.
    const size_t rowSize = static_cast<size_t>((width + 31) / 32) * 4;
    const std::vector<uint8_t> rows = MonochromeRows(mask.Get(), width, height, rowSize);
    if (rows.empty()) {
        return size;
    }
    const size_t blockSize = rowSize * static_cast<size_t>(width);
    // Rows are bottom-up, so the last blockSize bytes are the image's top width rows, stored
    // lowest row first.
    const uint8_t* andMask = rows.data() + rows.size() - blockSize;
    // AND bits of 1 leave the screen unchanged, so the first byte that is not 0xFF is in the
    // lowest row that shows.
    size_t visibleBytes = BytesAfterFirstDifferent(andMask, blockSize, 0xFF);
    // A monochrome cursor draws through its XOR half (just before the AND mask) where the AND mask is all clear.
    if (visibleBytes == 0 && height >= 2 * width) {
        visibleBytes = BytesAfterFirstDifferent(andMask - blockSize, blockSize, 0);
    }
    // Example: width 32 (rowSize 4) with the lowest visible row 20 rows from the top. Its bytes
    // sit at 44..47 of the 128-byte block, giving (128 - 44 - 1) / 4 = 20 rows. With hot spot y 5,
    // the height is 15.
    return {width, static_cast<int32_t>(visibleBytes / rowSize) - static_cast<int32_t>(icon.yHotspot)};
}

} // namespace ui
