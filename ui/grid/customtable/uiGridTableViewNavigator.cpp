/*
 * Answers a navigator bar's questions and button presses for a table view. Record states and
 * bookmarks come from the view's data controller, the Can queries from the table controller, and
 * DoAction routes each button index to a move, an edit step, a bookmark call or the filter
 * builder. Edit puts the record in edit before opening the focused item's editor, and post writes
 * the editor's value into the view before the data controller posts.
 */
#include "ui/grid/customtable/uiGridTableViewNavigator.h"

#include "ui/grid/customtable/controller/uiCustomGridTableController.h"
#include "ui/grid/customtable/controller/uiGridEditingController.h"
#include "ui/grid/customtable/data/uiGridDataController.h"
#include "ui/grid/customtable/uiCustomGridTableOptions.h"
#include "ui/grid/customtable/uiCustomGridTableView.h"

namespace ui {

// Hands out only IuiNavigator; the view owns this object, so AddRef and Release count nothing.
bool TuiGridTableViewNavigator::QueryInterface(const rtl::TGUID& iid, void** object) {
    return rtl::QueryInterfaceOf<IuiNavigator>(this, iid, object);
}

TuiCustomGridTableController& TuiGridTableViewNavigator::Controller() const {
    // The view's controller is taken to be a table controller; the static_cast does no check.
    return static_cast<TuiCustomGridTableController&>(FView.Controller());
}

bool TuiGridTableViewNavigator::CanAppend() {
    return Controller().CanAppend();
}

bool TuiGridTableViewNavigator::CanDelete() {
    return Controller().CanDelete();
}

bool TuiGridTableViewNavigator::CanEdit() {
    return Controller().CanEdit();
}

bool TuiGridTableViewNavigator::CanInsert() {
    return Controller().CanInsert();
}

bool TuiGridTableViewNavigator::IsActive() {
    return FView.DataController().Active();
}

bool TuiGridTableViewNavigator::IsBof() {
    return FView.DataController().IsAtFirstRecord();
}

bool TuiGridTableViewNavigator::IsBookmarkAvailable() {
    return FView.DataController().IsBookmarkAvailable();
}

bool TuiGridTableViewNavigator::IsEditing() {
    return FView.DataController().IsEditingRecord();
}

bool TuiGridTableViewNavigator::IsEof() {
    return FView.DataController().IsAtLastRecord();
}

void TuiGridTableViewNavigator::ClearBookmark() {
    FView.DataController().ClearBookmark();
}

void TuiGridTableViewNavigator::EditFocusedItem() {
    // The record goes into edit first, so the editor opens over a record already being edited;
    // with no focused item only the record is put in edit.
    FView.DataController().Edit();
    if (TuiCustomGridTableItem* item = Controller().FocusedItem()) {
        Controller().EditingController().OpenEditor(item);
    }
}

// What the open editor holds is the record's value before the record posts.
void TuiGridTableViewNavigator::Post() {
    FView.UpdateEditValue();
    FView.DataController().Post();
}

void TuiGridTableViewNavigator::DoAction(int32_t buttonIndex) {
    TuiCustomGridTableController& controller = Controller();
    TuiGridDataController& data = FView.DataController();
    // A button index outside the listed cases does nothing.
    switch (buttonIndex) {
    case nbiFirst:
        // Every move passes false to the controller.
        controller.GoToFirstRecord(false);
        break;
    case nbiPriorPage:
        controller.GoToPrevPage(false);
        break;
    case nbiPrior:
        controller.GoToPrevRecord(false);
        break;
    case nbiNext:
        controller.GoToNextRecord(false);
        break;
    case nbiNextPage:
        controller.GoToNextPage(false);
        break;
    case nbiLast:
        controller.GoToLastRecord(false);
        break;
    case nbiInsert:
    case nbiAppend:
        // Insert and append share one call: the flag is true only for nbiAppend.
        controller.InsertOrAppendRecord(buttonIndex == nbiAppend);
        break;
    case nbiDelete:
        // Goes through the controller's delete that asks for confirmation first.
        controller.DeleteWithConfirmation();
        break;
    case nbiEdit:
        EditFocusedItem();
        break;
    case nbiPost:
        Post();
        break;
    case nbiCancel:
        // The editing controller, when the table controller has one, drops its edited item before
        // the record's changes are cancelled.
        if (controller.HasEditingController()) {
            controller.EditingController().SetEditedItem(nullptr);
        }
        data.Cancel();
        break;
    case nbiRefresh:
        // Refresh and the bookmark buttons go straight to the data controller, without the table
        // controller.
        data.Refresh();
        break;
    case nbiSaveBookmark:
        data.SaveBookmarkAndNotify();
        break;
    case nbiGotoBookmark:
        data.GotoBookmark();
        break;
    case nbiFilter:
        FView.Filtering().ShowFilterBuilder();
        break;
    default:
        break;
    }
}

} // namespace ui
