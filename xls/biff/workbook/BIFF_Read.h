#pragma once
// TXLSReadBIFF: reads one BIFF2-8 workbook record by record and fills two places at once: the workbook model (style
// sheet, shared strings, workbook settings, defined names, sheets) and the BIFF workbook object (its sheets and
// record storages). It walks the substreams of the file (the globals, then one per sheet), hands each record to its
// handler by id, and keeps the records it does not interpret raw in the record storage of the current substream.
//
// The drawing group goes to the picture store, and a sheet's drawing records (MSODRAWING, OBJ, TXO and the CONTINUE
// records between them) are gathered and read into the sheet's drawing once they end; NOTE records then bind to
// their note shapes. A drawing, drawing group or note that does not read is left out with warning 2007 and its
// records are kept raw: a drawing never ends the read. In raw-objects mode all of them stay raw. The BIFF8 chart
// substreams go to record trees: a chart sheet's to the workbook object's chart sheets, an embedded chart's to its
// sheet, which builds its chart model; a chart that does not read is left out with warning 2007, and the read goes on
// after its EOF. Macro sheets and VB modules are skipped whole. The conditional formats, autofilter and data
// validations of a sheet go to its BIFF sheet; a group of them that does not read is left out with warning 2007, and
// the read goes on after its records.

#include "rtl/io/Streams.h"
#include "rtl/text/StringTypes.h"
#include "xls/biff/drawing/BIFF_Escher.h"
#include "xls/biff/formula/BIFF_DecodeFormula.h"
#include "xls/biff/stream/BIFF_RecordBody.h"
#include "xls/biff/stream/BIFF_Stream.h"
#include "xls/biff/stream/BIFF_WideStrList.h"
#include "xls/biff/workbook/BIFF_FormulaCell.h"
#include "xls/biff/workbook/BIFF_SharedFormulas.h"
#include "xls/biff/workbook/BIFF_SheetRuns.h"
#include "xls/core/model/workbook/Xc12Manager5.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <unordered_set>
#include <vector>

namespace xls {

class TBIFF5;
class TChartRecord;
class TRecordStorageDefault;
class TSheet;
class TXc12DataWorksheet;
class TXc12Font;
class TXc12NumberFormat;
class TXc12SheetView;
class TXc12XF;
class TXLSFormulaHelper;

// Reads one workbook; one reader per read.
class TXLSReadBIFF {
public:
    // Reads into biff and the model it was made on; neither is owned.
    explicit TXLSReadBIFF(TBIFF5& biff);
    TXLSReadBIFF(const TXLSReadBIFF&) = delete;
    TXLSReadBIFF& operator=(const TXLSReadBIFF&) = delete;
    ~TXLSReadBIFF();

    // Reads the whole workbook from stream, or from the file the workbook object names when stream is nullptr. A
    // failure while a record is handled raises EBIFFError "Error on reading record # %d, %.4X Offs: %.8X", a carriage
    // return and the failure's own message.
    void LoadFromStream(rtl::TStream* stream);

private:
    // What becomes of a record after its handler.
    enum class TKeep : uint8_t { Drop, Raw, Default };
    // How a record id is handled: from which version on, with which handler, after flushing the storage's template
    // up to which marker (0 for none), and kept how; before that version it is kept as Older says. A record shorter
    // than Fields, the bytes of the fixed fields its handler reads, is skipped.
    struct TRecordRule {
        uint16_t Id;
        TExcelVersion From;
        uint16_t Marker;
        void (TXLSReadBIFF::*Handler)();
        TKeep Keep;
        TKeep Older;
        int32_t Fields = 0;
    };
    static const TRecordRule* FindRule(uint16_t id);
    // The bytes of the fixed fields of a record, 0 for a record without a rule.
    static int32_t FixedFields(uint16_t id);

