#include "xls/biff/workbook/BIFF_CellRecords.h"

#include "xls/core/cells/XLSCellMMU.h"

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

} // namespace

TXLSCellValue BoolErrCellValue(const TBIFFBody& body, int32_t offset) {
    const uint8_t value = body.Byte(offset);
    if (body.Byte(offset + 1) != 0) {
        // A code that is no error keeps its place as the unknown error.
        return TXLSCellValue::OfIndex(TXLSCellValue::vkError, ErrorByteToIndex(value));
    }
    return TXLSCellValue::OfBoolean(value != 0);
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
