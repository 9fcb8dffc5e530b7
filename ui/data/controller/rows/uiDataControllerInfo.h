#pragma once
// TuiCustomDataControllerInfo: the row information of a data controller, which turns its records into what a view
// shows: the record list (the records that pass filtering, in display order), the group tree when grouping fields
// are set (uiDataGroups.h), and the rows: without grouping row i is position i of the record list; with grouping the
// group rows and the data rows of expanded groups, in tree order. It keeps the view state that must survive every
// recalculation: the focus (which follows its record), the expansion and the selection.
//
// It never recalculates on the spot: a change sets bits in its change mask, and one recalculation (Update) runs when
// the mask is not empty and no update lock is held; the recalculation ends by handing the controller the change
// kinds it caused.

#include "rtl/core/Object.h"
#include "rtl/core/SmallSet.h"
#include "ui/data/controller/rows/uiDataExpandingInfos.h"
#include "ui/data/controller/uiDataControllerTypes.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace ui {

class TuiCustomDataController;
class TuiCustomDataField;
class TuiDataFilterCriteria;
class TuiDataFocusingInfo;
class TuiDataGroups;
class TuiDataSelection;
class TuiGroupingFieldList;
class TuiSortingFieldList;
class TuiValueDef;
struct TuiSortingFieldEntry;
enum TuiSummaryOption : uint8_t;

// What a recalculation has to do or report (bit value 1 << ordinal).
enum TuiDataControllerInfoChange : uint8_t {
    dcicRecordList,    // rebuild and filter the record list
    dcicGrouping,      // rebuild the groups
    dcicSorting,       // sort the record list
    dcicFocus,         // the focus moved
    dcicLayout,        // the layout changed
    dcicExpanding,     // a group was expanded or collapsed
    dcicProviderFocus, // the provider moved its focus
    dcicSelection,     // the selection changed
    dcicSummary,       // the summaries are out of date
    dcicPrevFocus      // the focus changed since the last notice
};
using TuiDataControllerInfoChanges = rtl::TSmallSet<TuiDataControllerInfoChange>;

// What a row shows: a group row's expanded flag, level and first record; a data row's level (the number of grouping
// levels) and record.
struct TuiRowInfo {
    bool Expanded = false;
    int32_t Level = 0;
    int32_t RecordIndex = -1;
};

class TuiCustomDataControllerInfo : public rtl::TObject {
public:
    explicit TuiCustomDataControllerInfo(TuiCustomDataController& dataController);
    ~TuiCustomDataControllerInfo() override;

    TuiCustomDataController& DataController() const { return FDataController; }

    // The update lock nests; the outermost EndUpdate recalculates what is pending. An EndUpdate without a matching
    // BeginUpdate unlocks nothing.
    void BeginUpdate();
    void EndUpdate();
    int32_t LockCount() const { return FLockCount; }
    // Recalculates when something is pending, nothing is locked and no recalculation runs.
    void CheckChanges();
    bool IsInCalculation() const { return FInCalculation; }
    TuiDataControllerInfoChanges ChangeMask() const { return FChangeMask; }

    // Entry points of changes. DataChanged, FieldChanged, SummaryChanged and RemoveField recalculate at once when not
    // locked; LayoutChanged does unless a recalculation is running; the others wait for the next one.
    void DataChanged();
    // One record's values changed (a value set, an edit written or posted): marked as DataChanged marks, but a
    // recalculation that nothing else asks to rebuild moves that record to the place a full filtering and sort would
    // give it, as long as its groups stay as they are, instead of filtering, sorting and grouping every record again.
    void RecordValuesChanged(int32_t recordIndex);
    // Whether DataChanged would change nothing now: the update is locked and every mark it makes is due. The marks
    // only grow until a recalculation hands them over, and a change to the sorting or grouping list marks itself.
    bool IsDataChangeDue() const { return FDataChangeDue && FLockCount != 0; }
    void LayoutChanged();
    void FieldChanged(TuiCustomDataField& field);
    // With redrawOnly only the layout is reported, unless groups are sorted by a summary; otherwise the summaries are
    // recalculated. Groups sorted by a summary are rebuilt.
    void SummaryChanged(bool redrawOnly);
    void SelectionChanged();
    void ExpandingChanged();
    // Saves the expanded and selected groups by their key values now, for the next recalculation to restore instead of
    // saving them itself: for a change that replaces the records under the groups (a reload by the provider), after
    // which the groups no longer describe them. Dropped when the update lock ends without a recalculation.
    void SaveExpandingAhead();
    // The provider moved its focus: the focus follows its record.
    void ProviderFocusChanged();
    // The focus is to be reported again at the next delivery; with newItemRow also as a move of the new-item row.
    void PrevFocusChanged(bool newItemRow = false);
    // The focus change waiting for the next delivery was asked for (by the user or the program): the notice says so.
    void FocusMoveAsked();
    // A field leaves the controller: its sorting and grouping entries go (a grouped one takes the selection along).
    void RemoveField(TuiCustomDataField& field);

