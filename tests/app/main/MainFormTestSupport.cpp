/*
 * Test doubles and the fixture for the main window. TScriptedVersionSource and
 * TRecordingUpdateCheck answer with fields that a test sets, and they log each call.
 * TPostedMessageProbe subclasses one window so that a registered message posted to it is counted,
 * while every other message goes on to the old window procedure. The MainFormTest constructor
 * fills FServices and installs them through app::SetMainServices before any form exists. The
 * destructor frees the form first and then puts back whatever services were installed before.
 */
#include "tests/app/main/MainFormTestSupport.h"

#include "rtl/io/IniFiles.h"
#include "tests/support/TestSupport.h"
#include "tests/support/ui/MessagePump.h"

#include <stdexcept>

namespace app_test {

std::optional<app::TFileVersionNumbers> TScriptedVersionSource::ReadFileVersion(rtl::UnicodeStringView fileName) const {
    // The name is recorded before the raise, so Asked lists every call, even the ones that throw.
    Asked.emplace_back(fileName);
    if (Raises) {
        throw std::runtime_error("unreadable version resource");
    }
    return Version;
}

void TRecordingUpdateCheck::SetVersionNumber(rtl::UnicodeStringView version) {
    Calls.push_back("version " + test_support::Utf8(version));
}

bool TRecordingUpdateCheck::CanCloseProgram() {
    Calls.push_back("close?");
    return AllowsClose;
}

void TRecordingUpdateCheck::WindowShown() {
    ++WindowsShown;
    if (OnWindowShown) {
        OnWindowShown();
    }
}

void TRecordingUpdateCheck::CheckUpdate() {
    Calls.push_back("check");
    if (Raises) {
        throw rtl::Exception(u"the update server cannot be reached");
    }
}

namespace {

// The same string always gives the same message number, which comes from the range kept for
// registered messages.
const UINT ProbeMessage = RegisterWindowMessageW(L"TallyvaneTestProbe");
TPostedMessageProbe* ActiveProbe = nullptr;

} // namespace

TPostedMessageProbe::TPostedMessageProbe(HWND window)
    : FWindow(window), FPrevious(reinterpret_cast<WNDPROC>(SetWindowLongPtrW(
                           window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TPostedMessageProbe::WindowProcedure)))) {
    ActiveProbe = this;
}

TPostedMessageProbe::~TPostedMessageProbe() {
    SetWindowLongPtrW(FWindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(FPrevious));
    ActiveProbe = nullptr;
}

void TPostedMessageProbe::Post() const {
    PostMessageW(FWindow, ProbeMessage, 0, 0);
}

LRESULT CALLBACK TPostedMessageProbe::WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The static procedure gets no object, so it reaches the one live probe through ActiveProbe.
    TPostedMessageProbe& probe = *ActiveProbe;
    if (message != ProbeMessage) {
        // Every other message goes on to the old procedure, so the window behaves as before.
        return CallWindowProcW(probe.FPrevious, window, message, wParam, lParam);
    }
    ++probe.Handled;
    if (probe.OnHandled) {
        probe.OnHandled();
    }
    return 0;
}

MainFormTest::MainFormTest() {
    Desktop = Folder.MakeFolder(u"Desktop");
    // The desktop path is found under the current user's Shell Folders key, where it points to the
    // test's own folder.
    Registry.Add(app::rhCurrentUser, u"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders",
                 u"Desktop", Desktop);
    FServices.Registry = &Registry;
    FServices.Versions = &Versions;
    FServices.Updates = &Updates;
    FServices.ProgramFile = Folder.Path() + u"Tallyvane.exe";
    // The previous services are kept so that the destructor can put them back.
    FPrevious = app::SetMainServices(&FServices);
}

MainFormTest::~MainFormTest() {
    // The form is freed before the services are restored, so FormDestroy still writes its settings
    // through the test's services.
    Form.reset();
    app::SetMainServices(FPrevious);
}

app::TmainForm& MainFormTest::CreateForm() {
    Form.reset(new app::TmainForm(nullptr));
    return *Form;
}

app::TmainForm& MainFormTest::ShowForm() {
    CreateForm();
    ui_test::ShowTestForm(*Form, 920, 663);
    return *Form;
}

void MainFormTest::WriteSettings(std::string_view text) const {
    WriteFileBytes(SettingsFile(), text);
}

rtl::UnicodeString MainFormTest::ReadSetting(rtl::UnicodeStringView section, rtl::UnicodeStringView key) const {
    const rtl::TIniFile file(SettingsFile());
    return file.ReadString(section, key, u"<none>");
}

} // namespace app_test
