// The push button as a user drives it: colours by state and their fallbacks, speed-button groups, clicks, the painted
// faces on 32-bit DIBs, and its action (caption, enabling, the image of the action list's images, Checked in a group).

#include "ui/editors/choice/uiButton.h"

#include "rtl/WindowsApi.h"
#include "tests/support/ui/DibSurface.h"
#include "tests/support/ui/MessagePump.h"
#include "tests/support/ui/SyntheticInput.h"
#include "tests/support/ui/TestForms.h"
#include "tests/ui/editors/choice/ButtonTestSupport.h"
#include "tests/ui/editors/framework/EditorPaintingSupport.h"
#include "tests/ui/support/FreedMemoryWatch.h"
#include "ui/core/painters/looks/uiUltraFlatPainter.h"
#include "vcl/actions/ActionList.h"
#include "vcl/actions/CustomAction.h"
#include "vcl/imagelists/ImageList.h"
#include "vcl/stdctrls/Edit.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ui {
namespace {

using ui_test::Rgb;

// With nothing assigned, every state reads clDefault.
TEST(uiButtonColors, UnassignedStatesFallBack) {
    TuiButtonColors colors(nullptr);
    EXPECT_EQ(colors.GetColor(uibsHot), vcl::clDefault);
    colors.SetColor(uibcDefault, vcl::clRed);
    // The default colour stands in for the normal state while normal is unassigned. The hot state
    // does not fall back to it.
    EXPECT_EQ(colors.GetColor(uibsNormal), vcl::clRed);
    EXPECT_EQ(colors.GetColor(uibsHot), vcl::clDefault);
    colors.SetColor(uibcNormal, vcl::clBlue);
    // Once normal is assigned, hot, pressed and disabled fall back to it. The default state keeps
    // its own red.
    const struct {
        TuiButtonState State;
        vcl::TColor Color;
    } cases[] = {{uibsDefault, vcl::clRed},
                 {uibsNormal, vcl::clBlue},
                 {uibsHot, vcl::clBlue},
                 {uibsPressed, vcl::clBlue},
                 {uibsDisabled, vcl::clBlue}};
    for (const auto& c : cases) {
        EXPECT_EQ(colors.GetColor(c.State), c.Color) << int(c.State);
    }
    colors.SetColor(uibcHot, vcl::clLime);
    EXPECT_EQ(colors.GetColor(uibsHot), vcl::clLime);
    // Setting clNone unassigns the colour, so hot falls back to normal again.
    colors.SetColor(uibcHot, vcl::clNone);
    EXPECT_FALSE(colors.IsAssigned(uibcHot));
    EXPECT_EQ(colors.GetColor(uibsHot), vcl::clBlue);

    colors.SetColor(uibcNormalText, vcl::clYellow);
    // The normal text colour also covers the pressed state while no pressed text colour is set.
    EXPECT_EQ(colors.GetTextColor(uibsPressed), vcl::clYellow);
    TuiButtonColors copy(nullptr);
    // Assign copies both the colours and which of them are assigned.
    copy.Assign(&colors);
    EXPECT_EQ(copy.GetColor(uibsDefault), vcl::clRed);
    EXPECT_TRUE(copy.IsAssigned(uibcNormalText));
}

class uiButtonOnForm : public testing::Test {
protected:
    ui_test::TFormPtr<vcl::TForm> Form = ui_test::ShowNewTestForm(320, 120);

