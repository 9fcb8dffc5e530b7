// The program end to end under Wine, driven from outside as a user drives it: started from a copy of the
// distribution folder, its controls found by class and text, clicked with the mouse and typed into, its message
// boxes read and answered, its files and settings checked when it has ended.

#include "tests/app/acceptance/AcceptanceSetup.h"
#include "tests/app/acceptance/MainWindow.h"
#include "tests/app/acceptance/ProgramProcess.h"
#include "tests/app/acceptance/ScreenCheck.h"
#include "tests/app/acceptance/ScreenRows.h"
#include "tests/app/acceptance/UserInput.h"
#include "tests/app/acceptance/WindowQueries.h"
#include "tests/support/TestSupport.h"
#include "tests/support/ui/FailureScreenshot.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

using acceptance::TMainWindow;
using acceptance::TProgram;
using acceptance::Utf8;

constexpr wchar_t SellerTaxNumber[] = L"91330100MA2B00000X";
constexpr wchar_t SalesList[] = L"acceptance-list";
// The invoicing software takes at most 8 bytes of code page 936 for the reviewer: four Chinese characters.
constexpr wchar_t ReviewerTyped[] = L"张三李四王五赵六";
constexpr wchar_t ReviewerKept[] = L"张三李四";
constexpr wchar_t Payee[] = L"王小明";

constexpr wchar_t ImportButton[] = L"导入销货清单";
constexpr wchar_t ReviewerLabel[] = L"复核人：";
constexpr wchar_t PayeeLabel[] = L"收款人：";
constexpr wchar_t CodeVersionLabel[] = L"商品编码版本：";
constexpr wchar_t LimitLabel[] = L"不含税开票限额：";

// The buyer's fields by their labels, and what the driver types into them (the invoice file written by hand holds
// the same).
const struct {
    const wchar_t* Label;
    const wchar_t* Text;
} BuyerFields[] = {
    {L"名        称：", L"上海某某贸易有限公司"},
    {L"纳税人识别号：", L"91310000MA1K000000"},
    {L"地 址、电 话：", L"上海市浦东新区某路1号 021-12345678"},
    {L"开户行及账号：", L"中国银行上海分行 123456789"},
};

std::wstring Wide(rtl::UnicodeStringView text) {
    return std::wstring(text.begin(), text.end());
}

// A caption label shows its group box's picture around its text (a skin paints the boxes blue; an opaque label
// showed a light-grey box on it): most of the label is the colour the box shows just left of it.
void ExpectLabelShowsItsGroupBox(HWND window, const wchar_t* caption) {
    HWND label = acceptance::FindControl(window, L"", caption);
    ASSERT_NE(label, nullptr) << Utf8(caption);
    const RECT rect = acceptance::ScreenRectOf(label);
    const acceptance::TScreenPicture picture =
        acceptance::ReadScreenPicture({rect.left - 4, rect.top, rect.right, rect.bottom});
    const uint32_t box = picture.At(0, picture.Height() / 2);
    int boxPixels = 0;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 4; x < picture.Width(); ++x) {
            boxPixels += picture.At(x, y) == box ? 1 : 0;
        }
    }
    EXPECT_GT(2 * boxPixels, (picture.Width() - 4) * picture.Height()) << Utf8(caption);
}

std::string GoldenInvoiceFile() {
    return acceptance::ReadFileBytes(Wide(test_support::DataPath("app/acceptance-list.xml")));
}

