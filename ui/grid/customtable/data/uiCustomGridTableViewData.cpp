/*
 * Keeps the table view's record objects and answers data questions in their terms. The view data
 * holds one slot per row, filled on demand by GetRecordAt from the data controller's row info,
 * plus a separate new-item record created with row index -1. Refresh empties the slots, while
 * RefreshRecordInfos re-reads the row info into records that already exist; both then look up the
 * record being edited. A record forwards selection, focus, values and text to the data controller,
 * using the new-item row calls when it is the new-item record. It works out tree structure, such
 * as its parent and its closed levels, from the levels of neighbouring rows. The view data also
 * builds filter conditions and converts values through an item's grouping date ranges.
 */
#include "ui/grid/customtable/data/uiCustomGridTableViewData.h"

#include "rtl/WindowsApi.h"
#include "rtl/text/CodePages.h"
#include "rtl/variants/VariantConversions.h"
#include "ui/data/controller/filtering/uiDataFilter.h"
#include "ui/data/controller/rows/uiDataControllerGroups.h"
#include "ui/data/controller/uiCustomDataController.h"
#include "ui/editors/framework/properties/uiEditProperties.h"
#include "ui/grid/customtable/controller/uiCustomGridTableController.h"
#include "ui/grid/customtable/data/uiGridDataChanges.h"
#include "ui/grid/customtable/data/uiGridDataController.h"
#include "ui/grid/customtable/filtering/uiGridDateRanges.h"
#include "ui/grid/customtable/filtering/uiGridFilterValueList.h"
#include "ui/grid/customtable/items/uiCustomGridTableItem.h"
#include "ui/grid/customtable/uiCustomGridTableView.h"
#include "ui/grid/customtable/viewinfo/uiCustomGridTableViewInfoCache.h"

#include <algorithm>

