// The container driven as a form shows it: frames of each border style painted into 32-bit DIBs and read back, the
// window region that cuts the transparent margin and the shadow's corners, hot tracking under the pointer, the focused
// and disabled styles, and the container's colour and font kept in its normal style.

#include "ui/core/controls/containers/uiContainer.h"

#include "rtl/WindowsApi.h"
#include "tests/support/ui/DibSurface.h"
#include "tests/support/ui/MessagePump.h"
#include "tests/support/ui/SyntheticInput.h"
#include "tests/support/ui/TestForms.h"
#include "tests/ui/core/SystemInfoDouble.h"
#include "tests/ui/core/graphics/GraphicsTestSupport.h"
#include "tests/ui/core/themes/ThemeApiDouble.h"
#include "ui/core/painters/uiLookAndFeels.h"
#include "ui/core/themes/uiDWMApi.h"
#include "ui/core/themes/uxUxTheme.h"
#include "vcl/graphics/Colors.h"
#include "vcl/graphics/GdiObjects.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

using ui_test::AllPixelsAre;
using ui_test::TDibSurface;

// A container that shows the state a native frame would take.
class TProbeContainer : public TuiContainer {
    // Apart from the class declaration, the probe only makes NativeBorderStateId public and reuses
    // the base constructors, so it paints and behaves as a plain container.
    RTL_DECLARE_CLASS(TProbeContainer, TuiContainer)
public:
    using TuiContainer::NativeBorderStateId;
    using TuiContainer::TuiContainer;
};

// Each test gets a 60 × 40 container at (20, 20) on a shown 300 × 200 form, with its window
// created.
class TuiContainerTest : public testing::Test {
protected:
    static constexpr int ContainerWidth = 60;
    static constexpr int ContainerHeight = 40;

    void SetUp() override {
        Form = ui_test::ShowNewTestForm(300, 200);
        Container = new TProbeContainer(Form.get());
        Container->SetParent(Form.get());
        Container->SetBounds(20, 20, ContainerWidth, ContainerHeight);
        // The border style, hot tracking and transparent border are fixed here, so the expected
        // frames and regions depend on the tests and not on the defaults.
        Container->Style().SetBorderStyle(cbsSingle);
        Container->Style().SetHotTrack(false);
        Container->Style().SetTransparentBorder(false);
        // The window must exist before the region queries, and pumping lets the messages from
        // creating it be handled first.
        Container->HandleNeeded();
        ui_test::ProcessPendingMessages();
    }

    // The container painted on a surface of its size filled with magenta; painting twice gives the same pixels.
    std::unique_ptr<TDibSurface> Painted() {
        auto surface = std::make_unique<TDibSurface>(ContainerWidth, ContainerHeight);
        // Painting twice and comparing the results checks that a paint leaves no state behind that
        // would change the next one.
        ui_test::PaintControl(*Container, *surface);
        TDibSurface again(ContainerWidth, ContainerHeight);
        ui_test::PaintControl(*Container, again);
        EXPECT_EQ(surface->Pixels(), again.Pixels());
        return surface;
    }

    // The window region's bounding box; empty without a region.
    vcl::TRect RegionBox() const {
        // An empty region serves only as a target for GetWindowRgn to copy into. GetWindowRgn
        // returns ERROR when the window has no region, which maps to an empty rectangle here.
        const vcl::TRegionHandle region(CreateRectRgn(0, 0, 0, 0));
        if (GetWindowRgn(Container->WindowHandle(), region.Get()) == ERROR) {
            return {};
        }
        RECT box;
        GetRgnBox(region.Get(), &box);
        return {box.left, box.top, box.right, box.bottom};
    }

    bool InRegion(int x, int y) const {
        const vcl::TRegionHandle region(CreateRectRgn(0, 0, 0, 0));
        // A point counts as inside only when a region exists, so a window without one answers
        // false everywhere.
        return GetWindowRgn(Container->WindowHandle(), region.Get()) != ERROR && PtInRegion(region.Get(), x, y);
    }

