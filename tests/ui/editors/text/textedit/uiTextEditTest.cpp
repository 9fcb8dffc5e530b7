/*
 * Tests the text editor on live forms: each test places editors on a shown form and drives them
 * with synthetic keys, clipboard contents, posted or sent window messages and direct calls. It
 * pumps pending messages so the effects land, then compares the display text, edit value,
 * selection, painted pixels or clipboard. The fixture gives every test a fresh form with a focus
 * taker, so focus can be moved away from an editor. A derived fixture prepares a full-but-one
 * editor with a clipboard payload. A recording binding, a posting editor and a custom action
 * capture what reaches the editor's data binding.
 */
#include "ui/editors/text/textedit/uiTextEdit.h"

#include "rtl/WindowsApi.h"
#include "rtl/variants/VariantConversions.h"
#include "tests/support/ui/DibSurface.h"
#include "tests/support/ui/HeldTimers.h"
#include "tests/support/ui/MessagePump.h"
#include "tests/support/ui/SyntheticInput.h"
#include "tests/support/ui/TestForms.h"
#include "tests/ui/editors/framework/EditorPaintingSupport.h"
#include "tests/ui/editors/framework/EditorTestForms.h"
#include "tests/ui/support/FreedMemoryWatch.h"
#include "ui/editors/framework/control/uiEditDataBinding.h"
#include "ui/editors/framework/properties/uiEditProperties.h"
#include "ui/editors/text/textedit/uiTextEditViewInfo.h"
#include "vcl/actions/BasicAction.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <imm.h>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using ui::TuiTextEdit;

// A form laid out like the main window's buyer block: text edits with their limits, a read-only right-aligned total
// and a centred code version, beside an ordinary edit that takes the focus away.
class TextEditFormTest : public ::testing::Test {
protected:
    // Each test gets a fresh shown form and focus taker; pumping messages lets creation and
    // activation finish before any editor is added.
    void SetUp() override {
        Form = ui_test::ShowNewTestForm(400, 200);
        Other = ui_test::PlaceFocusTaker(*Form);
        ui_test::ProcessPendingMessages();
    }
    // Places an editor at a fixed left edge and width with the given MaxLength, then pumps
    // messages so its windows exist before a test focuses it or types. The form owns the editor;
    // tests delete one only to reuse the same spot for the next case.
    TuiTextEdit* AddEdit(int32_t top, int32_t maxLength) {
        auto* edit = ui_test::PlaceOnForm<TuiTextEdit>(*Form, 10, top, 200, 21);
        edit->TextEditProperties().SetMaxLength(maxLength);
        ui_test::ProcessPendingMessages();
        return edit;
    }
    // Builds on AddEdit with a limit of 8 bytes, then makes the editor read-only, right-aligned
    // and vertically centred: the configuration the tests below call a total.
    TuiTextEdit* AddTotal(int32_t top) {
        TuiTextEdit* edit = AddEdit(top, 8);
        ui::TuiTextEditProperties& properties = edit->TextEditProperties();
        properties.SetReadOnly(true);
        properties.GetAlignment().SetHorz(vcl::taRightJustify);
        properties.GetAlignment().SetVert(ui::taVCenter);
        ui_test::ProcessPendingMessages();
        return edit;
    }
    // Focuses the inner edit rather than the editor, since the caret and keystrokes belong to the
    // inner window.
    static void Focus(TuiTextEdit& edit) {
        edit.InnerEdit().SetFocus();
        ui_test::ProcessPendingMessages();
    }
    void FocusOther() {
        Other->SetFocus();
        ui_test::ProcessPendingMessages();
    }
    // Pumps messages after typing so every key and change handler has run before the caller
    // asserts.
    static void Type(const char16_t* text) {
        ui_test::TypeText(text);
        ui_test::ProcessPendingMessages();
    }
    // The message is posted, so it queues behind earlier input and takes effect only when the
    // caller pumps messages. The ANSI form of PostMessage is used so that the window reads wParam
    // as a code-page character.
    static void PostImeChar(TuiTextEdit& edit, uint16_t ansiCode) {
        PostMessageA(edit.InnerEdit().Handle(), WM_IME_CHAR, ansiCode, 1);
    }

    ui_test::TFormPtr<vcl::TForm> Form;
    // Non-owning pointer; the form frees the focus taker with itself.
    vcl::TEdit* Other = nullptr; // owned by the form
};

// A click puts the caret in an editor and the pointer rests on it: the program idles then, none of the timers the
// editor leaves set (its watch of the pointer among them) waking it more than a few times a second.
TEST(TextEditIdle, AClickedEditorWithThePointerRestingOnItLeavesTheProgramIdle) {
    // The form is placed on screen so that the synthetic pointer move and click land on the
    // editor.
    auto form = ui_test::ShowNewTestForm(400, 200, ui_test::TFormPlacement::OnScreen);
    auto* edit = ui_test::PlaceOnForm<TuiTextEdit>(*form, 10, 10, 200, 21);
    edit->SetEditValue(rtl::Variant(u"销售清单"));
    ui_test::ProcessPendingMessages();
    // Created before the pointer moves, so the timers the hover and click set are among the ones
    // it holds and counts.
    ui_test::THeldTimers timers;
    ui_test::MouseMove(*edit, {40, 10});
    ui_test::Click(*edit, {40, 10});
    ASSERT_TRUE(edit->InnerEdit().Focused());
    ASSERT_GT(timers.Count(), 0) << "the pointer is watched";
    // Forty rounds of firing every held timer let a timer that re-arms itself with a shorter
    // interval show up in Intervals.
    for (int round = 0; round < 40; ++round) {
        timers.TickAll();
    }
    for (const uint32_t interval : timers.Intervals()) {
        // A 250 ms floor means no held timer fires more than four times a second.
        EXPECT_GE(interval, 250u);
    }
}

