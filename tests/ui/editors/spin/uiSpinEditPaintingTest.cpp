// The spin editor's buttons laid out and painted without a control: their places in the three arrangements, the
// fast buttons, the hit test, and the pixels of their borders, arrows and native separator.

#include "rtl/WindowsApi.h"
#include "tests/ui/core/SystemInfoDouble.h"
#include "tests/ui/editors/framework/EditorPaintingSupport.h"
#include "ui/core/geometry/uiArithmetic.h"
#include "ui/core/painters/uiLookAndFeels.h"
#include "ui/core/themes/uxThemeManager.h"
#include "ui/editors/framework/view/uiEditDrawing.h"
#include "ui/editors/spin/uiSpinEditProperties.h"
#include "ui/editors/spin/uiSpinEditViewData.h"
#include "ui/editors/spin/uiSpinEditViewInfo.h"

#include <functional>
#include <gtest/gtest.h>

namespace ui {
namespace {

using ui_test::Rgb;
using ui_test::TCanvasSurface;

// TPaintedSpinEditor puts properties, a style and view data together with no control behind them.
// It calculates a view info for these fixed 90 by 21 bounds on an offscreen canvas surface, and
// the tests then read button rectangles from the view info and pixels from the surface. InkIn
// reduces the pixels of one colour to a bounding box so that arrow sizes and embossing can be
// compared with ArrowSize. RimOf lists the edge pixels that are compared with the skin painter's
// own button. Button and the hit tests read only what the last Calculate produced, and Paint
// calculates again each time, so a style changed between paints takes effect.
constexpr vcl::TRect spinBounds{0, 0, 90, 21};

// Lifts the protected IsButtonWidthFixed into public view so that the layout tests can ask which
// button keeps a fixed width.
class TExposedSpinViewData : public TuiSpinEditViewData {
public:
    using TuiSpinEditViewData::IsButtonWidthFixed;
    using TuiSpinEditViewData::TuiSpinEditViewData;
};

// A spin editor with a single black border on a window-coloured background.
struct TPaintedSpinEditor {
    TuiSpinEditProperties Properties{nullptr};
    TuiEditStyle Style{nullptr, false};
    // Declared after Properties and Style because it is constructed from both, and members are
    // initialised in declaration order.
    TExposedSpinViewData ViewData{Properties, Style, false};
    // Created by the spin properties, which is what lets ViewInfo cast it to the spin view info.
    std::unique_ptr<TuiCustomEditViewInfo> Info = Properties.CreateViewInfo();

