// An editor value painted on 32-bit DIBs with no control: borders by edges, the in-place band, the custom background,
// hit tests, the same pixels for every border and button style and state in every look painted twice, and a skin's
// borders and editor buttons.

#include "ui/editors/framework/view/uiEditViewInfo.h"

#include "tests/support/ui/GeometryPrinting.h"
#include "tests/ui/editors/framework/EditorPaintingSupport.h"
#include "ui/core/graphics/uiRegion.h"
#include "ui/core/painters/uiLookAndFeels.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

using ui_test::Rgb;
using ui_test::TCanvasSurface;
using ui_test::TPaintedEditor;

// The border of a side left out of the edges lies outside the bounds, where a host's neighbouring cell is: nothing is
// painted there.
TEST(uiEditViewInfo, ASingleBorderFramesOnlyTheEdgesAsked) {
    TPaintedEditor editor;
    editor.Style.SetEdges({bLeft, bTop});
    const auto on = editor.Paint({5, 5, 45, 25});
    // The bounds start at 5, so column 5 and row 5 carry the black left and top borders.
    EXPECT_EQ(on->Surface.Pixel(5, 15), Rgb(vcl::clBlack));
    EXPECT_EQ(on->Surface.Pixel(25, 5), Rgb(vcl::clBlack));
    // Without right and bottom edges, the last column and row inside the bounds are filled rather
    // than framed. Column 45 and row 25 lie outside the bounds and stay the surface's white.
    EXPECT_EQ(on->Surface.Pixel(44, 15), Rgb(vcl::clWindow));
    EXPECT_EQ(on->Surface.Pixel(25, 24), Rgb(vcl::clWindow));
    EXPECT_EQ(on->Surface.Pixel(45, 15), Rgb(vcl::clWhite));
    EXPECT_EQ(on->Surface.Pixel(25, 25), Rgb(vcl::clWhite));

    // With all edges, that same last column and row become black border while the middle keeps the
    // window fill.
    editor.Style.SetEdges(uiAllBorders);
    const auto all = editor.Paint({5, 5, 45, 25});
    EXPECT_EQ(all->Surface.Pixel(44, 15), Rgb(vcl::clBlack));
    EXPECT_EQ(all->Surface.Pixel(25, 24), Rgb(vcl::clBlack));
    EXPECT_EQ(all->Surface.Pixel(25, 15), Rgb(vcl::clWindow));
}

TEST(uiEditViewInfo, AShadowFallsRightAndBelowTheBorder) {
    TPaintedEditor editor;
    editor.Style.SetShadow(true);
    // With a shadow the border ends three pixels short of the right and bottom, and the shadow
    // colour fills the strip beyond it.
    const auto on = editor.Paint({5, 5, 45, 25});
    EXPECT_EQ(on->Surface.Pixel(41, 15), Rgb(vcl::clBlack)); // the border, 3 pixels in from the right
    EXPECT_EQ(on->Surface.Pixel(43, 15), Rgb(vcl::clBtnShadow));
    EXPECT_EQ(on->Surface.Pixel(25, 23), Rgb(vcl::clBtnShadow));
    EXPECT_EQ(on->Surface.Pixel(6, 23), Rgb(vcl::clWhite)); // the shadow starts 3 pixels in
}

TEST(uiEditViewInfo, InPlaceWithoutFillOnlyTheOffsetsBandIsPainted) {
    TPaintedEditor editor(true);
    // Offsets of 2 on each side define a band inside the bounds.
    editor.ViewData->InplaceContentOffsets = {2, 2, 2, 2};
    TCanvasSurface on(60, 30);
    editor.Calculate(on.Canvas, {5, 5, 45, 25});
    // Passing false leaves the area inside the band unfilled, so only the band receives the window
    // colour.
    editor.ViewInfo->DrawEditBackgroundAndButtons(on.Canvas, false);
    for (int y = 5; y < 25; ++y) {
        for (int x = 5; x < 45; ++x) {
            // For bounds {5,5,45,25}, band pixels lie within 2 of an edge: x below 7 or at least
            // 43, and y below 7 or at least 23.
            const bool band = x < 7 || x >= 43 || y < 7 || y >= 23;
            ASSERT_EQ(on.Surface.Pixel(x, y), Rgb(band ? vcl::clWindow : vcl::clWhite)) << x << "," << y;
        }
    }
    // Nothing is painted outside the bounds.
    EXPECT_EQ(on.Surface.Pixel(4, 10), Rgb(vcl::clWhite));
}

