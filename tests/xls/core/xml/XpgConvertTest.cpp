/*
 * Tests the helpers that read and write attribute text in spreadsheet XML: escape decoding,
 * integers, longwords, floats, colours, percentages, adjustable values, booleans, date-times, text
 * normalization, and character search and split. Several tests compare the helpers with the
 * runtime's general readers, or with std::from_chars bit for bit, so any shortcut inside the
 * helpers must land on the reference result. TCommaLocale switches the process-wide decimal
 * separator, letting the float test show that reading and writing ignore it. IsAscii and
 * AsciiBytes let the byte-based readers be checked on the same inputs as the text-based ones.
 */
#include "xls/core/xml/XpgConvert.h"

#include "rtl/core/Exceptions.h"
#include "rtl/numbers/FormatSettings.h"
#include "rtl/numbers/NumberConversions.h"
#include "rtl/time/DateTime.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>

namespace xls {
namespace {

// Switches the process-wide decimal separator to ',' for one test, as a German or French locale has it.
class TCommaLocale {
public:
    // Saves the current separator before overwriting it, so the destructor can restore it even
    // when a fatal assertion returns from the test early.
    TCommaLocale() : FSaved(rtl::FormatSettings().DecimalSeparator) { rtl::FormatSettings().DecimalSeparator = u','; }
    ~TCommaLocale() { rtl::FormatSettings().DecimalSeparator = FSaved; }

private:
    char16_t FSaved;
};

bool IsAscii(rtl::UnicodeStringView text) {
    // Also true for empty text, since all_of over no units holds.
    return std::all_of(text.begin(), text.end(), [](char16_t unit) { return unit < 0x80; });
}

// The bytes of an ASCII text, as a part writes it.
std::string AsciiBytes(rtl::UnicodeStringView text) {
    // Each UTF-16 unit is narrowed to one char, which keeps the text intact only because callers
    // pass ASCII.
    return std::string(text.begin(), text.end());
}

TEST(XpgConvert, DecodesTheEscapesOfSpreadsheetTexts) {
    const struct {
        std::u16string_view Text;
        std::u16string_view Decoded;
    } cases[] = {
        {u"plain", u"plain"},
        {u"a_x000D_b", u"a\rb"},
        {u"_x0009__x000a_", u"\t\n"},
        {u"_X000D_ _x00zz_ _x000D _x000D", u"_X000D_ _x00zz_ _x000D _x000D"},
        {u"_x005F_x000D_", u"_x000D_"},
        {u"__x0041_", u"_A"},
        {u"_x4E2D__x6587_", u"中文"},
        {u"x_", u"x_"},
        {u"", u""},
    };
    // Escapes are _x, exactly four hex digits in either case, then _. An uppercase X, non-hex
    // digits or a missing closing underscore leave the text as it is. _x005F_ yields an
    // underscore, so _x005F_x000D_ gives the literal _x000D_ rather than a carriage return. An
    // underscore before an escape is kept, so __x0041_ gives _A.
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        rtl::UnicodeString scratch;
        EXPECT_TRUE(XmlDecodeXstring(cases[i].Text, scratch) == cases[i].Decoded);
    }
    // A text without escapes is given back as it is, without a copy.
    const std::u16string_view plain = u"no_escape_here";
    rtl::UnicodeString scratch;
    // Equal data pointers show that the result views the input itself when nothing needs decoding,
    // leaving the scratch string unused.
    EXPECT_EQ(XmlDecodeXstring(plain, scratch).data(), plain.data());
}

TEST(XpgConvert, ReadsIntegers) {
    struct Case {
        rtl::UnicodeStringView text;
        bool valid;
        int32_t value;
    };
    // A leading $ reads hexadecimal, and $FFFFFFFF wraps to -1 as a 32-bit value. One past
    // INT32_MAX, empty text and decimals are all refused.
    const Case cases[] = {
        {u"12", true, 12},
        {u"-5", true, -5},
        {u"$1F", true, 31},
        {u"$FFFFFFFF", true, -1},
        {u"2147483647", true, INT32_MAX},
        {u"2147483648", false, 0},
        {u"abc", false, 0},
        {u"", false, 0},
        {u"1.5", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
        int32_t value = 0;
        EXPECT_EQ(TryXmlStrToInt(c.text, value), c.valid);
        // On every refusal the Def form gives back the default 77, and on success it gives the
        // same value the Try form accepts.
        EXPECT_EQ(XmlStrToIntDef(c.text, 77), c.valid ? c.value : 77);
    }
}

// Plain digits and plain decimals are read on a short road; every text must read as the runtime's general reading
// reads it, on either side of the road's edges, and its bytes as the text.
TEST(XpgConvert, ReadsEveryNumberAsTheRuntimeDoes) {
    const rtl::UnicodeStringView integers[] = {
        u"0",  u"007",         u"123456789", u"999999999", u"1000000000", u"2147483647", u"2147483648",
        u"-0", u"-2147483648", u"+5",        u" 5",        u"5 ",         u"$1F",        u"0x10",
        u"",   u"1a",          u"\u0661",    u"\uFF11",
    };
    // Signs, spaces, 0x prefixes and non-ASCII digits make the helper refuse or accept exactly as
    // rtl::TryStrToInt does. Both outputs start at -7, so the check also covers what each leaves
    // in its out value on failure.
    for (const rtl::UnicodeStringView text : integers) {
        SCOPED_TRACE(std::string(text.begin(), text.end()));
        int32_t ours = -7;
        int32_t theirs = -7;
        EXPECT_EQ(TryXmlStrToInt(text, ours), rtl::TryStrToInt(text, theirs));
        EXPECT_EQ(ours, theirs);
        EXPECT_EQ(XmlStrToIntDef(text, 77), rtl::StrToIntDef(text, 77));
        // The byte reader is given only ASCII inputs, since AsciiBytes narrows each unit.
        if (IsAscii(text)) {
            EXPECT_EQ(XmlBytesToIntDef(AsciiBytes(text), 77), rtl::StrToIntDef(text, 77));
        }
    }
    // The list covers overflow and underflow past the double range, the smallest subnormal, the
    // largest double, and integers just past 2^53 = 9007199254740992. It also covers 1e22, the
    // largest power of ten a double holds exactly, next to 1e23, plus malformed texts.
    const rtl::UnicodeStringView floats[] = {
        u"0",
        u"-0",
        u"0.1",
        u"123.456",
        u"1.5E-05",
        u"1e+5",
        u"-2E3",
        u"1e400",
        u"-1e400",
        u"1e-400",
        u"4.9e-324",
        u"1.7976931348623157e308",
        u".5",
        u"5.",
        u"+1",
        u" 1",
        u"1e",
        u"1e+",
        u"inf",
        u"nan",
        u"0x1p3",
        u"1.2.3",
        u"12345678901234567890123456789012345678901",
        u"",
        u"--1",
        u"1,5",
        u"9007199254740992",
        u"9007199254740993",
        u"-9007199254740993e-5",
        u"900719925474099.3",
        u"1e22",
        u"1e23",
        u"1e-22",
        u"1e-23",
        u"123456789012345678e-22",
        u"0.0000000000000000000001",
        u"4.35",
        u"1.0000000000000002",
        u"93886.99000000001",
        u"-0.000",
        u"2.2250738585072014e-308",
    };
    for (const rtl::UnicodeStringView text : floats) {
        SCOPED_TRACE(std::string(text.begin(), text.end()));
        double ours = -7;
        double theirs = -7;
        // The reference reads with the invariant settings, so both sides use a point separator
        // whatever the process locale.
        EXPECT_EQ(TryXmlStrToFloat(text, ours), rtl::TryStrToFloat(text, theirs, rtl::TFormatSettings::Invariant()));
        // Bytes are compared with memcmp rather than ==, so -0 and 0 count as different and a NaN
        // can still match itself.
        EXPECT_EQ(std::memcmp(&ours, &theirs, sizeof ours), 0) << ours << " " << theirs;
        double fromBytes = -7;
        // The byte reader must agree with the text reader on acceptance, and through the memcmp
        // below it must also store the same value.
        EXPECT_EQ(TryXmlBytesToFloat(AsciiBytes(text), fromBytes), TryXmlStrToFloat(text, ours));
        EXPECT_EQ(std::memcmp(&fromBytes, &theirs, sizeof fromBytes), 0) << fromBytes << " " << theirs;
    }
}

// Decimals of every length up to 19 digits with and without exponents, from a fixed seed: each must read bit for bit
// as std::from_chars reads it, whichever road it takes.
TEST(XpgConvert, ReadsRandomDecimalsAsFromChars) {
    // A fixed seed makes every run generate the same 200000 texts, so a failing text can be
    // reproduced from its trace.
    std::mt19937_64 random(20261213);
    for (int32_t i = 0; i < 200000; ++i) {
        // Roughly one text in four gets a minus sign.
        std::string text = random() % 4 == 0 ? "-" : "";
        const int32_t digits = 1 + static_cast<int32_t>(random() % 19);
        // point runs from 0 to digits, and a dot is placed only when 0 < point < digits. With 3
        // digits and point 1 the text is d.dd, while point 0 or 3 gives a plain integer.
        const int32_t point = static_cast<int32_t>(random() % (digits + 1));
        for (int32_t d = 0; d < digits; ++d) {
            if (d == point && d > 0) {
                text += '.';
            }
            text += static_cast<char>('0' + random() % 10);
        }
        // Roughly one text in three gets an exponent from E-30 to E30.
        if (random() % 3 == 0) {
            text += "E" + std::to_string(static_cast<int32_t>(random() % 61) - 30);
        }
        SCOPED_TRACE(text);
        double expected = 0;
        const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), expected);
        // Generated texts stay within 19 digits and exponents of at most 30, so from_chars must
        // accept each one; this guards the generator rather than the helper.
        ASSERT_EQ(error, std::errc());
        double ours = -7;
        ASSERT_TRUE(TryXmlBytesToFloat(text, ours));
        ASSERT_EQ(std::memcmp(&ours, &expected, sizeof ours), 0) << ours << " " << expected;
    }
}

