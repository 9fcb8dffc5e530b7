#pragma once
// A table view filling a grid on a form shown on screen, for tests that drive its cells with the pointer: the test
// adds its columns and data, then ShowData gives the view's site the focus; the pointer goes back to the screen's
// corner after each test.

#include "rtl/WindowsApi.h"
#include "tests/support/ui/MessagePump.h"
#include "tests/ui/grid/GridTestSupport.h"
#include "ui/grid/control/uiGridLevel.h"
#include "ui/grid/customtable/data/uiGridDataController.h"
#include "ui/grid/tableview/uiGridTableView.h"
#include "ui/grid/tableview/viewinfo/uiGridTableViewInfo.h"
#include "ui/grid/view/uiGridSite.h"

namespace ui_test {

class GridTableOnScreenTest : public GridOnFormTest {
protected:
    GridTableOnScreenTest() : GridOnFormTest(TFormPlacement::OnScreen) {}

    void SetUp() override {
        GridOnFormTest::SetUp();
        Grid->SetBounds(0, 0, 400, 300);
        View = new ui::TuiGridTableView(Form.get());
        Grid->Levels().Add().SetGridView(View);
    }
    void TearDown() override {
        SetCursorPos(0, 0);
        ProcessPendingMessages();
    }
    // The view shows what the test set up, its site focused.
    void ShowData() {
        ProcessPendingMessages();
        View->Site().SetFocus();
        ProcessPendingMessages();
    }

    ui::TuiGridDataController& Data() { return View->DataController(); }
    ui::TuiGridTableViewInfo& Layout() { return static_cast<ui::TuiGridTableViewInfo&>(View->ViewInfo()); }

    ui::TuiGridTableView* View = nullptr;
};

} // namespace ui_test