    // The button is owned by the form, so it is freed together with the form. It is placed 80 x 30
    // at (left, 10).
    TuiButton& AddButton(int left) {
        auto* button = new TuiButton(Form.get());
        button->SetParent(Form.get());
        button->SetBounds(left, 10, 80, 30);
        button->SetCaption(u"OK");
        return *button;
    }
    vcl::TColor CentreAfterPaint(TuiButton& button) {
        ui_test::TDibSurface surface(button.Width(), button.Height());
        ui_test::PaintControl(button, surface);
        // The pixel read is at (4, height - 5), which is (4, 25) for a 30-high button. It sits
        // near the face's lower-left corner, not at its centre.
        return surface.Pixel(4, button.Height() - 5);
    }
};

TEST_F(uiButtonOnForm, GroupIndexZeroNeverStaysDown) {
    TuiButton& button = AddButton(10);
    // With group index 0 the button cannot latch: neither SetDown nor a click leaves it down.
    button.SetDown(true);
    EXPECT_FALSE(button.Down());
    ui_test::Click(button, {40, 15});
    EXPECT_FALSE(button.Down());
}

TEST_F(uiButtonOnForm, PressingAGroupMemberReleasesTheOther) {
    TuiButton& first = AddButton(10);
    TuiButton& second = AddButton(100);
    first.SetGroupIndex(1);
    second.SetGroupIndex(1);
    first.SetDown(true);
    EXPECT_TRUE(first.Down());
    // Pressing one member of a group releases the other.
    second.SetDown(true);
    EXPECT_TRUE(second.Down());
    EXPECT_FALSE(first.Down());

    // Without AllowAllUp, the last down button of a group ignores SetDown(false) and a click
    // alike.
    second.SetDown(false);
    EXPECT_TRUE(second.Down()) << "a down button of a group without AllowAllUp stays down";
    ui_test::Click(second, {40, 15});
    EXPECT_TRUE(second.Down());

    second.SetAllowAllUp(true);
    // AllowAllUp set on one member changes it for every member of the group.
    EXPECT_TRUE(first.AllowAllUp()) << "the group shares AllowAllUp";
    second.SetDown(false);
    EXPECT_FALSE(second.Down());
}

TEST_F(uiButtonOnForm, ANonFocusableSpeedButtonTogglesWithoutTakingTheFocus) {
    TuiButton& button = AddButton(10);
    button.SetGroupIndex(2);
    button.SetAllowAllUp(true);
    button.SetCanBeFocused(false);
    int clicks = 0;
    button.SetOnClick([&](rtl::TObject*) { ++clicks; });
    // The pointer enters before the click, the way a real user's mouse does.
    ui_test::MouseMove(button, {40, 15});
    ui_test::Click(button, {40, 15});
    ui_test::ProcessPendingMessages();
    EXPECT_TRUE(button.Down());
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button.Focused());
    // The second click releases the button, because its group allows all buttons up.
    ui_test::Click(button, {40, 15});
    EXPECT_FALSE(button.Down());
}

// A menu that runs its first item at once, as a user choosing it does.
class TChoosingMenu : public vcl::TPopupMenu {
public:
    explicit TChoosingMenu(rtl::TComponent* owner) : vcl::TPopupMenu(owner) {
        auto* item = new vcl::TMenuItem(this);
        item->SetCaption(u"Remove");
        Items().Add(item);
    }
    void Popup(int32_t, int32_t) override {
        // Mouse capture is released, then item 0 runs at once inside Popup. So choosing happens
        // while the button is still handling its drop-down.
        ReleaseCapture();
        Items().Items(0)->Click();
    }
};

// A click handler that frees its button (a tool button that removes itself) ends the button's work on it: a speed
// button's click, a push button's, its accelerator's, and a drop-down menu item's.
TEST_F(uiButtonOnForm, AButtonFreedByItsOwnClickIsLeftAlone) {
    const std::string ways[] = {"speed button", "push button", "accelerator", "menu item"};
    for (const std::string& way : ways) {
        SCOPED_TRACE(way);
        // The button is a pointer rather than a reference so that the handler can null it when it
        // frees the button.
        TuiButton* button = &AddButton(10);
        // The ampersand gives the caption the Alt+R accelerator that the "accelerator" way
        // presses.
        button->SetCaption(u"&Remove");
        auto* other = new vcl::TEdit(Form.get());
        other->SetParent(Form.get());
        other->SetBounds(150, 10, 80, 24);
        ui_test::ProcessPendingMessages();
        // The edit holds the focus first. It is also the control that must still take focus once
        // the button is gone.
        other->SetFocus();
        // The link reports whether the button still exists after its click.
        const vcl::TControlLink link(button);
        // The watch counts writes into memory after it is freed, catching the button's code
        // touching itself after the handler has freed it.
        ui_test::TFreedMemoryWatch watch;
        int clicks = 0;
        const auto freeButton = [&](rtl::TObject*) {
            ++clicks;
            // std::exchange nulls the test's pointer before Free, so nothing left in the loop can
            // point at the freed button.
            rtl::TComponent::Free(std::exchange(button, nullptr));
        };
        if (way == "menu item") {
            auto* menu = new TChoosingMenu(Form.get());
            button->SetKind(uibkDropDown);
            button->SetDropDownMenu(menu);
            menu->Items().Items(0)->SetOnClick(freeButton);
        } else {
            // Only the "speed button" way makes the button non-focusable.
            button->SetCanBeFocused(way != "speed button");
            button->SetOnClick(freeButton);
        }
        if (way == "accelerator") {
            ui_test::PressKey('R', {vcl::ssAlt});
        } else {
            ui_test::MouseMove(*button, {40, 15});
            // Press and release reach the button before the test looks again: the release frees it.
            ui_test::ClickAtOnce(*button, {40, 15});
        }
        ui_test::ProcessPendingMessages();
        EXPECT_EQ(clicks, 1);
        EXPECT_FALSE(link.Alive());
        // No block may be written after its free, which shows the button did no further work on
        // itself.
        EXPECT_EQ(watch.BlocksWrittenAfterFree(), 0);
        other->SetFocus();
        EXPECT_TRUE(other->Focused()) << "the form goes on working";
    }
}

