// The import of sales lists written by openpyxl and LibreOffice: what each kind of cell becomes, the cells that
// cannot be taken, where the list ends, where it starts, the totals and the view's batch.

#include "app/invoice/SalesListImport.h"

#include "app/invoice/InvoiceExport.h"
#include "app/invoice/InvoiceRecords.h"
#include "app/invoice/RefusedCells.h"
#include "rtl/io/FileStream.h"
#include "rtl/io/FileUtils.h"
#include "rtl/text/CodePages.h"
#include "rtl/variants/VariantConversions.h"
#include "tests/app/AppTestSupport.h"
#include "tests/support/TestSupport.h"
#include "tests/support/ThreadStarts.h"
#include "xls/api/XLSSpreadsheet.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <initializer_list>
#include <iterator>
#include <new>
#include <string>
#include <system_error>
#include <vector>

namespace {

using test_support::Utf8;

std::string BadCell(int row, int col, const char* kind) {
    return "message: 第" + std::to_string(row) + "行第" + std::to_string(col) +
           "列数据格式错误，请参照模板填写开票清单表格。（" + kind + "）";
}

std::string RowsNotRead(int endRow, int rowsBelow) {
    return "warning: 第" + std::to_string(endRow) + "行没有商品名称，清单到此为止；其下还有" +
           std::to_string(rowsBelow) +
           "行没有导入。\r\n\r\n如果这些行也是要开票的商品，请删除空行或填写商品名称后重新导入。";
}

const char NoLines[] = "warning: 这个开票清单的表头下面没有商品行，没有导入任何数据。";

// The message of a cell refused for its value: "第3行第7列“税率”的值“13”" and what is wrong with it.
std::string RefusedValue(int row, int col, const char* caption, const std::string& value, const char* ending) {
    return "message: 第" + std::to_string(row) + "行第" + std::to_string(col) + "列“" + caption + "”的值“" + value +
           ending;
}

// The message of a cell refused for what it is, not for its value (a formula without its result, a cell of a merged
// area): "第3行第6列“金额(含税)”" and the ending; the record and item of a list whose header is in sheet row 1.
std::string RefusedCell(int32_t record, int32_t item, const char* caption, const char* ending) {
    return "message: 第" + std::to_string(record + 2) + "行第" + std::to_string(item) + "列“" + caption + "”" + ending;
}

const char RateEnding[] = "”不是有效的税率：税率写成0到1之间的小数，如13%写成0.13，请修改开票清单后重新导入。";
const char DateEnding[] = "”是日期或时间，不是数字，请修改开票清单后重新导入。";
const char NotANumberEnding[] = "”不是数字，这一列要填写数字，请修改开票清单后重新导入。";
const char ErrorEnding[] = "”是Excel的错误值（公式或引用的数据有错），请修改开票清单后重新导入。";
const char BooleanEnding[] = "”是Excel的逻辑值（TRUE或FALSE），不是这一列要填写的内容，请修改开票清单后重新导入。";
// Why the formulas of a box were not taken: saved without their results, or saved as 0 in a workbook that asks to be
// calculated when opened.
const char UncomputedEnding[] =
    "是公式，而这个工作簿没有保存公式的计算结果（由其他程序生成的工作簿常常如此），这些单元格没有导入。";
const char SavedZeroEnding[] = "是公式，工作簿中保存的结果是0，但这个工作簿要求在打开时重新计算公式（由其他程序生成的"
                               "工作簿常常如此），保存的0不一定是公式的计算结果，这些单元格没有导入。";

// The ending of the message of a number whose format the program does not follow, naming the format.
std::string UnfollowedEnding(const std::string& format) {
    return "”的数字格式“" + format +
           "”不能按Excel的显示方式转为文字，请把这个单元格的数字格式改为“常规”，或把它直接输入为文字后重新导入。";
}

// The note below the totals naming the lines left out of them.
std::string LeftOut(const char* rows) {
    return std::string("\r\n\r\n第") + rows + "行的金额或税率在导入时被拒绝，合计数不含这些行。";
}

// The message of a control character inside a text: its row, column, caption, name and code.
std::string ControlCharacter(int row, int col, const char* caption, const char* name, const char* code) {
    return "message: 第" + std::to_string(row) + "行第" + std::to_string(col) + "列“" + caption + "”中有" + name +
           "（" + code +
           "），开票文件中的文字不能有换行符、制表符等控制字符（在Excel中按Alt+Enter会输入换行符），"
           "请修改开票清单后重新导入。";
}

// The export's refusal of a value whose cell the import refused.
std::string RefusedAtImport(int row, const char* caption) {
    return "error: 第" + std::to_string(row) + "行“" + caption +
           "”的值在导入时被拒绝（导入时已提示原因），请修改开票清单后重新导入。";
}

class SalesListImport : public testing::Test {
protected:
    std::optional<app::TTotalsTexts> Import(std::string_view fixture, bool amountsIncludeTax, int32_t limitIndex = 4) {
        app::TSalesListImport import(Spreadsheet, Records, Refused, View, Messages);
        import.SetFewestRowsConvertedApart(FewestRowsConvertedApart);
        return import.Import(test_support::DataPath(fixture), amountsIncludeTax, limitIndex, u" 千万");
    }

    // The item's value as text, "Null" for Null.
    std::string Value(int32_t record, int32_t item) {
        const rtl::Variant value = Records.GetValue(record, item);
        return value.IsNull() ? "Null" : Utf8(rtl::VarToStr(value));
    }

    // A record's item and the text its value should give (Value).
    struct TExpectedValue {
        int32_t Record;
        int32_t Item;
        std::string Value;
    };
    // The text a refused cell holds, which the grid shows; "(not refused)" for another cell.
    std::string RefusedText(int32_t record, int32_t item) const {
        const rtl::UnicodeString* written = Refused.Written(record, item);
        return written != nullptr ? Utf8(*written) : "(not refused)";
    }
    // Whether the message was shown ("message: ...", "warning: ...").
    bool Contains(const std::string& message) const {
        return std::find(Messages.Shown.begin(), Messages.Shown.end(), message) != Messages.Shown.end();
    }
    void ExpectValues(std::initializer_list<TExpectedValue> values) {
        for (const TExpectedValue& v : values) {
            EXPECT_EQ(Value(v.Record, v.Item), v.Value) << "record " << v.Record << " item " << v.Item;
        }
    }

