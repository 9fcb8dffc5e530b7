#include "rtl/numbers/NumberConversions.h"
#include "rtl/variants/Variant.h"
#include "rtl/variants/VariantConversions.h"
#include "tests/ui/grid/GridTestSupport.h"
#include "ui/data/controller/filtering/uiDataFilter.h"
#include "ui/data/controller/summary/uiDataSummary.h"
#include "ui/data/values/uiScalarValueTypes.h"
#include "ui/grid/common/uiGridStoredValues.h"
#include "ui/grid/control/uiGridLevel.h"
#include "ui/grid/customtable/data/uiGridDataController.h"
#include "ui/grid/customtable/filtering/uiGridFilterMRU.h"
#include "ui/grid/customtable/uiCustomGridTableOptions.h"
#include "ui/grid/tableview/uiGridColumn.h"
#include "ui/grid/tableview/uiGridTableBehaviorAndFiltering.h"
#include "ui/grid/tableview/uiGridTableSummaryItem.h"
#include "ui/grid/tableview/uiGridTableView.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace ui {
namespace {

// What a store keeps of one object: its class, its property values in the order listed, its children by name.
struct TStoredObject {
    rtl::UnicodeString ClassName;
    std::vector<std::pair<rtl::UnicodeString, rtl::Variant>> Properties;
    std::vector<std::pair<rtl::UnicodeString, TStoredObject>> Children;
};

// A store-and-restore service in miniature, walking a view's stored-object interfaces as a real store would.
class TTestStore {
public:
    static TStoredObject Save(TuiCustomGridView& view) {
        TStoredObject stored{rtl::UnicodeString(view.ClassName()), {}, {}};
        SaveProperties(view, stored);
        std::vector<TuiGridStoredChild> children;
        view.GetStoredChildren(children);
        for (const TuiGridStoredChild& child : children) {
            stored.Children.emplace_back(child.Name, SaveChild(*child.Object));
        }
        return stored;
    }

    // Finds each stored child among the view's children by name, or has the view make it.
    static void Restore(TuiCustomGridView& view, const TStoredObject& stored) {
        view.BeforeRestoring();
        for (const auto& [name, value] : stored.Properties) {
            view.SetStoredPropertyValue(name, value);
        }
        for (const auto& [name, child] : stored.Children) {
            rtl::TObject* object = FindChild(view, name);
            if (!object) {
                object = view.CreateStoredChild(child.ClassName, name);
                if (!object) {
                    continue;
                }
                view.StoredChildCreated(object, name);
            }
            for (const auto& [property, value] : child.Properties) {
                SetChildValue(*object, property, value);
            }
        }
        view.AfterRestoring();
    }

private:
    // The children with stored properties: the items, the summary items and the summary groups' links.
    template <class TVisit>
    static void VisitStoredChild(rtl::TObject& object, TVisit&& visit) {
        if (auto* item = dynamic_cast<TuiCustomGridTableItem*>(&object)) {
            visit(*item);
        } else if (auto* summaryItem = dynamic_cast<TuiGridTableSummaryItem*>(&object)) {
            visit(*summaryItem);
        } else if (auto* link = dynamic_cast<TuiGridTableSummaryGroupItemLink*>(&object)) {
            visit(*link);
        }
    }

    static TStoredObject SaveChild(rtl::TObject& object) {
        TStoredObject stored{rtl::UnicodeString(object.ClassName()), {}, {}};
        VisitStoredChild(object, [&](auto& child) { SaveProperties(child, stored); });
        return stored;
    }

    template <class TStored>
    static void SaveProperties(TStored& object, TStoredObject& stored) {
        std::vector<rtl::UnicodeString> names;
        object.GetStoredProperties(names);
        for (const rtl::UnicodeString& name : names) {
            rtl::Variant value;
            object.GetStoredPropertyValue(name, value);
            stored.Properties.emplace_back(name, value);
        }
    }

