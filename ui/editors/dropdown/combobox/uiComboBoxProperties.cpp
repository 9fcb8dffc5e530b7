/*
 * Copies, checks and maps combo box settings, and makes the lookup data, view data and view info
 * that the editor and its painting use. Assign copies the drop-down fields and then the combo box
 * fields inside one update, so change notifications collect until EndUpdate. The list style
 * decides the text editing style.
 */
#include "ui/editors/dropdown/combobox/uiComboBoxProperties.h"

#include "ui/editors/dropdown/combobox/uiComboBoxListBox.h"
#include "ui/editors/dropdown/combobox/uiComboBoxViewData.h"
#include "ui/editors/dropdown/combobox/uiComboBoxViewInfo.h"

namespace ui {

void TuiCustomComboBoxProperties::Assign(const rtl::TPersistent* source) {
    const auto* combo = dynamic_cast<const TuiCustomComboBoxProperties*>(source);
    if (combo == nullptr) {
        TuiCustomDropDownEditProperties::Assign(source);
        return;
    }
    // EndUpdate runs on the normal path and on the throwing one, so the update count stays
    // balanced.
    BeginUpdate();
    try {
        TuiCustomDropDownEditProperties::Assign(source);
        SetDropDownListStyle(combo->FDropDownListStyle);
        SetDropDownRows(combo->FDropDownRows);
        SetItemHeight(combo->FItemHeight);
        SetRevertable(combo->FRevertable);
        // The handlers are stored directly, without SetAndNotify, so they raise no change
        // notification of their own.
        FOnDrawItem = combo->FOnDrawItem;
        FOnMeasureItem = combo->FOnMeasureItem;
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

void TuiCustomComboBoxProperties::SetDropDownRows(int32_t value) {
    // 0 or a negative count is ignored and the previous row count stays.
    if (value > 0) {
        SetAndNotify(FDropDownRows, value);
    }
}

TuiTextEditingStyle TuiCustomComboBoxProperties::GetEditingStyle() const {
    // lsEditList, and any value outside the three, gives free text.
    switch (FDropDownListStyle) {
    case lsEditFixedList:
        return tesListAssisted;
    case lsFixedList:
        return tesListOnly;
    case lsEditList:
        break;
    }
    return tesFree;
}

std::unique_ptr<TuiCustomTextEditLookupData>
TuiCustomComboBoxProperties::CreateLookupData(TuiTextEditLookupOwner* owner) const {
    return std::make_unique<TuiComboBoxLookupData>(owner);
}

std::unique_ptr<TuiCustomEditViewData> TuiCustomComboBoxProperties::CreateViewData(TuiCustomEditStyle& style,
                                                                                   bool isInplace, bool extraFlag) {
    // extraFlag is only passed on into the view data's ExtraFlag field.
    auto viewData = std::make_unique<TuiCustomComboBoxViewData>(*this, style, isInplace);
    viewData->ExtraFlag = extraFlag;
    return viewData;
}

std::unique_ptr<TuiCustomEditViewInfo> TuiCustomComboBoxProperties::CreateViewInfo() const {
    return std::make_unique<TuiCustomComboBoxViewInfo>();
}

} // namespace ui
