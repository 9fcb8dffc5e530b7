/*
 * Tests for the operators that conditions carry: how each kind reads as an expression and as a
 * caption, which records it passes, and the day ranges the date kinds compute. Conditions are made
 * with AddItem on a TTestFilterCriteria, and Operator() returns the operator a condition holds.
 * ConditionExpression forms the text of one condition without the parentheses the criteria puts
 * around each. The date tests hold a test locale and a fixed clock for the whole test, and set
 * them before the criteria makes its conditions, so every range is computed against the same day.
 */
#include "ui/data/filter/uiFilterOperators.h"

#include "FilterTestSupport.h"
#include "rtl/text/CodePages.h"
#include "tests/support/TestSupport.h"
#include "tests/ui/data/dates/DateTestSupport.h"
#include "ui/data/dates/uiDateClock.h"

#include <gtest/gtest.h>
#include <optional>

namespace ui {
namespace {

using test::Ansi;
using test::TTestFilterCriteria;
using test_support::Utf8;

// Builds a date-time Variant at a whole hour; for example, (2026, 6, 10, 23) is 23:00 on 10 June.
rtl::Variant DateValue(int32_t year, int32_t month, int32_t day, int32_t hour = 0) {
    return rtl::Variant::FromDateTime(rtl::EncodeDate(year, month, day) + rtl::EncodeTime(hour, 0, 0, 0));
}

std::string ConditionExpression(const TuiFilterCriteriaItem& condition) {
    const TuiFilterOperator& op = condition.Operator();
    // An operator that builds its own expression writes the whole text from the value; for any
    // other, the text is field name, sign and value text joined by spaces, as in 'Price > 7'.
    return Utf8(op.BuildsOwnExpression()
                    ? op.BuildExpressionText(condition.Value())
                    : condition.FieldNameText() + u" " + op.GetSign() + u" " + condition.GetValueText(false));
}

TEST(uiFilterOperators, LikeCaptionsFollowThePatternsShape) {
    TTestFilterCriteria criteria;
    struct TCase {
        const char* Pattern;
        TuiFilterOperatorKind Kind;
        const char* Caption;
    };
    // Percent signs at both ends read as contains, a trailing one alone as begins with, and a
    // leading one alone as ends with. A lone %, an underscore, or a percent in the middle keeps
    // the plain like or not like caption.
    const TCase cases[] = {
        {"%abc%", fokLike, "contains"},
        {"%%abc", fokLike, "ends with"},
        {"abc%", fokLike, "begins with"},
        {"%", fokLike, "like"},
        {"a_c", fokLike, "like"},
        {"%abc%", fokNotLike, "does not contain"},
        {"abc%", fokNotLike, "does not begin with"},
        {"%abc", fokNotLike, "does not end with"},
        {"a%c", fokNotLike, "not like"},
    };
    // Conditions are not cleared between cases; each caption depends only on its own condition's
    // pattern and kind.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Pattern);
        TuiFilterCriteriaItem& condition = criteria.AddItem(nullptr, criteria.NameItem(), c.Kind, Ansi(c.Pattern), u"");
        EXPECT_EQ(Utf8(condition.Operator().GetCaption()), c.Caption);
    }
    criteria.SetOptions({fcoShowOperatorDescription});
    criteria.ClearConditions();
    criteria.AddItem(nullptr, criteria.NameItem(), fokLike, Ansi("abc%"), u"abc%");
    // With descriptions on, the caption says 'begins with' and drops the trailing % from the
    // displayed value.
    EXPECT_EQ(Utf8(criteria.GetFilterCaption()), "(Customer begins with abc)");
}

TEST(uiFilterOperators, ANotLikeExpandedReadsAsANegatedLike) {
    TTestFilterCriteria criteria;
    criteria.AddItem(nullptr, criteria.NameItem(), fokNotLike, Ansi("a%"), u"a%");
    EXPECT_EQ(Utf8(criteria.GetFilterExpression()), "(Name NOT LIKE 'a%')");
    criteria.SetExpandNotLike(true);
    // Expanded, NOT LIKE becomes NOT around a LIKE, and the test pins the space written after the
    // opening parenthesis.
    EXPECT_EQ(Utf8(criteria.GetFilterExpression()), "( NOT (Name LIKE 'a%'))");
}

// In the ANSI code page 936 the second byte of 乢 is 0x5F, the underscore: read as bytes the pattern would take any
// double-byte character that begins like it, such as 亐.
TEST(uiFilterOperators, LikeReadsAnsiValuesAsCharacters) {
    TTestFilterCriteria criteria;
    // Converts text to the ANSI code page and wraps the bytes as an AnsiString Variant, the form
    // the name values take in this test.
    const auto ansi = [](rtl::UnicodeStringView text) {
        return rtl::Variant::FromAnsiString(rtl::UnicodeToAnsi(text));
    };
    criteria.AddRecord({ansi(u"亐")});
    criteria.AddRecord({ansi(u"乢")});
    criteria.AddRecord({ansi(u"a中")});
    criteria.AddItem(nullptr, criteria.NameItem(), fokLike, ansi(u"乢"), u"乢");
    // Only record 1 passes, because the pattern is matched character by character rather than byte
    // by byte.
    EXPECT_EQ(criteria.Passing(), std::vector<int32_t>{1});
    criteria.ClearConditions();
    criteria.AddItem(nullptr, criteria.NameItem(), fokLike, Ansi("a_"), u"a_");
    // 'a_' matches 'a' followed by one double-byte character, so the underscore stands for a whole
    // character.
    EXPECT_EQ(criteria.Passing(), std::vector<int32_t>{2});
}

TEST(uiFilterOperators, RangesAndListsReadAsExpressionsAndCaptions) {
    TTestFilterCriteria criteria;
    criteria.SetOptions({fcoShowOperatorDescription});
    TuiFilterCriteriaItem& between =
        criteria.AddItem(nullptr, criteria.PriceItem(), fokBetween, rtl::Variant::ArrayOf({5, 10}), u"5; 10");
    TuiFilterCriteriaItem& notBetween =
        criteria.AddItem(nullptr, criteria.PriceItem(), fokNotBetween, rtl::Variant::ArrayOf({5, 10}), u"5;10");
    TuiFilterCriteriaItem& in = criteria.AddItem(nullptr, criteria.NameItem(), fokInList,
                                                 rtl::Variant::ArrayOf({Ansi("a"), Ansi("b'c")}), u"a ;b'c");
    TuiFilterCriteriaItem& blank = criteria.AddItem(nullptr, criteria.NameItem(), fokEqual, rtl::Variant::Null(), u"");
    TuiFilterCriteriaItem& nonBlank =
        criteria.AddItem(nullptr, criteria.NameItem(), fokNotLike, rtl::Variant::Null(), u"");
    EXPECT_EQ(ConditionExpression(between), "Price BETWEEN 5 AND 10");
    EXPECT_EQ(ConditionExpression(notBetween), "Price NOT BETWEEN 5 AND 10");
    // List strings are quoted and an inner quote is doubled, so b'c becomes 'b''c'.
    EXPECT_EQ(ConditionExpression(in), "Name IN ('a', 'b''c')");
    EXPECT_EQ(ConditionExpression(blank), "Name = NULL");
    EXPECT_EQ(ConditionExpression(nonBlank), "Name <> NULL");
    EXPECT_EQ(Utf8(blank.DisplayValue()), "blank");
    EXPECT_EQ(Utf8(criteria.GetFilterCaption()),
              "(Unit price between 5 and 10) and (Unit price not between 5 and 10) and (Customer in (a, b'c)) and "
              "(Customer is blank) and (Customer is not blank)");

    // Expanded, BETWEEN becomes >= and <= joined by AND, NOT BETWEEN becomes the same under NOT,
    // and IN becomes an OR of equal tests.
    criteria.SetExpandBetween(true);
    criteria.SetExpandIn(true);
    EXPECT_EQ(ConditionExpression(between), "(Price >= 5) AND (Price <= 10)");
    EXPECT_EQ(ConditionExpression(notBetween), "NOT ((Price >= 5) AND (Price <= 10))");
    EXPECT_EQ(ConditionExpression(in), "(Name = 'a') OR (Name = 'b''c')");

    criteria.SetOptions({});
    // Even with options cleared, the display value text shows 'blank' for a null, and joins a
    // range's bounds with 'and'.
    EXPECT_EQ(Utf8(blank.GetValueText(true)), "blank");
    EXPECT_EQ(Utf8(between.GetValueText(true)), "5 and 10");
}

TEST(uiFilterOperators, ComparisonsOrderBoundsAndListsPass) {
    TTestFilterCriteria criteria;
    // Prices 4, 5, 7, 10 and 11 are records 0 to 4, and record 5 has a null price.
    for (const int32_t price : {4, 5, 7, 10, 11}) {
        criteria.AddRecord({Ansi("x"), price});
    }
    criteria.AddRecord({Ansi("x"), rtl::Variant::Null()});
    using Records = std::vector<int32_t>;
    struct TCase {
        TuiFilterOperatorKind Kind;
        rtl::Variant Value;
        Records Passing;
    };
    const TCase cases[] = {
        {fokEqual, 7, {2}},
        {fokNotEqual, 7, {0, 1, 3, 4, 5}},
        {fokLess, 7, {0, 1, 5}},
        {fokLessEqual, 7, {0, 1, 2, 5}},
        {fokGreater, 7, {3, 4}},
        {fokGreaterEqual, 7, {2, 3, 4}},
        {fokBetween, rtl::Variant::ArrayOf({5, 10}), {1, 2, 3}},
        {fokNotBetween, rtl::Variant::ArrayOf({5, 10}), {0, 4, 5}},
        {fokInList, rtl::Variant::ArrayOf({4, 11}), {0, 4}},
        {fokNotInList, rtl::Variant::ArrayOf({4, 11}), {1, 2, 3, 5}},
        {fokEqual, rtl::Variant::Null(), {5}},
        {fokNotEqual, rtl::Variant::Null(), {0, 1, 2, 3, 4}},
        // Values of the wrong shape, as a hand-made stream may hold them, fail whatever the polarity.
        {fokBetween, 5, {}},
        {fokNotBetween, rtl::Variant::ArrayOf({5}), {}},
        {fokInList, 4, {}},
        {fokNotInList, 4, {}},
        {fokEqual, rtl::Variant::ArrayOf({7, 7}), {}},
        {fokNotEqual, rtl::Variant::ArrayOf({7, 7}), {}},
    };
    // The null record passes the less-than, not-equal, not-between and not-in tests and fails the
    // rest; for example, Less 7 gives 0, 1 and 5. BETWEEN includes both bounds, so 5 and 10 pass.
    for (const TCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Kind));
        // Clearing first leaves only this case's condition to decide.
        criteria.ClearConditions();
        criteria.AddItem(nullptr, criteria.PriceItem(), c.Kind, c.Value, u"");
        EXPECT_EQ(criteria.Passing(), c.Passing);
    }
    // Their texts show what there is.
    criteria.ClearConditions();
    criteria.SetExpandBetween(true);
    // The wrong-shaped values still give text: BETWEEN with one bound writes only the >= half, IN
    // with a single string writes it without parentheses, and = with an array uses its first
    // element.
    EXPECT_EQ(ConditionExpression(criteria.AddItem(nullptr, criteria.PriceItem(), fokBetween, 5, u"")), "(Price >= 5)");
    EXPECT_EQ(ConditionExpression(criteria.AddItem(nullptr, criteria.NameItem(), fokInList, Ansi("a"), u"")),
              "Name IN 'a'");
    EXPECT_EQ(ConditionExpression(
                  criteria.AddItem(nullptr, criteria.NameItem(), fokEqual, rtl::Variant::ArrayOf({1, 2}), u"")),
              "(Name = 1)");
}

