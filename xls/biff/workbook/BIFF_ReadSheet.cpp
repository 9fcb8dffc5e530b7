// The handlers of the records that describe a worksheet beside its cells: rows and columns, the used area, merged
// cells, the window with its panes and selections, printing (page setup, margins, header and footer, page breaks)
// and the sheet's options and protection. They fill the current model worksheet; counts are taken only as far as
// the record's bytes go.

#include "rtl/text/Format.h"
#include "xls/biff/BIFF_Limits.h"
#include "xls/biff/BIFF_RecordIds.h"
#include "xls/biff/stream/BIFF_Bytes.h"
#include "xls/biff/stream/BIFF_Utils.h"
#include "xls/biff/workbook/BIFF5.h"
#include "xls/biff/workbook/BIFF_CellRecords.h"
#include "xls/biff/workbook/BIFF_Read.h"
#include "xls/core/cells/XLSCellMMU.h"
#include "xls/core/model/styles/Xc12DataStyleSheet5.h"
#include "xls/core/model/worksheet/Xc12DataWorksheet5.h"

#include <algorithm>

namespace xls {

namespace {

// The outline level bits of COLINFO's outline byte (MS-XLS 2.4.53), as of ROW's options.
constexpr uint8_t RowOutlineLevel = 0x07;

// COLINFO (MS-XLS 2.4.53): widths in 1/256 of a character.
constexpr int32_t ColInfoWidth = 4;
// Byte offsets into the COLINFO body: the XF index is a word at 6, and the options byte at 8 is
// followed by the outline byte at 9.
constexpr int32_t ColInfoXF = 6;
constexpr int32_t ColInfoOptions = 8;
constexpr int32_t ColInfoOutline = 9;
// COLINFO and STANDARDWIDTH count widths in 1/256 of a character.
constexpr double ColInfoWidthUnits = 256;
// These bits are tested against the options byte, while the collapsed bit is tested against the
// outline byte; ReadColInfo keeps the two sources apart.
constexpr uint8_t ColInfoHidden = 0x01;
constexpr uint8_t ColInfoCustomWidth = 0x02;
constexpr uint8_t ColInfoCollapsed = 0x10;

// DIMENSIONS before BIFF8 has 16-bit rows; the storage keeps the BIFF8 layout with 32-bit rows.
constexpr size_t Dimensions8Length = 14;

// MERGECELLS (MS-XLS 2.4.168) and SELECTION (2.4.248): their ranges.
constexpr int32_t MergeRangeSize = 8;
// SELECTION offsets: a pane byte, the active row and column words, the active range index, the
// range count, then ranges from byte 9 of 6 bytes each. Range i starts at 9 + 6 * i, so the second
// range starts at 15.
constexpr int32_t SelectionPane = 0;
constexpr int32_t SelectionActiveRow = 1;
constexpr int32_t SelectionActiveCol = 3;
constexpr int32_t SelectionActiveIndex = 5;
constexpr int32_t SelectionCount = 7;
constexpr int32_t SelectionRanges = 9;
constexpr int32_t SelectionRangeSize = 6;

// WINDOW2 (MS-XLS 2.4.346): the fields and option bits; BIFF5's record ends after the gridline colour.
constexpr int32_t Window2TopRow = 2;
// WINDOW2 offsets. ReadWindow2 zeroes any BIFF5 bytes past Window2BIFF5Length, so the two zoom
// words then read as 0 and are skipped.
constexpr int32_t Window2LeftCol = 4;
constexpr int32_t Window2GridColor = 6;
constexpr int32_t Window2PreviewZoom = 10;
constexpr int32_t Window2NormalZoom = 12;
constexpr int32_t Window2BIFF5Length = 10;
constexpr uint16_t Window2ShowFormulas = 0x0001;
constexpr uint16_t Window2Gridlines = 0x0002;
constexpr uint16_t Window2Headers = 0x0004;
constexpr uint16_t Window2Frozen = 0x0008;
constexpr uint16_t Window2Zeros = 0x0010;
constexpr uint16_t Window2DefaultGridColor = 0x0020;
constexpr uint16_t Window2RightToLeft = 0x0040;
constexpr uint16_t Window2Outline = 0x0080;
constexpr uint16_t Window2Selected = 0x0200;
constexpr uint16_t Window2PageBreakPreview = 0x0800;
constexpr uint8_t PaneStateFrozen = 1;
constexpr uint8_t ViewPageBreakPreview = 1;

// PANE (MS-XLS 2.4.189).
constexpr int32_t PaneSplitX = 0;
constexpr int32_t PaneSplitY = 2;
constexpr int32_t PaneTopRow = 4;
constexpr int32_t PaneLeftCol = 6;
constexpr int32_t PaneActive = 8;

// SETUP (MS-XLS 2.4.257).
constexpr int32_t SetupScale = 2;
// SETUP offsets: words up to the DPI fields, then the header and footer margins as doubles at 16
// and 24, and the copy count at 32.
constexpr int32_t SetupFirstPage = 4;
constexpr int32_t SetupFitWidth = 6;
constexpr int32_t SetupFitHeight = 8;
constexpr int32_t SetupOptions = 10;
constexpr int32_t SetupHorizontalDpi = 12;
constexpr int32_t SetupVerticalDpi = 14;
constexpr int32_t SetupHeaderMargin = 16;
constexpr int32_t SetupFooterMargin = 24;
constexpr int32_t SetupCopies = 32;
constexpr uint16_t SetupPageOrder = 0x0001;
constexpr uint16_t SetupPortrait = 0x0002;
constexpr uint16_t SetupNoPrinterData = 0x0004;
constexpr uint16_t SetupBlackAndWhite = 0x0008;
constexpr uint16_t SetupDraft = 0x0010;
constexpr uint16_t SetupNotes = 0x0020;
constexpr uint16_t SetupNotesAtEnd = 0x0200;
// The print-errors mode is the two bits above bit 9 of the options word.
constexpr int32_t SetupErrorsShift = 10;
constexpr uint8_t OrientationPortrait = 1;
constexpr uint8_t OrientationLandscape = 2;
// What a sheet prints with when its printer data is not valid.
constexpr int32_t DefaultPaperSize = 9;
// Used only when SETUP's no-printer-data bit is set; they replace what the record itself holds.
constexpr int32_t DefaultScale = 100;
constexpr int32_t DefaultDpi = 600;

// Page breaks (MS-XLS 2.4.122, 2.4.350): BIFF8 entries of a position and its first and last cell, BIFF5 positions.
constexpr int32_t BreakEntries = 2;
// A BIFF8 entry is three words: the position, then the first and last cell it spans. A BIFF5 entry
// is only the position word. The count word before them takes BreakEntries bytes.
constexpr int32_t Break8Size = 6;
constexpr int32_t Break5Size = 2;

// WSBOOL (MS-XLS 2.4.351).
constexpr uint16_t WsBoolAutoBreaks = 0x0001;
constexpr uint16_t WsBoolApplyStyles = 0x0020;
constexpr uint16_t WsBoolRowSumsBelow = 0x0040;
constexpr uint16_t WsBoolColSumsRight = 0x0080;
constexpr uint16_t WsBoolFitToPage = 0x0100;

// SHEETEXT (MS-XLS 2.4.264) and FEATHDR (2.4.112): after their 12-byte future-record header.
constexpr int32_t SheetExtOptions = 16;
// The tab colour is the low seven bits of the options dword, taken as an indexed colour.
constexpr uint32_t SheetExtTabColor = 0x7F;
// FEATHDR's feature type is a word at 12; only type 2, protection, is handled. Its permission bits
// start at byte 19.
constexpr int32_t FeatHdrType = 12;
constexpr uint16_t FeatHdrProtection = 2;
constexpr int32_t FeatHdrProtectionBits = 19;

// Builds an area of the single cell at the given column and row.
TXLSCellAreaRec CellArea(int32_t col, int32_t row) {
    TXLSCellAreaRec area;
    SetCellAreaToCell(area, col, row);
    return area;
}

} // namespace

// WINDOW2, PANE and SELECTION all write into this first view, so their results combine whatever
// the record order. The view is created on first use.
TXc12SheetView& TXLSReadBIFF::FirstSheetView() {
    TXc12SheetViews& views = FCurrentWorksheet->GetSheetViews();
    return views.Count() > 0 ? *views.GetItem(0) : *views.Add();
}

// RowXFNumber gives a negative number when the row has no XF of its own; the row is then stored
// with XF 0.
void TXLSReadBIFF::ReadRow() {
    if (!InSheet()) {
        return;
    }
    const TBIFFBody body = Body();
    const int32_t xfNumber = RowXFNumber(body);
    StoreRowRecord(FCurrentWorksheet->GetCells(), body, xfNumber >= 0 ? CellXF(static_cast<uint16_t>(xfNumber)) : 0);
}

void TXLSReadBIFF::ReadColInfo() {
    if (!InSheet()) {
        return;
    }
    const TBIFFBody body = Body();
    const int32_t first = body.Word(0);
    // Writers give the columns up to 256 for "to the last one".
    const int32_t last = std::min<int32_t>(body.Word(2), BIFFMaxColumn);
    // A record whose range ends before it starts, after the clamp, adds no column at all.
    if (first > last) {
        return;
    }
    TXc12DataStyleSheet& styleSheet = FManager.StyleSheet();
    // The record's XF index is mapped through CellXF before lookup. UseXF then marks that XF as
    // used by the new column.
    TXc12XF* xf = styleSheet.XFs().GetItem(CellXF(body.Word(ColInfoXF)));
    TXc12Column* column = FCurrentWorksheet->GetColumns().Add(xf);
    styleSheet.XFEditor().UseXF(xf);
    column->SetFirstCol(first);
    column->SetLastCol(last);
    // For example, a stored width of 2340 becomes 2340 / 256 = 9.140625 characters.
    column->SetWidth(body.Word(ColInfoWidth) / ColInfoWidthUnits);
    const uint8_t options = body.Byte(ColInfoOptions);
    const uint8_t outline = body.Byte(ColInfoOutline);
    // Only the low three bits are kept, so the level runs from 0 to 7.
    column->SetOutlineLevel(outline & RowOutlineLevel);
    TXc12ColumnOptions flags;
    if ((options & ColInfoHidden) != 0) {
        flags.Include(xcoHidden);
    }
    if ((options & ColInfoCustomWidth) != 0) {
        flags.Include(xcoCustomWidth);
    }
    if ((outline & ColInfoCollapsed) != 0) {
        flags.Include(xcoCollapsed);
    }
    column->SetOptions(flags);
}

// Before BIFF8, the body is rebuilt into the 14-byte BIFF8 layout ahead of the InSheet test. The
// rebuilt body therefore replaces FBody even when no sheet is current. Each 16-bit field is
// widened into its BIFF8 slot.
void TXLSReadBIFF::ReadDimensions() {
    const TBIFFBody body = Body();
    if (!IsBIFF8()) {
        std::vector<uint8_t> dimensions(Dimensions8Length);
        StoreUInt32LE(dimensions.data(), body.Word(0));
        StoreUInt32LE(dimensions.data() + 4, body.Word(2));
        StoreUInt16LE(dimensions.data() + 8, body.Word(4));
        StoreUInt16LE(dimensions.data() + 10, body.Word(6));
        FBody = std::move(dimensions);
    }
    if (!InSheet()) {
        return;
    }
    const TBIFFBody dimensions = Body();
    const int64_t firstRow = dimensions.DWord(0);
    // The record stores one past the last row and column, hence the minus one. The 64-bit type
    // lets a stored 0 become -1 rather than wrap. An empty sheet writing 0 and 0 therefore fails
    // the test below and sets no dimension.
    const int64_t lastRow = int64_t{dimensions.DWord(4)} - 1;
    const int32_t firstCol = dimensions.Word(8);
    const int32_t lastCol = dimensions.Word(10) - 1;
    // An empty sheet has no used area; one beyond the sheet leaves the area to be computed from the cells.
    if (lastRow >= firstRow && lastCol >= firstCol && lastRow <= BIFFMaxRow && lastCol <= BIFFMaxColumn) {
        TXLSCellAreaRec area;
        // For example, stored rows 0 and 5 with columns 0 and 3 give the area of columns 0 to 2
        // and rows 0 to 4.
        SetCellArea(area, firstCol, static_cast<int32_t>(firstRow), lastCol, static_cast<int32_t>(lastRow));
        FCurrentWorksheet->SetDimension(area);
    }
}

void TXLSReadBIFF::ReadDimensions2() {
    // Id 0 is DIMENSIONS only before BIFF5.
    if (FVersion >= xvExcel50) {
        // From Excel 5 on, this id is not DIMENSIONS, so the record is marked to be dropped.
        FKeep = TKeep::Drop;
    }
}

void TXLSReadBIFF::ReadDefColWidth() {
    if (InSheet()) {
        // Characters without the padding: an .xlsx's baseColWidth, not its defaultColWidth.
        FCurrentWorksheet->GetSheetFormatPr().SetBaseColWidth(Body().Word(0));
    }
}

void TXLSReadBIFF::ReadStandardWidth() {
    if (InSheet()) {
        // A width with the padding: an .xlsx's defaultColWidth.
        FCurrentWorksheet->GetSheetFormatPr().SetDefaultColWidth(Body().Word(0) / ColInfoWidthUnits);
    }
}

// The height is the record's second word; the first word is not read here.
void TXLSReadBIFF::ReadDefaultRowHeight() {
    if (InSheet()) {
        // In twentieths of a point, as the model keeps it.
        FCurrentWorksheet->GetSheetFormatPr().SetDefaultRowHeight(Body().Word(2));
    }
}

void TXLSReadBIFF::ReadMergeCells() {
    if (!InSheet()) {
        return;
    }
    const TBIFFBody body = Body();
    // The count is capped by the bytes present. For example, a claimed count of 5 in an 18-byte
    // body gives (18 - 2) / 8 = 2 ranges.
    const int32_t count = std::min<int32_t>(body.Word(0), (body.Size() - 2) / MergeRangeSize);
    TXc12MergedCells& merged = FCurrentWorksheet->GetMergedCells();
    for (int32_t i = 0; i < count; ++i) {
        const int32_t range = 2 + i * MergeRangeSize;
        TXLSCellAreaRec area;
        // Each range is four words: first row, last row, first column, last column.
        SetCellArea(area, body.Word(range + 4), body.Word(range), body.Word(range + 6), body.Word(range + 2));
        // Each field is a word, so the four pack into one number without loss.
        const uint64_t key = uint64_t{body.Word(range)} << 48 | uint64_t{body.Word(range + 2)} << 32 |
                             uint64_t{body.Word(range + 4)} << 16 | body.Word(range + 6);
        // Ranges already in FMergedRanges are skipped, so a repeated range is added once. Ranges
        // outside the sheet's limits are dropped without being recorded.
        if (IsValidArea(area.Col1, area.Row1, area.Col2, area.Row2) && FMergedRanges.insert(key).second) {
            merged.AddRect(area);
        }
    }
}

void TXLSReadBIFF::ReadWindow2() {
    if (!InSheet()) {
        return;
    }
    // BIFF5 WINDOW2 ends after the gridline colour. Any later bytes are cleared so they are not
    // read as BIFF8 zoom values.
    if (!IsBIFF8() && FBody.size() > Window2BIFF5Length) {
        std::fill(FBody.begin() + Window2BIFF5Length, FBody.end(), 0);
    }
    const TBIFFBody body = Body();
    const uint16_t options = body.Word(0);
    TXc12SheetView& view = FirstSheetView();
    view.SetTopLeftCell(CellArea(body.Word(Window2LeftCol), body.Word(Window2TopRow)));
    view.SetColorId(static_cast<int32_t>(body.DWord(Window2GridColor)));
    // A zoom of 0 means none was stored, and the view keeps its own value.
    if (body.Word(Window2PreviewZoom) != 0) {
        view.SetZoomScaleSheetLayoutView(body.Word(Window2PreviewZoom));
    }
    if (body.Word(Window2NormalZoom) != 0) {
        view.SetZoomScaleNormal(body.Word(Window2NormalZoom));
    }
    view.SetShowFormulas((options & Window2ShowFormulas) != 0);
    view.SetShowGridLines((options & Window2Gridlines) != 0);
    view.SetShowRowColHeaders((options & Window2Headers) != 0);
    view.SetShowZeros((options & Window2Zeros) != 0);
    view.SetDefaultGridColor((options & Window2DefaultGridColor) != 0);
    view.SetRightToLeft((options & Window2RightToLeft) != 0);
    view.SetShowOutlineSymbols((options & Window2Outline) != 0);
    view.SetTabSelected((options & Window2Selected) != 0);
    // Only the state comes from this flag. The split sizes and the pane's top-left cell come from
    // PANE through the same view.
    if ((options & Window2Frozen) != 0) {
        view.GetPane().SetState(PaneStateFrozen);
    }
    if ((options & Window2PageBreakPreview) != 0) {
        // Each WINDOW2 with this flag adds another custom view.
        FCurrentWorksheet->GetCustomSheetViews().Add()->SetView(ViewPageBreakPreview);
    }
}

void TXLSReadBIFF::ReadPane() {
    if (!InSheet()) {
        return;
    }
    const TBIFFBody body = Body();
    TXc12Pane& pane = FirstSheetView().GetPane();
    pane.SetXSplit(body.Word(PaneSplitX));
    pane.SetYSplit(body.Word(PaneSplitY));
    pane.SetTopLeftCell(CellArea(body.Word(PaneLeftCol), body.Word(PaneTopRow)));
    // The active pane is the single byte at offset 8.
    pane.SetActivePane(body.Byte(PaneActive));
}

void TXLSReadBIFF::ReadSelection() {
    if (!InSheet()) {
        return;
    }
    const TBIFFBody body = Body();
    // Every SELECTION record adds a new selection to the first view; none is replaced.
    TXc12Selection& selection = *FirstSheetView().GetSelections().Add();
    selection.SetPane(body.Byte(SelectionPane));
    selection.SetActiveCell(CellArea(body.Word(SelectionActiveCol), body.Word(SelectionActiveRow)));
    selection.SetActiveCellId(body.Word(SelectionActiveIndex));
    // Ranges are capped by the bytes present. For example, a 15-byte body holds (15 - 9) / 6 = 1
    // range, whatever count it claims.
    const int32_t count =
        std::min<int32_t>(body.Word(SelectionCount), (body.Size() - SelectionRanges) / SelectionRangeSize);
    TCellAreas& ranges = selection.GetRanges();
    for (int32_t i = 0; i < count; ++i) {
        const int32_t range = SelectionRanges + i * SelectionRangeSize;
        TXLSCellAreaRec area;
        // A range is the first and last row as words, then the first and last column as single
        // bytes.
        SetCellArea(area, body.Byte(range + 4), body.Word(range), body.Byte(range + 5), body.Word(range + 2));
        // When the new selection already holds a range, the first range read overwrites it instead
        // of adding a second one.
        if (i == 0 && ranges.Count() > 0) {
            ranges.GetItem(0)->SetArea(area.Col1, area.Row1, area.Col2, area.Row2);
        } else {
            ranges.AddRect(area);
        }
    }
}

void TXLSReadBIFF::ReadSetup() {
    if (!InSheet()) {
        return;
    }
    const TBIFFBody body = Body();
    const uint16_t options = body.Word(SetupOptions);
    TXc12PageSetup& setup = FCurrentWorksheet->GetPageSetup();
    setup.SetPaperSize(body.Word(0));
    setup.SetScale(body.Word(SetupScale));
    // The first page number is read as signed.
    setup.SetFirstPageNumber(static_cast<int16_t>(body.Word(SetupFirstPage)));
    setup.SetFitToWidth(body.Word(SetupFitWidth));
    setup.SetFitToHeight(body.Word(SetupFitHeight));
    setup.SetHorizontalDpi(body.Word(SetupHorizontalDpi));
    setup.SetVerticalDpi(body.Word(SetupVerticalDpi));
    setup.SetCopies(body.Word(SetupCopies));
    setup.SetPageOrder((options & SetupPageOrder) != 0 ? 1 : 0);
    setup.SetOrientation((options & SetupPortrait) != 0 ? OrientationPortrait : OrientationLandscape);
    setup.SetBlackAndWhite((options & SetupBlackAndWhite) != 0);
    setup.SetDraft((options & SetupDraft) != 0);
    // Comments are 0 when notes are not printed. They are 2 when the at-end bit is also set, and 1
    // otherwise.
    uint8_t comments = 0;
    if ((options & SetupNotes) != 0) {
        comments = (options & SetupNotesAtEnd) != 0 ? 2 : 1;
    }
    setup.SetCellComments(comments);
    // For example, options 0x0800 give (0x0800 >> 10) & 3 = 2.
    setup.SetErrors(static_cast<uint8_t>((options >> SetupErrorsShift) & 0x03));
    // These defaults overwrite the values just read, after the flag-derived fields were already
    // set. The margins below are still taken from the record.
    if ((options & SetupNoPrinterData) != 0) {
        setup.SetPaperSize(DefaultPaperSize);
        setup.SetScale(DefaultScale);
        setup.SetHorizontalDpi(DefaultDpi);
        setup.SetVerticalDpi(DefaultDpi);
        setup.SetCopies(1);
        setup.SetOrientation(OrientationPortrait);
    }
    TXc12PageMargins& margins = FCurrentWorksheet->GetPageMargins();
    margins.SetHeader(body.Double(SetupHeaderMargin));
    margins.SetFooter(body.Double(SetupFooterMargin));
}

void TXLSReadBIFF::ReadMargin() {
    if (!InSheet()) {
        return;
    }
    const double margin = Body().Double(0);
    TXc12PageMargins& margins = FCurrentWorksheet->GetPageMargins();
    // Any id other than the left, right and top margin records sets the bottom margin.
    switch (FHeader.RecID) {
    case BIFFRecordLeftMargin:
        margins.SetLeft(margin);
        break;
    case BIFFRecordRightMargin:
        margins.SetRight(margin);
        break;
    case BIFFRecordTopMargin:
        margins.SetTop(margin);
        break;
    default:
        margins.SetBottom(margin);
        break;
    }
}

void TXLSReadBIFF::ReadHeaderFooter() {
    // An empty record leaves the header or footer as the model already has it.
    if (!InSheet() || FBody.empty()) {
        return;
    }
    const TBIFFBody body = Body();
    // BIFF8 gives a length word and a Unicode string from byte 2. Earlier versions give a length
    // byte and characters from byte 1.
    const rtl::UnicodeString text =
        IsBIFF8() ? UnicodeBodyToWide(body.From(2), body.Word(0)) : CharsText(1, body.Byte(0));
    TXc12HeaderFooter& headerFooter = FCurrentWorksheet->GetHeaderFooter();
    if (FHeader.RecID == BIFFRecordHeader) {
        headerFooter.SetOddHeader(text);
    } else {
        headerFooter.SetOddFooter(text);
    }
}

void TXLSReadBIFF::ReadPrintOption() {
    if (!InSheet()) {
        return;
    }
    // Only a stored 1 counts as true; any other value, including 2, gives false.
    const bool value = Body().Word(0) == 1;
    TXc12PrintOptions& print = FCurrentWorksheet->GetPrintOptions();
    // Ids not listed fall to the default branch and set the gridlines-set option.
    switch (FHeader.RecID) {
    case BIFFRecordHCenter:
        print.SetHorizontalCentered(value);
        break;
    case BIFFRecordVCenter:
        print.SetVerticalCentered(value);
        break;
    case BIFFRecordPrintHeaders:
        print.SetHeadings(value);
        break;
    case BIFFRecordPrintGridlines:
        print.SetGridLines(value);
        break;
    default:
        print.SetGridLinesSet(value);
        break;
    }
}

void TXLSReadBIFF::ReadPageBreaks() {
    if (!InSheet()) {
        return;
    }
    const TBIFFBody body = Body();
    TXc12PageBreaks& breaks = FHeader.RecID == BIFFRecordHorizontalPageBreaks ? FCurrentWorksheet->GetRowBreaks()
                                                                              : FCurrentWorksheet->GetColBreaks();
    const int32_t size = IsBIFF8() ? Break8Size : Break5Size;
    // The count is capped by the bytes present. For example, a BIFF8 body of 14 bytes holds (14 -
    // 2) / 6 = 2 entries even if it claims 3.
    const int32_t count = std::min<int32_t>(body.Word(0), (body.Size() - BreakEntries) / size);
    for (int32_t i = 0; i < count; ++i) {
        const int32_t entry = BreakEntries + i * size;
        TXc12Break& pageBreak = *breaks.Add();
        // Each stored position and extent is reduced by one before it goes into the model.
        pageBreak.SetId(body.Word(entry) - 1);
        // BIFF5 entries carry no extent, so every break spans 0 to BIFFMaxRow, for column breaks
        // too.
        pageBreak.SetMin(IsBIFF8() ? body.Word(entry + 2) - 1 : 0);
        pageBreak.SetMax(IsBIFF8() ? body.Word(entry + 4) - 1 : BIFFMaxRow);
    }
}

void TXLSReadBIFF::ReadWsBool() {
    // Before Excel 5 the record is ignored entirely, and FKeep is left as it was.
    if (!InSheet() || FVersion < xvExcel50) {
        return;
    }
    FKeep = TKeep::Default;
    const uint16_t options = Body().Word(0);
    TXc12SheetPr& properties = FCurrentWorksheet->GetSheetPr();
    properties.GetPageSetupPr().SetAutoPageBreaks((options & WsBoolAutoBreaks) != 0);
    properties.GetPageSetupPr().SetFitToPage((options & WsBoolFitToPage) != 0);
    properties.GetOutlinePr().SetApplyStyles((options & WsBoolApplyStyles) != 0);
    properties.GetOutlinePr().SetSummaryBelow((options & WsBoolRowSumsBelow) != 0);
    properties.GetOutlinePr().SetSummaryRight((options & WsBoolColSumsRight) != 0);
}

void TXLSReadBIFF::ReadSheetExt() {
    if (InSheet()) {
        // For example, an options dword of 0x0000008A keeps 0x0A, indexed colour 10.
        FCurrentWorksheet->GetSheetPr().GetTabColor() =
            IndexedColor(static_cast<int32_t>(Body().DWord(SheetExtOptions) & SheetExtTabColor));
    }
}

void TXLSReadBIFF::ReadFeatHdr() {
    const TBIFFBody body = Body();
    // The body is read before the sheet test. Features other than protection are ignored.
    if (!InSheet() || body.Word(FeatHdrType) != FeatHdrProtection) {
        return;
    }
    // The permissions of the enhanced protection, in its bit order.
    const auto bits =
        static_cast<uint16_t>(body.Byte(FeatHdrProtectionBits) | (body.Byte(FeatHdrProtectionBits + 1) & 0x7F) << 8);
    // The protection goes onto the workbook's sheet at FSheetIndex, not onto the model worksheet.
    // The record is then dropped.
    FBIFF.GetSheet(FSheetIndex).SetSheetProtection(TSheetProtections::FromBits(bits));
    FKeep = TKeep::Drop;
}

} // namespace xls
