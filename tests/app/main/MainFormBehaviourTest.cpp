// The main window at work: what it shows when it is created, the settings it reads and writes, the update check at
// each activation, the template copy, the help, and the import and export wired to the application's rules.

#include "app/invoice/InvoiceRecords.h"
#include "rtl/WindowsApi.h"
#include "rtl/io/FileUtils.h"
#include "rtl/text/CodePages.h"
#include "rtl/variants/VariantConversions.h"
#include "tests/app/main/MainFormTestSupport.h"
#include "tests/support/TestSupport.h"
#include "tests/support/ui/DibSurface.h"
#include "tests/support/ui/FileDialogs.h"
#include "tests/support/ui/MessageBoxes.h"
#include "tests/support/ui/MessagePump.h"
#include "tests/support/ui/ServiceDoubles.h"
#include "tests/support/ui/SyntheticInput.h"
#include "tests/ui/editors/filterdialog/ScriptedFilterBuilder.h"
#include "ui/data/controller/filtering/uiDataFilter.h"
#include "ui/editors/choice/uiButton.h"
#include "ui/editors/dropdown/combobox/uiComboBox.h"
#include "ui/editors/filter/uiFilterControlOperators.h"
#include "ui/editors/filtercontrol/uiFilterControl.h"
#include "ui/editors/filtercontrol/uiFilterControlLink.h"
#include "ui/editors/filtercontrol/uiFilterControlRows.h"
#include "ui/editors/text/textedit/uiTextEdit.h"
#include "ui/grid/customtable/data/uiCustomGridTableViewData.h"
#include "ui/grid/customtable/data/uiGridDataController.h"
#include "ui/grid/customtable/uiCustomGridTableOptions.h"
#include "ui/grid/tableview/controller/uiGridTableController.h"
#include "ui/grid/tableview/layout/uiGridTablePlacement.h"
#include "ui/grid/tableview/uiGridColumn.h"
#include "ui/grid/tableview/uiGridTableBehaviorAndFiltering.h"
#include "ui/grid/tableview/uiGridTableOptions.h"
#include "ui/grid/tableview/uiGridTableView.h"
#include "ui/grid/tableview/viewinfo/uiGridColumnHeaderViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridTableViewInfo.h"
#include "ui/grid/view/uiGridSite.h"
#include "ui/pagecontrol/statusbar/uxStatusBar.h"
#include "vcl/dialogs/FileDialogSeam.h"
#include "vcl/forms/MessageBoxSeam.h"
#include "vcl/stdctrls/Edit.h"

#include <algorithm>
#include <map>
#include <memory>
#include <regex>
#include <set>

