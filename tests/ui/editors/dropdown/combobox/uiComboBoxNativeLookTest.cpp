// A combo box value painted in the native look with no control: which theme part frames it, in which state and over
// which rectangle, for an editable and a list-only combo box on the newer and the older themes, and what the fill
// leaves inside that frame; a theme without buttons frames a list-only combo box as an edit field.

#include "tests/support/ui/GeometryPrinting.h"
#include "tests/ui/core/SystemInfoDouble.h"
#include "tests/ui/core/themes/ThemeApiDouble.h"
#include "tests/ui/editors/framework/EditorPaintingSupport.h"
#include "ui/core/geometry/uiGeometry.h"
#include "ui/core/painters/uiLookAndFeels.h"
#include "ui/editors/dropdown/combobox/uiComboBoxProperties.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace ui {
namespace {

using ui_test::Rgb;
using ui_test::TCanvasSurface;

constexpr vcl::TRect nativeComboBounds{0, 0, 80, 24};

bool LiesInRect(const vcl::TRect& rect, int x, int y) {
    return x >= rect.Left && x < rect.Right && y >= rect.Top && y < rect.Bottom;
}

// A native combo box of the list style, calculated for nativeComboBounds with the pointer at mouse and painted on
// white.
struct TNativeComboBox {
    TuiComboBoxProperties Properties{nullptr};
    TuiEditStyle Style{nullptr, false};
    std::unique_ptr<TuiCustomEditViewData> ViewData;
    std::unique_ptr<TuiCustomEditViewInfo> ViewInfo = Properties.CreateViewInfo();
    std::unique_ptr<TCanvasSurface> On = std::make_unique<TCanvasSurface>(90, 30);

    TNativeComboBox(TuiEditDropDownListStyle listStyle, vcl::TPoint mouse, bool native = true, bool inplace = false) {
        Style.SetIgnoresDefaultController(true);
        Style.SetTransparentBorder(false);
        Style.SetColor(vcl::clYellow);
        Style.LookAndFeel().SetNativeStyle(native);
        Properties.SetDropDownListStyle(listStyle);
        ViewData = Properties.CreateViewData(Style, inplace);
        ViewData->Calculate(On->Canvas, nativeComboBounds, false, *ViewInfo, {}, std::nullopt, mouse);
        ViewInfo->Paint(On->Canvas);
    }
};

// The theme's own drawing of part over rect on a white surface, clipped to nativeComboBounds as the editor's is.
std::unique_ptr<TCanvasSurface> ClippedThemeDrawing(TuxThemedObjectType type, int32_t part, int32_t state,
                                                    const vcl::TRect& rect) {
    auto on = std::make_unique<TCanvasSurface>(90, 30);
    on->Canvas.IntersectClipArea(nativeComboBounds);
    UxTheme().DrawThemeBackground(OpenThemeOfType(type), on->Surface.DC(), part, state, rect);
    return on;
}

class uiComboBoxNativeLook : public testing::Test {
protected:
    void SetUp() override {
        if (!AreVisualStylesActive({totEdit, totComboBox, totButton})) {
            GTEST_SKIP() << "visual styles are not active";
        }
    }
};

TEST_F(uiComboBoxNativeLook, TheFrameIsTheThemePartOfTheListStyleAndTheFillIsLeftInside) {
    const vcl::TRect grown{-1, -1, 81, 25};
    const vcl::TRect editField{3, 3, 76, 21};
    const struct {
        uint32_t Windows;
        TuiEditDropDownListStyle ListStyle;
        vcl::TPoint Mouse;
        TuxThemedObjectType Theme;
        int32_t Part;
        vcl::TRect Frame;
        // Where the fill shows; nullopt: the client rectangle.
        std::optional<vcl::TRect> Content;
    } cases[] = {
        {6, lsFixedList, {-1, -1}, totButton, 1, grown, vcl::TRect{}},
        {6, lsFixedList, {30, 10}, totButton, 1, grown, vcl::TRect{}},
        {6, lsEditList, {-1, -1}, totEdit, 6, nativeComboBounds, editField},
        {6, lsEditFixedList, {30, 10}, totEdit, 6, nativeComboBounds, editField},
        {5, lsFixedList, {-1, -1}, totEdit, 1, nativeComboBounds, std::nullopt},
        {5, lsEditList, {-1, -1}, totEdit, 1, nativeComboBounds, editField},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "Windows " << c.Windows << ", list style " << static_cast<int>(c.ListStyle)
                                        << ", mouse " << c.Mouse.X);
        const ui_test::TPinnedSystemInfo windows({uxPlatformWinNT, c.Windows, 1});
        ui_test::TThemeApiDouble theme;
        const TNativeComboBox combo(c.ListStyle, c.Mouse);
        const TuiCustomEditViewInfo& info = *combo.ViewInfo;
        ASSERT_TRUE(info.NativeStyle);
        EXPECT_EQ(info.ThemeState, c.Mouse.X < 0 ? 1 : 2) << "the state follows the pointer";
        ASSERT_FALSE(theme.DrawnBackgrounds.empty());
        const ui_test::TThemeApiDouble::TDrawnBackground& frame = theme.DrawnBackgrounds.front();
        EXPECT_EQ(frame.Theme, OpenThemeOfType(c.Theme));
        EXPECT_EQ(frame.Part, c.Part);
        EXPECT_EQ(frame.State, info.ThemeState);
        EXPECT_EQ(frame.Rect, c.Frame);

        const vcl::TRect content = c.Content.value_or(info.ClientRect);
        const auto drawn = ClippedThemeDrawing(c.Theme, c.Part, info.ThemeState, c.Frame);
        const vcl::TRect button = info.Buttons(0).Bounds;
        for (int y = 0; y < nativeComboBounds.Bottom; ++y) {
            for (int x = 0; x < nativeComboBounds.Right; ++x) {
                if (LiesInRect(button, x, y)) {
                    continue;
                }
                const vcl::TColor expected =
                    LiesInRect(content, x, y) ? Rgb(info.BackgroundColor) : drawn->Surface.Pixel(x, y);
                ASSERT_EQ(combo.On->Surface.Pixel(x, y), expected) << x << "," << y;
            }
        }
    }
}