class ProgramAcceptance : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(acceptance::DistFolder().empty()) << "TALLYVANE_DIST_DIR names no distribution folder";
        Work = std::make_unique<acceptance::TWorkFolder>(acceptance::DistFolder());
    }

    // Imports the list through the open dialog (the name as given: a full path, or a name alone for the folder the
    // dialog starts in, which must be imported's) answering that the amounts include tax, and checks that the window
    // shows the path chosen (imported), every box the import shows and the totals.
    void ImportSalesList(TProgram& program, const TMainWindow& window, const std::wstring& nameTyped,
                         const std::wstring& imported) {
        HWND dialog = window.ClickForDialog(L"导入销货清单");
        ExpectStartFolder(program, dialog, nameTyped, imported);
        program.ChooseFile(dialog, nameTyped);
        EXPECT_EQ(Utf8(program.AnswerMessageBox(IDYES)),
                  "开票清单Excel表格中的金额可以是【含税价】或【不含税价】，\r\n\r\n"
                  "请问这开票清单中的金额是【含税价】吗？");
        window.WaitForTextBeside(L"导入销货清单", imported);
        EXPECT_EQ(Utf8(program.AnswerMessageBox(IDOK)),
                  "第6行第13列“差额税计算扣除额”的值“无”不是数字，这一列要填写数字，请修改开票清单后重新导入。");
        EXPECT_EQ(Utf8(program.AnswerMessageBox(IDOK)), "本开票清单合计数\r\n\r\n　含税金额合计：1485.65\r\n"
                                                        "不含税金额合计：1320.93\r\n　　　税额合计：164.72");
        EXPECT_EQ(Utf8(program.AnswerMessageBox(IDOK)),
                  "请注意，这张发票的金额合计数超过了设置的发票开票限额【一千】!");
        window.WaitForTextBeside(L"含税金额：", L"1485.65");
        window.WaitForTextBeside(L"不含税金额：", L"1320.93");
        window.WaitForTextBeside(L"税额：", L"164.72");
    }

    // Copies the test list of that name into the work folder and imports it through the open dialog, answering that
    // its amounts include tax.
    void ImportTestList(TProgram& program, const TMainWindow& window, const std::wstring& name) {
        const std::wstring list = Work->Path() + name;
        std::filesystem::copy_file(std::filesystem::path(Wide(test_support::DataPath("app/" + Utf8(name)))),
                                   std::filesystem::path(list));
        program.ChooseFile(window.ClickForDialog(ImportButton), list);
        program.AnswerMessageBox(IDYES);
    }

    void TypeBuyerFields(const TMainWindow& window) {
        for (const auto& field : BuyerFields) {
            window.TypeInto(field.Label, field.Text, field.Text);
        }
    }

    // A file dialog where a name alone is typed starts in the folder of the file it must give (chosen).
    static void ExpectStartFolder(TProgram& program, HWND dialog, const std::wstring& nameTyped,
                                  const std::wstring& chosen) {
        if (nameTyped.find(L'\\') == std::wstring::npos) {
            program.WaitForDialogFolder(dialog, std::filesystem::path(chosen).parent_path().wstring());
        }
    }

    // Exports through the save dialog, which must propose the list's name with ".xml", typing nameTyped (a name alone
    // for the folder the dialog starts in, which must be written's); checks the box and the file written (at written)
    // against the invoice file written by hand.
    void ExportInvoice(TProgram& program, const TMainWindow& window, const std::wstring& nameTyped,
                       const std::wstring& written) {
        HWND dialog = window.ClickForDialog(L"生成开票文件");
        EXPECT_EQ(Utf8(program.ProposedFileName(dialog)), Utf8(SalesList) + ".xml");
        ExpectStartFolder(program, dialog, nameTyped, written);
        program.ChooseFile(dialog, nameTyped);
        EXPECT_EQ(Utf8(program.AnswerMessageBox(IDOK)),
                  Utf8(written) + "\r\n文件导出成功！\r\n请在开票软件中导入该.xml文件并开具发票。");
        EXPECT_EQ(acceptance::ReadFileBytes(written), GoldenInvoiceFile());
    }

    void Exit(TProgram& program, const TMainWindow& window) {
        window.ClickButton(L"退出");
        EXPECT_EQ(program.WaitForExit(), 0u);
    }

    // The program's own popups: the invoice limit's drop-down list, opened and closed by clicks on the combo, and the
    // hint of the import button under the resting pointer.
    void ShowLimitListAndAHint(TProgram& program, const TMainWindow& window) {
        HWND combo = window.Beside(LimitLabel);
        program.Click(combo);
        HWND list = program.WaitForPopup("the limit's drop-down list", window.Handle());
        program.WaitUntilPainted(list, program.NextStep("limit-drop-down"), list);
        program.Click(combo);
        program.WaitUntil("the drop-down list to close", [&] { return !IsWindowVisible(list); });

        const RECT button = acceptance::ScreenRectOf(acceptance::FindControl(window.Handle(), L"button", ImportButton));
        const int middle = (button.top + button.bottom) / 2;
        program.WaitUntil("the pointer over the import button", [&] {
            return acceptance::MovePointer({button.left + 8, middle}) &&
                   acceptance::MovePointer({button.left + 12, middle});
        });
        HWND hint = program.WaitForPopup("the import button's hint", window.Handle());
        program.WaitUntilPainted(hint, program.NextStep("hint"), hint);
        program.WaitUntil("the pointer away from the button", [&] { return acceptance::MovePointer({0, 0}); });
    }

    std::string Setting(const wchar_t* section, const wchar_t* key) {
        return Utf8(acceptance::ReadSetting(Work->SettingsFile(), section, key));
    }

    std::unique_ptr<acceptance::TWorkFolder> Work;
};

