#pragma once
// The table views' customization form: an items page (shown while the view lets items move) with a list of the
// items the user hid, which can be dragged back onto the view. TuiCustomGridTableItemsListBox is that list: the
// view's movable items offered for customization and not visible, in item index order, each with its caption and the
// item as its object.

#include "ui/grid/view/uiGridCustomizationForm.h"
#include "ui/grid/view/uiGridItemsListBox.h"

namespace ui {

class TuiCustomGridTableView;
class TuiTabSheet;

class TuiCustomGridTableItemsListBox : public TuiCustomGridItemsListBox {
    RTL_DECLARE_CLASS(TuiCustomGridTableItemsListBox, TuiCustomGridItemsListBox)
public:
    TuiCustomGridTableItemsListBox(rtl::TComponent* owner, TuiCustomGridTableView& gridView);

    TuiCustomGridTableView& GridTableView() const;

protected:
    void FillItems(rtl::TStringList& items) override;
};

class TuiCustomGridTableCustomizationForm : public TuiCustomGridCustomizationForm {
    RTL_DECLARE_CLASS(TuiCustomGridTableCustomizationForm, TuiCustomGridCustomizationForm)
public:
    explicit TuiCustomGridTableCustomizationForm(TuiCustomGridController& controller);

    TuiCustomGridTableView& GridTableView() const;
    // nullptr before Init.
    TuiCustomGridTableItemsListBox* ItemsListBox() const { return FItemsListBox; }
    TuiTabSheet* ItemsPage() const { return FItemsPage; }
    // The list is filled anew.
    void RefreshData() override;

protected:
    void CreateControls() override;
    void InitPageControl() override;
    virtual TuiCustomGridTableItemsListBox* CreateItemsListBox() = 0;
    virtual rtl::UnicodeString GetItemsPageCaption() const = 0;
    // The view's ItemMoving.
    virtual bool GetItemsPageVisible() const;

private:
    TuiCustomGridTableItemsListBox* FItemsListBox = nullptr; // owned as a component
    TuiTabSheet* FItemsPage = nullptr;                       // owned as a component
};

} // namespace ui
