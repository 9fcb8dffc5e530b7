// The conditional formats of a BIFF sheet: CONDFMT and CF records read, the blocks of the DXFN found in their order,
// and the properties that show and change them.

#include "xls/biff/sheet/BIFF_CondFmt.h"

#include "tests/support/TestSupport.h"
#include "tests/xls/biff/sheet/SheetGroupTestSupport.h"
#include "tests/xls/biff/workbook/BIFFReadTestSupport.h"
#include "xls/biff/BIFF_RecordIds.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace xls {
namespace {

using test::Concat;
using test::DWord;
using test::PatternBytes;
using test::Record;
using test::TBytes;
using test::TGroupStream;
using test::Word;
using test_support::MessageOf;
using test_support::Utf8;

// Bits of the CF flags dword that each bring one block of the DXFN into the record; the cases
// below place the number format block before the font and the alignment and protection blocks
// after it, and the border test puts the pattern after the border.
constexpr uint32_t FontFlag = 0x04000000;
constexpr uint32_t NumberFormatFlag = 0x02000000;
constexpr uint32_t AlignmentFlag = 0x08000000;
constexpr uint32_t BorderFlag = 0x10000000;
constexpr uint32_t PatternFlag = 0x20000000;
constexpr uint32_t ProtectionFlag = 0x40000000;

// A CF body: its 12-byte header, the blocks as given and the two formulas.
TBytes CFBody(uint8_t ct, uint8_t cp, uint32_t flags, const TBytes& blocks, const TBytes& formula1 = {},
              const TBytes& formula2 = {}, uint16_t options = 0) {
    // The two formula lengths come from the formulas given, so the header always matches them; the
    // flags are taken as given and need not match the blocks, and with no blocks formula1 starts
    // at offset 12.
    return Concat({{ct, cp},
                   Word(static_cast<uint16_t>(formula1.size())),
                   Word(static_cast<uint16_t>(formula2.size())),
                   DWord(flags),
                   Word(options),
                   blocks,
                   formula1,
                   formula2});
}

// A CONDFMT body: ccf, the bounds (unused here) and the ranges as first row, last row, first column, last column.
TBytes CondFmtBody(uint16_t ccf, const std::vector<std::vector<uint16_t>>& ranges) {
    // The header is 14 bytes (ccf, a zero word, 8 bound bytes, the range count) and each range
    // adds 8, so one range gives 22 bytes; the count comes from the list, so a count that overruns
    // the data has to be built by hand, as the damaged cases do.
    TBytes body = Concat({Word(ccf), Word(0), TBytes(8, 0), Word(static_cast<uint16_t>(ranges.size()))});
    for (const auto& range : ranges) {
        for (const uint16_t value : range) {
            body = Concat({body, Word(value)});
        }
    }
    return body;
}

// A font block with the fields at their offsets and a pattern elsewhere.
TBytes FontBlock(uint32_t height, uint32_t style, uint16_t weight, uint32_t color) {
    // The bytes not set here keep PatternBytes' values rather than zeros, so a reader looking at a
    // wrong offset sees them; TCondFmtFont::Size is 118, as the formula offsets and the damaged
    // font case show.
    TBytes font = PatternBytes(TCondFmtFont::Size);
    const auto put = [&](size_t offset, const TBytes& bytes) {
        std::copy(bytes.begin(), bytes.end(), font.begin() + offset);
    };
    put(64, DWord(height));
    put(68, DWord(style));
    put(72, Word(weight));
    put(80, DWord(color));
    return font;
}

// Each fixture owns a fresh model and an empty collection, so tests that need a clean count build
// a new fixture per case.
struct TCondFmtFixture : test::TBIFFModel {
    TConditionalFormats Formats{Biff.FormulaHandler()};

