#include "app/invoice/XmlLineWriter.h"

#include "app/invoice/TextEncoding.h"
#include "rtl/io/Streams.h"
#include "rtl/text/CodePages.h"
#include "rtl/text/StringUtils.h"
#include "xls/core/xml/XpgWriteXML.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace app {

namespace {

// The lines gathered before they go to the stream in one write, and the room kept for the line that reaches that size:
// the buffer never grows (and is never held twice while it would) for lines shorter than that room.
constexpr size_t BlockSize = 1 << 20;
constexpr size_t LineRoom = 1 << 16;
constexpr size_t IndentPerLevel = 2;

// Tab, line feed and carriage return are the only control characters XML 1.0 allows.
bool IsPlainAscii(char16_t unit) {
    return unit < 0x80 && (unit >= 0x20 || unit == u'\t' || unit == u'\n' || unit == u'\r');
}

// Whether every unit is printable ASCII (0x20 to 0x7F), four units at a time: a unit of 0x80 or more has a bit of
// 0xFF80 set, and below that a unit under 0x20 borrows into its top bit when 0x20 is taken from it (a borrow passed on
// to the next unit marks that one too, but only where the text already has such a unit).
bool IsPrintableAscii(rtl::UnicodeStringView text) {
    constexpr uint64_t AboveAscii = 0xFF80'FF80'FF80'FF80;
    constexpr uint64_t Spaces = 0x0020'0020'0020'0020;
    constexpr uint64_t TopBits = 0x8000'8000'8000'8000;
    size_t index = 0;
    for (; index + 4 <= text.size(); index += 4) {
        uint64_t units = 0;
        std::memcpy(&units, text.data() + index, sizeof units);
        if ((units & AboveAscii) != 0 || ((units - Spaces) & TopBits) != 0) {
            return false;
        }
    }
    return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(index), text.end(),
                       [](char16_t unit) { return unit >= 0x20 && unit < 0x80; });
}

// Both encodings of the files write ASCII as its own bytes: a text of plain ASCII, most of an invoice file (tags,
// numbers, codes), is laid out without a conversion. Printable ASCII is told without a branch a unit; only a text with
// another unit is read unit by unit.
bool IsPlainAscii(rtl::UnicodeStringView text) {
    return IsPrintableAscii(text) ||
           std::all_of(text.begin(), text.end(), [](char16_t unit) { return IsPlainAscii(unit); });
}

// Written in place after one resize: a character at a time, the string checks its room for every byte.
void AppendAscii(std::string& bytes, rtl::UnicodeStringView text) {
    const size_t start = bytes.size();
    bytes.resize(start + text.size());
    std::transform(text.begin(), text.end(), bytes.begin() + static_cast<std::ptrdiff_t>(start),
                   [](char16_t unit) { return static_cast<char>(unit); });
}

// The ASCII characters written as an entity, in a table made at start-up: the ASCII texts of an invoice file are read
// for them character by character.
const std::array<bool, 0x80> AsciiWrittenAsEntity = [] {
    std::array<bool, 0x80> table{};
    for (char16_t ascii = 0; ascii < table.size(); ++ascii) {
        table[ascii] = !xls::XmlEntityOf(ascii).empty();
    }
    return table;
}();

} // namespace

uint32_t CodePageOfEncoding(rtl::UnicodeStringView encoding) {
    const rtl::UnicodeString name = rtl::UpperCase(encoding);
    if (name == u"GBK" || name == u"GB2312" || name == u"CP936") {
        return rtl::cpSimplifiedChinese;
    }
    if (name == u"UTF-8" || name == u"UTF8") {
        return rtl::cpUtf8;
    }
    return 0;
}

TXmlLineWriter::TXmlLineWriter(rtl::TStream& stream, uint32_t codePage) : FStream(stream), FCodePage(codePage) {
    FBytes.reserve(BlockSize + LineRoom);
}

