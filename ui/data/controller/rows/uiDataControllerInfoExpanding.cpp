// TuiCustomDataControllerInfo: the expanded groups and the selection kept across a rebuild. Before the record list
// and the groups are rebuilt, the expanded and selected groups are saved by their key values; afterwards they are
// found again by those values and the selected rows are placed on the rows their records now have.

#include "ui/data/controller/rows/uiDataControllerInfo.h"
#include "ui/data/controller/rows/uiDataControllerLocate.h"
#include "ui/data/controller/rows/uiDataGroups.h"
#include "ui/data/controller/rows/uiDataSelection.h"
#include "ui/data/controller/rows/uiSortingFieldList.h"
#include "ui/data/controller/uiCustomDataController.h"
#include "ui/data/controller/uiDataField.h"

#include <algorithm>

namespace ui {

namespace {

// Orders entries by row alone; it is used with std::stable_sort, so entries on equal rows keep the
// order they had before the sort.
bool IsRowOrderBefore(const TuiDataSelectionEntry& a, const TuiDataSelectionEntry& b) {
    return a.RowIndex < b.RowIndex;
}

} // namespace

// Saves expanded and selected groups before the change mask is known. The flag makes
// PrepareExpandingSave keep this save instead of choosing a mode of its own.
void TuiCustomDataControllerInfo::SaveExpandingAhead() {
    SaveExpanding({desExpanded, desSelected});
    FExpandingSavedAhead = true;
}

void TuiCustomDataControllerInfo::PrepareExpandingSave() {
    if (FExpandingSavedAhead) {
        return;
    }
    // Expansion is saved only under dcoSaveExpanding, and only when the change mask shares a flag
    // with record list or grouping. Selection is saved when rows are selected and the record list,
    // grouping, sorting or expanding changes.
    const bool saveExpanding = FDataController.Options().Contains(dcoSaveExpanding);
    const bool anySelected = Selection().GetCount() > 0;
    TuiDataExpandingStates saveMode;
    if (saveExpanding && !(FChangeMask * TuiDataControllerInfoChanges{dcicRecordList, dcicGrouping}).IsEmpty()) {
        saveMode.Include(desExpanded);
    }
    if (anySelected &&
        !(FChangeMask * TuiDataControllerInfoChanges{dcicRecordList, dcicGrouping, dcicSorting, dcicExpanding})
             .IsEmpty()) {
        saveMode.Include(desSelected);
    }
    SaveExpanding(saveMode);
}

void TuiCustomDataControllerInfo::SaveExpanding(TuiDataExpandingStates saveMode) {
    // A second save with the mode already saved keeps the first save, so a save made ahead
    // survives a later call with the same mode.
    if (saveMode == FExpandingInfos->SaveMode()) {
        return;
    }
    FExpandingInfos->Clear();
    FExpandingInfos->SetSaveMode(saveMode);
    // The mode is still stored when nothing is recorded. With no saved fields,
    // SavedFieldsAreGroupingLevels then fails against any grouping that has levels.
    if (saveMode.IsEmpty() || !GroupsBuiltForGroupingList() || FDataController.GetRecordCount() == 0) {
        return;
    }
    // The level fields are recorded so the restore can check that the groups were rebuilt on the
    // same field objects.
    for (int32_t level = 0; level < FGroups->LevelCount(); ++level) {
        FExpandingInfos->AddField(FGroups->GetField(level));
    }
    // The visible groups, and the children of expanded ones: a collapsed group hides its subtree.
    int32_t depth = 0;
    for (int32_t index = 0; index < FGroups->GroupCount(); ++index) {
        const TuiDataGroupInfo& group = FGroups->GetItem(index);
        if (group.Level > depth) {
            continue;
        }
        // Collapsed groups are still visited when selection is saved, since a collapsed group row
        // can be selected.
        if (group.Expanded || saveMode.Contains(desSelected)) {
            SaveGroupState(index, saveMode);
        }
        depth = group.Expanded ? group.Level + 1 : group.Level;
    }
}

void TuiCustomDataControllerInfo::SaveGroupState(int32_t groupIndex, TuiDataExpandingStates saveMode) {
    const int32_t recordIndex = GetRecordListItem(FGroups->GetGroupFirstDataRecord(groupIndex));
    // A group whose first record maps past the record count is not saved.
    if (recordIndex >= FDataController.GetRecordCount()) {
        return;
    }
    const TuiDataGroupInfo& group = FGroups->GetItem(groupIndex);
    TuiDataExpandingStates state;
    // Under dcoGroupsAlwaysExpanded with nothing selected, the expanded flag is not stored.
    const bool expandedByOption =
        FDataController.Options().Contains(dcoGroupsAlwaysExpanded) && Selection().GetCount() == 0;
    if (group.Expanded && !expandedByOption) {
        state.Include(desExpanded);
    }
    if (saveMode.Contains(desSelected) && Selection().FindGroupEntry(groupIndex) >= 0) {
        state.Include(desSelected);
    }
    if (!state.IsEmpty()) {
        // Groups are stored by level and key value, not by index, because group indexes change
        // when the groups are rebuilt.
        FExpandingInfos->AddState(group.Level, group.KeyValue, state);
    }
}

bool TuiCustomDataControllerInfo::GroupsBuiltForGroupingList() const {
    if (FGroups->LevelCount() != FGroupingList->GetCount()) {
        return false;
    }
    for (int32_t level = 0; level < FGroups->LevelCount(); ++level) {
        // Fields are compared by address, so an equal but distinct field object counts as a
        // different grouping.
        if (&FGroups->GetField(level) != FGroupingList->GetEntry(level).Field) {
            return false;
        }
    }
    return true;
}

bool TuiCustomDataControllerInfo::SavedFieldsAreGroupingLevels() const {
    if (FExpandingInfos->FieldCount() != FGroups->LevelCount()) {
        return false;
    }
    for (int32_t level = 0; level < FGroups->LevelCount(); ++level) {
        // The saved fields must be the same objects as the new levels' fields, in the same order;
        // otherwise the saved keys mean nothing.
        if (&FExpandingInfos->GetField(level) != &FGroups->GetField(level)) {
            return false;
        }
    }
    return true;
}

void TuiCustomDataControllerInfo::RestoreExpandingAndSelection() {
    const bool alwaysExpanded = FDataController.Options().Contains(dcoGroupsAlwaysExpanded);
    if (IsGrouped() && alwaysExpanded) {
        // Every group is expanded first, so the saved expansion can only add to it.
        FGroups->SetAllExpanded(true);
    }
    const TuiDataExpandingStates saveMode = FExpandingInfos->SaveMode();
    if (saveMode.IsEmpty()) {
        return;
    }
    if (!SavedFieldsAreGroupingLevels()) {
        // The selection is cleared because its entries name groups and rows of the old grouping.
        if (saveMode.Contains(desSelected)) {
            Selection().ClearAll();
        }
        return;
    }
    // Group entries are found again by their keys; data entries of another level stood on rows of other groups.
    for (int32_t position = Selection().GetCount() - 1; position >= 0; --position) {
        const TuiDataSelectionEntry& entry = Selection().GetEntry(position);
        if (entry.IsGroupEntry() || entry.Level != FGroups->LevelCount()) {
            Selection().Delete(position);
        }
    }
    if (IsGrouped()) {
        // The rows are renumbered on both the normal and the throwing path, so group RowIndex
        // values match the restored expansion. ReplaceSelectionAfterRestore reads those values
        // afterwards.
        const bool renumber = !alwaysExpanded && saveMode.Contains(desExpanded);
        try {
            RestoreGroupStates(saveMode);
        } catch (...) {
            if (renumber) {
                FGroups->RebuildRowIndexes();
            }
            throw;
        }
        if (renumber) {
            FGroups->RebuildRowIndexes();
        }
        ReplaceSelectionAfterRestore();
    } else if (saveMode.Contains(desSelected) && !FDataController.IsProviderNavigation()) {
        // Without groups the rows are record positions; this is skipped in provider navigation.
        PlaceSelectionWithoutGroups();
    }
    const int32_t anchor = Selection().AnchorRowIndex();
    // The anchor is dropped when its row is no longer selected.
    if (anchor != -1 && !Selection().IsRowSelected(anchor)) {
        Selection().ClearAnchor();
    }
}

void TuiCustomDataControllerInfo::RestoreGroupStates(TuiDataExpandingStates saveMode) {
    TuiDataControllerGroupLocateObject locate(FDataController);
    TuiValueDefUnboundReader reader;
    int32_t locateLevel = 0;
    // Saved entries are read in group order, and the reader holds the key values of levels
    // 0..Level. A deeper entry therefore adds its value to those of its parent.
    for (int32_t index = 0; index < FExpandingInfos->Count(); ++index) {
        const TuiDataExpandingInfo& saved = FExpandingInfos->GetItem(index);
        // After locating a level-2 group, a level-0 entry truncates the reader to level 0, so
        // stale deeper values do not narrow the search.
        if (saved.Level < locateLevel) {
            reader.Truncate(saved.Level);
        }
        const TuiValueDef* valueDef = FGroups->GetField(saved.Level).EffectiveValueDef();
        // A level whose field has no value definition cannot be located, so its entry is skipped.
        if (valueDef == nullptr) {
            continue;
        }
        reader.SetValue(*valueDef, saved.Value);
        // Expansion is applied only if the save mode included it. A state saved under a mode
        // without desExpanded is ignored.
        const bool expand = saved.State.Contains(desExpanded) && saveMode.Contains(desExpanded);
        const bool select = saved.State.Contains(desSelected);
        if (!expand && !select) {
            continue;
        }
        locateLevel = saved.Level;
        locate.SetLevel(saved.Level);
        locate.ReadValues(reader);
        // The located record gives its record list position, and from that the group at the saved
        // level that contains it. A record that is gone skips the entry.
        const int32_t position = IndexOfRecord(locate.FindRecordIndex());
        const int32_t groupIndex = position < 0 ? -1 : FGroups->FindGroupOfRecordListIndex(position, saved.Level);
        if (groupIndex < 0) {
            continue;
        }
        if (expand) {
            FGroups->GetItem(groupIndex).Expanded = true;
        }
        // Two saved groups may share a key (an edited record is grouped by its former values): one entry a group.
        if (select && Selection().FindGroupEntry(groupIndex) < 0) {
            // The new entry has no row yet; ReplaceSelectionAfterRestore assigns it.
            Selection().Add(-1, -1, -1, groupIndex);
        }
    }
}

void TuiCustomDataControllerInfo::ReplaceSelectionAfterRestore() {
    // Data entries by the position of their record; then the visible deepest groups are walked in order and each
    // entry lands on its data row or, in a collapsed or hidden group, is dropped.
    std::vector<TuiDataSelectionEntry> dataEntries;
    std::vector<TuiDataSelectionEntry> placed;
    for (int32_t index = 0; index < Selection().GetCount(); ++index) {
        TuiDataSelectionEntry entry = Selection().GetEntry(index);
        if (entry.IsGroupEntry()) {
            // A group entry takes its group's renumbered row directly.
            entry.RowIndex = FGroups->GetItem(entry.Index).RowIndex;
            placed.push_back(entry);
        } else {
            // For now RowIndex holds the record list position, so sorting puts the data entries in
            // the order the group walk meets them. A record missing from the list gets -1 and
            // sorts first.
            entry.RowIndex = IndexOfRecord(entry.Index);
            dataEntries.push_back(entry);
        }
    }
    std::stable_sort(dataEntries.begin(), dataEntries.end(), IsRowOrderBefore);
    auto next = dataEntries.begin();
    int32_t depth = 0;
    // The walk stops once every data entry has been consumed.
    for (int32_t index = 0; index < FGroups->GroupCount() && next != dataEntries.end(); ++index) {
        const TuiDataGroupInfo& group = FGroups->GetItem(index);
        if (group.Level > depth) {
            continue;
        }
        depth = group.Expanded ? group.Level + 1 : group.Level;
        // Only deepest groups own data rows.
        if (!FGroups->IsDeepest(index)) {
            continue;
        }
        // This skips entries that fall before the group: records in hidden groups or not in the
        // list.
        while (next != dataEntries.end() && next->RowIndex < group.Begin) {
            ++next;
        }
        // For a collapsed group the loop never runs; its entries are skipped by the next group's
        // while loop and are dropped. Example: group row 10, Begin 40, position 42 gives row
        // 10+42-40+1 = 13.
        for (; group.Expanded && next != dataEntries.end() && next->RowIndex <= group.End; ++next) {
            placed.push_back({next->Level, next->Index, group.RowIndex + next->RowIndex - group.Begin + 1});
        }
    }
    // Group and data entries are merged into row order before they replace the selection.
    std::stable_sort(placed.begin(), placed.end(), IsRowOrderBefore);
    Selection().ReplaceEntries(placed);
}

void TuiCustomDataControllerInfo::PlaceSelectionWithoutGroups() {
    for (int32_t index = 0; index < Selection().GetCount(); ++index) {
        // Without groups, each entry's row is its record's list position, or -1 if the record is
        // not in the list.
        Selection().SetEntryRowIndex(index, IndexOfRecord(Selection().GetEntry(index).Index));
    }
    Selection().SortByRowIndex();
}

void TuiCustomDataControllerInfo::RefreshSelectionRowIndexes() {
    // Without groups nothing is recalculated.
    if (!IsGrouped()) {
        return;
    }
    // The data row of every position in one walk: a record in a collapsed or hidden group has none (-1).
    std::vector<int32_t> rowOfPosition(FRecordList.size(), -1);
    int32_t depth = 0;
    for (int32_t index = 0; index < FGroups->GroupCount(); ++index) {
        const TuiDataGroupInfo& group = FGroups->GetItem(index);
        if (group.Level > depth) {
            continue;
        }
        depth = group.Expanded ? group.Level + 1 : group.Level;
        if (FGroups->IsDeepest(index) && group.Expanded) {
            for (int32_t position = group.Begin; position <= group.End; ++position) {
                // Example: group row 5, Begin 20, End 22 gives positions 20, 21 and 22 rows 6, 7
                // and 8.
                rowOfPosition[static_cast<size_t>(position)] = group.RowIndex + position - group.Begin + 1;
            }
        }
    }
    for (int32_t index = 0; index < Selection().GetCount(); ++index) {
        const TuiDataSelectionEntry& entry = Selection().GetEntry(index);
        int32_t row = -1;
        if (entry.IsGroupEntry()) {
            // A group index beyond the group count gets row -1.
            row = entry.Index < FGroups->GroupCount() ? FGroups->GetItem(entry.Index).RowIndex : -1;
        } else if (const int32_t position = IndexOfRecord(entry.Index); position >= 0) {
            row = rowOfPosition[static_cast<size_t>(position)];
        }
        Selection().SetEntryRowIndex(index, row);
    }
    // Entries are sorted by their new rows; those left at -1 sort first.
    Selection().SortByRowIndex();
}

} // namespace ui
