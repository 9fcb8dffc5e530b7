/*
 * Classifies single UTF-16 code units as blanks or control characters, then uses those tests to
 * trim a text's ends and to find its first control character. A surrogate half counts as neither.
 */
#include "app/invoice/TextBlanks.h"

#include <algorithm>

namespace app {

namespace {

// C0 (below U+0020), DEL and C1 (U+007F to U+009F). Tab and line feed count here too, though
// IsBlank also takes them.
bool IsControlCharacter(char16_t unit) {
    return unit < 0x20 || (unit >= 0x7F && unit <= 0x9F);
}

} // namespace

// The characters of Unicode's White_Space property beside those up to the ASCII blank.
bool IsBlank(char16_t unit) {
    // The ASCII blank and every C0 control below it, tab and line breaks included.
    if (unit <= u' ') {
        return true;
    }
    switch (unit) {
    case 0x0085:
    case 0x00A0:
    case 0x1680:
    case 0x2028:
    case 0x2029:
    case 0x202F:
    case 0x205F:
    case 0x3000:
        return true;
    default:
        return unit >= 0x2000 && unit <= 0x200A;
    }
}

rtl::UnicodeStringView TrimBlanks(rtl::UnicodeStringView text) {
    const auto first = std::find_if_not(text.begin(), text.end(), IsBlank);
    // Searching backwards only down to first keeps last at or after first, so a text of blanks
    // only (first == end) gives an empty view, not a negative length.
    const auto last = std::find_if_not(text.rbegin(), std::make_reverse_iterator(first), IsBlank).base();
    return text.substr(static_cast<size_t>(first - text.begin()), static_cast<size_t>(last - first));
}

size_t FindControlCharacter(rtl::UnicodeStringView text) {
    const auto found = std::find_if(text.begin(), text.end(), IsControlCharacter);
    return found != text.end() ? static_cast<size_t>(found - text.begin()) : rtl::UnicodeStringView::npos;
}

} // namespace app