    xls::TXLSSpreadsheet Spreadsheet{nullptr};
    app::TInvoiceDataController Records;
    app::TRefusedCells Refused;
    app_test::TRecordingView View;
    app_test::TScriptedMessages Messages;
    int32_t FewestRowsConvertedApart = app::FewestRowsConvertedApart;
};

TEST_F(SalesListImport, EachKindOfCellIsStoredOrReportedOnce) {
    const std::optional<app::TTotalsTexts> totals = Import("app/cell-kinds.xlsx", true);

    // Text that is no number in the amount and rate columns, a text the deduction's Float cannot take, a text right
    // of column M and an amount too large for a Currency each give one message; a boolean and an error cell right of
    // column M give none. Row 9 has no product name: it ends the list, and row 10 is not read, which is said.
    // Each message of a value names the column's caption and the value, and says what the column wants; the totals
    // name the lines whose amount or rate was refused.
    ASSERT_EQ(Messages.Shown.size(), 7u);
    EXPECT_EQ(Messages.Shown[0], RefusedValue(4, 6, "金额(含税)", "abc", NotANumberEnding));
    EXPECT_EQ(Messages.Shown[1], RefusedValue(4, 7, "税率", "13%", RateEnding));
    EXPECT_EQ(Messages.Shown[2], RefusedValue(5, 13, "差额税计算扣除额", "无", NotANumberEnding));
    EXPECT_EQ(Messages.Shown[3], BadCell(6, 14, "String"));
    EXPECT_EQ(Messages.Shown[4], RefusedValue(7, 6, "金额(含税)", "1E+300",
                                              "”超出了金额的范围（绝对值要小于922337203685477.58），"
                                              "请修改开票清单后重新导入。"));
    EXPECT_EQ(Messages.Shown[5], RowsNotRead(9, 1));
    EXPECT_EQ(Messages.Shown[6], "information: 本开票清单合计数\r\n\r\n　含税金额合计：138.20\r\n"
                                 "不含税金额合计：122.72\r\n　　　税额合计：15.48" +
                                     LeftOut("4、7"));

    ASSERT_EQ(Records.GetRecordCount(), 7);
    ExpectValues({
        {0, app::iiLineNumber, "1"},
        {0, app::iiProductName, "甲"},
        {0, app::iiQuantity, "2"}, // a number in a text column, as general text
        {0, app::iiUnitPrice, "6.17"},
        {0, app::iiAmount, "12.35"}, // the text 12.345, converted and rounded
        {0, app::iiTaxRate, "0.13"},
        {0, app::iiModel, "Null"},
        {1, app::iiProductName, "123"},     // a product name given as a number
        {1, app::iiAmount, "12.35"},        // the number 12.345, rounded
        {1, app::iiTaxRate, "0.123456789"}, // a rate is stored unrounded
        {1, app::iiTaxCode, "1234567890123456789"},
        {2, app::iiAmount, "Null"},
        {2, app::iiTaxRate, "Null"},
        {3, app::iiAmount, "6"}, // a float formula's result
        {3, app::iiTaxRate, "0.06"},
        {3, app::iiDeduction, "Null"},
        {4, app::iiModel, "规格"}, // a string formula's result
        {4, app::iiAmount, "100"},
        {5, app::iiAmount, "Null"},
        {6, app::iiLineNumber, "7"},
        {6, app::iiQuantity, "2"},
        {6, app::iiAmount, "7.5"}, // a string formula's text 7.50 in the amount column, converted and summed
        {6, app::iiTaxRate, "0.13"},
    });
    EXPECT_EQ(Records.GetValue(0, app::iiLineNumber).VarType(), rtl::varInteger);
    EXPECT_EQ(Records.GetValue(0, app::iiAmount).VarType(), rtl::varCurrency);

    ASSERT_TRUE(totals);
    EXPECT_EQ(Utf8(totals->WithTax), "138.20");
    EXPECT_EQ(Utf8(totals->WithoutTax), "122.72");
    EXPECT_EQ(Utf8(totals->Tax), "15.48");
    EXPECT_EQ(View.Calls, (std::vector<std::string>{"begin", "end", "best fit"}));
}

// The invoicing software's importer takes numbers without an exponent: a quantity or a unit price typed as a number
// keeps a plain decimal (the general form made 0.000001 the text 1E-6, which the export refused as no number).
TEST_F(SalesListImport, AQuantityOrPriceOfAnyMagnitudeIsTakenAsAPlainDecimal) {
    ASSERT_TRUE(Import("app/tiny-and-huge-numbers.xlsx", false));
    ASSERT_EQ(Records.GetRecordCount(), 2);
    EXPECT_EQ(Value(0, app::iiQuantity), "1000000");
    EXPECT_EQ(Value(0, app::iiUnitPrice), "0.000001");
    EXPECT_EQ(Value(1, app::iiQuantity), "0.000005");
    EXPECT_EQ(Value(1, app::iiUnitPrice), "2000000000000000");

    app_test::TTempFolder folder;
    const rtl::UnicodeString fileName = folder.Path() + u"清单.xml";
    app::TInvoiceExport invoiceExport(Records, Refused, Messages);
    ASSERT_TRUE(invoiceExport.Export(fileName, {u"甲", u"", u"", u"", u"", u"", u"33.0"}, false))
        << Messages.Shown.back();
    const std::string file = app_test::ReadFileBytes(fileName);
    for (const char* element :
         {"<Sl>1000000</Sl>", "<Dj>0.000001</Dj>", "<Sl>0.000005</Sl>", "<Dj>2000000000000000</Dj>"}) {
        EXPECT_NE(file.find(element), std::string::npos) << element;
    }
}

TEST_F(SalesListImport, TaxExclusiveAmountsAddTheirTax) {
    const std::optional<app::TTotalsTexts> totals = Import("app/cell-kinds.xlsx", false);
    ASSERT_TRUE(totals);
    EXPECT_EQ(Utf8(totals->WithTax), "155.67");
    EXPECT_EQ(Utf8(totals->WithoutTax), "138.20");
    EXPECT_EQ(Utf8(totals->Tax), "17.47");
}

// The row below the end row is not read, but not without a word: the user learns which row ended the list and how
// many rows below it were left out. A name of ="" ends the list as an empty text does, also saved with XlsxWriter's
// stand-in 0 (before, a name refused as a result that may be none); below the end, a row of ="" and =" " counts for
// nothing, and a name saved without its result counts as a row left out.
TEST_F(SalesListImport, TheRowThatEndsTheListIsNeitherARecordNorCountedAndTheRowsBelowItAreNamed) {
    for (const char* fixture :
         {"app/end-by-missing-name.xlsx", "app/end-by-blank-name.xlsx", "app/end-by-blank-text-name.xlsx",
          "app/end-by-empty-formula-name.xlsx", "app/end-by-empty-formula-name.xls"}) {
        Messages.Shown.clear();
        const std::optional<app::TTotalsTexts> totals = Import(fixture, false);
        EXPECT_EQ(Records.GetRecordCount(), 2) << fixture;
        ASSERT_TRUE(totals) << fixture;
        EXPECT_EQ(Utf8(totals->WithoutTax), "300.00") << fixture << ": the end row's 300 and the row below are out";
        EXPECT_EQ(Utf8(totals->WithTax), "339.00") << fixture;
        ASSERT_EQ(Messages.Shown.size(), 2u) << fixture;
        EXPECT_EQ(Messages.Shown[0], RowsNotRead(4, 1)) << fixture;
    }
}

// A blank row in the middle of a list lost every line after it without a word.
TEST_F(SalesListImport, ABlankRowInTheListEndsItAndTheRowsBelowAreNamedOnce) {
    const std::optional<app::TTotalsTexts> totals = Import("app/blank-row-in-list.xlsx", true);
    ASSERT_EQ(Records.GetRecordCount(), 4);
    EXPECT_EQ(Value(3, app::iiProductName), "显示器");
    ASSERT_EQ(Messages.Shown.size(), 2u);
    EXPECT_EQ(Messages.Shown[0], RowsNotRead(6, 6));
    ASSERT_TRUE(totals);
    EXPECT_EQ(Utf8(totals->WithTax), "26841.50");
    EXPECT_EQ(Utf8(totals->WithoutTax), "23753.53");
    EXPECT_EQ(Utf8(totals->Tax), "3087.97");
}

TEST_F(SalesListImport, AHeaderBelowTheTopStillFillsTheRecordsFromTheFirst) {
    const std::optional<app::TTotalsTexts> totals = Import("app/header-below-top.xlsx", true);
    ASSERT_EQ(Records.GetRecordCount(), 2);
    EXPECT_EQ(Value(0, app::iiLineNumber), "3") << "the sheet row is kept";
    EXPECT_EQ(Value(0, app::iiProductName), "甲");
    EXPECT_EQ(Value(1, app::iiLineNumber), "4");
    EXPECT_EQ(Value(1, app::iiAmount), "226");
    ASSERT_TRUE(totals);
    EXPECT_EQ(Utf8(totals->WithoutTax), "300.00");
}

// A list written without the template's header row lost its first line, taken for the header, and the file without
// it was written with success. A first row whose amount or rate is a number, as a line's is (typed as a number or as
// a text), imports nothing and says the header is missing; a header below empty rows is still one
// (AHeaderBelowTheTopStillFillsTheRecordsFromTheFirst).
TEST_F(SalesListImport, AFirstRowHoldingALinesNumbersIsNoHeaderAndImportsNothing) {
    Records.SetRecordCount(3);
    for (const auto& [workbook, amountsIncludeTax] :
         {std::pair{"app/no-header-row.xlsx", true}, std::pair{"app/no-header-row.xlsx", false},
          std::pair{"app/no-header-row-texts.xlsx", true}}) {
        SCOPED_TRACE(workbook);
        Messages.Shown.clear();
        EXPECT_FALSE(Import(workbook, amountsIncludeTax));
        EXPECT_EQ(Records.GetRecordCount(), 0);
        EXPECT_EQ(Messages.Shown, std::vector<std::string>{
                                      std::string("error: 第1行应是表头（各列的标题），但它的“") +
                                      (amountsIncludeTax ? "金额(含税)" : "金额(不含税)") +
                                      "”是数字，像是一行商品：这个开票清单可能缺少表头行。为免漏开这一行，没有导入任何"
                                      "数据。\r\n\r\n请按模板在第一行商品的上面加上表头行后重新导入。"});
    }
}

// A list whose quantity and unit price columns were swapped went to the invoice with each in the other's place, its
// amounts still agreeing with them. A caption of a column of numbers that names another one, spaced out as forms space
// them ("单 价") or not, imports nothing and says which column holds what; captions of the user's own that name their
// own column, or none, are taken.
TEST_F(SalesListImport, ACaptionNamingAnotherColumnOfNumbersImportsNothing) {
    Records.SetRecordCount(3);
    EXPECT_FALSE(Import("app/swapped-columns.xlsx", true));
    EXPECT_EQ(Records.GetRecordCount(), 0);
    EXPECT_EQ(Messages.Shown,
              std::vector<std::string>{
                  "error: 第1行第4列的标题是“单 价”，按模板这一列应是“数量”：这个开票清单的列的顺序与模板的"
                  "不同，没有导入任何数据。\r\n\r\n请按模板的列的顺序（商品名称、规格型号、计量单位、"
                  "数量、单价、金额、税率、税收分类编码……）整理后重新导入。"});

    Messages.Shown.clear();
    ASSERT_TRUE(Import("app/own-captions.xlsx", true));
    ASSERT_EQ(Records.GetRecordCount(), 2);
    EXPECT_EQ(Value(1, app::iiQuantity), "10");
    EXPECT_EQ(Messages.Shown.size(), 1u) << "the totals only";
}

TEST_F(SalesListImport, ASheetWithOnlyAHeaderGivesNoRecordsAndSaysSo) {
    Records.SetRecordCount(3);
    EXPECT_FALSE(Import("app/header-only.xlsx", true));
    EXPECT_EQ(Records.GetRecordCount(), 0);
    EXPECT_EQ(Messages.Shown, std::vector<std::string>{NoLines});
    EXPECT_EQ(View.Calls, (std::vector<std::string>{"begin", "end"}));
}

// A workbook that is no sales list held the user in one message box per bad cell, thousands of them: after ten the
// user goes on without the rest of them, or stops the import.
TEST_F(SalesListImport, AfterTenBadCellsTheUserGoesOnWithoutTheirMessagesOrStops) {
    const std::string question = "question: 已有10个单元格的数据格式错误，这个工作表可能不是按照模板填写的开票清单。"
                                 "\r\n\r\n是否继续导入？选【是】继续导入，其余数据格式错误的单元格不再逐一提示；"
                                 "选【否】停止导入。";
    Messages.Answers = {true};
    const std::optional<app::TTotalsTexts> totals = Import("app/many-bad-cells.xlsx", false);
    ASSERT_EQ(Messages.Shown.size(), 12u) << "ten cells, the question and the totals";
    EXPECT_EQ(Messages.Shown[0], BadCell(2, 14, "String"));
    EXPECT_EQ(Messages.Shown[9], BadCell(2, 23, "String"));
    EXPECT_EQ(Messages.Shown[10], question);
    EXPECT_EQ(Records.GetRecordCount(), 12) << "the lines after the question are read";
    ASSERT_TRUE(totals);
    EXPECT_EQ(Utf8(totals->WithoutTax), "100.00");

    // Stopped while the first line's totals were being built: nothing of them is reported.
    Messages.Shown.clear();
    View.Calls.clear();
    Messages.Answers = {false};
    EXPECT_FALSE(Import("app/many-bad-cells.xlsx", false));
    ASSERT_EQ(Messages.Shown.size(), 11u);
    EXPECT_EQ(Messages.Shown[10], question);
    EXPECT_EQ(Records.GetRecordCount(), 0);
    EXPECT_EQ(View.Calls, (std::vector<std::string>{"begin", "end"}));
}

// The rows are converted on threads of their own and handed over in batches to be stored: a list of many batches is
// stored whole and in order, its cells that cannot be taken reported in their order and marked, and a stop at the
// question leaves nothing, wherever the converting has got to.
TEST_F(SalesListImport, AListOfManyBatchesOfRowsIsStoredInOrderAndAStopLeavesNothing) {
    FewestRowsConvertedApart = 0;
    Messages.Answers = {true};
    const std::optional<app::TTotalsTexts> totals = Import("app/many-lines.xlsx", false);
    ASSERT_EQ(Messages.Shown.size(), 12u) << "ten cells, the question and the totals";
    for (int line = 1; line <= 10; ++line) {
        EXPECT_EQ(Messages.Shown[static_cast<size_t>(line - 1)],
                  RefusedValue(line * 250 + 1, 6, "金额(不含税)", "金额", NotANumberEnding));
    }
    ASSERT_EQ(Records.GetRecordCount(), 2600);
    for (const int32_t record : {0, 510, 511, 512, 2047, 2048, 2598}) {
        ExpectValues({{record, app::iiLineNumber, std::to_string(record + 1)},
                      {record, app::iiAmount, std::to_string(record + 1)},
                      {record, app::iiOwnProductCode, "SP0" + std::to_string(10001 + record).substr(1)}});
    }
    EXPECT_EQ(Value(2499, app::iiAmount), "Null");
    EXPECT_EQ(Refused.FirstItem(2499), std::optional<int32_t>(app::iiAmount));
    EXPECT_FALSE(Refused.FirstItem(2498).has_value());
    ASSERT_TRUE(totals);
    EXPECT_EQ(Utf8(totals->WithoutTax), "3367550.00") << "the lines' numbers but every 250th";
    EXPECT_EQ(Utf8(totals->Tax), "437781.50");

    Messages.Shown.clear();
    Messages.Answers = {false};
    EXPECT_FALSE(Import("app/many-lines.xlsx", false));
    EXPECT_EQ(Messages.Shown.size(), 11u) << "ten cells and the question";
    EXPECT_EQ(Records.GetRecordCount(), 0);
    EXPECT_FALSE(Refused.FirstItem(2499).has_value());
}

// A list too short to gain from threads (3,000 lines filled in twice the time with them) starts none: its rows are
// converted between the storing of their batches. Where a converting thread cannot start, whatever its start raises,
// the threads that did start take its share, or the window's thread when none did; the program goes on, and the
// records and messages are those of every other import.
TEST_F(SalesListImport, AShortListStartsNoThreadAndAThreadThatCannotStartLeavesItsShareToTheOthers) {
    const auto badAlloc = [] { throw std::bad_alloc(); };
    const auto noThread = [] {
        throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
    };
    const struct {
        const char* Name;
        int32_t FewestRows;
        size_t FirstRefused;
        void (*Raise)();
    } cases[] = {
        {"short list", app::FewestRowsConvertedApart, SIZE_MAX, nullptr},
        {"threads", 0, SIZE_MAX, nullptr},
        {"no memory for the first thread", 0, 0, badAlloc},
        {"no memory for the second thread", 0, 1, badAlloc},
        {"no thread left", 0, 0, noThread},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const test_support::TThreadStarts starts(c.FirstRefused, c.Raise);
        FewestRowsConvertedApart = c.FewestRows;
        Messages.Shown.clear();
        Messages.Answers = {true};
        const std::optional<app::TTotalsTexts> totals = Import("app/many-lines.xlsx", false);
        EXPECT_EQ(starts.Attempts() > 0, c.FewestRows == 0);
        ASSERT_EQ(Messages.Shown.size(), 12u) << "ten cells, the question and the totals";
        EXPECT_EQ(Messages.Shown[9], RefusedValue(2501, 6, "金额(不含税)", "金额", NotANumberEnding));
        ASSERT_EQ(Records.GetRecordCount(), 2600);
        ExpectValues(
            {{0, app::iiAmount, "1"}, {1536, app::iiOwnProductCode, "SP01537"}, {2598, app::iiAmount, "2599"}});
        ASSERT_TRUE(totals);
        EXPECT_EQ(Utf8(totals->WithoutTax), "3367550.00");
    }
}

// A chart sheet before the list used to be taken for it: the import then showed nothing at all.
TEST_F(SalesListImport, AChartSheetBeforeTheListIsPassedOver) {
    const std::optional<app::TTotalsTexts> totals = Import("app/chart-sheet-first.xlsx", false);
    ASSERT_EQ(Records.GetRecordCount(), 2);
    EXPECT_EQ(Value(0, app::iiProductName), "甲");
    EXPECT_EQ(Value(1, app::iiAmount), "200");
    ASSERT_TRUE(totals);
    EXPECT_EQ(Utf8(totals->WithoutTax), "300.00");
}

// The library's errors are English and speak of records and streams: the user reads in the program's error box why
// the workbook could not be read, and nothing of the last list stays.
TEST_F(SalesListImport, AWorkbookThatCannotBeReadIsNamedInAnErrorBoxSayingWhyAndLeavesNoRecords) {
    const app_test::TTempFolder folder;
    const rtl::UnicodeString damaged = folder.Path() + u"damaged.xlsx";
    app_test::WriteFileBytes(damaged, "PK\x03\x04 not a workbook");
    const rtl::UnicodeString text = folder.Path() + u"清单.xls";
    app_test::WriteFileBytes(text, "商品名称,金额\r\n");
    const rtl::UnicodeString encryptedPackage =
        test_support::CorpusDir() + u"/msoffcrypto/tests/inputs/example_password.xlsx";
    const std::string missing = "error: 找不到文件：\r\n%s\r\n\r\n文件可能已被移动、改名或删除。";
    const std::string encrypted = "error: 这个工作簿设置了打开密码，不能导入：\r\n%s\r\n\r\n"
                                  "请在Excel中取消密码并保存后重新导入。";
    const std::string notAWorkbook = "error: 无法读取这个文件，它不是Excel工作簿（.xlsx或.xls），或者已经损坏：\r\n%s"
                                     "\r\n\r\n请在Excel中打开它并另存为Excel工作簿后重新导入。";
    const struct {
        rtl::UnicodeString File;
        const std::string& Message;
    } cases[] = {
        {test_support::DataPath("app/missing.xlsx"), missing},
        {test_support::DataPath("app/missing.xls"), missing},
        // Saved by LibreOffice with a password (RC4), and an .xlsx package encrypted by msoffcrypto-tool.
        {test_support::DataPath("biff/libreoffice-rc4.xls"), encrypted},
        {encryptedPackage, encrypted},
        {damaged, notAWorkbook},
        {text, notAWorkbook},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Utf8(c.File));
        if (c.File == encryptedPackage && !rtl::FileExists(c.File)) {
            continue;
        }
        Records.SetRecordCount(3);
        Refused.Add(1, app::iiModel);
        Messages.Shown.clear();
        View.Calls.clear();
        app::TSalesListImport import(Spreadsheet, Records, Refused, View, Messages);
        EXPECT_FALSE(import.Import(c.File, true, 4, u" 千万"));
        std::string expected = c.Message;
        expected.replace(expected.find("%s"), 2, Utf8(c.File));
        EXPECT_EQ(Messages.Shown, std::vector<std::string>{expected});
        EXPECT_EQ(Records.GetRecordCount(), 0);
        EXPECT_FALSE(Refused.FirstItem(1));
        EXPECT_TRUE(View.Calls.empty()) << "no batch of records for a workbook not read";
    }
}

