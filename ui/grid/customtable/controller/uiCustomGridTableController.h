#pragma once
// TuiCustomGridTableController: the input of a view of records. It keeps the focused item and the top record,
// moves the focus between records, turns clicks and keys into selection changes, pages through the records and
// carries out the view's key commands (pages, select all, copy) and the incremental search of typed characters. Focus
// and selection themselves live in the data controller; rows here are the data controller's rows, which the view shows
// from the top record down.

#include "rtl/text/StringTypes.h"
#include "ui/grid/customtable/controller/uiGridIncSearch.h"
#include "ui/grid/view/uiGridController.h"
#include "vcl/controls/Control.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace ui {

struct TuiDrawParams;
class TuiCustomGridRecord;
class TuiCustomGridTableItem;
class TuiCustomGridTableView;
class TuiGridDataController;
class TuiGridEditingController;
class TuiCustomGridItemsCustomizationPopup;
class TuiGridFilterMRUItemsPopup;
class TuiGridFilterPopup;
class TuiTimer;
class IuiGridDataControllerServices;

class TuiCustomGridTableController : public TuiCustomGridController {
public:
    explicit TuiCustomGridTableController(TuiCustomGridTableView& gridView);
    ~TuiCustomGridTableController() override;

    TuiCustomGridTableView& TableView() const;
    TuiGridDataController& DataController() const;

    TuiCustomGridTableItem* FocusedItem() const { return FFocusedItem; }
    // Made on first use.
    TuiGridEditingController& EditingController();
    bool HasEditingController() const { return FEditingController != nullptr; }
    // An item is being edited in the in-place editor.
    bool IsEditing() const;
    // The in-place editor holds the focus (a drop-down editor also while its popup has it): the view keeps its
    // focused look meanwhile.
    bool IsEditorFocused() const;
    // The items' filter drop-down, made on first use and kept until the controller goes.
    TuiGridFilterPopup& FilterPopup();
    // A popup of the controller shows: the view keeps its focused look while the popup holds the focus.
    bool IsPopupShown() const;
    // The filter drop-down when it was made and still lives.
    TuiGridFilterPopup* ExistingFilterPopup() const;
    // The filter bar's drop-down of recent filters, made on first use and kept until the controller goes.
    TuiGridFilterMRUItemsPopup& FilterMRUItemsPopup();
    TuiGridFilterMRUItemsPopup* ExistingFilterMRUItemsPopup() const;
    // The items' quick customization drop-down, made on first use and kept until the controller goes.
    TuiCustomGridItemsCustomizationPopup& ItemsCustomizationPopup();
    TuiCustomGridItemsCustomizationPopup* ExistingItemsCustomizationPopup() const;
    // The editor closes (accepting) when the focused record changed and the editing controller asks for it; moveAsked:
    // the user or the program moved the focus, which did not only follow its record through a change of the rows.
    virtual void FocusedRecordChanged(bool moveAsked);
    // With AlwaysShowEditor the focused item's editor is shown (over the focused record) while the grid has the focus.
    void ReviewEditor();
    // Enter in the editor after it closed: the grid's Enter, as a key the focused record does not see.
    void HandleEditorEnterKey(uint16_t& key, vcl::TShiftState shift);
    // The character of a key already acted on (a row's plus or minus) reaches neither the incremental search nor an
    // editor.
    void SwallowNextKeyPress() { FSwallowNextKeyPress = true; }
    // A hidden item or one of another view is refused; the same item again is only brought into view. Another item
    // closes the editor, accepting its value, unless the editing controller is making it the edited item.
    void SetFocusedItem(TuiCustomGridTableItem* item);
    // Without a focused item, the first visible item that can take the focus in the focused record takes it.
    void FocusFirstCellIfNone();
    // The view dropped an item: it is no longer focused.
    virtual void ItemRemoved(TuiCustomGridTableItem* item);

    int32_t TopRecordIndex() const { return FTopRecordIndex; }
    // Clamped: negative gives 0, past the end the highest top that still fills the page. In grid mode a top outside
    // the record window scrolls the window first (ClampTopRecordIndex).
    void SetTopRecordIndex(int32_t value);
    // The record count less the rows a page shows up to the last one.
    virtual int32_t MaxTopRecordIndex();
    // The rows a page shows whole from first down (or up to first); at least the first when it is cut.
    virtual int32_t PageVisibleRecordCount(int32_t first, bool downward) = 0;
    // From the top record down.
    int32_t VisibleRecordCount() { return PageVisibleRecordCount(FTopRecordIndex, true); }
    // The top moves as little as needed for the row to be shown whole.
    void BringRecordIntoView(int32_t rowIndex);

