// The panel styles' content on a painted bar: a text panel against the system's own DrawTextW, images that the list
// does not hold, the keyboard-state cells following the keyboard as the timer reads it, and the indicator lights.

#include "rtl/WindowsApi.h"
#include "tests/support/ui/MessagePump.h"
#include "tests/ui/core/graphics/GraphicsTestSupport.h"
#include "tests/ui/pagecontrol/statusbar/StatusBarTestSupport.h"
#include "ui/core/graphics/uiCanvas.h"
#include "ui/core/graphics/uiSharedCanvases.h"
#include "ui/pagecontrol/statusbar/uxStatusBarContainerPanelStyle.h"
#include "ui/pagecontrol/statusbar/uxStatusBarIndicatorPanelStyles.h"
#include "ui/pagecontrol/statusbar/uxStatusBarTextPanelStyle.h"
#include "vcl/graphics/Font.h"
#include "vcl/graphics/images/Bitmap.h"
#include "vcl/imagelists/ImageList.h"

#include <array>
#include <gtest/gtest.h>
#include <set>
#include <tuple>

namespace ui {
namespace {

using ui_test::AddApplicationPanels;
using ui_test::ApplicationBarWidth;
using ui_test::ShowStatusBarForm;
using ui_test::TDibSurface;

// Text drawn by the system in rect of a surface filled with the button face, in font and color.
std::unique_ptr<TDibSurface> SystemText(const vcl::TSize& size, vcl::TFont& font, vcl::TColor color,
                                        const rtl::UnicodeString& text, vcl::TRect rect, UINT flags) {
    // The surface is sized like the painted bar and filled with the button face, so pixels compare
    // one to one with the bar's.
    auto surface = std::make_unique<TDibSurface>(size.cx, size.cy);
    surface->Fill(vcl::clBtnFace);
    HGDIOBJ previous = SelectObject(surface->DC(), font.Handle());
    SetTextColor(surface->DC(), ui_test::Rgb(color));
    // A transparent background means only the glyphs change pixels and the button face around them
    // stays.
    SetBkMode(surface->DC(), TRANSPARENT);
    RECT r{rect.Left, rect.Top, rect.Right, rect.Bottom};
    // On Windows char16_t and wchar_t have the same size, so the text's buffer passes to DrawTextW
    // as it is.
    DrawTextW(surface->DC(), reinterpret_cast<LPCWSTR>(text.c_str()), static_cast<int>(text.size()), &r, flags);
    SelectObject(surface->DC(), previous);
    // GDI may batch drawing, so it is flushed before the DIB's pixels are read.
    GdiFlush();
    return surface;
}

// Counts differing pixels over the whole rectangle and reports the count once, instead of one
// failure per pixel.
void ExpectSamePixels(const TDibSurface& actual, const TDibSurface& expected, const vcl::TRect& rect,
                      const char* what) {
    int differing = 0;
    for (int y = rect.Top; y < rect.Bottom; ++y) {
        for (int x = rect.Left; x < rect.Right; ++x) {
            differing += actual.Pixel(x, y) != expected.Pixel(x, y) ? 1 : 0;
        }
    }
    EXPECT_EQ(differing, 0) << what;
}

// The text pixels of rect (those not in the button face) with their colours, placed relative to their bounds, so two
// drawings of one caption compare equal wherever each centred it.
std::set<std::tuple<int, int, vcl::TColor>> TextShape(const TDibSurface& surface, const vcl::TRect& rect) {
    // Seeds past the rectangle's far corner, so a rectangle without text leaves them there and
    // returns an empty set.
    std::set<std::tuple<int, int, vcl::TColor>> pixels;
    int left = rect.Right;
    int top = rect.Bottom;
    // The first pass finds the leftmost and the topmost text pixels separately, and these may be
    // two different pixels.
    for (int y = rect.Top; y < rect.Bottom; ++y) {
        for (int x = rect.Left; x < rect.Right; ++x) {
            if (surface.Pixel(x, y) != ui_test::Rgb(vcl::clBtnFace)) {
                left = std::min(left, x);
                top = std::min(top, y);
            }
        }
    }
    for (int y = rect.Top; y < rect.Bottom; ++y) {
        for (int x = rect.Left; x < rect.Right; ++x) {
            if (surface.Pixel(x, y) != ui_test::Rgb(vcl::clBtnFace)) {
                // Example: a pixel at (360, 8) with left 357 and top 5 is stored as (3, 3, its
                // colour).
                pixels.insert({x - left, y - top, surface.Pixel(x, y)});
            }
        }
    }
    return pixels;
}

TEST(uxStatusBarPanelStyles, ASmartPathPanelDrawsAsTheSystemDoes) {
    auto host = ShowStatusBarForm(ApplicationBarWidth);
    TuxStatusBar& bar = *host.Bar;
    AddApplicationPanels(bar);
    // Wide characters and an "&" test both the path ellipsis and that no prefix underline is
    // drawn.
    const rtl::UnicodeString path = u"C:\\用户\\财务部\\二〇二六年十二月\\销售清单&发票\\开票明细.xlsx";
    bar.Panels().Item(1).SetText(path);
    const auto& style = static_cast<const TuxStatusBarTextPanelStyle&>(*bar.Panels().Item(1).PanelStyle());
    // The style's text flags are pinned to the value this comparison was built for, so the
    // expected drawing below still applies.
    ASSERT_EQ(style.TextFlags(), 0x2064);
    const auto surface = ui_test::PaintStatusBar(bar);

    // From the application layout, the second panel's cell starts at 352 + 2 = 354 and is 122
    // wide. Its 1-pixel bevel leaves 355 to 475, on rows 3 to 19 of the 20-high bar.
    const vcl::TRect content{355, 3, 475, 19};
    const vcl::TRect textRect{357, 3, 473, 19};
    const auto expected = SystemText({ApplicationBarWidth, 20}, style.Font(), style.Font().Color(), path, textRect,
                                     DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_PATH_ELLIPSIS | DT_NOPREFIX);
    // The whole content must match, including the 2-pixel margins beside the text.
    ExpectSamePixels(*surface, *expected, content, "the path panel's content");
    // Rules out both drawings being empty, which would also match.
    EXPECT_FALSE(ui_test::AllPixelsAre(*surface, textRect, ui_test::Rgb(vcl::clBtnFace))) << "some text shows";
}

TEST(uxStatusBarPanelStyles, AnImageTheListDoesNotHoldIsLeftOut) {
    auto host = ShowStatusBarForm(300);
    TuxStatusBar& bar = *host.Bar;
    std::unique_ptr<vcl::TImageList, rtl::TComponentDeleter> images(new vcl::TImageList(nullptr, 16, 16));
    vcl::TBitmap strip;
    strip.SetSize(48, 16);
    strip.Canvas().Brush().SetColor(vcl::clRed);
    strip.Canvas().FillRect({0, 0, 48, 16});
    // One 48 by 16 strip in a 16 by 16 list gives three images, which the next line asserts.
    images->Add(strip, nullptr);
    ASSERT_EQ(images->Count(), 3);
    bar.SetImages(images.get());
    TuxStatusBarPanel& panel = bar.CreatePanel();
    panel.SetText(u"Ready");
    auto& style = static_cast<TuxStatusBarTextPanelStyle&>(*panel.PanelStyle());

    const auto plain = ui_test::PaintStatusBar(bar);
    // Index 5 is past the three images, so the paint must be the same as with no image.
    style.SetImageIndex(5);
    EXPECT_EQ(ui_test::PaintStatusBar(bar)->Pixels(), plain->Pixels());
    style.SetImageIndex(2);
    const auto withImage = ui_test::PaintStatusBar(bar);
    // Image 2 is painted as the 16 by 16 square at x 2 to 18, y 3 to 19.
    EXPECT_TRUE(ui_test::AllPixelsAre(*withImage, {2, 3, 18, 19}, ui_test::Rgb(vcl::clRed)));
    bar.SetImages(nullptr);
    EXPECT_EQ(ui_test::PaintStatusBar(bar)->Pixels(), plain->Pixels());
}

// The keyboard as SetKeyboardState leaves it, with the bytes of the given keys replaced.
void SetKeys(std::initializer_list<std::pair<uint8_t, uint8_t>> keys) {
    // The current state is read first, so every key not listed keeps its byte. SetKeyboardState
    // sets the calling thread's state.
    std::array<BYTE, 256> state{};
    GetKeyboardState(state.data());
    for (const auto& [key, value] : keys) {
        state[key] = value;
    }
    SetKeyboardState(state.data());
}

// Refresh answers true only when the byte it reads differs from LastState. The key starts with
// LastState 0, and the byte is set back to 0 at the end so later tests start with Scroll Lock off.
TEST(uxStatusBarKeyboardStateWatchedKey, ARefreshTellsAChangedStateByteOnce) {
    SetKeys({{VK_SCROLL, 0}});
    TuxStatusBarKeyboardStateWatchedKey key{VK_SCROLL, 0};
    EXPECT_FALSE(key.Refresh());
    SetKeys({{VK_SCROLL, 0x01}});
    EXPECT_TRUE(key.Refresh());
    EXPECT_EQ(key.LastState, 0x01);
    EXPECT_FALSE(key.Refresh()) << "the same byte read again";
    // 0x81 differs from 0x01 only in the pressed bit, and that change alone is reported.
    SetKeys({{VK_SCROLL, 0x81}});
    EXPECT_TRUE(key.Refresh()) << "held down";
    EXPECT_EQ(key.LastState, 0x81);
    SetKeys({{VK_SCROLL, 0}});
}

class uxStatusBarKeyboardState : public testing::Test {
protected:
    // The watched keys are cleared before the bar exists, so the style starts with every key off.
    // A second panel follows, so the keyboard panel is not the bar's last one.
    void SetUp() override {
        SetKeys({{VK_CAPITAL, 0}, {VK_NUMLOCK, 0}, {VK_SCROLL, 0}, {VK_INSERT, 0}});
        Host = ShowStatusBarForm(400);
        Panel = &Host.Bar->CreatePanel();
        Panel->SetPanelStyleClassName(u"TuxStatusBarKeyboardStatePanelStyle");
        Style = static_cast<TuxStatusBarKeyboardStatePanelStyle*>(Panel->PanelStyle());
        Host.Bar->CreatePanel();
    }
    // Resets the keys that these tests turn on.
    void TearDown() override { SetKeys({{VK_CAPITAL, 0}, {VK_INSERT, 0}}); }