    // The record loop (BIFF_Read.cpp).
    void ReadBIFF4Worksheet();
    // Reads records until the last substream the sheet list names has ended or the stream ends.
    void RunRecordLoop(void (TXLSReadBIFF::*handleRecord)());
    // Whether the record whose header was just read (empty, of id 0) and every byte after it to the end of the stream
    // are zeros.
    bool OnlyZerosFollow();
    // Where the records of a worksheet substream end before its EOF (the stream ends, or nothing but zeros follows to
    // its end): the sheet is cut short, which it keeps and warning 2015 names, and its substream ends there. Nothing
    // outside a worksheet.
    void CutSheetShort();
    // Where the stream ends before the substreams of sheets the sheet list names: each such sheet is cut short, which
    // it keeps, so that it is not taken for an empty one, and warning 2015 names it (the first ten; one more warning
    // counts the rest).
    void CutUnreachedSheetsShort();
    // Reads the body of the record whose header was read, reports progress and hands it to handleRecord.
    void HandleRead(void (TXLSReadBIFF::*handleRecord)());
    // Raises the failure of the current record, numbered and placed.
    [[noreturn]] void RaiseReadingRecord(const std::exception& error);
    // The current record's body, in place when the record is one of the cell records, else copied into FBody.
    void ReadRecordBody();
    // A body cut short by the end of the stream raises "Record %.4X is cut short ...".
    void ReadBody(const TBIFFHeader& header, std::vector<uint8_t>& body);
    void SkipBody(const TBIFFHeader& header);
    // Reads the CONTINUE records that follow the current record, handing each body to addPiece.
    void ReadContinueRecords(const std::function<void(std::span<const uint8_t>)>& addPiece);
    // Reads the next record into body when it is a CONTINUE record; false, reading nothing, for any other.
    bool ReadContinueRecord(std::vector<uint8_t>& body);
    // The body bytes of the CONTINUE records that follow the current record, without reading them.
    int64_t ContinueRecordBytes();
    void HandleRecord();
    void HandleBIFF4Record();
    // False, with warning 2012 naming the record, when its body is shorter than size, the bytes of the fixed fields
    // its handler needs: such a record is skipped whole, for nothing may stand in for a value it lacks.
    bool HoldsFields(int32_t size) const;
    void Keep(TKeep keep);
    void ReportProgress();
    // Reports the percentage of a read at position when it is higher than the last one reported.
    void ReportProgressAt(int64_t position);
    void FinishRead();
    TBIFFBody Body() const { return FBodyInPlace ? TBIFFBody(FInPlaceBody) : TBIFFBody(FBody); }
    bool IsBIFF8() const { return FVersion >= xvExcel97; }
    bool InSheet() const { return FSubstream == TSubstream::Worksheet; }

    // Substreams.
    void ReadBOF();
    void ReadEOF();
    // The next sheet substream's sheet: named and made visible as the sheet list says, marked read, current.
    TSheet& EnterSheet();
    void AddSingleSheet();
    // Reads on to the EOF that ends the substream just begun; the substreams nested in it end at their own EOF.
    void SkipSubstream();
    // Chart substreams (BIFF_ReadCharts.cpp), whose BOF was just read: a chart sheet, and a chart embedded in the
    // current sheet.
    void ReadChartSheet();
    void ReadEmbeddedChart();
    // The tree of the chart substream, its drawing records read into drawing; one that does not read is reported for
    // owner and gives nullptr, the stream past its EOF all the same.
    std::unique_ptr<TChartRecord> ReadChartTree(rtl::UnicodeStringView owner, TEscherDrawing& drawing);
    void ReportChartLeftOut(rtl::UnicodeStringView owner, const std::exception& error);
    // Worksheet cells read ahead (BIFF_ReadSheetRuns.cpp): the workers start at the shared-string table, before it is
    // read, or else when the globals end, and the current worksheet's run is taken when the reader reaches it; false
    // when it is not taken and its records are to be read. stringBound is above every string index the table will
    // hold.
    bool MayStartSheetRuns() const;
    void StartSheetRuns(int32_t stringBound);
    // Above every index the SST record just read and its CONTINUE records can give a string, without reading them.
    int32_t SSTStringBound();
    bool TakeSheetRun(void (TXLSReadBIFF::*handleRecord)());
    bool CanTake(const TBIFFSheetRun& run);
    // Reads the run's records again up to the one numbered last; failure, when set, is raised for that record where
    // its progress would be reported.
    void ReadRunAgain(const TBIFFSheetRun& run, int32_t last, const std::exception_ptr& failure,
                      void (TXLSReadBIFF::*handleRecord)());
    void TakeRunUses(const TBIFFSheetRun& run);
    // After a substream: stops when the last sheet the file lists has been read.
    void EndSubstream();
    void BeginSkipCustomView() { FSkippingCustomView = true; }
    // Shared and array formulas belong to one substream.
    void ForgetSheetFormulas();