    // System colours such as clWindowFrame are turned into the RGB values that the DIB actually
    // holds.
    static vcl::TColor Rgb(vcl::TColor color) { return vcl::ColorToRGB(color); }

    ui_test::TFormPtr<vcl::TForm> Form;
    TProbeContainer* Container = nullptr;
};

TEST_F(TuiContainerTest, ASingleFrameLiesOnTheBounds) {
    // A one-pixel frame insets the border rectangle by one on each side: {1, 1, 59, 39}.
    EXPECT_EQ(Container->ViewInfo().BorderRect, (vcl::TRect{1, 1, ContainerWidth - 1, ContainerHeight - 1}));
    EXPECT_EQ(Container->ViewInfo().BorderWidth, 1);
    const auto surface = Painted();
    EXPECT_TRUE(AllPixelsAre(*surface, {0, 0, ContainerWidth, 1}, Rgb(vcl::clWindowFrame)));
    EXPECT_TRUE(AllPixelsAre(*surface, {0, 0, 1, ContainerHeight}, Rgb(vcl::clWindowFrame)));
    EXPECT_TRUE(AllPixelsAre(*surface, {1, 1, ContainerWidth - 1, ContainerHeight - 1}, Rgb(vcl::clWindow)));
    // Without a transparent border or shadow, the region covers the whole 60 × 40 bounds.
    EXPECT_EQ(RegionBox(), (vcl::TRect{0, 0, ContainerWidth, ContainerHeight}));
}

TEST_F(TuiContainerTest, ATransparentBorderKeepsAMarginTheRegionCutsAway) {
    Container->Style().SetTransparentBorder(true);
    // The transparent margin moves the frame in by one pixel, to row 1, and the border rectangle
    // to 2. The region {1, 1, 59, 39} then drops the outer pixel.
    EXPECT_EQ(Container->ViewInfo().BorderRect, (vcl::TRect{2, 2, ContainerWidth - 2, ContainerHeight - 2}));
    const auto surface = Painted();
    EXPECT_TRUE(AllPixelsAre(*surface, {1, 1, ContainerWidth - 1, 2}, Rgb(vcl::clWindowFrame)));
    EXPECT_TRUE(AllPixelsAre(*surface, {2, 2, ContainerWidth - 2, ContainerHeight - 2}, Rgb(vcl::clWindow)));
    EXPECT_EQ(RegionBox(), (vcl::TRect{1, 1, ContainerWidth - 1, ContainerHeight - 1}));
}

TEST_F(TuiContainerTest, AShadowFillsThreePixelsRightAndBelowAndTheRegionLeavesTwoCornersOut) {
    Container->Style().SetShadow(true);
    // The shadow takes three pixels on the right and bottom, so the frame ends at x = 57 and y =
    // 37, and the border rectangle is {1, 1, 56, 36}.
    const int right = ContainerWidth - 3;
    const int bottom = ContainerHeight - 3;
    EXPECT_EQ(Container->ViewInfo().BorderRect, (vcl::TRect{1, 1, right - 1, bottom - 1}));
    const auto surface = Painted();
    // The shadow bands start three pixels in from the top and left edges. As a result, the
    // top-right block (x 57–59, y 0–2) and the bottom-left block are not painted as shadow.
    EXPECT_TRUE(AllPixelsAre(*surface, {3, bottom, right, ContainerHeight}, Rgb(vcl::clBtnShadow)));
    EXPECT_TRUE(AllPixelsAre(*surface, {right, 3, ContainerWidth, ContainerHeight}, Rgb(vcl::clBtnShadow)));
    EXPECT_TRUE(AllPixelsAre(*surface, {0, 0, right, 1}, Rgb(vcl::clWindowFrame)));
    // (58, 38) lies in the bottom-right shadow and is kept, while (58, 1) and (1, 38) fall in the
    // cut corners.
    EXPECT_TRUE(InRegion(ContainerWidth - 2, ContainerHeight - 2));
    EXPECT_TRUE(InRegion(0, 0));
    EXPECT_FALSE(InRegion(ContainerWidth - 2, 1));  // top-right corner
    EXPECT_FALSE(InRegion(1, ContainerHeight - 2)); // bottom-left corner
}

