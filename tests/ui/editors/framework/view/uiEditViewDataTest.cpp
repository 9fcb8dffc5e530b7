// The view data's layout of one value: border extents, buttons in the client area, their states and visibility,
// the button style a border implies and the size an editor needs.

#include "ui/editors/framework/view/uiEditViewData.h"

#include "tests/support/ui/GeometryPrinting.h"
#include "tests/ui/editors/framework/EditorPaintingSupport.h"
#include "ui/core/painters/uiLookAndFeels.h"
#include "ui/core/themes/uxThemeManager.h"
#include "vcl/graphics/images/Bitmap.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

using ui_test::TCanvasSurface;
using ui_test::TPaintedEditor;

// The default single border costs one pixel on each side. A shadow adds three more on the right
// and bottom, giving {1,1,4,4}.
TEST(uiEditViewData, ASingleBorderTakesOnePixelAndAShadowThreeMore) {
    TPaintedEditor editor;
    EXPECT_EQ(editor.ViewData->GetBorderExtent(), (vcl::TRect{1, 1, 1, 1}));
    editor.Style.SetShadow(true);
    EXPECT_EQ(editor.ViewData->GetBorderExtent(), (vcl::TRect{1, 1, 4, 4}));
    editor.Style.SetShadow(false);
    // Leaving out the right and bottom edges makes those sides zero. A 3D border then doubles the
    // remaining sides to 2.
    editor.Style.SetEdges({bLeft, bTop});
    EXPECT_EQ(editor.ViewData->GetBorderExtent(), (vcl::TRect{1, 1, 0, 0}));
    editor.Style.SetBorderStyle(ebs3D);
    EXPECT_EQ(editor.ViewData->GetBorderExtent(), (vcl::TRect{2, 2, 0, 0}));
    // A transparent border reserves space on the sides left out of the edges too, so right and
    // bottom become 2 as well.
    editor.Style.SetTransparentBorder(true);
    EXPECT_EQ(editor.ViewData->GetBorderExtent(), (vcl::TRect{2, 2, 2, 2}));
}

// Drawn by the visual styles, every border but none is the theme's frame of two pixels; the shadow still adds.
TEST(uiEditViewData, ANativeBorderIsTheThemesTwoPixelFrame) {
    TPaintedEditor editor;
    editor.Style.LookAndFeel().SetNativeStyle(true);
    // This checks that the look really resolves to native before the extents are measured;
    // otherwise the cases would measure the plain borders.
    ASSERT_TRUE(TuiCustomEditViewData::IsNativeStyle(editor.Style.LookAndFeel())) << "visual styles are on under Wine";
    const struct {
        TuiEditBorderStyle Border;
        vcl::TRect Extent;
    } cases[] = {{ebsSingle, {2, 2, 2, 2}}, {ebsThick, {2, 2, 2, 2}}, {ebsFlat, {2, 2, 2, 2}}, {ebsNone, {0, 0, 0, 0}}};
    for (const auto& [border, extent] : cases) {
        editor.Style.SetBorderStyle(border);
        EXPECT_EQ(editor.ViewData->GetBorderExtent(), extent) << int(border);
    }
    editor.Style.SetBorderStyle(ebsSingle);
    editor.Style.SetShadow(true);
    // Under the theme a shadow adds nothing, unlike the plain single border, which gave {1,1,4,4}.
    EXPECT_EQ(editor.ViewData->GetBorderExtent(), (vcl::TRect{2, 2, 2, 2})) << "no shadow under the theme";
}

