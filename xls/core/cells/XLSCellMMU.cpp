/*
 * Keeps a sheet's cells in blocks of XLSMMUBlockRows rows, each block made only when a row in it
 * is first written, and each cell in the fewest bytes its value allows. Numbers take an integer,
 * hundredths or ten-thousandths form when it reads back to the same bits, texts are shared-string
 * indices, and the XF is a 1- or 2-byte field, or the one XF kept in the row's record for its
 * cells. Every Store goes through StoreFixed or StoreFormula into AddCellData, which counts the
 * new XF and string in the shared tables and releases those of the cell it replaces. Formula cells
 * are variable-length payloads written by TPayloadWriter and read back through FormulaPartsOf and
 * LoadFormula into one shared TXLSFormulaHelper. FBlockManager points at one block at a time and
 * is moved by writes, lookups and the store's own walk alike, so a handle or record is only used
 * until the next write.
 */
#include "xls/core/cells/XLSCellMMU.h"

#include "rtl/core/Exceptions.h"
#include "rtl/text/Format.h"
#include "xls/core/base/XLSReadLimits.h"
#include "xls/core/base/XLSUtils.h"
#include "xls/core/cells/XLSPackedBytes.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <utility>

namespace xls {

namespace {

// Token ids that stand for the formula of another cell or for a data table.
constexpr uint8_t ptgxExp = 0xB8;
constexpr uint8_t ptgxShared = 0xB9;
constexpr uint8_t ptgxDataTable = 0xBA;
constexpr uint8_t ptgxTbl = 0xBB;

// Tags of a formula cell's formula part.
constexpr uint8_t TagWideText = 0;
constexpr uint8_t TagNarrowText = 1;
constexpr uint8_t TagCompiled = 255;

// The count field of a formula's result text kept apart from the cell, in the shared strings, followed by the string's
// 32-bit index. No text in the cell has that count: 65,535 characters would take twice the bytes a cell's 16-bit
// length lets in.
constexpr uint16_t TextKeptApart = 0xFFFF;

// Formula flags besides the formula kind.
constexpr uint8_t FormulaHasArea = 0x40;
constexpr uint8_t FormulaHasTable = 0x80;
// The kind takes the low five bits and FormulaHasArea and FormulaHasTable sit above them, so any
// kind up to 31 is kept apart from the flags.
constexpr uint8_t FormulaKindMask = 0x1F;

// Sizes of the formula parts of the kinds that refer to another cell or to a data table.
constexpr uint16_t MasterRefSize = 7;
// A master reference is a token byte and a 6-byte cell (1 + 2 + 4 = 7); a data table is a token
// byte, an options byte and two 6-byte cells (1 + 1 + 12 = 14).
constexpr uint16_t DataTableRefSize = 14;

// The range of the 32-bit number forms; the low end stays clear of the two lowest int32 values.
constexpr int64_t CompactLow = -2147483646;
constexpr int64_t CompactHigh = 2147483647;

[[noreturn]] void Raise(const char16_t* message) {
    throw rtl::Exception(message);
}

// A null Data means no cell, never a formula; the variable-length flag marks a formula cell,
// whatever its code.
bool IsFormulaCell(const TXLSCellHandle& handle) {
    return handle.Data != nullptr && (handle.CellType & XLSMMUVariableType) != 0;
}

// The same code comes with any of the XF flags (Layout registers each code four times), so codes
// are compared only through this mask.
uint8_t CodeOf(const TXLSCellHandle& handle) {
    return static_cast<uint8_t>(handle.CellType & XLSCellCodeMask);
}

// The code of a fixed-size cell, 0 for a formula cell or no cell.
uint8_t FixedCodeOf(const TXLSCellHandle& handle) {
    return handle.Data != nullptr && !IsFormulaCell(handle) ? CodeOf(handle) : 0;
}

// The code of a formula cell, 0 for anything else.
uint8_t FormulaCodeOf(const TXLSCellHandle& handle) {
    return IsFormulaCell(handle) ? CodeOf(handle) : 0;
}

// The bytes of the cell's XF field: 2, 1 or none (no XF, or the row's).
int32_t XFFieldSize(const TXLSCellHandle& handle) {
    // Masked with XLSCellRowXF the type gives one of four values: either field flag, XLSCellRowXF
    // itself (the row's XF, no field of its own), or 0 (no XF).
    switch (handle.CellType & XLSCellRowXF) {
    case XLSCellHasXF:
        return 2;
    case XLSCellHasXF8:
        return 1;
    default:
        return 0;
    }
}

// Whether the cell has an XF, in a field of its own or its row's.
bool HasXF(const TXLSCellHandle& handle) {
    return (handle.CellType & XLSCellRowXF) != 0;
}

// The XF flag of a fixed-size cell of format xf: the short field when the number fits a byte.
uint8_t FixedXFFlag(int32_t xf) {
    // Example: xf 200 takes the 1-byte field, xf 300 the 2-byte one.
    return xf <= 0xFF ? XLSCellHasXF8 : XLSCellHasXF;
}

// Writes xf into the field of the size its flag gives; returns the address behind it.
uint8_t* PutXF(uint8_t* field, uint8_t flag, int32_t xf) {
    // flag must be the one in the cell's type; a field of the other size would shift the value
    // written behind it.
    if (flag == XLSCellHasXF8) {
        *field = static_cast<uint8_t>(xf);
        return field + 1;
    }
    PutPacked<uint16_t>(field, static_cast<uint16_t>(xf));
    return field + 2;
}

// Where the XF field is: in front of a fixed-size value, behind a formula cell's length and flags.
uint8_t* XFAddress(const TXLSCellHandle& handle) {
    // A formula cell's data starts with its 16-bit length and a flags byte, so its XF field begins
    // at Data + 3.
    return IsFormulaCell(handle) ? handle.Data + 3 : handle.Data;
}

// Example: a fixed cell flagged XLSCellHasXF8 has its value at Data + 1; a formula with a 2-byte
// XF has its result at Data + 5.
uint8_t* ValueAddress(const TXLSCellHandle& handle) {
    return XFAddress(handle) + XFFieldSize(handle);
}

// Where a formula cell's result text is, its count field: a string result's, or the own text of an error result of
// index 0; nullptr for any other cell.
const uint8_t* ResultTextField(const TXLSCellHandle& handle) {
    switch (FormulaCodeOf(handle)) {
    case XLSCellStringFormula:
        return ValueAddress(handle);
    case XLSCellErrorFormula: {
        const uint8_t* value = ValueAddress(handle);
        // An error result of 0 marks an error whose text follows; any other index names a listed
        // error and has no text behind it.
        return *value == 0 ? value + 1 : nullptr;
    }
    default:
        return nullptr;
    }
}

// The shared string a formula cell's result text is kept in, -1 for a text in the cell or none.
int32_t ResultTextApart(const TXLSCellHandle& handle) {
    const uint8_t* field = ResultTextField(handle);
    // Example: a count field of TextKeptApart followed by 42 gives 42; a count of 5 means five
    // characters in the cell and gives -1.
    return field != nullptr && GetUInt16(field) == TextKeptApart ? GetInt32(field + 2) : -1;
}

rtl::UnicodeString WideText(const uint8_t* bytes, int32_t count) {
    // The bytes were copied in from a string's data by PutBytes, so a raw copy back restores the
    // same characters.
    rtl::UnicodeString text(count, u'\0');
    std::memcpy(text.data(), bytes, 2 * static_cast<size_t>(count));
    return text;
}

// The value of a number form.
double CompactValue(uint8_t code, const uint8_t* bytes) {
    // The scaled forms divide the stored integer back: XLSCellHundredths16 holding 12345 reads as
    // 123.45. Callers check IsNumberCode first; any other code raises.
    switch (code) {
    case XLSCellInt8:
        return static_cast<int8_t>(bytes[0]);
    case XLSCellInt16:
        return GetPacked<int16_t>(bytes);
    case XLSCellInt24:
        return GetInt24(bytes);
    case XLSCellInt32:
        return GetInt32(bytes);
    case XLSCellHundredths8:
        return static_cast<int8_t>(bytes[0]) / 100.0;
    case XLSCellHundredths16:
        return GetPacked<int16_t>(bytes) / 100.0;
    case XLSCellHundredths24:
        return GetInt24(bytes) / 100.0;
    case XLSCellHundredths:
        return GetInt32(bytes) / 100.0;
    case XLSCellTenThousandths:
        return GetInt32(bytes) / 10000.0;
    case XLSCellSingle:
        return GetPacked<float>(bytes);
    case XLSCellDouble:
        return GetPacked<double>(bytes);
    default:
        Raise(CellMMUMessages::InvalidXLate);
    }
}

// A number form's code and the integer it keeps: the whole value itself, or the value times 100 or
// times 10000.
struct TCompactForm {
    uint8_t Code;
    int32_t Stored;
};

// The code of a whole number of hundredths: in the fewest bytes that hold it.
uint8_t HundredthsCode(int32_t stored) {
    // Example: 250.75 keeps 25075, too large for a byte but within 16 bits, so it takes
    // XLSCellHundredths16.
    return stored >= -128 && stored <= 127           ? XLSCellHundredths8
           : stored >= -32768 && stored <= 32767     ? XLSCellHundredths16
           : stored >= -8388608 && stored <= 8388607 ? XLSCellHundredths24
                                                     : XLSCellHundredths;
}

// Hundredths for a number too large for ten-thousandths (214,748.3648 and beyond, as most amounts of a sales list
// are): they hold two decimals up to 21 million in the same four bytes instead of a double's eight, and a run of
// such amounts stays one run.
std::optional<TCompactForm> HundredthsCandidate(double value) {
    // Multiplied in long double before llround; whether the rounded form gives the value back
    // exactly is decided later by CompactNumber.
    const int64_t rounded = std::llround(static_cast<long double>(value) * 100);
    if (rounded < CompactLow || rounded > CompactHigh) {
        return std::nullopt;
    }
    return TCompactForm{HundredthsCode(static_cast<int32_t>(rounded)), static_cast<int32_t>(rounded)};
}

// The integer form a number might take: whole numbers as they are, others in hundredths or ten-thousandths.
std::optional<TCompactForm> CompactCandidate(double value) {
    // NaN, infinities and magnitudes past the int32 range have no integer form and end up as
    // doubles.
    if (!std::isfinite(value) || std::fabs(value) > CompactHigh) {
        return std::nullopt;
    }
    if (value == std::trunc(value)) {
        // Example: -2147483647 passes the magnitude test but lies below CompactLow, so it has no
        // integer form.
        if (value < CompactLow) {
            return std::nullopt;
        }
        const auto whole = static_cast<int32_t>(value);
        const uint8_t code = whole >= -128 && whole <= 127           ? XLSCellInt8
                             : whole >= -32768 && whole <= 32767     ? XLSCellInt16
                             : whole >= -8388608 && whole <= 8388607 ? XLSCellInt24
                                                                     : XLSCellInt32;
        return TCompactForm{code, whole};
    }
    // The value times 10000 decides between ten-thousandths and hundredths: past the int32 range
    // (beyond 214,748.3648 in magnitude) only hundredths can still fit four bytes.
    const long double scaled = static_cast<long double>(value) * 10000;
    if (std::fabs(scaled) > CompactHigh + 1) {
        return HundredthsCandidate(value);
    }
    const int64_t rounded = std::llround(scaled);
    if (rounded < CompactLow || rounded > CompactHigh) {
        return std::nullopt;
    }
    const auto n = static_cast<int32_t>(rounded);
    // A multiple of 10000 after rounding is taken as whole: 3.00000001 rounds to 30000 and gives
    // the int32 3, which CompactNumber then turns down since 3 is not 3.00000001.
    if (n % 10000 == 0) {
        return TCompactForm{XLSCellInt32, n / 10000};
    }
    // Example: 1.25 gives 12500, a multiple of 100 but not of 10000, so it keeps 125 hundredths as
    // XLSCellHundredths8.
    if (n % 100 == 0) {
        return TCompactForm{HundredthsCode(n / 100), n / 100};
    }
    // Example: 0.1234 keeps 1234 ten-thousandths; CompactNumber keeps that form only if 1234 /
    // 10000.0 is the very same double.
    return TCompactForm{XLSCellTenThousandths, n};
}

// Writes only as many bytes as the code's size in Layout; the default covers the four-byte forms
// CompactCandidate makes: Int32, Hundredths and TenThousandths.
void PutCompact(const TCompactForm& form, uint8_t* bytes) {
    switch (form.Code) {
    case XLSCellInt8:
    case XLSCellHundredths8:
        bytes[0] = static_cast<uint8_t>(static_cast<int8_t>(form.Stored));
        break;
    case XLSCellInt16:
    case XLSCellHundredths16:
        PutPacked<int16_t>(bytes, static_cast<int16_t>(form.Stored));
        break;
    case XLSCellInt24:
    case XLSCellHundredths24:
        PutInt24(bytes, form.Stored);
        break;
    default:
        PutPacked<int32_t>(bytes, form.Stored);
        break;
    }
}

bool SameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof(double)) == 0;
}