TEST_F(uiButtonOnForm, PaintsTheFaceColourOfItsState) {
    TuiButton& button = AddButton(10);
    button.Colors().SetColor(uibcNormal, vcl::clRed);
    // The disabled colour is assigned as well, so the switch to lime below shows that the disabled
    // state's own colour is used.
    button.Colors().SetColor(uibcDisabled, vcl::clLime);
    EXPECT_EQ(CentreAfterPaint(button), Rgb(vcl::clRed));
    EXPECT_EQ(CentreAfterPaint(button), Rgb(vcl::clRed)) << "painting twice gives the same pixels";
    button.SetEnabled(false);
    EXPECT_EQ(button.GetButtonState(), uibsDisabled);
    EXPECT_EQ(CentreAfterPaint(button), Rgb(vcl::clLime));
}

TEST_F(uiButtonOnForm, TheOffice11KindPaintsNatively) {
    TuiButton& button = AddButton(10);
    button.LookAndFeel().SetKind(lfOffice11);
    // The Office11 kind does not resolve to a painter whose style kind is Office11.
    EXPECT_NE(button.GetPainterClass()->StyleKind(), pskOffice11);
}

TEST_F(uiButtonOnForm, ShowsTheGlyphBesideTheCaption) {
    TuiButton& button = AddButton(10);
    button.SetGlyph(ui_test::MakeGlyphBitmap({vcl::clRed, vcl::clBlue}).get());
    // The glyph bitmap holds two images, red then blue.
    EXPECT_EQ(button.NumGlyphs(), 2);
    ui_test::TDibSurface surface(button.Width(), button.Height());
    ui_test::PaintControl(button, surface);
    // Enabled, the button shows only the first image, so red appears and blue does not. Disabled,
    // it shows the second image.
    EXPECT_GT(ui_test::CountPixels(surface, vcl::clRed), 90);
    EXPECT_EQ(ui_test::CountPixels(surface, vcl::clBlue), 0);
    button.SetEnabled(false);
    ui_test::PaintControl(button, surface);
    EXPECT_GT(ui_test::CountPixels(surface, vcl::clBlue), 90);
}

// A look change reaches a button's window as a repaint, or, with UseSystemPaint, as a new window.
TEST_F(uiButtonOnForm, ALookChangeMakesTheWindowAnewOnlyWithUseSystemPaint) {
    TuiButton& button = AddButton(10);
    const HWND first = button.Handle();
    button.LookAndFeel().SetKind(lfFlat);
    ui_test::ProcessPendingMessages();
    // Without UseSystemPaint, a look change keeps the same window handle.
    EXPECT_EQ(button.Handle(), first);
    EXPECT_TRUE(IsWindow(first));
    button.SetUseSystemPaint(true);
    button.LookAndFeel().SetKind(lfUltraFlat);
    ui_test::ProcessPendingMessages();
    EXPECT_FALSE(IsWindow(first)) << "the old window is gone";
    EXPECT_TRUE(IsWindow(button.Handle()));
    // BS_TYPEMASK isolates the button type from the rest of the window style.
    EXPECT_EQ(GetWindowLongW(button.Handle(), GWL_STYLE) & BS_TYPEMASK, BS_OWNERDRAW)
        << "the new window is still the button's to paint";
}

// A descendant the platform paints.
class TSystemPaintedButton : public TuiButton {
public:
    explicit TSystemPaintedButton(rtl::TComponent* owner) : TuiButton(owner) {}
    // Overriding IsSystemPainted makes the button leave its drawing to the platform.
    bool IsSystemPainted() const override { return true; }
};