    // Workbook globals (BIFF_ReadGlobals.cpp).
    void ReadBoundSheet();
    void ReadCodePage();
    void ReadWriteAccess();
    void ReadFileSharing();
    void ReadWindow1();
    void ReadBookBool();
    void ReadName();
    // External references, handed to the formula handler's table in the workbook globals.
    void ReadSupBook();
    void ReadExternName();
    void ReadExternSheet();
    void ReadXct();
    void ReadSst();
    void ReadMsoDrawingGroup();
    void ReadPassword();
    void ReadCalcCount();
    void ReadCalcMode();
    void ReadPrecision();
    void ReadRefMode();
    void ReadDelta();
    void ReadIteration();
    void ReadSaveRecalc();
    void ReadDateMode();
    void ReadBackup();
    void ReadRefreshAll();
    void ReadWindowProtect();
    // Appends the record read next, which must follow the current one, raw to the current storage; gives its body.
    std::vector<uint8_t> KeepNextRaw();

    // Decryption (BIFF_ReadFilePass.cpp).
    void ReadFilePass();
    // Reports error 1002, 1003 or 1004 and ends the read: what follows is encrypted.
    void StopWithError(int32_t number);

    // Fonts, formats, cell formats, palette and styles (BIFF_ReadStyles.cpp).
    void ReadFont();
    void ReadFont2();
    void ReadFont3();
    void ReadFont5();
    void ReadOldFont(int32_t nameOffset, bool hasColor);
    TXc12Font& AddFont();
    // Appends the placeholder of BIFF font 4 once the fonts before it are in.
    void FontAdded();
    void SetFontColor(TXc12Font& font, uint16_t index) const;
    void ReadFormat();
    void ReadFormat2();
    void ReadFormat4();
    // The text of a FORMAT record whose character count is at offset (16-bit in BIFF8, a byte before): the characters
    // the record holds, for some writers count one more than they write.
    rtl::UnicodeString FormatText(int32_t countOffset) const;
    void CollectFormat(int32_t countOffset);
    void AddCollectedFormats();
    void ReadXf();
    void ReadXf8(TXc12XF& xf);
    void ReadXf34();
    // Appends a cell format to the model, raising the use counts of its parts.
    void AppendXF(std::unique_ptr<TXc12XF> xf);
    TXc12ColorRec IndexedColor(int32_t index) const;
    void ReadPalette();
    void ReadStyle();
    // The model's font of a BIFF font number, the model's number format of a format id (an East Asian date id with no
    // FORMAT record gets its Chinese text), and of a BIFF3-4 cell format's position among the collected formats; one
    // that the model does not hold gives the default with warning 2002.
    TXc12Font* ModelFont(int32_t biffFont) const;
    TXc12NumberFormat* ModelNumberFormat(int32_t id) const;
    TXc12NumberFormat* CollectedNumberFormat(int32_t position) const;
    TXc12NumberFormat* MissingNumberFormat(int32_t id) const;

    // Cells (BIFF_ReadCells.cpp).
    // The records whose handlers only read their body (the cells and the row records, most of a workbook's bytes):
    // the body may stay where the stream holds it.
    static bool ReadsBodyOnly(uint16_t id);
    // BLANK, NUMBER, RK, MULRK, MULBLANK and BOOLERR.
    void ReadValueCells();
    void ReadLabel();
    void ReadLabelSST();
    // Whether index names a string the file's SST gave that the model's table still holds.
    bool IsSSTString(uint32_t index) const;
    void ReadBlank2();
    void ReadBoolErr2();
    void ReadInteger2();
    void ReadNumber2();
    void ReadLabel2();
    // The model XF of a BIFF XF number; one the style sheet does not hold gives no XF (0) with warning 2002.
    int32_t CellXF(uint16_t xfNumber) const;
    // Whether the cell lies within the columns of a BIFF sheet; a cell past its last is left out, with warning 2017
    // naming it.
    bool WithinSheet(int32_t col, int32_t row) const;
    // The cell of the current sheet as messages name it.
    rtl::UnicodeString CellName(int32_t col, int32_t row) const;
    // Stores the cell, or in read-cell mode fires it (blanks are stored in either mode); one past the sheet's last
    // column is left out.
    void PutCell(int32_t col, int32_t row, int32_t xf, const TXLSCellValue& value);
    // The cell of the record's header (from BIFF3 on), and of a BIFF2 record's, which is stored with no XF.
    void PutRecordCell(const TXLSCellValue& value);
    void PutRecordCell2(const TXLSCellValue& value);
    // Hands the cell to the model's read-cell event; formula is its formula text, nullptr for a plain cell.
    void FireCell(int32_t col, int32_t row, const TXLSCellValue& value, const rtl::UnicodeString* formula);

