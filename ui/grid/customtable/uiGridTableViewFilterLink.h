#pragma once
// TuiGridTableViewFilterLink: a table view as the filter builder sees it. It lists the view's filterable items (those
// whose options allow filtering), each captioned by its AlternateCaption, else its Caption, and hands out the data
// controller's filter. The view answers for it when asked for IuiFilterControl.

#include "ui/editors/filtercontrol/uiFilterControlLink.h"

#include <vector>

namespace ui {

class TuiCustomGridTableItem;
class TuiCustomGridTableView;

class TuiGridTableViewFilterLink : public IuiFilterControl {
public:
    explicit TuiGridTableViewFilterLink(TuiCustomGridTableView& view) : FView(view) {}
    virtual ~TuiGridTableViewFilterLink() = default;

    // Lives as long as the view: not counted.
    bool QueryInterface(const rtl::TGUID& iid, void** object) override;
    int32_t AddRef() override { return -1; }
    int32_t Release() override { return -1; }

    rtl::UnicodeString ItemCaption(int32_t index) override;
    int32_t ItemCount() override;
    TuiFilterCriteria* FilterCriteria() override;
    rtl::TObject* ItemLinkAt(int32_t index) override;
    int32_t ItemIDAt(int32_t index) override;
    rtl::UnicodeString ItemNameAt(int32_t index) override;
    rtl::UnicodeString ItemFieldName(int32_t index) override;
    TuiCustomEditProperties* ItemProperties(int32_t index) override;
    const TuiValueType* ItemValueType(int32_t index) override;

    // The items that may be filtered, in index order.
    std::vector<TuiCustomGridTableItem*> FilterableItems() const;

private:
    TuiCustomGridTableView& FView;
};

} // namespace ui