bool IsNumberCode(int32_t code) {
    return (code >= XLSCellInt8 && code <= XLSCellDouble) || code == XLSCellInt24 ||
           (code >= XLSCellHundredths8 && code <= XLSCellHundredths24);
}

// The smallest form of a shared-string index.
uint8_t SSTIndexCode(int32_t index) {
    // Example: index 70000 is past 0xFFFF but within 0xFFFFFF, so it takes three bytes as
    // XLSCellSST24.
    return index <= 0xFFFF ? XLSCellSST16 : index <= 0xFFFFFF ? XLSCellSST24 : XLSCellSST32;
}

void PutSSTIndex(uint8_t* value, uint8_t code, int32_t index) {
    switch (code) {
    case XLSCellSST16:
        PutPacked<uint16_t>(value, static_cast<uint16_t>(index));
        break;
    case XLSCellSST24:
        PutInt24(value, index);
        break;
    default:
        PutPacked<int32_t>(value, index);
        break;
    }
}

// Writes the fields of a formula cell's payload; a field that would not fit raises "Invalid stored formula".
class TPayloadWriter {
public:
    // FEnd is the end of the payload AddVarCell allotted for the cell; every write checks against
    // it first, so a payload longer than length raises instead of writing past it.
    TPayloadWriter(uint8_t* bytes, int32_t length) : FPos(bytes), FEnd(bytes + length) {}

    template <typename T>
    void Put(T value) {
        Reserve(sizeof(T));
        PutPacked<T>(FPos, value);
        FPos += sizeof(T);
    }
    void PutBytes(const void* bytes, size_t count) {
        Reserve(count);
        std::memcpy(FPos, bytes, count);
        FPos += count;
    }
    // A cell reference is six bytes: a 16-bit column, then a 32-bit row.
    void PutCell(int32_t col, int32_t row) {
        Put<uint16_t>(static_cast<uint16_t>(col));
        Put<int32_t>(row);
    }
    // A formula's string result or an unknown error's text: a 16-bit count, then UTF-16; or, for one kept apart in
    // the shared strings (keptApart not -1), TextKeptApart and the string's index.
    void PutResultText(const rtl::UnicodeString& text, int32_t keptApart) {
        if (keptApart >= 0) {
            Put<uint16_t>(TextKeptApart);
            Put<int32_t>(keptApart);
            return;
        }
        Put<uint16_t>(static_cast<uint16_t>(text.size()));
        PutBytes(text.data(), 2 * text.size());
    }

private:
    // Compares count with the room left (FEnd - FPos) rather than moving the pointer first, so a
    // large count cannot carry it past the end.
    void Reserve(size_t count) {
        if (count > static_cast<size_t>(FEnd - FPos)) {
            Raise(CellMMUMessages::InvalidStoredFormula);
        }
    }

    uint8_t* FPos;
    uint8_t* FEnd;
};

// Reads the fields of a formula cell's payload; a field beyond its end raises "Invalid stored formula".
class TPayloadReader {
public:
    TPayloadReader(const uint8_t* bytes, int32_t length) : FPos(bytes), FEnd(bytes + length) {}

