#include "ui/grid/common/uiGridStoredValues.h"

#include "rtl/io/Streams.h"
#include "ui/core/encoding/uxTextConversions.h"

#include <algorithm>
#include <string>

namespace ui {

namespace {

// The stored texts are ASCII; anything else is no hex digit and no Boolean letter.
std::string ToAsciiUpper(rtl::UnicodeStringView text) {
    std::string result;
    result.reserve(text.size());
    for (const char16_t c : text) {
        const char ascii = c < 0x80 ? static_cast<char>(c) : '?';
        result.push_back(ascii >= 'a' && ascii <= 'z' ? static_cast<char>(ascii - 'a' + 'A') : ascii);
    }
    return result;
}

constexpr size_t HexPrefixLength = std::char_traits<char16_t>::length(uiHexStreamPrefix);
// A text this short holds no byte: the prefix and at most one digit.
constexpr size_t ShortestHexText = HexPrefixLength + 2;

} // namespace

rtl::UnicodeString HexStreamText(rtl::TStream* stream) {
    if (stream == nullptr || stream->Size() == 0) {
        return {};
    }
    std::string bytes(static_cast<size_t>(stream->Size()), '\0');
    stream->SetPosition(0);
    stream->ReadBuffer(bytes.data(), static_cast<int32_t>(bytes.size()));
    const rtl::AnsiString hex = StringToHexText(bytes);
    rtl::UnicodeString text = uiHexStreamPrefix;
    text.append(hex.begin(), hex.end());
    return text;
}

void HexTextToStream(std::string_view text, rtl::TStream& stream) {
    if (text.size() < ShortestHexText) {
        return;
    }
    const rtl::AnsiString bytes = HexTextToString(text.substr(HexPrefixLength));
    stream.WriteBuffer(bytes.data(), static_cast<int32_t>(bytes.size()));
}

bool StoredTextToBoolean(rtl::UnicodeStringView text) {
    const std::string upper = ToAsciiUpper(text);
    if (upper == "TRUE") {
        return true;
    }
    if (upper == "FALSE") {
        return false;
    }
    throw EPropertyConvertError(rtl::UnicodeString());
}

} // namespace ui
