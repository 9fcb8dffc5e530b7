#pragma once
// TuiGridTableController: the input of the table view. To the record controller it adds the horizontal position in
// pixels, cell navigation with Left, Right, Home and End, rows with Up and Down, the selection of whole columns
// under CellMultiSelect (a range from the cell-selection anchor to the focused column), sorting by header clicks,
// the best fit of a double-clicked sizing edge, and the sizing of a column by its header's edge. What the mouse does
// follows the view info's hit test under the pointer; the view's placement, worked out from the site's client area,
// the columns' widths and the rows' heights as the view's layout measured them, serves scrolling, the special rows
// and the bounds of what it repaints; scrolling moves the view's pixels through its painter.

#include "ui/core/painters/uiPainterTypes.h"
#include "ui/grid/customtable/controller/uiCustomGridTableController.h"
#include "ui/grid/tableview/layout/uiGridTablePlacement.h"
#include "ui/grid/tableview/viewinfo/uiGridFilterViewInfo.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace ui {

class TuiCustomGridColumnHitTest;
class TuiCustomGridDragOpenInfo;
class TuiCustomGridHitTest;
class TuiGridColumn;
class TuiGridDataCellViewInfo;
class TuiGridDragScrolling;
class TuiGridPullFocusing;
class TuiGridRecordHitTest;
class TuiGridTablePainter;
class TuiGridTableView;
class TuiGridTableViewInfo;
struct TuiRowInfo;

class TuiGridTableController : public TuiCustomGridTableController {
public:
    explicit TuiGridTableController(TuiGridTableView& gridView);
    ~TuiGridTableController() override;

    TuiGridTableView& GridTableView() const;

    int32_t LeftPos() const { return FLeftPos; }
    // Clamped to 0 .. data width less the rows area's width; a change lays the view out and tells the view.
    void SetLeftPos(int32_t value);

    // The view's places now: the header, its column headers and the rows shown from the top record.
    TuiGridTablePlacement Placement() const;
    // The data row under point, -1 off the rows.
    int32_t DataRowAt(vcl::TPoint point) const;
    int32_t DataRowHeight() const;
    int32_t HeaderHeight() const;
    // The footer band's (the group-by box's, the filter bar's) height once the view is laid out; 0 before.
    int32_t FooterHeight() const;
    int32_t GroupByBoxHeight() const;
    int32_t FilterBarHeight() const;
    // Measured by a layout that is never shown once the view is laid out, as rows may differ in height; before,
    // every row counts a data row's height.
    int32_t PageVisibleRecordCount(int32_t first, bool downward) override;
    // The last row shown is the last row, an expanded master row whose shown detail the rows area cuts while the
    // detail does not show all its own rows; more than one row is shown, or whenAlone. The top may then go one
    // further, and the scroll bar has one more position, so that the detail can be scrolled into view.
    bool IsLastDetailPartlyVisible(bool whenAlone) const;
    int32_t MaxTopRecordIndex() override;
    // Every row shows whole from the first: the top is the first row, a page shows them all, and no last detail is
    // cut.
    bool IsDataFullyVisible();
    // The width right of the indicator: what the columns scroll in.
    static int32_t ContentWidth(const TuiGridTableMeasures& measures);

    bool IsCellMultiSelect() const;
    TuiGridColumn* PressedColumn() const { return FPressedColumn; }
    // The headers of the old and the new pressed column are repainted.
    void SetPressedColumn(TuiGridColumn* column);
    // The column whose sizing by its header's edge is being applied; nullptr otherwise.
    TuiGridColumn* SizingColumn() const { return FSizingColumn; }
    void SetSizingColumn(TuiGridColumn* column) { FSizingColumn = column; }
    // While a column is sized: that column and, unless it is the last visible one, every column left of it keep
    // their widths, so that under ColumnAutoWidth the columns right of it give way (those left of it for the last).
    virtual bool IsColumnFixedDuringSizing(const TuiGridColumn& column) const;
    TuiGridColumn* CellSelectionAnchor() const { return FCellSelectionAnchor; }
    int32_t SelectedColumnCount() const { return static_cast<int32_t>(FSelectedColumns.size()); }
    TuiGridColumn* SelectedColumns(int32_t index) const { return FSelectedColumns.at(index); }
    bool IsColumnSelected(const TuiGridColumn* column) const;
    // The columns between the two in visible order become the selection (nullptr: the first, resp. the last).
    void SelectColumns(TuiGridColumn* from, TuiGridColumn* to);
    void ClearColumnSelection();