// A handler that frees its editor (the one that changed, or took a key) ends the editor's work on it: nothing writes
// into the freed editor, and the form goes on working.
TEST_F(TextEditFormTest, AnEditorFreedByItsChangeOrKeyHandlerIsLeftAlone) {
    // Each case names a handler, the input that raises it and how to attach a callback that frees
    // the editor: typing raises the change handlers, Enter raises the key handlers.
    enum TTrigger { Typing, Enter };
    const struct {
        const char* Name;
        TTrigger Trigger;
        std::function<void(TuiTextEdit&, const std::function<void()>&)> Attach;
    } cases[] = {
        {"OnChange", Typing,
         [](TuiTextEdit& edit, const std::function<void()>& free) {
             edit.Properties().SetOnChange([free](rtl::TObject*) { free(); });
         }},
        {"OnEditValueChanged", Typing,
         [](TuiTextEdit& edit, const std::function<void()>& free) {
             edit.Properties().SetOnEditValueChanged([free](rtl::TObject*) { free(); });
         }},
        {"OnKeyDown", Enter,
         [](TuiTextEdit& edit, const std::function<void()>& free) {
             edit.SetOnKeyDown([free](rtl::TObject*, uint16_t&, vcl::TShiftState) { free(); });
         }},
        {"OnKeyPress", Enter,
         [](TuiTextEdit& edit, const std::function<void()>& free) {
             edit.SetOnKeyPress([free](rtl::TObject*, char16_t&) { free(); });
         }},
        {"OnKeyUp", Enter,
         [](TuiTextEdit& edit, const std::function<void()>& free) {
             edit.SetOnKeyUp([free](rtl::TObject*, uint16_t&, vcl::TShiftState) { free(); });
         }},
    };
    for (const auto& freeCase : cases) {
        SCOPED_TRACE(freeCase.Name);
        TuiTextEdit* edit = AddEdit(10, 20);
        Focus(*edit);
        // The link watches the editor without keeping it alive; once the editor is freed, Alive
        // reports false.
        const vcl::TControlLink link(edit);
        // Started before the handler runs, so writes into any block freed during the handler are
        // counted.
        ui_test::TFreedMemoryWatch watch;
        int calls = 0;
        // The handler lives in the editor: it touches nothing of its own after the editor is gone.
        freeCase.Attach(*edit, [&calls, &edit] {
            ++calls;
            // std::exchange nulls the pointer the lambda holds by reference before freeing. If the
            // handler fired again it would free nothing, and calls would show 2.
            rtl::TComponent::Free(std::exchange(edit, nullptr));
        });
        if (freeCase.Trigger == Typing) {
            Type(u"a");
        } else {
            ui_test::PressKey(VK_RETURN);
            ui_test::ProcessPendingMessages();
        }
        // Exactly one call, although a single key makes several messages (key down, character, key
        // up).
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(link.Alive());
        EXPECT_EQ(watch.BlocksWrittenAfterFree(), 0);
        // After the editor is gone, moving the focus must still work on the same form.
        FocusOther();
        EXPECT_TRUE(Other->Focused()) << "the form goes on working";
    }
}

TEST_F(TextEditFormTest, TypedTextBecomesTheValueAndTheHundredAndFirstCharacterIsRefused) {
    // 100 single-byte letters fill a MaxLength of 100 exactly; the extra 'x' must be dropped
    // without touching the kept text.
    TuiTextEdit* name = AddEdit(10, 100);
    Focus(*name);
    const std::u16string hundred(100, u'n');
    Type(hundred.c_str());
    EXPECT_EQ(name->GetDisplayText(), hundred);
    Type(u"x");
    EXPECT_EQ(name->GetDisplayText(), hundred);
    EXPECT_EQ(rtl::VarToStr(name->EditValue()), hundred);
    // The value came from typing, so the editor marks it as changed by the user.
    EXPECT_TRUE(name->ChangedByUser());
}

// MaxLength counts bytes of code page 936 (the test prefix's ANSI code page), as the invoicing software that reads
// the texts does: a Chinese character takes two, and one that does not fit whole is refused.
const struct {
    // Text put in by typing or pasting.
    const char16_t* Entered;
    int32_t MaxLength;
    // What both the display text and the edit value must hold afterwards.
    const char16_t* Kept;
} ByteLimitCases[] = {
    {u"张三李四王五", 8, u"张三李四"},
    {u"ab张三李四", 8, u"ab张三李"},
    {u"abcdefghij", 8, u"abcdefgh"},
    {u"张三李四", 7, u"张三李"},
};

// Worked case: "ab张三李四" with 8 bytes keeps a and b (2 bytes) plus three Chinese characters (6
// bytes) for 8. The fourth would need 10, so it is refused. With 7 bytes "张三李四" keeps three
// characters (6 bytes), since the fourth would need 8.
TEST_F(TextEditFormTest, TypedTextTakesNoMoreBytesThanMaxLength) {
    for (const auto& c : ByteLimitCases) {
        TuiTextEdit* edit = AddEdit(10, c.MaxLength);
        Focus(*edit);
        Type(c.Entered);
        EXPECT_EQ(edit->GetDisplayText(), c.Kept) << c.MaxLength;
        EXPECT_EQ(rtl::VarToStr(edit->EditValue()), c.Kept) << c.MaxLength;
        // Each case gets a fresh editor at the same spot, so no text or limit carries over.
        delete edit;
    }
}

