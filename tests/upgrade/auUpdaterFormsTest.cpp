// The upgrade question and the password form: shown modally and answered with keys as a person would, their icons as
// painted, and the password form reached by a protected download through the form presenter.

#include "UpgradeTestSupport.h"
#include "rtl/WindowsApi.h"
#include "rtl/numbers/NumberConversions.h"
#include "rtl/text/StringUtils.h"
#include "tests/support/ui/DibSurface.h"
#include "tests/support/ui/MessageBoxes.h"
#include "tests/support/ui/MessagePump.h"
#include "tests/support/ui/SyntheticInput.h"
#include "tests/support/ui/TestForms.h"
#include "upgrade/auHTTP.h"
#include "upgrade/auUpdater.h"
#include "upgrade/auUpdaterMessageForm.h"
#include "upgrade/auUpdaterPasswordForm.h"
#include "vcl/extctrls/Image.h"
#include "vcl/extctrls/Panel.h"
#include "vcl/forms/Screen.h"
#include "vcl/graphics/images/Picture.h"
#include "vcl/stdctrls/Button.h"
#include "vcl/stdctrls/Edit.h"
#include "vcl/stdctrls/Label.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

using au::TauUpdaterLanguage;

// The modal form on show, found by its class among the application's forms.
template <class TFormClass>
TFormClass* ShownForm() {
    // Scans the screen's forms in their listed order. The first visible one whose dynamic type is
    // TFormClass or derives from it wins, so a hidden instance of the class is skipped.
    for (int32_t i = 0; i < vcl::Screen().FormCount(); ++i) {
        if (auto* form = dynamic_cast<TFormClass*>(vcl::Screen().Forms(i)); form != nullptr && form->Visible()) {
            return form;
        }
    }
    // nullptr when no visible form of the class exists, which the tests use to check that a modal
    // form has closed.
    return nullptr;
}

// Runs action on the modal form of class TFormClass once it shows; a form the action's keys did not close is closed
// a few seconds later, so that the test fails instead of waiting.
template <class TFormClass>
void ActOnModalForm(const std::function<void(TFormClass& form)>& action) {
    // The outer callback is queued 50 ms ahead, before the caller enters the modal call, so it
    // runs inside that form's modal loop once the form shows. The action is captured by copy
    // because the caller's function object may be a temporary that ends when this function
    // returns.
    ui_test::RunLater(50, [action] {
        TFormClass* form = ShownForm<TFormClass>();
        // ASSERT_NE returns only from this lambda, so a missing form skips the action and the
        // watchdog without stopping the test.
        ASSERT_NE(form, nullptr);
        action(*form);
        // A watchdog runs 3000 ms later. If this same form is still the one shown, it records a
        // failure and sets mrAbort, which ends the modal call so the test returns instead of
        // hanging. It compares pointers, so a later form of the same class is left alone.
        ui_test::RunLater(3000, [form] {
            if (ShownForm<TFormClass>() == form) {
                ADD_FAILURE() << "the form did not close";
                form->SetModalResult(vcl::mrAbort);
            }
        });
    });
}