    void ItemRemoved(TuiCustomGridTableItem* item) override;
    void SelectAll() override;
    void ClearSelection() override;
    void SelectFocusedRecordOnly() override;

    // A press in a detail while a master's filter row holds an entry: the entry filters the master first, before
    // the detail's site takes the focus; a detail the filter hid (it took away a master record above it) takes the
    // press no further, and the keyboard stays in the master's filter row. Nor goes on the second press of a double
    // click whose first went through an entry of the filter row or moved its site, when Windows handed it to another
    // window of the view or its details (AwaitSecondPress).
    bool PrepareForPress(vcl::TMouseButton button, vcl::TShiftState shift, vcl::TPoint point) override;
    // The second press of a double click acts on the row the first acted on, where the first moved it (an entry of
    // the filter row it went through filtered the rows, or it scrolled a partly shown row into sight), or on nothing
    // when the filter took that row away.
    void MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int32_t x, int32_t y) override;
    bool KeepsFocusForPressAt(vcl::TPoint point) override;
    // The second press of the double click it began comes to the window now at its place, as a press of its own: the
    // outermost master awaits it there (AwaitSecondPress), as a press in any of its details asks that master first.
    void PressMovedSite(vcl::TMouseButton button, vcl::TPoint screenPoint, HWND window) override;
    void MouseUp(vcl::TMouseButton button, vcl::TShiftState shift, int32_t x, int32_t y) override;
    // The pressed header comes up, pull focusing stops and the pressed row and cell are forgotten.
    void CancelMouseOperations() override;
    // The press became a drag: the header it went down on is no longer pressed by the mouse (the pressed column keeps
    // it shown pressed until the drag ends).
    void BeforeStartDrag() override;
    // After a drag that began with a press on the view the press is over; drag scrolling and drag opening stop.
    void EndDrag(rtl::TObject* target, vcl::TPoint point) override;
    // A sizing or moving drag ended: the press that began it clicks nothing (a moved header sorts nothing), also
    // when the button comes up outside the site or Escape ended the drag.
    void EndDragAndDrop(bool accepted) override;
    // With CellHints a data cell whose text it cuts shows the whole text in a hint over it.
    void MouseMove(vcl::TShiftState shift, int32_t x, int32_t y) override;
    void MouseLeave() override;
    // Near the rows area's edges a drag scrolls the view; the row under it is highlighted or focused.
    // A drag over the rows scrolls at the edges, rests on a row, and held over a collapsed row's expand button opens
    // the row after the grid's DragOpeningWaitTime, held over a tab of a row's details shows that tab's detail.
    void DragOver(vcl::TPoint point, vcl::TDragState state) override;
    // The drop ends drag scrolling and drag opening: the row the drop came to rest on opens nothing afterwards.
    void DragDrop(vcl::TPoint point) override;
    // Horizontal: the data width in pixels, 10 a line, the client width a page, at LeftPos. Vertical: the rows, one a
    // line, the visible rows a page, at the top record.
    void InitScrollBarsParameters() override;
    void Scroll(TScrollBarKind kind, TScrollCode code, int32_t& position) override;
    // The data rows take a height a sizing gave them: 0, which a double click on a row's sizing edge asks for, is the
    // automatic height and stays 0; a dragged height comes clamped by its sizing object.
    void SizeDataRows(int32_t height);
    // The group rows' height with groupRows, else the data rows'.
    void SizeRows(int32_t height, bool groupRows);
    // A press on a header's sizing edge sizes its column; a header dragged off its press moves its column.
    std::unique_ptr<TuiDragAndDropObject> CreateDragAndDropObject(vcl::TPoint point) override;
    void HandleGridKey(uint16_t& key, vcl::TShiftState shift) override;
    void SelectOnKey(uint16_t key, vcl::TShiftState shift) override;

    // The special rows above the data rows, from the top: the filter row, then the new-item row. Focused, the
    // filter row is selected; the new-item row holds the data controller's focus.
    bool IsSpecialRowFocused() const;
    // The filter row and the new-item row give the focus up with the view, once its editor is closed and its record
    // posted (a post that raises leaves them focused).
    void LoseFocus() override;
    // The focused special row (the filter row, the new-item record), else the focused data row's record.
    TuiCustomGridRecord* FocusedRecord() const override;
    // Up from the first data row to the new-item row, or from it (or the first data row) to the filter row: whether
    // a special row took the focus.
    bool FocusSpecialRowUp();
    // Down from the filter row to the new-item row or the top record's row in sight (none when its entry leaves no
    // record), or from the new-item row to the top data row: whether the focus moved.
    bool FocusSpecialRowDown();
    // A row of the records taking the focus (by a click, a key, a drag, the program) takes the keyboard out of the
    // filter row as the data controller takes it out of the new-item row: what is typed next is the row's. An entry
    // still in the filter row's editor filters first and the row is found again among the rows it leaves; a row it
    // took away takes nothing (false), the keyboard staying in the filter row.
    bool FocusRowAt(int32_t rowIndex) override;
    // The filter row is shown and has the keyboard.
    bool IsFilterRowFocused() const;
    // The special row at its place from the top (0: the topmost shown) takes the focus, from wherever it was; an
    // editor open elsewhere closes first, keeping its value. Whether the row took it.
    bool FocusSpecialRowAt(int32_t place);
    // Down from an expanded master row goes into its shown detail, which becomes the grid's focused view with its
    // filter row selected, else its new-item row focused, else its first record; false without a shown detail.
    bool FocusShownDetail();
    // The first row a user reaches coming into the view from above.
    void FocusFirstRow();
    // The tabs of the focused row's details take the accelerator.
    bool ProcessDialogChar(char16_t key) override;
    // The tabs of the details that show detail take it.
    bool ProcessDetailSysChar(TuiCustomGridView& detail, char16_t key) override;
    // Runs apply, which writes a filter row value into the view's filter, with the applying flag set: the rows it
    // filters away move the focused data row, not the focus out of the filter row and its editor.
    void ApplyFilterRowValue(const std::function<void()>& apply);
    bool IsApplyingFilterRowValue() const { return FApplyingFilterRowValue; }
    // The filter row keeps the keyboard through whatever moves the focused record's row or focuses another record (a
    // sort, a filter, the filter row applying a value, a change of the grouping, the expansion or the values, a
    // deletion): the notice is ignored then. A move of the focus that the user or the program asked for (a record
    // the data controller was asked to focus) takes the keyboard out of the filter row.
    void FocusedRecordChanged(bool moveAsked) override;
    // Before the filter row takes or gives up the focus, the open editor closes and hands its entry to the row it
    // was typed in (dropped while the view is being destroyed); before it takes the focus, the incremental search
    // also ends and a data record's pending edit is posted (cancelled when nothing was changed).
    void PrepareFilterRowSelection(bool selecting);
    // The focused record, unchanged, is announced again after the filter row took or gave up the focus: the editor
    // follows it and the navigators refresh.
    void ReannounceFocusedRecord();

    // A header click: Ctrl removes the column's sorting; Shift adds the column to the sorting; otherwise the column
    // alone sorts, ascending first, then the other way at each click. Under GroupBySorting the first sorted column is
    // also the one grouped column.
    void SortByHeaderClick(TuiGridColumn& column, vcl::TShiftState shift);
    // The column's filter drop-down shows: its header and filter button show pressed.
    bool IsFilterPopupShownFor(const TuiGridColumn& column) const;
    // The filter bar's recent filters show: its drop-down button shows pressed.
    bool IsFilterMRUItemsPopupShown() const;
    // The pointer is over the filter bar's text while the text drops the recent filters down.
    bool IsFilterBarTextHot() const { return FFilterBarTextHot; }
    // How a filter bar button shows: hot under the pointer; pressed while the button that took the press has the
    // pointer over it (the drop-down while the recent filters show); else normal.
    TuiButtonState FilterBarButtonState(TuiGridFilterBarButtonKind kind) const;
    // The pointer is over the indicator's header item, which drops the quick customization down.
    bool IsIndicatorHeaderHot() const { return FIndicatorHeaderHot; }
    // The quick customization drop-down shows under the indicator's header item.
    bool IsColumnsCustomizationPopupShown() const;
    // The view's ColumnGrouping and the column's own Grouping option.
    bool CanGroupColumn(TuiGridColumn& column) const;
    // Where the column's header lies now; empty while it is not shown.
    vcl::TRect ColumnHeaderBounds(const TuiGridColumn& column) const;

