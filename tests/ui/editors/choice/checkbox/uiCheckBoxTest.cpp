// The check box driven as a user drives it: the state of its value, clicks and the space key stepping it (with
// AllowGrayed through grayed), presses that end elsewhere or with another button, read-only boxes, the caption's
// accelerator, a State read with a form, the repaint of the check alone, its action's Checked, and the start-up's
// registrations.

#include "ui/editors/choice/checkbox/uiCheckBox.h"

#include "rtl/WindowsApi.h"
#include "tests/support/ui/BandedPage.h"
#include "tests/support/ui/DibSurface.h"
#include "tests/support/ui/GeometryPrinting.h"
#include "tests/support/ui/MessagePump.h"
#include "tests/support/ui/SyntheticInput.h"
#include "tests/support/ui/TestForms.h"
#include "tests/ui/editors/framework/EditorPaintingSupport.h"
#include "tests/ui/editors/framework/EditorTestForms.h"
#include "tests/ui/support/FreedMemoryWatch.h"
#include "ui/core/graphics/uiRegion.h"
#include "ui/editors/choice/checkbox/uiCheckBoxViewInfo.h"
#include "ui/editors/choice/checkbox/uiFilterCheckBoxHelper.h"
#include "ui/editors/filter/uiFilterEditHelper.h"
#include "ui/editors/framework/control/uiEditControlRoutines.h"
#include "vcl/actions/CustomAction.h"
#include "vcl/forms/FormLoader.h"

#include <functional>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace ui {
namespace {

// A check box whose current picture a test reads.
class TProbedCheckBox : public TuiCheckBox {
public:
    using TuiCheckBox::TuiCheckBox;
    const TuiCustomCheckBoxViewInfo& Shown() {
        return static_cast<const TuiCustomCheckBoxViewInfo&>(CurrentViewInfo());
    }
    // Where the check shows now: the paint waiting (after a change of the properties) lays it out.
    vcl::TPoint CheckCentre() {
        Update();
        return GetRectCenterPoint(Shown().CheckRect);
    }
};

class TuiCheckBoxTest : public testing::Test {
protected:
    void SetUp() override {
        Form = ui_test::ShowNewTestForm(320, 120);
        Box = ui_test::PlaceOnForm<TProbedCheckBox>(*Form, 20, 20, 121, 21);
        Box->SetCaption(u"&Agree");
        Other = ui_test::PlaceFocusTaker(*Form);
        Box->SetOnClick([this](rtl::TObject*) { ++Clicks; });
        ui_test::ProcessPendingMessages();
    }
    void TearDown() override {
        SetCursorPos(0, 0);
        ui_test::ProcessPendingMessages();
    }

    // Moves onto the check, clicks it and answers the state after it.
    TuiCheckBoxState ClickCheck() {
        ui_test::MouseMove(*Box, Box->CheckCentre());
        ui_test::Click(*Box, Box->CheckCentre());
        ui_test::ProcessPendingMessages();
        return Box->State();
    }

    void Focus() {
        Box->SetFocus();
        ui_test::ProcessPendingMessages();
    }