// The expected range of a date kind: Start is included and End is excluded, and nullopt marks a
// side with no bound.
struct TDateRangeCase {
    TuiFilterOperatorKind Kind;
    std::optional<rtl::TDateTime> Start;
    std::optional<rtl::TDateTime> End;
};

// Midnight on the given day of June 2026, the month of the test clock.
rtl::TDateTime June(int32_t day) {
    return rtl::EncodeDate(2026, 6, day);
}

// Today is Wednesday 10 June 2026; weeks begin on Monday, so this week began on 8 June.
TEST(uiFilterOperators, DateRangesAreThoseOfToday) {
    ui_test::TTestLocale locale;
    // The locale and clock hold for the whole test; every range below is computed from the fixed
    // TestNow moment.
    ui_test::TScopedClock clock(ui_test::TestNow());
    TTestFilterCriteria criteria;
    // Last 7 days counts today as its seventh, so 4 to 10 June ends at 11 June; last week is
    // Monday 1 to Sunday 7 June. Last 14 days runs from 28 May, fourteen days with today, and next
    // 30 days runs from 10 June up to 10 July. In past has no start and ends at today's midnight,
    // and in future starts tomorrow.
    const TDateRangeCase cases[] = {
        {fokYesterday, June(9), June(10)},
        {fokToday, June(10), June(11)},
        {fokTomorrow, June(11), June(12)},
        {fokLast7Days, June(4), June(11)},
        {fokLastWeek, June(1), June(8)},
        {fokLast14Days, rtl::EncodeDate(2026, 5, 28), June(11)},
        {fokLastTwoWeeks, rtl::EncodeDate(2026, 5, 25), June(8)},
        {fokLast30Days, rtl::EncodeDate(2026, 5, 12), June(11)},
        {fokLastMonth, rtl::EncodeDate(2026, 5, 1), June(1)},
        {fokLastYear, rtl::EncodeDate(2025, 1, 1), rtl::EncodeDate(2026, 1, 1)},
        {fokInPast, std::nullopt, June(10)},
        {fokThisWeek, June(8), June(15)},
        {fokThisMonth, June(1), rtl::EncodeDate(2026, 7, 1)},
        {fokThisYear, rtl::EncodeDate(2026, 1, 1), rtl::EncodeDate(2027, 1, 1)},
        {fokNext7Days, June(10), June(17)},
        {fokNextWeek, June(15), June(22)},
        {fokNext14Days, June(10), June(24)},
        {fokNextTwoWeeks, June(15), June(29)},
        {fokNext30Days, June(10), rtl::EncodeDate(2026, 7, 10)},
        {fokNextMonth, rtl::EncodeDate(2026, 7, 1), rtl::EncodeDate(2026, 8, 1)},
        {fokNextYear, rtl::EncodeDate(2027, 1, 1), rtl::EncodeDate(2028, 1, 1)},
        {fokInFuture, June(11), std::nullopt},
    };
    for (const TDateRangeCase& c : cases) {
        SCOPED_TRACE(Utf8(FilterOperatorKindCaption(c.Kind)));
        const auto& op = dynamic_cast<const TuiFilterDateOperator&>(
            criteria.AddItem(nullptr, criteria.NameItem(), c.Kind, rtl::Variant::Null(), u"").Operator());
        EXPECT_EQ(op.RangeStart(), c.Start);
        EXPECT_EQ(op.RangeEnd(), c.End);
    }
}

