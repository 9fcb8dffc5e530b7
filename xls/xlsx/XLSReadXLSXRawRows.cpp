#include "xls/xlsx/XLSReadXLSXRawRows.h"

#include "xls/core/xml/XpgConvert.h"
#include "xls/core/xml/XpgTextDecoder.h"
#include "xls/xlsx/XLSReadXLSXCells.h"
#include "xls/xlsx/xpgParserXLSX.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace xls {

using namespace xpgParserXLSX;

namespace {

// Rows, cells and values are three levels below the sheet data.
constexpr int32_t RawRowLevels = 3;
// More attributes than a row or cell can have leave the tag to the generic reading and its limits.
constexpr size_t RawTagAttributeLimit = 16;

constexpr char RowOpener[] = "<row";
constexpr char RowCloser[] = "</row>";
constexpr char CellOpener[] = "<c";
constexpr char CellCloser[] = "</c>";
constexpr char ValueOpener[] = "<v>";
constexpr char ValueCloser[] = "</v>";
constexpr std::string_view NamespaceDeclaration = "xmlns";

// What a byte is to the scanning, one table lookup per byte.
enum : uint8_t {
    // A blank between tags or attributes.
    ByteBlank = 1,
    // A byte that ends an attribute's name as the generic reader scans it.
    ByteEndsName = 2,
    // A byte every reading takes as the character it is: ASCII, neither a reference, markup nor a line end that would
    // be normalised.
    BytePlain = 4
};

constexpr std::array<uint8_t, 256> RawRowByteClasses = [] {
    std::array<uint8_t, 256> classes{};
    for (size_t byte = 0; byte < 0x80; ++byte) {
        const bool blank = byte == ' ' || byte == '\t' || byte == '\n' || byte == '\r';
        const bool endsName =
            blank || byte == '=' || byte == '>' || byte == '/' || byte == '?' || byte == '"' || byte == '\'';
        const bool plain = byte != '&' && byte != '<' && byte != '\r';
        classes[byte] =
            static_cast<uint8_t>((blank ? ByteBlank : 0) | (endsName ? ByteEndsName : 0) | (plain ? BytePlain : 0));
    }
    return classes;
}();

bool HasByteClass(char byte, uint8_t byteClass) {
    return (RawRowByteClasses[static_cast<unsigned char>(byte)] & byteClass) != 0;
}

bool IsXmlBlank(char byte) {
    return HasByteClass(byte, ByteBlank);
}

// The first end byte from p on, or end; plain tells whether every byte before it is plain. One pass does both, where
// nearly every text is a few bytes.
const char* FindPlain(const char* p, const char* end, char endByte, bool& plain) {
    plain = true;
    for (; p < end && *p != endByte; ++p) {
        plain &= HasByteClass(*p, BytePlain);
    }
    return p;
}

// A boolean as writers write one; false for the other forms, which the element reads.
bool ReadPlainBoolean(std::string_view bytes, bool& value) {
    value = bytes == "1" || bytes == "true";
    return value || bytes == "0" || bytes == "false";
}

// The row attributes read from their bytes, as the row element reads each.
enum class TPlainRowAttribute : uint8_t {
    R,
    Spans,
    S,
    CustomFormat,
    Ht,
    Hidden,
    CustomHeight,
    OutlineLevel,
    Collapsed,
    ThickTop,
    ThickBot,
    Ph,
    Other
};

TPlainRowAttribute PlainRowAttribute(std::string_view name) {
    static constexpr std::pair<std::string_view, TPlainRowAttribute> Names[] = {
        {"r", TPlainRowAttribute::R},
        {"spans", TPlainRowAttribute::Spans},
        {"s", TPlainRowAttribute::S},
        {"customFormat", TPlainRowAttribute::CustomFormat},
        {"ht", TPlainRowAttribute::Ht},
        {"hidden", TPlainRowAttribute::Hidden},
        {"customHeight", TPlainRowAttribute::CustomHeight},
        {"outlineLevel", TPlainRowAttribute::OutlineLevel},
        {"collapsed", TPlainRowAttribute::Collapsed},
        {"thickTop", TPlainRowAttribute::ThickTop},
        {"thickBot", TPlainRowAttribute::ThickBot},
        {"ph", TPlainRowAttribute::Ph}};
    for (const auto& [known, attribute] : Names) {
        if (name == known) {
            return attribute;
        }
    }
    return TPlainRowAttribute::Other;
}

// Sets a boolean attribute of the row through setter; false for a value not in a plain form.
bool SetPlainRowFlag(TCT_Row& row, void (TCT_Row::*setter)(bool), std::string_view value) {
    bool flag = false;
    if (!ReadPlainBoolean(value, flag)) {
        return false;
    }
    (row.*setter)(flag);
    return true;
}

// Sets attribute of the row from its plain bytes; false for a value the element is to read.
bool SetPlainRowAttribute(TCT_Row& row, TPlainRowAttribute attribute, std::string_view value) {
    switch (attribute) {
    case TPlainRowAttribute::R:
        row.SetR(XmlBytesToIntDef(value, 0));
        return true;
    case TPlainRowAttribute::Spans:
        // Only a hint of the row's extent, which no stored cell or row depends on: not read.
        return true;
    case TPlainRowAttribute::S:
        row.SetS(rtl::UnicodeString(value.begin(), value.end()));
        return true;
    case TPlainRowAttribute::Ht: {
        double height = 0;
        row.SetHt(TryXmlBytesToFloat(value, height) ? height : 0);
        return true;
    }
    case TPlainRowAttribute::OutlineLevel:
        row.SetOutlineLevel(XmlBytesToIntDef(value, 0));
        return true;
    case TPlainRowAttribute::CustomFormat:
        return SetPlainRowFlag(row, &TCT_Row::SetCustomFormat, value);
    case TPlainRowAttribute::Hidden:
        return SetPlainRowFlag(row, &TCT_Row::SetHidden, value);
    case TPlainRowAttribute::CustomHeight:
        return SetPlainRowFlag(row, &TCT_Row::SetCustomHeight, value);
    case TPlainRowAttribute::Collapsed:
        return SetPlainRowFlag(row, &TCT_Row::SetCollapsed, value);
    case TPlainRowAttribute::ThickTop:
        return SetPlainRowFlag(row, &TCT_Row::SetThickTop, value);
    case TPlainRowAttribute::ThickBot:
        return SetPlainRowFlag(row, &TCT_Row::SetThickBot, value);
    case TPlainRowAttribute::Ph:
        return SetPlainRowFlag(row, &TCT_Row::SetPh, value);
    default:
        return false;
    }
}

// Whether the literal text (without its terminating zero) starts at p; its length known here, the comparison is a
// few instructions.
template <size_t N>
bool StartsWith(const char* p, const char* end, const char (&text)[N]) {
    return static_cast<size_t>(end - p) >= N - 1 && std::memcmp(p, text, N - 1) == 0;
}

// Whether a begin or end tag named as opener (with its "<" or "</") starts at p and its name ends there.
template <size_t N>
bool OpensTag(const char* p, const char* end, const char (&opener)[N]) {
    if (!StartsWith(p, end, opener) || p + N - 1 == end) {
        return false;
    }
    const char after = p[N - 1];
    return IsXmlBlank(after) || after == '>' || after == '/';
}

} // namespace

