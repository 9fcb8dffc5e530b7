// A look switch, as the tour's look bar puts it on the root, leaves the Windows controls inside the editors and list
// boxes as they were when nothing they show changed: no font, margins, line height, text or selection reaches them,
// they keep their very font, a memo holding a long text keeps the lines in sight and its selection (also while its
// page is hidden), and no window paints before every control has the new look.

#include "rtl/WindowsApi.h"
#include "rtl/text/CodePages.h"
#include "rtl/variants/Variant.h"
#include "tests/support/ui/MessagePump.h"
#include "tests/support/ui/SyntheticInput.h"
#include "tests/support/ui/TestForms.h"
#include "tests/tools/GalleryLooks.h"
#include "tests/ui/support/EditWindowView.h"
#include "ui/core/controls/containers/uiContainer.h"
#include "ui/core/painters/uiLookAndFeels.h"
#include "ui/editors/choice/checklistbox/uiCheckListBox.h"
#include "ui/editors/choice/checklistbox/uiInnerCheckListBox.h"
#include "ui/editors/dropdown/combobox/uiComboBox.h"
#include "ui/editors/dropdown/mru/uiMRUEdit.h"
#include "ui/editors/listbox/uiListBox.h"
#include "ui/editors/mask/editor/uiMaskEdit.h"
#include "ui/editors/spin/uiSpinEdit.h"
#include "ui/editors/text/memo/uiMemo.h"
#include "ui/editors/text/textedit/uiTextEdit.h"
#include "vcl/extctrls/Panel.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int32_t MemoLines = 3000;

// The messages sent to the windows of the thread, in order, while a recorder lives.
class TSentMessages {
public:
    TSentMessages() : FHook(SetWindowsHookExW(WH_CALLWNDPROC, Record, nullptr, GetCurrentThreadId())) {
        Current = this;
    }
    ~TSentMessages() {
        UnhookWindowsHookEx(FHook);
        Current = nullptr;
    }
    TSentMessages(const TSentMessages&) = delete;
    TSentMessages& operator=(const TSentMessages&) = delete;

