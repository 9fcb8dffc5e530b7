#include "app/invoice/CodePageTexts.h"

#include "app/invoice/TextEncoding.h"
#include "rtl/text/CodePages.h"

#include <algorithm>

namespace app {

namespace {

// A list of 200,000 distinct names keeps at most this many (a few MB); the others are converted each time.
constexpr size_t MostKept = 65536;

bool IsAsciiText(rtl::UnicodeStringView text) {
    return std::all_of(text.begin(), text.end(), [](char16_t unit) { return unit < 0x80; });
}

} // namespace

// ASCII, whose bytes are its characters where the code page keeps them, is converted without a look-up.
bool TCodePageTexts::Encode(rtl::UnicodeStringView text, rtl::AnsiString& bytes) {
    if (IsAsciiText(text)) {
        bytes = rtl::UnicodeToAnsi(text, FCodePage);
        return HoldsText(text, bytes, FCodePage);
    }
    auto found = FTexts.find(text);
    if (found == FTexts.end()) {
        TEncoded encoded;
        encoded.Bytes = rtl::UnicodeToAnsi(text, FCodePage);
        encoded.Held = HoldsText(text, encoded.Bytes, FCodePage);
        if (FTexts.size() >= MostKept) {
            bytes = std::move(encoded.Bytes);
            return encoded.Held;
        }
        found = FTexts.emplace(rtl::UnicodeString(text), std::move(encoded)).first;
    }
    bytes = found->second.Bytes;
    return found->second.Held;
}

} // namespace app
