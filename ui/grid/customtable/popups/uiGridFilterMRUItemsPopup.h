#pragma once
// TuiGridFilterMRUItemsPopup: the filter bar's drop-down of the view's recently used filters, one line per filter
// other than the current one, most recent first, its text standing where the bar's filter text stands. A click makes
// that filter the view's filter and moves it to the front of the recent filters.

#include "ui/grid/view/uiGridPopup.h"
#include "ui/grid/view/uiGridPopupListBox.h"

#include <cstdint>
#include <functional>

namespace ui {

class TuiCustomGridTableView;

class TuiGridFilterMRUItemsPopup : public TuiCustomGridPopup {
    RTL_DECLARE_CLASS(TuiGridFilterMRUItemsPopup, TuiCustomGridPopup)
public:
    // The owner's place in the view's site, asked each time it is needed.
    using TOwnerBoundsQuery = std::function<vcl::TRect()>;

    explicit TuiGridFilterMRUItemsPopup(TuiCustomGridTableView& gridView);

    TuiCustomGridTableView& TableView() const;
    void DropDown(TOwnerBoundsQuery ownerBounds);
    TuiGridPopupListBox& ListBox() const { return *FListBox; }
    // From the popup's left edge to its lines' text.
    virtual int32_t TextOffset() const;

protected:
    vcl::TRect GetOwnerBounds() const override;
    void InitPopup() override;
    virtual void FillList();
    virtual void ApplyFilter(int32_t index);

private:
    TOwnerBoundsQuery FOwnerBounds;
    TuiGridPopupListBox* FListBox; // owned as a component
};

} // namespace ui