    // Sorting and grouping. The total sorting list, rebuilt before every sort, holds the grouping entries in level
    // order, then the sorting entries of fields that are not grouped.
    const TuiSortingFieldList& SortingList() const { return *FSortingList; }
    const TuiGroupingFieldList& GroupingList() const { return *FGroupingList; }
    const TuiSortingFieldList& TotalSortingList() const { return *FTotalSortingList; }
    void ApplySortingChange(TuiCustomDataField& field, TuiDataSortOrder order);
    // Moves a sorting entry to index (clamped to the entries).
    void ChangeSortIndex(TuiCustomDataField& field, int32_t index);
    // With keepGrouped the sorting entries of grouped fields stay.
    void ClearSorting(bool keepGrouped);
    // Index < 0 ungroups the field; otherwise it becomes grouping level min(index, levels).
    void ChangeGrouping(TuiCustomDataField& field, int32_t index);
    void ClearGrouping();

    // The records that pass filtering, in display order.
    int32_t GetRecordListCount() const { return static_cast<int32_t>(FRecordList.size()); }
    int32_t GetRecordListItem(int32_t position) const;
    // The position of a record, -1 when it is filtered out.
    int32_t IndexOfRecord(int32_t recordIndex) const;
    // Whether the record passes the filter by the values it holds: a record being edited, which every filtering lets
    // through until it is posted, as its post will find it.
    bool PassesFilterAsPosted(int32_t recordIndex);

    TuiDataGroups& Groups() const { return *FGroups; }
    bool IsGrouped() const;

    // Rows.
    int32_t GetRowCount() const;
    // "RowIndex out of range" unless 0 <= row < GetRowCount.
    void CheckRowIndex(int32_t row) const;
    TuiRowInfo GetRowInfo(int32_t row) const;
    // The record's row: -1 when it is filtered out or, without makeVisible, inside a collapsed group; with
    // makeVisible its groups are expanded.
    int32_t GetRowIndexByRecordIndex(int32_t recordIndex, bool makeVisible);
    // The row that shows the record at a level: its own row at the level of records, else the group row of that
    // level holding it; the groups around that row are expanded to show it. -1 when the record is filtered out.
    int32_t GetRowIndexByRecordIndexAtLevel(int32_t recordIndex, int32_t level);
    // The data row of a position in a deepest group; without makeVisible -1 unless the group is visible and expanded.
    int32_t GetDataRowIndex(int32_t groupIndex, int32_t position, bool makeVisible);
    // The row to focus after row is deleted.
    int32_t GetNeighbourRowIndex(int32_t row) const;

    // Summaries of the selected records only: with soSelectedRecords, or with soMultipleSelectedRecords when more than
    // one row is selected.
    bool IsSelectionSummary() const;
    // Whether a group summary item orders the groups of a level (never with selection summaries).
    bool IsSortingBySummary() const;
    // The summary's options; none while the controller has made no summary.
    rtl::TSmallSet<TuiSummaryOption> SummaryOptions() const;

    // Comparison of records as the sort and the groups see them; PrepareSorting decides how each field of the total
    // sorting list compares, UnprepareSorting forgets it.
    int CompareRecords(int32_t recordIndexA, int32_t recordIndexB);
    int CompareRecordsForEditing(int32_t recordIndexA, int32_t recordIndexB, int32_t level);
    void PrepareSorting();
    void UnprepareSorting();
    // How each field of the total sorting list compares, without the values the storage gathers for a whole sort:
    // for a binary search's few comparisons.
    void PrepareFieldComparisons();
    void UnprepareFieldComparisons();

