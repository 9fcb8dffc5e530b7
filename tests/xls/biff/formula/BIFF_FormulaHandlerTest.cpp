// The BIFF workbook object's formula handler: texts of the workbook's sheets, names and external references, and
// the entries typed texts add.

#include "xls/biff/formula/BIFF_FormulaHandler.h"

#include "rtl/text/CodePages.h"
#include "tests/support/TestSupport.h"
#include "tests/xls/biff/workbook/BIFFReadTestSupport.h"
#include "xls/biff/BIFF_RecordIds.h"
#include "xls/core/model/workbook/Xc12DataWorkbook5.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace xls {
namespace {

using test::Concat;
using test::TBytes;
using test::Word;
using test_support::MessageOf;
using test_support::Utf8;

// Three sheets First, Second and My Sheet, the model's defined name Rate, and the file's own SUPBOOK with the entries
// (own, 1, 1), (own, deleted) and (own, workbook).
struct THandlerModel : test::TBIFFModel {
    // Bound to the base model's workbook object, which is built before this member, so each test
    // reaches the handler of its own model.
    TFormulaHandler& Handler = Biff.FormulaHandler();

    THandlerModel() {
        // Added in this order, the sheets get indices 0, 1 and 2, which the sheet counts and
        // first-sheet checks below rely on.
        for (const char16_t* name : {u"First", u"Second", u"My Sheet"}) {
            Manager.Worksheets().Add(-1)->SetName(name);
        }
        Manager.Workbook().GetDefinedNames().AddName(u"Rate", -1);
    }

    void AddOwnEntries() {
        TBIFFExternalNames& names = Handler.ExternalNames();
        names.AddSupBook(Concat({Word(3), Word(0x0401)}));
        // The count 3 and three triples of words, the entries listed above, so entry 0 points to
        // sheet 1 (Second) and entry 1 to a deleted sheet.
        names.ReadExternSheet(Concat({Word(3), Word(0), Word(1), Word(1), Word(0), Word(0xFFFF), Word(0xFFFF), Word(0),
                                      Word(0xFFFE), Word(0xFFFE)}));
    }

    std::string Decode(const TBytes& tokens) const { return Utf8(Handler.DecodeFormula(tokens)); }

