/*
 * Checks DecodeBIFFFormula, which turns a buffer of BIFF formula tokens into formula text. It also
 * checks ConvertSharedFormula, which rewrites a shared formula's relative tokens for one cell, and
 * BIFFFormulaResultKind, which judges a formula's result type from its tokens. Small builders (W,
 * Ref, Int) assemble little-endian token bytes. Decode wraps the decoder with a base cell, an
 * optional lookup and separators, and DecodeTokens adds the prefix byte the decoder expects first.
 * Several tests are tables of token bytes paired with the text or kind they must give. Damaged
 * input is checked both where the decoder returns marker text and where it throws with a message.
 */
#include "xls/biff/formula/BIFF_DecodeFormula.h"

#include "tests/support/TestSupport.h"
#include "tests/xls/biff/BIFFTestSupport.h"
#include "xls/biff/BIFF_Messages.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace xls {
namespace {

using test::Concat;
using test::TBytes;
using test_support::MessageOf;
using test_support::Utf8;

// Splits a 16-bit value into two bytes, low byte first, the order every word in these tokens uses;
// W(0x0104) gives {0x04, 0x01}.
TBytes W(uint16_t value) {
    return {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8)};
}

// PtgRef and PtgRefN (reference class): row, column field.
TBytes Ref(uint16_t row, uint16_t colField, uint8_t id = 0x24) {
    // Five bytes: the id, the row word and the column-field word. As the cases show, the field's
    // two top bits mark a relative row (0x8000) and a relative column (0x4000): 0xC000 reads A1,
    // 0x0001 reads $B$1, and 0x8002 with row 9 reads $C10.
    return Concat({{id}, W(row), W(colField)});
}

// Three bytes, id 0x1E and the value word, so Int(1) is {0x1E, 0x01, 0x00}.
TBytes Int(uint16_t value) {
    return Concat({{0x1E}, W(value)});
}

// A lookup that names every external name "MYFUNC" and every 3-D reference's sheet "Data!".
void NameLookup(uint8_t kind, int32_t /*index*/, int32_t p4, int32_t /*p5*/, int32_t /*p6*/, rtl::UnicodeString& text) {
    // The result depends only on the kind and p4; every request that is not an external one with a
    // positive p4, including the sheet of a 3-D reference, gets text that already ends in "!".
    text = kind == DecodeLookupExternal && p4 > 0 ? u"MYFUNC" : u"Data!";
}

// The base column comes before the base row here, while ConvertSharedFormula below takes the row
// first.
std::string Decode(const TBytes& buffer, int32_t baseCol = 0, int32_t baseRow = 0, TDecodeLookupEvent lookup = {},
                   TBIFFDecodeSeparators separators = {}) {
    // Starting from non-empty text makes each expectation also show that the decoder replaces its
    // output instead of appending to it.
    rtl::UnicodeString text = u"old";
    DecodeBIFFFormula(buffer, 0, baseCol, baseRow, lookup, separators, text);
    return Utf8(text);
}

std::string DecodeTokens(const TBytes& tokens) {
    // The 0xFF prefix is passed over by the decoder, so the tokens are read from the second byte
    // and no array data is expected at the end.
    return Decode(Concat({{0xFF}, tokens}));
}

// One row of a decoding table: Name labels a failing row, Tokens carries no prefix byte, and Text
// is the exact expected output.
struct TDecodeCase {
    const char* Name;
    TBytes Tokens;
    const char* Text;
};