    ui_test::TFormPtr<vcl::TForm> Form;
    TProbedCheckBox* Box = nullptr;
    vcl::TWinControl* Other = nullptr;
    int Clicks = 0;
};

TEST_F(TuiCheckBoxTest, NullAndTextsShowGrayedTrueCheckedFalseUnchecked) {
    EXPECT_EQ(Box->State(), cbsUnchecked) << "a new box";
    const struct {
        rtl::Variant Value;
        TuiCheckBoxState State;
    } cases[] = {{rtl::Variant::Null(), cbsGrayed},
                 {rtl::Variant(u"abc"), cbsGrayed},
                 {rtl::Variant(true), cbsChecked},
                 {rtl::Variant(false), cbsUnchecked}};
    for (const auto& c : cases) {
        Box->SetEditValue(c.Value);
        ui_test::ProcessPendingMessages();
        EXPECT_EQ(Box->State(), c.State);
        EXPECT_EQ(Box->Shown().State, c.State) << "what the box shows";
    }
    Box->SetState(cbsGrayed);
    EXPECT_TRUE(Box->EditValue().IsNull());
    EXPECT_EQ(Clicks, 1) << "only the State set by the program clicks; a value set does not";
}

TEST_F(TuiCheckBoxTest, AClickCyclesUncheckedCheckedAndWithAllowGrayedThroughGrayed) {
    EXPECT_EQ(ClickCheck(), cbsChecked);
    EXPECT_EQ(ClickCheck(), cbsUnchecked);
    EXPECT_EQ(Clicks, 2);
    Box->Properties().SetAllowGrayed(true);
    EXPECT_EQ(ClickCheck(), cbsGrayed);
    EXPECT_EQ(ClickCheck(), cbsChecked);
    EXPECT_EQ(ClickCheck(), cbsUnchecked);
    EXPECT_EQ(Clicks, 5);
}

TEST_F(TuiCheckBoxTest, APressReleasedOutsideOrTheRightButtonTogglesNothing) {
    const vcl::TPoint check = Box->CheckCentre();
    ui_test::MouseMove(*Box, check);
    ui_test::MouseDown(*Box, vcl::mbLeft, check);
    ui_test::ProcessPendingMessages();
    EXPECT_EQ(Box->Shown().HotState, chsPressed);
    ui_test::MouseMove(*Box, {check.X, 60}, {vcl::ssLeft});
    ui_test::MouseUp(*Box, vcl::mbLeft, {check.X, 60});
    ui_test::ProcessPendingMessages();
    EXPECT_EQ(Box->State(), cbsUnchecked);

    ui_test::MouseDown(*Box, vcl::mbRight, check);
    ui_test::ProcessPendingMessages();
    EXPECT_EQ(Box->Shown().HotState, chsNormal) << "the right button shows the normal state";
    ui_test::MouseUp(*Box, vcl::mbRight, check);
    ui_test::ProcessPendingMessages();
    EXPECT_EQ(Box->State(), cbsUnchecked);
    EXPECT_EQ(Clicks, 0);
}

TEST_F(TuiCheckBoxTest, SpaceHeldShowsPressedAndItsReleaseTogglesOnce) {
    Focus();
    ui_test::KeyDown(VK_SPACE);
    ui_test::ProcessPendingMessages();
    EXPECT_EQ(Box->Shown().HotState, chsPressed);
    EXPECT_EQ(Box->State(), cbsUnchecked);
    ui_test::KeyUp(VK_SPACE);
    ui_test::ProcessPendingMessages();
    EXPECT_EQ(Box->State(), cbsChecked);
    EXPECT_NE(Box->Shown().HotState, chsPressed);
    EXPECT_EQ(Clicks, 1);
}

TEST_F(TuiCheckBoxTest, AReadOnlyBoxIgnoresClickAndSpace) {
    Box->Properties().SetReadOnly(true);
    EXPECT_EQ(ClickCheck(), cbsUnchecked);
    Focus();
    ui_test::PressKey(VK_SPACE);
    ui_test::ProcessPendingMessages();
    EXPECT_EQ(Box->State(), cbsUnchecked);
    EXPECT_EQ(Clicks, 0);
}

TEST_F(TuiCheckBoxTest, TheCaptionsAcceleratorFocusesAndToggles) {
    Other->SetFocus();
    ui_test::ProcessPendingMessages();
    ui_test::PressKey('A', {vcl::ssAlt});
    ui_test::ProcessPendingMessages();
    EXPECT_TRUE(Box->Focused());
    EXPECT_EQ(Box->State(), cbsChecked);
}

// A handler that frees the box it runs for (a choice that removes its own option) ends the box's work on it, whether
// a click, the space key or the caption's accelerator toggled it: nothing writes into the freed box, and the form goes
// on working.
TEST_F(TuiCheckBoxTest, ABoxFreedByItsChangeClickOrKeyHandlerIsLeftAlone) {
    enum TTrigger { Mouse, Space, Accelerator };
    using TFree = std::function<void()>;
    const struct {
        const char* Name;
        std::function<void(TuiCheckBox&, const TFree&)> Attach;
        std::vector<TTrigger> Triggers;
    } handlers[] = {
        {"OnChange",
         [](TuiCheckBox& box, const TFree& free) { box.Properties().SetOnChange([free](rtl::TObject*) { free(); }); },
         {Mouse, Space, Accelerator}},
        {"OnEditValueChanged",
         [](TuiCheckBox& box, const TFree& free) {
             box.Properties().SetOnEditValueChanged([free](rtl::TObject*) { free(); });
         },
         {Mouse, Space, Accelerator}},
        {"OnClick",
         [](TuiCheckBox& box, const TFree& free) { box.SetOnClick([free](rtl::TObject*) { free(); }); },
         {Mouse, Space, Accelerator}},
        {"OnKeyDown",
         [](TuiCheckBox& box, const TFree& free) {
             box.SetOnKeyDown([free](rtl::TObject*, uint16_t&, vcl::TShiftState) { free(); });
         },
         {Space}},
        {"OnKeyUp",
         [](TuiCheckBox& box, const TFree& free) {
             box.SetOnKeyUp([free](rtl::TObject*, uint16_t&, vcl::TShiftState) { free(); });
         },
         {Space}},
    };
    for (const auto& handler : handlers) {
        for (const TTrigger trigger : handler.Triggers) {
            SCOPED_TRACE(testing::Message() << handler.Name << " on trigger " << trigger);
            auto* box = ui_test::PlaceOnForm<TProbedCheckBox>(*Form, 20, 50, 121, 21);
            box->SetCaption(u"&Keep");
            ui_test::ProcessPendingMessages();
            const vcl::TPoint check = box->CheckCentre();
            const vcl::TControlLink link(box);
            ui_test::TFreedMemoryWatch watch;
            int calls = 0;
            handler.Attach(*box, [&calls, &box] {
                ++calls;
                rtl::TComponent::Free(std::exchange(box, nullptr));
            });
            if (trigger == Mouse) {
                ui_test::MouseMove(*box, check);
                ui_test::ClickAtOnce(*box, check);
            } else if (trigger == Space) {
                box->SetFocus();
                ui_test::ProcessPendingMessages();
                ui_test::PressKey(VK_SPACE);
            } else {
                ui_test::PressKey('K', {vcl::ssAlt});
            }
            ui_test::ProcessPendingMessages();
            EXPECT_EQ(calls, 1);
            EXPECT_FALSE(link.Alive());
            EXPECT_EQ(watch.BlocksWrittenAfterFree(), 0);
            Other->SetFocus();
            ui_test::ProcessPendingMessages();
            EXPECT_TRUE(Other->Focused()) << "the form goes on working";
            EXPECT_EQ(ClickCheck(), cbsChecked) << "the form's other box goes on working";
            Box->SetState(cbsUnchecked);
        }
    }
}

// The pointer leaves the box over another control of the form, or over a window outside the framework (then the
// box's mouse tracking finds out), and the check shows normal again.
TEST_F(TuiCheckBoxTest, ThePointerLeavingThroughAnotherWindowEndsTheHotLook) {
    HWND foreign = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 170, 20, 60, 21, Form->Handle(), nullptr,
                                   GetModuleHandleW(nullptr), nullptr);
    const std::function<void()> leaves[] = {
        [this] {
            ui_test::MouseMove(*Other, {5, 5});
        },
        [foreign] {
            POINT inside{5, 5};
            ClientToScreen(foreign, &inside);
            SetCursorPos(inside.x, inside.y);
        },
    };
    for (const auto& leave : leaves) {
        ui_test::MouseMove(*Box, {60, 10});
        ui_test::MouseMove(*Box, Box->CheckCentre());
        ASSERT_EQ(Box->Shown().HotState, chsHot);
        leave();
        EXPECT_TRUE(ui_test::PumpUntil([this] { return Box->Shown().HotState == chsNormal; }));
    }
    DestroyWindow(foreign);
}