    // Only the style and button settings are fixed here; tests may change Style or ViewData
    // afterwards, since every Calculate reads them again. With fast false there are two buttons,
    // and with fast true there are four.
    explicit TPaintedSpinEditor(TuiSpinEditButtonsPosition position, bool fast = false) {
        Style.SetIgnoresDefaultController(true);
        Style.SetBorderStyle(ebsSingle);
        Style.SetBorderColor(vcl::clBlack);
        Style.SetColor(vcl::clWindow);
        Properties.SpinButtons().SetPosition(position);
        Properties.SpinButtons().SetShowFastButtons(fast);
    }
    // The static_cast performs no check and relies on Info coming from
    // TuiSpinEditProperties::CreateViewInfo.
    TuiSpinEditViewInfo& ViewInfo() const { return static_cast<TuiSpinEditViewInfo&>(*Info); }
    // Searches the slots by ButtonIndex because a button's slot need not equal its index. On a
    // miss it records a non-fatal failure and returns the whole bounds so the test can go on. The
    // reference points into Info and is only current until the next Calculate.
    const vcl::TRect& Button(int32_t index) const {
        for (int32_t slot = 0; slot < Info->ButtonCount(); ++slot) {
            if (Info->Buttons(slot).ButtonIndex == index) {
                return Info->Buttons(slot).Bounds;
            }
        }
        ADD_FAILURE() << "no button " << index;
        return Info->Bounds;
    }
    // The default pointer at -1, -1 lies outside spinBounds, so no button is calculated as hot.
    void Calculate(TuiCanvas& canvas, vcl::TPoint mouse = {-1, -1}) {
        ViewData.Calculate(canvas, spinBounds, false, *Info, {}, std::nullopt, mouse);
    }
    // Each call paints onto a new 100 by 30 surface, so two paints can be compared pixel for
    // pixel. Calculating first applies any pointer position or style change made since the last
    // paint.
    std::unique_ptr<TCanvasSurface> Paint(vcl::TPoint mouse = {-1, -1}) {
        auto on = std::make_unique<TCanvasSurface>(100, 30);
        Calculate(on->Canvas, mouse);
        Info->Paint(on->Canvas);
        return on;
    }
};

// Uses integer division, so spinBounds has its centre at 45, 10.
vcl::TPoint Centre(const vcl::TRect& rect) {
    return {(rect.Left + rect.Right) / 2, (rect.Top + rect.Bottom) / 2};
}

// The smallest rectangle inside area holding every pixel of colour; empty when there is none.
vcl::TRect InkIn(const ui_test::TDibSurface& surface, const vcl::TRect& area, vcl::TColor colour) {
    // A found pixel at x gives Right of x + 1, so at non-negative x a Right of zero means nothing
    // has been found yet. For example, ink at 3, 4 and then at 6, 2 grows to {3, 2, 7, 5}.
    vcl::TRect ink{};
    for (int y = area.Top; y < area.Bottom; ++y) {
        for (int x = area.Left; x < area.Right; ++x) {
            if (surface.Pixel(x, y) != Rgb(colour)) {
                continue;
            }
            ink = ink.Right == 0 ? vcl::TRect{x, y, x + 1, y + 1}
                                 : vcl::TRect{std::min(ink.Left, x), std::min(ink.Top, y), std::max(ink.Right, x + 1),
                                              std::max(ink.Bottom, y + 1)};
        }
    }
    return ink;
}

// The up button sits over the down button in one column at the right of the border rectangle, as
// wide as a horizontal scroll bar is high. An odd height splits into halves one pixel apart, for
// example 9 and 10.
TEST(uiSpinEditLayout, VerticalButtonsShareOneColumnAsWideAsAnEditButton) {
    TPaintedSpinEditor editor(sbpVert);
    TCanvasSurface on(100, 30);
    editor.Calculate(on.Canvas);
    const vcl::TRect up = editor.Button(sedUp);
    const vcl::TRect down = editor.Button(sedDown);
    const vcl::TRect client = editor.Info->BorderRect;
    EXPECT_EQ(up.Right, client.Right);
    EXPECT_EQ(up.Width(), GetSystemMetrics(SM_CYHSCROLL));
    EXPECT_EQ(down.Left, up.Left);
    EXPECT_EQ(down.Right, up.Right);
    EXPECT_EQ(up.Top, client.Top);
    EXPECT_EQ(down.Top, up.Bottom) << "up over down";
    EXPECT_EQ(down.Bottom, client.Bottom);
    EXPECT_LE(std::abs(up.Height() - down.Height()), 1) << "each half of the client height";
    EXPECT_EQ(editor.Info->ClientRect.Right, up.Left);
    EXPECT_GT(editor.ViewInfo().ArrowSize, 0);
    // In the vertical arrangement only the down button reports a fixed width.
    EXPECT_TRUE(editor.ViewData.IsButtonWidthFixed(sedDown));
    EXPECT_FALSE(editor.ViewData.IsButtonWidthFixed(sedUp));
}

TEST(uiSpinEditLayout, HorizontalButtonsStandBesideTheTextOrRightOfIt) {
    TCanvasSurface on(100, 30);
    TPaintedSpinEditor leftRight(sbpHorzLeftRight);
    leftRight.Calculate(on.Canvas);
    const vcl::TRect& client = leftRight.Info->BorderRect;
    // Each horizontal button is 4 * ArrowSize - 3 wide; an ArrowSize of 4 gives 13.
    const int32_t width = 4 * leftRight.ViewInfo().ArrowSize - 3;
    EXPECT_EQ(leftRight.Button(sedDown), (vcl::TRect{client.Left, client.Top, client.Left + width, client.Bottom}));
    EXPECT_EQ(leftRight.Button(sedUp), (vcl::TRect{client.Right - width, client.Top, client.Right, client.Bottom}));
    EXPECT_EQ(leftRight.Info->ClientRect.Left, client.Left + width) << "the text between them";
    EXPECT_EQ(leftRight.Info->ClientRect.Right, client.Right - width);
    EXPECT_FALSE(leftRight.ViewData.IsButtonWidthFixed(sedDown));

    // Reuses the left-right client rectangle, because both arrangements share spinBounds and the
    // same border.
    TPaintedSpinEditor right(sbpHorzRight);
    right.Calculate(on.Canvas);
    EXPECT_EQ(right.Button(sedUp).Right, client.Right);
    EXPECT_EQ(right.Button(sedDown).Right, right.Button(sedUp).Left);
    EXPECT_EQ(right.Button(sedDown).Width(), width);
}

// Fast buttons are MulDiv(width, 3, 2) wide, rounded to nearest, so a width of 13 gives 20 in each
// of the three arrangements.
TEST(uiSpinEditLayout, FastButtonsAreHalfAsWideAgainWithTwoArrows) {
    for (const TuiSpinEditButtonsPosition position : {sbpHorzLeftRight, sbpHorzRight, sbpVert}) {
        SCOPED_TRACE(position);
        TPaintedSpinEditor editor(position, true);
        const auto on = editor.Paint();
        ASSERT_EQ(editor.Info->ButtonCount(), 4);
        const int32_t width = 4 * editor.ViewInfo().ArrowSize - 3;
        const vcl::TRect fastUp = editor.Button(sedFastUp);
        const vcl::TRect fastDown = editor.Button(sedFastDown);
        EXPECT_EQ(fastUp.Width(), MulDiv(width, 3, 2));
        EXPECT_EQ(fastDown.Width(), MulDiv(width, 3, 2));
        EXPECT_EQ(fastUp.Right, editor.Info->BorderRect.Right);
        // Two arrows pointing along the row: twice the ink of one arrow of the same depth.
        const vcl::TRect twoArrows = InkIn(on->Surface, InflateRectBy(fastUp, -1, -1), vcl::clBtnText);
        // Two arrows side by side, each ArrowSize wide and 2 * ArrowSize - 1 high, so an ArrowSize
        // of 4 gives ink 8 by 7.
        EXPECT_EQ(twoArrows.Width(), 2 * editor.ViewInfo().ArrowSize);
        EXPECT_EQ(twoArrows.Height(), 2 * editor.ViewInfo().ArrowSize - 1);
    }
}

// For a part hit test the buttons count as text, while the border pixel 0, 0 and the point 95, 10
// beyond the 90 wide bounds hit nothing. GetButtonAt gives the slot, which is 1 for the up button.
TEST(uiSpinEditLayout, TheButtonsArePartOfTheEditorToAHitTest) {
    TPaintedSpinEditor editor(sbpVert);
    TCanvasSurface on(100, 30);
    editor.Calculate(on.Canvas);
    const TuiSpinEditViewInfo& info = editor.ViewInfo();
    EXPECT_EQ(info.GetPartAt(Centre(editor.Button(sedUp))), ephtText);
    EXPECT_EQ(info.GetPartAt({5, 10}), ephtText);
    EXPECT_EQ(info.GetPartAt({0, 0}), ephtNone) << "the border";
    EXPECT_EQ(info.GetPartAt({95, 10}), ephtNone);
    EXPECT_EQ(info.GetButtonAt(Centre(editor.Button(sedUp))), 1);
    EXPECT_EQ(info.GetPartRect(ephtText), info.BorderRect);
    EXPECT_EQ(info.GetPartRect(0), vcl::TRect{});
}

// In 3D style each button's outer edges are shadow. The down button's top row is button face
// because the column shares one middle line, drawn as the up button's bottom edge.
TEST(uiSpinEditPainting, ThreeDimensionalButtonsOfAColumnShareTheirMiddleLine) {
    TPaintedSpinEditor editor(sbpVert);
    editor.Style.SetButtonStyle(bts3D);
    const auto on = editor.Paint();
    const vcl::TRect up = editor.Button(sedUp);
    const vcl::TRect down = editor.Button(sedDown);
    const vcl::TPoint middle = Centre(up);
    EXPECT_EQ(on->Surface.Pixel(up.Left, middle.Y), Rgb(vcl::clBtnShadow));
    EXPECT_EQ(on->Surface.Pixel(up.Right - 1, middle.Y), Rgb(vcl::clBtnShadow));
    EXPECT_EQ(on->Surface.Pixel(middle.X, up.Top), Rgb(vcl::clBtnShadow));
    EXPECT_EQ(on->Surface.Pixel(middle.X, up.Bottom - 1), Rgb(vcl::clBtnShadow));
    EXPECT_EQ(on->Surface.Pixel(middle.X, down.Top), Rgb(vcl::clBtnFace)) << "the top edge in the button colour";
    EXPECT_EQ(on->Surface.Pixel(middle.X, down.Bottom - 1), Rgb(vcl::clBtnShadow));
    EXPECT_EQ(on->Surface.Pixel(down.Left, Centre(down).Y), Rgb(vcl::clBtnShadow));
    // The up arrow's apex is above its base; the down arrow's below.
    const vcl::TRect upArrow = InkIn(on->Surface, InflateRectBy(up, -1, -1), vcl::clBtnText);
    const vcl::TRect downArrow = InkIn(on->Surface, InflateRectBy(down, -1, -1), vcl::clBtnText);
    EXPECT_EQ(upArrow.Height(), editor.ViewInfo().ArrowSize);
    // A text-coloured centre of the top row with a blank top-left corner shows the triangle's apex
    // is at the top; the blank bottom-left corner of the down arrow places its base at the top.
    EXPECT_EQ(on->Surface.Pixel(Centre(upArrow).X, upArrow.Top), Rgb(vcl::clBtnText));
    EXPECT_NE(on->Surface.Pixel(upArrow.Left, upArrow.Top), Rgb(vcl::clBtnText));
    EXPECT_NE(on->Surface.Pixel(downArrow.Left, downArrow.Bottom - 1), Rgb(vcl::clBtnText));
}

// A disabled arrow has no text-coloured ink at all. Its highlight copy ends one pixel right of and
// below the shadow copy.
TEST(uiSpinEditPainting, ADisabledArrowIsEmbossed) {
    TPaintedSpinEditor editor(sbpHorzRight);
    editor.Style.SetButtonStyle(btsHotFlat);
    editor.ViewData.Enabled = false;
    const auto on = editor.Paint();
    const vcl::TRect inside = InflateRectBy(editor.Button(sedUp), -1, -1);
    const vcl::TRect shadow = InkIn(on->Surface, inside, vcl::clBtnShadow);
    const vcl::TRect highlight = InkIn(on->Surface, inside, vcl::clBtnHighlight);
    ASSERT_NE(shadow, vcl::TRect{});
    EXPECT_EQ(highlight.Right, shadow.Right + 1);
    EXPECT_EQ(highlight.Bottom, shadow.Bottom + 1);
    EXPECT_EQ(InkIn(on->Surface, inside, vcl::clBtnText), vcl::TRect{});
}

TEST(uiSpinEditPainting, AHotUltraFlatButtonInAHighlightedFrameDrawsOnlyTheEdgesItShares) {
    TPaintedSpinEditor editor(sbpVert);
    editor.Style.SetBorderStyle(ebsUltraFlat);
    editor.Style.SetButtonStyle(btsUltraFlat);
    // A first calculation on a throwaway surface finds the up button's centre, so that the pointer
    // can be placed on it for the painted pass.
    TCanvasSurface probe(100, 30);
    editor.Calculate(probe.Canvas);
    const vcl::TRect up = editor.Button(sedUp);
    const auto on = editor.Paint(Centre(up));
    // Slot 1 holds the up button, as the hit test above also shows.
    ASSERT_EQ(editor.Info->Buttons(1).State, ebvsHot);
    const vcl::TPoint middle = Centre(up);
    // Only the edges the hot button shares with the text and with the down button take the
    // highlight; the top and right edges are left to the editor's frame.
    EXPECT_EQ(on->Surface.Pixel(up.Left, middle.Y), Rgb(vcl::clHighlight)) << "left, toward the text";
    EXPECT_EQ(on->Surface.Pixel(middle.X, up.Bottom - 1), Rgb(vcl::clHighlight)) << "bottom, toward down";
    EXPECT_NE(on->Surface.Pixel(middle.X, up.Top), Rgb(vcl::clHighlight)) << "the editor's frame is above";
    EXPECT_NE(on->Surface.Pixel(up.Right - 1, middle.Y), Rgb(vcl::clHighlight));

    // Without an editor border to stand for it, the hot button is framed all round.
    editor.Style.SetBorderStyle(ebsNone);
    // The button is looked up again after the repaint, because removing the border changes the
    // layout.
    const auto framed = editor.Paint(Centre(editor.Button(sedUp)));
    const vcl::TRect alone = editor.Button(sedUp);
    EXPECT_EQ(framed->Surface.Pixel(Centre(alone).X, alone.Top), Rgb(vcl::clHighlight));
    EXPECT_EQ(framed->Surface.Pixel(alone.Right - 1, Centre(alone).Y), Rgb(vcl::clHighlight));
}

// Painting twice with the same pointer must give identical pixels for every button style,
// arrangement and fast setting. Only btsDefault is given a named skin.
TEST(uiSpinEditPainting, EveryArrangementInEveryLookPaintsTheSamePixelsTwice) {
    struct TLook {
        TuiEditButtonStyle ButtonStyle;
        const char16_t* Skin;
    };
    const TLook looks[] = {{bts3D, u""},        {btsFlat, u""},     {btsSimple, u""},     {btsHotFlat, u""},
                           {btsUltraFlat, u""}, {btsOffice11, u""}, {btsDefault, u"Blue"}};
    for (const TLook& look : looks) {
        for (const TuiSpinEditButtonsPosition position : {sbpHorzLeftRight, sbpHorzRight, sbpVert}) {
            for (const bool fast : {false, true}) {
                SCOPED_TRACE(testing::Message() << look.ButtonStyle << " " << position << " " << fast);
                TPaintedSpinEditor editor(position, fast);
                editor.Style.SetButtonStyle(look.ButtonStyle);
                editor.Style.LookAndFeel().SetSkinName(look.Skin);
                const auto first = editor.Paint({5, 5});
                const auto second = editor.Paint({5, 5});
                EXPECT_EQ(first->Surface.Pixels(), second->Surface.Pixels());
                EXPECT_EQ(editor.Info->ButtonCount(), fast ? 4 : 2);
            }
        }
    }
}

// The skin painter's plain editor button: its face alone, with no glyph.
constexpr int32_t PlainSkinButtonKind = 2;

// The outermost pixels of a rectangle of that size at the origin, its four corners first.
std::vector<vcl::TPoint> RimOf(int32_t width, int32_t height) {
    // Corners come first, then the top and bottom rows, then the side columns without their
    // corners. For a 3 by 2 rectangle this gives the four corners, then 1, 0 and 1, 1.
    std::vector<vcl::TPoint> rim{{0, 0}, {width - 1, 0}, {0, height - 1}, {width - 1, height - 1}};
    for (int32_t x = 1; x < width - 1; ++x) {
        rim.insert(rim.end(), {{x, 0}, {x, height - 1}});
    }
    for (int32_t y = 1; y < height - 1; ++y) {
        rim.insert(rim.end(), {{0, y}, {width - 1, y}});
    }
    return rim;
}

// A skinned button is the skin's element over all of its bounds: no pixel of the editor under it shows through, not
// at its corners, nor in a row or column of the low halves of a column or of the tall horizontal buttons, at every
// height and in every built-in skin; and its rim is the skin's editor button as the painter draws it alone.
TEST(uiSpinEditPainting, ASkinnedButtonIsItsElementOverAllOfItsBounds) {
    // Every skin, height and arrangement is checked in two passes. First, no pixel of either
    // button may show the editor's background colour. Then the button's rim must match the skin
    // painter's plain button painted alone at the same size.
    const struct {
        const char16_t* Skin;
        const char* Name;
    } skins[] = {{u"Blue", "Blue"}, {u"Office2007Blue", "Office2007Blue"}, {u"UserSkin", "UserSkin"}};
    for (const auto& skin : skins) {
        for (const int32_t height : {21, 22, 26, 30}) {
            for (const TuiSpinEditButtonsPosition position : {sbpVert, sbpHorzRight}) {
                SCOPED_TRACE(testing::Message()
                             << skin.Name << ", arrangement " << static_cast<int>(position) << ", height " << height);
                TPaintedSpinEditor editor(position);
                editor.Style.SetButtonStyle(btsUltraFlat);
                editor.Style.LookAndFeel().SetSkinName(skin.Skin);
                const TuiCustomLookAndFeelPainterClass painter = editor.Style.LookAndFeel().SkinPainter();
                ASSERT_NE(painter, nullptr);
                TCanvasSurface on(100, 40);
                editor.ViewData.Calculate(on.Canvas, {0, 0, 90, height}, false, *editor.Info, {}, std::nullopt,
                                          {-1, -1});
                editor.Info->Paint(on.Canvas);
                // GdiFlush makes batched GDI drawing reach the surface before its pixels are read.
                GdiFlush();
                const vcl::TColor under = Rgb(editor.Info->BackgroundColor);
                for (const int32_t role : {sedDown, sedUp}) {
                    const vcl::TRect button = editor.Button(role);
                    // Requires each button to be taller than six pixels before its pixels are
                    // checked.
                    ASSERT_GT(button.Height(), 6);
                    for (int32_t y = button.Top; y < button.Bottom; ++y) {
                        for (int32_t x = button.Left; x < button.Right; ++x) {
                            ASSERT_NE(on.Surface.Pixel(x, y), under)
                                << "button " << role << " at " << x - button.Left << ", " << y - button.Top;
                        }
                    }
                    TCanvasSurface alone(button.Width(), button.Height());
                    // Fuchsia shows any rim pixel the painter leaves unpainted as a mismatch.
                    alone.Surface.Fill(vcl::clFuchsia);
                    painter->PaintEditButton(alone.Canvas, {0, 0, button.Width(), button.Height()}, PlainSkinButtonKind,
                                             uibsNormal, 1);
                    GdiFlush();
                    for (const vcl::TPoint at : RimOf(button.Width(), button.Height())) {
                        ASSERT_EQ(on.Surface.Pixel(button.Left + at.X, button.Top + at.Y),
                                  alone.Surface.Pixel(at.X, at.Y))
                            << "button " << role << " at " << at.X << ", " << at.Y;
                    }
                }
            }
        }
    }
}

class uiSpinEditNativePainting : public testing::Test {
protected:
    void SetUp() override {
        // Skipped unless themes for both edit and spin parts are active, since the native painting
        // checked here needs both.
        if (!AreVisualStylesActive({totEdit, totSpin})) {
            GTEST_SKIP() << "visual styles are not active";
        }
    }
};

TEST_F(uiSpinEditNativePainting, ASeparatorInTheBackgroundColourDividesUpAndDown) {
    // Pins the reported platform to NT 6.1 for as long as this local object lives, which is the
    // whole test.
    const ui_test::TPinnedSystemInfo windows7({uxPlatformWinNT, 6, 1});
    const struct {
        TuiSpinEditButtonsPosition Position;
        int32_t DownPart;
        int32_t UpPart;
        bool Separator;
    } cases[] = {{sbpVert, 2, 1, true}, {sbpHorzRight, 4, 3, true}, {sbpHorzLeftRight, 4, 3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Position);
        TPaintedSpinEditor editor(c.Position);
        editor.Style.LookAndFeel().SetNativeStyle(true);
        const auto on = editor.Paint();
        const TuiSpinEditViewInfo& info = editor.ViewInfo();
        ASSERT_TRUE(info.NativeStyle);
        EXPECT_EQ(info.Buttons(sedDown).ThemePart, c.DownPart);
        EXPECT_EQ(info.Buttons(sedUp).ThemePart, c.UpPart);
        EXPECT_EQ(info.HasSeparator, c.Separator);
        if (!c.Separator) {
            continue;
        }
        const vcl::TRect up = editor.Button(sedUp);
        const vcl::TRect down = editor.Button(sedDown);
        if (c.Position == sbpVert) {
            // The native column leaves a one-pixel gap between the buttons, and it is painted in
            // the editor's background colour.
            EXPECT_EQ(down.Top, up.Bottom + 1) << "one pixel apart";
            EXPECT_EQ(on->Surface.Pixel(Centre(up).X, up.Bottom), Rgb(info.BackgroundColor));
        } else {
            EXPECT_EQ(up.Left, down.Right + 1);
            EXPECT_EQ(on->Surface.Pixel(down.Right, Centre(down).Y), Rgb(info.BackgroundColor));
        }
    }
}

// A handler that takes a native button's border, face or whole drawing makes it the program's own: the buttons of a
// column touch without the separator, and over a face of the program's own the arrow is still drawn.
TEST_F(uiSpinEditNativePainting, AButtonAHandlerDrawsIsTheProgramsOwnWhicheverPartTheHandlerTakes) {
    // Each case sets handled to true in one drawing event. The face handler fills red only when
    // given a canvas.
    const ui_test::TPinnedSystemInfo windows7({uxPlatformWinNT, 6, 1});
    const auto takeBorder = [](TuiCustomEditViewInfo& info) {
        info.OnDrawButtonBorder = [](TuiCustomEditViewInfo&, TuiCanvas*, int32_t, vcl::TRect&, vcl::TRect&,
                                     bool& handled) { handled = true; };
    };
    const auto takeFace = [](TuiCustomEditViewInfo& info) {
        info.OnDrawButtonBackground = [](TuiCustomEditViewInfo&, TuiCanvas* canvas, const vcl::TRect& face, int32_t,
                                         bool& handled) {
            if (canvas != nullptr) {
                FillRectByColor(*canvas, face, vcl::clRed);
            }
            handled = true;
        };
    };
    const auto takeAll = [](TuiCustomEditViewInfo& info) {
        info.OnDrawButton = [](TuiCustomEditViewInfo&, TuiCanvas*, int32_t, bool& handled) { handled = true; };
    };
    const struct {
        const char* Name;
        std::function<void(TuiCustomEditViewInfo&)> Take;
    } cases[] = {{"border", takeBorder}, {"face", takeFace}, {"whole button", takeAll}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TPaintedSpinEditor editor(sbpVert);
        editor.Style.LookAndFeel().SetNativeStyle(true);
        c.Take(*editor.Info);
        const auto on = editor.Paint();
        const vcl::TRect up = editor.Button(sedUp);
        // In all three cases the separator is gone, so the buttons of the column touch.
        EXPECT_EQ(editor.Button(sedDown).Top, up.Bottom) << "no separator between the buttons";
        // The arrow is checked only in the face case, the one in which OnDrawButtonBackground is
        // set, since only the face was taken there.
        if (editor.Info->OnDrawButtonBackground) {
            EXPECT_FALSE(InkIn(on->Surface, up, vcl::clBtnText).IsEmpty()) << "the arrow over the red face";
        }
    }
}

} // namespace
} // namespace ui