protected:
    std::unique_ptr<TuiGridEditingController> CreateEditingController() override;
    bool StepFocusCell(bool forward, bool allowRecordChange) override;
    // The horizontal position is clamped again too; nothing while the site has no window to measure.
    void CheckCoordinates() override;
    void TopRecordIndexChanged() override;
    // Under cell multi-selection Ctrl acts as a plain click and Shift+Ctrl as Shift.
    bool CtrlTogglesSelection() const override { return !IsCellMultiSelect(); }
    void MakeItemVisible(TuiCustomGridTableItem* item) override;
    TuiCustomGridCustomizationForm* CreateCustomizationForm() override;
    TuiCustomGridItemsCustomizationPopup* CreateItemsCustomizationPopup() override;
    // The form starts no higher than the header's bottom.
    void AdjustCustomizationFormBounds(vcl::TRect& bounds) const override;

private:
    // What a drag held at point opens: the tab of an expanded row's details there, or a collapsed row's expand
    // button; nullptr for anything else.
    std::unique_ptr<TuiCustomGridDragOpenInfo> DragOpenInfoAt(vcl::TPoint point);
    void StopDragScrollingAndOpening();
    friend class TuiGridPullFocusing;
    friend class TuiGridDragScrolling;
    // Pixels a line of the horizontal bar, or Left and Right without a cell to step to, scroll.
    static constexpr int32_t HorzScrollStep = 10;

    // The view's layout when it has been worked out: its measured heights are the ones painted.
    const TuiGridTableViewInfo* LaidOutViewInfo() const;
    std::unique_ptr<TuiDragAndDropObject> CreateRowSizingObject(int32_t rowIndex, vcl::TPoint point);
    void ClickFilterBar(const TuiCustomGridHitTest& hitTest);
    bool IsOnFilterBarText(const TuiCustomGridHitTest& hitTest) const;
    // Beside the header band while ColumnsQuickCustomization is on; empty otherwise.
    vcl::TRect IndicatorHeaderBounds() const;
    // Unless the press being handled just closed it.
    void DropDownColumnsCustomization();
    // The indicator's header item, while it drops the quick customization down, lies under the point.
    bool IsOnIndicatorHeader(vcl::TPoint point) const;
    // Follows the pointer over the indicator's header item; a change repaints it.
    void TrackIndicatorHeader(vcl::TPoint point);
    // Over the indicator's header item its hint shows below it, whole, on one line: whether the point is there.
    bool CheckIndicatorHeaderHint(vcl::TPoint point);
    // Unless the press being handled just closed it.
    void DropDownFilterMRUItems();
    // Follows the pointer over the filter bar's text and buttons; a change repaints the text, resp. the buttons.
    void TrackFilterBar(vcl::TPoint point);
    // A press on the close, activate or customize button presses it; its release over the button clicks it.
    bool PressFilterBarButton(const TuiCustomGridHitTest& hitTest);
    void ReleaseFilterBarButton(vcl::TPoint point);
    void InvalidateFilterBarButton(std::optional<TuiGridFilterBarButtonKind> kind);
    // The column's filter popup drops down below its header, unless the press being handled just closed it there.
    void DropDownFilterPopup(TuiGridColumn& column);
    void PressColumn(const TuiCustomGridColumnHitTest& hitTest, vcl::TMouseButton button, vcl::TShiftState shift);
    void PressRecordHitTest(TuiGridRecordHitTest& hitTest, vcl::TMouseButton button, vcl::TShiftState shift,
                            vcl::TPoint point);
    // The filter row or the new-item row.
    bool IsSpecialRecord(const TuiCustomGridRecord& record) const;
    // A press on the filter row or the new-item row focuses the row and the cell its hit test names, whose editor
    // then opens as a data cell's does.
    void PressSpecialRow(const TuiGridRecordHitTest& hitTest, vcl::TMouseButton button, vcl::TShiftState shift,
                         vcl::TPoint point);
    // The special row's place from the top among those shown; -1 when it is not shown.
    int32_t SpecialRowPlace(const TuiCustomGridRecord& record) const;
    // The column of the filter row's or new-item row's cell under point; nullptr elsewhere.
    TuiGridColumn* SpecialRowColumnAt(vcl::TPoint point) const;
    void SortPressedColumn(TuiGridColumn& column, vcl::TShiftState shift);
    // Headers pressed by a press whose release will not reach them, in the band and in the group-by box, come up.
    void ReleasePressedHeaders();
    // A double click on a row that expands on one (a group row, a master row under ExpandMasterRowOnDblClick).
    void ExpandOnDoubleClick(int32_t rowIndex);
    // Left and Right: the focused cell steps, else the focused row expands or collapses, else the view scrolls.
    void HandleHorzArrowKey(uint16_t& key, vcl::TShiftState shift);
    // Up and Down from a row of the records.
    void StepRecordByArrow(bool down, bool extendSelection);
    TuiGridTablePainter& TablePainter() const;
    TuiGridTableMeasures Measures() const;
    bool IsGroupRow(int32_t rowIndex) const;
    std::vector<TuiGridColumn*> VisibleColumnList() const;
    bool CanSortColumn(TuiGridColumn& column) const;
    bool CanMoveColumn(TuiGridColumn& column) const;
    void ChangeSortingByHeaderClick(TuiGridColumn& column, vcl::TShiftState shift);
    void GroupByFirstSortedColumn(const TuiGridColumn* onlyColumn);
    // Steps the focused cell within the focused record only.
    bool StepFocusCellInRecord(bool forward);
    bool CanPullFocus(vcl::TMouseButton button, vcl::TShiftState shift) const;
    bool FocusEdgeCell(bool last);
    void ScrollHorizontally(TScrollCode code, int32_t& position);
    void ScrollVertically(TScrollCode code, int32_t& position);
    void UpdateColumnSelection(bool extend);
    void CheckCellHint(vcl::TPoint point);
    // Over a column header: its cut caption shows whole in a hint under ColumnHeaderHints. Answers whether the point
    // lies on a header that had its say.
    bool CheckColumnHeaderHint(vcl::TPoint point);
    void InvalidateColumnHeader(const TuiGridColumn* column);
    // Focuses the row and, where the row selects cells, the column; with selects the press selects records too
    // (and columns, under cell multi-selection). The row clicked as it stands once focused; nothing when it took no
    // focus (an entry of the filter row filtered it away).
    std::optional<int32_t> ClickRecord(int32_t rowIndex, TuiGridColumn* column, bool selects, vcl::TMouseButton button,
                                       vcl::TShiftState shift);
    // A press on a record or its data cell focuses and selects it and prepares the editor; on a cell a double click
    // fires OnCellDblClick first, and a handler that took it or freed the cell ends the press, as does one that
    // freed the view. Answers the row pressed as it stands now when the press goes on, else nothing (the view may
    // be gone then).
    std::optional<int32_t> PressRecord(int32_t rowIndex, TuiGridColumn* column, TuiGridDataCellViewInfo* cell,
                                       bool selects, vcl::TMouseButton button, vcl::TShiftState shift,
                                       vcl::TPoint point);
    // A press on a row's expand button opens or closes the row.
    void PressExpandButton(int32_t rowIndex);
    // What lies under the press decides: its hit test, the column and the container a column hit test names, and
    // whether a record hit test lets the press select records.
    void Press(vcl::TMouseButton button, vcl::TShiftState shift, int32_t x, int32_t y);
    // The press at point is aimed at a row of the records (not a special row, not a row's sizing edge) or at the
    // footer.
    bool IsPressOnRecords(vcl::TPoint point);
    // What the filter row's editor holds goes into the filter, as leaving the row's cell does.
    void ApplyFilterRowEntry();
    // The first row in sight from the top that shows a record, not a group; the top row when all in sight are groups.
    int32_t TopRecordRowInSight();
    // The index that the row at rowIndex has once an entry still in the filter row's editor has filtered the rows:
    // rowIndex itself without such an entry, nothing when the filter took the row away.
    std::optional<int32_t> RowAfterFilterRowEntry(int32_t rowIndex);
    // A press on the footer takes the keyboard out of the filter row to the record the data controller holds
    // focused, found again as FocusRowAt finds its row.
    void LeaveFilterRowForFocusedRecord();
    // The filter row has the keyboard, and its editor an entry not yet in the filter.
    bool HoldsFilterRowEntry();
    // The controller of the view up this detail's masters whose filter row holds an entry; nullptr when none does.
    TuiGridTableController* MasterHoldingFilterRowEntry() const;
    // Each master record between this detail and master has its row among its master's rows.
    bool IsShownUnder(const TuiCustomGridView& master) const;
    // A press of button at screenPoint in window went through an entry of the filter row, this view's or a master's
    // for a press in its details, or moved the details it went to, and may have moved or hidden what was under the
    // pointer; Windows then hands the second press of the double click it began to the window now there as a press of
    // its own. For the double-click time a press at its place (within the double-click rectangle) in another window is
    // awaited as that second press.
    void AwaitSecondPress(vcl::TMouseButton button, vcl::TPoint screenPoint, HWND window);
    // Whether a press of the same button, at screenPoint of this view or its details, is the second press of such a
    // double click handed to another window (a press of its own): it acts on nothing. Every press ends the waits of
    // this view and its masters.
    bool IsAwaitedSecondPress(vcl::TMouseButton button, vcl::TShiftState shift, vcl::TPoint screenPoint, HWND window);
    // Where the press at point acts: point itself, but for the second press of a double click (MouseDown); nothing
    // when it acts on nothing.
    std::optional<vcl::TPoint> PressPoint(vcl::TShiftState shift, vcl::TPoint point);
    // The height of point within the laid-out row of the records under it; nothing elsewhere.
    std::optional<int32_t> HeightWithinRowAt(vcl::TPoint point);
    // Whether the focused row of the records shows row (the same record at the same level).
    bool FocusedRowShows(const TuiRowInfo& row) const;
    // A release on the pressed cell fires OnCellClick: whether a handler took it (nothing more happens then).
    bool ClickPressedCell(TuiGridDataCellViewInfo* cell, vcl::TMouseButton button, vcl::TShiftState shift);
    // The editor follows the layout after it was worked out again or scrolled.
    void EditorFollowsLayout();

    int32_t FLeftPos = 0;
    bool FFilterBarTextHot = false;
    std::optional<TuiGridFilterBarButtonKind> FFilterBarHotButton;
    std::optional<TuiGridFilterBarButtonKind> FFilterBarPressedButton;
    bool FApplyingFilterRowValue = false;
    bool FIndicatorHeaderHot = false;
    TuiGridColumn* FPressedColumn = nullptr;       // not owned
    TuiGridColumn* FSizingColumn = nullptr;        // not owned
    TuiGridColumn* FCellSelectionAnchor = nullptr; // not owned
    std::vector<TuiGridColumn*> FSelectedColumns;  // not owned
    // Scratch for the placement: the columns' widths and one height per row, reused between calls.
    mutable std::vector<int> FColumnWidths;
    mutable std::vector<int> FRecordHeights;
    mutable std::vector<int> FSpecialRowHeights;
    int32_t FPressedRow = -1;
    // A press (of any button) on a row of the records that may have moved that row: through an entry of the filter
    // row, or focusing the row and so scrolling it into sight. Its height within that row, and whether the row was
    // left to act on. The double click it begins acts on that row, where the press moved it.
    struct TFirstPress {
        int32_t Height;
        bool RowLeft;
    };
    std::optional<TFirstPress> FFirstPress;
    // Open for the double-click time after a press of FAwaitedPressButton at FAwaitedPressPlace (screen) in
    // FAwaitedPressWindow that may have moved what was under the pointer (AwaitSecondPress).
    std::unique_ptr<TuiTimer> FSecondPressWait;
    vcl::TMouseButton FAwaitedPressButton = vcl::mbLeft;
    vcl::TPoint FAwaitedPressPlace;
    HWND FAwaitedPressWindow = nullptr;
    // The data cell a press began on, which a release on it clicks: its row and column, as a new layout after the
    // press (a selection change) makes the cell anew.
    int32_t FPressedCellRow = -1;
    const TuiGridColumn* FPressedCellColumn = nullptr; // not owned; compared, never dereferenced
    std::unique_ptr<TuiGridPullFocusing> FPullFocusing;
    std::unique_ptr<TuiGridDragScrolling> FDragScrolling;
};

} // namespace ui