    // The data controller holds a window of the data that its provider scrolls (grid mode).
    bool IsGridMode() const;
    // 1 when the window does not start at the data's beginning (does not reach its end), else 0.
    int32_t RecordsBeforeBuffer() const;
    int32_t RecordsAfterBuffer() const;
    // The vertical scroll bar over the whole data: the data controller's answers first, else the top record (the
    // window's records) with the records before (and after) the window.
    int32_t ScrollBarPos();
    int32_t ScrollBarRecordCount();
    // The data controller's move first, else the top record at that position of the window.
    void ScrollToScrollBarPos(int32_t position);
    // A line (a page) up or down: the data controller's scroll first, else the top record moves.
    void ScrollByLines(bool forward);
    void ScrollByPage(bool forward);
    // In grid mode only, and once until it runs: after 1 ms, when the view is laid out, the data controller checks
    // its window's record count.
    void RequestGridModeRefresh();
    bool IsGridModeRefreshPending() const;
    // The nearest row before (after) rowIndex whose record may take the focus; -1 when none.
    int32_t FindNeighbourRow(int32_t rowIndex, bool forward);

    // Focuses the row and brings it into view; whether the data controller took it. Without a selection anchor the
    // anchor is set at the new row.
    virtual bool FocusRowAt(int32_t rowIndex);
    // The record keys: whether the focus moved; with extendSelection the selection runs from the anchor to the row.
    // The first and the last record come into view also when they had the focus already.
    bool GoToPrevRecord(bool extendSelection);
    bool GoToNextRecord(bool extendSelection);
    // Up past the rows that show the focused record too (the group rows right above a group's only record name it):
    // whether the focus moved.
    bool GoToPrevRecordOfAnother();
    bool GoToFirstRecord(bool extendSelection);
    bool GoToLastRecord(bool extendSelection);
    // The focused row goes to the last (first) visible row; when it is there already, a page scrolls first.
    void GoToNextPage(bool extendSelection);
    void GoToPrevPage(bool extendSelection);
    // Down: the next record; past the last one, under Appending, a record appended (once: not while one is).
    bool GoToNextRecordOrAppend(bool extendSelection);

    // What the view allows (Appending, Deleting, Editing, Inserting) and its data's provider too; editing also needs
    // a focused item.
    bool CanAppend() const;
    bool CanDelete() const;
    bool CanEdit() const;
    bool CanInsert() const;
    // The view becomes the focused view and its data controller appends, or inserts (selecting the new record under
    // multi-select), when that is allowed. A new record being edited under FocusFirstCellOnNewRecord focuses the
    // first visible item and opens its editor again when one was open.
    void InsertOrAppendRecord(bool append);

    bool MultiSelect() const;
    // A press on a row: the plain, Ctrl, Shift and Shift+Ctrl rules; an already selected row pressed without Shift
    // keeps the selection until the button comes up, so that a drag can start.
    virtual void SelectOnMouseDown(int32_t rowIndex, vcl::TMouseButton button, vcl::TShiftState shift);
    virtual void SelectOnMouseUp(int32_t rowIndex, vcl::TShiftState shift);
    // After a key moved the focus or was Space, Page Up or Page Down.
    virtual void SelectOnKey(uint16_t key, vcl::TShiftState shift);
    virtual void SelectFocusedRecordOnly();
    virtual void SelectAll();
    virtual void ClearSelection();

    // Tab under FocusCellOnTab, Enter under GoToNextCellOnEnter, Escape while a record is edited.
    bool WantsDialogKey(uint16_t key) override;
    void KeyDown(uint16_t& key, vcl::TShiftState shift) override;
    void KeyPress(char16_t& key) override;
    // With Deleting on and a provider that deletes: after the user confirms (DeletingConfirmation), the selected
    // records when more than the focused one is selected, else the focused record.
    void DeleteWithConfirmation();
    // CancelOnExit with a new record the user has not touched (being inserted, neither changing nor modified).
    virtual bool CancelOnExitApplies() const;
    // Leaving the grid cancels such a record and posts any other edit; a post that fails takes the focus back to the
    // site and passes the error on, so the user stays at the record.
    void GridExit() override;
    // Another view of the grid takes the focus: the editor closes (accepting unless the view is going) and the edited
    // record is posted.
    void LoseFocus() override;
    // A deferred unselection is dropped.
    void CancelMouseOperations() override;
    // The data changed: the rows a pending press would unselect and a drag highlights may hold other records now.
    void ForgetRowState();
    // A drag of the site's records ended: the press that began it is over as a cancelled one is, and no row stays
    // highlighted.
    void EndDrag(rtl::TObject* target, vcl::TPoint point) override;
    // The record of the data controller's focused row; nullptr when no row is focused.
    virtual TuiCustomGridRecord* FocusedRecord() const;
    TuiGridIncSearch& IncSearch() { return FIncSearch; }

    // The row something dragged from elsewhere rests on, shown selected; -1 none.
    int32_t DragHighlightedRow() const { return FDragHighlightedRow; }
    // A drag rests on the row (-1: on none) or leaves the view: DragHighlighting shows the row, dfDragOver focuses it.
    void DragOverRow(int32_t rowIndex, vcl::TDragState state);
    // A drop on the row (-1: on none): dfDragDrop focuses it; the highlight ends.
    void DropOnRow(int32_t rowIndex);