TEST_F(ProgramAcceptance, ImportAndExportThenTheXlsTwinOnTheSecondStart) {
    acceptance::WriteAnsiFile(Work->SettingsFile(),
                              std::wstring(L"[FPSetup]\r\nXFSH=") + SellerTaxNumber + L"\r\nKPXE=0\r\n");
    const acceptance::TInvoicingSoftware installation(Work->Path(), SellerTaxNumber, L"33.0");
    const std::wstring listFolder = Work->MakeFolder(L"清单");
    const std::wstring invoiceFolder = Work->MakeFolder(L"发票");
    for (const wchar_t* extension : {L".xlsx", L".xls"}) {
        std::filesystem::copy_file(
            std::filesystem::path(Wide(test_support::DataPath("app/acceptance-list" + Utf8(extension)))),
            std::filesystem::path(listFolder + SalesList + extension));
    }
    const std::wstring firstInvoice = invoiceFolder + SalesList + L".xml";
    {
        TProgram program(Work->Program(), Work->ProgramFolder());
        const TMainWindow window(program);
        program.WaitUntilPainted(window.Handle(), program.NextStep("main-window"));
        const std::wstring version = acceptance::FileVersionOf(Work->Program());
        EXPECT_FALSE(version.empty()) << "the program carries its version";
        EXPECT_EQ(Utf8(window.Caption()), "Tallyvane（金税盘版） V" + Utf8(version));
        EXPECT_EQ(Utf8(window.TextBeside(CodeVersionLabel)), "33.0");
        EXPECT_EQ(Utf8(window.TextBeside(LimitLabel)), " 一千 ");

        // The grid's rectangle on the screen: empty, it shows at most its no-data text; filled, a line per record.
        const RECT grid = window.GridRect();
        EXPECT_LE(acceptance::DarkRowBands(grid), 1) << "text in the empty grid";
        const std::wstring workbook = listFolder + SalesList + L".xlsx";
        ImportSalesList(program, window, workbook, workbook);
        program.WaitUntil("five lines of text in the grid", [&] { return acceptance::DarkRowBands(grid) >= 5; });
        program.WaitUntilPainted(window.Handle(), program.NextStep("main-window-imported"));

        TypeBuyerFields(window);
        window.TypeInto(ReviewerLabel, ReviewerTyped, ReviewerKept);
        window.TypeInto(PayeeLabel, Payee, Payee);
        EXPECT_EQ(Utf8(window.TextBeside(ReviewerLabel)), Utf8(ReviewerKept)) << "eight bytes at most";
        ExportInvoice(program, window, firstInvoice, firstInvoice);
        Exit(program, window);
    }
    EXPECT_EQ(Setting(L"Files", L"Read"), Utf8(listFolder + SalesList) + ".xlsx");
    EXPECT_EQ(Setting(L"Files", L"Write"), Utf8(firstInvoice));
    EXPECT_EQ(Setting(L"FPSetup", L"KPXE"), "0");
    EXPECT_EQ(Setting(L"FPSetup", L"FHR"), Utf8(ReviewerKept));
    EXPECT_EQ(Setting(L"FPSetup", L"SHR"), Utf8(Payee));
    EXPECT_EQ(Setting(L"FPSetup", L"XFSH"), Utf8(SellerTaxNumber));

    // The second start: the settings bring back reviewer and payee, and both dialogs start in the folders of the
    // first run, so names alone find the .xls twin and land the invoice beside the first one.
    TProgram program(Work->Program(), Work->ProgramFolder());
    const TMainWindow window(program);
    EXPECT_EQ(Utf8(window.TextBeside(ReviewerLabel)), Utf8(ReviewerKept));
    EXPECT_EQ(Utf8(window.TextBeside(PayeeLabel)), Utf8(Payee));
    ImportSalesList(program, window, std::wstring(SalesList) + L".xls", listFolder + SalesList + L".xls");
    TypeBuyerFields(window);
    ExportInvoice(program, window, L"second.xml", invoiceFolder + L"second.xml");
    Exit(program, window);
}