TEST_F(TextEditFormTest, PastedTextTakesNoMoreBytesThanMaxLengthFocusedOrNot) {
    // Every byte case runs once with the editor focused and once with the focus taker focused; the
    // byte limit must hold either way.
    for (const bool focused : {true, false}) {
        for (const auto& c : ByteLimitCases) {
            TuiTextEdit* edit = AddEdit(10, c.MaxLength);
            if (focused) {
                Focus(*edit);
            } else {
                FocusOther();
            }
            // The clipboard is replaced before each case, so the previous case's text can never be
            // the one pasted.
            ui_test::PutTextOnClipboard(c.Entered);
            edit->PasteFromClipboard();
            ui_test::ProcessPendingMessages();
            EXPECT_EQ(edit->GetDisplayText(), c.Kept) << (focused ? "focused " : "unfocused ") << c.MaxLength;
            delete edit;
        }
    }
}

// The user pastes with the keys or the window's own menu (which sends the window WM_PASTE); the window's own limit
// counts characters, so each way must keep to MaxLength's bytes as typing does.
TEST_F(TextEditFormTest, TextThePastingKeysOrMenuInsertTakesNoMoreBytesThanMaxLength) {
    const struct {
        const char* Name;
        std::function<void(TuiTextEdit&)> Paste;
    } ways[] = {
        {"Ctrl+V", [](TuiTextEdit&) { ui_test::PressKey('V', {vcl::ssCtrl}); }},
        {"Shift+Insert", [](TuiTextEdit&) { ui_test::PressKey(VK_INSERT, {vcl::ssShift}); }},
        {"WM_PASTE", [](TuiTextEdit& edit) { SendMessageW(edit.InnerEdit().Handle(), WM_PASTE, 0, 0); }},
    };
    for (const auto& way : ways) {
        for (const auto& c : ByteLimitCases) {
            TuiTextEdit* edit = AddEdit(10, c.MaxLength);
            Focus(*edit);
            ui_test::PutTextOnClipboard(c.Entered);
            way.Paste(*edit);
            ui_test::ProcessPendingMessages();
            EXPECT_EQ(edit->GetDisplayText(), c.Kept) << way.Name << " " << c.MaxLength;
            EXPECT_EQ(rtl::VarToStr(edit->EditValue()), c.Kept) << way.Name << " " << c.MaxLength;
            delete edit;
        }
    }
}

// Through the input method a double-byte character comes as one message whose two bytes reach the window one after
// the other: one that does not fit leaves no lead byte behind to pair with the next character.
TEST_F(TextEditFormTest, ADoubleByteCharacterThatDoesNotFitLeavesNoHalfBehind) {
    // A limit of 8 holds four double-byte characters; the fifth posted one is refused.
    TuiTextEdit* reviewer = AddEdit(10, 8);
    Focus(*reviewer);
    for (int i = 0; i < 5; ++i) {
        PostImeChar(*reviewer, 0xD6D0); // "中" in code page 936
    }
    ui_test::ProcessPendingMessages();
    EXPECT_EQ(reviewer->GetDisplayText(), u"中中中中");

    // With a limit of 5 and "ab" typed, 3 bytes remain. The first posted character fits (4 bytes
    // in all); the second would need 6 and is refused. Had its lead byte been kept, it would pair
    // with the typed 'c', so a whole 'c' at the end shows no half was left.
    TuiTextEdit* odd = AddEdit(40, 5);
    Focus(*odd);
    Type(u"ab");
    PostImeChar(*odd, 0xD6D0);
    PostImeChar(*odd, 0xD6D0);
    ui_test::ProcessPendingMessages();
    Type(u"c");
    EXPECT_EQ(odd->GetDisplayText(), u"ab中c");
}

TEST_F(TextEditFormTest, ATotalRefusesTypingButSelectsAndCopies) {
    TuiTextEdit* total = AddTotal(10);
    total->SetEditValue(rtl::Variant(rtl::UnicodeString(u"1234.50")));
    Focus(*total);
    // Both typing and Backspace must leave a read-only total's text untouched.
    Type(u"9");
    ui_test::PressKey(VK_BACK);
    ui_test::ProcessPendingMessages();
    EXPECT_EQ(total->GetDisplayText(), u"1234.50");
    total->SelectAll();
    EXPECT_EQ(total->SelLength(), 7);
    // Emptying the clipboard first means any text found there afterwards can only have come from
    // Ctrl+C.
    OpenClipboard(nullptr);
    EmptyClipboard();
    CloseClipboard();
    ui_test::PressKey('C', {vcl::ssCtrl});
    ui_test::ProcessPendingMessages();
    ASSERT_TRUE(OpenClipboard(nullptr));
    HANDLE data = GetClipboardData(CF_UNICODETEXT);
    ASSERT_NE(data, nullptr);
    // CF_UNICODETEXT data is NUL-terminated UTF-16, so the string is read from the locked pointer
    // up to its terminator.
    const std::u16string copied(static_cast<const char16_t*>(GlobalLock(data)));
    GlobalUnlock(data);
    CloseClipboard();
    EXPECT_EQ(copied, u"1234.50");
}

