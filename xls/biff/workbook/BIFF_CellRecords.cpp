#include "xls/biff/workbook/BIFF_CellRecords.h"

#include "xls/core/cells/XLSCellMMU.h"

#include <limits>

namespace xls {

namespace {

// ROW (MS-XLS 2.4.221): the height, the option byte and the XF of a formatted row.
constexpr int32_t RowHeight = 6;
constexpr int32_t RowOptions = 12;
constexpr int32_t RowXF = 14;
constexpr uint8_t RowOutlineLevelBits = 0x07;
constexpr uint8_t RowCollapsed = 0x10;
constexpr uint8_t RowHidden = 0x20;
constexpr uint8_t RowCustomHeight = 0x40;
constexpr uint8_t RowFormatted = 0x80;
constexpr uint16_t RowXFMask = 0x0FFF;
constexpr uint16_t RowHeightMask = 0x7FFF;

// What a byte that names no truth value stands for: no value a cell can hold, as the bits of a NaN are none. It takes
// their way, to #NUM! with warning 2013 naming the cell, on every road a cell is read (the reader, the sheet runs,
// which leave it to the reader, and a formula's result).
TXLSCellValue ValueOfNoCell() {
    return TXLSCellValue::OfFloat(std::numeric_limits<double>::quiet_NaN());
}

} // namespace

TXLSCellValue BooleanOrErrorValue(uint8_t value, bool error) {
    if (!error) {
        return value <= 1 ? TXLSCellValue::OfBoolean(value != 0) : ValueOfNoCell();
    }
    // An error code that names none of the known errors is an error of no known kind, as an .xlsx error text the
    // library does not know is, with the text the formula decoder gives such a code.
    const int32_t errorIndex = ErrorByteToIndex(value);
    return errorIndex > 0 ? TXLSCellValue::OfIndex(TXLSCellValue::vkError, errorIndex)
                          : TXLSCellValue::OfUnknownError(ErrorByteToText(value));
}

TXLSCellValue BoolErrCellValue(const TBIFFBody& body, int32_t offset) {
    // The error flag is a truth value too: one that is neither says nothing of what the value byte holds.
    const uint8_t error = body.Byte(offset + 1);
    return error <= 1 ? BooleanOrErrorValue(body.Byte(offset), error != 0) : ValueOfNoCell();
}

int32_t RowXFNumber(const TBIFFBody& body) {
    return (body.Byte(RowOptions) & RowFormatted) != 0 ? body.Word(RowXF) & RowXFMask : -1;
}

void StoreRowRecord(TXLSCellMMU& cells, const TBIFFBody& body, int32_t xf) {
    const uint8_t options = body.Byte(RowOptions);
    TXLSRowRecord record = cells.SetRowFormat(body.Word(0), xf);
    record.SetHeight(static_cast<int16_t>(body.Word(RowHeight) & RowHeightMask));
    record.SetOutlineLevel(options & RowOutlineLevelBits);
    record.SetFlags(static_cast<uint8_t>(((options & RowCollapsed) != 0 ? XLSRowCollapsed : 0) |
                                         ((options & RowHidden) != 0 ? XLSRowHidden : 0) |
                                         ((options & RowCustomHeight) != 0 ? XLSRowCustomHeight : 0)));
}

} // namespace xls
