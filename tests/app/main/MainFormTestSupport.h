#pragma once
// The main window in a test: its services answered by the test (a registry of one desktop folder, a version, a
// recording update check, a program folder of its own in the temporary folder), its message boxes recorded.

#include "app/invoice/ProgramFiles.h"
#include "app/main/Main.h"
#include "app/main/MainServices.h"
#include "app/main/UpdateCheck.h"
#include "rtl/WindowsApi.h"
#include "tests/app/AppTestSupport.h"
#include "tests/support/ui/TestForms.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace app_test {

// Answers the version it is given; raises when told to.
class TScriptedVersionSource final : public app::IFileVersionSource {
public:
    std::optional<app::TFileVersionNumbers> ReadFileVersion(rtl::UnicodeStringView fileName) const override;

    std::optional<app::TFileVersionNumbers> Version = app::TFileVersionNumbers{1, 1, 7, 0};
    bool Raises = false;
    mutable std::vector<rtl::UnicodeString> Asked;
};

// Records "version TEXT", "check" and "close?" as they come, and counts the windows shown apart from them; a check
// raises when told to.
class TRecordingUpdateCheck final : public app::IUpdateCheck {
public:
    void SetVersionNumber(rtl::UnicodeStringView version) override;
    void CheckUpdate() override;
    bool CanCloseProgram() override;
    void WindowShown() override;

    std::vector<std::string> Calls;
    int WindowsShown = 0;
    // Runs when the window says it has shown.
    std::function<void()> OnWindowShown;
    bool Raises = false;
    // The answer to whether the program may close.
    bool AllowsClose = true;
};

// A message of its own posted to a window and seen when the window handles it: whether the thread answers its
// messages while it works. The window is subclassed while the probe exists; one probe at a time.
class TPostedMessageProbe {
public:
    explicit TPostedMessageProbe(HWND window);
    ~TPostedMessageProbe();
    TPostedMessageProbe(const TPostedMessageProbe&) = delete;
    TPostedMessageProbe& operator=(const TPostedMessageProbe&) = delete;

    // Posts the message (from any thread); OnHandled runs when the window handles it.
    void Post() const;

    int Handled = 0;
    std::function<void()> OnHandled;

private:
    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HWND FWindow;
    WNDPROC FPrevious;
};

class MainFormTest : public testing::Test {
protected:
    MainFormTest();
    ~MainFormTest() override;

    // Creates the window (FormCreate runs); ShowForm shows it on the test display too, at its own client size.
    app::TmainForm& CreateForm();
    app::TmainForm& ShowForm();
    // Frees the window (FormDestroy writes the settings).
    void FreeForm() { Form.reset(); }

    rtl::UnicodeString ProgramFolder() const { return Folder.Path(); }
    rtl::UnicodeString SettingsFile() const { return Folder.Path() + u"Tallyvane.ini"; }
    void WriteSettings(std::string_view text) const;
    rtl::UnicodeString ReadSetting(rtl::UnicodeStringView section, rtl::UnicodeStringView key) const;

    TTempFolder Folder;
    rtl::UnicodeString Desktop;
    TTableRegistry Registry;
    TScriptedVersionSource Versions;
    TRecordingUpdateCheck Updates;
    ui_test::TFormPtr<app::TmainForm> Form;

private:
    app::TMainServices FServices;
    const app::TMainServices* FPrevious;
};

} // namespace app_test
