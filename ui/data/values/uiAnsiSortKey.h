#pragma once
// The sort key of an ANSI text: its first 16 bytes as two big-endian numbers (zeros past its end) beside the text.
// Two keys compare as the String value type compares the texts (by their bytes as unsigned characters, then the
// shorter first), and most pairs are told apart by the two numbers alone, without a call and without reaching the
// texts' bytes in memory: a sort of many texts compares each pair several times.

#include <cstdint>
#include <string_view>

namespace ui {

struct TuiAnsiSortKey {
    uint64_t Head[2];
    std::string_view Text;
};

TuiAnsiSortKey MakeAnsiSortKey(std::string_view text);

// The texts past their heads, then their lengths (a zero byte and the end look alike in a head): -1, 0 or 1.
int CompareAnsiSortKeyTails(std::string_view a, std::string_view b);

// -1, 0 or 1, as the texts compare.
inline int CompareAnsiSortKeys(const TuiAnsiSortKey& a, const TuiAnsiSortKey& b) {
    for (int half = 0; half < 2; ++half) {
        if (a.Head[half] != b.Head[half]) {
            return a.Head[half] < b.Head[half] ? -1 : 1;
        }
    }
    return CompareAnsiSortKeyTails(a.Text, b.Text);
}

} // namespace ui
