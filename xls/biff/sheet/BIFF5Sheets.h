#pragma once
// The sheets of a BIFF workbook object: for each worksheet of the file, what lives outside the workbook model (its
// record storage, merged cells, pane and selections, drawing and form controls, conditional formats, autofilter and
// validations) and the settings its default records hold (window options, zooms, workspace options, default column
// width), read through the storage.

#include "rtl/core/SmallSet.h"
#include "rtl/text/StringTypes.h"
#include "xls/biff/drawing/BIFF_ControlObj.h"
#include "xls/biff/drawing/BIFF_DrawingObj.h"
#include "xls/biff/drawing/BIFF_Escher.h"
#include "xls/biff/sheet/BIFF_Autofilter.h"
#include "xls/biff/sheet/BIFF_CondFmt.h"
#include "xls/biff/sheet/BIFF_Validate.h"
#include "xls/biff/storage/BIFF_CellAreas.h"
#include "xls/biff/storage/BIFF_MergedCells.h"
#include "xls/biff/storage/BIFF_RecordStorage.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace xls {

class TDrwCharts;
class TEmbeddedChartTrees;
class TEscherGroup;
class TFormulaHandler;
class TSheets;
class TXc12Fonts;

// Told of an embedded chart whose model does not read, which is left out.
using TChartLeftOutEvent = std::function<void(const std::exception& error)>;

enum THiddenState : uint8_t { hsVisible, hsHidden, hsVeryHidden };

enum TSheetOption : uint8_t {
    soGridlines,
    soRowColHeadings,
    soProtected,
    soR1C1Mode,
    soIteration,
    soShowFormulas,
    soFrozenPanes,
    soShowZeros,
};
using TSheetOptions = rtl::TSmallSet<TSheetOption>;

enum TWorkspaceOption : uint8_t {
    woShowAutoBreaks,
    woApplyStyles,
    woRowSumsBelow,
    woColSumsRight,
    woFitToPage,
    woOutlineSymbols,
};
using TWorkspaceOptions = rtl::TSmallSet<TWorkspaceOption>;

// The permissions of a protected sheet, in the order of the bits of its enhanced protection (MS-XLS 2.5.104).
enum TSheetProtection : uint8_t {
    spEditObjects,
    spEditScenarios,
    spEditCellFormatting,
    spEditColumnFormatting,
    spEditRowFormatting,
    spInsertColumns,
    spInsertRows,
    spInsertHyperlinks,
    spDeleteColumns,
    spDeleteRows,
    spSelectLockedCells,
    spSortCellRange,
    spEditAutoFileters,
    spEditPivotTables,
    spSelectUnlockedCells,
};
using TSheetProtections = rtl::TSmallSet<TSheetProtection>;

// Every permission: what a sheet allows until its file says otherwise.
inline constexpr TSheetProtections AllSheetProtections = TSheetProtections::FromBits(0x7FFF);

enum TPaneType : uint8_t { ptNone, ptFrozen, ptSplit };

// The panes a sheet's window is split or frozen into, and the raw SELECTION records of its panes.
class TPane {
public:
    // No pane, active pane 3 (the only one), no selections.
    void Clear();

    TPaneType PaneType() const { return FPaneType; }
    void SetPaneType(TPaneType value) { FPaneType = value; }
    int32_t SplitColX() const { return FSplitColX; }
    void SetSplitColX(int32_t value) { FSplitColX = value; }
    int32_t SplitRowY() const { return FSplitRowY; }
    void SetSplitRowY(int32_t value) { FSplitRowY = value; }
    int32_t LeftCol() const { return FLeftCol; }
    void SetLeftCol(int32_t value) { FLeftCol = value; }
    int32_t TopRow() const { return FTopRow; }
    void SetTopRow(int32_t value) { FTopRow = value; }
    int32_t ActivePane() const { return FActivePane; }
    void SetActivePane(int32_t value) { FActivePane = value; }
    TBaseRecordStorage& Selections() { return FSelections; }

private:
    TPaneType FPaneType = ptNone;
    int32_t FSplitColX = 0;
    int32_t FSplitRowY = 0;
    int32_t FLeftCol = 0;
    int32_t FTopRow = 0;
    int32_t FActivePane = 3;
    TBaseRecordStorage FSelections;
};

// The selected areas of a sheet and its active cell; a new list selects A1.
class TSelectedAreas : public TCellAreas97 {
public:
    TSelectedAreas() { SetSingleCell(0, 0); }

