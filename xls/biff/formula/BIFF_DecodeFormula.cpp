/*
 * Turns BIFF8 formula token buffers into formula text with a stack of texts: operand tokens push a
 * text and operator and function tokens replace the top entries with their combination. A buffer
 * may start with a one-byte prefix or with a prefix that gives the length of the array constants'
 * data at its tail, which is read in token order alongside the tokens. A second walk only sizes
 * tokens: it finds the kind of result a token sequence computes and rewrites a shared formula's
 * relative references as absolute ones in place. TBIFFModelLookup answers the decoder's name and
 * external-sheet queries from the workbook model for TBIFFFormulaDecoder.
 */
#include "xls/biff/formula/BIFF_DecodeFormula.h"

#include "rtl/numbers/FormatSettings.h"
#include "rtl/numbers/NumberConversions.h"
#include "rtl/text/Format.h"
#include "xls/biff/BIFF_Messages.h"
#include "xls/biff/stream/BIFF_Bytes.h"
#include "xls/biff/stream/BIFF_Utils.h"
#include "xls/core/base/XLSPlatform.h"
#include "xls/core/base/Xc12Utils5.h"
#include "xls/core/formula/decoder/XLSFormulaDecoder.h"
#include "xls/core/formula/functions/BIFF_ExcelFunc.h"
#include "xls/core/model/workbook/Xc12Manager5.h"
#include "xls/core/model/worksheet/Xc12DataWorksheet5.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace xls {

