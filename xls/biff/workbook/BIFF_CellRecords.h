#pragma once
// The cells of the BIFF3-8 cell records that hold values only (BLANK, NUMBER, RK, MULRK, MULBLANK, LABELSST, BOOLERR)
// and the row record of ROW, as their bodies give them. The reader stores them on its thread; the sheet runs, which
// read a sheet's cells ahead on a worker, store the same cells the same way.
//
// A cell record starts with its row, column and XF number (MS-XLS 2.5.14 Cell); MULRK and MULBLANK (2.4.175, 2.4.174)
// give a row, a first column, one entry per cell and the last column.

#include "xls/biff/BIFF_RecordIds.h"
#include "xls/biff/stream/BIFF_RecordBody.h"
#include "xls/biff/stream/BIFF_Utils.h"
#include "xls/core/model/workbook/XLSReadCellValue.h"

#include <algorithm>
#include <cstdint>

namespace xls {

class TXLSCellMMU;

namespace BIFFCellField {
inline constexpr int32_t Row = 0;
inline constexpr int32_t Col = 2;
inline constexpr int32_t XFNumber = 4;
inline constexpr int32_t Value = 6;
inline constexpr int32_t MulEntries = 4;
inline constexpr int32_t MulLastColSize = 2;
inline constexpr int32_t MulRKEntrySize = 6;
inline constexpr int32_t MulBlankEntrySize = 2;
} // namespace BIFFCellField

// One cell of a record: its place, its BIFF XF number and its value. A LABELSST cell's value is the string index the
// record gives, not yet checked against the table.
struct TBIFFRecordCell {
    int32_t Col = 0;
    int32_t Row = 0;
    uint16_t XFNumber = 0;
    TXLSCellValue Value;
};

// The truth value (0 or 1), or with error the error code, of a BOOLERR record or a formula's result. An error code
// that names no known error gives an error of no known kind with the text "#???"; a truth value other than 0 or 1,
// and a BOOLERR's error flag other than 0 or 1, give a NaN: no value a cell can hold, which the readers store as
// #NUM! with warning 2013 naming the cell.
TXLSCellValue BooleanOrErrorValue(uint8_t value, bool error);
// The value of a BOOLERR body whose value byte is at offset, its error flag after it.
TXLSCellValue BoolErrCellValue(const TBIFFBody& body, int32_t offset);

inline bool IsMulRecord(uint16_t id) {
    return id == BIFFRecordMulRK || id == BIFFRecordMulBlank;
}

// The bytes of one entry of a MULRK (an XF number and an RK value) or a MULBLANK (an XF number).
inline int32_t MulEntrySize(uint16_t id) {
    return id == BIFFRecordMulRK ? BIFFCellField::MulRKEntrySize : BIFFCellField::MulBlankEntrySize;
}

// The cells of a MULRK or MULBLANK body whose entries are entrySize bytes: as many whole entries as the body holds
// before its last-column field. Those past the sheet's last column are the reader's to leave out with a warning.
inline int32_t MulCellCount(const TBIFFBody& body, int32_t entrySize) {
    using namespace BIFFCellField;
    return std::max(0, (body.Size() - MulEntries - MulLastColSize) / entrySize);
}

// Whether a MULRK or MULBLANK body is its first four bytes, one or more whole entries and the last-column field naming
// the last entry's column, and nothing more: a body of another length has lost an entry or part of one, or names
// another last column than its entries reach.
inline bool MulRecordWhole(const TBIFFBody& body, int32_t entrySize) {
    using namespace BIFFCellField;
    const int32_t count = MulCellCount(body, entrySize);
    return count > 0 && body.Size() == MulEntries + count * entrySize + MulLastColSize &&
           body.Word(body.Size() - MulLastColSize) == body.Word(Col) + count - 1;
}

// True for the records whose cells ForEachRecordCell gives.
inline bool IsValueCellRecord(uint16_t id) {
    switch (id) {
    case BIFFRecordBlank:
    case BIFFRecordNumber:
    case BIFFRecordRK:
    case BIFFRecordRK3:
    case BIFFRecordMulRK:
    case BIFFRecordMulBlank:
    case BIFFRecordLabelSST:
    case BIFFRecordBoolErr:
        return true;
    default:
        return false;
    }
}

// Hands put each cell of the value cell record id, in column order. The cells of a record share one value set in
// place, whose text stays empty: the readers take millions of cells, and a value made and dropped per cell would
// cost more than storing it.
template <typename TPut>
void ForEachRecordCell(uint16_t id, const TBIFFBody& body, TPut&& put) {
    using namespace BIFFCellField;
    TBIFFRecordCell cell;
    TXLSCellValue& value = cell.Value;
    cell.Row = body.Word(Row);
    cell.Col = body.Word(Col);
    if (IsMulRecord(id)) {
        const bool rk = id == BIFFRecordMulRK;
        const int32_t entrySize = MulEntrySize(id);
        const int32_t count = MulCellCount(body, entrySize);
        const int32_t firstCol = cell.Col;
        value.Kind = rk ? TXLSCellValue::vkFloat : TXLSCellValue::vkNone;
        for (int32_t i = 0; i < count; ++i) {
            const int32_t entry = MulEntries + i * entrySize;
            cell.Col = firstCol + i;
            cell.XFNumber = body.Word(entry);
            if (rk) {
                value.Float = DecodeRK(body.DWord(entry + 2));
            }
            put(cell);
        }
        return;
    }
    cell.XFNumber = body.Word(XFNumber);
    switch (id) {
    case BIFFRecordNumber:
        value.Kind = TXLSCellValue::vkFloat;
        value.Float = body.Double(Value);
        break;
    case BIFFRecordRK:
    case BIFFRecordRK3:
        value.Kind = TXLSCellValue::vkFloat;
        value.Float = DecodeRK(body.DWord(Value));
        break;
    case BIFFRecordLabelSST:
        value.Kind = TXLSCellValue::vkSharedString;
        value.Index = static_cast<int32_t>(body.DWord(Value));
        break;
    case BIFFRecordBoolErr:
        value = BoolErrCellValue(body, Value);
        break;
    default:
        break;
    }
    put(cell);
}

// The BIFF XF number of a ROW record's row format, -1 for a row without a format of its own.
int32_t RowXFNumber(const TBIFFBody& body);
// Gives the row of a ROW record its row record in cells, with the model XF xf.
void StoreRowRecord(TXLSCellMMU& cells, const TBIFFBody& body, int32_t xf);

} // namespace xls
