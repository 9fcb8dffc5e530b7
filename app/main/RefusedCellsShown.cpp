#include "app/main/RefusedCellsShown.h"

#include "app/invoice/InvoiceRecords.h"
#include "app/invoice/RefusedCells.h"
#include "ui/core/styles/uiStyles.h"
#include "ui/grid/customtable/data/uiCustomGridTableViewData.h"
#include "ui/grid/tableview/uiGridColumn.h"
#include "ui/grid/tableview/uiGridTableView.h"
#include "ui/grid/tableview/uiGridTableViewStyles.h"

namespace app {

namespace {

// The fill of a spreadsheet program's "bad" cells, light red; the text keeps its colour, dark on it.
constexpr vcl::TColor MarkColor = 0xCEC7FF;

} // namespace

TRefusedCellsShown::TRefusedCellsShown(ui::TuiGridTableView& view, const TRefusedCells& refusedCells)
    : FView(view), FRefusedCells(refusedCells), FMarkStyle(std::make_unique<ui::TuiStyle>(nullptr)) {
    FMarkStyle->SetColor(MarkColor);
    FView.Styles().SetOnGetContentStyle([this](ui::TuiCustomGridTableView&, ui::TuiCustomGridRecord* record,
                                               ui::TuiCustomGridTableItem*, ui::TuiStyle*& style) {
        if (record != nullptr && FRefusedCells.FirstItem(record->RecordIndex())) {
            style = FMarkStyle.get();
        }
    });
}

TRefusedCellsShown::~TRefusedCellsShown() {
    FView.Styles().SetOnGetContentStyle(nullptr);
    for (int32_t item = iiProductName; IsWrittenToInvoiceFile(item); ++item) {
        FView.Columns(item)->SetOnGetDisplayText(nullptr);
    }
}

void TRefusedCellsShown::ShowTexts() {
    for (int32_t item = iiProductName; IsWrittenToInvoiceFile(item); ++item) {
        ui::TuiGridGetDisplayTextEvent handler;
        if (FRefusedCells.HasItem(item)) {
            handler = [this](ui::TuiCustomGridTableItem& sender, ui::TuiCustomGridRecord* record,
                             rtl::UnicodeString& text) {
                if (record == nullptr) {
                    return;
                }
                if (const rtl::UnicodeString* written = FRefusedCells.Written(record->RecordIndex(), sender.Index())) {
                    text = *written;
                }
            };
        }
        FView.Columns(item)->SetOnGetDisplayText(std::move(handler));
    }
}

} // namespace app