TEST_F(uiButtonOnForm, ASystemPaintedButtonIsNotOwnerDrawnAndThePlatformMarksItDefault) {
    TuiButton& ownerDrawn = AddButton(10);
    auto* systemPainted = new TSystemPaintedButton(Form.get());
    systemPainted->SetParent(Form.get());
    systemPainted->SetBounds(100, 10, 80, 30);
    const auto buttonType = [](vcl::TWinControl& control) {
        return GetWindowLongW(control.Handle(), GWL_STYLE) & BS_TYPEMASK;
    };
    EXPECT_EQ(buttonType(ownerDrawn), BS_OWNERDRAW);
    EXPECT_EQ(buttonType(*systemPainted), BS_PUSHBUTTON);
    systemPainted->SetFocus();
    ui_test::ProcessPendingMessages();
    // Focus turns the platform-painted button into the default push button. Moving focus to
    // another button turns it back.
    EXPECT_EQ(buttonType(*systemPainted), BS_DEFPUSHBUTTON);
    ownerDrawn.SetFocus();
    ui_test::ProcessPendingMessages();
    EXPECT_EQ(buttonType(*systemPainted), BS_PUSHBUTTON);
    EXPECT_EQ(buttonType(ownerDrawn), BS_OWNERDRAW) << "the focused owner-drawn button keeps its style";
}

// A glyph that paints its caption's rectangle magenta instead of the text.
class TBlockCaptionGlyph : public TuiButtonGlyph {
    // This gives the class the metaclass that StaticClass returns and ClassType reports.
    RTL_DECLARE_CLASS(TBlockCaptionGlyph, TuiButtonGlyph)
protected:
    void DrawCaption(TuiCanvas& canvas, rtl::UnicodeStringView, const vcl::TRect& textRect,
                     const TuiButtonGlyphDrawArgs&) override {
        // The whole text rectangle is filled, so a count of magenta pixels shows that this method
        // drew the caption.
        canvas.FillRectColor(textRect, vcl::clFuchsia);
    }
};

// A button that makes that glyph and paints with the ultra-flat painter whatever its look.
class TCustomPartsButton : public TuiButton {
public:
    explicit TCustomPartsButton(rtl::TComponent* owner) : TuiButton(owner) {}
    TuiCustomLookAndFeelPainterClass GetPainterClass() const override {
        // The ultra-flat painter is returned regardless of the look's kind, which also decides hot
        // tracking.
        return &TuiUltraFlatLookAndFeelPainter::Instance();
    }

protected:
    // The button builds its glyph from this metaclass, as the ClassType check confirms.
    const rtl::TMetaclass& GetGlyphClass() const override { return TBlockCaptionGlyph::StaticClass(); }
};

TEST_F(uiButtonOnForm, ADescendantsGlyphClassAndPainterClassPaintTheButton) {
    TuiButton& standard = AddButton(10);
    standard.LookAndFeel().SetKind(lfStandard);
    auto* custom = new TCustomPartsButton(Form.get());
    custom->LookAndFeel().SetKind(lfStandard);
    custom->SetParent(Form.get());
    custom->SetBounds(190, 10, 80, 30);
    custom->SetCaption(u"OK");
    EXPECT_EQ(&custom->ButtonGlyph().ClassType(), &TBlockCaptionGlyph::StaticClass());
    const auto painted = [](TuiButton& button) {
        auto surface = std::make_unique<ui_test::TDibSurface>(80, 30);
        ui_test::PaintControl(button, *surface);
        return surface;
    };
    const auto customPixels = painted(*custom);
    EXPECT_GT(ui_test::CountPixels(*customPixels, vcl::clFuchsia), 40) << "the caption is the glyph class's";
    EXPECT_EQ(ui_test::CountPixels(*painted(standard), vcl::clFuchsia), 0);
    // The ultra-flat painter tracks the mouse, the standard look's does not.
    ui_test::MouseMove(*custom, {30, 15});
    EXPECT_EQ(custom->GetButtonState(), uibsHot) << "the painter class's hot tracking, not the look's";
    ui_test::MouseMove(standard, {30, 15});
    EXPECT_NE(standard.GetButtonState(), uibsHot);
    // The pointer leaves both buttons, so nothing stays hot.
    ui_test::MouseMove(*Form, {300, 110});
}

