// The owner-drawn radio button: where its glyph and caption go, the glyph's look for the pointer and what a change of
// it repaints, the disabled caption, the focus frame, focusing and checking, and the context menu, painted on 32-bit
// DIBs.

#include "ui/editors/choice/uiRadioButton.h"

#include "tests/support/ui/BandedPage.h"
#include "tests/support/ui/DibSurface.h"
#include "tests/support/ui/MessagePump.h"
#include "tests/support/ui/TestForms.h"
#include "tests/ui/editors/framework/EditorPaintingSupport.h"
#include "ui/core/painters/uiPainterRegistry.h"
#include "ui/core/themes/uxThemeManager.h"
#include "vcl/menus/Menus.h"
#include "vcl/stdctrls/Edit.h"
#include "vcl/system/Win32.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

using ui_test::Rgb;
using ui_test::TCanvasSurface;

class TTestRadioButton : public TuiRadioButton {
public:
    using TuiRadioButton::AdjustCaptionRect;
    using TuiRadioButton::DrawItem;
    using TuiRadioButton::TuiRadioButton;
    using TuiRadioButton::UpdateState;
};

class uiRadioButtonTest : public testing::Test {
protected:
    ui_test::TFormPtr<vcl::TForm> Form = ui_test::ShowNewTestForm(320, 200);
    TTestRadioButton* Button = nullptr;

    void SetUp() override {
        Form->SetColor(vcl::clAqua);
        Button = Add(10, 10);
        ui_test::ProcessPendingMessages();
    }
    TTestRadioButton* Add(int32_t left, int32_t top) {
        auto* button = new TTestRadioButton(Form.get());
        button->SetParent(Form.get());
        button->SetBounds(left, top, 120, 21);
        button->SetCaption(u"WWWW");
        button->SetColor(vcl::clAqua);
        button->LookAndFeel().SetKind(lfStandard);
        return button;
    }
    std::unique_ptr<TCanvasSurface> Paint() {
        auto on = std::make_unique<TCanvasSurface>(Button->Width(), Button->Height());
        Button->DrawItem(on->Canvas);
        GdiFlush();
        return on;
    }
    vcl::TRect UpdateRect() {
        RECT rect{};
        GetUpdateRect(Button->WindowHandle(), &rect, FALSE);
        return {rect.left, rect.top, rect.right, rect.bottom};
    }
};

TEST_F(uiRadioButtonTest, TheGlyphIsCentredVerticallyAtTheLeftOrAtTheRightEdge) {
    const vcl::TSize size = Button->Painter()->RadioGlyphSize();
    ASSERT_GT(size.cx, 0);
    const int32_t top = (21 - size.cy) / 2;
    EXPECT_EQ(Button->CalculateGlyphRect(), (vcl::TRect{1, top, 1 + size.cx, top + size.cy}));
    Button->SetAlignment(vcl::taLeftJustify);
    EXPECT_EQ(Button->CalculateGlyphRect(), (vcl::TRect{120 - size.cx, top, 120, top + size.cy}));
    Paint();
    EXPECT_EQ(Button->GlyphRect(), Button->CalculateGlyphRect()) << "a paint keeps where it put the glyph";
}

TEST_F(uiRadioButtonTest, ANativeGlyphTouchesTheLeftEdge) {
    Button->LookAndFeel().SetNativeStyle(true);
    if (!Button->IsNativeStyle()) {
        GTEST_SKIP() << "visual styles are not active";
    }
    EXPECT_EQ(Button->CalculateGlyphRect().Left, 0);
}