// Each date kind has its own class, which a program can tell apart or derive from; the N-day ones share the bases
// that count their days.
TEST(uiFilterOperators, EachDateKindIsAClassOfItsOwn) {
    ui_test::TTestLocale locale;
    ui_test::TScopedClock clock(ui_test::TestNow());
    TTestFilterCriteria criteria;
    struct TCase {
        TuiFilterOperatorKind Kind;
        const char16_t* ClassName;
        const rtl::TMetaclass& Base;
    };
    const TCase cases[] = {
        {fokYesterday, u"TuiFilterYesterdayOperator", TuiFilterDateOperator::StaticClass()},
        {fokToday, u"TuiFilterTodayOperator", TuiFilterDateOperator::StaticClass()},
        {fokLast7Days, u"TuiFilterLast7DaysOperator", TuiFilterLastNDaysOperator::StaticClass()},
        {fokLast30Days, u"TuiFilterLast30DaysOperator", TuiFilterLastNDaysOperator::StaticClass()},
        {fokInPast, u"TuiFilterInPastOperator", TuiFilterDateOperator::StaticClass()},
        {fokNext14Days, u"TuiFilterNext14DaysOperator", TuiFilterNextNDaysOperator::StaticClass()},
        {fokNextTwoWeeks, u"TuiFilterNextTwoWeeksOperator", TuiFilterDateOperator::StaticClass()},
        {fokInFuture, u"TuiFilterInFutureOperator", TuiFilterDateOperator::StaticClass()},
    };
    // ClassName checks the exact runtime class, and InheritsFrom checks the base paired with it in
    // the table.
    for (const TCase& c : cases) {
        const TuiFilterOperator& op =
            criteria.AddItem(nullptr, criteria.NameItem(), c.Kind, rtl::Variant::Null(), u"").Operator();
        EXPECT_EQ(rtl::UnicodeString(op.ClassType().ClassName()), c.ClassName);
        EXPECT_TRUE(op.ClassType().InheritsFrom(c.Base)) << Utf8(c.ClassName);
    }
}

