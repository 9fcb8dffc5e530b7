// The XML invoice file: the product lines as the records give them, the numbers without tax, the texts the file
// cannot hold, the messages of an export, and whole sales lists against committed files, byte for byte.

#include "app/invoice/InvoiceExport.h"

#include "app/invoice/InvoiceRecords.h"
#include "app/invoice/RefusedCells.h"
#include "app/invoice/SalesListImport.h"
#include "app/invoice/XmlDocument.h"
#include "rtl/core/Exceptions.h"
#include "rtl/io/FileStream.h"
#include "rtl/io/FileUtils.h"
#include "rtl/text/CodePages.h"
#include "tests/app/AppTestSupport.h"
#include "tests/support/TestSupport.h"
#include "xls/api/XLSSpreadsheet.h"

#include <gtest/gtest.h>

namespace {

using test_support::Utf8;

const app::TInvoiceHeader SampleHeader{u"上海某某贸易有限公司",
                                       u"91310000MA1K000000",
                                       u"中国银行上海分行 123456789",
                                       u"上海市浦东新区某路1号 021-12345678",
                                       u"李四",
                                       u"王五",
                                       u"33.0"};

class InvoiceExport : public testing::Test {
protected:
    // Sets the items of a record, appending records up to it; items are given in item order from the name. The line
    // number is the sheet row of a list whose header is in the first row, as the import gives it.
    void SetLine(int32_t record, std::initializer_list<rtl::Variant> values) {
        if (Records.GetRecordCount() <= record) {
            Records.SetRecordCount(record + 1);
        }
        Records.SetValue(record, app::iiLineNumber, rtl::Variant(record + 1));
        int32_t item = app::iiProductName;
        for (const rtl::Variant& value : values) {
            Records.SetValue(record, item++, value);
        }
    }

    // The texts of the children of line (counted from 1) of the file written, as "name=text" joined by blanks.
    std::string LineTexts(int32_t line) {
        app::TXmlDocument document;
        document.LoadFromFile(FileName);
        const app::TXmlElement& products =
            *document.DocumentElement()->FindChild(u"Fpxx")->FindChild(u"Fpsj")->FindChild(u"Fp")->FindChild(u"Spxx");
        const app::TXmlElement& product = products.Child(line - 1);
        std::string texts;
        for (int32_t index = 0; index < product.ChildCount(); ++index) {
            texts +=
                (index > 0 ? " " : "") + Utf8(product.Child(index).Name()) + "=" + Utf8(product.Child(index).Text());
        }
        return texts;
    }

    bool Export(bool amountsIncludeTax, const app::TInvoiceHeader& header = SampleHeader) {
        app::TInvoiceExport invoiceExport(Records, Refused, Messages);
        return invoiceExport.Export(FileName, header, amountsIncludeTax);
    }