    std::vector<CWPSTRUCT> Sent;

private:
    static LRESULT CALLBACK Record(int code, WPARAM wParam, LPARAM lParam) {
        if (code == HC_ACTION && Current != nullptr) {
            Current->Sent.push_back(*reinterpret_cast<const CWPSTRUCT*>(lParam));
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }
    static inline TSentMessages* Current = nullptr;
    HHOOK FHook;
};

// What a Windows edit or list box holds that a message may set again: its font, margins and line height.
struct TNativeSettings {
    LRESULT Font = 0;
    LRESULT Margins = 0;
    LRESULT ItemHeight = 0;
};

TNativeSettings SettingsOf(HWND window) {
    return {SendMessageW(window, WM_GETFONT, 0, 0), SendMessageW(window, EM_GETMARGINS, 0, 0),
            SendMessageW(window, LB_GETITEMHEIGHT, 0, 0)};
}

// What makes a Windows edit or list box lay out, fill or select its contents anew: a font, margins or a line height
// it already has, or any text, selection or contents.
bool RedoesWork(const CWPSTRUCT& message, const TNativeSettings& had) {
    static const std::set<UINT> always = {WM_SETTEXT,      EM_SETRECT,  EM_SETRECTNP,    EM_SETSEL,
                                          EM_REPLACESEL,   EM_FMTLINES, LB_RESETCONTENT, LB_ADDSTRING,
                                          LB_INSERTSTRING, LB_SETCOUNT, CB_RESETCONTENT, WM_CREATE};
    switch (message.message) {
    case WM_SETFONT:
        return static_cast<LRESULT>(message.wParam) == had.Font;
    case EM_SETMARGINS:
        return message.lParam == had.Margins;
    case LB_SETITEMHEIGHT:
        return message.lParam == had.ItemHeight;
    default:
        return always.contains(message.message);
    }
}

bool IsPainting(UINT msg) {
    return msg == WM_PAINT || msg == WM_NCPAINT || msg == WM_ERASEBKGND;
}

std::u16string LongText() {
    std::u16string text;
    for (int32_t line = 0; line < MemoLines; ++line) {
        const std::string number = std::to_string(line);
        text += u"第" + std::u16string(number.begin(), number.end()) + u"行 销售清单 增值税发票\r\n";
    }
    return text;
}

ui_test::TEditWindowView ViewOf(ui::TuiMemo& memo) {
    return ui_test::EditWindowViewOf(memo.InnerControl()->Handle());
}

class LookSwitchTest : public testing::Test {
protected:
    void SetUp() override {
        // The root keeps the looks put on it while the controller exists, as in the tour.
        new ui::TuiLookAndFeelController(Form.get());
        gallery::ApplyGalleryLookToRoot(gallery::GalleryLooks[0]);
        Page = new vcl::TPanel(Form.get());
        Page->SetBounds(0, 0, 600, 400);
        Page->SetParent(Form.get());
        Memo = Place<ui::TuiMemo>(10, 10, 240, 160);
        Memo->MemoProperties().SetScrollBars(vcl::ssVertical);
        Memo->SetEditValue(rtl::Variant(LongText()));
        Place<ui::TuiTextEdit>(260, 10, 150, 22)->SetEditValue(rtl::Variant(u"增值税专用发票"));
        Place<ui::TuiMaskEdit>(260, 40, 150, 22)->SetEditValue(rtl::Variant(u"ZB123456"));
        Place<ui::TuiSpinEdit>(260, 70, 150, 22)->SetValue(rtl::Variant(50));
        auto* combo = Place<ui::TuiComboBox>(260, 100, 150, 22);
        combo->ComboBoxProperties().Items().Add(u"箱");
        combo->SetEditValue(rtl::Variant(u"箱"));
        Place<ui::TuiMRUEdit>(260, 130, 150, 22)->SetEditValue(rtl::Variant(u"C:\\发票\\三月.xlsx"));
        auto* list = Place<ui::TuiListBox>(420, 10, 150, 100);
        list->Items().Add(u"纸巾");
        list->Items().Add(u"铅笔");
        Checks = Place<ui::TuiCheckListBox>(420, 120, 150, 100);
        Checks->Items().Add();
        Checks->Items().Add();
        // Told last of the root's listeners: every control has the new look when it hears of it.
        LastListener = std::make_unique<ui::TuiLookAndFeel>(nullptr);
        ui_test::ProcessPendingMessages();
        ReadSomePagesAndSelectTwoLines();
    }

    template <class T>
    T* Place(int32_t left, int32_t top, int32_t width, int32_t height) {
        auto* control = new T(Form.get());
        control->SetBounds(left, top, width, height);
        control->SetParent(Page);
        Controls.push_back(control);
        return control;
    }

    // The user reads the memo from its start by pages, then selects two lines with the keyboard.
    void ReadSomePagesAndSelectTwoLines() {
        Memo->InnerControl()->SetFocus();
        ui_test::PressKey(VK_HOME, {vcl::ssCtrl});
        for (int page = 0; page < 20; ++page) {
            ui_test::PressKey(VK_NEXT);
        }
        ui_test::PressKey(VK_DOWN, {vcl::ssShift});
        ui_test::PressKey(VK_DOWN, {vcl::ssShift});
        ui_test::ProcessPendingMessages();
    }

    // The Windows controls inside the controls.
    std::vector<HWND> NativeChildren() const {
        std::vector<HWND> children;
        for (ui::TuiContainer* control : Controls) {
            children.push_back(control->InnerControl()->Handle());
        }
        return children;
    }
    static std::vector<LRESULT> FontsOf(const std::vector<HWND>& windows) {
        std::vector<LRESULT> fonts;
        for (HWND window : windows) {
            fonts.push_back(SendMessageW(window, WM_GETFONT, 0, 0));
        }
        return fonts;
    }