// Without today the last N days end yesterday and the next N days begin tomorrow, N days long either way.
TEST(uiFilterOperators, NDayRangesLeaveTodayOutWhenTold) {
    ui_test::TTestLocale locale;
    ui_test::TScopedClock clock(ui_test::TestNow());
    TTestFilterCriteria criteria;
    // FilterNDaysIncludeToday is a global; it is set back to true as soon as both ranges are
    // taken, before any check, so the other tests keep today included.
    FilterNDaysIncludeToday = false;
    const auto rangeOf = [&](TuiFilterOperatorKind kind) {
        const auto& op = dynamic_cast<const TuiFilterDateOperator&>(
            criteria.AddItem(nullptr, criteria.NameItem(), kind, rtl::Variant::Null(), u"").Operator());
        return std::pair{*op.RangeStart(), *op.RangeEnd()};
    };
    const auto last7 = rangeOf(fokLast7Days);
    const auto next30 = rangeOf(fokNext30Days);
    FilterNDaysIncludeToday = true;
    // Without today, last 7 days is 3 to 9 June and ends at today's midnight; next 30 days is 11
    // June to 10 July inclusive.
    EXPECT_EQ(last7, std::pair(June(3), June(10)));
    EXPECT_EQ(next30, std::pair(June(11), rtl::EncodeDate(2026, 7, 11)));
}

