/*
 * Answers a navigator bar's queries and actions by finding the grid's focused view again on every
 * call and forwarding to that view's IuiNavigator. Ask turns a missing navigator into false, and
 * ClearBookmark and DoAction do nothing without one.
 */
#include "ui/grid/control/uiGridNavigator.h"

#include "ui/grid/control/uiCustomGrid.h"
#include "ui/grid/view/uiCustomGridView.h"

namespace ui {

bool TuiGridNavigator::QueryInterface(const rtl::TGUID& iid, void** object) {
    return rtl::QueryInterfaceOf<IuiNavigator>(this, iid, object);
}

IuiNavigator* TuiGridNavigator::FocusedNavigator() const {
    TuiCustomGridView* view = FGrid.FocusedView();
    IuiNavigator* navigator = nullptr;
    // navigator stays null unless the view answers for the interface.
    if (view == nullptr || !view->QueryInterface(IuiNavigator::IID, reinterpret_cast<void**>(&navigator))) {
        return nullptr;
    }
    return navigator;
}

bool TuiGridNavigator::Ask(bool (IuiNavigator::*query)()) const {
    IuiNavigator* navigator = FocusedNavigator();
    return navigator != nullptr && (navigator->*query)();
}

void TuiGridNavigator::ClearBookmark() {
    if (IuiNavigator* navigator = FocusedNavigator()) {
        navigator->ClearBookmark();
    }
}

void TuiGridNavigator::DoAction(int32_t buttonIndex) {
    if (IuiNavigator* navigator = FocusedNavigator()) {
        navigator->DoAction(buttonIndex);
    }
}

} // namespace ui
