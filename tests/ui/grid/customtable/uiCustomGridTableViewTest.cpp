/*
 * Tests the custom grid table view together with its items, its view data and its data controller,
 * on a grid placed on a form. The fixture adds a TTestTableView to a new grid level. That view
 * counts data-changed notices, and its counting view data bumps the view's Refreshes field each
 * time it rebuilds; it can also withhold the sorting-by-summary engine class. AddItems creates
 * items and sets each one's value type by index in the data controller, and records are filled
 * between BeginUpdate and EndUpdate so a batch reaches the view as one change. A derived fixture
 * covers the form's "Data" property, whose bytes are kept on read and become records only in
 * CheckDeferredChanges.
 */
#include "ui/grid/customtable/uiCustomGridTableView.h"

#include "rtl/core/Exceptions.h"
#include "rtl/variants/VariantConversions.h"
#include "tests/ui/grid/GridTestSupport.h"
#include "tests/ui/grid/common/RefreshCountingNavigator.h"
#include "ui/data/controller/links/uiUpdateControlInfo.h"
#include "ui/data/controller/rows/uiDataControllerGroups.h"
#include "ui/data/controller/uiDataControllerError.h"
#include "ui/data/controller/uiDataField.h"
#include "ui/data/dates/uiDateClock.h"
#include "ui/data/values/uiReferenceValueTypes.h"
#include "ui/data/values/uiScalarValueTypes.h"
#include "ui/data/values/uiVariantStreams.h"
#include "ui/data/values/uiVariants.h"
#include "ui/grid/common/uiGridSortingBySummaryEngine.h"
#include "ui/grid/common/uiNavigatorNotifier.h"
#include "ui/grid/control/uiGridLevel.h"
#include "ui/grid/customtable/data/uiCustomGridTableViewData.h"
#include "ui/grid/customtable/data/uiGridDataController.h"
#include "ui/grid/customtable/data/uiGridRecordHitTests.h"
#include "ui/grid/customtable/items/uiCustomGridTableItem.h"
#include "ui/grid/customtable/items/uiCustomGridTableItemOptions.h"
#include "ui/grid/customtable/items/uiGridItemDataBinding.h"
#include "ui/grid/customtable/uiCustomGridTableOptions.h"

#include <gtest/gtest.h>
#include <vector>

namespace ui {
namespace {

// View data that counts how often the data changes made its record list anew, with an engine of the test's choice.
class TCountingTableViewData : public TuiCustomGridTableViewData {
public:
    // Holds a reference, not a copy, so each increment lands in the int the view passed in, which
    // is TTestTableView::Refreshes.
    TCountingTableViewData(TuiCustomGridTableView& gridView, int& refreshes)
        : TuiCustomGridTableViewData(gridView), FRefreshes(refreshes) {}
    // Counts first and then lets the base class rebuild. The import test expects one call for a
    // whole BeginUpdate/EndUpdate batch, and a second call only when the record count changes.
    void Refresh(int32_t rowCount) override {
        ++FRefreshes;
        TuiCustomGridTableViewData::Refresh(rowCount);
    }
    // When NoSummaryEngine is set, returns nullptr instead of the base class's engine class. The
    // first test uses this to show that the data controller takes its engine class from the view
    // data.
    const rtl::TMetaclass* GetSortingBySummaryEngineClass() const override {
        return NoSummaryEngine ? nullptr : TuiCustomGridTableViewData::GetSortingBySummaryEngineClass();
    }

    // Public so a test can flip it after construction, reaching it through a static_cast of
    // View->ViewData().
    bool NoSummaryEngine = false;

private:
    int& FRefreshes;
};

// A table view of plain items that counts the data controller's data notices.
class TTestTableView : public TuiCustomGridTableView {
    RTL_DECLARE_CLASS(TTestTableView, TuiCustomGridTableView)
public:
    explicit TTestTableView(rtl::TComponent* owner) : TuiCustomGridTableView(owner) {}
    // Counts only notices that dynamic_cast to TuiDataChangedInfo, so grouping or layout notices
    // add nothing. It then forwards every notice so the view still reacts.
    void DataChanged(TuiUpdateControlInfo& info) override {
        DataNotices += dynamic_cast<TuiDataChangedInfo*>(&info) ? 1 : 0;
        TuiCustomGridTableView::DataChanged(info);
    }
    using TuiCustomGridTableView::DataChanged;

