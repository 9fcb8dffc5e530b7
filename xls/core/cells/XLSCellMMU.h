#pragma once
// The cell store of one worksheet: every cell's value, cell format (XF index) and, for formulas, the formula and its
// cached result, packed into the row vectors of the cell memory, plus one row record per row. Text cells refer to the
// shared-string table by index, and so does a formula whose result text is too long for its cell. Every cell and row
// record holds one use of its XF in the style sheet, and every cell that refers to a string one reference to it:
// writing a cell takes them, overwriting a cell gives back what the old one held.
//
// Each cell carries a type byte: bits 0-4 the code below, 0x40 a uint16 XF index in front of the value, 0x20
// (fixed-size cells with an XF index below 256, as nearly all are) a uint8 one instead, both (0x60) no XF field: the
// fixed-size cell has the XF its row's record keeps for the row's cells, the XF of the first fixed-size cell written
// to the row with one (a list's cells mostly share one per row); 0x80 a variable-size (formula) cell. Numbers are
// kept in the smallest form that gives them back exactly.

#include "rtl/text/StringTypes.h"
#include "xls/core/base/Xc12Utils5.h"
#include "xls/core/cells/XLSCellMemory.h"
#include "xls/core/cells/XLSCellUses.h"
#include "xls/core/cells/XLSFormulaHelper.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

