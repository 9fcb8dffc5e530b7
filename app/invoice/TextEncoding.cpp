#include "app/invoice/TextEncoding.h"

#include "rtl/numbers/NumberConversions.h"
#include "rtl/text/CodePages.h"

#include <algorithm>

namespace app {

namespace {

bool IsHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// The length in code units of the character at index: 2 for a surrogate pair, else 1.
size_t CharacterLength(rtl::UnicodeStringView text, size_t index) {
    return IsHighSurrogate(text[index]) && index + 1 < text.size() && IsLowSurrogate(text[index + 1]) ? 2 : 1;
}

// GBK and UTF-8 write ASCII as the same bytes, and so does every code page a process can have as its ANSI one.
bool KeepsAscii(uint32_t codePage) {
    return codePage == rtl::cpProcessAnsi || codePage == rtl::cpSimplifiedChinese || codePage == rtl::cpUtf8 ||
           codePage == rtl::ProcessAnsiCodePage();
}

bool IsAscii(rtl::UnicodeStringView text) {
    for (const char16_t unit : text) {
        if (unit >= 0x80) {
            return false;
        }
    }
    return true;
}

bool IsGbk(uint32_t codePage) {
    return codePage == rtl::cpSimplifiedChinese ||
           (codePage == rtl::cpProcessAnsi && rtl::ProcessAnsiCodePage() == rtl::cpSimplifiedChinese);
}

// The characters that code page 936 has bytes for and GBK has not: "€" and the private-use characters. Those outside
// the Basic Multilingual Plane have no bytes in code page 936 either.
bool IsWindowsOnlyGbkUnit(char16_t unit) {
    return unit == 0x20AC || (unit >= 0xE000 && unit <= 0xF8FF);
}

bool HasCharacterGbkLacks(rtl::UnicodeStringView text, uint32_t codePage) {
    return IsGbk(codePage) && std::any_of(text.begin(), text.end(), IsWindowsOnlyGbkUnit);
}

// The CJK unified ideographs of Unicode 1.1, every one of which GBK holds and code page 936 gives back.
bool IsAsciiOrGbkIdeograph(char16_t unit) {
    return unit < 0x80 || (unit >= 0x4E00 && unit <= 0x9FA5);
}

// ASCII in a code page that keeps it, and ASCII with the common ideographs in GBK, the characters of nearly every
// text of a list, pass without the round trip, which allocates and, under Wine, is a trip through the code page's
// tables each way: the import checks every text cell, the export every value and every line of the file.
bool PassesWithoutRoundTrip(rtl::UnicodeStringView text, uint32_t codePage) {
    if (KeepsAscii(codePage) && IsAscii(text)) {
        return true;
    }
    return IsGbk(codePage) && std::all_of(text.begin(), text.end(), IsAsciiOrGbkIdeograph);
}

bool SurvivesRoundTrip(rtl::UnicodeStringView text, uint32_t codePage) {
    if (PassesWithoutRoundTrip(text, codePage)) {
        return true;
    }
    return !HasCharacterGbkLacks(text, codePage) &&
           rtl::AnsiToUnicode(rtl::UnicodeToAnsi(text, codePage), codePage) == text;
}

bool IsForbiddenInXml(uint32_t unit) {
    return (unit < 0x20 && unit != u'\t' && unit != u'\n' && unit != u'\r') || unit == 0xFFFE || unit == 0xFFFF;
}

} // namespace

size_t FindCharacterNotInCodePage(rtl::UnicodeStringView text, uint32_t codePage) {
    if (SurvivesRoundTrip(text, codePage)) {
        return rtl::UnicodeStringView::npos;
    }
    // Rare: only now is the text taken apart to find the character.
    for (size_t index = 0; index < text.size();) {
        const size_t length = CharacterLength(text, index);
        if (!SurvivesRoundTrip(text.substr(index, length), codePage)) {
            return index;
        }
        index += length;
    }
    return 0;
}

namespace {

bool HasCharacterForbiddenInXml(rtl::UnicodeStringView text) {
    return std::any_of(text.begin(), text.end(), [](char16_t unit) { return IsForbiddenInXml(unit); });
}

} // namespace

size_t FindCharacterNotInXml(rtl::UnicodeStringView text, uint32_t codePage) {
    const auto forbidden = std::find_if(text.begin(), text.end(), [](char16_t unit) { return IsForbiddenInXml(unit); });
    if (forbidden != text.end()) {
        return static_cast<size_t>(forbidden - text.begin());
    }
    return FindCharacterNotInCodePage(text, codePage);
}

// The bytes of an ASCII text are its own in a code page that keeps ASCII, and GBK's bytes of the common ideographs
// read back as them: most cells of a list (codes, models, numbers, names, units) need no conversion back.
bool HoldsText(rtl::UnicodeStringView text, std::string_view bytes, uint32_t codePage) {
    if (PassesWithoutRoundTrip(text, codePage)) {
        return true;
    }
    return !HasCharacterGbkLacks(text, codePage) && rtl::AnsiToUnicode(bytes, codePage) == text;
}

bool HoldsXmlText(rtl::UnicodeStringView text, std::string_view bytes, uint32_t codePage) {
    return !HasCharacterForbiddenInXml(text) && HoldsText(text, bytes, codePage);
}

size_t EncodedLength(rtl::UnicodeStringView text, uint32_t codePage) {
    if (KeepsAscii(codePage) && IsAscii(text)) {
        return text.size();
    }
    return rtl::UnicodeToAnsi(text, codePage).size();
}

rtl::UnicodeStringView CharacterAt(rtl::UnicodeStringView text, size_t index) {
    return text.substr(index, CharacterLength(text, index));
}

rtl::UnicodeString CharacterCode(rtl::UnicodeStringView text, size_t index) {
    uint32_t code = text[index];
    if (CharacterLength(text, index) == 2) {
        code = 0x10000 + ((code - 0xD800) << 10) + (text[index + 1] - 0xDC00);
    }
    return u"U+" + rtl::IntToHex(code, 4);
}

} // namespace app
