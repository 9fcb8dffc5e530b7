/*
 * Reads a BIFF workbook stream into the workbook model, one record at a time. LoadFromStream opens
 * the stream and seeds the BIFF2-4 format list. It then runs a record loop: the loop reads each
 * header and body, finds the record's rule in FindRule's id-ordered table, and calls the rule's
 * handler. The rule also decides whether the body is dropped, kept raw in the current storage, or
 * kept as a default record. BOF and EOF switch the current storage and substream between the
 * globals and each sheet, and EnterSheet ties a sheet substream to the model worksheet its sheet
 * list entry made. Sheet runs read ahead on workers are taken when the loop reaches the position
 * where they start. An exception from any record is raised again with the record's count, id and
 * position.
 */
#include "xls/biff/workbook/BIFF_Read.h"

#include "rtl/text/CodePages.h"
#include "rtl/text/Format.h"
#include "xls/biff/BIFF_Messages.h"
#include "xls/biff/BIFF_RecordIds.h"
#include "xls/biff/stream/BIFF_Utils.h"
#include "xls/biff/vba/BIFF_VBA.h"
#include "xls/biff/workbook/BIFF5.h"
#include "xls/core/base/XLSErrorManager.h"
#include "xls/core/base/XLSReadLimits.h"
#include "xls/core/model/styles/Xc12DataSST.h"
#include "xls/core/model/styles/Xc12DataStyleSheet5.h"
#include "xls/core/model/workbook/Xc12DataWorkbook5.h"
#include "xls/core/model/worksheet/Xc12DataWorksheet5.h"

#include <algorithm>
#include <array>
#include <exception>