    // Rows, columns, window, printing and options of a sheet (BIFF_ReadSheet.cpp), and its hyperlinks
    // (BIFF_ReadHyperlink.cpp).
    void ReadRow();
    void ReadColInfo();
    void ReadDimensions();
    void ReadDimensions2();
    void ReadDefColWidth();
    void ReadStandardWidth();
    void ReadDefaultRowHeight();
    void ReadMergeCells();
    void ReadWindow2();
    void ReadPane();
    void ReadSelection();
    void ReadSetup();
    // LEFTMARGIN, RIGHTMARGIN, TOPMARGIN and BOTTOMMARGIN.
    void ReadMargin();
    void ReadHeaderFooter();
    // HCENTER, VCENTER, PRINTHEADERS, PRINTGRIDLINES and GRIDSET.
    void ReadPrintOption();
    void ReadPageBreaks();
    void ReadWsBool();
    void ReadSheetExt();
    void ReadFeatHdr();
    void ReadHLink();
    // The worksheet's first view, made when it has none.
    TXc12SheetView& FirstSheetView();

    // The record groups the BIFF sheet keeps (BIFF_ReadSheetGroups.cpp): CONDFMT with its CF records, FILTERMODE or
    // AUTOFILTERINFO with the AUTOFILTER records, DVAL with its DV records.
    void ReadCondFmt();
    void ReadAutoFilter();
    void ReadDVal();
    // Reads a group into the current sheet. One that fails is reported as warning 2007 with the sheet's name and the
    // failure, and the records of the group that follow are skipped.
    void ReadSheetGroup(const std::function<void(TSheet&)>& read, std::initializer_list<uint16_t> members);

    // Drawings and notes (BIFF_ReadDrawing.cpp).
    void ReadMsoDrawing();
    void ReadMsoDrawingSelection();
    void ReadNote();
    // While a sheet's drawing records are gathered, takes the current record when it belongs to them; otherwise
    // reads the drawing gathered and gives false.
    bool TakeDrawingRecord();
    void FinishDrawing();
    // Keeps records raw in the current storage, in order.
    void KeepRaw(const std::vector<TDrawingRecord>& records);
    // Keeps the MSODRAWING record read and the CONTINUE records after it raw, the ids they name taken in the group.
    void KeepDrawingRaw();

    // Formulas (BIFF_ReadFormula.cpp).
    void ReadFormula();
    // The result at offset; a string result is marked as one the STRING record after the formula holds.
    void ReadFormulaResult(int32_t offset, TBIFFFormulaCell& cell) const;
    // The tokens of the shared formula the cell points at, made the cell's own; none raises the fixup error.
    void TakeSharedFormula(TBIFFFormulaCell& cell, std::span<const uint8_t> pointer);
    void ReadSharedFormulaRecord();
    // Makes the cell the master of the ARRAY record that follows or a member of the pending array; false when it
    // is neither.
    bool TakeArrayFormula(TBIFFFormulaCell& cell);
    void ReadArrayRecord();
    // The text of the STRING record that follows, after the TABLE record of a data table's cell; false when none does.
    bool ReadStringResult(TXLSCellValue& result);
    // A text result whose STRING record is missing, or a stand-in of a kind the formula cannot give: the formula is
    // kept with an empty text in its place, among the sheet's read gaps, and warning 2016 names the cell (the first
    // ten; at the end of the read one more counts the rest, as a writer that calculates nothing leaves every formula
    // so).
    void KeepWithoutResult(TBIFFFormulaCell& cell);
    // The text of a BIFF8 STRING record read into FFollowingBody, whose characters may go on in CONTINUE records.
    rtl::UnicodeString ContinuedStringResult();
    // Reads the next record into body and returns its id.
    uint16_t ReadNextRecord(std::vector<uint8_t>& body);
    void PutFormula(const TBIFFFormulaCell& cell);
    rtl::UnicodeString EventFormulaText(const TXLSFormulaHelper& helper);

