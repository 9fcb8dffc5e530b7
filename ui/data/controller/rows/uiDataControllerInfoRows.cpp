// TuiCustomDataControllerInfo: the record list (filtered, sorted), the group tree built from it, and the rows over
// both.

#include "rtl/core/Exceptions.h"
#include "rtl/text/Format.h"
#include "ui/data/common/uiDataConsts.h"
#include "ui/data/controller/filtering/uiDataFilter.h"
#include "ui/data/controller/provider/uiDataProvider.h"
#include "ui/data/controller/rows/uiDataControllerInfo.h"
#include "ui/data/controller/rows/uiDataFocusingInfo.h"
#include "ui/data/controller/rows/uiDataGroups.h"
#include "ui/data/controller/rows/uiDataSelection.h"
#include "ui/data/controller/rows/uiEditedRecordOrder.h"
#include "ui/data/controller/rows/uiRecordSort.h"
#include "ui/data/controller/rows/uiSortingFieldList.h"
#include "ui/data/controller/uiCustomDataController.h"
#include "ui/data/controller/uiDataControllerError.h"
#include "ui/data/controller/uiDataField.h"
#include "ui/data/storage/uiDataStorage.h"
#include "ui/data/storage/uiValueDefs.h"
#include "ui/data/values/uiAnsiSortKey.h"
#include "ui/data/values/uiReferenceValueTypes.h"

#include <algorithm>
#include <numeric>