    static void SetChildValue(rtl::TObject& object, const rtl::UnicodeString& name, const rtl::Variant& value) {
        VisitStoredChild(object, [&](auto& child) { child.SetStoredPropertyValue(name, value); });
    }

    static rtl::TObject* FindChild(TuiCustomGridView& view, const rtl::UnicodeString& name) {
        std::vector<TuiGridStoredChild> children;
        view.GetStoredChildren(children);
        const auto found = std::find_if(children.begin(), children.end(),
                                        [&](const TuiGridStoredChild& child) { return child.Name == name; });
        return found == children.end() ? nullptr : found->Object;
    }
};

class GridTableViewStorageTest : public ui_test::GridOnFormTest {
protected:
    void SetUp() override {
        GridOnFormTest::SetUp();
        View = NewView();
        for (int32_t i = 0; i < 3; ++i) {
            TuiGridColumn* column = View->CreateColumn();
            View->DataController().ChangeValueTypeClass(column->Index(), &TuiIntegerValueType::Instance());
        }
    }

    TuiGridTableView* NewView() {
        auto* view = new TuiGridTableView(Form.get());
        Grid->Levels().Add().SetGridView(view);
        return view;
    }

    std::vector<rtl::UnicodeString> StoredNames() const {
        std::vector<rtl::UnicodeString> names;
        View->GetStoredProperties(names);
        return names;
    }

    rtl::Variant StoredValue(rtl::UnicodeStringView name) const {
        rtl::Variant value;
        View->GetStoredPropertyValue(name, value);
        return value;
    }

    // A filter of one condition on a column, added to the recent filters.
    void AddRecentFilter(int32_t column, int32_t value) {
        TuiDataFilterCriteria& filter = View->DataController().Filter();
        filter.ClearConditions();
        filter.AddItem(nullptr, View->Columns(column), fokEqual, rtl::Variant(value), rtl::IntToStr(value));
        View->Filtering().AddFilterToMRU();
    }

    static std::vector<rtl::UnicodeString> RecentCaptions(TuiGridTableView& view) {
        std::vector<rtl::UnicodeString> captions;
        TuiGridFilterMRUItems& recent = view.Filtering().MRUItems();
        for (int32_t i = 0; i < recent.GetCount(); ++i) {
            captions.push_back(recent.Item(i).Caption());
        }
        return captions;
    }

