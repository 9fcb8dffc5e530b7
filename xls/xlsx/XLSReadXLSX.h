#pragma once
// The reader of .xlsx packages: it opens the package through the model's file data and takes its parts in the order
// in which they refer to each other (styles, shared strings, connections, the workbook with its external links and
// pivot caches, the tables, each sheet with what hangs under it), copying every parsed element into the workbook
// model. Cells stream into the cell stores, or to the read-cell event in direct-read mode. A large shared-strings part
// is read on a helper thread beside the workbook part and the first worksheet's cells (XLSReadXLSXSharedStrings.h),
// with the same result as on one thread. A read that fails leaves the model empty and the package closed.
//
// A part that only adds to the workbook (an external link, a pivot cache or table, the connections, a table, a
// drawing, a legacy drawing, the comments) and cannot be read is reported as warning 2007 and left out: the cells
// and the other parts still read. Sheet entries without a readable part (an empty relationship id, one that names
// nothing, macro and dialog sheets) stay as empty sheets, so that sheet positions keep their meaning, after warning
// 2008; a macro or dialog sheet's part is kept unread with the package. So does a sheet entry that names a part an
// earlier entry names (by its relationship or another spelling of its path): a part's cells and tables are read once.

#include "rtl/core/Object.h"
#include "rtl/io/Streams.h"
#include "rtl/text/StringTypes.h"
#include "xls/xlsx/XLSReadXLSXCells.h"
#include "xls/xlsx/XLSReadXLSXStyles.h"

#include <functional>
#include <vector>

namespace xls {

class TOPCItem;
class TXLSFormulaHandler;
class TXc12Manager;
class TXc12DataWorksheet;
class TXpgPErrors;

namespace xpgParserXLSX {
class TCT_Hyperlink;
class TCT_PageSetup;
class TCT_PivotCache;
class TCT_Workbook;
class TCT_Worksheet;
class TXPGDocXLSX;
} // namespace xpgParserXLSX

// Reads one .xlsx package into a workbook model; one reader per read.
class TXLSReadXLSX : public rtl::TObject {
public:
    // Neither reference is owned; the model should be empty. handler compiles the formulas of the cells.
    TXLSReadXLSX(TXc12Manager& manager, TXLSFormulaHandler& handler);

    // Reads the package on stream, which must stay alive during the call.
    void LoadFromStream(rtl::TStream& stream);

    int32_t CellCount() const { return FCells.CellCount(); }
    int32_t RowCount() const { return FCells.RowCount(); }
    // Whether plain cells go from the sheet part's buffer straight to the cell store (true after construction), or
    // every cell through its element, as tests compare them.
    void SetPlainCellsStraight(bool value) { FPlainCellsStraight = value; }

private:
    // The workbook level (XLSReadXLSX.cpp).
    void ReadPackage(rtl::TStream& stream);
    // What the package left out when it opened: relationships leaving it, and root relationships it could not read.
    void ReportPackageDamage();
    void ReadStyles();
    void ReadSharedStrings();
    void ReadConnections();
    void ReadWorkbook();
    void ReadExternalLinks(const xpgParserXLSX::TCT_Workbook& element);
    void ReadExternalLink(const rtl::AnsiString& id);
    void ReadPivotCaches(const xpgParserXLSX::TCT_Workbook& element);
    void ReadPivotCache(const xpgParserXLSX::TCT_PivotCache& element);
    // Runs read; an rtl::Exception it raises becomes warning 2007 naming part, and false. undo runs before the
    // warning, to take back what read added.
    bool ReadOptionalPart(rtl::UnicodeStringView part, const std::function<void()>& read,
                          const std::function<void()>& undo = {});
    // Gives a new part document the parse-error hook.
    void PrepareDocument(xpgParserXLSX::TXPGDocXLSX& document);
    // Unknown elements and attributes of a part become warnings, dropped unless asked for.
    void DoXmlError(TXpgPErrors& errors);

    // The sheet level (XLSReadXLSXSheets.cpp).
    void ReadSheets();
    void AddSheets();
    // The part of the sheet's entry, or nullptr.
    const TOPCItem* SheetPart(const TXc12DataWorksheet& sheet) const;
    // For each sheet, the first sheet whose entry names the same part (itself when it is the first).
    void FindSheetPartReaders();
    // Every worksheet's tables, before any cell: formulas name tables of their own and of later sheets.
    void ReadTables();
    void ReadTable(TXc12DataWorksheet& sheet, const rtl::AnsiString& id);
    void ReadSheet(TXc12DataWorksheet& sheet);
    void ReadWorksheet(const rtl::AnsiString& id);
    void ReadChartsheet(const rtl::AnsiString& id);
    void InstallCellCallbacks(xpgParserXLSX::TXPGDocXLSX& document);
    void CopyWorksheet(const xpgParserXLSX::TCT_Worksheet& worksheet);
    void ReadPrinterSettings(const xpgParserXLSX::TCT_PageSetup& element);
    void ReadDrawing(const rtl::UnicodeString& id);
    void ReadDrawingImages();
    void ReadVmlDrawing(const rtl::UnicodeString& id);
    void ReadPivotTables();
    void ReadComments();
    void DoHyperlink(const xpgParserXLSX::TCT_Hyperlink& element);

    TXc12Manager& FManager;
    TXLSReadXLSXStyles FStyles;
    TXLSReadXLSXCells FCells;
    TXc12DataWorksheet* FCurrentWorksheet = nullptr; // not owned
    // By sheet index: the index of the sheet that reads the part of its entry.
    std::vector<int32_t> FSheetPartReaders;
    bool FPlainCellsStraight = true;
};

} // namespace xls