    // Tests set it to zero right before the batch they measure, so notices from setup don't count.
    int DataNotices = 0;
    // Never incremented by the view itself; TCountingTableViewData bumps it through the reference
    // it was given.
    int Refreshes = 0;

protected:
    // Items are of the plain base item class, so the tests exercise only TuiCustomGridTableItem
    // behaviour.
    TuiCustomGridTableItem* NewItem(rtl::TComponent* owner) override { return new TuiCustomGridTableItem(owner); }
    // Plugs in the counting view data and hands it the Refreshes field by reference.
    std::unique_ptr<TuiCustomGridViewData> CreateViewData() override {
        return std::make_unique<TCountingTableViewData>(*this, Refreshes);
    }
};

class CustomGridTableViewTest : public ui_test::GridOnFormTest {
protected:
    void SetUp() override {
        GridOnFormTest::SetUp();
        // The form is passed as owner, and no test deletes the view. Setting it as the grid view
        // of a new level attaches it to Grid.
        View = new TTestTableView(Form.get());
        Grid->Levels().Add().SetGridView(View);
    }
    TuiGridDataController& Data() const { return View->DataController(); }
    // Items of the value types given, in order.
    void AddItems(std::initializer_list<TuiValueTypeClass> valueTypes) {
        for (TuiValueTypeClass valueType : valueTypes) {
            // A new item goes to the end of the list, so its Index() is the position the value
            // type is set for.
            TuiCustomGridTableItem* item = View->CreateItem();
            Data().ChangeValueTypeClass(item->Index(), valueType);
        }
    }
    // Records of two grouping texts ("a", "b") in item 0 and item 1, item 2 numbering them.
    void FillGroupedRecords() {
        AddItems({&TuiStringValueType::Instance(), &TuiStringValueType::Instance(), &TuiIntegerValueType::Instance()});
        // The outer texts a, a, b, b and the inner texts x, y, x, x give the groups a/x, a/y and
        // b/x, with records 2 and 3 both in b/x.
        const char16_t* outer[] = {u"a", u"a", u"b", u"b"};
        const char16_t* inner[] = {u"x", u"y", u"x", u"x"};
        // All twelve SetValue calls and the record count change happen inside one update, so the
        // view sees them as one batch.
        View->BeginUpdate();
        Data().SetRecordCount(4);
        for (int32_t i = 0; i < 4; ++i) {
            Data().SetValue(i, 0, rtl::Variant(outer[i]));
            Data().SetValue(i, 1, rtl::Variant(inner[i]));
            Data().SetValue(i, 2, rtl::Variant(i));
        }
        View->EndUpdate();
    }

    TTestTableView* View = nullptr;
};

TEST_F(CustomGridTableViewTest, TheViewDataSaysWhetherTheViewHasRowsAndNamesTheEngineOfTheDataController) {
    EXPECT_TRUE(View->ViewData().IsEmpty());
    FillGroupedRecords();
    EXPECT_FALSE(View->ViewData().IsEmpty());
    // Without the override the engine class is TuiGridSortingBySummaryEngine; with NoSummaryEngine
    // set, the same data-controller call returns nullptr.
    EXPECT_EQ(Data().GetSortingBySummaryEngineClass(), &TuiGridSortingBySummaryEngine::StaticClass());
    static_cast<TCountingTableViewData&>(View->ViewData()).NoSummaryEngine = true;
    EXPECT_EQ(Data().GetSortingBySummaryEngineClass(), nullptr) << "the data controller asks the view data";
}

TEST_F(CustomGridTableViewTest, AnImportIsOneDataNoticeAndOneDataChangeWithRecordsMadeOnlyWhenAsked) {
    AddItems({&TuiIntegerValueType::Instance(), &TuiStringValueType::Instance(), &TuiCurrencyValueType::Instance(),
              &TuiFloatValueType::Instance()});
    View->DataNotices = 0;
    View->Refreshes = 0;
    View->BeginUpdate();
    Data().SetRecordCount(500);
    // 7000 writes over 500 records and 4 items. For example, i = 1234 gives record 234 and item
    // (1234/500)%4 = 2, so each cell is written several times and item 1 always gets text.
    for (int32_t i = 0; i < 7000; ++i) {
        const int32_t record = i % 500;
        const int32_t item = (i / 500) % 4;
        Data().SetValue(record, item, item == 1 ? rtl::Variant(u"text") : rtl::Variant(record));
    }
    View->EndUpdate();
    // Despite the record count change and 7000 value writes, the batch yields exactly one data
    // notice and one rebuild.
    EXPECT_EQ(View->DataNotices, 1);
    EXPECT_EQ(View->Refreshes, 1);

    TuiCustomGridTableViewData& viewData = View->ViewData();
    ASSERT_EQ(viewData.RecordCount(), 500);
    // After the rebuild no row has a record object yet; they are made only when asked for.
    for (int32_t row = 0; row < 500; ++row) {
        ASSERT_EQ(viewData.RecordEntry(row), nullptr) << row;
    }
    // GetRecordAt(5) creates only row 5, so rows 4 and 6 stay empty. Row indexes -1 and 500,
    // outside 0..499, return nullptr.
    TuiCustomGridRecord* record = viewData.GetRecordAt(5);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->RecordIndex(), 5);
    EXPECT_EQ(viewData.RecordEntry(4), nullptr);
    EXPECT_EQ(viewData.RecordEntry(6), nullptr);
    EXPECT_EQ(viewData.GetRecordAt(500), nullptr);
    EXPECT_EQ(viewData.GetRecordAt(-1), nullptr);

