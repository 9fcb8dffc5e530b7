/*
 * Tests for TuiFilterCriteria, a tree of conditions that is read back as a field-name expression,
 * as a caption, or as the indexes of the records that Passing lets through. Each test builds its
 * tree on a TTestFilterCriteria with AddItem. A null parent adds the condition to Root, and the
 * list that AddGroup returns adds it inside that group. Options, wildcards and the change lock are
 * set on the criteria and act on every later read. Changes counts the change reports, so a test
 * compares it before and after a step, and ClearConditions empties the tree between cases.
 */
#include "FilterTestSupport.h"
#include "tests/support/TestSupport.h"
#include "ui/data/filter/uiFilterOperators.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace ui {
namespace {

using test::Ansi;
using test::TTestFilterCriteria;
using test_support::Utf8;

// Returns the expression as a UTF-8 std::string so it compares directly with narrow string
// literals.
std::string Expression(const TuiFilterCriteria& criteria) {
    return Utf8(criteria.GetFilterExpression());
}

// The caption uses the items' display names, so Name reads as Customer, Price as Unit price and
// Qty as Quantity.
std::string Caption(const TuiFilterCriteria& criteria) {
    return Utf8(criteria.GetFilterCaption());
}

// An OR root: Name = 'A', and a NOT AND group of Price > 10 and Qty < 5.
void BuildOrTree(TTestFilterCriteria& criteria) {
    // Switching the root to OR before adding anything makes its two entries join with OR rather
    // than the default AND.
    criteria.Root().ChangeBoolOperator(fboOr);
    criteria.AddItem(nullptr, criteria.NameItem(), fokEqual, Ansi("A"), u"A");
    // AddGroup returns the new child list; passing its address to AddItem puts the next two
    // conditions inside it.
    TuiFilterCriteriaItemList& group = criteria.Root().AddGroup(fboNotAnd);
    criteria.AddItem(&group, criteria.PriceItem(), fokGreater, 10, u"10");
    criteria.AddItem(&group, criteria.QtyItem(), fokLess, 5, u"5");
}

TEST(uiFilterCriteria, TreesReadAsExpressionsAndAsCaptions) {
    TTestFilterCriteria criteria;
    EXPECT_EQ(Expression(criteria), "");
    BuildOrTree(criteria);
    // Every condition and group is wrapped in parentheses, and the NOT AND group reads as NOT
    // around the AND of its entries.
    EXPECT_EQ(Expression(criteria), "(Name = 'A') OR (NOT ((Price > 10) AND (Qty < 5)))");
    EXPECT_EQ(Caption(criteria), "(Customer = A) or (not ((Unit price > 10) and (Quantity < 5)))");
    // The option changes only the caption's wording: '=' becomes 'equals' and '>' becomes 'is
    // greater than'.
    criteria.SetOptions({fcoShowOperatorDescription});
    EXPECT_EQ(Caption(criteria),
              "(Customer equals A) or (not ((Unit price is greater than 10) and (Quantity is less than 5)))");

    TTestFilterCriteria empty;
    empty.Root().ChangeBoolOperator(fboNotOr);
    // An empty root under NOT OR still writes its NOT, followed by empty parentheses.
    EXPECT_EQ(Expression(empty), "NOT ()");
}

// Writes the values of the Price item as parameters and logs what it was asked.
class TParameterCriteria : public TTestFilterCriteria {
    RTL_DECLARE_CLASS(TParameterCriteria, TTestFilterCriteria)
public:
    // Called for each value text while the expression is built, with text already quoted or
    // formatted and free to be replaced. Every incoming text is logged. A Price value that is not
    // null becomes the parameter name :price, and every other text is left as it came.
    void GetFilterTextBoolOperatorHook(const TuiFilterCriteriaItem& condition, const rtl::Variant& value,
                                       rtl::UnicodeString& text) const override {
        Asked.push_back(Utf8(text));
        if (condition.ItemLink() == PriceItem() && !value.IsNull()) {
            text = u":price";
        }
    }
    // Mutable because the hook is const; the test reads it, and clears it before the caption
    // check.
    mutable std::vector<std::string> Asked;
};

TEST(uiFilterCriteria, TheCriteriaHasTheLastSayOnEachValueText) {
    TParameterCriteria criteria;
    TTestFilterCriteria plain;
    // Both criteria get the same tree plus a BETWEEN condition, so the caption of the hooked one
    // can be checked against a plain one.
    for (TTestFilterCriteria* each : {static_cast<TTestFilterCriteria*>(&criteria), &plain}) {
        BuildOrTree(*each);
        each->AddItem(nullptr, each->PriceItem(), fokBetween, rtl::Variant::ArrayOf({1, 2}), u"1;2");
    }
    // Price > 10 and both bounds of the BETWEEN pass through the hook and become :price, while
    // Name and Qty keep their own texts.
    EXPECT_EQ(Expression(criteria),
              "(Name = 'A') OR (NOT ((Price > :price) AND (Qty < 5))) OR (Price BETWEEN :price AND :price)");
    // Each element of a pair is asked; the pair's own text is the operator's, asked no more.
    EXPECT_EQ(criteria.Asked, (std::vector<std::string>{"'A'", "10", "5", "1", "2"}));
    // Clearing the log first shows that building the caption never calls the hook.
    criteria.Asked.clear();
    EXPECT_EQ(Caption(criteria), Caption(plain)) << "captions show the display texts";
    EXPECT_TRUE(criteria.Asked.empty());
}

TEST(uiFilterCriteria, GroupsCombineTheirEntriesByTheirOperator) {
    TTestFilterCriteria criteria;
    // Three records that differ only by price, 5, 15 and 25, as indexes 0, 1 and 2.
    for (const int32_t price : {5, 15, 25}) {
        criteria.AddRecord({Ansi("x"), price, 1});
    }
    using Records = std::vector<int32_t>;
    EXPECT_EQ(criteria.Passing(), (Records{0, 1, 2}));
    struct TCase {
        TuiFilterBoolOperatorKind Kind;
        Records Passing;
    };
    // Price > 10 and Price < 20 in one group.
    const TCase cases[] = {
        {fboAnd, {1}},
        {fboOr, {0, 1, 2}},
        {fboNotAnd, {0, 2}},
        {fboNotOr, {}},
    };
    // AND passes only 15, which is both above 10 and below 20. OR passes all three, since each
    // meets at least one test. NOT AND inverts the AND and leaves 5 and 25, and NOT OR inverts an
    // OR that all pass, so none remain.
    for (const TCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Kind));
        // Clearing first means each case starts from an empty root holding only its own group.
        criteria.ClearConditions();
        TuiFilterCriteriaItemList& group = criteria.Root().AddGroup(c.Kind);
        EXPECT_EQ(criteria.Passing(), (Records{0, 1, 2})) << "an empty group passes everything";
        criteria.AddItem(&group, criteria.PriceItem(), fokGreater, 10, u"10");
        criteria.AddItem(&group, criteria.PriceItem(), fokLess, 20, u"20");
        EXPECT_EQ(criteria.Passing(), c.Passing);
    }
    criteria.ClearConditions();
    TuiFilterCriteriaItemList& notAnd = criteria.Root().AddGroup(fboNotAnd);
    // Price > 100 fails for 5, 15 and 25 alike, so the negated group lets every record through.
    criteria.AddItem(&notAnd, criteria.PriceItem(), fokGreater, 100, u"100");
    EXPECT_EQ(criteria.Passing(), (Records{0, 1, 2})) << "NOT AND with one failing condition";
}

