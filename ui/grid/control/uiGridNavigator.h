#pragma once
// TuiGridNavigator: the grid as a navigator bar outside it sees it. Every query and action goes to the grid's
// focused view as that view answers for IuiNavigator; without a focused view (or with one that is no navigator's)
// the queries answer false and the actions do nothing. Navigators that show it register with the grid's
// NavigatorNotifier, which the grid refreshes when another view takes the focus. The grid answers for it when asked
// for IuiNavigator.

#include "ui/editors/navigator/uiNavigatorInterfaces.h"

namespace ui {

class TuiCustomGrid;

class TuiGridNavigator : public IuiNavigator {
public:
    explicit TuiGridNavigator(TuiCustomGrid& grid) : FGrid(grid) {}
    virtual ~TuiGridNavigator() = default;

    // Lives as long as the grid: not counted.
    bool QueryInterface(const rtl::TGUID& iid, void** object) override;
    int32_t AddRef() override { return -1; }
    int32_t Release() override { return -1; }

    bool CanAppend() override { return Ask(&IuiNavigator::CanAppend); }
    bool CanDelete() override { return Ask(&IuiNavigator::CanDelete); }
    bool CanEdit() override { return Ask(&IuiNavigator::CanEdit); }
    bool CanInsert() override { return Ask(&IuiNavigator::CanInsert); }
    bool IsActive() override { return Ask(&IuiNavigator::IsActive); }
    bool IsBof() override { return Ask(&IuiNavigator::IsBof); }
    bool IsBookmarkAvailable() override { return Ask(&IuiNavigator::IsBookmarkAvailable); }
    bool IsEditing() override { return Ask(&IuiNavigator::IsEditing); }
    bool IsEof() override { return Ask(&IuiNavigator::IsEof); }
    void ClearBookmark() override;
    void DoAction(int32_t buttonIndex) override;

private:
    // The focused view's navigator, or nullptr.
    IuiNavigator* FocusedNavigator() const;
    bool Ask(bool (IuiNavigator::*query)()) const;

    TuiCustomGrid& FGrid;
};

} // namespace ui
