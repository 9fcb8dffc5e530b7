// The data validations of a BIFF sheet: DVAL and DV records read, with their flags, texts, formulas and ranges.

#include "xls/biff/sheet/BIFF_Validate.h"

#include "tests/support/TestSupport.h"
#include "tests/xls/biff/sheet/SheetGroupTestSupport.h"
#include "tests/xls/biff/workbook/BIFFReadTestSupport.h"
#include "xls/biff/BIFF_RecordIds.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace xls {
namespace {

using test::Bytes8;
using test::Concat;
using test::DWord;
using test::Record;
using test::TBytes;
using test::TGroupStream;
using test::Word;
using test_support::MessageOf;
using test_support::Utf8;

// A DV text of 8-bit characters.
TBytes Text8(std::string_view text) {
    // A length word, a flag byte 0 for 8-bit characters, then the characters: Text8("abc") is 6
    // bytes.
    return Concat({Word(static_cast<uint16_t>(text.size())), {0}, Bytes8(text)});
}

// A string of one NUL character, 4 bytes, which the reader gives back empty.
const TBytes OneNul = Concat({Word(1), {0}, {0}});

// A DV body: flags, four texts, two formulas and the ranges (first row, last row, first column, last column).
TBytes DVBody(uint32_t flags, const TBytes& texts, const TBytes& formula1, const TBytes& formula2,
              const std::vector<std::vector<uint16_t>>& ranges) {
    // Each formula is its size word, a zero word and its tokens; the range count comes from the
    // list, so the damaged counts are built by hand in the tests.
    TBytes body = Concat({DWord(flags), texts, Word(static_cast<uint16_t>(formula1.size())), Word(0), formula1,
                          Word(static_cast<uint16_t>(formula2.size())), Word(0), formula2,
                          Word(static_cast<uint16_t>(ranges.size()))});
    for (const auto& range : ranges) {
        for (const uint16_t value : range) {
            body = Concat({body, Word(value)});
        }
    }
    return body;
}

TBytes DValBody(uint32_t count) {
    // 18 bytes: a word and three dwords, the third all ones from byte 10, then the DV count at
    // byte 14.
    return Concat({Word(0), DWord(0), DWord(0), DWord(0xFFFFFFFF), DWord(count)});
}

struct TValidationFixture : test::TBIFFModel {
    TDataValidations Validations{Biff.FormulaHandler()};

    // count goes into the DVAL body as the number of DV records the reader must take from the
    // stream.
    std::string ReadGroup(uint32_t count, const TBytes& following) {
        TGroupStream group(following);
        std::vector<uint8_t> buffer = DValBody(count);
        return MessageOf([&] { Validations.ReadDVal(group.Stream, buffer); });
    }