TEST_F(uiRadioButtonTest, TheCaptionKeepsItsMarginsBesideTheGlyph) {
    const struct {
        vcl::TAlignment Alignment;
        bool WordWrap;
        bool Native;
        vcl::TRect Expected;
    } cases[] = {
        {vcl::taRightJustify, false, false, {5, -1, 100, 20}}, {vcl::taRightJustify, false, true, {3, -1, 100, 20}},
        {vcl::taRightJustify, true, false, {5, -1, 98, 20}},   {vcl::taRightJustify, true, true, {3, -1, 100, 20}},
        {vcl::taLeftJustify, false, false, {2, -1, 99, 20}},   {vcl::taLeftJustify, false, true, {0, -1, 99, 20}},
        {vcl::taLeftJustify, true, false, {2, -1, 94, 20}},    {vcl::taLeftJustify, true, true, {0, -1, 97, 20}},
    };
    for (const auto& c : cases) {
        Button->SetAlignment(c.Alignment);
        Button->SetWordWrap(c.WordWrap);
        vcl::TRect rect{0, 0, 100, 20};
        Button->AdjustCaptionRect(rect, c.Native);
        EXPECT_EQ(rect, c.Expected) << int(c.Alignment) << " " << c.WordWrap << " " << c.Native;
    }
}

TEST_F(uiRadioButtonTest, TheCaptionIsDrawnPastTheGlyphAndPaintingTwiceGivesTheSamePixels) {
    Button->Font().SetColor(vcl::clRed);
    const auto on = Paint();
    const vcl::TRect ink = ui_test::InkBounds(on->Surface, vcl::clRed);
    ASSERT_FALSE(ink.IsEmpty());
    EXPECT_GE(ink.Left, Button->GlyphRect().Right + 5);
    EXPECT_EQ(on->Surface.Pixel(Button->Width() - 1, 0), Rgb(vcl::clAqua)) << "the button's colour around";
    EXPECT_EQ(Paint()->Surface.Pixels(), on->Surface.Pixels());
}

TEST_F(uiRadioButtonTest, TheGlyphFollowsThePointerAndOnlyItsRectangleRepaints) {
    const vcl::TShiftState none;
    const vcl::TShiftState left{vcl::ssLeft};
    Button->UpdateState(none, {60, 10});
    EXPECT_EQ(Button->ButtonState(), uibsHot) << "inside without buttons";
    Button->UpdateState(left, {60, 10});
    EXPECT_EQ(Button->ButtonState(), uibsNormal) << "a button held from elsewhere";
    SetCapture(Button->WindowHandle());
    Button->UpdateState(left, {60, 10});
    EXPECT_EQ(Button->ButtonState(), uibsPressed) << "captured inside";
    Button->UpdateState(left, {200, 10});
    EXPECT_EQ(Button->ButtonState(), uibsHot) << "captured outside";
    ReleaseCapture();
    Button->UpdateState(none, {200, 10});
    EXPECT_EQ(Button->ButtonState(), uibsNormal);

    ValidateRect(Button->WindowHandle(), nullptr);
    Button->UpdateState(none, {60, 10});
    const vcl::TRect glyph = Button->CalculateGlyphRect();
    EXPECT_EQ(UpdateRect(), (vcl::TRect{glyph.Left - 1, glyph.Top - 1, glyph.Right + 1, glyph.Bottom + 1}));
    ValidateRect(Button->WindowHandle(), nullptr);
    Button->UpdateState(none, {70, 10});
    EXPECT_EQ(UpdateRect(), vcl::TRect{}) << "no change, no repaint";
    Button->SetEnabled(false);
    EXPECT_EQ(Button->ButtonState(), uibsDisabled);
}

// The highlight of engraved text is the one place the system's highlight colour shows right of the glyph.
bool HasHighlightRightOf(const ui_test::TDibSurface& surface, int32_t left) {
    for (int32_t y = 0; y < surface.Height(); ++y) {
        for (int32_t x = left; x < surface.Width(); ++x) {
            if (surface.Pixel(x, y) == Rgb(vcl::clBtnHighlight)) {
                return true;
            }
        }
    }
    return false;
}

TEST_F(uiRadioButtonTest, ADisabledCaptionIsEngravedWithoutAPainterColourAndFlatInASkins) {
    Button->SetEnabled(false);
    ASSERT_EQ(Button->Painter()->EditorTextColor(true), vcl::clDefault);
    auto on = Paint();
    EXPECT_TRUE(HasHighlightRightOf(on->Surface, Button->GlyphRect().Right));
    EXPECT_FALSE(ui_test::InkBounds(on->Surface, vcl::clBtnShadow).IsEmpty());

    Button->LookAndFeel().SetSkinName(u"Office2007Blue");
    ASSERT_NE(Button->LookAndFeel().SkinPainter(), nullptr);
    const vcl::TColor skinColour = Button->Painter()->EditorTextColor(true);
    ASSERT_NE(skinColour, vcl::clDefault);
    on = Paint();
    EXPECT_FALSE(HasHighlightRightOf(on->Surface, Button->GlyphRect().Right)) << "flat";
    EXPECT_FALSE(ui_test::InkBounds(on->Surface, skinColour).IsEmpty());
}