TEST(uiFilterCriteria, OptionsDecideCaseNullsAndVariantErrors) {
    TTestFilterCriteria criteria;
    // Names are 'abc', an empty string and a null, as records 0, 1 and 2.
    criteria.AddRecord({Ansi("abc"), 1, 1});
    criteria.AddRecord({Ansi(""), 2, 2});
    criteria.AddRecord({rtl::Variant::Null(), 3, 3});
    using Records = std::vector<int32_t>;

    // The returned condition is kept so the test can change its value and operator in place.
    TuiFilterCriteriaItem& condition = criteria.AddItem(nullptr, criteria.NameItem(), fokEqual, Ansi("ABC"), u"ABC");
    // Equality is case-sensitive by default, so 'ABC' misses 'abc' until fcoCaseInsensitive is
    // set.
    EXPECT_EQ(criteria.Passing(), Records{});
    criteria.SetOptions({fcoCaseInsensitive});
    EXPECT_EQ(criteria.Passing(), Records{0});

    // An empty string counts as blank only with fcoSoftNull, which also turns an equal test of "" into a blank test.
    condition.AssignValue(Ansi(""));
    EXPECT_EQ(dynamic_cast<TuiFilterNullOperator*>(&condition.Operator()), nullptr) << "Null is no empty string";
    // Without fcoSoftNull, only record 1, whose name is the empty string, passes.
    EXPECT_EQ(criteria.Passing(), Records{1});
    criteria.SetOptions({fcoSoftNull});
    // The value is assigned again after the option is set; the condition then carries a
    // TuiFilterNullOperator, which passes both the empty string and the null.
    condition.AssignValue(Ansi(""));
    EXPECT_NE(dynamic_cast<TuiFilterNullOperator*>(&condition.Operator()), nullptr);
    EXPECT_EQ(criteria.Passing(), (Records{1, 2}));

    condition.ChangeOperatorKind(fokNotEqual);
    condition.AssignValue(Ansi("abc"));
    criteria.SetOptions({});
    // With no options, <> 'abc' passes the empty-string record and the null record alike.
    EXPECT_EQ(criteria.Passing(), (Records{1, 2}));
    criteria.SetOptions({fcoIgnoreNull});
    // fcoIgnoreNull drops the null record from the not-equal result, leaving only the empty
    // string.
    EXPECT_EQ(criteria.Passing(), Records{1});

    // A value that has no text fails a LIKE test by a Variant error: propagated, unless compared softly.
    criteria.ClearConditions();
    criteria.AddItem(nullptr, criteria.NameItem(), fokLike, Ansi("a%"), u"a%");
    // The array-named record is added after the condition; the next Passing call evaluates it and
    // throws.
    criteria.AddRecord({rtl::Variant::ArrayOf({1, 2}), 4, 4});
    EXPECT_THROW(criteria.Passing(), rtl::EVariantError);
    criteria.SetOptions({fcoSoftCompare});
    // Under fcoSoftCompare the array record just fails, and only 'abc' matches 'a%'; the empty and
    // null names do not.
    EXPECT_EQ(criteria.Passing(), Records{0});
}