// The cases are an English message with Enter, an empty English message with Escape, and Chinese
// with Enter. An empty message drops its paragraph and one blank line from the text.
TEST(auUpdaterForms, TheQuestionFitsItsTextAndEnterUpgradesWhileEscapeWaits) {
    struct Case {
        TauUpdaterLanguage language;
        const char16_t* message;
        uint16_t key;
        bool upgrade;
        const char16_t* text;
        const char16_t* yes;
    };
    const Case cases[] = {
        {TauUpdaterLanguage::wlEnglish, u"Faster import", VK_RETURN, true,
         u"A newer version of Tallyvane was released.\n\nFaster import\n\nDo you want to update your version with the "
         u"latest one?",
         u"&Yes"},
        {TauUpdaterLanguage::wlEnglish, u"", VK_ESCAPE, false,
         u"A newer version of Tallyvane was released.\n\nDo you want to update your version with the latest one?",
         u"&Yes"},
        {TauUpdaterLanguage::wlChineseSimplified, u"", VK_RETURN, true,
         u"Tallyvane已经有新版本推出，\n\n您要升级到新版本吗？", u"开始升级"},
    };
    for (const Case& c : cases) {
        // The trace names the case by the virtual-key code pressed.
        SCOPED_TRACE(static_cast<int>(c.key));
        // Set only inside the modal callback, so it stays false if the form never showed, and the
        // check below catches that too.
        bool laidOut = false;
        ActOnModalForm<au::TauUpdaterUpgradeMessageForm>([&](au::TauUpdaterUpgradeMessageForm& shown) {
            au::TauUpdaterUpgradeMessageForm* form = &shown;
            EXPECT_EQ(form->Label1->Caption(), c.text);
            EXPECT_EQ(form->YesBtn->Caption(), c.yes);
            // The label is the form's width less 45 and 11 pixels. The client area ends 55 pixels
            // below the label, and the bottom panel fills exactly those 55. The label is over 40
            // high, and the window carries the topmost extended style.
            laidOut = form->Label1->Width() == form->Width() - 45 - 11 &&
                      form->ClientHeight() == form->Label1->Top() + form->Label1->Height() + 55 &&
                      form->Label1->Height() > 40 && form->BottomPanel->Top() + 55 == form->ClientHeight() &&
                      (GetWindowLongW(form->Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
            // The key goes in as synthetic input. UpgradeQuestion's result below shows Enter
            // answers yes and Escape answers no.
            ui_test::PressKey(c.key);
        });
        // UpgradeQuestion shows the form modally and returns only after the key above has closed
        // it.
        EXPECT_EQ(au::UpgradeQuestion(u"Tallyvane", c.message, c.language), c.upgrade);
        EXPECT_TRUE(laidOut);
        // Once the question returns, no visible instance remains, so the next case starts clean.
        EXPECT_EQ(ShownForm<au::TauUpdaterUpgradeMessageForm>(), nullptr);
    }
}

// Equal edges count as inside, so a window that exactly fills the work area passes.
bool Inside(const RECT& inner, const RECT& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// The child window of top that has a vertical scroll bar, or nullptr.
HWND VerticallyScrolledChild(HWND top) {
    // EnumChildWindows walks all descendants, not only direct children.
    HWND found = nullptr;
    EnumChildWindows(
        top,
        [](HWND child, LPARAM found) {
            if ((GetWindowLongW(child, GWL_STYLE) & WS_VSCROLL) != 0 && IsWindowVisible(child)) {
                *reinterpret_cast<HWND*>(found) = child;
                // Returning FALSE stops the enumeration, so the first visible child with
                // WS_VSCROLL is the one kept.
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

// Whether the display shows rect of the screen painted as a button shows its caption: its face and dark text.
bool ScreenShowsButton(const RECT& rect) {
    // The surface has the rect's size. The screen is copied from the rect's screen coordinates, so
    // a button covered by another window or lying off the display fails.
    ui_test::TDibSurface surface(rect.right - rect.left, rect.bottom - rect.top);
    const HDC screen = GetDC(nullptr);
    BitBlt(surface.DC(), 0, 0, surface.Width(), surface.Height(), screen, rect.left, rect.top, SRCCOPY);
    ReleaseDC(nullptr, screen);
    // Makes sure the batched GDI copy has finished before the pixels are read.
    GdiFlush();
    const std::vector<uint32_t> pixels = surface.Pixels();
    // A pixel counts as dark when its lowest two bytes are each below 0x60; the third byte is not
    // looked at.
    const auto dark = [](uint32_t pixel) { return (pixel & 0xFF) < 0x60 && ((pixel >> 8) & 0xFF) < 0x60; };
    // The face colour must appear exactly in at least one pixel, and at least one dark pixel must
    // stand for caption text.
    return std::find(pixels.begin(), pixels.end(), vcl::ColorToRGB(vcl::clBtnFace)) != pixels.end() &&
           std::any_of(pixels.begin(), pixels.end(), dark);
}

// A message of many lines: the question stays inside the work area with its buttons on the screen, and the message
// scrolls to its last line.
TEST(auUpdaterForms, AQuestionWithALongMessageStaysOnTheScreenAndItsMessageScrolls) {
    // Builds 120 numbered Chinese lines, each ended by CRLF, far more than one screen's height.
    rtl::UnicodeString message;
    for (int line = 1; line <= 120; ++line) {
        message += u"修正第" + rtl::IntToStr(line) + u"项\r\n";
    }
    bool scrolled = false;
    ActOnModalForm<au::TauUpdaterUpgradeMessageForm>([&](au::TauUpdaterUpgradeMessageForm& form) {
        // Flushes pending paint so the screen captures below see the drawn form.
        UpdateWindow(form.Handle());
        RECT work{};
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
        RECT window{};
        GetWindowRect(form.Handle(), &window);
        EXPECT_TRUE(Inside(window, work)) << window.top << " " << window.bottom << " in " << work.bottom;
        for (vcl::TButton* button : {form.YesBtn, form.LaterBtn}) {
            RECT rect{};
            GetWindowRect(button->Handle(), &rect);
            EXPECT_TRUE(Inside(rect, work) && ScreenShowsButton(rect)) << rtl::UnicodeToUtf8(button->Caption());
        }
        // The message is expected in a visible child with a vertical scroll bar. Without one,
        // scrolled stays false and the final expectation fails.
        const HWND scroller = VerticallyScrolledChild(form.Handle());
        if (scroller != nullptr) {
            RECT area{};
            GetWindowRect(scroller, &area);
            // Maps the scroller's two screen corners into the form's client coordinates, the space
            // of the client-sized surfaces below.
            MapWindowPoints(nullptr, form.Handle(), reinterpret_cast<POINT*>(&area), 2);
            ui_test::TDibSurface before(form.ClientWidth(), form.ClientHeight());
            ui_test::CopyWindowPixels(form.Handle(), before);
            // SB_BOTTOM scrolls to the end, and UpdateWindow repaints it before the second
            // snapshot.
            SendMessageW(scroller, WM_VSCROLL, SB_BOTTOM, 0);
            UpdateWindow(scroller);
            SCROLLINFO info{sizeof info, SIF_ALL, 0, 0, 0, 0, 0};
            GetScrollInfo(scroller, SB_VERT, &info);
            ui_test::TDibSurface after(form.ClientWidth(), form.ClientHeight());
            ui_test::CopyWindowPixels(form.Handle(), after);
            const vcl::TRect shown{area.left, area.top, area.right, area.bottom};
            // Three things must hold. The position has left 0. Position plus page passes nMax, so
            // the last line is in view: with nMax 119 and a page of 20, position 100 gives 120 >
            // 119. The pixels in the scroller's area changed.
            scrolled = info.nPos > 0 && info.nPos + static_cast<int>(info.nPage) > info.nMax &&
                       before.PixelsIn(shown) != after.PixelsIn(shown);
        }
        // Escape answers later, so UpgradeQuestion returns false.
        ui_test::PressKey(VK_ESCAPE);
    });
    EXPECT_FALSE(au::UpgradeQuestion(u"Tallyvane", message, TauUpdaterLanguage::wlChineseSimplified));
    EXPECT_TRUE(scrolled) << "the message scrolls to its end";
}

// Escape runs first and Enter second, on the same login object. So the Enter pass still finding
// the preset username proves Escape stored nothing.
TEST(auUpdaterForms, ThePasswordFormStoresWhatWasTypedOnlyOnOK) {
    const std::unique_ptr<au::TauCustomHTTP, rtl::TComponentDeleter> login(new au::TauCustomHTTP(nullptr));
    login->SetHTTPUsername(u"anna");
    for (const uint16_t key : {VK_ESCAPE, VK_RETURN}) {
        ActOnModalForm<au::TauUpdaterPasswordForm>([&](au::TauUpdaterPasswordForm& shown) {
            au::TauUpdaterPasswordForm* form = &shown;
            EXPECT_EQ(form->Caption(), u"Enter password");
            // The file name handed to AskUpgradePassword shows in quotes in the label.
            EXPECT_TRUE(form->Label1->Caption().starts_with(u"Access to remote file \"secret.dat\" is"));
            EXPECT_EQ(form->UsernameEdit->Text(), u"anna");
            form->UsernameEdit->SetText(u"bob");
            form->PasswordEdit->SetText(u"s3cret");
            // The password edit masks what is typed with an asterisk.
            EXPECT_EQ(SendMessageW(form->PasswordEdit->Handle(), EM_GETPASSWORDCHAR, 0, 0), u'*');
            // A protected download asks while the wizard shows, which stays on top: the form shows over it.
            EXPECT_NE(GetWindowLongW(form->Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
            ui_test::PressKey(key);
        });
        // Returns true only when Enter closed the form with OK.
        EXPECT_EQ(au::AskUpgradePassword(*login, u"secret.dat", TauUpdaterLanguage::wlEnglish), key == VK_RETURN);
        // After Enter, the edited name and password are stored on the login object. After Escape,
        // it keeps its earlier username and an empty password.
        EXPECT_EQ(login->HTTPUsername(), key == VK_RETURN ? u"bob" : u"anna");
        EXPECT_EQ(login->HTTPPassword(), key == VK_RETURN ? u"s3cret" : u"");
    }
}

// Each form's icon shows at its top left over the form's face: the picture's own colours in its middle, the face
// where its transparent colour stands.
TEST(auUpdaterForms, TheQuestionAndThePasswordShowTheirIcons) {
    // Shows the form off screen and paints it into a client-sized surface. It returns the pixel at
    // offset inside from the icon's top left.
    const auto paintedIcon = [](vcl::TForm& form, vcl::TImage& icon, vcl::TPoint inside) {
        ui_test::ShowTestForm(form, form.ClientWidth(), form.ClientHeight(), ui_test::TFormPlacement::OffScreen);
        ui_test::TDibSurface surface(form.ClientWidth(), form.ClientHeight());
        ui_test::PaintControl(form, surface);
        EXPECT_EQ(icon.Picture().Width(), 32);
        EXPECT_EQ(icon.Picture().Height(), 32);
        // The icon's corner must paint as the button face, so the picture's transparent colour
        // shows the form's background.
        EXPECT_EQ(surface.Pixel(icon.Left(), icon.Top()), vcl::ColorToRGB(vcl::clBtnFace)) << "a transparent corner";
        return surface.Pixel(icon.Left() + inside.X, icon.Top() + inside.Y);
    };
    const ui_test::TFormPtr<au::TauUpdaterUpgradeMessageForm> question(new au::TauUpdaterUpgradeMessageForm(nullptr));
    // Exact comparison against a literal TColor, so any blending or scaling of the 32×32 picture
    // would fail it.
    EXPECT_EQ(paintedIcon(*question, *question->Icon, {8, 24}), vcl::TColor(0xD0742F)) << "the question's blue disc";
    const ui_test::TFormPtr<au::TauUpdaterPasswordForm> password(new au::TauUpdaterPasswordForm(nullptr));
    EXPECT_EQ(paintedIcon(*password, *password->Image1, {10, 20}), vcl::TColor(0x23B9E8)) << "the padlock's gold";
}

// A protected download asks through the password form; OK sends the credentials, Cancel aborts the upgrade.
TEST(auUpdaterForms, AProtectedDownloadAsksForThePassword) {
    // A folder per process under the temp directory, so concurrent test processes do not share
    // files.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("auPassword" + std::to_string(GetCurrentProcessId()));
    std::filesystem::create_directories(folder);
    au_test::TLoopbackHTTPServer server;
    // The info file points back at /secret.dat on the same server. Only a request carrying exactly
    // the expected Basic authorization header gets the file. Any other request gets 401 with a
    // Basic challenge, which makes the updater ask for a password.
    server.Responder = [&server](const std::string& request) {
        if (request.find("/update.txt") != std::string::npos) {
            return au_test::TLoopbackResponse{200, "OK", {}, "#version=2\n#url=" + server.URL("/secret.dat") + "\n"};
        }
        if (request.find("Authorization: Basic YW5uYTpzM2NyZXQ=") != std::string::npos) {
            return au_test::TLoopbackResponse{200, "OK", {}, "secret"};
        }
        return au_test::TLoopbackResponse{401, "Unauthorized", {"WWW-Authenticate: Basic realm=\"updates\""}, "no"};
    };
    // Records any message box instead of showing it; the end checks that none appeared.
    ui_test::TRecordedMessageBoxes boxes;
    au_test::TRecordedUpdaterForms forms;
    // Fill runs on each form the recording seam shows, before that form's answer applies, so the
    // password form holds credentials when answered.
    forms.Fill = [](vcl::TCustomForm& form) {
        if (auto* password = dynamic_cast<au::TauUpdaterPasswordForm*>(&form); password != nullptr) {
            password->UsernameEdit->SetText(u"anna");
            password->PasswordEdit->SetText(u"s3cret");
        }
    };
    // Cancel first, then OK, each with a fresh updater.
    for (const vcl::TModalResult answer : {vcl::mrCancel, vcl::mrOk}) {
        SCOPED_TRACE(answer);
        const std::unique_ptr<au::TauUpdater, rtl::TComponentDeleter> updater(new au::TauUpdater(nullptr));
        updater->InfoFileURL = rtl::U16(server.URL("/update.txt"));
        updater->VersionControl = au::TauUpdaterVersionControl::byNumber;
        updater->VersionNumber = u"1.0.0.0";
        updater->Wizard.Language = TauUpdaterLanguage::wlEnglish;
        // With the wizard disabled, only the question and the password form go through the seam,
        // hence two shown forms.
        updater->Wizard.Enabled = false;
        updater->ProgramPath = rtl::UnicodeString((folder / "Tallyvane.exe").u16string());
        updater->HelperPath = rtl::UnicodeString((folder / "UpdateHelper.exe").u16string());
        std::string ended;
        // The helper start is stubbed to succeed without launching anything.
        updater->StartHelper = [&](const rtl::UnicodeString&) { return true; };
        updater->OnDoOwnCloseAppMethod = [&](au::TauUpdater&) { ended = "close"; };
        updater->OnAborted = [&](au::TauUpdater&) { ended = "aborted"; };
        forms.Shown.clear();
        // Answers are used in the order forms are shown: Yes to the question, then the case's
        // answer to the password form.
        forms.Answers = {vcl::mrYes, answer};
        ASSERT_TRUE(updater->CheckUpdate());
        // The check runs asynchronously, so messages are pumped until the close or aborted event
        // fires.
        ASSERT_TRUE(au_test::PumpMessagesUntil([&] { return !ended.empty(); }));
        ASSERT_EQ(forms.Shown.size(), 2u);
        EXPECT_EQ(forms.Shown[1].Caption, u"Enter password");
        EXPECT_EQ(ended, answer == vcl::mrOk ? "close" : "aborted");
        // The temporary download exists beside the program path only when the credentials were
        // sent.
        EXPECT_EQ(std::filesystem::exists(folder / "secret.dat.uTMP"), answer == vcl::mrOk);
    }
    EXPECT_TRUE(boxes.Shown.empty());
    std::error_code ignored;
    // The error_code overload keeps a file that is still held from throwing during cleanup.
    std::filesystem::remove_all(folder, ignored);
}

} // namespace