// The container remembers the region it gave its window rather than asking the window each time: a window made anew
// has none and gets it again, and a region taken away by a style change is taken from the window too.
TEST_F(TuiContainerTest, TheWindowRegionFollowsTheStyleAndAWindowMadeAnew) {
    // The shadow's region leaves the top-right corner out.
    const auto cornerCut = [&] { return !RegionBox().IsEmpty() && !InRegion(ContainerWidth - 2, 1); };
    Container->Style().SetShadow(true);
    ui_test::ProcessPendingMessages();
    ASSERT_TRUE(cornerCut());
    Container->RecreateWnd();
    Container->HandleNeeded();
    ui_test::ProcessPendingMessages();
    ui_test::MouseMove(*Container, {30, 20});
    EXPECT_TRUE(cornerCut()) << "a window made anew";
    // Removing the shadow must also take the region off the window, and adding it again must
    // restore it.
    Container->Style().SetShadow(false);
    ui_test::ProcessPendingMessages();
    EXPECT_FALSE(cornerCut());
    Container->Style().SetShadow(true);
    ui_test::ProcessPendingMessages();
    EXPECT_TRUE(cornerCut());
}

TEST_F(TuiContainerTest, HotTrackingThickensTheFrameUnderThePointer) {
    Container->Style().SetHotTrack(true);
    // The pointer starts on the form outside the container, so the test begins from the non-hot
    // state.
    ui_test::MouseMove(*Form, {5, 5});
    ASSERT_EQ(Container->ViewInfo().BorderStyle, cbsSingle);
    ui_test::MouseMove(*Container, {30, 20});
    EXPECT_EQ(Container->ViewInfo().BorderStyle, cbsThick);
    EXPECT_EQ(Container->ViewInfo().BorderWidth, 2);
    EXPECT_EQ(&Container->ActiveStyle(), &Container->StyleHot());
    // The thick frame is two pixels wide, so the top two rows carry the frame colour.
    EXPECT_TRUE(AllPixelsAre(*Painted(), {0, 0, ContainerWidth, 2}, Rgb(vcl::clWindowFrame)));
    // A held button is no hovering.
    Container->UpdateAtPoint({30, 20}, 1, true, {vcl::ssLeft});
    EXPECT_EQ(Container->ViewInfo().BorderStyle, cbsSingle);
    Container->UpdateAtPoint({30, 20}, 0, true, {});
    EXPECT_EQ(Container->ViewInfo().BorderStyle, cbsThick);
    ui_test::MouseMove(*Form, {5, 5});
    // Leaving is noticed through queued messages, so the test pumps until the single border comes
    // back.
    EXPECT_TRUE(ui_test::PumpUntil([&] { return Container->ViewInfo().BorderStyle == cbsSingle; }));
    EXPECT_EQ(&Container->ActiveStyle(), &Container->Style());
}

TEST_F(TuiContainerTest, ATranslationChangeShowsTheStateAtThePointersPlace) {
    Container->Style().SetHotTrack(true);
    ui_test::MouseMove(*Container, {30, 20});
    ASSERT_EQ(Container->ViewInfo().BorderStyle, cbsThick);
    // The pointer leaves without a message reaching the container.
    const vcl::TPoint away = Form->ClientToScreen({250, 180});
    // SetCursorPos moves the real cursor, so the container's state can change only when
    // TranslationChanged asks where the pointer is now.
    SetCursorPos(away.X, away.Y);
    static_cast<IuxResourceStringsListener*>(Container)->TranslationChanged();
    EXPECT_EQ(Container->ViewInfo().BorderStyle, cbsSingle);
    EXPECT_EQ(&Container->ActiveStyle(), &Container->Style());
}