    template <typename T>
    T Get() {
        return GetPacked<T>(Take(sizeof(T)));
    }
    // Hands out the start of count bytes and moves past them; a payload too short for the field
    // raises.
    const uint8_t* Take(size_t count) {
        if (count > static_cast<size_t>(FEnd - FPos)) {
            Raise(CellMMUMessages::InvalidStoredFormula);
        }
        const uint8_t* bytes = FPos;
        FPos += count;
        return bytes;
    }
    void GetCell(int32_t& col, int32_t& row) {
        col = Get<uint16_t>();
        row = Get<int32_t>();
    }
    // Passes over a result text as PutResultText wrote it.
    void SkipResultText() {
        const uint16_t count = Get<uint16_t>();
        // A text kept apart is the marker and a 4-byte index; otherwise count UTF-16 units of two
        // bytes each.
        Take(count == TextKeptApart ? 4 : 2 * static_cast<size_t>(count));
    }

private:
    const uint8_t* FPos;
    const uint8_t* FEnd;
};

// A formula cell's payload taken apart: its flags, its formula part (length, tag and bytes) and a reader
// positioned behind the formula part, at the area and data-table parts.
struct TFormulaParts {
    uint8_t Flags = 0;
    int32_t Length = 0;
    uint8_t Tag = 0;
    // Points into the cell's own bytes, so it is valid only until a write moves the block's
    // memory.
    const uint8_t* Formula = nullptr;
    TPayloadReader Tail{nullptr, 0};
};

TFormulaParts FormulaPartsOf(const TXLSCellHandle& handle) {
    // The reader spans the payload behind the 16-bit length at Data; its steps follow the order
    // WriteFormulaPayload writes: flags, XF field, result, then the formula part.
    TPayloadReader reader(handle.Data + 2, GetUInt16(handle.Data));
    TFormulaParts parts;
    parts.Flags = reader.Get<uint8_t>();
    // StoreFormula sets XLSCellHasXF exactly when it writes a 2-byte XF into the payload, so the
    // type's field size tells how many bytes to pass over.
    reader.Take(XFFieldSize(handle));
    switch (CodeOf(handle)) {
    case XLSCellFloatFormula:
        reader.Take(8);
        break;
    case XLSCellStringFormula:
        reader.SkipResultText();
        break;
    default: {
        // An error of index 0 keeps its own text behind it.
        const uint8_t result = *reader.Take(1);
        if (result == 0 && CodeOf(handle) == XLSCellErrorFormula) {
            reader.SkipResultText();
        }
        break;
    }
    }
    parts.Length = reader.Get<uint16_t>();
    parts.Tag = reader.Get<uint8_t>();
    // Length counts characters for text and bytes for compiled tokens: wide text takes two bytes a
    // character, narrow text and tokens one.
    parts.Formula = reader.Take((parts.Tag == TagWideText ? 2 : 1) * static_cast<size_t>(parts.Length));
    // The copied reader keeps its position, so LoadFormula reads the area and table parts from
    // where the formula part ends.
    parts.Tail = reader;
    return parts;
}

// Any other result kind raises before StoreFormula changes anything.
uint8_t FormulaCode(uint8_t resultKind) {
    switch (resultKind) {
    case XLSResultFloat:
        return XLSCellFloatFormula;
    case XLSResultString:
        return XLSCellStringFormula;
    case XLSResultBoolean:
        return XLSCellBooleanFormula;
    case XLSResultError:
        return XLSCellErrorFormula;
    default:
        Raise(CellMMUMessages::InvalidFormulaCellType);
    }
}

// Any kind other than the two member kinds maps to ptgxTbl; PutFormulaPart calls this only after
// handling the data-table kind.
uint8_t MasterToken(uint8_t formulaKind) {
    switch (formulaKind) {
    case XLSFormulaArrayMember:
        return ptgxExp;
    case XLSFormulaSharedMember:
        return ptgxShared;
    default:
        return ptgxTbl;
    }
}

void CheckColumn(int32_t col) {
    if (col < 0 || col > XLSMaxCol) {
        throw rtl::Exception(rtl::Format(CellMMUMessages::InvalidColumn, {col}));
    }
}

void CheckRow(int32_t row) {
    if (row < 0 || row > XLSMaxRow) {
        throw rtl::Exception(rtl::Format(CellMMUMessages::InvalidRow, {row}));
    }
}

// A table reference whose column is XLSNoTableRefColumn is absent, and its row goes unchecked.
void CheckTableRef(int32_t col, int32_t row) {
    if (col != XLSNoTableRefColumn) {
        CheckColumn(col);
        CheckRow(row);
    }
}

// The cells a formula refers to by position must lie on the sheet, since the cell keeps 16-bit columns.
void CheckFormulaRefs(const TXLSFormulaHelper& helper) {
    // A kind past XLSFormulaTableMember has no layout and raises; from XLSFormulaArrayMember up,
    // the master cell is checked as well.
    if (helper.FormulaKind() > XLSFormulaTableMember) {
        Raise(CellMMUMessages::InvalidXLateCode);
    }
    if (helper.FormulaKind() >= XLSFormulaArrayMember) {
        CheckColumn(helper.MasterCol());
        CheckRow(helper.MasterRow());
    }
    if (helper.HasArea()) {
        CheckColumn(helper.AreaCol1());
        CheckRow(helper.AreaRow1());
        CheckColumn(helper.AreaCol2());
        CheckRow(helper.AreaRow2());
    }
    CheckTableRef(helper.TableRef1Col(), helper.TableRef1Row());
    CheckTableRef(helper.TableRef2Col(), helper.TableRef2Row());
    // The token bytes go behind a 16-bit length, so a negative size or one larger than a cell may
    // be is turned down here.
    if (helper.Ptgs() != nullptr && (helper.PtgsSize() < 0 || helper.PtgsSize() > XLSMMUMaxVarCellLength)) {
        throw rtl::Exception(rtl::Format(FormulaHelperMessages::InvalidTokenLength, {helper.PtgsSize()}));
    }
}

void PutTableRefs(TPayloadWriter& writer, const TXLSFormulaHelper& helper) {
    writer.PutCell(helper.TableRef1Col(), helper.TableRef1Row());
    writer.PutCell(helper.TableRef2Col(), helper.TableRef2Row());
}

void GetTableRefs(TPayloadReader& reader, TXLSFormulaHelper& helper) {
    int32_t col = 0;
    int32_t row = 0;
    reader.GetCell(col, row);
    helper.SetTableRef1(col, row);
    reader.GetCell(col, row);
    helper.SetTableRef2(col, row);
}

// Each layout is a 16-bit length and a tag before the bytes: a data table or a master-cell
// reference as a short compiled run, the helper's tokens as they are, or the formula text.
void PutFormulaPart(TPayloadWriter& writer, const TXLSFormulaHelper& helper) {
    const uint8_t kind = helper.FormulaKind();
    if (kind == XLSFormulaDataTable) {
        writer.Put<uint16_t>(DataTableRefSize);
        writer.Put<uint8_t>(TagCompiled);
        writer.Put<uint8_t>(ptgxDataTable);
        writer.Put<uint8_t>(helper.TableOptions());
        PutTableRefs(writer, helper);
    } else if (kind >= XLSFormulaArrayMember) {
        writer.Put<uint16_t>(MasterRefSize);
        writer.Put<uint8_t>(TagCompiled);
        writer.Put<uint8_t>(MasterToken(kind));
        writer.PutCell(helper.MasterCol(), helper.MasterRow());
    } else if (helper.Ptgs() != nullptr) {
        writer.Put<uint16_t>(static_cast<uint16_t>(helper.PtgsSize()));
        writer.Put<uint8_t>(TagCompiled);
        writer.PutBytes(helper.Ptgs(), helper.PtgsSize());
    } else {
        const rtl::UnicodeString& text = helper.FormulaText();
        writer.Put<uint16_t>(static_cast<uint16_t>(text.size()));
        // Narrow text keeps only the low byte of each character, half the bytes of wide text.
        if (IsNarrowText(text)) {
            writer.Put<uint8_t>(TagNarrowText);
            for (const char16_t character : text) {
                writer.Put<uint8_t>(static_cast<uint8_t>(character));
            }
        } else {
            writer.Put<uint8_t>(TagWideText);
            writer.PutBytes(text.data(), 2 * text.size());
        }
    }
}