TEST(uiFilterCriteria, ChangesAreReportedOnceWhenTheLockIsReleased) {
    TTestFilterCriteria criteria;
    criteria.AddItem(nullptr, criteria.NameItem(), fokEqual, Ansi("A"), u"A");
    // Each unlocked change reports once, so the first AddItem brings the count to 1.
    EXPECT_EQ(criteria.Changes, 1);
    // While locked, an added item, a wildcard and a root operator change are held back;
    // UnlockChanges reports them together as a single change.
    criteria.LockChanges();
    criteria.AddItem(nullptr, criteria.PriceItem(), fokGreater, 1, u"1");
    criteria.SetPercentWildcard(u'*');
    criteria.Root().ChangeBoolOperator(fboOr);
    EXPECT_EQ(criteria.Changes, 1);
    criteria.UnlockChanges();
    EXPECT_EQ(criteria.Changes, 2);
    criteria.SetPercentWildcard(u'*');
    criteria.Root().ChangeBoolOperator(fboOr);
    EXPECT_EQ(criteria.Changes, 2) << "setting what is set reports nothing";
    criteria.LockChanges();
    criteria.SetUnderscoreWildcard(u'?');
    // CancelLock ends the lock without reporting the held underscore wildcard change.
    criteria.CancelLock();
    EXPECT_EQ(criteria.Changes, 2);
    criteria.ClearConditions();
    // ClearConditions reports once and also resets the root to AND, undoing the OR set earlier.
    EXPECT_EQ(criteria.Changes, 3);
    EXPECT_TRUE(criteria.HasNoConditions());
    EXPECT_EQ(criteria.Root().BoolOperator(), fboAnd);
}