    TuiGridTableView* View = nullptr;
};

TEST_F(GridTableViewStorageTest, TheViewListsItsOwnNamesTheFilterWithItsRecentFiltersAndTheVersion) {
    View->Filtering().SetMRUItemsList(true);
    for (int32_t i = 0; i < 3; ++i) {
        AddRecentFilter(0, i + 1);
    }
    ASSERT_EQ(View->Filtering().MRUItems().GetCount(), 3);
    const std::vector<rtl::UnicodeString> all{u"Footer",         u"GroupByBox", u"GroupFooters",   u"NewItemRow",
                                              u"FilterActive",   u"Filter",     u"FilterMRUItem2", u"FilterMRUItem1",
                                              u"FilterMRUItem0", u"Version"};
    EXPECT_EQ(StoredNames(), all);
    EXPECT_EQ(rtl::VarToInteger(StoredValue(u"Version")), 1);

    View->Filtering().SetMRUItemsList(false);
    std::vector<rtl::UnicodeString> withoutRecent = all;
    withoutRecent.erase(withoutRecent.begin() + 6, withoutRecent.begin() + 9);
    EXPECT_EQ(StoredNames(), withoutRecent);

    View->SetStorageOptions({gsoUseSummary});
    EXPECT_EQ(StoredNames(),
              (std::vector<rtl::UnicodeString>{u"Footer", u"GroupByBox", u"GroupFooters", u"NewItemRow", u"Version"}));

    std::vector<rtl::UnicodeString> asked;
    View->SetOnGetStoredProperties(
        [&](TuiCustomGridView&, std::vector<rtl::UnicodeString>& names) { names.emplace_back(u"Mine"); });
    View->SetOnGetStoredPropertyValue([&](TuiCustomGridView&, rtl::UnicodeStringView name, rtl::Variant& value) {
        asked.emplace_back(name);
        value = 7;
    });
    EXPECT_EQ(StoredNames().back(), u"Mine");
    EXPECT_EQ(rtl::VarToInteger(StoredValue(u"Mine")), 7);
    EXPECT_EQ(rtl::VarToInteger(StoredValue(u"FilterActive")), 7) << "without gsoUseFilter the event answers";
    EXPECT_EQ(rtl::VarToInteger(StoredValue(u"Version")), 1);
    EXPECT_EQ(asked, (std::vector<rtl::UnicodeString>{u"Mine", u"FilterActive"}));
}

TEST_F(GridTableViewStorageTest, AFilterAndItsActiveSwitchReadAsHexAndBooleanTexts) {
    View->DataController().Filter().AddItem(nullptr, View->Columns(1), fokGreater, rtl::Variant(3), u"3");
    View->DataController().Filter().SetActive(true);
    EXPECT_TRUE(rtl::VarToBoolean(StoredValue(u"FilterActive")));
    const rtl::UnicodeString filter = rtl::VarToStr(StoredValue(u"Filter"));
    EXPECT_EQ(filter.substr(0, 4), u"Hex:");
    EXPECT_GT(filter.size(), 8U);

    View->SetStoredPropertyValue(u"FilterActive", rtl::Variant(u"false"));
    EXPECT_FALSE(View->DataController().Filter().Active()) << "outside a restore at once";
    View->SetStoredPropertyValue(u"FilterActive", rtl::Variant(u"TRUE"));
    EXPECT_TRUE(View->DataController().Filter().Active());
    EXPECT_THROW(View->SetStoredPropertyValue(u"FilterActive", rtl::Variant(u"1")), EPropertyConvertError);
    EXPECT_ANY_THROW(StoredValue(u"FilterMRUItemX")) << "a suffix that is no number";
}

TEST_F(GridTableViewStorageTest, SummaryChildrenAreNamedInOrderAndOnlyThoseOfExistingGroupsAreMade) {
    TuiDataSummary& summary = View->DataController().Summary();
    summary.FooterSummaryItems().AddItem();
    summary.DefaultGroupSummaryItems().AddItem();
    TuiDataSummaryGroup& group = summary.SummaryGroups().AddGroup();
    group.SummaryItems().AddItem();
    group.Links().AddLink();
    summary.SummaryGroups().AddGroup();
    std::vector<TuiGridStoredChild> children;
    View->GetStoredChildren(children);
    std::vector<rtl::UnicodeString> names;
    for (const TuiGridStoredChild& child : children) {
        names.push_back(child.Name);
    }
    EXPECT_EQ(names, (std::vector<rtl::UnicodeString>{
                         u"0", u"1", u"2", u"FooterSummaryItem0", u"DefaultGroupSummaryItem0", u"SummaryGroup0",
                         u"SummaryGroup0_Item0", u"SummaryGroup0_Link0", u"SummaryGroup1"}));

    EXPECT_EQ(View->CreateStoredChild(u"TuiDataSummaryItem", u"SummaryGroup2_Item0"), nullptr)
        << "a third group's item with two groups";
    EXPECT_EQ(View->CreateStoredChild(u"TuiDataSummaryItem", u"SummaryGroupX_Item0"), nullptr);
    EXPECT_EQ(View->CreateStoredChild(u"TuiDataSummaryGroupItemLink", u"SummaryGroup5_Link0"), nullptr);
    EXPECT_EQ(summary.SummaryGroups().GetItem(1).SummaryItems().Count(), 0);
    EXPECT_NE(View->CreateStoredChild(u"TuiDataSummaryItem", u"SummaryGroup1_Item0"), nullptr);
    EXPECT_EQ(summary.SummaryGroups().GetItem(1).SummaryItems().Count(), 1);
    View->SetStorageOptions({gsoUseFilter});
    EXPECT_EQ(View->CreateStoredChild(u"TuiDataSummaryItem", u"FooterSummaryItem1"), nullptr);
    rtl::TObject* column = View->CreateStoredChild(u"TuiGridColumn", u"3");
    EXPECT_NE(dynamic_cast<TuiGridColumn*>(column), nullptr);
    EXPECT_EQ(View->ItemCount(), 4);
}

TEST_F(GridTableViewStorageTest, ARoundTripGivesBackTheFilterItsRecentFiltersAndTheSummaries) {
    View->Filtering().SetMRUItemsList(true);
    AddRecentFilter(0, 5);
    AddRecentFilter(2, 9);
    TuiDataFilterCriteria& filter = View->DataController().Filter();
    filter.ClearConditions();
    filter.AddItem(nullptr, View->Columns(0), fokGreater, rtl::Variant(1), u"1");
    filter.AddItem(nullptr, View->Columns(1), fokLess, rtl::Variant(8), u"8");
    filter.SetActive(true);
    TuiDataSummary& summary = View->DataController().Summary();
    auto& footer = static_cast<TuiGridTableSummaryItem&>(summary.FooterSummaryItems().AddItem());
    footer.SetColumn(View->Columns(1));
    footer.SetKind(skSum);
    footer.SetFormat(u"0.0");
    auto& groupItem = static_cast<TuiGridTableSummaryItem&>(summary.DefaultGroupSummaryItems().AddItem());
    groupItem.SetColumn(View->Columns(2));
    groupItem.SetKind(skMax);
    groupItem.SetPosition(spFooter);
    TuiDataSummaryGroup& group = summary.SummaryGroups().AddGroup();
    auto& ofGroup = static_cast<TuiGridTableSummaryItem&>(group.SummaryItems().AddItem());
    ofGroup.SetColumn(View->Columns(0));
    ofGroup.SetKind(skCount);
    ofGroup.SetSorted(true);
    static_cast<TuiGridTableSummaryGroupItemLink&>(group.Links().AddLink()).SetColumn(View->Columns(2));
    const TStoredObject stored = TTestStore::Save(*View);

    TuiGridTableView* restored = NewView();
    restored->Filtering().SetMRUItemsList(true);
    TTestStore::Restore(*restored, stored);
    ASSERT_EQ(restored->ItemCount(), 3);
    EXPECT_EQ(restored->DataController().Filter().GetFilterCaption(), filter.GetFilterCaption());
    EXPECT_FALSE(filter.GetFilterCaption().empty());
    EXPECT_TRUE(restored->DataController().Filter().Active());
    EXPECT_EQ(RecentCaptions(*restored), RecentCaptions(*View)) << "the recent filters in their order";
    EXPECT_EQ(RecentCaptions(*restored).size(), 2U);

    const TuiDataSummary& copy = restored->DataController().Summary();
    ASSERT_EQ(copy.FooterSummaryItems().Count(), 1);
    const auto& footerCopy = static_cast<TuiGridTableSummaryItem&>(copy.FooterSummaryItems().GetItem(0));
    EXPECT_EQ(footerCopy.Column(), restored->Columns(1));
    EXPECT_EQ(footerCopy.Kind(), skSum);
    EXPECT_EQ(footerCopy.Format(), u"0.0");
    ASSERT_EQ(copy.DefaultGroupSummaryItems().Count(), 1);
    const auto& groupCopy = static_cast<TuiGridTableSummaryItem&>(copy.DefaultGroupSummaryItems().GetItem(0));
    EXPECT_EQ(groupCopy.Column(), restored->Columns(2));
    EXPECT_EQ(groupCopy.Kind(), skMax);
    EXPECT_EQ(groupCopy.Position(), spFooter);
    ASSERT_EQ(copy.SummaryGroups().Count(), 1);
    const TuiDataSummaryGroup& groupOfCopy = copy.SummaryGroups().GetItem(0);
    ASSERT_EQ(groupOfCopy.SummaryItems().Count(), 1);
    const auto& ofGroupCopy = static_cast<TuiGridTableSummaryItem&>(groupOfCopy.SummaryItems().GetItem(0));
    EXPECT_EQ(ofGroupCopy.Column(), restored->Columns(0));
    EXPECT_EQ(ofGroupCopy.Kind(), skCount);
    EXPECT_TRUE(ofGroupCopy.Sorted());
    ASSERT_NE(groupOfCopy.ExistingLinks(), nullptr);
    ASSERT_EQ(groupOfCopy.ExistingLinks()->Count(), 1);
    EXPECT_EQ(static_cast<TuiGridTableSummaryGroupItemLink&>(groupOfCopy.ExistingLinks()->GetItem(0)).Column(),
              restored->Columns(2));
}

TEST_F(GridTableViewStorageTest, GroupingsRestoredOutOfOrderApplyTogetherAtTheEnd) {
    View->Columns(2)->SetGroupIndex(0);
    View->Columns(0)->SetGroupIndex(1);
    TStoredObject stored = TTestStore::Save(*View);
    // The layout names the column grouped second before the one grouped first.
    std::swap(stored.Children[0], stored.Children[2]);
    TuiGridTableView* restored = NewView();
    TTestStore::Restore(*restored, stored);
    ASSERT_EQ(restored->ItemCount(), 3);
    EXPECT_EQ(restored->Columns(2)->GroupIndex(), 0);
    EXPECT_EQ(restored->Columns(0)->GroupIndex(), 1);
    EXPECT_FALSE(restored->IsAssigningItems());
}

// A restore that fails on a value must not leave the view collecting every later grouping.
TEST_F(GridTableViewStorageTest, ARestoreThatRaisesEndsTheItemsAssignmentAtOnce) {
    View->BeforeRestoring();
    EXPECT_TRUE(View->IsAssigningItems());
    EXPECT_THROW(View->SetStoredPropertyValue(u"FilterActive", rtl::Variant(u"1")), EPropertyConvertError);
    EXPECT_FALSE(View->IsAssigningItems());
    EXPECT_FALSE(View->IsRestoring());
    View->Columns(1)->SetGroupIndex(0);
    EXPECT_EQ(View->Columns(1)->GroupIndex(), 0) << "applied, not collected";
    View->AfterRestoring();
    EXPECT_FALSE(View->IsAssigningItems());
    EXPECT_EQ(View->Columns(1)->GroupIndex(), 0);
}

TEST_F(GridTableViewStorageTest, AMadeItemTakesItsStoredIDOrNameAndGoesToTheInitEvent) {
    std::vector<rtl::TObject*> initialized;
    View->SetOnInitStoredObject([&](TuiCustomGridView&, rtl::TObject* object) { initialized.push_back(object); });
    const auto make = [&](const char16_t* name) {
        rtl::TObject* column = View->CreateStoredChild(u"TuiGridColumn", name);
        View->StoredChildCreated(column, name);
        return static_cast<TuiGridColumn*>(column);
    };
    TuiGridColumn* byID = make(u"7");
    EXPECT_EQ(byID->ID(), 7) << "later names of the layout find it";
    EXPECT_EQ(View->FindItemByStoredName(u"7"), byID);
    EXPECT_EQ(make(u"1")->ID(), 8) << "an ID another item holds is not taken";

    View->SetStoringNames(true);
    TuiGridColumn* byName = make(u"Price");
    EXPECT_EQ(byName->Name(), u"Price");
    View->SetStoringName(u"Stored");
    EXPECT_EQ(View->GetStoredObjectName(), u"Stored");
    EXPECT_TRUE(make(u"Other")->Name().empty()) << "a storing name is in use";
    EXPECT_EQ(initialized.size(), 4U);
    EXPECT_EQ(initialized.front(), byID);
}

} // namespace
} // namespace ui
