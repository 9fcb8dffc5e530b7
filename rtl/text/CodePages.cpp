/*
 * Converts text between UTF-16, UTF-8 and ANSI code pages. UTF-8 is encoded and decoded here code
 * point by code point, and malformed input becomes U+FFFD. For other code pages, cpProcessAnsi is
 * first resolved to the process code page and the conversion goes to the platform's detail
 * functions. ASCII text in the process code page is copied unit by unit without a platform call.
 * AnsiFittingLength uses UnicodeToAnsi to measure how many characters fit within a byte limit.
 */
#include "rtl/text/CodePages.h"

#include <algorithm>
#include <string_view>

namespace rtl {

namespace {

constexpr char32_t ReplacementCharacter = 0xFFFD;

bool IsHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool IsLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Code points from U+10000 up become a surrogate pair: U+1F600 less 0x10000 is 0xF600, giving D83D
// and DE00.
void AppendUtf16(UnicodeString& out, char32_t codePoint) {
    if (codePoint < 0x10000) {
        out.push_back(static_cast<char16_t>(codePoint));
        return;
    }
    codePoint -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (codePoint >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF)));
}

// Callers pass at most U+10FFFF, which fits the four-byte form.
void AppendUtf8(std::string& out, char32_t codePoint) {
    if (codePoint < 0x80) {
        out.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else if (codePoint < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
}

// Decodes one UTF-8 sequence at text[pos], advancing pos; overlong forms, surrogates and truncated sequences
// decode to U+FFFD and consume one byte, so decoding resynchronises on the next lead byte.
char32_t DecodeUtf8(std::string_view text, size_t& pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    size_t length;
    char32_t codePoint;
    char32_t minimum;
    // minimum is the smallest code point each length may carry; anything below it is an overlong
    // form.
    if ((lead & 0xE0) == 0xC0) {
        length = 2, codePoint = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, codePoint = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, codePoint = lead & 0x07, minimum = 0x10000;
    } else {
        ++pos;
        return ReplacementCharacter;
    }
    if (text.size() - pos < length) {
        ++pos;
        return ReplacementCharacter;
    }
    for (size_t i = 1; i < length; ++i) {
        const auto trail = static_cast<unsigned char>(text[pos + i]);
        // A byte that is not a continuation ends the sequence early; only the lead is consumed, so
        // that byte is decoded again as a lead.
        if ((trail & 0xC0) != 0x80) {
            ++pos;
            return ReplacementCharacter;
        }
        codePoint = (codePoint << 6) | (trail & 0x3F);
    }
    // C0 80 decodes to 0, which is below 0x80, and is rejected as overlong; leads F5 to F7 pass
    // the mask but go past U+10FFFF here.
    if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        ++pos;
        return ReplacementCharacter;
    }
    pos += length;
    return codePoint;
}

uint32_t ResolveCodePage(uint32_t codePage) {
    // cpProcessAnsi becomes the code page the process runs with; any other number passes as given.
    return codePage == cpProcessAnsi ? ProcessAnsiCodePage() : codePage;
}

template <typename Char>
bool IsAscii(std::basic_string_view<Char> text) {
    return std::all_of(text.begin(), text.end(), [](Char c) { return static_cast<uint32_t>(c) < 0x80; });
}

// Every code page that a process can have as its ANSI one keeps ASCII as it is, so such text needs no platform call
// (under Wine each costs a trip through its code page tables).
template <typename Char>
bool KeepsAsciiText(std::basic_string_view<Char> text, uint32_t codePage) {
    return codePage == ProcessAnsiCodePage() && IsAscii(text);
}

} // namespace

UnicodeString Utf8ToUnicode(std::string_view text) {
    UnicodeString out;
    // Each consumed byte gives at most one UTF-16 unit, so text.size() units are always enough
    // room.
    out.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) {
        AppendUtf16(out, DecodeUtf8(text, pos));
    }
    return out;
}

bool IsValidUtf8(std::string_view text) {
    for (size_t pos = 0; pos < text.size();) {
        const size_t start = pos;
        // A malformed sequence decodes to a replacement character of one byte; a written one takes three.
        if (DecodeUtf8(text, pos) == ReplacementCharacter && pos - start == 1) {
            return false;
        }
    }
    return true;
}

std::string UnicodeToUtf8(UnicodeStringView text) {
    std::string out;
    // Reserves one byte per unit; characters beyond ASCII grow the string further.
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t codePoint = text[i];
        // A high surrogate followed by a low one combines into one code point: D83D DE00 gives
        // 0x1F600.
        if (IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (IsHighSurrogate(text[i]) || IsLowSurrogate(text[i])) {
            codePoint = ReplacementCharacter;
        }
        AppendUtf8(out, codePoint);
    }
    return out;
}

UnicodeString AnsiToUnicode(std::string_view text, uint32_t codePage) {
    UnicodeString out;
    AssignAnsiToUnicode(text, out, codePage);
    return out;
}

AnsiString UnicodeToAnsi(UnicodeStringView text, uint32_t codePage) {
    AnsiString out;
    AssignUnicodeToAnsi(text, out, codePage);
    return out;
}

void AssignAnsiToUnicode(std::string_view text, UnicodeString& out, uint32_t codePage) {
    codePage = ResolveCodePage(codePage);
    // UTF-8 is checked first, so it never reaches the platform, even when it is also the process
    // code page.
    if (codePage == cpUtf8) {
        out = Utf8ToUnicode(text);
    } else if (KeepsAsciiText(text, codePage)) {
        // Each ASCII byte widens to the unit of the same value.
        out.assign(text.begin(), text.end());
    } else {
        out = detail::PlatformAnsiToUnicode(text, codePage);
    }
}

void AssignUnicodeToAnsi(UnicodeStringView text, AnsiString& out, uint32_t codePage) {
    codePage = ResolveCodePage(codePage);
    if (codePage == cpUtf8) {
        out = UnicodeToUtf8(text);
    } else if (KeepsAsciiText(text, codePage)) {
        // Each ASCII unit narrows to the byte of the same value.
        out.assign(text.begin(), text.end());
    } else {
        out = detail::PlatformUnicodeToAnsi(text, codePage);
    }
}

// Each character is converted on its own and its bytes are summed; a surrogate pair counts as one
// character, so it is never split. With maxBytes 3 and two double-byte characters, the first adds
// 2, the second would bring the total to 4, and 1 is returned.
size_t AnsiFittingLength(UnicodeStringView text, size_t maxBytes, uint32_t codePage) {
    codePage = ResolveCodePage(codePage);
    size_t bytes = 0;
    size_t fitting = 0;
    while (fitting < text.size()) {
        const bool pair =
            IsHighSurrogate(text[fitting]) && fitting + 1 < text.size() && IsLowSurrogate(text[fitting + 1]);
        const size_t units = pair ? 2 : 1;
        bytes += UnicodeToAnsi(text.substr(fitting, units), codePage).size();
        // Stops at the first character that does not fit, even if a later, shorter one would.
        if (bytes > maxBytes) {
            break;
        }
        fitting += units;
    }
    return fitting;
}

} // namespace rtl