TEST(uiFilterCriteria, RemovingAnItemTidiesTheGroupsItLeaves) {
    TTestFilterCriteria criteria;
    // Root AND: [OR (Name = 'A', Price > 1), Qty < 5].
    TuiFilterCriteriaItemList& orGroup = criteria.Root().AddGroup(fboOr);
    criteria.AddItem(&orGroup, criteria.NameItem(), fokEqual, Ansi("A"), u"A");
    criteria.AddItem(&orGroup, criteria.PriceItem(), fokGreater, 1, u"1");
    criteria.AddItem(nullptr, criteria.QtyItem(), fokLess, 5, u"5");
    // The count is taken after building, so only the removals are measured.
    const int32_t changes = criteria.Changes;
    criteria.RemoveItemsByLink(criteria.NameItem());
    // Removing Name = 'A' leaves the OR group one entry; the group is dissolved and Price > 1
    // moves to the root, after Qty < 5.
    EXPECT_EQ(Expression(criteria), "(Qty < 5) AND (Price > 1)");
    EXPECT_EQ(criteria.Changes, changes + 1);
    criteria.RemoveItemsByLink(criteria.NameItem());
    EXPECT_EQ(criteria.Changes, changes + 1) << "nothing removed, nothing reported";

    // A NOT group keeps its last entry: dissolving it would drop the NOT and invert the filter.
    criteria.ClearConditions();
    TuiFilterCriteriaItemList& notGroup = criteria.Root().AddGroup(fboNotAnd);
    criteria.AddItem(&notGroup, criteria.NameItem(), fokEqual, Ansi("A"), u"A");
    criteria.AddItem(&notGroup, criteria.PriceItem(), fokGreater, 1, u"1");
    criteria.RemoveItemsByLink(criteria.NameItem());
    EXPECT_EQ(Expression(criteria), "(NOT ((Price > 1)))");

    // Groups emptied go, up to the root, which stays.
    criteria.ClearConditions();
    TuiFilterCriteriaItemList& outer = criteria.Root().AddGroup(fboAnd);
    TuiFilterCriteriaItemList& inner = outer.AddGroup(fboOr);
    criteria.AddItem(&inner, criteria.NameItem(), fokEqual, Ansi("A"), u"A");
    criteria.AddItem(&inner, criteria.NameItem(), fokEqual, Ansi("B"), u"B");
    // One call removes both conditions; the inner group and then the outer one are left empty and
    // removed.
    criteria.RemoveItemsByLink(criteria.NameItem());
    EXPECT_TRUE(criteria.HasNoConditions());
    // FindConditionForItem returns null once no condition links to the item.
    EXPECT_EQ(criteria.FindConditionForItem(criteria.NameItem()), nullptr);
}

TEST(uiFilterCriteria, AssigningCopiesSettingsAndTreeAndReportsOnlyAChange) {
    TTestFilterCriteria source;
    BuildOrTree(source);
    // Each setting gets a value the target has to take over for the checks below to pass.
    source.SetOptions({fcoCaseInsensitive});
    source.SetPercentWildcard(u'*');
    source.SetMaxValueListCount(7);
    source.SetExpandIn(true);

    TTestFilterCriteria target;
    // Assign takes a TPersistent pointer; from another criteria it brings over the options,
    // wildcards, list limit, expand flag and tree.
    target.Assign(&source);
    EXPECT_EQ(Expression(target), Expression(source));
    EXPECT_EQ(target.Options(), TuiFilterCriteriaOptions{fcoCaseInsensitive});
    EXPECT_EQ(target.PercentWildcard(), u'*');
    EXPECT_EQ(target.MaxValueListCount(), 7);
    EXPECT_TRUE(target.ExpandIn());
    EXPECT_TRUE(target.IsSameCriteria(source, false));

    // OnChanged came along with the settings: the source counts the target's later changes.
    const int32_t sourceChanges = source.Changes;
    // Loading the tree the target already holds makes no change, so the source's count stays put.
    target.AssignItems(source, false);
    EXPECT_EQ(source.Changes, sourceChanges) << "the same tree is not loaded again";
    // Changing the target now raises the source's count, since both report to the same handler.
    target.Root().ChangeBoolOperator(fboAnd);
    EXPECT_EQ(source.Changes, sourceChanges + 1);
    EXPECT_FALSE(target.IsSameCriteria(source, false));

    rtl::TPersistent other;
    // A plain TPersistent is not a criteria, so Assign refuses it with EConvertError.
    EXPECT_THROW(target.Assign(&other), rtl::EConvertError);
}

} // namespace
} // namespace ui
