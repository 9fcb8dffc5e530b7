// The stored layout of a table view: its filter with the recent filters, its items and its summaries, restored in
// one piece.

#include "rtl/io/Streams.h"
#include "rtl/numbers/NumberConversions.h"
#include "rtl/variants/Variant.h"
#include "rtl/variants/VariantConversions.h"
#include "ui/core/encoding/uxTextConversions.h"
#include "ui/data/controller/filtering/uiDataFilter.h"
#include "ui/data/controller/summary/uiDataSummary.h"
#include "ui/data/controller/uiCustomDataController.h"
#include "ui/grid/common/uiGridStoredValues.h"
#include "ui/grid/customtable/data/uiGridDataController.h"
#include "ui/grid/customtable/filtering/uiGridFilterMRU.h"
#include "ui/grid/customtable/items/uiCustomGridTableItem.h"
#include "ui/grid/customtable/uiCustomGridTableOptions.h"
#include "ui/grid/customtable/uiCustomGridTableView.h"

#include <algorithm>
#include <string>

namespace ui {

namespace {

// Names of the stored properties and children. The MRU item and summary names carry a decimal
// number that NumberedName appends.
constexpr char16_t FilterActiveName[] = u"FilterActive";
constexpr char16_t FilterName[] = u"Filter";
constexpr rtl::UnicodeStringView FilterMRUItemPrefix = u"FilterMRUItem";
constexpr rtl::UnicodeStringView FooterSummaryItemPrefix = u"FooterSummaryItem";
constexpr rtl::UnicodeStringView DefaultGroupSummaryItemPrefix = u"DefaultGroupSummaryItem";
constexpr rtl::UnicodeStringView SummaryGroupPrefix = u"SummaryGroup";
constexpr rtl::UnicodeStringView SummaryGroupItemPart = u"_Item";
constexpr rtl::UnicodeStringView SummaryGroupLinkPart = u"_Link";

bool StartsWith(rtl::UnicodeStringView text, rtl::UnicodeStringView prefix) {
    // substr clamps to the text's length, so a text shorter than the prefix compares unequal.
    return text.substr(0, prefix.size()) == prefix;
}

rtl::UnicodeString NumberedName(rtl::UnicodeStringView prefix, int32_t number) {
    // For example, NumberedName(u"FilterMRUItem", 3) gives "FilterMRUItem3".
    rtl::UnicodeString name(prefix);
    name += rtl::IntToStr(number);
    return name;
}

rtl::UnicodeString CriteriaText(const TuiFilterCriteria& criteria) {
    // The criteria are saved into a memory stream, and the stream is turned into hex text;
    // LoadCriteriaText reverses this.
    rtl::TMemoryStream stream;
    criteria.SaveToStream(stream);
    return HexStreamText(&stream);
}

// A text without bytes leaves the criteria without conditions.
void LoadCriteriaText(TuiFilterCriteria& criteria, const rtl::AnsiString& text) {
    rtl::TMemoryStream stream;
    HexTextToStream(text, stream);
    if (stream.Size() == 0) {
        criteria.ClearConditions();
        return;
    }
    // The stream is rewound before reading, so the criteria are read from the first byte wherever
    // HexTextToStream left the position.
    stream.SetPosition(0);
    criteria.ReadCriteriaStream(stream);
}

// The group number of a "SummaryGroup" name: the digits up to the next "_" or the end; -1 when they are no number.
int32_t SummaryGroupIndex(rtl::UnicodeStringView name) {
    const rtl::UnicodeStringView rest = name.substr(SummaryGroupPrefix.size());
    int32_t index = -1;
    // For example, "SummaryGroup2_Link1" leaves the rest "2_Link1", cut to "2", which gives 2.
    // "SummaryGroupA_Item0" gives -1 when TryStrToInt rejects "A".
    return rtl::TryStrToInt(rest.substr(0, rest.find(u'_')), index) ? index : -1;
}

} // namespace

const rtl::TMetaclass& TuiCustomGridTableView::GetItemClass() const {
    // CreateStoredChild compares a stored child's class name with this class's name to recognise
    // items.
    return TuiCustomGridTableItem::StaticClass();
}

void TuiCustomGridTableView::GetStoredProperties(std::vector<rtl::UnicodeString>& names) {
    // The filter names appear only when StoresFilter holds. The MRU names are listed from the
    // highest index down; with three MRU items they are FilterMRUItem2, FilterMRUItem1,
    // FilterMRUItem0.
    if (StoresFilter()) {
        names.emplace_back(FilterActiveName);
        names.emplace_back(FilterName);
        if (Filtering().MRUItemsList()) {
            for (int32_t i = Filtering().MRUItems().GetCount() - 1; i >= 0; --i) {
                names.push_back(NumberedName(FilterMRUItemPrefix, i));
            }
        }
    }
    TuiCustomGridView::GetStoredProperties(names);
}

void TuiCustomGridTableView::GetStoredPropertyValue(rtl::UnicodeStringView name, rtl::Variant& value) {
    // FilterActive is given as a boolean variant, and Filter and each MRU item as hex criteria
    // text. The number after the MRU prefix selects the MRU item.
    if (!StoresFilter()) {
        TuiCustomGridView::GetStoredPropertyValue(name, value);
    } else if (name == FilterActiveName) {
        value = DataController().Filter().Active();
    } else if (name == FilterName) {
        value = CriteriaText(DataController().Filter());
    } else if (StartsWith(name, FilterMRUItemPrefix)) {
        const int32_t index = rtl::StrToInt(name.substr(FilterMRUItemPrefix.size()));
        value = CriteriaText(Filtering().MRUItems().Item(index).Filter());
    } else {
        TuiCustomGridView::GetStoredPropertyValue(name, value);
    }
}

void TuiCustomGridTableView::SetStoredPropertyValue(rtl::UnicodeStringView name, const rtl::Variant& value) {
    // A name counts as a filter part only while StoresFilter holds; otherwise even "Filter" goes
    // to the base view.
    const bool filterPart =
        StoresFilter() && (name == FilterActiveName || name == FilterName || StartsWith(name, FilterMRUItemPrefix));
    if (!filterPart) {
        TuiCustomGridView::SetStoredPropertyValue(name, value);
        return;
    }
    try {
        SetStoredFilterValue(name, value);
    } catch (...) {
        // A restore that stops here would leave the items collecting every later grouping and sorting.
        EndRestoring();
        throw;
    }
}

// Outside a restore the value applies at once.
void TuiCustomGridTableView::SetStoredFilterValue(rtl::UnicodeStringView name, const rtl::Variant& value) {
    TPendingFilter single;
    // During a restore FPendingFilter exists and the value only accumulates there. Outside a
    // restore, a local TPendingFilter takes the one value and is moved into FPendingFilter just
    // long enough for ApplyPendingFilter, which reads only FPendingFilter, and then the member is
    // reset.
    TPendingFilter& pending = FPendingFilter ? *FPendingFilter : single;
    if (name == FilterActiveName) {
        pending.Active = StoredTextToBoolean(rtl::VarToStr(value));
        // HasActive records that the value arrived, so ApplyPendingFilter touches Active only when
        // it did; HasData does the same for the criteria.
        pending.HasActive = true;
    } else if (name == FilterName) {
        pending.Data = VariantToAnsiString(value);
        pending.HasData = true;
    } else {
        // Every other name reaching here is an MRU item. Its text is appended in the order of
        // arrival; the number in the name is not read.
        pending.MRUTexts.push_back(VariantToAnsiString(value));
    }
    if (!FPendingFilter) {
        FPendingFilter = std::make_unique<TPendingFilter>(std::move(single));
        ApplyPendingFilter();
        FPendingFilter.reset();
    }
}

void TuiCustomGridTableView::BeforeRestoring() {
    // BeginAssigningItems runs only when no pending filter exists, so a second BeforeRestoring
    // without an end does not start it twice. The fresh pending filter replaces any earlier one
    // and drops its values.
    TuiCustomGridView::BeforeRestoring();
    if (!FPendingFilter) {
        BeginAssigningItems();
    }
    FPendingFilter = std::make_unique<TPendingFilter>();
}

void TuiCustomGridTableView::AfterRestoring() {
    // The items' assignment ends before the collected filter is applied. On both paths the pending
    // filter is reset, and the base AfterRestoring runs, also when applying throws.
    try {
        if (FPendingFilter) {
            EndAssigningItems();
            ApplyPendingFilter();
        }
    } catch (...) {
        FPendingFilter.reset();
        TuiCustomGridView::AfterRestoring();
        throw;
    }
    FPendingFilter.reset();
    TuiCustomGridView::AfterRestoring();
}

void TuiCustomGridTableView::EndRestoring() {
    // With no pending filter there is nothing to end, so a later AfterRestoring after this only
    // runs the base.
    if (!FPendingFilter) {
        return;
    }
    FPendingFilter.reset();
    EndAssigningItems();
}

// Requires FPendingFilter to be set. Each MRU text becomes a criteria object made by the data
// controller, loaded and added to the MRU list; the unique_ptr frees that object after AddFilter
// returns.
void TuiCustomGridTableView::ApplyPendingFilter() {
    TuiDataFilterCriteria& filter = DataController().Filter();
    if (FPendingFilter->HasActive) {
        filter.SetActive(FPendingFilter->Active);
    }
    if (FPendingFilter->HasData) {
        LoadCriteriaText(filter, FPendingFilter->Data);
    }
    for (const rtl::AnsiString& text : FPendingFilter->MRUTexts) {
        const std::unique_ptr<TuiDataFilterCriteria> criteria = DataController().AddFilterCriteria();
        LoadCriteriaText(*criteria, text);
        Filtering().MRUItems().AddFilter(*criteria);
    }
}

rtl::TObject* TuiCustomGridTableView::CreateStoredChild(rtl::UnicodeStringView className, rtl::UnicodeStringView name) {
    // A class name equal to the item class gives a new item. Otherwise, when StoresSummary holds,
    // the name may give a summary child. A nullptr from both falls to the base view.
    rtl::TObject* child = nullptr;
    if (className == GetItemClass().ClassName()) {
        child = CreateItem();
    } else if (StoresSummary()) {
        child = CreateStoredSummaryChild(name);
    }
    return child ? child : TuiCustomGridView::CreateStoredChild(className, name);
}

void TuiCustomGridTableView::StoredChildCreated(rtl::TObject* object, rtl::UnicodeStringView name) {
    auto* item = dynamic_cast<TuiCustomGridTableItem*>(object);
    // Children that are not items, and all children while names are stored, go to the base view.
    if (!item || IsStoringNames()) {
        TuiCustomGridView::StoredChildCreated(object, name);
        return;
    }
    int32_t id = -1;
    // The name is taken as an ID when it is a non-negative number no other item holds; the item
    // then gives up its old ID. For example, with FNextID 5, the name "7" gives ID 7 and FNextID
    // 8, while "3" gives ID 3 and leaves FNextID at 5. Otherwise the item keeps its ID.
    if (rtl::TryStrToInt(name, id) && id >= 0 && !FindItemByID(id)) {
        ReleaseID(*item);
        item->FID = id;
        FNextID = std::max(FNextID, id + 1);
    }
    DoInitStoredObject(object);
}

rtl::TObject* TuiCustomGridTableView::CreateStoredSummaryChild(rtl::UnicodeStringView name) {
    TuiDataSummary& summary = DataController().Summary();
    // Footer and default-group names each add a new summary item; the number in the name is not
    // read.
    if (StartsWith(name, FooterSummaryItemPrefix)) {
        return &summary.FooterSummaryItems().AddItem();
    }
    if (StartsWith(name, DefaultGroupSummaryItemPrefix)) {
        return &summary.DefaultGroupSummaryItems().AddItem();
    }
    if (!StartsWith(name, SummaryGroupPrefix)) {
        return nullptr;
    }
    // For a SummaryGroup name the group number must parse and be non-negative, and an item or link
    // needs that group to exist already. A plain "SummaryGroup2" appends a new group at the end
    // whatever its number.
    const int32_t index = SummaryGroupIndex(name);
    TuiDataSummaryGroups& groups = summary.SummaryGroups();
    if (index < 0) {
        return nullptr;
    }
    const bool inRange = index < groups.Count();
    // The "Item" test comes before the "Link" test and searches the whole name.
    // "SummaryGroup2_Item0" adds a summary item to group 2, and "SummaryGroup2_Link0" adds a link
    // to it.
    if (name.find(u"Item") != rtl::UnicodeStringView::npos) {
        return inRange ? &groups.GetItem(index).SummaryItems().AddItem() : nullptr;
    }
    if (name.find(u"Link") == rtl::UnicodeStringView::npos) {
        return &groups.AddGroup();
    }
    return inRange ? &groups.GetItem(index).Links().AddLink() : nullptr;
}

void TuiCustomGridTableView::GetStoredChildren(std::vector<TuiGridStoredChild>& children) {
    // The items come first, then the summary children when StoresSummary holds, then the base
    // view's children.
    for (int32_t i = 0; i < ItemCount(); ++i) {
        children.push_back({ItemStoredName(*Items(i)), Items(i)});
    }
    if (StoresSummary()) {
        GetStoredSummaryChildren(children);
    }
    TuiCustomGridView::GetStoredChildren(children);
}

// These names match what CreateStoredSummaryChild parses. Group 1 with two items and one link
// gives "SummaryGroup1", "SummaryGroup1_Item0", "SummaryGroup1_Item1" and "SummaryGroup1_Link0".
// Each group is listed before its items and links, so when they are created in this order the
// group exists when its items and links ask for it.
void TuiCustomGridTableView::GetStoredSummaryChildren(std::vector<TuiGridStoredChild>& children) {
    const TuiDataSummary& summary = DataController().Summary();
    const auto addItems = [&](const TuiDataSummaryItems& items, const rtl::UnicodeString& prefix) {
        for (int32_t i = 0; i < items.Count(); ++i) {
            children.push_back({NumberedName(prefix, i), &items.GetItem(i)});
        }
    };
    addItems(summary.FooterSummaryItems(), rtl::UnicodeString(FooterSummaryItemPrefix));
    addItems(summary.DefaultGroupSummaryItems(), rtl::UnicodeString(DefaultGroupSummaryItemPrefix));
    const TuiDataSummaryGroups& groups = summary.SummaryGroups();
    for (int32_t i = 0; i < groups.Count(); ++i) {
        const rtl::UnicodeString groupName = NumberedName(SummaryGroupPrefix, i);
        TuiDataSummaryGroup& group = groups.GetItem(i);
        children.push_back({groupName, &group});
        addItems(group.SummaryItems(), groupName + rtl::UnicodeString(SummaryGroupItemPart));
        // ExistingLinks may be nullptr, and then the group lists no link names.
        const TuiDataSummaryGroupItemLinks* links = group.ExistingLinks();
        for (int32_t j = 0; links && j < links->Count(); ++j) {
            children.push_back(
                {NumberedName(groupName + rtl::UnicodeString(SummaryGroupLinkPart), j), &links->GetItem(j)});
        }
    }
}

} // namespace ui
