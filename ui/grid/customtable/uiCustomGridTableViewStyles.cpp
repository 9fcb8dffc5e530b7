/*
 * Works out the draw parameters of a table view's styles and of its items' content style. An
 * item's content defaults are filled from the view's content lookup, which first asks the
 * OnGetContentStyle handler for a style. It then uses ContentEven or ContentOdd when the one for
 * the record's parity is assigned, and vsContent otherwise. The vsContent defaults themselves pick
 * the painter's even or odd colours by record index. The Selection and Inactive defaults start
 * from the cell's content parameters and then replace both colours. Setting a content-style
 * handler marks the view or the item changed.
 */
#include "ui/grid/customtable/uiCustomGridTableViewStyles.h"

#include "ui/core/graphics/uiDrawParams.h"
#include "ui/core/painters/uiLookAndFeelPainters.h"
#include "ui/grid/customtable/controller/uiCustomGridTableController.h"
#include "ui/grid/customtable/data/uiCustomGridTableViewData.h"
#include "ui/grid/customtable/items/uiCustomGridTableItem.h"
#include "ui/grid/customtable/uiCustomGridTableView.h"

namespace ui {

namespace {

// The record a style lookup was asked for: the record itself or the record of a cell position.
TuiCustomGridRecord* RecordOfStyleData(rtl::TObject* data) {
    if (auto* cellPos = dynamic_cast<TuiGridDataCellPos*>(data)) {
        // A TuiGridDataCellPos gives its record; any other object is tried as a record, and
        // anything else gives nullptr.
        return cellPos->GridRecord;
    }
    return dynamic_cast<TuiCustomGridRecord*>(data);
}

// The style an OnGetContentStyle handler names, or nullptr.
TuiStyle* HandlerContentStyle(const TuiGridGetCellStyleEvent& handler, TuiCustomGridTableView& gridView,
                              TuiCustomGridRecord* record, TuiCustomGridTableItem* item) {
    TuiStyle* style = nullptr;
    // The handler is called only with a record and an assigned handler. The style starts as
    // nullptr, so a handler that names none leaves the result nullptr.
    if (record && handler) {
        handler(gridView, record, item, style);
    }
    return style;
}

} // namespace

TuiCustomGridTableViewStyles::TuiCustomGridTableViewStyles(TuiCustomGridTableView& gridView)
    : TuiCustomGridViewStyles(gridView) {}

TuiCustomGridTableViewStyles::TuiCustomGridTableViewStyles(rtl::TPersistent* owner) : TuiCustomGridViewStyles(owner) {}

TuiCustomGridTableView& TuiCustomGridTableViewStyles::TableView() const {
    // The set's view is taken to be a table view. GetDefaultDrawParams checks that a view exists
    // before calling this.
    return static_cast<TuiCustomGridTableView&>(*GetGridView());
}

void TuiCustomGridTableViewStyles::Assign(const rtl::TPersistent* source) {
    if (const auto* styles = dynamic_cast<const TuiCustomGridTableViewStyles*>(source)) {
        // The handler is copied through SetOnGetContentStyle, which also reports a change, before
        // the base Assign copies the rest.
        SetOnGetContentStyle(styles->FOnGetContentStyle);
    }
    TuiCustomGridViewStyles::Assign(source);
}

void TuiCustomGridTableViewStyles::SetOnGetContentStyle(TuiGridGetCellStyleEvent handler) {
    FOnGetContentStyle = std::move(handler);
    ReportViewChanged();
}

void TuiCustomGridTableViewStyles::ReportViewChanged() {
    // A set that belongs to no view, such as one in a style sheet, reports nothing.
    if (TuiCustomGridView* gridView = GetGridView()) {
        gridView->Changed(0);
    }
}

void TuiCustomGridTableViewStyles::GetDefaultDrawParams(int32_t index, rtl::TObject* data, TuiDrawParams& params) {
    // The base defaults come first, and the cases below override only the fields they set. Without
    // a view, only the base defaults apply.
    TuiCustomGridViewStyles::GetDefaultDrawParams(index, data, params);
    if (!GetGridView()) {
        return;
    }
    const TuiCustomLookAndFeelPainter& painter = *TableView().LookAndFeelPainter();
    switch (index) {
    case vsContent:
        // With a record, the defaults recurse by parity: record index 4 gives vsContentEven and 5
        // gives vsContentOdd. The recursion passes nullptr as the data, so it lands in the plain
        // even or odd case.
        if (const TuiCustomGridRecord* record = dynamic_cast<TuiCustomGridRecord*>(data)) {
            GetDefaultDrawParams(record->Index() % 2 == 0 ? vsContentEven : vsContentOdd, nullptr, params);
        } else {
            params.Color = painter.ContentColor();
            params.TextColor = painter.ContentTextColor();
        }
        break;
    case vsContentEven:
        params.Color = painter.ContentEvenColor();
        params.TextColor = painter.ContentTextColor();
        break;
    case vsContentOdd:
        params.Color = painter.ContentOddColor();
        params.TextColor = painter.ContentTextColor();
        break;
    case vsFilterBox:
        params.Color = painter.FilterBoxColor();
        params.TextColor = painter.FilterBoxTextColor();
        break;
    case vsInactive:
    case vsSelection:
        // With a cell position, the cell's content parameters are filled first; Color and
        // TextColor are then overwritten, so only the other fields keep the content values.
        if (auto* cellPos = dynamic_cast<TuiGridCellPos*>(data)) {
            GetDataCellParams(cellPos->GridRecord, cellPos->Item, params);
        }
        params.Color = index == vsInactive ? painter.FaceColor() : painter.SelectionColor();
        params.TextColor = index == vsInactive ? painter.FaceTextColor() : painter.SelectionTextColor();
        break;
    case vsIncSearch:
        params.Color = vcl::clDefault;
        params.TextColor = vcl::clDefault;
        break;
    default:
        break;
    }
}

void TuiCustomGridTableViewStyles::GetContentParams(TuiCustomGridRecord* record, TuiCustomGridTableItem* item,
                                                    TuiDrawParams& params) {
    // The handler's style is passed to each resolve below. ContentEven or ContentOdd is used only
    // when the style for the record's parity is assigned. For example, record index 3 with
    // ContentOdd unassigned falls to vsContent with the record as data, whose defaults still take
    // the odd colours.
    TuiStyle* handlerStyle = HandlerContentStyle(FOnGetContentStyle, TableView(), record, item);
    if (record) {
        const bool even = record->Index() % 2 == 0;
        if ((even && ContentEven()) || (!even && ContentOdd())) {
            // The cell position lives on the stack for this one resolve only.
            TuiGridDataCellPos cellPos(record, item);
            ResolveDrawParams(even ? vsContentEven : vsContentOdd, &cellPos, handlerStyle, params);
            return;
        }
    }
    ResolveDrawParams(vsContent, record, handlerStyle, params);
}

void TuiCustomGridTableViewStyles::GetDataCellParams(TuiCustomGridRecord* record, TuiCustomGridTableItem* item,
                                                     TuiDrawParams& params) {
    // An item's own styles decide, and they reach back to this set's GetContentParams for their
    // defaults.
    if (item) {
        item->Styles().GetContentParams(record, params);
    } else {
        GetContentParams(record, nullptr, params);
    }
}

void TuiCustomGridTableViewStyles::GetSelectionParams(TuiCustomGridRecord* record, TuiCustomGridTableItem* item,
                                                      TuiDrawParams& params) {
    TuiGridCellPos cellPos(record, item);
    // The row a drag from elsewhere rests on shows as selected in a focused view.
    const auto* controller = dynamic_cast<const TuiCustomGridTableController*>(TableView().ExistingController());
    const bool dragHighlighted =
        record != nullptr && controller != nullptr && controller->DragHighlightedRow() == record->Index();
    // The data is the cell position only when there is a record. With nullptr, the Selection and
    // Inactive defaults skip the cell's content parameters. The bitmap is cleared after resolving,
    // so the selection never draws one.
    ResolveDrawParams(TableView().HasFocus() || dragHighlighted ? vsSelection : vsInactive, record ? &cellPos : nullptr,
                      nullptr, params);
    params.Bitmap = nullptr;
}

TuiCustomGridTableItemStyles::TuiCustomGridTableItemStyles(TuiCustomGridTableItem& item)
    : TuiCustomGridStyles(&item), FItem(item) {}

TuiCustomGridView* TuiCustomGridTableItemStyles::GetGridView() const {
    // The item's view may be nullptr, so every lookup here checks it.
    return FItem.GridView();
}

void TuiCustomGridTableItemStyles::Assign(const rtl::TPersistent* source) {
    if (const auto* styles = dynamic_cast<const TuiCustomGridTableItemStyles*>(source)) {
        SetOnGetContentStyle(styles->FOnGetContentStyle);
    }
    TuiCustomGridStyles::Assign(source);
}

void TuiCustomGridTableItemStyles::SetOnGetContentStyle(TuiGridGetCellStyleEvent handler) {
    FOnGetContentStyle = std::move(handler);
    FItem.Changed(0);
}

void TuiCustomGridTableItemStyles::GetDefaultDrawParams(int32_t index, rtl::TObject* data, TuiDrawParams& params) {
    TuiCustomGridTableView* gridView = FItem.GridView();
    // The item's content defaults come from the view's GetContentParams with this item, so the
    // view's handler and content styles fill what the item's style leaves unset. The data may be a
    // record or a cell position, and RecordOfStyleData accepts both.
    if (index == isContent && gridView) {
        gridView->Styles().GetContentParams(RecordOfStyleData(data), &FItem, params);
        return;
    }
    TuiCustomGridStyles::GetDefaultDrawParams(index, data, params);
}

void TuiCustomGridTableItemStyles::GetContentParams(TuiCustomGridRecord* record, TuiDrawParams& params) {
    // The item's own handler is asked only when the item has a view; then isContent is resolved
    // with the record as the data.
    TuiStyle* handlerStyle = nullptr;
    if (TuiCustomGridTableView* gridView = FItem.GridView()) {
        handlerStyle = HandlerContentStyle(FOnGetContentStyle, *gridView, record, &FItem);
    }
    ResolveDrawParams(isContent, record, handlerStyle, params);
}

} // namespace ui