TEST_F(TuiContainerTest, AContainerGivesItsNormalStylesLookAndFeel) {
    Container->Style().LookAndFeel().SetKind(lfUltraFlat);
    // The interface is reached from a TControl pointer by dynamic_cast, as a caller holding only
    // the control would reach it.
    const auto* asked = dynamic_cast<const IuiLookAndFeelContainer*>(static_cast<vcl::TControl*>(Container));
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(&asked->GetLookAndFeelValue(), &Container->Style().LookAndFeel());
    EXPECT_EQ(asked->GetLookAndFeelValue().Kind(), lfUltraFlat);

    TuiControl plain(nullptr);
    // A plain TuiControl answers with its own LookAndFeel, not a style's.
    EXPECT_EQ(&static_cast<const IuiLookAndFeelContainer&>(plain).GetLookAndFeelValue(), &plain.LookAndFeel());
}

TEST_F(TuiContainerTest, AnUltraFlatFrameIsOneShadowPixelAndHighlightedWhenFocused) {
    Container->Style().SetBorderStyle(cbsUltraFlat);
    // An ultra-flat border resolves to a single one-pixel frame in button-shadow colour, which
    // focus turns to the highlight colour.
    EXPECT_EQ(Container->ViewInfo().BorderStyle, cbsSingle);
    EXPECT_EQ(Container->ViewInfo().BorderColor, vcl::clBtnShadow);
    EXPECT_TRUE(AllPixelsAre(*Painted(), {0, 0, ContainerWidth, 1}, Rgb(vcl::clBtnShadow)));
    Container->SetFocus();
    ui_test::ProcessPendingMessages();
    EXPECT_EQ(&Container->ActiveStyle(), &Container->StyleFocused());
    EXPECT_EQ(Container->ViewInfo().BorderColor, vcl::clHighlight);
    EXPECT_TRUE(AllPixelsAre(*Painted(), {0, 0, ContainerWidth, 1}, Rgb(vcl::clHighlight)));
}

TEST_F(TuiContainerTest, ADisabledContainerTakesTheDisabledStyle) {
    Container->SetEnabled(false);
    EXPECT_EQ(&Container->ActiveStyle(), &Container->StyleDisabled());
    EXPECT_EQ(Container->NativeBorderStateId(), 4);
    EXPECT_EQ(Container->ViewInfo().BackgroundColor, vcl::clBtnFace);
    EXPECT_EQ(Container->ViewInfo().BorderColor, vcl::clBtnShadow);
    EXPECT_TRUE(AllPixelsAre(*Painted(), {1, 1, ContainerWidth - 1, ContainerHeight - 1}, Rgb(vcl::clBtnFace)));
    Container->SetEnabled(true);
    EXPECT_EQ(Container->NativeBorderStateId(), 1);
}

TEST_F(TuiContainerTest, TheContainersColourAndFontLiveInItsNormalStyle) {
    Container->SetColor(vcl::clYellow);
    EXPECT_TRUE(Container->Style().AssignedValues().Contains(csvColor));
    EXPECT_EQ(Container->Style().Color(), vcl::clYellow);
    // The container's Color and its normal style's colour are the same value, whichever side sets
    // it.
    Container->Style().SetColor(vcl::clAqua);
    EXPECT_EQ(Container->Color(), vcl::clAqua);
    EXPECT_TRUE(AllPixelsAre(*Painted(), {1, 1, ContainerWidth - 1, ContainerHeight - 1}, Rgb(vcl::clAqua)));

    ASSERT_TRUE(Container->ParentFont());
    // Through ParentFont the form's -19 reaches the container and its style without marking
    // csvFont assigned.
    Form->Font().SetHeight(-19);
    EXPECT_EQ(Container->Font().Height(), -19);
    EXPECT_EQ(Container->Style().Font().Height(), -19);
    EXPECT_FALSE(Container->Style().AssignedValues().Contains(csvFont));
    // Setting the container's own font marks the font assigned and turns ParentFont off.
    Container->Font().SetHeight(-23);
    EXPECT_TRUE(Container->Style().AssignedValues().Contains(csvFont));
    EXPECT_EQ(Container->Style().Font().Height(), -23);
    EXPECT_FALSE(Container->ParentFont());
    // Turning ParentFont back on takes the form's -19 again and drops the assigned mark.
    Container->SetParentFont(true);
    EXPECT_EQ(Container->Font().Height(), -19);
    EXPECT_FALSE(Container->Style().AssignedValues().Contains(csvFont));
}

