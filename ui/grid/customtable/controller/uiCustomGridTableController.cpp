/*
 * Implements the table view's controller: row navigation, multi-row selection, the focused item,
 * drag feedback, editing hooks, and three popups made on first use. Rows come from the data
 * controller. In grid mode (provider navigation) only a window of rows is loaded, and clamping the
 * top row or stepping past the window's ends scrolls the provider by the overshoot. Focus moves go
 * through FocusRowAt, which sets a selection anchor when none exists and brings the row into view.
 * Key handling runs incremental search, then HandleGridKey, then the selection rules; mouse
 * selection keeps FDeferredUnselectRow from mouse down to mouse up.
 */
#include "ui/grid/customtable/controller/uiCustomGridTableController.h"

#include "rtl/WindowsApi.h"
#include "rtl/core/FlagScope.h"
#include "ui/core/controls/services/uiTimers.h"
#include "ui/core/graphics/uiCanvas.h"
#include "ui/core/graphics/uiDrawParams.h"
#include "ui/data/controller/provider/uiDataProvider.h"
#include "ui/editors/framework/control/uiCustomEdit.h"
#include "ui/grid/customtable/controller/uiGridEditingController.h"
#include "ui/grid/customtable/controller/uiGridTableScrolling.h"
#include "ui/grid/customtable/customization/uiGridItemsCustomizationPopup.h"
#include "ui/grid/customtable/data/uiCustomGridTableViewData.h"
#include "ui/grid/customtable/data/uiGridDataController.h"
#include "ui/grid/customtable/items/uiCustomGridTableItem.h"
#include "ui/grid/customtable/popups/uiGridFilterMRUItemsPopup.h"
#include "ui/grid/customtable/popups/uiGridFilterPopup.h"
#include "ui/grid/customtable/uiCustomGridTableOptions.h"
#include "ui/grid/customtable/uiCustomGridTableView.h"
#include "ui/grid/customtable/uiCustomGridTableViewStyles.h"
#include "ui/grid/customtable/uiGridStrs.h"
#include "ui/grid/uiGridUnit.h"
#include "ui/grid/view/uiGridSite.h"
#include "ui/grid/view/uiGridViewInfo.h"
#include "vcl/dialogs/MessageDialogs.h"
#include "vcl/forms/Form.h"

#include <algorithm>

