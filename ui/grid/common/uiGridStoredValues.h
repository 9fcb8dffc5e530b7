#pragma once
// The texts a grid view's stored layout carries its values in: a stream as "Hex:" followed by two upper-case
// hexadecimal digits per byte, and a Boolean as "TRUE" or "FALSE" in any case.

#include "rtl/core/Exceptions.h"
#include "rtl/text/StringTypes.h"

#include <string_view>

namespace rtl {
class TStream;
} // namespace rtl

namespace ui {

// A stored property's text that is no value of its kind.
class EPropertyConvertError : public rtl::Exception {
public:
    using rtl::Exception::Exception;
};

inline constexpr char16_t uiHexStreamPrefix[] = u"Hex:";

// The whole stream from its first byte; nullptr or an empty stream gives the empty text, not the bare prefix.
rtl::UnicodeString HexStreamText(rtl::TStream* stream);
// Writes the bytes of a hex text to the stream at its position. The first four characters are dropped whatever they
// are, and only a text of more than five characters holds bytes; an odd trailing digit is ignored, any other character
// that is no hexadecimal digit raises EConvertError.
void HexTextToStream(std::string_view text, rtl::TStream& stream);
// "TRUE" or "FALSE" compared upper-cased; anything else raises EPropertyConvertError.
bool StoredTextToBoolean(rtl::UnicodeStringView text);

} // namespace ui