TXLSReadXLSXRawRows::TXLSReadXLSXRawRows(const TXpgSchemeReader<TUnit>& reader, TCT_SheetData& sheetData,
                                         TXLSReadXLSXCells* plainCells)
    : FReader(reader), FSheetData(sheetData), FPlainCells(plainCells), FAttributeArray(RawTagAttributeLimit) {}

const char* TXLSReadXLSXRawRows::ReadRaw(const char* lessThan, const char* end) {
    if (&FReader.Current() != &FSheetData || !FReader.ReadsChildrenAsWritten(RawRowLevels)) {
        return lessThan;
    }
    FEnd = end;
    const char* next = ScanRow(lessThan);
    if (next == nullptr) {
        return lessThan;
    }
    EmitRow();
    ++FRawRowCount;
    return next;
}

// Only blanks may stand between the tags of a row read here: the generic reading decodes other text after a begin tag
// (and raises for a bad reference in it), and a CDATA section, comment or declaration is its to read.
const char* TXLSReadXLSXRawRows::NextTag(const char* p) const {
    while (p < FEnd && IsXmlBlank(*p)) {
        ++p;
    }
    if (FEnd - p < 2 || *p != '<' || p[1] == '!' || p[1] == '?') {
        return nullptr;
    }
    return p;
}