    app_test::TTempFolder Folder;
    const rtl::UnicodeString FileName = Folder.Path() + u"销货清单.xml";
    app::TInvoiceDataController Records;
    app::TRefusedCells Refused;
    app_test::TScriptedMessages Messages;
};

TEST_F(InvoiceExport, PricesAndAmountsAreWrittenWithoutTax) {
    SetLine(0, {u"甲", u"规格", u"个", u"3", u"12.35", 12.35, 0.13, u"10101", u"SP1", u"0"});
    SetLine(1,
            {u"乙", rtl::Variant::Null(), rtl::Variant::Null(), u"1", u"113", 113.0, u"0.13", u"12345678901234567890"});
    SetLine(2,
            {u"丙", rtl::Variant::Null(), rtl::Variant::Null(), u"5", rtl::Variant::Null(), 0.5, u"0.06", u"3040203"});

    ASSERT_TRUE(Export(false));
    EXPECT_EQ(LineTexts(1), "Xh=1 Spmc=甲 Ggxh=规格 Jldw=个 Sl=3 Dj=12.35 Je=12.35 Slv=0.13 "
                            "Spbm=1010100000000000000 Qyspbm=SP1 Syyhzcbz=0 Kce=0 Lslbz= Yhzcsm=");
    EXPECT_EQ(LineTexts(2), "Xh=2 Spmc=乙 Ggxh= Jldw= Sl=1 Dj=113 Je=113 Slv=0.13 Spbm=1234567890123456789 "
                            "Qyspbm= Syyhzcbz=0 Kce=0 Lslbz= Yhzcsm=");
    EXPECT_EQ(LineTexts(3), "Xh=3 Spmc=丙 Ggxh= Jldw= Sl= Dj= Je=0.5 Slv=0.06 Spbm=3040203000000000000 Qyspbm= "
                            "Syyhzcbz=0 Kce=0 Lslbz= Yhzcsm=")
        << "a quantity without a price writes neither";

    ASSERT_TRUE(Export(true));
    EXPECT_EQ(LineTexts(1).substr(0, 70), "Xh=1 Spmc=甲 Ggxh=规格 Jldw=个 Sl=3 Dj=10.9292035398230088 Je=10.9");
    EXPECT_NE(LineTexts(1).find("Je=10.9292035398230088 "), std::string::npos);
    EXPECT_NE(LineTexts(2).find("Dj=100 Je=100 "), std::string::npos);
    EXPECT_NE(LineTexts(3).find("Je=0.47169811320754717 "), std::string::npos)
        << LineTexts(3) << ": 18 significant digits, the last a 0";
}

// The importer takes plain decimals only: a price below 0.00001, or one whose quotient is, is written without an
// exponent (the general form wrote 1E-0006 and the export refused the user's own price as no number).
TEST_F(InvoiceExport, APriceOfAnyMagnitudeIsWrittenAsAPlainDecimal) {
    const struct {
        const char16_t* Price;
        bool AmountsIncludeTax;
        const char* Written;
    } cases[] = {
        {u"0.000001", false, "0.000001"},
        {u"-0.0000012", false, "-0.0000012"},
        {u"0.00001", true, "0.0000088495575221238938"},
        {u"0.00001", false, "0.00001"},
        {u"1E20", false, "100000000000000000000"},
        {u"123456789012345678901", false, "123456789012345679000"},
        {u"0", false, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Utf8(c.Price));
        SetLine(0, {u"甲", rtl::Variant::Null(), rtl::Variant::Null(), u"1", c.Price, 1.0, u"0.13", u"1010101"});
        ASSERT_TRUE(Export(c.AmountsIncludeTax)) << (Messages.Shown.empty() ? "" : Messages.Shown.back());
        const std::string texts = LineTexts(1);
        EXPECT_NE(texts.find(std::string(" Dj=") + c.Written + " "), std::string::npos) << texts;
    }
}

TEST_F(InvoiceExport, TheHeaderTakesTheFieldsAsTypedAndAnEmptyOneIsAnEmptyElement) {
    SetLine(0, {u"甲", rtl::Variant::Null(), rtl::Variant::Null(), rtl::Variant::Null(), rtl::Variant::Null(), 1.0,
                u"0.13", u"1010101"});
    app::TInvoiceHeader header = SampleHeader;
    header.BuyerName.clear();
    ASSERT_TRUE(Export(false, header));
    const std::string bytes = app_test::ReadFileBytes(FileName);
    const std::string text = Utf8(rtl::AnsiToUnicode(bytes, 936));
    EXPECT_TRUE(text.starts_with("<?xml version=\"1.0\" encoding=\"GBK\"?>\r\n<Kp>\r\n  <Version>2.0</Version>\r\n"
                                 "  <Fpxx>\r\n    <Zsl>1</Zsl>\r\n    <Fpsj>\r\n      <Fp>\r\n        <Djh>1</Djh>\r\n"
                                 "        <Gfmc/>\r\n        <Gfsh>91310000MA1K000000</Gfsh>\r\n"))
        << text;
    EXPECT_NE(text.find("        <Bz/>\r\n        <Fhr>李四</Fhr>\r\n        <Skr>王五</Skr>\r\n"
                        "        <Spbmbbh>33.0</Spbmbbh>\r\n        <Hsbz>0</Hsbz>\r\n        <Spxx>\r\n"),
              std::string::npos);
    EXPECT_TRUE(text.ends_with("      </Fp>\r\n    </Fpsj>\r\n  </Fpxx>\r\n</Kp>\r\n"));
    EXPECT_EQ(Messages.Shown.back(),
              "information: " + Utf8(FileName) + "\r\n文件导出成功！\r\n请在开票软件中导入该.xml文件并开具发票。");
}

TEST_F(InvoiceExport, NoRecordsGiveTheErrorAndNoFile) {
    app::TInvoiceExport invoiceExport(Records, Refused, Messages);
    EXPECT_FALSE(invoiceExport.CheckRecords());
    EXPECT_EQ(Messages.Shown, (std::vector<std::string>{"error: 请先导入按照模板格式填写的销货清单（Excel表格）！"}));
    SetLine(0, {u"甲"});
    EXPECT_TRUE(invoiceExport.CheckRecords());
}

// A line without a name (one whose name the import could not take) used to end the lines: the file left it and every
// line after it out and the export said it went well.
TEST_F(InvoiceExport, ALineWithoutANameStopsTheExportNamingItsRow) {
    const rtl::Variant null = rtl::Variant::Null();
    SetLine(0, {u"甲", null, null, null, null, 1.0, u"0.13", u"1010101"});
    SetLine(1, {null, null, null, null, null, 1.0, u"0.13", u"1010101"});
    SetLine(2, {u"丙", null, null, null, null, 1.0, u"0.13", u"1010101"});
    EXPECT_FALSE(Export(false));
    EXPECT_EQ(Messages.Shown, std::vector<std::string>{"error: 第3行“商品名称”的值为空，请修改开票清单后重新导入。"});
    EXPECT_FALSE(rtl::FileExists(FileName));
}

TEST_F(InvoiceExport, ATextTheFileCannotHoldStopsTheExportNamingRowAndColumn) {
    app_test::WriteFileBytes(FileName, "the invoice written before");
    SetLine(0, {u"甲", rtl::Variant::Null(), rtl::Variant::Null(), rtl::Variant::Null(), rtl::Variant::Null(), 1.0,
                u"0.13", u"1010101"});
    SetLine(1, {u"乙", u"\x01", rtl::Variant::Null(), rtl::Variant::Null(), rtl::Variant::Null(), 1.0, u"0.13"});
    EXPECT_FALSE(Export(false));
    app::TInvoiceHeader header = SampleHeader;
    header.BuyerAddressPhone = u"电话\U0001F4DE";
    Records.SetRecordCount(1);
    EXPECT_FALSE(Export(false, header));
    ASSERT_EQ(Messages.Shown.size(), 2u) << "no success message";
    EXPECT_EQ(Messages.Shown[0], "error: 第3行“规格型号”中的字符（U+0001）不能写入开票文件（GBK编码的XML文件），"
                                 "请修改后再生成开票文件。");
    EXPECT_EQ(Messages.Shown[1], "error: “购方地址电话”中的字符“\xF0\x9F\x93\x9E”（U+1F4DE）不能写入开票文件"
                                 "（GBK编码的XML文件），请修改后再生成开票文件。");
    EXPECT_EQ(app_test::ReadFileBytes(FileName), "the invoice written before");
}

// A tab, a line break or DEL, which XML holds but no text of an invoice may, went to the file: a tab pasted into the
// buyer's name with the taxpayer number of the next cell. It stops the export naming the value and the character.
TEST_F(InvoiceExport, AControlCharacterXmlHoldsStopsTheExportNamingIt) {
    SetLine(0, {u"甲", rtl::Variant::Null(), rtl::Variant::Null(), rtl::Variant::Null(), rtl::Variant::Null(), 1.0,
                u"0.13", u"1010101"});
    const struct {
        const char16_t* Payee;
        const char16_t* Model;
        const char* Message;
    } cases[] = {
        {u"王五\t", nullptr, "error: “收款人”中有制表符（U+0009）"},
        {u"王五", u"A\r\nB", "error: 第2行“规格型号”中有换行符（U+000D）"},
        {u"王五", u"A\x7F", "error: 第2行“规格型号”中有控制字符（U+007F）"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Message);
        Messages.Shown.clear();
        app::TInvoiceHeader header = SampleHeader;
        header.Payee = c.Payee;
        Records.SetValue(0, app::iiModel, c.Model != nullptr ? rtl::Variant(c.Model) : rtl::Variant::Null());
        EXPECT_FALSE(Export(false, header));
        ASSERT_EQ(Messages.Shown.size(), 1u) << "no success message";
        EXPECT_EQ(Messages.Shown[0], std::string(c.Message) +
                                         "，开票文件中的文字不能有制表符、换行符等控制字符（从Excel复制多个单元格时会"
                                         "带上制表符），请修改后再生成开票文件。");
        EXPECT_FALSE(rtl::FileExists(FileName));
    }
}

// The file is written as its lines are laid out: a value refused near the end of a long list, by the export's own
// checks or because the import refused its cell, comes after megabytes already written, and still no part of the file
// takes the place of the one there, no temporary file stays and nothing says the export went well.
TEST_F(InvoiceExport, AValueRefusedAfterMegabytesWrittenLeavesTheFileThatWasThere) {
    constexpr int32_t Lines = 6000;
    const struct {
        const char* Refusal;
        void (*Refuse)(app::TInvoiceDataController& records, app::TRefusedCells& refused);
        const char* Message;
    } cases[] = {
        {"not a number",
         [](app::TInvoiceDataController& records, app::TRefusedCells&) {
             records.SetValue(Lines - 1, app::iiTaxRate, rtl::Variant(u"13%"));
         },
         "error: 第6001行“税率”的值“13%”不是数字，请修改开票清单后重新导入。"},
        {"refused at import",
         [](app::TInvoiceDataController&, app::TRefusedCells& refused) { refused.Add(Lines - 1, app::iiUnit); },
         "error: 第6001行“计量单位”的值在导入时被拒绝（导入时已提示原因），请修改开票清单后重新导入。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Refusal);
        Messages.Shown.clear();
        Refused.Clear();
        app_test::WriteFileBytes(FileName, "the invoice written before");
        for (int32_t record = 0; record < Lines; ++record) {
            SetLine(record,
                    {u"笔记本电脑", u"15.6英寸", u"台", u"2", u"4999.5", 9999.0, u"0.13", u"1090511030000000000"});
        }
        c.Refuse(Records, Refused);
        EXPECT_FALSE(Export(false));
        EXPECT_EQ(Messages.Shown, std::vector<std::string>{c.Message});
        EXPECT_EQ(app_test::ReadFileBytes(FileName), "the invoice written before");
        EXPECT_FALSE(rtl::FileExists(FileName + u".tmp"));
    }

    Refused.Clear();
    ASSERT_TRUE(Export(false));
    EXPECT_GT(app_test::ReadFileBytes(FileName).size(), 2u << 20) << "more than the blocks written at a time";
    EXPECT_NE(LineTexts(Lines).find("Slv=0.13 "), std::string::npos);
}

// A file that could not be written reached the framework's English box, which named the temporary file beside the
// chosen one: the program's box names the chosen file and why, in Chinese, and nothing is left behind.
TEST_F(InvoiceExport, AFileThatCannotBeWrittenIsNamedWithTheReasonInChinese) {
    SetLine(0, {u"甲", u"规格", u"个", u"3", u"12.35", 37.05, u"0.13", u"10101"});
    const auto expectRefused = [&](const rtl::UnicodeString& file, const char* reason) {
        SCOPED_TRACE(Utf8(file));
        Messages.Shown.clear();
        app::TInvoiceExport invoiceExport(Records, Refused, Messages);
        EXPECT_FALSE(invoiceExport.Export(file, SampleHeader, false));
        EXPECT_EQ(Messages.Shown, std::vector<std::string>{"error: 无法写入开票文件：\r\n" + Utf8(file) + "\r\n\r\n" +
                                                           reason + "\r\n请另选文件夹或文件名后重新生成开票文件。"});
        EXPECT_FALSE(rtl::FileExists(file + u".tmp"));
    };
    expectRefused(rtl::IncludeTrailingPathDelimiter(Folder.Path() + u"gone") + u"清单.xml",
                  "所选的文件夹不存在，可能已被移动、改名或删除。");
#if defined(_WIN32)
    // Held open by another program (the invoicing software importing the last one): only Windows keeps a file's
    // sharing.
    app_test::WriteFileBytes(FileName, "the invoice written before");
    {
        const rtl::TFileStream held(FileName, rtl::fmOpenReadWrite | rtl::fmShareExclusive);
        expectRefused(FileName, "这个文件可能正被其他程序（如开票软件）打开，或者是只读的。");
    }
    EXPECT_EQ(app_test::ReadFileBytes(FileName), "the invoice written before");
#endif
}

TEST_F(InvoiceExport, EachLineWrittenIsAStepOfTheLines) {
    for (int32_t record = 0; record < 3; ++record) {
        SetLine(record, {u"甲", u"规格", u"个", u"3", u"12.35", 37.05, u"0.13", u"10101"});
    }
    app_test::TRecordingProgress progress;
    app::TInvoiceExport invoiceExport(Records, Refused, Messages, progress);
    ASSERT_TRUE(invoiceExport.Export(FileName, SampleHeader, false));
    EXPECT_EQ(progress.Calls, (std::vector<std::string>{"step 1/3", "step 2/3", "step 3/3"}));
}

// Code page 936 gives "€" (0x80) and the private-use characters (its user-defined areas) bytes that strict GBK
// readers, the invoicing software's importer among them, refuse: a file declared GBK holds neither, whether it comes
// from a field of the window or from a line.
TEST_F(InvoiceExport, TheEuroSignAndPrivateUseCharactersAreOutsideGbk) {
    const rtl::Variant null = rtl::Variant::Null();
    const struct {
        rtl::UnicodeString app::TInvoiceHeader::*Field;
        int32_t Item;
        const char16_t* Text;
        const char* Message;
    } cases[] = {
        {&app::TInvoiceHeader::BuyerName, 0, u"欧元€贸易", "“购方名称”中的字符“€”（U+20AC）"},
        {&app::TInvoiceHeader::Reviewer, 0, u"\uE000", "“复核人”中的字符“\xEE\x80\x80”（U+E000）"},
        {nullptr, app::iiModel, u"型号\uF8F5", "第2行“规格型号”中的字符“\xEF\xA3\xB5”（U+F8F5）"},
        {nullptr, app::iiProductName, u"€", "第2行“商品名称”中的字符“€”（U+20AC）"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Message);
        Messages.Shown.clear();
        SetLine(0, {u"甲", null, null, null, null, 1.0, u"0.13", u"1010101"});
        app::TInvoiceHeader header = SampleHeader;
        if (c.Field != nullptr) {
            header.*c.Field = c.Text;
        } else {
            Records.SetValue(0, c.Item, rtl::Variant(c.Text));
        }
        EXPECT_FALSE(Export(false, header));
        EXPECT_EQ(Messages.Shown,
                  std::vector<std::string>{"error: " + std::string(c.Message) +
                                           "不能写入开票文件（GBK编码的XML文件），请修改后再生成开票文件。"});
        EXPECT_FALSE(rtl::FileExists(FileName));
    }
}

// A value whose cell the import refused is left empty in its record: the export refuses the line, naming the row and
// the column of its first refused cell and saying the import refused it, where it wrote the line as if the cell had
// been left blank (or called a value the workbook holds empty).
TEST_F(InvoiceExport, ALineWithACellTheImportRefusedStopsTheExportNamingRowAndColumn) {
    const rtl::Variant null = rtl::Variant::Null();
    SetLine(0, {u"甲", null, null, null, null, 1.0, u"0.13", u"1010101"});
    SetLine(1, {u"乙", null, null, null, null, 1.0, u"0.13", u"1010101"});
    Refused.Add(1, app::iiOwnProductCode);
    Refused.Add(1, app::iiUnit);
    EXPECT_FALSE(Export(true));
    EXPECT_EQ(Messages.Shown, std::vector<std::string>{"error: 第3行“计量单位”的值在导入时被拒绝（导入时已提示原因），"
                                                       "请修改开票清单后重新导入。"});
    EXPECT_FALSE(rtl::FileExists(FileName));
    Refused.Clear();
    EXPECT_TRUE(Export(true));
}

// The runtime's own message ("'' is not a valid floating point value") would leave the user searching the list, and
// would reach the program's general error box: the export shows its own error box, naming the row as the import's
// messages do and the column by its caption, and says when the value is empty.
TEST_F(InvoiceExport, ANumberThatIsEmptyOrDoesNotConvertShowsAnErrorNamingRowAndColumnAndWritesNothing) {
    const rtl::Variant null = rtl::Variant::Null();
    const struct {
        bool AmountsIncludeTax;
        std::initializer_list<rtl::Variant> SecondLine;
        const char* Message;
    } cases[] = {
        {false, {u"乙", null, null, null, null, 2.0, null}, "error: 第3行“税率”的值为空，请修改开票清单后重新导入。"},
        {false, {u"乙", null, null, null, null, 2.0, u" "}, "error: 第3行“税率”的值为空，请修改开票清单后重新导入。"},
        {false,
         {u"乙", null, null, null, null, 2.0, u"13%"},
         "error: 第3行“税率”的值“13%”不是数字，请修改开票清单后重新导入。"},
        {false,
         {u"乙", null, null, u"2", u"一元", 2.0, u"0.13"},
         "error: 第3行“单价(不含税)”的值“一元”不是数字，请修改开票清单后重新导入。"},
        {false,
         {u"乙", null, null, null, null, null, u"0.13"},
         "error: 第3行“金额(不含税)”的值为空，请修改开票清单后重新导入。"},
        {true,
         {u"乙", null, null, null, null, null, u"0.13"},
         "error: 第3行“金额(含税)”的值为空，请修改开票清单后重新导入。"},
        // A tax-inclusive amount is divided by 1 + rate: a rate of -1 wrote "INF" and reported success.
        {true,
         {u"乙", null, null, null, null, 2.0, u"-1"},
         "error: 第3行“税率”的值“-1”不能用于含税金额的换算（1+税率为0），请修改开票清单后重新导入。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Message);
        Messages.Shown.clear();
        SetLine(0, {u"甲", null, null, null, null, 1.0, u"0.13", u"1010101"});
        SetLine(1, c.SecondLine);
        EXPECT_FALSE(Export(c.AmountsIncludeTax));
        EXPECT_EQ(Messages.Shown, std::vector<std::string>{c.Message}) << "no success message";
        EXPECT_FALSE(rtl::FileExists(FileName));
    }
    const rtl::UnicodeString folder = rtl::UnicodeString(u"清单") + rtl::PathDelim;
    EXPECT_EQ(Utf8(app::ProposedInvoiceFileName(folder + u"三月销货清单.xlsx")), "三月销货清单.xml");
}

// The invoicing software's importer refuses a whole file for one text longer than it takes, counted in GBK bytes (two
// for a Chinese character). Each text at its limit is written; one byte more is refused in an error box naming the
// field (with the workbook row for a line's value) and the limit, and no file is written.
TEST_F(InvoiceExport, EachTextAtItsLimitIsWrittenAndOneByteMoreIsRefusedNamingFieldAndLimit) {
    const rtl::Variant null = rtl::Variant::Null();
    const auto refusal = [](const std::string& name, int limit) {
        return "error: " + name + "超过了" + std::to_string(limit) +
               "个字节（GBK编码，一个汉字占两个字节），开票软件不能导入，请修改后再生成开票文件。";
    };
    const auto exportWith = [&](const app::TInvoiceHeader& header) {
        rtl::RemoveFile(FileName);
        Messages.Shown.clear();
        return Export(false, header);
    };
    const struct {
        rtl::UnicodeString app::TInvoiceHeader::*Field;
        int Limit;
        const char* Name;
    } fields[] = {
        {&app::TInvoiceHeader::BuyerName, 100, "“购方名称”"},
        {&app::TInvoiceHeader::BuyerBankAccount, 100, "“开户行及账号”"},
        {&app::TInvoiceHeader::BuyerAddressPhone, 100, "“购方地址电话”"},
        {&app::TInvoiceHeader::Reviewer, 8, "“复核人”"},
        {&app::TInvoiceHeader::Payee, 8, "“收款人”"},
        {&app::TInvoiceHeader::CommodityCodeVersion, 20, "“商品编码版本”"},
    };
    SetLine(0, {u"甲", null, null, null, null, 1.0, u"0.13", u"1010101"});
    for (const auto& f : fields) {
        SCOPED_TRACE(f.Name);
        app::TInvoiceHeader header = SampleHeader;
        header.*f.Field = rtl::UnicodeString(static_cast<size_t>(f.Limit / 2), u'汉');
        EXPECT_TRUE(exportWith(header));
        header.*f.Field += u"1";
        EXPECT_FALSE(exportWith(header));
        EXPECT_EQ(Messages.Shown, std::vector<std::string>{refusal(f.Name, f.Limit)});
        EXPECT_FALSE(rtl::FileExists(FileName));
    }
    const struct {
        int32_t Item;
        int Limit;
        const char* Name;
    } items[] = {
        {app::iiProductName, 100, "第2行“商品名称”"},
        {app::iiModel, 40, "第2行“规格型号”"},
        {app::iiUnit, 32, "第2行“计量单位”"},
        {app::iiOwnProductCode, 20, "第2行“企业自编码”"},
    };
    for (const auto& i : items) {
        SCOPED_TRACE(i.Name);
        SetLine(0, {u"甲", null, null, null, null, 1.0, u"0.13", u"1010101"});
        rtl::UnicodeString text(static_cast<size_t>(i.Limit / 2), u'汉');
        Records.SetValue(0, i.Item, rtl::Variant(text));
        EXPECT_TRUE(exportWith(SampleHeader));
        Records.SetValue(0, i.Item, rtl::Variant(text + u"1"));
        EXPECT_FALSE(exportWith(SampleHeader));
        EXPECT_EQ(Messages.Shown, std::vector<std::string>{refusal(i.Name, i.Limit)});
        EXPECT_FALSE(rtl::FileExists(FileName));
    }
}

// The importer takes numbers only as plain decimals, a tax classification code only as 19 digits whose second and
// third are not both 0 (the code is filled up with zeros first, and named as the cell holds it: the code cut to 19
// characters was named in place of the one the user typed), and needs the commodity-code version.
TEST_F(InvoiceExport, AValueOfAFormTheImporterRefusesStopsTheExportNamingFieldAndRow) {
    const rtl::Variant null = rtl::Variant::Null();
    const struct {
        int32_t Item;
        const char16_t* Text;
        const char* Message;
    } cases[] = {
        {app::iiTaxCode, u"1090511030000000000", nullptr},
        {app::iiTaxCode, u"1001234",
         "第2行“税收分类编码”的值“1001234”不是有效的税收分类编码（19位数字，第2、3位不能是00），"
         "请修改开票清单后重新导入。"},
        {app::iiTaxCode, u"10905A1",
         "第2行“税收分类编码”的值“10905A1”不是有效的税收分类编码（19位数字，第2、3位不能是00），"
         "请修改开票清单后重新导入。"},
        {app::iiTaxCode, u"1060201070 000000000",
         "第2行“税收分类编码”的值“1060201070 000000000”不是有效的税收分类编码（19位数字，第2、3位不能是00），"
         "请修改开票清单后重新导入。"},
        {app::iiTaxCode, u" ", "第2行“税收分类编码”的值为空，请修改开票清单后重新导入。"},
        {app::iiQuantity, u"-2.5", nullptr},
        {app::iiQuantity, u"2台", "第2行“数量”的值“2台”不是数字，请修改开票清单后重新导入。"},
        {app::iiQuantity, u"1,000", "第2行“数量”的值“1,000”不是数字，请修改开票清单后重新导入。"},
        {app::iiTaxRate, u"1E-5", "第2行“税率”的值“1E-5”不是数字，请修改开票清单后重新导入。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Utf8(c.Text));
        rtl::RemoveFile(FileName);
        Messages.Shown.clear();
        SetLine(0, {u"甲", null, null, u"2", u"5", 10.0, u"0.13", u"1090511030000000000"});
        Records.SetValue(0, c.Item, rtl::Variant(c.Text));
        if (c.Message == nullptr) {
            EXPECT_TRUE(Export(false));
            continue;
        }
        EXPECT_FALSE(Export(false));
        EXPECT_EQ(Messages.Shown, std::vector<std::string>{"error: " + std::string(c.Message)});
        EXPECT_FALSE(rtl::FileExists(FileName));
    }
    app::TInvoiceHeader header = SampleHeader;
    header.CommodityCodeVersion.clear();
    Messages.Shown.clear();
    EXPECT_FALSE(Export(false, header));
    EXPECT_EQ(Messages.Shown, std::vector<std::string>{"error: “商品编码版本”的值为空，请填写后再生成开票文件。"});
    EXPECT_FALSE(rtl::FileExists(FileName));
}

// A model text of 26 Chinese characters (52 bytes) from a workbook was written and the importer refused the file;
// the line above it, at 40 bytes, passes.
TEST_F(InvoiceExport, AModelTooLongForTheImporterInTheWorkbookIsRefusedByItsRow) {
    xls::TXLSSpreadsheet spreadsheet(nullptr);
    app_test::TRecordingView view;
    app::TSalesListImport import(spreadsheet, Records, Refused, view, Messages);
    ASSERT_TRUE(import.Import(test_support::DataPath("app/over-long-model.xlsx"), true, 4, u" 千万"));
    EXPECT_FALSE(Export(true));
    EXPECT_EQ(Messages.Shown.back(), "error: 第3行“规格型号”超过了40个字节（GBK编码，一个汉字占两个字节），"
                                     "开票软件不能导入，请修改后再生成开票文件。");
    EXPECT_FALSE(rtl::FileExists(FileName));
}

// A whole sales list from the workbook to the file, against the file committed beside the workbook.
class SalesListToInvoiceFile : public InvoiceExport {
protected:
    void ImportAndExport(std::string_view workbook) {
        xls::TXLSSpreadsheet spreadsheet(nullptr);
        app_test::TRecordingView view;
        app::TSalesListImport import(spreadsheet, Records, Refused, view, Messages);
        import.Import(test_support::DataPath(workbook), true, 2, u" 十万");
        ASSERT_TRUE(Export(true));
    }

    void ExpectGoldenFile() {
        ASSERT_EQ(Messages.Shown.size(), 3u);
        EXPECT_EQ(
            Messages.Shown[0],
            "message: 第9行第13列“差额税计算扣除额”的值“无”不是数字，这一列要填写数字，请修改开票清单后重新导入。");
        EXPECT_EQ(Messages.Shown[1], "information: 本开票清单合计数\r\n\r\n　含税金额合计：74462.30\r\n"
                                     "不含税金额合计：67195.59\r\n　　　税额合计：7266.71");
        EXPECT_EQ(Records.GetRecordCount(), 20);
        const std::string expected = app_test::ReadFileBytes(test_support::DataPath("app/sales-list.xml"));
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(app_test::ReadFileBytes(FileName), expected);
    }
};

TEST_F(SalesListToInvoiceFile, AnExcel2007WorkbookGivesTheCommittedFile) {
    ImportAndExport("app/sales-list.xlsx");
    ExpectGoldenFile();
}

TEST_F(SalesListToInvoiceFile, TheSameListAsAnExcel97WorkbookGivesTheSameFile) {
    ImportAndExport("app/sales-list.xls");
    ExpectGoldenFile();
}

// More lists in both tax modes, each against the file the export wrote for it while it still built the document
// whole: the invoicing software reads these bytes, so writing the file as a stream must not move one of them.
TEST_F(InvoiceExport, ListsGiveTheFilesWrittenBeforeByteForByte) {
    const struct {
        const char* Workbook;
        bool AmountsIncludeTax;
        const char* File;
    } cases[] = {
        {"app/sales-list.xlsx", false, "app/sales-list-without-tax.xml"},
        {"app/sales-list.xls", false, "app/sales-list-without-tax.xml"},
        {"app/blank-row-in-list.xlsx", true, "app/blank-row-in-list.xml"},
        {"app/tiny-and-huge-numbers.xlsx", false, "app/tiny-and-huge-numbers.xml"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Workbook);
        xls::TXLSSpreadsheet spreadsheet(nullptr);
        app_test::TRecordingView view;
        app::TSalesListImport import(spreadsheet, Records, Refused, view, Messages);
        ASSERT_TRUE(import.Import(test_support::DataPath(c.Workbook), c.AmountsIncludeTax, 2, u" 十万"));
        ASSERT_TRUE(Export(c.AmountsIncludeTax)) << Messages.Shown.back();
        const std::string expected = app_test::ReadFileBytes(test_support::DataPath(c.File));
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(app_test::ReadFileBytes(FileName), expected);
    }
}

// The list the end-to-end run of the program imports, with the fields its driver types, against the invoice file
// written by hand for it: the same records, messages and bytes from the .xlsx and from its .xls twin.
class AcceptanceListToInvoiceFile : public InvoiceExport, public testing::WithParamInterface<const char*> {};

TEST_P(AcceptanceListToInvoiceFile, GivesTheHandWrittenFile) {
    const app::TInvoiceHeader typed{u"上海某某贸易有限公司",
                                    u"91310000MA1K000000",
                                    u"中国银行上海分行 123456789",
                                    u"上海市浦东新区某路1号 021-12345678",
                                    u"张三李四",
                                    u"王小明",
                                    u"33.0"};
    xls::TXLSSpreadsheet spreadsheet(nullptr);
    app_test::TRecordingView view;
    app::TSalesListImport import(spreadsheet, Records, Refused, view, Messages);
    const std::optional<app::TTotalsTexts> totals =
        import.Import(test_support::DataPath(GetParam()), true, 0, u" 一千 ");
    ASSERT_TRUE(totals);
    EXPECT_EQ(Records.GetRecordCount(), 5) << "the totals row ends the list";
    ASSERT_TRUE(Export(true, typed));
    EXPECT_EQ(
        Messages.Shown,
        (std::vector<std::string>{
            "message: 第6行第13列“差额税计算扣除额”的值“无”不是数字，这一列要填写数字，请修改开票清单后重新导入。",
            "information: 本开票清单合计数\r\n\r\n　含税金额合计：1485.65\r\n"
            "不含税金额合计：1320.93\r\n　　　税额合计：164.72",
            "warning: 请注意，这张发票的金额合计数超过了设置的发票开票限额【一千】!",
            "information: " + Utf8(FileName) + "\r\n文件导出成功！\r\n请在开票软件中导入该.xml文件并开具发票。",
        }));
    const std::string expected = app_test::ReadFileBytes(test_support::DataPath("app/acceptance-list.xml"));
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(app_test::ReadFileBytes(FileName), expected);
}

INSTANTIATE_TEST_SUITE_P(ExcelFormats, AcceptanceListToInvoiceFile,
                         testing::Values("app/acceptance-list.xlsx", "app/acceptance-list.xls"));

} // namespace
