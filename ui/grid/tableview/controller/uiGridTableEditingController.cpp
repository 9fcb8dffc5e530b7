/*
 * Specializes the grid's editing controller for the table view so one editor serves data cells,
 * special rows and the filter row. Each override first asks FocusedFilterRow whether the filter
 * row holds the focus; if it does not, the override defers to the base controller. In the filter
 * row, values travel between the editor and the row's per-column conditions through ReadEditValue
 * and WriteEditValue. EditValueChanged calls WriteEditValue on each change while
 * FApplyingImmediately is set, which keeps that write out of the recent-filter list and blocks
 * nested re-entry. Editor placement is read from the calculated view info, either the focused data
 * row's cell or a column header's span inside a focused special row.
 */
#include "ui/grid/tableview/controller/uiGridTableEditingController.h"

#include "rtl/WindowsApi.h"
#include "rtl/core/FlagScope.h"
#include "rtl/text/StringList.h"
#include "rtl/variants/VariantConversions.h"
#include "ui/data/controller/filtering/uiDataFilter.h"
#include "ui/data/values/uiValueType.h"
#include "ui/editors/filter/uiFilterControlOperators.h"
#include "ui/editors/filter/uiFilterEditHelper.h"
#include "ui/editors/framework/control/uiEditDataBinding.h"
#include "ui/editors/text/textedit/uiFilterTextEditHelper.h"
#include "ui/editors/text/textedit/uiTextEdit.h"
#include "ui/editors/text/textedit/uiTextEditProperties.h"
#include "ui/grid/customtable/data/uiCustomGridTableViewData.h"
#include "ui/grid/customtable/data/uiGridDataController.h"
#include "ui/grid/customtable/filtering/uiGridFilterValueList.h"
#include "ui/grid/customtable/items/uiCustomGridTableItemOptions.h"
#include "ui/grid/customtable/items/uiGridItemDataBinding.h"
#include "ui/grid/customtable/uiCustomGridTableOptions.h"
#include "ui/grid/tableview/controller/uiGridTableController.h"
#include "ui/grid/tableview/uiGridColumn.h"
#include "ui/grid/tableview/uiGridRows.h"
#include "ui/grid/tableview/uiGridTableBehaviorAndFiltering.h"
#include "ui/grid/tableview/uiGridTableOptions.h"
#include "ui/grid/tableview/uiGridTableView.h"
#include "ui/grid/tableview/viewinfo/uiGridColumnHeaderViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridDataCellViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridDataRowViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridNewItemRowViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridTableViewInfo.h"

#include <algorithm>
#include <memory>

