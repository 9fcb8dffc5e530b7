// The filter operations of TuiGridItemDataBinding: from the entries of an item's filter drop-down to conditions.

#include "rtl/core/Exceptions.h"
#include "rtl/text/StringList.h"
#include "rtl/variants/VariantConversions.h"
#include "ui/data/controller/filtering/uiDataFilter.h"
#include "ui/data/filter/uiFilterConsts.h"
#include "ui/data/filter/uiFilterCriteria.h"
#include "ui/grid/customtable/data/uiCustomGridTableViewData.h"
#include "ui/grid/customtable/data/uiGridDataController.h"
#include "ui/grid/customtable/filtering/uiGridFilterValueList.h"
#include "ui/grid/customtable/items/uiCustomGridTableItem.h"
#include "ui/grid/customtable/items/uiGridItemDataBinding.h"
#include "ui/grid/customtable/uiCustomGridTableOptions.h"
#include "ui/grid/customtable/uiCustomGridTableView.h"

namespace ui {

TuiDataFilterCriteria* TuiGridItemDataBinding::Filter() const {
    // Looked up through the item's view on every call rather than stored, so it follows the item
    // into and out of a view.
    TuiCustomGridTableView* view = FItem.GridView();
    return view ? &view->DataController().Filter() : nullptr;
}

TuiFilterCriteriaItem* TuiGridItemDataBinding::FilterCriteriaItem() const {
    TuiDataFilterCriteria* filter = Filter();
    // The condition is found by the item's pointer.
    return filter ? filter->FindConditionForItem(&FItem) : nullptr;
}

void TuiGridItemDataBinding::SetFiltered(bool value) {
    // Only false acts, removing every condition linked to the item; true, or having no view, does
    // nothing.
    if (TuiDataFilterCriteria* filter = Filter(); filter && !value) {
        filter->RemoveItemsByLink(&FItem);
    }
}

void TuiGridItemDataBinding::GetFilterValues(TuiGridFilterValueList& valueList, bool valuesOnly,
                                             bool useFilteredItemsOption, bool withTextCompare) {
    // Loading only the filtered records' values needs both the caller's flag and the item showing
    // that list. GetFilterLines passes true, so there it follows the item's own option.
    valueList.LoadItemValues(FItem, withTextCompare, useFilteredItemsOption && FItem.ShowsFilteredItemsList());
    // The item's handler runs after loading and before trimming, so with valuesOnly any non-value
    // entries it adds are dropped too.
    FItem.DoGetFilterValues(valueList);
    if (valuesOnly) {
        // Walks backwards so each deletion leaves the indices still to visit unchanged.
        for (int32_t i = valueList.GetCount() - 1; i >= 0; --i) {
            if (valueList.GetItem(i).Kind != fviValue) {
                valueList.DeleteItem(i);
            }
        }
    } else if (FItem.ShowsFilterMRUValues()) {
        const TuiGridFilterMRUValueItems& recent = FFilterMRUValueItems;
        // Each recently used value becomes an fviRecent entry carrying its stored value and text.
        for (int32_t i = 0; i < recent.GetCount(); ++i) {
            valueList.AddValueEntry(fviRecent, recent.Item(i).Value(), recent.Item(i).DisplayText(), false);
        }
    }
}

void TuiGridItemDataBinding::GetFilterStrings(rtl::TStringList& strings, TuiGridFilterValueList& valueList) {
    // Entries are loaded before the list is cleared. An empty result means no text changed, so
    // each line falls back to its entry's display text.
    const std::vector<rtl::UnicodeString> changedTexts = GetFilterLines(valueList);
    strings.BeginUpdate();
    try {
        strings.Clear();
        strings.SetCapacity(valueList.GetCount());
        for (int32_t i = 0; i < valueList.GetCount(); ++i) {
            strings.Add(changedTexts.empty() ? rtl::UnicodeString(valueList.GetDisplayText(i))
                                             : changedTexts[static_cast<size_t>(i)]);
        }
    } catch (...) {
        // EndUpdate runs on the exception path as well as the normal one, so the list is never
        // left in update mode.
        strings.EndUpdate();
        throw;
    }
    strings.EndUpdate();
}

std::vector<rtl::UnicodeString> TuiGridItemDataBinding::GetFilterLines(TuiGridFilterValueList& valueList) {
    // Loads with the recent values and the filtered-items option, and with no text comparison.
    GetFilterValues(valueList, false, true, false);
    std::vector<rtl::UnicodeString> changedTexts;
    // Items that change no texts skip the handler loop and return an empty vector.
    if (!FItem.ChangesFilterDisplayTexts()) {
        return changedTexts;
    }
    bool anyChanged = false;
    // One text to change, its buffer reused: most items change no text, and their lines are their entries' texts.
    rtl::UnicodeString text;
    for (int32_t i = 0; i < valueList.GetCount(); ++i) {
        const TuiFilterValueItem& entry = valueList.GetItem(i);
        text = entry.DisplayText;
        FItem.DoGetFilterDisplayText(entry.Value, text);
        // On the first change, the earlier lines are copied unchanged so the vector matches
        // valueList index for index. For example, with five entries and only entry 2 changed, the
        // result is entries 0 and 1 as copied, then the changed 2, then 3 and 4 as the handler
        // left them.
        if (!anyChanged && text != entry.DisplayText) {
            anyChanged = true;
            changedTexts.reserve(static_cast<size_t>(valueList.GetCount()));
            for (int32_t before = 0; before < i; ++before) {
                changedTexts.push_back(valueList.GetItem(before).DisplayText);
            }
        }
        if (anyChanged) {
            changedTexts.push_back(text);
        }
    }
    return changedTexts;
}

std::vector<int32_t>
TuiGridItemDataBinding::GetFilterSelectedValueIndexes(const TuiGridFilterValueList& valueList) const {
    std::vector<int32_t> indexes;
    TuiFilterCriteriaItem* condition = FilterCriteriaItem();
    // A condition without a parent group has no operator to read, so nothing is selected.
    if (!condition || !condition->Parent()) {
        return indexes;
    }
    std::vector<const TuiFilterCriteriaItem*> conditions;
    const TuiFilterCriteriaItemList& list = *condition->Parent();
    // A group operator other than AND or OR leaves conditions empty and selects nothing.
    if (list.BoolOperator() == fboAnd) {
        conditions.push_back(condition);
    } else if (list.BoolOperator() == fboOr) {
        for (int32_t i = 0; i < list.GetCount(); ++i) {
            // The cast skips members of the group that are not conditions.
            const auto* entry = dynamic_cast<const TuiFilterCriteriaItem*>(list.GetItem(i));
            // Conditions link the item's field, as the one found does.
            if (entry && entry->ItemLink() == condition->ItemLink()) {
                conditions.push_back(entry);
            }
        }
    }
    for (const TuiFilterCriteriaItem* entry : conditions) {
        const int32_t index = valueList.IndexForCriteriaItem(entry);
        // Conditions that match no entry (index below 0), or that match the custom entry, are left
        // out.
        if (index >= 0 && valueList.GetItem(index).Kind != fviCustom) {
            indexes.push_back(index);
        }
    }
    return indexes;
}

void TuiGridItemDataBinding::ApplyFilterSelectedValues(TuiGridFilterValueList& valueList,
                                                       const std::vector<int32_t>& indexes) {
    TuiDataFilterCriteria* filter = Filter();
    if (!filter) {
        return;
    }
    // Held until return, spanning both the removal and every addition.
    TuiFilterCriteriaChangesLock lock(*filter);
    filter->RemoveItemsByLink(&FItem);
    // No indexes picked: the item's conditions are only removed.
    if (indexes.empty()) {
        return;
    }
    TuiFilterCriteriaItemList* target = &filter->Root();
    const TuiFilterBoolOperatorKind rootOperator = target->BoolOperator();
    // Conditions go straight into the root when it is already OR, or when it is AND and only one
    // condition is added; otherwise a new OR group under the root holds them. For example, an AND
    // root with three indexes gets one OR group holding three conditions.
    if (rootOperator != fboOr && !(rootOperator == fboAnd && indexes.size() == 1)) {
        target = &target->AddGroup(fboOr);
    }
    for (int32_t index : indexes) {
        // With addToMRU and replace both false, conditions accumulate and the recently used values
        // are not updated.
        ApplyFilterValueEntry(valueList, index, false, false, target);
    }
}

void TuiGridItemDataBinding::ApplyFilterValueEntry(TuiGridFilterValueList& valueList, int32_t index, bool addToMRU,
                                                   bool replace, TuiFilterCriteriaItemList* target) {
    TuiDataFilterCriteria* filter = Filter();
    if (!filter) {
        return;
    }
    const TuiFilterValueItem entry = valueList.GetItem(index);
    TuiFilterCriteriaChangesLock lock(*filter);
    switch (entry.Kind) {
    case fviAll:
        filter->RemoveItemsByLink(&FItem);
        break;
    case fviCustom:
        FItem.GridView()->Filtering().CustomizeFilter(&FItem);
        break;
    case fviBlanks:
    case fviNonBlanks:
        // Blanks map to equal and non-blanks to not equal, both with the blank caption as display
        // text and the entry's own value.
        AddFilterCondition(target, entry.Kind == fviBlanks ? fokEqual : fokNotEqual, replace,
                           GetFilterResourceString(uiSFilterBlankCaption), entry.Value);
        break;
    case fviUser:
        FItem.DoUserFiltering(entry.Value, entry.DisplayText);
        break;
    case fviValue:
    case fviRecent:
        AddFilterCondition(target, fokEqual, replace, entry.DisplayText, entry.Value);
        if (addToMRU) {
            FFilterMRUValueItems.Add(entry.Value, entry.DisplayText);
        }
        break;
    case fviDate:
        // An array value is a range, giving BETWEEN with its bounds as text. Otherwise the value
        // is read as an operator kind and used only when it is in range and among the list's date
        // operators; that condition carries Null and no text.
        if (entry.Value.IsArray()) {
            AddFilterCondition(target, fokBetween, replace, RangeDisplayText(entry.Value), entry.Value);
        } else if (const int32_t kind = rtl::VarToInteger(entry.Value);
                   kind >= 0 && kind < uiFilterOperatorKindCount &&
                   valueList.GetDateOperatorKinds().Contains(static_cast<TuiFilterOperatorKind>(kind))) {
            AddFilterCondition(target, static_cast<TuiFilterOperatorKind>(kind), replace, {}, rtl::Variant::Null());
        }
        break;
    case fviSeparator:
        break;
    }
    // Compares enum order: kinds declared after fviCustom activate the filter. This holds even for
    // a date entry with an unknown operator, which added no condition.
    if (entry.Kind > fviCustom) {
        filter->SetActive(true);
    }
}

TuiFilterCriteriaItem& TuiGridItemDataBinding::AddFilterCondition(TuiFilterCriteriaItemList* target,
                                                                  TuiFilterOperatorKind kind, bool replace,
                                                                  rtl::UnicodeStringView displayText,
                                                                  const rtl::Variant& value) {
    // Throws rather than returning, since a reference must be returned.
    if (!FItem.GridView()) {
        throw rtl::EInvalidOperation(u"The item belongs to no view");
    }
    return FItem.GridView()->ViewData().AddItemFilterCondition(target, FItem, replace, displayText, value, kind);
}

rtl::UnicodeString TuiGridItemDataBinding::RangeDisplayText(const rtl::Variant& range) const {
    TuiCustomEditProperties* properties = FItem.GetProperties();
    rtl::UnicodeString text;
    // Bounds are joined in array order, each shown through the item's properties or converted
    // plainly when it has none. For example, bounds 1 and 5 shown plainly give "1;5".
    for (int32_t i = range.ArrayLowBound(); i <= range.ArrayHighBound(); ++i) {
        const rtl::Variant bound = range.ArrayElement(i);
        if (i > range.ArrayLowBound()) {
            text += u";";
        }
        text += properties ? properties->GetDisplayText(bound, true) : rtl::VarToStr(bound);
    }
    return text;
}

} // namespace ui