TEST_F(ProgramAcceptance, FirstStartWithoutSettingsOrInvoicingSoftware) {
    ASSERT_TRUE(acceptance::TInvoicingSoftware::RemoveUninstallKey());
    TProgram program(Work->Program(), Work->ProgramFolder());
    const TMainWindow window(program);
    program.WaitUntilPainted(window.Handle(), program.NextStep("main-window"));
    EXPECT_EQ(Utf8(window.TextBeside(CodeVersionLabel)), "13");
    EXPECT_EQ(Utf8(window.TextBeside(LimitLabel)), " 十万");
    for (const wchar_t* caption : {BuyerFields[0].Label, ReviewerLabel, LimitLabel, L"含税金额："}) {
        ExpectLabelShowsItsGroupBox(window.Handle(), caption);
    }
    ShowLimitListAndAHint(program, window);

    window.ClickButton(L"生成开票文件");
    EXPECT_EQ(Utf8(program.AnswerMessageBox(IDOK)), "请先导入按照模板格式填写的销货清单（Excel表格）！");

    // The template copies: Yes for Excel 2007 or newer gives the .xlsx template, No the .xls one; a name typed
    // without extension gets the template's.
    const struct {
        int Answer;
        const wchar_t* Template;
        const wchar_t* NameTyped;
        const wchar_t* Extension;
    } copies[] = {{IDYES, L"开票清单模板.xlsx", L"新清单", L".xlsx"}, {IDNO, L"开票清单模板.xls", L"旧清单", L".xls"}};
    for (const auto& copy : copies) {
        window.ClickButton(L"复制模板");
        EXPECT_EQ(Utf8(program.AnswerMessageBox(copy.Answer)), "请问这电脑上安装的Excel的版本是2007或更新的版本吗?");
        HWND dialog = program.WaitForDialog();
        EXPECT_EQ(Utf8(program.ProposedFileName(dialog)), Utf8(copy.Template));
        program.ChooseFile(dialog, Work->Path() + copy.NameTyped);
        const std::wstring copied = Work->Path() + copy.NameTyped + copy.Extension;
        const std::string shipped = acceptance::ReadFileBytes(Work->ProgramFolder() + copy.Template);
        ASSERT_FALSE(shipped.empty()) << "the template " << Utf8(copy.Template) << " is shipped";
        program.WaitUntil("the copy " + Utf8(copied), [&] { return acceptance::ReadFileBytes(copied) == shipped; });
    }

    window.ClickButton(L"操作说明");
    HWND help = program.WaitForStartedWindow(L"HH Parent");
    program.WaitUntil("the help's title on its window",
                      [&] { return acceptance::TextOf(help) == L"Tallyvane 操作说明"; });

    Exit(program, window);
    EXPECT_EQ(Setting(L"FPSetup", L"KPXE"), "2");
    EXPECT_EQ(Setting(L"Files", L"Read"), "(missing)");
}

// Settings the program cannot write as it closes (a folder of the settings file's name stands for a read-only
// folder, which does not stop this run's user): one box says so in Chinese, and the program ends as it should.
TEST_F(ProgramAcceptance, SettingsThatCannotBeWrittenAreSaidOnceAndTheProgramEnds) {
    ASSERT_TRUE(std::filesystem::create_directory(std::filesystem::path(Work->SettingsFile())));
    TProgram program(Work->Program(), Work->ProgramFolder());
    const TMainWindow window(program);
    window.ClickButton(L"退出");
    EXPECT_TRUE(Utf8(program.AnswerMessageBox(IDOK)).starts_with("无法保存设置，不能写入文件：\r\n"));
    EXPECT_EQ(program.WaitForExit(), 0u) << "no second box";
}

// A list whose lines are not all whole: the import reports its cells and the rows below the row that ended the list,
// and the export stops at the first value the invoicing software would refuse (the first line has no tax
// classification code) in its own error box, naming the workbook's row and the column's caption, with no file
// written.
TEST_F(ProgramAcceptance, AListNotWholeStopsTheExportInItsErrorBoxNamingRowAndColumn) {
    TProgram program(Work->Program(), Work->ProgramFolder());
    const TMainWindow window(program);
    ImportTestList(program, window, L"cell-kinds.xlsx");
    for (const char* cell : {"第4行第6列", "第4行第7列", "第5行第13列", "第6行第14列", "第7行第6列"}) {
        EXPECT_TRUE(Utf8(program.AnswerMessageBox(IDOK)).starts_with(cell)) << cell;
    }
    EXPECT_TRUE(
        Utf8(program.AnswerMessageBox(IDOK)).starts_with("第9行没有商品名称，清单到此为止；其下还有1行没有导入。"));
    EXPECT_TRUE(Utf8(program.AnswerMessageBox(IDOK)).starts_with("本开票清单合计数"));
    window.WaitForTextBeside(L"含税金额：", L"138.20");

    const std::wstring invoice = Work->Path() + L"cell-kinds.xml";
    program.ChooseFile(window.ClickForDialog(L"生成开票文件"), invoice);
    EXPECT_EQ(Utf8(program.AnswerMessageBox(IDOK)), "第2行“税收分类编码”的值为空，请修改开票清单后重新导入。");
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(invoice)));
    Exit(program, window);
}

