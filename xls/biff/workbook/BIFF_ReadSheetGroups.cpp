#include "rtl/core/Exceptions.h"
#include "rtl/text/Format.h"
#include "xls/biff/BIFF_Messages.h"
#include "xls/biff/BIFF_RecordIds.h"
#include "xls/biff/workbook/BIFF5.h"
#include "xls/biff/workbook/BIFF_Read.h"
#include "xls/core/base/XLSErrorManager.h"

#include <algorithm>

namespace xls {

void TXLSReadBIFF::ReadCondFmt() {
    ReadSheetGroup([this](TSheet& sheet) { sheet.ConditionalFormats().ReadCondFmt(FStream, FBody); }, {BIFFRecordCF});
}

void TXLSReadBIFF::ReadAutoFilter() {
    ReadSheetGroup([this](TSheet& sheet) { sheet.AutoFilters().ReadAutoFilter(FStream, FBody); },
                   {BIFFRecordAutoFilterInfo, BIFFRecordAutoFilter});
}

void TXLSReadBIFF::ReadDVal() {
    if (FRawObjects) {
        return;
    }
    ReadSheetGroup([this](TSheet& sheet) { sheet.Validations().ReadDVal(FStream, FBody); }, {BIFFRecordDV});
}

void TXLSReadBIFF::ReadSheetGroup(const std::function<void(TSheet&)>& read, std::initializer_list<uint16_t> members) {
    if (!InSheet()) {
        return;
    }
    TSheet& sheet = FBIFF.GetSheet(FSheetIndex);
    try {
        read(sheet);
    } catch (const rtl::Exception& error) {
        FManager.Errors()->ReportWarning(rtl::Format(BIFFMessages::SheetGroupLeftOut, {sheet.Name(), error.Message()}),
                                         XLSWarningPartNotRead);
        TBIFFHeader header;
        while (std::find(members.begin(), members.end(), FStream.PeekRecordId()) != members.end()) {
            FStream.ReadHeader(header);
            SkipBody(header);
        }
    }
}

} // namespace xls