TEST(uiEditViewInfo, AHandledCustomBackgroundSuppressesBackgroundAndBorderButNotButtons) {
    TPaintedEditor editor(true);
    editor.Properties.Buttons().Add().SetWidth(15);
    int32_t asked = 0;
    int32_t painted = 0;
    // Calls with a null canvas are counted as queries and calls with a canvas as paints. Answering
    // handled to both makes the background custom.
    editor.ViewInfo->OnDrawBackground = [&](TuiCustomEditViewInfo&, TuiCanvas* canvas, bool& handled) {
        ++(canvas == nullptr ? asked : painted);
        handled = true;
    };
    const auto on = editor.Paint({0, 0, 50, 20});
    EXPECT_TRUE(editor.ViewInfo->HasCustomBackground());
    // With a handled custom background, the background mode is reported as 0.
    EXPECT_EQ(editor.ViewInfo->GetBackgroundMode(), 0);
    EXPECT_EQ(painted, 1);
    EXPECT_GT(asked, 0);
    // At {10,10}, in the text area, neither the handler nor the editor painted, so the surface
    // stays white. At {42,10} the button was still drawn.
    EXPECT_EQ(on->Surface.Pixel(10, 10), Rgb(vcl::clWhite));
    EXPECT_NE(on->Surface.Pixel(42, 10), Rgb(vcl::clWhite));
}

// The border handler chooses the face and the content; the background handler is handed that face and, when it
// answers handled, nothing is filled there.
TEST(uiEditViewInfo, TheButtonBorderHandlerSetsTheFaceTheBackgroundHandlerIsGiven) {
    // The same checks run twice, once with the background handler declining and once with it
    // accepting.
    for (const bool backgroundHandled : {false, true}) {
        SCOPED_TRACE(backgroundHandled ? "background handled" : "background left to the editor");
        TPaintedEditor editor;
        editor.Properties.Buttons().Add().SetWidth(15);
        vcl::TRect bounds;
        vcl::TRect face;
        vcl::TRect given;
        // The border handler first sees both rectangles equal to the button's bounds. It shrinks
        // the background by 3 horizontally and 2 vertically and empties the content, leaving no
        // room for an ellipsis.
        editor.ViewInfo->OnDrawButtonBorder = [&](TuiCustomEditViewInfo& sender, TuiCanvas*, int32_t index,
                                                  vcl::TRect& backgroundRect, vcl::TRect& contentRect, bool& handled) {
            bounds = sender.Buttons(index).Bounds;
            EXPECT_EQ(backgroundRect, bounds);
            EXPECT_EQ(contentRect, bounds);
            backgroundRect = {bounds.Left + 3, bounds.Top + 2, bounds.Right - 3, bounds.Bottom - 2};
            face = backgroundRect;
            contentRect = {};
            handled = true;
        };
        // The handler records the face it is handed, which must be the rectangle the border
        // handler left.
        editor.ViewInfo->OnDrawButtonBackground = [&](TuiCustomEditViewInfo&, TuiCanvas*, const vcl::TRect& rect,
                                                      int32_t, bool& handled) {
            given = rect;
            handled = backgroundHandled;
        };
        const auto on = editor.Paint({0, 0, 50, 20});
        EXPECT_EQ(given, face);
        // When the background is not handled, the editor fills the face with the button face
        // colour. When it is handled, nothing is filled, and the margin the border handler cut off
        // shows the window fill either way.
        const vcl::TColor inFace = backgroundHandled ? vcl::clWindow : vcl::clBtnFace;
        for (int y = bounds.Top; y < bounds.Bottom; ++y) {
            for (int x = bounds.Left; x < bounds.Right; ++x) {
                const bool inside = x >= face.Left && x < face.Right && y >= face.Top && y < face.Bottom;
                ASSERT_EQ(on->Surface.Pixel(x, y), Rgb(inside ? inFace : vcl::clWindow))
                    << x << "," << y << ": the face only, and no ellipsis in an empty content";
            }
        }
    }
}

