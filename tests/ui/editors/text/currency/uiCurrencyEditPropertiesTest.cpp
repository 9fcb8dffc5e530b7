/*
 * Tests the currency editor's properties: default and assigned decimal places, Assign, reading
 * typed text into values, the display and edit texts, and painting a grid cell. Two seeded random
 * sweeps compare GetDisplayText with FormatFloat applied to the amount's double, and with
 * ReadCellDisplayText under many settings. CurrencyCell builds view data from the properties and a
 * fixed style. It then runs Calculate, ApplyDisplayValue and Paint in that order on a test canvas,
 * whose ink is measured.
 */
#include "ui/editors/text/currency/uiCurrencyEditProperties.h"

#include "rtl/numbers/Currency.h"
#include "rtl/numbers/FormatSettings.h"
#include "rtl/numbers/NumberFormat.h"
#include "rtl/text/CodePages.h"
#include "rtl/variants/VariantConversions.h"
#include "tests/support/TestSupport.h"
#include "tests/ui/editors/framework/EditorPaintingSupport.h"
#include "ui/editors/text/textedit/uiTextEditViewData.h"
#include "ui/editors/text/textedit/uiTextEditViewInfo.h"
#include "vcl/graphics/Colors.h"

#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

// Runs with '.' decimals, ',' thousands and two currency digits, whatever the machine's locale says.
class CurrencyEditProperties : public ::testing::Test {
protected:
    test_support::TInvariantFormatSettings InvariantSettings;
    // The count is set after the invariant settings member has been built, so every test starts
    // with two currency decimals.
    void SetUp() override { rtl::FormatSettings().CurrencyDecimals = 2; }

    ui::TuiCurrencyEditProperties Properties{nullptr};
};

TEST_F(CurrencyEditProperties, StartsNullableValidatingOnEnterWithTheLocaleDigits) {
    EXPECT_TRUE(Properties.Nullable());
    EXPECT_TRUE(Properties.NullString().empty());
    EXPECT_FALSE(Properties.UseThousandSeparator());
    EXPECT_TRUE(Properties.ValidateOnEnter());
    EXPECT_FALSE(Properties.IsDecimalPlacesAssigned());
    // While unassigned, the decimal places follow the global format settings live: 2, then 3 after
    // the change, until SetDecimalPlaces fixes them at 1.
    EXPECT_EQ(Properties.DecimalPlaces(), 2);
    rtl::FormatSettings().CurrencyDecimals = 3;
    EXPECT_EQ(Properties.DecimalPlaces(), 3);
    Properties.SetDecimalPlaces(1);
    EXPECT_EQ(Properties.DecimalPlaces(), 1);
    EXPECT_TRUE(Properties.IsDecimalPlacesAssigned());
    EXPECT_TRUE(Properties.SupportsRange());
    EXPECT_TRUE(Properties.UsesThousandSeparator(false) == Properties.UseThousandSeparator());
    Properties.SetUseThousandSeparator(true);
    // UsesThousandSeparator(false) mirrors the property; with the argument true it reports no
    // separator even though the property is set.
    EXPECT_TRUE(Properties.UsesThousandSeparator(false));
    EXPECT_FALSE(Properties.UsesThousandSeparator(true));
}

// Whether the decimals were set here is a flag of the assigned values: each change is told once, restoring the
// defaults clears it, and assigned values copied from others bring it along.
TEST_F(CurrencyEditProperties, TheDecimalsAssignedFlagIsOneOfTheAssignedValues) {
    const auto* values = dynamic_cast<const ui::TuiCurrencyEditPropertiesValues*>(
        &static_cast<ui::TuiCustomEditProperties&>(Properties).AssignedValues());
    ASSERT_NE(values, nullptr);
    int changes = 0;
    Properties.SetOnPropertiesChanged([&](rtl::TObject*) { ++changes; });
    Properties.SetDecimalPlaces(3);
    Properties.SetDecimalPlaces(3);
    // Setting the same value again raises no second notification.
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(values->DecimalPlaces());
    Properties.RestoreDefaults();
    EXPECT_FALSE(Properties.IsDecimalPlacesAssigned());
    EXPECT_EQ(Properties.DecimalPlaces(), 2);
    ui::TuiCurrencyEditPropertiesValues copied(nullptr);
    copied.SetDecimalPlaces(true);
    Properties.SetAssignedValues(copied);
    EXPECT_TRUE(Properties.IsDecimalPlacesAssigned());
    // RestoreDefaults cleared only the flag; the stored 3 returns as soon as copied assigned
    // values set the flag again.
    EXPECT_EQ(Properties.DecimalPlaces(), 3) << "the value set before";
}

