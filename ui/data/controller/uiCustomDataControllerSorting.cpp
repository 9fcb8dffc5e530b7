// TuiCustomDataController: the sorting front, the comparison of records by a field, the incremental filter and the
// finds over the filtered records.

#include "rtl/text/CodePages.h"
#include "rtl/text/StringUtils.h"
#include "ui/data/common/uiDataUtils.h"
#include "ui/data/controller/provider/uiDataProvider.h"
#include "ui/data/controller/rows/uiDataControllerInfo.h"
#include "ui/data/controller/rows/uiSortingFieldList.h"
#include "ui/data/controller/uiCustomDataController.h"
#include "ui/data/controller/uiDataField.h"
#include "ui/data/locale/uiLocale.h"
#include "ui/data/storage/uiDataStorage.h"
#include "ui/data/values/uiVariants.h"

#include <algorithm>

namespace ui {

namespace {

// Each item's sort order lives in FInfo's sorting list, with the grouping list as a fallback, and
// order changes are handed to FInfo. CompareByField chooses how two records compare on a field:
// the stored comparison in the data storage or the provider, the provider's native compare, the
// FOnCompare handler, or a Variant comparison with text rules taken from the options. The
// incremental filter is a field plus a text that IncrementalFilterRecord tests against each
// record's display text. The finds walk the filtered records by position, matching display text or
// the sorting fields, and return record indexes.
bool IsTextVariant(const rtl::Variant& value) {
    return value.VarType() == rtl::varString || value.VarType() == rtl::varOleStr;
}

rtl::UnicodeString TextOfVariant(const rtl::Variant& value) {
    // An AnsiString variant is converted to Unicode, and any other variant is read as an OLE
    // string, so callers pass only the two text types IsTextVariant accepts.
    return value.VarType() == rtl::varString ? rtl::AnsiToUnicode(value.StoredAnsiString()) : value.StoredOleStr();
}

} // namespace

TuiDataSortOrder TuiCustomDataController::GetItemSortOrder(int32_t itemIndex) const {
    const TuiCustomDataField& field = GetItemField(itemIndex);
    const TuiDataSortOrder order = FInfo->SortingList().GetSortOrder(field);
    // A field that is grouped but not in the sorting list reports its grouping order.
    return order != soNone ? order : FInfo->GroupingList().GetSortOrder(field);
}

int32_t TuiCustomDataController::GetItemSortingIndex(int32_t itemIndex) const {
    // ChangeSortingIndex treats a negative answer as not in the sorting list.
    return FInfo->SortingList().Find(GetItemField(itemIndex));
}

int32_t TuiCustomDataController::GetSortingItemCount() const {
    return FInfo->SortingList().GetCount();
}

int32_t TuiCustomDataController::GetSortingItemIndex(int32_t index) const {
    return FInfo->SortingList().GetEntry(index).Field->GetPosition();
}

void TuiCustomDataController::ChangeSortOrder(int32_t itemIndex, TuiDataSortOrder order) {
    TuiCustomDataField& field = GetItemField(itemIndex);
    if (FInfo->SortingList().GetSortOrder(field) == order) {
        return;
    }
    // A pending edit is posted before the order changes, and FSortingChanged is raised for the
    // change.
    PostEditingIfActive();
    FSortingChanged = true;
    FInfo->ApplySortingChange(field, order);
}

void TuiCustomDataController::ChangeSortingIndex(int32_t itemIndex, int32_t index) {
    TuiCustomDataField& field = GetItemField(itemIndex);
    if (index == GetItemSortingIndex(itemIndex)) {
        return;
    }
    InsideUpdate([&] {
        // A grouped item sorted ascending that is moved to index -1 loses its sort order instead.
        // An item missing from the sorting list is first added by applying its current order,
        // which may come from the grouping list, and it is then moved only if it has an order.
        const bool grouped = FInfo->GroupingList().Find(field) >= 0;
        if (grouped && GetItemSortOrder(itemIndex) == soAscending && index == -1) {
            ChangeSortOrder(itemIndex, soNone);
            return;
        }
        if (GetItemSortingIndex(itemIndex) < 0) {
            ChangeSortOrder(itemIndex, GetItemSortOrder(itemIndex));
        }
        if (GetItemSortOrder(itemIndex) != soNone) {
            FInfo->ChangeSortIndex(field, index);
        }
    });
}

void TuiCustomDataController::ClearSortingExceptGrouping(bool keepGrouped) {
    FInfo->ClearSorting(keepGrouped);
}

bool TuiCustomDataController::ResortIfItemSorted(int32_t itemIndex) {
    // With uiNoIndex the rows are always rebuilt; an unsorted item answers false without a
    // rebuild.
    if (itemIndex != uiNoIndex && GetItemSortOrder(itemIndex) == soNone) {
        return false;
    }
    RebuildRows();
    return true;
}

void TuiCustomDataController::SetItemCompareByValues(int32_t itemIndex, bool compareByValues) {
    TuiCustomDataField& field = GetItemField(itemIndex);
    if (GetItemCompareByValues(itemIndex) == compareByValues) {
        return;
    }
    field.SetCompareByValues(compareByValues);
    FInfo->FieldChanged(field);
}

bool TuiCustomDataController::GetItemCompareByValues(int32_t itemIndex) const {
    return GetItemField(itemIndex).CompareByValues();
}

int TuiCustomDataController::CompareByField(int32_t recordIndexA, int32_t recordIndexB,
                                            const TuiCustomDataField& field) {
    // The stored comparison serves when no handler applies and no value comparison is needed;
    // FOnCompare never applies to internal fields.
    if (!((FOnCompare && !field.IsInternalField()) || UsesValueCompare(field))) {
        return CompareFieldValues(recordIndexA, recordIndexB, field);
    }
    // The provider's native compare is used only without a handler and with both record indexes
    // non-negative.
    if (!FOnCompare && recordIndexA >= 0 && recordIndexB >= 0 && IsProviderMode() && IsProviderField(field) &&
        Provider().IsNativeCompareFunc()) {
        return Provider().NativeCompare(recordIndexA, recordIndexB, field);
    }
    const rtl::Variant valueA = GetValueForCompare(recordIndexA, field);
    const rtl::Variant valueB = GetValueForCompare(recordIndexB, field);
    if (FOnCompare) {
        int32_t compare = 0;
        FOnCompare(*this, recordIndexA, recordIndexB, field.GetPosition(), valueA, valueB, compare);
        return compare;
    }
    // The option rules for text apply only when both values are text; text compared with a number
    // falls to CompareVariants.
    if (IsTextVariant(valueA) && IsTextVariant(valueB)) {
        return CompareTexts(valueA, valueB);
    }
    return CompareVariants(valueA, valueB);
}

bool TuiCustomDataController::ComparesAsStored(const TuiCustomDataField& field) const {
    // True exactly when CompareByField takes its first branch.
    return !(FOnCompare && !field.IsInternalField()) && !UsesValueCompare(field);
}

int TuiCustomDataController::CompareTexts(const rtl::Variant& a, const rtl::Variant& b) const {
    const bool localeOrder = FOptions.Contains(dcoAnsiSort);
    const bool ignoreCase = FOptions.Contains(dcoCaseInsensitive);
    // With neither option, a plain Variant comparison is used. With dcoAnsiSort, the locale's
    // comparison is used, folding case if dcoCaseInsensitive is also set. With case-insensitivity
    // alone, both texts are uppercased by the locale and compared with CompareStr.
    if (!localeOrder && !ignoreCase) {
        return CompareVariants(a, b);
    }
    const TuiLocale& locale = GetLocale();
    if (localeOrder) {
        return locale.CompareText(TextOfVariant(a), TextOfVariant(b), ignoreCase);
    }
    return rtl::CompareStr(locale.UpperCase(TextOfVariant(a)), locale.UpperCase(TextOfVariant(b)));
}

int TuiCustomDataController::CompareRecordsByIndex(int32_t recordIndexA, int32_t recordIndexB) {
    // Orders by record index alone, so 3 against 7 gives -1.
    return recordIndexA < recordIndexB ? -1 : (recordIndexA > recordIndexB ? 1 : 0);
}

void TuiCustomDataController::BeginSortingComparisons(const TuiSortingFieldList&) {}

void TuiCustomDataController::EndSortingComparisons() {}

int TuiCustomDataController::CompareBySortingField(int32_t recordIndexA, int32_t recordIndexB, bool,
                                                   const TuiSortingFieldEntry& entry) {
    const int result = CompareByField(recordIndexA, recordIndexB, *entry.Field);
    // A descending order negates the field's result, so 1 becomes -1.
    return entry.SortOrder == soDescending ? -result : result;
}

rtl::Variant TuiCustomDataController::GetValueForCompare(int32_t recordIndex, const TuiCustomDataField& field) {
    // A field converted to display text is compared on its shown text, wrapped as an AnsiString
    // Variant.
    if (field.ConversionFlag() == fcfDisplayText) {
        return rtl::Variant::FromAnsiString(GetDisplayText(recordIndex, field.GetPosition()));
    }
    return GetFieldValue(recordIndex, field);
}

int32_t TuiCustomDataController::SortingBySummaryItemIndex() const {
    return FSortingBySummaryField ? FSortingBySummaryField->GetPosition() : uiNoIndex;
}

void TuiCustomDataController::SetSortingBySummaryItemIndex(int32_t itemIndex) {
    if (itemIndex == SortingBySummaryItemIndex()) {
        return;
    }
    // DoFieldRemoved clears this pointer when its field goes.
    FSortingBySummaryField = itemIndex == uiNoIndex ? nullptr : &GetItemField(itemIndex);
    NotifySortingBySummaryChange();
}

void TuiCustomDataController::NotifySortingBySummaryChange() {
    // No change is sent while the controller is being destroyed; DoFieldRemoved also calls this
    // method.
    if (IsDestroying()) {
        return;
    }
    FSortingBySummaryChanged = true;
    Change({dccSortingChanged});
}

bool TuiCustomDataController::UsesValueCompare(const TuiCustomDataField& field) const {
    // An explicit conversion flag decides alone: fcfStorage keeps the stored comparison, and any
    // other flag compares values.
    if (field.ConversionFlag() != fcfNone) {
        return field.ConversionFlag() != fcfStorage;
    }
    if (field.CompareByValues() || IsFieldCompareAsText(field) || IsFieldSortedByDisplayText(field)) {
        return true;
    }
    // The storage keeps only handles in provider mode: the values are the source's, compared as Variants unless the
    // source lets their value types compare them where they lie.
    return IsProviderMode() && IsProviderField(field) && !Provider().IsNativeCompare();
}

bool TuiCustomDataController::IsItemTextCompared(int32_t itemIndex) const {
    const TuiValueTypeClass valueType = GetItemValueTypeClass(itemIndex);
    // Display-text sorting is asked with true as the second argument, and a null value type class
    // does not count as text.
    return ItemSortsByDisplayText(itemIndex, true) ||
           (FOptions.Contains(dcoAnsiSort) && valueType && valueType->IsStringType());
}

bool TuiCustomDataController::IsFieldCompareAsText(const TuiCustomDataField& field) const {
    const TuiValueTypeClass valueType = field.EffectiveValueTypeClass();
    return (FOptions.Contains(dcoAnsiSort) || FOptions.Contains(dcoCaseInsensitive)) && valueType &&
           valueType->IsStringType();
}

bool TuiCustomDataController::IsFieldSortedByDisplayText(const TuiCustomDataField& field) const {
    // Internal finds and internal fields never compare display text, and in this class
    // ItemSortsByDisplayText answers false for every item.
    if (FInInternalRecordFind || field.IsInternalField()) {
        return false;
    }
    return ItemSortsByDisplayText(field.GetPosition(), FOptions.Contains(dcoSortByDisplayText));
}

bool TuiCustomDataController::ItemSortsByDisplayText(int32_t, bool) const {
    return false;
}

int TuiCustomDataController::CompareFieldValues(int32_t recordIndexA, int32_t recordIndexB,
                                                const TuiCustomDataField& field) {
    const TuiValueDef* valueDef = field.EffectiveValueDef();
    // A field without a value definition compares every pair of records as equal.
    if (!valueDef) {
        return 0;
    }
    if (IsProviderMode() && IsProviderField(field)) {
        return Provider().CompareRecords(recordIndexA, recordIndexB, field);
    }
    return FDataStorage->CompareRecords(recordIndexA, recordIndexB, *valueDef);
}

int32_t TuiCustomDataController::SetIncrementalFilter(int32_t itemIndex, const rtl::AnsiString& text) {
    // The field is taken even for empty text, though the filter counts as active only with text,
    // and the rows are rebuilt either way. The first filtered record is returned, or uiNoIndex
    // when none passes.
    FIncrementalFilterField = &GetItemField(itemIndex);
    FIncrementalFilterText = text;
    RebuildRows();
    return GetFilteredRecordCount() > 0 ? GetFilteredRecordIndex(0) : uiNoIndex;
}

void TuiCustomDataController::ResetIncrementalFilter() {
    const bool wasActive = IsIncrementalFilterActive();
    FIncrementalFilterField = nullptr;
    FIncrementalFilterText.clear();
    if (wasActive && !IsDestroying()) {
        RebuildRows();
    }
}

bool TuiCustomDataController::IsIncrementalFilterActive() const {
    return FIncrementalFilterField != nullptr && !FIncrementalFilterText.empty();
}

rtl::AnsiString TuiCustomDataController::GetIncrementalFilterText() const {
    return FIncrementalFilterText;
}

bool TuiCustomDataController::IncrementalFilterRecord(int32_t recordIndex) {
    // Called only while a filter field is set, because the field pointer is read without a check.
    const rtl::AnsiString text = GetDisplayText(recordIndex, FIncrementalFilterField->GetPosition());
    return MatchesTextPrefix(text, FIncrementalFilterText, true);
}

void TuiCustomDataController::FilterChanged() {
    FCheckFocusingAfterFilter = true;
    // A record being edited is kept out of filtering; under a new filter it would stay whether it passes or not.
    Cancel();
    RebuildRows();
    // With uiNoIndex, only the count and filtered-list tests of IsBookmarkLost apply.
    CheckBookmarkValid(uiNoIndex);
    UpdatePrevSelectionChange();
}

rtl::Variant TuiCustomDataController::GetFilterValue(int32_t recordIndex, const TuiCustomDataField& field) {
    return GetFieldValue(recordIndex, field);
}

rtl::AnsiString TuiCustomDataController::GetDisplayTextForFilter(int32_t recordIndex, int32_t itemIndex) {
    return GetDisplayText(recordIndex, itemIndex);
}

std::string_view TuiCustomDataController::GetDisplayTextViewForFilter(int32_t recordIndex, int32_t itemIndex,
                                                                      rtl::AnsiString& text) {
    // The view points into text, which the caller must keep alive for as long as the view is used.
    text = GetDisplayTextForFilter(recordIndex, itemIndex);
    return text;
}

rtl::AnsiString TuiCustomDataController::GetDisplayTextForSearch(int32_t recordIndex, int32_t itemIndex) {
    return GetDisplayText(recordIndex, itemIndex);
}

bool TuiCustomDataController::SearchInProvider(const rtl::AnsiString&, bool, bool) {
    return false;
}

int32_t TuiCustomDataController::FindRowByText(int32_t start, int32_t itemIndex, const rtl::AnsiString& text,
                                               bool partial, bool wrap, bool forward) {
    // Returns a record index, not a row index, and a start outside the filtered positions finds
    // nothing.
    const TuiCustomDataField& field = GetItemField(itemIndex);
    const int32_t count = GetFilteredRecordCount();
    if (start < 0 || start >= count) {
        return uiNoIndex;
    }
    // Positions from..to in either direction; the record of the first match.
    const auto search = [&](int32_t from, int32_t to) {
        const int32_t step = from <= to ? 1 : -1;
        // The loop stops at to + step, so both ends are searched.
        for (int32_t position = from; position != to + step; position += step) {
            const int32_t recordIndex = GetFilteredRecordIndex(position);
            if (MatchesTextPrefix(GetFieldDisplayText(recordIndex, field), text, partial)) {
                return recordIndex;
            }
        }
        return uiNoIndex;
    };
    int32_t found = forward ? search(start, count - 1) : search(start, 0);
    // Going round takes the positions on the other side of start, whichever side start is at.
    if (found == uiNoIndex && wrap) {
        // Example with 10 records and start 4: forward searches positions 4 to 9, then 0 to 3;
        // backward searches 4 to 0, then 9 to 5. A start at the far end has nothing left to wrap
        // to.
        if (forward && start > 0) {
            found = search(0, start - 1);
        } else if (!forward && start < count - 1) {
            found = search(count - 1, start + 1);
        }
    }
    return found;
}

int32_t TuiCustomDataController::FindRecordBySortingFields(int32_t recordIndex, int32_t fieldCount, bool sorted) {
    // No more levels are compared than the total sorting list holds.
    fieldCount = std::min(fieldCount, FInfo->TotalSortingList().GetCount());
    const auto compareAt = [&](int32_t position) {
        for (int32_t level = 0; level < fieldCount; ++level) {
            // The record at the filtered position is compared with the record sought, level by
            // level, and the first difference decides.
            const int result = FInfo->CompareRecordsForEditing(GetFilteredRecordIndex(position), recordIndex, level);
            if (result != 0) {
                return result;
            }
        }
        return 0;
    };
    const int32_t count = GetFilteredRecordCount();
    int32_t found = uiNoIndex;
    // A binary search compares a few records: gathering every record's values first would cost more than it saves.
    const auto unprepare = [this, sorted] { sorted ? FInfo->UnprepareFieldComparisons() : FInfo->UnprepareSorting(); };
    sorted ? FInfo->PrepareFieldComparisons() : FInfo->PrepareSorting();
    try {
        // The binary search relies on the filtered records being ordered by these levels, where a
        // negative result means the record at middle comes before the one sought. For example,
        // with 8 records the first middle is 3, and after a negative result it is 5.
        if (sorted) {
            int32_t low = 0;
            int32_t high = count - 1;
            while (low <= high && found == uiNoIndex) {
                const int32_t middle = low + (high - low) / 2;
                const int result = compareAt(middle);
                if (result < 0) {
                    low = middle + 1;
                } else if (result > 0) {
                    high = middle - 1;
                } else {
                    found = middle;
                }
            }
        } else {
            for (int32_t position = 0; position < count && found == uiNoIndex; ++position) {
                // The scan stops at the first equal position.
                found = compareAt(position) == 0 ? position : uiNoIndex;
            }
        }
    } catch (...) {
        // Prepare and unprepare are paired on both paths, and the catch unprepares before it
        // rethrows.
        unprepare();
        throw;
    }
    unprepare();
    // The position found is turned back into its record index.
    return found == uiNoIndex ? uiNoIndex : GetFilteredRecordIndex(found);
}

} // namespace ui