namespace xls {

// The fixed texts of the cell store's failures.
namespace CellMMUMessages {
inline constexpr char16_t InvalidXLateCode[] = u"Invalid XLate code";
inline constexpr char16_t InvalidXLate[] = u"Invalid XLate";
inline constexpr char16_t InvalidFormulaCellType[] = u"Invalid formula cell type";
inline constexpr char16_t FormulaNotCompiled[] = u"Formula is not compiled";
inline constexpr char16_t FormulaCompiled[] = u"Formula is compiled";
inline constexpr char16_t InvalidFormula[] = u"Invalid formula";
inline constexpr char16_t InvalidStoredFormula[] = u"Invalid stored formula";
inline constexpr char16_t CellNotFormula[] = u"Cell is not formula";
inline constexpr char16_t InvalidColumn[] = u"Invalid cell column %d";
inline constexpr char16_t InvalidRow[] = u"Invalid cell row %d";
inline constexpr char16_t InvalidXF[] = u"Invalid cell format index %d";
inline constexpr char16_t FormulaTooLarge[] = u"Formula cell too large (%d bytes)";
} // namespace CellMMUMessages

// The highest cell format index a cell or row record holds (16 bits).
inline constexpr int32_t XLSMaxXFIndex = 0xFFFF;

// Cell type codes.
inline constexpr uint8_t XLSCellBlank = 1;
inline constexpr uint8_t XLSCellInt8 = 2;
inline constexpr uint8_t XLSCellInt16 = 3;
inline constexpr uint8_t XLSCellInt32 = 4;
inline constexpr uint8_t XLSCellHundredths = 5;
inline constexpr uint8_t XLSCellTenThousandths = 6;
inline constexpr uint8_t XLSCellSingle = 7;
inline constexpr uint8_t XLSCellDouble = 8;
inline constexpr uint8_t XLSCellSST16 = 9;
inline constexpr uint8_t XLSCellSST32 = 10;
inline constexpr uint8_t XLSCellBoolean = 11;
inline constexpr uint8_t XLSCellError = 12;
// Three-byte forms: whole numbers within 24 bits (the dates of a list), shared-string indexes below 16,777,216.
inline constexpr uint8_t XLSCellInt24 = 13;
inline constexpr uint8_t XLSCellSST24 = 14;
// Hundredths in one, two and three bytes (a list's prices and tax rates), so that a cell alone between others takes
// less than the four bytes of XLSCellHundredths.
inline constexpr uint8_t XLSCellHundredths8 = 15;
inline constexpr uint8_t XLSCellHundredths16 = 16;
inline constexpr uint8_t XLSCellHundredths24 = 17;
// An error of no kind the error texts know (#SPILL! of a later version), with its own text: the 32-bit shared-string
// index of the text.
inline constexpr uint8_t XLSCellErrorText = 18;
inline constexpr uint8_t XLSCellFloatFormula = 20;
inline constexpr uint8_t XLSCellStringFormula = 21;
inline constexpr uint8_t XLSCellBooleanFormula = 22;
inline constexpr uint8_t XLSCellErrorFormula = 23;
inline constexpr uint8_t XLSCellCodeMask = 0x1F;
inline constexpr uint8_t XLSCellHasXF = 0x40;
inline constexpr uint8_t XLSCellHasXF8 = 0x20;
inline constexpr uint8_t XLSCellRowXF = XLSCellHasXF | XLSCellHasXF8;

// Cell kinds, as the worksheet reports them.
inline constexpr int32_t XLSKindNone = 0;
inline constexpr int32_t XLSKindBlank = 1;
inline constexpr int32_t XLSKindBoolean = 2;
inline constexpr int32_t XLSKindError = 3;
inline constexpr int32_t XLSKindString = 4;
inline constexpr int32_t XLSKindFloat = 5;

// The kind of each cell type code, -1 for a code no cell has: a table, since every lookup of a cell asks for it.
constexpr std::array<int8_t, XLSCellCodeMask + 1> MakeCellKinds() {
    std::array<int8_t, XLSCellCodeMask + 1> kinds{};
    kinds.fill(-1);
    kinds[XLSCellBlank] = XLSKindBlank;
    for (const uint8_t code :
         {XLSCellInt8, XLSCellInt16, XLSCellInt24, XLSCellInt32, XLSCellHundredths, XLSCellHundredths8,
          XLSCellHundredths16, XLSCellHundredths24, XLSCellTenThousandths, XLSCellSingle, XLSCellDouble}) {
        kinds[code] = XLSKindFloat;
    }
    for (const uint8_t code : {XLSCellSST16, XLSCellSST24, XLSCellSST32}) {
        kinds[code] = XLSKindString;
    }
    kinds[XLSCellBoolean] = XLSKindBoolean;
    kinds[XLSCellError] = XLSKindError;
    kinds[XLSCellErrorText] = XLSKindError;
    for (int32_t code = XLSCellFloatFormula; code <= XLSCellErrorFormula; ++code) {
        kinds[code] = static_cast<int8_t>(code - XLSCellFloatFormula + XLSResultFloat);
    }
    return kinds;
}
inline constexpr std::array<int8_t, XLSCellCodeMask + 1> XLSCellKinds = MakeCellKinds();

// Row flags.
inline constexpr uint8_t XLSRowHidden = 1;
inline constexpr uint8_t XLSRowCustomHeight = 2;
inline constexpr uint8_t XLSRowCollapsed = 4;
inline constexpr uint8_t XLSRowThickTop = 8;
inline constexpr uint8_t XLSRowThickBottom = 16;
inline constexpr uint8_t XLSRowPhonetic = 32;

// What a lookup finds: the type byte as stored, the address of the cell's data (its payload, or the length of a
// formula cell) and the XF the cell's row keeps for its cells (0: none); Data is nullptr when there is no cell. Valid
// until the next change of the cell's block of rows.
struct TXLSCellHandle {
    int32_t CellType = 0;
    uint8_t* Data = nullptr;
    int32_t RowXF = 0;
};

// The row record of a row in the store: flags, row format, outline level and height in twentieths of a point (-1
// when the row has no height of its own), then the XF the row's fixed-size cells share (0: none yet), which only the
// store sets. Its XF changes only through TXLSCellMMU::SetRowFormat, which keeps the use counts.
class TXLSRowRecord {
public:
    static constexpr int32_t Size = 8;
    // The bytes of the row's own fields, in front of the cells' XF.
    static constexpr int32_t RowFieldsSize = 6;
    static constexpr int16_t DefaultHeight = 300;

    explicit TXLSRowRecord(uint8_t* data = nullptr) : FData(data) {}
    explicit operator bool() const { return FData != nullptr; }

    uint8_t Flags() const { return FData[0]; }
    void SetFlags(uint8_t flags) { FData[0] = flags; }
    int32_t XF() const;
    uint8_t OutlineLevel() const { return FData[3]; }
    void SetOutlineLevel(uint8_t level) { FData[3] = level; }
    int16_t Height() const;
    void SetHeight(int16_t height);
    int32_t CellXF() const;

private:
    friend class TXLSCellMMU;
    void SetCellXF(int32_t xf);