TEST(uiEditViewData, InPlaceTheHostsOffsetsAreTheExtents) {
    // Passing true builds the editor in place, inside a host. The host's content offsets then
    // replace both the border and the client extents, and the shadow set on the style is ignored.
    TPaintedEditor editor(true);
    editor.Style.SetShadow(true);
    editor.ViewData->InplaceContentOffsets = {2, 3, 4, 5};
    EXPECT_EQ(editor.ViewData->GetBorderExtent(), (vcl::TRect{2, 3, 4, 5}));
    EXPECT_EQ(editor.ViewData->GetClientExtent(), (vcl::TRect{2, 3, 4, 5}));
    TCanvasSurface on(60, 30);
    editor.Calculate(on.Canvas, {0, 0, 50, 20});
    // BorderRect is the bounds inset by the offsets: {0+2, 0+3, 50-4, 20-5} = {2,3,46,15}. In
    // place, the style's border and shadow are reported as none and off.
    EXPECT_EQ(editor.ViewInfo->BorderRect, (vcl::TRect{2, 3, 46, 15}));
    EXPECT_EQ(editor.ViewInfo->EditBorderStyle, ebsNone);
    EXPECT_FALSE(editor.ViewInfo->Shadow);
}

TEST(uiEditViewData, ButtonsSitInsideTheBorderAndNarrowTheClientArea) {
    TPaintedEditor editor;
    // Right-aligned buttons are laid out from the right border in list order. The second ends
    // rightmost at 79 and starts at 79-20 = 59; the first then spans 59-17 = 42 to 59.
    editor.Properties.Buttons().Add().SetWidth(17);
    editor.Properties.Buttons().Add().SetWidth(20);
    TuiEditButton& left = editor.Properties.Buttons().Add();
    left.SetWidth(10);
    // The left-aligned button starts right after the one-pixel border, at x 1, and is 10 wide.
    // Being alone on its side, it is both leftmost and rightmost.
    left.SetLeftAlignment(true);
    TCanvasSurface on(100, 30);
    editor.Calculate(on.Canvas, {0, 0, 80, 22});
    const TuiCustomEditViewInfo& info = *editor.ViewInfo;
    ASSERT_EQ(info.ButtonCount(), 3);
    EXPECT_EQ(info.Buttons(1).Bounds, (vcl::TRect{59, 1, 79, 21}));
    EXPECT_EQ(info.Buttons(0).Bounds, (vcl::TRect{42, 1, 59, 21}));
    EXPECT_EQ(info.Buttons(2).Bounds, (vcl::TRect{1, 1, 11, 21}));
    EXPECT_TRUE(info.Buttons(1).Rightmost);
    EXPECT_TRUE(info.Buttons(0).Leftmost);
    EXPECT_TRUE(info.Buttons(2).Leftmost && info.Buttons(2).Rightmost);
    // The client area is what lies between the buttons, x 11 to 42, inside the one-pixel border at
    // the top and bottom.
    EXPECT_EQ(info.ClientRect, (vcl::TRect{11, 1, 42, 21}));
    EXPECT_EQ(info.GetPartRect(ephtText), (vcl::TRect{11, 1, 42, 21}));
    // ButtonIndex keeps the button's position in the properties' list, not its laid-out order.
    EXPECT_EQ(info.Buttons(0).ButtonIndex, 0);
    EXPECT_EQ(info.Buttons(2).ButtonIndex, 2);
}

// A picture that draws its captions twice as large.
class TDoubleCaptionViewInfo : public TuiCustomEditViewInfo {
public:
    // This doubles whatever font size the canvas carries when the view info prepares it for
    // caption text.
    void AdjustTextParams(TuiCanvas& canvas) override { canvas.Font().SetSize(canvas.Font().Size() * 2); }
};

// A text button is as wide as its caption in the font the picture draws it in.
TEST(uiEditViewData, ATextButtonIsMeasuredInTheFontThePictureDrawsItIn) {
    TPaintedEditor editor;
    TuiEditButton& button = editor.Properties.Buttons().Add();
    button.SetKind(bkText);
    button.SetCaption(u"Browse");
    TCanvasSurface on(300, 60);
    const vcl::TRect bounds{0, 0, 280, 40};
    editor.Calculate(on.Canvas, bounds);
    // plain is the button width laid out with the standard view info, taken before the second
    // calculation into the doubling picture.
    const int32_t plain = editor.ViewInfo->Buttons(0).Bounds.Width();
    TDoubleCaptionViewInfo doubled;
    // Calculating directly into a custom view info lets the measurement use that picture's
    // AdjustTextParams. It passes no shift state and no mouse button, with the pointer off at
    // {-1,-1}.
    editor.ViewData->Calculate(on.Canvas, bounds, false, doubled, {}, std::nullopt, {-1, -1});
    on.Canvas.SetFont(editor.Style.Font());
    // Both text widths are measured the way the button is: first the style font, then the doubling
    // applied on top.
    const int32_t plainText = on.Canvas.GetTextWidth(u"Browse");
    doubled.AdjustTextParams(on.Canvas);
    const int32_t doubledText = on.Canvas.GetTextWidth(u"Browse");
    ASSERT_GT(doubledText, plainText);
    // Only the caption grows, so the two widths must differ by exactly the growth of the text;
    // padding and frame stay the same.
    EXPECT_EQ(doubled.Buttons(0).Bounds.Width() - plain, doubledText - plainText);
}