// A worksheet that ends in the file before its end (a writer that failed while writing, a copy that lost a block) has
// lost the rows after the cut: the list is refused as a damaged workbook naming the sheet, before any line is taken,
// and nothing of the last list stays. An .xlsx part cut before its root closes, and an .xls sheet whose records
// turn into zeros before its EOF.
TEST_F(SalesListImport, AWorksheetCutShortInTheFileIsRefusedAsDamagedWithoutAnyLine) {
    for (const char* fixture : {"app/cut-short-list.xlsx", "app/cut-short-list.xls"}) {
        SCOPED_TRACE(fixture);
        Records.SetRecordCount(3);
        Refused.Add(1, app::iiModel);
        Messages.Shown.clear();
        View.Calls.clear();
        EXPECT_FALSE(Import(fixture, true));
        EXPECT_EQ(Messages.Shown, std::vector<std::string>{
                                      "error: 这个工作簿已经损坏：工作表“销货清单”在文件中没有写完，后面的行读不到。"
                                      "为免漏开，没有导入任何数据：\r\n" +
                                      Utf8(test_support::DataPath(fixture)) +
                                      "\r\n\r\n请找回完整的工作簿（例如用生成它的程序重新保存或导出）后重新导入。"});
        EXPECT_EQ(Records.GetRecordCount(), 0);
        EXPECT_FALSE(Refused.FirstItem(1));
        EXPECT_TRUE(View.Calls.empty()) << "no batch of records for a sheet not read";
    }
}

// A workbook another program holds open for itself cannot be opened, which is not to say it is damaged. (Only Windows
// keeps a file's sharing.)
#if defined(_WIN32)
TEST_F(SalesListImport, AWorkbookAnotherProgramHoldsForItselfIsSaidToBeInUse) {
    const app_test::TTempFolder folder;
    const rtl::UnicodeString file = folder.Path() + u"清单.xlsx";
    app_test::WriteFileBytes(file, app_test::ReadFileBytes(test_support::DataPath("app/header-below-top.xlsx")));
    const rtl::TFileStream held(file, rtl::fmOpenReadWrite | rtl::fmShareExclusive);
    app::TSalesListImport import(Spreadsheet, Records, Refused, View, Messages);
    Messages.Shown.clear();
    EXPECT_FALSE(import.Import(file, true, 4, u" 千万"));
    EXPECT_EQ(Messages.Shown, std::vector<std::string>{"error: 无法打开文件：\r\n" + Utf8(file) +
                                                       "\r\n\r\n文件可能正被其他程序独占使用，或者没有读取它的权限。"});
}
#endif

// An OpenDocument spreadsheet is no Excel workbook, and the program's error box says so; nothing of the last list
// stays.
TEST_F(SalesListImport, AnOpenDocumentSpreadsheetIsRefusedAsNoExcelWorkbook) {
    if (!test_support::HasCorpus()) {
        GTEST_SKIP() << "no corpus";
    }
    const std::vector<rtl::UnicodeString> files = test_support::CorpusFiles({u".ods"});
    ASSERT_FALSE(files.empty());
    for (const rtl::UnicodeString& file : files) {
        SCOPED_TRACE(Utf8(file));
        Records.SetRecordCount(3);
        Messages.Shown.clear();
        app::TSalesListImport import(Spreadsheet, Records, Refused, View, Messages);
        EXPECT_FALSE(import.Import(file, true, 4, u" 千万"));
        ASSERT_EQ(Messages.Shown.size(), 1u);
        EXPECT_TRUE(Messages.Shown[0].starts_with("error: 无法读取这个文件，它不是Excel工作簿（.xlsx或.xls）"))
            << Messages.Shown[0];
        EXPECT_EQ(Records.GetRecordCount(), 0);
    }
}

// Users rename workbooks, and programs name their exports: the file's first bytes, a zip package or a compound file,
// say what it is, whatever its name. (A package named .xls was refused as no Excel workbook.)
TEST_F(SalesListImport, AWorkbookIsReadAsWhatItHoldsWhateverItsName) {
    for (const char* fixture : {"app/xlsx-named-xls.xls", "app/xls-named-xlsx.xlsx"}) {
        SCOPED_TRACE(fixture);
        Messages.Shown.clear();
        const std::optional<app::TTotalsTexts> totals = Import(fixture, false);
        ASSERT_TRUE(totals) << (Messages.Shown.empty() ? "" : Messages.Shown[0]);
        ASSERT_EQ(Records.GetRecordCount(), 2);
        EXPECT_EQ(Value(0, app::iiProductName), "笔记本电脑");
        EXPECT_EQ(Value(1, app::iiModel), "M185");
        EXPECT_EQ(Utf8(totals->WithoutTax), "18597.00");
    }
}

// A date or time typed into a text column is taken as the workbook shows it, under its own format, a built-in one or
// a Chinese built-in one, in .xlsx and .xls workbooks and in those that count from 1904; a number stays a number, as
// its format shows it.
// LibreOffice writes the built-in short date of the .xls as the text its Chinese locale gives it.
TEST_F(SalesListImport, ADateInATextColumnIsTakenAsTheWorkbookShowsIt) {
    const struct {
        const char* Workbook;
        const char* ShortDate;
    } workbooks[] = {
        {"app/dates-in-text-columns.xlsx", "2025/12/31"},
        {"app/dates-in-text-columns.xls", "2025-12-31"},
        {"app/dates-1904.xlsx", "2025/12/31"},
    };
    for (const auto [workbook, shortDate] : workbooks) {
        SCOPED_TRACE(workbook);
        Messages.Shown.clear();
        Import(workbook, true);
        ASSERT_EQ(Records.GetRecordCount(), 4);
        EXPECT_EQ(Messages.Shown.size(), 1u) << "the totals only";
        ExpectValues({
            {0, app::iiModel, "2025年12月8日"},
            {0, app::iiPolicyDescription, "2026/1/5 14:30"},
            {1, app::iiModel, shortDate},
            {1, app::iiPolicyDescription, "9:05 AM"},
            {2, app::iiModel, "46000"},
            {2, app::iiPolicyDescription, "12.50"},
            {3, app::iiModel, "2024年2月29日"},
            {3, app::iiPolicyDescription, "30:15"},
        });
    }
}

// A code kept with its leading zeros as a number under a format of zeros (1 shown as 0001) went to the invoice as 1.
// A number under such a format in a text column is taken as the workbook shows it: with its leading zeros, and one
// that is not whole rounded as the format rounds it.
TEST_F(SalesListImport, ANumberUnderAFormatOfZerosKeepsTheLeadingZerosItShows) {
    Import("app/zero-padded-numbers.xlsx", true);
    ASSERT_EQ(Records.GetRecordCount(), 4);
    EXPECT_EQ(Messages.Shown.size(), 1u) << "the totals only";
    ExpectValues({
        {0, app::iiOwnProductCode, "0001"},
        {0, app::iiPolicyDescription, "0042"},
        {1, app::iiModel, "007"},
        {1, app::iiOwnProductCode, "-003"},
        {2, app::iiOwnProductCode, "0003"},
        {3, app::iiOwnProductCode, "5"},
    });
}

// A number in a text column went to the invoice in the general format, not as the cell shows it: 1 under "BG-"0000
// as 1, a 75 % alcohol under 0% as 0.75, 1200 under #,##0 as 1200. It is taken as Excel shows it (the format's section
// for the sign, its zeros, literals, percent, thousands separators, decimals and exponent), or, where the program does
// not follow the format (a condition, a fraction, a fill, a thousands scaling), refused naming the format; in a column
// the invoice file never takes, it keeps its general text then.
TEST_F(SalesListImport, ANumberInATextColumnIsTakenAsItsFormatShowsItOrRefusedNamingTheFormat) {
    const struct {
        int32_t Item;
        const char* Shown;
        const char* Format; // of a refused number, whose general text is Shown
    } lines[] = {
        {app::iiModel, "BG-0001"},
        {app::iiModel, "0001"},
        {app::iiModel, "000007"},
        {app::iiModel, "75%"},
        {app::iiModel, "0.50"},
        {app::iiModel, "1,200"},
        {app::iiUnit, "12只"},
        {app::iiOwnProductCode, "￥1,200.50"},
        {app::iiProductName, "(3)"},
        {app::iiTaxCode, "1060201070000000000"},
        {app::iiModel, "0003"},
        {app::iiModel, "1.23E+03"},
        {app::iiModel, "150", "[>100]0;0.0"},
        {app::iiUnit, "1.5", "# ?/?"},
        {app::iiOwnProductCode, "5", "_-* #,##0_-"},
        {app::iiModel, "1500", "#,##0,"},
        {app::iiPolicyDescription, "75%"},
        {app::iiPolicyDescription, "1.5"},
    };
    ASSERT_TRUE(Import("app/formats-in-text-columns.xlsx", true));
    ASSERT_EQ(Records.GetRecordCount(), static_cast<int32_t>(std::size(lines)));
    for (int32_t record = 0; record < Records.GetRecordCount(); ++record) {
        const auto& line = lines[record];
        SCOPED_TRACE(line.Shown);
        if (line.Format == nullptr) {
            EXPECT_EQ(Value(record, line.Item), line.Shown);
            EXPECT_FALSE(Refused.FirstItem(record));
            continue;
        }
        EXPECT_EQ(Value(record, line.Item), "Null");
        EXPECT_EQ(RefusedText(record, line.Item), line.Shown);
        EXPECT_TRUE(Contains(RefusedValue(record + 2, line.Item, Utf8(app::InvoiceItemCaption(line.Item, true)).c_str(),
                                          line.Shown, UnfollowedEnding(line.Format).c_str())));
    }
    EXPECT_EQ(Messages.Shown.size(), 5u) << "four refused numbers and the totals";
}

// The numbers of the table of shown numbers, each on a line of its own under each format: the first four in the model
// column, the last, a tax classification code, in its own column; and each one's general text as a spreadsheet
// program writes it, which names a number refused.
constexpr double DialogNumbers[] = {0, 7, 12.5, -3, 1060503010000000000};
constexpr const char* DialogNumbersQuoted[] = {"0", "7", "12.5", "-3", "1.06050301E+18"};

// A format of the table and what each number of DialogNumbers shows under it; nullptr for a number refused.
struct TDialogFormat {
    const char* Format;
    std::array<const char*, std::size(DialogNumbers)> Shown;
};

constexpr const char* Unfollowed = nullptr;
constexpr std::array<const char*, std::size(DialogNumbers)> AllUnfollowed = {Unfollowed, Unfollowed, Unfollowed,
                                                                             Unfollowed, Unfollowed};