namespace {

// Token ids by their reference-class form (PtgRefClassId), MS-XLS 2.5.198.
constexpr uint8_t PtgEnd = 0x00;
constexpr uint8_t PtgTbl = 0x02;
constexpr uint8_t PtgAdd = 0x03;
constexpr uint8_t PtgPower = 0x07;
constexpr uint8_t PtgConcat = 0x08;
constexpr uint8_t PtgLt = 0x09;
constexpr uint8_t PtgNe = 0x0E;
constexpr uint8_t PtgIsect = 0x0F;
constexpr uint8_t PtgUnion = 0x10;
constexpr uint8_t PtgRange = 0x11;
constexpr uint8_t PtgUplus = 0x12;
constexpr uint8_t PtgUminus = 0x13;
constexpr uint8_t PtgPercent = 0x14;
constexpr uint8_t PtgParen = 0x15;
constexpr uint8_t PtgMissArg = 0x16;
constexpr uint8_t PtgStr = 0x17;
constexpr uint8_t PtgExtend = 0x18;
constexpr uint8_t PtgAttr = 0x19;
constexpr uint8_t PtgErr = 0x1C;
constexpr uint8_t PtgBool = 0x1D;
constexpr uint8_t PtgInt = 0x1E;
constexpr uint8_t PtgNum = 0x1F;
constexpr uint8_t PtgArray = 0x20;
constexpr uint8_t PtgFunc = 0x21;
constexpr uint8_t PtgFuncVar = 0x22;
constexpr uint8_t PtgName = 0x23;
constexpr uint8_t PtgRef = 0x24;
constexpr uint8_t PtgArea = 0x25;
constexpr uint8_t PtgMemArea = 0x26;
constexpr uint8_t PtgMemErr = 0x27;
constexpr uint8_t PtgMemNoMem = 0x28;
constexpr uint8_t PtgMemFunc = 0x29;
constexpr uint8_t PtgRefErr = 0x2A;
constexpr uint8_t PtgAreaErr = 0x2B;
constexpr uint8_t PtgRefN = 0x2C;
constexpr uint8_t PtgAreaN = 0x2D;
constexpr uint8_t PtgMemAreaN = 0x2E;
constexpr uint8_t PtgMemNoMemN = 0x2F;
constexpr uint8_t PtgFuncCE = 0x38;
constexpr uint8_t PtgNameX = 0x39;
constexpr uint8_t PtgRef3d = 0x3A;
constexpr uint8_t PtgArea3d = 0x3B;
constexpr uint8_t PtgRefErr3d = 0x3C;
constexpr uint8_t PtgAreaErr3d = 0x3D;
// The prefix bytes of the buffers the reader stores.
constexpr uint8_t PrefixWithExtra = 0xFE;
constexpr uint8_t PrefixTokens = 0xFF;
constexpr int32_t PrefixWithExtraSize = 3;

// PtgRefN and PtgAreaN become PtgRef and PtgArea of the same class.
constexpr uint8_t RelativeToAbsolute = PtgRefN - PtgRef;

// PtgAttr (MS-XLS 2.5.198.37 ff.) flags.
constexpr uint8_t AttrChoose = 0x04;
constexpr uint8_t AttrSum = 0x10;
constexpr uint8_t AttrSpace = 0x40;

// PtgExtend's eptg values (MS-XLS 2.5.198.44 ff.) by the size of their token.
constexpr uint8_t EptgElfRw = 0x06;
constexpr uint8_t EptgElfCol = 0x07;
constexpr std::array<uint8_t, 9> EptgSixBytes = {0x01, 0x02, 0x03, 0x0C, 0x0D, 0x0E, 0x0F, 0x10, 0x1D};
constexpr std::array<uint8_t, 2> EptgFifteenBytes = {0x0A, 0x0B};
constexpr int32_t EptgUnknownSize = 2;

// A column field: the column in bits 0-13, bit 14 a relative column, bit 15 a relative row. A relative column or row
// of PtgRefN and PtgAreaN is an offset from the formula's cell: a signed byte, a signed 16-bit row.
constexpr uint16_t ColRelative = 0x4000;
constexpr uint16_t RowRelative = 0x8000;
constexpr uint16_t ColumnBits = 0x3FFF;
constexpr uint16_t FlagBits = 0xC000;
// Relative references resolved against a base cell wrap modulo these counts rather than leaving
// the sheet.
constexpr int32_t BIFF8Columns = 256;
constexpr int32_t BIFF8Rows = 65536;

// Array constant values (MS-XLS 2.5.198.103 SerAr) are a type byte and 8 bytes, except strings.
constexpr uint8_t SerEmpty = 0x00;
constexpr uint8_t SerNum = 0x01;
constexpr uint8_t SerStr = 0x02;
constexpr uint8_t SerBool = 0x04;
constexpr uint8_t SerErr = 0x10;
constexpr int32_t SerValueSize = 9;
constexpr std::u16string_view ArrayRowSeparator = u";";

// Indexed by id - PtgAdd, so ids 0x03 to 0x0E map in order: PtgPower 0x07 gives index 4, "^", and
// PtgNe 0x0E gives index 11, "<>".
constexpr std::array<std::u16string_view, 12> OperatorTexts = {u"+", u"-",  u"*", u"/",  u"^", u"&",
                                                               u"<", u"<=", u"=", u">=", u">", u"<>"};

// The fixed sizes of the tokens that have one, by reference-class id; 0 for the others.
struct TFixedSize {
    uint8_t Id;
    uint8_t Size;
};
// Sizes count the id byte: PtgRef's 5 is the id, a 2-byte row and a 2-byte column field. Ids left
// out get 0, which the decoder treats as an unknown token.
constexpr TFixedSize DecoderSizes[] = {
    {PtgErr, 2},     {PtgBool, 2},    {PtgInt, 3},      {PtgNum, 9},        {PtgArray, 8},   {PtgFunc, 3},
    {PtgFuncVar, 4}, {PtgName, 5},    {PtgRef, 5},      {PtgArea, 9},       {PtgMemArea, 7}, {PtgMemErr, 7},
    {PtgMemFunc, 3}, {PtgRefErr, 5},  {PtgAreaErr, 9},  {PtgRefN, 5},       {PtgAreaN, 9},   {PtgNameX, 7},
    {PtgRef3d, 7},   {PtgArea3d, 11}, {PtgRefErr3d, 7}, {PtgAreaErr3d, 11},
};
// The tokens a shared formula may hold that the walk passes unchanged; the mem tokens' subexpressions are walked.
constexpr TFixedSize SharedFormulaSizes[] = {
    {PtgTbl, 5},     {PtgErr, 2},      {PtgBool, 2},       {PtgInt, 3},    {PtgNum, 9},     {PtgArray, 8},
    {PtgFunc, 3},    {PtgFuncVar, 4},  {PtgName, 5},       {PtgRef, 5},    {PtgArea, 9},    {PtgMemArea, 7},
    {PtgMemErr, 7},  {PtgMemNoMem, 7}, {PtgMemFunc, 3},    {PtgRefErr, 5}, {PtgAreaErr, 9}, {PtgRefN, 5},
    {PtgAreaN, 9},   {PtgMemAreaN, 3}, {PtgMemNoMemN, 3},  {PtgFuncCE, 3}, {PtgNameX, 7},   {PtgRef3d, 7},
    {PtgArea3d, 11}, {PtgRefErr3d, 7}, {PtgAreaErr3d, 11},
};

// Every id listed is below 0x40, so it fits the 64 slots; slots of unlisted ids stay 0 from the
// value-initialized table.
template <size_t N>
constexpr std::array<uint8_t, 64> MakeSizeTable(const TFixedSize (&sizes)[N]) {
    std::array<uint8_t, 64> table{};
    for (const TFixedSize& size : sizes) {
        table[size.Id] = size.Size;
    }
    return table;
}
constexpr std::array<uint8_t, 64> DecoderSizeTable = MakeSizeTable(DecoderSizes);
constexpr std::array<uint8_t, 64> SharedFormulaSizeTable = MakeSizeTable(SharedFormulaSizes);

// The operators, PtgParen and PtgMissArg are one byte; PtgIsect is too, but the decoder does not know it.
bool IsOneByteToken(uint8_t id) {
    // Covers 0x03 to 0x16 except 0x0F, so PtgUnion 0x10 and PtgRange 0x11 count as one byte while
    // PtgIsect does not.
    return id >= PtgAdd && id <= PtgMissArg && id != PtgIsect;
}

// The bytes of a buffer read front to back, each field checked against what is left.
class TTokenReader {
public:
    // Offsets passed to the field readers count from the current token's id byte, not from the
    // buffer's start.
    explicit TTokenReader(std::span<const uint8_t> bytes) : FBytes(bytes) {}