    uint8_t* FData;
};

// The cells of one worksheet.
class TXLSCellMMU {
public:
    // formats and strings (the workbook's style sheet and shared strings) are not owned and must outlive the store.
    TXLSCellMMU(int32_t sheetIndex, TXLSCellFormatUses& formats, TXLSCellStrings& strings);
    TXLSCellMMU(const TXLSCellMMU&) = delete;
    TXLSCellMMU& operator=(const TXLSCellMMU&) = delete;
    ~TXLSCellMMU();

    // The string table the store takes its references from, from now on. A reader that fills the table on another
    // thread gives the store a stand-in meanwhile, and the table itself once it is complete.
    void SetStrings(TXLSCellStrings& strings) { FSST = &strings; }

    // Takes the rows of other, a store filled apart (on another thread, its uses counted elsewhere), and leaves other
    // empty; false, changing nothing, when this store already holds a row. The uses the rows hold are the caller's to
    // take.
    bool TakeRows(TXLSCellMMU& other);

    // Frees every row; uses and references the cells held are not given back (the style sheet and the string table
    // are emptied with the store).
    void Clear();

    // Writing: column and row within the sheet (else an error naming the bad value); XF 0 means no XF field. Each
    // replaces whatever cell was at the position.
    void StoreBlank(int32_t col, int32_t row, int32_t xf);
    void StoreBoolean(int32_t col, int32_t row, int32_t xf, bool value);
    // errorIndex 0..8, the position in XLSErrorTexts; another raises "Invalid error value".
    void StoreError(int32_t col, int32_t row, int32_t xf, int32_t errorIndex);
    // An error of no kind the error texts know, keeping its text (#SPILL!): its error index is 0 and GetErrorText
    // gives the text, which the cell takes one reference to in the shared strings.
    void StoreUnknownError(int32_t col, int32_t row, int32_t xf, rtl::UnicodeStringView text);
    void StoreFloat(int32_t col, int32_t row, int32_t xf, double value);
    // Takes one reference to the string; an index outside the table or of a freed string raises.
    void StoreSSTIndex(int32_t col, int32_t row, int32_t xf, int32_t index);
    void StoreString(int32_t col, int32_t row, rtl::UnicodeStringView text, int32_t xf);
    // Writes the cell the formula helper holds. A result text too long for the cell is kept in the shared strings
    // (the cell takes a reference to it), as an unknown error's text is. A result kind other than 6-9 raises "Invalid
    // formula cell type", a cell of more than 65535 bytes even so "Formula cell too large".
    void StoreFormula();
    // Gives the row the default row record with format xf; the caller then sets height, flags and outline level.
    TXLSRowRecord SetRowFormat(int32_t row, int32_t xf);
    // Changes the XF of the cell at the position, keeping its value; nothing without a cell.
    void SetCellXF(int32_t col, int32_t row, int32_t xf);
    // Makes the position hold text: a text cell changes its string, a formula cell its string result, any other
    // position becomes a text cell with its own XF (defaultXF where it has none).
    void SetString(int32_t col, int32_t row, rtl::UnicodeStringView text, int32_t defaultXF);
    // A new string result for the formula cell at the position; raises "Cell is not formula" without one.
    void SetFormulaStringResult(int32_t col, int32_t row, rtl::UnicodeStringView text);

