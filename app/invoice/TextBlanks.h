#pragma once
// The blanks and control characters of the texts a sales list holds. A blank is any character that shows as empty
// room: the ASCII blank and control characters the runtime trims, and the other Unicode blanks, among them the
// ideographic blank (U+3000) that Chinese input methods type, so that a name of ideographic blanks is as empty as one
// of ASCII blanks. A control character inside a text (a line break typed with Alt+Enter, a tab) is no blank: the grid
// shows the text up to it, and the invoice file would take it whole.

#include "rtl/text/StringTypes.h"

#include <cstddef>

namespace app {

bool IsBlank(char16_t unit);
// text without the blanks at its ends.
rtl::UnicodeStringView TrimBlanks(rtl::UnicodeStringView text);
// The index of the first control character of text (C0, DEL or C1), or npos.
size_t FindControlCharacter(rtl::UnicodeStringView text);

} // namespace app