    int32_t Position() const { return FPosition; }
    // The bytes end size bytes earlier; the position may then lie past them, which ends the reading.
    void DropTail(int32_t size) { FBytes = FBytes.first(FBytes.size() - std::min<size_t>(size, FBytes.size())); }
    // Can be negative once DropTail has cut the bytes below the position; AtEnd treats that as the
    // end.
    int32_t Left() const { return static_cast<int32_t>(FBytes.size()) - FPosition; }
    bool AtEnd() const { return Left() <= 0; }
    // The token at the position is size bytes long; raises when fewer are left.
    void Need(int64_t size) const {
        if (size > Left()) {
            throw EBIFFError(rtl::Format(BIFFMessages::TokenPastEnd, {FBytes[FPosition], size, Left()}));
        }
    }
    // Fields of the token at the position, by their offset from its id; callers have checked the token's size.
    uint8_t Byte(int32_t offset) const { return FieldOf(offset, 1)[0]; }
    uint16_t Word(int32_t offset) const { return LoadUInt16LE(FieldOf(offset, 2)); }
    std::span<const uint8_t> From(int32_t offset) const { return FBytes.subspan(FPosition + offset); }
    void Skip(int32_t size) { FPosition += size; }

private:
    const uint8_t* FieldOf(int32_t offset, int32_t size) const {
        Need(offset + size);
        return &FBytes[static_cast<size_t>(FPosition + offset)];
    }

    std::span<const uint8_t> FBytes;
    int32_t FPosition = 0;
};

// The byte size of the PtgStr at the reader's position.
int32_t StringTokenSize(const TTokenReader& reader) {
    // Three header bytes (id, character count at offset 1, flags at offset 2) plus the character
    // bytes that count and flags give.
    return 3 + static_cast<int32_t>(FlaggedCharacterBytes(reader.Byte(2), reader.Byte(1)));
}

int32_t AttrTokenSize(const TTokenReader& reader) {
    // A choose attribute carries a jump table of count + 1 words after its 4 header bytes: a count
    // of 3 gives 6 + 6 = 12 bytes.
    return (reader.Byte(1) & AttrChoose) != 0 ? 6 + 2 * reader.Word(2) : 4;
}

// A relative column or row of PtgRefN and PtgAreaN resolved against the formula's cell, wrapping round the sheet.
int32_t ResolveColumn(uint16_t field, int32_t baseCol) {
    // An absolute column keeps only the low byte of the field. A relative one adds a signed byte:
    // base 250 with 0x0A gives 260, which wraps to 4; base 2 with 0xFB (-5) gives -3, which wraps
    // to 253.
    if ((field & ColRelative) == 0) {
        return field & 0xFF;
    }
    const int32_t col = baseCol + static_cast<int8_t>(field & 0xFF);
    return ((col % BIFF8Columns) + BIFF8Columns) % BIFF8Columns;
}

// The unsigned row is added as an offset modulo 65536: base row 10 with row 0xFFFF gives 65545,
// which wraps to 9, the row above.
int32_t ResolveRow(uint16_t row, uint16_t field, int32_t baseRow) {
    if ((field & RowRelative) == 0) {
        return row;
    }
    return (((baseRow + row) % BIFF8Rows) + BIFF8Rows) % BIFF8Rows;
}

rtl::UnicodeString CellText(int32_t col, int32_t row, uint16_t field) {
    // A clear flag bit marks the column or row absolute, which is what CellRefToStr is told.
    return CellRefToStr(col, row, (field & ColRelative) == 0, (field & RowRelative) == 0);
}

// Decodes one buffer.
class TBIFFDecodeRun {
public:
    // The argument and array column separators are single characters; numbers are printed with
    // invariant settings except for the decimal separator.
    TBIFFDecodeRun(int32_t sheetIndex, int32_t baseCol, int32_t baseRow, const TDecodeLookupEvent& lookup,
                   const TBIFFDecodeSeparators& separators)
        : FSheetIndex(sheetIndex), FBaseCol(baseCol), FBaseRow(baseRow), FLookup(lookup),
          FArgumentSeparator(1, separators.Argument), FArrayColumnSeparator(1, separators.ArrayColumn),
          FTrueText(separators.TrueText), FFalseText(separators.FalseText) {
        FNumberSettings = rtl::TFormatSettings::Invariant();
        FNumberSettings.DecimalSeparator = separators.Decimal;
    }

