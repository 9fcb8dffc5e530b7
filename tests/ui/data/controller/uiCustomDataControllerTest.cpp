/*
 * Tests a custom data controller's record and value access through a test controller. They cover
 * record counts, values converted by each item's value type, stored display texts and in-place
 * views of them, and index checks. They also cover the new-item record, option defaults, Assign,
 * and a bulk load inside one update lock. A notice log attached to the controller records each
 * notice sent, so the tests check both the resulting data and which notices a change produced, or
 * that none came.
 */
#include "ui/data/controller/uiCustomDataController.h"

#include "ControllerTestSupport.h"
#include "rtl/variants/VariantConversions.h"
#include "tests/support/TestSupport.h"
#include "ui/data/controller/filtering/uiDataFilter.h"
#include "ui/data/controller/summary/uiDataSummary.h"
#include "ui/data/controller/uiDataControllerError.h"
#include "ui/data/controller/uiDataField.h"
#include "ui/data/storage/uiDataStorage.h"
#include "ui/data/values/uiReferenceValueTypes.h"
#include "ui/data/values/uiScalarValueTypes.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

using rtl::Variant;
using test::TNoticeLog;
using test::TTestDataController;
using test_support::MessageOf;

using StringList = std::vector<std::string>;

TEST(uiCustomDataController, RecordCountReportsAddedAndRemovedRecords) {
    TTestDataController controller;
    const int32_t number = controller.AddTypedItem(&TuiIntegerValueType::Instance());
    const int32_t text = controller.AddTypedItem(&TuiStringValueType::Instance());
    TNoticeLog log(controller);

    // Growing from 0 to 4 records sends one data notice, and every new value is Null with an empty
    // display text.
    controller.SetRecordCount(4);
    EXPECT_EQ(log.Entries, StringList{"data 2 -1 -1"});
    EXPECT_EQ(controller.GetRecordCount(), 4);
    for (int32_t record = 0; record < 4; ++record) {
        EXPECT_TRUE(controller.GetValue(record, number).IsNull());
        EXPECT_TRUE(controller.GetValue(record, text).IsNull());
        EXPECT_EQ(controller.GetDisplayText(record, text), "");
    }

    log.Entries.clear();
    // Setting the count it already has sends no notice.
    controller.SetRecordCount(4);
    EXPECT_TRUE(log.Entries.empty());

    // A negative count leaves no records and still sends one notice.
    controller.SetRecordCount(-5);
    EXPECT_EQ(log.Entries, StringList{"data 3 -1 -1"});
    EXPECT_EQ(controller.GetRecordCount(), 0);
}

TEST(uiCustomDataController, ValuesGoInAndComeOutThroughTheItemsValueTypes) {
    TTestDataController controller;
    const int32_t number = controller.AddTypedItem(&TuiIntegerValueType::Instance());
    const int32_t amount = controller.AddTypedItem(&TuiCurrencyValueType::Instance());
    controller.SetRecordCount(2);

    // The integer type converts the string "42" to a varInteger.
    controller.SetValue(1, number, Variant(u"42"));
    // The currency type stores 12.5 scaled by 10000, as 125000.
    controller.SetValue(1, amount, Variant(12.5));
    EXPECT_EQ(controller.GetValue(1, number).VarType(), rtl::varInteger);
    EXPECT_EQ(rtl::VarToInteger(controller.GetValue(1, number)), 42);
    EXPECT_EQ(controller.GetValue(1, amount).StoredCurrency().Scaled(), 125000);
    EXPECT_EQ(controller.GetDisplayText(1, number), "42");
    // A value the type cannot take raises and leaves the old one.
    EXPECT_THROW(controller.SetValue(1, number, Variant(u"abc")), rtl::Exception);
    EXPECT_EQ(rtl::VarToInteger(controller.GetValue(1, number)), 42);
}

TEST(uiCustomDataController, DisplayTextsAreKeptByItemsThatStoreThem) {
    TTestDataController controller;
    const int32_t amount = controller.AddTypedItem(&TuiCurrencyValueType::Instance());
    controller.SetRecordCount(1);
    controller.SetValue(0, amount, Variant(3.0));
    // The item does not store texts, so SetDisplayText is ignored and the text is still derived
    // from the value 3.
    controller.SetDisplayText(0, amount, "ignored");
    EXPECT_EQ(controller.GetDisplayText(0, amount), "3");

    // Once the item stores texts, a display text set after resizing is kept exactly as given.
    controller.ChangeItemTextStored(amount, true);
    EXPECT_TRUE(controller.IsItemTextStored(amount));
    controller.SetRecordCount(1);
    controller.SetDisplayText(0, amount, "three");
    EXPECT_EQ(controller.GetDisplayText(0, amount), "three");
}