    // Changing one value in record 0 neither rebuilds nor drops the existing row 5 object.
    // Changing the record count rebuilds, which is the second refresh, and clears the entries.
    Data().SetValue(0, 0, rtl::Variant(int32_t{42}));
    EXPECT_EQ(viewData.RecordEntry(5), record) << "one value repaints its record and keeps the rows";
    EXPECT_EQ(View->Refreshes, 1);
    Data().SetRecordCount(501);
    EXPECT_EQ(viewData.RecordEntry(5), nullptr);
    EXPECT_EQ(View->Refreshes, 2);
}

TEST_F(CustomGridTableViewTest, AnItemsGetDataTextHandlerHasTheLastWord) {
    AddItems({&TuiIntegerValueType::Instance()});
    Data().SetRecordCount(1);
    Data().SetValue(0, 0, rtl::Variant(int32_t{7}));
    EXPECT_EQ(Data().GetDisplayText(0, 0), "7");
    // The handler appends " #0" to the already formatted "7"; the data controller and the record's
    // display text both return the handler's result.
    View->Items(0)->SetOnGetDataText([](TuiCustomGridTableItem&, int32_t recordIndex, rtl::AnsiString& text) {
        text += " #" + std::to_string(recordIndex);
    });
    EXPECT_EQ(Data().GetDisplayText(0, 0), "7 #0");
    EXPECT_EQ(View->ViewData().GetRecordAt(0)->GetDisplayText(0), "7 #0");
}

TEST_F(CustomGridTableViewTest, ItemIDsAreGivenBackOnlyForTheLastOne) {
    AddItems({&TuiStringValueType::Instance(), &TuiStringValueType::Instance(), &TuiStringValueType::Instance()});
    EXPECT_EQ(View->Items(0)->ID(), 0);
    EXPECT_EQ(View->Items(1)->ID(), 1);
    EXPECT_EQ(View->Items(2)->ID(), 2);
    // IDs start at 0, 1, 2. Deleting the item with the highest ID gives ID 2 back to the next
    // item, while deleting item 0 does not, so the next new item gets 3. The list then holds IDs
    // 1, 2, 3 at indexes 0 to 2.
    delete View->Items(2);
    EXPECT_EQ(View->CreateItem()->ID(), 2);
    delete View->Items(0);
    EXPECT_EQ(View->ItemCount(), 2);
    EXPECT_EQ(View->Items(0)->Index(), 0);
    EXPECT_EQ(View->CreateItem()->ID(), 3);
    EXPECT_EQ(Data().GetItemCount(), 3);
    EXPECT_EQ(View->FindItemByID(3), View->Items(2));
    // ClearItems empties both the view and the data controller and resets NextID to 0.
    View->ClearItems();
    EXPECT_EQ(View->NextID(), 0);
    EXPECT_EQ(Data().GetItemCount(), 0);
}

TEST_F(CustomGridTableViewTest, ChangeItemIndexClampsAndTheFieldsFollow) {
    AddItems({&TuiStringValueType::Instance(), &TuiIntegerValueType::Instance(), &TuiFloatValueType::Instance()});
    TuiCustomGridTableItem* last = View->Items(2);
    struct Case {
        int32_t requested;
        int32_t expected;
    };
    // Requests are clamped to 0..ItemCount-1: -1 becomes 0 and 7 becomes 2. The data controller's
    // item and its float value type move to the same index. After the last case the item sits at
    // 1, and with all items visible its visible index is also 1.
    for (const Case& c : {Case{-1, 0}, Case{0, 0}, Case{7, 2}, Case{1, 1}}) {
        View->ChangeItemIndex(last, c.requested);
        EXPECT_EQ(last->Index(), c.expected) << c.requested;
        EXPECT_EQ(View->Items(c.expected), last);
        EXPECT_EQ(Data().GetItem(c.expected), last);
        EXPECT_EQ(Data().GetItemValueTypeClass(c.expected), &TuiFloatValueType::Instance());
    }
    EXPECT_EQ(last->VisibleIndex(), 1);
}

TEST_F(CustomGridTableViewTest, ANewItemHasItsDefaults) {
    TuiCustomGridTableItem* item = View->CreateItem();
    EXPECT_TRUE(item->Visible());
    EXPECT_EQ(item->Width(), 64);
    EXPECT_EQ(item->MinWidth(), 20);
    EXPECT_EQ(item->Caption(), u"");
    EXPECT_EQ(item->GroupIndex(), -1);
    EXPECT_EQ(item->SortIndex(), -1);
    EXPECT_EQ(item->SortOrder(), soNone);
    EXPECT_FALSE(item->IsSortOrderStored());
    EXPECT_FALSE(item->IsWidthAssigned());
    EXPECT_EQ(View->VisibleItemCount(), 1);
}

TEST_F(CustomGridTableViewTest, ACaptionSetToTheDefaultStaysUnassignedAndAnEmptyOneIsWritten) {
    TuiCustomGridTableItem* item = View->CreateItem();
    // Setting an empty caption on a fresh item leaves it unassigned. After a real caption, an
    // empty one counts as assigned: the caption text is not stored but the assigned flag is, so
    // the empty caption survives saving.
    item->SetCaption(u"");
    EXPECT_FALSE(item->IsCaptionAssigned());
    item->SetCaption(u"Amount");
    EXPECT_TRUE(item->IsCaptionStored());
    item->SetCaption(u"");
    EXPECT_TRUE(item->IsCaptionAssigned());
    EXPECT_FALSE(item->IsCaptionStored());
    EXPECT_TRUE(item->IsCaptionAssignedStored());
    item->SetAlternateCaption(u"Sum");
    // The alternate caption, not the caption, is what the data controller reports as item 0's
    // display name.
    EXPECT_EQ(Data().GetItemDisplayName(0), u"Sum");
}

TEST_F(CustomGridTableViewTest, WidthsNeverGoBelowTheMinimum) {
    TuiCustomGridTableItem* item = View->CreateItem();
    // A width below MinWidth (20) is raised to it. Raising MinWidth to 100 drags the width up too,
    // and negative MinWidth or BestFitMaxWidth values become 0.
    item->SetWidth(5);
    EXPECT_EQ(item->Width(), 20);
    item->SetMinWidth(100);
    EXPECT_EQ(item->Width(), 100);
    item->SetMinWidth(-4);
    EXPECT_EQ(item->MinWidth(), 0);
    item->SetBestFitMaxWidth(-1);
    EXPECT_EQ(item->BestFitMaxWidth(), 0);
}

TEST_F(CustomGridTableViewTest, GroupIndexesReadOutOfOrderGroupInIndexOrder) {
    AddItems({&TuiStringValueType::Instance(), &TuiStringValueType::Instance()});
    TuiCustomGridTableItem* first = View->Items(0);
    TuiCustomGridTableItem* second = View->Items(1);
    // Inside AssignItems a group index that is read is held back, so second still reads -1. Both
    // are applied when the assignment ends, in group-index order rather than reading order.
    View->AssignItems([&] {
        second->SetGroupIndex(1);
        first->SetGroupIndex(0);
        EXPECT_EQ(second->GroupIndex(), -1);
    });
    EXPECT_FALSE(View->IsAssigningItems());
    EXPECT_EQ(first->GroupIndex(), 0);
    EXPECT_EQ(second->GroupIndex(), 1);
    // Only grouping outside an assignment remembers the visibility.
    EXPECT_FALSE(first->WasVisibleBeforeGrouping());
    // Ungrouping and then regrouping outside an assignment is what records
    // WasVisibleBeforeGrouping; grouping during the assignment left it false.
    first->SetGroupIndex(-1);
    first->SetGroupIndex(1);
    EXPECT_TRUE(first->WasVisibleBeforeGrouping());
}

TEST_F(CustomGridTableViewTest, AHugeSortIndexReadWhileAssigningAppliesLast) {
    AddItems({&TuiStringValueType::Instance(), &TuiStringValueType::Instance()});
    TuiCustomGridTableItem* first = View->Items(0);
    TuiCustomGridTableItem* second = View->Items(1);
    first->SetSortOrder(soAscending);
    second->SetSortOrder(soAscending);
    ASSERT_EQ(first->SortIndex(), 0);
    // The huge sort index, read first, is applied after second's 0 and ends up as 1, right after
    // it, instead of keeping its raw value.
    View->AssignItems([&] {
        first->SetSortIndex(2'000'000'000);
        second->SetSortIndex(0);
    });
    EXPECT_EQ(second->SortIndex(), 0);
    EXPECT_EQ(first->SortIndex(), 1);
}

TEST_F(CustomGridTableViewTest, AFailedRestoreEndsTheAssignmentAndRefusesABadSortOrder) {
    AddItems({&TuiStringValueType::Instance(), &TuiStringValueType::Instance()});
    TuiCustomGridTableItem* item = View->Items(0);
    // SortOrder 3 is out of range and throws EConvertError out of AssignItems. The assignment
    // still ends, and the SortIndex 0 read before the throw is never applied, so it stays -1.
    EXPECT_THROW(View->AssignItems([&] {
        item->SetStoredPropertyValue(u"SortIndex", rtl::Variant(int32_t{0}));
        item->SetStoredPropertyValue(u"SortOrder", rtl::Variant(int32_t{3}));
    }),
                 rtl::EConvertError);
    EXPECT_FALSE(View->IsAssigningItems());
    EXPECT_EQ(item->SortIndex(), -1);
    // Outside an assignment -1 is refused as well, while soDescending is taken. Grouping item 1
    // afterwards works normally.
    EXPECT_THROW(item->SetStoredPropertyValue(u"SortOrder", rtl::Variant(int32_t{-1})), rtl::EConvertError);
    item->SetStoredPropertyValue(u"SortOrder", rtl::Variant(int32_t{soDescending}));
    EXPECT_EQ(item->SortOrder(), soDescending);
    View->Items(1)->SetGroupIndex(0);
    EXPECT_EQ(View->Items(1)->GroupIndex(), 0);
}

TEST_F(CustomGridTableViewTest, StoredPropertiesNameTheItemsLayout) {
    TuiCustomGridTableItem* item = View->CreateItem();
    std::vector<rtl::UnicodeString> names;
    item->SetOnGetStoredProperties(
        [](TuiCustomGridTableItem&, std::vector<rtl::UnicodeString>& list) { list.emplace_back(u"Extra"); });
    rtl::UnicodeString unknownName;
    item->SetOnSetStoredPropertyValue([&](TuiCustomGridTableItem&, rtl::UnicodeStringView name, const rtl::Variant&) {
        unknownName = rtl::UnicodeString(name);
    });
    item->GetStoredProperties(names);
    // The base names come in this fixed order, and the OnGetStoredProperties handler appends its
    // own names after them.
    EXPECT_EQ(names, (std::vector<rtl::UnicodeString>{u"AlignmentHorz", u"Index", u"Visible", u"SortOrder",
                                                      u"SortIndex", u"WasVisibleBeforeGrouping", u"Extra"}));
    // Visible set through the stored-property path also updates VisibleItemCount.
    item->SetStoredPropertyValue(u"Visible", rtl::Variant(false));
    EXPECT_FALSE(item->Visible());
    EXPECT_EQ(View->VisibleItemCount(), 0);
    // A name the item doesn't know is passed to the OnSetStoredPropertyValue handler.
    item->SetStoredPropertyValue(u"Extra", rtl::Variant(int32_t{1}));
    EXPECT_EQ(unknownName, u"Extra");
}

TEST_F(CustomGridTableViewTest, RecordsKnowTheirParentAndTheLevelsThatCloseAfterThem) {
    FillGroupedRecords();
    View->Items(0)->SetGroupIndex(0);
    View->Items(1)->SetGroupIndex(1);
    Data().Groups().FullExpand();
    TuiCustomGridTableViewData& viewData = View->ViewData();
    // a, a/x, 0, a/y, 1, b, b/x, 2, 3
    ASSERT_EQ(viewData.RecordCount(), 9);
    TuiCustomGridRecord* firstInner = viewData.GetRecordAt(1);
    EXPECT_EQ(firstInner->Level(), 1);
    EXPECT_EQ(firstInner->GetParentRecord(), viewData.GetRecordAt(0));
    EXPECT_EQ(viewData.GetRecordAt(0)->GetParentRecord(), nullptr);
    EXPECT_EQ(viewData.GetRecordAt(2)->GetParentRecord(), firstInner);
    TuiCustomGridRecord* last = viewData.GetRecordAt(8);
    EXPECT_EQ(last->Level(), 2);
    // Record 3 is the last row of both b/x and b, so two levels close after it. Record 0 at row 2
    // ends only a/x, so one level closes, and the a/x group row at row 1 closes none.
    EXPECT_EQ(last->GetClosedLevelCount(), 2);
    EXPECT_EQ(viewData.GetRecordAt(2)->GetClosedLevelCount(), 1);
    EXPECT_EQ(viewData.GetRecordAt(1)->GetClosedLevelCount(), 0);
}

TEST_F(CustomGridTableViewTest, AGroupingChangingNoticeLeavesTheNavigatorsAlone) {
    test::TRefreshCountingNavigator navigator;
    View->NavigatorNotifier().AddNavigator(&navigator);
    TuiGroupingChangingInfo groupingChanging;
    // A grouping-changing notice refreshes no navigator, while a layout-changed notice refreshes
    // it once.
    View->DataChanged(groupingChanging);
    EXPECT_EQ(navigator.Refreshes, 0);
    TuiLayoutChangedInfo layoutChanged;
    View->DataChanged(layoutChanged);
    EXPECT_EQ(navigator.Refreshes, 1);
    // Removed before the local navigator goes out of scope, since the notifier was handed its
    // address.
    View->NavigatorNotifier().RemoveNavigator(&navigator);
}

TEST_F(CustomGridTableViewTest, EqualRecordIndexesPassTheFocusedRecordTwice) {
    FillGroupedRecords();
    std::vector<TuiCustomGridRecord*> passed;
    View->SetOnFocusedRecordChanged(
        [&](TuiCustomGridTableView&, TuiCustomGridRecord* prev, TuiCustomGridRecord* focused, bool) {
            passed = {prev, focused};
        });
    // With the third and fourth arguments both 2, the handler gets the row-2 record as both
    // previous and focused. Changing the third argument to 1 makes the previous record the row-1
    // one.
    View->DoFocusedRecordChanged(1, 2, 2, 2, false);
    ASSERT_EQ(passed.size(), 2u);
    EXPECT_EQ(passed[0], passed[1]);
    EXPECT_EQ(passed[1], View->ViewData().GetRecordAt(2));
    View->DoFocusedRecordChanged(1, 2, 1, 2, false);
    EXPECT_EQ(passed[0], View->ViewData().GetRecordAt(1));

    passed.clear();
    // Moving the focus through the data controller also reaches the handler with both records.
    Data().ChangeFocusedRowIndex(3);
    EXPECT_EQ(passed.size(), 2u);
}

TEST_F(CustomGridTableViewTest, DatesOfOnePeriodFormOneGroupWithThePeriodsText) {
    // The clock is pinned to noon on a fixed day. Rows 0 and 2 fall on that day and read "Today",
    // row 3 falls on the day before and reads "Yesterday", and row 1 is years earlier.
    const TuiDateClock previousClock = SetClock([] { return rtl::EncodeDate(2024, 5, 1) + 0.5; });
    AddItems({&TuiDateTimeValueType::Instance()});
    const rtl::TDateTime dates[] = {rtl::EncodeDate(2024, 5, 1) + 22.0 / 24, rtl::EncodeDate(2020, 1, 1),
                                    rtl::EncodeDate(2024, 5, 1) + 0.5, rtl::EncodeDate(2024, 4, 30) + 10.0 / 24};
    View->BeginUpdate();
    Data().SetRecordCount(4);
    for (int32_t i = 0; i < 4; ++i) {
        Data().SetValue(i, 0, rtl::Variant::FromDateTime(dates[i]));
    }
    View->EndUpdate();
    TuiCustomGridTableItem* item = View->Items(0);
    TuiCustomGridTableViewData& viewData = View->ViewData();
    EXPECT_EQ(viewData.GetRangeDisplayText(0, 0), viewData.GetRangeDisplayText(2, 0));
    EXPECT_EQ(viewData.GetRangeDisplayText(0, 0), "Today");
    EXPECT_EQ(viewData.GetRangeDisplayText(3, 0), "Yesterday");
    EXPECT_TRUE(viewData.NeedsRangeComparison(*item, 1));
    EXPECT_FALSE(viewData.NeedsRangeComparison(*item, 0));
    item->SetGroupIndex(0);
    // 2020, Yesterday, Today: the two dates of today fall into one group.
    EXPECT_EQ(Data().GetRowCount(), 3);
    // Restores the clock saved at the start for later tests. Only EXPECTs come before it, so it
    // runs even when one of them fails.
    SetClock(previousClock);
}

TEST_F(CustomGridTableViewTest, IgnoringTheTimeWhenFilteringTakesBothTheViewAndTheItem) {
    AddItems({&TuiDateTimeValueType::Instance()});
    Data().SetRecordCount(2);
    Data().SetValue(0, 0, rtl::Variant::FromDateTime(rtl::EncodeDate(2024, 5, 1) + 0.25));
    Data().SetValue(1, 0, rtl::Variant::FromDateTime(rtl::EncodeDate(2024, 5, 1) + 0.75));
    const TuiCustomDataField& field = Data().Fields().GetItem(0);
    // Two times on the same day give different filter values until the view ignores time. The
    // item's own option set to false then overrides the view, so both settings are needed to drop
    // the time.
    EXPECT_NE(CompareVariants(Data().GetFilterValue(0, field), Data().GetFilterValue(1, field)), 0);
    View->DateTimeHandling().SetIgnoreTimeForFiltering(true);
    EXPECT_EQ(CompareVariants(Data().GetFilterValue(0, field), Data().GetFilterValue(1, field)), 0);
    View->Items(0)->Options().SetIgnoreTimeForFiltering(false);
    EXPECT_NE(CompareVariants(Data().GetFilterValue(0, field), Data().GetFilterValue(1, field)), 0);
}

TEST_F(CustomGridTableViewTest, ARecordHitTestFindsItsRecordAgainAfterADataChange) {
    AddItems({&TuiIntegerValueType::Instance()});
    Data().SetRecordCount(3);
    // The hit test is taken for the point (5, 6) and bound to row 2 and item 0. Its code and its
    // permission to select records are checked before the data changes.
    TuiGridRecordCellHitTest& hitTest = TuiCustomGridHitTest::Instance<TuiGridRecordCellHitTest>({5, 6});
    hitTest.SetGridRecord(View->ViewData().GetRecordAt(2));
    hitTest.SetItem(View->Items(0));
    EXPECT_EQ(hitTest.GetHitTestCode(), 107);
    EXPECT_TRUE(hitTest.AllowsRecordSelection());
    // The record count change drops the row-2 entry, yet GridRecord() still finds a record with
    // index 2, a freshly made one.
    Data().SetRecordCount(4);
    ASSERT_EQ(View->ViewData().RecordEntry(2), nullptr);
    TuiCustomGridRecord* record = hitTest.GridRecord();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->Index(), 2);

    // Assign copies the record and the item. Clearing the record afterwards gives row index -1.
    TuiGridRecordCellHitTest copy;
    copy.Assign(&hitTest);
    EXPECT_EQ(copy.GridRecord(), record);
    EXPECT_EQ(copy.Item(), View->Items(0));
    hitTest.SetGridRecord(nullptr);
    EXPECT_EQ(hitTest.GridRecord(), nullptr);
    EXPECT_EQ(hitTest.RowIndex(), -1);
    EXPECT_FALSE(TuiCustomGridHitTest::Instance<TuiGridExpandButtonHitTest>({0, 0}).AllowsRecordSelection());
    // Asking for the item ID of something that is not an item, the grid here, gives -1; item 0's
    // ID is 0.
    EXPECT_EQ(Data().GetItemID(Grid), -1);
    EXPECT_EQ(Data().GetItemID(View->Items(0)), 0);
}

TEST_F(CustomGridTableViewTest, AssigningItemsMatchesThemByIDAndTakesTheSourcesOrder) {
    AddItems({&TuiStringValueType::Instance(), &TuiStringValueType::Instance(), &TuiStringValueType::Instance()});
    auto* source = new TTestTableView(Form.get());
    // The source first creates IDs 0, 1 and 2. It then deletes ID 0, creates ID 3 captioned "new",
    // and moves ID 2 to the front.
    for (int32_t i = 0; i < 3; ++i) {
        source->CreateItem();
    }
    delete source->Items(0);
    source->CreateItem()->SetCaption(u"new");
    source->ChangeItemIndex(source->FindItemByID(2), 0);
    source->FindItemByID(1)->SetWidth(120);
    source->FindItemByID(2)->SetCaption(u"moved");
    // The source holds IDs 2, 1, 3.
    TuiCustomGridTableItem* kept = View->FindItemByID(1);
    // Items are matched by ID. ID 1 keeps its object and takes the source's width, ID 2 takes the
    // caption "moved", ID 3 is created, and ID 0, which the source lacks, is removed. The order
    // and NextID follow the source.
    View->AssignItemsFrom(*source);
    ASSERT_EQ(View->ItemCount(), 3);
    EXPECT_EQ(View->Items(0)->ID(), 2);
    EXPECT_EQ(View->Items(0)->Caption(), u"moved");
    EXPECT_EQ(View->Items(1), kept);
    EXPECT_EQ(kept->Width(), 120);
    EXPECT_EQ(View->Items(2)->ID(), 3);
    EXPECT_EQ(View->Items(2)->Caption(), u"new");
    EXPECT_EQ(View->FindItemByID(0), nullptr);
    EXPECT_EQ(View->NextID(), source->NextID());
    EXPECT_EQ(Data().GetItemCount(), 3);
}

TEST_F(CustomGridTableViewTest, AssigningTheLayoutTakesItemsDateHandlingFilteringAndRecordEventsAlong) {
    AddItems({&TuiDateTimeValueType::Instance()});
    View->DateTimeHandling().SetGrouping(dtgByMonth);
    View->DateTimeHandling().SetFilters({dtfYears});
    View->Filtering().SetItemMRUItemsListCount(9);
    int asked = 0;
    View->SetOnCanFocusRecord([&](TuiCustomGridTableView&, TuiCustomGridRecord*, bool&) { ++asked; });
    View->SetOnGetStoredProperties(
        [](TuiCustomGridView&, std::vector<rtl::UnicodeString>& names) { names.emplace_back(u"Mine"); });
    // The target gets a level of its own before AssignLayout copies items with their value types,
    // date-time handling, the filtering MRU count and the record and stored-property events.
    auto* target = new TTestTableView(Form.get());
    Grid->Levels().Add().SetGridView(target);
    target->AssignLayout(*View);

    ASSERT_EQ(target->ItemCount(), 1);
    EXPECT_EQ(target->Items(0)->DataBinding().ValueType(), u"DateTime") << "the item's value type comes along";
    EXPECT_EQ(target->DateTimeHandling().Grouping(), dtgByMonth);
    EXPECT_EQ(target->DateTimeHandling().Filters(), TuiGridDateTimeFilters{dtfYears});
    EXPECT_EQ(target->Filtering().ItemMRUItemsListCount(), 9);
    target->DataController().SetRecordCount(1);
    target->DoCanFocusRecord(target->ViewData().GetRecordAt(0));
    EXPECT_EQ(asked, 1);
    std::vector<rtl::UnicodeString> names;
    target->GetStoredProperties(names);
    EXPECT_EQ(names.back(), u"Mine") << "the stored-property events come along";
}

// The "Data" property of a form: the int32 length, then the data-controller stream.
class GridDataPropertyTest : public CustomGridTableViewTest {
protected:
    // Writes three records with the values 0, 10 and 20, then empties the controller and rewinds
    // the stream, so only reading can bring the records back.
    void StoreThreeRecords(rtl::TMemoryStream& stream) {
        AddItems({&TuiIntegerValueType::Instance()});
        Data().SetRecordCount(3);
        for (int32_t i = 0; i < 3; ++i) {
            Data().SetValue(i, 0, rtl::Variant(i * 10));
        }
        Data().WriteData(stream);
        Data().SetRecordCount(0);
        stream.SetPosition(0);
    }
    // Writes the length as four bytes, low byte first, followed by the raw bytes, even when the
    // two disagree. For example, -1 is cast to uint32 and written as four 0xFF bytes.
    static void WriteDataBytes(rtl::TMemoryStream& stream, int32_t length, std::string_view bytes) {
        stream.Clear();
        const auto value = static_cast<uint32_t>(length);
        const uint8_t prefix[4] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
                                   static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 24)};
        stream.WriteBuffer(prefix, 4);
        stream.WriteBuffer(bytes.data(), static_cast<int32_t>(bytes.size()));
        stream.SetPosition(0);
    }
};