TEST(DecodeBIFFFormula, TurnsTokensIntoFormulaText) {
    const TBytes onePlusTwo = Concat({Int(1), Int(2), {0x03}});
    // Too few operands for an infix or a paren write <Val missing> rather than throwing. An
    // unknown token id replaces the whole text with Unknown ptg[..], even after the 1 already
    // decoded, and so does a function index past the table (381). An unknown extended id after
    // 0x18 is stepped over and the next token still read, and 0x00 stops decoding, dropping the
    // Int(4).
    const TDecodeCase cases[] = {
        {"infix", onePlusTwo, "1+2"},
        {"paren", Concat({onePlusTwo, {0x15}}), "(1+2)"},
        {"operators", Concat({Int(1), Int(2), {0x0E}, {0x13}, {0x14}}), "-1<>2%"},
        {"relative cell", Ref(0, 0xC000), "A1"},
        {"absolute cell", Ref(0, 0x0001), "$B$1"},
        {"mixed cell in value class", Ref(9, 0x8002, 0x44), "$C10"},
        {"area", Concat({{0x25}, W(0), W(4), W(0xC000), W(0xC001)}), "A1:B5"},
        {"one operand for an infix", Concat({Int(1), {0x03}}), "<Val missing>"},
        {"no tokens", {}, "[ERROR]"},
        {"paren on nothing", {0x15}, "<Val missing>"},
        {"attrSum on nothing", {0x19, 0x10, 0, 0}, "<Val missing>"},
        {"attrSum", Concat({Ref(0, 0xC000), {0x19, 0x10, 0, 0}}), "SUM(A1)"},
        {"attrChoose and skips are silent", Concat({Int(1), {0x19, 0x04}, W(1), W(4), W(6), {0x19, 0x08, 0, 0}}), "1"},
        {"SUM over two cells", Concat({Ref(0, 0xC000), Ref(0, 0xC001), {0x22, 2}, W(4)}), "SUM(A1,B1)"},
        {"fixed-argument function", Concat({Ref(0, 0xC000), {0x41}, W(15)}), "SIN(A1)"},
        {"function past the table", Concat({Int(1), {0x21}, W(381)}), "Unknown ptg[21]"},
        {"3-D reference without lookup", Concat({{0x3A}, W(0), W(0), W(0xC000)}), "[ExternSheet]A1"},
        {"3-D error in array class", Concat({{0x7C}, W(0), W(0), W(0)}), "[ExternSheet]!#REF!"},
        {"3-D area", Concat({{0x3B}, W(0), W(0), W(1), W(0xC000), W(0xC002)}), "[ExternSheet]A1:C2"},
        {"name without lookup", Concat({{0x23}, W(1), W(0)}), "[EXTERNNAME]"},
        {"cell errors", Concat({{0x2A}, W(0), W(0)}), "#REF!"},
        {"error and boolean constants", Concat({{0x1C, 0x2A}, {0x1D, 1}, {0x1D, 0}, {0x10}, {0x10}}),
         "#N/A,TRUE,FALSE"},
        {"number", Concat({{0x1F}, {0, 0, 0, 0, 0, 0, 0x04, 0x40}}), "2.5"},
        {"missing argument", Concat({Int(1), {0x16}, {0x22, 2}, W(1)}), "IF(1,)"},
        {"8-bit string with a quote", Concat({{0x17, 3, 0}, test::TBytes{'a', '"', 'b'}}), "\"a\"\"b\""},
        {"unknown token ends the text", Concat({Int(1), {0x01}, W(0), W(0)}), "Unknown ptg[01]"},
        {"unknown eptg goes on", Concat({{0x18, 0x55}, Int(7)}), "7"},
        {"mem func subexpression", Concat({{0x29}, W(5), Ref(0, 0xC000)}), "A1"},
        {"end token", Concat({Int(3), {0x00}, Int(4)}), "3"},
    };
    // Each row is decoded alone through DecodeTokens, and its Name is streamed into the failure so
    // the row can be found.
    for (const TDecodeCase& test : cases) {
        EXPECT_EQ(DecodeTokens(test.Tokens), test.Text) << test.Name;
    }
}

// Three bytes exactly, prefix plus a boolean whose byte 1 gives TRUE, so the decoder must read up
// to the buffer's last byte.
TEST(DecodeBIFFFormula, ABufferOfOnePrefixAndABooleanGivesItsText) {
    EXPECT_EQ(Decode({0xFF, 0x1D, 0x01}), "TRUE");
}