// A press whose capture another window takes ends there: the check no longer shows pressed, and the pointer coming
// back with the button up toggles nothing.
TEST_F(TuiCheckBoxTest, APressWhoseCaptureAnotherWindowTakesTogglesNothing) {
    const vcl::TPoint check = Box->CheckCentre();
    ui_test::MouseMove(*Box, check);
    ui_test::MouseDown(*Box, vcl::mbLeft, check);
    ASSERT_EQ(GetCapture(), Box->Handle());
    ASSERT_EQ(Box->Shown().HotState, chsPressed);
    SetCapture(Other->Handle());
    ui_test::ProcessPendingMessages();
    EXPECT_NE(Box->Shown().HotState, chsPressed);
    ReleaseCapture();
    ui_test::MouseMove(*Box, check);
    ui_test::MouseMove(*Box, {check.X + 1, check.Y});
    EXPECT_EQ(Box->Shown().HotState, chsHot);
    EXPECT_EQ(Box->State(), cbsUnchecked);
    EXPECT_EQ(Clicks, 0);
}

// Moves over the box keep the picture as it is until the pointer crosses into another part: the pointer coming in
// repaints the check alone, unerased, and moves inside the box repaint nothing.
TEST_F(TuiCheckBoxTest, ThePointerComingInRepaintsTheCheckAndMovesInsideNothing) {
    ui_test::MouseMove(*Other, {5, 5});
    ui_test::ProcessPendingMessages();
    ValidateRect(Box->Handle(), nullptr);
    SendMouseMessage(*Box, WM_MOUSEMOVE, {}, {100, 10});
    TuiRegion region;
    EXPECT_EQ(GetUpdateRgn(Box->Handle(), region.Handle(), FALSE), SIMPLEREGION);
    EXPECT_TRUE(region.SameAs(std::make_unique<TuiRegion>(Box->Shown().CheckRect).get()));
    EXPECT_EQ(Box->Shown().HotState, chsHot);
    ValidateRect(Box->Handle(), nullptr);
    for (const vcl::TPoint point : {vcl::TPoint{60, 10}, Box->Shown().CheckRect.TopLeft(), vcl::TPoint{5, 18}}) {
        SendMouseMessage(*Box, WM_MOUSEMOVE, {}, point);
        RECT update{};
        EXPECT_FALSE(GetUpdateRect(Box->Handle(), &update, FALSE)) << testing::PrintToString(point);
        EXPECT_EQ(Box->Shown().HotState, chsHot);
    }
}