    // Keeps only the first area, makes it the cell and the cell active.
    void SetSingleCell(int32_t col, int32_t row);
    int32_t ActiveCol() const { return FActiveCol; }
    int32_t ActiveRow() const { return FActiveRow; }

private:
    int32_t FActiveCol = 0;
    int32_t FActiveRow = 0;
};

// A named sheet of a BIFF workbook object's collection: the name and the rule that keeps names unique.
class TBasicSheet {
public:
    // A sheet of collection named name, set as given.
    TBasicSheet(TSheets& collection, rtl::UnicodeString name) : FCollection(collection), FName(std::move(name)) {}
    TBasicSheet(const TBasicSheet&) = delete;
    TBasicSheet& operator=(const TBasicSheet&) = delete;

    const rtl::UnicodeString& Name() const { return FName; }
    // A name that another sheet of the collection has already (any case) raises "Sheet name "%s" allready exists";
    // the same name in other case keeps the old spelling.
    void SetName(rtl::UnicodeStringView name);
    // Sets the name with no check, as a file gives it. A short name keeps no buffer of the default name it replaces.
    void SetNameFromFile(rtl::UnicodeStringView name) {
        FName = name;
        FName.shrink_to_fit();
    }
    // The sheet's position in its collection.
    int32_t Index() const;

protected:
    ~TBasicSheet() = default;
    TSheets& Collection() const { return FCollection; }

private:
    TSheets& FCollection;
    rtl::UnicodeString FName;
};

// One worksheet of a BIFF workbook object. Its parts (record storage, merged cells, pane, selections, conditional
// formats, validations, autofilter, drawing) are made when first asked for: a sheet list may name many sheets whose
// substreams fill none of them, and most sheets fill few. A part asked for reads as an empty one.
class TSheet : public TBasicSheet {
public:
    // A sheet of collection at position index, named "Sheet" and index + 1.
    TSheet(TSheets& collection, int32_t index);
    ~TSheet();

    // Back to a new sheet's state: template refilled, merged cells, pane, selections, drawing, controls, conditional
    // formats, autofilter and validations emptied, every permission, not read, no used area. The name stays.
    void Clear();
    // Takes the used area from the DIMENSIONS record the file gave (BIFF8 layout).
    void AfterRead();
    // Copies the settings and the merged cells of source; the name, storage and state stay.
    void Assign(const TSheet& source);

    TRecordStorageSheet& Storage();
    // Until the sheet has a storage of its own, the new storage its class shares, which reads as the sheet's.
    const TRecordStorageSheet& Storage() const;
    TMergedCells& MergedCells();
    const TMergedCells& MergedCells() const;
    TPane& Pane();
    TSelectedAreas& SelectedAreas();
    TConditionalFormats& ConditionalFormats();
    const TConditionalFormats& ConditionalFormats() const;
    TDataValidations& Validations();
    const TDataValidations& Validations() const;
    // Made with the drawing, whose controls hold the autofilter's arrows.
    TAutoFilters& AutoFilters();
    const TAutoFilters& AutoFilters() const;
    // Whether the drawing has been made, with the controls, the drawing objects, the charts and the chart trees; a
    // sheet without it has none of them.
    bool HasDrawing() const { return FDrawingParts != nullptr; }
    // The sheet's drawing; every control shape it reads joins the controls.
    TEscherDrawing& Drawing();
    const TEscherDrawing& Drawing() const;
    TControlObjects& ControlsObjects();
    // The sheet's pictures, text boxes, notes, basic shapes and auto shapes; every such shape it reads joins them.
    TDrawingObjects& DrawingObjects();
    // Empties the drawing, the charts, controls and drawing objects first: they hold its shapes.
    void ClearDrawing();
    // Reads the drawing from its records, emptied first with the controls, drawing objects and charts, which hold its
    // shapes and take those it reads. A drawing that fails raises and leaves all four empty. A chart whose model does
    // not read is left out, its tree dropped, and told to chartLeftOut; the drawing reads on.
    void ReadDrawing(std::span<const TDrawingRecord> records, const TChartLeftOutEvent& chartLeftOut);
    // The record trees of the charts embedded in the sheet, in order of appearance, and the charts bound to the chart
    // shapes the drawing reads, each over its tree.
    TEmbeddedChartTrees& ChartTrees() const;
    TDrwCharts& Charts() const;

