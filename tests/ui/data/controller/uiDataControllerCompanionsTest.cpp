/*
 * Checks the controller's companion objects and small helper classes: class factories, the view's
 * default hooks, selection notices, default summary formats, summary options, extra filters, the
 * selection list and the record list. A derived controller overrides each factory so that every
 * companion it builds can be checked by `dynamic_cast` against a class declared here. The
 * remaining tests build a plain test controller and call one companion directly, checking its
 * result or the notices in a `TNoticeLog`.
 */
#include "ControllerTestSupport.h"
#include "rtl/numbers/FormatSettings.h"
#include "tests/support/TestSupport.h"
#include "ui/data/controller/details/uiDataRelations.h"
#include "ui/data/controller/filtering/uiDataControllerSearch.h"
#include "ui/data/controller/filtering/uiDataFilter.h"
#include "ui/data/controller/links/uiUpdateControlInfo.h"
#include "ui/data/controller/provider/uiDataProvider.h"
#include "ui/data/controller/rows/uiDataControllerInfo.h"
#include "ui/data/controller/rows/uiDataSelection.h"
#include "ui/data/controller/summary/uiDataSummary.h"
#include "ui/data/controller/summary/uiSummaryFormats.h"
#include "ui/data/controller/uiDataControllerError.h"
#include "ui/data/values/uiScalarValueTypes.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

using test::TNoticeLog;
using test::TTestDataController;

using StringList = std::vector<std::string>;

// Copies the notice's named rows in order, so a test can compare them as one vector.
std::vector<int32_t> RowsOf(const TuiSelectionChangedInfo& info) {
    std::vector<int32_t> rows;
    for (int32_t i = 0; i < info.GetRowIndexCount(); ++i) {
        rows.push_back(info.GetRowIndex(i));
    }
    return rows;
}

// Companions of classes of their own, each a descendant of the base's.
#define TEST_COMPANION(Class, Base)                                                                                    \
    class Class : public Base {                                                                                        \
        RTL_DECLARE_CLASS(Class, Base)                                                                                 \
    public:                                                                                                            \
        using Base::Base;                                                                                              \
    }
TEST_COMPANION(TOwnProvider, TuiCustomDataProvider);
TEST_COMPANION(TOwnFilter, TuiDataFilterCriteria);
TEST_COMPANION(TOwnSearch, TuiDataControllerSearch);
TEST_COMPANION(TOwnSummary, TuiDataSummary);
TEST_COMPANION(TOwnSelection, TuiDataSelection);
TEST_COMPANION(TOwnRelation, TuiCustomDataRelation);
#undef TEST_COMPANION

// Each override returns the metaclass of one class above, and the controller builds the matching
// companion from it.
class TOwnCompanionsController : public TTestDataController {
public:
    const rtl::TMetaclass& GetDataProviderClass() const override { return TOwnProvider::StaticClass(); }
    const rtl::TMetaclass& GetFilterCriteriaClass() const override { return TOwnFilter::StaticClass(); }
    const rtl::TMetaclass& GetSearchClass() const override { return TOwnSearch::StaticClass(); }
    const rtl::TMetaclass& GetSummaryClass() const override { return TOwnSummary::StaticClass(); }
    const rtl::TMetaclass& GetDataSelectionClass() const override { return TOwnSelection::StaticClass(); }
    const rtl::TMetaclass& GetRelationClass() const override { return TOwnRelation::StaticClass(); }
};

// A descendant's own items are set up in its constructor before any companion is asked for.
class TOwnCompanionsWithItems : public TOwnCompanionsController {
public:
    // Adding items and a record here runs the factories during construction. The companions must
    // still be of the derived classes.
    TOwnCompanionsWithItems() {
        AddTypedItem(&TuiIntegerValueType::Instance());
        AddRecord({1});
    }
};

template <class Controller>
void ExpectOwnCompanions(Controller& controller) {
    EXPECT_NE(dynamic_cast<TOwnProvider*>(&controller.Provider()), nullptr);
    EXPECT_NE(dynamic_cast<TOwnFilter*>(&controller.Filter()), nullptr);
    EXPECT_NE(dynamic_cast<TOwnSearch*>(&controller.Search()), nullptr);
    EXPECT_NE(dynamic_cast<TOwnSummary*>(&controller.Summary()), nullptr);
    EXPECT_NE(dynamic_cast<TOwnSelection*>(&controller.DataControllerInfo().Selection()), nullptr);
    rtl::TObject level;
    // The relation is built by the relation factory and keeps the object it was added for as its
    // item.
    EXPECT_NE(dynamic_cast<TOwnRelation*>(&controller.GetRelations().AddRelation(&level)), nullptr);
    EXPECT_EQ(controller.GetRelations().GetItem(0).Item(), &level);
    // `AddFilterCriteria` uses the same filter factory as the controller's own filter.
    EXPECT_NE(dynamic_cast<TOwnFilter*>(controller.AddFilterCriteria().get()), nullptr);
}