// Reverses PutFormulaPart; the helper's kind must already be set, since it picks which layout the
// bytes are read as.
void LoadFormulaPart(const TFormulaParts& parts, TXLSFormulaHelper& helper) {
    const uint8_t kind = helper.FormulaKind();
    if (kind <= XLSFormulaArray) {
        if (parts.Tag == TagWideText) {
            helper.SetFormulaText(WideText(parts.Formula, parts.Length));
        } else if (parts.Tag == TagNarrowText) {
            // Each byte widens back to one character, undoing the narrow form.
            helper.SetFormulaText(rtl::UnicodeString(parts.Formula, parts.Formula + parts.Length));
        } else if (parts.Tag == TagCompiled) {
            helper.SetPtgs(parts.Formula, parts.Length);
        } else {
            Raise(CellMMUMessages::InvalidStoredFormula);
        }
        return;
    }
    if (kind > XLSFormulaTableMember) {
        Raise(CellMMUMessages::InvalidXLateCode);
    }
    if (parts.Tag != TagCompiled) {
        Raise(CellMMUMessages::InvalidStoredFormula);
    }
    TPayloadReader reader(parts.Formula, parts.Length);
    // Passes over the token byte: the kind already tells which layout follows.
    reader.Take(1);
    if (kind == XLSFormulaDataTable) {
        helper.SetTableOptions(reader.Get<uint8_t>());
        GetTableRefs(reader, helper);
        return;
    }
    int32_t col = 0;
    int32_t row = 0;
    reader.GetCell(col, row);
    helper.SetMaster(col, row);
}

} // namespace

// TXLSRowRecord

int32_t TXLSRowRecord::XF() const {
    // A row record keeps the row's XF at offset 1 and its height at offset 4; the XF the row's
    // cells share lies behind RowFieldsSize.
    return GetUInt16(FData + 1);
}

int16_t TXLSRowRecord::Height() const {
    return GetPacked<int16_t>(FData + 4);
}

void TXLSRowRecord::SetHeight(int16_t height) {
    PutPacked<int16_t>(FData + 4, height);
}

// Lying behind the row fields, the cells' shared XF is left alone by SetRowFormat, which copies
// only RowFieldsSize bytes of defaults.
int32_t TXLSRowRecord::CellXF() const {
    return GetPacked<uint16_t>(FData + RowFieldsSize);
}

void TXLSRowRecord::SetCellXF(int32_t xf) {
    PutPacked<uint16_t>(FData + RowFieldsSize, static_cast<uint16_t>(xf));
}

// TXLSCellMMU

const TXLSMMULayout& TXLSCellMMU::Layout() {
    // Built once, on first use, and shared by every store and cursor. Each value size is
    // registered four times, once for each XF form: none, a 2-byte field, a 1-byte field, and the
    // row's XF.
    static const TXLSMMULayout layout = [] {
        TXLSMMULayout result;
        constexpr std::pair<uint8_t, int32_t> valueSizes[] = {
            {XLSCellInt8, 1},           {XLSCellInt16, 2},       {XLSCellInt32, 4},        {XLSCellHundredths, 4},
            {XLSCellTenThousandths, 4}, {XLSCellSingle, 4},      {XLSCellDouble, 8},       {XLSCellSST16, 2},
            {XLSCellSST32, 4},          {XLSCellBoolean, 1},     {XLSCellError, 1},        {XLSCellInt24, 3},
            {XLSCellSST24, 3},          {XLSCellHundredths8, 1}, {XLSCellHundredths16, 2}, {XLSCellHundredths24, 3},
            {XLSCellErrorText, 4},
        };
        for (const auto& [code, size] : valueSizes) {
            result.SetTypeSize(code, size);
            result.SetTypeSize(code | XLSCellHasXF, size + 2);
            result.SetTypeSize(code | XLSCellHasXF8, size + 1);
            result.SetTypeSize(code | XLSCellRowXF, size);
        }
        // A blank has no value, so its size is its XF field alone; a blank with no XF at all is
        // not registered, and StoreBlank never makes one.
        result.SetTypeSize(XLSCellBlank | XLSCellHasXF, 2);
        result.SetTypeSize(XLSCellBlank | XLSCellHasXF8, 1);
        result.SetTypeSize(XLSCellBlank | XLSCellRowXF, 0);
        // Zero in every byte but the default height.
        uint8_t record[TXLSRowRecord::Size] = {};
        PutPacked<int16_t>(record + 4, TXLSRowRecord::DefaultHeight);
        result.SetRowRecordDefaults(TXLSRowRecord::Size, record);
        return result;
    }();
    return layout;
}

TXLSCellMMU::TXLSCellMMU(int32_t sheetIndex, TXLSCellFormatUses& formats, TXLSCellStrings& strings)
    : FSheetIndex(sheetIndex), FFormats(&formats), FSST(&strings), FBlockManager(Layout()) {
    Clear();
}

TXLSCellMMU::~TXLSCellMMU() = default;

// Resets every cached position and handle along with the blocks, so nothing from before stays in
// use.
void TXLSCellMMU::Clear() {
    FBlockManager.SetBlock(nullptr);
    // Blocks are made as rows are written: a sheet that holds nothing costs none.
    FBlocks.clear();
    FDimension = TXLSCellAreaRec{};
    FIterCol = -1;
    FIterRow = -1;
    FIterLastRow = -1;
    FIterRowRecord = TXLSRowRecord();
    FIterCell = TXLSCellHandle{};
    FCellXFRow = -1;
    ForgetFoundCell();
}

// Takes other's blocks without copying, only while this store holds no rows: otherwise false and
// nothing changes. other is cleared and ends with no blocks.
bool TXLSCellMMU::TakeRows(TXLSCellMMU& other) {
    for (size_t block = 0; block < FBlocks.size(); ++block) {
        if (HasRows(block)) {
            return false;
        }
    }
    Clear();
    other.FBlockManager.SetBlock(nullptr);
    FBlocks.swap(other.FBlocks);
    // FWrittenBlock comes along, so the next write to another block still gives back the spare of
    // the block last written.
    FWrittenBlock = other.FWrittenBlock;
    other.Clear();
    return true;
}

void TXLSCellMMU::CheckCell(int32_t col, int32_t row) {
    CheckColumn(col);
    CheckRow(row);
}

void TXLSCellMMU::CheckXF(int32_t xf) {
    if (xf < 0 || xf > XLSMaxXFIndex) {
        throw rtl::Exception(rtl::Format(CellMMUMessages::InvalidXF, {xf}));
    }
}

void TXLSCellMMU::UseXF(int32_t xf) {
    FFormats->UseXFIndex(xf);
}

void TXLSCellMMU::ReleaseXF(int32_t xf) {
    FFormats->ReleaseXFIndex(xf);
}

// Row r lives in block r / XLSMMUBlockRows at slot r % XLSMMUBlockRows; FBlocks grows to reach
// that block, and the block is made on demand.
void TXLSCellMMU::MakeBlockCurrent(int32_t row) {
    // Writing to the block, and giving back the spare of the one written before, may move their memory.
    ForgetFoundCell();
    const size_t block = static_cast<size_t>(row / XLSMMUBlockRows);
    if (FBlocks.size() <= block) {
        FBlocks.resize(block + 1);
    }
    if (FBlocks[block] == nullptr) {
        FBlocks[block] = std::make_unique<TXLSMMUBlock>();
    }
    // Spare room is given back only when writing moves on to another block, so a run of writes to
    // one block keeps its room to grow.
    if (FWrittenBlock != block && FWrittenBlock < FBlocks.size() && FBlocks[FWrittenBlock] != nullptr) {
        FBlocks[FWrittenBlock]->ReleaseSpare(Layout());
    }
    FWrittenBlock = block;
    FBlockManager.SetBlock(FBlocks[block].get());
}

// block must lie below FBlocks.size(); every caller here loops within that range or derives block
// from a row no higher than LastRow.
bool TXLSCellMMU::HasRows(size_t block) const {
    return FBlocks[block] != nullptr && FBlocks[block]->Size() > 0;
}