namespace ui {

namespace {

// The editor keeps a pixel outside the cell's content, within the rows area's right and bottom edges; nothing when
// the cell lies outside the area.
vcl::TRect EditorBoundsInArea(const vcl::TRect& content, const vcl::TRect& area) {
    // Example: content (10,20,60,40) in area (0,0,55,100) gives (9,19,55,41). Left and top grow by
    // one, and the right edge is clipped to the area's 55.
    const vcl::TRect bounds{content.Left - 1, content.Top - 1, std::min(content.Right + 1, area.Right),
                            std::min(content.Bottom + 1, area.Bottom)};
    // Touching edges count as no overlap. Left and top are never clipped, so a cell partly left of
    // the area keeps its outside part.
    if (bounds.Right <= area.Left || bounds.Bottom <= area.Top || bounds.Left >= area.Right ||
        bounds.Top >= area.Bottom) {
        return {};
    }
    return bounds;
}

} // namespace

TuiGridTableEditingController::TuiGridTableEditingController(TuiGridTableController& controller)
    : TuiGridEditingController(controller) {}

TuiGridTableView& TuiGridTableEditingController::GridTableView() const {
    // Precondition: the owning view is a TuiGridTableView, since the static_cast does not check
    // it.
    return static_cast<TuiGridTableView&>(TableView());
}

TuiGridFilterRow* TuiGridTableEditingController::FocusedFilterRow() const {
    // The row exists while the view shows it, and still while it gives the focus up on being hidden.
    TuiGridFilterRow* filterRow = static_cast<TuiGridViewData&>(TableView().ViewData()).FilterRow();
    // A filter row that exists but is not selected counts as unfocused, so every override falls
    // back to the base controller's record editing.
    return filterRow != nullptr && filterRow->GetSelected() ? filterRow : nullptr;
}

vcl::TRect TuiGridTableEditingController::SpecialRowCellBounds() const {
    const auto& viewInfo = static_cast<const TuiGridTableViewInfo&>(TableView().ViewInfo());
    const TuiCustomGridRecord* focused = Controller().FocusedRecord();
    for (int32_t position = 0; position < viewInfo.SpecialRowCount(); ++position) {
        const TuiGridNewItemRowViewInfo& row = viewInfo.SpecialRows(position);
        // Special rows are matched to the focus by comparing record pointers.
        if (row.GridRecord() != focused) {
            continue;
        }
        for (int32_t i = 0; i < viewInfo.ColumnHeaderCount(); ++i) {
            const TuiGridColumnHeaderViewInfo& header = viewInfo.ColumnHeaders(i);
            // Columns are matched by address with the edited item.
            if (&header.Column() == EditedItem()) {
                const vcl::TRect content = row.ContentBounds();
                // The header's span, inset one pixel on each side, is pushed back out by
                // EditorBoundsInArea. Example: header 100..180, content top 30 and bottom 50 give
                // cell (101,31,179,49), then bounds (100,30,180,50), clipped to the row's content.
                const vcl::TRect cell{header.Bounds().Left + 1, content.Top + 1, header.Bounds().Right - 1,
                                      content.Bottom - 1};
                return EditorBoundsInArea(cell, row.ContentBounds());
            }
        }
    }
    return {};
}

vcl::TRect TuiGridTableEditingController::GetEditorBounds() const {
    const auto& viewInfo = static_cast<const TuiGridTableViewInfo&>(TableView().ViewInfo());
    // Before layout, or with no edited column, the editor has no place.
    if (!viewInfo.IsCalculated() || EditedItem() == nullptr) {
        return {};
    }
    // A focused special row is measured from the column headers rather than from data cells.
    if (GridTableView().Controller().IsSpecialRowFocused()) {
        return SpecialRowCellBounds();
    }
    // The cast yields nullptr when the focused record has no laid-out row or its row view info is
    // not a data row.
    const auto* row = dynamic_cast<const TuiGridDataRowViewInfo*>(
        viewInfo.RowOfRecord(TableView().DataController().GetFocusedRowIndex()));
    if (row == nullptr) {
        return {};
    }
    for (int32_t i = 0; i < row->CellCount(); ++i) {
        const TuiGridDataCellViewInfo& cell = row->Cells(i);
        if (&cell.Column() == EditedItem()) {
            // Unlike a special row, a data row's editor is clipped to the whole rows area.
            return EditorBoundsInArea(cell.ContentBounds(), viewInfo.Placement().RowsAreaBounds);
        }
    }
    return {};
}

bool TuiGridTableEditingController::CanEditItem(TuiCustomGridTableItem& item) {
    if (FocusedFilterRow() == nullptr) {
        return TuiGridEditingController::CanEditItem(item);
    }
    // In the filter row the base rules are replaced. The column must be visible and allow
    // filtering itself, and the view must allow item filtering.
    return item.Visible() && item.Options().Filtering() && TableView().OptionsCustomize().ItemFiltering();
}

bool TuiGridTableEditingController::AppliesImmediately() const {
    // Any apply mode other than fracImmediately, such as fracOnCellExit, gives false.
    return FocusedFilterRow() != nullptr && GridTableView().FilterRow().ApplyChanges() == fracImmediately;
}

bool TuiGridTableEditingController::FiltersByLike(TuiCustomGridTableItem& item, TuiCustomEditProperties& properties) {
    // The helper is found by the properties' class, and without one LIKE counts as unsupported.
    const TuiCustomFilterEditHelper* helper = GetFilterEditsController().HelperForProperties(properties.ClassType());
    return helper != nullptr &&
           helper->GetSupportedOperators(properties, item.DataBinding().ValueTypeClass(), false).test(fcopLike);
}

rtl::Variant TuiGridTableEditingController::ReadEditValue(TuiCustomGridTableItem& item,
                                                          TuiCustomEditProperties& properties) {
    TuiGridFilterRow* filterRow = FocusedFilterRow();
    if (filterRow == nullptr) {
        return TuiGridEditingController::ReadEditValue(item, properties);
    }
    const rtl::Variant value = filterRow->GetValue(item.Index());
    // Only in immediate mode can a stored text carry the wildcard that WriteEditValue appended;
    // otherwise the condition is shown as stored.
    if (!AppliesImmediately() || !rtl::VarIsStr(value) || !FiltersByLike(item, properties)) {
        return value;
    }
    // The editor shows the prefix the user typed, without the wildcard typing added.
    rtl::UnicodeString text = rtl::VarToStr(value);
    const TuiDataFilterCriteria* filter = item.DataBinding().Filter();
    // Example, with '%' as the wildcard: the stored "ab%" shows as "ab". At most one trailing
    // wildcard is removed.
    if (filter != nullptr && !text.empty() && text.back() == filter->PercentWildcard()) {
        text.pop_back();
    }
    return rtl::Variant(text);
}

void TuiGridTableEditingController::WriteEditValue(TuiCustomGridTableItem& item, TuiCustomEditProperties& properties,
                                                   const rtl::Variant& value) {
    TuiGridFilterRow* filterRow = FocusedFilterRow();
    if (filterRow == nullptr) {
        TuiGridEditingController::WriteEditValue(item, properties, value);
        return;
    }
    // The conversion may raise rtl::EVariantError before the row is touched.
    rtl::Variant condition = ValueOfItemType(item, value);
    const TuiDataFilterCriteria* filter = item.DataBinding().Filter();
    if (filter != nullptr && AppliesImmediately() && rtl::VarIsStr(value) && FiltersByLike(item, properties)) {
        // Typed text filters as a prefix while it is typed.
        const rtl::UnicodeString text = rtl::VarToStr(value);
        // Example: "ab" becomes "ab%", "ab%" stays as it is, and an empty text stays empty, which
        // clears the condition.
        if (!text.empty() && text.back() != filter->PercentWildcard()) {
            condition = rtl::Variant(text + filter->PercentWildcard());
        }
    }
    filterRow->SetValue(item.Index(), condition);
    // Writes made from EditValueChanged run with the flag set, so only other writes add an MRU
    // entry rather than one per keystroke.
    if (!FApplyingImmediately) {
        GridTableView().Filtering().AddFilterToMRU();
    }
}

// The entry as the item's values hold it, as a cell's entry is written: a text they cannot hold (letters in a column of
// numbers) raises the conversion's error, which the editor answers as its invalid entry. An empty text stays one: it
// removes the condition.
rtl::Variant TuiGridTableEditingController::ValueOfItemType(TuiCustomGridTableItem& item, const rtl::Variant& value) {
    const TuiValueType* valueType = item.DataBinding().ValueTypeClass();
    // The value is returned unchanged when no type is known, for string or variant-typed items,
    // for non-string values and for empty text.
    if (valueType == nullptr || valueType->IsStringType() || valueType->VariantTypeCode() == rtl::varVariant ||
        !rtl::VarIsStr(value) || rtl::VarToStr(value).empty()) {
        return value;
    }
    // Example: "12" in an integer column becomes 12, while "ab" raises.
    return rtl::VarAsType(value, valueType->VariantTypeCode());
}

void TuiGridTableEditingController::InitEditor() {
    // Read-only is cleared before the base InitEditor runs, so a column whose cells cannot be
    // edited still takes a filter condition.
    if (FocusedFilterRow() != nullptr && Edit() != nullptr) {
        Edit()->Properties().SetReadOnly(false);
        AcceptFilterRowWildcards();
        // Lookup completion is set up only with fracOnCellExit.
        if (GridTableView().FilterRow().ApplyChanges() == fracOnCellExit) {
            FillLookupItemsWithFilterValues(*Edit());
        }
    }
    TuiGridEditingController::InitEditor();
}

// The row filters a text holding the filter's wildcards by LIKE: its editor takes them for wildcards, as the value
// editors of the filter dialogs do for a LIKE condition (a link's editor leaves such a pattern without its prefix).
void TuiGridTableEditingController::AcceptFilterRowWildcards() {
    TuiCustomEditProperties& properties = Edit()->Properties();
    // Without an edited item or a filter, the properties are left as they are.
    const TuiDataFilterCriteria* filter = EditedItem() != nullptr ? EditedItem()->DataBinding().Filter() : nullptr;
    if (filter != nullptr && FiltersByLike(*EditedItem(), properties)) {
        AcceptFilterWildcards(properties, filter->PercentWildcard(), filter->UnderscoreWildcard(), true);
    }
}

void TuiGridTableEditingController::FillLookupItemsWithFilterValues(TuiCustomEdit& edit) {
    auto* textEdit = dynamic_cast<TuiCustomTextEdit*>(&edit);
    // Only a text editor built from the column's own properties, with no repository item, gets
    // lookup items; any other editor keeps its own.
    if (textEdit == nullptr || textEdit->RepositoryItem() != nullptr || EditedItem() == nullptr) {
        return;
    }
    // The list is created on each call and freed on return; only its display texts are kept.
    const std::unique_ptr<TuiGridFilterValueList> values = TableView().ViewData().CreateFilterValueList();
    EditedItem()->DataBinding().GetFilterValues(*values, true, false, false);
    rtl::TStringList texts;
    for (int32_t i = 0; i < values->GetCount(); ++i) {
        texts.Add(values->GetItem(i).DisplayText);
    }
    textEdit->GetOwnTextProperties().SetLookupItems(texts);
}

void TuiGridTableEditingController::EditKeyDown(uint16_t& key, vcl::TShiftState shift) {
    // Only in immediate mode; otherwise Esc goes straight to the base handler.
    if (key == VK_ESCAPE && Edit() != nullptr && AppliesImmediately()) {
        Edit()->DataBinding().Reset();
    }
    TuiGridEditingController::EditKeyDown(key, shift);
}

void TuiGridTableEditingController::EditValueChanged() {
    // The link is taken before the base call, which can leave the site destroyed; Alive() then
    // tells.
    const vcl::TControlLink site(&TableView().Site());
    TuiGridEditingController::EditValueChanged();
    // The FApplyingImmediately test stops re-entry when the write itself changes the editor's
    // value again.
    if (!site.Alive() || FApplyingImmediately || Edit() == nullptr || EditedItem() == nullptr ||
        !AppliesImmediately()) {
        return;
    }
    // The flag stays set for this block, and WriteEditValue reads it to skip the MRU entry.
    const rtl::TFlagScope immediate(FApplyingImmediately);
    try {
        // The editor's current value is written as typed, not a committed one.
        WriteEditValue(*EditedItem(), Edit()->Properties(), Edit()->GetCurrentEditValue());
    } catch (const rtl::EVariantError&) {
        // An entry the column's values cannot hold filters by nothing while it is typed; leaving the cell refuses it.
    }
}

bool TuiGridTableEditingController::CanModifyEditedItem() {
    // In the filter row the edited item counts as modifiable whatever the base rules say.
    return FocusedFilterRow() != nullptr || TuiGridEditingController::CanModifyEditedItem();
}

void TuiGridTableEditingController::PostEditingData() {
    // The filter row has nothing to post, because WriteEditValue already stored the condition.
    if (FocusedFilterRow() == nullptr) {
        TuiGridEditingController::PostEditingData();
    }
}

} // namespace ui
