/*
 * Tests that the content-types document reads Default and Override entries from a Types element
 * whether its namespace is the default one or bound to a prefix. It also checks that any other
 * child element stops the read with an exception naming the row, and that the save writes the
 * Types element back one entry per line. Each test builds a fresh TXPGDocContentType and fills it
 * either through LoadFromStream, via the Load helper, or through the list Add methods and setters.
 * It then reads the lists back or compares the saved text byte for byte.
 */
#include "xls/core/opc/xpgParseContentType.h"

#include "rtl/core/Exceptions.h"
#include "rtl/io/Streams.h"

#include <gtest/gtest.h>
#include <string>

namespace xls::xpgParseContentType {
namespace {

// Wraps the literal in a string stream, so each test can load XML straight from source text.
void Load(TXPGDocContentType& doc, std::string_view xml) {
    rtl::TStringStream stream{std::string(xml)};
    doc.LoadFromStream(stream);
}

TEST(xpgParseContentType, ReadsDefaultsAndOverridesWhateverPrefixNamesTheirNamespace) {
    struct Case {
        std::string_view xml;
    };
    // Both cases carry the same three entries and differ only in the element prefix, so a failure
    // in one case alone points at prefix handling.
    const Case cases[] = {
        {R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"><Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/><Default Extension="xml" ContentType="application/xml"/><Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/></Types>)"},
        {R"(<ct:Types xmlns:ct="http://schemas.openxmlformats.org/package/2006/content-types"><ct:Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/><ct:Default Extension="xml" ContentType="application/xml"/><ct:Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/></ct:Types>)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xml);
        TXPGDocContentType doc;
        Load(doc, c.xml);
        const TCT_DefaultXpgList& defaults = doc.GetTypes().GetDefault();
        const TCT_OverrideXpgList& overrides = doc.GetTypes().GetOverride();
        ASSERT_EQ(defaults.Count(), 2);
        ASSERT_EQ(overrides.Count(), 1);
        // Item 1 is the second Default, which checks that entries keep their document order.
        EXPECT_EQ(defaults.GetItem(1).GetExtension(), u"xml");
        EXPECT_EQ(defaults.GetItem(1).GetContentType(), u"application/xml");
        EXPECT_EQ(overrides.GetItem(0).GetPartName(), u"/xl/workbook.xml");
        EXPECT_EQ(overrides.GetItem(0).GetContentType(),
                  u"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml");
    }
}

TEST(xpgParseContentType, AnElementOtherThanDefaultOrOverrideEndsTheRead) {
    TXPGDocContentType doc;
    try {
        // No error handler is set through Errors(), so the unknown element throws rather than
        // being reported and skipped; the row is 1 because the whole document sits on one line.
        Load(doc, R"(<Types><Default Extension="xml" ContentType="application/xml"/><Foo/></Types>)");
        FAIL() << "no exception";
    } catch (const rtl::Exception& error) {
        EXPECT_EQ(error.Message(), u"Row 1: Unknown Element \"Foo\"");
    }
}

TEST(xpgParseContentType, SavesTheTypesElementWithItsEntriesLineByLine) {
    TXPGDocContentType doc;
    doc.GetRoot().GetAttributes().AddNameValue(u"xmlns",
                                               u"http://schemas.openxmlformats.org/package/2006/content-types");
    TCT_Default& entry = doc.GetTypes().GetDefault().Add();
    entry.SetExtension(u"rels");
    entry.SetContentType(u"application/vnd.openxmlformats-package.relationships+xml");
    TCT_Override& override = doc.GetTypes().GetOverride().Add();
    override.SetPartName(u"/xl/workbook.xml");
    override.SetContentType(u"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml");
    rtl::TStringStream stream;
    doc.SaveToStream(stream);
    // Override is written ContentType before PartName, whatever order the setters ran in; each
    // element ends with a carriage return and has a space before its closing bracket.
    EXPECT_EQ(
        stream.DataString(),
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r"
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\" >\r"
        "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\" />\r"
        "<Override ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\" "
        "PartName=\"/xl/workbook.xml\" />\r"
        "</Types>\r");

    // A document with nothing added saves as the declaration and a self-closed Types element.
    TXPGDocContentType empty;
    rtl::TStringStream emptyStream;
    empty.SaveToStream(emptyStream);
    EXPECT_EQ(emptyStream.DataString(), "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r<Types/>\r");
}

} // namespace
} // namespace xls::xpgParseContentType