// False for a negative row, a row past the blocks or a block not yet made; otherwise FBlockManager
// is left on the row's block for the call that follows.
bool TXLSCellMMU::SelectBlock(int32_t row) {
    if (row < 0 || static_cast<size_t>(row / XLSMMUBlockRows) >= FBlocks.size()) {
        return false;
    }
    TXLSMMUBlock* block = FBlocks[row / XLSMMUBlockRows].get();
    FBlockManager.SetBlock(block);
    return block != nullptr;
}

// What a cell holds counts on: its XF and the shared string of its text (or -1), to be released
// once the cell is replaced.
TXLSCellMMU::TCellUses TXLSCellMMU::UsesOf(const TXLSCellHandle& handle) const {
    return {true, GetXF(handle), StringRefOf(handle)};
}

// A formula refers to a string only through a result text kept apart, an error cell with text
// through its 4-byte value, and a text cell through its index; any other cell gives -1.
int32_t TXLSCellMMU::StringRefOf(const TXLSCellHandle& handle) const {
    if (IsFormulaCell(handle)) {
        return ResultTextApart(handle);
    }
    return FixedCodeOf(handle) == XLSCellErrorText ? GetInt32(ValueAddress(handle)) : GetSSTIndex(handle);
}

void TXLSCellMMU::ReleaseUses(const TCellUses& uses) {
    if (!uses.Present) {
        return;
    }
    ReleaseXF(uses.XF);
    if (uses.SSTIndex >= 0) {
        FSST->Release(uses.SSTIndex);
    }
}

// Checks first, then counts xf before anything can fail and gives it back if the block or cell
// cannot be made. length below 0 asks for a fixed-size cell of the type's registered size;
// otherwise a variable cell of length bytes. Returns where the cell's data starts.
uint8_t* TXLSCellMMU::AddCellData(int32_t col, int32_t row, int32_t xf, uint8_t type, int32_t length,
                                  int32_t sstIndex) {
    CheckCell(col, row);
    CheckXF(xf);
    UseXF(xf);
    TCellUses old;
    bool newRow = false;
    uint8_t* data = nullptr;
    try {
        MakeBlockCurrent(row);
        const int32_t slot = row % XLSMMUBlockRows;
        newRow = FBlockManager.RowVector(slot) == nullptr;
        // Readers write a row's cells left to right: a cell past the row's last replaces none, and is not looked for.
        TXLSCellHandle handle;
        // The replaced cell's uses are read now, before AddCell overwrites it, and given back only
        // once the new cell is in place.
        if (!newRow && col <= FBlockManager.VectorManager().LastColumn() && FindCell(col, row, handle)) {
            old = UsesOf(handle);
        }
        // The found-cell record points into the row, and adding a cell may move it.
        ForgetFoundCell();
        data = length < 0 ? FBlockManager.AddCell(slot, col, type) : FBlockManager.AddVarCell(slot, col, length, type);
    } catch (...) {
        ReleaseXF(xf);
        throw;
    }
    // A new row's record counts as a use of XLSDefaultXF, which SetRowFormat gives back when it
    // sets the row's own XF.
    if (newRow) {
        UseXF(XLSDefaultXF);
    }
    // The new string is taken before the old one is given back: they may be the same string.
    if (sstIndex >= 0) {
        FSST->AddRef(sstIndex);
    }
    ReleaseUses(old);
    return data;
}

// Chooses the XF form: xf 0 gets no field; the row's cell XF when the row has none yet or has the
// same one; otherwise a field of 1 or 2 bytes. Returns the value's address. Example: row cell XF
// 15 and xf 15 give XLSCellRowXF with no bytes; xf 300 gives a 2-byte field.
uint8_t* TXLSCellMMU::StoreFixed(int32_t col, int32_t row, int32_t xf, uint8_t code, int32_t sstIndex) {
    if (xf == 0) {
        return AddCellData(col, row, xf, code, -1, sstIndex);
    }
    const int32_t rowXF = RowCellXF(row);
    if (rowXF != 0 && rowXF != xf) {
        const uint8_t flag = FixedXFFlag(xf);
        return PutXF(AddCellData(col, row, xf, code | flag, -1, sstIndex), flag, xf);
    }
    uint8_t* value = AddCellData(col, row, xf, code | XLSCellRowXF, -1, sstIndex);
    if (rowXF == 0) {
        // The row exists now, and no cell of it has the row's XF yet: xf becomes it.
        TXLSRowRecord(FBlockManager.GetRowRecord(row % XLSMMUBlockRows)).SetCellXF(xf);
        // Keeps the row's cached cell XF in step with the record just written.
        FCellXF = xf;
    }
    return value;
}

int32_t TXLSCellMMU::LookUpRowCellXF(int32_t row) {
    // A row whose block does not exist reports 0; the answer is kept for row in FCellXFRow and
    // FCellXF.
    const TXLSRowRecord record(SelectBlock(row) ? FBlockManager.GetRowRecord(row % XLSMMUBlockRows) : nullptr);
    FCellXFRow = row;
    FCellXF = record ? record.CellXF() : 0;
    return FCellXF;
}

// Valid only right after FBlockManager found or reached the cell in its current row: the record
// behind the row vector's header supplies the XF of cells flagged XLSCellRowXF.
TXLSCellHandle TXLSCellMMU::CurrentRowHandle(uint8_t type, uint8_t* data) {
    const TXLSRowRecord record(FBlockManager.VectorManager().Vector() + XLSMMUVectorHeaderSize);
    return {type, data, record.CellXF()};
}

void TXLSCellMMU::StoreBlank(int32_t col, int32_t row, int32_t xf) {
    // A blank cell exists only for its format, so it always has an XF: a field for format 0.
    if (xf != 0) {
        StoreFixed(col, row, xf, XLSCellBlank, -1);
        return;
    }
    PutXF(AddCellData(col, row, xf, XLSCellBlank | XLSCellHasXF8, -1, -1), XLSCellHasXF8, xf);
}

// The value byte is 1 for true and 0 for false; GetBoolean reads only 1 as true.
void TXLSCellMMU::StoreBoolean(int32_t col, int32_t row, int32_t xf, bool value) {
    *StoreFixed(col, row, xf, XLSCellBoolean, -1) = value ? 1 : 0;
}

void TXLSCellMMU::StoreError(int32_t col, int32_t row, int32_t xf, int32_t errorIndex) {
    if (errorIndex < 0 || errorIndex >= static_cast<int32_t>(XLSErrorTexts.size())) {
        Raise(FormulaHelperMessages::InvalidErrorValue);
    }
    *StoreFixed(col, row, xf, XLSCellError, -1) = static_cast<uint8_t>(errorIndex);
}

void TXLSCellMMU::StoreUnknownError(int32_t col, int32_t row, int32_t xf, rtl::UnicodeStringView text) {
    // Checked before the string is found or added, so a bad cell or XF raises without adding to
    // the shared strings.
    CheckCell(col, row);
    CheckXF(xf);
    StoreUnknownErrorIndex(col, row, xf, FSST->FindOrAddString(text));
}

void TXLSCellMMU::StoreUnknownErrorIndex(int32_t col, int32_t row, int32_t xf, int32_t index) {
    FSST->CheckString(index);
    // The index is both the cell's 4-byte value and the string StoreFixed counts a reference to.
    PutPacked<int32_t>(StoreFixed(col, row, xf, XLSCellErrorText, index), index);
}

// Copies just the chosen form's size out of the 8-byte buffer; 42, for example, takes one byte as
// XLSCellInt8.
void TXLSCellMMU::StoreFloat(int32_t col, int32_t row, int32_t xf, double value) {
    std::array<uint8_t, 8> bytes;
    const uint8_t code = CompactNumber(value, bytes);
    std::memcpy(StoreFixed(col, row, xf, code, -1), bytes.data(), Layout().TypeSize(code));
}

void TXLSCellMMU::StoreSSTIndex(int32_t col, int32_t row, int32_t xf, int32_t index) {
    // Checked before anything changes; the reference itself is taken once the cell is written.
    FSST->CheckString(index);
    // Example: index 300 fits the two bytes of XLSCellSST16.
    const uint8_t code = SSTIndexCode(index);
    PutSSTIndex(StoreFixed(col, row, xf, code, index), code, index);
}

void TXLSCellMMU::StoreString(int32_t col, int32_t row, rtl::UnicodeStringView text, int32_t xf) {
    CheckCell(col, row);
    CheckXF(xf);
    StoreSSTIndex(col, row, xf, FSST->FindOrAddString(text));
}

