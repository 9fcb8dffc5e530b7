/*
 * Supplies the operator behind each filter condition: FilterOperatorClass maps an operator kind,
 * and whether the value is null, to a class. Each class answers four questions for its condition:
 * whether a record value matches (Matches), which sign and caption show it, how its value reads in
 * an expression (ValueToExpressionText, or a whole BuildExpressionText where BuildsOwnExpression
 * says so), and how its display text is reshaped. Values that hold several parts, such as BETWEEN
 * bounds, IN lists and multi-field equality, come as variant arrays and are split by ElementsOf.
 * Date operators keep a half-open range [Start, End) per day. PrepareDateRange must set that range
 * before Matches or BuildExpressionText reads it.
 */
#include "ui/data/filter/uiFilterOperators.h"

#include "rtl/text/StringUtils.h"
#include "rtl/time/DateTimeFormat.h"
#include "rtl/variants/VariantConversions.h"
#include "ui/core/objects/uxException.h"
#include "ui/data/common/uiDataUtils.h"
#include "ui/data/filter/uiFilterConsts.h"
#include "ui/data/filter/uiFilterCriteria.h"
#include "ui/data/filter/uiFilterLike.h"
#include "ui/data/locale/uiLocale.h"
#include "ui/data/values/uiVariants.h"

#include <array>