    // FBuffer is kept for TakeExtraData, which must cut the extra data from the whole buffer
    // rather than from what is left.
    rtl::UnicodeString Decode(std::span<const uint8_t> buffer) {
        FBuffer = buffer;
        TTokenReader reader(buffer);
        while (!reader.AtEnd() && DecodeToken(reader)) {
        }
        // Only the top entry is the result; texts left below it by unbalanced tokens are dropped.
        return FStack.empty() ? rtl::UnicodeString(BIFFMessages::EmptyFormula) : FStack.back();
    }

private:
    // The prefix 0xFE and its length N, wherever it stands: the last N bytes of the buffer are the data of the array
    // constants, and the tokens end where they begin.
    void TakeExtraData(TTokenReader& reader) {
        reader.Need(PrefixWithExtraSize);
        // The length is capped at the buffer size so that last() stays in range. For a 20-byte
        // buffer with length 6 at its start, tokens are read from byte 3 to 13 and bytes 14 to 19
        // become FExtra.
        const size_t extra = std::min<size_t>(reader.Word(1), FBuffer.size());
        reader.Skip(PrefixWithExtraSize);
        reader.DropTail(static_cast<int32_t>(extra));
        // Each such prefix replaces any earlier extra data, so array constants read from the
        // latest one.
        FExtra = TTokenReader(FBuffer.last(extra));
    }

    void Push(rtl::UnicodeString text) { FStack.push_back(std::move(text)); }
    void PushMissing() { Push(BIFFMessages::ValueMissing); }

    // With fewer than two operands the missing-value marker is pushed and nothing is consumed. No
    // parentheses are added: "A1" and "B1" with PtgAdd give "A1+B1"; PtgParen supplies the
    // brackets.
    void Infix(rtl::UnicodeStringView op) {
        if (FStack.size() < 2) {
            PushMissing();
            return;
        }
        rtl::UnicodeString right = std::move(FStack.back());
        FStack.pop_back();
        FStack.back() += op;
        FStack.back() += right;
    }

    // The top text between before and after; "<Val missing>" when there is none.
    void Wrap(rtl::UnicodeStringView before, rtl::UnicodeStringView after) {
        if (FStack.empty()) {
            PushMissing();
            return;
        }
        FStack.back().insert(0, before);
        FStack.back() += after;
    }

    // Returns false when decoding ends with the token.
    bool DecodeToken(TTokenReader& reader) {
        const uint8_t raw = reader.From(0)[0];
        const uint8_t id = PtgRefClassId(raw);
        // Both prefixes are tested on the raw byte before the id matters, and each takes no stack
        // entry.
        if (raw == PrefixTokens) {
            reader.Skip(1);
            return true;
        }
        if (raw == PrefixWithExtra) {
            TakeExtraData(reader);
            return true;
        }
        // A raw byte of 0x80 or above is no token id; PtgEnd stops decoding without pushing a
        // message.
        if (raw >= 0x80 || id == PtgEnd) {
            return Unknown(raw, id == PtgEnd);
        }
        int32_t size = DecoderSizeTable[id];
        if (IsOneByteToken(id)) {
            // The one-byte tokens have no entry in the size table and would otherwise read as
            // unknown.
            size = 1;
        } else if (id == PtgStr) {
            size = StringTokenSize(reader);
        } else if (id == PtgAttr) {
            size = AttrTokenSize(reader);
        } else if (id == PtgExtend) {
            // DecodeExtend has already checked the size and pushed any text, so the token is
            // skipped and decoding always goes on.
            size = DecodeExtend(reader);
            reader.Skip(size);
            return true;
        }
        // An id without a known size, such as PtgTbl or PtgMemNoMem, stops decoding with an
        // unknown-token text on top of the stack.
        if (size == 0) {
            return Unknown(raw, false);
        }
        reader.Need(size);
        const bool goOn = DecodeSized(reader, id);
        // DecodeSized reads its fields from the current position, so the skip must come after it.
        reader.Skip(size);
        return goOn;
    }

    bool Unknown(uint8_t raw, bool end) {
        if (!end) {
            Push(rtl::Format(BIFFMessages::UnknownPtg, {raw}));
        }
        return false;
    }

    bool DecodeSized(const TTokenReader& reader, uint8_t id) {
        if (id >= PtgAdd && id <= PtgNe) {
            Infix(OperatorTexts[id - PtgAdd]);
            return true;
        }
        switch (id) {
        case PtgUnion:
            Infix(FArgumentSeparator);
            break;
        case PtgRange:
            Infix(u":");
            break;
        case PtgUplus:
            Wrap(u"+", {});
            break;
        case PtgUminus:
            Wrap(u"-", {});
            break;
        case PtgPercent:
            Wrap({}, u"%");
            break;
        case PtgParen:
            Wrap(u"(", u")");
            break;
        case PtgMissArg:
            Push({});
            break;
        case PtgStr:
            Push(QuoteFormulaText(UnicodeBodyToWide(reader.From(2), reader.Byte(1))));
            break;
        case PtgAttr:
            // Only the sum attribute without the choose bit produces text, wrapping the single top
            // operand; space, if, choose and other attributes push nothing.
            if ((reader.Byte(1) & (AttrChoose | AttrSum)) == AttrSum) {
                Wrap(u"SUM(", u")");
            }
            break;
        case PtgErr:
            Push(ErrorByteToText(reader.Byte(1)));
            break;
        case PtgBool:
            Push(rtl::UnicodeString(reader.Byte(1) == 0 ? FFalseText : FTrueText));
            break;
        case PtgInt:
            Push(rtl::IntToStr(reader.Word(1)));
            break;
        case PtgNum:
            // The 8 bytes after the id are a little-endian IEEE double.
            Push(rtl::FloatToStr(std::bit_cast<double>(LoadUInt64LE(reader.From(1).data())), FNumberSettings));
            break;
        case PtgArray:
            // The token's own 7 bytes after the id are not read; the values come from the next
            // array constant in the extra data.
            Push(ArrayText());
            break;
        case PtgFunc:
        case PtgFuncVar:
            return DecodeFunction(reader, id);
        case PtgMemArea:
            // The areas a PtgMemArea stands for come first in the extra data and must be passed
            // over so that a later PtgArray reads its own data; the subexpression tokens that
            // follow are decoded as usual.
            SkipMemData();
            break;
        case PtgMemErr:
        case PtgMemFunc:
            break;
        default:
            DecodeOperand(reader, id);
            break;
        }
        return true;
    }

