#pragma once
// TuiGridTableViewNavigator: a table view as a navigator bar (its own or one outside the grid) sees it. The states come
// from the view's data controller and options, the sixteen actions go through the view's table controller: moving
// never appends, insert and append are the controller's new record, delete asks as the Del key does, edit opens the
// focused item's editor and post writes what the editor holds first. The view answers for it when asked for
// IuiNavigator.

#include "ui/editors/navigator/uiNavigatorInterfaces.h"

namespace ui {

class TuiCustomGridTableController;
class TuiCustomGridTableView;

class TuiGridTableViewNavigator : public IuiNavigator {
public:
    explicit TuiGridTableViewNavigator(TuiCustomGridTableView& view) : FView(view) {}
    virtual ~TuiGridTableViewNavigator() = default;

    // Lives as long as the view: not counted.
    bool QueryInterface(const rtl::TGUID& iid, void** object) override;
    int32_t AddRef() override { return -1; }
    int32_t Release() override { return -1; }

    bool CanAppend() override;
    bool CanDelete() override;
    bool CanEdit() override;
    bool CanInsert() override;
    bool IsActive() override;
    bool IsBof() override;
    bool IsBookmarkAvailable() override;
    bool IsEditing() override;
    bool IsEof() override;
    void ClearBookmark() override;
    void DoAction(int32_t buttonIndex) override;

private:
    TuiCustomGridTableController& Controller() const;
    void EditFocusedItem();
    void Post();

    TuiCustomGridTableView& FView;
};

} // namespace ui