// Made on first use and reused: LoadFormula fills it and StoreFormula writes from it, so they
// share its state from one call to the next.
TXLSFormulaHelper& TXLSCellMMU::FormulaHelper() {
    if (FFormulaHelper == nullptr) {
        FFormulaHelper = std::make_unique<TXLSFormulaHelper>();
    }
    return *FFormulaHelper;
}

// Everything is checked and the size known before AddCellData replaces the old cell, so a failing
// check leaves the old cell and its counts as they were.
void TXLSCellMMU::StoreFormula() {
    const TXLSFormulaHelper& helper = FormulaHelper();
    const uint8_t code = FormulaCode(helper.ResultKind());
    CheckCell(helper.Col(), helper.Row());
    CheckXF(helper.XF());
    CheckFormulaRefs(helper);
    // A result text too long for the cell (a text cell's 32,767 characters take 65,534 bytes here) is kept in the
    // shared strings, as an error cell's own text is, and the cell refers to it.
    const int64_t sizeInCell = helper.CalcCellSize();
    // Text is kept apart only when the cell would be too large and there is a result text to move.
    const bool keepTextApart = sizeInCell > XLSMMUMaxVarCellLength && helper.HasResultText();
    const int64_t size = keepTextApart ? helper.CalcCellSize(true) : sizeInCell;
    if (size > XLSMMUMaxVarCellLength) {
        throw rtl::Exception(rtl::Format(CellMMUMessages::FormulaTooLarge, {size}));
    }
    const int32_t textApart = keepTextApart ? FSST->FindOrAddString(helper.StringResult()) : -1;
    const int32_t length = static_cast<int32_t>(size);
    // A formula's XF is either absent or a 2-byte field, never the 1-byte field or the row's;
    // WriteFormulaPayload follows the same rule.
    const uint8_t type = helper.XF() != 0 ? code | XLSCellHasXF : code;
    uint8_t* data = AddCellData(helper.Col(), helper.Row(), helper.XF(), type, length, textApart);
    // The payload starts behind the cell's 16-bit length, which FormulaPartsOf reads back as its
    // bound.
    WriteFormulaPayload(helper, data + 2, length, textApart);
}

void TXLSCellMMU::WriteFormulaPayload(const TXLSFormulaHelper& helper, uint8_t* payload, int32_t length,
                                      int32_t textApart) {
    TPayloadWriter writer(payload, length);
    // Kind in the low five bits, area and table flags above them; LoadFormula masks them apart
    // again.
    writer.Put<uint8_t>(static_cast<uint8_t>(helper.FormulaKind() | (helper.HasArea() ? FormulaHasArea : 0) |
                                             (helper.HasTable() ? FormulaHasTable : 0)));
    if (helper.XF() != 0) {
        writer.Put<uint16_t>(static_cast<uint16_t>(helper.XF()));
    }
    switch (helper.ResultKind()) {
    case XLSResultFloat:
        writer.Put<double>(helper.FloatResult());
        break;
    case XLSResultString:
        writer.PutResultText(helper.StringResult(), textApart);
        break;
    case XLSResultBoolean:
        writer.Put<uint8_t>(helper.BooleanResult() ? 1 : 0);
        break;
    default:
        writer.Put<uint8_t>(helper.ErrorResult());
        if (helper.HasUnknownErrorResult()) {
            writer.PutResultText(helper.StringResult(), textApart);
        }
        break;
    }
    PutFormulaPart(writer, helper);
    if (helper.HasArea()) {
        writer.PutCell(helper.AreaCol1(), helper.AreaRow1());
        writer.PutCell(helper.AreaCol2(), helper.AreaRow2());
    }
    if (helper.HasTable()) {
        writer.Put<uint8_t>(helper.TableOptions());
        PutTableRefs(writer, helper);
    }
}

// Counts the new XF before anything can fail, gives it back if the row cannot be made, and
// releases the old row XF only once the new one is written. The row fields are reset to their
// defaults before the XF goes in.
TXLSRowRecord TXLSCellMMU::SetRowFormat(int32_t row, int32_t xf) {
    CheckRow(row);
    CheckXF(xf);
    UseXF(xf);
    const int32_t slot = row % XLSMMUBlockRows;
    int32_t oldXF = -1;
    uint8_t* record = nullptr;
    try {
        MakeBlockCurrent(row);
        const TXLSRowRecord existing(FBlockManager.GetRowRecord(slot));
        // With no record yet there is no old row XF to release: -1.
        oldXF = existing ? existing.XF() : -1;
        record = FBlockManager.GetOrAddRowRecord(slot);
    } catch (...) {
        ReleaseXF(xf);
        throw;
    }
    // The cells' XF stays: the row's cells still have it.
    std::memcpy(record, Layout().RowRecordDefaults(), TXLSRowRecord::RowFieldsSize);
    PutPacked<uint16_t>(record + 1, static_cast<uint16_t>(xf));
    if (oldXF >= 0) {
        ReleaseXF(oldXF);
    }
    return TXLSRowRecord(record);
}

// Does nothing when no cell is there or the cell already has xf.
void TXLSCellMMU::SetCellXF(int32_t col, int32_t row, int32_t xf) {
    TXLSCellHandle handle;
    if (!FindCell(col, row, handle)) {
        return;
    }
    const int32_t oldXF = GetXF(handle);
    if (oldXF == xf) {
        return;
    }
    CheckXF(xf);
    // In place when the cell's field holds the new number; else the cell is written again with the right field.
    const int32_t fieldSize = XFFieldSize(handle);
    // Example: a 1-byte field holding 7 set to 200 is overwritten in place; set to 300 it needs a
    // 2-byte field, and xf 0 needs none, so those cells are written again.
    if (xf != 0 && (fieldSize == 2 || (fieldSize == 1 && xf <= 0xFF))) {
        UseXF(xf);
        PutXF(XFAddress(handle), fieldSize == 1 ? XLSCellHasXF8 : XLSCellHasXF, xf);
        ReleaseXF(oldXF);
        return;
    }
    RewriteWithXF(col, row, handle, xf);
}

// Writes the cell's own value again under xf through the matching Store, which replaces the cell;
// the value is read from handle before the Store runs. A formula goes through LoadFormula, so
// FormulaHelper is overwritten.
void TXLSCellMMU::RewriteWithXF(int32_t col, int32_t row, const TXLSCellHandle& handle, int32_t xf) {
    switch (GetKind(handle)) {
    case XLSKindBlank:
        StoreBlank(col, row, xf);
        break;
    case XLSKindBoolean:
        StoreBoolean(col, row, xf, GetBoolean(handle));
        break;
    case XLSKindError:
        if (FixedCodeOf(handle) == XLSCellErrorText) {
            StoreUnknownErrorIndex(col, row, xf, StringRefOf(handle));
        } else {
            StoreError(col, row, xf, GetError(handle));
        }
        break;
    case XLSKindString:
        StoreSSTIndex(col, row, xf, GetSSTIndex(handle));
        break;
    case XLSKindFloat:
        StoreFloat(col, row, xf, GetFloat(handle));
        break;
    default: {
        LoadFormula(handle);
        TXLSFormulaHelper& helper = FormulaHelper();
        helper.SetCell(col, row);
        helper.SetXF(xf);
        StoreFormula();
        break;
    }
    }
}

// Changes the cell as little as it can: no cell gives a new text cell with defaultXF; a formula
// gets a new string result; another kind becomes a text cell keeping its XF; a text cell whose new
// index fits the same form is changed in place.
void TXLSCellMMU::SetString(int32_t col, int32_t row, rtl::UnicodeStringView text, int32_t defaultXF) {
    TXLSCellHandle handle;
    if (!FindCell(col, row, handle)) {
        StoreString(col, row, text, defaultXF);
        return;
    }
    const int32_t kind = GetKind(handle);
    if (IsFormulaCell(handle)) {
        SetFormulaStringResult(col, row, text);
        return;
    }
    if (kind != XLSKindString) {
        StoreString(col, row, text, HasXF(handle) ? GetXF(handle) : defaultXF);
        return;
    }
    const int32_t index = FSST->FindOrAddString(text);
    const uint8_t code = SSTIndexCode(index);
    // An index of another size changes the cell's size, so the cell is written again.
    if (code != CodeOf(handle)) {
        StoreSSTIndex(col, row, GetXF(handle), index);
        return;
    }
    const int32_t oldIndex = GetSSTIndex(handle);
    // The new string is counted before the old is released: the two may be the same string, which
    // then never drops to zero between the calls.
    FSST->AddRef(index);
    PutSSTIndex(ValueAddress(handle), code, index);
    FSST->Release(oldIndex);
}

