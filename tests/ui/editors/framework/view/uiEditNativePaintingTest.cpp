// A native-style editor painted through the visual-styles theme, compared with the theme API's own drawing of the
// same parts: the newer edit border and combo drop-down parts on Windows 6.1, the older ones on Windows XP.

#include "rtl/WindowsApi.h"
#include "tests/ui/core/SystemInfoDouble.h"
#include "tests/ui/editors/framework/EditorPaintingSupport.h"
#include "ui/core/painters/uiLookAndFeels.h"
#include "ui/core/themes/uxThemeManager.h"
#include "ui/editors/framework/view/uiEditViewInfo.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

using ui_test::Rgb;
using ui_test::TCanvasSurface;
using ui_test::TPaintedEditor;

// nativeBounds is 80 by 24 at the origin, and every surface here is 90 by 30, so a white margin is
// left right and below; the first test's loops walk exactly these 80 by 24 pixels.
constexpr vcl::TRect nativeBounds{0, 0, 80, 24};

// The theme's own drawing of part over rect on a white surface.
std::unique_ptr<TCanvasSurface> ThemeDrawing(TuxThemedObjectType type, int32_t part, int32_t state,
                                             const vcl::TRect& rect) {
    // The reference surface has the same 90 by 30 size as the editor's, so pixel coordinates
    // compare one to one.
    auto on = std::make_unique<TCanvasSurface>(90, 30);
    // This draws through the theme API straight onto the surface's device context, without the
    // editor, so the result is the expected picture for that part and state.
    UxTheme().DrawThemeBackground(OpenThemeOfType(type), on->Surface.DC(), part, state, rect);
    return on;
}

// The test is half-open: Right and Bottom are excluded, as in the pixel loops. For {2,2,78,22}, x
// 78 falls outside.
bool PointIn(const vcl::TRect& rect, int x, int y) {
    return x >= rect.Left && x < rect.Right && y >= rect.Top && y < rect.Bottom;
}

// The fixture editor has the native look switched on and one drop-down button, which is the
// pairing the tests compare with the combo-box theme.
struct TNativeEditor : TPaintedEditor {
    TNativeEditor() {
        Style.LookAndFeel().SetNativeStyle(true);
        Properties.Buttons().Add().SetKind(bkDown);
    }
};

class uiEditNativePainting : public testing::Test {
protected:
    // The test is skipped rather than failed when the edit or combo-box theme is not in use,
    // because every test here depends on those themes.
    void SetUp() override {
        if (!AreVisualStylesActive({totEdit, totComboBox})) {
            GTEST_SKIP() << "visual styles are not active";
        }
    }
};

TEST_F(uiEditNativePainting, TheNewerThemeFramesTheFieldAndDrawsTheDropDownOverTheWholeHeight) {
    // The reported system version is pinned to 6.1 for this scope, and that selects the newer
    // parts checked below.
    const ui_test::TPinnedSystemInfo windows7({uxPlatformWinNT, 6, 1});
    TNativeEditor editor;
    const auto on = editor.Paint(nativeBounds, 90, 30);
    const TuiCustomEditViewInfo& info = *editor.ViewInfo;
    ASSERT_TRUE(info.NativeStyle);
    ASSERT_EQ(info.ButtonCount(), 1);
    const TuiEditButtonViewInfo& button = info.Buttons(0);
    // With the newer parts the button has the combo look and covers the whole height, 0 to 24,
    // ending at the right edge at 80. With no pointer or focus, the editor and the button both
    // report state 1.
    EXPECT_TRUE(button.ComboLook);
    EXPECT_EQ(button.ThemePart, 6);
    EXPECT_EQ(button.ThemeState, 1);
    EXPECT_EQ(button.Bounds.Top, 0);
    EXPECT_EQ(button.Bounds.Bottom, 24);
    EXPECT_EQ(button.Bounds.Right, 80);
    EXPECT_EQ(info.ThemeState, 1);

    // frame is the edit part drawn over the whole bounds, and dropDown is the combo part over the
    // button alone. Each editor pixel is checked against whichever of the two applies.
    const auto frame = ThemeDrawing(totEdit, 6, 1, nativeBounds);
    const auto dropDown = ThemeDrawing(totComboBox, 6, 1, button.Bounds);
    // The field is the bounds less the two-pixel theme frame on each side: {0,0,80,24} inset by 2
    // gives {2,2,78,22}.
    const vcl::TRect field{2, 2, 78, 22};
    int compared = 0;
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 80; ++x) {
            // The button is tested first because it overlaps the frame on the right. A partly
            // transparent button blends with what lies beneath, so its pixels are not compared.
            if (PointIn(button.Bounds, x, y)) {
                if (!button.PartlyTransparent) {
                    ASSERT_EQ(on->Surface.Pixel(x, y), dropDown->Surface.Pixel(x, y)) << x << "," << y;
                }
            } else if (!PointIn(field, x, y)) {
                // compared counts the frame pixels actually checked, so the loop cannot pass with
                // every pixel falling into the other branches.
                ASSERT_EQ(on->Surface.Pixel(x, y), frame->Surface.Pixel(x, y)) << x << "," << y;
                ++compared;
            } else {
                // Inside the frame and outside the button, the editor fills with the window
                // colour.
                ASSERT_EQ(on->Surface.Pixel(x, y), Rgb(vcl::clWindow)) << x << "," << y;
            }
        }
    }
    EXPECT_GT(compared, 0);
}