const char* TXLSReadXLSXRawRows::ScanAttributes(const char* p, TTagAttributes& attributes, bool& empty) {
    attributes = {FAttributes.size(), 0};
    for (;;) {
        while (p < FEnd && IsXmlBlank(*p)) {
            ++p;
        }
        if (p == FEnd) {
            return nullptr;
        }
        if (*p == '>' || (*p == '/' && p + 1 < FEnd && p[1] == '>')) {
            empty = *p == '/';
            return p + (empty ? 2 : 1);
        }
        const char* nameStart = p;
        while (p < FEnd && !HasByteClass(*p, ByteEndsName)) {
            ++p;
        }
        const std::string_view name(nameStart, static_cast<size_t>(p - nameStart));
        if (name.empty() || (name[0] == 'x' && name.starts_with(NamespaceDeclaration)) || FEnd - p < 2 || *p != '=' ||
            (p[1] != '"' && p[1] != '\'') || attributes.Count == RawTagAttributeLimit) {
            return nullptr;
        }
        const char* valueStart = p + 2;
        bool plain = false;
        const char* close = FindPlain(valueStart, FEnd, p[1], plain);
        if (close == FEnd) {
            return nullptr;
        }
        FAttributes.push_back({name, std::string_view(valueStart, static_cast<size_t>(close - valueStart)), plain});
        ++attributes.Count;
        p = close + 1;
    }
}

const char* TXLSReadXLSXRawRows::ScanRow(const char* lessThan) {
    if (!OpensTag(lessThan, FEnd, RowOpener)) {
        return nullptr;
    }
    FAttributes.clear();
    FCells.clear();
    bool empty = false;
    const char* p = ScanAttributes(lessThan + sizeof(RowOpener) - 1, FRowAttributes, empty);
    if (p == nullptr || empty) {
        return p;
    }
    for (;;) {
        p = NextTag(p);
        if (p == nullptr) {
            return nullptr;
        }
        if (StartsWith(p, FEnd, RowCloser)) {
            return p + sizeof(RowCloser) - 1;
        }
        p = ScanCell(p);
        if (p == nullptr) {
            return nullptr;
        }
    }
}

// A cell is <c .../>, <c ...></c> or <c ...><v>value</v></c>; its value's text is decoded as the generic reader
// decodes it.
const char* TXLSReadXLSXRawRows::ScanCell(const char* lessThan) {
    if (!OpensTag(lessThan, FEnd, CellOpener)) {
        return nullptr;
    }
    TCellTag& cell = FCells.emplace_back();
    bool empty = false;
    const char* p = ScanAttributes(lessThan + sizeof(CellOpener) - 1, cell.Attributes, empty);
    if (p == nullptr || empty) {
        return p;
    }
    p = NextTag(p);
    if (p != nullptr && StartsWith(p, FEnd, ValueOpener)) {
        const char* valueStart = p + sizeof(ValueOpener) - 1;
        const char* valueEnd = FindPlain(valueStart, FEnd, '<', cell.PlainValue);
        if (!StartsWith(valueEnd, FEnd, ValueCloser)) {
            return nullptr;
        }
        cell.HasValue = true;
        cell.Value = std::string_view(valueStart, static_cast<size_t>(valueEnd - valueStart));
        p = NextTag(valueEnd + sizeof(ValueCloser) - 1);
    }
    if (p == nullptr || !StartsWith(p, FEnd, CellCloser)) {
        return nullptr;
    }
    return p + sizeof(CellCloser) - 1;
}