// The formats of dialog-formats.xlsx and .xls, in the order of their lines (make_cell_kind_lists.py).
const TDialogFormat DialogFormats[] = {
    // 数值: 0 to 4 decimals, with and without the thousands separator, and each negative style.
    {"0_ ", {"0", "7", "13", "-3", "1060503010000000000"}},
    {"0.0_ ", {"0.0", "7.0", "12.5", "-3.0", "1060503010000000000.0"}},
    {"0.00_ ", {"0.00", "7.00", "12.50", "-3.00", "1060503010000000000.00"}},
    {"0.000_ ", {"0.000", "7.000", "12.500", "-3.000", "1060503010000000000.000"}},
    {"0.0000_ ", {"0.0000", "7.0000", "12.5000", "-3.0000", "1060503010000000000.0000"}},
    {"#,##0_ ", {"0", "7", "13", "-3", "1,060,503,010,000,000,000"}},
    {"#,##0.00_ ", {"0.00", "7.00", "12.50", "-3.00", "1,060,503,010,000,000,000.00"}},
    {"0;[Red]0", {"0", "7", "13", "3", "1060503010000000000"}},
    {"0.00;[Red]0.00", {"0.00", "7.00", "12.50", "3.00", "1060503010000000000.00"}},
    {"0;[Red]\\-0", {"0", "7", "13", "-3", "1060503010000000000"}},
    {"#,##0.0;[Red]\\-#,##0.0", {"0.0", "7.0", "12.5", "-3.0", "1,060,503,010,000,000,000.0"}},
    {"0_);\\(0\\)", {"0", "7", "13", "(3)", "1060503010000000000"}},
    {"0_);[Red]\\(0\\)", {"0", "7", "13", "(3)", "1060503010000000000"}},
    {"#,##0.00_);[Red]\\(#,##0.00\\)", {"0.00", "7.00", "12.50", "(3.00)", "1,060,503,010,000,000,000.00"}},
    // 货币, 百分比, 科学记数, 文本.
    {"\"￥\"#,##0.00;\"￥\"\\-#,##0.00", {"￥0.00", "￥7.00", "￥12.50", "￥-3.00", "￥1,060,503,010,000,000,000.00"}},
    {"0%", {"0%", "700%", "1250%", "-300%", "106050301000000000000%"}},
    {"0.00%", {"0.00%", "700.00%", "1250.00%", "-300.00%", "106050301000000000000.00%"}},
    {"0.00E+00", {"0.00E+00", "7.00E+00", "1.25E+01", "-3.00E+00", "1.06E+18"}},
    {"0E+00", {"0E+00", "7E+00", "1E+01", "-3E+00", "1E+18"}},
    {"@", {"0", "7", "12.5", "-3", "1060503010000000000"}},
    // The general format as Chinese Excel and WPS name it, alone and with a unit; the formats users type.
    {"G/通用格式", {"0", "7", "12.5", "-3", "1060503010000000000"}},
    {"G/通用格式\"件\"", {"0件", "7件", "12.5件", "-3件", "1060503010000000000件"}},
    {"0.##", {"0.", "7.", "12.5", "-3.", "1060503010000000000."}},
    {"#.##", {".", "7.", "12.5", "-3.", "1060503010000000000."}},
    {"0\"只\"", {"0只", "7只", "13只", "-3只", "1060503010000000000只"}},
    {"General\"只\"", {"0只", "7只", "12.5只", "-3只", "1060503010000000000只"}},
    // Refused: a fill (会计专用), Chinese numerals, a fraction, the engineering exponent (built-in 48).
    {"_ * #,##0.00_ ;_ * \\-#,##0.00_ ;_ * \"-\"??_ ;_ @_ ", AllUnfollowed},
    {"[DBNum1][$-804]G/通用格式", AllUnfollowed},
    {"# ?/?", AllUnfollowed},
    {"##0.0E+0", AllUnfollowed},
};

// Each format the Format Cells dialogs of Chinese Excel and of WPS write (数值 with 0 to 4 decimals, with and without
// thousands separators, in each negative style; 货币; 百分比; 科学记数; 文本; the general format by its Chinese name
// G/通用格式, also with a unit), and those users type to drop zeros or add a unit (0.##, #.##, 0"只", General"只"),
// shows a number of a text column as Excel shows it: a tax classification code of 19 digits under 0_ and
// 0_);[Red]\(0\) was refused (the last round's program wrote its digits), and so were 0.##, General"只" and G/通用格式.
// Only a format whose text depends on the column's width or on Chinese numerals is refused, naming the format and the
// number as the general format writes it (1.06050301E+18, not the runtime's 1.06050301E18), the built-in format 48 by
// its text ##0.0E+0. The same formats and numbers as openpyxl and xlwt write them.
TEST_F(SalesListImport, EachFormatOfTheDialogsShowsANumberOfATextColumnAsExcelShowsIt) {
    for (const char* workbook : {"app/dialog-formats.xlsx", "app/dialog-formats.xls"}) {
        SCOPED_TRACE(workbook);
        Messages.Shown.clear();
        ASSERT_TRUE(Import(workbook, true));
        ASSERT_EQ(Records.GetRecordCount(), static_cast<int32_t>(std::size(DialogFormats) * std::size(DialogNumbers)));
        std::vector<std::string> refusals;
        int32_t record = 0;
        for (const TDialogFormat& format : DialogFormats) {
            for (size_t number = 0; number < std::size(DialogNumbers); ++number, ++record) {
                SCOPED_TRACE(std::string(format.Format) + " " + DialogNumbersQuoted[number]);
                const int32_t item = number + 1 == std::size(DialogNumbers) ? app::iiTaxCode : app::iiModel;
                const char* shown = format.Shown[number];
                if (shown != Unfollowed) {
                    EXPECT_EQ(Value(record, item), shown);
                    EXPECT_FALSE(Refused.FirstItem(record));
                    continue;
                }
                EXPECT_EQ(Value(record, item), "Null");
                EXPECT_EQ(RefusedText(record, item), DialogNumbersQuoted[number]) << "the grid shows it";
                refusals.push_back(RefusedValue(record + 2, item, Utf8(app::InvoiceItemCaption(item, true)).c_str(),
                                                DialogNumbersQuoted[number], UnfollowedEnding(format.Format).c_str()));
            }
        }
        // The first refused cells each in a box, then the question whether to go on without the others' boxes.
        ASSERT_EQ(Messages.Shown.size(), static_cast<size_t>(app::BadCellsBeforeQuestion) + 2);
        for (size_t index = 0; index < static_cast<size_t>(app::BadCellsBeforeQuestion); ++index) {
            EXPECT_EQ(Messages.Shown[index], refusals[index]);
        }
    }
}

// An amount in units of 10,000 yuan under 0!.0000"万元" was taken as "123456!.0000万元" where Excel shows
// 12.3456万元: the escape ! was a literal of its own. A number in the general format (General, @, G/通用格式, or among
// literals) took the runtime's exponent, 1.06050301E18 for Excel's 1.06050301E+18, and so did a number under a date
// format that shows no date for it and a tiny rate. Each is taken as Excel shows it, from openpyxl's .xlsx and xlwt's
// .xls alike.
TEST_F(SalesListImport, TheEscapeAndTheGeneralFormatsExponentAreTakenAsExcelShowsThem) {
    const struct {
        int32_t Item;
        const char* Shown;
    } lines[] = {
        {app::iiModel, "12.3456万元"},
        {app::iiUnit, "1-2345"},
        {app::iiProductName, "1.06050301E+18"},
        {app::iiModel, "1E+16"},
        {app::iiUnit, "1E-07"},
        {app::iiOwnProductCode, "1.06050301E+18件"},
        {app::iiPolicyDescription, "1E+20"},
        {app::iiModel, "1E+20"},
        {app::iiTaxRate, "1E-05"},
    };
    for (const char* workbook : {"app/escapes-and-exponents.xlsx", "app/escapes-and-exponents.xls"}) {
        SCOPED_TRACE(workbook);
        Messages.Shown.clear();
        ASSERT_TRUE(Import(workbook, true));
        ASSERT_EQ(Records.GetRecordCount(), static_cast<int32_t>(std::size(lines)));
        for (int32_t record = 0; record < Records.GetRecordCount(); ++record) {
            SCOPED_TRACE(lines[record].Shown);
            EXPECT_EQ(Value(record, lines[record].Item), lines[record].Shown);
            EXPECT_FALSE(Refused.FirstItem(record));
        }
        EXPECT_EQ(Messages.Shown.size(), 1u) << "the totals only";
    }
}

// The deduction is a number: one typed as a number is taken as the cell holds it, whatever its format shows. It took
// the text its format shows and converted that back: 1234.5 under #,##0.00 ("1,234.50"), 50% and (3) were each named
// in a box as no number, and 1234 under 0.00E+00 became 1230. A date there is still named as no number.
TEST_F(SalesListImport, ADeductionTypedAsANumberIsTheNumberWhateverItsFormatShows) {
    const char* deductions[] = {"1234.5", "0.5", "123456", "1234", "-3", "12"};
    for (const char* workbook : {"app/deduction-formats.xlsx", "app/deduction-formats.xls"}) {
        SCOPED_TRACE(workbook);
        Messages.Shown.clear();
        ASSERT_TRUE(Import(workbook, true));
        ASSERT_EQ(Records.GetRecordCount(), static_cast<int32_t>(std::size(deductions)) + 1);
        for (int32_t record = 0; record < static_cast<int32_t>(std::size(deductions)); ++record) {
            EXPECT_EQ(Value(record, app::iiDeduction), deductions[record]) << "record " << record;
        }
        EXPECT_EQ(Value(6, app::iiDeduction), "Null");
        ASSERT_EQ(Messages.Shown.size(), 2u) << "the date's and the totals";
        EXPECT_EQ(Messages.Shown[0], RefusedValue(8, 13, "差额税计算扣除额", "2024/3/15", NotANumberEnding));
    }
}

// The East Asian built-in dates and times, which a workbook names by id alone, are taken as a Chinese spreadsheet
// program shows them: ids 27 to 36 in the model column, 50 to 58 and the short date in the policy description.
TEST_F(SalesListImport, AnEastAsianBuiltInDateIsTakenAsAChineseProgramShowsIt) {
    Import("app/east-asian-dates.xlsx", true);
    const struct {
        const char* Model;
        const char* Description;
    } records[] = {
        {"2025年12月", "2025年12月"},        {"12月8日", "12月8日"},
        {"12月8日", "2025年12月"},           {"12-8-25", "12月8日"},
        {"2025年12月8日", "12月8日"},        {"14时30分", "下午2时30分"},
        {"14时30分05秒", "下午2时30分05秒"}, {"下午2时30分", "2025年12月"},
        {"下午2时30分05秒", "12月8日"},      {"2025年12月", "2025/12/8"},
    };
    ASSERT_EQ(Records.GetRecordCount(), 10);
    for (int32_t record = 0; record < 10; ++record) {
        SCOPED_TRACE(record);
        EXPECT_EQ(Value(record, app::iiModel), records[record].Model);
        EXPECT_EQ(Value(record, app::iiPolicyDescription), records[record].Description);
    }
}

TEST_F(SalesListImport, TheLimitWarningFollowsTheTotals) {
    Import("app/header-below-top.xlsx", true, 0);
    ASSERT_EQ(Messages.Shown.size(), 1u) << "300.00 is within 1000";
    Messages.Shown.clear();
    Import("app/header-below-top.xlsx", true, 9);
    ASSERT_EQ(Messages.Shown.size(), 2u) << "with an index outside the list the limit is 0";
    EXPECT_EQ(Messages.Shown[1], "warning: 请注意，这张发票的金额合计数超过了设置的发票开票限额【千万】!");
}

TEST_F(SalesListImport, TheQuestionDecidesWhetherAmountsIncludeTax) {
    Messages.Answers = {false, true};
    app::TSalesListImport import(Spreadsheet, Records, Refused, View, Messages);
    EXPECT_FALSE(import.AskAmountsIncludeTax());
    EXPECT_TRUE(import.AskAmountsIncludeTax());
    EXPECT_EQ(Messages.Shown[0], "question: 开票清单Excel表格中的金额可以是【含税价】或【不含税价】，\r\n\r\n"
                                 "请问这开票清单中的金额是【含税价】吗？");
    EXPECT_EQ(Utf8(app::InvoiceItemCaption(app::iiUnitPrice, true)), "单价(含税)");
    EXPECT_EQ(Utf8(app::InvoiceItemCaption(app::iiAmount, true)), "金额(含税)");
    EXPECT_EQ(Utf8(app::InvoiceItemCaption(app::iiUnitPrice, false)), "单价(不含税)");
    EXPECT_EQ(Utf8(app::InvoiceItemCaption(app::iiAmount, false)), "金额(不含税)");
    EXPECT_EQ(Utf8(app::InvoiceItemCaption(app::iiTaxRate, false)), "税率");
}

// Records keep ANSI text. Where the process code page cannot hold a character (936 on a Chinese Windows), the cell
// cannot be taken and its message names the character and the column; a process whose code page holds every
// character (UTF-8) keeps it, and the export refuses it.
TEST_F(SalesListImport, ATextThatGbkCannotHoldNeverReachesTheInvoiceAsAnotherCharacter) {
    Import("app/unwritable-text.xlsx", true);
    ASSERT_EQ(Records.GetRecordCount(), 3);
    EXPECT_EQ(Value(1, app::iiAmount), "200");
    if (rtl::ProcessAnsiCodePage() == 936) {
        ASSERT_EQ(Messages.Shown.size(), 2u);
        EXPECT_EQ(Messages.Shown[0], "message: 第3行第2列“规格型号”中的字符“\xF0\x9F\x98\x80”（U+1F600）"
                                     "不能写入开票文件（GBK编码），请修改开票清单后重新导入。");
        EXPECT_EQ(Value(1, app::iiModel), "Null") << "never a '?' in its place";
        return;
    }
    EXPECT_EQ(Value(1, app::iiModel), "笑脸\xF0\x9F\x98\x80");
    app_test::TTempFolder folder;
    app::TInvoiceExport invoiceExport(Records, Refused, Messages);
    EXPECT_FALSE(invoiceExport.Export(folder.Path() + u"invoice.xml", {u"", u"", u"", u"", u"", u"", u"13"}, true));
    EXPECT_EQ(Messages.Shown.back(), "error: 第3行“规格型号”中的字符“\xF0\x9F\x98\x80”（U+1F600）不能写入开票文件"
                                     "（GBK编码的XML文件），请修改后再生成开票文件。");
}