// Lists the invoicing software would refuse or cut short, imported and exported as a user does: a product name with a
// bullet GBK cannot hold keeps its line (the totals count all 12) and the export refuses the line whose name the
// import refused;
// a model text of 52 bytes is refused by the export with the importer's limit. Every box is read from the screen,
// and neither export writes a file.
TEST_F(ProgramAcceptance, ListsTheInvoicingSoftwareWouldRefuseAreStoppedInBoxesWithoutAFile) {
    TProgram program(Work->Program(), Work->ProgramFolder());
    const TMainWindow window(program);
    const struct {
        const wchar_t* List;
        std::vector<std::string> ImportBoxes;
        const wchar_t* TotalWithTax;
        const char* ExportBox;
    } lists[] = {
        {L"unwritable-name.xlsx",
         {"第3行第1列“商品名称”中的字符“•”（U+2022）不能写入开票文件（GBK编码），请修改开票清单后重新导入。",
          "本开票清单合计数\r\n\r\n　含税金额合计：58346.70\r\n不含税金额合计：52748.93\r\n　　　税额合计：5597.77"},
         L"58346.70",
         "第3行“商品名称”的值在导入时被拒绝（导入时已提示原因），请修改开票清单后重新导入。"},
        {L"over-long-model.xlsx",
         {"本开票清单合计数\r\n\r\n　含税金额合计：20244.50\r\n不含税金额合计：17915.48\r\n　　　税额合计：2329.02"},
         L"20244.50",
         "第3行“规格型号”超过了40个字节（GBK编码，一个汉字占两个字节），开票软件不能导入，请修改后再生成开票文件。"},
    };
    for (const auto& list : lists) {
        SCOPED_TRACE(Utf8(list.List));
        ImportTestList(program, window, list.List);
        for (const std::string& box : list.ImportBoxes) {
            EXPECT_EQ(Utf8(program.AnswerMessageBox(IDOK)), box);
        }
        window.WaitForTextBeside(L"含税金额：", list.TotalWithTax);
        const std::wstring invoice = Work->Path() + std::filesystem::path(list.List).stem().wstring() + L".xml";
        program.ChooseFile(window.ClickForDialog(L"生成开票文件"), invoice);
        EXPECT_EQ(Utf8(program.AnswerMessageBox(IDOK)), list.ExportBox);
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(invoice)));
    }
    Exit(program, window);
}

// A list with every cell the import refuses, as a user meets it: a rate written as 13, an amount that is a date, and
// characters outside GBK (a bullet, "€", a private-use character) in the model, the unit and the company's own
// code, each in its own message box; a bullet in the policy description, which the file never takes, in none. The
// totals leave out the lines whose rate or amount was refused, and say so. The export refuses a "€" typed into the
// buyer's name, and once it is gone, the first line with a refused cell, naming its row and column; no file is written.
TEST_F(ProgramAcceptance, EveryCellTheImportRefusesIsNamedAndKeepsTheListOutOfTheFile) {
    TProgram program(Work->Program(), Work->ProgramFolder());
    const TMainWindow window(program);
    ImportTestList(program, window, L"acceptance-refused.xlsx");
    for (const char* box : {
             "第3行第7列“税率”的值“13”不是有效的税率：税率写成0到1之间的小数，如13%写成0."
             "13，请修改开票清单后重新导入。",
             "第4行第6列“金额(含税)”的值“2024/3/15”是日期或时间，不是数字，请修改开票清单后重新导入。",
             "第5行第2列“规格型号”中的字符“•”（U+2022）不能写入开票文件（GBK编码），请修改开票清单后重新导入。",
             "第6行第3列“计量单位”中的字符“€”（U+20AC）不能写入开票文件（GBK编码），请修改开票清单后重新导入。",
             "第7行第9列“企业自编码”中的字符“\xEE\x80\x80”（U+E000）不能写入开票文件（GBK编码），"
             "请修改开票清单后重新导入。",
             "本开票清单合计数\r\n\r\n　含税金额合计：1407.20\r\n不含税金额合计：1257.35\r\n　　　税额合计：149.85"
             "\r\n\r\n第3、4行的金额或税率在导入时被拒绝，合计数不含这些行。",
         }) {
        EXPECT_EQ(Utf8(program.AnswerMessageBox(IDOK)), box);
    }
    window.WaitForTextBeside(L"含税金额：", L"1407.20");
    const RECT grid = window.GridRect();
    program.WaitUntil("seven lines of text in the grid", [&] { return acceptance::DarkRowBands(grid) >= 7; });
    program.WaitUntilPainted(window.Handle(), program.NextStep("main-window-refused-cells"));

    const std::wstring invoice = Work->Path() + L"acceptance-refused.xml";
    const wchar_t* buyerName = BuyerFields[0].Label;
    window.TypeInto(buyerName, L"上海某某贸易有限公司€", L"上海某某贸易有限公司€");
    program.ChooseFile(window.ClickForDialog(L"生成开票文件"), invoice);
    EXPECT_EQ(Utf8(program.AnswerMessageBox(IDOK)),
              "“购方名称”中的字符“€”（U+20AC）不能写入开票文件（GBK编码的XML文件），请修改后再生成开票文件。");
    program.Click(window.Beside(buyerName));
    acceptance::PressKey(VK_END);
    acceptance::PressKey(VK_BACK);
    window.WaitForTextBeside(buyerName, L"上海某某贸易有限公司");
    program.ChooseFile(window.ClickForDialog(L"生成开票文件"), invoice);
    EXPECT_EQ(Utf8(program.AnswerMessageBox(IDOK)),
              "第3行“税率”的值在导入时被拒绝（导入时已提示原因），请修改开票清单后重新导入。");
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(invoice)));
    Exit(program, window);
}