void TXmlLineWriter::WriteDeclaration(rtl::UnicodeStringView encoding) {
    AppendEncoded(u"<?xml version=\"1.0\" encoding=\"" + rtl::UnicodeString(encoding) + u"\"?>");
    EndLine();
}

void TXmlLineWriter::BeginElement(rtl::UnicodeStringView name) {
    WriteOpenedElement();
    const size_t nameStart = FBytes.size();
    AppendEncoded(name);
    FOpenNames.emplace_back(FBytes, nameStart);
    FBytes.resize(nameStart);
    FOpenedElementWaits = true;
}

void TXmlLineWriter::EndElement() {
    const std::string name = std::move(FOpenNames.back());
    FOpenNames.pop_back();
    BeginLine();
    FBytes += FOpenedElementWaits ? "<" : "</";
    FBytes += name;
    FBytes += FOpenedElementWaits ? "/>" : ">";
    FOpenedElementWaits = false;
    EndLine();
}

// The begin tag of the innermost open element, once it is known to have children.
void TXmlLineWriter::WriteOpenedElement() {
    if (!FOpenedElementWaits) {
        return;
    }
    FOpenedElementWaits = false;
    FBytes.append((FOpenNames.size() - 1) * IndentPerLevel, ' ');
    FBytes += '<';
    FBytes += FOpenNames.back();
    FBytes += '>';
    EndLine();
}

// A line that cannot be written is taken back whole: the caller may report it and go on.
void TXmlLineWriter::TextElement(rtl::UnicodeStringView name, rtl::UnicodeStringView text) {
    WriteOpenedElement();
    const size_t lineStart = FBytes.size();
    BeginLine();
    FBytes += '<';
    try {
        AppendEncoded(name);
        if (text.empty()) {
            FBytes += "/>";
        } else {
            FBytes += '>';
            AppendEscapedText(text);
            FBytes += "</";
            AppendEncoded(name);
            FBytes += '>';
        }
    } catch (...) {
        FBytes.resize(lineStart);
        throw;
    }
    EndLine();
}

void TXmlLineWriter::EndDocument() {
    while (!FOpenNames.empty()) {
        EndElement();
    }
    Flush();
}

void TXmlLineWriter::Flush() {
    if (!FBytes.empty()) {
        FStream.WriteBuffer(FBytes.data(), static_cast<int32_t>(FBytes.size()));
        FBytes.clear();
    }
}

void TXmlLineWriter::BeginLine() {
    FBytes.append(FOpenNames.size() * IndentPerLevel, ' ');
}

void TXmlLineWriter::EndLine() {
    FBytes += "\r\n";
    if (FBytes.size() >= BlockSize) {
        Flush();
    }
}

// Converted once and checked by the way back; only a text that does not hold is searched for its character.
void TXmlLineWriter::AppendEncoded(rtl::UnicodeStringView text) {
    if (IsPlainAscii(text)) {
        AppendAscii(FBytes, text);
        return;
    }
    const std::string bytes = rtl::UnicodeToAnsi(text, FCodePage);
    if (!HoldsXmlText(text, bytes, FCodePage)) {
        RaiseUnwritable(text);
    }
    FBytes += bytes;
}

void TXmlLineWriter::AppendEscapedText(rtl::UnicodeStringView text) {
    if (IsPlainAscii(text) &&
        std::none_of(text.begin(), text.end(), [](char16_t unit) { return AsciiWrittenAsEntity[unit]; })) {
        AppendAscii(FBytes, text);
        return;
    }
    FEscaped.clear();
    xls::AppendXmlEscaped(FEscaped, text);
    AppendEncoded(FEscaped);
}

void TXmlLineWriter::RaiseUnwritable(rtl::UnicodeStringView line) const {
    throw EXmlDocumentError(u"The XML file cannot hold the character " +
                            CharacterCode(line, FindCharacterNotInXml(line, FCodePage)) + u" of " +
                            rtl::UnicodeString(line));
}

} // namespace app