    // Texts of the record body. In BIFF2-7 8-bit text is in the code page the CODEPAGE record named (the process's
    // ANSI code page until then); in BIFF8 it is Latin-1.
    rtl::UnicodeString Text8(std::span<const uint8_t> bytes) const;
    // A one-byte count at offset, then in BIFF8 a flagged string, before it 8-bit characters.
    rtl::UnicodeString ByteCountText(int32_t offset) const;
    // count 8-bit characters at offset.
    rtl::UnicodeString CharsText(int32_t offset, int32_t count) const;
    // The first count bytes as 8-bit text; fewer bytes raise.
    rtl::UnicodeString Text8Checked(std::span<const uint8_t> bytes, int32_t count) const;

    TBIFF5& FBIFF;
    TXc12Manager& FManager;
    TXLSStream FStream;
    TExcelVersion FVersion = xvNone;
    TBIFFHeader FHeader;
    std::vector<uint8_t> FBody;
    // The current record's body where the record stream holds it, when FBodyInPlace; else the body is FBody, which
    // some handlers rewrite.
    std::span<const uint8_t> FInPlaceBody;
    bool FBodyInPlace = false;
    int32_t FRecordCount = 0;
    // The formulas kept without their result; warning 2016 names the first XLSMaxRepeatedWarnings of them.
    int64_t FFormulasWithoutResult = 0;
    int32_t FLastPercent = -1;
    TKeep FKeep = TKeep::Raw;
    bool FFinished = false;

    enum class TSubstream : uint8_t { None, Globals, Worksheet };
    TSubstream FSubstream = TSubstream::None;
    bool FSkippingCustomView = false;
    // One entry per BOUNDSHEET: the sheet's name with its visibility.
    TXLSWideStringList FSheetNames;
    // One entry per BOUNDSHEET: the index of the model worksheet it made (a worksheet's, a macro sheet's or a chart
    // sheet's), -1 for a VB module. The BIFF sheets are those of the worksheets and macro sheets alone.
    std::vector<int32_t> FSheetEntryModels;
    // Where the worksheet substreams the sheet list names begin.
    std::vector<int64_t> FWorksheetStarts;
    // Where the current record begins.
    int64_t FRecordStart = 0;
    // The last run of zero bytes searched for its end: where it starts and the first byte after it that is not zero
    // (the stream's size when none is).
    int64_t FZerosStart = 0;
    int64_t FZerosEnd = 0;
    std::unique_ptr<TBIFFSheetRuns> FSheetRuns;
    // The current worksheet's run until it is reached.
    std::unique_ptr<TBIFFSheetRun> FSheetRun;
    int32_t FBoundSheetIndex = -1;
    int32_t FSheetIndex = -1;
    TRecordStorageDefault* FCurrentStorage = nullptr; // not owned
    TXc12DataWorksheet* FCurrentWorksheet = nullptr;  // not owned

    // The formulas of the sheet substream: its shared formulas, its last ARRAY record, and the body of a record read
    // after a FORMULA record.
    TBIFFSharedFormulas FSharedFormulas;
    std::optional<TBIFFArrayFormula> FPendingArray;
    std::vector<uint8_t> FFollowingBody;
    TBIFFFormulaDecoder FFormulaDecoder;

    // Drawings: raw-objects mode, a drawing group that failed, the records of the current sheet's drawing while they
    // are gathered, and whether the sheet's drawing was met and failed.
    bool FRawObjects = false;
    bool FDrawingGroupFailed = false;
    bool FDrawingPending = false;
    std::vector<TDrawingRecord> FDrawingRecords;
    bool FSheetDrawingMet = false;
    bool FSheetDrawingFailed = false;

    // The merged ranges of the sheet substream, each packed into one number: a range is taken once, and a search of
    // the ranges taken would make a sheet of many MERGECELLS records take time growing with their square.
    std::unordered_set<uint64_t> FMergedRanges;

    // The strings of the model's table that the file's SST records gave; the texts of LABEL records come after them.
    int32_t FSSTCount = 0;
    // Whether the globals' SST was read: the one table LABELSST records name.
    bool FSSTRead = false;

    uint32_t FCodePage = 0;
    // The user name of a BIFF2-7 WRITEACCESS, which comes before CODEPAGE: it is converted once the read is done.
    std::vector<uint8_t> FUserName8;

    // The number formats of BIFF2-4, which are numbered in file order: the file's FORMAT records replace the built-in
    // texts one by one and are added to the model, from FFormatBase on, before the first cell format.
    std::vector<rtl::UnicodeString> FCollectedFormats;
    int32_t FFormatBase = 0;
    int32_t FFormatsCollected = 0;
    bool FFormatsAdded = false;
};

} // namespace xls