// The text's pixels lie nearer the right edge than the left one unfocused, and at the left once focused.
TEST_F(TextEditFormTest, ATotalShowsItsTextAtTheRightUnfocusedAndAtTheLeftFocused) {
    TuiTextEdit* total = AddTotal(10);
    total->SetEditValue(rtl::Variant(rtl::UnicodeString(u"12")));
    ui_test::ProcessPendingMessages();
    // The test reads first as the left end of the ink and second as its right end. Unfocused, all
    // ink starts right of the middle; focused, all of it ends left of the middle.
    const auto unfocused = ui_test::TextEditInkColumns(*total);
    ASSERT_TRUE(unfocused.has_value());
    EXPECT_GT(unfocused->first, total->InnerEdit().Width() / 2);
    Focus(*total);
    ASSERT_EQ(GetFocus(), total->InnerEdit().Handle());
    // Once focused, the inner window's style carries neither the right nor the centre flag, so the
    // window itself lays the text out at the left.
    EXPECT_EQ(GetWindowLongW(total->InnerEdit().Handle(), GWL_STYLE) & (ES_RIGHT | ES_CENTER), 0);
    const auto focused = ui_test::TextEditInkColumns(*total);
    ASSERT_TRUE(focused.has_value());
    EXPECT_LT(focused->second, total->InnerEdit().Width() / 2);
}

TEST_F(TextEditFormTest, ShortTextInTheCentredVersionEditIsCentred) {
    TuiTextEdit* version = AddEdit(10, 20);
    version->TextEditProperties().GetAlignment().SetHorz(vcl::taCenter);
    // Turned off so the centring also holds while editing rather than switching to the left.
    version->TextEditProperties().SetUseLeftAlignmentOnEditing(false);
    version->SetEditValue(rtl::Variant(rtl::UnicodeString(u"13")));
    ui_test::ProcessPendingMessages();
    const auto span = ui_test::TextEditInkColumns(*version);
    ASSERT_TRUE(span.has_value());
    // Midpoint of the ink span; it must lie within 6 pixels of half the inner edit's width.
    const int32_t middle = (span->first + span->second) / 2;
    EXPECT_NEAR(middle, version->InnerEdit().Width() / 2, 6);
}

// The window that shows the text while the user types lies where the view info lays out the text it paints: inside
// the client area less the content offsets of a standalone editor (one pixel at the top and the left).
TEST_F(TextEditFormTest, TheInnerEditLiesInsideTheContentOffsets) {
    // Checked at the auto-sized height and again at a 41-pixel height with auto size off, so the
    // offsets hold for a tall editor too.
    for (const bool tall : {false, true}) {
        TuiTextEdit* name = AddEdit(10, 100);
        name->SetEditValue(rtl::Variant(rtl::UnicodeString(u"上海某某贸易有限公司")));
        if (tall) {
            name->SetAutoSize(false);
            name->SetBounds(10, 10, 200, 41);
        }
        ui_test::ProcessPendingMessages();
        const vcl::TRect client = name->ViewInfo().ClientRect;
        EXPECT_EQ(name->InnerEdit().Top(), client.Top + 1) << tall;
        EXPECT_EQ(name->InnerEdit().Left(), client.Left + 1) << tall;
        // The right edge meets the client rect's right: the content offsets apply only at the top
        // and the left.
        EXPECT_EQ(name->InnerEdit().BoundsRect().Right, client.Right) << tall;
        delete name;
    }
}

// Pixels of the editor's client area, outside its inner edit, that differ from the editor's background.
int InkOutsideTheInnerEdit(ui::TuiCustomTextEdit& edit) {
    // Paints the whole editor, frame included, into an off-screen surface of its size.
    ui_test::TDibSurface surface(edit.Width(), edit.Height());
    ui_test::PaintControl(edit, surface);
    const vcl::TRect client = edit.ViewInfo().ClientRect;
    const vcl::TRect inner = edit.InnerEdit().BoundsRect();
    // The bottom-right client pixel is taken as the background colour every other client pixel is
    // compared with.
    const vcl::TColor ground = surface.Pixel(client.Right - 1, client.Bottom - 1);
    int ink = 0;
    for (int y = client.Top; y < client.Bottom; ++y) {
        for (int x = client.Left; x < client.Right; ++x) {
            // Inner bounds are relative to the editor, the same coordinates as the client rect, so
            // a pixel is counted only outside the inner edit.
            const bool insideInner = x >= inner.Left && x < inner.Right && y >= inner.Top && y < inner.Bottom;
            ink += !insideInner && surface.Pixel(x, y) != ground ? 1 : 0;
        }
    }
    return ink;
}

// While the user types in the inner edit, the editor paints neither the text nor a focus rectangle around it: the
// rectangle's lower line would show under the edit. A locked editor has no edit to type in: it paints its text and
// its focus rectangle itself, its inner edit out of sight.
TEST_F(TextEditFormTest, OnlyALockedEditorPaintsItsTextAndFocusRectangle) {
    TuiTextEdit* name = AddEdit(10, 100);
    name->SetEditValue(rtl::Variant(rtl::UnicodeString(u"Northwind")));
    Focus(*name);
    // Focused with text, the editor adds nothing outside the inner edit: no painted text and no
    // focus rectangle.
    EXPECT_EQ(InkOutsideTheInnerEdit(*name), 0);

    // Hiding the cursor locks the editor: its inner edit shrinks to zero width, and the editor
    // then paints the text itself.
    name->TextEditProperties().SetHideCursor(true);
    ui_test::ProcessPendingMessages();
    EXPECT_EQ(name->InnerEdit().Width(), 0);
    EXPECT_GT(InkOutsideTheInnerEdit(*name), 0);
}

TEST_F(TextEditFormTest, TheInnerEditSitsVerticallyCentredInATallTotal) {
    TuiTextEdit* total = AddTotal(10);
    total->SetAutoSize(false);
    total->SetBounds(10, 10, 200, 41);
    ui_test::ProcessPendingMessages();
    // Centred between the content offsets, one pixel at the top and three at the bottom.
    const int32_t above = total->InnerEdit().Top();
    // Space between the inner edit's bottom and the client's bottom.
    const int32_t below = total->ClientHeight() - total->InnerEdit().Top() - total->InnerEdit().Height();
    EXPECT_GT(above, 2);
    // Centring between offsets of 1 and 3 means above - 1 ≈ below - 3, that is above + 2 ≈ below.
    // With 22 spare pixels: above 10, below 12.
    EXPECT_NEAR(above + 2, below, 1);
}