// On the newer themes the face of a list-only combo box takes the pointer's state and its drop-down stays normal; an
// editable combo box's drop-down, and any drop-down before Windows 6, is hot itself.
TEST_F(uiComboBoxNativeLook, AListOnlyComboBoxsDropDownStaysNormalUnderThePointerOnTheNewerThemes) {
    const vcl::TPoint onDropDown{nativeComboBounds.Right - 5, 12};
    const struct {
        uint32_t Windows;
        TuiEditDropDownListStyle ListStyle;
        int32_t DropDownState;
    } cases[] = {{6, lsFixedList, 1}, {6, lsEditList, 2}, {5, lsFixedList, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "Windows " << c.Windows << ", list style " << static_cast<int>(c.ListStyle));
        const ui_test::TPinnedSystemInfo windows({uxPlatformWinNT, c.Windows, 1});
        const TNativeComboBox combo(c.ListStyle, onDropDown);
        const TuiEditButtonViewInfo& dropDown = combo.ViewInfo->Buttons(0);
        ASSERT_EQ(dropDown.State, ebvsHot);
        EXPECT_EQ(dropDown.ThemeState, c.DropDownState);
    }
}

// Without a theme for buttons a list-only combo box on the newer themes is an edit field: the edit border part with
// the fill inside it, not an unpainted face.
TEST_F(uiComboBoxNativeLook, WithoutAButtonThemeAListOnlyComboBoxIsFramedAsAnEditField) {
    const ui_test::TPinnedSystemInfo windows7({uxPlatformWinNT, 6, 1});
    ui_test::TThemeApiDouble theme;
    theme.HiddenClasses = {u"Button"};
    const TNativeComboBox combo(lsFixedList, {-1, -1});
    ASSERT_FALSE(theme.DrawnBackgrounds.empty());
    EXPECT_EQ(theme.DrawnBackgrounds.front().Theme, OpenThemeOfType(totEdit));
    EXPECT_EQ(theme.DrawnBackgrounds.front().Part, 6);
    EXPECT_EQ(theme.DrawnBackgrounds.front().Rect, nativeComboBounds);
    const TuiCustomEditViewInfo& info = *combo.ViewInfo;
    const vcl::TRect field = InflateRectBy(nativeComboBounds, -2, -2);
    EXPECT_EQ(combo.On->Surface.Pixel(field.Left, field.Top), Rgb(info.BackgroundColor));
    EXPECT_EQ(combo.On->Surface.Pixel(info.Buttons(0).Bounds.Left - 1, field.Bottom - 1), Rgb(info.BackgroundColor));
    const auto drawn = ClippedThemeDrawing(totEdit, 6, info.ThemeState, nativeComboBounds);
    EXPECT_EQ(combo.On->Surface.Pixel(0, 10), drawn->Surface.Pixel(0, 10));
    EXPECT_EQ(combo.On->Surface.Pixel(1, 10), drawn->Surface.Pixel(1, 10));
}

// The text of a standalone native combo box reaches one pixel under its drop-down's edge, whatever its list style; a
// cell, another look, or a theme without the edit field's class keeps the text left of the drop-down.
TEST_F(uiComboBoxNativeLook, AStandaloneNativeComboBoxsTextTakesOneMorePixelOnTheRight) {
    const struct {
        const char* Name;
        TuiEditDropDownListStyle ListStyle;
        bool Native;
        bool Inplace;
        bool HideEditTheme;
        int32_t Overlap;
    } cases[] = {
        {"list only", lsFixedList, true, false, false, 1},    {"editable", lsEditList, true, false, false, 1},
        {"in place", lsEditList, true, true, false, 0},       {"standard look", lsFixedList, false, false, false, 0},
        {"no edit theme", lsFixedList, true, false, true, 0},
    };
    for (const uint32_t windows : {5u, 6u}) {
        const ui_test::TPinnedSystemInfo system({uxPlatformWinNT, windows, 1});
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.Name << ", Windows " << windows);
            ui_test::TThemeApiDouble theme;
            if (c.HideEditTheme) {
                theme.HiddenClasses = {u"Edit"};
            }
            const TNativeComboBox combo(c.ListStyle, {-1, -1}, c.Native, c.Inplace);
            const TuiCustomEditViewInfo& info = *combo.ViewInfo;
            ASSERT_EQ(info.ButtonCount(), 1);
            EXPECT_EQ(info.ClientRect.Right, info.Buttons(0).Bounds.Left + c.Overlap);
        }
    }
}

} // namespace
} // namespace ui
