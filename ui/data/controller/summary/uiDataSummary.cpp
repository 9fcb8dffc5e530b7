/*
 * Computes a data controller's summaries: footer values over the record list and per-group values
 * over each group's record positions. Each calculation makes one running value and count per item
 * with PrepareValueArrays, then folds positions through AccumulateRecords. Each item's fold goes
 * through the fast numeric fold in TuiSummaryNumbers while a gathering scope is open, and through
 * AccumulateValue otherwise. CalculateItems finishes the results into a variant array with
 * FinishValues. Changes to items or options go through RequestRecalculation, which the update lock
 * count and the after-summary guard hold back. Gathering scopes share the FNumbers cache, and the
 * outermost scope's end resets it.
 */
#include "ui/data/controller/summary/uiDataSummary.h"

#include "rtl/numbers/Currency.h"
#include "rtl/variants/VariantConversions.h"
#include "ui/data/controller/rows/uiDataControllerInfo.h"
#include "ui/data/controller/rows/uiDataGroups.h"
#include "ui/data/controller/rows/uiDataSelection.h"
#include "ui/data/controller/summary/uiNumericSummary.h"
#include "ui/data/controller/uiCustomDataController.h"
#include "ui/data/controller/uiDataField.h"
#include "ui/data/storage/uiValueDefs.h"
#include "ui/data/values/uiVariants.h"

#include <cmath>
#include <optional>

