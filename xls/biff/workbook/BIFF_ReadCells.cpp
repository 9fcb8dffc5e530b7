// The handlers of the cell records: blanks, numbers, texts, booleans and errors, one cell a record or a row of them
// (MULRK, MULBLANK). Each cell goes to the current sheet's cell store, or in read-cell mode to the read-cell event;
// blanks are stored in either mode. From BIFF3 on a cell record starts with its row, column and XF number (MS-XLS
// 2.5.14 Cell); a BIFF2 cell has three attribute bytes in place of the XF number and is stored without a cell format.

#include "rtl/text/Format.h"
#include "xls/biff/BIFF_Limits.h"
#include "xls/biff/stream/BIFF_Utils.h"
#include "xls/biff/workbook/BIFF_CellRecords.h"
#include "xls/biff/workbook/BIFF_Read.h"
#include "xls/core/base/XLSErrorManager.h"
#include "xls/core/cells/XLSCellMMU.h"
#include "xls/core/model/styles/Xc12DataSST.h"
#include "xls/core/model/styles/Xc12DataStyleSheet5.h"
#include "xls/core/model/workbook/XLSReadCellValue.h"
#include "xls/core/model/worksheet/Xc12DataWorksheet5.h"

#include <algorithm>

namespace xls {

namespace {

constexpr int32_t CellRow = BIFFCellField::Row;
constexpr int32_t CellCol = BIFFCellField::Col;
constexpr int32_t CellXFNumber = BIFFCellField::XFNumber;
constexpr int32_t CellValue = BIFFCellField::Value;
constexpr int32_t Cell2Value = 7;

// LABEL (MS-XLS 2.4.148): a 16-bit character count at 6; BIFF8 then a flag byte and the characters, earlier versions
// the 8-bit characters at 8, though some writers put a BIFF8 flag byte there too.
// RSTRING (2.4.223) has the same fields before its font runs, which are not kept.
constexpr int32_t LabelCount = 6;
constexpr int32_t LabelText = 8;
constexpr uint8_t FlagUTF16 = 1;

// BIFF2 BOOLERR (MS-XLS 2.4.24): the value byte after the attribute bytes, then 1 when it is an error code.
constexpr int32_t BoolErr2Value = 7;

} // namespace

bool TXLSReadBIFF::ReadsBodyOnly(uint16_t id) {
    switch (id) {
    case BIFFRecordBlank:
    case BIFFRecordNumber:
    case BIFFRecordRK:
    case BIFFRecordMulRK:
    case BIFFRecordMulBlank:
    case BIFFRecordLabelSST:
    case BIFFRecordBoolErr:
    case BIFFRecordRow:
    case BIFFRecordDBCell:
        return true;
    default:
        return false;
    }
}

int32_t TXLSReadBIFF::CellXF(uint16_t xfNumber) const {
    const int32_t xf = xfNumber + 1;
    if (xf < FManager.StyleSheet().XFs().Count()) {
        return xf;
    }
    FManager.Errors()->ReportWarning(rtl::Format(u"XF %d", {xfNumber}), XLSWarningStyleIndex);
    return 0;
}

bool TXLSReadBIFF::WithinSheet(int32_t col, int32_t row) const {
    if (col <= BIFFMaxColumn) {
        return true;
    }
    FManager.Errors()->ReportWarning(CellName(col, row), XLSWarningCellPastLastColumn);
    return false;
}

rtl::UnicodeString TXLSReadBIFF::CellName(int32_t col, int32_t row) const {
    return SheetCellName(FCurrentWorksheet->GetName(), col, row);
}

void TXLSReadBIFF::PutCell(int32_t col, int32_t row, int32_t xf, const TXLSCellValue& value) {
    if (!WithinSheet(col, row)) {
        return;
    }
    if (IsNonFiniteNumber(value)) {
        PutCell(col, row, xf, NonFiniteNumberError(*FManager.Errors(), FCurrentWorksheet->GetName(), col, row));
        return;
    }
    if (FManager.GetDirectRead() && value.Kind != TXLSCellValue::vkNone) {
        FireCell(col, row, value, nullptr);
        return;
    }
    StoreCellValue(FCurrentWorksheet->GetCells(), col, row, xf, value);
}

void TXLSReadBIFF::FireCell(int32_t col, int32_t row, const TXLSCellValue& value, const rtl::UnicodeString* formula) {
    TXLSEventCell& event = FManager.EventCell();
    event.Clear();
    event.SetSheetIndex(FCurrentWorksheet->Index());
    event.SetCol(col);
    event.SetRow(row);
    if (formula != nullptr) {
        event.SetFormula(*formula);
    }
    SetEventCellValue(event, FManager.SST(), value);
    FManager.FireReadCell();
}

void TXLSReadBIFF::PutRecordCell(const TXLSCellValue& value) {
    const TBIFFBody body = Body();
    PutCell(body.Word(CellCol), body.Word(CellRow), CellXF(body.Word(CellXFNumber)), value);
}

void TXLSReadBIFF::PutRecordCell2(const TXLSCellValue& value) {
    const TBIFFBody body = Body();
    PutCell(body.Word(CellCol), body.Word(CellRow), 0, value);
}

void TXLSReadBIFF::ReadValueCells() {
    if (!InSheet()) {
        return;
    }
    const TBIFFBody body = Body();
    if (IsMulRecord(FHeader.RecID) && !MulRecordWhole(body, MulEntrySize(FHeader.RecID))) {
        // Its whole entries are read; what it lost is named.
        FManager.Errors()->ReportWarning(
            rtl::Format(u"%s: record %.4X of %d bytes",
                        {CellName(body.Word(CellCol), body.Word(CellRow)), FHeader.RecID, body.Size()}),
            XLSWarningRecordDamaged);
    }
    ForEachRecordCell(FHeader.RecID, body, [this](const TBIFFRecordCell& cell) {
        PutCell(cell.Col, cell.Row, CellXF(cell.XFNumber), cell.Value);
    });
}

void TXLSReadBIFF::ReadLabel() {
    if (!InSheet()) {
        return;
    }
    const TBIFFBody body = Body();
    const int32_t count = body.Word(LabelCount);
    rtl::UnicodeString text;
    const uint8_t flag = body.Byte(LabelText);
    // Before BIFF8 a flag byte is told from a first character by the room the characters after it take.
    const bool flagged = count > 0 && (flag == 0 || flag == FlagUTF16) &&
                         body.Size() >= LabelText + 1 + FlaggedCharacterBytes(flag, count);
    if (IsBIFF8() || (flagged && flag == FlagUTF16)) {
        text = UnicodeBodyToWide(body.From(LabelText), count);
    } else {
        text = CharsText(flagged ? LabelText + 1 : LabelText, count);
    }
    PutRecordCell(TXLSCellValue::OfString(text));
}

void TXLSReadBIFF::ReadLabelSST() {
    if (!InSheet()) {
        return;
    }
    const uint32_t index = Body().DWord(CellValue);
    if (IsSSTString(index)) {
        PutRecordCell(TXLSCellValue::OfIndex(TXLSCellValue::vkSharedString, static_cast<int32_t>(index)));
        return;
    }
    FManager.Errors()->ReportWarning(rtl::Format(u"string %u", {index}), XLSWarningSharedStringIndex);
    PutRecordCell(TXLSCellValue::OfIndex(TXLSCellValue::vkError, XLSErrorIndexRef));
}

bool TXLSReadBIFF::IsSSTString(uint32_t index) const {
    // The model's table also holds the texts of the LABEL records read since, which no index of the file names.
    const TXc12DataSST& sst = FManager.SST();
    return index < static_cast<uint32_t>(FSSTCount) && sst.Item(static_cast<int32_t>(index)) != nullptr;
}

void TXLSReadBIFF::ReadBlank2() {
    if (InSheet()) {
        PutRecordCell2({});
    }
}

void TXLSReadBIFF::ReadBoolErr2() {
    if (InSheet()) {
        PutRecordCell2(BoolErrCellValue(Body(), BoolErr2Value));
    }
}

void TXLSReadBIFF::ReadInteger2() {
    if (InSheet()) {
        PutRecordCell2(TXLSCellValue::OfFloat(Body().Word(Cell2Value)));
    }
}

void TXLSReadBIFF::ReadNumber2() {
    if (InSheet()) {
        PutRecordCell2(TXLSCellValue::OfFloat(Body().Double(Cell2Value)));
    }
}

void TXLSReadBIFF::ReadLabel2() {
    if (InSheet()) {
        PutRecordCell2(TXLSCellValue::OfString(CharsText(Cell2Value + 1, Body().Byte(Cell2Value))));
    }
}

} // namespace xls