    // Switches to each look of the tour's look bar in turn and back to the first: each switch sends the Windows
    // controls nothing that makes them work again and paints nothing before the last control has the look.
    void SwitchThroughEveryLook() {
        const std::vector<HWND> children = NativeChildren();
        const std::vector<LRESULT> fonts = FontsOf(children);
        std::map<HWND, TNativeSettings> settings;
        const ui_test::TEditWindowView memo = ViewOf(*Memo);
        std::vector<const gallery::TGalleryLook*> looks;
        for (const gallery::TGalleryLook& look : gallery::GalleryLooks) {
            looks.push_back(&look);
        }
        looks.push_back(&gallery::GalleryLooks[0]);
        for (size_t step = 1; step < looks.size(); ++step) {
            SCOPED_TRACE(rtl::UnicodeToUtf8(looks[step]->Name));
            for (HWND child : children) {
                settings[child] = SettingsOf(child);
            }
            std::optional<size_t> lookComplete;
            TSentMessages sent;
            LastListener->SetOnChanged(
                [&](ui::TuiLookAndFeel*, ui::TuiLookAndFeelValues) { lookComplete = sent.Sent.size(); });
            gallery::ApplyGalleryLookToRoot(*looks[step]);
            LastListener->SetOnChanged({});
            ASSERT_TRUE(lookComplete.has_value()) << "every control heard of the look";
            for (size_t index = 0; index < sent.Sent.size(); ++index) {
                const CWPSTRUCT& message = sent.Sent[index];
                const auto child = settings.find(message.hwnd);
                EXPECT_FALSE(child != settings.end() && RedoesWork(message, child->second))
                    << "message 0x" << std::hex << message.message << " to a Windows control";
                EXPECT_FALSE(index < *lookComplete && IsPainting(message.message))
                    << "window " << message.hwnd << " painted before every control had the look";
            }
            ui_test::ProcessPendingMessages();
            EXPECT_EQ(NativeChildren(), children) << "no window was made anew";
            EXPECT_EQ(FontsOf(children), fonts) << "each keeps its very font";
            EXPECT_EQ(ViewOf(*Memo), memo) << "the memo shows the same lines and selection";
            EXPECT_EQ(SendMessageW(Checks->InnerControl()->Handle(), LB_GETITEMHEIGHT, 0, 0),
                      Checks->InnerCheckListBox().GetStandardItemHeight())
                << "the rows are as high as the look's checks need";
        }
    }

    ui_test::TFormPtr<vcl::TForm> Form = ui_test::ShowNewTestForm(600, 400);
    vcl::TPanel* Page = nullptr;             // owned by the form
    ui::TuiMemo* Memo = nullptr;             // owned by the form
    ui::TuiCheckListBox* Checks = nullptr;   // owned by the form
    std::vector<ui::TuiContainer*> Controls; // owned by the form
    std::unique_ptr<ui::TuiLookAndFeel> LastListener;
};

TEST_F(LookSwitchTest, TheWindowsControlsKeepTheirFontLayoutAndSelectionThroughEveryLook) {
    const ui_test::TEditWindowView read = ViewOf(*Memo);
    ASSERT_GT(read.FirstLine, 0) << "the memo shows lines further down";
    ASSERT_LT(read.SelStart, read.SelEnd) << "and two selected lines";
    SwitchThroughEveryLook();
}

TEST_F(LookSwitchTest, AMemoOnAHiddenPageShowsTheSameLinesAndSelectionWhenItsPageShowsAgain) {
    const ui_test::TEditWindowView read = ViewOf(*Memo);
    Page->Hide();
    ui_test::ProcessPendingMessages();
    SwitchThroughEveryLook();
    Page->Show();
    ui_test::ProcessPendingMessages();
    EXPECT_EQ(ViewOf(*Memo), read);
}

} // namespace
