/*
 * Tests the OPC package layer that reads and writes xlsx zip files. Each test builds a package in
 * memory from a map of part names to text, opens it with TOPC_XLSX and checks several things: the
 * relationship tree it loads, how part paths resolve, the exact text of each error, how other
 * formats are recognised, the nesting limit, the content-type table, the list of unread parts, and
 * a round trip through write and read. Open comes first. OpenWorksheet then makes a sheet current,
 * which OpenDrawing and ListDrawingImageIds act on, and CloseDrawing and CloseSheet release them
 * in reverse order.
 */
#include "xls/core/opc/OPCPackage.h"

#include "rtl/core/Exceptions.h"
#include "rtl/text/StringUtils.h"
#include "tests/support/TestSupport.h"
#include "xls/core/base/XLSReadLimits.h"
#include "xls/core/zip/XLSZipIntf.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace xls {
namespace {

using TParts = std::map<std::string, std::string>;

// The prefix of transitional relationship type names. TRel::Type holds only the part after it, and
// the strict test swaps this prefix for the ISO one.
constexpr char Rel[] = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

// One relationship entry. External adds the target mode attribute, so the target is not resolved
// as a part.
struct TRel {
    std::string Id;
    std::string Type; // after Rel
    std::string Target;
    bool External = false;
};

// Builds a relationships part by pasting the fields into attributes without escaping, so ids and
// targets passed here must contain no quotes or ampersands.
std::string Rels(const std::vector<TRel>& rels) {
    std::string xml = R"(<?xml version="1.0" encoding="UTF-8"?><Relationships )"
                      R"(xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)";
    for (const TRel& rel : rels) {
        xml += "<Relationship Id=\"" + rel.Id + "\" Type=\"" + Rel + rel.Type + "\" Target=\"" + rel.Target + "\"" +
               (rel.External ? " TargetMode=\"External\"" : "") + "/>";
    }
    return xml + "</Relationships>";
}

// The png default names a content type of its own, so the content-type test can show which entry
// wins over a built-in one.
const std::string ContentTypes =
    R"(<?xml version="1.0" encoding="UTF-8"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
    R"(<Default Extension="png" ContentType="image/own"/><Default Extension="txt" ContentType="text/plain"/>)"
    R"(<Override PartName="/xl/workbook.xml" ContentType="wb/main"/>)"
    R"(<Override PartName="/xl/worksheets/sheet1.xml" ContentType="ws/main"/></Types>)";

// A small package: a workbook with styles, a calculation chain and one sheet with a drawing and an image.
TParts WorkbookParts() {
    // The sheet's drawing target is relative with a parent step, the image target is absolute, and
    // the hyperlink is external. The calcChain is related but never read, which the unread-parts
    // test relies on.
    return {
        {"[Content_Types].xml", ContentTypes},
        {"_rels/.rels", Rels({{"rId1", "officeDocument", "xl/workbook.xml"}})},
        {"xl/workbook.xml", "<workbook/>"},
        {"xl/_rels/workbook.xml.rels", Rels({{"rId1", "styles", "styles.xml"},
                                             {"rId3", "worksheet", "worksheets/sheet1.xml"},
                                             {"rId4", "calcChain", "calcChain.xml"}})},
        {"xl/styles.xml", "<styleSheet/>"},
        {"xl/calcChain.xml", "<calcChain/>"},
        {"xl/worksheets/sheet1.xml", "<worksheet/>"},
        {"xl/worksheets/_rels/sheet1.xml.rels",
         Rels({{"rId1", "drawing", "../drawings/drawing1.xml"}, {"rId2", "hyperlink", "https://example.com/x", true}})},
        {"xl/drawings/drawing1.xml", "<wsDr/>"},
        {"xl/drawings/_rels/drawing1.xml.rels", Rels({{"rId7", "image", "/xl/media/image1.png"}})},
        {"xl/media/image1.png", "PNG"},
    };
}

// Zip entries are written in the map's key order. The archive is closed before the stream is
// returned, so it is complete when a test opens it.
std::unique_ptr<rtl::TMemoryStream> MakePackage(const TParts& parts) {
    auto stream = std::make_unique<rtl::TMemoryStream>();
    TXLSZipArchiveIntfXLS zip;
    zip.OpenWrite(*stream);
    for (const auto& [name, data] : parts) {
        rtl::TStringStream part(data);
        zip.AddFile(rtl::U16(name), part);
    }
    zip.Close();
    return stream;
}

// ReadBuffer is asked for the stream's whole Size, so this expects a stream positioned at its
// start, as the streams the package hands out are used here.
std::string ReadAll(rtl::TStream& stream) {
    std::string data(static_cast<size_t>(stream.Size()), '\0');
    stream.ReadBuffer(data.data(), static_cast<int32_t>(data.size()));
    return data;
}

std::string Message(const rtl::Exception& e) {
    return e.what();
}

// Turns the outcome of an action into a string the cases can compare: the message of an
// rtl::Exception, or "no exception". Exceptions of other types pass through.
template <class Action>
std::string FailureOf(Action action) {
    try {
        action();
    } catch (const rtl::Exception& e) {
        return Message(e);
    }
    return "no exception";
}

// Each UTF-16 unit becomes one char, which reproduces the text only for ASCII, as all the paths
// compared here are.
std::string Utf8(const rtl::UnicodeString& text) {
    return std::string(text.begin(), text.end());
}

TEST(OPCPackageTest, OpenFindsWorkbookAndLoadsTheTree) {
    auto stream = MakePackage(WorkbookParts());
    TOPC_XLSX package;
    package.Open(*stream, false);
    ASSERT_NE(package.GetWorkbook(), nullptr);
    EXPECT_EQ(package.GetWorkbook()->ResolvePath(), u"xl/workbook.xml");
    // The workbook's three children are its styles, its worksheet and its calcChain.
    EXPECT_EQ(package.GetWorkbook()->GetChildCount(), 3);
    EXPECT_EQ(ReadAll(*package.OpenStyles()), "<styleSheet/>");
    // With no shared-strings relationship the call returns nullptr rather than raising.
    EXPECT_EQ(package.OpenSharedStrings(), nullptr);

    // Ids compare ignoring case; the sheet stays current for its drawing and the drawing for its images.
    EXPECT_EQ(ReadAll(*package.OpenWorksheet("RID3")), "<worksheet/>");
    // rId1 is looked up in the current sheet's relationships, not the workbook's, where rId1 is
    // the styles part.
    EXPECT_EQ(ReadAll(*package.OpenDrawing("rId1")), "<wsDr/>");
    std::vector<rtl::AnsiString> ids;
    EXPECT_TRUE(package.ListDrawingImageIds(ids));
    EXPECT_EQ(ids, std::vector<rtl::AnsiString>{"rId7"});
    TOPCItem& image = package.OpenImage("rId7");
    EXPECT_EQ(ReadAll(*package.OpenItemStream(image)), "PNG");
    EXPECT_EQ(image.GetPartPath(), u"/xl/media/image1.png");
    // An external target comes back exactly as written, with no path resolution.
    EXPECT_EQ(package.GetSheetRelTarget("rId3", "rId2"), u"https://example.com/x");
    EXPECT_FALSE(package.IsChartsheet("rId3"));
    package.CloseDrawing();
    package.CloseSheet();
    // Once the sheet is closed there is no current sheet, so a later OpenDrawing would fail as in
    // the lookup failures test.
    EXPECT_EQ(package.GetCurrentSheet(), nullptr);
}

TEST(OPCPackageTest, PathsResolveAgainstTheirSources) {
    auto stream = MakePackage(WorkbookParts());
    TOPC_XLSX package;
    package.Open(*stream, false);
    TOPCItem& workbook = *package.GetWorkbook();
    TOPCItem& sheet = *workbook.FindChild("rId3");
    TOPCItem& drawing = *sheet.FindChild("rId1");
    TOPCItem& image = *drawing.FindChild("rId7");
    // PartPath is the target as written. Resolved applies it to the source part's folder and drops
    // a leading slash. RelsPath puts the resolved name into a _rels folder beside it with .rels
    // appended. The root has empty paths, and the image gets a rels path although no such part
    // exists.
    const struct {
        const char* Name;
        const TOPCItem& Item;
        const char16_t* PartPath;
        const char16_t* Resolved;
        const char16_t* RelsPath;
    } cases[] = {
        {"root", package.Root(), u"", u"", u"_rels/.rels"},
        {"workbook", workbook, u"xl/workbook.xml", u"xl/workbook.xml", u"xl/_rels/workbook.xml.rels"},
        {"sheet", sheet, u"worksheets/sheet1.xml", u"xl/worksheets/sheet1.xml", u"xl/worksheets/_rels/sheet1.xml.rels"},
        {"relative drawing", drawing, u"../drawings/drawing1.xml", u"xl/drawings/drawing1.xml",
         u"xl/drawings/_rels/drawing1.xml.rels"},
        {"absolute image", image, u"/xl/media/image1.png", u"xl/media/image1.png", u"xl/media/_rels/image1.png.rels"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(c.Item.GetPartPath(), c.PartPath);
        EXPECT_EQ(c.Item.ResolvePath(), c.Resolved);
        EXPECT_EQ(c.Item.GetRelsPath(), c.RelsPath);
    }
}

// The sheet's target is absolute here, yet its drawing still resolves relative to the folder the
// sheet lives in.
TEST(OPCPackageTest, RelativeTargetBelowAnAbsoluteOneResolvesFromIt) {
    TParts parts = WorkbookParts();
    parts["xl/_rels/workbook.xml.rels"] = Rels({{"rId3", "worksheet", "/xl/worksheets/sheet1.xml"}});
    auto stream = MakePackage(parts);
    TOPC_XLSX package;
    package.Open(*stream, false);
    const TOPCItem& drawing = *package.GetWorkbook()->FindChild("rId3")->FindChild("rId1");
    EXPECT_EQ(drawing.ResolvePath(), u"xl/drawings/drawing1.xml");
    EXPECT_EQ(drawing.FindChild("rId7")->ResolvePath(), u"xl/media/image1.png");
}

TEST(OPCPackageTest, ParentStepsRemoveTheSegmentBeforeThem) {
    const struct {
        const char16_t* Target;
        const char16_t* Resolved;
    } cases[] = {
        {u"../drawings/drawing1.xml", u"xl/drawings/drawing1.xml"},
        {u"../../docProps/app.xml", u"docProps/app.xml"},
        {u"../../../x.xml", u"../x.xml"},
        {u"a/../../b/../c.xml", u"xl/c.xml"},
        {u"a//../b.xml", u"xl/worksheets/a/b.xml"},
        {u"/xl/media/image1.png", u"xl/media/image1.png"},
        {u"/../x.xml", u"../x.xml"},
        {u"./sheet2.xml", u"xl/worksheets/sheet2.xml"},
        {u"./../drawings/./drawing1.xml", u"xl/drawings/drawing1.xml"},
        {u"/./xl/media/./image1.png", u"xl/media/image1.png"},
        {u"a/./../b.xml", u"xl/worksheets/b.xml"},
    };
    // The tree is built by hand on a package that was never opened: resolving paths needs no zip.
    TOPC_XLSX package;
    TOPCItem& sheet = package.Root()
                          .AddChild("rId1", u"t", u"xl/workbook.xml", otmInternal)
                          .AddChild("rId1", u"t", u"worksheets/sheet1.xml", otmInternal);
    for (const auto& c : cases) {
        SCOPED_TRACE(Utf8(c.Target));
        // Every case adds another child under the same sheet with the same id, rId1, which
        // AddChild accepts here.
        EXPECT_EQ(sheet.AddChild("rId1", u"t", c.Target, otmInternal).ResolvePath(), c.Resolved);
    }
}

TEST(OPCPackageTest, LookupFailures) {
    TParts parts = WorkbookParts();
    // Two comments relationships on one sheet, so OpenSheetComments, which expects at most one,
    // has something to refuse.
    parts["xl/worksheets/_rels/sheet1.xml.rels"] =
        Rels({{"rId1", "comments", "../comments1.xml"}, {"rId2", "comments", "../comments2.xml"}});
    auto stream = MakePackage(parts);
    TOPC_XLSX package;
    package.Open(*stream, false);
    // The messages are compared character for character. In the first case rId1 names the styles
    // part in the workbook's relationships. The drawing case fails because no sheet has been
    // opened, and the last opens the package a second time.
    const struct {
        const char* Name;
        std::function<void()> Action;
        std::string Expected;
    } cases[] = {
        {"styles id as worksheet", [&] { package.OpenWorksheet("rId1"); },
         std::string("OPC Item is not of excpected type \"") + Rel + "worksheet\""},
        {"unknown worksheet", [&] { package.OpenWorksheet("rId9"); }, "Can not find worksheet in OPC"},
        {"two comments", [&] { package.OpenSheetComments("rId3"); },
         std::string("OPC: only one item of type ") + Rel + "comments excpected"},
        {"pivot cache", [&] { package.OpenPivotCacheDefinition("rId42"); },
         "Can not find pivotCacheDefintion rId42 in OPC"},
        {"pivot records", [&] { package.OpenPivotCacheRecords("rId42", "rId1"); },
         "Can not find pivotCacheDefintion rId42 in OPC"},
        {"drawing without sheet", [&] { package.OpenDrawing("rId1"); }, "Can not find Drawing in OPC"},
        {"close unopened", [&] { package.CloseItem(*package.GetWorkbook()); }, "Close on not open OPC Item."},
        {"open twice", [&] { package.Open(*stream, false); }, "OPC is allready open"},
        {"unknown sheet target", [&] { package.GetSheetRelTarget("rId8", "rId1"); }, "Can not find worksheet in OPC"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(FailureOf(c.Action), c.Expected);
    }
}

TEST(OPCPackageTest, BadPackagesFailAndLeaveThePackageClosed) {
    TParts twoWorkbooks = WorkbookParts();
    twoWorkbooks["_rels/.rels"] =
        Rels({{"rId1", "officeDocument", "xl/workbook.xml"}, {"rId2", "officeDocument", "xl/workbook.xml"}});
    TParts noWorkbook = WorkbookParts();
    noWorkbook["_rels/.rels"] = Rels({});
    TParts noContentTypes = WorkbookParts();
    noContentTypes.erase("[Content_Types].xml");
    TParts badRels = WorkbookParts();
    // The part is cut off inside an attribute. Its message is not fixed, so the loop only checks
    // that something was raised.
    badRels["xl/_rels/workbook.xml.rels"] = "<Relationships><Relationship Id=";
    // An Excel binary workbook (.xlsb) is a package too, but its workbook part holds records, not XML; Excel types it
    // by its extension.
    TParts binaryWorkbook = WorkbookParts();
    // The workbook part's name ends in .bin, and the content types give that extension a binary
    // workbook type, which is what the package is expected to recognise.
    binaryWorkbook["_rels/.rels"] = Rels({{"rId1", "officeDocument", "xl/workbook.bin"}});
    binaryWorkbook["xl/workbook.bin"] = std::string("\x83\x01\x00", 3);
    binaryWorkbook["[Content_Types].xml"] =
        R"(<?xml version="1.0" encoding="UTF-8"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
        R"(<Default Extension="bin" ContentType="application/vnd.ms-excel.sheet.binary.macroEnabled.main"/>)"
        R"(</Types>)";
    // A part the package reads whole at Open that holds an element of no schema: the refusal names the part and the
    // line of the element.
    TParts unknownInContentTypes = WorkbookParts();
    // Rows count from 1, one per line, so Foo, on the fourth line, is reported as row 4.
    unknownInContentTypes["[Content_Types].xml"] =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">\n"
        "<Default Extension=\"xml\" ContentType=\"application/xml\"/>\n<Foo/>\n</Types>";
    TParts unknownInRelationships = WorkbookParts();
    // The two line breaks before Foo put it on row 3.
    unknownInRelationships["xl/_rels/workbook.xml.rels"] =
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">\n\n<Foo/>"
        "</Relationships>";
    TParts unknownInRootRelationships = WorkbookParts();
    unknownInRootRelationships["_rels/.rels"] =
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">\n<Foo/>"
        "</Relationships>";
    // An OpenDocument spreadsheet is a zip too, which names its kind in its "mimetype" entry.
    const TParts openDocumentSpreadsheet{{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
                                         {"content.xml", "<office:document-content/>"}};
    const TParts openDocumentText{{"mimetype", "application/vnd.oasis.opendocument.text"},
                                  {"content.xml", "<office:document-content/>"}};
    const struct {
        const char* Name;
        TParts Parts;
        std::string Expected;
    } cases[] = {
        {"two office documents", twoWorkbooks, "More than one workbook in OPC"},
        {"no office document", noWorkbook, "Can not find workbook in OPC"},
        {"no content types", noContentTypes, "Can not find file [Content_Types].xml in ZIP"},
        {"truncated relationships", badRels, ""},
        {"unknown element in the content types", unknownInContentTypes,
         "[Content_Types].xml: Row 4: Unknown Element \"Foo\""},
        {"unknown element in a relationships part", unknownInRelationships,
         "xl/_rels/workbook.xml.rels: Row 3: Unknown Element \"Foo\""},
        {"unknown element in the root relationships", unknownInRootRelationships,
         "_rels/.rels: Row 2: Unknown Element \"Foo\""},
        {"binary workbook", binaryWorkbook, "The workbook is an Excel binary workbook (.xlsb), which cannot be read"},
        {"OpenDocument spreadsheet", openDocumentSpreadsheet,
         "The workbook is an OpenDocument spreadsheet (.ods), which cannot be read"},
        {"OpenDocument text", openDocumentText, "Can not find file [Content_Types].xml in ZIP"},
    };
    // After each failure the same package object opens a good stream, showing a failed Open leaves
    // it closed and reusable.
    auto good = MakePackage(WorkbookParts());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto bad = MakePackage(c.Parts);
        TOPC_XLSX package;
        const std::string failure = FailureOf([&] { package.Open(*bad, false); });
        if (c.Expected.empty()) {
            EXPECT_NE(failure, "no exception");
        } else {
            EXPECT_EQ(failure, c.Expected);
        }
        EXPECT_EQ(package.GetMode(), TOPCContainer::omClosed);
        EXPECT_EQ(package.GetWorkbook(), nullptr);
        package.Open(*good, false);
        EXPECT_NE(package.GetWorkbook(), nullptr);
    }
    TOPC_XLSX package;
    // Passing true asks for an alternate zip. None is defined, so Open raises and the mode stays
    // closed.
    EXPECT_EQ(FailureOf([&] { package.Open(*good, true); }), "No alternate Zip defined.");
    EXPECT_EQ(package.GetMode(), TOPCContainer::omClosed);
}

// Excel's "Strict Open XML Spreadsheet" names the same relationships under the ISO namespace.
TEST(OPCPackageTest, AStrictPackageOpensAsItsTransitionalTwin) {
    TParts strict;
    for (auto [name, data] : WorkbookParts()) {
        // Replaces every occurrence of the prefix. The search resumes where the replacement
        // starts, and since the ISO prefix does not contain Rel, it moves on rather than looping.
        for (size_t at = data.find(Rel); at != std::string::npos; at = data.find(Rel, at)) {
            data.replace(at, std::string_view(Rel).size(), "http://purl.oclc.org/ooxml/officeDocument/relationships/");
        }
        strict[name] = data;
    }
    // Guards against a prefix that was never found, which would make the test open the ordinary
    // package.
    ASSERT_NE(strict["_rels/.rels"], WorkbookParts()["_rels/.rels"]);
    auto stream = MakePackage(strict);
    TOPC_XLSX package;
    package.Open(*stream, false);
    ASSERT_NE(package.GetWorkbook(), nullptr);
    // The relationship type is mapped back to the transitional constant, so the lookups below work
    // unchanged.
    EXPECT_EQ(package.GetWorkbook()->GetRelType(), OPCRelTypes::OfficeDocument);
    EXPECT_EQ(ReadAll(*package.OpenStyles()), "<styleSheet/>");
    EXPECT_EQ(ReadAll(*package.OpenWorksheet("rId3")), "<worksheet/>");
    EXPECT_EQ(ReadAll(*package.OpenDrawing("rId1")), "<wsDr/>");
}

TEST(OPCPackageTest, RelationshipCyclesAreLoadedOnce) {
    TParts parts = WorkbookParts();
    // sheet1 relates to sheet2 and back to the workbook, and sheet2 relates to sheet1 and to
    // itself, so a naive walk would never end.
    parts["xl/_rels/workbook.xml.rels"] = Rels({{"rId1", "worksheet", "worksheets/sheet1.xml"}});
    parts["xl/worksheets/_rels/sheet1.xml.rels"] =
        Rels({{"rId1", "worksheet", "sheet2.xml"}, {"rId2", "officeDocument", "../workbook.xml"}});
    parts["xl/worksheets/_rels/sheet2.xml.rels"] =
        Rels({{"rId1", "worksheet", "sheet1.xml"}, {"rId2", "worksheet", "../worksheets/sheet2.xml"}});
    auto stream = MakePackage(parts);
    TOPC_XLSX package;
    package.Open(*stream, false);
    TOPCItem& sheet1 = *package.GetWorkbook()->FindChild("rId1");
    TOPCItem& sheet2 = *sheet1.FindChild("rId1");
    // A part already loaded appears again as a leaf. Sheet2 still lists both relationships, but
    // neither of them is expanded again.
    EXPECT_EQ(sheet2.GetChildCount(), 2);
    EXPECT_EQ(sheet2.FindChild("rId1")->GetChildCount(), 0);
    EXPECT_EQ(sheet2.FindChild("rId2")->GetChildCount(), 0);
    EXPECT_EQ(sheet1.FindChild("rId2")->GetChildCount(), 0);
}

TEST(OPCPackageTest, AHostileChainOfPartsIsRefused) {
    // The workbook is one level below the root; under it a chain of parts, each related from the one before.
    const auto chainBelowWorkbook = [](int length) {
        TParts parts = WorkbookParts();
        for (int i = 0; i + 1 < length; ++i) {
            parts["xl/_rels/p" + std::to_string(i) + ".xml.rels"] =
                Rels({{"rId1", "x", "p" + std::to_string(i + 1) + ".xml"}});
        }
        parts["xl/_rels/workbook.xml.rels"] = Rels({{"rId1", "x", "p0.xml"}});
        return MakePackage(parts);
    };
    // The workbook is already one level below the root, so a chain this long reaches the deepest
    // level still allowed.
    const int deepest = OPCMaxRelationshipDepth - 1;
    auto allowed = chainBelowWorkbook(deepest);
    TOPC_XLSX package;
    package.Open(*allowed, false);
    const TOPCItem* item = package.GetWorkbook();
    // Following rId1 from the workbook once per level must reach the last part of the allowed
    // chain.
    for (int level = 0; level < deepest; ++level) {
        ASSERT_NE(item, nullptr) << level;
        item = item->FindChild("rId1");
    }
    EXPECT_NE(item, nullptr);

    // One part more than allowed, and a much longer chain, are both refused with the same message.
    for (const int length : {deepest + 1, 40}) {
        auto refused = chainBelowWorkbook(length);
        TOPC_XLSX other;
        EXPECT_EQ(FailureOf([&] { other.Open(*refused, false); }), "OPC relationships nest too deeply") << length;
    }
}

TEST(OPCPackageTest, ContentTypesKeepTheBuiltInDefaultsFirst) {
    auto stream = MakePackage(WorkbookParts());
    TOPC_XLSX package;
    package.Open(*stream, false);
    TOPC_ContentTypes& types = package.ContentTypes();
    // The built-in png default is kept ahead of the package's own png entry, so the lookup finds
    // image/png, at position 5.
    EXPECT_EQ(types.GetItem(types.FindDefault(u"png")).GetContentType(), u"image/png");
    EXPECT_EQ(types.FindDefault(u"png"), 5);
    EXPECT_EQ(types.GetItem(types.FindDefault(u"txt")).GetContentType(), u"text/plain");
    EXPECT_EQ(types.GetItem(types.FindOverride(u"/xl/workbook.xml")).GetContentType(), u"wb/main");
    // Override names are stored with a leading slash, and a lookup without one finds nothing.
    EXPECT_EQ(types.FindOverride(u"xl/workbook.xml"), -1);
    // AddOverride accepts a name without the slash and stores it with one, as the lookup that
    // follows shows.
    types.AddOverride(u"xl/new.xml", u"new");
    EXPECT_GE(types.FindOverride(u"/xl/new.xml"), 0);
    // Clear drops the package's entries but keeps the built-in defaults, which number 8.
    types.Clear();
    EXPECT_EQ(types.Count(), 8);
}

TEST(OPCPackageTest, UnreadPartsLeaveOutWhatWasReadAndTheCalcChain) {
    auto stream = MakePackage(WorkbookParts());
    TOPC_XLSX package;
    package.Open(*stream, false);
    package.OpenStyles();
    package.OpenWorksheet("rId3");
    TOPCItemList list;
    package.CopyUnreadParts(list);
    std::vector<std::string> unread;
    for (int32_t i = 0; i < list.Count(); ++i) {
        const TOPCItem& item = list.GetItem(i);
        // A dash marks an item that holds no data, such as the external hyperlink.
        unread.push_back(Utf8(item.GetPartPath()) + (item.GetData() == nullptr ? " -" : " copied") + " " +
                         Utf8(item.GetContentType()));
    }
    // Styles and the sheet were read and are left out, and so is the calcChain, although it was
    // never read. The order follows the tree: workbook, drawing, image, hyperlink. The drawing and
    // image carry an empty content type.
    EXPECT_EQ(unread, (std::vector<std::string>{"xl/workbook.xml copied wb/main", "../drawings/drawing1.xml copied ",
                                                "/xl/media/image1.png copied ", "https://example.com/x - "}));
}

TEST(OPCPackageTest, WrittenPackageReadsBack) {
    rtl::TMemoryStream stream;
    {
        // Scoped so the writing package is gone before the stream is read back.
        TOPC_XLSX package;
        package.OpenForWrite(stream, false);
        rtl::TStringStream workbook("<workbook/>");
        package.Zip()->AddFile(u"xl/workbook.xml", workbook);
        package.ContentTypes().AddOverride(u"xl/workbook.xml", u"wb/main");
        // The workbook relationship is added by hand; Close writes the relationships parts and the
        // content types from this tree.
        TOPCItem& item = package.Root().AddChild(
            "rId1", u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument",
            u"xl/workbook.xml", otmInternal);
        // An external relationship must come back with its target untouched and marked External.
        item.AddChild("rId2", u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/hyperlink",
                      u"https://example.com/a/b", otmExternal);
        package.Close();
    }
    TOPC_XLSX package;
    package.Open(stream, false);
    ASSERT_NE(package.GetWorkbook(), nullptr);
    EXPECT_EQ(ReadAll(*package.OpenWorkbook()), "<workbook/>");
    const TOPCItem& link = *package.GetWorkbook()->FindChild("rId2");
    EXPECT_EQ(link.GetTargetMode(), otmExternal);
    EXPECT_EQ(link.GetFileName(), u"https://example.com/a/b");
    EXPECT_EQ(package.GetWorkbook()->GetTargetMode(), otmInternal);
    // The override was added without a slash and is found with one after the round trip.
    EXPECT_EQ(package.ContentTypes().GetItem(package.ContentTypes().FindOverride(u"/xl/workbook.xml")).GetContentType(),
              u"wb/main");

    // Only the workbook's relationships carry a target mode; the root relationships, all internal,
    // have none written.
    const std::string rels = ReadAll(*package.Zip()->OpenFile(u"xl/_rels/workbook.xml.rels"));
    EXPECT_NE(rels.find("TargetMode=\"External\""), std::string::npos);
    const std::string rootRels = ReadAll(*package.Zip()->OpenFile(u"_rels/.rels"));
    EXPECT_EQ(rootRels.find("TargetMode"), std::string::npos);
}

// Packages written by other tools. The workbook's children must come back in the order their
// relationships list them, resolved to full paths.
TEST(OPCPackageTest, FixturePackagesOpen) {
    const struct {
        const char* File;
        std::vector<std::string> WorkbookParts;
        const char* SheetId;
    } cases[] = {
        {"openpyxl.xlsx",
         {"xl/worksheets/sheet1.xml", "xl/worksheets/sheet2.xml", "xl/styles.xml", "xl/theme/theme1.xml"},
         "rId1"},
        {"handwritten.xlsx", {"xl/styles.xml", "xl/worksheets/sheet1.xml", "xl/calcChain.xml"}, "rId2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.File);
        rtl::TMemoryStream stream;
        stream.LoadFromFile(test_support::DataPath(std::string("opc/") + c.File));
        TOPC_XLSX package;
        package.Open(stream, false);
        ASSERT_NE(package.GetWorkbook(), nullptr);
        std::vector<std::string> parts;
        for (int32_t i = 0; i < package.GetWorkbook()->GetChildCount(); ++i) {
            parts.push_back(Utf8(package.GetWorkbook()->GetChild(i).ResolvePath()));
        }
        EXPECT_EQ(parts, c.WorkbookParts);
        EXPECT_NE(package.OpenCoreProperties(), nullptr);
        EXPECT_NE(package.OpenWorksheet(c.SheetId), nullptr);
    }
}

} // namespace
} // namespace xls
