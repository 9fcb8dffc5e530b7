#include "rtl/core/Exceptions.h"
#include "rtl/text/Format.h"
#include "xls/biff/BIFF_RecordIds.h"
#include "xls/biff/drawing/BIFF_DrawingMessages.h"
#include "xls/biff/stream/BIFF_BodyCursor.h"
#include "xls/biff/stream/BIFF_Utils.h"
#include "xls/biff/workbook/BIFF5.h"
#include "xls/biff/workbook/BIFF_Read.h"
#include "xls/core/base/XLSErrorManager.h"

namespace xls {

void TXLSReadBIFF::ReadMsoDrawing() {
    // One drawing a sheet: another run of drawing records, like any drawing in raw-objects mode or without the
    // drawing group, stays raw.
    if (!InSheet() || FRawObjects || FDrawingGroupFailed || FSheetDrawingMet) {
        KeepDrawingRaw();
        return;
    }
    FSheetDrawingMet = true;
    FDrawingPending = true;
    FDrawingRecords.push_back({FHeader.RecID, FBody});
}

bool TXLSReadBIFF::TakeDrawingRecord() {
    switch (FHeader.RecID) {
    case BIFFRecordMsoDrawing:
    case BIFFRecordObj:
    case BIFFRecordTxo:
    case BIFFRecordContinue:
    case BIFFRecordImData:
        FDrawingRecords.push_back({FHeader.RecID, FBody});
        return true;
    default:
        // A BOF is ReadBOF's to judge: an embedded chart's substream comes between the drawing's records, any other
        // substream ends them.
        if (!IsBIFFBOF(FHeader.RecID)) {
            FinishDrawing();
        }
        return false;
    }
}

void TXLSReadBIFF::FinishDrawing() {
    FDrawingPending = false;
    TSheet& sheet = FBIFF.GetSheet(FSheetIndex);
    try {
        sheet.ReadDrawing(FDrawingRecords,
                          [this, &sheet](const std::exception& error) { ReportChartLeftOut(sheet.Name(), error); });
    } catch (const rtl::Exception& error) {
        FManager.Errors()->ReportWarning(
            rtl::Format(BIFFDrawingMessages::DrawingLeftOut, {sheet.Name(), error.Message()}), XLSWarningPartNotRead);
        KeepRaw(FDrawingRecords);
        FSheetDrawingFailed = true;
    }
    FDrawingRecords.clear();
}

void TXLSReadBIFF::KeepRaw(const std::vector<TDrawingRecord>& records) {
    for (const TDrawingRecord& record : records) {
        FCurrentStorage->Add(record.Id, record.Body);
    }
}

void TXLSReadBIFF::KeepDrawingRaw() {
    // Kept with the CONTINUE records its data goes on in, so that the group reserves the ids the data names.
    const std::span<const uint8_t> body = Body().Bytes();
    std::vector<TDrawingRecord> records{{FHeader.RecID, {body.begin(), body.end()}}};
    Keep(TKeep::Raw);
    FKeep = TKeep::Drop;
    while (FStream.PeekRecordId() == BIFFRecordContinue) {
        records.push_back({BIFFRecordContinue, KeepNextRaw()});
    }
    FBIFF.Pictures().ReserveRawDrawing(records);
}

void TXLSReadBIFF::ReadMsoDrawingSelection() {
    FKeep = FRawObjects ? TKeep::Raw : TKeep::Drop;
}

void TXLSReadBIFF::ReadNote() {
    // The notes of a drawing left out stay raw with it; that drawing's warning tells of them.
    if (!InSheet() || FRawObjects || FDrawingGroupFailed || FSheetDrawingFailed) {
        FKeep = TKeep::Raw;
        return;
    }
    TSheet& sheet = FBIFF.GetSheet(FSheetIndex);
    try {
        TBIFFBodyCursor cursor(BIFFRecordNote, FBody);
        const uint16_t row = cursor.Word();
        const uint16_t col = cursor.Word();
        const uint16_t flags = cursor.Word();
        const uint16_t objectId = cursor.Word();
        const uint16_t authorLength = cursor.Word();
        const rtl::UnicodeString author = UnicodeBodyToWideHeld(cursor.Take(cursor.Left()), authorLength);
        sheet.Drawing().BindNote(col, row, author, objectId, flags);
    } catch (const rtl::Exception& error) {
        FManager.Errors()->ReportWarning(rtl::Format(BIFFDrawingMessages::NoteLeftOut, {sheet.Name(), error.Message()}),
                                         XLSWarningPartNotRead);
        FKeep = TKeep::Raw;
    }
}

} // namespace xls