namespace ui {

namespace {

// Gathers the provider's edited-record state (editing index, append and insert anchors, saved
// index) into the one value that the ordering helpers and the grouping-key lookup read.
TuiEditedRecordState EditedRecordStateOf(const TuiCustomDataProvider& provider) {
    return {provider.EditingRecordIndex(), provider.AppendAnchor(), provider.InsertAnchor(),
            provider.SavedRecordIndex()};
}

} // namespace

// Checked access: a position outside 0 .. GetRecordListCount() - 1 raises EListError with that
// position in the message, instead of reading past the vector.
int32_t TuiCustomDataControllerInfo::GetRecordListItem(int32_t position) const {
    if (position < 0 || position >= GetRecordListCount()) {
        throw rtl::EListError(rtl::Format(rtl::RtlMessages::ListIndexError, {position}));
    }
    return FRecordList[static_cast<size_t>(position)];
}

// Answers from an inverse map, record index to list position, which is kept until
// RecordListChanged drops it. Records not in the list map to -1. Example: list {4, 1, 7} and 8
// records give positions[4] = 0, positions[1] = 1 and positions[7] = 2, so IndexOfRecord(7) is 2
// and IndexOfRecord(3) is -1.
int32_t TuiCustomDataControllerInfo::IndexOfRecord(int32_t recordIndex) const {
    if (!FRecordPositionsValid) {
        // Made on the first question after the list changed: the focus, the bookmark and the selection each ask for
        // positions after every recalculation.
        FRecordPositions.assign(static_cast<size_t>(FDataController.GetRecordCount()), -1);
        for (size_t position = 0; position < FRecordList.size(); ++position) {
            const auto record = static_cast<size_t>(FRecordList[position]);
            // The map is sized by the controller's record count but grows for a listed record at
            // or past that count, so the write below stays in range.
            if (record >= FRecordPositions.size()) {
                FRecordPositions.resize(record + 1, -1);
            }
            FRecordPositions[record] = static_cast<int32_t>(position);
        }
        FRecordPositionsValid = true;
    }
    const auto record = static_cast<size_t>(recordIndex);
    // A negative index, or one past the map, is reported as not listed rather than read.
    return recordIndex < 0 || record >= FRecordPositions.size() ? -1 : FRecordPositions[record];
}

// Must follow every change to FRecordList, or IndexOfRecord answers from old positions. The map's
// memory is released, not just emptied, and is rebuilt on the next question.
void TuiCustomDataControllerInfo::RecordListChanged() {
    FRecordPositionsValid = false;
    FRecordPositions.clear();
    FRecordPositions.shrink_to_fit();
}

bool TuiCustomDataControllerInfo::IsGrouped() const {
    return FGroups->LevelCount() > 0;
}

// The list becomes the identity 0 .. count - 1, which FilterRecords relies on. Ranks kept from an
// earlier sort are dropped along with the old list.
void TuiCustomDataControllerInfo::BuildRecordList() {
    ForgetRanks();
    FRecordList.resize(static_cast<size_t>(FDataController.GetRecordCount()));
    std::iota(FRecordList.begin(), FRecordList.end(), 0);
    RecordListChanged();
}

// The handler filter is left out in provider navigation. Date ranges are refreshed before the
// criteria are used, so a test made now sees current ranges.
TuiCustomDataControllerInfo::TRecordFilter TuiCustomDataControllerInfo::CurrentRecordFilter() {
    TuiCustomDataController& controller = FDataController;
    TRecordFilter filter;
    filter.ByHandler = controller.HasFilterRecordHandler() && !controller.IsProviderNavigation();
    filter.ByIncrementalFilter = controller.IsIncrementalFilterActive();
    // A filter not made yet holds no conditions.
    TuiDataFilterCriteria* criteria = controller.FFilter.get();
    if (criteria && criteria->IsFiltering()) {
        criteria->RefreshDateRanges();
        filter.Criteria = criteria;
    }
    filter.EditingRecordIndex = controller.Provider().EditingRecordIndex();
    return filter;
}

// The record being edited passes whatever its values. Any other record must pass every active
// test, and the tests stop at the first one that rejects it.
bool TuiCustomDataControllerInfo::PassesFilter(const TRecordFilter& filter, int32_t recordIndex) {
    TuiCustomDataController& controller = FDataController;
    return recordIndex == filter.EditingRecordIndex ||
           ((!filter.ByHandler || controller.DoFilterRecord(recordIndex)) &&
            (!filter.ByIncrementalFilter || controller.IncrementalFilterRecord(recordIndex)) &&
            (filter.Criteria == nullptr || filter.Criteria->FilterRecord(recordIndex)));
}

// The same filter with no record exempted, so the edited record is judged by its values as it will
// stand once posted.
bool TuiCustomDataControllerInfo::PassesFilterAsPosted(int32_t recordIndex) {
    TRecordFilter filter = CurrentRecordFilter();
    filter.EditingRecordIndex = -1;
    return PassesFilter(filter, recordIndex);
}

// With no active filter the list is left as it is. Passing records are gathered from last to first
// and written back reversed, so the list stays ascending. Example: records 0..4 with 1 and 3
// passing give passed {3, 1} and a list {1, 3}.
void TuiCustomDataControllerInfo::FilterRecords() {
    TuiCustomDataController& controller = FDataController;
    const TRecordFilter filter = CurrentRecordFilter();
    if (!filter.IsFiltering()) {
        return;
    }
    // The list is still the identity; the tests run from the last record to the first.
    std::vector<int32_t> passed;
    passed.reserve(FRecordList.size());
    for (auto record = static_cast<int32_t>(FRecordList.size()) - 1; record >= 0; --record) {
        if (PassesFilter(filter, record)) {
            passed.push_back(record);
        }
    }
    // When every record passes, the list, the position map and the selection are left untouched.
    if (passed.size() == FRecordList.size()) {
        return;
    }
    FRecordList.assign(passed.rbegin(), passed.rend());
    RecordListChanged();
    Selection().RemoveFilteredRecords();
    // The pending focus check is used up once, turning into FFilterChanged.
    if (controller.FCheckFocusingAfterFilter) {
        controller.FCheckFocusingAfterFilter = false;
        controller.FFilterChanged = true;
    }
}

// The total sorting list is rebuilt on each call: grouping fields first, then sorting fields, so
// records come out ordered by their groups first.
void TuiCustomDataControllerInfo::SortRecords() {
    FTotalSortingList->Clear();
    FTotalSortingList->AddFromList(*FGroupingList);
    FTotalSortingList->AddFromList(*FSortingList);
    // An empty list returns here, which also keeps the min_element and max_element calls of the
    // rank path from reading an empty range.
    if (FDataController.IsProviderNavigation() || FRecordList.empty()) {
        return;
    }
    PrepareSorting();
    try {
        if (FDataController.IsProviderMode() && FDataController.Provider().IsCustomSorting()) {
            FDataController.Provider().CustomSort(FRecordList);
        } else if (CanSortByRanks()) {
            SortRecordsByRanks();
        } else {
            SortRecordIndexes(FRecordList, [this](int32_t a, int32_t b) { return CompareRecords(a, b); });
        }
    } catch (...) {
        // The list may have been partly reordered, so positions are invalidated and comparisons
        // ended on the error path too.
        RecordListChanged();
        UnprepareSorting();
        throw;
    }
    RecordListChanged();
    UnprepareSorting();
}

// Ranks stand in for CompareRecords only when no append or insert anchor asks for the edited
// record's special place, no listed index is negative (ranks are indexed by record), and every
// sorting field ComparesAsStored.
bool TuiCustomDataControllerInfo::CanSortByRanks() const {
    const TuiEditedRecordState editing = EditedRecordStateOf(FDataController.Provider());
    if (editing.AppendAnchor != uiNoEditingRecordIndex || editing.InsertAnchor != uiNoEditingRecordIndex ||
        *std::min_element(FRecordList.begin(), FRecordList.end()) < 0) {
        return false;
    }
    for (int32_t index = 0; index < FTotalSortingList->GetCount(); ++index) {
        if (!FDataController.ComparesAsStored(*FTotalSortingList->GetEntry(index).Field)) {
            return false;
        }
    }
    return true;
}

// Begins comparisons on the provider (if one exists), then on the storage, then on the fields.
// UnprepareSorting ends the fields first, then the provider and the storage.
void TuiCustomDataControllerInfo::PrepareSorting() {
    if (TuiCustomDataProvider* provider = FDataController.FProvider.get()) {
        provider->BeginComparisons();
    }
    FDataController.DataStorage().BeginComparisons();
    PrepareFieldComparisons();
}

// Each field's flag is reset, then set to fcfStorage when the controller does not use value
// comparison for it, else to fcfDisplayText or fcfValues. Calls must be paired with
// UnprepareFieldComparisons, which also resets every flag to fcfNone.
void TuiCustomDataControllerInfo::PrepareFieldComparisons() {
    for (int32_t index = 0; index < FTotalSortingList->GetCount(); ++index) {
        TuiCustomDataField& field = *FTotalSortingList->GetEntry(index).Field;
        field.SetConversionFlag(fcfNone);
        if (!FDataController.UsesValueCompare(field)) {
            field.SetConversionFlag(fcfStorage);
        } else {
            field.SetConversionFlag(FDataController.IsFieldSortedByDisplayText(field) ? fcfDisplayText : fcfValues);
        }
    }
    FDataController.BeginSortingComparisons(*FTotalSortingList);
}

void TuiCustomDataControllerInfo::UnprepareSorting() {
    UnprepareFieldComparisons();
    if (TuiCustomDataProvider* provider = FDataController.FProvider.get()) {
        provider->EndComparisons();
    }
    FDataController.DataStorage().EndComparisons();
}

void TuiCustomDataControllerInfo::UnprepareFieldComparisons() {
    FDataController.EndSortingComparisons();
    for (int32_t index = 0; index < FTotalSortingList->GetCount(); ++index) {
        FTotalSortingList->GetEntry(index).Field->SetConversionFlag(fcfNone);
    }
}

// The same record compares equal. The edited-record rule decides first, then each total-sorting
// field in turn, and CompareRecordsByIndex has the last word on full ties.
int TuiCustomDataControllerInfo::CompareRecords(int32_t recordIndexA, int32_t recordIndexB) {
    if (recordIndexA == recordIndexB) {
        return 0;
    }
    const TuiEditedRecordState editing = EditedRecordStateOf(FDataController.Provider());
    if (const std::optional<int> order = OrderEditedRecordForSorting(editing, recordIndexA, recordIndexB)) {
        return *order;
    }
    for (int32_t index = 0; index < FTotalSortingList->GetCount(); ++index) {
        const int result = FDataController.CompareBySortingField(recordIndexA, recordIndexB, false,
                                                                 FTotalSortingList->GetEntry(index));
        if (result != 0) {
            return result;
        }
    }
    return FDataController.CompareRecordsByIndex(recordIndexA, recordIndexB);
}

// Compares on the single total-sorting entry at level. Grouping fields lead that list, so level L
// is grouping level L. The edited record is ordered by the grouping rule instead.
int TuiCustomDataControllerInfo::CompareRecordsForEditing(int32_t recordIndexA, int32_t recordIndexB, int32_t level) {
    if (recordIndexA == recordIndexB) {
        return 0;
    }
    const TuiEditedRecordState editing = EditedRecordStateOf(FDataController.Provider());
    if (const std::optional<int> order = OrderEditedRecordForGrouping(editing, recordIndexA, recordIndexB)) {
        return *order;
    }
    return FDataController.CompareBySortingField(recordIndexA, recordIndexB, true, FTotalSortingList->GetEntry(level));
}

// Groups are laid out depth first, each level's open group replaced where a record starts a new
// one. An empty list or no grouping fields leaves the tree empty.
void TuiCustomDataControllerInfo::BuildGroups() {
    FGroups->Clear();
    for (int32_t level = 0; level < FGroupingList->GetCount(); ++level) {
        FGroups->AddField(*FGroupingList->GetEntry(level).Field);
    }
    const int32_t levelCount = FGroups->LevelCount();
    const auto recordCount = static_cast<int32_t>(FRecordList.size());
    if (recordCount == 0 || levelCount == 0) {
        return;
    }
    const int32_t deepestLevel = levelCount - 1;
    // The open group of each level and the record it began with; a group starts where a record differs from that
    // record on its level's field, and every deeper level starts anew there.
    std::vector<int32_t> openGroups(static_cast<size_t>(levelCount));
    std::vector<int32_t> firstRecords(static_cast<size_t>(levelCount));
    int32_t topGroup = 0;
    const auto openGroup = [&](int32_t level, int32_t position) {
        const int32_t index = FGroups->AddGroup();
        TuiDataGroupInfo& group = FGroups->GetItem(index);
        group.RowIndex = topGroup;
        group.Level = level;
        // A group above the deepest level begins at the group added right after it (its first
        // child, opened next), while a deepest group's Begin is a record list position.
        group.Begin = level < deepestLevel ? index + 1 : position;
        openGroups[static_cast<size_t>(level)] = index;
        firstRecords[static_cast<size_t>(level)] = FRecordList[static_cast<size_t>(position)];
    };
    const auto closeGroup = [&](int32_t level, int32_t end) {
        FGroups->GetItem(openGroups[static_cast<size_t>(level)]).End = end;
    };
    for (int32_t level = 0; level < levelCount; ++level) {
        openGroup(level, 0);
    }
    PrepareSorting();
    try {
        // The sort's ranks of a level's field, where they tell its groups apart: two records share a group when
        // their ranks are equal, without a comparison of their values.
        const TuiEditedRecordState editing = EditedRecordStateOf(FDataController.Provider());
        // When any of these edit states is set, no ranks are used, and every level falls back to
        // CompareRecordsForEditing.
        const bool editedRecordRegrouped = editing.SavedRecordIndex != 0 ||
                                           editing.AppendAnchor != uiNoEditingRecordIndex ||
                                           editing.InsertAnchor != uiNoEditingRecordIndex;
        std::vector<const std::vector<int32_t>*> levelRanks(static_cast<size_t>(levelCount));
        for (int32_t level = 0; level < levelCount && !editedRecordRegrouped; ++level) {
            const TuiCustomDataField& field = FGroups->GetField(level);
            // Kept ranks exist only for fields the last sort ranked and kept. Without them, or
            // when the field does not group as stored, the pointer stays null.
            levelRanks[static_cast<size_t>(level)] =
                FDataController.GroupsAsStored(field) ? KeptRanksOf(field) : nullptr;
        }
        const auto sameGroup = [&](int32_t first, int32_t record, int32_t level) {
            const std::vector<int32_t>* ranks = levelRanks[static_cast<size_t>(level)];
            return ranks ? (*ranks)[static_cast<size_t>(first)] == (*ranks)[static_cast<size_t>(record)]
                         : CompareRecordsForEditing(first, record, level) == 0;
        };
        for (int32_t position = 1; position < recordCount; ++position) {
            const int32_t record = FRecordList[static_cast<size_t>(position)];
            int32_t level = 0;
            // level stops at the first level where the record leaves its open group, or at
            // levelCount when it stays in all of them.
            while (level < levelCount && sameGroup(firstRecords[static_cast<size_t>(level)], record, level)) {
                ++level;
            }
            // Counts top-level groups, the count written into each new group's RowIndex. Example
            // with one level and values A, A, B: position 2 stops at level 0, so group 0 ends at 1
            // and group 1 begins at 2.
            topGroup += level == 0 ? 1 : 0;
            for (; level < levelCount; ++level) {
                closeGroup(level, level < deepestLevel ? FGroups->GroupCount() - 1 : position - 1);
                openGroup(level, position);
            }
        }
    } catch (...) {
        UnprepareSorting();
        throw;
    }
    UnprepareSorting();
    // The groups still open are closed once the walk ends: the deepest at the last record, the
    // level above it at the last group added.
    closeGroup(deepestLevel, recordCount - 1);
    if (levelCount > 1) {
        closeGroup(deepestLevel - 1, FGroups->GroupCount() - 1);
    }
    for (int32_t level = deepestLevel - 2; level >= 0; --level) {
        closeGroup(level, FGroups->GetItem(openGroups[static_cast<size_t>(level + 1)]).Begin - 1);
    }
    RememberGroupKeys();
}

void TuiCustomDataControllerInfo::RememberGroupKeys() {
    for (int32_t index = 0; index < FGroups->GroupCount(); ++index) {
        RememberGroupKey(index);
    }
}

// The key is read from the group's first data record, or from the record GroupingKeyRecord puts in
// its place while editing, on the field of the group's level.
void TuiCustomDataControllerInfo::RememberGroupKey(int32_t groupIndex) {
    const TuiEditedRecordState editing = EditedRecordStateOf(FDataController.Provider());
    TuiDataGroupInfo& group = FGroups->GetItem(groupIndex);
    const int32_t firstRecord = GetRecordListItem(FGroups->GetGroupFirstDataRecord(groupIndex));
    group.KeyValue =
        FDataController.GetValueForCompare(GroupingKeyRecord(editing, firstRecord), FGroups->GetField(group.Level));
}

// Acts only outside control notifications, with dcoFocusTopRowAfterSorting set and grouping or
// sorting changed. It then focuses row 0 and clears a non-empty selection.
void TuiCustomDataControllerInfo::FocusTopRowAfterSorting() {
    TuiCustomDataController& controller = FDataController;
    if (controller.IsInControlNotification() || !controller.Options().Contains(dcoFocusTopRowAfterSorting) ||
        !(controller.FGroupingChanged || controller.FSortingChanged)) {
        return;
    }
    FFocusingInfo->Reset();
    ChangeFocusedRow(0, false);
    if (Selection().GetCount() > 0) {
        Selection().Clear();
    }
}

int32_t TuiCustomDataControllerInfo::GetRowCount() const {
    return IsGrouped() ? FGroups->GetRowCount() : GetRecordListCount();
}

void TuiCustomDataControllerInfo::CheckRowIndex(int32_t row) const {
    if (row < 0 || row >= GetRowCount()) {
        EuiInvalidDataControllerOperation::Raise(uiSDataRowIndexError);
    }
}

// Ungrouped, a row is a list position at level 0, never expanded. Grouped, the tree's position is
// mapped through the list to a record.
TuiRowInfo TuiCustomDataControllerInfo::GetRowInfo(int32_t row) const {
    CheckRowIndex(row);
    if (!IsGrouped()) {
        return {false, 0, FRecordList[static_cast<size_t>(row)]};
    }
    const TuiDataGroupRowInfo info = FGroups->GetRowInfo(row);
    return {info.Expanded, info.Level, GetRecordListItem(info.Position)};
}

// Gives -1 for an unlisted record or one with no deepest group. Ungrouped, the row is simply the
// list position.
int32_t TuiCustomDataControllerInfo::GetRowIndexByRecordIndex(int32_t recordIndex, bool makeVisible) {
    const int32_t position = IndexOfRecord(recordIndex);
    if (position < 0 || !IsGrouped()) {
        return position;
    }
    const int32_t groupIndex = FGroups->FindGroupOfRecordListIndex(position, FGroups->LevelCount() - 1);
    if (groupIndex < 0) {
        return -1;
    }
    const int32_t row = GetDataRowIndex(groupIndex, position, makeVisible);
    if (makeVisible) {
        CheckChanges();
    }
    return row;
}

// Ungrouped, or asked for a level at or past the deepest, this falls back to the record's own row,
// made visible.
int32_t TuiCustomDataControllerInfo::GetRowIndexByRecordIndexAtLevel(int32_t recordIndex, int32_t level) {
    if (!IsGrouped() || level >= FGroups->LevelCount()) {
        return GetRowIndexByRecordIndex(recordIndex, true);
    }
    const int32_t position = IndexOfRecord(recordIndex);
    const int32_t groupIndex =
        position < 0 ? -1 : FGroups->FindGroupOfRecordListIndex(position, FGroups->LevelCount() - 1);
    if (groupIndex < 0) {
        return -1;
    }
    const int32_t row = RowOfShownGroupAtLevel(groupIndex, level);
    CheckChanges();
    return row;
}

// Without makeVisible, a hidden or collapsed group gives -1. Rows follow the group's header row.
// Example: RowIndex 10, Begin 40 and position 42 give row 13.
int32_t TuiCustomDataControllerInfo::GetDataRowIndex(int32_t groupIndex, int32_t position, bool makeVisible) {
    if (!makeVisible) {
        if (!FGroups->IsGroupVisible(groupIndex) || !FGroups->GetItem(groupIndex).Expanded) {
            return -1;
        }
    } else if (FGroups->MakeVisible(groupIndex, true)) {
        ExpandingChanged();
    }
    const TuiDataGroupInfo& group = FGroups->GetItem(groupIndex);
    return group.RowIndex + (position - group.Begin) + 1;
}

// Prefers the next row, then the previous. Grouped, it first looks for one at the same level, else
// it takes the previous row at the end and the next otherwise. Ungrouped with a single row, this
// gives row - 1, which is -1.
int32_t TuiCustomDataControllerInfo::GetNeighbourRowIndex(int32_t row) const {
    CheckRowIndex(row);
    const int32_t lastRow = GetRowCount() - 1;
    if (!IsGrouped()) {
        return row < lastRow ? row + 1 : row - 1;
    }
    const int32_t level = GetRowInfo(row).Level;
    if (row < lastRow && GetRowInfo(row + 1).Level == level) {
        return row + 1;
    }
    if (row > 0 && GetRowInfo(row - 1).Level == level) {
        return row - 1;
    }
    if (row == lastRow) {
        return row > 0 ? row - 1 : row;
    }
    return row + 1;
}

} // namespace ui
