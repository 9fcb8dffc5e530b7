/*
 * Tests the workbook package data holder. It reads xlsx fixtures, checks what Clear and
 * SetDefaultDocProps reset, and reads a package that lacks core properties. It also checks how
 * KeepUnreadParts sorts unread parts into the workbook, package and per-sheet lists, and the pivot
 * cache and table holders. Fixtures are loaded into memory streams, and texts are narrowed to
 * std::string before comparison.
 */
#include "xls/core/model/package/Xc12FileData5.h"

#include "rtl/core/Exceptions.h"
#include "rtl/text/StringUtils.h"
#include "tests/support/TestSupport.h"
#include "xls/core/base/XLSErrorManager.h"
#include "xls/core/model/package/xpgParseDocPropsApp.h"
#include "xls/core/opc/OPCPackage.h"
#include "xls/core/opc/xpgParseContentType.h"
#include "xls/core/xml/XpgSimpleDOM.h"
#include "xls/core/zip/XLSZip.h"
#include "xls/core/zip/XLSZipIntf.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace xls {
namespace {

// Loads the named file from the opc test-data folder into memory, so ReadPackage can read it as a
// stream.
std::unique_ptr<rtl::TMemoryStream> LoadFixture(const char* name) {
    auto stream = std::make_unique<rtl::TMemoryStream>();
    stream->LoadFromFile(test_support::DataPath(std::string("opc/") + name));
    return stream;
}

// Each UTF-16 unit is narrowed to one char, which leaves the ASCII texts compared here unchanged.
std::string Utf8(const rtl::UnicodeString& text) {
    return std::string(text.begin(), text.end());
}

// Part paths in list order, so the tests check the order as well.
std::vector<std::string> Paths(const TXLSSavedFileDataList& list) {
    std::vector<std::string> paths;
    for (int32_t i = 0; i < list.Count(); ++i) {
        paths.push_back(Utf8(list.GetItem(i).GetPartPath()));
    }
    return paths;
}

// The root's first child is the coreProperties element, and the path is searched below it.
rtl::UnicodeString CoreText(TXc12FileData& data, const char16_t* path) {
    return data.GetCoreProperties().Root().GetChild(0).FindPath(path, true)->Text();
}

TEST(Xc12FileData5Test, ClearLeavesTheDefaultCoreProperties) {
    auto fixture = LoadFixture("handwritten.xlsx");
    TXc12FileData data;
    data.ReadPackage(*fixture);
    EXPECT_EQ(CoreText(data, u"dc:creator"), u"LibreOffice fixture");
    // The fixture must bring overrides, or the count of zero after Clear would prove nothing.
    EXPECT_GT(data.GetContentTypes().GetTypes().GetOverride().Count(), 0);

    // Clear drops what was read: the core properties return to the default four children with
    // fixed created and modified stamps, overrides are emptied, and the package has no workbook
    // and is closed.
    data.Clear();
    const TXpgDOMNode& root = data.GetCoreProperties().Root().GetChild(0);
    EXPECT_EQ(root.Name(), u"cp:coreProperties");
    EXPECT_EQ(root.GetChildCount(), 4);
    EXPECT_EQ(CoreText(data, u"dcterms:created"), u"2000-01-01T12:00:00Z");
    EXPECT_EQ(CoreText(data, u"dcterms:modified"), u"2000-01-01T12:00:00Z");
    EXPECT_EQ(data.GetContentTypes().GetTypes().GetOverride().Count(), 0);
    EXPECT_EQ(data.GetPackage().GetWorkbook(), nullptr);
    EXPECT_EQ(data.GetPackage().GetMode(), TOPCContainer::omClosed);
}

std::vector<std::string> Declarations(TXc12FileData& data) {
    // Each attribute text ends in a space, as the defaults below show.
    const TStringXpgList& attributes = data.GetExtendedProperties().GetRoot().GetAttributes();
    std::vector<std::string> texts;
    for (int32_t i = 0; i < attributes.GetCount(); ++i) {
        texts.push_back(Utf8(attributes.GetItem(i)));
    }
    return texts;
}

TEST(Xc12FileData5Test, TheExtendedPropertiesDeclareTheirTwoNamespacesAfterEveryClear) {
    const std::vector<std::string> defaults = {
        R"(xmlns="http://schemas.openxmlformats.org/officeDocument/2006/extended-properties" )",
        R"(xmlns:vt="http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes" )"};
    TXc12FileData data;
    // A new holder already has the two default declarations.
    EXPECT_EQ(Declarations(data), defaults);
    // An app part read into the document brings its own declarations and values; a clear leaves only the defaults.
    rtl::TStringStream app(R"(<Properties xmlns="http://schemas.openxmlformats.org/officeDocument/2006/)"
                           R"(extended-properties" xmlns:x="urn:other"><Application>Excel</Application></Properties>)");
    // The loaded app part declares another prefix, which must not survive Clear.
    data.GetExtendedProperties().LoadFromStream(app);
    EXPECT_EQ(Utf8(data.GetExtendedProperties().GetProperties().GetApplication()), "Excel");
    data.Clear();
    EXPECT_EQ(Declarations(data), defaults);
    EXPECT_EQ(Utf8(data.GetExtendedProperties().GetProperties().GetApplication()), "");
    // SetDefaultDocProps must not add the declarations a second time.
    data.SetDefaultDocProps();
    EXPECT_EQ(Declarations(data), defaults);
}

// The first read proves the fixture's creator; the second package has the same parts except for a
// root relationships part that names only the workbook.
TEST(Xc12FileData5Test, PackageWithoutCorePropertiesKeepsTheDefault) {
    auto fixture = LoadFixture("openpyxl.xlsx");
    TXc12FileData data;
    data.ReadPackage(*fixture);
    EXPECT_EQ(CoreText(data, u"dc:creator"), u"fixture");

    // The same package, its core-properties relationship gone.
    data.Clear();
    rtl::TMemoryStream stripped;
    {
        TXLSZipArchiveIntfXLS in;
        in.OpenRead(*fixture);
        TXLSZipArchiveIntfXLS out;
        out.OpenWrite(stripped);
        const std::vector<const char16_t*> names = {u"[Content_Types].xml", u"xl/workbook.xml",
                                                    u"xl/_rels/workbook.xml.rels", u"xl/worksheets/sheet1.xml"};
        for (const char16_t* name : names) {
            out.AddFile(name, *in.OpenFile(name));
        }
        rtl::TStringStream rels(
            R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
            R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/></Relationships>)");
        out.AddFile(u"_rels/.rels", rels);
        out.Close();
    }
    data.ReadPackage(stripped);
    // With no core-properties part, the defaults stand: an empty creator and the default created
    // stamp.
    EXPECT_EQ(CoreText(data, u"dc:creator"), u"");
    EXPECT_EQ(CoreText(data, u"dcterms:created"), u"2000-01-01T12:00:00Z");
}

// Opening the workbook and sheet rId2 marks those parts as read, and AddSheetId makes rId2 sheet
// 0, so that sheet's unread parts go to its own lists.
TEST(Xc12FileData5Test, KeepUnreadPartsRoutesEachPartToItsList) {
    auto fixture = LoadFixture("handwritten.xlsx");
    TXc12FileData data;
    data.ReadPackage(*fixture);
    TOPC_XLSX& package = data.GetPackage();
    package.OpenWorkbook();
    package.OpenWorksheet("rId2");
    package.CloseSheet();
    data.AddSheetId(u"rId2");
    TXLSErrorManager errors;
    data.KeepUnreadParts(errors);

    // app.xml and calcChain.xml are never kept, the read parts are not, the external hyperlink has no bytes.
    EXPECT_EQ(Paths(data.GetWorkbookParts()), std::vector<std::string>{"styles.xml"});
    EXPECT_EQ(Paths(data.GetParts()), std::vector<std::string>{"../media/image1.png"});
    ASSERT_NE(data.GetSheetParts(0), nullptr);
    EXPECT_EQ(Paths(data.GetSheetParts(0)->GetParts()),
              (std::vector<std::string>{"../drawings/drawing1.xml", "../comments1.xml"}));
    EXPECT_EQ(Paths(data.GetSheetParts(0)->GetTables()), std::vector<std::string>{"../tables/table1.xml"});
    const TXLSSavedFileData& table = data.GetSheetParts(0)->GetTables().GetItem(0);
    // Tables are kept in their own list with their relationship and content types, and with bytes
    // whose count matches the recorded uncompressed size.
    EXPECT_EQ(table.GetRelType(), OPCRelTypes::Table);
    EXPECT_EQ(table.GetContentType(), u"application/vnd.openxmlformats-officedocument.spreadsheetml.table+xml");
    EXPECT_GT(table.GetData().UncompressedSize(), 0u);
    rtl::TMemoryStream bytes;
    bytes.LoadFromStream(*table.OpenData());
    EXPECT_EQ(bytes.Size(), table.GetData().UncompressedSize());
}

// Only rId9 is registered while the package's sheet is rId2, so there is one warning and no sheet
// list, and that sheet's parts fall back to the package list.
TEST(Xc12FileData5Test, UnreadPartsOfAnUnregisteredSheetStayWithThePackageAfterOneWarning) {
    auto fixture = LoadFixture("handwritten.xlsx");
    TXc12FileData data;
    data.ReadPackage(*fixture);
    data.AddSheetId(u"rId9");
    TXLSErrorManager errors;
    errors.SetSaveToList(true);
    data.KeepUnreadParts(errors);

    ASSERT_EQ(errors.Messages().size(), 1u);
    EXPECT_EQ(errors.Messages()[0].Text, u"W2008: Sheet not read \"Unknown OPC sheet id rId2\"");
    EXPECT_EQ(data.GetSheetParts(0), nullptr);
    const std::vector<std::string> parts = Paths(data.GetParts());
    EXPECT_NE(std::find(parts.begin(), parts.end(), "../tables/table1.xml"), parts.end());
    EXPECT_NE(std::find(parts.begin(), parts.end(), "../comments1.xml"), parts.end());
}

// Add appends and returns the new holder, and Index is its position, so the second holder is 1.
// FindByCacheId returns null for an id never set, and GetItem past the only table raises
// EListError.
TEST(Xc12FileData5Test, PivotHolders) {
    TXLSPivotCacheDefinitions definitions;
    definitions.Add().SetCacheId(4);
    TXLSPivotCacheDefinition& second = definitions.Add();
    second.SetCacheId(7);
    EXPECT_EQ(definitions.FindByCacheId(7), &second);
    EXPECT_EQ(second.Index(), 1);
    EXPECT_EQ(definitions.FindByCacheId(5), nullptr);
    second.IncUseCount();
    EXPECT_EQ(second.GetUseCount(), 1);

    TXLSPivotTables tables;
    TXLSPivotTable& table = tables.Add();
    EXPECT_EQ(table.GetCacheDefinition(), nullptr);
    EXPECT_EQ(table.GetDocument().Root().GetChildCount(), 0);
    EXPECT_THROW(tables.GetItem(1), rtl::EListError);
}

} // namespace
} // namespace xls