// A product name with a bullet pasted from a web page was refused, left empty, and the empty name then ended the
// list: 1 line of 12 reached the invoice, with the success message. The line stays, its amount counts, and the
// export refuses the line whose name the import refused, saying so where it called the name empty although the
// workbook holds one (or, where the code page kept the bullet, names the bullet).
TEST_F(SalesListImport, ANameThatCannotBeTakenKeepsItsLineAndTheExportRefusesIt) {
    const std::optional<app::TTotalsTexts> totals = Import("app/unwritable-name.xlsx", true);
    ASSERT_EQ(Records.GetRecordCount(), 12);
    EXPECT_EQ(Value(11, app::iiProductName), "食用油");
    ASSERT_TRUE(totals);
    EXPECT_EQ(Utf8(totals->WithTax), "58346.70");
    EXPECT_EQ(Utf8(totals->WithoutTax), "52748.93");
    EXPECT_EQ(Utf8(totals->Tax), "5597.77");
    const bool refusedByImport = rtl::ProcessAnsiCodePage() == 936;
    ASSERT_EQ(Messages.Shown.size(), refusedByImport ? 2u : 1u);
    if (refusedByImport) {
        EXPECT_EQ(Messages.Shown[0], "message: 第3行第1列“商品名称”中的字符“•”（U+2022）不能写入开票文件（GBK编码），"
                                     "请修改开票清单后重新导入。");
        EXPECT_EQ(Value(1, app::iiProductName), "Null");
    }

    app_test::TTempFolder folder;
    const rtl::UnicodeString fileName = folder.Path() + u"invoice.xml";
    app::TInvoiceExport invoiceExport(Records, Refused, Messages);
    EXPECT_FALSE(invoiceExport.Export(fileName, {u"", u"", u"", u"", u"", u"", u"13"}, true));
    EXPECT_EQ(Messages.Shown.back(),
              refusedByImport ? RefusedAtImport(3, "商品名称")
                              : "error: 第3行“商品名称”中的字符“•”（U+2022）不能写入开票文件（GBK编码的XML文件），"
                                "请修改后再生成开票文件。");
    EXPECT_FALSE(rtl::FileExists(fileName));
}

// The window answers its messages while a list is imported: the workbook is read apart from it, and every row read
// is a step of the rows under the header, the rows after the list's end not read.
TEST_F(SalesListImport, TheWorkbookIsReadApartAndEachRowReadIsAStep) {
    app_test::TRecordingProgress progress;
    app::TSalesListImport import(Spreadsheet, Records, Refused, View, Messages, progress);
    ASSERT_TRUE(import.Import(test_support::DataPath("app/blank-row-in-list.xlsx"), true, 4, u" 千万"));
    EXPECT_EQ(progress.Calls, (std::vector<std::string>{"apart", "step 1/11", "step 2/11", "step 3/11", "step 4/11"}));
}

// What the records and the refused cells hold as the read starts and once the window's share of it is done.
class TClearingProbe final : public app::IWorkProgress {
public:
    TClearingProbe(const app::TInvoiceDataController& records, const app::TRefusedCells& refused)
        : FRecords(records), FRefused(refused) {}

    void RunApart(const std::function<void()>& work, const std::function<void()>& meanwhile) override {
        CountsBefore = Counts();
        meanwhile();
        CountsMeanwhile = Counts();
        work();
    }
    void Step(int32_t, int32_t) override {}

    // The records and whether record 1 holds a refused cell.
    std::pair<int32_t, bool> CountsBefore;
    std::pair<int32_t, bool> CountsMeanwhile;

private:
    std::pair<int32_t, bool> Counts() const { return {FRecords.GetRecordCount(), FRefused.FirstItem(1).has_value()}; }

    const app::TInvoiceDataController& FRecords;
    const app::TRefusedCells& FRefused;
};

// Freeing the 200,000 records of the list before takes a while: it is the window's share while the workbook is read,
// not a step before the read.
TEST_F(SalesListImport, TheListBeforeIsClearedWhileTheWorkbookIsRead) {
    Records.SetRecordCount(3);
    Refused.Add(1, app::iiModel);
    TClearingProbe progress(Records, Refused);
    app::TSalesListImport import(Spreadsheet, Records, Refused, View, Messages, progress);
    ASSERT_TRUE(import.Import(test_support::DataPath("app/sales-list.xlsx"), false, 4, u" 千万"));
    EXPECT_EQ(progress.CountsBefore, std::make_pair(3, true));
    EXPECT_EQ(progress.CountsMeanwhile, std::make_pair(0, false));
}

// The export of the records the import left, into a file of the test's folder; the file's bytes, empty when none was
// written.
class SalesListImportAndExport : public SalesListImport {
protected:
    bool Export(bool amountsIncludeTax) {
        app::TInvoiceExport invoiceExport(Records, Refused, Messages);
        return invoiceExport.Export(FileName, {u"甲", u"", u"", u"", u"", u"", u"33.0"}, amountsIncludeTax);
    }
    std::string Written() const { return app_test::ReadFileBytes(FileName); }

    app_test::TTempFolder Folder;
    const rtl::UnicodeString FileName = Folder.Path() + u"invoice.xml";
};

// A boolean or an error value in the product name (a VLOOKUP that found nothing) ended the list: its line and those
// below it were lost, without a word when it was the last. It is a name refused as in any other column the invoice
// file takes: its line stays, showing the value, and the list goes on.
TEST_F(SalesListImport, ABooleanOrAnErrorValueAsTheProductNameIsRefusedAndTheListGoesOn) {
    const struct {
        const char* Fixture;
        const char* Value;
        const char* Ending;
    } names[] = {{"app/end-by-boolean-name.xlsx", "TRUE", BooleanEnding},
                 {"app/end-by-error-name.xlsx", "#N/A", ErrorEnding}};
    for (const auto& name : names) {
        SCOPED_TRACE(name.Fixture);
        Messages.Shown.clear();
        const std::optional<app::TTotalsTexts> totals = Import(name.Fixture, false);
        ASSERT_EQ(Records.GetRecordCount(), 4);
        EXPECT_EQ(Value(2, app::iiProductName), "Null");
        EXPECT_EQ(RefusedText(2, app::iiProductName), name.Value);
        EXPECT_EQ(Refused.FirstItem(2), app::iiProductName);
        EXPECT_EQ(Value(3, app::iiProductName), "丙");
        ASSERT_TRUE(totals);
        EXPECT_EQ(Utf8(totals->WithoutTax), "1000.00");
        ASSERT_EQ(Messages.Shown.size(), 2u);
        EXPECT_EQ(Messages.Shown[0], RefusedValue(4, 1, "商品名称", name.Value, name.Ending));
    }
}

// A rate written as 13 (meaning 13 %) was taken without a word: the file said <Slv>13</Slv>, and a tax-inclusive
// amount was divided by 14; so was 1 for 1 %, which halved the amount. A rate outside 0 to 1, or 1 itself (no tax is
// 100 %), is a cell the import refuses, its line stays out of the totals, which say so, and out of the file.
TEST_F(SalesListImportAndExport, ARateOutsideZeroToOneIsRefusedSayingHowARateIsWritten) {
    const std::optional<app::TTotalsTexts> totals = Import("app/rates-outside-fraction.xlsx", true);
    ASSERT_EQ(Messages.Shown.size(), 6u);
    const char* values[] = {"13", "13", "-0.13", "1.13", "1"};
    for (int line = 0; line < 5; ++line) {
        SCOPED_TRACE(line);
        EXPECT_EQ(Messages.Shown[line], RefusedValue(line + 2, 7, "税率", values[line], RateEnding));
        EXPECT_EQ(Value(line, app::iiTaxRate), "Null");
        EXPECT_EQ(RefusedText(line, app::iiTaxRate), values[line]) << "the grid shows it";
        EXPECT_EQ(Refused.FirstItem(line), app::iiTaxRate);
    }
    // The edge 0 is a rate, as 0.13.
    for (const auto& [record, rate] : {std::pair{5, "0"}, std::pair{6, "0.13"}}) {
        EXPECT_EQ(Value(record, app::iiTaxRate), rate);
        EXPECT_FALSE(Refused.FirstItem(record)) << record;
    }
    ASSERT_TRUE(totals);
    EXPECT_EQ(Utf8(totals->WithTax), "226.00") << "a line whose rate was refused is no line of the totals";
    EXPECT_EQ(Utf8(totals->Tax), "13.00");
    EXPECT_TRUE(Messages.Shown[5].ends_with(LeftOut("2、3、4、5、6"))) << Messages.Shown[5];

    EXPECT_FALSE(Export(true));
    EXPECT_EQ(Messages.Shown.back(), RefusedAtImport(2, "税率"));
    EXPECT_EQ(Written(), "");
}

// A date in a column of numbers was taken as its serial number: 2024/3/15 became an amount of 45,366.00, without a
// word. A number cell whose format shows a date or a time is refused there, in .xlsx and .xls workbooks alike.
TEST_F(SalesListImportAndExport, ADateOrTimeInAColumnOfNumbersIsRefused) {
    for (const char* workbook : {"app/dates-in-number-columns.xlsx", "app/dates-in-number-columns.xls"}) {
        SCOPED_TRACE(workbook);
        Messages.Shown.clear();
        const std::optional<app::TTotalsTexts> totals = Import(workbook, true);
        ASSERT_EQ(Messages.Shown.size(), 5u);
        const struct {
            int32_t Item;
            const char* Caption;
            const char* Shown;
        } refused[] = {
            {app::iiQuantity, "数量", "1月2日"},
            {app::iiUnitPrice, "单价(含税)", "2024-01-02"},
            {app::iiAmount, "金额(含税)", "2024/3/15"},
            {app::iiTaxRate, "税率", "3:07"},
        };
        for (int32_t record = 0; record < 4; ++record) {
            const auto& cell = refused[record];
            SCOPED_TRACE(cell.Caption);
            EXPECT_EQ(Messages.Shown[record],
                      RefusedValue(record + 2, cell.Item, cell.Caption, cell.Shown, DateEnding));
            EXPECT_EQ(Value(record, cell.Item), "Null");
            EXPECT_EQ(RefusedText(record, cell.Item), cell.Shown);
            EXPECT_EQ(Refused.FirstItem(record), cell.Item);
        }
        EXPECT_EQ(Value(4, app::iiQuantity), "2");
        EXPECT_FALSE(Refused.FirstItem(4));
        ASSERT_TRUE(totals);
        EXPECT_EQ(Utf8(totals->WithTax), "330.00") << "no serial number among the amounts, nor the line without rate";
        EXPECT_EQ(Utf8(totals->Tax), "37.96");
        EXPECT_TRUE(Messages.Shown[4].ends_with(LeftOut("4、5"))) << Messages.Shown[4];

        EXPECT_FALSE(Export(true));
        EXPECT_EQ(Messages.Shown.back(), RefusedAtImport(2, "数量"));
        EXPECT_EQ(Written(), "");
    }
}