TEST(uiCustomDataController, ADescendantsClassFactoriesMakeItsCompanions) {
    TOwnCompanionsController controller;
    ExpectOwnCompanions(controller);
    TOwnCompanionsWithItems withItems;
    ExpectOwnCompanions(withItems);
    EXPECT_EQ(withItems.GetRowCount(), 1);
}

TEST(uiCustomDataController, TheBaseAnswersOfTheViewsHooks) {
    TTestDataController controller;
    rtl::UnicodeString text = u"kept";
    // The base hook handles nothing: it returns false and leaves the text untouched.
    EXPECT_FALSE(controller.GetEditValueTextHook(0, text));
    EXPECT_TRUE(text == u"kept");
    EXPECT_FALSE(controller.IsDataChangeLocked());
    EXPECT_FALSE(controller.IsSmartLoad());
    EXPECT_FALSE(controller.IsSmartRefresh());
    // The caller owns the new criteria. They belong to the controller but are not its own filter.
    std::unique_ptr<TuiDataFilterCriteria> criteria = controller.AddFilterCriteria();
    EXPECT_EQ(&criteria->DataController(), &controller);
    EXPECT_NE(criteria.get(), &controller.Filter());
}

TEST(uiUpdateControlInfo, ASelectionNoticeListsEachNamedRowOnce) {
    // The constructor takes the old and new rows. A repeated row is listed once, and -1 is left
    // out: (5, 1) lists both, and (-1, -1) lists none.
    EXPECT_EQ(RowsOf(TuiSelectionChangedInfo(3, 3)), std::vector<int32_t>{3});
    EXPECT_EQ(RowsOf(TuiSelectionChangedInfo(-1, 4)), std::vector<int32_t>{4});
    EXPECT_EQ(RowsOf(TuiSelectionChangedInfo(2, -1)), std::vector<int32_t>{2});
    EXPECT_EQ(RowsOf(TuiSelectionChangedInfo(5, 1)), (std::vector<int32_t>{5, 1}));
    EXPECT_TRUE(RowsOf(TuiSelectionChangedInfo()).empty());
    EXPECT_TRUE(RowsOf(TuiSelectionChangedInfo(-1, -1)).empty());
    EXPECT_TRUE(TuiSelectionChangedInfo::StaticClass().InheritsFrom(TuiUpdateControlInfo::StaticClass()));
}

