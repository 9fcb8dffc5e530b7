#pragma once
// The layout of the XML files the invoicing software reads, written as it is laid out: the declaration, then each
// element on a line of its own, indented by two blanks a level, an element without text or children as <name/>, CR LF
// line ends, names and texts in the 8-bit encoding the declaration names, the five special characters of a text as
// entities. The lines go to the stream in blocks, so that a large file is never held whole in memory.

#include "rtl/core/Exceptions.h"
#include "rtl/text/StringTypes.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rtl {
class TStream;
} // namespace rtl

namespace app {

// A file that is not a well-formed document this program can read, or a text that its encoding cannot hold.
class EXmlDocumentError : public rtl::Exception {
public:
    using rtl::Exception::Exception;
};

// The code page of an encoding name that XML files are written and read in as 8-bit text: GBK (also "GB2312",
// "CP936") or UTF-8, in any case; 0 for any other name.
uint32_t CodePageOfEncoding(rtl::UnicodeStringView encoding);

class TXmlLineWriter {
public:
    // Writes to stream (not owned) in the code page of CodePageOfEncoding.
    TXmlLineWriter(rtl::TStream& stream, uint32_t codePage);
    TXmlLineWriter(const TXmlLineWriter&) = delete;
    TXmlLineWriter& operator=(const TXmlLineWriter&) = delete;

    void WriteDeclaration(rtl::UnicodeStringView encoding);
    // <name>; the elements written until the matching EndElement are its children, one level deeper.
    void BeginElement(rtl::UnicodeStringView name);
    // </name> of the innermost element BeginElement opened; one that got no children is written <name/>.
    void EndElement();
    // <name>text</name>, or <name/> for an empty text. Raises EXmlDocumentError, with nothing of the line written, when
    // the code page cannot hold a character of it or XML 1.0 forbids one (a control character, U+FFFE, U+FFFF).
    void TextElement(rtl::UnicodeStringView name, rtl::UnicodeStringView text);
    // Ends every element still open and writes what is laid out.
    void EndDocument();

private:
    void Flush();
    void WriteOpenedElement();
    void BeginLine();
    void EndLine();
    // text as it is, in the file's code page: a name, or a text already escaped.
    void AppendEncoded(rtl::UnicodeStringView text);
    void AppendEscapedText(rtl::UnicodeStringView text);
    [[noreturn]] void RaiseUnwritable(rtl::UnicodeStringView line) const;

    rtl::TStream& FStream;
    uint32_t FCodePage;
    std::string FBytes;
    // The names of the open elements, innermost last, as the file writes them.
    std::vector<std::string> FOpenNames;
    // Whether the innermost open element's begin tag waits for its first child: without one it is an empty element.
    bool FOpenedElementWaits = false;
    // Scratch space of a text that needs converting, kept between lines.
    rtl::UnicodeString FEscaped;
};

} // namespace app
