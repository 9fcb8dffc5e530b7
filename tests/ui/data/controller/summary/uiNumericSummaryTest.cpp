// The fast fold of plain numbers against the Variant fold it stands in for: an OnSummary handler that changes nothing
// makes the summary fold every value as a Variant, and both must give the same values of the same types.

#include "../ControllerTestSupport.h"
#include "rtl/numbers/Currency.h"
#include "rtl/variants/VariantConversions.h"
#include "ui/data/controller/rows/uiDataControllerGroups.h"
#include "ui/data/controller/rows/uiDataControllerInfo.h"
#include "ui/data/controller/rows/uiDataGroups.h"
#include "ui/data/controller/summary/uiDataSummary.h"
#include "ui/data/values/uiReferenceValueTypes.h"
#include "ui/data/values/uiScalarValueTypes.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace ui {
namespace {

using rtl::Variant;
using test::Text;
using test::TTestDataController;

// The numeric type code after the text keeps values apart when they print alike, and Null and
// Empty get their own words.
std::string Describe(const Variant& value) {
    if (value.IsEmpty() || value.IsNull()) {
        return value.IsNull() ? "null" : "empty";
    }
    const rtl::UnicodeString text = rtl::VarToStr(value);
    return std::string(text.begin(), text.end()) + ":" + std::to_string(value.VarType());
}

// The argument is the scaled integer that Currency stores, not a decimal amount.
Variant Money(int64_t scaled) {
    return Variant(rtl::Currency::FromScaled(scaled));
}

struct TNumbersCase {
    const char* Name;
    TuiValueTypeClass ValueType;
    std::vector<Variant> Values;
};

// Two of these values exceed the currency range when added, so that case checks the overflow path.
constexpr int64_t NearestCurrencyLimit = std::numeric_limits<int64_t>::max() - 5;

// The cases cover a leading null, only nulls, negative zero, and floats whose sum depends on the
// order of additions, such as 1e16 followed by 1.0.
const std::vector<TNumbersCase> Cases = {
    {"integers", &TuiIntegerValueType::Instance(), {Variant(3), Variant(-7), Variant(3), Variant(12)}},
    {"one integer", &TuiIntegerValueType::Instance(), {Variant(41)}},
    {"integers after a null", &TuiIntegerValueType::Instance(), {Variant::Null(), Variant(5), Variant::Null()}},
    {"only nulls", &TuiIntegerValueType::Instance(), {Variant::Null(), Variant::Null()}},
    {"currency", &TuiCurrencyValueType::Instance(), {Money(12500), Money(-1), Variant::Null(), Money(7)}},
    {"currency beyond its range",
     &TuiCurrencyValueType::Instance(),
     {Money(NearestCurrencyLimit), Money(10), Money(-3), Money(NearestCurrencyLimit)}},
    {"floats",
     &TuiFloatValueType::Instance(),
     {Variant(0.1), Variant(0.2), Variant(-0.0), Variant(1e16), Variant(1.0)}},
    {"a negative zero after a null", &TuiFloatValueType::Instance(), {Variant::Null(), Variant(-0.0)}},
    {"floats and nulls", &TuiFloatValueType::Instance(), {Variant(2.5), Variant::Null(), Variant(-2.5), Variant(1e-9)}},
};

// Footer and group values as texts with their types.
std::vector<std::string> SummaryTexts(TTestDataController& controller) {
    // Recalculating first makes the run after the handler is set compute afresh rather than reuse
    // values.
    controller.Summary().Recalculate();
    std::vector<std::string> texts;
    for (int32_t index = 0; index < controller.Summary().FooterSummaryItems().Count(); ++index) {
        texts.push_back(Describe(controller.Summary().GetFooterSummaryValue(index)));
    }
    const TuiDataGroups& groups = controller.DataControllerInfo().Groups();
    for (int32_t group = 0; group < groups.GroupCount(); ++group) {
        // SummaryValues is only read when it is an array, and each index is offset by the array's
        // low bound.
        const Variant& values = groups.GetItem(group).SummaryValues;
        for (int32_t index = 0; values.IsArray() && index < values.ArrayCount(); ++index) {
            texts.push_back(Describe(values.ArrayElement(values.ArrayLowBound() + index)));
        }
    }
    return texts;
}

void PassEveryValueThrough(TuiDataSummaryItems& items) {
    // The handler leaves the out arguments unchanged, so only the presence of a handler differs
    // between the two runs.
    items.SetOnSummary([](TuiDataSummaryItems&, const TuiSummaryEventArguments&, TuiSummaryEventOutArguments&) {});
}

TEST(NumericSummary, PlainNumbersSumCountAndCompareAsTheVariantFoldDoes) {
    // skNone is included so that an item without a result is compared too.
    const TuiSummaryKind kinds[] = {skSum, skAverage, skCount, skMin, skMax, skNone};
    for (const TNumbersCase& numbers : Cases) {
        for (const bool ignoreNulls : {false, true}) {
            TTestDataController controller;
            controller.AddTypedItem(numbers.ValueType);
            controller.AddTypedItem(&TuiStringValueType::Instance());
            controller.BeginUpdate();
            for (size_t index = 0; index < numbers.Values.size(); ++index) {
                // Two groups whose levels fold across each other: a top group of two subgroups.
                controller.AddRecord({numbers.Values[index], Text(index % 2 ? "a" : "b")});
            }
            // The string item is grouped at level 0 and the value item at level 1, so every string
            // group holds nested value groups.
            controller.Groups().ChangeItemGroupIndex(1, 0);
            controller.Groups().ChangeItemGroupIndex(0, 1);
            TuiDataSummary& summary = controller.Summary();
            for (const TuiSummaryKind kind : kinds) {
                summary.FooterSummaryItems().AddItemForItem(0, spFooter).SetKind(kind);
                summary.DefaultGroupSummaryItems().AddItemForItem(0, spGroup).SetKind(kind);
            }
            // The options are set before EndUpdate, so the first calculation already uses them.
            summary.SetOptions(ignoreNulls ? TuiSummaryOptions{soNullIgnore} : TuiSummaryOptions{});
            controller.EndUpdate();
            const std::vector<std::string> fast = SummaryTexts(controller);
            PassEveryValueThrough(summary.FooterSummaryItems());
            PassEveryValueThrough(summary.DefaultGroupSummaryItems());
            // The first run has no handler and the second has one, so both are compared case by
            // case with and without nulls ignored.
            EXPECT_EQ(fast, SummaryTexts(controller)) << numbers.Name << (ignoreNulls ? ", nulls ignored" : "");
        }
    }
}

} // namespace
} // namespace ui