namespace {

using app_test::MainFormTest;
using test_support::Utf8;

std::string EditUtf8(const ui::TuiTextEdit& edit) {
    return Utf8(app::EditText(edit));
}

void ClickButton(ui::TuiButton& button) {
    ui_test::Click(button, vcl::Point(button.Width() / 2, button.Height() / 2));
}

std::vector<int32_t> ColumnWidths(const ui::TuiGridTableView& view) {
    std::vector<int32_t> widths;
    for (int32_t item = 0; item < view.ItemCount(); ++item) {
        widths.push_back(view.Columns(item)->Width());
    }
    return widths;
}

// FormCreate.

TEST_F(MainFormTest, TheCaptionNamesTheProgramsVersionAndTheStatusBarThanksTheUser) {
    app::TmainForm& form = CreateForm();
    EXPECT_EQ(Utf8(form.Caption()), "Tallyvane（金税盘版） V1.1.7.0");
    ASSERT_FALSE(Versions.Asked.empty());
    EXPECT_EQ(Versions.Asked.front(), ProgramFolder() + u"Tallyvane.exe");
    EXPECT_EQ(Utf8(form.uxStatusBar1->Panels().Item(0).Text()),
              "感谢支持！如有反馈意见或需软件定制服务请联系软件作者。");
    EXPECT_FALSE(form.uxStatusBar1->Panels().Item(1).Text().empty());
}

// The caption shows what the version lookup answers, also when that is nothing or the "-1" of a failed read; the
// update check gets the same text.
TEST_F(MainFormTest, WithoutAReadableVersionTheCaptionShowsWhatTheLookupAnswered) {
    struct Case {
        bool hasVersion;
        bool raises;
        std::string version;
    };
    for (const Case& c : {Case{false, false, ""}, Case{true, true, "-1"}}) {
        if (!c.hasVersion) {
            Versions.Version.reset();
        }
        Versions.Raises = c.raises;
        Updates.Calls.clear();
        app::TmainForm& form = ShowForm();
        const std::string caption = "Tallyvane（金税盘版） V" + c.version;
        EXPECT_EQ(Utf8(form.Caption()), caption);
        wchar_t shown[64] = {};
        GetWindowTextW(form.Handle(), shown, 64);
        EXPECT_EQ(Utf8(reinterpret_cast<const char16_t*>(shown)), caption) << "the window's title bar";
        ui_test::PumpUntil([&] { return !Updates.Calls.empty(); });
        ASSERT_FALSE(Updates.Calls.empty());
        EXPECT_EQ(Updates.Calls[0], "version " + c.version);
        FreeForm();
    }
}

TEST_F(MainFormTest, DesignTextsAreClearedAndTheCodeVersionStaysWithoutInvoicingSoftware) {
    app::TmainForm& form = CreateForm();
    for (ui::TuiTextEdit* edit : {form.Edit_GFMC, form.Edit_GFSH, form.Edit_GFDZDH, form.Edit_YHZH, form.Edit_FHR,
                                  form.Edit_SKR, form.Edit_JeHJ, form.Edit_JeBhsHJ, form.Edit_SeHJ}) {
        EXPECT_EQ(EditUtf8(*edit), "") << Utf8(edit->Name());
    }
    EXPECT_EQ(EditUtf8(*form.Edit_SPBMBBH), "13");
    EXPECT_TRUE(form.AmountsIncludeTax());
}

TEST_F(MainFormTest, TheInstalledInvoicingSoftwareOfTheSellerGivesTheCodeVersion) {
    const rtl::UnicodeString install = Folder.MakeFolder(u"Invoicing");
    const rtl::UnicodeString bin = Folder.MakeFolder(u"Invoicing\\913300001234567890\\bin");
    app_test::WriteFileBytes(bin + u"913300001234567890QYXXParams.xml",
                             "<FPXT><OUTPUT><DATA><SPBMBBH>33.0</SPBMBBH></DATA></OUTPUT></FPXT>");
    Registry.Add(app::rhLocalMachine, u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\开票软件",
                 u"DisplayIcon", install + u"Invoicing.exe");
    WriteSettings("[FPSetup]\r\nXFSH=913300001234567890\r\n");
    EXPECT_EQ(EditUtf8(*CreateForm().Edit_SPBMBBH), "33.0");
}

// Settings.

TEST_F(MainFormTest, AFirstStartHasTheDefaultLimitNoNamesAndBothDialogsOnTheDesktop) {
    app::TmainForm& form = ShowForm();
    EXPECT_EQ(form.Combo_KPXE->GetItemIndex(), 2);
    EXPECT_EQ(Utf8(form.Combo_KPXE->GetDisplayText()), " 十万");
    EXPECT_EQ(EditUtf8(*form.Edit_FHR), "");
    EXPECT_EQ(EditUtf8(*form.Edit_SKR), "");
    EXPECT_EQ(form.ImportFolder(), Desktop);
    EXPECT_EQ(form.ExportFolder(), Desktop);
    ui_test::TScriptedFileDialogs dialogs;
    dialogs.Cancel();
    ClickButton(*form.Btn_import);
    ASSERT_EQ(dialogs.Shown.size(), 1u);
    EXPECT_EQ(dialogs.Shown[0].InitialDir, Desktop);
    EXPECT_EQ(EditUtf8(*form.Edit_JeHJ), "") << "a cancelled import changes nothing";
}

TEST_F(MainFormTest, StoredSettingsFillTheFieldsAndAFolderThatIsGoneFallsBackToTheDesktop) {
    const rtl::UnicodeString lists = Folder.MakeFolder(u"Lists");
    WriteSettings("[Files]\r\nRead=" + Utf8(lists) + "list.xlsx\r\nWrite=" + Utf8(Folder.Path()) +
                  "Gone\\list.xml\r\n[FPSetup]\r\nKPXE=4\r\nFHR=Reviewer\r\nSHR=Payee\r\n");
    app::TmainForm& form = CreateForm();
    EXPECT_EQ(form.ImportFolder(), lists);
    EXPECT_EQ(form.ExportFolder(), Desktop);
    EXPECT_EQ(form.Combo_KPXE->GetItemIndex(), 4);
    EXPECT_EQ(EditUtf8(*form.Edit_FHR), "Reviewer");
    EXPECT_EQ(EditUtf8(*form.Edit_SKR), "Payee");
}

// The invoicing software takes at most 8 bytes of code page 936 for reviewer and payee: a longer name written into
// the settings by hand comes back cut as typing would cut it.
TEST_F(MainFormTest, StoredNamesLongerThanTheEditsTakeAreCutToTheirBytes) {
    WriteSettings(rtl::UnicodeToAnsi(u"[FPSetup]\r\nFHR=张三李四王五赵六\r\nSHR=ab王小明王\r\n"));
    app::TmainForm& form = CreateForm();
    EXPECT_EQ(EditUtf8(*form.Edit_FHR), "张三李四");
    EXPECT_EQ(EditUtf8(*form.Edit_SKR), "ab王小明");
}

TEST_F(MainFormTest, ALimitOutsideTheListReadsAsTheDefault) {
    WriteSettings("[FPSetup]\r\nKPXE=7\r\n");
    EXPECT_EQ(CreateForm().Combo_KPXE->GetItemIndex(), 2);
}

TEST_F(MainFormTest, ClosingRightAfterStartKeepsTheFilesAndRewritesTheInvoiceSettings) {
    WriteSettings("[Files]\r\nRead=C:\\lists\\list.xlsx\r\nWrite=C:\\lists\\list.xml\r\n[FPSetup]\r\nKPXE=3\r\n");
    app::TmainForm& form = CreateForm();
    app::SetEditText(*form.Edit_FHR, u"张三");
    app::SetEditText(*form.Edit_SKR, u"李四");
    form.Combo_KPXE->SetItemIndex(0);
    FreeForm();
    EXPECT_EQ(Utf8(ReadSetting(u"Files", u"Read")), "C:\\lists\\list.xlsx");
    EXPECT_EQ(Utf8(ReadSetting(u"Files", u"Write")), "C:\\lists\\list.xml");
    EXPECT_EQ(Utf8(ReadSetting(u"FPSetup", u"KPXE")), "0");
    EXPECT_EQ(Utf8(ReadSetting(u"FPSetup", u"FHR")), "张三");
    EXPECT_EQ(Utf8(ReadSetting(u"FPSetup", u"SHR")), "李四");
}

// A settings file the program may not write (its folder read-only) showed the runtime's English "Unable to write to
// ...". The window says it once, in Chinese, naming the file, and goes.
TEST_F(MainFormTest, SettingsThatCannotBeWrittenAreSaidOnceInChineseAndTheWindowGoes) {
    // A folder of that name stands for a file the profile functions cannot write.
    ASSERT_TRUE(CreateDirectoryW(reinterpret_cast<const wchar_t*>(SettingsFile().c_str()), nullptr));
    app::TmainForm& form = ShowForm();
    app::SetEditText(*form.Edit_FHR, u"张三");
    ui_test::TRecordedMessageBoxes boxes;
    FreeForm();
    ASSERT_EQ(boxes.Shown.size(), 1u);
    EXPECT_EQ(Utf8(boxes.Shown[0].Text),
              "无法保存设置，不能写入文件：\r\n" + Utf8(SettingsFile()) +
                  "\r\n\r\n程序所在的文件夹可能是只读的。开票清单和开票文件不受影响，只是这次的设置（最近的文件、"
                  "开票限额、复核人和收款人）没有保存。");
    EXPECT_NE(boxes.Shown[0].Flags & MB_ICONSTOP, 0u);
}

// The exit button, the close box and btnCloseClick (a handler no control is bound to) close the window; the window
// writes its settings as it goes.
TEST_F(MainFormTest, TheExitButtonTheCloseBoxAndTheCloseHandlerCloseTheWindowWhichThenWritesItsSettings) {
    enum class Way { button, box, handler };
    for (const auto& [way, reviewer] :
         {std::pair{Way::button, "button"}, std::pair{Way::box, "box"}, std::pair{Way::handler, "handler"}}) {
        rtl::RemoveFile(SettingsFile());
        app::TmainForm& form = ShowForm();
        app::SetEditText(*form.Edit_FHR, rtl::Utf8ToUnicode(reviewer));
        switch (way) {
        case Way::button:
            ClickButton(*form.Btn_exit);
            break;
        case Way::box:
            SendMessageW(form.Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
            break;
        case Way::handler:
            form.btnCloseClick(nullptr);
            break;
        }
        ui_test::ProcessPendingMessages();
        EXPECT_FALSE(form.Visible()) << reviewer;
        FreeForm();
        EXPECT_EQ(Utf8(ReadSetting(u"FPSetup", u"FHR")), reviewer);
    }
}

// An upgrade that downloads keeps the window open when the user wants it to go on: the exit button and the close
// box ask the update check first.
TEST_F(MainFormTest, TheWindowStaysOpenWhileTheUpdateCheckKeepsIt) {
    for (const bool closeBox : {false, true}) {
        app::TmainForm& form = ShowForm();
        Updates.Calls.clear();
        Updates.AllowsClose = false;
        const auto close = [&] {
            if (closeBox) {
                SendMessageW(form.Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
            } else {
                ClickButton(*form.Btn_exit);
            }
            ui_test::ProcessPendingMessages();
        };
        close();
        EXPECT_TRUE(form.Visible()) << closeBox;
        EXPECT_EQ(Updates.Calls, std::vector<std::string>{"close?"});
        Updates.AllowsClose = true;
        close();
        EXPECT_FALSE(form.Visible()) << closeBox;
        FreeForm();
    }
}

// Activation.

TEST_F(MainFormTest, EachActivationHandsTheCheckTheVersionAndStartsIt) {
    app::TmainForm& form = ShowForm();
    ASSERT_GE(Updates.Calls.size(), 2u);
    EXPECT_EQ(Updates.Calls[0], "version 1.1.7.0");
    EXPECT_EQ(Updates.Calls[1], "check");
    Updates.Calls.clear();
    {
        ui_test::TWindowsMessageBoxes windowsBoxes;
        ui_test::DismissDialogAfter(100, IDOK);
        vcl::MessageBoxPresenter().ShowMessageBox(form.Handle(), u"box", u"Tallyvane", MB_OK);
    }
    ui_test::PumpUntil([&] { return Updates.Calls.size() >= 2; });
    EXPECT_EQ(Updates.Calls, (std::vector<std::string>{"version 1.1.7.0", "check"})) << "active again after the box";
}

// A window started from a background process may show without becoming active (the foreground lock, once the user
// clicked another program meanwhile): the update check hears that the window has shown all the same, once, when it
// and its controls have painted, so that the helper waiting for a program started again after an upgrade sees the
// window the user sees.
TEST_F(MainFormTest, TheCheckHearsOnceThatTheWindowHasShownAndPaintedWithoutAnActivation) {
    app::TmainForm& form = CreateForm();
    int unpainted = -1;
    Updates.OnWindowShown = [&form, &unpainted] {
        unpainted = GetUpdateRect(form.Handle(), nullptr, FALSE) ? 1 : 0;
        EnumChildWindows(
            form.Handle(),
            [](HWND child, LPARAM count) {
                *reinterpret_cast<int*>(count) += IsWindowVisible(child) && GetUpdateRect(child, nullptr, FALSE);
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&unpainted));
    };
    form.SetPosition(vcl::poDesigned);
    form.SetLeft(0);
    form.SetTop(0);
    ShowWindow(form.Handle(), SW_SHOWNOACTIVATE);
    EXPECT_TRUE(ui_test::PumpUntil([&] { return Updates.WindowsShown > 0; }));
    EXPECT_FALSE(form.Active());
    EXPECT_TRUE(Updates.Calls.empty()) << "no activation, no check";
    EXPECT_EQ(unpainted, 0) << "the window and its controls painted before";
    InvalidateRect(form.Handle(), nullptr, TRUE);
    ui_test::ProcessPendingMessages();
    EXPECT_EQ(Updates.WindowsShown, 1) << "once";
}

TEST_F(MainFormTest, AFailingCheckNeverReachesTheUser) {
    Updates.Raises = true;
    ui_test::TRecordedMessageBoxes boxes;
    ShowForm();
    EXPECT_FALSE(Updates.Calls.empty());
    EXPECT_TRUE(boxes.Shown.empty());
}

// The template copy and the help.

class TemplateCopyTest : public MainFormTest {
protected:
    void WriteTemplates() {
        app_test::WriteFileBytes(ProgramFolder() + u"开票清单模板.xlsx", "xlsx template");
        app_test::WriteFileBytes(ProgramFolder() + u"开票清单模板.xls", "xls template");
    }

    // Runs the copy with the answer to the question and the dialog's answer.
    void Copy(int32_t answer, const rtl::UnicodeString& target) {
        Boxes.Answers.push_back(answer);
        if (target.empty()) {
            Dialogs.Cancel();
        } else {
            Dialogs.Accept(target);
        }
        ClickButton(*Form->Btn_Dir);
    }

    ui_test::TRecordedMessageBoxes Boxes;
    ui_test::TScriptedFileDialogs Dialogs;
    ui_test::TRecordedShellLaunches Shell;
};

TEST_F(TemplateCopyTest, YesOffersTheXlsxTemplateCopiesItAndOpensTheCopy) {
    WriteTemplates();
    ShowForm();
    const rtl::UnicodeString target = Folder.MakeFolder(u"Mine") + u"清单.xlsx";
    Copy(IDYES, target);
    ASSERT_EQ(Boxes.Shown.size(), 1u);
    EXPECT_EQ(Utf8(Boxes.Shown[0].Text), "请问这电脑上安装的Excel的版本是2007或更新的版本吗?");
    EXPECT_EQ(Boxes.Shown[0].Flags & MB_YESNO, static_cast<uint32_t>(MB_YESNO));
    ASSERT_EQ(Dialogs.Shown.size(), 1u);
    EXPECT_EQ(Dialogs.Shown[0].Kind, vcl::TFileDialogKind::Save);
    EXPECT_EQ(Utf8(Dialogs.Shown[0].FileName), "开票清单模板.xlsx");
    EXPECT_EQ(Utf8(Dialogs.Shown[0].Filter), "Excel文件(*.xlsx)|*.xlsx");
    EXPECT_EQ(vcl::PlainDefaultExt(Dialogs.Shown[0].DefaultExt), u"xlsx");
    EXPECT_EQ(Dialogs.Shown[0].InitialDir, Desktop);
    EXPECT_EQ(app_test::ReadFileBytes(target), "xlsx template");
    ASSERT_EQ(Shell.Launched.size(), 1u);
    EXPECT_EQ(Shell.Launched[0].Operation, u"open");
    EXPECT_EQ(Shell.Launched[0].File, target);
    EXPECT_EQ(Shell.Launched[0].ShowCommand, SW_SHOWNORMAL);
}

TEST_F(TemplateCopyTest, NoOffersTheXlsTemplateAndTheNextCopyStartsWhereTheLastWent) {
    WriteTemplates();
    ShowForm();
    const rtl::UnicodeString mine = Folder.MakeFolder(u"Mine");
    Copy(IDNO, mine + u"清单.xls");
    Copy(IDNO, {});
    ASSERT_EQ(Dialogs.Shown.size(), 2u);
    EXPECT_EQ(Utf8(Dialogs.Shown[0].FileName), "开票清单模板.xls");
    EXPECT_EQ(Utf8(Dialogs.Shown[0].Filter), "Excel文件(*.xls)|*.xls");
    EXPECT_EQ(vcl::PlainDefaultExt(Dialogs.Shown[0].DefaultExt), u"xls");
    EXPECT_EQ(app_test::ReadFileBytes(mine + u"清单.xls"), "xls template");
    EXPECT_EQ(Dialogs.Shown[1].InitialDir, mine);
    EXPECT_EQ(Shell.Launched.size(), 1u) << "a cancelled copy opens nothing";
}

TEST_F(TemplateCopyTest, AMissingTemplateIsReportedWithItsTargetAndNothingIsOpened) {
    ShowForm();
    const rtl::UnicodeString target = Folder.Path() + u"清单.xlsx";
    app_test::WriteFileBytes(target, "an older list");
    Copy(IDYES, target);
    ASSERT_EQ(Boxes.Shown.size(), 2u);
    EXPECT_NE(Boxes.Shown[1].Text.find(target), rtl::UnicodeString::npos);
    EXPECT_NE(Boxes.Shown[1].Flags & MB_ICONERROR, 0u);
    EXPECT_TRUE(Shell.Launched.empty());
    EXPECT_EQ(app_test::ReadFileBytes(target), "an older list");
}

// Keyboard use: the Tab key goes round the window's fields in their order, and every stop is one the user sees
// focused; the status bar takes no stop.
TEST_F(MainFormTest, TheTabKeyGoesRoundTheFieldsAndPassesTheStatusBarBy) {
    app::TmainForm& form = ShowForm();
    const auto inner = [](ui::TuiTextEdit* edit) { return edit->InnerEdit().Handle(); };
    const std::vector<HWND> round = {form.Btn_import->Handle(),
                                     form.Btn_Output->Handle(),
                                     form.Btn_Dir->Handle(),
                                     form.btn_help->Handle(),
                                     form.Btn_exit->Handle(),
                                     inner(form.Edit_GFMC),
                                     inner(form.Edit_GFSH),
                                     inner(form.Edit_GFDZDH),
                                     inner(form.Edit_YHZH),
                                     inner(form.Edit_FHR),
                                     inner(form.Edit_SKR),
                                     form.Combo_KPXE->InnerEdit().Handle(),
                                     inner(form.Edit_SPBMBBH),
                                     inner(form.Edit_JeHJ),
                                     inner(form.Edit_JeBhsHJ),
                                     inner(form.Edit_SeHJ),
                                     form.uiGrid1TableView1->Site().Handle(),
                                     form.edReadFilename->Handle(),
                                     form.Edit_XMLFilename->Handle(),
                                     form.Btn_import->Handle()};
    form.Btn_import->SetFocus();
    ui_test::ProcessPendingMessages();
    std::vector<HWND> visited{GetFocus()};
    for (size_t step = 1; step < round.size(); ++step) {
        ui_test::PressKey(VK_TAB);
        ui_test::ProcessPendingMessages();
        visited.push_back(GetFocus());
        EXPECT_NE(visited.back(), form.uxStatusBar1->Handle()) << "step " << step;
    }
    EXPECT_EQ(visited, round);
}

TEST_F(MainFormTest, HelpOpensTheHelpFileBesideTheProgram) {
    app::TmainForm& form = ShowForm();
    ui_test::TRecordedShellLaunches shell;
    ClickButton(*form.btn_help);
    ASSERT_EQ(shell.Launched.size(), 1u);
    EXPECT_EQ(shell.Launched[0].Operation, u"open");
    EXPECT_EQ(Utf8(shell.Launched[0].File), Utf8(ProgramFolder()) + "Tallyvane操作说明.chm");
    EXPECT_EQ(shell.Launched[0].ShowCommand, SW_SHOWNORMAL);
}

// The import and the export.

TEST_F(MainFormTest, AnImportFillsTheGridTheTotalsAndTheCaptionsAndAnExportWritesTheFile) {
    app::TmainForm& form = ShowForm();
    form.Edit_XMLFilename->SetText(u"C:\\old.xml");
    form.Combo_KPXE->SetItemIndex(0);
    const rtl::UnicodeString list = test_support::DataPath("app/sales-list.xlsx");
    ui_test::TScriptedFileDialogs dialogs;
    ui_test::TRecordedMessageBoxes boxes;
    dialogs.Accept(list);
    boxes.Answers.push_back(IDNO);
    const std::vector<int32_t> widthsBefore = ColumnWidths(*form.uiGrid1TableView1);
    ClickButton(*form.Btn_import);
    ASSERT_EQ(dialogs.Shown.size(), 1u);
    EXPECT_EQ(Utf8(dialogs.Shown[0].Filter), "开票清单(Excel表格)|*.xlsx;*.xls|All files (*.*)|*.*");
    EXPECT_EQ(form.edReadFilename->Text(), list);
    EXPECT_EQ(form.Edit_XMLFilename->Text(), u"");
    EXPECT_FALSE(form.AmountsIncludeTax());
    EXPECT_EQ(Utf8(form.uiGrid1TableView1->Columns(app::iiUnitPrice)->Caption()), "单价(不含税)");
    EXPECT_EQ(Utf8(form.uiGrid1TableView1->Columns(app::iiAmount)->Caption()), "金额(不含税)");
    EXPECT_GT(form.uiGrid1TableView1->DataController().GetRecordCount(), 0);
    EXPECT_NE(ColumnWidths(*form.uiGrid1TableView1), widthsBefore) << "the columns fitted to their contents";
    const std::regex amount("-?[0-9]+\\.[0-9]{2}");
    for (ui::TuiTextEdit* total : {form.Edit_JeHJ, form.Edit_JeBhsHJ, form.Edit_SeHJ}) {
        EXPECT_TRUE(std::regex_match(EditUtf8(*total), amount)) << EditUtf8(*total);
    }
    bool totalsShown = false;
    for (const auto& box : boxes.Shown) {
        totalsShown |= box.Text.find(app::EditText(*form.Edit_JeHJ)) != rtl::UnicodeString::npos;
    }
    EXPECT_TRUE(totalsShown) << "the edits show what the totals box said";
    EXPECT_EQ(Utf8(boxes.Shown.back().Text), "请注意，这张发票的金额合计数超过了设置的发票开票限额【一千】!")
        << "the chosen limit's text, trimmed";

    const rtl::UnicodeString output = Folder.Path() + u"清单.xml";
    dialogs.Accept(output);
    ClickButton(*form.Btn_Output);
    ASSERT_EQ(dialogs.Shown.size(), 2u);
    EXPECT_EQ(Utf8(dialogs.Shown[1].FileName), "sales-list.xml");
    EXPECT_EQ(vcl::PlainDefaultExt(dialogs.Shown[1].DefaultExt), u"xml");
    EXPECT_EQ(dialogs.Shown[1].InitialDir, Desktop);
    EXPECT_EQ(form.Edit_XMLFilename->Text(), output);
    EXPECT_TRUE(rtl::FileExists(output));
}

// Paints the grid's site as the window behind a message box repaints, at every box shown while the view is locked.
class TGridPaintingMessageBoxes final : public vcl::IMessageBoxPresenter {
public:
    TGridPaintingMessageBoxes(ui::TuiGridTableView& view, ui_test::TRecordedMessageBoxes& answers)
        : FView(view), FAnswers(answers), FPrevious(vcl::SetMessageBoxPresenter(this)) {}
    ~TGridPaintingMessageBoxes() { vcl::SetMessageBoxPresenter(FPrevious); }
    TGridPaintingMessageBoxes(const TGridPaintingMessageBoxes&) = delete;
    TGridPaintingMessageBoxes& operator=(const TGridPaintingMessageBoxes&) = delete;

    int32_t ShowMessageBox(HWND owner, rtl::UnicodeStringView text, rtl::UnicodeStringView caption,
                           uint32_t flags) override {
        if (FView.IsUpdateLocked()) {
            ui::TuiGridSite& site = FView.Site();
            auto surface = std::make_unique<ui_test::TDibSurface>(site.Width(), site.Height());
            ui_test::PaintControl(site, *surface);
            Paintings.push_back(std::move(surface));
            HeaderBounds = static_cast<ui::TuiGridTableViewInfo&>(FView.ViewInfo()).ColumnHeaders(0).Bounds();
        }
        return FAnswers.ShowMessageBox(owner, text, caption, flags);
    }

    std::vector<std::unique_ptr<ui_test::TDibSurface>> Paintings;
    // The first column's header in the layout the locked view keeps.
    vcl::TRect HeaderBounds;

private:
    ui::TuiGridTableView& FView;
    ui_test::TRecordedMessageBoxes& FAnswers;
    vcl::IMessageBoxPresenter* FPrevious;
};

// The grid behind the import's questions used to show its bare background: it shows its header and what it showed
// before, every time alike.
TEST_F(MainFormTest, TheGridBehindTheImportsQuestionsShowsItsHeaderAndWhatItShowedBefore) {
    app::TmainForm& form = ShowForm();
    ui::TuiGridTableView& view = *form.uiGrid1TableView1;
    ui_test::TScriptedFileDialogs dialogs;
    ui_test::TRecordedMessageBoxes boxes;
    dialogs.Accept(test_support::DataPath("app/many-bad-cells.xlsx"));
    boxes.Answers = {IDNO, IDOK, IDOK, IDOK, IDOK, IDOK, IDOK, IDOK, IDOK, IDOK, IDOK, IDYES};
    TGridPaintingMessageBoxes painting(view, boxes);
    ClickButton(*form.Btn_import);
    ASSERT_GE(painting.Paintings.size(), 11u) << "the ten bad cells and the question came while the view was locked";

    const vcl::TRect client = view.Site().GetClientBounds();
    const vcl::TRect header = painting.HeaderBounds;
    const ui_test::TDibSurface& first = *painting.Paintings.front();
    EXPECT_TRUE(first.PixelsIn(client) == painting.Paintings.back()->PixelsIn(client)) << "alike at every box";
    const std::vector<vcl::TColor> all = first.PixelsIn(client);
    EXPECT_EQ(std::count(all.begin(), all.end(), vcl::ColorToRGB(vcl::clFuchsia)), 0) << "every pixel painted";
    const std::vector<vcl::TColor> headerPixels = first.PixelsIn(header);
    const std::set<vcl::TColor> headerColours(headerPixels.begin(), headerPixels.end());
    EXPECT_GT(headerColours.size(), 2u) << "the header's face, edges and caption, not a plain background";
    EXPECT_GT(view.DataController().GetRecordCount(), 0) << "the import went on after the question";
}

// The grid's filter builder, as the filter bar's Customize... opens it: over the grid's columns, painted with its
// level lines, and what OK leaves filters the grid.
TEST_F(MainFormTest, TheGridsFilterBuilderOpensOverItsColumnsAndFiltersItsRecords) {
    app::TmainForm& form = ShowForm();
    ui::TuiGridTableView& view = *form.uiGrid1TableView1;
    view.DataController().SetRecordCount(2);
    view.DataController().SetValue(0, app::iiTaxCode, rtl::Variant(u"A1"));
    view.DataController().SetValue(1, app::iiTaxCode, rtl::Variant(u"B2"));
    const rtl::TInterfacePtr<ui::IuiFilterControl> link = rtl::Supports<ui::IuiFilterControl>(&view);
    ASSERT_TRUE(link);
    int32_t taxCode = -1;
    for (int32_t i = 0; i < link->ItemCount(); ++i) {
        taxCode = link->ItemLinkAt(i) == view.Columns(app::iiTaxCode) ? i : taxCode;
    }
    ASSERT_GE(taxCode, 0) << "the builder offers the tax codes";
    rtl::UnicodeString itemText;
    ui_test::TScriptedFilterBuilder builders({[&](ui::TfmFilterControlDialog& dialog) {
        ui::TuiFilterControl& control = dialog.FilterControl();
        ui::TuiConditionViewInfo& condition = control.AddConditionRow(control.Root());
        control.SetConditionItem(condition, taxCode);
        itemText = condition.ItemText();
        control.SetConditionOperator(condition, ui::fcopEqual);
        control.SetConditionValue(condition, 0, rtl::Variant(u"B2"), u"B2");
        control.Repaint();
        ui_test::ClickDialogButton(*dialog.btOk);
    }});
    view.Filtering().CustomizeFilter(nullptr);
    EXPECT_EQ(builders.Shown, 1);
    EXPECT_EQ(itemText, view.Columns(app::iiTaxCode)->Caption());
    EXPECT_TRUE(view.DataController().Filter().Active());
    EXPECT_EQ(view.DataController().GetRowCount(), 1);
}

// The grid after an import, driven from the keyboard: a key that focuses a cell the view does not show scrolls the
// view sideways until the cell shows whole, as the clerk must see where the focus went.
TEST_F(MainFormTest, KeysThatFocusACellOutOfSightScrollTheGridSideways) {
    app::TmainForm& form = ShowForm();
    ui::TuiGridTableView& view = *form.uiGrid1TableView1;
    ui_test::TScriptedFileDialogs dialogs;
    ui_test::TRecordedMessageBoxes boxes;
    dialogs.Accept(test_support::DataPath("app/long-list.xlsx"));
    boxes.Answers = {IDYES, IDOK, IDOK};
    ClickButton(*form.Btn_import);
    ASSERT_GT(view.DataController().GetRecordCount(), 0);
    ui::TuiGridSite& site = view.Site();
    const int32_t clientRight = site.GetClientBounds().Right;
    const ui::TuiGridTablePlacement first = view.Controller().Placement();
    ASSERT_GT(first.ColumnHeaders.back().Right, clientRight) << "the last columns lie out of sight";
    ui_test::Click(site, ui_test::CentreOf(first.Rows.at(0).Cells.at(1)));
    ASSERT_TRUE(site.Focused());
    const auto focusedCellShows = [&view, clientRight] {
        const ui::TuiGridTablePlacement placement = view.Controller().Placement();
        const vcl::TRect cell = placement.ColumnHeaders.at(view.Controller().FocusedItem()->VisibleIndex());
        return cell.Left >= placement.IndicatorBounds.Right && cell.Right <= clientRight;
    };
    ui_test::PressKey(VK_END);
    EXPECT_EQ(view.Controller().FocusedItem()->VisibleIndex(), view.VisibleItemCount() - 1);
    EXPECT_TRUE(focusedCellShows()) << "End; LeftPos " << view.Controller().LeftPos();
    ui_test::PressKey(VK_HOME);
    EXPECT_EQ(view.Controller().FocusedItem()->VisibleIndex(), 0);
    EXPECT_TRUE(focusedCellShows()) << "Home; LeftPos " << view.Controller().LeftPos();
}

// Lets a test look at the window at every message box, before the recorded boxes answer it: how it sees the window
// while the work that shows the box goes on.
class TLookingMessageBoxes final : public vcl::IMessageBoxPresenter {
public:
    TLookingMessageBoxes(ui_test::TRecordedMessageBoxes& answers, std::function<void()> look)
        : FAnswers(answers), FLook(std::move(look)), FPrevious(vcl::SetMessageBoxPresenter(this)) {}
    ~TLookingMessageBoxes() { vcl::SetMessageBoxPresenter(FPrevious); }
    TLookingMessageBoxes(const TLookingMessageBoxes&) = delete;
    TLookingMessageBoxes& operator=(const TLookingMessageBoxes&) = delete;

    int32_t ShowMessageBox(HWND owner, rtl::UnicodeStringView text, rtl::UnicodeStringView caption,
                           uint32_t flags) override {
        FLook();
        return FAnswers.ShowMessageBox(owner, text, caption, flags);
    }

private:
    ui_test::TRecordedMessageBoxes& FAnswers;
    std::function<void()> FLook;
    vcl::IMessageBoxPresenter* FPrevious;
};

// Posts the probe's message as each file dialog is shown, before the scripted dialogs answer it: the message then
// waits for the work that the dialog's answer starts, inside the click that showed it.
class TProbingFileDialogs final : public vcl::IFileDialogPresenter {
public:
    TProbingFileDialogs(ui_test::TScriptedFileDialogs& answers, const app_test::TPostedMessageProbe& probe)
        : FAnswers(answers), FProbe(probe), FPrevious(vcl::SetFileDialogPresenter(this)) {}
    ~TProbingFileDialogs() { vcl::SetFileDialogPresenter(FPrevious); }
    TProbingFileDialogs(const TProbingFileDialogs&) = delete;
    TProbingFileDialogs& operator=(const TProbingFileDialogs&) = delete;

    bool Execute(vcl::TFileDialogRequest& request) override {
        FProbe.Post();
        return FAnswers.Execute(request);
    }

private:
    ui_test::TScriptedFileDialogs& FAnswers;
    const app_test::TPostedMessageProbe& FProbe;
    vcl::IFileDialogPresenter* FPrevious;
};

// What the display shows of a window's client area.
std::vector<vcl::TColor> DisplayedPixels(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    ui_test::TDibSurface surface(client.right, client.bottom);
    ui_test::CopyWindowPixels(window, surface);
    return surface.PixelsIn(vcl::Rect(0, 0, client.right, client.bottom));
}

// The window as the user sees it while an import or an export works.
struct TWorkingWindowLook {
    std::string Status;
    bool ImportEnabled = true;
    bool TotalsShowEmpty = false;
    // The dark pixels (a line's text) the display shows below the grid's column headers: none where no line is shown
    // (an empty grid's note is light grey).
    size_t DarkPixelsBelowHeaders = 0;
};

bool IsDark(vcl::TColor color) {
    const auto channel = [color](int shift) { return (color >> shift) & 0xFF; };
    return channel(0) < 0x60 && channel(8) < 0x60 && channel(16) < 0x60;
}

TWorkingWindowLook LookAtWorkingWindow(app::TmainForm& form, const std::vector<vcl::TColor>& emptyTotal) {
    TWorkingWindowLook look;
    look.Status = Utf8(form.uxStatusBar1->Panels().Item(0).Text());
    look.ImportEnabled = form.Btn_import->Enabled();
    look.TotalsShowEmpty = true;
    for (ui::TuiTextEdit* total : {form.Edit_JeHJ, form.Edit_JeBhsHJ, form.Edit_SeHJ}) {
        look.TotalsShowEmpty &= DisplayedPixels(total->Handle()) == emptyTotal;
    }
    ui::TuiGridSite& site = form.uiGrid1TableView1->Site();
    const vcl::TRect client = site.GetClientBounds();
    const vcl::TRect header =
        static_cast<ui::TuiGridTableViewInfo&>(form.uiGrid1TableView1->ViewInfo()).ColumnHeaders(0).Bounds();
    ui_test::TDibSurface surface(client.Right, client.Bottom);
    ui_test::CopyWindowPixels(site.Handle(), surface);
    const std::vector<vcl::TColor> lines =
        surface.PixelsIn(vcl::Rect(0, header.Bottom + 1, client.Right, client.Bottom));
    look.DarkPixelsBelowHeaders = static_cast<size_t>(std::count_if(lines.begin(), lines.end(), IsDark));
    return look;
}

// A long import held the window: it answered no message, and showed the lines and totals of the list before as if
// they were the new one's until the end. While the new list is read the window answers (a message posted to it is
// handled, a close is refused), says that it imports, and shows neither the old lines nor their totals.
TEST_F(MainFormTest, WhileAListIsImportedTheWindowAnswersAndShowsNoLinesOrTotalsOfTheListBefore) {
    app::TmainForm& form = ShowForm();
    ui_test::ProcessPendingMessages();
    const std::vector<vcl::TColor> emptyTotal = DisplayedPixels(form.Edit_JeHJ->Handle());
    ui_test::TScriptedFileDialogs dialogs;
    ui_test::TRecordedMessageBoxes boxes;
    const rtl::UnicodeString list = test_support::DataPath("app/sales-list.xlsx");
    dialogs.Accept(list);
    boxes.Answers.push_back(IDNO);
    ClickButton(*form.Btn_import);
    ui_test::ProcessPendingMessages();
    ASSERT_NE(DisplayedPixels(form.Edit_JeHJ->Handle()), emptyTotal) << "the first list's total shows";
    const TWorkingWindowLook before = LookAtWorkingWindow(form, emptyTotal);
    ASSERT_GT(before.DarkPixelsBelowHeaders, 0u) << "the first list's lines show";

    std::vector<TWorkingWindowLook> looks;
    app_test::TPostedMessageProbe probe(form.Handle());
    probe.OnHandled = [&] { SendMessageW(form.Handle(), WM_SYSCOMMAND, SC_CLOSE, 0); };
    int probesAtFirstBox = -1;
    TLookingMessageBoxes looking(boxes, [&] {
        if (form.uiGrid1TableView1->IsUpdateLocked()) {
            probesAtFirstBox = probesAtFirstBox < 0 ? probe.Handled : probesAtFirstBox;
            looks.push_back(LookAtWorkingWindow(form, emptyTotal));
        }
    });
    TProbingFileDialogs probing(dialogs, probe);
    dialogs.Accept(list);
    boxes.Answers.push_back(IDNO);
    ClickButton(*form.Btn_import);

    ASSERT_FALSE(looks.empty()) << "the list's cell that cannot be taken is reported while the lines are read";
    EXPECT_EQ(probesAtFirstBox, 1) << "the message posted before the import was handled while it worked";
    const TWorkingWindowLook& working = looks.front();
    EXPECT_TRUE(working.Status.starts_with("正在导入开票清单")) << working.Status;
    EXPECT_FALSE(working.ImportEnabled);
    EXPECT_TRUE(working.TotalsShowEmpty);
    EXPECT_EQ(working.DarkPixelsBelowHeaders, 0u) << "no line of the list before";
    EXPECT_TRUE(form.Visible()) << "no close while the import works";
    EXPECT_EQ(form.uiGrid1TableView1->DataController().GetRecordCount(), 20);
    EXPECT_EQ(Utf8(form.uxStatusBar1->Panels().Item(0).Text()), before.Status);
    EXPECT_TRUE(form.Btn_import->Enabled());
}

// The export of a long list held the window as the import did. While the file is written the window answers and
// says so, and the buttons that would start other work take no input.
TEST_F(MainFormTest, WhileTheFileIsWrittenTheWindowAnswersAndSaysSo) {
    app::TmainForm& form = ShowForm();
    ui_test::TScriptedFileDialogs dialogs;
    ui_test::TRecordedMessageBoxes boxes;
    dialogs.Accept(test_support::DataPath("app/sales-list.xlsx"));
    boxes.Answers.push_back(IDNO);
    ClickButton(*form.Btn_import);
    ui_test::ProcessPendingMessages();
    const std::string idleStatus = Utf8(form.uxStatusBar1->Panels().Item(0).Text());

    app_test::TPostedMessageProbe probe(form.Handle());
    std::string statusWhileWorking;
    bool outputEnabledWhileWorking = true;
    probe.OnHandled = [&] {
        statusWhileWorking = Utf8(form.uxStatusBar1->Panels().Item(0).Text());
        outputEnabledWhileWorking = form.Btn_Output->Enabled();
    };
    int probesAtSuccess = -1;
    TLookingMessageBoxes looking(boxes, [&] { probesAtSuccess = probe.Handled; });
    TProbingFileDialogs probing(dialogs, probe);
    const rtl::UnicodeString output = Folder.Path() + u"清单.xml";
    dialogs.Accept(output);
    boxes.Shown.clear();
    ClickButton(*form.Btn_Output);

    ASSERT_EQ(boxes.Shown.size(), 1u) << "the success box";
    EXPECT_EQ(probesAtSuccess, 1) << "the message posted before the export was handled while it worked";
    EXPECT_TRUE(statusWhileWorking.starts_with("正在生成开票文件")) << statusWhileWorking;
    EXPECT_FALSE(outputEnabledWhileWorking);
    EXPECT_TRUE(rtl::FileExists(output));
    EXPECT_EQ(Utf8(form.uxStatusBar1->Panels().Item(0).Text()), idleStatus);
    EXPECT_TRUE(form.Btn_Output->Enabled());
}

// The totals box and the success box came over buttons still disabled: the window is given back before the boxes
// that end the work. A cell's message while the lines are read still comes over the working window.
TEST_F(MainFormTest, TheBoxesThatEndAnImportOrAnExportShowOverTheWindowGivenBack) {
    app::TmainForm& form = ShowForm();
    ui_test::TScriptedFileDialogs dialogs;
    ui_test::TRecordedMessageBoxes boxes;
    std::vector<bool> buttonsEnabled;
    TLookingMessageBoxes looking(boxes, [&] {
        buttonsEnabled.push_back(form.Btn_import->Enabled() && form.Btn_Output->Enabled() && form.Btn_exit->Enabled());
    });
    dialogs.Accept(test_support::DataPath("app/sales-list.xlsx"));
    boxes.Answers.push_back(IDNO);
    ClickButton(*form.Btn_import);
    dialogs.Accept(Folder.Path() + u"清单.xml");
    ClickButton(*form.Btn_Output);

    ASSERT_EQ(boxes.Shown.size(), buttonsEnabled.size());
    std::vector<std::string> seen;
    for (size_t index = 0; index < boxes.Shown.size(); ++index) {
        const std::string text = Utf8(boxes.Shown[index].Text);
        const char* box = text.starts_with("本开票清单合计数")             ? "totals"
                          : text.find("文件导出成功") != std::string::npos ? "success"
                          : text.starts_with("第")                         ? "cell"
                                                                           : "question";
        seen.push_back(std::string(box) + (buttonsEnabled[index] ? " enabled" : " disabled"));
    }
    EXPECT_EQ(seen,
              (std::vector<std::string>{"question enabled", "cell disabled", "totals enabled", "success enabled"}));
}

// The width of text in the font a window draws with.
int32_t TextWidthIn(HWND window, rtl::UnicodeStringView text) {
    HDC dc = GetDC(window);
    const HGDIOBJ previous = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)));
    SIZE size{};
    GetTextExtentPoint32W(dc, reinterpret_cast<const wchar_t*>(text.data()), static_cast<int>(text.size()), &size);
    SelectObject(dc, previous);
    ReleaseDC(window, dc);
    return size.cx;
}

