/*
 * Writes one XML document to a stream as UTF-8, one finished tag at a time. Attributes are
 * gathered as UTF-8 bytes in FBuffer, OpenTag moves them behind the tag name into FTag, and Flush
 * writes FTag with a single WriteBuffer call and empties it. BeginTag pushes each element's UTF-8
 * name on FTags so that EndTag can write the matching end tag; EndTag and EmptyTag use up the text
 * set by SetPendingText. SetStream must come first, because Flush raises a write error while no
 * stream is set.
 */
#include "xls/core/xml/XpgWriteXML.h"

#include "rtl/core/Exceptions.h"
#include "rtl/io/Streams.h"
#include "rtl/text/CodePages.h"
#include "xls/core/xml/XpgMessages.h"

namespace xls {

namespace {

// Written once per document by WriteDeclaration; every later tag also ends with LineEnd.
constexpr std::string_view Declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>";
constexpr char LineEnd = '\r';

void AppendUtf8(std::string& target, rtl::UnicodeStringView text) {
    target += rtl::UnicodeToUtf8(text);
}

// Escapes in UTF-16 first and converts afterwards, so an entity becomes its plain ASCII bytes; the
// reserve is only a lower bound, because each entity is longer than its character.
void AppendEscapedUtf8(std::string& target, rtl::UnicodeStringView text) {
    rtl::UnicodeString escaped;
    escaped.reserve(text.size());
    AppendXmlEscaped(escaped, text);
    AppendUtf8(target, escaped);
}

} // namespace

// Example: u'<' gives "&lt;", and u'a' gives an empty view, which AppendXmlEscaped takes to mean
// "copy the character as it is".
std::u16string_view XmlEntityOf(char16_t character) {
    switch (character) {
    case u'"':
        return u"&quot;";
    case u'\'':
        return u"&apos;";
    case u'&':
        return u"&amp;";
    case u'<':
        return u"&lt;";
    case u'>':
        return u"&gt;";
    default:
        return {};
    }
}

// Works one UTF-16 unit at a time, so surrogate pairs pass through unchanged; for example "a<b"
// becomes "a&lt;b".
void AppendXmlEscaped(rtl::UnicodeString& target, rtl::UnicodeStringView text) {
    for (const char16_t character : text) {
        const std::u16string_view entity = XmlEntityOf(character);
        if (entity.empty()) {
            target += character;
        } else {
            target += entity;
        }
    }
}

void TXpgStrStack::Push(std::string_view text) {
    FItems.emplace_back(text);
}

// An EndTag without a matching BeginTag ends here, before anything is written.
std::string TXpgStrStack::Pop() {
    if (FItems.empty()) {
        throw rtl::Exception(XpgMessages::EmptyStack);
    }
    std::string text = std::move(FItems.back());
    FItems.pop_back();
    return text;
}

void TXpgWriteXML::SetStream(rtl::TStream& stream) {
    FStream = &stream;
    WriteDeclaration();
}

// Assigns rather than appends, so any partly built tag in FTag is dropped.
void TXpgWriteXML::WriteDeclaration() {
    FTag.assign(Declaration);
    FTag += LineEnd;
    Flush();
}

// Example: ("r", "A&1") appends r="A&amp;1" followed by a blank, and that blank stays in front of
// the closing '>' or "/>".
void TXpgWriteXML::AddAttribute(rtl::UnicodeStringView name, rtl::UnicodeStringView value) {
    AppendUtf8(FBuffer, name);
    FBuffer += "=\"";
    AppendEscapedUtf8(FBuffer, value);
    FBuffer += "\" ";
}

void TXpgWriteXML::AppendRaw(rtl::UnicodeStringView text) {
    AppendUtf8(FBuffer, text);
}

void TXpgWriteXML::AppendEscaped(rtl::UnicodeStringView text) {
    AppendEscapedUtf8(FBuffer, text);
}

// Moves the gathered attributes into this tag and clears FBuffer, so they never carry over to the
// next tag.
void TXpgWriteXML::OpenTag(rtl::UnicodeStringView name) {
    FTag.assign(1, '<');
    AppendUtf8(FTag, name);
    if (!FBuffer.empty()) {
        FTag += ' ';
        FTag += FBuffer;
        FBuffer.clear();
    }
}

// Appends, so a start tag or text already in FTag stays in front of the end tag.
void TXpgWriteXML::CloseTag(std::string_view name) {
    FTag += "</";
    FTag += name;
    FTag += '>';
    FTag += LineEnd;
}

void TXpgWriteXML::Flush() {
    if (FStream == nullptr) {
        throw rtl::EWriteError(rtl::RtlMessages::StreamWriteError);
    }
    FStream->WriteBuffer(FTag.data(), static_cast<int32_t>(FTag.size()));
    FTag.clear();
}

// The name is pushed only after the write succeeds, so a failed write leaves the element
// unrecorded.
void TXpgWriteXML::BeginTag(rtl::UnicodeStringView name) {
    OpenTag(name);
    FTag += '>';
    FTag += LineEnd;
    Flush();
    FTags.Push(rtl::UnicodeToUtf8(name));
}

// Pop comes first, so an empty stack raises before FTag is touched. The escaped text is built in
// FBuffer and then swapped into FTag; for example, pending "1<2" in element v writes "1&lt;2</v>"
// and a carriage return.
void TXpgWriteXML::EndTag() {
    const std::string name = FTags.Pop();
    FTag.clear();
    if (!FPendingText.empty()) {
        AppendEscaped(FPendingText);
        FPendingText.clear();
        FTag.swap(FBuffer);
        FBuffer.clear();
    }
    CloseTag(name);
    Flush();
}

void TXpgWriteXML::EmptyTag(rtl::UnicodeStringView name) {
    if (!FPendingText.empty()) {
        // The moved-from string is cleared explicitly, because a move leaves it unspecified; this
        // way the text cannot be written a second time.
        const rtl::UnicodeString text = std::move(FPendingText);
        FPendingText.clear();
        WriteTextElement(name, text);
        return;
    }
    OpenTag(name);
    FTag += "/>";
    FTag += LineEnd;
    Flush();
}

// Example: with t="s" gathered, ("c", "x&y") writes <c t="s" >x&amp;y</c> and a carriage return in
// a single write.
void TXpgWriteXML::WriteTextElement(rtl::UnicodeStringView name, rtl::UnicodeStringView text) {
    OpenTag(name);
    FTag += '>';
    AppendEscapedUtf8(FTag, text);
    CloseTag(rtl::UnicodeToUtf8(name));
    Flush();
}

} // namespace xls