TEST_F(TextEditFormTest, LockedEditorsReadNoSelectionAndPasswordsAreNoEditableText) {
    TuiTextEdit* edit = AddEdit(10, 0);
    edit->SetEditValue(rtl::Variant(rtl::UnicodeString(u"abcd")));
    edit->Select(1, 2);
    EXPECT_EQ(edit->SelStart(), 1);
    EXPECT_EQ(edit->SelLength(), 2);
    EXPECT_TRUE(edit->IsEditableText());
    // Once locked, the selection reads as empty even though 1 and 2 were selected before.
    edit->TextEditProperties().SetHideCursor(true);
    EXPECT_EQ(edit->SelStart(), 0);
    EXPECT_EQ(edit->SelLength(), 0);
    edit->TextEditProperties().SetHideCursor(false);
    // A password echo makes the text non-editable even with the cursor shown again.
    edit->TextEditProperties().SetEchoMode(ui::eemPassword);
    EXPECT_FALSE(edit->IsEditableText());
}

// Under each built-in skin the editor's text is black enough to read: its darkest pixel, focused or not, is near
// black in every channel (a skin's mid blue came out pale where a font's strokes are thin).
TEST_F(TextEditFormTest, UnderEachBuiltInSkinTheTextIsDark) {
    TuiTextEdit* edit = AddEdit(50, 40);
    edit->SetEditValue(rtl::Variant(u"WWW增值税"));
    for (const char16_t* skin : {u"Blue", u"Office2007Blue", u"UserSkin"}) {
        for (const bool focused : {false, true}) {
            // The trace name is picked by the skin's first character, which differs for each of
            // the three skins.
            SCOPED_TRACE(testing::Message() << (skin[0] == u'B'   ? "Blue"
                                                : skin[0] == u'O' ? "Office2007Blue"
                                                                  : "UserSkin")
                                            << (focused ? " focused" : ""));
            edit->Style().LookAndFeel().SetSkinName(skin);
            if (focused) {
                Focus(*edit);
                // End puts the caret after the text, so any selection made by focusing is gone
                // before the pixels are read.
                ui_test::PressKey(VK_END);
            } else {
                FocusOther();
            }
            edit->Repaint();
            ui_test::ProcessPendingMessages();
            vcl::TWinControl& line = edit->InnerEdit();
            ui_test::TDibSurface surface(line.Width(), line.Height());
            // The pixels come from the inner window, the one that shows the text focused or not.
            ui_test::CopyWindowPixels(line.Handle(), surface);
            const std::vector<uint32_t> pixels = surface.Pixels();
            // Sums the three low bytes of a pixel; the pixel with the smallest sum is taken as the
            // darkest ink.
            const auto channelSum = [](uint32_t pixel) {
                return (pixel & 0xFF) + (pixel >> 8 & 0xFF) + (pixel >> 16 & 0xFF);
            };
            const uint32_t darkest = *std::min_element(
                pixels.begin(), pixels.end(), [&](uint32_t a, uint32_t b) { return channelSum(a) < channelSum(b); });
            // Every channel of the darkest pixel must be below 0x40. For example, 0x00203040 fails
            // because its low channel is 0x40.
            EXPECT_LT(std::max({darkest & 0xFF, darkest >> 8 & 0xFF, darkest >> 16 & 0xFF}), 0x40u)
                << std::hex << darkest;
        }
    }
}

TEST_F(TextEditFormTest, AProgramValueIsNoUserChange) {
    TuiTextEdit* edit = AddEdit(10, 0);
    edit->SetEditValue(rtl::Variant(rtl::UnicodeString(u"Buyer")));
    EXPECT_EQ(edit->GetDisplayText(), u"Buyer");
    EXPECT_FALSE(edit->ChangedByUser());
    // A Null value shows as empty text.
    edit->SetEditValue(rtl::Variant::Null());
    EXPECT_EQ(edit->GetDisplayText(), u"");
}

// Making and showing the windows of a hidden form's editor changes neither its text nor its value.
TEST_F(TextEditFormTest, AValueSetBeforeTheFormIsShownSurvivesTheShowingUnchanged) {
    // The form is created but not shown, so the editor's windows do not exist yet when its value
    // is set.
    auto hidden = ui_test::CreateTestForm();
    auto* edit = new TuiTextEdit(hidden.get());
    edit->SetParent(hidden.get());
    edit->SetBounds(10, 10, 200, 21);
    edit->SetEditValue(rtl::Variant(rtl::UnicodeString(u"Buyer")));
    int changes = 0;
    // Attached after the value is set, so only changes made while the form is shown are counted.
    edit->TextEditProperties().SetOnChange([&changes](rtl::TObject*) { ++changes; });
    ui_test::ShowTestForm(*hidden, 300, 100);
    EXPECT_EQ(edit->GetDisplayText(), u"Buyer");
    EXPECT_EQ(rtl::VarToStr(edit->EditValue()), u"Buyer");
    EXPECT_FALSE(edit->ChangedByUser());
    EXPECT_EQ(changes, 0);
}

class TextEditClipboardTest : public TextEditFormTest {
protected:
    // An unfocused editor holding "abcd" under a limit of 5 bytes, with the caret at the given
    // place and "XYZ" on the clipboard: room for just one more letter.
    TuiTextEdit* FourLetters(int32_t caret) {
        TuiTextEdit* edit = AddEdit(10, 5);
        edit->SetEditValue(rtl::Variant(rtl::UnicodeString(u"abcd")));
        edit->Select(caret, 0);
        ui_test::PutTextOnClipboard(u"XYZ");
        return edit;
    }
};