    // Reads a CONDFMT whose CF records follow; the message of its failure, or "no exception".
    std::string ReadGroup(const TBytes& condFmt, const TBytes& following) {
        // Only the records after CONDFMT go into the stream; the CONDFMT body is handed to
        // ReadCondFmt as the record already read, in a vector of its own.
        TGroupStream group(following);
        std::vector<uint8_t> buffer = condFmt;
        return MessageOf([&] { Formats.ReadCondFmt(group.Stream, buffer); });
    }

    // Wraps the CF body in a one-condition CONDFMT over A1 and expects the read to succeed; each
    // call adds a format, so the newest one's first condition is returned, which lets one fixture
    // read several CF bodies in turn.
    const TCondFmtData& ReadCondition(const TBytes& cfBody) {
        EXPECT_EQ(ReadGroup(CondFmtBody(1, {{0, 0, 0, 0}}), Record(BIFFRecordCF, cfBody)), "no exception");
        return Formats.GetItem(Formats.Count() - 1).Condition1();
    }
};

TEST(TConditionalFormats, TwoConditionsOverTwoRangesLeaveTheThirdAtItsDefaults) {
    TCondFmtFixture fixture;
    const TBytes a1 = {0x44, 0x00, 0x00, 0x00, 0xC0};
    // 0x003FFFFF sets none of the six block flags above, so both CF records carry no blocks and
    // their formulas follow the 12-byte header directly; the NUMBER record after them is not part
    // of the group.
    const TBytes following = Concat({Record(BIFFRecordCF, CFBody(1, coGreater, 0x003FFFFF, {}, a1)),
                                     Record(BIFFRecordCF, CFBody(2, coNoComparision, 0x003FFFFF, {}, {0x1D, 0x01})),
                                     Record(BIFFRecordNumber, TBytes(14, 0))});
    // ccf 2 makes the reader take exactly two CF records, and the two ranges become areas in their
    // given order.
    EXPECT_EQ(fixture.ReadGroup(CondFmtBody(2, {{0, 1, 0, 1}, {3, 3, 3, 3}}), following), "no exception");
    ASSERT_EQ(fixture.Formats.Count(), 1);
    TConditionalFormat& format = fixture.Formats.GetItem(0);
    ASSERT_EQ(format.Areas().Count(), 2);
    // SameCells takes the first column, first row, last column and last row after a leading 0, so
    // rows 0 to 1 and columns 0 to 1 become {0, 0, 0, 1, 1}.
    EXPECT_TRUE(format.Areas().Get(0).SameCells({0, 0, 0, 1, 1}));
    EXPECT_TRUE(format.Areas().Get(1).SameCells({0, 3, 3, 3, 3}));
    EXPECT_TRUE(format.Condition1().CompareCell());
    EXPECT_EQ(format.Condition1().CompOperator(), coGreater);
    EXPECT_EQ(format.Condition1().Formula1Tokens(), a1);
    // The second CF has comparison type 2, so it holds a formula instead of comparing the cell,
    // and its tokens are shown as the text TRUE.
    EXPECT_FALSE(format.Condition2().CompareCell());
    EXPECT_EQ(Utf8(format.Condition2().Formula1()), "TRUE");
    // Only two conditions were read, so the third stays as constructed: a cell comparison with
    // coEqual, no formulas and no font.
    const TCondFmtData& third = format.Condition3();
    EXPECT_TRUE(third.CompareCell());
    EXPECT_EQ(third.CompOperator(), coEqual);
    EXPECT_TRUE(third.Formula1().empty());
    EXPECT_TRUE(third.Formula2().empty());
    EXPECT_FALSE(third.FmtFont().Assigned());
    // The record after the group is left for the reader.
    TGroupStream rest(following);
    EXPECT_EQ(rest.Stream.PeekRecordId(), BIFFRecordCF);
}

TEST(TCondFmtData, TheBlocksOfTheDxfnAreSteppedOverInTheirOrder) {
    const TBytes font = FontBlock(240, 0x02, 700, 10);
    const TBytes formula1 = {0x1E, 0x05, 0x00};
    const TBytes formula2 = {0x1E, 0x07, 0x00};
    // Formula1Offset is the 12 header bytes plus the bytes of Before, the 118 font bytes and the
    // bytes of After: for the number format index, 12 + 2 + 118 = 132.
    struct TCase {
        const char* Name;
        uint32_t Flags;
        uint16_t Options;
        TBytes Before; // the blocks before the font
        TBytes After;  // the blocks between the font and the formulas
        int32_t Formula1Offset;
    };
    // With options 1 the number format block is a 7-byte block whose first word is 7, followed by
    // two characters, so formula1 starts at 12 + 7 + 118 = 137; the alignment and protection
    // blocks together take the 10 bytes after the font, giving 140.
    const TCase cases[] = {
        {"font alone", FontFlag, 0, {}, {}, 130},
        {"number format index", FontFlag | NumberFormatFlag, 0, {0, 14}, {}, 132},
        {"number format string", FontFlag | NumberFormatFlag, 1, Concat({Word(7), {2, 0, 0, 'x', 'y'}}), {}, 137},
        {"alignment and protection", FontFlag | AlignmentFlag | ProtectionFlag, 0, {}, TBytes(10, 0xAA), 140},
    };
    for (const TCase& test : cases) {
        TCondFmtFixture fixture;
        const TBytes blocks = Concat({test.Before, font, test.After});
        const TBytes body = CFBody(1, coBetween, test.Flags, blocks, formula1, formula2, test.Options);
        // Checks the case's own arithmetic before reading, so a wrong Formula1Offset fails here
        // and not as a reading fault.
        ASSERT_EQ(TBytes(body.begin() + test.Formula1Offset, body.begin() + test.Formula1Offset + 3), formula1)
            << test.Name;
        // The formulas land right only if the reader stepped over each block by its own size, in
        // the order the flags give.
        const TCondFmtData& condition = fixture.ReadCondition(body);
        EXPECT_EQ(condition.Formula1Tokens(), formula1) << test.Name;
        EXPECT_EQ(condition.Formula2Tokens(), formula2) << test.Name;
        // The font block is kept byte for byte, pattern bytes included.
        EXPECT_EQ(TBytes(condition.FmtFont().Bytes().begin(), condition.FmtFont().Bytes().end()), font) << test.Name;
        EXPECT_TRUE(condition.FmtFont().Assigned()) << test.Name;
        EXPECT_EQ(condition.FmtFont().Height20(), 240u) << test.Name;
        // No case sets a border or pattern flag, so neither block is assigned.
        EXPECT_FALSE(condition.FmtBorder().Assigned(xbsLeft)) << test.Name;
        EXPECT_FALSE(condition.FmtPattern().PatternAssigned()) << test.Name;
    }
}

TEST(TCondFmtData, BorderAndPatternAfterTheFontTakeTheirSetFlagsFromTheDxfn) {
    TCondFmtFixture fixture;
    // Left and bottom set (bits 10 and 13 clear), the pattern set, its colours not.
    const uint32_t flags = BorderFlag | PatternFlag | (1u << 11) | (1u << 12) | (1u << 17) | (1u << 18);
    // Styles: left thin, right medium, top dashed, bottom thick; colours: left 10, right 12, top 70, bottom 13.
    const TBytes border = Concat({Word(0x5321), DWord(10 | (12 << 7) | (70u << 16) | (13u << 23)), Word(0)});
    // The fill pattern sits from bit 10 of the first word, 1 here; the 13 placed from bit 7 of the
    // second word is what ForeColor returns.
    const TBytes pattern = Concat({Word(1 << 10), Word(0 | (13 << 7))});
    // With no font, number format or alignment flag, the 8-byte border block comes first and the
    // 4-byte pattern block follows it.
    const TCondFmtData& condition = fixture.ReadCondition(CFBody(1, coEqual, flags, Concat({border, pattern})));
    const TCondFmtBorder& b = condition.FmtBorder();
    // Each nibble of 0x5321, from the low end, is the style of left, right, top and bottom.
    EXPECT_EQ(b.Style(xbsLeft), cbsThin);
    EXPECT_EQ(b.Style(xbsRight), cbsMedium);
    EXPECT_EQ(b.Style(xbsTop), cbsDashed);
    EXPECT_EQ(b.Style(xbsBottom), cbsThick);
    // The colours sit in the dword from bits 0, 7, 16 and 23 for left, right, top and bottom; the
    // top's 70 comes back as xcAutomatic.
    EXPECT_EQ(b.Color(xbsLeft), 10);
    EXPECT_EQ(b.Color(xbsRight), 12);
    EXPECT_EQ(b.Color(xbsTop), xcAutomatic);
    EXPECT_EQ(b.Color(xbsBottom), 13);
    // Assigned follows the flag bits, not the values: right and top have styles and colours but
    // are unassigned because bits 11 and 12 are set.
    EXPECT_TRUE(b.Assigned(xbsLeft));
    EXPECT_FALSE(b.Assigned(xbsRight));
    EXPECT_FALSE(b.Assigned(xbsTop));
    EXPECT_TRUE(b.Assigned(xbsBottom));
    const TCondFmtPattern& p = condition.FmtPattern();
    EXPECT_EQ(p.FillPattern(), efpSolid);
    EXPECT_EQ(p.BackColor(), xcAutomatic);
    EXPECT_EQ(p.ForeColor(), 13);
    EXPECT_TRUE(p.PatternAssigned());
    EXPECT_FALSE(p.BackColorAssigned());
    EXPECT_FALSE(p.ForeColorAssigned());
    EXPECT_FALSE(condition.FmtFont().Assigned());
}

TEST(TCondFmtFont, FieldsReadFromTheBlock) {
    TCondFmtFixture fixture;
    // All-ones height and colour read as unset, height 0 and the automatic colour, and weight 400
    // with style 0 gives no styles.
    const TCondFmtData& unset =
        fixture.ReadCondition(CFBody(1, coEqual, FontFlag, FontBlock(0xFFFFFFFF, 0, 400, 0xFFFFFFFF)));
    EXPECT_EQ(unset.FmtFont().Height20(), 0u);
    EXPECT_EQ(unset.FmtFont().Color(), xcAutomatic);
    EXPECT_EQ(unset.FmtFont().FontStyle(), TXc12FontStyles{});
    const TCondFmtData& styled = fixture.ReadCondition(CFBody(1, coEqual, FontFlag, FontBlock(200, 0x82, 700, 10)));
    EXPECT_EQ(styled.FmtFont().FontStyle(), (TXc12FontStyles{xfsBold, xfsItalic, xfsStrikeOut}));
    EXPECT_EQ(styled.FmtFont().Color(), 10);
}

TEST(TCondFmtData, FormulasAreSetAndShownAsText) {
    test::TBIFFModel model;
    // A condition made on its own, on the model's formula handler, with no record read.
    TCondFmtData condition(model.Biff.FormulaHandler());
    condition.SetFormula1(u"A1>5");
    // SetFormula1 parses the text into tokens, and Formula1 turns them back into the same text.
    EXPECT_EQ(condition.Formula1Tokens(), (TBytes{0x44, 0x00, 0x00, 0x00, 0xC0, 0x1E, 0x05, 0x00, 0x0D}));
    EXPECT_EQ(Utf8(condition.Formula1()), "A1>5");
    EXPECT_TRUE(condition.Formula2().empty());
    // An empty text leaves no tokens and no text.
    condition.SetFormula1(u"");
    EXPECT_TRUE(condition.Formula1Tokens().empty());
    EXPECT_TRUE(condition.Formula1().empty());
}

// Runs a setter on a block read from pattern bytes and gives the offsets of the bytes that changed.
template <class TBlock>
std::vector<size_t> ChangedBytes(TBlock& block, const std::function<void(TBlock&)>& change) {
    // Offsets are compared over the length the block had before the change.
    const TBytes before(block.Bytes().begin(), block.Bytes().end());
    change(block);
    std::vector<size_t> changed;
    for (size_t i = 0; i < before.size(); ++i) {
        if (block.Bytes()[i] != before[i]) {
            changed.push_back(i);
        }
    }
    return changed;
}

// Gives first to first + count - 1: Range(64, 4) is 64, 65, 66 and 67.
std::vector<size_t> Range(size_t first, size_t count) {
    std::vector<size_t> offsets;
    for (size_t i = first; i < first + count; ++i) {
        offsets.push_back(i);
    }
    return offsets;
}

// True when every changed offset is allowed; an empty list passes too, which is why the test also
// checks that something changed.
bool Within(const std::vector<size_t>& changed, const std::vector<size_t>& allowed) {
    return std::all_of(changed.begin(), changed.end(),
                       [&](size_t i) { return std::find(allowed.begin(), allowed.end(), i) != allowed.end(); });
}

TEST(TCondFmtFont, EachSetterLeavesTheRestOfTheBlockAlone) {
    struct TCase {
        const char* Name;
        std::function<void(TCondFmtFont&)> Change;
        std::vector<size_t> Allowed;
    };
    // Style may touch its dword at 68, the weight word at 72 and the dword at 88; escapement the
    // word at 74 and the dword at 92; underline byte 76 and the dword at 96; height and colour
    // only their own dwords.
    const TCase cases[] = {
        {"height", [](TCondFmtFont& f) { f.SetHeight20(300); }, Range(64, 4)},
        {"style", [](TCondFmtFont& f) { f.SetFontStyle({xfsItalic}); },
         [] {
             auto offsets = Range(68, 4);
             for (size_t i : Range(72, 2))
                 offsets.push_back(i);
             for (size_t i : Range(88, 4))
                 offsets.push_back(i);
             return offsets;
         }()},
        {"escapement", [](TCondFmtFont& f) { f.SetEscapment(xssSubscript); },
         [] {
             auto offsets = Range(74, 2);
             for (size_t i : Range(92, 4))
                 offsets.push_back(i);
             return offsets;
         }()},
        {"underline", [](TCondFmtFont& f) { f.SetUnderline(xulDoubleAccount); },
         [] {
             auto offsets = Range(76, 1);
             for (size_t i : Range(96, 4))
                 offsets.push_back(i);
             return offsets;
         }()},
        {"colour", [](TCondFmtFont& f) { f.SetColor(static_cast<TXc12IndexColor>(12)); }, Range(80, 4)},
    };
    for (const TCase& test : cases) {
        TCondFmtFont font;
        // A fresh pattern-filled block per case, so each setter is judged alone.
        font.Read(PatternBytes(TCondFmtFont::Size, 3));
        const std::vector<size_t> changed = ChangedBytes<TCondFmtFont>(font, test.Change);
        EXPECT_FALSE(changed.empty()) << test.Name;
        EXPECT_TRUE(Within(changed, test.Allowed)) << test.Name;
    }
    // A default-built font with no bytes read also takes each setter and reads it back.
    TCondFmtFont font;
    font.SetFontStyle({xfsBold, xfsStrikeOut});
    EXPECT_EQ(font.FontStyle(), (TXc12FontStyles{xfsBold, xfsStrikeOut}));
    EXPECT_TRUE(font.Assigned());
    font.SetUnderline(xulDoubleAccount);
    EXPECT_EQ(font.Underline(), xulDoubleAccount);
    font.SetEscapment(xssSuperscript);
    EXPECT_EQ(font.Escapment(), xssSuperscript);
    // Setting the height back to 0 makes Assigned false even though style, underline and
    // escapement are set.
    font.SetHeight20(0);
    EXPECT_EQ(font.Height20(), 0u);
    EXPECT_FALSE(font.Assigned());
}

TEST(TCondFmtBorderAndPattern, EachSetterLeavesTheRestOfTheBlockAlone) {
    TCondFmtBorder border;
    // The block is read from pattern bytes at offset 0, so each side starts from the values those
    // bytes give.
    border.Read(PatternBytes(TCondFmtBorder::Size, 5), 0);
    for (const TXc12BorderSide side : {xbsLeft, xbsTop, xbsRight, xbsBottom}) {
        // The snapshot is taken anew per side, so sides changed earlier in the loop are compared
        // with their new values; the arrays follow the order left, top, right, bottom, which the
        // index i relies on.
        const TXc12CellBorderStyle oldStyles[] = {border.Style(xbsLeft), border.Style(xbsTop), border.Style(xbsRight),
                                                  border.Style(xbsBottom)};
        const TXc12IndexColor oldColors[] = {border.Color(xbsLeft), border.Color(xbsTop), border.Color(xbsRight),
                                             border.Color(xbsBottom)};
        border.SetStyle(side, cbsDouble);
        border.SetColor(side, static_cast<TXc12IndexColor>(17));
        EXPECT_EQ(border.Style(side), cbsDouble);
        EXPECT_EQ(border.Color(side), 17);
        EXPECT_TRUE(border.Assigned(side));
        int32_t i = 0;
        for (const TXc12BorderSide other : {xbsLeft, xbsTop, xbsRight, xbsBottom}) {
            if (other != side) {
                EXPECT_EQ(border.Style(other), oldStyles[i]) << side << " " << other;
                EXPECT_EQ(border.Color(other), oldColors[i]) << side << " " << other;
            }
            ++i;
        }
    }
    // The diagonal bits of the colour dword stay.
    const TBytes bytes(border.Bytes().begin(), border.Bytes().end());
    const TBytes original = PatternBytes(TCondFmtBorder::Size, 5);
    // Besides the top two bits of bytes 3 and 5, every byte from 6 to the end must be as read, so
    // all the setters stayed within the first six bytes.
    EXPECT_EQ(bytes[3] & 0xC0, original[3] & 0xC0);
    EXPECT_EQ(bytes[5] & 0xC0, original[5] & 0xC0);
    EXPECT_EQ(TBytes(bytes.begin() + 6, bytes.end()), TBytes(original.begin() + 6, original.end()));

    TCondFmtPattern pattern;
    pattern.Read(PatternBytes(TCondFmtPattern::Size, 9), 0);
    // After each setter, the other colour and the fill pattern are checked to have kept their
    // values.
    const TXc12IndexColor fore = pattern.ForeColor();
    pattern.SetBackColor(static_cast<TXc12IndexColor>(20));
    EXPECT_EQ(pattern.BackColor(), 20);
    EXPECT_EQ(pattern.ForeColor(), fore);
    EXPECT_TRUE(pattern.BackColorAssigned());
    const TXc12FillPattern fill = pattern.FillPattern();
    // Setting the automatic colour makes the fore colour unassigned.
    pattern.SetForeColor(xcAutomatic);
    EXPECT_EQ(pattern.ForeColor(), xcAutomatic);
    EXPECT_FALSE(pattern.ForeColorAssigned());
    EXPECT_EQ(pattern.BackColor(), 20);
    EXPECT_EQ(pattern.FillPattern(), fill);
    pattern.SetFillPattern(efpGray125);
    EXPECT_EQ(pattern.FillPattern(), efpGray125);
    EXPECT_EQ(pattern.BackColor(), 20);
    EXPECT_TRUE(pattern.PatternAssigned());
}

TEST(TConditionalFormats, DamagedGroupsFailAndKeepNothing) {
    struct TCase {
        const char* Name;
        TBytes CondFmt;
        TBytes Following;
        const char* Message;
    };
    // A CF with no blocks and no formulas: its 12-byte header alone, enough to read.
    const TBytes cf = Record(BIFFRecordCF, CFBody(1, coEqual, 0, {}));
    // ccf 4 and ccf 0 are both refused. In ranges past the end the header claims 300 ranges but
    // holds one: the first is read from offset 14, the second from 22 overruns the 22 bytes. In
    // formula past the end the CF is 15 bytes and formula1 claims 40 from offset 12; in font past
    // the end the font needs 118 bytes from offset 12 but only 100 follow, making 112.
    const TCase cases[] = {
        {"ccf 4", CondFmtBody(4, {{0, 0, 0, 0}}), Concat({cf, cf, cf, cf}), "Bad number of CF records."},
        {"ccf 0", CondFmtBody(0, {{0, 0, 0, 0}}), {}, "Bad number of CF records."},
        {"CF missing", CondFmtBody(2, {{0, 0, 0, 0}}), cf, "Excpected record missing: CF"},
        {"ranges past the end", Concat({Word(1), Word(0), TBytes(8, 0), Word(300), TBytes(8, 0)}), cf,
         "Record 01B0 is damaged: 8 bytes from offset 22 run past its 22 bytes"},
        {"formula past the end", CondFmtBody(1, {}),
         Record(BIFFRecordCF, Concat({{1, 3}, Word(40), Word(0), DWord(0), Word(0), {0x1E, 0, 0}})),
         "Record 01B1 is damaged: 40 bytes from offset 12 run past its 15 bytes"},
        {"font past the end", CondFmtBody(1, {}), Record(BIFFRecordCF, CFBody(1, coEqual, FontFlag, TBytes(100, 0))),
         "Record 01B1 is damaged: 118 bytes from offset 12 run past its 112 bytes"},
    };
    for (const TCase& test : cases) {
        TCondFmtFixture fixture;
        EXPECT_EQ(fixture.ReadGroup(test.CondFmt, test.Following), test.Message) << test.Name;
        // A failed group adds no format, even when one of its CF records was read before the
        // failure, as in CF missing.
        EXPECT_EQ(fixture.Formats.Count(), 0) << test.Name;
    }
}

TEST(TConditionalFormat, CellOperationsReachItsAreasAndAssignCopiesEverything) {
    test::TBIFFModel model;
    TConditionalFormats formats(model.Biff.FormulaHandler());
    TConditionalFormat& format = formats.Add();
    // One 3 by 3 area from 0, 0 to 2, 2, which meets 2, 2 to 3, 3 only at its corner.
    format.Areas().Add(0, 0, 2, 2);
    EXPECT_TRUE(format.Intersects(2, 2, 3, 3));
    EXPECT_FALSE(format.Intersects(3, 3, 4, 4));
    // Deleting the middle cell splits the area into four around it.
    format.DeleteCells(1, 1, 1, 1);
    EXPECT_EQ(format.Areas().Count(), 4);
    format.Condition2().SetFormula1(u"B2");
    format.Condition2().FmtFont().SetColor(static_cast<TXc12IndexColor>(10));
    TConditionalFormat& copy = formats.Add();
    // Assign copies the areas and every condition, Condition2's font colour included.
    copy.Assign(format);
    EXPECT_EQ(copy.Areas().Count(), 4);
    EXPECT_EQ(Utf8(copy.Condition2().Formula1()), "B2");
    EXPECT_EQ(copy.Condition2().FmtFont().Color(), 10);
    // Offset(0, 65536) leaves the format no areas while the copy keeps its 4, so the copy's areas
    // are its own.
    format.Offset(0, 65536);
    EXPECT_EQ(format.Areas().Count(), 0);
    EXPECT_EQ(copy.Areas().Count(), 4);
}

} // namespace
} // namespace xls