TEST_F(CurrencyEditProperties, AssignCopiesDecimalsOnlyWhenTheSourceAssignedThem) {
    ui::TuiCurrencyEditProperties source{nullptr};
    source.SetNullable(false);
    source.SetNullString(u"none");
    source.SetUseThousandSeparator(true);
    Properties.SetDecimalPlaces(4);
    // The source never assigned decimals, so Assign removes the 4 set here, and the count returns
    // to the locale's 2; the other settings are copied as they are.
    Properties.Assign(&source);
    EXPECT_FALSE(Properties.IsDecimalPlacesAssigned());
    EXPECT_EQ(Properties.DecimalPlaces(), 2);
    EXPECT_FALSE(Properties.Nullable());
    EXPECT_EQ(Properties.NullString(), u"none");
    EXPECT_TRUE(Properties.UseThousandSeparator());
    source.SetDecimalPlaces(0);
    // An assigned 0 counts as assigned and is copied.
    Properties.Assign(&source);
    EXPECT_TRUE(Properties.IsDecimalPlacesAssigned());
    EXPECT_EQ(Properties.DecimalPlaces(), 0);
}

TEST_F(CurrencyEditProperties, AnEmptyOrUnreadableTextIsNullOrACurrencyZero) {
    const char16_t* blanks[] = {u"", u"n/a", u"1,5", u"12,34", u"abc"};
    Properties.SetNullString(u"n/a");
    // "1,5" and "12,34" use ',' as a thousands separator in places where it cannot group, so they
    // read as blanks. A blank gives Null while nullable, and a varCurrency zero otherwise.
    for (const char16_t* text : blanks) {
        rtl::Variant value = rtl::Variant(7.0);
        Properties.PrepareEditValue(text, value);
        EXPECT_TRUE(value.IsNull()) << rtl::UnicodeToUtf8(text);
        Properties.SetNullable(false);
        Properties.PrepareEditValue(text, value);
        EXPECT_EQ(value.VarType(), rtl::varCurrency) << rtl::UnicodeToUtf8(text);
        EXPECT_EQ(rtl::VarToDouble(value), 0.0);
        Properties.SetNullable(true);
    }
    rtl::Variant value;
    // A readable text yields a double, not a currency value, and its correct grouping commas are
    // accepted.
    Properties.PrepareEditValue(u"1,234.5", value);
    EXPECT_EQ(value.VarType(), rtl::varDouble);
    EXPECT_EQ(rtl::VarToDouble(value), 1234.5);
}

TEST_F(CurrencyEditProperties, CheckTextValueTakesTheTrimmedNumberAndRefusesOtherText) {
    const struct {
        const char16_t* text;
        bool valid;
        double number;
    } cases[] = {
        {u" 12.5 ", true, 12.5}, {u"1,234.5", true, 1234.5}, {u"-3", true, -3},  {u"1,5", false, 0},
        {u"12,34", false, 0},    {u"x", false, 0},           {u"--1", false, 0},
    };
    // Surrounding spaces are trimmed and a doubled sign is refused; on success the variant is
    // replaced by the number.
    for (const auto& c : cases) {
        rtl::Variant value{rtl::UnicodeString(c.text)};
        EXPECT_EQ(Properties.CheckTextValue(value, false), c.valid) << rtl::UnicodeToUtf8(c.text);
        if (c.valid) {
            EXPECT_EQ(rtl::VarToDouble(value), c.number);
        }
    }
    // Four hundred nines are beyond any number and the text is refused.
    rtl::Variant huge{rtl::UnicodeString(400, u'9')};
    EXPECT_FALSE(Properties.CheckTextValue(huge, false));
}