    // Reading. A lookup of the position the last lookup or iteration step found (or found empty) is answered
    // without a search until the store next changes: callers ask for a cell's kind and then for its value.
    bool FindCell(int32_t col, int32_t row, TXLSCellHandle& handle) {
        handle = CellAt(col, row);
        return handle.Data != nullptr;
    }
    // The cell at the position, Data nullptr without one, valid until the next lookup or change of the store. Read
    // in place: a copy of what the store has just written would wait for the write to reach the cache.
    const TXLSCellHandle& CellAt(int32_t col, int32_t row) {
        if (col != FFound.Col || row != FFound.Row) {
            LookUpCell(col, row);
        }
        return FFound.Handle;
    }
    void FindCellRef(int32_t col, int32_t row, TXLSCellHandle& handle) {
        static_cast<void>(FindCell(col, row, handle));
    }
    TXLSRowRecord GetRowRecord(int32_t row);
    // The last column holding a cell in row, -1 for a row without cells.
    int32_t LastColumn(int32_t row);
    // The kind of a type byte; an unknown code raises "Invalid XLate code".
    static int32_t CellKind(int32_t cellType) {
        const int32_t kind = XLSCellKinds[cellType & XLSCellCodeMask];
        if (kind < 0) {
            RaiseInvalidCellType();
        }
        return kind;
    }
    // XLSKindNone without a cell.
    int32_t GetKind(const TXLSCellHandle& handle) const {
        return handle.Data != nullptr ? CellKind(handle.CellType) : XLSKindNone;
    }
    int32_t GetXF(const TXLSCellHandle& handle) const;
    double GetFloat(const TXLSCellHandle& handle) const;
    bool GetBoolean(const TXLSCellHandle& handle) const;
    // The error index of an error cell, 0 for an error of no kind the error texts know.
    int32_t GetError(const TXLSCellHandle& handle) const;
    // The text of an error cell or of a formula's error result: the error text of its index (XLSErrorTexts), or the
    // own text of an error of no kind they know; empty for any other cell.
    rtl::UnicodeString GetErrorText(const TXLSCellHandle& handle) const;
    rtl::UnicodeString GetString(const TXLSCellHandle& handle) const;
    // GetString into text, whose room a reader of many cells uses again.
    void ReadString(const TXLSCellHandle& handle, rtl::UnicodeString& text) const;
    int32_t GetSSTIndex(const TXLSCellHandle& handle) const;
    double GetFormulaFloatResult(const TXLSCellHandle& handle) const;
    rtl::UnicodeString GetFormulaStringResult(const TXLSCellHandle& handle) const;
    bool GetFormulaBoolResult(const TXLSCellHandle& handle) const;
    // The error index of a formula's error result, 0 for an error of no kind the error texts know (GetErrorText gives
    // its text).
    int32_t GetFormulaErrorResult(const TXLSCellHandle& handle) const;
    // The formula as text; empty for a position without a formula cell. A compiled formula raises "Formula is
    // compiled".
    rtl::UnicodeString GetFormulaText(const TXLSCellHandle& handle) const;
    bool IsFormulaCompiled(const TXLSCellHandle& handle) const;
    // The compiled tokens and their length; raises "Formula is not compiled" for anything else.
    const uint8_t* GetFormulaPtgs(const TXLSCellHandle& handle, int32_t& length) const;
    // Fills the formula helper from the formula cell; raises "Cell is not formula" for another cell.
    void LoadFormula(const TXLSCellHandle& handle);
    // Computes the used area, kept in Dimension until the next change. All 0 when no row holds a cell.
    void CalcDimension();
    const TXLSCellAreaRec& Dimension() const { return FDimension; }
    // The code (2..8) of the smallest form that gives value back exactly, and that form's bytes.
    static uint8_t CompactNumber(double value, std::array<uint8_t, 8>& bytes);

    // Iteration: rows that have a row vector, in order, and the cells of the current row.
    bool BeginIterate(int32_t row);
    bool NextRow();
    // The next cell of the current row; false at its end (it never moves to another row).
    bool NextCell();
    int32_t LastRow() const;
    int32_t IterCol() const { return FIterCol; }
    int32_t IterRow() const { return FIterRow; }
    const TXLSCellHandle& IterCell() const { return FIterCell; }
    TXLSRowRecord IterRowRecord() const { return FIterRowRecord; }

    // Made when first asked for: a sheet without formulas needs none.
    TXLSFormulaHelper& FormulaHelper();
    int32_t SheetIndex() const { return FSheetIndex; }
    // Bytes held by the rows: block memory with its spare room and the block records.
    int64_t MemorySize() const;

private:
    // A cursor reads the rows with a block manager of its own.
    friend class TXLSCellCursor;

    // A position and the cell at it (none when Handle.Data is nullptr).
    struct TFoundCell {
        int32_t Col = -1;
        int32_t Row = -1;
        TXLSCellHandle Handle;
    };

