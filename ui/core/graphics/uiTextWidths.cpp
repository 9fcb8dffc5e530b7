#include "ui/core/graphics/uiTextWidths.h"

#include "ui/core/graphics/uiCanvas.h"

#include <algorithm>
#include <iterator>

namespace ui {

namespace {

constexpr int32_t TextWidthNotMeasured = -2;

// The plain ranges, first and last character: printable ASCII and Latin-1, the Latin extensions, IPA and the spacing
// modifiers, Greek, Cyrillic; the dashes, quotes and punctuation, currency signs and the symbol blocks up to the
// miscellaneous technical ones; the CJK symbols (without the combining tone marks), kana (without the combining voicing
// marks), bopomofo, Hangul compatibility letters, the enclosed and compatibility CJK blocks and the ideographs; the
// Hangul syllables; the compatibility ideographs; the full-width and half-width forms.
constexpr char16_t PlainCharRanges[][2] = {
    {0x0020, 0x007E}, {0x00A0, 0x00AC}, {0x00AE, 0x02FF}, {0x0370, 0x03FF}, {0x0400, 0x0482}, {0x048A, 0x04FF},
    {0x2010, 0x2027}, {0x2030, 0x205E}, {0x20A0, 0x20CF}, {0x2100, 0x23FF}, {0x2460, 0x27FF}, {0x3000, 0x3029},
    {0x3030, 0x303F}, {0x3041, 0x3096}, {0x309B, 0x30FF}, {0x3105, 0x312F}, {0x3131, 0x318E}, {0x3190, 0x4DBF},
    {0x4E00, 0x9FFF}, {0xAC00, 0xD7A3}, {0xF900, 0xFAFF}, {0xFF01, 0xFFBE}, {0xFFE0, 0xFFEE},
};

bool IsPlainChar(char16_t character) {
    const auto range = std::upper_bound(std::begin(PlainCharRanges), std::end(PlainCharRanges), character,
                                        [](char16_t c, const char16_t(&r)[2]) { return c < r[0]; });
    return range != std::begin(PlainCharRanges) && character <= (*std::prev(range))[1];
}

} // namespace

TuiTextWidths::TuiTextWidths(TuiCanvas& canvas) : FCanvas(canvas), FCharWidths(0x10000, TextWidthNotMeasured) {}

int32_t TuiTextWidths::PlainCharWidth(char16_t character) {
    int32_t& width = FCharWidths[character];
    if (width == TextWidthNotMeasured) {
        width = IsPlainChar(character) ? FCanvas.GetTextWidth(rtl::UnicodeStringView(&character, 1)) : -1;
    }
    return width;
}

int32_t TuiTextWidths::Width(rtl::UnicodeStringView text) {
    int32_t width = 0;
    for (const char16_t character : text) {
        // Read where it is kept first: hundreds of thousands of lines ask for the same few characters millions of
        // times.
        int32_t charWidth = FCharWidths[character];
        if (charWidth < 0) {
            charWidth = PlainCharWidth(character);
            if (charWidth < 0) {
                return FCanvas.GetTextWidth(text);
            }
        }
        width += charWidth;
    }
    return width;
}

} // namespace ui
