// An editor left holding an entry it refuses, on a page of a page control as the component tour places them: the
// date editor left by a click on another tab, the regular-expression mask editor left by Tab. Windows' own message
// box shows the error once; once it is closed, by its button or by Escape, the editor keeps the focus with the entry
// selected, and the page and the tab strip stay as they were.

#include "rtl/WindowsApi.h"
#include "tests/support/ui/DibSurface.h"
#include "tests/support/ui/MessageBoxes.h"
#include "tests/support/ui/MessagePump.h"
#include "tests/support/ui/SyntheticInput.h"
#include "tests/support/ui/TestForms.h"
#include "tests/ui/data/dates/DateTestSupport.h"
#include "tests/ui/editors/framework/EditorTestForms.h"
#include "ui/editors/calendar/uiDateEdit.h"
#include "ui/editors/mask/editor/uiMaskEdit.h"
#include "ui/editors/text/textedit/uiTextEdit.h"
#include "ui/pagecontrol/tabs/uiPageControl.h"
#include "ui/pagecontrol/tabs/uiTabSheet.h"
#include "ui/pagecontrol/uiPageControlUnit.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace refused_exit_test {
namespace {

// Boxes beyond this many are taken as the box coming back for ever: the editor is disabled, which ends it.
constexpr int RepeatedBoxLimit = 3;
constexpr int BoxDelayMilliseconds = 50;
constexpr int SettleMilliseconds = 600;

// The texts of a dialog's static controls, one after the other.
std::u16string DialogText(HWND dialog) {
    std::u16string text;
    EnumChildWindows(
        dialog,
        [](HWND child, LPARAM found) {
            wchar_t className[16] = {};
            GetClassNameW(child, className, 16);
            wchar_t caption[256] = {};
            GetWindowTextW(child, caption, 256);
            if (_wcsicmp(className, L"Static") == 0 && caption[0] != 0) {
                *reinterpret_cast<std::u16string*>(found) += reinterpret_cast<const char16_t*>(caption);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&text));
    return text;
}

// How the user closes the message box.
enum class TBoxClose { OkButton, EscapeKey };

// Closes every message box shown while it lives, the way the user would, and keeps their texts.
class TBoxCloser {
public:
    TBoxCloser(TBoxClose close, std::function<void()> breakRepeat)
        : FState(std::make_shared<TState>(TState{close, std::move(breakRepeat), {}, false})) {
        Watch(FState);
    }
    ~TBoxCloser() { FState->Stopped = true; }
    TBoxCloser(const TBoxCloser&) = delete;
    TBoxCloser& operator=(const TBoxCloser&) = delete;

    const std::vector<std::u16string>& Texts() const { return FState->Texts; }

private:
    struct TState {
        TBoxClose Close;
        std::function<void()> BreakRepeat;
        std::vector<std::u16string> Texts;
        bool Stopped;
    };

    static void Watch(const std::shared_ptr<TState>& state) {
        ui_test::ActOnDialogAfter(BoxDelayMilliseconds, [state](HWND dialog) {
            if (state->Stopped) {
                return;
            }
            state->Texts.push_back(DialogText(dialog));
            if (static_cast<int>(state->Texts.size()) == RepeatedBoxLimit) {
                state->BreakRepeat();
            }
            if (state->Close == TBoxClose::OkButton) {
                PostMessageW(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
            } else {
                PostMessageW(GetFocus(), WM_KEYDOWN, VK_ESCAPE, 0);
            }
            Watch(state);
        });
    }
    std::shared_ptr<TState> FState;
};

// The tab strip's pixels: the rows of the page control above its page area.
std::vector<vcl::TColor> TabStripPixels(ui::TuiPageControl& pages) {
    ui_test::TDibSurface surface(pages.Width(), pages.Height());
    ui_test::PaintControl(pages, surface);
    return surface.PixelsIn(vcl::TRect(0, 0, pages.Width(), pages.GetPageAreaRect().Top));
}

bool ShowsColour(HWND window, vcl::TColor colour) {
    RECT client{};
    GetClientRect(window, &client);
    ui_test::TDibSurface surface(client.right, client.bottom);
    ui_test::CopyWindowPixels(window, surface);
    const std::vector<vcl::TColor> pixels = surface.PixelsIn(vcl::TRect(0, 0, client.right, client.bottom));
    return std::find(pixels.begin(), pixels.end(), colour) != pixels.end();
}

class EditorRefusedExitTest : public testing::Test {
protected:
    void SetUp() override {
        ui::InitializePageControlUnit();
        ui::InitializeDateEditUnit();
        Form = ui_test::ShowNewTestForm(420, 240);
        Pages = new ui::TuiPageControl(Form.get());
        Pages->SetBounds(0, 0, 420, 240);
        Pages->SetParent(Form.get());
        for (const char16_t* caption : {u"Entry", u"Other"}) {
            auto* sheet = new ui::TuiTabSheet(Form.get());
            sheet->SetCaption(caption);
            sheet->SetPageControl(Pages);
            Sheets.push_back(sheet);
        }
    }
    void TearDown() override {
        Form.reset();
        ui::FinalizeDateEditUnit();
        ui::FinalizePageControlUnit();
    }

    // The editor's entry left as leave says, with the error box closed as close says: one box with text, the
    // editor focused with its entry selected, the first page and its tab still chosen.
    void ExpectOneBoxAndNothingMoved(ui::TuiCustomTextEdit& edit, const std::function<void()>& leave, TBoxClose close,
                                     const std::u16string& text) {
        ui_test::MouseMove(*Form, {410, 230});
        ui_test::ProcessPendingMessages();
        const std::vector<vcl::TColor> strip = TabStripPixels(*Pages);
        const ui_test::TWindowsMessageBoxes realBoxes;
        TBoxCloser closer(close, [&edit] { edit.SetEnabled(false); });
        leave();
        ui_test::PumpMessages(SettleMilliseconds);
        EXPECT_EQ(closer.Texts(), std::vector<std::u16string>{text});
        EXPECT_TRUE(edit.Focused());
        EXPECT_EQ(Pages->ActivePage(), Sheets[0]);
        EXPECT_EQ(Pages->TabIndex(), 0);
        EXPECT_TRUE(Sheets[0]->Visible());
        EXPECT_FALSE(Sheets[1]->Visible());
        ui_test::MouseMove(*Form, {410, 230});
        ui_test::ProcessPendingMessages();
        EXPECT_EQ(TabStripPixels(*Pages), strip) << "the tab strip shows the first tab chosen as before";
        EXPECT_TRUE(ShowsColour(edit.InnerEdit().Handle(), vcl::ColorToRGB(vcl::clHighlight)))
            << "the refused entry stays selected";
    }
    void ClickOtherTab() { ui_test::Click(*Pages, ui_test::CentreOf(Pages->VisibleTabs().Tab(1).GetVisibleRect())); }

    ui_test::TTestLocale Locale;
    ui_test::TFormPtr<vcl::TForm> Form;
    ui::TuiPageControl* Pages = nullptr;  // owned by the form
    std::vector<ui::TuiTabSheet*> Sheets; // owned by the form
};

TEST_F(EditorRefusedExitTest, AnImpossibleDateLeftByATabClickIsReportedOnceAndKeepsThePage) {
    for (const TBoxClose close : {TBoxClose::OkButton, TBoxClose::EscapeKey}) {
        auto* edit = ui_test::PlaceOnForm<ui::TuiDateEdit>(*Sheets[0], 10, 10, 200, 21);
        edit->SetDate(rtl::EncodeDate(2026, 3, 15));
        ui_test::Click(edit->InnerEdit(), {5, 5});
        ui_test::PressKey(VK_END);
        for (int i = 0; i < 9; ++i) {
            ui_test::PressKey(VK_BACK);
        }
        ui_test::TypeText(u"31/2/2025");
        ASSERT_EQ(edit->GetDisplayText(), u"31/2/2025");
        ExpectOneBoxAndNothingMoved(
            *edit, [this] { ClickOtherTab(); }, close, u"Invalid Date.");
        rtl::TComponent::Free(edit);
    }
}

TEST_F(EditorRefusedExitTest, AnIncompleteRegularExpressionEntryLeftByTabIsReportedOnce) {
    for (const TBoxClose close : {TBoxClose::OkButton, TBoxClose::EscapeKey}) {
        auto* edit = ui_test::PlaceOnForm<ui::TuiMaskEdit>(*Sheets[0], 10, 10, 200, 21);
        edit->MaskEditProperties().SetMaskKind(ui::TuiEditMaskKind::emkRegExpr);
        edit->MaskEditProperties().SetEditMask(u"[A-Z]{2}\\d{6}");
        edit->SetEditValue(rtl::Variant(u"ZB123456"));
        auto* next = ui_test::PlaceOnForm<vcl::TEdit>(*Sheets[0], 10, 50, 200, 21);
        ui_test::Click(edit->InnerEdit(), {5, 5});
        ui_test::PressKey(VK_HOME);
        ui_test::PressKey(VK_END, {vcl::ssShift});
        ui_test::TypeText(u"B");
        ASSERT_EQ(edit->GetDisplayText(), u"B");
        ExpectOneBoxAndNothingMoved(
            *edit, [] { ui_test::PressKey(VK_TAB); }, close, u"The edit value is invalid.");
        EXPECT_FALSE(next->Focused());
        rtl::TComponent::Free(next);
        rtl::TComponent::Free(edit);
    }
}

} // namespace
} // namespace refused_exit_test
