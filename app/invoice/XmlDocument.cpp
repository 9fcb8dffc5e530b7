/*
 * Loads and saves a small element tree as XML. Loading first turns the bytes into UTF-8, judged by
 * a byte-order mark, by a UTF-16 start without one, or by the declaration's encoding. A subclass
 * of the kit's event reader then builds the tree and checks the structure the reader leaves
 * unchecked. Saving writes the declaration and then the tree through TXmlLineWriter to a stream, a
 * byte string or a file replaced whole.
 */
#include "app/invoice/XmlDocument.h"

#include "app/invoice/WholeFile.h"
#include "rtl/io/FileUtils.h"
#include "rtl/io/Streams.h"
#include "rtl/numbers/NumberConversions.h"
#include "rtl/text/CodePages.h"
#include "xls/core/xml/XpgReadXML.h"

namespace app {

namespace {

// Deeper documents are refused, so that no input can exhaust the stack of the recursive saving and freeing.
constexpr size_t MaxElementDepth = 256;
// A parameter or invoice file is a few kilobytes; anything near this is not one.
constexpr int64_t MaxFileSize = 16 * 1024 * 1024;

constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view Utf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view Utf16BigEndianMark = "\xFE\xFF";
// "<?" as UTF-16 without a byte-order mark (XML 1.0, appendix F).
constexpr std::string_view Utf16LittleEndianStart = std::string_view("<\0?\0", 4);
constexpr std::string_view Utf16BigEndianStart = std::string_view("\0<\0?", 4);

// Every load and save failure in this file leaves as EXmlDocumentError; the message is taken by
// value so it can be moved into the exception.
[[noreturn]] void RaiseXmlError(rtl::UnicodeString message) {
    throw EXmlDocumentError(std::move(message));
}

bool IsXmlWhitespace(char16_t unit) {
    return unit == u' ' || unit == u'\t' || unit == u'\n' || unit == u'\r';
}

// True for an empty text as well, so an element with no text stores none.
bool IsWhitespaceOnly(rtl::UnicodeStringView text) {
    for (const char16_t unit : text) {
        if (!IsXmlWhitespace(unit)) {
            return false;
        }
    }
    return true;
}

void WriteElement(TXmlLineWriter& writer, const TXmlElement& element) {
    // A leaf goes out as one element carrying its text; others as begin tag, children in order,
    // end tag.
    if (element.ChildCount() == 0) {
        writer.TextElement(element.Name(), element.Text());
        return;
    }
    writer.BeginElement(element.Name());
    for (int32_t index = 0; index < element.ChildCount(); ++index) {
        WriteElement(writer, element.Child(index));
    }
    writer.EndElement();
}

// Finds the encoding that an 8-bit file's declaration names: the reader stops at the first construct.
class TXmlDeclarationReader : public xls::TXpgReadXML {
public:
    // Only the xml declaration names an encoding. Any other processing instruction ends the search
    // too, since a declaration must come first.
    void ProcessingInstruction() override {
        if (IsLocalName(u"xml")) {
            GetRawAttribute(u"encoding", Encoding);
        }
        SetStop(true);
    }
    // A tag or comment seen first means there is no declaration, so Encoding stays empty.
    void BeginTag() override { SetStop(true); }
    void Comment() override { SetStop(true); }

    rtl::UnicodeString Encoding;
};

// Builds the tree of a document that is UTF-8 by now, whatever its declaration says, and checks what the kit's
// reader leaves to its caller: one document element, end tags that match, nothing left open.
class TXmlTreeReader : public xls::TXpgReadXML {
public:
    // Processing instructions, the declaration among them, are skipped: ToUtf8 has settled the
    // encoding already.
    void ProcessingInstruction() override {}