// The focus moving from one box to the next repaints the focus frame each box loses or gains, and the check only
// where its look shows the focus (a flat check's frame colour), nothing more; what the screen shows then is what a
// whole repaint shows.
TEST_F(TuiCheckBoxTest, AFocusMoveRepaintsOnlyTheTwoFocusFrames) {
    auto* next = ui_test::PlaceOnForm<TProbedCheckBox>(*Form, 20, 50, 121, 21);
    next->SetCaption(u"&Next");
    const struct {
        TuiEditBorderStyle BorderStyle;
        bool CheckShowsFocus;
    } looks[] = {{ebsUltraFlat, true}, {ebs3D, false}};
    for (const auto& look : looks) {
        SCOPED_TRACE(look.CheckShowsFocus ? "a flat check" : "a 3-D check");
        for (TProbedCheckBox* box : {Box, next}) {
            box->Style().SetBorderStyle(look.BorderStyle);
            box->Style().SetHotTrack(false);
        }
        Focus();
        UpdateWindow(Form->Handle());
        const vcl::TRect lost = Box->Shown().FocusRect;
        ASSERT_FALSE(IsRectEmptyArea(lost));
        for (HWND window : {Box->Handle(), next->Handle()}) {
            ValidateRect(window, nullptr);
        }
        next->SetFocus();
        ASSERT_TRUE(next->Focused());
        const vcl::TRect gained = next->Shown().FocusRect;
        ASSERT_FALSE(IsRectEmptyArea(gained));
        EXPECT_TRUE(IsRectEmptyArea(Box->Shown().FocusRect));
        const std::pair<TProbedCheckBox*, vcl::TRect> frames[] = {{Box, lost}, {next, gained}};
        for (const auto& [box, frame] : frames) {
            SCOPED_TRACE(box == Box ? "the box losing the focus" : "the box gaining it");
            TuiRegion expected(frame);
            if (look.CheckShowsFocus) {
                expected.CombineWith(TuiRegion(box->Shown().CheckRect), TuiRegionOperation::Union);
            }
            TuiRegion region;
            GetUpdateRgn(box->Handle(), region.Handle(), FALSE);
            EXPECT_TRUE(region.SameAs(&expected));
            UpdateWindow(box->Handle());
            ui_test::TDibSurface partial(box->Width(), box->Height());
            ui_test::TDibSurface whole(box->Width(), box->Height());
            ui_test::CopyWindowPixels(box->Handle(), partial);
            InvalidateRect(box->Handle(), nullptr, TRUE);
            UpdateWindow(box->Handle());
            ui_test::CopyWindowPixels(box->Handle(), whole);
            EXPECT_EQ(partial.Pixels(), whole.Pixels());
        }
    }
}