namespace ui {

namespace {

// The captions of the kinds, in kind order.
const std::array<const TuxResourceString*, uiFilterOperatorKindCount> operatorKindCaptions = {
    &uiSFilterOperatorEqual,        &uiSFilterOperatorNotEqual,   &uiSFilterOperatorLess,
    &uiSFilterOperatorLessEqual,    &uiSFilterOperatorGreater,    &uiSFilterOperatorGreaterEqual,
    &uiSFilterOperatorLike,         &uiSFilterOperatorNotLike,    &uiSFilterOperatorBetween,
    &uiSFilterOperatorNotBetween,   &uiSFilterOperatorInList,     &uiSFilterOperatorNotInList,
    &uiSFilterOperatorYesterday,    &uiSFilterOperatorToday,      &uiSFilterOperatorTomorrow,
    &uiSFilterOperatorLast7Days,    &uiSFilterOperatorLastWeek,   &uiSFilterOperatorLast14Days,
    &uiSFilterOperatorLastTwoWeeks, &uiSFilterOperatorLast30Days, &uiSFilterOperatorLastMonth,
    &uiSFilterOperatorLastYear,     &uiSFilterOperatorPast,       &uiSFilterOperatorThisWeek,
    &uiSFilterOperatorThisMonth,    &uiSFilterOperatorThisYear,   &uiSFilterOperatorNext7Days,
    &uiSFilterOperatorNextWeek,     &uiSFilterOperatorNext14Days, &uiSFilterOperatorNextTwoWeeks,
    &uiSFilterOperatorNext30Days,   &uiSFilterOperatorNextMonth,  &uiSFilterOperatorNextYear,
    &uiSFilterOperatorFuture,
};

// The elements of an array; a scalar stands alone.
std::vector<rtl::Variant> ElementsOf(const rtl::Variant& value) {
    // A scalar becomes a one-element list, so callers can treat every value as a list.
    if (!value.IsArray()) {
        return {value};
    }
    std::vector<rtl::Variant> elements;
    // The bounds are inclusive and need not start at 0. Element 0 of the result is the one at the
    // low bound.
    for (int32_t index = value.ArrayLowBound(); index <= value.ArrayHighBound(); ++index) {
        elements.push_back(value.ArrayElement(index));
    }
    return elements;
}

rtl::UnicodeString QuotedText(rtl::UnicodeStringView text) {
    // Inner quotes are doubled: it's becomes 'it''s'.
    return u"'" + rtl::StringReplace(text, u"'", u"''", rtl::TReplaceFlag::rfReplaceAll) + u"'";
}

// Comparisons of field and element joined by a word: "(F >= 5) AND (F <= 10)"; the elements there are, at most as
// many as the comparisons.
rtl::UnicodeString JoinComparisons(const TuiFilterOperator& op, const std::vector<rtl::UnicodeString>& fields,
                                   const std::vector<rtl::UnicodeStringView>& signs,
                                   const std::vector<rtl::Variant>& elements, rtl::UnicodeStringView word) {
    rtl::UnicodeString text;
    // The word goes only between comparisons. With fields and signs for two comparisons and three
    // elements, the third element is left out. With only one element, a single comparison is
    // written and no word appears.
    const size_t count = std::min({fields.size(), signs.size(), elements.size()});
    for (size_t i = 0; i < count; ++i) {
        if (i > 0) {
            text += word;
        }
        text += u"(" + fields[i] + u" " + rtl::UnicodeString(signs[i]) + u" " + op.ValueToExpressionText(elements[i]) +
                u")";
    }
    return text;
}

// The display text's ';'-separated parts, trimmed.
std::vector<rtl::UnicodeString> TrimmedParts(rtl::UnicodeStringView text, size_t maxParts) {
    std::vector<rtl::UnicodeString> parts;
    size_t start = 0;
    while (true) {
        // Once parts.size() + 1 reaches maxParts, no more separators are looked for, so the last
        // part keeps the rest. With maxParts 2, "1; 2; 3" gives "1" and "2; 3". Text without ';'
        // gives one part, and empty text gives one empty part.
        const size_t separator = parts.size() + 1 < maxParts ? text.find(u';', start) : rtl::UnicodeStringView::npos;
        parts.push_back(
            rtl::Trim(text.substr(start, separator == rtl::UnicodeStringView::npos ? text.npos : separator - start)));
        if (separator == rtl::UnicodeStringView::npos) {
            return parts;
        }
        start = separator + 1;
    }
}

rtl::UnicodeString Negated(const rtl::UnicodeString& expression) {
    return u"NOT (" + expression + u")";
}

// A value read as a date: dates and numbers as they are, texts through the runtime's date reading.
bool TryFilterValueAsDate(const rtl::Variant& value, rtl::TDateTime& date) {
    if (IsDateVariant(value) || IsNumericVariant(value)) {
        date = rtl::VarToDateTime(value);
        return true;
    }
    // A string only counts when the runtime can read it as a date. Null and other types give
    // false.
    return rtl::VarIsStr(value) && rtl::TryStrToDateTime(rtl::VarToStr(value), date);
}

} // namespace

// TuiFilterOperator

TuiFilterOperator::TuiFilterOperator(TuiFilterCriteriaItem* condition) : FCondition(*condition) {}

// The criteria is always reached through the condition, so options, wildcards and date format are
// read when needed, not kept here.
TuiFilterCriteria& TuiFilterOperator::Criteria() const {
    return FCondition.OwnerCriteria();
}

rtl::UnicodeString TuiFilterOperator::BuildExpressionText(const rtl::Variant& value) const {
    return ValueToExpressionText(value);
}

rtl::UnicodeString TuiFilterOperator::ValueToExpressionText(const rtl::Variant& value) const {
    rtl::UnicodeString text;
    // A descendant's PrepareValueText (BETWEEN, IN) takes precedence over the array and scalar
    // forms below.
    if (PrepareValueText(value, text)) {
        return text;
    }
    if (value.IsArray()) {
        // Only a value from a stream is an array where a scalar belongs: its elements show as a list.
        std::vector<rtl::UnicodeString> parts;
        for (const rtl::Variant& element : ElementsOf(value)) {
            // Each element goes through this method again. An array [1, 'a'] becomes "(1, 'a')".
            parts.push_back(ValueToExpressionText(element));
        }
        return u"(" + rtl::JoinStrings(parts, u", ") + u")";
    }
    text = ScalarExpressionText(value);
    // The criteria's hook sees only scalar texts, never a whole array's list, and may rewrite the
    // text in place.
    Criteria().GetFilterTextBoolOperatorHook(FCondition, value, text);
    return text;
}

rtl::UnicodeString TuiFilterOperator::ScalarExpressionText(const rtl::Variant& value) const {
    // Strings are tested before dates, so a string that looks like a date stays a quoted string.
    if (rtl::VarIsStr(value)) {
        return QuotedText(rtl::VarToStr(value));
    }
    if (IsDateVariant(value)) {
        // Dates are quoted after formatting with the criteria's date text format.
        return u"'" + Criteria().DateValueToText(value) + u"'";
    }
    if (value.VarType() == rtl::varBoolean) {
        return Criteria().ValueToText(value);
    }
    if (value.IsNull()) {
        return u"NULL";
    }
    return rtl::VarToStr(value);
}

void TuiFilterOperator::AdjustDisplayValue(rtl::UnicodeString&) const {}

void TuiFilterOperator::PrepareDateRange(rtl::TDateTime) {}

bool TuiFilterOperator::PrepareValueText(const rtl::Variant&, rtl::UnicodeString&) const {
    return false;
}

bool TuiFilterOperator::AcceptsValue(const rtl::Variant&) const {
    return true;
}

rtl::UnicodeString TuiFilterOperator::GetCaption() const {
    return GetSign();
}

bool TuiFilterOperator::HasDescription() const {
    return false;
}

bool TuiFilterOperator::BuildsOwnExpression() const {
    return false;
}

bool TuiFilterOperator::IsNullTest() const {
    return false;
}

std::vector<rtl::UnicodeString> TuiFilterOperator::FieldNameParts() const {
    std::vector<rtl::UnicodeString> parts;
    // Splits the condition's field name text at ';' and trims each part: "A; B" gives "A" and "B".
    for (const rtl::UnicodeString& part : rtl::SplitString(FCondition.FieldNameText(), u';')) {
        parts.push_back(rtl::Trim(part));
    }
    return parts;
}

// Comparisons

rtl::UnicodeString TuiFilterEqualOperator::BuildExpressionText(const rtl::Variant& value) const {
    if (!value.IsArray()) {
        return TuiFilterOperator::BuildExpressionText(value);
    }
    const std::vector<rtl::Variant> elements = ElementsOf(value);
    // Each field part is paired with the element at the same position. For fields "A;B" and value
    // [1, 2] this gives "(A = 1) AND (B = 2)".
    return JoinComparisons(*this, FieldNameParts(), std::vector<rtl::UnicodeStringView>(elements.size(), u"="),
                           elements, u" AND ");
}

bool TuiFilterEqualOperator::Matches(const rtl::Variant& recordValue, const rtl::Variant& conditionValue) const {
    return CompareVariants(recordValue, conditionValue) == 0;
}

bool TuiFilterEqualOperator::AcceptsValue(const rtl::Variant& value) const {
    // An array may have no more elements than there are field parts, because BuildExpressionText
    // pairs them one to one.
    return !value.IsArray() || static_cast<size_t>(value.ArrayCount()) <= FieldNameParts().size();
}

rtl::UnicodeString TuiFilterEqualOperator::GetCaption() const {
    return GetFilterResourceString(uiSFilterOperatorEqual);
}

rtl::UnicodeString TuiFilterEqualOperator::GetSign() const {
    return u"=";
}

bool TuiFilterEqualOperator::BuildsOwnExpression() const {
    // Only an array value takes the multi-field path. A scalar leaves the text to
    // GetConditionText's field, sign and value form.
    return Condition().Value().IsArray();
}

rtl::UnicodeString TuiFilterNotEqualOperator::BuildExpressionText(const rtl::Variant& value) const {
    if (!value.IsArray()) {
        return TuiFilterOperator::BuildExpressionText(value);
    }
    // For fields "A;B" and [1, 2] this gives "NOT ((A = 1) AND (B = 2))".
    return Negated(TuiFilterEqualOperator::BuildExpressionText(value));
}

bool TuiFilterNotEqualOperator::Matches(const rtl::Variant& recordValue, const rtl::Variant& conditionValue) const {
    return !TuiFilterEqualOperator::Matches(recordValue, conditionValue);
}

rtl::UnicodeString TuiFilterNotEqualOperator::GetCaption() const {
    return GetFilterResourceString(uiSFilterOperatorNotEqual);
}

rtl::UnicodeString TuiFilterNotEqualOperator::GetSign() const {
    return u"<>";
}

bool TuiFilterLessOperator::Matches(const rtl::Variant& recordValue, const rtl::Variant& conditionValue) const {
    // The record value is the left operand, so the test holds when the record sorts before the
    // condition value. The other comparisons keep the same order.
    return CompareVariants(recordValue, conditionValue) < 0;
}

rtl::UnicodeString TuiFilterLessOperator::GetCaption() const {
    return GetFilterResourceString(uiSFilterOperatorLess);
}

rtl::UnicodeString TuiFilterLessOperator::GetSign() const {
    return u"<";
}

bool TuiFilterLessEqualOperator::Matches(const rtl::Variant& recordValue, const rtl::Variant& conditionValue) const {
    return CompareVariants(recordValue, conditionValue) <= 0;
}

rtl::UnicodeString TuiFilterLessEqualOperator::GetCaption() const {
    return GetFilterResourceString(uiSFilterOperatorLessEqual);
}

rtl::UnicodeString TuiFilterLessEqualOperator::GetSign() const {
    return u"<=";
}

bool TuiFilterGreaterOperator::Matches(const rtl::Variant& recordValue, const rtl::Variant& conditionValue) const {
    return CompareVariants(recordValue, conditionValue) > 0;
}

rtl::UnicodeString TuiFilterGreaterOperator::GetCaption() const {
    return GetFilterResourceString(uiSFilterOperatorGreater);
}

rtl::UnicodeString TuiFilterGreaterOperator::GetSign() const {
    return u">";
}

bool TuiFilterGreaterEqualOperator::Matches(const rtl::Variant& recordValue, const rtl::Variant& conditionValue) const {
    return CompareVariants(recordValue, conditionValue) >= 0;
}

rtl::UnicodeString TuiFilterGreaterEqualOperator::GetCaption() const {
    return GetFilterResourceString(uiSFilterOperatorGreaterEqual);
}

rtl::UnicodeString TuiFilterGreaterEqualOperator::GetSign() const {
    return u">=";
}

// LIKE

namespace {

// The shape of the condition's pattern.
TuiLikePatternShape LikeShapeOf(const TuiFilterOperator& op) {
    const rtl::Variant& value = op.Condition().Value();
    // An array value has no single pattern to inspect, so it shows as a plain LIKE.
    if (value.IsArray()) {
        return lpsLike;
    }
    rtl::UnicodeString pattern = rtl::VarToStr(value);
    // StripLikeWildcards works on a copy here. Only the returned shape is used, as an index into
    // the GetCaption tables.
    return StripLikeWildcards(pattern, op.Criteria().PercentWildcard());
}

} // namespace

void TuiFilterLikeOperator::AdjustDisplayValue(rtl::UnicodeString& text) const {
    if (Criteria().Options().Contains(fcoShowOperatorDescription)) {
        // With operator descriptions shown, the caption already names the shape (begins with,
        // contains, ...), so the display text loses its wildcards.
        StripLikeWildcards(text, Criteria().PercentWildcard());
    }
}

bool TuiFilterLikeOperator::LikeTest(const rtl::Variant& recordValue, const rtl::Variant& conditionValue) const {
    const TuiFilterCriteria& criteria = Criteria();
    // Both values are compared as strings, using the criteria's own wildcard characters.
    return LikeMatches(rtl::VarToStr(recordValue), rtl::VarToStr(conditionValue), criteria.PercentWildcard(),
                       criteria.UnderscoreWildcard());
}

bool TuiFilterLikeOperator::Matches(const rtl::Variant& recordValue, const rtl::Variant& conditionValue) const {
    return LikeTest(recordValue, conditionValue);
}

rtl::UnicodeString TuiFilterLikeOperator::GetCaption() const {
    static const std::array<const TuxResourceString*, 4> captions = {
        &uiSFilterOperatorLike, &uiSFilterOperatorBeginsWith, &uiSFilterOperatorEndsWith, &uiSFilterOperatorContains};
    return GetFilterResourceString(*captions[LikeShapeOf(*this)]);
}

rtl::UnicodeString TuiFilterLikeOperator::GetSign() const {
    return u"LIKE";
}

rtl::UnicodeString TuiFilterNotLikeOperator::BuildExpressionText(const rtl::Variant& value) const {
    // The negation wraps the whole LIKE comparison. It is used in place of the NOT LIKE sign only
    // when the criteria's ExpandNotLike is set.
    return u" NOT (" + Condition().FieldNameText() + u" LIKE " + ValueToExpressionText(value) + u")";
}

bool TuiFilterNotLikeOperator::Matches(const rtl::Variant& recordValue, const rtl::Variant& conditionValue) const {
    return !LikeTest(recordValue, conditionValue);
}

rtl::UnicodeString TuiFilterNotLikeOperator::GetCaption() const {
    static const std::array<const TuxResourceString*, 4> captions = {
        &uiSFilterOperatorNotLike, &uiSFilterOperatorDoesNotBeginWith, &uiSFilterOperatorDoesNotEndWith,
        &uiSFilterOperatorDoesNotContain};
    return GetFilterResourceString(*captions[LikeShapeOf(*this)]);
}

rtl::UnicodeString TuiFilterNotLikeOperator::GetSign() const {
    return u"NOT LIKE";
}

bool TuiFilterNotLikeOperator::BuildsOwnExpression() const {
    return Criteria().ExpandNotLike();
}

// BETWEEN

rtl::UnicodeString TuiFilterBetweenOperator::BuildExpressionText(const rtl::Variant& value) const {
    const rtl::UnicodeString field = Condition().FieldNameText();
    // With bounds [5, 10] both comparisons are written. If the value is a scalar, ElementsOf
    // yields one element and only the ">=" comparison remains.
    return JoinComparisons(*this, {field, field}, {u">=", u"<="}, ElementsOf(value), u" AND ");
}

void TuiFilterBetweenOperator::AdjustDisplayValue(rtl::UnicodeString& text) const {
    // A display text without ';' is left as typed.
    if (text.find(u';') == rtl::UnicodeString::npos) {
        return;
    }
    // Only the first ';' separates the bounds: "5; 10" becomes "5", "10" and then "5 and 10" with
    // the localized word, while "1; 2; 3" keeps "2; 3" as its upper bound.
    const std::vector<rtl::UnicodeString> bounds = TrimmedParts(text, 2);
    text = bounds[0] + u" " + GetFilterResourceString(uiSFilterAndCaption) + u" " + bounds[1];
}

bool TuiFilterBetweenOperator::PrepareValueText(const rtl::Variant& value, rtl::UnicodeString& text) const {
    if (!value.IsArray()) {
        return false;
    }
    std::vector<rtl::Variant> bounds = ElementsOf(value);
    // Elements past the second are dropped. A one-element array gives one bound and no AND.
    bounds.resize(std::min<size_t>(bounds.size(), 2));
    std::vector<rtl::UnicodeString> parts;
    for (const rtl::Variant& bound : bounds) {
        parts.push_back(ValueToExpressionText(bound));
    }
    text = rtl::JoinStrings(parts, u" AND ");
    return true;
}

bool TuiFilterBetweenOperator::Matches(const rtl::Variant& recordValue, const rtl::Variant& conditionValue) const {
    const int32_t low = conditionValue.ArrayLowBound();
    // Both bounds are inclusive and are taken relative to the low bound. AcceptsValue requires the
    // two elements this reads.
    return CompareVariants(conditionValue.ArrayElement(low), recordValue) <= 0 &&
           CompareVariants(recordValue, conditionValue.ArrayElement(low + 1)) <= 0;
}

bool TuiFilterBetweenOperator::AcceptsValue(const rtl::Variant& value) const {
    return value.IsArray() && value.ArrayCount() == 2;
}

rtl::UnicodeString TuiFilterBetweenOperator::GetCaption() const {
    return GetFilterResourceString(uiSFilterOperatorBetween);
}

rtl::UnicodeString TuiFilterBetweenOperator::GetSign() const {
    return u"BETWEEN";
}

bool TuiFilterBetweenOperator::HasDescription() const {
    return true;
}

bool TuiFilterBetweenOperator::BuildsOwnExpression() const {
    return Criteria().ExpandBetween();
}

rtl::UnicodeString TuiFilterNotBetweenOperator::BuildExpressionText(const rtl::Variant& value) const {
    return Negated(TuiFilterBetweenOperator::BuildExpressionText(value));
}

bool TuiFilterNotBetweenOperator::Matches(const rtl::Variant& recordValue, const rtl::Variant& conditionValue) const {
    return !TuiFilterBetweenOperator::Matches(recordValue, conditionValue);
}

rtl::UnicodeString TuiFilterNotBetweenOperator::GetCaption() const {
    return GetFilterResourceString(uiSFilterOperatorNotBetween);
}

rtl::UnicodeString TuiFilterNotBetweenOperator::GetSign() const {
    return u"NOT BETWEEN";
}

// IN

rtl::UnicodeString TuiFilterInListOperator::BuildExpressionText(const rtl::Variant& value) const {
    const std::vector<rtl::Variant> elements = ElementsOf(value);
    // Each element gets its own equality test against the same field: [1, 2, 3] gives "(F = 1) OR
    // (F = 2) OR (F = 3)".
    return JoinComparisons(*this, std::vector<rtl::UnicodeString>(elements.size(), Condition().FieldNameText()),
                           std::vector<rtl::UnicodeStringView>(elements.size(), u"="), elements, u" OR ");
}

void TuiFilterInListOperator::AdjustDisplayValue(rtl::UnicodeString& text) const {
    // A maximum of length + 1 parts is more than any text can hold, so every ';' splits: "a; b;c"
    // becomes "(a, b, c)".
    text = u"(" + rtl::JoinStrings(TrimmedParts(text, text.size() + 1), u", ") + u")";
}

bool TuiFilterInListOperator::PrepareValueText(const rtl::Variant& value, rtl::UnicodeString& text) const {
    if (!value.IsArray()) {
        return false;
    }
    std::vector<rtl::UnicodeString> parts;
    for (const rtl::Variant& element : ElementsOf(value)) {
        parts.push_back(ValueToExpressionText(element));
    }
    // The list shares the field and IN sign from GetConditionText: [1, 2] reads "(1, 2)".
    text = u"(" + rtl::JoinStrings(parts, u", ") + u")";
    return true;
}

bool TuiFilterInListOperator::Matches(const rtl::Variant& recordValue, const rtl::Variant& conditionValue) const {
    // The loop stops at the first equal element, and an empty array matches nothing.
    for (int32_t index = conditionValue.ArrayLowBound(); index <= conditionValue.ArrayHighBound(); ++index) {
        if (VariantsEqual(recordValue, conditionValue.ArrayElement(index))) {
            return true;
        }
    }
    return false;
}

bool TuiFilterInListOperator::AcceptsValue(const rtl::Variant& value) const {
    return value.IsArray();
}

rtl::UnicodeString TuiFilterInListOperator::GetCaption() const {
    return GetFilterResourceString(uiSFilterOperatorInList);
}

rtl::UnicodeString TuiFilterInListOperator::GetSign() const {
    return u"IN";
}

bool TuiFilterInListOperator::HasDescription() const {
    return true;
}

bool TuiFilterInListOperator::BuildsOwnExpression() const {
    return Criteria().ExpandIn();
}

rtl::UnicodeString TuiFilterNotInListOperator::BuildExpressionText(const rtl::Variant& value) const {
    return Negated(TuiFilterInListOperator::BuildExpressionText(value));
}

bool TuiFilterNotInListOperator::Matches(const rtl::Variant& recordValue, const rtl::Variant& conditionValue) const {
    return !TuiFilterInListOperator::Matches(recordValue, conditionValue);
}

rtl::UnicodeString TuiFilterNotInListOperator::GetCaption() const {
    return GetFilterResourceString(uiSFilterOperatorNotInList);
}

rtl::UnicodeString TuiFilterNotInListOperator::GetSign() const {
    return u"NOT IN";
}

// Blanks

void TuiFilterNullOperator::AdjustDisplayValue(rtl::UnicodeString& text) const {
    if (Criteria().Options().Contains(fcoShowOperatorDescription)) {
        // With descriptions shown, the caption already says the value is blank, so no display text
        // is kept.
        text.clear();
    }
}

bool TuiFilterNullOperator::Matches(const rtl::Variant& recordValue, const rtl::Variant&) const {
    // The condition's value is ignored, and blankness is judged by the condition's own null test.
    return Condition().IsNullValue(recordValue);
}

rtl::UnicodeString TuiFilterNullOperator::GetCaption() const {
    return GetFilterResourceString(uiSFilterOperatorIsNull);
}

bool TuiFilterNullOperator::IsNullTest() const {
    return true;
}

bool TuiFilterNotNullOperator::Matches(const rtl::Variant& recordValue, const rtl::Variant& conditionValue) const {
    return !TuiFilterNullOperator::Matches(recordValue, conditionValue);
}

rtl::UnicodeString TuiFilterNotNullOperator::GetCaption() const {
    return GetFilterResourceString(uiSFilterOperatorIsNotNull);
}

rtl::UnicodeString TuiFilterNotNullOperator::GetSign() const {
    return u"<>";
}

// Date ranges

namespace {

// The 1st of the month months after that of the day.
rtl::TDateTime MonthStartAfter(rtl::TDateTime day, int32_t months) {
    const rtl::TDateParts date = rtl::DecodeDate(day);
    const int32_t index = date.Year * 12 + (date.Month - 1) + months;
    return rtl::EncodeDate(index / 12, index % 12 + 1, 1);
}

rtl::TDateTime YearStartAfter(rtl::TDateTime day, int32_t years) {
    return rtl::EncodeDate(rtl::DecodeDate(day).Year + years, 1, 1);
}

// The first day of the day's week, as the locale counts weeks.
rtl::TDateTime WeekStartOf(rtl::TDateTime day) {
    return WeekStartDate(day, GetFirstDayOfWeek());
}

} // namespace

rtl::UnicodeString TuiFilterDateOperator::BuildExpressionText(const rtl::Variant&) const {
    const rtl::UnicodeString field = Condition().FieldNameText();
    rtl::UnicodeString text;
    if (FRange.Start) {
        // The range was cached by PrepareDateRange, and the value argument plays no part. For
        // Today on day D this gives "(F >= 'D') AND (F < 'D+1')", with the end exclusive. An open
        // end, as in past or future, drops its comparison.
        text = u"(" + field + u" >= " + ValueToExpressionText(rtl::Variant::FromDateTime(*FRange.Start)) + u")";
    }
    if (FRange.End) {
        text += (text.empty() ? u"" : u" AND ") +
                (u"(" + field + u" < " + ValueToExpressionText(rtl::Variant::FromDateTime(*FRange.End)) + u")");
    }
    return text;
}

void TuiFilterDateOperator::AdjustDisplayValue(rtl::UnicodeString& text) const {
    text.clear();
}

void TuiFilterDateOperator::PrepareDateRange(rtl::TDateTime today) {
    // Any time of day is cut off first, so every call on the same day reuses the cached range.
    today = DateTruncToDay(today);
    if (today == FRangeDay) {
        return;
    }
    FRange = DateRangeOn(today);
    FRangeDay = today;
}

bool TuiFilterDateOperator::Matches(const rtl::Variant& recordValue, const rtl::Variant&) const {
    rtl::TDateTime date = 0;
    // Blank values and values not readable as dates never match, not even the open-ended ranges.
    if (Condition().IsNullValue(recordValue) || !TryFilterValueAsDate(recordValue, date)) {
        return false;
    }
    // The range is half-open: Start is included and End is excluded, and a missing side is
    // unbounded.
    return (!FRange.Start || *FRange.Start <= date) && (!FRange.End || date < *FRange.End);
}

rtl::UnicodeString TuiFilterDateOperator::GetSign() const {
    // Date operators have no sign, so the caption serves as one. BuildsOwnExpression below means
    // the expression never uses it.
    return GetCaption();
}

bool TuiFilterDateOperator::BuildsOwnExpression() const {
    return true;
}

TuiFilterDateRange TuiFilterLastNDaysOperator::DateRangeOn(rtl::TDateTime day) const {
    // For 7 days on day D: with today included the range is [D-6, D+1), otherwise [D-7, D).
    const rtl::TDateTime end = FilterNDaysIncludeToday ? day + 1 : day;
    return {end - DayCount(), end};
}

TuiFilterDateRange TuiFilterNextNDaysOperator::DateRangeOn(rtl::TDateTime day) const {
    // For 7 days on day D: with today included the range is [D, D+7), otherwise [D+1, D+8).
    const rtl::TDateTime start = FilterNDaysIncludeToday ? day : day + 1;
    return {start, start + DayCount()};
}

rtl::UnicodeString TuiFilterYesterdayOperator::GetCaption() const {
    return GetFilterResourceString(uiSFilterOperatorYesterday);
}

TuiFilterDateRange TuiFilterYesterdayOperator::DateRangeOn(rtl::TDateTime day) const {
    return {day - 1, day};
}

rtl::UnicodeString TuiFilterTodayOperator::GetCaption() const {
    return GetFilterResourceString(uiSFilterOperatorToday);
}

TuiFilterDateRange TuiFilterTodayOperator::DateRangeOn(rtl::TDateTime day) const {
    return {day, day + 1};
}

rtl::UnicodeString TuiFilterTomorrowOperator::GetCaption() const {
    return GetFilterResourceString(uiSFilterOperatorTomorrow);
}

TuiFilterDateRange TuiFilterTomorrowOperator::DateRangeOn(rtl::TDateTime day) const {
    return {day + 1, day + 2};
}

rtl::UnicodeString TuiFilterLast7DaysOperator::GetCaption() const {
    return GetFilterResourceString(uiSFilterOperatorLast7Days);
}

rtl::UnicodeString TuiFilterLastWeekOperator::GetCaption() const {
    return GetFilterResourceString(uiSFilterOperatorLastWeek);
}

TuiFilterDateRange TuiFilterLastWeekOperator::DateRangeOn(rtl::TDateTime day) const {
    const rtl::TDateTime week = WeekStartOf(day);
    // This covers the whole week before the one holding the day, not the seven days up to it.
    return {week - 7, week};
}

rtl::UnicodeString TuiFilterLast14DaysOperator::GetCaption() const {
    return GetFilterResourceString(uiSFilterOperatorLast14Days);
}

rtl::UnicodeString TuiFilterLastTwoWeeksOperator::GetCaption() const {
    return GetFilterResourceString(uiSFilterOperatorLastTwoWeeks);
}

TuiFilterDateRange TuiFilterLastTwoWeeksOperator::DateRangeOn(rtl::TDateTime day) const {
    const rtl::TDateTime week = WeekStartOf(day);
    return {week - 14, week};
}

rtl::UnicodeString TuiFilterLast30DaysOperator::GetCaption() const {
    return GetFilterResourceString(uiSFilterOperatorLast30Days);
}

rtl::UnicodeString TuiFilterLastMonthOperator::GetCaption() const {
    return GetFilterResourceString(uiSFilterOperatorLastMonth);
}

TuiFilterDateRange TuiFilterLastMonthOperator::DateRangeOn(rtl::TDateTime day) const {
    // For a day in month 1 of year Y, this runs from year Y-1 month 12 day 1 up to the first day
    // of month 1 of year Y.
    return {MonthStartAfter(day, -1), MonthStartAfter(day, 0)};
}

rtl::UnicodeString TuiFilterLastYearOperator::GetCaption() const {
    return GetFilterResourceString(uiSFilterOperatorLastYear);
}

TuiFilterDateRange TuiFilterLastYearOperator::DateRangeOn(rtl::TDateTime day) const {
    return {YearStartAfter(day, -1), YearStartAfter(day, 0)};
}

rtl::UnicodeString TuiFilterInPastOperator::GetCaption() const {
    return GetFilterResourceString(uiSFilterOperatorPast);
}

TuiFilterDateRange TuiFilterInPastOperator::DateRangeOn(rtl::TDateTime day) const {
    // There is no start, and today itself is excluded.
    return {std::nullopt, day};
}

rtl::UnicodeString TuiFilterThisWeekOperator::GetCaption() const {
    return GetFilterResourceString(uiSFilterOperatorThisWeek);
}

TuiFilterDateRange TuiFilterThisWeekOperator::DateRangeOn(rtl::TDateTime day) const {
    const rtl::TDateTime week = WeekStartOf(day);
    return {week, week + 7};
}

rtl::UnicodeString TuiFilterThisMonthOperator::GetCaption() const {
    return GetFilterResourceString(uiSFilterOperatorThisMonth);
}

TuiFilterDateRange TuiFilterThisMonthOperator::DateRangeOn(rtl::TDateTime day) const {
    return {MonthStartAfter(day, 0), MonthStartAfter(day, 1)};
}

rtl::UnicodeString TuiFilterThisYearOperator::GetCaption() const {
    return GetFilterResourceString(uiSFilterOperatorThisYear);
}

TuiFilterDateRange TuiFilterThisYearOperator::DateRangeOn(rtl::TDateTime day) const {
    return {YearStartAfter(day, 0), YearStartAfter(day, 1)};
}

rtl::UnicodeString TuiFilterNext7DaysOperator::GetCaption() const {
    return GetFilterResourceString(uiSFilterOperatorNext7Days);
}

rtl::UnicodeString TuiFilterNextWeekOperator::GetCaption() const {
    return GetFilterResourceString(uiSFilterOperatorNextWeek);
}

TuiFilterDateRange TuiFilterNextWeekOperator::DateRangeOn(rtl::TDateTime day) const {
    const rtl::TDateTime week = WeekStartOf(day);
    return {week + 7, week + 14};
}

rtl::UnicodeString TuiFilterNext14DaysOperator::GetCaption() const {
    return GetFilterResourceString(uiSFilterOperatorNext14Days);
}

rtl::UnicodeString TuiFilterNextTwoWeeksOperator::GetCaption() const {
    return GetFilterResourceString(uiSFilterOperatorNextTwoWeeks);
}

TuiFilterDateRange TuiFilterNextTwoWeeksOperator::DateRangeOn(rtl::TDateTime day) const {
    const rtl::TDateTime week = WeekStartOf(day);
    // The current week is skipped, so the range covers the two weeks after it.
    return {week + 7, week + 21};
}

rtl::UnicodeString TuiFilterNext30DaysOperator::GetCaption() const {
    return GetFilterResourceString(uiSFilterOperatorNext30Days);
}

rtl::UnicodeString TuiFilterNextMonthOperator::GetCaption() const {
    return GetFilterResourceString(uiSFilterOperatorNextMonth);
}

TuiFilterDateRange TuiFilterNextMonthOperator::DateRangeOn(rtl::TDateTime day) const {
    return {MonthStartAfter(day, 1), MonthStartAfter(day, 2)};
}

rtl::UnicodeString TuiFilterNextYearOperator::GetCaption() const {
    return GetFilterResourceString(uiSFilterOperatorNextYear);
}

TuiFilterDateRange TuiFilterNextYearOperator::DateRangeOn(rtl::TDateTime day) const {
    return {YearStartAfter(day, 1), YearStartAfter(day, 2)};
}

rtl::UnicodeString TuiFilterInFutureOperator::GetCaption() const {
    return GetFilterResourceString(uiSFilterOperatorFuture);
}

TuiFilterDateRange TuiFilterInFutureOperator::DateRangeOn(rtl::TDateTime day) const {
    // The range begins tomorrow, so today is in neither past nor future.
    return {day + 1, std::nullopt};
}

void CheckFilterOperatorKind(TuiFilterOperatorKind kind) {
    // Every value at or beyond the kind count is refused, including those that index past the date
    // table.
    if (kind >= uiFilterOperatorKindCount) {
        throw EuxException(u"Invalid filter operator kind");
    }
}

namespace {

// The classes of the date kinds, in kind order from fokYesterday.
const std::array<const rtl::TMetaclass*, fokInFuture - fokYesterday + 1> dateOperatorClasses = {
    &TuiFilterYesterdayOperator::StaticClass(),    &TuiFilterTodayOperator::StaticClass(),
    &TuiFilterTomorrowOperator::StaticClass(),     &TuiFilterLast7DaysOperator::StaticClass(),
    &TuiFilterLastWeekOperator::StaticClass(),     &TuiFilterLast14DaysOperator::StaticClass(),
    &TuiFilterLastTwoWeeksOperator::StaticClass(), &TuiFilterLast30DaysOperator::StaticClass(),
    &TuiFilterLastMonthOperator::StaticClass(),    &TuiFilterLastYearOperator::StaticClass(),
    &TuiFilterInPastOperator::StaticClass(),       &TuiFilterThisWeekOperator::StaticClass(),
    &TuiFilterThisMonthOperator::StaticClass(),    &TuiFilterThisYearOperator::StaticClass(),
    &TuiFilterNext7DaysOperator::StaticClass(),    &TuiFilterNextWeekOperator::StaticClass(),
    &TuiFilterNext14DaysOperator::StaticClass(),   &TuiFilterNextTwoWeeksOperator::StaticClass(),
    &TuiFilterNext30DaysOperator::StaticClass(),   &TuiFilterNextMonthOperator::StaticClass(),
    &TuiFilterNextYearOperator::StaticClass(),     &TuiFilterInFutureOperator::StaticClass(),
};

} // namespace

const rtl::TMetaclass& FilterOperatorClass(TuiFilterOperatorKind kind, bool valueIsNull) {
    switch (kind) {
    case fokEqual:
    case fokLike:
        // With a null value, Equal and Like become a blank test, and NotEqual and NotLike below
        // become a non-blank test.
        if (valueIsNull) {
            return TuiFilterNullOperator::StaticClass();
        }
        return kind == fokEqual ? TuiFilterEqualOperator::StaticClass() : TuiFilterLikeOperator::StaticClass();
    case fokNotEqual:
    case fokNotLike:
        if (valueIsNull) {
            return TuiFilterNotNullOperator::StaticClass();
        }
        return kind == fokNotEqual ? TuiFilterNotEqualOperator::StaticClass() : TuiFilterNotLikeOperator::StaticClass();
    case fokLess:
        return TuiFilterLessOperator::StaticClass();
    case fokLessEqual:
        return TuiFilterLessEqualOperator::StaticClass();
    case fokGreater:
        return TuiFilterGreaterOperator::StaticClass();
    case fokGreaterEqual:
        return TuiFilterGreaterEqualOperator::StaticClass();
    case fokBetween:
        return TuiFilterBetweenOperator::StaticClass();
    case fokNotBetween:
        return TuiFilterNotBetweenOperator::StaticClass();
    case fokInList:
        return TuiFilterInListOperator::StaticClass();
    case fokNotInList:
        return TuiFilterNotInListOperator::StaticClass();
    default:
        // Every kind before fokYesterday has its own case above, so only date kinds or invalid
        // values reach here. Invalid values throw before the table is indexed.
        CheckFilterOperatorKind(kind);
        return *dateOperatorClasses[kind - fokYesterday];
    }
}

rtl::UnicodeString FilterOperatorKindCaption(TuiFilterOperatorKind kind) {
    // An invalid kind yields an empty caption here, whereas FilterOperatorClass throws for one.
    if (kind >= uiFilterOperatorKindCount) {
        return {};
    }
    return GetFilterResourceString(*operatorKindCaptions[kind]);
}

} // namespace ui