    // Focus.
    TuiDataFocusingInfo& FocusingInfo() const { return *FFocusingInfo; }
    TuiDataFocusingInfo& PrevFocusingInfo() const { return *FPrevFocusingInfo; }
    // Moves the focus to row (clamped to -1 .. GetRowCount - 1) unless the controller refuses, or with force.
    void ChangeFocusedRow(int32_t row, bool force);
    void ResetAndFocusRow(int32_t row);
    // ChangeFocusedRow inside the controller's update lock.
    void FocusRowLocked(int32_t row);
    bool CanFocusRow(int32_t row);
    int32_t GetFocusedRowIndex() const;
    // The record of the focused row, -1 when none.
    int32_t GetFocusedRecordIndex() const;
    int32_t GetPrevFocusedRowIndex() const;
    int32_t GetPrevFocusedRecordIndex() const;
    bool IsPrevFocusChanged() const;
    bool IsInFocusCheck() const { return FInFocusCheck; }
    bool IsFocusingInProgress() const { return FFocusingInProgress; }
    // The row of the focused record: with keepCollapsed the nearest visible row, else its own row, expanding groups.
    int32_t GetFocusedRowIndexFromRecord(bool keepCollapsed);
    // Moves the focus to the nearest visible row of the focused record.
    void CheckFocusedRow();

    // Expansion.
    void ChangeExpanding(int32_t row, bool expanded, bool recursive);
    void FullExpand();
    void FullCollapse();

    // Selection.
    // Made on first use by the controller's GetDataSelectionClass.
    TuiDataSelection& Selection() const;
    void ChangeRowSelection(int32_t row, bool selected);
    int32_t GetSelectedCount() const;
    int32_t GetSelectedRowIndex(int32_t index) const;
    bool IsRowSelected(int32_t row) const;
    void ClearSelection();
    void ClearSelectionAnchor();
    // Drops the selected entries that the records no longer hold: all of them when there are none.
    virtual void CheckSelectionRange();

protected:
    // The recalculation: rebuilds what the mask asks for, restores the view state, then reports.
    virtual void Update();

private:
    // The marks of a change of the records' values.
    void MarkDataChanged();
    // Around CalculateRows, the values the summaries fold are read once.
    void RecalculateRows();
    void CalculateRows();
    // Closing steps of Update, also after a failure.
    void FinishUpdate();
    // The record list was rebuilt, filtered or sorted: the positions of records are to be found anew.
    void RecordListChanged();
    void BuildRecordList();
    // What a filtering pass asks of each record; the record being edited passes whatever it holds.
    struct TRecordFilter {
        bool ByHandler = false;
        bool ByIncrementalFilter = false;
        TuiDataFilterCriteria* Criteria = nullptr; // not owned; nullptr when it filters nothing
        int32_t EditingRecordIndex = -1;
        bool IsFiltering() const { return ByHandler || ByIncrementalFilter || Criteria != nullptr; }
    };
    // The filter of a pass starting now (the criteria's date ranges computed for today).
    TRecordFilter CurrentRecordFilter();
    bool PassesFilter(const TRecordFilter& filter, int32_t recordIndex);
    void FilterRecords();
    void SortRecords();
    // Every field of the sort compares as the storage holds it and no edited record keeps a place of its own.
    bool CanSortByRanks() const;
    // Each field's values ranked once, then the records sorted by their ranks: the same order as CompareRecords
    // gives, without a field's comparison at each step of the sort.
    void SortRecordsByRanks();
    // The rank of each of the records' value of the field (RankEntries); the records in storage order.
    std::vector<int32_t> RankByField(const TuiCustomDataField& field, const std::vector<int32_t>& records,
                                     int32_t recordCount);
    // The ranks kept between sorts go (uiDataControllerInfoRanks.cpp).
    void ForgetRanks();
    // The kept ranks of the field's values, nullptr when there are none.
    const std::vector<int32_t>* KeptRanksOf(const TuiCustomDataField& field) const;
    void BuildGroups();
    // Each group's key: the value its first record was grouped by.
    void RememberGroupKeys();
    void RememberGroupKey(int32_t groupIndex);
    // The one changed record moved to its place (uiDataControllerInfoRecordMove.cpp): false, with nothing changed,
    // when the rows must be rebuilt: more changed, the sort or the groups are to change, groups are ordered by a
    // summary, or the move would take a record into or out of a group.
    bool MoveChangedRecord();
    bool CanMoveChangedRecord();
    // Where the record goes in the record list without the entry at skippedPosition (-1: none): the number of
    // records that the sort puts before it.
    int32_t FindSortedPlace(int32_t recordIndex, int32_t skippedPosition);
    // Whether the record, taken from position and put at place (counted without it), stays in its deepest group and
    // keeps its keys: the groups then stay as they are.
    bool StaysInItsGroup(int32_t recordIndex, int32_t position, int32_t place);
    void MoveRecordListEntry(int32_t position, int32_t place);
    // The groups whose first record the move changed take its key.
    void RememberMovedGroupKeys(int32_t position, int32_t place);
    void FocusTopRowAfterSorting();
    // Lets the controller's sorting-by-summary engine, when it names one, reorder the groups.
    void SortBySummary();
    void CorrectAfterRebuild();
    void CorrectFocusedRow();
    // Hands the controller the change kinds of the mask, which is cleared.
    void NotifyChanges();
    void SortingListChanged(TuiDataControllerInfoChanges changes);
    int CompareBySortingEntry(int32_t recordIndexA, int32_t recordIndexB, bool forGrouping,
                              const TuiSortingFieldEntry& entry);
    // The closing steps of a focus change.
    void FinishFocusChange(bool allowed);
    void LeaveNewItemRow();
    // Without groups, or with dcoGroupsAlwaysExpanded, nothing expands or collapses.
    bool IsExpansionFixed() const;
    void CheckFocusedRowLocked();
    int32_t RowOfFocusedRecordKeepingCollapsed(int32_t groupIndex, int32_t position);
    int32_t RowOfFocusedRecordExpanding(int32_t groupIndex, int32_t position);
    // The row of the group, its parents expanded as needed.
    int32_t RowOfShownGroup(int32_t groupIndex);
    // The row of the group of level holding the deepest group groupIndex, its parents expanded as needed.
    int32_t RowOfShownGroupAtLevel(int32_t groupIndex, int32_t level);

