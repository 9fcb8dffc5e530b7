/*
 * Turns BIFF error-code bytes into the model's error indexes and texts, clips cell areas to a BIFF
 * sheet, and converts the BIFF string forms to text and back. A string reader that takes a count
 * first reads the flag byte through FlagOf. It then sizes the characters with
 * FlaggedCharacterBytes and cuts out the flag and those characters with FlaggedPart. Every size
 * test goes through CheckStringBytes, so a count larger than the given span raises EBIFFError
 * before any character is copied.
 */
#include "xls/biff/stream/BIFF_Utils.h"

#include "rtl/text/CodePages.h"
#include "rtl/text/Format.h"
#include "xls/biff/BIFF_Limits.h"
#include "xls/biff/BIFF_Messages.h"
#include "xls/biff/stream/BIFF_Bytes.h"
#include "xls/core/base/Xc12Utils5.h"

#include <algorithm>
#include <bit>
#include <string_view>

namespace xls {

namespace {

constexpr uint8_t FlagUTF16 = 1;

// Each byte becomes one UTF-16 code unit of the same value, with no code page: 0xE9 gives U+00E9.
rtl::UnicodeString WidenBytes(std::span<const uint8_t> bytes) {
    return rtl::UnicodeString(bytes.begin(), bytes.end());
}

// Only whole little-endian pairs are read; halving the size rounds down, so 5 bytes give 2
// characters.
rtl::UnicodeString UTF16Characters(std::span<const uint8_t> bytes) {
    rtl::UnicodeString text(bytes.size() / 2, u'\0');
    for (size_t i = 0; i < text.size(); ++i) {
        text[i] = LoadUInt16LE(&bytes[2 * i]);
    }
    return text;
}

// The flag byte and count characters at the start of bytes, which must hold them.
std::span<const uint8_t> FlaggedPart(std::span<const uint8_t> bytes, int32_t count, int64_t characterBytes) {
    // The flag byte counts with the characters: 3 UTF-16 characters need 1 + 6 = 7 bytes, and only
    // those 7 are returned even when the span holds more.
    const int64_t needed = 1 + characterBytes;
    CheckStringBytes(count, needed, static_cast<int64_t>(bytes.size()));
    return bytes.first(static_cast<size_t>(needed));
}

uint8_t FlagOf(std::span<const uint8_t> bytes, int32_t count) {
    // The flag byte is needed whatever count is, so an empty span raises here, a count of 0
    // included.
    CheckStringBytes(count, 1, static_cast<int64_t>(bytes.size()));
    return bytes[0];
}

} // namespace

int32_t ErrorByteToIndex(uint8_t code) {
    switch (code) {
    case 0x00:
        return 1; // #NULL!
    case 0x07:
        return 2; // #DIV/0!
    case 0x0F:
        return 3; // #VALUE!
    case 0x17:
        return 4; // #REF!
    case 0x1D:
        return 5; // #NAME?
    case 0x24:
        return 6; // #NUM!
    case 0x2A:
        return 7; // #N/A
    case 0x2B:
        return 8; // #GETTING_DATA: without it a cell waiting for external data read as no error
    default:
        return 0;
    }
}

rtl::UnicodeString ErrorByteToText(uint8_t code) {
    const int32_t index = ErrorByteToIndex(code);
    return rtl::UnicodeString(index > 0 ? XLSErrorTexts[index] : u"#???");
}

int32_t LimitTo64(int32_t value) {
    return std::min(value, 64);
}

bool ClipAreaToBIFF(int32_t& col1, int32_t& row1, int32_t& col2, int32_t& row2) {
    // An area is outside only when it starts past the last column or row or ends before the first;
    // col1 = -3 with col2 = 300 is kept and clipped to columns 0 to 255.
    if (col1 > BIFFMaxColumn || row1 > BIFFMaxRow || col2 < 0 || row2 < 0) {
        return false;
    }
    col1 = std::max(col1, 0);
    row1 = std::max(row1, 0);
    col2 = std::min(col2, BIFFMaxColumn);
    row2 = std::min(row2, BIFFMaxRow);
    return true;
}

rtl::UnicodeString BytesToWide(std::span<const uint8_t> bytes, int32_t count) {
    if (count <= 0) {
        return {};
    }
    CheckStringBytes(count, count, static_cast<int64_t>(bytes.size()));
    return WidenBytes(bytes.first(static_cast<size_t>(count)));
}

rtl::UnicodeString FlaggedToWide(std::span<const uint8_t> flagged) {
    if (flagged.empty()) {
        return {};
    }
    switch (flagged[0]) {
    case 0:
        return WidenBytes(flagged.subspan(1));
    case FlagUTF16:
        return UTF16Characters(flagged.subspan(1));
    default:
        // The flag byte is not skipped on this path: AnsiToUnicode gets it with the rest of the
        // bytes.
        return rtl::AnsiToUnicode(std::string_view(reinterpret_cast<const char*>(flagged.data()), flagged.size()));
    }
}

rtl::UnicodeString ShortStringToWide(std::span<const uint8_t> bytes, int32_t count) {
    if (count <= 0) {
        return {};
    }
    const uint8_t flag = FlagOf(bytes, count);
    // FlagOf first makes sure the flag byte can be read, because its value decides how many bytes
    // the characters take; FlaggedPart then checks that they fit.
    return FlaggedToWide(FlaggedPart(bytes, count, FlaggedCharacterBytes(flag, count)));
}

rtl::UnicodeString UnicodeBodyToWide(std::span<const uint8_t> bytes, int32_t count) {
    if (count <= 0) {
        return {};
    }
    const uint8_t flag = FlagOf(bytes, count);
    const std::span<const uint8_t> characters =
        FlaggedPart(bytes, count, FlaggedCharacterBytes(flag, count)).subspan(1);
    return flag == FlagUTF16 ? UTF16Characters(characters) : WidenBytes(characters);
}

rtl::UnicodeString UnicodeBodyToWideHeld(std::span<const uint8_t> bytes, int32_t count) {
    if (count <= 0 || bytes.empty()) {
        return {};
    }
    // Counts only whole characters: a 7-byte span with flag 1 holds (7 - 1) / 2 = 3, so a count of
    // 5 reads 3 characters. A flag other than 1 takes 1 byte per character.
    const int64_t held = static_cast<int64_t>(bytes.size() - 1) / FlaggedCharacterBytes(bytes[0], 1);
    return UnicodeBodyToWide(bytes, static_cast<int32_t>(std::min<int64_t>(count, held)));
}

rtl::UnicodeString ZeroTerminatedToWide(std::span<const uint8_t> bytes, int32_t byteCount) {
    // The last character is the terminator and is not read: byteCount 10 gives 10 / 2 - 1 = 4
    // characters, and a byteCount of 2 or less gives empty.
    const int32_t count = byteCount / 2 - 1;
    if (count <= 0) {
        return {};
    }
    CheckStringBytes(count, int64_t{count} * 2, static_cast<int64_t>(bytes.size()));
    rtl::UnicodeString text = UTF16Characters(bytes.first(static_cast<size_t>(count) * 2));
    // find gives npos when there is no NUL, and the min then keeps the whole text.
    text.resize(std::min(text.find(u'\0'), text.size()));
    return text;
}

TDynByteArray MakeFlaggedString(std::span<const uint8_t> bytes, int32_t count) {
    // A negative count is taken as 0, which keeps just the flag byte.
    const int32_t characters = std::max(count, 0);
    const uint8_t flag = FlagOf(bytes, characters);
    const int64_t characterBytes = flag != 0 ? int64_t{characters} * 2 : characters;
    const std::span<const uint8_t> flagged = FlaggedPart(bytes, characters, characterBytes);
    return TDynByteArray(flagged.begin(), flagged.end());
}

TDynByteArray WideToFlagged16(rtl::UnicodeStringView text) {
    // One flag byte plus 2 bytes per code unit: "ab" gives 01 61 00 62 00.
    TDynByteArray flagged(1 + 2 * text.size());
    flagged[0] = FlagUTF16;
    for (size_t i = 0; i < text.size(); ++i) {
        StoreUInt16LE(&flagged[1 + 2 * i], static_cast<uint16_t>(text[i]));
    }
    return flagged;
}

int64_t FlaggedCharacterBytes(uint8_t flag, int32_t count) {
    return flag == FlagUTF16 ? int64_t{count} * 2 : int64_t{count};
}

void CheckStringBytes(int32_t count, int64_t needed, int64_t left) {
    if (needed > left) {
        throw EBIFFError(rtl::Format(BIFFMessages::StringPastEnd, {count, needed, left}));
    }
}

} // namespace xls
