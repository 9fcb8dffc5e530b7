// TuiCustomDataControllerInfo: construction, locking, the change entry points, the sorting and grouping lists, the
// recalculation and its report.

#include "ui/data/controller/rows/uiDataControllerInfo.h"

#include "ui/data/controller/rows/uiDataFocusingInfo.h"
#include "ui/data/controller/rows/uiDataGroups.h"
#include "ui/data/controller/rows/uiDataSelection.h"
#include "ui/data/controller/rows/uiSortingBySummaryEngine.h"
#include "ui/data/controller/rows/uiSortingFieldList.h"
#include "ui/data/controller/summary/uiDataSummary.h"
#include "ui/data/controller/uiCustomDataController.h"

#include <algorithm>
#include <optional>

namespace ui {

// A change to the grouping list marks grouping, sorting and summaries, and a change to the sorting
// list marks only sorting. Both callbacks only mark. The total sorting list, rebuilt before each
// sort, has no callback.
TuiCustomDataControllerInfo::TuiCustomDataControllerInfo(TuiCustomDataController& dataController)
    : FDataController(dataController), FGroups(std::make_unique<TuiDataGroups>()),
      FExpandingInfos(std::make_unique<TuiDataExpandingInfos>()),
      FFocusingInfo(std::make_unique<TuiDataFocusingInfo>(*this)),
      FGroupingList(std::make_unique<TuiGroupingFieldList>([this] {
          SortingListChanged({dcicGrouping, dcicSorting, dcicSummary});
      })),
      FPrevFocusingInfo(std::make_unique<TuiDataFocusingInfo>(*this)),
      FSortingList(std::make_unique<TuiSortingFieldList>([this] { SortingListChanged({dcicSorting}); })),
      FTotalSortingList(std::make_unique<TuiSortingFieldList>()) {}

TuiCustomDataControllerInfo::~TuiCustomDataControllerInfo() = default;

TuiDataSelection& TuiCustomDataControllerInfo::Selection() const {
    if (!FSelection) {
        // The controller's class makes the selection on first use. Its change callback only marks,
        // through SelectionChanged, and the const_cast lets this const accessor hand it a
        // non-const owner.
        FSelection = CreateCompanion<TuiDataSelection>(FDataController.GetDataSelectionClass(), &FDataController);
        auto* info = const_cast<TuiCustomDataControllerInfo*>(this);
        FSelection->SetOnChanged([info] { info->SelectionChanged(); });
    }
    return *FSelection;
}

void TuiCustomDataControllerInfo::BeginUpdate() {
    ++FLockCount;
}

void TuiCustomDataControllerInfo::EndUpdate() {
    // An unmatched EndUpdate still checks the changes. Example: with the lock count at 2 it drops
    // to 1 and CheckChanges does nothing; the next EndUpdate recalculates.
    if (FLockCount > 0) {
        --FLockCount;
    }
    CheckChanges();
    // A save made ahead that no recalculation took describes groups that have not changed.
    if (FExpandingSavedAhead && FLockCount == 0 && !FInCalculation) {
        FExpandingSavedAhead = false;
        FExpandingInfos->Clear();
    }
}

void TuiCustomDataControllerInfo::CheckChanges() {
    // A change made by the recalculation itself (an expansion while the focus is found again) is reported by that
    // recalculation; starting another one inside it would rebuild the lists under its feet.
    if (!FChangeMask.IsEmpty() && FLockCount == 0 && !FInCalculation) {
        Update();
    }
}

void TuiCustomDataControllerInfo::DataChanged() {
    // Many changed records rule out moving a single record; the recalculation rebuilds the record
    // list.
    FChangedRecord = ManyChangedRecords;
    MarkDataChanged();
}

void TuiCustomDataControllerInfo::RecordValuesChanged(int32_t recordIndex) {
    // Marks made before without a record (a sort to change, records added) ask for a rebuild.
    const bool rebuildMarked =
        !(FChangeMask * TuiDataControllerInfoChanges{dcicRecordList, dcicSorting, dcicGrouping}).IsEmpty();
    if (FChangedRecord == NoChangedRecord && !rebuildMarked) {
        FChangedRecord = recordIndex;
    } else if (FChangedRecord != recordIndex) {
        FChangedRecord = ManyChangedRecords;
    }
    MarkDataChanged();
}

void TuiCustomDataControllerInfo::MarkDataChanged() {
    // The kept ranks describe the old values, so they go before anything sorts again.
    ForgetRanks();
    FChangeMask.Include(dcicRecordList);
    // A provider navigating itself is loaded anew when the lock ends: the summaries wait for that. Asked only while
    // they are not due anyway: a load inside a lock reports every value it sets.
    if (!FChangeMask.Contains(dcicSummary) && !FDataController.IsStructureChangedWhileProviderNavigates()) {
        FChangeMask.Include(dcicSummary);
    }
    // The marks first: once they are due the lists need no look.
    if (!FChangeMask.Contains(dcicSorting) && FSortingList->GetCount() > 0) {
        FChangeMask.Include(dcicSorting);
    }
    if (!FChangeMask.Contains(dcicGrouping) && FGroupingList->GetCount() > 0) {
        FChangeMask.Include(dcicGrouping);
    }
    // The flag is true only when the summaries are in the mask. Without them, IsDataChangeDue
    // stays false, so a later DataChanged still makes its marks.
    FDataChangeDue = FChangeMask.Contains(dcicSummary);
    if (FLockCount == 0) {
        CheckChanges();
    }
}

void TuiCustomDataControllerInfo::LayoutChanged() {
    FChangeMask.Include(dcicLayout);
    // During a recalculation only the bit is added, and the running recalculation's NotifyChanges
    // reports it.
    if (!FInCalculation) {
        CheckChanges();
    }
}

void TuiCustomDataControllerInfo::FieldChanged(TuiCustomDataField& field) {
    FChangeMask.Include(dcicLayout);
    // A field's change rules out a single-record move, and the lists and the saved expansion drop
    // or adjust their entries for it. The selection is cleared when the field is still grouped.
    FChangedRecord = ManyChangedRecords;
    ForgetRanks();
    FSortingList->HandleFieldRemoval(field);
    FGroupingList->HandleFieldRemoval(field);
    if (FGroupingList->Find(field) >= 0) {
        Selection().ClearAll();
    }
    FExpandingInfos->HandleFieldRemoval(field);
    CheckChanges();
}

void TuiCustomDataControllerInfo::SummaryChanged(bool redrawOnly) {
    const bool sortedBySummary = IsSortingBySummary();
    // Example: redrawOnly with no summary sorting marks only the layout. With groups sorted by a
    // summary, the summaries and the groups are marked and every record counts as changed.
    FChangeMask.Include(redrawOnly && !sortedBySummary ? dcicLayout : dcicSummary);
    if (sortedBySummary) {
        FChangeMask.Include(dcicGrouping);
        FChangedRecord = ManyChangedRecords;
    }
    CheckChanges();
}

void TuiCustomDataControllerInfo::SelectionChanged() {
    FChangeMask.Include(dcicSelection);
    const TuiSummaryOptions options = SummaryOptions();
    // The summaries are marked only when their options make them follow the selection.
    if (options.Contains(soSelectedRecords) || options.Contains(soMultipleSelectedRecords)) {
        FChangeMask.Include(dcicSummary);
    }
}

void TuiCustomDataControllerInfo::ExpandingChanged() {
    FChangeMask.Include(dcicExpanding);
    FExpandingChanged = true;
}

void TuiCustomDataControllerInfo::ProviderFocusChanged() {
    FChangeMask.Include(dcicProviderFocus);
    // The focus is set to the provider's focused record.
    FFocusingInfo->SetRecordIndex(FDataController.GetFocusedRecordIndexFromProvider());
    FFocusingInfo->SetLevel(-1);
}

void TuiCustomDataControllerInfo::PrevFocusChanged(bool newItemRow) {
    FChangeMask.Include(dcicPrevFocus);
    if (newItemRow) {
        FPrevFocusingInfo->SetNewItemRowChanged(true);
    }
}

void TuiCustomDataControllerInfo::FocusMoveAsked() {
    // The mark is set only when a focus change is waiting in the mask; otherwise there is nothing
    // for it to describe.
    if (FChangeMask.Contains(dcicFocus)) {
        FPrevFocusingInfo->SetMoveAsked(true);
    }
}

void TuiCustomDataControllerInfo::RemoveField(TuiCustomDataField& field) {
    FChangedRecord = ManyChangedRecords;
    ForgetRanks();
    FSortingList->Remove(field);
    // The grouping membership is checked before the field leaves the grouping list; after Remove,
    // Find would no longer find it.
    if (FGroupingList->Find(field) >= 0) {
        Selection().ClearAll();
    }
    FGroupingList->Remove(field);
    // The sort orders of the remaining grouping fields follow the sorting list, which no longer
    // holds the field.
    FGroupingList->SyncSortOrders(*FSortingList);
    FTotalSortingList->Remove(field);
    FExpandingInfos->HandleFieldRemoval(field);
    CheckChanges();
}

void TuiCustomDataControllerInfo::SortingListChanged(TuiDataControllerInfoChanges changes) {
    // Any change made to the lists rules out a single-record move.
    FChangeMask += changes;
    FChangedRecord = ManyChangedRecords;
}

void TuiCustomDataControllerInfo::ApplySortingChange(TuiCustomDataField& field, TuiDataSortOrder order) {
    FSortingList->ApplySortingChange(field, order);
    // The sorting list's callback has already marked the change; the grouping list then takes the
    // new sort orders.
    FGroupingList->SyncSortOrders(*FSortingList);
    CheckChanges();
}

void TuiCustomDataControllerInfo::ChangeSortIndex(TuiCustomDataField& field, int32_t index) {
    const int32_t current = FSortingList->Find(field);
    // An unknown field returns without checking the changes. A found field also means at least one
    // entry, so the clamp's range below is valid.
    if (current < 0) {
        return;
    }
    // Example: with three entries, index 7 becomes 2 and index -4 becomes 0.
    index = std::clamp(index, 0, FSortingList->GetCount() - 1);
    if (index != current) {
        FSortingList->Move(current, index);
        FDataController.PostEditingIfActive();
        // The flag makes NotifyChanges report dccSortingChanged.
        FDataController.FSortingChanged = true;
    }
    CheckChanges();
}

void TuiCustomDataControllerInfo::ClearSorting(bool keepGrouped) {
    const int32_t count = FSortingList->GetCount();
    if (keepGrouped) {
        // The walk runs backwards so that a Delete does not shift the indexes still to be visited.
        for (int32_t index = count - 1; index >= 0; --index) {
            if (FGroupingList->Find(*FSortingList->GetEntry(index).Field) < 0) {
                FSortingList->Delete(index);
            }
        }
    } else {
        FSortingList->Clear();
        FGroupingList->SyncSortOrders(*FSortingList);
    }
    // An editing post and the sorting notice happen only when entries actually went.
    if (FSortingList->GetCount() != count) {
        FDataController.PostEditingIfActive();
        FDataController.FSortingChanged = true;
    }
    CheckChanges();
}

void TuiCustomDataControllerInfo::ChangeGrouping(TuiCustomDataField& field, int32_t index) {
    FGroupingList->SetFieldIndex(field, index);
    FGroupingList->SyncSortOrders(*FSortingList);
    CheckChanges();
}

void TuiCustomDataControllerInfo::ClearGrouping() {
    FGroupingList->Clear();
    CheckChanges();
}

void TuiCustomDataControllerInfo::Update() {
    // The flag is set first, so changes made by the steps below only mark and start no nested
    // recalculation. If SyncProviderGrouping fails, the flag is reset before the rethrow. From
    // there on, FinishUpdate resets it and reports, even after a failure.
    FInCalculation = true;
    try {
        FDataController.SyncProviderGrouping();
    } catch (...) {
        FInCalculation = false;
        throw;
    }
    if (FDataController.IsSortingBySummaryChanged()) {
        FChangedRecord = ManyChangedRecords;
        FChangeMask.Include(dcicSorting);
        // When sorting by summary was switched off, the summaries and the groups are rebuilt as
        // well.
        if (!IsSortingBySummary()) {
            FChangeMask += {dcicSummary, dcicGrouping};
        }
    }
    // Only expansions made during this recalculation make FinishUpdate refresh the selection's row
    // indexes.
    FExpandingChanged = false;
    try {
        PrepareExpandingSave();
        RecalculateRows();
    } catch (...) {
        FinishUpdate();
        throw;
    }
    FinishUpdate();
}

void TuiCustomDataControllerInfo::RecalculateRows() {
    std::optional<TuiDataSummary::TGatheringScope> gathering;
    // The gathering scope exists only when a summary exists and is due. The optional keeps it
    // alive until CalculateRows returns or throws.
    if (TuiDataSummary* summary = FDataController.FSummary.get(); summary && FChangeMask.Contains(dcicSummary)) {
        gathering.emplace(*summary, true);
    }
    CalculateRows();
}

void TuiCustomDataControllerInfo::CalculateRows() {
    // MoveChangedRecord is tried only when the record list is marked. A successful move replaces
    // the rebuild, the resort and the regrouping.
    const bool recordMoved = FChangeMask.Contains(dcicRecordList) && MoveChangedRecord();
    const bool rebuildGroups = FChangeMask.Contains(dcicGrouping) && !recordMoved;
    const bool resort = !recordMoved && (rebuildGroups || FChangeMask.Contains(dcicSorting));
    // The summaries are not calculated while the controller is reading or being destroyed.
    const bool recalculateSummaries =
        FChangeMask.Contains(dcicSummary) && !FDataController.IsReading() && !FDataController.IsDestroying();
    // A summary not made yet has no items to calculate.
    TuiDataSummary* summary = FDataController.FSummary.get();
    if (FChangeMask.Contains(dcicRecordList) && !recordMoved) {
        BuildRecordList();
        FilterRecords();
    }
    // The footer is calculated here unless selection summaries are in use; in that case
    // Recalculate below covers it.
    if (recalculateSummaries && summary && !IsSelectionSummary()) {
        summary->CalculateFooter();
    }
    if (resort) {
        SortRecords();
    }
    if (rebuildGroups) {
        // The controller is told that the grouping is changing before the groups are rebuilt.
        FDataController.SendGroupingChangingNotice();
        BuildGroups();
    }
    if (resort) {
        FocusTopRowAfterSorting();
    }
    CorrectAfterRebuild();
    if (recalculateSummaries && summary) {
        if (IsSelectionSummary()) {
            summary->Recalculate();
        } else if (recordMoved) {
            // After a move, only the groups that hold the moved record are recalculated: the
            // deepest-level group of its new position. When the record has no position or nothing
            // is grouped, -1 is passed.
            const int32_t position = IndexOfRecord(FChangedRecord);
            summary->CalculateGroupsOf(position < 0 || !IsGrouped()
                                           ? -1
                                           : FGroups->FindGroupOfRecordListIndex(position, FGroups->LevelCount() - 1));
        } else {
            summary->CalculateGroups();
        }
    }
    // Sorting by summary needs the calculated summaries, so it runs last. The group order it
    // changes needs another correction.
    if ((recalculateSummaries || resort) && IsSortingBySummary()) {
        SortBySummary();
        CorrectAfterRebuild();
    }
}

TuiSummaryOptions TuiCustomDataControllerInfo::SummaryOptions() const {
    const TuiDataSummary* summary = FDataController.FSummary.get();
    return summary ? summary->Options() : TuiSummaryOptions{};
}

bool TuiCustomDataControllerInfo::IsSelectionSummary() const {
    const TuiSummaryOptions options = SummaryOptions();
    // Example: with soMultipleSelectedRecords and one selected row, the result is false.
    return options.Contains(soSelectedRecords) ||
           (options.Contains(soMultipleSelectedRecords) && FDataController.GetSelectedRowCount() > 1);
}

bool TuiCustomDataControllerInfo::IsSortingBySummary() const {
    const TuiDataSummary* summary = FDataController.FSummary.get();
    if (!summary || summary->Options().Contains(soSelectedRecords) ||
        summary->Options().Contains(soMultipleSelectedRecords)) {
        return false;
    }
    // The levels of the current group tree are searched, so a level without summary items does not
    // count.
    for (int32_t level = 0; level < FGroups->LevelCount(); ++level) {
        const TuiDataGroupSummaryItems* items = summary->GroupSummaryItemsOfLevel(level);
        if (items && items->SortingSummaryItem()) {
            return true;
        }
    }
    return false;
}

void TuiCustomDataControllerInfo::SortBySummary() {
    if (const rtl::TMetaclass* engineClass = FDataController.GetSortingBySummaryEngineClass()) {
        // The engine is made for each call. Without an engine class, the groups keep their order.
        CreateCompanion<TuiSortingBySummaryEngine>(*engineClass, this)->Sort();
    }
}

void TuiCustomDataControllerInfo::FinishUpdate() {
    // The checks below use the mask as the recalculation left it. Whatever is marked meanwhile
    // still reaches NotifyChanges, which reads the live mask.
    const TuiDataControllerInfoChanges mask = FChangeMask;
    try {
        FExpandingInfos->Clear();
        FExpandingSavedAhead = false;
        if (FExpandingChanged) {
            RefreshSelectionRowIndexes();
        }
        if (mask.Contains(dcicSorting) || mask.Contains(dcicExpanding)) {
            FDataController.UpdatePrevSelectionChange();
        }
    } catch (...) {
        // On failure the flag is reset and the notice is still sent before the rethrow, so no
        // pending change is left unreported.
        FInCalculation = false;
        NotifyChanges();
        throw;
    }
    FInCalculation = false;
    NotifyChanges();
}

void TuiCustomDataControllerInfo::CorrectAfterRebuild() {
    RestoreExpandingAndSelection();
    CorrectFocusedRow();
    FDataController.CheckBookmarkValid(-1);
}

void TuiCustomDataControllerInfo::NotifyChanges() {
    const auto pending = [this](TuiDataControllerInfoChanges changes) { return !(FChangeMask * changes).IsEmpty(); };
    TuiDataControllerChanges changes;
    if (pending({dcicSorting, dcicLayout})) {
        changes.Include(dccLayout);
    }
    if (pending({dcicRecordList, dcicGrouping, dcicExpanding})) {
        changes.Include(dccData);
    }
    if (pending({dcicFocus, dcicProviderFocus, dcicPrevFocus})) {
        changes.Include(dccFocus);
    }
    if (pending({dcicSelection})) {
        changes.Include(dccSelection);
    }
    if (pending({dcicSummary})) {
        changes.Include(dccSummary);
    }
    if (FDataController.FSortingChanged) {
        changes.Include(dccSortingChanged);
    }
    if (FDataController.FGroupingChanged) {
        changes.Include(dccGroupingChanged);
    }
    // Everything is cleared before Change, so a change made by a handler of the notice starts a
    // fresh mask and fresh flags.
    FChangeMask = {};
    FDataChangeDue = false;
    FChangedRecord = NoChangedRecord;
    FDataController.FGroupingChanged = false;
    FDataController.FSortingChanged = false;
    FDataController.FFilterChanged = false;
    FDataController.FSortingBySummaryChanged = false;
    FDataController.Change(changes);
}

} // namespace ui