TEST_F(CurrencyEditProperties, BlankValuesShowEmptyWhileEditingAndNullStringOrZeroOtherwise) {
    Properties.SetDisplayFormat(u"0.00;-0.00");
    Properties.SetNullString(u"-");
    rtl::Variant shown;
    // Null and the empty string behave alike: empty while editing, the null string when displayed,
    // and the display format's zero once not nullable.
    for (const rtl::Variant& blank : {rtl::Variant::Null(), rtl::Variant(rtl::UnicodeString())}) {
        Properties.PrepareDisplayValue(blank, shown, true);
        EXPECT_EQ(rtl::VarToStr(shown), u"");
        Properties.PrepareDisplayValue(blank, shown, false);
        EXPECT_EQ(rtl::VarToStr(shown), u"-");
        Properties.SetNullable(false);
        Properties.PrepareDisplayValue(blank, shown, false);
        EXPECT_EQ(rtl::VarToStr(shown), u"0.00");
        Properties.SetNullable(true);
    }
    Properties.PrepareDisplayValue(rtl::Variant(1234.5), shown, false);
    EXPECT_EQ(rtl::VarToStr(shown), u"1234.50");
}

// An amount is shown by its display format as its double would show: halves round away from zero, a negative that
// rounds to nothing shows the zero section, and an amount beyond 15 significant digits shows the double's digits.
TEST_F(CurrencyEditProperties, AnAmountShowsByTheDisplayFormatAsItsDoubleDoes) {
    std::vector<int64_t> scaledAmounts = {0,
                                          1,
                                          49,
                                          50,
                                          51,
                                          125,
                                          2675,
                                          5000,
                                          9999,
                                          15000,
                                          123456789,
                                          99999995000,
                                          999999999999999,
                                          1000000000000000,
                                          1234567890123456789};
    // The fixed seed makes the random amounts, and therefore any failure, the same on each run.
    std::mt19937_64 random(20261214);
    for (int i = 0; i < 2000; ++i) {
        // decades runs from 0 to 18, so limit goes up to 10^18, which still fits in int64; a limit
        // of 1 yields 0, and every third amount gets 50 added.
        const int64_t decades = static_cast<int64_t>(random() % 19);
        int64_t limit = 1;
        for (int64_t d = 0; d < decades; ++d) {
            limit *= 10;
        }
        scaledAmounts.push_back(static_cast<int64_t>(random() % static_cast<uint64_t>(limit)) + (i % 3 == 0 ? 50 : 0));
    }
    for (const char16_t* format :
         {u"0.00;-0.00", u"0.00", u"#,##0.00;(#,##0.00);-", u"0", u"0.0000", u"0.#", u";;", u"0.00E+00", u"\$0.00"}) {
        Properties.SetDisplayFormat(format);
        for (const int64_t scaled : scaledAmounts) {
            for (const int64_t signedScaled : {scaled, -scaled}) {
                const rtl::Variant amount(rtl::Currency::FromScaled(signedScaled));
                EXPECT_EQ(Properties.GetDisplayText(amount, true),
                          rtl::FormatFloat(format, rtl::VarToDouble(amount), rtl::FormatSettings()))
                    << rtl::UnicodeToUtf8(format) << " " << signedScaled;
            }
        }
    }
}

// Data whose display format and texts are its own: the properties show the value's own text.
class TDataFormattedProvider final : public ui::TuiCustomEditDefaultValuesProvider {
public:
    TDataFormattedProvider() : TuiCustomEditDefaultValuesProvider(nullptr) {}
    // The provider supplies its own format "0.000" and claims custom display texts, so the
    // properties show the value's own text.
    rtl::UnicodeString DefaultDisplayFormat() override { return u"0.000"; }
    bool IsDisplayFormatDefined(bool) override { return true; }
    bool HasCustomDisplayText() override { return true; }
};