// The layout of the state a release toggled takes the pointer from that release, not from the system: with the
// system's pointer far away the box still shows the pointer over it.
TEST_F(TuiCheckBoxTest, TheToggledLayoutTakesThePointerFromTheRelease) {
    const vcl::TPoint check = Box->CheckCentre();
    SetCursorPos(0, 0);
    SendMouseMessage(*Box, WM_MOUSEMOVE, {}, check);
    SendMouseMessage(*Box, WM_LBUTTONDOWN, {vcl::ssLeft}, check);
    SendMouseMessage(*Box, WM_LBUTTONUP, {}, check);
    EXPECT_EQ(Box->State(), cbsChecked);
    EXPECT_EQ(Box->Shown().HotState, chsHot);
    EXPECT_EQ(Clicks, 1);
}

// A press that moves the focus to the box lays it out at the press's point, also with no move before it and the
// system's pointer elsewhere: the focus frame and the pressed check show at once and the release toggles.
TEST_F(TuiCheckBoxTest, APressThatFocusesTheBoxShowsTheFocusAndThePressedCheck) {
    for (const bool movedFirst : {true, false}) {
        SCOPED_TRACE(movedFirst ? "moved onto the box first" : "no move before the press");
        Box->SetChecked(false);
        Other->SetFocus();
        ui_test::ProcessPendingMessages();
        const vcl::TPoint check = Box->CheckCentre();
        SetCursorPos(0, 0);
        if (movedFirst) {
            SendMouseMessage(*Box, WM_MOUSEMOVE, {}, check);
        }
        ValidateRect(Box->Handle(), nullptr);
        SendMouseMessage(*Box, WM_LBUTTONDOWN, {vcl::ssLeft}, check);
        ASSERT_TRUE(Box->Focused());
        EXPECT_FALSE(IsRectEmptyArea(Box->Shown().FocusRect));
        EXPECT_EQ(Box->Shown().HotState, chsPressed);
        TuiRegion expected(Box->Shown().FocusRect);
        expected.CombineWith(TuiRegion(Box->Shown().CheckRect), TuiRegionOperation::Union);
        TuiRegion region;
        GetUpdateRgn(Box->Handle(), region.Handle(), FALSE);
        EXPECT_TRUE(region.SameAs(&expected)) << "the focus frame and the check, nothing more";
        SendMouseMessage(*Box, WM_LBUTTONUP, {}, check);
        EXPECT_EQ(Box->State(), cbsChecked);
    }
}

TEST_F(TuiCheckBoxTest, SpaceRepaintsOnlyTheCheckRectangle) {
    Focus();
    ValidateRect(Box->Handle(), nullptr);
    SendKeyDown(*Box, VK_SPACE);
    TuiRegion region;
    GetUpdateRgn(Box->Handle(), region.Handle(), FALSE);
    EXPECT_TRUE(region.SameAs(std::make_unique<TuiRegion>(Box->Shown().CheckRect).get()));
    ui_test::KeyUp(VK_SPACE);
}

TEST_F(TuiCheckBoxTest, AChangeOfTheValuesRestatesTheBoxAndClicks) {
    Box->SetEditValue(rtl::Variant(int32_t{1}));
    EXPECT_EQ(Box->State(), cbsGrayed);
    Box->Properties().SetValueChecked(rtl::Variant(int32_t{1}));
    EXPECT_EQ(Box->State(), cbsChecked);
    EXPECT_EQ(Clicks, 1);
}

// A check box shows on its page: around its check and caption it takes the parent's colour, in a look and under a
// skin alike, never the editors' window colour or the skin's editor colour.
TEST_F(TuiCheckBoxTest, TheBoxShowsItsParentsColourInALookAndUnderASkin) {
    Form->SetColor(vcl::clYellow);
    EXPECT_TRUE(Box->ParentColor());
    TuiLookAndFeel& lookAndFeel = Box->Style().LookAndFeel();
    for (const char16_t* skin : {u"", u"Blue"}) {
        SCOPED_TRACE(skin[0] == u'\0' ? "a look" : "a skin");
        lookAndFeel.SetNativeStyle(false);
        lookAndFeel.SetSkinName(skin);
        ASSERT_EQ(lookAndFeel.SkinPainter() != nullptr, skin[0] != u'\0');
        ui_test::TDibSurface surface(Box->Width(), Box->Height());
        ui_test::PaintControl(*Box, surface);
        EXPECT_EQ(surface.Pixel(surface.Width() - 2, surface.Height() - 2), ui_test::Rgb(vcl::clYellow));
        EXPECT_EQ(surface.Pixel(surface.Width() - 2, 1), ui_test::Rgb(vcl::clYellow));
    }
}