namespace ui {

namespace {

// The selection pair as a set, so one intersection tells whether a request holds both.
constexpr TuiSummaryOptions SelectionSummaryOptions{soSelectedRecords, soMultipleSelectedRecords};

// Of two selection options asked for together, the one that was not set before.
TuiSummaryOptions ExclusiveSelectionOptions(TuiSummaryOptions previous, TuiSummaryOptions value) {
    // Unless both selection options are in value, it passes through unchanged.
    if ((value * SelectionSummaryOptions) != SelectionSummaryOptions) {
        return value;
    }
    // Only a previous set holding soMultipleSelectedRecords without soSelectedRecords drops
    // soMultipleSelectedRecords; for example previous {soSelectedRecords} with value {both} drops
    // soSelectedRecords and leaves {soMultipleSelectedRecords}.
    const TuiSummaryOption dropped =
        previous.Contains(soMultipleSelectedRecords) && !previous.Contains(soSelectedRecords)
            ? soMultipleSelectedRecords
            : soSelectedRecords;
    return value.Exclude(dropped);
}

// The kinds AddSummands adds as int64 and lets join a currency sum; booleans count as integers
// here.
bool IsSummaryIntegerVariant(const rtl::Variant& value) {
    switch (value.VarType()) {
    case rtl::varSmallint:
    case rtl::varInteger:
    case rtl::varShortInt:
    case rtl::varByte:
    case rtl::varWord:
    case rtl::varLongWord:
    case rtl::varInt64:
    case rtl::varBoolean:
        return true;
    default:
        return false;
    }
}

// The value as a number to add: numbers and dates as they are, a text that reads as a number as a double; Null for
// anything else.
rtl::Variant SummandOf(const rtl::Variant& value) {
    if (IsNumericVariant(value) || IsDateVariant(value)) {
        return value;
    }
    // A text VarToDouble cannot read throws EVariantError, which is swallowed so the text adds as
    // Null; "12.5" becomes the double 12.5.
    if (rtl::VarIsStr(value)) {
        try {
            return rtl::Variant(rtl::VarToDouble(value));
        } catch (const rtl::EVariantError&) {
        }
    }
    return rtl::Variant::Null();
}

rtl::Variant AddSummands(const rtl::Variant& a, const rtl::Variant& b) {
    // A date on either side wins over every other kind: both sides are converted to date-times and
    // added.
    if (IsDateVariant(a) || IsDateVariant(b)) {
        return rtl::Variant::FromDateTime(rtl::VarToDateTime(a) + rtl::VarToDateTime(b));
    }
    int64_t sum = 0;
    // The checked add keeps an exact integer sum; on overflow, for example INT64_MAX plus 1,
    // control falls through to the currency test and then to the double.
    if (IsSummaryIntegerVariant(a) && IsSummaryIntegerVariant(b) &&
        !__builtin_add_overflow(rtl::VarToInt64(a), rtl::VarToInt64(b), &sum)) {
        return rtl::Variant(sum);
    }
    // Currency arithmetic only when one side is currency and the other is currency or an integer;
    // a double on either side sends the sum to the double case.
    const bool currencies = (a.VarType() == rtl::varCurrency || b.VarType() == rtl::varCurrency) &&
                            (a.VarType() == rtl::varCurrency || IsSummaryIntegerVariant(a)) &&
                            (b.VarType() == rtl::varCurrency || IsSummaryIntegerVariant(b));
    if (currencies) {
        try {
            // The scaled integers add exactly; an overflowing add, or an integer too large for
            // currency that makes VarToCurrency throw, ends in the double sum below.
            if (!__builtin_add_overflow(rtl::VarToCurrency(a).Scaled(), rtl::VarToCurrency(b).Scaled(), &sum)) {
                return rtl::Variant(rtl::Currency::FromScaled(sum));
            }
        } catch (const rtl::EVariantOverflowError&) {
            // An integer beyond the currency range: the sum goes on as a double.
        }
    }
    // Doubles, mixed kinds and every overflowed sum end here.
    return rtl::Variant(rtl::VarToDouble(a) + rtl::VarToDouble(b));
}

// An average: a date stays a date, a currency amount a currency amount (rounded to its four decimals).
rtl::Variant DivideSummary(const rtl::Variant& sum, int32_t count) {
    if (IsDateVariant(sum)) {
        return rtl::Variant::FromDateTime(rtl::VarToDateTime(sum) / count);
    }
    if (sum.VarType() == rtl::varCurrency) {
        // The division is done in long double and llround rounds to the nearest scaled unit,
        // halves away from zero: a scaled 10 over 3 gives 3. FinishValues calls this only with
        // count above 0.
        const long double quotient = static_cast<long double>(sum.StoredCurrency().Scaled()) / count;
        return rtl::Variant(rtl::Currency::FromScaled(std::llround(quotient)));
    }
    return rtl::Variant(rtl::VarToDouble(sum) / count);
}

} // namespace

// The controller pointer is dereferenced at once, so it must not be null; its summary item class
// is used for both item collections, and the footer values start as Null.
TuiDataSummary::TuiDataSummary(TuiCustomDataController* dataController)
    : FDataController(*dataController), FDefaultGroupSummaryItems(std::make_unique<TuiDataGroupSummaryItems>(
                                            *this, dataController->GetSummaryItemClass(), nullptr)),
      FFooterSummaryItems(std::make_unique<TuiDataFooterSummaryItems>(*this, dataController->GetSummaryItemClass())),
      FFooterSummaryValues(rtl::Variant::Null()), FSummaryGroups(std::make_unique<TuiDataSummaryGroups>(*this)) {}

TuiDataSummary::~TuiDataSummary() {
    // Set first, so any recalculation request raised while the collections are released never
    // reaches the controller through RecalculateNow.
    FDestroying = true;
    FSummaryGroups.reset();
    FFooterSummaryItems.reset();
    FDefaultGroupSummaryItems.reset();
}

void TuiDataSummary::Assign(const rtl::TPersistent* source) {
    // Anything other than a summary goes to the base TPersistent::Assign.
    const auto* summary = dynamic_cast<const TuiDataSummary*>(source);
    if (!summary) {
        TPersistent::Assign(source);
        return;
    }
    // One update bracket turns the option and item changes into a single recalculation request;
    // the catch still runs EndUpdate before rethrowing, keeping the lock count and the
    // controller's info lock balanced.
    BeginUpdate();
    try {
        SetOptions(summary->Options());
        FFooterSummaryItems->Assign(summary->FFooterSummaryItems.get());
        FDefaultGroupSummaryItems->Assign(summary->FDefaultGroupSummaryItems.get());
        FSummaryGroups->Assign(summary->FSummaryGroups.get());
        FOnAfterSummary = summary->FOnAfterSummary;
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

void TuiDataSummary::SetOptions(TuiSummaryOptions value) {
    // Normalised before the comparison, so asking for both selection options when the result
    // equals the current options changes nothing.
    value = ExclusiveSelectionOptions(FOptions, value);
    if (value == FOptions) {
        return;
    }
    FOptions = value;
    RequestRecalculation(false);
}

void TuiDataSummary::BeginUpdate() {
    // Each call must be paired with EndUpdate or AbandonUpdate, or later requests stay held back.
    FDataController.LockInfoUpdate();
    ++FLockCount;
}

void TuiDataSummary::EndUpdate() {
    // Decremented before the request, so only the outermost EndUpdate passes the lock test; the
    // request is made while the controller's info is still locked.
    --FLockCount;
    RequestRecalculation(false);
    FDataController.UnlockInfoUpdate();
}

void TuiDataSummary::AbandonUpdate() {
    // Releases the lock without any request; requests held back in the bracket are simply lost.
    FDataController.UnlockInfoUpdate();
    --FLockCount;
}

void TuiDataSummary::RequestRecalculation(bool itemOnly) {
    // Held-back requests are dropped, not queued. The FInAfterSummary test keeps a handler that
    // changes items or options from restarting the calculation it is part of.
    if (!FInAfterSummary && FLockCount == 0) {
        RecalculateNow(itemOnly);
    }
}

void TuiDataSummary::RecalculateNow(bool itemOnly) {
    if (!FDestroying) {
        FDataController.SummaryChanged(itemOnly);
    }
}

void TuiDataSummary::DoAfterSummary() {
    if (!FOnAfterSummary) {
        return;
    }
    // While loading, only the deferred flag is set and the handler does not run now; otherwise the
    // flag is cleared before any further test.
    if (FDataController.IsLoading()) {
        FDataController.SetAfterSummaryDeferred(true);
        return;
    }
    FDataController.SetAfterSummaryDeferred(false);
    // A template's records are no one's, and a navigating provider's are about to be loaded anew.
    if (FDataController.IsTemplateController() || FDataController.IsStructureChangedWhileProviderNavigates()) {
        return;
    }
    // Raised for the handler's duration and lowered on exceptions as well, so RequestRecalculation
    // is not left blocked.
    FInAfterSummary = true;
    try {
        FOnAfterSummary(*this);
    } catch (...) {
        FInAfterSummary = false;
        throw;
    }
    FInAfterSummary = false;
}

void TuiDataSummary::CalculateFooter() {
    CalculateFooterValues();
}

void TuiDataSummary::CalculateGroups() {
    CalculateGroupValues();
    DoAfterSummary();
}

void TuiDataSummary::CalculateGroupsOf(int32_t groupIndex) {
    CalculateGroupValuesOf(groupIndex);
    DoAfterSummary();
}

void TuiDataSummary::Recalculate() {
    // The footer first; only CalculateGroups fires OnAfterSummary, so it fires once, after both
    // values are current.
    CalculateFooter();
    CalculateGroups();
}

void TuiDataSummary::BeginGathering(bool gather) {
    // Only the outermost scope sets FGather; the gather argument of nested scopes is ignored.
    if (FGatheringDepth++ == 0) {
        FGather = gather;
    }
}

void TuiDataSummary::EndGathering() {
    if (--FGatheringDepth == 0) {
        // Only the outermost end resets the cache, so the next calculation reads values anew into
        // the kept FNumbers objects.
        FNumbersInUse = 0;
    }
}

void TuiDataSummary::CalculateFooterValues() {
    TRunningValues running = PrepareValueArrays(*FFooterSummaryItems);
    // Under provider navigation no records are folded, yet the items are still finished: counts
    // become 0 and other kinds Null.
    if (!FDataController.IsProviderNavigation()) {
        const int32_t count = FDataController.DataControllerInfo().GetRecordListCount();
        const TGatheringScope gathering(*this, true);
        // With no records, count - 1 is -1 and the fold covers no positions.
        AccumulateRecords(*FFooterSummaryItems, 0, count - 1, running);
    }
    FFooterSummaryValues = CalculateItems(*FFooterSummaryItems, running);
}

void TuiDataSummary::CalculateGroupValues() {
    const TuiDataGroups& groups = FDataController.DataControllerInfo().Groups();
    // One scope around all groups lets every group reuse each field's values read once, gathered.
    const TGatheringScope gathering(*this, true);
    for (int32_t index = 0; index < groups.GroupCount(); ++index) {
        CalculateGroupValue(index);
    }
}

void TuiDataSummary::CalculateGroupValuesOf(int32_t groupIndex) {
    if (groupIndex < 0) {
        return;
    }
    const TuiCustomDataControllerInfo& info = FDataController.DataControllerInfo();
    const TuiDataGroups& groups = info.Groups();
    // Climbs to the top-level ancestor, whose positions cover every group recalculated below.
    int32_t top = groupIndex;
    while (groups.GetParent(top) >= 0) {
        top = groups.GetParent(top);
    }
    // Gathering every record pays for a fold over most of them only.
    const bool gather = 2 * PositionCountOf(top) >= info.GetRecordListCount();
    const TGatheringScope gathering(*this, gather);
    // The group itself first, then each parent in turn until GetParent returns a negative index.
    for (int32_t index = groupIndex; index >= 0; index = groups.GetParent(index)) {
        CalculateGroupValue(index);
    }
}

template <class Visit>
void TuiDataSummary::ForEachDeepestGroupOf(int32_t groupIndex, Visit&& visit) const {
    const TuiDataGroups& groups = FDataController.DataControllerInfo().Groups();
    const int32_t level = groups.GetLevel(groupIndex);
    const int32_t deepest = groups.LevelCount() - 1;
    // A group's descendants follow it in the list; the first later entry at the same or a
    // shallower level ends them.
    for (int32_t index = groupIndex; index < groups.GroupCount(); ++index) {
        const TuiDataGroupInfo& entry = groups.GetItem(index);
        if (index != groupIndex && entry.Level <= level) {
            break;
        }
        // Only deepest entries carry record ranges, so a deepest group visits itself alone.
        if (entry.Level == deepest) {
            visit(entry);
        }
    }
}

int32_t TuiDataSummary::PositionCountOf(int32_t groupIndex) const {
    int32_t count = 0;
    // Begin and End are inclusive: Begin 4, End 6 adds 3.
    ForEachDeepestGroupOf(groupIndex, [&](const TuiDataGroupInfo& entry) { count += entry.End - entry.Begin + 1; });
    return count;
}

void TuiDataSummary::CalculateGroupValue(int32_t groupIndex) {
    TuiDataGroups& groups = FDataController.DataControllerInfo().Groups();
    // Dereferenced directly: the group's level must lie within LevelCount, the only case where
    // GroupSummaryItemsOfLevel returns an object.
    const TuiDataGroupSummaryItems& items = *GroupSummaryItemsOfLevel(groups.GetLevel(groupIndex));
    TRunningValues running = PrepareValueArrays(items);
    // The running values carry across the deepest ranges, so an upper group's items accumulate
    // over all its descendants as one fold.
    ForEachDeepestGroupOf(
        groupIndex, [&](const TuiDataGroupInfo& entry) { AccumulateRecords(items, entry.Begin, entry.End, running); });
    groups.GetItem(groupIndex).SummaryValues = CalculateItems(items, running);
}

TuiDataSummary::TRunningValues TuiDataSummary::PrepareValueArrays(const TuiDataSummaryItems& items) const {
    const auto count = static_cast<size_t>(items.Count());
    // Values are left default-constructed; AccumulateValue starts an item when its value IsEmpty.
    return {std::vector<rtl::Variant>(count), std::vector<int32_t>(count, 0)};
}

void TuiDataSummary::AccumulateRecords(const TuiDataSummaryItems& items, int32_t firstPosition, int32_t lastPosition,
                                       TRunningValues& running) {
    // Without a handler each item runs over the whole range alone, which lets it use the fast
    // fold.
    if (!items.OnSummary()) {
        for (int32_t index = 0; index < items.Count(); ++index) {
            const auto slot = static_cast<size_t>(index);
            AccumulateItem(items.GetItem(index), firstPosition, lastPosition, running.Counts[slot],
                           running.Values[slot]);
        }
        return;
    }
    // The handler hears of every item of a record before the next record.
    for (int32_t position = firstPosition; position <= lastPosition; ++position) {
        const int32_t recordIndex = GetSummaryRecordIndex(position);
        // Positions that the selection summary leaves out are skipped.
        if (recordIndex == uiNoIndex) {
            continue;
        }
        for (int32_t index = 0; index < items.Count(); ++index) {
            const auto slot = static_cast<size_t>(index);
            AccumulateValue(items.GetItem(index), recordIndex, running.Counts[slot], running.Values[slot]);
        }
    }
}

void TuiDataSummary::AccumulateItem(TuiDataSummaryItem& item, int32_t firstPosition, int32_t lastPosition,
                                    int32_t& count, rtl::Variant& value) {
    int32_t position = firstPosition;
    // The fold takes the range up to where it stops; the loop goes on from there record by record,
    // and does nothing when the fold returns lastPosition + 1.
    if (const TuiSummaryNumbers* numbers = NumbersOf(item)) {
        position = FoldNumbers(item, *numbers, firstPosition, lastPosition, count, value);
    }
    for (; position <= lastPosition; ++position) {
        const int32_t recordIndex = GetSummaryRecordIndex(position);
        if (recordIndex != uiNoIndex) {
            AccumulateValue(item, recordIndex, count, value);
        }
    }
}

int32_t TuiDataSummary::FoldNumbers(const TuiDataSummaryItem& item, const TuiSummaryNumbers& numbers,
                                    int32_t firstPosition, int32_t lastPosition, int32_t& count, rtl::Variant& value) {
    std::optional<TuiNumericSummaryFold> fold =
        TuiNumericSummaryFold::Resume(numbers.Kind(), item.Kind(), FOptions.Contains(soNullIgnore), value, count);
    if (!fold) {
        return firstPosition;
    }
    int32_t position = firstPosition;
    for (; position <= lastPosition; ++position) {
        const int32_t recordIndex = GetSummaryRecordIndex(position);
        if (recordIndex == uiNoIndex) {
            continue;
        }
        TuiStoredNumber number{0};
        // Read reports false for a Null record.
        const bool isNull = !numbers.Read(recordIndex, number);
        // On false the position stays at this record, so AccumulateItem's generic loop takes it up
        // again.
        if (!fold->Add(isNull, number)) {
            break;
        }
    }
    // Written back even after a stop, so the generic accumulation continues from the fold's state.
    value = fold->Value();
    count = fold->Count();
    return position;
}

const TuiSummaryNumbers* TuiDataSummary::NumbersOf(const TuiDataSummaryItem& item) {
    // Only the storage's values: a provider's are read through it.
    if (FGatheringDepth == 0 || !item.IsCalculated() || item.Field() == nullptr || FDataController.IsProviderMode() ||
        FDataController.IsProviderNavigation()) {
        return nullptr;
    }
    const TuiValueDef* valueDef = item.Field()->EffectiveValueDef();
    if (valueDef == nullptr) {
        return nullptr;
    }
    const std::optional<TuiStoredNumberKind> kind = StoredNumberKindOf(valueDef->ValueType());
    if (!kind) {
        return nullptr;
    }
    // Items on the same value definition share one read within a calculation.
    for (size_t index = 0; index < FNumbersInUse; ++index) {
        if (FNumbers[index]->ValueDef() == valueDef) {
            return FNumbers[index].get();
        }
    }
    // A new object is made only when every kept one is in use; otherwise a kept object from an
    // earlier calculation is read into anew.
    if (FNumbersInUse == FNumbers.size()) {
        FNumbers.push_back(std::make_unique<TuiSummaryNumbers>());
    }
    TuiSummaryNumbers& numbers = *FNumbers[FNumbersInUse++];
    // FGather comes from the outermost open scope.
    numbers.Read(FDataController.DataStorage(), *valueDef, *kind, FGather);
    return &numbers;
}

void TuiDataSummary::AccumulateValue(TuiDataSummaryItem& item, int32_t recordIndex, int32_t& count,
                                     rtl::Variant& value) {
    // An item not calculated keeps its value and count untouched.
    if (!item.IsCalculated()) {
        return;
    }
    rtl::Variant recordValue =
        item.Field() ? FDataController.GetFieldValue(recordIndex, *item.Field()) : rtl::Variant::Null();
    bool done = false;
    TuiDataSummaryItems& items = item.SummaryItems();
    // The handler may replace the record value, the running value and the count; setting Done
    // skips the built-in step, including the count increment.
    if (items.OnSummary()) {
        TuiSummaryEventOutArguments out{recordValue, value, count, false};
        items.OnSummary()(items, TuiSummaryEventArguments{recordIndex, &item}, out);
        recordValue = out.Value;
        value = out.SummaryValue;
        count = out.CountValue;
        done = out.Done;
    }
    const TuiSummaryKind kind = item.Kind();
    // skNone never counts. With soNullIgnore a Null record is skipped, count included; without it,
    // it is counted.
    if (done || kind == skNone || (FOptions.Contains(soNullIgnore) && recordValue.IsNull())) {
        return;
    }
    const bool adding = kind == skSum || kind == skAverage;
    if (adding) {
        // For sums and averages an unreadable text becomes Null, so it is counted but adds
        // nothing.
        recordValue = recordValue.IsNull() ? recordValue : SummandOf(recordValue);
    }
    if (value.IsEmpty()) {
        // The first record counted: a count counts, a minimum or maximum waits for a value, a sum starts at 0.
        if (kind != skCount && !((kind == skMin || kind == skMax) && recordValue.IsNull())) {
            value = adding && recordValue.IsNull() ? rtl::Variant(0) : recordValue;
        }
    } else if (!recordValue.IsNull() && !value.IsNull()) {
        if (adding) {
            value = AddSummands(value, recordValue);
        } else if ((kind == skMin && CompareVariants(recordValue, value) < 0) ||
                   (kind == skMax && CompareVariants(recordValue, value) > 0)) {
            value = recordValue;
        }
    }
    // Every record reaching here counts, including Nulls that set no minimum or maximum.
    ++count;
}

void TuiDataSummary::FinishValues(const TuiDataSummaryItem& item, rtl::Variant& value, int32_t count) const {
    if (!item.IsCalculated()) {
        return;
    }
    // No value was ever set, for example a count item or only Null minimums, so the result is
    // Null.
    if (value.IsEmpty()) {
        value = rtl::Variant::Null();
    }
    // A count replaces the value; an average of sum 10 over count 4 gives 2.5, and a count of 0
    // leaves it Null.
    if (item.Kind() == skCount) {
        value = rtl::Variant(count);
    } else if (item.Kind() == skAverage && count > 0 && !value.IsNull()) {
        value = DivideSummary(value, count);
    }
}

rtl::Variant TuiDataSummary::CalculateItems(const TuiDataSummaryItems& items, TRunningValues& running) const {
    if (items.Count() == 0) {
        return rtl::Variant::Null();
    }
    // A zero-based array with one element per item, in item order.
    rtl::Variant result = rtl::Variant::CreateArray(0, items.Count() - 1, rtl::varVariant);
    for (int32_t index = 0; index < items.Count(); ++index) {
        const auto slot = static_cast<size_t>(index);
        FinishValues(items.GetItem(index), running.Values[slot], running.Counts[slot]);
        result.SetArrayElement(index, running.Values[slot]);
    }
    return result;
}

int32_t TuiDataSummary::GetSummaryRecordIndex(int32_t position) const {
    const TuiCustomDataControllerInfo& info = FDataController.DataControllerInfo();
    const int32_t recordIndex = info.GetRecordListItem(position);
    // Without a selection summary every position's record counts.
    if (!info.IsSelectionSummary()) {
        return recordIndex;
    }
    // In single selection only the focused record counts.
    if (FDataController.IsSingleSelect()) {
        return recordIndex == FDataController.GetFocusedRecordIndex() ? recordIndex : uiNoIndex;
    }
    return info.Selection().IsRecordSelected(recordIndex) ? recordIndex : uiNoIndex;
}

rtl::Variant TuiDataSummary::GetFooterSummaryValue(int32_t index) const {
    const rtl::Variant& values = FFooterSummaryValues;
    // Null when the footer was never calculated, had no items or the index is outside; the index
    // is taken relative to the array's low bound.
    if (!values.IsArray() || index < 0 || index >= values.ArrayCount()) {
        return rtl::Variant::Null();
    }
    return values.ArrayElement(values.ArrayLowBound() + index);
}

rtl::UnicodeString TuiDataSummary::GetFooterSummaryText(int32_t index) const {
    return FFooterSummaryItems->GetItem(index).FormatSummaryText(GetFooterSummaryValue(index), true);
}

TuiDataGroupSummaryItems* TuiDataSummary::GroupSummaryItemsOfLevel(int32_t level) const {
    const TuiDataGroups& groups = FDataController.DataControllerInfo().Groups();
    if (level < 0 || level >= groups.LevelCount()) {
        return nullptr;
    }
    // The summary group linked to the level's grouping field supplies the items; without one, the
    // default group items do.
    const TuiDataSummaryGroup* group = FSummaryGroups->GroupOfField(&groups.GetField(level));
    return group ? &group->SummaryItems() : FDefaultGroupSummaryItems.get();
}

bool TuiDataSummary::GetGroupSummaryInfo(int32_t rowIndex, TuiDataGroupSummaryItems*& items,
                                         rtl::Variant& values) const {
    const TuiDataGroups& groups = FDataController.DataControllerInfo().Groups();
    const int32_t groupIndex = groups.GetGroupIndexByRowIndex(rowIndex, uiNoIndex);
    if (groupIndex == uiNoIndex) {
        return false;
    }
    items = GroupSummaryItemsOfLevel(groups.GetLevel(groupIndex));
    values = groups.GetItem(groupIndex).SummaryValues;
    // The out arguments are written even when false is returned: items is null for a level out of
    // range, and values are empty for a group never calculated.
    return items && !values.IsEmpty();
}

rtl::UnicodeString TuiDataSummary::GetGroupSummaryDisplayText(int32_t rowIndex) const {
    TuiDataGroupSummaryItems* items = nullptr;
    rtl::Variant values;
    return GetGroupSummaryInfo(rowIndex, items, values) ? items->GetGroupSummaryText(values) : rtl::UnicodeString();
}

rtl::UnicodeString TuiDataSummary::GetGroupSummaryItemText(int32_t rowIndex, int32_t level, int32_t index) const {
    const TuiDataGroups& groups = FDataController.DataControllerInfo().Groups();
    const int32_t groupIndex = groups.GetGroupIndexByRowIndex(rowIndex, level);
    const TuiDataGroupSummaryItems* items = GroupSummaryItemsOfLevel(level);
    // The group and the item index are checked before any values are read.
    if (groupIndex == uiNoIndex || !items || index < 0 || index >= items->Count()) {
        return {};
    }
    const rtl::Variant& values = groups.GetItem(groupIndex).SummaryValues;
    // The group's values may be Null or hold fewer elements than the items.
    if (!values.IsArray() || index >= values.ArrayCount()) {
        return {};
    }
    return items->GetItem(index).FormatSummaryText(values.ArrayElement(values.ArrayLowBound() + index), true);
}

void TuiDataSummary::RemoveItemsOfField(const TuiCustomDataField& field) {
    BeginUpdate();
    // Each call sits left of || so every collection and link is unbound; short-circuiting would
    // skip the calls after the first success.
    bool unbound = FFooterSummaryItems->UnbindField(field);
    unbound = FDefaultGroupSummaryItems->UnbindField(field) || unbound;
    for (int32_t index = 0; index < FSummaryGroups->Count(); ++index) {
        TuiDataSummaryGroup& group = FSummaryGroups->GetItem(index);
        unbound = group.SummaryItems().UnbindField(field) || unbound;
        if (TuiDataSummaryGroupItemLinks* links = group.ExistingLinks()) {
            unbound = links->UnbindField(field) || unbound;
        }
    }
    // EndUpdate asks for one recalculation only when something was unbound; otherwise
    // AbandonUpdate releases the lock without one.
    if (unbound) {
        EndUpdate();
    } else {
        AbandonUpdate();
    }
}

} // namespace ui