    // The wider caption's text width plus 4 + 2. For example, a caption measured at 30 gives a
    // cell of 36.
    int CellWidth(rtl::UnicodeStringView caption1, rtl::UnicodeStringView caption2) {
        TuiScreenCanvas canvas;
        canvas.SetFont(Style->Font());
        return std::max(canvas.GetTextWidth(caption1), canvas.GetTextWidth(caption2)) + 4 + 2;
    }

    // The cell of the key at position index (CAPS, NUM, SCRL, INS/OVR) inside its bevel.
    vcl::TRect CellContent(int index) {
        const int widths[] = {CellWidth(u"CAPS", u"CAPS"), CellWidth(u"NUM", u"NUM"), CellWidth(u"SCRL", u"SCRL"),
                              CellWidth(u"OVR", u"INS")};
        int left = 0;
        for (int i = 0; i < index; ++i) {
            // Each earlier cell plus the 2-pixel gap between cells. If CAPS is 36 wide, NUM's cell
            // starts at 38 and its content at 39.
            left += widths[i] + 2;
        }
        // Content is inset 1 pixel on each side, on rows 3 to 19 of the 20-high bar.
        return {left + 1, 3, left + widths[index] - 1, 19};
    }

    // The caption as the library draws a centred line in the style's font and color, on the button face.
    std::unique_ptr<ui_test::TCanvasOnSurface> ExpectedCaption(int index, rtl::UnicodeStringView caption,
                                                               vcl::TColor color) {
        // Sized like the bar and filled with the button face, so the shapes compare with the
        // painted cell.
        auto expected = std::make_unique<ui_test::TCanvasOnSurface>(400, 20);
        expected->Surface.Fill(vcl::clBtnFace);
        expected->Canvas.SetFont(Style->Font());
        expected->Canvas.Font().SetColor(color);
        // A clear brush means DrawText changes only glyph pixels, which TextShape picks out from
        // the button face.
        expected->Canvas.Brush().SetStyle(vcl::bsClear);
        expected->Canvas.DrawText(caption, CellContent(index), tfAlignHCenter | tfAlignVCenter | tfSingleLine);
        GdiFlush();
        return expected;
    }