// A pass over every record's texts (a column's best fit) reads the texts kept as they show in place, and has the
// others written into its own string: either way the text is GetDisplayText's.
TEST(uiCustomDataController, DisplayTextViewsReadStoredTextsInPlace) {
    TTestDataController controller;
    const int32_t name = controller.AddTypedItem(&TuiStringValueType::Instance());
    const int32_t wide = controller.AddTypedItem(&TuiWideStringValueType::Instance());
    const int32_t number = controller.AddTypedItem(&TuiIntegerValueType::Instance());
    const int32_t amount = controller.AddTypedItem(&TuiCurrencyValueType::Instance());
    controller.ChangeItemTextStored(amount, true);
    controller.SetRecordCount(2);
    controller.SetValue(0, name, Variant::FromAnsiString("a product name longer than a short string"));
    controller.SetValue(0, wide, Variant(u"wide text"));
    controller.SetValue(0, number, Variant(42));
    controller.SetDisplayText(0, amount, "three yuan and some more to be long");

    struct TCase {
        int32_t Item;
        bool InPlace;
    };
    // The string item and the text-stored currency item are read in place, while the wide string
    // and integer items are written into the caller's string.
    for (const TCase& item : {TCase{name, true}, TCase{wide, false}, TCase{number, false}, TCase{amount, true}}) {
        for (int32_t record = 0; record < 2; ++record) {
            SCOPED_TRACE(testing::Message() << "item " << item.Item << ", record " << record);
            rtl::AnsiString text;
            const std::string_view view = controller.GetDisplayTextView(record, item.Item, text);
            EXPECT_EQ(view, controller.GetDisplayText(record, item.Item));
            // Record 1 holds no values and gives empty views, so the pointer checks run only for
            // record 0.
            const bool stored = !view.empty();
            if (item.InPlace && stored) {
                rtl::AnsiString again;
                // A text read in place comes back at the same address on every call and leaves the
                // caller's string untouched.
                EXPECT_EQ(controller.GetDisplayTextView(record, item.Item, again).data(), view.data());
                EXPECT_TRUE(text.empty());
            }
            if (!item.InPlace && stored) {
                // Other texts point into the caller's own string.
                EXPECT_EQ(view.data(), text.data());
            }
        }
    }
}

// A text taken over by a String item is stored as its Variant would be; other items convert it as SetValue does, the
// new-item record too.
TEST(uiCustomDataController, StringValuesAreStoredAsTheirVariants) {
    TTestDataController controller;
    const int32_t name = controller.AddTypedItem(&TuiStringValueType::Instance());
    const int32_t number = controller.AddTypedItem(&TuiIntegerValueType::Instance());
    controller.SetRecordCount(1);
    TNoticeLog log(controller);
    const int32_t newItemRecord = controller.GetNewItemRecordIndex();
    // The same conversions apply to record 0 and to the new-item record.
    for (const int32_t record : {0, newItemRecord}) {
        controller.SetStringValue(record, name, "a product name longer than a short string");
        controller.SetStringValue(record, number, "42");
        // The String item keeps the text as a varString, while the integer item converts "42" as
        // SetValue would.
        EXPECT_EQ(controller.GetValue(record, name).VarType(), rtl::varString);
        EXPECT_EQ(controller.GetValue(record, name).StoredAnsiString(), "a product name longer than a short string");
        EXPECT_EQ(rtl::VarToInteger(controller.GetValue(record, number)), 42);
        controller.SetStringValue(record, name, "");
        EXPECT_EQ(controller.GetValue(record, name).StoredAnsiString(), "");
    }
    // Reported as SetValue reports it.
    log.Entries.clear();
    // The notices of SetStringValue must equal those of SetValue with the same Variant.
    controller.SetStringValue(0, name, "x");
    const StringList taken = log.Entries;
    log.Entries.clear();
    controller.SetValue(0, name, Variant::FromAnsiString("x"));
    EXPECT_EQ(taken, log.Entries);
    // A text the integer type cannot take throws, and the value stays 42.
    EXPECT_THROW(controller.SetStringValue(0, number, "abc"), rtl::Exception);
    EXPECT_EQ(rtl::VarToInteger(controller.GetValue(0, number)), 42);
}

