#include "xls/core/model/workbook/XLSReadCellValue.h"

#include "xls/core/base/XLSErrorManager.h"
#include "xls/core/base/Xc12Utils5.h"
#include "xls/core/cells/XLSCellMMU.h"
#include "xls/core/cells/XLSFormulaHelper.h"
#include "xls/core/model/styles/Xc12DataSST.h"
#include "xls/core/model/workbook/Xc12Manager5.h"
#include "xls/core/model/worksheet/Xc12DataWorksheet5.h"

#include <cmath>

namespace xls {

TXLSCellValue TXLSCellValue::OfBoolean(bool value) {
    TXLSCellValue result;
    result.Kind = vkBoolean;
    result.Boolean = value;
    return result;
}

TXLSCellValue TXLSCellValue::OfFloat(double value) {
    TXLSCellValue result;
    result.Kind = vkFloat;
    result.Float = value;
    return result;
}

TXLSCellValue TXLSCellValue::OfIndex(TKind kind, int32_t index) {
    TXLSCellValue result;
    result.Kind = kind;
    result.Index = index;
    return result;
}

TXLSCellValue TXLSCellValue::OfString(rtl::UnicodeStringView text) {
    TXLSCellValue result;
    result.Kind = vkString;
    result.Text = text;
    return result;
}

TXLSCellValue TXLSCellValue::OfUnknownError(rtl::UnicodeStringView text) {
    TXLSCellValue result = OfIndex(vkError, 0);
    result.Text = text;
    return result;
}

bool IsUnknownError(const TXLSCellValue& value) {
    return value.Kind == TXLSCellValue::vkError && value.Index == 0;
}

bool IsNonFiniteNumber(const TXLSCellValue& value) {
    return value.Kind == TXLSCellValue::vkFloat && !std::isfinite(value.Float);
}

TXLSCellValue NonFiniteNumberError(TXLSErrorManager& errors, rtl::UnicodeStringView sheetName, int32_t col,
                                   int32_t row) {
    errors.ReportWarning(SheetCellName(sheetName, col, row), XLSWarningNumberNotFinite);
    return TXLSCellValue::OfIndex(TXLSCellValue::vkError, XLSErrorIndexNum);
}

void KeepFormulaWithoutResult(TXc12DataWorksheet& sheet, int32_t col, int32_t row) {
    sheet.GetReadGaps().AddFormulaWithoutResult(col, row);
    sheet.GetSheetCalcPr().SetFullCalcOnLoad(true);
}

void StoreCellValue(TXLSCellMMU& cells, int32_t col, int32_t row, int32_t xf, const TXLSCellValue& value) {
    switch (value.Kind) {
    case TXLSCellValue::vkBoolean:
        cells.StoreBoolean(col, row, xf, value.Boolean);
        break;
    case TXLSCellValue::vkFloat:
        cells.StoreFloat(col, row, xf, value.Float);
        break;
    case TXLSCellValue::vkError:
        if (IsUnknownError(value)) {
            cells.StoreUnknownError(col, row, xf, value.Text);
        } else {
            cells.StoreError(col, row, xf, value.Index);
        }
        break;
    case TXLSCellValue::vkString:
        cells.StoreString(col, row, value.Text, xf);
        break;
    case TXLSCellValue::vkSharedString:
        cells.StoreSSTIndex(col, row, xf, value.Index);
        break;
    default:
        cells.StoreBlank(col, row, xf);
        break;
    }
}

void SetFormulaHelperResult(TXLSFormulaHelper& helper, const TXLSCellValue& value) {
    switch (value.Kind) {
    case TXLSCellValue::vkBoolean:
        helper.SetBooleanResult(value.Boolean);
        break;
    case TXLSCellValue::vkError:
        if (IsUnknownError(value)) {
            helper.SetUnknownErrorResult(value.Text);
        } else {
            helper.SetErrorResult(value.Index);
        }
        break;
    case TXLSCellValue::vkString:
        helper.SetStringResult(value.Text);
        break;
    default:
        helper.SetFloatResult(value.Float);
        break;
    }
}

void SetEventCellValue(TXLSEventCell& event, const TXc12DataSST& sst, const TXLSCellValue& value) {
    switch (value.Kind) {
    case TXLSCellValue::vkBoolean:
        event.SetBoolean(value.Boolean);
        break;
    case TXLSCellValue::vkError:
        if (IsUnknownError(value)) {
            event.SetUnknownError(value.Text);
        } else {
            event.SetError(static_cast<uint8_t>(value.Index));
        }
        break;
    case TXLSCellValue::vkString:
        event.SetString(value.Text);
        break;
    case TXLSCellValue::vkSharedString:
        event.SetString(sst.GetString(value.Index));
        break;
    default:
        event.SetFloat(value.Float);
        break;
    }
}

} // namespace xls
