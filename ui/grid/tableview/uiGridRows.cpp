/*
 * Builds the rows of a table view of columns and handles their keys, filtering and expansion.
 * TuiGridViewData::CreateRecord picks the row class from the row's level and whether the view is a
 * master. The filter row turns the column bindings' filter conditions into cell values and writes
 * them back through the controller's ApplyFilterRowValue. Master rows open details through the
 * data controller's detail state. Group rows open through its Groups(). The view data owns the
 * single filter row and makes or frees it as the view's FilterRow visibility changes.
 */
#include "ui/grid/tableview/uiGridRows.h"

#include "rtl/WindowsApi.h"
#include "rtl/text/CodePages.h"
#include "rtl/variants/VariantConversions.h"
#include "ui/data/controller/filtering/uiDataFilter.h"
#include "ui/data/controller/rows/uiDataControllerGroups.h"
#include "ui/data/controller/uiCustomDataController.h"
#include "ui/data/filter/uiFilterCriteria.h"
#include "ui/grid/control/uiGridLevel.h"
#include "ui/grid/customtable/data/uiGridDataController.h"
#include "ui/grid/customtable/filtering/uiGridFilterValueList.h"
#include "ui/grid/customtable/items/uiGridItemDataBinding.h"
#include "ui/grid/tableview/controller/uiGridTableController.h"
#include "ui/grid/tableview/uiGridColumn.h"
#include "ui/grid/tableview/uiGridTableBehaviorAndFiltering.h"
#include "ui/grid/tableview/uiGridTableOptions.h"
#include "ui/grid/tableview/uiGridTableView.h"
#include "ui/grid/tableview/viewinfo/uiGridTableViewInfoCache.h"

