/*
 * Lays out one data cell of a table view row and keeps the column editor's view info that paints
 * it. CalculateCell sets the cell's own bounds and then its look: whether it shows selected,
 * whether it shows editor buttons and how much incremental search text it highlights.
 * FillEditViewInfo turns that state into editor view data and lays the edit view info out in the
 * content bounds. After every cell is calculated, MergeCell links the cells below to a merging
 * cell, and ExtendOverMergedCells stretches that cell down over them; ResetMerging restores the
 * own bounds. RefreshSelected and RefreshHotTrack refill the edit view info only when the state or
 * the pointer changes.
 */
#include "ui/grid/tableview/viewinfo/uiGridDataCellViewInfo.h"

#include "ui/core/graphics/uiDrawParams.h"
#include "ui/data/controller/filtering/uiDataControllerSearch.h"
#include "ui/data/controller/uiCustomDataController.h"
#include "ui/editors/framework/properties/uiEditProperties.h"
#include "ui/editors/framework/properties/uiEditStyle.h"
#include "ui/editors/framework/view/uiEditViewData.h"
#include "ui/editors/framework/view/uiEditViewInfo.h"
#include "ui/editors/text/textedit/uiTextEditViewData.h"
#include "ui/grid/control/uiCustomGrid.h"
#include "ui/grid/customtable/controller/uiGridEditingController.h"
#include "ui/grid/customtable/controller/uiGridIncSearch.h"
#include "ui/grid/customtable/data/uiCustomGridTableViewData.h"
#include "ui/grid/customtable/data/uiGridDataController.h"
#include "ui/grid/customtable/data/uiGridRecordHitTests.h"
#include "ui/grid/customtable/uiCustomGridTableOptions.h"
#include "ui/grid/customtable/uiCustomGridTableViewStyles.h"
#include "ui/grid/tableview/controller/uiGridTableController.h"
#include "ui/grid/tableview/uiGridColumn.h"
#include "ui/grid/tableview/uiGridTableBehaviorAndFiltering.h"
#include "ui/grid/tableview/uiGridTableOptions.h"
#include "ui/grid/tableview/uiGridTableView.h"
#include "ui/grid/tableview/uiGridTableViewStyles.h"
#include "ui/grid/tableview/viewinfo/uiGridColumnCellEditor.h"
#include "ui/grid/tableview/viewinfo/uiGridDataCellPainter.h"
#include "ui/grid/tableview/viewinfo/uiGridDataRowViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridTableViewInfo.h"
#include "ui/grid/view/uiGridSite.h"

#include <algorithm>

