#include "app/main/Main.h"

#include "app/invoice/InvoiceExport.h"
#include "app/invoice/InvoiceRecords.h"
#include "app/invoice/InvoiceSettings.h"
#include "app/invoice/InvoicingSoftwareDetection.h"
#include "app/invoice/ProgramFiles.h"
#include "app/invoice/SalesListImport.h"
#include "app/main/GridSalesListView.h"
#include "app/main/MainFormDescription.h"
#include "app/main/MainServices.h"
#include "app/main/MainTexts.h"
#include "app/main/UpdateCheck.h"
#include "app/main/WindowWork.h"
#include "rtl/WindowsApi.h"
#include "rtl/core/FlagScope.h"
#include "rtl/io/FileUtils.h"
#include "rtl/io/IniFiles.h"
#include "rtl/text/CodePages.h"
#include "ui/editors/choice/uiButton.h"
#include "ui/editors/dropdown/combobox/uiComboBox.h"
#include "ui/editors/text/textedit/uiTextEdit.h"
#include "ui/grid/control/uiCustomGrid.h"
#include "ui/grid/customtable/data/uiGridDataController.h"
#include "ui/grid/tableview/uiGridColumn.h"
#include "ui/grid/tableview/uiGridTableView.h"
#include "ui/pagecontrol/statusbar/uxStatusBar.h"
#include "vcl/dialogs/FileDialogs.h"
#include "vcl/services/ShellLauncher.h"
#include "vcl/stdctrls/Edit.h"
#include "xls/api/XLSSpreadsheet.h"

#include <exception>

