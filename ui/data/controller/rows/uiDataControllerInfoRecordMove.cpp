// TuiCustomDataControllerInfo: a recalculation after one record's values changed. The record list was filtered and
// sorted before and nothing else changed, so every other record keeps its order: the changed record is judged by the
// filter and found its place by a binary search with the sort's own comparison (ties go by record index, so each
// record has exactly one place), instead of every record being filtered, sorted and grouped again. A post in a list
// of 200,000 records takes a few dozen comparisons where the sort took millions.

#include "ui/data/controller/rows/uiDataControllerInfo.h"
#include "ui/data/controller/rows/uiDataGroups.h"
#include "ui/data/controller/rows/uiDataSelection.h"
#include "ui/data/controller/uiCustomDataController.h"

#include <algorithm>

namespace ui {

bool TuiCustomDataControllerInfo::CanMoveChangedRecord() {
    const TuiCustomDataController& controller = FDataController;
    // A handler may judge a record by the others; groups ordered by a summary move with its values; a provider's
    // records are compared through values it gathers for a whole sort.
    return FChangedRecord >= 0 && FChangedRecord < controller.GetRecordCount() && !controller.IsProviderMode() &&
           !controller.IsProviderNavigation() && !controller.HasFilterRecordHandler() && !IsSortingBySummary() &&
           GroupsBuiltForGroupingList();
}

bool TuiCustomDataControllerInfo::MoveChangedRecord() {
    if (!CanMoveChangedRecord()) {
        return false;
    }
    const int32_t record = FChangedRecord;
    const int32_t position = IndexOfRecord(record);
    const bool passes = PassesFilter(CurrentRecordFilter(), record);
    if (position < 0 && !passes) {
        return true;
    }
    // A record that joins or leaves the list changes the size of a group.
    if (IsGrouped() && (position < 0 || !passes)) {
        return false;
    }
    int32_t place = -1;
    PrepareFieldComparisons();
    try {
        if (passes) {
            place = FindSortedPlace(record, position);
        }
        if (IsGrouped() && !StaysInItsGroup(record, position, place)) {
            UnprepareFieldComparisons();
            return false;
        }
    } catch (...) {
        UnprepareFieldComparisons();
        throw;
    }
    UnprepareFieldComparisons();
    if (position >= 0 && place >= 0) {
        MoveRecordListEntry(position, place);
        RememberMovedGroupKeys(position, place);
    } else if (position >= 0) {
        FRecordList.erase(FRecordList.begin() + position);
        RecordListChanged();
        Selection().RemoveFilteredRecords();
    } else {
        FRecordList.insert(FRecordList.begin() + place, record);
        RecordListChanged();
    }
    return true;
}

int32_t TuiCustomDataControllerInfo::FindSortedPlace(int32_t recordIndex, int32_t skippedPosition) {
    const auto entryAt = [&](int32_t index) {
        return FRecordList[static_cast<size_t>(skippedPosition >= 0 && index >= skippedPosition ? index + 1 : index)];
    };
    int32_t low = 0;
    int32_t high = GetRecordListCount() - (skippedPosition >= 0 ? 1 : 0);
    while (low < high) {
        const int32_t middle = low + (high - low) / 2;
        if (CompareRecords(entryAt(middle), recordIndex) < 0) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return low;
}

bool TuiCustomDataControllerInfo::StaysInItsGroup(int32_t recordIndex, int32_t position, int32_t place) {
    const int32_t deepestLevel = FGroups->LevelCount() - 1;
    const int32_t groupIndex = FGroups->FindGroupOfRecordListIndex(position, deepestLevel);
    if (groupIndex < 0) {
        return false;
    }
    const TuiDataGroupInfo& group = FGroups->GetItem(groupIndex);
    // Without the record the group holds Begin .. End - 1; a place from Begin to End keeps it inside. Its only record
    // leaves no neighbour to be grouped with.
    if (group.Begin == group.End || place < group.Begin || place > group.End) {
        return false;
    }
    const int32_t neighbour = FRecordList[static_cast<size_t>(position == group.Begin ? group.Begin + 1 : group.Begin)];
    for (int32_t level = 0; level <= deepestLevel; ++level) {
        if (CompareRecordsForEditing(neighbour, recordIndex, level) != 0) {
            return false;
        }
    }
    return true;
}

void TuiCustomDataControllerInfo::MoveRecordListEntry(int32_t position, int32_t place) {
    const auto entries = FRecordList.begin();
    if (place > position) {
        std::rotate(entries + position, entries + position + 1, entries + place + 1);
    } else {
        std::rotate(entries + place, entries + position, entries + position + 1);
    }
    if (!FRecordPositionsValid) {
        return;
    }
    // Only the records between the two places moved, each by one.
    for (int32_t index = std::min(position, place); index <= std::max(position, place); ++index) {
        FRecordPositions[static_cast<size_t>(FRecordList[static_cast<size_t>(index)])] = index;
    }
}

void TuiCustomDataControllerInfo::RememberMovedGroupKeys(int32_t position, int32_t place) {
    if (!IsGrouped()) {
        return;
    }
    const int32_t groupIndex = FGroups->FindGroupOfRecordListIndex(place, FGroups->LevelCount() - 1);
    const int32_t first = FGroups->GetItem(groupIndex).Begin;
    if (position != first && place != first) {
        return;
    }
    // The group and the ancestors that begin with it.
    for (int32_t index = groupIndex; index >= 0 && FGroups->GetGroupFirstDataRecord(index) == first;
         index = FGroups->GetParent(index)) {
        RememberGroupKey(index);
    }
}

} // namespace ui