TEST(uiEditViewData, ButtonsOnlyEditorsStretchTheirButtons) {
    TPaintedEditor editor;
    // In mode 1 the buttons fill the whole inside of the border, from x 1 to 41, leaving no client
    // area. The 40 pixels are shared 14 and 26, with the wider button getting more.
    editor.Properties.SetButtonsOnlyMode(1);
    editor.Properties.Buttons().Add().SetWidth(10);
    editor.Properties.Buttons().Add().SetWidth(20);
    TCanvasSurface on(60, 30);
    editor.Calculate(on.Canvas, {0, 0, 42, 20});
    EXPECT_EQ(editor.ViewInfo->Buttons(0).Bounds, (vcl::TRect{1, 1, 15, 19}));
    EXPECT_EQ(editor.ViewInfo->Buttons(1).Bounds, (vcl::TRect{15, 1, 41, 19}));
}

TEST(uiEditViewData, HiddenButtonsFollowTheTransparencyAndTheState) {
    TPaintedEditor editor;
    editor.Properties.Buttons().Add().SetWidth(15);
    // The second button is hidden by its own visible flag in every case, so at most one button is
    // ever counted.
    editor.Properties.Buttons().Add().SetVisible(false);
    TCanvasSurface on(60, 30);
    const vcl::TPoint inside{5, 5};
    const vcl::TPoint outside{-1, -1};
    // Hide-inactive shows the buttons only while the editor is focused. Hide-unselected also shows
    // them while the pointer is over the editor. With none they are always shown.
    const struct {
        TuiEditButtonTransparency Transparency;
        bool Focused;
        vcl::TPoint Mouse;
        int32_t Expected;
    } cases[] = {
        {ebtNone, false, outside, 1},           {ebtHideInactive, false, outside, 0},
        {ebtHideInactive, false, inside, 0},    {ebtHideInactive, true, outside, 1},
        {ebtHideUnselected, false, outside, 0}, {ebtHideUnselected, false, inside, 1},
        {ebtHideUnselected, true, outside, 1},
    };
    for (const auto& c : cases) {
        editor.Style.SetButtonTransparency(c.Transparency);
        editor.ViewData->Focused = c.Focused;
        // {5,5} lies inside the 50 by 20 bounds and {-1,-1} outside, and the pointer position
        // alone decides whether the editor counts as hovered.
        editor.Calculate(on.Canvas, {0, 0, 50, 20}, c.Mouse);
        EXPECT_EQ(editor.ViewInfo->ButtonCount(), c.Expected)
            << int(c.Transparency) << " " << c.Focused << " " << c.Mouse.X;
    }
}