TEST(uiSummaryFormats, DefaultFormatsFollowCategoryKindAndPosition) {
    // Invariant settings with a `$` sign, currency format 0 and two decimals fix every expected
    // string below.
    rtl::TFormatSettings settings = rtl::TFormatSettings::Invariant();
    settings.CurrencyString = rtl::UnicodeString(u"$");
    settings.CurrencyFormat = 0;
    settings.CurrencyDecimals = 2;
    struct TCase {
        int32_t Category;
        TuiSummaryKind Kind;
        TuiSummaryPosition Position;
        const char16_t* Expected;
    };
    // In a group, the kind's name and "=" prefix each section. A footer sum has no prefix, but
    // other footer kinds keep theirs. A date gives only the prefix. Count gives "0" whatever the
    // category. No kind gives an empty format. A category outside the named ones, such as 7,
    // formats as a number.
    const TCase cases[] = {
        {svcCurrency, skSum, spGroup, u"SUM=$,0.00;SUM=-$,0.00"},
        {svcCurrency, skSum, spFooter, u"$,0.00;-$,0.00"},
        {svcCurrency, skMin, spFooter, u"MIN=$,0.00;MIN=-$,0.00"},
        {svcCurrency, skAverage, spGroup, u"AVG=$,0.00;AVG=-$,0.00"},
        {svcDate, skSum, spGroup, u"SUM="},
        {svcDate, skSum, spFooter, u""},
        {svcDate, skMax, spFooter, u"MAX="},
        {svcNumber, skSum, spGroup, u"SUM=0.00;SUM=-0.00"},
        {svcNumber, skSum, spFooter, u"0.00;-0.00"},
        {7, skMax, spGroup, u"MAX=0.00;MAX=-0.00"},
        {svcCurrency, skCount, spGroup, u"COUNT=0"},
        {0, skCount, spFooter, u"0"},
        {svcDate, skCount, spFooter, u"0"},
        {svcCurrency, skNone, spGroup, u""},
        {0, skNone, spFooter, u""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(test_support::Utf8(c.Expected));
        EXPECT_EQ(test_support::Utf8(GetDefaultSummaryFormat(c.Category, c.Kind, c.Position, settings)),
                  test_support::Utf8(c.Expected));
    }
}

TEST(uiDataSummary, SelectionOptionsExcludeEachOtherAndAskForARecalculation) {
    TTestDataController controller;
    TuiDataSummary& summary = controller.Summary();
    TNoticeLog log(controller);

    // Of the two selection options, the one not already set wins. From none, the multiple option
    // is kept. With multiple set, the single option is kept, and back again. Other options such as
    // `soNullIgnore` pass through.
    summary.SetOptions({soSelectedRecords, soMultipleSelectedRecords});
    EXPECT_EQ(summary.Options(), TuiSummaryOptions{soMultipleSelectedRecords});
    // Only a change of the options asks for a recalculation, logged as a layout notice. Setting
    // the same options again logs nothing.
    EXPECT_EQ(log.Entries, StringList{"layout"});
    summary.SetOptions({soSelectedRecords, soMultipleSelectedRecords});
    EXPECT_EQ(summary.Options(), TuiSummaryOptions{soSelectedRecords});
    summary.SetOptions({soSelectedRecords, soMultipleSelectedRecords, soNullIgnore});
    EXPECT_EQ(summary.Options(), (TuiSummaryOptions{soMultipleSelectedRecords, soNullIgnore}));
    log.Entries.clear();
    summary.SetOptions(summary.Options());
    EXPECT_TRUE(log.Entries.empty());

    // With selection summaries a selection change is a summary change too.
    controller.DataControllerInfo().Selection().Add(-1, 0, 0, 0);
    EXPECT_TRUE(controller.DataControllerInfo().ChangeMask().Contains(dcicSummary));
}

TEST(uiDataSummary, TheAfterSummaryEventIgnoresRecalculationRequests) {
    TTestDataController controller;
    TNoticeLog log(controller);
    // The request made from inside the after-summary event causes no notice.
    controller.Summary().SetOnAfterSummary([&](TuiDataSummary& summary) { summary.RequestRecalculation(false); });
    controller.Summary().DoAfterSummary();
    EXPECT_TRUE(log.Entries.empty());
}

TEST(uiDataFilter, ExtraFiltersAreOwnedByTheControllerAndLeaveItWhenFreed) {
    TTestDataController controller;
    EXPECT_FALSE(controller.Filter().IsExtraFilter());
    controller.ExtraFilters().Add(std::make_unique<TuiDataFilterCriteria>(&controller));
    controller.ExtraFilters().Add(std::make_unique<TuiDataFilterCriteria>(&controller));
    TuiDataFilterCriteria& first = controller.ExtraFilters().GetItem(0);
    EXPECT_TRUE(first.IsExtraFilter());
    // Deleting an extra filter removes it from the controller's list, which leaves one.
    delete &first;
    EXPECT_EQ(controller.ExtraFilters().Count(), 1);

    TuiDataFilterCriteria source(&controller);
    source.SetActive(true);
    // `SetFilter` takes the source's settings into the controller's own filter. The source stays
    // alive and remains the caller's.
    controller.SetFilter(source);
    EXPECT_TRUE(controller.Filter().Active());
    EXPECT_FALSE(source.IsDestroying());
}

TEST(uiDataSelection, EntriesAreFoundByRowBySearchingInRowOrder) {
    TTestDataController controller;
    TuiDataSelection& selection = controller.DataControllerInfo().Selection();
    for (const int32_t row : {2, 5, 9}) {
        // The first argument -1 adds at the end, the third is the level and the fourth the record
        // index: rows 2, 5 and 9 get indexes 20, 50 and 90.
        selection.Add(-1, row, 0, row * 10);
    }
    int32_t position = -1;
    EXPECT_TRUE(selection.FindByRowIndex(5, position));
    EXPECT_EQ(position, 1);
    // On a miss, `position` is where the row would go to keep the order: 7 falls between 5 and 9
    // at 2, and 10 falls after all of them at 3.
    EXPECT_FALSE(selection.FindByRowIndex(7, position));
    EXPECT_EQ(position, 2);
    EXPECT_FALSE(selection.FindByRowIndex(10, position));
    EXPECT_EQ(position, 3);
    // Inserts at the found position, so entry 3 is row 10 with level -1.
    selection.Add(position, 10, -1, 4);
    EXPECT_EQ(selection.GetEntry(3).Level, -1);
    selection.Delete(0);
    EXPECT_EQ(selection.GetEntry(0).Index, 50);
    // After one delete three entries remain, so index 3 is past the end and throws.
    EXPECT_THROW(selection.GetEntry(3), rtl::EListError);
}

TEST(uiCustomDataControllerInfo, TheRecordListHoldsEveryRecordAndARowIndexIsChecked) {
    TTestDataController controller;
    controller.AddTypedItem(&TuiIntegerValueType::Instance());
    controller.SetRecordCount(3);
    const TuiCustomDataControllerInfo& info = controller.DataControllerInfo();
    EXPECT_EQ(info.GetRecordListCount(), 3);
    EXPECT_EQ(info.GetRecordListItem(2), 2);
    EXPECT_EQ(info.IndexOfRecord(1), 1);
    // A record that is not in the list gives -1.
    EXPECT_EQ(info.IndexOfRecord(3), -1);
    EXPECT_TRUE(controller.IsRowInfoValid());
    // A failure of the controller's checks is one of the library's exceptions.
    EXPECT_THROW(controller.CheckItemIndex(1), EuxException);
}

} // namespace
} // namespace ui