    void BeginTag() override {
        // QualifiedName gives UTF-8, converted to the UTF-16 names the tree holds.
        const rtl::UnicodeString name = rtl::Utf8ToUnicode(QualifiedName());
        TXmlElement* element = nullptr;
        // With nothing open the tag is at top level: the first becomes Root, any later one is a
        // second document element.
        if (FOpen.empty()) {
            if (Root) {
                RaiseXmlError(u"The XML document has a second document element <" + name + u">");
            }
            Root = std::make_unique<TXmlElement>(name);
            element = Root.get();
        } else {
            // FOpen's size is the new element's depth below the root: with 256 open the element
            // would be at level 257 and is refused.
            if (FOpen.size() >= MaxElementDepth) {
                RaiseXmlError(u"The XML document nests its elements more than " + rtl::IntToStr(MaxElementDepth) +
                              u" deep");
            }
            element = &FOpen.back()->AddChild(name);
        }
        const rtl::UnicodeString& text = GetText();
        // Text made only of XML whitespace, such as indentation between tags, is not stored.
        if (!IsWhitespaceOnly(text)) {
            element->SetText(text);
        }
        FOpen.push_back(element);
    }

    void EndTag() override {
        const rtl::UnicodeString name = rtl::Utf8ToUnicode(QualifiedName());
        // Matching only the innermost open element refuses both a stray end tag and one that
        // closes elements out of order.
        if (FOpen.empty() || FOpen.back()->Name() != name) {
            RaiseXmlError(u"The XML document closes <" + name + u"> where it is not open");
        }
        FOpen.pop_back();
    }

    // Run after Parse, because the tag callbacks never see the end of input: an empty document or
    // one cut off inside an element is refused here.
    void CheckComplete() const {
        if (!Root) {
            RaiseXmlError(u"The XML document has no document element");
        }
        if (!FOpen.empty()) {
            RaiseXmlError(u"The XML document ends inside <" + FOpen.back()->Name() + u">");
        }
    }