    // Expansion and selection around a rebuild (uiDataControllerInfoExpanding.cpp).
    void PrepareExpandingSave();
    void SaveExpanding(TuiDataExpandingStates saveMode);
    void SaveGroupState(int32_t groupIndex, TuiDataExpandingStates saveMode);
    bool GroupsBuiltForGroupingList() const;
    bool SavedFieldsAreGroupingLevels() const;
    void RestoreExpandingAndSelection();
    void RestoreGroupStates(TuiDataExpandingStates saveMode);
    void ReplaceSelectionAfterRestore();
    void PlaceSelectionWithoutGroups();
    void RefreshSelectionRowIndexes();

    TuiDataControllerInfoChanges FChangeMask;
    TuiCustomDataController& FDataController;
    std::unique_ptr<TuiDataGroups> FGroups;
    std::unique_ptr<TuiDataExpandingInfos> FExpandingInfos;
    bool FExpandingChanged = false;
    bool FExpandingSavedAhead = false;
    bool FFocusingInProgress = false;
    std::unique_ptr<TuiDataFocusingInfo> FFocusingInfo;
    std::unique_ptr<TuiGroupingFieldList> FGroupingList;
    bool FInFocusCheck = false;
    bool FInCalculation = false;
    int32_t FLockCount = 0;
    // Set by DataChanged once its marks are all in the mask; cleared with the mask.
    bool FDataChangeDue = false;
    // The record whose values alone changed since the last recalculation; NoChangedRecord when none did,
    // ManyChangedRecords when more changed or the sort or the groups are to change too.
    static constexpr int32_t NoChangedRecord = -1;
    static constexpr int32_t ManyChangedRecords = -2;
    int32_t FChangedRecord = NoChangedRecord;
    std::unique_ptr<TuiDataFocusingInfo> FPrevFocusingInfo;
    std::vector<int32_t> FRecordList;
    // The position of each record in the record list (-1: filtered out), made when first asked for.
    mutable std::vector<int32_t> FRecordPositions;
    mutable bool FRecordPositionsValid = false;
    mutable std::unique_ptr<TuiDataSelection> FSelection; // made on first use
    std::unique_ptr<TuiSortingFieldList> FSortingList;
    std::unique_ptr<TuiSortingFieldList> FTotalSortingList;
    // A field's ranks of the listed records' values, with the definition they were read through and the highest.
    struct TFieldRanks {
        const TuiCustomDataField* Field; // not owned
        const TuiValueDef* ValueDef;     // not owned
        std::vector<int32_t> Ranks;
        int32_t MaxRank;
    };
    // Kept from the sorts since the records' values, the fields or the listed records last changed.
    std::vector<TFieldRanks> FFieldRanks;
    const TFieldRanks* FindKeptRanks(const TuiCustomDataField& field) const;
};

} // namespace ui