    void DecodeOperand(const TTokenReader& reader, uint8_t id) {
        switch (id) {
        case PtgName:
            // The one-based name index is passed as p4; TBIFFModelLookup subtracts 1.
            Push(Lookup(DecodeLookupName, -1, reader.Word(1), 0, 0, u"[EXTERNNAME]"));
            break;
        case PtgNameX:
            Push(Lookup(DecodeLookupExternal, reader.Word(1), reader.Word(3), 0, 0, u"[EXTERNNAME X]"));
            break;
        case PtgRef:
            // Row at offset 1 and column field at offset 3; the column keeps bits 0 to 13 and the
            // field also supplies the flags.
            Push(CellText(reader.Word(3) & ColumnBits, reader.Word(1), reader.Word(3)));
            break;
        case PtgArea:
            Push(CellText(reader.Word(5) & ColumnBits, reader.Word(1), reader.Word(5)) + u":" +
                 CellText(reader.Word(7) & ColumnBits, reader.Word(3), reader.Word(7)));
            break;
        case PtgRefErr:
        case PtgAreaErr:
            Push(ErrorByteToText(0x17));
            break;
        case PtgRefN:
            Push(RelativeCellText(reader.Word(1), reader.Word(3)));
            break;
        case PtgAreaN:
            Push(RelativeCellText(reader.Word(1), reader.Word(5)) + u":" +
                 RelativeCellText(reader.Word(3), reader.Word(7)));
            break;
        default:
            Decode3d(reader, id);
            break;
        }
    }

    void Decode3d(const TTokenReader& reader, uint8_t id) {
        // The reference index is looked up with p4 set to -1, so the text is a sheet prefix ending
        // in "!" or the bare error text of a deleted sheet.
        rtl::UnicodeString prefix = Lookup(DecodeLookupExternal, reader.Word(1), -1, 0, 0, u"[ExternSheet]");
        if (id == PtgRef3d) {
            Push(prefix + CellText(reader.Word(5) & ColumnBits, reader.Word(3), reader.Word(5)));
        } else if (id == PtgArea3d) {
            Push(prefix + CellText(reader.Word(7) & ColumnBits, reader.Word(3), reader.Word(7)) + u":" +
                 CellText(reader.Word(9) & ColumnBits, reader.Word(5), reader.Word(9)));
        } else {
            // A sheet prefix that ends in "!" already needs no second one.
            const bool closed = !prefix.empty() && prefix.back() == u'!';
            Push(prefix + (closed ? u"" : u"!") + ErrorByteToText(0x17));
        }
    }

    rtl::UnicodeString RelativeCellText(uint16_t row, uint16_t field) const {
        return CellText(ResolveColumn(field, FBaseCol), ResolveRow(row, field, FBaseRow), field);
    }

    // Without a callback the fixed placeholder is returned; with one, the callback's text, empty
    // when it sets none.
    rtl::UnicodeString Lookup(uint8_t kind, int32_t index, int32_t p4, int32_t p5, int32_t p6,
                              rtl::UnicodeStringView none) const {
        if (!FLookup) {
            return rtl::UnicodeString(none);
        }
        rtl::UnicodeString text;
        FLookup(kind, index, p4, p5, p6, text);
        return text;
    }

    // Returns the size of the PtgExtend at the reader's position.
    int32_t DecodeExtend(const TTokenReader& reader) {
        const uint8_t eptg = reader.Byte(1);
        const auto in = [eptg](const auto& list) {
            for (const uint8_t value : list) {
                if (value == eptg) {
                    return true;
                }
            }
            return false;
        };
        // An eptg in neither list still consumes its id and eptg bytes and pushes a message, and
        // decoding goes on.
        int32_t size = EptgUnknownSize;
        if (eptg == EptgElfRw || eptg == EptgElfCol || in(EptgSixBytes)) {
            size = 6;
        } else if (in(EptgFifteenBytes)) {
            size = 15;
        }
        reader.Need(size);
        if (size == EptgUnknownSize) {
            Push(rtl::Format(BIFFMessages::UnknownEptg, {eptg}));
        } else if ((eptg == EptgElfRw || eptg == EptgElfCol) && FLookup) {
            Push(Lookup(DecodeLookupElf, FSheetIndex, -1, reader.Byte(4), reader.Word(2), {}));
        }
        return size;
    }