// A character outside GBK in a column other than the name was reported, its cell emptied, and the export then wrote
// the line as if the cell had been left blank. Every column the invoice file takes is treated as the name is: the
// cell is refused and marked, and the export refuses the line naming its row and column, not as an empty value. "€"
// and the private-use characters, which code page 936 maps to bytes strict GBK readers refuse, are outside GBK. A
// column the file never takes (the policy description) gives no message. Where the process code page holds every
// character (UTF-8), the import keeps them and the export refuses them.
TEST_F(SalesListImportAndExport, ACharacterOutsideGbkInAnyWrittenColumnKeepsItsLineMarkedAndStopsTheExport) {
    const std::optional<app::TTotalsTexts> totals = Import("app/unwritable-columns.xlsx", true);
    ASSERT_EQ(Records.GetRecordCount(), 6);
    ASSERT_TRUE(totals);
    EXPECT_EQ(Utf8(totals->WithTax), "30260.70") << "every line counts";
    const struct {
        int32_t Item;
        const char* Caption;
        const char* Character;
    } cells[] = {
        {app::iiModel, "规格型号", "“\xF0\x9F\x98\x80”（U+1F600）"},
        {app::iiUnit, "计量单位", "“€”（U+20AC）"},
        {app::iiOwnProductCode, "企业自编码", "“\xEE\x80\x80”（U+E000）"},
        {app::iiProductName, "商品名称", "“€”（U+20AC）"},
    };
    if (rtl::ProcessAnsiCodePage() != 936) {
        EXPECT_EQ(Messages.Shown.size(), 1u) << "the totals only";
        EXPECT_FALSE(Refused.FirstItem(1));
        EXPECT_FALSE(Export(true));
        EXPECT_EQ(Messages.Shown.back(), "error: 第3行“规格型号”中的字符“\xF0\x9F\x98\x80”（U+1F600）不能写入开票文件"
                                         "（GBK编码的XML文件），请修改后再生成开票文件。");
        return;
    }
    ASSERT_EQ(Messages.Shown.size(), 5u) << "none for the policy description";
    for (int32_t line = 0; line < 4; ++line) {
        const auto& cell = cells[line];
        SCOPED_TRACE(cell.Caption);
        const int32_t record = line + 1;
        EXPECT_EQ(Messages.Shown[line], "message: 第" + std::to_string(record + 2) + "行第" +
                                            std::to_string(cell.Item) + "列“" + cell.Caption + "”中的字符" +
                                            cell.Character + "不能写入开票文件（GBK编码），请修改开票清单后重新导入。");
        EXPECT_EQ(Value(record, cell.Item), "Null") << "never a '?' in its place";
        EXPECT_EQ(Refused.FirstItem(record), cell.Item);
    }
    EXPECT_FALSE(Refused.FirstItem(0));
    EXPECT_FALSE(Refused.FirstItem(5));
    EXPECT_NE(Value(5, app::iiPolicyDescription), "Null");

    EXPECT_FALSE(Export(true));
    EXPECT_EQ(Messages.Shown.back(), RefusedAtImport(3, "规格型号"));
    EXPECT_EQ(Written(), "");
}

// A tax classification code typed as a number was shown in the general form, 1.06020107E18, and refused by the
// export as "1.06020107E18000000": its digits are taken as the cell shows them.
TEST_F(SalesListImportAndExport, ATaxCodeTypedAsANumberIsTakenAsItsDigits) {
    ASSERT_TRUE(Import("app/tax-code-as-number.xlsx", true));
    EXPECT_EQ(Value(0, app::iiTaxCode), "1060201070000000000");
    EXPECT_EQ(Value(1, app::iiTaxCode), "3040201000000000000");
    ASSERT_TRUE(Export(true)) << Messages.Shown.back();
    EXPECT_NE(Written().find("<Spbm>1060201070000000000</Spbm>"), std::string::npos);
}

// What an import of fixture leaves, as lines of text: its messages, the type and text of every item of every record
// with the record's first refused item, and the totals.
std::vector<std::string> ImportOutcome(std::string_view fixture, bool sharedStringTextsKept) {
    xls::TXLSSpreadsheet spreadsheet(nullptr);
    app::TInvoiceDataController records;
    app::TRefusedCells refused;
    app_test::TRecordingView view;
    app_test::TScriptedMessages messages;
    app::TSalesListImport import(spreadsheet, records, refused, view, messages);
    import.SetSharedStringTextsKept(sharedStringTextsKept);
    const std::optional<app::TTotalsTexts> totals = import.Import(test_support::DataPath(fixture), false, 4, u" 千万");
    std::vector<std::string> outcome = messages.Shown;
    for (int32_t record = 0; record < records.GetRecordCount(); ++record) {
        std::string line =
            "record " + std::to_string(record) + " refused " + std::to_string(refused.FirstItem(record).value_or(-1));
        for (int32_t item = 0; item < app::InvoiceItemCount; ++item) {
            const rtl::Variant value = records.GetValue(record, item);
            line += " | " + std::to_string(value.VarType()) + ":" + (value.IsNull() ? "" : Utf8(rtl::VarToStr(value)));
        }
        outcome.push_back(line);
    }
    outcome.push_back(totals ? Utf8(totals->WithTax + u"/" + totals->WithoutTax + u"/" + totals->Tax) : "no totals");
    return outcome;
}

// A shared string's text is read, converted and checked once an import: each of its cells still gets what reading
// its own text gives, in whichever column it stands, with the same refusals and the same messages.
TEST(SalesListImportSharedStrings, EachCellGetsWhatItsOwnTextGives) {
    for (const char* fixture :
         {"app/repeated-strings.xlsx", "app/cell-kinds.xlsx", "app/unwritable-columns.xlsx", "app/unwritable-name.xlsx",
          "app/unwritable-text.xlsx", "app/end-by-blank-text-name.xlsx", "app/tax-code-as-number.xlsx",
          "app/many-bad-cells.xlsx", "app/blank-row-in-list.xlsx", "app/sales-list.xlsx", "app/sales-list.xls",
          "app/dates-in-text-columns.xls", "app/blanks-and-breaks.xls", "app/error-values.xls",
          "app/hidden-first-sheet.xls"}) {
        EXPECT_EQ(ImportOutcome(fixture, true), ImportOutcome(fixture, false)) << fixture;
    }
}

// A formula of a text of blanks alone (="", =" ") gives that text whatever result the file holds for it, in every
// column as at the list's end. XlsxWriter saves it with the stand-in 0, which LibreOffice keeps when it saves the
// workbook again: from its .xlsx a rate ="" went to the invoice as a rate of 0, an amount as 0 and a model as "0"
// without a word; from the original and the .xls each cell was refused as a formula that may hold no result. Each is
// taken as the same list with a blank typed in the formula's place: the amount and the rate refused as no number, the
// others empty, the deduction too (a blank there was named in a box as a value that is no number).
TEST(SalesListImportBlankTextFormulas, EachIsTakenAsTheBlankTextItGivesInEveryColumn) {
    const std::vector<std::string> typed = ImportOutcome("app/typed-blank-texts.xlsx", true);
    ASSERT_EQ(typed.size(), 16u) << "two refusals, the totals, 12 lines and the totals' texts";
    EXPECT_NE(typed[8].find("refused 7"), std::string::npos) << typed[8];
    for (const char* fixture :
         {"app/blank-text-formulas.xlsx", "app/blank-text-formulas-libreoffice.xlsx", "app/blank-text-formulas.xls"}) {
        EXPECT_EQ(ImportOutcome(fixture, true), typed) << fixture;
    }
}

// The strings repeated across columns and rows: a text refused in a column the invoice file takes is kept where it
// never goes to the file, each time it comes; blanks around a text go, a blank name ends the list wherever its string
// stood before.
TEST_F(SalesListImport, ARepeatedTextIsRefusedOrKeptByItsColumnEachTimeItComes) {
    const std::optional<app::TTotalsTexts> totals = Import("app/repeated-strings.xlsx", false);
    ASSERT_TRUE(totals);
    ASSERT_EQ(Records.GetRecordCount(), 5);
    EXPECT_EQ(Messages.Shown.back().rfind("information: ", 0), 0u);
    EXPECT_EQ(Messages.Shown[Messages.Shown.size() - 2], RowsNotRead(7, 1));
    ExpectValues({
        {0, app::iiProductName, "螺丝"},
        {0, app::iiUnit, "个"},
        {0, app::iiTaxCode, "1060201070000000000"},
        {0, app::iiOwnProductCode, "1060201070000000000"},
        {0, app::iiPreferentialPolicy, "M6\xE2\x82\xAC"},
        {0, app::iiPolicyDescription, "M6\xE2\x82\xAC"},
        {1, app::iiTaxCode, "1060201070000000000"}, // the code as a number
        {1, app::iiOwnProductCode, "螺丝"},
        {1, app::iiPolicyDescription, "规格\xEE\x80\x80"},
        {2, app::iiUnit, ""},
        {3, app::iiModel, "12.5"},
        {3, app::iiAmount, "12.5"},
        {3, app::iiTaxRate, "0.13"},
        {3, app::iiPreferentialPolicy, ""},
        {4, app::iiProductName, "螺丝"},
    });
    if (rtl::ProcessAnsiCodePage() != 936) {
        return;
    }
    // "€" in the model of rows 2 and 6 and in the own code of row 4, the private-use character in the model of row 3
    // and in the name of row 4: refused each time, never in the policy columns.
    const struct {
        int32_t Record;
        int32_t Item;
    } refused[] = {{0, app::iiModel}, {1, app::iiModel}, {2, app::iiProductName}, {4, app::iiModel}};
    for (const auto& cell : refused) {
        EXPECT_EQ(Refused.FirstItem(cell.Record), cell.Item) << "record " << cell.Record;
        EXPECT_EQ(Value(cell.Record, cell.Item), "Null") << "record " << cell.Record;
    }
    EXPECT_EQ(Value(2, app::iiOwnProductCode), "Null");
    ASSERT_EQ(Messages.Shown.size(), 7u);
    EXPECT_EQ(Messages.Shown[0], "message: 第2行第2列“规格型号”中的字符“€”（U+20AC）不能写入开票文件（GBK编码），"
                                 "请修改开票清单后重新导入。");
    EXPECT_EQ(Messages.Shown[4], "message: 第6行第2列“规格型号”中的字符“€”（U+20AC）不能写入开票文件（GBK编码），"
                                 "请修改开票清单后重新导入。");
}

// An error value (a #N/A of a VLOOKUP that found nothing, a #REF!) was taken as an empty cell: the line went to the
// invoice without its model, unit, quantity or code, and an error amount left the line out of the totals without a
// word. An error in any column the invoice file takes is a refused cell naming the error as Excel shows it, typed or
// a formula's cached result, in .xlsx and .xls workbooks alike; one in a column the file never takes says nothing.
TEST_F(SalesListImportAndExport, AnErrorValueInAWrittenColumnIsRefusedNamingTheError) {
    struct TErrorCell {
        int32_t Record;
        int32_t Item;
        const char* Caption;
        const char* Error;
    };
    const std::vector<TErrorCell> typed = {
        {1, app::iiModel, "规格型号", "#N/A"},         {2, app::iiUnit, "计量单位", "#DIV/0!"},
        {3, app::iiQuantity, "数量", "#REF!"},         {4, app::iiUnitPrice, "单价(不含税)", "#VALUE!"},
        {5, app::iiAmount, "金额(不含税)", "#NAME?"},  {6, app::iiTaxRate, "税率", "#NUM!"},
        {7, app::iiTaxCode, "税收分类编码", "#NULL!"}, {8, app::iiOwnProductCode, "企业自编码", "#GETTING_DATA"},
    };
    const std::vector<TErrorCell> formulas = {
        {1, app::iiOwnProductCode, "企业自编码", "#N/A"},
        {2, app::iiAmount, "金额(不含税)", "#DIV/0!"},
        {3, app::iiQuantity, "数量", "#VALUE!"},
    };
    // Error values of later versions, which the workbook model keeps by their text: a formula's result, and typed.
    const std::vector<TErrorCell> laterErrors = {
        {1, app::iiModel, "规格型号", "#SPILL!"},
        {2, app::iiAmount, "金额(不含税)", "#CALC!"},
        {3, app::iiOwnProductCode, "企业自编码", "#BLOCKED!"},
    };
    const std::vector<TErrorCell> laterTypedErrors = {
        {1, app::iiModel, "规格型号", "#FIELD!"},
        {2, app::iiAmount, "金额(不含税)", "#CONNECT!"},
        {3, app::iiOwnProductCode, "企业自编码", "#BUSY!"},
    };
    const struct {
        const char* Workbook;
        const std::vector<TErrorCell>& Cells;
        const char* LeftOutRows;
        int32_t Records;
    } workbooks[] = {
        {"app/error-values.xlsx", typed, "7、8", 10},   {"app/error-values.xls", typed, "7、8", 10},
        {"app/error-formulas.xlsx", formulas, "4", 4},  {"app/error-formulas.xls", formulas, "4", 4},
        {"app/later-errors.xlsx", laterErrors, "4", 4}, {"app/later-typed-errors.xlsx", laterTypedErrors, "4", 4},
    };
    for (const auto& workbook : workbooks) {
        SCOPED_TRACE(workbook.Workbook);
        Messages.Shown.clear();
        ASSERT_TRUE(Import(workbook.Workbook, false));
        ASSERT_EQ(Records.GetRecordCount(), workbook.Records);
        ASSERT_EQ(Messages.Shown.size(), workbook.Cells.size() + 1) << "none for the policy description";
        for (size_t index = 0; index < workbook.Cells.size(); ++index) {
            const TErrorCell& cell = workbook.Cells[index];
            EXPECT_EQ(Messages.Shown[index],
                      RefusedValue(cell.Record + 2, cell.Item, cell.Caption, cell.Error, ErrorEnding));
            EXPECT_EQ(Value(cell.Record, cell.Item), "Null");
            EXPECT_EQ(RefusedText(cell.Record, cell.Item), cell.Error);
            EXPECT_EQ(Refused.FirstItem(cell.Record), cell.Item);
        }
        EXPECT_FALSE(Refused.FirstItem(0));
        EXPECT_TRUE(Messages.Shown.back().ends_with(LeftOut(workbook.LeftOutRows))) << Messages.Shown.back();
        EXPECT_FALSE(Export(false));
        EXPECT_EQ(Messages.Shown.back(), RefusedAtImport(3, workbook.Cells[0].Caption));
        EXPECT_EQ(Written(), "");
    }
    ASSERT_TRUE(Import("app/error-values.xls", false));
    EXPECT_EQ(Value(9, app::iiPolicyDescription), "#N/A") << "as Excel shows it";
    EXPECT_FALSE(Refused.FirstItem(9));
}