    std::unique_ptr<TXmlElement> Root;

private:
    std::vector<TXmlElement*> FOpen; // not owned: elements of Root's tree
};

// Each pair of bytes becomes one code unit in the given order, surrogate halves included: bytes
// 0x3C 0x00 read little-endian give 0x003C.
rtl::UnicodeString DecodeUtf16(std::string_view bytes, bool bigEndian) {
    if (bytes.size() % 2 != 0) {
        RaiseXmlError(u"The UTF-16 XML document has an odd number of bytes");
    }
    rtl::UnicodeString text;
    text.reserve(bytes.size() / 2);
    for (size_t index = 0; index < bytes.size(); index += 2) {
        const auto first = static_cast<unsigned char>(bytes[index]);
        const auto second = static_cast<unsigned char>(bytes[index + 1]);
        text += static_cast<char16_t>(bigEndian ? (first << 8) | second : (second << 8) | first);
    }
    return text;
}

rtl::UnicodeString DeclaredEncoding(std::string_view bytes) {
    TXmlDeclarationReader reader;
    rtl::TCustomMemoryStream stream(const_cast<char*>(bytes.data()), static_cast<int64_t>(bytes.size()));
    reader.Parse(stream);
    return reader.Encoding;
}

// The document as UTF-8, from the encoding its bytes show or its declaration names.
std::string ToUtf8(std::string_view bytes) {
    // A UTF-8 mark is dropped and the rest taken as UTF-8, whatever encoding the declaration
    // names.
    if (bytes.starts_with(Utf8ByteOrderMark)) {
        return std::string(bytes.substr(Utf8ByteOrderMark.size()));
    }
    // The mark, or "<?" in UTF-16 without one, settles the byte order; only a mark is skipped,
    // since the unmarked start is part of the document.
    if (bytes.starts_with(Utf16LittleEndianMark) || bytes.starts_with(Utf16LittleEndianStart)) {
        const size_t skip = bytes.starts_with(Utf16LittleEndianMark) ? Utf16LittleEndianMark.size() : 0;
        return rtl::UnicodeToUtf8(DecodeUtf16(bytes.substr(skip), false));
    }
    if (bytes.starts_with(Utf16BigEndianMark) || bytes.starts_with(Utf16BigEndianStart)) {
        const size_t skip = bytes.starts_with(Utf16BigEndianMark) ? Utf16BigEndianMark.size() : 0;
        return rtl::UnicodeToUtf8(DecodeUtf16(bytes.substr(skip), true));
    }
    // With no mark the declaration decides; no declaration, or one without an encoding, leaves the
    // bytes as they are, read as UTF-8.
    const rtl::UnicodeString encoding = DeclaredEncoding(bytes);
    if (encoding.empty()) {
        return std::string(bytes);
    }
    const uint32_t codePage = CodePageOfEncoding(encoding);
    // CodePageOfEncoding gives 0 for a name it does not know.
    if (codePage == 0) {
        RaiseXmlError(u"The XML document's encoding \"" + encoding + u"\" is not one that can be read");
    }
    if (codePage == rtl::cpUtf8) {
        return std::string(bytes);
    }
    return rtl::UnicodeToUtf8(rtl::AnsiToUnicode(bytes, codePage));
}

} // namespace

// FChildren owns the child; the returned reference stays good as the vector grows, since only the
// pointers move.
TXmlElement& TXmlElement::AddChild(rtl::UnicodeStringView name) {
    return *FChildren.emplace_back(std::make_unique<TXmlElement>(name));
}

TXmlElement& TXmlElement::AddTextChild(rtl::UnicodeStringView name, rtl::UnicodeStringView text) {
    TXmlElement& child = AddChild(name);
    child.SetText(text);
    return child;
}

// Throws rtl::EListError for an index outside 0 to ChildCount() - 1; with three children, 3 is
// refused.
TXmlElement& TXmlElement::Child(int32_t index) const {
    if (index < 0 || index >= ChildCount()) {
        throw rtl::EListError(u"List index out of bounds (" + rtl::IntToStr(index) + u")");
    }
    return *FChildren[static_cast<size_t>(index)];
}

// Gives the first child of that name in document order, or nullptr; later ones of the same name
// are reached only through Child.
TXmlElement* TXmlElement::FindChild(rtl::UnicodeStringView name) const {
    for (const std::unique_ptr<TXmlElement>& child : FChildren) {
        if (child->Name() == name) {
            return child.get();
        }
    }
    return nullptr;
}

TXmlDocument::TXmlDocument() : FEncoding(u"UTF-8") {}

// The name is checked when set, not at Save, and kept as given for the declaration.
void TXmlDocument::SetEncoding(rtl::UnicodeStringView encoding) {
    if (CodePageOfEncoding(encoding) == 0) {
        RaiseXmlError(u"An XML document cannot be saved in the encoding \"" + rtl::UnicodeString(encoding) + u"\"");
    }
    FEncoding = encoding;
}

TXmlElement& TXmlDocument::CreateDocumentElement(rtl::UnicodeStringView name) {
    FRoot = std::make_unique<TXmlElement>(name);
    return *FRoot;
}

void TXmlDocument::Save(rtl::TStream& stream) const {
    // Refused before anything reaches stream.
    if (!FRoot) {
        RaiseXmlError(u"The XML document has no document element");
    }
    TXmlLineWriter writer(stream, CodePageOfEncoding(FEncoding));
    writer.WriteDeclaration(FEncoding);
    WriteElement(writer, *FRoot);
    writer.EndDocument();
}

std::string TXmlDocument::SaveToBytes() const {
    rtl::TStringStream stream;
    Save(stream);
    return stream.DataString();
}

void TXmlDocument::SaveToFile(rtl::UnicodeStringView fileName) const {
    // Through WriteWholeFile, so a Save that throws leaves any earlier file in place.
    WriteWholeFile(fileName, [this](rtl::TStream& file) { Save(file); });
}

void TXmlDocument::LoadFromBytes(std::string_view bytes) {
    const std::string utf8 = ToUtf8(bytes);
    TXmlTreeReader reader;
    rtl::TCustomMemoryStream stream(const_cast<char*>(utf8.data()), static_cast<int64_t>(utf8.size()));
    reader.Parse(stream);
    reader.CheckComplete();
    // The old tree is replaced only once parsing and the checks have passed; on any error the
    // document keeps what it had.
    FRoot = std::move(reader.Root);
}

void TXmlDocument::LoadFromFile(rtl::UnicodeStringView fileName) {
    // The size is checked before reading, so a file over 16 MiB is never loaded into memory.
    if (rtl::FileSize(fileName) > MaxFileSize) {
        RaiseXmlError(u"The file \"" + rtl::UnicodeString(fileName) + u"\" is too large for an XML document");
    }
    rtl::TMemoryStream stream;
    stream.LoadFromFile(rtl::UnicodeString(fileName));
    LoadFromBytes(std::string_view(static_cast<const char*>(stream.Memory()), static_cast<size_t>(stream.Size())));
}

} // namespace app