    ui_test::TStatusBarForm Host;
    TuxStatusBarPanel* Panel = nullptr;
    TuxStatusBarKeyboardStatePanelStyle* Style = nullptr;
};

TEST_F(uxStatusBarKeyboardState, EachKeyHasACellOfItsWiderCaption) {
    // Four cells and the three 2-pixel gaps between them.
    const int expected = CellWidth(u"CAPS", u"CAPS") + CellWidth(u"NUM", u"NUM") + CellWidth(u"SCRL", u"SCRL") +
                         CellWidth(u"OVR", u"INS") + 3 * 2;
    EXPECT_EQ(Panel->Width(), expected);
    EXPECT_EQ(Host.Bar->ViewInfo().Widths()[0], expected) << "no bevel allowance: each cell has its own";
    // Paint, then recalculate, to show that painting leaves no measurement behind.
    ui_test::PaintStatusBar(*Host.Bar);
    Host.Bar->Recalculate();
    EXPECT_EQ(Panel->Width(), expected) << "measured the same after a paint";
    // With only Num Lock watched, the panel is just that key's cell, with no gaps.
    Style->SetKeyboardStates({uxksNumLock});
    EXPECT_EQ(Panel->Width(), CellWidth(u"NUM", u"NUM"));
}

TEST_F(uxStatusBarKeyboardState, CapsFollowsTheToggleButNotWhileHeld) {
    const vcl::TColor fontColor = Style->Font().Color();
    // A lit key is drawn in the font colour and an unlit one in clBtnShadow. Comparing shapes
    // ignores where the text was centred.
    const auto check = [&](bool on, const char* what) {
        const auto surface = ui_test::PaintStatusBar(*Host.Bar);
        const auto expected = ExpectedCaption(0, u"CAPS", on ? fontColor : vcl::clBtnShadow);
        const auto shape = TextShape(*surface, CellContent(0));
        EXPECT_FALSE(shape.empty()) << what;
        EXPECT_EQ(shape, TextShape(expected->Surface, CellContent(0))) << what;
    };
    // The style polls the keyboard on a timer: each step waits for the poll to see the keys.
    const auto capsOnAfterPoll = [&](bool on) {
        return ui_test::PumpUntil([&] { return Style->IsKeyOn(uxksCapsLock) == on; });
    };
    check(false, "off at first");
    SetKeys({{VK_CAPITAL, 0x01}});
    EXPECT_TRUE(capsOnAfterPoll(true));
    check(true, "toggled on");
    // 0x81 holds the toggle bit with the key pressed, and the cell must show it off while the key
    // is held.
    SetKeys({{VK_CAPITAL, 0x81}});
    EXPECT_TRUE(capsOnAfterPoll(false));
    check(false, "held down");
    SetKeys({{VK_CAPITAL, 0x01}});
    EXPECT_TRUE(capsOnAfterPoll(true));
    check(true, "released");
}

TEST_F(uxStatusBarKeyboardState, InsertShowsInsOrOvr) {
    const vcl::TColor fontColor = Style->Font().Color();
    auto surface = ui_test::PaintStatusBar(*Host.Bar);
    // Off shows INS in clBtnShadow, and once the poll sees Insert on, OVR shows in the font
    // colour.
    EXPECT_EQ(TextShape(*surface, CellContent(3)),
              TextShape(ExpectedCaption(3, u"INS", vcl::clBtnShadow)->Surface, CellContent(3)))
        << "INS while off";
    SetKeys({{VK_INSERT, 0x01}});
    EXPECT_TRUE(ui_test::PumpUntil([&] { return Style->IsKeyOn(uxksInsert); }));
    surface = ui_test::PaintStatusBar(*Host.Bar);
    EXPECT_EQ(TextShape(*surface, CellContent(3)),
              TextShape(ExpectedCaption(3, u"OVR", fontColor)->Surface, CellContent(3)))
        << "OVR while on";
}

TEST(uxStatusBarStateIndicators, TheLightsSitInARowWithTheirSpacing) {
    auto host = ShowStatusBarForm(300);
    TuxStatusBar& bar = *host.Bar;
    TuxStatusBarPanel& panel = bar.CreatePanel();
    panel.SetPanelStyleClassName(u"TuxStatusBarStateIndicatorPanelStyle");
    auto& style = static_cast<TuxStatusBarStateIndicatorPanelStyle&>(*panel.PanelStyle());
    const TuxStatusBarStateIndicatorType types[] = {sitRed, sitPurple, sitGreen};
    for (TuxStatusBarStateIndicatorType type : types) {
        style.Indicators().Add().SetIndicatorType(type);
    }
    // The hidden middle light takes no space: the width is 4 + 2 × (17 + 4) + 2 = 48.
    style.Indicators().Item(1).SetVisible(false);
    bar.CreatePanel();
    EXPECT_EQ(panel.Width(), 4 + 2 * (17 + 4) + 2);

    const auto surface = ui_test::PaintStatusBar(bar);
    // Content from x 1, y 3 to 19; the lights are 8 high, so they start at y 7.
    for (int light = 0; light < 2; ++light) {
        const vcl::TBitmap& bitmap = style.Indicators().Item(light == 0 ? 0 : 2).Bitmap();
        ASSERT_EQ(bitmap.Width(), 17);
        ASSERT_EQ(bitmap.Height(), 8);
        const int left = 1 + 4 + light * (17 + 4);
        ui_test::TCanvasOnSurface expected(17, 8);
        // DrawGraphic takes a non-const bitmap, while Bitmap() returns a const reference.
        expected.Canvas.DrawGraphic(0, 0, const_cast<vcl::TBitmap&>(bitmap));
        GdiFlush();
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 17; ++x) {
                ASSERT_EQ(surface->Pixel(left + x, 7 + y), expected.Surface.Pixel(x, y))
                    << light << ": " << x << "," << y;
            }
        }
    }
    // A pixel near the middle of the first, red light, checked against a fixed colour so that a
    // wrong bitmap cannot match itself.
    EXPECT_EQ(surface->Pixel(1 + 4 + 8, 7 + 4), vcl::TColor{0x2838E8}) << "the red light's face";
}