TEST(DecodeBIFFFormula, AnAddInFunctionTakesItsNameFromItsFirstArgument) {
    // The 0x39 token comes first and supplies the name; 0x42 with count 2 and function index 255
    // then takes it as its first argument, which is why MYFUNC shows only A1 between its
    // parentheses.
    const TBytes tokens = Concat({{0xFF, 0x39}, W(0), W(1), W(0), Ref(0, 0xC000), {0x42, 2}, W(255)});
    EXPECT_EQ(Decode(tokens, 0, 0, NameLookup), "MYFUNC(A1)");
    // The lookup names the sheets of 3-D references, whose error forms take no second "!".
    EXPECT_EQ(Decode(Concat({{0xFF, 0x3C}, W(0), W(0), W(0)}), 0, 0, NameLookup), "Data!#REF!");
}

// 200 copies of one CJK ideograph, each written below as its UTF-16 code unit low byte first, make
// a 400-byte body, longer than a byte-sized count could span.
TEST(DecodeBIFFFormula, ReadsALongUTF16StringWholeAndTheTokenAfterIt) {
    const std::u16string text(200, u'\u4E2D');
    TBytes characters;
    for (const char16_t c : text) {
        const TBytes pair = W(c);
        characters.insert(characters.end(), pair.begin(), pair.end());
    }
    // Header {0x17, 200, 1} gives the character count 200 and flag 1 for two-byte characters, so
    // the string takes 3 + 400 bytes. The Int and the 0x08 concatenation after it decode only if
    // the reader moves past all of them, giving "&5".
    const std::string result = DecodeTokens(Concat({{0x17, 200, 1}, characters, Int(5), {0x08}}));
    EXPECT_EQ(result, "\"" + Utf8(text) + "\"&5");
}

TEST(DecodeBIFFFormula, ArrayConstantsReadRowByRowFromTheExtraData) {
    // Three columns by two rows, then a second constant with a string, a boolean, an error and an empty value.
    TBytes extra = {2, 1, 0};
    // Each number element is type byte 0x01 and the double's eight bytes. The header {2, 1, 0}
    // before them gives 2 + 1 = 3 columns and 1 + 1 = 2 rows, so the six values fill two rows of
    // three.
    for (int value = 1; value <= 6; ++value) {
        extra.push_back(0x01);
        const double number = value;
        const auto* bytes = reinterpret_cast<const uint8_t*>(&number);
        extra.insert(extra.end(), bytes, bytes + 8);
    }
    // Header {3, 0, 0} gives four columns in one row. The string element is 0x02, a length word of
    // 2, flag 0 for one-byte characters and the characters. The other elements each take a type
    // byte and eight bytes: 0x04 with 1 gives TRUE, 0x10 with 0x07 gives #DIV/0!, and 0x00 leaves
    // an empty place.
    const TBytes second = Concat({{3, 0, 0},
                                  {0x02},
                                  W(2),
                                  {0, 'h', 'i'},
                                  {0x04, 1, 0, 0, 0, 0, 0, 0, 0},
                                  {0x10, 0x07, 0, 0, 0, 0, 0, 0, 0},
                                  {0x00, 0, 0, 0, 0, 0, 0, 0, 0}});
    extra.insert(extra.end(), second.begin(), second.end());
    // Two array tokens, each an id and seven zero bytes, joined by the union 0x10. Their elements
    // are taken from the extra data in token order: the first token gets the 3 by 2 block, the
    // second the row of four.
    const TBytes tokens = {0x60, 0, 0, 0, 0, 0, 0, 0, 0x40, 0, 0, 0, 0, 0, 0, 0, 0x10};
    // 0xFE opens the buffer with the size of the array data, so the tokens end that many bytes
    // before the buffer's end and the elements are read from there.
    const TBytes buffer = Concat({{0xFE}, W(static_cast<uint16_t>(extra.size())), tokens, extra});
    EXPECT_EQ(Decode(buffer), "{1,2,3;4,5,6},{\"hi\",TRUE,#DIV/0!,}");
    TBIFFDecodeSeparators european{.Argument = u';', .ArrayColumn = u'\\', .Decimal = u','};
    // Columns take the backslash and the union takes the argument separator ";"; rows are still
    // split by ";", so the row break and the union read the same here.
    EXPECT_EQ(Decode(buffer, 0, 0, {}, european), "{1\\2\\3;4\\5\\6};{\"hi\"\\TRUE\\#DIV/0!\\}");
}