    // Reads one DV, expecting no error, and returns the newest validation.
    const TDataValidation& ReadOne(const TBytes& dvBody) {
        EXPECT_EQ(ReadGroup(1, Record(BIFFRecordDV, dvBody)), "no exception");
        return Validations.GetItem(Validations.Count() - 1);
    }
};

const TBytes EmptyTexts = Concat({OneNul, OneNul, OneNul, OneNul});

TEST(TDataValidation, FlagsGiveTypeStyleOperatorAndOptions) {
    struct TCase {
        uint32_t Flags;
        TValidationType Type;
        TValidationStyle Style;
        TValidationOperator Operator;
        TValidationOptions Options;
    };
    // Each case's flags come back unchanged, so reading keeps the dword as well as the values
    // decoded from it.
    const TCase cases[] = {
        {0x00300012, vtNumber, vsWarning, vopNotEqual, {}},
        {0x000C0183, vtList, vsStop, vopBetween, {voAllowEmptyCells, voShowPromptBox, voShowErrorBox}},
        {0x00700227, vtCustom, vsInfo, vopLessEqual, {voSupressDropDown}},
    };
    for (const TCase& test : cases) {
        TValidationFixture fixture;
        const TDataValidation& validation = fixture.ReadOne(DVBody(test.Flags, EmptyTexts, {}, {}, {}));
        EXPECT_EQ(validation.ValidationType(), test.Type) << std::hex << test.Flags;
        EXPECT_EQ(validation.ValidationStyle(), test.Style) << std::hex << test.Flags;
        EXPECT_EQ(validation.ValidationOperator(), test.Operator) << std::hex << test.Flags;
        EXPECT_EQ(validation.Options(), test.Options) << std::hex << test.Flags;
        EXPECT_EQ(validation.Flags(), test.Flags);
        // Reading a validation does not mark it changed.
        EXPECT_FALSE(validation.Changed());
    }
}

TEST(TDataValidation, TextsFormulasAndRangesRead) {
    TValidationFixture fixture;
    // The error title has flag byte 1, so its three characters are UTF-16; the input title's outer
    // spaces and the error message's CR LF are dropped on reading.
    const TBytes texts =
        Concat({Text8(" Quantity "), Concat({Word(3), {1}, test::Utf16(u"数量!")}), OneNul, Text8("1 to 10\r\n")});
    const TBytes one = {0x1E, 0x01, 0x00};
    // Ranges are first row, last row, first column, last column, while SameCells wants first
    // column, first row, last column, last row after a leading 0: rows 5 to 5 and columns 0 to 3
    // become {0, 0, 5, 3, 5}.
    const TDataValidation& validation =
        fixture.ReadOne(DVBody(0x00000001, texts, one, {}, {{1, 2, 1, 2}, {5, 5, 0, 3}}));
    EXPECT_EQ(Utf8(validation.InputTitle()), "Quantity");
    EXPECT_EQ(Utf8(validation.ErrorTitle()), "数量!");
    EXPECT_TRUE(validation.InputMsg().empty());
    EXPECT_EQ(Utf8(validation.ErrorMsg()), "1 to 10");
    EXPECT_EQ(Utf8(validation.Expression1()), "1");
    EXPECT_TRUE(validation.Expression2().empty());
    ASSERT_EQ(validation.Areas().Count(), 2);
    EXPECT_TRUE(validation.Areas().Get(0).SameCells({0, 1, 1, 2, 2}));
    EXPECT_TRUE(validation.Areas().Get(1).SameCells({0, 0, 5, 3, 5}));
    EXPECT_TRUE(validation.Intersects(2, 2, 3, 3));
    EXPECT_FALSE(validation.Intersects(3, 3, 4, 4));
}

TEST(TDataValidation, RelativeReferencesStartFromTheTopLeftCellOfItsRanges) {
    TValidationFixture fixture;
    // PtgRefN one column to the left of the cell, over B2:B4 and D3.
    const TBytes left = {0x2C, 0x00, 0x00, 0xFF, 0xC0};
    const TDataValidation& validation =
        fixture.ReadOne(DVBody(0x00000007, EmptyTexts, left, {}, {{1, 3, 1, 1}, {2, 2, 3, 3}}));
    EXPECT_EQ(Utf8(validation.Expression1()), "A2");
}

TEST(TDataValidation, FourStringsOfOneZeroCharacterReadEmpty) {
    TValidationFixture fixture;
    const TDataValidation& validation = fixture.ReadOne(DVBody(0, EmptyTexts, {}, {}, {}));
    EXPECT_TRUE(validation.InputTitle().empty());
    EXPECT_TRUE(validation.ErrorTitle().empty());
    EXPECT_TRUE(validation.InputMsg().empty());
    EXPECT_TRUE(validation.ErrorMsg().empty());
}

TEST(TDataValidation, PropertiesSetTheChangedFlagAndExpressionsEncodeAsReferences) {
    test::TBIFFModel model;
    TDataValidations validations(model.Biff.FormulaHandler());
    TDataValidation& validation = validations.Add();
    // A new validation starts as a number type that allows empty cells and shows both boxes, and
    // is not changed.
    EXPECT_EQ(validation.ValidationType(), vtNumber);
    EXPECT_EQ(validation.Options(), (TValidationOptions{voAllowEmptyCells, voShowPromptBox, voShowErrorBox}));
    EXPECT_FALSE(validation.Changed());
    validation.SetExpression1(u"A1");
    EXPECT_TRUE(validation.Changed());
    // A reference of the reference class.
    EXPECT_EQ(validation.Formula1Tokens(), (TBytes{0x24, 0x00, 0x00, 0x00, 0xC0}));
    EXPECT_EQ(Utf8(validation.Expression1()), "A1");
    TDataValidation& copy = validations.Add();
    validation.Areas().Add(1, 1, 2, 2);
    copy.Assign(validation);
    // Assign carries the Changed flag over with the expression and the areas.
    EXPECT_TRUE(copy.Changed());
    EXPECT_EQ(Utf8(copy.Expression1()), "A1");
    EXPECT_EQ(copy.Areas().Count(), 1);
    // The collection's DVAL body has 0xFF at byte 10, where DValBody puts its all-ones dword.
    EXPECT_EQ(validations.DVal()[10], 0xFF);
}

TEST(TDataValidations, DamagedGroupsKeepTheValidationsReadBefore) {
    const TBytes good = Record(BIFFRecordDV, DVBody(0, EmptyTexts, {}, {}, {}));
    struct TCase {
        const char* Name;
        uint32_t Count;
        TBytes Following;
        const char* Message;
        int32_t Kept;
    };
    // In DV missing and string flag the first DV is read and kept before the second fails; a
    // string flag byte of 2 is not handled. In string past the end the length 50 is read at offset
    // 4, so 50 characters from 7 overrun the 10 bytes. In ranges past the end, 4 flag bytes, 16
    // text bytes and 8 formula bytes put the count at 28 and the first range at 30, so the second
    // from 38 overruns.
    const TCase cases[] = {
        {"DV missing", 2, Concat({good, Record(BIFFRecordNumber, TBytes(14, 0))}), "Excpected record missing: DV", 1},
        {"string flag", 2, Concat({good, Record(BIFFRecordDV, Concat({DWord(0), Word(1), {2}, {'x'}}))}),
         "Unhandled string in DV", 1},
        {"string past the end", 1, Record(BIFFRecordDV, Concat({DWord(0), Word(50), {0}, Bytes8("abc")})),
         "Record 01BE is damaged: 50 bytes from offset 7 run past its 10 bytes", 0},
        {"ranges past the end", 1,
         Record(BIFFRecordDV,
                Concat({DWord(0), EmptyTexts, Word(0), Word(0), Word(0), Word(0), Word(2), TBytes(8, 0)})),
         "Record 01BE is damaged: 8 bytes from offset 38 run past its 38 bytes", 0},
    };
    for (const TCase& test : cases) {
        TValidationFixture fixture;
        EXPECT_EQ(fixture.ReadGroup(test.Count, test.Following), test.Message) << test.Name;
        EXPECT_EQ(fixture.Validations.Count(), test.Kept) << test.Name;
    }
    TValidationFixture fixture;
    TGroupStream group(good);
    // A DVAL of 10 bytes fails before any DV is read, since its body needs 18.
    std::vector<uint8_t> shortDVal(10, 0);
    EXPECT_EQ(MessageOf([&] { fixture.Validations.ReadDVal(group.Stream, shortDVal); }),
              "Record 01B2 is damaged: 18 bytes from offset 0 run past its 10 bytes");
}

TEST(TDataValidation, SoManyRangesKeepNone) {
    TValidationFixture fixture;
    // A count of 4096 ranges with no range bytes after it reads as no areas and no error, not as
    // an overrun.
    const TBytes body = Concat({DWord(0), EmptyTexts, Word(0), Word(0), Word(0), Word(0), Word(4096)});
    EXPECT_EQ(fixture.ReadOne(body).Areas().Count(), 0);
}

} // namespace
} // namespace xls