namespace xls {

namespace {

// ReadHeader returns the number of bytes it read, so anything short of this means the stream ended
// before a whole header.
constexpr int32_t HeaderSize = 4;

// The substream types of a BOF (MS-XLS 2.4.21) and where its fields are.
constexpr int32_t BOFTypeOffset = 2;
// The build word that ReadBOF overwrites in the globals' BOF, but only when the body reaches past
// it (offset 4 plus 2 bytes).
constexpr int32_t BOFBuildOffset = 4;
constexpr uint16_t BOFTypeGlobals = 0x0005;
constexpr uint16_t BOFTypeVBModule = 0x0006;
constexpr uint16_t BOFTypeWorksheet = 0x0010;
constexpr uint16_t BOFTypeChart = 0x0020;
constexpr uint16_t BOFTypeMacroSheet = 0x0040;
constexpr uint16_t BOFTypeWorkspace = 0x0100;
// A globals BOF body longer than this is refused as an invalid BOF.
constexpr size_t MaxGlobalsBOFSize = 256;
// The build the globals' BOF is given, as the template's.
constexpr uint16_t GlobalsBOFBuild = 6319;

// The name of the one sheet of a file without a sheet list (BIFF2-4).
constexpr char16_t SingleSheetName[] = u"Sheet1";

// FinishRead reports this once at the end if the records never got progress this far.
constexpr int32_t PercentDone = 100;

// The built-in number formats BIFF2-4 files start their own numbering with.
constexpr int32_t BIFFBuiltInFormatCount = 34;

// An rtl::Exception carries its own message; any other exception gives its what() text, converted
// from UTF-8.
rtl::UnicodeString MessageOf(const std::exception& error) {
    if (const auto* exception = dynamic_cast<const rtl::Exception*>(&error)) {
        return exception->Message();
    }
    return rtl::Utf8ToUnicode(error.what());
}

} // namespace

// Looks up a record id in constant time. A compile-time byte table is indexed by id and holds the
// rule's position plus one. For example, if the third rule is the one for an id, its byte is 3 and
// the result is &Rules[2]. An id above the last rule's id, or one with no rule, gives 0 and so
// nullptr.
const TXLSReadBIFF::TRecordRule* TXLSReadBIFF::FindRule(uint16_t id) {
    using R = TXLSReadBIFF;
    // A rule applies from its From version upward. HandleRecord treats a file older than that by
    // the rule's Older choice and does not call the handler.
    constexpr TExcelVersion Any = xvExcel21;
    constexpr TExcelVersion BIFF5 = xvExcel50;
    constexpr TExcelVersion BIFF8 = xvExcel97;
    // Keep turns these into actions: Raw appends the body to the current storage, Default updates
    // the storage's default record of that id, and Drop keeps nothing.
    constexpr TKeep Drop = TKeep::Drop;
    constexpr TKeep Raw = TKeep::Raw;
    constexpr TKeep Default = TKeep::Default;
    // The fixed fields of the records (MS-XLS 2.4): a cell's row, column and XF (BIFF2: three attribute bytes for the
    // XF), a setting of one word or one double, and the fields the handlers of the others read.
    constexpr int32_t Cell = 6;
    // BIFF2 cells: row and column words plus three attribute bytes, so 2 + 2 + 3 = 7. A BIFF2
    // NUMBER therefore needs 7 + 8 = 15 bytes.
    constexpr int32_t Cell2 = 7;
    // The row and first column that MULRK and MULBLANK start with; their entries are counted from
    // the body's length.
    constexpr int32_t RowAndColumn = 4;
    constexpr int32_t OneWord = 2;
    constexpr int32_t OneDouble = 8;
    constexpr int32_t SelectionFields = 9;
    constexpr int32_t PaneFields = 9;
    constexpr int32_t ColInfoFields = 10;
    constexpr int32_t DimensionsFields = 10;
    constexpr int32_t Window2Fields = 10;
    // ROW's XF word lies at offset 14 and ends at 14 + 2 = 16, the last field the row code reads.
    constexpr int32_t RowFields = 16;
    constexpr int32_t SheetExtFields = 20;
    constexpr int32_t SetupFields = 34;
    // Ordered by id. The sheet records whose handlers come later are kept raw, after the marker of their place.
    static constexpr TRecordRule Rules[] = {
        {BIFFRecordDimensions2, Any, 0, &R::ReadDimensions2, Raw, Raw},
        {BIFFRecordBlank2, Any, 0, &R::ReadBlank2, Drop, Drop, Cell2},
        {BIFFRecordInteger2, Any, 0, &R::ReadInteger2, Drop, Drop, Cell2 + 2},
        {BIFFRecordNumber2, Any, 0, &R::ReadNumber2, Drop, Drop, Cell2 + 8},
        {BIFFRecordLabel2, Any, 0, &R::ReadLabel2, Drop, Drop, Cell2 + 1},
        {BIFFRecordBoolErr2, Any, 0, &R::ReadBoolErr2, Drop, Drop, Cell2 + 2},
        {BIFFRecordFormula, Any, 0, &R::ReadFormula, Drop, Drop},
        {BIFFRecordBOF2, Any, 0, &R::ReadBOF, Drop, Drop},
        {BIFFRecordEOF, Any, 0, &R::ReadEOF, Default, Default},
        {BIFFRecordCalcCount, BIFF5, 0, &R::ReadCalcCount, Default, Drop, OneWord},
        {BIFFRecordCalcMode, BIFF5, 0, &R::ReadCalcMode, Default, Drop, OneWord},
        {BIFFRecordPrecision, BIFF5, 0, &R::ReadPrecision, Default, Drop, OneWord},
        {BIFFRecordRefMode, BIFF5, 0, &R::ReadRefMode, Default, Drop, OneWord},
        {BIFFRecordDelta, BIFF5, 0, &R::ReadDelta, Default, Drop, OneDouble},
        {BIFFRecordIteration, BIFF5, 0, &R::ReadIteration, Default, Drop, OneWord},
        {BIFFRecordProtect, Any, 0, nullptr, Default, Default},
        {BIFFRecordPassword, Any, 0, &R::ReadPassword, Default, Default, OneWord},
        {BIFFRecordHeader, BIFF5, BIFFMarkerHeaderFooter, &R::ReadHeaderFooter, Drop, Drop},
        {BIFFRecordFooter, BIFF5, BIFFMarkerHeaderFooter, &R::ReadHeaderFooter, Drop, Drop},
        {BIFFRecordExternSheet, BIFF8, BIFFMarkerExternals, &R::ReadExternSheet, Raw, Raw},
        {BIFFRecordName, BIFF8, 0, &R::ReadName, Drop, Drop},
        {BIFFRecordWindowProtect, BIFF5, 0, &R::ReadWindowProtect, Default, Drop, OneWord},
        {BIFFRecordVerticalPageBreaks, BIFF5, BIFFMarkerPageBreaks, &R::ReadPageBreaks, Drop, Raw},
        {BIFFRecordHorizontalPageBreaks, BIFF5, BIFFMarkerPageBreaks, &R::ReadPageBreaks, Drop, Raw},
        {BIFFRecordNote, BIFF8, BIFFMarkerObjects, &R::ReadNote, Drop, Raw},
        {BIFFRecordSelection, BIFF5, 0, &R::ReadSelection, Drop, Drop, SelectionFields},
        {BIFFRecordFormat2, Any, 0, &R::ReadFormat2, Drop, Drop},
        {BIFFRecordDateMode, Any, 0, &R::ReadDateMode, Default, Default, OneWord},
        {BIFFRecordExternName, BIFF8, BIFFMarkerExternals, &R::ReadExternName, Raw, Raw},
        {BIFFRecordLeftMargin, BIFF5, BIFFMarkerMargins, &R::ReadMargin, Drop, Drop, OneDouble},
        {BIFFRecordRightMargin, BIFF5, BIFFMarkerMargins, &R::ReadMargin, Drop, Drop, OneDouble},
        {BIFFRecordTopMargin, BIFF5, BIFFMarkerMargins, &R::ReadMargin, Drop, Drop, OneDouble},
        {BIFFRecordBottomMargin, BIFF5, BIFFMarkerMargins, &R::ReadMargin, Drop, Drop, OneDouble},
        {BIFFRecordPrintHeaders, BIFF5, 0, &R::ReadPrintOption, Default, Drop, OneWord},
        {BIFFRecordPrintGridlines, BIFF5, 0, &R::ReadPrintOption, Default, Drop, OneWord},
        {BIFFRecordFilePass, Any, 0, &R::ReadFilePass, Drop, Drop},
        {BIFFRecordFont, Any, 0, &R::ReadFont, Drop, Drop},
        {BIFFRecordWindow1, Any, 0, &R::ReadWindow1, Drop, Drop},
        {BIFFRecordBackup, BIFF5, 0, &R::ReadBackup, Default, Drop, OneWord},
        {BIFFRecordPane, Any, 0, &R::ReadPane, Drop, Drop, PaneFields},
        {BIFFRecordCodePage, Any, 0, &R::ReadCodePage, Default, Default, OneWord},
        {BIFFRecordDefColWidth, BIFF5, 0, &R::ReadDefColWidth, Default, Drop, OneWord},
        {BIFFRecordXct, Any, 0, &R::ReadXct, Drop, Drop},
        {BIFFRecordFileSharing, Any, 0, &R::ReadFileSharing, Drop, Drop},
        {BIFFRecordWriteAccess, Any, 0, &R::ReadWriteAccess, Drop, Drop},
        {BIFFRecordSaveRecalc, BIFF5, 0, &R::ReadSaveRecalc, Default, Drop, OneWord},
        {BIFFRecordColInfo, Any, 0, &R::ReadColInfo, Drop, Drop, ColInfoFields},
        {BIFFRecordRK, Any, 0, &R::ReadValueCells, Drop, Drop, Cell + 4},
        {BIFFRecordGuts, BIFF5, 0, nullptr, Default, Drop},
        {BIFFRecordWsBool, Any, 0, &R::ReadWsBool, Raw, Raw, OneWord},
        {BIFFRecordGridSet, BIFF5, 0, &R::ReadPrintOption, Default, Drop, OneWord},
        {BIFFRecordHCenter, BIFF5, 0, &R::ReadPrintOption, Default, Drop, OneWord},
        {BIFFRecordVCenter, BIFF5, 0, &R::ReadPrintOption, Default, Drop, OneWord},
        {BIFFRecordBoundSheet, Any, BIFFMarkerSheets, &R::ReadBoundSheet, Drop, Drop},
        {BIFFRecordCountry, BIFF8, 0, nullptr, Default, Drop},
        {BIFFRecordHideObj, BIFF5, 0, nullptr, Default, Drop},
        {BIFFRecordPalette, Any, 0, &R::ReadPalette, Drop, Drop},
        {BIFFRecordStandardWidth, Any, 0, &R::ReadStandardWidth, Raw, Raw, OneWord},
        {BIFFRecordFilterMode, BIFF8, 0, &R::ReadAutoFilter, Drop, Drop},
        {BIFFRecordFnGroupCount, Any, 0, nullptr, Default, Default},
        {BIFFRecordAutoFilterInfo, BIFF8, 0, &R::ReadAutoFilter, Drop, Drop},
        {BIFFRecordSetup, BIFF5, 0, &R::ReadSetup, Default, Drop, SetupFields},
        {BIFFRecordMulRK, Any, 0, &R::ReadValueCells, Drop, Drop, RowAndColumn},
        {BIFFRecordMulBlank, Any, 0, &R::ReadValueCells, Drop, Drop, RowAndColumn},
        // A string cell with font runs, read as LABEL: the runs follow the text.
        {BIFFRecordRString, Any, 0, &R::ReadLabel, Drop, Drop, Cell + 2},
        {BIFFRecordDBCell, Any, 0, nullptr, Drop, Drop},
        {BIFFRecordBookBool, Any, 0, &R::ReadBookBool, Drop, Drop, OneWord},
        {BIFFRecordXF, Any, 0, &R::ReadXf, Drop, Drop},
        {BIFFRecordMergeCells, Any, BIFFMarkerObjects, &R::ReadMergeCells, Drop, Drop},
        {BIFFRecordMsoDrawingGroup, Any, BIFFMarkerDrawingGroup, &R::ReadMsoDrawingGroup, Drop, Drop},
        {BIFFRecordMsoDrawing, BIFF8, BIFFMarkerObjects, &R::ReadMsoDrawing, Drop, Raw},
        {BIFFRecordMsoDrawingSelection, Any, 0, &R::ReadMsoDrawingSelection, Drop, Drop},
        {BIFFRecordSST, Any, 0, &R::ReadSst, Drop, Drop},
        {BIFFRecordLabelSST, Any, 0, &R::ReadLabelSST, Drop, Drop, Cell + 4},
        {BIFFRecordExtSST, Any, 0, nullptr, Drop, Drop},
        {BIFFRecordDSF, Any, 0, nullptr, Default, Default},
        {BIFFRecordUserBView, Any, 0, nullptr, Drop, Drop},
        {BIFFRecordUserSViewBegin, Any, 0, &R::BeginSkipCustomView, Drop, Drop},
        {BIFFRecordSupBook, BIFF8, BIFFMarkerExternals, &R::ReadSupBook, Raw, Raw},
        {BIFFRecordProt4Rev, Any, 0, nullptr, Default, Default},
        {BIFFRecordCondFmt, Any, 0, &R::ReadCondFmt, Drop, Drop},
        {BIFFRecordDVal, Any, 0, &R::ReadDVal, Drop, Drop},
        {BIFFRecordRefreshAll, Any, 0, &R::ReadRefreshAll, Default, Default, OneWord},
        {BIFFRecordHLink, BIFF8, 0, &R::ReadHLink, Drop, Raw},
        {BIFFRecordDV, Any, 0, nullptr, Drop, Drop},
        {BIFFRecordRecalcId, Any, 0, nullptr, Default, Default},
        {BIFFRecordDimensions, BIFF5, 0, &R::ReadDimensions, Default, Drop, DimensionsFields},
        {BIFFRecordBlank, Any, 0, &R::ReadValueCells, Drop, Drop, Cell},
        {BIFFRecordNumber, Any, 0, &R::ReadValueCells, Drop, Drop, Cell + 8},
        {BIFFRecordLabel, Any, 0, &R::ReadLabel, Drop, Drop, Cell + 2},
        {BIFFRecordBoolErr, Any, 0, &R::ReadValueCells, Drop, Drop, Cell + 2},
        {BIFFRecordFormula3, Any, 0, &R::ReadFormula, Drop, Drop},
        {BIFFRecordRow, Any, 0, &R::ReadRow, Drop, Drop, RowFields},
        {BIFFRecordBOF3, Any, 0, &R::ReadBOF, Drop, Drop},
        {BIFFRecordIndex, Any, 0, nullptr, Drop, Drop},
        {BIFFRecordName3, BIFF8, 0, &R::ReadName, Drop, Drop},
        {BIFFRecordExternName3, BIFF8, BIFFMarkerExternals, &R::ReadExternName, Raw, Raw},
        {BIFFRecordDefaultRowHeight, BIFF5, 0, &R::ReadDefaultRowHeight, Default, Drop, 2 * OneWord},
        {BIFFRecordFont3, Any, 0, &R::ReadFont, Drop, Drop},
        {BIFFRecordWindow2, BIFF5, 0, &R::ReadWindow2, Default, Drop, Window2Fields},
        {BIFFRecordXF3, Any, 0, &R::ReadXf34, Raw, Raw},
        {BIFFRecordRK3, Any, 0, &R::ReadValueCells, Drop, Drop, Cell + 4},
        {BIFFRecordStyle, Any, 0, &R::ReadStyle, Drop, Drop},
        {BIFFRecordFormula4, Any, 0, &R::ReadFormula, Drop, Drop},
        {BIFFRecordBOF4, Any, 0, &R::ReadBOF, Drop, Drop},
        {BIFFRecordFormat, Any, 0, &R::ReadFormat, Drop, Drop},
        {BIFFRecordXF4, Any, 0, &R::ReadXf34, Raw, Raw},
        {BIFFRecordBOF8, Any, 0, &R::ReadBOF, Drop, Drop},
        {BIFFRecordSheetExt, Any, 0, &R::ReadSheetExt, Raw, Raw, SheetExtFields},
        // Records of the later versions that describe nothing this reader keeps.
        {BIFFRecordBookExt, Any, 0, nullptr, Drop, Drop},
        {BIFFRecordFeatHdr, Any, 0, &R::ReadFeatHdr, Raw, Raw},
        {BIFFRecordXFCRC, Any, 0, nullptr, Drop, Drop},
        {BIFFRecordXFExt, Any, 0, nullptr, Drop, Drop},
        {BIFFRecordCompat12, Any, 0, nullptr, Drop, Drop},
        {BIFFRecordTableStyles, Any, 0, nullptr, Drop, Drop},
        {BIFFRecordStyleExt, Any, 0, nullptr, Drop, Drop},
        {BIFFRecordTheme, Any, 0, nullptr, Drop, Drop},
        {BIFFRecordMTRSettings, Any, 0, nullptr, Drop, Drop},
        {BIFFRecordCompressPictures, Any, 0, nullptr, Drop, Drop},
        {BIFFRecordForceFullCalculation, Any, 0, nullptr, Drop, Drop},
    };
    // adjacent_find stops at the first pair whose first id is not below the next. The assert
    // therefore holds only when the ids rise strictly, which also refuses a duplicate id.
    constexpr auto NotAfter = [](const TRecordRule& a, const TRecordRule& b) { return a.Id >= b.Id; };
    static_assert(std::adjacent_find(std::begin(Rules), std::end(Rules), NotAfter) == std::end(Rules));
    // Every record of a workbook is looked up, so by its id directly: a rule's position plus one, 0 for none.
    constexpr size_t RuleCount = std::size(Rules);
    constexpr uint16_t LastId = Rules[RuleCount - 1].Id;
    // Positions are stored as bytes holding the index plus one, with 0 meaning no rule, so the
    // largest value, RuleCount, must fit in a uint8_t.
    static_assert(RuleCount < UINT8_MAX);
    // Built at compile time, one byte per id up to the last rule's id; ids without a rule stay 0.
    static constexpr std::array<uint8_t, LastId + 1> Positions = [] {
        std::array<uint8_t, LastId + 1> positions{};
        for (size_t i = 0; i < RuleCount; ++i) {
            positions[Rules[i].Id] = static_cast<uint8_t>(i + 1);
        }
        return positions;
    }();
    // Ids past the table's end have no rule and must not index it.
    const uint8_t position = id <= LastId ? Positions[id] : 0;
    return position != 0 ? &Rules[position - 1] : nullptr;
}

// 0 for an id without a rule, so such a record needs no minimum length.
int32_t TXLSReadBIFF::FixedFields(uint16_t id) {
    const TRecordRule* rule = FindRule(id);
    return rule != nullptr ? rule->Fields : 0;
}

TXLSReadBIFF::TXLSReadBIFF(TBIFF5& biff)
    : FBIFF(biff), FManager(biff.Manager()), FStream(*biff.Manager().Errors()), FFormulaDecoder(biff.Manager()),
      FRawObjects(biff.RawObjects()) {}

TXLSReadBIFF::~TXLSReadBIFF() = default;

// The source stream is set only for the time OpenFile runs. A result of xvNone means nothing was
// opened, and the method returns before any model state changes. FFormatBase keeps the format
// count from before reading. The first 34 built-in format texts are collected so that a BIFF2-4
// file's own formats are numbered after them.
void TXLSReadBIFF::LoadFromStream(rtl::TStream* stream) {
    FBIFF.SetEmpty(false);
    FBIFF.SetSheetRunsTaken(0);
    FStream.SetExtraObjects(&FBIFF.ExtraObjects());
    FStream.SetSourceStream(stream);
    FVersion = FStream.OpenFile(FBIFF.Filename());
    FStream.SetSourceStream(nullptr);
    if (FVersion == xvNone) {
        return;
    }
    if (FBIFF.VBA() != nullptr) {
        FBIFF.VBA()->ReadProject(FBIFF.ExtraObjects());
    }
    FBIFF.SetVersion(FVersion);
    // Reserving the largest body size up front keeps the body buffer from growing while records
    // are read.
    FBody.reserve(static_cast<size_t>(FBIFF.MaxBodySize()));
    FCurrentStorage = &FBIFF.Globals();
    TXc12NumberFormats& formats = FManager.StyleSheet().NumberFormats();
    FFormatBase = formats.Count();
    for (int32_t id = 0; id < BIFFBuiltInFormatCount; ++id) {
        FCollectedFormats.push_back(formats.GetItem(id)->GetText());
    }
    ReportProgress();
    // A stream that starts with a BIFF4 BOF is a single worksheet without globals, and it takes
    // the reduced handler.
    if (FStream.PeekRecordId() == BIFFRecordBOF4) {
        ReadBIFF4Worksheet();
    } else {
        RunRecordLoop(&TXLSReadBIFF::HandleRecord);
    }
    FinishRead();
}

// A BIFF4 worksheet has no sheet list, so AddSingleSheet makes its sheet before EnterSheet is
// called, and EnterSheet then finds that sheet.
void TXLSReadBIFF::ReadBIFF4Worksheet() {
    AddSingleSheet();
    FCurrentStorage = &EnterSheet().Storage();
    FSubstream = TSubstream::Worksheet;
    RunRecordLoop(&TXLSReadBIFF::HandleBIFF4Record);
}

// The loop stops when a handler sets FFinished or the read is aborted. A sheet run that starts at
// this record's position replaces reading the sheet's records here whenever TakeSheetRun accepts
// it. A header cut off by the end of the stream ends the current sheet and every sheet not yet
// reached as cut short.
void TXLSReadBIFF::RunRecordLoop(void (TXLSReadBIFF::*handleRecord)()) {
    while (!FFinished && !FBIFF.Aborted()) {
        FRecordStart = FStream.Position();
        if (FSheetRun && FRecordStart == FSheetRun->Start && TakeSheetRun(handleRecord)) {
            continue;
        }
        if (FStream.ReadHeader(FHeader) != HeaderSize) {
            CutSheetShort();
            CutUnreachedSheetsShort();
            break;
        }
        // Zeros from a record's start to the end of the stream are the unwritten rest of a stream whose writer
        // stopped: a worksheet they cut ends there. An empty record of id 0 with other bytes after it is passed over
        // as any record the reader does not know is (report writers put such records among a sheet's settings).
        if (FHeader.RecID == 0 && FHeader.Length == 0 && OnlyZerosFollow()) {
            // After seeking to the end, the next pass stops the loop: EndSubstream may already
            // have finished the read, and otherwise the next header read comes up short.
            CutSheetShort();
            FStream.Seek(0, rtl::soEnd);
            continue;
        }
        HandleRead(handleRecord);
    }
    FSheetRun.reset();
}

// Caches the zero run found at its first record. For example, if zeros run from 1000 to 5000, a
// call at 1000 searches once, and calls at 1004, 1008 and so on fall inside [1000, 5000) and reuse
// that result. The answer is true only when the zeros reach the stream's size.
bool TXLSReadBIFF::OnlyZerosFollow() {
    // A run of zeros found once answers for every record inside it, so that a long run of empty records followed by
    // more records costs one search, not one for each of them.
    if (FRecordStart < FZerosStart || FRecordStart >= FZerosEnd) {
        FZerosStart = FRecordStart;
        FZerosEnd = FStream.ZerosEnd();
    }
    return FZerosEnd >= FStream.Size();
}

// Does nothing outside a sheet. Otherwise it marks the sheet's read gaps and warns. It also drops
// the shared formula and pending array state so that none of it carries into what follows.
void TXLSReadBIFF::CutSheetShort() {
    if (!InSheet()) {
        return;
    }
    FCurrentWorksheet->GetReadGaps().SetCutShort(true);
    FManager.Errors()->ReportWarning(FCurrentWorksheet->GetName(), XLSWarningSheetCutShort);
    ForgetSheetFormulas();
    EndSubstream();
}

// Walks the sheet list entries after the current one. Each sheet an entry made is marked cut
// short; the first XLSMaxRepeatedWarnings of them get a warning each, and the rest are passed to
// ReportMoreWarnings as a count.
void TXLSReadBIFF::CutUnreachedSheetsShort() {
    TXLSErrorManager& errors = *FManager.Errors();
    int32_t cut = 0;
    for (auto entry = static_cast<size_t>(FBoundSheetIndex + 1); entry < FSheetEntryModels.size(); ++entry) {
        // A VB module's entry made no sheet.
        if (FSheetEntryModels[entry] < 0) {
            continue;
        }
        TXc12DataWorksheet& sheet = *FManager.Worksheets().GetItem(FSheetEntryModels[entry]);
        sheet.GetReadGaps().SetCutShort(true);
        if (++cut <= XLSMaxRepeatedWarnings) {
            errors.ReportWarning(sheet.GetName(), XLSWarningSheetCutShort);
        }
    }
    errors.ReportMoreWarnings(XLSWarningSheetCutShort, cut - XLSMaxRepeatedWarnings, u"sheets");
}

// Record ids from BIFFFirstMarkerId up are refused as bad records before any body is read. Any
// exception from reading or handling is raised again with the record's place.
void TXLSReadBIFF::HandleRead(void (TXLSReadBIFF::*handleRecord)()) {
    try {
        if (FHeader.RecID >= BIFFFirstMarkerId) {
            throw EBIFFError(BIFFMessages::BadRecord);
        }
        ReadRecordBody();
        ReportProgress();
        (this->*handleRecord)();
    } catch (const std::exception& error) {
        RaiseReadingRecord(error);
    }
}

// The message gives the record's count, id and stream position, then a carriage return and the
// inner message.
void TXLSReadBIFF::RaiseReadingRecord(const std::exception& error) {
    throw EBIFFError(rtl::Format(BIFFMessages::ReadingRecord, {FRecordCount, FHeader.RecID, FStream.Position()}) +
                     u'\r' + MessageOf(error));
}

// A handler that only reads the body can use a view into the stream. If the stream cannot give
// such a view, the body is copied into FBody, and Body() answers from whichever of the two was
// filled.
void TXLSReadBIFF::ReadRecordBody() {
    FBodyInPlace = ReadsBodyOnly(FHeader.RecID) && FStream.ViewBody(FHeader, FInPlaceBody);
    if (!FBodyInPlace) {
        ReadBody(FHeader, FBody);
    }
}

void TXLSReadBIFF::ReadBody(const TBIFFHeader& header, std::vector<uint8_t>& body) {
    FStream.ReadBody(header, body);
}

// Refuses a length that runs past the stream's end instead of seeking beyond it.
void TXLSReadBIFF::SkipBody(const TBIFFHeader& header) {
    const int64_t left = FStream.Size() - FStream.Position();
    if (left < header.Length) {
        throw EBIFFError(rtl::Format(BIFFMessages::RecordCutShort, {header.RecID, left, header.Length}));
    }
    FStream.Seek(header.Length, rtl::soCurrent);
}

// One buffer is reused for every CONTINUE piece. The pieces reach addPiece in stream order, and
// reading stops at the first record that is not a CONTINUE.
void TXLSReadBIFF::ReadContinueRecords(const std::function<void(std::span<const uint8_t>)>& addPiece) {
    std::vector<uint8_t> piece;
    while (ReadContinueRecord(piece)) {
        addPiece(piece);
    }
}

bool TXLSReadBIFF::ReadContinueRecord(std::vector<uint8_t>& body) {
    if (FStream.PeekRecordId() != BIFFRecordContinue) {
        return false;
    }
    TBIFFHeader header;
    FStream.ReadHeader(header);
    ReadBody(header, body);
    return true;
}

// Adds up the lengths of the CONTINUE records that follow without reading their bodies, then seeks
// back to the start, so the records can still be read.
int64_t TXLSReadBIFF::ContinueRecordBytes() {
    const int64_t start = FStream.Position();
    int64_t bytes = 0;
    TBIFFHeader header;
    while (FStream.PeekRecordId() == BIFFRecordContinue) {
        FStream.ReadHeader(header);
        bytes += header.Length;
        FStream.Seek(header.Length, rtl::soCurrent);
    }
    FStream.Seek(start, rtl::soBeginning);
    return bytes;
}

// A pending drawing gets the first chance at each record, and a record it takes skips the rule
// table.
void TXLSReadBIFF::HandleRecord() {
    if (FDrawingPending && TakeDrawingRecord()) {
        ++FRecordCount;
        return;
    }
    if (FSkippingCustomView) {
        // A custom view ends at its USERSVIEWEND, or at the latest with its substream.
        if (FHeader.RecID != BIFFRecordEOF) {
            // Every record up to and including USERSVIEWEND is skipped. An EOF also ends the skip,
            // and that EOF is then handled as usual.
            FSkippingCustomView = FHeader.RecID != BIFFRecordUserSViewEnd;
            return;
        }
        FSkippingCustomView = false;
    }
    const TRecordRule* rule = FindRule(FHeader.RecID);
    // A record without a rule is kept raw, so ids this reader does not know are kept as they came.
    FKeep = TKeep::Raw;
    // For a file older than the rule's version, the Older choice applies and no handler runs. A
    // body shorter than the rule's fixed fields is dropped with a warning. Only then is the
    // storage flushed to the rule's marker and the handler called.
    if (rule != nullptr && FVersion < rule->From) {
        FKeep = rule->Older;
    } else if (rule != nullptr && !HoldsFields(rule->Fields)) {
        FKeep = TKeep::Drop;
    } else if (rule != nullptr) {
        if (rule->Marker != 0) {
            FCurrentStorage->FlushToMarker(rule->Marker);
        }
        FKeep = rule->Keep;
        if (rule->Handler != nullptr) {
            (this->*rule->Handler)();
        }
    }
    // Runs after the handler, so a handler that changes FKeep, as ReadBOF does, decides how its
    // own record is kept.
    Keep(FKeep);
    ++FRecordCount;
}

// A size of 0 always passes. A shorter body is reported with its id in hex, its length and the
// length its fields need.
bool TXLSReadBIFF::HoldsFields(int32_t size) const {
    if (Body().Size() >= size) {
        return true;
    }
    FManager.Errors()->ReportWarning(
        rtl::Format(u"record %.4X of %d bytes, its fields take %d", {FHeader.RecID, Body().Size(), size}),
        XLSWarningRecordSkipped);
    return false;
}

// Only the records named in the switch are read. Every other record, and every record too short
// for its fixed fields, is passed over without being kept.
void TXLSReadBIFF::HandleBIFF4Record() {
    const TRecordRule* rule = FindRule(FHeader.RecID);
    if (rule != nullptr && !HoldsFields(rule->Fields)) {
        ++FRecordCount;
        return;
    }
    switch (FHeader.RecID) {
    case BIFFRecordBOF4:
        // A workspace BOF begins a BIFF4 workbook, which this path refuses.
        if (Body().Word(BOFTypeOffset) == BOFTypeWorkspace) {
            throw EBIFFError(BIFFMessages::BIFF4WorkbookUnhandled);
        }
        break;
    case BIFFRecordEOF:
        FFinished = true;
        break;
    case BIFFRecordCodePage:
        ReadCodePage();
        break;
    case BIFFRecordDateMode:
        ReadDateMode();
        break;
    case BIFFRecordPalette:
        ReadPalette();
        break;
    case BIFFRecordFont3:
        ReadFont3();
        break;
    case BIFFRecordFormat:
        ReadFormat4();
        break;
    case BIFFRecordXF4:
        ReadXf34();
        break;
    case BIFFRecordMulRK:
    case BIFFRecordMulBlank:
    case BIFFRecordBlank:
    case BIFFRecordNumber:
    case BIFFRecordBoolErr:
    case BIFFRecordRK3:
        ReadValueCells();
        break;
    case BIFFRecordLabel:
        ReadLabel();
        break;
    case BIFFRecordFormula4:
        ReadFormula();
        break;
    case BIFFRecordColInfo:
        ReadColInfo();
        break;
    case BIFFRecordRow:
        ReadRow();
        break;
    default:
        break;
    }
    ++FRecordCount;
}

// Drop falls through both branches and stores nothing.
void TXLSReadBIFF::Keep(TKeep keep) {
    if (keep == TKeep::Raw) {
        FCurrentStorage->Add(FHeader.RecID, Body().Bytes());
    } else if (keep == TKeep::Default) {
        FCurrentStorage->UpdateDefault(FHeader.RecID, Body().Bytes());
    }
}

void TXLSReadBIFF::ReportProgress() {
    ReportProgressAt(FStream.Position());
}

// Does nothing without a callback or with an empty stream. The callback is called only when the
// percent rises, so each percent is reported once at most.
void TXLSReadBIFF::ReportProgressAt(int64_t position) {
    const int64_t size = FStream.Size();
    if (!FBIFF.OnProgress() || size <= 0) {
        return;
    }
    const int32_t percent = BIFFProgressPercent(position, size);
    if (percent > FLastPercent) {
        FLastPercent = percent;
        FBIFF.OnProgress()(percent);
    }
}

// The sheet runs are released first, so no worker keeps reading after the read has ended. Warnings
// for formulas without a result beyond the repeated-warning limit are then reported as one count.
void TXLSReadBIFF::FinishRead() {
    // Workers of sheets the read never reached stop, and what they read is freed.
    FSheetRuns.reset();
    FManager.Errors()->ReportMoreWarnings(XLSWarningFormulaResultMissing,
                                          FFormulasWithoutResult - XLSMaxRepeatedWarnings, u"formulas");
    if (FDrawingPending) {
        FinishDrawing();
    }
    if (!FUserName8.empty()) {
        FManager.Workbook().SetLastUserName(Text8(FUserName8));
    }
    if (FBIFF.OnProgress() && FStream.Size() > 0 && FLastPercent < PercentDone) {
        FLastPercent = PercentDone;
        FBIFF.OnProgress()(PercentDone);
    }
}

// Shared formula and pending array state are dropped at every BOF so that none of it passes from
// one substream to the next.
void TXLSReadBIFF::ReadBOF() {
    ForgetSheetFormulas();
    const uint16_t type = Body().Word(BOFTypeOffset);
    if (InSheet() && type == BOFTypeChart) {
        // A chart embedded in the sheet: its substream is nested, and its EOF ends neither the sheet nor the file.
        ReadEmbeddedChart();
        return;
    }
    // Any other substream begins where the sheet's ended, with or without its EOF: the sheet's drawing ends there.
    if (FDrawingPending) {
        FinishDrawing();
    }
    switch (type) {
    case BOFTypeGlobals:
        if (FBody.size() > MaxGlobalsBOFSize) {
            throw EBIFFError(BIFFMessages::InvalidBOFSize);
        }
        if (FBody.size() >= BOFBuildOffset + 2) {
            StoreUInt16LE(FBody.data() + BOFBuildOffset, GlobalsBOFBuild);
        }
        FSubstream = TSubstream::Globals;
        FCurrentStorage = &FBIFF.Globals();
        FKeep = TKeep::Default;
        break;
    case BOFTypeWorksheet:
        FCurrentStorage = &EnterSheet().Storage();
        FSubstream = TSubstream::Worksheet;
        // Takes the sheet run that starts at this BOF's position, if sheet runs exist.
        FSheetRun = FSheetRuns ? FSheetRuns->Take(FRecordStart) : nullptr;
        FKeep = TKeep::Default;
        break;
    case BOFTypeMacroSheet:
        // Its sheet list entry made an empty sheet, which keeps its place; the records are not read.
        EnterSheet();
        SkipSubstream();
        EndSubstream();
        break;
    case BOFTypeVBModule:
        // VB modules and chart sheets have a sheet list entry but no worksheet substream, so only
        // the entry index moves on.
        ++FBoundSheetIndex;
        SkipSubstream();
        EndSubstream();
        break;
    case BOFTypeChart:
        ++FBoundSheetIndex;
        ReadChartSheet();
        EndSubstream();
        break;
    case BOFTypeWorkspace:
        throw EBIFFError(BIFFMessages::BIFF4WorkbookUnhandled);
    default:
        break;
    }
}

// Starts the sheet runs when MayStartSheetRuns allows it, passing the number of shared strings
// read so far.
void TXLSReadBIFF::ReadEOF() {
    ForgetSheetFormulas();
    if (MayStartSheetRuns()) {
        StartSheetRuns(FManager.SST().Count());
    }
    EndSubstream();
}

// FBoundSheetIndex counts sheet list entries, including those of VB modules and chart sheets,
// while FSheetIndex counts worksheet substreams. For a list of worksheet, VB module, worksheet,
// the second worksheet is entry 2 but sheet 1. The model worksheet comes from that entry, or from
// the sheet index when the file has no list. A missing or negative model, or a chart sheet, raises
// NoSheetForSubstream. The per-sheet drawing flags and merged ranges start over.
TSheet& TXLSReadBIFF::EnterSheet() {
    ++FBoundSheetIndex;
    ++FSheetIndex;
    // A file with neither a sheet list nor a sheet gets its single sheet here.
    if (FSheetNames.Count() == 0 && FBIFF.Sheets().Count() == 0) {
        AddSingleSheet();
    }
    TXc12DataWorksheets& worksheets = FManager.Worksheets();
    // The sheet list's chart sheets and VB modules have model worksheets of their own or none, so the worksheet of the
    // substream is the one its entry made; a file without a sheet list has its one sheet at the BIFF sheet's place.
    const int32_t model = FBoundSheetIndex < static_cast<int32_t>(FSheetEntryModels.size())
                              ? FSheetEntryModels[static_cast<size_t>(FBoundSheetIndex)]
                              : FSheetIndex;
    if (FSheetIndex >= FBIFF.Sheets().Count() || model < 0 || model >= worksheets.Count() ||
        worksheets.GetItem(model)->GetIsChartsheet()) {
        throw EBIFFError(rtl::Format(BIFFMessages::NoSheetForSubstream, {FSheetIndex}));
    }
    TSheet& sheet = FBIFF.GetSheet(FSheetIndex);
    sheet.SetIsRead(true);
    FSheetDrawingMet = false;
    FSheetDrawingFailed = false;
    FMergedRanges.clear();
    // Name, list index and hidden state come from the sheet list only when the entry exists in it.
    if (FBoundSheetIndex < FSheetNames.Count()) {
        sheet.SetNameFromFile(FSheetNames.GetString(FBoundSheetIndex));
        sheet.SetBoundSheetIndex(FBoundSheetIndex);
        sheet.SetHidden(static_cast<THiddenState>(FSheetNames.GetValue(FBoundSheetIndex)));
    }
    FCurrentWorksheet = worksheets.GetItem(model);
    return sheet;
}

void TXLSReadBIFF::ForgetSheetFormulas() {
    FSharedFormulas.Clear();
    FPendingArray.reset();
}

// Adds both the BIFF sheet and the model worksheet, each named with SingleSheetName.
void TXLSReadBIFF::AddSingleSheet() {
    FBIFF.Sheets().Add().SetNameFromFile(SingleSheetName);
    FManager.Worksheets().Add(-1)->SetName(SingleSheetName);
}

// Counts BOF/EOF nesting, so an embedded substream's EOF does not end the skip. For example, an
// outer BOF with a chart inside goes from depth 1 to 2 at the chart's BOF, back to 1 at its EOF,
// and to 0 at the outer EOF. Running out of headers also stops the skip.
void TXLSReadBIFF::SkipSubstream() {
    int32_t depth = 1;
    TBIFFHeader header;
    while (depth > 0 && FStream.ReadHeader(header) == HeaderSize) {
        SkipBody(header);
        if (IsBIFFBOF(header.RecID)) {
            ++depth;
        } else if (header.RecID == BIFFRecordEOF) {
            --depth;
        }
    }
    ReportProgress();
}

// Warns that the named part was left out, with the error's message.
void TXLSReadBIFF::ReportChartLeftOut(rtl::UnicodeStringView owner, const std::exception& error) {
    FManager.Errors()->ReportWarning(rtl::Format(BIFFMessages::SheetGroupLeftOut, {owner, MessageOf(error)}),
                                     XLSWarningPartNotRead);
}

// The read is finished when there is no sheet list, or when the last list entry has been reached.
// With three entries, index 2 finishes it.
void TXLSReadBIFF::EndSubstream() {
    FSubstream = TSubstream::None;
    if (FSheetNames.Count() == 0 || FBoundSheetIndex >= FSheetNames.Count() - 1) {
        FFinished = true;
    }
}

} // namespace xls