TEST_F(TuiContainerTest, AParentColourContainerPaintsInItsParentsColour) {
    Container->SetParentColor(true);
    // The form's lime reaches the background through ParentColor, without becoming an assigned
    // colour.
    Form->SetColor(vcl::clLime);
    EXPECT_EQ(Container->ViewInfo().BackgroundColor, vcl::clLime);
    EXPECT_FALSE(Container->Style().AssignedValues().Contains(csvColor));
    EXPECT_TRUE(AllPixelsAre(*Painted(), {1, 1, ContainerWidth - 1, ContainerHeight - 1}, Rgb(vcl::clLime)));
}

TEST_F(TuiContainerTest, ANativeFrameIsTheThemesBorderAroundItsContentRectangle) {
    Container->Style().LookAndFeel().SetNativeStyle(true);
    const TuiContainerViewInfo& view = Container->ViewInfo();
    ASSERT_TRUE(view.NativeStyle);
    EXPECT_EQ(view.NativeState, 1);
    // The native frame insets the border rectangle by two and needs no window region.
    EXPECT_EQ(view.BorderRect, (vcl::TRect{2, 2, ContainerWidth - 2, ContainerHeight - 2}));
    EXPECT_EQ(RegionBox(), vcl::TRect{}) << "the theme's frame needs no window region";

    const vcl::TRect bounds{0, 0, ContainerWidth, ContainerHeight};
    vcl::TRect content = bounds;
    // The theme's content rectangle for the edit part gives the frame thickness; the rows above
    // content.Top must be in the theme's border colour.
    UxTheme().GetThemeBackgroundContentRect(OpenThemeOfType(totEdit), nullptr, 1, 1, bounds, content);
    ASSERT_GT(content.Top, 0);
    const bool composition = IsDwmCompositionEnabled();
    uint32_t themeBorder = 0;
    // With desktop composition, the border colour comes from the list box theme; without it, from
    // the combo box theme. The query must succeed with 0.
    ASSERT_EQ(UxTheme().GetThemeColor(OpenThemeOfType(composition ? totListBox : totComboBox), composition ? 3 : 1, 1,
                                      3801, themeBorder),
              0);
    const auto surface = Painted();
    EXPECT_TRUE(AllPixelsAre(*surface, {0, 0, ContainerWidth, content.Top}, static_cast<vcl::TColor>(themeBorder)));
    EXPECT_TRUE(AllPixelsAre(*surface, content, Rgb(view.BackgroundColor)));

    Container->SetEnabled(false);
    EXPECT_EQ(Container->ViewInfo().NativeState, 4);
}

// An enabled native container is filled in the theme's fill colour of the edit field's background part: from
// Windows 6 on the background part (3), before it the text part (1); the bordered parts' colours are not its own.
TEST_F(TuiContainerTest, ANativeContainerTakesTheFillColourOfTheEditBackgroundPart) {
    constexpr int32_t fillColorProperty = 3802;
    const struct {
        uint32_t Windows;
        vcl::TColor Expected;
    } cases[] = {{6, vcl::clLime}, {5, vcl::clAqua}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "Windows " << c.Windows);
        const ui_test::TPinnedSystemInfo windows({uxPlatformWinNT, c.Windows, 1});
        ui_test::TThemeApiDouble theme;
        theme.PinnedColors = {{1, 1, fillColorProperty, static_cast<uint32_t>(vcl::clAqua)},
                              {3, 1, fillColorProperty, static_cast<uint32_t>(vcl::clLime)},
                              {6, 1, fillColorProperty, static_cast<uint32_t>(vcl::clRed)}};
        // Switching native style off and on makes the container build its view info again under
        // this case's pinned version and theme colours.
        Container->Style().LookAndFeel().SetNativeStyle(false);
        Container->Style().LookAndFeel().SetNativeStyle(true);
        const TuiContainerViewInfo& view = Container->ViewInfo();
        ASSERT_TRUE(view.NativeStyle);
        EXPECT_EQ(view.BackgroundColor, c.Expected);
        const auto surface = Painted();
        EXPECT_EQ(surface->Pixel(ContainerWidth / 2, ContainerHeight / 2), Rgb(c.Expected));
    }
}