TEST(DecodeBIFFFormula, AnArrayConstantWithoutItsDataOrWithABadElementSaysSo) {
    const TBytes tokens = {0x60, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(MessageOf([&] {
                  // The declared size 2 is smaller than the 3-byte columns-and-rows header, so
                  // decoding throws.
                  Decode(Concat({{0xFE, 2, 0}, tokens, {0, 0}}));
              }),
              "Formula array constant needs 3 bytes of data, but only 2 are left");
    // Size 4 holds the header for one column and one row plus an element whose type byte 5 matches
    // no known type; that failure comes back as the decoded text, not as an exception.
    EXPECT_EQ(Decode(Concat({{0xFE, 4, 0}, tokens, {0, 0, 0, 0x05}})), "Bad element ID#5 in array");
}

// A prefix byte reads the same among the tokens as at their start: 0xFF is passed over, 0xFE ends the tokens where
// the array data it measures begins.
TEST(DecodeBIFFFormula, PrefixBytesAmongTheTokensReadAsAtTheStart) {
    // Array data for a 1 by 1 array holding 2.0: three header bytes, type 0x01 and the double, 12
    // bytes in all, the size each 0xFE case below gives.
    const TBytes two = {0, 0, 0, 0x01, 0, 0, 0, 0, 0, 0, 0, 0x40};
    const TBytes array = {0x40, 0, 0, 0, 0, 0, 0, 0};
    // Array data said to be longer than the whole buffer makes the text [ERROR]. In the last row,
    // data of 6 bytes in a 6-byte buffer would start before the 0xFE itself, and the decoder ends
    // with the 1 it has already read.
    const TDecodeCase cases[] = {
        {"0xFF between operands", Concat({{0xFF}, Int(1), {0xFF}, Int(2), {0xFF, 0x03}}), "1+2"},
        {"0xFE after a token", Concat({{0xFF}, Int(1), {0xFE}, W(12), array, {0x03}, two}), "1+{2}"},
        {"0xFE first", Concat({{0xFE}, W(12), Int(1), array, {0x03}, two}), "1+{2}"},
        {"0xFE whose data is longer than the buffer", Concat({{0xFE}, W(80), Int(1)}), "[ERROR]"},
        {"0xFE whose data reaches back over the tokens before it", Concat({Int(1), {0xFE}, W(6)}), "1"},
    };
    // These buffers bring their own prefix, so Decode is used instead of DecodeTokens.
    for (const TDecodeCase& decodeCase : cases) {
        EXPECT_EQ(Decode(decodeCase.Tokens), decodeCase.Text) << decodeCase.Name;
    }
    // 0xFE needs its two size bytes after it; with one left the decoder throws.
    EXPECT_EQ(MessageOf([] {
                  DecodeTokens(Concat({Int(1), {0xFE, 1}}));
              }),
              "Formula token FE needs 3 bytes, but only 2 are left");
}

TEST(DecodeBIFFFormula, RelativeReferencesResolveAgainstTheBaseCellAndWrapRoundTheSheet) {
    // Column offset -1 and row offset -1 from C5, then from A1, where they wrap to the last column and row.
    const TBytes refN = Ref(0xFFFF, 0xC0FF, 0x2C);
    EXPECT_EQ(Decode(Concat({{0xFF}, refN}), 2, 4), "B4");
    // From A1 the same offsets go below zero and wrap to column 255 (IV) and row 65535, shown
    // one-based as IV65536.
    EXPECT_EQ(Decode(Concat({{0xFF}, refN}), 0, 0), "IV65536");
    // An absolute column and row of a PtgAreaN stay where they are.
    EXPECT_EQ(Decode(Concat({{0xFF, 0x2D}, W(1), W(2), W(0x0003), W(0x4001)}), 10, 10), "$D$2:L$3");
}

TEST(DecodeBIFFFormula, DamagedTokensRaiseClearErrors) {
    // A PtgInt needs its id and two value bytes; the message gives the id in hexadecimal and both
    // counts.
    EXPECT_EQ(MessageOf([] { DecodeTokens({0x1E, 0x01}); }), "Formula token 1E needs 3 bytes, but only 2 are left");
    // Ten two-byte characters need 3 + 20 = 23 bytes, but only the header and two bytes follow.
    EXPECT_EQ(MessageOf([] {
                  DecodeTokens(Concat({{0x17, 10, 1}, {'a', 0}}));
              }),
              "Formula token 17 needs 23 bytes, but only 5 are left");
    // A function asking for two arguments with one value available throws, unlike an infix
    // operator, which writes <Val missing>.
    EXPECT_EQ(MessageOf([] { DecodeTokens(Concat({Int(1), {0x22, 2}, W(4)})); }), "Function arguments missing");
}

TEST(DecodeBIFFFormula, TheUnionAndNumbersFollowTheSeparators) {
    const TBIFFDecodeSeparators european{.Argument = u';', .ArrayColumn = u'\\', .Decimal = u','};
    // The union 0x10 between A1 and 2.5 is written with the argument separator, and the number
    // with the decimal separator.
    const TBytes tokens = Concat({{0xFF}, Ref(0, 0xC000), {0x1F, 0, 0, 0, 0, 0, 0, 0x04, 0x40}, {0x10}});
    EXPECT_EQ(Decode(tokens, 0, 0, {}, european), "A1;2,5");
}

TEST(ConvertSharedFormula, MakesRelativeReferencesThoseOfTheCell) {
    // A PtgRefN with offsets -1, -1; a PtgAreaN whose first corner has only the column bit with
    // offset 0 and whose second is absolute; and an addition, which must stay as it is.
    TBytes tokens = Concat({Ref(0xFFFF, 0xC0FF, 0x2C), {0x4D}, W(0), W(2), W(0x4000), W(0x0001), {0x03}});
    // Row comes first: row 10 - 1 = 9 and column 5 - 1 = 4. The area's first column becomes 0 + 5
    // (0x4005), its rows stay 0 and 2 without the row bit, the flags are kept, and each id drops
    // by 8: 0x2C to 0x24, 0x4D to 0x45.
    ConvertSharedFormula(tokens, 10, 5);
    EXPECT_EQ(tokens, Concat({Ref(9, 0xC004), {0x45}, W(0), W(2), W(0x4005), W(0x0001), {0x03}}));
    // At column 0 the column offset -1 wraps to the last column, keeping its flags.
    TBytes wrapped = Ref(0, 0xC0FF, 0x6C);
    // At base 0, 0 the row offset 0 stays 0 and the column offset -1 becomes 255, and id 0x6C
    // drops by 8 to 0x64.
    ConvertSharedFormula(wrapped, 0, 0);
    EXPECT_EQ(wrapped, Ref(0, 0xC0FF, 0x64));
}

TEST(ConvertSharedFormula, WalksEveryTokenKindAndIntoMemFuncSubexpressions) {
    // The walker must step over a two-character UTF-16 string (7 bytes), an attrChoose with one
    // case and two offset words (8 bytes) and a mem-func header (3 bytes) to reach the PtgRefN at
    // byte 7 + 8 + 3 = 18. It must then read on past a number and a 3-D reference.
    TBytes tokens = Concat({{0x17, 2, 1, 'a', 0, 'b', 0},
                            {0x19, 0x04},
                            W(1),
                            W(0),
                            W(0),
                            {0x29},
                            W(5),
                            Ref(1, 0xC000, 0x2C),
                            {0x1F, 0, 0, 0, 0, 0, 0, 0, 0},
                            {0x3A},
                            W(0),
                            W(0),
                            W(0)});
    ConvertSharedFormula(tokens, 4, 2);
    // With row 4 and column 2, the PtgRefN at bytes 18 to 22 becomes row 1 + 4 = 5 and column 0 +
    // 2 = 2; a wrong step over any earlier token would misplace this slice.
    EXPECT_EQ(TBytes(tokens.begin() + 18, tokens.begin() + 23), Ref(5, 0xC002));
}

TEST(ConvertSharedFormula, RefusesTokensItCannotWalk) {
    // A token whose size the walker cannot tell, whether an unknown id or this extended 0x18
    // token, throws and names the id.
    TBytes unknown = Concat({Int(1), {0x01}, W(0), W(0)});
    EXPECT_EQ(MessageOf([&] { ConvertSharedFormula(unknown, 0, 0); }), "Unknown ptg[01] in Shared Formula");
    TBytes extend = {0x18, 0x06, 0, 0, 0, 0};
    EXPECT_EQ(MessageOf([&] { ConvertSharedFormula(extend, 0, 0); }), "Unknown ptg[18] in Shared Formula");
    // A PtgRefN cut to three bytes throws with the five it needs.
    TBytes cut = {0x2C, 0, 0};
    EXPECT_EQ(MessageOf([&] { ConvertSharedFormula(cut, 0, 0); }),
              "Formula token 2C needs 5 bytes, but only 3 are left");
}

// The kind of result a formula's last operation decides, past the spaces and parentheses that only spell it; a
// function, a reference, a name or tokens that cannot be walked decide nothing.
TEST(BIFFFormulaResultKind, IsWhatTheLastOperationGives) {
    const TBytes onePlusTwo = Concat({Int(1), Int(2), {0x03}});
    // One leading space as the encoder writes it; it only spells the text, so placing it last must
    // not change the kind.
    const TBytes space = {0x19, 0x40, 0x00, 0x01};
    const struct {
        const char* Name;
        TBytes Tokens;
        TBIFFResultKind Kind;
    } cases[] = {
        {"a sum", onePlusTwo, TBIFFResultKind::Number},
        {"each arithmetic operator", Concat({onePlusTwo, Int(3), {0x07}}), TBIFFResultKind::Number},
        {"a negation of a reference", Concat({Ref(0, 0xC000, 0x44), {0x13}}), TBIFFResultKind::Number},
        {"a percent", Concat({Int(5), {0x14}}), TBIFFResultKind::Number},
        {"a number constant", {0x1F, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F}, TBIFFResultKind::Number},
        {"a sum in parentheses, spaces after it", Concat({onePlusTwo, {0x15}, space}), TBIFFResultKind::Number},
        {"a joined text", {0x17, 1, 0, 'a', 0x17, 1, 0, 'b', 0x08}, TBIFFResultKind::Text},
        {"a text constant", {0x17, 1, 1, 'a', 0}, TBIFFResultKind::Text},
        {"a comparison", Concat({Int(1), Int(2), {0x0B}}), TBIFFResultKind::Boolean},
        {"a truth value", {0x1D, 1}, TBIFFResultKind::Boolean},
        {"a function of a sum", Concat({onePlusTwo, {0x21}, W(24)}), TBIFFResultKind::Undecided},
        {"a reference", Ref(0, 0xC000), TBIFFResultKind::Undecided},
        {"a plus sign, which keeps a text", Concat({Ref(0, 0xC000, 0x44), {0x12}}), TBIFFResultKind::Undecided},
        {"a pointer to a shared formula", Concat({{0x01}, W(0), W(0)}), TBIFFResultKind::Undecided},
        {"a token cut short", {0x1E, 1}, TBIFFResultKind::Undecided},
        {"no tokens", {}, TBIFFResultKind::Undecided},
    };
    // Tokens carry no prefix byte here; a cut-short token or an empty buffer gives Undecided
    // rather than throwing.
    for (const auto& test : cases) {
        EXPECT_EQ(BIFFFormulaResultKind(test.Tokens), test.Kind) << test.Name;
    }
}

} // namespace
} // namespace xls