    bool DecodeFunction(const TTokenReader& reader, uint8_t id) {
        const bool variable = id == PtgFuncVar;
        // PtgFuncVar keeps its argument count in the low 7 bits of byte 1 and its function number
        // in the low 15 bits of the word at 2; PtgFunc takes exactly the function's MinArgs.
        const int32_t number = variable ? reader.Word(2) & 0x7FFF : reader.Word(1);
        const TExcelFunctions* function = FindExcelFunction(number);
        if (function == nullptr) {
            return Unknown(reader.From(0)[0], false);
        }
        int32_t count = variable ? reader.Byte(1) & 0x7F : function->MinArgs;
        // Raises rather than pushing a marker, since a call cannot take arguments the stack does
        // not have.
        if (static_cast<size_t>(count) > FStack.size()) {
            throw EBIFFError(BIFFMessages::FunctionArgumentsMissing);
        }
        rtl::UnicodeString name(function->Name);
        // An add-in or user-defined function (number 255) takes its name as its first argument.
        if (variable && count > 0 && !name.empty() && name[0] >= u'0' && name[0] <= u'9') {
            const auto first = FStack.end() - count;
            name = std::move(*first);
            FStack.erase(first);
            --count;
        }
        rtl::UnicodeString call = name + u"(";
        // The last count entries are joined in stack order: "A", "B", "C" with count 3 and
        // separator "," give "NAME(A,B,C)", which replaces all three.
        const auto first = FStack.end() - count;
        for (auto argument = first; argument != FStack.end(); ++argument) {
            if (argument != first) {
                call += FArgumentSeparator;
            }
            call += *argument;
        }
        FStack.erase(first, FStack.end());
        Push(call + u")");
        return true;
    }

    // The text of the next array constant of the extra data, row by row: {1,2,3;4,5,6}.
    rtl::UnicodeString ArrayText() {
        NeedExtra(3);
        // The column byte and row word are stored one less: a byte of 2 and a word of 1 give 3
        // columns by 2 rows, 6 values, with ";" before the 4th.
        const int32_t cols = FExtra.Byte(0) + 1;
        const int32_t rows = FExtra.Word(1) + 1;
        FExtra.Skip(3);
        rtl::UnicodeString text = u"{";
        for (int32_t index = 0; index < cols * rows; ++index) {
            if (index > 0) {
                text += index % cols == 0 ? ArrayRowSeparator : FArrayColumnSeparator;
            }
            NeedExtra(1);
            const uint8_t type = FExtra.Byte(0);
            if (type != SerEmpty && type != SerNum && type != SerStr && type != SerBool && type != SerErr) {
                // The rest of the extra data is consumed, so a later array constant raises on
                // missing data instead of reading from inside this one.
                FExtra.Skip(FExtra.Left());
                return rtl::Format(BIFFMessages::BadArrayElement, {type});
            }
            text += ArrayValueText(type);
        }
        return text + u"}";
    }

    rtl::UnicodeString ArrayValueText(uint8_t type) {
        if (type == SerStr) {
            NeedExtra(4);
            const uint16_t count = FExtra.Word(1);
            // A string value is a type byte, a 2-byte count and a flags byte, then the characters.
            const int32_t size = 4 + static_cast<int32_t>(FlaggedCharacterBytes(FExtra.Byte(3), count));
            NeedExtra(size);
            rtl::UnicodeString value = QuoteFormulaText(UnicodeBodyToWide(FExtra.From(3), count));
            FExtra.Skip(size);
            return value;
        }
        // Every other type takes 9 bytes; SerEmpty gives empty text.
        NeedExtra(SerValueSize);
        rtl::UnicodeString value;
        if (type == SerNum) {
            value = rtl::FloatToStr(std::bit_cast<double>(LoadUInt64LE(FExtra.From(1).data())), FNumberSettings);
        } else if (type == SerBool) {
            value = FExtra.Byte(1) == 1 ? FTrueText : FFalseText;
        } else if (type == SerErr) {
            value = ErrorByteToText(FExtra.Byte(1));
        }
        FExtra.Skip(SerValueSize);
        return value;
    }

    // A PtgMemArea keeps the areas it stands for in the extra data (PtgExtraMem: a count, then 8 bytes each),
    // before the data of the array constants that follow it.
    void SkipMemData() {
        // With no extra data there is nothing to pass over, and no error is raised.
        if (FExtra.AtEnd()) {
            return;
        }
        NeedExtra(2);
        // A count word of 2 gives 2 + 16 = 18 bytes.
        const int32_t size = 2 + 8 * FExtra.Word(0);
        NeedExtra(size);
        FExtra.Skip(size);
    }