TEST_F(GridDataPropertyTest, NoRecordsOrTheAncestorsRecordsWriteNothing) {
    AddItems({&TuiIntegerValueType::Instance()});
    // A controller with no records stores nothing. Compared with an ancestor, equal records store
    // nothing until a single value differs.
    EXPECT_TRUE(Data().IsDataPropertyDefined());
    EXPECT_FALSE(Data().IsDataStored(nullptr));
    Data().SetRecordCount(2);
    EXPECT_TRUE(Data().IsDataStored(nullptr));

    auto* ancestor = new TTestTableView(Form.get());
    ancestor->CreateItem();
    ancestor->DataController().ChangeValueTypeClass(0, &TuiIntegerValueType::Instance());
    ancestor->DataController().SetRecordCount(2);
    EXPECT_FALSE(Data().IsDataStored(&ancestor->DataController()));
    Data().SetValue(1, 0, rtl::Variant(int32_t{5}));
    EXPECT_TRUE(Data().IsDataStored(&ancestor->DataController()));
}

TEST_F(GridDataPropertyTest, StoredRecordsAppearOnlyWhenLoadingEnds) {
    rtl::TMemoryStream stream;
    StoreThreeRecords(stream);
    // ReadData only keeps the bytes. Records appear in CheckDeferredChanges, and record 2 holds
    // 20.
    Data().ReadData(stream);
    EXPECT_TRUE(Data().HasKeptData());
    EXPECT_EQ(Data().GetRecordCount(), 0);
    Data().CheckDeferredChanges();
    EXPECT_FALSE(Data().HasKeptData());
    ASSERT_EQ(Data().GetRecordCount(), 3);
    EXPECT_EQ(rtl::VarToInteger(Data().GetValue(2, 0)), 20);
}