TEST(uiEditViewData, ButtonStatesFollowTheMouse) {
    TPaintedEditor editor;
    editor.Properties.Buttons().Add().SetWidth(15);
    TCanvasSurface on(60, 30);
    const vcl::TRect bounds{0, 0, 50, 20};
    // {40,10} falls in the 15-pixel button at the right of the 50-wide bounds, so the button turns
    // hot and HotIndex points at it.
    editor.Calculate(on.Canvas, bounds, {40, 10});
    EXPECT_EQ(editor.ViewInfo->Buttons(0).State, ebvsHot);
    EXPECT_EQ(editor.ViewInfo->HotIndex, 0);
    EXPECT_TRUE(editor.ViewInfo->HasHotButton());
    // A left button held down with the left shift state at the same point presses the button and
    // captures the mouse.
    editor.ViewData->Calculate(on.Canvas, bounds, false, *editor.ViewInfo, {vcl::ssLeft}, vcl::mbLeft, {40, 10});
    EXPECT_EQ(editor.ViewInfo->Buttons(0).State, ebvsPressed);
    EXPECT_EQ(editor.ViewInfo->PressedIndex, 0);
    EXPECT_TRUE(editor.ViewInfo->ButtonCaptured);
    // Moving the pointer to {10,10}, over the text, returns the button to normal.
    editor.Calculate(on.Canvas, bounds, {10, 10});
    EXPECT_EQ(editor.ViewInfo->Buttons(0).State, ebvsNormal);
    // Disabled overrides hot even with the pointer over the button.
    editor.ViewData->Enabled = false;
    editor.Calculate(on.Canvas, bounds, {40, 10});
    EXPECT_EQ(editor.ViewInfo->Buttons(0).State, ebvsDisabled);
    editor.ViewData->Enabled = true;
    // The state handler's answer replaces the computed state, so a button under no pointer still
    // reports disabled.
    editor.ViewInfo->OnGetButtonState = [](TuiCustomEditViewInfo&, TuiEditButtonViewInfo&,
                                           TuiEditButtonVisualState& state) { state = ebvsDisabled; };
    editor.Calculate(on.Canvas, bounds, {10, 10});
    EXPECT_EQ(editor.ViewInfo->Buttons(0).State, ebvsDisabled);
}

TEST(uiEditViewData, TheButtonStyleFollowsTheBorderOrInPlaceTheLook) {
    TPaintedEditor standalone;
    const struct {
        TuiEditBorderStyle Border;
        TuiEditButtonStyle Expected;
    } borders[] = {{ebsNone, btsSimple}, {ebsSingle, btsHotFlat},      {ebsThick, bts3D},         {ebsFlat, btsFlat},
                   {ebs3D, bts3D},       {ebsUltraFlat, btsUltraFlat}, {ebsOffice11, btsOffice11}};
    for (const auto& c : borders) {
        standalone.Style.SetBorderStyle(c.Border);
        EXPECT_EQ(standalone.ViewData->GetButtonStyle(), c.Expected) << int(c.Border);
    }
    // An explicit button style overrides the one derived from the border.
    standalone.Style.SetButtonStyle(btsFlat);
    EXPECT_EQ(standalone.ViewData->GetButtonStyle(), btsFlat);

    // In place, the look-and-feel kind picks the style instead: standard gives 3D, and the other
    // kinds give the style of the same name.
    TPaintedEditor inplace(true);
    const struct {
        TuiLookAndFeelKind Kind;
        TuiEditButtonStyle Expected;
    } looks[] = {{lfFlat, btsFlat}, {lfStandard, bts3D}, {lfUltraFlat, btsUltraFlat}, {lfOffice11, btsOffice11}};
    for (const auto& c : looks) {
        inplace.Style.LookAndFeel().SetKind(c.Kind);
        EXPECT_EQ(inplace.ViewData->GetButtonStyle(), c.Expected) << int(c.Kind);
    }
}

TEST(uiEditViewData, TheSizeOfAnEditorIsItsFrameRaisedToItsButtons) {
    TPaintedEditor editor;
    TCanvasSurface on(60, 30);
    // With no buttons and no value, the size is just the one-pixel frame on each side, 2 by 2.
    EXPECT_EQ(editor.ViewData->GetEditSize(on.Canvas, rtl::Variant(), {}), (vcl::TSize{2, 2}));
    TuiEditButton& button = editor.Properties.Buttons().Add();
    button.SetKind(bkGlyph);
    button.Glyph().SetSize(16, 16);
    // The glyph's 16 pixels, the client extent's 2 and the button frame's 2 make 20.
    const vcl::TSize size = editor.ViewData->GetEditSize(on.Canvas, rtl::Variant(), {});
    EXPECT_EQ(size.cy, 20);
    // The button comes out as wide as it is tall, 20, and the frame adds 2 to the width.
    EXPECT_EQ(size.cx, 2 + 20);
    // With 10 in the third field of the size properties, the width comes back as 10 instead of the
    // computed 22.
    EXPECT_EQ(editor.ViewData->GetEditSize(on.Canvas, rtl::Variant(), {-1, 0, 10}).cx, 10);
}