// A button that sizes itself to its caption.
class TCaptionSizedButton : public TuiButton {
public:
    // Auto-sizing is switched on in the constructor, so every later caption, font or bounds change
    // is resized to fit.
    explicit TCaptionSizedButton(rtl::TComponent* owner) : TuiButton(owner) { SetAutoSizeToCaption(true); }
};

TEST(uiButtonAutoSize, TheCaptionDecidesTheSize) {
    auto form = ui_test::ShowNewTestForm(400, 200);
    auto* button = new TCaptionSizedButton(form.get());
    button->SetParent(form.get());
    button->SetCaption(u"生成开票文件");
    // The requested 300 x 100 is replaced by the optimal size, while the position is kept.
    button->SetBounds(10, 10, 300, 100);
    const vcl::TSize optimal = button->GetOptimalSize();
    EXPECT_EQ(button->Width(), optimal.cx) << "every size asked for becomes the optimal one";
    EXPECT_EQ(button->Height(), optimal.cy);
    EXPECT_EQ(button->Left(), 10);

    button->SetCaption(u"生成开票文件生成开票文件");
    EXPECT_GT(button->Width(), optimal.cx) << "a longer caption widens it at once";
    const int32_t longWidth = button->Width();
    button->SetCaption(u"&生成开票文件生成开票文件");
    EXPECT_EQ(button->Width(), longWidth) << "accelerator marks take no room";
    button->Font().SetSize(button->Font().Size() * 2);
    EXPECT_GT(button->Width(), longWidth) << "a larger font widens it";
    EXPECT_GT(button->Height(), optimal.cy);

    // A lone "&" has nothing to show, yet it still yields a positive width.
    button->SetCaption(u"&");
    const vcl::TSize blank = button->GetOptimalSize();
    EXPECT_GT(blank.cx, 0) << "a blank stands for a caption with nothing to show";
    EXPECT_EQ(button->Width(), blank.cx);
}

TEST(uiButtonAutoSize, AnOrdinaryButtonKeepsTheSizeItIsGiven) {
    // Without a parent, and without auto-sizing, SetBounds is taken as given.
    TuiButton button(nullptr);
    button.SetCaption(u"生成开票文件");
    button.SetBounds(0, 0, 300, 100);
    EXPECT_EQ(button.Width(), 300);
    EXPECT_EQ(button.Height(), 100);
}

// A button and an action whose list holds a red and a blue image.
class uiButtonAction : public uiButtonOnForm {
protected:
    void SetUp() override {
        for (const vcl::TColor colour : {vcl::clRed, vcl::clBlue}) {
            // The red image goes in as index 0 and the blue one as index 1. glyphGround is masked
            // out as transparent.
            Images->AddMasked(*ui_test::MakeGlyphBitmap({colour}), ui_test::glyphGround);
        }
        List->SetImages(Images);
        Action->SetActionList(List);
        Action->SetCaption(u"保存");
        Action->SetImageIndex(0);
        // Executed counts how many times the action runs.
        Action->SetOnExecute([this](rtl::TObject*) { ++Executed; });
    }
    int PaintedPixels(TuiButton& button, vcl::TColor colour) {
        ui_test::TDibSurface surface(button.Width(), button.Height());
        ui_test::PaintControl(button, surface);
        return ui_test::CountPixels(surface, colour);
    }

    // The pixels inside the frame of a white button that are not white.
    int CaptionInk(TuiButton& button) {
        ui_test::TDibSurface surface(button.Width(), button.Height());
        ui_test::PaintControl(button, surface);
        int ink = 0;
        // A 6-pixel margin keeps the button's frame out of the count.
        for (int y = 6; y < button.Height() - 6; ++y) {
            for (int x = 6; x < button.Width() - 6; ++x) {
                ink += surface.Pixel(x, y) != Rgb(vcl::clWhite) ? 1 : 0;
            }
        }
        return ink;
    }

    // Base-class members are initialized first, so Form already exists when these owned objects
    // are created. SetUp then wires them together.
    vcl::TImageList* Images = new vcl::TImageList(Form.get());
    vcl::TActionList* List = new vcl::TActionList(Form.get());
    vcl::TCustomAction* Action = new vcl::TCustomAction(Form.get());
    int Executed = 0;
};