TEST(uiFilterOperators, MonthsRollOverTheYear) {
    ui_test::TTestLocale locale;
    TTestFilterCriteria criteria;
    // Each call sets its own clock for the lambda's duration, so the range is computed while that
    // day is current.
    const auto rangeOn = [&](rtl::TDateTime today, TuiFilterOperatorKind kind) {
        ui_test::TScopedClock clock(today);
        const auto& op = dynamic_cast<const TuiFilterDateOperator&>(
            criteria.AddItem(nullptr, criteria.NameItem(), kind, rtl::Variant::Null(), u"").Operator());
        return std::pair{*op.RangeStart(), *op.RangeEnd()};
    };
    // Covers November to December, December into the next January, January back to December, and
    // the last day of a December.
    EXPECT_EQ(rangeOn(rtl::EncodeDate(2026, 11, 15), fokNextMonth),
              std::pair(rtl::EncodeDate(2026, 12, 1), rtl::EncodeDate(2027, 1, 1)));
    EXPECT_EQ(rangeOn(rtl::EncodeDate(2026, 12, 5), fokNextMonth),
              std::pair(rtl::EncodeDate(2027, 1, 1), rtl::EncodeDate(2027, 2, 1)));
    EXPECT_EQ(rangeOn(rtl::EncodeDate(2027, 1, 20), fokLastMonth),
              std::pair(rtl::EncodeDate(2026, 12, 1), rtl::EncodeDate(2027, 1, 1)));
    EXPECT_EQ(rangeOn(rtl::EncodeDate(2026, 12, 31), fokThisMonth),
              std::pair(rtl::EncodeDate(2026, 12, 1), rtl::EncodeDate(2027, 1, 1)));
}

