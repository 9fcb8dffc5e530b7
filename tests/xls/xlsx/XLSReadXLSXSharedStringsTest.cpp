// The shared-strings part read on a helper thread beside the first worksheet's cells. A direct read reads the part on
// the reader's thread, so it is the single-threaded read each result here is held against: the same messages in the
// same order, the same failure, the same fonts.

#include "xls/xlsx/XLSReadXLSXSharedStrings.h"

#include "XLSReadXLSXTestSupport.h"
#include "rtl/core/Exceptions.h"
#include "tests/support/TestSupport.h"
#include "xls/core/cells/XLSCellMMU.h"
#include "xls/core/model/styles/Xc12DataSST.h"
#include "xls/core/model/styles/Xc12DataStyleSheet5.h"
#include "xls/core/zip/XLSZip.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace xls {
namespace {

using test_support::Utf8;
using xlsx_test::TModel;
using xlsx_test::TPackage;

// Random letters and digits barely compress: this many strings make a part of over 64 KB deflated.
constexpr int32_t StringCount = 8000;
constexpr int32_t StringLength = 24;

std::string StringText(int32_t index) {
    static constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    uint32_t state = static_cast<uint32_t>(index) * 2654435761U + 12345U;
    std::string text;
    for (int32_t i = 0; i < StringLength; ++i) {
        state = state * 1664525U + 1013904223U;
        text += Alphabet[(state >> 24) % (sizeof(Alphabet) - 1)];
    }
    return text;
}

// The items of a large part; every richEvery-th item (0: none) is a rich text of two runs, the second in its own
// font, whose name follows the item's index so that each one adds a font.
std::string LargeItems(int32_t richEvery = 0) {
    std::string items;
    for (int32_t i = 0; i < StringCount; ++i) {
        if (richEvery > 0 && i % richEvery == 0) {
            items += "<si><r><t>" + StringText(i) + "</t></r><r><rPr><rFont val=\"Font" + std::to_string(i) +
                     "\"/></rPr><t>!</t></r></si>";
        } else {
            items += "<si><t>" + StringText(i) + "</t></si>";
        }
    }
    return items;
}

// A string cell of the first column naming item index.
std::string StringCell(int32_t row, int32_t index) {
    return "<row r=\"" + std::to_string(row) + "\"><c r=\"A" + std::to_string(row) + "\" t=\"s\"><v>" +
           std::to_string(index) + "</v></c></row>";
}

std::string PackageWith(const std::string& items, const std::string& sheetData, const std::string& sheet2 = {}) {
    std::vector<std::pair<std::string, std::string>> sheets = {{"Sheet1", sheetData}};
    if (!sheet2.empty()) {
        sheets.emplace_back("Sheet2", sheet2);
    }
    TPackage package = TPackage::WithSheets(sheets);
    package.SetSharedStrings(items);
    return package.Zip();
}

// The part must be large enough, else the reader keeps it on its own thread and nothing here is tested.
void ExpectReadBeside(const std::string& bytes) {
    rtl::TStringStream stream(bytes);
    TXLSZipArchive archive;
    archive.OpenRead(stream);
    const int32_t index = archive.Find(u"xl/sharedStrings.xml");
    ASSERT_GE(index, 0);
    EXPECT_GE(archive.GetFile(index).Local().Header.CompressedSize, MinSharedStringsBesideSize);
}

// bytes with count bytes at offset of the shared-strings entry's zip local header (the CRC-32 at 14, the data
// after the 30 fixed bytes, the name and the extra field) inverted.
std::string WithEntryBytesInverted(std::string bytes, size_t offset, size_t count) {
    const size_t header = bytes.find("xl/sharedStrings.xml") - 30;
    for (size_t i = header + offset; i < header + offset + count; ++i) {
        bytes[i] = static_cast<char>(~bytes[i]);
    }
    return bytes;
}

size_t EntryDataOffset(const std::string& bytes) {
    const size_t header = bytes.find("xl/sharedStrings.xml") - 30;
    const auto field = [&](size_t at) {
        return static_cast<size_t>(static_cast<uint8_t>(bytes[header + at])) |
               static_cast<size_t>(static_cast<uint8_t>(bytes[header + at + 1])) << 8;
    };
    return 30 + field(26) + field(28);
}

std::vector<std::string> MessageTexts(const TModel& model) {
    std::vector<std::string> texts;
    for (const TXLSErrorMessage& message : model.Errors.Messages()) {
        texts.push_back(Utf8(message.Text));
    }
    return texts;
}

// Reads bytes, directly (on one thread) or into the cell stores; "" when it succeeds, else the failure's message.
std::string ReadFailure(TModel& model, const std::string& bytes, bool direct) {
    model.Manager.SetDirectRead(direct);
    try {
        model.Read(bytes);
        return "";
    } catch (const rtl::Exception& error) {
        return Utf8(error.Message());
    }
}

std::string CellText(TXLSCellMMU& cells, int32_t col, int32_t row) {
    TXLSCellHandle handle;
    if (!cells.FindCell(col, row, handle)) {
        return "(none)";
    }
    return cells.GetKind(handle) == XLSKindString ? Utf8(cells.GetString(handle))
                                                  : "kind " + std::to_string(cells.GetKind(handle));
}

// Cells that name the strings out of order, the last string first, so that the first cells are likely to come before
// their strings; an index past the table; an inline string, which the table can only take once it is complete; and
// a string cell written over, which gives its reference back.
TEST(XLSReadXLSXSharedStrings, CellsReadBesideTheStringsHoldTheirStringsAndReferences) {
    std::string sheetData;
    std::map<int32_t, int32_t> uses;
    std::vector<int32_t> indexes;
    for (int32_t row = 1; row <= 3000; ++row) {
        const int32_t index = (StringCount - 1 - (row - 1) * 7919) % StringCount;
        const int32_t wrapped = index < 0 ? index + StringCount : index;
        indexes.push_back(wrapped);
        ++uses[wrapped];
        sheetData += StringCell(row, wrapped);
    }
    sheetData += R"(<row r="3001"><c r="A3001" t="s"><v>)" + std::to_string(StringCount) + "</v></c>";
    sheetData += R"(<c r="B3001" t="inlineStr"><is><t>inline</t></is></c></row>)";
    sheetData += R"(<row r="3002"><c r="A3002" t="s"><v>5</v></c><c r="A3002"><v>1</v></c></row>)";
    const std::string bytes = PackageWith(LargeItems(), sheetData, StringCell(1, 0));
    ExpectReadBeside(bytes);

    TModel model;
    ASSERT_EQ(ReadFailure(model, bytes, false), "");
    TXLSCellMMU& cells = model.Sheet(0).GetCells();
    for (int32_t row = 0; row < static_cast<int32_t>(indexes.size()); ++row) {
        ASSERT_EQ(CellText(cells, 0, row), StringText(indexes[row])) << "row " << row + 1;
    }
    EXPECT_EQ(CellText(cells, 1, 3000), "inline");
    EXPECT_EQ(CellText(model.Sheet(1).GetCells(), 0, 0), StringText(0));
    EXPECT_EQ(model.WarningNumbers(), std::vector<int32_t>{XLSWarningSharedStringIndex});

    // Each string holds one reference per cell; the inline string comes after the part's strings.
    const TXc12DataSST& sst = model.Manager.SST();
    ASSERT_EQ(sst.Count(), StringCount + 1);
    for (const auto& [index, count] : uses) {
        ASSERT_EQ(sst.RefCount(index), count + (index == 0 ? 1 : 0)) << "string " << index;
    }
    EXPECT_EQ(TXc12DataSST::ItemToString(sst.Item(StringCount)), u"inline");
    EXPECT_EQ(sst.Item(5) == nullptr, uses.count(5) == 0) << "a string nothing refers to any more is freed";
}

// An inline string read while the helper adds the part's strings joins the table after them once the helper is done:
// a later index of that position names no string of the part and reads as #REF! with warning 2004, as on one thread.
TEST(XLSReadXLSXSharedStrings, AnIndexPastThePartsStringsNamesNoInlineStringReadBeside) {
    const std::string sheetData = R"(<row r="1"><c r="A1" t="inlineStr"><is><t>inline</t></is></c></row>)" +
                                  StringCell(2, StringCount) + StringCell(3, StringCount - 1);
    const std::string bytes = PackageWith(LargeItems(), sheetData);
    ExpectReadBeside(bytes);
    for (const bool direct : {false, true}) {
        SCOPED_TRACE(direct);
        TModel model;
        ASSERT_EQ(ReadFailure(model, bytes, direct), "");
        EXPECT_EQ(model.WarningNumbers(), std::vector<int32_t>{XLSWarningSharedStringIndex});
        if (!direct) {
            TXLSCellMMU& cells = model.Sheet(0).GetCells();
            EXPECT_EQ(CellText(cells, 0, 0), "inline");
            EXPECT_EQ(CellText(cells, 0, 1), "kind " + std::to_string(XLSKindError));
            EXPECT_EQ(CellText(cells, 0, 2), StringText(StringCount - 1));
        }
    }
}

// Cells naming the strings in the order the part holds them, as writers number them, meet strings the helper is still
// adding: each waits for its own string only, and once the helper has ended the cells take their references directly.
// The helper's warning (an unknown element) comes before the sheet's last cell's (a string index past the table), as on
// one thread, wherever the helper ends.
TEST(XLSReadXLSXSharedStrings, CellsNamingTheStringsInTheirOrderWaitForTheirOwnString) {
    std::string sheetData;
    for (int32_t row = 1; row <= StringCount; ++row) {
        sheetData += StringCell(row, row - 1);
    }
    sheetData += StringCell(StringCount + 1, StringCount);
    std::string items = LargeItems();
    items.insert(items.find("<si>", items.size() / 2), "<future1/>");
    const std::string bytes = PackageWith(items, sheetData);
    ExpectReadBeside(bytes);
    std::vector<std::string> messages[2];
    for (const bool direct : {false, true}) {
        TModel model;
        model.Errors.SetDropXMLWarnings(false);
        ASSERT_EQ(ReadFailure(model, bytes, direct), "");
        messages[direct ? 1 : 0] = MessageTexts(model);
        if (direct) {
            continue;
        }
        TXLSCellMMU& cells = model.Sheet(0).GetCells();
        const TXc12DataSST& sst = model.Manager.SST();
        ASSERT_EQ(sst.Count(), StringCount);
        for (int32_t index = 0; index < StringCount; ++index) {
            ASSERT_EQ(CellText(cells, 0, index), StringText(index)) << "row " << index + 1;
            ASSERT_EQ(sst.RefCount(index), 1) << "string " << index;
        }
    }
    ASSERT_EQ(messages[1].size(), 2U);
    EXPECT_EQ(messages[0], messages[1]);
}

TEST(XLSReadXLSXSharedStrings, MessagesKeepTheOrderOfAReadOnOneThread) {
    // Unknown elements in the part, in the workbook and in the sheet: each is a warning 2001 naming the element.
    std::string items = LargeItems();
    items.insert(items.size() / 2, "<future1/>");
    items += "<future2/>";
    TPackage package = TPackage::WithSheets({{"Sheet1", StringCell(1, StringCount - 1) + StringCell(2, StringCount)}});
    package.SetSharedStrings(items);
    package.Parts["xl/workbook.xml"] =
        TPackage::Workbook(R"(<sheet name="Sheet1" sheetId="1" r:id="rId1"/>)", "<futureBook/>");
    const std::string bytes = package.Zip();
    ExpectReadBeside(bytes);

    std::vector<std::string> messages[2];
    for (const bool direct : {false, true}) {
        TModel model;
        model.Errors.SetDropXMLWarnings(false);
        EXPECT_EQ(ReadFailure(model, bytes, direct), "");
        messages[direct ? 1 : 0] = MessageTexts(model);
    }
    ASSERT_EQ(messages[1].size(), 4U);
    EXPECT_EQ(messages[0], messages[1]);
}

TEST(XLSReadXLSXSharedStrings, ADamagedPartFailsAsOnOneThreadAndLeavesAnEmptyModel) {
    const std::string items = LargeItems();
    const std::string cells = StringCell(1, 0) + StringCell(2, StringCount - 1);
    const std::string good = PackageWith(items, cells);
    struct DamageCase {
        std::string Name;
        std::string Bytes;
    };
    const std::vector<DamageCase> cases = {
        {"a string too long in the middle",
         PackageWith(items.substr(0, items.size() / 2) + "<si><t>" + std::string(70000, 'x') + "</t></si>" +
                         items.substr(items.size() / 2),
                     cells)},
        {"deflate data damaged in the middle", WithEntryBytesInverted(good, EntryDataOffset(good) + 40000, 64)},
        {"a wrong CRC", WithEntryBytesInverted(good, 14, 1)},
        // On one thread the part's failure comes first: the sheet's is never met.
        {"the part and the sheet damaged",
         WithEntryBytesInverted(PackageWith(items, cells + "<row><c r=\"XFE1\"/>"), 14, 1)},
    };
    for (const DamageCase& test : cases) {
        SCOPED_TRACE(test.Name);
        ExpectReadBeside(test.Bytes);
        TModel direct;
        const std::string expected = ReadFailure(direct, test.Bytes, true);
        ASSERT_NE(expected, "");
        TModel model;
        EXPECT_EQ(ReadFailure(model, test.Bytes, false), expected);
        EXPECT_EQ(MessageTexts(model), MessageTexts(direct));
        EXPECT_EQ(model.Manager.Worksheets().Count(), 0);
        EXPECT_EQ(model.Manager.SST().Count(), 0);
    }
}

TEST(XLSReadXLSXSharedStrings, RichItemsTakeTheirFontsInTheOrderOfAReadOnOneThread) {
    const std::string bytes = PackageWith(LargeItems(97), StringCell(1, StringCount - 1) + StringCell(2, 97));
    ExpectReadBeside(bytes);
    std::vector<std::string> fonts[2];
    for (const bool direct : {false, true}) {
        TModel model;
        ASSERT_EQ(ReadFailure(model, bytes, direct), "");
        TXc12Fonts& list = model.Manager.StyleSheet().Fonts();
        for (int32_t i = 0; i < list.Count(); ++i) {
            fonts[direct ? 1 : 0].push_back(Utf8(list.GetItem(i)->GetName()));
        }
        const uint8_t* item = model.Manager.SST().Item(97);
        ASSERT_EQ(TXc12DataSST::ItemRunCount(item), 1);
        EXPECT_EQ(Utf8(TXc12DataSST::ItemFontRun(item, 0).Font->GetName()), "Font97");
    }
    EXPECT_GT(fonts[0].size(), static_cast<size_t>(StringCount / 97));
    EXPECT_EQ(fonts[0], fonts[1]);
}

} // namespace
} // namespace xls