namespace ui {

namespace {

// The editor keeps a pixel from the cell's edges on every side.
constexpr vcl::TRect CellContentOffsets{1, 1, 1, 1};
// The editors read the paint option of bit value 8 as "end the cut text in an ellipsis".
constexpr TuiEditPaintOption EndEllipsisPaintOption = epoFocused;

// Reaches MultiSelect, InvertSelect and HideSelection through the custom table selection options;
// the cast assumes the view's options are of that type.
TuiCustomGridTableOptionsSelection& CellSelectionOptions(TuiGridTableView& view) {
    return static_cast<TuiCustomGridTableOptionsSelection&>(view.OptionsSelection());
}

} // namespace

// The edit view info is created once by the column's editor and owned by the cell; each layout
// refills it rather than replacing it.
TuiGridDataCellViewInfo::TuiGridDataCellViewInfo(TuiGridDataRowViewInfo& row, TuiGridColumnCellEditor& editor,
                                                 bool isLastColumn)
    : TuiGridTableDataCellViewInfo(row.TableViewInfo(), editor.Column()), FRow(row), FEditor(editor),
      FEditViewInfo(editor.CreateViewInfo()), FIsLastColumn(isLastColumn) {}

TuiGridDataCellViewInfo::~TuiGridDataCellViewInfo() = default;

TuiGridColumn& TuiGridDataCellViewInfo::Column() const {
    return FEditor.Column();
}

TuiCustomGridRecord* TuiGridDataCellViewInfo::GridRecord() const {
    return FRow.GridRecord();
}

void TuiGridDataCellViewInfo::CalculateCell(const vcl::TRect& bounds) {
    // The own rectangle is kept apart from Bounds so that merging can later be extended from it or
    // undone back to it.
    FUnmergedBounds = bounds;
    CalculateInRect(bounds);
    CalculateLook();
}

// Merged bounds stay: the cells this one covers, or the cell that covers it, are where they were.
void TuiGridDataCellViewInfo::RecalculateInPlace() {
    CalculateInRect(Bounds());
    CalculateLook();
}

// FillEditViewInfo reads the three fields set before it, so they must be computed first.
void TuiGridDataCellViewInfo::CalculateLook() {
    FSelected = CalculateSelected();
    FShowsButtons = CalculateShowsButtons();
    FIncSearchHighlightLength = IncSearchHighlightLength();
    FillEditViewInfo();
}

bool TuiGridDataCellViewInfo::ShowsOutdatedSelection() const {
    // True when the cell was filled with a selection state that no longer holds, so it paints
    // stale until it is refilled.
    return CalculateSelected() != FSelected;
}

// Moves both rectangles and the editor's view info without refilling it; Bounds is offset, so a
// merged cell stays merged.
void TuiGridDataCellViewInfo::OffsetCell(int32_t dx, int32_t dy) {
    FUnmergedBounds = vcl::OffsetRect(FUnmergedBounds, dx, dy);
    CalculateInRect(vcl::OffsetRect(Bounds(), dx, dy));
    FEditViewInfo->Offset(dx, dy);
}

void TuiGridDataCellViewInfo::RefreshSelected() {
    const bool selected = CalculateSelected();
    const bool showsButtons = CalculateShowsButtons();
    const int32_t highlightLength = IncSearchHighlightLength();
    // Refills only on a change, for example when focus moves to another row and the buttons or the
    // selection of the cells in both rows change.
    if (selected != FSelected || showsButtons != FShowsButtons || highlightLength != FIncSearchHighlightLength) {
        FSelected = selected;
        FShowsButtons = showsButtons;
        FIncSearchHighlightLength = highlightLength;
        FillEditViewInfo();
    }
}

int32_t TuiGridDataCellViewInfo::IncSearchHighlightLength() const {
    TuiGridTableView& view = FRow.TableViewInfo().TableView();
    TuiGridIncSearch& incSearch = view.Controller().IncSearch();
    // Only the focused row's cell in the column being searched highlights; typing "ab" gives 2,
    // and PrepareTextViewData marks characters from 0 for that length.
    if (!FRow.IsFocused() || !incSearch.Searching() ||
        view.DataController().Search().GetItemIndex() != Column().Index()) {
        return 0;
    }
    return static_cast<int32_t>(incSearch.Text().size());
}

bool TuiGridDataCellViewInfo::CanMerge() const {
    const TuiCustomGridRecord* record = GridRecord();
    // A cell without a record, or of a selected record, never merges, so selection keeps showing
    // cell by cell.
    return record && !record->GetSelected() && Column().CanCellMerging();
}

void TuiGridDataCellViewInfo::MergeCell(TuiGridDataCellViewInfo& cell) {
    // Covered cells must be added top to bottom: ExtendOverMergedCells takes the bottom of the
    // last one added.
    FMergedCells.push_back(&cell);
    cell.FMergingCell = this;
}

void TuiGridDataCellViewInfo::ExtendOverMergedCells() {
    if (FMergedCells.empty()) {
        return;
    }
    // With own bounds from 20 to 40 and covered cells ending at 60 and then 80, the merged bounds
    // run from 20 to 80; the covered cells keep their own bounds.
    vcl::TRect bounds = FUnmergedBounds;
    bounds.Bottom = FMergedCells.back()->FUnmergedBounds.Bottom;
    CalculateInRect(bounds);
    FillEditViewInfo();
}

void TuiGridDataCellViewInfo::ResetMerging() {
    // Clears only this cell's links; each covered cell clears its FMergingCell in its own
    // ResetMerging, and the editor is refilled only if the bounds had been stretched.
    FMergingCell = nullptr;
    FMergedCells.clear();
    if (Bounds() != FUnmergedBounds) {
        CalculateInRect(FUnmergedBounds);
        FillEditViewInfo();
    }
}

// A cell is drawn selected when its record is (and the view is the focused one or selects many records), the
// cell may show the selection, and the selection shows: the grid has the focus or does not hide it.
// A merging cell stands for the cells it covers: it shows the selection of the covered cell whose row is focused, or,
// under MultiSelect, any covered cell's selection.
bool TuiGridDataCellViewInfo::CalculateSelected() const {
    const bool own = CalculateOwnSelected();
    if (!IsMerging()) {
        return own;
    }
    const TuiCustomGridTableOptionsSelection& selection = CellSelectionOptions(FRow.TableViewInfo().TableView());
    const auto anyMergedSelected = [this] {
        return std::any_of(FMergedCells.begin(), FMergedCells.end(),
                           [](const TuiGridDataCellViewInfo* cell) { return cell->CalculateOwnSelected(); });
    };
    const bool multiSelect = selection.MultiSelect();
    // Under plain MultiSelect, outside the focused column, the merged cell shows selected when any
    // row it stands for is selected.
    if (multiSelect && !selection.InvertSelect() && FRow.TableViewInfo().FocusedColumn() != &Column()) {
        return own || anyMergedSelected();
    }
    if (FRow.IsFocused()) {
        return own;
    }
    // When a covered row is focused, that covered cell alone decides.
    const auto focused = std::find_if(FMergedCells.begin(), FMergedCells.end(),
                                      [](const TuiGridDataCellViewInfo* cell) { return cell->FRow.IsFocused(); });
    if (focused != FMergedCells.end()) {
        return (*focused)->CalculateOwnSelected();
    }
    // No row of the merge is focused: without MultiSelect only the merging cell's own record
    // counts.
    return multiSelect ? own || anyMergedSelected() : own;
}

bool TuiGridDataCellViewInfo::CalculateOwnSelected() const {
    const TuiCustomGridRecord* record = GridRecord();
    TuiGridTableView& view = FRow.TableViewInfo().TableView();
    const TuiCustomGridTableOptionsSelection& selection = CellSelectionOptions(view);
    // A drag from elsewhere shows where it would drop, focused or not.
    if (record != nullptr && record->Index() == view.Controller().DragHighlightedRow()) {
        return true;
    }
    // Without a record, or with an unselected one, nothing else is checked.
    if (record == nullptr || !record->GetSelected()) {
        return false;
    }
    const TuiCustomGrid* grid = view.Grid();
    const bool focusedView = grid && grid->FocusedView() == &view;
    // An unfocused grid view shows a selection only when it selects many records.
    if (!focusedView && !selection.MultiSelect()) {
        return false;
    }
    if (!view.HasFocus() && selection.HideSelection()) {
        return false;
    }
    if (view.OptionsSelection().CellMultiSelect() && !IsSelectedCellOfRecord()) {
        return false;
    }
    return CanShowSelection(selection);
}

// Under cell selection a record shows its selection only in the selected columns, and never in the cell its
// in-place editor covers.
bool TuiGridDataCellViewInfo::IsSelectedCellOfRecord() const {
    TuiGridTableController& controller = FRow.TableViewInfo().TableView().Controller();
    if (!controller.IsColumnSelected(&Column())) {
        return false;
    }
    // The editor covers this cell only in the focused row and only while the editing controller
    // edits this column.
    const bool editorShown = FRow.IsFocused() && controller.HasEditingController() &&
                             controller.EditingController().EditedItem() == &Column();
    return !editorShown;
}

// Under InvertSelect the focused cell stands out from its selected record; otherwise a single selection shows in
// the focused record only.
bool TuiGridDataCellViewInfo::CanShowSelection(const TuiCustomGridTableOptionsSelection& selection) const {
    if (selection.InvertSelect()) {
        return !IsFocusedCell();
    }
    return selection.MultiSelect() || FRow.IsFocused();
}

bool TuiGridDataCellViewInfo::CalculateShowsButtons() const {
    // The column decides whether buttons show, which may differ between the focused row and the
    // others.
    return Column().ShowButtons(FRow.IsFocused());
}

bool TuiGridDataCellViewInfo::IsFocusedCell() const {
    return FRow.IsFocused() && FRow.TableViewInfo().FocusedColumn() == &Column();
}

bool TuiGridDataCellViewInfo::HotTrack() const {
    // A cell showing buttons always follows the pointer; otherwise the editor's properties must
    // track it, and only with ImmediateEditor or in the focused cell.
    if (FShowsButtons) {
        return true;
    }
    const TuiCustomEditProperties* properties = FEditViewInfo->Properties;
    return properties != nullptr && properties->TracksPointer() &&
           (FRow.TableViewInfo().TableView().OptionsBehavior().ImmediateEditor() || IsFocusedCell());
}

bool TuiGridDataCellViewInfo::IsPointOnEditorButton(vcl::TPoint point) const {
    // The edit view info's buttons count only while the cell follows the pointer.
    return HotTrack() && FEditViewInfo->IsPointOnButton(point);
}

bool TuiGridDataCellViewInfo::MouseMove(TuiCustomGridHitTest& hitTest, vcl::TShiftState shift) {
    // The base class handles the move first; the editor's hot parts are then refilled from the new
    // pointer position.
    const bool handled = TuiGridTableDataCellViewInfo::MouseMove(hitTest, shift);
    if (HotTrack()) {
        RefreshHotTrack();
    }
    return handled;
}

void TuiGridDataCellViewInfo::StateChanged(TuiGridCellMouseState oldState) {
    TuiGridTableDataCellViewInfo::StateChanged(oldState);
    // Back in the normal state, the pointer has left the cell, so its hot look is dropped.
    if (State() == cmsNormal && HotTrack()) {
        RefreshHotTrack();
    }
}

void TuiGridDataCellViewInfo::RefreshHotTrack() {
    TuiCustomGridViewInfo& layout = GridViewInfo();
    // Skipped while the grid's site does not have the focus.
    if (!layout.Site().Focused()) {
        return;
    }
    // A copy of the current view info lets InvalidateChanges repaint only what the refill changed.
    const std::unique_ptr<TuiCustomEditViewInfo> before = FEditor.CreateViewInfo();
    before->Assign(FEditViewInfo.get());
    layout.UpdateMousePos();
    FillEditViewInfo();
    FEditViewInfo->InvalidateChanges(layout.Site(), {}, before.get());
}

rtl::Variant TuiGridDataCellViewInfo::CellDisplayValue() const {
    return FEditor.CellDisplayValue(GridRecord());
}

void TuiGridDataCellViewInfo::FillEditViewInfo() {
    TuiGridTableView& view = FRow.TableViewInfo().TableView();
    TuiDrawParams params;
    if (FSelected) {
        // The selection style replaces the data cell style, so FSelected must be current before
        // the fill.
        view.Styles().GetSelectionParams(GridRecord(), &Column(), params);
    } else {
        view.Styles().GetDataCellParams(GridRecord(), &Column(), params);
    }
    FEditor.ApplyCellStyle(params.Color, params.TextColor, params.Font, FShowsButtons);
    TuiCustomEditViewData& viewData = FEditor.ViewData();
    viewData.Data = GridRecord();
    // The paint options are cleared each time so that an option from an earlier fill does not
    // stay.
    viewData.PaintOptions = {};
    if (view.OptionsView().CellEndEllipsis()) {
        viewData.PaintOptions.Include(EndEllipsisPaintOption);
    }
    viewData.InplaceContentOffsets = EditorContentOffsets();
    viewData.Selected = FSelected;
    // Only text editors take the wrapping limits and the incremental search highlight.
    if (auto* textViewData = dynamic_cast<TuiCustomTextEditViewData*>(&viewData)) {
        PrepareTextViewData(*textViewData);
    }
    TuiCanvas& canvas = FRow.TableViewInfo().MeasuringCanvas();
    viewData.ApplyDisplayValue(canvas, CellDisplayValue(), *FEditViewInfo);
    // The layout uses the grid's pointer position so that hot editor parts match where the pointer
    // is.
    viewData.Calculate(canvas, ContentBounds(), false, *FEditViewInfo, {}, std::nullopt, GridViewInfo().MousePos());
    // The column's style font changes with every cell filled after this one.
    FEditViewInfo->Font = &FEditor.SharedCellFont();
}

vcl::TRect TuiGridDataCellViewInfo::EditorContentOffsets() const {
    return CellContentOffsets;
}

int32_t TuiGridDataCellViewInfo::TextMaxLineCount() const {
    const TuiGridTableViewInfo& layout = FRow.TableViewInfo();
    // -1 means no wrapping; with automatic row heights the view's own limit applies.
    return layout.AutoDataRowHeight() ? layout.TableView().OptionsView().CellTextMaxLineCount() : -1;
}

void TuiGridDataCellViewInfo::PrepareTextViewData(TuiCustomTextEditViewData& viewData) const {
    TuiGridTableView& view = FRow.TableViewInfo().TableView();
    const int32_t maxLineCount = TextMaxLineCount();
    // -1 gives no wrapping and a MaxLineCount of 0, and 3 gives wrapping limited to 3 lines.
    viewData.WrapsText = maxLineCount >= 0;
    viewData.MaxLineCount = std::max(maxLineCount, 0);
    viewData.SelStart = 0;
    viewData.SelLength = FIncSearchHighlightLength;
    // The highlight colors are reset on every fill so that no incremental search colors stay once
    // the highlight ends.
    viewData.SelBackgroundColor = vcl::clDefault;
    viewData.SelTextColor = vcl::clDefault;
    if (FIncSearchHighlightLength > 0) {
        TuiDrawParams params;
        view.Styles().ResolveDrawParams(TuiCustomGridTableViewStyles::vsIncSearch, GridRecord(), nullptr, params);
        viewData.SelBackgroundColor = params.Color;
        viewData.SelTextColor = params.TextColor;
    }
}

TuiCustomGridHitTest* TuiGridDataCellViewInfo::CreateHitTest(vcl::TPoint point) {
    // The hit test names the grid view, the row's record and the column.
    auto& hitTest = TuiCustomGridHitTest::Instance<TuiGridRecordCellHitTest>(point);
    hitTest.SetGridView(&FRow.TableViewInfo().GridView());
    hitTest.SetGridRecord(GridRecord());
    hitTest.SetItem(&Column());
    return &hitTest;
}

TuiCustomGridCellPainterClass TuiGridDataCellViewInfo::GetPainterClass() const {
    return &CellPainterOf<TuiGridDataCellPainter>;
}

TuiBorders TuiGridDataCellViewInfo::GetBorders() const {
    // The table view info derives the sides from its grid lines; the last column may differ.
    return FRow.TableViewInfo().CellBordersForGridLines(FIsLastColumn);
}

int32_t TuiGridDataCellViewInfo::GetBorderWidth(TuiBorder /*side*/) const {
    // Every side uses the grid line width.
    return TuiGridTableViewInfo::GridLineWidth;
}

} // namespace ui
