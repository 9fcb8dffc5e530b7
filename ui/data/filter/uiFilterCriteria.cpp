// TuiFilterCriteria: the tree, the change reporting, the settings and the evaluation of records.

#include "ui/data/filter/uiFilterCriteria.h"

#include "rtl/text/CodePages.h"
#include "ui/core/objects/uxException.h"
#include "ui/data/common/uiClassInstances.h"
#include "ui/data/dates/uiDateClock.h"
#include "ui/data/filter/uiFilterConsts.h"
#include "ui/data/filter/uiFilterOperators.h"
#include "ui/data/filter/uiFilterValueList.h"
#include "ui/data/locale/uiLocale.h"
#include "ui/data/values/uiVariants.h"

#include <algorithm>

namespace ui {

namespace {

// Accepts only kinds below uiFilterBoolOperatorKindCount; any kind at or past the count raises
// EuxException before a group is changed or made.
void CheckBoolOperatorKind(TuiFilterBoolOperatorKind kind) {
    if (kind >= uiFilterBoolOperatorKindCount) {
        throw EuxException(u"Invalid filter bool operator kind");
    }
}

// A string upper-cased by the locale, of the same string kind.
rtl::Variant UpperCasedString(const rtl::Variant& value) {
    // Its one caller here, PrepareCompareValue, reaches it only for a string under
    // fcoCaseInsensitive. An OLE string stays an OLE string; any other string goes from ANSI to
    // Unicode, is upper-cased, and goes back to ANSI, so the result has the kind of the input.
    if (value.VarType() == rtl::varOleStr) {
        return rtl::Variant(GetLocale().UpperCase(value.StoredOleStr()));
    }
    const rtl::UnicodeString upper = GetLocale().UpperCase(rtl::AnsiToUnicode(value.StoredAnsiString()));
    return rtl::Variant::FromAnsiString(rtl::UnicodeToAnsi(upper));
}

} // namespace

// The entries

TuiCustomFilterCriteriaItem::~TuiCustomFilterCriteriaItem() {
    // FParent is already nullptr when a group's destructor or RemoveEntry has detached this entry,
    // so the entry is never taken out twice.
    if (FParent) {
        FParent->RemoveEntry(*this);
    }
}

TuiFilterCriteria& TuiCustomFilterCriteriaItem::OwnerCriteria() const {
    // Walks up group by group until the root, whose FCriteria answers, so the entry must sit in a
    // tree rooted in a criteria.
    return FParent->OwnerCriteria();
}

void TuiCustomFilterCriteriaItem::NotifyChanged() const {
    OwnerCriteria().MarkChanged();
}

TuiFilterCriteriaItemList::~TuiFilterCriteriaItemList() {
    // Each parent link is cleared before the delete, so the child's destructor does not call
    // RemoveEntry and erase from the vector this loop walks.
    for (auto entry = FEntries.rbegin(); entry != FEntries.rend(); ++entry) {
        (*entry)->FParent = nullptr;
        delete *entry;
    }
}

TuiFilterCriteria& TuiFilterCriteriaItemList::OwnerCriteria() const {
    return FCriteria ? *FCriteria : TuiCustomFilterCriteriaItem::OwnerCriteria();
}

void TuiFilterCriteriaItemList::ChangeBoolOperator(TuiFilterBoolOperatorKind kind) {
    CheckBoolOperatorKind(kind);
    // Setting the same kind again reports nothing.
    if (kind != FBoolOperator) {
        FBoolOperator = kind;
        NotifyChanged();
    }
}

TuiFilterCriteriaItem& TuiFilterCriteriaItemList::AddCondition(rtl::TObject* itemLink, TuiFilterOperatorKind kind,
                                                               const rtl::Variant& value,
                                                               rtl::UnicodeStringView displayText) {
    // Made from the criteria's item class, so a descendant's condition class and its overrides are
    // used. Initialize runs only once the object is complete, because it calls virtual methods.
    std::unique_ptr<TuiFilterCriteriaItem> condition =
        CreateCompanion<TuiFilterCriteriaItem>(OwnerCriteria().GetItemClass(), this);
    condition->Initialize(itemLink, kind, value, displayText);
    // The reference is taken before Append releases the pointer into the group, which owns the
    // condition from then on.
    TuiFilterCriteriaItem& added = *condition;
    Append(std::move(condition));
    return added;
}

TuiFilterCriteriaItemList& TuiFilterCriteriaItemList::AddGroup(TuiFilterBoolOperatorKind kind) {
    CheckBoolOperatorKind(kind);
    std::unique_ptr<TuiFilterCriteriaItemList> group =
        CreateCompanion<TuiFilterCriteriaItemList>(OwnerCriteria().GetItemListClass(), this);
    // Set directly, before Append, so only Append's single change is reported.
    group->FBoolOperator = kind;
    TuiFilterCriteriaItemList& added = *group;
    Append(std::move(group));
    return added;
}

void TuiFilterCriteriaItemList::ClearEntries() {
    TuiFilterCriteria& criteria = OwnerCriteria();
    // Each delete reports a change through RemoveEntry; the lock gathers them into one report at
    // the unlock. The criteria's own count nests, so under ClearConditions' lock nothing is
    // reported here.
    criteria.LockChanges();
    while (!FEntries.empty()) {
        // The entry's destructor calls RemoveEntry, which pops it from FEntries; without that the
        // loop would never end.
        delete FEntries.back();
    }
    criteria.UnlockChanges();
}

TuiCustomFilterCriteriaItem* TuiFilterCriteriaItemList::GetItem(int32_t index) const {
    return index >= 0 && index < GetCount() ? FEntries[static_cast<size_t>(index)] : nullptr;
}

void TuiFilterCriteriaItemList::RemoveEntry(TuiCustomFilterCriteriaItem& entry) {
    // Entries are compared by address; an entry of another group is not found and nothing is
    // reported.
    const auto found = std::find(FEntries.begin(), FEntries.end(), &entry);
    if (found == FEntries.end()) {
        return;
    }
    FEntries.erase(found);
    entry.FParent = nullptr;
    NotifyChanged();
}

void TuiFilterCriteriaItemList::Append(std::unique_ptr<TuiCustomFilterCriteriaItem> entry) {
    // The parent link is set before the entry is kept, so freeing it later takes it out of this
    // group.
    entry->FParent = this;
    FEntries.push_back(entry.release());
    NotifyChanged();
}

// The condition

TuiFilterCriteriaItem::~TuiFilterCriteriaItem() = default;

void TuiFilterCriteriaItem::Initialize(rtl::TObject* itemLink, TuiFilterOperatorKind kind, const rtl::Variant& value,
                                       rtl::UnicodeStringView displayText) {
    // The fields are set before the operator is made, because GetOperatorClass reads FOperatorKind
    // and FValue. Nothing is reported here: the Append that follows reports the new condition.
    CheckFilterOperatorKind(kind);
    SetItemLinkValue(itemLink);
    FDisplayValue = displayText;
    FOperatorKind = kind;
    FValue = value;
    FPreparedValue = PrepareValue(value);
    FOperator = CreateCompanion<TuiFilterOperator>(GetOperatorClass(), this);
    if (FDisplayValue.empty() && FOperator->IsNullTest()) {
        FDisplayValue = GetFilterResourceString(uiSFilterBlankCaption);
    }
}

rtl::TObject* TuiFilterCriteriaItem::GetItemLinkValue() const {
    return FItemLink;
}

void TuiFilterCriteriaItem::SetItemLinkValue(rtl::TObject* link) {
    FItemLink = link;
}

void TuiFilterCriteriaItem::ChangeOperatorKind(TuiFilterOperatorKind kind) {
    CheckFilterOperatorKind(kind);
    if (kind != FOperatorKind) {
        // AssignValue makes the operator anew and reports the change.
        FOperatorKind = kind;
        // The prepared value may depend on the kind: a descendant leaves LIKE patterns as they were typed.
        AssignValue(FValue);
    }
}

void TuiFilterCriteriaItem::AssignValue(const rtl::Variant& value) {
    FValue = value;
    FPreparedValue = PrepareValue(value);
    RebuildOperator();
}

void TuiFilterCriteriaItem::ChangeValue(const rtl::Variant& value) {
    // A value that compares equal (CompareVariants gives 0) keeps the operator and reports
    // nothing.
    if (CompareVariants(value, FValue) != 0) {
        AssignValue(value);
    }
}

void TuiFilterCriteriaItem::ChangeDisplayValue(rtl::UnicodeStringView text) {
    if (text != FDisplayValue) {
        FDisplayValue = text;
        NotifyChanged();
    }
}

void TuiFilterCriteriaItem::FillBlankDisplayValue() {
    if (FDisplayValue.empty() && FOperator->IsNullTest()) {
        ChangeDisplayValue(GetFilterResourceString(uiSFilterBlankCaption));
    }
}

const rtl::TMetaclass& TuiFilterCriteriaItem::GetOperatorClass() const {
    // A null value, by the criteria's null test, can select another operator class for the same
    // kind.
    return FilterOperatorClass(FOperatorKind, IsNullValue(FValue));
}

bool TuiFilterCriteriaItem::IsNullValue(const rtl::Variant& value) const {
    return OwnerCriteria().IsNullValue(value);
}

rtl::UnicodeString TuiFilterCriteriaItem::GetValueText(bool caption) const {
    if (!caption) {
        // The expression text comes from the value as given, not from the prepared copy.
        return FOperator->ValueToExpressionText(FValue);
    }
    rtl::UnicodeString text = FDisplayValue;
    FOperator->AdjustDisplayValue(text);
    return text;
}

rtl::Variant TuiFilterCriteriaItem::PrepareValue(const rtl::Variant& value) const {
    return OwnerCriteria().PrepareCompareValue(value);
}

void TuiFilterCriteriaItem::RebuildOperator() {
    // The old operator is freed as the pointer takes the new one.
    FOperator = CreateCompanion<TuiFilterOperator>(GetOperatorClass(), this);
    // A date range is today's from the start, not only after the criteria's next change.
    FOperator->PrepareDateRange(ClockToday());
    NotifyChanged();
}

// The criteria

TuiFilterCriteria::TuiFilterCriteria() : FRoot(CreateRoot()) {}

TuiFilterCriteria::~TuiFilterCriteria() = default;

std::unique_ptr<TuiFilterCriteriaItemList> TuiFilterCriteria::CreateRoot() {
    // The root has no parent; FCriteria lets OwnerCriteria end at this criteria.
    auto root = std::make_unique<TuiFilterCriteriaItemList>(nullptr);
    root->FCriteria = this;
    return root;
}

TuiFilterCriteriaItem& TuiFilterCriteria::AddItem(TuiFilterCriteriaItemList* list, rtl::TObject* itemLink,
                                                  TuiFilterOperatorKind kind, const rtl::Variant& value,
                                                  rtl::UnicodeStringView displayText) {
    // A nullptr list adds the condition to the root.
    return (list ? *list : *FRoot).AddCondition(itemLink, kind, value, displayText);
}

void TuiFilterCriteria::ClearConditions() {
    // Clearing and setting the root back to AND give one report, not one for each.
    LockChanges();
    FRoot->ClearEntries();
    FRoot->ChangeBoolOperator(fboAnd);
    UnlockChanges();
}

void TuiFilterCriteria::RemoveItemsByLink(rtl::TObject* itemLink) {
    LockChanges();
    bool removed = false;
    // The search starts from the root each time, because freeing and tidying reshape the tree.
    while (TuiFilterCriteriaItem* condition = FindConditionForItem(itemLink)) {
        TuiFilterCriteriaItemList* list = condition->Parent();
        delete condition;
        removed = true;
        TidyAfterRemoval(*list);
    }
    if (removed) {
        UnlockChanges();
    } else {
        // With nothing removed the lock is let go without checking for changes.
        CancelLock();
    }
}

void TuiFilterCriteria::TidyAfterRemoval(TuiFilterCriteriaItemList& list) {
    TuiFilterCriteriaItemList* current = &list;
    // Freeing a group takes it out of its parent through the destructor, so the walk can go on to
    // the parent, which may now be empty too.
    while (current != FRoot.get() && current->GetCount() == 0) {
        TuiFilterCriteriaItemList* parent = current->Parent();
        delete current;
        current = parent;
    }
    // A NOT group with one entry still inverts it: only AND and OR groups are dissolved.
    const bool plainGroup = current->BoolOperator() == fboAnd || current->BoolOperator() == fboOr;
    // Example: root AND [A, OR [B, C]]; removing C leaves OR [B], so B moves to the end of the
    // root, giving AND [A, B], and the OR group is freed. A group dissolved this way loses its
    // place in its parent's order.
    if (current == FRoot.get() || current->GetCount() != 1 || !plainGroup) {
        return;
    }
    TuiCustomFilterCriteriaItem* remaining = current->GetItem(0);
    TuiFilterCriteriaItemList* parent = current->Parent();
    current->RemoveEntry(*remaining);
    // The entry is handed on by ownership before the emptied group is freed, so it is never freed
    // with it.
    parent->Append(std::unique_ptr<TuiCustomFilterCriteriaItem>(remaining));
    delete current;
}

TuiFilterCriteriaItem* TuiFilterCriteria::FindConditionForItem(rtl::TObject* itemLink) const {
    // A generic lambda cannot name itself, so it gets itself as the first argument to recurse into
    // groups.
    const auto find = [itemLink](const auto& self, const TuiFilterCriteriaItemList& list) -> TuiFilterCriteriaItem* {
        for (int32_t index = 0; index < list.GetCount(); ++index) {
            TuiCustomFilterCriteriaItem* entry = list.GetItem(index);
            if (entry->IsItemList()) {
                if (TuiFilterCriteriaItem* found = self(self, static_cast<const TuiFilterCriteriaItemList&>(*entry))) {
                    return found;
                }
            } else if (static_cast<TuiFilterCriteriaItem*>(entry)->ItemLink() == itemLink) {
                return static_cast<TuiFilterCriteriaItem*>(entry);
            }
        }
        return nullptr;
    };
    return find(find, *FRoot);
}

void TuiFilterCriteria::LockChanges() {
    // Locks nest: only the release that brings the count back to 0 can report.
    ++FLockCount;
}

void TuiFilterCriteria::UnlockChanges() {
    CancelLock();
    CheckChanges();
}

void TuiFilterCriteria::CancelLock() {
    // The count never goes below 0, so an unlock without a lock only checks for changes.
    if (FLockCount > 0) {
        --FLockCount;
    }
}

void TuiFilterCriteria::MarkChanged() {
    FChanged = true;
    CheckChanges();
}

void TuiFilterCriteria::CheckChanges() {
    if (FLockCount > 0 || !FChanged) {
        return;
    }
    // The flag is cleared before the hook and the handler, so a change either makes is reported
    // anew by a nested call and not lost.
    FChanged = false;
    FilterChangedHook();
    DoChanged();
}

void TuiFilterCriteria::FilterChangedHook() {
    // Runs before OnChanged, so a handler sees date ranges computed for the current day.
    PrepareDateRanges(*FRoot, ClockToday());
}

void TuiFilterCriteria::DoChanged() {
    if (FOnChanged) {
        FOnChanged(this);
    }
}

void TuiFilterCriteria::RefreshDateRanges() {
    PrepareDateRanges(*FRoot, ClockToday());
}

// Walks the groups depth first; each condition's operator prepares its own range for today.
void TuiFilterCriteria::PrepareDateRanges(const TuiFilterCriteriaItemList& list, rtl::TDateTime today) {
    for (int32_t index = 0; index < list.GetCount(); ++index) {
        TuiCustomFilterCriteriaItem* entry = list.GetItem(index);
        if (entry->IsItemList()) {
            PrepareDateRanges(static_cast<const TuiFilterCriteriaItemList&>(*entry), today);
        } else {
            static_cast<TuiFilterCriteriaItem*>(entry)->Operator().PrepareDateRange(today);
        }
    }
}

void TuiFilterCriteria::SetOptions(TuiFilterCriteriaOptions options) {
    // Each setter reports only when the value really changes.
    if (options != FOptions) {
        FOptions = options;
        MarkChanged();
    }
}

void TuiFilterCriteria::SetPercentWildcard(char16_t wildcard) {
    if (wildcard != FPercentWildcard) {
        FPercentWildcard = wildcard;
        MarkChanged();
    }
}

void TuiFilterCriteria::SetUnderscoreWildcard(char16_t wildcard) {
    if (wildcard != FUnderscoreWildcard) {
        FUnderscoreWildcard = wildcard;
        MarkChanged();
    }
}

void TuiFilterCriteria::SetDateTextFormat(rtl::UnicodeStringView format) {
    if (format != FDateTextFormat) {
        FDateTextFormat = format;
        MarkChanged();
    }
}

void TuiFilterCriteria::ResetDefaults() {
    LockChanges();
    SetOptions({});
    SetPercentWildcard(u'%');
    // These flags are set without MarkChanged, so their change alone gives no report.
    FLikeAvailable = true;
    FExpandBetween = false;
    FExpandNotLike = false;
    FExpandIn = false;
    SetUnderscoreWildcard(u'_');
    UnlockChanges();
}

bool TuiFilterCriteria::ComparesValueAsIs(const rtl::Variant& value) const {
    // Example: 5 and a date pass as they are; a currency, an array, or a string under
    // fcoCaseInsensitive is prepared.
    return !value.IsArray() && value.VarType() != rtl::varCurrency &&
           !(rtl::VarIsStr(value) && FOptions.Contains(fcoCaseInsensitive));
}

rtl::Variant TuiFilterCriteria::PrepareCompareValue(const rtl::Variant& value) const {
    if (ComparesValueAsIs(value)) {
        return value;
    }
    if (value.IsArray()) {
        // The copy keeps the array's bounds; each element is prepared by the same rules, so an
        // array in an array is handled too.
        rtl::Variant prepared = value;
        for (int32_t index = value.ArrayLowBound(); index <= value.ArrayHighBound(); ++index) {
            prepared.SetArrayElement(index, PrepareCompareValue(value.ArrayElement(index)));
        }
        return prepared;
    }
    if (value.VarType() == rtl::varCurrency) {
        // Example: a currency of 12.5 becomes the double 12.5, so it compares with floating values
        // alike.
        return rtl::Variant(value.StoredCurrency().ToDouble());
    }
    return UpperCasedString(value);
}

bool TuiFilterCriteria::IsNullValue(const rtl::Variant& value) const {
    return FOptions.Contains(fcoSoftNull) ? IsBlankVariant(value) : value.IsNull();
}

bool TuiFilterCriteria::EvaluateRecord(int32_t recordIndex) {
    return EvaluateList(*FRoot, recordIndex);
}

bool TuiFilterCriteria::EvaluateList(TuiFilterCriteriaItemList& list, int32_t recordIndex) {
    const TuiFilterBoolOperatorKind kind = list.BoolOperator();
    // NOT AND negates each term and joins with OR, NOT OR negates and joins with AND. Example: NOT
    // AND over true and false gives false OR true, that is true, which equals NOT (true AND
    // false).
    const bool negated = kind == fboNotAnd || kind == fboNotOr;
    // A group without entries passes, whatever its operator.
    bool result = true;
    // Every entry is evaluated, as a condition's item may count its calls.
    for (int32_t index = 0; index < list.GetCount(); ++index) {
        TuiCustomFilterCriteriaItem* entry = list.GetItem(index);
        const bool passed = entry->IsItemList()
                                ? EvaluateList(static_cast<TuiFilterCriteriaItemList&>(*entry), recordIndex)
                                : EvaluateCondition(static_cast<TuiFilterCriteriaItem&>(*entry), recordIndex);
        const bool term = negated ? !passed : passed;
        if (index == 0) {
            result = term;
        } else if (kind == fboAnd || kind == fboNotOr) {
            result = result && term;
        } else {
            result = result || term;
        }
    }
    return result;
}

bool TuiFilterCriteria::EvaluateCondition(TuiFilterCriteriaItem& condition, int32_t recordIndex) {
    try {
        // The record's value is prepared like the condition's, so both sides compare in the same
        // form, such as upper case under fcoCaseInsensitive.
        const rtl::Variant value = PrepareCompareValue(condition.FetchRecordValue(recordIndex));
        const TuiFilterOperator& op = condition.Operator();
        // With fcoIgnoreNull a null record value fails every test except the null tests
        // themselves.
        if (FOptions.Contains(fcoIgnoreNull) && !op.IsNullTest() && IsNullValue(value)) {
            return false;
        }
        // The operator first checks that it can use the prepared value; only then is the record
        // matched.
        return op.AcceptsValue(condition.PreparedValue()) && op.Matches(value, condition.PreparedValue());
    } catch (const rtl::EVariantError&) {
        if (FOptions.Contains(fcoSoftCompare)) {
            return false;
        }
        throw;
    }
}

const rtl::TMetaclass& TuiFilterCriteria::GetItemClass() const {
    // A descendant overrides these to have AddCondition, AddGroup and CreateValueList make its own
    // classes.
    return TuiFilterCriteriaItem::StaticClass();
}

const rtl::TMetaclass& TuiFilterCriteria::GetItemListClass() const {
    return TuiFilterCriteriaItemList::StaticClass();
}

const rtl::TMetaclass& TuiFilterCriteria::GetValueListClass() const {
    return TuiFilterValueList::StaticClass();
}

std::unique_ptr<TuiFilterValueList> TuiFilterCriteria::CreateValueList() {
    // The value list is made from the criteria's value list class and gets this criteria as its
    // argument.
    return CreateCompanion<TuiFilterValueList>(GetValueListClass(), this);
}

} // namespace ui