TEST_F(uiRadioButtonTest, TheFocusFrameStaysInTheClientAreaAndOffARightHandGlyph) {
    Button->SetAlignment(vcl::taLeftJustify);
    Button->SetCaption(u"WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW");
    const auto unfocused = Paint();
    Button->SetFocus();
    ui_test::ProcessPendingMessages();
    ASSERT_TRUE(Button->Focused());
    const auto focused = Paint();
    // The glyph may show the focus itself; the frame is what changes around it.
    const vcl::TRect glyph = Button->GlyphRect();
    int32_t changed = 0;
    for (int32_t y = 0; y < 21; ++y) {
        for (int32_t x = glyph.Left; x < 120; ++x) {
            const bool inGlyph = glyph.Contains({x, y});
            changed += !inGlyph && focused->Surface.Pixel(x, y) != unfocused->Surface.Pixel(x, y) ? 1 : 0;
        }
    }
    EXPECT_EQ(changed, 0) << "nothing of the frame over the glyph or right of it";
    EXPECT_NE(focused->Surface.Pixels(), unfocused->Surface.Pixels()) << "the frame is drawn";
}

// On a page that paints a picture of its own (a gradient, skinned or themed page) a button with its parent's colour
// shows that picture around its glyph and caption, not a box of the page's colour.
TEST_F(uiRadioButtonTest, OnAPagePaintingAPictureAButtonWithItsParentsColourShowsThePicture) {
    auto* page = new ui_test::TBandedPage(Form.get());
    page->SetBounds(150, 10, 160, 100);
    page->SetParent(Form.get());
    Button->SetParent(page);
    Button->SetBounds(10, 30, 120, 40);
    Button->SetParentColor(true);
    ui_test::TDibSurface surface(page->Width(), page->Height());
    ui_test::PaintControl(*page, surface);
    EXPECT_EQ(surface.Pixel(Button->Left() + Button->Width() - 2, Button->Top() + 1), ui_test::BandedPageTop);
    EXPECT_EQ(surface.Pixel(Button->Left() + Button->Width() - 2, Button->Top() + Button->Height() - 2),
              ui_test::BandedPageBottom);
}

TEST_F(uiRadioButtonTest, FocusingAnUncheckedButtonChecksItAndClicksOnce) {
    TTestRadioButton* second = Add(10, 40);
    auto* elsewhere = new vcl::TEdit(Form.get());
    elsewhere->SetParent(Form.get());
    elsewhere->SetBounds(10, 80, 100, 21);
    Button->SetChecked(true);
    int clicks = 0;
    second->SetOnClick([&](rtl::TObject*) { ++clicks; });
    second->SetFocus();
    ui_test::ProcessPendingMessages();
    EXPECT_TRUE(second->Checked());
    EXPECT_FALSE(Button->Checked()) << "checking one unchecks its sibling";
    EXPECT_EQ(clicks, 1);
    elsewhere->SetFocus();
    ui_test::ProcessPendingMessages();
    second->SetFocus();
    ui_test::ProcessPendingMessages();
    ASSERT_TRUE(second->Focused());
    EXPECT_EQ(clicks, 1) << "a checked button focused again clicks nothing";
}

TEST_F(uiRadioButtonTest, APopupMenuIsAMenuAndAFreedOneReadsNil) {
    rtl::TComponent plain(nullptr);
    Button->SetPopupMenu(&plain);
    EXPECT_EQ(Button->PopupMenu(), nullptr);
    auto* menu = new vcl::TPopupMenu(Form.get());
    Button->SetPopupMenu(menu);
    EXPECT_EQ(Button->PopupMenu(), menu);
    delete menu;
    EXPECT_EQ(Button->PopupMenu(), nullptr);
}

} // namespace
} // namespace ui