// A list longer than the grid: Ctrl+End brings its last line whole above the horizontal scroll bar, which the lines'
// model texts (wider than the grid) bring. A selected cell shows in the selection's colour, so the last line is
// found by its selected cell, as whole as the first line's was.
TEST_F(ProgramAcceptance, ALongListShowsItsLastLineWholeAfterCtrlEnd) {
    TProgram program(Work->Program(), Work->ProgramFolder());
    const TMainWindow window(program);
    ImportTestList(program, window, L"long-list.xlsx");
    EXPECT_EQ(Utf8(program.AnswerMessageBox(IDOK)), "本开票清单合计数\r\n\r\n　含税金额合计：250.00\r\n"
                                                    "不含税金额合计：221.25\r\n　　　税额合计：28.75");
    const RECT grid = window.GridRect();
    program.WaitUntil("lines of text down the grid", [&] { return acceptance::DarkRowBands(grid) >= 10; });

    // The rows end where the horizontal scroll bar begins, inside the grid's frame.
    const RECT rows{grid.left, grid.top, grid.right, grid.bottom - GetSystemMetrics(SM_CYHSCROLL) - 1};
    const std::vector<acceptance::TRowBand> bands = acceptance::DarkRowBandsOf(rows);
    ASSERT_GE(bands.size(), 3u);
    // Below the header band: the first line, its line-number cell clicked. The cell's colour left of its number
    // changes to the selection's.
    const POINT firstCell{grid.left + 20, (bands[1].Top + bands[1].Bottom) / 2};
    const int x = firstCell.x - rows.left;
    const uint32_t unselected = acceptance::ReadScreenPicture(rows).At(x, firstCell.y - rows.top);
    program.WaitUntil("the pointer on the first line", [&] { return acceptance::ClickAt(firstCell); });
    std::optional<acceptance::TRowBand> first;
    uint32_t selection = unselected;
    program.WaitUntil("the first line's cell in the selection's colour", [&] {
        const acceptance::TScreenPicture picture = acceptance::ReadScreenPicture(rows);
        selection = picture.At(x, firstCell.y - rows.top);
        first = acceptance::RowsOfColour(picture, selection, x);
        return selection != unselected && first && first->Top <= firstCell.y && first->Bottom > firstCell.y;
    });

    // Ctrl+End moves the focus without selecting; Up and Down then select the last line as they focus it.
    acceptance::PressKey(VK_END, true);
    acceptance::PressKey(VK_UP);
    acceptance::PressKey(VK_DOWN);
    std::optional<acceptance::TRowBand> last;
    program.WaitUntil("the selected last line whole above the horizontal scroll bar", [&] {
        const acceptance::TScreenPicture picture = acceptance::ReadScreenPicture(rows);
        last = acceptance::RowsOfColour(picture, selection, x);
        return last && last->Top > first->Bottom && last->Height() == first->Height() && last->Bottom < rows.bottom;
    });
    program.WaitUntilPainted(window.Handle(), program.NextStep("main-window-at-the-end"));
    Exit(program, window);
}