// Under a skin the caption takes the skin's editor text colour of the box's state, as every skinned editor's text does,
// not the style's black.
TEST_F(TuiCheckBoxTest, UnderASkinTheCaptionTakesTheSkinsEditorTextColour) {
    TuiLookAndFeel& lookAndFeel = Box->Style().LookAndFeel();
    lookAndFeel.SetNativeStyle(false);
    lookAndFeel.SetSkinName(u"Office2007Blue");
    const TuiCustomLookAndFeelPainterClass skin = lookAndFeel.SkinPainter();
    ASSERT_NE(skin, nullptr);
    for (const bool enabled : {true, false}) {
        SCOPED_TRACE(enabled ? "enabled" : "disabled");
        Box->SetEnabled(enabled);
        ui_test::ProcessPendingMessages();
        const vcl::TColor caption = skin->EditorTextColor(!enabled);
        ASSERT_NE(ui_test::Rgb(caption), ui_test::Rgb(vcl::clWindowText));
        ui_test::TDibSurface surface(Box->Width(), Box->Height());
        ui_test::PaintControl(*Box, surface);
        const vcl::TRect text = Box->Shown().TextRect;
        const vcl::TRect ink = ui_test::InkBounds(surface, ui_test::Rgb(caption));
        EXPECT_FALSE(ink.IsEmpty());
        EXPECT_GE(ink.Left, text.Left) << "the caption's ink, not the check's";
        int32_t black = 0;
        for (int32_t y = text.Top; y < text.Bottom; ++y) {
            for (int32_t x = text.Left; x < text.Right; ++x) {
                black += surface.Pixel(x, y) == ui_test::Rgb(vcl::clWindowText) ? 1 : 0;
            }
        }
        EXPECT_EQ(black, 0);
    }
}

// On a page that paints a picture of its own (a gradient, skinned or themed page) a box with its parent's colour
// shows that picture around its check and caption, not a box of the page's colour.
TEST_F(TuiCheckBoxTest, OnAPagePaintingAPictureTheBoxShowsThePicture) {
    auto* page = ui_test::PlaceOnForm<ui_test::TBandedPage>(*Form, 150, 10, 160, 100);
    Box->SetParent(page);
    Box->SetAutoSize(false);
    Box->SetBounds(10, 30, 121, 40);
    for (const TuiLookAndFeelKind kind : {lfStandard, lfOffice11}) {
        SCOPED_TRACE(kind);
        Box->Style().LookAndFeel().SetKind(kind);
        ui_test::TDibSurface surface(page->Width(), page->Height());
        ui_test::PaintControl(*page, surface);
        EXPECT_EQ(surface.Pixel(Box->Left() + Box->Width() - 2, Box->Top() + 1), ui_test::BandedPageTop);
        EXPECT_EQ(surface.Pixel(Box->Left() + Box->Width() - 2, Box->Top() + Box->Height() - 2),
                  ui_test::BandedPageBottom);
    }
}

TEST(CheckBoxForm, AStateReadWithTheFormAppliesAtLoadedAndAnUnboundBoxWithoutOneLoadsUnchecked) {
    auto form = ui_test::CreateTestForm();
    TuiCheckBox* stated = nullptr;
    TuiCheckBox* plain = nullptr;
    int clicks = 0;
    vcl::TFormLoader loader(*form);
    loader.Add(TuiCheckBox::StaticClass(), u"Stated", u"", [&](rtl::TComponent& component) {
        stated = &static_cast<TuiCheckBox&>(component);
        stated->SetState(cbsChecked);
        stated->SetOnClick([&](rtl::TObject*) { ++clicks; });
        EXPECT_EQ(stated->State(), cbsUnchecked) << "remembered until Loaded";
        stated->Properties().SetValueChecked(rtl::Variant(u"Y"));
    });
    loader.Add(TuiCheckBox::StaticClass(), u"Plain", u"", [&](rtl::TComponent& component) {
        plain = &static_cast<TuiCheckBox&>(component);
        plain->SetEditValue(rtl::Variant::Null());
    });
    loader.Finish();
    ASSERT_NE(stated, nullptr);
    EXPECT_EQ(stated->State(), cbsChecked);
    EXPECT_TRUE(rtl::VarIsStr(stated->EditValue())) << "the value loaded with it";
    EXPECT_EQ(plain->State(), cbsUnchecked);
    EXPECT_EQ(clicks, 0) << "loading fires nothing";
}

