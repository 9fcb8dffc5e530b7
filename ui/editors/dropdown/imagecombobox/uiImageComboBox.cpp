/*
 * Maps an image combo box's items to edit values and shows the selected item's text. It also
 * widens the popup list to its widest item unless the text is multi-line. A counter makes the
 * registration of the properties class and its filter helper happen once across paired initialise
 * and finalise calls.
 */
#include "ui/editors/dropdown/imagecombobox/uiImageComboBox.h"

#include "ui/editors/dropdown/imagecombobox/uiFilterImageComboBoxHelper.h"
#include "ui/editors/filter/uiFilterEditHelper.h"
#include "ui/editors/framework/control/uiEditDataBinding.h"
#include "ui/editors/framework/strings/uiEditConsts.h"

#include <algorithm>
#include <cstdint>

namespace ui {

namespace {

// Counts the calls to InitializeImageComboBoxUnit that are not yet matched by a finalise call.
int32_t& ImageComboBoxUnitStarts() {
    static int32_t starts = 0;
    return starts;
}

} // namespace

const rtl::TMetaclass& TuiCustomImageComboBoxProperties::GetContainerClass() const {
    return TuiImageComboBox::StaticClass();
}

rtl::Variant TuiCustomImageComboBox::LookupItemToValue(int32_t index) {
    TuiImageComboBoxItems& items = GetImageComboProperties().Items();
    // An index outside the items, such as -1, yields Null.
    return index >= 0 && index < items.Count() ? items.Items(index).Value() : rtl::Variant::Null();
}

// Showing the value that the current item follows is no edit: the change flags stay as they were.
void TuiCustomImageComboBox::UpdateDisplay() {
    // The flags saved here are restored below, so syncing the lookup with the value does not count
    // as an edit. The binding is still told when the selected item moves.
    SaveChangeFlags();
    const int32_t oldIndex = GetItemIndex();
    ImageLookupData().SyncWithValue(EditValue());
    if (GetItemIndex() != oldIndex) {
        DataBinding().NotifyUserChange();
    }
    RestoreChangeFlags();
    ResetLookupState();
    TuiCustomImageComboBoxProperties& properties = GetImageComboProperties();
    const int32_t index = GetItemIndex();
    rtl::UnicodeString text;
    int32_t imageIndex = -1;
    // With no selected index, the item is looked up by the edit value instead.
    properties.GetDisplayInfo(index >= 0 ? &properties.Items().Items(index) : properties.FindItemByValue(EditValue()),
                              text, false, imageIndex);
    SetDisplayValue(rtl::Variant(text));
}

vcl::TSize TuiCustomImageComboBox::GetPopupContentSize() {
    vcl::TSize size = TuiCustomComboBox::GetPopupContentSize();
    TuiImageComboBoxListBox* list = ImageLookupData().ImageListBox();
    if (list == nullptr) {
        return size;
    }
    // Multi-line text sets the width to 0; otherwise the popup is at least as wide as the widest
    // item.
    size.cx = GetImageComboProperties().MultiLineText() ? 0 : std::max(size.cx, list->GetMaxItemWidth());
    return size;
}

void InitializeImageComboBoxUnit() {
    // Only the first call registers; later calls just raise the count.
    if (ImageComboBoxUnitStarts()++ != 0) {
        return;
    }
    GetEditPropertiesRegistry().Register(&TuiImageComboBoxProperties::StaticClass(),
                                         LoadResStringText(suiSEditRepositoryImageComboBoxItem));
    GetFilterEditsController().RegisterHelper(TuiImageComboBoxProperties::StaticClass(),
                                              TuiFilterImageComboBoxHelper::Instance());
}

void FinalizeImageComboBoxUnit() {
    // A count already at 0 is left alone. Only the call that brings the count to 0 unregisters, in
    // reverse order of registration.
    if (ImageComboBoxUnitStarts() == 0 || --ImageComboBoxUnitStarts() != 0) {
        return;
    }
    UnregisterFilterEditHelper(TuiImageComboBoxProperties::StaticClass(), TuiFilterImageComboBoxHelper::Instance());
    GetEditPropertiesRegistry().Unregister(&TuiImageComboBoxProperties::StaticClass());
}

} // namespace ui