TEST_F(TuiContainerTest, ScalingScalesTheBoundsAndTheFontTheStyleAssigns) {
    // The style assigns no font: only the bounds scale.
    Container->ChangeScale(120, 96);
    // Only the bounds scale: 60 × 120 / 96 = 75.
    EXPECT_EQ(Container->Width(), ContainerWidth * 120 / 96);
    EXPECT_FALSE(Container->Style().AssignedValues().Contains(csvFont));

    // Setting a size assigns the font, so the next ChangeScale scales it too: 8 × 120 / 96 = 10.
    Container->Font().SetSize(8);
    ASSERT_TRUE(Container->Style().AssignedValues().Contains(csvFont));
    Container->ChangeScale(120, 96);
    EXPECT_EQ(Container->Style().Font().Size(), 10);
    EXPECT_EQ(Container->Font().Size(), 10);
    // An equal pair of resolutions leaves the size at 10.
    Container->ChangeScale(96, 96);
    EXPECT_EQ(Container->Style().Font().Size(), 10);
}

TEST_F(TuiContainerTest, ASkinGivesTheFrameAndTheStateColoursUnlessTheStylesAssignThem) {
    Container->Style().SetBorderStyle(cbsFlat);
    Container->Style().LookAndFeel().SetSkinName(u"Blue");
    const TuiContainerViewInfo& view = Container->ViewInfo();
    const TuiCustomLookAndFeelPainterClass painter = view.Painter;
    ASSERT_NE(painter, nullptr);
    // The painter gives the frame and state colours: the unfocused border and state 2 here, and
    // the focused border and state 0 after SetFocus.
    EXPECT_EQ(view.BorderWidth, 1) << "a skin draws flat frames one pixel wide";
    EXPECT_EQ(view.BorderColor, painter->ContainerBorderColorFor(false));
    EXPECT_EQ(view.BackgroundColor, painter->EditorBackgroundColorForState(2));
    EXPECT_EQ(Container->EffectiveFont().Color(), painter->EditorTextColorForState(2));
    // The margin of the classic flat frame stays; the window region cuts its outer pixel away.
    EXPECT_EQ(RegionBox(), (vcl::TRect{1, 1, ContainerWidth - 1, ContainerHeight - 1}));
    const auto surface = Painted();
    EXPECT_EQ(surface->Pixel(1, 1), Rgb(view.BorderColor));
    EXPECT_EQ(surface->Pixel(ContainerWidth - 2, ContainerHeight - 2), Rgb(view.BorderColor));
    EXPECT_TRUE(AllPixelsAre(*surface, {2, 2, ContainerWidth - 2, ContainerHeight - 2}, Rgb(view.BackgroundColor)));

    Container->SetFocus();
    EXPECT_EQ(Container->ViewInfo().BorderColor, painter->ContainerBorderColorFor(true));
    EXPECT_EQ(Container->ViewInfo().BackgroundColor, painter->EditorBackgroundColorForState(0));

    // Colours the styles assign win over the skin's.
    Container->Style().SetColor(vcl::clLime);
    Container->Style().SetTextColor(vcl::clRed);
    // Colours that the style assigns win over the skin's state colours.
    EXPECT_EQ(Container->ViewInfo().BackgroundColor, vcl::clLime);
    EXPECT_EQ(Container->EffectiveFont().Color(), vcl::clRed);

    // An empty skin name removes the painter, and the flat frame goes back to two pixels.
    Container->Style().LookAndFeel().SetSkinName(u"");
    EXPECT_EQ(Container->ViewInfo().Painter, nullptr);
    EXPECT_EQ(Container->ViewInfo().BorderWidth, 2);
}

} // namespace
} // namespace ui