TEST_F(TextEditClipboardTest, FocusedPasteTakesWhatFitsMaxLength) {
    TuiTextEdit* edit = AddEdit(10, 5);
    edit->SetEditValue(rtl::Variant(rtl::UnicodeString(u"abcd")));
    Focus(*edit);
    edit->Select(4, 0);
    ui_test::PutTextOnClipboard(u"XYZ");
    edit->PasteFromClipboard();
    ui_test::ProcessPendingMessages();
    EXPECT_EQ(edit->GetDisplayText(), u"abcdX");
    // Only "X" fits; the caret ends after it, at 5.
    EXPECT_EQ(edit->SelStart(), 5);
    EXPECT_EQ(rtl::VarToStr(edit->EditValue()), u"abcdX");
}

// The text after the caret stays: only the inserted text is cut.
TEST_F(TextEditClipboardTest, UnfocusedPasteCutsTheInsertedTextAndKeepsTheRest) {
    TuiTextEdit* edit = FourLetters(2);
    edit->PasteFromClipboard();
    // Inserting at 2 with one byte free keeps "X" only; "cd" after the caret stays, and the caret
    // lands at 3.
    EXPECT_EQ(edit->GetDisplayText(), u"abXcd");
    EXPECT_EQ(edit->SelStart(), 3);
    EXPECT_EQ(rtl::VarToStr(edit->EditValue()), u"abXcd");
    // The text is already at its 5-byte limit, so even one more letter is refused.
    edit->SetInternalText(u"Q");
    EXPECT_EQ(edit->GetDisplayText(), u"abXcd");
}

TEST_F(TextEditClipboardTest, ReplacingASelectionMakesRoomForTheInsertedText) {
    TuiTextEdit* edit = FourLetters(1);
    edit->Select(1, 2);
    // Replacing "bc" frees 2 bytes: 5 - 4 + 2 = 3 bytes, enough for all of "XYZ", so the caret
    // ends at 1 + 3 = 4.
    edit->SetInternalText(u"XYZ");
    EXPECT_EQ(edit->GetDisplayText(), u"aXYZd");
    EXPECT_EQ(edit->SelStart(), 4);
    EXPECT_TRUE(edit->ChangedByUser());
}

// A binding that keeps what the editor posts and counts the actions it is offered.
class TRecordingBinding : public ui::TuiEditDataBinding {
public:
    using TuiEditDataBinding::TuiEditDataBinding;
    // Records each value the editor stores, as text, in the order posted.
    void SetStoredValue(const rtl::Variant& value) override { Stored.push_back(rtl::VarToStr(value)); }
    // Counts every action offered and reports it handled, so a test can tell whether an action
    // reached the binding.
    bool ExecuteAction(vcl::TBasicAction*) override {
        ++ActionRuns;
        return true;
    }
    bool UpdateAction(vcl::TBasicAction*) override {
        ++ActionUpdates;
        return true;
    }
    std::vector<std::u16string> Stored;
    int ActionRuns = 0;
    int ActionUpdates = 0;
};

class TPostingTextEdit : public TuiTextEdit {
public:
    // The binding is handed to the editor, which owns it; the raw pointer is kept only so the test
    // can read what it recorded.
    explicit TPostingTextEdit(rtl::TComponent* owner) : TuiTextEdit(owner) {
        auto binding = std::make_unique<TRecordingBinding>(this);
        Binding = binding.get();
        SetDataBinding(std::move(binding));
    }
    TRecordingBinding* Binding = nullptr; // owned by the editor
};

TEST_F(TextEditClipboardTest, AnInternalTextPostedByAnUnfocusedEditorReachesItsData) {
    auto* edit = new TPostingTextEdit(Form.get());
    edit->SetParent(Form.get());
    edit->SetBounds(10, 40, 200, 21);
    edit->SetEditValue(rtl::Variant(rtl::UnicodeString(u"ab")));
    edit->Select(2, 0);
    edit->SetInternalText(u"c");
    // Before this point there was one change and it has not been stored yet.
    EXPECT_TRUE(edit->Binding->Stored.empty()) << "the first change makes the post pending";
    edit->SetInternalText(u"d", true);
    // The second call, with the post flag, stores the whole text once: "ab" plus both inserted
    // letters.
    EXPECT_EQ(edit->Binding->Stored, std::vector<std::u16string>{u"abcd"});
    EXPECT_EQ(rtl::VarToStr(edit->EditValue()), u"abcd");
}

// Takes the text editors, not their inner edits, as its targets.
class TTextEditTargetAction : public vcl::TBasicAction {
public:
    using TBasicAction::TBasicAction;
    // Accepts only text editors, so an action offered to the inner edit is not taken by the action
    // itself.
    bool HandlesTarget(rtl::TObject* target) override { return dynamic_cast<TuiTextEdit*>(target) != nullptr; }
    void ExecuteTarget(rtl::TObject*) override { ++Runs; }
    int Runs = 0;
};