TEST(uiEditViewInfo, PartsUnderAPoint) {
    TPaintedEditor editor;
    // The bounds are only 32 wide, 30 inside the border, against 37 pixels of buttons, so the
    // first button spills left of the border rectangle.
    editor.Properties.Buttons().Add().SetWidth(17);
    editor.Properties.Buttons().Add().SetWidth(20);
    // The part of the hint before the bar is the short text that GetHintTextAt reports.
    editor.Properties.Buttons().Items(1).SetHint(u"Open|Opens the list");
    TCanvasSurface on(60, 30);
    editor.Calculate(on.Canvas, {0, 0, 32, 20});
    const TuiCustomEditViewInfo& info = *editor.ViewInfo;
    // The first button lies partly left of the border rectangle: its own bounds still answer.
    ASSERT_LT(info.Buttons(0).Bounds.Left, info.BorderRect.Left);
    // GetPartAt returns the button index over a button, ephtText over the text, and ephtNone
    // outside the bounds or on the border.
    EXPECT_EQ(info.GetPartAt({info.Buttons(0).Bounds.Left, 10}), 0);
    // x 25 falls in the second button, so the index is 1.
    EXPECT_EQ(info.GetPartAt({25, 10}), 1);
    EXPECT_EQ(info.GetPartAt({40, 10}), ephtNone);
    EXPECT_EQ(info.GetHintTextAt({25, 10}), u"Open");

    // With the buttons cleared, the client area spans the whole inside: {10,10} hits the text,
    // while {0,10} is border.
    editor.Properties.Buttons().Clear();
    editor.Calculate(on.Canvas, {0, 0, 32, 20});
    EXPECT_EQ(info.GetPartAt({10, 10}), ephtText);
    EXPECT_EQ(info.GetPartAt({0, 10}), ephtNone);
}

TEST(uiEditViewInfo, AButtonsHintIsItsShortPartPlacedBelowThePointer) {
    TPaintedEditor editor;
    editor.Properties.Buttons().Add().SetWidth(20);
    editor.Properties.Buttons().Items(0).SetHint(u"Open|Opens the list");
    TCanvasSurface on(60, 30);
    editor.Calculate(on.Canvas, {0, 0, 50, 20});
    vcl::TRect hintRect;
    bool multiLine = true;
    rtl::UnicodeString text;
    // The pointer at {40,10} is over the 20-pixel button on the right of the 50-wide bounds.
    ASSERT_TRUE(editor.ViewInfo->GetHintInfo(on.Canvas, {40, 10}, hintRect, multiLine, text));
    EXPECT_EQ(text, u"Open");
    EXPECT_FALSE(multiLine);
    // The hint starts at the pointer's x and sits below it, on one line, with the text cut at the
    // bar.
    EXPECT_EQ(hintRect.Left, 40);
    EXPECT_GT(hintRect.Top, 10) << "below the pointer";
    EXPECT_GT(hintRect.Width(), 0);
    // Over the text area there is no hint, and the text out-parameter is cleared.
    EXPECT_FALSE(editor.ViewInfo->GetHintInfo(on.Canvas, {5, 10}, hintRect, multiLine, text)) << "the text area";
    EXPECT_TRUE(text.empty());
}

TEST(uiEditViewInfo, SavedButtonStatesAreThoseBeforeTheNextCalculation) {
    TPaintedEditor editor;
    editor.Properties.Buttons().Add().SetWidth(15);
    TCanvasSurface on(60, 30);
    editor.Calculate(on.Canvas, {0, 0, 50, 20}, {40, 10});
    ASSERT_EQ(editor.ViewInfo->HotIndex, 0);
    // SaveButtonStates records the current hot and pressed indices. After the pointer moves off,
    // only the saved copy still holds index 0.
    editor.ViewInfo->SaveButtonStates();
    editor.Calculate(on.Canvas, {0, 0, 50, 20}, {5, 10});
    EXPECT_EQ(editor.ViewInfo->HotIndex, -1);
    EXPECT_EQ(editor.ViewInfo->PreviousHotIndex(), 0);
    EXPECT_EQ(editor.ViewInfo->PreviousPressedIndex(), -1);
}