TEST(uiCustomDataController, IndexesAreCheckedBeforeAnythingChanges) {
    TTestDataController controller;
    const int32_t number = controller.AddTypedItem(&TuiIntegerValueType::Instance());
    controller.SetRecordCount(2);
    TNoticeLog log(controller);

    // Each message names the index that failed: record 2 of two, record -2, or an item past the
    // only one.
    EXPECT_EQ(MessageOf([&] { controller.GetValue(2, number); }), "RecordIndex out of range");
    EXPECT_EQ(MessageOf([&] { controller.SetValue(-2, number, Variant(1)); }), "RecordIndex out of range");
    EXPECT_EQ(MessageOf([&] { controller.GetValue(0, 1); }), "ItemIndex out of range");
    EXPECT_EQ(MessageOf([&] { controller.SetValue(0, -1, Variant(1)); }), "ItemIndex out of range");
    EXPECT_EQ(MessageOf([&] { controller.GetRecordId(2); }), "RecordIndex out of range");
    // An invalid item in GetDisplayText raises the controller's own exception type.
    EXPECT_THROW(controller.GetDisplayText(0, 3), EuiInvalidDataControllerOperation);
    // None of the failed calls sends a notice.
    EXPECT_TRUE(log.Entries.empty());
    // Record 1 is in range, and its ID is Null.
    EXPECT_TRUE(controller.GetRecordId(1).IsNull());
}

TEST(uiCustomDataController, TheFirstValueAccessMakesTheNewItemRecord) {
    TTestDataController controller;
    const int32_t number = controller.AddTypedItem(&TuiIntegerValueType::Instance());
    controller.SetRecordCount(1);
    EXPECT_TRUE(controller.GetValue(0, number).IsNull());

    const int32_t newItemRecord = controller.GetNewItemRecordIndex();
    // The new-item record has a negative index outside the record list, so writing to it leaves
    // the count and record 0 alone.
    EXPECT_LT(newItemRecord, 0);
    controller.SetValue(newItemRecord, number, Variant(7));
    EXPECT_EQ(rtl::VarToInteger(controller.GetValue(newItemRecord, number)), 7);
    EXPECT_EQ(controller.GetRecordCount(), 1);
    EXPECT_TRUE(controller.GetValue(0, number).IsNull());
    // The record ID of the new-item record is not asked for.
    EXPECT_EQ(MessageOf([&] { controller.GetRecordId(newItemRecord); }), "RecordIndex out of range");

    // Clearing the storage's internal records forgets it; the next access makes another.
    controller.DataStorage().ClearInternalRecords();
    // After the clear, a negative index is rejected until GetNewItemRecordIndex makes the record
    // again.
    EXPECT_EQ(MessageOf([&] { controller.SetValue(-2, number, Variant(1)); }), "RecordIndex out of range");
    EXPECT_TRUE(controller.GetValue(controller.GetNewItemRecordIndex(), number).IsNull());
}

TEST(uiCustomDataController, AnItemWithoutValueTypeTakesNoValues) {
    TTestDataController controller;
    const int32_t untyped = controller.AddTypedItem(nullptr);
    controller.SetRecordCount(1);
    TNoticeLog log(controller);
    int dataChanges = 0;
    controller.SetOnDataChanged([&](rtl::TObject*) { ++dataChanges; });

    // Writes to an untyped item are dropped: no value, no text, no notice and no OnDataChanged.
    controller.SetValue(0, untyped, Variant(5));
    controller.SetDisplayText(0, untyped, "5");
    EXPECT_TRUE(controller.GetValue(0, untyped).IsNull());
    EXPECT_EQ(controller.GetDisplayText(0, untyped), "");
    EXPECT_TRUE(log.Entries.empty());
    EXPECT_EQ(dataChanges, 0);
}

TEST(uiCustomDataController, OptionsDefaultToThoseThatKeepExpansionAndKeys) {
    TTestDataController controller;
    // The raw bits pin the default set; reassigning the same options sends no notice, and a
    // different set sends one data notice.
    EXPECT_EQ(controller.Options().Bits(), 28u);
    TNoticeLog log(controller);
    controller.SetOptions(controller.Options());
    EXPECT_TRUE(log.Entries.empty());
    controller.SetOptions(TuiDataControllerOptions{dcoCaseInsensitive});
    EXPECT_EQ(controller.Options().Bits(), 2u);
    EXPECT_EQ(log.Entries, StringList{"data 4 -1 -1"});
}