    // Kept in the storage's default records.
    uint16_t DefaultColWidth() const { return Storage().DefColWidth(); }
    void SetDefaultColWidth(uint16_t width) { Storage().SetDefColWidth(width); }
    uint16_t Zoom() const { return Storage().Zoom(); }
    void SetZoom(uint16_t zoom) { Storage().SetZoom(zoom); }
    uint16_t ZoomPreview() const { return Storage().ZoomPreview(); }
    void SetZoomPreview(uint16_t zoom) { Storage().SetZoomPreview(zoom); }
    // From WINDOW2's option word; soProtected, soR1C1Mode and soIteration are never reported. Setting them leaves
    // the word's other bits alone.
    TSheetOptions Options() const;
    void SetOptions(TSheetOptions options);
    // From WSBOOL's option word; setting them leaves its other bits alone.
    TWorkspaceOptions WorkspaceOptions() const;
    void SetWorkspaceOptions(TWorkspaceOptions options);

    TSheetProtections SheetProtection() const { return FSheetProtection; }
    void SetSheetProtection(TSheetProtections value) { FSheetProtection = value; }
    bool RecalcFormulas() const { return FRecalcFormulas; }
    void SetRecalcFormulas(bool value) { FRecalcFormulas = value; }
    THiddenState Hidden() const { return FHidden; }
    void SetHidden(THiddenState value) { FHidden = value; }
    // The position of the sheet's BOUNDSHEET record among the file's; -1 for a file without them.
    int32_t BoundSheetIndex() const { return FBoundSheetIndex; }
    void SetBoundSheetIndex(int32_t value) { FBoundSheetIndex = value; }
    // Set when the file's substream of the sheet was met.
    bool IsRead() const { return FIsRead; }
    void SetIsRead(bool value) { FIsRead = value; }

    // The used area after AfterRead, 0-based; all 0 for an empty sheet.
    int32_t FirstRow() const { return FFirstRow; }
    int32_t LastRow() const { return FLastRow; }
    int32_t FirstCol() const { return FFirstCol; }
    int32_t LastCol() const { return FLastCol; }

private:
    // The drawing and what is bound to its shapes, made together.
    class TDrawingParts;

    TDrawingParts& DrawingParts() const;
    TAutoFilters& MadeAutoFilters() const;

    // Each made when first asked for, through a const sheet too, as a part just made is empty; the storage's const
    // getter alone makes none, since the used area of every sheet is read after a read.
    std::unique_ptr<TRecordStorageSheet> FStorage;
    mutable std::unique_ptr<TMergedCells> FMergedCells;
    std::unique_ptr<TPane> FPane;
    std::unique_ptr<TSelectedAreas> FSelectedAreas;
    mutable std::unique_ptr<TConditionalFormats> FConditionalFormats;
    mutable std::unique_ptr<TDataValidations> FValidations;
    // The drawing parts before the autofilter, whose arrows are among their controls.
    mutable std::unique_ptr<TDrawingParts> FDrawingParts;
    mutable std::unique_ptr<TAutoFilters> FAutoFilters;
    TSheetProtections FSheetProtection = AllSheetProtections;
    bool FRecalcFormulas = true;
    THiddenState FHidden = hsVisible;
    bool FIsRead = false;
    int32_t FBoundSheetIndex = -1;
    int32_t FFirstRow = 0;
    int32_t FLastRow = 0;
    int32_t FFirstCol = 0;
    int32_t FLastCol = 0;
};

// The worksheets of a BIFF workbook object, in file order.
class TSheets {
public:
    // The formulas of the sheets' conditional formats, validations, controls and charts go through handler; the
    // sheets' drawings keep their pictures in group; the sheets' charts name the workbook fonts. None is owned; all
    // must outlive the sheets.
    TSheets(TFormulaHandler& handler, TEscherGroup& group, TXc12Fonts& fonts)
        : FFormulaHandler(handler), FGroup(group), FFonts(fonts) {}
    TFormulaHandler& FormulaHandler() const { return FFormulaHandler; }
    TEscherGroup& Group() const { return FGroup; }
    TXc12Fonts& Fonts() const { return FFonts; }

    // Appends a new sheet.
    TSheet& Add();
    int32_t Count() const { return static_cast<int32_t>(FSheets.size()); }
    // A position outside the list raises EListError.
    TSheet& GetItem(int32_t index) const;
    // The first sheet whose name equals name in any case, nullptr when none does.
    TSheet* FindByName(rtl::UnicodeStringView name) const;
    // Frees every sheet.
    void Clear() { FSheets.clear(); }
    // Frees every sheet and adds one new sheet, which it returns.
    TSheet& Reset();

private:
    TFormulaHandler& FFormulaHandler;
    TEscherGroup& FGroup;
    TXc12Fonts& FFonts;
    std::vector<std::unique_ptr<TSheet>> FSheets;
};

} // namespace xls
