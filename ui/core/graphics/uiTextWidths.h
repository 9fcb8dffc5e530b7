#pragma once
// TuiTextWidths: the widths of many texts in a canvas's font, for sizing a list to its widest line. The width of a text
// is what GetTextExtentPoint32 gives for it, as the canvas measures it. That call lays the glyphs of plain text one
// after another and adds up their advance widths, so a text of plain characters is as wide as its characters measured
// one by one: each character is measured once and its width kept. Plain here means a character of a script that is
// neither shaped nor reordered (Latin, Greek, Cyrillic, the symbols, CJK, kana, Hangul syllables, the full-width
// forms) and no control, format or combining character; a text holding any other character, or a surrogate pair, is
// measured whole.

#include "rtl/text/StringTypes.h"

#include <cstdint>
#include <vector>

namespace ui {

class TuiCanvas;

class TuiTextWidths {
public:
    // Measures in the canvas's font as it is now; the canvas must keep that font while this measures.
    explicit TuiTextWidths(TuiCanvas& canvas);

    int32_t Width(rtl::UnicodeStringView text);

private:
    // The character's width, measured the first time it is asked; -1 when it is not plain.
    int32_t PlainCharWidth(char16_t character);

    TuiCanvas& FCanvas;
    // By character code: the width, NotMeasured before the first time, -1 for a character that is not plain.
    std::vector<int32_t> FCharWidths;
};

} // namespace ui