// The box of the formulas without results: their cells, why they were not taken, and what to do.
std::string UncomputedBox(const std::string& cells, const char* ending = UncomputedEnding) {
    return "warning: " + cells + ending + "\r\n\r\n请在Excel或WPS表格中打开这个工作簿并保存后重新导入。";
}

// A workbook written with formulas but without their results read its formulas as 0: the file said <Je>0</Je>,
// <Slv>0</Slv> and <Spmc>0</Spmc> and the export reported success. Such a formula in a column the invoice file takes
// is a refused cell, all of them named in one box (a message per cell was followed by the question about many bad
// cells) that says to save the workbook in a spreadsheet program first; one in a column the file never takes says
// nothing. XlsxWriter writes 0 where it was given no result, into a workbook that asks to be calculated when opened:
// that 0 may be no result either, and so may a 0 it was given (an exempt line's rate =IF(...,0,0.13)); the box said
// that the workbook holds no result, which is false: it says that the saved 0 may not be the formula's result.
// (Formulas saved with their results are taken: FormulasWithTheirResultsAreTaken...)
TEST_F(SalesListImportAndExport, TheFormulasOfAWorkbookSavedWithoutTheirResultsAreRefusedInOneBox) {
    const struct {
        const char* Workbook;
        std::string Box;
        const char* LeftOutRows;
        int32_t FirstRecord;
        int32_t FirstItem;
    } workbooks[] = {
        // openpyxl's, which asks to be calculated when opened, and the same as a writer leaves it that asks nothing.
        {"app/formulas-without-results.xlsx",
         UncomputedBox("第3行第1列“商品名称”、第3行第6列“金额(不含税)”、第4行第4列“数量”、第4行第7列“税率”"), "3、4", 1,
         app::iiProductName},
        {"app/formulas-without-results-unasked.xlsx",
         UncomputedBox("第3行第1列“商品名称”、第3行第6列“金额(不含税)”、第4行第4列“数量”、第4行第7列“税率”"), "3、4", 1,
         app::iiProductName},
        // XlsxWriter's, its amounts =ROUND(D*E,2), a quantity =ISNUMBER(...) and a rate =1.13-0.13, each with the
        // 0 it writes for a result it was not given.
        {"app/formulas-without-values.xlsx",
         UncomputedBox(
             "第2行第6列“金额(不含税)”、第3行第6列“金额(不含税)”、第4行第4列“数量”、第4行第6列“金额(不含税)”、"
             "第5行第6列“金额(不含税)”等6个单元格",
             SavedZeroEnding),
         "2、3、4、5", 0, app::iiAmount},
        // XlsxWriter's with the rates =IF(J2="1",0,0.13) and their results: the exempt line's 0, and 0.13, taken.
        {"app/exempt-rate-formula.xlsx", UncomputedBox("第2行第7列“税率”", SavedZeroEnding), "2", 0, app::iiTaxRate},
    };
    for (const auto& workbook : workbooks) {
        SCOPED_TRACE(workbook.Workbook);
        Messages.Shown.clear();
        const std::optional<app::TTotalsTexts> totals = Import(workbook.Workbook, false);
        ASSERT_EQ(Records.GetRecordCount(), 4);
        ASSERT_EQ(Messages.Shown.size(), 2u) << "the box and the totals";
        EXPECT_EQ(Messages.Shown[0], workbook.Box);
        ASSERT_TRUE(totals);
        EXPECT_TRUE(Messages.Shown[1].ends_with(LeftOut(workbook.LeftOutRows))) << Messages.Shown[1];
        EXPECT_EQ(Value(workbook.FirstRecord, workbook.FirstItem), "Null");

        EXPECT_FALSE(Export(false));
        EXPECT_EQ(Messages.Shown.back(),
                  RefusedAtImport(workbook.FirstRecord + 2,
                                  Utf8(app::InvoiceItemCaption(workbook.FirstItem, false)).c_str()));
        EXPECT_EQ(Written(), "");
    }
    ASSERT_TRUE(Import("app/exempt-rate-formula.xlsx", false));
    EXPECT_EQ(Value(1, app::iiTaxRate), "0.13") << "a result other than 0 is taken";
    ASSERT_TRUE(Import("app/formulas-without-results.xlsx", false));
    EXPECT_FALSE(Refused.FirstItem(3)) << "the policy use is no value of the file";
    EXPECT_EQ(Value(3, app::iiPreferentialPolicy), "Null") << "nor its stand-in 0";
}

// A list written by XlsxWriter, which asks every workbook to be calculated when opened, had each of its formulas
// refused although it held its result (ten boxes, the question, totals of 0.00). The results are taken, as Excel shows
// them: the amounts =ROUND(D*E,2); a quantity =ISNUMBER(...) is TRUE, refused as a boolean (it went out as no
// quantity); a rate =1.13-0.13 is 0.99999999999999989, which the file writes in 15 digits as 1, and is refused as the
// rate of 1 it is written as (taken below 1, it halved the amount).
TEST_F(SalesListImportAndExport, FormulasWithTheirResultsAreTakenAndCheckedAsTheFileWritesThem) {
    const std::optional<app::TTotalsTexts> totals = Import("app/formulas-with-results.xlsx", true);
    ASSERT_EQ(Records.GetRecordCount(), 4);
    ASSERT_EQ(Messages.Shown.size(), 3u);
    EXPECT_EQ(Messages.Shown[0], RefusedValue(4, 4, "数量", "TRUE", BooleanEnding));
    EXPECT_EQ(Messages.Shown[1], RefusedValue(5, 7, "税率", "1", RateEnding));
    ExpectValues({{0, app::iiAmount, "1130"},
                  {1, app::iiAmount, "226"},
                  {2, app::iiAmount, "89.9"},
                  {2, app::iiQuantity, "Null"},
                  {3, app::iiTaxRate, "Null"}});
    EXPECT_EQ(RefusedText(2, app::iiQuantity), "TRUE");
    EXPECT_EQ(RefusedText(3, app::iiTaxRate), "1");
    ASSERT_TRUE(totals);
    EXPECT_EQ(Utf8(totals->WithTax), "1445.90");
    EXPECT_TRUE(Messages.Shown[2].ends_with(LeftOut("5"))) << Messages.Shown[2];

    EXPECT_FALSE(Export(true));
    EXPECT_EQ(Messages.Shown.back(), RefusedAtImport(4, "数量"));
    EXPECT_EQ(Written(), "");
    // The first two lines alone go to the file.
    Records.SetRecordCount(2);
    ASSERT_TRUE(Export(true)) << Messages.Shown.back();
    EXPECT_NE(Written().find("<Je>1000</Je>"), std::string::npos);
}

// A value merged over several lines shows on each of them but is held by the first alone: the unit of the lines below
// went to the invoice file empty, and an amount merged over two lines counted for the first. A cell of a column the
// file takes that a merged area covers below its first row is refused naming it; one of a column the file never
// takes says nothing.
TEST_F(SalesListImportAndExport, ACellOfAMergedAreaBelowItsFirstRowIsRefused) {
    const std::optional<app::TTotalsTexts> totals = Import("app/merged-cells.xlsx", false);
    const struct {
        int32_t Record;
        int32_t Item;
        const char* Caption;
    } covered[] = {{1, app::iiAmount, "金额(不含税)"}, {3, app::iiUnit, "计量单位"}};
    ASSERT_EQ(Messages.Shown.size(), std::size(covered) + 1);
    for (size_t index = 0; index < std::size(covered); ++index) {
        const auto& cell = covered[index];
        SCOPED_TRACE(cell.Caption);
        EXPECT_EQ(Messages.Shown[index],
                  RefusedCell(cell.Record, cell.Item, cell.Caption,
                              "在合并单元格中：合并单元格的值只属于它的第一行，这一行的值是空的。"
                              "请取消合并、在每一行填写后重新导入。"));
        EXPECT_EQ(Refused.FirstItem(cell.Record), cell.Item);
    }
    EXPECT_EQ(Value(2, app::iiUnit), "个") << "the first row of the area holds its value";
    EXPECT_FALSE(Refused.FirstItem(2));
    ASSERT_TRUE(totals);
    EXPECT_TRUE(Messages.Shown.back().ends_with(LeftOut("3"))) << Messages.Shown.back();

    EXPECT_FALSE(Export(false));
    EXPECT_EQ(Messages.Shown.back(), RefusedAtImport(3, "金额(不含税)"));
    EXPECT_EQ(Written(), "");
}

// A template whose hidden first sheet held last month's list was imported instead of the sheet the user sees. The
// first visible worksheet is read (hidden and very hidden sheets passed over) and the totals name it when there are
// other worksheets; a workbook without a visible worksheet is named in an error box.
TEST_F(SalesListImport, TheFirstVisibleWorksheetIsReadAndNamedInTheTotals) {
    for (const char* workbook : {"app/hidden-first-sheet.xlsx", "app/hidden-first-sheet.xls"}) {
        SCOPED_TRACE(workbook);
        Messages.Shown.clear();
        ASSERT_TRUE(Import(workbook, true));
        ASSERT_EQ(Records.GetRecordCount(), 2);
        EXPECT_EQ(Value(0, app::iiProductName), "本月一");
        EXPECT_EQ(Value(1, app::iiProductName), "本月二");
        ASSERT_EQ(Messages.Shown.size(), 1u);
        EXPECT_EQ(Messages.Shown[0], "information: 本开票清单（工作表“本月”）合计数\r\n\r\n　含税金额合计：300.00\r\n"
                                     "不含税金额合计：265.49\r\n　　　税额合计：34.51");
    }

    Messages.Shown.clear();
    Records.SetRecordCount(3);
    const rtl::UnicodeString file = test_support::DataPath("app/no-visible-worksheet.xlsx");
    app::TSalesListImport import(Spreadsheet, Records, Refused, View, Messages);
    EXPECT_FALSE(import.Import(file, true, 4, u" 千万"));
    EXPECT_EQ(Messages.Shown,
              std::vector<std::string>{"error: 这个工作簿中没有可见的工作表，不能导入：\r\n" + Utf8(file) +
                                       "\r\n\r\n请在Excel中取消隐藏存放开票清单的工作表，"
                                       "保存后重新导入。"});
    EXPECT_EQ(Records.GetRecordCount(), 0);
}

// A list pasted into the second sheet of a new workbook was hidden by the empty first one, and then by a first one
// that holds a table frame drawn and no value typed (cells with borders): "表头下面没有商品行". So it was by a first
// sheet that shows nothing but holds texts of blanks, or formulas ="" (XlsxWriter's, saved with the stand-in 0 or
// with none, and LibreOffice's with their empty results). A visible worksheet that holds no value is passed over as a
// hidden one is, and every box of the import names the sheet read, the bad cells' and the limit's as the totals'.
TEST_F(SalesListImport, AFirstWorksheetWithoutAValueIsPassedOverAndEveryBoxNamesTheSheetRead) {
    for (const char* workbook :
         {"app/second-sheet-list.xlsx", "app/framed-first-sheet.xlsx", "app/framed-first-sheet.xls",
          "app/blank-text-first-sheet.xlsx", "app/blank-text-first-sheet.xls", "app/empty-formula-first-sheet.xlsx",
          "app/empty-formula-first-sheet-libreoffice.xlsx", "app/empty-formula-first-sheet.xls"}) {
        SCOPED_TRACE(workbook);
        Messages.Shown.clear();
        ASSERT_TRUE(Import(workbook, true, 9));
        ASSERT_EQ(Records.GetRecordCount(), 2);
        EXPECT_EQ(Value(0, app::iiProductName), "办公椅");
        EXPECT_EQ(Messages.Shown,
                  (std::vector<std::string>{
                      "message: 工作表“Sheet2”：第3行第6列“金额(含税)”的值“金额”不是数字，这一列要填写数字，"
                      "请修改开票清单后重新导入。",
                      "information: 本开票清单（工作表“Sheet2”）合计数\r\n\r\n　含税金额合计：1130.00\r\n"
                      "不含税金额合计：1000.00\r\n　　　税额合计：130.00" +
                          LeftOut("3"),
                      "warning: 工作表“Sheet2”：请注意，这张发票的金额合计数超过了设置的发票开票限额【千万】!",
                  }));
    }
}