TEST(CheckBoxUnit, StartUpRegistersThePropertiesAndTheFilterHelper) {
    InitializeCheckBoxUnit();
    TuiRegisteredClasses& registry = GetEditPropertiesRegistry();
    const int32_t index = registry.IndexOfClass(&TuiCheckBoxProperties::StaticClass());
    ASSERT_NE(index, -1);
    EXPECT_EQ(registry.GetDescriptionText(index), u"CheckBox");
    EXPECT_EQ(GetFilterEditsController().HelperForProperties(TuiCheckBoxProperties::StaticClass()),
              &TuiFilterCheckBoxHelper::Instance());
    FinalizeCheckBoxUnit();
    EXPECT_EQ(registry.IndexOfClass(&TuiCheckBoxProperties::StaticClass()), -1);
}

// A check box with an action; the action counts its runs.
class TuiCheckBoxActionTest : public TuiCheckBoxTest {
protected:
    void SetUp() override {
        TuiCheckBoxTest::SetUp();
        Action->SetOnExecute([this](rtl::TObject*) { ++Executed; });
    }
    // The pixels of the check as the box shows it now.
    std::vector<vcl::TColor> CheckPixels() {
        Box->Update();
        ui_test::TDibSurface surface(Box->Width(), Box->Height());
        ui_test::PaintControl(*Box, surface);
        std::vector<vcl::TColor> pixels;
        const vcl::TRect check = Box->Shown().CheckRect;
        for (int32_t y = check.Top; y < check.Bottom; ++y) {
            for (int32_t x = check.Left; x < check.Right; ++x) {
                pixels.push_back(surface.Pixel(x, y));
            }
        }
        return pixels;
    }

    vcl::TCustomAction* Action = new vcl::TCustomAction(Form.get());
    int Executed = 0;
};

TEST_F(TuiCheckBoxActionTest, TheBoxShowsTheActionsCheckedWithoutEvents) {
    Box->SetChecked(true);
    const std::vector<vcl::TColor> checked = CheckPixels();
    Box->SetChecked(false);
    const std::vector<vcl::TColor> unchecked = CheckPixels();
    ASSERT_NE(checked, unchecked);
    Clicks = 0;

    Action->SetChecked(true);
    Box->SetAction(Action);
    EXPECT_EQ(Box->State(), cbsChecked);
    EXPECT_EQ(CheckPixels(), checked);
    Action->SetChecked(false);
    EXPECT_EQ(Box->State(), cbsUnchecked);
    EXPECT_EQ(CheckPixels(), unchecked);
    EXPECT_EQ(Clicks, 0) << "the action's Checked fires no OnClick";
    EXPECT_EQ(Executed, 0);
}

TEST_F(TuiCheckBoxActionTest, AGrayedBoxOrOneCheckedOnItsOwnDoesNotFollow) {
    Box->Properties().SetAllowGrayed(true);
    Box->SetAction(Action);
    Box->SetState(cbsGrayed);
    Action->SetChecked(true);
    EXPECT_EQ(Box->State(), cbsGrayed);
    Box->SetState(cbsUnchecked);
    Action->SetChecked(false);
    Action->SetChecked(true);
    EXPECT_EQ(Box->State(), cbsChecked) << "showing the action's Checked again, it follows again";
}

TEST_F(TuiCheckBoxActionTest, ClickingTheBoxRunsTheAction) {
    Box->SetOnClick(nullptr);
    Box->SetAction(Action);
    EXPECT_EQ(ClickCheck(), cbsChecked);
    EXPECT_EQ(Executed, 1);
    Action->SetEnabled(false);
    EXPECT_FALSE(Box->Enabled());
}

TEST(CheckBoxForm, AStateReadWithTheFormWinsOverTheActionsChecked) {
    auto form = ui_test::CreateTestForm();
    auto* action = new vcl::TCustomAction(form.get());
    TuiCheckBox* box = nullptr;
    vcl::TFormLoader loader(*form);
    loader.Add(TuiCheckBox::StaticClass(), u"Stated", u"", [&](rtl::TComponent& component) {
        box = &static_cast<TuiCheckBox&>(component);
        box->SetState(cbsChecked);
        box->SetAction(action);
    });
    loader.Finish();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->State(), cbsChecked);
    action->SetChecked(true);
    action->SetChecked(false);
    EXPECT_EQ(box->State(), cbsUnchecked) << "once loaded, the box follows the action";
}

} // namespace
} // namespace ui