TEST(uiEditViewInfo, ACopyKeepsThePictureAndMovesWhole) {
    TPaintedEditor editor;
    editor.Properties.Buttons().Add().SetWidth(15);
    TCanvasSurface on(60, 30);
    editor.Calculate(on.Canvas, {0, 0, 50, 20}, {40, 10});
    TuiCustomEditViewInfo copy;
    // Assign copies states, indices and rectangles, so the copy's button compares equal to the
    // source's.
    copy.Assign(editor.ViewInfo.get());
    ASSERT_EQ(copy.ButtonCount(), 1);
    EXPECT_EQ(copy.Buttons(0).State, ebvsHot);
    EXPECT_EQ(copy.HotIndex, 0);
    EXPECT_EQ(copy.BorderRect, editor.ViewInfo->BorderRect);
    EXPECT_FALSE(copy.Buttons(0).DiffersFrom(editor.ViewInfo->Buttons(0)));

    // Offset moves everything by the same amount. The bounds {0,0,50,20} become {5,3,55,23}, and
    // the button {34,1,49,19} becomes {39,4,54,22}.
    copy.Offset(5, 3);
    EXPECT_EQ(copy.Bounds, (vcl::TRect{5, 3, 55, 23}));
    EXPECT_EQ(copy.Buttons(0).Bounds, (vcl::TRect{39, 4, 54, 22}));
    // Hit testing follows the moved rectangles, so {45,10} now lands in the button.
    EXPECT_EQ(copy.GetPartAt({45, 10}), 0);
}

TEST(uiEditViewInfo, AfterAChangeOnlyTheChangedButtonOrTheWholeEditorIsPaintedAgain) {
    TPaintedEditor editor;
    editor.Properties.Buttons().Add().SetWidth(15);
    editor.Properties.Buttons().Add().SetWidth(15);
    TCanvasSurface on(60, 30);
    editor.Calculate(on.Canvas, {0, 0, 50, 20});
    TuiCustomEditViewInfo old;
    old.Assign(editor.ViewInfo.get());
    // Recalculating with nothing changed gives an empty region, so nothing is repainted.
    EXPECT_TRUE(editor.ViewInfo->GetUpdateRegion(old)->IsEmpty());

    // With two 15-pixel buttons, {40,10} lies in the right one, index 1. Only its state changes,
    // so the region is exactly its bounds.
    editor.Calculate(on.Canvas, {0, 0, 50, 20}, {40, 10});
    const std::unique_ptr<TuiRegion> hot = editor.ViewInfo->GetUpdateRegion(old);
    EXPECT_EQ(hot->Bounds(), editor.ViewInfo->Buttons(1).Bounds);

    // A border colour change affects the whole editor, so the region grows to the full bounds.
    editor.Style.SetBorderColor(vcl::clRed);
    editor.Calculate(on.Canvas, {0, 0, 50, 20}, {40, 10});
    EXPECT_EQ(editor.ViewInfo->GetUpdateRegion(old)->Bounds(), (vcl::TRect{0, 0, 50, 20}));
}

TEST(uiEditViewInfo, AButtonReachingOutOfTheBorderIsClippedToItsVisibleBounds) {
    TPaintedEditor editor;
    editor.Properties.Buttons().Add().SetWidth(17);
    editor.Properties.Buttons().Add().SetWidth(20);
    // The bounds start at x 10, and the buttons need 37 pixels against 30 inside, so the first
    // button reaches left of x 10. Clipping keeps columns 0 to 9 white.
    const auto on = editor.Paint({10, 0, 42, 20});
    for (int x = 0; x < 10; ++x) {
        EXPECT_EQ(on->Surface.Pixel(x, 10), Rgb(vcl::clWhite)) << x;
    }
}

