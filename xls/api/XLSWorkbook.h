#pragma once
// The workbook facade: one TXLSWorksheet wrapper per sheet of the workbook model, found by position or name, and
// the adding of sheets with unique default names. A sheet's wrapper is made when the sheet is first asked for, so that
// a workbook of many sheets costs no wrapper for a sheet nobody looks at. The spreadsheet component derives from it.

#include "rtl/core/Component.h"
#include "rtl/text/StringTypes.h"
#include "xls/api/XLSBIFFDocument.h"
#include "xls/api/XLSWorksheet.h"
#include "xls/api/wrappers/XLSWorkbookSettings.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace xls {

class TXLSClipboard;
class TXLSCmdFormat;
class TXLSFormulaHandler;
class TXLSNames;
class TXc12DataWorksheet;
class TXc12Manager;
class TXc12XF;

// Raised when every default sheet name that AddSheet tries is taken.
inline constexpr char16_t XLSCanNotCreateUniqueSheetName[] = u"Can not create unique worksheet name";

// The workbook model seen sheet by sheet.
class TXLSWorkbook : public rtl::TComponent {
    RTL_DECLARE_CLASS(TXLSWorkbook, rtl::TComponent)
public:
    ~TXLSWorkbook() override;

    // Binds the facade to its model manager and formula handler (neither owned; both must outlive the facade's
    // wrappers).
    void Init(TXc12Manager* manager, TXLSFormulaHandler* handler);
    // The wrapper at index, made when first asked for; an index outside the list raises EListError.
    TXLSWorksheet* GetSheet(int32_t index) const;
    int32_t GetSheetCount() const { return static_cast<int32_t>(FSheets.size()); }
    // Adds a model worksheet named UniqueSheetName and its wrapper (and a BIFF sheet while BIFF data is held).
    TXLSWorksheet* AddSheet();
    // The first wrapper whose name equals name regardless of case (in any script), or nullptr.
    TXLSWorksheet* FindSheet(rtl::UnicodeStringView name) const;
    // The first free name "Sheet<n>", n counting from the number of model worksheets; raises
    // XLSCanNotCreateUniqueSheetName when the next 1,001 are all taken.
    rtl::UnicodeString UniqueSheetName() const;
    // One wrapper per model worksheet, for a model a reader has just filled, each with its drawing objects collected
    // (the wrappers of the sheets whose read made a drawing are made at once for that; the others' drawings have
    // nothing to list); the defined names are compiled. The read replaced the style sheet: there is no current format,
    // and the format command stands at the new defaults.
    void RebuildSheets();
    // The wrapper of model worksheet index, appended.
    TXLSWorksheet* AddSheetWrapper(int32_t index);
    // Frees the wrappers and the BIFF document; no current format, the format command cleared.
    void Clear();
    TXc12Manager* GetManager() const { return FManager; }
    // The workbook's defined names; nullptr when the model's class factory did not make the facade's list.
    TXLSNames* GetNames() const;
    // The workbook part's own settings and its calculation options, read and written in the model.
    TXLSWorkbookData GetWorkbookData() const;
    TXLSOptionsDialog GetOptions() const;
    // The paper size new sheets print on, from the user's locale (SpreadsheetML's number).
    uint8_t GetDefaultPaperSize() const;
    TXLSCmdFormat& GetCmdFormat() const { return *FCmdFormat; }
    TXLSClipboard& GetClipboard() const { return *FClipboard; }
    // The cell format SetAsString gives the cells it writes, or nullptr for each position's default format.
    TXc12XF* GetCurrentFormat() const { return FCurrentFormat; }
    // format must be a cell format of the workbook's style sheet (CheckCellFormat), or nullptr.
    void SetCurrentFormat(TXc12XF* format);
    // The picture hook: places picture, with the offsets into its bottom-right cell (EMU) given, on the BIFF side of
    // sheet sheetIndex. The facade keeps no BIFF data and answers false; the component places it while it holds BIFF
    // data.
    virtual bool AddPicture(const TXLSDrawingImage& picture, int32_t sheetIndex, int32_t bottomRowOffset,
                            int32_t rightColOffset);

protected:
    explicit TXLSWorkbook(rtl::TComponent* owner);

    // Makes the format command and the clipboard, once the model's parts exist.
    void InitFormats();

    // The wrapper at index when it has been made, else nullptr; makes none. An index outside the list raises
    // EListError.
    TXLSWorksheet* GetMadeSheet(int32_t index) const;
    // Gives the drawing of sheet index, a worksheet of the last read, the drawing objects of BIFF sheet biffSheet of
    // the held document: at once when its wrapper has been made or the objects hold pictures or charts, which a read
    // imports into the drawing; otherwise when the wrapper is first asked for. So every sheet whose BIFF objects hold
    // something to import has its wrapper made.
    void SetBIFFSheet(int32_t index, int32_t biffSheet);
    // The BIFF document of the last BIFF read, nullptr when none is held.
    TXLSBIFFDocument* GetBIFFDocument() const { return FBIFFDocument.get(); }
    // Keeps document and points the model's defined names at its internal names.
    void SetBIFFDocument(std::unique_ptr<TXLSBIFFDocument> document);
    // Frees the BIFF document and the external names kept from one; neither the model nor the sheets' drawings refer
    // to them any longer (their BIFF objects are none).
    void DropBIFFDocument();
    // Frees the BIFF document but keeps its external names for the model until the next DropBIFFDocument: the BIFF
    // tokens that its read left in the cells and names are decoded through them.
    void DropBIFFDocumentKeepingExternalNames();

private:
    // A sheet's place in the list: the model worksheet, its wrapper once made and, until the wrapper is made, the BIFF
    // sheet whose drawing objects it then takes (-1 for none).
    struct TSheetEntry {
        TXc12DataWorksheet* DataSheet = nullptr; // not owned
        std::unique_ptr<TXLSWorksheet> Wrapper;
        int32_t BIFFSheet = -1;
    };

    void CheckSheetIndex(int32_t index) const;
    // A wrapper of dataSheet at position index.
    std::unique_ptr<TXLSWorksheet> MakeWrapper(TXc12DataWorksheet* dataSheet, int32_t index) const;

    TXc12Manager* FManager = nullptr;              // not owned
    TXLSFormulaHandler* FFormulaHandler = nullptr; // not owned
    // Wrappers are made on first access, from const getters too.
    mutable std::vector<TSheetEntry> FSheets;
    rtl::UnicodeString FDefaultSheetName = u"Sheet";
    std::unique_ptr<TXLSBIFFDocument> FBIFFDocument;
    // The external names of a BIFF document freed while its formulas stay.
    std::unique_ptr<TExternalNames> FKeptExternalNames;
    std::unique_ptr<TXLSCmdFormat> FCmdFormat;
    std::unique_ptr<TXLSClipboard> FClipboard;
    // A cell format of the style sheet, which a read or a clear frees.
    TXc12XF* FCurrentFormat = nullptr; // not owned
};

} // namespace xls