void TXLSCellMMU::SetFormulaStringResult(int32_t col, int32_t row, rtl::UnicodeStringView text) {
    TXLSCellHandle handle;
    if (!FindCell(col, row, handle) || !IsFormulaCell(handle)) {
        Raise(CellMMUMessages::CellNotFormula);
    }
    // No rewrite when the cell already holds this very string result.
    if (CodeOf(handle) == XLSCellStringFormula && GetFormulaStringResult(handle) == text) {
        return;
    }
    LoadFormula(handle);
    TXLSFormulaHelper& helper = FormulaHelper();
    helper.SetCell(col, row);
    helper.SetStringResult(text);
    StoreFormula();
}

void TXLSCellMMU::LookUpCell(int32_t col, int32_t row) {
    TXLSCellHandle handle;
    if (SelectBlock(row)) {
        uint8_t type = 0;
        if (uint8_t* data = FBlockManager.FindCell(row % XLSMMUBlockRows, col, type)) {
            handle = CurrentRowHandle(type, data);
        }
    }
    // A miss is recorded too, as a handle with null Data.
    FFound = {col, row, handle};
}

TXLSRowRecord TXLSCellMMU::GetRowRecord(int32_t row) {
    if (!SelectBlock(row)) {
        // An empty record when the row's block does not exist.
        return TXLSRowRecord();
    }
    return TXLSRowRecord(FBlockManager.GetRowRecord(row % XLSMMUBlockRows));
}

// -1 when the row has no cells vector in its block.
int32_t TXLSCellMMU::LastColumn(int32_t row) {
    if (!SelectBlock(row) || FBlockManager.RowVector(row % XLSMMUBlockRows) == nullptr) {
        return -1;
    }
    return FBlockManager.VectorManager().LastColumn();
}

void TXLSCellMMU::RaiseInvalidCellType() {
    Raise(CellMMUMessages::InvalidXLateCode);
}

// Example: a cell flagged XLSCellHasXF8 whose field holds 9 gives 9; one flagged XLSCellRowXF
// gives the row XF copied into the handle when it was made.
int32_t TXLSCellMMU::GetXF(const TXLSCellHandle& handle) const {
    if (handle.Data == nullptr) {
        return 0;
    }
    switch (handle.CellType & XLSCellRowXF) {
    case XLSCellRowXF:
        return handle.RowXF;
    case XLSCellHasXF:
        return GetUInt16(XFAddress(handle));
    case XLSCellHasXF8:
        return *XFAddress(handle);
    default:
        return 0;
    }
}

// A float formula gives its cached result, a fixed number cell its decoded form; text and every
// other cell give 0.
double TXLSCellMMU::GetFloat(const TXLSCellHandle& handle) const {
    if (FormulaCodeOf(handle) == XLSCellFloatFormula) {
        return GetPacked<double>(ValueAddress(handle));
    }
    const uint8_t code = FixedCodeOf(handle);
    return IsNumberCode(code) ? CompactValue(code, ValueAddress(handle)) : 0;
}

bool TXLSCellMMU::GetBoolean(const TXLSCellHandle& handle) const {
    return FixedCodeOf(handle) == XLSCellBoolean && *ValueAddress(handle) == 1;
}

int32_t TXLSCellMMU::GetError(const TXLSCellHandle& handle) const {
    return FixedCodeOf(handle) == XLSCellError ? *ValueAddress(handle) : 0;
}

rtl::UnicodeString TXLSCellMMU::GetErrorText(const TXLSCellHandle& handle) const {
    // The text comes from one of three places: a shared string for an error with text, the
    // formula's own text for an error result of 0, or the list of error texts by index.
    const uint8_t code = handle.Data != nullptr ? CodeOf(handle) : 0;
    if (code != XLSCellError && code != XLSCellErrorText && code != XLSCellErrorFormula) {
        return {};
    }
    if (code == XLSCellErrorText) {
        rtl::UnicodeString text;
        FSST->ReadString(StringRefOf(handle), text);
        return text;
    }
    const uint8_t* value = ValueAddress(handle);
    if (code == XLSCellErrorFormula && *value == 0) {
        return ResultText(value + 1);
    }
    // An index past the list of error texts gives an empty text.
    return *value < XLSErrorTexts.size() ? rtl::UnicodeString(XLSErrorTexts[*value]) : rtl::UnicodeString();
}

int32_t TXLSCellMMU::GetSSTIndex(const TXLSCellHandle& handle) const {
    switch (FixedCodeOf(handle)) {
    case XLSCellSST16:
        return GetUInt16(ValueAddress(handle));
    case XLSCellSST24:
        // The 24-bit index is read unsigned, as SSTIndexCode chose it for indices up to 0xFFFFFF.
        return GetUInt24(ValueAddress(handle));
    case XLSCellSST32:
        return GetInt32(ValueAddress(handle));
    default:
        return -1;
    }
}

rtl::UnicodeString TXLSCellMMU::GetString(const TXLSCellHandle& handle) const {
    rtl::UnicodeString text;
    ReadString(handle, text);
    return text;
}

// A cell that is not text (index -1) clears text; a formula's string result is read by
// GetFormulaStringResult instead.
void TXLSCellMMU::ReadString(const TXLSCellHandle& handle, rtl::UnicodeString& text) const {
    const int32_t index = GetSSTIndex(handle);
    if (index < 0) {
        text.clear();
        return;
    }
    FSST->ReadString(index, text);
}

double TXLSCellMMU::GetFormulaFloatResult(const TXLSCellHandle& handle) const {
    return FormulaCodeOf(handle) == XLSCellFloatFormula ? GetPacked<double>(ValueAddress(handle)) : 0;
}

rtl::UnicodeString TXLSCellMMU::GetFormulaStringResult(const TXLSCellHandle& handle) const {
    return FormulaCodeOf(handle) == XLSCellStringFormula ? ResultText(ValueAddress(handle)) : rtl::UnicodeString();
}

// field is a count field as ResultTextField finds it: in-cell text behind it, or the kept-apart
// marker and a string index.
rtl::UnicodeString TXLSCellMMU::ResultText(const uint8_t* field) const {
    const uint16_t count = GetUInt16(field);
    if (count != TextKeptApart) {
        return WideText(field + 2, count);
    }
    rtl::UnicodeString text;
    FSST->ReadString(GetInt32(field + 2), text);
    return text;
}

bool TXLSCellMMU::GetFormulaBoolResult(const TXLSCellHandle& handle) const {
    return FormulaCodeOf(handle) == XLSCellBooleanFormula && *ValueAddress(handle) == 1;
}

int32_t TXLSCellMMU::GetFormulaErrorResult(const TXLSCellHandle& handle) const {
    return FormulaCodeOf(handle) == XLSCellErrorFormula ? *ValueAddress(handle) : 0;
}

// Only formulas kept as text give it back; a compiled formula raises FormulaCompiled, so
// IsFormulaCompiled tells which call to make. A cell that is no formula gives an empty text.
rtl::UnicodeString TXLSCellMMU::GetFormulaText(const TXLSCellHandle& handle) const {
    if (!IsFormulaCell(handle)) {
        return {};
    }
    const TFormulaParts parts = FormulaPartsOf(handle);
    switch (parts.Tag) {
    case TagNarrowText:
        return rtl::UnicodeString(parts.Formula, parts.Formula + parts.Length);
    case TagWideText:
        return WideText(parts.Formula, parts.Length);
    case TagCompiled:
        Raise(CellMMUMessages::FormulaCompiled);
    default:
        Raise(CellMMUMessages::InvalidFormula);
    }
}

// Parses the payload up to the formula part on every call.
bool TXLSCellMMU::IsFormulaCompiled(const TXLSCellHandle& handle) const {
    return IsFormulaCell(handle) && FormulaPartsOf(handle).Tag == TagCompiled;
}