TEST_F(TextEditClipboardTest, AnActionTheEditorOrItsInnerEditDoesNotTakeGoesToTheBinding) {
    auto* edit = new TPostingTextEdit(Form.get());
    edit->SetParent(Form.get());
    TTextEditTargetAction own(nullptr);
    EXPECT_TRUE(edit->ExecuteAction(&own));
    EXPECT_EQ(own.Runs, 1);
    EXPECT_EQ(edit->Binding->ActionRuns, 0) << "the editor took it first";
    // ExecuteAction returns true here only because the binding accepts the action.
    EXPECT_TRUE(edit->InnerEdit().ExecuteAction(&own)) << "the inner edit is no target of it: the binding takes it";
    EXPECT_TRUE(edit->InnerEdit().UpdateAction(&own));
    EXPECT_TRUE(edit->UpdateAction(&own));
    EXPECT_EQ(own.Runs, 1);
    EXPECT_EQ(edit->Binding->ActionRuns, 1);
    // Of the two update calls, only one reached the binding.
    EXPECT_EQ(edit->Binding->ActionUpdates, 1);
}

TEST_F(TextEditClipboardTest, ALockedEditorPastesNothing) {
    TuiTextEdit* edit = FourLetters(2);
    // Locked before being focused, so the paste has nothing to insert into; the selection then
    // reads as empty, as for any locked editor.
    edit->TextEditProperties().SetHideCursor(true);
    Focus(*edit);
    edit->PasteFromClipboard();
    ui_test::ProcessPendingMessages();
    EXPECT_EQ(edit->GetDisplayText(), u"abcd");
    EXPECT_EQ(edit->SelStart(), 0);
    EXPECT_EQ(edit->SelLength(), 0);
}

TEST_F(TextEditClipboardTest, UpperCaseStoresAnInsertedTextInUpperCase) {
    TuiTextEdit* edit = AddEdit(10, 0);
    edit->TextEditProperties().SetCharCase(vcl::ecUpperCase);
    // Text written in lower case is stored in upper case in both the display text and the value.
    edit->SetDisplayTextInternal(u"name");
    EXPECT_EQ(edit->GetDisplayText(), u"NAME");
    EXPECT_EQ(rtl::VarToStr(edit->EditValue()), u"NAME");
}

TEST_F(TextEditClipboardTest, UnfocusedCutTakesTheSelectionAway) {
    TuiTextEdit* edit = FourLetters(1);
    edit->Select(1, 2);
    edit->CutToClipboard();
    EXPECT_EQ(edit->GetDisplayText(), u"ad");
    ASSERT_TRUE(OpenClipboard(nullptr));
    // The clipboard must hold exactly the two cut letters.
    const std::u16string cut(static_cast<const char16_t*>(GlobalLock(GetClipboardData(CF_UNICODETEXT))));
    GlobalUnlock(GetClipboardData(CF_UNICODETEXT));
    CloseClipboard();
    EXPECT_EQ(cut, u"bc");
}

TEST_F(TextEditFormTest, GetTextAnswersTheTextCutToTheBuffer) {
    TuiTextEdit* edit = AddEdit(10, 0);
    edit->SetEditValue(rtl::Variant(rtl::UnicodeString(u"名称 abc")));
    // Prefilled with '?', so a terminator written into the first slot shows up.
    wchar_t buffer[8] = {L'?'};
    // With room for one character, only the terminator fits: nothing is copied and 0 is returned.
    EXPECT_EQ(SendMessageW(edit->Handle(), WM_GETTEXT, 1, reinterpret_cast<LPARAM>(buffer)), 0);
    EXPECT_EQ(buffer[0], L'\0');
    EXPECT_EQ(SendMessageW(edit->Handle(), WM_GETTEXT, 0, reinterpret_cast<LPARAM>(buffer)), 0);
    // Room for 4 gives three characters plus the terminator; the length message answers all 6
    // UTF-16 units of "名称 abc".
    EXPECT_EQ(SendMessageW(edit->Handle(), WM_GETTEXT, 4, reinterpret_cast<LPARAM>(buffer)), 3);
    EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(buffer)), u"名称 ");
    EXPECT_EQ(SendMessageW(edit->Handle(), WM_GETTEXTLENGTH, 0, 0), 6);
}

TEST_F(TextEditFormTest, SetTextWritesTheTextInTheCharacterCase) {
    TuiTextEdit* edit = AddEdit(10, 0);
    edit->TextEditProperties().SetCharCase(vcl::ecUpperCase);
    // WM_SETTEXT answers TRUE and applies the character case. The text counts as a program value,
    // not a user change.
    EXPECT_EQ(SendMessageW(edit->Handle(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"buyer")), 1);
    EXPECT_EQ(edit->GetDisplayText(), u"BUYER");
    EXPECT_EQ(rtl::VarToStr(edit->EditValue()), u"BUYER");
    EXPECT_FALSE(edit->ChangedByUser());
}

TEST_F(TextEditFormTest, ClearDeletesTheSelectionUnlessReadOnly) {
    TuiTextEdit* edit = AddEdit(10, 0);
    edit->SetEditValue(rtl::Variant(rtl::UnicodeString(u"abcd")));
    edit->Select(1, 2);
    // WM_CLEAR deletes the selected "bc" and leaves the caret at its start.
    SendMessageW(edit->Handle(), WM_CLEAR, 0, 0);
    EXPECT_EQ(edit->GetDisplayText(), u"ad");
    EXPECT_EQ(rtl::VarToStr(edit->EditValue()), u"ad");
    EXPECT_EQ(edit->SelStart(), 1);
    edit->TextEditProperties().SetReadOnly(true);
    edit->Select(0, 1);
    // A read-only editor ignores WM_CLEAR, so "ad" stays.
    SendMessageW(edit->Handle(), WM_CLEAR, 0, 0);
    EXPECT_EQ(edit->GetDisplayText(), u"ad");
}

// What a window watching the editor's destruction reads.
std::u16string TextReadAtDestroy;
// The editor's window procedure from before the subclassing; ReadTextAtDestroy forwards every
// message to it.
WNDPROC TextEditWindowProcedure = nullptr;