namespace ui {

TuiGridTableView& TuiCustomGridRow::TableView() const {
    return static_cast<TuiGridTableView&>(GridView());
}

void TuiCustomGridRow::KeyDown(uint16_t& key, vcl::TShiftState shift) {
    // A row that cannot expand returns here, so none of its keys reach the base KeyDown.
    if (!GetExpandable()) {
        return;
    }
    if (key == VK_RIGHT || key == VK_LEFT) {
        // Right expands and Left collapses; setting key to 0 marks it as handled.
        SetExpanded(key == VK_RIGHT);
        key = 0;
    } else if (key == VK_MULTIPLY) {
        // The next key press, the character that keypad multiply produces, is swallowed so it is
        // not handled as typed input.
        TableView().Controller().SwallowNextKeyPress();
        // Passing true expands recursively, down through the children.
        ExpandRecord(true);
        key = 0;
    } else {
        TuiCustomGridRecord::KeyDown(key, shift);
    }
}

TuiGridFilterRow::TuiGridFilterRow(TuiCustomGridTableViewData& viewData)
    : TuiGridNewItemRow(viewData, -1, TuiRowInfo{}) {}

void TuiGridFilterRow::SetSelected(bool value) {
    if (FSelected == value) {
        return;
    }
    // The controller is prepared before the flag changes; once the view is invalidated, it
    // re-announces the focused record with the new state.
    TuiGridTableController& controller = TableView().Controller();
    controller.PrepareFilterRowSelection(value);
    FSelected = value;
    GridView().Invalidate();
    controller.ReannounceFocusedRecord();
}

void TuiGridFilterRow::KeyDown(uint16_t& key, vcl::TShiftState shift) {
    // Esc leaves the filter row by deselecting it instead of going to the new-item row's handling.
    if (key == VK_ESCAPE) {
        SetSelected(false);
        key = 0;
        return;
    }
    TuiGridNewItemRow::KeyDown(key, shift);
}

TuiGridColumn& TuiGridFilterRow::ColumnOf(int32_t itemIndex) const {
    return *static_cast<TuiGridTableView&>(GridView()).Columns(itemIndex);
}

TuiFilterCriteriaItem* TuiGridFilterRow::ShownCondition(int32_t itemIndex) const {
    // Example: a condition "= 5" shows 5 and "LIKE 'a%'" shows 'a%'. A LIKE on a non-text value,
    // or any other operator such as greater-than, is not shown, so the cell reads Null.
    TuiFilterCriteriaItem* condition = ColumnOf(itemIndex).DataBinding().FilterCriteriaItem();
    if (condition == nullptr) {
        return nullptr;
    }
    const bool likeOnText = condition->OperatorKind() == fokLike && rtl::VarIsStr(condition->Value());
    return condition->OperatorKind() == fokEqual || likeOnText ? condition : nullptr;
}

rtl::Variant TuiGridFilterRow::GetValue(int32_t itemIndex) {
    const TuiFilterCriteriaItem* condition = ShownCondition(itemIndex);
    return condition != nullptr ? condition->Value() : rtl::Variant::Null();
}

rtl::UnicodeString TuiGridFilterRow::ConditionDisplayText(int32_t itemIndex) const {
    const TuiFilterCriteriaItem* condition = ShownCondition(itemIndex);
    return condition != nullptr ? condition->DisplayValue() : rtl::UnicodeString();
}

rtl::AnsiString TuiGridFilterRow::GetDisplayText(int32_t itemIndex) {
    return rtl::UnicodeToAnsi(ConditionDisplayText(itemIndex));
}

void TuiGridFilterRow::SetDisplayText(int32_t itemIndex, const rtl::AnsiString& text) {
    // Without a shown condition the text is dropped.
    if (TuiFilterCriteriaItem* condition = ShownCondition(itemIndex)) {
        condition->ChangeDisplayValue(rtl::AnsiToUnicode(text));
    }
}

// A value the column's records hold shows as the filter drop-down lists it (its data texts included).
rtl::UnicodeString TuiGridFilterRow::FilterDisplayText(TuiGridColumn& column, const rtl::Variant& value) const {
    // The value list is built the way the filter drop-down builds it and is freed on return; a
    // value not in it (index -1) falls back to the column's own display text.
    const std::unique_ptr<TuiGridFilterValueList> values = TableView().ViewData().CreateFilterValueList();
    column.DataBinding().GetFilterValues(*values, true, false, false);
    const int32_t index = values->IndexOfValue(value);
    return index >= 0 ? rtl::UnicodeString(values->GetDisplayText(index)) : column.ValueDisplayText(value);
}

void TuiGridFilterRow::SetValue(int32_t itemIndex, const rtl::Variant& value) {
    TuiGridColumn& column = ColumnOf(itemIndex);
    TuiGridItemDataBinding& binding = column.DataBinding();
    // Null or an empty text clears the item's filtering inside ApplyFilterRowValue instead of
    // adding a condition.
    if (value.IsNull() || (rtl::VarIsStr(value) && rtl::VarToStr(value).empty())) {
        TableView().Controller().ApplyFilterRowValue([&] { binding.SetFiltered(false); });
        return;
    }
    TuiDataFilterCriteria* filter = binding.Filter();
    // Without a filter criteria object the value is dropped.
    if (filter == nullptr) {
        return;
    }
    bool like = false;
    // Example: "ab%" holds the percent wildcard and becomes a LIKE; "abc" and any non-text value
    // become an equality.
    if (rtl::VarIsStr(value)) {
        const rtl::UnicodeString text = rtl::VarToStr(value);
        like = text.find(filter->PercentWildcard()) != rtl::UnicodeString::npos ||
               text.find(filter->UnderscoreWildcard()) != rtl::UnicodeString::npos;
    }
    // The display text is computed before the change is applied, outside the criteria lock.
    const rtl::UnicodeString displayText = FilterDisplayText(column, value);
    TableView().Controller().ApplyFilterRowValue([&] {
        // The lock lasts until the lambda returns, so activating the filter and adding the
        // condition both happen under it.
        TuiFilterCriteriaChangesLock lock(*filter);
        filter->SetActive(true);
        binding.AddFilterCondition(nullptr, like ? fokLike : fokEqual, true, displayText, value);
    });
}

std::unique_ptr<TuiCustomGridViewInfoCacheItem>
TuiCustomGridRow::CreateViewInfoCacheItem(TuiCustomGridViewInfoCache& cache, int32_t index) const {
    return std::make_unique<TuiGridTableViewInfoCacheItem>(cache, index);
}

std::unique_ptr<TuiCustomGridViewInfoCacheItem>
TuiGridMasterDataRow::CreateViewInfoCacheItem(TuiCustomGridViewInfoCache& cache, int32_t index) const {
    return std::make_unique<TuiGridMasterTableViewInfoCacheItem>(cache, index);
}

bool TuiGridMasterDataRow::GetExpandable() const {
    // Any one of the three makes the row expandable, so an expanded row keeps its button even if
    // its details have no data.
    return TableView().OptionsView().ExpandButtonsForEmptyDetails() || HasDetailsWithData() || GetExpanded();
}

bool TuiGridMasterDataRow::GetExpanded() const {
    return DataController().IsDetailExpanded(RecordIndex());
}

bool TuiGridMasterDataRow::ExpandsOnDblClick() const {
    return GetExpandable() && TableView().OptionsBehavior().ExpandMasterRowOnDblClick();
}

// Only the levels the details can show count: the relation of a hidden level may hold data nobody can open.
bool TuiGridMasterDataRow::HasDetailsWithData() const {
    const TuiGridLevel* level = TableView().Level();
    // A null level yields false; only visible level items are checked, each by its own index as
    // the relation number.
    for (int32_t visible = 0; level && visible < level->VisibleCount(); ++visible) {
        if (DataController().DetailHasChildren(RecordIndex(), level->VisibleItems(visible)->Index())) {
            return true;
        }
    }
    return false;
}

std::vector<TuiCustomGridTableView*> TuiGridMasterDataRow::DetailTableViews(bool createdOnly) const {
    std::vector<TuiCustomGridTableView*> details;
    const TuiGridLevel* level = TableView().Level();
    // All of the level's relations are walked, hidden ones included, unlike HasDetailsWithData.
    for (int32_t relation = 0; level && relation < level->Count(); ++relation) {
        // With createdOnly, relations whose link object is not made yet are skipped before
        // GetDetailLinkObject is called for them.
        if (createdOnly && !DataController().IsDetailLinkObjectCreated(RecordIndex(), relation)) {
            continue;
        }
        // Link objects that are not table views are left out.
        if (auto* detail =
                dynamic_cast<TuiCustomGridTableView*>(DataController().GetDetailLinkObject(RecordIndex(), relation))) {
            details.push_back(detail);
        }
    }
    return details;
}

void TuiGridMasterDataRow::DoCollapse(bool recurse) {
    // Details collapse before the master's own state changes, and only when it was expanded and
    // their views already exist.
    if (recurse && GetExpanded()) {
        for (TuiCustomGridTableView* detail : DetailTableViews(true)) {
            detail->ViewData().CollapseAll(true);
        }
    }
    DataController().ChangeDetailExpanding(RecordIndex(), false);
}

void TuiGridMasterDataRow::DoExpand(bool recurse) {
    // When the data controller refuses or makes no change, the details are not touched, even with
    // recurse.
    if (!DataController().ChangeDetailExpanding(RecordIndex(), true) || !recurse) {
        return;
    }
    for (TuiCustomGridTableView* detail : DetailTableViews(false)) {
        detail->ViewData().ExpandAll(true);
    }
}

bool TuiGridGroupRow::GetExpandable() const {
    return !DataController().Options().Contains(dcoGroupsAlwaysExpanded);
}

void TuiGridGroupRow::SetDisplayText(int32_t /*itemIndex*/, const rtl::AnsiString& /*text*/) {}

void TuiGridGroupRow::SetValue(int32_t /*itemIndex*/, const rtl::Variant& /*value*/) {}

TuiGridColumn* TuiGridGroupRow::GroupedColumn() const {
    // Level() is the row's grouping level; an index below 0 means no column groups it, and
    // GroupedColumn returns nullptr.
    const int32_t itemIndex = DataController().Groups().GroupingItemIndexOfLevel(Level());
    return itemIndex < 0 ? nullptr : TableView().Columns(itemIndex);
}

rtl::UnicodeString TuiGridGroupRow::GetDisplayCaption() const {
    rtl::UnicodeString caption;
    if (const TuiGridColumn* column = GroupedColumn()) {
        // Example: caption "City", no alternate caption and group text "Paris" give "City :
        // Paris"; with both captions empty only "Paris" shows. Without a grouped column the
        // caption is empty.
        caption = column->AlternateCaption().empty() ? column->Caption() : column->AlternateCaption();
        if (!caption.empty()) {
            caption += u" : ";
        }
        caption += rtl::AnsiToUnicode(DataController().GetRowDisplayText(RowInfo(), column->Index()));
    }
    return caption;
}

void TuiGridGroupRow::DoCollapse(bool recurse) {
    DataController().Groups().SetRowExpansion(Index(), false, recurse);
}

void TuiGridGroupRow::DoExpand(bool recurse) {
    DataController().Groups().SetRowExpansion(Index(), true, recurse);
}

TuiGridViewData::TuiGridViewData(TuiGridTableView& gridView) : TuiCustomGridTableViewData(gridView) {
    // The filter row exists from construction when the view already shows one.
    CheckFilterRow();
}

TuiGridViewData::~TuiGridViewData() {
    // The body runs before the base destructor, so the filter row goes while the base view data it
    // was made with still exists.
    FFilterRow.reset();
}

TuiGridTableView& TuiGridViewData::GridTableView() const {
    return static_cast<TuiGridTableView&>(TableView());
}

bool TuiGridViewData::HasNewItemRecord() const {
    return GridTableView().NewItemRow().Visible();
}

bool TuiGridViewData::HasFilterRow() const {
    return GridTableView().FilterRow().Visible();
}

void TuiGridViewData::CheckFilterRow() {
    // Repeated calls change nothing: an existing row is kept while the view shows one.
    if (!HasFilterRow()) {
        // A focused filter row gives the focus up first: its open editor's entry goes to the filter.
        if (FFilterRow && !GridTableView().ComponentState().Contains(rtl::TComponentState::csDestroying)) {
            FFilterRow->SetSelected(false);
        }
        FFilterRow.reset();
    } else if (!FFilterRow) {
        FFilterRow = std::make_unique<TuiGridFilterRow>(*this);
    }
}

TuiCustomGridRecord* TuiGridViewData::GetRecordForKind(int32_t kind, int32_t index) {
    // The index is ignored for kind 2, and the result is nullptr while no filter row exists.
    return kind == TuiGridFilterRow::RecordKind ? FFilterRow.get()
                                                : TuiCustomGridTableViewData::GetRecordForKind(kind, index);
}

int32_t TuiGridViewData::RecordKindOf(const TuiCustomGridRecord* record) const {
    // A null record goes to the base.
    return record && record == FFilterRow.get() ? TuiGridFilterRow::RecordKind
                                                : TuiCustomGridTableViewData::RecordKindOf(record);
}

std::unique_ptr<TuiCustomGridRecord> TuiGridViewData::CreateRecord(int32_t rowIndex, const TuiRowInfo& rowInfo) {
    // Example: with two grouping fields, levels 0 and 1 are group rows and level 2 holds data
    // rows.
    if (rowInfo.Level < TableView().DataController().Groups().GroupingFieldCount()) {
        return std::make_unique<TuiGridGroupRow>(*this, rowIndex, rowInfo);
    }
    if (GridTableView().IsMaster()) {
        return std::make_unique<TuiGridMasterDataRow>(*this, rowIndex, rowInfo);
    }
    return std::make_unique<TuiGridDataRow>(*this, rowIndex, rowInfo);
}

std::unique_ptr<TuiCustomGridRecord> TuiGridViewData::CreateNewItemRecord() {
    auto record = std::make_unique<TuiGridNewItemRow>(*this, -1, TuiRowInfo{});
    // Unlike the filter row, whose RefreshRecordInfo does nothing, the new-item row fills its
    // record info at once.
    record->RefreshRecordInfo();
    return record;
}

} // namespace ui