    void NeedExtra(int32_t size) const {
        if (size > FExtra.Left()) {
            throw EBIFFError(rtl::Format(BIFFMessages::ArrayDataMissing, {size, std::max(FExtra.Left(), 0)}));
        }
    }

    int32_t FSheetIndex;
    int32_t FBaseCol;
    int32_t FBaseRow;
    // Held by reference, so the run must not outlive the caller's callback.
    const TDecodeLookupEvent& FLookup;
    rtl::UnicodeString FArgumentSeparator;
    rtl::UnicodeString FArrayColumnSeparator;
    rtl::UnicodeStringView FTrueText;
    rtl::UnicodeStringView FFalseText;
    rtl::TFormatSettings FNumberSettings;
    std::span<const uint8_t> FBuffer;
    // Empty until a 0xFE prefix is met, so a PtgArray in a buffer without one raises
    // ArrayDataMissing.
    TTokenReader FExtra{{}};
    std::vector<rtl::UnicodeString> FStack;
};

// The size of the token at the reader's position in a shared formula.
int32_t SharedTokenSize(const TTokenReader& reader) {
    const uint8_t raw = reader.From(0)[0];
    const uint8_t id = PtgRefClassId(raw);
    if (raw < 0x80 && (IsOneByteToken(id) || id == PtgIsect)) {
        return 1;
    }
    if (id == PtgStr) {
        return StringTokenSize(reader);
    }
    if (id == PtgAttr) {
        return AttrTokenSize(reader);
    }
    const int32_t size = raw < 0x80 ? SharedFormulaSizeTable[id] : 0;
    if (size == 0) {
        throw EBIFFError(rtl::Format(BIFFMessages::UnknownSharedPtg, {raw}));
    }
    return size;
}

// Spaces and parentheses only spell a formula: they compute nothing.
bool SpellsOnly(const TTokenReader& reader) {
    const uint8_t id = PtgRefClassId(reader.From(0)[0]);
    return id == PtgParen || (id == PtgAttr && (reader.Byte(1) & AttrSpace) != 0);
}

TBIFFResultKind ResultKindOfToken(uint8_t raw) {
    const uint8_t id = PtgRefClassId(raw);
    // PtgAdd to PtgPower are + - * / ^ and give numbers; PtgLt to PtgNe are the comparisons and
    // give booleans. References, names and functions stay undecided.
    if ((id >= PtgAdd && id <= PtgPower) || id == PtgUminus || id == PtgPercent || id == PtgInt || id == PtgNum) {
        return TBIFFResultKind::Number;
    }
    if (id == PtgConcat || id == PtgStr) {
        return TBIFFResultKind::Text;
    }
    if ((id >= PtgLt && id <= PtgNe) || id == PtgBool) {
        return TBIFFResultKind::Boolean;
    }
    return TBIFFResultKind::Undecided;
}

// The row and column field of a PtgRefN cell at bytes, made absolute for the cell at baseCol, baseRow.
void ConvertCell(uint8_t* row, uint8_t* field, int32_t baseRow, int32_t baseCol) {
    // The flag bits are kept, so the text still shows which parts were relative; the resolved
    // column is 0 to 255 and fits bits 0 to 13.
    const uint16_t columnField = LoadUInt16LE(field);
    StoreUInt16LE(row, static_cast<uint16_t>(ResolveRow(LoadUInt16LE(row), columnField, baseRow)));
    StoreUInt16LE(field, static_cast<uint16_t>((columnField & FlagBits) | ResolveColumn(columnField, baseCol)));
}

} // namespace

void DecodeBIFFFormula(std::span<const uint8_t> buffer, int32_t sheetIndex, int32_t baseCol, int32_t baseRow,
                       const TDecodeLookupEvent& lookup, const TBIFFDecodeSeparators& separators,
                       rtl::UnicodeString& text) {
    // Cleared first, so text is left empty when decoding raises.
    text.clear();
    text = TBIFFDecodeRun(sheetIndex, baseCol, baseRow, lookup, separators).Decode(buffer);
}

// The kind comes from the last token that computes something: A1, B1, PtgAdd, PtgParen gives
// Number from PtgAdd. Any token that cannot be sized gives Undecided.
TBIFFResultKind BIFFFormulaResultKind(std::span<const uint8_t> tokens) {
    TTokenReader reader(tokens);
    std::optional<uint8_t> last;
    try {
        while (!reader.AtEnd()) {
            const int32_t size = SharedTokenSize(reader);
            reader.Need(size);
            if (!SpellsOnly(reader)) {
                last = reader.From(0)[0];
            }
            reader.Skip(size);
        }
    } catch (const EBIFFError&) {
        return TBIFFResultKind::Undecided;
    }
    return last && *last < 0x80 ? ResultKindOfToken(*last) : TBIFFResultKind::Undecided;
}