TEST(uiCustomDataController, AssignTakesOptionsFilterSummaryAndEventsButNotTheControlCallback) {
    TTestDataController source;
    TTestDataController target;
    source.SetOptions(TuiDataControllerOptions{dcoImmediatePost});
    source.Filter().SetActive(true);
    source.Summary().SetOptions(TuiSummaryOptions{soNullIgnore});
    std::vector<std::string> fired;
    source.SetOnDataChanged([&](rtl::TObject*) { fired.push_back("data changed"); });
    source.SetOnAfterPost([&](TuiCustomDataController&) { fired.push_back("after post"); });
    source.SetOnFilterRecord([&](TuiCustomDataController&, int32_t, bool& accept) { accept = false; });
    source.SetOnDetailExpanding([&](TuiCustomDataController&, int32_t, bool& allow) { allow = false; });
    source.SetControlNotification([&](TuiUpdateControlInfo&) { fired.push_back("source notified"); });
    TNoticeLog log(target);

    // Assign copies the options, the filter's active state, the summary options and the event
    // handlers.
    target.Assign(&source);
    EXPECT_EQ(target.Options().Bits(), 256u);
    EXPECT_TRUE(target.Filter().Active());
    EXPECT_TRUE(target.Summary().Options().Contains(soNullIgnore));
    // The copied filter handler rejects the record.
    EXPECT_FALSE(target.DoFilterRecord(0));
    // The copied detail handler is only asked when expanding, so collapsing stays allowed.
    EXPECT_FALSE(target.CanChangeDetailExpanding(0, true));
    EXPECT_TRUE(target.CanChangeDetailExpanding(0, false));
    target.DoAfterPost();
    fired.clear();
    log.Entries.clear();
    // RebuildRows fires the copied OnDataChanged but not the source's control notification, and
    // the target logs its own notice.
    target.RebuildRows();
    EXPECT_EQ(fired, StringList{"data changed"});
    EXPECT_EQ(log.Entries, StringList{"data 4 -1 -1"});

    // Assigning from nullptr throws EConvertError.
    EXPECT_THROW(target.Assign(nullptr), rtl::EConvertError);
}

TEST(uiCustomDataController, TheImportRoadLoadsOneLockOfValuesWithOneNotice) {
    // The sales-list import: row number, amount and product name for 1,000 records inside one update lock.
    TTestDataController controller;
    const int32_t number = controller.AddTypedItem(&TuiIntegerValueType::Instance());
    const int32_t amount = controller.AddTypedItem(&TuiCurrencyValueType::Instance());
    const int32_t product = controller.AddTypedItem(&TuiStringValueType::Instance());
    TNoticeLog log(controller);
    int dataChanges = 0;
    controller.SetOnDataChanged([&](rtl::TObject*) { ++dataChanges; });
    // The amounts cycle by record % 4 and include the largest scaled currency.
    const std::vector<int64_t> amounts = {100, rtl::Currency::FromScaled(INT64_MAX).Scaled(), 10000000, -12345};

    constexpr int32_t RecordCount = 1000;
    controller.BeginUpdate();
    controller.SetRecordCount(RecordCount);
    for (int32_t record = 0; record < RecordCount; ++record) {
        controller.SetValue(record, number, Variant(record + 1));
        controller.SetValue(record, amount, Variant(rtl::Currency::FromScaled(amounts[record % amounts.size()])));
        controller.SetValue(record, product,
                            Variant(u"\u86CB\u767D\u7C89 " + rtl::UnicodeString(1, u'a' + record % 26)));
    }
    // No notice is sent while the lock is held.
    EXPECT_TRUE(log.Entries.empty());
    controller.EndUpdate();

    // EndUpdate sends one data notice and one OnDataChanged for all 3000 writes.
    EXPECT_EQ(log.Entries, StringList{"data 4 -1 -1"});
    EXPECT_EQ(dataChanges, 1);
    EXPECT_EQ(controller.GetRecordCount(), RecordCount);
    EXPECT_EQ(controller.GetValue(0, amount).StoredCurrency().Scaled(), 100);       // 0.01
    EXPECT_EQ(controller.GetValue(1, amount).StoredCurrency().Scaled(), INT64_MAX); // 922337203685477.5807
    EXPECT_EQ(controller.GetDisplayText(1, amount), "922337203685477.5807");
    // Record 3 gets -12345 scaled units, which shows as -1.2345.
    EXPECT_EQ(controller.GetDisplayText(3, amount), "-1.2345");
    // Record 999 holds 999 + 1 = 1000.
    EXPECT_EQ(rtl::VarToInteger(controller.GetValue(999, number)), 1000);
    // Record 27 ends with 'a' + 27 % 26, which is 'b'.
    EXPECT_EQ(test_support::Utf8(rtl::VarToStr(controller.GetValue(27, product))), "\u86CB\u767D\u7C89 b");
}

} // namespace
} // namespace ui