// Sized for its glyph, an editor shows the glyph whole: inside a themed button's margins too, and under a skin,
// whose buttons take the whole height inside the border.
TEST(uiEditViewData, AnEditorSizedForItsGlyphButtonShowsTheGlyphWhole) {
    const struct {
        const char* Look;
        bool Native;
        const char16_t* Skin;
    } cases[] = {{"plain", false, u""}, {"native", true, u""}, {"skinned", false, u"Office2007Blue"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Look);
        TPaintedEditor editor;
        editor.Style.LookAndFeel().SetNativeStyle(c.Native);
        editor.Style.LookAndFeel().SetSkinName(c.Skin);
        TuiEditButton& button = editor.Properties.Buttons().Add();
        button.SetKind(bkGlyph);
        button.Glyph().SetSize(16, 16);
        TCanvasSurface on(80, 60);
        // The editor is laid out at exactly the size it asked for, so any margin left out of the
        // measure would clip the glyph.
        const vcl::TSize size = editor.ViewData->GetEditSize(on.Canvas, rtl::Variant(), {});
        editor.Calculate(on.Canvas, {0, 0, size.cx, size.cy});
        ASSERT_EQ(editor.ViewInfo->ButtonCount(), 1);
        const TuiEditButtonViewInfo& shown = editor.ViewInfo->Buttons(0);
        vcl::TRect content = shown.Bounds;
        // A native button holds its glyph inside the theme's content rectangle, so that rectangle,
        // not the full bounds, must give 16 pixels.
        if (shown.Native) {
            UxTheme().GetThemeBackgroundContentRect(OpenThemeOfType(totButton), nullptr, 1, 1, shown.Bounds, content);
        }
        EXPECT_GE(content.Bottom - content.Top, 16);
        // Under a skin the height is exact because the button fills the inside of the border: 16
        // plus one border pixel above and one below.
        if (c.Skin[0] != u'\0') {
            EXPECT_EQ(size.cy, 16 + 2) << "the glyph and the one-pixel border";
        }
    }
}

// A buttons-only editor is a line of text and its content offsets tall: four pixels standalone, two in a cell and
// three in a cell whose buttons the theme draws.
TEST(uiEditViewData, AButtonsOnlyEditorIsALineOfTextAndItsContentOffsetsTall) {
    // Offsets is the expected height of the content offsets. The expected width is 3 in every
    // case.
    const struct {
        bool Inplace;
        bool Native;
        bool Buttons;
        int32_t Offsets;
    } cases[] = {{false, false, true, 4},
                 {false, true, true, 4},
                 {true, false, true, 2},
                 {true, true, true, 3},
                 {true, true, false, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "in place " << c.Inplace << ", native " << c.Native << ", buttons "
                                        << c.Buttons);
        TPaintedEditor editor(c.Inplace);
        editor.Style.LookAndFeel().SetNativeStyle(c.Native);
        if (c.Buttons) {
            editor.Properties.Buttons().Add();
        }
        // In place the offsets drop from 4 to 2, except with native style and buttons, where they
        // are 3.
        EXPECT_EQ(editor.ViewData->GetContentOffsetsSize(), (vcl::TSize{3, c.Offsets}));
        // Only in-place editors with buttons go on to the buttons-only height check.
        if (!c.Inplace || !c.Buttons) {
            continue;
        }
        editor.Properties.SetButtonsOnlyMode(1);
        TCanvasSurface on(60, 30);
        on.Canvas.SetFont(editor.Style.Font());
        // A line is measured as the height of sample text in the style's font, the same font set
        // on the canvas the editor is sized with.
        const int32_t line = on.Canvas.GetTextHeight(u"Zg");
        EXPECT_EQ(editor.ViewData->GetEditSize(on.Canvas, rtl::Variant(), {}).cy, line + c.Offsets);
    }
}

} // namespace
} // namespace ui
