#pragma once
// The items customization popup: a drop-down check list of a table view's items offered for customization, in item
// index order, each ticked while visible. Ticking shows or hides the item at once and keeps the entry; where the
// view's reordering rule allows it, dragged entries move their items to the drop place. The view's drop-down count
// limits the rows shown.

#include "ui/grid/customtable/customization/uiGridCustomizationPopup.h"

namespace ui {

class TuiCustomGridTableItem;
class TuiCustomGridTableView;

class TuiCustomGridItemsCustomizationPopup : public TuiCustomGridCustomizationPopup {
    RTL_DECLARE_CLASS(TuiCustomGridItemsCustomizationPopup, TuiCustomGridCustomizationPopup)
public:
    explicit TuiCustomGridItemsCustomizationPopup(TuiCustomGridTableView& gridView);

    TuiCustomGridTableView& TableView() const;

protected:
    void AddCheckListBoxItems(TuiCheckListBoxItems& entries) override;
    bool IsObjectChecked(rtl::TObject& object) const override;
    // The view's drop-down count and reordering rule.
    int32_t MaxDropDownCount() const override;
    bool ReorderingAllowed() const override;
    // An entry's item shows while ticked; a moved entry's item takes the index.
    void SetObjectCheck(rtl::TObject& object, bool checked) override;
    int32_t GetObjectIndex(rtl::TObject& object) const override;
    void MoveObject(rtl::TObject& object, int32_t index) override;
    void ObjectChanged(rtl::TObject& object) final;
    // The item changed through the popup.
    virtual void ItemChanged(TuiCustomGridTableItem& item) { (void)item; }
};

} // namespace ui