namespace ui {

namespace {

// The drag's picture: a 3-pixel frame from 25 pixels on, the text 5 pixels inside it.
constexpr int32_t DragImageFrameLeft = 25;
constexpr int32_t DragImageFrameWidth = 3;
constexpr int32_t DragImageTextGap = 5;
// The text starts at 30 pixels, which is the frame start (25) plus the gap (5).
constexpr int32_t DragImageTextLeft = DragImageFrameLeft + DragImageTextGap;

// Runs measure with font (nullptr: the canvas's own) on canvas, restoring the canvas's font.
template <class TMeasure>
auto WithFont(TuiCanvas& canvas, vcl::TFont* font, TMeasure measure) {
    // The font is copied, not referenced, because SetFont below replaces the canvas's font.
    vcl::TFont saved;
    saved.Assign(&canvas.Font());
    if (font != nullptr) {
        canvas.SetFont(*font);
    }
    auto result = measure();
    canvas.SetFont(saved);
    return result;
}

// Alt, Shift and Ctrl: the modifiers the selection rules read.
vcl::TShiftState SelectionModifiers(vcl::TShiftState shift) {
    // Intersecting keeps only these three modifiers, so mouse-button flags drop out and equality
    // tests such as == {ssCtrl} ignore them.
    return shift * vcl::TShiftState{vcl::ssShift, vcl::ssAlt, vcl::ssCtrl};
}

template <class TPopup, class TOwned, class TCreate>
TPopup& PopupMadeOnFirstUse(TOwned& owned, TCreate create) {
    // A popup is made when Alive() gives nullptr, whether it was never made or was freed since.
    // The link is then pointed at the new popup so Alive reports it.
    if (owned.Alive() == nullptr) {
        owned.Popup = create();
        owned.Link.emplace(owned.Popup);
    }
    return *owned.Popup;
}

} // namespace

TuiCustomGridTableController::TuiCustomGridTableController(TuiCustomGridTableView& gridView)
    : TuiCustomGridController(gridView) {}

TuiCustomGridTableController::~TuiCustomGridTableController() {
    // Only popups still alive are deleted; deleting the nullptr that Alive() gives for the others
    // does nothing.
    delete FFilterPopup.Alive();
    delete FFilterMRUItemsPopup.Alive();
    delete FItemsCustomizationPopup.Alive();
}

// Gives nullptr when the popup has not been made, whereas ItemsCustomizationPopup makes it.
TuiCustomGridItemsCustomizationPopup* TuiCustomGridTableController::ExistingItemsCustomizationPopup() const {
    return FItemsCustomizationPopup.Alive();
}

TuiCustomGridItemsCustomizationPopup& TuiCustomGridTableController::ItemsCustomizationPopup() {
    return PopupMadeOnFirstUse<TuiCustomGridItemsCustomizationPopup>(
        FItemsCustomizationPopup, [this] { return CreateItemsCustomizationPopup(); });
}

TuiCustomGridItemsCustomizationPopup* TuiCustomGridTableController::CreateItemsCustomizationPopup() {
    return new TuiCustomGridItemsCustomizationPopup(TableView());
}

TuiGridFilterPopup* TuiCustomGridTableController::ExistingFilterPopup() const {
    return FFilterPopup.Alive();
}

TuiGridFilterPopup& TuiCustomGridTableController::FilterPopup() {
    return PopupMadeOnFirstUse<TuiGridFilterPopup>(FFilterPopup, [this] { return CreateFilterPopup(); });
}

TuiGridFilterPopup* TuiCustomGridTableController::CreateFilterPopup() {
    return new TuiGridFilterPopup(TableView());
}

TuiGridFilterMRUItemsPopup* TuiCustomGridTableController::ExistingFilterMRUItemsPopup() const {
    return FFilterMRUItemsPopup.Alive();
}

TuiGridFilterMRUItemsPopup& TuiCustomGridTableController::FilterMRUItemsPopup() {
    return PopupMadeOnFirstUse<TuiGridFilterMRUItemsPopup>(FFilterMRUItemsPopup,
                                                           [this] { return CreateFilterMRUItemsPopup(); });
}

TuiGridFilterMRUItemsPopup* TuiCustomGridTableController::CreateFilterMRUItemsPopup() {
    return new TuiGridFilterMRUItemsPopup(TableView());
}

bool TuiCustomGridTableController::IsEditorFocused() const {
    const TuiCustomEdit* edit = FEditingController ? FEditingController->Edit() : nullptr;
    return edit != nullptr && edit->Focused();
}

bool TuiCustomGridTableController::IsPopupShown() const {
    const TuiCustomGridPopup* popups[] = {FFilterPopup.Alive(), FFilterMRUItemsPopup.Alive(),
                                          FItemsCustomizationPopup.Alive()};
    // A popup that has not been made counts as not shown.
    return std::any_of(std::begin(popups), std::end(popups),
                       [](const TuiCustomGridPopup* popup) { return popup != nullptr && popup->IsShown(); });
}

TuiGridEditingController& TuiCustomGridTableController::EditingController() {
    // The editing controller is made on first request. Callers that must not make it check
    // HasEditingController or FEditingController first.
    if (!FEditingController) {
        FEditingController = CreateEditingController();
    }
    return *FEditingController;
}

std::unique_ptr<TuiGridEditingController> TuiCustomGridTableController::CreateEditingController() {
    return std::make_unique<TuiGridEditingController>(*this);
}

void TuiCustomGridTableController::FocusedRecordChanged(bool /*moveAsked*/) {
    // Without an editing controller only ReviewEditor runs, and it makes the controller only when
    // AlwaysShowEditor is set.
    if (!FEditingController) {
        ReviewEditor();
        return;
    }
    FEditingController->DropMouseUpRequest();
    if (FEditingController->MustCloseOnRecordChange()) {
        FEditingController->CloseEditor(true);
    } else {
        FEditingController->RefreshEditor();
    }
    ReviewEditor();
}

void TuiCustomGridTableController::HandleEditorEnterKey(uint16_t& key, vcl::TShiftState shift) {
    // While this flag is set, HandleGridKey skips the record's StartEditingByKey, so an Enter
    // coming from the editor does not start editing again. The flag is reset on both paths.
    FEnterFromEditor = true;
    try {
        KeyDown(key, shift);
    } catch (...) {
        FEnterFromEditor = false;
        throw;
    }
    FEnterFromEditor = false;
}

TuiCustomGridTableView& TuiCustomGridTableController::TableView() const {
    return static_cast<TuiCustomGridTableView&>(GridView());
}

TuiGridDataController& TuiCustomGridTableController::DataController() const {
    return TableView().DataController();
}

void TuiCustomGridTableController::SetFocusedItem(TuiCustomGridTableItem* item) {
    // The item is refused when it is not in the view or is hidden. A nullptr item is accepted and
    // clears the focused item.
    if (item != nullptr && (TableView().IndexOfItem(item) < 0 || item->VisibleIndex() < 0)) {
        return;
    }
    // Focusing the same item again only scrolls it into view and raises no events.
    if (item == FFocusedItem) {
        MakeItemVisible(item);
        return;
    }
    if (FEditingController) {
        FEditingController->DropMouseUpRequest();
        // The editor is left open when the editing controller is itself the one setting the edited
        // item.
        if (!FEditingController->IsSettingEditedItem()) {
            FEditingController->CloseEditor(true);
        }
    }
    TuiCustomGridTableItem* prevFocusedItem = FFocusedItem;
    FFocusedItem = item;
    FocusedItemChanged(prevFocusedItem);
    // The view's event handler may destroy the view, so the link is checked before the editor is
    // reviewed.
    const TuiGridListenerLink link(&GridView());
    TableView().DoFocusedItemChanged(prevFocusedItem, item);
    if (link.GridView() != nullptr) {
        ReviewEditor();
    }
}

bool TuiCustomGridTableController::IsEditing() const {
    return FEditingController != nullptr && FEditingController->IsEditing();
}

void TuiCustomGridTableController::FocusFirstCellIfNone() {
    if (FFocusedItem != nullptr) {
        return;
    }
    TuiCustomGridTableView& view = TableView();
    const TuiCustomGridRecord* record = FocusedRecord();
    // Focuses the first visible item that can take focus in the focused record; if none can,
    // nothing changes.
    for (int32_t i = 0; i < view.VisibleItemCount(); ++i) {
        if (view.VisibleItems(i)->CanFocus(record)) {
            SetFocusedItem(view.VisibleItems(i));
            return;
        }
    }
}

void TuiCustomGridTableController::ReviewEditor() {
    if (TableView().OptionsBehavior().AlwaysShowEditor()) {
        EditingController().ReviewEditor();
    }
}

void TuiCustomGridTableController::ItemRemoved(TuiCustomGridTableItem* item) {
    if (TuiGridFilterPopup* popup = ExistingFilterPopup()) {
        popup->ItemRemoved(item);
    }
    if (FEditingController) {
        FEditingController->ItemRemoved(item);
    }
    if (item == FFocusedItem) {
        FFocusedItem = nullptr;
    }
}

// The new focused item is scrolled into view before any repaint is requested.
void TuiCustomGridTableController::FocusedItemChanged(TuiCustomGridTableItem* prevFocusedItem) {
    MakeItemVisible(FFocusedItem);
    // Only the two cells of the focused record change, unless the view gains or loses its focused item, which
    // editing needs.
    if (!prevFocusedItem || !FFocusedItem) {
        TableView().Changed(0);
        TableView().RefreshNavigators();
    } else if (TuiCustomGridRecord* record = FocusedRecord()) {
        record->Invalidate(prevFocusedItem);
        record->Invalidate(FFocusedItem);
    }
}

void TuiCustomGridTableController::SetTopRecordIndex(int32_t value) {
    // An unchanged top after clamping raises no layout change and no event. Otherwise the layout
    // is redone, then the view's event is raised.
    const int32_t clamped = ClampTopRecordIndex(value);
    if (clamped == FTopRecordIndex) {
        return;
    }
    FTopRecordIndex = clamped;
    TopRecordIndexChanged();
    TableView().DoTopRecordIndexChanged();
}

int32_t TuiCustomGridTableController::MaxTopRecordIndex() {
    const int32_t count = DataController().GetRowCount();
    // The page's record count is measured at the last row, count - 1, and the maximum top is
    // derived from it.
    return ui::MaxTopRecordIndex(count, PageVisibleRecordCount(count - 1, false));
}

int32_t TuiCustomGridTableController::ClampTopRecordIndex(int32_t value) {
    if (!IsGridMode()) {
        // Outside grid mode, negative values become 0 and everything else is capped at the maximum
        // top, with no provider scrolling.
        return value <= 0 ? 0 : ui::ClampTopRecordIndex(value, MaxTopRecordIndex());
    }
    // Scrolling the window reloads the rows, which may ask for the top again.
    if (FClampingTopRecordIndex) {
        return std::max(value, 0);
    }
    const rtl::TFlagScope clamping(FClampingTopRecordIndex);
    return ClampTopRecordIndexInBuffer(value);
}

int32_t TuiCustomGridTableController::ClampTopRecordIndexInBuffer(int32_t value) {
    TuiGridDataController& dataController = DataController();
    // A negative value scrolls the window back by that many rows, for example -3 scrolls by -3,
    // provided rows exist before the window and coordinates are not being checked. The result is
    // 0.
    if (value < 0) {
        if (!IsCheckingCoordinates() && RecordsBeforeBuffer() > 0) {
            dataController.ScrollProvider(value);
        }
        return 0;
    }
    const int32_t count = dataController.GetRowCount();
    // With count 50 and value 52, the window scrolls by 3 and the value becomes 49.
    if (value > count - 1) {
        // A window not filled yet has no end to scroll past.
        if (count > 0 && RecordsAfterBuffer() > 0) {
            dataController.ScrollProvider(value - count + 1);
        }
        value = count - 1;
    }
    if (value <= 0) {
        return 0;
    }
    int32_t maxTop = MaxTopRecordIndex();
    // With maxTop 40 and value 49, the window scrolls by 9 when rows exist after it, and the value
    // becomes the recomputed maximum.
    if (maxTop < value) {
        if (RecordsAfterBuffer() > 0) {
            dataController.ScrollProvider(value - maxTop);
            maxTop = MaxTopRecordIndex();
        }
        value = maxTop;
    }
    return std::max(value, 0);
}

void TuiCustomGridTableController::CheckCoordinates() {
    // Re-clamping the current top may scroll the window; the buffer check then follows later
    // through the timer.
    SetTopRecordIndex(FTopRecordIndex);
    RequestGridModeRefresh();
}

IuiGridDataControllerServices& TuiCustomGridTableController::Services() const {
    return DataController();
}

bool TuiCustomGridTableController::IsGridMode() const {
    return DataController().IsProviderNavigation();
}

int32_t TuiCustomGridTableController::RecordsBeforeBuffer() const {
    // This is 0 or 1. It tells whether more rows exist before the window, not how many.
    return IsGridMode() && !DataController().Provider().IsBOF() ? 1 : 0;
}

int32_t TuiCustomGridTableController::RecordsAfterBuffer() const {
    // This is 0 or 1, telling whether more rows follow the window.
    return IsGridMode() && !DataController().Provider().IsEOF() ? 1 : 0;
}

int32_t TuiCustomGridTableController::ScrollBarPos() {
    const int32_t position = Services().GetScrollBarPos();
    // When the services answer -1, the position is derived: with top 0 and rows before the window,
    // the position is 1.
    return position != -1 ? position : FTopRecordIndex + RecordsBeforeBuffer();
}

int32_t TuiCustomGridTableController::ScrollBarRecordCount() {
    const int32_t count = Services().GetScrollBarRecordCount();
    // When the services answer -1, the count is derived: a 20-row window with rows on both sides
    // gives 22.
    return count != -1 ? count : RecordsBeforeBuffer() + DataController().GetRowCount() + RecordsAfterBuffer();
}

void TuiCustomGridTableController::ScrollToScrollBarPos(int32_t position) {
    if (!Services().SetScrollBarPos(position)) {
        // This inverts ScrollBarPos: position 1 with one row before the window gives top 0.
        SetTopRecordIndex(position - RecordsBeforeBuffer());
    }
}

void TuiCustomGridTableController::ScrollByLines(bool forward) {
    if (!Services().ScrollByLines(forward)) {
        SetTopRecordIndex(FTopRecordIndex + (forward ? 1 : -1));
    }
}

void TuiCustomGridTableController::ScrollByPage(bool forward) {
    if (Services().ScrollByPage(forward)) {
        return;
    }
    // Paging down moves by the visible count. Paging up measures the page at the current top,
    // because rows of different heights may fit differently there.
    SetTopRecordIndex(forward ? PageDownTopRecordIndex(FTopRecordIndex, VisibleRecordCount())
                              : PageUpTopRecordIndex(FTopRecordIndex, PageVisibleRecordCount(FTopRecordIndex, false)));
}

void TuiCustomGridTableController::RequestGridModeRefresh() {
    // Runs only in grid mode, with at most one refresh pending at a time.
    if (!IsGridMode() || IsGridModeRefreshPending()) {
        return;
    }
    if (!FGridModeRefreshTimer) {
        // The timer is made on first need, with no owner and an interval of 1 ms, and it is held
        // by the controller's unique_ptr.
        FGridModeRefreshTimer = std::make_unique<TuiTimer>(nullptr);
        FGridModeRefreshTimer->SetInterval(1);
        FGridModeRefreshTimer->SetOnTimer([this](rtl::TObject*) { GridModeRefreshTick(); });
    }
    FGridModeRefreshTimer->SetEnabled(true);
}

bool TuiCustomGridTableController::IsGridModeRefreshPending() const {
    return FGridModeRefreshTimer && FGridModeRefreshTimer->Enabled();
}

// The timer is only stopped here: it is the one calling.
void TuiCustomGridTableController::GridModeRefreshTick() {
    // While the view info is not calculated, the timer stays enabled and tries again on its next
    // tick.
    if (!GridView().ViewInfo().IsCalculated()) {
        return;
    }
    FGridModeRefreshTimer->SetEnabled(false);
    Services().CheckBufferCount();
}

int32_t TuiCustomGridTableController::FindNeighbourRow(int32_t rowIndex, bool forward) {
    TuiCustomGridTableViewData& viewData = TableView().ViewData();
    const int32_t rowCount = DataController().GetRowCount();
    const int32_t step = forward ? 1 : -1;
    // The scan starts at the neighbour of rowIndex, never at rowIndex itself, and runs towards
    // either end until it finds a focusable record; it gives -1 if there is none. From -1 forward,
    // the scan starts at row 0.
    for (int32_t row = rowIndex + step; row >= 0 && row < rowCount; row += step) {
        TuiCustomGridRecord* record = viewData.GetRecordAt(row);
        if (record != nullptr && record->CanFocus()) {
            return row;
        }
    }
    return -1;
}

void TuiCustomGridTableController::ScrollBufferBeforeStep(bool forward) {
    TuiGridDataController& dataController = DataController();
    const int32_t focused = dataController.GetFocusedRowIndex();
    // At the last loaded row, the window scrolls by one first so that a next row exists to step
    // to. Outside grid mode RecordsAfterBuffer is 0, so nothing scrolls.
    if (forward && focused == dataController.GetRowCount() - 1 && RecordsAfterBuffer() > 0) {
        dataController.ScrollProvider(1);
    } else if (!forward && focused == 0 && RecordsBeforeBuffer() > 0) {
        dataController.ScrollProvider(-1);
    }
}

void TuiCustomGridTableController::TopRecordIndexChanged() {
    TableView().LayoutChanged();
}

void TuiCustomGridTableController::BringRecordIntoView(int32_t rowIndex) {
    if (rowIndex < 0) {
        return;
    }
    // A row above the page becomes the top row.
    if (rowIndex < FTopRecordIndex) {
        SetTopRecordIndex(rowIndex);
        return;
    }
    if (rowIndex >= FTopRecordIndex + VisibleRecordCount()) {
        // A row below the page becomes the last visible row: row 30 with 10 rows fitting gives top
        // 21.
        SetTopRecordIndex(rowIndex - PageVisibleRecordCount(rowIndex, false) + 1);
    }
}

bool TuiCustomGridTableController::FocusRowAt(int32_t rowIndex) {
    TuiGridDataController& dataController = DataController();
    // The data controller may refuse the move. The row focused afterwards is read back because it
    // may differ from rowIndex.
    if (!dataController.ChangeFocusedRowIndex(rowIndex)) {
        return false;
    }
    const int32_t focusedRow = dataController.GetFocusedRowIndex();
    if (focusedRow >= 0 && !dataController.IsSelectionAnchorSet()) {
        dataController.SetSelectionAnchor(focusedRow);
    }
    BringRecordIntoView(focusedRow);
    return true;
}

bool TuiCustomGridTableController::StepFocus(int32_t rowIndex, bool extendSelection) {
    const int32_t rowCount = DataController().GetRowCount();
    if (rowCount == 0) {
        return false;
    }
    // Out-of-range rows are clamped: 120 in 100 rows gives 99. Landing on the focused row returns
    // false without scrolling.
    rowIndex = std::clamp(rowIndex, 0, rowCount - 1);
    if (rowIndex == DataController().GetFocusedRowIndex() || !FocusRowAt(rowIndex)) {
        return false;
    }
    // Selection is extended only in multi-select mode.
    if (extendSelection && MultiSelect()) {
        SelectRowsFromAnchor(DataController().GetFocusedRowIndex(), false);
    }
    return true;
}

bool TuiCustomGridTableController::GoToPrevRecord(bool extendSelection) {
    return StepToNeighbour(false, extendSelection);
}

bool TuiCustomGridTableController::GoToNextRecord(bool extendSelection) {
    return StepToNeighbour(true, extendSelection);
}

bool TuiCustomGridTableController::GoToPrevRecordOfAnother() {
    ScrollBufferBeforeStep(false);
    TuiGridDataController& dataController = DataController();
    const int32_t record = dataController.GetFocusedRecordIndex();
    int32_t row = dataController.GetFocusedRowIndex();
    // Steps back past every row of the focused record, for a record that spans rows, to the
    // nearest row of a different record.
    do {
        row = FindNeighbourRow(row, false);
    } while (row >= 0 && dataController.GetRowInfo(row).RecordIndex == record);
    return row >= 0 && StepFocus(row, false);
}

bool TuiCustomGridTableController::StepToNeighbour(bool forward, bool extendSelection) {
    ScrollBufferBeforeStep(forward);
    const int32_t row = FindNeighbourRow(DataController().GetFocusedRowIndex(), forward);
    return row >= 0 && StepFocus(row, extendSelection);
}

bool TuiCustomGridTableController::GoToFirstRecord(bool extendSelection) {
    return GoToEdgeRecord(0, extendSelection);
}

bool TuiCustomGridTableController::GoToLastRecord(bool extendSelection) {
    return GoToEdgeRecord(DataController().GetRowCount() - 1, extendSelection);
}

// A focus that does not move makes nothing visible by itself: the view may have been scrolled away from the record
// (by the wheel or the bar) while it kept the focus.
bool TuiCustomGridTableController::GoToEdgeRecord(int32_t rowIndex, bool extendSelection) {
    const bool moved = StepFocus(rowIndex, extendSelection);
    if (DataController().GetFocusedRowIndex() == rowIndex) {
        BringRecordIntoView(rowIndex);
    }
    return moved;
}

void TuiCustomGridTableController::GoToNextPage(bool extendSelection) {
    const int32_t focused = DataController().GetFocusedRowIndex();
    // The focused row is brought into view first, so the page is measured from where the user sees
    // it.
    BringRecordIntoView(focused);
    const int32_t visible = VisibleRecordCount();
    // Only a focus already on the last visible row pages down. With top 0, 10 visible rows and
    // focus 9, the top moves a page; with focus 3, the focus just goes to row 9.
    if (focused >= 0 && focused == FTopRecordIndex + visible - 1) {
        SetTopRecordIndex(PageDownTopRecordIndex(FTopRecordIndex, visible));
    }
    // VisibleRecordCount is read again because the top may have moved.
    StepFocus(FTopRecordIndex + VisibleRecordCount() - 1, extendSelection);
}

void TuiCustomGridTableController::GoToPrevPage(bool extendSelection) {
    const int32_t focused = DataController().GetFocusedRowIndex();
    BringRecordIntoView(focused);
    // Only a focus already on the top row pages up; otherwise the focus goes to the top row.
    if (focused == FTopRecordIndex) {
        SetTopRecordIndex(PageUpTopRecordIndex(FTopRecordIndex, PageVisibleRecordCount(FTopRecordIndex, false)));
    }
    StepFocus(FTopRecordIndex, extendSelection);
}

bool TuiCustomGridTableController::GoToNextRecordOrAppend(bool extendSelection) {
    if (GoToNextRecord(extendSelection)) {
        return true;
    }
    TuiGridDataController& dataController = DataController();
    // Appending happens only from the last row, and never while a record is already being
    // inserted.
    if (!CanAppend() || !dataController.IsLastRowFocused() || dataController.GetEditState().Contains(dceInsert)) {
        return false;
    }
    InsertOrAppendRecord(true);
    // The result tells whether the append left a record in editing.
    return dataController.IsEditingRecord();
}

bool TuiCustomGridTableController::CanAppend() const {
    // Each of these Can methods needs both the view's option and the data controller's edit
    // operation.
    return TableView().OptionsData().Appending() && DataController().GetEditOperations().Contains(dceoAppend);
}

bool TuiCustomGridTableController::CanDelete() const {
    return TableView().OptionsData().Deleting() && DataController().GetEditOperations().Contains(dceoDelete);
}

bool TuiCustomGridTableController::CanEdit() const {
    return FFocusedItem != nullptr && TableView().OptionsData().Editing() &&
           DataController().GetEditOperations().Contains(dceoEdit);
}

bool TuiCustomGridTableController::CanInsert() const {
    return TableView().OptionsData().Inserting() && DataController().GetEditOperations().Contains(dceoInsert);
}

void TuiCustomGridTableController::InsertOrAppendRecord(bool append) {
    if (!(append ? CanAppend() : CanInsert())) {
        return;
    }
    TuiCustomGridTableView& view = TableView();
    // This is read before Append or Insert, which change the edited record, so the editor can be
    // reopened on the new one.
    const bool editorWasOpen = HasEditingController() && EditingController().IsEditing();
    view.SetFocused(true);
    TuiGridDataController& dataController = DataController();
    if (append) {
        dataController.Append();
    } else {
        dataController.Insert();
        const int32_t focused = dataController.GetFocusedRowIndex();
        // In multi-select mode the inserted row is selected.
        if (MultiSelect() && focused >= 0) {
            dataController.ChangeRowSelection(focused, true);
        }
    }
    // The first visible item is focused only when a record is being edited, the option is set, and
    // at least one item is visible.
    if (!dataController.IsEditingRecord() || !view.OptionsBehavior().FocusFirstCellOnNewRecord() ||
        view.VisibleItemCount() == 0) {
        return;
    }
    SetFocusedItem(view.VisibleItems(0));
    if (editorWasOpen) {
        EditingController().OpenEditor(FFocusedItem);
    }
}

bool TuiCustomGridTableController::CancelOnExitApplies() const {
    return TableView().OptionsData().CancelOnExit() && DataController().IsPostRemovingEditedRecord();
}

void TuiCustomGridTableController::GridExit() {
    // The edit is cancelled instead of posted only when CancelOnExit is set and the data
    // controller reports IsPostRemovingEditedRecord.
    try {
        if (CancelOnExitApplies()) {
            DataController().Cancel();
        } else {
            DataController().Post();
        }
    } catch (...) {
        // On failure the focus goes back to the site before rethrowing, so the user returns to the
        // record that failed.
        TuiGridSite& site = TableView().Site();
        if (site.CanFocus()) {
            site.SetFocus();
        }
        throw;
    }
}

// The whole view is painted again after a data change: no row needs repainting here.
void TuiCustomGridTableController::ForgetRowState() {
    FDeferredUnselectRow = -1;
    FDragHighlightedRow = -1;
}

void TuiCustomGridTableController::CancelMouseOperations() {
    FDeferredUnselectRow = -1;
}

void TuiCustomGridTableController::EndDrag(rtl::TObject* /*target*/, vcl::TPoint /*point*/) {
    CancelMouseOperations();
    SetDragHighlightedRow(-1);
}

void TuiCustomGridTableController::LoseFocus() {
    // While the view is being destroyed, the editor is closed with false and nothing is posted.
    const bool destroying = TableView().ComponentState().Contains(rtl::TComponentState::csDestroying);
    if (HasEditingController()) {
        EditingController().CloseEditor(!destroying);
    }
    if (!destroying) {
        DataController().PostEditingIfActive();
    }
    TuiCustomGridController::LoseFocus();
}

void TuiCustomGridTableController::SetDragHighlightedRow(int32_t rowIndex) {
    if (rowIndex == FDragHighlightedRow) {
        return;
    }
    const int32_t previous = FDragHighlightedRow;
    FDragHighlightedRow = rowIndex;
    // Both the old row and the new row are repainted, each where it maps to a record.
    for (const int32_t row : {previous, rowIndex}) {
        if (TuiCustomGridRecord* record = TableView().ViewData().GetRecordAt(row)) {
            record->Invalidate();
        }
    }
}

void TuiCustomGridTableController::DragOverRow(int32_t rowIndex, vcl::TDragState state) {
    // Leaving the drag clears the highlight. Otherwise a row is highlighted only when
    // DragHighlighting is set, and it is focused during the drag when DragFocusing is dfDragOver.
    if (state == vcl::dsDragLeave) {
        SetDragHighlightedRow(-1);
        return;
    }
    const TuiCustomGridTableOptionsBehavior& behavior = TableView().OptionsBehavior();
    SetDragHighlightedRow(behavior.DragHighlighting() ? rowIndex : -1);
    if (behavior.DragFocusing() == dfDragOver && rowIndex >= 0) {
        FocusRowAt(rowIndex);
    }
}

void TuiCustomGridTableController::DropOnRow(int32_t rowIndex) {
    SetDragHighlightedRow(-1);
    // With dfDragDrop, the row is focused only on the drop.
    if (TableView().OptionsBehavior().DragFocusing() == dfDragDrop && rowIndex >= 0) {
        FocusRowAt(rowIndex);
    }
}

void TuiCustomGridTableController::BeforeStartDrag() {
    // Two or more selected rows give the multi-drag cursor.
    const bool several = DataController().GetSelectedRowCount() >= 2;
    GridView().Site().SetDragCursor(several ? crGridMultiDrag : crGridDrag);
    FDragText.clear();
    // The text is cleared first, so without the option the drag image is empty and DragImageSize
    // is zero.
    if (TableView().OptionsBehavior().DragDropText()) {
        FDragText = TableView().DoGetDragDropText(FocusedRecord(), FFocusedItem);
    }
}

void TuiCustomGridTableController::GetDragTextParams(TuiDrawParams& params) {
    TableView().Styles().GetSelectionParams(FocusedRecord(), FFocusedItem, params);
}

vcl::TSize TuiCustomGridTableController::DragImageSize() {
    if (FDragText.empty()) {
        return {};
    }
    TuiDrawParams params;
    GetDragTextParams(params);
    TuiCanvas& canvas = GridView().ViewInfo().MeasuringCanvas();
    const vcl::TSize text = WithFont(canvas, params.Font, [&] { return canvas.MeasureText(FDragText); });
    // Text of 100 × 16 gives 135 × 26: 100 + 30 + 5 wide and 16 + 5 + 5 high.
    return {text.cx + DragImageTextLeft + DragImageTextGap, text.cy + 2 * DragImageTextGap};
}

void TuiCustomGridTableController::DrawDragImage(TuiCanvas& canvas, const vcl::TRect& rect) {
    TuiDrawParams params;
    GetDragTextParams(params);
    canvas.FillRectColor(rect, params.Color);
    // The frame runs from 25 pixels in to the right edge and is 3 pixels wide. The text is inset
    // 30 pixels on the left and 5 on the other sides.
    canvas.FrameRect({rect.Left + DragImageFrameLeft, rect.Top, rect.Right, rect.Bottom}, params.TextColor,
                     DragImageFrameWidth);
    if (params.Font != nullptr) {
        canvas.SetFont(*params.Font);
    }
    canvas.Font().SetColor(params.TextColor);
    canvas.Brush().SetStyle(vcl::bsClear);
    canvas.DrawText(FDragText,
                    {rect.Left + DragImageTextLeft, rect.Top + DragImageTextGap, rect.Right - DragImageTextGap,
                     rect.Bottom - DragImageTextGap},
                    0);
}

bool TuiCustomGridTableController::MultiSelect() const {
    return DataController().MultiSelect();
}

void TuiCustomGridTableController::SelectRowsFromAnchor(int32_t rowIndex, bool keep) {
    TuiGridDataController& dataController = DataController();
    // The anchor is set to rowIndex only when none exists; keep is passed on to SelectFromAnchor.
    if (!dataController.IsSelectionAnchorSet()) {
        dataController.SetSelectionAnchor(rowIndex);
    }
    dataController.SelectFromAnchor(rowIndex, keep);
}

void TuiCustomGridTableController::SelectFocusedRecordOnly() {
    TuiGridDataController& dataController = DataController();
    const int32_t focused = dataController.GetFocusedRowIndex();
    // Nothing is done when the focused row is already the only selected row.
    if (dataController.GetSelectedRowCount() == 1 && dataController.IsRowSelected(focused)) {
        return;
    }
    dataController.BeginUpdate();
    try {
        dataController.ClearSelection();
        if (focused >= 0) {
            dataController.ChangeRowSelection(focused, true);
        }
    } catch (...) {
        // EndUpdate runs on both paths so begin and end calls stay paired.
        dataController.EndUpdate();
        throw;
    }
    dataController.EndUpdate();
}

void TuiCustomGridTableController::SelectOnMouseDown(int32_t rowIndex, vcl::TMouseButton /*button*/,
                                                     vcl::TShiftState shift) {
    FDeferredUnselectRow = -1;
    if (!MultiSelect() || rowIndex < 0) {
        return;
    }
    TuiGridDataController& dataController = DataController();
    const vcl::TShiftState modifiers = SelectionModifiers(shift);
    // Ctrl counts here only when CtrlTogglesSelection allows it.
    const bool ctrl = modifiers.Contains(vcl::ssCtrl) && CtrlTogglesSelection();
    if (modifiers.Contains(vcl::ssShift)) {
        // Shift extends from the anchor; with Ctrl it also keeps the rows already selected.
        SelectRowsFromAnchor(rowIndex, ctrl);
        return;
    }
    dataController.SetSelectionAnchor(rowIndex);
    // Clicking a row that is already selected defers the unselect to mouse up, so starting a drag
    // keeps the selection.
    if (dataController.IsRowSelected(rowIndex)) {
        FDeferredUnselectRow = rowIndex;
    } else if (ctrl) {
        dataController.ChangeRowSelection(rowIndex, true);
    } else {
        SelectFocusedRecordOnly();
    }
}

void TuiCustomGridTableController::SelectOnMouseUp(int32_t rowIndex, vcl::TShiftState shift) {
    const int32_t deferred = FDeferredUnselectRow;
    FDeferredUnselectRow = -1;
    // A release over another row, for example after a drag, leaves the selection as it is.
    if (deferred < 0 || deferred != rowIndex) {
        return;
    }
    if (shift.Contains(vcl::ssCtrl) && CtrlTogglesSelection()) {
        DataController().ChangeRowSelection(rowIndex, !DataController().IsRowSelected(rowIndex));
    } else {
        SelectFocusedRecordOnly();
    }
}

void TuiCustomGridTableController::SelectOnKey(uint16_t key, vcl::TShiftState shift) {
    const int32_t focused = DataController().GetFocusedRowIndex();
    if (focused < 0) {
        return;
    }
    const vcl::TShiftState modifiers = SelectionModifiers(shift);
    // Ctrl+Space toggles the focused row and swallows the space character that KeyPress would
    // receive next.
    if (key == VK_SPACE && modifiers == vcl::TShiftState{vcl::ssCtrl}) {
        DataController().ChangeRowSelection(focused, !DataController().IsRowSelected(focused));
        FSwallowNextKeyPress = true;
        return;
    }
    if (modifiers.Contains(vcl::ssShift)) {
        SelectRowsFromAnchor(focused, false);
        return;
    }
    DataController().SetSelectionAnchor(focused);
    // Ctrl alone moves the focus and anchor and leaves the selection unchanged; other keys select
    // only the focused row.
    if (modifiers != vcl::TShiftState{vcl::ssCtrl}) {
        SelectFocusedRecordOnly();
    }
}

void TuiCustomGridTableController::SelectAll() {
    DataController().SelectAll();
}

void TuiCustomGridTableController::ClearSelection() {
    DataController().ClearSelection();
}

void TuiCustomGridTableController::KeyDown(uint16_t& key, vcl::TShiftState shift) {
    // Incremental search gets the key first and consumes it.
    if (FIncSearch.KeyDown(key, shift)) {
        key = 0;
        return;
    }
    TuiGridListenerLink link(&GridView());
    // The pressed key is kept because HandleGridKey may set key to 0.
    const uint16_t pressed = key;
    const int32_t prevFocusedRow = DataController().GetFocusedRowIndex();
    HandleGridKey(key, shift);
    if (link.GridView() == nullptr) {
        key = 0;
        return;
    }
    const bool isCopyKey = shift.Contains(vcl::ssCtrl) && (pressed == VK_INSERT || pressed == 'C');
    const bool selectingKey = pressed == VK_SPACE || pressed == VK_PRIOR || pressed == VK_NEXT;
    // Selection follows when the focus moved or the key was Space, PageUp or PageDown, but not for
    // the copy keys Ctrl+C and Ctrl+Insert.
    if (MultiSelect() && !isCopyKey && (selectingKey || prevFocusedRow != DataController().GetFocusedRowIndex())) {
        SelectOnKey(pressed, shift);
    }
}

void TuiCustomGridTableController::KeyPress(char16_t& key) {
    // This consumes the character that follows a Ctrl+Space toggle.
    if (FSwallowNextKeyPress) {
        FSwallowNextKeyPress = false;
        key = 0;
    }
    if (key != 0 && FIncSearch.KeyPress(key)) {
        key = 0;
    }
    // A printable character opens the focused item's editor and is its first character.
    if (key >= u' ' && FFocusedItem != nullptr && FocusedRecord() != nullptr &&
        EditingController().OpenEditorByKey(FFocusedItem, key)) {
        key = 0;
    }
}

void TuiCustomGridTableController::DeleteWithConfirmation() {
    TuiGridDataController& dataController = DataController();
    if (!CanDelete() || !dataController.Provider().CanDelete()) {
        return;
    }
    const int32_t selected = dataController.GetSelectedRowCount();
    // Several rows are deleted in multi-select mode when more than one row is selected, or one row
    // that is not the focused one. One selected row that is also focused means deleting the
    // focused row.
    const bool several =
        MultiSelect() &&
        (selected > 1 || (selected == 1 && !dataController.IsRowSelected(dataController.GetFocusedRowIndex())));
    if (TableView().OptionsData().DeletingConfirmation()) {
        const rtl::UnicodeString text = LoadResStringText(several ? suiGridDeletingSelectedConfirmationText
                                                                  : suiGridDeletingFocusedConfirmationText);
        if (vcl::MessageDlgCentered(text, LoadResStringText(suiGridDeletingConfirmationCaption), vcl::mtConfirmation,
                                    {vcl::mbOK, vcl::mbCancel}) != vcl::mrOk) {
            return;
        }
    }
    if (several) {
        dataController.DeleteSelection();
    } else {
        dataController.DeleteFocused();
    }
}

bool TuiCustomGridTableController::WantsDialogKey(uint16_t key) {
    TuiCustomGridTableOptionsBehavior& behavior = TableView().OptionsBehavior();
    // Tab and Enter are claimed only when their options are set, and Escape only while a record is
    // being edited.
    return (key == VK_TAB && behavior.FocusCellOnTab()) || (key == VK_RETURN && behavior.GoToNextCellOnEnter()) ||
           (key == VK_ESCAPE && DataController().IsEditingRecord());
}

void TuiCustomGridTableController::CancelEditing() {
    TuiGridDataController& dataController = DataController();
    dataController.Cancel();
    const int32_t focused = dataController.GetFocusedRowIndex();
    // After a cancel leaves no record in editing, the focused row is selected again in
    // multi-select mode.
    if (!dataController.IsEditingRecord() && MultiSelect() && focused >= 0) {
        dataController.ChangeRowSelection(focused, true);
    }
}

void TuiCustomGridTableController::FocusNextControl(bool forward) {
    TuiGridSite& site = GridView().Site();
    if (vcl::TCustomForm* form = vcl::GetParentForm(&site)) {
        form->SelectNext(&site, forward, true);
    }
}

void TuiCustomGridTableController::HandleTabKey(vcl::TShiftState shift) {
    const bool forward = !shift.Contains(vcl::ssShift);
    const bool cycle = TableView().OptionsBehavior().FocusCellOnCycle();
    // Ctrl+Tab, or a Tab with no cell to step to, moves the focus to the next control on the form.
    if (shift.Contains(vcl::ssCtrl) || !StepFocusCell(forward, cycle)) {
        FocusNextControl(forward);
    }
}

TuiCustomGridRecord* TuiCustomGridTableController::FocusedRecord() const {
    return TableView().ViewData().GetRecordAt(DataController().GetFocusedRowIndex());
}

void TuiCustomGridTableController::HandleGridKey(uint16_t& key, vcl::TShiftState shift) {
    // The focused record sees the key first, unless the key comes from the editor. A key it sets
    // to 0 is consumed.
    if (TuiCustomGridRecord* record = FocusedRecord(); record != nullptr && !FEnterFromEditor) {
        record->StartEditingByKey(key, shift);
        if (key == 0) {
            return;
        }
    }
    const bool ctrlOnly = SelectionModifiers(shift) == vcl::TShiftState{vcl::ssCtrl};
    const bool shiftAtMost = (SelectionModifiers(shift) - vcl::TShiftState{vcl::ssShift}).IsEmpty();
    switch (key) {
    case VK_TAB:
        if (!TableView().OptionsBehavior().FocusCellOnTab() || shift.Contains(vcl::ssAlt)) {
            return;
        }
        HandleTabKey(shift);
        break;
    case VK_RETURN:
        if (!TableView().OptionsBehavior().GoToNextCellOnEnter() || !shiftAtMost) {
            return;
        }
        StepFocusCell(!shift.Contains(vcl::ssShift), TableView().OptionsBehavior().FocusCellOnCycle());
        break;
    case VK_PRIOR:
        GoToPrevPage(false);
        break;
    case VK_NEXT:
        GoToNextPage(false);
        break;
    case VK_ESCAPE:
        if (!DataController().IsEditingRecord()) {
            return;
        }
        CancelEditing();
        break;
    case VK_DELETE:
        if (!TableView().OptionsData().Deleting()) {
            return;
        }
        DeleteWithConfirmation();
        break;
    case 'A':
        if (!ctrlOnly) {
            return;
        }
        SelectAll();
        break;
    case VK_INSERT:
        // A plain Insert inserts when allowed. Otherwise it falls through, so Ctrl+Insert copies
        // like Ctrl+C and any other Insert returns unhandled.
        if (SelectionModifiers(shift).IsEmpty() && CanInsert()) {
            InsertOrAppendRecord(false);
            break;
        }
        [[fallthrough]];
    case 'C':
        if (!ctrlOnly) {
            return;
        }
        TableView().CopyToClipboard(false);
        break;
    default:
        // Unhandled keys go to the focused record, and key is left as the record leaves it.
        if (TuiCustomGridRecord* record = FocusedRecord()) {
            record->KeyDown(key, shift);
        }
        return;
    }
    // Each case that breaks here was handled, and the key is consumed.
    key = 0;
}

} // namespace ui
