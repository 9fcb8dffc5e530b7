// The external references of a read BIFF8 workbook: the texts of formulas that reach other sheets, other workbooks and
// add-in functions through them, the records taken apart, and the BIFF side's defined names.

#include "xls/biff/formula/BIFF_Names.h"

#include "tests/support/TestSupport.h"
#include "tests/xls/biff/workbook/BIFFReadTestSupport.h"
#include "xls/biff/BIFF_RecordIds.h"
#include "xls/biff/formula/BIFF_DecodeFormula.h"
#include "xls/biff/stream/BIFF_Stream.h"
#include "xls/core/base/XLSErrorManager.h"
#include "xls/core/model/workbook/Xc12DataWorkbook5.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace xls {
namespace {

using test::Concat;
using test::DWord;
using test::Flagged16;
using test::Record;
using test::TBytes;
using test::Word;
using test_support::MessageOf;
using test_support::Utf8;

// An EXTERNNAME of a workbook or add-in name, without a definition.
TBytes ExternNameRecord(std::u16string_view name) {
    return Record(BIFFRecordExternName,
                  Concat({Word(0), Word(0), Word(0), {static_cast<uint8_t>(name.size())}, Flagged16(name), Word(0)}));
}

TBytes SheetNameOf(std::u16string_view name) {
    return Concat({Word(static_cast<uint16_t>(name.size())), Flagged16(name)});
}

// The workbook itself, another workbook (C:\data\book.xls, encoded as a VirtualPath) with two sheets and one name,
// and add-in functions with one name; the entries: the own sheet, the other workbook's first sheet and both its
// sheets, the add-in, a deleted sheet of the workbook and the workbook's own names.
TBytes ExternalGlobals() {
    // The encoded path that the expected texts show as C:\data\book.xls. It is split into separate
    // literals so each hex escape stops where it should; otherwise the following C or b would be
    // read as further hex digits.
    const std::u16string path = u"\x01\x01"
                                u"Cdata\x03"
                                u"book.xls";
    // Each triple is a SUPBOOK index, a first sheet and a last sheet, the fields later read back
    // as SupBook, FirstSheet and LastSheet. An entry's position in this list is the ixti that
    // Ref3d, Area3d and NameX carry.
    const std::vector<std::array<uint16_t, 3>> entries = {
        {0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {2, 0xFFFE, 0xFFFE}, {0, 0xFFFF, 0xFFFF}, {0, 0xFFFE, 0xFFFE}};
    // The count claims more entries than the record holds, as a damaged file may.
    TBytes externSheet = Word(200);
    for (const auto& entry : entries) {
        externSheet = Concat({externSheet, Word(entry[0]), Word(entry[1]), Word(entry[2])});
    }
    // The order matters because an EXTERNNAME joins the SUPBOOK read last. So Rate belongs to the
    // other workbook and EUROCONVERT to the add-ins, and the own-workbook SUPBOOK at index 0 is
    // the one that entries naming SUPBOOK 0 mean.
    return Concat({
        Record(BIFFRecordSupBook, Concat({Word(1), Word(0x0401)})),
        Record(BIFFRecordSupBook, Concat({Word(2), Word(static_cast<uint16_t>(path.size())), Flagged16(path),
                                          SheetNameOf(u"S1"), SheetNameOf(u"Sales 2")})),
        ExternNameRecord(u"Rate"),
        Record(BIFFRecordSupBook, Concat({Word(1), Word(0x3A01)})),
        ExternNameRecord(u"EUROCONVERT"),
        Record(BIFFRecordExternSheet, externSheet),
        Record(BIFFRecordName,
               Concat({Word(0), {0, 5}, Word(3), Word(0), Word(0), {0, 0, 0, 0}, Flagged16(u"Total"), {0x1E, 7, 0}})),
    });
}

// A model that has read a BIFF8 workbook holding ExternalGlobals and decodes token streams against
// it.
struct TExternalModel : test::TBIFFModel {
    // This member is initialised after the TBIFFModel base, so Biff already exists when the
    // reference is bound; it aliases the names that the read filled.
    TBIFFExternalNames& ExternSheets = Biff.GetExternalNames();

    TExternalModel() {
        ReadWorkbook8(test::Workbook8WithSheet({ExternalGlobals()}));
        // The decoder reaches external sheets and names through Manager, and Decode relies on this
        // link being set here.
        Manager.SetExternalNames(&ExternSheets);
    }

    // The buffer puts one 0xFF byte before the tokens, and the length passed covers both; the text
    // comes back as UTF-8.
    std::string Decode(const TBytes& tokens) {
        TBIFFFormulaDecoder decoder(Manager);
        const TBytes buffer = Concat({{0xFF}, tokens});
        rtl::UnicodeString text;
        decoder.DecodeBIFFFormula(buffer.data(), static_cast<int32_t>(buffer.size()), 0, text, u',', 0, 0);
        return Utf8(text);
    }
};

// PtgRef3d and PtgArea3d of an entry (cell A1, area A1:B2), PtgNameX of an entry and name.
TBytes Ref3d(uint16_t entry) {
    // Token byte, ixti, row 0, then the column word 0xC000, which the expected texts read as
    // column A, giving A1.
    return Concat({{0x3A}, Word(entry), Word(0), Word(0xC000)});
}
TBytes Area3d(uint16_t entry) {
    // Rows 0 and 1, then column words 0xC000 and 0xC001, which the expectations read as A1:B2.
    return Concat({{0x3B}, Word(entry), Word(0), Word(1), Word(0xC000), Word(0xC001)});
}
TBytes NameX(uint16_t entry, uint16_t name) {
    // The name index counts from one, so NameX(1, 1) gives Rate, the first name of that SUPBOOK; a
    // zero word follows.
    return Concat({{0x39}, Word(entry), Word(name), Word(0)});
}

TEST(TBIFFExternalNames, ReferencesGiveTheTextsOfAnXlsxFormula) {
    TExternalModel model;
    // Entry 0 gives the own sheet S. Entries 1 and 2 quote the bracketed file with one sheet or a
    // sheet range. A name of another workbook gets an empty sheet part before the !. The add-in
    // name as the one argument of function 255 (PtgFuncVar 0x42) prints as a call with no
    // arguments. Entry 4 with 0xFFFF sheets prints #REF!, and both entry 5 (0xFFFE) and PtgName
    // 0x23 with index 1 give the own name Total.
    const std::vector<std::pair<TBytes, std::string>> cases = {
        {Ref3d(0), "S!A1"},
        {Ref3d(1), "'[C:\\data\\book.xls]S1'!A1"},
        {Area3d(2), "'[C:\\data\\book.xls]S1:Sales 2'!A1:B2"},
        {NameX(1, 1), "'[C:\\data\\book.xls]'!Rate"},
        {Concat({NameX(3, 1), {0x42, 1}, Word(255)}), "EUROCONVERT()"},
        {Ref3d(4), "#REF!A1"},
        {NameX(5, 1), "Total"},
        {{0x23, 1, 0, 0, 0}, "Total"},
    };
    for (const auto& [tokens, text] : cases) {
        // The cases share one EXPECT_EQ, so the trace tags a failure with its expected text.
        SCOPED_TRACE(text);
        EXPECT_EQ(model.Decode(tokens), text);
    }
}

TEST(TBIFFExternalNames, EntriesAndNamesTheFileLacksRaise) {
    TExternalModel model;
    // Entry 6 lies past the six entries held, even though the count says 200. Each SUPBOOK here
    // has one name, so name 2 of entry 1 or entry 3 is missing; all three raise.
    for (const TBytes& tokens : {Ref3d(6), NameX(1, 2), NameX(3, 2)}) {
        EXPECT_NE(MessageOf([&] { model.Decode(tokens); }).find("which the file does not have"), std::string::npos);
    }
    int32_t first = -1;
    int32_t last = -1;
    // Entry 2 points to the other workbook's sheets 0 to 1. The call answers false yet still sets
    // last to that entry's last sheet, 1.
    EXPECT_FALSE(model.ExternSheets.GetExternSheetRange(2, first, last));
    EXPECT_EQ(last, 1);
    // An ixti past the held entries also answers false.
    EXPECT_FALSE(model.ExternSheets.GetExternSheetRange(6, first, last));
}

// The stored form of one-byte characters.
TBytes Flagged8(std::string_view text) {
    // A zero flag byte marks one-byte characters, followed by the bytes as they stand.
    return Concat({{0}, TBytes(text.begin(), text.end())});
}

// Builds a SUPBOOK body: the given sheet count, the path and each sheet name, all in one-byte
// characters. The count need not match the names given, which the damaged-record test relies on.
TBytes SupBookBody(uint16_t sheets, std::string_view path, std::initializer_list<std::string_view> names) {
    TBytes body = Concat({Word(sheets), Word(static_cast<uint16_t>(path.size())), Flagged8(path)});
    for (const std::string_view name : names) {
        body = Concat({body, Word(static_cast<uint16_t>(name.size())), Flagged8(name)});
    }
    return body;
}

// Its count always matches the triples given, unlike the count in ExternalGlobals.
TBytes ExternSheetBody(std::initializer_list<std::array<uint16_t, 3>> entries) {
    TBytes body = Word(static_cast<uint16_t>(entries.size()));
    for (const auto& entry : entries) {
        body = Concat({body, Word(entry[0]), Word(entry[1]), Word(entry[2])});
    }
    return body;
}

TEST(TBIFFExternalNames, SupBooksGiveTheirPathsAndReferenceTexts) {
    TBIFFExternalNames names;
    // A sheet count followed by 0x0401 gives an own-workbook SUPBOOK with no sheet names and no
    // file name.
    names.AddSupBook(Concat({Word(3), Word(0x0401)}));
    names.AddSupBook(SupBookBody(1,
                                 "\x01\x01"
                                 "Cdata\x03"
                                 "book.xls",
                                 {"S1"}));
    // A SUPBOOK with no sheets; its path text, checked below, has no brackets and ends with !.
    names.AddSupBook(SupBookBody(0, "app\x03topic", {}));
    // The entries are: own sheet 2; the file's sheet 0; the sheetless SUPBOOK; and an own entry
    // with 0xFFFF sheets.
    names.ReadExternSheet(ExternSheetBody({{0, 2, 2}, {1, 0, 0}, {2, 0, 0}, {0, 0xFFFF, 0xFFFF}}));

    ASSERT_EQ(names.SupBooks().Count(), 3);
    EXPECT_EQ(names.SupBooks().Get(0).Kind, SupBookOwnWorkbook);
    EXPECT_TRUE(names.SupBooks().Get(0).Sheets.empty());
    EXPECT_TRUE(names.SupBooks().Get(0).FileName.empty());
    // An own-workbook entry gives its first sheet: 2 for entry 0, and 0xFFFF passed through
    // unchanged for entry 3. An entry of another SUPBOOK, or an ixti past the list, gives -1.
    EXPECT_EQ(names.GetOwnSheetIndex(0), 2);
    EXPECT_EQ(names.GetOwnSheetIndex(1), -1);
    EXPECT_EQ(names.GetOwnSheetIndex(3), 0xFFFF);
    EXPECT_EQ(names.GetOwnSheetIndex(9), -1);
    // GetFilePath gives the plain path, while GetPathText brackets the file name after the
    // directory.
    EXPECT_EQ(Utf8(names.SupBooks().Get(1).GetFilePath()), "C:\\data\\book.xls");
    EXPECT_EQ(Utf8(names.SupBooks().Get(1).GetPathText()), "C:\\data\\[book.xls]");
    // With -1 for the name, the text is entry 1's quoted path and sheet, followed by !.
    EXPECT_EQ(Utf8(names.GetExternalRefText(1, -1)), "'C:\\data\\[book.xls]S1'!");
    EXPECT_EQ(Utf8(names.SupBooks().Get(2).GetPathText()), "app|topic!");
    // Ixti 7 is past the four entries held.
    EXPECT_NE(MessageOf([&] { names.GetExternalRefText(7, -1); }).find("which the file does not have"),
              std::string::npos);
}

// An entry's position is the ixti formulas carry; an ixti or SUPBOOK index a damaged file gives may point anywhere, so
// the lookups answer nothing there and the checked ones raise.
TEST(TExtSheetList, AnEntrysPositionIsItsIxtiAndLookupsOutsideTheListsFailCleanly) {
    TExtSheetList entries;
    // Positions count from 0 in the order the entries are added.
    EXPECT_EQ(entries.Add({1, 2, 2}), 0);
    EXPECT_EQ(entries.Add({0, 0xFFFE, 0xFFFE}), 1);
    EXPECT_EQ(entries.Get(1).FirstSheet, 0xFFFE);
    // The values -1 and 2 fall just outside a list of two. Find answers nullptr, and Get raises
    // naming the ixti and a name of -1.
    for (const int32_t ixti : {-1, 2}) {
        EXPECT_EQ(entries.Find(ixti), nullptr);
        EXPECT_EQ(MessageOf([&] { entries.Get(ixti); }), "The formula refers to external sheet entry " +
                                                             std::to_string(ixti) +
                                                             " or external name -1, which the file does not have");
    }
    TSupBookList books;
    EXPECT_EQ(books.Last(), nullptr);
    // IndexOfKind gives -1 on an empty list and otherwise the first match: position 1 here,
    // although position 2 has the same kind.
    EXPECT_EQ(books.IndexOfKind(SupBookOwnWorkbook), -1);
    books.Add();
    books.Add().Kind = SupBookOwnWorkbook;
    books.Add().Kind = SupBookOwnWorkbook;
    EXPECT_EQ(books.IndexOfKind(SupBookOwnWorkbook), 1);
    EXPECT_EQ(books.Last(), &books.Get(2));
    EXPECT_EQ(books.Find(3), nullptr);
    EXPECT_EQ(books.Find(-1), nullptr);
    // Get raises with the index given, where Find answered nullptr for 3 and for -1.
    EXPECT_EQ(MessageOf([&] { books.Get(3); }), "List index out of bounds (3)");
    // The entry pointing past the SUPBOOKs reads as no reference.
    TBIFFExternalNames names;
    names.AddSupBook(Concat({Word(1), Word(0x0401)}));
    // There is no SUPBOOK 5; the only SUPBOOK is 0.
    names.ReadExternSheet(ExternSheetBody({{5, 0, 0}}));
    EXPECT_EQ(names.GetOwnSheetIndex(0), -1);
    int32_t first = -1;
    int32_t last = -1;
    // The entry itself exists, so the range lookup answers true. Ixti 1 is past the one entry and
    // answers false.
    EXPECT_TRUE(names.GetExternSheetRange(0, first, last));
    EXPECT_FALSE(names.GetExternSheetRange(1, first, last));
}

TEST(TBIFFExternalNames, OwnSheetEntriesAreFoundOrAdded) {
    TBIFFExternalNames names;
    names.AddSupBook(Concat({Word(3), Word(0x0401)}));
    names.ReadExternSheet(ExternSheetBody({{0, 1, 3}}));
    // Entry 0 spans own sheets 1 to 3, which includes 2, but it is not reused. A new entry for
    // sheet 2 alone is appended at position 1, and the repeat call finds it instead of adding
    // again. The 3 is the sheet count.
    EXPECT_EQ(names.FindOrAddOwnSheet(2, 3), 1);
    EXPECT_EQ(names.FindOrAddOwnSheet(2, 3), 1);
    ASSERT_EQ(names.ExternSheets().Count(), 2);
    EXPECT_EQ(names.ExternSheets().Get(1).SupBook, 0);
    EXPECT_EQ(names.ExternSheets().Get(1).FirstSheet, 2);
    EXPECT_EQ(names.ExternSheets().Get(1).LastSheet, 2);

    TBIFFExternalNames empty;
    // With no SUPBOOK at all, the call first makes an own-workbook SUPBOOK whose SheetCount is the
    // 4 passed, then adds its entry at position 0.
    EXPECT_EQ(empty.FindOrAddOwnSheet(0, 4), 0);
    ASSERT_EQ(empty.SupBooks().Count(), 1);
    EXPECT_EQ(empty.SupBooks().Get(0).Kind, SupBookOwnWorkbook);
    EXPECT_EQ(empty.SupBooks().Get(0).SheetCount, 4);
}

TEST(TBIFFExternalNames, ExternalSheetsAndNamesAreFoundOrAdded) {
    TBIFFExternalNames names;
    names.AddSupBook(SupBookBody(1,
                                 "\x01\x01"
                                 "Cdata\x03"
                                 "book.xls",
                                 {"S1"}));
    // Options word, a zero DWord, a name-length byte of 4, the name, then a definition length of 3
    // and those 3 bytes.
    names.AddExternName(Concat({Word(0), DWord(0), {4}, Flagged8("Rate"), Word(3), {0x1E, 7, 0}}));
    names.ReadExternSheet(ExternSheetBody({{0, 0, 0}}));
    int32_t index = -1;
    int32_t position = -1;
    // Directory, file and name all match regardless of case. Index 0 is the entry pointing at that
    // SUPBOOK, and position 0 is the name's place within it.
    EXPECT_TRUE(names.FindExternalName(u"c:\\DATA\\", u"Book.xls", u"RATE", index, position));
    EXPECT_EQ(index, 0);
    EXPECT_EQ(position, 0);
    EXPECT_TRUE(names.FindExternalSheet(u"C:\\data\\", u"book.xls", u"s1", index, position));
    // S2 is not among the file's sheets.
    EXPECT_FALSE(names.FindExternalSheet(u"C:\\data\\", u"book.xls", u"S2", index, position));
    // A different directory counts as a different file.
    EXPECT_FALSE(names.FindExternalName(u"C:\\other\\", u"book.xls", u"Rate", index, position));

    int32_t supBook = -1;
    // The file is new, so a SUPBOOK is appended at 1 and an entry for its one sheet at ixti 1.
    names.AddExternalSheet(u"D:\\x\\", u"other.xls", u"Sales", supBook, index);
    EXPECT_EQ(supBook, 1);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(Utf8(names.GetExternalRefText(1, -1)), "'D:\\x\\[other.xls]Sales'!");
    EXPECT_TRUE(names.FindExternalSheet(u"D:\\x\\", u"other.xls", u"SALES", index, position));
    EXPECT_EQ(index, 1);
    // Entry 0 with name 1 gives the bracketed path followed by the name, with no quotes and no !.
    EXPECT_EQ(Utf8(names.GetExternalRefText(0, 1)), "C:\\data\\[book.xls]Rate");
}

TEST(TBIFFExternalNames, CachedCellsLandInTheirSheet) {
    TBIFFExternalNames names;
    // A CRN raises when there is no SUPBOOK for it to land in.
    EXPECT_EQ(MessageOf([&] { names.AddCRN(0, Concat({{1, 0}, Word(5), {0x01}})); }), "No SUPBOOK for CRN");
    names.AddSupBook(SupBookBody(2, "book.xls", {"S1", "S2"}));
    // The first argument picks a sheet of the last SUPBOOK. The body holds last column 2, first
    // column 1, row 5 and the raw value bytes.
    names.AddCRN(1, Concat({{2, 1}, Word(5), {0x01, 0x02}}));
    // The SUPBOOK has only sheets 0 and 1.
    EXPECT_EQ(MessageOf([&] { names.AddCRN(2, Concat({{1, 0}, Word(5)})); }), "Invalid SUPBOOK Sheet Index");
    // Three bytes end inside the row word.
    EXPECT_NE(MessageOf([&] { names.AddCRN(0, TBytes{1, 0, 5}); }).find("damaged"), std::string::npos);
    const auto& crns = names.SupBooks().Get(0).Sheets[1].CRNs;
    ASSERT_EQ(crns.Count(), 1);
    EXPECT_EQ(crns.Get(0).FirstCol, 1);
    EXPECT_EQ(crns.Get(0).LastCol, 2);
    EXPECT_EQ(crns.Get(0).Row, 5);
    EXPECT_EQ(crns.Get(0).Values, (TBytes{0x01, 0x02}));
    // Only one block was stored, so position 1 raises.
    EXPECT_EQ(MessageOf([&] { crns.Get(1); }), "List index out of bounds (1)");
}

TEST(TBIFFExternalNames, DamagedRecordsRaiseOrKeepWhatTheyHold) {
    TBIFFExternalNames names;
    // No SUPBOOK exists yet for the EXTERNNAME to join.
    EXPECT_NE(MessageOf([&] {
                  names.AddExternName(Concat({Word(0), DWord(0), {1}, Flagged8("R")}));
              }).find("before any SUPBOOK"),
              std::string::npos);
    // A path that claims more characters than the record holds.
    EXPECT_NE(MessageOf([&] {
                  names.AddSupBook(Concat({Word(1), Word(40), Flagged8("book")}));
              }).find("String of 40"),
              std::string::npos);
    // A sheet list cut short keeps the sheets it holds.
    TBytes cut = SupBookBody(5, "book.xls", {"S1"});
    names.AddSupBook(cut);
    // Five sheets were claimed, but only S1 is present to read.
    EXPECT_EQ(names.SupBooks().Last()->Sheets.size(), 1u);
    EXPECT_NE(MessageOf([&] {
                  // The name-length byte of 9 asks for more than the one character given.
                  names.AddExternName(Concat({Word(0), DWord(0), {9}, Flagged8("R")}));
              }).find("String of 9"),
              std::string::npos);
    // A definition longer than the record keeps the bytes there are.
    names.AddExternName(Concat({Word(0), DWord(0), {1}, Flagged8("R"), Word(60), {0x1E, 1}}));
    // The name joins the last SUPBOOK. Its definition keeps the two bytes present, not the 60
    // claimed.
    const auto& defined = dynamic_cast<const TExtNameName&>(*names.SupBooks().Last()->Names.back());
    EXPECT_EQ(defined.Definition(), (TBytes{0x1E, 1}));
}

TEST(TBIFFExternalNames, ExternalNamesWriteTheRecordsTheyWereReadFrom) {
    // Option words 0, 0x0002 and 0x0010 give an ordinary, a DDE and an OLE name. The OLE DWord is
    // non-zero so its round trip is checked.
    const TBytes nameBody = Concat({Word(0), DWord(0), {4}, Flagged8("Rate"), Word(3), {0x1E, 7, 0}});
    const TBytes ddeBody = Concat({Word(0x0002), DWord(0), {4}, Flagged8("item")});
    const TBytes oleBody = Concat({Word(0x0010), DWord(0x01020304), {3}, Flagged8("obj")});
    TBIFFExternalNames names;
    // All three names join this one SUPBOOK in turn, so Names.back() is always the name just
    // added.
    names.AddSupBook(SupBookBody(0, "app\x03topic", {}));
    const std::vector<std::pair<TBytes, TExtNameKind>> cases = {
        {nameBody, TExtNameKind::enkName}, {ddeBody, TExtNameKind::enkDDE}, {oleBody, TExtNameKind::enkOLE}};
    for (const auto& [body, kind] : cases) {
        names.AddExternName(body);
        const TExtName& name = *names.SupBooks().Get(0).Names.back();
        EXPECT_EQ(name.Kind(), kind);
        TXLSErrorManager errors;
        // A fresh memory stream for each name means its size is exactly one written record.
        TXLSStream stream(errors);
        stream.CreateMemoryStream();
        name.WriteToStream(stream);
        TBytes written(static_cast<size_t>(stream.Size()));
        stream.Seek(0, rtl::soBeginning);
        stream.Read(written.data(), static_cast<int32_t>(written.size()));
        // The written record must be the EXTERNNAME header followed by the very body it was read
        // from.
        EXPECT_EQ(written, Record(BIFFRecordExternName, body));
    }
}

TEST(TInternalNames, NamesKeepTheirTextsAndKinds) {
    TInternalNames names;
    TInternalName& area = names.Add();
    // Given with the _xlnm. prefix, a name loses the prefix in GetName and gains the built-in
    // option.
    area.SetName(u"_xlnm.Print_Area");
    EXPECT_EQ(Utf8(area.GetName()), "Print_Area");
    EXPECT_EQ(area.Options() & NameOptionBuiltin, NameOptionBuiltin);
    // SetMacro sets or clears only its own bit.
    area.SetMacro(true);
    EXPECT_EQ(area.Options(), NameOptionBuiltin | NameOptionMacro);
    area.SetMacro(false);
    EXPECT_EQ(area.Options(), NameOptionBuiltin);
    EXPECT_EQ(MessageOf([&] { names.Add().SetName(u"_xlnm."); }), "Name is empty");
}

TEST(TInternalNames, StoredBuiltinNamesHaveNoText) {
    // A built-in name is read from its stored form: one character whose code is the kind.
    TInternalNames names;
    // A stored name is a flag byte 0 followed by one one-byte character.
    const auto storedName = [&](uint8_t code) {
        TInternalName& name = names.Add();
        name.SetStoredName({0, code});
        return &name;
    };
    // Code 0x0D reads as an ordinary name made of that one character.
    const TInternalName* sheetTitle = storedName(0x0D);
    EXPECT_EQ(sheetTitle->BuiltinKind(), NameNotBuiltin);
    EXPECT_EQ(sheetTitle->GetName(), u"\r");
    // Code 0x06 reads as built-in kind 6 and keeps no text.
    const TInternalName* printArea = storedName(0x06);
    EXPECT_EQ(printArea->BuiltinKind(), 6);
    EXPECT_TRUE(printArea->GetName().empty());
}

TEST(TInternalNames, DeletingTellsThePositionAndTheShift) {
    TInternalNames names;
    for (const char16_t* text : {u"One", u"Two", u"Three"}) {
        names.Add().SetName(text);
    }
    std::vector<std::pair<int32_t, int32_t>> changes;
    // The callback receives the deleted position and the shift applied to the names after it.
    names.SetOnChange([&](TInternalNames&, int32_t deleted, int32_t shift) { changes.emplace_back(deleted, shift); });
    // IndexOfName ignores case.
    EXPECT_EQ(names.IndexOfName(u"two"), 1);
    names.Delete(1);
    EXPECT_EQ(changes, (std::vector<std::pair<int32_t, int32_t>>{{1, -1}}));
    // Three moves from position 2 to 1, matching the shift of -1.
    EXPECT_EQ(names.IndexOfName(u"Three"), 1);
    EXPECT_EQ(names.IndexOfName(u"Two"), -1);
    // Delete counts positions from 0 but the message counts from 1, so position 5 is reported as
    // name 6.
    EXPECT_NE(MessageOf([&] { names.Delete(5); }).find("defined name 6"), std::string::npos);
}

TEST(TInternalNames, OutsideABatchNamesAreUniqueAndSorted) {
    TInternalNames names;
    names.Add().SetName(u"Zeta");
    names.Add().SetName(u"zeta");
    // In the state a new list starts in, names differing only in case are both kept.
    EXPECT_EQ(names.Count(), 2);
    names.SetBatch(false);
    // With batch off, a name equal to another in any case raises. The item Add made before SetName
    // raised is dropped next.
    EXPECT_EQ(MessageOf([&] { names.Add().SetName(u"ZETA"); }), "There is allready an area named ZETA");
    names.Delete(names.Count() - 1);
    names.Add().SetName(u"Alpha");
    // Outside a batch the list stays sorted by name, so Alpha goes before Zeta.
    EXPECT_EQ(Utf8(names.GetItem(0).GetName()), "Alpha");
}

TEST(TInternalNames, BuiltinNamesAreFoundBySheet) {
    TInternalNames names;
    TInternalName& name = names.Add();
    name.SetStoredName({0, 0x06});
    // The stored sheet index counts from 1, so 2 means the second sheet.
    name.SetSheetIndex(2);
    // FindBuiltin takes the sheet counted from 0: sheet 1 finds the name and sheet 0 does not.
    EXPECT_EQ(names.FindBuiltin(6, 1), &name);
    EXPECT_EQ(names.FindBuiltin(6, 0), nullptr);
    // DeleteBuiltin takes the stored index: 1 leaves the name in place, while 2 deletes it.
    names.DeleteBuiltin(6, 1);
    EXPECT_EQ(names.Count(), 1);
    names.DeleteBuiltin(6, 2);
    EXPECT_EQ(names.Count(), 0);
}

TEST(TBIFFExternalNames, ReaderHandsTheCachedCellsOfXctOver) {
    test::TBIFFModel model;
    // Columns 0 to 0 of row 3 with one number value, 2.5; the same CRN is read twice below.
    const TBytes crn = Record(BIFFRecordCrn, Concat({{0, 0}, Word(3), {0x01}, test::DoubleOf(2.5)}));
    // The XCT after the SUPBOOK announces 2 CRNs for its sheet 1, so both CRN records go to that
    // sheet.
    model.ReadWorkbook8(test::Workbook8WithSheet({
        Record(BIFFRecordSupBook, SupBookBody(2, "book.xls", {"S1", "S2"})),
        Record(BIFFRecordXct, Concat({Word(2), Word(1)})),
        crn,
        crn,
        Record(BIFFRecordExternSheet, ExternSheetBody({{0, 1, 1}})),
    }));
    const TBIFFExternalNames& names = model.Biff.GetExternalNames();
    ASSERT_EQ(names.SupBooks().Count(), 1);
    EXPECT_EQ(names.SupBooks().Get(0).Sheets[1].CRNs.Count(), 2);
    EXPECT_EQ(names.ExternSheets().Count(), 1);
    // The records stay in the globals as they were read.
    EXPECT_EQ(test::StoredBody(model.Biff.Globals(), BIFFRecordCrn),
              Concat({{0, 0}, Word(3), {0x01}, test::DoubleOf(2.5)}));
    // Clear empties the external names along with everything else.
    model.Biff.Clear();
    EXPECT_EQ(model.Biff.GetExternalNames().SupBooks().Count(), 0);
}

// Real workbooks whose external books cache their cells: every CRN block lands in its SUPBOOK's sheet.
TEST(TBIFFExternalNames, CorpusCachedCellsLandInTheirSheets) {
    if (!test_support::HasCorpus()) {
        GTEST_SKIP() << "no corpus";
    }
    // Each file is paired with the total number of CRN blocks expected across all its SUPBOOK
    // sheets.
    const std::pair<const char16_t*, size_t> cases[] = {{u"calamine/tests/optional_records.xls", 58},
                                                        {u"calamine/tests/OOM_alloc.xls", 114}};
    for (const auto& [file, blocks] : cases) {
        SCOPED_TRACE(Utf8(file));
        test::TBIFFModel model;
        model.Biff.SetFilename(test_support::CorpusDir() + u"/" + file);
        model.Biff.LoadFromFile();
        size_t found = 0;
        const TSupBookList& books = model.Biff.GetExternalNames().SupBooks();
        // Blocks are summed over every sheet of every SUPBOOK, so only the per-file total is
        // checked.
        for (int32_t book = 0; book < books.Count(); ++book) {
            for (const TSupBookSheet& sheet : books.Get(book).Sheets) {
                found += static_cast<size_t>(sheet.CRNs.Count());
            }
        }
        EXPECT_EQ(found, blocks);
    }
}

} // namespace
} // namespace xls