TEST_F(GridDataPropertyTest, BadLengthsAndForeignStreamsLeaveNoRecordsAndNoKeptBytes) {
    AddItems({&TuiIntegerValueType::Instance()});
    // A negative length, 6 with only 3 bytes following, and INT32_MAX each throw from ReadData
    // itself and leave no kept bytes.
    for (int32_t length : {-1, 6, INT32_MAX}) {
        rtl::TMemoryStream stream;
        WriteDataBytes(stream, length, "abc");
        EXPECT_THROW(Data().ReadData(stream), EuiInvalidDataControllerOperation) << length;
        EXPECT_FALSE(Data().HasKeptData());
    }
    // A well-formed stream of another kind.
    rtl::TMemoryStream foreignBody;
    {
        // The writer lives in its own block, so it is gone before the body is copied out of the
        // stream.
        TuiWriter writer(foreignBody);
        writer.WriteString("FilterCriteria1");
        writer.WriteInteger(1);
    }
    const std::string body(static_cast<const char*>(foreignBody.Memory()), static_cast<size_t>(foreignBody.Size()));
    rtl::TMemoryStream foreign;
    WriteDataBytes(foreign, static_cast<int32_t>(body.size()), body);
    // The length matches the body, so ReadData accepts it. The failure comes in
    // CheckDeferredChanges, which still discards the kept bytes and adds no records.
    Data().ReadData(foreign);
    EXPECT_THROW(Data().CheckDeferredChanges(), EuiInvalidDataControllerOperation);
    EXPECT_FALSE(Data().HasKeptData());
    EXPECT_EQ(Data().GetRecordCount(), 0);

    rtl::TMemoryStream empty;
    // A zero length followed by stray bytes also passes ReadData and fails only when the deferred
    // changes are checked, leaving nothing kept and no records.
    WriteDataBytes(empty, 0, "trailing");
    Data().ReadData(empty);
    EXPECT_THROW(Data().CheckDeferredChanges(), rtl::Exception);
    EXPECT_FALSE(Data().HasKeptData());
    EXPECT_EQ(Data().GetRecordCount(), 0);
}

} // namespace
} // namespace ui