    // The single-item drag cursor under fewer than two selected records, else the multi-item one; with DragDropText
    // the focused cell's text (OnGetDragDropText may change it) for the drag's picture.
    void BeforeStartDrag() override;
    const rtl::UnicodeString& DragText() const { return FDragText; }
    // The drag text in the selection style's font and colour, 5 pixels inside a 3-pixel frame that starts 25 pixels
    // from the left: the text's size and (35, 10). Nothing without a drag text.
    vcl::TSize DragImageSize() override;
    void DrawDragImage(TuiCanvas& canvas, const vcl::TRect& rect) override;

    // Page keys, Tab and Enter cell steps, Escape, Delete, Ctrl+A, Ctrl+C and Ctrl+Insert, then the focused record's
    // own keys; a key handled is cleared.
    virtual void HandleGridKey(uint16_t& key, vcl::TShiftState shift);
    // Scrolls the focused item's cells into sight (a key for the editor of a cell scrolled away).
    void MakeFocusedItemVisible() { MakeItemVisible(FFocusedItem); }

protected:
    virtual std::unique_ptr<TuiGridEditingController> CreateEditingController();
    // A popup owned by the view's site as a component.
    virtual TuiGridFilterPopup* CreateFilterPopup();
    virtual TuiGridFilterMRUItemsPopup* CreateFilterMRUItemsPopup();
    virtual TuiCustomGridItemsCustomizationPopup* CreateItemsCustomizationPopup();
    // The top record is clamped again to the records the view now has; in grid mode the window's record count is
    // checked once the layout settles.
    void CheckCoordinates() override;
    // The top a wanted one becomes; in grid mode the window scrolls for a top before its start (unless the
    // coordinates are being checked) or past its end.
    virtual int32_t ClampTopRecordIndex(int32_t value);
    // Whether Ctrl toggles a pressed row and Shift+Ctrl adds a range to the selection.
    virtual bool CtrlTogglesSelection() const { return true; }
    // The top record changed: the view lays its rows out again.
    virtual void TopRecordIndexChanged();
    virtual void FocusedItemChanged(TuiCustomGridTableItem* prevFocusedItem);
    // Steps the focused cell; on its row's end to the next (previous) record only when allowRecordChange. Whether the
    // focus moved; never in this base.
    virtual bool StepFocusCell(bool /*forward*/, bool /*allowRecordChange*/) { return false; }
    // Makes the item's cells visible; nothing in this base.
    virtual void MakeItemVisible(TuiCustomGridTableItem* /*item*/) {}
    void SelectRowsFromAnchor(int32_t rowIndex, bool keep);

private:
    IuiGridDataControllerServices& Services() const;
    int32_t ClampTopRecordIndexInBuffer(int32_t value);
    void GridModeRefreshTick();
    // In grid mode a step past the window's last (first) row scrolls the window by one record first.
    void ScrollBufferBeforeStep(bool forward);
    bool StepToNeighbour(bool forward, bool extendSelection);
    bool StepFocus(int32_t rowIndex, bool extendSelection);
    bool GoToEdgeRecord(int32_t rowIndex, bool extendSelection);
    void SetDragHighlightedRow(int32_t rowIndex);
    void GetDragTextParams(TuiDrawParams& params);
    // Tab: a cell step, or the next control of the form when none was made or Ctrl is held.
    void HandleTabKey(vcl::TShiftState shift);
    void FocusNextControl(bool forward);
    // Escape: the edit is undone and, with multi-select, the focused record is selected.
    void CancelEditing();

    TuiCustomGridTableItem* FFocusedItem = nullptr; // not owned
    std::unique_ptr<TuiGridEditingController> FEditingController;
    // A popup owned by the site as a component, freed here while it lives.
    template <class TPopup>
    struct TOwnedPopup {
        TPopup* Popup = nullptr;
        std::optional<vcl::TControlLink> Link;
        TPopup* Alive() const { return Link && Link->Alive() ? Popup : nullptr; }
    };
    TOwnedPopup<TuiGridFilterPopup> FFilterPopup;
    TOwnedPopup<TuiGridFilterMRUItemsPopup> FFilterMRUItemsPopup;
    TOwnedPopup<TuiCustomGridItemsCustomizationPopup> FItemsCustomizationPopup;
    bool FEnterFromEditor = false;
    int32_t FTopRecordIndex = 0;
    int32_t FDeferredUnselectRow = -1;
    int32_t FDragHighlightedRow = -1;
    rtl::UnicodeString FDragText;
    bool FSwallowNextKeyPress = false;
    bool FClampingTopRecordIndex = false;
    // Made on the first request; runs while a grid-mode refresh is pending.
    std::unique_ptr<TuiTimer> FGridModeRefreshTimer;
    TuiGridIncSearch FIncSearch{*this};
};

} // namespace ui