namespace ui {

TuiCustomGridRecord::TuiCustomGridRecord(TuiCustomGridTableViewData& viewData, int32_t rowIndex,
                                         const TuiRowInfo& rowInfo)
    : FViewData(viewData), FIndex(rowIndex), FRowInfo(rowInfo) {}

TuiCustomGridTableView& TuiCustomGridRecord::GridView() const {
    return FViewData.TableView();
}

TuiCustomDataController& TuiCustomGridRecord::DataController() const {
    return GridView().DataController();
}

// The record index from the row info, not the row index, is compared with the controller's record
// count.
bool TuiCustomGridRecord::IsValid() const {
    return RecordIndex() >= 0 && RecordIndex() < DataController().GetRecordCount();
}

// The new-item record has no row in the controller, so its info is built around the controller's
// new-item record index instead of being looked up by row.
void TuiCustomGridRecord::RefreshRecordInfo() {
    if (IsNewItemRecord()) {
        FRowInfo = TuiRowInfo{false, 0, DataController().GetNewItemRecordIndex()};
    } else {
        FRowInfo = DataController().GetRowInfo(FIndex);
    }
}

// The expand or collapse is not recursive and happens only on a change; a record that is not
// expandable is left as it is.
void TuiCustomGridRecord::SetExpanded(bool value) {
    if (value != GetExpanded()) {
        value ? ExpandRecord(false) : CollapseRecord(false);
    }
}

void TuiCustomGridRecord::ExpandRecord(bool recurse) {
    if (GetExpandable()) {
        DoExpand(recurse);
    }
}

void TuiCustomGridRecord::CollapseRecord(bool recurse) {
    if (GetExpandable()) {
        DoCollapse(recurse);
    }
}

void TuiCustomGridRecord::MakeVisible() {
    static_cast<TuiCustomGridTableController&>(GridView().Controller()).BringRecordIntoView(FIndex);
}

bool TuiCustomGridRecord::IsLast() const {
    return FIndex + 1 == FViewData.RecordCount();
}

// Rows are in tree order, so the parent is the nearest earlier row with a lower level. Example:
// with levels 0, 1, 2, 2 at rows 0..3, the parent of row 3 is row 1.
TuiCustomGridRecord* TuiCustomGridRecord::GetParentRecord() {
    if (Level() == 0) {
        return nullptr;
    }
    for (int32_t rowIndex = FIndex - 1; rowIndex >= 0; --rowIndex) {
        TuiCustomGridRecord* record = FViewData.GetRecordAt(rowIndex);
        if (record->Level() < Level()) {
            return record;
        }
    }
    return nullptr;
}

bool TuiCustomGridRecord::GetSelected() const {
    if (IsNewItemRecord()) {
        return DataController().IsEditingNewItemRow();
    }
    return DataController().IsRowSelected(FIndex);
}

void TuiCustomGridRecord::SetSelected(bool value) {
    if (IsNewItemRecord()) {
        DataController().SetNewItemRowFocused(value);
    } else {
        DataController().ChangeRowSelection(FIndex, value);
    }
}

bool TuiCustomGridRecord::CanFocus() {
    return GridView().DoCanFocusRecord(this);
}

// While the new-item row has focus, no data row counts as focused, even the one at the
// controller's focused row index.
bool TuiCustomGridRecord::GetFocused() const {
    if (IsNewItemRecord()) {
        return DataController().NewItemRowFocused();
    }
    return !DataController().NewItemRowFocused() && DataController().GetFocusedRowIndex() == FIndex;
}

// Unfocusing a data row clears the focused index only if this row holds it, so unfocusing another
// row leaves the focus alone.
void TuiCustomGridRecord::SetFocused(bool value) {
    if (IsNewItemRecord()) {
        DataController().SetNewItemRowFocused(value);
    } else if (value) {
        DataController().ChangeFocusedRowIndex(FIndex);
    } else if (GetFocused()) {
        DataController().ChangeFocusedRowIndex(-1);
    }
}

std::unique_ptr<TuiCustomGridViewInfoCacheItem>
TuiCustomGridRecord::CreateViewInfoCacheItem(TuiCustomGridViewInfoCache& cache, int32_t index) const {
    return std::make_unique<TuiCustomGridTableViewInfoCacheItem>(cache, index);
}

bool TuiCustomGridRecord::CanFocusCells() const {
    return GridView().OptionsSelection().CellSelect();
}

void TuiCustomGridRecord::Invalidate(TuiCustomGridTableItem* item) {
    GridView().PostChange(std::make_unique<TuiGridRecordChange>(&GridView(), item, FIndex));
}

// The keypad's keys only: plus, minus and "=" of the main keyboard are characters a user types into a cell.
bool TuiCustomGridRecord::IsExpandKey(uint16_t key) {
    return key == VK_ADD;
}

bool TuiCustomGridRecord::IsCollapseKey(uint16_t key) {
    return key == VK_SUBTRACT;
}

// Only keypad plus and minus on an expandable record are handled. The controller swallows the
// character key press that the same keystroke produces, and key 0 marks the key as used.
void TuiCustomGridRecord::KeyDown(uint16_t& key, vcl::TShiftState /*shift*/) {
    if ((!IsExpandKey(key) && !IsCollapseKey(key)) || !GetExpandable()) {
        return;
    }
    static_cast<TuiCustomGridTableController&>(GridView().Controller()).SwallowNextKeyPress();
    SetExpanded(IsExpandKey(key));
    key = 0;
}

// Only Shift, Alt and Ctrl are kept from the shift state. Enter starts editing with no modifier or
// with Shift alone; F2 and VK_PROCESSKEY, the key an IME reports, start it only with none. So
// Shift+Enter starts editing and Ctrl+Enter does not.
void TuiCustomGridRecord::StartEditingByKey(uint16_t& key, vcl::TShiftState shift) {
    const vcl::TShiftState modifiers = shift * vcl::TShiftState{vcl::ssShift, vcl::ssAlt, vcl::ssCtrl};
    const bool startsEditing = (key == VK_RETURN && (modifiers - vcl::TShiftState{vcl::ssShift}).IsEmpty()) ||
                               ((key == VK_F2 || key == VK_PROCESSKEY) && modifiers.IsEmpty());
    if (!startsEditing || !GetHasCells()) {
        return;
    }
    TuiCustomGridTableItem* item = static_cast<TuiCustomGridTableController&>(GridView().Controller()).FocusedItem();
    if (item == nullptr) {
        return;
    }
    item->SetEditing(true);
    // The key is consumed only if editing really began. VK_PROCESSKEY is left in place so the key
    // goes on after the editor opens.
    if (item->Editing() && key != VK_PROCESSKEY) {
        key = 0;
    }
}

rtl::AnsiString TuiCustomGridRecord::GetDisplayText(int32_t itemIndex) {
    return DataController().GetDisplayText(RecordIndex(), itemIndex);
}

rtl::Variant TuiCustomGridRecord::GetValue(int32_t itemIndex) {
    return DataController().GetValue(RecordIndex(), itemIndex);
}

int32_t TuiCustomGridRecord::GetValueCount() const {
    return DataController().GetItemCount();
}

// Only data records pass text or values to the controller; other records ignore them.
void TuiCustomGridRecord::SetDisplayText(int32_t itemIndex, const rtl::AnsiString& text) {
    if (GetIsData()) {
        DataController().SetDisplayText(RecordIndex(), itemIndex, text);
    }
}

void TuiCustomGridRecord::SetValue(int32_t itemIndex, const rtl::Variant& value) {
    if (GetIsData()) {
        DataController().SetValue(RecordIndex(), itemIndex, value);
    }
}

// Closed levels are counted from the innermost outward, stopping at the first open one. Example: a
// level-2 row followed by a level-0 row closes two levels; followed by a level-1 row it closes
// one. The last row closes all its levels.
int32_t TuiCustomGridRecord::GetClosedLevelCount() const {
    int32_t count = 0;
    while (count < Level() && IsLevelClosed(count)) {
        ++count;
    }
    return count;
}

bool TuiCustomGridRecord::IsLevelClosed(int32_t depth) const {
    if (IsLast()) {
        return true;
    }
    return FViewData.GetRecordAt(FIndex + 1)->Level() < Level() - depth;
}

TuiCustomGridTableViewData::TuiCustomGridTableViewData(TuiCustomGridTableView& gridView)
    : TuiCustomGridViewData(gridView) {}

TuiCustomGridTableViewData::~TuiCustomGridTableViewData() = default;

TuiCustomGridTableView& TuiCustomGridTableViewData::TableView() const {
    return static_cast<TuiCustomGridTableView&>(GridView());
}

// A record is created on first request and cached in its slot until Refresh clears the slots. A
// row index that IsRowIndexValid rejects gives nullptr.
TuiCustomGridRecord* TuiCustomGridTableViewData::GetRecordAt(int32_t rowIndex) {
    if (!IsRowIndexValid(rowIndex)) {
        return nullptr;
    }
    std::unique_ptr<TuiCustomGridRecord>& entry = FRecords[static_cast<size_t>(rowIndex)];
    if (!entry) {
        entry = CreateRecord(rowIndex, TableView().DataController().GetRowInfo(rowIndex));
    }
    return entry.get();
}

// Unlike GetRecordAt this never creates a record, so a row not yet requested gives nullptr.
TuiCustomGridRecord* TuiCustomGridTableViewData::RecordEntry(int32_t rowIndex) const {
    return IsRowIndexValid(rowIndex) ? FRecords[static_cast<size_t>(rowIndex)].get() : nullptr;
}

// While the view is update-locked or the row info is not valid, the records already created are
// searched by their own record index first. Only when none matches, or otherwise, does the
// controller's record-to-row mapping pick the row.
TuiCustomGridRecord* TuiCustomGridTableViewData::GetRecordByRecordIndex(int32_t recordIndex) {
    TuiCustomDataController& dataController = TableView().DataController();
    if (FNewItemRecord && recordIndex == dataController.GetNewItemRecordIndex()) {
        return FNewItemRecord.get();
    }
    if (recordIndex < 0 || recordIndex >= dataController.GetRecordCount()) {
        return nullptr;
    }
    if (TableView().IsUpdateLocked() || !dataController.IsRowInfoValid()) {
        for (const std::unique_ptr<TuiCustomGridRecord>& record : FRecords) {
            if (record && record->GetIsData() && record->RecordIndex() == recordIndex) {
                return record.get();
            }
        }
    }
    return GetRecordAt(dataController.GetRowIndexByRecordIndex(recordIndex, false));
}

// Kind 1 is the new-item record and kind 0 a row by index; any other kind gives nullptr.
// RecordKindOf maps back, giving 0 for every record but the new-item one, including null.
TuiCustomGridRecord* TuiCustomGridTableViewData::GetRecordForKind(int32_t kind, int32_t index) {
    if (kind == 1) {
        return FNewItemRecord.get();
    }
    return kind == 0 ? GetRecordAt(index) : nullptr;
}

int32_t TuiCustomGridTableViewData::RecordKindOf(const TuiCustomGridRecord* record) const {
    return record != nullptr && record == FNewItemRecord.get() ? 1 : 0;
}

const rtl::TMetaclass& TuiCustomGridTableViewData::GetFilterValueListClass() const {
    return TuiGridFilterValueList::StaticClass();
}

// The class is checked to derive from TuiGridFilterValueList before the cast, so an override
// returning another class throws EInvalidCast. The list is built on the controller's filter.
std::unique_ptr<TuiGridFilterValueList> TuiCustomGridTableViewData::CreateFilterValueList() {
    const rtl::TMetaclass& listClass = GetFilterValueListClass();
    if (!listClass.InheritsFrom(TuiGridFilterValueList::StaticClass())) {
        throw rtl::EInvalidCast(u"Invalid class typecast");
    }
    TuiFilterCriteria* filter = &TableView().DataController().Filter();
    return std::unique_ptr<TuiGridFilterValueList>(
        static_cast<TuiGridFilterValueList*>(listClass.CreateInstance(filter)));
}

// An empty display text is filled from the value unless the value is null or an array, and the
// item may then adjust the text. With replace, the conditions linked to the item are removed
// first, so the new condition takes their place.
TuiFilterCriteriaItem& TuiCustomGridTableViewData::AddItemFilterCondition(TuiFilterCriteriaItemList* target,
                                                                          TuiCustomGridTableItem& item, bool replace,
                                                                          rtl::UnicodeStringView displayText,
                                                                          const rtl::Variant& value,
                                                                          TuiFilterOperatorKind kind) {
    rtl::UnicodeString text(displayText);
    if (text.empty() && !value.IsNull() && !value.IsArray()) {
        text = rtl::VarToStr(value);
    }
    item.DoGetFilterDisplayText(value, text);
    TuiDataFilterCriteria& filter = TableView().DataController().Filter();
    if (replace) {
        filter.RemoveItemsByLink(&item);
    }
    return filter.AddItem(target, &item, kind, value, text);
}

// A negative rowCount leaves no slots. The view is told afterwards that its size changed.
void TuiCustomGridTableViewData::Refresh(int32_t rowCount) {
    if (HasNewItemRecord()) {
        FNewItemRecord = CreateNewItemRecord();
    }
    // The editing record is cleared before the slots are freed, so it never points at a destroyed
    // record before FindEditingRecord sets it again.
    FEditingRecord = nullptr;
    FRecords.clear();
    FRecords.resize(static_cast<size_t>(std::max(rowCount, 0)));
    FindEditingRecord();
    TableView().SizeChanged(false, false);
}

// Unlike Refresh, this keeps an existing new-item record and only creates or drops it as
// HasNewItemRecord requires.
void TuiCustomGridTableViewData::CheckNewItemRecord() {
    if (!HasNewItemRecord()) {
        FNewItemRecord.reset();
    } else if (!FNewItemRecord) {
        FNewItemRecord = CreateNewItemRecord();
    }
}

// Existing records keep their objects, and so any pointers to them, but re-read their row info;
// slots never requested stay empty.
void TuiCustomGridTableViewData::RefreshRecordInfos() {
    if (FNewItemRecord) {
        FNewItemRecord->RefreshRecordInfo();
    }
    for (const std::unique_ptr<TuiCustomGridRecord>& record : FRecords) {
        if (record) {
            record->RefreshRecordInfo();
        }
    }
    FindEditingRecord();
}

void TuiCustomGridTableViewData::FindEditingRecord() {
    TuiCustomDataController& dataController = TableView().DataController();
    FEditingRecord =
        dataController.IsEditingRecord() ? GetRecordByRecordIndex(dataController.GetEditingRecordIndex()) : nullptr;
}

// If a collapse removes rows, they lie below the record, so going from the last row upward leaves
// the rows still to visit at their indexes. One view update covers all the collapses and is ended
// on an exception too.
void TuiCustomGridTableViewData::CollapseAll(bool recurse) {
    TableView().BeginUpdate();
    try {
        for (int32_t rowIndex = RecordCount() - 1; rowIndex >= 0; --rowIndex) {
            GetRecordAt(rowIndex)->CollapseRecord(recurse);
        }
    } catch (...) {
        TableView().EndUpdate();
        throw;
    }
    TableView().EndUpdate();
}

// RecordCount is read on every pass, so rows that an expansion adds after the current one are
// visited as well.
void TuiCustomGridTableViewData::ExpandAll(bool recurse) {
    TableView().BeginUpdate();
    try {
        for (int32_t rowIndex = 0; rowIndex < RecordCount(); ++rowIndex) {
            GetRecordAt(rowIndex)->ExpandRecord(recurse);
        }
    } catch (...) {
        TableView().EndUpdate();
        throw;
    }
    TableView().EndUpdate();
}

// Mode 1 always compares by range for items with grouping date ranges; any mode other than 0 and 1
// never does. Mode 0 compares only for a grouped item that is not the innermost grouping field, or
// whose ranges sort by time of day. Example: grouped by 3 fields, a group index of 1 gives true,
// while a group index of 2 depends on the time-of-day rule.
bool TuiCustomGridTableViewData::NeedsRangeComparison(TuiCustomGridTableItem& item, int32_t mode) {
    if ((mode != 0 && mode != 1) || !item.UsesGroupingDateRanges()) {
        return false;
    }
    if (mode == 1) {
        return true;
    }
    const int32_t groupIndex = item.GroupIndex();
    const int32_t groupingCount = TableView().DataController().Groups().GroupingFieldCount();
    return groupIndex != -1 && (groupIndex < groupingCount - 1 || item.GroupingDateRanges().AnySortsByTimeOfDay());
}

// Null and empty values pass unchanged. Kind 2 and above give the date without its time. For lower
// kinds the time is dropped unless some range keeps it, and the matching range gives the group
// value for kind 1 or the sort key otherwise. A date in no range is returned as that date.
rtl::Variant TuiCustomGridTableViewData::ConvertRangeValue(TuiCustomGridTableItem& item, const rtl::Variant& value,
                                                           int32_t kind) {
    if (value.IsNull() || value.IsEmpty()) {
        return value;
    }
    rtl::TDateTime date = rtl::VarToDateTime(value);
    if (kind >= 2) {
        return rtl::Variant::FromDateTime(rtl::DateOf(date));
    }
    const TuiGridGroupingDateRanges& ranges = item.GroupingDateRanges();
    if (!ranges.AnyKeepsTime()) {
        date = rtl::DateOf(date);
    }
    if (const TuiCustomGridDateRange* range = ranges.FindRange(date)) {
        return kind == 1 ? range->GetGroupValue(date) : range->GetSortKey(date);
    }
    return rtl::Variant::FromDateTime(date);
}

// The result is false, with empty text, when the item has no properties for the record, or when
// not converting and the properties can show the data's own display text. Otherwise the text is
// the properties' display text of the value, converted first when convert is set.
bool TuiCustomGridTableViewData::GetConvertedDisplayText(int32_t recordIndex, int32_t itemIndex, int32_t kind,
                                                         bool convert, rtl::AnsiString& text) {
    text.clear();
    TuiCustomGridTableItem* item = TableView().Items(itemIndex);
    TuiCustomEditProperties* properties = item->GetPropertiesForRecordIndex(recordIndex);
    if (!properties || (!convert && properties->CanShowDataDisplayText(false))) {
        return false;
    }
    rtl::Variant value = TableView().DataController().GetValue(recordIndex, itemIndex);
    if (convert) {
        value = ConvertRangeValue(*item, value, kind);
    }
    text = rtl::UnicodeToAnsi(properties->GetDisplayText(value, true));
    return true;
}

// The controller's text is used when the item has no date ranges, the value is null or empty, no
// range matches, or the matching range gives empty text.
rtl::AnsiString TuiCustomGridTableViewData::GetRangeDisplayText(int32_t recordIndex, int32_t itemIndex) {
    TuiCustomDataController& dataController = TableView().DataController();
    TuiCustomGridTableItem* item = TableView().Items(itemIndex);
    const rtl::Variant value = dataController.GetValue(recordIndex, itemIndex);
    if (item->UsesGroupingDateRanges() && !value.IsNull() && !value.IsEmpty()) {
        const TuiGridGroupingDateRanges& ranges = item->GroupingDateRanges();
        rtl::TDateTime date = rtl::VarToDateTime(value);
        if (!ranges.AnyKeepsTime()) {
            date = rtl::DateOf(date);
        }
        if (const TuiCustomGridDateRange* range = ranges.FindRange(date)) {
            const rtl::UnicodeString text = range->GetRangeDisplayTextFor(date);
            if (!text.empty()) {
                return rtl::UnicodeToAnsi(text);
            }
        }
    }
    return dataController.GetDisplayText(recordIndex, itemIndex);
}

std::unique_ptr<TuiCustomGridRecord> TuiCustomGridTableViewData::CreateRecord(int32_t rowIndex,
                                                                              const TuiRowInfo& rowInfo) {
    return std::make_unique<TuiCustomGridRecord>(*this, rowIndex, rowInfo);
}

// Its row info is filled at once from the controller, since it cannot be looked up by row.
std::unique_ptr<TuiCustomGridRecord> TuiCustomGridTableViewData::CreateNewItemRecord() {
    auto record = std::make_unique<TuiCustomGridRecord>(*this, -1, TuiRowInfo{});
    record->RefreshRecordInfo();
    return record;
}

} // namespace ui