TEST_F(uiEditNativePainting, BeforeWindows6TheButtonSitsInsideTheFieldsMargins) {
    // When pinned to 5.1 the older parts apply: part 1, with a button inset from the top and from
    // the right edge.
    const ui_test::TPinnedSystemInfo windowsXP({uxPlatformWinNT, 5, 1});
    TNativeEditor editor;
    const auto on = editor.Paint(nativeBounds, 90, 30);
    const TuiEditButtonViewInfo& button = editor.ViewInfo->Buttons(0);
    EXPECT_EQ(button.ThemePart, 1);
    EXPECT_GT(button.Bounds.Top, 0);
    EXPECT_LT(button.Bounds.Right, 80);
    if (!button.PartlyTransparent) {
        const auto dropDown = ThemeDrawing(totComboBox, 1, 1, button.Bounds);
        // One sample is enough here, two pixels into the button on row 10, to show that the older
        // combo part was drawn at that spot.
        EXPECT_EQ(on->Surface.Pixel(button.Bounds.Left + 2, 10), dropDown->Surface.Pixel(button.Bounds.Left + 2, 10));
    }
}

TEST_F(uiEditNativePainting, ThemeStatesFollowTheEditor) {
    const ui_test::TPinnedSystemInfo windows7({uxPlatformWinNT, 6, 1});
    TNativeEditor editor;
    TCanvasSurface on(90, 30);
    // The mouse at {75,10} lies over the button at the right edge, which gives state 2 to both the
    // editor and the button.
    editor.Calculate(on.Canvas, nativeBounds, {75, 10});
    EXPECT_EQ(editor.ViewInfo->ThemeState, 2);
    EXPECT_EQ(editor.ViewInfo->Buttons(0).ThemeState, 2);
    // Focus alone moves the editor to state 5. Disabling then overrides focus and gives 4 to both
    // the editor and the button.
    editor.ViewData->Focused = true;
    editor.Calculate(on.Canvas, nativeBounds);
    EXPECT_EQ(editor.ViewInfo->ThemeState, 5);
    editor.ViewData->Enabled = false;
    editor.Calculate(on.Canvas, nativeBounds);
    EXPECT_EQ(editor.ViewInfo->ThemeState, 4);
    EXPECT_EQ(editor.ViewInfo->Buttons(0).ThemeState, 4);
    // Painting twice gives the same pixels.
    const auto first = editor.Paint(nativeBounds, 90, 30);
    const auto second = editor.Paint(nativeBounds, 90, 30);
    EXPECT_EQ(first->Surface.Pixels(), second->Surface.Pixels());
}

// A drop-down whose face the program draws itself gets no theme part, so its arrow is drawn over that face.
TEST_F(uiEditNativePainting, ADropDownWithAFaceOfTheProgramsOwnShowsTheArrowOnIt) {
    const ui_test::TPinnedSystemInfo windows7({uxPlatformWinNT, 6, 1});
    TNativeEditor editor;
    // The handler paints the face lime and claims it. The null check skips calls that pass no
    // canvas, and handled is still set on them.
    editor.ViewInfo->OnDrawButtonBackground = [](TuiCustomEditViewInfo&, TuiCanvas* canvas, const vcl::TRect& face,
                                                 int32_t, bool& handled) {
        if (canvas != nullptr) {
            canvas->FillRectColor(face, vcl::clLime);
        }
        handled = true;
    };
    const auto on = editor.Paint(nativeBounds, 90, 30);
    const vcl::TRect button = editor.ViewInfo->Buttons(0).Bounds;
    int arrow = 0;
    int face = 0;
    for (int y = button.Top; y < button.Bottom; ++y) {
        for (int x = button.Left; x < button.Right; ++x) {
            // Pixels in the button text colour are counted as the arrow, and lime ones as the
            // face.
            arrow += on->Surface.Pixel(x, y) == Rgb(vcl::clBtnText) ? 1 : 0;
            face += on->Surface.Pixel(x, y) == Rgb(vcl::clLime) ? 1 : 0;
        }
    }
    // More than three arrow pixels shows an arrow was drawn. More face than arrow shows the arrow
    // sits on the program's face rather than replacing it.
    EXPECT_GT(arrow, 3);
    EXPECT_GT(face, arrow);
}

} // namespace
} // namespace ui