// A cell's text written over one string, as a column's best fit reads every record's, is GetDisplayText's, for
// amounts and for every other value and setting (a text from an earlier record never shows through).
TEST_F(CurrencyEditProperties, ACellsTextWrittenOverAStringIsTheDisplayText) {
    std::vector<rtl::Variant> values = {rtl::Variant::Null(),
                                        rtl::Variant(rtl::UnicodeString()),
                                        rtl::Variant(rtl::UnicodeString(u"12.5")),
                                        rtl::Variant(rtl::UnicodeString(u"abc")),
                                        rtl::Variant(1234.5),
                                        rtl::Variant(int32_t{-7}),
                                        rtl::Variant::FromDateTime(45000.0),
                                        rtl::Variant(rtl::Currency::FromScaled(999'999'999'999'999)),
                                        rtl::Variant(rtl::Currency::FromScaled(1'000'000'000'000'000)),
                                        rtl::Variant(rtl::Currency::FromScaled(-1'000'000'000'000'000)),
                                        rtl::Variant(rtl::Currency::FromScaled(-49)),
                                        rtl::Variant(rtl::Currency::FromScaled(0))};
    std::mt19937_64 random(20261214);
    for (int i = 0; i < 500; ++i) {
        // The remainder stays below 10^17 and a right shift by 0 to 55 bits spreads the sizes from
        // tiny to large; odd rows are negated.
        const auto scaled = static_cast<int64_t>(random() % 100'000'000'000'000'000ULL) >> (random() % 56);
        values.emplace_back(rtl::Currency::FromScaled(i % 2 == 0 ? scaled : -scaled));
    }
    TDataFormattedProvider provider;
    const std::pair<const char*, std::function<void(ui::TuiCurrencyEditProperties&)>> settings[] = {
        {"the default format", [](ui::TuiCurrencyEditProperties&) {}},
        {"the grid's format", [](auto& p) { p.SetDisplayFormat(u"0.00;-0.00"); }},
        {"thousands and a zero section", [](auto& p) { p.SetDisplayFormat(u"#,##0.00;(#,##0.00);-"); }},
        {"a literal in upper case",
         [](auto& p) {
             p.SetDisplayFormat(u"\"cny \"0.00");
             p.SetCharCase(vcl::ecUpperCase);
         }},
        {"a password", [](auto& p) { p.SetEchoMode(ui::eemPassword); }},
        {"not nullable", [](auto& p) { p.SetNullable(false); }},
        {"a null string", [](auto& p) { p.SetNullString(u"-"); }},
        {"the data's own texts", [&provider](auto& p) { p.AssignDefaultValuesProvider(&provider); }},
        {"a provider without texts of its own",
         [](auto& p) {
             // The provider is a function-local static, so it persists across calls to this
             // setting.
             static ui::TuiCustomEditDefaultValuesProvider plain(nullptr);
             p.AssignDefaultValuesProvider(&plain);
         }},
    };
    // One string starts as forty 'x' characters and is reused for every value, so any leftover
    // character from a longer earlier text would fail the comparison.
    rtl::UnicodeString text(40, u'x');
    for (const auto& [name, set] : settings) {
        // Each setting starts from fresh properties, so no setting carries over into the next.
        ui::TuiCurrencyEditProperties properties(nullptr);
        set(properties);
        for (const rtl::Variant& value : values) {
            SCOPED_TRACE(std::string(name) + " " + rtl::UnicodeToUtf8(rtl::VarToStr(value)));
            properties.ReadCellDisplayText(value, text);
            ASSERT_EQ(rtl::UnicodeToUtf8(text), rtl::UnicodeToUtf8(properties.GetDisplayText(value, true)));
        }
        properties.AssignDefaultValuesProvider(nullptr);
    }
}

TEST_F(CurrencyEditProperties, AValueTheFormatsCannotTakeShowsAsItIsOrEmptyWhileEditing) {
    Properties.SetDisplayFormat(u"0.00;-0.00");
    const rtl::Variant date = rtl::Variant::FromDateTime(45000.0);
    rtl::Variant shown;
    Properties.PrepareDisplayValue(date, shown, false);
    // A date fits none of the formats; when not editing it passes through with its own variant
    // type.
    EXPECT_EQ(shown.VarType(), date.VarType());
    Properties.PrepareDisplayValue(date, shown, true);
    EXPECT_EQ(rtl::VarToStr(shown), u"");
}

TEST_F(CurrencyEditProperties, TheEditFormGroupsThousandsOnlyWithTheThousandSeparator) {
    rtl::Variant shown;
    Properties.PrepareDisplayValue(rtl::Variant(1234567.5), shown, true);
    // Without the thousands separator the edit text has no grouping; with it, the text is grouped
    // and CheckTextValue(text, true) reads it back exactly.
    EXPECT_EQ(rtl::VarToStr(shown), u"1234567.5");
    Properties.SetUseThousandSeparator(true);
    Properties.PrepareDisplayValue(rtl::Variant(1234567.5), shown, true);
    EXPECT_EQ(rtl::VarToStr(shown), u"1,234,567.5");
    rtl::Variant text = shown;
    ASSERT_TRUE(Properties.CheckTextValue(text, true));
    EXPECT_EQ(rtl::VarToDouble(text), 1234567.5);
}

// The grid's amount cell: right-aligned, vertically centred, "0.00;-0.00", painted without any control.
class CurrencyCell : public CurrencyEditProperties {
protected:
    void SetUp() override {
        CurrencyEditProperties::SetUp();
        Properties.GetAlignment().SetHorz(vcl::taRightJustify);
        Properties.GetAlignment().SetVert(ui::taVCenter);
        Properties.SetDisplayFormat(u"0.00;-0.00");
        // The style ignores the default controller, so only the border, colours and font set here
        // decide the painting.
        Style.SetIgnoresDefaultController(true);
        Style.SetBorderStyle(ui::ebsNone);
        Style.SetColor(vcl::clWhite);
        Style.SetTextColor(vcl::clBlack);
        Style.Font().SetName(u"Tahoma");
        Style.Font().SetSize(8);
        // The view data is created once per test; each Paint call reuses it with the shared Info.
        Data = Properties.CreateViewData(Style, true);
    }

    std::unique_ptr<ui_test::TCanvasSurface> Paint(const rtl::Variant& value) {
        // Calculate lays out the fixed 69 × 24 cell first. ApplyDisplayValue then puts the value's
        // text into Info, and Info.Paint draws it.
        auto on = std::make_unique<ui_test::TCanvasSurface>(CellWidth, CellHeight);
        Data->Calculate(on->Canvas, {0, 0, CellWidth, CellHeight}, false, Info, {}, std::nullopt, {-1, -1});
        Data->ApplyDisplayValue(on->Canvas, value, Info);
        Info.Paint(on->Canvas);
        return on;
    }

    static constexpr int CellWidth = 69;
    static constexpr int CellHeight = 24;
    ui::TuiEditStyle Style{nullptr, false};
    std::unique_ptr<ui::TuiCustomEditViewData> Data;
    ui::TuiCustomTextEditViewInfo Info;
};

TEST_F(CurrencyCell, AmountsShowTwoDecimalsAtTheRightEdgeVerticallyCentred) {
    const struct {
        rtl::Variant value;
        const char16_t* text;
    } cases[] = {{rtl::Variant(1234.5), u"1234.50"}, {rtl::Variant(-3.0), u"-3.00"}};
    for (const auto& c : cases) {
        auto on = Paint(c.value);
        EXPECT_EQ(Info.Text, c.text);
        const vcl::TRect ink = ui_test::InkBounds(on->Surface, vcl::clBlack);
        ASSERT_FALSE(ink.IsEmpty()) << rtl::UnicodeToUtf8(c.text);
        // Right alignment shows as ink ending within six pixels of the right edge; starting past a
        // quarter of the width rules out text that merely fills the cell.
        EXPECT_GT(ink.Right, CellWidth - 6);
        EXPECT_GT(ink.Left, CellWidth / 4);
        // The space above and the space below the ink differ by at most three pixels, so the text
        // is vertically centred.
        EXPECT_LE(std::abs((ink.Top - 0) - (CellHeight - ink.Bottom)), 3);
        auto again = Paint(c.value);
        // A second paint of the same value must give identical pixels, so painting leaves no state
        // behind.
        EXPECT_EQ(on->Surface.Pixels(), again->Surface.Pixels());
    }
}

TEST_F(CurrencyCell, NullPaintsTheNullStringOrZeroWhenNotNullable) {
    auto on = Paint(rtl::Variant::Null());
    // A nullable Null with no null string set paints nothing at all; once it is not nullable, it
    // shows the format's zero.
    EXPECT_EQ(Info.Text, u"");
    EXPECT_TRUE(ui_test::InkBounds(on->Surface, vcl::clBlack).IsEmpty());
    Properties.SetNullable(false);
    Paint(rtl::Variant::Null());
    EXPECT_EQ(Info.Text, u"0.00");
}

} // namespace