TEST(XpgConvert, ReadsLongwords) {
    struct Case {
        rtl::UnicodeStringView text;
        bool valid;
        uint32_t value;
    };
    // Negative values down to INT32_MIN are taken in two's complement, so -1 reads as 0xFFFFFFFF.
    // Anything above 4294967295 or below -2147483648 is refused.
    const Case cases[] = {
        {u"4294967295", true, 4294967295u}, {u"-1", true, 0xFFFFFFFFu}, {u"7", true, 7},
        {u"4294967296", false, 0},          {u"-2147483649", false, 0}, {u"x", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
        uint32_t value = 0;
        EXPECT_EQ(TryXmlStrToLongword(c.text, value), c.valid);
        if (c.valid) {
            EXPECT_EQ(value, c.value);
        }
    }
}

TEST(XpgConvert, ReadsColours) {
    struct Case {
        rtl::UnicodeStringView text;
        int32_t expected;
    };
    // After #, the digits read as hexadecimal in either letter case, and eight F digits wrap to
    // -1. An empty, non-hex, nine-digit, spaced or signed text gives the default 7. Without #, the
    // text reads as decimal, so 12 is twelve.
    const Case cases[] = {
        {u"#FF0000", 16711680}, {u"#ff0000", 16711680}, {u"12", 12}, {u"#ZZ", 7}, {u"#FFFFFFFF", -1}, {u"#", 7},
        {u"#123456789", 7},     {u"# 12", 7},           {u"#-1", 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
        EXPECT_EQ(XmlHexStrToIntDef(c.text, 7), c.expected);
    }
}

TEST(XpgConvert, ReadsPercentagesWithOrWithoutTheirSign) {
    struct Case {
        rtl::UnicodeStringView text;
        int32_t expected;
    };
    // Only one trailing % is allowed. A bare %, a doubled or leading %, a decimal or non-digits
    // give the default 7.
    const Case cases[] = {
        {u"150", 150}, {u"150%", 150}, {u"-25%", -25}, {u"0%", 0},   {u"%", 7},
        {u"", 7},      {u"15%%", 7},   {u"%15", 7},    {u"1.5%", 7}, {u"x%", 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
        EXPECT_EQ(XmlPercentStrToIntDef(c.text, 7), c.expected);
    }
}

TEST(XpgConvert, ReadsAdjustableValuesAsNumbersOrGuideNames) {
    struct Case {
        rtl::UnicodeStringView text;
        int32_t kind;
        int32_t value;
        rtl::UnicodeStringView name;
    };
    // Each starts from a value read before: a guide "adj" of kind 1 with the number 5 left from an earlier read.
    const Case cases[] = {
        {u"0", 0, 0, u"adj"}, {u"-21600", 0, -21600, u"adj"}, {u"ss", 1, 5, u"ss"}, {u"12a", 1, 5, u"12a"},
        {u"", 1, 5, u"adj"},
    };
    // Integer text sets kind 0 and the number but keeps the old name. Any other non-empty text
    // sets kind 1 and becomes the name, keeping the old number 5. Empty text changes nothing.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
        TXpgAdjustable value{u"adj", 1, 5};
        XmlStrToAdjustable(c.text, value);
        EXPECT_EQ(value.Kind, c.kind);
        EXPECT_EQ(value.Value, c.value);
        EXPECT_EQ(value.Name, c.name);
    }
    TXpgAdjustable unread;
    XmlStrToAdjustable(u"", unread);
    // A default-built value has kind -1, and reading empty text leaves it unchanged.
    EXPECT_EQ(unread.Kind, -1);
}

TEST(XpgConvert, ReadsAndWritesFloatsWithAPointWhateverTheLocale) {
    // The guard lives until the end of the test, so reading and writing both run under a comma
    // separator.
    TCommaLocale comma;
    struct Case {
        rtl::UnicodeStringView text;
        bool valid;
        double value;
    };
    // 1,5 is refused even though the process separator is now a comma.
    const Case cases[] = {
        {u"1.5", true, 1.5}, {u"-2.25e3", true, -2250}, {u"7", true, 7},     {u"1,5", false, 0},
        {u"abc", false, 0},  {u"", false, 0},           {u"1.5x", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
        double value = -1;
        EXPECT_EQ(TryXmlStrToFloat(c.text, value), c.valid);
        // On refusal XmlStrToFloat gives 0 and the Def form gives its default 9.5.
        EXPECT_EQ(XmlStrToFloat(c.text), c.valid ? c.value : 0);
        EXPECT_EQ(XmlStrToFloatDef(c.text, 9.5), c.valid ? c.value : 9.5);
    }
    // Writing uses a point under the comma locale too.
    EXPECT_EQ(XmlFloatToStr(1.5), u"1.5");
    EXPECT_EQ(XmlFloatToStr(-0.1), u"-0.1");
    // Each value is written and read back, and must match to within the few-ulp tolerance of
    // EXPECT_DOUBLE_EQ.
    for (const double value : {0.1, 0.333333333333333, 1e20, 1.5e-7, 123456789012345.0, -4.5e300}) {
        SCOPED_TRACE(value);
        double back = 0;
        ASSERT_TRUE(TryXmlStrToFloat(XmlFloatToStr(value), back));
        EXPECT_DOUBLE_EQ(back, value);
    }
    // Nothing process-wide was switched.
    EXPECT_EQ(rtl::FormatSettings().DecimalSeparator, u',');
}

TEST(XpgConvert, ReadsBooleans) {
    struct Case {
        rtl::UnicodeStringView text;
        int expected; // 1 true, 0 false, -1 refused
        int tryExpected;
    };
    // XmlStrToBool takes true and false in any letter case, and also 1 and 0. TryXmlStrToBool
    // refuses the digits. Any other text makes XmlStrToBool throw EConvertError quoting the text.
    const Case cases[] = {
        {u"true", 1, 1},  {u"TRUE", 1, 1}, {u"1", 1, -1},    {u"false", 0, 0},
        {u"False", 0, 0}, {u"0", 0, -1},   {u"yes", -1, -1}, {u"", -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
        if (c.expected < 0) {
            try {
                XmlStrToBool(c.text);
                ADD_FAILURE() << "no exception";
            } catch (const rtl::EConvertError& error) {
                EXPECT_EQ(error.Message(), u"Invalid boolean value \"" + rtl::UnicodeString(c.text) + u"\"");
            }
        } else {
            EXPECT_EQ(XmlStrToBool(c.text), c.expected == 1);
        }
        // With default true a refused text reads true, and with default false it reads false, so
        // the two calls together check refusal and the accepted value.
        EXPECT_EQ(XmlStrToBoolDef(c.text, true), c.expected != 0);
        EXPECT_EQ(XmlStrToBoolDef(c.text, false), c.expected == 1);
        bool value = false;
        EXPECT_EQ(TryXmlStrToBool(c.text, value), c.tryExpected >= 0);
        if (c.tryExpected >= 0) {
            EXPECT_EQ(value, c.tryExpected == 1);
        }
    }
}

TEST(XpgConvert, WritesAndReadsDateTimes) {
    const rtl::TDateTime value = rtl::EncodeDateTime({2010, 3, 2}, {4, 5, 6, 789});
    // The 789 milliseconds are dropped on write, and the time carries a Z suffix.
    EXPECT_EQ(XmlDateTimeToStr(value), u"2010-03-02T04:05:06Z");
    struct Case {
        rtl::UnicodeStringView text;
        bool valid;
        rtl::TDateParts date;
        rtl::TTimeParts time;
    };
    // The time part, and within it the seconds, are optional, and a fraction keeps milliseconds,
    // so .25 gives 250. An offset such as +08:00 is accepted without shifting the stored time, and
    // surrounding spaces are trimmed. An impossible date, a bare T, hour 25, unpadded fields, a
    // one-digit offset and other layouts are refused.
    const Case cases[] = {
        {u"2010-03-02T04:05:06Z", true, {2010, 3, 2}, {4, 5, 6, 0}},
        {u"2010-03-02", true, {2010, 3, 2}, {}},
        {u"2010-03-02T04:05", true, {2010, 3, 2}, {4, 5, 0, 0}},
        {u"2010-03-02T04:05:06.25+08:00", true, {2010, 3, 2}, {4, 5, 6, 250}},
        {u" 1899-12-30T00:00:00 ", true, {1899, 12, 30}, {}},
        {u"2010-02-30", false, {}, {}},
        {u"2010-03-02T", false, {}, {}},
        {u"2010-03-02T25:00:00", false, {}, {}},
        {u"2010-3-2", false, {}, {}},
        {u"2010-03-02T04:05:06+8", false, {}, {}},
        {u"03/02/2010", false, {}, {}},
        {u"", false, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
        rtl::TDateTime read = -1;
        ASSERT_EQ(TryXmlStrToDateTime(c.text, read), c.valid);
        // A refused text makes XmlStrToDateTime return 0, so 0 serves as the expected value for
        // those cases.
        const rtl::TDateTime expected = c.valid ? rtl::EncodeDateTime(c.date, c.time) : 0;
        if (c.valid) {
            EXPECT_DOUBLE_EQ(read, expected);
        }
        EXPECT_DOUBLE_EQ(XmlStrToDateTime(c.text), expected);
    }
}

TEST(XpgConvert, NormalizesText) {
    struct Case {
        rtl::UnicodeStringView text;
        rtl::UnicodeStringView expected;
    };
    // Tabs and line breaks at either end are dropped, and each break inside becomes one space. A
    // CR LF pair, and here an LF CR pair, counts as one break, and existing spaces stay.
    const Case cases[] = {
        {u"\r\nab\tc\n\rd\r\n", u"abc d"},
        {u"a\r\n\r\nb", u"a  b"},
        {u"a\rb\nc", u"a b c"},
        {u"\n\n", u""},
        {u" a ", u" a "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(XmlNormalizeText(c.text), c.expected);
    }
}

TEST(XpgConvert, FindsAndSplitsAtCharacters) {
    // Positions are zero-based, and -1 means not found, also for empty text.
    EXPECT_EQ(CharPosW(u'b', u"abcb"), 1);
    EXPECT_EQ(CharLastPosW(u'b', u"abcb"), 3);
    EXPECT_EQ(CharPosW(u'x', u"abc"), -1);
    EXPECT_EQ(CharLastPosW(u'x', u""), -1);
    struct Case {
        rtl::UnicodeStringView text;
        rtl::UnicodeStringView head;
        rtl::UnicodeStringView rest;
    };
    const Case cases[] = {
        {u"1 2 3", u"1", u"2 3"},
        {u" 2", u"", u"2"},
        {u"3", u"3", u""},
        {u"", u"", u""},
    };
    // SplitAtChar overwrites head with the text before the first space and leaves the text after
    // it. With no space the whole text moves to head and the text empties; a leading space gives
    // an empty head.
    for (const Case& c : cases) {
        rtl::UnicodeString text(c.text);
        rtl::UnicodeString head = u"old";
        SplitAtChar(u' ', text, head);
        EXPECT_EQ(head, c.head);
        EXPECT_EQ(text, c.rest);
    }
}

} // namespace
} // namespace xls