    TBytes Encode(rtl::UnicodeStringView text, uint8_t operandClass = FormulaClassValue) const {
        // Sized to CondFmtFormulaSize and trimmed to the length EncodeFormula returns.
        TBytes buffer(CondFmtFormulaSize);
        buffer.resize(static_cast<size_t>(Handler.EncodeFormula(text, operandClass, buffer)));
        return buffer;
    }
};

// Seven bytes: a 3-D reference to A1 through EXTERNSHEET entry `entry`.
TBytes OwnSheetA1(uint16_t entry) {
    return Concat({{0x3A}, Word(entry), Word(0), Word(0xC000)});
}

TEST(TFormulaHandler, ReferencesToOwnSheetsNameThem) {
    THandlerModel model;
    model.AddOwnEntries();
    EXPECT_EQ(model.Decode(OwnSheetA1(0)), "Second!A1");
    // Entry 1 is the deleted one, shown as #REF! followed by the "!" that closes every sheet part.
    EXPECT_EQ(model.Decode(OwnSheetA1(1)), "#REF!!A1");
    // The file's names come first, as cell formulas name them; then the BIFF side's.
    model.Handler.InternalNames().Add().SetName(u"Macro1");
    // Name indices start at 1: 1 is the model's Rate and 2 the BIFF-side Macro1 after it, while 3
    // is past both lists and throws with the index in its message.
    EXPECT_EQ(model.Decode({0x23, 1, 0, 0, 0}), "Rate");
    EXPECT_EQ(model.Decode({0x23, 2, 0, 0, 0}), "Macro1");
    // The same Rate, reached through an external-name token on entry 2, the workbook entry.
    EXPECT_EQ(model.Decode(Concat({{0x39}, Word(2), Word(1), Word(0)})), "Rate");
    EXPECT_NE(MessageOf([&] { model.Decode({0x23, 3, 0, 0, 0}); }).find("defined name 3"), std::string::npos);
}

TEST(TFormulaHandler, TypedSheetsAddTheirEntriesOnce) {
    THandlerModel model;
    const TBytes first = model.Encode(u"First!A1");
    // With no entries yet, encoding First!A1 adds the own SUPBOOK with all three sheets and
    // EXTERNSHEET entry 0 for sheet 0, which the token carries.
    EXPECT_EQ(first, (TBytes{0x5A, 0, 0, 0, 0, 0, 0xC0}));
    // A name differing only in case finds the same sheet and reuses the entry, giving identical
    // tokens.
    EXPECT_EQ(model.Encode(u"first!A1"), first);
    const TBIFFExternalNames& names = model.Handler.ExternalNames();
    ASSERT_EQ(names.SupBooks().Count(), 1);
    EXPECT_EQ(names.SupBooks().Get(0).Kind, SupBookOwnWorkbook);
    EXPECT_EQ(names.SupBooks().Get(0).SheetCount, 3);
    ASSERT_EQ(names.ExternSheets().Count(), 1);
    EXPECT_EQ(names.ExternSheets().Get(0).FirstSheet, 0);
    EXPECT_EQ(model.Decode(first), "First!A1");

    EXPECT_EQ(model.Decode(model.Encode(u"'My Sheet'!B2:C3", FormulaClassReference)), "'My Sheet'!B2:C3");
    // The message shows the unknown sheet upper-cased.
    EXPECT_EQ(MessageOf([&] { model.Encode(u"Sheet9!A1"); }), "Error in formula Sheet9!A1\rUnknown name SHEET9");
    EXPECT_EQ(model.Decode(model.Encode(u"Rate*2")), "Rate*2");
}

// The model may ask for the file's own sheet list, which a caller can change apart from the model's sheets.
TEST(TFormulaHandler, TypedSheetsAreThoseOfTheFileWhenTheModelAsks) {
    THandlerModel model;
    model.Biff.Sheets().Add().SetNameFromFile(u"Only In File");
    // Sheets known only to the file, so 'Only In File' is file sheet 0 and Second is file sheet 1.
    model.Biff.Sheets().Add().SetNameFromFile(u"Second");
    // Without the switch, the model's own sheets are searched, and this name is not among them;
    // here the message keeps the name's case.
    EXPECT_EQ(MessageOf([&] { model.Encode(u"'Only In File'!A1"); }),
              "Error in formula 'Only In File'!A1\rUnknown name Only In File");

    // From here typed sheet names are found in the file's list, regardless of case, and the own
    // SUPBOOK is sized to that list.
    model.Manager.SetBIFFSheetLookup(true);
    EXPECT_EQ(model.Encode(u"'only in file'!A1"), (TBytes{0x5A, 0, 0, 0, 0, 0, 0xC0}));
    EXPECT_EQ(model.Handler.ExternalNames().SupBooks().Get(0).SheetCount, model.Biff.Sheets().Count());
    EXPECT_EQ(model.Encode(u"Second!A1"), (TBytes{0x5A, 1, 0, 0, 0, 0, 0xC0}));
    // First is only a model sheet, so the file list no longer finds it.
    EXPECT_EQ(MessageOf([&] { model.Encode(u"First!A1"); }), "Error in formula First!A1\rUnknown name FIRST");
}

TEST(TFormulaHandler, TypedExternalSheetsAddABook) {
    THandlerModel model;
    const TBytes tokens = model.Encode(u"'C:\\data\\[book.xls]S1'!A1");
    EXPECT_EQ(model.Decode(tokens), "'C:\\data\\[book.xls]S1'!A1");
    // Encoding the same path again gives the same tokens and still one SUPBOOK, so the book is
    // found, not added twice.
    EXPECT_EQ(model.Encode(u"'C:\\data\\[book.xls]S1'!A1"), tokens);
    EXPECT_EQ(model.Handler.ExternalNames().SupBooks().Count(), 1);
}

TEST(TFormulaHandler, ClearingEmptiesTheLists) {
    THandlerModel model;
    model.AddOwnEntries();
    model.Handler.InternalNames().Add().SetName(u"Macro1");
    // Clear empties both the EXTERNSHEET list and the BIFF-side names filled before it.
    model.Biff.Clear();
    EXPECT_EQ(model.Handler.ExternalNames().ExternSheets().Count(), 0);
    EXPECT_EQ(model.Handler.InternalNames().Count(), 0);
}

// The texts of the formula tokenizer's cases: each one that encodes decodes to a text that encodes to the same tokens.
// Spaces are not shown, so a text with spaces reaches its tokens without them after one round.
TEST(TFormulaHandler, EncodedTextsDecodeAndEncodeAgain) {
    THandlerModel model;
    // Each line holds a formula text, a tab and more; lines starting with // or lacking a tab are
    // skipped, and so are texts the handler cannot encode.
    std::ifstream cases(std::filesystem::path(test_support::DataPath("formula/tokenizer-cases.txt")));
    ASSERT_TRUE(cases.is_open());
    int32_t encoded = 0;
    for (std::string line; std::getline(cases, line);) {
        const size_t tab = line.find('\t');
        if (line.starts_with("//") || tab == std::string::npos) {
            continue;
        }
        const rtl::UnicodeString text = rtl::Utf8ToUnicode(line.substr(0, tab));
        TBytes tokens;
        try {
            tokens = model.Encode(text);
        } catch (const rtl::Exception&) {
            continue;
        }
        SCOPED_TRACE(line);
        ++encoded;
        const rtl::UnicodeString decoded = model.Handler.DecodeFormula(tokens);
        const TBytes again = model.Encode(decoded);
        // Decoding drops spaces, so only a text without any is held to its first tokens; every
        // text must still be stable after one round.
        if (text.find(u' ') == rtl::UnicodeString::npos) {
            EXPECT_EQ(again, tokens) << Utf8(decoded);
        }
        EXPECT_EQ(model.Handler.DecodeFormula(again), decoded);
        EXPECT_EQ(model.Encode(model.Handler.DecodeFormula(again)), again);
    }
    // At least one line must encode, so an empty or all-skipped file cannot pass.
    EXPECT_GT(encoded, 0);
}

TEST(TFormulaHandler, BooleanTextsAreTheWorkbookObjectsOwn) {
    test::TBIFFModel model;
    const TBytes boolTrue = {0x1D, 1};
    EXPECT_EQ(Utf8(model.Biff.FormulaHandler().DecodeFormula(boolTrue)), "TRUE");
    // The boolean words come from the workbook object, so setting them changes how the same tokens
    // decode.
    model.Biff.SetTrueText(u"WAHR");
    model.Biff.SetFalseText(u"FALSCH");
    EXPECT_EQ(Utf8(model.Biff.FormulaHandler().DecodeFormula(boolTrue)), "WAHR");
    EXPECT_EQ(Utf8(model.Biff.FormulaHandler().DecodeFormula(TBytes{0x1D, 0})), "FALSCH");
}

} // namespace
} // namespace xls
