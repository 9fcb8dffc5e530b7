#pragma once
// TuiGridColumnsCustomizationPopup: the table view's quick customization drop-down under the indicator's header
// item. Each column it shows, hides or moves is reported through the view's OnColumnPosChanged.

#include "ui/grid/customtable/customization/uiGridItemsCustomizationPopup.h"

namespace ui {

class TuiGridTableView;

class TuiGridColumnsCustomizationPopup : public TuiCustomGridItemsCustomizationPopup {
    RTL_DECLARE_CLASS(TuiGridColumnsCustomizationPopup, TuiCustomGridItemsCustomizationPopup)
public:
    explicit TuiGridColumnsCustomizationPopup(TuiGridTableView& gridView);

    TuiGridTableView& GridTableView() const;

protected:
    void ItemChanged(TuiCustomGridTableItem& item) override;
};

} // namespace ui
