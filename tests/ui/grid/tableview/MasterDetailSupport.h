#pragma once
// Orders and their lines: a master table view of orders on a grid, whose level has a "Lines" child level bound to a
// pattern table view; each order's clone holds that order's lines.

#include "rtl/variants/Variant.h"
#include "tests/ui/grid/GridTestSupport.h"
#include "ui/data/controller/uiCustomDataController.h"
#include "ui/grid/control/uiGridLevel.h"
#include "ui/grid/customtable/data/uiGridDataController.h"
#include "ui/grid/tableview/uiGridColumn.h"
#include "ui/grid/tableview/uiGridTableView.h"

namespace ui_test {

class MasterDetailTest : public GridOnFormTest {
protected:
    static constexpr int32_t OrderCount = 3;

    explicit MasterDetailTest(TFormPlacement placement = TFormPlacement::OffScreen) : GridOnFormTest(placement) {}

    void SetUp() override {
        GridOnFormTest::SetUp();
        Orders = new ui::TuiGridTableView(Form.get());
        Orders->SetName(u"Orders");
        OrdersLevel = &Grid->Levels().Add();
        OrdersLevel->SetGridView(Orders);
        Orders->CreateColumn()->SetCaption(u"Order");
        LinesLevel = &OrdersLevel->Add();
        LinesLevel->SetCaption(u"&Lines");
        Lines = new ui::TuiGridTableView(Form.get());
        LinesLevel->SetGridView(Lines);
        Lines->CreateColumn()->SetCaption(u"Product");
        Lines->CreateColumn()->SetCaption(u"Amount");
        Orders->BeginUpdate();
        Orders->DataController().SetRecordCount(OrderCount);
        for (int32_t record = 0; record < OrderCount; ++record) {
            Orders->DataController().SetValue(record, 0,
                                              rtl::Variant(u"Order " + rtl::UnicodeString(1, u'A' + record)));
        }
        Orders->EndUpdate();
    }

    // The clone that shows the order's lines, made on first request; nullptr when none is made.
    ui::TuiGridTableView* LinesOf(int32_t order, int32_t relation = 0) {
        return dynamic_cast<ui::TuiGridTableView*>(Orders->DataController().GetDetailLinkObject(order, relation));
    }
    // Gives the order lineCount lines.
    ui::TuiGridTableView* FillLines(int32_t order, int32_t lineCount) {
        ui::TuiGridTableView* clone = LinesOf(order);
        clone->BeginUpdate();
        clone->DataController().SetRecordCount(lineCount);
        for (int32_t line = 0; line < lineCount; ++line) {
            clone->DataController().SetValue(line, 0, rtl::Variant(u"Product"));
            clone->DataController().SetValue(line, 1, rtl::Variant(line + 1));
        }
        clone->EndUpdate();
        return clone;
    }
    void Expand(int32_t order, bool expanded = true) {
        Orders->DataController().ChangeDetailExpanding(order, expanded);
    }

    ui::TuiGridTableView* Orders = nullptr;
    ui::TuiGridTableView* Lines = nullptr;
    ui::TuiGridLevel* OrdersLevel = nullptr;
    ui::TuiGridLevel* LinesLevel = nullptr;
};

} // namespace ui_test