namespace app {

namespace {

rtl::UnicodeString ProgramFolderOf(const TMainServices& services) {
    return rtl::ExtractFilePath(services.ProgramFile);
}

rtl::TIniFile OpenSettings() {
    return rtl::TIniFile(SettingsFileName(MainServices().ProgramFile));
}

} // namespace

rtl::UnicodeString EditText(const ui::TuiTextEdit& edit) {
    return edit.GetDisplayText();
}

void SetEditText(ui::TuiTextEdit& edit, rtl::UnicodeStringView text) {
    edit.SetEditValue(rtl::Variant(rtl::UnicodeString(text)));
}

namespace {

// The smallest font a total is shown in, as a font height (a negative one: the characters' height in pixels).
constexpr int32_t SmallestTotalFontHeight = -6;

// Posted by the window's first paint: handled once that paint is done.
constexpr UINT WindowShownMessage = WM_APP + 1;

int32_t TextWidth(HWND window, HFONT font, rtl::UnicodeStringView text) {
    HDC dc = GetDC(window);
    const HGDIOBJ previous = SelectObject(dc, font);
    SIZE size{};
    GetTextExtentPoint32W(dc, reinterpret_cast<const wchar_t*>(text.data()), static_cast<int>(text.size()), &size);
    SelectObject(dc, previous);
    ReleaseDC(window, dc);
    return size.cx;
}

// A total wider than its edit (a total of 12 digits before the point is) lost its leading digits, the edit showing
// the end of its text: it is shown whole in the largest font it fits in, down to the smallest, and in the window's
// font where that holds it.
void ShowWholeTotal(ui::TuiTextEdit& edit, rtl::UnicodeStringView text, int32_t fontHeight) {
    SetEditText(edit, text);
    HWND inner = edit.InnerEdit().Handle();
    RECT client{};
    GetClientRect(inner, &client);
    const auto margins = static_cast<DWORD>(SendMessageW(inner, EM_GETMARGINS, 0, 0));
    const int32_t room = client.right - LOWORD(margins) - HIWORD(margins);
    vcl::TFont& font = edit.Style().Font();
    for (int32_t height = fontHeight; height <= SmallestTotalFontHeight; ++height) {
        font.SetHeight(height);
        if (TextWidth(inner, font.Handle(), text) <= room) {
            return;
        }
    }
}

// What the settings file holds may be longer than the edit takes from the user: it is cut as typing would cut it.
void SetEditTextWithinMaxLength(ui::TuiTextEdit& edit, rtl::UnicodeStringView text) {
    const int32_t maxLength = edit.TextEditProperties().MaxLength();
    SetEditText(edit,
                maxLength > 0 ? text.substr(0, rtl::AnsiFittingLength(text, static_cast<size_t>(maxLength))) : text);
}

} // namespace

TmainForm::TmainForm(rtl::TComponent* owner) : TForm(owner) {
    LoadMainForm(*this);
    FRefusedCellsShown = std::make_unique<TRefusedCellsShown>(*uiGrid1TableView1, FRefusedCells);
}

// The grid's handlers go before the grid does, with the form's components.
TmainForm::~TmainForm() {
    FRefusedCellsShown.reset();
}

void TmainForm::Dispatch(vcl::TMessage& message) {
    if (message.Msg == WindowShownMessage) {
        WindowShown();
        return;
    }
    TForm::Dispatch(message);
    if (message.Msg == WM_PAINT && !FFirstPaintSeen && IsWindowVisible(Handle())) {
        FFirstPaintSeen = true;
        PostMessageW(Handle(), WindowShownMessage, 0, 0);
    }
}

// What the user sees is what tells: the window's controls paint what they still have to before the update check hears
// that the window has shown.
void TmainForm::WindowShown() {
    RedrawWindow(Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    if (IUpdateCheck* updates = MainServices().Updates) {
        updates->WindowShown();
    }
}

void TmainForm::CreateParams(vcl::TCreateParams& params) {
    TForm::CreateParams(params);
    params.WindowClass.Icon = LoadIconW(GetModuleHandleW(nullptr), L"MAINICON");
}

// Nor while it imports or exports: the work runs inside the click that started it.
bool TmainForm::CloseQuery() {
    if (FWorking) {
        return false;
    }
    const TMainServices& services = MainServices();
    return TForm::CloseQuery() && (!services.Updates || services.Updates->CanCloseProgram());
}

void TmainForm::FormCreate(rtl::TObject*) {
    FAmountsIncludeTax = true;
    for (ui::TuiTextEdit* edit : {Edit_GFMC, Edit_GFSH, Edit_GFDZDH, Edit_YHZH, Edit_FHR, Edit_SKR}) {
        SetEditText(*edit, u"");
    }
    DetectInvoicingSoftware();
    SetCaption(VersionCaption());
    uxStatusBar1->Panels().Item(0).SetText(MainTexts::StatusThanks);
    uxStatusBar1->Panels().Item(1).SetText(MainTexts::StatusContact);
    ReadSettings();
}

// The version as GetFileVersionString gives it: empty for a program without one, "-1" for one that did not read.
rtl::UnicodeString TmainForm::VersionCaption() const {
    const TMainServices& services = MainServices();
    return MainTexts::Caption + GetFileVersionString(*services.Versions, services.ProgramFile);
}

void TmainForm::ReadSettings() {
    const TInvoiceSettings settings = ReadInvoiceSettings(OpenSettings());
    const rtl::UnicodeString desktop = GetDesktopFolder(*MainServices().Registry);
    FImportFolder = StartFolder(settings.ReadFileName, desktop);
    FExportFolder = StartFolder(settings.WriteFileName, desktop);
    Combo_KPXE->SetItemIndex(settings.LimitIndex);
    SetEditTextWithinMaxLength(*Edit_FHR, settings.Reviewer);
    SetEditTextWithinMaxLength(*Edit_SKR, settings.Payee);
}

void TmainForm::DetectInvoicingSoftware() {
    const TInvoiceSettings settings = ReadInvoiceSettings(OpenSettings());
    if (const auto version = app::DetectInvoicingSoftware(*MainServices().Registry, settings.SellerTaxNumber)) {
        SetEditText(*Edit_SPBMBBH, *version);
    }
}

// The check's failures never reach the user: a check that cannot run is no reason to interrupt the work.
void TmainForm::FormActivate(rtl::TObject*) {
    const TMainServices& services = MainServices();
    if (!services.Updates) {
        return;
    }
    services.Updates->SetVersionNumber(GetFileVersionString(*services.Versions, services.ProgramFile));
    try {
        services.Updates->CheckUpdate();
    } catch (const std::exception&) {
        return;
    }
}

// A folder the user may not write to (the program run from where it was installed for all users) keeps the settings
// of this run out, and nothing else: the window says so once, in its own words, and goes.
void TmainForm::FormDestroy(rtl::TObject*) {
    try {
        WriteSettings();
    } catch (const rtl::EIniFileException&) {
        FMessages.ShowBox(mkError, MainTexts::SettingsNotWrittenStart + SettingsFileName(MainServices().ProgramFile) +
                                       MainTexts::SettingsNotWrittenEnd);
    }
}

void TmainForm::WriteSettings() {
    TInvoiceSettings settings;
    settings.ReadFileName = edReadFilename->Text();
    settings.WriteFileName = Edit_XMLFilename->Text();
    settings.LimitIndex = Combo_KPXE->GetItemIndex();
    settings.Reviewer = EditText(*Edit_FHR);
    settings.Payee = EditText(*Edit_SKR);
    rtl::TIniFile file = OpenSettings();
    WriteInvoiceSettings(file, settings);
    file.UpdateFile();
}

void TmainForm::btn_exitClick(rtl::TObject*) {
    Close();
}

void TmainForm::btnCloseClick(rtl::TObject*) {
    Close();
}

void TmainForm::btn_helpClick(rtl::TObject*) {
    vcl::TShellLaunch launch;
    launch.Owner = Handle();
    launch.Operation = u"open";
    launch.File = ProgramFolderOf(MainServices()) + MainTexts::HelpFile;
    vcl::ShellLauncher().Launch(launch);
}

// The copy starts from the folder of the last one. A template that cannot be copied is reported and nothing is
// opened: an older file at the target would pass for the template.
void TmainForm::Btn_DirClick(rtl::TObject*) {
    const bool newExcel = FMessages.AskYesNo(MainTexts::TemplateQuestion);
    const rtl::UnicodeString templateName = newExcel ? MainTexts::TemplateXlsx : MainTexts::TemplateXls;
    SaveMBDialog->SetFileName(templateName);
    SaveMBDialog->SetFilter(newExcel ? MainTexts::TemplateXlsxFilter : MainTexts::TemplateXlsFilter);
    SaveMBDialog->SetDefaultExt(newExcel ? u"xlsx" : u"xls");
    if (SaveMBDialog->InitialDir().empty()) {
        SaveMBDialog->SetInitialDir(GetDesktopFolder(*MainServices().Registry));
    }
    if (!SaveMBDialog->Execute()) {
        return;
    }
    const rtl::UnicodeString target = SaveMBDialog->FileName();
    SaveMBDialog->SetInitialDir(rtl::ExtractFilePath(target));
    if (!rtl::CopyFileTo(ProgramFolderOf(MainServices()) + templateName, target, false)) {
        FMessages.ShowBox(mkError, MainTexts::TemplateCopyFailed + target);
        return;
    }
    vcl::TShellLaunch launch;
    launch.Owner = Handle();
    launch.Operation = u"open";
    launch.File = target;
    vcl::ShellLauncher().Launch(launch);
}

void TmainForm::Btn_importClick(rtl::TObject*) {
    const rtl::UnicodeString lastFile = edReadFilename->Text();
    if (rtl::FileExists(lastFile)) {
        dlgOpen->SetFileName(lastFile);
    } else {
        dlgOpen->SetInitialDir(FImportFolder);
    }
    if (!dlgOpen->Execute()) {
        return;
    }
    const rtl::UnicodeString fileName = dlgOpen->FileName();
    edReadFilename->SetText(fileName);
    TGridSalesListView view(*uiGrid1TableView1, *FRefusedCellsShown);
    TWindowWork work = WindowWork();
    TSalesListImport import(*XLS, uiGrid1TableView1->DataController(), FRefusedCells, view, FMessages, work);
    FAmountsIncludeTax = import.AskAmountsIncludeTax();
    for (const int32_t item : {iiUnitPrice, iiAmount}) {
        uiGrid1TableView1->Columns(item)->SetCaption(InvoiceItemCaption(item, FAmountsIncludeTax));
    }
    Edit_XMLFilename->SetText(u"");
    // Neither the old lines nor their totals stay on screen as if they were the new list's while it is read: the
    // import clears the lines as the read begins.
    ShowTotals(u"", u"", u"");
    const rtl::TFlagScope working(FWorking);
    work.Begin(MainTexts::ImportInProgress);
    if (const auto totals =
            import.Import(fileName, FAmountsIncludeTax, Combo_KPXE->GetItemIndex(), Combo_KPXE->GetDisplayText())) {
        ShowTotals(totals->WithTax, totals->WithoutTax, totals->Tax);
    }
}

void TmainForm::ShowTotals(rtl::UnicodeStringView withTax, rtl::UnicodeStringView withoutTax,
                           rtl::UnicodeStringView tax) {
    ShowWholeTotal(*Edit_JeHJ, withTax, Font().Height());
    ShowWholeTotal(*Edit_JeBhsHJ, withoutTax, Font().Height());
    ShowWholeTotal(*Edit_SeHJ, tax, Font().Height());
}

void TmainForm::Btn_OutputClick(rtl::TObject*) {
    TWindowWork work = WindowWork();
    TInvoiceExport invoiceExport(uiGrid1TableView1->DataController(), FRefusedCells, FMessages, work);
    if (!invoiceExport.CheckRecords()) {
        return;
    }
    dlgSave->SetInitialDir(StartFolder(Edit_XMLFilename->Text(), FExportFolder));
    dlgSave->SetFileName(ProposedInvoiceFileName(edReadFilename->Text()));
    if (!dlgSave->Execute()) {
        return;
    }
    const rtl::UnicodeString fileName = dlgSave->FileName();
    Edit_XMLFilename->SetText(fileName);
    const TInvoiceHeader header = InvoiceHeader();
    const rtl::TFlagScope working(FWorking);
    work.Begin(MainTexts::ExportInProgress);
    invoiceExport.Export(fileName, header, FAmountsIncludeTax);
}

// What starts other work or reaches the records takes no input while an import or an export works; the buyer's fields
// and the settings stay open to typing.
TWindowWork TmainForm::WindowWork() {
    return TWindowWork(uxStatusBar1->Panels().Item(0), {Btn_import, Btn_Output, Btn_Dir, Btn_exit, uiGrid1});
}

TInvoiceHeader TmainForm::InvoiceHeader() const {
    TInvoiceHeader header;
    header.BuyerName = EditText(*Edit_GFMC);
    header.BuyerTaxNumber = EditText(*Edit_GFSH);
    header.BuyerBankAccount = EditText(*Edit_YHZH);
    header.BuyerAddressPhone = EditText(*Edit_GFDZDH);
    header.Reviewer = EditText(*Edit_FHR);
    header.Payee = EditText(*Edit_SKR);
    header.CommodityCodeVersion = EditText(*Edit_SPBMBBH);
    return header;
}

} // namespace app