TEST_F(uiButtonAction, TheGlyphShowsTheActionsImageFromItsListsImages) {
    TuiButton& button = AddButton(10);
    EXPECT_EQ(PaintedPixels(button, vcl::clRed), 0);
    button.SetAction(Action);
    EXPECT_GT(PaintedPixels(button, vcl::clRed), 90);
    // The glyph follows the new image index at once, so blue replaces red.
    Action->SetImageIndex(1);
    EXPECT_EQ(button.ButtonGlyph().ImageIndex(), 1) << "the link passes the change on at once";
    EXPECT_EQ(PaintedPixels(button, vcl::clRed), 0);
    EXPECT_GT(PaintedPixels(button, vcl::clBlue), 90);
    // When the list loses its images, the glyph has nothing to draw.
    List->SetImages(nullptr);
    EXPECT_EQ(PaintedPixels(button, vcl::clBlue), 0) << "a list without images gives no image";
}

TEST_F(uiButtonAction, LettingGoOfTheActionClearsTheGlyphsImages) {
    TuiButton& button = AddButton(10);
    TuiButton& other = AddButton(100);
    button.SetAction(Action);
    other.SetAction(Action);
    EXPECT_EQ(button.ButtonGlyph().Images(), Images);
    // Dropping the action clears the glyph's image list and sets its index to -1.
    button.SetAction(nullptr);
    EXPECT_EQ(button.ButtonGlyph().Images(), nullptr);
    EXPECT_EQ(button.ButtonGlyph().ImageIndex(), -1);
    EXPECT_EQ(PaintedPixels(button, vcl::clRed), 0);

    ASSERT_GT(PaintedPixels(other, vcl::clRed), 90);
    // Freeing the action clears the other button's action and images, just as dropping it does.
    rtl::TComponent::Free(Action);
    EXPECT_EQ(other.Action(), nullptr);
    EXPECT_EQ(other.ButtonGlyph().Images(), nullptr) << "a freed action's link goes the same way";
    EXPECT_EQ(PaintedPixels(other, vcl::clRed), 0);
}

TEST_F(uiButtonAction, CaptionAndEnablingOfTheActionShow) {
    TuiButton& button = AddButton(10);
    button.SetCaption(u"");
    button.Colors().SetColor(uibcNormal, vcl::clWhite);
    button.Colors().SetColor(uibcDisabled, vcl::clLime);
    // With no image, only the caption leaves ink on the white face.
    Action->SetImageIndex(-1);
    EXPECT_EQ(CaptionInk(button), 0);
    button.SetAction(Action);
    EXPECT_EQ(button.Caption(), u"保存");
    const int captionInk = CaptionInk(button);
    EXPECT_GT(captionInk, 20);
    Action->SetCaption(u"保存发票");
    // The longer caption leaves more ink, which shows the action's caption change reaches the
    // button.
    EXPECT_GT(CaptionInk(button), captionInk);
    // Disabling the action disables the button, so its face takes the disabled lime colour.
    Action->SetEnabled(false);
    EXPECT_EQ(button.GetButtonState(), uibsDisabled);
    EXPECT_EQ(CentreAfterPaint(button), Rgb(vcl::clLime));
    Action->SetEnabled(true);
    EXPECT_EQ(CentreAfterPaint(button), Rgb(vcl::clWhite));
}

TEST_F(uiButtonAction, AClickRunsTheAction) {
    TuiButton& button = AddButton(10);
    button.SetAction(Action);
    ui_test::Click(button, {40, 15});
    ui_test::ProcessPendingMessages();
    EXPECT_EQ(Executed, 1);
}

TEST_F(uiButtonAction, PressingAGroupMemberClearsTheOthersActionChecked) {
    TuiButton& first = AddButton(10);
    TuiButton& second = AddButton(100);
    first.SetGroupIndex(1);
    second.SetGroupIndex(1);
    Action->SetChecked(true);
    first.SetAction(Action);
    // Taking on a checked action presses the grouped button down without running the action.
    EXPECT_TRUE(first.Down()) << "the button shows the action's Checked as down";
    EXPECT_EQ(Executed, 0) << "and that is no click";
    second.SetDown(true);
    EXPECT_FALSE(first.Down());
    // Releasing the first button clears the action's Checked. Setting Checked again pushes the
    // first button down and releases the second.
    EXPECT_FALSE(Action->Checked());
    Action->SetChecked(true);
    EXPECT_TRUE(first.Down());
    EXPECT_FALSE(second.Down());
}

} // namespace
} // namespace ui