// A list with a case of each kind the import takes care of, as a user meets it: last month's list on a hidden first
// sheet is passed over for the list in use, which every box names; an error value (#N/A) in the model, a rate of 1
// and a line break (Alt+Enter) in a model are refused in their boxes, the ideographic blanks around a name and a unit
// go, and a name of them ends the list. A bullet pasted into the buyer's name is kept and refused by the export, and
// once it is gone the first line with a refused cell; no file is written.
TEST_F(ProgramAcceptance, ACaseOfEachKindIsRefusedOrTakenAsTheUserMeantIt) {
    TProgram program(Work->Program(), Work->ProgramFolder());
    const TMainWindow window(program);
    ImportTestList(program, window, L"acceptance-cases.xlsx");
    for (const char* box : {
             "工作表“销货清单”：第3行第2列“规格型号”的值“#N/A”是Excel的错误值（公式或引用的数据有错），"
             "请修改开票清单后重新导入。",
             "工作表“销货清单”：第4行第7列“税率”的值“1”不是有效的税率：税率写成0到1之间的小数，如13%写成0.13，"
             "请修改开票清单后重新导入。",
             "工作表“销货清单”：第6行第2列“规格型号”中有换行符（U+000A），"
             "开票文件中的文字不能有换行符、制表符等控制字符（在Excel中按Alt+Enter会输入换行符），"
             "请修改开票清单后重新导入。",
             "工作表“销货清单”：第7行没有商品名称，清单到此为止；其下还有1行没有导入。\r\n\r\n"
             "如果这些行也是要开票的商品，请删除空行或填写商品名称后重新导入。",
             "本开票清单（工作表“销货清单”）合计数\r\n\r\n　含税金额合计：1622.30\r\n不含税金额合计：1442.37\r\n"
             "　　　税额合计：179.93\r\n\r\n第4行的金额或税率在导入时被拒绝，合计数不含这些行。",
         }) {
        EXPECT_EQ(Utf8(program.AnswerMessageBox(IDOK)), box);
    }
    window.WaitForTextBeside(L"含税金额：", L"1622.30");
    const RECT grid = window.GridRect();
    program.WaitUntil("five lines of text in the grid", [&] { return acceptance::DarkRowBands(grid) >= 5; });
    program.WaitUntilPainted(window.Handle(), program.NextStep("main-window-cases"));

    // Pasted as a user pastes a name copied from a web page: the character is kept, and the export names it.
    const wchar_t* buyerName = BuyerFields[0].Label;
    program.Click(window.Beside(buyerName));
    const std::wstring pasted = L"上海\u2022贸易有限公司";
    acceptance::PutTextOnClipboard(pasted);
    acceptance::PressKey('V', true);
    window.WaitForTextBeside(buyerName, pasted);
    const std::wstring invoice = Work->Path() + L"acceptance-cases.xml";
    program.ChooseFile(window.ClickForDialog(L"生成开票文件"), invoice);
    EXPECT_EQ(Utf8(program.AnswerMessageBox(IDOK)),
              "“购方名称”中的字符“•”（U+2022）不能写入开票文件（GBK编码的XML文件），请修改后再生成开票文件。");
    program.Click(window.Beside(buyerName));
    acceptance::PressKey(VK_END);
    for (size_t typed = 0; typed < pasted.size(); ++typed) {
        acceptance::PressKey(VK_BACK);
    }
    window.WaitForTextBeside(buyerName, L"");
    program.ChooseFile(window.ClickForDialog(L"生成开票文件"), invoice);
    EXPECT_EQ(Utf8(program.AnswerMessageBox(IDOK)),
              "第3行“规格型号”的值在导入时被拒绝（导入时已提示原因），请修改开票清单后重新导入。");
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(invoice)));
    Exit(program, window);
}