LRESULT CALLBACK ReadTextAtDestroy(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    // The text is read before the message is forwarded, so it sees the editor as destruction
    // begins; 32 characters are ample for the 6-character text.
    if (msg == WM_DESTROY) {
        wchar_t buffer[32] = {};
        SendMessageW(window, WM_GETTEXT, 32, reinterpret_cast<LPARAM>(buffer));
        TextReadAtDestroy = reinterpret_cast<const char16_t*>(buffer);
    }
    return CallWindowProcW(TextEditWindowProcedure, window, msg, wParam, lParam);
}

TEST_F(TextEditFormTest, TheTextIsStillReadWhileTheEditorIsDestroyed) {
    TuiTextEdit* edit = AddEdit(10, 0);
    edit->SetEditValue(rtl::Variant(rtl::UnicodeString(u"名称 abc")));
    // SetWindowLongPtrW returns the procedure it replaces, which is kept for forwarding.
    TextEditWindowProcedure = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(edit->Handle(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ReadTextAtDestroy)));
    // Cleared so that a text left by an earlier run cannot satisfy the check.
    TextReadAtDestroy.clear();
    delete edit;
    EXPECT_EQ(TextReadAtDestroy, u"名称 abc");
}

TEST_F(TextEditFormTest, InPlaceTheKeyThatOpensTheEditorIsItsFirstCharacter) {
    ui::TuiTextEditProperties cellProperties(nullptr);
    // The container class must derive from TuiTextEdit, or the static_cast below would be invalid.
    ASSERT_TRUE(cellProperties.GetContainerClass().InheritsFrom(TuiTextEdit::StaticClass()));
    ui::TuiCustomEdit* editor = ui::TuiCustomEdit::CreateInplace(cellProperties.GetContainerClass(), Form.get());
    auto* edit = static_cast<TuiTextEdit*>(editor);
    edit->SetParent(Form.get());
    edit->SetBounds(10, 60, 100, 20);
    ui_test::ProcessPendingMessages();
    // ActivateByKey may hand back data through this reference; deleting it is harmless when it
    // stays null.
    ui::TuiCustomEditData* data = nullptr;
    edit->ActivateByKey(u'a', data);
    ui_test::ProcessPendingMessages();
    // The key that opened the editor becomes its text, with the caret after it and nothing
    // selected, marked as a user change.
    EXPECT_EQ(edit->GetDisplayText(), u"a");
    EXPECT_EQ(edit->SelStart(), 1);
    EXPECT_EQ(edit->SelLength(), 0);
    EXPECT_TRUE(edit->ChangedByUser());
    delete data;
}

TEST(TextEditUnit, StartUpRegistersTheTextProperties) {
    // Initializing registers the text properties under the description "TextEdit"; finalizing
    // removes them, so the index returns to -1.
    ui::InitializeTextEditUnit();
    ui::TuiRegisteredClasses& registry = ui::GetEditPropertiesRegistry();
    const int32_t index = registry.IndexOfClass(&ui::TuiTextEditProperties::StaticClass());
    ASSERT_NE(index, -1);
    EXPECT_EQ(registry.GetDescriptionText(index), u"TextEdit");
    ui::FinalizeTextEditUnit();
    EXPECT_EQ(registry.IndexOfClass(&ui::TuiTextEditProperties::StaticClass()), -1);
}

// The inner edit puts the input method into the properties' mode each time it gets the focus: open, closed, or no
// input context at all.
TEST(uiTextEditInputMethod, TheInnerEditOpensClosesOrDropsTheInputMethodOnFocus) {
    auto form = ui_test::ShowNewTestForm(400, 100);
    vcl::TEdit* other = ui_test::PlaceFocusTaker(*form);
    auto* edit = ui_test::PlaceOnForm<ui::TuiTextEdit>(*form, 10, 10, 150, 21);
    ui_test::ProcessPendingMessages();
    ui::TuiCustomTextEditProperties& properties = edit->GetTextProperties();
    properties.SetImeName(u"No input method of this name");
    // The name is passed through to the inner edit unchanged, even though no input method has that
    // name.
    EXPECT_EQ(edit->InnerEdit().ImeName(), u"No input method of this name");
    const HWND inner = edit->InnerEdit().Handle();
    // The focus goes to the focus taker first, so each call is a fresh gain of focus, which is
    // when the mode is applied.
    const auto focusEditor = [&] {
        other->SetFocus();
        ui_test::ProcessPendingMessages();
        edit->InnerEdit().SetFocus();
        ui_test::ProcessPendingMessages();
    };
    // A window with no context counts as closed; the context is released after being read.
    const auto isOpen = [&] {
        HIMC context = ImmGetContext(inner);
        const bool open = context != nullptr && ImmGetOpenStatus(context) != FALSE;
        ImmReleaseContext(inner, context);
        return open;
    };
    // imOpen comes again after imClose to show the method can be reopened, not only opened once.
    for (const ui::TImeMode mode : {ui::imOpen, ui::imClose, ui::imOpen}) {
        properties.SetImeMode(mode);
        EXPECT_EQ(edit->InnerEdit().ImeMode(), mode);
        focusEditor();
        EXPECT_EQ(isOpen(), mode == ui::imOpen) << static_cast<int>(mode);
    }
    properties.SetImeMode(ui::imDisable);
    focusEditor();
    EXPECT_EQ(ImmGetContext(inner), nullptr) << "a disabled input method leaves the window no context";
    properties.SetImeMode(ui::imClose);
    // Closing while the editor still has the focus brings the context back at once, in the closed
    // state.
    EXPECT_NE(ImmGetContext(inner), nullptr) << "a mode set while focused applies at once";
    EXPECT_FALSE(isOpen());
}

} // namespace