// The columns from the first to the last that show a text pixel (of another colour than the background, the most
// common one) of a window's client area.
int32_t TextSpanOf(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    ui_test::TDibSurface surface(client.right, client.bottom);
    ui_test::CopyWindowPixels(window, surface);
    const std::vector<vcl::TColor> pixels = surface.PixelsIn(vcl::Rect(0, 0, client.right, client.bottom));
    std::map<vcl::TColor, size_t> counts;
    for (const vcl::TColor pixel : pixels) {
        ++counts[pixel];
    }
    const vcl::TColor background = std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                                       return a.second < b.second;
                                   })->first;
    int32_t first = client.right;
    int32_t last = -1;
    for (int32_t x = 0; x < client.right; ++x) {
        for (int32_t y = 0; y < client.bottom; ++y) {
            if (surface.Pixel(x, y) != background) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    return last - first + 1;
}

// Imports the test list through the import button, its file dialog and the question answered (IDNO: the amounts do not
// include tax), the boxes of the import answered.
void ImportTestList(app::TmainForm& form, const char* list, int32_t amountsQuestionAnswer) {
    ui_test::TScriptedFileDialogs dialogs;
    ui_test::TRecordedMessageBoxes boxes;
    dialogs.Accept(test_support::DataPath(list));
    boxes.Answers.push_back(amountsQuestionAnswer);
    ClickButton(*form.Btn_import);
    ui_test::ProcessPendingMessages();
}

// The totals edits dropped the leading digits of a total wider than they are (250752702990.98 showed as
// 50752702990.98, while the totals box showed it whole): every digit of the largest totals an import gives shows.
TEST_F(MainFormTest, TheTotalsEditsShowEveryDigitOfTheTotals) {
    app::TmainForm& form = ShowForm();
    ImportTestList(form, "app/large-totals.xlsx", IDNO);
    for (ui::TuiTextEdit* total : {form.Edit_JeHJ, form.Edit_JeBhsHJ, form.Edit_SeHJ}) {
        const rtl::UnicodeString text = app::EditText(*total);
        SCOPED_TRACE(Utf8(text));
        EXPECT_GE(text.size(), 15u) << "a total of 12 digits before the point at least";
        HWND inner = total->InnerEdit().Handle();
        EXPECT_GE(TextSpanOf(inner), TextWidthIn(inner, text) - 2) << "the text shows whole";
    }
}

// The text a grid cell shows, as the grid's painter asks its column for it.
std::string ShownText(ui::TuiGridTableView& view, int32_t record, int32_t item) {
    ui::TuiCustomGridRecord* row = view.ViewData().GetRecordAt(record);
    rtl::UnicodeString text = rtl::VarToStr(view.DataController().GetValue(record, item));
    view.Columns(item)->DoGetDisplayText(row, text);
    return Utf8(text);
}

// The pixels of the mark colour in a record's row as the display shows the grid.
size_t MarkedPixels(ui::TuiGridTableView& view, int32_t record) {
    ui::TuiGridSite& site = view.Site();
    const vcl::TRect client = site.GetClientBounds();
    ui_test::TDibSurface surface(client.Right, client.Bottom);
    ui_test::CopyWindowPixels(site.Handle(), surface);
    // Inside the row's bounds, which share their edges with the rows beside it.
    vcl::TRect bounds = static_cast<ui::TuiGridTableViewInfo&>(view.ViewInfo()).RowOfRecord(record)->Bounds();
    bounds.Top += 2;
    bounds.Bottom -= 2;
    const std::vector<vcl::TColor> pixels = surface.PixelsIn(bounds);
    constexpr vcl::TColor Mark = 0xCEC7FF;
    return static_cast<size_t>(std::count(pixels.begin(), pixels.end(), Mark));
}

// A refused cell showed as an empty cell although the workbook holds a value: it shows the text the workbook holds
// (a word in the amount's number column, a rate "13%", an amount too large), and every line that holds one is marked
// in the fill of a spreadsheet program's "bad" cells; the other lines are not.
TEST_F(MainFormTest, ARefusedCellShowsWhatTheWorkbookHoldsAndItsLineIsMarked) {
    app::TmainForm& form = ShowForm();
    ImportTestList(form, "app/cell-kinds.xlsx", IDYES);
    ui::TuiGridTableView& view = *form.uiGrid1TableView1;
    ASSERT_EQ(view.DataController().GetRecordCount(), 7);
    EXPECT_EQ(ShownText(view, 2, app::iiAmount), "abc");
    EXPECT_EQ(ShownText(view, 2, app::iiTaxRate), "13%");
    EXPECT_EQ(ShownText(view, 5, app::iiAmount), "1E+300");
    EXPECT_EQ(ShownText(view, 0, app::iiAmount), "12.35") << "a cell taken shows its value";
    for (int32_t record = 0; record < 7; ++record) {
        const bool refused = record == 2 || record == 5;
        EXPECT_EQ(MarkedPixels(view, record) > 0, refused) << "record " << record;
    }
}

// A character outside code page 936 pasted into a field of the window ("•", U+F8FF) is kept as pasted and refused by
// the export as "€" is, never written as "?". Two cells copied from Excel (the buyer's name and taxpayer number) keep
// the tab between them, which the file took inside the buyer's name while the export said it went well: the export
// refuses it too, and the line break that ends a copied cell is left out by the field.
TEST_F(MainFormTest, ACharacterOutsideTheCodePagePastedIntoAFieldIsKeptAndRefusedByTheExport) {
    app::TmainForm& form = ShowForm();
    ui_test::TScriptedFileDialogs dialogs;
    ui_test::TRecordedMessageBoxes boxes;
    dialogs.Accept(test_support::DataPath("app/sales-list.xlsx"));
    boxes.Answers.push_back(IDNO);
    ClickButton(*form.Btn_import);
    const rtl::UnicodeString output = Folder.Path() + u"清单.xml";
    constexpr char UnwritableEnd[] = "不能写入开票文件（GBK编码的XML文件），请修改后再生成开票文件。";
    const struct {
        const char16_t* Pasted;
        const char16_t* Kept;
        std::string Message;
    } cases[] = {
        {u"上海\u2022贸易", u"上海\u2022贸易", std::string("“购方名称”中的字符“•”（U+2022）") + UnwritableEnd},
        {u"贸易\uF8FF", u"贸易\uF8FF", std::string("“购方名称”中的字符“\uF8FF”（U+F8FF）") + UnwritableEnd},
        {u"上海某某贸易有限公司\t91310000MA1K000000\r\n", u"上海某某贸易有限公司\t91310000MA1K000000",
         "“购方名称”中有制表符（U+0009），开票文件中的文字不能有制表符、换行符等控制字符（从Excel复制多个单元格时会带上"
         "制表符），请修改后再生成开票文件。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Message);
        app::SetEditText(*form.Edit_GFMC, u"");
        form.Edit_GFMC->SetFocus();
        ui_test::PutTextOnClipboard(c.Pasted);
        ui_test::PressKey('V', {vcl::ssCtrl});
        EXPECT_EQ(app::EditText(*form.Edit_GFMC), c.Kept);
        dialogs.Accept(output);
        boxes.Shown.clear();
        ClickButton(*form.Btn_Output);
        ASSERT_EQ(boxes.Shown.size(), 1u);
        EXPECT_EQ(Utf8(boxes.Shown[0].Text), c.Message);
        EXPECT_FALSE(rtl::FileExists(output));
    }
}

// The grid without lines said "<No data to display>", also while every import worked: the program gives it a text
// of its own (the library keeps its default).
TEST_F(MainFormTest, TheGridWithoutLinesSaysSoInChinese) {
    app::TmainForm& form = CreateForm();
    EXPECT_EQ(Utf8(form.uiGrid1TableView1->OptionsView().NoDataToDisplayInfoText()), "<没有可显示的数据>");
}

TEST_F(MainFormTest, AnExportWithoutRecordsAsksForAnImportFirst) {
    app::TmainForm& form = ShowForm();
    ui_test::TRecordedMessageBoxes boxes;
    ClickButton(*form.Btn_Output);
    ASSERT_EQ(boxes.Shown.size(), 1u);
    EXPECT_EQ(Utf8(boxes.Shown[0].Text), "请先导入按照模板格式填写的销货清单（Excel表格）！");
}

} // namespace

namespace {

// A workbook that cannot be read and a file that cannot be written reach the user as an error box, and nothing says
// the work succeeded: no totals, no success message.
TEST_F(MainFormTest, AWorkbookThatCannotBeReadAndAFileThatCannotBeWrittenShowAnErrorBoxAndNoSuccess) {
    app::TmainForm& form = ShowForm();
    const rtl::UnicodeString damaged = Folder.Path() + u"damaged.xlsx";
    app_test::WriteFileBytes(damaged, "PK\x03\x04 not a workbook");
    ui_test::TScriptedFileDialogs dialogs;
    ui_test::TRecordedMessageBoxes boxes;
    dialogs.Accept(damaged);
    boxes.Answers.push_back(IDYES);
    ClickButton(*form.Btn_import);
    ASSERT_EQ(boxes.Shown.size(), 2u) << "the question, then the error";
    EXPECT_NE(boxes.Shown[1].Flags & MB_ICONSTOP, 0u) << Utf8(boxes.Shown[1].Text);
    EXPECT_TRUE(
        Utf8(boxes.Shown[1].Text).starts_with("无法读取这个文件，它不是Excel工作簿（.xlsx或.xls），或者已经损坏："))
        << Utf8(boxes.Shown[1].Text);
    EXPECT_EQ(form.edReadFilename->Text(), damaged);
    EXPECT_EQ(form.uiGrid1TableView1->DataController().GetRecordCount(), 0);
    EXPECT_EQ(EditUtf8(*form.Edit_JeHJ), "");
    EXPECT_FALSE(form.uiGrid1TableView1->IsUpdateLocked()) << "the batch ended before the error";

    dialogs.Accept(test_support::DataPath("app/sales-list.xlsx"));
    boxes.Answers.push_back(IDYES);
    ClickButton(*form.Btn_import);
    ASSERT_GT(form.uiGrid1TableView1->DataController().GetRecordCount(), 0);
    boxes.Shown.clear();
    const rtl::UnicodeString unwritable = Folder.Path() + u"gone\\清单.xml";
    dialogs.Accept(unwritable);
    ClickButton(*form.Btn_Output);
    ASSERT_EQ(boxes.Shown.size(), 1u);
    EXPECT_NE(boxes.Shown[0].Flags & MB_ICONSTOP, 0u) << Utf8(boxes.Shown[0].Text);
    EXPECT_EQ(Utf8(boxes.Shown[0].Text).find("文件导出成功"), std::string::npos);
    EXPECT_EQ(form.Edit_XMLFilename->Text(), unwritable);
    EXPECT_FALSE(rtl::FileExists(unwritable));
}

} // namespace