TEST(uxStatusBarContainer, TheContainerFillsItsPanelAndItsChildrenFillIt) {
    auto host = ShowStatusBarForm(400);
    TuxStatusBar& bar = *host.Bar;
    TuxStatusBarPanel& panel = bar.CreatePanel();
    panel.SetWidth(100);
    panel.SetPanelStyleClassName(u"TuxStatusBarContainerPanelStyle");
    auto& style = static_cast<TuxStatusBarContainerPanelStyle&>(*panel.PanelStyle());
    TuxStatusBarContainerControl* container = style.Container();
    ASSERT_NE(container, nullptr);
    // The bar is the container's parent window, while the form owns it.
    EXPECT_EQ(container->Parent(), &bar);
    EXPECT_EQ(container->Owner(), host.Form.get());
    auto* child = new TuxStatusBarContainerControl(host.Form.get());
    child->SetParent(container);
    bar.CreatePanel();

    ui_test::PaintStatusBar(bar);
    // The 100-wide panel at x 0 leaves 1 to 101 inside its bevel, on rows 3 to 19, and the child
    // fills the container's 100 by 16.
    EXPECT_EQ(container->BoundsRect(), (vcl::TRect{1, 3, 101, 19})) << "inside the panel's bevel";
    EXPECT_EQ(child->BoundsRect(), (vcl::TRect{0, 0, 100, 16}));

    // The container's visibility follows the panel's, both ways.
    panel.SetVisible(false);
    EXPECT_FALSE(container->Visible());
    panel.SetVisible(true);
    EXPECT_TRUE(container->Visible());

    // Freeing the container takes the panel's style with it.
    rtl::TComponent::Free(container);
    EXPECT_EQ(panel.PanelStyle(), nullptr);
    EXPECT_EQ(panel.GetRealWidth(), 100);
}

} // namespace
} // namespace ui