// Four looks, seven borders, three button kinds and the pointer off or over the button are each
// tried on a fresh editor.
TEST(uiEditViewInfo, EveryBorderAndButtonStyleInEveryLookPaintsTheSamePixelsTwice) {
    const TuiEditBorderStyle borders[] = {ebsNone, ebsSingle, ebsThick, ebsFlat, ebs3D, ebsUltraFlat, ebsOffice11};
    for (const TuiLookAndFeelKind kind : {lfFlat, lfStandard, lfUltraFlat, lfOffice11}) {
        for (const TuiEditBorderStyle border : borders) {
            for (const TuiEditButtonKind buttonKind : {bkEllipsis, bkDown, bkText}) {
                for (const vcl::TPoint mouse : {vcl::TPoint{-1, -1}, vcl::TPoint{40, 10}}) {
                    SCOPED_TRACE(testing::Message()
                                 << int(kind) << " " << int(border) << " " << int(buttonKind) << " " << mouse.X);
                    TPaintedEditor editor;
                    editor.Style.LookAndFeel().SetKind(kind);
                    editor.Style.SetBorderStyle(border);
                    // The default button style lets the border or the look choose the style.
                    editor.Style.SetButtonStyle(btsDefault);
                    TuiEditButton& button = editor.Properties.Buttons().Add();
                    button.SetKind(buttonKind);
                    button.SetCaption(u"&Go");
                    const auto first = editor.Paint({0, 0, 50, 20}, 60, 30, mouse);
                    const auto second = editor.Paint({0, 0, 50, 20}, 60, 30, mouse);
                    // Two paints of the same state must match pixel for pixel, and the pixel at
                    // {55,25}, outside the bounds, must stay white.
                    EXPECT_EQ(first->Surface.Pixels(), second->Surface.Pixels());
                    EXPECT_EQ(first->Surface.Pixel(55, 25), Rgb(vcl::clWhite));
                }
            }
        }
    }
}

TEST(uiEditViewInfo, ASkinDrawsEveryBorderButTheThickOneAsOneRingInItsBorderColour) {
    // Width is the ring thickness a skin is expected to give each border: 0 for none, 2 for thick,
    // and 1 for the rest.
    const struct {
        TuiEditBorderStyle Border;
        int32_t Width;
    } cases[] = {{ebsNone, 0}, {ebsSingle, 1}, {ebsThick, 2}, {ebsFlat, 1}, {ebs3D, 1}, {ebsUltraFlat, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.Border));
        TPaintedEditor editor;
        editor.Style.LookAndFeel().SetSkinName(u"Office2007Blue");
        editor.Style.SetBorderStyle(c.Border);
        const auto on = editor.Paint({5, 5, 45, 25});
        const TuiCustomEditViewInfo& info = *editor.ViewInfo;
        // A skin name gives the view info a skin painter, whose container border colour for false
        // is the expected ring colour.
        ASSERT_NE(info.SkinPainter, nullptr);
        // BorderRect is the bounds inset by the width on every side; for thick, 2 gives
        // {7,7,43,23}.
        EXPECT_EQ(info.BorderRect, (vcl::TRect{5 + c.Width, 5 + c.Width, 45 - c.Width, 25 - c.Width}));
        const vcl::TColor border = Rgb(info.SkinPainter->ContainerBorderColorFor(false));
        EXPECT_EQ(info.BorderColor, info.SkinPainter->ContainerBorderColorFor(false));
        // Each ring is checked inward from the left edge on row 15 and upward from the bottom edge
        // in column 25.
        for (int32_t ring = 0; ring < c.Width; ++ring) {
            EXPECT_EQ(on->Surface.Pixel(5 + ring, 15), border);
            EXPECT_EQ(on->Surface.Pixel(25, 24 - ring), border);
        }
        // The centre shows the view info's background colour.
        EXPECT_EQ(on->Surface.Pixel(25, 15), Rgb(info.BackgroundColor));
    }
}