    // The uses a stored cell holds.
    struct TCellUses {
        bool Present = false;
        int32_t XF = 0;
        int32_t SSTIndex = -1;
    };

    static const TXLSMMULayout& Layout();
    [[noreturn]] static void RaiseInvalidCellType();
    static void CheckCell(int32_t col, int32_t row);
    static void CheckXF(int32_t xf);
    // The block of row, made current; blocks up to it are created.
    void MakeBlockCurrent(int32_t row);
    // The block of row made current when it exists.
    bool SelectBlock(int32_t row);
    // Searches the rows for the cell at the position and keeps what it found in FFound.
    void LookUpCell(int32_t col, int32_t row);
    // Every change of the rows may move or reuse their memory: what a lookup found is not kept across one.
    void ForgetFoundCell() { FFound = TFoundCell{}; }
    bool HasRows(size_t block) const;
    TCellUses UsesOf(const TXLSCellHandle& handle) const;
    // The shared string a cell refers to (a text cell's, an unknown error's text, a formula's result text kept
    // apart), -1 for none.
    int32_t StringRefOf(const TXLSCellHandle& handle) const;
    // A formula's result text from its count field, in the cell or kept apart in the shared strings.
    rtl::UnicodeString ResultText(const uint8_t* field) const;
    void StoreUnknownErrorIndex(int32_t col, int32_t row, int32_t xf, int32_t index);
    void ReleaseUses(const TCellUses& uses);
    // Adds a cell of type (variable-size with length when length >= 0): takes the XF's use (and a reference to
    // string sstIndex when not -1) and gives back the overwritten cell's uses; returns the cell's data address.
    uint8_t* AddCellData(int32_t col, int32_t row, int32_t xf, uint8_t type, int32_t length, int32_t sstIndex);
    // AddCellData for a fixed-size cell of code; writes the XF field and returns the value's address. An xf other
    // than 0 takes no field when the row's cells share it, or when the row has no shared XF yet and xf becomes it.
    uint8_t* StoreFixed(int32_t col, int32_t row, int32_t xf, uint8_t code, int32_t sstIndex);
    // The XF the cells of row share, 0 when the row has none or does not exist.
    int32_t RowCellXF(int32_t row) { return row == FCellXFRow ? FCellXF : LookUpRowCellXF(row); }
    int32_t LookUpRowCellXF(int32_t row);
    // The handle of the cell at data in the current row.
    TXLSCellHandle CurrentRowHandle(uint8_t type, uint8_t* data);
    // Writes the payload; the result text is the shared string textApart, when it is not -1, instead of the
    // helper's.
    static void WriteFormulaPayload(const TXLSFormulaHelper& helper, uint8_t* payload, int32_t length,
                                    int32_t textApart);
    void RewriteWithXF(int32_t col, int32_t row, const TXLSCellHandle& handle, int32_t xf);
    void UseXF(int32_t xf);
    void ReleaseXF(int32_t xf);

    int32_t FSheetIndex;
    TXLSCellFormatUses* FFormats; // not owned
    TXLSCellStrings* FSST;        // not owned
    // By row / 256; a block no row has reached yet is nullptr, so that one cell far down costs no block records.
    std::vector<std::unique_ptr<TXLSMMUBlock>> FBlocks;
    // The block cells were last written to: it gives back its spare when writing moves to another one.
    size_t FWrittenBlock = 0;
    TXLSMMUBlockManager FBlockManager;
    TXLSCellAreaRec FDimension;
    std::unique_ptr<TXLSFormulaHelper> FFormulaHelper;
    int32_t FIterCol = -1;
    int32_t FIterRow = -1;
    int32_t FIterLastRow = -1;
    TXLSRowRecord FIterRowRecord;
    TXLSCellHandle FIterCell;
    // The row whose cells' XF RowCellXF last gave, and that XF: a row's cells' XF only changes from none to one,
    // through StoreFixed, until Clear.
    int32_t FCellXFRow = -1;
    int32_t FCellXF = 0;
    // The last position looked up or iterated to, valid until the next change of the rows.
    TFoundCell FFound;
};

} // namespace xls
