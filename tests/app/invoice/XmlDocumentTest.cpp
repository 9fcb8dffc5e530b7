// The application's XML document: the layout and encoding of a saved file, a save that is complete or leaves the
// old file, and the reading of files in the encodings the invoicing software writes, CDATA included.

#include "app/invoice/XmlDocument.h"

#include "rtl/io/FileUtils.h"
#include "rtl/numbers/NumberConversions.h"
#include "rtl/text/CodePages.h"
#include "tests/app/AppTestSupport.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

using test_support::MessageOf;
using test_support::Utf8;

// Converts UTF-8 text to code page 936 bytes, so that the expected saved bytes and the
// GBK-declared input files can be written here as readable Chinese.
std::string Gbk(std::string_view utf8) {
    return rtl::UnicodeToAnsi(rtl::Utf8ToUnicode(utf8), 936);
}

// Writes each UTF-16 unit as two bytes, with no byte-order mark: high byte first when bigEndian,
// low byte first otherwise. For example, '<' (0x003C) gives "\x00\x3C" big-endian and "\x3C\x00"
// little-endian.
std::string Utf16(std::string_view utf8, bool bigEndian) {
    std::string bytes;
    for (const char16_t unit : rtl::Utf8ToUnicode(utf8)) {
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        bytes += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    return bytes;
}

// A GBK document whose buyer name holds &, < and >, which the save must escape, and whose empty Bz
// element must save as a self-closing tag.
app::TXmlDocument SmallDocument() {
    app::TXmlDocument document;
    document.SetEncoding(u"GBK");
    app::TXmlElement& root = document.CreateDocumentElement(u"Kp");
    root.AddTextChild(u"Version", u"2.0");
    app::TXmlElement& invoice = root.AddChild(u"Fpxx").AddChild(u"Fp");
    invoice.AddTextChild(u"Gfmc", u"北京某某科技有限公司 & <分公司>");
    invoice.AddTextChild(u"Bz", u"");
    return document;
}

TEST(XmlDocument, SavesOneElementALineIndentedInTheDeclaredEncoding) {
    // Each level indents by two spaces, every line ends in CRLF (the last one too), and the whole
    // text, declaration included, is GBK bytes.
    const std::string expected = Gbk("<?xml version=\"1.0\" encoding=\"GBK\"?>\r\n"
                                     "<Kp>\r\n"
                                     "  <Version>2.0</Version>\r\n"
                                     "  <Fpxx>\r\n"
                                     "    <Fp>\r\n"
                                     "      <Gfmc>北京某某科技有限公司 &amp; &lt;分公司&gt;</Gfmc>\r\n"
                                     "      <Bz/>\r\n"
                                     "    </Fp>\r\n"
                                     "  </Fpxx>\r\n"
                                     "</Kp>\r\n");
    EXPECT_EQ(SmallDocument().SaveToBytes(), expected);
}

TEST(XmlDocument, ATextTheEncodingCannotHoldIsNotSaved) {
    // Each text holds one character the GBK document cannot save: an emoji outside the basic
    // plane, a form feed, a lone surrogate, and three characters that only code page 936 maps.
    for (const rtl::UnicodeString& text :
         {rtl::UnicodeString(u"表情\U0001F600"), rtl::UnicodeString(u"换页\f"), rtl::UnicodeString(u"\xD800"),
          // Code page 936 has bytes for these, GBK none.
          rtl::UnicodeString(u"欧元€"), rtl::UnicodeString(u"造字\uE000"), rtl::UnicodeString(u"\uF8F5")}) {
        app::TXmlDocument document = SmallDocument();
        document.DocumentElement()->AddTextChild(u"Bad", text);
        EXPECT_THROW(document.SaveToBytes(), app::EXmlDocumentError) << Utf8(text);
    }
    // The same tree declared as UTF-8 saves the emoji as its four UTF-8 bytes.
    app::TXmlDocument utf8 = SmallDocument();
    utf8.SetEncoding(u"utf-8");
    utf8.DocumentElement()->AddTextChild(u"Emoji", u"\U0001F600");
    EXPECT_NE(utf8.SaveToBytes().find("<Emoji>\xF0\x9F\x98\x80</Emoji>"), std::string::npos);
    // An encoding the document does not write is refused as soon as it is set, not at the save.
    EXPECT_THROW(utf8.SetEncoding(u"Big5"), app::EXmlDocumentError);
    // A document with no root element has nothing to save and throws.
    EXPECT_THROW(app::TXmlDocument().SaveToBytes(), app::EXmlDocumentError);
}

TEST(XmlDocument, ReadsTheEncodingTheFileDeclaresAndCData) {
    // The CDATA section holds a '<', which must come back as written rather than start an element.
    const std::string body = "<FPXT><OUTPUT><DATA><NSRMC>测试企业</NSRMC><SPBMBBH><![CDATA[13.0<新>]]></SPBMBBH>"
                             "</DATA></OUTPUT></FPXT>";
    // The cases are each declared encoding, a UTF-8 mark, no declaration (the Chinese bytes are
    // UTF-8, so that is how it must read), and UTF-16 in both byte orders, with and without a
    // mark.
    const struct {
        const char* Name;
        std::string Bytes;
    } files[] = {
        {"GBK", Gbk("<?xml version=\"1.0\" encoding=\"GBK\"?>\r\n" + body)},
        {"gb2312", Gbk("<?xml version='1.0' encoding='gb2312'?>" + body)},
        {"UTF-8", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + body},
        {"UTF-8 with byte-order mark", "\xEF\xBB\xBF" + body},
        {"no declaration", body},
        {"UTF-16LE with mark", "\xFF\xFE" + Utf16("<?xml version=\"1.0\" encoding=\"UTF-16\"?>" + body, false)},
        {"UTF-16BE with mark", "\xFE\xFF" + Utf16("<?xml version=\"1.0\" encoding=\"UTF-16\"?>" + body, true)},
        {"UTF-16LE without mark", Utf16("<?xml version=\"1.0\" encoding=\"UTF-16\"?>" + body, false)},
    };
    for (const auto& file : files) {
        app::TXmlDocument document;
        document.LoadFromBytes(file.Bytes);
        const app::TXmlElement* data = document.DocumentElement()->FindChild(u"OUTPUT")->FindChild(u"DATA");
        ASSERT_NE(data, nullptr) << file.Name;
        EXPECT_EQ(Utf8(data->FindChild(u"NSRMC")->Text()), "测试企业") << file.Name;
        EXPECT_EQ(Utf8(data->FindChild(u"SPBMBBH")->Text()), "13.0<新>") << file.Name;
    }
}

TEST(XmlDocument, TextIsTakenAsWrittenAndWhitespaceAloneIsNoText) {
    app::TXmlDocument document;
    // The root holds only whitespace between its children, b keeps its surrounding spaces, c holds
    // whitespace alone, and e mixes a named entity with a character reference (&#x4E2D; is 中).
    document.LoadFromBytes("<a>\r\n  <b> 13 </b>\r\n  <c>  </c><d/><e>x &amp; y&#x4E2D;</e></a>");
    const app::TXmlElement& root = *document.DocumentElement();
    EXPECT_EQ(root.Text(), u"");
    EXPECT_EQ(root.FindChild(u"b")->Text(), u" 13 ");
    EXPECT_EQ(root.FindChild(u"c")->Text(), u"");
    EXPECT_EQ(root.FindChild(u"d")->Text(), u"");
    EXPECT_EQ(Utf8(root.FindChild(u"e")->Text()), "x & y中");
    EXPECT_EQ(root.FindChild(u"B"), nullptr) << "names compare case-sensitively";
    // The root has four children, so index 5 fails and the message names the index.
    EXPECT_EQ(MessageOf([&] { root.Child(5); }), "List index out of bounds (5)");
}

TEST(XmlDocument, WhatIsNoWellFormedDocumentIsRefused) {
    using namespace std::string_view_literals;
    // Each input fails in its own way: no element, crossed or unclosed tags, two roots, an unknown
    // entity, an encoding that is not read, UTF-16 declared over single bytes, and UTF-16LE cut
    // short.
    const std::string_view broken[] = {
        ""sv,
        "just text"sv,
        "<a><b></a></b>"sv,
        "<a><b></b>"sv,
        "<a/><b/>"sv,
        "<a>&unknown;</a>"sv,
        "<?xml version=\"1.0\" encoding=\"Big5\"?><a/>"sv,
        "<?xml version=\"1.0\" encoding=\"UTF-16\"?><a/>"sv,
        "\xFF\xFE<\0a\0/"sv,
    };
    for (const std::string_view bytes : broken) {
        app::TXmlDocument document;
        EXPECT_THROW(document.LoadFromBytes(bytes), rtl::Exception) << bytes;
        EXPECT_EQ(document.DocumentElement(), nullptr) << "a failed read keeps no partial tree";
    }
    // Three hundred nested, unclosed <e> tags must fail with the document's own error type in
    // particular.
    std::string deep;
    for (int level = 0; level < 300; ++level) {
        deep += "<e>";
    }
    app::TXmlDocument document;
    EXPECT_THROW(document.LoadFromBytes(deep), app::EXmlDocumentError);
}

TEST(XmlDocument, ASavedFileReadsBackAsTheSameTree) {
    app_test::TTempFolder folder;
    // The Chinese file name checks that the save and the load handle names outside ASCII.
    const rtl::UnicodeString fileName = folder.Path() + u"发票.xml";
    SmallDocument().SaveToFile(fileName);
    app::TXmlDocument document;
    document.LoadFromFile(fileName);
    const app::TXmlElement& root = *document.DocumentElement();
    EXPECT_EQ(root.Name(), u"Kp");
    ASSERT_EQ(root.ChildCount(), 2);
    // Child(0) is Version, and Child(1) is Fpxx, whose Child(0) is Fp.
    EXPECT_EQ(root.Child(0).Text(), u"2.0");
    EXPECT_EQ(Utf8(root.Child(1).Child(0).FindChild(u"Gfmc")->Text()), "北京某某科技有限公司 & <分公司>");
    EXPECT_EQ(root.Child(1).Child(0).FindChild(u"Bz")->Text(), u"");
}

TEST(XmlDocument, AFailedSaveLeavesTheFileThatWasThere) {
    app_test::TTempFolder folder;
    const rtl::UnicodeString fileName = folder.Path() + u"发票.xml";
    // A file with known content, so the test can tell whether a save touched it.
    app_test::WriteFileBytes(fileName, "old invoice");

    app::TXmlDocument bad = SmallDocument();
    bad.DocumentElement()->AddTextChild(u"Bad", u"\U0001F600");
    EXPECT_THROW(bad.SaveToFile(fileName), app::EXmlDocumentError);
    EXPECT_EQ(app_test::ReadFileBytes(fileName), "old invoice");

    // A target in a folder that does not exist fails when the file is created.
    EXPECT_THROW(SmallDocument().SaveToFile(folder.Path() + u"没有的文件夹" + rtl::PathDelim + u"a.xml"),
                 rtl::EFCreateError);

    SmallDocument().SaveToFile(fileName);
    EXPECT_EQ(app_test::ReadFileBytes(fileName), SmallDocument().SaveToBytes()) << "replaced whole";
    // The save's temporary file sits next to the target, and no copy of it may remain.
    EXPECT_FALSE(rtl::FileExists(fileName + u".tmp")) << "no temporary file is left";
}

// An invoice of many lines, Chinese and ASCII texts by turns: larger than the blocks the save writes.
app::TXmlDocument LargeDocument() {
    app::TXmlDocument document = SmallDocument();
    app::TXmlElement& lines = document.DocumentElement()->AddChild(u"Spxx");
    for (int line = 0; line < 40000; ++line) {
        app::TXmlElement& product = lines.AddChild(u"Sph");
        // The line numbers in Xh count from 1.
        product.AddTextChild(u"Xh", rtl::IntToStr(line + 1));
        product.AddTextChild(u"Spmc", line % 2 == 0 ? u"笔记本电脑" : u"Notebook & <mouse>");
    }
    return document;
}

// What reaches the file is the whole document, and a text it cannot hold near the end stops the save with the old
// file kept and nothing half-written left, as for a small one.
TEST(XmlDocument, ALargeFileIsSavedWholeOrNotAtAll) {
    app_test::TTempFolder folder;
    const rtl::UnicodeString fileName = folder.Path() + u"发票.xml";
    app_test::WriteFileBytes(fileName, "old invoice");
    const std::string bytes = LargeDocument().SaveToBytes();
    // 2u << 20 is 2,097,152 bytes.
    ASSERT_GT(bytes.size(), 2u << 20) << "more than one block";

    app::TXmlDocument bad = LargeDocument();
    // The bad element is added to the root after the 40,000 lines, so the failure comes only after
    // most of the output has been produced.
    bad.DocumentElement()->AddTextChild(u"Bad", u"表情\U0001F600");
    EXPECT_THROW(bad.SaveToFile(fileName), app::EXmlDocumentError);
    EXPECT_EQ(app_test::ReadFileBytes(fileName), "old invoice");
    EXPECT_FALSE(rtl::FileExists(fileName + u".tmp")) << "no temporary file is left";

    LargeDocument().SaveToFile(fileName);
    EXPECT_EQ(app_test::ReadFileBytes(fileName), bytes);
}

// ASCII lines pass to the file as they are; a control character XML forbids is refused in them as in any other.
TEST(XmlDocument, AsciiTextIsCheckedForControlCharacters) {
    // Tab, LF, CR and DEL are allowed; bell and escape are not.
    for (const char16_t* text : {u"tab\tline\nreturn\r", u"bell\a", u"escape\x1B", u"\x7F"}) {
        app::TXmlDocument document = SmallDocument();
        document.DocumentElement()->AddTextChild(u"Ascii", text);
        const rtl::UnicodeStringView view(text);
        const bool allowed = view.find_first_of(u"\a\x1B") == rtl::UnicodeStringView::npos;
        if (allowed) {
            // An allowed text must appear byte for byte: CR and LF are not normalised and DEL is
            // not escaped.
            EXPECT_NE(document.SaveToBytes().find(rtl::UnicodeToAnsi(text, 936)), std::string::npos) << Utf8(text);
        } else {
            EXPECT_THROW(document.SaveToBytes(), app::EXmlDocumentError) << Utf8(text);
        }
    }
}

// A character that is not printable ASCII is found wherever it stands in a text, in the first units, the middle or
// the last few, and the text written as that character asks: kept, as an entity, converted, or refused.
TEST(XmlDocument, EachCharacterOfATextIsWrittenAsItAsksWhereverItStands) {
    const struct {
        char16_t Character;
        // Each character is written as shown: kept, turned into an entity, or converted ('中' to
        // its two GBK bytes D6 D0). NUL, 0x1F and U+FFFF are refused.
        const char* Written; // null: refused
    } cases[] = {
        {u'\t', "\t"},       {u'<', "&lt;"},     {u'&', "&amp;"},    {u'\x7F', "\x7F"},
        {u'中', "\xD6\xD0"}, {u'\x1F', nullptr}, {u'\x00', nullptr}, {u'\uFFFF', nullptr},
    };
    for (const auto& c : cases) {
        // Every length from 1 to 9 at every position gives 45 texts per character. For example,
        // length 3 at place 1 is " X ", and the expected output is a space, the written form, then
        // a space.
        for (size_t length = 1; length <= 9; ++length) {
            for (size_t place = 0; place < length; ++place) {
                rtl::UnicodeString text(length, u' ');
                text[place] = c.Character;
                std::string expected(place, ' ');
                expected += c.Written != nullptr ? c.Written : "";
                expected.append(length - place - 1, ' ');
                app::TXmlDocument document = SmallDocument();
                document.DocumentElement()->AddTextChild(u"Text", text);
                const std::string where = std::to_string(place) + " of " + std::to_string(length);
                if (c.Written == nullptr) {
                    EXPECT_THROW(document.SaveToBytes(), app::EXmlDocumentError) << where;
                } else {
                    EXPECT_NE(document.SaveToBytes().find("<Text>" + expected + "</Text>"), std::string::npos)
                        << static_cast<int>(c.Character) << " at " << where;
                }
            }
        }
    }
}

TEST(XmlDocument, AMissingFileCannotBeRead) {
    app_test::TTempFolder folder;
    app::TXmlDocument document;
    // A file that does not exist fails on opening with EFOpenError.
    EXPECT_THROW(document.LoadFromFile(folder.Path() + u"missing.xml"), rtl::EFOpenError);
}

} // namespace