// A glyph button and a skinned button are drawn off screen and reach the target in one copy, in their place; a plain
// button is drawn on the target itself.
TEST(uiEditViewInfo, GlyphAndSkinnedButtonsAreDrawnOffScreenAndCopiedInPlace) {
    // OffScreen says whether the border handler should see a canvas other than the target
    // surface's.
    const struct {
        const char* Name;
        TuiEditButtonKind Kind;
        const char16_t* Skin;
        bool OffScreen;
    } cases[] = {{"glyph", bkGlyph, nullptr, true},
                 {"skinned ellipsis", bkEllipsis, u"Blue", true},
                 {"ellipsis", bkEllipsis, nullptr, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TPaintedEditor editor;
        TuiEditButton& item = editor.Properties.Buttons().Add();
        item.SetKind(c.Kind);
        item.SetWidth(20);
        // A red square on the glyph's see-through colour (its bottom-left pixel's).
        item.Glyph().SetSize(10, 10);
        item.Glyph().Canvas().Brush().SetColor(vcl::clFuchsia);
        // A one-pixel fuchsia ring surrounds an 8 by 8 red square. Because the ring is the
        // see-through colour, only the red should reach the target.
        item.Glyph().Canvas().FillRect({0, 0, 10, 10});
        item.Glyph().Canvas().Brush().SetColor(vcl::clRed);
        item.Glyph().Canvas().FillRect({1, 1, 9, 9});
        if (c.Skin != nullptr) {
            editor.Style.LookAndFeel().SetSkinName(c.Skin);
        }
        HDC drawnOn = nullptr;
        // The handler only records which device context it received and never sets handled, so the
        // editor still draws the button.
        editor.ViewInfo->OnDrawButtonBorder = [&drawnOn](TuiCustomEditViewInfo&, TuiCanvas* canvas, int32_t,
                                                         vcl::TRect&, vcl::TRect&, bool&) {
            if (canvas != nullptr) {
                drawnOn = canvas->Handle();
            }
        };
        const auto on = editor.Paint({0, 0, 50, 20});
        ASSERT_NE(drawnOn, nullptr);
        // A handle different from the target's device context means the button was drawn on an
        // intermediate canvas.
        EXPECT_EQ(drawnOn != on->Surface.DC(), c.OffScreen);
        if (c.Kind == bkGlyph) {
            const vcl::TRect button = editor.ViewInfo->Buttons(0).Bounds;
            // The extent of the red ink is 8 by 8, which shows the fuchsia ring was dropped as
            // transparent.
            const vcl::TRect glyph = ui_test::InkBounds(on->Surface, vcl::clRed);
            EXPECT_EQ(glyph.Width(), 8);
            EXPECT_EQ(glyph.Height(), 8);
            // Equal sums of left and right mean equal horizontal centres.
            EXPECT_EQ(glyph.Left + glyph.Right, button.Left + button.Right) << "centred in the button";
        }
    }
}

TEST(uiEditViewInfo, SkinnedButtonsAreTheSkinsElementsAndPaintTheSamePixelsTwice) {
    // For each skin, button kind and pointer position, a skinned editor is painted twice and an
    // otherwise identical plain one once.
    for (const char16_t* skin : {u"Blue", u"Office2007Blue"}) {
        for (const TuiEditButtonKind kind : {bkEllipsis, bkDown, bkText}) {
            for (const vcl::TPoint mouse : {vcl::TPoint{-1, -1}, vcl::TPoint{40, 10}}) {
                SCOPED_TRACE(testing::Message() << int(kind) << " " << mouse.X);
                TPaintedEditor plain;
                plain.Properties.Buttons().Add().SetKind(kind);
                TPaintedEditor skinned;
                skinned.Style.LookAndFeel().SetSkinName(skin);
                skinned.Properties.Buttons().Add().SetKind(kind);
                const auto first = skinned.Paint({0, 0, 50, 20}, 60, 30, mouse);
                ASSERT_EQ(skinned.ViewInfo->ButtonCount(), 1);
                // A skinned editor is not reported as native.
                EXPECT_FALSE(skinned.ViewInfo->NativeStyle);
                const vcl::TRect button = skinned.ViewInfo->Buttons(0).Bounds;
                const auto unskinned = plain.Paint({0, 0, 50, 20}, 60, 30, mouse);
                int differing = 0;
                for (int y = button.Top; y < button.Bottom; ++y) {
                    for (int x = button.Left; x < button.Right; ++x) {
                        // This counts the button pixels that differ from the unskinned painting;
                        // more than a quarter of the button's area must differ.
                        differing += first->Surface.Pixel(x, y) != unskinned->Surface.Pixel(x, y);
                    }
                }
                EXPECT_GT(differing, button.Width() * button.Height() / 4) << "the skin's element, not a plain face";
                // A later paint must match the first, and the pixel outside the bounds must stay
                // white.
                EXPECT_EQ(skinned.Paint({0, 0, 50, 20}, 60, 30, mouse)->Surface.Pixels(), first->Surface.Pixels());
                EXPECT_EQ(first->Surface.Pixel(55, 25), Rgb(vcl::clWhite));
            }
        }
    }
}

} // namespace
} // namespace ui
