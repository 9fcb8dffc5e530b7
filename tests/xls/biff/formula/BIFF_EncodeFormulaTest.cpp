/*
 * Checks TEncodeFormula, which parses formula text and writes its BIFF tokens into a caller's byte
 * buffer, returning how many bytes it used. MakeEncoder gives it a defined-name lookup and a sheet
 * lookup. Encode sizes a buffer, runs the encoder and trims the buffer to the returned length.
 * Tables pair texts with the exact tokens they must give, covering operator order, operand
 * classes, spaces and separators. Other tests cover overflow, failure messages, reporting through
 * an error event, nesting and string limits, and round trips through DecodeBIFFFormula.
 */
#include "xls/biff/formula/BIFF_EncodeFormula.h"

#include "rtl/text/StringUtils.h"
#include "tests/support/TestSupport.h"
#include "tests/xls/biff/BIFFTestSupport.h"
#include "tests/xls/biff/workbook/BIFFReadTestSupport.h"
#include "xls/biff/formula/BIFF_DecodeFormula.h"
#include "xls/biff/stream/BIFF_Utils.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace xls {
namespace {

using test::Concat;
using test::TBytes;
using test_support::MessageOf;
using test_support::Utf8;

// Three bytes, id 0x1E and the value low byte first, the form the encoder uses for whole numbers
// up to 65535.
TBytes PtgIntOf(uint16_t value) {
    return Concat({{0x1E}, test::Word(value)});
}

TBytes PtgNumOf(double value) {
    TBytes bytes = {0x1F};
    // The double's bit pattern is written least significant byte first through shifts, so the
    // bytes are the same on any host; PtgNumOf(1.5) ends in 0xF8, 0x3F.
    const auto bits = std::bit_cast<uint64_t>(value);
    for (int32_t shift = 0; shift < 64; shift += 8) {
        bytes.push_back(static_cast<uint8_t>(bits >> shift));
    }
    return bytes;
}

// A workbook with the defined name RATE and the sheets SHEET1 and SHEET2 (EXTERNSHEET entries 5 and 6).
TEncodeFormula MakeEncoder(TBIFFEncodeSeparators separators = {}) {
    TEncodeFormula encoder(separators);
    // Only the exact text RATE is found, yet Rate*2 encodes, so names reach the lookup
    // upper-cased; its index 0 is written as 1 in the token.
    encoder.SetNameLookup([](rtl::UnicodeStringView name) { return name == u"RATE" ? 0 : -1; });
    encoder.SetReferenceLookup([](const TEncodeReference& reference, int32_t& externSheet, int32_t& sheet) {
        const rtl::UnicodeString name = rtl::WideUpperCase(reference.Sheet);
        // Only SHEET1 and SHEET2 without a book path are found; for any other sheet the outputs
        // are left untouched and encoding fails with Unknown name and the upper-cased sheet.
        if (reference.Path.empty() && (name == u"SHEET1" || name == u"SHEET2")) {
            sheet = name == u"SHEET1" ? 0 : 1;
            // EXTERNSHEET entries 5 and 6 differ from the sheet indices 0 and 1, so a token
            // carrying 6 shows that the entry was written.
            externSheet = 5 + sheet;
        }
    });
    return encoder;
}

TBytes Encode(const TEncodeFormula& encoder, rtl::UnicodeStringView text, uint8_t operandClass = 0,
              size_t size = 1024) {
    // The size is all the room the encoder may use; the overflow test passes sizes just at and
    // below what a text needs.
    TBytes buffer(size);
    const int32_t length = encoder.Encode(text, operandClass, buffer);
    // Encode returns the count of token bytes written, so the buffer is cut to exactly the tokens.
    buffer.resize(static_cast<size_t>(length));
    return buffer;
}

// Class is the operand class asked of the whole formula: with 0 a single cell becomes 0x44, with
// 0x20 it becomes 0x24, and with 0x60 it becomes 0x64.
struct TEncodeCase {
    const char16_t* Text;
    uint8_t Class;
    TBytes Tokens;
};

TEST(TEncodeFormula, WritesTheTokensOfTheText) {
    const TBytes area = {0x25, 0, 0, 1, 0, 0, 0xC0, 1, 0xC0};
    // 65535 fits a PtgInt, while 70000 and 1.5 need a PtgNum. Unary signs follow their operand, so
    // +-2 gives 0x13 then 0x12. Operators follow both operands in precedence order, so 2^3*4/5-6&7
    // writes 0x07, 0x05, 0x06, 0x04, 0x08. A space becomes {0x19, 0x40, type, count}, with type 2
    // when it stands before an opening parenthesis.
    const TEncodeCase cases[] = {
        {u"1+2", 0, {0x1E, 1, 0, 0x1E, 2, 0, 0x03}},
        {u"A1", 0, {0x44, 0, 0, 0, 0xC0}},
        {u"$B$3", 0x20, {0x24, 2, 0, 1, 0}},
        {u"a1", 0x60, {0x64, 0, 0, 0, 0xC0}},
        {u"SUM(A1:B2)", 0, Concat({area, {0x42, 1, 4, 0}})},
        {u"PI()+1", 0, {0x41, 0x13, 0, 0x1E, 1, 0, 0x03}},
        {u"IF(A1,)", 0, {0x44, 0, 0, 0, 0xC0, 0x16, 0x42, 2, 1, 0}},
        {u"IF(A1,1)", 0, {0x44, 0, 0, 0, 0xC0, 0x1E, 1, 0, 0x42, 2, 1, 0}},
        {u"-2", 0, {0x1E, 2, 0, 0x13}},
        {u"--2", 0, {0x1E, 2, 0, 0x13, 0x13}},
        {u"+-2", 0, {0x1E, 2, 0, 0x13, 0x12}},
        {u"1.5", 0, PtgNumOf(1.5)},
        {u"70000", 0, PtgNumOf(70000)},
        {u"65535", 0, PtgIntOf(65535)},
        {u"5%+3", 0, {0x1E, 5, 0, 0x14, 0x1E, 3, 0, 0x03}},
        {u" 1", 0, {0x19, 0x40, 0, 1, 0x1E, 1, 0}},
        {u"1 + 2", 0, {0x1E, 1, 0, 0x19, 0x40, 0, 1, 0x1E, 2, 0, 0x19, 0x40, 0, 1, 0x03}},
        {u" (1)", 0, {0x1E, 1, 0, 0x19, 0x40, 2, 1, 0x15}},
        {u"IV1", 0, {0x44, 0, 0, 0xFF, 0xC0}},
        {u"A65536", 0, {0x44, 0xFF, 0xFF, 0, 0xC0}},
        {u"2^3*4/5-6&7", 0, {0x1E, 2, 0,    0x1E, 3, 0, 0x07, 0x1E, 4, 0, 0x05, 0x1E,
                             5,    0, 0x06, 0x1E, 6, 0, 0x04, 0x1E, 7, 0, 0x08}},
        {u"1<2", 0, {0x1E, 1, 0, 0x1E, 2, 0, 0x09}},
        {u"1<=2", 0, {0x1E, 1, 0, 0x1E, 2, 0, 0x0A}},
        {u"1=2", 0, {0x1E, 1, 0, 0x1E, 2, 0, 0x0B}},
        {u"1>=2", 0, {0x1E, 1, 0, 0x1E, 2, 0, 0x0C}},
        {u"1>2", 0, {0x1E, 1, 0, 0x1E, 2, 0, 0x0D}},
        {u"1<>2", 0, {0x1E, 1, 0, 0x1E, 2, 0, 0x0E}},
        {u"\"\"", 0, {0x17, 0, 0}},
        {u"\"a\"\"b\"", 0, {0x17, 3, 1, 'a', 0, '"', 0, 'b', 0}},
        {u"true", 0, {0x1D, 1}},
        {u"FALSE", 0, {0x1D, 0}},
        {u"Rate*2", 0, {0x43, 1, 0, 0, 0, 0x1E, 2, 0, 0x05}},
        {u"Sheet2!B1", 0x20, {0x3A, 6, 0, 0, 0, 1, 0xC0}},
        {u"'Sheet1'!A1:$B$2", 0, {0x5B, 5, 0, 0, 0, 1, 0, 0, 0xC0, 1, 0}},
        {u"#N/A", 0, {0x1C, 0x2A}},
        {u"IF(A1,#VALUE!,1)", 0, {0x44, 0, 0, 0, 0xC0, 0x1C, 0x0F, 0x1E, 1, 0, 0x42, 3, 1, 0}},
        {u"#NULL!&#DIV/0!&#REF!&#NAME?&#NUM!",
         0,
         {0x1C, 0x00, 0x1C, 0x07, 0x08, 0x1C, 0x17, 0x08, 0x1C, 0x1D, 0x08, 0x1C, 0x24, 0x08}},
    };
    const TEncodeFormula encoder = MakeEncoder();
    // One const encoder serves every row, so no row can depend on state left by the one before.
    for (const TEncodeCase& encodeCase : cases) {
        SCOPED_TRACE(Utf8(encodeCase.Text));
        EXPECT_EQ(Encode(encoder, encodeCase.Text, encodeCase.Class), encodeCase.Tokens);
    }
}

// Spaces before any operand of a function's arguments, an empty one included, are kept as PtgAttrSpace before its
// token; those before the closing ")" of an empty last argument say so (type 4).
TEST(TEncodeFormula, SpacesBeforeAnArgumentStayWithIt) {
    // A variable-argument IF call with two arguments and function index 1.
    const TBytes ifCall = {0x42, 2, 1, 0};
    // In IF(A1,  ) the two spaces before ")" become type 4, count 2, ahead of the missing-argument
    // token 0x16. In IF( ,1) the space before the empty first argument is type 0 ahead of its
    // 0x16. PI( ) has no argument and keeps no space.
    const TEncodeCase cases[] = {
        {u"SUM( 1)", 0, {0x19, 0x40, 0, 1, 0x1E, 1, 0, 0x42, 1, 4, 0}},
        {u"IF(A1,  )", 0, Concat({{0x44, 0, 0, 0, 0xC0, 0x19, 0x40, 4, 2, 0x16}, ifCall})},
        {u"IF( ,1)", 0, Concat({{0x19, 0x40, 0, 1, 0x16, 0x1E, 1, 0}, ifCall})},
        {u"IF(A1, 1)", 0, Concat({{0x44, 0, 0, 0, 0xC0, 0x19, 0x40, 0, 1, 0x1E, 1, 0}, ifCall})},
        {u"PI( )", 0, {0x41, 0x13, 0}},
    };
    const TEncodeFormula encoder = MakeEncoder();
    for (const TEncodeCase& encodeCase : cases) {
        SCOPED_TRACE(Utf8(encodeCase.Text));
        EXPECT_EQ(Encode(encoder, encodeCase.Text, encodeCase.Class), encodeCase.Tokens);
    }
}

TEST(TEncodeFormula, WritesLongStringsWhole) {
    const TEncodeFormula encoder = MakeEncoder();
    const std::u16string text(255, u'x');
    // 255 characters, the most a string may hold, are written with two-byte flag 1 though all are
    // ASCII, so the token takes 3 + 2 * 255 = 513 bytes.
    const TBytes tokens = Encode(encoder, u"\"" + text + u"\"");
    ASSERT_EQ(tokens.size(), 3u + 510u);
    EXPECT_EQ(TBytes(tokens.begin(), tokens.begin() + 3), (TBytes{0x17, 255, 1}));
}

TEST(TEncodeFormula, ReadsTheSeparatorsItIsGiven) {
    // The first separator parts arguments and the second is the decimal sign, so 1,5 is the number
    // 1.5 and IF gets two arguments, while a point is no longer a decimal sign.
    const TEncodeFormula encoder = MakeEncoder({u';', u','});
    EXPECT_EQ(Encode(encoder, u"IF(A1;1,5)"), Concat({{0x44, 0, 0, 0, 0xC0}, PtgNumOf(1.5), {0x42, 2, 1, 0}}));
    EXPECT_EQ(MessageOf([&] { Encode(encoder, u"1.5"); }), "Error in formula 1.5\rIllegal number");
}

TEST(TEncodeFormula, BufferOneByteShortOverflows) {
    const TEncodeFormula encoder = MakeEncoder();
    // 1+2 needs exactly 7 bytes, two PtgInts and the addition, so 7 fits and 6 throws.
    EXPECT_EQ(Encode(encoder, u"1+2", 0, 7).size(), 7u);
    EXPECT_EQ(MessageOf([&] { Encode(encoder, u"1+2", 0, 6); }), "Formula buffer overflow.");
    // A leading space costs a 4-byte space token before the 3-byte integer, so 4 bytes overflow.
    EXPECT_EQ(MessageOf([&] { Encode(encoder, u" 1", 0, 4); }), "Formula buffer overflow.");
}

struct TFailureCase {
    const char16_t* Text;
    const char* Message;
};

TEST(TEncodeFormula, FailuresNameTheFormulaAndTheFault) {
    // Each message is matched in full, spelling included; sheet and book names appear upper-cased,
    // and a string is cut where its bad character is found, as in 'a*.
    const TFailureCase cases[] = {
        {u"SUM(", "Closing paranthese missing in function"},
        {u"SUM(1", "Closing paranthese missing in function"},
        {u"ISNA(1,2)", "Wrong number of arguments for function ISNA"},
        {u"=A1", "Invalid constant ="},
        {u"IW1", "Unknown name IW1"},
        {u"Sheet9!A1", "Unknown name SHEET9"},
        {u"#FOO", "Invalid constant #FOO"},
        {u"NOSUCH(1)", "Invalid function name NOSUCH"},
        {u"HALT()", "Invalid function name HALT"},
        {u"\"abc", "Missing quote characther in string \"abc"},
        {u"(1+2", "Missmatching parantheses"},
        {u"1.2.3", "Illegal number"},
        {u"12a", "Illegal number"},
        {u"'a*b'!A1", "Illegal character in string 'a*"},
        {u"[]A1", "Bad filename []"},
        {u"[book", "Bad filename [BOOK"},
        {u"\"a\"!A1", "Invalid 3D name "},
        {u"1+)", "Invalid constant )"},
        {u"$$A1", "Invalid name "},
        {u" ", "Empty formula"},
        {u"", "Empty formula"},
    };
    const TEncodeFormula encoder = MakeEncoder();
    for (const TFailureCase& failure : cases) {
        SCOPED_TRACE(Utf8(failure.Text));
        const std::string message = MessageOf([&] { Encode(encoder, failure.Text); });
        // Every message has one form: Error in formula, the whole text, a carriage return and the
        // fault.
        EXPECT_EQ(message, "Error in formula " + Utf8(failure.Text) + "\r" + failure.Message);
    }
}

// With an error event each failure is told with its number and message, and encoding goes on past it: the operand
// at fault is left out with its spaces, a missing ")" is taken as given, a wrong argument count is written as it
// stands. A failure of the tokenizer is told and then ends in "Error in formula".
TEST(TEncodeFormula, AnErrorEventIsToldOfEachFailureAndEncodingGoesOn) {
    struct TToldCase {
        const char16_t* Text;
        std::vector<int32_t> Codes;
        TBytes Tokens;
        const char* Raised;
    };
    const TBytes one = PtgIntOf(1);
    const TBytes two = PtgIntOf(2);
    // Codes list the reported faults in order. NOSUCH(1,NOPE)+2 reports 4 and then 7, and writes
    // 1, 2 and the addition: the argument 1 stays, while NOPE and the function token are dropped.
    // The last two rows fail in the tokenizer and still throw after the event.
    const TToldCase cases[] = {
        {u"NOPE+1", {7}, Concat({one, {0x03}}), "no exception"},
        {u"1+)", {1}, Concat({one, {0x03}}), "no exception"},
        {u"1+ #FOO", {1}, Concat({one, {0x03}}), "no exception"},
        {u"ISNA(1,2)", {17}, Concat({one, two, {0x41, 2, 0}}), "no exception"},
        {u"SUM(1", {3}, Concat({one, {0x42, 1, 4, 0}}), "no exception"},
        {u"(1", {11}, Concat({one, {0x15}}), "no exception"},
        {u"NOSUCH(1,NOPE)+2", {4, 7}, Concat({one, two, {0x03}}), "no exception"},
        {u" ", {18}, {}, "no exception"},
        {u"\"abc", {5}, {}, "Error in formula"},
        {u"$$A1", {16}, {}, "Error in formula"},
    };
    TEncodeFormula encoder = MakeEncoder();
    std::vector<int32_t> codes;
    std::vector<std::string> messages;
    // The event gets the encoder itself, checked by address, and every code and message is kept
    // for the current row.
    encoder.SetOnError([&](const TEncodeFormula& sender, int32_t code, const rtl::UnicodeString& message) {
        EXPECT_EQ(&sender, &encoder);
        codes.push_back(code);
        messages.push_back(Utf8(message));
    });
    for (const TToldCase& told : cases) {
        SCOPED_TRACE(Utf8(told.Text));
        // Cleared per row so each row's codes and messages stand alone.
        codes.clear();
        messages.clear();
        TBytes tokens;
        // MessageOf gives the thrown text, or "no exception" when Encode returns; tokens stay
        // empty when it throws.
        const std::string raised = MessageOf([&] { tokens = Encode(encoder, told.Text); });
        EXPECT_EQ(raised, told.Raised);
        EXPECT_EQ(codes, told.Codes);
        EXPECT_EQ(tokens, told.Tokens);
        // Every row reports at least one message, so messages[0] exists, and it must start with
        // the prefix a thrown failure carries.
        ASSERT_FALSE(messages.empty());
        EXPECT_EQ(messages[0].rfind("Error in formula " + Utf8(told.Text) + "\r", 0), 0u) << messages[0];
    }
}

TEST(TEncodeFormula, TextLeftOverOrUnreadableFails) {
    const TEncodeFormula encoder = MakeEncoder();
    // Each text hits a point the grammar cannot take, and the thrown message is only Error in
    // formula, with neither the text nor a fault appended.
    for (const char16_t* text : {u"{1,2}", u"1+2)*3", u"A1 B1", u"1,2", u"1+", u"SUM(1 2)"}) {
        SCOPED_TRACE(Utf8(text));
        EXPECT_EQ(MessageOf([&] { Encode(encoder, text); }), "Error in formula");
    }
    // A leading decimal separator fails with its own message, unlike the bare failures above.
    EXPECT_EQ(MessageOf([&] { Encode(encoder, u".5"); }), "Illegal use of decimal separator");
    // Nesting is bounded: a text of thousands of parentheses fails rather than exhausting the stack.
    const auto nested = [](size_t depth) { return std::u16string(depth, u'(') + u"1" + std::u16string(depth, u')'); };
    // Each level adds one 0x15 after the 3-byte integer, so 63 levels give 66 bytes; 64 levels
    // already fail.
    EXPECT_EQ(Encode(encoder, nested(63)).size(), 3u + 63u);
    EXPECT_EQ(MessageOf([&] { Encode(encoder, nested(64)); }), "Error in formula");
    EXPECT_EQ(MessageOf([&] { Encode(encoder, nested(100000)); }), "Error in formula");
    // 256 characters are one more than a string may hold; the fault is searched for inside the
    // message rather than matched whole.
    const std::u16string tooLong = u"\"" + std::u16string(256, u'x') + u"\"";
    EXPECT_NE(MessageOf([&] { Encode(encoder, tooLong); }).find("Strings can have max 255 characthers"),
              std::string::npos);
}

TEST(TEncodeFormula, EncodedTextsDecodeToTheirOwnTokens) {
    const TEncodeFormula encoder = MakeEncoder();
    // The decoder needs the 0xFF prefix in front. The decoded text need not match the input, only
    // re-encode to the same tokens, across doubled quotes, unary minus over parentheses, percent,
    // areas and empty arguments.
    for (const char16_t* text :
         {u"IF(A1>=$B$2,\"say \"\"hi\"\"\",#N/A)", u"-(1+2)*3%", u"SUM(A1:B2,3)&\"x\"", u"IF(1,,2)"}) {
        SCOPED_TRACE(Utf8(text));
        const TBytes tokens = Encode(encoder, text);
        rtl::UnicodeString decoded;
        DecodeBIFFFormula(Concat({{0xFF}, tokens}), 0, 0, 0, {}, {}, decoded);
        EXPECT_EQ(Encode(encoder, decoded), tokens);
    }
}

} // namespace
} // namespace xls