const uint8_t* TXLSCellMMU::GetFormulaPtgs(const TXLSCellHandle& handle, int32_t& length) const {
    if (!IsFormulaCell(handle)) {
        Raise(CellMMUMessages::FormulaNotCompiled);
    }
    const TFormulaParts parts = FormulaPartsOf(handle);
    if (parts.Tag != TagCompiled) {
        Raise(CellMMUMessages::FormulaNotCompiled);
    }
    length = parts.Length;
    return parts.Formula;
}

// Refills FormulaHelper from the cell's payload; the cell's position is not in the payload, so
// callers set it with SetCell before StoreFormula, as RewriteWithXF and SetFormulaStringResult do.
void TXLSCellMMU::LoadFormula(const TXLSCellHandle& handle) {
    if (!IsFormulaCell(handle)) {
        Raise(CellMMUMessages::CellNotFormula);
    }
    TFormulaParts parts = FormulaPartsOf(handle);
    TXLSFormulaHelper& helper = FormulaHelper();
    helper.Clear();
    // The kind must be set before LoadFormulaPart, which chooses its layout by it.
    helper.SetFormulaKind(parts.Flags & FormulaKindMask);
    helper.SetXF(GetXF(handle));
    switch (CodeOf(handle)) {
    case XLSCellFloatFormula:
        helper.SetFloatResult(GetFormulaFloatResult(handle));
        break;
    case XLSCellStringFormula:
        helper.SetStringResult(GetFormulaStringResult(handle));
        break;
    case XLSCellBooleanFormula:
        helper.SetBooleanResult(GetFormulaBoolResult(handle));
        break;
    case XLSCellErrorFormula:
        if (GetFormulaErrorResult(handle) == 0) {
            helper.SetUnknownErrorResult(GetErrorText(handle));
        } else {
            helper.SetErrorResult(GetFormulaErrorResult(handle));
        }
        break;
    default:
        Raise(CellMMUMessages::InvalidXLateCode);
    }
    LoadFormulaPart(parts, helper);
    // The area and table parts are read in the order WriteFormulaPayload wrote them, from Tail,
    // which stands behind the formula part.
    if ((parts.Flags & FormulaHasArea) != 0) {
        int32_t col1 = 0;
        int32_t row1 = 0;
        int32_t col2 = 0;
        int32_t row2 = 0;
        parts.Tail.GetCell(col1, row1);
        parts.Tail.GetCell(col2, row2);
        helper.SetArea(col1, row1, col2, row2);
        helper.SetHasArea(true);
    }
    if ((parts.Flags & FormulaHasTable) != 0) {
        helper.SetTableOptions(parts.Tail.Get<uint8_t>());
        GetTableRefs(parts.Tail, helper);
        helper.SetHasTable(true);
    }
}

// Merges each block's area, shifting its rows by the block's first row; columns need no shift.
// Example: a block at index 2 whose rows run from slot 3 to slot 5 covers rows 2 * XLSMMUBlockRows
// + 3 to 2 * XLSMMUBlockRows + 5.
void TXLSCellMMU::CalcDimension() {
    // Starts inverted, so the first block with rows replaces every bound.
    TXLSCellAreaRec area{2147483647, -2147483646, 2147483647, -2147483646};
    for (size_t b = 0; b < FBlocks.size(); ++b) {
        if (!HasRows(b)) {
            continue;
        }
        FBlockManager.SetBlock(FBlocks[b].get());
        const TXLSCellAreaRec block = FBlockManager.GetBlockArea();
        const int32_t base = static_cast<int32_t>(b) * XLSMMUBlockRows;
        area.Row1 = std::min(area.Row1, block.Row1 + base);
        area.Row2 = std::max(area.Row2, block.Row2 + base);
        area.Col1 = std::min(area.Col1, block.Col1);
        area.Col2 = std::max(area.Col2, block.Col2);
    }
    // No cell at all leaves the columns at their start values: the sheet reports 0, 0, 0, 0.
    if (area.Col1 > XLSMaxCol + 1 || area.Col2 > XLSMaxCol + 1 || area.Row1 > XLSMaxRow + 1 ||
        area.Row2 > XLSMaxRow + 1) {
        area = TXLSCellAreaRec{0, 0, 0, 0};
    }
    FDimension = area;
}

// Tries the integer form and keeps it only if it reads back with the same bits; otherwise the
// double. Example: 0.1 times 10000 rounds to 1000, a multiple of 100, so it keeps 10 hundredths in
// one byte, and 10 / 100.0 gives back the same double 0.1.
uint8_t TXLSCellMMU::CompactNumber(double value, std::array<uint8_t, 8>& bytes) {
    bytes.fill(0);
    if (const std::optional<TCompactForm> form = CompactCandidate(value)) {
        PutCompact(*form, bytes.data());
        if (SameBits(CompactValue(form->Code, bytes.data()), value)) {
            return form->Code;
        }
        // Cleared again so no byte of the turned-down form is left behind the double.
        bytes.fill(0);
    }
    PutPacked<double>(bytes.data(), value);
    return XLSCellDouble;
}

// The store's own walk shares FBlockManager with lookups and writes; NextCell selects its block
// and row again on each call, since those may have moved it in between. The last row is fixed
// here, so rows added beyond it are not visited.
bool TXLSCellMMU::BeginIterate(int32_t row) {
    FIterRow = row - 1;
    FIterLastRow = LastRow();
    FIterCol = -1;
    return NextRow();
}

bool TXLSCellMMU::NextRow() {
    if (FBlocks.empty()) {
        return false;
    }
    for (int32_t row = std::max(FIterRow + 1, 0); row <= FIterLastRow;) {
        const int32_t block = row / XLSMMUBlockRows;
        const int32_t nextBlock = (block + 1) * XLSMMUBlockRows;
        if (!HasRows(block)) {
            row = nextBlock;
            continue;
        }
        FBlockManager.SetBlock(FBlocks[block].get());
        int32_t slot = row % XLSMMUBlockRows;
        if (uint8_t* vector = FBlockManager.NextRow(slot)) {
            FIterRow = block * XLSMMUBlockRows + slot;
            FIterCol = -1;
            FIterCell = TXLSCellHandle{};
            // The row record lies right behind the row vector's header.
            FIterRowRecord = TXLSRowRecord(vector + XLSMMUVectorHeaderSize);
            return true;
        }
        row = nextBlock;
    }
    return false;
}

bool TXLSCellMMU::NextCell() {
    if (FIterRow < 0 || !SelectBlock(FIterRow)) {
        return false;
    }
    FBlockManager.SelectRow(FIterRow % XLSMMUBlockRows);
    int32_t col = FIterCol + 1;
    uint8_t type = 0;
    uint8_t* data = FBlockManager.NextCell(col, type);
    if (data == nullptr) {
        return false;
    }
    FIterCol = col;
    FIterCell = CurrentRowHandle(type, data);
    // The visited cell is also recorded in FFound, as LookUpCell would record it.
    FFound = {FIterCol, FIterRow, FIterCell};
    return true;
}

// Only the last block is examined, counting absent rows back from its end. Example: a last block
// whose highest row is at slot s gives (blocks - 1) * XLSMMUBlockRows + s; a null last block
// counts all its rows absent.
int32_t TXLSCellMMU::LastRow() const {
    if (FBlocks.empty()) {
        return -1;
    }
    const TXLSMMUBlock* last = FBlocks.back().get();
    int32_t absent = 0;
    while (absent < XLSMMUBlockRows && (last == nullptr || last->RowOffset(XLSMMUBlockRows - 1 - absent) < 0)) {
        ++absent;
    }
    return static_cast<int32_t>(FBlocks.size()) * XLSMMUBlockRows - absent - 1;
}

// The pointer table's capacity plus the bytes each made block holds; the formula helper and the
// store object itself are not counted.
int64_t TXLSCellMMU::MemorySize() const {
    int64_t size = static_cast<int64_t>(FBlocks.capacity() * sizeof(FBlocks[0]));
    for (const auto& block : FBlocks) {
        if (block != nullptr) {
            size += block->HeldBytes();
        }
    }
    return size;
}

} // namespace xls