// Rewrites the buffer in place; a token it cannot size raises and leaves the tokens before it
// already converted.
void ConvertSharedFormula(std::span<uint8_t> tokens, int32_t baseRow, int32_t baseCol) {
    TTokenReader reader(tokens);
    while (!reader.AtEnd()) {
        const int32_t size = SharedTokenSize(reader);
        reader.Need(size);
        uint8_t* token = tokens.data() + reader.Position();
        const uint8_t id = PtgRefClassId(token[0]);
        if (id == PtgRefN) {
            // The id byte is changed before the cells, whose offsets depend only on the token kind
            // found from the original byte.
            token[0] = static_cast<uint8_t>(token[0] - RelativeToAbsolute);
            ConvertCell(token + 1, token + 3, baseRow, baseCol);
        } else if (id == PtgAreaN) {
            token[0] = static_cast<uint8_t>(token[0] - RelativeToAbsolute);
            ConvertCell(token + 1, token + 5, baseRow, baseCol);
            ConvertCell(token + 3, token + 7, baseRow, baseCol);
        }
        // A mem token's subexpression follows it and is walked like the rest.
        reader.Skip(size);
    }
}

namespace {

// Answers the decoder's lookups from the workbook model (its sheets and defined names, which hold the file's NAME
// records in file order) and the BIFF reader's external references, in the texts an .xlsx formula gives.
class TBIFFModelLookup {
public:
    // The sheet index is passed on to DefinedNameText for each name looked up.
    TBIFFModelLookup(const TXc12Manager& manager, int32_t sheetIndex) : FManager(manager), FSheetIndex(sheetIndex) {}

    void operator()(uint8_t kind, int32_t index, int32_t p4, int32_t /*p5*/, int32_t /*p6*/,
                    rtl::UnicodeString& text) const {
        if (kind == DecodeLookupName) {
            // PtgName's index is one-based, so p4 - 1 is the name's position among the model's
            // names.
            text = DefinedNameText(FManager, p4 - 1, FSheetIndex);
        } else if (kind == DecodeLookupExternal) {
            text = ExternalText(index, p4);
        } else {
            text.clear();
        }
    }

private:
    // Sheet prefixes end in "!"; names stand alone.
    rtl::UnicodeString ExternalText(int32_t index, int32_t nameIndex) const {
        const TExternalNames* names = FManager.GetExternalNames();
        TExternalReference reference;
        if (names == nullptr || !names->GetExternalReference(index, nameIndex, reference)) {
            // An index the external names do not know raises rather than giving a placeholder.
            throw EBIFFError(rtl::Format(BIFFMessages::UnknownExternSheet, {index, nameIndex}));
        }
        switch (reference.Kind) {
        case TExternalReferenceKind::erkAddIn:
            return reference.Name;
        case TExternalReferenceKind::erkExternalBook: {
            // A name in another book reads as the quoted book, "!" and the name; a sheet reference
            // reads as book and first sheet, with the last sheet only when it differs.
            if (nameIndex > 0) {
                return QuoteSheetReference(reference.BookPath, {}) + u"!" + reference.Name;
            }
            const bool range = reference.LastSheet != reference.FirstSheet;
            return QuoteSheetReference(reference.BookPath, reference.FirstSheetName,
                                       range ? reference.LastSheetName : u"") +
                   u"!";
        }
        default:
            return OwnSheetsText(reference, nameIndex);
        }
    }

    rtl::UnicodeString OwnSheetsText(const TExternalReference& reference, int32_t nameIndex) const {
        if (nameIndex > 0) {
            return DefinedNameText(FManager, nameIndex - 1, FSheetIndex);
        }
        const TXc12DataWorksheets& sheets = FManager.Worksheets();
        const auto sheetName = [&sheets](int32_t sheet) { return sheets.GetItem(sheet)->GetName(); };
        // A deleted sheet reads as the error alone, as an .xlsx formula keeps it.
        if (reference.FirstSheet >= sheets.Count() || reference.LastSheet >= sheets.Count()) {
            return rtl::UnicodeString(XLSErrorTexts[XLSErrorIndexRef]);
        }
        const bool range = reference.LastSheet != reference.FirstSheet;
        return QuoteSheetReference({}, sheetName(reference.FirstSheet),
                                   range ? sheetName(reference.LastSheet) : rtl::UnicodeString()) +
               u"!";
    }

    const TXc12Manager& FManager;
    int32_t FSheetIndex;
};

} // namespace

void TBIFFFormulaDecoder::DecodeBIFFFormula(const uint8_t* tokens, int32_t length, int32_t sheetIndex,
                                            rtl::UnicodeString& result, char16_t argumentSeparator, int32_t col,
                                            int32_t row) {
    // The array column separator comes from the manager and the decimal separator from the
    // platform; only the argument separator is the caller's.
    const TBIFFDecodeSeparators separators{.Argument = argumentSeparator,
                                           .ArrayColumn = FManager.GetDecoderSeparator(),
                                           .Decimal = XLSPlatform().GetDecimalSeparator()};
    const TDecodeLookupEvent lookup = TBIFFModelLookup(FManager, sheetIndex);
    // A negative length becomes an empty buffer, which decodes to the empty-formula text.
    xls::DecodeBIFFFormula({tokens, static_cast<size_t>(std::max(length, 0))}, sheetIndex, col, row, lookup, separators,
                           result);
}

} // namespace xls