// Lists written by XlsxWriter, which asks every workbook to be calculated when opened, as a user meets them. One of
// formulas with their results and numbers kept under formats in text columns imports without a box but the totals,
// and its file holds the results and the texts as Excel shows them (BG-0001, 75%, 12只); each formula was refused
// before. The other holds a quantity =ISNUMBER(...), which is TRUE, and a rate =1.13-0.13, 1 in the 15 digits the file
// writes: both are refused in their boxes (the TRUE quantity went out as none, the rate halved the amount), the
// totals leave out the rate's line, and the export refuses the line of the quantity; no file is written.
TEST_F(ProgramAcceptance, ListsOfFormulasAndFormatsAreTakenAsExcelShowsThemOrRefused) {
    TProgram program(Work->Program(), Work->ProgramFolder());
    const TMainWindow window(program);
    ImportTestList(program, window, L"acceptance-formulas.xlsx");
    EXPECT_EQ(Utf8(program.AnswerMessageBox(IDOK)), "本开票清单合计数\r\n\r\n　含税金额合计：1367.30\r\n"
                                                    "不含税金额合计：1210.00\r\n　　　税额合计：157.30");
    window.WaitForTextBeside(L"含税金额：", L"1367.30");
    const std::wstring formulasInvoice = Work->Path() + L"acceptance-formulas.xml";
    program.ChooseFile(window.ClickForDialog(L"生成开票文件"), formulasInvoice);
    EXPECT_EQ(Utf8(program.AnswerMessageBox(IDOK)),
              Utf8(formulasInvoice) + "\r\n文件导出成功！\r\n请在开票软件中导入该.xml文件并开具发票。");
    const std::string file = acceptance::ReadFileBytes(formulasInvoice);
    for (const char* element :
         {"<Ggxh>BG-0001</Ggxh>", "<Ggxh>75%</Ggxh>", "<Je>1000</Je>", "<Je>200</Je>", "<Je>10</Je>"}) {
        EXPECT_NE(file.find(element), std::string::npos) << element;
    }
    EXPECT_NE(file.find("<Jldw>12\xD6\xBB</Jldw>"), std::string::npos) << "12只 in GBK";

    ImportTestList(program, window, L"acceptance-kinds.xlsx");
    for (const char* box : {
             "第3行第4列“数量”的值“TRUE”是Excel的逻辑值（TRUE或FALSE），不是这一列要填写的内容，"
             "请修改开票清单后重新导入。",
             "第4行第7列“税率”的值“1”不是有效的税率：税率写成0到1之间的小数，如13%写成0.13，请修改开票清单后重新导入。",
             "本开票清单合计数\r\n\r\n　含税金额合计：1258.60\r\n不含税金额合计：1120.00\r\n"
             "　　　税额合计：138.60\r\n\r\n第4行的金额或税率在导入时被拒绝，合计数不含这些行。",
         }) {
        EXPECT_EQ(Utf8(program.AnswerMessageBox(IDOK)), box);
    }
    window.WaitForTextBeside(L"含税金额：", L"1258.60");
    const RECT grid = window.GridRect();
    program.WaitUntil("four lines of text in the grid", [&] { return acceptance::DarkRowBands(grid) >= 4; });
    program.WaitUntilPainted(window.Handle(), program.NextStep("main-window-kinds"));
    const std::wstring kindsInvoice = Work->Path() + L"acceptance-kinds.xml";
    program.ChooseFile(window.ClickForDialog(L"生成开票文件"), kindsInvoice);
    EXPECT_EQ(Utf8(program.AnswerMessageBox(IDOK)),
              "第3行“数量”的值在导入时被拒绝（导入时已提示原因），请修改开票清单后重新导入。");
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(kindsInvoice)));
    Exit(program, window);
}

// A list whose text columns carry the number formats of Chinese Excel and WPS, behind a first sheet with a table frame
// drawn and no value, as a user meets it: the first sheet is passed over (it hid the list: "表头下面没有商品行"), and
// the import takes every cell without a box but the totals, which name the sheet read. The file holds the tax
// classification codes kept as numbers under 0_ and 0_);[Red]\(0\) as their 19 digits, 1.5 under 0.##, 12 under
// General"只" and 7 under G/通用格式 as Excel shows them; each was refused before.
TEST_F(ProgramAcceptance, NumbersUnderTheFormatsOfChineseProgramsAreTakenAsExcelShowsThem) {
    TProgram program(Work->Program(), Work->ProgramFolder());
    const TMainWindow window(program);
    ImportTestList(program, window, L"acceptance-formats.xlsx");
    EXPECT_EQ(Utf8(program.AnswerMessageBox(IDOK)), "本开票清单（工作表“销货清单”）合计数\r\n\r\n"
                                                    "　含税金额合计：1480.30\r\n不含税金额合计：1310.00\r\n"
                                                    "　　　税额合计：170.30");
    window.WaitForTextBeside(L"含税金额：", L"1480.30");
    const RECT grid = window.GridRect();
    program.WaitUntil("four lines of text in the grid", [&] { return acceptance::DarkRowBands(grid) >= 4; });
    program.WaitUntilPainted(window.Handle(), program.NextStep("main-window-formats"));

    const std::wstring invoice = Work->Path() + L"acceptance-formats.xml";
    program.ChooseFile(window.ClickForDialog(L"生成开票文件"), invoice);
    EXPECT_EQ(Utf8(program.AnswerMessageBox(IDOK)),
              Utf8(invoice) + "\r\n文件导出成功！\r\n请在开票软件中导入该.xml文件并开具发票。");
    const std::string file = acceptance::ReadFileBytes(invoice);
    const std::string code = "<Spbm>1060503010000000000</Spbm>";
    const size_t first = file.find(code);
    ASSERT_NE(first, std::string::npos);
    EXPECT_NE(file.find(code, first + code.size()), std::string::npos) << "both codes";
    for (const char* element : {"<Ggxh>1.5</Ggxh>", "<Ggxh>7</Ggxh>", "<Je>1000</Je>", "<Je>10</Je>"}) {
        EXPECT_NE(file.find(element), std::string::npos) << element;
    }
    EXPECT_NE(file.find("<Jldw>12\xD6\xBB</Jldw>"), std::string::npos) << "12只 in GBK";
    Exit(program, window);
}

} // namespace
