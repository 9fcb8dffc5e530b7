#include "rtl/text/CodePages.h"

#include <gtest/gtest.h>

namespace rtl {
namespace {

TEST(CodePages, Cp936RoundTrips) {
    struct Case {
        UnicodeString unicode;
        AnsiString gbk;
    };
    const Case cases[] = {
        {u"", ""},
        {u"Kp 2.0", "Kp 2.0"},
        {u"中文发票", "\xD6\xD0\xCE\xC4\xB7\xA2\xC6\xB1"},
        {u"税率13%", "\xCB\xB0\xC2\xCA"
                     "13%"},
        {u"\u20AC", "\x80"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(UnicodeToUtf8(c.unicode));
        EXPECT_EQ(UnicodeToAnsi(c.unicode, cpSimplifiedChinese), c.gbk);
        EXPECT_EQ(AnsiToUnicode(c.gbk, cpSimplifiedChinese), c.unicode);
    }
}

// Texts whose bytes fit in the string itself, and texts around the room a short text is converted in.
TEST(CodePages, TextsOfAnyLengthConvertWhole) {
    for (const size_t count : {1, 7, 8, 63, 64, 65, 300}) {
        SCOPED_TRACE(count);
        UnicodeString text;
        AnsiString gbk;
        for (size_t i = 0; i < count; ++i) {
            text += u"中";
            gbk += "\xD6\xD0";
        }
        text += u"a";
        gbk += "a";
        EXPECT_EQ(UnicodeToAnsi(text, cpSimplifiedChinese), gbk);
        EXPECT_EQ(AnsiToUnicode(gbk, cpSimplifiedChinese), text);
    }
}

TEST(CodePages, CharacterOutsideGbkBecomesQuestionMark) {
    // U+0E01 (Thai) has no GBK form; the surrounding text survives.
    EXPECT_EQ(UnicodeToAnsi(u"a\u0E01b", cpSimplifiedChinese), "a?b");
    // A character outside the BMP is two UTF-16 units, each replaced.
    EXPECT_EQ(UnicodeToAnsi(u"x\U0001F600", cpSimplifiedChinese), "x??");
}

TEST(CodePages, WesternCodePageLosesChineseOnly) {
    EXPECT_EQ(UnicodeToAnsi(u"caf\u00E9 中", cpWesternEuropean), "caf\xE9 ?");
    EXPECT_EQ(AnsiToUnicode("caf\xE9", cpWesternEuropean), u"caf\u00E9");
}

TEST(CodePages, MacRomanIsKnownByItsWindowsNumber) {
    // Mac Roman puts e-acute at 0x8E and the euro sign at 0xDB.
    EXPECT_EQ(AnsiToUnicode("caf\x8E \xDB", cpMacRoman), u"caf\u00E9 \u20AC");
}

// Windows gives every byte of the Vietnamese code page its own character: a combining mark after a letter stays a
// mark of its own, and nothing is held back at the end of a text. The same table holds on both builds.
TEST(CodePages, VietnameseTextKeepsEveryCharacterToItsEnd) {
    constexpr uint32_t cpVietnamese = 1258;
    struct Case {
        AnsiString bytes;
        UnicodeString unicode;
    };
    const Case cases[] = {
        {"Viet", u"Viet"},
        {"Vi\xEAt", u"Vi\u00EAt"},
        // A letter and a combining mark at the end: e-circumflex with a dot below, a with an acute accent.
        {"Vi\xEA\xF2", u"Vi\u00EA\u0323"},
        {"ma\xEC", u"ma\u0301"},
        {"\xD0\xF2", u"\u0110\u0323"},
        {"\xEC", u"\u0301"},
        {"\xF5\xFD", u"\u01A1\u01B0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(AnsiToUnicode(c.bytes, cpVietnamese), c.unicode);
    }
}

TEST(CodePages, Utf8RoundTripIncludingSupplementaryPlane) {
    const UnicodeString text = u"A中\u00E9\U0001F600";
    const std::string utf8 = UnicodeToUtf8(text);
    EXPECT_EQ(utf8, "A\xE4\xB8\xAD\xC3\xA9\xF0\x9F\x98\x80");
    EXPECT_EQ(Utf8ToUnicode(utf8), text);
    EXPECT_EQ(AnsiToUnicode(utf8, cpUtf8), text);
}

TEST(CodePages, MalformedUtf8AndLoneSurrogatesBecomeReplacementCharacters) {
    EXPECT_EQ(Utf8ToUnicode("a\xC3"), u"a\uFFFD");                     // truncated sequence
    EXPECT_EQ(Utf8ToUnicode("\xC0\xAF"), u"\uFFFD\uFFFD");             // overlong '/'
    EXPECT_EQ(Utf8ToUnicode("\xED\xA0\x80z"), u"\uFFFD\uFFFD\uFFFDz"); // encoded surrogate
    EXPECT_EQ(UnicodeToUtf8(UnicodeString(1, char16_t(0xD800)) + u"z"), "\xEF\xBF\xBDz");
}

// What decodes without a replacement is valid UTF-8, a replacement character written as such among it; a file that
// holds another code page's text fails somewhere.
TEST(CodePages, ValidUtf8IsWhatDecodesWithoutAReplacement) {
    using namespace std::string_view_literals;
    for (const std::string_view text : {""sv, "plain ASCII\r\n"sv, "A\xE4\xB8\xAD\xC3\xA9\xF0\x9F\x98\x80"sv,
                                        "\xEF\xBF\xBD"sv, "\xF4\x8F\xBF\xBF"sv}) {
        EXPECT_TRUE(IsValidUtf8(text)) << text;
    }
    for (const std::string_view text : {"a\xC3"sv, "\xC0\xAF"sv, "\xED\xA0\x80"sv, "\xF4\x90\x80\x80"sv, "\x80"sv,
                                        "\xB0\xE6\xB1\xBE"sv, "caf\xE9"sv, "\xE4\xB8"sv, "\xF8\x88\x80\x80\x80"sv}) {
        EXPECT_FALSE(IsValidUtf8(text)) << text;
    }
}

// Plain ASCII in the process code page is copied without the platform: the result must be the platform's, to the last
// control character, and a text with one character beyond ASCII still goes through the code page.
TEST(CodePages, ProcessCodePageKeepsAsciiAsThePlatformDoes) {
    const uint32_t codePage = ProcessAnsiCodePage();
    UnicodeString everyAscii;
    for (char16_t c = 1; c < 0x80; ++c) {
        everyAscii += c;
    }
    for (const UnicodeString& text : {everyAscii, UnicodeString(u"0.13"), UnicodeString(u"ZB 123\u00E9")}) {
        SCOPED_TRACE(UnicodeToUtf8(text));
        const AnsiString bytes = UnicodeToAnsi(text);
        EXPECT_EQ(bytes, codePage == cpUtf8 ? UnicodeToUtf8(text) : detail::PlatformUnicodeToAnsi(text, codePage));
        EXPECT_EQ(AnsiToUnicode(bytes),
                  codePage == cpUtf8 ? Utf8ToUnicode(bytes) : detail::PlatformAnsiToUnicode(bytes, codePage));
    }
}

#ifdef _WIN32
// The platform conversion converts in one call when the result fits its first buffer (two bytes a UTF-16 unit) and
// measures it when not: UTF-7 writes a character beyond ASCII in base64 between '+' and '-'.
TEST(CodePages, ResultsLongerThanTheFirstBufferAreMeasured) {
    constexpr uint32_t cpUtf7 = 65000;
    EXPECT_EQ(UnicodeToAnsi(u"中", cpUtf7), "+Ti0-");
    EXPECT_EQ(AnsiToUnicode("+Ti0-", cpUtf7), u"中");
}
#endif

// Converted into a string that holds a longer text before, each text reads as the conversion that makes a new one
// gives it.
TEST(CodePages, AConversionIntoAStringReplacesWhatItHeld) {
    for (const uint32_t codePage : {cpProcessAnsi, cpSimplifiedChinese, cpUtf8}) {
        SCOPED_TRACE(codePage);
        UnicodeString unicode = u"a text longer than any of those below, which each replaces";
        AnsiString ansi(unicode.begin(), unicode.end());
        for (const UnicodeString& text : {UnicodeString(u"SO20260000123"), UnicodeString(u"中文发票 A4"),
                                          UnicodeString(u""), UnicodeString(u"0.13")}) {
            SCOPED_TRACE(UnicodeToUtf8(text));
            AssignUnicodeToAnsi(text, ansi, codePage);
            EXPECT_EQ(ansi, UnicodeToAnsi(text, codePage));
            AssignAnsiToUnicode(ansi, unicode, codePage);
            EXPECT_EQ(unicode, AnsiToUnicode(ansi, codePage));
        }
    }
}

TEST(CodePages, ProcessCodePageIsUsedByDefault) {
    const UnicodeString text = u"Tallyvane";
    EXPECT_EQ(AnsiToUnicode(UnicodeToAnsi(text)), text);
    EXPECT_EQ(UnicodeToAnsi(text, cpProcessAnsi), UnicodeToAnsi(text, ProcessAnsiCodePage()));
}

} // namespace
} // namespace rtl

// A limit in bytes of code page 936 keeps whole characters: a Chinese character takes two bytes, a Latin one one.
TEST(CodePages, AnsiFittingLengthKeepsWholeCharactersWithinTheBytes) {
    const struct {
        const char16_t* Text;
        size_t MaxBytes;
        size_t Fitting;
    } cases[] = {
        {u"张三李四王五", 8, 4}, {u"ab张三李四", 8, 5}, {u"ab张三李四", 7, 4}, {u"张", 1, 0},
        {u"abc", 8, 3},          {u"", 8, 0},           {u"张三", 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rtl::AnsiFittingLength(c.Text, c.MaxBytes, rtl::cpSimplifiedChinese), c.Fitting)
            << rtl::UnicodeToUtf8(c.Text) << " in " << c.MaxBytes;
    }
    // A character outside the code page becomes '?' in it; its surrogate pair is kept or left out, never split.
    for (size_t maxBytes = 0; maxBytes < 5; ++maxBytes) {
        EXPECT_NE(rtl::AnsiFittingLength(u"a\U0001F600b", maxBytes, rtl::cpSimplifiedChinese), 2u) << maxBytes;
    }
}