// A name of ideographic blanks (U+3000) went to the invoice as a line without a name, and "　东北大米　" kept its
// blanks; a line break (Alt+Enter) or a tab inside a text went to the file whole while the grid showed its first
// line. The Unicode blanks are blanks wherever the ASCII ones are, and a control character inside a written text is a
// refused cell naming it, also where the text is a shared string of several cells.
TEST_F(SalesListImportAndExport, UnicodeBlanksAreTrimmedAndAControlCharacterInsideATextIsRefused) {
    for (const char* workbook : {"app/blanks-and-breaks.xlsx", "app/blanks-and-breaks.xls"}) {
        SCOPED_TRACE(workbook);
        Messages.Shown.clear();
        ASSERT_TRUE(Import(workbook, true));
        ASSERT_EQ(Records.GetRecordCount(), 5) << "the name of ideographic blanks ends the list";
        ExpectValues({
            {0, app::iiProductName, "东北大米"},
            {0, app::iiModel, "珍珠米"},
            {0, app::iiUnit, "袋"},
            {0, app::iiAmount, "113"},
            {1, app::iiProductName, "矿泉水"},
            {1, app::iiModel, "Null"},
            {2, app::iiProductName, "Null"},
            {3, app::iiOwnProductCode, "Null"},
            {4, app::iiModel, "Null"},
        });
        ASSERT_EQ(Messages.Shown.size(), 6u);
        EXPECT_EQ(Messages.Shown[0], ControlCharacter(3, 2, "规格型号", "换行符", "U+000A"));
        EXPECT_EQ(Messages.Shown[1], ControlCharacter(4, 1, "商品名称", "制表符", "U+0009"));
        EXPECT_EQ(Messages.Shown[2], ControlCharacter(5, 9, "企业自编码", "换行符", "U+000D"));
        EXPECT_EQ(Messages.Shown[3], ControlCharacter(6, 2, "规格型号", "换行符", "U+000A"));
        EXPECT_EQ(Messages.Shown[4], RowsNotRead(7, 1));
        EXPECT_EQ(Refused.FirstItem(2), app::iiProductName);
        EXPECT_FALSE(Export(true));
        EXPECT_EQ(Messages.Shown.back(), RefusedAtImport(3, "规格型号"));
    }
}

// A tax classification code of 20 digits was cut to 19 without a word, another code; a number typed as text in the
// quantity or unit price went to the file as it came (20 digits, "1e308" as 309). Text numbers there are held to
// what a number cell holds and written as one (a price of 17 digits rounded to 15, as a number cell holds it); a code
// is cut only where it goes on in zeros.
TEST_F(SalesListImportAndExport, NumbersPastWhatTheInvoiceHoldsAreRefused) {
    ASSERT_TRUE(Import("app/long-numbers.xlsx", false));
    ASSERT_EQ(Records.GetRecordCount(), 6);
    ExpectValues({{0, app::iiQuantity, "12.5"},
                  {0, app::iiUnitPrice, "1000"},
                  {2, app::iiQuantity, "Null"},
                  {3, app::iiUnitPrice, "Null"},
                  {4, app::iiQuantity, "Null"},
                  {5, app::iiUnitPrice, "10.6194690265487"}});
    ASSERT_EQ(Messages.Shown.size(), 4u);
    EXPECT_EQ(Messages.Shown[0],
              RefusedValue(4, 4, "数量", "12345678901234567890",
                           "”超过了15位有效数字（Excel的数字最多有15位有效数字），请修改开票清单后重新导入。"));
    EXPECT_EQ(Messages.Shown[1],
              RefusedValue(5, 5, "单价(不含税)", "1e308", "”超出了Excel数字的范围，请修改开票清单后重新导入。"));
    EXPECT_EQ(Messages.Shown[2], RefusedValue(6, 4, "数量", "若干", NotANumberEnding));

    EXPECT_FALSE(Export(false));
    EXPECT_EQ(Messages.Shown.back(), "error: 第3行“税收分类编码”的值“10302030100000000001”不是有效的税收分类编码"
                                     "（19位数字，第2、3位不能是00），请修改开票清单后重新导入。");
    EXPECT_EQ(Written(), "");

    // The first line alone: a 20-digit code that goes on in a zero is cut to its 19 digits.
    Records.SetRecordCount(1);
    ASSERT_TRUE(Export(false)) << Messages.Shown.back();
    for (const char* element : {"<Spbm>1030203010000000000</Spbm>", "<Sl>12.5</Sl>", "<Dj>1000</Dj>"}) {
        EXPECT_NE(Written().find(element), std::string::npos) << element;
    }
}

// What a cell of one kind becomes in one column: the value as Excel shows it, a refused cell (its message naming the
// row, the caption and the value, its line marked and showing the value), one of the formulas without results that
// one box names, an empty item, the end of the list (an empty product name), or a message for a column the file never
// takes (the deduction's number refusing a text).
enum class TOutcome { Value, Refused, Uncomputed, Empty, EndsList, Message };

struct TKindOutcome {
    TOutcome Outcome;
    const char* Text = "";
    const char* Ending = "";
};

// A kind's outcomes in the columns the invoice file takes as texts (A, B, C, H, I), as numbers (D to G), in the text
// columns it never takes (J to L) and in the deduction (M).
struct TKindRow {
    const char* Kind;
    bool Xls;
    TKindOutcome WrittenText;
    TKindOutcome Number;
    TKindOutcome NotWritten;
    TKindOutcome Deduction;
};

// The kind's outcome in a sheet column.
TKindOutcome OutcomeIn(const TKindRow& kind, int32_t col) {
    const int32_t item = col + 1;
    if (item == app::iiDeduction) {
        return kind.Deduction;
    }
    if (!app::IsWrittenToInvoiceFile(item)) {
        return kind.NotWritten;
    }
    const bool numberColumn = item >= app::iiQuantity && item <= app::iiTaxRate;
    const TKindOutcome outcome = numberColumn ? kind.Number : kind.WrittenText;
    // An empty product name ends the list; an empty cell elsewhere is an empty item.
    if (outcome.Outcome == TOutcome::EndsList && item != app::iiProductName) {
        return {TOutcome::Empty};
    }
    return outcome;
}

// The class of faults, not its cases: for each column of a sales list and each kind of cell the readers give (number,
// text, boolean, error, date, blank, missing, a formula of each result kind with its result and without it), one
// outcome. A boolean was taken as an empty cell (a TRUE quantity went out as none with success), a formula of a list
// written by XlsxWriter was refused although it held its result, and a formula without its result gave a message per
// cell; an .xls formula of xlwt or LibreOffice whose stand-in was of another kind than its formula gives went out as
// an empty text or 0. Each kind's workbook holds a line per column B to M whose cell in that column is of the kind,
// then one whose product name is, made by openpyxl, XlsxWriter, xlwt or LibreOffice.
TEST_F(SalesListImport, EachKindOfCellInEachColumnIsTheValueExcelShowsOrARefusedCell) {
    const TKindOutcome half{TOutcome::Value, "0.5"};
    const TKindOutcome booleanRefused{TOutcome::Refused, "TRUE", BooleanEnding};
    const TKindOutcome errorRefused{TOutcome::Refused, "#N/A", ErrorEnding};
    const TKindOutcome uncomputed{TOutcome::Uncomputed, "", UncomputedEnding};
    const TKindOutcome savedZero{TOutcome::Uncomputed, "", SavedZeroEnding};
    const TKindOutcome empty{TOutcome::Empty};
    const TKindOutcome ends{TOutcome::EndsList};
    const TKindRow kinds[] = {
        {"number", false, half, half, half, half},
        {"number", true, half, half, half, half},
        {"text", false, half, half, half, half},
        {"text", true, half, half, half, half},
        {"boolean", false, booleanRefused, booleanRefused, {TOutcome::Value, "TRUE"}, empty},
        {"boolean", true, booleanRefused, booleanRefused, {TOutcome::Value, "TRUE"}, empty},
        {"error", false, errorRefused, errorRefused, {TOutcome::Value, "#N/A"}, empty},
        {"error", true, errorRefused, errorRefused, {TOutcome::Value, "#N/A"}, empty},
        {"date",
         false,
         {TOutcome::Value, "2024/3/15"},
         {TOutcome::Refused, "2024/3/15", DateEnding},
         {TOutcome::Value, "2024/3/15"},
         {TOutcome::Message, "2024/3/15", NotANumberEnding}},
        {"date",
         true,
         {TOutcome::Value, "2024/3/15"},
         {TOutcome::Refused, "2024/3/15", DateEnding},
         {TOutcome::Value, "2024/3/15"},
         {TOutcome::Message, "2024/3/15", NotANumberEnding}},
        {"blank", false, ends, ends, empty, empty},
        {"blank", true, ends, ends, empty, empty},
        {"missing", false, ends, ends, empty, empty},
        {"number-formula", false, half, half, half, half},
        {"number-formula", true, half, half, half, half},
        {"text-formula", false, half, half, half, half},
        {"boolean-formula", false, booleanRefused, booleanRefused, {TOutcome::Value, "TRUE"}, empty},
        {"boolean-formula", true, booleanRefused, booleanRefused, {TOutcome::Value, "TRUE"}, empty},
        {"error-formula", false, errorRefused, errorRefused, {TOutcome::Value, "#N/A"}, empty},
        {"error-formula", true, errorRefused, errorRefused, {TOutcome::Value, "#N/A"}, empty},
        {"number-formula-without-result", false, uncomputed, uncomputed, empty, empty},
        // xlwt writes an empty text in place of every formula's result.
        {"number-formula-without-result", true, uncomputed, uncomputed, empty, empty},
        // LibreOffice writes the number 0 in place of a text result into an .xls.
        {"text-formula-stand-in", true, uncomputed, uncomputed, empty, empty},
        {"boolean-formula-without-result", false, uncomputed, uncomputed, empty, empty},
        {"error-formula-without-result", false, uncomputed, uncomputed, empty, empty},
        {"text-formula-without-result", false, uncomputed, uncomputed, empty, empty},
        // XlsxWriter writes 0 for a result it was not given, in a workbook that asks to be calculated when opened.
        {"number-formula-stand-in", false, savedZero, savedZero, {TOutcome::Value, "0"}, {TOutcome::Value, "0"}},
    };
    // The lines hold the kind in columns B to M, then A.
    std::vector<int32_t> columns;
    for (int32_t col = 1; col < 13; ++col) {
        columns.push_back(col);
    }
    columns.push_back(0);
    for (const TKindRow& kind : kinds) {
        const std::string workbook = std::string("app/kind-") + kind.Kind + (kind.Xls ? ".xls" : ".xlsx");
        SCOPED_TRACE(workbook);
        Messages.Shown.clear();
        ASSERT_TRUE(Import(workbook, true));
        const bool nameEnds = OutcomeIn(kind, 0).Outcome == TOutcome::EndsList;
        ASSERT_EQ(Records.GetRecordCount(), nameEnds ? 12 : 13);
        std::vector<std::string> uncomputedCells;
        const char* uncomputedEnding = "";
        for (int32_t record = 0; record < Records.GetRecordCount(); ++record) {
            const int32_t col = columns[static_cast<size_t>(record)];
            const int32_t item = col + 1;
            const int32_t row = record + 2;
            const std::string captionText = Utf8(app::InvoiceItemCaption(item, true));
            const char* caption = captionText.c_str();
            const TKindOutcome outcome = OutcomeIn(kind, col);
            SCOPED_TRACE(caption);
            const bool refused = outcome.Outcome == TOutcome::Refused || outcome.Outcome == TOutcome::Uncomputed;
            EXPECT_EQ(Refused.FirstItem(record), refused ? std::optional<int32_t>(item) : std::nullopt);
            switch (outcome.Outcome) {
            case TOutcome::Value:
                EXPECT_EQ(Value(record, item), outcome.Text);
                break;
            case TOutcome::Refused:
                EXPECT_EQ(Value(record, item), "Null");
                EXPECT_EQ(RefusedText(record, item), outcome.Text) << "the grid shows it";
                EXPECT_TRUE(Contains(RefusedValue(row, item, caption, outcome.Text, outcome.Ending)));
                break;
            case TOutcome::Uncomputed:
                EXPECT_EQ(Value(record, item), "Null");
                uncomputedCells.push_back("第" + std::to_string(row) + "行第" + std::to_string(item) + "列“" + caption +
                                          "”");
                uncomputedEnding = outcome.Ending;
                break;
            case TOutcome::Message:
                EXPECT_EQ(Value(record, item), "Null");
                EXPECT_TRUE(Contains(RefusedValue(row, item, caption, outcome.Text, outcome.Ending)));
                break;
            case TOutcome::Empty:
            case TOutcome::EndsList:
                EXPECT_EQ(Value(record, item), "Null");
                break;
            }
        }
        if (uncomputedCells.empty()) {
            continue;
        }
        std::string cells;
        for (size_t index = 0; index < 5; ++index) {
            cells += (index > 0 ? "、" : "") + uncomputedCells[index];
        }
        const std::string box =
            UncomputedBox(cells + "等" + std::to_string(uncomputedCells.size()) + "个单元格", uncomputedEnding);
        EXPECT_TRUE(Contains(box)) << box;
        EXPECT_EQ(Messages.Shown.size(), 2u) << "the box and the totals";
    }
}

} // namespace