template <class TElement>
void TXLSReadXLSXRawRows::Assign(TElement& element, const TTagAttributes& attributes) {
    // As the generic reading enters a child: it occurred, and takes the tag's attributes when there are any.
    element.SetFlags(xpgOccurred);
    if (attributes.Count == 0) {
        return;
    }
    for (size_t i = 0; i < attributes.Count; ++i) {
        const TRawAttribute& attribute = FAttributes[attributes.First + i];
        FAttributeArray[i].SetRaw(attribute.Name, attribute.Value);
    }
    FAttributeList.SetRaw(FAttributeArray, static_cast<int32_t>(attributes.Count));
    element.AssignAttributes(FAttributeList);
}

// The calls the element classes make for the same constructs, in the same order.
void TXLSReadXLSXRawRows::EmitRow() {
    TCT_Row& row = FSheetData.GetRow();
    row.Clear();
    if (FPlainCells == nullptr || !AssignPlainRow(row)) {
        row.Clear();
        Assign(row, FRowAttributes);
    }
    TCT_Cell& cell = row.GetCell();
    rtl::UnicodeString value;
    for (const TCellTag& tag : FCells) {
        if (EmitPlainCell(row, tag)) {
            continue;
        }
        cell.Clear();
        Assign(cell, tag.Attributes);
        if (tag.HasValue) {
            XpgDecodeText(tag.Value, value);
            cell.SetV(value);
            cell.SetHasV(true);
            cell.HandleElementEnd();
        }
        row.HandleElementEnd();
    }
    FSheetData.HandleElementEnd();
}

bool TXLSReadXLSXRawRows::AssignPlainRow(TCT_Row& row) const {
    row.SetFlags(xpgOccurred);
    uint32_t seen = 0;
    for (size_t i = 0; i < FRowAttributes.Count; ++i) {
        const TRawAttribute& raw = FAttributes[FRowAttributes.First + i];
        const TPlainRowAttribute attribute = PlainRowAttribute(raw.Name);
        const uint32_t bit = 1U << static_cast<uint32_t>(attribute);
        // Each attribute once: the element's own handling of a repeated one is left to it.
        if ((seen & bit) != 0 || !raw.Plain || !SetPlainRowAttribute(row, attribute, raw.Value)) {
            return false;
        }
        seen |= bit;
    }
    return true;
}

bool TXLSReadXLSXRawRows::PlainCell(const TCellTag& tag, TXLSPlainCell& plain) const {
    enum : uint8_t { HasR = 1, HasS = 2, HasT = 4 };
    uint8_t seen = 0;
    for (size_t i = 0; i < tag.Attributes.Count; ++i) {
        const TRawAttribute& attribute = FAttributes[tag.Attributes.First + i];
        const std::string_view name = attribute.Name;
        const std::string_view value = attribute.Value;
        if (!attribute.Plain) {
            return false;
        }
        // Each attribute once: the element's own handling of a repeated one is left to it.
        if (name == "r" && (seen & HasR) == 0) {
            seen |= HasR;
            plain.R = value;
        } else if (name == "s" && (seen & HasS) == 0) {
            seen |= HasS;
            plain.S = value;
        } else if (name == "t" && (seen & HasT) == 0 && (value == "n" || value == "s")) {
            seen |= HasT;
            plain.SharedString = value == "s";
        } else {
            return false;
        }
    }
    if (tag.HasValue) {
        plain.V = tag.Value;
    }
    return !tag.HasValue || tag.PlainValue;
}

bool TXLSReadXLSXRawRows::EmitPlainCell(const TCT_Row& row, const TCellTag& tag) {
    TXLSPlainCell plain;
    return FPlainCells != nullptr && PlainCell(tag, plain) && FPlainCells->DoPlainCell(row, plain);
}

} // namespace xls