TEST(uiFilterOperators, DateRangesPassTheirDaysAndNeverNull) {
    ui_test::TTestLocale locale;
    ui_test::TScopedClock clock(ui_test::TestNow());
    TTestFilterCriteria criteria;
    // Records are 23:00 on 9 June, midnight and 23:00 on 10 June, midnight on 11 June, a null, and
    // a plain floating-point Variant.
    for (const rtl::Variant& date : {DateValue(2026, 6, 9, 23), DateValue(2026, 6, 10), DateValue(2026, 6, 10, 23),
                                     DateValue(2026, 6, 11), rtl::Variant::Null(), rtl::Variant(46184.0)}) {
        criteria.AddRecord({date});
    }
    using Records = std::vector<int32_t>;
    struct TCase {
        TuiFilterOperatorKind Kind;
        Records Passing;
    };
    // The null record passes no kind. Midnight on 11 June falls outside Today because a range
    // stops before its End, and record 0 passes only In past and Last 7 days.
    const TCase cases[] = {
        {fokInPast, {0}},          {fokToday, {1, 2}}, {fokInFuture, {3, 5}}, {fokNext7Days, {1, 2, 3, 5}},
        {fokLast7Days, {0, 1, 2}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(Utf8(FilterOperatorKindCaption(c.Kind)));
        criteria.ClearConditions();
        criteria.AddItem(nullptr, criteria.NameItem(), c.Kind, rtl::Variant::Null(), u"");
        EXPECT_EQ(criteria.Passing(), c.Passing);
    }
}

TEST(uiFilterOperators, ADateRangeReadsAsComparisonsAndItsCaption) {
    ui_test::TTestLocale locale;
    ui_test::TScopedClock clock(ui_test::TestNow());
    TTestFilterCriteria criteria;
    // The format sets how the range bounds are written into the expression.
    criteria.SetDateTextFormat(u"yyyy-mm-dd");
    // The display text 'whatever' never shows; the caption names the kind instead.
    criteria.AddItem(nullptr, criteria.NameItem(), fokToday, rtl::Variant::Null(), u"whatever");
    EXPECT_EQ(Utf8(criteria.GetFilterExpression()), "((Name >= '2026-06-10') AND (Name < '2026-06-11'))");
    EXPECT_EQ(Utf8(criteria.GetFilterCaption()), "(Customer is today)");
    criteria.ClearConditions();
    criteria.AddItem(nullptr, criteria.NameItem(), fokInPast, rtl::Variant::Null(), u"");
    // A range with no start writes only its upper comparison.
    EXPECT_EQ(Utf8(criteria.GetFilterExpression()), "((Name < '2026-06-10'))");
}

// A range belongs to the day it was computed for: a filtering pass on a later day computes it anew.
TEST(uiFilterOperators, DateRangesFollowTheClockPastMidnight) {
    ui_test::TTestLocale locale;
    rtl::TDateTime now = rtl::EncodeDate(2026, 6, 10) + rtl::EncodeTime(23, 59, 0, 0);
    // SetClock returns the clock it replaces, which is restored at the end; the lambda reads now
    // by reference so the test can move time.
    const TuiDateClock previous = SetClock([&now] { return now; });
    TTestFilterCriteria criteria;
    criteria.AddRecord({DateValue(2026, 6, 10, 12)});
    criteria.AddRecord({DateValue(2026, 6, 11, 12)});
    criteria.AddItem(nullptr, criteria.NameItem(), fokToday, rtl::Variant::Null(), u"");
    // At 23:59 on 10 June, only the record from that day counts as today.
    EXPECT_EQ(criteria.Passing(), std::vector<int32_t>{0});
    now = rtl::EncodeDate(2026, 6, 11) + rtl::EncodeTime(0, 1, 0, 0);
    // After the clock passes midnight, RefreshDateRanges recomputes the ranges, so Today now
    // covers 11 June.
    criteria.RefreshDateRanges();
    EXPECT_EQ(criteria.Passing(), std::vector<int32_t>{1});
    // Restores the earlier clock so later tests see the one they had before.
    SetClock(previous);
}

} // namespace
} // namespace ui
