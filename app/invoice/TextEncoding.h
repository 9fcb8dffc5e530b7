#pragma once
// Whether a text survives being written in a code page, and in an XML 1.0 document: a code page that has no bytes
// for a character would write another one ('?' or a look-alike), and XML 1.0 forbids most control characters.
//
// Code page 936 is taken as GBK, which is what the files written in it declare: Windows also gives it bytes for "€"
// (0x80) and for the private-use characters (its user-defined areas), which strict GBK readers, the invoicing
// software's importer among them, refuse. Here it holds neither.

#include "rtl/text/StringTypes.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace app {

// The index of the first character of text that the code page cannot hold (a round trip through its bytes changes
// it; an unpaired surrogate never survives), or npos.
size_t FindCharacterNotInCodePage(rtl::UnicodeStringView text, uint32_t codePage);
// The index of the first character that an XML 1.0 document in the code page cannot hold: a control character other
// than tab, line feed and carriage return, U+FFFE, U+FFFF, or one that FindCharacterNotInCodePage finds; or npos.
size_t FindCharacterNotInXml(rtl::UnicodeStringView text, uint32_t codePage);
// Whether bytes, text converted to the code page, hold text: they give it back, and text holds no character that
// GBK lacks where the code page is 936. One conversion back instead of the round trip FindCharacterNotInCodePage
// makes, for a caller that converts anyway.
bool HoldsText(rtl::UnicodeStringView text, std::string_view bytes, uint32_t codePage);
// HoldsText, and text has no character that XML 1.0 forbids.
bool HoldsXmlText(rtl::UnicodeStringView text, std::string_view bytes, uint32_t codePage);
// The number of bytes text takes in the code page, for a text the code page can hold.
size_t EncodedLength(rtl::UnicodeStringView text, uint32_t codePage);
// The character at index: one code unit, or the two of a surrogate pair.
rtl::UnicodeStringView CharacterAt(rtl::UnicodeStringView text, size_t index);
// The character at index as "U+" and four to six hexadecimal digits (a surrogate pair as the one character it is).
rtl::UnicodeString CharacterCode(rtl::UnicodeStringView text, size_t index);

} // namespace app
