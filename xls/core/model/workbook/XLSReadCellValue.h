#pragma once
// A cell's value as a reader takes it from its file, before it goes to the cell store, to the formula cell being
// written as its result, or to the read-cell event: its kind and the one field that kind uses. The readers of every
// file kind hand their values on through the functions here.

#include "rtl/text/StringTypes.h"

#include <cstdint>

namespace xls {

class TXLSErrorManager;
class TXc12DataSST;
class TXLSCellMMU;
class TXLSEventCell;
class TXLSFormulaHelper;
class TXc12DataWorksheet;

struct TXLSCellValue {
    enum TKind : uint8_t { vkNone, vkBoolean, vkFloat, vkError, vkString, vkSharedString };

    TKind Kind = vkNone;
    bool Boolean = false;
    double Float = 0;
    // An error index of XLSErrorTexts (0 for an error of no kind they know), or the shared-string index.
    int32_t Index = 0;
    // A text, or the own text of an error of index 0.
    rtl::UnicodeString Text;

    static TXLSCellValue OfBoolean(bool value);
    static TXLSCellValue OfFloat(double value);
    // An error or a shared string, by its index.
    static TXLSCellValue OfIndex(TKind kind, int32_t index);
    static TXLSCellValue OfString(rtl::UnicodeStringView text);
    // An error value of no kind the error texts know, with its text (#SPILL! of a later version).
    static TXLSCellValue OfUnknownError(rtl::UnicodeStringView text);
};

// True for an error of no kind the error texts know, which keeps its text in the shared strings.
bool IsUnknownError(const TXLSCellValue& value);

// True for a number that no cell can hold: a NaN or an infinity.
bool IsNonFiniteNumber(const TXLSCellValue& value);
// What a reader stores in place of such a number, and of a value that is none of its type (an .xlsx truth value
// "yes", an .xls BOOLERR byte that names no truth value or error): the error #NUM!, which a calculation out of range
// shows, after warning 2013 naming the cell at col and row of the sheet. Formatting never sees the number.
TXLSCellValue NonFiniteNumberError(TXLSErrorManager& errors, rtl::UnicodeStringView sheetName, int32_t col,
                                   int32_t row);

// Keeps the formula cell at col and row among the sheet's read gaps as one saved without its result, whose stand-in
// (0, FALSE, an empty text) a caller could take for a result, and has the sheet ask to be calculated when opened, as
// the writers that know their results are missing say of their workbooks.
void KeepFormulaWithoutResult(TXc12DataWorksheet& sheet, int32_t col, int32_t row);

// Stores the value in the cell with cell format xf; no value stores a blank cell.
void StoreCellValue(TXLSCellMMU& cells, int32_t col, int32_t row, int32_t xf, const TXLSCellValue& value);
// Makes the value the result of the formula cell being written; no value is the number 0.
void SetFormulaHelperResult(TXLSFormulaHelper& helper, const TXLSCellValue& value);
// Gives the value to the read-cell event, a shared string as its text; no value is the number 0.
void SetEventCellValue(TXLSEventCell& event, const TXc12DataSST& sst, const TXLSCellValue& value);

} // namespace xls
